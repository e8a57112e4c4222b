// The placement rules of the feedback panel.
#include "Main/app/feedback_placement.h"

#include <algorithm>

feedback_place place_feedback_panel(int rule, int view_width, int panel_width, int panel_height, int mouse_x,
                                    int mouse_y, feedback_place current)
{
    switch (rule) {
    case 0:
        return {(view_width - panel_width) / 2, 1};
    case 1:
        return {std::min(mouse_x + 10, view_width - panel_width),
                mouse_y - 10 - panel_height > 0 ? mouse_y - 10 - panel_height : mouse_y + 10};
    default:
        return current;
    }
}
