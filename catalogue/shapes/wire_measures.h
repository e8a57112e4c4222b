// Measures shared by the shapes bent from round wire of thickness t.
#pragma once

#include "graphics/primitives/path_extrusion.h"
#include "graphics/vector3.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace primitives {

struct wire_measures
{
    explicit wire_measures(int thickness)
        : t(thickness), h(thickness / 2), q(thickness / 4),
          c(thickness - thickness * std::cos(std::numbers::pi / 4.0))
    {
    }

    int t;    // thickness
    int h;    // half the thickness (whole tenths, toward zero)
    int q;    // a quarter of the thickness (whole tenths, toward zero)
    double c; // what a 45-degree cut takes off a corner, about 0.29 t
};

// The corners of a round wire's cross-section: n points on a circle of
// radius r, the i-th at the angle 2πi/n from the first named axis toward the
// second (0 x, 1 y, 2 z); the third coordinate is `level`.
inline std::vector<vector3<double>> wire_profile(int n, double r, int first_axis, int second_axis,
                                                 double level)
{
    std::vector<vector3<double>> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        double p[3] = {level, level, level};
        p[first_axis] = std::cos(a) * r;
        p[second_axis] = std::sin(a) * r;
        points.emplace_back(p[0], p[1], p[2]);
    }
    return points;
}

// `to` takes the section and the flags of `from`, and its path when asked;
// its name, place and hierarchy stay (an assignment would take it out of its
// owner's hierarchy).
inline void copy_sweep(const path_extrusion& from, path_extrusion& to, bool with_path)
{
    to.clear_polygon();
    for (unsigned i = 0; i < from.polygon_size(); ++i)
        to.add_polygon_vertex(from.get_polygon_vertex(i));
    if (with_path) {
        to.clear_path();
        for (unsigned i = 0; i < from.path_size(); ++i)
            to.add_path_vertex(from.get_path_vertex(i));
    }
    to.set_closed(from.closed());
    to.set_capped(from.capped());
    to.set_polygon_closed(from.polygon_closed());
}

} // namespace primitives
