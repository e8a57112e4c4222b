// Clearing the shelves of a module between two levels.
#include "catalogue/carcass/carcass_parts.h"

#include <algorithm>
#include <vector>

namespace zel {

// Deletes the object's child shelves whose lower or upper y lies strictly between the levels and
// whose left or right x lies in range. Matches are collected first, so no child is deleted during
// the walk.
void delete_shelves_in_area(object* o, int level1, int level2, int left_x, int right_x)
{
    if (!o) {
        return;
    }
    const int low = std::min(level1, level2);
    const int high = std::max(level1, level2);
    const auto between = [low, high](int level) { return low < level && level < high; };
    // The x limits are inclusive and not sorted: left_x above right_x matches nothing, while the
    // levels may come in either order.
    const auto within = [left_x, right_x](int x) { return left_x <= x && x <= right_x; };
    std::vector<shelf*> doomed;
    for (object* child : o->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int>& p = s->get_position();
        const vector3<int> size = s->get_size();
        if ((between(p.y) || between(p.y + size.y)) && (within(p.x) || within(p.x + size.x))) {
            doomed.push_back(s);
        }
    }
    for (shelf* s : doomed) {
        o->delete_child(s);
    }
}

} // namespace zel
