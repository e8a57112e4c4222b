// zel::edit_module_side_pos and zel::edit_corner_module: a module side of a
// walled interior placed by the widths of the modules on its two sides, and
// the five sizes of a corner module (the lengths of its two arms, their shelf
// depths and its height) with the modules or interiors beside its arms
// following, so that the row stays closed. Both clamp a value into its range
// (never refuse it), apply it at once and check the placement afterwards; a
// collision is applied all the same and shown as a conflict, which keeps the
// dialogs' OK button off (the side-position model keeps why, which its
// dialog says). An interior linked into a module of the row (a Vintra
// variable interior, a commode) moves with that module and is not in the
// way. Neither takes an undo step.
#pragma once

#include "catalogue/part_base/edit_sizes.h"

#include <string>

class interior_info;

namespace zel {

class corner_module;
class object;
class module_side;
class walled_interior;
class walled_module;

// The module that an interior standing in another one's module is linked
// to and moves with (a Vintra variable interior's, a commode's); null for
// any other object. The size models leave such an interior out of the
// collisions of the row that holds its module.
const object* linked_module_of(const object* o);

// A range of whole numbers, both ends 0 when built.
struct int_range
{
    int lower = 0;
    int upper = 0;
};

class edit_module_side_pos : public edit_sizes
{
public:
    explicit edit_module_side_pos(module_side* side);
    ~edit_module_side_pos() override;

    // The left module's width, clamped into the left range; the right module
    // takes what is left of the span. Nothing without a left module.
    void set_left_width(int width);
    // The mirror of set_left_width.
    void set_right_width(int width);
    void highlight_left();
    void highlight_right();
    bool has_conflict() const { return m_conflict != 0; }
    // Why the last check found a conflict (none while there is none), and
    // the display name of the object in the way for `blocked`.
    enum class conflict_reason
    {
        none,
        blocked,
        low_ceiling,
        outside_room
    };
    conflict_reason get_conflict_reason() const { return m_conflict_reason; }
    const std::string& get_blocker_name() const { return m_blocker_name; }

    // No entries: the sides' widths are set directly.
    void highlight_entry(int) override {}
    void apply() override {}

    const int_range& get_left_range() const { return m_left_range; }
    const int_range& get_right_range() const { return m_right_range; }
    int get_span() const { return m_span; }
    walled_module* get_left_module() const { return m_left_module; }
    walled_module* get_right_module() const { return m_right_module; }
    module_side* get_side() const { return m_side; }

private:
    void apply_widths(int left, int right);
    // Moves the interior's left end by d along its row; its right end stays.
    void shift_interior(int d);
    void check_placement();

    module_side* m_side;
    int_range m_left_range;
    int_range m_right_range;
    int m_span = 0;
    walled_module* m_left_module = nullptr;
    walled_module* m_right_module = nullptr;
    corner_module* m_left_corner = nullptr;
    corner_module* m_right_corner = nullptr;
    conflict_reason m_conflict_reason = conflict_reason::none;
    std::string m_blocker_name;
};

class edit_corner_module
{
public:
    // The dimension codes.
    static constexpr int left_width = 0;
    static constexpr int right_width = 1;
    static constexpr int left_shelf_depth = 2;
    static constexpr int right_shelf_depth = 4;
    static constexpr int height = 6;

    explicit edit_corner_module(corner_module* corner);

    // The limits of a dimension; any other code has [0, 0].
    int get_lower(int code);
    int get_upper(int code);
    // Clamps the value into the dimension's limits, applies it and checks
    // the corner's placement.
    void set_dimension(int code, int value);
    bool has_conflict() const { return m_conflict; }
    // The corner's height above the floor clearance its line counts in: the
    // height that set_dimension (height, ...) takes, so that the same value
    // applied again changes nothing.
    int get_height() const;

    corner_module* get_corner() const { return m_corner; }

private:
    void compute_left_range();
    void compute_right_range();
    int height_limit() const;
    int height_below() const;
    void apply_left_width(int w);
    void apply_right_width(int w);
    void apply_shelf_depth(bool left, int d);
    void check();

    bool m_conflict = false;
    corner_module* m_corner;
    const interior_info* m_info = nullptr;
    int_range m_left_range;
    int_range m_right_range;
    walled_module* m_left_module = nullptr;
    corner_module* m_left_corner = nullptr;
    walled_module* m_right_module = nullptr;
    corner_module* m_right_corner = nullptr;
    module_side* m_left_side = nullptr;
    module_side* m_right_side = nullptr;
};

} // namespace zel
