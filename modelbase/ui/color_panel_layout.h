// The layout of a colour swatch panel, apart from its widgets: the order key
// of a colour inside its subgroup, and where each swatch and each separator
// line between subgroups goes for a panel of a given size.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel::ui {

// The key that orders the colours of one subgroup: the colour's priority as
// a whole number zero-padded to nine digits, followed by its code
// (priority 7, code "U12" gives "000000007U12").
std::string color_order_key(long priority, const std::string& color_code);

struct swatch_metrics
{
    int button_width = 50;
    int button_height = 24;
    int spacing_x = 0;
    int spacing_y = 0;
};

// The metrics the layout uses: a width 0 is 38, a height 0 is 17, a spacing 0 is 5.
swatch_metrics effective_metrics(const swatch_metrics& m);

struct layout_rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const layout_rect&, const layout_rect&) = default;
};

struct swatch_layout
{
    std::vector<layout_rect> swatches;
    // One per separator; empty for a separator before a subgroup that shows no swatch.
    std::vector<std::optional<layout_rect>> separators;
};

// Places the swatches (given by their subgroup index, in order) on a panel of
// width x height pixels. A wide panel (height < width) fills its columns top
// to bottom, then left to right, with vertical separator lines; a tall panel
// fills its rows left to right, then top to bottom, with horizontal lines.
// A panel smaller than one swatch has no full row or column: every swatch
// then starts a new column (wide) or a new row (tall).
swatch_layout arrange_swatches(const std::vector<int>& group_indices, int separator_count, int width, int height,
                               const swatch_metrics& metrics);

} // namespace zel::ui
