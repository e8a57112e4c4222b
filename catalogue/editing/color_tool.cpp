// The colouring tool.
#include "catalogue/editing/color_tool.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/core/door_color_visitors.h"
#include "catalogue/editing/color_menu.h"
#include "catalogue/part_base/module.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"

#include <QMenu>

#include <utility>

namespace {

std::unique_ptr<mouse_std_color> colouring_tool;

zel::p_interface* tools_host()
{
    return current_frame_collection().get_frame_host();
}

// How far around the mouse a click looks for the part meant when it meets
// no part: a shelf seen edge-on in the front view is a few pixels thin.
constexpr int near_part_pixels = 4;

// Whether the hit is a part the user sees: not a wall or the room (the
// program's own tools colour those), not the place box, and not a primitive
// there for picking only (an empty module's back plane, seen as the wall).
bool seen_part(zel::object* o, const primitives::basic_object* hit)
{
    if (!o || dynamic_cast<zel::placebox*>(o) || dynamic_cast<zel::wall*>(o)) {
        return false;
    }
    // Other parts' picking primitives (a thin profile's wider box) are the part.
    if (!dynamic_cast<zel::module*>(o)) {
        return true;
    }
    for (const zel::object::published_primitive& p : o->get_published_primitives()) {
        if (p.primitive == hit && (p.category & zel::CATEGORY_PICK_ONLY) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

mouse_std_color& catalogue_colouring_tool()
{
    if (!colouring_tool) {
        colouring_tool = std::make_unique<mouse_std_color>();
    }
    return *colouring_tool;
}

bool colouring_tool_active()
{
    return colouring_tool && colouring_tool->is_active();
}

void release_colouring_tool()
{
    colouring_tool.reset();
}

mouse_std_color::mouse_std_color() = default;

mouse_std_color::~mouse_std_color() = default;

void mouse_std_color::set_color(const refcount_ptr<zel::object_color>& color)
{
    m_visitor = std::make_unique<std_color_visitor>(color);
    m_visitor->set_apply_mode(1);
}

refcount_ptr<zel::object_color> mouse_std_color::get_color() const
{
    return m_visitor ? m_visitor->get_color() : refcount_ptr<zel::object_color>();
}

void mouse_std_color::set_visitor(std_color_visitor* visitor)
{
    m_visitor.reset(visitor);
}

void mouse_std_color::activate()
{
    m_active = true;
    if (zel::p_interface* host = tools_host()) {
        host->set_cursor(UI::cursors::cur_brush);
    }
    feedback.set_active(true);
    feedback.set_message(0, {}, {});
}

void mouse_std_color::deactivate()
{
    m_active = false;
    feedback.set_active(false);
}

zel::object* mouse_std_color::part_under_mouse(zel::p_interface& host, int& x, int& y, bool search_near)
{
    camera* view_camera = host.get_view_camera();
    projector* view_projector = host.get_view_projector();
    const auto seen_at = [&](int px, int py) {
        zel::object* o = host.pick_object(px, py, view_camera, view_projector);
        return seen_part(o, host.pick_primitive(px, py, view_camera, view_projector)) ? o : nullptr;
    };
    if (zel::object* o = seen_at(x, y)) {
        return o;
    }
    if (!search_near) {
        return nullptr;
    }
    // The nearest ring first; on a ring the points straight beside the mouse first.
    for (int d = 1; d <= near_part_pixels; ++d) {
        const std::pair<int, int> around[] = {{0, -d}, {0, d}, {-d, 0}, {d, 0}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (const auto& [dx, dy] : around) {
            if (zel::object* o = seen_at(x + dx, y + dy)) {
                x += dx;
                y += dy;
                return o;
            }
        }
    }
    return nullptr;
}

zel::object* mouse_std_color::prepare_visitor(zel::p_interface& host, int x, int y, bool search_near)
{
    camera* view_camera = host.get_view_camera();
    projector* view_projector = host.get_view_projector();
    zel::object* o = m_visitor ? part_under_mouse(host, x, y, search_near) : nullptr;
    if (!o) {
        return nullptr;
    }
    m_visitor->set_hit_primitive(host.pick_primitive(x, y, view_camera, view_projector));
    if (auto* sized = dynamic_cast<zel::sized_object*>(o); sized && view_camera && view_projector) {
        const ray r = zel::calc_ray(x, y, *view_projector, *view_camera);
        for (const zel::collision_box& box : sized->get_collision_boxes()) {
            vector3<double> hit;
            if (zel::ray_box_intersection(r, box, &hit)) {
                // From the box into the world, then into the object's frame.
                vector3<double> point = transform_vector(box.get_transformation_matrix(), hit);
                if (const zel::object* frame = box.get_object(); frame != o) {
                    point = o->world_to_local(frame ? frame->local_to_world(point) : point);
                }
                m_visitor->set_hit_point(point);
                break;
            }
        }
    }
    if (view_camera) {
        m_visitor->set_view_direction(view_camera->get_direction());
    }
    return o;
}

void mouse_std_color::mouse_move(QObject*, shift_state, int x, int y)
{
    feedback.set_message(0, {}, {});
    zel::p_interface* host = tools_host();
    if (zel::object* o = host ? prepare_visitor(*host, x, y, false) : nullptr) {
        m_visitor->set_apply_mode(0);
        m_visitor->set_result(0);
        o->accept(*m_visitor, true);
        const int result = m_visitor->get_result();
        m_visitor->set_apply_mode(1);
        static const char* const cursors[] = {UI::cursors::cur_brush, UI::cursors::cur_brush_allowed,
                                              UI::cursors::cur_brush_not_allowed,
                                              UI::cursors::cur_brush_restricted};
        if (result >= 0 && result < 4) {
            host->set_cursor(cursors[result]);
        }
    }
    feedback.show();
}

void mouse_std_color::click(QObject*, mouse_button button, shift_state, int x, int y)
{
    zel::p_interface* host = tools_host();
    zel::object* o = button == mb_left && host ? prepare_visitor(*host, x, y, true) : nullptr;
    if (!o) {
        // Over a wall or an empty place nothing is coloured: no undo step.
        return;
    }
    m_visitor->set_apply_mode(1);
    o->accept(*m_visitor, true);
    host->push_undo();
    host->refresh();
}

void mouse_std_color::mouse_down(QObject*, mouse_button button, shift_state, int x, int y)
{
    if (button != mb_right) {
        return;
    }
    zel::p_interface* host = tools_host();
    if (!host) {
        return;
    }
    zel::object* o = m_visitor ? part_under_mouse(*host, x, y, true) : nullptr;
    QMenu* menu = o ? host->get_context_menu() : nullptr;
    if (menu) {
        zel::menus::quorvane_color_bcm_visitor menu_visitor;
        zel::menus::fill_catalogue_color_menu(menu_visitor, o, m_visitor->get_color(), menu, m_visitor.get());
        host->show_context_menu(x, y, false, o);
    }
    // The tool ends: the program's own tool takes over (this one may be
    // freed by it, so nothing of it is used after).
    host->neutral_mode();
    host->refresh();
}
