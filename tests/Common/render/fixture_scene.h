// A small object space for the renderer tests and benchmarks: objects that own
// their primitives (each published under a category), walls, the space's own
// primitives, symbols, remarks, lights and a layer registry. Categories are
// selected by a bitwise test against the renderer's mask.
#pragma once

#include "Common/render/render_scene.h"

#include "graphics/primitives/basic_object.h"

#include <memory>
#include <set>
#include <vector>

namespace zeltest {

class fixture_object : public scene_object
{
public:
    enum kind
    {
        plain,
        placebox,
        crosshair,
        arrow,
    };

    fixture_object();
    ~fixture_object() override;

    // Placed by its orientation primitive (position and rotation).
    primitives::basic_object& orientation() { return *m_orientation; }
    // Takes the primitive, hangs it on the orientation primitive unless it
    // already has a parent, and publishes it under the category.
    template <class P>
    P& add(std::unique_ptr<P> primitive, unsigned category = 2)
    {
        P& p = *primitive;
        if (!p.get_parent()) {
            p.set_parent(m_orientation.get());
        }
        m_primitives.push_back(entry{std::move(primitive), category});
        return p;
    }
    // Takes the child and becomes its parent.
    fixture_object& add_child(std::unique_ptr<fixture_object> child);

    int layer = -1;
    unsigned error_state = 0;
    kind object_kind = plain;

    int get_layer_index() const override { return layer; }
    unsigned get_error_state() const override { return error_state; }
    primitives::basic_object* get_orientation_primitive() const override { return m_orientation.get(); }
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_child_objects(std::vector<scene_object*>& out) const override;
    scene_object* get_parent() const override { return m_parent; }
    bool accept(scene_object_visitor& visitor) override;

private:
    struct entry
    {
        std::unique_ptr<primitives::basic_object> primitive;
        unsigned category;
    };
    std::unique_ptr<primitives::basic_object> m_orientation;
    std::vector<entry> m_primitives;
    std::vector<std::unique_ptr<fixture_object>> m_children;
    fixture_object* m_parent = nullptr;
};

class fixture_space : public scene_space
{
public:
    fixture_space();
    ~fixture_space() override;

    fixture_object& add_wall();
    fixture_object& add_object();
    template <class P>
    P& add_primitive(std::unique_ptr<P> primitive, unsigned category = 2)
    {
        P& p = *primitive;
        m_primitives.push_back(entry{std::move(primitive), category});
        return p;
    }
    template <class P>
    P& add_symbol(std::unique_ptr<P> primitive)
    {
        P& p = *primitive;
        m_symbols.push_back(std::move(primitive));
        return p;
    }
    template <class P>
    P& add_remark(std::unique_ptr<P> shape, const vector3<double>& cam_dir, int layer = -1)
    {
        P& p = *shape;
        m_remarks.push_back(scene_remark{layer, cam_dir, &p});
        m_remark_shapes.push_back(std::move(shape));
        return p;
    }

    std::vector<scene_light> lights;
    std::set<int> disabled_layers;

    int number_of_lights() const override { return static_cast<int>(lights.size()); }
    scene_light get_light(int index) const override { return lights.at(static_cast<std::size_t>(index)); }
    void get_walls(std::vector<scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<scene_object*>& out) const override;
    void get_symbols(std::vector<primitives::basic_object*>& out) const override;
    void get_remarks(std::vector<scene_remark>& out) const override;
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
    std::vector<std::unique_ptr<primitives::basic_object>> m_symbols;
    std::vector<scene_remark> m_remarks;
    std::vector<std::unique_ptr<primitives::basic_object>> m_remark_shapes;
};

} // namespace zeltest
