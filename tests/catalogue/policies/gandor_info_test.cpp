// The Sennet, Vintra variable and Gandor line policies: their values, the
// Gandor total widths and part-height limit, the Sennet module snap, the
// Vintra variable height allowances, the rod code and the colour rules.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "line_values.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/lines/gandor/gandor_line.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/part_base/module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_policies_gandor_info_test {

using test_colours::grouped_colour;
using zel::object_color;

// Passing nullptr to Base lets a test declare any of these parts without arguments. The
// constructor has to be written out: const locals such as loose in the rod test have no
// initialiser and rely on a user-provided default constructor.
template <class Base> class part : public Base
{
public:
    part() : Base(nullptr) {}
};

using plain_part = part<model_stubs::interior_object_stub<zel::interior_object>>;
using rod_part = part<model_stubs::interior_object_stub<zel::rod>>;
using module_part = part<model_stubs::module_stub<zel::module>>;
using sennet_door = part<model_stubs::interior_object_stub<zel::glass_door_sennet>>;
// The shelf type stays 0 because the setter drops its argument, and the edge band is a
// default-constructed value for any index. A test therefore has nothing to prepare, and a policy
// can tell this part only by its class.
class shelf_part : public part<model_stubs::interior_object_stub<zel::shelf>>
{
public:
    int get_shelf_type() const override { return 0; }
    void set_shelf_type(int) override {}
    zel::edge_band get_edge_band(int) const override { return {}; }
};


class vintravar_unit : public part<model_stubs::interior_object_stub<zel::Vintravar_interior>>
{
public:
    // Setting the base type during construction lets the height test build one const unit per
    // table row in a single declaration.
    explicit vintravar_unit(int base_type) { set_base_type(base_type); }
};

class gandor_unit : public model_stubs::walled_interior_stub_of<zel::gandor_interior>
{
public:
    gandor_unit() : walled_interior_stub_of(nullptr) {}
};

// Expected answers of one line policy. The rows are filled by position, so the member order is
// part of the table: swapping two neighbouring ints here still compiles and moves the expected
// numbers to other getters. The test hands the whole row to expect_line_values and compares the
// raster, board and flag members itself.
struct line_values
{
    // Not owned: it points at a policy that is a local of the test, so the policies must be
    // declared before the table and outlive it.
    const interior_info* line;
    const char* id;
    const char* name;
    int thickness;
    std::vector<int> widths, heights, depths;
    int raster_step, first_count, last_count, front_setback;
    vector3<int> min_size, max_size;
    int fixed_width;
    const char* default_key;
    const char* allowed_key;
    int backpanel_space, side_thickness, height_extra, ceiling_clearance;
    bool matches_door_frames, module_heights_include_allowance, allows_shelf_lights;
};

TEST(line_values, each_class_answers_its_own_values)
{
    const interior_sennet_info sennet;
    const vintravar22_info vv22;
    const vintravar38_info vv38;
    const gandor22_info g22;
    const gandor38_info g38;
    const std::vector<int> vv_heights = {1270, 2500, 3730, 4960, 6190, 7420, 8650, 9880};
    const std::vector<int> vv_widths = {4500, 5500, 7000, 9000, 11650};
    // The two Vintra rows share widths, heights, depths and raster but differ in thickness,
    // setback, height limits, allowed colours and height extra. The two Gandor rows differ only in
    // id, fixed width and allowed colours; even the 38 mm line answers 220 as its line thickness.
    // The setback is half the thickness for Sennet and Vintra (380 gives 190, 220 gives 110) but
    // the full 220 for Gandor.
    const std::vector<line_values> rows = {
        {&sennet, "Interior_Sennet", "Sennet", 380, {3800}, {4940, 9120, 13300, 17480, 21660, 25840}, {3800},
         4180, 1, 6, 190, {0, 4940, 2300}, {0, 0, 0}, -1, "DEFAULT_SENNET", "INTERIOR_SENNET_DECOR", 0, 380,
         0, 500, true, false, false},
        {&vv22, "vintravar_22", "Vintra", 220, vv_widths, vv_heights, {4000, 5000, 6000}, 1230, 1, 1, 110,
         {4100, 1900, 4000}, {11650, 10680, 6000}, 27720, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL", 0,
         40, 220, 220, false, true, false},
        {&vv38, "vintravar_38", "Vintra", 380, vv_widths, vv_heights, {4000, 5000, 6000}, 1230, 1, 1, 190,
         {4100, 2220, 4000}, {11650, 11020, 6000}, 27720, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK38_INTERIOR_ALL", 0,
         40, 380, 220, false, true, false},
        {&g22, "gandor_22", "Gandor", 220, {6670, 7670, 8670, 9670}, {20020, 23860}, {7040}, 1230, 2, 3, 220,
         {5680, 18060, 6000}, {9670, 24460, 6940}, 29890, "DEFAULT_GANDOR_INTERIOR", "GANDOR_INTERIOR_ALL", 80,
         220, 600, 400, false, true, true},
        {&g38, "gandor_38", "Gandor", 220, {6670, 7670, 8670, 9670}, {20020, 23860}, {7040}, 1230, 2, 3, 220,
         {5680, 18060, 6000}, {9670, 24460, 6940}, 30210, "DEFAULT_GANDOR_INTERIOR", "RUNDVIK38_INTERIOR_ALL", 80,
         220, 600, 400, false, true, true},
    };
    for (const line_values& r : rows) {
        SCOPED_TRACE(r.id);
        const interior_info& l = *r.line;
        policy_test_support::expect_line_values(l, r);
        EXPECT_EQ(l.get_raster_step(), r.raster_step);
        EXPECT_EQ(l.get_first_step_value(), r.first_count);
        EXPECT_EQ(l.get_layout_limit(), r.last_count);
        EXPECT_EQ(l.get_front_setback(nullptr, nullptr), r.front_setback);
        // Sennet holds -1 in fixed_width, which std::max turns into an expected 0; 27720 for
        // vintravar_22 is compared as it stands.
        EXPECT_EQ(l.get_max_interior_width(), std::max(r.fixed_width, 0)) << "fixed size B's width (D-400)";
        EXPECT_EQ(l.get_backpanel_space(), r.backpanel_space);
        EXPECT_EQ(l.get_side_thickness(), r.side_thickness);
        EXPECT_EQ(l.get_height_extra(), r.height_extra);
        EXPECT_EQ(l.get_ceiling_clearance(), r.ceiling_clearance);
        EXPECT_EQ(l.matches_door_frames(), r.matches_door_frames);
        EXPECT_EQ(l.module_heights_include_allowance(), r.module_heights_include_allowance);
        EXPECT_EQ(l.allows_shelf_lights(), r.allows_shelf_lights);
        EXPECT_FALSE(l.checks_module_stability());
        // The width raster takes each standard width with its negative.
        for (int w : r.widths) {
            // Restarting at 0 for each width makes a call fail that returns true without writing
            // out. For 3800 the request is -3810 and the answer must be -3800.
            int out = 0;
            EXPECT_TRUE(l.snap_width_nearest(-w - 10, out));
            EXPECT_EQ(out, -w);
        }
    }
    EXPECT_EQ(sennet.get_backpanel_inset(), 40);
    EXPECT_EQ(sennet.get_height_allowance(nullptr), 760);
    EXPECT_EQ(sennet.get_raster_start_height(0), 4180);
    EXPECT_EQ(sennet.get_raster_start_height(5), 4180);
    EXPECT_TRUE(sennet.uses_raster_levels());
    EXPECT_FALSE(vv22.uses_raster_levels());
    EXPECT_EQ(vv22.get_size_edit_options(nullptr), vector3<bool>(false, false, false));
    EXPECT_EQ(vv22.get_drawer_color_group(), "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER");
    // The loop holds what both Gandor lines answer alike, asked through their common base; answers
    // that depend on the board thickness follow after it.
    for (const gandor_info* g : std::vector<const gandor_info*>{&g22, &g38}) {
        EXPECT_EQ(g->get_glass_plate_inset(nullptr), 940);
        EXPECT_EQ(g->get_base_height(), 600);
        EXPECT_EQ(g->get_height_allowance(nullptr), 0);
        EXPECT_EQ(g->get_depth_offset(5000, 3), 100);
        EXPECT_FALSE(g->is_wardrobe_line());
        EXPECT_FALSE(g->offers_edge_banding());
        EXPECT_FALSE(g->has_lighting_accessories());
        EXPECT_TRUE(g->keeps_shelf_extras(nullptr));
        EXPECT_EQ(g->part_color_key(2), "ALLOWED_DRAWERBOX_COLORS_RUNDVIK");
        EXPECT_EQ(g->part_color_key(4), "DEFAULT_GANDOR_INTERIOR");
        EXPECT_EQ(g->part_color_key(10), "INTERIOR_19MM_DRAWERPAN_COLORS");
    }
    // Only the outer sides follow the 38 mm: get_side_thickness is 220 for both lines in the table
    // above, while the outer side grows from 220 to 380. The side inset equals that thickness at
    // index 0 and 1 and is 0 at index 2.
    EXPECT_EQ(g22.get_outer_side_thickness(), 220);
    EXPECT_EQ(g38.get_outer_side_thickness(), 380);
    EXPECT_EQ(g38.get_side_inset(0), 380);
    EXPECT_EQ(g38.get_side_inset(1), 380);
    EXPECT_EQ(g38.get_side_inset(2), 0);
}

// Each total is the module widths plus the boards between and beside them. Two modules of 6670
// need three boards: 13340 + 3 * 220 = 14000. Three need four: 20010 + 4 * 220 = 20890. In Gandor
// 38 the two outer boards are 380 and the inner ones stay 220, so each total is 320 larger, for
// example 13340 + 2 * 380 + 220 = 14320.
TEST(gandor_info, total_widths_are_the_rows_of_two_and_three_modules)
{
    const gandor22_info g22;
    const gandor38_info g38;
    EXPECT_EQ(g22.get_allowed_total_widths(),
              (std::vector<int>{14000, 16000, 18000, 20000, 20890, 23890, 26890, 29890}));
    EXPECT_EQ(g38.get_allowed_total_widths(),
              (std::vector<int>{14320, 16320, 18320, 20320, 21210, 24210, 27210, 30210}));
    // The nearest total wins in either direction: 14999 is 999 from 14000 and 1001 from 16000, and
    // 15001 is the reverse. Values outside the list go to its ends, so 1000 becomes 14000 and
    // 30000 becomes 29890 in Gandor 22, while Gandor 38 rounds the same 30000 up to 30210.
    const std::vector<std::tuple<const gandor_info*, int, int>> snaps = {
        {&g22, 21000, 20890}, {&g22, 30000, 29890}, {&g38, 30000, 30210}, {&g22, 14999, 14000},
        {&g22, 15001, 16000}, {&g22, 1000, 14000},  {&g38, 20320, 20320},
    };
    for (const auto& [line, width, snapped] : snaps) {
        EXPECT_EQ(line->snap_total_width(width), snapped) << line->get_id() << " " << width;
    }
}

TEST(gandor_info, a_part_position_stays_below_the_parts_height_less_220)
{
    const gandor22_info line;
    plain_part drawer;
    drawer.set_height(3000);
    int out = 0;
    // The raster runs 820, 1140, ... 2740, 3060: 3060 lies above 3000 - 220.
    ASSERT_TRUE(line.snap_part_position(3100, out, 0, 50000, &drawer, 0));
    // The nearest raster value to 3100 is 3060, but the drawer's height of 3000 lowers the limit
    // to 2780, so the step below, 820 + 6 * 320 = 2740, is taken although the caller allows 50000.
    EXPECT_EQ(out, 2740);
    ASSERT_TRUE(line.snap_part_position(3100, out, 0, 50000, nullptr, 0));
    EXPECT_EQ(out, 3060) << "without a part the caller's limit holds";
    ASSERT_TRUE(line.snap_module_position(3100, out, 0, 50000, &drawer, nullptr));
    EXPECT_EQ(out, 3060) << "module positions know no part-height limit";
    ASSERT_TRUE(line.snap_part_position(100000, out, 0, 200000, nullptr, 0));
    // Adding half a step (160) before the integer division rounds to the nearest step: 99340 / 320
    // gives 310, and 820 + 310 * 320 = 100020.
    EXPECT_EQ(out, 820 + 320 * ((100000 - 820 + 160) / 320)) << "the raster has no end above";
}

TEST(interior_sennet_info, module_positions_snap_with_the_upper_limit_raised_by_the_setback)
{
    // Raster 3990, 8170, 12350 ...; the value itself is not raised (D-13).
    const interior_sennet_info line;
    // The answer is the raster value less the setback of 190, so 8170 becomes 7980. 5950 is nearer
    // to 3990 than to 8170 and gives 3800; had the value been raised by 190 as well, 6140 would
    // have gone to 8170. An upper limit of 8000 counts as 8190 and still admits 8170, while 7900
    // counts as 8090 and leaves only 3990.
    const std::vector<std::tuple<int, int, int>> cases = {
        {8000, 30000, 7980}, {5950, 30000, 3800}, {8000, 8000, 7980}, {8000, 7900, 3800}};
    for (const auto& [value, high, expected] : cases) {
        int out = 0;
        ASSERT_TRUE(line.snap_module_position(value, out, 0, high, nullptr, nullptr)) << value;
        EXPECT_EQ(out, expected) << value << " up to " << high;
    }
    int out = -1;
    // Even raised to 3190 the limit stays below the first raster value, 3990, so the call reports
    // failure.
    EXPECT_FALSE(line.snap_module_position(8000, out, 0, 3000, nullptr, nullptr)) << "no board fits";
}

// The glass door and the null part show that the refusal is specific to shelves and module sides:
// a null part is accepted, so callers may ask before a part exists.
TEST(interior_sennet_info, takes_no_shelves_and_no_module_sides)
{
    const interior_sennet_info line;
    const shelf_part shelf;
    const sennet_door door;
    const catalogue_doubles::module_side_double side;
    EXPECT_FALSE(line.accepts_part(&shelf));
    EXPECT_FALSE(line.accepts_part(&side));
    EXPECT_TRUE(line.accepts_part(&door));
    EXPECT_TRUE(line.accepts_part(nullptr));
}

// The allowance is read from the interior that is passed in. A part that is no Vintra variable
// interior, or no part at all, has no base type to read and gets the type 1 answer, 570 in the 38
// mm line.
TEST(vintra_var_info, height_allowances_follow_the_interiors_base_type)
{
    const vintravar22_info vv22;
    const vintravar38_info vv38;
    const plain_part other;
    // base type, 22 mm, 38 mm; types other than 1 and 2 answer as type 1.
    const std::vector<std::tuple<int, int, int>> cases = {{2, 440, 760}, {1, 410, 570}, {0, 410, 570}, {7, 410, 570}};
    for (const auto& [type, a22, a38] : cases) {
        const vintravar_unit unit(type);
        EXPECT_EQ(vv22.get_height_allowance(&unit), a22) << type;
        EXPECT_EQ(vv38.get_height_allowance(&unit), a38) << type;
        EXPECT_EQ(vv38.get_default_height_allowance(type), a38) << type;
    }
    EXPECT_EQ(vv38.get_height_allowance(&other), 570);
    EXPECT_EQ(vv38.get_height_allowance(nullptr), 570);
}

// The three rods are of the same class and differ only in their parent: a module, none, or a part
// that is no module. The article code ignores the parent, whereas is_module_rod depends on it.
TEST(gandor_info, rods_are_coded_and_module_rods_told_apart)
{
    const gandor22_info line;
    module_part module;
    auto* hung = new rod_part;
    ASSERT_TRUE(module.add_child_object(hung));
    const rod_part loose;
    plain_part carrier;
    auto* outside = new rod_part;
    ASSERT_TRUE(carrier.add_child_object(outside));
    const plain_part shelf;
    // The element type is spelled out because the list mixes const and non-const rod pointers,
    // from which no common type would be deduced.
    for (const zel::object* rod : std::vector<const zel::object*>{hung, &loose, outside}) {
        EXPECT_EQ(line.get_article_code(rod), "S007-30");
    }
    EXPECT_EQ(line.get_article_code(&shelf), "");
    EXPECT_TRUE(line.is_module_rod(hung));
    EXPECT_FALSE(line.is_module_rod(&loose));
    EXPECT_FALSE(line.is_module_rod(outside));
    // The module itself is no rod, so being or having a module is not enough.
    EXPECT_FALSE(line.is_module_rod(&module));
}

TEST(gandor_info, only_the_38mm_line_names_an_outer_side_article)
{
    const gandor22_info g22;
    const gandor38_info g38;
    EXPECT_EQ(g22.get_outer_sides_article(), "");
    EXPECT_EQ(g38.get_outer_sides_article(), "") << "no catalogue constants are loaded";
}

// Colours and groups live in global repositories, so the fixture empties them before and after
// each test; a colour left in a group by another test would change which colours a line accepts.
class line_colours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        sennet_default = grouped_colour("C_SENNET_DEFAULT", {"INTERIOR_SENNET_DECOR"});
        zel::add_default_color("DEFAULT_SENNET", sennet_default);
        clear_glass = grouped_colour("C_CLEAR", {"ALLOWED_INTERIOR_SENNET_DOORS"});
        // Oak and white are opposites for the Gandor lines: oak is in the 38 mm group but not in
        // GANDOR_INTERIOR_ALL, white the other way round. Each line can thus be seen to accept one
        // and replace the other.
        oak = grouped_colour("C_OAK", {"INTERIOR_SENNET_DECOR", "RUNDVIK38_INTERIOR_ALL"});
        gandor_default = grouped_colour("C_GANDOR_DEFAULT", {"GANDOR_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_GANDOR_INTERIOR", gandor_default);
        white = grouped_colour("C_WHITE", {"GANDOR_INTERIOR_ALL"});
    }
    void TearDown() override { zel::clear_color_repositories(); }

    refcount_ptr<object_color> sennet_default, clear_glass, oak, gandor_default, white;
};

// Clear glass is only in the door group and oak only in the line's own groups, so the door and the
// shelf must give opposite answers for the same two colours. A refused colour is replaced by the
// line's default, not by an empty one.
TEST_F(line_colours, sennet_glass_doors_keep_to_the_door_colours)
{
    const interior_sennet_info line;
    const sennet_door door;
    const shelf_part shelf;
    EXPECT_EQ(line.get_allowed_color(clear_glass, &door, 0), clear_glass);
    EXPECT_EQ(line.get_allowed_color(oak, &door, 1), sennet_default);
    EXPECT_EQ(line.get_allowed_color(oak, &shelf, 0), oak) << "a shelf follows the line's colours";
    EXPECT_EQ(line.get_allowed_color(clear_glass, &shelf, 0), sennet_default);
    // This has to stay the last step, because the door checks above need the group that is erased
    // here.
    zel::get_color_group_repos().erase("ALLOWED_INTERIOR_SENNET_DOORS");
    EXPECT_EQ(line.get_allowed_color(oak, &door, 0), oak) << "without the door group the base rules answer";
}

// Both lines share one default colour, so a refusal looks the same in either; what differs is the
// group consulted for the same unit.
TEST_F(line_colours, gandor_38_interiors_keep_to_the_38mm_colours)
{
    const gandor38_info g38;
    const gandor22_info g22;
    const gandor_unit unit;
    EXPECT_EQ(g38.get_allowed_color(oak, &unit, 0), oak);
    EXPECT_EQ(g38.get_allowed_color(white, &unit, 2), gandor_default);
    EXPECT_EQ(g22.get_allowed_color(white, &unit, 0), white) << "Gandor 22 uses the base rules";
    EXPECT_EQ(g22.get_allowed_color(oak, &unit, 0), gandor_default);
}

} // namespace catalogue_policies_gandor_info_test
