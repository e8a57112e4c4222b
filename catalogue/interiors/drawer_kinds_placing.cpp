// The kinds of variable drawer in the walled modules: what their placing
// reads of the module and its line (catalogue/drawers/double_vardrawer_set.h
// declares them).
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"

namespace zel {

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
