// The object model's notifications, handed to the object space that keeps
// the object map, the wall map and the ids (modelbase/space/object_space.h).
#include "modelbase/objects/space_hooks.h"

#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"

#include <ostream>

namespace zel {

std::ostream& operator<<(std::ostream& out, const object_id_key& key)
{
    return out << key.str();
}

} // namespace zel

namespace zel::detail {

// Answers nothing when the object keeps its own id (no copy of it).
std::optional<std::string> object_enters_space(object_space& space, object& o)
{
    return space.object_entering(o);
}

void object_leaves_space(object_space& space, object& o)
{
    space.object_leaving(o);
}

void object_being_destroyed(object_space& space, object& o)
{
    space.object_destroying(o);
}

void object_gets_parent(object_space& space, object& o)
{
    space.object_parented(o);
}

void object_children_changed(object_space& space)
{
    space.trees_changed();
}

std::string object_id_changed(object_space& space, object& o, const std::string& old_id)
{
    return space.object_renamed(o, old_id);
}

void object_changed(object_space& space, object& o, bool geometry)
{
    space.object_changed(o, geometry);
}

space_place place_in_space(object& o)
{
    return {o.m_space_entry, o.m_space_flags, o.m_space_obstacle_index, o.m_id};
}

std::uint8_t place_flags(const object& o)
{
    return o.m_space_flags;
}

bool object_inside_room(const object_space& space, const sized_object& o, bool strict)
{
    return space.contains_object(o, strict);
}

} // namespace zel::detail
