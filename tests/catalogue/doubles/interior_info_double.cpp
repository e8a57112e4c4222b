// Stands in for the line policy's stored values, its width raster and the
// policy registry until the product-line policies are built.
#include "doubles.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace catalogue_doubles_interior_info_double {

using catalogue_doubles::interior_info_double;
using catalogue_doubles::policy_values;

std::map<std::string, const interior_info_double*>& registered_policies()
{
    static std::map<std::string, const interior_info_double*> policies;
    return policies;
}

const policy_values& values_of(const interior_info& policy)
{
    static const policy_values defaults;
    const auto* values = dynamic_cast<const policy_values*>(&policy);
    return values ? *values : defaults;
}

} // namespace catalogue_doubles_interior_info_double

namespace catalogue_doubles {

interior_info_double::interior_info_double(std::string line_id)
{
    id = std::move(line_id);
    catalogue_doubles_interior_info_double::registered_policies()[id] = this;
}

interior_info_double::~interior_info_double()
{
    auto& policies = catalogue_doubles_interior_info_double::registered_policies();
    auto found = policies.find(id);
    if (found != policies.end() && found->second == this) {
        policies.erase(found);
    }
}

std::string interior_info_double::get_article_code(const zel::object* part) const
{
    if (!part) {
        return {};
    }
    auto found = article_codes.find(part->class_id());
    return found == article_codes.end() ? std::string() : found->second;
}

refcount_ptr<object_color> interior_info_double::get_allowed_color(const refcount_ptr<object_color>& color,
                                                                   const zel::object*, int mode) const
{
    if (!color) {
        return color;
    }
    auto found = replaced_colors.find({mode, color->get_id()});
    return found == replaced_colors.end() ? color : found->second;
}

bool interior_info_double::snap_part_position(int value, int& out, int low, int high, const zel::object*,
                                              int) const
{
    if (raster_step <= 0) {
        return false;
    }
    const auto level = [this](long k) { return raster_origin + static_cast<int>(k) * raster_step; };
    long k = std::lround(static_cast<double>(value - raster_origin) / raster_step);
    while (level(k) > high && level(k - 1) >= low) {
        --k;
    }
    while (level(k) < low && level(k + 1) <= high) {
        ++k;
    }
    if (level(k) < low || level(k) > high) {
        return false;
    }
    out = level(k);
    return true;
}

} // namespace catalogue_doubles

// ---- the policy's stored values ----

const std::string& interior_info::get_id() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).id;
}

std::vector<int> interior_info::get_standard_widths() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).standard_widths;
}

int interior_info::get_backpanel_space() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_space;
}

bool interior_info::checks_module_stability() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).module_stability;
}

bool interior_info::shows_blende_text() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).blende_text;
}

std::string interior_info::get_backwall_glass_color_group() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backwall_glass_group;
}

int interior_info::get_corner_free_width() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).corner_free_width;
}

int interior_info::get_raster_step() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).raster_step;
}

int interior_info::get_base_height() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).base_height;
}

int interior_info::get_ceiling_clearance() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).ceiling_clearance;
}

bool interior_info::allows_full_room_height() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).full_room_height;
}

bool interior_info::has_lighting_accessories() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).lighting_accessories;
}

bool interior_info::extends_last_module() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).extends_last;
}

bool interior_info::duplicates_outer_sides() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).outer_sides;
}

int interior_info::get_front_inset() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).front_inset;
}

int interior_info::get_backpanel_position_offset() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_position_offset;
}

int interior_info::get_side_groove_allowance() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).side_groove_allowance;
}

int interior_info::get_pull_shelf_min_width() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).pull_shelf_min_width;
}

int interior_info::get_pull_shelf_min_depth() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).pull_shelf_min_depth;
}

double interior_info::get_shelf_angle_min() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).min_slope_angle;
}

double interior_info::get_shelf_angle_max() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).max_slope_angle;
}

int interior_info::get_module_width_limit() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).max_sloped_width;
}

int interior_info::get_min_shelf_depth() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).min_shelf_depth;
}

bool interior_info::supports_slopes() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).slopes;
}

int interior_info::get_backpanel_depth() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_depth;
}

bool interior_info::shift_depth_includes_backpanel() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).shift_depth_with_backpanel;
}

int interior_info::get_backpanel_profile_size() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_profile_size;
}

int interior_info::get_off_raster_ceiling_clearance() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).off_raster_ceiling_clearance;
}

std::vector<int> interior_info::get_standard_heights() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).standard_heights;
}

int interior_info::get_height_extra() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).height_extra;
}

bool interior_info::fits_to_room_height() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).fits_room_height;
}

bool interior_info::has_fixed_module_widths() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).fixed_module_widths;
}

bool interior_info::module_heights_include_allowance() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).heights_include_allowance;
}

int interior_info::get_corner_width_type0() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).corner_width_type0;
}

int interior_info::get_corner_width_type1() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).corner_width_type1;
}

int interior_info::get_first_step_value() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).first_step_value;
}

int interior_info::get_layout_limit() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).layout_limit;
}

int interior_info::get_steel_shelf_depth() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).steel_shelf_depth;
}

int interior_info::get_size_rule() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).size_rule;
}

bool interior_info::snaps_height_on_placing() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).height_snaps_on_placing;
}

bool interior_info::depth_excludes_backpanel() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).depth_without_backpanel;
}

bool interior_info::keeps_layout_height() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).layout_height_kept;
}

bool interior_info::snap_position(int, int&) const
{
    return false;
}

// The nearest standard height within [low, high]; without standard heights
// the value held within them.
bool interior_info::snap_height(int value, int& out, int low, int high) const
{
    if (low > high) {
        return false;
    }
    const std::vector<int>& heights = catalogue_doubles_interior_info_double::values_of(*this).standard_heights;
    if (heights.empty()) {
        out = std::clamp(value, low, high);
        return true;
    }
    bool found = false;
    for (int h : heights) {
        if (h >= low && h <= high && (!found || std::abs(h - value) < std::abs(out - value))) {
            out = h;
            found = true;
        }
    }
    return found;
}

int interior_info::get_corner_depth() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).corner_depth;
}

std::vector<int> interior_info::get_standard_depths() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).standard_depths;
}

bool interior_info::adapts_side_positions() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).side_positions_adapted;
}

int interior_info::get_backpanel_inset() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_inset;
}

bool interior_info::matches_door_frames() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).door_frames_matched;
}

bool interior_info::subtracts_top_offset() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).top_offset_subtracted;
}

bool interior_info::creates_standard_filling() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).standard_filling;
}

bool interior_info::allows_shelf_option() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).shelf_option;
}

int interior_info::get_backpanel_thickness() const
{
    return catalogue_doubles_interior_info_double::values_of(*this).backpanel_thickness;
}

// The standard widths and their negatives; the nearest within [low, high].
bool interior_info::snap_width(int value, int& out, int low, int high) const
{
    bool found = false;
    int best = std::numeric_limits<int>::max();
    for (int width : catalogue_doubles_interior_info_double::values_of(*this).standard_widths) {
        for (int candidate : {width, -width}) {
            if (candidate >= low && candidate <= high && std::abs(candidate - value) < best) {
                best = std::abs(candidate - value);
                out = candidate;
                found = true;
            }
        }
    }
    return found;
}

const interior_info* find_interior_info(const std::string& id)
{
    auto& policies = catalogue_doubles_interior_info_double::registered_policies();
    auto found = policies.find(id);
    return found == policies.end() ? nullptr : found->second;
}
