// The catalogue's distance tool.
#include "catalogue/editing/distance_tool.h"

#include "catalogue/editing/placing_tools.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/outline_marker.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui/edit_distance_form.h"
#include "modelbase/ui_constants.h"
#include "util/zel_exception.h"

#include <QApplication>

#include <memory>

namespace zel::menus {

namespace {

std::unique_ptr<mouse_distance_to_object> tool;

// Either target may be null and is then left unset on the form. The modal result goes back to
// click(), which keeps the move on 1 and reverts it on any other value.
int show_distance_form(sized_object& main, wall* target_wall, sized_object* target_object)
{
    p_interface* h = current_frame_collection().get_frame_host();
    // Over the main window (the click that chose the target left no window active).
    QWidget* panel = h ? h->get_left_panel() : nullptr;
    QWidget* owner = panel ? panel->window() : QApplication::activeWindow();
    refcount_ptr<TFormEditDistance> form =
        create_edit_distance_form(owner, h ? h->get_translation_repository() : nullptr);
    form->set_main_object(&main);
    if (target_wall) {
        form->set_target_wall(target_wall);
    }
    if (target_object) {
        form->set_target_object(target_object);
    }
    return form->ShowModal();
}

} // namespace

mouse_distance_to_object::mouse_distance_to_object() : m_dialog(show_distance_form)
{
    const graphics::color blue(0, 0, 255);
    style_outline_marker(m_main_highlight, blue);
    style_outline_marker(m_target_highlight, blue);
}

mouse_distance_to_object::~mouse_distance_to_object()
{
    // The two boxes are members, so they must leave the design's symbols before they are destroyed
    // with the tool.
    remove_highlights();
}

p_interface* mouse_distance_to_object::host()
{
    return current_frame_collection().get_frame_host();
}

object_space* mouse_distance_to_object::space()
{
    // Looked up at each use and not stored, so the tool follows the host's current design. Callers
    // must expect null when there is no host.
    p_interface* h = host();
    return h ? h->get_object_space() : nullptr;
}

void mouse_distance_to_object::remove_highlights()
{
    // The boxes are the tool's own symbols: a replaced design holds no pointer into them.
    if (object_space* s = space()) {
        s->remove_symbol(&m_main_highlight);
        s->remove_symbol(&m_target_highlight);
    }
}

mouse_distance_to_object::distance_dialog mouse_distance_to_object::set_distance_dialog(distance_dialog dialog)
{
    distance_dialog previous = std::move(m_dialog);
    // An empty function brings show_distance_form back, so click() never calls an empty m_dialog.
    m_dialog = dialog ? std::move(dialog) : distance_dialog(show_distance_form);
    return previous;
}

void mouse_distance_to_object::mouse_move(QObject*, shift_state, int, int) {}

void mouse_distance_to_object::reserved_after_click() {}

void mouse_distance_to_object::activate()
{
    if (p_interface* h = host()) {
        h->set_cursor(UI::cursors::cur_match_interior);
    }
    // Only the pointers are cleared here; m_state and m_main_id keep their values. A state of 1
    // without a main object is caught by click(), which falls back to 0.
    m_main = nullptr;
    m_target_object = nullptr;
    m_target_wall = nullptr;
}

void mouse_distance_to_object::deactivate()
{
    remove_highlights();
    m_state = 0;
}

void mouse_distance_to_object::set_main_object(sized_object* o)
{
    object_space* s = space();
    if (s) {
        // The same box serves each main object in turn, so it leaves the design before it is
        // placed anew. Null ends here with no pick and no outline; without a design the pick is
        // kept but not outlined.
        s->remove_symbol(&m_main_highlight);
    }
    m_main = o;
    // The id is copied while the object is at hand. The second click looks it up in the design and
    // compares the pointer found, so m_main is not followed before that test has passed.
    m_main_id = o ? o->get_id() : std::string();
    if (o && s) {
        place_outline_marker(m_main_highlight, *o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(o->get_size()));
        s->add_symbol(&m_main_highlight);
    }
}

void mouse_distance_to_object::set_target_object(sized_object* o)
{
    object_space* s = space();
    if (s) {
        s->remove_symbol(&m_target_highlight);
    }
    m_target_object = o;
    if (o && s) {
        place_outline_marker(m_target_highlight, *o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(o->get_size()));
        s->add_symbol(&m_target_highlight);
    }
}

void mouse_distance_to_object::set_target_wall(wall* w)
{
    object_space* s = space();
    if (s) {
        s->remove_symbol(&m_target_highlight);
    }
    m_target_wall = w;
    if (w && s) {
        // The wall's box lies behind its local z = 0: with a thickness of 1000 it starts at z =
        // -1000 and is 1000 deep, so it ends at the wall's face.
        const double depth = w->get_thickness();
        place_outline_marker(m_target_highlight, *w, vector3<double>(0.0, 0.0, -depth),
                             vector3<double>(w->get_width(), w->get_height(), depth));
        s->add_symbol(&m_target_highlight);
    }
}

void mouse_distance_to_object::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    m_state = 0;
    if (p_interface* h = host()) {
        h->neutral_mode();
        h->refresh();
    }
}

void mouse_distance_to_object::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    p_interface* h = host();
    if (button != mb_left || !h) {
        return;
    }
    object* picked = h->pick_object(x, y, h->get_view_camera(), h->get_view_projector());
    if (!picked) {
        return;
    }
    if (m_state == 0) {
        if (picked->get_parent()) {
            h->set_cursor(UI::cursors::cur_match_door);
        }
        // The state moves on only when the top-most object has a size; otherwise the tool goes on
        // waiting for a main object.
        if (auto* top = dynamic_cast<sized_object*>(top_most_object(picked))) {
            set_main_object(top);
            m_state = 1;
        }
        return;
    }
    // The main object must still be in the design (an undo may have replaced it).
    object_space* design = h->get_object_space();
    if (m_state != 1 || !m_main || !design || m_main_id.empty() || design->find_object(m_main_id) != m_main) {
        // The click is used up by the reset: it picks nothing, and the next one chooses a main
        // object again.
        m_state = 0;
        return;
    }
    auto* target_wall = dynamic_cast<wall*>(picked);
    auto* target_object = dynamic_cast<sized_object*>(top_most_object(picked));
    // A click on the main object itself is no target. With no wall picked either, the method
    // returns below and the state stays 1, so the user can simply click elsewhere.
    if (target_object == m_main) {
        target_object = nullptr;
    }
    if (!target_wall && !target_object) {
        return;
    }
    m_main->set_precise_placing(true);
    if (target_wall) {
        set_target_wall(target_wall);
    }
    // Wall and object share the target box, so when both are set the object's outline replaces the
    // wall's, while the dialog gets both.
    if (target_object) {
        set_target_object(target_object);
    }
    // The object and its design are read before the dialog runs, so the steps after it do not
    // depend on members that activate() or deactivate() may reset meanwhile.
    sized_object* main = m_main;
    object_space* main_space = main->get_object_space();
    const int result = m_dialog(*main, target_wall, target_object);
    m_state = 0;
    if (main_space) {
        if (result == 1) {
            main_space->request_undo(main);
        } else {
            main_space->request_revert(main);
        }
    }
    h->neutral_mode();
}

mouse_distance_to_object& distance_tool()
{
    if (!tool) {
        tool = std::make_unique<mouse_distance_to_object>();
    }
    return *tool;
}

void release_distance_tool()
{
    if (!tool) {
        return;
    }
    // The host lets go of the tool while it still exists; freeing it first would leave an
    // installed handler dangling. A tool that was never made needs neither step.
    if (p_interface* h = current_frame_collection().get_frame_host()) {
        h->neutral_mode();
    }
    tool.reset();
}

void cm_set_distance_to(QObject*, object* o)
{
    p_interface* h = current_frame_collection().get_frame_host();
    if (!h) {
        ZEL_THROW_MSG("the catalogue has no host to install the distance tool in");
    }
    // Tested before the installation, so a refused object leaves the current mouse handler in
    // place.
    auto* main = dynamic_cast<sized_object*>(o);
    if (!main) {
        ZEL_THROW_MSG("the distance is set for placed objects only");
    }
    mouse_distance_to_object& t = distance_tool();
    // The order matters: activate() clears the main object and deactivate() resets the state, so
    // the pick and state 1 are set only once the tool is installed.
    h->set_mouse_handler(&t);
    t.set_main_object(main);
    t.set_state(1);
}

} // namespace zel::menus
