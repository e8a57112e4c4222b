// The plan view's wall measures: beside every wall a dimension line 200 mm off
// its reference line on its outer (local -z) side, with end ticks and the
// wall's length in millimetres, the label turned to follow walls at ±90°.
#pragma once

#include "Common/render/measure_layout.h"

class scene_object;

namespace glutil {

struct overlay_context;

// The font orientation of a wall's label: -90 → downward, 90 → upward, any
// other whole-degree angle → upright.
int plan_label_orientation(int angle);

// The measure of one wall of the length (model units) turned by `rotation`
// degrees, placed through the context's camera and projector.
measure_layout plan_wall_measure(const scene_object& wall, int length, double rotation,
                                 const overlay_context& context, const label_extent_fn& extent);

// Every wall of the context's space gets its measure, hidden or not.
void draw_plan_measures(const overlay_context& context);

} // namespace glutil
