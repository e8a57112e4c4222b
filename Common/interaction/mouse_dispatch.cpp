// The views' calling patterns of the mouse handler interface.
#include "Common/interaction/mouse_dispatch.h"

void main_view_mouse_dispatch::set_mouse_handler(mouse_handler* handler)
{
    // Setting the current handler again does nothing, so it is not deactivated and reactivated in
    // the middle of its work.
    if (handler == m_handler) {
        return;
    }
    if (m_handler) {
        m_handler->deactivate();
    }
    // Switched between the two calls: the old handler is still current during its deactivate, and
    // the new one already is during its activate.
    m_handler = handler;
    if (m_handler) {
        m_handler->activate();
    }
}

// Has the same effect as setting a null handler.
void main_view_mouse_dispatch::close()
{
    if (m_handler) {
        m_handler->deactivate();
    }
    m_handler = nullptr;
}

void main_view_mouse_dispatch::move(QObject* sender, shift_state shift, int x, int y)
{
    // Stored even without a handler, because click and double_click carry no position of their
    // own.
    m_shift = shift;
    m_x = x;
    m_y = y;
    if (m_handler) {
        m_handler->mouse_move(sender, shift, x, y);
    }
}

void main_view_mouse_dispatch::down(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    m_button = button;
    m_shift = shift;
    m_x = x;
    m_y = y;
    if (m_handler) {
        m_handler->mouse_down(sender, button, shift, x, y);
    }
}

void main_view_mouse_dispatch::up(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    if (m_handler) {
        m_handler->mouse_up(sender, button, shift, x, y);
    }
}

void main_view_mouse_dispatch::click(QObject* sender)
{
    if (m_handler) {
        // Button from the last press, the rest from the last press or move: down at (10, 20), then
        // a move to (12, 21), reports (12, 21).
        m_handler->click(sender, m_button, m_shift, m_x, m_y);
    }
}

void main_view_mouse_dispatch::double_click(QObject* sender)
{
    if (m_handler) {
        m_handler->double_click(sender, m_button, m_shift, m_x, m_y);
    }
}

void panel_mouse_dispatch::down(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    // Set before the handler test, so a handler installed while the button is down receives drags.
    m_held = true;
    if (m_handler) {
        m_handler->mouse_down(sender, button, shift, x, y);
    }
}

void panel_mouse_dispatch::move(QObject* sender, shift_state shift, int x, int y)
{
    if (!m_handler) {
        return;
    }
    if (m_held) {
        m_handler->mouse_drag(sender, shift, x, y);
    } else {
        m_handler->mouse_move(sender, shift, x, y);
    }
}

void panel_mouse_dispatch::up(QObject* sender, mouse_button button, shift_state shift, int x, int y)
{
    // Cleared first, so a move arriving during mouse_up is no longer a drag.
    m_held = false;
    if (m_handler) {
        m_handler->mouse_up(sender, button, shift, x, y);
    }
}
