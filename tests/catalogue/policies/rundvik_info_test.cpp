// The Rundvik line policies: the values of the four lines, snapping of parts
// on both sides of a module's raster switch height, Halvo deluxe places,
// drawer and blende rasters, raster variants, colours and the turning-door
// policy each door gets.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/colors/color_repository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_policies_rundvik_info_test {

using module = model_stubs::module_stub<zel::module>;

// An object of a given type identifier (for the parts only named by it).
class typed_object : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    explicit typed_object(std::string id) : interior_object_stub(nullptr), type(std::move(id)) {}
    zel::object* do_clone() const override { return new typed_object(*this); }
    std::string class_id() const override { return type; }
    std::string type;
};

TEST(RundvikLines, ValuesOfTheFourLines)
{
    const rundvik_info r22;
    const rundvik22_38_info r22_38;
    const rundvik38_info r38;
    const rundvik38_38_info r38_38;
    struct row
    {
        const rundvik_info& line;
        const char* id;
        const char* name;
        int thickness, side_thickness, backpanel_offset, corner_overlap, lower_top, upper_top;
        std::vector<int> heights;
        const char* default_key;
        const char* side_key;
        bool has_doors;
        bool office_raster;
        const char* board;
    };
    const row rows[] = {
        {r22, "rundvik", "22 mm", 220, 220, 100, 50, 8320, 12160, {8600, 13400, 22360, 27800},
         "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL", true, true, "board_rundvik"},
        {r22_38, "rundvik2238", "22 mm", 220, 380, 260, 130, 8320, 12160, {8600, 13400, 22360, 27800},
         "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK38_INTERIOR_ALL", false, true, "board_rundvik"},
        {r38, "rundvik38", "38 mm", 380, 220, 100, 50, 8480, 12480, {8440, 13240, 22200, 27640},
         "DEFAULT_RUNDVIK38_INTERIOR", "RUNDVIK_INTERIOR_ALL", true, false, "board_rundvik38mm"},
        {r38_38, "rundvik3838", "38 mm", 380, 380, 260, 130, 8480, 12480, {8440, 13240, 22200, 27640},
         "DEFAULT_RUNDVIK38_INTERIOR", "RUNDVIK38_INTERIOR_ALL", false, false, "board_rundvik38mm"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(r.line.get_id(), r.id);
        EXPECT_EQ(r.line.get_display_name(), r.name);
        EXPECT_EQ(r.line.get_line_thickness(), r.thickness);
        EXPECT_EQ(r.line.get_side_thickness(), r.side_thickness);
        EXPECT_EQ(r.line.get_backpanel_position_offset(), r.backpanel_offset);
        EXPECT_EQ(r.line.get_corner_shelf_overlap(), r.corner_overlap);
        EXPECT_EQ(r.line.get_drawer_block_top(0), r.lower_top);
        EXPECT_EQ(r.line.get_drawer_block_top(1), r.upper_top);
        EXPECT_EQ(r.line.get_standard_heights(), r.heights);
        EXPECT_EQ(r.line.get_standard_widths(), (std::vector<int>{3500, 3680, 4500, 5500, 5640, 7000, 9000, 12000}));
        EXPECT_EQ(r.line.get_side_color_key(), r.side_key);
        EXPECT_EQ(r.line.get_turning_door_info(nullptr) != nullptr, r.has_doors);
        EXPECT_EQ(r.line.allows_raster_variant(-1), r.office_raster);
        EXPECT_TRUE(r.line.allows_raster_variant(0));
        EXPECT_EQ(r.line.get_raster_variant_distance(-1), 330);
        EXPECT_EQ(r.line.get_raster_variant_distance(0), 362);
        ASSERT_TRUE(r.line.get_board_info());
        EXPECT_EQ(r.line.get_board_info(), find_board_info(r.board));
        EXPECT_EQ(r.line.get_min_width(nullptr), 2000);
        EXPECT_EQ(r.line.get_max_height(nullptr), 27800);
        EXPECT_EQ(r.line.get_base_height(), 700);
        EXPECT_EQ(r.line.get_raster_origin(), 170);
        EXPECT_EQ(r.line.get_raster_step(), 320);
        EXPECT_TRUE(r.line.uses_line_raster());
        EXPECT_FALSE(r.line.allows_full_room_height());
        EXPECT_TRUE(r.line.creates_standard_filling());
    }
    // Only the 22 mm boards ask the front thickness and follow slopes.
    EXPECT_TRUE(r22.supports_slopes());
    EXPECT_FALSE(r38.supports_slopes());
    EXPECT_TRUE(r38.uses_new_hole_raster());
}

TEST(RundvikLines, PartsSnapOnRasterCBelowTheSwitchHeightAndOnThePartRasterAbove)
{
    const rundvik_info r22;
    const rundvik38_info r38;
    module m(nullptr);
    m.set_raster_switch_height(8000);
    module onlaying(nullptr);
    onlaying.set_raster_switch_height(8000);
    onlaying.set_flag("FLAG_ONLAYING_DRAWERS");
    struct snap_case
    {
        const char* name;
        const rundvik_info& line;
        const zel::module* in;
        int value, low, high;
        bool snapped;
        int out;
    };
    const snap_case cases[] = {
        // Raster C: 2040 + 1230 k and 2320 + 1230 k; the part raster 170 + 320 n.
        {"22 below the switch", r22, &m, 7000, 0, 27800, true, 6960},
        {"22 without module", r22, nullptr, 7000, 0, 27800, true, 6890},
        {"22 above the switch", r22, &m, 9000, 0, 27800, true, 9130},
        {"22 just above the switch keeps 32 mm clear", r22, &m, 8100, 0, 27800, true, 8490},
        {"22 below, bounded by the switch", r22, &m, 7900, 7700, 27800, false, 0},
        {"22 part raster from 17 mm", r22, nullptr, 1000, 0, 27800, true, 1130},
        {"38 below the switch", r38, &m, 7000, 0, 27800, true, 6960},
        {"38 onlaying drawers on the part raster", r38, &onlaying, 7000, 0, 27800, true, 6890},
        {"38 without module", r38, nullptr, 800, 0, 27800, true, 810},
    };
    for (const snap_case& c : cases) {
        SCOPED_TRACE(c.name);
        int out = 0;
        EXPECT_EQ(c.line.snap_part_position(c.value, out, c.low, c.high, c.in, 0), c.snapped);
        if (c.snapped) {
            EXPECT_EQ(out, c.out);
        }
    }
}

TEST(RundvikLines, BoardsSnapByTheirMiddle)
{
    const rundvik_info r22;
    module m(nullptr);
    int out = 0;
    // 5000 - 110 on the part raster is 4970, + 110.
    ASSERT_TRUE(r22.snap_module_position(5000, out, 0, 27800, &m, nullptr));
    EXPECT_EQ(out, 5080);
}

TEST(RundvikLines, HalvoDeluxePlacesSnapOnTheDoorHeightsWithinTheBounds)
{
    const rundvik_info r22;
    module m(nullptr);
    typed_object place("qrv_shelf");
    place.set_flag("FLAG_PLACE_FOR_HALVO_DELUXE");
    // Candidates 220 + door height + 700: 21080, 23000, 24920.
    struct halvo_case
    {
        int value, high;
        bool snapped;
        int out;
    };
    const halvo_case cases[] = {
        {23500, 27800, true, 23000},
        {26000, 27800, true, 24920},
        {21000, 27800, false, 0},
        // D-346: 24920 lies above the caller's bound.
        {26000, 24000, true, 23000},
        {21500, 21000, false, 0},
    };
    for (const halvo_case& c : cases) {
        SCOPED_TRACE(c.value);
        SCOPED_TRACE(c.high);
        int out = -1;
        EXPECT_EQ(r22.snap_module_position(c.value, out, 0, c.high, &m, &place), c.snapped);
        EXPECT_EQ(out, c.out);
    }
    EXPECT_FALSE(r22.offers_custom_heights(&place));
}

TEST(RundvikLines, DrawersAndBlendesSnapOnTheDrawerRasters)
{
    const rundvik_info r22;
    const rundvik38_info r38;
    // Raster E: 1880 to 11480 step 960; D: 1310 to 12380 step 1230 (38 mm: from 1470).
    std::vector<int> e_values;
    for (int y = 0; y <= 13000; y += 10) {
        int out = r22.snap_drawer_position(2, true, {0, y, 0}, 0, 27800, 0);
        if (e_values.empty() || e_values.back() != out) {
            e_values.push_back(out);
        }
    }
    std::vector<int> expected;
    for (int v = 1880; v <= 11480; v += 960) {
        expected.push_back(v);
    }
    EXPECT_EQ(e_values, expected);
    EXPECT_EQ(r22.snap_drawer_position(2, false, {0, 2000, 0}, 0, 27800, 0), 2540);
    EXPECT_EQ(r38.snap_drawer_position(2, false, {0, 2000, 0}, 0, 27800, 0), 1470);
    EXPECT_EQ(r22.snap_drawer_position(0, true, {0, 2000, 0}, 0, 27800, 0), 8320);
    EXPECT_EQ(r22.snap_drawer_position(1, true, {0, 2000, 0}, 0, 27800, 0), 12160);
    // The offset is taken off before and given back after the snap.
    EXPECT_EQ(r22.snap_drawer_position(2, true, {0, 3000, 0}, 0, 27800, 100), 2940);
    // Blendes: (2800 - 840) on E is 1880, + 840 + 50.
    EXPECT_EQ(r22.snap_blende_position(true, {0, 2800, 0}, 0, 27800), 2770);
    EXPECT_EQ(r22.snap_blende_placing_position(true, {0, 2800, 0}, 0, 27800), 2770);
    // D-347: nothing in [12000, 13000] on E leaves the height.
    EXPECT_EQ(r22.snap_drawer_position(2, true, {0, 12500, 0}, 12000, 13000, 840), 12500);
}

TEST(RundvikLines, EachDoorGetsThePolicyOfItsVariant)
{
    const rundvik_info r22;
    const rundvik38_info r38;
    catalogue_doubles::turning_door_double door;
    EXPECT_FALSE(r22.get_turning_door_info(&door)->is_high_gloss());
    EXPECT_FALSE(r22.get_turning_door_info(&door)->is_deluxe());
    door.door_variant = 1;
    EXPECT_TRUE(r22.get_turning_door_info(&door)->is_high_gloss());
    EXPECT_TRUE(r38.get_turning_door_info(&door)->is_high_gloss());
    door.door_variant = 2;
    EXPECT_TRUE(r22.get_turning_door_info(&door)->is_deluxe());
    EXPECT_FALSE(r38.get_turning_door_info(&door)->is_deluxe());
    EXPECT_EQ(rundvik22_38_info().get_turning_door_info(&door), nullptr);
    EXPECT_EQ(rundvik38_38_info().get_turning_door_info(&door), nullptr);
}

TEST(RundvikLines, ColoursOfRacksSidesAndPlinths)
{
    auto white = test_colours::grouped_colour("RV_WHITE", {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL"});
    auto mixed = test_colours::grouped_colour("RV_MIXED", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "GLASS_ALL"});
    auto oak = test_colours::grouped_colour("RV_OAK", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "RUNDVIK_INTERIOR_ALL"});
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    zel::add_default_color("DEFAULT_RUNDVIK38_INTERIOR", white);
    const rundvik_info r22;
    const rundvik38_info r38;
    typed_object rack(zel::qrv_pants_drawer_rack);
    EXPECT_EQ(r22.get_allowed_color(oak, &rack, 0), oak);
    EXPECT_EQ(r22.get_allowed_color(mixed, &rack, 0), white);

    catalogue_doubles::module_side_double side;
    auto glass_only = test_colours::grouped_colour("RV_GLASS", {"GLASS_ALL"});
    EXPECT_EQ(r22.get_allowed_color(oak, &side, 0), oak);
    EXPECT_EQ(r22.get_allowed_color(glass_only, &side, 0), white);
    EXPECT_EQ(r38.get_allowed_color(glass_only, &side, 0), white);

    for (const char* key : {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL",
                            "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "GLASS_ALL"}) {
        zel::get_color_group_repos().erase(key);
    }
    for (const char* id : {"RV_WHITE", "RV_MIXED", "RV_OAK", "RV_GLASS"}) {
        zel::get_color_repos().erase(id);
    }
    zel::remove_default_color("DEFAULT_RUNDVIK_INTERIOR");
    zel::remove_default_color("DEFAULT_RUNDVIK38_INTERIOR");
}

TEST(RundvikLines, TheRegistryFindsTheFourLinesAndOffersThreeToLooseParts)
{
    build_interior_policies();
    for (const char* id : {"rundvik", "rundvik38", "rundvik2238", "rundvik3838"}) {
        SCOPED_TRACE(id);
        const auto* line = dynamic_cast<const rundvik_info*>(find_interior_info(id));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->get_id(), id);
    }
    EXPECT_TRUE(dynamic_cast<const rundvik38_38_info*>(find_interior_info("rundvik3838")));
    EXPECT_EQ(find_interior_info("Rundvik"), nullptr);
    std::vector<std::string> offered;
    for (const interior_info* line : list_eo_line_policies()) {
        offered.push_back(line->get_id());
    }
    for (const char* id : {"rundvik", "rundvik2238", "rundvik3838"}) {
        EXPECT_NE(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
    }
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "rundvik38"), offered.end());
    free_interior_policies();
}

} // namespace tests_catalogue_policies_rundvik_info_test
