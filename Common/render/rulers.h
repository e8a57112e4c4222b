// The rulers of the orthographic main views: grey bands along the top and the
// left edge of the panel that show, while an object is measured, where it lies
// between the limits of its reference (the compartment it stands in, or the
// room): a gap stretch, the object stretch and a gap stretch per band, each
// with its length in millimetres.
#pragma once

#include "graphics/vector3.h"

#include <array>
#include <string>

class scene_space;

namespace glutil {

struct overlay_context;

// An interval of coordinates along an axis.
struct axis_extent
{
    double min = 0.0;
    double max = 0.0;

    // Both ends within ±1e10.
    bool valid() const { return min > -1e10 && max < 1e10; }
    double length() const { return max - min; }
};

// Along one axis: [reference min, object min], [object min, object max],
// [object max, reference max]; not valid without a measured object or with
// an invalid reference extent.
struct ruler_stretches
{
    bool valid = false;
    std::array<axis_extent, 3> parts;
};

// Whether an axis counts as vertical: its horizontal part is shorter than 0.9 times its length.
bool is_vertical_axis(const vector3<double>& axis);

// The stretches of the space's measured object along the (unit) axis.
ruler_stretches compute_ruler_stretches(const scene_space& space, const vector3<double>& axis);

// The label of a stretch: floor(length × 0.1 + 0.5).
std::string ruler_label(double length);

// Screen x of the coordinate c on the top band (world range [lo, hi] shown from R to W).
double top_band_x(double c, double lo, double hi, int ruler, int width);
// Distance from the panel's bottom of the coordinate c on the left band (world range [lo, hi] shown from 0 to H - R).
double left_band_distance(double c, double lo, double hi, int ruler, int height);

void draw_rulers(const overlay_context& context);

} // namespace glutil
