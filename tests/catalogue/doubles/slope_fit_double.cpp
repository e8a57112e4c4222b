// Stands in for the fitting of boxes under the room's slopes until it is
// built: no slope reaches a box, which keeps its height. Tests that need
// slopes give a module its records through their module double.
#include "doubles.h"

#include "catalogue/interiors/slope_record.h"

namespace zel {

void slope_fit::fit_object(const sized_object* o, const object*, object_space*, int)
{
    *this = slope_fit();
    m_fitted_height = o ? o->get_size().y : 0;
}

void slope_fit::fit_box(const object*, const vector3<int>&, const vector3<int>& size, int, object_space*)
{
    *this = slope_fit();
    m_fitted_height = size.y;
}

} // namespace zel
