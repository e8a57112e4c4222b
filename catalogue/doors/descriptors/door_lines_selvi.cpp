// The Selvi rolling and the Gandor hanging descriptors.
#include "catalogue/boards/board_info.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/descriptors/door_lines.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/styles/gandor/gandor_door.h"
#include "catalogue/doors/core/segment.h"

namespace zel::doors {

// ---- Selvi rolling ----

selvi_rolling_info::selvi_rolling_info() : doors_info("qrv_selvi_rolling", "Selvi"), m_step(this)
{
    m_default_factory_name = "selvi_b";
    m_collection_code = "F031";
    m_ceiling_rail_height = 630;
    m_top_clearance = 460;
    m_slope_drawing_height = 274;
    m_damper_top_clearance = 0;
    m_min_track_count = 1;
    m_max_track_count = 3;
    // Doors taller than 27800 pay the surcharge, up to the maximum 27900.
    m_max_door_height = 27900;
    m_surcharge_height = 27800;
    m_height_surcharge = 15.0;
    m_track_spacing = 430;
    m_first_track_offset = 90;
    m_max_segment_count = 6;
    m_is_hanging = false;
    m_is_rolling = true;
    m_has_hanging_surcharge = false;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = true;
    m_parallel_slope_allowed = true;
    m_rail_blende_used = true;
    m_adjoining_system_tolerated = true;
    m_soft_close_available = true;
    m_door_drag_allowed = true;
    m_delete_allowed = true;
    m_edit_sizes_allowed = true;
    m_edit_segments_allowed = true;
    m_edit_subgroups_allowed = true;
    m_system_properties_allowed = true;
    m_system_menu_hidden = false;
    m_grip_surface_color_used = true;
    m_soft_close_widths = {4800, 7600, 4800, 7600};
    m_middle_damper_width = 7060;
    m_max_unsegmented_width = 15000;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_SELVI";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_PROFILE_COLORS_SELVI";
    m_allowed_rail_colors_key_1_track = "ALLOWED_PROFILE_COLORS_SELVI";
    m_allowed_rail_colors_key_3_tracks = "ALLOWED_PROFILE_COLORS_SELVI";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_SELVI";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    line_rules::set_rail(m_rail_std, {"selvi_b_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_SELVI",
                                      "ALLOWED_PROFILE_COLORS_SELVI", "ALLOWED_PROFILE_COLORS_SELVI",
                                      "DEFAULT_PROFILE_COLOR", 851, 80, 20, 0, 140, 180, 430, false, true});
    line_rules::set_rail(m_rail_carpet,
                         {"selvi_b_carpet", "ODN_FLOOR_RAIL_CARPET", "ALLOWED_PROFILE_COLORS_SELVI",
                          "ALLOWED_PROFILE_COLORS_SELVI", "ALLOWED_PROFILE_COLORS_SELVI",
                          "DEFAULT_PROFILE_COLOR", 845, 72, 12, 12, 112, 183, 430, false, false});
    line_rules::set_rail(m_rail_inlaid,
                         {"selvi_b_inlaid", "ODN_FLOOR_RAIL_INLAID", "ALLOWED_PROFILE_COLORS_SELVI", "", "",
                          "DEFAULT_PROFILE_COLOR", 845, 10, 10, 12, 70, 183, 430, true, false});
    m_floorrail_infos = {&m_rail_std, &m_rail_carpet, &m_rail_inlaid};
    m_measure_steps = {&m_step};
}

int selvi_rolling_info::get_rail_depth(int track_count, int) const
{
    return line_rules::by_tracks(track_count, 484, 901, 1320);
}

bool selvi_rolling_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool selvi_rolling_info::allows_inlaying_grip(const object*, bool flag) const
{
    return !flag;
}

std::string selvi_rolling_info::get_allowed_rail_colors_key(const object* o) const
{
    return line_rules::key_by_tracks(o, m_allowed_rail_colors_key_1_track, m_allowed_rail_colors_key,
                                     m_allowed_rail_colors_key_3_tracks);
}

void selvi_rolling_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

// ---- Gandor hanging ----

gandor_hanging_info::gandor_hanging_info() : doors_info("qrv_gandor_hanging", "Gandor")
{
    m_default_factory_name = "gandor_h";
    // No collection code: Gandor doors carry an empty code (D-635).
    m_ceiling_rail_height = 0;
    m_top_clearance = 0;
    m_slope_drawing_height = 220;
    m_damper_top_clearance = 100;
    m_min_track_count = 2;
    m_max_track_count = 2;
    m_max_door_height = 27900;
    m_surcharge_height = 27900;
    m_height_surcharge = 0.0;
    m_track_spacing = 300;
    m_first_track_offset = 40;
    m_max_segment_count = 4;
    m_is_hanging = true;
    m_is_rolling = false;
    m_has_hanging_surcharge = true;
    m_board_info = find_board_info("board_rundvik");
    m_perpendicular_slope_allowed = false;
    m_parallel_slope_allowed = false;
    m_rail_blende_used = false;
    m_adjoining_system_tolerated = false;
    m_soft_close_available = false;
    m_door_drag_allowed = false;
    m_delete_allowed = false;
    m_edit_sizes_allowed = false;
    m_edit_segments_allowed = false;
    m_edit_subgroups_allowed = false;
    m_system_properties_allowed = false;
    m_system_menu_hidden = true;
    m_grip_surface_color_used = false;
    m_soft_close_widths = {5410, 8340, 7500, 8340};
    m_middle_damper_width = 7540;
    m_max_unsegmented_width = 12500;
    m_allowed_profile_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN";
    m_default_profile_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_rail_colors_key = "ALLOWED_HANGCEILINGRAIL_COLORS_QUELLIN";
    m_default_rail_color_key = "DEFAULT_PROFILE_COLOR";
    m_allowed_light_rail_colors_key = "ALLOWED_PROFILE_COLORS_LIGHTRAIL_STD";
    m_allowed_decostrip_colors_key = "ALLOWED_PROFILE_COLORS_QUELLIN";
    m_default_decostrip_color_key = "DEFAULT_PROFILE_COLOR";

    // One floor-rail variant and no wizard step.
    line_rules::set_rail(m_rail_std,
                         {"gandor_h_std", "ODN_FLOOR_RAIL_NORMAL", "ALLOWED_PROFILE_COLORS_QUELLIN", "", "",
                          "DEFAULT_PROFILE_COLOR", 300, 0, 0, 120, 50, 20, 300, false, false});
    m_floorrail_infos = {&m_rail_std};
}

bool gandor_hanging_info::spare_flag_f() const
{
    return false;
}

bool gandor_hanging_info::allows_decor_profile(const segment*, const segment_profile*) const
{
    return false;
}

bool gandor_hanging_info::allows_segment_color(const object*, const refcount_ptr<object_color>&) const
{
    return false;
}

bool gandor_hanging_info::allows_segment_material(const segment* s, const refcount_ptr<object_color>& color,
                                                  const vector3<int>&) const
{
    const refcount_ptr<color_group> glass = line_rules::find_group("GLASS_ALL");
    if (!glass) {
        return true;
    }
    const bool is_glass = line_rules::group_holds(glass, color);
    // A door without side profiles takes no glass, divided or not (D-632).
    const door* d = find_parent_door(s);
    if (d && d->get_flag("FLAG_OPTION_NO_PROFILE")) {
        return !is_glass;
    }
    // A divided filling takes glass only.
    const segmented_filling* f = find_parent_segmented_filling(s);
    if (f && f->get_div_profile_count() > 0) {
        return is_glass;
    }
    return true;
}

bool gandor_hanging_info::allows_door_menu(const door* d) const
{
    return dynamic_cast<const gandor_h::door*>(d) == nullptr;
}

int gandor_hanging_info::get_material_thickness(const refcount_ptr<object_color>&) const
{
    return 220;
}

void gandor_hanging_info::configure_builder(system_builder2* builder) const
{
    line_rules::set_floor_rail_type(builder, m_rail_std.name);
}

} // namespace zel::doors
