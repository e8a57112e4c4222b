// The diagonal hatch tile.
#include "graphics/bitmap.h"
#include "graphics/textures.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// 0 below e0, 1 above e1, a cubic ramp between; a ramp of no width is a step at e0.
float smoothstep(float e0, float e1, float x)
{
    if (x < e0) {
        return 0.0f;
    }
    // Tested before the division, which a ramp of no width would turn into a division by zero. x
    // equal to e0 has passed the first test and gives 1 here.
    if (x > e1 || e1 <= e0) {
        return 1.0f;
    }
    const float q = (x - e0) / (e1 - e0);
    return q * q * (3.0f - 2.0f * q);
}

// t must lie in 0 to 1, which keeps the result within a byte. The cast cuts the fraction off: 255
// to 0 at t = 0.5 is 127.5 and becomes 127.
unsigned char mix(unsigned background, unsigned line, float t)
{
    const float b = static_cast<float>(background);
    return static_cast<unsigned char>(b + t * (static_cast<float>(line) - b));
}

} // namespace

void make_hatched_texture(const color& line, const color& background, float period, float width, float sharpness,
                          unsigned short size, bitmap& out)
{
    bitmap tile(size, size);
    const float n = static_cast<float>(size);
    const float ramp = (1.0f - std::clamp(sharpness, 0.0f, 1.0f)) * width * 0.5f;
    unsigned char* p = tile.begin();
    for (unsigned short i = 0; i < size; ++i) {
        for (unsigned short j = 0; j < size; ++j, p += 4) {
            const float u = (static_cast<float>(j) + 0.5f) / n;
            const float v = (static_cast<float>(i) + 0.5f) / n;
            // u + v grows by 1 from one tile to the next, so the bands meet at the tile borders
            // only if a whole number of periods fits into 1.
            const float s = std::fmod(u + v, period);
            // Rise minus fall gives the band's profile. With width 0.1 and sharpness 0.5 the ramp
            // is 0.025: t climbs until s = 0.025, stays 1 until 0.075 and is back at 0 from 0.1
            // on.
            const float t = smoothstep(0.0f, ramp, s) - smoothstep(width - ramp, width, s);
            // A period of 0 gives NaN: background.
            const float w = t > 0.0f ? std::min(t, 1.0f) : 0.0f;
            p[0] = mix(background.get_red_component(), line.get_red_component(), w);
            p[1] = mix(background.get_green_component(), line.get_green_component(), w);
            p[2] = mix(background.get_blue_component(), line.get_blue_component(), w);
            p[3] = mix(background.get_alpha_component(), line.get_alpha_component(), w);
        }
    }
    out.swap(tile);
}

} // namespace graphics
