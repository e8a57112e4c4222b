// Stands in for the hanger carriers (rods, lifts) until the fittings are
// built: no hanger hangs on them.
#include "catalogue/fittings/fittings.h"

namespace zel {

double hanger_carrier::get_hanger_rotation() const
{
    return 0.0;
}

int hanger_carrier::get_default_hanger_amount() const
{
    return 5;
}

bool rod::checks_shelf_top() const
{
    return true;
}

bool rod::get_hanger_offset(vector3<int>&)
{
    return false;
}

bool rod::get_hanger_span(const vector3<int>&, vector3<int>&)
{
    return false;
}

bool lift::get_hanger_offset(vector3<int>&)
{
    return false;
}

bool lift::get_hanger_span(const vector3<int>&, vector3<int>&)
{
    return false;
}

} // namespace zel
