// The door menus: which entries each door object offers.
#include "catalogue/editing/door_context_menu.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/editing/context_help.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/translation_repository.h"

#include <QMenu>
#include <QPointer>

#include <string>
#include <vector>

namespace zel::doors {

namespace door_menu_parts {

using dispatcher_command = void (system_cm_dispatcher::*)(QObject*, object*);

std::string text(const char* key)
{
    return catalogue_translations.get_string(key);
}

// The submenus put into the host's menus, so that none outlives the plug-in.
std::vector<QPointer<QMenu>> made_submenus;

// The submenu enters the host's menu at once, so a caller that may still answer false must decide
// that before calling. The QPointer turns null when Qt deletes the menu, which lets later calls
// drop it from the list.
QMenu* submenu_for(QMenu* menu, object& o)
{
    QMenu* sub = menu->addMenu(QString::fromStdString(o.get_display_name()));
    sub->setObjectName(QString::fromStdString("menu_" + o.class_id()));
    made_submenus.emplace_back(sub);
    zel::menus::add_help_entry(sub, o);
    return sub;
}

// The caption is translated while the object name stays the key, so an entry can be found by name
// in any language. The object is handed to the item and comes back as the command's second
// argument.
template <class Item = quorvane::TMenuItemEx>
Item* add_item(QMenu* menu, object& o, const char* key, door_menu_commands::command command)
{
    auto* item = new Item(menu, &o);
    item->setText(QString::fromStdString(text(key)));
    item->setObjectName(key);
    item->OnDataClick = std::move(command);
    menu->addAction(item);
    return item;
}

template <class Item = quorvane::TMenuItemEx>
Item* add_entry(QMenu* menu, object& o, const char* key, dispatcher_command command)
{
    // The lambda holds only the member pointer and fetches the dispatcher at the click, so it does
    // not depend on the builder, which is gone by then.
    return add_item<Item>(menu, o, key, [command](QObject* sender, object* target) {
        (get_system_cm_dispatcher().*command)(sender, target);
    });
}

void add_checked(QAction* item, bool checked, bool enabled = true)
{
    // In Qt only a checkable action can show a check mark, so this comes before the mark is set.
    item->setCheckable(true);
    item->setChecked(checked);
    item->setEnabled(enabled);
}

// A missing inner system, frame or door group gives null alike. add_system reads null as a system
// that is not whole and leaves out the entries that need its doors.
door_group* menu_door_group(const system& s)
{
    inner_system* inner = s.get_inner_system();
    frame* f = inner ? inner->get_frame() : nullptr;
    return f ? f->get_door_group() : nullptr;
}

// The colour's partner in the sanded-stripes table, either way round.
bool has_sanded_stripes_partner(const refcount_ptr<object_color>& c)
{
    return c && (ss_color_combinations.count(c->get_id()) != 0 || ss_color_combinations_reverse.count(c->get_id()) != 0);
}

// Turns one object into its submenu, for one menu and one click point. The handlers answer true
// when they have added something and false when they have left the menu untouched, so that
// build_door_context_menu can climb through the parents and combine the answers. The commands are
// held by reference and must outlive the builder, which the two functions that make it ensure by
// using it within one call.
class door_menu_builder
{
public:
    door_menu_builder(QMenu* menu, const vector3<double>& point, const door_menu_commands& commands)
        : m_menu(menu), m_point(point), m_commands(commands)
    {
    }

    // True when the object is a door object with a menu of its own.
    bool add(object& o)
    {
        // The first matching type decides, and its handler's answer is final even when it is
        // false. A type derived from another one tested here must therefore be tested before it.
        if (auto* s = dynamic_cast<system*>(&o)) {
            return add_system(*s);
        }
        if (auto* d = dynamic_cast<door*>(&o)) {
            return add_door(*d);
        }
        if (auto* f = dynamic_cast<segmented_filling*>(&o)) {
            return add_filling(*f);
        }
        if (auto* s = dynamic_cast<segment*>(&o)) {
            return add_segment(*s);
        }
        // Of the tube covers only the short and the long kind have this menu; any other tube_cover
        // runs on through the remaining tests.
        if (dynamic_cast<cover_short_tube*>(&o) || dynamic_cast<cover_long_tube*>(&o)) {
            return add_tube_cover(*dynamic_cast<tube_cover*>(&o));
        }
        if (auto* r = dynamic_cast<light_rail*>(&o)) {
            return add_light_rail(*r);
        }
        if (dynamic_cast<ceiling_rail_attachment*>(&o)) {
            add_entry(submenu_for(m_menu, o), o, "UIGEN_DELETE", &system_cm_dispatcher::delete_rail_attachment);
            return true;
        }
        if (dynamic_cast<homemade_ceiling_attachment*>(&o)) {
            return add_homemade(o);
        }
        if (auto* r = dynamic_cast<ceiling_reducers*>(&o)) {
            return add_reducers(*r);
        }
        if (auto* b = dynamic_cast<ceiling_board*>(&o)) {
            return add_board(*b);
        }
        if (dynamic_cast<lumo_grip_onlaying_open*>(&o) || dynamic_cast<lumo_grip_v3*>(&o)) {
            return add_lumo_grip(o);
        }
        return false;
    }

private:
    bool add_system(system& s)
    {
        const doors_info* info = find_doors_info(s.get_collection_id());
        if (!info) {
            // Nothing of the line can be asked: only what needs no line.
            get_debug().log(DEBUG_TRACE, "Door menu: no line \"" + s.get_collection_id() + "\" for the system " +
                                             s.get_id() + "; only delete and distance");
            QMenu* sub = submenu_for(m_menu, s);
            if (m_commands.erase && !s.get_flag(FLAG_NO_DELETE)) {
                add_item(sub, s, "UIGEN_DELETE", m_commands.erase);
            }
            if (m_commands.set_distance) {
                add_item(sub, s, "UIGEN_SET_DISTANCE_TO", m_commands.set_distance);
            }
            return true;
        }
        // Asked before submenu_for, so that a line which hides its menu leaves no empty submenu
        // behind.
        if (info->hides_system_menu()) {
            return false;
        }
        // The commands run after the builder is gone, so the point is left with the dispatcher. It
        // is one shared value; the handlers that set it during one climb all pass the same point.
        get_system_cm_dispatcher().set_click_point(m_point);
        const door_menu_dialogs& dialogs = get_door_menu_dialogs();
        const bool whole = menu_door_group(s) != nullptr;
        const bool top_level = s.get_parent() == nullptr;
        QMenu* sub = submenu_for(m_menu, s);
        if (info->allows_delete() && m_commands.erase) {
            add_item(sub, s, "UIGEN_DELETE", m_commands.erase);
        }
        // An entry like this needs a whole system, a line that allows it and an installed dialog.
        // Without the dialog it is left out rather than shown with nothing to open.
        if (whole && info->allows_edit_sizes() && dialogs.door_sizes) {
            add_entry(sub, s, "UIGEN_EDIT_SIZES", &system_cm_dispatcher::edit_door_sizes);
        }
        if (whole && info->allows_edit_subgroups() && dialogs.subgroups) {
            add_entry(sub, s, "UIGEN_EDIT_SUBGROUPS", &system_cm_dispatcher::edit_subgroups);
        }
        if (whole && info->allows_system_properties() && dialogs.system_properties) {
            add_entry(sub, s, "UIGEN_SYSTEM_PROPERTIES", &system_cm_dispatcher::edit_system_properties);
        }
        // A system inside another object ends here: blende height, distance, the fixes and the
        // system height are offered for a system without a parent only.
        if (!top_level) {
            return true;
        }
        if (whole && dialogs.blende_height) {
            add_entry(sub, s, "UIGEN_BLENDE_HEIGHT", &system_cm_dispatcher::edit_blende_height);
        }
        if (m_commands.set_distance) {
            add_item(sub, s, "UIGEN_SET_DISTANCE_TO", m_commands.set_distance);
        }
        if (!whole) {
            return true;
        }
        // The state is a set of bits, each with its own fix: 5 is 1 + 4 and adds the wall and the
        // corner entry but not the end side one, and 0 adds none.
        const int state = s.get_error_state();
        if (state & 1) {
            add_entry(sub, s, "UICM_WALL_SYSTEM_FIX", &system_cm_dispatcher::fix_wall);
        }
        if (state & 2) {
            add_entry(sub, s, "UICM_ENDSIDE_SYSTEM_FIX", &system_cm_dispatcher::fix_endside);
        }
        if (state & 4) {
            add_entry(sub, s, "UICM_CORNER_SYSTEM_FIX", &system_cm_dispatcher::fix_corner);
        }
        if (dialogs.reenter_system_height) {
            add_entry(sub, s, "UICM_REENTER_SYSTEMHEIGHT", &system_cm_dispatcher::reenter_system_height);
        }
        return true;
    }

    bool add_door(door& d)
    {
        const doors_info* info = get_doors_info(&d);
        const door_menu_dialogs& dialogs = get_door_menu_dialogs();
        QMenu* sub = submenu_for(m_menu, d);
        // A door of no known line may still be deleted.
        if ((!info || info->allows_door_menu(&d)) && !d.get_flag(FLAG_NO_DELETE) && m_commands.erase) {
            add_item(sub, d, "UIGEN_DELETE", m_commands.erase);
        }
        add_entry(sub, d, "UIGEN_COPY_SEGMENTS", &system_cm_dispatcher::copy_segments_to_group);
        // A door carrying any damper, the middle one too, reaches the dialog
        // that takes it off (D-49).
        const bool wide_enough = info && info->has_soft_close() &&
                                 (d.get_width() >= info->get_min_soft_close_width(&d, false) ||
                                  d.get_width() >= info->get_min_middle_damper_width(&d));
        // Suppose the line's minima are 6000 for a side damper and 8000 for the middle one: a door
        // 7000 wide gets the properties entry by its width, one 5000 wide only while it carries a
        // damper. A door of no known line does not get it in either case.
        const bool carries_one = d.has_damper(false) || d.has_damper(true) || d.has_middle_damper();
        if (info && (wide_enough || carries_one) && dialogs.door_properties) {
            add_entry(sub, d, "UIGEN_DOOR_PROPERTIES", &system_cm_dispatcher::edit_door_properties);
        }
        if (d.class_id() == "qrv_lumo_b_door" && dialogs.open_document) {
            add_entry(sub, d, "UICM_HELP", &system_cm_dispatcher::show_door_help);
        }
        if (dynamic_cast<caravo::caravo_door*>(&d)) {
            add_entry(sub, d, "UICM_FLIP", &system_cm_dispatcher::flip_caravo_door);
        }
        if (dynamic_cast<tarvel::door*>(&d)) {
            add_cover_variants(sub, d, false);
            add_cover_variants(sub, d, true);
        }
        return true;
    }

    // The variants of a Tarvel side profile: enabled where possible, the
    // profile's own checked.
    void add_cover_variants(QMenu* sub, door& d, bool right)
    {
        // The cast gives null both for a side without a profile and for a profile of another kind,
        // so neither gets a submenu.
        auto* profile = dynamic_cast<tarvel::tarvel_profile*>(d.get_side_profile(right));
        if (!profile) {
            return;
        }
        const char* side = right ? "GT_RIGHT" : "GT_LEFT";
        QMenu* covers = sub->addMenu(QString::fromStdString(text("UICM_COVER") + " - " + text(side)));
        covers->setObjectName(QString("UICM_COVER_") + side);
        static const struct
        {
            const char* key;
            int variant;
        } variants[] = {{"ODN_COVER_NORMAL", tarvel::profile_variant_normal},
                        {"ODN_COVER_MALE", tarvel::profile_variant_male},
                        {"ODN_COVER_FEMALE", tarvel::profile_variant_female}};
        for (const auto& v : variants) {
            // The entry's object is the profile, not the door whose menu this is, so the command
            // receives the side to change. All three variants share that command and differ by the
            // item's data.
            auto* item = add_entry(covers, *profile, v.key, &system_cm_dispatcher::choose_cover_variant);
            item->setData(v.variant);
            add_checked(item, profile->get_profile_variant() == v.variant,
                        profile->is_profile_variant_possible(v.variant));
        }
    }

    bool add_filling(segmented_filling& f)
    {
        const doors_info* info = get_doors_info(&f);
        // Every condition is tested before submenu_for, so a refusal adds nothing. A filling with
        // a single segment is refused too, as it has no division to edit.
        if (f.get_segment_count() <= 1 || !info || !info->allows_edit_segments() ||
            !get_door_menu_dialogs().segment_sizes) {
            return false;
        }
        add_entry(submenu_for(m_menu, f), f, "UIGEN_EDIT_SIZES", &system_cm_dispatcher::edit_segment_sizes);
        return true;
    }

    bool add_segment(segment& s)
    {
        QMenu* sub = submenu_for(m_menu, s);
        if (auto* panel = dynamic_cast<caravo::caravo_segment*>(&s)) {
            // Hiding takes the panel away; the door says which may go.
            const caravo::caravo_door* d = find_parent_caravo_door(panel);
            auto* hide = add_entry(sub, s, "UIGEN_DELETE", &system_cm_dispatcher::hide_caravo_segment);
            // The entry stays visible but grey when the panel has no Caravo door above it or the
            // door does not let it go.
            hide->setEnabled(d && d->can_delete_segment(panel));
        }
        const doors_info* info = get_doors_info(&s);
        QMenu* direction = sub->addMenu(QString::fromStdString(text("UICM_MATERIAL_DIRECTION")));
        direction->setObjectName("UICM_MATERIAL_DIRECTION");
        // The limit is compared with x for the vertical direction and with y for the horizontal
        // one. With a limit of 12000, a segment of 9000 by 20000 can be set vertical but not
        // horizontal. Without a known line both stay enabled, and the 0 put here is not used.
        const int limit = info ? info->get_max_segment_height(&s) : 0;
        const bool horizontal = s.is_horizontal_front();
        auto* vertical = add_entry(direction, s, "GT_VERTICAL", &system_cm_dispatcher::set_material_direction);
        // Both directions run the same command, so the data, 0 here and 1 below, is what tells
        // them apart.
        vertical->setData(0);
        add_checked(vertical, !horizontal, !info || s.get_size().x <= limit);
        auto* across = add_entry(direction, s, "GT_HORIZONTAL", &system_cm_dispatcher::set_material_direction);
        across->setData(1);
        add_checked(across, horizontal, !info || s.get_size().y <= limit);
        add_backside_colors(sub, s);
        add_tarvel_mid_panel(sub, s);
        add_arlen_mid_panel(sub, s);
        add_finishes(sub, s, 0, "UIGEN_FRONTSIDE", s.get_color());
        // A back with its own colour is treated like the front. Without one only baroque glass
        // brings the submenu, and the empty colour passed then has no sanded-stripes partner,
        // which keeps the striped entry out.
        if (s.has_back_color()) {
            add_finishes(sub, s, 1, "UIGEN_BACKSIDE", s.get_back_color());
        } else if (s.is_baroque(1)) {
            add_finishes(sub, s, 1, "UIGEN_BACKSIDE", {});
        }
        return true;
    }

    // The mid panel behind a segment of a Tarvel door: checked while it is
    // listed (asking makes no mid filling).
    void add_tarvel_mid_panel(QMenu* sub, segment& s)
    {
        tarvel::door* d = find_parent_tarvel_door(&s);
        // A mid segment gets no entry, since it is itself the panel that the entry switches.
        if (!d || dynamic_cast<tarvel::mid_segment*>(&s)) {
            return;
        }
        const tarvel::mid_segment* panel = find_tarvel_mid_segment_at(d, &s);
        auto* item = add_entry(sub, s, "UICM_MID_PANEL", &system_cm_dispatcher::toggle_tarvel_mid_panel);
        // A mid panel can exist without being listed, so finding one is not enough for the check
        // mark. Where the door allows no mid panel the entry is still shown, but disabled.
        add_checked(item, panel && panel->is_listed(), allows_mid_panel(d));
    }

    // The mid panel behind a segment of an Arlen door: checked while it is
    // listed (asking makes no mid filling).
    void add_arlen_mid_panel(QMenu* sub, segment& s)
    {
        arlen::door* d = find_parent_arlen_door(&s);
        // The same rules as for the Tarvel door, on the Arlen types: no entry outside such a door
        // or on a mid segment itself.
        if (!d || dynamic_cast<arlen::mid_segment*>(&s)) {
            return;
        }
        const arlen::mid_segment* panel = find_arlen_mid_segment_at(d, &s);
        auto* item = add_entry(sub, s, "UICM_MID_PANEL", &system_cm_dispatcher::toggle_arlen_mid_panel);
        add_checked(item, panel && panel->is_listed(), allows_mid_panel(d));
    }

    // The colours of a supplementary panel behind the segment, each tagged by
    // its place in the group's colour map (the colours left out counted).
    void add_backside_colors(QMenu* sub, segment& s)
    {
        const refcount_ptr<color_group> panels = find_color_group("SUPPLEMENTARY_PANELS");
        // Without the colour group, or for a segment that needs no panel, the submenu is not made
        // at all.
        if (!panels || !needs_supplementary_panel(&s)) {
            return;
        }
        QMenu* colors = sub->addMenu(QString::fromStdString(text("UICM_FINISHING_BACKSIDE")));
        colors->setObjectName("UICM_FINISHING_BACKSIDE");
        const refcount_ptr<color_group> disallowed = find_color_group("SUPPLEMENTARY_PANELS_DISALLOWED");
        const refcount_ptr<object_color> back = s.get_back_color();
        const refcount_ptr<object_color> own = s.get_color();
        int tag = -1;
        for (const auto& entry : panels->get_all_colors()) {
            // Raised before any colour is skipped: with A, B and C in the map and B expired, A
            // gets 0 and C gets 2, its true place. A skip placed above this line would shift the
            // tags of all later colours.
            ++tag;
            const refcount_ptr<object_color>& c = entry.second;
            if (!c || c->is_expired() || (disallowed && disallowed->contains_color(c))) {
                continue;
            }
            // Built by hand because add_entry takes its caption from a translation key, while a
            // colour brings its own display name and id.
            auto* item = new quorvane::TMenuItemEx(colors, &s);
            item->setText(QString::fromStdString(c->get_display_name()));
            item->setObjectName(QString::fromStdString(c->get_id()));
            item->setData(tag);
            item->OnDataClick = [](QObject* sender, object* target) {
                get_system_cm_dispatcher().set_backside_color(sender, target);
            };
            colors->addAction(item);
            // Colours are compared by id, so two objects for the same colour match. The back
            // colour and the segment's own colour each check their entry, so two entries can be
            // checked at once.
            add_checked(item, (back && back->get_id() == c->get_id()) || (own && own->get_id() == c->get_id()));
        }
    }

    // The glass finishes of one face (tags from 1000 for the back).
    void add_finishes(QMenu* sub, segment& s, int face, const char* key, const refcount_ptr<object_color>& c)
    {
        const bool partner = has_sanded_stripes_partner(c);
        const bool baroque = s.is_baroque(face);
        // Glass with neither a striped partner nor a baroque finish has nothing to choose beyond
        // the standard, so it gets no submenu.
        if (!partner && !baroque) {
            return;
        }
        QMenu* finishes = sub->addMenu(QString::fromStdString(text(key)));
        finishes->setObjectName(key);
        // The tag is this base plus the finish: 0 standard, 1 striped, 4 baroque. So 1 is the
        // striped front and 1001 the striped back, and one command can serve both faces.
        const int base = face == 0 ? 0 : 1000;
        const bool sanded = s.is_sanded(face);
        const bool striped = s.is_striped(face);
        auto* standard = add_entry(finishes, s, "GT_STANDARD", &system_cm_dispatcher::set_glass_finish);
        standard->setData(base);
        // Standard is checked only when no other finish applies. Glass that is sanded but not
        // baroque checks neither this entry nor the striped one.
        add_checked(standard, !sanded && !striped && !baroque);
        if (partner) {
            auto* item = add_entry(finishes, s, "UICM_SANDED_STRIPED", &system_cm_dispatcher::set_glass_finish);
            item->setData(base + 1);
            add_checked(item, striped && !sanded && !baroque);
        }
        if (baroque) {
            auto* item = add_entry(finishes, s, "UICM_GLASS_BAROK", &system_cm_dispatcher::set_glass_finish);
            item->setData(base + 4);
            // The entry is offered only on glass that is already baroque, so its mark is always
            // set.
            add_checked(item, true);
        }
    }

    bool add_tube_cover(tube_cover& cover)
    {
        QMenu* sub = submenu_for(m_menu, cover);
        if (m_commands.erase && !cover.get_flag(FLAG_NO_DELETE)) {
            add_item(sub, cover, "UIGEN_DELETE", m_commands.erase);
        }
        QMenu* blocks = sub->addMenu(QString::fromStdString(text("ODN_TUBE_BLOCK")));
        blocks->setObjectName("ODN_TUBE_BLOCK");
        const refcount_ptr<color_group> group = find_color_group("TUBE_BLOCK_COLORS");
        if (!group) {
            return true;
        }
        const refcount_ptr<object_color> current = cover.get_block_color();
        for (const auto& entry : group->get_all_colors()) {
            const refcount_ptr<object_color>& c = entry.second;
            auto* item = new quorvane::TMenuItemEx_AnsiString(blocks, &cover);
            item->setText(QString::fromStdString(c->get_display_name()));
            item->setObjectName(QString::fromStdString(c->get_id()));
            // The colour travels as its id in the item's own text, so unlike the back colours it
            // needs no count of places in the map. This text is separate from the caption set with
            // setText.
            item->set_text(c->get_id());
            item->OnDataClick = [](QObject* sender, object* target) {
                get_system_cm_dispatcher().set_tube_block_color(sender, target);
            };
            add_checked(item, current && current->get_id() == c->get_id());
            blocks->addAction(item);
        }
        return true;
    }

    bool add_light_rail(light_rail& r)
    {
        QMenu* sub = submenu_for(m_menu, r);
        add_entry(sub, r, "UIGEN_DELETE", &system_cm_dispatcher::delete_rail_attachment);
        // Only this entry depends on an installed dialog; the switch, the lighting and the cable
        // entries are added without one.
        if (get_door_menu_dialogs().light_rail) {
            add_entry(sub, r, "UI_LIGHT_RAIL_CAPTION", &system_cm_dispatcher::edit_light_rail);
        }
        add_checked(add_entry(sub, r, "ACC_RAIL_INFRARED_SWITCH", &system_cm_dispatcher::toggle_infrared_switch),
                    r.has_infrared_switch());
        const struct
        {
            const char* flag;
            const char* light;
        } options[] = {{"OPTION_QUORVANE_LED_LIGHTING", "ODN_COLD_LIGHT"},
                       {"OPTION_QUORVANE_LED_LIGHTING_WARM", "ODN_WARM_LIGHT"}};
        for (const auto& option : options) {
            auto* item = add_entry<quorvane::TMenuItemEx_AnsiString>(sub, r, option.flag,
                                                                     &system_cm_dispatcher::toggle_led_option);
            // add_entry has used the flag for both name and caption. This replaces the caption
            // with the two translated texts joined by a dash, while the object name remains the
            // flag.
            item->setText(QString::fromStdString(text("ODN_LED_LIGHTING") + " - " + text(option.light)));
            item->set_text(option.flag);
            // Each entry reads its own flag, so the marks for cold and warm light do not depend on
            // each other here.
            add_checked(item, r.get_flag(option.flag));
        }
        QMenu* cable = sub->addMenu(QString::fromStdString(text("UICM_LIGHT_RAIL_CABLE")));
        cable->setObjectName("UICM_LIGHT_RAIL_CABLE");
        // Position 0 is left and 1 is right; any other value would leave both entries unchecked.
        add_checked(add_entry(cable, r, "UIGEN_LEFT", &system_cm_dispatcher::set_cable_left), r.get_cable_pos() == 0);
        add_checked(add_entry(cable, r, "UIGEN_RIGHT", &system_cm_dispatcher::set_cable_right),
                    r.get_cable_pos() == 1);
        return true;
    }

    bool add_homemade(object& o)
    {
        get_system_cm_dispatcher().set_click_point(m_point);
        QMenu* sub = submenu_for(m_menu, o);
        add_entry(sub, o, "UIGEN_DELETE", &system_cm_dispatcher::delete_homemade_attachment);
        if (get_door_menu_dialogs().blende_height) {
            add_entry(sub, o, "UIGEN_BLENDE_HEIGHT", &system_cm_dispatcher::edit_blende_height);
        }
        return true;
    }

    // The reducer-count entry for the reducers (a parallel-slope kind has its own caption).
    bool add_reducer_entry(object& o, ceiling_reducers& reducers)
    {
        // Tested before the submenu is made: without the dialog the object counts as having no
        // menu, and the callers pass that answer on.
        if (!get_door_menu_dialogs().reducer_count) {
            return false;
        }
        const char* key = dynamic_cast<parallel_slope_reducers_base*>(&reducers)
                              ? "UIGEN_AMOUNT_PARALLEL_SLOPE_REDUCERS"
                              : "UIGEN_AMOUNT_REDUCERS";
        // The reducers only decide the caption. The entry belongs to o, which is the board itself
        // when the menu was opened for a board.
        add_entry(submenu_for(m_menu, o), o, key, &system_cm_dispatcher::edit_reducer_count);
        return true;
    }

    bool add_reducers(ceiling_reducers& r)
    {
        // Reducers get the entry only directly under an attachment holder. The cast also gives
        // null for a missing parent, so loose reducers end here too.
        if (!dynamic_cast<ceiling_attachment_holder*>(r.get_parent())) {
            return false;
        }
        get_system_cm_dispatcher().set_click_point(m_point);
        return add_reducer_entry(r, r);
    }

    bool add_board(ceiling_board& b)
    {
        auto* holder = dynamic_cast<ceiling_attachment_holder*>(b.get_parent());
        if (!holder) {
            return false;
        }
        // A board whose holder carries reducers offers their count in place of the delete entry.
        // If the count dialog is missing, the answer is false and the board gets no delete either.
        if (auto* reducers = dynamic_cast<ceiling_reducers*>(holder->get_child_attachment())) {
            return add_reducer_entry(b, *reducers);
        }
        add_entry(submenu_for(m_menu, b), b, "UIGEN_DELETE", &system_cm_dispatcher::delete_ceiling_board);
        return true;
    }

    // The help page of the Lumo grips (when a document opener is installed),
    // then the menu visitor's delete.
    bool add_lumo_grip(object& grip)
    {
        QMenu* sub = submenu_for(m_menu, grip);
        if (get_door_menu_dialogs().open_document) {
            add_entry(sub, grip, "UICM_HELP", &system_cm_dispatcher::show_grip_help);
        }
        // The flag is read when the menu is built, so a grip that must not be deleted shows no
        // delete entry; the submenu itself stays.
        if (m_commands.erase && !grip.get_flag(FLAG_NO_DELETE)) {
            add_item(sub, grip, "UIGEN_DELETE", m_commands.erase);
        }
        return true;
    }

    QMenu* m_menu;
    vector3<double> m_point;
    const door_menu_commands& m_commands;
};

} // namespace door_menu_parts

using namespace door_menu_parts;

void delete_door_object(QObject*, object* o)
{
    if (!o || o->get_flag(FLAG_NO_DELETE)) {
        return;
    }
    // Read first, because the object no longer exists once the branches below are done.
    object_space* space = o->get_object_space();
    // A child is deleted through its parent. An object without one is taken out of its design
    // before it is freed, so that the design keeps no pointer to it.
    if (object* parent = o->get_parent()) {
        parent->delete_child(o);
    } else {
        if (space) {
            space->remove_object(o);
        }
        delete o;
    }
    if (space) {
        // The undo step and the change notice come after the removal, when the design no longer
        // holds the object. An object outside any design is deleted without either.
        space->request_undo();
        space->trigger_OnChanged();
    }
}

// Serves the given object alone, without the climb through its parents that
// build_door_context_menu makes.
bool add_door_object_menu(QMenu* menu, object& o, const vector3<double>& point, const door_menu_commands& commands)
{
    if (!menu) {
        return false;
    }
    // Submenus deleted since the last call have left null pointers; dropping them keeps the list
    // from growing with every menu opened.
    std::erase_if(made_submenus, [](const QPointer<QMenu>& sub) { return sub.isNull(); });
    door_menu_builder builder(menu, point, commands);
    return builder.add(o);
}

void release_door_context_menus()
{
    for (QPointer<QMenu>& sub : made_submenus) {
        // Deleting a null pointer does nothing, so menus already gone need no test. A submenu
        // takes the menus made inside it along, as Qt deletes children with their parent.
        delete sub.data();
    }
    made_submenus.clear();
}

bool build_door_context_menu(QMenu* menu, object* clicked, const vector3<double>& point,
                             const door_menu_commands& commands)
{
    if (!menu) {
        return false;
    }
    // Those of earlier menus that the host has not cleared yet are forgotten.
    std::erase_if(made_submenus, [](const QPointer<QMenu>& sub) { return sub.isNull(); });
    door_menu_builder builder(menu, point, commands);
    bool added = false;
    for (object* o = clicked; o; o = o->get_parent()) {
        // The call stands left of the ||, so every ancestor is asked even after one has added its
        // menu. With the operands swapped, the first success would keep all further parents out of
        // the menu.
        added = builder.add(*o) || added;
    }
    return added;
}

} // namespace zel::doors
