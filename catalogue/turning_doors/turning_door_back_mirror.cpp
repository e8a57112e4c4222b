// The back mirror on its turning door: where it snaps, how large it is,
// where the door's module refuses it, and its validation.
#include "catalogue/turning_doors/back_mirror.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/frames.h"

namespace zel {

namespace {

constexpr char ERR_BACK_MIRROR_NOT_ALLOWED[] = "ERR_TURNING_DOOR_MIRROR_NOT_ALLOWED";

} // namespace

bool turning_door_back_mirror::meets_internal_side(const sized_object& placed, const vector3<int>& size) const
{
    // The door is the mirror's parent, or the reference of the box that stands for it.
    const object* door = dynamic_cast<const turning_door*>(get_parent());
    if (!door) {
        door = placed.get_frame_parent();
    }
    carcass_module* m = door ? carcass_module_above(*door) : nullptr;
    if (!m) {
        return false;
    }
    for (module_internal_side* side : find_descendants<module_internal_side>(m)) {
        const vector3<int> o = transform_coords(vector3<int>(0, 0, 0), &placed, side);
        const vector3<int> c = transform_coords(size, &placed, side);
        const int lo_x = std::min(o.x, c.x);
        const int hi_x = std::max(o.x, c.x);
        // In height as the side stands, and across it: a side beside the
        // mirror's width does not meet it.
        if (o.y <= side->get_height() && c.y >= 0 && lo_x <= side->get_width() && hi_x >= 0) {
            return true;
        }
    }
    return false;
}

bool turning_door_back_mirror::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* door = dynamic_cast<turning_door*>(reference);
    if (!door) {
        return false;
    }
    position = vector3<int>(600, 1500, -get_depth());
    if (const turning_door_info* policy = door->get_turning_door_info()) {
        const bool allowed = policy->allows_back_mirror(door, this);
        if (!allowed) {
            // Said unless the line told why (a door in a corner module) (D-3463).
            note_refusal(catalogue_text_with("ERR_BACK_MIRROR_NOT_ON_DOOR", {door->get_display_name()}));
        }
        return allowed;
    }
    return true;
}

bool turning_door_back_mirror::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size.z = get_depth();
    auto* door = dynamic_cast<turning_door*>(reference);
    if (!door) {
        size.x = 3000;
        size.y = 6000;
        return false;
    }
    bool answer = false;
    if (door->get_interior_info()) {
        size.x = door->get_width() - 1200;
        size.y = door->get_height() - 3000;
        answer = size.x > 999 && size.y > 999;
    }
    if (answer && placed && meets_internal_side(*placed, size)) {
        answer = false;
    }
    return answer;
}

void turning_door_back_mirror::calc_env_dependencies()
{
    reset_error_state();
    int state = 0;
    // A mirror its door can no longer carry stays, in error, so that the
    // order does not lose it unseen.
    const auto* door = dynamic_cast<const turning_door*>(get_parent());
    if ((door && door->is_sloped()) || meets_internal_side(*this, get_size())) {
        state |= 4;
        add_error_msg_id_to_list(ERR_BACK_MIRROR_NOT_ALLOWED);
    }
    if (carcass_corner_module_above(*this)) {
        state |= 2;
        add_error_msg_id_to_list("FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER");
    }
    if (state != 0) {
        set_error_state(state);
    }
}

} // namespace zel
