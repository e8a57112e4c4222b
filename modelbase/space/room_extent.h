// The room's free extent through one plan point: along the world's x and z
// axes from the point up to the nearest wall on each side (other objects do
// not bound it); unbounded where no wall is met. The room's walls only, for
// measuring a position against the room (the distances of a corner of a
// measured opening).
#pragma once

#include "modelbase/space/xz_bounds.h"

namespace zel {

class room_object;

xz_bounds room_extent_at(const room_object& room, double x, double z);

} // namespace zel
