// The fills of the carcass parts' QTX records (catalogue/base/qtx_records.h):
// a shelf, sloped, glass and steel shelf fill the shelf record ("I003"), a
// plinth the plinth record ("I004"), a back panel the back-panel record
// ("I002"). The parts' feature queries (carcass/carcass_qtx.cpp) hand out
// the lists of the records they fill.
#pragma once

#include "catalogue/base/qtx_records.h"

namespace zel {

class backpanel_base;
class glass_shelf;
class plinth;
class shelf;
class sloped_shelf;
class steel_shelf;

// The line's type (get_qtx_line_type) and, for the Vardun and Brekko lines,
// the kind, carrier, blendes and inner side under it; the sizes, the colour
// and the back edge.
void fill_qtx_shelf(qtx_shelf_I003& record, const shelf& s);
// The line's type only.
void fill_qtx_sloped_shelf(qtx_shelf_I003& record, const sloped_shelf& s);
// Type and kind 5/101 "Glas", the sizes.
void fill_qtx_glass_shelf(qtx_shelf_I003& record, const glass_shelf& s);
// Type 6 "Staal", kind 111 "Stalen legplank", the sizes, material 9998 "Staal".
void fill_qtx_steel_shelf(qtx_shelf_I003& record, const steel_shelf& s);
// The preselection by the line (19 mm interior or 22/38 mm), the position at
// the front or set back, the type by corner, long leg and motion sensor, the
// width, height, colour and drilling.
void fill_qtx_plinth(qtx_plinth_I004& record, const plinth& p);
// The line's side thickness at both sides (39 for an open 38 mm end side),
// the colour, the width less the line's position offset, the height.
void fill_qtx_backpanel(qtx_backpanel_I002& record, const backpanel_base& panel);

} // namespace zel
