// Stands in for the turning door's hinge side and overlaps until the turning
// doors are built.
#include "doubles.h"

namespace zel {

int turning_door::get_hinge_side() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->hinge_side : 0;
}

int turning_door::get_left_overlap() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->left_overlap : 0;
}

int turning_door::get_right_overlap() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->right_overlap : 0;
}

} // namespace zel
