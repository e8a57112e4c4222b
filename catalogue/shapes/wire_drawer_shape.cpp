// Wire drawer shape: building and placing the basket's primitives.
#include "catalogue/shapes/wire_drawer_shape.h"

#include "catalogue/shapes/wire_measures.h"

#include <string>

namespace primitives {

// Forms a wire basket from two swept loops joined by posts, with cross bars over the bottom and a
// rail on either side. Most setters only store a measure, and build turns the stored values into
// sections, paths and sizes before it calls place. set_position calls place directly, without a
// rebuild. Both passes derive the same lengths from the same stored values, so their formulas have
// to agree.
wire_drawer_shape::wire_drawer_shape()
{
    m_posts[0].set_name("left back");
    m_posts[1].set_name("right back");
    m_posts[2].set_name("left front");
    m_posts[3].set_name("right front");
    m_left_rail.set_name("left rail");
    m_right_rail.set_name("right rail");
    set_defaults();
}

void wire_drawer_shape::set_defaults()
{
    // The side inset, post offset and handle dip are not touched here and keep their present
    // values. Unlike the single setters, this one rebuilds at once.
    m_size = {7050, 1100, 5100};
    m_wire_thickness = 100;
    m_profile_vertices = 6;
    m_rail_height = 0;
    build();
}

void wire_drawer_shape::set_size(const vector3<int>& size)
{
    m_size = size;
}

void wire_drawer_shape::set_position(const vector3<int>& position)
{
    m_position = position;
    place();
}

void wire_drawer_shape::set_bar_size(int wire_thickness)
{
    m_wire_thickness = wire_thickness;
}

void wire_drawer_shape::set_wire_parameter_b(int side_inset)
{
    m_side_inset = side_inset;
}

void wire_drawer_shape::set_wire_parameter_c(int profile_vertices)
{
    m_profile_vertices = profile_vertices;
}

void wire_drawer_shape::set_post_offset(int offset)
{
    m_post_offset = offset;
}

void wire_drawer_shape::set_rail_height(int height)
{
    m_rail_height = height;
}

void wire_drawer_shape::set_handle_dip(int start, int bottom, int depth)
{
    m_dip_start = start;
    m_dip_bottom = bottom;
    m_dip_depth = depth;
}

void wire_drawer_shape::build()
{
    const wire_measures w(m_wire_thickness);
    const int t = w.t, h = w.h;
    const double c = w.c;
    const int H = m_size.y, D = m_size.z, o = m_post_offset;
    // Distance between the left and right runs of a loop: a width of 7050 with t = 100 and no
    // inset gives 6950. place works out the same L for the cross bars, which would no longer fit
    // the loops if only one formula changed.
    const double L = m_size.x - 2 * m_side_inset - t;

    for (cylinder& post : m_posts) {
        post.set_height(H - o - t);
        post.set_radius(0.4 * t);
    }
    // The post offset is also the section of the rails, so with an offset of zero they have no
    // thickness.
    m_left_rail.set_size({static_cast<double>(o), static_cast<double>(o), D - 50.0});
    m_right_rail.set_size(m_left_rail.get_size());
    for (cylinder& bar : m_bars) {
        // A turn of 270 degrees about +z carries a cylinder's axis from +y to +x.
        bar.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        bar.set_radius(w.q);
    }

    // The loops: the wire's section swept round a rectangle with cut corners.
    m_top_loop.clear_polygon();
    for (const vector3<double>& p : wire_profile(m_profile_vertices, h, 0, 1, t))
        m_top_loop.add_polygon_vertex(p);
    m_top_loop.set_closed(true);
    // The bottom loop takes over the finished section here, before there are any new paths;
    // corner_path then gives each loop its own.
    copy_sweep(m_top_loop, m_bottom_loop, false);

    // Back edge at z = B, front edge at z = A; the front dips by e3 between e1 and L - e1.
    const double A = D - h, B = h;
    const double e1 = m_dip_start, e2 = m_dip_bottom, e3 = m_dip_depth;
    const auto corner_path = [&](path_extrusion& loop, bool with_dip) {
        loop.clear_path();
        const auto add = [&](double x, double y, double z) { loop.add_path_vertex({x, y, z}); };
        // The loop is closed, so the last point, on the cut of the back left corner, joins up with
        // this one and completes that corner.
        add(0, 0, t + B);
        add(0, 0, A - t);
        // The middle one of the three points that cut a corner: with t = 100 the path goes from
        // (0, A − 100) over (c, A − c) to (100, A).
        add(c, 0, A - c);
        add(t, 0, A);
        if (with_dip) {
            // With e1 = 2000, e2 = 2500, e3 = 300 and L = 6950 the edge sinks from x 2000 to 2500,
            // runs 300 lower to 4450 and is up again at 4950. The points follow one another along
            // x only while t ≤ e1 ≤ e2 ≤ L / 2. A depth of zero leaves the edge straight.
            add(e1, 0, A);
            add(e2, -e3, A);
            add(L - e2, -e3, A);
            add(L - e1, 0, A);
        }
        add(L - t, 0, A);
        add(L - c, 0, A - c);
        add(L, 0, A - t);
        add(L, 0, t + B);
        add(L - c, 0, B + c);
        add(L - t, 0, B);
        add(t, 0, B);
        add(c, 0, B + c);
    };
    corner_path(m_top_loop, true);
    corner_path(m_bottom_loop, false);
    place();
}

void wire_drawer_shape::place()
{
    const wire_measures w(m_wire_thickness);
    const int t = w.t, h = w.h, q = w.q;
    const int W = m_size.x, H = m_size.y, D = m_size.z, o = m_post_offset;
    const double XA = h + m_side_inset;
    const double L = W - 2 * m_side_inset - t;
    const vector3<double> P(m_position);

    // The paths have their own y = 0 at the level of the wire, so the height of a loop comes from
    // its position alone, and the dip is measured down from here.
    m_top_loop.set_position(P + vector3<double>(XA, H - h, 0.0));
    m_bottom_loop.set_position(P + vector3<double>(XA, h + o, 0.0));

    const double post_y = h + o;
    // Where h is half of t, 1.5 t is the z at which the straight side runs of the loops begin
    // behind the cut corner, t + B in build.
    m_posts[0].set_position(P + vector3<double>(XA, post_y, 1.5 * t));
    m_posts[1].set_position(P + vector3<double>(W - XA, post_y, 1.5 * t));
    m_posts[2].set_position(P + vector3<double>(XA, post_y, D - 1.5 * t));
    m_posts[3].set_position(P + vector3<double>(W - XA, post_y, D - 1.5 * t));

    m_left_rail.set_position(P + vector3<double>(0.0, m_rail_height, 0.0));
    // A rail is placed by its low corner, so taking off its section o makes it end flush with the
    // full width.
    m_right_rail.set_position(P + vector3<double>(W - o, m_rail_height, 0.0));

    // The bars span the bottom loop at even steps over the depth.
    const int s = (D - 2 * t) / 7;
    // The step is a whole number: a depth of 5100 and t = 100 give 4900 / 7 = 700, which puts bar
    // 0 at z = 800 − q and bar 1 at 1500 − q.
    for (int i = 0; i < static_cast<int>(m_bars.size()); ++i) {
        cylinder& bar = m_bars[static_cast<std::size_t>(i)];
        bar.set_name("bar " + std::to_string(i));
        bar.set_position(P + vector3<double>(XA, h + o, t - q + (i + 1) * s));
        // The bar length is set here and not in build, so set_position alone already brings it up
        // to date with a new width or inset, while the loops wait for build.
        bar.set_height(L);
    }
}

void wire_drawer_shape::set_brush(const graphics::color& c)
{
    const graphics::brush b(c);
    for (basic_object* p : get_primitives())
        p->set_brush(b);
}

std::vector<basic_object*> wire_drawer_shape::get_primitives()
{
    // set_brush colours exactly what this list holds, so a primitive added to the shape has to be
    // entered here to be coloured and published.
    std::vector<basic_object*> out{&m_top_loop, &m_bottom_loop};
    for (cylinder& post : m_posts)
        out.push_back(&post);
    out.push_back(&m_right_rail);
    out.push_back(&m_left_rail);
    for (cylinder& bar : m_bars)
        out.push_back(&bar);
    return out;
}

std::vector<cylinder*> wire_drawer_shape::get_bars()
{
    // Taken from the bars themselves, so that a copy of the shape hands out its own.
    std::vector<cylinder*> out;
    // These are the same objects that get_primitives lists last, so a change made through either
    // list shows in both.
    for (cylinder& bar : m_bars)
        out.push_back(&bar);
    return out;
}

} // namespace primitives
