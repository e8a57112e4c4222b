// Accessory amounts and the plug-in's assistants in the current design.
#include "catalogue/plugin/collection_services.h"

#include "catalogue/assistants/quorvane_assistant.h"
#include "catalogue/data/accessories.h"
#include "catalogue/lines/order_marks.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"

namespace {

// Asks the host at every call and keeps nothing, so the answer follows whatever design the host
// has at that moment. Null when there is no host or the host has no design.
zel::object_space* current_design_space(Quorvane_collection& collection)
{
    zel::p_interface* host = collection.get_host();
    return host ? host->get_object_space() : nullptr;
}

// Null as soon as the host, the design or its manager is missing, so callers need just one test.
zel::assistant_manager* current_assistant_manager(Quorvane_collection& collection)
{
    zel::object_space* space = current_design_space(collection);
    return space ? space->get_assistant_manager() : nullptr;
}

} // namespace

// Walks categories, then sub-categories, and appends each list at the end, which keeps catalogue
// order. The vector is new but its pointers share the catalogue's accessories: an amount set
// through it changes the catalogue's own object.
std::vector<refcount_ptr<zel::accessory>> get_all_accessories(const Quorvane_collection& collection)
{
    std::vector<refcount_ptr<zel::accessory>> all;
    for (const auto& category : collection.get_accessory_categories()) {
        for (const auto& sub_category : category->get_sub_categories()) {
            const auto& accessories = sub_category->get_accessories();
            all.insert(all.end(), accessories.begin(), accessories.end());
        }
    }
    return all;
}

std::map<std::string, refcount_ptr<zel::accessory>> build_accessory_index(const Quorvane_collection& collection)
{
    std::map<std::string, refcount_ptr<zel::accessory>> index;
    for (const refcount_ptr<zel::accessory>& accessory : get_all_accessories(collection)) {
        // emplace leaves an existing key alone: if two accessories carry the same id, the one met
        // first in catalogue order is kept and the later one is dropped from the index.
        index.emplace(accessory->get_id(), accessory);
    }
    return index;
}

// The collection is const, yet the accessories behind its pointers are changed. Lookup-only
// accessories are not reached, because the walk covers categories only.
void reset_accessory_amounts(const Quorvane_collection& collection)
{
    for (const refcount_ptr<zel::accessory>& accessory : get_all_accessories(collection)) {
        accessory->set_amount(0);
    }
}

refcount_ptr<zel::accessory> find_accessory(const Quorvane_collection& collection, const std::string& id)
{
    // Uses the collection's stored index instead of walking the categories, which is why
    // lookup-only accessories are found too. The lookup adds no entry for an unknown id.
    const auto& index = collection.get_accessory_index();
    auto found = index.find(id);
    return found == index.end() ? refcount_ptr<zel::accessory>() : found->second;
}

void remove_collection_assistants(Quorvane_collection& collection)
{
    zel::assistant_manager* manager = current_assistant_manager(collection);
    if (!manager) {
        return;
    }
    // Collected first: removing destroys, and the walk must stay valid.
    std::vector<zel::assistant*> own;
    for (auto it = manager->get_assistants_begin(); it != manager->get_assistants_end(); ++it) {
        // The plug-in's assistants are recognised by their class, derived classes included;
        // whatever fails the cast stays in the manager.
        if (dynamic_cast<zel::quorvane_assistant*>(*it)) {
            own.push_back(*it);
        }
    }
    for (zel::assistant* assistant : own) {
        manager->remove_assistant(assistant);
    }
}

// Fetches the design itself instead of using current_assistant_manager, because the scan needs the
// design as well as the manager. Without either of them nothing happens.
void update_collection_assistants(Quorvane_collection& collection)
{
    zel::object_space* space = current_design_space(collection);
    zel::assistant_manager* manager = space ? space->get_assistant_manager() : nullptr;
    if (!manager) {
        return;
    }
    if (manager->use_assistants()) {
        zel::scan_design_for_assistants(space);
    } else {
        remove_collection_assistants(collection);
    }
}

void prepare_design_for_order(Quorvane_collection& collection)
{
    zel::object_space* space = current_design_space(collection);
    // Only a design is required here; the marks are set whether or not the design has an assistant
    // manager.
    if (!space) {
        return;
    }
    link_quarter_element_neighbours(space);
    mark_brantel_elements_under_tops(space);
}
