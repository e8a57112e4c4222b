// The fixture view scene: owning objects, walls, own primitives and lights.
#include "fixture_scene.h"

namespace zeltest {

namespace {

// Lists an object before its children, depth first: the wardrobe gives itself, left door, handle,
// right door, handle.
void list_with_children(const fixture_object& o, std::vector<views::scene_object*>& out)
{
    // The list takes non-const pointers while the walk goes over const objects. The space creates
    // its objects non-const, so taking the const away is allowed.
    out.push_back(const_cast<fixture_object*>(&o));
    for (const auto& child : o.children())
        list_with_children(*child, out);
}

} // namespace

fixture_object::fixture_object(std::string name)
    : m_name(std::move(name)), m_orientation(std::make_unique<primitives::basic_object>())
{
    // This primitive only carries the placement that the object's primitives and children hang on;
    // it is not to be drawn itself.
    m_orientation->set_visible(false);
}

fixture_object::~fixture_object() = default;

void fixture_object::place(const vector3<double>& position, double rotation_degrees)
{
    m_orientation->set_position(position);
    m_orientation->set_orientation(vector3<double>(0, 1, 0), rotation_degrees);
}

// The child must not be null. The returned reference stays valid as more children are added, since
// the vector moves only the pointers.
fixture_object& fixture_object::add_child(std::unique_ptr<fixture_object> child)
{
    child->m_parent = this;
    // Has to come before the move below, which leaves child empty. From here on the child's
    // placement is relative to this object.
    child->m_orientation->set_parent(m_orientation.get());
    m_children.push_back(std::move(child));
    return *m_children.back();
}

// Appends to the list without clearing it, and leaves out the children's primitives. One common
// bit is enough: the default category 2 is found with mask 3 but not with mask 1.
void fixture_object::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    for (const entry& e : m_primitives) {
        if (e.category & mask)
            out.push_back(e.primitive.get());
    }
}

// Direct children only, unlike the space's get_objects, which goes down through all levels.
void fixture_object::get_child_objects(std::vector<views::scene_object*>& out) const
{
    for (const auto& child : m_children)
        out.push_back(child.get());
}

fixture_space::fixture_space() = default;

fixture_space::~fixture_space() = default;

// Walls are kept apart from the other objects, so get_objects does not list them.
fixture_object& fixture_space::add_wall(const std::string& name)
{
    m_walls.push_back(std::make_unique<fixture_object>(name));
    return *m_walls.back();
}

fixture_object& fixture_space::add_object(const std::string& name)
{
    m_objects.push_back(std::make_unique<fixture_object>(name));
    return *m_objects.back();
}

void fixture_space::get_walls(std::vector<views::scene_object*>& out) const
{
    for (const auto& wall : m_walls)
        out.push_back(wall.get());
}

// Only what was added to the space itself, such as the room's floor; primitives of walls and
// objects come from those.
void fixture_space::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    for (const entry& e : m_primitives) {
        if (e.category & mask)
            out.push_back(e.primitive.get());
    }
}

// Children are already in this list, so a caller that also follows get_child_objects meets them
// twice.
void fixture_space::get_objects(std::vector<views::scene_object*>& out) const
{
    for (const auto& object : m_objects)
        list_with_children(*object, out);
}

} // namespace zeltest
