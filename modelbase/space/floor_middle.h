// The middle of a room's floor, where a door system turns its front and the
// 3D window looks from.
#pragma once

#include "modelbase/space/room_object.h"

namespace zel {

// The centroid of the room's floor polygon, the mean of its corners when the
// polygon has no area; false without a floor polygon.
bool floor_middle(const room_object& room, room_object::plan_point& middle);

} // namespace zel
