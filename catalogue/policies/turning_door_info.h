// turning_door_info: the policy of the turning (hinged) doors of one interior
// line: size limits, how far a door overlaps or stays inside the module
// edges, thickness and depth, colours, and which grips, back mirrors, locks,
// styles and menu options the line allows. A line policy hands the right one
// out through interior_info::get_turning_door_info. The product-line policies
// own this class and its operation names; docs/NAMES.md lists the names the
// turning door's own code uses for them.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

namespace zel {
class object;
class turning_door;
} // namespace zel

class turning_door_info
{
public:
    turning_door_info() = default;
    turning_door_info(const turning_door_info&) = delete;
    turning_door_info& operator=(const turning_door_info&) = delete;
    // Policies are held by value inside their line policy; the destructor is
    // virtual all the same, as the class has virtual operations.
    virtual ~turning_door_info() = default;

    // ---- Virtual operations, in slot order ----

    virtual std::string get_door_name() const = 0;
    // Overlap at an edge where the door is extended (310).
    virtual int get_extended_overlap() const = 0;
    // Depth of a door that faces the corner of a corner module.
    virtual int get_door_depth(const zel::turning_door* door) const = 0;
    // Side inset + 40.
    virtual int get_depth_allowance() const = 0;
    // Door thickness for a front colour (220 whatever the colour in the base).
    virtual int get_thickness(const refcount_ptr<zel::object_color>& color) const = 0;
    virtual refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                              const zel::turning_door* door) const = 0;
    virtual bool keeps_expired_color(const refcount_ptr<zel::object_color>& color,
                                     const zel::turning_door* door) const = 0;
    // The back colour a door keeps or gains for a front colour (second colour).
    virtual refcount_ptr<zel::object_color>
    get_supplementary_color(const refcount_ptr<zel::object_color>& color,
                            const refcount_ptr<zel::object_color>& second,
                            const zel::turning_door* door) const = 0;
    virtual bool allows_style(const zel::turning_door* door, int style) const = 0;
    virtual bool is_high_gloss() const = 0;
    virtual bool applies_height_clearance(const zel::turning_door* door) const = 0;
    // False: the door's height position snaps on the line's part raster.
    virtual bool keeps_free_height(const zel::turning_door* door) const = 0;
    virtual bool accepts_grip(const zel::turning_door* door, const zel::object* grip) const = 0;
    virtual bool allows_back_mirror(const zel::turning_door* door, const zel::object* part) const = 0;
    virtual bool allows_lock(const zel::turning_door* door) const = 0;
    virtual bool offers_155_degree_hinges(const zel::turning_door* door) const = 0;
    virtual bool offers_extra_extend(const zel::turning_door* door) const = 0;
    virtual bool needs_wide_door_article(const zel::turning_door* door) const = 0;
    virtual bool uses_fixed_sizes() const = 0;
    virtual std::vector<int> get_standard_heights() const = 0;
    // How many door-width variants the line offers (1, 2 or 3).
    virtual int get_size_variant_count() const = 0;
    virtual std::vector<int> get_inner_widths() const = 0;
    virtual std::vector<int> get_pair_widths() const = 0;
    virtual bool has_custom_width(const zel::turning_door* door) const = 0;
    virtual bool is_deluxe() const = 0;

    // Operations the turning door needs and no line defined (false in the base).

    // The door's thickness follows its colour (get_thickness of the colour).
    virtual bool has_color_dependent_thickness() const = 0;
    // The width snaps to the side boards already while the door follows the cursor.
    virtual bool snaps_width_at_first_step() const = 0;

    // ---- Non-virtual accessors of the policy's values ----

    int get_min_width() const;
    int get_max_width() const;
    // The smallest door height, which a new door also takes while it is
    // placed (5000).
    int get_placing_width() const;
    int get_max_height() const;
    // The lowest bottom edge of a door above its module's base (100); the
    // turning door reads it as its bottom clearance.
    int get_top_clearance() const;
    refcount_ptr<zel::object_color> get_default_color() const;
    // Overlap where the door covers a module side (70) and inset where it does not (-20).
    int get_side_overlap() const;
    int get_side_inset() const;
    // The same at the top and bottom edges.
    int get_vertical_overlap() const;
    int get_vertical_inset() const;
    // Thickness of the horizontal boards the door meets (220; Dalent 180, the
    // 19 mm lines 190), read by the overlap text.
    int get_grip_distance() const;
    // Allowance at the top of a door (0; Dalent island and commode 180).
    int get_side_offset() const;
    bool uses_alu_frame_rules() const;
    // The turning door's own limits under slopes: smallest sloped length
    // (value a, 3000) and smallest straight length (value b, 300).
    int get_damper_value_a() const;
    int get_damper_value_b() const;
    // 90 plus the steepest slope angle, in degrees, under which a door may
    // reach up into the slope (150).
    int get_clearance_value() const;
};
