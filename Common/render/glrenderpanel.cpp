// The main view's panel: fonts per context, the program's view resources
// once, rendering through the main view, mouse events to the owner.
#include "Common/render/glrenderpanel.h"

#include "Common/render/main_view_resources.h"
#include "Common/render/scene_batches.h"
#include "Common/render/view_markers.h"
#include "Common/render/opengl_renderer.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QMouseEvent>

glrenderpanel::glrenderpanel(QWidget* parent, const camera* cam, const projector* proj, bool software_format)
    : glpanel(parent, software_format), m_view(cam, proj)
{
    setMouseTracking(true);
}

glrenderpanel::~glrenderpanel()
{
    if (has_context()) {
        makeCurrent();
        release_gl_resources();
        doneCurrent();
    }
}

void glrenderpanel::initializeGL()
{
    glpanel::initializeGL();
    if (!has_context()) {
        return;
    }
    glutil::init_view_resources();
    // The labels' display lists are compiled with the first draws on their
    // worker, or at the first render where no worker readied them.
    m_view.set_fonts({});
}

void glrenderpanel::ready_fonts()
{
    if (!m_view.get_fonts().horizontal) {
        m_view.set_fonts(glutil::make_overlay_fonts());
    }
}

void glrenderpanel::ready_first_draws()
{
    if (m_view.get_camera_marker()) {
        glutil::ready_camera_marker_texture(glutil::get_textured_eye());
    }
}

void glrenderpanel::prepare_first_draws()
{
    if (!m_view.get_shaders_only()) {
        glutil::scene_batches::prepare_colour_draw();
    }
    if (m_view.get_camera_marker()) {
        glutil::prepare_camera_marker_draw(glutil::get_textured_eye());
    }
    ready_fonts();
}

void glrenderpanel::release_gl_resources()
{
    m_kept.release();
    m_view.set_fonts({});
}

void glrenderpanel::render()
{
    ready_fonts();
    m_kept.set_background(clear_color());
    m_view.render(get_renderer(), m_space, width(), height(), glutil::get_textured_eye(), &m_kept);
}

scene_assistant_icon* glrenderpanel::pick_assistant_icon(int x, int y)
{
    if (!has_context()) {
        return nullptr;
    }
    makeCurrent();
    scene_assistant_icon* icon = m_view.pick_assistant_icon(m_space, x, y, width(), height());
    doneCurrent();
    return icon;
}

std::vector<glutil::icon_place> glrenderpanel::assistant_icon_places() const
{
    if (!m_space || !m_view.get_assistant_icons()) {
        return {};
    }
    return glutil::assistant_icon_places(*m_space, m_view.get_ruler_size());
}

// The handlers (the mouse tools behind them) run inside the command guard.
void glrenderpanel::mouseMoveEvent(QMouseEvent* event)
{
    if (on_mouse_move) {
        zel::ui::run_guarded("mouse move", [&] { on_mouse_move(to_mouse_args(*event)); });
    }
}

void glrenderpanel::mousePressEvent(QMouseEvent* event)
{
    // The dialogs that the press opens stand beside it.
    zel::ui::note_view_press(event->globalPosition().toPoint());
    if (on_mouse_down) {
        zel::ui::run_guarded("mouse down", [&] { on_mouse_down(to_mouse_args(*event)); });
    }
}

void glrenderpanel::mouseReleaseEvent(QMouseEvent* event)
{
    const mouse_event_args args = to_mouse_args(*event);
    if (on_mouse_up) {
        zel::ui::run_guarded("mouse up", [&] { on_mouse_up(args); });
    }
    if (on_click && rect().contains(event->position().toPoint())) {
        zel::ui::run_guarded("mouse click", [&] { on_click(args); });
    }
}

void glrenderpanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (on_double_click) {
        zel::ui::run_guarded("mouse double click", [&] { on_double_click(to_mouse_args(*event, true)); });
    }
}
