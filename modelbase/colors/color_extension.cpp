// zel::color_extension: construction and comparison.
#include "modelbase/colors/color_extension.h"

namespace zel {

color_extension::color_extension() = default;

color_extension::color_extension(refcount_ptr<object_color> color, std::string id, std::string description,
                                 double price, int samples, bool ral, unsigned red, unsigned green,
                                 unsigned blue, unsigned alpha)
    : m_color(std::move(color)), m_id(std::move(id)), m_description(std::move(description)), m_price(price),
      m_samples(samples), m_ral(ral), m_display_color(red, green, blue, alpha)
{
}

bool operator==(const color_extension& a, const color_extension& b)
{
    return a.m_color.get() == b.m_color.get() && a.m_id == b.m_id && a.m_description == b.m_description &&
           a.m_price == b.m_price && a.m_samples == b.m_samples && a.m_ral == b.m_ral &&
           a.m_display_color == b.m_display_color;
}

} // namespace zel
