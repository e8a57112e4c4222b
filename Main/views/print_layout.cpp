// The layout of a printed 3D view.
#include "Main/views/print_layout.h"

#include <cmath>

namespace views {

// Decides between wide and tall paper and fits the view's picture between half-inch margins. A
// square counts as wide in both functions' terms.
bool needs_orientation_switch(double aspect, double page_ratio)
{
    return (aspect >= 1.0 && page_ratio < 1.0) || (aspect < 1.0 && page_ratio >= 1.0);
}

page_rect printed_view_rect(int page_width, int page_height, int dpi_x, int dpi_y, double aspect)
{
    if (!(aspect > 0.0) || !std::isfinite(aspect)) {
        return {};
    }
    const int mx = static_cast<int>(0.5 * dpi_x);
    const int my = static_cast<int>(0.5 * dpi_y);
    int w = page_width - 2 * mx;
    int h = static_cast<int>(w / aspect);
    // Example: on a 1000 x 800 page at 100 dpi with aspect 1, the width of 900 asks for a height
    // of 900; only 700 fit, so the picture becomes 700 x 700 at (150, 50).
    if (h > page_height - 2 * my) {
        h = page_height - 2 * my;
        w = static_cast<int>(aspect * h);
    }
    if (w <= 0 || h <= 0) {
        return {};
    }
    return {(page_width - w) / 2, (page_height - h) / 2, w, h};
}

} // namespace views
