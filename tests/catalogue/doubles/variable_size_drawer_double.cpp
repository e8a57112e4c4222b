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

void variable_size_drawer::set_default_front_overlap(int side, bool wide)
{
    auto* drawer = dynamic_cast<catalogue_doubles::variable_size_drawer_double*>(this);
    if (drawer && (side == 0 || side == 1)) {
        drawer->front_overlaps[side] = wide ? catalogue_doubles::variable_size_drawer_double::wide_overlap
                                            : catalogue_doubles::variable_size_drawer_double::narrow_overlap;
    }
}

bool check_off_raster_drawer_height(const vector3<int>&, const vector3<int>& size, walled_module*, bool)
{
    return size.y == catalogue_doubles::variable_size_drawer_double::off_raster_height;
}

} // namespace zel
