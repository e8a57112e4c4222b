// The perspective dialog's zoom bar (positions 1 to 100, 50 in the middle):
// the view's zoom factor, and how far the camera moves along its line of
// sight for one repaint.
#pragma once

#include "graphics/vector3.h"

struct perspective_zoom
{
    double zoom_factor;      // 1 / 1.05^(position - 50)
    vector3<double> offset;  // direction × (position × 2000 - 100000)
    double near_plane;       // length of the offset + 1
};

perspective_zoom perspective_zoom_at(int position, const vector3<double>& direction);
