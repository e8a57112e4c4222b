// Stands in for the variable-size drawer's front kind until the drawers are built.
#include "doubles.h"

namespace zel {

bool variable_size_drawer::is_onlaying() const
{
    const auto* drawer = dynamic_cast<const catalogue_doubles::variable_size_drawer_double*>(this);
    return drawer && drawer->onlaying;
}

} // namespace zel
