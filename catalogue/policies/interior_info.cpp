// interior_info: the base values and answers of the interior line policies.
// The answers that read parts, interiors, the collection or extra orderable
// objects are in interior_info_rules.cpp, the colour rules in
// interior_info_colors.cpp.
#include "catalogue/policies/interior_info.h"

#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>

interior_info::interior_info() = default;

interior_info::interior_info(std::string id, std::string display_name, int line_thickness)
    : m_id(std::move(id)),
      m_display_name(std::move(display_name)),
      m_line_thickness(line_thickness),
      m_fixed_size_a(-1, -1, -1),
      m_fixed_size_b(-1, -1, -1),
      m_eo_display_group_key("COLGR_EO_DISP_MELAMINE"),
      m_front_setback(90),
      m_shelf_thickness(220),
      m_glass_shelf_thickness(100),
      m_steel_shelf_thickness(300),
      m_backpanel_space(250),
      m_backpanel_thickness(80),
      m_interior_min_width(1200),
      m_side_groove_allowance(100),
      m_drawer_front_thickness(220),
      m_drawer_height_offset(730),
      m_turning_door_offset(820),
      m_ceiling_clearance(220),
      m_off_raster_ceiling_clearance(100),
      m_snap_distance(1300),
      m_line_value_a(960),
      m_corner_free_width(6820),
      m_corner_depth(1500),
      m_corner_width_type0(12000),
      m_corner_width_type1(12000),
      m_line_value_b(5500),
      m_corner_shelf_overlap(50),
      m_pull_shelf_min_width(9000),
      m_pull_shelf_min_depth(3500),
      m_shoe_shelf_depth(3000),
      m_glass_shelf_max_width(9000),
      m_steel_shelf_max_width(11800),
      m_steel_shelf_min_width(3500),
      m_steel_shelf_min_depth(3900),
      m_line_value_c(3900),
      m_steel_shelf_depth(3940),
      m_min_shelf_depth(2020),
      m_fitting_depth(3620),
      m_wire_drawer_limit(5860),
      m_wire_drawer_depth(5860),
      m_drawer_min_height{1880, 1190},
      m_drawer_max_height{2840, 2420},
      m_drawer_step_height{3800, 3650},
      m_drawer_gap{180, 90},
      m_drawer_top_gap{90, 0},
      m_drawer_bottom_gap(90),
      m_drawer_limit(7340),
      m_rod_depth(2450),
      m_filling_height_limit(19800),
      m_max_board_length(25000),
      m_height_allowance(50),
      m_backpanel_depth(200),
      m_shelf_angle_min(100.0),
      m_shelf_angle_max(135.0),
      m_module_width_limit(6000),
      m_first_step_value(-1),
      m_layout_limit(-1),
      m_lowboard_limit(-1),
      m_matches_door_frames(true),
      m_subtracts_top_offset(true),
      m_adapts_side_positions(true),
      m_checks_module_stability(true),
      m_duplicates_outer_sides(true),
      m_extends_last_module(true),
      m_has_fixed_module_widths(true),
      m_keeps_layout_height(true),
      m_uses_raster_levels(true),
      m_updates_shelf_flags(true),
      m_shows_blende_text(true),
      m_uses_drawer_raster(true),
      m_uses_hole_raster(true),
      m_keeps_interior_height_setting(true),
      m_size_edit_options(true, true, true),
      m_allows_full_room_height(true),
      m_offers_exact_position(true),
      m_fits_to_room_height(true),
      m_snaps_height_on_placing(true),
      m_offers_edge_banding(true),
      m_offers_shelf_type(true),
      m_links_front_colors(true),
      m_adapts_to_walls(true),
      m_allows_height_edit(true),
      m_has_lighting_accessories(true)
{
}

interior_info::~interior_info() = default;

// ---- Set-up ----

void interior_info::add_standard_width(int width)
{
    m_standard_widths.push_back(width);
    m_width_raster.add_value(width);
    m_width_raster.add_value(-width);
}

void interior_info::add_standard_height(int height)
{
    m_standard_heights.push_back(height);
    m_height_raster.add_value(height);
}

void interior_info::add_standard_depth(int depth)
{
    m_standard_depths.push_back(depth);
    m_depth_raster.add_value(depth);
    m_depth_raster.add_value(-depth);
}

void interior_info::add_standard_widths(std::initializer_list<int> widths)
{
    for (int width : widths) {
        add_standard_width(width);
    }
}

void interior_info::add_standard_heights(std::initializer_list<int> heights)
{
    for (int height : heights) {
        add_standard_height(height);
    }
}

void interior_info::add_standard_depths(std::initializer_list<int> depths)
{
    for (int depth : depths) {
        add_standard_depth(depth);
    }
}

void interior_info::set_part_raster(int origin, int step, int extra, measure_obj* raster)
{
    measure_obj& r = raster ? *raster : m_part_raster;
    m_raster_origin = origin;
    m_raster_step = step;
    r.clear();
    if (extra != -1) {
        r.add_value(extra);
    }
    r.add_step(origin, origin + step, step, false, true);
}

void interior_info::add_raster_range(int from, int to, int step, measure_obj* raster)
{
    (raster ? *raster : m_part_raster).add_step(from, to, step);
}

namespace policies_interior_info_tables {

using height_table = std::vector<std::pair<int, int>>;

// Levels 2 to 12, 960 apart from the start.
void add_onlaying_levels(height_table& t, int start)
{
    for (int level = 2; level <= 12; ++level) {
        t.emplace_back(level, start + 960 * (level - 2));
    }
}

// Levels 1 to the last, 1230 apart from the start, then the rows of the tail.
void add_inlaying_levels(height_table& t, int start, int last, std::initializer_list<std::pair<int, int>> tail)
{
    for (int level = 1; level <= last; ++level) {
        t.emplace_back(level, start + 1230 * (level - 1));
    }
    t.insert(t.end(), tail);
}

} // namespace policies_interior_info_tables

void interior_info::fill_height_table_a(int table, bool flag)
{
    using namespace policies_interior_info_tables;
    auto& t = m_height_tables[table == 0 ? 0 : 1];
    if (flag) {
        add_onlaying_levels(t, 2810);
    } else {
        add_inlaying_levels(t, 2400, 7, {{8, 11020}, {9, 12240}, {10, 13470}});
    }
}

void interior_info::fill_height_table_b(int table, bool flag)
{
    using namespace policies_interior_info_tables;
    auto& t = m_height_tables[table == 0 ? 0 : 1];
    if (flag) {
        add_onlaying_levels(t, 2840);
    } else {
        add_inlaying_levels(t, 2430, 7, {{8, 11050}, {9, 12270}, {10, 13500}});
    }
}

void interior_info::fill_height_table_c(int table, bool flag)
{
    using namespace policies_interior_info_tables;
    auto& t = m_height_tables[table == 0 ? 0 : 1];
    if (flag) {
        add_onlaying_levels(t, 2840);
    } else {
        add_inlaying_levels(t, 2750, 9, {{10, 13890}});
    }
}

// ---- Virtual operations ----

std::string interior_info::get_full_name() const
{
    return get_display_name();
}

int interior_info::get_raster_start_height(int count) const
{
    return (count + 12) * m_raster_step;
}

int interior_info::get_default_thickness(const zel::object*, const zel::object*) const
{
    return m_line_thickness;
}

int interior_info::get_blende_thickness() const
{
    return get_default_thickness(nullptr, nullptr);
}

bool interior_info::uses_hole_raster() const
{
    return m_uses_hole_raster;
}

int interior_info::get_part_thickness(const zel::object*) const
{
    return get_default_thickness(nullptr, nullptr);
}

int interior_info::get_side_inset(int) const
{
    return 0;
}

int interior_info::get_front_setback(const zel::object*, const zel::object*) const
{
    return m_front_setback;
}

int interior_info::get_shelf_thickness(const zel::object*) const
{
    return m_shelf_thickness;
}

int interior_info::get_side_thickness() const
{
    return get_default_thickness(nullptr, nullptr);
}

int interior_info::get_outer_side_thickness() const
{
    return get_side_thickness();
}

int interior_info::get_corner_side_thickness() const
{
    return get_side_thickness();
}

int interior_info::get_plinth_thickness() const
{
    return get_default_thickness(nullptr, nullptr);
}

int interior_info::get_pull_shelf_thickness() const
{
    return get_default_thickness(nullptr, nullptr);
}

int interior_info::get_standard_part_height(const zel::object*, const std::string& key) const
{
    return key == std_height_section_box || key == std_height_drawer_box ? 3600 : 0;
}

std::vector<int> interior_info::get_standard_element_heights(const zel::object*) const
{
    return {4540, 8380, 12220, 16060, 19900, 23740};
}

int interior_info::get_min_width(const zel::object*) const
{
    return m_min_size.x;
}

int interior_info::get_fixed_width(const zel::object*) const
{
    return m_fixed_size_a.x;
}

int interior_info::get_min_height(const zel::object*) const
{
    return m_min_size.y;
}

int interior_info::get_max_height(const zel::object*) const
{
    return m_max_size.y;
}

int interior_info::get_height_offset(const zel::object*) const
{
    return m_height_offset;
}

int interior_info::get_min_depth(const zel::object*) const
{
    return m_min_size.z;
}

bool interior_info::uses_max_depth_for_side(const zel::object*) const
{
    return false;
}

int interior_info::get_corner_width_limit() const
{
    return std::min(m_corner_width_type0, m_corner_width_type1);
}

int interior_info::get_corner_depth_limit() const
{
    return std::min(m_corner_width_type0, m_corner_width_type1);
}

bool interior_info::is_wardrobe_line() const
{
    return true;
}

bool interior_info::offers_custom_heights(const zel::object*) const
{
    return m_offers_custom_heights;
}

bool interior_info::allows_drawers_behind_doors(const zel::object*) const
{
    return m_allows_drawers_behind_doors;
}

bool interior_info::keeps_shelf_extras(const zel::object*) const
{
    return m_keeps_shelf_extras;
}

bool interior_info::keeps_shelf_extras_default() const
{
    return m_keeps_shelf_extras_default;
}

int interior_info::get_led_strip_kind(const zel::object*) const
{
    return 0;
}

int interior_info::get_drawer_front_thickness(const refcount_ptr<zel::object_color>&, const zel::object*) const
{
    return m_drawer_front_thickness;
}

int interior_info::get_drawer_height_offset() const
{
    return m_drawer_height_offset;
}

vector3<bool> interior_info::get_size_edit_options(const zel::object*) const
{
    return m_size_edit_options;
}

int interior_info::get_glass_plate_inset(const zel::object*) const
{
    return m_glass_plate_inset;
}

bool interior_info::is_commode_line() const
{
    return m_is_commode_line;
}

bool interior_info::adapts_to_walls() const
{
    return m_adapts_to_walls;
}

int interior_info::get_depth_offset(int, int) const
{
    return 0;
}

int interior_info::get_plinth_height(bool flag) const
{
    return flag ? 700 : 670;
}

int interior_info::get_turning_door_offset() const
{
    return m_turning_door_offset;
}

int interior_info::get_door_offset() const
{
    return 1300;
}

int interior_info::get_fitting_depth() const
{
    return m_fitting_depth;
}

int interior_info::get_wire_drawer_depth() const
{
    return m_wire_drawer_depth;
}

int interior_info::get_wire_drawer_limit() const
{
    return m_wire_drawer_limit;
}

int interior_info::get_drawer_min_height(bool flag) const
{
    return m_drawer_min_height[flag ? 0 : 1];
}

int interior_info::get_drawer_max_height(bool flag) const
{
    return m_drawer_max_height[flag ? 0 : 1];
}

int interior_info::get_drawer_step_height(bool flag) const
{
    return m_drawer_step_height[flag ? 0 : 1];
}

int interior_info::get_drawer_gap(bool flag) const
{
    return m_drawer_gap[flag ? 0 : 1];
}

int interior_info::get_drawer_top_gap(bool flag) const
{
    return m_drawer_top_gap[flag ? 0 : 1];
}

int interior_info::get_drawer_bottom_gap() const
{
    return m_drawer_bottom_gap;
}

int interior_info::get_drawer_limit() const
{
    return m_drawer_limit;
}

int interior_info::get_drawer_extra(const zel::object*) const
{
    return m_drawer_extra;
}

const interior_info* interior_info::get_part_source_info() const
{
    return this;
}

int interior_info::get_wall_shelf_depth(const vector3<int>& size, const zel::object*) const
{
    return size.z;
}

int interior_info::get_filling_height_limit() const
{
    return m_filling_height_limit;
}

bool interior_info::allows_height_edit() const
{
    return m_allows_height_edit;
}

int interior_info::get_height_allowance(const zel::object* part) const
{
    return part && part->get_flag("FLAG_PLACED_ON_FLOOR_PANEL") ? 0 : m_height_allowance;
}

int interior_info::get_default_height_allowance(int) const
{
    return get_height_allowance(nullptr);
}

int interior_info::get_snap_distance(const zel::object*) const
{
    return m_snap_distance;
}

bool interior_info::snap_depth(int value, int& out, int low, int high) const
{
    return m_depth_raster.snap_between(value, out, low, high);
}

bool interior_info::snap_part_position(int value, int& out, int low, int high, const zel::object*, int) const
{
    return m_part_raster.snap_between(value, out, low, high);
}

bool interior_info::snap_part_position_for(int value, int& out, int low, int high, const zel::object* part,
                                           const zel::object*, int option) const
{
    return snap_part_position(value, out, low, high, part, option);
}

int interior_info::get_part_top_offset(const zel::object* part) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    return (sized ? sized->get_size().y : 0) - 110;
}

bool interior_info::snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                                         const zel::object*) const
{
    return snap_part_position(value, out, low, high, part, 0);
}

bool interior_info::uses_line_raster() const
{
    return false;
}

bool interior_info::offers_exact_position(const zel::object*) const
{
    return m_offers_exact_position;
}

std::string interior_info::get_part_group_code(const zel::object*) const
{
    return {};
}

bool interior_info::allows_section_boxes() const
{
    return true;
}

bool interior_info::has_article_code() const
{
    return true;
}

std::string interior_info::get_article_code(const zel::object*) const
{
    return {};
}

std::string interior_info::get_eo_group_code(const zel::eo_object* object) const
{
    return object && object->get_base_id() == "EOO_TYPE_STD_SHELF" ? "I003" : std::string();
}

const turning_door_info* interior_info::get_turning_door_info(const zel::object*) const
{
    return nullptr;
}

const board_info* interior_info::get_board_info() const
{
    return nullptr;
}

int interior_info::get_lowboard_limit() const
{
    return m_lowboard_limit;
}

int interior_info::get_raster_offset(const zel::object*, const zel::object*) const
{
    return 90;
}

int interior_info::get_top_clearance() const
{
    return 220;
}

int interior_info::get_max_interior_width() const
{
    return std::max(m_fixed_size_b.x, 0);
}

int interior_info::query_module_value(const zel::object*, int) const
{
    return 0;
}

bool interior_info::reduces_placing_depth() const
{
    return true;
}

int interior_info::get_depth_reduction(const zel::object*) const
{
    return 0;
}

bool interior_info::keeps_depth_offset() const
{
    return true;
}

bool interior_info::uses_drawer_shelves() const
{
    return true;
}

int interior_info::get_end_side_depth_extra() const
{
    return 1200;
}

int interior_info::get_outer_allowance(const zel::object*) const
{
    return 0;
}

bool interior_info::fits_part_to_gap() const
{
    return true;
}

bool interior_info::allows_mixed_drawer_fronts() const
{
    return false;
}

bool interior_info::blende_front_covers_side() const
{
    return true;
}

int interior_info::get_height_type_offset(const zel::object*, int) const
{
    return 0;
}

bool interior_info::allows_lights_without_backpanel() const
{
    return false;
}

// ---- Values ----

const std::string& interior_info::get_id() const
{
    return m_id;
}

int interior_info::get_line_thickness() const
{
    return m_line_thickness;
}

std::vector<int> interior_info::get_standard_widths() const
{
    return m_standard_widths;
}

std::vector<int> interior_info::get_standard_heights() const
{
    return m_standard_heights;
}

std::vector<int> interior_info::get_standard_depths() const
{
    return m_standard_depths;
}

refcount_ptr<zel::object_color> interior_info::get_default_color() const
{
    return m_default_color_key.empty() ? refcount_ptr<zel::object_color>()
                                       : zel::get_default_color(m_default_color_key);
}

int interior_info::get_raster_step() const
{
    return m_raster_step;
}

int interior_info::get_raster_origin() const
{
    return m_raster_origin;
}

int interior_info::get_size_rule() const
{
    return m_size_rule;
}

const std::string& interior_info::part_color_key(int kind) const
{
    static const std::string none;
    return kind >= 1 && kind <= 15 ? m_part_color_keys[kind - 1] : none;
}

std::string interior_info::get_drawer_color_group() const
{
    return m_part_color_keys[6];
}

std::string interior_info::get_backwall_color_group() const
{
    return m_part_color_keys[10];
}

std::string interior_info::get_backwall_glass_color_group() const
{
    return m_part_color_keys[12];
}

std::string interior_info::get_steel_shelf_color_group() const
{
    return m_part_color_keys[13];
}

std::string interior_info::get_steel_shelf_default_color() const
{
    return m_part_color_keys[14];
}

#define ZEL_POLICY_VALUE(type, name, member)                                                                       \
    type interior_info::name() const                                                                              \
    {                                                                                                              \
        return member;                                                                                             \
    }
ZEL_POLICY_VALUE(int, get_glass_shelf_thickness, m_glass_shelf_thickness)
ZEL_POLICY_VALUE(int, get_steel_shelf_thickness, m_steel_shelf_thickness)
ZEL_POLICY_VALUE(int, get_shelf_min_width, m_shelf_min_width)
ZEL_POLICY_VALUE(int, get_backpanel_space, m_backpanel_space)
ZEL_POLICY_VALUE(int, get_backpanel_thickness, m_backpanel_thickness)
ZEL_POLICY_VALUE(int, get_backpanel_profile_size, m_backpanel_profile_size)
ZEL_POLICY_VALUE(int, get_interior_min_width, m_interior_min_width)
ZEL_POLICY_VALUE(int, get_backpanel_inset, m_backpanel_inset)
ZEL_POLICY_VALUE(int, get_backpanel_position_offset, m_backpanel_position_offset)
ZEL_POLICY_VALUE(int, get_side_groove_allowance, m_side_groove_allowance)
ZEL_POLICY_VALUE(int, get_plinth_inset_front, m_plinth_inset_front)
ZEL_POLICY_VALUE(int, get_plinth_inset_back, m_plinth_inset_back)
ZEL_POLICY_VALUE(int, get_front_inset, m_front_inset)
ZEL_POLICY_VALUE(int, get_base_height, m_base_height)
ZEL_POLICY_VALUE(int, get_ceiling_clearance, m_ceiling_clearance)
ZEL_POLICY_VALUE(int, get_off_raster_ceiling_clearance, m_off_raster_ceiling_clearance)
ZEL_POLICY_VALUE(int, get_height_extra, m_height_extra)
ZEL_POLICY_VALUE(int, get_corner_free_width, m_corner_free_width)
ZEL_POLICY_VALUE(int, get_corner_depth, m_corner_depth)
ZEL_POLICY_VALUE(int, get_corner_width_type0, m_corner_width_type0)
ZEL_POLICY_VALUE(int, get_corner_width_type1, m_corner_width_type1)
ZEL_POLICY_VALUE(int, get_corner_shelf_overlap, m_corner_shelf_overlap)
ZEL_POLICY_VALUE(int, get_pull_shelf_min_width, m_pull_shelf_min_width)
ZEL_POLICY_VALUE(int, get_pull_shelf_min_depth, m_pull_shelf_min_depth)
ZEL_POLICY_VALUE(int, get_shoe_shelf_depth, m_shoe_shelf_depth)
ZEL_POLICY_VALUE(int, get_glass_shelf_max_width, m_glass_shelf_max_width)
ZEL_POLICY_VALUE(int, get_steel_shelf_max_width, m_steel_shelf_max_width)
ZEL_POLICY_VALUE(int, get_steel_shelf_min_width, m_steel_shelf_min_width)
ZEL_POLICY_VALUE(int, get_steel_shelf_min_depth, m_steel_shelf_min_depth)
ZEL_POLICY_VALUE(int, get_steel_shelf_depth, m_steel_shelf_depth)
ZEL_POLICY_VALUE(int, get_min_shelf_depth, m_min_shelf_depth)
ZEL_POLICY_VALUE(int, get_rod_depth, m_rod_depth)
ZEL_POLICY_VALUE(int, get_max_board_length, m_max_board_length)
ZEL_POLICY_VALUE(int, get_top_inset, m_top_inset)
ZEL_POLICY_VALUE(int, get_backpanel_depth, m_backpanel_depth)
ZEL_POLICY_VALUE(double, get_shelf_angle_min, m_shelf_angle_min)
ZEL_POLICY_VALUE(double, get_shelf_angle_max, m_shelf_angle_max)
ZEL_POLICY_VALUE(int, get_module_width_limit, m_module_width_limit)
ZEL_POLICY_VALUE(int, get_first_step_value, m_first_step_value)
ZEL_POLICY_VALUE(int, get_layout_limit, m_layout_limit)
ZEL_POLICY_VALUE(bool, matches_door_frames, m_matches_door_frames)
ZEL_POLICY_VALUE(bool, depth_excludes_backpanel, m_depth_excludes_backpanel)
ZEL_POLICY_VALUE(bool, shift_depth_includes_backpanel, m_shift_depth_includes_backpanel)
ZEL_POLICY_VALUE(bool, creates_standard_filling, m_creates_standard_filling)
ZEL_POLICY_VALUE(bool, subtracts_top_offset, m_subtracts_top_offset)
ZEL_POLICY_VALUE(bool, allows_shelf_option, m_allows_shelf_option)
ZEL_POLICY_VALUE(bool, adapts_side_positions, m_adapts_side_positions)
ZEL_POLICY_VALUE(bool, checks_module_stability, m_checks_module_stability)
ZEL_POLICY_VALUE(bool, duplicates_outer_sides, m_duplicates_outer_sides)
ZEL_POLICY_VALUE(bool, extends_last_module, m_extends_last_module)
ZEL_POLICY_VALUE(bool, allows_shelf_lights, m_allows_shelf_lights)
ZEL_POLICY_VALUE(bool, allows_shelf_rods, m_allows_shelf_rods)
ZEL_POLICY_VALUE(bool, is_wall_panel_system_line, m_is_wall_panel_system_line)
ZEL_POLICY_VALUE(bool, has_fixed_module_widths, m_has_fixed_module_widths)
ZEL_POLICY_VALUE(bool, keeps_layout_height, m_keeps_layout_height)
ZEL_POLICY_VALUE(bool, uses_raster_levels, m_uses_raster_levels)
ZEL_POLICY_VALUE(bool, module_heights_include_allowance, m_module_heights_include_allowance)
ZEL_POLICY_VALUE(bool, updates_shelf_flags, m_updates_shelf_flags)
ZEL_POLICY_VALUE(bool, shows_blende_text, m_shows_blende_text)
ZEL_POLICY_VALUE(bool, uses_drawer_raster, m_uses_drawer_raster)
ZEL_POLICY_VALUE(bool, plinth_skips_corner_offset, m_plinth_skips_corner_offset)
ZEL_POLICY_VALUE(bool, drawer_asks_front_thickness, m_drawer_asks_front_thickness)
ZEL_POLICY_VALUE(bool, shortens_internal_sides, m_shortens_internal_sides)
ZEL_POLICY_VALUE(bool, keeps_interior_height_setting, m_keeps_interior_height_setting)
ZEL_POLICY_VALUE(bool, allows_full_room_height, m_allows_full_room_height)
ZEL_POLICY_VALUE(bool, fits_to_room_height, m_fits_to_room_height)
ZEL_POLICY_VALUE(bool, snaps_height_on_placing, m_snaps_height_on_placing)
ZEL_POLICY_VALUE(bool, offers_edge_banding, m_offers_edge_banding)
ZEL_POLICY_VALUE(bool, offers_shelf_type, m_offers_shelf_type)
ZEL_POLICY_VALUE(bool, links_front_colors, m_links_front_colors)
ZEL_POLICY_VALUE(bool, offers_material_direction, m_offers_material_direction)
ZEL_POLICY_VALUE(bool, supports_slopes, m_supports_slopes)
ZEL_POLICY_VALUE(bool, has_lighting_accessories, m_has_lighting_accessories)
#undef ZEL_POLICY_VALUE

// ---- Snapping ----

bool interior_info::snap_width(int value, int& out, int low, int high) const
{
    return m_width_raster.snap_between(value, out, low, high);
}

bool interior_info::snap_height(int value, int& out, int low, int high) const
{
    return m_height_raster.snap_between(value, out, low, high);
}

bool interior_info::snap_width_nearest(int value, int& out) const
{
    return m_width_raster.snap(value, out);
}

bool interior_info::snap_position(int value, int& out) const
{
    return m_depth_raster.snap(value, out);
}

const interior_info* read_interior_info_value(const xml::tag& element, const std::string& part)
{
    static const std::string absent("\x01");
    const std::string id = zel::read_text_value(element, "interior_info", absent);
    if (id == absent) {
        return nullptr;
    }
    const interior_info* line = find_interior_info(id);
    if (!line) {
        zel::report_bad_value(element, "interior_info", "no product line \"" + id + "\"; the " + part + " has none");
    }
    return line;
}
