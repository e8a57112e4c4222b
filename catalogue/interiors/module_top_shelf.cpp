// The top shelf of a walled module or a corner module after a change of its
// height: the limit it may reach (under a slope for a walled module, below
// the ceiling clearance, on the raster), and the shelf moved to it or a new
// top shelf added there. A walled module's moved or added shelf becomes its
// construction shelf; a corner module's keeps its type, and a corner module
// with a single corner shelf always has it at the limit.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/space/object_space.h"

#include <algorithm>
#include <map>

namespace zel {

namespace {

constexpr char top_shelf_not_on_raster_flag[] = "FLAG_HEIGHTS_NOT_ON_RASTER";

// What the two variants do differently.
struct top_shelf_rule
{
    // A walled module: the slope limits the top, its holder's raster flag
    // counts, moved shelves become construction shelves.
    bool walled;
};

void top_shelf_move(shelf& s, int level, const top_shelf_rule& rule)
{
    vector3<int> at = s.get_position();
    at.y = level;
    s.set_position(at);
    if (rule.walled) {
        s.set_shelf_type(1);
    }
}

void top_shelf_move(corner_shelf& s, int level, const top_shelf_rule&)
{
    vector3<int> at = s.get_position();
    at.y = level;
    s.set_position(at);
}

// The limit of the top shelf, or false when no raster place under the slope
// takes it (the shelves then stay where they are, D-356).
bool top_shelf_limit(walled_module& m, const top_shelf_rule& rule, int& limit)
{
    const interior_info* policy = m.get_interior_info();
    if (!policy) {
        return false;
    }
    const int thickness = policy->get_default_thickness(nullptr, nullptr);
    object_space* space = m.get_object_space();
    const int room = space ? space->get_height() : 0;
    limit = space ? m.get_max_height(room) : m.get_height() - thickness;
    if (rule.walled) {
        const int free_top = m.get_top_under_slope();
        if (m.get_height() > free_top) {
            int under_slope = free_top - thickness;
            if (!m.snap_part_height(under_slope, 0)) {
                return false;
            }
            limit = std::min(limit, under_slope);
        }
    }
    if (space) {
        const object* parent = m.get_parent();
        const bool off_raster = m.get_flag(top_shelf_not_on_raster_flag) ||
                                (rule.walled && parent && parent->get_flag(top_shelf_not_on_raster_flag));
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

// The shelves of class S by height (of two at one height the first met
// keeps the place): the highest below the limit follows it when it lies
// within two raster steps, else a copy of it is added at the limit; the
// lowest at or above the limit comes down to it. With `single`, a module
// holding only one such shelf has it at the limit whichever way it changed.
template <class S>
void adjust_top_shelf_of(walled_module& m, const vector3<int>& old_size, const vector3<int>& new_size,
                         const top_shelf_rule& rule, bool single)
{
    // A module without a line has no board thickness nor raster (D-355).
    if (!m.get_interior_info() || old_size.y == new_size.y) {
        return;
    }
    int limit = 0;
    if (!top_shelf_limit(m, rule, limit)) {
        return;
    }
    std::map<int, S*> by_height;
    int count = 0;
    for (object* child : m.get_child_objects()) {
        if (auto* s = dynamic_cast<S*>(child)) {
            ++count;
            by_height.emplace(s->get_position().y, s);
        }
    }
    if (by_height.empty()) {
        return;
    }
    const int reach = 2 * m.get_interior_info()->get_raster_step();
    S* above = nullptr;
    for (auto it = by_height.rbegin(); it != by_height.rend(); ++it) {
        S* s = it->second;
        const int level = it->first;
        if (level < limit) {
            if (!above) {
                if (level < limit - reach) {
                    object* cloned = s->clone();
                    auto* copy = dynamic_cast<S*>(cloned);
                    if (copy) {
                        top_shelf_move(*copy, limit, rule);
                    }
                    if (!copy || !m.add_object(copy)) {
                        delete cloned;
                    }
                } else {
                    top_shelf_move(*s, limit, rule);
                }
            } else if (above->get_position().y >= limit) {
                top_shelf_move(*above, limit, rule);
            }
        } else if (single && count == 1) {
            top_shelf_move(*s, limit, rule);
        }
        above = s;
    }
}

} // namespace

void adjust_top_shelf(walled_module* m, const vector3<int>& old_size, const vector3<int>& new_size)
{
    if (m) {
        adjust_top_shelf_of<shelf>(*m, old_size, new_size, top_shelf_rule{true}, false);
    }
}

void adjust_top_corner_shelf(corner_module* m, const vector3<int>& old_size, const vector3<int>& new_size)
{
    if (m) {
        adjust_top_shelf_of<corner_shelf>(*m, old_size, new_size, top_shelf_rule{false}, true);
    }
}

} // namespace zel
