// Stands in for the drag of parts hung under a shelf, which is not built
// yet, where the tests link the real drags of the other interior parts: a
// distinct address, never used as a handler.
#include "catalogue/part_base/interior_drags.h"

namespace catalogue_doubles_width_pos_drag_double {

char width_position_drag;

} // namespace catalogue_doubles_width_pos_drag_double

drag_handler* get_interior_width_pos_drag()
{
    return reinterpret_cast<drag_handler*>(&catalogue_doubles_width_pos_drag_double::width_position_drag);
}
