// zel::xz_bounds: the free floor rectangle around an object, in the object's
// own frame: from x_min to x_max along its x axis and from z_min to z_max
// along its z axis (the room's walls and the other objects bound it).
#pragma once

#include "graphics/vector3.h"

namespace zel {

struct xz_bounds
{
    // Without anything around, the bounds reach this far.
    static constexpr double unbounded = 1.0e9;

    double x_min = -unbounded;
    double x_max = unbounded;
    double z_min = -unbounded;
    double z_max = unbounded;

    // The size of a box from the object's origin kept inside the bounds: a
    // positive width at most x_max, a negative one at least x_min, the same
    // for the depth; the height is left as it is.
    vector3<int> enforce(const vector3<int>& size) const;
};

} // namespace zel
