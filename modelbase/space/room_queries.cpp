// zel::room_object: where a point lies in the room, the free floor around an
// object and the ceiling height under the wall slopes.
#include "modelbase/space/room_object.h"
#include "modelbase/space/room_extent.h"

#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {

namespace {

using plan_point = room_object::plan_point;

// Answers three kinds of question about a plan point or an object's box: whether it lies in the
// room or in a wall, how far the floor is free around it, and how high the ceiling is there. The
// free-floor searches send lines through the box or point and let narrow_by_walls keep the nearest
// wall crossing on both sides, working on the walls' inner reference lines. The ceiling queries
// build on one another: get_sloped_wall_at picks the wall, get_roomheight_at turns it into a
// height, and limit_height_at and the strict form of contains_object use that height. The queries
// are const and read the walls, closed flag and floor polygon as they stand, so recalc_floor must
// have run after a wall change before contains_point is asked.
constexpr double boundary_tolerance = 0.5;

double cross(const plan_point& a, const plan_point& b)
{
    return a[0] * b[1] - a[1] * b[0];
}

// Where the line p + t·d meets the segment a–b (t along d), or nothing.
bool hit_segment(const plan_point& p, const plan_point& d, const plan_point& a, const plan_point& b,
                 double& t)
{
    const plan_point e = b - a;
    const double denominator = cross(d, e);
    // A line parallel to the segment has no single crossing, and dividing by a cross product near
    // zero would give a huge or undefined t.
    if (std::fabs(denominator) < 1e-12) {
        return false;
    }
    const plan_point ap = a - p;
    // Both parameters come from p + t·d = a + u·e. With p (0, 0), d (1, 0), a (500, -100) and b
    // (500, 300), e is (0, 400), the denominator 400, t = 500 and u = 0.25, so the line meets the
    // segment a quarter of the way along. A negative t is a hit behind p.
    t = cross(ap, e) / denominator;
    const double u = cross(ap, d) / denominator;
    // The small slack on u lets a line through the joint of two walls hit at least one of them
    // despite rounding.
    return u >= -1e-9 && u <= 1.0 + 1e-9;
}

// Narrows [low, high] (offsets along d from p) to the nearest segments behind and ahead.
void narrow_by_walls(const std::vector<wall*>& walls, const plan_point& p, const plan_point& d, double& low,
                     double& high)
{
    for (const wall* w : walls) {
        double t = 0.0;
        if (!hit_segment(p, d, flatten(w->get_start_point()), flatten(w->get_end_point()), t)) {
            continue;
        }
        // A point on a wall's face has the wall behind it when the room
        // (the wall's local +z) lies ahead along d.
        bool ahead = t > 0.0;
        if (std::fabs(t) < 1e-6) {
            // The difference of two transformed points leaves only the direction of the wall's
            // inner side, without its position. With d (1, 0) and an inward direction of (-1, 0)
            // the product is -1, so the wall counts as ahead and high closes to about 0.
            const vector3<double> inward = w->local_to_world(vector3<double>(0.0, 0.0, 1.0)) -
                                           w->local_to_world(vector3<double>(0.0, 0.0, 0.0));
            ahead = inward.x * d[0] + inward.z * d[1] < 0.0;
        }
        if (ahead) {
            high = std::min(high, t);
        } else {
            low = std::max(low, t);
        }
    }
}

} // namespace

bool room_object::contains_point(double x, double z) const
{
    if (!m_closed) {
        return false;
    }
    const plan_point p(x, z);
    const std::size_t n = m_floor_polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const geometry::line_segment edge(m_floor_polygon[i], m_floor_polygon[(i + 1) % n]);
        // The distance test comes before the polygon test because rounding could put a point on a
        // wall's face on either side; anything within half a unit of an edge is accepted.
        if (edge.get_distance(p) <= boundary_tolerance) {
            return true;
        }
    }
    return geometry::point_in_polygon(m_floor_polygon, p);
}

bool room_object::contains_object(const sized_object& o, bool strict) const
{
    if (!m_closed) {
        return true;
    }
    for (const vector3<double>& c : collision_box(o).get_world_corners()) {
        if (!contains_point(c.x, c.z)) {
            return false;
        }
        // The height is checked only in strict mode. Rounding down rather than casting keeps
        // negative coordinates consistent: -0.5 becomes -1, not 0.
        if (strict &&
            (c.y < -boundary_tolerance ||
             c.y > get_roomheight_at(int(std::floor(c.x)), int(std::floor(c.z))) + boundary_tolerance)) {
            return false;
        }
    }
    return true;
}

bool room_object::point_is_on_wall(double x, double z) const
{
    for (const wall* w : walls_in_order()) {
        const vector3<double> local = w->world_to_local(vector3<double>(x, 0.0, z));
        // The wall's local z is 0 at the inner face and negative outwards, so a thickness of 1000
        // accepts z from -1000.5 to 0.5.
        if (local.x >= -boundary_tolerance && local.x <= w->get_width() + boundary_tolerance &&
            local.z <= boundary_tolerance && local.z >= -m_wall_thickness - boundary_tolerance) {
            return true;
        }
    }
    return false;
}

xz_bounds room_object::get_xz_bounds(const object* o, const vector3<double>& origin,
                                     const vector3<double>& size, int) const
{
    xz_bounds bounds;
    if (!o) {
        return bounds;
    }
    // The size may be negative along an axis, so the ends are sorted before use.
    const double x0 = std::min(origin.x, origin.x + size.x);
    const double x1 = std::max(origin.x, origin.x + size.x);
    const double z0 = std::min(origin.z, origin.z + size.z);
    const double z1 = std::max(origin.z, origin.z + size.z);
    const double xc = (x0 + x1) / 2.0;
    const double zc = (z0 + z1) / 2.0;
    const double y = origin.y;

    // The object's axes in the plan.
    const plan_point px = flatten(o->local_to_world(vector3<double>(1.0, y, 0.0)) -
                                  o->local_to_world(vector3<double>(0.0, y, 0.0)));
    const plan_point pz = flatten(o->local_to_world(vector3<double>(0.0, y, 1.0)) -
                                  o->local_to_world(vector3<double>(0.0, y, 0.0)));

    const std::vector<wall*> walls = walls_in_order();
    // Three lines along the object's x axis, at both z edges and the middle of the box, catch
    // walls that meet only part of its depth; the tightest result wins. Offsets count from the
    // centre xc: with xc 300, low -800 and high 1200 the limits are -500 and 1500.
    for (double z : {z0, zc, z1}) {
        double low = -xz_bounds::unbounded, high = xz_bounds::unbounded;
        narrow_by_walls(walls, flatten(o->local_to_world(vector3<double>(xc, y, z))), px, low, high);
        bounds.x_min = std::max(bounds.x_min, xc + low);
        bounds.x_max = std::min(bounds.x_max, xc + high);
    }
    for (double x : {x0, xc, x1}) {
        double low = -xz_bounds::unbounded, high = xz_bounds::unbounded;
        narrow_by_walls(walls, flatten(o->local_to_world(vector3<double>(x, y, zc))), pz, low, high);
        bounds.z_min = std::max(bounds.z_min, zc + low);
        bounds.z_max = std::min(bounds.z_max, zc + high);
    }

    // A place box stands for its master: the master's neighbours decide.
    const auto* box = dynamic_cast<const placebox*>(o);
    const object* placed = box && box->get_master() ? box->get_master() : o;
    for (object* other : get_bounding_objects()) {
        const auto* s = dynamic_cast<const sized_object*>(other);
        // The object itself, its master, its own parts and whatever it is part of must not limit
        // it, or it would be hemmed in by its own body.
        if (!s || other == o || other == placed || is_part_of(other, o) || is_part_of(o, other) ||
            !s->limits_free_floor_of(*placed)) {
            continue;
        }
        // The other object's box, in the object's frame.
        double ax0 = std::numeric_limits<double>::max(), az0 = ax0;
        double ax1 = std::numeric_limits<double>::lowest(), az1 = ax1;
        // Taking the extremes of the transformed corners gives a box aligned to the object's axes,
        // so a neighbour turned against them takes up its full enclosing extent.
        for (const vector3<double>& corner : collision_box(*s).get_world_corners()) {
            const vector3<double> local = o->world_to_local(corner);
            ax0 = std::min(ax0, local.x);
            ax1 = std::max(ax1, local.x);
            az0 = std::min(az0, local.z);
            az1 = std::max(az1, local.z);
        }
        // Boxes that merely touch along an axis do not overlap there, so a neighbour flush with
        // the side does not block movement past it.
        const bool overlaps_z = az1 > z0 + 1e-6 && az0 < z1 - 1e-6;
        const bool overlaps_x = ax1 > x0 + 1e-6 && ax0 < x1 - 1e-6;
        if (overlaps_z) {
            // A neighbour limits x only if it lies wholly to one side. For a box of x 0 to 600 and
            // z 0 to 500, a neighbour of x 900 to 1500 and z 200 to 700 shares depth and brings
            // x_max down to 900. One that overlaps the box in both axes changes no limit.
            if (ax0 >= x1 - 1e-6) {
                bounds.x_max = std::min(bounds.x_max, ax0);
            } else if (ax1 <= x0 + 1e-6) {
                bounds.x_min = std::max(bounds.x_min, ax1);
            }
        }
        if (overlaps_x) {
            if (az0 >= z1 - 1e-6) {
                bounds.z_max = std::min(bounds.z_max, az0);
            } else if (az1 <= z0 + 1e-6) {
                bounds.z_min = std::max(bounds.z_min, az1);
            }
        }
    }
    return bounds;
}

// Uses one line along each world axis through the point and regards walls only, not objects. The
// results are room coordinates; a side where no wall is hit keeps the unbounded offset.
xz_bounds room_extent_at(const room_object& room, double x, double z)
{
    xz_bounds bounds;
    std::vector<wall*> walls;
    for (const auto& entry : room.get_walls()) {
        walls.push_back(entry.second);
    }
    const plan_point p(x, z);
    double low = -xz_bounds::unbounded, high = xz_bounds::unbounded;
    narrow_by_walls(walls, p, plan_point(1.0, 0.0), low, high);
    bounds.x_min = x + low;
    bounds.x_max = x + high;
    low = -xz_bounds::unbounded;
    high = xz_bounds::unbounded;
    narrow_by_walls(walls, p, plan_point(0.0, 1.0), low, high);
    bounds.z_min = z + low;
    bounds.z_max = z + high;
    return bounds;
}

wall* room_object::get_sloped_wall_at(int x, int z) const
{
    wall* lowest = nullptr;
    // Starting at the room height with a strict comparison means a slope that does not go below it
    // yields no wall, and of two equal slopes the first in map order is kept.
    double lowest_height = m_height;
    for (wall* w : walls_in_order()) {
        if (!w->has_slope()) {
            continue;
        }
        const vector3<double> local = w->world_to_local(vector3<double>(x, 0.0, z));
        // The slope covers the wall's width and reaches from the inner face up to, but not
        // including, its depth; points behind the wall are left out.
        if (local.x < 0.0 || local.x > w->get_width() || local.z < 0.0 || local.z >= w->get_slope_depth()) {
            continue;
        }
        const double h = w->get_slope_height_at(local.z);
        if (h < lowest_height) {
            lowest_height = h;
            lowest = w;
        }
    }
    return lowest;
}

int room_object::get_roomheight_at(int x, int z) const
{
    const wall* w = get_sloped_wall_at(x, z);
    if (!w) {
        return m_height;
    }
    const vector3<double> local = w->world_to_local(vector3<double>(x, 0.0, z));
    // Rounding down keeps the whole-number height from rising above the slope: 18000.7 gives
    // 18000.
    return static_cast<int>(std::floor(std::min<double>(m_height, w->get_slope_height_at(local.z))));
}

int room_object::limit_height_at(int x, int z, int h) const
{
    return std::min(h, get_roomheight_at(x, z));
}

} // namespace zel
