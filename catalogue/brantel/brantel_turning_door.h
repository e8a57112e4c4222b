// zel::brantel_turning_door: the turning door that the user hangs in the
// module of an open Brantel element. It keeps the turning door's behaviour
// and changes where it may be placed and how it is sized there, its texts
// and checks and its article code. The Brantel line owns this class; it is
// declared here until the turning door it derives from is built.
#pragma once

#include "catalogue/turning_doors/turning_door.h"

namespace zel {

class brantel_turning_door : public turning_door
{
public:
    explicit brantel_turning_door(translation_repository* repository) : turning_door(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<brantel_turning_door, turning_door>(*this, v, go_up);
    }
};

} // namespace zel
