// Stands in for the interior parts' two drag handlers until the interior
// editing is built: two distinct addresses, never used as handlers.
#include "catalogue/part_base/interior_drags.h"

namespace catalogue_doubles_interior_drags_double {

char standard_drag;
char width_position_drag;

} // namespace catalogue_doubles_interior_drags_double

drag_handler* get_interior_std_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::standard_drag);
}

drag_handler* get_interior_width_pos_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::width_position_drag);
}
