// zel::backpanel_base: the base of the back panels of a module. A module
// recognises its back panel by this class and by the id it keeps.
// zel::backpanel: the plain back panel of a module (a shelf it meets refits
// itself in its module). The interior carcass parts own these classes and
// their operation names.
#pragma once

#include "catalogue/part_base/interior_object.h"

namespace zel {

class backpanel_base : public interior_object
{
public:
    explicit backpanel_base(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<backpanel_base, interior_object>(*this, v, go_up);
    }
};

class backpanel : public backpanel_base
{
public:
    explicit backpanel(translation_repository* repository) : backpanel_base(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<backpanel, backpanel_base>(*this, v, go_up); }
};

} // namespace zel
