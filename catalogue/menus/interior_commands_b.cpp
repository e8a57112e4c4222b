// More context-menu commands of interior objects.
#include "catalogue/menus/interior_commands_b.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/dialogs/tools_dialogs.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/menus/amount_dialog.h"
#include "catalogue/menus/interior_commands.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"

#include <QApplication>

#include <string>

namespace zel::menus {

namespace {

void request_undo_of(object& o, object* named)
{
    if (object_space* space = o.get_object_space()) {
        space->request_undo(named);
    }
}

// The tag of the clicked item's group (its "tag" property); false without one.
bool group_tag(QObject* sender, int& tag)
{
    const QObject* group = sender ? sender->parent() : nullptr;
    if (!group || !group->property("tag").isValid()) {
        return false;
    }
    tag = group->property("tag").toInt();
    return true;
}

// The object's height := the height, with precise placing on while it is set.
void lower_to(sized_object& o, int height)
{
    const bool was_precise = o.precise_placing();
    o.set_precise_placing(true);
    o.set_height(height);
    o.set_precise_placing(was_precise);
}

constexpr int section_box_least_depth = 202;
constexpr int section_box_most_depth = 598;

} // namespace

void cm_toggle_lock(QObject*, object* o)
{
    auto* door = dynamic_cast<turning_door*>(o);
    if (!door) {
        command_beep();
        return;
    }
    door->set_lock(!door->has_lock());
    if (door->has_lock() && door->has_link()) {
        door->set_link(false);
    }
    request_undo_of(*door, door);
}

void cm_toggle_link(QObject*, object* o)
{
    auto* door = dynamic_cast<turning_door*>(o);
    if (!door) {
        command_beep();
        return;
    }
    door->set_link(!door->has_link());
    if (door->has_link() && door->has_lock()) {
        door->set_lock(false);
    }
    request_undo_of(*door, door);
}

void cm_toggle_extra_extend(QObject* sender, object* o)
{
    auto* door = dynamic_cast<turning_door*>(o);
    int end = 0;
    if (!door || !menu_tag(sender, end) || (end != 2 && end != 3)) {
        command_beep();
        return;
    }
    door->set_extra_extend(end, !door->has_extra_extend(end));
    request_undo_of(*door, door);
}

void cm_section_box_depth(QObject*, object* o)
{
    auto* box = dynamic_cast<section_box*>(o);
    if (!box) {
        command_beep();
        return;
    }
    int most = section_box_most_depth;
    if (auto* m = dynamic_cast<walled_module*>(box->get_parent())) {
        const auto [depth, lost] = m->get_depth_under_slope(box->get_position().y + box->get_height());
        most = static_cast<int>((depth - lost - box->get_clearance()) * 0.1);
    }
    if (most < section_box_least_depth) {
        // The limits cross: no depth fits the module.
        command_beep();
        return;
    }
    object_space* space = box->get_object_space();
    TfSimpleAmount dialog(QApplication::activeWindow(), box->get_repository(), "ODN_SECTION_BOX", "GT_DEPTH",
                          section_box_least_depth, most, box->get_depth() / 10);
    if (run_amount_dialog(dialog) == TfSimpleAmount::result_ok) {
        box->set_custom_depth(dialog.get_amount() * 10);
        if (space) {
            space->request_undo(box);
        }
    } else if (space) {
        space->request_revert(box);
    }
}

void cm_section_box_compartments(QObject* sender, object* o)
{
    auto* box = dynamic_cast<section_box*>(o);
    int count = 0;
    int across = 0;
    if (!box || !menu_tag(sender, count) || count < 1 || count > 7 || !group_tag(sender, across)) {
        command_beep();
        return;
    }
    if (across == 0) {
        box->set_columns(count);
    }
    request_undo_of(*box, box);
}

void cm_torva_section_box_depth(QObject* sender, object* o)
{
    auto* box = dynamic_cast<torva_section_box*>(o);
    int depth = 0;
    if (!box || !menu_tag(sender, depth) || !box->change_depth(depth)) {
        command_beep();
        return;
    }
    request_undo_of(*box, box);
}

void cm_adapt_to_lowered_ceiling(QObject*, object* o)
{
    if (auto* run = dynamic_cast<walled_interior*>(o)) {
        const int h = run->get_standard_height(run, true);
        if (h < run->get_height()) {
            lower_to(*run, h);
        }
        for (module* m : run->get_modules()) {
            m->set_size(m->get_size());
        }
        for (module_side* side : run->get_sides()) {
            side->update_height();
        }
        request_undo_of(*run, run);
        return;
    }
    auto* corner = dynamic_cast<corner_module*>(o);
    if (!corner || !corner->get_interior_info()) {
        command_beep();
        return;
    }
    module_side* left = corner->get_left_side();
    module_side* right = corner->get_right_side();
    module_side* inner = right ? right : left;
    auto* run = inner ? dynamic_cast<walled_interior*>(inner->get_parent()) : nullptr;
    object_space* space = corner->get_object_space();
    if (!run) {
        // Neither side stands in an interior any more.
        command_beep();
        return;
    }
    const int h = run->get_standard_height(corner, true);
    if (h < corner->get_height()) {
        lower_to(*corner, h);
    }
    for (module_side* side : {left, right}) {
        if (side) {
            side->update_height();
        }
    }
    if (space) {
        space->request_undo(run);
    }
}

void cm_delete_module_between_corners(QObject*, object* o)
{
    auto* m = dynamic_cast<walled_module*>(o);
    auto* run = m ? dynamic_cast<walled_interior*>(m->get_parent()) : nullptr;
    if (!run) {
        command_beep();
        return;
    }
    if (!run->remove_module_between_corners(m)) {
        command_beep();
        return;
    }
    request_undo_of(*run, run);
}

void cm_toggle_poli_edges(QObject* sender, object* o)
{
    auto* panel = dynamic_cast<backpanel*>(o);
    if (!panel || !dynamic_cast<quorvane::TMenuItemEx*>(sender)) {
        return;
    }
    const bool before = panel->has_poli_edges();
    if (panel->set_poli_edges(!before) != before) {
        request_undo_of(*panel, panel);
    }
}

void cm_drawer_material_direction(QObject* sender, object* o)
{
    auto* d = dynamic_cast<drawer*>(o);
    int direction = 0;
    if (!d || !menu_tag(sender, direction) || direction < 0 || direction > 2) {
        command_beep();
        return;
    }
    d->set_front_material_direction(direction);
    request_undo_of(*d, d);
}

void cm_light_components(QObject*, object*)
{
    const auto& dialog = get_tools_dialogs().accessories;
    if (!dialog) {
        log_error("the accessories dialog is not available: the light components are not shown");
        command_beep();
        return;
    }
    dialog("ACC_SHELF_LIGHT_SWITCH_1_CHANNEL");
}

void cm_tube_block_color(QObject* sender, object* o)
{
    auto* shelf = dynamic_cast<pull_shelf*>(o);
    const auto* item = dynamic_cast<quorvane::TMenuItemEx_AnsiString*>(sender);
    if (!shelf || !item) {
        return;
    }
    if (refcount_ptr<object_color> colour = find_color(item->get_text())) {
        shelf->set_block_color(colour);
    }
    request_undo_of(*shelf, shelf);
}

void cm_toggle_glass_clamps(QObject*, object* o)
{
    auto* board = dynamic_cast<Kalder_shelf*>(o);
    if (!board) {
        command_beep();
        return;
    }
    board->set_glass_clamps(!board->has_glass_clamps());
    request_undo_of(*board, board);
}

} // namespace zel::menus
