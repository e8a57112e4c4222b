// interior_info: the policy of one interior product line (wardrobe interiors,
// commodes, islands, cabinets, wall panels, beds). Parts hold a pointer to
// their line's policy and ask it for everything that differs between lines:
// names, thicknesses, standard sizes and limits, rasters, colour rules,
// article codes and context-menu options. The product-line policies own this
// class and its operation names; docs/NAMES.md lists the other names met for
// them, and docs/catalogue-model.md the decided meanings. One static instance
// per line exists while the plug-in is loaded; policies never change after
// construction.
//
// Lengths are tenths of a millimetre, angles degrees.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>
#include <vector>

class board_info;
class measure_obj;
class turning_door_info;

namespace zel {
class eo_object;
class object;
} // namespace zel

class interior_info
{
public:
    interior_info() = default;
    interior_info(const interior_info&) = delete;
    interior_info& operator=(const interior_info&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~interior_info() = default;
    // The line's name; in the retailer edition the retailer's name for the id word.
    virtual std::string get_display_name() const = 0;
    virtual std::string get_full_name() const = 0;
    // (count + 12) x raster step: the level of the first raster shelf for a raster variant.
    virtual int get_raster_start_height(int count) const = 0;
    virtual int get_default_thickness(const zel::object* part, const zel::object* second) const = 0;
    virtual int get_blende_thickness() const = 0;
    virtual bool uses_hole_raster() const = 0;
    virtual int get_part_thickness(const zel::object* part) const = 0;
    // Inset of the run's end for an end kind (Torva: 375 for kinds 0 and 1).
    virtual int get_side_inset(int kind) const = 0;
    // Depth by which parts stand back from the module front (90).
    virtual int get_front_setback(const zel::object* part, const zel::object* module) const = 0;
    virtual int get_shelf_thickness(const zel::object* module) const = 0;
    virtual int get_side_thickness() const = 0;
    // Thickness of the run's outer sides: the side thickness in the base
    // (Gandor 220 or 380). The corner joins, the corner module's leg depths
    // and the order document's outer-side charge read it (D-138).
    virtual int get_outer_side_thickness() const = 0;
    virtual int get_corner_side_thickness() const = 0;
    virtual int get_plinth_thickness() const = 0;
    virtual int get_pull_shelf_thickness() const = 0;
    virtual int get_standard_part_height(const zel::object* part, const std::string& key) const = 0;
    virtual std::vector<int> get_standard_element_heights(const zel::object* part) const = 0;
    virtual int get_min_width(const zel::object* part) const = 0;
    virtual int get_max_width(const zel::object* object) const = 0;
    virtual int get_fixed_width(const zel::object* part) const = 0;
    virtual int get_min_height(const zel::object* part) const = 0;
    virtual int get_max_height(const zel::object* part) const = 0;
    // The height-offset member: 0 in the base; the stepped beds keep their
    // smallest fitting depth in it.
    virtual int get_height_offset(const zel::object* part) const = 0;
    virtual int get_min_depth(const zel::object* part) const = 0;
    virtual bool uses_max_depth_for_side(int side) const = 0;
    virtual int get_max_depth(const zel::object* object) const = 0;
    virtual int get_corner_width_limit() const = 0;
    virtual int get_corner_depth_limit() const = 0;
    virtual bool is_wardrobe_line() const = 0;
    virtual bool offers_custom_heights(const zel::object* part) const = 0;
    virtual bool allows_drawers_behind_doors(const zel::object* part) const = 0;
    virtual bool keeps_shelf_extras(const zel::object* shelf) const = 0;
    virtual bool keeps_shelf_extras_default() const = 0;
    virtual bool allows_shelf_led_strip(const zel::object* shelf, int kind) const = 0;
    virtual int get_led_strip_kind(const zel::object* part) const = 0;
    virtual int get_drawer_front_thickness(const refcount_ptr<zel::object_color>& color,
                                           const zel::object* drawer) const = 0;
    virtual int get_drawer_height_offset() const = 0;
    // Which size edits the context menu offers: widths (x), heights (y), depth (z).
    virtual vector3<bool> get_size_edit_options(const zel::object* part) const = 0;
    virtual int get_glass_plate_inset(const zel::object* part) const = 0;
    virtual bool is_commode_line() const = 0;
    virtual bool adapts_to_walls() const = 0;
    virtual int get_depth_offset(int value, int count) const = 0;
    // The plinth's height: 700 with the flag, 670 without.
    virtual int get_plinth_height(bool flag) const = 0;
    virtual int get_turning_door_offset() const = 0;
    // Distance of the lines in front of and behind a walled interior that the
    // door-system tool's end search keeps (1300 unless the line sets another).
    virtual int get_door_offset() const = 0;
    virtual int get_fitting_depth() const = 0;
    virtual int get_wire_drawer_depth() const = 0;
    virtual int get_wire_drawer_limit() const = 0;
    // Drawer front heights and gaps; the flag is the onlaying (or wide) choice.
    virtual int get_drawer_min_height(bool flag) const = 0;
    virtual int get_drawer_max_height(bool flag) const = 0;
    virtual int get_drawer_step_height(bool flag) const = 0;
    virtual int get_drawer_gap(bool flag) const = 0;
    virtual int get_drawer_top_gap(bool flag) const = 0;
    virtual int get_drawer_bottom_gap() const = 0;
    virtual int get_drawer_limit() const = 0;
    virtual int get_drawer_extra(const zel::object* drawer) const = 0;
    // The policy whose parts this line uses (the policy itself in the base).
    virtual const interior_info* get_part_source_info() const = 0;
    virtual double get_raster_level(const zel::object* part) const = 0;
    virtual int get_filling_height_limit() const = 0;
    virtual bool allows_height_edit() const = 0;
    // Height between the floor and a module's bottom: 50, 0 for a part flagged
    // "FLAG_PLACED_ON_FLOOR_PANEL".
    virtual int get_height_allowance(const zel::object* part) const = 0;
    virtual int get_default_height_allowance(int base_type) const = 0;
    virtual int get_snap_distance(const zel::object* part) const = 0;
    virtual bool snap_depth(int value, int& out, int low, int high) const = 0;
    virtual bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                                    int option) const = 0;
    virtual bool snap_part_position_for(int value, int& out, int low, int high, const zel::object* part,
                                        const zel::object* ignored, int option) const = 0;
    virtual int get_part_top_offset(const zel::object* part) const = 0;
    virtual bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                                      const zel::object* interior) const = 0;
    virtual bool uses_line_raster() const = 0;
    virtual bool offers_exact_position(const zel::object* part) const = 0;
    virtual std::string get_part_group_code(const zel::object* part) const = 0;
    virtual bool allows_section_boxes() const = 0;
    virtual bool has_article_code() const = 0;
    virtual std::string get_article_code(const zel::object* part) const = 0;
    virtual std::string get_eo_group_code(const zel::eo_object* object) const = 0;
    // Mode 0 is the part's main colour, 1 and 2 its second and third colours.
    virtual refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                              const zel::object* part, int mode) const = 0;
    virtual refcount_ptr<zel::color_group> get_denied_colors(const zel::object* part, bool flag) const = 0;
    virtual refcount_ptr<zel::color_group> get_extra_allowed_colors(const zel::object* part,
                                                                    bool flag) const = 0;
    virtual refcount_ptr<zel::object_color> get_most_used_color(const zel::object* object) const = 0;
    virtual const turning_door_info* get_turning_door_info(const zel::object* door) const = 0;
    virtual const board_info* get_board_info() const = 0;
    virtual int adapt_eo_object(zel::eo_object* object) const = 0;
    virtual void adapt_eo_edge_bands(zel::eo_object* object) const = 0;
    virtual int get_lowboard_limit() const = 0;
    virtual std::string get_message_text(const std::string& key) const = 0;

    // Operations that callers of the framework, drawers and carcass parts need
    // and no line defined: each line answers the base value unless it says
    // otherwise.

    // Height added to a level before it snaps to the part raster (90; Sennet
    // 190). A height, unlike get_front_setback, which is a depth.
    virtual int get_raster_offset(const zel::object* part, const zel::object* parent) const = 0;
    // Room kept above the top shelf under a slope or the ceiling (220).
    virtual int get_top_clearance() const = 0;
    // The widest interior of the line (get_info_value of the walled interior).
    virtual int get_max_interior_width() const = 0;
    // A per-module value of the line; 0 in every line.
    virtual int query_module_value(const zel::object* module, int key) const = 0;
    // Placing depth reduction: whether and by how much (true and 0 in the base).
    virtual bool reduces_placing_depth() const = 0;
    virtual int get_depth_reduction(const zel::object* part) const = 0;
    virtual bool keeps_depth_offset() const = 0;
    virtual bool uses_drawer_shelves() const = 0;
    // Extra depth of an end side beside the run (1200).
    virtual int get_end_side_depth_extra() const = 0;
    virtual int get_outer_allowance(const zel::object* part) const = 0;
    // A section box takes the free height up to the shelf above (true; Dalent 18 mm false).
    virtual bool fits_part_to_gap() const = 0;
    virtual bool allows_mixed_drawer_fronts() const = 0;
    // A blende's front covers the side panel (true; the 19 mm lines false).
    virtual bool blende_front_covers_side() const = 0;
    // Added to a drawer's height for the height its article rule classifies (0).
    virtual int get_height_type_offset(const zel::object* drawer, int front_height) const = 0;
    virtual bool allows_lights_without_backpanel() const = 0;

    // ---- Non-virtual accessors of the policy's values ----

    const std::string& get_id() const;
    int get_line_thickness() const;
    std::vector<int> get_standard_widths() const;
    std::vector<int> get_standard_heights() const;
    std::vector<int> get_standard_depths() const;
    refcount_ptr<zel::object_color> get_default_color() const;
    int get_raster_step() const;
    int get_raster_origin() const;
    // The walled interior's placement and size rule; every line answers 0 (no rule).
    int get_size_rule() const;
    std::string get_drawer_color_group() const;
    std::string get_backwall_color_group() const;
    std::string get_backwall_glass_color_group() const;
    std::string get_steel_shelf_color_group() const;
    std::string get_steel_shelf_default_color() const;

    int get_glass_shelf_thickness() const;
    int get_steel_shelf_thickness() const;
    int get_shelf_min_width() const;
    int get_backpanel_space() const;
    int get_backpanel_thickness() const;
    int get_backpanel_profile_size() const;
    int get_interior_min_width() const;
    int get_backpanel_inset() const;
    // Used halved by the back panels.
    int get_backpanel_position_offset() const;
    int get_side_groove_allowance() const;
    int get_plinth_inset_front() const;
    int get_plinth_inset_back() const;
    int get_front_inset() const;
    int get_base_height() const;
    int get_ceiling_clearance() const;
    int get_off_raster_ceiling_clearance() const;
    int get_height_extra() const;
    int get_corner_free_width() const;
    int get_corner_depth() const;
    int get_corner_width_type0() const;
    int get_corner_width_type1() const;
    int get_corner_shelf_overlap() const;
    int get_pull_shelf_min_width() const;
    int get_pull_shelf_min_depth() const;
    int get_shoe_shelf_depth() const;
    int get_glass_shelf_max_width() const;
    int get_steel_shelf_max_width() const;
    int get_steel_shelf_min_width() const;
    int get_steel_shelf_min_depth() const;
    int get_steel_shelf_depth() const;
    int get_min_shelf_depth() const;
    int get_rod_depth() const;
    int get_max_board_length() const;
    int get_top_inset() const;
    int get_backpanel_depth() const;
    double get_shelf_angle_min() const;
    double get_shelf_angle_max() const;
    int get_module_width_limit() const;
    int get_first_step_value() const;
    int get_layout_limit() const;

    bool matches_door_frames() const;
    bool depth_excludes_backpanel() const;
    bool shift_depth_includes_backpanel() const;
    bool creates_standard_filling() const;
    bool subtracts_top_offset() const;
    bool allows_shelf_option() const;
    bool adapts_side_positions() const;
    bool checks_module_stability() const;
    bool duplicates_outer_sides() const;
    bool extends_last_module() const;
    bool allows_shelf_lights() const;
    bool has_fixed_module_widths() const;
    bool keeps_layout_height() const;
    bool uses_raster_levels() const;
    bool module_heights_include_allowance() const;
    bool updates_shelf_flags() const;
    bool shows_blende_text() const;
    bool uses_drawer_raster() const;
    bool plinth_skips_corner_offset() const;
    bool drawer_asks_front_thickness() const;
    bool shortens_internal_sides() const;
    bool keeps_interior_height_setting() const;
    bool allows_full_room_height() const;
    bool fits_to_room_height() const;
    bool snaps_height_on_placing() const;
    bool offers_edge_banding() const;
    bool offers_shelf_type() const;
    bool links_front_colors() const;
    bool offers_material_direction() const;
    bool supports_slopes() const;
    bool has_lighting_accessories() const;

    // ---- Snapping on the width, height and depth rasters ----

    bool snap_width(int value, int& out, int low, int high) const;
    bool snap_height(int value, int& out, int low, int high) const;
    bool snap_width_nearest(int value, int& out) const;
    bool snap_position(int value, int& out) const;

protected:
    // ---- Set-up, used by the line constructors only ----

    void add_standard_width(int width);
    void add_standard_height(int height);
    void add_standard_depth(int depth);
    void set_part_raster(int origin, int step, int extra, measure_obj* raster);
    void add_raster_range(int from, int to, int step, measure_obj* raster);
};

// The registry of the line policies: the policy whose id word is the id
// (what parts save under "interior_info"); null for an empty or unknown id.
const interior_info* find_interior_info(const std::string& id);
