// What the sources of the interior fittings share: their construction
// colours, the group code rule of the line-listed parts, the translation of
// a key with the part's line name before it, and the walled module a part
// stands in. Defined in fitting_support.cpp (mount_on_raster in
// fitting_side_mounted.cpp).
#pragma once

#include "graphics/color.h"
#include "graphics/vector3.h"

#include <string>

class interior_info;

namespace primitives {
class basic_object;
}

namespace zel {

class interior_object;
class object;
class carcass_module;

// The brush of chrome and aluminium parts, and the first brush of the lift's thickeners.
inline const graphics::color fitting_grey(192, 192, 192);
inline const graphics::color fitting_dark_grey(30, 30, 30);
// The brush of the trousers drawn on trouser racks.
inline const graphics::color fitting_trousers_colour(128, 128, 140, 255);

// The primitive's brush becomes fitting grey.
void fitting_paint_grey(primitives::basic_object& p);
// The walled module that is the part's parent, or null.
carcass_module* fitting_walled_parent(const object& part);

// Empty when the part's line lists no article codes; else the line's code
// for the part when it has one (and use_line_code is set); else the code.
std::string fitting_group_code(const interior_object& part, const char* code, bool use_line_code);
// The line's name, a blank and the translation of the key.
std::string fitting_line_text(const interior_object& part, const std::string& key);
// Whether a rotation is a quarter turn (90 degrees, within a thousandth).
bool fitting_is_turned(double rotation);
// The lower edge one board below a raster level of the module (its line
// snaps on the module's raster): y moved there; false when no level fits.
bool mount_on_raster(const carcass_module& m, const interior_info& policy, const object* placed, int& y);

} // namespace zel
