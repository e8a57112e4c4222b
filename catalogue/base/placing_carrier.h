// A product that hangs on a part of what is under the mouse without that part
// or its parents taking it: the placing tool asks the product for its carrier
// when the object under the mouse and its parents refuse it.
#pragma once

#include "graphics/vector3.h"

namespace zel {

class object;
class sized_object;

class placing_carrier_finder
{
public:
    virtual ~placing_carrier_finder() = default;

    // The object that carries the product for the point `world` (world
    // coordinates) on `under_mouse`, the view looking along `view` (a world
    // direction into the scene), or null. `local`: the point in the
    // carrier's coordinates from which the product is placed.
    virtual object* find_carrier(const sized_object& under_mouse, const vector3<double>& world,
                                 const vector3<double>& view, vector3<int>& local) = 0;
};

} // namespace zel
