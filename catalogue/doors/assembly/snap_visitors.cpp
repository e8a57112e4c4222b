// The start and end searches of the door-system tool and the plan geometry they share.
#include "catalogue/doors/assembly/snap_visitors.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace zel::doors {

using snap_geometry::radians;
using snap_geometry::to_world;

namespace {

// Returns the point in the object's own plan axes: x along its width and y along its depth, both
// from its local origin. The side and edge tests below all work in these coordinates.
plan_point to_local(const object& o, const plan_point& p)
{
    return flatten(o.world_to_local(expand(p)));
}

double distance(const plan_point& a, const plan_point& b)
{
    return (a - b).length();
}

// Within 1 degree (strictly) of a.
bool near(double rel, double a)
{
    return std::fabs(rel - a) < 1.0;
}

// True when the drawn direction runs square to the object's width. It compares with 90 and -90
// only, so rel has to be a normalised angle; 270 would not match.
bool across(double rel)
{
    return near(rel, 90.0) || near(rel, -90.0);
}

bool along(double rel)
{
    return near(rel, 0.0) || near(rel, 180.0) || near(rel, -180.0);
}

// Without a builder the depth is 0, which shrinks the depth-based snapping bands to nothing and
// leaves the search itself working.
double depth_of(const system_builder2* builder)
{
    return builder ? builder->get_system_depth() : 0.0;
}

const doors_info* line_of(const system_builder2* builder)
{
    return builder ? builder->get_doors_info() : nullptr;
}

bool keeps_wall_distance(const system_builder2* builder)
{
    const doors_info* info = line_of(builder);
    return info && info->uses_wall_distance(builder);
}

// The door group of a system's frame, or null where a link is missing.
door_group* group_of(const system& s)
{
    const inner_system* inner = s.get_inner_system();
    const frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

const frame* frame_of(const system& s)
{
    const inner_system* inner = s.get_inner_system();
    return inner ? inner->get_frame() : nullptr;
}

// Whether the system belongs to a known line; an unknown one is logged once.
bool line_is_known(const system& s)
{
    if (find_doors_info(s.get_collection_id())) {
        return true;
    }
    // The set lives as long as the program, and insert reports true only for an id it has not held
    // before. A plan with ten systems of one unknown line therefore logs one message, although
    // every mouse move can run this search again.
    static std::set<std::string> told;
    if (told.insert(s.get_collection_id()).second) {
        log_error("door-system snapping: the system \"" + s.get_id() + "\" names no known line (\"" +
                    s.get_collection_id() + "\"); it is skipped");
    }
    return false;
}

// False when the door group or the builder is missing. Both visit(system&) methods rely on this:
// once it has returned true they use group_of(s) and m_builder without another null check.
bool same_factory(const system& s, const system_builder2* builder)
{
    const door_group* g = group_of(s);
    return g && builder && g->get_factory() == builder->get_factory();
}

// The mouse in the object's local plan, its depth kept half the system's
// depth from the front and back when it comes within 1.5 depths of them.
plan_point local_with_depth_snapped(const sized_object& o, const plan_point& m, double d)
{
    plan_point l = to_local(o, m);
    const double depth = o.get_depth();
    // With d = 100 and a depth of 600, y = 120 lies under 150 and becomes 50, y = 480 lies over
    // 450 and becomes 550, and y = 300 stays. With d = 0 the same tests merely clamp y to the
    // object. Where the object is so shallow that both bands overlap, the first one wins.
    if (l[1] < 1.5 * d) {
        l[1] = d / 2.0;
    } else if (l[1] > depth - 1.5 * d) {
        l[1] = depth - d / 2.0;
    }
    return l;
}

} // namespace

// ---- Plan geometry ----

double distance2d(const plan_point& p, const sized_object& o)
{
    // Clamping the local point to the rectangle gives the nearest point of the object, so a mouse
    // inside it has distance 0. The max(0, ...) keeps the bounds in order, which std::clamp
    // requires.
    const plan_point l = to_local(o, p);
    const double x = std::clamp(l[0], 0.0, static_cast<double>(std::max(0, o.get_width())));
    const double y = std::clamp(l[1], 0.0, static_cast<double>(std::max(0, o.get_depth())));
    return distance(l, plan_point(x, y));
}

// The two diagonals cut the rectangle's plane into four sectors, one per side: 0 is y = 0, 1 is x
// = width, 2 is x = 0 and 3 is y = depth. For a 400 by 200 obstacle and the local point (350,
// 100), slope is 0.5: 175 < 100 fails and 200 - 175 = 25 < 100 holds, which gives side 1. A point
// on both diagonals gives 0. The other obstacle functions depend on this numbering.
int obstacle_side_of(const plan_point& p, const wall_obstacle& o)
{
    const plan_point l = to_local(o, p);
    const double w = o.get_width();
    const double d = o.get_depth();
    const double slope = w != 0.0 ? d / w : 0.0;
    int side = 0;
    if (slope * l[0] < l[1]) {
        side += 2;
    }
    if (d - slope * l[0] < l[1]) {
        side += 1;
    }
    return side;
}

// The result stays between 0 and the wall's width, so a point beyond either end of the wall yields
// that end.
double position_along_wall(const plan_point& p, const wall& w)
{
    return std::clamp(to_local(w, p)[0], 0.0, static_cast<double>(w.get_width()));
}

// The point moves straight onto the side whose sector it lies in and is clamped to that side's
// length, so a point off a corner lands on the corner.
plan_point project_on_obstacle_side(const plan_point& p, const wall_obstacle& o)
{
    const plan_point l = to_local(o, p);
    const double w = o.get_width();
    const double d = o.get_depth();
    switch (obstacle_side_of(p, o)) {
    case 0:
        return to_world(o, std::clamp(l[0], 0.0, w), 0.0);
    case 1:
        return to_world(o, w, std::clamp(l[1], 0.0, d));
    case 2:
        return to_world(o, 0.0, std::clamp(l[1], 0.0, d));
    default:
        return to_world(o, std::clamp(l[0], 0.0, w), d);
    }
}

// The reference sits on the wall's front line, local y = 0. Its angle is the wall's rotation less
// 90 degrees, which stands for the local +y direction, the room side.
snap_reference wall_reference(const wall& w, double position)
{
    snap_reference r;
    r.foot_point = r.origin = to_world(w, position, 0.0);
    r.angle = mod_angle(w.get_rotation() - 90.0);
    return r;
}

snap_reference obstacle_reference(const wall_obstacle& o, const plan_point& p)
{
    // Indexed by the side number from obstacle_side_of. Each entry turns the obstacle's rotation
    // to the direction facing out of that side; side 3 looks along local +y and gets 270, the same
    // direction as -90 in wall_reference.
    static const double turn[4] = {90.0, 0.0, 180.0, 270.0};
    snap_reference r;
    r.foot_point = r.origin = project_on_obstacle_side(p, o);
    r.angle = mod_angle(o.get_rotation() + turn[obstacle_side_of(p, o)]);
    return r;
}

geometry::line_segment wall_front_segment(const wall& w)
{
    return geometry::line_segment(to_world(w, 0.0, 0.0), to_world(w, w.get_width(), 0.0));
}

// The end points are ordered so that the sides taken as 0, 2, 3, 1 run once round the rectangle,
// each starting where the one before ends. Swapping a pair would reverse that side's direction for
// callers.
geometry::line_segment obstacle_side_segment(const wall_obstacle& o, int side)
{
    const double w = o.get_width();
    const double d = o.get_depth();
    switch (side) {
    case 0:
        return geometry::line_segment(to_world(o, w, 0.0), to_world(o, 0.0, 0.0));
    case 1:
        return geometry::line_segment(to_world(o, w, d), to_world(o, w, 0.0));
    case 2:
        return geometry::line_segment(to_world(o, 0.0, 0.0), to_world(o, 0.0, d));
    default:
        return geometry::line_segment(to_world(o, 0.0, d), to_world(o, w, d));
    }
}

plan_point wall_end_point(const wall& w, double position, double rel, double depth)
{
    // A system of this depth meeting the wall at a slant would push a corner through it, so its
    // centre line ends h in front of the face, and the point slides along the wall to stay on the
    // drawn line. At rel = 90, h is practically 0. With depth 100 and rel = 60, h = 25 and the
    // shift is 25 / tan 60 = 14.4, giving (position - 14.4, 25). The angle must stay clear of 0
    // and 180, where the tangent vanishes; visit(wall&) passes 30 to 150.
    const double h = std::fabs(std::cos(radians(rel)) * depth / 2.0);
    // In front of the face: the room side of a wall is its local +y.
    return to_world(w, position - h / std::tan(radians(rel)), h);
}

plan_point obstacle_end_point(const wall_obstacle& o, int side, double position, double rel, double depth)
{
    // The same corner clearance as in wall_end_point. The shift e changes sign between the cases
    // because position is measured along the local axis, which runs one way round the obstacle on
    // sides 0 and 2 and the other way on sides 1 and 3.
    const double h = std::fabs(std::cos(radians(rel)) * depth / 2.0);
    const double e = h / std::tan(radians(rel));
    // Outside the side.
    switch (side) {
    case 0:
        return to_world(o, position + e, -h);
    case 1:
        return to_world(o, o.get_width() + h, position - e);
    case 2:
        return to_world(o, -h, position + e);
    default:
        return to_world(o, position - e, o.get_depth() + h);
    }
}

// End 1 is the right end and any other value the left. A wall attachment, a side panel or a
// neighbouring system each occupies the end.
bool system_end_is_free(const system& s, int end)
{
    const bool right = end == 1;
    return !s.get_wall_attachment(right) && !s.get_sidepanel(right) && !s.get_neighbour(right);
}

// The kind tells a reader which fields of wall_space_end are filled: 0 for a wall or obstacle, 1
// for a door system, 2 for an end side, 3 for a floor panel. Check kind before using the pointers,
// as the end search does for the start side.
wall_space_end make_endside_end(const endside_snap_params& p)
{
    wall_space_end e;
    e.kind = 2;
    e.end_side = p.end_side;
    e.end_side_depth = p.position;
    e.end_side_face = p.face;
    return e;
}

wall_space_end make_floorpanel_end(const floorpanel_snap_params& p)
{
    wall_space_end e;
    e.kind = 3;
    e.panel = p.panel;
    return e;
}

wall_space_end make_system_end(const system_snap_params& p)
{
    wall_space_end e;
    e.kind = 1;
    e.door_system = p.door_system;
    e.system_end = p.end;
    return e;
}

namespace {

// Walls and obstacles share kind 0; whether m_wall or m_obstacle is set in the parameters tells
// them apart.
wall_space_end make_wall_end(const wall_snap_params& p)
{
    wall_space_end e;
    e.kind = 0;
    e.wall = p;
    return e;
}

} // namespace

void visit_room_objects(object_space& space, visitor& v)
{
    // Walls come first on purpose of ranking: take() accepts only a strictly smaller distance, so
    // at equal distance and priority a wall keeps its place against an obstacle or end side
    // visited later.
    for (auto it = space.get_walls_begin(); it != space.get_walls_end(); ++it) {
        it->second->accept(v, false);
    }
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        object* o = it->second;
        // Walls are left out here because the loop above has already visited them. Objects with a
        // parent are not entered from this loop either.
        if (o && !o->get_parent() && !dynamic_cast<wall*>(o)) {
            o->accept(v, true);
        }
    }
}

void visit_guides(object_space& space, snap_visitor& v)
{
    for (const guide& g : space.get_all_guides()) {
        v.visit_guide(g);
    }
}

void visit_guides(object_space& space, directed_snap_visitor& v)
{
    for (const guide& g : space.get_all_guides()) {
        v.visit_guide(g);
    }
}

plan_point clip_at_walls(const object_space& space, const geometry::line_segment& segment)
{
    const plan_point a = segment.get_p1();
    plan_point result = segment.get_p2();
    // A segment this short has no usable direction, so its end is returned as it is.
    if (segment.length() < 1.0) {
        return result;
    }
    double best = 1000000000.0;
    for (auto it = space.get_walls_begin(); it != space.get_walls_end(); ++it) {
        const wall* w = it->second;
        if (!w || w->get_width() == 0) {
            continue;
        }
        plan_point x;
        if (geometry::intersection(segment, get_wall_line(w), x)) {
            const double t = distance(x, a);
            // Crossings within 1000 of the segment's start are ignored, so a wall at or near the
            // starting point does not cut the segment to nothing. With crossings at 400, 2500 and
            // 4000 the result is the one at 2500; with only the one at 400 the segment keeps its
            // own end.
            if (t > 1000.0 && t < best) {
                result = x;
                best = t;
            }
        }
    }
    return result;
}

// ---- Start search ----

snap_visitor::snap_visitor(const plan_point& point, double radius, system_builder2* builder)
    : m_point(point), m_best(radius), m_radius(radius), m_builder(builder)
{
}

snap_visitor::~snap_visitor() = default;

// A candidate that outranks the present find needs only to lie within the full radius; otherwise
// it must be nearer than that find. A wall (30) at distance 200 thus replaces a guide (20) at
// distance 5 if the radius allows 200. The visit methods first turn away when the find held
// outranks them.
double snap_visitor::get_limit(unsigned priority) const
{
    return m_priority < priority ? m_radius : m_best;
}

// Call this only after take() has accepted the candidate. It fills the handler, makes it the
// search's result and records the matching end as the builder's side 0, the start; the end search
// writes side 1. A later, better candidate overwrites all of it.
template <class P>
void snap_visitor::choose(snap_handler_impl<P>* h, const snap_reference& r, const P& params, const wall_space_end& end)
{
    h->set_reference(r);
    h->set_params(params);
    m_handler = h;
    if (m_builder) {
        m_builder->set_side(0, end);
    }
}

bool snap_visitor::take(double distance, unsigned priority)
{
    // Written as a negated "less than", so an equal distance is refused and so is a NaN.
    if (!(distance < get_limit(priority))) {
        return false;
    }
    m_best = distance;
    m_priority = priority;
    return true;
}

void snap_visitor::visit(wall& w)
{
    if (m_priority > 30 || w.get_width() == 0) {
        return;
    }
    if (!take(wall_front_segment(w).get_distance(m_point), 30)) {
        return;
    }
    const double d = depth_of(m_builder);
    const double width = w.get_width();
    double p = position_along_wall(m_point, w);
    int placement = 1;
    // Near a wall's end the system's centre line is put half a depth from that end, so that the
    // system stands flush with the corner. With d = 100 on a wall of 3000, p = 150 becomes 50 with
    // placement 0, p = 2850 becomes 2950 with placement 2, and p = 1500 stays with placement 1. On
    // a wall too short for both bands the first end wins.
    if (p < 2.0 * d) {
        p = d / 2.0;
        placement = 0;
    } else if (p > width - 2.0 * d) {
        p = width - d / 2.0;
        placement = 2;
    }
    wall_snap_params params;
    params.m_wall = &w;
    params.m_position = p;
    params.m_placement = placement;
    snap_handler_impl<wall_snap_params>* h = nullptr;
    // A wall with a slope depth needs the handler for sloped walls; the parameters and the
    // reference are the same for both.
    if (w.get_slope_depth() != 0) {
        h = get_sloped_wall_snap_handler();
    } else {
        h = get_wall_snap_handler();
    }
    choose(h, wall_reference(w, p), params, make_wall_end(params));
}

void snap_visitor::visit(end_side& e)
{
    if (m_priority > 30 || !take(distance2d(m_point, e), 30)) {
        return;
    }
    const double width = e.get_width();
    const plan_point l = local_with_depth_snapped(e, m_point, depth_of(m_builder));
    snap_reference r;
    endside_snap_params params;
    params.end_side = &e;
    params.position = l[1];
    // The nearer face is chosen by the half of the width in which the mouse lies, with the exact
    // middle going to face 0. The angle points away from the end side on either face.
    if (l[0] > e.get_width() / 2) {
        r.origin = r.foot_point = to_world(e, width, l[1]);
        r.angle = e.get_rotation();
        params.face = 1;
    } else {
        r.origin = r.foot_point = to_world(e, 0.0, l[1]);
        r.angle = mod_angle(e.get_rotation() + 180.0);
        params.face = 0;
    }
    choose(get_endside_snap_handler(), r, params, make_endside_end(params));
}

void snap_visitor::visit(floor_panel& f)
{
    if (m_priority > 20 || !take(distance2d(m_point, f), 20)) {
        return;
    }
    const double d = depth_of(m_builder);
    const double width = f.get_width();
    const plan_point l = local_with_depth_snapped(f, m_point, d);
    snap_reference r;
    // Here the angle points inward over the panel, unlike at an end side. With d = 100 and a width
    // of 2000, x over 1850 takes the right edge and x under 150 the left. The right edge is tested
    // first and wins on a narrow panel.
    if (l[0] > width - 1.5 * d) {
        r.origin = r.foot_point = to_world(f, width, l[1]);
        r.angle = mod_angle(f.get_rotation() + 180.0);
    } else if (l[0] < 1.5 * d) {
        r.origin = r.foot_point = to_world(f, 0.0, l[1]);
        r.angle = f.get_rotation();
    } else {
        // In the middle of the panel the start follows the mouse; the foot point and angle keep
        // the values a new snap_reference has.
        r.origin = m_point;
    }
    floorpanel_snap_params params;
    params.panel = &f;
    choose(get_floorpanel_snap_handler(), r, params, make_floorpanel_end(params));
}

void snap_visitor::visit(system& s)
{
    if (m_priority > 30 || !line_is_known(s) || !same_factory(s, m_builder)) {
        return;
    }
    const door_group* g = group_of(s);
    if (g->get_door_count() > 0) {
        const door* first = g->get_door(0);
        const base_profile* left = first ? first->get_side_profile(false) : nullptr;
        // A system whose doors stand on the Rundvik 25 profiles (U or L) takes no
        // neighbour; the profile's type identifier tells them (no class derives from either).
        const std::string left_id = left ? left->class_id() : std::string();
        if (left_id == qrv_rv25u_profile || left_id == qrv_rv25l_profile) {
            return;
        }
    }
    const frame* f = frame_of(s);
    const ceiling_rail* rail = f ? f->get_ceiling_rail() : nullptr;
    // Only a system whose ceiling rail has as many tracks as the builder's parameter 0 can be
    // continued. One without a ceiling rail is passed over.
    if (!rail || static_cast<int>(rail->get_track_count()) != m_builder->get_parameter(0)) {
        return;
    }
    const double width = s.get_width();
    const double depth = s.get_depth();
    for (int end = 0; end < 2; ++end) {
        const double x = end == 0 ? 0.0 : width;
        const geometry::line_segment face(to_world(s, x, 0.0), to_world(s, x, depth));
        const double delta = face.get_distance(m_point);
        // Whether the end is free is tested before take(), so an occupied end does not alter the
        // best distance. Once end 0 is taken, end 1 has to be strictly nearer to replace it.
        if (!(delta < get_limit(30)) || !system_end_is_free(s, end)) {
            continue;
        }
        take(delta, 30);
        snap_reference r;
        r.origin = r.foot_point = to_world(s, x, depth / 2.0);
        r.angle = end == 0 ? mod_angle(s.get_rotation() + 180.0) : s.get_rotation();
        system_snap_params params;
        params.door_system = &s;
        params.end = end;
        choose(get_system_snap_handler(), r, params, make_system_end(params));
    }
}

void snap_visitor::visit(wall_obstacle& o)
{
    if (m_priority > 30 || !take(distance2d(m_point, o), 30)) {
        return;
    }
    const snap_reference r = obstacle_reference(o, m_point);
    wall_snap_params params;
    params.m_obstacle = &o;
    params.m_side = obstacle_side_of(m_point, o);
    // The position is read back from the projected point, not from the mouse, so it already lies
    // within the side's length.
    const plan_point l = to_local(o, r.origin);
    // Sides 0 and 3 run along the width and are measured in x; sides 1 and 2 run along the depth
    // and are measured in y.
    params.m_position = params.m_side == 0 || params.m_side == 3 ? l[0] : l[1];
    choose(get_obstacle_snap_handler(), r, params, make_wall_end(params));
}

void snap_visitor::visit(sized_object& o)
{
    if (m_priority > 10) {
        return;
    }
    const double w = o.get_width();
    const double d = o.get_depth();
    const plan_point corners[4][2] = {{plan_point(0.0, 0.0), plan_point(w, 0.0)},
                                      {plan_point(0.0, d), plan_point(w, d)},
                                      {plan_point(0.0, 0.0), plan_point(0.0, d)},
                                      {plan_point(w, 0.0), plan_point(w, d)}};
    // One line through the mouse along each axis of the plan. Crossing them with the object's
    // edges, taken as unbounded lines, lets the start align with an object some way off: with an
    // unrotated edge at x = 1000 and the mouse at (960, 5000), the start becomes (1000, 5000) at
    // distance 40.
    const geometry::line axes[2] = {geometry::line(m_point, m_point + plan_point(1.0, 0.0)),
                                    geometry::line(m_point, m_point + plan_point(0.0, 1.0))};
    bool found = false;
    plan_point best;
    for (const geometry::line& axis : axes) {
        for (const auto& edge : corners) {
            const geometry::line l(to_world(o, edge[0][0], edge[0][1]), to_world(o, edge[1][0], edge[1][1]));
            plan_point x;
            // An object without width or depth has edges of no length, which define no line and
            // are left out.
            if (l.degenerate || !geometry::intersection(axis, l, x)) {
                continue;
            }
            // Since take() tightens the limit, best ends up as the nearest crossing of all eight
            // pairs.
            if (take(distance(x, m_point), 10)) {
                best = x;
                found = true;
            }
        }
    }
    if (found) {
        free_snap_handler* h = get_free_snap_handler();
        snap_reference r;
        r.origin = r.foot_point = best;
        h->set_reference(r);
        m_handler = h;
    }
}

// A placebox gives no place to start from, so it leaves the search state untouched.
void snap_visitor::visit(placebox&) {}

void snap_visitor::visit_guide(const guide& g)
{
    if (m_priority > 20 || g.get_axis() == GUIDE_AXIS_Y) {
        return;
    }
    const double v = g.get_value();
    const bool on_x = g.get_axis() == GUIDE_AXIS_X;
    // Signed distance of the mouse from the guide; the sign later selects the angle. For an X
    // guide at 500 and the mouse at (480, 900), the offset is -20, the origin becomes (500, 900)
    // and the angle 180.
    const double offset = on_x ? m_point[0] - v : m_point[1] - v;
    if (!take(std::fabs(offset), 20)) {
        return;
    }
    snap_reference r;
    r.origin = m_point;
    r.origin[on_x ? 0 : 1] = v;
    r.foot_point = r.origin;
    r.angle = on_x ? (offset > 0.0 ? 0.0 : 180.0) : (offset > 0.0 ? 90.0 : mod_angle(270.0));
    free_snap_handler* h = get_free_snap_handler();
    h->set_reference(r);
    m_handler = h;
}

snap_handler* find_start_handler(object_space& space, const plan_point& mouse, system_builder2* builder)
{
    plan_point m = mouse;
    // A mouse outside the space is first moved to the nearest point on the front of the nearest
    // wall, so that pointing past a wall still finds that wall. The position is cut to a whole
    // number.
    if (!space.contains_point(static_cast<int>(m[0]), static_cast<int>(m[1]))) {
        const auto nearest = space.get_nearest_wall(expand(m));
        if (nearest.first) {
            const double p = static_cast<int>(position_along_wall(m, *nearest.first));
            m = to_world(*nearest.first, p, 0.0);
        }
    }
    snap_visitor v(m, snap_radius, builder);
    // Objects go before guides, so a guide has to be strictly nearer than a floor panel of the
    // same priority, and is ignored once a wall, end side, system or obstacle is held.
    visit_room_objects(space, v);
    visit_guides(space, v);
    snap_handler* h = v.get_handler();
    // With nothing in reach the start is the original mouse position, not the point moved to the
    // wall, so this function returns a handler in either case.
    if (!h) {
        h = get_free_snap_handler();
        snap_reference r;
        r.origin = r.foot_point = mouse;
        h->set_reference(r);
    }
    h->set_builder(builder);
    return h;
}

// ---- End search ----

directed_snap_visitor::directed_snap_visitor(const plan_point& point, const plan_point& u, double radius,
                                             system_builder2* builder)
    : m_point(point), m_u(u), m_best(radius), m_radius(radius), m_builder(builder)
{
}

directed_snap_visitor::~directed_snap_visitor() = default;

// The same ranking rule as in the start search: the full radius against a find of lower priority,
// otherwise the distance already held.
double directed_snap_visitor::get_limit(unsigned priority) const
{
    return m_priority < priority ? m_radius : m_best;
}

// Unlike the start search, an accepted candidate goes straight to the builder as the end point of
// side 1, so the builder holds the best find so far. Callers that also know what was hit follow up
// with set_side(1, ...). The distance is measured to the target itself and does not include any
// offset contained in end_point.
bool directed_snap_visitor::take(double distance, unsigned priority, const plan_point& end_point)
{
    if (!(distance < get_limit(priority))) {
        return false;
    }
    m_best = distance;
    m_priority = priority;
    m_found = true;
    if (m_builder) {
        m_builder->set_end_point(1, end_point);
    }
    return true;
}

void directed_snap_visitor::take_parallel_end(wall_snap_params& params)
{
    params.m_aligned_two_tracks = false;
    params.m_parallel_end = true;
    // A best distance of 0 cannot be undercut, so after this no ordinary candidate of priority 30
    // or below is accepted; only another parallel wall or obstacle replaces it. The end point
    // stays at m_point, since a parallel line has no crossing to end at. m_builder is not tested,
    // because parallel_spacing() is negative without one.
    m_best = 0.0;
    m_priority = 30;
    m_found = true;
    m_builder->set_side(1, make_wall_end(params));
    m_builder->set_end_point(1, m_point);
}

// The spacing behind the line at which a wall or obstacle side counts as
// parallel, or a negative value when the search does not look for one.
double directed_snap_visitor::parallel_spacing() const
{
    if (!get_builder_operations() || !keeps_wall_distance(m_builder)) {
        return -1.0;
    }
    // The drawn line is the system's centre line, hence the half depth on top of the distance kept
    // from the wall: 20 and a depth of 100 give 70.
    return line_of(m_builder)->get_wall_distance(m_builder) + depth_of(m_builder) / 2.0;
}

// Angle of the drawn direction against the object's rotation: about 0 or 180 when drawing along
// its width, about 90 or -90 when drawing across it.
double directed_snap_visitor::relative(double rot) const
{
    return mod_angle(geometry::global_angle(m_u) - rot);
}

// Takes a and b in the object's local plan and offset in the room's. The edge counts as an
// unbounded line, so the end can align with an object beside the drawn line. The offset moves only
// the end point, not the distance compared. Offsets are written as m_u times a length, which needs
// m_u to be a unit vector.
void directed_snap_visitor::try_line(const object& o, const plan_point& a, const plan_point& b, unsigned priority,
                                     const plan_point& offset)
{
    const geometry::line l(to_world(o, a[0], a[1]), to_world(o, b[0], b[1]));
    const geometry::line drawn(m_point, m_point + m_u);
    plan_point x;
    if (!l.degenerate && geometry::intersection(drawn, l, x)) {
        take(distance(m_point, x), priority, x + offset);
    }
}

void directed_snap_visitor::visit(wall& w)
{
    if (m_priority > 30 || w.get_width() == 0 || !m_builder) {
        return;
    }
    const double d = depth_of(m_builder);
    const geometry::line drawn(m_point, m_point + m_u);
    plan_point x;
    if (geometry::intersection(drawn, wall_front_segment(w), x)) {
        // A line meeting the wall square on gives 90. Below 30 or above 150 it is too slanted to
        // end there: with the wall's rotation 0 and a drawn angle of 170, rel is 10 and the wall
        // is refused.
        const double rel = mod_angle(w.get_rotation() - geometry::global_angle(m_u) + 180.0);
        const double delta = distance(x, m_point);
        if (delta < get_limit(30) && rel >= 30.0 && rel <= 150.0) {
            wall_snap_params params;
            params.m_wall = &w;
            params.m_position = position_along_wall(x, w);
            take(delta, 30, wall_end_point(w, params.m_position, rel, d));
            m_builder->set_side(1, make_wall_end(params));
        }
        // A wall whose front the line crosses is settled here, accepted or not; the parallel test
        // is only for walls that are not crossed.
        return;
    }
    const double spacing = parallel_spacing();
    wall_snap_params params;
    if (spacing >= 0.0 && get_builder_operations()->wall_runs_parallel(m_point, m_u, w, spacing, 10.0, params)) {
        take_parallel_end(params);
    }
}

void directed_snap_visitor::visit(end_side& e)
{
    const double rel = relative(e.get_rotation());
    const double width = e.get_width();
    const double depth = e.get_depth();
    // Drawn across, the line runs parallel to both faces and cannot end on them, so it can only
    // align with the edge at y = depth, at the lower priority 20.
    if (across(rel)) {
        if (m_priority > 20) {
            return;
        }
        const double d = depth_of(m_builder);
        // At 90 degrees the end goes one system depth past the edge, at -90 it stops on the edge.
        try_line(e, plan_point(0.0, depth), plan_point(width, depth), 20,
                 near(rel, 90.0) ? m_u * d : plan_point(0.0, 0.0));
        return;
    }
    if (m_priority > 30) {
        return;
    }
    const geometry::line drawn(m_point, m_point + m_u);
    for (int face = 0; face < 2; ++face) {
        const double x0 = face == 0 ? 0.0 : width;
        const geometry::line_segment s(to_world(e, x0, 0.0), to_world(e, x0, depth));
        plan_point x;
        // A segment is used here, so the line must really meet the face. take() comes last in the
        // condition so that it changes the state only after a hit, and the builder's side is set
        // only for an accepted one.
        if (geometry::intersection(drawn, s, x) && take(distance(x, m_point), 30, x)) {
            endside_snap_params params;
            params.end_side = &e;
            params.position = to_local(e, x)[1];
            params.face = face;
            if (m_builder) {
                m_builder->set_side(1, make_endside_end(params));
            }
        }
    }
}

void directed_snap_visitor::visit(floor_panel& f)
{
    const double rel = relative(f.get_rotation());
    const double width = f.get_width();
    const double depth = f.get_depth();
    if (m_priority > 20) {
        return;
    }
    if (across(rel)) {
        const double d = depth_of(m_builder);
        try_line(f, plan_point(0.0, depth), plan_point(width, depth), 20,
                 near(rel, 90.0) ? m_u * d : plan_point(0.0, 0.0));
        return;
    }
    const geometry::line drawn(m_point, m_point + m_u);
    for (int face = 0; face < 2; ++face) {
        const double x0 = face == 0 ? 0.0 : width;
        // Face 0 ranks with the walls and displaces a find of 20 at any distance within the
        // radius; face 1 must be nearer than a find already held at 20 or more.
        const unsigned priority = face == 0 ? 30 : 20;
        const geometry::line_segment s(to_world(f, x0, 0.0), to_world(f, x0, depth));
        plan_point x;
        if (geometry::intersection(drawn, s, x) && take(distance(x, m_point), priority, x)) {
            floorpanel_snap_params params;
            params.panel = &f;
            if (m_builder) {
                m_builder->set_side(1, make_floorpanel_end(params));
            }
        }
    }
}

void directed_snap_visitor::visit(system& s)
{
    if (!line_is_known(s) || !same_factory(s, m_builder)) {
        return;
    }
    const wall_space_end start = m_builder->get_side(0);
    // When the start is already joined to another system, the new one would connect the two, so
    // both must agree in floor rail type, room divider and both brush seals. Missing rails count
    // as equal to each other. The start system itself needs no comparison.
    if (start.kind == 1 && start.door_system && start.door_system != &s) {
        const frame* mine = frame_of(s);
        const frame* theirs = frame_of(*start.door_system);
        const floor_rail* a = mine ? mine->get_floor_rail() : nullptr;
        const floor_rail* b = theirs ? theirs->get_floor_rail() : nullptr;
        const std::string type_a = a ? a->get_rail_type() : std::string();
        const std::string type_b = b ? b->get_rail_type() : std::string();
        const system_options& oa = s.get_options();
        const system_options& ob = start.door_system->get_options();
        if (type_a != type_b || oa.has_room_divider() != ob.has_room_divider() ||
            oa.has_brush_seal_hor() != ob.has_brush_seal_hor() || oa.has_brush_seal_ver() != ob.has_brush_seal_ver()) {
            return;
        }
    }
    const double rel = relative(s.get_rotation());
    const double width = s.get_width();
    const double depth = s.get_depth();
    const geometry::line drawn(m_point, m_point + m_u);
    if (across(rel)) {
        if (m_priority > 30) {
            return;
        }
        const plan_point ends[2] = {to_world(s, 0.0, depth / 2.0), to_world(s, width, depth / 2.0)};
        plan_point x;
        // The drawn line must cross the system's centre line between its two ends, and nearer than
        // the present limit.
        if (!geometry::intersection(drawn, geometry::line_segment(ends[0], ends[1]), x) ||
            !(distance(m_point, x) < get_limit(30))) {
            return;
        }
        for (int end = 0; end < 2; ++end) {
            // Only a crossing about half a depth in from an end counts as meeting that end at a
            // corner. With a depth of 100, a crossing 53 from the end differs from 50 by 3 and is
            // accepted; one at 60 is not.
            if (std::fabs(distance(x, ends[end]) - depth / 2.0) < 5.0 && system_end_is_free(s, end)) {
                m_best = distance(m_point, x);
                m_found = true;
                m_priority = 30;
                system_snap_params params;
                params.door_system = &s;
                params.end = end;
                m_builder->set_side(1, make_system_end(params));
                // Going half a depth beyond the crossed centre line brings the end level with the
                // other system's far face.
                m_builder->set_end_point(1, x + m_u * (depth / 2.0));
            }
        }
        return;
    }
    // Drawn in the same direction, the line can align with either end face, here at priority 20
    // and without joining: the builder receives an end point but no side. At other angles the
    // system offers nothing.
    if (along(rel)) {
        if (m_priority > 20) {
            return;
        }
        try_line(s, plan_point(0.0, 0.0), plan_point(0.0, depth), 20, plan_point(0.0, 0.0));
        try_line(s, plan_point(width, 0.0), plan_point(width, depth), 20, plan_point(0.0, 0.0));
    }
}

void directed_snap_visitor::visit(wall_obstacle& o)
{
    if (m_priority > 30 || !m_builder) {
        return;
    }
    // Translates the corner loop's edge index to the side numbers of obstacle_side_of: edge 0
    // joins (0, 0) to (0, depth), which is side 2. Changing the order of corners requires changing
    // this table.
    static const int sides[4] = {2, 3, 1, 0};
    // Turns each side so that rel comes out as 90 when the line meets it square on, as for a wall.
    // obstacle_end_point counts on that.
    static const double turn[4] = {180.0, 90.0, 270.0, 0.0};
    const double w = o.get_width();
    const double dp = o.get_depth();
    const double d = depth_of(m_builder);
    const plan_point corners[4] = {to_world(o, 0.0, 0.0), to_world(o, 0.0, dp), to_world(o, w, dp),
                                   to_world(o, w, 0.0)};
    const plan_point local = to_local(o, m_point);
    const geometry::line drawn(m_point, m_point + m_u);
    wall_snap_params params;
    for (int i = 0; i < 4; ++i) {
        plan_point x;
        // A line through the obstacle crosses two sides; the limit, lowered by each accepted one,
        // leaves the side nearer to m_point.
        if (!geometry::intersection(drawn, geometry::line_segment(corners[i], corners[(i + 1) % 4]), x) ||
            !(distance(x, m_point) < get_limit(30))) {
            continue;
        }
        const int side = sides[i];
        params.m_obstacle = &o;
        params.m_side = side;
        params.m_position = side == 0 || side == 3 ? local[0] : local[1];
        const double a = mod_angle(o.get_rotation() + turn[side]);
        const double rel = mod_angle(a - geometry::global_angle(m_u) + 180.0);
        take(distance(x, m_point), 30, obstacle_end_point(o, side, params.m_position, rel, d));
        m_builder->set_side(1, make_wall_end(params));
    }
    const double spacing = parallel_spacing();
    if (spacing >= 0.0 &&
        get_builder_operations()->obstacle_side_runs_parallel(m_point, m_u, o, spacing, 10.0, params)) {
        take_parallel_end(params);
    }
}

void directed_snap_visitor::visit(interior& i)
{
    // Only a walled interior (a run of modules between side panels) has the
    // door lines before its front; any other interior is a sized object here.
    if (!dynamic_cast<carcass_run*>(&i)) {
        // The cast selects the sized_object overload; without it the call would come back to this
        // method without end.
        visit(static_cast<sized_object&>(i));
        return;
    }
    if (m_priority > 10) {
        return;
    }
    const interior_info* policy = i.get_interior_info();
    // The distance from the module run to the door line comes from its policy, or is 1300 if it
    // has none.
    const double e = policy ? policy->get_door_offset() : 1300.0;
    const double rel = relative(i.get_rotation());
    const double w = i.get_width();
    const double depth = i.get_depth();
    const double d = depth_of(m_builder);
    const plan_point none(0.0, 0.0);
    if (across(rel)) {
        const bool ahead = near(rel, 90.0);
        // The run's own edges go first at 10 and the door lines follow at 15, so a door line in
        // reach replaces an edge even if it is farther away. In the reverse order an edge could
        // only win by being nearer.
        try_line(i, plan_point(0.0, 0.0), plan_point(w, 0.0), 10, none);
        try_line(i, plan_point(0.0, depth), plan_point(w, depth), 10, none);
        // With a depth of 400 and an offset of 1300, the door lines lie at y = 1700 and y = -1300.
        // The extra system depth is applied for opposite drawing directions on the two lines,
        // because they mirror each other about the run.
        try_line(i, plan_point(0.0, depth + e), plan_point(w, depth + e), 15, ahead ? m_u * d : none);
        try_line(i, plan_point(0.0, -e), plan_point(w, -e), 15, ahead ? none : m_u * d);
    } else if (along(rel)) {
        try_line(i, plan_point(0.0, 0.0), plan_point(0.0, depth), 10, none);
        try_line(i, plan_point(w, 0.0), plan_point(w, depth), 10, none);
    }
}

void directed_snap_visitor::visit(sized_object& o)
{
    if (m_priority > 10) {
        return;
    }
    const double rel = relative(o.get_rotation());
    const double w = o.get_width();
    const double depth = o.get_depth();
    const plan_point none(0.0, 0.0);
    // Only the pair of edges that the drawn line crosses is tried; the other pair runs parallel to
    // it. At a slant to the object there is no alignment at all.
    if (across(rel)) {
        try_line(o, plan_point(0.0, 0.0), plan_point(w, 0.0), 10, none);
        try_line(o, plan_point(0.0, depth), plan_point(w, depth), 10, none);
    } else if (along(rel)) {
        try_line(o, plan_point(0.0, 0.0), plan_point(0.0, depth), 10, none);
        try_line(o, plan_point(w, 0.0), plan_point(w, depth), 10, none);
    }
}

void directed_snap_visitor::visit(placebox&) {}

void directed_snap_visitor::visit_guide(const guide& g)
{
    if (g.get_axis() == GUIDE_AXIS_Y || m_priority > 20) {
        return;
    }
    const bool on_x = g.get_axis() == GUIDE_AXIS_X;
    // For a guide on the other axis the angle is turned by 90 degrees, so in both cases a value
    // near 0 or 180 means that the line meets the guide squarely. A drawn angle of 90 gives 90 for
    // an X guide, which is refused, and 0 for the other kind, which is accepted.
    const double a = on_x ? mod_angle(geometry::global_angle(m_u)) : mod_angle(geometry::global_angle(m_u) - 90.0);
    if (!(std::fabs(a) < 1.0 || std::fabs(mod_angle(a - 180.0)) < 1.0)) {
        return;
    }
    const double v = g.get_value();
    // The points 10 to either side of m_point only give the guide its direction; the line built
    // from them is unbounded.
    const geometry::line l = on_x ? geometry::line(plan_point(v, m_point[1] - 10.0), plan_point(v, m_point[1] + 10.0))
                                  : geometry::line(plan_point(m_point[0] - 10.0, v), plan_point(m_point[0] + 10.0, v));
    plan_point x;
    if (geometry::intersection(geometry::line(m_point, m_point + m_u), l, x)) {
        take(distance(m_point, x), 20, x);
    }
}

} // namespace zel::doors
