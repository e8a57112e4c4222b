// The placing tools: a new room object follows the mouse as a ghost (a
// placebox over a clone of the prototype) and is added to the design on a
// click (one step) or on a second click that sizes it (two steps). Obstacles
// and wall objects are finished in their measuring dialogs; the wall
// obstacle snaps to the nearest wall and turns its footprint.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "graphics/vector3.h"

#include <memory>

class room_view;

namespace zel {
class object;
class placebox;
class sized_object;
class wall;
} // namespace zel

// The measuring dialogs the placing tools open over the ghost; true on OK
// (the ghost then holds the measured position and size).
class placing_dialogs
{
public:
    virtual ~placing_dialogs();
    virtual bool measure_obstacle(zel::placebox& ghost) = 0;
    virtual bool measure_wall_object(zel::placebox& ghost) = 0;
};

class mouse_main_std_add : public mouse_default
{
public:
    enum placing_state { positioning = 0, sizing = 1, inactive = 2 };

    mouse_main_std_add(room_view& view, placing_dialogs& dialogs);
    ~mouse_main_std_add() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    // Takes the prototype; every placement places a clone of it.
    void start_placing(std::unique_ptr<zel::object> prototype, bool repeat, bool one_step, bool allow_error);

    int state() const { return m_state; }
    zel::placebox* ghost() const { return m_ghost.get(); }
    zel::sized_object* placed_clone() const { return m_clone.get(); }
    // Whether a measuring dialog of this tool is open.
    bool in_dialog() const { return m_in_dialog; }

protected:
    virtual void create_ghost();
    virtual void commit();
    virtual bool may_start_in_error() const { return m_allow_error; }
    virtual bool adapt_position(vector3<int>& position, int step);
    virtual bool adapt_size(vector3<int>& size, int step);

    // The default commit: the clone joins the ghost's reference (or the
    // design) with the ghost's rotation, position and size; an undo snapshot.
    // False when the ghost is in error and nothing was added.
    bool add_clone_to_design();
    // Runs a modal dialog; mouse events that reach the tool meanwhile are ignored.
    template <typename F> bool run_dialog(F&& dialog)
    {
        m_in_dialog = true;
        struct reset
        {
            bool& flag;
            ~reset() { flag = false; }
        } guard{m_in_dialog};
        return dialog();
    }
    void free_ghost();
    // The dialog's answer, false when the tool was left while it was open
    // (the tool then lets go of everything).
    bool finish_dialog(bool ok);

    room_view& m_view;
    placing_dialogs& m_dialogs;
    int m_state = positioning;
    std::unique_ptr<zel::object> m_prototype;
    bool m_repeat = false;
    std::unique_ptr<zel::placebox> m_ghost;
    std::unique_ptr<zel::sized_object> m_clone;
    bool m_one_step = false;
    bool m_allow_error = false;
    bool m_in_dialog = false;
};

// Box and geometry obstacles: sized with the mouse, then measured.
class mouse_main_add_obstacle : public mouse_main_std_add
{
public:
    using mouse_main_std_add::mouse_main_std_add;
    ~mouse_main_add_obstacle() override;

protected:
    void commit() override;
};

// The turn of a dragged footprint (x, z) that makes both non-negative: the
// turned size and the extra rotation in degrees (0, 90, 180 or 270).
struct footprint_turn
{
    vector3<int> size;
    int rotation;
};
footprint_turn turn_footprint(const vector3<int>& size);

// An obstacle standing against a wall: on the floor, snapped to the nearest
// wall, 100 mm deep.
class mouse_main_add_wall_obstacle : public mouse_main_std_add
{
public:
    using mouse_main_std_add::mouse_main_std_add;
    ~mouse_main_add_wall_obstacle() override;

    zel::wall* snapped_wall() const { return m_wall; }

protected:
    void create_ghost() override;
    void commit() override;
    bool may_start_in_error() const override { return true; }
    bool adapt_position(vector3<int>& position, int step) override;
    bool adapt_size(vector3<int>& size, int step) override;

private:
    zel::wall* m_wall = nullptr;
};

// Doors and windows in a wall, finished in the wall-object dialog over the
// front view of the wall.
class mouse_main_addwallobjects : public mouse_main_std_add
{
public:
    using mouse_main_std_add::mouse_main_std_add;
    ~mouse_main_addwallobjects() override;

protected:
    void commit() override;
};
