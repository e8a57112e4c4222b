// Questions asked of a module's subtree: the height its fronts must cover,
// the topmost inlaying drawer, whether it holds drawers or doors, and the
// orders of modules by x.
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/module.h"
#include "catalogue/turning_doors/turning_door.h"

#include <algorithm>
#include <optional>

namespace zel {

namespace {

// The height of the walled interior that holds a side panel, if any.
std::optional<int> side_interior_height(const module_side* side)
{
    if (const auto* run = side ? dynamic_cast<const walled_interior*>(side->get_parent()) : nullptr) {
        return run->get_height();
    }
    return std::nullopt;
}

// Whether a drawer sits in a drawer sub-module below the object o.
bool in_drawer_sub_module(const object* drawer, const object* o)
{
    for (const object* p = drawer->get_parent(); p && p != o; p = p->get_parent()) {
        if (dynamic_cast<const drawer_sub_module*>(p) || dynamic_cast<const drawer_sub_module_v2*>(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

int get_module_outer_height(const module* m)
{
    if (!m) {
        return 0;
    }
    int height = m->get_height();
    if (const auto* run = dynamic_cast<const walled_interior*>(m->get_parent())) {
        height = std::max(height, run->get_height());
    }
    if (const auto* corner = dynamic_cast<const corner_module*>(m)) {
        for (const module_side* side : {corner->get_left_side(), corner->get_right_side()}) {
            height = std::max(height, side_interior_height(side).value_or(height));
        }
    }
    return height;
}

std::vector<variable_size_drawer*> collect_variable_size_drawers_deep(object* o)
{
    return find_descendants<variable_size_drawer>(o);
}

std::vector<turning_door*> collect_turning_doors_deep(object* o)
{
    return find_descendants<turning_door>(o);
}

interior_object* find_top_inlaying_drawer(object* o, const object* excluded)
{
    const std::vector<variable_size_drawer*> drawers = collect_variable_size_drawers_deep(o);
    if (std::any_of(drawers.begin(), drawers.end(), [](const variable_size_drawer* d) { return d->is_onlaying(); })) {
        return nullptr;
    }
    interior_object* kept = nullptr;
    int kept_top = 0;
    auto offer = [&kept, &kept_top, excluded](interior_object* part, int top) {
        if (part != excluded && (!kept || top > kept_top)) {
            kept = part;
            kept_top = top;
        }
    };
    // A drawer's top counts 50 above its body, a front's at its edge.
    for (variable_size_drawer* d : drawers) {
        offer(d, d->get_position().y + d->get_height() + 50);
    }
    for (variable_size_drawer_blende* front : find_descendants<variable_size_drawer_blende>(o)) {
        offer(front, front->get_position().y + front->get_height());
    }
    return kept;
}

bool contains_drawer_or_door(object* o, bool onlaying)
{
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(o)) {
        if (!in_drawer_sub_module(d, o) && !dynamic_cast<const double_vardrawer_set*>(d) &&
            d->is_onlaying() == onlaying) {
            return true;
        }
    }
    return !collect_turning_doors_deep(o).empty();
}

bool module_x_ascending(const object* a, const object* b)
{
    return a->get_position().x < b->get_position().x;
}

bool module_x_descending(const object* a, const object* b)
{
    return b->get_position().x < a->get_position().x;
}

} // namespace zel
