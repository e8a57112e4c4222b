// The renderer's scene interface on the design.
#include "Main/scene/render_design_scene.h"

#include "graphics/camera.h"
#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_icon.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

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
    return static_cast<unsigned>(m_object->get_shown_error_state());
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

vector3<int> design_render_object::get_position() const
{
    return m_object->get_position();
}

double design_render_object::get_rotation() const
{
    return m_object->get_rotation();
}

vector3<double> design_render_object::local_to_world(const vector3<double>& local) const
{
    return m_object->local_to_world(local);
}

bool design_render_object::get_size(vector3<int>& size) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(m_object);
    if (!sized) {
        return false;
    }
    size = sized->get_size();
    return true;
}

bool design_render_object::get_measured_box(vector3<int>& offset, vector3<int>& size) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(m_object);
    if (!sized) {
        return false;
    }
    offset = sized->get_measured_position_offset();
    size = sized->get_measured_size();
    return true;
}

bool design_render_object::get_wall_dimensions(scene_wall_dimensions& out) const
{
    const auto* w = dynamic_cast<const zel::wall*>(m_object);
    if (!w) {
        return false;
    }
    out.width = w->get_width();
    out.height = w->get_height();
    out.slope_depth = w->get_slope_depth();
    out.slope_startheight = w->get_slope_depth() > 0 ? w->get_slope_startheight() : w->get_height();
    return true;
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

design_assistant_icon::~design_assistant_icon() = default;

int design_assistant_icon::get_width() const
{
    return m_icon->get_width();
}

int design_assistant_icon::get_height() const
{
    return m_icon->get_height();
}

std::array<float, 4> design_assistant_icon::get_color() const
{
    return m_icon->get_color();
}

unsigned design_assistant_icon::get_texture_id() const
{
    return m_icon->get_texture_id();
}

namespace {

const camera& default_camera()
{
    static const camera none;
    return none;
}

} // namespace

const camera& design_render_scene::get_top_camera() const
{
    const zel::object_space* space = m_core.get_space();
    return space ? static_cast<const camera&>(space->plan_camera) : default_camera();
}

const camera& design_render_scene::get_front_camera() const
{
    const zel::object_space* space = m_core.get_space();
    return space ? static_cast<const camera&>(space->front_camera) : default_camera();
}

void design_render_scene::get_floor_polygon(std::vector<geometry::vector<double, 2>>& out) const
{
    out.clear();
    if (const zel::object_space* space = m_core.get_space()) {
        out = space->get_floor_polygon();
    }
}

int design_render_scene::get_room_height() const
{
    const zel::object_space* space = m_core.get_space();
    return space ? space->get_height() : 0;
}

void design_render_scene::get_guides(int axis, std::vector<int>& values) const
{
    values.clear();
    if (const zel::object_space* space = m_core.get_space()) {
        for (const zel::guide& g : space->get_guides(axis)) {
            values.push_back(g.get_value());
        }
    }
}

bool design_render_scene::is_selected_guide(int axis, int value) const
{
    const zel::object_space* space = m_core.get_space();
    return space && space->is_selected(zel::guide(axis, value));
}

void design_render_scene::get_measured_objects(::scene_object*& measured, ::scene_object*& reference) const
{
    measured = nullptr;
    reference = nullptr;
    const zel::object_space* space = m_core.get_space();
    if (!space) {
        return;
    }
    zel::sized_object* measured_object = nullptr;
    zel::object* reference_object = nullptr;
    space->get_measured_objects(measured_object, reference_object);
    measured = wrap(measured_object);
    reference = wrap(reference_object);
}

void design_render_scene::get_parent_box(vector3<double>& position, vector3<double>& size) const
{
    position = {};
    size = {};
    if (const zel::object_space* space = m_core.get_space()) {
        space->get_parent_box(position, size);
    }
}

bool design_render_scene::use_assistants() const
{
    const zel::object_space* space = m_core.get_space();
    const zel::assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    return manager && manager->use_assistants();
}

void design_render_scene::get_assistants(std::vector<scene_assistant>& out) const
{
    out.clear();
    const zel::object_space* space = m_core.get_space();
    const zel::assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    if (!manager) {
        m_icons.clear();
        return;
    }
    std::map<const zel::assistant_icon*, std::unique_ptr<design_assistant_icon>> kept;
    for (const auto& a : manager->get_assistants()) {
        scene_assistant record;
        record.active = a->is_active();
        record.suppressed = a->is_suppressed();
        const int count = a->get_icon_count();
        for (int i = 0; i < count; ++i) {
            zel::assistant_icon* icon = a->get_icon(i);
            if (!icon) {
                record.icons.push_back(nullptr);
                continue;
            }
            std::unique_ptr<design_assistant_icon>& slot = kept[icon];
            if (!slot) {
                const auto found = m_icons.find(icon);
                slot = found != m_icons.end() ? std::move(found->second) : std::make_unique<design_assistant_icon>(*icon);
            }
            record.icons.push_back(slot.get());
        }
        out.push_back(std::move(record));
    }
    // Wrappers of icons no assistant lists any more are dropped.
    m_icons = std::move(kept);
}

} // namespace scene
