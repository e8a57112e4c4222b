// mouse_main_standard: the tool of the main view when no other task is under
// way. It follows the mouse (object, guide line or remark under the pointer,
// reported in the status bar, plan coordinates over empty floor), chooses the
// cursor, drags through the hovered object's drag handler (walls in the plan
// view through the wall drag, guide lines through the guide drag) with one
// undo snapshot per drag, deletes with the delete modifier held, opens the
// right-click menus and forwards events to the assistant icons.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/vector3.h"

#include <string>

class drag_handler;
class guide_drag_handler;
class room_view;
class wall_drag_handler;

namespace zel {
class object;
}

// The modifiers that turn a click into a delete: Alt, and Shift for desktops
// whose window manager takes Alt with a mouse button.
inline constexpr shift_state delete_modifiers = ss_alt | ss_shift;

// Brings the hover state of the design up to date for the pointer; true when
// an assistant icon is under the pointer (nothing else was then changed).
bool update_hover(room_view& view, QObject* sender, shift_state shift, int x, int y);
// Status bar and hint for an object, and their clearing.
void show_object_status(room_view& view, const zel::object& o);
void clear_object_status(room_view& view);
// The plan point under the pixel in millimetres: "(X,Z)".
std::string plan_coordinates_text(const vector3<double>& point);

// A move asks for the view's redraw (room_view::set_needs_refresh) only when
// what the view shows of it changes: the hover, the marked guide, the
// measures, an assistant icon, a drag.
class mouse_main_standard : public mouse_default
{
public:
    // The two handlers are the program's; not owned.
    mouse_main_standard(room_view& view, wall_drag_handler& wall_drag, guide_drag_handler& guide_drag);
    ~mouse_main_standard() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void mouse_up(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    bool is_dragging() const { return m_dragging; }
    drag_handler* current_drag_handler() const { return m_drag; }

private:
    // The hover, the cursor and the status under the pointer.
    void follow_pointer(QObject* sender, shift_state shift, int x, int y);
    void delete_at(QObject* sender, shift_state shift, int x, int y);
    zel::object* drag_candidate(int x, int y);
    // The wall drag for a wall seen straight down in the floor plan, else the object's own.
    drag_handler* handler_for(zel::object& candidate);

    room_view& m_view;
    wall_drag_handler& m_wall_drag;
    guide_drag_handler& m_guide_drag;
    drag_handler* m_drag = nullptr;
    bool m_dragging = false;
};
