// What the sources of the carcass parts share: texts by key, lengths in
// millimetres, the article code that tells when the catalogue has no master
// code, and the tree lookups of a part's module.
// Defined in carcass_support.cpp.
#pragma once

#include "graphics/vector3.h"

#include <string>

class interior_info;

namespace zel {

class interior_object;
class object;
class carcass_module;

// The translation of the key in the part's repository; the key itself without one.
std::string carcass_text(const object& part, const std::string& key);
// Whole millimetres of a length in tenths (integer division).
std::string carcass_mm(int tenths);
// A number in a picture of the order texts ("###.#", "####": digits shown
// only where needed, rounded to the places the picture gives).
std::string carcass_number(double value, const char* picture);
// The master article code of the part's class; without one in the catalogue
// empty, with one log line naming the class and the part.
std::string carcass_article_code(const object& part);
// The walled module the part stands in directly, or null.
carcass_module* carcass_module_of(const object& part);
// The nearest walled module above the part (its parent, or further up), or null.
carcass_module* carcass_module_above(const object& part);
// The corner module the part stands in directly (its parent, when that is
// a module whose get_corner answers), or null.
carcass_module* carcass_corner_module_of(const object& part);
// The nearest corner module above the part (a module whose get_corner
// answers), or null.
carcass_module* carcass_corner_module_above(const object& part);
// The nearest walled interior above the part (its parent, or further up: an
// ancestor that is a carcass_run), or null.
object* carcass_run_above(const object& part);
// The line of the part's walled module, or null.
const interior_info* carcass_module_line(const carcass_module* m);
// A board of thickness t on the module's raster below its top (the snapped
// value less the raster offset), else at its top; false when the raster
// refuses.
bool carcass_snap_board(const carcass_module& m, const interior_info& policy, int t, int& y);
// Placing a shelf or glass shelf again in its walled module: true without
// one or without a line; with check_height false when the module is lower
// than the part's level plus the raster offset; else the position raised by
// the raster offset and the size go through the part's placing rules and
// are taken (the size whatever the position answered); both answers.
bool carcass_readapt(interior_object& part, bool check_height);
// The placing of the glass shelves, pull-out shelves and plinths: negative
// sizes normalised, the module's line taken over, then placed.
object* carcass_place(interior_object& part, const vector3<int>& position, const vector3<int>& size);

} // namespace zel
