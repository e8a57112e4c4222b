// Trousers shape: the fixed outlines of its four parts and their placing.
#include "catalogue/shapes/pants_shape.h"

#include <cmath>
#include <numbers>

namespace primitives {

pants_shape::pants_shape()
{
    m_waist.set_name("pants_waist");
    m_top.set_name("pants_top");
    m_middle.set_name("pants_middle");
    m_bottom.set_name("pants_bottom");
    build();
    set_brush(graphics::color(32, 32, 64));
}

void pants_shape::set_position(const vector3<int>& position)
{
    m_position = position;
    place();
}

void pants_shape::set_orientation(const vector3<double>& axis, double angle)
{
    m_axis = axis;
    m_angle = angle;
    place();
}

void pants_shape::set_brush(const graphics::color& c)
{
    const graphics::brush b(c);
    for (basic_object* p : get_primitives())
        p->set_brush(b);
}

std::vector<basic_object*> pants_shape::get_primitives()
{
    return {&m_top, &m_middle, &m_bottom, &m_waist};
}

void pants_shape::build()
{
    const auto outline = [](extruded_polygon& part, std::initializer_list<vector3<double>> points,
                            const vector3<double>& extrusion) {
        part.clear();
        for (const vector3<double>& p : points)
            part.add_point(p);
        part.set_extrusion(extrusion);
    };
    // The near leg, 40 thick in front of the rod.
    outline(m_top,
            {{200, 300, -115},
             {200, 700, -115},
             {150, 850, -115},
             {100, 950, -115},
             {0, 1000, -115},
             {200, 5500, -115},
             {2800, 5500, -115},
             {2800, 300, -115}},
            {0, 0, 40});

    // The fold: a half ring about the rod, inner radius 75, outer 115.
    m_middle.clear();
    const double step = std::numbers::pi / 6.0;
    m_middle.add_point({200, 5500, -115});
    m_middle.add_point({200, 5500, -75});
    for (int i = 1; i <= 5; ++i)
        m_middle.add_point({200, 5500 + 75 * std::sin(i * step), -75 * std::cos(i * step)});
    m_middle.add_point({200, 5500, 75});
    m_middle.add_point({200, 5500, 115});
    for (int j = 1; j <= 5; ++j)
        m_middle.add_point({200, 5500 + 115 * std::sin(j * step), 115 * std::cos(j * step)});
    m_middle.set_extrusion({2600, 0, 0});

    // The far leg behind the rod.
    outline(m_bottom, {{400, 100, 75}, {200, 5500, 75}, {2800, 5500, 75}, {2600, 120, 75}}, {0, 0, 40});
    // The waistband, 60 thick and 300 high, at the bottom of the near leg.
    outline(m_waist, {{190, 0, -125}, {190, 0, -65}, {190, 300, -65}, {190, 300, -125}}, {2620, 0, 0});
    place();
}

void pants_shape::place()
{
    for (basic_object* p : get_primitives()) {
        p->set_position(m_position);
        p->set_orientation(m_axis, m_angle);
    }
}

} // namespace primitives
