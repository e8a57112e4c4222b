// The level a footprint stands on in its room: the box obstacles on the
// floor under its four corners and the floor panels under it. The walled
// and stepped interiors, the side drag and the side fitting panels stand
// on it.
#pragma once

#include "graphics/vector3.h"

#include <array>
#include <vector>

namespace zel {

class object_space;
class sized_object;

// Whether a box obstacle holds a footprint corner along one axis: local is
// the corner's coordinate in the obstacle's frame, extent the obstacle's width
// or depth; on an edge only when the footprint lies on the obstacle's side
// (some footprint corner at 1 or more for the near edge, below the extent
// for the far edge).
bool obstacle_holds_along(int local, int extent, const std::array<int, 4>& footprint_locals);

// The level under a footprint: the lowest obstacle top under its four
// corners (0 where no obstacle holds a corner), raised to the highest floor
// panel under it; level_footing is false when the corners stand on different
// obstacle levels.
struct obstacle_level
{
    bool level_footing = true;
    int level = 0;
};
obstacle_level combine_obstacle_levels(const std::array<int, 4>& corner_tops, const std::vector<int>& panel_tops);

// The level under the footprint of o at a size: the lowest top of the box
// obstacles on the floor under its four corners (0 where none holds a
// corner), raised to the highest floor panel under it; level_footing is
// false when the corners stand on different levels. None without o or space.
obstacle_level find_obstacle_limits(const sized_object* o, const object_space* space, const vector3<int>& size);

} // namespace zel
