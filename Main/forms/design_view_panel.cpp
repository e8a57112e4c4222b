// The main view's panel: the design through the renderer, mouse events out.
#include "Main/forms/design_view_panel.h"

#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"

#include <QMouseEvent>

namespace {

// Draws the design with the renderer and turns Qt mouse events into calls of the owner's handlers.
// Each event is translated into the program's own button, modifier state and whole pixel position
// before it is passed on. A click is put together here from a press and a release, with
// m_pressed_here carrying the press from one event to the other.
mouse_button button_of(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton:
        return mb_right;
    case Qt::MiddleButton:
        return mb_middle;
    // Any further button, such as a side button, counts as the left one.
    default:
        return mb_left;
    }
}

shift_state shift_of(const QMouseEvent& e)
{
    shift_state s = 0;
    const Qt::KeyboardModifiers keys = e.modifiers();
    // These are the buttons held after the event, so on a release the released button is missing
    // from the state and is told only by button_of.
    const Qt::MouseButtons buttons = e.buttons();
    s |= keys.testFlag(Qt::ShiftModifier) ? ss_shift : 0;
    s |= keys.testFlag(Qt::AltModifier) ? ss_alt : 0;
    s |= keys.testFlag(Qt::ControlModifier) ? ss_ctrl : 0;
    s |= buttons.testFlag(Qt::LeftButton) ? ss_left : 0;
    s |= buttons.testFlag(Qt::RightButton) ? ss_right : 0;
    s |= buttons.testFlag(Qt::MiddleButton) ? ss_middle : 0;
    return s;
}

int x_of(const QMouseEvent& e)
{
    return static_cast<int>(e.position().x());
}

int y_of(const QMouseEvent& e)
{
    return static_cast<int>(e.position().y());
}

} // namespace

design_view_panel::design_view_panel(QWidget* parent, bool software_format) : glpanel(parent, software_format)
{
    setObjectName("render_panel");
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

design_view_panel::~design_view_panel() = default;

void design_view_panel::render()
{
    if (!m_space || !m_camera || !m_projector) {
        return;
    }
    opengl_renderer& renderer = get_renderer();
    // The two modes are cast to their common base because both branches of the conditional must
    // have one type.
    renderer.set_render_mode(m_shaders_only ? static_cast<render_mode*>(&get_color_mode_shaders())
                                            : static_cast<render_mode*>(&get_color_mode()));
    renderer.set_category_mask(m_mask);
    renderer.set_multipass(false);
    renderer.set_shadow_volume_map(nullptr);
    renderer.set_post_processor(nullptr);
    renderer.render(*m_space, *m_camera, *m_projector);
}

void design_view_panel::mouseMoveEvent(QMouseEvent* event)
{
    if (on_mouse_move) {
        on_mouse_move(shift_of(*event), x_of(*event), y_of(*event));
    }
}

void design_view_panel::mousePressEvent(QMouseEvent* event)
{
    m_pressed_here = true;
    if (on_mouse_down) {
        on_mouse_down(button_of(event->button()), shift_of(*event), x_of(*event), y_of(*event));
    }
}

void design_view_panel::mouseReleaseEvent(QMouseEvent* event)
{
    if (on_mouse_up) {
        on_mouse_up(button_of(event->button()), shift_of(*event), x_of(*event), y_of(*event));
    }
    // A press and a release over the panel make a click.
    if (m_pressed_here && rect().contains(event->position().toPoint()) && on_click) {
        // Reached after on_mouse_up, and for whichever button was released.
        on_click();
    }
    m_pressed_here = false;
}

void design_view_panel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release. Clearing the flag keeps the second release
    // from counting as another click, so a double-click gives one on_click and one
    // on_double_click.
    m_pressed_here = false;
    if (on_mouse_down) {
        on_mouse_down(button_of(event->button()), shift_of(*event) | ss_double, x_of(*event), y_of(*event));
    }
    if (on_double_click) {
        on_double_click();
    }
}
