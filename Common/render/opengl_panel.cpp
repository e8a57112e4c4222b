// The 3D window's panel.
#include "Common/render/opengl_panel.h"

#include "Common/render/gl_draw_state.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/qt_mouse.h"
#include "Common/render/render_modes.h"
#include "modelbase/ui/command_guard.h"

#include <QMouseEvent>

// Connects a GL widget to a renderer it does not own and to a mouse handler it shares. Painting
// lends the panel's own mode to the renderer for one render call, and mouse events go through the
// dispatcher to the current handler. Camera, projector and space are plain pointers that may be
// unset, in which case nothing is rendered.
opengl_panel::opengl_panel(QWidget* parent, opengl_renderer* renderer, bool software_format)
    : glpanel(parent, software_format), m_renderer(renderer), m_mode(&get_lighting_mode())
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

opengl_panel::~opengl_panel()
{
    // The dispatcher holds a bare pointer, so it is detached before the reference that keeps the
    // handler alive is dropped.
    m_dispatch.set_mouse_handler(nullptr);
    m_handler = refcount_ptr<mouse_handler>();
}

void opengl_panel::set_camera(const camera* cam, const projector* proj)
{
    m_camera = cam;
    m_projector = proj;
}

void opengl_panel::set_mouse_handler(const refcount_ptr<mouse_handler>& handler)
{
    m_handler = handler;
    m_dispatch.set_mouse_handler(m_handler.get());
}

void opengl_panel::render()
{
    if (!m_space || !m_camera || !m_projector || !m_renderer) {
        return;
    }
    glutil::set_viewport(0, 0, width(), height());
    m_renderer->set_category_mask(10);
    m_renderer->set_layers_respected(true);
    // The renderer may serve other users, so its mode is put back after drawing. The mask and the
    // layer setting stay as set here.
    render_mode* former = m_renderer->get_render_mode();
    m_renderer->set_render_mode(m_mode);
    m_renderer->render(*m_space, *m_camera, *m_projector);
    m_renderer->set_render_mode(former);
}

// The mouse tools run inside the command guard.
void opengl_panel::mousePressEvent(QMouseEvent* event)
{
    const mouse_event_args a = to_mouse_args(*event);
    zel::ui::run_guarded("mouse down", [&] { m_dispatch.down(this, a.button, a.shift, a.x, a.y); });
}

void opengl_panel::mouseMoveEvent(QMouseEvent* event)
{
    const mouse_event_args a = to_mouse_args(*event);
    zel::ui::run_guarded("mouse move", [&] { m_dispatch.move(this, a.shift, a.x, a.y); });
}

void opengl_panel::mouseReleaseEvent(QMouseEvent* event)
{
    const mouse_event_args a = to_mouse_args(*event);
    zel::ui::run_guarded("mouse up", [&] { m_dispatch.up(this, a.button, a.shift, a.x, a.y); });
}
