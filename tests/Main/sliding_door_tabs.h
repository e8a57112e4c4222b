// The script steps that place, on each tab of the sliding doors' page but
// Ostrel's (`ostrel_page_steps`, catalogue_page_steps.h), a product of its
// line as a salesperson does it with mouse and keys: a door system measured
// with the tab's measuring button and its wizard, one part added from the
// tab's buttons, one colour dropped from its colour page; the panelling's
// boards through the measuring dialog; the door accessories through their
// dialog. Each runs on a program already started (no start, no end) and
// leaves the plan shown, the standard tool chosen. The default spots are
// those of the 3500 mm square room (ROOM_SQUARE_3500, `square_room_steps`)
// with its back wall free, the plan at its first zoom: the plan shows the
// room at 8 mm a pixel, the inner faces of its left and right walls at x 391
// and 828; a system measured along y 285 and its front view set there shows
// the system 3500 mm from x 296 to 923, 2500 mm from y 50 to 498, three
// doors (the first up to x 505, the second from 507 to 713). A system
// measured nearer the room's front, or behind another one, shows its back in
// that front view. Pictures of each stage are shot under the run's
// artifacts, named after the frame.
#pragma once

#include "catalogue_runs.h"

#include <string>

namespace slidingdoortabs {

using catalogueruns::pixel;

// A new design's room made the 3500 mm square room of the start panel.
extern const std::string square_room_steps;

// Where a door tab's steps click: the system measured from `from` to `to`
// in the plan, its front view set by clicking it at `system`, the part put
// at `part` and the colour dropped at `colour` in that front view.
struct door_spots
{
    pixel from{394, 285};
    pixel to{825, 285};
    pixel system{610, 286};
    pixel part;
    pixel colour;
};

// A system of the frame's doors measured with its measuring button (its
// menu's item when not empty) between the spots and its wizard's first page
// passed and finished; then the front view set on it.
std::string system_steps(const std::string& frame, const std::string& variant_item, const door_spots& spots);

// Lumo Plus: a bottom-rolling system, a Lumo grip on the right half of the
// first door, black on the second door.
std::string lumo_plus_steps(const door_spots& spots = {.part = {480, 290}, .colour = {610, 200}});
// Tarvel frameless: a single-sided system, a Tarvel divider clicked into the
// first door, black on its upper segment.
std::string tarvel_frameless_steps(const door_spots& spots = {.part = {381, 250}, .colour = {400, 150}});
// Arlen: a system, the first door's left soft-close damper ticked in the
// dialog the damper button opens on it, black on the second door.
std::string arlen_steps(const door_spots& spots = {.part = {400, 300}, .colour = {610, 200}});
// Selvi: a system, the round grip from the grip menu on the first door,
// black on the second door.
std::string selvi_steps(const door_spots& spots = {.part = {400, 300}, .colour = {610, 200}});
// Panelling: an end side of 22 mm against the wall at `end_side` of the
// plan, 2400 mm high as typed in the measuring dialog, a floor panel of
// 22 mm at `floor_panel`, black dropped on the end side at `colour`.
std::string panelling_steps(pixel end_side = {610, 70}, pixel floor_panel = {500, 70}, pixel colour = {610, 110});
// Accessories: the door accessories' dialog, two pivot pins typed in it.
std::string accessories_steps();

} // namespace slidingdoortabs
