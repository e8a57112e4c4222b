// turning_door_info: the policy of the turning (hinged) doors of one interior
// line: size limits, how far a door overlaps or stays inside the module
// edges, thickness and depth, colours, and which grips, back mirrors, locks,
// styles and menu options the line allows. A line policy holds its door
// policies (by value, the Rundvik family through make_rundvik_door_info) and
// hands the right one out through interior_info::get_turning_door_info. The product-line policies own this
// class and its operation names; docs/NAMES.md lists the names the turning
// door's own code uses for them.
//
// The base is the interface the turning doors ask; the lines' own policies
// are declared with the lines (catalogue/lines/common/line_turning_door_info.h).
// What the answers read of a door they ask through zel::hinged_door
// (catalogue/policies/hinged_door.h), which the turning door implements.
//
// The answers are queries without side effects: a door that is only hovered
// over leaves no message. The committing caller asks confirm_grip and
// confirm_back_mirror, which answer the same and leave the refusal's message
// in the feedback record (D-345).
//
// Lengths are tenths of a millimetre.
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zel {
class hinged_door;
class object;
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

    // The translation of "ODN_TURNING_DOOR_HALVO".
    virtual std::string get_door_name() const;
    // Overlap at an edge where the door is extended (310).
    virtual int get_extended_overlap() const;
    // Depth of a door that faces the corner of a corner module: the thickness
    // of its colour + 10 + get_depth_allowance, + 20 with an aluminium frame.
    virtual int get_door_depth(const zel::hinged_door* door) const;
    // Side inset + 40.
    virtual int get_depth_allowance() const;
    // Door thickness for a front colour (the thickness member whatever the colour in the base).
    virtual int get_thickness(const refcount_ptr<zel::object_color>& color) const;
    // The colour a door takes when asked for `color`: the colour when the
    // door's group allows it (or the door keeps it as expired), else the
    // default colour. A door is required.
    virtual refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                              const zel::hinged_door* door) const;
    // The door has the colour now and the line's expired group holds it.
    virtual bool keeps_expired_color(const refcount_ptr<zel::object_color>& color,
                                     const zel::hinged_door* door) const;
    // The back colour a door keeps or gains for a front colour (second colour).
    virtual refcount_ptr<zel::object_color>
    get_supplementary_color(const refcount_ptr<zel::object_color>& color,
                            const refcount_ptr<zel::object_color>& second,
                            const zel::hinged_door* door) const;
    // Style 0 only in the base.
    virtual bool allows_style(const zel::hinged_door* door, int style) const;
    virtual bool is_high_gloss() const;
    virtual bool applies_height_clearance(const zel::hinged_door* door) const;
    // False: the door's height position snaps on the line's part raster.
    virtual bool keeps_free_height(const zel::hinged_door* door) const;
    virtual bool accepts_grip(const zel::hinged_door* door, const zel::object* grip) const;
    virtual bool allows_back_mirror(const zel::hinged_door* door, const zel::object* part) const;
    virtual bool allows_lock(const zel::hinged_door* door) const;
    // The context menu offers "UICM_155_DEG_HINGES" / "UICM_EXTRA_EXTEND".
    virtual bool offers_155_degree_hinges(const zel::hinged_door* door) const;
    virtual bool offers_extra_extend(const zel::hinged_door* door) const;
    // The line orders a wide-door article for doors wider than 6000.
    virtual bool needs_wide_door_article(const zel::hinged_door* door) const;
    virtual bool uses_fixed_sizes() const;
    virtual std::vector<int> get_standard_heights() const;
    // How many door-width variants the line offers (1, 2 or 3).
    virtual int get_size_variant_count() const;
    virtual std::vector<int> get_inner_widths() const;
    virtual std::vector<int> get_pair_widths() const;
    virtual bool has_custom_width(const zel::hinged_door* door) const;
    virtual bool is_deluxe() const;

    // Operations the turning door needs and no line defined (false in the base).

    // The door's thickness follows its colour (get_thickness of the colour).
    virtual bool has_color_dependent_thickness() const;
    // The width snaps to the side boards already while the door follows the cursor.
    virtual bool snaps_width_at_first_step() const;

    // ---- Committing a grip or a back mirror (D-345) ----

    // accepts_grip; a refusal by the glass rule leaves kind 2, the translation
    // of "FEEDBACK_ERROR_GRIP_ALUFRAME_GLASS" and "GripFramedDoorsGlass.jpg"
    // in the feedback record.
    bool confirm_grip(const zel::hinged_door* door, const zel::object* grip) const;
    // allows_back_mirror; a refusal in a corner module leaves kind 2 and the
    // translation of "FEEDBACK_ERROR_TDOOR_MIRROR_IN_CORNER".
    bool confirm_back_mirror(const zel::hinged_door* door, const zel::object* part) const;

    // ---- Non-virtual accessors of the policy's values ----

    int get_min_width() const { return m_min_width; }
    int get_max_width() const { return m_max_width; }
    // The smallest door height, which a new door also takes while it is
    // placed (5000).
    int get_placing_width() const { return m_placing_width; }
    int get_max_height() const { return m_max_height; }
    // The lowest bottom edge of a door above its module's base (100); the
    // turning door reads it as its bottom clearance.
    int get_top_clearance() const { return m_top_clearance; }
    // The colour of the default colour key (empty when the key has none).
    refcount_ptr<zel::object_color> get_default_color() const;
    const std::string& get_default_color_key() const { return m_default_color_key; }
    const std::string& get_alu_frame_colors_key() const { return m_alu_frame_colors_key; }
    const std::string& get_plain_colors_key() const { return m_plain_colors_key; }
    const std::string& get_expired_colors_key() const { return m_expired_colors_key; }
    // Overlap where the door covers a module side (70) and inset where it does not (-20).
    int get_side_overlap() const { return m_side_overlap; }
    int get_side_inset() const { return m_side_inset; }
    // The same at the top and bottom edges.
    int get_vertical_overlap() const { return m_vertical_overlap; }
    int get_vertical_inset() const { return m_vertical_inset; }
    // Thickness of the horizontal boards the door meets (220; Dalent 180, the
    // 19 mm lines 190), read by the overlap text.
    int get_grip_distance() const { return m_grip_distance; }
    // Allowance at the top of a door (0; Dalent island and commode 180).
    int get_side_offset() const { return m_side_offset; }
    // The thickness member (what get_thickness answers for most colours).
    int get_thickness_value() const { return m_thickness; }
    bool uses_alu_frame_rules() const { return m_alu_frame_rules; }
    // The turning door's own limits under slopes: smallest sloped length
    // (value a, 3000) and smallest straight length (value b, 300).
    int get_damper_value_a() const { return m_damper_value_a; }
    int get_damper_value_b() const { return m_damper_value_b; }
    // The answer of allows_lock without a door or for a door without obstacles.
    bool get_lock_flag() const { return m_lock; }
    // 90 plus the steepest slope angle, in degrees, under which a door may
    // reach up into the slope (150).
    int get_clearance_value() const { return m_clearance_value; }
    bool get_back_mirror_flag() const { return m_back_mirror; }
    bool has_wide_door_article() const { return m_wide_door_article; }

protected:
    // How the grip and back-mirror rules decided; the refusals with a message
    // are told apart so that confirm_grip and confirm_back_mirror can leave it.
    enum class verdict
    {
        allowed,
        refused,
        refused_glass,
        refused_in_corner,
    };
    // The rules of accepts_grip (the base: corner, then glass).
    virtual verdict judge_grip(const zel::hinged_door* door, const zel::object* grip) const;
    // The rules of allows_back_mirror.
    virtual verdict judge_back_mirror(const zel::hinged_door* door, const zel::object* part) const;
    // The glass rule alone: an aluminium-frame door in a "GLASS_ALL" colour
    // refuses the flat and long handles.
    static bool refuses_on_glass(const zel::hinged_door* door, const zel::object* grip);

    // ---- The rules' shared questions ----

    // The colour is in the group of a key kept after its first lookup
    // ("GLASS_ALL", "CLEAF_ALL": cached_color_group, until the policies are freed).
    static bool in_kept_group(const char* key, const refcount_ptr<zel::object_color>& color);
    // The colour is in the group of a line's own key, looked up at each call.
    static bool in_door_group(const std::string& key, const refcount_ptr<zel::object_color>& color);
    // The part's class id is one of the type ids (false without a part).
    static bool is_door_part_of(const zel::object* o, std::initializer_list<const char*> type_ids);

private:
    // The grips an aluminium-frame glass door refuses (the flat and long handles).
    static bool is_flat_or_long_handle(const zel::object* grip);
    // A child of the door is a push-to-open grip.
    static bool carries_push_to_open(const zel::hinged_door* door);

protected:

    // ---- Values, set by the line constructors only ----

    int m_min_width = 2000;
    int m_max_width = 6000;
    int m_placing_width = 5000;
    int m_max_height = 27800;
    int m_top_clearance = 100;
    std::string m_default_color_key;
    std::string m_alu_frame_colors_key;
    std::string m_plain_colors_key;
    std::string m_expired_colors_key;
    int m_side_overlap = 70;
    int m_side_inset = -20;
    int m_vertical_overlap = 70;
    int m_extended_overlap = 310;
    int m_vertical_inset = -20;
    int m_grip_distance = 220;
    int m_side_offset = 0;
    int m_thickness = 220;
    bool m_alu_frame_rules = false;
    int m_damper_value_a = 3000;
    int m_damper_value_b = 300;
    bool m_lock = true;
    int m_clearance_value = 150;
    bool m_height_clearance = true;
    bool m_back_mirror = false;
    bool m_free_height = true;
    bool m_fixed_sizes = false;
    bool m_155_degree_hinges = false;
    bool m_extra_extend = false;
    bool m_wide_door_article = false;
    std::vector<int> m_standard_heights;
    int m_size_variant_count = 1;
    std::vector<int> m_inner_widths;
    std::vector<int> m_pair_widths;
    bool m_deluxe = false;
};
