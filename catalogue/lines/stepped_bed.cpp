// The headboard height of the stepped beds.
#include "catalogue/lines/line_parts.h"
#include "catalogue/policies/bed_info.h"

#include <algorithm>

namespace zel {

bool stepped_bed::accept(visitor& v, bool go_up)
{
    return accept_as<stepped_bed, interior_object>(*this, v, go_up);
}

void stepped_bed::set_headboard_height(int height)
{
    if (const auto* line = dynamic_cast<const bed_info*>(get_interior_info())) {
        height = std::clamp(height, line->get_min_headboard_height(), line->get_max_headboard_height());
    }
    m_headboard_height = height;
}

} // namespace zel
