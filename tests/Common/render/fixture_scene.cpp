// The renderer tests' object space.
#include "fixture_scene.h"

#include "graphics/primitives/transformation.h"

#include <cmath>

namespace zeltest {

// Keeps a scene in memory and serves it through the scene interfaces: the space owns its objects,
// objects own their primitives and children, and callers receive raw pointers that last as long as
// the owner. An object's primitives normally hang on its orientation primitive, and a child's
// orientation primitive hangs on its parent's, so placing a parent carries everything below it.
// The list getters append to the caller's vector, except for those of guides, floor and
// assistants, which replace it. collect_primitives relies on the appending to gather several
// sources into one list.
fixture_object::fixture_object() : m_orientation(std::make_unique<primitives::basic_object>()) {}

// m_children is declared after m_orientation and so is destroyed before it, which keeps the
// children's orientation primitives from outliving the one they hang on.
fixture_object::~fixture_object()
{
    // Primitives before the orientation primitive they hang on.
    m_primitives.clear();
}

// The child must not be null; it is used before it is stored.
fixture_object& fixture_object::add_child(std::unique_ptr<fixture_object> child)
{
    child->m_parent = this;
    // The child's primitives sit in its parent's frame also for drawings of loose primitives.
    child->m_orientation->set_parent(m_orientation.get());
    m_children.push_back(std::move(child));
    // The parameter is empty after the move, so the reference is taken from the stored pointer.
    return *m_children.back();
}

void fixture_object::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    for (const entry& e : m_primitives) {
        // One shared bit is enough: category 2 is selected by mask 3 or 2 but not by 4, and
        // category 0 by no mask.
        if (e.category & mask) {
            out.push_back(e.primitive.get());
        }
    }
}

// Appends direct children only, without descending to theirs.
void fixture_object::get_child_objects(std::vector<scene_object*>& out) const
{
    for (const auto& child : m_children) {
        out.push_back(child.get());
    }
}

bool fixture_object::accept(scene_object_visitor& visitor)
{
    switch (object_kind) {
    case placebox:
        visitor.visit_placebox(*this);
        return true;
    case crosshair:
        visitor.visit_crosshair(*this);
        return true;
    case arrow:
        visitor.visit_arrow(*this);
        return true;
    default:
        // A plain object calls no visitor method, and false tells the caller so.
        return false;
    }
}

// The turn must stay about +y: get_rotation hands on the angle without its axis, and
// local_to_world applies that angle about +y.
fixture_object& fixture_object::place(const vector3<int>& position, double rotation)
{
    m_orientation->set_position(position);
    m_orientation->set_orientation(vector3<double>(0.0, 1.0, 0.0), rotation);
    return *this;
}

vector3<int> fixture_object::get_position() const
{
    const vector3<double>& p = m_orientation->get_position();
    // Rounds to the nearest integer, halves away from zero: 2.9999 becomes 3 and -2.5 becomes -3,
    // where a cast would cut them to 2 and -2.
    return vector3<int>(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                        static_cast<int>(std::lround(p.z)));
}

double fixture_object::get_rotation() const
{
    return m_orientation->get_orientation().second;
}

vector3<double> fixture_object::local_to_world(const vector3<double>& local) const
{
    // The orientation primitive alone places the object in its parent's frame.
    primitives::basic_object frame;
    // This temporary frame has no parent, so it covers this object's step alone.
    frame.set_position(m_orientation->get_position());
    frame.set_orientation(vector3<double>(0.0, 1.0, 0.0), get_rotation());
    const vector3<double> in_parent = primitives::objectspace_to_worldspace(local, frame);
    // The recursion adds the outer frames one by one. With no rotation, local (1, 0, 0) in a child
    // at x = 10 under a parent at x = 100 becomes 11, then 111.
    return m_parent ? m_parent->local_to_world(in_parent) : in_parent;
}

bool fixture_object::get_size(vector3<int>& out) const
{
    // Without a size, out keeps what the caller had in it.
    if (size) {
        out = *size;
    }
    return size.has_value();
}

bool fixture_object::get_measured_box(vector3<int>& offset, vector3<int>& out) const
{
    // size decides whether there is a measured box at all; a measured_size set alone still gives
    // false and leaves both outputs untouched.
    if (!size) {
        return false;
    }
    offset = measured_offset;
    out = measured_size ? *measured_size : *size;
    return true;
}

bool fixture_object::get_wall_dimensions(scene_wall_dimensions& out) const
{
    if (wall) {
        out = *wall;
    }
    return wall.has_value();
}

fixture_space::fixture_space() = default;
fixture_space::~fixture_space() = default;

fixture_object& fixture_space::add_wall()
{
    m_walls.push_back(std::make_unique<fixture_object>());
    return *m_walls.back();
}

fixture_object& fixture_space::add_object()
{
    m_objects.push_back(std::make_unique<fixture_object>());
    return *m_objects.back();
}

void fixture_space::get_walls(std::vector<scene_object*>& out) const
{
    for (const auto& wall : m_walls) {
        out.push_back(wall.get());
    }
}

void fixture_space::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    for (const entry& e : m_primitives) {
        if (e.category & mask) {
            out.push_back(e.primitive.get());
        }
    }
}

// Each object is followed directly by its own children, one level deep: a first object with one
// child and then a second give first, child, second.
void fixture_space::get_objects(std::vector<scene_object*>& out) const
{
    for (const auto& object : m_objects) {
        out.push_back(object.get());
        std::vector<scene_object*> children;
        object->get_child_objects(children);
        out.insert(out.end(), children.begin(), children.end());
    }
}

void fixture_space::get_symbols(std::vector<primitives::basic_object*>& out) const
{
    for (const auto& symbol : m_symbols) {
        out.push_back(symbol.get());
    }
}

void fixture_space::get_remarks(std::vector<scene_remark>& out) const
{
    // The copied remarks point to shapes held in m_remark_shapes, so they are valid only while the
    // space lives.
    out.insert(out.end(), m_remarks.begin(), m_remarks.end());
}

void fixture_space::get_guides(int axis, std::vector<int>& values) const
{
    const auto it = guides.find(axis);
    // An axis without guides empties the caller's vector, so no values from an earlier axis
    // remain.
    values = it == guides.end() ? std::vector<int>{} : it->second;
}

bool fixture_space::is_selected_guide(int axis, int value) const
{
    // Axis and value must both match: with (0, 500) selected, value 500 on axis 1 is not selected.
    // With no selection the answer is false.
    return selected_guide && selected_guide->first == axis && selected_guide->second == value;
}

// Either pointer may be null, which is the state of a new space.
void fixture_space::get_measured_objects(scene_object*& object, scene_object*& reference) const
{
    object = measured;
    reference = measured_reference;
}

void fixture_space::get_parent_box(vector3<double>& position, vector3<double>& size) const
{
    position = parent_box_position;
    size = parent_box_size;
}

// Only the mask filters here: layers and error states are not looked at, and symbols and remarks
// are left out. The order is walls, objects with their children, then the space's own.
void collect_primitives(const fixture_space& space, unsigned mask, std::vector<primitives::basic_object*>& out)
{
    std::vector<scene_object*> objects;
    space.get_walls(objects);
    space.get_objects(objects);
    for (const scene_object* object : objects) {
        object->get_primitives(mask, out);
    }
    space.get_primitives(mask, out);
}

} // namespace zeltest
