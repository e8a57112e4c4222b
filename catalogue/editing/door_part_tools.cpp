// The door-part mouse tools: side profiles of whole chains, system-wide
// locks, the damper dialog.
#include "catalogue/editing/door_part_tools.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

#include <algorithm>
#include <memory>

namespace doors_door_part_tools {

using namespace zel::doors;

// Mouse tools that change doors already standing in the design, all following one path: hover
// picks a target from the candidates under the cursor, lays the place box on it and stores its id,
// and apply resolves that id again before it touches anything. A change ends in an undo step or a
// revert, and the host is refreshed. The host comes from the current frame collection and can be
// null, so it is tested before use. The tools are created on first request and live until
// release_door_part_tools drops them.
zel::p_interface* tools_host()
{
    return current_frame_collection().get_frame_host();
}

// The box on the object: at its origin, of its size.
void put_box_on(zel::placebox& box, zel::sized_object& target, std::string& target_id)
{
    box.set_reference(&target);
    box.set_position(vector3<int>(0, 0, 0));
    box.set_size(target.get_size());
    // The id is kept beside the box's pointer because the object may be gone by the time of the
    // click; current_target needs both to agree.
    target_id = target.get_id();
}

// No target: the box at the cursor, of the size given, in error.
void refuse_on_box(zel::placebox& box, const vector3<int>& point, const vector3<int>& size, std::string& target_id)
{
    box.set_reference(nullptr);
    box.set_position(point);
    box.set_size(size);
    box.set_error_state(1);
    // With an empty id current_target gives null, so a click on a refused place changes nothing.
    target_id.clear();
}

// The box's reference while it is still the object of that id in the
// design the host shows; null after the design was replaced or the object
// went, so that a stale reference is never followed.
zel::object* current_target(const zel::placebox* box, const std::string& target_id)
{
    zel::p_interface* host = tools_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    if (!box || !space || target_id.empty()) {
        return nullptr;
    }
    zel::object* found = space->find_object(target_id);
    // The box's pointer is only compared by address; the object returned comes from the space. An
    // object of the same id in a newly read design has another address and normally yields null.
    return found && found == box->get_reference() ? found : nullptr;
}

// Climbs exactly three parents: door group, frame, inner system, system. A link of another type or
// a missing parent gives null.
zel::doors::system* system_of(door_group* group)
{
    auto* f = group ? dynamic_cast<frame*>(group->get_parent()) : nullptr;
    auto* inner = f ? dynamic_cast<inner_system*>(f->get_parent()) : nullptr;
    return inner ? dynamic_cast<zel::doors::system*>(inner->get_parent()) : nullptr;
}

// The same path downwards, from the system to its frame's door group; null as soon as one step is
// missing.
door_group* frame_group_of(const zel::doors::system* s)
{
    const inner_system* inner = s ? s->get_inner_system() : nullptr;
    const frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

// A new side profile of the factory's kind for that side of the door; one
// the door does not take is deleted.
base_profile* add_side_profile(door& d, door_factory& factory, int kind, int side)
{
    // The kind stays set in the factory on return; change_profiles saves the earlier one and puts
    // it back.
    factory.set_profile_kind(kind);
    std::unique_ptr<base_profile> profile(factory.create_side_profile());
    if (!profile) {
        return nullptr;
    }
    // The side is set before the door gets the profile, so that the door can tell left from right
    // while adding it.
    profile->set_side(side);
    if (!d.add_object(profile.get())) {
        log_error("door " + d.get_id() + ": the side profile of kind " + std::to_string(kind) + " was refused");
        return nullptr;
    }
    // Ownership passes to the door only after it accepted the profile; releasing earlier would
    // leak a refused one.
    return profile.release();
}

std::unique_ptr<mouse_change_door_profiles> profiles_tool;
std::unique_ptr<mouse_add_system_locks> locks_tool;
std::unique_ptr<mouse_toggle_damper> damper_tool;
std::unique_ptr<teskel_b::mouse_change_teskel_door_style> teskel_style_tool;
// Held outside the tool, so a dialog can be installed before the tool exists. While empty, a click
// on a door only shows a message.
mouse_toggle_damper::door_dialog door_properties_dialog;

} // namespace doors_door_part_tools

namespace zel::doors {

using namespace doors_door_part_tools;

// ---- Side profiles ----

void mouse_change_door_profiles::add_doors_info(const doors_info* info)
{
    // Null must stay out of the list: in apply a chain member without info would otherwise match
    // it and be changed. The pointers are not owned.
    if (info) {
        m_doors_infos.push_back(info);
    }
}

// Leaving the tool forgets the permitted door lines, so they have to be added again for the next
// use.
void mouse_change_door_profiles::deactivate()
{
    mouse_add_entity::deactivate();
    clear_doors_infos();
    m_target_id.clear();
}

void mouse_change_door_profiles::hover(int, int, vector3<int> point, std::vector<sized_object*> candidates)
{
    placebox* box = get_place_box();
    if (!box) {
        return;
    }
    // The error state outlasts a single hover; without this reset a box once refused would stay in
    // error over a good target.
    box->reset_error_state();
    // The candidate without a parent is the outermost object, so only a system standing directly
    // in the design is accepted, not one nested in something else.
    const auto top = std::find_if(candidates.begin(), candidates.end(),
                                  [](const sized_object* o) { return o->get_parent() == nullptr; });
    auto* s = top == candidates.end() ? nullptr : dynamic_cast<system*>(*top);
    const doors_info* info = s ? get_doors_info(s) : nullptr;
    door_group* group = frame_group_of(s);
    bool accepted = false;
    if (info && group && std::find(m_doors_infos.begin(), m_doors_infos.end(), info) != m_doors_infos.end()) {
        // A system with a neighbour takes every kind but 1 and 2, whatever its height. One
        // standing alone is judged by height: with a limit of 24000 for the kind, a frame of 24000
        // passes and one of 24001 does not.
        if (s->get_neighbour(false) || s->get_neighbour(true)) {
            accepted = m_profile_kind != 1 && m_profile_kind != 2;
        } else {
            // No null tests are needed here, since a group was found only by way of this inner
            // system and frame.
            const frame* f = s->get_inner_system()->get_frame();
            accepted = f->get_height() <= info->get_max_door_height_by_kind(m_profile_kind);
        }
    }
    if (accepted) {
        // The target is the door group, not the system; apply climbs back from it with system_of.
        put_box_on(*box, *group, m_target_id);
    } else {
        refuse_on_box(*box, point, vector3<int>(7500, 20000, 1000), m_target_id);
    }
}

void mouse_change_door_profiles::apply()
{
    zel::p_interface* host = tools_host();
    auto* group = dynamic_cast<door_group*>(current_target(get_place_box(), m_target_id));
    if (group && dynamic_cast<frame*>(group->get_parent())) {
        if (system* s = system_of(group)) {
            // The list starts with the clicked system, so that a neighbour pointing back at it
            // does not add it twice.
            std::vector<system*> chain{s};
            collect_chain(s, chain);
            for (system* member : chain) {
                const doors_info* info = get_doors_info(member);
                // A chain may mix door lines; members whose line is not in the list keep their
                // profiles, though the walk went through them.
                if (std::find(m_doors_infos.begin(), m_doors_infos.end(), info) == m_doors_infos.end()) {
                    continue;
                }
                change_profiles(frame_group_of(member), m_profile_kind);
            }
        }
        // The parts marked above go before the snapshot holds them.
        if (object_space* space = group->get_object_space()) {
            space->delete_marked_objects();
        }
        if (host) {
            host->push_undo();
        }
    }
    // This also runs when no target was found, so any click ends the tool.
    if (host) {
        // The neutral tool replaces this one, which empties the list.
        host->neutral_mode();
        host->refresh();
    }
    // Without a host nothing has replaced the tool, and the list is emptied here instead.
    clear_doors_infos();
}

// Walks both sides depth first and adds each system once. For A-B-C started at A: B is added, then
// from B its neighbour C, while A is already listed. The same test ends the recursion in a closed
// ring.
void mouse_change_door_profiles::collect_chain(system* s, std::vector<system*>& list)
{
    if (!s) {
        return;
    }
    for (const bool side : {false, true}) {
        system* next = s->get_neighbour(side);
        if (next && std::find(list.begin(), list.end(), next) == list.end()) {
            list.push_back(next);
            collect_chain(next, list);
        }
    }
}

void mouse_change_door_profiles::change_profiles(door_group* group, int profile_kind)
{
    if (!group) {
        return;
    }
    const doors_info* info = get_doors_info(group);
    door_factory* factory = info && door_factory_registry::exists()
                                ? door_factory_registry::instance().find(info->get_default_factory_name())
                                : nullptr;
    if (!factory) {
        return;
    }
    // The factory comes from the registry and is used beyond this call, so its kind is borrowed
    // and restored at the end.
    const int previous_kind = factory->get_profile_kind();
    const unsigned count = group->get_door_count();
    for (unsigned i = 0; i < count; ++i) {
        door* d = group->get_door(i);
        if (!d) {
            continue;
        }
        add_side_profile(*d, *factory, profile_kind, 1);
        base_profile* right = add_side_profile(*d, *factory, profile_kind, 2);
        // The bottom profile takes its colour from the new right profile; if the door refused that
        // one, the colour stays as it was.
        if (base_bottom_profile* bottom = d->get_bottom_profile(); bottom && right) {
            bottom->set_color(right->get_color());
        }
        for (segment_profile* p : find_descendants<segment_profile>(d)) {
            if (!info->has_decor_profiles(p)) {
                // Parts are only marked here, which keeps the objects alive during the loops;
                // apply deletes them once the whole chain is done.
                p->mark_for_delete(true);
            }
        }
    }
    if (auto* f = dynamic_cast<frame*>(group->get_parent())) {
        for (const bool right : {false, true}) {
            closing_post* post = f->get_closing_post(right);
            // Posts are tested after the profiles were exchanged, so acceptance is judged on the
            // door as it now stands.
            if (post && !info->accepts_closing_post(f, post)) {
                post->mark_for_delete(true);
            }
        }
    }
    // Set once more because a group without doors never passed through add_side_profile, and
    // adapt_system must run with the new kind.
    factory->set_profile_kind(profile_kind);
    factory->adapt_system(find_parent_system(group));
    factory->set_profile_kind(previous_kind);
}

// ---- System-wide locks ----

mouse_add_system_locks::mouse_add_system_locks()
{
    pick_by_bounding_box = false;
}

void mouse_add_system_locks::hover(int, int, vector3<int> point, std::vector<sized_object*> candidates)
{
    placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    // The foremost candidate decides, and any part inside a system leads up to that system.
    system* s = candidates.empty() ? nullptr : find_parent_system(candidates.front());
    if (!s) {
        refuse_on_box(*box, point, vector3<int>(200, 500, 500), m_target_id);
        return;
    }
    put_box_on(*box, *s, m_target_id);
    const doors_info* info = get_doors_info(s);
    // The box already lies on the system, so a refusal shows at the system itself and not at the
    // cursor.
    if (!info || !info->allows_system_locks(s)) {
        box->set_error_state(1);
    }
}

void mouse_add_system_locks::apply()
{
    zel::p_interface* host = tools_host();
    if (auto* s = dynamic_cast<system*>(current_target(get_place_box(), m_target_id))) {
        s->set_system_wide_locks(true);
        if (host) {
            host->push_undo();
        }
    } else {
        beep_refused_placing();
    }
    if (host) {
        host->neutral_mode();
        host->refresh();
    }
}

// ---- Dampers ----

mouse_toggle_damper::mouse_toggle_damper()
{
    pick_by_bounding_box = false;
}

// Hands back the dialog installed before, so a caller can restore it later. An empty function
// uninstalls the dialog.
mouse_toggle_damper::door_dialog mouse_toggle_damper::set_door_properties_dialog(door_dialog dialog)
{
    door_dialog previous = std::move(door_properties_dialog);
    door_properties_dialog = std::move(dialog);
    return previous;
}

void mouse_toggle_damper::hover(int, int, vector3<int> point, std::vector<sized_object*> candidates)
{
    placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    door* d = candidates.empty() ? nullptr : find_parent_door(candidates.front());
    if (!d) {
        refuse_on_box(*box, point, vector3<int>(1000, 1000, 1000), m_target_id);
        return;
    }
    put_box_on(*box, *d, m_target_id);
    const doors_info* info = get_doors_info(d);
    // Reaching either width is enough: with a soft-close minimum of 7000 and a middle-damper
    // minimum of 9000, a door 7500 wide passes. Lines without soft close fail here at any width.
    const bool wide_enough = info && info->has_soft_close() &&
                             (d->get_width() >= info->get_min_soft_close_width(d, false) ||
                              d->get_width() >= info->get_min_middle_damper_width(d));
    // A door that already has a damper stays selectable even when it is too narrow for a new one,
    // so its dialog can still be opened.
    const bool carries_one = d->has_damper(false) || d->has_damper(true) || d->has_middle_damper();
    if (!info || !(wide_enough || carries_one)) {
        box->set_error_state(1);
        refusal = catalogue_text_with("ERR_DOOR_NO_DAMPERS", {d->get_display_name()});
    }
}

// This tool does not go back to neutral mode, so several doors can be handled one after another.
void mouse_toggle_damper::apply()
{
    zel::p_interface* host = tools_host();
    auto* d = dynamic_cast<door*>(current_target(get_place_box(), m_target_id));
    if (!d) {
        beep_refused_placing();
    } else if (!door_properties_dialog) {
        get_debug().log(DEBUG_TRACE, "Door properties: the dialog is not available yet");
        platform::ui::tell(platform::ui::current_user_interaction(),
                           catalogue_translations.get_string("ODN_DOOR"),
                           catalogue_translations.get_string("UIMSG_NOT_AVAILABLE"), platform::ui::icon::information);
    } else {
        object_space* space = d->get_object_space();
        // The dialog is gone when it answers; only then may a revert free the door.
        const int result = door_properties_dialog(*d);
        // Only the result 1 keeps the changes and asks for an undo step; every other result
        // reverts them.
        if (result == 1) {
            if (space) {
                space->request_undo(d);
            }
        } else {
            // The box still refers to the door, so the tool lets go of box and id before the
            // revert makes that door stale, and starts afresh afterwards.
            deactivate();
            m_target_id.clear();
            if (space) {
                // The design is read anew: the door is stale from here on.
                space->request_revert(d);
            }
            activate();
        }
    }
    if (host) {
        host->refresh();
    }
}

// ---- Teskel front styles ----

namespace teskel_b {

mouse_change_teskel_door_style::mouse_change_teskel_door_style()
{
    pick_by_bounding_box = false;
}

void mouse_change_teskel_door_style::set_style(int style)
{
    m_style = style;
}

int mouse_change_teskel_door_style::get_style() const
{
    return m_style;
}

void mouse_change_teskel_door_style::hover(int, int, vector3<int> point, std::vector<sized_object*> candidates)
{
    placebox* box = get_place_box();
    if (!box) {
        return;
    }
    box->reset_error_state();
    zel::doors::door* d = candidates.empty() ? nullptr : find_parent_door(candidates.front());
    // Only doors whose line information is a teskel_rolling_info have these styles; the cast also
    // turns away a door without information.
    if (!d || !dynamic_cast<const teskel_rolling_info*>(get_doors_info(d))) {
        refuse_on_box(*box, point, vector3<int>(7500, 20000, 1000), m_target_id);
        return;
    }
    put_box_on(*box, *d, m_target_id);
    // The country patterns need the door's full height.
    if (d->get_height() < 15560 && m_style != 0) {
        // A door 15000 high is refused for style 2 but accepted for style 0; from 15560 on, height
        // rules out no style.
        box->set_error_state(1);
    }
}

// The tool stays active after a click, so the same style can be given to door after door, each
// with its own undo step.
void mouse_change_teskel_door_style::apply()
{
    zel::p_interface* host = tools_host();
    if (auto* d = dynamic_cast<door*>(current_target(get_place_box(), m_target_id))) {
        d->set_front_style(m_style);
        if (host) {
            host->push_undo();
        }
    }
    if (host) {
        host->refresh();
    }
}

} // namespace teskel_b

// ---- The instances ----

teskel_b::mouse_change_teskel_door_style& teskel_door_style_tool()
{
    // Created on the first call and again after a release. A reference kept across
    // release_door_part_tools dangles, so ask for the tool each time.
    if (!teskel_style_tool) {
        teskel_style_tool = std::make_unique<teskel_b::mouse_change_teskel_door_style>();
    }
    return *teskel_style_tool;
}

mouse_change_door_profiles& change_door_profiles_tool()
{
    if (!profiles_tool) {
        profiles_tool = std::make_unique<mouse_change_door_profiles>();
    }
    return *profiles_tool;
}

mouse_add_system_locks& system_locks_tool()
{
    if (!locks_tool) {
        locks_tool = std::make_unique<mouse_add_system_locks>();
    }
    return *locks_tool;
}

mouse_toggle_damper& toggle_damper_tool()
{
    if (!damper_tool) {
        damper_tool = std::make_unique<mouse_toggle_damper>();
    }
    return *damper_tool;
}

void release_door_part_tools()
{
    // A tool that has a place box counts as in use by the host.
    const bool installed = (profiles_tool && profiles_tool->get_place_box()) ||
                           (locks_tool && locks_tool->get_place_box()) ||
                           (damper_tool && damper_tool->get_place_box()) ||
                           (teskel_style_tool && teskel_style_tool->get_place_box());
    // The host must drop the active tool before the resets below destroy it, or it would go on
    // calling a deleted object. When no tool is in use, the host's current mode is left alone.
    if (zel::p_interface* host = installed ? tools_host() : nullptr) {
        host->neutral_mode();
    }
    teskel_style_tool.reset();
    damper_tool.reset();
    locks_tool.reset();
    profiles_tool.reset();
    door_properties_dialog = nullptr;
}

} // namespace zel::doors
