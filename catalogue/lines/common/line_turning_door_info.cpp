// The lines' turning-door policies (catalogue/lines/common/line_turning_door_info.h)
// and the Rundvik family's door policies that rundvik_info holds.
#include "catalogue/lines/common/line_turning_door_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/policies/hinged_door.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <algorithm>

namespace {

// Looks at the direct children of the door part only, and the door must not be null.
bool holds_grooves(const zel::hinged_door* door)
{
    const auto& children = door->get_door_part().get_child_objects();
    return std::any_of(children.begin(), children.end(),
                       [](const zel::object* c) { return dynamic_cast<const zel::grooves_holder*>(c) != nullptr; });
}

} // namespace

// The standard kind leaves the switch and shares the last return, so a value outside the listed
// kinds also gets the Rundvik policy.
std::unique_ptr<const turning_door_info> make_rundvik_door_info(rundvik_door_kind kind)
{
    switch (kind) {
    case rundvik_door_kind::high_gloss:
        return std::make_unique<high_gloss_turning_door_info>();
    case rundvik_door_kind::halvo_deluxe:
        return std::make_unique<rundvik_halvo_deluxe_turning_door_info>();
    case rundvik_door_kind::halvo_deluxe_custom:
        return std::make_unique<rundvik_halvo_deluxe_custom_turning_door_info>();
    case rundvik_door_kind::standard:
        break;
    }
    return std::make_unique<rundvik_turning_door_info>();
}

// ---- Rundvik and the lines built on it ----

rundvik_turning_door_info::rundvik_turning_door_info()
{
    // The policies derived from this one run this constructor first and then overwrite only what
    // differs, so a value changed here also changes in each of them that does not set it again.
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_RUNDVIK_FRAMELESS";
    m_default_color_key = "DEFAULT_RUNDVIK_TURNING_DOOR";
    m_expired_colors_key = "EXPIRED_TURNING_DOOR_COLORS_RUNDVIK";
    m_155_degree_hinges = true;
    m_alu_frame_rules = true;
    m_back_mirror = true;
    m_wide_door_article = true;
    m_extra_extend = true;
    m_extended_overlap = 310;
}

// The 19 mm policies inherit this test: a colour of the Cleaf group gives 180 there too, and other
// colours give their own m_thickness of 190.
int rundvik_turning_door_info::get_thickness(const refcount_ptr<zel::object_color>& color) const
{
    return in_kept_group("CLEAF_ALL", color) ? 180 : m_thickness;
}

rundvik_38side_turning_door_info::rundvik_38side_turning_door_info()
{
    m_side_overlap = -20;
    m_extra_extend = false;
}

// The frame colours, the default colour and the 155-degree hinges stay those of Rundvik; the lock
// and the extra extension are switched off.
interior19mm_turning_door_info::interior19mm_turning_door_info()
{
    m_side_overlap = 65;
    m_side_inset = -25;
    m_vertical_overlap = 65;
    m_vertical_inset = -25;
    m_grip_distance = 190;
    m_thickness = 190;
    m_placing_width = 5000;
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_INTERIOR_19MM";
    m_lock = false;
    m_extra_extend = false;
}

// Unlike interior19mm_turning_door_info, this one leaves Rundvik's extra extension on, with the
// extended overlap cut from 310 to 290, and it has a default colour of its own.
interiornew19mm_turning_door_info::interiornew19mm_turning_door_info()
{
    m_side_overlap = 70;
    m_side_inset = -20;
    m_vertical_overlap = 70;
    m_vertical_inset = -20;
    m_top_clearance = 135;
    m_grip_distance = 190;
    m_thickness = 190;
    m_placing_width = 5000;
    m_plain_colors_key = "INTERIOR_NEW_19MM_ALL";
    m_default_color_key = "DEFAULT_INTERIOR_PRAVIK_19MM";
    m_lock = false;
    m_extended_overlap = 290;
}

brekko_turning_door_info::brekko_turning_door_info()
{
    m_plain_colors_key = "BREKKO_FRONT_COLORS";
    m_lock = false;
}

// The groups are asked in order, so a colour listed in both gives 180. A colour in neither gives
// 220, and no colour at all gives m_thickness. Rundvik's version is not called, so the Cleaf group
// plays no part here.
int brekko_turning_door_info::get_thickness(const refcount_ptr<zel::object_color>& color) const
{
    if (!color) {
        return m_thickness;
    }
    if (in_door_group("BREKKO_18MM", color)) {
        return 180;
    }
    if (in_door_group("BREKKO_19MM", color)) {
        return 190;
    }
    return 220;
}

velmo_turning_door_info::velmo_turning_door_info()
{
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_VELMO_FRAMELESS";
    m_top_clearance = 10;
}

pellam_commode_turning_door_info::pellam_commode_turning_door_info()
{
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_PELLAM_COMMODE";
    m_top_clearance = 10;
}

// Only the second colour decides, and the first is ignored. Anything but glass gets an empty
// colour; glass gets the door's back colour, or the default melamine when there is no door or the
// door has no back colour.
refcount_ptr<zel::object_color>
pellam_commode_turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                                          const refcount_ptr<zel::object_color>& second,
                                                          const zel::hinged_door* door) const
{
    if (!in_kept_group("GLASS_ALL", second)) {
        return {};
    }
    if (door && door->get_back_color()) {
        return door->get_back_color();
    }
    return zel::get_default_color("DEFAULT_MELAMINE");
}

brantel_turning_door_info::brantel_turning_door_info()
{
    m_plain_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_side_overlap = 90;
    m_side_inset = -20;
    m_top_clearance = 10;
    m_placing_width = 3800;
    // Switches off the hinges that the Rundvik constructor has just switched on.
    m_155_degree_hinges = false;
}

std::string brantel_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

// Empty whatever the colours and the door are, so a Brantel glass front gets no second colour from
// here.
refcount_ptr<zel::object_color>
brantel_turning_door_info::get_supplementary_color(const refcount_ptr<zel::object_color>&,
                                                   const refcount_ptr<zel::object_color>&,
                                                   const zel::hinged_door*) const
{
    return {};
}

// ---- High gloss ----

high_gloss_turning_door_info::high_gloss_turning_door_info()
{
    // Both keys name the same group, so doors with and without a frame offer the same colours.
    // This class derives from turning_door_info directly, so the hinges and the back mirror that
    // Rundvik also has are set again below.
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HIGHGLOSS";
    m_default_color_key = "DEFAULT_RUNDVIK_TURNING_DOOR_HIGH_GLOSS";
    m_max_height = 24140;
    m_damper_value_a = 750;
    m_damper_value_b = 750;
    m_155_degree_hinges = true;
    m_back_mirror = true;
}

// A null door counts as one without grooves: style 3 is allowed without a door and refused on a
// door that holds grooves, while style 5 is refused in both cases.
bool high_gloss_turning_door_info::allows_style(const zel::hinged_door* door, int style) const
{
    return style != 5 && !(door && holds_grooves(door));
}

bool high_gloss_turning_door_info::is_high_gloss() const
{
    return true;
}

high_gloss_38side_turning_door_info::high_gloss_38side_turning_door_info()
{
    m_side_overlap = -20;
}

velmo_high_gloss_turning_door_info::velmo_high_gloss_turning_door_info()
{
    m_top_clearance = 10;
}

// ---- Dalent ----

namespace {

// Fills the values shared by dalent_turning_door_info and dalent_unit_turning_door_info, which
// have only turning_door_info in common. Each constructor passes its own fields by reference. Most
// parameters are plain int references, so two swapped arguments would still compile: keep the
// order the same here and in both calls.
void set_dalent_values(int& side_overlap, int& side_inset, int& vertical_overlap, int& vertical_inset,
                       int& grip_distance, int& thickness, std::string& alu_key, std::string& plain_key,
                       std::string& default_key, int& top_clearance)
{
    side_overlap = side_inset = vertical_overlap = vertical_inset = -20;
    grip_distance = 180;
    thickness = 180;
    alu_key = plain_key = "DALENT_INTERIOR_ALL";
    default_key = "DEFAULT_DALENT_INTERIOR";
    top_clearance = 100;
}

} // namespace

dalent_turning_door_info::dalent_turning_door_info()
{
    set_dalent_values(m_side_overlap, m_side_inset, m_vertical_overlap, m_vertical_inset, m_grip_distance,
                      m_thickness, m_alu_frame_colors_key, m_plain_colors_key, m_default_color_key,
                      m_top_clearance);
}

std::string dalent_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

turning_door_info::verdict dalent_turning_door_info::judge_grip(const zel::hinged_door* door,
                                                                const zel::object* grip) const
{
    // Within a corner module, a Dalent door that does not face its corner takes only the "no grip"
    // part, and the glass test is not reached. In all other cases, a null door included, the glass
    // test alone decides between allowed and refused_glass.
    if (door && door->stands_in_corner_module() &&
        is_door_part_of(&door->get_door_part(), {zel::qrv_turning_door_dalent}) && !door->faces_its_corner()) {
        return is_door_part_of(grip, {zel::qrv_grip_none}) ? verdict::allowed : verdict::refused;
    }
    return refuses_on_glass(door, grip) ? verdict::refused_glass : verdict::allowed;
}

// This class does not derive from dalent_turning_door_info, so the corner rule for grips does not
// apply to the units, the island and the commode among them.
dalent_unit_turning_door_info::dalent_unit_turning_door_info()
{
    set_dalent_values(m_side_overlap, m_side_inset, m_vertical_overlap, m_vertical_inset, m_grip_distance,
                      m_thickness, m_alu_frame_colors_key, m_plain_colors_key, m_default_color_key,
                      m_top_clearance);
    m_side_offset = 180;
}

std::string dalent_unit_turning_door_info::get_door_name() const
{
    return catalogue_translations.get_string("ODN_TURNING_DOOR");
}

// ---- Halvo deluxe ----

halvo_deluxe_turning_door_info::halvo_deluxe_turning_door_info()
{
    // The Rundvik and Brekko variants run this constructor first and then replace the overlaps,
    // the placing width and the heights, so the widths and the switches below hold for them too.
    m_thickness = 350;
    m_top_clearance = 810;
    m_alu_frame_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    m_plain_colors_key = "ALLOWED_TURNING_DOOR_COLORS_HALVO_DELUXE";
    m_default_color_key = "DEFAULT_TURNING_DOOR_HALVO_DELUXE";
    m_lock = false;
    m_free_height = false;
    m_height_clearance = false;
    m_155_degree_hinges = false;
    m_fixed_sizes = true;
    m_size_variant_count = 2;
    // The three width lists match entry by entry: the inner width is the door width less 180 (4000
    // gives 3820), and the pair width is two doors less 140 (2 x 4000 - 140 = 7860). Change them
    // together.
    m_own_standard_widths = {4000, 5000, 6000};
    m_inner_widths = {3820, 4820, 5820};
    m_pair_widths = {7860, 9860, 11860};
    m_deluxe = true;
}

bool halvo_deluxe_turning_door_info::snaps_width_at_first_step() const
{
    return true;
}

// Follows the side inset: the Rundvik and Brekko variants set it to -20, which gives a depth of
// 390 here and an allowance of 260 in get_depth_allowance.
int halvo_deluxe_turning_door_info::get_door_depth(const zel::hinged_door*) const
{
    return m_side_inset + 410;
}

int halvo_deluxe_turning_door_info::get_depth_allowance() const
{
    return m_side_inset + 280;
}

// A width is custom unless it equals a standard one exactly: 5000 is not, 5010 is. Without a door
// the answer is false.
bool halvo_deluxe_turning_door_info::has_custom_width(const zel::hinged_door* door) const
{
    if (!door) {
        return false;
    }
    const int width = door->get_door_part().get_size().x;
    return std::find(m_own_standard_widths.begin(), m_own_standard_widths.end(), width) ==
           m_own_standard_widths.end();
}

zel::interior_grip* halvo_deluxe_turning_door_info::create_default_grip(const zel::turning_door* door) const
{
    return zel::new_grip_model(zel::qrv_grip_halvo_deluxe, door ? door->get_repository() : &catalogue_translations);
}

// The door is not looked at, so glass makes no difference and the answer is never refused_glass.
turning_door_info::verdict halvo_deluxe_turning_door_info::judge_grip(const zel::hinged_door*,
                                                                      const zel::object* grip) const
{
    return is_door_part_of(grip, {zel::qrv_grip_halvo_deluxe}) ? verdict::allowed : verdict::refused;
}

// Raises the top clearance from 810 to 830; the Brekko variant below keeps 810. The custom variant
// adds nothing of its own and differs only by type.
rundvik_halvo_deluxe_turning_door_info::rundvik_halvo_deluxe_turning_door_info()
{
    m_side_overlap = m_side_inset = m_vertical_overlap = m_vertical_inset = -20;
    m_top_clearance = 830;
    m_placing_width = 19980;
    m_standard_heights = {20160, 22080, 24000};
    m_size_variant_count = 3;
}

// Built on the general Halvo deluxe policy, not on the Rundvik one, so a change to the Rundvik
// heights or overlaps must be repeated here if both are to stay equal.
brekko_halvo_deluxe_turning_door_info::brekko_halvo_deluxe_turning_door_info()
{
    m_side_overlap = m_side_inset = m_vertical_overlap = m_vertical_inset = -20;
    m_placing_width = 20120;
    m_standard_heights = {20160, 22080, 24000};
    m_size_variant_count = 3;
}
