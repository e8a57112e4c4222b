// The Vantor line descriptors, the framed and the frameless Tarvel line
// descriptors (rolling and hanging each), and the Teskel rolling descriptor;
// the Tarvel profile kind of a door and the nearest Teskel door.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/object_text.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/styles/tarvel/tarvel_parts.h"
#include "catalogue/doors/styles/teskel/teskel_door.h"
#include "catalogue/doors/styles/vantor/vantor_styles.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

namespace doors_door_lines_tarvel {

using namespace zel::doors;
using zel::object;
using zel::object_color;

// The rules the framed and the frameless Tarvel lines share.

// 440 for a double-sided framed door, 340 for a single-sided frameless one,
// else 338. Every Tarvel door counts by its side profile, the frameless ones
// too (D-40).
int door_depth(const door* d)
{
    if (!dynamic_cast<const tarvel::door*>(d)) {
        return 338;
    }
    switch (get_tarvel_profile_kind(d)) {
    case 2:
        return 440;
    case 3:
        return 340;
    default:
        return 338;
    }
}

int double_filling_depth(int profile_kind)
{
    return profile_kind == 4 ? 330 : 404;
}

// A wide door with a double filling takes glass on one face only.
bool allows_one_sided_glass(const segment* s, const refcount_ptr<object_color>& color)
{
    const door* d = find_parent_door(s);
    if (!d || d->get_width() <= 10000) {
        return true;
    }
    const double_filling* pair = find_parent_double_filling(s);
    if (!pair) {
        return true;
    }
    const refcount_ptr<zel::color_group> glass = line_rules::find_constant_group("CG_GLASS_ALL");
    if (!line_rules::group_holds(glass, color)) {
        return true;
    }
    const auto* front = dynamic_cast<const segmented_filling*>(pair->get_filling(false));
    const auto* back = dynamic_cast<const segmented_filling*>(pair->get_filling(true));
    const segmented_filling* other = s->get_parent() == front ? back : front;
    for (unsigned i = 0; other && i < other->get_segment_count(); ++i) {
        if (line_rules::group_holds(glass, line_rules::color_of(other->get_segment(i)))) {
            return false;
        }
    }
    return true;
}

// A colour of "MATERIAL_MAX_2790" on a part higher than 27900 becomes the
// non-melamine default; no colour the doors' default.
refcount_ptr<object_color> default_segment_color(const object* o)
{
    const refcount_ptr<object_color> color = line_rules::color_of(o);
    if (!color) {
        return line_rules::default_color("DEFAULT_DOORS");
    }
    if (line_rules::height_of(o) > 27900 &&
        line_rules::group_holds(line_rules::find_group("MATERIAL_MAX_2790"), color)) {
        return line_rules::default_color("DEFAULT_TARVEL_NON_MELAMINE");
    }
    return color;
}

// The track spacing of the first of the line's records of that name, else the stored one.
int track_spacing(const doors_info& info, const std::string& floorrail_name, int stored)
{
    const floorrail_info* record = info.find_own_floorrail_info(floorrail_name);
    return record ? record->track_spacing : stored;
}

} // namespace doors_door_lines_tarvel

namespace zel::doors {

namespace tarvel_rules = doors_door_lines_tarvel;

int get_tarvel_profile_kind(const door* d)
{
    const base_profile* profile = d ? d->get_side_profile(false) : nullptr;
    if (dynamic_cast<const tarvel::tarvel_std_s_profile*>(profile)) {
        return 1;
    }
    if (dynamic_cast<const tarvel::tarvel_std_d_profile*>(profile)) {
        return 2;
    }
    if (dynamic_cast<const tarvel::tarvel_frameless_s_profile*>(profile)) {
        return 3;
    }
    if (dynamic_cast<const tarvel::tarvel_frameless_d_profile*>(profile)) {
        return 4;
    }
    return 0;
}

teskel_b::door* find_parent_teskel_door(const object* o)
{
    return line_rules::nearest_above<teskel_b::door>(o);
}

tarvel::door* find_parent_tarvel_door(const object* o)
{
    return line_rules::nearest_above<tarvel::door>(o);
}

segmented_filling* find_tarvel_mid_filling(const object* door)
{
    return find_filling_of_class(door, qrv_tarvel_mid_filling);
}

// ---- Vantor rolling ----

vantor_rolling_info::vantor_rolling_info() : doors_info("qrv_vantor_rolling", "Vantor"), m_step(this)
{
    m_default_factory_name = vantor_b::style::name;
    // No collection code: Vantor doors carry an empty code (D-635).
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 25500;
    m_surcharge_height = 27900;
    m_track_spacing = 430;
    m_first_track_offset = 40;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = true;
    m_soft_close_available = true;
    m_grip_surface_color_used = false;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL_OTHER";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std,
                         {"vantor_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALL",
                          "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"vantor_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"vantor_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_RUNDVIK_ALU",
                          "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int vantor_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

std::string vantor_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

void vantor_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Vantor hanging ----

vantor_hanging_info::vantor_hanging_info() : doors_info("qrv_vantor_hanging", "Vantor"), m_step(this)
{
    m_default_factory_name = vantor_h::style::name;
    m_ceiling_rail_height = 420;
    m_top_clearance = 600;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_track_spacing = 400;
    m_first_track_offset = 40;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = false;
    m_soft_close_available = false;
    m_grip_surface_color_used = false;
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
                         {"vantor_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_RUNDVIK", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

std::string vantor_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_OSTREL_ADD_HANGING_DOORS");
}

bool vantor_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    return line_rules::builder_has_one_track(builder);
}

void vantor_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Tarvel rolling ----

tarvel_rolling_info::tarvel_rolling_info() : doors_info("qrv_tarvel_rolling", "Tarvel"), m_step(this)
{
    m_default_factory_name = "tarvel_b";
    m_collection_code = "F025";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 29500;
    m_surcharge_height = 27900;
    m_track_spacing = 430;
    m_first_track_offset = 40;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = false;
    m_soft_close_available = true;
    m_grip_surface_color_used = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5500, 8300, 5500, 8300};
    m_middle_damper_width = 7760;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL_OTHER";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";
    m_end_cap_name_key = "PRN_END_CAP_TARVEL";

    line_rules::set_rail(m_rail_std,
                         {"tarvel_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_TARVEL",
                          "ALLOWED_PROFILE_COLORS_TARVEL", "ALLOWED_PROFILE_COLORS_TARVEL",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 130, 430, false, true});
    line_rules::set_rail(m_rail_double_sided,
                         {"tarvel_b_double_sided", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_TARVEL",
                          "ALLOWED_PROFILE_COLORS_TARVEL", "ALLOWED_PROFILE_COLORS_TARVEL",
                          "DEFAULT_PROFILE_COLOR", 1050, 80, 20, 0, 140, 230, 530, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"tarvel_b_carpet", "ODN_FLOOR_RAIL_CARPET",
                          "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL", "ALLOWED_PROFILE_COLORS_OSTREL_ALU",
                          "ALLOWED_PROFILE_COLORS_OSTREL_ALU", "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112,
                          183, 420, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"tarvel_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_TARVEL", "", "",
                          "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    line_rules::set_rail(m_rail_inlaid_double_sided,
                         {"tarvel_b_inlaid_double_sided", "ODN_FLOOR_RAIL_INLAID",
                          "ALLOWED_PROFILE_COLORS_TARVEL", "", "", "DEFAULT_PROFILE_COLOR", 1044, 10, 10, 12,
                          70, 283, 520, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_double_sided, &m_rail_carpet, &m_rail_inlaid,
                         &m_rail_inlaid_double_sided};
    m_measure_steps = {&m_step};
}

int tarvel_rolling_info::get_track_spacing(const std::string& floorrail_name) const
{
    return tarvel_rules::track_spacing(*this, floorrail_name, m_track_spacing);
}

int tarvel_rolling_info::get_door_depth(const door* d) const
{
    return tarvel_rules::door_depth(d);
}

int tarvel_rolling_info::get_rail_depth(int track_count, int profile_kind) const
{
    return profile_kind == 2 ? 1050 : line_rules::by_tracks(track_count, 434, 851, 1290);
}

bool tarvel_rolling_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool tarvel_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                  const vector3<int>&) const
{
    return tarvel_rules::allows_one_sided_glass(s, color);
}

bool tarvel_rolling_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    return line_rules::is_post_of(o, post, "qrv_tarvel_closing_post");
}

std::string tarvel_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

int tarvel_rolling_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

refcount_ptr<object_color> tarvel_rolling_info::get_default_segment_color(const object* o) const
{
    return tarvel_rules::default_segment_color(o);
}

void tarvel_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int tarvel_rolling_info::get_double_filling_depth(int profile_kind) const
{
    return tarvel_rules::double_filling_depth(profile_kind);
}

// ---- Tarvel hanging ----

tarvel_hanging_info::tarvel_hanging_info() : doors_info("qrv_tarvel_hanging", "Tarvel"), m_step(this)
{
    m_default_factory_name = "tarvel_h";
    m_collection_code = "F025";
    m_ceiling_rail_height = 720;
    m_top_clearance = 760;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_max_door_height = 29500;
    m_surcharge_height = 27900;
    m_track_spacing = 400;
    m_first_track_offset = 0;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_rail_blende_used = false;
    m_adjoining_system_tolerated = false;
    m_soft_close_available = false;
    m_grip_surface_color_used = true;
    m_wall_distance = 161;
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
    m_end_cap_name_key = "PRN_END_CAP_TARVEL";

    line_rules::set_rail(m_rail_std,
                         {"tarvel_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_TARVEL", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 0, 50, 110, 420, false, false});
    line_rules::set_rail(m_rail_double_sided,
                         {"tarvel_h_double_sided", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_TARVEL",
                          "", "", "DEFAULT_PROFILE_COLOR", 1050, 0, 0, 50, 50, 110, 520, false, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_double_sided};
    m_measure_steps = {&m_step};
}

int tarvel_hanging_info::get_track_spacing(const std::string& floorrail_name) const
{
    return tarvel_rules::track_spacing(*this, floorrail_name, m_track_spacing);
}

int tarvel_hanging_info::get_door_depth(const door* d) const
{
    return tarvel_rules::door_depth(d);
}

int tarvel_hanging_info::get_rail_depth(int track_count, int profile_kind) const
{
    return profile_kind == 2 ? track_count * 520 - 80 : line_rules::by_tracks(track_count, 410, 830, 1250);
}

int tarvel_hanging_info::get_track_position(int track_index, const std::string& floorrail_name) const
{
    const int offset = floorrail_name == m_rail_double_sided.name ? 0 : 72;
    return get_track_spacing(floorrail_name) * track_index + m_first_track_offset + offset;
}

std::string tarvel_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_TARVEL_ADD_HANGING_DOORS");
}

int tarvel_hanging_info::get_wall_distance(const system_builder2* builder) const
{
    const door_factory* factory = builder ? builder->get_factory() : nullptr;
    return factory && factory->get_profile_kind() == 2 ? 130 : m_wall_distance;
}

bool tarvel_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    return line_rules::builder_has_one_track(builder);
}

bool tarvel_hanging_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool tarvel_hanging_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                  const vector3<int>&) const
{
    return tarvel_rules::allows_one_sided_glass(s, color);
}

bool tarvel_hanging_info::needs_end_caps(const system*) const
{
    return m_end_caps_wanted;
}

bool tarvel_hanging_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    return line_rules::is_post_of(o, post, "qrv_tarvel_closing_post");
}

int tarvel_hanging_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

refcount_ptr<object_color> tarvel_hanging_info::get_default_segment_color(const object* o) const
{
    return tarvel_rules::default_segment_color(o);
}

void tarvel_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int tarvel_hanging_info::get_double_filling_depth(int profile_kind) const
{
    return tarvel_rules::double_filling_depth(profile_kind);
}

// ---- Tarvel frameless rolling ----

tarvel_frameless_rolling_info::tarvel_frameless_rolling_info()
    : doors_info("qrv_tarvel_frameless_rolling", "Tarvel"), m_step(this)
{
    // The frameless style's own factory (D-40).
    m_default_factory_name = "tarvel_frameless_b";
    m_collection_code = "F025";
    m_ceiling_rail_height = 630;
    m_top_clearance = 360;
    m_damper_top_clearance = 100;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_min_door_height = 2850;
    m_max_door_height = 29500;
    m_surcharge_height = 27900;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_prices_zoom_segments = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = true;
    m_soft_close_available = true;
    m_grip_surface_color_used = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5500, 8300, 5500, 8300};
    m_middle_damper_width = 7760;
    m_max_unsegmented_width = 15000;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_SINGLE";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_OSTREL_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";
    m_end_cap_name_key = "PRN_END_CAP_TARVEL";

    line_rules::set_rail(
        m_rail_std, {"tarvel_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL",
                     "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_SINGLE", "ALLOWED_PROFILE_COLORS_OSTREL_ALU",
                     "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet, {"tarvel_b_carpet", "ODN_FLOOR_RAIL_CARPET",
                                         "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_FULL",
                                         "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_SINGLE",
                                         "ALLOWED_PROFILE_COLORS_OSTREL_ALU", "DEFAULT_PROFILE_COLOR", 845,
                                         72, 12, 12, 112, 183, 420, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"tarvel_b_inlaid", "ODN_FLOOR_RAIL_INLAID",
                          "ALLOWED_PROFILE_COLORS_TARVEL_FRAMELESS_SINGLE", "", "", "DEFAULT_PROFILE_COLOR",
                          845, 10, 10, 12, 70, 183, 420, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int tarvel_frameless_rolling_info::get_door_depth(const door* d) const
{
    return tarvel_rules::door_depth(d);
}

int tarvel_frameless_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

bool tarvel_frameless_rolling_info::allows_segment_color(const object*,
                                                         const refcount_ptr<object_color>&) const
{
    return false;
}

bool tarvel_frameless_rolling_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    return line_rules::is_post_of(o, post, "qrv_tarvel_closing_post");
}

std::string tarvel_frameless_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

int tarvel_frameless_rolling_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

void tarvel_frameless_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int tarvel_frameless_rolling_info::get_double_filling_depth(int profile_kind) const
{
    return tarvel_rules::double_filling_depth(profile_kind);
}

// ---- Tarvel frameless hanging ----

tarvel_frameless_hanging_info::tarvel_frameless_hanging_info()
    : doors_info("qrv_tarvel_frameless_hanging", "Tarvel"), m_step(this)
{
    // The frameless style's own factory (D-40).
    m_default_factory_name = "tarvel_frameless_h";
    m_collection_code = "F025";
    m_ceiling_rail_height = 720;
    m_top_clearance = 760;
    m_damper_top_clearance = 100;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_min_door_height = 2850;
    m_max_door_height = 29500;
    m_surcharge_height = 27900;
    m_track_spacing = 400;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_prices_zoom_segments = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_rail_blende_used = false;
    m_adjoining_system_tolerated = false;
    m_soft_close_available = false;
    m_grip_surface_color_used = true;
    m_wall_distance = 161;
    m_min_attachment_height = 20;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_max_unsegmented_width = 15000;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_OSTREL";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";
    m_end_cap_name_key = "PRN_END_CAP_TARVEL";

    line_rules::set_rail(m_rail_std,
                         {"tarvel_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_OSTREL", "", "",
                          "DEFAULT_PROFILE_COLOR", 440, 0, 0, 120, 50, 20, 400, false, false});
    m_floorrail_infos = {&m_rail_std};
    m_measure_steps = {&m_step};
}

int tarvel_frameless_hanging_info::get_door_depth(const door* d) const
{
    return tarvel_rules::door_depth(d);
}

std::string tarvel_frameless_hanging_info::get_backwall_attachment_name() const
{
    return get_collection_constant("ART_TARVEL_ADD_HANGING_DOORS");
}

bool tarvel_frameless_hanging_info::uses_wall_distance(const system_builder2* builder) const
{
    return line_rules::builder_has_one_track(builder);
}

bool tarvel_frameless_hanging_info::allows_segment_color(const object*,
                                                         const refcount_ptr<object_color>&) const
{
    return false;
}

bool tarvel_frameless_hanging_info::accepts_closing_post(const object* o, const closing_post* post) const
{
    return line_rules::is_post_of(o, post, "qrv_tarvel_closing_post");
}

int tarvel_frameless_hanging_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

void tarvel_frameless_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int tarvel_frameless_hanging_info::get_double_filling_depth(int profile_kind) const
{
    return tarvel_rules::double_filling_depth(profile_kind);
}

// ---- Teskel rolling ----

teskel_rolling_info::teskel_rolling_info() : doors_info("qrv_teskel_rolling", "Teskel"), m_step(this)
{
    m_default_factory_name = "teskel_b";
    // Plain fronts; the Teskel door reports "F027" itself for the country front.
    m_collection_code = "F026";
    m_ceiling_rail_height = 630;
    m_top_clearance = 460;
    m_damper_top_clearance = 0;
    m_min_track_count = 1;
    m_max_track_count = 3;
    m_min_door_height = 19250;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_track_spacing = 430;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_prices_zoom_segments = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = true;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = true;
    m_soft_close_available = true;
    m_grip_surface_color_used = true;
    m_wall_distance = 0;
    m_min_attachment_height = 0;
    m_soft_close_widths = {5410, 8340, 5000, 7600};
    m_middle_damper_width = 7060;
    m_max_unsegmented_width = 12500;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_RAIL_PROFILE_COLORS_TESKEL";
    m_allowed_rail_colors_key_1_track = "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_OSTREL";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";
    m_end_cap_name_key = "PRN_END_CAP";

    line_rules::set_rail(m_rail_std,
                         {"teskel_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_RAIL_PROFILE_COLORS_TESKEL",
                          "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU", "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU",
                          "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 420, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"teskel_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_RAIL_PROFILE_COLORS_TESKEL",
                          "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU", "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 420, false, false});
    line_rules::set_rail(
        m_rail_inlaid, {"teskel_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_RAIL_PROFILE_COLORS_TESKEL_ALU",
                        "", "", "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 420, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int teskel_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 434, 851, 1290);
}

int teskel_rolling_info::get_segment_height_offset(const object*) const
{
    return 20;
}

bool teskel_rolling_info::allows_decor_profile(const segment*, const segment_profile* profile) const
{
    return dynamic_cast<const sunken_border_profile*>(profile) ? true : m_decor_profiles_allowed;
}

bool teskel_rolling_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool teskel_rolling_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                  const vector3<int>& point) const
{
    const teskel_b::door* d = find_parent_teskel_door(s);
    if (!d || d->get_front_style() == 0) {
        return true;
    }
    const char* key = s->is_in_centre_zone(point.x, point.y) ? "ALLOWED_COLORS_TESKEL_COUNTRY_CENTER"
                                                             : "ALLOWED_COLORS_TESKEL_COUNTRY";
    const refcount_ptr<color_group> allowed = line_rules::find_group(key);
    return !allowed || line_rules::group_holds(allowed, color);
}

bool teskel_rolling_info::allows_segment_color_fallback(const segment* s,
                                                        const refcount_ptr<object_color>& color,
                                                        const vector3<int>&) const
{
    const teskel_b::door* d = find_parent_teskel_door(s);
    return d && d->get_front_style() != 0 &&
           line_rules::group_holds(line_rules::find_group("ALLOWED_COLORS_TESKEL_COUNTRY_CENTER"), color);
}

std::string teskel_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

int teskel_rolling_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 80;
}

refcount_ptr<object_color> teskel_rolling_info::get_default_segment_color(const object* o) const
{
    const refcount_ptr<object_color> color = line_rules::color_of(o);
    const teskel_b::door* d = find_parent_teskel_door(o);
    if (d && d->get_front_style() != 0 &&
        line_rules::group_lacks(line_rules::find_group("ALLOWED_COLORS_TESKEL_COUNTRY"), color)) {
        return line_rules::default_color("DEFAULT_DOORS");
    }
    return color ? color : line_rules::default_color("DEFAULT_DOORS");
}

void teskel_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

int teskel_rolling_info::get_double_filling_depth(int) const
{
    return 350;
}

int teskel_rolling_info::get_max_door_width(const door*) const
{
    return 10000;
}

} // namespace zel::doors
