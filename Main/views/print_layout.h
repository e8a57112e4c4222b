// The page of a printed 3D view: whether the printer's orientation must turn
// so that the picture and the page are both wide or both tall, and the
// picture's rectangle on the page with half-inch margins and the view's
// aspect ratio, centred.
#pragma once

namespace views {

// True when the view is wide (aspect ≥ 1) on a tall page, or tall on a wide one.
bool needs_orientation_switch(double aspect, double page_ratio);

struct page_rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Page size in device pixels and the device's pixels per inch. The width
// fills the page between the margins and the height follows the aspect;
// when that is too high the height fills and the width follows (both
// truncated). An aspect that is not a positive number gives an empty rectangle.
page_rect printed_view_rect(int page_width, int page_height, int dpi_x, int dpi_y, double aspect);

} // namespace views
