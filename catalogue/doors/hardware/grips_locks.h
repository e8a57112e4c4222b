// The door hardware that a user adds to a single sliding door: the grips
// (zel::doors::grip, the base of the fixed and the lever grip) and the locks
// (zel::doors::lock, the base of the swivel and the floor lock), each a child
// of its door that sits against one of its side profiles at a fixed height,
// refuses positions where it would overlap another part of the door, builds
// its own shape and saves its side. The sliding-door hardware owns these
// classes and their operation names. Defined in catalogue/doors/hardware/grips_locks.cpp.
//
// Placing (adapt_placing_position): the reference is the door or a part of
// it; the position is in door coordinates and is snapped; the side (and the
// fixed grip's turn) is set even when the answer is false. A missing side
// profile counts as 0 wide (D-720). Lengths are tenths of a millimetre.
#pragma once

#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polyline.h"
#include "modelbase/objects/sized_object.h"

#include <string>

namespace zel::doors {

class door;

class grip : public sized_object
{
public:
    // On the fronts layer, side 0.
    explicit grip(translation_repository* repository);

    // ---- Overrides of sized_object's operations, in slot order ----

    // "side" before the sized object's keys; a missing or bad "side" takes 0
    // and is logged (file, grip, key).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;

    // ---- Non-virtual operations ----

    // 0 against the left side profile as seen facing the grip, 1 the right
    // one; a new side rebuilds the shape.
    int get_side() const { return m_side; }
    void set_side(int side);

protected:
    // The door the grip is placed on: the reference, or the door above it.
    static door* placing_door(object* reference);

private:
    int m_side = 0;
};

// An L-shaped angle plate on the door's face against a side profile; the
// flange stands at the end away from the profile.
class fixed_grip : public grip
{
public:
    // 1200 x 1200 x 100 in the default colour of "qrv_fixed_grip".
    explicit fixed_grip(translation_repository* repository);

    // ---- Overrides, in slot order ----

    // A colour of "PROFILE_COLORS".
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // On the front face (rotation 0) or, in a room divider or a double
    // filling, on the back face (rotation 180), against the nearer side
    // profile, its middle at y = 10500.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

    const primitives::extruded_polygon& get_section() const { return m_section; }

private:
    primitives::extruded_polygon m_section;
};

// A round knob with a lever mark that points to its side; always grey.
class lever_grip : public grip
{
public:
    // 500 x 500 x 400.
    explicit lever_grip(translation_repository* repository);

    // ---- Overrides, in slot order ----

    // No colour of its own.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Against the nearer side profile at z = 0, its middle at y = 10500; never turned.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;

    const primitives::extruded_polygon& get_knob() const { return m_knob; }
    const primitives::polyline& get_mark() const { return m_mark; }

private:
    primitives::extruded_polygon m_knob;
    primitives::polyline m_mark;
};

// The swivel and the floor lock share their shape: a grey cylinder through
// the lock with a key slot.
class lock : public sized_object
{
public:
    // On the fronts layer, side 0, 500 x 500 x 400.
    explicit lock(translation_repository* repository);

    // ---- Overrides of sized_object's operations, in slot order ----

    // No colour of its own.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The cylinder and the key slot.
    void do_publish(unsigned flags) override;
    // "side" before the sized object's keys; a missing or bad "side" takes 0
    // and is logged (file, lock, key).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // The cylinder (16 points, extruded by the depth) and the key slot
    // standing 5 out of both faces.
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Non-virtual operations ----

    // 0 in the left half of the door, 1 in the right half; a new side
    // rebuilds the shape.
    int get_side() const { return m_side; }
    void set_side(int side);

    const primitives::extruded_polygon& get_cylinder() const { return m_cylinder; }
    const primitives::box& get_key_slot() const { return m_key_slot; }

protected:
    // The start that both locks share: refused in a room divider and without
    // a door; otherwise the side and x against the nearer side profile. Null
    // when refused.
    door* place_at_side(sized_object* placed, vector3<int>& position, object* reference);

private:
    int m_side = 0;
    primitives::extruded_polygon m_cylinder;
    primitives::box m_key_slot;
};

// A lock cylinder through the door at grip height that locks it against the
// neighbour door one track lower.
class swivel_lock : public lock
{
public:
    // 500 x 500 x 800.
    explicit swivel_lock(translation_repository* repository);

    // ---- Overrides, in slot order ----

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Its middle at y = 10500, 100 inside the front face; only free of other
    // parts, with a lock neighbour and an opaque filling.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
};

// A small lock cylinder at the foot of the door.
class floor_lock : public lock
{
public:
    // 400 x 400 x 400.
    explicit floor_lock(translation_repository* repository);

    // ---- Overrides, in slot order ----

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Its middle at y = 270 at z = 0; only free of other parts and on a door
    // whose bottom profile is a bottom_profile_55mm.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
};

// Whether the door's neighbour in its group on the lock's side (the door
// before it for side 0, after it for side 1) runs on the track one lower in
// the same subgroup. False for a null lock or a door outside a door group.
bool has_lock_neighbour(const door* d, const lock* l);
// Whether the door's filling is segmented and every segment is opaque
// (alpha 255); a filling without segments is.
bool has_opaque_filling(const door* d);

} // namespace zel::doors
