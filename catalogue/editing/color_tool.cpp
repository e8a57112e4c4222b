// The colouring tool.
#include "catalogue/editing/color_tool.h"

#include "catalogue/data/collection_holder.h"
#include "catalogue/data/feedback.h"
#include "catalogue/doors/door_color_visitors.h"
#include "catalogue/menus/color_menu.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/space_queries.h"
#include "modelbase/ui_constants.h"

#include <QMenu>

namespace {

std::unique_ptr<mouse_std_color> colouring_tool;

zel::p_interface* tools_host()
{
    return current_frame_collection().get_frame_host();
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

zel::object* mouse_std_color::prepare_visitor(zel::p_interface& host, int x, int y)
{
    camera* view_camera = host.get_view_camera();
    projector* view_projector = host.get_view_projector();
    zel::object* o = host.pick_object(x, y, view_camera, view_projector);
    if (!o || dynamic_cast<zel::placebox*>(o) || !m_visitor) {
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
    if (zel::object* o = host ? prepare_visitor(*host, x, y) : nullptr) {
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
    zel::object* o = button == mb_left && host ? prepare_visitor(*host, x, y) : nullptr;
    if (!o) {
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
    zel::object* o = host->pick_object(x, y, host->get_view_camera(), host->get_view_projector());
    QMenu* menu = o && m_visitor ? host->get_context_menu() : nullptr;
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
