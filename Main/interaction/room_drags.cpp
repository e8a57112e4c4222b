/*
 * Moves walls and guides while the user drags them. For a wall, begin stores the outline of the
 * room, and each drag_to tests the pointer against it before shifting the wall and its
 * right-angled neighbours, so a refused position leaves the wall at the last accepted one. For a
 * guide only a marker follows the pointer: set_guide creates it, and end replaces the guide
 * itself, so set_guide must come before the drag.
 */
#include "Main/interaction/room_drags.h"

#include "Main/interaction/room_view.h"
#include "graphics/geometry.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>

namespace {

using point2 = geometry::vector<double, 2>;

point2 plan_of(const vector3<double>& p)
{
    return point2(p.x, p.z);
}

double distance(const point2& a, const point2& b)
{
    return (b - a).length();
}

// The angle of `other` relative to `w` in whole degrees, 0 to 359.
int relative_angle(const zel::wall& other, const zel::wall& w)
{
    const int a = static_cast<int>(std::floor(other.get_rotation() - w.get_rotation() + 0.5));
    return ((a % 360) + 360) % 360;
}

// A neighbour that became negative in width is turned round and keeps the positive width.
void set_neighbour_width(zel::wall& w, int width)
{
    // For example, a width of -200 becomes 200 with the rotation increased by 180, so the wall
    // still ends at the same point.
    if (width < 0) {
        w.set_rotation(w.get_rotation() + 180.0);
        width = -width;
    }
    w.set_width(width);
}

} // namespace

// ---- wall_drag_checker ----

void wall_drag_checker::prepare(zel::wall* w)
{
    m_wall = w;
    m_polygon.clear();
    // Point 0 is the start of w and point 1 the start of the wall after it. The walk ends at a
    // missing next wall, on returning to w, or past 100000 points, which stops a chain that loops
    // without reaching w.
    for (zel::wall* current = w; current;) {
        m_polygon.push_back(plan_of(vector3<double>(current->get_position())));
        current = current->next();
        if (current == w || m_polygon.size() > 100000) {
            break;
        }
    }
}

wall_drag_verdict wall_drag_checker::check(const vector3<double>& world_point)
{
    const std::size_t n = m_polygon.size();
    if (!m_wall || n < 3) {
        return wall_drag_verdict::accepted;
    }
    // Only the pointer's distance across the wall counts. Each check rewrites points 0 and 1,
    // while the others stay as prepare stored them.
    const double dz = m_wall->world_to_local(world_point).z;
    m_polygon[0] = plan_of(m_wall->local_to_world(vector3<double>(0.0, 0.0, dz)));
    m_polygon[1] = plan_of(m_wall->local_to_world(vector3<double>(m_wall->get_width(), 0.0, dz)));

    if (distance(m_polygon[1], m_polygon[2]) < limit || distance(m_polygon[0], m_polygon[n - 1]) < limit) {
        return wall_drag_verdict::neighbour_too_short;
    }
    const geometry::line_segment moved(m_polygon[0], m_polygon[1]);
    // Both neighbours are left out, as they touch the moved wall and would measure 0. With four
    // walls only the opposite one, from point 2 to point 3, is tested.
    for (std::size_t i = 2; i + 2 <= n; ++i) {
        if (i + 1 < n && geometry::shortest_distance(moved, {m_polygon[i], m_polygon[i + 1]}) < limit) {
            return wall_drag_verdict::too_close;
        }
    }
    auto segment = [&](std::size_t i) { return geometry::line_segment(m_polygon[i % n], m_polygon[(i + 1) % n]); };
    for (std::size_t i = 0; i < n; ++i) {
        // Adjacent walls share a corner and must not be paired. For i = 0 the end is n - 1, which
        // leaves out the last wall too. With n = 4 the pairs are 0-2 and 1-3.
        const std::size_t end = std::min(i + n - 1, n);
        for (std::size_t k = i + 2; k < end; ++k) {
            point2 crossing;
            if (geometry::intersection(segment(i), segment(k), crossing)) {
                return wall_drag_verdict::crossing;
            }
        }
    }
    // The sum is twice the signed area: (0,0), (4,0), (4,3), (0,3) gives 24, and the same corners
    // in reverse give -24, which counts as turned over.
    double sum = 0.0;
    point2 previous = m_polygon[n - 1];
    for (const point2& current : m_polygon) {
        sum += previous[0] * current[1] - current[0] * previous[1];
        previous = current;
    }
    return sum < 0.0 ? wall_drag_verdict::turned_over : wall_drag_verdict::accepted;
}

// ---- moving a wall ----

void move_wall_by(zel::object_space& space, zel::wall& w, double offset)
{
    zel::wall* previous = space.get_wall(w.get_prev_wall_id());
    zel::wall* next = space.get_wall(w.get_next_wall_id());
    // Rounds to a multiple of 100, halves upwards: 149 gives 100, 150 gives 200 and -150 gives
    // -100.
    const int d = static_cast<int>(std::floor(offset * 0.01 + 0.5)) * 100;
    w.move_start_to(w.local_to_world(vector3<double>(0.0, 0.0, d)));
    // The previous wall keeps its start, so a new width is enough to follow the shared corner. A
    // neighbour at an angle other than 90 or 270 is left alone.
    if (previous && previous != &w) {
        const int angle = relative_angle(*previous, w);
        if (angle == 270) {
            set_neighbour_width(*previous, previous->get_width() + d);
        } else if (angle == 90) {
            set_neighbour_width(*previous, previous->get_width() - d);
        }
    }
    if (next && next != &w) {
        const int angle = relative_angle(*next, w);
        // The next wall starts at the shared corner, so its start moves and its width makes up for
        // it: with d = 200 a width of 3000 becomes 2800 and the far end stays. The start moves
        // first, because a negative width turns the wall round and would reverse its x axis.
        if (angle == 270) {
            next->move_start_to(next->local_to_world(vector3<double>(d, 0.0, 0.0)));
            set_neighbour_width(*next, next->get_width() - d);
        } else if (angle == 90) {
            next->move_start_to(next->local_to_world(vector3<double>(-d, 0.0, 0.0)));
            set_neighbour_width(*next, next->get_width() + d);
        }
    }
    space.recalc_floor();
}

void move_wall_to_pointer(int x, int y, zel::object_space& space, zel::wall& w, const camera& cam,
                          const projector& proj)
{
    // The offset is measured from where the wall stands now, so a movement too small to survive
    // the rounding still counts at the next drag event.
    move_wall_by(space, w, w.world_to_local(unproject(x, y, cam, proj)).z);
}

// ---- wall_drag_handler ----

wall_drag_handler::~wall_drag_handler() = default;

void wall_drag_handler::begin(zel::object* object, int, int)
{
    m_wall = dynamic_cast<zel::wall*>(object);
    m_checker.prepare(m_wall);
    m_verdict = wall_drag_verdict::accepted;
}

void wall_drag_handler::drag_to(int x, int y)
{
    zel::object_space* space = m_view.design_space();
    if (!m_wall || !space) {
        return;
    }
    const camera& cam = m_view.view_camera();
    const projector& proj = m_view.view_projector();
    m_verdict = m_checker.check(unproject(x, y, cam, proj));
    if (m_verdict != wall_drag_verdict::accepted) {
        return;
    }
    move_wall_to_pointer(x, y, *space, *m_wall, cam, proj);
    m_view.refresh_view();
    m_view.update_wall_width_edits();
}

void wall_drag_handler::end() {}

// ---- guide markers ----

void shape_guide_marker(zel::placebox& marker, int axis, int x, int y, room_view& view)
{
    const camera& cam = view.view_camera();
    const projector& proj = view.view_projector();
    vector3<double> first;
    vector3<double> second;
    // An x guide is drawn along the panel's height at x, the others along its width at y. The size
    // is the signed difference of the two ends, with a thickness of 1 along the guide's axis.
    if (axis == zel::GUIDE_AXIS_X) {
        first = unproject(x, 0, cam, proj);
        second = unproject(x, view.panel_height(), cam, proj);
    } else {
        first = unproject(0, y, cam, proj);
        second = unproject(view.panel_width(), y, cam, proj);
    }
    const vector3<double> d = second - first;
    vector3<int> size(static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.z));
    if (axis == zel::GUIDE_AXIS_X) {
        size.x = 1;
    } else if (axis == zel::GUIDE_AXIS_Y) {
        size.y = 1;
    } else {
        size.z = 1;
    }
    marker.set_position(vector3<int>(static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(first.z)));
    marker.set_size(size);
}

void place_guide_marker(zel::placebox& marker, const zel::guide& g, room_view& view)
{
    const int axis = g.get_axis();
    vector3<double> on_guide(0.0, 0.0, 0.0);
    (axis == zel::GUIDE_AXIS_X ? on_guide.x : axis == zel::GUIDE_AXIS_Y ? on_guide.y : on_guide.z) = g.get_value();
    const vector3<double> s = project(on_guide, view.view_camera(), view.view_projector());
    shape_guide_marker(marker, axis, static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)), view);
    // The pixel is a rounding of the value: the marker stands on the value itself.
    vector3<int> p = marker.get_position();
    (axis == zel::GUIDE_AXIS_X ? p.x : axis == zel::GUIDE_AXIS_Y ? p.y : p.z) = g.get_value();
    marker.set_position(p);
}

int guide_value_of_marker(const zel::placebox& marker, int axis)
{
    const vector3<int>& p = marker.get_position();
    return axis == zel::GUIDE_AXIS_X ? p.x : axis == zel::GUIDE_AXIS_Y ? p.y : p.z;
}

// ---- guide_drag_handler ----

guide_drag_handler::guide_drag_handler(room_view& view) : m_view(view) {}

guide_drag_handler::~guide_drag_handler()
{
    free_marker();
}

void guide_drag_handler::free_marker()
{
    // The handler owns the marker and the space was given a plain pointer, so the space must drop
    // it before it is deleted.
    if (m_marker && m_marker->get_object_space()) {
        m_marker->get_object_space()->remove_object(m_marker.get());
    }
    m_marker.reset();
}

void guide_drag_handler::begin(zel::object*, int, int) {}

void guide_drag_handler::set_guide(int axis, int value, zel::object_space* space)
{
    free_marker();
    m_guide = zel::guide(axis, value);
    m_space = space;
    if (space) {
        m_marker = std::make_unique<zel::placebox>(space->get_repository());
        space->add_object(m_marker.get());
        place_guide_marker(*m_marker, m_guide, m_view);
    }
}

void guide_drag_handler::drag_to(int x, int y)
{
    if (!m_marker) {
        return;
    }
    shape_guide_marker(*m_marker, m_guide.get_axis(), x, y, m_view);
    m_view.refresh_view();
}

void guide_drag_handler::end()
{
    if (!m_marker) {
        return;
    }
    finish();
    free_marker();
}

void guide_drag_handler::finish()
{
    if (!m_marker || !m_space) {
        return;
    }
    // drag_to leaves m_guide unchanged, so the old guide can still be removed by its original axis
    // and value. What edit_guide leaves in moved is what gets added.
    m_space->remove_guide(m_guide.get_axis(), m_guide.get_value());
    zel::guide moved(m_guide.get_axis(), guide_value_of_marker(*m_marker, m_guide.get_axis()));
    if (m_view.edit_guide(m_marker.get(), moved)) {
        m_space->add_guide(moved);
        m_space->request_undo();
        m_space->trigger_OnChanged();
    } else {
        // Cancelling the move keeps the guide where it was.
        m_space->add_guide(m_guide);
        m_space->trigger_OnChanged();
    }
}
