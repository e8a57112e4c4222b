// The fills of the hanging fittings' QTX record, qtx_garderobe_I006
// (catalogue/base/qtx_records.h): the rods, the pull-out hanger and the lift.
// Their feature queries (fittings/fitting_qtx.cpp) hand out the lists of
// the records they fill.
#pragma once

#include "catalogue/base/qtx_records.h"

namespace zel {

class extendable_clothes_hanger;
class lift;
class rod;

// Type 1 "Garderobestang alu"; the fixing by the thickness of the shelf the
// rod hangs under (220: 1 "aan 22 mm plank", 380: 2 "aan 38 mm plank", else
// -1 "onbekende plankdikte"); both widths the rod's width in mm.
void fill_qtx_alu_rod(qtx_garderobe_I006& record, const rod& r);
// Type 2 "Garderobestang gelakt"; the lacquer by the colour code ("Z008" 1999
// "mokka", "Z003" 9006 "Ral 9006 alu", "Z001" 9010 "Ral 9010 wit", else -1);
// fixing and widths as for the aluminium rod.
void fill_qtx_lacquered_rod(qtx_garderobe_I006& record, const rod& r);
// The type by the depth: 3300 type 4, 3800 type 5, 4800 type 6, else -1.
void fill_qtx_pullout_hanger(qtx_garderobe_I006& record, const extendable_clothes_hanger& hanger);
// Type 3 "Lift grijs" for "Z003", 17 "Lift mokka" for "Z008", else -1; the
// thickeners counted in "stuks".
void fill_qtx_lift(qtx_garderobe_I006& record, const lift& l);

} // namespace zel
