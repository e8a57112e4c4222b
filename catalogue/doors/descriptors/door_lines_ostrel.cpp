// The Ostrel line descriptors, rolling and hanging, and the Lumo rolling
// descriptor.
#include "catalogue/boards/board_info.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"

namespace doors_door_lines_ostrel {

using namespace zel::doors;

// Whether a part of that colour is held to the lower height of the group
// "MATERIAL_MAX_2790": the colour lies in it, or there is none. Without the
// group nothing is held (D-155, D-636).
bool held_to_2790(const refcount_ptr<zel::object_color>& color)
{
    // The lookup runs on each call and its result is not kept. The null test has to come first,
    // because the negated group_lacks() would otherwise decide about a group that was not found.
    const refcount_ptr<zel::color_group> group = line_rules::find_group("MATERIAL_MAX_2790");
    return group && !line_rules::group_lacks(group, color);
}

// The door's segmented filling has one segment, not held to 2790.
bool single_segment_outside_2790(const segmented_filling& f)
{
    // The count is tested first, so get_segment(0) is reached only when exactly one segment
    // exists. A false result has two causes, a count other than one or a single held segment; a
    // caller that treats them differently has to check the count itself.
    return f.get_segment_count() == 1 && !held_to_2790(line_rules::color_of(f.get_segment(0)));
}

} // namespace doors_door_lines_ostrel

namespace zel::doors {

using namespace doors_door_lines_ostrel;

// ---- Ostrel rolling ----

ostrel_rolling_info::ostrel_rolling_info() : doors_info("qrv_ostrel_rolling", "Ostrel"), m_step(this)
{
    m_default_factory_name = "ostrel_b";
    m_collection_code = "F022";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_slope_drawing_height = 274;
    m_damper_top_clearance = 100;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_surcharge_height = 27800;
    m_height_surcharge = 15.0;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_uses_track_corner_offset = false;
    // The board is looked up once, during construction, and the result is kept. The colour groups,
    // by contrast, are looked up anew in each height query.
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = true;
    m_unsegmented_allowed = true;
    m_soft_close_available = true;
    m_end_caps_wanted = true;
    m_system_properties_allowed = true;
    m_end_of_life = false;
    m_system_locks_available = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5300, 8100, 5300, 8100};
    m_middle_damper_width = 7560;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL_OTHER";
    // The one-track and three-track keys name the same list here, while two tracks use
    // m_allowed_rail_colors_key. get_allowed_rail_colors_key() chooses among the three.
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // The values are matched by position. Neighbouring strings and integers share a type, so
    // swapping two of them still compiles and silently describes a different rail. The 851 equals
    // the two-track depth in get_rail_depth(), and the 430 equals m_track_spacing; change such
    // pairs together.
    line_rules::set_rail(m_rail_std,
                         {"ostrel_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_OSTREL_OTHER",
                          "ALLOWED_PROFILE_COLORS_OSTREL_ALU", "ALLOWED_PROFILE_COLORS_OSTREL_ALU",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"ostrel_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_OSTREL_OTHER",
                          "ALLOWED_PROFILE_COLORS_OSTREL_ALU", "ALLOWED_PROFILE_COLORS_OSTREL_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"ostrel_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_OSTREL_ALU", "",
                          "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    // These are addresses of this object's own members. A copied descriptor would carry pointers
    // to the rails of the object it was copied from, so the lists hold good only while this object
    // lives and stays in place. The same goes for m_step, which is also given `this`.
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

// The profile colour is judged before the filling, and its limit wins. A door with three segments
// would be allowed 32000 by its filling, but drops to 27900 when its profile colour is outside the
// tall group.
int ostrel_rolling_info::get_max_door_height(const door* d) const
{
    if (!d) {
        return m_max_door_height;
    }
    // A door without this side profile skips the colour limit and is judged by its filling alone.
    if (const base_profile* profile = d->get_side_profile(false)) {
        const refcount_ptr<color_group> tall = line_rules::find_group("PROFILES_MAX_DOOR_HEIGHT_3200");
        // The null test keeps a missing group from limiting anything: without it, a group_holds()
        // that answers false for no group would be negated and cap each door with a profile at
        // 27900.
        if (tall && !line_rules::group_holds(tall, profile->get_color())) {
            return 27900;
        }
    }
    // The cast gives null for a missing filling as well as for one of another type, and both fall
    // through to 30500. With a segmented filling, two segments give 32000, and one segment outside
    // the group gives 30500.
    if (const auto* f = dynamic_cast<const segmented_filling*>(d->get_filling())) {
        // The one segment of a colour in "MATERIAL_MAX_2790" is allowed 32000
        // as the line states it (D-83).
        return single_segment_outside_2790(*f) ? 30500 : 32000;
    }
    return 30500;
}

int ostrel_rolling_info::get_max_door_height_for(const object* o) const
{
    // This answers for a single part, without looking at a door's profile or segment count. The
    // fixed 29340 is 30500 less the same 1160 that the other branch takes off the stored height,
    // so the two figures belong together.
    return held_to_2790(line_rules::color_of(o)) ? m_max_door_height - 1160 : 29340;
}

int ostrel_rolling_info::get_max_door_height_by_kind(int) const
{
    // The kind is ignored: 32000 is the highest value get_max_door_height() gives from its own
    // figures, while a particular door may be limited to 30500 or 27900.
    return 32000;
}

int ostrel_rolling_info::get_rail_depth(int track_count, int) const
{
    // The three depths stand for one, two and three tracks, the range the constructor sets with
    // m_min_track_count and m_max_track_count. The second parameter has no influence.
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

std::string ostrel_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    // The keys are passed in the order one, two, three tracks, which is why the general key sits
    // in the middle.
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

void ostrel_rolling_info::configure_builder(system_builder2* builder) const
{
    // Only the name of the standard rail is handed over. The constructor must have filled
    // m_rail_std before this name means anything.
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int ostrel_rolling_info::get_max_door_height_for_profile_color(const refcount_ptr<object_color>& color) const
{
    const refcount_ptr<color_group> tall = line_rules::find_group("PROFILES_MAX_DOOR_HEIGHT_3200");
    // The condition groups as (no group or colour in group) ? 32000 : 27900. It is the same colour
    // test that opens get_max_door_height(), turned round, so a change to the group or to 27900
    // has to be made in both.
    return !tall || line_rules::group_holds(tall, color) ? 32000 : 27900;
}

// ---- Ostrel hanging ----

ostrel_hanging_info::ostrel_hanging_info() : doors_info("qrv_ostrel_hanging", "Ostrel"), m_step(this)
{
    m_default_factory_name = "ostrel_h";
    m_collection_code = "F022";
    m_ceiling_rail_height = 420;
    m_top_clearance = 600;
    m_slope_drawing_height = 274;
    m_damper_top_clearance = 100;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 400;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_uses_track_corner_offset = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_adjoining_system_tolerated = false;
    m_unsegmented_allowed = true;
    m_soft_close_available = false;
    m_end_caps_wanted = true;
    m_system_properties_allowed = true;
    m_end_of_life = false;
    m_system_locks_available = true;
    m_wall_distance = 50;
    m_min_attachment_height = 20;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_OSTREL";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"ostrel_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_OSTREL", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    // The hanging line offers one floor rail, so the list has a single entry. It points into this
    // object, as in the rolling descriptor.
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

// Unlike the rolling line, this one does not look at the profile colour; the filling alone
// decides. A single held segment also ends differently: here it gets the stored height, there
// 32000.
int ostrel_hanging_info::get_max_door_height(const door* d) const
{
    if (!d) {
        return m_max_door_height;
    }
    const auto* f = dynamic_cast<const segmented_filling*>(d->get_filling());
    // A door with no filling at all takes this path too, since casting a null pointer gives null.
    if (!f) {
        return 30500;
    }
    // Zero segments leave here with 32000 just as two or more do. This test must precede the last
    // return, where a false answer from the helper has to mean one held segment and nothing else.
    if (f->get_segment_count() != 1) {
        return 32000;
    }
    return single_segment_outside_2790(*f) ? 30500 : m_max_door_height;
}

int ostrel_hanging_info::get_max_door_height_for(const object* o) const
{
    // A part without a colour counts as held when the group exists, so it gets the stored height
    // and not 30500.
    return held_to_2790(line_rules::color_of(o)) ? m_max_door_height : 30500;
}

int ostrel_hanging_info::get_max_door_height_by_kind(int) const
{
    return 32000;
}

std::string ostrel_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_OSTREL_ADD_HANGING_DOORS");
}

bool ostrel_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    // The line goes up to three tracks, but the answer is yes only for a builder with one; the 50
    // in m_wall_distance has to be read together with this condition.
    return line_rules::builder_has_one_track(builder);
}

void ostrel_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Lumo rolling ----

lumo_rolling_info::lumo_rolling_info() : doors_info("qrv_lumo_rolling", "Lumo"), m_step(this)
{
    m_default_factory_name = "lumo_b";
    m_collection_code = "F024";
    m_ceiling_rail_height = 530;
    m_top_clearance = 310;
    m_slope_drawing_height = 220;
    m_damper_top_clearance = 180;
    // Minimum and maximum are equal, so the track count is fixed. get_rail_depth() relies on that
    // when it ignores its arguments.
    m_min_track_count = 2;
    m_max_track_count = 2;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_uses_track_corner_offset = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_adjoining_system_tolerated = false;
    m_unsegmented_allowed = false;
    m_soft_close_available = false;
    m_end_caps_wanted = false;
    m_system_properties_allowed = false;
    m_end_of_life = true;
    m_system_locks_available = false;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_LUMO";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_LUMO";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_LUMO";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // Lumo systems have two tracks only: the one- and three-track keys stay empty.
    line_rules::set_rail(m_rail_std,
                         {"lumo_b_std", "ODN_FLOOR_RAIL_NORMAL_LUMO", "ALLOWED_PROFILE_COLORS_LUMO", "", "",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"lumo_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_LUMO", "", "",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    // This rail draws on a Rundvik colour list, unlike the other two Lumo rails, so editing that
    // list changes the Lumo choice as well.
    line_rules::set_rail(m_rail_inlaid,
                         {"lumo_b_inlaid", "ODN_FLOOR_RAIL_INLAID_LUMO", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int lumo_rolling_info::get_rail_depth(int, int) const
{
    // With two tracks as the only count, one depth is enough. It repeats the 851 given to
    // m_rail_std in the constructor.
    return 851;
}

bool lumo_rolling_info::allows_decor_profile(const segment* s, const segment_profile* profile) const
{
    const segmented_filling* f = line_rules::parent_filling(s);
    // Two or more segments rule the profile out, and so does a segment that belongs to no door. A
    // segment without a segmented parent filling passes the first half and still needs a door.
    if ((f && f->get_segment_count() >= 2) || !find_parent_door(s)) {
        return false;
    }
    // Only the 14 mm type qualifies. A null profile fails the cast and is refused.
    return dynamic_cast<const decor_profile_14mm*>(profile) != nullptr;
}

bool lumo_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                const vector3<int>& point) const
{
    const door* d = find_parent_door(s);
    // The comparison is strict: a door of exactly 10000 may still take a colour from this group,
    // one of 10001 may not. Width is tested first, so the group is looked up only for wide doors.
    if (d && d->get_width() > 10000 &&
        line_rules::group_holds(line_rules::find_group("GELAAGD_GLAS_ALL"), color)) {
        return false;
    }
    // The width rule can only forbid. Whatever it lets through, including a segment without a
    // door, is still put to the general rule of the base class.
    return doors_info::allows_segment_material(s, color, point);
}

void lumo_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

} // namespace zel::doors
