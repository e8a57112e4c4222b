// The door factory's defaults, the assembly of a complete door, and the
// registry of the factories by name.
#include "catalogue/doors/core/door_factory.h"

#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/base_top_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"

#include <memory>

namespace doors_door_factory {

using zel::doors::segment;
using zel::doors::segmented_filling;

// The first segment of a segmented filling, or null (a filling built without segments).
segment* first_segment(zel::doors::filling* f)
{
    // A cast from null gives null, so a missing filling and a double filling both come back as
    // null here. The count is asked before the first segment is read.
    auto* segmented = dynamic_cast<segmented_filling*>(f);
    return segmented && segmented->get_segment_count() > 0 ? segmented->get_segment(0) : nullptr;
}

// The front colour on a segment: the default colour of the key, or the
// fallback colour with its error state and a log line when the key has none.
void give_front_color(segment* s, const refcount_ptr<zel::object_color>& color, const std::string& key)
{
    if (!s) {
        return;
    }
    if (color) {
        s->set_color(color);
    } else {
        s->set_default_color(key);
    }
}

// Adds a part to the door; a part the door's style refuses is deleted.
void add_part(zel::doors::door& d, zel::object* part)
{
    // The result of add_object decides who owns the part: on success the door holds it, on refusal
    // it is still ours and is deleted once the log line has read its id. A null part, such as the
    // base's top profile, is passed over without a message.
    if (part && !d.add_object(part)) {
        log_error("door " + d.get_id() + " refused its part " + part->get_id() +
                  " from its factory; the part is dropped");
        delete part;
    }
}

// The static lives inside a function, so it is ready at the first call even when a registration
// object runs during static initialisation. The reference is to the pointer itself, which lets
// instance() fill the slot and release() empty it.
std::unique_ptr<zel::doors::door_factory_registry>& registry_slot()
{
    static std::unique_ptr<zel::doors::door_factory_registry> registry;
    return registry;
}

} // namespace doors_door_factory

namespace zel::doors {

sized_object* door_factory::create_backwall_attachment(translation_repository*)
{
    return nullptr;
}

std::string door_factory::get_info_name() const
{
    return get_name();
}

div_profile* door_factory::create_div_profile()
{
    return nullptr;
}

// The kind is not used here. The inner call is virtual, so a style that overrides
// create_div_profile alone gets its own divider from both operations.
div_profile* door_factory::create_div_profile_for(int)
{
    return create_div_profile();
}

std::string door_factory::get_default_door_colors() const
{
    return m_default_door_colors;
}

std::string door_factory::get_default_backside_colors() const
{
    return m_default_backside_colors;
}

void door_factory::adapt_system(object*) {}

base_top_profile* door_factory::create_top_profile()
{
    return nullptr;
}

door* door_factory::build_door()
{
    // The door is made before its parts, so the early return on null leaves nothing behind to
    // delete.
    door* d = create_door();
    if (!d) {
        return nullptr;
    }
    filling* f = create_filling();
    base_profile* first = create_side_profile();
    base_profile* second = create_side_profile();
    const std::string front_key = get_default_door_colors();
    const refcount_ptr<object_color> front = get_default_color(front_key);
    // A segmented filling is one piece with two sides, so its segment can take a back colour. A
    // double filling has a segment on each face, and both faces get the front colour.
    if (dynamic_cast<segmented_filling*>(f)) {
        segment* s = doors_door_factory::first_segment(f);
        doors_door_factory::give_front_color(s, front, front_key);
        const std::string back_key = get_default_backside_colors();
        if (s && !back_key.empty()) {
            // A back key without a colour leaves the segment as it is; unlike the front, it gets
            // no fallback colour.
            if (const refcount_ptr<object_color> back = get_default_color(back_key)) {
                s->set_back_color(back);
                s->set_has_back_color(true);
            }
        }
    } else if (auto* pair = dynamic_cast<double_filling*>(f)) {
        doors_door_factory::give_front_color(doors_door_factory::first_segment(pair->get_filling(false)),
                                             front, front_key);
        doors_door_factory::give_front_color(doors_door_factory::first_segment(pair->get_filling(true)),
                                             front, front_key);
    }
    // From here on the filling must not be touched: add_part may have deleted it. That is why the
    // colours were given above.
    doors_door_factory::add_part(*d, f);
    doors_door_factory::add_part(*d, create_bottom_profile());
    doors_door_factory::add_part(*d, create_top_profile());
    // The sides are set before the profiles are handed over, for the same reason: a refused
    // profile no longer exists after add_part.
    if (first) {
        first->set_side(1);
    }
    if (second) {
        second->set_side(2);
    }
    doors_door_factory::add_part(*d, first);
    doors_door_factory::add_part(*d, second);
    return d;
}

door_factory_registry& door_factory_registry::instance()
{
    std::unique_ptr<door_factory_registry>& registry = doors_door_factory::registry_slot();
    if (!registry) {
        // The registry's constructor is private, so it is called here in a member and
        // std::make_unique could not be used.
        registry.reset(new door_factory_registry);
    }
    return *registry;
}

// An empty slot makes this a no-op. The factories themselves live on, since the map holds plain
// pointers, but a later instance() starts empty and they have to be registered again.
void door_factory_registry::release()
{
    doors_door_factory::registry_slot().reset();
}

bool door_factory_registry::exists()
{
    return doors_door_factory::registry_slot() != nullptr;
}

// The name is read once, when the factory is added. Null is ignored, and a factory pushed out by
// one of the same name is not deleted.
void door_factory_registry::add(door_factory* factory)
{
    if (factory) {
        m_factories[factory->get_name()] = factory;
    }
}

door_factory* door_factory_registry::find(const std::string& name) const
{
    auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second;
}

std::vector<std::string> door_factory_registry::names() const
{
    std::vector<std::string> found;
    for (const auto& [name, factory] : m_factories) {
        found.push_back(name);
    }
    return found;
}

// Of two factories with one name in the list, the later one stays.
void register_door_factories(const std::vector<door_factory*>& factories)
{
    door_factory_registry& registry = door_factory_registry::instance();
    for (door_factory* factory : factories) {
        registry.add(factory);
    }
}

void release_door_factories()
{
    door_factory_registry::release();
}

} // namespace zel::doors
