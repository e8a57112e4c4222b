// Values of the decoration page: the texture scale of the scale slider and its
// text, and a colour of the colour frame in 8-bit channels.
#pragma once

#include "Main/forms/hsl_color.h"
#include "graphics/color.h"

#include <string>

namespace decoration {

// Slider position 1..100: p x 0.02, above 50 p^2 x 0.0004 (1 at 50, 4 at 100).
double texture_scale(int position);
// At most two decimals, no trailing zeros ("0.5", "1", "1.04").
std::string format_scale(double scale);
// Each component x 255, truncated.
graphics::color to_color(const hsl::rgb& c);
// Each component / 255.
hsl::rgb to_rgb(const graphics::color& c);

} // namespace decoration
