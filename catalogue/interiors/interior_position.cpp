// Where a walled interior may stand while it is placed: the wall it snaps
// to, the point pulled into the room, and the lowest ceiling over its
// footprint (the level under it: catalogue/boards/obstacle_levels.h).
#include "catalogue/part_base/adapt_position_visitor.h"
#include "catalogue/part_base/wall_placing.h"
#include "catalogue/interiors/corner_rules.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/xz_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

namespace {

// How far a plan point lies from a wall's reference line (its segment).
int distance_to_wall(const wall& w, const vector3<int>& point)
{
    const vector3<int> local = w.world_to_local(point);
    const int along = local.x < 0 ? -local.x : local.x > w.get_width() ? local.x - w.get_width() : 0;
    return static_cast<int>(std::lround(std::hypot(static_cast<double>(along), static_cast<double>(local.z))));
}

} // namespace

int find_min_room_height(const object_space* space, const sized_object* o, const vector3<int>& size)
{
    if (!space) {
        return 0;
    }
    int height = space->get_height();
    if (!o) {
        return height;
    }
    for (const vector3<int>& corner : footprint_floor_corners(*o, size)) {
        height = std::min(height, space->get_roomheight_at(corner.x, corner.z));
    }
    return height;
}

// Without walls there is no wall to snap to or to pull the point onto: the
// point keeps what the magnetizing and the line's visitor give it. The run
// and the object being placed are no candidates of the visitor: a point
// moved a little would snap back onto their own edges.
bool walled_interior::adapt_interior_position(vector3<int>& position, sized_object* positioned)
{
    const vector3<int> requested = position;
    const int attract = settings::attract_distance;
    if (get_placement_step() == 0) {
        position.y = 0;
    }
    object_space* space = positioned ? positioned->get_object_space() : nullptr;
    if (!space) {
        return true;
    }
    const auto [nearest, distance] = space->get_nearest_wall(position);
    adapt_interior_position_visitor* visitor = get_adapt_position_visitor();
    if (visitor) {
        visitor->set_reference_object(this);
        visitor->set_context_object(positioned);
        visitor->set_best_distance(2147483647.0);
    }
    const module_info& info = get_module_info();
    const bool precise = positioned->precise_placing();
    if (nearest) {
        const int dist = distance > 1.0e9 ? 1000000000 : static_cast<int>(std::lround(distance));
        const wall* snap = get_snap_wall();
        if (adopts_nearest_wall(precise, info.get_placement_kind(), dist, snap != nullptr,
                                snap ? distance_to_wall(*snap, position) : 0, attract)) {
            set_snap_wall(nearest);
            positioned->set_rotation(nearest->get_rotation());
        }
    }
    const interior_info* policy = get_interior_info();
    const int size_rule = policy ? policy->get_size_rule() : 0;
    if (nearest) {
        if (!space->contains_point(position.x, position.z)) {
            vector3<int> local = nearest->world_to_local(position);
            pull_onto_wall_segment(local.x, local.z, nearest->get_width());
            position = nearest->local_to_world(local);
        }
        if (info.get_placement_kind() == 2) {
            vector3<int> local = nearest->world_to_local(position);
            local.z = 0;
            position = nearest->local_to_world(local);
        }
    }
    // The free floor around the point, in the placed object's frame.
    const vector3<int> local = positioned->world_to_local(position);
    const xz_bounds bounds = space->get_xz_bounds(positioned, vector3<double>(local.x, local.y, local.z),
                                                  vector3<double>(0.0, 0.0, 0.0), size_rule);
    position = positioned->local_to_world(local);
    if (!precise) {
        bool snapped = false;
        const vector3<double> p = space->magnetize(
            vector3<double>(position.x, position.y, position.z), attract, positioned, true, true, false, snapped, true);
        position = vector3<int>(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                                static_cast<int>(std::lround(p.z)));
    }
    if (!visitor) {
        return true;
    }
    visitor->set_query_point(position);
    visitor->set_result_point(position);
    visitor->set_object_position(positioned->get_position());
    visitor->set_requested_point(requested);
    std::vector<sized_object*> candidates;
    for (const auto& entry : space->get_objects()) {
        auto* candidate = dynamic_cast<sized_object*>(entry.second);
        if (candidate && candidate != this && candidate != positioned && candidate->is_toplevel_objecttype() &&
            adapt_position_visitor::footprint_holds(*candidate, position)) {
            candidates.push_back(candidate);
        }
    }
    for (sized_object* candidate : candidates) {
        if (!candidate->accept(*visitor, false)) {
            visitor->visit_sized_object(*candidate);
        }
    }
    const vector3<int> result = visitor->get_result_point();
    if (precise) {
        position.y = result.y;
        return true;
    }
    vector3<int> placed = bounds.enforce(positioned->world_to_local(result));
    // A run whose depth would reach into what stands before it (the sliding
    // doors of a wardrobe) stands against the wall behind, where the free
    // floor between them is deep enough: a click anywhere in that space puts
    // the run there.
    const int depth = positioned->get_size().z;
    if (depth > 0 && bounds.z_min > -xz_bounds::unbounded && bounds.z_max < xz_bounds::unbounded &&
        placed.z + depth > bounds.z_max && bounds.z_max - bounds.z_min >= depth) {
        placed.z = static_cast<int>(std::ceil(bounds.z_min));
    }
    position = positioned->local_to_world(placed);
    return true;
}

} // namespace zel
