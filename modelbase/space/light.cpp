// zel::light: colours and attenuation.
#include "modelbase/space/light.h"

#include <cmath>

namespace zel {

// Widens colours to four components and computes the falloff with distance, using full strength as
// the fallback.
light::light() = default;

std::array<float, 4> light::build_4fv(const rgb& c)
{
    return {c[0], c[1], c[2], 1.0f};
}

double light::get_attentuation_factor(double distance) const
{
    // Written as a negation so that a NaN distance also gives 1.
    if (!(distance > 0.0)) {
        return 1.0;
    }
    const double f = 1.0 / (1.0 + m_linear * distance + m_quadratic * distance * distance);
    return std::isfinite(f) && f > 0.0 ? f : 1.0;
}

} // namespace zel
