// The rules by which a walled interior follows a wall while it is placed
// and meets another interior at a room corner (the level it stands on over
// box obstacles: catalogue/boards/obstacle_levels.h):
// which of two interiors comes first at the corner and how long the corner
// module's legs along them are. Pure arithmetic on values the interiors and
// the room answer.
#pragma once

#include <array>
#include <vector>

namespace zel {

// Whether the wall nearest to the placing point becomes the snap wall: only
// when placing freely near it (or always for placement kind 2), and then
// only when there is no snap wall yet or the point has left the present one.
bool adopts_nearest_wall(bool precise, int placement_kind, int distance_to_nearest, bool has_snap_wall,
                         int distance_to_snap_wall, int attract_distance);

// A point outside the room, in the wall's frame (x along the wall, z into the
// room), pulled onto the wall's segment: z at least 0, x within [0, wall width].
void pull_onto_wall_segment(int& x, int& z, int wall_width);

// Which of two interiors comes first along the corner they form: a turned by
// 90 degrees against b with its origin at b's start (x 0, not behind b), or by
// 270 degrees with its origin at b's end.
enum class corner_order { none, a_first, b_first };
corner_order find_corner_order(double rotation_a, double rotation_b, int a_origin_x_in_b, int a_origin_z_in_b,
                               int width_b);

// The corner leg along an interior too short to keep a module of the
// smallest width beside the full leg: the leg leaves one such module when
// side + test_leg + allowance fits into the width, else it takes the whole
// width but a side and the allowance (and the corner then links to the
// interior's end side and its module: takes_end_side).
struct corner_leg
{
    int length = 0;
    bool takes_end_side = false;
};
corner_leg fit_corner_leg(int leg, int test_leg, int interior_width, int side_thickness, int min_module_width,
                          int corner_width, int allowance);

// The legs of a corner of a given type (0 or 1) that honours corner depths
// and depth offsets.
struct typed_corner_input
{
    int type = 0;
    int min_corner_width = 0;    // the smaller of the two corner widths
    int corner_depth = 0;
    int backpanel_margin = 0;    // the larger of back-panel profile and inset
    int outer_side_thickness = 0;
    bool left_last_has_backpanel = false;
    bool right_first_has_backpanel = false;
    int left_depth_offset = 0;
    int right_depth_offset = 0;
    int left_depth = 0;
    int right_depth = 0;
};
struct corner_legs
{
    int along_left = 0;
    int along_right = 0;
};
corner_legs typed_corner_legs(const typed_corner_input& in);

// One module of an interior a corner module's leg cuts into.
struct trimmed_module
{
    int x = 0;
    int width = 0;
    int origin_left = 0;  // x of the contents origin at side 0
    int origin_right = 0; // x of the contents origin at side 1
    int min_width = 0;
    // A corner module gives up width (left of the leg) or depth (right of
    // it) only down to corner_min.
    bool corner = false;
    int corner_min = 0;
    int depth = 0;
    bool removed = false; // with its side towards the leg
};

// Makes room for a corner leg at the right end of the left interior
// (interior_width wide): modules inside the leg go, the module it cuts into
// keeps what lies before the leg, at least its smallest width, taken from
// its left neighbour. Answers how far the whole interior moves left (when a
// corner module beside it could not give the width).
int trim_before_corner(std::vector<trimmed_module>& modules, int interior_width, int leg, int side_thickness);

// The same at the left end of the right interior for a leg of the given
// length; a right neighbour that cannot give the width joins the cut module.
// largest_width: the left interior's largest module width.
void trim_after_corner(std::vector<trimmed_module>& modules, int leg, int side_thickness, int largest_width);

} // namespace zel
