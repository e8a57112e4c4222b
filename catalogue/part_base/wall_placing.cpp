// The wall placing rules of free-standing objects.
#include "catalogue/part_base/wall_placing.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {

wall* wall_binding::get(const object_space* space) const
{
    // The binding holds the wall's id and looks the wall up at each call, so no wall pointer is
    // kept between calls. An empty id means unbound.
    if (!space || m_wall_id.empty()) {
        return nullptr;
    }
    return space->get_wall(m_wall_id);
}

void wall_binding::bind(const wall* w)
{
    m_wall_id = w ? w->get_id() : std::string();
}

// Returns a wall only when the binding has just changed to it; null means that nothing changed,
// not that no wall is bound.
const wall* wall_binding::follow(const object_space& space, const vector3<int>& point, int attract, bool precise)
{
    if (precise) {
        return nullptr;
    }
    const auto [nearest, distance] = space.get_nearest_wall(point);
    if (!nearest || !(distance < static_cast<double>(attract))) {
        return nullptr;
    }
    const wall* bound = get(&space);
    // A bound wall still within reach wins over a nearer one, so a part dragged past a corner does
    // not flip between two walls. With attract 100, a bound wall at 80 stays although another is
    // at 20.
    if (bound && bound->distance_to(point) <= attract) {
        return nullptr;
    }
    bind(nearest);
    return nearest;
}

vector3<int> pull_into_room(const object_space& space, const vector3<int>& point, bool onto_wall_line)
{
    if (space.contains_point(point.x, point.z)) {
        return point;
    }
    const wall* nearest = space.get_nearest_wall(point).first;
    if (!nearest) {
        return point;
    }
    vector3<double> local = nearest->world_to_local(vector3<double>(point));
    local.z = onto_wall_line ? 0.0 : std::max(local.z, 0.0);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires. On a wall 3000 wide, local x 3200 and z -150 end at 3000 and 0.
    local.x = std::clamp(local.x, 0.0, static_cast<double>(std::max(0, nearest->get_width())));
    const vector3<double> world = nearest->local_to_world(local);
    // floor rounds down on both sides of zero (-0.5 becomes -1), where a plain cast would give 0.
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)),
            static_cast<int>(std::floor(world.z))};
}

vector3<int> onto_wall_line(const wall& w, const vector3<int>& point)
{
    vector3<int> local = w.world_to_local(point);
    // Only the distance from the wall is dropped. x is not clamped, so the result may lie beyond
    // the wall's ends.
    local.z = 0;
    return w.local_to_world(local);
}

vector3<int> magnetize_point(const object_space& space, const vector3<int>& point, int attract,
                             const object* ignore, bool snap_objects, bool snap_y,
                             const std::vector<const object*>& exclusions)
{
    bool snapped = false;
    // Whether anything snapped is not passed on; the caller gets just the rounded point.
    return round_vector(space.magnetize(vector3<double>(point), attract, ignore, true, snap_objects, snap_y,
                                        snapped, true, exclusions));
}

xz_bounds free_floor_at(const object_space& space, const sized_object& placed, const vector3<int>& point,
                        int size_rule)
{
    const vector3<int> local = placed.world_to_local(point);
    return space.get_xz_bounds(&placed, vector3<double>(local), vector3<double>(0.0, 0.0, 0.0), size_rule);
}

vector3<int> keep_in_free_floor(const sized_object& placed, const vector3<int>& point, const xz_bounds& bounds)
{
    // The bounds are applied in the placed object's own frame, so they must come from
    // free_floor_at for the same object, not moved or turned in between.
    return placed.local_to_world(bounds.enforce(placed.world_to_local(point)));
}

int first_width_along_wall(const wall* w, const vector3<int>& position, int min_width, int attract)
{
    if (!w || w->distance_to(position) > attract) {
        return min_width;
    }
    const vector3<int> along = w->world_to_local(position);
    // A negative width means drawing toward the wall's start. On a wall 3000 wide with minimum
    // 600, a start at 2500 gives -600, while exactly 2400 still fits and gives 600.
    return w->get_width() - min_width < along.x ? -min_width : min_width;
}

std::vector<vector3<int>> footprint_floor_corners(const sized_object& placed, const vector3<int>& size)
{
    // The corners use the size passed in, which may differ from the object's current one, at the
    // object's own floor level.
    return {placed.local_to_world(vector3<int>(0, 0, 0)), placed.local_to_world(vector3<int>(size.x, 0, 0)),
            placed.local_to_world(vector3<int>(0, 0, size.z)), placed.local_to_world(vector3<int>(size.x, 0, size.z))};
}

int lowest_ceiling_over(const object_space& space, const sized_object& placed, const vector3<int>& size,
                        int height)
{
    int lowest = std::numeric_limits<int>::max();
    for (const vector3<int>& corner : footprint_floor_corners(placed, size)) {
        // The ceiling is sampled at the four corners only, and the lowest answer counts.
        lowest = std::min(lowest, space.limit_height_at(corner.x, corner.z, height));
    }
    return lowest;
}

} // namespace zel
