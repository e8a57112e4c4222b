// The Velmo, Torva and Brantel line policies.
#include "catalogue/lines/velmo/velmo_info.h"

#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/common/line_rules.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/policies/group_color_rule.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eoo_property.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>
#include <cstdlib>

namespace policies_velmo_info {

// Gives 0 for null as well as for an object that has no size, since dynamic_cast yields null in
// both cases. Comparisons such as "== 120" or "> smallest" therefore fail for them without a check
// of their own. Where the height serves as an upper limit, test the type first, or the 0 would
// pull the limit down to nothing.
int height_of(const zel::object* part)
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    return sized ? sized->get_height() : 0;
}

// Predicate for torva_info::get_most_used_color. It is not the set of parts that get_allowed_color
// gives lacquered colours: side profiles are listed here but not there, and rods the other way
// round.
bool is_torva_profile(const zel::object* part)
{
    return dynamic_cast<const zel::torva_mounting_bracket*>(part) ||
           dynamic_cast<const zel::torva_side_profile*>(part) ||
           dynamic_cast<const zel::torva_closing_profile*>(part);
}

constexpr const char* flap_element = "FLAG_ELEMENT_FOR_FLAP";
constexpr const char* drawer_element = "FLAG_ELEMENT_FOR_DRAWER";

// Null counts as unflagged, so the Brantel limits can be asked for without a part and then fall
// through to interior_info.
bool has_flag(const zel::object* part, const char* flag)
{
    return part && part->get_flag(flag);
}

} // namespace policies_velmo_info

// ---- velmo_info ----

velmo_info::velmo_info(const std::string& id, const std::string& display_name, int thickness,
                       int inner_side_value)
    : interior_info(id, display_name, thickness), m_inner_side_value(inner_side_value)
{
    // Runs in the constructor body, when interior_info and the members, m_drawer_raster among
    // them, are already constructed. The assignments thus replace the base values.
    set_velmo_parameters();
}

void velmo_info::set_velmo_parameters()
{
    // Lists and rasters are emptied together, so the sizes added below do not join values that are
    // already there, neither in the choices offered nor in the snapping.
    m_standard_heights.clear();
    m_height_raster.clear();
    m_standard_depths.clear();
    m_depth_raster.clear();
    m_standard_widths.clear();
    m_width_raster.clear();
    add_standard_widths({5500, 7000, 9000, 12000});
    // The heights lie 960 apart, the same step as the drawer raster below.
    // get_default_height_index looks for 8860 by value, so that height has to stay in this list.
    add_standard_heights({7900, 8860, 9820});
    add_standard_depth(8000);
    add_standard_depth(10000);
    m_raster_step = 1920;
    // 400, 720 ... 9680 and on without end.
    m_part_raster.add_step(400, 9680, 320, false, true);
    // The end lies exactly on the raster: 1980 + 8 * 960 = 9660. When the start or the step
    // changes, the end has to be recomputed with it.
    add_raster_range(1980, 9660, 960, &m_drawer_raster);
    m_first_step_value = 1;
    m_layout_limit = 2;
    m_front_setback = 110;
    // Sizes are given as width, height, depth. The default height is the one
    // get_default_height_index selects; change both together.
    m_default_size = {8000, 8860, 8000};
    m_min_size = {4000, 7900, 7500};
    m_max_size = {12000, 9820, 10000};
    m_fixed_size_b = {24000, 10010, -1};
    m_default_color_key = "DEFAULT_VELMO";
    m_allowed_colors_key = "VELMO_ALL";
    // Only the slots assigned here change; the others keep what interior_info gave them.
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_VELMO";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_NO_CLEAF";
    m_backpanel_space = 80;
    m_glass_plate_inset = 250;
    m_base_height = 400;
    m_turning_door_offset = 180;
    m_height_allowance = 190;
    m_matches_door_frames = false;
    m_adapts_side_positions = false;
    m_checks_module_stability = false;
    m_keeps_layout_height = false;
    m_uses_raster_levels = false;
    m_uses_drawer_raster = false;
    m_size_edit_options = {false, false, false};
    m_allows_full_room_height = false;
    m_offers_exact_position = false;
    m_snaps_height_on_placing = false;
    m_offers_edge_banding = false;
    m_links_front_colors = false;
    m_module_heights_include_allowance = true;
}

// A fixed 22 mm that does not follow the thickness handed to the constructor. A Velmo line with
// other sides has to override this.
int velmo_info::get_side_thickness() const
{
    return 220;
}

bool velmo_info::is_wardrobe_line() const
{
    return false;
}

// Integer division drops the remainder, so a count of 5 gives 2. The first argument plays no part.
int velmo_info::get_depth_offset(int, int count) const
{
    return count / 2;
}

bool velmo_info::snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                                    int option) const
{
    // The cast decides whether there is a height to limit by; without it, height_of would return 0
    // for null and cut the range to nothing. The lower limit wins: with high 9000 and a part 7900
    // high, the base snaps up to 7900. With no sized part, high passes unchanged.
    if (dynamic_cast<const zel::sized_object*>(part)) {
        high = std::min(high, policies_velmo_info::height_of(part));
    }
    return interior_info::snap_part_position(value, out, low, high, part, option);
}

// Modules snap to the height raster and not to m_part_raster, which serves the positions of parts.
// Neither the part nor the interior influences the result.
bool velmo_info::snap_module_position(int value, int& out, int low, int high, const zel::object*,
                                      const zel::object*) const
{
    return m_height_raster.snap_between(value, out, low, high);
}

refcount_ptr<zel::object_color> velmo_info::get_most_used_color(const zel::object* object) const
{
    return line_rules::own_color(*this, object);
}

// Null and objects that are no turning door get the standard policy too. The result points to a
// member, so it stays valid only as long as this line policy does and must not be deleted by the
// caller.
const turning_door_info* velmo_info::get_turning_door_info(const zel::object* door) const
{
    const auto* d = dynamic_cast<const zel::turning_door*>(door);
    if (d && d->get_door_variant() == 1) {
        return &m_high_gloss_door;
    }
    return &m_door;
}

bool velmo_info::snap_drawer_position(int value, int& out, int low, int high, const zel::object*) const
{
    return m_drawer_raster.snap_between(value, out, low, high);
}

// m_inner_side_value is handed over as the value for a side between two modules; the overload
// without a side returns it directly, whatever the position.
int velmo_info::get_inner_side_value(const zel::object* side) const
{
    return line_rules::inner_side_value(side, m_inner_side_value);
}

int velmo_info::get_inner_side_value() const
{
    return m_inner_side_value;
}

std::vector<int> velmo_info::get_top_thicknesses() const
{
    return m_top_thicknesses;
}

// Looked up by value, so the default survives a reordering of the list. With 120, 220 and 380 the
// index is 1.
int velmo_info::get_default_top_thickness_index() const
{
    return line_rules::index_or_first(m_top_thicknesses, 220);
}

int velmo_info::get_default_height_index() const
{
    return line_rules::index_or_first(m_standard_heights, 8860);
}

bool velmo_info::accepts_part(const zel::object* part) const
{
    return line_rules::accepts_part_but_shelves_and_sides(part);
}

// The last argument is the inner-side value: 340 here, against 220 for Velmo-In, where it equals
// the side thickness.
velmo_up_info::velmo_up_info() : velmo_info("velmo_up", "Velmo-Up", 220, 340) {}

bool velmo_up_info::snap_drawer_position(int value, int& out, int low, int high,
                                         const zel::object* part) const
{
    const int smallest = get_drawer_min_height(true);
    // Only the upper limit moves, never the value itself. With a smallest front of 1880 and a
    // drawer 2500 high, a limit of 9660 becomes 9660 - 940 = 8720, which leaves 8700 as the
    // highest raster position. A drawer of exactly 1880, or no drawer at all, keeps the full
    // range.
    if (policies_velmo_info::height_of(part) > smallest) {
        high -= smallest / 2;
    }
    return velmo_info::snap_drawer_position(value, out, low, high, part);
}

velmo_in_info::velmo_in_info() : velmo_info("velmo_in", "Velmo-In", 220, 220) {}

refcount_ptr<zel::object_color> velmo_in_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                 const zel::object* part, int mode) const
{
    // The match on 120 is exact: a top 220 high goes straight to the general rule. The line's
    // default is passed as the group's fallback, and an empty answer still falls through to
    // interior_info.
    if (dynamic_cast<const zel::velmo_top*>(part) && policies_velmo_info::height_of(part) == 120) {
        if (auto answer = color_in_group("MELAMINE_12MM", color, get_default_color())) {
            return answer;
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}

// ---- torva_info ----

torva_info::torva_info(const std::string& id, const std::string& display_name, int thickness)
    : interior_info(id, display_name, thickness)
{
    set_torva_parameters();
}

void torva_info::set_torva_parameters()
{
    add_standard_widths({4500, 5500, 7000, 9000, 12000});
    add_standard_heights({6600, 8800, 13000, 26500});
    add_standard_depth(5600);
    set_part_raster(610, 320, -1);
    m_is_wall_panel_system_line = true;
    m_front_setback = 110;
    m_default_size = {7630, 23490, 5600};
    // Depth is not variable in this line: the standard, default, smallest and largest depth are
    // all 5600, and editing z is switched off below. Another depth needs all of these changed
    // together.
    m_min_size = {2000, 4290, 5600};
    m_max_size = {12000, 26500, 5600};
    m_shelf_min_width = 1500;
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[4] = "MELAMINE_ALL";
    m_part_color_keys[5] = "MELAMINE_12MM";
    m_part_color_keys[7] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL";
    m_part_color_keys[9] = "INTERIOR_19MM_DRAWERPAN_COLORS";
    m_part_color_keys[10] = "MELAMINE_12MM";
    m_part_color_keys[11] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[12].clear();
    // Also the result of get_depth_offset, so changing it moves whatever is placed by that offset.
    m_backpanel_space = 490;
    m_backpanel_thickness = 120;
    m_backpanel_position_offset = -10;
    m_base_height = 110;
    m_ceiling_clearance = 100;
    m_corner_free_width = 6190;
    m_corner_depth = 1900;
    m_corner_width_type0 = 12390;
    m_corner_width_type1 = 12390;
    m_height_allowance = 100;
    m_subtracts_top_offset = false;
    m_adapts_side_positions = false;
    m_has_fixed_module_widths = false;
    m_shows_blende_text = false;
    m_keeps_interior_height_setting = false;
    m_size_edit_options.z = false;
    m_allows_full_room_height = false;
    m_fits_to_room_height = false;
    m_snaps_height_on_placing = false;
    m_offers_edge_banding = false;
    m_offers_shelf_type = false;
    m_allows_height_edit = false;
    m_depth_excludes_backpanel = true;
    m_shift_depth_includes_backpanel = true;
    m_keeps_shelf_extras = true;
    m_keeps_shelf_extras_default = true;
}

int torva_info::get_side_inset(int kind) const
{
    return kind == 0 || kind == 1 ? 375 : 0;
}

// The same for Torva 22 and Torva 38: the thickness of 220 or 380 given to the constructor does
// not enter here.
int torva_info::get_side_thickness() const
{
    return 30;
}

int torva_info::get_depth_offset(int, int) const
{
    return m_backpanel_space;
}

bool torva_info::snap_part_position(int value, int& out, int low, int high, const zel::object* part,
                                    int) const
{
    if (dynamic_cast<const zel::sized_object*>(part)) {
        // 1130 and the front setback of 110 are the same 1240 that snap_module_position adds, so
        // both methods must change together. A part 4290 high limits positions to 4290 - 1240 =
        // 3050. Unlike Velmo, the snapping then goes directly to m_part_raster and not through
        // interior_info.
        high = std::min(high, policies_velmo_info::height_of(part) - m_front_setback - 1130);
    }
    return m_part_raster.snap_between(value, out, low, high);
}

bool torva_info::snap_module_position(int value, int& out, int low, int high, const zel::object*,
                                      const zel::object*) const
{
    // The raster counts from a point 110 + 1130 = 1240 above the module base. The value is moved
    // down to it for the search and the hit moved up again: 3130 is looked up as 1890, and a hit
    // at 1890 comes back as 3130.
    const int rise = m_front_setback + 1130;
    const bool snapped = m_part_raster.snap_between(value - rise, out, low, high - rise);
    // The shift back applies only to a hit; otherwise out stays as snap_between left it.
    if (snapped) {
        out += rise;
    }
    return snapped;
}

refcount_ptr<zel::object_color> torva_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                              const zel::object* part, int mode) const
{
    // Each group passes its own fallback colour, since the line's interior default is not the one
    // used for lacquered parts. If a group yields no colour at all, the part still gets the
    // general rule at the end.
    if (dynamic_cast<const zel::section_box*>(part)) {
        if (auto answer = color_in_group("MELAMINE_12MM", color, get_default_color())) {
            return answer;
        }
    } else if (dynamic_cast<const zel::torva_mounting_bracket*>(part) ||
               dynamic_cast<const zel::rod*>(part) || dynamic_cast<const zel::torva_closing_profile*>(part)) {
        if (auto answer = color_in_group("TORVA_LACQUERED_COLORS", color,
                                         zel::get_default_color("DEFAULT_LACQUERED"))) {
            return answer;
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}

// Brackets and profiles are left out of the count so that their colours cannot outvote those of
// the boards.
refcount_ptr<zel::object_color> torva_info::get_most_used_color(const zel::object* object) const
{
    return most_used_color_except(object, policies_velmo_info::is_torva_profile);
}

void torva_info::adapt_eo_edge_bands(zel::eo_object* object) const
{
    // Null and other kinds of extra objects are left untouched.
    auto* board = dynamic_cast<zel::eo_quorvane_object*>(object);
    if (!board) {
        return;
    }
    // A board need not have a band property for every face; absent ones are skipped.
    for (int face : {300, 100, 500, 600, 400, 200}) {
        if (zel::eoo_edge_band_property* band = board->get_edge_band_property(face)) {
            // Switching the band off does not forbid it: types 0 and 1 remain available for a
            // later choice. Types 0 to 3 are all set explicitly, so the result does not depend on
            // what was allowed before.
            band->set_active(false);
            band->set_type_allowed(0, true);
            band->set_type_allowed(1, true);
            band->set_type_allowed(2, false);
            band->set_type_allowed(3, false);
        }
    }
}

torva22_info::torva22_info() : torva_info("torva_22", "Torva 22 mm", 220) {}

torva38_info::torva38_info() : torva_info("torva_38", "Torva 38 mm", 380) {}

// The key alone decides; the part is not looked at for a section box and matters only to the base.
int torva38_info::get_standard_part_height(const zel::object* part, const std::string& key) const
{
    return key == std_height_section_box ? 3760 : torva_info::get_standard_part_height(part, key);
}

// ---- brantel_info ----

brantel_info::brantel_info() : interior_info("brantel", "Brantel", 220)
{
    add_standard_width(12000);
    // Adds 3000, 3500, 4000, 4500 and 5000. get_default_depth_index names an entry of this list by
    // position, so a change to the loop has to be carried over there.
    for (int d = 3000; d <= 5000; d += 500) {
        add_standard_depth(d);
    }
    set_part_raster(400, 320, -1);
    m_min_size = {3000, 2000, 3000};
    m_max_size = {12000, 14000, 5000};
    // Has to follow m_min_size and m_max_size, from which width and depth are copied. Only the
    // height range, 2940 to 4060, is particular to flap elements.
    m_flap_min_size = {m_min_size.x, 2940, m_min_size.z};
    m_flap_max_size = {m_max_size.x, 4060, m_max_size.z};
    // The smallest depth of 3330 rules out the standard depth of 3000 for drawer elements; 3500 is
    // the first that fits.
    m_drawer_element_min_size = {4000, 2000, 3330};
    m_drawer_element_max_size = {10000, 6000, m_max_size.z};
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_NO_CLEAF";
    m_ceiling_clearance = 0;
    m_min_shelf_depth = 1920;
    m_drawer_gap[0] = m_drawer_gap[1] = 200;
    m_drawer_top_gap[0] = m_drawer_top_gap[1] = 0;
    m_drawer_bottom_gap = 200;
    m_height_allowance = 0;
    m_top_inset = 27800;
    m_links_front_colors = false;
    // A shelf fits every compartment of the smallest element with a divider
    // ((2560 - 220) / 2): the element's own smallest width does not hold it.
    m_shelf_min_width = 1000;
}

// The flap flag is tested first, so an element with both flags gets the flap limits; the other
// width and height limits use the same order. Drawer elements start at 4000, flap elements at the
// cabinet's 3000.
int brantel_info::get_min_width(const zel::object* part) const
{
    if (policies_velmo_info::has_flag(part, policies_velmo_info::flap_element)) {
        return m_flap_min_size.x;
    }
    if (policies_velmo_info::has_flag(part, policies_velmo_info::drawer_element)) {
        return m_drawer_element_min_size.x;
    }
    return interior_info::get_min_width(part);
}

int brantel_info::get_max_width(const zel::object* object) const
{
    if (policies_velmo_info::has_flag(object, policies_velmo_info::flap_element)) {
        return m_flap_max_size.x;
    }
    if (policies_velmo_info::has_flag(object, policies_velmo_info::drawer_element)) {
        return m_drawer_element_max_size.x;
    }
    return interior_info::get_max_width(object);
}

int brantel_info::get_min_height(const zel::object* part) const
{
    if (policies_velmo_info::has_flag(part, policies_velmo_info::flap_element)) {
        return m_flap_min_size.y;
    }
    if (policies_velmo_info::has_flag(part, policies_velmo_info::drawer_element)) {
        return m_drawer_element_min_size.y;
    }
    return interior_info::get_min_height(part);
}

int brantel_info::get_max_height(const zel::object* part) const
{
    if (policies_velmo_info::has_flag(part, policies_velmo_info::flap_element)) {
        return m_flap_max_size.y;
    }
    if (policies_velmo_info::has_flag(part, policies_velmo_info::drawer_element)) {
        return m_drawer_element_max_size.y;
    }
    return interior_info::get_max_height(part);
}

// Flap elements need no case here because their smallest depth is a copy of the cabinet's. The
// largest depth is likewise the same 5000 for both kinds of element.
int brantel_info::get_min_depth(const zel::object* part) const
{
    return policies_velmo_info::has_flag(part, policies_velmo_info::drawer_element)
               ? m_drawer_element_min_size.z
               : interior_info::get_min_depth(part);
}

refcount_ptr<zel::object_color> brantel_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                const zel::object* part, int mode) const
{
    // The panel rule comes first because the general rule would otherwise decide for panels too;
    // an empty answer hands the part on to it.
    if (auto answer = line_rules::wall_addon_panel_color(*this, color, part)) {
        return answer;
    }
    return interior_info::get_allowed_color(color, part, mode);
}

// One policy serves all doors, so the argument is ignored. The pointer refers to a member and
// lives as long as this object.
const turning_door_info* brantel_info::get_turning_door_info(const zel::object*) const
{
    return &m_door;
}

// Counted from 0, this is 5000, the deepest of the five standard depths.
int brantel_info::get_default_depth_index() const
{
    return 4;
}

int brantel_info::get_front_allowance(const zel::object* object) const
{
    const auto* holder = dynamic_cast<const zel::brantel_front_holder*>(object);
    // Reached for null and equally for an object that holds no Brantel fronts.
    if (!holder) {
        return 100;
    }
    // Drawers, doors and flaps are gathered into one list so that front_allowance_of judges them
    // together. The list holds plain pointers and does not own the fronts; it may be empty.
    std::vector<const zel::object*> fronts = holder->get_brantel_drawers();
    for (const auto& more : {holder->get_brantel_turning_doors(), holder->get_brantel_flaps()}) {
        fronts.insert(fronts.end(), more.begin(), more.end());
    }
    return front_allowance_of(fronts);
}

int brantel_info::snap_element_height(const zel::object* element, int height) const
{
    if (!policies_velmo_info::has_flag(element, policies_velmo_info::drawer_element)) {
        return height;
    }
    measure_obj heights;
    // The ends come from the element's size limits, so the snapping range follows them; the steps
    // between are fixed and must stay inside those limits.
    for (int h : {m_drawer_element_min_size.y, 3000, 4000, 5000, m_drawer_element_max_size.y}) {
        heights.add_value(h);
    }
    // Heights may be negative, so the search works on the magnitude and the sign is put back at
    // the end: -4000 is looked up as 4000 and returned as -4000. The result of snap_between is not
    // tested; out starts as the magnitude, so the height comes back unchanged if nothing is
    // written to it.
    int out = std::abs(height);
    heights.snap_between(std::abs(height), out, m_drawer_element_min_size.y, m_drawer_element_max_size.y);
    return height < 0 ? -out : out;
}

// Widths have no raster and are not limited here either; the permitted range comes from
// get_min_width and get_max_width.
int brantel_info::snap_element_width(const zel::object*, int width) const
{
    return width;
}
