// HSL conversions of float colours.
#include "Main/forms/hsl_color.h"

#include <algorithm>

namespace hsl {

// Converts colours between red, green, blue and hue, saturation, lightness, and packs a colour
// into one integer. Both directions treat grey apart, because it has no hue. The functions keep no
// state, and only the packing clamps its input.
hsl_value rgb_to_hsl(const rgb& c)
{
    const float r = c[0], g = c[1], b = c[2];
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    hsl_value out;
    out.lightness = (max + min) / 2.0f;
    const float delta = max - min;
    if (delta == 0.0f) {
        // For grey, hue and saturation stay 0; going on would divide by a zero delta.
        return out;
    }
    out.saturation = out.lightness < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    const float dr = ((max - r) / 6.0f + delta / 2.0f) / delta;
    const float dg = ((max - g) / 6.0f + delta / 2.0f) / delta;
    const float db = ((max - b) / 6.0f + delta / 2.0f) / delta;
    if (r == max) {
        out.hue = db - dg;
    } else if (g == max) {
        out.hue = 1.0f / 3.0f + dr - db;
    } else {
        out.hue = 2.0f / 3.0f + dg - dr;
    }
    // Hue is a circle: (1, 0, 0.5) gives about -0.083 here and becomes 0.917, which is 330
    // degrees.
    if (out.hue < 0.0f) {
        out.hue += 1.0f;
    }
    if (out.hue > 1.0f) {
        out.hue -= 1.0f;
    }
    return out;
}

float hue_to_rgb(float p, float q, float t)
{
    // hsl_to_rgb asks for hues a third of the circle to either side, so t can leave 0..1 by at
    // most one turn.
    if (t < 0.0f) {
        t += 1.0f;
    }
    if (t > 1.0f) {
        t -= 1.0f;
    }
    if (6.0f * t < 1.0f) {
        return p + (q - p) * 6.0f * t;
    }
    if (2.0f * t < 1.0f) {
        return q;
    }
    if (3.0f * t < 2.0f) {
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    }
    return p;
}

rgb hsl_to_rgb(const hsl_value& v)
{
    if (v.saturation <= 0.001f) {
        return {v.lightness, v.lightness, v.lightness};
    }
    const float l = v.lightness;
    const float s = v.saturation;
    // q is the largest channel and p the smallest: lightness 0.5 with saturation 1 gives 1 and 0.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return {hue_to_rgb(p, q, v.hue + 1.0f / 3.0f), hue_to_rgb(p, q, v.hue), hue_to_rgb(p, q, v.hue - 1.0f / 3.0f)};
}

rgb clamped(const rgb& c)
{
    return {std::clamp(c[0], 0.0f, 1.0f), std::clamp(c[1], 0.0f, 1.0f), std::clamp(c[2], 0.0f, 1.0f)};
}

unsigned rgb_to_color_value(const rgb& c)
{
    const rgb k = clamped(c);
    const auto channel = [](float v) { return static_cast<unsigned>(v * 255.0f); };
    // Clamping keeps each channel at 255 or less, so none carries into the next byte.
    return channel(k[0]) + channel(k[1]) * 256u + channel(k[2]) * 65536u;
}

} // namespace hsl
