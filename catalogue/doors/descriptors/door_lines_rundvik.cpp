// The Rundvik line descriptors, rolling and hanging, and the Dalent standard
// rolling descriptor.
#include "catalogue/boards/board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "catalogue/doors/styles/rundvik/rundvik_styles.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "modelbase/translation_repository.h"

namespace doors_door_lines_rundvik {

using namespace zel::doors;
using zel::object;

// The side-profile kinds of the Rundvik line.
enum rundvik_kind
{
    // These numbers leave the file as plain ints through get_profile_kind() and come back as the
    // argument of get_max_door_height_by_kind(). Renumbering them would upset a caller that has
    // kept one. They start at 1, so the -1 for "no kind" cannot collide.
    rv25u = 1,
    rv25l = 2,
    rv35 = 3,
    rv45 = 4,
    rv55 = 5,
};

// The profile's type is tried against the five classes in turn and the first match wins. A null
// pointer fails each cast and ends at -1, so callers may pass a profile they have not checked.
int kind_of(const object* profile)
{
    if (dynamic_cast<const rundvik::rv25u_profile*>(profile)) {
        return rv25u;
    }
    if (dynamic_cast<const rundvik::rv25l_profile*>(profile)) {
        return rv25l;
    }
    if (dynamic_cast<const rundvik::rv35_profile*>(profile)) {
        return rv35;
    }
    if (dynamic_cast<const rundvik::rv45_profile*>(profile)) {
        return rv45;
    }
    if (dynamic_cast<const rundvik::rv55_profile*>(profile)) {
        return rv55;
    }
    return -1;
}

// The kind of the door's (left) side profile; -1 without door or profile.
int door_kind(const door* d)
{
    // Only the door needs a test here, because kind_of() copes with a missing profile.
    return d ? kind_of(d->get_side_profile(false)) : -1;
}

// rv45 doors may be 30500 high unless their one segment is of a material
// limited to 27900; a missing group limits nothing (D-155).
int max_door_height(const door* d, int stored)
{
    // A missing door, a missing profile and an unknown profile give kind -1, so they keep the
    // stored limit like the other non-rv45 kinds.
    if (door_kind(d) != rv45) {
        return stored;
    }
    const auto* f = dynamic_cast<const segmented_filling*>(d->get_filling());
    // With a stored limit of 27900, an rv45 door with one segment from the group stays at 27900,
    // while two such segments give 30500. The count is checked before get_segment(0), so a filling
    // without segments is never indexed.
    if (f && f->get_segment_count() == 1 &&
        line_rules::group_holds(line_rules::find_group("MATERIAL_MAX_2790"),
                                line_rules::color_of(f->get_segment(0)))) {
        return stored;
    }
    return 30500;
}

int max_door_height_by_kind(int profile_kind, int stored)
{
    // Only the kind is known here, not the filling, so this is the most an rv45 door can reach.
    // max_door_height() may still bring a particular door back to the stored limit.
    return profile_kind == rv45 ? 30500 : stored;
}

bool allows_decor_profile(const segment* s, const segment_profile* profile)
{
    const segmented_filling* f = line_rules::parent_filling(s);
    // Only a segmented filling with two or more segments is refused here; a segment without such a
    // parent filling goes on to the door test.
    if (f && f->get_segment_count() >= 2) {
        return false;
    }
    const door* d = find_parent_door(s);
    if (!d) {
        return false;
    }
    const bool fourteen = dynamic_cast<const decor_profile_14mm*>(profile) != nullptr;
    // The side profile decides which thickness fits: rv35 and rv45 take only the 14 mm profile,
    // rv55 takes none. has_decor_profiles() repeats this table, so a new kind has to be added in
    // both places.
    switch (door_kind(d)) {
    case rv55:
        return false;
    case rv35:
    case rv45:
        return fourteen;
    // This covers rv25u and rv25l, but also kind -1, so a door without a recognised side profile
    // is treated like an rv25 door.
    default:
        return !fourteen;
    }
}

// A divider profile on an rv55 door.
bool is_rv55_divider(const object* o)
{
    // The type test comes first, so the search for a parent door is made only for dividers. A
    // divider outside a door has kind -1 and gives false.
    return dynamic_cast<const div_profile*>(o) && door_kind(find_parent_door(o)) == rv55;
}

// The first door of the frame's door group that has a side profile; null when none has.
const door* first_door_with_profile(const frame* f)
{
    const door_group* group = f ? f->get_door_group() : nullptr;
    // The group is part of the loop condition, so a frame without a door group runs no pass and
    // ends in null. Empty places in the group are skipped.
    for (unsigned i = 0; group && i < group->get_door_count(); ++i) {
        const door* d = group->get_door(i);
        if (d && d->get_side_profile(false)) {
            return d;
        }
    }
    return nullptr;
}

// The first door of the system's door group, or null.
const door* first_door_of(const zel::doors::system* s)
{
    // Each step of the chain may be missing, and a gap anywhere turns the result into null, which
    // door_kind() then reads as -1.
    const inner_system* inner = s ? s->get_inner_system() : nullptr;
    const frame* f = inner ? inner->get_frame() : nullptr;
    const door_group* group = f ? f->get_door_group() : nullptr;
    // Door 0 is returned whether or not it has a side profile, unlike in
    // first_door_with_profile(), which searches on.
    return group && group->get_door_count() > 0 ? group->get_door(0) : nullptr;
}

} // namespace doors_door_lines_rundvik

namespace zel::doors {

using namespace doors_door_lines_rundvik;

// ---- Rundvik rolling ----

rundvik_rolling_info::rundvik_rolling_info() : doors_info("qrv_rundvik_rolling", "Rundvik"), m_step(this)
{
    // The name is taken from the factory type, so a change there carries over to this descriptor
    // without an edit here.
    m_default_factory_name = rundvik_b::d_factory::name;
    m_collection_code = "F021";
    m_ceiling_rail_height = 660;
    m_top_clearance = 360;
    m_slope_drawing_height = 274;
    m_damper_top_clearance = 100;
    m_min_track_count = 2;
    m_max_track_count = 2;
    m_max_rail_length = 60000;
    // The height queries pass this value to the shared helpers as the stored limit; the 30500 for
    // rv45 lives in the helpers and does not follow a change here.
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 420;
    m_first_track_offset = 47;
    m_door_depth = 346;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_unsegmented_allowed = true;
    m_soft_close_available = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5280, 8080, 5280, 8080};
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_RUNDVIK";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_RUNDVIK_OTHER";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_end_cap_colors_key = "ALLOWED_ENDCAP_STD";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_DECOSTRIP_COLORS_RUNDVIK";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // The values are positional, with the general colour key third and the one-track and
    // three-track keys after it. The 854 is also the two-track depth in get_rail_depth(), and the
    // 420 repeats m_track_spacing.
    line_rules::set_rail(m_rail_std,
                         {"rundvik_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL",
                          "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "DEFAULT_PROFILE_COLOR", 854, 80, 20, 0, 140, 183, 420, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"rundvik_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"rundvik_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    // The pointers refer to members of this very object, so it must not be copied or moved while
    // the lists are in use.
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int rundvik_rolling_info::get_max_door_height(const door* d) const
{
    return doors_door_lines_rundvik::max_door_height(d, m_max_door_height);
}

int rundvik_rolling_info::get_max_door_height_by_kind(int profile_kind) const
{
    return doors_door_lines_rundvik::max_door_height_by_kind(profile_kind, m_max_door_height);
}

int rundvik_rolling_info::get_rail_depth(int track_count, int) const
{
    // The depths are given for one, two and three tracks in that order; the second parameter plays
    // no part.
    return line_rules::by_tracks(track_count, 440, 854, 1290);
}

int rundvik_rolling_info::get_min_soft_close_width(const door* d, bool both_sides) const
{
    const int kind = door_kind(d);
    // rv25l shares the rv55 widths for soft closing only; in get_min_middle_damper_width() it gets
    // the ordinary width. In this table, index 2 is for one side and index 3 for both.
    if (kind == rv55 || kind == rv25l) {
        // The glass and the other doors need the same widths on these profiles.
        return m_rv55_soft_close_widths[both_sides ? 3 : 2];
    }
    return doors_info::get_min_soft_close_width(d, both_sides);
}

int rundvik_rolling_info::get_min_middle_damper_width(const door* d) const
{
    return door_kind(d) == rv55 ? m_rv55_middle_damper_width : m_middle_damper_width;
}

int rundvik_rolling_info::get_profile_kind(const object* o) const
{
    return kind_of(o);
}

bool rundvik_rolling_info::tolerates_adjoining_system(const system_builder2* builder) const
{
    // Both sides of the builder are examined, and one refusal is enough. Without a builder the
    // loop does not run and the answer is yes.
    for (int side = 0; builder && side < 2; ++side) {
        const wall_space_end end = builder->get_side(side);
        if (end.kind != 1 || !end.door_system) {
            continue;
        }
        // Only the first door of the neighbouring system is consulted. If that door is missing or
        // has no recognised profile, the kind is -1 and the neighbour is tolerated.
        const int kind = door_kind(first_door_of(end.door_system));
        if (kind == rv25u || kind == rv25l) {
            return false;
        }
    }
    return true;
}

bool rundvik_rolling_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    // The namespace qualifier is essential. Inside the class the bare name finds this method
    // first, which would then call itself without end.
    return doors_door_lines_rundvik::allows_decor_profile(s, profile);
}

bool rundvik_rolling_info::has_decor_profiles(const object* o) const
{
    const door* d = find_parent_door(o);
    if (!d) {
        return false;
    }
    // Here the 14 mm divider counts as well as the 14 mm decor profile, whereas
    // allows_decor_profile() knows only the latter. The number of segments is not considered
    // either.
    const bool fourteen =
        dynamic_cast<const decor_profile_14mm*>(o) || dynamic_cast<const div_profile_std_14mm*>(o);
    switch (door_kind(d)) {
    case rv55:
        return false;
    case rv35:
    case rv45:
        return fourteen;
    // Kinds rv25u, rv25l and -1 end here. An object that is neither of the two 14 mm types gets
    // yes, whatever else it may be.
    default:
        return !fourteen;
    }
}

std::string rundvik_rolling_info::get_allowed_profile_colors_key(const object* o) const
{
    // The special key is for dividers on rv55 doors only; the side profiles of the same door keep
    // the line's general key. The hanging descriptor gives such dividers a different list.
    return is_rv55_divider(o) ? "ALLOWED_PROFILE_COLORS_RUNDVIK_55" : m_allowed_profile_colors_key;
}

std::string rundvik_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    // The track count matters only for rails. Other objects, and null, get the general key at
    // once.
    if (!dynamic_cast<const rail*>(o)) {
        return m_allowed_rail_colors_key;
    }
    switch (line_rules::track_count_of(o)) {
    case 1:
        return m_allowed_rail_colors_key_1_track;
    case 3:
        return m_allowed_rail_colors_key_3_tracks;
    case 2:
        // The first door that has a side profile speaks for the whole rail. With an rv45 door
        // ahead of an rv55 door the general key is returned; with the order reversed, the wider
        // Rundvik key is.
        if (door_kind(first_door_with_profile(find_parent_frame(o))) == rv55) {
            return "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL";
        }
        return m_allowed_rail_colors_key;
    default:
        return m_allowed_rail_colors_key;
    }
}

void rundvik_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Rundvik hanging ----

rundvik_hanging_info::rundvik_hanging_info() : doors_info("qrv_rundvik_hanging", "Rundvik"), m_step(this)
{
    m_default_factory_name = rundvik_h::d_factory::name;
    m_collection_code = "F021";
    m_ceiling_rail_height = 420;
    m_top_clearance = 600;
    m_slope_drawing_height = 274;
    m_damper_top_clearance = 100;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_rail_length = 60000;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 400;
    m_first_track_offset = 27;
    m_door_depth = 346;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_unsegmented_allowed = true;
    m_soft_close_available = false;
    m_wall_distance = 50;
    m_min_attachment_height = 20;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_RUNDVIK";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_RUNDVIK";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_end_cap_colors_key = "ALLOWED_ENDCAP_STD";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_DECOSTRIP_COLORS_RUNDVIK";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"rundvik_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU", "",
                          "", "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    // A hanging system has just the one floor rail to offer. The entry points into this object and
    // shares its lifetime.
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

int rundvik_hanging_info::get_max_door_height(const door* d) const
{
    // Hanging doors follow the same rv45 rule as rolling ones, through the shared helper; only the
    // stored limit comes from this descriptor.
    return doors_door_lines_rundvik::max_door_height(d, m_max_door_height);
}

int rundvik_hanging_info::get_max_door_height_by_kind(int profile_kind) const
{
    return doors_door_lines_rundvik::max_door_height_by_kind(profile_kind, m_max_door_height);
}

std::string rundvik_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_RUNDVIK_ADD_HANGING_DOORS");
}

int rundvik_hanging_info::get_profile_kind(const object* o) const
{
    return kind_of(o);
}

bool rundvik_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    // One track is required for a yes, although the line accepts up to three.
    return line_rules::builder_has_one_track(builder);
}

bool rundvik_hanging_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    // The question goes to the rolling descriptor first, so a change to its rule reaches hanging
    // doors too. That method does not call back here, so the delegation cannot loop.
    if (const doors_info* rolling = get_doors_info_entry(rundvik_rolling)) {
        return rolling->allows_decor_profile(s, profile);
    }
    // Reached when there is no rolling entry. The helper is the one the rolling method itself
    // uses, so the answer is the same; the qualifier again prevents a call to this very method.
    return doors_door_lines_rundvik::allows_decor_profile(s, profile);
}

bool rundvik_hanging_info::has_decor_profiles(const object* o) const
{
    if (const doors_info* rolling = get_doors_info_entry(rundvik_rolling)) {
        return rolling->has_decor_profiles(o);
    }
    // This fallback differs from the one in allows_decor_profile(): without a rolling entry it is
    // the base class that answers, not the Rundvik table by kind.
    return doors_info::has_decor_profiles(o);
}

std::string rundvik_hanging_info::get_allowed_profile_colors_key(const object* o) const
{
    // An rv55 divider gets the wider list here, where the rolling descriptor names a list for rv55
    // alone.
    if (is_rv55_divider(o)) {
        return "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL";
    }
    // The hanging rail's blende has its own colour list; without this case it would be offered the
    // general profile colours.
    if (dynamic_cast<const hanging_rail_blende*>(o)) {
        return "PROF_ALU";
    }
    return m_allowed_profile_colors_key;
}

void rundvik_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Dalent standard rolling ----

dalentstd_rolling_info::dalentstd_rolling_info() : doors_info("qrv_dalentstd_rolling", "Dalent"), m_step(this)
{
    m_default_factory_name = "dalent_std_b";
    m_collection_code = "F150";
    m_ceiling_rail_height = 400;
    m_top_clearance = 310;
    m_slope_drawing_height = 220;
    m_damper_top_clearance = 0;
    m_min_track_count = 1;
    m_max_track_count = 2;
    m_max_rail_length = 58500;
    m_max_door_height = 27500;
    m_surcharge_height = 27500;
    m_height_surcharge = 15.0;
    m_track_spacing = 470;
    m_first_track_offset = 40;
    m_door_depth = 350;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_dalent18mm");
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_unsegmented_allowed = false;
    m_soft_close_available = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {0, 50000, 0, 50000};
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_DALENT_STD";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_DALENT_STD";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_end_cap_colors_key = "ALLOWED_PROFILE_COLORS_DALENT_STD";
    // The Rundvik key: the Dalent line has no light-rail colours of its own.
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_RUNDVIK";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_DALENT_STD";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"dalentstd_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_DALENT_STD",
                          "ALLOWED_PROFILE_COLORS_DALENT_STD", "ALLOWED_PROFILE_COLORS_DALENT_STD",
                          "DEFAULT_PROFILE_COLOR", 700, 50, 50, 90, 90, 110, 470, false, false});
    // Apart from its name, this rail differs from m_rail_std in one value, 232 instead of 700. A
    // change to the colours or to the other measures usually concerns both.
    line_rules::set_rail(m_rail_single,
                         {"dalentstd_b_std_single", "ODN_FLOOR_RAIL_NORMAL",
                          "ALLOWED_PROFILE_COLORS_DALENT_STD", "ALLOWED_PROFILE_COLORS_DALENT_STD",
                          "ALLOWED_PROFILE_COLORS_DALENT_STD", "DEFAULT_PROFILE_COLOR", 232, 50, 50, 90, 90,
                          110, 470, false, false});
    // Stand-in values of our own (D-633): the inlaid rail is let into the
    // floor like the other lines' inlaid rails, on the Dalent track raster.
    line_rules::set_rail(m_rail_inlaid,
                         {"dalentstd_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_DALENT_STD",
                          "", "", "DEFAULT_PROFILE_COLOR", 700, 10, 10, 12, 70, 110, 470, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_single, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

std::string dalentstd_rolling_info::get_collection_code(const object* o) const
{
    // The code depends on the type of part: F150 for doors, F151 for ceiling rails, F152 for
    // guider profiles. Another type, or null, falls through to an empty string, so callers must be
    // ready for no code.
    if (dynamic_cast<const door*>(o)) {
        return m_collection_code;
    }
    if (dynamic_cast<const ceiling_rail*>(o)) {
        return "F151";
    }
    if (dynamic_cast<const guider_profile*>(o)) {
        return "F152";
    }
    return {};
}

int dalentstd_rolling_info::get_rail_depth(int track_count, int) const
{
    // Two tracks are one track plus one spacing: 480 + 470 = 950, with 470 as set in
    // m_track_spacing. Any count other than 1 gives 950, zero included.
    return track_count == 1 ? 480 : 950;
}

std::string dalentstd_rolling_info::get_damper_label(const door*, int) const
{
    // The text is fetched at each call and not stored in the descriptor. Door and position make no
    // difference to the label.
    return catalogue_translations.get_string("ODN_RAIL_DAMPER");
}

std::string dalentstd_rolling_info::get_middle_damper_label(const door*) const
{
    return catalogue_translations.get_string("ODN_RAIL_DAMPER_MAGNETIC");
}

bool dalentstd_rolling_info::allows_supplementary_panel(const segment*) const
{
    return false;
}

bool dalentstd_rolling_info::has_rolling_door_stop(const object*) const
{
    // This belongs with omits_door_stops(), which returns true: both say that the line has no door
    // stops, and they should stay in agreement.
    return false;
}

std::string dalentstd_rolling_info::get_allowed_profile_colors_key(const object*) const
{
    // The literal repeats m_allowed_profile_colors_key from the constructor, but the member is not
    // read here. Changing the member alone would leave this answer as it was.
    return "ALLOWED_PROFILE_COLORS_DALENT_STD";
}

std::string dalentstd_rolling_info::get_end_cap_name(const object*) const
{
    return catalogue_translations.get_string("PRN_DOOR_END_STOP_DALENT");
}

bool dalentstd_rolling_info::omits_door_stops() const
{
    return true;
}

int dalentstd_rolling_info::get_track_count_for(const object* o) const
{
    // Only a system is understood. A door or a rail fails the cast and gets 1, since no parent is
    // searched for.
    const auto* s = dynamic_cast<const zel::doors::system*>(o);
    const inner_system* inner = s ? s->get_inner_system() : nullptr;
    const frame* f = inner ? inner->get_frame() : nullptr;
    const unsigned tracks = f ? f->get_track_count() : 0;
    // The result is at least 1: a missing inner system, a missing frame and a frame with zero
    // tracks are all reported as one track. A caller therefore cannot tell these cases from a real
    // single track.
    return tracks > 0 ? static_cast<int>(tracks) : 1;
}

} // namespace zel::doors
