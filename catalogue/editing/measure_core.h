// The rules of the measuring dialogs without their widgets: how a committed
// field reconciles the other values (clamps, the opposite distance, the
// deviations), how the free rectangle around an object becomes its four
// world distances at each quarter turn and back into a position, the width
// and position of a part in its reference, and the measures of an object on
// a wall. The dialogs (TfInteriorMeasure, TfMeasureWidthPos,
// TfMeasureObjectWall) only bind their fields to these values, read the
// typed text and move the place box from the result.
//
// All lengths are tenths of a millimetre. A value a field may not take (a
// distance or size beyond the free space) is refused: the value keeps what
// it held and the refusal names the range the field offers.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/space/xz_bounds.h"

namespace zel::measure {

enum class field
{
    none,
    width,
    height,
    depth,
    left,
    right,
    front,
    back,
    floor,
    ceiling,
    deviation_height, // any of the three deviation heights
    deviation_width,  // any of the three deviation widths
    headboard,
};

// A typed value the field does not take: the range it offers (tenths).
struct refusal
{
    bool refused = false;
    int low = 0;
    int high = 0;

    explicit operator bool() const { return refused; }
};

// The nearest whole number, held within the range of int.
int to_int(double value);
// Each coordinate to its nearest whole number.
vector3<int> whole(const vector3<double>& v);

// The arrow of a distance measured outward from one side of a box's
// footprint, given two opposite world corners of the box at any turn: from
// the middle of that side (left: the least x, right: the greatest x, back:
// the least z, front: the greatest z) `length` further out, at height y;
// rounded to whole units. Another field gives no arrow (begin == end).
struct arrow_points
{
    vector3<int> begin;
    vector3<int> end;
};
arrow_points footprint_arrow(const vector3<double>& corner, const vector3<double>& opposite, field side, int length,
                             int y);

// The rotation rounded to whole degrees (halves to even) within 0 … 359.
int whole_degrees(double rotation);
// 90 or 270: the object's width runs along world z.
bool quarter_turned(int degrees);

// An object standing in its free rectangle (TfInteriorMeasure).
struct free_space_measures
{
    int width = 0;
    int height = 0;
    int depth = 0;
    int left = 0;
    int right = 0;
    int front = 0;
    int back = 0;
    int free_x = 0; // free length along world x
    int free_z = 0; // free length along world z
    int deviation_heights[3] = {0, 0, 0};
    int deviation_widths[3] = {0, 0, 0};
};

// The world distances and free lengths from the free rectangle (in the
// object's own axes from its origin) at the rounded rotation.
void distances_from_bounds(const xz_bounds& bounds, int degrees, free_space_measures& m);
// The origin that puts the object at the distances; y stays as in p.
vector3<int> position_from_distances(const xz_bounds& bounds, int degrees, const vector3<int>& p,
                                     const free_space_measures& m);

// Reconciles the values after `committed` took its typed value. `before`
// holds the values before the read; min_depth is the line's smallest depth.
// A width, depth or distance beyond the free space is refused (its old
// value back); a size committed sets the deviations to itself, a deviation
// committed lowers the size to the smallest of its three.
refusal reconcile_free_space(free_space_measures& m, field committed, int degrees, int min_depth,
                             const free_space_measures& before);
// The values a field of the object in its free rectangle takes, as the
// reconciling refuses what lies outside (tenths, both included): a width
// up to the free length, a depth from the line's smallest, a distance up to
// what the size leaves; no range (false) for the other fields.
bool free_space_range(const free_space_measures& m, field f, int degrees, int min_depth, int& low, int& high);
// The free space along the object's depth cannot take the smallest depth
// the line offers.
bool too_shallow(const free_space_measures& m, int degrees, int min_depth);

// A bed in its free rectangle (the bed measuring dialog): the outer sizes
// stand in the free rectangle, the fields show the inner (mattress) sizes,
// the outer ones less two board thicknesses of the line (none: the shown
// sizes are the outer ones).
struct bed_measures
{
    free_space_measures outer;
    int shown_width = 0;
    int shown_depth = 0;
    int headboard = 0;
};

int inner_bed_size(int outer, int board_thickness);
int outer_bed_size(int inner, int board_thickness);
// The shown sizes from the outer ones.
void show_bed_sizes(bed_measures& m, int board_thickness);
// Reconciles after `committed` took its typed value (the shown width or
// depth, the height, the headboard or a distance): a shown size becomes the
// outer one, a headboard equal to the height before follows a new height,
// then the rules of the free rectangle; the shown sizes follow the outer.
refusal reconcile_bed(bed_measures& m, field committed, int degrees, int min_depth, int board_thickness,
                      const bed_measures& before);
// The values the field takes (tenths, both included): the free rectangle's
// ranges of the outer bed, the width and depth as the shown inner sizes.
bool bed_range(const bed_measures& m, field f, int degrees, int min_depth, int board_thickness, int& low,
               int& high);

// A roof in its free rectangle (TFormMeasureRoof): its own sizes, its
// footprint along the world axes (extent), its distances to the edges of the
// free rectangle in world axes and to the room's floor and ceiling.
struct roof_measures
{
    int width = 0;
    int height = 0;
    int depth = 0;
    int extent_x = 0; // the footprint along world x
    int extent_z = 0; // the footprint along world z
    int left = 0;
    int right = 0;
    int front = 0;
    int back = 0;
    int floor = 0;
    int ceiling = 0;
    int free_x = 0;     // free length along world x
    int free_z = 0;     // free length along world z
    int free_own_x = 0; // free length along the roof's own x
    int free_own_z = 0; // free length along the roof's own z
    int room_height = 0;
};

// The footprint of a box of width x depth turned by `rotation` degrees,
// along world x and z.
void roof_extents(roof_measures& m, double rotation);
// Reconciles after `committed` took its typed value: a width beyond the free
// length along the roof's own x, a depth beyond its own z, a height beyond
// the room, a distance beyond the free length less the footprint (or the
// room height less the height) is refused with its range (the value kept);
// a committed size recomputes the footprint and the distances that follow
// it, a committed distance sets its opposite.
refusal reconcile_roof(roof_measures& m, field committed, double rotation, const roof_measures& before);
// The values the field takes (tenths, both included) as reconcile_roof
// holds them: the sizes up to the free lengths along the roof's own axes
// and the room height, the distances up to the free length less the
// footprint (the room height less the height).
bool roof_range(const roof_measures& m, field f, int& low, int& high);

// A part in its reference (TfMeasureWidthPos).
struct width_pos_measures
{
    int width = 0;
    int left = 0;
    int right = 0;
    int available = 0; // the reference's (internal) width
};

// The values the field takes (tenths, both included): the width up to the
// available width, each distance up to what the width leaves of it; false
// for a field the dialog has not.
bool width_pos_range(const width_pos_measures& m, field f, int& low, int& high);
refusal reconcile_width_pos(width_pos_measures& m, field committed, const width_pos_measures& before);
// The free space spread to both sides: left the half rounded down to a
// whole millimetre, right the rest.
void spread_equally(width_pos_measures& m);

// An object on a wall or a wall obstacle (TfMeasureObjectWall).
struct wall_measures
{
    int width = 0;
    int height = 0;
    int depth = 0;
    int left = 0;
    int right = 0;
    int floor = 0;
    int ceiling = 0;
    int back = 0;           // offset from the reference's face; no field
    int usable_width = 0;   // the wall's width or the obstacle's
    int usable_height = 0;  // the wall's slope start or the obstacle's height
};

// A distance beyond the usable width or height is refused, so that no size
// turns negative; a committed distance shrinks the size to what is left.
refusal reconcile_wall(wall_measures& m, field committed, const wall_measures& before);
// The values the field takes (tenths, both included): the width and the
// distances beside it up to the usable width, the height and the distances
// above and below it up to the usable height; false for the depth.
bool wall_range(const wall_measures& m, field f, int& low, int& high);

} // namespace zel::measure
