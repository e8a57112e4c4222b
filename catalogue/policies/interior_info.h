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
// Lengths are tenths of a millimetre, angles degrees. The colour rules are
// defined in interior_info_colors.cpp, the answers that read parts, the
// edition and extra orderable objects in interior_info_rules.cpp; both ask
// the parts as line parts (line_policy_part.h).
#pragma once

#include "catalogue/base/measure_obj.h"
#include "graphics/vector3.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <initializer_list>
#include <string>
#include <vector>

class board_info;
class turning_door_info;

namespace xml {
class tag;
}

namespace zel {
class eo_object;
class object;
} // namespace zel

class interior_info
{
public:
    // Every number and flag 0 or false, every text, list and raster empty:
    // the generic policy of the registry.
    interior_info();
    // The line's id word (saved by its parts), the name the user sees and the
    // line's board thickness; every other value takes the base default.
    interior_info(std::string id, std::string display_name, int line_thickness);
    interior_info(const interior_info&) = delete;
    interior_info& operator=(const interior_info&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~interior_info();
    // The line's name; in the retailer edition the retailer's name for the id word.
    virtual std::string get_display_name() const;
    virtual std::string get_full_name() const;
    // (count + 12) x raster step: the level of the first raster shelf for a raster variant.
    virtual int get_raster_start_height(int count) const;
    virtual int get_default_thickness(const zel::object* part, const zel::object* second) const;
    virtual int get_blende_thickness() const;
    virtual bool uses_hole_raster() const;
    virtual int get_part_thickness(const zel::object* part) const;
    // Inset of the run's end for an end kind (Torva: 375 for kinds 0 and 1).
    virtual int get_side_inset(int kind) const;
    // Depth by which parts stand back from the module front (90).
    virtual int get_front_setback(const zel::object* part, const zel::object* module) const;
    virtual int get_shelf_thickness(const zel::object* module) const;
    virtual int get_side_thickness() const;
    // Thickness of the run's outer sides: the side thickness in the base
    // (Gandor 220 or 380). The corner joins, the corner module's leg depths
    // and the order document's outer-side charge read it (D-138).
    virtual int get_outer_side_thickness() const;
    virtual int get_corner_side_thickness() const;
    virtual int get_plinth_thickness() const;
    virtual int get_pull_shelf_thickness() const;
    virtual int get_standard_part_height(const zel::object* part, const std::string& key) const;
    virtual std::vector<int> get_standard_element_heights(const zel::object* part) const;
    virtual int get_min_width(const zel::object* part) const;
    virtual int get_max_width(const zel::object* object) const;
    virtual int get_fixed_width(const zel::object* part) const;
    virtual int get_min_height(const zel::object* part) const;
    virtual int get_max_height(const zel::object* part) const;
    // The height-offset member: 0 in the base; the stepped beds keep their
    // smallest fitting depth in it.
    virtual int get_height_offset(const zel::object* part) const;
    virtual int get_min_depth(const zel::object* part) const;
    // Whether the module side takes its depth from get_max_depth.
    virtual bool uses_max_depth_for_side(const zel::object* side) const;
    virtual int get_max_depth(const zel::object* object) const;
    virtual int get_corner_width_limit() const;
    virtual int get_corner_depth_limit() const;
    virtual bool is_wardrobe_line() const;
    virtual bool offers_custom_heights(const zel::object* part) const;
    virtual bool allows_drawers_behind_doors(const zel::object* part) const;
    virtual bool keeps_shelf_extras(const zel::object* shelf) const;
    virtual bool keeps_shelf_extras_default() const;
    virtual bool allows_shelf_led_strip(const zel::object* shelf, int kind) const;
    virtual int get_led_strip_kind(const zel::object* part) const;
    virtual int get_drawer_front_thickness(const refcount_ptr<zel::object_color>& color,
                                           const zel::object* drawer) const;
    virtual int get_drawer_height_offset() const;
    // Which size edits the context menu offers: widths (x), heights (y), depth (z).
    virtual vector3<bool> get_size_edit_options(const zel::object* part) const;
    virtual int get_glass_plate_inset(const zel::object* part) const;
    virtual bool is_commode_line() const;
    virtual bool adapts_to_walls() const;
    virtual int get_depth_offset(int value, int count) const;
    // The plinth's height: 700 with the flag, 670 without.
    virtual int get_plinth_height(bool flag) const;
    virtual int get_turning_door_offset() const;
    // Distance of the lines in front of and behind a walled interior that the
    // door-system tool's end search keeps (1300 unless the line sets another).
    virtual int get_door_offset() const;
    virtual int get_fitting_depth() const;
    virtual int get_wire_drawer_depth() const;
    virtual int get_wire_drawer_limit() const;
    // Drawer front heights and gaps; the flag is the onlaying (or wide) choice.
    virtual int get_drawer_min_height(bool flag) const;
    virtual int get_drawer_max_height(bool flag) const;
    virtual int get_drawer_step_height(bool flag) const;
    virtual int get_drawer_gap(bool flag) const;
    virtual int get_drawer_top_gap(bool flag) const;
    virtual int get_drawer_bottom_gap() const;
    virtual int get_drawer_limit() const;
    virtual int get_drawer_extra(const zel::object* drawer) const;
    // The policy whose parts this line uses (the policy itself in the base).
    virtual const interior_info* get_part_source_info() const;
    // The depth a wall shelf of the size (width, height, depth) takes on the
    // host: the size's own depth in the base.
    virtual int get_wall_shelf_depth(const vector3<int>& size, const zel::object* host) const;
    virtual double get_raster_level(const zel::object* part) const;
    virtual int get_filling_height_limit() const;
    virtual bool allows_height_edit() const;
    // Height between the floor and a module's bottom: 50, 0 for a part flagged
    // "FLAG_PLACED_ON_FLOOR_PANEL".
    virtual int get_height_allowance(const zel::object* part) const;
    virtual int get_default_height_allowance(int base_type) const;
    virtual int get_snap_distance(const zel::object* part) const;
    virtual bool snap_depth(int value, int& out, int low, int high) const;
    virtual bool snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                                    int option) const;
    virtual bool snap_part_position_for(int value, int& out, int low, int high, const zel::object* part,
                                        const zel::object* ignored, int option) const;
    virtual int get_part_top_offset(const zel::object* part) const;
    virtual bool snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                                      const zel::object* interior) const;
    virtual bool uses_line_raster() const;
    virtual bool offers_exact_position(const zel::object* part) const;
    virtual std::string get_part_group_code(const zel::object* part) const;
    virtual bool allows_section_boxes() const;
    virtual bool has_article_code() const;
    virtual std::string get_article_code(const zel::object* part) const;
    virtual std::string get_eo_group_code(const zel::eo_object* object) const;
    // Mode 0 is the part's main colour, 1 and 2 its second and third colours.
    virtual refcount_ptr<zel::object_color> get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                              const zel::object* part, int mode) const;
    virtual refcount_ptr<zel::color_group> get_denied_colors(const zel::object* part, bool flag) const;
    virtual refcount_ptr<zel::color_group> get_extra_allowed_colors(const zel::object* part,
                                                                    bool flag) const;
    virtual refcount_ptr<zel::object_color> get_most_used_color(const zel::object* object) const;
    virtual const turning_door_info* get_turning_door_info(const zel::object* door) const;
    virtual const board_info* get_board_info() const;
    virtual int adapt_eo_object(zel::eo_object* object) const;
    virtual void adapt_eo_edge_bands(zel::eo_object* object) const;
    virtual int get_lowboard_limit() const;
    virtual std::string get_message_text(const std::string& key) const;

    // Operations that callers of the framework, drawers and carcass parts need
    // and no line defined: each line answers the base value unless it says
    // otherwise.

    // Height added to a level before it snaps to the part raster (90; Sennet
    // 190). A height, unlike get_front_setback, which is a depth.
    virtual int get_raster_offset(const zel::object* part, const zel::object* parent) const;
    // Room kept above the top shelf under a slope or the ceiling (220).
    virtual int get_top_clearance() const;
    // The widest interior of the line: the width of fixed size B (Gandor
    // 29890, Pellam commode 10000 ...); 0 for a line without one (D-400).
    // Walled interiors cap their placing width at it (get_info_value).
    virtual int get_max_interior_width() const;
    // A per-module value of the line; 0 in every line.
    virtual int query_module_value(const zel::object* module, int key) const;
    // Placing depth reduction: whether and by how much (true and 0 in the base).
    virtual bool reduces_placing_depth() const;
    virtual int get_depth_reduction(const zel::object* part) const;
    virtual bool keeps_depth_offset() const;
    virtual bool uses_drawer_shelves() const;
    // Extra depth of an end side beside the run (1200).
    virtual int get_end_side_depth_extra() const;
    virtual int get_outer_allowance(const zel::object* part) const;
    // A section box takes the free height up to the shelf above (true; Dalent 18 mm false).
    virtual bool fits_part_to_gap() const;
    virtual bool allows_mixed_drawer_fronts() const;
    // A blende's front covers the side panel (true; the 19 mm lines false).
    virtual bool blende_front_covers_side() const;
    // Added to a drawer's height for the height its article rule classifies (0).
    virtual int get_height_type_offset(const zel::object* drawer, int front_height) const;
    virtual bool allows_lights_without_backpanel() const;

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
    // Whether rods may hang from the line's shelves (true unless the line says not).
    bool allows_shelf_rods() const;
    // Whether the line is a wall-panel system, whose modules carry the
    // commodes and plateaus placed in them (Torva).
    bool is_wall_panel_system_line() const;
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

    // The colour-repository key of the part kinds 1 to 15 (the line's
    // drawer-box, back-wall, steel-shelf ... groups and defaults); empty for
    // a kind the line leaves open and for numbers outside 1 to 15.
    const std::string& part_color_key(int kind) const;
    const std::string& get_default_color_key() const { return m_default_color_key; }
    const std::string& get_allowed_colors_key() const { return m_allowed_colors_key; }
    const std::string& get_eo_display_group_key() const { return m_eo_display_group_key; }

    // The rasters, for the size dialogs and the lines built on this one.
    const measure_obj& get_width_raster() const { return m_width_raster; }
    const measure_obj& get_height_raster() const { return m_height_raster; }
    const measure_obj& get_depth_raster() const { return m_depth_raster; }
    const measure_obj& get_part_raster() const { return m_part_raster; }

    // The colour most of the object's parts have (modules and interiors not
    // counted, nor the parts `skip` answers true for), ties to the smaller
    // colour id; null when no part has a colour. get_most_used_color's rule.
    static refcount_ptr<zel::object_color> most_used_color_except(const zel::object* object,
                                                                  bool (*skip)(const zel::object*));

protected:
    // ---- Set-up, used by the line constructors only ----

    void add_standard_width(int width);
    void add_standard_height(int height);
    void add_standard_depth(int depth);
    // Each value in turn, as the single forms above take it.
    void add_standard_widths(std::initializer_list<int> widths);
    void add_standard_heights(std::initializer_list<int> heights);
    void add_standard_depths(std::initializer_list<int> depths);
    // Origin and step become the raster origin and step; the raster (the part
    // raster when null) is cleared, takes `extra` as a single value unless it
    // is -1, then the raster from origin upward in steps of `step`.
    void set_part_raster(int origin, int step, int extra, measure_obj* raster = nullptr);
    // The closed range [from, to] in steps of `step` (on the part raster when null).
    void add_raster_range(int from, int to, int step, measure_obj* raster = nullptr);
    // The height tables of get_raster_level: table 0 for parts whose front
    // lies between the sides, 1 for onlaying ones. The three fillers add the
    // (level, height) pairs of the line families.
    void fill_height_table_a(int table, bool flag);
    void fill_height_table_b(int table, bool flag);
    void fill_height_table_c(int table, bool flag);

    // ---- Values, set by the constructors ----

    std::string m_id;
    std::string m_display_name;
    int m_line_thickness = 0;

    std::vector<int> m_standard_widths;
    std::vector<int> m_standard_heights;
    std::vector<int> m_standard_depths;
    measure_obj m_width_raster;
    measure_obj m_height_raster;
    measure_obj m_depth_raster;
    measure_obj m_part_raster;
    int m_raster_origin = 0;
    int m_raster_step = 0;
    std::vector<std::pair<int, int>> m_height_tables[2];

    vector3<int> m_default_size;
    vector3<int> m_min_size;
    vector3<int> m_max_size;
    vector3<int> m_fixed_size_a;
    vector3<int> m_fixed_size_b;

    std::string m_default_color_key;
    std::string m_allowed_colors_key;
    std::string m_eo_display_group_key;
    std::string m_part_color_keys[15];
    std::string m_extra_text;
    int m_size_rule = 0;

    int m_front_setback = 0;
    int m_shelf_thickness = 0;
    int m_glass_shelf_thickness = 0;
    int m_steel_shelf_thickness = 0;
    int m_height_offset = 0;
    int m_shelf_min_width = 0;
    int m_backpanel_space = 0;
    int m_backpanel_thickness = 0;
    int m_backpanel_profile_size = 0;
    int m_interior_min_width = 0;
    int m_backpanel_inset = 0;
    int m_backpanel_position_offset = 0;
    int m_side_groove_allowance = 0;
    int m_drawer_front_thickness = 0;
    int m_drawer_height_offset = 0;
    int m_glass_plate_inset = 0;
    int m_plinth_inset_front = 0;
    int m_plinth_inset_back = 0;
    int m_front_inset = 0;
    int m_base_height = 0;
    int m_turning_door_offset = 0;
    int m_ceiling_clearance = 0;
    int m_off_raster_ceiling_clearance = 0;
    int m_height_extra = 0;
    int m_snap_distance = 0;
    // Set by lines; not read by the base.
    int m_line_value_a = 0;
    int m_corner_free_width = 0;
    int m_corner_depth = 0;
    int m_corner_width_type0 = 0;
    int m_corner_width_type1 = 0;
    // Set by lines; not read by the base.
    int m_line_value_b = 0;
    int m_corner_shelf_overlap = 0;
    int m_pull_shelf_min_width = 0;
    int m_pull_shelf_min_depth = 0;
    int m_shoe_shelf_depth = 0;
    int m_glass_shelf_max_width = 0;
    int m_steel_shelf_max_width = 0;
    int m_steel_shelf_min_width = 0;
    int m_steel_shelf_min_depth = 0;
    // Set by lines; not read by the base.
    int m_line_value_c = 0;
    int m_steel_shelf_depth = 0;
    int m_min_shelf_depth = 0;
    int m_fitting_depth = 0;
    int m_wire_drawer_limit = 0;
    int m_wire_drawer_depth = 0;
    // The drawer pairs: with the flag, without.
    int m_drawer_min_height[2] = {0, 0};
    int m_drawer_max_height[2] = {0, 0};
    int m_drawer_step_height[2] = {0, 0};
    int m_drawer_gap[2] = {0, 0};
    int m_drawer_top_gap[2] = {0, 0};
    int m_drawer_extra = 0;
    int m_drawer_bottom_gap = 0;
    int m_drawer_limit = 0;
    int m_rod_depth = 0;
    int m_filling_height_limit = 0;
    int m_max_board_length = 0;
    int m_height_allowance = 0;
    int m_top_inset = 0;
    int m_backpanel_depth = 0;
    double m_shelf_angle_min = 0.0;
    double m_shelf_angle_max = 0.0;
    int m_module_width_limit = 0;
    int m_first_step_value = 0;
    int m_layout_limit = 0;
    int m_lowboard_limit = 0;

    bool m_matches_door_frames = false;
    bool m_depth_excludes_backpanel = false;
    bool m_shift_depth_includes_backpanel = false;
    bool m_creates_standard_filling = false;
    bool m_subtracts_top_offset = false;
    bool m_offers_custom_heights = false;
    bool m_allows_shelf_option = false;
    bool m_allows_drawers_behind_doors = false;
    bool m_adapts_side_positions = false;
    bool m_checks_module_stability = false;
    bool m_duplicates_outer_sides = false;
    bool m_extends_last_module = false;
    bool m_allows_shelf_lights = false;
    bool m_allows_shelf_rods = true;
    bool m_is_wall_panel_system_line = false;
    bool m_has_fixed_module_widths = false;
    bool m_keeps_shelf_extras = false;
    bool m_keeps_shelf_extras_default = false;
    bool m_keeps_layout_height = false;
    bool m_uses_raster_levels = false;
    bool m_module_heights_include_allowance = false;
    bool m_updates_shelf_flags = false;
    bool m_shows_blende_text = false;
    bool m_uses_drawer_raster = false;
    bool m_plinth_skips_corner_offset = false;
    bool m_drawer_asks_front_thickness = false;
    bool m_uses_hole_raster = false;
    bool m_shortens_internal_sides = false;
    bool m_keeps_interior_height_setting = false;
    vector3<bool> m_size_edit_options{false, false, false};
    bool m_allows_full_room_height = false;
    bool m_offers_exact_position = false;
    bool m_fits_to_room_height = false;
    bool m_snaps_height_on_placing = false;
    bool m_offers_edge_banding = false;
    bool m_offers_shelf_type = false;
    bool m_links_front_colors = false;
    bool m_offers_material_direction = false;
    bool m_adapts_to_walls = false;
    bool m_is_commode_line = false;
    bool m_allows_height_edit = false;
    bool m_supports_slopes = false;
    bool m_has_lighting_accessories = false;
    // Set by lines; not read by the base.
    bool m_line_flag = false;
};

// The registry of the line policies (interior_policies.h builds it): the
// policy whose id word is the id (what parts save under "interior_info");
// null for an empty or unknown id.
const interior_info* find_interior_info(const std::string& id);

// The line that a part's XML element names by its "interior_info" value:
// none, silently, when the element holds no such value (a part saved without
// a line); none, with one log line naming the word, when the word (the empty
// one too) names no line (D-301). `part` names the part in that line.
const interior_info* read_interior_info_value(const xml::tag& element, const std::string& part);
