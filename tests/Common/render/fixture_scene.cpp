// The renderer tests' object space.
#include "fixture_scene.h"

namespace zeltest {

fixture_object::fixture_object() : m_orientation(std::make_unique<primitives::basic_object>()) {}

fixture_object::~fixture_object()
{
    // Primitives before the orientation primitive they hang on.
    m_primitives.clear();
}

fixture_object& fixture_object::add_child(std::unique_ptr<fixture_object> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void fixture_object::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    for (const entry& e : m_primitives) {
        if (e.category & mask) {
            out.push_back(e.primitive.get());
        }
    }
}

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
        return false;
    }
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
    out.insert(out.end(), m_remarks.begin(), m_remarks.end());
}

} // namespace zeltest
