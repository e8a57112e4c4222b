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
// doors (the first up to x 505, the second from 507 to 713). The pixels are
// the main view's own (render_panel's), as the clicks take them; a picture
// of the window shows them 56 pixels lower, under the menu and tool bars.
// A system faces the middle of the room's floor (D-3205): one beyond it, or
// against the front wall, turns its front to the back wall. The front-view
// tool shows a system from the side of its centre line the pointer is on,
// so the spot where the front view is set lies before the system's front.
// Pictures of each stage are shot under the run's artifacts, named after the
// frame.
#pragma once

#include "catalogue_runs.h"

#include <string>
#include <utility>
#include <vector>

namespace slidingdoortabs {

using catalogueruns::pixel;

// A new design's room made the 3500 mm square room of the start panel.
extern const std::string square_room_steps;

// Where a door tab's steps click: the system measured from `from` to `to`
// in the plan, its front view set by clicking the plan at `system`, the part
// put at `part` and the colour dropped at `colour` in that front view (each
// "@<x> <y>" a pixel, or a point of a part, `catalogueruns::at`). Each tab's
// steps without spots take the default plan spots and points of its doors
// (counted from the left wall) as shares of their sizes.
struct door_spots
{
    pixel from{432, 237};
    pixel to{788, 237};
    pixel system{610, 238};
    std::string part;
    std::string colour;
};

// A system of the frame's doors measured with its measuring button (its
// menu's item when not empty) between the spots and its wizard's first page
// passed and finished; then the front view set on it.
std::string system_steps(const std::string& frame, const std::string& variant_item, const door_spots& spots);

// Lumo Plus: a bottom-rolling system, a Lumo grip on the right half of the
// first door, black on the second door.
std::string lumo_plus_steps(const door_spots& spots);
std::string lumo_plus_steps();
// Tarvel frameless: a single-sided system, a Tarvel divider clicked into the
// first door, black on its upper segment.
std::string tarvel_frameless_steps(const door_spots& spots);
std::string tarvel_frameless_steps();
// Arlen: a system, the first door's left soft-close damper ticked in the
// dialog the damper button opens on it, black on the second door.
std::string arlen_steps(const door_spots& spots);
std::string arlen_steps();
// Selvi: a system, the round grip from the grip menu on the first door,
// black on the second door.
std::string selvi_steps(const door_spots& spots);
std::string selvi_steps();
// Panelling: an end side of 22 mm against the wall at `end_side` of the
// plan, 2400 mm high as typed in the measuring dialog, a floor panel of
// 22 mm at `floor_panel`, black dropped on the end side at `colour` (a
// pixel "@<x> <y>" or a point of a part).
std::string panelling_steps(pixel end_side = {610, 60}, pixel floor_panel = {519, 60},
                            const std::string& colour = "@610 93");
// Accessories: the door accessories' dialog, two pivot pins typed in it.
std::string accessories_steps();

// What the printed order of a tab's steps shows, wherever the product
// stands: the article codes it lists (each at least once), rows (patterns)
// that show the part added and the colour, and the board pieces priced at a
// share of their seed price (code, percentage). The doors' segments of 2440
// or 2450 mm (in a room 2500 mm high) take the 2800 mm class (28), in plain
// panels (PN); black on a door's front shows as A001 (with the white back,
// A003, where the door has a second panel).
struct tab_order
{
    std::vector<std::string> codes;
    std::vector<std::string> rows;
    std::vector<std::pair<std::string, long long>> factored = {};
};
const tab_order& lumo_plus_order();
// The divider halves the door: two segments of 1225 mm, the upper one black.
const tab_order& tarvel_frameless_order();
const tab_order& arlen_order();
const tab_order& selvi_order();
// The end side 2400 mm high takes the full price; the floor panel of 500 x
// 700 mm is a piece shorter than 1300 mm in white melamine: 70 %.
const tab_order& panelling_order();
// The accessories take no colour.
const tab_order& accessories_order();

} // namespace slidingdoortabs
