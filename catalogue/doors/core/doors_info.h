// zel::doors::doors_info: the static description of one sliding-door product
// line in one mounting kind (bottom-rolling or top-hung). Doors, door groups,
// fillings, frames, rails, segments, hardware, wizard steps, catalogue
// frames, context menus and order documents ask the descriptor that applies
// to an object (get_doors_info) for the line's limits, allowed colours and
// behaviour switches. One object per concrete descriptor lives while the
// plug-in is loaded. The sliding-door system descriptors own this class and
// its operation names; docs/NAMES.md lists the other names met for them.
//
// Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/doors/core/floorrail_info.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <array>
#include <string>
#include <vector>

class board_info;

namespace zel {
class deviation;
class object;
} // namespace zel

namespace zel::doors {

class closing_post;
class door;
class segment;
class segment_profile;
class system;
class system_builder2;
class system_measure_step;

class doors_info
{
public:
    // Stores the two arguments and the base values of every member.
    doors_info(std::string collection_id, std::string name);
    doors_info(const doors_info&) = delete;
    doors_info& operator=(const doors_info&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~doors_info();
    // The line's name with an end-of-life suffix; in the retailer edition the
    // retailer's name of the line, or the same name when it has none (D-59).
    virtual std::string get_display_name() const;
    // The collection code of an object by its kind (doors: the line's code).
    virtual std::string get_collection_code(const object* o) const;
    // 1120: the depth of the first version of the parallel-slope reducers.
    virtual int get_spare_value_a() const;
    virtual int get_ceiling_rail_height() const;
    virtual int get_ceiling_rail_depth(int track_count, int profile_kind) const;
    virtual int get_top_clearance() const;
    virtual int get_slope_drawing_height() const;
    virtual int get_damper_top_clearance() const;
    virtual int get_min_track_count() const;
    virtual int get_max_track_count() const;
    virtual int get_default_track_count() const;
    // Longest rail piece for a profile colour.
    virtual int get_max_rail_length(const refcount_ptr<object_color>& profile_color) const;
    // The door may be null (the system builder asks without one).
    virtual int get_min_door_height(const door* d) const;
    virtual int get_max_door_height(const door* d) const;
    // The maximum height for the nearest door above an object.
    virtual int get_max_door_height_for(const object* o) const;
    virtual int get_max_door_height_by_kind(int profile_kind) const;
    virtual int get_max_segment_height(const segment* s) const;
    virtual int get_track_spacing(const std::string& floorrail_name) const;
    virtual int get_door_depth(const door* d) const;
    virtual int get_rail_depth(int track_count, int profile_kind) const;
    virtual int get_track_position(int track_index, const std::string& floorrail_name) const;
    virtual int get_surcharge_height() const;
    virtual double get_height_surcharge(const door* d) const;
    virtual int get_discount_height() const;
    virtual int get_min_straight_door_section() const;
    virtual int get_min_straight_segment_section() const;
    virtual int get_slope_clearance() const;
    virtual int get_slope_profile_margin() const;
    // Smallest door width for soft-close dampers on one side or both.
    virtual int get_min_soft_close_width(const door* d, bool both_sides) const;
    virtual int get_min_middle_damper_width(const door* d) const;
    virtual std::string get_damper_label(const door* d, int side) const;
    virtual std::string get_middle_damper_label(const door* d) const;
    // The height class of a segment (its height in the base).
    virtual int get_segment_type_height(const segment* s) const;
    // Inset of the glass outline inside a segment (0; Teskel 20).
    virtual int get_segment_height_offset(const object* o) const;
    virtual int get_max_unsegmented_width(const object* o) const;
    virtual int get_min_segment_width(const segment* s) const;
    virtual int get_min_segment_height(const segment* s) const;
    virtual int get_min_segment_before_divider(const object* o) const;
    virtual int get_min_segment_after_divider(const object* o) const;
    virtual const floorrail_info* get_default_floorrail_info() const;
    virtual std::string get_backwall_attachment_name() const;
    virtual int get_wall_distance(const system_builder2* builder) const;
    virtual int get_max_segment_count(const object* o) const;
    virtual int get_min_attachment_height(const system_builder2* builder) const;
    virtual int get_door_gap() const;
    virtual int get_profile_kind(const object* o) const;
    // Roof slopes the system builder accepts over the system.
    virtual bool allows_perpendicular_slope(const system_builder2* builder) const;
    virtual bool allows_parallel_slope(const system_builder2* builder) const;
    virtual bool allows_oblique_slope(const system_builder2* builder) const;
    virtual bool uses_side_slopes(const object* o) const;
    // Snapping keeps the wall distance (true for one track on top-hung lines).
    virtual bool uses_wall_distance(const system_builder2* builder) const;
    virtual bool has_rail_blende(const system_builder2* builder) const;
    virtual bool tolerates_adjoining_system(const system_builder2* builder) const;
    virtual bool allows_unsegmented(const segment* s) const;
    virtual bool allows_full_panel(const object* o) const;
    virtual bool allows_supplementary_panel(const segment* s) const;
    virtual bool spare_flag_f() const;
    // Whether the segment takes the profile: a decor strip, or a divider the
    // line lays on segments (D-630).
    virtual bool allows_decor_profile(const segment* s, const segment_profile* profile) const;
    virtual bool has_decor_profiles(const object* o) const;
    virtual bool allows_color_pair(const refcount_ptr<object_color>& a,
                                   const refcount_ptr<object_color>& b) const;
    virtual bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const;
    // Size limits of the material; the point is where the colour was picked.
    virtual bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                         const vector3<int>& point) const;
    virtual bool allows_segment_color_fallback(const segment* s, const refcount_ptr<object_color>& color,
                                               const vector3<int>& point) const;
    virtual bool has_soft_close() const;
    virtual bool needs_end_caps(const system* s) const;
    virtual bool has_rolling_door_stop(const object* o) const;
    virtual bool allows_door_drag() const;
    // Context-menu switches of the system and its doors.
    virtual bool allows_delete() const;
    virtual bool allows_edit_sizes() const;
    virtual bool allows_edit_segments() const;
    virtual bool allows_edit_subgroups() const;
    virtual bool allows_system_properties() const;
    virtual bool hides_system_menu() const;
    virtual bool allows_sloped_frame() const;
    virtual bool accepts_closing_post(const object* o, const closing_post* post) const;
    virtual bool allows_door_menu(const door* d) const;
    virtual bool spare_flag_g() const;
    virtual bool allows_outer_door_dust_brush() const;
    virtual bool is_end_of_life() const;
    virtual bool uses_grip_surface_color(const object* o) const;
    virtual bool allows_inlaying_grip(const object* grip, bool flag) const;
    virtual bool allows_system_locks(const system* s) const;
    // Places or deletes the system-wide swivel locks.
    virtual void apply_system_locks(system* s) const;
    virtual int get_max_parallel_slope_angle(const system_builder2* builder) const;
    virtual int get_min_parallel_slope_angle(const system_builder2* builder) const;
    virtual int get_max_perpendicular_slope_angle(const system_builder2* builder) const;
    virtual int get_min_perpendicular_slope_angle(const system_builder2* builder) const;
    // Colour-group keys and default-colour keys of the line's parts.
    virtual std::string get_allowed_profile_colors_key(const object* o) const;
    virtual std::string get_default_profile_color_key(const object* o) const;
    virtual std::string get_allowed_rail_colors_key(const object* o) const;
    virtual std::string get_allowed_blende_colors_key(const object* o) const;
    virtual std::string get_allowed_decostrip_colors_key(const object* o) const;
    virtual std::string get_default_decostrip_color_key(const object* o) const;
    virtual int get_material_thickness(const refcount_ptr<object_color>& color) const;
    virtual refcount_ptr<object_color> get_default_segment_color(const object* o) const;
    virtual refcount_ptr<object_color>
    get_bumper_color(const refcount_ptr<object_color>& profile_color) const;
    // Passes the line's first floor-rail name to the builder.
    virtual void configure_builder(system_builder2* builder) const;
    virtual system_builder2* get_system_builder() const;
    virtual std::string get_end_cap_name(const object* o) const;
    virtual bool omits_door_stops() const;
    virtual int get_track_count_for(const object* o) const;
    // The per-system adaptation of the line, when the system takes its descriptor.
    virtual void prepare_system(system* s) const;

    // ---- Non-virtual accessors ----

    bool is_hanging() const { return m_is_hanging; }
    bool is_rolling() const { return m_is_rolling; }
    bool has_hanging_surcharge() const { return m_has_hanging_surcharge; }
    bool prices_zoom_segments() const { return m_prices_zoom_segments; }
    bool uses_track_corner_offset() const { return m_uses_track_corner_offset; }
    const board_info* get_board_info() const { return m_board_info; }
    std::string get_collection_id() const { return m_collection_id; }
    std::string get_default_factory_name() const { return m_default_factory_name; }
    std::vector<floorrail_info*> get_floorrail_infos() const { return m_floorrail_infos; }
    std::vector<system_measure_step*> get_measure_steps() const { return m_measure_steps; }
    // The first of the line's own floor-rail records of that name, or null.
    const floorrail_info* find_own_floorrail_info(const std::string& name) const;
    std::string get_default_rail_color_key() const { return m_default_rail_color_key; }
    std::string get_allowed_light_rail_colors_key() const { return m_allowed_light_rail_colors_key; }
    std::string get_allowed_end_cap_colors_key() const { return m_allowed_end_cap_colors_key; }
    // The highest of the three measured heights.
    int get_measured_max_height(const deviation& measured, const system_builder2* builder) const;
    // The lowest when the highest and lowest differ by 201 or more, else the highest.
    int get_system_height(const deviation& measured, const system_builder2* builder) const;

protected:
    // The line's values, in the order of the line tables; a line's
    // constructor sets its own after the base constructor.
    std::string m_name;
    std::string m_collection_id;
    std::string m_default_factory_name;
    std::string m_collection_code;
    int m_ceiling_rail_height = 500;
    int m_top_clearance = 200;
    int m_slope_drawing_height = 220;
    int m_damper_top_clearance = 100;
    int m_min_track_count = 1;
    int m_max_track_count = 2;
    int m_max_rail_length = 60000;
    int m_default_track_count = 2;
    int m_min_door_height = 2850;
    int m_max_door_height = 27900;
    int m_surcharge_height = 27900;
    double m_height_surcharge = 0.0;
    int m_max_segment_height = 15000;
    int m_track_spacing = 450;
    int m_first_track_offset = 40;
    int m_door_depth = 350;
    // Not owned: the records are members of the line's descriptor.
    std::vector<floorrail_info*> m_floorrail_infos;
    bool m_is_hanging = false;
    bool m_is_rolling = false;
    bool m_has_hanging_surcharge = false;
    bool m_prices_zoom_segments = true;
    bool m_uses_track_corner_offset = false;
    int m_max_segment_count = 6;
    int m_spare_value_a = 1120;
    const board_info* m_board_info = nullptr;
    bool m_perpendicular_slope_allowed = false;
    bool m_parallel_slope_allowed = true;
    bool m_oblique_slope_allowed = false;
    bool m_side_slopes_used = false;
    bool m_wall_distance_used = false;
    bool m_rail_blende_used = true;
    bool m_adjoining_system_tolerated = true;
    bool m_sloped_frame_allowed = true;
    bool m_unsegmented_allowed = true;
    bool m_full_panel_allowed = true;
    bool m_decor_profiles_allowed = false;
    bool m_soft_close_available = false;
    bool m_end_caps_wanted = true;
    bool m_rolling_door_stop = false;
    bool m_door_drag_allowed = true;
    bool m_delete_allowed = true;
    bool m_edit_sizes_allowed = true;
    bool m_edit_segments_allowed = true;
    bool m_edit_subgroups_allowed = true;
    bool m_system_properties_allowed = true;
    bool m_system_menu_hidden = false;
    bool m_outer_door_dust_brush = true;
    bool m_end_of_life = false;
    bool m_grip_surface_color_used = false;
    bool m_system_locks_available = false;
    int m_max_parallel_slope_angle = 63;
    int m_min_parallel_slope_angle = 17;
    int m_max_perpendicular_slope_angle = 90;
    int m_min_perpendicular_slope_angle = 0;
    int m_wall_distance = 0;
    int m_min_attachment_height = 0;
    int m_discount_height = 14000;
    int m_min_straight_door_section = 1000;
    int m_min_straight_segment_section = 1000;
    int m_slope_clearance = 200;
    int m_slope_profile_margin = 30;
    // Glass door one side, glass door both sides, other door one side, other door both sides.
    std::array<int, 4> m_soft_close_widths{5410, 8340, 7500, 8340};
    int m_middle_damper_width = 7540;
    int m_max_unsegmented_width = 12500;
    int m_door_gap = 0;
    std::string m_allowed_profile_colors_key;
    std::string m_default_profile_color_key;
    std::string m_allowed_rail_colors_key;
    std::string m_allowed_rail_colors_key_1_track;
    std::string m_allowed_rail_colors_key_3_tracks;
    std::string m_default_rail_color_key;
    std::string m_allowed_end_cap_colors_key = "ALLOWED_ENDCAP_STD";
    std::string m_allowed_light_rail_colors_key;
    std::string m_spare_color_key;
    std::string m_allowed_decostrip_colors_key;
    std::string m_default_decostrip_color_key;
    // Not owned: the steps are members of the line's descriptor.
    std::vector<system_measure_step*> m_measure_steps;
    std::string m_end_cap_name_key = "PRN_END_CAP";
};

// The descriptor of a collection id, or null (the built table of
// door_descriptors.h, in its fixed search order).
doors_info* find_doors_info(const std::string& collection_id);
// The floor-rail record of a name: the records of the descriptor `own` (the
// line of the rail's own system) first, then those of every line in the
// fixed search order, which leaves out the two Vantor lines; null when none
// holds the name (D-41). A name no line searched holds is told once, unless
// `tell` is false (a rail being read, whose own line is not known yet).
const floorrail_info* find_floorrail_info(const std::string& name, const doors_info* own = nullptr, bool tell = true);
// Whether some line's descriptor, the two Vantor lines among them, holds a
// floor-rail record of the name (D-3700).
bool is_floorrail_name(const std::string& name);
// The descriptor that applies to an object: its door system's, or the one of
// the system being built; null outside both.
doors_info* get_doors_info(const object* o);
// Whether the segment is to be backed by a supplementary panel: the rule of
// the line that applies to it; false outside a door system.
bool needs_supplementary_panel(const segment* s);

} // namespace zel::doors
