// Regular polygons as flat outlines.
#include "catalogue/shapes/circle_polygon.h"

#include <cmath>
#include <numbers>

namespace primitives {

// Goes round from v towards u: a count of 4 gives centre + v, + u, − v, − u, and a count of zero
// or less leaves the polygon empty.
void make_circle_polygon(polygon& p, const vector3<double>& centre, const vector3<double>& u,
                         const vector3<double>& v, int count)
{
    p.clear();
    for (int i = 0; i < count; ++i) {
        const double a = i * 2.0 * std::numbers::pi / count;
        p.add_point(centre + std::sin(a) * u + std::cos(a) * v);
    }
}

} // namespace primitives
