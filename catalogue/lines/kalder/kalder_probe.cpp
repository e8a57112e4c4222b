// The Kalder wall probe: the distance from an object's front corners back
// along its side lines to the nearest wall or wall obstacle at a height.
#include "catalogue/doors/core/doors_util.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>

namespace zel {

namespace {

vector3<double> corner(const sized_object& o, int x, int y, int z)
{
    return o.local_to_world(vector3<double>(x, y, z));
}

// The distance from the front corner to the wall along one side line, less
// the slope's reach; nothing when the line misses the wall, when a corner
// stands behind the wall or its slope, or when the wall is in front.
bool side_distance(const geometry::line& side, const geometry::line_segment& s, const wall& w,
                   const vector3<double>& back, const vector3<double>& front, double inset, double& distance)
{
    geometry::vector<double, 2> g;
    if (!geometry::intersection(side, s, g)) {
        return false;
    }
    const int z0 = static_cast<int>(w.world_to_local(back).z);
    const int z1 = static_cast<int>(w.world_to_local(front).z);
    if (!(z0 - inset > 0 && z1 - inset > 0 && z1 > z0)) {
        return false;
    }
    distance = (g - flatten(front)).length() - inset;
    return true;
}

// Where the ray first enters the box, in world coordinates.
bool ray_hit(const ray& r, const collision_box& box, vector3<double>& point)
{
    double enter = 0.0;
    double leave = 0.0;
    if (!ray_box_span(r, box, enter, leave)) {
        return false;
    }
    point = r.get_origin() + r.get_direction() * enter;
    return true;
}

} // namespace

wall_probe_result probe_wall_distance(const sized_object& o, const object_space& space, int a)
{
    const vector3<int> size = o.get_size();
    const vector3<double> p0 = corner(o, 0, a, 0);
    const vector3<double> p1 = corner(o, 0, a, size.z);
    const vector3<double> p2 = corner(o, size.x, a, 0);
    const vector3<double> p3 = corner(o, size.x, a, size.z);
    const geometry::line left(flatten(p0), flatten(p1));
    const geometry::line right(flatten(p2), flatten(p3));

    wall_probe_result result;
    for (const auto& [id, w] : space.get_walls()) {
        if (!w) {
            continue;
        }
        const geometry::line_segment s = doors::get_wall_line(w);
        double inset = 0.0;
        // A slope reaches into the room at the height by its run per rise.
        if (w->has_slope() && w->get_slope_startheight() < a) {
            const double rise = static_cast<double>(w->get_height() - w->get_slope_startheight());
            inset = (a - w->get_slope_startheight()) / (rise / w->get_slope_depth());
        }
        double d_left = 2147483647.0;
        double d_right = 2147483647.0;
        const bool by_left = side_distance(left, s, *w, p0, p1, inset, d_left);
        const bool by_right = side_distance(right, s, *w, p2, p3, inset, d_right);
        if (!by_left && !by_right) {
            continue;
        }
        if (d_left <= d_right && d_left < result.distance) {
            result.distance = d_left;
            result.found = true;
        }
        if (d_right <= d_left && d_right < result.distance) {
            result.distance = d_right;
            result.found = true;
        }
    }

    // Obstacles reaching the height: both rays alike, every obstacle before
    // the doorways are judged, so the map's order does not count (W16).
    const ray rays[] = {ray(p0, p0 - p1), ray(p2, p2 - p3)};
    const vector3<double> fronts[] = {p1, p3};
    bool through_doorway = false;
    for (const wall_obstacle* obstacle : space.get_wall_obstacles()) {
        if (obstacle->get_position().y >= a ||
            obstacle->get_position().y + obstacle->get_size().y < a) {
            continue;
        }
        const collision_box box(*obstacle);
        bool hit = false;
        for (int i = 0; i < 2; ++i) {
            vector3<double> point;
            if (!ray_hit(rays[i], box, point)) {
                continue;
            }
            hit = true;
            const double distance = (point - fronts[i]).length();
            if (distance < result.distance) {
                result.distance = distance;
                result.found = true;
            }
        }
        if (hit && obstacle->has_doorway()) {
            const collision_box doorway(
                obstacle, vector3<double>(obstacle->get_doorway_begin(), 0.0, 0.0),
                vector3<double>(obstacle->get_doorway_end() - obstacle->get_doorway_begin(),
                                obstacle->get_doorway_height(), obstacle->get_size().z));
            vector3<double> point;
            through_doorway = through_doorway || ray_hit(rays[0], doorway, point) || ray_hit(rays[1], doorway, point);
        }
    }
    if (through_doorway) {
        result.found = false;
    }
    return result;
}

} // namespace zel
