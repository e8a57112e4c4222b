// The light accessories assistant.
#include "catalogue/assistants/light_accessories_assistant.h"

#include "catalogue/base/languages.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/data/loaded_catalogue.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

namespace zel {

namespace {

// Watches a design for lights that need loose accessories and tells the user which of a switch, a
// transformer and a cable are missing. An evaluation first scans the design's objects, and if no
// light needs accessories it marks the assistant for removal and stops. Otherwise it reads the
// ordered amounts into m_chosen, which decides whether the assistant is active and which infos it
// lists. Messages on the accessories channel trigger the same evaluation, and the subscription
// follows the manager. The actions open the accessories dialog or a document in the user's
// language.
constexpr const char* info_switch = "INFO_SWITCH";
constexpr const char* info_trafo = "INFO_TRAFO";
constexpr const char* info_cable = "INFO_CABLE";
constexpr const char* action_acc_list = "ACTION_ACC_LIST";
constexpr const char* action_show_acc_info = "ACTION_SHOW_ACC_INFO";
constexpr const char* action_construction_manual = "ACTION_SHOW_CONSTRUCTION_MANUAL";
constexpr const char* info_document = "light_asst_info.pdf";
constexpr const char* manual_document = "light_asst_constr_manual.pdf";

// Folds a missing manager, design or messenger into one null, so callers need a single test before
// they subscribe or unsubscribe.
messaging_object* messenger_of(const assistant_manager* manager)
{
    object_space* space = manager ? manager->get_linked_object_space() : nullptr;
    return space ? space->get_messenger() : nullptr;
}

// Whether the light part of a line that sells the accessories (or of no line).
bool needs_accessories(const interior_object& light)
{
    const interior_info* policy = light.get_interior_info();
    return !policy || policy->has_lighting_accessories();
}

} // namespace

light_accessories_chosen find_chosen_light_accessories(const std::vector<refcount_ptr<accessory_category>>& categories)
{
    light_accessories_chosen chosen;
    for (const auto& category : categories) {
        // A null category is skipped, but sub-categories and accessories are dereferenced
        // untested, so those lists must hold no nulls.
        if (!category || category->get_id() != "ACC_CAT_INTERIORS") {
            continue;
        }
        for (const auto& sub_category : category->get_sub_categories()) {
            for (const auto& a : sub_category->get_accessories()) {
                if (a->get_amount() < 1) {
                    continue;
                }
                const std::string& id = a->get_id();
                // Either variant is enough: with the 1-channel switch at amount 0 and the
                // 3-channel switch at 2, the first is skipped above and the second sets the flag.
                // Flags only ever turn true, so order and duplicates do not matter.
                if (id == "ACC_SHELF_LIGHT_SWITCH_1_CHANNEL" || id == "ACC_SHELF_LIGHT_SWITCH_3_CHANNEL") {
                    chosen.switch_chosen = true;
                } else if (id == "ACC_SHELF_LIGHT_TRAFO_7_SPOTS" || id == "ACC_SHELF_LIGHT_TRAFO_15_SPOTS") {
                    chosen.transformer_chosen = true;
                } else if (id == "ACC_SHELF_LIGHT_EXTENSION_CABLE") {
                    chosen.cable_chosen = true;
                }
            }
        }
    }
    return chosen;
}

brekko_interior* find_enclosing_brekko_interior(const object* o)
{
    // The walk starts at the parent, so an object that is itself a Brekko interior is not its own
    // answer.
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* interior = dynamic_cast<brekko_interior*>(p)) {
            return interior;
        }
    }
    return nullptr;
}

std::vector<brekko_blende_led_set*> collect_blende_led_sets(const object* o)
{
    std::vector<brekko_blende_led_set*> sets;
    if (!o) {
        return sets;
    }
    for (object* child : o->get_child_objects()) {
        if (auto* set = dynamic_cast<brekko_blende_led_set*>(child)) {
            sets.push_back(set);
        }
        // The search goes below every child, whether or not it is a set itself. For children A (a
        // set holding set B) and C (a set) the result is A, B, C.
        const auto below = collect_blende_led_sets(child);
        sets.insert(sets.end(), below.begin(), below.end());
    }
    return sets;
}

std::string light_assistant_document(const std::string& language, const std::string& file_name)
{
    if (language == quorvane_languages::dutch) {
        return "docs/NL_" + file_name;
    }
    if (language == quorvane_languages::german) {
        return "docs/D_" + file_name;
    }
    // open_document takes the empty result as a sign to open nothing.
    return {};
}

light_accessories_assistant::light_accessories_assistant(translation_repository* repository)
    : quorvane_assistant(repository)
{
    set_id("light_accessories_assistant");
    set_up_icon("light_asst_std_icon", "light_asst_std_icon_down");
}

light_accessories_assistant::~light_accessories_assistant()
{
    // The messenger was handed this object on registration, so the registration is withdrawn
    // before the object is gone.
    if (messaging_object* messenger = messenger_of(get_manager())) {
        messenger->unregister_assistant(this, accessories_channel);
    }
}

void light_accessories_assistant::on_set_manager(assistant_manager* previous, assistant_manager* next)
{
    quorvane_assistant::on_set_manager(previous, next);
    // Setting the same manager again leaves the subscription untouched. A null next manager only
    // unsubscribes, and a null previous one only subscribes.
    if (next && next != previous) {
        if (messaging_object* messenger = messenger_of(next)) {
            messenger->register_assistant(this, accessories_channel);
        }
    }
    if (previous && previous != next) {
        if (messaging_object* messenger = messenger_of(previous)) {
            messenger->unregister_assistant(this, accessories_channel);
        }
    }
}

std::string light_accessories_assistant::class_id() const
{
    return qrv_light_accessories_assistant;
}

std::string light_accessories_assistant::get_title() const
{
    return "_Light accessories missing";
}

// The returned actions capture this and ignore their argument, so they must not be called after
// the assistant is destroyed. An unknown id gives an empty action, which a caller has to test
// before calling it.
assistant_action light_accessories_assistant::get_action(const std::string& action_id)
{
    if (action_id == action_acc_list) {
        return [this](void*) { open_accessories_dialog(); };
    }
    if (action_id == action_show_acc_info) {
        return [this](void*) { open_document(info_document); };
    }
    if (action_id == action_construction_manual) {
        return [this](void*) { open_document(manual_document); };
    }
    return {};
}

bool light_accessories_assistant::process(const std::string& action_id, const std::string& text)
{
    // Only the accessories list is handled here; the two document actions go on to the base class
    // like any other id.
    if (action_id == action_acc_list) {
        open_accessories_dialog();
        return true;
    }
    return quorvane_assistant::process(action_id, text);
}

void light_accessories_assistant::evaluate()
{
    // This must come first, because the removal mark it may set decides whether the amounts are
    // read at all.
    check_still_needed();
    // On this path m_chosen keeps the values of the evaluation before.
    if (is_marked_for_removal()) {
        set_active(false);
        return;
    }
    const loaded_catalogue* collection = get_loaded_catalogue();
    // Without a loaded catalogue all three accessories count as missing, so the assistant becomes
    // active.
    m_chosen = collection ? find_chosen_light_accessories(collection->get_accessory_categories())
                          : light_accessories_chosen{};
    // One missing accessory is enough: with switch and transformer chosen but no cable, the inner
    // test is false and the assistant is active.
    set_active(!(m_chosen.switch_chosen && m_chosen.transformer_chosen && m_chosen.cable_chosen));
}

void light_accessories_assistant::on_message(const refcount_ptr<object_message>&, const std::string& channel)
{
    // The message itself is not read; its arrival on the channel is reason enough to count the
    // amounts afresh.
    if (channel == accessories_channel) {
        evaluate();
    }
}

// Reports the state of the last evaluation, not the current amounts. Before the first one all
// flags are false, so all three ids are listed.
std::vector<std::string> light_accessories_assistant::get_info_ids()
{
    std::vector<std::string> ids;
    if (!m_chosen.switch_chosen) {
        ids.emplace_back(info_switch);
    }
    if (!m_chosen.transformer_chosen) {
        ids.emplace_back(info_trafo);
    }
    if (!m_chosen.cable_chosen) {
        ids.emplace_back(info_cable);
    }
    return ids;
}

std::string light_accessories_assistant::get_text(const std::string& id)
{
    // Info ids and action ids share this one table, so an id added to either list needs a row here
    // or it shows as "_Unknown".
    static const std::pair<const char*, const char*> texts[] = {
        {info_switch, "_No switch chosen for the shelf spots"},
        {info_trafo, "_No trafo chosen for the shelf spots"},
        {info_cable, "_No cable chosen for the shelf spots"},
        {action_acc_list, "_Open accessories list"},
        {action_show_acc_info, "_Show info"},
        {action_construction_manual, "_Construction Manual"},
    };
    for (const auto& [key, text] : texts) {
        if (id == key) {
            return text;
        }
    }
    return "_Unknown";
}

std::vector<std::string> light_accessories_assistant::get_action_ids()
{
    // The document actions are offered only in the languages for which light_assistant_document
    // gives a path; the two tests have to be kept in step.
    if (dutch_or_german()) {
        return {action_acc_list, action_show_acc_info, action_construction_manual};
    }
    return {action_acc_list};
}

// Works by early return: the first light in need leaves the method without a mark, and only a scan
// that finds none reaches the end. The mark is never cleared here.
void light_accessories_assistant::check_still_needed()
{
    object_space* space = get_manager() ? get_manager()->get_linked_object_space() : nullptr;
    if (space) {
        for (const auto& [id, o] : space->get_objects()) {
            // Objects awaiting deletion no longer count, so deleting the last light lets the
            // assistant go even while that light is still listed.
            if (o->is_marked_for_delete()) {
                continue;
            }
            if (auto* light = dynamic_cast<shelf_light*>(o)) {
                if (needs_accessories(*light)) {
                    return;
                }
            } else if (auto* strip = dynamic_cast<shelf_led_strip*>(o)) {
                if (needs_accessories(*strip)) {
                    return;
                }
            } else if (dynamic_cast<brekko_blende_led_strip*>(o)) {
                // One set anywhere below the interior covers all its strips. A strip outside any
                // Brekko interior has nothing to cover it and keeps the assistant.
                brekko_interior* interior = find_enclosing_brekko_interior(o);
                if (!interior || collect_blende_led_sets(interior).empty()) {
                    return;
                }
            }
        }
    }
    // Also reached without a manager or a linked design, where there is nothing to scan.
    set_marked_for_removal(true);
}

bool light_accessories_assistant::dutch_or_german() const
{
    const translation_repository* repository = get_repository();
    const std::string language = repository ? repository->get_language() : std::string();
    return language == quorvane_languages::dutch || language == quorvane_languages::german;
}

void light_accessories_assistant::open_accessories_dialog()
{
    // The dialog is a callable that may be unset; in that case the user gets a message instead.
    const auto& dialog = get_tools_dialogs().accessories;
    if (!dialog) {
        get_debug().log(DEBUG_TRACE, "Light accessories assistant: the accessories dialog is not available yet");
        platform::ui::tell(platform::ui::current_user_interaction(), get_title(),
                           catalogue_translations.get_string("UIMSG_NOT_AVAILABLE"),
                           platform::ui::icon::information);
        return;
    }
    // The argument is the same switch id whichever accessory is missing.
    dialog("ACC_SHELF_LIGHT_SWITCH_1_CHANNEL");
}

void light_accessories_assistant::open_document(const std::string& file_name)
{
    const translation_repository* repository = get_repository();
    const std::string document = light_assistant_document(repository ? repository->get_language() : "", file_name);
    const loaded_catalogue* collection = get_loaded_catalogue();
    // With no document for the language or no loaded catalogue, the action ends silently.
    if (!document.empty() && collection) {
        collection->open_plugin_document(document, {});
    }
}

} // namespace zel
