// mouse_distance_to_object: sets the distance of a placed object from a wall
// or another object. The first click chooses the object to move (its whole
// top-level object, outlined green), the second the wall or object to measure
// from (outlined blue); the distance dialog then moves the first object, and
// OK keeps the move as an undo step while Cancel returns to the last one.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/primitives/box.h"

class room_view;

namespace zel {
class object;
class sized_object;
class wall;
} // namespace zel

class mouse_distance_to_object : public mouse_default
{
public:
    explicit mouse_distance_to_object(room_view& view);
    ~mouse_distance_to_object() override;

    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    // The object to move, outlined; the object menu's command then sets state 1.
    void set_main_object(zel::sized_object* o);
    void set_state(int state) { m_state = state; }
    int get_state() const { return m_state; }
    zel::sized_object* main_object() const { return m_main; }
    const primitives::box& main_marker() const { return m_main_marker; }
    const primitives::box& target_marker() const { return m_target_marker; }

private:
    void set_target_wall(zel::wall* w);
    void set_target_object(zel::sized_object* o);
    void remove_markers();

    room_view& m_view;
    zel::sized_object* m_main = nullptr;
    zel::sized_object* m_target_object = nullptr;
    zel::wall* m_target_wall = nullptr;
    primitives::box m_main_marker;
    primitives::box m_target_marker;
    int m_state = 0;
};
