// The commands behind the entries of interior objects' context menus. Each
// takes the clicked item (the sender) and the object the entry carries,
// checks the object's class, changes it and asks its object space for one
// undo step. A command given an object of another class beeps and changes
// nothing, unless its comment says otherwise.
#pragma once

#include "catalogue/editing/command_beep.h"

#include <functional>

class QObject;

namespace zel {
class object;
class placebox;
}

namespace zel::menus {

// The tag of the clicked item; false when the sender is no plug-in menu item.
bool menu_tag(QObject* sender, int& tag);

// Quick edge banding: the tag is a face code (100 ... 600) plus a type (0
// none, 1 PVC, 2 aluminium, 3 profile). A remainder of 4 or another face
// (a tag no entry carries) beeps, changes nothing and takes no undo step. A
// walled module passes it on to its sides, shelves and pull shelves, a
// walled interior to its sides and to those of its modules. One undo step on
// the object.
void cm_set_edge_band(QObject* sender, object* o);

// A corner module swaps corner types 0 and 1 (others stay), a rounded corner
// element is mirrored; one undo step in any case.
void cm_flip_corner(QObject* sender, object* o);
// A Sennet glass door swaps hinge sides 0 and 1 (others stay); one undo
// step on the door; another object beeps.
void cm_flip_glass_door(QObject* sender, object* o);

// An extended roof measured again in the roof measuring dialog on a placing
// box that starts at the roof's turn, place and size: whatever the answer
// the roof takes the box's place and size, then OK mitres the roofs again,
// fits the door systems beneath and takes one undo step on the roof, and
// any other answer reverts the design to the last one. The
// roof stays precise-placed. Without the dialog: a log line and a beep, the
// roof untouched. Another object beeps.
void cm_measure_roof(QObject* sender, object* o);

// The bed measuring dialog, shown modally on the placing box with the bed's
// headboard mode (0 with the headboard row, 1 without): 1 OK, 2 Cancel, 3 OK
// while the box is in error.
using bed_measure_dialog = std::function<int(placebox& box, int headboard_mode)>;
// Installs the dialog (the plug-in, tests) and answers the one before.
bed_measure_dialog set_bed_measure_dialog(bed_measure_dialog dialog);
// A bed measured again in the bed measuring dialog on a placing box in the
// bed's object space that starts at the bed's place, turn and size (the bed
// precise-placed, its placement step 1): whatever the answer the bed takes
// the box's turn, place and size, the box goes, then OK takes one undo step
// on the bed and any other answer (also OK with the box in error) reverts
// the design to the last one. Without the dialog: a log line and a beep,
// the bed untouched. Another object beeps.
void cm_measure_bed(QObject* sender, object* o);

// The thickener of a small Servetto pull-out, switched over.
void cm_toggle_thickener(QObject* sender, object* o);
// The thickener of a lift's left (0) or right (1) side, switched over.
void cm_lift_thickener_left(QObject* sender, object* o);
void cm_lift_thickener_right(QObject* sender, object* o);

// The notch type 0, 1 or 2 of a module side; a side of that type already, or
// another object, is left alone without a beep; the undo step only in an
// object space.
void cm_notch_left(QObject* sender, object* o);
void cm_notch_right(QObject* sender, object* o);
void cm_notch_both(QObject* sender, object* o);

// The shelf type := the item's tag; another object or a sender that is no
// plug-in item: nothing, without a beep.
void cm_shelf_type(QObject* sender, object* o);

// The design's one light colour := the tag (1 cold, 2 warm), set through a
// side light set, shelf light or LED strip on every light of the design,
// with one undo step on the clicked light. On a side light profile through
// the first side light set of the module left of its side, else of the one
// right of it, without an undo step.
void cm_light_color(QObject* sender, object* o);
// The design's one motion-sensor setting := tag not 0, through a side light
// set (one undo step) or, as above, a side light profile.
void cm_motion_sensor(QObject* sender, object* o);

// The shelves of a walled module (corner modules included) spread equally.
void cm_distribute_shelves(QObject* sender, object* o);

// A walled interior's custom heights: the flag "FLAG_HEIGHTS_NOT_ON_RASTER"
// taken off the interior, its sides and its modules when the interior carries
// it, else put on all of them; one undo step. Another object beeps.
void cm_allow_custom_heights(QObject* sender, object* o);
// A walled interior's left (right) end grooved for its back panel when the
// entry's tag is not 0, else on a back-panel profile; one undo step. Another
// object beeps.
void cm_set_grooved_side_left(QObject* sender, object* o);
void cm_set_grooved_side_right(QObject* sender, object* o);

// The compartments of a drawer section divider := the tag, across the width
// when the entry's group carries the tag 0 (its "tag" property), across the
// depth for 1; the divider keeps the count within its limits. One undo step;
// another object beeps.
void cm_section_divider_count(QObject* sender, object* o);

// Empties a walled module but its carcass (walled_module::clear_filling),
// with one undo step; another object: nothing, without a beep. The module
// commands below beep and change nothing on a module whose interior is gone
// (a module without a parent; a corner module is one when it is not in the
// design either).
void cm_clear_module(QObject* sender, object* o);
// The slope variant of a walled module := the tag (0 automatic, 1 sloped,
// 2 straight), with one undo step; the module refuses the sloped one when
// its slopes lie beyond the line's limits. Another object beeps.
void cm_slope_variant(QObject* sender, object* o);
// A wall panel's grain := horizontal for tag 1, vertical for tag 0 (the
// panel refuses a grain its size does not allow), with one undo step.
// Another object beeps.
void cm_wall_panel_material_direction(QObject* sender, object* o);
// A standard wall panel's side-panel option switched, with one undo step.
// Another object beeps.
void cm_toggle_wall_panel_sides(QObject* sender, object* o);
// A wall shelf's side of the tag (0 left, 1 right) switched, with one undo
// step. Another object beeps.
void cm_toggle_wall_shelf_side(QObject* sender, object* o);
// The raster variant of a walled module := the tag (0 standard, -1 office
// distance); the default filling is built again on that raster for the
// design's room height, the module's back panel and the interior's steel
// shelves, in one undo step. Another object: nothing, without a beep.
void cm_shelf_raster(QObject* sender, object* o);

} // namespace zel::menus
