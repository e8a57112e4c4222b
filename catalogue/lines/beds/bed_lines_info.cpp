// The five bed lines' policies: their widths, headboard heights and limits.
#include "catalogue/lines/beds/bed_lines_info.h"

#include <vector>

namespace lines_bed_lines_info {
// Shared by four of the five lines; Mirel passes its own two widths. The constructors read this
// list, so no bed policy may be built before it is initialised.
const std::vector<int> all_widths = {9760, 10760, 12760, 14760, 16760, 18760, 20760};
} // namespace lines_bed_lines_info

tovan_info::tovan_info() : bed_info("tovan", "Tovan")
{
    set_bed_sizes(lines_bed_lines_info::all_widths, {4190, 5150}, 5150);
}

kestrin_info::kestrin_info() : bed_info("kestrin", "Kestrin")
{
    set_bed_sizes(lines_bed_lines_info::all_widths, {4190, 5150}, 5150);
}

ulmora_info::ulmora_info() : bed_info("ulmora", "Ulmora")
{
    set_bed_sizes(lines_bed_lines_info::all_widths, {4300, 5150}, 5150);
}

fenn_info::fenn_info() : bed_info("fenn", "Fenn")
{
    // Fenn is the one line whose largest height lies above its listed heights.
    set_bed_sizes(lines_bed_lines_info::all_widths, {4500}, 5500);
}

mirel_info::mirel_info() : bed_info("mirel", "Mirel")
{
    set_bed_sizes({9760, 10760}, {4190, 5150}, 5150);
}
