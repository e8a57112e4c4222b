// The Sennet, Vintra variable and Gandor line policies.
#include "catalogue/lines/gandor/gandor_info.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/common/line_rules.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/group_color_rule.h"
#include "modelbase/debug.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>
#include <cstdlib>

// ---- interior_sennet_info ----

interior_sennet_info::interior_sennet_info() : interior_info("Interior_Sennet", "Sennet", 380)
{
    // Each list is emptied together with its raster, so nothing the base constructor may have put
    // there survives beside the values added below; clearing just one of a pair could leave the
    // two out of step.
    m_standard_heights.clear();
    m_height_raster.clear();
    m_standard_widths.clear();
    m_width_raster.clear();
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_width(3800);
    // Six heights, one for each count of compartments: n x 4180 + 760, so 4940 for one, 21660 for
    // five (the default height) and 25840 for six. The 760 is two 380 boards and returns below as
    // the height allowance.
    for (int h = 4940; h <= 25840; h += 4180) {
        add_standard_height(h);
    }
    add_standard_depth(3800);
    // One compartment: 3800 clear plus one 380 board.
    m_raster_step = 4180;
    // Above the 190 front setback: the first board at 190 + 3800, the last at
    // 190 + 6 compartments.
    add_raster_range(3990, 25270, 4180);
    m_first_step_value = 1;
    m_layout_limit = 6;
    m_front_setback = 190;
    m_default_size = {4560, 21660, 3800};
    m_min_size = {0, 4940, 2300};
    m_default_color_key = "DEFAULT_SENNET";
    m_allowed_colors_key = "INTERIOR_SENNET_DECOR";
    m_backpanel_space = 0;
    m_backpanel_inset = 40;
    m_ceiling_clearance = 500;
    m_height_allowance = 760;
    m_checks_module_stability = false;
}

int interior_sennet_info::get_raster_start_height(int) const
{
    return m_raster_step;
}

// The part raster is measured with the front setback included, while callers work without it. A
// board that snaps to 3990 is therefore handed back as 3800, and the upper limit is raised by the
// same 190 so that the two still compare in one measure.
bool interior_sennet_info::snap_module_position(int value, int& out, int low, int high,
                                                const zel::object* part, const zel::object*) const
{
    const int setback = m_front_setback;
    const bool snapped = snap_part_position(value, out, low, high + setback, part, 0);
    // The setback comes off just after a successful snap; on false, `out` is not in the caller's
    // measure and must not be used as a position.
    if (snapped) {
        out -= setback;
    }
    return snapped;
}

refcount_ptr<zel::object_color>
interior_sennet_info::get_allowed_color(const refcount_ptr<zel::object_color>& color, const zel::object* part,
                                        int mode) const
{
    if (dynamic_cast<const zel::glass_door_sennet*>(part)) {
        // An empty answer does not refuse the colour: the door then falls through to the general
        // rule below, as do all other parts. `mode` plays a part in that rule alone.
        if (auto answer = color_in_group("ALLOWED_INTERIOR_SENNET_DOORS", color, get_default_color())) {
            return answer;
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}

bool interior_sennet_info::accepts_part(const zel::object* part) const
{
    return line_rules::accepts_part_but_shelves_and_sides(part);
}

// ---- vintra_var_info ----

vintra_var_info::vintra_var_info(const std::string& id, const std::string& display_name, int thickness)
    : interior_info(id, display_name, thickness)
{
    set_vintra_var_parameters();
}

// Runs in the base constructor, before the 22 and 38 mm constructors set their setback, size
// limits and colour key. Nothing here may depend on those values; the board thickness is available
// because it went to interior_info first.
void vintra_var_info::set_vintra_var_parameters()
{
    add_standard_widths({4500, 5500, 7000, 9000, 11650});
    // Eight heights, 40 + n x 1230: 1270 for one step up to 9880 for eight. The raster below
    // starts one step lower, at the bare 40.
    for (int h = 1270; h <= 9880; h += 1230) {
        add_standard_height(h);
    }
    // Just the depths are emptied here; the widths and heights above are added to whatever the
    // lists already hold.
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_depths({4000, 5000, 6000});
    m_raster_step = 1230;
    add_raster_range(40, 9880, 1230);
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_default_size = {7630, 10680, 5000};
    m_fixed_size_b = {27720, -1, -1};
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_backpanel_space = 0;
    m_height_extra = get_line_thickness();
    m_height_allowance = 190;
    m_matches_door_frames = false;
    m_checks_module_stability = false;
    m_duplicates_outer_sides = false;
    m_keeps_layout_height = false;
    m_uses_raster_levels = false;
    m_allows_full_room_height = false;
    m_snaps_height_on_placing = false;
    m_size_edit_options = {false, false, false};
    m_module_heights_include_allowance = true;
}

int vintra_var_info::get_side_thickness() const
{
    return 40;
}

int vintra_var_info::get_height_allowance(const zel::object* part) const
{
    return line_rules::allowance_by_base_type<zel::Vintravar_interior>(*this, part);
}

// With 220 boards this gives 440 for base type 2 and 410 otherwise; with 380 boards 760 and 570.
// The 190 is a literal of its own, so a change to m_height_allowance does not reach it.
int vintra_var_info::get_default_height_allowance(int base_type) const
{
    return base_type == 2 ? 2 * get_line_thickness() : get_line_thickness() + 190;
}

// Unlike Sennet, the result keeps the raster's own measure: the front setback is neither added to
// the limit nor taken off.
bool vintra_var_info::snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                                           const zel::object*) const
{
    return snap_part_position(value, out, low, high, part, 0);
}

vintravar22_info::vintravar22_info() : vintra_var_info("vintravar_22", "Vintra", 220)
{
    m_front_setback = 110;
    // The lowest height is the lowest standard height plus two boards and 190: 1270 + 440 + 190 =
    // 1900. The 38 mm line follows the same sum with 760 for its boards, giving 2220.
    m_min_size = {4100, 1900, 4000};
    m_max_size = {11650, 10680, 6000};
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL";
}

vintravar38_info::vintravar38_info() : vintra_var_info("vintravar_38", "Vintra", 380)
{
    m_front_setback = 190;
    m_min_size = {4100, 2220, 4000};
    m_max_size = {11650, 11020, 6000};
    m_allowed_colors_key = "RUNDVIK38_INTERIOR_ALL";
}

// ---- gandor_info ----

gandor_info::gandor_info(const std::string& id, const std::string& display_name, int thickness)
    : interior_info(id, display_name, thickness)
{
}

// Must run before fill_allowed_total_widths, which reads the standard widths, the module counts 2
// to 3 and the outer side thickness set here.
void gandor_info::set_gandor_parameters(int outer_side_thickness)
{
    m_outer_side_thickness = outer_side_thickness;
    m_standard_heights.clear();
    m_height_raster.clear();
    add_standard_widths({6670, 7670, 8670, 9670});
    add_standard_height(20020);
    add_standard_height(23860);
    add_standard_depth(7040);
    m_raster_step = 1230;
    // 820, 1140, 1460 and on without end.
    m_part_raster.add_step(820, 1460, 320, false, true);
    m_first_step_value = 2;
    m_layout_limit = 3;
    m_front_setback = 220;
    m_default_size = {7630, 10680, 5000};
    m_min_size = {5680, 18060, 6000};
    m_max_size = {9670, 24460, 6940};
    m_default_color_key = "DEFAULT_GANDOR_INTERIOR";
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_GANDOR_INTERIOR";
    m_part_color_keys[4] = "MELAMINE_ALL";
    m_part_color_keys[5] = "MELAMINE_12MM";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_part_color_keys[9] = "INTERIOR_19MM_DRAWERPAN_COLORS";
    m_backpanel_space = 80;
    m_glass_plate_inset = 940;
    m_base_height = 600;
    m_ceiling_clearance = 400;
    m_height_extra = 600;
    m_height_allowance = 0;
    m_matches_door_frames = false;
    m_checks_module_stability = false;
    m_duplicates_outer_sides = false;
    m_uses_raster_levels = false;
    m_allows_full_room_height = false;
    m_snaps_height_on_placing = false;
    m_offers_edge_banding = false;
    m_has_lighting_accessories = false;
    m_size_edit_options = {false, false, false};
    m_allows_shelf_lights = true;
    m_keeps_shelf_extras = true;
    m_module_heights_include_allowance = true;
}

// A row of n modules has n - 1 inner sides of 220 and two outer sides. With 220 outer sides, two
// modules of 6670 make 13340 + 220 + 440 = 14000, and three of 9670 make 29010 + 440 + 440 =
// 29890. Clearing first lets it run again without doubling entries.
void gandor_info::fill_allowed_total_widths()
{
    m_allowed_total_widths.clear();
    m_total_width_raster.clear();
    for (int n = get_first_step_value(); n <= get_layout_limit(); ++n) {
        for (int w : m_standard_widths) {
            m_allowed_total_widths.push_back(n * w + (n - 1) * get_side_thickness() +
                                             2 * m_outer_side_thickness);
        }
    }
    // The loop goes by module count, so three narrow modules could come out below two wide ones if
    // the widths were changed; sorting keeps the promised ascending order.
    std::sort(m_allowed_total_widths.begin(), m_allowed_total_widths.end());
    for (int total : m_allowed_total_widths) {
        m_total_width_raster.add_value(total);
    }
}

int gandor_info::get_side_inset(int kind) const
{
    return kind == 0 || kind == 1 ? m_outer_side_thickness : 0;
}

// The inner sides stay at 220 in both Gandor lines; the 380 board of gandor_38 is used for the
// outer sides alone.
int gandor_info::get_side_thickness() const
{
    return 220;
}

int gandor_info::get_outer_side_thickness() const
{
    return m_outer_side_thickness;
}

int gandor_info::get_outer_allowance(const zel::object*) const
{
    return m_outer_side_thickness;
}

bool gandor_info::is_wardrobe_line() const
{
    return false;
}

int gandor_info::get_depth_offset(int, int) const
{
    return 100;
}

bool gandor_info::snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                                     int option) const
{
    // A part 20020 high limits the position to 19800. A null part, or one that is no sized_object,
    // fails the cast and leaves `high` as given.
    if (const auto* sized = dynamic_cast<const zel::sized_object*>(part)) {
        high = std::min(high, sized->get_height() - 220);
    }
    return interior_info::snap_part_position(value, out, low, high, part, option);
}

bool gandor_info::snap_module_position(int value, int& out, int low, int high, const zel::object*,
                                       const zel::object*) const
{
    // The null part is deliberate: it switches off the height limit in snap_part_position, which
    // would otherwise cut `high`.
    return snap_part_position(value, out, low, high, nullptr, 0);
}

std::string gandor_info::get_article_code(const zel::object* part) const
{
    return dynamic_cast<const zel::rod*>(part) ? "S007-30" : std::string();
}

std::string gandor_info::get_outer_sides_article() const
{
    return {};
}

bool gandor_info::is_module_rod(const zel::object* part) const
{
    // The first cast also guards the second: a null part ends the test before get_parent is
    // called. A rod without a parent gives false.
    return dynamic_cast<const zel::rod*>(part) && dynamic_cast<const zel::module*>(part->get_parent());
}

int gandor_info::snap_total_width(int width) const
{
    int out = width;
    // When the raster finds nothing, the width comes back unchanged, so a caller cannot take the
    // result as proof of an allowed width.
    return m_total_width_raster.snap(width, out) ? out : width;
}

gandor22_info::gandor22_info() : gandor_info("gandor_22", "Gandor", 220)
{
    set_gandor_parameters(220);
    // Equals the widest total, three modules of 9670, but is written out by hand; it has to follow
    // any change to the widths, the module limit or the side thicknesses. The 38 mm line has 320
    // more, for two outer sides 160 thicker: 30210.
    m_fixed_size_b = {29890, -1, -1};
    m_allowed_colors_key = "GANDOR_INTERIOR_ALL";
    fill_allowed_total_widths();
}

gandor38_info::gandor38_info() : gandor_info("gandor_38", "Gandor", 220)
{
    // The line thickness handed to the base stays 220; 380 enters here, as the outer sides'
    // thickness.
    set_gandor_parameters(380);
    m_fixed_size_b = {30210, -1, -1};
    m_allowed_colors_key = "RUNDVIK38_INTERIOR_ALL";
    fill_allowed_total_widths();
}

std::string gandor38_info::get_outer_sides_article() const
{
    static const std::string key = "ART_GANDOR_OUTERSIDES_38MM";
    std::string article = get_collection_constant(key);
    // A missing constant is reported on each call and still returns the empty string, the same
    // answer the base class gives for a line without such an article.
    if (article.empty()) {
        log_error("collection constant " + key + " missing: the Gandor 38 mm outer sides get no article");
    }
    return article;
}

refcount_ptr<zel::object_color> gandor38_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                 const zel::object* part, int mode) const
{
    // Just the interior itself is held to this group; its parts, and an interior for which the
    // group gives no answer, go by the general rule.
    if (dynamic_cast<const zel::gandor_interior*>(part)) {
        if (auto answer = color_in_group("RUNDVIK38_INTERIOR_ALL", color, get_default_color())) {
            return answer;
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}
