// The snap handlers: sector tables, snapped directions and start points.
#include "catalogue/doors/assembly/snap_handlers.h"

#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/wall.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace zel::doors {

double snap_geometry::radians(double degrees)
{
    // The handlers keep angles in degrees, while std::sin, std::cos and std::tan take radians, so
    // each angle passes through here first.
    return degrees * std::numbers::pi / 180.0;
}

plan_point snap_geometry::to_world(const object& o, double x, double y)
{
    // The plan's second coordinate is the room's z; the height is set to 0 before the
    // transformation.
    return flatten(o.local_to_world(vector3<double>(x, 0.0, y)));
}

using snap_geometry::radians;
using snap_geometry::to_world;

namespace {

constexpr double margin = 30.0;
constexpr double tolerance = 5.0;

// Gives the sectors -90, -60 to -5, -5 to 5 (snaps to 0), 5 to 60, and 90. The gaps go to the
// nearer side: 70 becomes 60 and 80 becomes 90. The order matters on shared borders: 5 belongs to
// the middle sector and becomes 0, while -5 belongs to the oblique sector added before it and
// stays.
void add_wall_ranges(snap_handler& h)
{
    h.add_range(orientation_range(-90.0));
    h.add_range(orientation_range(-90.0 + margin, -tolerance, false));
    h.add_range(orientation_range(-tolerance, tolerance, true));
    h.add_range(orientation_range(tolerance, 90.0 - margin, false));
    h.add_range(orientation_range(90.0));
}

} // namespace

// Finds the sector with the smallest distance to the angle, which is 0 inside a sector, and then
// takes its middle or clamps the angle into it.
double orientation_range_list::apply(double angle) const
{
    const orientation_range* best = nullptr;
    double best_distance = 0.0;
    for (const orientation_range& r : m_ranges) {
        const double distance = angle < r.min_angle ? r.min_angle - angle
                                : angle > r.max_angle ? angle - r.max_angle
                                                      : 0.0;
        // The strict comparison keeps the earlier sector on a tie, which is what makes the order
        // of add_range calls significant.
        if (!best || distance < best_distance) {
            best = &r;
            best_distance = distance;
        }
    }
    if (!best) {
        return angle;
    }
    if (best->snap_to_middle) {
        return (best->min_angle + best->max_angle) / 2.0;
    }
    return angle < best->min_angle ? best->min_angle : angle > best->max_angle ? best->max_angle : angle;
}

snap_handler::~snap_handler() = default;

// The sectors are relative to the target, so the reference angle is taken off before the lookup
// and added back after it. With reference 90 and the wall sectors, a drawn 93 is 3 relative, snaps
// to 0 and gives 90.
double snap_handler::snap_angle(double angle) const
{
    const double relative = mod_angle(angle - reference.angle);
    return mod_angle(reference.angle + ranges.apply(relative));
}

double snap_handler::system_depth() const
{
    return builder ? builder->get_system_depth() : 0.0;
}

// With only_when_kept the distance counts only if the line uses it for this builder; without it,
// the line's distance is always answered. The wall handler asks the first way, the obstacle
// handler the second.
double snap_handler::wall_distance(bool only_when_kept) const
{
    const doors_info* info = builder ? builder->get_doors_info() : nullptr;
    if (!info || (only_when_kept && !info->uses_wall_distance(builder))) {
        return 0.0;
    }
    return info->get_wall_distance(builder);
}

wall_snap_handler::wall_snap_handler()
{
    add_wall_ranges(*this);
}

// Works in the wall's own coordinates, x along it and y out from its face, and converts at the
// end. Placement 0 puts the system at the wall's start, 1 at the stored position, any other value
// at the wall's far end.
plan_point wall_snap_handler::snap(double angle) const
{
    const wall* w = params.m_wall;
    if (!w) {
        return reference.origin;
    }
    const double d = system_depth();
    const double relative = mod_angle(angle - reference.angle);
    const double p = params.m_position;
    const int k = params.m_placement;
    const double width = w->get_width();
    double x = 0.0;
    double y = 0.0;
    // The oblique sectors end at exactly 60, so for a snapped angle only the directions along the
    // wall, 90 and -90, come in here. It also keeps the cosine below at 0.5 or more, so the
    // division stays bounded.
    if (relative > 60.0 || relative < -60.0) {
        y = d / 2.0 + wall_distance(true);
        const bool ahead = relative > 60.0;
        if (k == 0) {
            x = ahead ? 0.0 : d;
        } else if (k == 1) {
            // The start lies on one edge of a strip as wide as the depth, and the direction picks
            // the edge: depth 1000 at position 5000 starts at 4500 for 90 and at 5500 for -90.
            x = ahead ? p - d / 2.0 : p + d / 2.0;
        } else {
            x = ahead ? width - d : width;
        }
    } else {
        const double s = std::sin(radians(relative)) * d / 2.0;
        const double c = std::cos(radians(relative)) * d / 2.0;
        // The length an oblique system covers along the wall face. For depth 1000 at 60 degrees it
        // is 2000; placement 0 then starts at x 250, y -433, so that the system covers 0 to 2000
        // on the face.
        const double h = d / std::cos(radians(relative));
        if (k == 0) {
            x = relative > 0.0 ? c : h - c;
            y = relative > 0.0 ? -s : s;
        } else if (k == 1) {
            // The start is set back behind the face, and x is shifted so that the centre line
            // crosses the face exactly at the position, whatever the angle.
            x = p - std::fabs(s) * std::tan(radians(relative));
            y = -std::fabs(s);
        } else {
            x = relative > 0.0 ? width - h + c : width - c;
            y = relative > 0.0 ? -s : s;
        }
    }
    return to_world(*w, x, y);
}

sloped_wall_snap_handler::sloped_wall_snap_handler()
{
    // With a single sector, every drawn direction becomes the reference angle.
    add_range(orientation_range(0.0));
}

plan_point sloped_wall_snap_handler::snap(double) const
{
    return reference.origin;
}

obstacle_snap_handler::obstacle_snap_handler()
{
    add_wall_ranges(*this);
}

plan_point obstacle_snap_handler::snap(double angle) const
{
    const double d = system_depth();
    const double relative = mod_angle(angle - reference.angle);
    // The reference's own axes, e1 away from the target and e2 along it, take the place of the
    // wall coordinates; the results are already room plan points.
    const plan_point e1 = rotate(plan_point(1.0, 0.0), reference.angle);
    const plan_point e2 = rotate(plan_point(0.0, -1.0), reference.angle);
    if (relative > 60.0 || relative < -60.0) {
        return reference.foot_point + e1 * (wall_distance(false) + d / 2.0);
    }
    // The set-back is never negative, while t keeps the sign of the angle. The centre line
    // therefore runs through the foot point on either side, as for wall placement 1.
    const double s = std::fabs(std::sin(radians(relative)) * d / 2.0);
    const double t = std::tan(radians(relative)) * s;
    return reference.foot_point - e1 * s - e2 * t;
}

endside_snap_handler::endside_snap_handler()
{
    add_range(orientation_range(0.0));
}

plan_point endside_snap_handler::snap(double) const
{
    return reference.origin;
}

floorpanel_snap_handler::floorpanel_snap_handler()
{
    // Both 180 and -180 are needed because distances do not wrap around: without the second, a
    // relative -170 would go to -90.
    for (double a : {0.0, 90.0, 180.0, -90.0, -180.0}) {
        add_range(orientation_range(a));
    }
}

plan_point floorpanel_snap_handler::snap(double) const
{
    return reference.origin;
}

system_snap_handler::system_snap_handler()
{
    // A corner joint either way, or the system continued in line; a
    // direction halfway between goes to the corner.
    add_range(orientation_range(-90.0));
    add_range(orientation_range(90.0));
    add_range(orientation_range(0.0));
}

plan_point system_snap_handler::snap(double angle) const
{
    const system* s = params.door_system;
    if (!s) {
        return reference.origin;
    }
    const double width = s->get_width();
    const double depth = s->get_depth();
    const double relative = mod_angle(angle - reference.angle);
    // At a corner joint (90 or -90) sn is half the depth and c is 0; in line, sn is 0 and c is
    // half the depth. So for width 20000 and depth 1000 the right end starts at x 19500 for a
    // corner and at 20000, y 500 in line.
    const double sn = std::sin(radians(std::fabs(relative))) * depth / 2.0;
    const double c = std::cos(radians(std::fabs(relative))) * depth / 2.0;
    if (params.end == 1) {
        return to_world(*s, width - sn, relative < 0.0 ? c : depth - c);
    }
    // The left end mirrors the right one: x counts from 0, and the sign of the angle picks the
    // opposite long side.
    return to_world(*s, sn, relative < 0.0 ? depth - c : c);
}

free_snap_handler::free_snap_handler()
{
    // Each pass adds a snapping sector around a multiple of 45 and the free sector after it: 43
    // becomes 45, while 20 stays. The loop stops before 180, so that sector is added separately
    // below.
    for (double a = -180.0; a < 180.0; a += 45.0) {
        add_range(orientation_range(a - tolerance, a + tolerance, true));
        add_range(orientation_range(a + tolerance, a + 45.0 - tolerance, false));
    }
    add_range(orientation_range(180.0 - tolerance, 180.0 + tolerance, true));
}

plan_point free_snap_handler::snap(double) const
{
    return reference.origin;
}

namespace {

struct handlers
{
    std::unique_ptr<wall_snap_handler> wall;
    std::unique_ptr<sloped_wall_snap_handler> sloped_wall;
    std::unique_ptr<obstacle_snap_handler> obstacle;
    std::unique_ptr<endside_snap_handler> endside;
    std::unique_ptr<floorpanel_snap_handler> floorpanel;
    std::unique_ptr<system_snap_handler> door_system;
    std::unique_ptr<free_snap_handler> free;
};

handlers& shared()
{
    static handlers h;
    return h;
}

// Makes the handler on first request and then keeps returning the same one. The slot stays the
// owner, so callers must not delete the pointer.
template <class T> T* made(std::unique_ptr<T>& slot)
{
    if (!slot) {
        slot = std::make_unique<T>();
    }
    return slot.get();
}

} // namespace

wall_snap_handler* get_wall_snap_handler()
{
    return made(shared().wall);
}

sloped_wall_snap_handler* get_sloped_wall_snap_handler()
{
    return made(shared().sloped_wall);
}

obstacle_snap_handler* get_obstacle_snap_handler()
{
    return made(shared().obstacle);
}

endside_snap_handler* get_endside_snap_handler()
{
    return made(shared().endside);
}

floorpanel_snap_handler* get_floorpanel_snap_handler()
{
    return made(shared().floorpanel);
}

system_snap_handler* get_system_snap_handler()
{
    return made(shared().door_system);
}

free_snap_handler* get_free_snap_handler()
{
    return made(shared().free);
}

void release_snap_handlers()
{
    // Assigning empty slots destroys the handlers, so pointers handed out earlier must not be used
    // any more. A later get call makes a new handler with its sectors but without reference,
    // parameters or builder.
    shared() = handlers{};
}

} // namespace zel::doors
