// The base of the catalogue's design assistants, finding them and the scan.
#include "catalogue/assistants/quorvane_assistant.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"

namespace zel {

namespace {

template <class T> T* find_or_create(object_space* space, bool create)
{
    assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    if (!manager) {
        return nullptr;
    }
    T* found = nullptr;
    for (assistant* a : manager->get_assistants()) {
        // A marked assistant is on its way out: it evaluates no more, so a
        // design that calls for the assistant again gets a new one.
        if (auto* candidate = dynamic_cast<T*>(a); candidate && !candidate->is_marked_for_removal()) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        if (!create || !manager->use_assistants()) {
            return nullptr;
        }
        found = new T(&catalogue_translations);
        manager->add_assistant(found);
    }
    found->set_needs_eval(true);
    return found;
}

object_space* host_space()
{
    p_interface* host = current_host();
    return host ? host->get_object_space() : nullptr;
}

} // namespace

quorvane_assistant::quorvane_assistant(translation_repository* repository) : assistant(repository), m_icon(this)
{
    set_id("quorvane_assistant");
}

quorvane_assistant::~quorvane_assistant() = default;

int quorvane_assistant::get_icon_count()
{
    return 1;
}

assistant_icon* quorvane_assistant::get_icon(int index)
{
    return index == 0 ? &m_icon : nullptr;
}

void quorvane_assistant::set_up_icon(const std::string& standard_image, const std::string& pressed_image)
{
    m_icon.set_std_color({1.0f, 1.0f, 1.0f, 0.8f});
    m_icon.set_mouseover_color({1.0f, 1.0f, 1.0f, 1.0f});
    const loaded_catalogue* collection = get_loaded_catalogue();
    if (!collection) {
        return;
    }
    const auto& pictures = collection->get_assistant_icons();
    if (auto found = pictures.find(standard_image); found != pictures.end()) {
        m_icon.set_std_texture_id(found->second.texture_id);
        m_icon.set_mouseover_texture_id(found->second.texture_id);
        m_icon.set_size(vector3<int>(found->second.width, found->second.height, 1));
    }
    if (auto found = pictures.find(pressed_image); found != pictures.end()) {
        m_icon.set_down_texture_id(found->second.texture_id);
    }
}

light_accessories_assistant* find_light_accessories_assistant(object_space* space, bool create)
{
    return find_or_create<light_accessories_assistant>(space, create);
}

lowboard_assistant_master* find_lowboard_assistant_master(object_space* space, bool create)
{
    return find_or_create<lowboard_assistant_master>(space, create);
}

light_accessories_assistant* find_light_accessories_assistant(bool create)
{
    return find_light_accessories_assistant(host_space(), create);
}

lowboard_assistant_master* find_lowboard_assistant_master(bool create)
{
    return find_lowboard_assistant_master(host_space(), create);
}

void scan_design_for_assistants(object_space* space)
{
    if (!space) {
        return;
    }
    for (const auto& [id, o] : space->get_objects()) {
        if (dynamic_cast<shelf_light*>(o) || dynamic_cast<shelf_led_strip*>(o)) {
            find_light_accessories_assistant(space, true);
        } else if (dynamic_cast<walled_interior*>(o)) {
            find_lowboard_assistant_master(space, true);
        }
    }
}

} // namespace zel
