// zel::interior_grip: the base of every handle, knob, recessed grip and
// push-to-open fitting on a drawer front, flap or turning door; a grip is a
// child of the front that carries it and asks that front (a grip_holder)
// where it may sit. It keeps a reference position by which a turning door
// re-places it, knows whether it lies horizontally or vertically, and tests
// itself for collisions. The front grips own this class and its operation
// names.
#pragma once

#include "catalogue/part_base/interior_object.h"
#include "graphics/appearance.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

// Object flags of the grips.
inline constexpr const char* flag_grip_internal_force_upright = "FLAG_GRIP_INTERNAL_FORCE_UPRIGHT";
inline constexpr const char* flag_grip_internal_force_downward = "FLAG_GRIP_INTERNAL_FORCE_DOWNWARD";
inline constexpr const char* flag_place_vertical = "FLAG_PLACE_VERTICAL";
inline constexpr const char* flag_place_horizontal = "FLAG_PLACE_HORIZONTAL";
inline constexpr const char* flag_grip_calc_refpos_from_pos = "FLAG_GRIP_CALC_REFPOS_FROM_POS";

// The brush colour of the grip models' primitives.
inline constexpr unsigned char grip_grey_level = 192;

class interior_grip : public interior_object
{
public:
    // Everything zero, false or empty; the grip goes on the fronts layer.
    explicit interior_grip(translation_repository* repository);
    interior_grip(const interior_grip& other);

    // ---- Object-model operations ----

    // The grip takes the new parent's layer.
    void on_set_parent(object* old_parent, object* new_parent) override;
    // A grip in error is drawn with red pens, otherwise with black ones.
    void do_set_error_state(int state) override;
    void do_reset_error_state() override;
    // With an allowed-colour group: only a colour of that group.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    // The name key's text, with " - " and the colour's name when the grip names its colour.
    std::string get_display_name() const override;
    // Sets the orientation from "FLAG_PLACE_VERTICAL" first; on a turning
    // door the reference position follows the place.
    object* place(const vector3<int>& position, const vector3<int>& size) override;
    // Only a grip holder takes a grip; it decides where it sits.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;

    // ---- Virtual operations after interior_object's, in slot order ----

    // The unrotated width and height: height and width when vertical.
    virtual int get_model_width() const;
    virtual int get_model_height() const;
    // A long door handle that drawers refuse.
    virtual bool is_door_only() const;
    // 0 horizontal, 1 vertical. A changed orientation exchanges width and height.
    virtual void set_handle_orientation(int orientation);
    // How far a turning door keeps the grip from its top and bottom edges (1000).
    virtual int get_min_edge_distance() const;
    // For long door handles: the height above the line's base height at which
    // a turning door places the grip (0).
    virtual int get_height_above_base() const;
    // Distance from the front's side edge that drawers and doors keep when the
    // grip sits at the side (350).
    virtual int get_side_distance() const;
    // The unrotated model width plus 680: a narrower drawer front refuses the grip.
    virtual int get_min_front_width() const;
    // The stretches along the grip's width at which it touches the front.
    virtual std::vector<std::pair<int, int>> get_fixing_ranges() const;
    // Tests the grip against the parts around it and sets its error state
    // ("ERR_GRIP_BLOCKED") when one blocks it.
    virtual void check_blocked();

    // ---- Non-virtual operations ----

    int get_handle_orientation() const { return m_handle_orientation; }
    // A grip read without a stored reference position derives it from its
    // position on its turning door when first asked.
    vector3<int> get_reference_position();
    void set_reference_position(const vector3<int>& position) { m_reference_position = position; }
    // Every colour of the allowed-colour group in the group's order; empty
    // without a group.
    std::vector<refcount_ptr<object_color>> get_allowed_colors() const;
    const std::string& get_allowed_colors_key() const { return m_allowed_colors_key; }
    void set_force_upright(bool value);
    bool is_force_upright() const;
    void set_force_downward(bool value);
    bool is_force_downward() const;
    bool stays_on_parent() const { return m_stays_on_parent; }
    bool has_color_in_name() const { return m_color_in_name; }
    const std::string& get_name_key() const { return m_name_key; }

    using interior_object::check_blocked;

protected:
    void store_handle_orientation(int orientation) { m_handle_orientation = orientation; }
    void set_name_key(std::string key) { m_name_key = std::move(key); }
    void set_allowed_colors_key(std::string key) { m_allowed_colors_key = std::move(key); }
    void set_stays_on_parent(bool value) { m_stays_on_parent = value; }
    void set_color_in_name(bool value) { m_color_in_name = value; }
    void set_door_only(bool value) { m_door_only = value; }
    void set_fixing_ranges(std::vector<std::pair<int, int>> ranges) { m_fixing_ranges = std::move(ranges); }
    // Gives every published primitive the pen.
    void set_published_pens(const graphics::pen& pen);

private:
    // With stays_on_parent, another target than the parent is refused.
    bool refuses_target(const object* reference) const;

    vector3<int> m_placing_position;
    vector3<int> m_reference_position;
    bool m_stays_on_parent = false;
    bool m_color_in_name = false;
    bool m_door_only = false;
    int m_handle_orientation = 0;
    std::string m_name_key;
    std::string m_allowed_colors_key;
    std::vector<std::pair<int, int>> m_fixing_ranges;
};

} // namespace zel
