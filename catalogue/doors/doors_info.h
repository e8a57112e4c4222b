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

#include "catalogue/doors/floorrail_info.h"
#include "graphics/vector3.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

class board_info;

namespace zel {
class deviation;
class object;
} // namespace zel

namespace zel::doors {

class closing_post;
class decor_profile;
class door;
class segment;
class system;
class system_builder2;
class system_measure_step;

class doors_info
{
public:
    doors_info() = default;
    doors_info(const doors_info&) = delete;
    doors_info& operator=(const doors_info&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~doors_info() = default;
    // The line's name, with an end-of-life suffix, or the retailer's name.
    virtual std::string get_display_name() const = 0;
    // The collection code of an object by its kind (doors: the line's code).
    virtual std::string get_collection_code(const object* o) const = 0;
    // 1120: the depth of the first version of the parallel-slope reducers.
    virtual int get_spare_value_a() const = 0;
    virtual int get_ceiling_rail_height() const = 0;
    virtual int get_ceiling_rail_depth(int track_count, int profile_kind) const = 0;
    virtual int get_top_clearance() const = 0;
    virtual int get_slope_drawing_height() const = 0;
    virtual int get_damper_top_clearance() const = 0;
    virtual int get_min_track_count() const = 0;
    virtual int get_max_track_count() const = 0;
    virtual int get_default_track_count() const = 0;
    // Longest rail piece for a profile colour.
    virtual int get_max_rail_length(const refcount_ptr<object_color>& profile_color) const = 0;
    // The door may be null (the system builder asks without one).
    virtual int get_min_door_height(const door* d) const = 0;
    virtual int get_max_door_height(const door* d) const = 0;
    // The maximum height for the nearest door above an object.
    virtual int get_max_door_height_for(const object* o) const = 0;
    virtual int get_max_door_height_by_kind(int profile_kind) const = 0;
    virtual int get_max_segment_height(const segment* s) const = 0;
    virtual int get_track_spacing(const std::string& floorrail_name) const = 0;
    virtual int get_door_depth(const door* d) const = 0;
    virtual int get_rail_depth(int track_count, int profile_kind) const = 0;
    virtual int get_track_position(int track_index, const std::string& floorrail_name) const = 0;
    virtual int get_surcharge_height() const = 0;
    virtual double get_height_surcharge(const door* d) const = 0;
    virtual int get_discount_height() const = 0;
    virtual int get_min_straight_door_section() const = 0;
    virtual int get_min_straight_segment_section() const = 0;
    virtual int get_slope_clearance() const = 0;
    virtual int get_slope_profile_margin() const = 0;
    // Smallest door width for soft-close dampers on one side or both.
    virtual int get_min_soft_close_width(const door* d, bool both_sides) const = 0;
    virtual int get_min_middle_damper_width(const door* d) const = 0;
    virtual std::string get_damper_label(const door* d, int side) const = 0;
    virtual std::string get_middle_damper_label(const door* d) const = 0;
    // The height class of a segment (its height in the base).
    virtual int get_segment_type_height(const segment* s) const = 0;
    // Inset of the glass outline inside a segment (0; Teskel 20).
    virtual int get_segment_height_offset(const object* o) const = 0;
    virtual int get_max_unsegmented_width(const object* o) const = 0;
    virtual int get_min_segment_width(const segment* s) const = 0;
    virtual int get_min_segment_height(const segment* s) const = 0;
    virtual int get_min_segment_before_divider(const object* o) const = 0;
    virtual int get_min_segment_after_divider(const object* o) const = 0;
    virtual const floorrail_info* get_default_floorrail_info() const = 0;
    virtual std::string get_backwall_attachment_name() const = 0;
    virtual int get_wall_distance(const system_builder2* builder) const = 0;
    virtual int get_max_segment_count(const object* o) const = 0;
    virtual int get_min_attachment_height(const system_builder2* builder) const = 0;
    virtual int get_door_gap() const = 0;
    virtual int get_profile_kind(const object* o) const = 0;
    // Roof slopes the system builder accepts over the system.
    virtual bool allows_perpendicular_slope(const system_builder2* builder) const = 0;
    virtual bool allows_parallel_slope(const system_builder2* builder) const = 0;
    virtual bool allows_oblique_slope(const system_builder2* builder) const = 0;
    virtual bool uses_side_slopes(const object* o) const = 0;
    // Snapping keeps the wall distance (true for one track on top-hung lines).
    virtual bool uses_wall_distance(const system_builder2* builder) const = 0;
    virtual bool has_rail_blende(const system_builder2* builder) const = 0;
    virtual bool tolerates_adjoining_system(const system_builder2* builder) const = 0;
    virtual bool allows_unsegmented(const segment* s) const = 0;
    virtual bool allows_full_panel(const object* o) const = 0;
    virtual bool allows_supplementary_panel(const segment* s) const = 0;
    virtual bool spare_flag_f() const = 0;
    virtual bool allows_decor_profile(const segment* s, const decor_profile* profile) const = 0;
    virtual bool has_decor_profiles(const object* o) const = 0;
    virtual bool allows_color_pair(const refcount_ptr<object_color>& a,
                                   const refcount_ptr<object_color>& b) const = 0;
    virtual bool allows_segment_color(const object* o, const refcount_ptr<object_color>& color) const = 0;
    // Size limits of the material; the point is where the colour was picked.
    virtual bool allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                         const vector3<int>& point) const = 0;
    virtual bool allows_segment_color_fallback(const segment* s, const refcount_ptr<object_color>& color,
                                               const vector3<int>& point) const = 0;
    virtual bool has_soft_close() const = 0;
    virtual bool needs_end_caps(const system* s) const = 0;
    virtual bool has_rolling_door_stop(const object* o) const = 0;
    virtual bool allows_door_drag() const = 0;
    // Context-menu switches of the system and its doors.
    virtual bool allows_delete() const = 0;
    virtual bool allows_edit_sizes() const = 0;
    virtual bool allows_edit_segments() const = 0;
    virtual bool allows_edit_subgroups() const = 0;
    virtual bool allows_system_properties() const = 0;
    virtual bool hides_system_menu() const = 0;
    virtual bool allows_sloped_frame() const = 0;
    virtual bool accepts_closing_post(const object* o, const closing_post* post) const = 0;
    virtual bool allows_door_menu(const door* d) const = 0;
    virtual bool spare_flag_g() const = 0;
    virtual bool allows_outer_door_dust_brush() const = 0;
    virtual bool is_end_of_life() const = 0;
    virtual bool uses_grip_surface_color(const object* o) const = 0;
    virtual bool allows_inlaying_grip(const object* grip, bool flag) const = 0;
    virtual bool allows_system_locks(const system* s) const = 0;
    // Places or deletes the system-wide swivel locks.
    virtual void apply_system_locks(system* s) const = 0;
    virtual int get_max_parallel_slope_angle(const system_builder2* builder) const = 0;
    virtual int get_min_parallel_slope_angle(const system_builder2* builder) const = 0;
    virtual int get_max_perpendicular_slope_angle(const system_builder2* builder) const = 0;
    virtual int get_min_perpendicular_slope_angle(const system_builder2* builder) const = 0;
    // Colour-group keys and default-colour keys of the line's parts.
    virtual std::string get_allowed_profile_colors_key(const object* o) const = 0;
    virtual std::string get_default_profile_color_key(const object* o) const = 0;
    virtual std::string get_allowed_rail_colors_key(const object* o) const = 0;
    virtual std::string get_allowed_blende_colors_key(const object* o) const = 0;
    virtual std::string get_allowed_decostrip_colors_key(const object* o) const = 0;
    virtual std::string get_default_decostrip_color_key(const object* o) const = 0;
    virtual int get_material_thickness(const refcount_ptr<object_color>& color) const = 0;
    virtual refcount_ptr<object_color> get_default_segment_color(const object* o) const = 0;
    virtual refcount_ptr<object_color>
    get_bumper_color(const refcount_ptr<object_color>& profile_color) const = 0;
    // Passes the line's first floor-rail name to the builder.
    virtual void configure_builder(system_builder2* builder) const = 0;
    virtual system_builder2* get_system_builder() const = 0;
    virtual std::string get_end_cap_name(const object* o) const = 0;
    virtual bool omits_door_stops() const = 0;
    virtual int get_track_count_for(const object* o) const = 0;
    // The per-system adaptation of the line, when the system takes its descriptor.
    virtual void prepare_system(system* s) const = 0;

    // ---- Non-virtual accessors ----

    bool is_hanging() const;
    bool is_rolling() const;
    bool has_hanging_surcharge() const;
    bool prices_zoom_segments() const;
    bool uses_track_corner_offset() const;
    const board_info* get_board_info() const;
    std::string get_collection_id() const;
    std::string get_default_factory_name() const;
    std::vector<floorrail_info*> get_floorrail_infos() const;
    std::vector<system_measure_step*> get_measure_steps() const;
    const floorrail_info* find_own_floorrail_info(const std::string& name) const;
    std::string get_default_rail_color_key() const;
    std::string get_allowed_light_rail_colors_key() const;
    std::string get_allowed_end_cap_colors_key() const;
    // The highest of the three measured heights.
    int get_measured_max_height(const deviation& measured, const system_builder2* builder) const;
    // The lowest when the highest and lowest differ by 201 or more, else the highest.
    int get_system_height(const deviation& measured, const system_builder2* builder) const;
};

// The descriptor of a collection id, or null.
doors_info* find_doors_info(const std::string& collection_id);
// The floor-rail record of a name over every line, or null.
floorrail_info* find_floorrail_info(const std::string& name);
// The descriptor that applies to an object: its door system's, or the one of
// the system being built; null outside both.
doors_info* get_doors_info(const object* o);

} // namespace zel::doors
