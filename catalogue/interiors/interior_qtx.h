// The fills of the corner shelf boards' QTX record, the shelf record
// (catalogue/base/qtx_records.h, group "I003"). The boards' and the module
// sides' feature queries are defined beside them (interiors/interior_qtx.cpp).
#pragma once

#include "catalogue/base/qtx_records.h"

namespace zel {

class corner_sub_shelf_long;
class corner_sub_shelf_short;

// Both boards: the line's type (get_qtx_line_type), kind 4 "Hoek kort" or 3
// "Hoek lang"; in a Vardun line the carrier, the corner position and, in a
// corner module, the depth of the board's leg (the long board's end drilling
// by the corner side and its coupling depth the other leg's); the sizes, the
// colour and the back edge 3 "Blindkant".
void fill_qtx_corner_short(qtx_shelf_I003& record, const corner_sub_shelf_short& s);
void fill_qtx_corner_long(qtx_shelf_I003& record, const corner_sub_shelf_long& s);

} // namespace zel
