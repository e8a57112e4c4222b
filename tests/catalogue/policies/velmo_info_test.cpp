// The Velmo, Torva and Brantel line policies: their values, the Velmo drawer
// limit and door policies, the Torva snaps and part heights, the Brantel
// element limits and height snap; the registry's lines from Sennet to Torva;
// the colour rules of the wall, commode, island, Torva and Brantel lines.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "line_values.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/extras/eo_quorvane_object.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eoo_property.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_policies_velmo_info_test {

using plain_part = model_stubs::interior_object_stub<zel::interior_object>;

// One expected row per line policy. The rows are filled by position, so two neighbouring int or
// vector fields that swap places would still compile and compare the wrong values. Sizes are in
// tenths of a millimetre: a thickness of 220 belongs to the 22 mm line.
struct line_values
{
    // Not owned; it points at a policy object on the test's stack, which has to outlive the rows.
    const interior_info* line;
    const char* id;
    const char* name;
    int thickness;
    // An empty list is a valid expectation: Brantel has no standard heights, and its height is
    // bounded by min_size and max_size alone.
    std::vector<int> widths, heights, depths;
    vector3<int> min_size, max_size;
    const char* default_key;
    const char* allowed_key;
    // These four are compared in the test body itself, next to the call of the shared helper that
    // receives the whole row.
    int side_thickness, height_allowance, front_setback, ceiling_clearance;
};

TEST(line_values, each_class_answers_its_own_values)
{
    // The policies are declared before the table because the rows store their addresses.
    const velmo_up_info up;
    const velmo_in_info in;
    const torva22_info t22;
    const torva38_info t38;
    const brantel_info brantel;
    const std::vector<int> torva_widths = {4500, 5500, 7000, 9000, 12000};
    const std::vector<int> torva_heights = {6600, 8800, 13000, 26500};
    // The two Velmo rows differ in id and name only, and the two Torva rows in id, name and
    // thickness. What else separates the classes is checked one by one after the loop.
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
        policy_test_support::expect_line_values(l, r);
        // The test is on the address, so just the Brantel object is left out; the 220 in its row
        // is not compared here.
        if (&l != &brantel) {
            EXPECT_EQ(l.get_side_thickness(), r.side_thickness);
        }
        // No part is passed to these two calls, so the expected numbers are the policy's answers
        // when there is no part to look at.
        EXPECT_EQ(l.get_height_allowance(nullptr), r.height_allowance);
        EXPECT_EQ(l.get_front_setback(nullptr, nullptr), r.front_setback);
        EXPECT_EQ(l.get_ceiling_clearance(), r.ceiling_clearance);
    }
    // The row values of Velmo-Up and Velmo-In agree, so this pair of checks is what tells the two
    // classes apart here: 340 against 220.
    EXPECT_EQ(up.get_inner_side_value(), 340);
    EXPECT_EQ(in.get_inner_side_value(), 220);
    // Counted from zero, index 1 in the heights 7900, 8860, 9820 is 8860, the middle one.
    EXPECT_EQ(in.get_default_height_index(), 1);
    EXPECT_EQ(in.get_default_top_thickness_index(), 1);
    EXPECT_EQ(up.get_depth_offset(0, 9), 4);
    EXPECT_FALSE(up.is_wardrobe_line());
    // The inset depends on the argument: 0 gives 375, while 2 gives no inset.
    EXPECT_EQ(t22.get_side_inset(0), 375);
    EXPECT_EQ(t22.get_side_inset(2), 0);
    EXPECT_EQ(t22.get_depth_offset(0, 0), 490);
    EXPECT_EQ(t22.get_backpanel_position_offset(), -10);
    EXPECT_EQ(t22.get_corner_free_width(), 6190);
    EXPECT_EQ(t22.get_corner_width_type1(), 12390);
    EXPECT_EQ(t22.get_shelf_min_width(), 1500);
    EXPECT_TRUE(t22.depth_excludes_backpanel());
    EXPECT_FALSE(t22.allows_height_edit());
    // The third component is depth. It is closed to editing, which fits the Torva rows: one depth,
    // 5600, that is both minimum and maximum.
    EXPECT_EQ(t22.get_size_edit_options(nullptr), vector3<bool>(true, true, false));
    EXPECT_EQ(brantel.get_top_inset(), 27800);
    EXPECT_EQ(brantel.get_min_shelf_depth(), 1920);
    EXPECT_EQ(brantel.get_drawer_gap(false), 200);
    EXPECT_EQ(brantel.get_drawer_bottom_gap(), 200);
    // Counted from zero, index 4 is the last of the five Brantel depths, 5000, so the deepest
    // cabinet is the default.
    EXPECT_EQ(brantel.get_default_depth_index(), 4);
    EXPECT_FALSE(brantel.links_front_colors());
}

// A drawer 2000 high has the caller's upper limit lowered by 940, from 4000 to 3060. The wanted
// 3900 is itself a raster value but now lies too high, so the next one down, 2940, is taken. At a
// height of 1880 the limit is untouched and 3900 stays.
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
    // The result variable is reused from call to call. The assertion stops the test on a failed
    // snap, before a value left by an earlier call could be read as the new answer.
    ASSERT_TRUE(up.snap_drawer_position(3900, out, 0, 4000, &high));
    EXPECT_EQ(out, 2940) << "limit 3060";
    ASSERT_TRUE(up.snap_drawer_position(3900, out, 0, 4000, &low));
    EXPECT_EQ(out, 3900);
    // Same drawer, value and limits as in the first call; the line alone makes the difference.
    ASSERT_TRUE(in.snap_drawer_position(3900, out, 0, 4000, &high));
    EXPECT_EQ(out, 3900) << "Velmo-In keeps the caller's limit";
}

// Velmo parts snap on the part raster 400, 720, 1040 ... never above the
// part's own height; modules snap on the standard heights 7900, 8860, 9820.
TEST(velmo_info, parts_stay_within_their_height_and_modules_snap_to_the_standard_heights)
{
    const velmo_up_info up;
    const velmo_in_info in;
    // Both classes run through the base pointer, so a change to a snap rule in one of them shows
    // up under its own id.
    for (const velmo_info* line : std::vector<const velmo_info*>{&up, &in}) {
        SCOPED_TRACE(line->get_id());
        plain_part drawer(nullptr);
        drawer.set_height(1000);
        int out = 0;
        // The nearest raster value to 1100 is 1040, but the part is 1000 high, so the snap steps
        // down to 720. The effective limit is the smaller of the part's height and the caller's
        // maximum.
        ASSERT_TRUE(line->snap_part_position(1100, out, 0, 20000, &drawer, 0));
        EXPECT_EQ(out, 720) << "1040 lies above the part's height";
        ASSERT_TRUE(line->snap_part_position(1100, out, 0, 20000, nullptr, 0));
        EXPECT_EQ(out, 1040) << "without a part the caller's limit holds";
        // Now the part is the looser bound. The nearest raster value to 1300 would be 1360, one
        // step of 320 above 1040, but the caller allows no more than 1100.
        drawer.set_height(5000);
        ASSERT_TRUE(line->snap_part_position(1300, out, 0, 1100, &drawer, 0));
        EXPECT_EQ(out, 1040) << "a lower caller's limit holds";

        // The nearest standard height wins: 8500 is 600 away from 7900 and 360 away from 8860.
        // Values outside the list go to its ends, so 20000 gives 9820 and 1000 gives 7900; unlike
        // the part raster, this list does not run on upwards.
        for (const auto& [value, snapped] : std::vector<std::pair<int, int>>{
                 {8000, 7900}, {8500, 8860}, {9500, 9820}, {20000, 9820}, {1000, 7900}}) {
            ASSERT_TRUE(line->snap_module_position(value, out, 0, 30000, nullptr, nullptr)) << value;
            EXPECT_EQ(out, snapped) << value;
        }
        // The range is a hard bound. 7900 lies below it and 8860 above it, so the call reports
        // failure instead of answering with a height outside the range. Callers have to check the
        // result before they use the position.
        EXPECT_FALSE(line->snap_module_position(8000, out, 8000, 8800, nullptr, nullptr))
            << "no standard height between 8000 and 8800";
        EXPECT_EQ(line->get_top_thicknesses(), (std::vector<int>{120, 220, 380}));
        EXPECT_EQ(line->get_default_top_thickness_index(), 1);
        EXPECT_EQ(line->get_default_height_index(), 1);
    }
}

// The policies are compared by address: a call without a door and one with a fresh door must yield
// the very same object, and variant 1 a different one that is not null.
TEST(velmo_info, door_variant_1_gets_the_high_gloss_policy)
{
    const velmo_up_info line;
    catalogue_doubles::turning_door_double door;
    const turning_door_info* standard = line.get_turning_door_info(nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(line.get_turning_door_info(&door), standard);
    // The same door object is changed between the calls, so the answer has to follow the door's
    // current variant and not one remembered from an earlier call.
    door.set_door_variant(1);
    EXPECT_NE(line.get_turning_door_info(&door), standard);
    EXPECT_NE(line.get_turning_door_info(&door), nullptr);
    // Variant 2 returns to the standard policy, so the choice depends on the value 1 and not on
    // the variant merely being set.
    door.set_door_variant(2);
    EXPECT_EQ(line.get_turning_door_info(&door), standard);
}

TEST(torva_info, module_positions_count_from_1240_above_the_base)
{
    const torva22_info line;
    // Part raster 610, 930, ..., 3490, 3810, ...
    const std::vector<std::pair<int, int>> cases = {{5000, 5050}, {1850, 1850}, {4900, 5050}};
    // The value is taken down by 1240, snapped on the part raster and moved up again. For 5000
    // that is 3760, nearest raster value 3810, result 5050. For 4900 it is 3660, which is 170 from
    // 3490 and 150 from 3810, so the result is 5050 too.
    for (const auto& [value, expected] : cases) {
        int out = 0;
        ASSERT_TRUE(line.snap_module_position(value, out, 0, 30000, nullptr, nullptr)) << value;
        EXPECT_EQ(out, expected) << value;
    }
    // Parts use the raster directly, without the 1240 shift. The wanted 3800 is closest to 3810,
    // which is 50 above the limit for this panel, so the value one step of 320 lower is expected.
    plain_part panel(nullptr);
    panel.set_height(5000);
    int out = 0;
    // A part 5000 high: nothing above 5000 - 110 - 1130 = 3760.
    ASSERT_TRUE(line.snap_part_position(3800, out, 0, 30000, &panel, 0));
    EXPECT_EQ(out, 3490);
}

// The 38 mm section box is 160 higher than the 22 mm one, the same amount by which the board
// thicknesses 380 and 220 differ. The drawer box stays at 3600 in both lines, so the height kind
// and the line both have to be taken into account.
TEST(torva_info, the_38mm_section_box_is_3760_high)
{
    const torva22_info t22;
    const torva38_info t38;
    EXPECT_EQ(t38.get_standard_part_height(nullptr, std_height_section_box), 3760);
    EXPECT_EQ(t38.get_standard_part_height(nullptr, std_height_drawer_box), 3600);
    EXPECT_EQ(t22.get_standard_part_height(nullptr, std_height_section_box), 3600);
    EXPECT_EQ(t22.get_standard_part_height(nullptr, std_height_drawer_box), 3600);
}

// Flap, drawer and cabinet are the same stub class; the flag set on the part is what selects the
// limits. A part with neither flag gets the line's own height limits, 2000 to 14000.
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
    // Flaps have no depth limit of their own and fall back to the line's minimum, whereas drawers
    // raise it to 3330.
    EXPECT_EQ(line.get_min_depth(&flap), 3000) << "the cabinet's";
    EXPECT_EQ(line.get_min_width(&drawer), 4000);
    EXPECT_EQ(line.get_max_width(&drawer), 10000);
    EXPECT_EQ(line.get_min_height(&drawer), 2000);
    EXPECT_EQ(line.get_max_height(&drawer), 6000);
    EXPECT_EQ(line.get_min_depth(&drawer), 3330);
    EXPECT_EQ(line.get_min_height(&cabinet), 2000);
    EXPECT_EQ(line.get_max_height(&cabinet), 14000);
    // The drawer results fit steps of 1000 held between 2000 and 6000: 4400 goes down to 4000,
    // 4600 up to 5000, and 7000 is cut to 6000. A negative height is snapped by its size and keeps
    // its sign.
    const std::vector<std::pair<int, int>> heights = {{4400, 4000}, {7000, 6000}, {1500, 2000},
                                                      {4600, 5000}, {-4400, -4000}, {3000, 3000}};
    for (const auto& [height, snapped] : heights) {
        EXPECT_EQ(line.snap_element_height(&drawer, height), snapped) << height;
        // The flap is returned unchanged even at 7000, above its maximum height of 4060. Snapping
        // does not enforce the flap's limits; those have to be asked for separately.
        EXPECT_EQ(line.snap_element_height(&flap, height), height) << "a flap keeps " << height;
    }
    // Widths are left alone even for drawers, which do have their heights snapped.
    EXPECT_EQ(line.snap_element_width(&drawer, 4321), 4321);
    EXPECT_EQ(line.get_front_allowance(nullptr), 100);
    EXPECT_NE(line.get_turning_door_info(nullptr), nullptr);
}

} // namespace catalogue_policies_velmo_info_test

namespace catalogue_policies_velmo_info_test {

// The ids are collected in the registry's own order and compared as a whole, so a missing line, a
// swapped pair or an id registered twice all fail. Other lines may stand in between, because ids
// outside the list are skipped.
TEST(line_registry, builds_the_lines_from_sennet_to_torva_in_table_order)
{
    // Fills the shared registry, which has to happen before any listing or lookup below.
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
    // The cast yields null both when the id is not found and when the object is of another class,
    // so one check covers both.
    EXPECT_NE(dynamic_cast<const gandor_info*>(find_interior_info("gandor_38")), nullptr);
    EXPECT_NE(dynamic_cast<const torva_info*>(find_interior_info("torva_38")), nullptr);
    // Comes last, since the pointers obtained from the registry must not be used after it is
    // freed.
    free_interior_policies();
}

} // namespace catalogue_policies_velmo_info_test

// The colour rules of the wall, commode, island, Torva and Brantel lines on a
// fixture repository (the seed catalogue holds none of these groups).

namespace catalogue_policies_velmo_info_test {

using test_colours::grouped_colour;
using zel::object_color;

// Gives any part stub a fixed height and colour. The colour is returned as stored, possibly empty,
// so a test decides exactly what a policy sees when it asks the part.
template <class Base> class coloured : public Base
{
public:
    explicit coloured(int height = 0, refcount_ptr<object_color> colour = {}) : Base(nullptr), m_colour(colour)
    {
        // The base depends on the template parameter, so without this-> the compiler would not
        // look for set_height in it.
        this->set_height(height);
    }
    refcount_ptr<object_color> get_color() const override { return m_colour; }

private:
    refcount_ptr<object_color> m_colour;
};

// The base class makes this a wall add-on panel; the rule tests set nothing else on it.
class addon_panel : public coloured<model_stubs::interior_object_stub<zel::wall_addon_panel>>
{
public:
    using coloured::coloured;
    bool is_rotated() const override { return false; }
};

class box : public coloured<model_stubs::interior_object_stub<zel::section_box>>
{
public:
    using coloured::coloured;
    int get_clearance() const override { return 0; }
};

using bracket = coloured<model_stubs::interior_object_stub<zel::torva_mounting_bracket>>;
using side_profile = coloured<model_stubs::interior_object_stub<zel::torva_side_profile>>;
using closing_profile = coloured<model_stubs::interior_object_stub<zel::torva_closing_profile>>;
using torva_rod = coloured<model_stubs::interior_object_stub<zel::rod>>;
// Widening and splitting are fixed to "no" and to empty actions, which leaves the height as the
// property that separates the 12 mm from the 22 mm plate.
class top_plate : public coloured<model_stubs::interior_object_stub<zel::pellam_commode_top_plate>>
{
public:
    using coloured::coloured;
    bool can_widen(int) const override { return false; }
    void widen(int) override {}
    bool is_widened() const override { return false; }
    void split() override {}
};
using island_top = coloured<model_stubs::interior_object_stub<zel::velmo_top>>;
using board = coloured<model_stubs::interior_object_stub<zel::interior_object>>;

// The colour repositories are global state, so they are emptied before and after each test. The
// colours are spread over the groups so that a kept colour and a default can be told apart in the
// results.
class own_colours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        // This default is in neither the 12 mm nor the lacquer group. When it comes back for an
        // add-on panel or a section box, the asked colour has been replaced.
        rundvik_default = grouped_colour("C_RUNDVIK_DEFAULT", {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", rundvik_default);
        velmo_default = grouped_colour("C_VELMO_DEFAULT", {"VELMO_ALL"});
        zel::add_default_color("DEFAULT_VELMO", velmo_default);
        lacquer_default = grouped_colour("C_LACQUER_DEFAULT", {"TORVA_LACQUERED_COLORS"});
        zel::add_default_color("DEFAULT_LACQUERED", lacquer_default);
        // Shares its group with the lacquer default but is a different colour, so a bracket that
        // answers black has kept what was asked for.
        black = grouped_colour("C_BLACK", {"TORVA_LACQUERED_COLORS"});
        grey_12 = grouped_colour("C_GREY_12", {"MELAMINE_12MM"});
        // Oak belongs to the groups of the lines but not to the 12 mm or lacquer group. It is
        // therefore accepted for ordinary parts and refused for the special ones.
        oak = grouped_colour("C_OAK", {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL", "VELMO_ALL",
                                       "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
    }
    void TearDown() override { zel::clear_color_repositories(); }

    refcount_ptr<object_color> rundvik_default, velmo_default, lacquer_default, black, grey_12, oak;
};

TEST_F(own_colours, each_line_keeps_its_own_part_kinds_to_their_groups)
{
    const wall_info wall;
    const brantel_info brantel;
    const pellam_commode_info commode;
    const velmo_in_info velmo_in;
    const velmo_up_info velmo_up;
    const torva22_info torva;
    const addon_panel panel;
    // The two heights, 12 mm and 22 mm, decide which rule applies to a commode top: the thin one
    // is held to the 12 mm group, the thick one to the line's group.
    const top_plate plate_12(120);
    const top_plate plate_22(220);
    const island_top top_12(120);
    const box section_box;
    const bracket mounting_bracket;
    const closing_profile closing;
    const torva_rod rod;
    const board shelf;
    // One question to a policy and its expected answer. The line and the part are borrowed from
    // the test's locals; the text names the case when it fails.
    struct colour_case
    {
        const interior_info* line;
        const zel::object* part;
        refcount_ptr<object_color> asked, answered;
        const char* what;
    };
    // Special parts come in pairs: a colour inside the group is returned as asked, one outside it
    // is replaced by a default. Which default depends on the part as well as the line: a Torva
    // section box falls back to the Rundvik default, a Torva bracket to the lacquered one.
    const std::vector<colour_case> cases = {
        {&wall, &panel, grey_12, grey_12, "wall add-on panel in the 12 mm group"},
        {&wall, &panel, oak, rundvik_default, "wall add-on panel outside it"},
        {&wall, &shelf, oak, oak, "other wall parts: the line's group"},
        {&brantel, &panel, grey_12, grey_12, "Brantel add-on panel"},
        {&brantel, &panel, oak, rundvik_default, "Brantel add-on panel outside"},
        {&commode, &plate_12, grey_12, grey_12, "12 mm commode top"},
        {&commode, &plate_12, oak, rundvik_default, "12 mm commode top outside"},
        {&commode, &plate_22, oak, oak, "22 mm commode top: the line's group"},
        {&velmo_in, &top_12, grey_12, grey_12, "12 mm Velmo-In top"},
        {&velmo_in, &top_12, oak, velmo_default, "12 mm Velmo-In top outside"},
        {&velmo_up, &top_12, oak, oak, "Velmo-Up tops follow the line's group"},
        {&torva, &section_box, grey_12, grey_12, "Torva section box"},
        {&torva, &section_box, black, rundvik_default, "Torva section box outside"},
        {&torva, &mounting_bracket, black, black, "Torva bracket lacquered"},
        {&torva, &mounting_bracket, oak, lacquer_default, "Torva bracket outside"},
        {&torva, &rod, oak, lacquer_default, "Torva rod outside"},
        {&torva, &closing, grey_12, lacquer_default, "Torva closing profile outside"},
        {&torva, &shelf, oak, oak, "Torva shelf: the line's group"},
    };
    for (const colour_case& c : cases) {
        EXPECT_EQ(c.line->get_allowed_color(c.asked, c.part, 0), c.answered) << c.what;
    }
    // Without the group the base rules answer.
    zel::get_color_group_repos().erase("TORVA_LACQUERED_COLORS");
    // With the group present the same question gave the lacquered default; now oak is kept, as it
    // is for a Torva shelf.
    EXPECT_EQ(torva.get_allowed_color(oak, &mounting_bracket, 0), oak);
}

TEST_F(own_colours, torva_profiles_do_not_count_for_the_most_used_colour)
{
    const torva22_info torva;
    // The panel has no colour itself, so the answer has to come from its children.
    board panel;
    // Together with the closing profile this makes seven black children against one oak board. Oak
    // can win only if brackets, side profiles and closing profiles are left out of the count.
    for (int i = 0; i < 3; ++i) {
        panel.add_child_object(new bracket(0, black));
        panel.add_child_object(new side_profile(0, black));
    }
    panel.add_child_object(new closing_profile(0, black));
    panel.add_child_object(new board(0, oak));
    EXPECT_EQ(torva.get_most_used_color(&panel), oak);
    // This island has no children to count, so the grey can come from nowhere but the island.
    const velmo_up_info velmo;
    const board island(0, grey_12);
    EXPECT_EQ(velmo.get_most_used_color(&island), grey_12) << "Velmo answers the island's own colour";
}

} // namespace catalogue_policies_velmo_info_test

namespace catalogue_policies_velmo_info_test {

TEST(torva_info, loose_boards_get_every_band_inactive_and_banded_on_two_sides)
{
    const torva22_info line;
    zel::eo_quorvane_object shelf{nullptr};
    shelf.set_id("shelf_1");
    shelf.set_base_id("EOO_TYPE_STD_SHELF");
    // All six faces are switched on first; otherwise finding them inactive afterwards would not
    // prove that the policy switched them off.
    for (int face = 100; face <= 600; face += 100) {
        ASSERT_NE(shelf.get_edge_band_property(face), nullptr) << face;
        shelf.get_edge_band_property(face)->set_active(true);
    }
    line.adapt_eo_edge_bands(&shelf);
    for (int face = 100; face <= 600; face += 100) {
        // Each band is fetched again after the call, so the checks see the state the policy left
        // on the shelf.
        const zel::eoo_edge_band_property* band = shelf.get_edge_band_property(face);
        EXPECT_FALSE(band->is_active()) << face << ": also the back of a standard shelf";
        EXPECT_TRUE(band->get_edge_band().is_type_allowed(zel::edge_band::type_pvc)) << face;
        EXPECT_FALSE(band->get_edge_band().is_type_allowed(zel::edge_band::type_alu)) << face;
    }
}

} // namespace catalogue_policies_velmo_info_test

namespace catalogue_policies_velmo_info_test {

// Above the list the steps of 320 go on: for Velmo 400 + 36 x 320 = 11920 is nearest to 12000, for
// Torva 610 + 36 x 320 = 12130. Below the list there is no such continuation, and 300 goes up to
// the first value, 400.
TEST(part_rasters, run_on_above_their_last_listed_value)
{
    const velmo_in_info velmo;
    const torva38_info torva;
    const brantel_info brantel;
    const dalent_island_info island;
    const dalent_commode_info commode;
    const std::vector<std::tuple<const interior_info*, int, int>> cases = {
        {&velmo, 12000, 11920}, {&velmo, 300, 400},     {&torva, 12000, 12130}, {&torva, 700, 610},
        {&brantel, 12000, 11920}, {&island, 12000, 11950}, {&commode, 12000, 11950}, {&island, 100, 430},
    };
    for (const auto& [line, value, snapped] : cases) {
        int out = 0;
        // The range is far wider than any value in the table and no part is passed, so neither
        // limit can influence the result and the raster alone decides.
        ASSERT_TRUE(line->snap_part_position(value, out, -100000, 100000, nullptr, 1)) << line->get_id();
        EXPECT_EQ(out, snapped) << line->get_id() << " " << value;
    }
}

} // namespace catalogue_policies_velmo_info_test
