// Deleting from context menus.
#include "catalogue/menus/delete_commands.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/part_base/refusal_beep.h"
#include "modelbase/objects/object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zel::menus {

namespace {

void delete_one(object* o, object_space* space)
{
    if (object* parent = o->get_parent()) {
        // A parent that refuses may note why (a door the others cannot do
        // without); the status line tells it beside the beep.
        feedback.set_message(0, std::string(), std::string());
        if (!parent->delete_child(o)) {
            beep_refused_placing();
            if (p_interface* host = current_host(); host && feedback.get_kind() == 2) {
                host->set_status_text(0, feedback.get_text());
            }
        }
        feedback.set_message(0, std::string(), std::string());
        return;
    }
    // Leaving the design also clears it from the mouse's hover.
    if (space) {
        space->remove_object(o);
    }
    delete o;
}

void finish(object_space* space)
{
    if (space) {
        space->request_undo();
        space->trigger_OnChanged();
    }
}

cm_delete_dr_visitor& deleting_visitor()
{
    static cm_delete_dr_visitor visitor;
    return visitor;
}

} // namespace

void delete_menu_object(object* o)
{
    if (!o) {
        return;
    }
    object_space* space = o->get_object_space();
    delete_one(o, space);
    if (!space) {
        return;
    }
    // The deletion may have marked further objects, and those going may mark
    // others in turn (what hangs on a panel, a speaker's partner): rounds
    // until none is newly marked, each marked object tried once.
    std::set<std::pair<std::string, const object*>> tried;
    for (bool any = true; any;) {
        std::vector<std::pair<std::string, object*>> marked;
        for (const auto& [id, candidate] : space->get_objects()) {
            if (candidate->is_marked_for_delete() && tried.insert({id, candidate}).second) {
                marked.emplace_back(id, candidate);
            }
        }
        any = !marked.empty();
        // A marked object may own another marked one: each is looked up
        // again before it goes.
        for (const auto& [id, m] : marked) {
            if (space->find_object(id) == m) {
                delete_one(m, space);
            }
        }
    }
    finish(space);
}

void cm_delete(QObject*, object* o)
{
    delete_menu_object(o);
}

void cm_delete_dr_visitor::visit(doors::system& s)
{
    object_space* space = s.get_object_space();
    for (bool side : {false, true}) {
        if (doors::wall_attachment* attachment = s.get_wall_attachment(side)) {
            attachment->set_system(nullptr);
            delete_one(attachment, space);
        }
    }
    delete_one(&s, space);
    finish(space);
}

void cm_delete_dr_visitor::visit(doors::div_profile& profile)
{
    delete_menu_object(&profile);
}

namespace {

// The height of the object's bottom in the frame of its ancestor.
int divider_height_in(const object& o, const object* ancestor)
{
    int y = 0;
    for (const object* at = &o; at && at != ancestor; at = at->get_parent()) {
        if (const auto* sized = dynamic_cast<const sized_object*>(at)) {
            y += sized->get_position().y;
        }
    }
    return y;
}

// The mid divider of the Tarvel door's mid filling across which the divider's
// middle lies; null when the door has none there.
doors::div_profile* tarvel_mid_divider_at(const doors::div_profile_tarvel& profile)
{
    const doors::tarvel::door* d = doors::find_parent_tarvel_door(&profile);
    doors::segmented_filling* mid = d ? doors::find_tarvel_mid_filling(d) : nullptr;
    if (!mid) {
        return nullptr;
    }
    const int middle = divider_height_in(profile, d) + profile.get_height() / 2;
    for (unsigned i = 0; i < mid->get_div_profile_count(); ++i) {
        doors::div_profile* candidate = mid->get_div_profile(i);
        if (!dynamic_cast<doors::mid_div_profile_tarvel*>(candidate)) {
            continue;
        }
        const int bottom = divider_height_in(*candidate, d);
        if (middle >= bottom && middle <= bottom + candidate->get_height()) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

void cm_delete_dr_visitor::visit(doors::div_profile_tarvel& profile)
{
    auto* own = dynamic_cast<doors::segmented_filling*>(profile.get_parent());
    if (!own) {
        return;
    }
    object_space* space = profile.get_object_space();
    if (doors::div_profile* mid = tarvel_mid_divider_at(profile)) {
        mid->get_parent()->delete_child(mid);
    }
    if (doors::div_profile* twin = profile.get_twin()) {
        twin->get_parent()->delete_child(twin);
    }
    doors::tarvel::door* d = doors::find_parent_tarvel_door(&profile);
    own->delete_child(&profile);
    // The mid filling keeps the division of the door's filling.
    if (d && doors::find_tarvel_mid_filling(d)) {
        doors::resync_tarvel_mid_filling(d);
    }
    finish(space);
}

void cm_delete_dr_visitor::visit(doors::double_filling_linked_div_profile& profile)
{
    auto* own = dynamic_cast<doors::segmented_filling*>(profile.get_parent());
    if (!own) {
        return;
    }
    object_space* space = profile.get_object_space();
    // The link found now, so that the deletion takes the partner along.
    profile.get_linked();
    own->delete_child(&profile);
    finish(space);
}

void cm_delete_dr_visitor::visit(doors::lumo_ostrel_swivel_lock& lock)
{
    doors::system* s = doors::find_parent_system(&lock);
    if (!s) {
        return;
    }
    object_space* space = lock.get_object_space();
    // The line takes every swivel lock of the system away, this one too.
    s->set_system_wide_locks(false);
    finish(space);
}

namespace {

// A copy of the run stripped to its first (left end) or last side, in the
// design; that side is answered, null when the copy has none.
module_side* one_side_copy(walled_interior& run, object_space& space, bool first)
{
    auto* copy = dynamic_cast<walled_interior*>(run.clone());
    if (!copy) {
        return nullptr;
    }
    space.add_object(copy);
    if (first) {
        copy->reduce_to_first_side();
    } else {
        copy->reduce_to_last_side();
    }
    if (copy->get_sides().empty()) {
        return nullptr;
    }
    module_side* side = copy->get_sides().front();
    // The modules of the run go with it: the side names none inside (D-1160).
    if (first) {
        side->set_right_module(nullptr);
    } else {
        side->set_left_module(nullptr);
    }
    return side;
}

} // namespace

void cm_delete_dr_visitor::visit(walled_interior& run)
{
    object_space* space = run.get_object_space();
    if (space && !run.get_modules().empty() && !run.get_sides().empty()) {
        module_side* first = run.get_sides().front();
        module_side* last = run.get_sides().back();
        auto* left = dynamic_cast<corner_module*>(first->get_left_module());
        auto* right = dynamic_cast<corner_module*>(last->get_right_module());
        if (left) {
            first->set_left_module(nullptr);
        }
        if (right) {
            last->set_right_module(nullptr);
        }
        if (left) {
            if (module_side* side = one_side_copy(run, *space, true)) {
                left->set_right_side(side);
                left->set_right_module(nullptr);
                side->set_left_module(left);
            }
        }
        if (right) {
            if (module_side* side = one_side_copy(run, *space, false)) {
                right->set_left_side(side);
                right->set_left_module(nullptr);
                side->set_right_module(right);
            }
        }
    }
    delete_one(&run, space);
    finish(space);
}

void cm_delete_by_visitor(QObject*, object* o)
{
    if (o) {
        o->accept(deleting_visitor(), true);
    }
}

void cm_remove_all_segmentation(QObject*, object* o)
{
    auto* profile = dynamic_cast<doors::div_profile_tarvel*>(o);
    if (!profile) {
        command_beep();
        return;
    }
    object_space* space = profile->get_object_space();
    doors::tarvel::door* d = doors::find_parent_tarvel_door(profile);
    if (auto* own = dynamic_cast<doors::segmented_filling*>(profile->get_parent())) {
        for (unsigned i = own->get_div_profile_count(); i-- > 0;) {
            own->delete_child(own->get_div_profile(i));
        }
    }
    if (d && doors::find_tarvel_mid_filling(d)) {
        doors::resync_tarvel_mid_filling(d);
    }
    finish(space);
}

} // namespace zel::menus
