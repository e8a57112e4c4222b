/*
 * A two-click tool with m_state as its step: at 0 a left click chooses the object to move, at 1 it
 * chooses the wall or object to measure from and opens the distance dialog. The two marker boxes
 * belong to the tool and are lent to the design's space as symbols, so a marker is taken out
 * before it is placed anew. The space is fetched from the view at each use and may be null.
 */
#include "Main/interaction/distance_tool.h"

#include "Main/interaction/hit_testing.h"
#include "Main/interaction/room_view.h"
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/outline_marker.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

namespace {

using zel::place_outline_marker;
using zel::top_most_object;

} // namespace

mouse_distance_to_object::mouse_distance_to_object(room_view& view) : m_view(view)
{
    zel::style_outline_marker(m_main_marker, graphics::color(0, 255, 0));
    zel::style_outline_marker(m_target_marker, graphics::color(0, 0, 255));
}

mouse_distance_to_object::~mouse_distance_to_object()
{
    // The space was given the addresses of these two members, so both have to be out of it before
    // they are destroyed.
    remove_markers();
}

void mouse_distance_to_object::remove_markers()
{
    // The markers are the tool's own; the design may have been reloaded since they were shown.
    if (zel::object_space* space = m_view.design_space()) {
        space->remove_symbol(&m_main_marker);
        space->remove_symbol(&m_target_marker);
    }
}

void mouse_distance_to_object::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_match_interior);
    // This clears the main object, so set_main_object has to come after activation. m_state is
    // left as it is.
    m_main = nullptr;
    m_target_object = nullptr;
    m_target_wall = nullptr;
}

void mouse_distance_to_object::deactivate()
{
    remove_markers();
    m_main = nullptr;
    m_target_object = nullptr;
    m_target_wall = nullptr;
    m_state = 0;
}

void mouse_distance_to_object::set_main_object(zel::sized_object* o)
{
    zel::object_space* space = m_view.design_space();
    if (space) {
        // One marker serves each choice in turn, so the old outline goes first. With a null o it
        // stays out and only the choice is cleared.
        space->remove_symbol(&m_main_marker);
    }
    m_main = o;
    if (o && space) {
        place_outline_marker(m_main_marker, *o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(o->get_size()));
        space->add_symbol(&m_main_marker);
    }
}

void mouse_distance_to_object::set_target_wall(zel::wall* w)
{
    zel::object_space* space = m_view.design_space();
    if (space) {
        space->remove_symbol(&m_target_marker);
    }
    m_target_wall = w;
    if (w && space) {
        const double depth = w->get_thickness();
        // The box starts one thickness behind the wall's local zero plane: a thickness of 100
        // gives z from -100 to 0.
        place_outline_marker(m_target_marker, *w, vector3<double>(0.0, 0.0, -depth),
                     vector3<double>(w->get_width(), w->get_height(), depth));
        space->add_symbol(&m_target_marker);
    }
}

void mouse_distance_to_object::set_target_object(zel::sized_object* o)
{
    zel::object_space* space = m_view.design_space();
    if (space) {
        space->remove_symbol(&m_target_marker);
    }
    m_target_object = o;
    if (o && space) {
        place_outline_marker(m_target_marker, *o, vector3<double>(0.0, 0.0, 0.0), vector3<double>(o->get_size()));
        space->add_symbol(&m_target_marker);
    }
}

void mouse_distance_to_object::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button == mb_right && m_state != 2) {
        m_state = 0;
        m_view.neutral_mode();
        m_view.refresh_view();
    }
}

void mouse_distance_to_object::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::object_space* space = m_view.design_space();
    if (button != mb_left || !space) {
        return;
    }
    zel::object* o = interaction::pick_object_at(m_view, x, y, *space, m_view.view_camera(), m_view.view_projector());
    if (!o) {
        return;
    }
    if (m_state == 0) {
        if (o->get_parent()) {
            m_view.set_view_cursor(UI::cursors::cur_match_door);
        }
        // The step moves on only when the top-level object is a sized_object; after another hit
        // the next click chooses again.
        if (auto* top = dynamic_cast<zel::sized_object*>(top_most_object(o))) {
            set_main_object(top);
            m_state = 1;
        }
        return;
    }
    if (m_state != 1 || !m_main) {
        return;
    }
    auto* target_wall = dynamic_cast<zel::wall*>(o);
    auto* target_object = dynamic_cast<zel::sized_object*>(top_most_object(o));
    // A click on any part of the object being moved leads back to that object, which cannot be its
    // own reference.
    if (target_object == m_main) {
        target_object = nullptr;
    }
    // Without a target the tool stays in state 1 and waits for another click.
    if (!target_wall && !target_object) {
        return;
    }
    m_main->set_precise_placing(true);
    if (target_wall) {
        set_target_wall(target_wall);
    }
    if (target_object) {
        set_target_object(target_object);
    }
    // The object and its space are read before the dialog opens, so that the undo or revert
    // afterwards does not depend on m_main, which deactivate sets to null.
    zel::sized_object* main = m_main;
    zel::object_space* main_space = main->get_object_space();
    const bool ok = m_view.edit_distance(main, target_wall, target_object);
    if (main_space) {
        if (ok) {
            main_space->request_undo(main);
        } else {
            main_space->request_revert(main);
        }
    }
    m_view.neutral_mode();
    m_state = 0;
}
