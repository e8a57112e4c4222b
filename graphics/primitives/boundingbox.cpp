// Axis-aligned bounding boxes of primitives.
#include "graphics/primitives/boundingbox.h"

#include <algorithm>

namespace primitives {

// Stores a box as a centre and three extents, and computes the smallest such box around a list of
// points. Extents are kept as given, without a check of their sign.
boundingbox::boundingbox(double width, double height, double depth)
    : m_width(width), m_height(height), m_depth(depth)
{
}

boundingbox::boundingbox(const vector3<double>& center, double width, double height, double depth)
    : m_center(center), m_width(width), m_height(height), m_depth(depth)
{
}

void boundingbox::set_size(double width, double height, double depth)
{
    m_width = width;
    m_height = height;
    m_depth = depth;
}

bool boundingbox::is_degenerate() const
{
    return m_width == 0.0 || m_height == 0.0 || m_depth == 0.0;
}

boundingbox bounds_of(const std::vector<vector3<double>>& points)
{
    // front() below needs at least one point.
    if (points.empty())
        return boundingbox();
    vector3<double> lo = points.front(), hi = points.front();
    for (const auto& p : points) {
        lo = vector3<double>(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = vector3<double>(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    // Points (1, 0, 0) and (3, 4, 0) give centre (2, 2, 0) and extents 2, 4 and 0, a box that
    // is_degenerate reports as flat.
    return boundingbox((lo + hi) * 0.5, hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
}

} // namespace primitives
