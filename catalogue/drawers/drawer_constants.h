// The constants and small free functions that the drawer classes share: the
// object flags the drawers set on one another, the grip text keys, the
// colours and standard sizes of the drawer parts, and the helpers that test
// a grip's placing rule and order parts by height. The drawers own these
// names. Defined in catalogue/drawers/drawer_constants.cpp.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "graphics/color.h"
#include "graphics/vector3.h"

#include <string>

namespace zel {

class interior_grip;
class object;

// On a variable drawer whose front reaches down over the plinth.
inline constexpr char FLAG_OVERLAP_PLINTH[] = "FLAG_OVERLAP_PLINTH";
// On a drawer sub-module that the catalogue frames create with a bottom shelf.
inline constexpr char FLAG_DRAWER_SUB_MODULE_FOR_LOCK[] = "FLAG_DRAWER_SUB_MODULE_FOR_LOCK";
// On a variable drawer while its grip is replaced on behalf of its module:
// the drawer does not report the change back.
inline constexpr char FLAG_PASSIVE_GRIP_CHANGE[] = "FLAG_PASSIVE_GRIP_CHANGE";
// On the second grip of a double drawer set (the lower drawer's).
inline constexpr char FLAG_BOTTOM_GRIP[] = "FLAG_BOTTOM_GRIP";
// On a drawer while another drawer gives it its colour: the change does not spread.
inline constexpr char FLAG_PASSIVE_COLORING[] = "FLAG_PASSIVE_COLORING";
// On a walled module or its walled interior whose heights leave the drawer raster.
inline constexpr char FLAG_HEIGHTS_NOT_ON_RASTER[] = "FLAG_HEIGHTS_NOT_ON_RASTER";
// On a walled interior: it holds onlaying (inlaying) drawers.
inline constexpr char FLAG_ONLAYING_DRAWERS[] = "FLAG_ONLAYING_DRAWERS";
inline constexpr char FLAG_INLAYING_DRAWERS[] = "FLAG_INLAYING_DRAWERS";
// The message key of a drawer box standing behind turning doors.
inline constexpr char ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR[] = "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR";
// The message keys of a place refused to a drawer box: it would stand on the
// module's bottom (or at or below its drawers), find too little free width
// (the fixed box's 550 mm, the variable box's least 400 mm) or no room under
// the module's top.
inline constexpr char ERR_DRAWER_BOX_TOO_LOW[] = "ERR_DRAWER_BOX_TOO_LOW";
inline constexpr char ERR_DRAWER_BOX_TOO_NARROW[] = "ERR_DRAWER_BOX_TOO_NARROW";
inline constexpr char ERR_DRAWER_BOX_VARIABLE_TOO_NARROW[] = "ERR_DRAWER_BOX_VARIABLE_TOO_NARROW";
inline constexpr char ERR_DRAWER_BOX_NO_ROOM_ABOVE[] = "ERR_DRAWER_BOX_NO_ROOM_ABOVE";

// The colour group of the glass colours, which several drawer rules test.
inline constexpr char GLASS_ALL[] = "GLASS_ALL";

// A grip mesh id and the order-text key of its grip.
struct grip_text_key
{
    const char* mesh_id;
    const char* text_key;
};
inline constexpr grip_text_key grip_text_keys[] = {
    {"AN_GRIP_HANDLE", "ODN_HANDLE_GRIP"},
    {"AN_GRIP_INTERNAL", "ODN_INTERNAL_GRIP"},
};
// The text key of a grip mesh id; empty for any other id.
std::string grip_text_key_of(const std::string& mesh_id);

// Brush of the metal parts of shoe drawers, pull shelves, drawer boxes and wire drawers.
inline const graphics::color drawer_part_color{192, 192, 192};
// Brush and pen of the insert symbols and the divider boards.
inline const graphics::color insert_symbol_color{192, 192, 192};
// Brush of the inlay body.
inline const graphics::color inlay_color{10, 10, 10};

// Standard sizes (width, height, depth).
inline const vector3<int> drawer_box_size{3500, 3620, 3940};
inline const vector3<int> wire_drawer_size{3680, 5860, 5000};
inline const vector3<int> file_drawer_size{3550, 2800, 3550};

// False for a recessed grip, the square handles, the 3187 inlaying grip and
// the 3188 arch (and classes derived from them): those sit at the top of a
// front; every other grip is centred on the front's height.
bool is_centred_grip(const interior_grip* grip);
// Whether a stands lower than b (strict).
bool sort_by_y_position(const object* a, const object* b);

} // namespace zel
