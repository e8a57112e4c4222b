// The slope records of a box: reading and storing them per side.
#include "catalogue/interiors/slope_record.h"

namespace zel {

bool slope_record_has_slope(const slope_record& record)
{
    return record.height > 0 && record.depth > 0;
}

const slope_record& slope_fit::get_record(int side) const
{
    static const slope_record none;
    return side >= 0 && side < 6 ? m_records[side] : none;
}

void slope_fit::set_record(int side, const slope_record& record)
{
    if (side >= 0 && side < 6) {
        m_records[side] = record;
    }
}

void slope_fit::set_flags(bool across_width, bool across_depth)
{
    m_across_width = across_width;
    m_across_depth = across_depth;
}

} // namespace zel
