// zel::walled_interior: the parts between two drawer levels of the run, which
// go in the module whose drawer changed the run's top drawer.
#include "catalogue/interiors/walled_interior.h"

#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

// A variable drawer's level lies this far above its body.
constexpr int walled_interior_variable_drawer_rise = 50;

// The level a drawer sets in its module: its top over the module's bottom
// and the board above it; without a drawer the line's base level.
int walled_interior_drawer_level(const object* drawer, const interior_info& policy, int thickness)
{
    const auto* part = dynamic_cast<const sized_object*>(drawer);
    if (!part) {
        return policy.get_base_height() + thickness;
    }
    int top = part->get_position().y + part->get_size().y;
    // A drawer inside a sub-module counts from the module's bottom too.
    for (const object* holder = part->get_parent(); holder && !dynamic_cast<const walled_module*>(holder);
         holder = holder->get_parent()) {
        if (const auto* sized = dynamic_cast<const sized_object*>(holder)) {
            top += sized->get_position().y;
        }
    }
    if (dynamic_cast<const variable_size_drawer*>(drawer)) {
        top += walled_interior_variable_drawer_rise;
    }
    return top + thickness;
}

} // namespace

void walled_interior::clear_drawer_range(object* old_drawer, object* new_drawer, carcass_module* in_carcass)
{
    auto* in_module = dynamic_cast<walled_module*>(in_carcass);
    const interior_info* policy = get_interior_info();
    if (!in_module || get_flag("FLAG_ONLAYING_DRAWERS") || !policy || !policy->shows_blende_text()) {
        return;
    }
    const int thickness = policy->get_default_thickness(this, nullptr);
    const int old_level = walled_interior_drawer_level(old_drawer, *policy, thickness);
    const int new_level = walled_interior_drawer_level(new_drawer, *policy, thickness);
    if (old_level == new_level) {
        return;
    }
    const int lower = std::min(old_level, new_level);
    const int upper = std::max(old_level, new_level);
    // Across the whole module: every shelf in it lies within its width.
    in_module->remove_drawers_in_range(lower, upper, 0,
                                       std::max(in_module->get_width(), in_module->get_internal_width()));
}

} // namespace zel
