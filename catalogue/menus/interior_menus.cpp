// The plug-in's context menu of catalogue objects.
#include "catalogue/menus/interior_menus.h"

#include "catalogue/dialogs/module_depths_form.h"
#include "catalogue/dialogs/module_widths_form.h"
#include "catalogue/dialogs/side_corner_forms.h"

#include "Common/interaction/drag_handler.h"
#include "catalogue/base/edge_band.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/beds/bed_lines.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/color_tables.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/covers.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/editing/context_help.h"
#include "catalogue/editing/distance_tool.h"
#include "catalogue/editing/door_context_menu.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/system_cm_dispatcher.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/lines/vintra/vintra_elements.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/menus/amount_dialog.h"
#include "catalogue/menus/delete_commands.h"
#include "catalogue/menus/edge_band_dialog.h"
#include "catalogue/menus/grip_height_dialog.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/menus/interior_commands_b.h"
#include "catalogue/menus/interior_commands_c.h"
#include "catalogue/menus/remark_placement.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/roofs/roof.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "catalogue/doors/hardware/wall_attachment.h"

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

quorvane_bcm_visitor::quorvane_bcm_visitor() : m_remark(place_remark) {}

namespace {

// "UICM_SLOPED_MODULE_VARIANT": automatic (0), straight (2), sloped (1), the
// module's variant ticked; the sloped one greyed beyond the line's slope
// limits when asked.
void add_slope_variant_group(QMenu* sub, walled_module& m, bool grey_sloped)
{
    QMenu* group = add_group(sub, m, "UICM_SLOPED_MODULE_VARIANT");
    for (const auto& [key, tag] : {std::pair{"UICM_SLOPED_MODULE_VARIANT_AUTO", 0},
                                   std::pair{"UICM_SLOPED_MODULE_VARIANT_STRAIGHT", 2},
                                   std::pair{"UICM_SLOPED_MODULE_VARIANT_SLOPED", 1}}) {
        quorvane::TMenuItemEx* item = add_entry(group, m, key, cm_slope_variant);
        item->set_tag(tag);
        check(item, m.get_slope_variant() == tag);
        if (tag == 1 && grey_sloped) {
            item->setEnabled(m.slope_angles_allowed());
        }
    }
}

} // namespace

bool quorvane_bcm_visitor::accept_with_ancestors(QMenu* menu, object* o)
{
    set_menu(menu);
    bool visited = false;
    while (o) {
        if (!o->get_flag("FLAG_CONTEXT_MENU_NONE")) {
            visited = o->accept(*this, true) || visited;
        }
        object* above = o->get_parent() ? o->get_menu_parent("STD_CONTEXT_MENU") : nullptr;
        if (!above) {
            // The top of the chain, or a parent that names no menu parent;
            // a chain the plug-in took nothing of gets no remark either.
            if (visited) {
                add_remark_entry(*o);
            }
            break;
        }
        o = above;
    }
    return visited;
}

void quorvane_bcm_visitor::add_remark_entry(object& o)
{
    if (!m_remark) {
        return;
    }
    auto* item = new quorvane::TMenuItemEx(m_menu, &o);
    item->setText(QString::fromStdString(text_of(o, "UICM_ADD_REMARK")));
    item->setObjectName("UICM_ADD_REMARK");
    item->set_point(m_point);
    item->set_camera(m_camera);
    item->OnDataClick = m_remark;
    m_menu->addAction(item);
}

QMenu* quorvane_bcm_visitor::add_object_submenu(object& o)
{
    QMenu* sub = m_menu->addMenu(QString::fromStdString(o.get_display_name()));
    // Named by the class, so that a script finds it whatever the object's id.
    sub->setObjectName(QString::fromStdString("menu_" + o.class_id()));
    add_help_entry(sub, o);
    return sub;
}

void quorvane_bcm_visitor::add_set_distance_entry(QMenu* sub, object& o)
{
    add_entry(sub, o, "UIGEN_SET_DISTANCE_TO", cm_set_distance_to);
}

void quorvane_bcm_visitor::add_visitor_delete_entry(QMenu* sub, object& o)
{
    add_entry(sub, o, "UIGEN_DELETE", cm_delete_by_visitor);
}

void quorvane_bcm_visitor::add_lowered_ceiling_entry(QMenu* sub, object& o)
{
    if ((o.get_error_state() & 1) != 0) {
        add_entry(sub, o, "UICM_ADAPT_TO_LOWERED_CEILING", cm_adapt_to_lowered_ceiling);
    }
}

void quorvane_bcm_visitor::add_delete_entry(QMenu* sub, object& o)
{
    if (!o.get_flag(FLAG_NO_DELETE)) {
        add_entry(sub, o, "UIGEN_DELETE", cm_delete);
    }
}

void quorvane_bcm_visitor::add_edge_band_face_entries(QMenu* parent, object& o, const edge_band& band)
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

void quorvane_bcm_visitor::visit(module_side& side)
{
    QMenu* sub = add_object_submenu(side);
    add_delete_entry(sub, side);
    if (const interior_info* policy = side.get_interior_info(); policy && policy->offers_exact_position(&side)) {
        add_entry(sub, side, "UICM_EXACTPOSITION", cm_arrange_module);
    }
    QMenu* notched = add_group(sub, side, "UICM_NOTCHED");
    check(add_entry(notched, side, "UIGEN_LEFT", cm_notch_left), side.get_notch_type() == 0);
    check(add_entry(notched, side, "UIGEN_RIGHT", cm_notch_right), side.get_notch_type() == 1);
    check(add_entry(notched, side, "UIGEN_BOTH", cm_notch_both), side.get_notch_type() == 2);
    if (dynamic_cast<const rundvik_info*>(side.get_interior_info())) {
        add_entry(sub, side, "UICM_EDGE_BANDING", cm_edit_edge_band);
    }
}

void quorvane_bcm_visitor::visit(floor_panel& panel)
{
    QMenu* sub = add_object_submenu(panel);
    add_delete_entry(sub, panel);
    add_entry(sub, panel, "UICM_EXACTPOSITION", cm_board_exact_position);
    add_entry(sub, panel, "UICM_EDGE_BANDING", cm_edit_edge_band);
    add_set_distance_entry(sub, panel);
}

void quorvane_bcm_visitor::visit(shelf& board)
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

void quorvane_bcm_visitor::visit(small_servetto_extendable& pull_out)
{
    QMenu* sub = add_object_submenu(pull_out);
    add_delete_entry(sub, pull_out);
    check(add_entry(sub, pull_out, "ODN_THICKENER", cm_toggle_thickener), pull_out.has_thickener());
}

void quorvane_bcm_visitor::visit(lift& l)
{
    QMenu* sub = add_object_submenu(l);
    add_delete_entry(sub, l);
    const std::string thickener = text_of(l, "ODN_THICKENER");
    for (int side : {0, 1}) {
        quorvane::TMenuItemEx* item = add_entry(sub, l, side == 0 ? "UIGEN_LEFT" : "UIGEN_RIGHT",
                                                side == 0 ? cm_lift_thickener_left : cm_lift_thickener_right);
        item->setText(QString::fromStdString(thickener + " (" + item->text().toStdString() + ")"));
        item->setObjectName(side == 0 ? "miThickenerLeft" : "miThickenerRight");
        check(item, l.has_thickener(side));
        item->setEnabled(l.is_thickener_allowed(side));
    }
}

void quorvane_bcm_visitor::visit(clothes_hanger& hangers)
{
    QMenu* sub = add_object_submenu(hangers);
    add_delete_entry(sub, hangers);
    add_entry(sub, hangers, "UIGEN_AMOUNT", cm_clothes_hanger_amount);
}

void quorvane_bcm_visitor::visit(interior_grip& grip)
{
    // Only a grip on a turning door is placed by its height.
    if (!dynamic_cast<turning_door*>(grip.get_parent())) {
        return;
    }
    add_entry(add_object_submenu(grip), grip, "UICM_EXACTPOSITION", cm_edit_grip_height);
}

void quorvane_bcm_visitor::add_light_colour_entries(QMenu* sub, object& o, int current)
{
    for (const auto& [key, tag] : {std::pair{"ODN_COLD_LIGHT", 1}, std::pair{"ODN_WARM_LIGHT", 2}}) {
        quorvane::TMenuItemEx* item = add_entry(sub, o, key, cm_light_color);
        item->set_tag(tag);
        check(item, current == tag);
    }
}

void quorvane_bcm_visitor::visit(side_light_profile& profile)
{
    add_light_colour_entries(add_object_submenu(profile), profile, profile.get_light_temp());
}

void quorvane_bcm_visitor::visit(side_light_set& set)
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

void quorvane_bcm_visitor::visit(shelf_light& light)
{
    QMenu* sub = add_object_submenu(light);
    add_entry(sub, light, "ODN_LIGHT_COMPONENTS", cm_light_components);
    add_light_colour_entries(sub, light, light.get_light_temp());
    add_delete_entry(sub, light);
}

void quorvane_bcm_visitor::visit(shelf_led_strip& strip)
{
    QMenu* sub = add_object_submenu(strip);
    add_entry(sub, strip, "ODN_LIGHT_COMPONENTS", cm_light_components);
    add_light_colour_entries(sub, strip, strip.get_light_temp());
    add_delete_entry(sub, strip);
}

void quorvane_bcm_visitor::visit(walled_module& m)
{
    const interior_info* policy = m.get_interior_info();
    QMenu* sub = add_object_submenu(m);
    add_entry(sub, m, "UICM_CLEAR_MODULE", cm_clear_module);
    if (const auto* rundvik = dynamic_cast<const rundvik_info*>(policy)) {
        QMenu* group = add_group(sub, m, "UIGEN_SHELF_DIST");
        for (const auto& [variant, key] : {std::pair{-1, "330 mm"}, std::pair{0, "362 mm"}}) {
            if (!rundvik->allows_raster_variant(variant)) {
                continue;
            }
            quorvane::TMenuItemEx* item = add_entry(group, m, key, cm_shelf_raster);
            item->setText(QString::number(rundvik->get_raster_variant_distance(variant)) + QStringLiteral(" mm"));
            item->set_tag(variant);
            check(item, m.get_raster_variant() == variant);
        }
        add_entry(group, m, "UIGEN_DISTRIBUTE_EQUAL", cm_distribute_shelves)->setEnabled(m.check_children());
    }
    // The slopes the module was last fitted under: building a menu changes nothing.
    if (policy && policy->supports_slopes() && (m.has_slope() || m.get_slope_variant() == 1)) {
        add_slope_variant_group(sub, m, true);
    }
    if (policy && policy->offers_edge_banding()) {
        QMenu* group = add_group(sub, m, "UICM_EDGE_BANDING");
        for (edge_band::edge_band_side face : {edge_band::side_back, edge_band::side_bottom}) {
            add_edge_band_face_entries(group, m,
                                       edge_band(face, edge_band::type_none_chosen, true, true, false, false));
        }
    }
    if (dynamic_cast<corner_module*>(m.get_left_module()) && dynamic_cast<corner_module*>(m.get_right_module())) {
        auto* run = dynamic_cast<walled_interior*>(m.get_parent());
        add_entry(sub, m, "UIGEN_DELETE", cm_delete_module_between_corners)
            ->setEnabled(run && run->can_join_modules(&m));
    }
}

void quorvane_bcm_visitor::visit(corner_module& m)
{
    QMenu* sub = add_object_submenu(m);
    add_delete_entry(sub, m);
    add_entry(sub, m, "UICMF_CAPTION", cm_edit_corner_module_sizes);
    add_entry(sub, m, "UICM_CORNER_FLIP", cm_flip_corner);
    // The corner's slopes as last fitted; its sloped variant is never greyed.
    if (const interior_info* policy = m.get_interior_info(); policy && policy->supports_slopes() && m.has_slope()) {
        add_slope_variant_group(sub, m, false);
    }
    add_entry(sub, m, "UIGEN_DISTRIBUTE_EQUAL", cm_distribute_shelves);
    add_lowered_ceiling_entry(sub, m);
}

void quorvane_bcm_visitor::visit(quarter_element& element)
{
    QMenu* sub = add_object_submenu(element);
    add_delete_entry(sub, element);
    add_entry(sub, element, "UICMF_CAPTION", cm_quarter_element_precise);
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

void cm_quarter_element_precise(QObject*, object* o)
{
    auto* element = dynamic_cast<quarter_element*>(o);
    if (!element) {
        command_beep();
        return;
    }
    drag_handler* drag = get_quarter_element_precise_drag();
    {
        // Off again however the dialog ends.
        struct precise_while_measured
        {
            quarter_element& element;
            ~precise_while_measured() { element.set_precise_placing(false); }
        } precise{*element};
        element->set_precise_placing(true);
        drag->begin(element, 0, 0);
        drag->end();
    }
    if (!drag_committed(drag)) {
        return;
    }
    if (object_space* space = element->get_object_space()) {
        space->request_undo(element);
    }
}

namespace {

// The end sides' measuring drag on the part's own place, its precise-placing
// flag on while the dialog is open; one undo step when OK moved or resized
// it, none after Cancel.
void measure_part_in_place(sized_object& part, bool first_step)
{
    {
        struct precise_while_measured
        {
            sized_object& part;
            ~precise_while_measured() { part.set_precise_placing(false); }
        } precise{part};
        part.set_precise_placing(true);
        if (first_step) {
            part.set_placement_step(1);
        }
        if (!measure_in_place(get_end_side_precise_drag(), &part)) {
            return;
        }
    }
    if (object_space* space = part.get_object_space()) {
        space->request_undo(&part);
    }
}

} // namespace

void cm_end_side_sizes(QObject*, object* o)
{
    auto* side = dynamic_cast<end_side*>(o);
    if (!side) {
        command_beep();
        return;
    }
    measure_part_in_place(*side, false);
}

void cm_board_exact_position(QObject*, object* o)
{
    auto* part = dynamic_cast<sized_object*>(o);
    if (!part || !dynamic_cast<has_board_info*>(o)) {
        command_beep();
        return;
    }
    measure_part_in_place(*part, true);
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

namespace {

void add_walled_interior_delete(QMenu* sub, walled_interior& run)
{
    if (!run.get_flag(FLAG_NO_DELETE)) {
        // The deleting visitor keeps the sides that corner modules stand against.
        add_entry(sub, run, "UIGEN_DELETE", cm_delete_by_visitor);
    }
}

} // namespace

void quorvane_bcm_visitor::visit(walled_interior& run)
{
    QMenu* sub = add_object_submenu(run);
    const interior_info* policy = run.get_interior_info();
    const vector3<bool> edits = policy ? policy->get_size_edit_options(&run) : vector3<bool>{false, false, false};
    // A line whose modules keep widths of their own rule (the islands' equal
    // and mirrored rows, the commodes) offers no width edit.
    if (edits.x && run.get_modules().size() > 1) {
        add_entry(sub, run, "UIGEN_EDIT_WIDTHS", cm_edit_module_widths);
    }
    if (edits.y && !run.get_modules().empty()) {
        add_entry(sub, run, "UIGEN_EDIT_HEIGHTS", cm_edit_module_heights);
    }
    if (edits.z && !run.get_modules().empty()) {
        add_entry(sub, run, "UIGEN_CHANGE_DEPTH", cm_edit_module_depths);
    }
    add_walled_interior_delete(sub, run);
    if (policy && policy->offers_custom_heights(&run)) {
        check(add_entry(sub, run, "UICM_ALLOW_CUSTOM_HEIGHTS", cm_allow_custom_heights),
              run.get_flag("FLAG_HEIGHTS_NOT_ON_RASTER"));
    }
    if (policy && policy->get_backpanel_profile_size() > 0) {
        QMenu* group = add_group(sub, run, "UICM_BACKPANEL_CONSTRUCTION");
        for (int end : {0, 1}) {
            QMenu* side = add_group(group, run, end == 0 ? "GT_LEFT" : "GT_RIGHT");
            const auto command = end == 0 ? cm_set_grooved_side_left : cm_set_grooved_side_right;
            quorvane::TMenuItemEx* grooved = add_entry(side, run, "GT_GROOVED", command);
            grooved->set_tag(1);
            check(grooved, run.is_grooved_side(end));
            grooved->setEnabled(run.can_groove_side(end));
            quorvane::TMenuItemEx* profile = add_entry(side, run, "PRN_BACKPANEL_PROFILE", command);
            profile->set_tag(0);
            check(profile, !run.is_grooved_side(end));
        }
    }
    add_set_distance_entry(sub, run);
    add_lowered_ceiling_entry(sub, run);
}

void quorvane_bcm_visitor::add_generic_entries(object& o)
{
    add_delete_entry(add_object_submenu(o), o);
}

void quorvane_bcm_visitor::add_door_entries(object& o)
{
    // The door menus' delete and distance entries are the interior editing's commands.
    // A system goes through the deleting visitor, which takes its wall
    // attachments along; every other door object as any object.
    const auto erase = [](QObject* sender, object* target) {
        if (dynamic_cast<doors::system*>(target)) {
            cm_delete_by_visitor(sender, target);
        } else {
            cm_delete(sender, target);
        }
    };
    const doors::door_menu_commands commands{erase, cm_set_distance_to};
    doors::add_door_object_menu(m_menu, o, m_point, commands);
}

// Catalogue objects whose own entries are not built yet: the submenu with the delete entry.

void quorvane_bcm_visitor::visit(quorvane_object& o)
{
    add_generic_entries(o);
}

namespace {

// "KALDER_CONNECT_TYPE" with its entries (key, tag), the object's preferred
// connection ticked.
void add_kalder_connect_group(QMenu* sub, object& o, int current,
                              std::initializer_list<std::pair<const char*, int>> entries)
{
    QMenu* group = add_group(sub, o, "KALDER_CONNECT_TYPE");
    for (const auto& [key, tag] : entries) {
        quorvane::TMenuItemEx* item = add_entry(group, o, key, cm_kalder_connect_type);
        item->set_tag(tag);
        check(item, current == tag);
    }
}

// "UICM_CORNER_FLIP" of a turning door, greyed unless the door may hang on
// either side.
void add_hinge_flip_entry(QMenu* sub, turning_door& door)
{
    add_entry(sub, door, "UICM_CORNER_FLIP", cm_flip_hinge_side)
        ->setEnabled(door.is_edge_on_side(0) && door.is_edge_on_side(1));
}

} // namespace

void quorvane_bcm_visitor::visit(Kalder_module_side& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UICM_EXACTPOSITION", cm_arrange_module);
    add_kalder_connect_group(sub, o, o.get_preferred_connect(),
                             {{"KALDER_CONNECT_FLOORWALL", 2},
                              {"KALDER_CONNECT_FLOORCEILING", 1},
                              {"KALDER_CONNECT_SAME_AS_INTERIOR", 0}});
}




void quorvane_bcm_visitor::visit(corner_sub_shelf_short& o)
{
    add_generic_entries(o);
}


void quorvane_bcm_visitor::visit(variable_size_drawer& o)
{
    QMenu* sub = add_object_submenu(o);
    if (const interior_info* policy = o.get_interior_info(); policy && policy->offers_material_direction()) {
        QMenu* group = add_group(sub, o, "UICM_MATERIAL_DIRECTION");
        for (const auto& [key, tag] :
             {std::pair{"GT_STANDARD", 0}, std::pair{"GT_VERTICAL", 1}, std::pair{"GT_HORIZONTAL", 2}}) {
            quorvane::TMenuItemEx* item = add_entry(group, o, key, cm_drawer_material_direction);
            item->set_tag(tag);
            check(item, o.get_front_material_direction() == tag);
        }
    }
    add_delete_entry(sub, o);
}


void quorvane_bcm_visitor::visit(plinth& o)
{
    add_generic_entries(o);
}

void quorvane_bcm_visitor::add_section_compartment_entries(section_box& box, QMenu* sub)
{
    if (box.get_variant() != 2) {
        return;
    }
    QMenu* group = add_group(sub, box, "GT_WIDTH");
    group->setTitle(QString::fromStdString(text_of(box, "ODN_NUMBER_OF_COMPARTMENTS") + ": " +
                                           text_of(box, "GT_WIDTH")));
    // The command tells the width by it.
    group->setProperty("tag", 0);
    const int current = box.get_columns();
    const int least = box.get_min_columns();
    const int most = box.get_max_columns();
    for (int n = 1; n <= 7; ++n) {
        quorvane::TMenuItemEx* item = add_entry(group, box, "", cm_section_box_compartments);
        item->setText(QString::number(n));
        item->setObjectName(QString::number(n));
        item->set_tag(n);
        check(item, current == n);
        item->setEnabled(n >= least && n <= most);
    }
}

void quorvane_bcm_visitor::visit(section_box& o)
{
    QMenu* sub = add_object_submenu(o);
    add_section_compartment_entries(o, sub);
    add_entry(sub, o, "UIGEN_CHANGE_DEPTH", cm_section_box_depth);
    add_delete_entry(sub, o);
}

void quorvane_bcm_visitor::visit(torva_section_box& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_section_compartment_entries(o, sub);
    QMenu* group = add_group(sub, o, "GT_DEPTH");
    for (const int depth : torva_section_box::depth_choices) {
        const std::string caption = std::to_string(depth / 10) + " mm";
        quorvane::TMenuItemEx* item = add_entry(group, o, "", cm_torva_section_box_depth);
        item->setText(QString::fromStdString(caption));
        item->setObjectName(QString::fromStdString(caption));
        item->set_tag(depth);
        check(item, o.get_depth() == depth);
    }
}


void quorvane_bcm_visitor::visit(turning_door& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_hinge_flip_entry(sub, o);
    quorvane::TMenuItemEx* link = add_entry(sub, o, "UICM_LINK", cm_toggle_link);
    check(link, o.has_link());
    link->setEnabled(o.has_link() || o.allows_link());
    // The line's turning-door policy tells whether the door may take 155-degree hinges and extensions.
    const interior_info* line = o.get_interior_info();
    const turning_door_info* door_policy = line ? line->get_turning_door_info(&o) : nullptr;
    if (door_policy && door_policy->offers_155_degree_hinges(&o)) {
        check(add_entry(sub, o, "UICM_155_DEG_HINGES", cm_toggle_155_degree_hinges), o.uses_155_degree_hinges());
    }
    if (door_policy && door_policy->offers_extra_extend(&o)) {
        QMenu* group = add_group(sub, o, "UICM_EXTRA_EXTEND");
        for (const auto& [key, end] :
             {std::pair{"ODN_EXTRA_EXTEND_20MM_TOP", 2}, std::pair{"ODN_EXTRA_EXTEND_20MM_BOTTOM", 3}}) {
            quorvane::TMenuItemEx* item = add_entry(group, o, key, cm_toggle_extra_extend);
            item->set_tag(end);
            check(item, o.has_extra_extend(end));
            item->setEnabled(o.has_extra_extend(end) || o.can_extend(end));
        }
    }
    if (const refcount_ptr<color_group> glass = find_color_group("ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_GLASS")) {
        const char* key = glass->contains_color(o.get_color()) ? "UICM_LOCK_HINGED_GLASS_DOOR"
                                                               : "UICM_LOCK_HINGED_PANEL_DOOR";
        quorvane::TMenuItemEx* lock = add_entry(sub, o, key, cm_toggle_lock);
        check(lock, o.has_lock());
        lock->setEnabled(o.has_lock() || o.allows_lock());
    }
    // Stripes on the front glass: a colour with a sanded-stripes partner;
    // switched on only with the push-to-open fitting.
    const refcount_ptr<object_color> c = o.get_color();
    if (c && (ss_color_combinations.count(c->get_id()) != 0 || ss_color_combinations_reverse.count(c->get_id()) != 0)) {
        auto* item = add_entry(sub, o, "UICM_SANDED_STRIPED", [](QObject* sender, object* target) {
            doors::get_system_cm_dispatcher().set_glass_finish(sender, target);
        });
        item->setData(1);
        item->setCheckable(true);
        item->setChecked(o.has_front_stripes());
        item->setEnabled(o.has_front_stripes() || dynamic_cast<const grip_zubor*>(o.get_grip()) != nullptr);
    }
}

void quorvane_bcm_visitor::visit(grooves_holder& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UIGEN_AMOUNT", cm_grooves_holder_amount);
}

void quorvane_bcm_visitor::visit(groove_object& o)
{
    add_generic_entries(o);
}

void quorvane_bcm_visitor::add_material_direction_entries(base_wall_panel_object& panel, QMenu* parent)
{
    QMenu* group = add_group(parent, panel, "UICM_MATERIAL_DIRECTION");
    const vector3<int> size = panel.get_size();
    for (const auto& [key, tag] : {std::pair{"GT_VERTICAL", 0}, std::pair{"GT_HORIZONTAL", 1}}) {
        quorvane::TMenuItemEx* item = add_entry(group, panel, key, cm_wall_panel_material_direction);
        item->set_tag(tag);
        check(item, panel.is_rotated() == (tag == 1));
        item->setEnabled(tag == 1 ? panel.fits_rotated(size) : panel.fits_unrotated(size));
    }
}

void quorvane_bcm_visitor::visit(wall_panel_std& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_material_direction_entries(o, sub);
    check(add_entry(sub, o, "ODN_WALL_PANEL_WITH_SIDES", cm_toggle_wall_panel_sides), o.has_sides());
}

void quorvane_bcm_visitor::visit(wall_addon_panel& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_material_direction_entries(o, sub);
}

void quorvane_bcm_visitor::visit(wall_shelf& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    for (const auto& [key, tag] : {std::pair{"GT_LEFT", 0}, std::pair{"GT_RIGHT", 1}}) {
        quorvane::TMenuItemEx* item = add_entry(sub, o, "ODN_SIDE", cm_toggle_wall_shelf_side);
        item->setObjectName(key);
        item->setText(QString::fromStdString(text_of(o, "ODN_SIDE") + ": " + text_of(o, key)));
        item->set_tag(tag);
        check(item, o.has_side(tag));
    }
}

void quorvane_bcm_visitor::visit(pellam_commode_top_plate& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    QMenu* widen = add_group(sub, o, "UICM_WIDEN");
    for (const auto& [key, tag] : {std::pair{"GT_LEFT", 0}, std::pair{"GT_RIGHT", 1}}) {
        quorvane::TMenuItemEx* item = add_entry(widen, o, key, cm_widen_top_plate);
        item->set_tag(tag);
        item->setEnabled(o.can_widen(tag));
    }
    add_entry(sub, o, "UICM_SPLIT", cm_split_top_plate)->setEnabled(o.is_widened());
    add_set_distance_entry(sub, o);
}

// "ODN_ADJUSTABLE_FEET": 4, 6 or 8 feet (2, 3 or 4 columns), fewer than the
// width needs greyed.
void quorvane_bcm_visitor::visit(torva_plateau& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    QMenu* feet = add_group(sub, o, "ODN_ADJUSTABLE_FEET");
    const int least = o.get_default_leg_columns();
    const int current = o.get_leg_columns();
    for (int columns = 2; columns <= 4; ++columns) {
        quorvane::TMenuItemEx* item = add_entry(feet, o, "", cm_plateau_feet);
        item->setText(QString::number(2 * columns));
        item->setObjectName(QString::number(2 * columns));
        item->set_tag(columns);
        check(item, columns == current);
        item->setEnabled(columns >= least);
    }
    add_set_distance_entry(sub, o);
}

void quorvane_bcm_visitor::visit(brekko_blende_led_strip& o)
{
    add_generic_entries(o);
}

// Only the top of a Velmo-In island has a menu; its entries change the island.
void quorvane_bcm_visitor::visit(velmo_top& o)
{
    auto* island = dynamic_cast<velmo_in_interior*>(o.get_parent());
    if (!island) {
        return;
    }
    QMenu* sub = add_object_submenu(o);
    const struct
    {
        const char* key;
        bool extended;
        void (*command)(QObject*, object*);
    } edges[] = {{"GT_FRONT", island->is_top_extended_front(), cm_velmo_top_front},
                 {"GT_BACK", island->is_top_extended_back(), cm_velmo_top_back}};
    for (const auto& edge : edges) {
        QMenu* group = add_group(sub, o, edge.key);
        for (const auto& [key, tag] :
             {std::pair{"UICM_MATCH_WITH_SIDE_FRONTS", 0}, std::pair{"UICM_MATCH_WITH_DRAWER_FRONTS", 1}}) {
            quorvane::TMenuItemEx* item = add_entry(group, o, key, edge.command);
            item->set_tag(tag);
            check(item, edge.extended == (tag == 1));
        }
    }
    const auto* policy = dynamic_cast<const velmo_info*>(island->get_interior_info());
    const std::vector<int> thicknesses = policy ? policy->get_top_thicknesses() : std::vector<int>();
    if (thicknesses.size() > 1) {
        QMenu* group = add_group(sub, o, "GT_THICKNESS");
        for (int thickness : thicknesses) {
            quorvane::TMenuItemEx* item = add_entry(group, o, "", cm_velmo_top_thickness);
            const QString caption = QString::number(thickness / 10) + " mm";
            item->setText(caption);
            item->setObjectName(caption);
            item->set_tag(thickness);
            check(item, o.get_height() == thickness);
        }
    }
}

void quorvane_bcm_visitor::visit(stepped_bed& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UICM_EXACTPOSITION", cm_measure_bed);
    add_set_distance_entry(sub, o);
}

void quorvane_bcm_visitor::visit(glass_door_sennet& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UICM_CORNER_FLIP", cm_flip_glass_door);
}

void quorvane_bcm_visitor::visit(Vintra_interior& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_set_distance_entry(sub, o);
}

void quorvane_bcm_visitor::visit(Vintra_variable& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_set_distance_entry(sub, o);
}

void quorvane_bcm_visitor::visit(vintra_var_drawer& o)
{
    add_generic_entries(o);
}

// The door objects: the door menus' entries.

void quorvane_bcm_visitor::visit(doors::system& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::tarvel::door& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::gandor_h::door& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::caravo::caravo_door& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::door& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::segmented_filling& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::segment& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::caravo::caravo_segment& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::cover_short_tube& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::cover_long_tube& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::ceiling_rail_attachment& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::light_rail& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::homemade_ceiling_attachment& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::ceiling_reducers& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::ceiling_board& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::lumo_grip_onlaying_open& o)
{
    add_door_entries(o);
}

void quorvane_bcm_visitor::visit(doors::lumo_grip_v3& o)
{
    add_door_entries(o);
}

// Modules that are not walled modules offer nothing, nor do their base classes.
void quorvane_bcm_visitor::visit(module&) {}

// Door parts deleted through the deleting visitor: divider profiles with
// their partners, the swivel lock with every swivel lock of its system.

void quorvane_bcm_visitor::visit(doors::div_profile& o)
{
    add_visitor_delete_entry(add_object_submenu(o), o);
}

void quorvane_bcm_visitor::visit(doors::div_profile_tarvel& o)
{
    QMenu* sub = add_object_submenu(o);
    add_visitor_delete_entry(sub, o);
    add_entry(sub, o, "UICM_REMOVE_ALL_SEGMENTATION_TXT", cm_remove_all_segmentation);
}

void quorvane_bcm_visitor::visit(doors::lumo_ostrel_swivel_lock& o)
{
    add_visitor_delete_entry(add_object_submenu(o), o);
}

// The mid filling's divider offers nothing, nor do its base classes.
void quorvane_bcm_visitor::visit(doors::mid_div_profile_tarvel&) {}

// Door hardware and profiles deleted as any object.

void quorvane_bcm_visitor::visit(doors::wall_attachment& o)
{
    add_generic_entries(o);
}

void quorvane_bcm_visitor::visit(doors::decor_profile& o)
{
    add_generic_entries(o);
}

void quorvane_bcm_visitor::visit(doors::grip& o)
{
    add_generic_entries(o);
}

void quorvane_bcm_visitor::visit(doors::lock& o)
{
    add_generic_entries(o);
}

// Classes not built yet: an empty visit, filled by the step that builds the class.


void quorvane_bcm_visitor::visit(Kalder_shelf& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    check(add_entry(sub, o, "KALDER_GLASS_CLAMPS", cm_toggle_glass_clamps), o.has_glass_clamps());
    add_entry(sub, o, "UICM_EDGE_BANDING", cm_edit_edge_band);
}

void quorvane_bcm_visitor::visit(gandor_shelf& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
}

void quorvane_bcm_visitor::visit(Vintravar_module&) {}


void quorvane_bcm_visitor::visit(pellam_module&) {}

void quorvane_bcm_visitor::visit(pellam_commode_module& m)
{
    // No delete entry: the commode goes as a whole.
    QMenu* sub = add_object_submenu(m);
    add_entry(sub, m, "UICM_CLEAR_MODULE", cm_clear_module);
}


void quorvane_bcm_visitor::visit(fenn_bed& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UICM_EXACTPOSITION", cm_measure_bed);
    QMenu* legs = add_group(sub, o, "ODN_LEG_TYPE");
    for (const auto& [key, tag] : {std::pair{"ODN_SQUARE_LEGS", 0}, std::pair{"ODN_ROUND_LEGS", 1}}) {
        quorvane::TMenuItemEx* item = add_entry(legs, o, key, cm_fenn_leg_type);
        item->set_tag(tag);
        check(item, o.get_leg_type() == tag);
    }
    add_set_distance_entry(sub, o);
}

void quorvane_bcm_visitor::visit(brantel_module&) {}

void quorvane_bcm_visitor::visit(brantel_flap& o)
{
    QMenu* sub = add_object_submenu(o);
    if (!o.get_flag("FLAG_NO_FLIP")) {
        add_entry(sub, o, "UICM_FLIP", cm_flip_hinge_side);
    }
}

void quorvane_bcm_visitor::visit(brantel_turning_door& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_hinge_flip_entry(sub, o);
}

void quorvane_bcm_visitor::visit(doors::tarvel::mid_filling&) {}


void quorvane_bcm_visitor::visit(Kalder_interior& run)
{
    // Deleted through the deleting visitor as every walled interior; its line
    // is asked nothing: the size entries are always there.
    QMenu* sub = add_object_submenu(run);
    add_walled_interior_delete(sub, run);
    add_kalder_connect_group(sub, run, run.get_preferred_connect(),
                             {{"KALDER_CONNECT_FLOORWALL", 2}, {"KALDER_CONNECT_FLOORCEILING", 1}});
    add_entry(sub, run, "UIGEN_EDIT_WIDTHS", cm_edit_module_widths);
    add_entry(sub, run, "UIGEN_EDIT_HEIGHTS", cm_edit_module_heights);
    add_entry(sub, run, "UIGEN_CHANGE_DEPTH", cm_edit_module_depths);
    add_set_distance_entry(sub, run);
}

namespace {

bool of_rundvik_family(const interior_object& o)
{
    return dynamic_cast<const rundvik_info*>(o.get_interior_info()) != nullptr;
}

} // namespace

// Boards whose edge bands the Rundvik family's lines let the user choose.
void quorvane_bcm_visitor::visit(module_internal_side& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    if (dynamic_cast<walled_module*>(o.get_parent())) {
        add_entry(sub, o, "UICM_EXACTPOSITION", cm_exact_position);
    }
    if (of_rundvik_family(o)) {
        add_entry(sub, o, "UICM_EDGE_BANDING", cm_edit_edge_band);
    }
}

void quorvane_bcm_visitor::visit(pull_shelf& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    if (of_rundvik_family(o)) {
        add_entry(sub, o, "UICM_EDGE_BANDING", cm_edit_edge_band);
    }
    if (o.get_pull_shelf_type() != 1) {
        return;
    }
    QMenu* group = add_group(sub, o, "ODN_TUBE_BLOCK");
    const refcount_ptr<color_group> colours = find_color_group("TUBE_BLOCK_COLORS");
    if (!colours) {
        return;
    }
    const refcount_ptr<object_color> current = o.get_block_color();
    for (const auto& [id, colour] : colours->get_all_colors()) {
        if (!colour) {
            continue;
        }
        auto* item = new quorvane::TMenuItemEx_AnsiString(sub, &o);
        item->setText(QString::fromStdString(colour->get_display_name(true)));
        item->setObjectName(QString::fromStdString(colour->get_id()));
        item->set_text(colour->get_id());
        item->OnDataClick = cm_tube_block_color;
        check(item, current.get() == colour.get());
        group->addAction(item);
    }
}

void quorvane_bcm_visitor::visit(extended_roof& o)
{
    QMenu* sub = add_object_submenu(o);
    add_delete_entry(sub, o);
    add_entry(sub, o, "UICM_EXACTPOSITION", cm_measure_roof);
    add_entry(sub, o, "UICM_EDGE_BANDING", cm_edit_edge_band);
    add_set_distance_entry(sub, o);
}

// A back panel the line does not let go (the Torva one) has no submenu.
void quorvane_bcm_visitor::visit(backpanel& o)
{
    const bool deletable = o.allow_delete(vector3<double>(0, 0, 0));
    const bool glass = o.has_descriptor_group_color();
    if (!deletable && !glass) {
        return;
    }
    QMenu* sub = add_object_submenu(o);
    if (deletable) {
        add_delete_entry(sub, o);
    }
    if (glass && of_rundvik_family(o)) {
        const interior_info* policy = o.get_interior_info();
        // A policy without a board limit of its own: 2500 mm.
        const int most = policy->get_max_board_length() > 0 ? policy->get_max_board_length() : 25000;
        quorvane::TMenuItemEx* item = add_entry(sub, o, "UICM_POLI_EDGE", cm_toggle_poli_edges);
        check(item, o.has_poli_edges());
        item->setEnabled(o.get_width() <= most && o.get_height() <= most);
    }
}

// The long corner sub-shelf and the Sennet bookshelf's shelves offer
// nothing, nor do their base classes.
void quorvane_bcm_visitor::visit(corner_sub_shelf_long&) {}

void quorvane_bcm_visitor::visit(shelf_sennet&) {}

void quorvane_bcm_visitor::visit(drawer_variable_section_divider& divider)
{
    QMenu* sub = add_object_submenu(divider);
    const std::string count = text_of(divider, "ODN_NUMBER_OF_COMPARTMENTS") + ": ";
    const struct
    {
        const char* key;
        int tag;
        int most;
        int current;
    } groups[] = {{"GT_WIDTH", 0, divider.get_max_width_sections(), divider.get_width_sections()},
                  {"GT_DEPTH", 1, divider.get_max_depth_sections(), divider.get_depth_sections()}};
    for (const auto& g : groups) {
        QMenu* group = add_group(sub, divider, g.key);
        group->setTitle(QString::fromStdString(count + text_of(divider, g.key)));
        // The command tells the width from the depth by it.
        group->setProperty("tag", g.tag);
        for (int n = 2; n <= g.most; ++n) {
            quorvane::TMenuItemEx* item = add_entry(group, divider, "", cm_section_divider_count);
            item->setText(QString::number(n));
            item->setObjectName(QString::number(n));
            item->set_tag(n);
            check(item, g.current == n);
        }
    }
    add_delete_entry(sub, divider);
}

void quorvane_bcm_visitor::visit(end_side& side)
{
    QMenu* sub = add_object_submenu(side);
    add_delete_entry(sub, side);
    add_entry(sub, side, "UIGEN_EDIT_SIZES", cm_end_side_sizes);
    add_entry(sub, side, "UICM_EDGE_BANDING", cm_edit_edge_band);
    add_set_distance_entry(sub, side);
}

bool build_catalogue_context_menu(QMenu* menu, object* clicked, const vector3<double>& point,
                                  camera* view_camera)
{
    if (!menu || !clicked) {
        return false;
    }
    quorvane_bcm_visitor visitor;
    visitor.set_camera(view_camera);
    visitor.set_click_point(point);
    return visitor.accept_with_ancestors(menu, clicked);
}

} // namespace zel::menus
