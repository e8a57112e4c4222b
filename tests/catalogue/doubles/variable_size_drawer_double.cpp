// Stands in for the variable-size drawer's front kind and overlaps until the drawers are built.
#include "doubles.h"

namespace zel {

bool variable_size_drawer::is_onlaying() const
{
    const auto* drawer = dynamic_cast<const catalogue_doubles::variable_size_drawer_double*>(this);
    return drawer && drawer->onlaying;
}

int variable_size_drawer::get_front_overlap(int side) const
{
    const auto* drawer = dynamic_cast<const catalogue_doubles::variable_size_drawer_double*>(this);
    return drawer && side >= 0 && side < 4 ? drawer->front_overlaps[side] : 0;
}

bool check_off_raster_drawer_height(const vector3<int>&, const vector3<int>& size, walled_module*, bool)
{
    return size.y == catalogue_doubles::variable_size_drawer_double::off_raster_height;
}

} // namespace zel
