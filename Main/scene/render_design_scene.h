// The renderer's scene interface on the current design: the walls, objects,
// floor, symbols, remarks and lights of a zel::object_space, and the layer
// registry. A light's attenuation factors, per metre in the design, reach the
// renderer per model unit (tenths of a millimetre). Place boxes, crosshairs
// and arrows reach the renderer's visitor through the object model's own
// visitor (design_render_visitor). The overlays read the space's cameras,
// floor, room height, guides, measured objects and the assistants' icons.
#pragma once

#include "Common/render/render_scene.h"
#include "Main/scene/design_scene.h"

#include "modelbase/objects/visitor.h"

#include <map>
#include <memory>

namespace zel {
class arrow;
class assistant_icon;
class crosshair;
class placebox;
} // namespace zel

namespace scene {

class design_render_scene;

// A design object as the renderer sees it.
class design_render_object : public ::scene_object
{
public:
    design_render_object(zel::object& o, design_render_scene& scene) : m_object(&o), m_scene(&scene) {}
    ~design_render_object() override;

    zel::object& object() const { return *m_object; }

    int get_layer_index() const override;
    unsigned get_error_state() const override;
    primitives::basic_object* get_orientation_primitive() const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_child_objects(std::vector<::scene_object*>& out) const override;
    ::scene_object* get_parent() const override;
    bool accept(scene_object_visitor& visitor) override;
    vector3<int> get_position() const override;
    double get_rotation() const override;
    vector3<double> local_to_world(const vector3<double>& local) const override;
    bool get_size(vector3<int>& size) const override;
    bool get_measured_box(vector3<int>& offset, vector3<int>& size) const override;
    bool get_wall_dimensions(scene_wall_dimensions& out) const override;

private:
    zel::object* m_object;
    design_render_scene* m_scene;
};

// The object model's visitor that hands place boxes, crosshairs and arrows to
// the renderer's visitor (which sets them aside to be drawn on top).
class design_render_visitor : public zel::visitor,
                              public zel::base_visitor<zel::placebox>,
                              public zel::base_visitor<zel::crosshair>,
                              public zel::base_visitor<zel::arrow>
{
public:
    design_render_visitor(scene_object_visitor& target, ::scene_object& wrapper)
        : m_target(&target), m_wrapper(&wrapper)
    {
    }
    ~design_render_visitor() override;

    void visit(zel::placebox& placebox) override;
    void visit(zel::crosshair& crosshair) override;
    void visit(zel::arrow& arrow) override;
    bool handled() const { return m_handled; }

private:
    scene_object_visitor* m_target;
    ::scene_object* m_wrapper;
    bool m_handled = false;
};

// A design assistant's icon as the main view's icon row sees it.
class design_assistant_icon : public ::scene_assistant_icon
{
public:
    explicit design_assistant_icon(zel::assistant_icon& icon) : m_icon(&icon) {}
    ~design_assistant_icon() override;

    zel::assistant_icon& icon() const { return *m_icon; }

    int get_width() const override;
    int get_height() const override;
    std::array<float, 4> get_color() const override;
    unsigned get_texture_id() const override;

private:
    zel::assistant_icon* m_icon;
};

class design_render_scene : public ::scene_space
{
public:
    // Neither is owned; see design_scene_core.
    design_render_scene(zel::object_space* space, const zel::layers* layers);
    ~design_render_scene() override;

    design_scene_core& core() { return m_core; }
    const design_scene_core& core() const { return m_core; }
    // The wrapper of a design object (null for null).
    design_render_object* wrap(zel::object* o) const;

    int number_of_lights() const override;
    scene_light get_light(int index) const override;
    void get_walls(std::vector<::scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<::scene_object*>& out) const override;
    void get_symbols(std::vector<primitives::basic_object*>& out) const override;
    void get_remarks(std::vector<scene_remark>& out) const override;
    bool layer_enabled(int index) const override;

    // Without a space: default cameras, no floor, height 0, no guides, no
    // measured objects and no assistants.
    const camera& get_top_camera() const override;
    const camera& get_front_camera() const override;
    void get_floor_polygon(std::vector<geometry::vector<double, 2>>& out) const override;
    int get_room_height() const override;
    void get_guides(int axis, std::vector<int>& values) const override;
    bool is_selected_guide(int axis, int value) const override;
    void get_measured_objects(::scene_object*& measured, ::scene_object*& reference) const override;
    void get_parent_box(vector3<double>& position, vector3<double>& size) const override;
    // The space's assistant manager's switch and assistants (none without a manager).
    bool use_assistants() const override;
    void get_assistants(std::vector<scene_assistant>& out) const override;

    // The design's lights as the lighting render mode takes them.
    std::vector<scene_light> get_lights() const;
    // The wrappers kept at the moment.
    std::size_t wrapper_count() const { return m_wrappers.size(); }

private:
    design_scene_core m_core;
    // Wrappers are made while the renderer reads a const scene.
    mutable wrapper_pool<design_render_object> m_wrappers;
    // Icon wrappers by icon, kept while their icons are listed.
    mutable std::map<const zel::assistant_icon*, std::unique_ptr<design_assistant_icon>> m_icons;
};

} // namespace scene
