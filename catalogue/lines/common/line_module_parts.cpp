/*
 * Builds plain shelves and drawers for line modules, giving each new part the module's own
 * repository. The template bodies live here, so other sources can link only the bases instantiated
 * at the end.
 */
#include "catalogue/lines/common/line_module_parts.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"

namespace zel {

template <class Base> shelf* line_module_parts<Base>::create_shelf()
{
    return new shelf(this->get_repository());
}

template <class Base> steel_shelf* line_module_parts<Base>::create_steel_shelf()
{
    return new steel_shelf(this->get_repository());
}

template <class Base> variable_size_drawer* line_module_parts<Base>::create_variable_size_drawer()
{
    return new variable_size_drawer(this->get_repository());
}

// A further base class needs its own line here.
template class line_module_parts<walled_module>;
template class line_module_parts<corner_module>;

} // namespace zel
