// The interior queries of the order drawings.
#include "catalogue/drawings/interior_queries.h"

#include "catalogue/doors/doors_util.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>

namespace zel::drawings {

corner_module* get_end_corner_module(const interior& i, int side)
{
    const auto* walled = dynamic_cast<const walled_interior*>(&i);
    if (!walled || walled->get_sides().empty() || (side != 0 && side != 1)) {
        return nullptr;
    }
    const module_side* end = side == 0 ? walled->get_sides().front() : walled->get_sides().back();
    return dynamic_cast<corner_module*>(side == 0 ? end->get_left_module() : end->get_right_module());
}

void add_unique(std::vector<int>& values, int value)
{
    if (std::find(values.begin(), values.end(), value) == values.end()) {
        values.push_back(value);
    }
}

std::vector<int> get_top_levels(const interior& i)
{
    int base = 0;
    if (const interior_info* policy = i.get_interior_info();
        policy && policy->module_heights_include_allowance()) {
        base = policy->get_height_allowance(&i) + policy->get_height_extra();
    }
    std::vector<int> levels;
    for (const module* m : i.get_modules()) {
        add_unique(levels, m->get_height() + base);
    }
    for (int side : {0, 1}) {
        if (const corner_module* c = get_end_corner_module(i, side)) {
            add_unique(levels, c->get_height());
        }
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::pair<int, int> get_wall_distances(const object_space& space, const interior& i)
{
    int left = -1;
    int right = -1;
    vector3<double> a = i.local_to_world(vector3<double>(0.0, 0.0, 0.0));
    vector3<double> b = i.local_to_world(vector3<double>(i.get_width(), 0.0, 0.0));
    if (const corner_module* c = get_end_corner_module(i, 0)) {
        a = c->local_to_world(vector3<double>(0.0, 0.0, 0.0));
    }
    if (const corner_module* c = get_end_corner_module(i, 1)) {
        b = c->local_to_world(vector3<double>(0.0, 0.0, 0.0));
    }
    const geometry::vector<double, 2> pa(a.x, a.z);
    const geometry::vector<double, 2> pb(b.x, b.z);
    if ((pb - pa).length() < 1e-9) {
        return {left, right};
    }
    const geometry::line through(pa, pb);
    for (const auto& [name, w] : space.get_walls()) {
        geometry::vector<double, 2> p;
        if (!geometry::intersection(through, doors::get_wall_line(w), p)) {
            continue;
        }
        const double x = i.world_to_local(vector3<double>(p[0], 0.0, p[1])).x;
        if (x < 0) {
            const int d = static_cast<int>((p - pa).length());
            if (left == -1 || d < left) {
                left = d;
            }
        } else if (x > i.get_width()) {
            const int d = static_cast<int>((p - pb).length());
            if (right == -1 || d < right) {
                right = d;
            }
        }
    }
    return {left == -1 ? -1 : to_mm(left), right == -1 ? -1 : to_mm(right)};
}

std::vector<primitives::basic_object*> collect_layer_primitives(object* o, unsigned set,
                                                                const std::vector<int>& layers)
{
    std::vector<primitives::basic_object*> found;
    if (!o) {
        return found;
    }
    if (std::find(layers.begin(), layers.end(), o->get_layer_index()) != layers.end()) {
        found = o->get_primitives(set);
    }
    for (object* child : o->get_child_objects()) {
        const std::vector<primitives::basic_object*> below = collect_layer_primitives(child, set, layers);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

std::vector<torva_plateau*> collect_torva_plateaus(const object_space& space, bool marked_only)
{
    std::vector<torva_plateau*> found;
    for (auto it = space.get_objectmap_begin(); it != space.get_objectmap_end(); ++it) {
        auto* p = dynamic_cast<torva_plateau*>(it->second);
        if (p && (!marked_only || p->is_marked())) {
            found.push_back(p);
        }
    }
    return found;
}

} // namespace zel::drawings
