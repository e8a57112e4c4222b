// zel::sized_object: an object with a size (width, height, depth in tenths of
// a millimetre along its own x, y, z from its origin), the placing protocol
// the placing tools drive (adapt_placing_position / adapt_placing_size, then
// place) and collision boxes for conflict searches.
#pragma once

#include "modelbase/objects/collision.h"
#include "modelbase/objects/object.h"

#include <vector>

namespace zel {

class sized_object : public object
{
public:
    explicit sized_object(translation_repository* repository);
    sized_object(const sized_object& other);

    // ---- Virtual operations after zel::object's, in slot order ----

    // May change the size; false refuses it.
    virtual bool adapt_size(vector3<int>& size);
    // The base asks adapt_position, then adapt_size.
    virtual bool adapt_position_and_size(vector3<int>& position, vector3<int>& size);
    virtual void before_set_size(const vector3<int>& new_size);
    virtual void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size);
    virtual vector3<int> get_size() const;
    // The sizes under which the object is sold, produced and measured; the base answers get_size.
    virtual vector3<int> get_catalog_size() const;
    virtual vector3<int> get_production_size() const;
    virtual vector3<int> get_measured_size() const;
    // Where the measured box starts, from the origin; the base answers (0, 0, 0).
    virtual vector3<int> get_measured_position_offset() const;
    // Each sets one component through set_size.
    virtual void set_height(int height);
    virtual int get_height() const;
    virtual void set_width(int width);
    virtual int get_width() const;
    virtual void set_depth(int depth);
    virtual int get_depth() const;
    // What snapping sees of the object: a box from a local position with a
    // size, and points; the base answers its own box and its eight corners.
    virtual vector3<int> get_local_magnetize_position() const;
    virtual vector3<int> get_magnetize_size() const;
    virtual std::vector<vector3<int>> get_local_magnetize_points() const;
    virtual bool ignore_for_magnetism() const;
    // Whether the object bounds the free floor around `placed` (the room's
    // free rectangle of the measuring dialogs and the placing rules); the
    // base answers true. An object that `placed` may overlap on purpose
    // (a run it joins at a corner) answers false.
    virtual bool limits_free_floor_of(const object& placed) const;
    // The measures under which article rules classify the object; the base answers the real ones.
    virtual int get_width_type() const;
    virtual int get_height_type() const;
    virtual int get_depth_type() const;
    // Commits a placement; the base sets position and size (through their
    // adapt operations) and answers the object that now stands in the design
    // (this object).
    virtual object* place(const vector3<int>& position, const vector3<int>& size);
    // Asked while this object is placed with the mouse: placed is the object
    // or box being moved, reference the object it would be put in (or null).
    // Each may change the value; false refuses the reference. The base accepts.
    virtual bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference);
    virtual bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference);
    virtual bool adapt_placing_position_and_size(sized_object* placed, vector3<int>& position,
                                                 vector3<int>& size, object* reference);
    // The position and size to test for conflicts when use_extended_conflict_check answers true.
    virtual bool adapt_conflict_placing_position(sized_object* placed, vector3<int>& position,
                                                 object* reference);
    virtual bool adapt_conflict_placing_size(sized_object* placed, vector3<int>& size, object* reference);
    virtual bool use_extended_conflict_check() const;
    // Whether conflicts of this object's children with objects outside it are ignored.
    virtual bool filter_external_conflicts_for_child_objects() const;
    // The base answers collision_box(*this).
    virtual collision_box get_bounding_collision_box() const;
    // The base answers the bounding box alone.
    virtual std::vector<collision_box> get_collision_boxes() const;
    virtual std::vector<collision_box> get_selection_boxes() const;
    virtual bool use_detailed_collision_boxes_for_remarks() const;
    virtual int get_remark_detailed_collision_box_front_offset() const;
    // Whether the object's box stands in the room of its object space: its
    // corners inside the floor (a wall's inner face counts as inside); when
    // strict, also between the floor and the ceiling (under the slopes).
    // True outside a space and while the room is not closed.
    virtual bool inside_room(bool strict) const;
    // Whether a size read from a file below zero in some direction is kept:
    // the base keeps it (a wall obstacle's depth may point out of its wall).
    // A class that answers false refuses it: the size it had before reading
    // stays, and the file and key are told.
    virtual bool keeps_negative_read_size() const;

    // ---- Size ----

    // adapt_size, then (when the size changed) before_set_size, the new size,
    // a new publish, on_set_size(old, new) and a vector3i_change_message
    // (SIZE_AND_POSITION, SIZE_CHANGED). Callers read back what was taken.
    // False when refused.
    bool set_size(const vector3<int>& size);

    // The position was typed exactly: placing rules do not snap it.
    void set_precise_placing(bool precise) { m_precise_placing = precise; }
    bool precise_placing() const { return m_precise_placing; }
    // Axes along which the object may be resized.
    void set_resize_axes(const vector3b& axes) { m_resize_axes = axes; }
    const vector3b& get_resize_axes() const { return m_resize_axes; }

    bool accept(visitor& v, bool go_up) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

private:
    vector3<int> m_size;
    vector3b m_resize_axes{true, true, true};
    bool m_precise_placing = false;
};

} // namespace zel
