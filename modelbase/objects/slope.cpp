// Slope angles and side-slope set-backs.
#include "modelbase/objects/slope.h"

#include <algorithm>
#include <cmath>

namespace zel {

double slope::get_angle() const
{
    return is_sloped() ? std::atan2(static_cast<double>(m_dy), static_cast<double>(m_dx)) : 0.0;
}

double side_slope::inset_at(double z, double depth) const
{
    if (!is_sloped() || depth <= 0.0) {
        return 0.0;
    }
    const double t = std::clamp(z / depth, 0.0, 1.0);
    // With depth 100 and length 40, z = 25 gives 10 for side 0 and 30 for side 1; z outside the
    // depth counts as the nearer face.
    return m_length * (m_side == 0 ? t : 1.0 - t);
}

} // namespace zel
