// Where the 3D window shows a ray-traced picture and how it shows the time a
// render has taken.
#pragma once

#include <string>

namespace views {

struct image_rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The picture over a panel of the client size: a small preview at most 240
// pixels high with the panel's aspect ratio, centred; otherwise the whole
// client area from (1, 1). A panel without height gives an empty preview.
image_rect raytrace_image_rect(int client_width, int client_height, bool small_preview);

// Whole seconds as "h:mm:ss".
std::string format_elapsed(double seconds);

} // namespace views
