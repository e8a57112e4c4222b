// Placing an internal side: it stands in its module with a construction
// shelf above it, and the module's other parts follow it.
#include "catalogue/carcass/carcass_parts.h"

#include "catalogue/carcass/carcass_module.h"
#include "modelbase/objects/frames.h"

#include <vector>

namespace zel {

object* module_internal_side::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    object* placed = interior_object::place(at, extent);
    ensure_construction_shelf_above(this);
    if (auto* m = dynamic_cast<carcass_module*>(get_parent())) {
        m->move_internal_side(this, get_position());
        // A shelf lying on its top needs no band there; between shelves the
        // top shows and takes PVC.
        const vector3<int> top(get_position().x + get_width() / 2, get_position().y + get_height(),
                               get_position().z + get_depth() / 2);
        const shelf* above = m->find_shelf_at_position(top);
        if (above && above->get_position().y == top.y) {
            m_top_band.set_type(edge_band::type_none);
        } else if (m_between_shelf) {
            m_top_band.set_type(edge_band::type_pvc);
        }
        const std::vector<object*> children(m->get_child_objects().begin(), m->get_child_objects().end());
        for (object* child : children) {
            if (auto* s = dynamic_cast<shelf*>(child)) {
                s->update_shelf_lights();
            }
        }
    }
    return placed;
}

} // namespace zel
