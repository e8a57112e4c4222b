// zel::doors::frame: the rectangle, with the room's slopes, that one
// sliding-door system fills between floor and ceiling. It holds the ceiling
// rail, the floor rail, the door group and up to two closing posts as
// children by id, lays them out when its size, shape or slopes change, keeps
// the rail track count consistent with the doors and limits its height to
// what the doors allow. A frame is the child of a door system's inner
// system. The sliding-door model core owns this class and its operation
// names.
#pragma once

#include "modelbase/objects/sloped_object.h"

namespace zel::doors {

class ceiling_rail;
class closing_post;
class door_group;
class floor_rail;

class frame : public sloped_object
{
public:
    explicit frame(translation_repository* repository) : sloped_object(repository) {}

    // ---- Non-virtual operations (the frame adds no virtual operation) ----

    ceiling_rail* get_ceiling_rail() const;
    floor_rail* get_floor_rail() const;
    door_group* get_door_group() const;
    closing_post* get_closing_post(bool right) const;
    // The ceiling rail's track count.
    unsigned get_track_count() const;
    void set_track_count(unsigned count);
    void set_ceiling_rail(ceiling_rail* rail);
    void set_floor_rail(floor_rail* rail);
    void set_door_group(door_group* group);
    void set_closing_post(closing_post* post, bool right);
    void update_parts();
    bool has_dampers() const;
    void layout_ceiling_rail();
    void layout_floor_rail();
    // Fits the door group between the rails and closing posts.
    void layout_door_group();
};

} // namespace zel::doors
