// Regular polygons as flat outlines.
#pragma once

#include "graphics/primitives/polygon.h"
#include "graphics/vector3.h"

namespace primitives {

// Empties the polygon and appends `count` corners: centre + sin(a)·u + cos(a)·v
// for a = 2πi/count, i = 0 … count − 1. With u and v of equal length and at
// right angles the corners lie on a circle, the first at centre + v.
void make_circle_polygon(polygon& p, const vector3<double>& centre, const vector3<double>& u,
                         const vector3<double>& v, int count);

} // namespace primitives
