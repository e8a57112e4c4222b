// Placement of the ray-traced picture and the elapsed-time text.
#include "Main/views/raytrace_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace views {

// Places the ray-traced picture in the window and formats the render time; the two functions are
// independent and keep no state.
image_rect raytrace_image_rect(int client_width, int client_height, bool small_preview)
{
    client_width = std::max(0, client_width);
    client_height = std::max(0, client_height);
    if (!small_preview)
        return {1, 1, client_width, client_height};
    image_rect r;
    r.height = std::min(240, client_height);
    // Multiplied in long long before dividing: a 1600 x 900 panel gives 240 * 1600 / 900 = 426.
    r.width = client_height > 0 ? static_cast<int>(static_cast<long long>(r.height) * client_width / client_height) : 0;
    r.left = (client_width - r.width) / 2;
    r.top = (client_height - r.height) / 2;
    return r;
}

std::string format_elapsed(double seconds)
{
    // Negative, infinite and NaN times count as 0; 3725.9 seconds become 1:02:05.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

} // namespace views
