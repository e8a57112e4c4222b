// A small view scene for the ray tracer and POV-Ray export tests and
// benchmarks: objects that own their primitives (each published under a
// category, selected by a common bit with the mask), walls, the space's own
// primitives, lights, a global ambient light and a layer registry.
#pragma once

#include "Main/views/view_scene.h"

#include "graphics/primitives/basic_object.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zeltest {

class fixture_object : public views::scene_object
{
public:
    explicit fixture_object(std::string name = "object");
    ~fixture_object() override;

    // Placed by its orientation primitive (position and rotation about y).
    primitives::basic_object& orientation() { return *m_orientation; }
    void place(const vector3<double>& position, double rotation_degrees = 0.0);
    // Takes the primitive, hangs it on the orientation primitive unless it
    // already has a parent, and publishes it under the category.
    template <class P>
    P& add(std::unique_ptr<P> primitive, unsigned category = 2)
    {
        P& p = *primitive;
        if (!p.get_parent())
            p.set_parent(m_orientation.get());
        m_primitives.push_back(entry{std::move(primitive), category});
        return p;
    }
    // Takes the child, becomes its parent and hangs its orientation primitive
    // on this one's.
    fixture_object& add_child(std::unique_ptr<fixture_object> child);
    const std::vector<std::unique_ptr<fixture_object>>& children() const { return m_children; }

    int layer = -1;

    std::string get_display_name() const override { return m_name; }
    int get_layer_index() const override { return layer; }
    primitives::basic_object* get_orientation_primitive() const override { return m_orientation.get(); }
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_child_objects(std::vector<views::scene_object*>& out) const override;
    views::scene_object* get_parent() const override { return m_parent; }

private:
    struct entry
    {
        std::unique_ptr<primitives::basic_object> primitive;
        unsigned category;
    };
    std::string m_name;
    std::unique_ptr<primitives::basic_object> m_orientation;
    std::vector<entry> m_primitives;
    std::vector<std::unique_ptr<fixture_object>> m_children;
    fixture_object* m_parent = nullptr;
};

class fixture_space : public views::scene_space
{
public:
    fixture_space();
    ~fixture_space() override;

    fixture_object& add_wall(const std::string& name = "wall");
    fixture_object& add_object(const std::string& name = "object");
    template <class P>
    P& add_primitive(std::unique_ptr<P> primitive, unsigned category = 2)
    {
        P& p = *primitive;
        m_primitives.push_back(entry{std::move(primitive), category});
        return p;
    }

    std::vector<views::scene_light> lights;
    views::light_rgb ambient{0.0f, 0.0f, 0.0f};
    std::set<int> disabled_layers;

    int number_of_lights() const override { return static_cast<int>(lights.size()); }
    views::scene_light get_light(int index) const override { return lights.at(static_cast<std::size_t>(index)); }
    views::light_rgb get_global_ambient() const override { return ambient; }
    void get_walls(std::vector<views::scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<views::scene_object*>& out) const override;
    bool layer_enabled(int index) const override { return !disabled_layers.count(index); }

private:
    struct entry
    {
        std::unique_ptr<primitives::basic_object> primitive;
        unsigned category;
    };
    std::vector<std::unique_ptr<fixture_object>> m_walls;
    std::vector<std::unique_ptr<fixture_object>> m_objects;
    std::vector<entry> m_primitives;
};

} // namespace zeltest
