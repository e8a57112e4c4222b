// mouse_std_add: the standard placing tool of the catalogue. A frame hands it
// a product (set_object_to_add) and installs it; a copy of the product (the
// ghost) then follows the mouse in a place box that sits on the object under
// the mouse which may carry the product (its reference), kept by the
// product's placing rules and shown in error where no reference takes it or
// the conflict test finds it in the way. A click adds the ghost to its
// reference (or to the design), lets it place itself and the parts it meets
// make room, and takes one undo step; with repeat a new copy follows. Two-step
// products take their position with the first click and their size from the
// mouse until the second. The right button ends the tool.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/editing/tool_end_notice.h"
#include "graphics/vector3.h"

#include <optional>
#include <string>
#include <vector>

class camera;
class projector;
class ray;

namespace zel {
class interior_object;
class object;
class object_space;
class parent_box_visitor;
class p_interface;
class placebox;
class sized_object;
} // namespace zel

class mouse_std_add : public mouse_default, public virtual object_placing_tool, public tool_end_notice
{
public:
    mouse_std_add();
    ~mouse_std_add() override;
    mouse_std_add(const mouse_std_add&) = delete;
    mouse_std_add& operator=(const mouse_std_add&) = delete;

    // A new place box made with the plug-in's translations.
    virtual zel::placebox* create_place_box();
    // Commits the ghost to the design when the box shows no error.
    virtual void add_object();
    virtual void set_position(const vector3<int>& position);
    virtual void set_size(const vector3<int>& size);
    // 0 positioning, 1 sizing, 2 ended.
    virtual void set_state(int state);

    mouse_handler* get_mouse_handler() override { return this; }
    // Takes the object over (a sized object; null just drops the one held).
    void set_object_to_add(zel::object* o, bool repeat, bool one_click) override;
    void set_layer_filter(bool visible_only) override { m_layer_filter = visible_only; }
    void set_conflict_search_flag(bool search) override { m_conflict_search = search; }
    void set_attach_as_child(bool attach) override { m_attach_as_child = attach; }
    void set_bbox_picking(bool by_bounding_box) override { m_bbox_picking = by_bounding_box; }
    bool get_layer_filter() const { return m_layer_filter; }
    bool get_conflict_search_flag() const { return m_conflict_search; }
    bool get_attach_as_child() const { return m_attach_as_child; }
    bool get_bbox_picking() const { return m_bbox_picking; }
    zel::object* get_current_object() override;

    void mouse_move(QObject* sender, shift_state shift, int x, int y) override;
    void mouse_down(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void click(QObject* sender, mouse_button button, shift_state shift, int x, int y) override;
    void activate() override;
    void deactivate() override;

    int get_state() const { return m_state; }
    zel::placebox* get_place_box() const { return m_place_box; }
    zel::object* get_reference() const { return m_reference; }
    zel::sized_object* get_ghost() const { return m_ghost; }
    zel::object* get_prototype() const { return m_object_to_add; }
    bool get_repeat() const { return m_repeat; }
    bool get_one_click() const { return m_one_click; }

    // The object under the view point (x, y) that takes the ghost; the
    // reference-search trace goes to status panel 1.
    zel::object* find_reference(int x, int y);

    // Why the place box is refused, translated, as the status line tells it
    // at a refused click (the feedback panel shows it from the move on): the
    // product's own reason, the box's message, nothing under the mouse that
    // takes the product, the object in the way, or the product's placing
    // rules at this place; empty while the box is not refused.
    const std::string& get_refusal() const { return m_refusal; }

protected:
    zel::p_interface* host() const;
    // A new place box for the ghost at the first wall of the room, in the
    // design, the tool positioning.
    void start_place_box(zel::parent_box_visitor* visitor);
    // The added object placed at the measures; it replaces itself, is
    // deleted when it asks so, or lets the parts it meets make room. The
    // object that stands in the design then; null when none stays.
    zel::sized_object* settle(zel::sized_object* added, double rotation, const vector3<int>& position,
                              const vector3<int>& size);
    void check_conflicts();
    // Whether the box at its measures meets what the ghost may not meet
    // (the first such object's name is kept for the refusal).
    bool box_blocked();
    // The refusal of the box as it stands now (see get_refusal), kept; the
    // conflict test is run again when asked (after a dialog moved the box),
    // else the last one's answer counts.
    const std::string& update_refusal(bool test_conflicts = false);
    // Puts the refusal on the status line (a refused click).
    void tell_refusal();
    // Why the part under the mouse (or one it belongs to) takes not the
    // product, as it tells it; empty when none tells.
    std::string under_mouse_reason() const;
    // Why the product cannot stand where the box is (no part takes it, the
    // room holds it): here where the product goes, as it tells it; empty
    // when it does not tell.
    virtual std::string cannot_stand_reason() const;
    // A refused click: the text on the status line and in the log, with the
    // product refused.
    void tell_refused_click(const std::string& text);
    // A refusal told before goes from the status line (an accepted click).
    void forget_refusal();
    // How many placements the tool has ended (its objects dropped: the tool
    // deactivated, or a new object handed over). A call that ran a dialog
    // compares it before and after: when the tool ended meanwhile (a page,
    // a command or another product took over while the dialog was open),
    // nothing it held may be used any more.
    unsigned get_placements_ended() const { return m_placements_ended; }
    void resolve_conflicts(zel::sized_object* placed);
    void renew_ghost();
    // Takes the design the host shows now when it is another one.
    void follow_design();
    // Deletes an object that the tool holds and the design does not.
    void discard(zel::object* o);

    int m_state = 0;
    zel::object* m_object_to_add = nullptr;
    zel::object_space* m_object_space = nullptr;
    zel::object* m_reference = nullptr;
    zel::placebox* m_place_box = nullptr;
    bool m_one_click = true;
    bool m_repeat = true;
    bool m_conflict_search = true;
    bool m_bbox_picking = true;
    bool m_layer_filter = true;
    bool m_attach_as_child = true;
    zel::sized_object* m_ghost = nullptr;

private:
    // What the last reference search found under the mouse (its name) and
    // what the last conflict test found in the way.
    std::string m_under_mouse;
    std::string m_under_mouse_id;
    // The ids of every part under the mouse at the last reference search, the nearest first.
    std::vector<std::string> m_under_mouse_ids;
    // The point on the reference the product is placed from, when the
    // product itself found its carrier (placing_carrier_finder) for a part
    // under the mouse that did not take it (D-4943).
    std::optional<vector3<int>> m_carrier_point;
    bool m_blocked = false;
    std::string m_blocker;
    // What would let the part pulled out of its place past the sliding doors
    // in front of it, when they stand in its way: a narrower module, or
    // another place or rail count when no width does.
    std::string m_doors_advice;
    std::string sliding_doors_advice(const zel::interior_object& pulled) const;
    // What stands in the room the part is pulled out through, when another
    // object does, and where in its reference the part stays clear of it.
    std::string m_pull_out_advice;
    std::string pull_out_advice(const zel::interior_object& pulled, const zel::object& blocker) const;
    std::string m_refusal;
    // The status line shows the refusal this tool told.
    bool m_refusal_told = false;
    // The status line asks for the second click of a two-click placement.
    bool m_second_click_asked = false;
    unsigned m_placements_ended = 0;

    // After the first of two clicks: the status line says the product is not
    // placed yet and what the second click does; cleared when the placement
    // ends either way.
    void ask_second_click();
    void forget_second_click();

    void delete_place_box();
    // Deletes the place box, the ghost and the prototype; forgets the reference.
    void drop_objects();
    zel::object* refine_reference(const std::vector<zel::sized_object*>& candidates, std::size_t accepted,
                                  zel::object* found) const;
};

// The world point under the view point (x, y) at the depth of the given
// point, in whole millimetres; the given point when the view gives none.
vector3<int> cursor_point_at_depth(const vector3<double>& at, int x, int y, const camera& view_camera,
                                   const projector& view_projector);

// The collection's standard placing tool; made on first use, freed with the
// other tools of the collection.
mouse_std_add& collection_std_add_tool();
void release_collection_std_add_tool();
