// The script steps of each catalogue page's walk, as a salesperson takes
// it: a product of the page's line placed from its frame, given one part
// more and one colour. The page's own program test runs one of them on an
// empty room; the every-line design runs them all, one after the other, in
// one room, each at its own place (the pixels where its tools are clicked,
// the distances typed into its measuring dialog).
#pragma once

#include "catalogue_runs.h"

#include <string>
#include <vector>

namespace catalogueruns {

// Where a product is drawn on a wall in the main view: its lower left
// corner `low`, the mouse brought there from `aside`, and its upper right
// corner `high` (each a pixel "<x> <y>" or a part point, pixel_of).
struct corners
{
    std::string aside;
    std::string low;
    std::string high;
};

// A wall in the front view: the n-th wall of the design (the part points'
// "std_wall#<n>", counted by their origins: the back wall of the square
// room's template first), its length and its height in millimetres.
struct front_view
{
    int wall;
    double length;
    double height;
    // The point of the wall's face, millimetres from its start (its end on
    // the view's left when the room is seen from inside) and above
    // the floor, as a step takes it in place of a pixel (pixel_of): put
    // where the view shows it when the step runs.
    std::string at(double from_left, double height) const;
    // The corners a product `width` x `height` mm is drawn between, its
    // lower left one `left` mm along the wall and `floor` mm above the floor.
    corners corners_of(double left, double floor, double width, double up) const;
};

// The plan (top view) of a room as the main view shows it: the pixel of
// the inner corner of its left and back walls, and how many millimetres a
// pixel is.
struct plan_view
{
    double x0;
    double y0;
    double mm_per_pixel;
    // The pixel of a point of the room, millimetres from its left wall and from its back wall.
    pixel at(double from_left, double from_back) const;
};

// The Brekko page: a Brekko run for the "other hinged doors" from the
// spot's wall (the width the dialog offers, which runs from wall to wall),
// a shelf clicked into its second module, black from the colour page
// dropped on that module. `against` as in run_steps.
std::string brekko_page_steps(pixel spot = back_wall_spot, const std::string& against = "eDistBack");

// The Pellam page, both tabs: a closed Pellam commode of 900 mm `left` mm
// into the free stretch at `commode`, a drawer clicked into it, oak for the
// whole commode from its colour menu; a Sennet bookshelf of 874 mm 300 mm
// beside it (placed at `bookshelf`), a back panel clicked into its second
// module and oak dropped on a shelf. `against` as in run_steps.
std::string pellam_page_steps(int left = 0, pixel commode = back_wall_spot, pixel bookshelf = back_wall_spot,
                              const std::string& against = "eDistBack", const std::string& along = "eDistLeft",
                              int bookshelf_gap = 300);

// The Velmo page, both tabs: a Velmo-In island of 1000 mm, `back` mm before
// the back wall and `left_in` mm from the left, a drawer clicked low into it
// and oak dropped on its front; a Velmo-Up island `left_up` mm from the left
// with a drawer of its own. `spot_in`, `spot_up`: where the plan is clicked
// for each (a free spot: the island stands there while it is placed).
// `view_in`, `view_up`: where the plan is clicked to set the front view on
// each island before its drawer (at its front); the front view as it was
// set before when {0, 0}.
std::string velmo_page_steps(int left_in, int left_up, int back, pixel spot_in, pixel spot_up, pixel view_in = {},
                             pixel view_up = {});

// The Brantel page: an open wall-hung element of 600 x 600 mm hung `left`
// mm from the left end of the free stretch of the wall the front view shows
// and `floor` mm above the floor, its place drawn in the front view and
// typed in the wall dialog; a shelf clicked into it and oak dropped on its
// back board.
// `typed_left`, when not negative, is the left distance typed in the
// dialog where the wall's own start lies on the view's other side.
std::string brantel_page_steps(const corners& drawn, int left, int floor, int typed_left = -1);

// The hinged doors' page, both tabs: a Vardun 22 mm run of 1200 mm `left` mm
// into the stretch at `run`, a pair of Halvo PVC doors drawn over its first
// module from its lower corner to 98 % of its height (drawn to its top, the
// doors' hinges would meet two of its shelves, which the page refuses), a
// D-handle put on the first leaf and black dropped on it; a Halvo
// Deluxe run of 1500 mm made to measure 300 mm beside it (placed at
// `deluxe`), a Halvo Deluxe door on its first module and walnut from the
// line's own colours dropped on it. `modules_before`: how many Vardun 22 mm
// modules the design held before (the first is counted from there).
std::string hinged_doors_page_steps(int left = 0, pixel run = back_wall_spot, pixel deluxe = back_wall_spot,
                                    int modules_before = 0);

// The interiors' page, every tab: a run of 900 mm from each of the Vardun
// 22 mm, 38 mm (22 mm sides, 38 mm shelves), new 19 mm and 19 mm frames side
// by side, the first `left` mm into its stretch and the others 50 mm
// apart, each placed at its spot of `spots` and given a shelf in its first
// module; black dropped on the Vardun 22 mm shelf; two pull-out tie racks
// from the accessories tab. `modules_before` as above.
struct interior_run
{
    std::string frame, variant, run, module;
};
extern const std::vector<interior_run> interior_runs;
std::string interiors_page_steps(int left, const std::vector<pixel>& spots, int modules_before = 0);

// The sliding doors' Ostrel tab: a system drawn with the measuring button
// from the pixel `from` to `to` in the plan and its wizard; the front view
// set on it by clicking it at `system`; a divider clicked into its first
// door at `divider`, black from the panel colours dropped at `segment`
// (click targets of click_steps: "@<x> <y>" a pixel of the front view, or a
// point of a door, `at`, wherever the view shows it).
struct ostrel_spots
{
    pixel from, to, system;
    std::string divider, segment;
    // The height typed into the wizard for the system's left end (mm); 0
    // keeps the room's.
    int left_height = 0;
};
std::string ostrel_page_steps(const ostrel_spots& spots);

// Administration > Order data: the dealer's order code and the order
// confirmation typed, a new customer (Piet Jansen, Dorpsstraat 1, Ede)
// added from the address book and taken over, the order stored.
std::string order_data_steps(const std::string& dealer_code, const std::string& confirmation);
// Administration > Order data's mail button: the mail's preview confirmed,
// the message that it was sent closed.
std::string mail_order_steps();

// The steps of a product placed with its measuring dialog: the frame's
// button, a click in the plan at that pixel, the dialog's fields typed
// ("<field>=<value>" each), OK.
std::string measured_steps(const std::string& frame, const std::string& button, pixel spot,
                           const std::vector<std::string>& fields);

} // namespace catalogueruns
