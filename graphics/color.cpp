// Colour clamping, HSL conversion and text form.
#include "graphics/color.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>

// The packed word is read byte-wise as alpha, red, green, blue by code that
// hands it to drawing interfaces.
static_assert(std::endian::native == std::endian::little, "graphics::color assumes a little-endian machine");

namespace graphics {

color::color(unsigned r, unsigned g, unsigned b, unsigned a, double reflection, float shininess)
    : m_rgba(pack(r, g, b, a))
{
    set_reflection(reflection);
    set_shininess(shininess);
}

void color::set_reflection(double reflection)
{
    m_reflection = reflection < 0.0 ? 0.0 : (reflection > 1.0 ? 1.0 : reflection);
}

void color::set_shininess(float shininess)
{
    m_shininess = shininess < 0.0f ? 0.0f : (shininess > 128.0f ? 128.0f : shininess);
}

void color::to_hsl(float& h, float& s, float& l) const
{
    const float scale = 1.0f / 255.0f;
    const float r = static_cast<float>(get_red_component()) * scale;
    const float g = static_cast<float>(get_green_component()) * scale;
    const float b = static_cast<float>(get_blue_component()) * scale;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    l = (max + min) / 2.0f;
    const float delta = max - min;
    // Greys, black and white have no hue; returning here also keeps the divisions below from
    // dividing by zero.
    if (delta == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = l < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    // Each term is a component's distance from the maximum, as a sixth of its share of delta, plus
    // one half; the halves cancel in the differences below.
    const float dr = ((max - r) / 6.0f + delta / 2.0f) / delta;
    const float dg = ((max - g) / 6.0f + delta / 2.0f) / delta;
    const float db = ((max - b) / 6.0f + delta / 2.0f) / delta;
    // Exact comparison works because max is a copy of one of the three. Pure blue reaches the last
    // branch with dr and dg equal, so h = 2/3.
    if (max == r) {
        h = db - dg;
    } else if (max == g) {
        h = 1.0f / 3.0f + dr - db;
    } else {
        h = 2.0f / 3.0f + dg - dr;
    }
    // Reds leaning towards blue come out negative: 255, 0, 128 gives about 0.583 - 0.667 = -0.08,
    // which wraps to 0.92.
    if (h < 0.0f) {
        h += 1.0f;
    }
    if (h > 1.0f) {
        h -= 1.0f;
    }
}

void color::write(std::ostream& os) const
{
    os << get_red_component() << ' ' << get_green_component() << ' ' << get_blue_component() << ' '
       << get_alpha_component();
}

void color::read(std::istream& is)
{
    // Parsed into locals so that a partial read changes nothing. Values above 255 are not rejected
    // but reduced by set(), 300 becoming 44; reflection and shininess keep their values.
    unsigned r = 0, g = 0, b = 0, a = 0;
    if (is >> r >> g >> b >> a) {
        set(r, g, b, a);
    }
}

std::ostream& operator<<(std::ostream& os, const color& c)
{
    c.write(os);
    return os;
}

std::istream& operator>>(std::istream& is, color& c)
{
    c.read(is);
    return is;
}

} // namespace graphics
