// The stepped interior's placing width and size rule.
#include "catalogue/interiors/stepped_interior.h"

#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/interiors/run_layout.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zel {

bool stepped_interior::accept(visitor& v, bool go_up)
{
    return accept_as<stepped_interior, walled_interior>(*this, v, go_up);
}

p_interface* stepped_interior::status_host() const
{
    return current_host();
}

bool stepped_interior::adapt_placing_size(sized_object* placed, vector3<int>& size, object*)
{
    const interior_info* policy = get_interior_info();
    // Without a placed object the interior sizes itself.
    sized_object* o = placed ? placed : this;
    const int w = get_placing_width();
    if (get_placement_step() != 0) {
        // During a placement step the width may grow but not drop below the placing width. The
        // sign is kept because it tells the direction of the run; a width of 0 counts as positive.
        if (std::abs(size.x) < w) {
            size.x = (size.x < 0 ? -1 : 1) * w;
        }
        if (!o->precise_placing()) {
            vector3<int> turned;
            const int rotation = quantize_direction(size, turned);
            size = turned;
            o->set_rotation(std::trunc(o->get_rotation() + rotation));
            size.z = get_module_info().get_depth() > 0 ? get_module_info().get_depth() : size.z;
        }
    } else {
        size.x = w;
        if (const wall* snap = get_snap_wall()) {
            const vector3<int> local = snap->world_to_local(o->get_position());
            // Near the snap wall the run flips when less than its own width is left towards the
            // wall's end: on a wall of 4000 with a width of 640, any x beyond 3360 makes it grow
            // back towards the start.
            if (std::abs(local.z) <= settings::attract_distance && local.x > snap->get_width() - w) {
                size.x = -w;
            }
        }
        if (policy) {
            size.z = policy->get_min_depth(this);
        }
    }
    // Both branches only propose a size; the snapping and the verdict come from
    // adapt_interior_size.
    return adapt_interior_size(o, size);
}

bool stepped_interior::adapt_interior_size(sized_object* o, vector3<int>& size)
{
    object_space* space = o ? o->get_object_space() : nullptr;
    if (!space) {
        return false;
    }
    const interior_info* policy = sizing_policy();
    if (!policy) {
        return false;
    }
    // A run made with a chosen height follows the mouse at that height (the
    // height typed into the measuring dialog stays); the room still caps it.
    const module_info& info = get_module_info();
    // This must come before the obstacle and height steps below, which read size.y and may still
    // lower it.
    if (info.takes_record_height() && !o->precise_placing() && info.get_height() > 0) {
        size.y = info.get_height();
    }
    bool ok = true;
    int snapped_depth = 0;
    if (policy->snap_position(size.z, snapped_depth)) {
        size.z = snapped_depth;
    }
    const xz_bounds bounds = space->get_xz_bounds(o, vector3<double>(0, 0, 0),
                                                  vector3<double>(size.x, size.y, size.z), policy->get_size_rule());

    const int t = policy->get_side_thickness();
    const int w = get_module_info().get_width();
    const measure_obj steps = stepped_widths(t, w, policy->get_first_step_value(), policy->get_layout_limit());
    // Kept before the bounds cut the size: the step search needs the width and direction that were
    // asked for and does its own capping to the room.
    const vector3<int> wished = size;
    size = bounds.enforce(size);
    // The room's free width on the side the run grows to.
    const double free = wished.x < 0 ? -bounds.x_min : bounds.x_max;
    // The cap keeps the value within int, since converting a larger double is undefined. The depth
    // bounds below are clamped for the same reason.
    const int room_width = static_cast<int>(std::min(free, 1.0e9));
    const stepped_width snapped = snap_stepped_width(wished.x, room_width, steps, t, w);
    size.x = snapped.width;
    if (snapped.outside_room) {
        show_width_outside_room(status_host(), get_repository());
    }
    // A refusal is only noted. Height, depth and position are still worked out, so the caller gets
    // a complete size even when the result is false.
    ok = ok && snapped.accepted;

    // Needs the width settled above, since the obstacles are looked up for the size as it now
    // stands.
    const obstacle_level level = find_obstacle_limits(o, space, size);
    const int min_height = policy->get_min_height(this);
    // The height counts from the obstacle level, so that level comes off the room height along
    // with the clearance. The last standard height then caps it, which relies on the policy
    // listing its heights in rising order.
    int top = space->get_height() - policy->get_ceiling_clearance() - level.level;
    const std::vector<int> heights = policy->get_standard_heights();
    if (!heights.empty()) {
        top = std::min(top, heights.back());
    }
    int height = size.y;
    // A height that does not snap is left as it is and does not refuse the size by itself.
    if (policy->snap_height(size.y, height, min_height, top)) {
        size.y = height;
    }

    if (!o->precise_placing()) {
        int depth = 0;
        if (policy->snap_depth(size.z, depth, static_cast<int>(std::max(bounds.z_min, -1.0e9)),
                               static_cast<int>(std::min(bounds.z_max, 1.0e9)))) {
            size.z = depth;
            // The back panel's space is added only after snapping, because the policy's depths
            // leave it out here; adding it earlier would shift the value being snapped. It follows
            // the sign of the depth, so the box grows away from its origin.
            if (get_module_info().has_backpanel() && policy->depth_excludes_backpanel() &&
                policy->shift_depth_includes_backpanel()) {
                size.z += (size.z < 0 ? -1 : 1) * policy->get_backpanel_space();
            }
        } else {
            ok = false;
        }
    }

    const vector3<int> corners[] = {{0, 0, 0}, {size.x, 0, 0}, {size.x, 0, size.z}, {0, 0, size.z}};
    for (const vector3<int>& corner : corners) {
        const vector3<int> world = o->local_to_world(corner);
        // Each corner of the footprint must leave at least the smallest height above the obstacle
        // level: with a level of 100 and a minimum of 2000, a limit of 2099 at one corner refuses
        // the size.
        if (space->limit_height_at(world.x, world.z, size.y + level.level) < min_height + level.level) {
            ok = false;
        }
    }
    // On a footing the object itself is lifted to that level, also when the size was refused; x
    // and z stay as they are.
    if (level.level_footing) {
        vector3<int> p = o->get_position();
        p.y = level.level;
        o->set_position(p);
    }
    return ok;
}

} // namespace zel
