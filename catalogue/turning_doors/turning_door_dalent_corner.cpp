// The Dalent door in a corner module: which door faces the corner (by the
// free runs of the corner's legs) and the grip it gets.
#include "catalogue/turning_doors/dalent_door.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"

namespace zel {

bool turning_door_dalent::faces_corner(const object* o, const carcass_module* module) const
{
    const carcass_corner* corner = module ? module->get_corner() : nullptr;
    if (!o || !corner) {
        return false;
    }
    const int b = module->get_width() - (corner->get_left_depth() + corner->get_left_shift_depth());
    const int a = module->get_depth() - (corner->get_right_depth() + corner->get_right_shift_depth());
    if (o->get_rotation() == 90.0) {
        return b < a;
    }
    return a < b;
}

void turning_door_dalent::rebuild_grips()
{
    if (!find_descendants<interior_grip>(this).empty()) {
        return;
    }
    const carcass_module* corner = carcass_corner_module_of(*this);
    const bool away = corner && !faces_corner(this, corner);
    interior_grip* grip = new_grip_model(away ? qrv_grip_none : qrv_grip_3187_inlaying, get_repository());
    if (!grip) {
        return;
    }
    grip->set_handle_orientation(1);
    add_child_object(grip);
    place_new_grip(grip, away);
}

} // namespace zel
