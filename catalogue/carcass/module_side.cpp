// The module side's neighbour links by id.
#include "catalogue/carcass/module_side.h"

#include "catalogue/interiors/walled_module.h"
#include "modelbase/space/object_space.h"

namespace zel {

// Links a side panel to its neighbours by object id and looks them up in the object space on each
// request. No pointer is kept, so a neighbour that can no longer be found reads as none.
walled_module* module_side::find_walled_module(const std::string& id) const
{
    object_space* space = get_object_space();
    return space && !id.empty() ? dynamic_cast<walled_module*>(space->find_object(id)) : nullptr;
}

void module_side::set_left_module(module* left)
{
    m_left_module_id = left ? left->get_id() : std::string();
}

void module_side::set_right_module(module* right)
{
    m_right_module_id = right ? right->get_id() : std::string();
}

walled_module* module_side::get_left_module() const
{
    return find_walled_module(m_left_module_id);
}

walled_module* module_side::get_right_module() const
{
    return find_walled_module(m_right_module_id);
}

bool module_side::has_no_module_towards(int side) const
{
    // Side 0 is left, any other value right. A stored id that does not lead to a walled_module
    // also counts as no neighbour.
    return side == 0 ? !get_left_module() : !get_right_module();
}

} // namespace zel
