// Conversion of Qt mouse events.
#include "Common/render/qt_mouse.h"

#include <QMouseEvent>

// Translates Qt's buttons and modifier keys into the handler interface's values, one button for
// the event itself and a set of bits for what is held during it; to_mouse_args joins both with the
// position.
mouse_button to_mouse_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mb_right;
    case Qt::MiddleButton:
        return mb_middle;
    // Also taken for Qt::NoButton, which move events carry, so mb_left alone does not prove a
    // press.
    default:
        return mb_left;
    }
}

shift_state to_shift_state(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons, bool double_click)
{
    shift_state s = 0;
    if (keys & Qt::ShiftModifier) {
        s |= ss_shift;
    }
    if (keys & Qt::AltModifier) {
        s |= ss_alt;
    }
    if (keys & Qt::ControlModifier) {
        s |= ss_ctrl;
    }
    if (buttons & Qt::LeftButton) {
        s |= ss_left;
    }
    if (buttons & Qt::RightButton) {
        s |= ss_right;
    }
    if (buttons & Qt::MiddleButton) {
        s |= ss_middle;
    }
    if (double_click) {
        s |= ss_double;
    }
    return s;
}

mouse_event_args to_mouse_args(const QMouseEvent& event, bool double_click)
{
    const QPointF p = event.position();
    // The cast cuts off the fraction: 12.7 becomes 12.
    return {to_mouse_button(event.button()), to_shift_state(event.modifiers(), event.buttons(), double_click),
            static_cast<int>(p.x()), static_cast<int>(p.y())};
}
