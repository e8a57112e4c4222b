// Filing the room object classes in the object factory.
#include "modelbase/space/room_classes.h"

#include "modelbase/objects/factories.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"

namespace zel {

// The casts also match derived classes, so a box_obstacle is recognised through its base obstacle.
bool is_room_object(const object& o)
{
    return dynamic_cast<const wall*>(&o) || dynamic_cast<const wall_object*>(&o) ||
           dynamic_cast<const obstacle*>(&o);
}

void register_room_object_classes(translation_repository* repository)
{
    // Assigning through the key puts a new creator in place of one already filed there, so a
    // repeated call rebinds the keys to the given repository. The creators keep only the pointer:
    // the repository must live as long as they may be called.
    object_factory& factory = get_object_factory();
    factory[WALL_CLASS_ID] = [repository] { return new wall(repository); };
    factory[WALL_OBJECT_CLASS_ID] = [repository] { return new wall_object(repository); };
    factory[BOX_OBSTACLE_CLASS_ID] = [repository] { return new box_obstacle(repository); };
    factory[GEOMETRY_OBSTACLE_CLASS_ID] = [repository] { return new geometry_obstacle(repository); };
    factory[WALL_OBSTACLE_CLASS_ID] = [repository] { return new wall_obstacle(repository); };
}

} // namespace zel
