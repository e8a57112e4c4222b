// The outline of a drawer front with the notch of a recessed grip.
#pragma once

#include "graphics/primitives/extruded_polygon.h"

namespace primitives {

// Empties the front and gives it the outline from (left, bottom) to
// (right, top), in the front's plane z = 0, with a notch of the grip's width
// centred on the span from left_notch to right_notch at the top edge, as deep
// as the grip is high; a grip higher than the front does not cut through it:
// the notch ends a quarter of the front's height above its bottom, so that
// the outline stays one simple polygon. The points run as the reversed
// outline, as the front faces the viewer.
void set_notched_front(extruded_polygon& front, double left, double right, double bottom, double top,
                       double notch_left, double notch_right, double grip_width, double grip_height, bool notch);

} // namespace primitives
