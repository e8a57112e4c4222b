// The kinds of variable drawer in the walled modules: what their placing
// reads of the module and its line (catalogue/drawers/double_vardrawer_set.h
// declares them).
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"

#include <vector>

namespace zel {

namespace interiors_drawer_kinds_placing {

// Whether the module's line would give the part the colour of every
// variable drawer in the module (flag 0: the main colour).
bool agrees_with_module_drawers(const object* part, object* reference)
{
    auto* module = dynamic_cast<walled_module*>(reference);
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return true;
    }
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(module)) {
        if (d == part) {
            continue;
        }
        const refcount_ptr<object_color> colour = d->get_color();
        if (info->get_allowed_color(colour, part, 0).get() != colour.get()) {
            return false;
        }
    }
    return true;
}

} // namespace interiors_drawer_kinds_placing

using namespace interiors_drawer_kinds_placing;

bool variable_size_pullshelf::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                     object* reference)
{
    if (!variable_size_drawer::adapt_placing_position(placed, position, reference)) {
        return false;
    }
    return get_variant() == 1 || agrees_with_module_drawers(this, reference);
}

bool pants_drawer_rack::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return variable_size_drawer::adapt_placing_position(placed, position, reference) &&
           agrees_with_module_drawers(this, reference);
}

bool double_vardrawer_set::snap_rundvik_height(walled_module* module, vector3<int>& top)
{
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return false;
    }
    const int c = info->get_raster_offset(this, module) + 50;
    int snapped = 0;
    if (!info->snap_part_position(top.y + c, snapped, 0, module->get_height() + c, this, 0)) {
        return false;
    }
    top.y = snapped - c;
    return true;
}

} // namespace zel
