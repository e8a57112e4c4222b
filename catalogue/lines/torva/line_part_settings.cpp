// The plain settings of single product lines' parts that their context
// menus change: the Torva plateau's leg columns.
#include "catalogue/lines/torva/torva_plateau.h"

namespace zel {

int torva_plateau::get_default_leg_columns() const
{
    const int width = get_width();
    return width <= 12000 ? 2 : width <= 24000 ? 3 : 4;
}

int torva_plateau::get_leg_columns() const
{
    return m_custom_leg_columns >= 2 ? m_custom_leg_columns : get_default_leg_columns();
}

void torva_plateau::set_custom_leg_columns(int columns)
{
    m_custom_leg_columns = columns;
    recalc_primitives();
}

} // namespace zel
