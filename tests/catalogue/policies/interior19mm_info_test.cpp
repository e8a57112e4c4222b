// The Dalent 18 mm, Vardun 19 mm and Pravik 19 mm line policies: their
// values, Dalent's second part raster, the 19 mm board and blende snaps, the
// Pravik separation, article codes, colours and door policies.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/interior_19mm/drawers_19mm.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_policies_interior19mm_info_test {

using catalogue_doubles::backpanel_double;
using catalogue_doubles::drawer_box_variable_double;
using catalogue_doubles::drawer_sub_module_double;
using catalogue_doubles::module_internal_side_double;
using catalogue_doubles::module_side_double;
using catalogue_doubles::shelf_double;
using catalogue_doubles::turning_door_double;
using catalogue_doubles::variable_size_drawer_blende_double;
using test_colours::grouped_colour;

using module = model_stubs::module_stub<zel::module>;

// A part of an interior class, answering the given class id and size.
template <class Base> class part : public model_stubs::interior_object_stub<Base>
{
public:
    // The class id is a constructor argument because some policies recognise a part by its id and
    // not by its C++ type; the shoe rack in the article code test is a plain interior object that
    // differs from any other only in this string.
    explicit part(std::string id = "test_part") : model_stubs::interior_object_stub<Base>(nullptr), type(std::move(id))
    {
    }
    std::string class_id() const override { return type; }
    std::string type;
};

using plain_part = part<zel::interior_object>;

class section_box_part : public part<zel::section_box>
{
public:
    int get_clearance() const override { return 0; }
};

// The Pravik separation standing alone: it takes the size it is given.
class separation_part : public part<zel::interior_new_19mm_separation>
{
public:
    // Reports success and leaves the vector as passed, so depths such as 4499 and 4500 are not
    // adjusted here before the policy compares them with its depth limit.
    bool adapt_size(vector3<int>&) override { return true; }
};

// Derives from the drawer class itself, not from a stub, so the policy meets the type it selects
// its drawer rules by. The same holds for the Pravik drawer below.
class vardun_drawer : public zel::interior_19mm_variable_size_drawer
{
public:
    vardun_drawer() : interior_19mm_variable_size_drawer(nullptr) {}
};

class pravik_drawer : public zel::interior_new_19mm_variable_size_drawer
{
public:
    pravik_drawer() : interior_new_19mm_variable_size_drawer(nullptr) {}
};

// One table drives the three lines: whatever differs between them is a column, and whatever they
// share is a literal in the loop. A value that becomes different for one line has to move from the
// loop into the row.
TEST(Interior19mmLines, ValuesOfTheThreeLines)
{
    const interiordalent18mm_info dalent;
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    struct row
    {
        // Kept as rundvik_info because the side colour key, the raster variant distances, the
        // drawer-block tops and raster C are asked through this type; the other getters go through
        // interior_info.
        const rundvik_info& line;
        const char* id;
        const char* name;
        int thickness;
        std::vector<int> heights, depths;
        vector3<int> min_size, max_size;
        int shelf_min_width, front_setback, base_height, door_offset, drawer_height_offset, plinth_height;
        int raster_origin, raster_start, standard_part_height;
        // In the two drawer pairs the first number is the answer for true and the second the
        // answer for false; in the plinth pair they are the front and the back inset.
        int drawer_min[2], drawer_gap[2], drawer_bottom_gap, drawer_extra, plinth_insets[2];
        int ceiling_clearance, corner_depth, lowboard;
        const char *default_key, *allowed_key, *side_key, *eo_key, *key6, *key12, *key13;
        bool custom_heights, hole_raster, raster_levels, keeps_extras, section_boxes;
        // The first distance belongs to raster variant -1, the second to variant 1. Only Dalent
        // has two different ones, 330 and 362.
        int variant_distance[2];
        const char* board;
    };
    // The rows are filled by position, so a new member of row needs its value at the same place in
    // all three. The raster start is a whole number of 320 steps in each line: 11 steps make
    // Dalent's 3520, and 12 make the 3840 of the 19 mm lines. The origin is a separate value and
    // differs even between Vardun (1100) and Pravik (100).
    const row rows[] = {
        {dalent, "dalent18", "Dalent", 180, {8520, 13320, 21320, 27720}, {5000, 6000}, {4000, 4290, 3650},
         {10000, 27720, 6000}, 4000, 90, 20, 100, 0, 670, 110, 3520, 3320, {1880, 1560}, {70, 70}, 70, 0, {0, 0},
         180, 4000, -1, "DEFAULT_DALENT_INTERIOR", "DALENT_INTERIOR_ALL", "DALENT_INTERIOR_ALL",
         "COLGR_EO_DISP_MELAMINE", "", "DEFAULT_DALENT_INTERIOR", "", false, true, false, false, false, {330, 362},
         "board_rundvik"},
        {vardun, "qrvvardun19", "19 mm", 190, {8570, 13370, 22330, 27770}, {5050, 6000}, {2000, 4410, 2750},
         {10000, 27770, 6000}, 1500, 80, 700, 790, 720, 700, 1100, 3840, 3630, {1870, 1190}, {160, 70}, 70, 10,
         {30, 30}, 220, 1500, 15000, "DEFAULT_RUNDVIK_INTERIOR", "INTERIOR_19MM_ALL", "INTERIOR_19MM_ALL",
         "COLGR_EO_DISP_MELAMINE_AND_ZOOM", "MELAMINE_12MM", "DEFAULT_RUNDVIK_INTERIOR",
         "ALLOWED_BACKWALL_GLASS_COLORS_RUNDVIK", true, false, true, false, true, {365, 365}, "board_interior19mm"},
        {pravik, "qrvpravik19", "Pravik 19 mm", 190, {8530, 13330, 22290, 27730}, {5050, 6000}, {2000, 4410, 2020},
         {10000, 27770, 6000}, 1500, 80, 660, 715, 640, 660, 100, 3840, 3630, {1880, 1880}, {165, 75}, 75, 10,
         {20, 20}, 220, 1500, 15000, "DEFAULT_INTERIOR_PRAVIK_19MM", "INTERIOR_NEW_19MM_ALL",
         "INTERIOR_NEW_19MM_ALL", "COLGR_EO_DISP_MELAMINE_AND_ZOOM", "INTERIOR_NEW_19MM_ALL",
         "DEFAULT_INTERIOR_PRAVIK_19MM", "", true, false, true, true, true, {365, 365}, "board_interiornew19mm"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        // The upcast sends the calls below through the general interface, the way code that holds
        // only an interior_info would make them.
        const interior_info& line = r.line;
        EXPECT_EQ(line.get_id(), r.id);
        EXPECT_EQ(line.get_display_name(), r.name);
        EXPECT_EQ(line.get_line_thickness(), r.thickness);
        EXPECT_EQ(line.get_standard_widths(), (std::vector<int>{4500, 5500, 7000, 9000, 10000}));
        EXPECT_EQ(line.get_standard_heights(), r.heights);
        EXPECT_EQ(line.get_standard_depths(), r.depths);
        EXPECT_EQ(line.get_min_width(nullptr), r.min_size.x);
        EXPECT_EQ(line.get_min_height(nullptr), r.min_size.y);
        EXPECT_EQ(line.get_min_depth(nullptr), r.min_size.z);
        EXPECT_EQ(line.get_max_width(nullptr), r.max_size.x);
        EXPECT_EQ(line.get_max_height(nullptr), r.max_size.y);
        EXPECT_EQ(line.get_max_depth(nullptr), r.max_size.z);
        EXPECT_EQ(line.get_shelf_min_width(), r.shelf_min_width);
        EXPECT_EQ(line.get_front_setback(nullptr, nullptr), r.front_setback);
        EXPECT_EQ(line.get_base_height(), r.base_height);
        EXPECT_EQ(line.get_turning_door_offset(), r.door_offset);
        EXPECT_EQ(line.get_drawer_height_offset(), r.drawer_height_offset);
        EXPECT_EQ(line.get_plinth_height(false), r.plinth_height);
        EXPECT_EQ(line.get_raster_origin(), r.raster_origin);
        EXPECT_EQ(line.get_raster_step(), 320);
        EXPECT_EQ(line.get_raster_start_height(0), r.raster_start);
        EXPECT_EQ(line.get_raster_start_height(5), r.raster_start) << "whatever the count";
        // Drawer boxes and section boxes share one standard height per line, and a name the policy
        // does not know gives 0 instead of an error.
        EXPECT_EQ(line.get_standard_part_height(nullptr, std_height_drawer_box), r.standard_part_height);
        EXPECT_EQ(line.get_standard_part_height(nullptr, std_height_section_box), r.standard_part_height);
        EXPECT_EQ(line.get_standard_part_height(nullptr, "OTHER"), 0);
        EXPECT_EQ(line.get_drawer_min_height(true), r.drawer_min[0]);
        EXPECT_EQ(line.get_drawer_min_height(false), r.drawer_min[1]);
        EXPECT_EQ(line.get_drawer_gap(true), r.drawer_gap[0]);
        EXPECT_EQ(line.get_drawer_gap(false), r.drawer_gap[1]);
        EXPECT_EQ(line.get_drawer_bottom_gap(), r.drawer_bottom_gap);
        EXPECT_EQ(line.get_drawer_extra(nullptr), r.drawer_extra);
        EXPECT_EQ(line.get_plinth_inset_front(), r.plinth_insets[0]);
        EXPECT_EQ(line.get_plinth_inset_back(), r.plinth_insets[1]);
        EXPECT_EQ(line.get_ceiling_clearance(), r.ceiling_clearance);
        EXPECT_EQ(line.get_corner_depth(), r.corner_depth);
        EXPECT_EQ(line.get_lowboard_limit(), r.lowboard);
        EXPECT_EQ(line.get_corner_width_type0(), 10000);
        EXPECT_EQ(line.get_fitting_depth(), 3650);
        EXPECT_EQ(line.get_backpanel_space(), 100);
        EXPECT_EQ(line.get_backpanel_profile_size(), 250);
        EXPECT_EQ(line.get_backpanel_position_offset(), 100);
        EXPECT_EQ(line.get_height_allowance(nullptr), 100);
        EXPECT_EQ(line.get_default_color_key(), r.default_key);
        EXPECT_EQ(line.get_allowed_colors_key(), r.allowed_key);
        EXPECT_EQ(r.line.get_side_color_key(), r.side_key);
        EXPECT_EQ(line.get_eo_display_group_key(), r.eo_key);
        EXPECT_EQ(line.part_color_key(6), r.key6);
        EXPECT_EQ(line.part_color_key(12), r.key12);
        EXPECT_EQ(line.part_color_key(13), r.key13);
        EXPECT_EQ(line.offers_custom_heights(nullptr), r.custom_heights);
        EXPECT_EQ(line.uses_hole_raster(), r.hole_raster);
        EXPECT_EQ(line.uses_raster_levels(), r.raster_levels);
        EXPECT_EQ(line.keeps_shelf_extras(nullptr), r.keeps_extras);
        EXPECT_EQ(line.allows_section_boxes(), r.section_boxes);
        EXPECT_EQ(r.line.get_raster_variant_distance(-1), r.variant_distance[0]);
        EXPECT_EQ(r.line.get_raster_variant_distance(1), r.variant_distance[1]);
        // Compares pointers: the line must hand out the same board object that the lookup by name
        // finds, not an equal copy.
        EXPECT_EQ(line.get_board_info(), find_board_info(r.board));
        // Nothing of the Rundvik values: no drawer-block tops, no raster C, no standard filling in Dalent.
        EXPECT_EQ(r.line.get_drawer_block_top(0), 0);
        EXPECT_EQ(r.line.get_drawer_block_top(1), 0);
        EXPECT_TRUE(r.line.get_raster_c().empty());
        // No column of its own: in these three lines the standard filling goes together with
        // custom heights, so Dalent answers false to both and the 19 mm lines true. A line that
        // separates the two needs a new column.
        EXPECT_EQ(line.creates_standard_filling(), r.custom_heights);
        EXPECT_FALSE(line.allows_full_room_height());
        EXPECT_FALSE(line.shows_blende_text());
        EXPECT_TRUE(line.depth_excludes_backpanel());
        EXPECT_TRUE(line.shortens_internal_sides());
        EXPECT_TRUE(line.uses_line_raster());
    }
    // The 19 mm lines differ from each other in these only.
    EXPECT_FALSE(vardun.plinth_skips_corner_offset());
    // This flag is what lets the Pravik plinth be treated differently at corners although most
    // plinth values of the two lines have the same form.
    EXPECT_TRUE(pravik.plinth_skips_corner_offset());
    EXPECT_EQ(vardun.get_drawer_max_height(true), 2830);
    EXPECT_EQ(pravik.get_drawer_max_height(false), 2840);
    EXPECT_EQ(dalent.get_drawer_max_height(false), 2360);
    EXPECT_TRUE(dalent.get_drawer_raster_d().empty());
    EXPECT_TRUE(vardun.get_drawer_raster_d().empty());
    // Only Pravik has a raster D for drawers; the drawer positions further down snap on it.
    EXPECT_FALSE(pravik.get_drawer_raster_d().empty());
}

// In a module of raster variant 1 Dalent snaps on 110, 3630, 7150 ... up to 27720.
TEST(Interior19mmLines, DalentSnapsOnTheSecondRasterInModulesOfRasterVariantOne)
{
    const interiordalent18mm_info dalent;
    // The raster is chosen by the module passed along with the position, so the test needs one
    // module set to variant 1 and one left as constructed, which answers as variant 0.
    module second(nullptr);
    second.set_raster_variant(1);
    module standard(nullptr);
    struct snap_case
    {
        const char* name;
        const zel::module* in;
        int value, low, high;
        bool snapped;
        // Holds -1 where nothing snaps; the loop then compares only the returned flag.
        int out;
    };
    // The second raster runs 110 + 3520 * n, the last regular step being 110 + 7 * 3520 = 24750.
    // The next would be 28270, past the end, so 27720 closes the range as a shorter step. That is
    // why 26000 goes down to 24750 (1250 away against 1720) and 27000 up to 27720. On the 32 mm
    // raster 5000 becomes 110 + 15 * 320 = 4910.
    const snap_case cases[] = {
        {"the first step", &second, 100, 0, 30000, true, 110},
        {"the second step", &second, 3000, 0, 30000, true, 3630},
        {"the third step", &second, 6000, 0, 30000, true, 7150},
        {"the last step before the top", &second, 26000, 0, 30000, true, 24750},
        {"the top of the range", &second, 27000, 0, 30000, true, 27720},
        {"above the range", &second, 29000, 0, 30000, true, 27720},
        {"bounded to the step below", &second, 6000, 0, 7000, true, 3630},
        {"no step within the bounds", &second, 5000, 4000, 7000, false, -1},
        {"variant 0 on the 32 mm raster", &standard, 5000, 0, 30000, true, 4910},
        {"without a module on the 32 mm raster", nullptr, 3000, 0, 30000, true, 2990},
    };
    for (const snap_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a value that no raster step can have, so a success that leaves out unwritten
        // shows up.
        int out = -1;
        EXPECT_EQ(dalent.snap_part_position(c.value, out, c.low, c.high, c.in, 0), c.snapped);
        if (c.snapped) {
            EXPECT_EQ(out, c.out);
        }
    }
    // The same raster with an offset: the height less the offset snaps, the offset is added back.
    EXPECT_EQ(dalent.snap_second_raster_position({0, 3100, 0}, 0, 30000, 100), 3730);
    // This call returns a height and has no flag for failure. Neither 3630 nor 7150 lies between
    // 4000 and 7000, so the asked 5000 comes back unsnapped with the offset of 100 added.
    EXPECT_EQ(dalent.snap_second_raster_position({0, 5000, 0}, 4000, 7000, 100), 5100) << "nothing fits";
    // Centred: a 18 mm board snaps by its middle.
    int out = 0;
    // Half the board, 90, is taken off before snapping and added again after it: 4910 is itself a
    // raster value, so 5000 comes back unchanged.
    EXPECT_TRUE(dalent.snap_centred_position(5000, out, 0, 30000));
    EXPECT_EQ(out, 4910 + 90);
    out = -1;
    // The middle, 5000, would lie within these bounds, yet the call fails: the bounds apply to the
    // raster value, and 4910 is below 4950 while the next one, 5230, is above 5100. On failure out
    // keeps what the caller put in.
    EXPECT_FALSE(dalent.snap_centred_position(5000, out, 4950, 5100));
    EXPECT_EQ(out, -1);
}

// The same height of 5000 is asked for a bare position, a module, a door, a drawer and a board,
// because the kind of part decides what is added to the raster value.
TEST(Interior19mmLines, TheNineteenMillimetreLinesSnapOnThePartRasterLessTheirFrontSetback)
{
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    module second(nullptr);
    second.set_raster_variant(1);
    // Variant 1 and a switch height are set on purpose: in a line with a second raster they could
    // change the answer, and here they must not.
    second.set_raster_switch_height(20000);
    turning_door_double door;
    zel::variable_size_drawer drawer(nullptr);
    plain_part board;
    struct snap_case
    {
        const char* name;
        const interior19mm_line_info& line;
        int value;
        int part, module, part_for_door, part_for_drawer, part_for_board;
    };
    // Vardun: 1100 + 320 n; Pravik: 100 + 320 n. A board lies 110 (190 - 80) above its raster value.
    const snap_case cases[] = {
        {"Vardun", vardun, 5000, 4940, 5050, 4955, 4955, 4940},
        {"Pravik", pravik, 5000, 4900, 5010, 4915, 4915, 4900},
    };
    for (const snap_case& c : cases) {
        SCOPED_TRACE(c.name);
        int out = 0;
        EXPECT_TRUE(c.line.snap_part_position(c.value, out, 0, 30000, &second, 1));
        EXPECT_EQ(out, c.part) << "no raster C and no second raster, whatever the module";
        EXPECT_TRUE(c.line.snap_module_position(c.value, out, 0, 30000, &second, nullptr));
        EXPECT_EQ(out, c.module);
        EXPECT_TRUE(c.line.snap_part_position_for(c.value, out, 0, 30000, &door, nullptr, 0));
        EXPECT_EQ(out, c.part_for_door);
        EXPECT_TRUE(c.line.snap_part_position_for(c.value, out, 0, 30000, &drawer, nullptr, 0));
        EXPECT_EQ(out, c.part_for_drawer);
        EXPECT_TRUE(c.line.snap_part_position_for(c.value, out, 0, 30000, &board, nullptr, 0));
        EXPECT_EQ(out, c.part_for_board);
        EXPECT_TRUE(c.line.allows_raster_variant(0));
        for (int variant : {-1, 1}) {
            EXPECT_FALSE(c.line.allows_raster_variant(variant)) << variant;
            // The distance is answered even for variants that the line does not allow, so it
            // cannot be used to find out whether a variant is allowed.
            EXPECT_EQ(c.line.get_raster_variant_distance(variant), 365) << variant;
        }
        // The size is needed only for the top offset, which is the part's height less 95, half of
        // the 190 board.
        board.set_size({4000, 3000, 5000});
        EXPECT_EQ(c.line.get_part_top_offset(&board), 3000 - 95);
        // The same board is used again for the next line, whose snap is to start from a part
        // without a size, as it did for the first line.
        board.set_size({0, 0, 0});
    }
    // A module bounded below its next raster value.
    int out = 0;
    // The upper bound applies to the finished position: 4940 is below 5000, but with its 110 it
    // would reach 5050, so the step below, 4620, is taken and gives 4730.
    EXPECT_TRUE(vardun.snap_module_position(5000, out, 0, 5000, nullptr, nullptr));
    EXPECT_EQ(out, 4620 + 110);
    // Nothing within the bounds: false, and the value the caller keeps stays (D-367).
    out = -1;
    // The lower bound is compared with the raster value before the 110 is added. 4620 is below
    // 4700, although 4730 would be inside, and 4940 is too high for the upper bound, so nothing is
    // left. The door call fails as well, since no raster value lies between 4700 and 4800.
    EXPECT_FALSE(vardun.snap_module_position(5000, out, 4700, 5000, nullptr, nullptr));
    EXPECT_FALSE(vardun.snap_part_position_for(5000, out, 4700, 4800, &door, nullptr, 0));
    EXPECT_EQ(out, -1);
}

// Blendes and drawers use coarser rasters of 960 than the parts do, and each line starts them at
// its own height.
TEST(Interior19mmLines, BlendesSnapOnDrawerRasterEAndPravikDrawersOnRasterD)
{
    const interiordalent18mm_info dalent;
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    struct blende_case
    {
        const char* name;
        const rundvik_info& line;
        int height, low, high;
        // Two answers for one height: the blende's own position and the position used while
        // placing it. Both start from the same raster E value and differ in what is added to it.
        int blende, placing;
    };
    // Raster E: Dalent 2010 + 960 n, Vardun 1865 + 960 n, Pravik 1825 + 960 n.
    const blende_case cases[] = {
        {"Dalent", dalent, 5000, 0, 30000, 4890 - 1810, 4890 + 110 - 180},
        {"Dalent, nothing fits", dalent, 5000, 5100, 5500, 5000, 5000 - 180},
        {"Vardun", vardun, 5000, 0, 30000, 4745 - 975, 4745 + 945 - 190},
        {"Vardun, nothing fits", vardun, 5000, 5000, 5500, 5000, 5000 - 190},
        {"Pravik", pravik, 5000, 0, 30000, 4705 - 975, 4705 + 945 - 190},
    };
    // For Dalent, 5000 snaps to 2010 + 3 * 960 = 4890, so the blende lies at 3080 and the placing
    // position at 4820. When no raster value fits, the offsets fall away too: the blende answer is
    // the asked height itself, and the placing answer is that height less the board thickness, for
    // example 5000 - 190 = 4810 in Vardun.
    for (const blende_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.snap_blende_position(true, {0, c.height, 0}, c.low, c.high), c.blende);
        EXPECT_EQ(c.line.snap_blende_placing_position(false, {0, c.height, 0}, c.low, c.high), c.placing);
    }
    // Pravik drawers: raster D (1710 + 960 n) also when the fine raster is asked.
    EXPECT_EQ(pravik.snap_drawer_position(2, true, {0, 5000, 0}, 0, 30000, 0), 4590);
    // The offset comes off before snapping: 5100 - 100 = 5000 is nearest to 4590, and 100 is added
    // back. Snapping 5100 directly would have chosen 5550, which is only 450 away against 510.
    EXPECT_EQ(pravik.snap_drawer_position(2, false, {0, 5100, 0}, 0, 30000, 100), 4590 + 100);
    // With 0 as the first argument there is no raster to snap on, and the answer is 0, not the
    // asked height.
    EXPECT_EQ(pravik.snap_drawer_position(0, true, {0, 5000, 0}, 0, 30000, 0), 0) << "no drawer-block tops";
}

// The minimum height of a separation depends on its depth, whereas the maximum of 4930 does not.
// Other parts keep the line's own limits.
TEST(Interior19mmLines, ThePravikSeparationIsLowerWhenDeep)
{
    const interiornew19mm_info pravik;
    const interior19mm_info vardun;
    separation_part separation;
    struct depth_case
    {
        int depth, min_height;
    };
    // 4500 and 4499 pin the limit: from 4500 on the lower minimum of 2370 applies, and one unit
    // less already needs 4290. A depth of 0 counts as shallow.
    for (const depth_case& c : {depth_case{4500, 2370}, depth_case{4499, 4290}, depth_case{6000, 2370},
                                depth_case{0, 4290}}) {
        separation.set_size({4000, 3000, c.depth});
        EXPECT_EQ(pravik.get_min_height(&separation), c.min_height) << c.depth;
        EXPECT_EQ(pravik.get_max_height(&separation), 4930) << c.depth;
    }
    plain_part other;
    EXPECT_EQ(pravik.get_min_height(&other), 4410);
    EXPECT_EQ(pravik.get_max_height(&other), 27770);
    // The separation still has depth 0 here, for which Pravik answered 4290, so 4410 can only be
    // Vardun's general minimum.
    EXPECT_EQ(vardun.get_min_height(&separation), 4410) << "the Pravik separation's rule is Pravik's";

    // A sliding-top shelf keeps no extras in Pravik.
    shelf_double sliding(3);
    // The two shelves differ only in the type given to the constructor, 3 and 0. The line answered
    // true for a null shelf in the table of values, so type 3 is an exception to a general yes.
    shelf_double plain(0);
    EXPECT_FALSE(pravik.keeps_shelf_extras(&sliding));
    EXPECT_TRUE(pravik.keeps_shelf_extras(&plain));
}

// The same parts are put to all three lines. Dalent and Pravik have separate code tables, and an
// empty string means that the line has no code for the part.
TEST(Interior19mmLines, ArticleAndGroupCodesOfDalentAndPravik)
{
    const interiordalent18mm_info dalent;
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    module_side_double side;
    module_internal_side_double internal_side;
    backpanel_double back;
    shelf_double shelf(0);
    part<zel::shoe_shelf> shoe_shelf;
    part<zel::plinth> plinth;
    // An ordinary interior object that only carries the shoe rack's class id. It gets I905 in
    // Pravik, while other, of the same C++ class with the default id, gets an empty code.
    plain_part shoe_rack(zel::qrv_shoe_rack_new);
    part<zel::lift> lift;
    section_box_part box;
    variable_size_drawer_blende_double drawer_blende;
    part<zel::drawer_box_blende> box_blende;
    part<zel::separation> separation;
    drawer_box_variable_double drawer_box;
    turning_door_double door;
    plain_part other;
    struct code_case
    {
        const char* name;
        const zel::object* part;
        const char* dalent;
        // Pravik gives several kinds of part one code: both kinds of module side share I901, and
        // the two blendes and the separation share I907.
        const char* pravik;
    };
    const code_case cases[] = {
        {"module side", &side, "I151", "I901"},
        {"internal side", &internal_side, "", "I901"},
        {"back panel", &back, "I152", "I902"},
        {"shelf", &shelf, "I153", "I903"},
        {"shoe shelf", &shoe_shelf, "", "I905"},
        {"plinth", &plinth, "", "I904"},
        {"shoe rack", &shoe_rack, "", "I905"},
        {"lift", &lift, "I156", ""},
        {"section box", &box, "I161", "I911"},
        {"drawer blende", &drawer_blende, "I157", "I907"},
        {"drawer-box blende", &box_blende, "", "I907"},
        {"separation", &separation, "", "I907"},
        {"variable drawer box", &drawer_box, "", "I909"},
        {"turning door", &door, "F153", "F934"},
        {"anything else", &other, "", ""},
        {"no part", nullptr, "", ""},
    };
    // Vardun has no code for any of these rows. The group code does not depend on the part: Pravik
    // answers _19MM even for a null part, and Dalent an empty string.
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dalent.get_article_code(c.part), c.dalent);
        EXPECT_EQ(pravik.get_article_code(c.part), c.pravik);
        EXPECT_EQ(vardun.get_article_code(c.part), "");
        EXPECT_EQ(pravik.get_part_group_code(c.part), "_19MM");
        EXPECT_EQ(dalent.get_part_group_code(c.part), "");
    }
}

// Vardun and Pravik answer with a door policy of their own type for each variant, whereas Dalent
// has none for some of them, so callers must be ready for a null pointer.
TEST(Interior19mmLines, DoorPoliciesByLineAndVariant)
{
    const interiordalent18mm_info dalent;
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    turning_door_double door;
    for (int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        door.door_variant = variant;
        // Comparing two booleans checks both directions at once: null for variants 1 and 2, and an
        // object for 0 and 3.
        EXPECT_EQ(dalent.get_turning_door_info(&door) == nullptr, variant == 1 || variant == 2);
        // A dynamic_cast of a null pointer gives null, so this check also fails when the line
        // returns no policy at all.
        EXPECT_TRUE(dynamic_cast<const interior19mm_turning_door_info*>(vardun.get_turning_door_info(&door)));
        EXPECT_TRUE(dynamic_cast<const interiornew19mm_turning_door_info*>(pravik.get_turning_door_info(&door)));
    }
    // The loop leaves the door at variant 3; it is set back to 0 to check which type Dalent
    // returns for that variant.
    door.door_variant = 0;
    EXPECT_TRUE(dynamic_cast<const dalent_turning_door_info*>(dalent.get_turning_door_info(&door)));
}

// The colour rules need the repository's groups and, for Vardun's drawers in
// sub-modules, the registry's Rundvik policy.
class Interior19mmColours : public ::testing::Test
{
public:
    // Repositories and registry are both global, so they are emptied before they are filled;
    // otherwise groups or policies from an earlier test could answer in place of these.
    void SetUp() override
    {
        zel::clear_color_repositories();
        free_interior_policies();
        // Only the Rundvik policy is registered. The lines under test are plain locals and need no
        // entry, but Vardun looks up Rundvik for drawers in sub-modules.
        build_interior_policies({make_interior_policy<rundvik_info>});
        dalent_grey = grouped_colour("DALENT_GREY", {"DALENT_INTERIOR_ALL"});
        dalent_default = grouped_colour("DALENT_WHITE", {"DALENT_INTERIOR_ALL"});
        zel::add_default_color("DEFAULT_DALENT_INTERIOR", dalent_default);
        // The two pan colours share one group. White is the one a refused pan colour is replaced
        // with, and grey shows that an accepted one is kept and not turned white.
        std_white = grouped_colour("COL_STD_WHITE", {"INTERIOR_19MM_DRAWERPAN_COLORS"});
        pan_grey = grouped_colour("PAN_GREY", {"INTERIOR_19MM_DRAWERPAN_COLORS"});
        // Oak is accepted by Vardun, Pravik and Rundvik but is outside Dalent's group, the pan
        // colours and the melamine group. It is also the Rundvik default, which the sub-module
        // test relies on.
        oak = grouped_colour("OAK", {"INTERIOR_19MM_ALL", "INTERIOR_NEW_19MM_ALL", "RUNDVIK_INTERIOR_ALL"});
        melamine = grouped_colour("MELAMINE_WHITE", {"MELAMINE_12MM"});
        zel::add_default_color("DEFAULT_MELAMINE", melamine);
        pravik_default = grouped_colour("PRAVIK_WHITE", {"INTERIOR_NEW_19MM_ALL"});
        zel::add_default_color("DEFAULT_INTERIOR_PRAVIK_19MM", pravik_default);
        zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", oak);
        // Red and aluminium are in none of the three lines' own groups: red is there to be
        // refused, aluminium to be accepted by the base rule for the shoe shelf.
        red = grouped_colour("RED", {"ALU_AND_POWDER_COLORS"});
        alu = grouped_colour("ALU", {"PROF_ALU"});
    }
    void TearDown() override
    {
        free_interior_policies();
        zel::clear_color_repositories();
    }
    refcount_ptr<zel::object_color> dalent_grey, dalent_default, std_white, pan_grey, oak, melamine,
        pravik_default, red, alu;
};

// The drawers here have no parent, so Vardun's own rules apply; drawers inside a sub-module are
// covered by the next test.
TEST_F(Interior19mmColours, EachLineKeepsItsPartsToItsGroupsAndFallbacks)
{
    const interiordalent18mm_info dalent;
    const interior19mm_info vardun;
    const interiornew19mm_info pravik;
    section_box_part box;
    vardun_drawer vardun_vsd;
    pravik_drawer pravik_vsd;
    drawer_box_variable_double drawer_box;
    drawer_sub_module_double sub_module;
    part<zel::shoe_shelf> shoe_shelf;
    // A null colour stands for a part that has none yet; the lines answer it with their fallback
    // colour, not with null.
    const refcount_ptr<zel::object_color> none;
    struct colour_case
    {
        const char* name;
        const interior_info& line;
        const zel::object* part;
        refcount_ptr<zel::object_color> asked;
        // Selects which colour of the part is asked. The drawer rows use 1 for the pan and 2 for
        // the third colour.
        int mode;
        refcount_ptr<zel::object_color> answer;
    };
    // Oak asked for one Vardun drawer shows how the mode changes the rule: 0 keeps it as a line
    // colour, 1 turns it into white, 2 into melamine. For mode 2 Vardun consults the melamine
    // group and Pravik its own line group, as their answers for colour key 6 say, hence the
    // different fallbacks. The shoe shelf row shows that Pravik's rule for the third colour does
    // not cover all parts.
    const colour_case cases[] = {
        {"Dalent box in its colours", dalent, &box, dalent_grey, 0, dalent_grey},
        {"Dalent box outside: the Dalent default", dalent, &box, oak, 0, dalent_default},
        {"Dalent box without colour: the Dalent default", dalent, &box, none, 0, dalent_default},
        {"Vardun drawer in the line's colours", vardun, &vardun_vsd, oak, 0, oak},
        {"Vardun drawer pan outside: white", vardun, &vardun_vsd, oak, 1, std_white},
        {"Vardun drawer pan without colour: white", vardun, &drawer_box, none, 1, std_white},
        {"Vardun drawer pan in the pan colours", vardun, &drawer_box, pan_grey, 1, pan_grey},
        {"Vardun third colour outside: melamine", vardun, &vardun_vsd, oak, 2, melamine},
        {"Pravik third colour outside: the Pravik default", pravik, &pravik_vsd, red, 2, pravik_default},
        {"Pravik box outside: the line's default", pravik, &box, red, 0, pravik_default},
        {"Pravik sub-module in its colours", pravik, &sub_module, oak, 0, oak},
        {"Pravik shoe shelf's third colour by the base rule", pravik, &shoe_shelf, alu, 2, alu},
    };
    for (const colour_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.get_allowed_color(c.asked, c.part, c.mode), c.answer);
    }
}

// A Vardun drawer inside a sub-module is judged by the registered Rundvik policy, and the same
// drawer standing alone by Vardun itself. The parent is the only difference between the two
// drawers compared here.
TEST_F(Interior19mmColours, VardunDrawersInSubModulesFollowTheRundvikLine)
{
    const interior19mm_info vardun;
    const interior_info* rundvik = find_interior_info("rundvik");
    // Stops the test here if the registry has no Rundvik policy, since the pointer is dereferenced
    // further down.
    ASSERT_TRUE(rundvik);
    EXPECT_EQ(vardun.get_part_source_info(), rundvik);
    drawer_sub_module_double sub_module;
    auto* in_sub_module = new vardun_drawer;
    // The drawer has to be attached before the policy is asked, because the sub-module is found
    // through the drawer's parent.
    ASSERT_TRUE(sub_module.add_child_object(in_sub_module));
    vardun_drawer loose;
    EXPECT_EQ(vardun.get_drawer_extra(in_sub_module), rundvik->get_drawer_extra(in_sub_module));
    // The literal is checked besides the comparison with Rundvik, so the test also fails if both
    // policies changed together. The loose drawer keeps Vardun's extra of 10.
    EXPECT_EQ(vardun.get_drawer_extra(in_sub_module), 0);
    EXPECT_EQ(vardun.get_drawer_extra(&loose), 10);
    // A pan colour outside the pan colours: the Rundvik rule answers the
    // Rundvik default where Vardun's own rule turns the pan white.
    EXPECT_EQ(vardun.get_allowed_color(oak, in_sub_module, 1), oak);
    EXPECT_EQ(vardun.get_allowed_color(oak, &loose, 1), std_white);

    // Without the registry the line is its own source.
    free_interior_policies();
    // An empty registry must not lead to a null source: the line falls back to itself. The rundvik
    // pointer came from the registry that has just been freed and must not be used from here on.
    // TearDown frees the registry a second time, so that call has to accept an empty one.
    EXPECT_EQ(vardun.get_part_source_info(), &vardun);
}

} // namespace tests_catalogue_policies_interior19mm_info_test
