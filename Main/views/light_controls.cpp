// The lights tab's conversions.
#include "Main/views/light_controls.h"

#include <algorithm>
#include <cmath>

namespace views {

int attenuation_position(float quadratic_attenuation)
{
    const double p = 200.0 - std::floor(double(quadratic_attenuation) * 200.0 + 0.5);
    // NaN and infinity give 200; the clamp keeps the cast within int.
    return std::isfinite(p) ? static_cast<int>(std::clamp(p, -1e9, 1e9)) : 200;
}

float attenuation_of_position(int position)
{
    return static_cast<float>((200 - position) * 0.005);
}

int light_height_position(int light_y, int room_height)
{
    return room_height - light_y;
}

int light_y_of_position(int position, int room_height)
{
    return room_height - position;
}

std::string light_line(const std::string& word, int index)
{
    return word + " - " + std::to_string(index + 1);
}

} // namespace views
