// Values of the decoration page.
#include "Main/forms/decoration_values.h"

#include <charconv>

namespace decoration {

// Converts between what the decoration page's controls show and the numbers and colours behind
// them, without keeping any state.
double texture_scale(int position)
{
    return position > 50 ? position * position * 0.0004 : position * 0.02;
}

std::string format_scale(double scale)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, scale, std::chars_format::fixed, 2).ptr;
    std::string s(text, end);
    // "0.50" becomes "0.5". With "10.00" the loop stops at the point, so the zero of the whole
    // number survives.
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

graphics::color to_color(const hsl::rgb& c)
{
    // 0.5 gives 127, which to_rgb turns back into about 0.498.
    return graphics::color(static_cast<unsigned>(c[0] * 255.0f), static_cast<unsigned>(c[1] * 255.0f),
                           static_cast<unsigned>(c[2] * 255.0f));
}

hsl::rgb to_rgb(const graphics::color& c)
{
    return {c.get_red_component() * (1.0f / 255.0f), c.get_green_component() * (1.0f / 255.0f), c.get_blue_component() * (1.0f / 255.0f)};
}

} // namespace decoration
