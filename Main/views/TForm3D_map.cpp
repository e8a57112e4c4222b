// The 3D window's map: the room seen from above, the camera's view drawn over
// it, placing and aiming the camera, and moving the current light.
#include "Main/views/TForm3D.h"
#include "Main/views/window3d_panel.h"

#include "Main/views/view_camera.h"

#include "Common/render/offscreen.h"
#include "Common/render/opengl_renderer.h"

#include "graphics/projection.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"

#include <QPainter>
#include <QTabWidget>

#include <cmath>
#include <numbers>

// Tries 32, 24 and then 16 bits and stops at the first that renders. Each failure is logged, and
// if all three fail the previous bitmap is kept. Exceptions other than render_exception pass to
// the caller.
void TForm3D::render_map_bitmap()
{
    if (!m_design.render_scene) {
        return;
    }
    for (int bits : {32, 24, 16}) {
        try {
            m_map_bitmap = render_to_bitmap(*m_design.render_scene, m_map_camera, m_map_projector, bits);
            return;
        } catch (const render_exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("3D window map: ") + e.what());
        }
    }
}

void TForm3D::NavigationBoxPaint(QPainter& painter)
{
    painter.fillRect(0, 0, NavigationBox->width(), NavigationBox->height(), Qt::white);
    if (!m_map_bitmap.isNull()) {
        blit_bitmap(painter, m_map_bitmap, 0, 0, NavigationBox->width(), NavigationBox->height());
    }
    // Uses the camera and projector that rendered the bitmap, so the overlay lines up with the
    // room beneath it. The depth is dropped.
    auto point = [this](const vector3<double>& p) {
        const vector3<double> s = project(p, m_map_camera, m_map_projector);
        return QPointF(s.x, s.y);
    };
    if (pcControls->currentWidget() == tsGeneral) {
        const double f = projector.get_farplane_distance();
        const double n = projector.get_nearplane_distance();
        // Dividing by 360 instead of 180 halves the angle while turning degrees into radians. With
        // a field of view of 90 degrees t is 1, so at distance 100 the view reaches 100 to each
        // side.
        const double t = std::tan(projector.get_hfov() * std::numbers::pi / 360.0);
        const vector3<double> P = m_camera.get_position();
        const vector3<double> D = m_camera.get_direction();
        vector3<double> S = cross(m_camera.get_updir(), D);
        const double length = S.length();
        // S points sideways and needs unit length for the widths below to be right. If the up and
        // view directions are parallel the cross product is zero; it is then left so, which avoids
        // a division by zero and draws the view as a line.
        if (length > 0.0) {
            S = S * (1.0 / length);
        }
        const QPointF p = point(P);
        const QPointF f1 = point(P + D * f + S * (t * f));
        const QPointF f2 = point(P + D * f - S * (t * f));
        const QPointF n1 = point(P + D * n + S * (t * n));
        const QPointF n2 = point(P + D * n - S * (t * n));
        painter.setPen(QPen(Qt::red));
        painter.drawLine(p, f1);
        painter.drawLine(f1, f2);
        painter.drawLine(f2, p);
        painter.drawLine(n1, n2);
    } else if (pcControls->currentWidget() == tsLights && m_current_light >= 0 && m_design.space) {
        const refcount_ptr<zel::light> l = m_design.space->get_light(m_current_light);
        if (l) {
            const vector3<int>& lp = l->get_position();
            const QPointF c = point(vector3<double>(lp.x, lp.y, lp.z));
            painter.setPen(QPen(Qt::black));
            painter.setBrush(Qt::yellow);
            painter.drawEllipse(QRectF(c.x() - 4, c.y() - 4, 8, 8));
        }
    }
}

// On the general tab the first click places the camera and the second fixes its heading, with
// m_aiming telling them apart. On the lights tab a click moves the current light.
void TForm3D::NavigationBoxMouseDown(int x, int y)
{
    if (pcControls->currentWidget() == tsGeneral) {
        if (!m_aiming) {
            // Shadows stay off from the first click to the second, which restores them from the
            // settings.
            get_renderer().set_shadows(false);
            m_aim_start_x = m_aim_current_x = x;
            m_aim_start_y = m_aim_current_y = y;
            m_aiming = true;
            try {
                const vector3<double> p =
                    unproject(vector3<double>(x, y, 0.0), m_map_camera, m_map_projector);
                // Only x and z come from the map, since a point seen from above gives no useful
                // height. If unproject throws, the viewpoint is unchanged but aiming has already
                // begun.
                viewpoint.x = p.x;
                viewpoint.z = p.z;
                // From the view over the room the camera steps into it: at the
                // start height, looking level.
                if (viewpoint.y > room_height()) {
                    viewpoint.y = start_height;
                    vertical_angle = 0.0;
                    show_camera_on_bars();
                }
            } catch (const std::exception& e) {
                get_debug().log(DEBUG_ERROR, std::string("3D window map: ") + e.what());
            }
        } else {
            m_aim_current_x = x;
            m_aim_current_y = y;
            m_aiming = false;
            // The heading comes from the pixel offset between the two clicks: from (100, 100) to
            // (130, 100) it is heading_of(30, 0).
            horizontal_angle =
                views::heading_of(m_aim_current_x - m_aim_start_x, m_aim_current_y - m_aim_start_y);
            get_renderer().set_shadows(m_settings->shader_options && m_settings->shadows_on);
        }
        apply_camera();
    } else if (pcControls->currentWidget() == tsLights && m_current_light >= 0 && m_design.space) {
        const refcount_ptr<zel::light> l = m_design.space->get_light(m_current_light);
        if (!l) {
            return;
        }
        try {
            const vector3<double> p = unproject(vector3<double>(x, y, 0.0), m_map_camera, m_map_projector);
            // The casts cut off the fraction towards zero, so 1234.9 becomes 1234. The light keeps
            // its height, which is set by the slider.
            l->set_position({static_cast<int>(p.x), l->get_position().y, static_cast<int>(p.z)});
        } catch (const std::exception& e) {
            get_debug().log(DEBUG_ERROR, std::string("3D window map: ") + e.what());
            // Leaves before lights_changed, so a failed move doesn't mark the lighting as set by
            // hand.
            return;
        }
        lights_changed();
        repaint_view();
    }
}

// Turns the camera to follow the pointer between the two clicks, by the same rule as the second
// click. No button state is checked; m_aiming alone decides.
void TForm3D::NavigationBoxMouseMove(int x, int y)
{
    if (!m_aiming) {
        return;
    }
    m_aim_current_x = x;
    m_aim_current_y = y;
    horizontal_angle = views::heading_of(x - m_aim_start_x, y - m_aim_start_y);
    apply_camera();
}
