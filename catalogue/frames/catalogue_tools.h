// The plug-in's own placing and colouring tools, offered to the frames by the
// collection (placing_tools.h). The placing tool shows a place box for the
// object to add under the mouse, on the floor, kept by the object's placing
// rules (adapt_placing_position, adapt_placing_size: a refusal shows the box
// in error) and by the test pass of the conflict loop (a box meeting what its
// object may not meet shows in error too); the size is asked with height 0,
// so that the object takes the height its place offers; a left click opens
// the measuring dialog on the
// box (TfInteriorMeasure, in the tool's measure mode; while it is open the
// object and the box are placed precisely, and an object of two-click
// placing is in its sizing step), and OK adds a copy to
// the design with the box's rotation, position and size, runs the conflict
// loop's resolve pass on it (the parts it meets make room) and takes an undo
// step, while Cancel adds nothing and ends the tool; the right button returns
// to the neutral tool.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "catalogue/editing/color_tool.h"
#include "catalogue/frames/placing_tools.h"

#include <memory>

class std_color_visitor;

namespace zel {
class object;
class object_color;
class placebox;
class sized_object;
} // namespace zel

class catalogue_add_tool : public mouse_default, public virtual object_placing_tool
{
public:
    catalogue_add_tool();
    ~catalogue_add_tool() override;

    mouse_handler* get_mouse_handler() override { return this; }
    void set_object_to_add(zel::object* o, bool repeat, bool single_click) override;
    void set_layer_filter(bool) override {}
    void set_conflict_search_flag(bool search) override { m_conflict_search = search; }
    void set_attach_as_child(bool) override {}
    // The measuring dialog's mode: 2 after construction and after every
    // confirmed placement.
    void set_measure_mode(int mode) override { m_measure_mode = mode; }
    int get_measure_mode() const { return m_measure_mode; }
    // 1: the dialog's turn button turns by a quarter turn; cleared by set_object_to_add.
    void set_turn_mode(int mode) override { m_turn_mode = mode; }
    int get_turn_mode() const { return m_turn_mode; }

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    zel::placebox* get_place_box() const { return m_box; }
    bool is_active() const { return m_active; }
    zel::sized_object* get_prototype() const { return m_prototype.get(); }

private:
    void delete_place_box();
    // The measuring dialog on the place box; true after OK.
    bool confirm_measures();
    // The status-line text of a refused place, translated.
    std::string refusal_text() const;

    std::unique_ptr<zel::sized_object> m_prototype;
    zel::placebox* m_box = nullptr;
    bool m_repeat = false;
    // Placed with one click: the measures are no sizing step.
    bool m_single_click = true;
    bool m_positioned = false;
    bool m_active = false;
    bool m_conflict_search = true;
    int m_measure_mode = 2;
    int m_turn_mode = 0;
};

// The placing tool the plug-in's collection offers; made on first use (the
// colouring tool is mouse_std_color, catalogue/editing/color_tool.h).
catalogue_add_tool& catalogue_placing_tool();
// Frees both before the plug-in is unloaded; an installed one is first
// replaced by the view's neutral tool.
void release_catalogue_tools();
