// The host interface's key function and its default operations.
#include "modelbase/p_interface.h"

namespace zel {

p_interface::~p_interface() = default;

bool p_interface::handle_command(std::string)
{
    return false;
}

std::vector<parts_category*> p_interface::get_default_value()
{
    return {};
}

void p_interface::unregister_layer(int) {}

} // namespace zel
