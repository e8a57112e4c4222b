// Qt mouse events in the terms of the mouse handler interface: the button and
// the shift state (keys and buttons held).
#pragma once

#include "Common/interaction/mouse_handler.h"

#include <Qt>

class QMouseEvent;

mouse_button to_mouse_button(Qt::MouseButton button);
shift_state to_shift_state(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons, bool double_click = false);

// A mouse event as the handlers take it; positions in whole pixels of the widget.
struct mouse_event_args
{
    mouse_button button = mb_left;
    shift_state shift = 0;
    int x = 0;
    int y = 0;
};
mouse_event_args to_mouse_args(const QMouseEvent& event, bool double_click = false);
