// The top shelf of a walled module after a change of its height: the limit
// it may reach (under a slope, below the ceiling clearance, on the raster),
// and the shelf moved to it or a new construction shelf added there.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <map>

namespace zel {

namespace {

constexpr char top_shelf_not_on_raster_flag[] = "FLAG_HEIGHTS_NOT_ON_RASTER";

void top_shelf_move(shelf& s, int level)
{
    vector3<int> at = s.get_position();
    at.y = level;
    s.set_position(at);
    s.set_shelf_type(1);
}

// The limit of the top shelf, or false when no raster place under the slope
// takes it (the shelves then stay where they are, D-356).
bool top_shelf_limit(walled_module& m, int& limit)
{
    const interior_info* policy = m.get_interior_info();
    if (!policy) {
        return false;
    }
    const int thickness = policy->get_default_thickness(nullptr, nullptr);
    const int free_top = m.get_top_under_slope();
    object_space* space = m.get_object_space();
    const int room = space ? space->get_height() : 0;
    limit = space ? m.get_max_height(room) : m.get_height() - thickness;
    if (m.get_height() > free_top) {
        int under_slope = free_top - thickness;
        if (!m.snap_part_height(under_slope, 0)) {
            return false;
        }
        limit = std::min(limit, under_slope);
    }
    if (space) {
        const object* parent = m.get_parent();
        const bool off_raster =
            m.get_flag(top_shelf_not_on_raster_flag) || (parent && parent->get_flag(top_shelf_not_on_raster_flag));
        const int clearance =
            off_raster ? policy->get_off_raster_ceiling_clearance() : policy->get_ceiling_clearance();
        const int highest = room - clearance - thickness;
        if (highest < limit) {
            int snapped = highest;
            if (policy->snap_part_position(highest, snapped, policy->get_base_height(), highest, &m, 0)) {
                limit = snapped;
            }
        }
    }
    return true;
}

} // namespace

void adjust_top_shelf(walled_module* m, const vector3<int>& old_size, const vector3<int>& new_size)
{
    // A module without a line has no board thickness nor raster (D-355).
    if (!m || !m->get_interior_info() || old_size.y == new_size.y) {
        return;
    }
    int limit = 0;
    if (!top_shelf_limit(*m, limit)) {
        return;
    }
    // By height; of two shelves at one height the first keeps the place.
    std::map<int, shelf*> by_height;
    for (object* child : m->get_child_objects()) {
        if (auto* s = dynamic_cast<shelf*>(child)) {
            by_height.emplace(s->get_position().y, s);
        }
    }
    if (by_height.empty()) {
        return;
    }
    const int reach = 2 * m->get_interior_info()->get_raster_step();
    shelf* above = nullptr;
    for (auto it = by_height.rbegin(); it != by_height.rend(); ++it) {
        shelf* s = it->second;
        const int level = it->first;
        if (level < limit) {
            if (!above) {
                if (level < limit - reach) {
                    object* cloned = s->clone();
                    auto* copy = dynamic_cast<shelf*>(cloned);
                    if (copy) {
                        top_shelf_move(*copy, limit);
                    }
                    if (!copy || !m->add_object(copy)) {
                        delete cloned;
                    }
                } else {
                    top_shelf_move(*s, limit);
                }
            } else if (above->get_position().y >= limit) {
                top_shelf_move(*above, limit);
            }
        }
        above = s;
    }
}

} // namespace zel
