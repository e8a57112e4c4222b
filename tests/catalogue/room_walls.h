// The room of the catalogue tests: four walls W1 … W4 around 4000 x 3000 mm
// (or the width and depth given, in tenths of a millimetre), 2500 mm high,
// with the floor computed.
#pragma once

#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

namespace catalogue_rooms {

inline void add_room_walls(zel::object_space& space, int width = 40000, int depth = 30000)
{
    const struct
    {
        int x1, z1, x2, z2;
        const char *id, *previous, *next;
    } walls[] = {{0, 0, width, 0, "W1", "W4", "W2"},
                 {width, 0, width, depth, "W2", "W1", "W3"},
                 {width, depth, 0, depth, "W3", "W2", "W4"},
                 {0, depth, 0, 0, "W4", "W3", "W1"}};
    for (const auto& t : walls) {
        auto* w = new zel::wall(t.x1, t.z1, t.x2, t.z2, 25000, nullptr);
        w->set_id(t.id);
        w->set_prev_wall_id(t.previous);
        w->set_next_wall_id(t.next);
        space.add_object(w);
    }
    space.set_height(25000);
    space.recalc_floor();
}

// The front view's camera where the program puts it for a new room: above
// the floor at half the room's height, 100 mm before the room's middle,
// facing the back wall (so that what stands along the back wall is seen).
inline void face_the_back_wall(zel::object_space& space, int width = 40000, int depth = 30000)
{
    space.front_camera.set_position({width / 2.0, space.get_height() / 2.0, depth / 2.0 - 1000.0});
    space.front_camera.set_direction({0.0, 0.0, -1.0});
    space.front_camera.set_updir({0.0, 1.0, 0.0});
}

} // namespace catalogue_rooms
