/*
 * Carries out the commands chosen in the right-click menus on walls, obstacles, openings, guides
 * and remarks. The three painting commands work in two steps: prepare stores the paint and the
 * clicked face, then apply_from_menu takes the mode from the chosen item and sends the visitor to
 * the object, whose visit paints. What prepare stored stays until the next prepare, so it has to
 * run before each menu whose paint or face differs. The dialog commands fetch the design before
 * the dialog runs and decide between undo step and revert from its result. Measuring works on a
 * temporary box in place of the object and copies the values back on OK.
 */
#include "Main/interaction/menu_commands.h"

#include "Main/interaction/TfGeometryProperties.h"
#include "Main/interaction/TfMeasureDoorway.h"
#include "Main/interaction/distance_tool.h"
#include "Main/interaction/menu_items.h"
#include "Main/interaction/room_view.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/ui/input_remark_form.h"

#include <QAction>

#include <vector>

menu_dialogs::~menu_dialogs() = default;

namespace zel::menus {

namespace {

// The mode travels in the item's data. A sender that is no QAction, null included, keeps the
// current mode; an action without data gives 0, which matches none of the four modes.
int mode_of(QObject* sender, int current)
{
    if (auto* item = qobject_cast<QAction*>(sender)) {
        return item->data().toInt();
    }
    return current;
}

// The walls of the design in the order of its wall map; the wall alone without a design.
std::vector<wall*> every_wall(wall& w)
{
    std::vector<wall*> walls;
    if (object_space* space = w.get_object_space()) {
        for (const auto& [id, each] : space->get_walls()) {
            walls.push_back(each);
        }
    } else {
        walls.push_back(&w);
    }
    return walls;
}

// Requests the undo step first and announces the change second. An object that stands in no design
// gets neither.
void changed(object& o)
{
    if (object_space* space = o.get_object_space()) {
        space->request_undo(&o);
        space->trigger_OnChanged(&o);
    }
}

} // namespace

// ---- Colour ----

void cm_color_visitor::prepare(const refcount_ptr<object_color>& color, primitives::basic_object* clicked)
{
    m_color = color;
    // Held as a plain pointer and not owned. This visitor only compares it with the wall's faces
    // and does not read through it.
    m_clicked = clicked;
}

void cm_color_visitor::apply_from_menu(QObject* sender, object* o)
{
    mode = mode_of(sender, mode);
    if (o) {
        o->accept(*this, false);
    }
}

void cm_color_visitor::visit(wall& w)
{
    // The null test matters: without it, a command with no clicked face would match a wall whose
    // sloped primitive is null. Whatever is not the sloped face counts as the main part below.
    const bool sloped = m_clicked && m_clicked == w.get_sloped_primitive();
    switch (mode) {
    case this_part_of_wall:
        if (sloped) {
            w.set_sloped_color(m_color);
        } else {
            w.set_color(m_color);
        }
        break;
    case all_parts_of_wall:
        w.set_sloped_color(m_color);
        w.set_color(m_color);
        break;
    case this_part_of_room:
        // The face clicked on this one wall picks the part for the whole room. With four walls and
        // a click on a sloped part, all four sloped parts take the colour and the main parts keep
        // theirs.
        for (wall* each : every_wall(w)) {
            if (sloped) {
                each->set_sloped_color(m_color);
            } else {
                each->set_color(m_color);
            }
        }
        break;
    case all_parts_of_room:
        for (wall* each : every_wall(w)) {
            each->set_sloped_color(m_color);
            each->set_color(m_color);
        }
        break;
    default:
        break;
    }
    // Stands after the switch so that a command over many walls requests one undo step: colouring
    // a room of four walls asks once, not four times.
    changed(w);
}

// ---- Custom colour ----

void cm_custom_color_visitor::prepare(const graphics::color& color, primitives::basic_object* clicked)
{
    m_color = color;
    // Unlike in the named colour command, visit paints through this pointer, so the primitive must
    // still exist when the menu item is chosen.
    m_clicked = clicked;
}

void cm_custom_color_visitor::apply_from_menu(QObject* sender, object* o)
{
    mode = mode_of(sender, mode);
    if (o) {
        o->accept(*this, false);
    }
}

void cm_custom_color_visitor::visit(wall& w)
{
    // A custom colour is no object_color. The empty pointer takes the named colour off a part, and
    // the brush puts the custom one straight on its primitive.
    const refcount_ptr<object_color> none;
    const graphics::brush paint(m_color);
    const bool sloped = m_clicked && m_clicked == w.get_sloped_primitive();
    switch (mode) {
    case this_part_of_wall:
        if (m_clicked) {
            m_clicked->set_brush(paint);
        }
        if (sloped) {
            w.set_sloped_color(none);
        } else {
            w.set_color(none);
        }
        break;
    case all_parts_of_wall:
        w.set_sloped_color(none);
        w.get_sloped_primitive()->set_brush(paint);
        w.set_color(none);
        w.get_main_primitive()->set_brush(paint);
        break;
    case this_part_of_room:
        // As with named colours, the clicked face picks the part, but each wall's own primitive is
        // painted, since m_clicked belongs to one wall only.
        for (wall* each : every_wall(w)) {
            if (sloped) {
                each->set_sloped_color(none);
                each->get_sloped_primitive()->set_brush(paint);
            } else {
                each->set_color(none);
                each->get_main_primitive()->set_brush(paint);
            }
        }
        break;
    case all_parts_of_room:
        for (wall* each : every_wall(w)) {
            each->set_sloped_color(none);
            each->get_sloped_primitive()->set_brush(paint);
            each->set_color(none);
            each->get_main_primitive()->set_brush(paint);
        }
        break;
    default:
        break;
    }
    changed(w);
}

// ---- Texture ----

void cm_texture_visitor::prepare(const object_color::texture_params& params, const std::string& name,
                                 graphics::texture_mode mode_of_texture, bool flag, double value,
                                 primitives::basic_object* clicked)
{
    m_params = params;
    m_name = name;
    m_texture_mode = mode_of_texture;
    m_flag = flag;
    m_value = value;
    m_clicked = clicked;
}

void cm_texture_visitor::apply_from_menu(QObject* sender, object* o)
{
    mode = mode_of(sender, mode);
    if (o) {
        o->accept(*this, false);
    }
}

void cm_texture_visitor::visit(wall& w)
{
    // Binds the prepared texture values, so that the cases below differ only in wall and face.
    auto put = [this](wall& on, primitives::basic_object* face) {
        on.set_texture_for_primitive(m_params, face, m_name, m_texture_mode, m_flag, m_value);
    };
    switch (mode) {
    case this_part_of_wall:
        // Without a clicked face nothing is textured here, whereas the colour commands fall back
        // to the main part.
        if (m_clicked) {
            put(w, m_clicked);
        }
        break;
    case all_parts_of_wall:
        put(w, w.get_main_primitive());
        put(w, w.get_sloped_primitive());
        break;
    case this_part_of_room: {
        // Both tests are exact: a clicked primitive that is neither the main nor the sloped one of
        // this wall leaves the whole room untextured.
        const bool main = m_clicked == w.get_main_primitive();
        const bool sloped = m_clicked == w.get_sloped_primitive();
        for (wall* each : every_wall(w)) {
            if (main) {
                put(*each, each->get_main_primitive());
            } else if (sloped) {
                put(*each, each->get_sloped_primitive());
            }
        }
        break;
    }
    case all_parts_of_room:
        for (wall* each : every_wall(w)) {
            put(*each, each->get_main_primitive());
            put(*each, each->get_sloped_primitive());
        }
        break;
    default:
        break;
    }
    changed(w);
}

// ---- Delete ----

void cm_delete_visitor::on_delete(QObject*, object* o)
{
    // The four visits all end in remove, which may free the object, so o must not be used once
    // accept has returned.
    if (o) {
        o->accept(*this, true);
    }
}

void cm_delete_visitor::visit(box_obstacle& o)
{
    remove(o);
}

void cm_delete_visitor::visit(wall_obstacle& o)
{
    remove(o);
}

void cm_delete_visitor::visit(geometry_obstacle& o)
{
    remove(o);
}

void cm_delete_visitor::visit(wall_object& o)
{
    remove(o);
}

void cm_delete_visitor::remove(object& o)
{
    // Read before the removal, because the object can no longer be asked for its design
    // afterwards.
    object_space* space = o.get_object_space();
    // A child is handed to its parent for deletion. Only an object without a parent is taken out
    // of the design and freed here.
    if (object* parent = o.get_parent()) {
        parent->delete_child(&o);
    } else {
        // Leaving the design also clears it from the mouse's hover.
        if (space) {
            space->remove_object(&o);
        }
        delete &o;
    }
    if (space) {
        // Both calls go without an object, unlike in changed, since the object they would name has
        // just been deleted.
        space->request_undo();
        space->trigger_OnChanged();
    }
}

void cm_delete_visitor::on_delete_guide(QObject*, object_space* space, unsigned)
{
    guide selected;
    if (!space || !space->get_selected_guide(selected)) {
        return;
    }
    // The guide is identified by its axis and value as read from the design's selection; the index
    // passed by the menu plays no part.
    space->remove_guide(selected.get_axis(), selected.get_value());
    space->request_undo();
    space->trigger_OnChanged();
}

// ---- Measurements, doorways, distance ----

void cm_measurements_visitor::on_make_doorway(QObject*, object* o)
{
    // The cast also gives null for a null object, so that case ends in the beep too.
    auto* obstacle = dynamic_cast<wall_obstacle*>(o);
    if (!obstacle) {
        m_commands.view().beep(false);
        return;
    }
    // Fetched while the obstacle surely exists; after the dialog only this pointer is needed to
    // choose between keeping and reverting.
    object_space* space = obstacle->get_object_space();
    menu_dialogs& dialogs = m_commands.dialogs();
    TfMeasureDoorway dialog(m_commands.view(), dialogs.dialog_texts(), dialogs.dialog_owner());
    dialog.set_object(obstacle);
    dialog.set_texts();
    const int result = dialogs.show_modal(dialog);
    // The dialog changed the design while it was open; after a revert the
    // obstacle may be gone, so it is not touched again.
    dialog.release_object();
    if (!space) {
        return;
    }
    // Only 1 keeps the doorway. Cancel's 2 reverts, and so does the 0 that QDialog gives when it
    // is rejected, for example with Escape.
    if (result == 1) {
        space->request_undo(obstacle);
    } else {
        space->request_revert(obstacle);
    }
}

void cm_measurements_visitor::on_remove_doorway(QObject*, object* o)
{
    // Other objects are passed over silently, without the beep of on_make_doorway.
    if (auto* obstacle = dynamic_cast<wall_obstacle*>(o)) {
        obstacle->clear_doorway();
        // Undoable and shown at once like every other change of the design.
        changed(*obstacle);
    }
}

void cm_measurements_visitor::on_set_distance_to(QObject*, object* o)
{
    if (auto* sized = dynamic_cast<sized_object*>(o)) {
        // The tool is held by reference and stays the view's mouse handler after this command
        // returns; the command only gives it its first object.
        mouse_distance_to_object& tool = m_commands.distance_tool();
        m_commands.view().set_mouse_handler(&tool);
        tool.set_main_object(sized);
        tool.set_state(1);
    }
}

namespace {

// Runs the measuring dialog on a placebox standing for the object; OK copies
// size, position and rotation back.
template <typename Dialog> bool measure_on_placebox(sized_object& o, object_space& space, Dialog&& dialog)
{
    // The box lives on the stack and the design holds its address while the dialog runs. It starts
    // with the object's position, size and rotation, so OK without an edit copies the same values
    // back.
    placebox box(o.get_repository());
    space.add_object(&box);
    box.set_master(&o);
    box.set_reference(o.get_parent());
    box.set_position(o.get_position());
    box.set_size(o.get_size());
    box.set_rotation(o.get_rotation());
    const bool ok = dialog(box);
    // The dialog is handed the box alone, so on Cancel there is nothing to restore: the object's
    // own values are written only here.
    if (ok) {
        o.set_size(box.get_size());
        o.set_position(box.get_position());
        o.set_rotation(box.get_rotation());
        space.request_undo(&o);
    }
    // Must come before the return: the box is destroyed at the end of this function, and the
    // design would keep a dangling pointer to it.
    space.remove_object(&box);
    box.set_master(nullptr);
    box.set_reference(nullptr);
    return ok;
}

} // namespace

void cm_measurements_visitor::on_measurements(QObject*, object* o)
{
    menu_dialogs& dialogs = m_commands.dialogs();
    // An opening or obstacle outside a design is not measured, because the temporary box needs a
    // design to stand in.
    if (auto* opening = dynamic_cast<wall_object*>(o); opening && opening->get_object_space()) {
        measure_on_placebox(*opening, *opening->get_object_space(),
                            [&](placebox& box) { return dialogs.measure_wall_object(box); });
        return;
    }
    if (auto* obstacle = dynamic_cast<box_obstacle*>(o); obstacle && obstacle->get_object_space()) {
        // Precise placing is on just while the dialog runs. The local struct switches it off when
        // the block is left, by an exception as well, and sets false whatever the value was
        // before.
        obstacle->set_precise_placing(true);
        struct precise_off
        {
            box_obstacle& o;
            ~precise_off() { o.set_precise_placing(false); }
        } off{*obstacle};
        measure_on_placebox(*obstacle, *obstacle->get_object_space(),
                            [&](placebox& box) { return dialogs.measure_obstacle(box); });
    }
}

// ---- The holder, properties and remarks ----

menu_commands::menu_commands(room_view& view, menu_dialogs& dialogs, mouse_distance_to_object& distance_tool)
    : measurements(*this), m_view(view), m_dialogs(dialogs), m_distance_tool(distance_tool)
{
}

menu_commands::~menu_commands() = default;

void menu_commands::on_properties(QObject*, object* o)
{
    // Follows the same course as on_make_doorway, with the properties dialog instead.
    auto* obstacle = dynamic_cast<geometry_obstacle*>(o);
    if (!obstacle) {
        m_view.beep(false);
        return;
    }
    object_space* space = obstacle->get_object_space();
    TfGeometryProperties dialog(m_dialogs.dialog_texts(), m_dialogs.texture_table(), m_dialogs.dialog_owner());
    dialog.set_obstacle(obstacle);
    const int result = m_dialogs.show_modal(dialog);
    // The dialog object lives until the end of the function, so it lets go of the obstacle before
    // a revert can rebuild the design.
    dialog.set_obstacle(nullptr);
    if (!space) {
        return;
    }
    if (result == 1) {
        space->request_undo(obstacle);
    } else {
        space->request_revert(obstacle);
    }
}

void menu_commands::edit_remark_clicked(QObject* sender, object_space* space, unsigned index)
{
    // Remarks count from 0: with three of them, 0 to 2 pass and 3 returns without a dialog.
    if (!space || static_cast<int>(index) >= space->number_of_remarks()) {
        return;
    }
    TfInputRemark dialog(m_dialogs.dialog_owner(), space->get_repository());
    dialog.set_remark(space->get_remark(static_cast<int>(index)), static_cast<int>(index));
    // The text is stored only on OK and only if the sender is a remark item; otherwise the design
    // stays as it was and no undo step is requested.
    if (m_dialogs.show_modal(dialog) == TfInputRemark::result_ok && dynamic_cast<TMenuItemEx_Remark*>(sender)) {
        space->set_remark(static_cast<int>(index), dialog.get_remark());
        space->request_undo();
        space->trigger_OnChanged();
    }
}

void menu_commands::delete_remark_clicked(QObject*, object_space* space, unsigned index)
{
    // The result of del_remark decides: if nothing was removed, no undo step is requested and no
    // change announced.
    if (space && space->del_remark(static_cast<int>(index))) {
        // Undoable and gone from the view at once.
        space->request_undo();
        space->trigger_OnChanged();
    }
}

} // namespace zel::menus
