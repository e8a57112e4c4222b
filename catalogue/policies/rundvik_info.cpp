// The Rundvik family's policies: the parts they tell apart are asked as line
// parts (line_policy_part.h), the boards found through the hook of
// interior_policies.h.
#include "catalogue/policies/rundvik_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/line_policy_part.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>

namespace rundvik_info_rules {

// A missing colour and an unknown group both count as not in the group, so the colour rules that
// ask this then answer with the line's default colour. The group is looked up anew on each call.
bool in_rundvik_group(const std::string& key, const refcount_ptr<zel::object_color>& color)
{
    if (!color) {
        return false;
    }
    refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    return group && group->contains_color(color);
}

bool has_rundvik_class(const zel::object* o, const char* type_id)
{
    return o && o->class_id() == type_id;
}

int door_variant(const zel::object* door)
{
    // Null and objects that are no line parts get variant 0, which get_turning_door_info treats as
    // the ordinary door.
    const line_policy_part* part = as_line_part(door);
    return part ? part->get_door_variant() : 0;
}

// Outer and internal sides share one colour rule, which is why both kinds are taken together.
bool is_side(const zel::object* o)
{
    return is_line_part(o, line_part_kind::module_side) || is_line_part(o, line_part_kind::internal_side);
}

// The flag is read from the object itself or from the module's parent, not from the module; each
// pointer may be null.
bool place_for_halvo_deluxe(const zel::object* module, const zel::object* object)
{
    return (object && object->get_flag("FLAG_PLACE_FOR_HALVO_DELUXE")) ||
           (module && module->get_parent() && module->get_parent()->get_flag("FLAG_PLACE_FOR_HALVO_DELUXE"));
}

// The display name and the outer sides ("22 mm, 38 mm sides"): the Rundvik
// lines with 38 mm outer sides share their display names with the lines
// without (D-401).
std::string with_38mm_sides(const interior_info& line)
{
    // get_display_name already honours the retailer edition, so the text for rundvik2238 begins
    // with "Standard 22mm" there and with "22 mm" elsewhere.
    return line.get_display_name() + ", " + line.get_message_text("GT_OUTER_SIDES_38MM");
}

} // namespace rundvik_info_rules

using namespace rundvik_info_rules;

// ---- rundvik_info ----

rundvik_info::rundvik_info() : rundvik_info("rundvik", "22 mm", 220, true) {}

// The apply flag lets a derived line hold back the parameters: rundvik38_info passes false and
// calls set_rundvik_parameters itself, as otherwise it would run twice and add the standard sizes
// a second time.
rundvik_info::rundvik_info(const std::string& id, const std::string& display_name, int thickness, bool apply)
    : interior_info(id, display_name, thickness)
{
    // Start, end and step. The coarse raster ends nine steps above its start (1310 + 9 * 1230 =
    // 12380), the fine one ten steps above (1880 + 10 * 960 = 11480).
    m_drawer_raster_d.add_step(1310, 12380, 1230);
    m_drawer_raster_e.add_step(1880, 11480, 960);
    set_raster_c();
    if (apply) {
        set_rundvik_parameters();
    }
}

// Raster C serves positions up to a module's switch height; snap_part_position chooses between it
// and the general raster.
void rundvik_info::set_raster_c()
{
    m_raster_c.clear();
    m_raster_c.add_step(170, 810, 320);
    for (int k = 0; k <= 8; ++k) {
        // Two rows with the same step of 1230, the second 280 above the first: 2040 and 2320, then
        // 3270 and 3550, up to 11880 and 12160.
        m_raster_c.add_value(2040 + 1230 * k);
        m_raster_c.add_value(2320 + 1230 * k);
    }
    // The next value of the second row (2320 + 9 * 1230). The first row's next value, 13110, is
    // left out.
    m_raster_c.add_value(13390);
    m_raster_c.add_step(13830, 27690, 320);
}

// Sets the values shared by the whole family. Lengths are in tenths of a millimetre, as the
// thickness of 220 for the "22 mm" line shows. The derived lines run this first and then overwrite
// what differs, so a value changed here also reaches each of them that does not set its own.
void rundvik_info::set_rundvik_parameters()
{
    add_standard_widths({3500, 3680, 4500, 5500, 5640, 7000, 9000, 12000});
    add_standard_heights({8600, 13400, 22360, 27800});
    add_standard_depths({5050, 6000});
    set_part_raster(170, 320, 920);
    // Table 0 is read for ordinary parts and table 1 for drawers whose front lies on the sides;
    // get_raster_level picks between them.
    fill_height_table_b(0, false);
    fill_height_table_b(1, true);
    m_default_size = {7630, 23490, 5050};
    m_min_size = {2000, 4290, 2020};
    m_max_size = {12000, 27800, 6000};
    m_shelf_min_width = 1500;
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE";
    m_side_color_key = "RUNDVIK_INTERIOR_ALL";
    const char* const keys[] = {"ALLOWED_DRAWERBOX_COLORS_RUNDVIK",
                                "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK",
                                "DEFAULT_RUNDVIK_INTERIOR",
                                "MELAMINE_ALL",
                                "MELAMINE_12MM",
                                "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL",
                                "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL",
                                "DEFAULT_RUNDVIK_INTERIOR",
                                "INTERIOR_19MM_DRAWERPAN_COLORS",
                                "ALLOWED_BACKWALL_COLORS_RUNDVIK",
                                "DEFAULT_RUNDVIK_INTERIOR",
                                "ALLOWED_BACKWALL_GLASS_COLORS_RUNDVIK",
                                "ALLOWED_STEEL_SHELF_COLORS",
                                "DEFAULT_STEEL_SHELF"};
    // Keys (2) to (15).
    for (int k = 0; k < 14; ++k) {
        // The array position is one below the number in the comment above and one above the index
        // in keys. The backwall glass group, keys[11], thus lands at position 12, where
        // allows_shelf_led_strip reads it. Inserting a key in the middle would shift the meaning
        // of those after it.
        m_part_color_keys[k + 1] = keys[k];
    }
    m_front_setback = 110;
    m_backpanel_space = 100;
    m_backpanel_profile_size = 250;
    m_backpanel_position_offset = 100;
    m_base_height = 700;
    m_corner_free_width = 2020;
    m_plinth_inset_front = 250;
    m_plinth_inset_back = 30;
    m_lower_block_top = 8320;
    m_upper_block_top = 12160;
    m_height_allowance = 100;
    m_lowboard_limit = 15000;
    m_depth_excludes_backpanel = true;
    m_creates_standard_filling = true;
    m_offers_custom_heights = true;
    m_allows_shelf_option = true;
    m_keeps_shelf_extras = true;
    m_keeps_shelf_extras_default = true;
    m_drawer_asks_front_thickness = true;
    m_shortens_internal_sides = true;
    m_offers_material_direction = true;
    m_supports_slopes = true;
    m_allows_full_room_height = false;
}

bool rundvik_info::offers_custom_heights(const zel::object* part) const
{
    // The flag on the part overrules the line's own setting; without it, or without a part, the
    // general rule decides.
    if (part && part->get_flag("FLAG_PLACE_FOR_HALVO_DELUXE")) {
        return false;
    }
    return interior_info::offers_custom_heights(part);
}

int rundvik_info::get_drawer_front_thickness(const refcount_ptr<zel::object_color>& color,
                                             const zel::object* drawer) const
{
    // Taken from the registry's cache, so the repository is asked once as long as it has the
    // group. If the group is missing or no colour is given, the general thickness applies.
    const refcount_ptr<zel::color_group> cleaf = cached_color_group("CLEAF_ALL");
    return color && cleaf && cleaf->contains_color(color) ? 180 : interior_info::get_drawer_front_thickness(color, drawer);
}

// Splits the height of a module in two: raster C up to the switch height, the general raster above
// it. Objects that are not modules, null included, use the general raster throughout.
bool rundvik_info::snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                                      int option) const
{
    if (!is_line_part(module, line_part_kind::module)) {
        return interior_info::snap_part_position(value, out, low, high, module, option);
    }
    const int switch_height = as_line_part(module)->get_raster_switch_height();
    // A value exactly at the switch height still belongs to raster C. Above it, the lower bound is
    // lifted to one 320 step over the switch. With a switch height of 13000 and low 500, a value
    // of 14000 is snapped between 13320 and high.
    if (switch_height < value) {
        return interior_info::snap_part_position(value, out, std::max(low, switch_height + 320), high, module,
                                                 option);
    }
    // The upper bound is cut at the switch height so that a value just below it cannot be snapped
    // into the zone of the other raster.
    return m_raster_c.snap_between(value, out, low, std::min(high, switch_height));
}

// Snaps to door heights where a Halvo deluxe door is to be placed, and otherwise to the part
// raster, shifted by half a board.
bool rundvik_info::snap_module_position(int value, int& out, int low, int high, const zel::object* module,
                                        const zel::object* object) const
{
    const int t = get_line_thickness();
    if (place_for_halvo_deluxe(module, object)) {
        // The door heights of the Halvo deluxe place, the highest not above
        // the value; only those within [low, high] count (D-346).
        out = 0;
        for (int e : m_halvo_deluxe_door->get_standard_heights()) {
            // The door stands on the base with one board counted in: with a thickness of 220 and a
            // base of 700, a door height of 20000 gives 20920.
            const int candidate = t + e + get_base_height();
            // The last height that fits is kept, so the list has to be in ascending order for the
            // result to be the highest one.
            if (value >= candidate && candidate >= low && candidate <= high) {
                out = candidate;
            }
        }
        // Zero serves as the sign that no door height fitted, and out then stays 0.
        return out != 0;
    }
    // Half a thickness is taken off before snapping and added again afterwards. With 220, a value
    // of 2150 is looked up as 2040 and a hit there returns as 2150. The upper bound is lowered by
    // the same half so that the result does not pass high.
    const bool snapped = snap_part_position(value - t / 2, out, low, high - t / 2, module, 0);
    // Added whether or not the snap succeeded, so the return value must be checked before out is
    // used.
    out += t / 2;
    return snapped;
}

bool rundvik_info::uses_line_raster() const
{
    return true;
}

// First picks a group, and for one part a refused group, from the kind of part and the mode; if
// that gives a verdict it is final. Otherwise sides are checked against the side colours, and the
// rest goes to the general rule.
refcount_ptr<zel::object_color> rundvik_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                const zel::object* part, int mode) const
{
    std::string allowed;
    std::string refused;
    if (is_line_part(part, line_part_kind::section_box)) {
        allowed = "MELAMINE_12MM";
    } else if (is_line_part(part, line_part_kind::pull_shelf)) {
        allowed = mode == 2 ? "ALU_AND_POWDER_COLORS" : "RUNDVIK_INTERIOR_ALL";
    } else if (has_rundvik_class(part, zel::qrv_pants_drawer_rack)) {
        if (mode == 2) {
            allowed = "ALU_AND_POWDER_COLORS";
        } else {
            // Glass colours are refused even when the allowed group contains them; this exception
            // applies outside mode 2.
            allowed = part_color_key(8);
            refused = "GLASS_ALL";
        }
    } else if (has_rundvik_class(part, zel::qrv_shoe_rack_new) || is_line_part(part, line_part_kind::shoe_rack) ||
               is_line_part(part, line_part_kind::shoe_shelf)) {
        allowed = mode == 2 ? "ALU_AND_POWDER_COLORS" : get_allowed_colors_key();
    }
    refcount_ptr<zel::color_group> a = allowed.empty() ? refcount_ptr<zel::color_group>()
                                                       : zel::find_color_group(allowed);
    // Without a colour, or when the repository lacks the group, no verdict is given here and the
    // rules below take over.
    if (a && color) {
        refcount_ptr<zel::color_group> r = refused.empty() ? refcount_ptr<zel::color_group>()
                                                           : zel::find_color_group(refused);
        if (a->contains_color(color) && !(r && r->contains_color(color))) {
            return color;
        }
        return get_default_color();
    }
    if (is_side(part)) {
        // A side without a colour gets the default, because a missing colour is in no group.
        return in_rundvik_group(m_side_color_key, color) ? color : get_default_color();
    }
    return interior_info::get_allowed_color(color, part, mode);
}

// Lets the caller's own group decide before the rules of the line. A colour outside that group
// becomes the fallback, or the line's default if there is none; a missing colour becomes the
// fallback.
refcount_ptr<zel::object_color> rundvik_info::decide_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                   const zel::object* part, int mode,
                                                                   const refcount_ptr<zel::color_group>& allowed,
                                                                   const refcount_ptr<zel::object_color>& fallback) const
{
    if (allowed && color) {
        if (allowed->contains_color(color)) {
            return color;
        }
        return fallback ? fallback : get_default_color();
    }
    if (!color && fallback) {
        return fallback;
    }
    // Reached with a colour but no group, or with neither colour nor fallback. The qualified name
    // bypasses virtual dispatch, so in a derived line too the rules of rundvik_info apply here and
    // not that line's override.
    return rundvik_info::get_allowed_color(color, part, mode);
}

const turning_door_info* rundvik_info::get_turning_door_info(const zel::object* door) const
{
    switch (door_variant(door)) {
    case 1:
        return m_high_gloss_door.get();
    case 2:
        return m_halvo_deluxe_door.get();
    // Takes in variant 0, and with it null and objects that are no doors, as well as numbers
    // without a case of their own.
    default:
        return m_door.get();
    }
}

const board_info* rundvik_info::get_board_info() const
{
    return find_board_info("board_rundvik");
}

int rundvik_info::get_drawer_block_top(int which) const
{
    // Zero asks for the lower block; other numbers get the upper one.
    return which == 0 ? m_lower_block_top : m_upper_block_top;
}

// For which 0 and 1 the answer is a fixed block top, and the position and bounds are ignored.
// Other values snap the height to the fine or the coarse drawer raster.
int rundvik_info::snap_drawer_position(int which, bool fine, const vector3<int>& position, int low, int high,
                                       int offset) const
{
    if (which == 0 || which == 1) {
        return get_drawer_block_top(which);
    }
    const measure_obj& raster = fine ? m_drawer_raster_e : m_drawer_raster_d;
    int snapped = 0;
    // The raster is searched without the offset, so low and high must be given without it too.
    // With offset 840, a height of 3400 is looked up as 2560; if that snaps to 2540, the answer is
    // 3380.
    if (raster.snap_between(position.y - offset, snapped, low, high)) {
        return snapped + offset;
    }
    // A height that finds no raster value is returned unchanged, so a caller cannot tell from the
    // result whether it snapped.
    return position.y;
}

int rundvik_info::snap_blende_position(bool fine, const vector3<int>& position, int low, int high) const
{
    // The 2 avoids the fixed block tops and leads to the raster. The 50 is added to an unsnapped
    // height as well: 3380 becomes 3430 whether or not it came from the raster.
    return snap_drawer_position(2, fine, position, low, high, 840) + 50;
}

int rundvik_info::snap_blende_placing_position(bool fine, const vector3<int>& position, int low, int high) const
{
    return snap_blende_position(fine, position, low, high);
}

bool rundvik_info::allows_raster_variant(int variant) const
{
    // The 38 mm line narrows this range to 0 and 1.
    return variant >= -1 && variant <= 1;
}

int rundvik_info::get_raster_variant_distance(int variant) const
{
    // Does not check the variant: numbers that allows_raster_variant refuses get 362 too.
    return variant == -1 ? 330 : 362;
}

// ---- rundvik38_info ----

rundvik38_info::rundvik38_info() : rundvik38_info("rundvik38", "38 mm", 380) {}

// The base constructor has already filled the 22 mm rasters, so the coarse drawer raster is
// cleared before it is set again; the fine one is kept as it is.
rundvik38_info::rundvik38_info(const std::string& id, const std::string& display_name, int thickness)
    : rundvik_info(id, display_name, thickness, false)
{
    m_drawer_raster_d.clear();
    // Each value lies 160 above its 22 mm counterpart, the difference between the two board
    // thicknesses (380 - 220).
    m_drawer_raster_d.add_step(1470, 12540, 1230);
    set_raster_c38();
    set_rundvik38_parameters();
}

// Takes the family's values first and replaces those that differ. The call has to come first, or
// it would overwrite the 38 mm values.
void rundvik38_info::set_rundvik38_parameters()
{
    set_rundvik_parameters();
    // The lists and tables are filled by adding, so the 22 mm entries must be removed before the
    // new ones go in. The standard widths and depths are not cleared and stay those of the 22 mm
    // line.
    m_standard_heights.clear();
    m_height_raster.clear();
    add_standard_heights({8440, 13240, 22200, 27640});
    set_part_raster(1130, 320, 810);
    m_raster_origin = 170;
    m_raster_step = 320;
    m_height_tables[0].clear();
    m_height_tables[1].clear();
    fill_height_table_c(0, false);
    fill_height_table_b(1, true);
    m_default_color_key = "DEFAULT_RUNDVIK38_INTERIOR";
    m_allowed_colors_key = "RUNDVIK38_INTERIOR_ALL";
    // Positions 6 to 8 replace entries written by the loop in set_rundvik_parameters; the other
    // part colour keys are inherited.
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_part_color_keys[7] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_part_color_keys[8] = "DEFAULT_RUNDVIK38_INTERIOR";
    // The line has 38 mm shelves but 22 mm sides; rundvik38_38_info raises this value to 380 after
    // this function has run.
    m_rundvik_side_thickness = 220;
    m_wire_drawer_limit = 5700;
    m_wire_drawer_depth = 5700;
    m_lower_block_top = 8480;
    m_upper_block_top = 12480;
    m_pull_shelf_thickness = 380;
    m_drawer_asks_front_thickness = false;
    m_supports_slopes = false;
}

// Replaces the raster C that the base constructor set. The second row lies 440 above the first
// here, so the pairs run from 2040 and 2480 up to 11880 and 12320.
void rundvik38_info::set_raster_c38()
{
    m_raster_c.clear();
    m_raster_c.add_value(810);
    for (int k = 0; k <= 8; ++k) {
        m_raster_c.add_value(2040 + 1230 * k);
        m_raster_c.add_value(2480 + 1230 * k);
    }
    // Continues the second row by one more step: 2480 + 9 * 1230.
    m_raster_c.add_value(13550);
    m_raster_c.add_step(14035, 27575, 320);
}

// Lists the cases in which a part of the 38 mm line is still 220 thick; whatever matches none of
// them has the line's thickness. With both arguments null, as get_raster_level asks, the answer is
// the line's thickness.
int rundvik38_info::get_default_thickness(const zel::object* part, const zel::object* module) const
{
    if (is_line_part(part, line_part_kind::sloped_shelf) || is_line_part(part, line_part_kind::drawer_sub_module_v2)) {
        return 220;
    }
    const auto* sized_part = dynamic_cast<const zel::sized_object*>(part);
    const auto* sized_module = dynamic_cast<const zel::sized_object*>(module);
    // Catches the top shelf of a module flagged for a 22 mm one: a part counts if its upper edge
    // is at most 200 below the module's height. In a module 22200 high, that means an upper edge
    // at 22000 or more.
    if (sized_part && sized_module && module->get_flag("FLAG_ADAPT_TO_22MM_TOPSHELF") &&
        part->get_position().y + sized_part->get_size().y >= sized_module->get_size().y - 200) {
        return 220;
    }
    if (part && (part->get_flag("FLAG_BEHIND_DRAWER_BOTTOM") || part->get_flag("FLAG_BEHIND_DRAWER_TOP") ||
                 part->get_flag("FLAG_BEHIND_DOOR_BOTTOM") || part->get_flag("FLAG_BEHIND_DOOR_TOP"))) {
        return 220;
    }
    return get_line_thickness();
}

int rundvik38_info::get_blende_thickness() const
{
    return 220;
}

int rundvik38_info::get_part_thickness(const zel::object*) const
{
    return 220;
}

int rundvik38_info::get_side_thickness() const
{
    // Read from a member, so rundvik38_38_info gets 380 by setting the member and needs no
    // override.
    return m_rundvik_side_thickness;
}

int rundvik38_info::get_corner_side_thickness() const
{
    return 220;
}

int rundvik38_info::get_plinth_thickness() const
{
    return 220;
}

int rundvik38_info::get_pull_shelf_thickness() const
{
    return m_pull_shelf_thickness;
}

int rundvik38_info::get_standard_part_height(const zel::object* part, const std::string& key) const
{
    // The two words must match std_height_section_box and std_height_drawer_box in
    // interior_policies.h, which callers use as keys.
    if (key == "STD_HEIGHT_SECTION_BOX" || key == "STD_HEIGHT_DRAWER_BOX") {
        return 3440;
    }
    return rundvik_info::get_standard_part_height(part, key);
}

std::vector<int> rundvik38_info::get_standard_element_heights(const zel::object*) const
{
    std::vector<int> heights;
    // Gives six heights: 4620, 8460, 12300, 16140, 19980 and 23820. The bound is itself a height
    // and is included.
    for (int h = 4620; h <= 23820; h += 3840) {
        heights.push_back(h);
    }
    return heights;
}

bool rundvik38_info::snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                                        int option) const
{
    // An option other than 0, or a module with onlaying drawers, skips raster C and its switch
    // height, and the general raster serves the whole module.
    if (option != 0 || (module && module->get_flag("FLAG_ONLAYING_DRAWERS"))) {
        return interior_info::snap_part_position(value, out, low, high, module, option);
    }
    return rundvik_info::snap_part_position(value, out, low, high, module, option);
}

int rundvik38_info::get_part_top_offset(const zel::object* part) const
{
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    // An object without a size counts as height 0, which makes the result negative: -270, or -110
    // when it is flagged.
    const int height = sized ? sized->get_size().y : 0;
    const bool off_raster = part && (part->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER") ||
                                     (part->get_parent() && part->get_parent()->get_flag("FLAG_HEIGHTS_NOT_ON_RASTER")) ||
                                     part->get_flag("FLAG_ADAPT_TO_22MM_TOPSHELF"));
    // The 270 matches the line's thickness of 380 less the front setback of 110, the same shift
    // that snap_module_position applies. A part 380 high gives 110 on the raster and 270 off it.
    return height - (off_raster ? 110 : 270);
}

// Same pattern as in rundvik_info, shift, snap and shift back, but with a different shift.
bool rundvik38_info::snap_module_position(int value, int& out, int low, int high, const zel::object* module,
                                          const zel::object*) const
{
    // No Halvo deluxe step: the 38 mm lines have no Halvo deluxe doors (D-430).
    const int d = get_line_thickness() - get_front_setback(nullptr, nullptr);
    const bool adapts = module && module->get_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    // With a setback of 110, d is 270. A value of 2310 is looked up as 2040 and returns as 2310,
    // but as 2150 under a 22 mm top shelf: 160 lower, the difference in thickness. The upper bound
    // is lowered by the amount added back, so the result stays within high.
    const int add_back = adapts ? 110 : d;
    const bool snapped = snap_part_position(value - d, out, low, high - add_back, module, 0);
    out += add_back;
    return snapped;
}

// Goes from plinths and sides straight to the general rule, so the special cases of rundvik_info
// for section boxes, pull shelves and shoe racks do not apply to this line.
refcount_ptr<zel::object_color> rundvik38_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                  const zel::object* part, int mode) const
{
    if (is_line_part(part, line_part_kind::plinth)) {
        // Plinths are checked against the 22 mm colours by a fixed name, while sides use
        // m_side_color_key, which rundvik38_38_info changes to the 38 mm colours.
        return in_rundvik_group("RUNDVIK_INTERIOR_ALL", color) ? color : get_default_color();
    }
    if (is_side(part)) {
        return in_rundvik_group(m_side_color_key, color) ? color : get_default_color();
    }
    return interior_info::get_allowed_color(color, part, mode);
}

const turning_door_info* rundvik38_info::get_turning_door_info(const zel::object* door) const
{
    // Variant 2 has no door of its own here and gets the ordinary 38 mm door.
    if (door_variant(door) == 1) {
        return m_high_gloss_door38.get();
    }
    return m_door38.get();
}

const board_info* rundvik38_info::get_board_info() const
{
    return find_board_info("board_rundvik38mm");
}

bool rundvik38_info::allows_raster_variant(int variant) const
{
    return variant == 0 || variant == 1;
}

// ---- the 38 mm sides ----

rundvik22_38_info::rundvik22_38_info() : rundvik_info("rundvik2238", "22 mm", 220, true)
{
    // Runs after the base constructor has set the family's values, so these assignments prevail.
    // The back panel offset grows by 160, from 100 to 260, just as the sides do from 220 to 380.
    m_rundvik_side_thickness = 380;
    m_backpanel_position_offset = 260;
    m_corner_shelf_overlap = 130;
    m_side_color_key = "RUNDVIK38_INTERIOR_ALL";
}

std::string rundvik22_38_info::get_full_name() const
{
    return with_38mm_sides(*this);
}

int rundvik22_38_info::get_side_thickness() const
{
    return m_rundvik_side_thickness;
}

int rundvik22_38_info::get_corner_side_thickness() const
{
    // Corner sides stay at 22 mm although the outer sides are 38 mm.
    return 220;
}

const turning_door_info* rundvik22_38_info::get_turning_door_info(const zel::object*) const
{
    // There is no turning door for this line, whatever the door's variant; callers must be ready
    // for null.
    return nullptr;
}

rundvik38_38_info::rundvik38_38_info() : rundvik38_info("rundvik3838", "38 mm", 380)
{
    // Overwrites the 220 that set_rundvik38_parameters has just set; get_side_thickness of the
    // base then answers 380, while the corner sides remain at 220.
    m_rundvik_side_thickness = 380;
    m_backpanel_position_offset = 260;
    m_corner_shelf_overlap = 130;
    m_side_color_key = "RUNDVIK38_INTERIOR_ALL";
}

std::string rundvik38_38_info::get_full_name() const
{
    return with_38mm_sides(*this);
}

const turning_door_info* rundvik38_38_info::get_turning_door_info(const zel::object*) const
{
    // Replaces the choice made in rundvik38_info, so neither 38 mm door is offered with 38 mm
    // sides.
    return nullptr;
}
