// The builder's wall space in the room: what stands at a point (a wall or a
// wall obstacle), walls and obstacle sides parallel behind the ends, end
// side panels at the ends, roofs above, sloped ceilings along the space and
// the floor under it; the room each end takes off the system's width; and
// the preview of the planned system with its validation. Only the builder
// and the preview are changed here; no object is made.
#include "catalogue/doors/assembly/system_builder2.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zel::doors {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double degrees_of(double radians_value)
{
    return radians_value * 180.0 / std::numbers::pi;
}

// r rounded half up to whole degrees.
int whole_degrees(double r)
{
    return static_cast<int>(std::floor(r + 0.5));
}

// Takes whole degrees as mod_angle leaves them, so half a turn has to be accepted with either
// sign.
bool is_straight(int r)
{
    return r == 0 || r == 180 || r == -180;
}

bool is_square(int r)
{
    return r == 90 || r == -90;
}

// The point in the object's local plan (its x and z).
plan_point local_plan(const object& o, const plan_point& p)
{
    return flatten(o.world_to_local(expand(p)));
}

plan_point room_plan(const object& o, const plan_point& local)
{
    return flatten(o.local_to_world(expand(local)));
}

bool is_toplevel(const object& o)
{
    return o.get_parent() == nullptr;
}

// The side of the obstacle nearest to the point in its local plan: 0 its
// front (y = 0), 1 its right (x = width), 2 its left (x = 0), 3 its back.
int nearest_obstacle_side(const plan_point& local, double width, double depth)
{
    // The order of the distances is the numbering of the sides. With width 1000 and depth 500 the
    // point (990, 200) gives 200, 10, 990 and 300, hence side 1. On a tie the first one wins, so
    // the corner (0, 0) counts as the front.
    const double distances[4] = {std::abs(local[1]), std::abs(local[0] - width), std::abs(local[0]),
                                 std::abs(local[1] - depth)};
    return static_cast<int>(std::min_element(std::begin(distances), std::end(distances)) - std::begin(distances));
}

bool segments_meet(const plan_point& a0, const plan_point& a1, const plan_point& b0, const plan_point& b1)
{
    plan_point at;
    return geometry::intersection(geometry::line_segment(a0, a1), geometry::line_segment(b0, b1), at);
}

// The preview's four footprint corners (1, 0, 3, 2), truncated.
std::array<plan_point, 4> footprint_corners(const sloped_object& preview)
{
    // Entries next to each other are taken as edges of the footprint by overlaps_sloped_strip,
    // which joins each corner to the following one. The order must therefore stay a walk round the
    // outline.
    std::array<plan_point, 4> corners;
    const int order[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const vector3<double> c = preview.get_corner_position(order[i]);
        corners[static_cast<std::size_t>(i)] = plan_point(std::trunc(c.x), std::trunc(c.z));
    }
    return corners;
}

} // namespace

bool system_builder2::is_on_wall(const plan_point& point, const wall& w)
{
    return w.distance_to(round_vector(expand(point))) <= 5;
}

// dx and dy are 0 within the obstacle's extent, so a point inside counts as being at it. Outside,
// the straight distance decides: for a 1000 by 500 obstacle the point (1003, 504) is 3 and 4 away,
// which makes 5 and still counts.
bool system_builder2::is_at_obstacle(const plan_point& point, const wall_obstacle& obstacle)
{
    const plan_point p = local_plan(obstacle, point);
    const double dx = std::max({0.0, -p[0], p[0] - obstacle.get_width()});
    const double dy = std::max({0.0, -p[1], p[1] - obstacle.get_depth()});
    return std::hypot(dx, dy) <= 5.0;
}

// Clears out first, so a miss leaves it empty and not with old values. Walls are searched before
// obstacles and the first hit ends the search. The position is measured along the side found: x
// for the front, the back and walls, y for the left and right.
bool system_builder2::find_wall_point(const plan_point& point, const object_space& space, wall_snap_params& out)
{
    out = wall_snap_params();
    for (const auto& entry : space.get_walls()) {
        if (entry.second && is_on_wall(point, *entry.second)) {
            out.m_wall = entry.second;
            out.m_side = 3;
            out.m_position = local_plan(*entry.second, point)[0];
            return true;
        }
    }
    for (const auto& entry : space.get_objects()) {
        auto* obstacle = dynamic_cast<wall_obstacle*>(entry.second);
        if (obstacle && is_toplevel(*obstacle) && is_at_obstacle(point, *obstacle)) {
            const plan_point p = local_plan(*obstacle, point);
            out.m_obstacle = obstacle;
            out.m_side = nearest_obstacle_side(p, obstacle->get_width(), obstacle->get_depth());
            out.m_position = out.m_side == 0 || out.m_side == 3 ? p[0] : p[1];
            return true;
        }
    }
    return false;
}

// The point must lie within the wall's width and at the given distance on its room side, give or
// take the tolerance: distance 450 with tolerance 10 accepts 440 to 460. Nothing is written to out
// unless the wall fits. The wall is stored without const because the snap data holds a plain
// pointer.
bool system_builder2::wall_runs_parallel(const plan_point& point, const plan_point& direction, const wall& w,
                                         double distance, double tolerance, wall_snap_params& out)
{
    if (!is_straight(whole_degrees(mod_angle(w.get_rotation() - geometry::global_angle(direction))))) {
        return false;
    }
    const plan_point p = local_plan(w, point);
    if (p[0] < 0.0 || p[0] > w.get_width() || std::abs(p[1] - distance) > tolerance) {
        return false;
    }
    out.m_wall = const_cast<wall*>(&w);
    out.m_position = p[0];
    out.m_parallel_end = true;
    return true;
}

bool system_builder2::obstacle_side_runs_parallel(const plan_point& point, const plan_point& direction,
                                                  const wall_obstacle& obstacle, double distance,
                                                  double tolerance, wall_snap_params& out)
{
    const int r = whole_degrees(mod_angle(obstacle.get_rotation() - geometry::global_angle(direction)));
    const plan_point p = local_plan(obstacle, point);
    const double width = obstacle.get_width();
    const double depth = obstacle.get_depth();
    int side = -1;
    double position = 0.0;
    // Square to the space, it is the obstacle's left and right sides that run along it, so the
    // point must lie between front and back. With width 1000 and distance 450, x = 1450 finds side
    // 1 and x = -450 finds side 2.
    if (is_square(r)) {
        if (p[1] > 0.0 && p[1] < depth) {
            if (std::abs(p[0] - width - distance) < tolerance) {
                side = 1;
            } else if (std::abs(p[0] + distance) < tolerance) {
                side = 2;
            }
            position = p[1];
        }
    } else if (is_straight(r)) {
        if (p[0] > 0.0 && p[0] < width) {
            if (std::abs(p[1] - depth - distance) < tolerance) {
                side = 3;
            } else if (std::abs(p[1] + distance) < tolerance) {
                side = 0;
            }
            position = p[0];
        }
    }
    if (side < 0) {
        return false;
    }
    out.m_obstacle = const_cast<wall_obstacle*>(&obstacle);
    out.m_side = side;
    out.m_position = position;
    out.m_parallel_end = true;
    return true;
}

// Walls go before obstacles, and the first match ends the search, with the same tolerance of 10
// for both. On false, out is as the caller passed it.
bool system_builder2::find_parallel_end(const plan_point& point, const plan_point& direction, double distance,
                                        const object_space& space, wall_snap_params& out)
{
    for (const auto& entry : space.get_walls()) {
        if (entry.second && wall_runs_parallel(point, direction, *entry.second, distance, 10.0, out)) {
            return true;
        }
    }
    for (const auto& entry : space.get_objects()) {
        auto* obstacle = dynamic_cast<wall_obstacle*>(entry.second);
        if (obstacle && is_toplevel(*obstacle) &&
            obstacle_side_runs_parallel(point, direction, *obstacle, distance, 10.0, out)) {
            return true;
        }
    }
    return false;
}

void system_builder2::snap_ends_to_back_wall(const object_space& space)
{
    const plan_point u = unit_direction();
    if (!m_info || !m_info->uses_wall_distance(this)) {
        return;
    }
    // The ends lie on the centre line, so the wall is looked for at its distance from the system's
    // back plus half the depth: 100 and a depth of 800 give 500.
    const double s = m_info->get_wall_distance(this) + get_system_depth() / 2;
    for (int end : {0, 1}) {
        wall_snap_params found;
        if (find_parallel_end(m_end_points[end], u, s, space, found)) {
            // The end is replaced as a whole, so a neighbour, panel or attachment set for it
            // before is dropped. Each end is tested for itself, and one may snap while the other
            // stays.
            m_ends[end] = wall_space_end();
            m_ends[end].kind = 0;
            m_ends[end].wall = found;
        }
    }
}

// Cuts the planned line with the host's face, notes the hit as the position along that face, and
// works out where the centre line has to stop. On false, for a missing host or a line that misses
// the face, neither p nor end_point is changed.
bool system_builder2::get_attachment_point(const plan_point& line_point, const plan_point& line_direction,
                                           wall_snap_params& p, plan_point& end_point)
{
    const int depth = get_system_builder()->get_system_depth();
    const object* host = p.m_wall ? static_cast<const object*>(p.m_wall) : p.m_obstacle;
    if (!host) {
        return false;
    }
    // The face in the host's local plan, from its first to its second point.
    plan_point a;
    plan_point b;
    double turn = 0.0;
    if (p.m_wall) {
        a = plan_point(0.0, 0.0);
        b = plan_point(p.m_wall->get_width(), 0.0);
    } else {
        const double w = p.m_obstacle->get_width();
        const double d = p.m_obstacle->get_depth();
        // One face for each side number: front, right, left, back. The table of turns below has
        // the same order and gives the rotation a wall would have in that place, so obstacle sides
        // and walls share the angle rules that follow. Both tables must change together.
        const plan_point corners[4][2] = {{{w, 0.0}, {0.0, 0.0}},
                                          {{w, d}, {w, 0.0}},
                                          {{0.0, 0.0}, {0.0, d}},
                                          {{0.0, d}, {w, d}}};
        // A side outside 0 to 3 is treated as the back, as in the default branch of the switch
        // below.
        const int side = p.m_side >= 0 && p.m_side < 4 ? p.m_side : 3;
        a = corners[side][0];
        b = corners[side][1];
        static const double turns[4] = {180.0, 90.0, 270.0, 0.0};
        turn = turns[side];
    }
    const geometry::line_segment face(room_plan(*host, a), room_plan(*host, b));
    const geometry::line line(line_point, line_point + line_direction);
    plan_point hit;
    if (!geometry::intersection(line, face, hit)) {
        return false;
    }
    // Folds the angle into 0 to 180, so that it does not matter which way the line was drawn: -45
    // becomes 135.
    double r = mod_angle(host->get_rotation() + turn - geometry::global_angle(line_direction));
    if (r < 0.0 || r > 180.0) {
        r = mod_angle(r + 180.0);
    }
    // The left and right sides of an obstacle run along its local y, all other faces along x.
    const plan_point local = local_plan(*host, hit);
    const bool along_y = p.m_obstacle && !p.m_wall && (p.m_side == 1 || p.m_side == 2);
    p.m_position = along_y ? local[1] : local[0];
    // The end stands on the centre line, half the depth in front of the face
    // (measured square to it), the room side of a wall being its local +y.
    const double h = std::abs(std::cos(radians(r)) * depth / 2.0);
    // At 60 degrees and depth 800, h is 200 and along about 115, which puts the end some 231 from
    // the hit, measured along the line. At 90 degrees both are practically 0 and the end is the
    // hit itself. Where the line runs along the face the tangent is close to 0, and the test
    // avoids dividing by it.
    const double along = std::abs(std::tan(radians(r))) < 1e-12 ? 0.0 : h / std::tan(radians(r));
    plan_point out_local;
    if (p.m_wall) {
        out_local = plan_point(p.m_position - along, h);
    } else {
        const double w = p.m_obstacle->get_width();
        const double d = p.m_obstacle->get_depth();
        // The signs follow each side's outward direction: h leads away from the obstacle, and
        // along has the sign that matches the way the side runs in the corner table.
        switch (p.m_side) {
        case 0:
            out_local = plan_point(p.m_position + along, -h);
            break;
        case 1:
            out_local = plan_point(w + h, p.m_position - along);
            break;
        case 2:
            out_local = plan_point(-h, p.m_position + along);
            break;
        default:
            out_local = plan_point(p.m_position - along, d + h);
            break;
        }
    }
    end_point = room_plan(*host, out_local);
    return true;
}

// A panel counts when it has the space's rotation, or half a turn from it, and an end point lies
// strictly between its front and back and within 5 of a face. The end then becomes kind 2,
// whatever it was before. When several panels fit, the last one in the space's list stays.
void system_builder2::find_end_sides(const object_space& space)
{
    const plan_point u = unit_direction();
    const double a = geometry::global_angle(u);
    for (const auto& entry : space.get_objects()) {
        auto* side = dynamic_cast<base_end_side*>(entry.second);
        if (!side || !is_toplevel(*side) || !is_straight(whole_degrees(mod_angle(side->get_rotation() - a)))) {
            continue;
        }
        const double width = side->get_width();
        const double depth = side->get_depth();
        for (int end : {0, 1}) {
            const plan_point p = local_plan(*side, m_end_points[end]);
            if (p[1] <= 0.0 || p[1] >= depth) {
                continue;
            }
            // Face 0 is the panel's side at x = 0, face 1 the one at its full width.
            // attach_to_end_side uses the number to tell the panel on which side the system
            // stands.
            int face = -1;
            if (std::abs(p[0]) <= 5.0) {
                face = 0;
            } else if (std::abs(p[0] - width) <= 5.0) {
                face = 1;
            }
            if (face >= 0) {
                m_ends[end] = wall_space_end();
                m_ends[end].kind = 2;
                m_ends[end].end_side = side;
                m_ends[end].end_side_depth = p[1];
                m_ends[end].end_side_face = face;
            }
        }
    }
}

// Looks for the lowest roof over the space and lowers the heights to fit beneath it. The result
// says whether such a roof lies below the room height, even when the heights already fitted. A
// span of 1 or less has no usable direction and changes nothing.
bool system_builder2::lower_under_roofs(const object_space& space)
{
    const plan_point span = m_end_points[1] - m_end_points[0];
    if (span.length() <= 1.0) {
        return false;
    }
    const double a = geometry::global_angle(span);
    int h = space.get_height();
    bool found = false;
    for (const auto& entry : space.get_objects()) {
        auto* r = dynamic_cast<extended_roof*>(entry.second);
        if (!r || !is_toplevel(*r)) {
            continue;
        }
        const int turn = whole_degrees(mod_angle(r->get_rotation() - a));
        if (!is_straight(turn) && !is_square(turn)) {
            continue;
        }
        const plan_point e0 = local_plan(*r, m_end_points[0]);
        const plan_point e1 = local_plan(*r, m_end_points[1]);
        const double w = r->get_width();
        const double d = r->get_depth();
        const plan_point c[4] = {{0.0, 0.0}, {w, 0.0}, {w, d}, {0.0, d}};
        bool over = false;
        // Crossing an edge of the roof's outline is enough to be under it. A space wholly inside
        // crosses none, which the test of both ends below makes up for.
        for (int i = 0; i < 4 && !over; ++i) {
            over = segments_meet(e0, e1, c[i], c[(i + 1) % 4]);
        }
        // Rounds down first, so a point less than one unit beyond the far edge still counts as
        // inside.
        auto inside = [&](const plan_point& p) {
            const double x = std::floor(p[0]);
            const double y = std::floor(p[1]);
            return x >= 0.0 && x <= w && y >= 0.0 && y <= d;
        };
        over = over || (inside(e0) && inside(e1));
        if (over && r->get_position().y < h) {
            h = r->get_position().y;
            found = true;
        }
    }
    // The heights stand on the floor level: the tallest of them must fit.
    if (get_max_height() + m_floor_level > h) {
        // With a roof at 22000 and the floor at 100 the heights become 21900. This also applies
        // without a roof, h then being the height of the room. All heights of the space become
        // equal.
        set_uniform_height(h - m_floor_level);
    }
    return found;
}

void system_builder2::add_oblique_fillers()
{
    // A wall space without direction has no angle at its ends.
    unit_direction();
    // A wall end that already has an attachment keeps it, and a line with side slopes gets no
    // filler because attach_to_wall cuts the system's side instead.
    for (int end : {0, 1}) {
        wall_snap_params& p = m_ends[end].wall;
        if (m_ends[end].kind != 0 || (m_info && m_info->uses_side_slopes(nullptr)) || p.m_attachment != 0) {
            continue;
        }
        const double r = wall_end_angle(end);
        const int degrees = whole_degrees(r);
        // Leaves out walls within about a degree of parallel or square. The range is wider than
        // the one in attach_to_wall, which skips its own calculation once an attachment is set
        // here. At 45 degrees a depth of 800 gives a slant of 800 and a stored filler width of 80.
        if ((degrees > 1 && degrees < 89) || (degrees > 91 && degrees < 179)) {
            const double w = std::abs(to_mm(get_system_depth()) / std::tan(radians(r)));
            if (w > 0.001) {
                p.m_attachment = 1;
                p.m_filler_width = static_cast<int>(0.1 * w);
            }
        }
    }
}

// What this end takes off the width of the system. The widths must agree with the pieces
// create_wall_attachment makes for the same angle, or the system and its attachment would overlap
// or leave a gap. Neighbouring systems and wall ends without an attachment take nothing.
double system_builder2::get_end_allowance(int end) const
{
    const wall_space_end& e = m_ends[end];
    if (e.kind == 2) {
        const auto* board = dynamic_cast<const has_board_info*>(e.end_side);
        // An end side that carries no board data gives a null pointer here and takes nothing off.
        return board && board->get_edge_band_type(100) == 3 ? 60.0 : 0.0;
    }
    if (e.kind != 0) {
        return 0.0;
    }
    const wall_snap_params& p = e.wall;
    if (p.m_attachment == 1) {
        return p.m_filler_width * 10.0;
    }
    if (p.m_attachment != 2) {
        return 0.0;
    }
    const double r = wall_end_angle(end);
    const int degrees = whole_degrees(r);
    if (degrees == 90) {
        return p.m_straight_variant == 0
                   ? straight_aluminum_wall_attachment::get_width(p.m_baseboard ? p.m_baseboard_depth * 10 : 0)
                   : straight_wall_attachment::get_width(1);
    }
    // Handled before the diagonal case, whose formula divides by the tangent of the angle; that
    // would be 0 for a parallel wall.
    if (is_straight(degrees)) {
        return side_box_wall_attachment::get_width(m_track_count);
    }
    const int g = diagonal_wall_attachment::get_depth(m_track_count);
    const std::pair<int, int> faces = diagonal_wall_attachment::get_extents(g, r);
    // The piece may be deeper than the system, and then half of the difference stands out on each
    // side and meets the slanting wall at another place. With depths of 900 and 800 at 45 degrees,
    // 50 is taken off the larger face.
    return std::max(faces.first, faces.second) -
           (g - get_system_depth()) / (2.0 * std::abs(std::tan(radians(r))));
}

// Tests the four corners of the planned footprint and keeps the lowest one under a sloped wall
// that runs along the space and is lower than the planned height. angle and height are written
// only when the result is true.
bool system_builder2::find_parallel_slope(const object_space& space, double& angle, double& height) const
{
    const plan_point span = m_end_points[1] - m_end_points[0];
    const double a = geometry::global_angle(span);
    const int depth = get_system_depth();
    const plan_point o = rotate(plan_point(0.0, -depth / 2.0), a);
    const plan_point corners[4] = {m_end_points[0] - o, m_end_points[1] - o, m_end_points[0] + o,
                                   m_end_points[1] + o};
    int h = space.get_height();
    const wall* best = nullptr;
    for (const plan_point& c : corners) {
        const int x = static_cast<int>(c[0]);
        const int z = static_cast<int>(c[1]);
        const wall* w = space.get_sloped_wall_at(x, z);
        // The remainder accepts any multiple of 180, negative ones too, so the difference needs no
        // mod_angle.
        if (!w || static_cast<long>(std::floor(a - w->get_rotation() + 0.5)) % 180 != 0) {
            continue;
        }
        const int at = space.get_roomheight_at(x, z);
        if (at < h && at < get_max_height()) {
            h = at;
            best = w;
        }
    }
    if (!best) {
        return false;
    }
    // Rise over run of the slope: from 10000 up to 25000 over a depth of 15000 the ratio is 1 and
    // the angle 45 degrees.
    const double ratio = static_cast<double>(best->get_height() - best->get_slope_startheight()) /
                         best->get_slope_depth();
    angle = degrees_of(std::atan(ratio));
    // The height at the higher edge of the system: the lowest corner plus the rise across its
    // depth. A corner at 20000, ratio 1 and depth 800 give 20800.
    height = h + ratio * depth;
    return true;
}

int system_builder2::get_max_system_height(const object_space& space) const
{
    double angle = 0.0;
    double height = 0.0;
    if (find_parallel_slope(space, angle, height)) {
        // The slope's rise is carried on in a straight line, which can lead above the ceiling, so
        // the room height remains the upper limit.
        return static_cast<int>(std::min(height, static_cast<double>(space.get_height())));
    }
    return space.get_height();
}

// Gives whether the four corners stand on one level, and that level. The corners are built from
// the position and size passed in; the preview lends only its rotation and its identity for the
// panel search, so it need not be placed yet.
std::pair<bool, int> system_builder2::find_floor_level(object_space& space, const sloped_object& preview,
                                                       const vector3<int>& position,
                                                       const vector3<int>& size) const
{
    const double rotation = preview.get_rotation();
    const plan_point origin(position.x, position.z);
    const plan_point local[4] = {{0.0, 0.0}, {static_cast<double>(size.x), 0.0},
                                 {static_cast<double>(size.x), static_cast<double>(size.z)},
                                 {0.0, static_cast<double>(size.z)}};
    plan_point corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = origin + rotate(local[i], rotation);
    }
    int levels[4] = {0, 0, 0, 0};
    for (const auto& entry : space.get_objects()) {
        auto* box = dynamic_cast<box_obstacle*>(entry.second);
        if (!box || !is_toplevel(*box) || box->get_position().y != 0) {
            continue;
        }
        plan_point in_box[4];
        for (int i = 0; i < 4; ++i) {
            in_box[i] = local_plan(*box, corners[i]);
        }
        const double w = box->get_width();
        const double d = box->get_depth();
        auto any = [&](auto test) {
            return std::any_of(std::begin(in_box), std::end(in_box), test);
        };
        // Needed for corners that lie exactly on an edge of the box. Such a corner stands on the
        // box only when the footprint reaches inwards from that edge; a system that merely touches
        // the box from outside stays on the floor beside it.
        const bool beyond_left = any([](const plan_point& p) { return p[0] > 0.0; });
        const bool before_right = any([&](const plan_point& p) { return p[0] < w; });
        const bool beyond_front = any([](const plan_point& p) { return p[1] > 0.0; });
        const bool before_back = any([&](const plan_point& p) { return p[1] < d; });
        for (int i = 0; i < 4; ++i) {
            const double x = in_box[i][0];
            const double z = in_box[i][1];
            const bool in_x = (x > 0.0 && x < w) || (x == 0.0 && beyond_left) || (x == w && before_right);
            const bool in_z = (z > 0.0 && z < d) || (z == 0.0 && beyond_front) || (z == d && before_back);
            if (in_x && in_z) {
                // When boxes overlap at a corner, the later one in the list sets the level, even
                // if it is lower.
                levels[i] = box->get_height();
            }
        }
    }
    // Corners at 0, 0, 1000 and 1000 give false with level 0. Floor panels can still raise the
    // level afterwards, but they have no influence on the first value.
    const bool equal = std::all_of(std::begin(levels), std::end(levels), [&](int l) { return l == levels[0]; });
    int level = *std::min_element(std::begin(levels), std::end(levels));
    for (const floor_panel* panel : find_floor_panels_under(space, &preview, position, size)) {
        level = std::max(level, panel->get_position().y + panel->get_height());
    }
    return {equal, level};
}

// The order matters: the floor level comes first because the heights are counted from it, the
// roofs then lower the heights, and only after that is the preview sized. The checks come last, as
// they read the preview's finished place and shape.
void system_builder2::update_preview(object_space& space, sloped_object& preview)
{
    const plan_point span = m_end_points[1] - m_end_points[0];
    const double length = span.length();
    const double a = geometry::global_angle(span);
    const int depth = get_system_depth();
    const plan_point q = m_end_points[0] + rotate(plan_point(0.0, -depth / 2.0), a);
    preview.set_rotation(a);
    const vector3<int> floored(static_cast<int>(std::floor(q[0])), 0, static_cast<int>(std::floor(q[1])));
    const std::pair<bool, int> floor =
        find_floor_level(space, preview, floored, vector3<int>(static_cast<int>(length), get_max_height(), depth));
    // Over uneven ground the level found before is kept.
    if (floor.first) {
        m_floor_level = floor.second;
    }
    set_uniform_height(get_max_system_height(space) - m_floor_level);
    lower_under_roofs(space);
    preview.set_position(vector3<int>(static_cast<int>(std::lround(q[0])), 0, static_cast<int>(std::lround(q[1]))));
    preview.set_size(vector3<int>(static_cast<int>(length), get_max_height(), depth));
    const double eps = 1e-6;
    for (int end : {0, 1}) {
        side_slope cut;
        // Draws the slant of a wall end as a cut of the preview. Angles close to 0, 90 and 180 get
        // none. The side numbers agree with attach_to_wall: at end 0 an angle above 90 cuts side 1
        // and one below 90 side 0, and at end 1 the other way round.
        if (m_ends[end].kind == 0) {
            const double r = wall_end_angle(end);
            if (r > 90.0 + eps && r < 180.0 - eps) {
                const double delta = std::floor(depth / std::tan(radians(180.0 - r)) + 0.5);
                // At 135 degrees and depth 800 the cut is 800. A cut as long as the space or
                // longer would leave nothing of that side, so it is dropped.
                cut = side_slope(end == 0 ? 1 : 0, delta >= length ? 0.0 : delta);
            } else if (r > eps && r < 90.0 - eps) {
                const double delta = std::floor(depth / std::tan(radians(r)) + 0.5);
                cut = side_slope(end == 0 ? 0 : 1, delta >= length ? 0.0 : delta);
            }
        }
        // Set for both ends on each update, so that a cut from an earlier position disappears once
        // the end no longer needs it.
        preview.set_side_slope(end, cut);
    }
    if (preview_has_error(space, preview)) {
        preview.set_error_state(1);
    } else {
        preview.reset_error_state();
    }
}

bool system_builder2::preview_has_error(object_space& space, sloped_object& preview)
{
    // End 0 joins the right side of a neighbour and end 1 the left side of one, so two neighbours
    // met at the same end cannot both be joined.
    if (m_ends[0].kind == 1 && m_ends[1].kind == 1 && m_ends[0].system_end == m_ends[1].system_end) {
        return true;
    }
    if (get_length() < 5200) {
        return true;
    }
    if (m_info && preview.get_height() < m_info->get_min_door_height(nullptr)) {
        return true;
    }
    if (!slopes_acceptable(space, preview)) {
        return true;
    }
    // A corner on a wall counts as inside the room, as a system may stand right against it.
    for (const plan_point& c : footprint_corners(preview)) {
        if (!space.contains_point(c[0], c[1]) && !space.point_is_on_wall(c[0], c[1])) {
            return true;
        }
    }
    for (sized_object* part : find_conflicting_objects(preview.get_bounding_collision_box(), space, false)) {
        // A part that meets the preview stands for the top-level object it
        // belongs to; the parts of a system joined at an end (the profile of
        // its last door reaches over the joint) are the joint itself, and
        // that system is judged by its own box.
        object* other = part;
        while (other->get_parent()) {
            other = other->get_parent();
        }
        // Floor panels carry the system, and find_floor_level has already counted them, so they
        // are no obstacle.
        if (other == &preview || dynamic_cast<floor_panel*>(other)) {
            continue;
        }
        bool neighbour = false;
        for (int end : {0, 1}) {
            const wall_space_end& e = m_ends[end];
            if (e.kind == 1 && e.door_system == other &&
                (other != part || (m_info && m_info->tolerates_adjoining_system(this)))) {
                neighbour = true;
            }
            // The obstacle an end is snapped to touches the system by design. Other obstacles
            // count as a conflict.
            if (e.kind == 0 && e.wall.m_obstacle && e.wall.m_obstacle == other) {
                neighbour = true;
            }
        }
        if (!neighbour) {
            return true;
        }
    }
    return false;
}

// Each wall whose sloped strip meets the footprint has to be accepted, and the first one that is
// not decides. Without a line, a slope passes only if it is covered or, for a square wall, if it
// does not come down on the system.
bool system_builder2::slopes_acceptable(object_space& space, const sloped_object& preview)
{
    const std::array<plan_point, 4> corners = footprint_corners(preview);
    const int rotation = whole_degrees(mod_angle(preview.get_rotation()));
    for (const auto& entry : space.get_walls()) {
        const wall* w = entry.second;
        if (!w || !overlaps_sloped_strip(space, *w, corners.data())) {
            continue;
        }
        // Called for its answer; after update_preview has fitted the heights under the same roofs,
        // it has nothing left to lower. A slope counts as covered when a roof lies over the space
        // and the room is high enough at all four corners.
        bool covered = lower_under_roofs(space);
        for (const plan_point& c : corners) {
            covered = covered && space.get_roomheight_at(static_cast<int>(c[0]), static_cast<int>(c[1])) >=
                                     get_max_height();
        }
        // A rise of 15000 over a depth of 15000 gives 45 degrees, which is then compared with the
        // limits of the line. Both limits are included.
        const double angle = degrees_of(
            std::atan2(w->get_height() - w->get_slope_startheight(), static_cast<double>(w->get_slope_depth())));
        const int r = whole_degrees(mod_angle(w->get_rotation() - rotation));
        bool fine = covered;
        if (is_straight(r)) {
            fine = fine || (m_info && m_info->allows_parallel_slope(this) &&
                            m_info->get_min_parallel_slope_angle(this) <= angle &&
                            angle <= m_info->get_max_parallel_slope_angle(this));
        } else if (is_square(r)) {
            // A slope square to the system matters only where it comes down on it: a corner must
            // lie under this very wall, and the room there must be lower than the planned height.
            bool low_under_this = false;
            for (const plan_point& c : corners) {
                const int x = static_cast<int>(c[0]);
                const int z = static_cast<int>(c[1]);
                low_under_this = low_under_this ||
                                 (space.get_sloped_wall_at(x, z) == w && space.get_roomheight_at(x, z) < get_max_height());
            }
            fine = fine || !low_under_this ||
                   (m_info && m_info->allows_perpendicular_slope(this) &&
                    m_info->get_min_perpendicular_slope_angle(this) <= angle &&
                    angle <= m_info->get_max_perpendicular_slope_angle(this));
        } else {
            fine = fine || (m_info && m_info->allows_oblique_slope(this));
        }
        if (!fine) {
            return false;
        }
    }
    return true;
}

// Tells whether the footprint touches the floor area under the wall's slope. A slope depth of 0
// means there is no such area. The corners must go round the outline in order, as
// footprint_corners gives them.
bool system_builder2::overlaps_sloped_strip(const object_space& space, const wall& w, const plan_point corners[4])
{
    const double d = w.get_slope_depth();
    if (d == 0.0) {
        return false;
    }
    // The strip in the wall's local plan: its room side runs in (local +y)
    // from the face, the ends cut as the neighbouring walls' faces run.
    const double width = w.get_width();
    // Where the strip's far edge ends along the wall. With a slope depth of 15000 and a neighbour
    // turned by 45 degrees the near end moves to x = 15000 and the far end to width - 15000; a
    // neighbour at a right angle leaves the ends practically square.
    auto end_x = [&](const wall* neighbour, bool at_end) {
        if (!neighbour) {
            return at_end ? width : 0.0;
        }
        const double turn = radians(mod_angle(neighbour->get_rotation() - w.get_rotation()));
        const double t = std::tan(turn);
        // A neighbour in line with the wall has a tangent of about 0 and never meets the far edge,
        // so the strip is ended square, as without a neighbour.
        if (std::abs(std::sin(turn)) < 1e-9) {
            return at_end ? width : 0.0;
        }
        // The neighbour's face meets the strip's far edge at y = d.
        const double shift = d / t;
        return at_end ? width - shift : shift;
    };
    const double x2 = end_x(w.previous(), false);
    const double x3 = end_x(w.next(), true);
    const plan_point strip[4] = {room_plan(w, plan_point(0.0, 0.0)), room_plan(w, plan_point(x2, d)),
                                 room_plan(w, plan_point(x3, d)), room_plan(w, plan_point(width, 0.0))};
    // Tests the footprint's edges against the two cut ends and the far edge of the strip. The edge
    // on the wall itself is left out, so touching the wall's line alone is not an overlap here.
    for (int i = 0; i < 4; ++i) {
        const plan_point& c0 = corners[i];
        const plan_point& c1 = corners[(i + 1) % 4];
        if (segments_meet(c0, c1, strip[0], strip[1]) || segments_meet(c0, c1, strip[1], strip[2]) ||
            segments_meet(c0, c1, strip[3], strip[2])) {
            return true;
        }
    }
    // A footprint wholly inside the strip crosses none of its edges; its corners, which lie under
    // this wall's slope, show it.
    for (int i = 0; i < 4; ++i) {
        if (space.get_sloped_wall_at(static_cast<int>(corners[i][0]), static_cast<int>(corners[i][1])) == &w) {
            return true;
        }
    }
    return false;
}

} // namespace zel::doors
