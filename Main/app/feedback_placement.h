// Where the feedback panel goes in the main view: centred at the top, beside
// the mouse pointer, or where it is.
#pragma once

struct feedback_place
{
    int left = 0;
    int top = 0;
};

// `rule` 0: top 1, centred ((W - w) / 2, truncating); 1: above the pointer
// when there is room (y - 10 - h > 0), else 10 below it, and left at x + 10
// but not beyond W - w; any other rule keeps `current`.
feedback_place place_feedback_panel(int rule, int view_width, int panel_width, int panel_height, int mouse_x,
                                    int mouse_y, feedback_place current);
