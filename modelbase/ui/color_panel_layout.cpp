// The layout of a colour swatch panel.
#include "modelbase/ui/color_panel_layout.h"

#include <cstdio>
#include <cstdlib>

namespace zel::ui {

// Makes the text keys that sort colours and computes the rectangles of swatches and separator
// lines. Priorities from zero up are padded to nine digits so that text order follows number
// order: 7 sorts before 12 as 000000007 and 000000012. arrange_swatches first has
// effective_metrics replace zero measures, then walks the swatches once, group by group.
std::string color_order_key(long priority, const std::string& color_code)
{
    char digits[32];
    if (priority < 0) {
        std::snprintf(digits, sizeof digits, "-%09ld", -priority);
    } else {
        std::snprintf(digits, sizeof digits, "%09ld", priority);
    }
    return digits + color_code;
}

swatch_metrics effective_metrics(const swatch_metrics& m)
{
    swatch_metrics e = m;
    if (e.button_width == 0) {
        e.button_width = 38;
    }
    if (e.button_height == 0) {
        e.button_height = 17;
    }
    if (e.spacing_x == 0) {
        e.spacing_x = 5;
    }
    if (e.spacing_y == 0) {
        e.spacing_y = 5;
    }
    return e;
}

swatch_layout arrange_swatches(const std::vector<int>& group_indices, int separator_count, int width, int height,
                               const swatch_metrics& metrics)
{
    const swatch_metrics m = effective_metrics(metrics);
    const int w = m.button_width, h = m.button_height, gx = m.spacing_x, gy = m.spacing_y;
    // Only whole cells count: height 100 with cells of 17 + 5 gives 4 rows.
    const int rows = height / (h + gy);
    const int columns = width / (w + gx);
    // A wide panel fills column by column with upright lines, any other row by row with level
    // lines.
    const bool wide = height < width;
    swatch_layout out;
    out.separators.resize(static_cast<std::size_t>(separator_count > 0 ? separator_count : 0));
    int c = 0, r = 0, previous = 0;
    for (int group : group_indices) {
        if (group > previous) {
            layout_rect line;
            if (wide) {
                // A partly filled column is left for a new one; at r = 0 the column is still
                // unused, so c stays.
                if (r != 0) {
                    ++c;
                }
                // The line falls in the gap: with width 38 and spacing 5, column 1 ends at 86, the
                // line is at 88 and column 2 starts at 91.
                line = {c * (w + gx) + gx / 2, 2, 1, height - 4};
                r = 0;
            } else {
                if (c != 0) {
                    ++r;
                }
                line = {2, r * (h + gy) + gy / 2, width - 4, 1};
                c = 0;
            }
            // The slot is that of the group just left: going from group 0 to 2 fills slot 0, and
            // slot 1 stays empty.
            if (previous < static_cast<int>(out.separators.size())) {
                out.separators[static_cast<std::size_t>(previous)] = line;
            }
        }
        out.swatches.push_back({c * (w + gx) + gx, r * (h + gy) + gy, w, h});
        // A panel without a full row or column reaches its end at once.
        if (wide) {
            if (++r >= rows) {
                r = 0;
                ++c;
            }
        } else {
            if (++c >= columns) {
                c = 0;
                ++r;
            }
        }
        previous = group;
    }
    return out;
}

} // namespace zel::ui
