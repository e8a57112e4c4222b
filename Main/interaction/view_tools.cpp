/*
 * Implements the view's temporary mouse tools: measuring a distance, zooming, placing the camera,
 * choosing a front view, panning and adding a guide. Each works on the room_view it holds, reading
 * its camera and projector to turn pixels into model points and changing the camera or the design
 * space. Tools with helper objects create them in activate and take them out of the space in
 * deactivate or the destructor, as they own them while the space refers to them. Several finish by
 * calling neutral_mode on the view.
 */
#include "Main/interaction/view_tools.h"

#include "Common/collection/extensions.h"
#include "Main/interaction/hit_testing.h"
#include "Main/interaction/room_drags.h"
#include "Main/interaction/room_view.h"
#include "Main/interaction/standard_tool.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/view.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- measure_line ----

measure_line::measure_line(zel::translation_repository* repository) : object(repository)
{
    set_id("measure_line");
    m_line.set_name("measure_line");
    m_line.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
}

measure_line::measure_line(const measure_line& other) : object(other), m_line(other.m_line) {}

measure_line::~measure_line() = default;

zel::object* measure_line::do_clone() const
{
    return new measure_line(*this);
}

std::string measure_line::class_id() const
{
    return "measure_line";
}

// Only upward visits reach the base class. A downward visit gets false at once, so visitors
// walking down through the design do not process this helper line.
bool measure_line::accept(zel::visitor& v, bool go_up)
{
    return go_up && object::accept(v, go_up);
}

bool measure_line::is_physical_object() const
{
    return false;
}

// The line exists only while measuring and must not end up in a saved design.
bool measure_line::allow_save_to_xml() const
{
    return false;
}

void measure_line::do_publish(unsigned flags)
{
    object::do_publish(flags);
    // Hands out a pointer to the member, so the published primitives must be removed before this
    // object is destroyed; remove_line sees to that.
    add_primitive(&m_line, 2, flags);
}

// Converts tenths of a millimetre to whole millimetres: 12344.0 becomes 1234.4 and then "1234 mm".
// It rounds, whereas plan_coordinates_text cuts off.
std::string measured_length_text(double length)
{
    // Half-way millimetres go to the even neighbour (the default rounding mode).
    const long mm = std::lrint(length * 0.1);
    return std::to_string(mm) + " mm";
}

// ---- mouse_main_measure ----

mouse_main_measure::mouse_main_measure(room_view& view) : m_view(view) {}

mouse_main_measure::~mouse_main_measure()
{
    remove_line();
}

// The space drops the line's primitives first, since they point into the object that reset()
// frees. Calling it without a line does nothing, so activate, deactivate and the destructor may
// all use it.
void mouse_main_measure::remove_line()
{
    if (m_line && m_line->get_object_space()) {
        m_line->get_object_space()->del_object_primitives(m_line.get());
    }
    m_line.reset();
}

vector3<double> mouse_main_measure::world_point(int x, int y)
{
    const vector3<double> p = interaction::unproject_at_camera_depth(x, y, m_view.view_camera(), m_view.view_projector());
    zel::object_space* space = m_view.design_space();
    if (!space) {
        return p;
    }
    // The flag is required by the call but not read: the returned point is used whether or not it
    // was snapped.
    bool snapped = false;
    return space->magnetize(p, 1000.0, nullptr, true, true, true, snapped, false, {});
}

// Treats the axes separately: within 10 pixels of the start, a coordinate takes the start's value.
// From (200,100), a pointer at (207,340) becomes (200,340), a vertical line. Within 10 pixels on
// both axes the end falls on the start.
void mouse_main_measure::straighten(int& x, int& y) const
{
    if (std::abs(m_start_x - x) <= 10) {
        x = m_start_x;
    }
    if (std::abs(m_start_y - y) <= 10) {
        y = m_start_y;
    }
}

void mouse_main_measure::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_measure);
    m_measuring = false;
    // A line left from an earlier use is taken out before a new one is made. It joins the space at
    // the first click, not here.
    remove_line();
    zel::object_space* space = m_view.design_space();
    m_line = std::make_unique<measure_line>(space ? space->get_repository() : nullptr);
}

void mouse_main_measure::deactivate()
{
    m_measuring = false;
    remove_line();
}

void mouse_main_measure::mouse_move(QObject*, shift_state, int x, int y)
{
    if (!m_measuring || !m_line) {
        return;
    }
    straighten(x, y);
    m_x = x;
    m_y = y;
    m_line->line()[1] = world_point(x, y);
    // Moving the end point alone does not rebuild what was published, so the line is marked for
    // update before the change is announced.
    m_line->set_need_prim_update();
    if (zel::object_space* space = m_view.design_space()) {
        space->trigger_OnChanged(m_line.get());
    }
}

void mouse_main_measure::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    if (button != mb_right) {
        return;
    }
    m_view.neutral_mode();
    if (zel::object_space* space = m_view.design_space()) {
        space->trigger_OnChanged();
    }
}

// The first left click fixes the start, the second reports the distance and leaves the tool.
// m_measuring tells the two apart.
void mouse_main_measure::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::object_space* space = m_view.design_space();
    if (button != mb_left || !m_line || !space) {
        return;
    }
    if (!m_measuring) {
        m_start_x = x;
        m_start_y = y;
        m_start = world_point(x, y);
        // Both ends begin at the same point, so the line has no length until the first move.
        m_line->line()[0] = m_start;
        m_line->line()[1] = m_start;
        space->add_object(m_line.get());
        m_measuring = true;
        return;
    }
    // The same straightening as in mouse_move, applied before conversion, so the reported length
    // matches the line drawn at this pixel.
    straighten(x, y);
    m_end = world_point(x, y);
    m_view.show_message(measured_length_text((m_end - m_start).length()));
    m_measuring = false;
    space->del_object_primitives(m_line.get());
    space->trigger_OnChanged();
    m_view.neutral_mode();
}

// ---- mouse_main_regionzoom ----

mouse_main_regionzoom::~mouse_main_regionzoom() = default;

void mouse_main_regionzoom::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_zoomin);
    m_zoom_in = true;
    m_step = 10;
}

void mouse_main_regionzoom::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::view& cam = m_view.view_camera();
    // The pressed point becomes the camera position at unchanged depth. This has to come before
    // the zoom changes, because the pixel refers to the projection currently on screen.
    cam.set_position(interaction::unproject_at_camera_depth(x, y, cam, m_view.view_projector()));
    m_zoom_in = button == mb_left;
    const int position = m_view.zoom_position();
    // A lower zoom position means closer. The step stops at the limit: with minimum 0 and step 10,
    // position 25 goes to 15 and position 7 goes to 0. Any button but the left zooms out in the
    // same way towards the maximum.
    if (m_zoom_in) {
        const int minimum = m_view.zoom_minimum();
        m_view.set_zoom_position(position > minimum + m_step ? position - m_step : minimum);
    } else {
        const int maximum = m_view.zoom_maximum();
        m_view.set_zoom_position(position < maximum - m_step ? position + m_step : maximum);
    }
    m_view.refresh_view();
}

// ---- mouse_main_positioncam ----

mouse_main_positioncam::~mouse_main_positioncam() = default;

void mouse_main_positioncam::click(QObject*, mouse_button, shift_state, int x, int y)
{
    zel::view& cam = m_view.view_camera();
    vector3<double> p = screen2camera(vector3<double>(x, y, 0.0), m_view.view_projector());
    // Zero depth in camera space keeps the new position in the camera's own plane: it shifts
    // sideways and up or down, but not along the viewing direction.
    p.z = 0.0;
    cam.set_position(camera2worldspace(p, cam));
    m_view.neutral_mode();
}

// ---- mouse_main_frontview ----

double footprint_distance(const zel::sized_object& o, const vector3<double>& point)
{
    const vector3<double> local = o.world_to_local(vector3<double>(point.x, 0.0, point.z));
    const double w = o.get_width();
    const double d = o.get_depth();
    if (local.x >= 0.0 && local.x < w && local.z >= 0.0 && local.z < d) {
        return 0.0;
    }
    // The nearest point of the rectangle's outline.
    const double nx = std::clamp(local.x, 0.0, std::max(w, 0.0));
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined. Example: width 1000, depth 600, local point (1300,1000) has its nearest point
    // at (1000,600).
    const double nz = std::clamp(local.z, 0.0, std::max(d, 0.0));
    // Continuing the example, the offsets 300 and 400 give a distance of 500.
    return std::hypot(local.x - nx, local.z - nz);
}

mouse_main_frontview::~mouse_main_frontview() = default;

void mouse_main_frontview::activate()
{
    if (zel::object_space* space = m_view.design_space()) {
        // mouse_move overwrites the front camera as a preview, so its state is saved for click to
        // restore when the choice is cancelled.
        m_saved_position = space->front_camera.get_position();
        m_saved_direction = space->front_camera.get_direction();
    }
    m_view.set_view_cursor(UI::cursors::cur_select);
    m_target = nullptr;
}

void mouse_main_frontview::deactivate()
{
    m_view.set_default_mouse_handler(this);
}

void mouse_main_frontview::mouse_move(QObject* sender, shift_state shift, int x, int y)
{
    zel::object_space* space = m_view.design_space();
    // Targets are chosen in the plan alone; in any other view the last target and camera stay as
    // they are.
    if (!space || &m_view.view_camera() != &space->plan_camera) {
        return;
    }
    update_hover(m_view, sender, shift, x, y);
    zel::object* target = space->hover_object;
    // Climbs to the outermost parent, so pointing at a part chooses the whole object.
    while (target && target->get_parent()) {
        target = target->get_parent();
    }
    ext_collection_ui* ui = m_view.collection_ui();
    const bool wall_target = dynamic_cast<zel::wall*>(target) != nullptr;
    // In view mode 2 a wall counts as a target only if the collection's settings allow front views
    // of walls. Otherwise the search below looks for the nearest object.
    if (wall_target && m_view.view_mode() == 2 && !(ui && ui->front_view_of_walls())) {
        target = nullptr;
    }
    const vector3<double> pointer = unproject(x, y, space->plan_camera, m_view.view_projector());
    // An object pointed at is seen from its front: the side found near
    // another object before must not stay (D-4820).
    if (target && !dynamic_cast<zel::wall*>(target)) {
        m_side = 0;
    }
    // Over a wall or empty floor, the nearest sized object without a parent is searched for, and
    // the side on which the pointer lies is remembered.
    if (!target || dynamic_cast<zel::wall*>(target)) {
        zel::sized_object* nearest = nullptr;
        double best = std::numeric_limits<double>::max();
        for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
            auto* o = dynamic_cast<zel::sized_object*>(it->second);
            if (!o || o->get_parent()) {
                continue;
            }
            const double d = footprint_distance(*o, pointer);
            if (d < best) {
                best = d;
                nearest = o;
            }
        }
        if (nearest) {
            const vector3<double> local = nearest->world_to_local(vector3<double>(pointer.x, 0.0, pointer.z));
            // Splits the footprint at half its depth: with depth 600, local z 200 gives side 1 and
            // local z 400 gives side 0.
            m_side = local.z < nearest->get_depth() / 2 ? 1 : 0;
        }
        if (!target) {
            // A wall gives way to an object less than 1500 units, or 150 mm, from the pointer. If
            // no object was found, best is still the largest double and the wall remains the
            // target.
            target = nearest;
        } else if (best < 1500.0) {
            target = nearest;
        }
    }
    if (!target) {
        return;
    }
    m_target = target;
    camera view_camera;
    if (target->has_complex_campos()) {
        view_camera = target->get_default_camera_cpl(m_side);
    } else {
        view_camera = target->get_default_camera(m_side);
    }
    // For a wall the camera chosen above is replaced by one limited to the configured viewing
    // distance.
    if (auto* w = dynamic_cast<zel::wall*>(target); w && ui) {
        view_camera = w->get_limited_camera(0, ui->front_view_distance());
    }
    // The cast compares just the camera part of the view, and an unchanged camera causes no redraw
    // while the pointer moves about the same target.
    if (static_cast<const camera&>(space->front_camera) != view_camera) {
        space->front_camera.set_camera(view_camera);
        m_view.refresh_view();
    }
}

void mouse_main_frontview::click(QObject*, mouse_button button, shift_state, int, int)
{
    zel::object_space* space = m_view.design_space();
    if (space) {
        // Any button but the left cancels and puts the saved camera back. A left click accepts the
        // previewed one, provided that a move has found a target. Either way the tool is left.
        if (button != mb_left) {
            space->front_camera.set_position(m_saved_position);
            space->front_camera.set_direction(m_saved_direction);
        } else if (&m_view.view_camera() == &space->plan_camera && m_target) {
            space->select(m_target);
            m_view.set_view(0);
        }
    }
    m_view.restore_default_mouse_handler();
}

// ---- move_viewport_mousehandler ----

move_viewport_mousehandler::~move_viewport_mousehandler() = default;

void move_viewport_mousehandler::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_hand);
}

void move_viewport_mousehandler::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button == mb_right) {
        m_view.neutral_mode();
        if (zel::object_space* space = m_view.design_space()) {
            space->trigger_OnChanged();
        }
        return;
    }
    m_last_x = x;
    m_last_y = y;
    m_panning = true;
}

void move_viewport_mousehandler::mouse_up(QObject*, mouse_button, shift_state, int, int)
{
    m_panning = false;
}

void move_viewport_mousehandler::mouse_move(QObject*, shift_state shift, int x, int y)
{
    if (!m_panning) {
        return;
    }
    zel::view& cam = m_view.view_camera();
    if (shift & ss_ctrl) {
        // With Ctrl held, vertical movement travels along the viewing direction, 10 units per
        // pixel: 5 pixels down moves the camera 50 units forward.
        cam.set_position(cam.get_position() + cam.get_direction() * ((y - m_last_y) * 10.0));
    } else {
        const projector& proj = m_view.view_projector();
        // Both pixels are converted with the same camera before it moves. Shifting the camera by
        // last minus now keeps the grabbed point under the pointer.
        const vector3<double> last = unproject(m_last_x, m_last_y, cam, proj);
        const vector3<double> now = unproject(x, y, cam, proj);
        cam.set_position(cam.get_position() + (last - now));
    }
    // Movement is measured from the previous event, not from the press, so Ctrl can be pressed or
    // released in mid-drag without a jump.
    m_last_x = x;
    m_last_y = y;
}

// ---- mouse_main_add_guide ----

mouse_main_add_guide::mouse_main_add_guide(room_view& view) : m_view(view) {}

mouse_main_add_guide::~mouse_main_add_guide()
{
    free_marker();
}

void mouse_main_add_guide::free_marker()
{
    // The space holds a plain pointer to the marker, so it must be removed there before the
    // unique_ptr frees it.
    if (m_marker && m_marker->get_object_space()) {
        m_marker->get_object_space()->remove_object(m_marker.get());
    }
    m_marker.reset();
}

void mouse_main_add_guide::activate()
{
    m_view.set_view_cursor(UI::cursors::cur_select);
    zel::object_space* space = m_view.design_space();
    // An existing marker is reused, so activating twice does not add a second one.
    if (!m_marker && space) {
        m_marker = std::make_unique<zel::placebox>(space->get_repository());
        space->add_object(m_marker.get());
    }
}

void mouse_main_add_guide::deactivate()
{
    free_marker();
}

void mouse_main_add_guide::mouse_move(QObject*, shift_state, int x, int y)
{
    if (!m_marker) {
        return;
    }
    shape_guide_marker(*m_marker, m_axis, x, y, m_view);
    m_view.refresh_view();
}

void mouse_main_add_guide::mouse_down(QObject*, mouse_button button, shift_state, int, int)
{
    zel::object_space* space = m_view.design_space();
    if (button == mb_left && m_marker && space) {
        // The value is read from the marker as the last move shaped it; the position of the press
        // itself is not used.
        zel::guide g(m_axis, guide_value_of_marker(*m_marker, m_axis));
        // If the edit is declined, no guide is added and no undo step is requested.
        if (m_view.edit_guide(m_marker.get(), g)) {
            space->add_guide(g);
            space->request_undo();
            space->trigger_OnChanged();
        }
    }
    // Reached for any button and either outcome, so a single press always ends the tool.
    m_view.neutral_mode();
    m_view.refresh_view();
}
