// The door menu commands.
#include "catalogue/editing/system_cm_dispatcher.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_dialog_rules.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_size_models.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/part_base/refusal_beep.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "platform/ui/user_interaction.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zel::doors {

namespace door_menu_commands_impl {

// Carries out the door menu's items on the clicked object. A command casts the object to the kind
// it works on, and one that does not fit is refused with a beep or passed over; then it changes
// the object itself or calls a dialog from installed_dialogs, which set_door_menu_dialogs has to
// fill beforehand. A change ends in an undo step of the object's space, and a cancelled dialog in
// a revert, unless the dialog puts its object back itself or nothing has been applied yet. Some
// menu items pass their choice as a number or a text on the sender.
door_menu_dialogs installed_dialogs;

// The object itself comes first, then the system above it, so a command works from a part as well
// as from the system.
system* system_of(object* o)
{
    if (auto* s = dynamic_cast<system*>(o)) {
        return s;
    }
    return o ? find_parent_system(o) : nullptr;
}

// Null as soon as one link from the system to the group is missing; a group found here proves that
// the inner system and its frame exist.
door_group* door_group_of(const system& s)
{
    inner_system* inner = s.get_inner_system();
    frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

// The command's dialog is not installed: logged and told, nothing changes.
void tell_not_available(const char* what)
{
    get_debug().log(DEBUG_TRACE, std::string("Door menu: the dialog is not available yet: ") + what);
    platform::ui::tell(platform::ui::current_user_interaction(), catalogue_translations.get_string("ODN_SYSTEM"),
                       catalogue_translations.get_string("UIMSG_NOT_AVAILABLE"), platform::ui::icon::information);
}

// OK records an undo step of the object's design, anything else goes back
// to the last one; the object may be gone after a revert.
void finish(object& o, int result)
{
    object_space* space = o.get_object_space();
    if (!space) {
        return;
    }
    if (result == 1) {
        space->request_undo(&o);
    } else {
        space->request_revert(&o);
    }
}

void record_undo(object& o)
{
    if (object_space* space = o.get_object_space()) {
        space->request_undo(&o);
    }
}

// The item's number (its data); false for a sender that is no menu item.
bool item_tag(QObject* sender, int& tag)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item) {
        return false;
    }
    // toInt gives 0 for data that is no number, and 0 is an item number like the others.
    tag = item->data().toInt();
    return true;
}

// The text of an item that carries one; false for any other sender.
bool item_text(QObject* sender, std::string& text)
{
    auto* item = dynamic_cast<quorvane::TMenuItemEx_AnsiString*>(sender);
    if (!item) {
        return false;
    }
    text = item->get_text();
    return true;
}

void open_document(const std::string& path, const std::string& anchor = {})
{
    // A missing opener is only logged, unlike a missing dialog, which the user is told of.
    if (!installed_dialogs.open_document) {
        get_debug().log(DEBUG_ERROR, "Door menu: no document opener for " + path);
        return;
    }
    installed_dialogs.open_document(path, anchor);
}

// A new segmented filling of the plug-in at the part's place, with its layout.
segmented_filling* copy_of_layout(const segmented_filling& source)
{
    // The caller takes over the new filling and hands it to a door or a double filling, so each
    // target needs a copy of its own.
    auto* copy = new segmented_filling(&catalogue_translations);
    copy->set_position(source.get_position());
    copy_segment_layout(source, *copy);
    return copy;
}

} // namespace door_menu_commands_impl

using namespace door_menu_commands_impl;

const door_menu_dialogs& get_door_menu_dialogs()
{
    return installed_dialogs;
}

// Hands back the set that was installed, so that a caller can put it back later; it is moved out
// first, as the next assignment overwrites it.
door_menu_dialogs set_door_menu_dialogs(door_menu_dialogs dialogs)
{
    door_menu_dialogs previous = std::move(installed_dialogs);
    installed_dialogs = std::move(dialogs);
    return previous;
}

// Checks the group and the mode before it touches anything, so a false leaves the system as it
// was. True also covers a choice equal to the present layout, and edit_subgroups then records its
// undo step all the same.
bool apply_subgroup_choice(system& s, const subgroup_choice& choice)
{
    door_group* group = door_group_of(s);
    if (!group) {
        get_debug().log(DEBUG_ERROR, "Door subgroups: the system " + s.get_id() + " has no door group");
        return false;
    }
    if (choice.mode < 0 || choice.mode > 4) {
        get_debug().log(DEBUG_ERROR, "Door subgroups: the unknown opening mode " + std::to_string(choice.mode) +
                                         "; the subgroups stay");
        return false;
    }
    const int width = s.get_width();
    const std::vector<subgroup> current(group->begin_subgroups(), group->end_subgroups());
    const std::vector<subgroup> result =
        subgroup_layout::chosen(width, choice.mode, {choice.left, choice.middle, choice.right}).to_subgroups();
    // set_subgroups and the guiders' update run only on a real change. The inner system and frame
    // need no test here, as door_group_of has found the group through them.
    if (layout_changed(width, current, result)) {
        group->set_subgroups(result);
        guider_builder(s.get_repository()).update_guiders(s.get_inner_system()->get_frame());
    }
    return true;
}

system_cm_dispatcher& get_system_cm_dispatcher()
{
    static system_cm_dispatcher dispatcher;
    return dispatcher;
}

// Adds clones and takes nothing out of the target first, so it is meant for a new filling, as
// copy_of_layout gives it one. The source keeps its parts. update_layout comes once at the end,
// when profiles and segments are both there.
void copy_segment_layout(const segmented_filling& source, segmented_filling& target)
{
    for (unsigned i = 0; i < source.get_div_profile_count(); ++i) {
        if (const div_profile* p = source.get_div_profile(i)) {
            target.add_div_profile(static_cast<div_profile*>(p->clone()));
        }
    }
    for (unsigned i = 0; i < source.get_segment_count(); ++i) {
        if (const segment* s = source.get_segment(i)) {
            target.add_segment(static_cast<segment*>(s->clone()));
        }
    }
    target.update_layout();
}

// ---- Door systems, doors, segmented fillings ----

void system_cm_dispatcher::edit_system_properties(QObject*, object* o)
{
    auto* s = dynamic_cast<system*>(o);
    if (!s) {
        beep_refused_placing();
        return;
    }
    if (!installed_dialogs.system_properties) {
        tell_not_available("system properties");
        return;
    }
    // The dialog works on the system itself and returns 1 for OK; finish keeps the edit or asks
    // for the revert.
    finish(*s, installed_dialogs.system_properties(*s));
}

// Picks the subgroup under m_click_point, which therefore has to be set before the command runs,
// and edits its doors through an edit_doors model built for that index. A click in no subgroup
// ends quietly.
void system_cm_dispatcher::edit_door_sizes(QObject*, object* o)
{
    auto* s = dynamic_cast<system*>(o);
    if (!s) {
        beep_refused_placing();
        return;
    }
    door_group* group = door_group_of(*s);
    if (!group) {
        return;
    }
    // Truncated towards zero: -0.5 belongs to a subgroup starting at 0.
    const int x = static_cast<int>(std::trunc(group->world_to_local(m_click_point).x));
    unsigned index = 0;
    bool found = false;
    for (auto it = group->begin_subgroups(); it != group->end_subgroups(); ++it, ++index) {
        // The right edge belongs to the next subgroup: with 0 to 1000 and 1000 to 2000, an x of
        // 1000 gives index 1 and an x of 2000 gives none.
        if (it->left <= x && x < it->right) {
            found = true;
            break;
        }
    }
    if (!found) {
        return;
    }
    if (!installed_dialogs.door_sizes) {
        tell_not_available("door sizes");
        return;
    }
    auto model = std::make_unique<edit_doors>(group, index);
    const int result = installed_dialogs.door_sizes(*model);
    if (result == 1) {
        model.reset();
        record_undo(*s);
        return;
    }
    // Emptied and gone before the revert replaces the doors it points at.
    model->clear();
    model.reset();
    finish(*s, result);
}

void system_cm_dispatcher::edit_subgroups(QObject*, object* o)
{
    auto* s = dynamic_cast<system*>(o);
    door_group* group = s ? door_group_of(*s) : nullptr;
    if (!group) {
        return;
    }
    if (!installed_dialogs.subgroups) {
        tell_not_available("subgroups");
        return;
    }
    // The layout is changed after the dialog, from the choice it returns, so a cancel goes without
    // a revert.
    const subgroup_choice choice = installed_dialogs.subgroups(*s);
    if (choice.result != 1) {
        return;
    }
    if (apply_subgroup_choice(*s, choice)) {
        record_undo(*group);
    }
}

void system_cm_dispatcher::edit_segment_sizes(QObject*, object* o)
{
    auto* f = dynamic_cast<segmented_filling*>(o);
    if (!f) {
        beep_refused_placing();
        return;
    }
    // A filling in a door is swapped for the one the door gives for it, which may be null and is
    // tested again below. One outside a door is edited as it is.
    if (door* d = find_parent_door(f)) {
        f = d->get_segments_filling(f);
    }
    if (!f) {
        return;
    }
    if (!installed_dialogs.segment_sizes) {
        tell_not_available("segment sizes");
        return;
    }
    finish(*f, installed_dialogs.segment_sizes(*f, f->is_vertically_segmented()));
}

// Gives the other doors of the clicked door's group its segment layout. A segmented filling
// replaces theirs whole; of a double filling the two faces are copied one by one into the double
// filling that the other door has. The source is read and checked before the loop, so a refusal
// leaves no door half changed.
void system_cm_dispatcher::copy_segments_to_group(QObject*, object* o)
{
    auto* clicked = dynamic_cast<door*>(o);
    filling* f = clicked ? clicked->get_filling() : nullptr;
    if (!f) {
        beep_refused_placing();
        return;
    }
    const auto* segmented = dynamic_cast<const segmented_filling*>(f);
    const auto* two_faced = dynamic_cast<const double_filling*>(f);
    const segmented_filling* front = nullptr;
    const segmented_filling* back = nullptr;
    if (!segmented && two_faced) {
        front = dynamic_cast<const segmented_filling*>(two_faced->get_filling(false));
        back = dynamic_cast<const segmented_filling*>(two_faced->get_filling(true));
        if (!front || !back) {
            // A damaged design: a double filling without two segmented faces.
            get_debug().log(DEBUG_ERROR, "Door menu: the door's double filling has no two segmented faces; "
                                         "no layout is copied");
            beep_refused_placing();
            return;
        }
    }
    if (auto* group = dynamic_cast<door_group*>(clicked->get_parent())) {
        for (unsigned i = 0; i < group->get_door_count(); ++i) {
            door* d = group->get_door(i);
            // The clicked door is the source: giving it a new filling would replace the one still
            // being copied from.
            if (!d || d == clicked) {
                continue;
            }
            if (segmented) {
                d->set_filling(copy_of_layout(*segmented));
                d->set_flag(FLAG_DOOR_COPIED_FROM_OTHER);
            } else if (front) {
                auto* target = dynamic_cast<double_filling*>(d->get_filling());
                if (!target) {
                    // The doors of one group have one kind of filling.
                    continue;
                }
                target->set_filling(false, copy_of_layout(*front));
                target->set_filling(true, copy_of_layout(*back));
                d->set_flag(FLAG_DOOR_COPIED_FROM_OTHER);
            }
        }
    }
    // Reported once after the loop, so that the whole group is one undo step; f is still there
    // because the clicked door was skipped.
    if (object_space* space = f->get_object_space()) {
        space->trigger_OnChanged(f);
        space->request_undo(f);
    }
}

void system_cm_dispatcher::edit_door_properties(QObject*, object* o)
{
    auto* d = dynamic_cast<door*>(o);
    if (!d) {
        beep_refused_placing();
        return;
    }
    if (!installed_dialogs.door_properties) {
        tell_not_available("door properties");
        return;
    }
    finish(*d, installed_dialogs.door_properties(*d));
}

void system_cm_dispatcher::edit_blende_height(QObject*, object* o)
{
    system* s = system_of(o);
    if (!s) {
        return;
    }
    if (!installed_dialogs.blende_height) {
        tell_not_available("blende height");
        return;
    }
    finish(*s, installed_dialogs.blende_height(*s));
}

// The change is made at once, without a dialog, and an undo step follows it even when the fit
// altered nothing; the two commands below work alike.
void system_cm_dispatcher::fix_wall(QObject*, object* o)
{
    if (system* s = system_of(o)) {
        s->align_to_wall_attachments();
        record_undo(*s);
    }
}

void system_cm_dispatcher::fix_endside(QObject*, object* o)
{
    if (system* s = system_of(o)) {
        s->fit_between_sidepanels();
        record_undo(*s);
    }
}

void system_cm_dispatcher::fix_corner(QObject*, object* o)
{
    if (system* s = system_of(o)) {
        s->link_neighbours();
        record_undo(*s);
    }
}

void system_cm_dispatcher::reenter_system_height(QObject*, object* o)
{
    system* s = system_of(o);
    if (!s) {
        beep_refused_placing();
        return;
    }
    if (!installed_dialogs.reenter_system_height) {
        tell_not_available("system height");
        return;
    }
    finish(*s, installed_dialogs.reenter_system_height(*s));
}

void system_cm_dispatcher::show_door_help(QObject*, object*)
{
    open_document(lumo_help_document);
}

// ---- Door parts ----

void system_cm_dispatcher::set_material_direction(QObject* sender, object* o)
{
    auto* s = dynamic_cast<segment*>(o);
    if (!s) {
        beep_refused_placing();
        return;
    }
    int tag = 0;
    if (!item_tag(sender, tag)) {
        return;
    }
    s->set_horizontal_front(tag != 0);
    record_undo(*s);
}

// The item's number is a position in the order of get_all_colors, so the menu has to number its
// items in that same order: 2 picks the third colour.
void system_cm_dispatcher::set_backside_color(QObject* sender, object* o)
{
    auto* s = dynamic_cast<segment*>(o);
    const refcount_ptr<color_group> panels = find_color_group("SUPPLEMENTARY_PANELS");
    int tag = 0;
    if (!s || !panels || !item_tag(sender, tag)) {
        return;
    }
    int count = 0;
    for (const auto& entry : panels->get_all_colors()) {
        if (count++ != tag) {
            continue;
        }
        const refcount_ptr<color_group> allowing = find_color_group("ALLOW_SUPPLEMENTARY_PANEL");
        if (!allowing) {
            break;
        }
        // A front colour from the allowing group stays and the panel colour goes on the back; with
        // any other, the panel colour becomes the segment's own colour.
        if (allowing->contains_color(s->get_color())) {
            s->set_back_color(entry.second);
        } else {
            s->set_color(entry.second);
        }
        s->set_has_back_color(true);
        break;
    }
    record_undo(*s);
}

// A segment takes the finish on one face, while a turning door just toggles its front stripes with
// number 1. Numbers from 1000 mean face 1: 1002 becomes 2 on face 1 and sands it, while 2 sands
// face 0.
void system_cm_dispatcher::set_glass_finish(QObject* sender, object* o)
{
    int tag = 0;
    if (!dynamic_cast<quorvane::TMenuItemEx*>(sender) || !item_tag(sender, tag)) {
        return;
    }
    if (auto* s = dynamic_cast<segment*>(o)) {
        int face = 0;
        if (tag >= 1000) {
            tag -= 1000;
            face = 1;
        }
        // All three are cleared first, so a finish replaces the one before it; 3 sets two of them,
        // and a number outside 1 to 4 leaves all three off.
        s->set_sanded(face, false);
        s->set_baroque(face, false);
        s->set_striped(face, false);
        switch (tag) {
        case 1:
            s->set_striped(face, true);
            break;
        case 2:
            s->set_sanded(face, true);
            break;
        case 3:
            s->set_sanded(face, true);
            s->set_striped(face, true);
            break;
        case 4:
            s->set_baroque(face, true);
            break;
        default:
            break;
        }
        // The finish shows at once: the flags alone do not redraw the glass.
        s->recalc_primitives();
        record_undo(*s);
    } else if (auto* t = dynamic_cast<turning_door*>(o)) {
        if (tag == 1) {
            t->set_front_stripes(!t->has_front_stripes());
        }
        record_undo(*t);
    }
}

void system_cm_dispatcher::hide_caravo_segment(QObject*, object* o)
{
    auto* s = dynamic_cast<caravo::caravo_segment*>(o);
    if (!s) {
        beep_refused_placing();
        return;
    }
    s->set_hidden(true);
    record_undo(*s);
}

void system_cm_dispatcher::flip_caravo_door(QObject*, object* o)
{
    auto* d = dynamic_cast<caravo::caravo_door*>(o);
    if (!d) {
        beep_refused_placing();
        return;
    }
    const std::size_t grips = d->collect_angled_grips().size();
    d->flip_filling();
    // An angled grip that the other side does not take goes with the turn: said.
    const std::size_t deleted = grips - std::min(grips, d->collect_angled_grips().size());
    if (zel::p_interface* host = current_frame_collection().get_frame_host()) {
        host->set_status_text(0, deleted > 0 ? catalogue_translations.get_string("UICM_FLIP_ANGLED_GRIP_DELETED")
                                             : std::string());
    }
    record_undo(*d);
}

void system_cm_dispatcher::choose_cover_variant(QObject* sender, object* o)
{
    auto* profile = dynamic_cast<tarvel::tarvel_profile*>(o);
    int tag = 0;
    if (!profile || !dynamic_cast<quorvane::TMenuItemEx*>(sender) || !item_tag(sender, tag)) {
        return;
    }
    // The variant and the manual mark are both set before the closing post is updated, so that the
    // update meets the final setting.
    profile->set_profile_variant(tag, true);
    profile->set_manual_profile_setting(true);
    profile->update_connecting_closing_post();
    record_undo(*profile);
}

// Flips whether the mid panel at the clicked segment is listed. A door with no mid filling yet
// gets one with this panel alone listed; a mid filling that has no panel at this place stays as it
// is.
void system_cm_dispatcher::toggle_tarvel_mid_panel(QObject*, object* o)
{
    auto* s = dynamic_cast<segment*>(o);
    tarvel::door* d = s ? find_parent_tarvel_door(s) : nullptr;
    if (!d || dynamic_cast<tarvel::mid_segment*>(s)) {
        return;
    }
    if (tarvel::mid_segment* panel = find_tarvel_mid_segment_at(d, s)) {
        panel->set_listed(!panel->is_listed());
        panel->set_need_prim_update();
    } else if (!find_tarvel_mid_filling(d)) {
        tarvel::mid_filling* m = add_tarvel_mid_filling(d, true);
        // The new filling's panels are all taken off the list first, so that only the one at the
        // clicked place is listed afterwards, whatever the filling began with. The loop also copes
        // with no filling having been made.
        for (unsigned i = 0; m && i < m->get_segment_count(); ++i) {
            m->get_segment(i)->set_listed(false);
        }
        if (tarvel::mid_segment* panel = find_tarvel_mid_segment_at(d, s)) {
            panel->set_listed(true);
            panel->set_need_prim_update();
        }
    }
    record_undo(*s);
}

// Goes the same way as toggle_tarvel_mid_panel with the arlen types, so the two are best changed
// together. A mid segment may itself come as the clicked segment and is ruled out, as the panel is
// looked up from an ordinary one.
void system_cm_dispatcher::toggle_arlen_mid_panel(QObject*, object* o)
{
    auto* s = dynamic_cast<segment*>(o);
    arlen::door* d = s ? find_parent_arlen_door(s) : nullptr;
    if (!d || dynamic_cast<arlen::mid_segment*>(s)) {
        return;
    }
    if (arlen::mid_segment* panel = find_arlen_mid_segment_at(d, s)) {
        panel->set_listed(!panel->is_listed());
        panel->set_need_prim_update();
    } else if (!find_arlen_mid_filling(d)) {
        arlen::mid_filling* m = create_arlen_mid_filling(d, true);
        for (unsigned i = 0; m && i < m->get_segment_count(); ++i) {
            m->get_segment(i)->set_listed(false);
        }
        if (arlen::mid_segment* panel = find_arlen_mid_segment_at(d, s)) {
            panel->set_listed(true);
            panel->set_need_prim_update();
        }
    }
    record_undo(*s);
}

void system_cm_dispatcher::set_tube_block_color(QObject* sender, object* o)
{
    std::string id;
    if (!item_text(sender, id)) {
        return;
    }
    auto* cover = dynamic_cast<tube_cover*>(o);
    // Both kinds have to be tube covers, as cover is used below on that ground.
    if (!dynamic_cast<cover_short_tube*>(o) && !dynamic_cast<cover_long_tube*>(o)) {
        return;
    }
    if (const refcount_ptr<object_color> c = find_color(id)) {
        cover->set_block_color(c);
    }
    record_undo(*cover);
}

void system_cm_dispatcher::delete_rail_attachment(QObject*, object* o)
{
    auto* attachment = dynamic_cast<ceiling_rail_attachment*>(o);
    if (!attachment) {
        beep_refused_placing();
        return;
    }
    auto* rail = dynamic_cast<ceiling_rail*>(attachment->get_parent());
    if (!rail) {
        // A damaged design: an attachment that hangs on no ceiling rail.
        get_debug().log(DEBUG_ERROR, "Door menu: the rail attachment " + attachment->get_id() +
                                         " hangs on no ceiling rail; nothing is removed");
        beep_refused_placing();
        return;
    }
    // Worked out by elimination: an attachment that is not the one at false is taken to be at the
    // back.
    const bool back = rail->get_attachment(false) != attachment;
    ceiling_rail_attachment_changed(rail, nullptr, back);
    // Recorded on the rail, as the attachment has just been taken off it.
    record_undo(*rail);
}

void system_cm_dispatcher::edit_light_rail(QObject*, object* o)
{
    auto* rail = dynamic_cast<light_rail*>(o);
    if (!rail) {
        beep_refused_placing();
        return;
    }
    if (!installed_dialogs.light_rail) {
        tell_not_available("light rail");
        return;
    }
    // Cancel: the dialog has put the lights back itself.
    if (installed_dialogs.light_rail(*rail) == 1) {
        record_undo(*rail);
    }
}

void system_cm_dispatcher::toggle_infrared_switch(QObject*, object* o)
{
    if (auto* rail = dynamic_cast<light_rail*>(o)) {
        rail->set_infrared_switch(!rail->has_infrared_switch());
        record_undo(*rail);
    }
}

// The item's text is the name of the flag, which is flipped on the clicked object whatever its
// kind.
void system_cm_dispatcher::toggle_led_option(QObject* sender, object* o)
{
    std::string flag;
    if (!item_text(sender, flag) || !o) {
        beep_refused_placing();
        return;
    }
    if (o->get_flag(flag)) {
        o->remove_flag(flag);
    } else {
        o->set_flag(flag);
    }
    record_undo(*o);
}

void system_cm_dispatcher::set_cable_left(QObject*, object* o)
{
    if (auto* rail = dynamic_cast<light_rail*>(o)) {
        rail->set_cable_pos(0);
        record_undo(*rail);
    }
}

void system_cm_dispatcher::set_cable_right(QObject*, object* o)
{
    if (auto* rail = dynamic_cast<light_rail*>(o)) {
        rail->set_cable_pos(1);
        record_undo(*rail);
    }
}

// Puts an empty_attachment in the place of the present one instead of null. The system's present
// height is set again through the chain only after that exchange, so the two steps keep their
// order.
void system_cm_dispatcher::delete_homemade_attachment(QObject*, object* o)
{
    system* s = system_of(o);
    inner_system* inner = s ? s->get_inner_system() : nullptr;
    ceiling_attachment_holder* holder = inner ? inner->get_ceiling_attachment() : nullptr;
    if (!holder) {
        return;
    }
    // The clicked attachment is deleted here: o is not used afterwards.
    holder->set_child_attachment(new empty_attachment(&catalogue_translations));
    set_system_chain_height(s, s->get_height(), false);
    record_undo(*s);
}

void system_cm_dispatcher::delete_ceiling_board(QObject*, object* o)
{
    // The holder is read from o before the board is taken away, and the undo step is recorded on
    // it; o is not used after that.
    auto* holder = o ? dynamic_cast<ceiling_attachment_holder*>(o->get_parent()) : nullptr;
    if (!holder) {
        return;
    }
    holder->set_board(nullptr);
    record_undo(*holder);
}

void system_cm_dispatcher::edit_reducer_count(QObject*, object* o)
{
    auto* reducers = dynamic_cast<ceiling_reducers*>(o);
    // A click on the board counts for the reducers of the same holder, found as its child
    // attachment; the result is null when something else hangs there.
    if (!reducers && dynamic_cast<ceiling_board*>(o)) {
        if (auto* holder = dynamic_cast<ceiling_attachment_holder*>(o->get_parent())) {
            reducers = dynamic_cast<ceiling_reducers*>(holder->get_child_attachment());
        }
    }
    if (!reducers) {
        return;
    }
    if (!installed_dialogs.reducer_count) {
        tell_not_available("reducer count");
        return;
    }
    // Cancel: the dialog has put the count back itself.
    if (installed_dialogs.reducer_count(*reducers) == 1) {
        record_undo(*reducers);
    }
}

void system_cm_dispatcher::show_grip_help(QObject*, object*)
{
    open_document(grip_help_document, grip_help_destination);
}

} // namespace zel::doors
