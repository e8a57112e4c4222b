// zel::interior_grip: the base of every handle, knob, recessed grip and
// push-to-open fitting on a drawer front, flap or turning door; a grip is a
// child of the front that carries it and asks that front (a grip_holder)
// where it may sit. It keeps a reference position by which a turning door
// re-places it, knows whether it lies horizontally or vertically, and tests
// itself for collisions. The front grips own this class and its operation
// names.
#pragma once

#include "catalogue/interiors/interior_object.h"

#include <utility>
#include <vector>

namespace zel {

class interior_grip : public interior_object
{
public:
    explicit interior_grip(translation_repository* repository) : interior_object(repository) {}

    // ---- Virtual operations after interior_object's, in slot order ----

    // A long door handle that drawers refuse.
    virtual bool is_door_only() const = 0;
    // 0 horizontal, 1 vertical.
    virtual void set_handle_orientation(int orientation) = 0;
    // How far a turning door keeps the grip from its top and bottom edges (1000).
    virtual int get_min_edge_distance() const = 0;
    // For long door handles: the height above the line's base height at which
    // a turning door places the grip (0).
    virtual int get_height_above_base() const = 0;
    // Distance from the front's side edge that drawers and doors keep when the
    // grip sits at the side (350).
    virtual int get_side_distance() const = 0;
    // The unrotated model width plus 680: a narrower drawer front refuses the grip.
    virtual int get_min_front_width() const = 0;
    // The stretches along the grip's width at which it touches the front.
    virtual std::vector<std::pair<int, int>> get_fixing_ranges() const = 0;
    // Tests the grip against the parts around it and sets its error state
    // ("ERR_GRIP_BLOCKED") when one blocks it.
    virtual void check_blocked() = 0;

    // ---- Non-virtual operations ----

    int get_handle_orientation() const;
    vector3<int> get_reference_position() const;
    void set_reference_position(const vector3<int>& position);
    std::vector<refcount_ptr<object_color>> get_allowed_colors() const;
    void set_force_upright(bool value);
    bool is_force_upright() const;
    void set_force_downward(bool value);
    bool is_force_downward() const;
};

// The push-to-open fitting: a front that opens by pressing it.
class grip_zubor : public interior_grip
{
public:
    explicit grip_zubor(translation_repository* repository) : interior_grip(repository) {}
};

} // namespace zel
