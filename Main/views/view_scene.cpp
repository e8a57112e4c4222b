// Key functions of the view scene interfaces and the light attenuation.
#include "Main/views/view_scene.h"

#include <cmath>

namespace views {

double scene_light::get_attentuation_factor(double distance) const
{
    const double l = linear_attenuation;
    const double q = quadratic_attenuation;
    const double f = 1.0 / (1.0 + l * distance + q * distance * distance);
    return std::isfinite(f) && f > 0.0 ? f : 0.0;
}

scene_object::~scene_object() = default;
scene_space::~scene_space() = default;

} // namespace views
