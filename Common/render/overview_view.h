// The view that looks straight down on the whole room with a margin of a
// quarter on every side, in the proportions 4 : 3 (the 3D window's map and the
// order list's preview of an order's room).
#pragma once

#include "graphics/camera.h"
#include "graphics/projector.h"
#include "graphics/vector3.h"

#include <utility>

class scene_space;

// The room's bounds (zel::room_object::get_room_minmax): minimum and maximum corner.
std::pair<camera, orthographic_projector> overview_view(const vector3<int>& room_min, const vector3<int>& room_max);
// The room of a scene: its floor polygon's bounds, from the floor up to the room height.
std::pair<camera, orthographic_projector> overview_view(const scene_space& scene);
