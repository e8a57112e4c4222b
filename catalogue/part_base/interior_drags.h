// The drag handlers that interior parts hand out: interior_std_drag moves a
// part within its module or into another one, interior_width_pos_drag moves
// a part hung under a shelf sideways, module_side_drag moves a side panel
// between its modules, module_internal_side_drag an internal side within its
// module, corner_sub_shelf_drag a corner shelf by either of its boards. One static instance of each lives while
// the plug-in is loaded; parts return a pointer to it and never own it. The
// interior editing owns these handlers and their names.
// The standard, corner sub-shelf, width-and-position and precise drags are
// defined by the editing tools (catalogue/editing/interior_drag.cpp, the
// side drag catalogue/editing/module_side_drag.cpp).
#pragma once

class drag_handler;
namespace zel {
class object;
}

drag_handler* get_interior_std_drag();
drag_handler* get_interior_width_pos_drag();
drag_handler* get_module_side_drag();
// A Brekko blende module by its vertical blende or connector shelves
// (catalogue/editing/brekko_blende_module_drag.cpp).
drag_handler* get_brekko_blende_module_drag();
drag_handler* get_module_internal_side_drag();
drag_handler* get_corner_sub_shelf_drag();
// The drags that end in the interior measuring dialog: fitting panels, end sides.
drag_handler* get_std_precise_drag();
drag_handler* get_end_side_precise_drag();
// The rounded corner element's measuring drag, run from its context menu.
drag_handler* get_quarter_element_precise_drag();
// Whether the last drop of a drag that ends in the measuring dialog moved
// its part (OK on a box without error); false for any other drag.
bool drag_committed(const drag_handler* drag);
// A drag that ends in the measuring dialog run on the object's own place
// without a move (a context-menu command); true when OK moved it. False for
// any other drag, which is left alone.
bool measure_in_place(drag_handler* drag, zel::object* o);
