// The Kalder line policies.
#include "catalogue/lines/kalder/kalder_info.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "modelbase/colors/color_repository.h"

// Fills in the sizes, rasters and colour keys of the Kalder policies and answers their colour and
// depth questions. Construction runs in layers: the base policy takes id, name and thickness,
// set_kalder_parameters writes the common values, and a variant's constructor body then overwrites
// its own. A variant must therefore clear a list before adding to it, and whatever it does not
// touch keeps the common value.
kalder_info::kalder_info() : kalder_info("kalder", "Kalder", 220) {}

kalder_info::kalder_info(const std::string& id, const std::string& display_name, int thickness)
    : interior_info(id, display_name, thickness)
{
    set_kalder_parameters();
}

void kalder_info::set_kalder_parameters()
{
    add_standard_height(30000);
    for (int width : {4500, 5500, 7000, 9000, 12000}) {
        add_standard_width(width);
    }
    m_corner_depth = 4000;
    m_base_height = 0;
    m_backpanel_space = 0;
    // Needs the base height set above; here the sum is 220 + 0 for the plain line.
    set_part_raster(570, 320, get_line_thickness() + m_base_height);
    m_default_size = {7630, 23490, 5030};
    m_min_size = {2000, 3000, 2300};
    m_max_size = {12000, 30000, 6000};
    m_height_allowance = 0;
    m_top_inset = 27900;
    m_rod_depth = 2665;
    m_subtracts_top_offset = false;
    m_adapts_side_positions = false;
    m_checks_module_stability = false;
    m_uses_raster_levels = false;
    // Part-kind keys, indexed by the kind less one.
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[4] = "MELAMINE_ALL";
    m_part_color_keys[5] = "MELAMINE_12MM";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_part_color_keys[9] = "INTERIOR_19MM_DRAWERPAN_COLORS";
    m_default_color_key = "DEFAULTKALDER_22";
}

std::string kalder_info::get_full_name() const
{
    // Integer division: 380 gives "Kalder 38mm". The plain line and kalder_22 both give "Kalder
    // 22mm", so only their ids tell them apart.
    return get_display_name() + " " + std::to_string(get_line_thickness() / 10) + "mm";
}

int kalder_info::get_side_thickness() const
{
    return 300;
}

refcount_ptr<zel::object_color> kalder_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                               const zel::object* part, int mode) const
{
    const bool profile = dynamic_cast<const zel::Kalder_module_side*>(part) ||
                         (part && part->class_id() == zel::qrv_kalder_backwall_connector);
    // A null colour, or a missing profile group, falls through to the base policy's rule even for
    // a profile part.
    if (profile && color) {
        if (const refcount_ptr<zel::color_group> allowed = zel::find_color_group("KALDER_PROFILE_COLORS")) {
            if (allowed->contains_color(color)) {
                return color;
            }
            const refcount_ptr<zel::object_color> aluminium = zel::find_color("COL_Z003_ALUMINIUM_NATUREL");
            return aluminium ? aluminium : get_default_color();
        }
    }
    return interior_info::get_allowed_color(color, part, mode);
}

int kalder_info::get_max_side_height() const
{
    return 30000;
}

int kalder_info::get_depth_value_a(int depth) const
{
    // 5514 gives 2515, 5515 and 6000 give 3000, and 6001 gives 2515 again.
    return depth >= 5515 && depth <= 6000 ? 3000 : 2515;
}

int kalder_info::get_depth_value_b(int depth) const
{
    // Calls through the virtual, so an override of the first value changes this one too.
    return get_depth_value_a(depth);
}

// Each variant starts from the plain policy's values and replaces its
// depths and part raster.
kalder19_info::kalder19_info() : kalder_info("kalder_19", "Kalder", 190)
{
    // Without clearing, 5050 would join the depths already held instead of replacing them.
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_depth(5050);
    m_base_height = 250;
    // The common raster was built while the base height was 0, so changing that height alone would
    // not move it; 440 is 190 + 250.
    set_part_raster(375, 320, 440);
    m_default_size = {7630, 23490, 5050};
    m_default_color_key = "DEFAULTKALDER_19";
    m_allowed_colors_key = "KALDER_19_ALL";
}

kalder22_info::kalder22_info() : kalder_info("kalder_22", "Kalder", 220)
{
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_depth(5050);
    add_standard_depth(6000);
    m_base_height = 950;
    m_front_setback = 110;
    // 1170 is thickness 220 plus base height 950.
    set_part_raster(420, 320, 1170);
    m_default_size = {7630, 23490, 5050};
    m_default_color_key = "DEFAULTKALDER_22";
    m_allowed_colors_key = "KALDER_22_ALL";
}

// The 32 mm raster of Rundvik 38 mm raised by 250, with 16 mm steps about
// 900 and 1300.
kalder38_info::kalder38_info() : kalder_info("kalder_38", "Kalder", 380)
{
    m_standard_depths.clear();
    m_depth_raster.clear();
    add_standard_depth(5050);
    add_standard_depth(6000);
    m_base_height = 950;
    m_front_setback = 155;
    // Drops the even raster laid by the common parameters, since the uneven one below is built
    // piece by piece.
    m_part_raster.clear();
    add_raster_range(390, 710, 320);
    m_part_raster.add_value(1105);
    add_raster_range(1585, 5105, 320);
    // Each range spans whole steps, here 3200 or ten of 320, while the gap from 5105 to 5585 is
    // 480, one and a half steps. Shifting one bound alone breaks this fit.
    add_raster_range(5585, 8785, 320);
    add_raster_range(8945, 9105, 160);
    add_raster_range(9585, 12785, 320);
    add_raster_range(12945, 13105, 160);
    add_raster_range(13425, 27825, 320);
    // Holds the main step only; the gaps of 160, 395 and 480 exist just in the raster values.
    m_raster_step = 320;
    m_default_size = {7630, 23490, 5050};
    m_default_color_key = "DEFAULTKALDER_38";
    m_allowed_colors_key = "KALDER_38_ALL";
}
