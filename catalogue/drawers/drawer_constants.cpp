// The drawers' shared helpers that need no module: grip text keys, the grip
// placing kind and the height order.
#include "catalogue/drawers/drawer_constants.h"

#include "catalogue/grips/grip_models.h"
#include "catalogue/part_base/interior_object.h"

namespace zel {

std::string grip_text_key_of(const std::string& mesh_id)
{
    for (const grip_text_key& row : grip_text_keys) {
        if (mesh_id == row.mesh_id) {
            return row.text_key;
        }
    }
    return {};
}

bool is_centred_grip(const interior_grip* grip)
{
    return !(dynamic_cast<const grip_internal*>(grip) || dynamic_cast<const grip_square_narrow*>(grip) ||
             dynamic_cast<const grip_square_wide*>(grip) || dynamic_cast<const grip_3187_inlaying*>(grip) ||
             dynamic_cast<const grip_3188_arch*>(grip));
}

bool sort_by_y_position(const object* a, const object* b)
{
    return a->get_position().y < b->get_position().y;
}

} // namespace zel
