// The kinds of the standard placing tool for products that need more than a
// click. mouse_add_interior tells the ghost its placing step (positioning,
// then sizing) on every move. mouse_add_precise_interior opens the interior
// measuring dialog (TfInteriorMeasure) before adding: OK adds what the place
// box holds and sets the measure mode back to 2, Cancel ends the tool and
// adds nothing; OK with the box in error adds nothing either, says so on
// the status line and ends the tool. mouse_add_interior_measure_width asks
// a part's width and position in its reference (TfMeasureWidthPos) before
// adding. mouse_add_multiple_objects places a list of objects one after the
// other with one tool and takes one undo step after the last.
#pragma once

#include "catalogue/editing/interior_mouse.h"

#include <string>
#include <vector>

class QDialog;

namespace zel {
class wall;
class wall_obstacle;
} // namespace zel

class mouse_add_interior : public mouse_std_add
{
public:
    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;

protected:
    // Shown modally over the host's window, not as its child (its OpenGL
    // view would be flushed); the dialog's result.
    int run_dialog(QDialog& dialog);
    // OK with the box in error: nothing is added, the status line says
    // why, and the click ends the tool (repeat off). False then.
    bool box_accepted();
};

// The frames' precise placing: while positioning, the box stands at the
// floor point under the mouse (at the depth of its foot), asked without a
// height so that the product takes the height its place offers, an interior
// turned with its back to the nearest wall, in error where the product's
// rules refuse it or the conflict test finds it in the way. The first left
// click opens the dialog, also for a product handed over with one-click off
// (it is then in its sizing step while the dialog is open); a click on a
// box in error only says why on the status line, and so does a click beyond
// the room's walls (no dialog, no undo step); a point in a wall's body stands
// for the wall: the box stands against its face in the room. A product
// without a width of its own opens the dialog with the free width in front
// of the click: from the nearest wall or object on its left to the nearest
// on its right.
class mouse_add_precise_interior : public mouse_add_interior
{
public:
    // The base operation; the turn mode is cleared.
    void set_object_to_add(zel::object* o, bool repeat, bool one_click) override;
    // The dialog's measure mode: 2 after construction and after every
    // placement confirmed in the dialog.
    void set_measure_mode(int mode) override { m_measure_mode = mode; }
    int get_measure_mode() const { return m_measure_mode; }
    // 1: the dialog's turn button turns by a quarter turn.
    void set_turn_mode(int mode) override { m_turn_mode = mode; }
    int get_turn_mode() const { return m_turn_mode; }

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void add_object() override;

protected:
    // The status-line text of a refused place, translated: the product's
    // own refusal, else another object in the way, else outside the room.
    std::string refusal_text();
    // A box without a width takes the free floor along its width through
    // the click; nothing changes where that floor is unbounded.
    void take_free_width();

private:
    // Adds the ghost to the design (no reference) and lets what it stands
    // by know of it; one undo step. False, and the status line says so,
    // when the product did not stay at the measures confirmed.
    bool add_free_object();

    int m_measure_mode = 2;
    int m_turn_mode = 0;
    // The box has followed the mouse since the product came.
    bool m_positioned = false;
    // The floor point under the mouse lies on the room's floor (false on a
    // wall's body or outside a closed room).
    bool m_on_floor = true;
};

class mouse_add_interior_measure_width : public mouse_add_interior
{
public:
    // With a reference the width and position are asked first; Cancel ends
    // the tool (repeat off) and adds nothing.
    void add_object() override;
};

// The island placing tool of the made-to-measure commodes and islands: the
// precise interior tool, whose first click adds (after the width and
// position are asked in TfMeasureWidthPos) when a reference lies under the
// mouse; without one the box is drawn in two steps and TfInteriorMeasure
// opens. OK sets the measure mode back to 2; Cancel ends the tool.
class mouse_add_island : public mouse_add_precise_interior
{
public:
    // The interior move: the box goes onto the reference under the mouse.
    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void add_object() override;
};

class mouse_add_multiple_objects : public mouse_std_add, public multi_object_placing_tool
{
public:
    ~mouse_add_multiple_objects() override;

    mouse_handler* get_mouse_handler() override { return this; }
    // The objects (owned by the tool until each is added) are placed one
    // after the other, the first at once; repeat is off.
    void set_objects(std::vector<zel::sized_object*> objects, bool one_click) override;
    virtual void show_next_object();

    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    // Adds the ghost to its reference (or to the design) and goes on with
    // the next; the last one takes the undo step.
    void add_object() override;
    // The objects not placed yet are deleted; those placed stay in the
    // design and take an undo step.
    void deactivate() override;

    int get_index() const { return m_index; }
    std::size_t get_object_count() const { return m_objects.size(); }

private:
    void delete_unplaced();

    std::vector<zel::sized_object*> m_objects;
    int m_index = 0;
};

// The tools of products that hang on a wall or a wall obstacle. While the
// mouse moves they remember the wall or obstacle under it (the first the
// view picks), turn the ghost to face the viewer (not in a view straight
// down) and refuse the box where neither lies under the mouse. On adding
// they open the wall-object measuring dialog (TfMeasureObjectWall) on the
// box and the wall or obstacle; without either they only beep. OK adds the
// object; Cancel, or OK refused for an overlap, ends the tool. The
// hanging-element tool also puts the box, while positioning, on the point of
// the wall or obstacle under the mouse, and tells the ghost its placing step.
class mouse_add_precise_object_wall : public mouse_std_add
{
public:
    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void add_object() override;

    zel::wall* get_wall() const { return m_wall; }
    zel::wall_obstacle* get_wall_obstacle() const { return m_wall_obstacle; }

protected:
    // Finds the wall or obstacle under the mouse and turns the box and the
    // ghost to the viewer; false when the tool has nothing to move.
    bool prepare_move(int x, int y, bool on_surface);
    void refuse_without_wall();
    // A wall object hangs on the face of a wall or obstacle, which the
    // front and 3D views show: away from one, or in the plan, it says so.
    std::string cannot_stand_reason() const override;

    zel::wall* m_wall = nullptr;
    zel::wall_obstacle* m_wall_obstacle = nullptr;
};

// In a view straight down the mouse meets the top of the wall or obstacle
// under it: there the hanging-element tool hangs the box at
// plan_floor_distance while the clicks choose the wall and the place and
// width along it; the wall dialog then takes its exact size and place.
class mouse_add_precise_object_hanging_elements : public mouse_add_precise_object_wall
{
public:
    // How high a hanging element stands above the floor when placed from the
    // plan (0.1 mm): its bottom at 1 m.
    static constexpr int plan_floor_distance = 10000;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;

protected:
    void set_position(const vector3<int>& position) override;
    // From the plan it hangs where the click meets a wall's top.
    std::string cannot_stand_reason() const override;

private:
    // Whether the last move met a wall or obstacle in a view straight down.
    bool m_in_plan = false;
};

// The collection's kinds of the placing tool; made on first use, freed with
// the other tools of the collection.
mouse_add_interior& collection_interior_tool();
mouse_add_precise_interior& collection_precise_interior_tool();
mouse_add_interior_measure_width& collection_measure_width_tool();
mouse_add_multiple_objects& collection_multiple_objects_tool();
mouse_add_precise_object_wall& collection_wall_object_tool();
mouse_add_precise_object_hanging_elements& collection_hanging_element_tool();
// The plug-in's island tool; no catalogue control installs it.
mouse_add_island& collection_island_tool();
void release_collection_placing_tools();
