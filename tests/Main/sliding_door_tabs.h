// The script steps that place, on each tab of the sliding doors' page, a
// product of its line as a salesperson does it with mouse and keys: a door
// system measured from wall to wall with the tab's measuring button and its
// wizard, one part added from the tab's buttons, one colour dropped from its
// colour page. Each runs on a program already started (no start, no end):
// it expects the 3500 mm square room (ROOM_SQUARE_3500, `square_room_steps`)
// with its back wall free, the plan shown at its first zoom (the plan shows
// the room at 8 mm a pixel: the inner faces of its left and right walls at
// x 391 and 828, a system along y 285), and leaves the plan shown, the
// standard tool chosen. Pictures of each stage are shot under the run's
// artifacts, named after the tab.
#pragma once

#include <string>

namespace slidingdoortabs {

// A new design's room made the 3500 mm square room of the start panel.
extern const std::string square_room_steps;

// A system of the frame's doors measured from wall to wall: the measuring
// button (its menu's item when not empty), a click on each wall's inner face,
// the wizard's first page passed and finished; then the front view on it
// (in which the 3500 mm system stands from x 296 to 923, 2500 mm from y 50
// to 498: three doors, the first up to x 505, the second from 507 to 713).
std::string system_steps(const std::string& frame, const std::string& variant_item = "");

// A colour of the frame's panel colours (its swatch's colour key) dropped on
// the point of the front view.
std::string panel_colour_steps(const std::string& frame, const std::string& colour, int x, int y);

// The front view left for the plan, the standard tool chosen.
extern const std::string back_to_plan_steps;

// Lumo Plus: a rolling system, a Lumo grip on the right half of the first
// door, black on the second door.
std::string lumo_plus_steps();
// Ostrel: a rolling system, a divider clicked into the first door at half
// its height, black on the first door's upper segment.
std::string ostrel_steps();
// Tarvel frameless: a single-sided system, a Tarvel divider clicked into the
// first door, black on its upper segment.
std::string tarvel_frameless_steps();
// Arlen: a rolling system, the first door's left soft-close damper ticked in
// the dialog the damper button opens on it, black on the second door.
std::string arlen_steps();
// Selvi: a system, the round grip from the grip menu on the first door,
// black on the second door.
std::string selvi_steps();
// Panelling: an end side of 22 mm against the back wall at its middle,
// 2400 mm high as typed in the measuring dialog, a floor panel of 22 mm
// beside it, black on the end side.
std::string panelling_steps();
// Accessories: the door accessories' dialog, two turnable pins typed in it.
std::string accessories_steps();

} // namespace slidingdoortabs
