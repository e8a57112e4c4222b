// The panels of the interior framework cut from a board material: the fitting
// panel that closes a gap beside or above an interior, and the floor panel
// that an interior stands on (with edge bands on its front, and for boards
// that band three edges on its left and right). The interior framework owns
// these classes and their operation names; the step that builds them
// implements them here.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "catalogue/boards/has_board_info.h"
#include "modelbase/objects/visitor.h"

namespace zel {

class fitting_panel : public quorvane_object, public has_board_info
{
public:
    explicit fitting_panel(translation_repository* repository) : quorvane_object(repository) {}
};

class floor_panel : public quorvane_object, public has_board_info
{
public:
    explicit floor_panel(translation_repository* repository) : quorvane_object(repository) {}

    // Visits as a floor panel when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<floor_panel>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
    }
};

} // namespace zel
