// The views' scene interface on the design.
#include "Main/scene/view_design_scene.h"

#include "modelbase/objects/object.h"

namespace scene {

namespace {

// Place boxes, arrows, crosshairs and what hangs below them: the tools' helper
// objects, which pictures and exports leave out.
bool is_helper(const zel::object& o)
{
    // Only the outermost ancestor decides, so a part nested two levels below an arrow is left out
    // with the arrow, whatever its own is_physical_object would answer. An object without a parent
    // is judged by itself.
    const zel::object* top = &o;
    while (top->get_parent()) {
        top = top->get_parent();
    }
    return !top->is_physical_object();
}

} // namespace

design_view_object::~design_view_object() = default;

std::string design_view_object::get_display_name() const
{
    return m_object->get_display_name();
}

int design_view_object::get_layer_index() const
{
    return m_object->get_layer_index();
}

primitives::basic_object* design_view_object::get_orientation_primitive() const
{
    return m_object->get_orientation_primitive();
}

void design_view_object::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    // The object returns a list of its own, while the views collect into one of theirs. Appending
    // keeps what the caller gathered from earlier objects.
    const std::vector<primitives::basic_object*> published = m_object->get_primitives(mask);
    out.insert(out.end(), published.begin(), published.end());
}

void design_view_object::get_child_objects(std::vector<views::scene_object*>& out) const
{
    // Children are handed on without the is_helper test, because they share their top ancestor
    // with this object and would get the same answer.
    for (zel::object* child : m_object->get_child_objects()) {
        out.push_back(m_scene->wrap(child));
    }
}

views::scene_object* design_view_object::get_parent() const
{
    // A top-level object has no parent, and wrap turns that null into a null wrapper, which ends a
    // climb through the views' interface.
    return m_scene->wrap(m_object->get_parent());
}

design_view_scene::design_view_scene(zel::object_space* space, const zel::layers* layers) : m_core(space, layers) {}

design_view_scene::~design_view_scene() = default;

// The interface's getters are const, yet a wrapper holds a non-const scene pointer so that it can
// wrap its own parent and children later.
design_view_object* design_view_scene::wrap(zel::object* o) const
{
    // Wrappers are made while the views read the scene.
    return m_wrappers.get(o, const_cast<design_view_scene&>(*this));
}

int design_view_scene::number_of_lights() const
{
    return m_core.number_of_lights();
}

views::scene_light design_view_scene::get_light(int index) const
{
    // The core has its own light type, so the values are copied field by field and the position is
    // rebuilt as a vector of doubles.
    const light_values l = m_core.get_light(index);
    views::scene_light out;
    out.on = l.on;
    out.position = vector3<double>(l.position.x, l.position.y, l.position.z);
    out.ambient = l.ambient;
    out.diffuse = l.diffuse;
    out.specular = l.specular;
    out.linear_attenuation = l.linear_attenuation;
    out.quadratic_attenuation = l.quadratic_attenuation;
    return out;
}

views::light_rgb design_view_scene::get_global_ambient() const
{
    return m_core.get_global_ambient();
}

void design_view_scene::get_walls(std::vector<views::scene_object*>& out) const
{
    // Pruning comes before the first wall is wrapped, so it cannot touch the wrappers this call
    // hands out. get_objects does not prune, so walls gathered first are not pruned while the
    // objects are gathered after them.
    m_wrappers.prune(m_core);
    for (zel::object* w : m_core.walls()) {
        out.push_back(wrap(w));
    }
}

void design_view_scene::get_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    m_core.room_primitives(mask, out);
}

void design_view_scene::get_objects(std::vector<views::scene_object*>& out) const
{
    for (zel::object* o : m_core.objects()) {
        // Walls skip this test; only the general object list is filtered for helpers.
        if (!is_helper(*o)) {
            out.push_back(wrap(o));
        }
    }
}

bool design_view_scene::layer_enabled(int index) const
{
    return m_core.layer_enabled(index);
}

} // namespace scene
