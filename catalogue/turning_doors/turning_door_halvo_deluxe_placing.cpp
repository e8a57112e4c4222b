// The Halvo Deluxe door on its module: from the line's base height up to the
// module's door top level, and never over drawers in drawer sub-modules.
#include "catalogue/turning_doors/halvo_deluxe_door.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/placebox.h"

namespace zel {

namespace {

bool inside_drawer_sub_module(const object* o)
{
    for (const object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (dynamic_cast<const drawer_sub_module*>(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool turning_door_halvo_deluxe::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                       object* reference)
{
    if (auto* m = dynamic_cast<carcass_module*>(reference)) {
        if (const interior_info* line = m->get_interior_info()) {
            position.y = line->get_base_height();
        }
    }
    return turning_door::adapt_placing_position(placed, position, reference);
}

bool turning_door_halvo_deluxe::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* line = m ? m->get_interior_info() : nullptr;
    if (line) {
        size.y = m->get_height() - line->get_base_height();
    }
    const bool answer = turning_door::adapt_placing_size(placed, size, reference);
    if (!m || !line) {
        return answer;
    }
    // A place the hinged doors refuse keeps the reason they gave (an opening
    // too narrow, say): the checks of the Halvo Deluxe modules come after it.
    if (!answer && placed && !placed->get_error_msg_id().empty()) {
        return false;
    }
    const bool placing = dynamic_cast<placebox*>(placed) != nullptr;
    // The door's name with the side it will hang on once placed.
    const auto name = [&] {
        return placing_name(hinge_side_once_placed(placed ? static_cast<const object*>(placed) : this, *m, &size.x));
    };
    if (auto* run = dynamic_cast<interior*>(m->get_parent())) {
        for (variable_size_drawer* drawer : collect_variable_size_drawers_deep(run)) {
            if (inside_drawer_sub_module(drawer)) {
                if (placing) {
                    note_refusal(catalogue_text_with("ERR_HALVO_DELUXE_DRAWER_SUB_MODULE", {name()}));
                }
                return false;
            }
        }
    }
    const sized_object* box = placed ? placed : this;
    int top = box->get_position().y + size.y;
    if (placed == this) {
        top = get_reference_position().y + size.y;
    }
    if (top != line->get_part_top_offset(m)) {
        if (placing) {
            note_refusal(catalogue_text_with("ERR_HALVO_DELUXE_FULL_HEIGHT", {name()}));
        }
        return false;
    }
    return answer;
}

} // namespace zel
