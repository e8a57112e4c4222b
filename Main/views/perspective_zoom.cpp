// The perspective dialog's zoom computation.
#include "Main/views/perspective_zoom.h"

#include <cmath>

// Turns a zoom bar position into one repaint's view change; position 51 gives a factor of about
// 0.952 and moves 2000 times the direction.
perspective_zoom perspective_zoom_at(int position, const vector3<double>& direction)
{
    perspective_zoom z;
    z.zoom_factor = 1.0 / std::pow(1.05, position - 50);
    z.offset = direction * (position * 2000.0 - 100000.0);
    z.near_plane = z.offset.length() + 1.0;
    return z;
}
