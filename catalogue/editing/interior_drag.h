// The drag handlers of interior parts: interior_std_drag moves a part within
// its module or into another object under the mouse that takes it, through
// a place box that stands for the part while the button is held (checked by
// the part's placing rules and the conflict test, shown in error where the
// part cannot stand); only the release commits the box to the part and lets
// the parts it now meets make room. corner_sub_shelf_drag moves the corner
// part that holds the dragged sub-shelf; module_internal_side_drag moves an
// internal side within its module (never onto or past another one) or into
// another walled module. One static instance of each (get_interior_std_drag,
// get_corner_sub_shelf_drag, get_module_internal_side_drag and those of the
// drags that end in a dialog, below) lives while the plug-in is loaded.
#pragma once

#include "Common/interaction/drag_handler.h"

namespace zel {
class object;
class object_space;
class p_interface;
class placebox;
class sized_object;
} // namespace zel

class interior_std_drag : public drag_handler
{
public:
    interior_std_drag() = default;
    ~interior_std_drag() override;
    interior_std_drag(const interior_std_drag&) = delete;
    interior_std_drag& operator=(const interior_std_drag&) = delete;

    // The part under the mouse (a sized object in a design) gets a place box
    // at its place in its parent.
    void begin(zel::object* object, int x, int y) override;
    // The box to the mouse point at its depth in the view, in the object
    // under the mouse that takes the part.
    void drag_to(int x, int y) override;
    // Commits the box when the mouse moved (a click moves nothing), then
    // removes it.
    void end() override;

    // Commits the box to the part unless it shows an error.
    virtual void drop();
    // A further test of the box after each move; none here.
    virtual void check_position();

    zel::placebox* get_place_box() const { return m_placebox; }
    zel::sized_object* get_object() const { return m_object; }

    // The host whose view the drags use; null: the collection's host (tests
    // install their own).
    static void set_host(zel::p_interface* host);
    // The installed host, else the collection's.
    static zel::p_interface* get_host();

protected:
    zel::p_interface* host() const;
    // The box for the part at its place in its parent; with position_first
    // the position is copied before the size.
    void start_box(zel::object* object, bool position_first);
    void check_conflicts();
    void resolve_conflicts();
    void delete_place_box();

    zel::sized_object* m_object = nullptr;
    zel::object_space* m_object_space = nullptr;
    zel::placebox* m_placebox = nullptr;
    bool m_moved = false;
};

class corner_sub_shelf_drag : public interior_std_drag
{
public:
    // The drag moves the corner part that holds the sub-shelf.
    void begin(zel::object* object, int x, int y) override;
};

class module_internal_side_drag : public interior_std_drag
{
public:
    // In its own module the side moves and the parts beside it follow; in
    // another module it goes in there and its old module joins the two
    // compartments it separated.
    void drop() override;
    // Within its own module the side can neither reach nor pass another
    // internal side.
    void check_position() override;
};

// The drags that end in a measuring dialog. std_precise_drag (fitting
// panels) opens the interior measuring dialog on the box when the part is
// released after a move, also over a place in error; OK drops the part
// where the dialog put the box (not while the box is in error), Cancel
// leaves it where it was. end_side_precise_drag (end sides) starts its box
// with the position before the size. interior_width_pos_drag (parts hung
// under a shelf) asks the width and position in the shelf first: a box in
// error opens nothing, a box without a reference drops at once.
class std_precise_drag : public interior_std_drag
{
public:
    void drop() override;
    // Whether the last drop committed the box to the part: OK on a box
    // without error.
    bool committed() const { return m_committed; }
    // Begin and end without a move: the dialog opens on the part's own place
    // (a context-menu command's use); answers committed().
    bool measure_in_place(zel::object* object);

protected:
    bool m_committed = false;
};

class end_side_precise_drag : public std_precise_drag
{
public:
    void begin(zel::object* object, int x, int y) override;
};

class interior_width_pos_drag : public interior_std_drag
{
public:
    void drop() override;
};

namespace zel {

// The rounded corner element's measuring step: the box starts at the
// element's place and turning, the element goes to placement step 1 and the
// box takes its size. It is run without a mouse move (the element's context
// menu calls begin and end at once), so its end always opens the dialog.
class quarter_element_precise_drag : public std_precise_drag
{
public:
    void begin(zel::object* object, int x, int y) override;
};

} // namespace zel

// Deletes a drag's place box (unbound from its master and reference first)
// and forgets it.
void delete_drag_box(zel::placebox*& box);

// The object under the view point that takes the dragged object: the first
// object under the point (place boxes and objects on switched-off layers
// left out) and the later ones below it, each tried with its ancestors,
// nearest first, through accept_object. Null when none takes it.
zel::object* find_drag_reference(int x, int y, zel::object* dragged, zel::p_interface& host);
