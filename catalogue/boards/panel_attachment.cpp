// A fitting panel attaching, while it is placed, to the cabinet part near the
// cursor: the candidates (end sides and the outer side panels of walled
// interiors for a side panel, walled interiors and roofs for a top panel,
// roofs for a slope panel), the visit that turns the panel parallel to the
// chosen part, and the gap between the obstacles left and right of the line
// where it will stand. A walled interior is an interior that is a
// carcass_run, its outer side panels carcass_sides (carcass/carcass_module.h).
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/slope_record.h"
#include "catalogue/roofs/roof.h"
#include "graphics/geometry.h"
#include "modelbase/objects/frames.h"
#include "modelbase/p_interface.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zel {

namespace panel_attachment_impl {

constexpr double open_gap = 2147483647;

// The placing object may stand outside the design until it is placed.
object_space* attach_space(const object* o)
{
    if (object_space* space = o->get_object_space()) {
        return space;
    }
    p_interface* host = current_host();
    return host ? host->get_object_space() : nullptr;
}

geometry::vector<double, 2> plan_of(const vector3<double>& p)
{
    return geometry::vector<double, 2>(p.x, p.z);
}

// A walled interior: an interior that is a carcass_run; null for any other object.
interior* as_walled_run(object* o)
{
    auto* i = dynamic_cast<interior*>(o);
    return i && dynamic_cast<carcass_run*>(o) ? i : nullptr;
}

// The kinds of part a panel attaches to.
enum class target_kind { end_side, side, roof, run };

// The visit of the chosen part: turns the panel parallel to it and measures
// the gap where the panel will stand.
class panel_attach_visitor
{
public:
    panel_attach_visitor(const panel_attach_info& info, const vector3<int>& cursor, sized_object* placed,
                         int thickness, object_space* space)
        : record(info), m_cursor(cursor), m_placed(placed), m_thickness(thickness), m_space(space)
    {
    }

    // The chosen part visited as its kind.
    void visit(object& target, target_kind kind)
    {
        switch (kind) {
        case target_kind::end_side:
            visit(dynamic_cast<end_side&>(target));
            break;
        case target_kind::side:
            visit_side(dynamic_cast<interior_object&>(target));
            break;
        case target_kind::roof:
            visit(dynamic_cast<roof&>(target));
            break;
        case target_kind::run:
            visit_run(dynamic_cast<interior&>(target));
            break;
        }
    }

    void visit(end_side& e)
    {
        m_placed->set_rotation(e.get_rotation());
        vector3<int> l = e.world_to_local(m_cursor);
        side_point(l, e.get_width(), e.get_depth());
        const vector3<int> m = l + vector3<int>(0, 0, m_thickness - 2);
        measure(transform_coords(l, &e, m_placed), transform_coords(m, &e, m_placed));
        record.size.y = room_height();
    }

    // An outer side panel of a walled interior.
    void visit_side(interior_object& s)
    {
        if (object* run = s.get_parent(); run && as_walled_run(run)) {
            m_placed->set_rotation(run->get_rotation());
        }
        vector3<int> l = s.world_to_local(m_cursor);
        side_point(l, s.get_width(), s.get_depth());
        const vector3<int> u = transform_coords(l, &s, m_placed);
        measure(u, u + vector3<int>(0, 0, m_thickness));
        record.size.y = room_height();
    }

    void visit(roof& r)
    {
        top_visit(r, r.get_depth(), r.get_height());
        record.size.y = room_height() - r.get_position().y - r.get_height();
    }

    void visit_run(interior& i)
    {
        top_visit(i, i.get_depth() + i.get_depth_offset(), i.get_height());
        record.size.y = room_height() - i.get_position().y - i.get_height();
    }

    object_space* space() const { return m_space; }

    // Sets the record's position and the x and z of its size from the gap
    // between the obstacles met by two probe lines along the placed
    // object's x axis, inside the board between u and w (placed frame).
    // False when a side stays open.
    bool measure_gap(const vector3<int>& u, const vector3<int>& w);

    panel_attach_info record;
    bool closed = false;

private:
    // The point beside a side part: its front or back board's place, just
    // outside its left or right face, on the floor.
    void side_point(vector3<int>& l, int width, int depth) const
    {
        l.z = l.z < depth / 2 ? 0 : depth - m_thickness;
        l.x = l.x < width / 2 ? -1 : width + 1;
        l.y = 0;
    }

    // A top panel at the edge of the part nearest the cursor: turned to face
    // out of that edge; a front or back edge wins a tie with a side edge. A
    // slope panel keeps its variant and slope (D-443).
    void top_visit(sized_object& part, int front_z, int height)
    {
        const double rotation = part.get_rotation();
        vector3<int> l = part.world_to_local(m_cursor);
        const int width = part.get_width();
        const int depth = part.get_depth();
        const int left = l.x;
        const int right = width - l.x;
        const int back = l.z;
        const int front = depth - l.z;
        if (record.variant != 3) {
            record.variant = 2;
        }
        l.y = height;
        if (std::min(left, right) < std::min(back, front)) {
            if (left < right) {
                m_placed->set_rotation(rotation + 270);
                l.x = m_thickness;
            } else {
                m_placed->set_rotation(rotation + 90);
                l.x = width - m_thickness;
            }
            l.z = depth / 2;
        } else if (back < front) {
            m_placed->set_rotation(rotation + 180);
            l.x = width / 2;
            l.z = m_thickness;
        } else {
            m_placed->set_rotation(rotation);
            l.x = width / 2;
            l.z = front_z - m_thickness;
        }
        const vector3<int> u = transform_coords(l, &part, m_placed);
        measure(u, u + vector3<int>(0, 0, m_thickness));
    }

    void measure(const vector3<int>& u, const vector3<int>& w) { closed = measure_gap(u, w); }

    int room_height() const { return m_space->get_height(); }

    vector3<int> m_cursor;
    sized_object* m_placed;
    int m_thickness;
    object_space* m_space;
};

std::vector<geometry::line_segment> footprint(const sized_object& o, const object* reference)
{
    const double w = o.get_width();
    const double d = o.get_depth();
    const vector3<double> corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, 0, d}, {0, 0, d}};
    geometry::vector<double, 2> plan[4];
    for (int k = 0; k < 4; ++k) {
        plan[k] = plan_of(transform_coords(corners[k], &o, reference));
    }
    return {geometry::line_segment(plan[0], plan[1]), geometry::line_segment(plan[1], plan[2]),
            geometry::line_segment(plan[2], plan[3]), geometry::line_segment(plan[3], plan[0])};
}

// The module when it is a corner module, else null.
module* as_corner(module* m)
{
    const auto* c = dynamic_cast<carcass_module*>(m);
    return c && c->get_corner() ? m : nullptr;
}

// The module beside the run's outer side at an end (0 left, 1 right).
module* beside_outer_side(const carcass_run& run, int end)
{
    const auto* side = dynamic_cast<carcass_side*>(run.get_outer_side(end));
    return side ? side->get_module_towards(end) : nullptr;
}

// How far a corner module's plan reaches along the interior's x axis: its
// smallest and largest x in the interior's frame (D-443).
std::pair<double, double> reach_along(const module& corner, const interior& i)
{
    const double w = corner.get_width();
    const double d = corner.get_depth();
    double low = 0;
    double high = 0;
    bool first = true;
    for (const vector3<double>& c : {vector3<double>(0, 0, 0), vector3<double>(w, 0, 0), vector3<double>(0, 0, d),
                                     vector3<double>(w, 0, d)}) {
        const double x = transform_coords(c, &corner, &i).x;
        low = first ? x : std::min(low, x);
        high = first ? x : std::max(high, x);
        first = false;
    }
    return {low, high};
}

// The plan the interior keeps under the room's slopes, widened over the
// corner modules that join it at its ends.
std::vector<geometry::line_segment> interior_footprint(interior& i, const object* reference)
{
    vector3<int> s = i.get_size();
    s.z += i.get_depth_offset();
    slope_fit fit;
    fit.fit_box(&i, vector3<int>(0, 0, 0), s, 0, i.get_object_space());
    double left = fit.get_record(0).depth;
    double right = i.get_width() - fit.get_record(1).depth;
    const double back = fit.get_record(5).depth;
    const double front = s.z - fit.get_record(4).depth;

    module* left_corner = nullptr;
    module* right_corner = nullptr;
    const std::vector<module*> modules = i.get_modules();
    const auto& run = dynamic_cast<const carcass_run&>(i);
    if (!modules.empty()) {
        left_corner = as_corner(modules.front()->get_left_module());
        right_corner = as_corner(modules.back()->get_right_module());
    } else if (run.get_outer_side(0)) {
        left_corner = as_corner(beside_outer_side(run, 0));
        right_corner = as_corner(beside_outer_side(run, 1));
    }
    if (left_corner && left == 0) {
        left = std::min(left, reach_along(*left_corner, i).first);
    }
    if (right_corner && right == i.get_width()) {
        right = std::max(right, reach_along(*right_corner, i).second);
    }
    const vector3<double> corners[4] = {{left, 0, back}, {right, 0, back}, {right, 0, front}, {left, 0, front}};
    geometry::vector<double, 2> plan[4];
    for (int k = 0; k < 4; ++k) {
        plan[k] = plan_of(transform_coords(corners[k], &i, reference));
    }
    return {geometry::line_segment(plan[0], plan[1]), geometry::line_segment(plan[1], plan[2]),
            geometry::line_segment(plan[2], plan[3]), geometry::line_segment(plan[3], plan[0])};
}

// The plan segments that bound a panel of the record's variant at a height
// level, in the reference's frame: the walls, the parts of its kind and the
// fitting panels that reach through the level.
std::vector<geometry::line_segment> collect_obstacle_segments(const panel_attach_visitor& v, const object* reference,
                                                              int level)
{
    std::vector<geometry::line_segment> segments;
    const object_space* space = v.space();
    if (!space) {
        return segments;
    }
    auto add = [&segments](std::vector<geometry::line_segment> more) {
        segments.insert(segments.end(), more.begin(), more.end());
    };
    for (const auto& entry : space->get_walls()) {
        const wall* w = entry.second;
        const vector3<double> start = transform_coords(vector3<double>(0, 0, 0), w, reference);
        const vector3<double> end = transform_coords(vector3<double>(w->get_width(), 0, 0), w, reference);
        segments.emplace_back(plan_of(start), plan_of(end));
    }
    const int variant = v.record.variant;
    for (const auto& entry : space->get_objects()) {
        object* o = entry.second;
        if (o == reference) {
            continue;
        }
        if (variant == 1) {
            if (auto* e = dynamic_cast<end_side*>(o)) {
                add(footprint(*e, reference));
            } else if (dynamic_cast<carcass_side*>(o)) {
                // An outer side panel of a walled interior.
                add(footprint(dynamic_cast<const sized_object&>(*o), reference));
            }
        } else if (variant == 2 || variant == 3) {
            if (auto* r = dynamic_cast<interior_roof*>(o)) {
                add(footprint(*r, reference));
            } else if (auto* x = dynamic_cast<extended_roof*>(o)) {
                add(footprint(*x, reference));
            } else if (interior* i = as_walled_run(o)) {
                add(interior_footprint(*i, reference));
            }
        }
        if (auto* f = dynamic_cast<fitting_panel*>(o)) {
            const int bottom = transform_coords(vector3<int>(0, 0, 0), f, reference).y;
            const int top = transform_coords(f->get_size(), f, reference).y;
            if (bottom <= level && top > level) {
                add(footprint(*f, reference));
            }
        }
    }
    return segments;
}

bool panel_attach_visitor::measure_gap(const vector3<int>& u, const vector3<int>& w)
{
    const std::vector<geometry::line_segment> segments = collect_obstacle_segments(*this, m_placed, u.y);
    const geometry::vector<double, 2> a(u.x, u.z + 1.0);
    const geometry::vector<double, 2> b(w.x, w.z - 1.0);
    const geometry::line line_a(a, geometry::vector<double, 2>(a[0] + 1.0, a[1]));
    const geometry::line line_b(b, geometry::vector<double, 2>(b[0] + 1.0, b[1]));
    double left = open_gap;
    double right = open_gap;
    auto probe = [&](const geometry::line& line, const geometry::vector<double, 2>& from, double x) {
        for (const geometry::line_segment& segment : segments) {
            geometry::vector<double, 2> q;
            if (!geometry::intersection(line, segment, q)) {
                continue;
            }
            const double d = (q - from).length();
            if (x > q[0] && d < left) {
                left = d;
            }
            if (x < q[0] && d < right) {
                right = d;
            }
        }
    };
    probe(line_b, b, w.x);
    probe(line_a, a, u.x);
    if (left >= open_gap || right >= open_gap) {
        return false;
    }
    record.position = m_placed->local_to_world(vector3<int>(static_cast<int>(u.x - left), u.y, u.z));
    record.size.x = static_cast<int>(left + right);
    record.size.z = m_thickness;
    return true;
}

void consider(panel_attach_info& best, target_kind& best_kind, bool& found, double distance, object* target,
              target_kind kind, double rotation)
{
    if (!found || distance < best.distance) {
        best.distance = distance;
        best.target = target;
        best.rotation = rotation;
        best_kind = kind;
        found = true;
    }
}

} // namespace panel_attachment_impl

bool fitting_panel::find_attachment(sized_object* placed, vector3<int>& position, vector3<int>& size)
{
    using panel_attachment_impl::panel_attach_visitor;
    using panel_attachment_impl::target_kind;
    if (!placed) {
        placed = this;
    }
    object_space* space = panel_attachment_impl::attach_space(placed);
    if (!space) {
        return false;
    }
    const board_info* board = get_board_info();
    const int thickness = board ? board->get_thickness() : get_size().z;

    panel_attach_info start;
    start.slope_ratio = m_slope_ratio;
    start.variant = m_variant;

    if (placed->precise_placing()) {
        start.position = position;
        start.size = size;
        panel_attach_visitor v(start, position, placed, thickness, space);
        const vector3<int> u = transform_coords(position, nullptr, placed) + vector3<int>(1, 0, 0);
        if (!v.measure_gap(u, u + vector3<int>(0, 0, thickness))) {
            return false;
        }
        set_variant(v.record.variant);
        set_slope(v.record.slope_ratio);
        position = v.record.position;
        size = v.record.size;
        if (v.record.variant == 1) {
            size.y += position.y;
            position.y = 0;
        }
        return true;
    }

    const vector3<int> cursor = position;
    panel_attach_info best;
    target_kind kind = target_kind::run;
    bool found = false;
    for (const auto& entry : space->get_objects()) {
        object* o = entry.second;
        if (o->get_parent() || o == placed) {
            continue;
        }
        if (interior* i = panel_attachment_impl::as_walled_run(o)) {
            const auto& run = dynamic_cast<const carcass_run&>(*o);
            const vector3<int> l = i->world_to_local(cursor);
            if (m_variant == 1 && run.get_outer_side(0)) {
                interior_object* s = nullptr;
                double distance = 0;
                if (l.x <= 0) {
                    s = run.get_outer_side(0);
                    distance = -l.x;
                } else if (l.x > i->get_width()) {
                    s = run.get_outer_side(1);
                    distance = l.x - i->get_width();
                }
                if (s && s->get_position().z <= l.z && l.z <= s->get_position().z + s->get_depth()) {
                    panel_attachment_impl::consider(best, kind, found, distance, s, target_kind::side,
                                                    i->get_rotation());
                }
            } else if (m_variant == 2 && l.x >= 0 && l.x <= i->get_width() && l.z >= 0 && l.z <= i->get_depth()) {
                panel_attachment_impl::consider(best, kind, found, 0, i, target_kind::run, i->get_rotation());
            }
        } else if (auto* e = dynamic_cast<end_side*>(o)) {
            const vector3<int> l = e->world_to_local(cursor);
            if (m_variant == 1 && l.z >= 0 && l.z <= e->get_depth() && l.y <= e->get_height()) {
                const int half = e->get_width() / 2;
                panel_attachment_impl::consider(best, kind, found, std::max(0, std::abs(l.x - half) - half), e,
                                                target_kind::end_side, e->get_rotation());
            }
        } else if (auto* r = dynamic_cast<roof*>(o)) {
            const vector3<int> l = r->world_to_local(cursor);
            if ((m_variant == 2 || m_variant == 3) && l.x >= 0 && l.x <= r->get_width() && l.z >= 0 &&
                l.z <= r->get_depth()) {
                panel_attachment_impl::consider(best, kind, found, 0, r, target_kind::roof, r->get_rotation());
            }
        }
    }
    if (!found || best.distance > settings::attract_distance) {
        return false;
    }
    const double old_rotation = placed->get_rotation();
    placed->set_rotation(best.rotation);
    best.slope_ratio = m_slope_ratio;
    best.variant = m_variant;
    panel_attach_visitor v(best, cursor, placed, thickness, space);
    v.visit(*best.target, kind);
    if (!v.closed) {
        placed->set_rotation(old_rotation);
        return false;
    }
    set_variant(v.record.variant);
    set_slope(v.record.slope_ratio);
    position = v.record.position;
    if (v.record.variant == 1) {
        position.y = 0;
    }
    size = v.record.size;
    return true;
}

bool fitting_panel::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    sized_object* obj = placed ? placed : this;
    vector3<int> p = obj->get_position();
    if (!find_attachment(obj, p, size)) {
        return false;
    }
    obj->set_position(p);
    // A side panel's foot stands on what lies on the floor under it; top and
    // slope panels stand on the part they attached to (D-443).
    if (m_variant == 1) {
        const int h = find_obstacle_limits(obj, panel_attachment_impl::attach_space(obj), size).level;
        size.y -= h - p.y;
        p.y = h;
        obj->set_position(p);
    }
    // The box shows the height the panel keeps under the room's slopes.
    slope_fit fit;
    fit.fit_box(obj, vector3<int>(0, 0, 0), size, 0, panel_attachment_impl::attach_space(obj));
    size.y = fit.get_fitted_size().y;
    return true;
}

} // namespace zel
