// The renderer's scene interface on the design.
#include "Main/scene/render_design_scene.h"

#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

namespace scene {

namespace {

// The design's attenuation factors are per metre (the ray tracer measures
// the distance in metres); OpenGL measures it in model units, tenths of a
// millimetre, 10000 to the metre.
constexpr float units_per_metre = 10000.0f;

scene_light to_scene_light(const light_values& l)
{
    scene_light out;
    out.on = l.on;
    out.position = l.position;
    for (int i = 0; i < 3; ++i) {
        out.ambient[i] = l.ambient[i];
        out.diffuse[i] = l.diffuse[i];
        out.specular[i] = l.specular[i];
    }
    out.linear_attenuation = l.linear_attenuation / units_per_metre;
    out.quadratic_attenuation = l.quadratic_attenuation / (units_per_metre * units_per_metre);
    return out;
}

} // namespace

design_render_object::~design_render_object() = default;

int design_render_object::get_layer_index() const
{
    return m_object->get_layer_index();
}

unsigned design_render_object::get_error_state() const
{
    return static_cast<unsigned>(m_object->get_error_state());
}

primitives::basic_object* design_render_object::get_orientation_primitive() const
{
    return m_object->get_orientation_primitive();
}

void design_render_object::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    const std::vector<primitives::basic_object*> published = m_object->get_primitives(mask);
    out.insert(out.end(), published.begin(), published.end());
}

void design_render_object::get_child_objects(std::vector<::scene_object*>& out) const
{
    for (zel::object* child : m_object->get_child_objects()) {
        out.push_back(m_scene->wrap(child));
    }
}

::scene_object* design_render_object::get_parent() const
{
    return m_scene->wrap(m_object->get_parent());
}

bool design_render_object::accept(scene_object_visitor& visitor)
{
    design_render_visitor bridge(visitor, *this);
    m_object->accept(bridge, false);
    return bridge.handled();
}

design_render_visitor::~design_render_visitor() = default;

void design_render_visitor::visit(zel::placebox&)
{
    m_target->visit_placebox(*m_wrapper);
    m_handled = true;
}

void design_render_visitor::visit(zel::crosshair&)
{
    m_target->visit_crosshair(*m_wrapper);
    m_handled = true;
}

void design_render_visitor::visit(zel::arrow&)
{
    m_target->visit_arrow(*m_wrapper);
    m_handled = true;
}

design_render_scene::design_render_scene(zel::object_space* space, const zel::layers* layers) : m_core(space, layers)
{
}

design_render_scene::~design_render_scene() = default;

design_render_object* design_render_scene::wrap(zel::object* o) const
{
    // Wrappers are made while the renderer reads the scene.
    return m_wrappers.get(o, const_cast<design_render_scene&>(*this));
}

int design_render_scene::number_of_lights() const
{
    return m_core.number_of_lights();
}

scene_light design_render_scene::get_light(int index) const
{
    return to_scene_light(m_core.get_light(index));
}

std::vector<scene_light> design_render_scene::get_lights() const
{
    std::vector<scene_light> out;
    for (int i = 0; i < number_of_lights(); ++i) {
        out.push_back(get_light(i));
    }
    return out;
}

void design_render_scene::get_walls(std::vector<::scene_object*>& out) const
{
    m_wrappers.prune(m_core);
    for (zel::object* w : m_core.walls()) {
        out.push_back(wrap(w));
    }
}

void design_render_scene::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    m_core.room_primitives(mask, out);
}

void design_render_scene::get_objects(std::vector<::scene_object*>& out) const
{
    for (zel::object* o : m_core.objects()) {
        out.push_back(wrap(o));
    }
}

void design_render_scene::get_symbols(std::vector<primitives::basic_object*>& out) const
{
    if (const zel::object_space* space = m_core.get_space()) {
        const auto& symbols = space->get_symbols();
        out.insert(out.end(), symbols.begin(), symbols.end());
    }
}

void design_render_scene::get_remarks(std::vector<scene_remark>& out) const
{
    zel::object_space* space = m_core.get_space();
    if (!space) {
        return;
    }
    for (int i = 0; i < space->number_of_remarks(); ++i) {
        const zel::remark& r = *(space->get_remarks_begin() + i);
        scene_remark record;
        record.layer_index = r.get_layer_index();
        record.cam_dir = r.get_cam_dir();
        // The renderer draws the shape and names it for picking; it changes nothing of it.
        record.shape = const_cast<primitives::billboard*>(&r.get_shape());
        out.push_back(record);
    }
}

bool design_render_scene::layer_enabled(int index) const
{
    return m_core.layer_enabled(index);
}

} // namespace scene
