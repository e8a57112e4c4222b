// Stands in for the door group's door list and span clearing, the frame's,
// inner system's and system's part links and the system's wall attachments
// until the sliding-door model and assembly are built.
#include "doubles.h"

#include "catalogue/doors/door.h"

namespace catalogue_doubles_door_doubles {

template <class T> T* first_child_of(const zel::object& o)
{
    for (zel::object* child : o.get_child_objects()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            return match;
        }
    }
    return nullptr;
}

std::vector<zel::doors::door*> doors_of(const zel::doors::door_group& group)
{
    std::vector<zel::doors::door*> doors;
    for (zel::object* child : group.get_child_objects()) {
        if (auto* d = dynamic_cast<zel::doors::door*>(child)) {
            doors.push_back(d);
        }
    }
    return doors;
}

} // namespace catalogue_doubles_door_doubles

namespace zel::doors {

unsigned door_group::get_door_count() const
{
    return static_cast<unsigned>(catalogue_doubles_door_doubles::doors_of(*this).size());
}

door* door_group::get_door(unsigned index) const
{
    const std::vector<door*> doors = catalogue_doubles_door_doubles::doors_of(*this);
    return index < doors.size() ? doors[index] : nullptr;
}

bool door_group::can_clear_span(int a, int b) const
{
    const auto* group = dynamic_cast<const catalogue_doubles::door_group_double*>(this);
    if (!group) {
        return true;
    }
    group->asked_spans.emplace_back(a, b);
    return group->doors_can_clear;
}

door_group* frame::get_door_group() const
{
    return catalogue_doubles_door_doubles::first_child_of<door_group>(*this);
}

frame* inner_system::get_frame() const
{
    return catalogue_doubles_door_doubles::first_child_of<frame>(*this);
}

inner_system* system::get_inner_system() const
{
    return catalogue_doubles_door_doubles::first_child_of<inner_system>(*this);
}

wall_attachment* system::get_wall_attachment(bool side) const
{
    const auto* system = dynamic_cast<const catalogue_doubles::system_double*>(this);
    return system ? system->attachments[side ? 1 : 0] : nullptr;
}

} // namespace zel::doors

namespace catalogue_doubles {

door_system_fixture make_door_system(const std::vector<int>& door_widths, int depth)
{
    door_system_fixture parts;
    int width = 0;
    for (int w : door_widths) {
        width += w;
    }
    parts.system = new system_double;
    parts.system->set_size(vector3<int>(width, 24000, depth));
    auto* inner = new inner_system_double;
    inner->set_size(vector3<int>(width, 24000, depth));
    parts.frame = new frame_double;
    parts.frame->set_size(vector3<int>(width, 24000, depth));
    parts.group = new door_group_double;
    parts.group->set_size(vector3<int>(width, 24000, depth));
    parts.system->add_child_object(inner);
    inner->add_child_object(parts.frame);
    parts.frame->add_child_object(parts.group);
    int x = 0;
    for (int w : door_widths) {
        auto* d = new door_double;
        d->set_size(vector3<int>(w, 24000, 200));
        d->set_position(vector3<int>(x, 0, 0));
        parts.group->add_child_object(d);
        parts.doors.push_back(d);
        x += w;
    }
    return parts;
}

} // namespace catalogue_doubles
