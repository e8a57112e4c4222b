// The Kalder line policies: the values of the plain policy and its three
// board variants, their names, the depth values, and the profile colours of
// the uprights.
#include "../grouped_colour.h"
#include "../model/model_stubs.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/part_base/interior_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catalogue_policies_kalder_info_test {

using test_colours::grouped_colour;
using zel::object_color;

// A stub over Kalder_module_side itself, so a policy can meet an upright as that class.
// part_of_class below instead stands on the general interior_object and sets itself apart by its
// class id alone.
class upright : public model_stubs::interior_object_stub<zel::Kalder_module_side>
{
public:
    upright() : interior_object_stub(nullptr) {}
    int get_connect_type() const override { return 1; }
    int get_height_adjust_type() const override { return 0; }
};

// Plays whichever part its id names: the colour tests pass it the ids of the backwall connector
// and of the shelf, so one stub serves both without building the real parts.
class part_of_class : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    explicit part_of_class(std::string id) : interior_object_stub(nullptr), m_id(std::move(id)) {}
    // Answers with m_id only once construction is done. While the base constructor runs, m_id does
    // not exist yet and a virtual call would not reach this override.
    std::string class_id() const override { return m_id; }

private:
    std::string m_id;
};

// One policy with the values that tell it from the others; values shared by all four stand in the
// test's loop instead. Lengths are in tenths of a millimetre: the board named 22mm has thickness
// 220.
struct variant_case
{
    // Borrowed, not owned: it points at a policy local to the test, which has to outlive the
    // table.
    const kalder_info* line;
    const char* id;
    const char* full_name;
    int thickness;
    // Empty means the policy offers no standard depths, as the plain one does.
    std::vector<int> depths;
    int base_height;
    int front_setback;
    const char* default_colour;
};

TEST(kalder_info, the_variants_differ_in_board_base_setback_and_depths)
{
    // The policies are built before any default colour is registered, so the colour expectation
    // below holds only if get_default_color looks the colour up when called.
    const kalder_info plain;
    const kalder19_info k19;
    const kalder22_info k22;
    const kalder38_info k38;
    // The colour repositories are shared by the whole process; clearing them first keeps colours
    // left by another test from answering here.
    zel::clear_color_repositories();
    for (const char* key : {"DEFAULTKALDER_19", "DEFAULTKALDER_22", "DEFAULTKALDER_38"}) {
        // The "C_" prefix makes the colour's id differ from its key, so the check proves that the
        // key was resolved to a colour and not merely handed back.
        zel::add_default_color(key, grouped_colour(std::string("C_") + key));
    }
    // The plain policy shares the 22 mm variant's full name, thickness and default colour, but has
    // base height 0, no depths and the 19 mm variant's setback of 90.
    const std::vector<variant_case> cases = {
        {&plain, "kalder", "Kalder 22mm", 220, {}, 0, 90, "C_DEFAULTKALDER_22"},
        {&k19, "kalder_19", "Kalder 19mm", 190, {5050}, 250, 90, "C_DEFAULTKALDER_19"},
        {&k22, "kalder_22", "Kalder 22mm", 220, {5050, 6000}, 950, 110, "C_DEFAULTKALDER_22"},
        {&k38, "kalder_38", "Kalder 38mm", 380, {5050, 6000}, 950, 155, "C_DEFAULTKALDER_38"},
    };
    for (const variant_case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.line->get_id(), c.id);
        EXPECT_EQ(c.line->get_display_name(), "Kalder");
        EXPECT_EQ(c.line->get_full_name(), c.full_name);
        EXPECT_EQ(c.line->get_default_thickness(nullptr, nullptr), c.thickness);
        EXPECT_EQ(c.line->get_standard_depths(), c.depths);
        EXPECT_EQ(c.line->get_base_height(), c.base_height);
        EXPECT_EQ(c.line->get_front_setback(nullptr, nullptr), c.front_setback);
        // From here down to the stability check the expected values are literals, because board
        // and base do not change them; a variant that departs from one needs a new field in
        // variant_case.
        EXPECT_EQ(c.line->get_standard_heights(), std::vector<int>{30000});
        EXPECT_EQ(c.line->get_standard_widths(), (std::vector<int>{4500, 5500, 7000, 9000, 12000}));
        EXPECT_EQ(c.line->get_side_thickness(), 300) << "uprights whatever the board";
        EXPECT_EQ(c.line->get_max_side_height(), 30000);
        EXPECT_EQ(c.line->get_corner_depth(), 4000);
        EXPECT_EQ(c.line->get_backpanel_space(), 0);
        EXPECT_EQ(c.line->get_top_inset(), 27900);
        EXPECT_EQ(c.line->get_rod_depth(), 2665);
        EXPECT_EQ(c.line->get_raster_step(), 320);
        EXPECT_EQ(c.line->get_min_width(nullptr), 2000);
        EXPECT_EQ(c.line->get_max_height(nullptr), 30000);
        EXPECT_FALSE(c.line->uses_raster_levels());
        EXPECT_FALSE(c.line->checks_module_stability());
        const refcount_ptr<object_color> colour = c.line->get_default_color();
        // A missing default shows up as "(none)" in the failure message instead of dereferencing
        // an empty handle.
        EXPECT_EQ(colour ? colour->get_id() : "(none)", c.default_colour);
    }
    zel::clear_color_repositories();
}

TEST(kalder_info, the_depth_values_are_3000_from_5515_to_6000_and_2515_else)
{
    const kalder22_info line;
    // Both ends of the band are tested from each side: 5514 and 6001 fall outside, 5515 and 6000
    // inside. Of the 22 mm variant's standard depths, 5050 therefore gives 2515 and 6000 gives
    // 3000.
    const std::vector<std::pair<int, int>> cases = {{0, 2515},    {5050, 2515}, {5514, 2515}, {5515, 3000},
                                                    {5800, 3000}, {6000, 3000}, {6001, 2515}};
    for (const auto& [depth, value] : cases) {
        EXPECT_EQ(line.get_depth_value_a(depth), value) << depth;
        EXPECT_EQ(line.get_depth_value_b(depth), value) << depth;
    }
}

// Each variant's part raster: the single value of board and base, then its
// steps; the 38 mm raster in 32 mm steps with 16 mm steps about 900 and 1300.
TEST(kalder_info, each_variant_snaps_parts_to_its_own_raster)
{
    const kalder_info plain;
    const kalder19_info k19;
    const kalder22_info k22;
    const kalder38_info k38;
    struct raster_case
    {
        const kalder_info* line;
        int value;
        int snapped;
    };
    // Requests go to the nearest level. For the 22 mm variant the single value is base plus board,
    // 950 + 220 = 1170, and the steps run 420, 740, 1060; 1100 is 40 from 1060 but 70 from 1170,
    // so it gives 1060. In the 38 mm raster 8945 and 9105 lie 160 apart, so 9030 goes up and 8990
    // down, while 30000 is pulled back to 27825.
    const raster_case cases[] = {
        {&plain, 220, 220}, {&plain, 900, 890},   {&k19, 440, 440},     {&k19, 700, 695}, {&k22, 1170, 1170},
        {&k22, 1100, 1060}, {&k22, 400, 420},     {&k38, 1105, 1105},   {&k38, 750, 710}, {&k38, 9030, 9105},
        {&k38, 8990, 8945}, {&k38, 13000, 12945}, {&k38, 30000, 27825},
    };
    for (const raster_case& c : cases) {
        // Starts at a value no row expects, so a snap that reports success without writing its
        // result still fails.
        int snapped = -1;
        EXPECT_TRUE(c.line->get_part_raster().snap(c.value, snapped));
        EXPECT_EQ(snapped, c.snapped) << c.line->get_id() << " " << c.value;
    }
    // The origin is where the plain raster's steps begin: 570 + 320 = 890, the level that 900
    // snapped to above.
    EXPECT_EQ(plain.get_raster_origin(), 570);
    EXPECT_EQ(k19.get_raster_origin(), 375);
    EXPECT_EQ(k22.get_raster_origin(), 420);
    EXPECT_EQ(k38.get_raster_origin(), 570) << "the 38 mm raster keeps the plain origin";
    EXPECT_EQ(k38.get_raster_step(), 320);
}

// Gives each test two profile colours and two board colours in separate groups, with white as the
// line's default, so the colour returned shows which rule answered.
class kalder_colours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        aluminium = grouped_colour("COL_Z003_ALUMINIUM_NATUREL", {"KALDER_PROFILE_COLORS"});
        black = grouped_colour("PROFILE_BLACK", {"KALDER_PROFILE_COLORS"});
        white = grouped_colour("BOARD_WHITE", {"KALDER_22_ALL"});
        oak = grouped_colour("BOARD_OAK", {"KALDER_22_ALL"});
        zel::add_default_color("DEFAULTKALDER_22", white);
    }
    // Also undoes what a test did to the repository, such as erasing the aluminium colour, and
    // runs even after a fatal failure.
    void TearDown() override { zel::clear_color_repositories(); }

    // These handles keep the colours alive when the repository drops them, so erasing one changes
    // what a lookup finds, not the object held here.
    refcount_ptr<object_color> aluminium, black, white, oak;
    const kalder22_info line;
};

TEST_F(kalder_colours, uprights_and_connectors_keep_to_the_profile_colours)
{
    const upright side;
    const part_of_class connector(zel::qrv_kalder_backwall_connector);
    // The upright and the connector go through the same three requests: a colour of the profile
    // group is kept, one outside it becomes aluminium, and an empty one yields the line's default.
    for (const zel::object* p : std::vector<const zel::object*>{&side, &connector}) {
        EXPECT_EQ(line.get_allowed_color(black, p, 0), black);
        EXPECT_EQ(line.get_allowed_color(oak, p, 0), aluminium) << "outside the profile colours";
        EXPECT_EQ(line.get_allowed_color({}, p, 0), white) << "an empty request goes to the base rules";
    }
    // Without the aluminium colour in the repository the line's default stands in.
    zel::get_color_repos().erase("COL_Z003_ALUMINIUM_NATUREL");
    // White is no profile colour either: the fallback is not checked against the profile group.
    EXPECT_EQ(line.get_allowed_color(oak, &side, 0), white);
}

TEST_F(kalder_colours, other_parts_follow_the_lines_colours)
{
    const part_of_class shelf(zel::qrv_kalder_shelf);
    // Oak belongs to KALDER_22_ALL and is kept; black, which an upright may have, is only in the
    // profile group and so turns into the default white.
    EXPECT_EQ(line.get_allowed_color(oak, &shelf, 0), oak);
    EXPECT_EQ(line.get_allowed_color(black, &shelf, 0), white);
    // The plain policy names no group of all colours: every request gives its default.
    const kalder_info plain;
    // Oak is refused here although the 22 mm variant keeps it; white comes back because the plain
    // policy shares the DEFAULTKALDER_22 key.
    EXPECT_EQ(plain.get_allowed_color(oak, &shelf, 0), white);
    EXPECT_EQ(plain.get_allowed_color(black, &shelf, 0), white);
}

} // namespace catalogue_policies_kalder_info_test
