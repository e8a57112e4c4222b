// A sliding-door system built part by part as the system builder leaves it:
// inner system, frame, a ceiling and a floor rail of two tracks, and a door
// group of the style with the doors its placement strategy lays out.
#pragma once

#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/space/object_space.h"

namespace rolling_system {

// A system of the line at (x, 0, 1000), 25000 high and 6000 deep; the floor
// rail of the type when one is given.
inline zel::doors::system* add_system(zel::object_space& space, const char* line, const char* rail_type,
                                      zel::doors::door_factory& style, int x, int width = 15000)
{
    using namespace zel::doors;
    auto* s = new zel::doors::system(nullptr);
    s->set_collection_id(line);
    space.add_object(s);
    s->set_position(vector3<int>(x, 0, 1000));
    s->set_size(vector3<int>(width, 25000, 6000));
    auto* inner = new inner_system(nullptr);
    s->set_inner_system(inner);
    auto* f = new frame(nullptr);
    inner->set_frame(f);
    auto* ceiling = new ceiling_rail(nullptr);
    f->set_ceiling_rail(ceiling);
    ceiling->set_size(vector3<int>(width, 460, get_ceiling_rail_depth(2)));
    auto* floor = new floor_rail(nullptr);
    f->set_floor_rail(floor);
    floor->set_size(vector3<int>(width, 80, 854));
    if (rail_type) {
        floor->set_rail_type(rail_type);
    }
    auto* group = new door_group(nullptr);
    group->set_factory(&style);
    group->set_placement_strategy(create_placement_strategy("door_strategy2"));
    f->set_door_group(group);
    group->create_doors(nullptr, -1);
    return s;
}

} // namespace rolling_system
