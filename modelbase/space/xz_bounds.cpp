// zel::xz_bounds: keeping a size inside the free rectangle.
#include "modelbase/space/xz_bounds.h"

#include <cmath>

namespace zel {

namespace {

// Limits width and depth on the side their sign points to, rounding towards zero: 900 against
// 850.7 gives 850, and -900 against -850.7 gives -850. A limit beyond the origin gives 0.
int clamp_extent(int extent, double low, double high)
{
    if (extent > 0 && extent > high) {
        return static_cast<int>(std::floor(std::max(high, 0.0)));
    }
    if (extent < 0 && extent < low) {
        return static_cast<int>(std::ceil(std::min(low, 0.0)));
    }
    return extent;
}

} // namespace

vector3<int> xz_bounds::enforce(const vector3<int>& size) const
{
    return {clamp_extent(size.x, x_min, x_max), size.y, clamp_extent(size.z, z_min, z_max)};
}

} // namespace zel
