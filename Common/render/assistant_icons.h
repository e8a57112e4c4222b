// The design assistants' icons in a row at the top left of the main view,
// beside the rulers, and the pick of the icon under the mouse.
#pragma once

#include <vector>

class scene_assistant_icon;
class scene_space;
struct scene_assistant;

namespace glutil {

// One icon of the row in panel pixels.
struct icon_place
{
    scene_assistant_icon* icon;
    int x;
    int y;
    int width;
    int height;
};

// The icons of the active, not suppressed assistants, the first at x = y =
// ruler size + 10, then 20 pixels apart. Empty while assistants are not used.
std::vector<icon_place> assistant_icon_row(bool use_assistants, const std::vector<scene_assistant>& assistants,
                                           int ruler_size);
// The row of the space's assistants as the main view draws it.
std::vector<icon_place> assistant_icon_places(const scene_space& space, int ruler_size);

// Draws the row in a pixel projection of the current viewport.
void draw_assistant_icons(const scene_space& space, int ruler_size);

// The icon under the panel point (x, y from the top left) of a panel of the
// size, or null. Needs the panel's context current.
scene_assistant_icon* pick_assistant_icon(const scene_space& space, int ruler_size, int x, int y, int width,
                                          int height);

} // namespace glutil
