// The level a footprint stands on: the box obstacles under its corners and
// the floor panels under it.
#include "catalogue/boards/obstacle_levels.h"

#include "catalogue/boards/board_panels.h"
#include "catalogue/part_base/wall_placing.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"

#include <algorithm>

namespace zel {

bool obstacle_holds_along(int local, int extent, const std::array<int, 4>& footprint_locals)
{
    // Strictly between the edges the other corners don't matter.
    if (local > 0 && local < extent) {
        return true;
    }
    if (local == 0) {
        // A footprint with locals {-500, 0, 0, -500} only touches the near edge from outside and
        // is not held; with {0, 500, 500, 0} it reaches over the obstacle and is.
        return std::any_of(footprint_locals.begin(), footprint_locals.end(), [](int v) { return v >= 1; });
    }
    if (local == extent) {
        return std::any_of(footprint_locals.begin(), footprint_locals.end(),
                           [extent](int v) { return v < extent; });
    }
    return false;
}

obstacle_level combine_obstacle_levels(const std::array<int, 4>& corner_tops, const std::vector<int>& panel_tops)
{
    obstacle_level result;
    result.level = corner_tops[0];
    for (int top : corner_tops) {
        // Comparing with the running minimum is enough to find any difference. Tops {800, 800, 0,
        // 0} clear the flag at the third corner and leave level 0.
        if (top != result.level) {
            result.level_footing = false;
        }
        result.level = std::min(result.level, top);
    }
    for (int top : panel_tops) {
        // Panels only raise the level and leave level_footing alone: a panel top of 190 over the
        // level 0 above gives 190, still with uneven footing.
        result.level = std::max(result.level, top);
    }
    return result;
}

obstacle_level find_obstacle_limits(const sized_object* o, const object_space* space, const vector3<int>& size)
{
    if (!o || !space) {
        return {};
    }
    const std::vector<vector3<int>> corners = footprint_floor_corners(*o, size);
    // A corner that no box holds keeps 0, the floor.
    std::array<int, 4> tops = {0, 0, 0, 0};
    std::vector<int> panel_tops;
    for (const auto& entry : space->get_objects()) {
        const object* candidate = entry.second;
        if (const auto* box = dynamic_cast<const box_obstacle*>(candidate)) {
            // A box raised off the floor or sunk below it is ignored.
            if (box->get_position().y != 0) {
                continue;
            }
            std::array<int, 4> xs{};
            std::array<int, 4> zs{};
            // All four corners are converted before any is tested, because the edge rule looks at
            // the whole footprint. In the box's own frame its width and depth are the limits,
            // however it is rotated.
            for (std::size_t k = 0; k < 4; ++k) {
                const vector3<int> local = box->world_to_local(corners[k]);
                xs[k] = local.x;
                zs[k] = local.z;
            }
            for (std::size_t k = 0; k < 4; ++k) {
                if (obstacle_holds_along(xs[k], box->get_width(), xs) &&
                    obstacle_holds_along(zs[k], box->get_depth(), zs)) {
                    tops[k] = box->get_height() + box->get_position().y;
                }
            }
        } else if (const auto* panel = dynamic_cast<const floor_panel*>(candidate)) {
            const auto* sized = dynamic_cast<const sized_object*>(panel);
            if (!sized) {
                continue;
            }
            // A panel is under the footprint when one of its corners stands on it.
            for (const vector3<int>& corner : corners) {
                const vector3<int> local = sized->world_to_local(corner);
                // Edges count here without a look at the other corners, unlike for boxes.
                if (local.x >= 0 && local.x <= sized->get_width() && local.z >= 0 && local.z <= sized->get_depth()) {
                    panel_tops.push_back(sized->get_height() + sized->get_position().y);
                    // One corner is enough, so each panel adds its top at most once.
                    break;
                }
            }
        }
    }
    return combine_obstacle_levels(tops, panel_tops);
}

} // namespace zel
