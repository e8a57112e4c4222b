// The Dalent 18 mm, Vardun and Pravik 19 mm line policies: their values and
// the answers that read parts.
#include "catalogue/lines/interior_19mm/interior19mm_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"

namespace policies_interior19mm_info {

// The cast matches derived classes too and gives false for a null pointer, so callers can pass a
// part without testing it first.
template <class T> bool is_a(const zel::object* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

bool has_type_id(const zel::object* o, const char* type_id)
{
    // Compares the exact id, so unlike is_a it does not match a derived class that reports an id
    // of its own. A null object gives false before class_id() is called.
    return o && o->class_id() == type_id;
}

bool drawer_in_sub_module(const zel::object* part)
{
    // Looks at the direct parent and no further up: a drawer nested deeper inside a sub-module
    // does not count. A null part or a part without parent gives false, because is_a refuses null.
    const zel::object* parent = part ? part->get_parent() : nullptr;
    return is_a<zel::drawer_sub_module>(parent) || is_a<zel::drawer_sub_module_v2>(parent);
}

// Snaps the height on drawer raster E into out, which starts at the height
// shifted by `start`; `start` and `end` are the shifts of the unsnapped and
// the answered value.
int snap_on_raster_e(const measure_obj& raster_e, const vector3<int>& position, int low, int high, int start,
                     int end)
{
    // The raster is searched with the plain height, while out is preset to the shifted one. The
    // result of snap_between is not tested, so if it leaves out alone the answer is position.y +
    // start + end. With 1810 and -1810 the shifts cancel and the height comes back unchanged; with
    // -110 and 110 less the line thickness it comes back lower by that thickness.
    int out = position.y + start;
    raster_e.snap_between(position.y, out, low, high);
    return out + end;
}

// The registry's Rundvik policy; null before the registry is built.
const interior_info* rundvik_policy()
{
    return find_interior_info("rundvik");
}

// Sets the keys (2) to (15) from a list of 14 (null for a key left empty).
void set_keys(std::string (&keys)[15], const char* const (&values)[14])
{
    // Writes from keys[1] on, so keys[0] keeps its value. The entry at index k becomes key (k +
    // 2): the ninth entry is key (10). The keys are told apart by place alone, so an unused one
    // needs its nullptr to keep the later ones from moving up. A list shorter than 14 still
    // compiles and leaves the last keys empty.
    for (int k = 0; k < 14; ++k) {
        keys[k + 1] = values[k] ? values[k] : "";
    }
}

} // namespace policies_interior19mm_info

using namespace policies_interior19mm_info;

// ---- Dalent 18 mm ----

interiordalent18mm_info::interiordalent18mm_info() : rundvik_info("dalent18", "Dalent", 180, false)
{
    // The rasters are emptied before any steps are added, so nothing the base constructors may
    // have put there mixes with this line's own steps.
    m_drawer_raster_d.clear();
    m_raster_c.clear();
    add_standard_widths({4500, 5500, 7000, 9000, 10000});
    add_standard_heights({8520, 13320, 21320, 27720});
    add_standard_depths({5000, 6000});
    set_part_raster(110, 320, 200);
    // This second raster serves modules of raster variant 1, see snap_part_position. Its 3520 is
    // eleven times the 320 given to set_part_raster, the same factor that get_raster_start_height
    // uses.
    add_raster_range(110, 27720, 3520, &m_second_part_raster);
    m_drawer_raster_e.clear();
    // 13530 is 2010 plus twelve times 960, so the end lies exactly on a step. Both blende snapping
    // methods of this policy work on this raster.
    m_drawer_raster_e.add_step(2010, 13530, 960);
    m_default_size = {7630, 23490, 5000};
    m_min_size = {4000, 4290, 3650};
    // The greatest width, height and depth equal the last standard width, height and depth added
    // above, so a new larger standard size needs a larger limit here as well.
    m_max_size = {10000, 27720, 6000};
    m_shelf_min_width = 4000;
    m_allows_shelf_rods = false;
    m_default_color_key = "DEFAULT_DALENT_INTERIOR";
    m_allowed_colors_key = "DALENT_INTERIOR_ALL";
    m_side_color_key = "DALENT_INTERIOR_ALL";
    set_keys(m_part_color_keys, {"DALENT_INTERIOR_ALL", "DALENT_INTERIOR_ALL", "DEFAULT_DALENT_INTERIOR", nullptr,
                                 nullptr, "DALENT_INTERIOR_ALL", nullptr, nullptr, nullptr, "DALENT_INTERIOR_ALL",
                                 "DEFAULT_DALENT_INTERIOR", nullptr, nullptr, nullptr});
    m_backpanel_space = 100;
    m_backpanel_profile_size = 250;
    m_backpanel_position_offset = 100;
    m_base_height = 20;
    m_turning_door_offset = 100;
    m_drawer_height_offset = 0;
    m_ceiling_clearance = 180;
    m_corner_depth = 4000;
    m_corner_width_type0 = 10000;
    m_line_value_b = 8350;
    m_fitting_depth = 3650;
    m_drawer_min_height[1] = 1560;
    m_drawer_max_height[1] = 2360;
    m_drawer_gap[0] = m_drawer_gap[1] = 70;
    m_drawer_top_gap[0] = m_drawer_top_gap[1] = 0;
    m_drawer_bottom_gap = 70;
    m_height_allowance = 100;
    m_depth_excludes_backpanel = true;
    m_shortens_internal_sides = true;
    m_allows_full_room_height = false;
    m_shows_blende_text = false;
    m_uses_raster_levels = false;
}

int interiordalent18mm_info::get_raster_start_height(int) const
{
    // The start is counted in raster steps, the same for any argument: with a step of 320 it is
    // 3520.
    return 11 * get_raster_step();
}

int interiordalent18mm_info::get_standard_part_height(const zel::object*, const std::string& key) const
{
    // Section boxes and drawer boxes share one standard height; any other key gets 0. The part
    // itself plays no role.
    return key == std_height_section_box || key == std_height_drawer_box ? 3320 : 0;
}

bool interiordalent18mm_info::snap_part_position(int value, int& out, int low, int high, const zel::object* module,
                                                 int option) const
{
    // A null module, or an object that is no module, fails the cast and takes the general rule, as
    // do modules of a raster variant other than 1. On the second raster the option has no effect.
    const auto* m = dynamic_cast<const zel::module*>(module);
    if (m && m->get_raster_variant() == 1) {
        return m_second_part_raster.snap_between(value, out, low, high);
    }
    return interior_info::snap_part_position(value, out, low, high, module, option);
}

bool interiordalent18mm_info::allows_section_boxes() const
{
    return false;
}

std::string interiordalent18mm_info::get_article_code(const zel::object* part) const
{
    // The first matching type decides, and is_a accepts derived classes, so a derived type that
    // needs its own code must be tested before its base. A null part or a type not listed gets an
    // empty code.
    if (is_a<zel::module_side>(part)) {
        return "I151";
    }
    if (is_a<zel::backpanel_base>(part)) {
        return "I152";
    }
    if (is_a<zel::shelf>(part)) {
        return "I153";
    }
    if (is_a<zel::lift>(part)) {
        return "I156";
    }
    if (is_a<zel::section_box>(part)) {
        return "I161";
    }
    if (is_a<zel::variable_size_drawer_blende>(part)) {
        return "I157";
    }
    if (is_a<zel::turning_door>(part)) {
        return "F153";
    }
    return {};
}

refcount_ptr<zel::object_color> interiordalent18mm_info::get_allowed_color(
    const refcount_ptr<zel::object_color>& color, const zel::object* part, int mode) const
{
    // Both stay null unless the part is a section box. For other parts decide_allowed_color is
    // thus given neither a colour group nor a fallback from this line.
    refcount_ptr<zel::color_group> allowed;
    refcount_ptr<zel::object_color> fallback;
    if (is_a<zel::section_box>(part)) {
        allowed = zel::find_color_group(get_allowed_colors_key());
        fallback = zel::get_default_color("DEFAULT_DALENT_INTERIOR");
    }
    return decide_allowed_color(color, part, mode, allowed, fallback);
}

const turning_door_info* interiordalent18mm_info::get_turning_door_info(const zel::object* door) const
{
    const auto* d = dynamic_cast<const zel::turning_door*>(door);
    // Anything that is not a turning door, null included, counts as variant 0 and gets the Dalent
    // door values. Doors of variants 1 and 2 get null, so callers have to test the answer. The
    // pointer refers to a member of this policy and must not outlive it.
    const int variant = d ? d->get_door_variant() : 0;
    return variant == 1 || variant == 2 ? nullptr : &m_dalent_door;
}

int interiordalent18mm_info::snap_blende_position(bool, const vector3<int>& position, int low, int high) const
{
    // A snapped raster value comes back 1810 lower: the first step, 2010, gives 200.
    return snap_on_raster_e(m_drawer_raster_e, position, low, high, 1810, -1810);
}

int interiordalent18mm_info::snap_blende_placing_position(bool, const vector3<int>& position, int low,
                                                          int high) const
{
    // Uses the same raster as snap_blende_position but answers with another reference height: for
    // a line thickness of 180 the step 2010 gives 2010 + 110 - 180 = 1940. The two results must
    // not be mixed.
    return snap_on_raster_e(m_drawer_raster_e, position, low, high, -110, 110 - get_line_thickness());
}

bool interiordalent18mm_info::snap_centred_position(int value, int& out, int low, int high) const
{
    // The raster holds edges while the caller works with a centre, so half the thickness is taken
    // off before the search and put back afterwards. With a thickness of 180, a centre of 1000 is
    // searched as 910, and an edge found at 910 returns 1000. The upper limit is lowered by the
    // same half, so that adding it back does not carry the centre past high.
    const int half = get_line_thickness() / 2;
    // The qualified call goes straight to the general rule with no module, so the second raster of
    // variant 1 is not used here.
    const bool snapped = interior_info::snap_part_position(value - half, out, low, high - half, nullptr, 0);
    // The half is added back on success alone; after a failed search out stays as the general rule
    // left it.
    if (snapped) {
        out += half;
    }
    return snapped;
}

int interiordalent18mm_info::snap_second_raster_position(const vector3<int>& position, int low, int high,
                                                         int offset) const
{
    int out = 0;
    // The search runs on the height without the offset, and low and high apply to that reduced
    // value. If the raster holds 3630, a height of 3700 with offset 50 is searched as 3650, snaps
    // to 3630 and returns 3680.
    if (m_second_part_raster.snap_between(position.y - offset, out, low, high)) {
        return out + offset;
    }
    return position.y + offset;
}

// ---- The 19 mm lines ----

interior19mm_line_info::interior19mm_line_info(const std::string& id, const std::string& display_name)
    : rundvik_info(id, display_name, 190, false)
{
    // The three rasters are left empty here, because the steps differ between the two lines. A
    // policy derived from this class has to add its own steps to raster E, which both blende
    // snapping methods below use.
    m_drawer_raster_d.clear();
    m_drawer_raster_e.clear();
    m_raster_c.clear();
    add_standard_widths({4500, 5500, 7000, 9000, 10000});
    add_standard_depths({5050, 6000});
    fill_height_table_a(0, false);
    fill_height_table_a(1, true);
    m_default_size = {7630, 23490, 5050};
    // Shared by both lines. 27770 is the tallest standard height of the Vardun line; the tallest
    // of the Pravik line, 27730, stays 40 below it.
    m_max_size = {10000, 27770, 6000};
    m_shelf_min_width = 1500;
    m_eo_display_group_key = "COLGR_EO_DISP_MELAMINE_AND_ZOOM";
    m_front_setback = 80;
    m_backpanel_space = 100;
    m_backpanel_profile_size = 250;
    m_backpanel_position_offset = 100;
    m_corner_width_type0 = 10000;
    m_fitting_depth = 3650;
    m_drawer_top_gap[0] = 90;
    m_drawer_top_gap[1] = 0;
    m_drawer_extra = 10;
    m_height_allowance = 100;
    m_lowboard_limit = 15000;
    m_depth_excludes_backpanel = true;
    m_creates_standard_filling = true;
    m_offers_custom_heights = true;
    m_allows_shelf_option = true;
    m_shortens_internal_sides = true;
    m_offers_material_direction = true;
    m_supports_slopes = true;
    m_allows_full_room_height = false;
    m_shows_blende_text = false;
    m_uses_hole_raster = false;
}

int interior19mm_line_info::get_raster_start_height(int) const
{
    // One step more than in the Dalent line: with a step of 320 the start is 3840.
    return 12 * get_raster_step();
}

int interior19mm_line_info::get_standard_part_height(const zel::object*, const std::string& key) const
{
    return key == std_height_section_box || key == std_height_drawer_box ? 3630 : 0;
}

bool interior19mm_line_info::snap_part_position(int value, int& out, int low, int high, const zel::object*,
                                                int option) const
{
    // The module is replaced by null, so the general rule cannot treat modules differently in
    // these lines. Objects that snap_part_position_for and snap_module_position hand on are
    // therefore ignored here too.
    return interior_info::snap_part_position(value, out, low, high, nullptr, option);
}

bool interior19mm_line_info::snap_part_position_for(int value, int& out, int low, int high,
                                                    const zel::object* part, const zel::object*, int option) const
{
    const bool snapped = snap_part_position(value, out, low, high, part, option);
    // Turning doors and variable drawers stand 15 above the raster position, so a snapped 4300
    // becomes 4315 for them. The shift follows a successful snap alone, and low and high bound the
    // value before it is added.
    if (snapped && (is_a<zel::turning_door>(part) || is_a<zel::variable_size_drawer>(part))) {
        out += 15;
    }
    return snapped;
}

int interior19mm_line_info::get_part_top_offset(const zel::object* part) const
{
    // Measured from the part's height: a part 1900 high gives 1805. A null part or one without a
    // size counts as height 0 and gives -95, so the answer can be negative.
    const auto* sized = dynamic_cast<const zel::sized_object*>(part);
    return (sized ? sized->get_size().y : 0) - 95;
}

bool interior19mm_line_info::snap_module_position(int value, int& out, int low, int high,
                                                  const zel::object* module, const zel::object*) const
{
    // The module's position differs from the raster position by the line thickness less the front
    // setback: with 190 and 80 that is 110. The value is searched 110 lower, the upper limit drops
    // by as much, and a successful snap gets the 110 back. The two nulls ask for the setback
    // without naming any particular part.
    const int d = get_line_thickness() - get_front_setback(nullptr, nullptr);
    const bool snapped = snap_part_position(value - d, out, low, high - d, module, 0);
    if (snapped) {
        out += d;
    }
    return snapped;
}

std::string interior19mm_line_info::get_message_text(const std::string& key) const
{
    // One key is exchanged for the text worded for the 19 mm lines; the lookup itself stays with
    // the general policy, and other keys pass through unchanged.
    if (key == "ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR") {
        return interior_info::get_message_text("ERR_NO_DRW_BOXES_BEHIND_TURN_DOOR_19MM");
    }
    return interior_info::get_message_text(key);
}

int interior19mm_line_info::snap_blende_position(bool, const vector3<int>& position, int low, int high) const
{
    // The raster comes from the derived policy, so the same shift gives different results: the
    // first step is 1865 - 975 = 890 for Vardun and 1825 - 975 = 850 for Pravik.
    return snap_on_raster_e(m_drawer_raster_e, position, low, high, 975, -975);
}

int interior19mm_line_info::snap_blende_placing_position(bool, const vector3<int>& position, int low,
                                                         int high) const
{
    // The shift is 945 here, not the 975 of snap_blende_position, and the line thickness comes off
    // as well: with a thickness of 190 the Vardun step 1865 gives 1865 + 945 - 190 = 2620.
    return snap_on_raster_e(m_drawer_raster_e, position, low, high, -945, 945 - get_line_thickness());
}

void interior19mm_line_info::choose_drawer_colors(int mode, const char* default_key,
                                                  refcount_ptr<zel::color_group>& allowed,
                                                  refcount_ptr<zel::object_color>& fallback) const
{
    // Mode 1 takes the drawer-pan colours: counted as in set_keys, key (10) is the ninth list
    // entry, "INTERIOR_19MM_DRAWERPAN_COLORS" in both lines. Its fallback is the same white that a
    // drawer takes when "drawer_color_id" is missing on reading.
    if (mode == 1) {
        allowed = zel::find_color_group(part_color_key(10));
        fallback = zel::find_color("COL_STD_WHITE");
    } else if (mode == 2) {
        // Key (6) is the fifth list entry and differs between the lines: "MELAMINE_12MM" for
        // Vardun, the full interior range for Pravik. This is the one mode that uses default_key.
        allowed = zel::find_color_group(part_color_key(6));
        fallback = zel::get_default_color(default_key);
    } else {
        // The fallback is not touched in the remaining modes, so it keeps what the caller passed
        // in; both callers start with null.
        allowed = zel::find_color_group(get_allowed_colors_key());
    }
}

bool interior19mm_line_info::allows_raster_variant(int variant) const
{
    // Raster variant 0 alone is offered, in keeping with snap_part_position, which ignores the
    // module and with it the module's variant.
    return variant == 0;
}

int interior19mm_line_info::get_raster_variant_distance(int) const
{
    return 365;
}

// ---- Vardun 19 mm ----

interior19mm_info::interior19mm_info() : interior19mm_line_info("qrvvardun19", "19 mm")
{
    // These heights, the base height, the plinth height and the steps of drawer raster E each lie
    // exactly 40 above their Pravik counterparts: 8570 against 8530, 700 against 660, 1865 against
    // 1825. Changing one of them alone breaks that relation.
    add_standard_heights({8570, 13370, 22330, 27770});
    set_part_raster(1100, 320, 780);
    m_drawer_raster_e.add_step(1865, 11465, 960);
    m_min_size = {2000, 4410, 2750};
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "INTERIOR_19MM_ALL";
    m_side_color_key = "INTERIOR_19MM_ALL";
    set_keys(m_part_color_keys,
             {"ALLOWED_DRAWERBOX_COLORS_RUNDVIK", "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK",
              "DEFAULT_RUNDVIK_INTERIOR", nullptr, "MELAMINE_12MM", "INTERIOR_19MM_ALL", "INTERIOR_19MM_ALL",
              "DEFAULT_RUNDVIK_INTERIOR", "INTERIOR_19MM_DRAWERPAN_COLORS", "ALLOWED_BACKWALL_COLORS_INTERIOR_19MM",
              "DEFAULT_RUNDVIK_INTERIOR", "ALLOWED_BACKWALL_GLASS_COLORS_RUNDVIK", "ALLOWED_STEEL_SHELF_COLORS",
              "DEFAULT_STEEL_SHELF"});
    m_base_height = 700;
    m_turning_door_offset = 790;
    m_drawer_height_offset = 720;
    // Sets the first slot alone; the second keeps what the base constructors gave it. The span up
    // to the maximum, 2830 - 1870 = 960, is exactly one step of drawer raster E.
    m_drawer_min_height[0] = 1870;
    m_drawer_max_height[0] = 2830;
    m_drawer_gap[0] = 160;
    m_drawer_gap[1] = 70;
    m_drawer_bottom_gap = 70;
    m_plinth_inset_front = 30;
    m_plinth_inset_back = 30;
}

int interior19mm_info::get_plinth_height(bool) const
{
    // A literal equal to m_base_height, not read from it: a change to one has to be made in the
    // other too. The flag has no influence.
    return 700;
}

int interior19mm_info::get_drawer_extra(const zel::object* drawer) const
{
    // A drawer inside a drawer sub-module follows the Rundvik values instead of this line's. While
    // the registry has no Rundvik policy yet, the inherited answer serves for these drawers as
    // well.
    const interior_info* rundvik = rundvik_policy();
    if (rundvik && drawer_in_sub_module(drawer)) {
        return rundvik->get_drawer_extra(drawer);
    }
    return interior19mm_line_info::get_drawer_extra(drawer);
}

const interior_info* interior19mm_info::get_part_source_info() const
{
    // Parts are sourced from the Rundvik policy as soon as the registry knows it; before that the
    // inherited answer is given.
    const interior_info* rundvik = rundvik_policy();
    return rundvik ? rundvik : interior19mm_line_info::get_part_source_info();
}

refcount_ptr<zel::object_color> interior19mm_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                     const zel::object* part, int mode) const
{
    const interior_info* rundvik = rundvik_policy();
    // Must come before the groups are chosen, since a Vardun drawer in a sub-module is judged
    // wholly by the Rundvik policy, whatever the mode. A variable drawer box is not handed over,
    // even inside a sub-module, and is decided below.
    if (rundvik && is_a<zel::interior_19mm_variable_size_drawer>(part) && drawer_in_sub_module(part)) {
        return rundvik->get_allowed_color(color, part, mode);
    }
    refcount_ptr<zel::color_group> allowed;
    refcount_ptr<zel::object_color> fallback;
    // Parts of other types go on with both the group and the fallback null.
    if (is_a<zel::interior_19mm_variable_size_drawer>(part) || is_a<zel::drawer_box_variable>(part)) {
        choose_drawer_colors(mode, "DEFAULT_MELAMINE", allowed, fallback);
    }
    return decide_allowed_color(color, part, mode, allowed, fallback);
}

const turning_door_info* interior19mm_info::get_turning_door_info(const zel::object*) const
{
    // The door is not looked at, so null is accepted, and unlike the Dalent policy this one has an
    // answer for any door variant. The pointer refers to a member of the policy.
    return &m_door19;
}

const board_info* interior19mm_info::get_board_info() const
{
    return find_board_info("board_interior19mm");
}

// ---- Pravik 19 mm ----

interiornew19mm_info::interiornew19mm_info() : interior19mm_line_info("qrvpravik19", "Pravik 19 mm")
{
    add_standard_heights({8530, 13330, 22290, 27730});
    set_part_raster(100, 320, 740);
    // Raster D runs 115 below raster E over its whole length: 1710 against 1825 at the start,
    // 11310 against 11425 at the end, ten steps of 960 in both. Moving one raster means moving the
    // other to keep that distance.
    m_drawer_raster_d.add_step(1710, 11310, 960);
    m_drawer_raster_e.add_step(1825, 11425, 960);
    m_min_size = {2000, 4410, 2020};
    m_default_color_key = "DEFAULT_INTERIOR_PRAVIK_19MM";
    m_allowed_colors_key = "INTERIOR_NEW_19MM_ALL";
    m_side_color_key = "INTERIOR_NEW_19MM_ALL";
    set_keys(m_part_color_keys,
             {"ALLOWED_DRAWERBOX_COLORS_RUNDVIK", "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK",
              "DEFAULT_INTERIOR_PRAVIK_19MM", nullptr, "INTERIOR_NEW_19MM_ALL", "INTERIOR_NEW_19MM_ALL",
              "INTERIOR_NEW_19MM_ALL", "DEFAULT_INTERIOR_PRAVIK_19MM", "INTERIOR_19MM_DRAWERPAN_COLORS",
              "ALLOWED_BACKWALL_COLORS_INTERIOR_NEW_19MM", "DEFAULT_INTERIOR_PRAVIK_19MM", nullptr,
              "ALLOWED_STEEL_SHELF_COLORS", "DEFAULT_STEEL_SHELF"});
    m_base_height = 660;
    m_turning_door_offset = 715;
    m_drawer_height_offset = 640;
    // Both slots get the same limits here, and the maximum is again one raster step of 960 above
    // the minimum.
    m_drawer_min_height[0] = m_drawer_min_height[1] = 1880;
    m_drawer_max_height[0] = m_drawer_max_height[1] = 2840;
    m_drawer_gap[0] = 165;
    m_drawer_gap[1] = 75;
    m_drawer_bottom_gap = 75;
    m_plinth_inset_front = 20;
    m_plinth_inset_back = 20;
    // Switches the shelf extras on for the line; keeps_shelf_extras still takes sliding tops out.
    m_keeps_shelf_extras = true;
    m_plinth_skips_corner_offset = true;
}

int interiornew19mm_info::get_min_height(const zel::object* part) const
{
    if (const auto* separation = dynamic_cast<const zel::interior_new_19mm_separation*>(part)) {
        // A separation with a depth of 4500 or more may be as low as 2370; at 4499 the minimum is
        // already 4290. Together with get_max_height this leaves 2370 to 4930 for deep separations
        // and 4290 to 4930 for shallow ones.
        return separation->get_depth() > 4499 ? 2370 : 4290;
    }
    return interior19mm_line_info::get_min_height(part);
}

int interiornew19mm_info::get_max_height(const zel::object* part) const
{
    // The limit does not depend on the depth, unlike the minimum, and has to stay above the larger
    // minimum of 4290.
    if (is_a<zel::interior_new_19mm_separation>(part)) {
        return 4930;
    }
    return interior19mm_line_info::get_max_height(part);
}

bool interiornew19mm_info::keeps_shelf_extras(const zel::object* shelf) const
{
    const auto* s = dynamic_cast<const zel::shelf*>(shelf);
    // A sliding top never keeps the extras, whatever the line's setting says. Other shelves, and a
    // null pointer, get the inherited answer.
    if (s && s->is_sliding_top()) {
        return false;
    }
    return interior19mm_line_info::keeps_shelf_extras(shelf);
}

int interiornew19mm_info::get_plinth_height(bool) const
{
    // Equal to m_base_height but written out separately, so the two have to be changed together.
    return 660;
}

std::string interiornew19mm_info::get_part_group_code(const zel::object*) const
{
    return "_19MM";
}

std::string interiornew19mm_info::get_article_code(const zel::object* part) const
{
    // As in the Dalent policy the first match wins, null and unlisted types get an empty code, and
    // a derived type with its own code belongs before its base. No test here names the Pravik
    // drawer: its "I910" comes from its own get_qtx_group_code.
    if (is_a<zel::module_side>(part) || is_a<zel::module_internal_side>(part) || is_a<zel::corner_side>(part)) {
        return "I901";
    }
    if (is_a<zel::backpanel_base>(part)) {
        return "I902";
    }
    if (is_a<zel::shelf>(part) || is_a<zel::corner_sub_shelf_short>(part) || is_a<zel::corner_sub_shelf_long>(part)) {
        return "I903";
    }
    if (is_a<zel::shoe_shelf>(part)) {
        return "I905";
    }
    if (is_a<zel::plinth>(part)) {
        return "I904";
    }
    // Recognised by its exact id instead of its class; it shares the code of the shoe shelves.
    if (has_type_id(part, zel::qrv_shoe_rack_new)) {
        return "I905";
    }
    if (is_a<zel::variable_size_drawer_blende>(part) || is_a<zel::drawer_box_blende>(part) ||
        is_a<zel::separation>(part)) {
        return "I907";
    }
    if (is_a<zel::drawer_box_variable>(part)) {
        return "I909";
    }
    if (is_a<zel::section_box>(part)) {
        return "I911";
    }
    if (is_a<zel::turning_door>(part)) {
        return "F934";
    }
    return {};
}

refcount_ptr<zel::object_color> interiornew19mm_info::get_allowed_color(
    const refcount_ptr<zel::object_color>& color, const zel::object* part, int mode) const
{
    // In mode 2 these racks, shoe shelves and pull-out shelves skip this line's choice and follow
    // the general rule. In other modes they reach decide_allowed_color with neither group nor
    // fallback.
    if (mode == 2 && (has_type_id(part, zel::qrv_pants_drawer_rack) || has_type_id(part, zel::qrv_shoe_rack_new) ||
                      is_a<zel::shoe_rack>(part) || is_a<zel::shoe_shelf>(part) ||
                      is_a<zel::variable_size_pullshelf>(part))) {
        return interior_info::get_allowed_color(color, part, mode);
    }
    refcount_ptr<zel::color_group> allowed;
    refcount_ptr<zel::object_color> fallback;
    // These take the full colour range of the line in any mode, but bring no fallback with them.
    if (is_a<zel::section_box>(part) || is_a<zel::drawer_sub_module_v2>(part)) {
        allowed = zel::find_color_group(get_allowed_colors_key());
    } else if (is_a<zel::interior_new_19mm_variable_size_drawer>(part) || is_a<zel::drawer_box_variable>(part)) {
        choose_drawer_colors(mode, "DEFAULT_INTERIOR_PRAVIK_19MM", allowed, fallback);
    }
    return decide_allowed_color(color, part, mode, allowed, fallback);
}

const turning_door_info* interiornew19mm_info::get_turning_door_info(const zel::object*) const
{
    return &m_door19;
}

const board_info* interiornew19mm_info::get_board_info() const
{
    return find_board_info("board_interiornew19mm");
}

int interiornew19mm_info::snap_drawer_position(int which, bool, const vector3<int>& position, int low, int high,
                                               int offset) const
{
    // The caller's flag is dropped and false is passed on, so drawers snap alike whichever value
    // is given. The qualified call is needed, as a plain one would call this method again without
    // end.
    return interior19mm_line_info::snap_drawer_position(which, false, position, low, high, offset);
}
