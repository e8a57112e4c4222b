// The Rundvik line policies: the values of the four lines, snapping of parts
// on both sides of a module's raster switch height, Halvo deluxe places,
// drawer and blende rasters, raster variants, colours and the turning-door
// policy each door gets.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/drawers/drawer_pullouts.h"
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

// A module that keeps the height it is given.
class sized_module : public module
{
public:
    // Built without a parent, so the height this module reports comes from set_size alone.
    sized_module() : module_stub(nullptr) {}
    // Answering the requested height keeps set_size({5000, 20000, 5050}) at a height of 20000. The
    // thickness test depends on this, because it places its boards relative to the module's top.
    int adapt_to_parent_interior(const vector3<int>& size) override { return size.y; }
};

// An object of a given type identifier (for the parts only named by it).
class typed_object : public model_stubs::interior_object_stub<zel::interior_object>
{
public:
    // The identifier is taken by value and moved into type. The object starts without a parent and
    // gets one when a test adds it as a child.
    explicit typed_object(std::string id) : interior_object_stub(nullptr), type(std::move(id)) {}
    // Goes through the copy constructor, so a clone answers the same type identifier as its
    // source.
    zel::object* do_clone() const override { return new typed_object(*this); }
    // Code that compares type identifiers sees the named part here, but a dynamic_cast to that
    // part's class fails. Parts that the rules find by class therefore need the stubs further
    // down.
    std::string class_id() const override { return type; }
    std::string type;
};

// A line with its stored height tables and default size in view.
template <class Line> class exposed : public Line
{
public:
    // Table 0 is checked as table A and table 1 as table B. The index is not checked, and the
    // returned reference is valid only while the line lives. Since Line is a template parameter,
    // the protected-style member names must be reached through this.
    const std::vector<std::pair<int, int>>& height_table(int table) const { return this->m_height_tables[table]; }
    vector3<int> default_size() const { return this->m_default_size; }
};

using height_table = std::vector<std::pair<int, int>>;

// Levels `first` to `last` at `start` plus `step` per level, then the tail.
height_table levels(int first, int last, int start, int step, const height_table& tail = {})
{
    // Both ends count: levels(1, 7, 2430, 1230) ends with level 7 at 2430 + 1230 * 6 = 9810. When
    // first is greater than last, the result is just the tail.
    height_table t;
    for (int level = first; level <= last; ++level) {
        t.emplace_back(level, start + step * (level - first));
    }
    // The tail holds levels that leave the regular step. Level 8 of the 22 mm table is 11050,
    // where the step would give 9810 + 1230 = 11040.
    t.insert(t.end(), tail.begin(), tail.end());
    return t;
}

// The interior classes the Rundvik colour and thickness rules look for.
template <class Base> using stub = model_stubs::interior_object_stub<Base>;

// The geometry answers are all 0 because the thickness test relies on the class alone: the 38 mm
// line gives this part 220 where a plain board gets 380.
class sloped_shelf_part : public stub<zel::sloped_shelf>
{
public:
    sloped_shelf_part() : interior_object_stub(nullptr) {}
    void set_slope(int, const zel::slope_record&) override {}
    int get_slope_length() const override { return 0; }
    int get_flat_width() const override { return 0; }
    int get_lowest_point() const override { return 0; }
};

// Recognised by its class. The 22 mm line checks its colour against the group MELAMINE_12MM and
// not against the wider group of the line.
class section_box_part : public stub<zel::section_box>
{
public:
    section_box_part() : interior_object_stub(nullptr) {}
    int get_clearance() const override { return 0; }
};

// Its third colour, index 2, follows other groups than its first two, so the colour cases ask for
// it with different indices.
class pull_shelf_part : public stub<zel::variable_size_pullshelf>
{
public:
    pull_shelf_part() : interior_object_stub(nullptr) {}
};

// Shares its colour rules with the typed object for the new shoe rack, which is known by its
// identifier and not by this class.
class shoe_rack_part : public stub<zel::shoe_rack>
{
public:
    shoe_rack_part() : interior_object_stub(nullptr) {}
    int get_type() const override { return 0; }
};

// Separates the two thicknesses in the colour cases: a colour that is just in the end-of-life
// group passes on the 22 mm line and falls back to the default on the 38 mm line.
class plinth_part : public stub<zel::plinth>
{
public:
    plinth_part() : interior_object_stub(nullptr) {}
};

// Runs one set of assertions over all four lines. Values that differ come from the row, and values
// written out in the loop must hold for each line, so a new difference between lines needs a new
// column.
TEST(RundvikLines, ValuesOfTheFourLines)
{
    // The rows below keep references to these lines and to the tables inside them, so the four
    // objects have to be declared first and outlive the table.
    const exposed<rundvik_info> r22;
    const exposed<rundvik22_38_info> r22_38;
    const exposed<rundvik38_info> r38;
    const exposed<rundvik38_38_info> r38_38;
    const height_table table_a22 = levels(1, 7, 2430, 1230, {{8, 11050}, {9, 12270}, {10, 13500}});
    const height_table table_a38 = levels(1, 9, 2750, 1230, {{10, 13890}});
    // Level 7 sits at index 6 because the table starts at level 1. The two assertions check the
    // levels helper by known values before its results are used as expectations.
    ASSERT_EQ(table_a22[6], (std::pair<int, int>(7, 9810)));
    ASSERT_EQ(table_a38[8], (std::pair<int, int>(9, 12590)));
    struct row
    {
        // A reference to the common base lets one loop serve the four classes. The tables and the
        // default size travel in columns of their own, since the exposed accessors cannot be
        // reached through this type.
        const rundvik_info& line;
        const height_table& table_a;
        const height_table& table_b;
        vector3<int> default_size;
        const char* id;
        const char* name;
        // Lengths are in tenths of a millimetre: 220 goes with the display name 22 mm and 380 with
        // 38 mm. The thickness of the line and that of its sides are separate values and vary
        // independently.
        int thickness, side_thickness, backpanel_offset, corner_overlap, lower_top, upper_top;
        // The 38 mm lines list each height 160 lower than the 22 mm lines, which is the difference
        // between the boards: 8600 - 160 = 8440 and 27800 - 160 = 27640.
        std::vector<int> heights;
        const char* default_key;
        // The 22 mm lines accept the end-of-life group for ordinary parts, while the side key
        // names a group without end-of-life colours. The two keys must therefore stay separate
        // columns.
        const char* allowed_key;
        const char* side_key;
        const char* variable_drawer_key; // keys (7) and (8)
        const char* key_9;
        // One number serves both getters. It also drops by the board difference, from 5860 to 5860
        // - 160 = 5700.
        int wire_drawer; // limit and depth
        const height_table& expected_table_a;
        // False for the two lines with 38 mm sides: they answer a null turning-door policy even
        // when no particular door is asked about.
        bool has_doors;
        bool office_raster;
        bool asks_front_thickness_and_slopes;
        const char* board;
    };
    // Thicker sides raise the back-panel offset by the full difference, 100 + 160 = 260, and the
    // corner overlap by half of it, 50 + 80 = 130. Thicker shelves raise the lower drawer-block
    // top by 160, from 8320 to 8480, and the upper one by 320, from 12160 to 12480.
    const row rows[] = {
        {r22, r22.height_table(0), r22.height_table(1), r22.default_size(), "rundvik", "22 mm", 220, 220, 100, 50,
         8320, 12160, {8600, 13400, 22360, 27800}, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE",
         "RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "DEFAULT_RUNDVIK_INTERIOR", 5860,
         table_a22, true, true, true, "board_rundvik"},
        {r22_38, r22_38.height_table(0), r22_38.height_table(1), r22_38.default_size(), "rundvik2238", "22 mm", 220,
         380, 260, 130, 8320, 12160, {8600, 13400, 22360, 27800}, "DEFAULT_RUNDVIK_INTERIOR",
         "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE", "RUNDVIK38_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL",
         "DEFAULT_RUNDVIK_INTERIOR", 5860, table_a22, false, true, true, "board_rundvik"},
        {r38, r38.height_table(0), r38.height_table(1), r38.default_size(), "rundvik38", "38 mm", 380, 220, 100, 50,
         8480, 12480, {8440, 13240, 22200, 27640}, "DEFAULT_RUNDVIK38_INTERIOR", "RUNDVIK38_INTERIOR_ALL",
         "RUNDVIK_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER", "DEFAULT_RUNDVIK38_INTERIOR", 5700, table_a38,
         true, false, false, "board_rundvik38mm"},
        {r38_38, r38_38.height_table(0), r38_38.height_table(1), r38_38.default_size(), "rundvik3838", "38 mm", 380,
         380, 260, 130, 8480, 12480, {8440, 13240, 22200, 27640}, "DEFAULT_RUNDVIK38_INTERIOR",
         "RUNDVIK38_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL", "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER",
         "DEFAULT_RUNDVIK38_INTERIOR", 5700, table_a38, false, false, false, "board_rundvik38mm"},
    };
    // The same in the four lines: keys (2) to (6) and (10) to (15), table B.
    const std::pair<int, const char*> shared_keys[] = {
        {2, "ALLOWED_DRAWERBOX_COLORS_RUNDVIK"},  {3, "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK"},
        {4, "DEFAULT_RUNDVIK_INTERIOR"},          {5, "MELAMINE_ALL"},
        {6, "MELAMINE_12MM"},                     {10, "INTERIOR_19MM_DRAWERPAN_COLORS"},
        {11, "ALLOWED_BACKWALL_COLORS_RUNDVIK"},  {12, "DEFAULT_RUNDVIK_INTERIOR"},
        {13, "ALLOWED_BACKWALL_GLASS_COLORS_RUNDVIK"}, {14, "ALLOWED_STEEL_SHELF_COLORS"},
        {15, "DEFAULT_STEEL_SHELF"},
    };
    // Table B does not depend on the board thickness: eleven levels from 2 to 12, the last at 2840
    // + 960 * 10 = 12440.
    const height_table table_b = levels(2, 12, 2840, 960);
    ASSERT_EQ(table_b.back(), (std::pair<int, int>(12, 12440)));
    for (const row& r : rows) {
        // Names the line in each failure message, since the assertions are the same source lines
        // for all four.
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
        EXPECT_EQ(r.line.get_standard_depths(), (std::vector<int>{5050, 6000}));
        EXPECT_EQ(r.line.get_default_color_key(), r.default_key);
        EXPECT_EQ(r.line.get_allowed_colors_key(), r.allowed_key);
        EXPECT_EQ(r.line.get_side_color_key(), r.side_key);
        EXPECT_EQ(r.line.part_color_key(7), r.variable_drawer_key);
        EXPECT_EQ(r.line.part_color_key(8), r.variable_drawer_key);
        EXPECT_EQ(r.line.part_color_key(9), r.key_9);
        for (const auto& [kind, key] : shared_keys) {
            EXPECT_EQ(r.line.part_color_key(kind), key) << "key (" << kind << ")";
        }
        EXPECT_EQ(r.line.get_wire_drawer_limit(), r.wire_drawer);
        EXPECT_EQ(r.line.get_wire_drawer_depth(), r.wire_drawer);
        EXPECT_EQ(r.table_a, r.expected_table_a);
        EXPECT_EQ(r.table_b, table_b);
        // A null door asks for the policy of a door without a variant. The result shows whether
        // the line has turning doors at all.
        EXPECT_EQ(r.line.get_turning_door_info(nullptr) != nullptr, r.has_doors);
        // The variant -1 is allowed for the 22 mm lines alone, yet its distance of 330 is answered
        // by all four. The distance must not be read as a sign that the variant is allowed.
        EXPECT_EQ(r.line.allows_raster_variant(-1), r.office_raster);
        EXPECT_TRUE(r.line.allows_raster_variant(0));
        EXPECT_TRUE(r.line.allows_raster_variant(1));
        EXPECT_FALSE(r.line.allows_raster_variant(2));
        EXPECT_EQ(r.line.get_raster_variant_distance(-1), 330);
        EXPECT_EQ(r.line.get_raster_variant_distance(0), 362);
        // Stops before the comparison, because two failed look-ups would both be null and compare
        // equal.
        ASSERT_TRUE(r.line.get_board_info());
        EXPECT_EQ(r.line.get_board_info(), find_board_info(r.board));
        EXPECT_EQ(r.default_size, vector3<int>(7630, 23490, 5050));
        EXPECT_EQ(r.line.get_min_width(nullptr), 2000);
        EXPECT_EQ(r.line.get_min_height(nullptr), 4290);
        EXPECT_EQ(r.line.get_min_depth(nullptr), 2020);
        EXPECT_EQ(r.line.get_max_width(nullptr), 12000);
        // The maximum height is the same for all lines, so on the 38 mm lines it lies above the
        // tallest standard height of 27640.
        EXPECT_EQ(r.line.get_max_height(nullptr), 27800);
        EXPECT_EQ(r.line.get_max_depth(nullptr), 6000);
        EXPECT_EQ(r.line.get_shelf_min_width(), 1500);
        EXPECT_EQ(r.line.get_front_setback(nullptr, nullptr), 110);
        EXPECT_EQ(r.line.get_backpanel_space(), 100);
        EXPECT_EQ(r.line.get_backpanel_profile_size(), 250);
        EXPECT_EQ(r.line.get_base_height(), 700);
        EXPECT_EQ(r.line.get_corner_free_width(), 2020);
        EXPECT_EQ(r.line.get_plinth_inset_front(), 250);
        EXPECT_EQ(r.line.get_plinth_inset_back(), 30);
        EXPECT_EQ(r.line.get_height_allowance(nullptr), 100);
        EXPECT_EQ(r.line.get_lowboard_limit(), 15000);
        // Together they give the part raster 170 + 320 n that the snap tests below count on, for
        // example 170 + 320 * 21 = 6890.
        EXPECT_EQ(r.line.get_raster_origin(), 170);
        EXPECT_EQ(r.line.get_raster_step(), 320);
        EXPECT_TRUE(r.line.uses_line_raster());
        // The flags the lines set and clear.
        EXPECT_TRUE(r.line.depth_excludes_backpanel());
        EXPECT_TRUE(r.line.creates_standard_filling());
        EXPECT_TRUE(r.line.offers_custom_heights(nullptr));
        EXPECT_TRUE(r.line.allows_shelf_option());
        EXPECT_TRUE(r.line.keeps_shelf_extras(nullptr));
        EXPECT_TRUE(r.line.keeps_shelf_extras_default());
        EXPECT_TRUE(r.line.shortens_internal_sides());
        EXPECT_TRUE(r.line.offers_material_direction());
        EXPECT_EQ(r.line.drawer_asks_front_thickness(), r.asks_front_thickness_and_slopes);
        EXPECT_EQ(r.line.supports_slopes(), r.asks_front_thickness_and_slopes);
        EXPECT_FALSE(r.line.allows_full_room_height());
    }
    // Asserted for the 38 mm lines alone; this test does not fix the answer of the 22 mm lines.
    EXPECT_TRUE(r38.uses_new_hole_raster());
    EXPECT_TRUE(r38_38.uses_new_hole_raster());
}

// Shows which raster applies to a part: raster C under the module's switch height, the part raster
// above it, without a module, or for onlaying drawers. The nearest permitted value wins.
TEST(RundvikLines, PartsSnapOnRasterCBelowTheSwitchHeightAndOnThePartRasterAbove)
{
    const rundvik_info r22;
    const rundvik38_info r38;
    module m(nullptr);
    m.set_raster_switch_height(8000);
    // Has the same switch height as the first module and differs in the flag alone, so the change
    // from 6960 to 6890 at a height of 7000 can come from nothing else.
    module onlaying(nullptr);
    onlaying.set_raster_switch_height(8000);
    onlaying.set_flag("FLAG_ONLAYING_DRAWERS");
    struct snap_case
    {
        const char* name;
        const rundvik_info& line;
        const zel::module* in;
        // The asked height, then the bounds a snapped value has to keep. The switch height narrows
        // them further: below it a result may not pass 8000, above it a result needs 320 more.
        int value, low, high;
        bool snapped;
        int out;
    };
    // Below the switch, 7000 goes to 2040 + 1230 * 4 = 6960. At 8100 the nearest raster value is
    // 8170, but 8000 + 320 = 8320 is the least allowed, so 8490 follows. At 7900 with a lower
    // bound of 7700, the raster C neighbours 7240 and 8190 are both out of range and the snap
    // fails.
    const snap_case cases[] = {
        // Raster C: 2040 + 1230 k and 2320 + 1230 k; the part raster 170 + 320 n.
        {"22 below the switch", r22, &m, 7000, 0, 27800, true, 6960},
        {"22 without module", r22, nullptr, 7000, 0, 27800, true, 6890},
        {"22 above the switch", r22, &m, 9000, 0, 27800, true, 9130},
        {"22 just above the switch keeps 32 mm clear", r22, &m, 8100, 0, 27800, true, 8490},
        {"22 below, bounded by the switch", r22, &m, 7900, 7700, 27800, false, 0},
        {"22 part raster from 17 mm", r22, nullptr, 1000, 0, 27800, true, 1130},
        {"38 below the switch", r38, &m, 7000, 0, 27800, true, 6960},
        // Raster C of the 22 mm line has 2320 + 1230 k, that of the 38 mm line 2480 + 1230 k.
        {"22 below the switch, second row of raster C", r22, &m, 7250, 0, 27800, true, 7240},
        {"38 below the switch, second row of raster C", r38, &m, 7250, 0, 27800, true, 7400},
        {"38 onlaying drawers on the part raster", r38, &onlaying, 7000, 0, 27800, true, 6890},
        {"38 without module", r38, nullptr, 800, 0, 27800, true, 810},
    };
    for (const snap_case& c : cases) {
        SCOPED_TRACE(c.name);
        int out = 0;
        EXPECT_EQ(c.line.snap_part_position(c.value, out, c.low, c.high, c.in, 0), c.snapped);
        // A failed snap has its return value checked and nothing more; the 0 in such a row is not
        // compared, so the content of out after a failure is left open here.
        if (c.snapped) {
            EXPECT_EQ(out, c.out);
        }
    }
}

// Traced for one board: 5000 - 110 = 4890 lies 80 from the raster value 4970 and 240 from 4650, so
// 4970 is chosen. Snapping 5000 directly would pick 4970 as well but leave out the 110 that is
// given back.
TEST(RundvikLines, BoardsSnapByTheirMiddle)
{
    const rundvik_info r22;
    module m(nullptr);
    int out = 0;
    // 5000 - 110 on the part raster is 4970, + 110.
    ASSERT_TRUE(r22.snap_module_position(5000, out, 0, 27800, &m, nullptr));
    EXPECT_EQ(out, 5080);
}

// The asked height is never rounded up: 21000 fails although 21080 is just 80 away. The highest
// candidate below the asked height is taken, then tested against the bounds.
TEST(RundvikLines, HalvoDeluxePlacesSnapOnTheDoorHeightsWithinTheBounds)
{
    const rundvik_info r22;
    module m(nullptr);
    // The place is recognised by its flag. The module passed along with it is an ordinary one.
    typed_object place("qrv_shelf");
    place.set_flag("FLAG_PLACE_FOR_HALVO_DELUXE");
    // Candidates 220 + door height + 700: 21080, 23000, 24920.
    struct halvo_case
    {
        int value, low, high;
        bool snapped;
        int out;
    };
    // An upper bound of 24000 removes 24920, so 26000 drops to 23000. A lower bound of 23500
    // removes 23000, and as 24920 lies above the asked 24000, nothing is left.
    const halvo_case cases[] = {
        {23500, 0, 27800, true, 23000},
        {26000, 0, 27800, true, 24920},
        {21000, 0, 27800, false, 0},
        // D-346: only candidates within [low, high] count.
        {26000, 0, 24000, true, 23000},
        {21500, 0, 21000, false, 0},
        {26000, 23500, 27800, true, 24920},
        {24000, 23500, 27800, false, 0},
    };
    for (const halvo_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.low << ", " << c.high << "]");
        // Starts at -1 so that the 0 expected after a failed snap proves that the function wrote
        // it. Callers see 0, not their old value.
        int out = -1;
        EXPECT_EQ(r22.snap_module_position(c.value, out, c.low, c.high, &m, &place), c.snapped);
        EXPECT_EQ(out, c.out);
    }
    // Fixed door heights leave no room for a custom height, so the flagged place refuses what an
    // ordinary module is offered.
    EXPECT_FALSE(r22.offers_custom_heights(&place));
    EXPECT_TRUE(r22.offers_custom_heights(&m));

    // A module whose parent is the Halvo deluxe place snaps the same way.
    typed_object flagged_parent("qrv_interior");
    flagged_parent.set_flag("FLAG_PLACE_FOR_HALVO_DELUXE");
    // The module has to hang under the flagged object before it is snapped. The call below passes
    // no object, which leaves the parent's flag as the sole sign of the place.
    auto* in_place = new module(nullptr);
    ASSERT_TRUE(flagged_parent.add_child_object(in_place));
    int out = -1;
    EXPECT_TRUE(r22.snap_module_position(23500, out, 0, 27800, in_place, nullptr));
    EXPECT_EQ(out, 23000);
}

// The 38 mm lines keep no Halvo deluxe step (they have no Halvo deluxe
// doors, D-430): a board on such a place snaps as any other, by the board
// less the front setback (270), or by 110 on a module adapting to a 22 mm
// top shelf, whose bound is lowered by 110 only.
TEST(RundvikLines, The38mmLinesSnapEveryBoardByTheBoardLessTheFrontSetback)
{
    const rundvik38_info r38;
    const rundvik38_38_info r38_38;
    module m(nullptr);
    module adapting(nullptr);
    // This flag changes two of the three numbers in the snap: the bound is lowered by 110 and 110
    // is given back, while the asked height still loses 270.
    adapting.set_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    typed_object place("qrv_shelf");
    place.set_flag("FLAG_PLACE_FOR_HALVO_DELUXE");
    struct snap_case
    {
        const char* name;
        const zel::module* in;
        const zel::object* object;
        // The upper bound varies because it is compared after the board's share is taken off: 5100
        // - 270 = 4830 shuts out 4970, whereas 5100 - 110 = 4990 lets it in.
        int value, high;
        int out;
    };
    // The 38 mm part raster: 810 and 1130 + 320 k; 4650 and 4970 near these values.
    const snap_case cases[] = {
        {"a board", &m, nullptr, 5000, 27800, 4650 + 270},
        {"a board on a Halvo deluxe place", &m, &place, 23500, 27800, 23210 + 270},
        {"bounded: 4970 lies above 5100 - 270", &m, nullptr, 5100, 5100, 4650 + 270},
        {"adapting: the bound only 110 lower", &adapting, nullptr, 5100, 5100, 4970 + 110},
        {"adapting, unbounded", &adapting, nullptr, 5000, 27800, 4650 + 110},
    };
    // The cast gives both list elements the same pointer type; without it the compiler could not
    // deduce the type of the braced list.
    for (const rundvik38_info* line : {&r38, static_cast<const rundvik38_info*>(&r38_38)}) {
        for (const snap_case& c : cases) {
            SCOPED_TRACE(testing::Message() << line->get_id() << ": " << c.name);
            int out = 0;
            // For an adapting module, 5000 - 270 = 4730 is nearest to 4650, and 110 comes back:
            // 4760. Had just 110 been taken off, 4890 would have gone to 4970 instead.
            EXPECT_TRUE(line->snap_module_position(c.value, out, 0, c.high, c.in, c.object));
            EXPECT_EQ(out, c.out);
        }
    }
}

// Contrasts the parts that stay at 220 in a 38 mm line with those that follow its board, and then
// checks that the 22 mm lines are not affected.
TEST(RundvikLines, The38mmLinesAnswerTheir22mmPartsAndTheirOwnHeights)
{
    const rundvik_info r22;
    const rundvik22_38_info r22_38;
    const rundvik38_info r38;
    const rundvik38_38_info r38_38;
    for (const rundvik38_info* line : {&r38, static_cast<const rundvik38_info*>(&r38_38)}) {
        SCOPED_TRACE(line->get_id());
        EXPECT_EQ(line->get_blende_thickness(), 220);
        EXPECT_EQ(line->get_part_thickness(nullptr), 220);
        EXPECT_EQ(line->get_plinth_thickness(), 220);
        EXPECT_EQ(line->get_corner_side_thickness(), 220);
        // The exception among the parts: a pull-out shelf takes the full board of the line.
        EXPECT_EQ(line->get_pull_shelf_thickness(), 380);
        // Equals the 3600 of the 22 mm line less the board difference of 160. A key without a
        // standard height, as two lines below, answers 0.
        EXPECT_EQ(line->get_standard_part_height(nullptr, "STD_HEIGHT_SECTION_BOX"), 3440);
        EXPECT_EQ(line->get_standard_part_height(nullptr, "STD_HEIGHT_DRAWER_BOX"), 3440);
        EXPECT_EQ(line->get_standard_part_height(nullptr, "STD_HEIGHT_OTHER"), 0);
        // Six heights with a step of 3840, from 4620 to 4620 + 3840 * 5 = 23820. The first is 80
        // higher than that of the 22 mm line.
        EXPECT_EQ(line->get_standard_element_heights(nullptr),
                  (std::vector<int>{4620, 8460, 12300, 16140, 19980, 23820}));
    }
    // The 22 mm lines keep the base answers.
    EXPECT_EQ(r22.get_pull_shelf_thickness(), 220);
    EXPECT_EQ(r22.get_standard_part_height(nullptr, "STD_HEIGHT_SECTION_BOX"), 3600);
    EXPECT_EQ(r22.get_standard_element_heights(nullptr).front(), 4540);
    // The sides of this line are 380, but its corner sides remain 220, so the two getters cannot
    // replace each other.
    EXPECT_EQ(r22_38.get_corner_side_thickness(), 220);
}

// A board of the 38 mm line becomes 220 for one of three reasons: its class, its place at the top
// of an adapting module, or a flag on the board. Each case brings in one reason at a time.
TEST(RundvikLines, The38mmBoardIs22mmForSlopedShelvesDrawerModulesTopShelvesAndBoardsBehindFronts)
{
    const rundvik38_info r38;
    sized_module m;
    m.set_size({5000, 20000, 5050});
    sized_module adapting;
    adapting.set_size({5000, 20000, 5050});
    // Guards the cases below: if the module changed the height it was given, the top board would
    // no longer end 200 under its top.
    ASSERT_EQ(adapting.get_height(), 20000);
    adapting.set_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    typed_object top_board("qrv_shelf");
    top_board.set_size({5000, 380, 5000});
    top_board.set_position({0, 19420, 0}); // its top 19800 = 20000 - 200
    typed_object lower_board("qrv_shelf");
    lower_board.set_size({5000, 380, 5000});
    // Ends at 19410 + 380 = 19790, which is 10 short of the height that counts as the top board.
    // It shows that the position is matched closely and that the module's flag alone is not
    // enough.
    lower_board.set_position({0, 19410, 0});
    sloped_shelf_part sloped;
    catalogue_doubles::drawer_sub_module_double drawers;
    struct thickness_case
    {
        const char* name;
        const zel::object* part;
        const zel::object* in;
        // Null when the case needs no flag. The case without a part relies on this, as setting a
        // flag would use the null pointer.
        const char* flag;
        int thickness;
    };
    const thickness_case cases[] = {
        {"a plain board", &lower_board, &m, nullptr, 380},
        {"a sloped shelf", &sloped, &m, nullptr, 220},
        {"a drawer sub-module", &drawers, &m, nullptr, 220},
        {"the top board of an adapting module", &top_board, &adapting, nullptr, 220},
        {"a board 10 lower in an adapting module", &lower_board, &adapting, nullptr, 380},
        {"the top board of a plain module", &top_board, &m, nullptr, 380},
        {"behind a drawer's bottom", &lower_board, &m, "FLAG_BEHIND_DRAWER_BOTTOM", 220},
        {"behind a drawer's top", &lower_board, &m, "FLAG_BEHIND_DRAWER_TOP", 220},
        {"behind a door's bottom", &lower_board, &m, "FLAG_BEHIND_DOOR_BOTTOM", 220},
        {"behind a door's top", &lower_board, &m, "FLAG_BEHIND_DOOR_TOP", 220},
        {"without part", nullptr, nullptr, nullptr, 380},
    };
    for (const thickness_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table keeps const pointers, but the boards themselves are not const, so changing
        // their flags through the cast is allowed.
        auto* part = const_cast<zel::object*>(c.part);
        if (c.flag) {
            part->set_flag(c.flag);
        }
        EXPECT_EQ(r38.get_default_thickness(c.part, c.in), c.thickness);
        // Several cases share the lower board. A flag left on it would make the next case pass for
        // the wrong reason, and because the check above does not abort, the removal also runs
        // after a mismatch.
        if (c.flag) {
            part->remove_flag(c.flag);
        }
    }
}

// The part is 3000 high, so the answers are 3000 - 270 = 2730 and 3000 - 110 = 2890. Each flag is
// removed before the next is set, which shows that any one of them is enough.
TEST(RundvikLines, The38mmTopOffsetIsThePartLess270OrLess110OffTheRaster)
{
    const rundvik38_info r38;
    typed_object parent("qrv_module");
    auto* part = new typed_object("qrv_shelf");
    ASSERT_TRUE(parent.add_child_object(part));
    part->set_size({5000, 3000, 5000});
    EXPECT_EQ(r38.get_part_top_offset(part), 2730);
    part->set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    EXPECT_EQ(r38.get_part_top_offset(part), 2890);
    part->remove_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    part->set_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    EXPECT_EQ(r38.get_part_top_offset(part), 2890);
    part->remove_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    // Unlike the adapt flag, the off-raster flag also works when it is set on the parent.
    parent.set_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    EXPECT_EQ(r38.get_part_top_offset(part), 2890);
    // Only the part's own adapt flag counts, not its parent's.
    parent.remove_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    parent.set_flag("FLAG_ADAPT_TO_22MM_TOPSHELF");
    EXPECT_EQ(r38.get_part_top_offset(part), 2730);
}

TEST(RundvikLines, DrawersAndBlendesSnapOnTheDrawerRasters)
{
    const rundvik_info r22;
    const rundvik38_info r38;
    // Raster E: 1880 to 11480 step 960; D: 1310 to 12380 step 1230 (38 mm: from 1470).
    std::vector<int> e_values;
    // Sweeps from below the first raster value to beyond the last in steps of 10 and keeps each
    // new answer, so the list shows the whole raster and that heights outside it stay at its ends.
    for (int y = 0; y <= 13000; y += 10) {
        int out = r22.snap_drawer_position(2, true, {0, y, 0}, 0, 27800, 0);
        // Compares with the latest answer alone, which is enough while the answers rise with the
        // height. An answer that returned later would be listed twice and fail the comparison.
        if (e_values.empty() || e_values.back() != out) {
            e_values.push_back(out);
        }
    }
    std::vector<int> expected;
    // Eleven values, the last being 1880 + 960 * 10 = 11480.
    for (int v = 1880; v <= 11480; v += 960) {
        expected.push_back(v);
    }
    EXPECT_EQ(e_values, expected);
    // The second argument chooses the raster: true for E, false for D. On D, 2000 lies 540 below
    // 2540 and 690 above 1310.
    EXPECT_EQ(r22.snap_drawer_position(2, false, {0, 2000, 0}, 0, 27800, 0), 2540);
    // The 38 mm raster starts 160 higher, so 1470 is now the nearer neighbour: 530 away against
    // 700 for 2700.
    EXPECT_EQ(r38.snap_drawer_position(2, false, {0, 2000, 0}, 0, 27800, 0), 1470);
    // With 0 or 1 as the first argument the height asked for does not matter: the result is the
    // lower or upper drawer-block top, 8320 or 12160.
    EXPECT_EQ(r22.snap_drawer_position(0, true, {0, 2000, 0}, 0, 27800, 0), 8320);
    EXPECT_EQ(r22.snap_drawer_position(1, true, {0, 2000, 0}, 0, 27800, 0), 12160);
    // The offset is taken off before and given back after the snap.
    EXPECT_EQ(r22.snap_drawer_position(2, true, {0, 3000, 0}, 0, 27800, 100), 2940);
    // Blendes: (2800 - 840) on E is 1880, + 840 + 50.
    EXPECT_EQ(r22.snap_blende_position(true, {0, 2800, 0}, 0, 27800), 2770);
    // Placing a blende gives the same height as moving one.
    EXPECT_EQ(r22.snap_blende_placing_position(true, {0, 2800, 0}, 0, 27800), 2770);
    // D-347: nothing in [12000, 13000] on E leaves the height.
    EXPECT_EQ(r22.snap_drawer_position(2, true, {0, 12500, 0}, 12000, 13000, 840), 12500);
}

// The policy is chosen anew on each call from the door's current variant, which is why one door
// can be changed and asked again.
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
    // The 38 mm line still answers a policy for variant 2, so the pointer can be used, but it is
    // not the deluxe one.
    EXPECT_FALSE(r38.get_turning_door_info(&door)->is_deluxe());
    // The lines with 38 mm sides answer null even for a real door, so callers have to test the
    // pointer before they use it.
    EXPECT_EQ(rundvik22_38_info().get_turning_door_info(&door), nullptr);
    EXPECT_EQ(rundvik38_38_info().get_turning_door_info(&door), nullptr);
}

TEST(RundvikLines, ColoursOfRacksSidesAndPlinths)
{
    // Registers the colour and its groups in repositories that outlive the test. Each name used
    // here therefore appears again in the clean-up at the end.
    auto white = test_colours::grouped_colour("RV_WHITE", {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL"});
    auto mixed = test_colours::grouped_colour("RV_MIXED", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "GLASS_ALL"});
    auto oak = test_colours::grouped_colour("RV_OAK", {"ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "RUNDVIK_INTERIOR_ALL"});
    // White is the default of both thicknesses, so a refused colour shows up as white whichever
    // line was asked.
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    zel::add_default_color("DEFAULT_RUNDVIK38_INTERIOR", white);
    const rundvik_info r22;
    const rundvik38_info r38;
    typed_object rack(zel::qrv_pants_drawer_rack);
    EXPECT_EQ(r22.get_allowed_color(oak, &rack, 0), oak);
    // Mixed shares the drawer group with oak but lacks RUNDVIK_INTERIOR_ALL, so the drawer group
    // alone does not admit a colour to this rack.
    EXPECT_EQ(r22.get_allowed_color(mixed, &rack, 0), white);

    catalogue_doubles::module_side_double side;
    auto glass_only = test_colours::grouped_colour("RV_GLASS", {"GLASS_ALL"});
    EXPECT_EQ(r22.get_allowed_color(oak, &side, 0), oak);
    EXPECT_EQ(r22.get_allowed_color(glass_only, &side, 0), white);
    // The side key of this 38 mm line is the 22 mm interior group. Glass is outside it, and the
    // answer is the default of the 38 mm line.
    EXPECT_EQ(r38.get_allowed_color(glass_only, &side, 0), white);

    for (const char* key : {"RUNDVIK_INTERIOR_ALL", "RUNDVIK38_INTERIOR_ALL",
                            "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER_WITH_EOL", "GLASS_ALL"}) {
        // Groups, colours and defaults are held in separate repositories, so each kind has to be
        // removed on its own.
        zel::get_color_group_repos().erase(key);
    }
    for (const char* id : {"RV_WHITE", "RV_MIXED", "RV_OAK", "RV_GLASS"}) {
        zel::get_color_repos().erase(id);
    }
    zel::remove_default_color("DEFAULT_RUNDVIK_INTERIOR");
    zel::remove_default_color("DEFAULT_RUNDVIK38_INTERIOR");
}

// The groups of the Rundvik rule (section boxes, pull-out shelves, shoe racks
// and shelves); with no group, or no colour, the general rule decides. The
// 38 mm lines leave all of these to the general rule.
TEST(RundvikLines, ColoursOfSectionBoxesPullOutShelvesAndShoeRacks)
{
    // Policies may hold on to colour groups from an earlier test, so they are released before
    // groups are registered under the same names.
    free_interior_policies();
    // Each colour is in a different set of groups. Which one passes tells which group a rule
    // consulted: melamine without RUNDVIK_INTERIOR_ALL, oak without MELAMINE_12MM.
    auto white = test_colours::grouped_colour("RV_WHITE", {"RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
    auto melamine = test_colours::grouped_colour("RV_MELAMINE", {"MELAMINE_12MM", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
    auto oak = test_colours::grouped_colour("RV_OAK", {"RUNDVIK_INTERIOR_ALL", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE"});
    auto powder = test_colours::grouped_colour("RV_POWDER", {"ALU_AND_POWDER_COLORS"});
    auto profile = test_colours::grouped_colour("RV_PROFILE", {"PROF_ALU"});
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", white);
    zel::add_default_color("DEFAULT_RUNDVIK38_INTERIOR", white);
    const rundvik_info r22;
    const rundvik38_info r38;
    section_box_part box;
    pull_shelf_part pull_shelf;
    shoe_rack_part shoe_rack;
    typed_object new_shoe_rack(zel::qrv_shoe_rack_new);
    stub<zel::shoe_shelf> shoe_shelf(nullptr);
    plinth_part plinth;
    const refcount_ptr<zel::object_color> none;
    struct colour_case
    {
        const char* name;
        const rundvik_info& line;
        const zel::object* part;
        refcount_ptr<zel::object_color> asked;
        // Counts from 0, so 2 asks for the third colour.
        int index;
        refcount_ptr<zel::object_color> result;
    };
    // On the 22 mm line, a profile colour as third colour is refused while the powder group
    // exists; on the 38 mm line it is the other way round. This pair of cases separates the
    // Rundvik rule from the general one.
    const colour_case cases[] = {
        {"section box in its group", r22, &box, melamine, 0, melamine},
        {"section box outside its group", r22, &box, oak, 0, white},
        {"section box without colour: the general rule", r22, &box, none, 0, white},
        {"pull-out shelf in the Rundvik group", r22, &pull_shelf, oak, 0, oak},
        {"pull-out shelf outside it", r22, &pull_shelf, melamine, 1, white},
        {"pull-out shelf's third colour in the powder group", r22, &pull_shelf, powder, 2, powder},
        {"pull-out shelf's third colour only a profile colour", r22, &pull_shelf, profile, 2, white},
        {"shoe rack's third colour", r22, &shoe_rack, powder, 2, powder},
        {"shoe rack in the line's colours", r22, &shoe_rack, melamine, 0, melamine},
        {"shoe rack outside them", r22, &shoe_rack, powder, 0, white},
        {"new shoe rack in the line's colours", r22, &new_shoe_rack, oak, 0, oak},
        {"new shoe rack's third colour", r22, &new_shoe_rack, profile, 2, white},
        {"shoe shelf in the line's colours", r22, &shoe_shelf, melamine, 1, melamine},
        {"shoe shelf's third colour", r22, &shoe_shelf, powder, 2, powder},
        // The general rule: profile colours for the third colour of pull-out shelves and shoe racks.
        {"38 mm pull-out shelf's third colour", r38, &pull_shelf, profile, 2, profile},
        {"38 mm pull-out shelf's third colour in the powder group", r38, &pull_shelf, powder, 2, white},
        {"38 mm section box in its group", r38, &box, melamine, 0, melamine},
        {"38 mm plinth in the Rundvik group", r38, &plinth, oak, 0, oak},
        {"38 mm plinth outside it", r38, &plinth, melamine, 0, white},
        {"22 mm plinth in the line's colours", r22, &plinth, melamine, 0, melamine},
    };
    for (const colour_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.get_allowed_color(c.asked, c.part, c.index), c.result);
    }
    // Without the powder group the general rule's profile group decides.
    zel::get_color_group_repos().erase("ALU_AND_POWDER_COLORS");
    // The same question got white in the table. The erased group takes effect on a policy that has
    // already used it, so these two checks have to come after the loop.
    EXPECT_EQ(r22.get_allowed_color(profile, &pull_shelf, 2), profile);
    EXPECT_EQ(r22.get_allowed_color(profile, &shoe_rack, 2), profile);

    // Cleaf drawer fronts are 18 mm.
    auto cleaf = test_colours::grouped_colour("RV_CLEAF", {"CLEAF_ALL"});
    // The thickness follows the front's colour in both board thicknesses; with a null colour it is
    // the plain 220.
    EXPECT_EQ(r22.get_drawer_front_thickness(cleaf, nullptr), 180);
    EXPECT_EQ(r22.get_drawer_front_thickness(oak, nullptr), 220);
    EXPECT_EQ(r22.get_drawer_front_thickness(none, nullptr), 220);
    EXPECT_EQ(r38.get_drawer_front_thickness(cleaf, nullptr), 180);

    // Releases the policies and everything registered above, including the groups that this test
    // did not erase by name.
    free_interior_policies();
    zel::clear_color_repositories();
}

// Being found by identifier and being offered to loose parts are different things: rundvik38 is in
// the registry but missing from the offered list.
TEST(RundvikLines, TheRegistryFindsTheFourLinesAndOffersThreeToLooseParts)
{
    // The look-ups below depend on the registry being filled first.
    build_interior_policies();
    for (const char* id : {"rundvik", "rundvik38", "rundvik2238", "rundvik3838"}) {
        SCOPED_TRACE(id);
        // The cast gives null both for an unknown identifier and for a policy of another family,
        // so the assertion after it covers both before the pointer is used.
        const auto* line = dynamic_cast<const rundvik_info*>(find_interior_info(id));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->get_id(), id);
    }
    // The loop would accept any class derived from rundvik_info; this checks the exact kind of the
    // line in which shelves and sides are both 38 mm.
    EXPECT_TRUE(dynamic_cast<const rundvik38_38_info*>(find_interior_info("rundvik3838")));
    // Identifiers are matched with their case, and an unknown one gives null.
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
