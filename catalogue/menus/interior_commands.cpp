// Context-menu commands of interior objects.
#include "catalogue/menus/interior_commands.h"

#include "catalogue/beds/stepped_bed.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/debug.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"

#include <QApplication>

#include <memory>

namespace zel::menus {

namespace {

// The space comes from o while the step is requested on named; the callers below pass the same
// object for both. An object outside a design gets its change without an undo step.
void undo_on(object& o, object* named)
{
    if (object_space* space = o.get_object_space()) {
        space->request_undo(named);
    }
}

bool is_face(int face)
{
    // Accepts 100, 200 and so on up to 600; 250 and 700 are refused.
    return face >= 100 && face <= 600 && face % 100 == 0;
}

// One object's band of the face; the setters refuse faces and types their
// bands do not allow.
void set_band(object* o, int face, int type)
{
    // The first matching class takes the band. The general has_board_info comes last so that
    // classes with a branch of their own are caught before it, and an object matching nothing is
    // left alone.
    if (auto* side = dynamic_cast<end_side*>(o)) {
        side->set_edge_band_type(face, type);
    } else if (auto* side = dynamic_cast<module_side*>(o)) {
        side->set_edge_band_type(face, type);
    } else if (auto* side = dynamic_cast<module_internal_side*>(o)) {
        side->set_edge_band_type(face, type);
    } else if (auto* board = dynamic_cast<shelf*>(o)) {
        board->set_edge_band_type(face, type);
    } else if (auto* board = dynamic_cast<pull_shelf*>(o)) {
        board->set_edge_band_type(face, type);
    } else if (auto* holder = dynamic_cast<has_board_info*>(o)) {
        // Roofs and floor panels.
        holder->set_edge_band_type(face, type);
    }
}

void set_band_in_module(walled_module& m, int face, int type)
{
    // Looks at direct children of these three classes and passes over the rest of the module's
    // content.
    for (object* child : m.get_child_objects()) {
        if (dynamic_cast<module_side*>(child) || dynamic_cast<shelf*>(child) ||
            dynamic_cast<pull_shelf*>(child)) {
            set_band(child, face, type);
        }
    }
}

void lift_thickener(object* o, int side)
{
    auto* l = dynamic_cast<lift*>(o);
    if (!l) {
        command_beep();
        return;
    }
    // Side 0 is the left and 1 the right, as the two commands that call this pass them.
    l->set_thickener(side, !l->has_thickener(side));
    undo_on(*l, l);
}

void notch(object* o, unsigned type)
{
    auto* side = dynamic_cast<module_side*>(o);
    // Choosing the notch the side already has changes nothing and takes no undo step. Types 0, 1
    // and 2 come from the left, right and both commands.
    if (!side || side->get_notch_type() == type) {
        return;
    }
    side->set_notch_type(type);
    undo_on(*side, side);
}

// The first side light set of the module left of the profile's side, else
// of the one right of it; null without.
side_light_set* set_beside(side_light_profile& profile)
{
    auto* side = dynamic_cast<module_side*>(profile.get_parent());
    if (!side) {
        return nullptr;
    }
    // The left module is searched first, so its set wins when both neighbours have one. A side at
    // the end of a run may lack a neighbour, hence the null test.
    for (walled_module* m : {side->get_left_module(), side->get_right_module()}) {
        if (m) {
            if (std::vector<side_light_set*> sets = find_descendants<side_light_set>(m); !sets.empty()) {
                return sets.front();
            }
        }
    }
    return nullptr;
}

// A module stands in an interior (its parent), a corner module joining two
// runs in the design itself; a module without either was left behind by an
// interior that is gone.
bool interior_gone(const walled_module& m)
{
    if (m.get_parent()) {
        return false;
    }
    // A corner module without a parent still counts as present while it belongs to a design.
    return !(dynamic_cast<const corner_module*>(&m) && m.get_object_space());
}

} // namespace

bool menu_tag(QObject* sender, int& tag)
{
    // A null sender or one of another class gives false and leaves the tag untouched.
    const auto* item = dynamic_cast<quorvane::TMenuItemEx*>(sender);
    if (!item) {
        return false;
    }
    tag = item->get_tag();
    return true;
}

void cm_set_edge_band(QObject* sender, object* o)
{
    int tag = 0;
    if (!o || !menu_tag(sender, tag)) {
        return;
    }
    // The tag packs face and type together: 302 gives type 2 and face 300. The remainder of a
    // negative tag is negative or zero in C++, so the test below covers those too.
    const int type = tag % 5;
    const int face = tag - type;
    // Examples of refused tags: 304 has type 4, 307 splits into type 2 and face 305, and 702 names
    // face 700.
    if (type == 4 || type < 0 || !is_face(face)) {
        // No entry carries such a tag.
        command_beep();
        return;
    }
    // The object's own band is set first. A module then passes the choice to its boards, and a run
    // to its sides and to the boards of its modules.
    set_band(o, face, type);
    if (auto* m = dynamic_cast<walled_module*>(o)) {
        set_band_in_module(*m, face, type);
    } else if (auto* run = dynamic_cast<walled_interior*>(o)) {
        for (object* child : run->get_child_objects()) {
            if (dynamic_cast<module_side*>(child)) {
                set_band(child, face, type);
            } else if (auto* in_run = dynamic_cast<walled_module*>(child)) {
                set_band_in_module(*in_run, face, type);
            }
        }
    }
    // Requested once after the loops, so a whole run changes in a single undo step.
    undo_on(*o, o);
}

void cm_flip_corner(QObject*, object* o)
{
    if (auto* element = dynamic_cast<quarter_element*>(o)) {
        element->set_reversed(!element->is_reversed());
        undo_on(*element, element);
        return;
    }
    auto* corner = dynamic_cast<corner_module*>(o);
    if (!corner) {
        command_beep();
        return;
    }
    const int type = corner->get_corner_type();
    if (type == 0 || type == 1) {
        // 1 - type swaps 0 and 1. Other corner types have no mirrored partner here and keep their
        // value.
        corner->set_corner_type(1 - type);
    }
    undo_on(*corner, corner);
}

void cm_flip_glass_door(QObject*, object* o)
{
    auto* door = dynamic_cast<glass_door_sennet*>(o);
    if (!door) {
        command_beep();
        return;
    }
    const unsigned side = door->get_hinge_side();
    if (side == 0 || side == 1) {
        // The same swap as for corners: hinge side 0 becomes 1 and 1 becomes 0, while other values
        // stay.
        door->set_hinge_side(1 - side);
    }
    undo_on(*door, door);
}

void cm_measure_roof(QObject*, object* o)
{
    auto* r = dynamic_cast<extended_roof*>(o);
    if (!r) {
        command_beep();
        return;
    }
    object_space* space = r->get_object_space();
    // The dialog works on a box laid over the roof, and the roof takes over the result afterwards.
    // The unique_ptr keeps ownership although the space receives the bare pointer, so the box has
    // to be deleted here.
    auto box = std::make_unique<placebox>(r->get_repository());
    // Remembered so that the way out on result 0 can put the roof's placing mode back.
    const bool was_precise = r->precise_placing();
    r->set_precise_placing(true);
    box->set_master(r);
    box->set_rotation(r->get_rotation());
    box->set_position(r->get_position());
    box->set_size(r->get_size());
    if (space) {
        space->add_object(box.get());
    }
    const int result = show_roof_measure_dialog(*box, "the roof is not measured");
    // On 0 the roof has taken nothing from the box, so neither an undo step nor a revert is
    // needed; the box goes and the old placing mode returns.
    if (result == 0) {
        box->set_master(nullptr);
        box.reset();
        r->set_precise_placing(was_precise);
        command_beep();
        return;
    }
    // Copied back for other results as well as for 1; when the result is not 1, the revert further
    // down withdraws it.
    r->set_position(box->get_position());
    r->set_size(box->get_size());
    box->set_master(nullptr);
    // Deleting the box takes it out of the design before the undo step.
    box.reset();
    if (space) {
        if (result == 1) {
            // The mitres and the door systems beneath follow the new place.
            update_roof_joints(*space);
            // Joints and door systems are brought up to date before request_undo, so that the step
            // covers them together with the roof.
            fit_door_systems_to_roofs(*space);
            space->request_undo(r);
        } else {
            space->request_revert(r);
        }
    }
}

namespace {

bed_measure_dialog& installed_bed_dialog()
{
    static bed_measure_dialog dialog;
    return dialog;
}

} // namespace

bed_measure_dialog set_bed_measure_dialog(bed_measure_dialog dialog)
{
    // The old dialog is moved out before the new one is stored, so the caller can install it again
    // later.
    bed_measure_dialog previous = std::move(installed_bed_dialog());
    installed_bed_dialog() = std::move(dialog);
    return previous;
}

void cm_measure_bed(QObject*, object* o)
{
    auto* bed = dynamic_cast<stepped_bed*>(o);
    if (!bed) {
        command_beep();
        return;
    }
    // Checked before the bed's placing mode or step is touched, so a missing dialog leaves the bed
    // as it was.
    if (!installed_bed_dialog()) {
        log_error("the bed measuring dialog is not available: the bed is not measured");
        command_beep();
        return;
    }
    object_space* space = bed->get_object_space();
    bed->set_precise_placing(true);
    bed->set_placement_step(1);
    // Like the roof, the bed is measured through a temporary box that this function owns and the
    // space only refers to.
    auto box = std::make_unique<placebox>(bed->get_repository());
    box->set_object_space(space);
    box->set_master(bed);
    box->set_position(bed->get_position());
    box->set_rotation(bed->get_rotation());
    box->set_size(bed->get_size());
    if (space) {
        space->add_object(box.get());
    }
    // The dialog changes the box and not the bed; the second argument tells it whether the bed
    // lacks a headboard.
    const int result = installed_bed_dialog()(*box, bed->is_without_headboard());
    // The dialog may have turned the box.
    bed->set_rotation(box->get_rotation());
    bed->set_position(box->get_position());
    bed->set_size(box->get_size());
    box->set_master(nullptr);
    // Deleting the box takes it out of the design before the undo step.
    box.reset();
    if (space) {
        // The bed already carries the box's values at this point, so 1 records them and another
        // result reverts the design.
        if (result == 1) {
            space->request_undo(bed);
        } else {
            space->request_revert(bed);
        }
    }
}

void cm_toggle_thickener(QObject*, object* o)
{
    auto* pull_out = dynamic_cast<small_servetto_extendable*>(o);
    if (!pull_out) {
        command_beep();
        return;
    }
    pull_out->set_has_thickener(!pull_out->has_thickener());
    undo_on(*pull_out, pull_out);
}

void cm_lift_thickener_left(QObject*, object* o)
{
    lift_thickener(o, 0);
}

void cm_lift_thickener_right(QObject*, object* o)
{
    lift_thickener(o, 1);
}

void cm_notch_left(QObject*, object* o)
{
    notch(o, 0);
}

void cm_notch_right(QObject*, object* o)
{
    notch(o, 1);
}

void cm_notch_both(QObject*, object* o)
{
    notch(o, 2);
}

void cm_shelf_type(QObject* sender, object* o)
{
    int tag = 0;
    auto* board = dynamic_cast<shelf*>(o);
    // Another object or a sender without a tag ends the command quietly, without a beep.
    if (!board || !menu_tag(sender, tag)) {
        return;
    }
    board->set_shelf_type(tag);
    undo_on(*board, board);
}

void cm_light_color(QObject* sender, object* o)
{
    int tag = 0;
    if (!o || !menu_tag(sender, tag)) {
        return;
    }
    // The tag is handed over unchanged as the light temperature. The branches differ in class
    // alone, and an object that matches none of them gets a beep.
    if (auto* set = dynamic_cast<side_light_set*>(o)) {
        set->set_light_temp_of_all(tag);
    } else if (auto* light = dynamic_cast<shelf_light*>(o)) {
        light->set_light_temp_of_all(tag);
    } else if (auto* strip = dynamic_cast<shelf_led_strip*>(o)) {
        strip->set_light_temp_of_all(tag);
    } else if (auto* profile = dynamic_cast<side_light_profile*>(o)) {
        // A profile has no lights set here; it passes the choice to the set found in a
        // neighbouring module. If there is none, nothing happens.
        if (side_light_set* beside = set_beside(*profile)) {
            beside->set_light_temp_of_all(tag);
        }
        return;
    } else {
        command_beep();
        return;
    }
    undo_on(*o, o);
}

void cm_motion_sensor(QObject* sender, object* o)
{
    int tag = 0;
    if (!o || !menu_tag(sender, tag)) {
        return;
    }
    if (auto* set = dynamic_cast<side_light_set*>(o)) {
        // The tag acts as a switch: 0 turns the sensors off and another value turns them on.
        set->set_motion_sensor_of_all(tag != 0);
        undo_on(*set, set);
    } else if (auto* profile = dynamic_cast<side_light_profile*>(o)) {
        if (side_light_set* beside = set_beside(*profile)) {
            beside->set_motion_sensor_of_all(tag != 0);
        }
    } else {
        command_beep();
    }
}

void cm_distribute_shelves(QObject*, object* o)
{
    auto* m = dynamic_cast<walled_module*>(o);
    if (!m) {
        command_beep();
        return;
    }
    m->distribute_shelves();
    undo_on(*m, m);
}

void cm_clear_module(QObject*, object* o)
{
    auto* m = dynamic_cast<walled_module*>(o);
    if (!m) {
        return;
    }
    // An object that is no module was passed over silently above, whereas a module left without
    // its interior is answered with a beep.
    if (interior_gone(*m)) {
        command_beep();
        return;
    }
    m->clear_filling();
    undo_on(*m, m);
}

void cm_slope_variant(QObject* sender, object* o)
{
    int tag = 0;
    auto* m = dynamic_cast<walled_module*>(o);
    // The object is tested before the tag, so a wrong object beeps while a sender without a tag is
    // ignored.
    if (!m || interior_gone(*m)) {
        command_beep();
        return;
    }
    if (!menu_tag(sender, tag)) {
        return;
    }
    m->set_slope_variant(tag);
    undo_on(*m, m);
}

void cm_wall_panel_material_direction(QObject* sender, object* o)
{
    int tag = 0;
    auto* panel = dynamic_cast<base_wall_panel_object*>(o);
    if (!panel) {
        command_beep();
        return;
    }
    if (!menu_tag(sender, tag)) {
        return;
    }
    // Sets a direction instead of toggling: tag 1 means rotated and other tags mean not rotated,
    // so repeating a choice gives the same result.
    panel->set_rotated(tag == 1);
    undo_on(*panel, panel);
}

void cm_toggle_wall_panel_sides(QObject*, object* o)
{
    auto* panel = dynamic_cast<wall_panel_std*>(o);
    if (!panel) {
        command_beep();
        return;
    }
    panel->set_sides(!panel->has_sides());
    undo_on(*panel, panel);
}

void cm_toggle_wall_shelf_side(QObject* sender, object* o)
{
    int tag = 0;
    auto* shelf = dynamic_cast<wall_shelf*>(o);
    if (!shelf) {
        command_beep();
        return;
    }
    if (!menu_tag(sender, tag)) {
        return;
    }
    // Here the tag names the side and the new state is the opposite of the present one, so
    // choosing the same entry twice restores the shelf.
    shelf->set_side(tag, !shelf->has_side(tag));
    undo_on(*shelf, shelf);
}

void cm_shelf_raster(QObject* sender, object* o)
{
    int tag = 0;
    auto* m = dynamic_cast<walled_module*>(o);
    if (!m || !menu_tag(sender, tag)) {
        return;
    }
    if (interior_gone(*m)) {
        command_beep();
        return;
    }
    // The variant is stored first and the filling is then built again from it, so the two calls
    // must keep this order.
    m->set_raster_variant(tag);
    object_space* space = m->get_object_space();
    // Outside a design there is no room to ask, and the module's own height takes its place.
    const int room_height = space ? space->get_height() : m->get_height();
    bool steel = false;
    // The steel setting belongs to the interior's module info. A module with another parent, such
    // as a corner module standing in the design, is rebuilt with steel left false.
    if (auto* interior = dynamic_cast<walled_interior*>(m->get_parent())) {
        steel = interior->get_module_info().has_steel_shelves();
    }
    m->rebuild_filling(room_height, m->has_back_panel(), steel);
    // The filling built again is a change of its own (one undo step).
    undo_on(*m, m);
}

void cm_section_divider_count(QObject* sender, object* o)
{
    auto* divider = dynamic_cast<drawer_variable_section_divider*>(o);
    if (!divider) {
        command_beep();
        return;
    }
    int count = 0;
    const QObject* group = sender ? sender->parent() : nullptr;
    // Two tags are needed: the entry's own gives the count, and its parent's tells the direction.
    // The property is tested for validity because a missing one would convert to 0 and pass for
    // the width.
    if (!menu_tag(sender, count) || !group || !group->property("tag").isValid()) {
        return;
    }
    // An entry with tag 3 under a group with tag 0 makes three width sections; under a group with
    // another tag it makes three depth sections.
    if (group->property("tag").toInt() == 0) {
        divider->set_width_sections(count);
    } else {
        divider->set_depth_sections(count);
    }
    undo_on(*divider, divider);
}

void cm_allow_custom_heights(QObject*, object* o)
{
    auto* run = dynamic_cast<walled_interior*>(o);
    if (!run) {
        command_beep();
        return;
    }
    const char* flag = "FLAG_HEIGHTS_NOT_ON_RASTER";
    // The run's own flag decides for its sides and modules too. Parts that differed from the run
    // before therefore agree with it afterwards.
    const bool off = run->get_flag(flag);
    std::vector<object*> parts{run};
    parts.insert(parts.end(), run->get_sides().begin(), run->get_sides().end());
    for (module* m : run->get_modules()) {
        parts.push_back(m);
    }
    for (object* part : parts) {
        // The direction was fixed before the loop. Reading the flag again here would give a
        // different answer once the run, the first in the list, has been changed.
        off ? part->remove_flag(flag) : part->set_flag(flag);
    }
    undo_on(*run, run);
}

namespace {

// The shared body of the left and right commands, with end 0 for left and 1 for right. The tag
// states the wanted result, nonzero for grooved, so choosing the same entry again does not switch
// it back.
void set_grooved_side(QObject* sender, object* o, int end)
{
    auto* run = dynamic_cast<walled_interior*>(o);
    if (!run) {
        command_beep();
        return;
    }
    int tag = 0;
    if (!menu_tag(sender, tag)) {
        return;
    }
    run->set_grooved_side(end, tag != 0);
    undo_on(*run, run);
}

} // namespace

void cm_set_grooved_side_left(QObject* sender, object* o)
{
    set_grooved_side(sender, o, 0);
}

void cm_set_grooved_side_right(QObject* sender, object* o)
{
    set_grooved_side(sender, o, 1);
}

} // namespace zel::menus
