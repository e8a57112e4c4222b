// How a placed width turns into a run of modules and the sides between
// them, and how the widths of a laid-out run hand their cut-off tenths of a
// millimetre on along the run. Pure arithmetic: the walled interior applies
// the plan to its modules and sides.
#pragma once

#include "catalogue/base/measure_obj.h"

#include <optional>
#include <vector>

namespace zel {

class p_interface;
class translation_repository;

struct run_layout_input
{
    // The placed width; negative when the run grows to the left of the click.
    int width = 0;
    // Width of the template module and x of its contents origin at side 0 / 1.
    int module_width = 0;
    int inner_origin_left = 0;
    int inner_origin_right = 0;
    // A remainder below min_remainder gives up a regular module when the two
    // together stay below max_remainder, else it is widened to min_remainder
    // at its neighbour's cost.
    int min_remainder = 0;
    int max_remainder = 0;
    bool outer_sides = true;
    bool inner_sides = true;
    // Equal division: count modules, the last `narrower` of them 1 narrower
    // than module_width.
    bool equal_division = false;
    int equal_count = 0;
    int equal_narrower = 0;
};

struct planned_module
{
    int x = 0;
    int width = 0;
    bool operator==(const planned_module&) const = default;
};

// A side between two modules of the plan (indices; -1: none on that side).
struct planned_side
{
    int left = -1;
    int right = -1;
    bool operator==(const planned_side&) const = default;
};

struct run_plan
{
    // Left to right along the run.
    std::vector<planned_module> modules;
    std::vector<planned_side> sides;
    bool flipped = false;
};

// None when the module pitch is 0 or no module fits.
std::optional<run_plan> plan_run(const run_layout_input& input);

// The widths of a run's walled modules after the carry: each module takes its
// internal width, and whenever the tenths cut off so far reach a millimetre a
// module takes one millimetre more.
std::vector<int> carry_module_widths(const std::vector<int>& widths, const std::vector<int>& internal_widths);

// The x of each module of a run laid out from the left, and the run's width.
struct laid_out_run
{
    std::vector<int> module_x;
    int width = 0;
};

// Modules of the given widths one after the other, each a side (the module's
// contents origin at side 0) right of the one before; the first starts at
// the left allowance, and right of the outer side when there are outer sides.
laid_out_run lay_out_run(const std::vector<int>& widths, int inner_origin_left, int inner_origin_right,
                         int allowance_left, int allowance_right, bool outer_sides);

// Where a side placed into the module [x, x + width) stands: always the
// middle of the module. None when the module is too narrow to leave two
// modules of the smallest width beside the side.
std::optional<int> new_side_position(int module_x, int module_width, int min_module_width, int side_thickness);

// A side (x, width) of a run's side list, left to right.
struct side_span
{
    int x = 0;
    int width = 0;
};

// Index of the side nearest x: of two neighbouring sides that enclose x the
// one on x's half; the first side when none encloses x; -1 without sides.
int find_side_index(const std::vector<side_span>& sides, int x);

// Whether two neighbouring modules may merge into one from the left
// module's x to the right module's right end.
bool can_merge_modules(int left_x, int right_x, int right_width, int max_module_width, bool has_standard_widths);

// The widths a run of whole modules may take: side + (side + module) x j for
// j from first_step (1 when not above 0) up to layout_limit when that is
// above 0, else without end.
measure_obj stepped_widths(int side_thickness, int module_width, int first_step, int layout_limit);

struct stepped_width
{
    int width = 0;
    bool accepted = false;
    // The snapped width does not fit into the room.
    bool outside_room = false;
};

// |width|, capped at room_width, snapped onto the steps with its sign kept.
// A snapped width beyond room_width is refused; a width that does not snap
// falls back to one module between two sides and is refused.
stepped_width snap_stepped_width(int width, int room_width, const measure_obj& steps, int side_thickness,
                                 int module_width);

// Tells the user in the host's status line that the width does not fit into the room.
void show_width_outside_room(p_interface* host, const translation_repository* texts);

} // namespace zel
