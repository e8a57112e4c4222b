// Clear distances between a sized object and a wall or another sized object,
// and where the object has to stand for another distance. The target is
// never moved: the object moves along the direction the distance is measured.
#pragma once

#include "graphics/vector3.h"

#include <optional>

namespace zel {

class sized_object;
class wall;

struct object_distance
{
    // Clear distance in tenths of a millimetre; negative when the object
    // reaches that far into the target along the direction.
    double distance = 0.0;
    // Unit world direction from the target towards the object.
    vector3<double> away;
};

// Along the wall's normal, from the face on the object's side (the inner face
// unless the object lies farther beyond the outer one) to the object's box
// corner nearest to it. Nothing when the object is the wall.
std::optional<object_distance> measure_distance(const sized_object& o, const wall& target);

// Along the axis of the target's frame (x, z or y) on which the two boxes are
// farthest apart (on a tie the earlier one), from the target's face to the
// object's box. Overlapping boxes give the axis on which they overlap least,
// with the overlap as a negative distance. Nothing when the object is the target.
std::optional<object_distance> measure_distance(const sized_object& o, const sized_object& target);

// The object's position (in its frame parent's frame, rounded) at which the
// measured distance becomes `distance`.
vector3<int> position_at_distance(const sized_object& o, const object_distance& measured, double distance);

// How far (tenths of a millimetre) the object's box can move along the
// world direction before it meets a wall of its room from inside or
// reaches through the floor or the ceiling: the least travel at which a
// corner of its footprint reaches a wall's inner face, a wall's end comes
// into its footprint, or its bottom or top reaches floor or ceiling (along
// a direction that rises or falls). Nothing when no wall, floor or ceiling
// lies ahead (a design without a room); 0 when the box already touches one.
std::optional<double> room_travel(const sized_object& o, const vector3<double>& direction);

} // namespace zel
