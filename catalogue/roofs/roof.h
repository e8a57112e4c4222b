// Roofs: the boards laid over a run of cabinets. zel::roof is the board
// holder that every roof stands on; zel::interior_roof lies on one interior,
// zel::extended_roof reaches over a run and carries edge bands like a floor
// panel. The interior systems and roofs own these classes and their
// operation names; the step that builds them implements them here.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"
#include "modelbase/objects/visitor.h"

namespace zel {

class roof : public quorvane_object, public has_board_info
{
public:
    explicit roof(translation_repository* repository) : quorvane_object(repository) {}

    // Every roof is visited as a roof.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<roof>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
    }
};

class interior_roof : public roof
{
public:
    explicit interior_roof(translation_repository* repository) : roof(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<interior_roof>(*this, v) || (go_up && roof::accept(v, go_up));
    }
};

class extended_roof : public roof
{
public:
    explicit extended_roof(translation_repository* repository) : roof(repository) {}

    // Visited as an extended roof when the visitor has that class (the
    // context menu), else as a roof.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<extended_roof>(*this, v) || roof::accept(v, go_up);
    }
};

} // namespace zel
