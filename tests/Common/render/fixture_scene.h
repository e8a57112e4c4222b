// A small object space for the renderer tests and benchmarks: objects that own
// their primitives (each published under a category), walls, the space's own
// primitives, symbols, remarks, lights and a layer registry; and what the main
// view's overlays read: object frames and sizes, wall dimensions, cameras,
// floor, guides, measured objects and assistants. Categories are selected by
// a bitwise test against the renderer's mask.
#pragma once

#include "Common/render/render_scene.h"

#include "graphics/camera.h"
#include "graphics/primitives/basic_object.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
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

    // Places the orientation primitive: position (in the parent's frame) and turn about +y.
    fixture_object& place(const vector3<int>& position, double rotation = 0.0);

    int layer = -1;
    unsigned error_state = 0;
    kind object_kind = plain;
    std::optional<vector3<int>> size;
    vector3<int> measured_offset;
    std::optional<vector3<int>> measured_size; // the size when not set
    std::optional<scene_wall_dimensions> wall;

    int get_layer_index() const override { return layer; }
    unsigned get_error_state() const override { return error_state; }
    primitives::basic_object* get_orientation_primitive() const override { return m_orientation.get(); }
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_child_objects(std::vector<scene_object*>& out) const override;
    scene_object* get_parent() const override { return m_parent; }
    bool accept(scene_object_visitor& visitor) override;
    vector3<int> get_position() const override;
    double get_rotation() const override;
    vector3<double> local_to_world(const vector3<double>& local) const override;
    bool get_size(vector3<int>& out) const override;
    bool get_measured_box(vector3<int>& offset, vector3<int>& out) const override;
    bool get_wall_dimensions(scene_wall_dimensions& out) const override;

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
    camera top_camera;
    camera front_camera;
    std::vector<geometry::vector<double, 2>> floor;
    int room_height = 0;
    std::map<int, std::vector<int>> guides;
    std::optional<std::pair<int, int>> selected_guide; // axis, value
    scene_object* measured = nullptr;
    scene_object* measured_reference = nullptr;
    vector3<double> parent_box_position;
    vector3<double> parent_box_size;
    bool assistants_on = true;
    std::vector<scene_assistant> assistants;

    int number_of_lights() const override { return static_cast<int>(lights.size()); }
    scene_light get_light(int index) const override { return lights.at(static_cast<std::size_t>(index)); }
    void get_walls(std::vector<scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<scene_object*>& out) const override;
    void get_symbols(std::vector<primitives::basic_object*>& out) const override;
    void get_remarks(std::vector<scene_remark>& out) const override;
    bool layer_enabled(int index) const override { return !disabled_layers.count(index); }
    const camera& get_top_camera() const override { return top_camera; }
    const camera& get_front_camera() const override { return front_camera; }
    void get_floor_polygon(std::vector<geometry::vector<double, 2>>& out) const override { out = floor; }
    int get_room_height() const override { return room_height; }
    void get_guides(int axis, std::vector<int>& values) const override;
    bool is_selected_guide(int axis, int value) const override;
    void get_measured_objects(scene_object*& object, scene_object*& reference) const override;
    void get_parent_box(vector3<double>& position, vector3<double>& size) const override;
    bool use_assistants() const override { return assistants_on; }
    void get_assistants(std::vector<scene_assistant>& out) const override { out = assistants; }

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

// Every primitive of the design that the mask selects (walls, objects and
// their children, the space's own): what a drawing of loose primitives draws.
void collect_primitives(const fixture_space& space, unsigned mask, std::vector<primitives::basic_object*>& out);

} // namespace zeltest
