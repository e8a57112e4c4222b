// zel::variable_size_drawer_blende: a fixed front panel between or above
// variable-size drawers that closes an opening of the module without a
// drawer behind it. The drawers subsystem owns this class and its operation
// names.
#pragma once

#include "catalogue/part_base/interior_object.h"

namespace zel {

class variable_size_drawer_blende : public interior_object
{
public:
    explicit variable_size_drawer_blende(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<variable_size_drawer_blende, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
