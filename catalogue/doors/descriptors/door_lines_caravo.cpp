// The Arlen and Caravo rolling descriptors; the Caravo door's front and back
// fillings and the nearest Caravo door.
#include "catalogue/boards/board_info.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/styles/arlen/arlen_parts.h"
#include "catalogue/doors/styles/caravo/caravo_parts.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"

namespace doors_door_lines_caravo {

using namespace zel::doors;
using zel::object;
using zel::object_color;

// A grip main divider is recognised by its run-time type. A null pointer or any other kind of
// divider gives null, so callers can pass whatever get_div_profile returned and simply test the
// result.
const caravo::caravo_straight_v_div_profile_grip_main* grip_main(const object* o)
{
    return dynamic_cast<const caravo::caravo_straight_v_div_profile_grip_main*>(o);
}

// The index of the divider among its filling's dividers, or -1.
int divider_index(const segmented_filling* f, const object* divider)
{
    // The null test sits in the loop condition, so a missing filling skips the loop and ends at
    // -1. Dividers are compared by address, not by type or position.
    for (unsigned i = 0; f && i < f->get_div_profile_count(); ++i) {
        if (f->get_div_profile(i) == divider) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Whether the divider next to the given one (before it or after it) in its
// filling is a grip main divider.
bool grip_main_beside(const object* divider, bool after)
{
    const segmented_filling* f = line_rules::parent_filling(divider);
    const int index = divider_index(f, divider);
    // A negative index covers both a missing filling and a divider that its filling does not list.
    // Past this point f is known to be non-null, which the calls below rely on.
    if (index < 0) {
        return false;
    }
    const int neighbour = after ? index + 1 : index - 1;
    // The range is checked before the access. The first divider has neighbour -1 on its near side
    // and the last one has a neighbour equal to the count; both give false. The check is made on
    // int because -1 cast to unsigned would become a huge index.
    return neighbour >= 0 && neighbour < static_cast<int>(f->get_div_profile_count()) &&
           grip_main(f->get_div_profile(static_cast<unsigned>(neighbour)));
}

// The minimum segment beside a divider: 2000; beside a grip main divider 291
// less before one of variant 4 and after one of variant 3, 305 less on its
// other side, and as much again when the neighbouring divider on that side
// is a grip main divider too.
int min_beside_divider(const object* divider, bool after)
{
    const auto* grip = grip_main(divider);
    if (!grip) {
        return 2000;
    }
    // The two sides swap with the variant. For variant 4 the comparison is true before the divider
    // and false after it; for every other variant it is the other way round, so variant 3 gets its
    // 291 after the divider.
    const bool variant_side = (grip->get_variant() == 4) != after;
    const int step = variant_side ? 291 : 305;
    // For a variant 4 divider the minimum before it is 2000 - 291 = 1709, or 1418 when the divider
    // before it is a grip main too. After it the figures are 2000 - 305 = 1695 and 1390.
    return 2000 - step - (grip_main_beside(divider, after) ? step : 0);
}

// The first divider speaks for the whole filling, which holds as long as all dividers of a filling
// run the same way. allows_decor_profile refuses a profile that would mix directions.
bool divided_vertically(const segmented_filling* f)
{
    return f && f->get_div_profile_count() > 0 && f->get_div_profile(0)->is_vertical();
}

// This is not the negation of divided_vertically: a null or undivided filling is false in both, so
// callers must ask for the direction they mean.
bool divided_horizontally(const segmented_filling* f)
{
    return f && f->get_div_profile_count() > 0 && !f->get_div_profile(0)->is_vertical();
}

} // namespace doors_door_lines_caravo

namespace zel::doors {

using namespace doors_door_lines_caravo;

// Passing false to the double filling selects its front, true its back. The result is null for a
// null door, for a door whose filling is not a double filling and for a front that is not
// segmented, so callers have to test it.
segmented_filling* get_front_segmented_filling(const door* d)
{
    const auto* pair = d ? dynamic_cast<const double_filling*>(d->get_filling()) : nullptr;
    return pair ? dynamic_cast<segmented_filling*>(pair->get_filling(false)) : nullptr;
}

segmented_filling* get_back_segmented_filling(const door* d)
{
    const auto* pair = d ? dynamic_cast<const double_filling*>(d->get_filling()) : nullptr;
    return pair ? dynamic_cast<segmented_filling*>(pair->get_filling(true)) : nullptr;
}

// Gives null when no Caravo door is found above the object. get_min_segment_width and
// allows_segment_material then fall back to their general answer.
caravo::caravo_door* find_parent_caravo_door(const object* o)
{
    return line_rules::nearest_above<caravo::caravo_door>(o);
}

// ---- Arlen rolling ----

arlen_rolling_info::arlen_rolling_info() : doors_info("qrv_arlen_rolling", "Arlen"), m_step(this)
{
    m_default_factory_name = "arlen_b";
    m_collection_code = "F029";
    m_ceiling_rail_height = 630;
    m_top_clearance = 480;
    m_damper_top_clearance = 0;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_default_track_count = 2;
    m_min_door_height = 4500;
    m_max_door_height = 27900;
    m_track_spacing = 430;
    m_first_track_offset = 120;
    m_door_depth = 380;
    m_is_rolling = true;
    m_prices_zoom_segments = false;
    m_uses_track_corner_offset = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = false;
    m_full_panel_allowed = false;
    m_soft_close_available = true;
    m_end_caps_wanted = true;
    m_soft_close_widths = {5800, 8580, 5800, 8580};
    m_middle_damper_width = 8040;
    m_allowed_profile_colors_key = "";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_ARLEN";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_ARLEN_SINGLE_RAIL";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_ARLEN_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_ARLEN_ALU";

    line_rules::set_rail(m_rail_std,
                         {"arlen_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_ARLEN",
                          "ALLOWED_PROFILE_COLORS_ARLEN_SINGLE_RAIL", "ALLOWED_PROFILE_COLORS_ARLEN_ALU",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 120, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"arlen_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_ARLEN",
                          "ALLOWED_PROFILE_COLORS_ARLEN_SINGLE_RAIL", "ALLOWED_PROFILE_COLORS_ARLEN_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    // The inlaid rail takes the single-rail colours as its main key, where the other two rails
    // take the general Arlen key, and it names no separate keys for one and three tracks.
    line_rules::set_rail(
        m_rail_inlaid, {"arlen_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_ARLEN_SINGLE_RAIL",
                        "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 50, 183, 420, true, false});
    // Both lists hold addresses of this object's own members. A memberwise copy of the descriptor
    // would keep pointing into the original, and whoever keeps these pointers depends on the
    // descriptor staying alive.
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int arlen_rolling_info::get_rail_depth(int track_count, int) const
{
    // The depths stand in track order, 434 for one track, 851 for two and 1290 for three, matching
    // the range of one to three tracks set in the constructor. The second argument plays no part.
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

bool arlen_rolling_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool arlen_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                 const vector3<int>&) const
{
    // The cast of a null segment is null too, so a null s is judged by "ALLOWED_COLORS_ARLEN".
    // get_default_segment_color relies on this when its object is not a segment.
    const char* key =
        dynamic_cast<const arlen::mid_segment*>(s) ? "ALLOWED_COLORS_TARVEL_MIDSEG" : "ALLOWED_COLORS_ARLEN";
    const refcount_ptr<color_group> allowed = line_rules::find_group(key);
    // A missing group allows every material; an existing one must contain the colour.
    return !allowed || line_rules::group_holds(allowed, color);
}

std::string arlen_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

int arlen_rolling_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

refcount_ptr<object_color> arlen_rolling_info::get_default_segment_color(const object* o) const
{
    const refcount_ptr<object_color> color = line_rules::color_of(o);
    if (!color) {
        return line_rules::default_color("DEFAULT_DOORS_ARLEN");
    }
    const auto* s = dynamic_cast<const segment*>(o);
    // The object's own colour is kept if the material rule accepts it. That rule ignores the
    // point, so the zero vector is only a filler. A refused colour is replaced by a default that
    // depends on whether the object is a mid segment.
    if (!allows_segment_material(s, color, vector3<int>(0, 0, 0))) {
        return line_rules::default_color(dynamic_cast<const arlen::mid_segment*>(o) ? "DEFAULT_MELAMINE"
                                                                                    : "DEFAULT_DOORS_ARLEN");
    }
    return color;
}

void arlen_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Caravo rolling ----

caravo_rolling_info::caravo_rolling_info() : doors_info("qrv_caravo_rolling", "Caravo"), m_step(this)
{
    m_default_factory_name = "caravo_b";
    m_collection_code = "F030";
    m_ceiling_rail_height = 630;
    m_top_clearance = 460;
    m_damper_top_clearance = 0;
    // Minimum, maximum and default are all two, which is why get_rail_depth can ignore its track
    // count and return one fixed depth.
    m_min_track_count = 2;
    m_max_track_count = 2;
    m_default_track_count = 2;
    m_min_door_height = 4500;
    m_max_door_height = 27900;
    m_track_spacing = 520;
    m_first_track_offset = 45;
    m_door_depth = 446;
    m_is_rolling = true;
    m_prices_zoom_segments = false;
    m_uses_track_corner_offset = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = false;
    m_full_panel_allowed = false;
    m_soft_close_available = true;
    m_end_caps_wanted = false;
    m_soft_close_widths = {5100, 7900, 5100, 7900};
    m_middle_damper_width = 7340;
    m_allowed_profile_colors_key = "";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    // Caravo systems have two tracks: the one- and three-track keys stay empty.
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_CARAVO";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "PROF_ALU";

    // The standard and carpet rails repeat the same colour key in all three places, so their
    // colours do not vary with the number of tracks.
    line_rules::set_rail(m_rail_std, {"caravo_b_std", "ODN_FLOOR_RAIL_WIDE", "ALLOWED_PROFILE_COLORS_CARAVO",
                                      "ALLOWED_PROFILE_COLORS_CARAVO", "ALLOWED_PROFILE_COLORS_CARAVO",
                                      "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 225, 520, false, false});
    line_rules::set_rail(m_rail_carpet,
                         {"caravo_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_CARAVO",
                          "ALLOWED_PROFILE_COLORS_CARAVO", "ALLOWED_PROFILE_COLORS_CARAVO",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 0, 112, 225, 520, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"caravo_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_CARAVO", "", "",
                          "DEFAULT_PROFILE_COLOR", 845, 10, 10, 0, 70, 225, 520, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

// Gives 30000 or the line's 27900. A horizontally divided front gets 30000 whatever its materials;
// any other segmented front gets it only if none of its segments has a colour from the limiting
// group, so one such segment brings the whole door down to 27900. The back filling is not
// consulted, and a door of another type or without a segmented front keeps 27900.
int caravo_rolling_info::get_max_door_height(const door* d) const
{
    const segmented_filling* front =
        dynamic_cast<const caravo::caravo_door*>(d) ? get_front_segmented_filling(d) : nullptr;
    if (!front) {
        return m_max_door_height;
    }
    if (divided_horizontally(front)) {
        return 30000;
    }
    // A missing group limits nothing (D-155).
    const refcount_ptr<color_group> limited = line_rules::find_group("MATERIAL_MAX_2790");
    for (unsigned i = 0; i < front->get_segment_count(); ++i) {
        if (line_rules::group_holds(limited, line_rules::color_of(front->get_segment(i)))) {
            return m_max_door_height;
        }
    }
    return 30000;
}

int caravo_rolling_info::get_rail_depth(int, int) const
{
    return 1050;
}

// The general minimum is 2120. It shrinks only for segments lying directly in the vertically
// divided front filling, by 291 for each neighbouring grip main divider whose variant 291 side
// faces the segment. Segments of the back filling keep 2120.
int caravo_rolling_info::get_min_segment_width(const segment* s) const
{
    int width = 2120;
    const door* d = find_parent_caravo_door(s);
    const segmented_filling* front = d ? get_front_segmented_filling(d) : nullptr;
    if (!front || s->get_parent() != front || !divided_vertically(front)) {
        return width;
    }
    const unsigned count = front->get_segment_count();
    for (unsigned i = 0; i < count; ++i) {
        if (front->get_segment(i) != s) {
            continue;
        }
        // Segment i lies between divider i - 1 and divider i, so the first has nothing before it
        // and the last nothing after it. The indexing needs one divider fewer than there are
        // segments.
        const auto* before = i > 0 ? grip_main(front->get_div_profile(i - 1)) : nullptr;
        const auto* after = i + 1 < count ? grip_main(front->get_div_profile(i)) : nullptr;
        // These are the same sides that get 291 in min_beside_divider: after a variant 3 and
        // before a variant 4. A segment between a variant 3 and a variant 4 divider may go down to
        // 2120 - 291 - 291 = 1538.
        if (before && before->get_variant() == 3) {
            width -= 291;
        }
        if (after && after->get_variant() == 4) {
            width -= 291;
        }
    }
    return width;
}

int caravo_rolling_info::get_min_segment_height(const segment*) const
{
    return 2120;
}

int caravo_rolling_info::get_min_segment_before_divider(const object* o) const
{
    return min_beside_divider(o, false);
}

int caravo_rolling_info::get_min_segment_after_divider(const object* o) const
{
    return min_beside_divider(o, true);
}

int caravo_rolling_info::get_max_segment_count(const object* o) const
{
    const auto* profile = dynamic_cast<const segment_profile*>(o);
    // Anything that is not a vertical profile, null included, gets the limit of six.
    return profile && profile->is_vertical() ? 3 : 6;
}

bool caravo_rolling_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    const segmented_filling* f = line_rules::parent_filling(s);
    if (!profile || !f) {
        return false;
    }
    if (!dynamic_cast<const caravo::caravo_straight_h_div_profile_main*>(profile) &&
        !dynamic_cast<const caravo::caravo_straight_h_div_profile_secondary*>(profile)) {
        return false;
    }
    // Six is the limit get_max_segment_count gives for dividers that are not vertical, so a
    // filling that already has six segments takes no further profile.
    if (f->get_segment_count() >= 6) {
        return false;
    }
    // Every divider already in the filling must run the same way as the new profile. An undivided
    // filling passes, as there is nothing to clash with.
    for (unsigned i = 0; i < f->get_div_profile_count(); ++i) {
        if (f->get_div_profile(i)->is_vertical() != profile->is_vertical()) {
            return false;
        }
    }
    return true;
}

// Starts from the base rule and can only tighten it: glass on the back of a door wider than 10000
// depends on the segment facing it. A width of exactly 10000 still follows the base rule alone.
bool caravo_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                  const vector3<int>& point) const
{
    // The qualified name runs the base class rule. An unqualified call would enter this override
    // again and never end.
    const bool allowed = doors_info::allows_segment_material(s, color, point);
    const door* d = find_parent_caravo_door(s);
    if (!allowed || !d || d->get_width() <= 10000) {
        return allowed;
    }
    if (!line_rules::group_holds(line_rules::find_constant_group("CG_GLASS_ALL"), color)) {
        return allowed;
    }
    const auto* part = dynamic_cast<const caravo::caravo_segment*>(s);
    const caravo::caravo_segment* facing = part ? part->get_facing_segment() : nullptr;
    // On the back filling glass is accepted only while the facing segment is hidden. A segment of
    // the front filling, or one with no facing segment, keeps the base answer.
    if (s->get_parent() == get_back_segmented_filling(d) && facing) {
        return facing->is_hidden();
    }
    return allowed;
}

std::string caravo_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

int caravo_rolling_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

void caravo_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

void caravo_rolling_info::prepare_system(system* s) const
{
    // The base preparation runs first, so the doors update their segment flags on a system that
    // has already been through it.
    doors_info::prepare_system(s);
    for (caravo::caravo_door* d : zel::find_descendants<caravo::caravo_door>(s)) {
        d->update_segment_flags();
    }
}

int caravo_rolling_info::get_double_filling_depth(int) const
{
    return 380;
}

} // namespace zel::doors
