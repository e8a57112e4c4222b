// The four-way sloped box: sides with bevels, corner mitres, top and base,
// the merged mesh and publishing.
#include "catalogue/part_base/fourway_sloped_box.h"

#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/slope_record.h"
#include "graphics/geometry.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/object.h"

#include <algorithm>
#include <cmath>

namespace primitives {

namespace {

// Computes the outlines of a bevelled block with slanted corners and hands them out either as
// separate polygons or as one merged mesh. The setters store whole numbers; publish hangs the
// parts under the position node and runs rebuild when the rebuild flag is set. Rebuild works in a
// fixed order: the sides draw their outlines from their own and their neighbours' bevels, the
// mitres cut those outlines and collect the cut points into corner faces, and the caps are
// stitched last from what remains of the slopes. Sides and mitres have their own turned frames, so
// points travel between parts through the position node's frame.
const vector3<int> sloped_box_axis(0, 1, 0);
constexpr double sloped_box_tolerance = 0.0001;

// A point of a part's frame (position, turned by angle degrees about y so that
// local x runs along (cos, 0, -sin) and local z along (sin, 0, cos)) in the
// frame of the position node, and back.
vector3<double> sloped_box_to_node(const basic_object& part, const vector3<double>& p)
{
    // Only the angle is read, never the axis, so the part must be turned about y. With angle 90
    // and position (0, 0, 400), the local point (100, 0, 0) becomes (0, 0, 300) and (0, 0, 5)
    // becomes (5, 0, 400).
    const double r = part.get_orientation().second * M_PI / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const vector3<double>& o = part.get_position();
    return vector3<double>(o.x + p.x * c + p.z * s, o.y + p.y, o.z - p.x * s + p.z * c);
}

// Undoes sloped_box_to_node: the position comes off first, then the transposed rotation is
// applied, which is the inverse of a pure turn. Chaining the two with different parts carries a
// point from one part's frame into another's, as mitre::build and build_cap do.
vector3<double> sloped_box_from_node(const basic_object& part, const vector3<double>& p)
{
    const double r = part.get_orientation().second * M_PI / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const vector3<double> d = p - part.get_position();
    return vector3<double>(d.x * c - d.z * s, d.y, d.x * s + d.z * c);
}

// The points added here are placeholders at the origin; the build methods clear the polygon before
// they fill it with real corners.
void sloped_box_start_polygon(polygon& p, int points)
{
    p.set_brush(graphics::brush(graphics::color(0, 0, 0)));
    p.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 0));
    for (int i = 0; i < points; ++i) {
        p.add_point(vector3<double>(0, 0, 0));
    }
}

// Appends the points whose distance from the last kept one (starting with
// the last point) exceeds the tolerance.
void sloped_box_thin(const std::vector<vector3<double>>& points, polygon& out)
{
    // A single point would be compared with itself below and vanish, so lists this short are
    // passed through unchanged.
    if (points.size() < 2) {
        for (const vector3<double>& p : points) {
            out.add_point(p);
        }
        return;
    }
    // Starting from the last point treats the outline as closed: a first point that coincides with
    // it is dropped and that corner stays once. P, P, Q, Q gives P, Q; if all points coincide,
    // nothing is added.
    vector3<double> reference = points.back();
    for (const vector3<double>& p : points) {
        if ((p - reference).length() > sloped_box_tolerance) {
            out.add_point(p);
            reference = p;
        }
    }
}

} // namespace

// ---- sloped_box_side ----

sloped_box_side::sloped_box_side()
{
    sloped_box_start_polygon(m_face, 6);
    sloped_box_start_polygon(m_top_slope, 6);
    sloped_box_start_polygon(m_bottom_slope, 0);
}

void sloped_box_side::set_position(const vector3<int>& position)
{
    for (polygon* p : {&m_face, &m_top_slope, &m_bottom_slope}) {
        p->set_position(position);
    }
}

void sloped_box_side::set_orientation(const vector3<int>& axis, double angle)
{
    for (polygon* p : {&m_face, &m_top_slope, &m_bottom_slope}) {
        p->set_orientation(axis, angle);
    }
}

// Stores the values without touching the polygons. They take effect at the next build, and then
// also in both neighbours, whose end edges follow this side's slope_inset.
void sloped_box_side::set_slope(int which, int length, int depth)
{
    if (which == 0) {
        m_top_length = length;
        m_top_depth = depth;
    } else if (which == 1) {
        m_bottom_length = length;
        m_bottom_depth = depth;
    }
}

int sloped_box_side::get_slope_length(int which) const
{
    return which == 0 ? m_top_length : which == 1 ? m_bottom_length : 0;
}

int sloped_box_side::get_slope_depth(int which) const
{
    return which == 0 ? m_top_depth : which == 1 ? m_bottom_depth : 0;
}

// The previous side ends where this one starts, and the next starts where this one ends. The
// pointers are not owned and a member-wise copy keeps the old ones, so a copied side must be
// linked again.
void sloped_box_side::set_neighbours(sloped_box_side* previous, sloped_box_side* next)
{
    m_previous = previous;
    m_next = next;
}

double sloped_box_side::slope_inset(double y) const
{
    // The bottom bevel is tested first and wins where both bevels cover a height. The strict
    // comparison also keeps a bottom length of 0 from being divided by for any y from 0 up.
    if (y < m_bottom_length) {
        return m_bottom_depth - y * (static_cast<double>(m_bottom_depth) / m_bottom_length);
    }
    if (y > m_height - m_top_length) {
        // The inset grows linearly from 0 at the lower edge of the top bevel to the full depth at
        // the top. With height 600, length 20 and depth 10, y = 590 gives 10 - 0.5 * 10 = 5. The
        // zero test avoids a division for heights above an unbevelled box.
        return m_top_length == 0 ? 0.0
                                 : m_top_depth - (static_cast<double>(m_top_depth) / m_top_length) * (m_height - y);
    }
    return 0.0;
}

// Walks up the start edge and down the end edge, stopping at each height where this side or the
// neighbour bends. Say the height is 600, the own top bevel 20 long and 10 deep, the previous
// side's 30 long and 15 deep, with no bottom bevels: the start heights are 0, 0, 0, 570, 580, 600.
// At 580 the point is x = 5, z = 0 and goes to both face and top slope; at 600 it is x = 15, z =
// 10.
void sloped_box_side::build()
{
    for (polygon* p : {&m_face, &m_top_slope, &m_bottom_slope}) {
        p->clear();
    }
    const int h = m_height;
    const int bottom = m_bottom_length;
    const int top = h - m_top_length;
    // Without a neighbour the side mirrors its own bevels at that end, so the outline can still be
    // computed.
    const sloped_box_side* previous = m_previous ? m_previous : this;
    const sloped_box_side* next = m_next ? m_next : this;
    // Each height goes to every region holding it: bottom slope, face, top slope.
    const auto add = [&](double y, double x) {
        const vector3<double> p(x, y, slope_inset(y));
        // The comparisons include the boundary, so adjoining regions share their edge points. A
        // side without a bevel therefore still gets slope polygons, flattened to a line along its
        // bottom or top edge; build_cap needs those points.
        if (y <= bottom) {
            m_bottom_slope.add_point(p);
        }
        if (bottom <= y && y <= top) {
            m_face.add_point(p);
        }
        if (y >= top) {
            m_top_slope.add_point(p);
        }
    };
    // The neighbour's bend heights are included because its inset is measured along this side's x:
    // between two bends both surfaces are straight, so the corner edge is too. Repeated heights
    // are kept and give repeated points.
    std::vector<int> start = {0, previous->m_bottom_length, bottom, h - previous->m_top_length, top, h};
    std::sort(start.begin(), start.end());
    for (const int y : start) {
        add(y, previous->slope_inset(y));
    }
    std::vector<int> end = {h, h - next->m_top_length, top, next->m_bottom_length, bottom, 0};
    std::sort(end.begin(), end.end());
    // The end edge runs downwards so that the points of both edges form one loop around the side.
    std::reverse(end.begin(), end.end());
    for (const int y : end) {
        add(y, m_length - next->slope_inset(y));
    }
}

bool sloped_box_side::contains(const basic_object* primitive) const
{
    return primitive == &m_face || primitive == &m_top_slope || primitive == &m_bottom_slope;
}

// ---- mitre ----

mitre::mitre()
{
    sloped_box_start_polygon(m_face, 0);
}

void mitre::set_legs(int along_side, int along_previous)
{
    m_leg_along_side = along_side;
    m_leg_along_previous = along_previous;
}

void mitre::set_orientation(const vector3<int>& axis, double angle)
{
    m_face.set_orientation(axis, angle);
}

// Works in plan, on x and z, in the polygon's own frame; y only comes along by interpolation. The
// x values of a and b must differ, or the line has no finite slope. mitre::build ensures this by
// returning early unless both legs are positive.
void mitre::cut_polygon(polygon& p, std::vector<vector3<double>>& cut_points, const vector3<double>& a,
                        const vector3<double>& b, bool keep_far_side)
{
    const double k = (b.z - a.z) / (b.x - a.x);
    const auto line = [&](double x) { return (x - a.x) * k + a.z; };
    const geometry::line_segment cut(geometry::vector<double, 2>(a.x, a.z), geometry::vector<double, 2>(b.x, b.z));
    const std::vector<vector3<double>> points = p.get_points();
    std::vector<vector3<double>> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vector3<double>& pi = points[i];
        const vector3<double>& pj = points[(i + 1) % points.size()];
        // The keep test uses the endless line through a and b, whereas new points arise only where
        // an edge meets the segment between them. A point exactly on the line is not kept by this
        // test.
        if ((keep_far_side && pi.z > line(pi.x)) || (!keep_far_side && pi.z < line(pi.x))) {
            kept.push_back(pi);
        }
        const double plan = std::hypot(pj.x - pi.x, pj.z - pi.z);
        // Upright edges and repeated points have no length in plan: they cannot cross the cut
        // there, and the share computed below would divide by zero.
        if (plan == 0.0) {
            continue;
        }
        geometry::vector<double, 2> meet;
        const geometry::line_segment edge(geometry::vector<double, 2>(pi.x, pi.z), geometry::vector<double, 2>(pj.x, pj.z));
        if (geometry::intersection(edge, cut, meet)) {
            // The share of the edge up to the crossing, measured in plan, is applied to all three
            // coordinates. An edge 40 long in plan that rises from y = 580 to 600 and is met after
            // 10 has t = 0.25 and gets a point at y = 585.
            const double t = std::hypot(meet[0] - pi.x, meet[1] - pi.z) / plan;
            const vector3<double> q = pi + (pj - pi) * t;
            kept.push_back(q);
            cut_points.push_back(q);
        }
    }
    p.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // A crossing at a corner can add the same point twice in a row; the repeat is dropped
        // here, while cut_points still holds it.
        if (i == 0 || !(kept[i] == kept[i - 1])) {
            p.add_point(kept[i]);
        }
    }
}

// Changes the polygons of the four sides as well as its own face. The sides must already be built
// and the positions and angles of their polygons and of this face set, because the cut points are
// converted through them. The argument order matters: previous ends at this corner, side starts at
// it, next follows side, and opposite faces side.
void mitre::build(sloped_box_side& previous, sloped_box_side& side, sloped_box_side& next, sloped_box_side& opposite)
{
    m_face.clear();
    const double a = m_leg_along_side;
    const double b = m_leg_along_previous;
    if (a <= 0 || b <= 0) {
        return;
    }
    const double ls = side.get_length();
    const double lp = previous.get_length();
    // Each cut's points, converted from the cut polygon's frame into the mitre's.
    const auto cut = [&](polygon& p, const vector3<double>& from, const vector3<double>& to, bool far) {
        std::vector<vector3<double>> points;
        cut_polygon(p, points, from, to, far);
        return points;
    };
    const auto into_mitre = [&](const polygon& p, std::vector<vector3<double>> points) {
        // Each point goes from the cut polygon's frame to the node's and on into the mitre's, so
        // that points from differently turned sides can be sorted and joined together.
        for (vector3<double>& q : points) {
            q = sloped_box_from_node(m_face, sloped_box_to_node(p, q));
        }
        return points;
    };
    const auto by = [](double vector3<double>::*axis, bool ascending) {
        return [axis, ascending](const vector3<double>& u, const vector3<double>& v) {
            return ascending ? u.*axis < v.*axis : u.*axis > v.*axis;
        };
    };
    std::vector<vector3<double>> outline;
    std::vector<vector3<double>> top;
    std::vector<vector3<double>> bottom;
    const auto collect = [&](std::vector<vector3<double>>& into, const polygon& p, std::vector<vector3<double>> points,
                             bool ascending_z) {
        std::stable_sort(points.begin(), points.end(), by(&vector3<double>::z, ascending_z));
        const std::vector<vector3<double>> converted = into_mitre(p, points);
        into.insert(into.end(), converted.begin(), converted.end());
    };

    // The same corner line is written anew in each side's frame. The previous side has the corner
    // at x = lp, so the cut runs from lp - b on its base line to a depth of a. With lp = 600, b =
    // 50 and a = 30 that is (550, 0) to (600, 30), and the part beyond the line is kept.
    std::vector<vector3<double>> face_cuts =
        cut(previous.face(), vector3<double>(lp - b, 0, 0), vector3<double>(lp, 0, a), true);
    std::stable_sort(face_cuts.begin(), face_cuts.end(), by(&vector3<double>::y, true));
    const std::vector<vector3<double>> previous_face = into_mitre(previous.face(), face_cuts);
    outline.insert(outline.end(), previous_face.begin(), previous_face.end());
    collect(top, previous.top_slope(),
            cut(previous.top_slope(), vector3<double>(lp - b, 0, 0), vector3<double>(lp, 0, a), true), true);
    collect(bottom, previous.bottom_slope(),
            cut(previous.bottom_slope(), vector3<double>(lp - b, 0, 0), vector3<double>(lp, 0, a), true), true);
    // Of the two far sides only the bevels are cut: they lean into the box and may reach this
    // corner when legs or depths are large, while the upright faces stay at z = 0 in their own
    // frames. Seen from there the corner has the larger z, so the near part is kept.
    collect(top, opposite.top_slope(),
            cut(opposite.top_slope(), vector3<double>(ls - a, 0, lp), vector3<double>(ls, 0, lp - b), false), true);
    collect(bottom, opposite.bottom_slope(),
            cut(opposite.bottom_slope(), vector3<double>(ls - a, 0, lp), vector3<double>(ls, 0, lp - b), false),
            true);
    collect(top, next.top_slope(),
            cut(next.top_slope(), vector3<double>(0, 0, ls - a), vector3<double>(b, 0, ls), false), false);
    collect(bottom, next.bottom_slope(),
            cut(next.bottom_slope(), vector3<double>(0, 0, ls - a), vector3<double>(b, 0, ls), false), false);
    collect(top, side.top_slope(), cut(side.top_slope(), vector3<double>(0, 0, b), vector3<double>(a, 0, 0), true),
            false);
    collect(bottom, side.bottom_slope(),
            cut(side.bottom_slope(), vector3<double>(0, 0, b), vector3<double>(a, 0, 0), true), false);
    std::vector<vector3<double>> side_face =
        cut(side.face(), vector3<double>(0, 0, b), vector3<double>(a, 0, 0), true);
    std::stable_sort(side_face.begin(), side_face.end(), by(&vector3<double>::y, false));
    side_face = into_mitre(side.face(), side_face);

    // The loop closes by going up along the previous side, across the top, down along this side
    // and back across the bottom. In the mitre's frame the previous side is met at z = b and this
    // side at z = 0, hence z falls along the top and rises along the bottom.
    std::stable_sort(top.begin(), top.end(), by(&vector3<double>::z, false));
    outline.insert(outline.end(), top.begin(), top.end());
    outline.insert(outline.end(), side_face.begin(), side_face.end());
    std::stable_sort(bottom.begin(), bottom.end(), by(&vector3<double>::z, true));
    outline.insert(outline.end(), bottom.begin(), bottom.end());
    if (outline.size() > 1) {
        // Faces and slopes both report the corners they share, so the joined outline has repeats
        // that must be thinned out.
        sloped_box_thin(outline, m_face);
    }
}

// ---- fourway_sloped_box ----

fourway_sloped_box::fourway_sloped_box()
{
    setup_parts();
}

// The member copies of the sides still carry neighbour pointers into the source, and m_sides and
// m_mitres start empty. setup_parts replaces the former and fills the latter, so it has to run in
// the body, after the members are copied.
fourway_sloped_box::fourway_sloped_box(const fourway_sloped_box& other)
    : custom(other), m_top(other.m_top), m_base(other.m_base), m_position_node(other.m_position_node),
      m_left(other.m_left), m_right(other.m_right), m_back(other.m_back), m_front(other.m_front),
      m_left_front(other.m_left_front), m_right_front(other.m_right_front), m_left_back(other.m_left_back),
      m_right_back(other.m_right_back), m_position(other.m_position), m_size(other.m_size)
{
    // The copied parts stand alone; hang them under this box's own node and
    // build the geometry afresh on the next publish.
    setup_parts();
    m_position_node.set_position(m_position);
    m_needs_rebuild = true;
}

fourway_sloped_box& fourway_sloped_box::operator=(const fourway_sloped_box& other)
{
    if (this != &other) {
        custom::operator=(other);
        m_top = other.m_top;
        m_base = other.m_base;
        m_position_node = other.m_position_node;
        m_left = other.m_left;
        m_right = other.m_right;
        m_back = other.m_back;
        m_front = other.m_front;
        m_left_front = other.m_left_front;
        m_right_front = other.m_right_front;
        m_left_back = other.m_left_back;
        m_right_back = other.m_right_back;
        m_position = other.m_position;
        m_size = other.m_size;
        // Assigning the sides overwrites their neighbour pointers with those of the source, so the
        // parts must be linked again before anything is built.
        setup_parts();
        m_position_node.set_position(m_position);
        m_needs_rebuild = true;
    }
    return *this;
}

fourway_sloped_box::~fourway_sloped_box() = default;

// Sets what does not depend on the size: links, parents, names and angles. Positions do depend on
// it and are left to rebuild.
void fourway_sloped_box::setup_parts()
{
    link_parts();
    for (sloped_box_side* s : m_sides) {
        for (polygon* p : {&s->face(), &s->top_slope(), &s->bottom_slope()}) {
            p->set_parent(&m_position_node);
        }
    }
    m_position_node.set_name("fourway_sloped_box_pos");
    struct side_setup
    {
        sloped_box_side* side;
        double angle;
        const char* face;
        const char* top;
        const char* bottom;
    };
    for (const side_setup& s : {side_setup{&m_back, 0, "back_side", "back_slope_top", "back_slope_bottom"},
                                side_setup{&m_left, 90, "left_side", "left_slope_top", "left_slope_bottom"},
                                side_setup{&m_front, 180, "front_side", "front_slope_top", "front_slope_bottom"},
                                side_setup{&m_right, 270, "right_side", "right_slope_top", "right_slope_bottom"}}) {
        // These angles turn each side's x along its edge and its z into the box; the left side at
        // 90 degrees, for example, runs towards smaller z with its depth along x.
        s.side->set_orientation(sloped_box_axis, s.angle);
        s.side->face().set_name(s.face);
        s.side->top_slope().set_name(s.top);
        s.side->bottom_slope().set_name(s.bottom);
    }
    m_top.set_name("top");
    m_top.set_parent(&m_position_node);
    m_base.set_name("base");
    m_base.set_parent(&m_position_node);
    struct mitre_setup
    {
        mitre* m;
        const char* name;
        double angle;
    };
    for (const mitre_setup& m : {mitre_setup{&m_left_front, "left_front_mitre", 90},
                                 mitre_setup{&m_right_front, "right_front_mitre", 180},
                                 mitre_setup{&m_left_back, "left_back_mitre", 0},
                                 mitre_setup{&m_right_back, "right_back_mitre", 270}}) {
        m.m->face().set_parent(&m_position_node);
        m.m->face().set_name(m.name);
        // A mitre gets the angle of the side that starts at its corner, such as 90 for left front
        // as for the left side. rebuild gives the two the same position, so their frames coincide.
        m.m->set_orientation(sloped_box_axis, m.angle);
    }
    set_name("full shape");
    set_parent(&m_position_node);
}

// Renews the raw pointers into this box's own members; they are valid for this object only.
// Running it repeatedly does no harm, and methods that walk m_sides or m_mitres call it first.
void fourway_sloped_box::link_parts()
{
    m_sides = {&m_left, &m_right, &m_back, &m_front};
    m_left.set_neighbours(&m_front, &m_back);
    m_right.set_neighbours(&m_back, &m_front);
    m_back.set_neighbours(&m_left, &m_right);
    m_front.set_neighbours(&m_right, &m_left);
    m_mitres = {&m_left_front, &m_right_front, &m_left_back, &m_right_back};
}

// Maps the public side numbers, whose order differs from m_sides: number 2 is the front here, but
// entry 2 of m_sides is the back. The two must not be mixed.
sloped_box_side* fourway_sloped_box::side_ptr(int index)
{
    switch (index) {
    case 0:
        return &m_left;
    case 1:
        return &m_right;
    case 2:
        return &m_front;
    case 3:
        return &m_back;
    default:
        return nullptr;
    }
}

// The public corner order also differs from that of m_mitres: corner 0 is left back, while the
// first entry there is left front.
mitre* fourway_sloped_box::mitre_ptr(int corner)
{
    switch (corner) {
    case 0:
        return &m_left_back;
    case 1:
        return &m_left_front;
    case 2:
        return &m_right_back;
    case 3:
        return &m_right_front;
    default:
        return nullptr;
    }
}

// Out-of-range numbers give the nearest valid side, -1 the left and 7 the back, so the pointer is
// never null. The const_cast only reuses the lookup; nothing is changed.
const sloped_box_side& fourway_sloped_box::side(int index) const
{
    return *const_cast<fourway_sloped_box*>(this)->side_ptr(std::clamp(index, 0, 3));
}

const mitre& fourway_sloped_box::corner_mitre(int corner) const
{
    return *const_cast<fourway_sloped_box*>(this)->mitre_ptr(std::clamp(corner, 0, 3));
}

// Moves the position node, not the merged mesh's own position, although the box itself is that
// mesh. The parts hang under the node and keep positions relative to it.
void fourway_sloped_box::set_position(const vector3<int>& position)
{
    m_position = position;
    m_position_node.set_position(position);
    m_needs_rebuild = true;
}

void fourway_sloped_box::set_size(const vector3<double>& size)
{
    // Halves round away from zero, so 18.5 becomes 19.
    m_size = vector3<int>(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                          static_cast<int>(std::lround(size.z)));
    m_needs_rebuild = true;
}

// Both values round with floor, so 12.5 becomes 13 but -2.5 becomes -2, unlike the rounding in
// set_size. An unknown side number is ignored.
void fourway_sloped_box::set_side_slope(int side, int which, double length, double depth)
{
    if (sloped_box_side* s = side_ptr(side)) {
        s->set_slope(which, static_cast<int>(std::floor(length + 0.5)), static_cast<int>(std::floor(depth + 0.5)));
    }
}

// The legs are limited by the size known at this moment and are not limited again later, so
// set_size belongs before this call. An unknown corner changes no legs but still asks for a
// rebuild.
void fourway_sloped_box::set_mitre(int corner, int x_leg, int z_leg)
{
    m_needs_rebuild = true;
    mitre* m = mitre_ptr(corner);
    if (!m) {
        return;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    x_leg = std::clamp(x_leg, 0, std::max(m_size.x, 0));
    z_leg = std::clamp(z_leg, 0, std::max(m_size.z, 0));
    // The side starting at corners 0 and 3 runs in x, at corners 1 and 2 in z.
    if (corner == 0 || corner == 3) {
        m->set_legs(x_leg, z_leg);
    } else {
        // Here the side starting at the corner runs in z, so the legs swap roles. In a box of 600
        // by 400, corner 1 with legs 50 in x and 900 in z gets 400 along the left side and 50
        // along the front.
        m->set_legs(z_leg, x_leg);
    }
}

void fourway_sloped_box::set_brush(const graphics::brush& b)
{
    link_parts();
    for (sloped_box_side* s : m_sides) {
        for (polygon* p : {&s->face(), &s->top_slope(), &s->bottom_slope()}) {
            p->set_brush(b);
        }
    }
    for (mitre* m : m_mitres) {
        m->face().set_brush(b);
    }
    m_base.set_brush(b);
    m_top.set_brush(b);
    // The box's own method hides the one of custom, so the merged mesh needs this explicit call.
    custom::set_brush(b);
}

void fourway_sloped_box::set_pen(const graphics::pen& pen)
{
    link_parts();
    for (sloped_box_side* s : m_sides) {
        for (polygon* p : {&s->face(), &s->top_slope(), &s->bottom_slope()}) {
            p->set_pen(pen);
        }
    }
    for (mitre* m : m_mitres) {
        m->face().set_pen(pen);
    }
    m_base.set_pen(pen);
    m_top.set_pen(pen);
}

void fourway_sloped_box::set_face_brush(int face, const graphics::brush& b)
{
    polygon* p = nullptr;
    if (face >= 0 && face < 4) {
        p = &side_ptr(face)->face();
    } else if (face == 4) {
        p = &m_top;
    } else if (face == 5) {
        p = &m_base;
    }
    if (p) {
        p->set_brush(b);
        // Texturing and both map ids are reset along with the brush, so that the face shows the
        // plain brush and not an earlier texture.
        p->enable_texturing(false);
        p->set_texture_id(0);
        p->set_norm_map_id(0);
    }
}

void fourway_sloped_box::apply_color(const refcount_ptr<zel::object_color>& color, bool texture_rotated, bool)
{
    link_parts();
    std::vector<basic_object*> parts;
    for (sloped_box_side* s : m_sides) {
        parts.insert(parts.end(), {&s->top_slope(), &s->face(), &s->bottom_slope()});
    }
    for (mitre* m : m_mitres) {
        parts.push_back(&m->face());
    }
    // The box itself is in the list because it is the merged mesh and must carry the same colour
    // as the separate faces.
    parts.insert(parts.end(), {&m_base, &m_top, this});
    for (basic_object* p : parts) {
        zel::apply_color_to_primitive(p, color, texture_rotated);
    }
}

bool fourway_sloped_box::contains(const basic_object* primitive) const
{
    if (primitive == &m_top || primitive == &m_base) {
        return true;
    }
    // Goes through the members directly, so the answer does not depend on link_parts having run.
    for (const sloped_box_side* s : {&m_left, &m_right, &m_back, &m_front}) {
        if (s->contains(primitive)) {
            return true;
        }
    }
    return false;
}

// Joins the outer edges of the four slopes into one outline around the box. It must run after the
// mitres, because the slopes then already contain the slanted corners.
void fourway_sloped_box::build_cap(polygon& cap, bool top)
{
    cap.clear();
    std::vector<vector3<double>> outline;
    // Picks the slope points within one unit of the cap's height: with height 600 those above 599
    // for the top and those below 1 for the base. The margin absorbs rounding from the cuts.
    const double y_limit = top ? m_size.y - 1.0 : 1.0;
    struct cap_edge
    {
        const sloped_box_side* side;
        double vector3<double>::*axis;
        bool ascending;
    };
    for (const cap_edge& e : {cap_edge{&m_back, &vector3<double>::x, true}, cap_edge{&m_right, &vector3<double>::z, true},
                              cap_edge{&m_front, &vector3<double>::x, false},
                              cap_edge{&m_left, &vector3<double>::z, false}}) {
        const polygon& slope = top ? e.side->top_slope() : e.side->bottom_slope();
        std::vector<vector3<double>> points;
        for (const vector3<double>& p : slope.get_points()) {
            if (top ? p.y > y_limit : p.y < y_limit) {
                // The points pass through the node's frame into the cap's before sorting, so x and
                // z mean the same for all four sides.
                points.push_back(sloped_box_from_node(cap, sloped_box_to_node(slope, p)));
            }
        }
        const auto axis = e.axis;
        const bool ascending = e.ascending;
        std::stable_sort(points.begin(), points.end(), [axis, ascending](const vector3<double>& u, const vector3<double>& v) {
            return ascending ? u.*axis < v.*axis : u.*axis > v.*axis;
        });
        outline.insert(outline.end(), points.begin(), points.end());
    }
    if (top) {
        // The top is reversed so that the two caps wind in opposite directions, as they face
        // opposite ways.
        std::reverse(outline.begin(), outline.end());
    }
    // Adjoining sides both supply their common corner, and thinning leaves it once.
    sloped_box_thin(outline, cap);
}

void fourway_sloped_box::rebuild()
{
    clear();
    link_parts();
    const int x = m_size.x;
    const int y = m_size.y;
    const int z = m_size.z;
    // All heights must be set before the first side is built, because each build also evaluates
    // the insets of its neighbours.
    for (sloped_box_side* s : m_sides) {
        s->set_height(y);
    }
    m_back.set_length(x);
    m_front.set_length(x);
    m_left.set_length(z);
    m_right.set_length(z);
    m_left.set_position(vector3<int>(0, 0, z));
    m_right.set_position(vector3<int>(x, 0, 0));
    m_front.set_position(vector3<int>(x, 0, z));
    m_back.set_position(vector3<int>(0, 0, 0));
    m_left_back.face().set_position(vector3<int>(0, 0, 0));
    m_left_front.face().set_position(vector3<int>(0, 0, z));
    m_right_back.face().set_position(vector3<int>(x, 0, 0));
    m_right_front.face().set_position(vector3<int>(x, 0, z));
    for (sloped_box_side* s : m_sides) {
        s->build();
    }
    // Later mitres cut polygons that earlier ones have cut already.
    m_left_front.build(m_front, m_left, m_back, m_right);
    // The arguments go round the box from the side that ends at the corner: for right front the
    // right side ends there and the front starts there, followed by left and back.
    m_right_front.build(m_right, m_front, m_left, m_back);
    m_right_back.build(m_back, m_right, m_front, m_left);
    m_left_back.build(m_left, m_back, m_right, m_front);
    build_cap(m_top, true);
    build_cap(m_base, false);
    // The merged mesh takes up the parts only now, once the cuts and caps are finished.
    add_primitive(m_top, "");
    add_primitive(m_base, "");
    for (sloped_box_side* s : m_sides) {
        add_primitive(s->face(), "");
        add_primitive(s->bottom_slope(), "");
        add_primitive(s->top_slope(), "");
    }
    for (mitre* m : m_mitres) {
        add_primitive(m->face(), "");
    }
    m_needs_rebuild = false;
}

// The pointers appended to out lead into this box and are not handed over, so the box must outlive
// their use. A later rebuild refills the same polygons, leaving the pointers valid.
void fourway_sloped_box::publish(std::vector<basic_object*>& out, zel::object& owner, unsigned merged_flag,
                                 unsigned publish_flags)
{
    link_parts();
    if (m_position_node.get_parent() != owner.get_orientation_primitive()) {
        m_position_node.set_parent(owner.get_orientation_primitive());
    }
    m_position_node.set_owner_id(owner.get_id());
    std::vector<basic_object*> faces;
    for (sloped_box_side* s : m_sides) {
        faces.insert(faces.end(), {&s->top_slope(), &s->face(), &s->bottom_slope()});
    }
    for (mitre* m : m_mitres) {
        faces.push_back(&m->face());
    }
    faces.push_back(&m_base);
    faces.push_back(&m_top);
    faces.push_back(this);
    for (basic_object* p : faces) {
        p->set_owner_id(owner.get_id());
        if (p->get_parent() != &m_position_node) {
            p->set_parent(&m_position_node);
        }
    }
    // The merged mesh was in the list only to receive owner and parent; what remains is 12 side
    // polygons, 4 mitres and 2 caps.
    faces.pop_back();
    if (m_needs_rebuild) {
        rebuild();
    }
    // With merged_flag 6, publish_flags 4 gives the separate faces and 7 the merged mesh. A
    // merged_flag of 0 selects the merged mesh for any flags.
    if ((publish_flags & merged_flag) == merged_flag) {
        out.push_back(this);
        out.push_back(&m_position_node);
    } else {
        out.insert(out.end(), faces.begin(), faces.end());
    }
}

// Writes the top bevels only and leaves the bottom ones as they are. Since set_side_slope does not
// ask for a rebuild, the new cuts show once something else, such as set_size, has done so.
void cut_by_slope_records(fourway_sloped_box& box, const zel::slope_fit& fit)
{
    const struct
    {
        int record;
        int side;
    } cuts[] = {{5, 3}, {0, 0}, {1, 1}, {4, 2}};
    for (const auto& c : cuts) {
        const zel::slope_record& r = fit.get_record(c.record);
        // The record's height becomes the bevel's length, measured down from the top edge, and its
        // depth the inset at the top.
        box.set_side_slope(c.side, 0, r.height, r.depth);
    }
}

} // namespace primitives
