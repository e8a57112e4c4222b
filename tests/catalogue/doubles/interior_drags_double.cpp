// Stands in for the interior parts' drag handlers until the interior
// editing is built: distinct addresses, never used as handlers.
#include "catalogue/part_base/interior_drags.h"

namespace catalogue_doubles_interior_drags_double {

char standard_drag;
char width_position_drag;
char side_drag;
char blende_module_drag;
char internal_side_drag;
char sub_shelf_drag;
char precise_drag;
char end_side_drag;
char quarter_element_drag;

} // namespace catalogue_doubles_interior_drags_double

drag_handler* get_interior_std_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::standard_drag);
}

drag_handler* get_interior_width_pos_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::width_position_drag);
}

drag_handler* get_module_side_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::side_drag);
}

drag_handler* get_brekko_blende_module_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::blende_module_drag);
}

drag_handler* get_module_internal_side_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::internal_side_drag);
}

drag_handler* get_corner_sub_shelf_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::sub_shelf_drag);
}

drag_handler* get_std_precise_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::precise_drag);
}

drag_handler* get_end_side_precise_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::end_side_drag);
}

drag_handler* get_quarter_element_precise_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_interior_drags_double::quarter_element_drag);
}

bool drag_committed(const drag_handler*)
{
    return false;
}

bool measure_in_place(drag_handler*, zel::object*)
{
    return false;
}
