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

} // namespace catalogue_rooms
