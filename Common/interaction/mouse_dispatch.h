// How the two kinds of view drive a mouse handler: the main view (every move is
// a move, clicks carry the last press, installing a handler activates it) and
// the 3D window's panel (moves with a button held are drags).
#pragma once

#include "Common/interaction/mouse_handler.h"

// The main view's calling pattern. The handler is not owned.
class main_view_mouse_dispatch
{
public:
    // A different handler (null allowed) deactivates the current one and
    // activates the new one; installing the current handler again does nothing.
    void set_mouse_handler(mouse_handler* handler);
    mouse_handler* get_mouse_handler() const { return m_handler; }
    // Closing the view: deactivates the current handler and forgets it.
    void close();

    void move(QObject* sender, shift_state shift, int x, int y);
    void down(QObject* sender, mouse_button button, shift_state shift, int x, int y);
    void up(QObject* sender, mouse_button button, shift_state shift, int x, int y);
    // Both take the button of the last press and the shift state and position
    // of the last move or press.
    void click(QObject* sender);
    void double_click(QObject* sender);

private:
    mouse_handler* m_handler = nullptr;
    mouse_button m_button = mb_left;
    shift_state m_shift = 0;
    int m_x = 0;
    int m_y = 0;
};

// The 3D window panel's calling pattern. No clicks, no activation.
class panel_mouse_dispatch
{
public:
    void set_mouse_handler(mouse_handler* handler) { m_handler = handler; }
    mouse_handler* get_mouse_handler() const { return m_handler; }

    void down(QObject* sender, mouse_button button, shift_state shift, int x, int y);
    void move(QObject* sender, shift_state shift, int x, int y);
    void up(QObject* sender, mouse_button button, shift_state shift, int x, int y);
    bool button_held() const { return m_held; }

private:
    mouse_handler* m_handler = nullptr;
    bool m_held = false;
};
