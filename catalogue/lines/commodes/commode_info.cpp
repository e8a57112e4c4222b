// The wall, Pellam, Pellam commode and Dalent island and commode policies.
#include "catalogue/lines/commodes/commode_info.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/grips/grip_holder.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/common/line_rules.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/policies/group_color_rule.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <algorithm>

namespace policies_commode_info {

// Gives 0 for a null part and for one that is not a sized_object, so a comparison with a real
// height such as 120 simply fails for them.
int height_of(const zel::object* part)
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    return sized ? sized->get_height() : 0;
}

// Answers false for a null front, for a front that is not a grip_holder and for a holder without a
// grip, since dynamic_cast turns a null pointer into null at both steps.
bool has_push_to_open_grip(const zel::object* front)
{
    const auto* holder = dynamic_cast<const zel::grip_holder*>(front);
    return holder && dynamic_cast<const zel::grip_zubor*>(holder->get_grip());
}

// The commode an interior argument names, else the part's parent.
const zel::pellam_commode_interior* commode_of(const zel::object* interior, const zel::object* part)
{
    // A commode passed as the interior wins over the part's parent, even when the part stands
    // elsewhere.
    if (const auto* commode = dynamic_cast<const zel::pellam_commode_interior*>(interior)) {
        return commode;
    }
    // Looks one level up only: a part nested deeper than a direct child of the commode gives null,
    // so callers have to test the result.
    return part ? dynamic_cast<const zel::pellam_commode_interior*>(part->get_parent()) : nullptr;
}

} // namespace policies_commode_info

// The largest allowance that one of the fronts asks for, starting from 100. A glass front with a
// grip_zubor leaves it at 100, a glass front without one raises it to 250, and another front asks
// for 280 with a grip_zubor and 250 without. One glass front at 250 beside a non-glass one at 280
// gives 280; the order of the fronts does not matter.
int front_allowance_of(const std::vector<const zel::object*>& fronts)
{
    int allowance = 100;
    if (fronts.empty()) {
        return allowance;
    }
    // Fetched once before the loop, and not at all for an empty list.
    const refcount_ptr<zel::color_group> glass = cached_color_group("GLASS_ALL");
    for (const zel::object* front : fronts) {
        // A front marked for deletion still hangs in the object tree, so it is left out here;
        // otherwise it would keep the allowance up until it is really gone.
        if (!front || front->is_marked_for_delete()) {
            continue;
        }
        const refcount_ptr<zel::object_color> color = front->get_color();
        const bool push_to_open = policies_commode_info::has_push_to_open_grip(front);
        // A front without a colour, or a failed group lookup, counts as non-glass and so takes the
        // larger allowance.
        if (glass && color && glass->contains_color(color)) {
            if (!push_to_open) {
                allowance = std::max(allowance, 250);
            }
        } else {
            allowance = std::max(allowance, push_to_open ? 280 : 250);
        }
    }
    return allowance;
}

// ---- wall_info ----

wall_info::wall_info() : interior_info("wall", "Wall", 380)
{
    // Nothing is cleared first, unlike in the constructors further down, so this width joins
    // whatever interior_info has set up.
    add_standard_width(12000);
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK38_INTERIOR_ALL";
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
}

refcount_ptr<zel::object_color> wall_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                             const zel::object* part, int mode) const
{
    // The add-on panel rule goes first and a colour from it is final; a null answer means it does
    // not apply and the general rule decides.
    if (auto answer = line_rules::wall_addon_panel_color(*this, color, part)) {
        return answer;
    }
    return interior_info::get_allowed_color(color, part, mode);
}

int wall_info::get_wall_shelf_depth(const vector3<int>& size, const zel::object* host) const
{
    // On another host, or with a null host, the depth is a fixed 2500 and the size is not looked
    // at.
    if (!dynamic_cast<const zel::wall*>(host) && !dynamic_cast<const zel::wall_obstacle*>(host)) {
        return 2500;
    }
    // The lower limit rises only above 12000. For a depth of 1800, a width of 12000 gives 2000 and
    // a width of 12001 gives 2500; a depth of 3500 is cut to 3000 at either width.
    const int lower = size.x > 12000 ? 2500 : 2000;
    return std::min(std::max(size.z, lower), 3000);
}

// ---- pellam_info ----

pellam_info::pellam_info() : interior_info("pellam", "Pellam", 220)
{
    // Heights and depths are emptied together with their rasters so that no value from
    // interior_info mixes with the ones added below. The widths are not emptied here.
    m_standard_heights.clear();
    m_height_raster.clear();
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_widths({4500, 5500, 7000, 9000, 11650});
    // Six heights: 2080, 3040, 4000, 4960, 5920 and 6880. The tallest plus the height allowance of
    // 190 gives the 7070 in m_max_size, so a change to one of them concerns all three.
    for (int h = 2080; h <= 6880; h += 960) {
        add_standard_height(h);
    }
    add_standard_depth(4250);
    m_raster_step = 960;
    // From 40 to 5800 is exactly six steps of 960, so the upper bound lies on the raster itself.
    add_raster_range(40, 5800, 960);
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_front_setback = 110;
    m_default_size = {7630, 23490, 4250};
    m_min_size = {4100, 2060, 4000};
    m_max_size = {12000, 7070, 4250};
    m_fixed_size_b.x = 12000;
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_backpanel_space = 0;
    m_height_allowance = 190;
    m_matches_door_frames = false;
    m_checks_module_stability = false;
    m_duplicates_outer_sides = false;
    m_keeps_layout_height = false;
    m_uses_raster_levels = false;
    m_updates_shelf_flags = false;
    m_shows_blende_text = false;
    m_allows_full_room_height = false;
    m_snaps_height_on_placing = false;
    m_size_edit_options = {false, false, false};
    m_module_heights_include_allowance = true;
}

// Answers 0 although the constructor hands 220 to interior_info; code that asks through this
// method must not expect the board thickness.
int pellam_info::get_side_thickness() const
{
    return 0;
}

// Runs the same rule as pellam_commode_info and differs in the interior class given as template
// argument; both lines also take their default from pellam_height_allowance.
int pellam_info::get_height_allowance(const zel::object* part) const
{
    return line_rules::allowance_by_base_type<zel::pellam_interior>(*this, part);
}

int pellam_info::get_default_height_allowance(int base_type) const
{
    return line_rules::pellam_height_allowance(base_type);
}

bool pellam_info::snap_module_position(int value, int& out, int low, int high, const zel::object*,
                                       const zel::object*) const
{
    // Only the height raster and the two bounds count; the part and the interior are ignored,
    // while the commode policy uses them for a minimum.
    return m_height_raster.snap_between(value, out, low, high);
}

// ---- pellam_commode_info ----

pellam_commode_info::pellam_commode_info() : interior_info("pellam_commode", "Pellam", 220)
{
    m_standard_heights.clear();
    m_height_raster.clear();
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_widths({4000, 5500, 7000, 9000, 10000});
    // Fifteen heights, 2050 to 15490. They are stored without the allowance: 15490 + 190 is the
    // 15680 in m_max_size.
    for (int h = 2050; h <= 15490; h += 960) {
        add_standard_height(h);
    }
    add_standard_depth(4100);
    add_standard_depth(6000);
    m_raster_step = 320;
    // The three rasters share one phase. Drawers start at 720 like the parts but move in steps of
    // 960, so 720, 1680 and 2640 are part positions too. Doors start two steps of 320 lower: 80,
    // 400, 720. Shifting one start alone would put fronts and parts out of line.
    add_raster_range(720, 15800, 320);
    add_raster_range(720, 15800, 960, &m_drawer_raster);
    add_raster_range(80, 15800, 320, &m_door_raster);
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_front_setback = 110;
    m_default_size = {7630, 23490, 4250};
    m_min_size = {4000, 2060, 4100};
    m_max_size = {10000, 15680, 6000};
    m_fixed_size_b.x = 10000;
    // Equals the least width of 4000 less two sides of 220.
    m_shelf_min_width = 3560;
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_backpanel_space = 150;
    m_backpanel_thickness = 120;
    m_height_allowance = 190;
    m_matches_door_frames = false;
    m_checks_module_stability = false;
    m_keeps_layout_height = false;
    m_uses_raster_levels = false;
    m_shows_blende_text = false;
    m_allows_full_room_height = false;
    m_offers_edge_banding = false;
    m_offers_shelf_type = false;
    m_links_front_colors = false;
    m_adapts_to_walls = false;
    m_size_edit_options.x = false;
    m_module_heights_include_allowance = true;
    m_is_commode_line = true;
}

int pellam_commode_info::get_side_thickness() const
{
    return 220;
}

int pellam_commode_info::get_max_width(const zel::object* object) const
{
    // A placebox is judged by its master, so the limit is the same while the commode is being
    // placed as when it stands in the room.
    const zel::object* unit = object;
    if (const auto* box = dynamic_cast<const zel::placebox*>(object)) {
        unit = box->get_master();
    }
    if (const auto* commode = dynamic_cast<const zel::pellam_commode_interior*>(unit)) {
        // The wider limit needs both a module id and a height below 10000: at 9999 with an id the
        // limit is 12000, at 10000 it is 10000, and without an id it is 10000 at any height.
        return !commode->get_module_id().empty() && commode->get_height() < 10000 ? 12000 : 10000;
    }
    return interior_info::get_max_width(object);
}

int pellam_commode_info::get_min_depth(const zel::object* part) const
{
    const int depth = interior_info::get_min_depth(part);
    // A commode side may be 280 shallower than the general minimum: where that is 4100, the side
    // may go down to 3820.
    return dynamic_cast<const zel::pellam_commode_side*>(part) ? depth - 280 : depth;
}

// Collects the drawers and turning doors of the first module and the modules linked to it, and
// lets front_allowance_of choose the inset. A null interior, or one without a module or fronts,
// gives an empty list and so 100.
int pellam_commode_info::get_glass_plate_inset(const zel::object* interior) const
{
    std::vector<const zel::object*> fronts;
    const zel::module* first = nullptr;
    if (interior) {
        for (const zel::object* child : interior->get_child_objects()) {
            // The search ends at the first module of any class. If that one is not a
            // walled_module, the cast below fails and later modules are not tried.
            if ((first = dynamic_cast<const zel::module*>(child))) {
                break;
            }
        }
    }
    if (const auto* walled = dynamic_cast<const zel::walled_module*>(first)) {
        // The const_cast serves only to call collect_linked_modules; the modules it returns are
        // read through const pointers and must stay unchanged here.
        for (const zel::walled_module* module :
             const_cast<zel::walled_module*>(walled)->collect_linked_modules()) {
            for (const zel::object* child : module->get_child_objects()) {
                // Direct children only: a front held by another part inside the module does not
                // count.
                if (dynamic_cast<const zel::variable_size_drawer*>(child) ||
                    dynamic_cast<const zel::turning_door*>(child)) {
                    fronts.push_back(child);
                }
            }
        }
    }
    return front_allowance_of(fronts);
}

int pellam_commode_info::get_height_allowance(const zel::object* part) const
{
    return line_rules::allowance_by_base_type<zel::pellam_commode_interior>(*this, part);
}

int pellam_commode_info::get_default_height_allowance(int base_type) const
{
    return line_rules::pellam_height_allowance(base_type);
}

bool pellam_commode_info::snap_part_position_for(int value, int& out, int low, int high,
                                                 const zel::object* part, const zel::object* object,
                                                 int option) const
{
    // The object being moved selects the raster, not the part. Drawers and turning doors have
    // their own; everything else takes the general rule, the only branch that uses part and
    // option.
    if (dynamic_cast<const zel::pellam_commode_drawer*>(object)) {
        return m_drawer_raster.snap_between(value, out, low, high);
    }
    if (dynamic_cast<const zel::turning_door*>(object)) {
        return m_door_raster.snap_between(value, out, low, high);
    }
    return snap_part_position(value, out, low, high, part, option);
}

bool pellam_commode_info::snap_module_position(int value, int& out, int low, int high,
                                               const zel::object* part, const zel::object* interior) const
{
    const bool snapped = m_height_raster.snap_between(value, out, low, high);
    const zel::pellam_commode_interior* commode = policies_commode_info::commode_of(interior, part);
    // Without a top plate the height may not fall below 4160 - 190 = 3970, itself a standard
    // height (2050 + 2 × 960). The minimum has to come after the snap, which writes out; the
    // returned flag still tells only whether the raster matched.
    if (commode && commode->get_top_thickness() == 0) {
        out = std::max(out, 4160 - m_height_allowance);
    }
    return snapped;
}

refcount_ptr<zel::object_color>
pellam_commode_info::get_allowed_color(const refcount_ptr<zel::object_color>& color, const zel::object* part,
                                       int mode) const
{
    // Only a plate exactly 120 high is tied to the 12 mm melamine group. Other plates, and a null
    // answer from the group, go on to the general rule.
    if (dynamic_cast<const zel::pellam_commode_top_plate*>(part) &&
        policies_commode_info::height_of(part) == 120) {
        if (auto answer = color_in_group("MELAMINE_12MM", color, get_default_color())) {
            return answer;
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}

refcount_ptr<zel::object_color> pellam_commode_info::get_most_used_color(const zel::object* object) const
{
    return line_rules::own_color(*this, object);
}

const turning_door_info* pellam_commode_info::get_turning_door_info(const zel::object*) const
{
    // Points at a member of the policy, the same for any object: it lives as long as the policy
    // and callers must not delete it.
    return &m_door;
}

std::vector<int> pellam_commode_info::get_top_thicknesses() const
{
    return m_top_thicknesses;
}

int pellam_commode_info::get_default_top_thickness_index() const
{
    return line_rules::index_or_first(m_top_thicknesses, 120);
}

int pellam_commode_info::get_default_height_index() const
{
    // The list holds heights without the allowance, so 8960 is looked up as 8770, the eighth entry
    // (2050 + 7 × 960). Changing the allowance or the height loop alone would lose the match.
    return line_rules::index_or_first(m_standard_heights, 8960 - m_height_allowance);
}

bool pellam_commode_info::accepts_part(const zel::object* part) const
{
    return line_rules::accepts_part_but_shelves_and_sides(part);
}

// ---- Dalent island and commode ----

template <class Door>
dalent_unit_info<Door>::dalent_unit_info(const std::string& id) : interior_info(id, "Dalent", 180)
{
    // The widths are emptied here as well. The depths stay empty at the end of this constructor:
    // the island and commode constructors run after it and add their own.
    m_standard_heights.clear();
    m_height_raster.clear();
    m_standard_depths.clear();
    m_depth_raster.clear();
    m_standard_widths.clear();
    m_width_raster.clear();
    add_standard_widths({4500, 5500, 7000, 9000, 10000});
    add_standard_heights({8840, 9800, 10760});
    m_raster_step = 1920;
    // 430, 750 ... 10760 and on without end.
    m_part_raster.add_step(430, 10760, 320, false, true);
    add_raster_range(90, 27720, 960, &m_drawer_raster);
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_default_size = {8000, 8860, 8000};
    m_default_color_key = "DEFAULT_DALENT_INTERIOR";
    m_allowed_colors_key = "DALENT_INTERIOR_ALL";
    m_part_color_keys[1] = "DALENT_INTERIOR_ALL";
    m_part_color_keys[3] = "DEFAULT_DALENT_INTERIOR";
    m_part_color_keys[6] = "DALENT_INTERIOR_ALL";
    m_backpanel_space = 80;
    m_drawer_height_offset = 0;
    m_base_height = 340;
    m_turning_door_offset = 70;
    m_ceiling_clearance = 180;
    m_drawer_gap[0] = m_drawer_gap[1] = 70;
    m_drawer_top_gap[0] = m_drawer_top_gap[1] = 0;
    m_drawer_bottom_gap = 70;
    m_height_allowance = 80;
    m_matches_door_frames = false;
    m_adapts_side_positions = false;
    m_checks_module_stability = false;
    m_keeps_layout_height = false;
    m_uses_raster_levels = false;
    m_shows_blende_text = false;
    m_allows_full_room_height = false;
    m_offers_edge_banding = false;
    m_links_front_colors = false;
    m_size_edit_options = {false, false, false};
}

template <class Door> int dalent_unit_info<Door>::get_side_thickness() const
{
    return 180;
}

template <class Door> bool dalent_unit_info<Door>::is_wardrobe_line() const
{
    return false;
}

template <class Door>
bool dalent_unit_info<Door>::snap_part_position(int value, int& out, int low, int high,
                                                const zel::object* part, int) const
{
    // The caller's option is dropped and 0 passed on, so it has no effect in these lines.
    return interior_info::snap_part_position(value, out, low, high, part, 0);
}

template <class Door>
bool dalent_unit_info<Door>::snap_module_position(int value, int& out, int low, int high, const zel::object*,
                                                  const zel::object*) const
{
    const int board = get_line_thickness();
    // The raster is searched with the board added and the board is taken off the result again:
    // with a board of 180, a value of 9620 is looked up as 9800 and comes back as 9620. Without a
    // match, out is not reduced.
    const bool snapped = m_height_raster.snap_between(value + board, out, low, high);
    if (snapped) {
        out -= board;
    }
    return snapped;
}

template <class Door>
const turning_door_info* dalent_unit_info<Door>::get_turning_door_info(const zel::object*) const
{
    return &m_door;
}

template <class Door>
bool dalent_unit_info<Door>::snap_drawer_position(int value, int& out, int low, int high) const
{
    // The value is capped at high before the search, so a drawer pulled past the top is treated as
    // standing at the top: with a high of 5000, 6000 is looked up as 5000.
    return m_drawer_raster.snap_between(std::min(value, high), out, low, high);
}

// This overload lets the side rule decide, with the line's own value as input; the one without a
// side returns that value directly.
template <class Door> int dalent_unit_info<Door>::get_inner_side_value(const zel::object* side) const
{
    return line_rules::inner_side_value(side, m_inner_side_value);
}

template <class Door> int dalent_unit_info<Door>::get_inner_side_value() const
{
    return m_inner_side_value;
}

template <class Door> std::vector<int> dalent_unit_info<Door>::get_top_thicknesses() const
{
    return m_top_thicknesses;
}

template <class Door> int dalent_unit_info<Door>::get_default_top_thickness_index() const
{
    return line_rules::index_or_first(m_top_thicknesses, 180);
}

template <class Door> int dalent_unit_info<Door>::get_default_height_index() const
{
    // Looked up as it stands, with no allowance taken off, unlike in the Pellam commode: 10760 is
    // the last of the three heights added in the constructor.
    return line_rules::index_or_first(m_standard_heights, 10760);
}

// The template's members are defined in this source file, so other files can link only against the
// instantiations named here. A further door class needs its own line.
template class dalent_unit_info<dalent_island_turning_door_info>;
template class dalent_unit_info<dalent_commode_turning_door_info>;

dalent_island_info::dalent_island_info() : dalent_unit_info("dalent_island")
{
    // These four are the island's whole depth list, since the base constructor has just emptied
    // it. The first and last are also the depth limits in m_min_size and m_max_size.
    add_standard_depths({7480, 8180, 10180, 12180});
    m_min_size = {2660, 8740, 7480};
    m_max_size = {10360, 10760, 12180};
    m_fixed_size_b.x = 24000;
}

int dalent_island_info::get_depth_offset(int, int count) const
{
    // Integer division drops the odd half: 8000 gives 4090 and 7481 gives 3740 + 90 = 3830. The
    // first argument plays no part.
    return count / 2 + 90;
}

dalent_commode_info::dalent_commode_info() : dalent_unit_info("dalent_commode")
{
    add_standard_depth(4920);
    add_standard_depth(6000);
    // The least depth, 3930, lies below the shallowest standard depth of 4920, while the greatest
    // is the standard 6000.
    m_min_size = {2660, 8740, 3930};
    m_max_size = {10000, 10760, 6000};
    m_fixed_size_b.x = 10360;
}
