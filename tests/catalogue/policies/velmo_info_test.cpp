// The Velmo, Torva and Brantel line policies: their values, the Velmo drawer
// limit and door policies, the Torva snaps and part heights, the Brantel
// element limits and height snap.
#include "../doubles/doubles.h"
#include "../model/model_stubs.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/velmo_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_policies_velmo_info_test {

using plain_part = model_stubs::interior_object_stub<zel::interior_object>;

struct line_values
{
    const interior_info* line;
    const char* id;
    const char* name;
    int thickness;
    std::vector<int> widths, heights, depths;
    vector3<int> min_size, max_size;
    const char* default_key;
    const char* allowed_key;
    int side_thickness, height_allowance, front_setback, ceiling_clearance;
};

TEST(line_values, each_class_answers_its_own_values)
{
    const velmo_up_info up;
    const velmo_in_info in;
    const torva22_info t22;
    const torva38_info t38;
    const brantel_info brantel;
    const std::vector<int> torva_widths = {4500, 5500, 7000, 9000, 12000};
    const std::vector<int> torva_heights = {6600, 8800, 13000, 26500};
    const std::vector<line_values> rows = {
        {&up, "velmo_up", "Velmo-Up", 220, {5500, 7000, 9000, 12000}, {7900, 8860, 9820}, {8000, 10000},
         {4000, 7900, 7500}, {12000, 9820, 10000}, "DEFAULT_VELMO", "VELMO_ALL", 220, 190, 110, 220},
        {&in, "velmo_in", "Velmo-In", 220, {5500, 7000, 9000, 12000}, {7900, 8860, 9820}, {8000, 10000},
         {4000, 7900, 7500}, {12000, 9820, 10000}, "DEFAULT_VELMO", "VELMO_ALL", 220, 190, 110, 220},
        {&t22, "torva_22", "Torva 22 mm", 220, torva_widths, torva_heights, {5600}, {2000, 4290, 5600},
         {12000, 26500, 5600}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE", 30, 100, 110,
         100},
        {&t38, "torva_38", "Torva 38 mm", 380, torva_widths, torva_heights, {5600}, {2000, 4290, 5600},
         {12000, 26500, 5600}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE", 30, 100, 110,
         100},
        {&brantel, "brantel", "Brantel", 220, {12000}, {}, {3000, 3500, 4000, 4500, 5000}, {3000, 2000, 3000},
         {12000, 14000, 5000}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL", 220, 0, 90, 0},
    };
    for (const line_values& r : rows) {
        SCOPED_TRACE(r.id);
        const interior_info& l = *r.line;
        EXPECT_EQ(l.get_id(), r.id);
        EXPECT_EQ(l.get_display_name(), r.name);
        EXPECT_EQ(l.get_default_thickness(nullptr, nullptr), r.thickness);
        EXPECT_EQ(l.get_standard_widths(), r.widths);
        EXPECT_EQ(l.get_standard_heights(), r.heights);
        EXPECT_EQ(l.get_standard_depths(), r.depths);
        EXPECT_EQ(l.get_min_width(nullptr), r.min_size.x);
        EXPECT_EQ(l.get_min_height(nullptr), r.min_size.y);
        EXPECT_EQ(l.get_min_depth(nullptr), r.min_size.z);
        EXPECT_EQ(l.get_max_width(nullptr), r.max_size.x);
        EXPECT_EQ(l.get_max_height(nullptr), r.max_size.y);
        EXPECT_EQ(l.get_max_depth(nullptr), r.max_size.z);
        EXPECT_EQ(l.get_default_color_key(), r.default_key);
        EXPECT_EQ(l.get_allowed_colors_key(), r.allowed_key);
        if (&l != &brantel) {
            EXPECT_EQ(l.get_side_thickness(), r.side_thickness);
        }
        EXPECT_EQ(l.get_height_allowance(nullptr), r.height_allowance);
        EXPECT_EQ(l.get_front_setback(nullptr, nullptr), r.front_setback);
        EXPECT_EQ(l.get_ceiling_clearance(), r.ceiling_clearance);
    }
    EXPECT_EQ(up.get_inner_side_value(), 340);
    EXPECT_EQ(in.get_inner_side_value(), 220);
    EXPECT_EQ(in.get_default_height_index(), 1);
    EXPECT_EQ(in.get_default_top_thickness_index(), 1);
    EXPECT_EQ(up.get_depth_offset(0, 9), 4);
    EXPECT_FALSE(up.is_wardrobe_line());
    EXPECT_EQ(t22.get_side_inset(0), 375);
    EXPECT_EQ(t22.get_side_inset(2), 0);
    EXPECT_EQ(t22.get_depth_offset(0, 0), 490);
    EXPECT_EQ(t22.get_backpanel_position_offset(), -10);
    EXPECT_EQ(t22.get_corner_free_width(), 6190);
    EXPECT_EQ(t22.get_corner_width_type1(), 12390);
    EXPECT_EQ(t22.get_shelf_min_width(), 1500);
    EXPECT_TRUE(t22.depth_excludes_backpanel());
    EXPECT_FALSE(t22.allows_height_edit());
    EXPECT_EQ(t22.get_size_edit_options(nullptr), vector3<bool>(true, true, false));
    EXPECT_EQ(brantel.get_top_inset(), 27800);
    EXPECT_EQ(brantel.get_min_shelf_depth(), 1920);
    EXPECT_EQ(brantel.get_drawer_gap(false), 200);
    EXPECT_EQ(brantel.get_drawer_bottom_gap(), 200);
    EXPECT_EQ(brantel.get_default_depth_index(), 4);
    EXPECT_FALSE(brantel.links_front_colors());
}

TEST(velmo_up_info, a_drawer_above_the_smallest_front_snaps_940_lower)
{
    const velmo_up_info up;
    const velmo_in_info in;
    plain_part high(nullptr);
    high.set_height(2000);
    plain_part low(nullptr);
    low.set_height(1880);
    // Drawer raster 1980, 2940, 3900, 4860 ...; the caller's limit is 4000.
    int out = 0;
    ASSERT_TRUE(up.snap_drawer_position(3900, out, 0, 4000, &high));
    EXPECT_EQ(out, 2940) << "limit 3060";
    ASSERT_TRUE(up.snap_drawer_position(3900, out, 0, 4000, &low));
    EXPECT_EQ(out, 3900);
    ASSERT_TRUE(in.snap_drawer_position(3900, out, 0, 4000, &high));
    EXPECT_EQ(out, 3900) << "Velmo-In keeps the caller's limit";
}

TEST(velmo_info, door_variant_1_gets_the_high_gloss_policy)
{
    const velmo_up_info line;
    catalogue_doubles::turning_door_double door;
    const turning_door_info* standard = line.get_turning_door_info(nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(line.get_turning_door_info(&door), standard);
    door.set_door_variant(1);
    EXPECT_NE(line.get_turning_door_info(&door), standard);
    EXPECT_NE(line.get_turning_door_info(&door), nullptr);
    door.set_door_variant(2);
    EXPECT_EQ(line.get_turning_door_info(&door), standard);
}

TEST(torva_info, module_positions_count_from_1240_above_the_base)
{
    const torva22_info line;
    // Part raster 610, 930, ..., 3490, 3810, ...
    const std::vector<std::pair<int, int>> cases = {{5000, 5050}, {1850, 1850}, {4900, 5050}};
    for (const auto& [value, expected] : cases) {
        int out = 0;
        ASSERT_TRUE(line.snap_module_position(value, out, 0, 30000, nullptr, nullptr)) << value;
        EXPECT_EQ(out, expected) << value;
    }
    plain_part panel(nullptr);
    panel.set_height(5000);
    int out = 0;
    // A part 5000 high: nothing above 5000 - 110 - 1130 = 3760.
    ASSERT_TRUE(line.snap_part_position(3800, out, 0, 30000, &panel, 0));
    EXPECT_EQ(out, 3490);
}

TEST(torva_info, the_38mm_section_box_is_3760_high)
{
    const torva22_info t22;
    const torva38_info t38;
    EXPECT_EQ(t38.get_standard_part_height(nullptr, std_height_section_box), 3760);
    EXPECT_EQ(t38.get_standard_part_height(nullptr, std_height_drawer_box), 3600);
    EXPECT_EQ(t22.get_standard_part_height(nullptr, std_height_section_box), 3600);
    EXPECT_EQ(t22.get_standard_part_height(nullptr, std_height_drawer_box), 3600);
}

TEST(brantel_info, elements_have_limits_and_drawer_heights_of_their_own)
{
    const brantel_info line;
    plain_part flap(nullptr);
    flap.set_flag("FLAG_ELEMENT_FOR_FLAP");
    plain_part drawer(nullptr);
    drawer.set_flag("FLAG_ELEMENT_FOR_DRAWER");
    const plain_part cabinet(nullptr);
    EXPECT_EQ(line.get_min_width(&flap), 3000);
    EXPECT_EQ(line.get_max_width(&flap), 12000);
    EXPECT_EQ(line.get_min_height(&flap), 2940);
    EXPECT_EQ(line.get_max_height(&flap), 4060);
    EXPECT_EQ(line.get_min_depth(&flap), 3000) << "the cabinet's";
    EXPECT_EQ(line.get_min_width(&drawer), 4000);
    EXPECT_EQ(line.get_max_width(&drawer), 10000);
    EXPECT_EQ(line.get_min_height(&drawer), 2000);
    EXPECT_EQ(line.get_max_height(&drawer), 6000);
    EXPECT_EQ(line.get_min_depth(&drawer), 3330);
    EXPECT_EQ(line.get_min_height(&cabinet), 2000);
    EXPECT_EQ(line.get_max_height(&cabinet), 14000);
    const std::vector<std::pair<int, int>> heights = {{4400, 4000}, {7000, 6000}, {1500, 2000},
                                                      {4600, 5000}, {-4400, -4000}, {3000, 3000}};
    for (const auto& [height, snapped] : heights) {
        EXPECT_EQ(line.snap_element_height(&drawer, height), snapped) << height;
        EXPECT_EQ(line.snap_element_height(&flap, height), height) << "a flap keeps " << height;
    }
    EXPECT_EQ(line.snap_element_width(&drawer, 4321), 4321);
    EXPECT_EQ(line.get_front_allowance(nullptr), 100);
    EXPECT_NE(line.get_turning_door_info(nullptr), nullptr);
}

} // namespace catalogue_policies_velmo_info_test

namespace catalogue_policies_velmo_info_test {

TEST(line_registry, builds_the_lines_from_sennet_to_torva_in_table_order)
{
    build_interior_policies();
    const std::vector<std::string> ids = {
        "Interior_Sennet", "vintravar_22",   "vintravar_38",  "gandor_22", "gandor_38",
        "wall",            "pellam",         "pellam_commode", "dalent_island", "dalent_commode",
        "brantel",         "velmo_up",       "velmo_in",      "torva_22",  "torva_38"};
    std::vector<std::string> built;
    for (const interior_info* p : get_interior_policies()) {
        if (std::find(ids.begin(), ids.end(), p->get_id()) != ids.end()) {
            built.push_back(p->get_id());
        }
    }
    EXPECT_EQ(built, ids);
    for (const std::string& id : ids) {
        const interior_info* found = find_interior_info(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->get_id(), id);
    }
    EXPECT_NE(dynamic_cast<const gandor_info*>(find_interior_info("gandor_38")), nullptr);
    EXPECT_NE(dynamic_cast<const torva_info*>(find_interior_info("torva_38")), nullptr);
    free_interior_policies();
}

} // namespace catalogue_policies_velmo_info_test
