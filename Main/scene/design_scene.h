// The shared core of the scene adapters: what the renderer's and the views'
// scene interfaces read of the current design (a zel::object_space) and of the
// program's layer registry, and the wrapper objects that stand for the
// design's objects in those interfaces. The two adapters on top only convert.
#pragma once

#include "graphics/vector3.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace primitives {
class basic_object;
}

namespace zel {
class layers;
class object;
class object_space;
} // namespace zel

namespace scene {

// A light of the design as both scene interfaces need it.
struct light_values
{
    bool on = false;
    vector3<int> position;
    std::array<float, 3> ambient{};
    std::array<float, 3> diffuse{};
    std::array<float, 3> specular{};
    float linear_attenuation = 0.0f;
    float quadratic_attenuation = 0.0f;
};

class design_scene_core
{
public:
    // Neither is owned; either may be null (no design: an empty scene; no
    // registry: every layer counts as switched on).
    design_scene_core(zel::object_space* space, const zel::layers* layers);

    // A design replaced (a loaded one, a reverted snapshot) is set again.
    void set_space(zel::object_space* space);
    zel::object_space* get_space() const { return m_space; }
    void set_layers(const zel::layers* layers) { m_layers = layers; }

    int number_of_lights() const;
    // An index out of range gives a light that is off.
    light_values get_light(int index) const;
    std::array<float, 3> get_global_ambient() const;
    bool layer_enabled(int index) const;

    // The walls in wall-map order, and every object of the object map in map order.
    std::vector<zel::object*> walls() const;
    std::vector<zel::object*> objects() const;
    // The room's own primitives (the floor) that the mask selects.
    void room_primitives(unsigned mask, std::vector<primitives::basic_object*>& out) const;

private:
    zel::object_space* m_space;
    const zel::layers* m_layers;
};

// The wrappers of one adapter, one per design object, made on first use. A
// wrapper holds nothing but its object, so one left behind by an object that
// left the design does no harm (a new object at the same address takes it
// over); prune drops them once they outnumber the design's objects. The
// adapters call it at the start of each scene walk (when they list the walls).
template <class Wrapper> class wrapper_pool
{
public:
    template <class Adapter> Wrapper* get(zel::object* o, Adapter& adapter)
    {
        if (!o) {
            return nullptr;
        }
        std::unique_ptr<Wrapper>& slot = m_wrappers[o];
        if (!slot) {
            slot = std::make_unique<Wrapper>(*o, adapter);
        }
        return slot.get();
    }

    // Keeps the wrappers of the walls and the objects of the object map.
    void prune(const design_scene_core& core);
    std::size_t size() const { return m_wrappers.size(); }
    void clear() { m_wrappers.clear(); }

private:
    std::unordered_map<const zel::object*, std::unique_ptr<Wrapper>> m_wrappers;
};

// The number of the design's walls and objects, and the objects themselves.
std::size_t live_object_count(const design_scene_core& core);
std::unordered_set<const zel::object*> live_objects(const design_scene_core& core);

template <class Wrapper> void wrapper_pool<Wrapper>::prune(const design_scene_core& core)
{
    if (m_wrappers.size() <= live_object_count(core)) {
        return;
    }
    // The keys of objects that are gone are never dereferenced.
    const std::unordered_set<const zel::object*> live = live_objects(core);
    std::erase_if(m_wrappers, [&live](const auto& entry) { return live.count(entry.first) == 0; });
}

} // namespace scene
