// The context menu of interior objects.
#include "catalogue/menus/interior_menus.h"

#include "catalogue/base/edge_band.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/menu_item_ex.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rounded_element.h"
#include "catalogue/menus/amount_dialog.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/menus/edge_band_dialog.h"
#include "catalogue/menus/grip_height_dialog.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <QMenu>

namespace zel::menus {

namespace {

std::string text_of(const object& o, const std::string& key)
{
    translation_repository* texts = o.get_repository();
    return texts ? texts->get_string(key) : key;
}

void check(quorvane::TMenuItemEx* item, bool checked)
{
    item->setCheckable(true);
    item->setChecked(checked);
}

// A group item that holds entries and starts nothing itself.
QMenu* add_group(QMenu* parent, const object& o, const char* key)
{
    QMenu* group = parent->addMenu(QString::fromStdString(text_of(o, key)));
    group->setObjectName(key);
    return group;
}

} // namespace

quorvane::TMenuItemEx* add_entry(QMenu* parent, object& o, const char* key,
                                 void (*command)(QObject*, object*))
{
    auto* item = new quorvane::TMenuItemEx(parent, &o);
    item->setText(QString::fromStdString(text_of(o, key)));
    item->setObjectName(key);
    if (command) {
        item->OnDataClick = command;
    }
    parent->addAction(item);
    return item;
}

bool interior_bcm_visitor::accept_with_ancestors(QMenu* menu, object* o)
{
    m_menu = menu;
    bool visited = false;
    while (o) {
        if (!o->get_flag("FLAG_CONTEXT_MENU_NONE")) {
            visited = o->accept(*this, true) || visited;
        }
        o = o->get_parent() ? o->get_menu_parent("STD_CONTEXT_MENU") : nullptr;
    }
    return visited;
}

QMenu* interior_bcm_visitor::add_object_submenu(object& o)
{
    QMenu* sub = m_menu->addMenu(QString::fromStdString(o.get_display_name()));
    // Named by the class, so that a script finds it whatever the object's id.
    sub->setObjectName(QString::fromStdString("menu_" + o.class_id()));
    return sub;
}

void interior_bcm_visitor::add_delete_entry(QMenu* sub, object& o)
{
    if (!o.get_flag(FLAG_NO_DELETE)) {
        add_entry(sub, o, "UIGEN_DELETE", cm_delete);
    }
}

void interior_bcm_visitor::add_edge_band_face_entries(QMenu* parent, object& o, const edge_band& band)
{
    QMenu* face = parent->addMenu(QString::fromStdString(text_of(o, band.get_face_name())));
    face->setObjectName(QString::fromStdString(band.get_face_name()));
    bool special = true;
    if (const auto* holder = dynamic_cast<const has_board_info*>(&o); holder && holder->get_board_info()) {
        special = holder->get_board_info()->allows_alu_and_profile();
    }
    const int code = band.get_side();
    const struct
    {
        const char* key;
        edge_band::edge_band_type type;
        bool needs_special;
    } choices[] = {{"UICM_EDGE_BANDING_NONE", edge_band::type_none, false},
                   {"UICM_EDGE_BANDING_ALU", edge_band::type_alu, true},
                   {"UICM_EDGE_BANDING_PVC", edge_band::type_pvc, false},
                   {"UICM_EDGE_BANDING_PROFILE", edge_band::type_profile, true}};
    for (const auto& choice : choices) {
        if (band.is_type_allowed(choice.type) && (special || !choice.needs_special)) {
            quorvane::TMenuItemEx* item = add_entry(face, o, choice.key, cm_set_edge_band);
            item->set_tag(code + choice.type);
            check(item, band.get_type() == choice.type);
        }
    }
}

void interior_bcm_visitor::visit(module_side& side)
{
    QMenu* sub = add_object_submenu(side);
    add_delete_entry(sub, side);
    QMenu* notched = add_group(sub, side, "UICM_NOTCHED");
    check(add_entry(notched, side, "UIGEN_LEFT", cm_notch_left), side.get_notch_type() == 0);
    check(add_entry(notched, side, "UIGEN_RIGHT", cm_notch_right), side.get_notch_type() == 1);
    check(add_entry(notched, side, "UIGEN_BOTH", cm_notch_both), side.get_notch_type() == 2);
    if (dynamic_cast<const rundvik_info*>(side.get_interior_info())) {
        add_entry(sub, side, "UICM_EDGE_BANDING", cm_edit_edge_band);
    }
}

void interior_bcm_visitor::visit(floor_panel& panel)
{
    QMenu* sub = add_object_submenu(panel);
    add_delete_entry(sub, panel);
    add_entry(sub, panel, "UICM_EDGE_BANDING", cm_edit_edge_band);
}

void interior_bcm_visitor::visit(shelf& board)
{
    const interior_info* policy = board.get_interior_info();
    const bool offers_banding = !policy || policy->offers_edge_banding();
    const bool offers_type = !policy || policy->offers_shelf_type();
    const bool offers_sliding_top = policy && policy->allows_shelf_option();
    QMenu* sub = add_object_submenu(board);
    add_delete_entry(sub, board);
    if (offers_banding) {
        add_entry(sub, board, "UICM_EDGE_BANDING", cm_edit_edge_band);
    }
    if (!offers_type) {
        return;
    }
    QMenu* group = add_group(sub, board, "UICM_SHELF_TYPE");
    const int type = board.get_shelf_type();
    quorvane::TMenuItemEx* item = add_entry(group, board, "ODN_CONSTRUCTION_SHELF", cm_shelf_type);
    item->set_tag(1);
    check(item, type == 1 && !board.is_sliding_top());
    item->setEnabled(board.fits_room_height());
    if (offers_sliding_top) {
        item = add_entry(group, board, "ODN_SLIDING_TOP_SHELF", cm_shelf_type);
        item->set_tag(3);
        check(item, board.is_sliding_top());
        item->setEnabled(board.is_large());
    }
    item = add_entry(group, board, "ODN_SHELF", cm_shelf_type);
    item->set_tag(0);
    check(item, type == 0);
    item = add_entry(group, board, "ODN_BOTTOM_SHELF", cm_shelf_type);
    item->set_tag(2);
    check(item, type == 2);
}

void interior_bcm_visitor::visit(small_servetto_extendable& pull_out)
{
    QMenu* sub = add_object_submenu(pull_out);
    add_delete_entry(sub, pull_out);
    check(add_entry(sub, pull_out, "ODN_THICKENER", cm_toggle_thickener), pull_out.has_thickener());
}

void interior_bcm_visitor::visit(lift& l)
{
    QMenu* sub = add_object_submenu(l);
    add_delete_entry(sub, l);
    const std::string thickener = text_of(l, "ODN_THICKENER");
    for (int side : {0, 1}) {
        quorvane::TMenuItemEx* item = add_entry(sub, l, side == 0 ? "UIGEN_LEFT" : "UIGEN_RIGHT",
                                                side == 0 ? cm_lift_thickener_left : cm_lift_thickener_right);
        item->setText(QString::fromStdString(thickener + " (" + item->text().toStdString() + ")"));
        item->setObjectName(side == 0 ? "ODN_THICKENER_LEFT" : "ODN_THICKENER_RIGHT");
        check(item, l.has_thickener(side));
        item->setEnabled(l.is_thickener_allowed(side));
    }
}

void interior_bcm_visitor::visit(clothes_hanger& hangers)
{
    QMenu* sub = add_object_submenu(hangers);
    add_delete_entry(sub, hangers);
    add_entry(sub, hangers, "UIGEN_AMOUNT", cm_clothes_hanger_amount);
}

void interior_bcm_visitor::visit(interior_grip& grip)
{
    // Only a grip on a turning door is placed by its height.
    if (!dynamic_cast<turning_door*>(grip.get_parent())) {
        return;
    }
    add_entry(add_object_submenu(grip), grip, "UICM_EXACTPOSITION", cm_edit_grip_height);
}

void interior_bcm_visitor::add_light_colour_entries(QMenu* sub, object& o, int current)
{
    for (const auto& [key, tag] : {std::pair{"ODN_COLD_LIGHT", 1}, std::pair{"ODN_WARM_LIGHT", 2}}) {
        quorvane::TMenuItemEx* item = add_entry(sub, o, key, cm_light_color);
        item->set_tag(tag);
        check(item, current == tag);
    }
}

void interior_bcm_visitor::visit(side_light_profile& profile)
{
    add_light_colour_entries(add_object_submenu(profile), profile, profile.get_light_temp());
}

void interior_bcm_visitor::visit(side_light_set& set)
{
    QMenu* sub = add_object_submenu(set);
    add_light_colour_entries(sub, set, set.get_light_temp());
    quorvane::TMenuItemEx* with = add_entry(sub, set, "ODN_WITH_MOTION_SENSOR", cm_motion_sensor);
    with->set_tag(1);
    check(with, set.has_motion_sensor());
    quorvane::TMenuItemEx* without = add_entry(sub, set, "ODN_WITHOUT_MOTION_SENSOR", cm_motion_sensor);
    without->setText(without->text() + QStringLiteral(" - ") +
                     QString::fromStdString(text_of(set, "WARNING_ORDER_SHELF_LIGHT_COMPONENTS")));
    without->set_tag(0);
    check(without, !set.has_motion_sensor());
    add_delete_entry(sub, set);
}

void interior_bcm_visitor::visit(shelf_light& light)
{
    QMenu* sub = add_object_submenu(light);
    add_light_colour_entries(sub, light, light.get_light_temp());
    add_delete_entry(sub, light);
}

void interior_bcm_visitor::visit(shelf_led_strip& strip)
{
    QMenu* sub = add_object_submenu(strip);
    add_light_colour_entries(sub, strip, strip.get_light_temp());
    add_delete_entry(sub, strip);
}

void interior_bcm_visitor::visit(walled_module& m)
{
    const interior_info* policy = m.get_interior_info();
    if (!policy || !policy->offers_edge_banding()) {
        return;
    }
    QMenu* sub = add_object_submenu(m);
    QMenu* group = add_group(sub, m, "UICM_EDGE_BANDING");
    for (edge_band::edge_band_side face : {edge_band::side_back, edge_band::side_bottom}) {
        add_edge_band_face_entries(group, m,
                                   edge_band(face, edge_band::type_none_chosen, true, true, false, false));
    }
}

void interior_bcm_visitor::visit(corner_module& m)
{
    QMenu* sub = add_object_submenu(m);
    add_delete_entry(sub, m);
    add_entry(sub, m, "UICM_CORNER_FLIP", cm_flip_corner);
    add_entry(sub, m, "UIGEN_DISTRIBUTE_EQUAL", cm_distribute_shelves);
}

void interior_bcm_visitor::visit(quarter_element& element)
{
    QMenu* sub = add_object_submenu(element);
    add_delete_entry(sub, element);
    QMenu* type = add_group(sub, element, "GT_TYPE");
    const int variant = element.get_variant();
    quorvane::TMenuItemEx* bare = add_entry(type, element, "ODN_WITHOUT_SIDES", cm_quarter_element_variant);
    bare->set_tag(0);
    check(bare, variant == 0);
    bare->setEnabled(element.fits_variant(0));
    const int sided_tag = variant == 2 ? 2 : 1;
    quorvane::TMenuItemEx* sided = add_entry(type, element, "ODN_WITH_SIDES", cm_quarter_element_variant);
    sided->set_tag(sided_tag);
    check(sided, variant == sided_tag);
    sided->setEnabled(element.fits_variant(sided_tag));
    if (variant == 2) {
        QMenu* blendes = add_group(sub, element, "ODN_BLENDE");
        const bool left = element.has_blende_left();
        const bool right = element.has_blende_right();
        // Tag 0 the right blende, tag 1 the left one; the last blende stays.
        const struct
        {
            const char* key;
            int tag;
            bool on;
            bool other;
        } entries[2] = {element.is_reversed() ? decltype(entries[0]){"GT_RIGHT", 0, right, left}
                                              : decltype(entries[0]){"GT_LEFT", 1, left, right},
                        element.is_reversed() ? decltype(entries[0]){"GT_BACK", 1, left, right}
                                              : decltype(entries[0]){"GT_BACK", 0, right, left}};
        for (const auto& e : entries) {
            quorvane::TMenuItemEx* item = add_entry(blendes, element, e.key, cm_quarter_element_blende);
            item->set_tag(e.tag);
            check(item, e.on);
            item->setEnabled(!(e.on && !e.other));
        }
    }
    add_entry(sub, element, "UICM_CORNER_FLIP", cm_flip_corner);
}

void cm_quarter_element_variant(QObject* sender, object* o)
{
    auto* element = dynamic_cast<quarter_element*>(o);
    int tag = 0;
    if (!element || !menu_tag(sender, tag)) {
        command_beep();
        return;
    }
    if (element->fits_variant(tag)) {
        element->set_variant(tag);
    }
    if (object_space* space = element->get_object_space()) {
        space->request_undo(element);
    }
}

void cm_quarter_element_blende(QObject* sender, object* o)
{
    auto* element = dynamic_cast<quarter_element*>(o);
    int tag = 0;
    if (!element || !menu_tag(sender, tag)) {
        command_beep();
        return;
    }
    if (tag == 1) {
        element->set_blende_left(!element->has_blende_left());
    } else {
        element->set_blende_right(!element->has_blende_right());
    }
    if (object_space* space = element->get_object_space()) {
        space->request_undo(element);
    }
}

void interior_bcm_visitor::visit(walled_interior& run)
{
    QMenu* sub = add_object_submenu(run);
    if (!run.get_flag(FLAG_NO_DELETE)) {
        // The deleting visitor keeps the sides that corner modules stand against.
        add_entry(sub, run, "UIGEN_DELETE", cm_delete_by_visitor);
    }
}

bool build_interior_context_menu(QMenu* menu, object* clicked, const vector3<double>& point)
{
    if (!menu || !clicked) {
        return false;
    }
    interior_bcm_visitor visitor;
    visitor.set_click_point(point);
    return visitor.accept_with_ancestors(menu, clicked);
}

} // namespace zel::menus
