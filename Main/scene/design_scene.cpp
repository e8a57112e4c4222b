// The scene adapters' shared reading of the design and the layer registry.
#include "Main/scene/design_scene.h"

#include "modelbase/space/layers.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

namespace scene {

design_scene_core::design_scene_core(zel::object_space* space, const zel::layers* layers)
    : m_space(space), m_layers(layers)
{
}

void design_scene_core::set_space(zel::object_space* space)
{
    m_space = space;
}

int design_scene_core::number_of_lights() const
{
    return m_space ? m_space->number_of_lights() : 0;
}

light_values design_scene_core::get_light(int index) const
{
    light_values out;
    if (!m_space) {
        return out;
    }
    const refcount_ptr<zel::light> l = m_space->get_light(index);
    if (!l) {
        return out;
    }
    out.on = l->is_on();
    out.position = l->get_position();
    out.ambient = l->get_ambient();
    out.diffuse = l->get_diffuse();
    out.specular = l->get_specular();
    out.linear_attenuation = l->get_linear_attenuation();
    out.quadratic_attenuation = l->get_quadratic_attenuation();
    return out;
}

std::array<float, 3> design_scene_core::get_global_ambient() const
{
    return m_space ? m_space->get_global_ambient() : std::array<float, 3>{0.0f, 0.0f, 0.0f};
}

bool design_scene_core::layer_enabled(int index) const
{
    return !m_layers || m_layers->enabled(index);
}

std::vector<zel::object*> design_scene_core::walls() const
{
    std::vector<zel::object*> out;
    if (m_space) {
        out.reserve(m_space->get_walls().size());
        for (const auto& [id, w] : m_space->get_walls()) {
            out.push_back(w);
        }
    }
    return out;
}

std::vector<zel::object*> design_scene_core::objects() const
{
    std::vector<zel::object*> out;
    if (m_space) {
        out.reserve(m_space->get_objects().size());
        for (auto it = m_space->get_objectmap_begin(); it != m_space->get_objectmap_end(); ++it) {
            out.push_back(it->second);
        }
    }
    return out;
}

void design_scene_core::room_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const
{
    if (m_space) {
        const std::vector<primitives::basic_object*> own = m_space->zel::room_object::get_primitives(mask);
        out.insert(out.end(), own.begin(), own.end());
    }
}

std::size_t live_object_count(const design_scene_core& core)
{
    const zel::object_space* space = core.get_space();
    return space ? space->get_walls().size() + space->get_objects().size() : 0;
}

std::unordered_set<const zel::object*> live_objects(const design_scene_core& core)
{
    std::unordered_set<const zel::object*> live;
    for (const zel::object* o : core.walls()) {
        live.insert(o);
    }
    for (const zel::object* o : core.objects()) {
        live.insert(o);
    }
    return live;
}

} // namespace scene
