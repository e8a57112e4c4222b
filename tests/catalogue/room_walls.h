// The room of the catalogue tests: four walls W1 … W4 around 4000 x 3000 mm,
// 2500 mm high, with the floor computed.
#pragma once

#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

namespace catalogue_rooms {

inline void add_room_walls(zel::object_space& space)
{
    const struct
    {
        int x1, z1, x2, z2;
        const char *id, *previous, *next;
    } walls[] = {{0, 0, 40000, 0, "W1", "W4", "W2"},
                 {40000, 0, 40000, 30000, "W2", "W1", "W3"},
                 {40000, 30000, 0, 30000, "W3", "W2", "W4"},
                 {0, 30000, 0, 0, "W4", "W3", "W1"}};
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
