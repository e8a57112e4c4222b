// The headboard height of the stepped beds.
#include "catalogue/lines/line_parts.h"
#include "catalogue/policies/bed_info.h"

#include <algorithm>

namespace zel {

void stepped_bed::set_headboard_height(int height)
{
    if (const auto* line = dynamic_cast<const bed_info*>(get_interior_info())) {
        height = std::clamp(height, line->get_min_headboard_height(), line->get_max_headboard_height());
    }
    m_headboard_height = height;
}

} // namespace zel
