// The 3D window's fixture design.
#include "window3d_room.h"

#include "gl_test_context.h"

#include <QImage>

namespace zeltest {

// Presents a renderer scene through the views' scene interface and builds the fixture room on top
// of it. Queries are forwarded to the renderer's objects, and each object handed back passes
// through wrap, which keeps one wrapper per renderer object. The adapter reads lights from the
// object space at call time, while the renderer scene holds copies that sync_render_lights has to
// refresh. Adapter and wrappers hold plain references, so the scene, its objects and the object
// space must outlive them.
class views_scene_adapter::object : public views::scene_object
{
public:
    object(::scene_object& o, const views_scene_adapter& owner) : m_object(o), m_owner(owner) {}
    ~object() override = default;
    std::string get_display_name() const override { return "object"; }
    int get_layer_index() const override { return m_object.get_layer_index(); }
    primitives::basic_object* get_orientation_primitive() const override
    {
        return m_object.get_orientation_primitive();
    }
    void get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const override
    {
        m_object.get_primitives(mask, out);
    }
    void get_child_objects(std::vector<views::scene_object*>& out) const override
    {
        std::vector<::scene_object*> children;
        m_object.get_child_objects(children);
        for (::scene_object* c : children) {
            out.push_back(m_owner.wrap(c));
        }
    }
    views::scene_object* get_parent() const override { return m_owner.wrap(m_object.get_parent()); }

private:
    ::scene_object& m_object;
    const views_scene_adapter& m_owner;
};

views_scene_adapter::views_scene_adapter(::scene_space& scene, const zel::object_space& lights)
    : m_scene(scene), m_lights(lights)
{
}

// Defined here because destroying the map's unique_ptrs needs the complete nested class, which the
// header only declares.
views_scene_adapter::~views_scene_adapter() = default;

// Equal renderer pointers give the same wrapper, so callers can compare wrappers by address. The
// adapter owns the wrappers until it is destroyed; callers must not delete them. Null gives null,
// which lets get_parent pass on a missing parent.
views::scene_object* views_scene_adapter::wrap(::scene_object* o) const
{
    if (!o) {
        return nullptr;
    }
    // A first lookup inserts an empty slot, filled just below; the map is mutable because const
    // queries end up here.
    std::unique_ptr<object>& slot = m_objects[o];
    if (!slot) {
        slot = std::make_unique<object>(*o, *this);
    }
    return slot.get();
}

int views_scene_adapter::number_of_lights() const
{
    return m_lights.number_of_lights();
}

views::scene_light views_scene_adapter::get_light(int index) const
{
    views::scene_light s;
    const refcount_ptr<zel::light> l = m_lights.get_light(index);
    // A missing light is reported as switched off instead of being dereferenced.
    if (!l) {
        s.on = false;
        return s;
    }
    s.on = l->is_on();
    s.position = vector3<double>(l->get_position().x, l->get_position().y, l->get_position().z);
    s.ambient = l->get_ambient();
    s.diffuse = l->get_diffuse();
    s.specular = l->get_specular();
    s.linear_attenuation = l->get_linear_attenuation();
    s.quadratic_attenuation = l->get_quadratic_attenuation();
    return s;
}

views::light_rgb views_scene_adapter::get_global_ambient() const
{
    return m_lights.get_global_ambient();
}

void views_scene_adapter::get_walls(std::vector<views::scene_object*>& out) const
{
    std::vector<::scene_object*> walls;
    m_scene.get_walls(walls);
    for (::scene_object* w : walls) {
        out.push_back(wrap(w));
    }
}

void views_scene_adapter::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    m_scene.get_primitives(mask, out);
}

void views_scene_adapter::get_objects(std::vector<views::scene_object*>& out) const
{
    std::vector<::scene_object*> objects;
    m_scene.get_objects(objects);
    for (::scene_object* o : objects) {
        out.push_back(wrap(o));
    }
}

window3d_room::window3d_room()
{
    layers.register_layer("UI_ROOM_LAYER", nullptr, true, false);
    layers.register_layer("LAYER_CUPBOARDS", nullptr, true, false);
    // Index 1 is LAYER_CUPBOARDS, the second layer registered above, so switching that layer
    // affects the cabinet.
    room.cupboard->layer = 1;
    // One light above the cabinet, as the render scene and the ray tracer see it.
    space.set_default_lighting();
    const refcount_ptr<zel::light> l = space.get_light(0);
    l->set_position({20000, 22000, 12000});
    // Zero removes the falloff with the square of the distance, which counts at coordinates in the
    // tens of thousands.
    l->set_quadratic_attenuation(0.0f);
    // Must follow the light's changes, as the renderer scene gets copies.
    sync_render_lights();
}

window3d_room::~window3d_room() = default;

void window3d_room::sync_render_lights()
{
    // Emptied first so that a repeated call does not double the lights.
    room.space.lights.clear();
    for (int i = 0; i < space.number_of_lights(); ++i) {
        const refcount_ptr<zel::light> l = space.get_light(i);
        scene_light s;
        s.on = l->is_on();
        s.position = l->get_position();
        for (int c = 0; c < 3; ++c) {
            s.ambient[c] = l->get_ambient()[c];
            s.diffuse[c] = l->get_diffuse()[c];
            s.specular[c] = l->get_specular()[c];
        }
        s.linear_attenuation = l->get_linear_attenuation();
        s.quadratic_attenuation = l->get_quadratic_attenuation();
        room.space.lights.push_back(s);
    }
}

// The design only points at this room's members, so the room must outlive every window using it.
window3d_design window3d_room::design()
{
    window3d_design d;
    d.space = &space;
    d.render_scene = &room.space;
    d.view_scene = &view;
    d.layers = &layers;
    return d;
}

void save_png_image(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString((render_artifact_dir() / name).string()), "PNG");
}

} // namespace zeltest
