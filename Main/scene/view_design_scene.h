// The views' scene interface (ray tracer, POV-Ray export) on the current
// design: the walls, objects, floor and lights of a zel::object_space with its
// global ambient light, and the layer registry. The tools' helper objects
// (place boxes, arrows, crosshairs) are left out of pictures and exports.
#pragma once

#include "Main/scene/design_scene.h"
#include "Main/views/view_scene.h"

namespace scene {

class design_view_scene;

// A design object as the views see it.
class design_view_object : public views::scene_object
{
public:
    design_view_object(zel::object& o, design_view_scene& scene) : m_object(&o), m_scene(&scene) {}
    ~design_view_object() override;

    zel::object& object() const { return *m_object; }

    std::string get_display_name() const override;
    int get_layer_index() const override;
    primitives::basic_object* get_orientation_primitive() const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_child_objects(std::vector<views::scene_object*>& out) const override;
    views::scene_object* get_parent() const override;

private:
    zel::object* m_object;
    design_view_scene* m_scene;
};

class design_view_scene : public views::scene_space
{
public:
    // Neither is owned; see design_scene_core.
    design_view_scene(zel::object_space* space, const zel::layers* layers);
    ~design_view_scene() override;

    design_scene_core& core() { return m_core; }
    const design_scene_core& core() const { return m_core; }
    // The wrapper of a design object (null for null).
    design_view_object* wrap(zel::object* o) const;

    int number_of_lights() const override;
    views::scene_light get_light(int index) const override;
    views::light_rgb get_global_ambient() const override;
    void get_walls(std::vector<views::scene_object*>& out) const override;
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override;
    void get_objects(std::vector<views::scene_object*>& out) const override;
    bool layer_enabled(int index) const override;

private:
    design_scene_core m_core;
    mutable wrapper_pool<design_view_object> m_wrappers;
};

} // namespace scene
