// More commands behind the entries of interior objects' context menus: the
// turning door's lock, link and extensions, the section boxes' depth and
// compartments, the lowered ceiling, the module between two corners, the
// back panel's polished edges, the drawer front's grain, the light
// components, the tube pull shelf's block colour and the Kalder shelf's
// glass clamps. They follow the rules of interior_commands.h: the object's
// class is checked, the change made, one undo step asked for. A command
// given an object of another class, an object whose parent it needs is
// gone, or an item whose tag lies outside its entries beeps and changes
// nothing, without an undo step, unless its comment says otherwise.
#pragma once

class QObject;

namespace zel {
class object;
}

namespace zel::menus {

// A turning door's lock switched over; a door that then has a lock loses
// its link. One undo step on the door.
void cm_toggle_lock(QObject* sender, object* o);
// A turning door's link switched over; a door that then has a link loses
// its lock. One undo step on the door.
void cm_toggle_link(QObject* sender, object* o);
// A turning door's 20 mm extension at the end of the tag (2 top, 3 bottom)
// switched over; one undo step on the door.
void cm_toggle_extra_extend(QObject* sender, object* o);

// The depth of a section box asked in whole millimetres, from 202 to 598,
// or in a walled module to the depth the module offers at the box's top
// less the box's clearance. OK stores it as the user's depth with one undo
// step, any other answer reverts the design. A module too shallow for the
// smallest depth: a beep, no dialog.
void cm_section_box_depth(QObject* sender, object* o);
// The compartments across a section box's width := the tag (1 to 7), when
// the entry's group carries the tag 0 (its "tag" property); the box keeps
// the count within its limits. One undo step on the box in any case.
void cm_section_box_compartments(QObject* sender, object* o);
// A Torva section box's depth := the tag (5320 or 5600, tenths of a
// millimetre); one undo step on the box.
void cm_torva_section_box_depth(QObject* sender, object* o);

// A walled interior lowered to its standard height (when that is below its
// height), its modules laid out again at their sizes and its sides fitted
// to them; one undo step on the interior. A corner module with a line
// policy: lowered to the standard height of the interior its right (else
// left) side stands in, both sides fitted; one undo step on that interior.
void cm_adapt_to_lowered_ceiling(QObject* sender, object* o);
// The walled module between two corner modules removed, its width given to
// the corners; one undo step on the interior. A module the interior cannot
// join over its corners changes nothing and takes no undo step.
void cm_delete_module_between_corners(QObject* sender, object* o);

// A back panel's polished edges switched over (a panel that does not allow
// them keeps none); no undo step of its own. A sender that is no plug-in
// item or another object: nothing, without a beep.
void cm_toggle_poli_edges(QObject* sender, object* o);
// A drawer front's grain := the tag (0 standard, 1 vertical, 2 horizontal);
// one undo step on the drawer.
void cm_drawer_material_direction(QObject* sender, object* o);
// The accessories dialog on the one-channel shelf-light switch; the dialog
// takes its own undo step on OK. Without the dialog a log line and a beep.
void cm_light_components(QObject* sender, object* o);
// A tube pull shelf's block colour := the colour whose id the item carries,
// when the colour exists; one undo step on the shelf in any case. A sender
// that is no text-carrying item or another object: nothing, without a beep.
void cm_tube_block_color(QObject* sender, object* o);
// A Kalder shelf's glass clamps switched over; one undo step on the shelf.
void cm_toggle_glass_clamps(QObject* sender, object* o);

} // namespace zel::menus
