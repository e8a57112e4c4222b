// The pieces of one measure of the main view's overlays in panel pixels: the
// label with the orientation of its font and the rectangle it is centred in,
// and the lines (dimension line and end ticks).
#pragma once

#include "graphics/vector3.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace glutil {

struct screen_line
{
    vector3<double> a;
    vector3<double> b;
};

struct measure_layout
{
    std::string label;
    int orientation = 0;
    // The label's rectangle: x, y, width, height (a negative size counts from the other side).
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::vector<screen_line> lines;
};

// The extent (width, height) of a label in the font of an orientation;
// (0, 0) where there is no font.
using label_extent_fn = std::function<std::pair<int, int>(int orientation, const std::string& text)>;

struct overlay_context;

// Draws the measures: labels centred in their rectangles in the context's
// fonts (none without a font), then the lines, in the current pixel projection.
void draw_measures(const std::vector<measure_layout>& measures, const overlay_context& context);

// The extent function of the context's fonts.
label_extent_fn font_extents(const overlay_context& context);

} // namespace glutil
