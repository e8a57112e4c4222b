// Shoe rack shape: building and placing the rack's primitives.
#include "catalogue/shapes/shoe_rack_shape.h"

#include "catalogue/shapes/wire_measures.h"

#include <string>

namespace primitives {

// Turns a few stored measures into a wire rack in two passes: build gives the primitives their
// sizes, sections and paths, and place sets them at their positions. The size, wire, inset and
// rail setters only store, so build has to follow them; it ends by calling place. set_position
// runs place alone, which reads the stored measures afresh, so a call between a setter and build
// would move the parts to places that do not fit their old shapes.
shoe_rack_shape::shoe_rack_shape()
{
    m_size = {7050, 1200, 5100};
    m_wire_thickness = 100;
    m_profile_vertices = 6;
    for (std::size_t i = 0; i < m_bars.size(); ++i)
        m_bars[i].set_name("bar " + std::to_string(i));
    m_side_bars[0].set_name("left curved bar");
    m_side_bars[1].set_name("middle curved bar");
    m_side_bars[2].set_name("right curved bar");
    m_right_rail.set_name("right rail");
    m_left_rail.set_name("left rail");
    build();
}

void shoe_rack_shape::set_size(const vector3<int>& size)
{
    m_size = size;
}

void shoe_rack_shape::set_wire_thickness(int t)
{
    m_wire_thickness = t;
}

void shoe_rack_shape::set_profile_vertices(int n)
{
    m_profile_vertices = n;
}

void shoe_rack_shape::set_side_inset(int b)
{
    m_side_inset = b;
}

void shoe_rack_shape::set_rail_size(int o)
{
    m_rail_size = o;
}

void shoe_rack_shape::set_position(const vector3<int>& position)
{
    m_position = position;
    place();
}

void shoe_rack_shape::build()
{
    const wire_measures w(m_wire_thickness);
    const int t = w.t, h = w.h;
    const double c = w.c;
    const int o = m_rail_size;
    // Heights in the path count from the top of the rails, as place lifts the side bars by o.
    // Taking o off here keeps the highest point at m_size.y - h for any rail size.
    const double e = m_size.y - o - h;
    const double m = m_size.z - h;

    for (box* rail : {&m_right_rail, &m_left_rail})
        rail->set_size({static_cast<double>(o), static_cast<double>(o), m_size.z - 50.0});

    for (cylinder& bar : m_bars) {
        // With a width of 7050, t = 100 and no inset the bars are 6950 long.
        bar.set_height(m_size.x - t - 2 * m_side_inset);
        // A turn of 270 degrees about +z carries a cylinder's axis from +y to +x.
        bar.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        bar.set_radius(w.q);
    }

    // The side bar rises at the back, slopes down to the middle, rises again
    // and slopes down to the front; it runs in the plane x = 0.
    path_extrusion& left = m_side_bars[0];
    // build can run many times on one shape, so the old section and path are emptied first;
    // otherwise the new points would join the old ones.
    left.clear_polygon();
    for (const vector3<double>& p : wire_profile(m_profile_vertices, h, 0, 2, 0.0))
        left.add_polygon_vertex(p);
    left.reverse_polygon_vertices();
    left.set_closed(false);
    left.clear_path();
    const auto add = [&](double y, double z) { left.add_path_vertex({0.0, y, z}); };
    // The second tier starts halfway along the depth: for a depth of 5100 and h = 50, m is 5050
    // and mid 2525.
    const double mid = m / 2.0;
    add(0, 0);
    // A bend takes three points: one t before the corner, one cutting across it by means of c, and
    // one t beyond it.
    add(e - t, 0);
    add(e - c, c);
    add(e, t);
    add(e, 1.5 * t);
    add(h, mid - 1.5 * t);
    add(h, mid - t);
    add(h + c, mid - c);
    add(1.5 * t, mid);
    add(e - t, mid);
    add(e - c, mid + c);
    add(e, mid + t);
    add(e, mid + 1.5 * t);
    add(0, m - h);
    // Mirrors the point before the floor point: the wire's end meets the floor flat.
    add(-e, mid + 1.5 * t);
    // The other two side bars take their sweep from the left one, so its section and path must be
    // complete by now.
    copy_sweep(left, m_side_bars[1], true);
    copy_sweep(left, m_side_bars[2], true);
    place();
}

void shoe_rack_shape::place()
{
    // Nothing derived is stored, so m and the wire measures are worked out again here; a change to
    // their formulas in build has to be made here too.
    const wire_measures w(m_wire_thickness);
    const int t = w.t, h = w.h;
    const int W = m_size.x, H = m_size.y, o = m_rail_size;
    const double m = m_size.z - h;
    const double g = h + m_side_inset, xb = t + m_side_inset;
    const vector3<double> P(m_position);

    m_side_bars[0].set_position(P + vector3<double>(g, o, 0.0));
    // W / 2 is a whole-number division: a width of 7051 puts the middle bar at 3525.
    m_side_bars[1].set_position(P + vector3<double>(W / 2, o, 0.0));
    m_side_bars[2].set_position(P + vector3<double>(W - g, o, 0.0));

    m_left_rail.set_position(P);
    m_right_rail.set_position(P + vector3<double>(W - o, 0.0, 0.0));

    const vector3<double> back_foot(xb, h + o, 0.0), back_top(xb, H - h, t);
    const vector3<double> back_low(xb, h + o, m / 2.0 - t), front_top(xb, H - h, m / 2.0 + t);
    const vector3<double> front_low(xb, h + o, m - 1.5 * t);
    // Bar 0 lies at the back foot, bars 1 to 3 on the back slope and 4 to 6 on the front one. The
    // middle bar of a slope is the mean of its ends: z 100 and 2425 give 1262.5.
    const vector3<double> at[7] = {back_foot, back_top,  (back_top + back_low) * 0.5,
                                   back_low,  front_top, (front_top + front_low) * 0.5,
                                   front_low};
    // The loop counts the bars, not the points, so the table needs a point for every bar.
    for (std::size_t i = 0; i < m_bars.size(); ++i)
        m_bars[i].set_position(P + at[i]);
}

void shoe_rack_shape::set_brush(const graphics::color& c)
{
    const graphics::brush b(c);
    for (basic_object* p : get_primitives())
        p->set_brush(b);
}

std::vector<basic_object*> shoe_rack_shape::get_primitives()
{
    // The pointers lead into this object's own members and must not be used after it is gone.
    std::vector<basic_object*> out{&m_side_bars[0], &m_side_bars[1], &m_side_bars[2], &m_right_rail,
                                   &m_left_rail};
    for (cylinder& bar : m_bars)
        out.push_back(&bar);
    return out;
}

std::vector<cylinder*> shoe_rack_shape::get_bars()
{
    // Taken from the bars themselves, so that a copy of the shape hands out its own.
    std::vector<cylinder*> out;
    for (cylinder& bar : m_bars)
        out.push_back(&bar);
    return out;
}

} // namespace primitives
