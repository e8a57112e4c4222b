// Hue, saturation and lightness of colours given as three floats 0..1, as the
// colour frames compute them, and the packed colour value of a colour
// (red + 256 green + 65536 blue, each component clamped, times 255, truncated).
#pragma once

#include <array>

namespace hsl {

using rgb = std::array<float, 3>;

struct hsl_value
{
    float hue = 0.0f;        // 0..1
    float saturation = 0.0f; // 0..1
    float lightness = 0.0f;  // 0..1
};

hsl_value rgb_to_hsl(const rgb& c);
rgb hsl_to_rgb(const hsl_value& v);
float hue_to_rgb(float p, float q, float t);
unsigned rgb_to_color_value(const rgb& c);
// Each component into 0..1.
rgb clamped(const rgb& c);

} // namespace hsl
