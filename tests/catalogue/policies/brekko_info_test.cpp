// The Brekko, Ostrel, Quellin and Vintra line policies: their values, the
// Brekko module widths by type and neighbours, the deeper side under a side
// blende, the highest Brekko module, blende colours and door policies, and
// the centred board snap of Ostrel and Quellin.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../model/model_stubs.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests_catalogue_policies_brekko_info_test {

using test_colours::grouped_colour;

// A module whose type and total height are plain fields. The total height is independent of the
// size given by set_size(), which lets a test tell which of the two a policy reads.
class brekko_module : public model_stubs::walled_module_stub<zel::brekko_module>
{
public:
    explicit brekko_module(int type = 0) : walled_module_stub(nullptr), module_type(type) {}
    int get_module_type() const override { return module_type; }
    int get_total_height() const override { return total_height; }
    int module_type;
    int total_height = 0;
};

using plain_module = model_stubs::walled_module_stub<zel::walled_module>;

// The same stub body over two different bases. A Brekko side and a plain side made from it can
// carry the same flag and differ in nothing but their type, which is what the blende test relies
// on.
template <class Base> class side : public model_stubs::module_side_stub<Base>
{
public:
    // The base has to be named with its template argument, since a name from a dependent base is
    // not found by itself inside a template.
    side() : model_stubs::module_side_stub<Base>(nullptr) {}
    // Cloning yields null, so a test must not copy one of these sides and then use the result.
    zel::object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_side"; }
    zel::edge_band get_edge_band(int) const override { return {}; }
    bool set_edge_band_type(int, int) override { return false; }
    void update_height() override {}
    bool has_slope_record(int) const override { return false; }
    bool is_cut_full_width() const override { return false; }
};

using brekko_side = side<zel::brekko_module_side>;
using plain_side = side<zel::module_side>;

using brekko_interior = model_stubs::walled_interior_stub_of<zel::brekko_interior>;

// Adds no behaviour; what counts is that the policy sees an object of type brekko_blende.
class blende : public model_stubs::interior_object_stub<zel::brekko_blende>
{
public:
    blende() : interior_object_stub(nullptr) {}
};

class turning_door : public catalogue_doubles::turning_door_double
{
public:
    // The variant is an inherited member, set here so that the doors of the door cases differ in
    // that number alone.
    explicit turning_door(int variant) { door_variant = variant; }
};

TEST(BrekkoOstrelQuellinVintra, ValuesOfTheFourLines)
{
    const brekko_info brekko;
    const ostrel_info ostrel;
    const quellin_info quellin;
    const vintra_info vintra;
    // The rows are filled by position, so a new field must be added at the same place in all four
    // rows. The policy is held by reference and has to outlive the table.
    struct row
    {
        const interior_info& line;
        const char* id;
        const char* name;
        int thickness;
        std::vector<int> widths, heights, depths;
        vector3<int> min_size, max_size, default_size;
        int raster_origin, front_setback, backpanel_space, backpanel_thickness, profile_size, position_offset;
        int backpanel_inset, base_height, height_allowance, corner_free_width, fitting_depth, lowboard;
        const char *default_key, *allowed_key, *key2, *key7, *key11;
        bool raster_levels, slopes, full_room_height, snaps_on_placing, top_offset;
    };
    // The limits are not derived from the lists of standard sizes: Ostrel's standard widths start
    // at 4500 while its least width is 2000, and Vintra's highest standard height is 11740 while
    // its limit is 27900. Changing one does not change the other.
    const row rows[] = {
        {brekko, "qrvbrekko", "Brekko", 220, {7860, 9860, 11860}, {8600, 13400, 22360, 27800}, {5050, 6000},
         {1320, 4410, 4700}, {11860, 27770, 6000}, {7630, 23490, 5050}, 170, 110, 150, 80, 0, 100, 0, 1340, 70,
         2020, 3620, 0, "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE",
         "ALLOWED_DRAWERBOX_COLORS_RUNDVIK", "BREKKO_FRONT_COLORS", "ALLOWED_BACKWALL_COLORS_RUNDVIK", true, false,
         false, true, false},
        {ostrel, "ostrel", "19 mm", 190, {4500, 5500, 7000, 9000, 12000}, {8600, 13340, 22300, 27740}, {5050, 6000},
         {2000, 4290, 2020}, {12000, 27900, 6000}, {7630, 23490, 5050}, 125, 95, 100, 80, 250, 120, 0, 30, 50, 2020,
         3650, -1, "DEFAULT_OSTREL_INTERIOR", "OSTREL_INTERIOR_ALL", "ALLOWED_DRAWERBOX_COLORS_RUNDVIK", "",
         "ALLOWED_BACKWALL_COLORS_RUNDVIK", false, true, false, true, true},
        {quellin, "quellin", "19 mm", 190, {4500, 5500, 7000, 9000, 12000}, {23260, 27900}, {5050},
         {2000, 4290, 2020}, {12000, 27900, 5050}, {7630, 23490, 5050}, 125, 95, 100, 80, 250, 100, 0, 30, 50,
         2020, 3650, -1, "DEFAULT_QUELLIN_INTERIOR", "QUELLIN_INTERIOR_ALL", "ALLOWED_DRAWERBOX_COLORS_RUNDVIK", "",
         "ALLOWED_BACKWALL_COLORS_RUNDVIK", true, true, false, true, true},
        {vintra, "vintra", "Vintra", 220, {3940, 5940, 7440}, {4060, 7900, 11740}, {4200}, {5100, 4290, 6000},
         {12000, 27900, 6000}, {7630, 23490, 6000}, 745, 90, 140, 140, 0, 0, 60, 0, 50, 6820, 3620, -1,
         "DEFAULT_RUNDVIK_INTERIOR", "RUNDVIK_INTERIOR_ALL", "ALLOWED_DRAWERBOX_COLORS_RUNDVIK",
         "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER", "", false, false, false, false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(r.line.get_id(), r.id);
        EXPECT_EQ(r.line.get_display_name(), r.name);
        EXPECT_EQ(r.line.get_line_thickness(), r.thickness);
        EXPECT_EQ(r.line.get_standard_widths(), r.widths);
        EXPECT_EQ(r.line.get_standard_heights(), r.heights);
        EXPECT_EQ(r.line.get_standard_depths(), r.depths);
        EXPECT_EQ(r.line.get_min_width(nullptr), r.min_size.x);
        EXPECT_EQ(r.line.get_min_height(nullptr), r.min_size.y);
        EXPECT_EQ(r.line.get_min_depth(nullptr), r.min_size.z);
        // Height and depth limits are compared here. Brekko's greatest width also depends on
        // whether a Rundvik policy is registered, so it is covered with the BrekkoModules fixture,
        // which controls the registry.
        EXPECT_EQ(r.line.get_max_height(nullptr), r.max_size.y);
        EXPECT_EQ(r.line.get_max_depth(nullptr), r.max_size.z);
        EXPECT_EQ(r.line.get_raster_origin(), r.raster_origin);
        // All four lines share the step of 320 and differ in where their raster starts.
        EXPECT_EQ(r.line.get_raster_step(), 320);
        EXPECT_EQ(r.line.get_front_setback(nullptr, nullptr), r.front_setback);
        EXPECT_EQ(r.line.get_backpanel_space(), r.backpanel_space);
        EXPECT_EQ(r.line.get_backpanel_thickness(), r.backpanel_thickness);
        EXPECT_EQ(r.line.get_backpanel_profile_size(), r.profile_size);
        EXPECT_EQ(r.line.get_backpanel_position_offset(), r.position_offset);
        EXPECT_EQ(r.line.get_backpanel_inset(), r.backpanel_inset);
        EXPECT_EQ(r.line.get_base_height(), r.base_height);
        EXPECT_EQ(r.line.get_height_allowance(nullptr), r.height_allowance);
        EXPECT_EQ(r.line.get_corner_free_width(), r.corner_free_width);
        EXPECT_EQ(r.line.get_fitting_depth(), r.fitting_depth);
        EXPECT_EQ(r.line.get_lowboard_limit(), r.lowboard);
        EXPECT_EQ(r.line.get_default_color_key(), r.default_key);
        EXPECT_EQ(r.line.get_allowed_colors_key(), r.allowed_key);
        EXPECT_EQ(r.line.part_color_key(2), r.key2);
        EXPECT_EQ(r.line.part_color_key(7), r.key7);
        EXPECT_EQ(r.line.part_color_key(11), r.key11);
        EXPECT_EQ(r.line.uses_raster_levels(), r.raster_levels);
        EXPECT_EQ(r.line.supports_slopes(), r.slopes);
        EXPECT_EQ(r.line.allows_full_room_height(), r.full_room_height);
        EXPECT_EQ(r.line.snaps_height_on_placing(), r.snaps_on_placing);
        EXPECT_EQ(r.line.subtracts_top_offset(), r.top_offset);
        EXPECT_FALSE(r.line.uses_line_raster());
    }
    // Brekko keeps the Rundvik values it does not replace.
    EXPECT_EQ(brekko.get_drawer_block_top(0), 8320);
    EXPECT_EQ(brekko.get_drawer_block_top(1), 12160);
    // The sides answer a different key from the line itself, whose allowed colours are
    // RUNDVIK_INTERIOR_ALL_WITH_END_OF_LIFE.
    EXPECT_EQ(brekko.get_side_color_key(), "RUNDVIK_INTERIOR_ALL");
    EXPECT_EQ(brekko.part_color_key(8), "BREKKO_FRONT_COLORS");
    EXPECT_TRUE(brekko.offers_custom_heights(nullptr));
    EXPECT_TRUE(brekko.keeps_shelf_extras(nullptr));
    EXPECT_FALSE(brekko.creates_standard_filling());
    EXPECT_FALSE(brekko.allows_shelf_option());
    EXPECT_FALSE(brekko.fits_to_room_height());
    EXPECT_TRUE(brekko.offers_material_direction());
    EXPECT_EQ(brekko.get_board_info(), find_board_info("board_rundvik"));
    EXPECT_EQ(brekko.get_blende_module_width(), 3860);
    // A blende on Brekko's drawer raster E (1560 + 960 n), 840 above the drawer and 50 higher.
    EXPECT_EQ(brekko.snap_blende_position(true, {0, 5000, 0}, 0, 30000), 1560 + 3 * 960 + 840 + 50);
    // Vintra's three base heights.
    EXPECT_EQ(vintra.get_base_height_a(), 1000);
    EXPECT_EQ(vintra.get_base_height_b(), 1500);
    EXPECT_EQ(vintra.get_base_height_c(), 190);
    EXPECT_EQ(vintra.get_first_step_value(), 1);
    EXPECT_EQ(vintra.get_layout_limit(), 1);
}

// The registry's Rundvik policy answers the widths Brekko leaves to it.
class BrekkoModules : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The registry is shared by the whole test program. Emptying it first leaves Rundvik as
        // the one registered policy, whatever ran before.
        free_interior_policies();
        build_interior_policies({make_interior_policy<rundvik_info>});
        space = std::make_unique<zel::object_space>(nullptr);
    }
    void TearDown() override
    {
        // The space goes first, so its modules are released while the policies are still
        // registered.
        space.reset();
        free_interior_policies();
    }
    // A Brekko module of the type in the design, with neighbours on the sides asked.
    brekko_module* module_in_row(int type, bool left, bool right)
    {
        // Each call puts new objects into the space, so the rows of a table never share
        // neighbours. The returned pointer is good until the space is reset. The neighbours are
        // plain modules, so their mere presence has to decide the width.
        auto* m = add(new brekko_module(type));
        if (left) {
            m->set_left_module(add(new plain_module(nullptr)));
        }
        if (right) {
            m->set_right_module(add(new plain_module(nullptr)));
        }
        return m;
    }
    // Hands back the pointer with its own type, so that an object can be created, added and used
    // in one expression.
    template <class T> T* add(T* o)
    {
        space->add_object(o);
        return o;
    }
    // Built before SetUp() registers Rundvik, and kept while the test empties the registry. Its
    // answers follow both changes, so the policy has to look Rundvik up at each call and must not
    // remember it.
    const brekko_info brekko;
    std::unique_ptr<zel::object_space> space;
};

TEST_F(BrekkoModules, WidthsByModuleTypeAndNeighbours)
{
    // Equal min and max mean a fixed width.
    struct width_case
    {
        const char* name;
        int type;
        bool left, right;
        int min, max;
    };
    // Rundvik's widest module is 12000, Brekko's own 11860.
    const width_case cases[] = {
        {"blende module", 0, true, true, 3860, 12000},
        {"narrow blende between two neighbours", 1, true, true, 1320, 1320},
        {"narrow blende at the left end", 1, false, true, 1190, 1190},
        {"narrow blende at the right end", 1, true, false, 1190, 1190},
        {"narrow blende alone", 1, false, false, 1190, 1190},
        {"type 2", 2, true, true, 1810, 3810},
        {"type 3", 3, false, false, 1810, 3810},
        {"an unknown type", 7, true, true, 1320, 12000},
    };
    for (const width_case& c : cases) {
        SCOPED_TRACE(c.name);
        const brekko_module* m = module_in_row(c.type, c.left, c.right);
        EXPECT_EQ(brekko.get_min_width(m), c.min);
        EXPECT_EQ(brekko.get_max_width(m), c.max);
    }
    // A module that is no brekko_module has no type to go by and gets the line's general limits.
    plain_module other(nullptr);
    EXPECT_EQ(brekko.get_min_width(&other), 1320);
    EXPECT_EQ(brekko.get_max_width(&other), 12000);
    EXPECT_EQ(brekko.get_max_width(nullptr), 12000);

    // Without a built Rundvik policy the line answers its own widest module (D-366).
    free_interior_policies();
    // The checks below are about the fallback, so the test stops here if Rundvik can still be
    // found.
    ASSERT_EQ(find_interior_info("rundvik"), nullptr);
    EXPECT_EQ(brekko.get_max_width(module_in_row(0, true, true)), 11860);
    EXPECT_EQ(brekko.get_max_width(&other), 11860);
    EXPECT_EQ(brekko.get_max_width(nullptr), 11860);
    EXPECT_EQ(brekko.get_max_width(module_in_row(1, true, true)), 1320) << "the types' own widths stay";
    // Restores the state that SetUp() made before the next module is built.
    build_interior_policies({make_interior_policy<rundvik_info>});

    // The top of a Brekko module lies 110 below its total height.
    brekko_module* m = module_in_row(0, false, false);
    // The size height of 20000 differs from the total height of 23000 on purpose of the check:
    // 22890 is expected, where the size height would give 19890.
    m->set_size({8000, 20000, 6000});
    m->total_height = 23000;
    EXPECT_EQ(brekko.get_part_top_offset(m), 23000 - 110);
    model_stubs::interior_object_stub<zel::interior_object> board(nullptr);
    // An object without a total height is measured by its own height, so a board of 220 gives 110.
    board.set_size({8000, 220, 6000});
    EXPECT_EQ(brekko.get_part_top_offset(&board), 220 - 110);
}

TEST(BrekkoOstrelQuellinVintra, ASideWithItsStandardBlendeMayBeDeeper)
{
    const brekko_info brekko;
    brekko_side with_blende;
    // The side needs both the flag and the Brekko type. The loop below shows that either one alone
    // leaves the limit at 6000.
    with_blende.set_flag("FLAG_SIDE_STD_BLENDE_ON_SIDE");
    brekko_side without_blende;
    plain_side other_line;
    other_line.set_flag("FLAG_SIDE_STD_BLENDE_ON_SIDE");
    EXPECT_TRUE(brekko.uses_max_depth_for_side(&with_blende));
    // The blende adds 300 to the line's greatest depth of 6000.
    EXPECT_EQ(brekko.get_max_depth(&with_blende), 6300);
    // The casts give the list one common pointer type, which a braced list needs to be deduced.
    for (const zel::object* s : {static_cast<const zel::object*>(&without_blende),
                                 static_cast<const zel::object*>(&other_line), static_cast<const zel::object*>(nullptr)}) {
        EXPECT_FALSE(brekko.uses_max_depth_for_side(s));
        EXPECT_EQ(brekko.get_max_depth(s), 6000);
    }
}

// The largest Halvo deluxe door height (20160, 22080, 24000) that leaves
// 2040 below the value, less 70, plus 1520, less 110.
TEST(BrekkoOstrelQuellinVintra, TheHighestModuleUnderAValue)
{
    const brekko_info brekko;
    struct height_case
    {
        int value, height;
    };
    // The door limit is inclusive. 26040 less 2040 is exactly 24000, so that door fits and the
    // answer is 24000 - 70 + 1520 - 110 = 25340. One less leaves 23999 and drops to the 22080
    // door. Below 22200 no door fits, the door counts as 0 and the bare 1340 remains, even for a
    // value of 0.
    for (const height_case& c : {height_case{30000, 24000 + 1340}, height_case{26040, 24000 + 1340},
                                 height_case{26039, 22080 + 1340}, height_case{22200, 20160 + 1340},
                                 height_case{22199, 1340}, height_case{0, 1340}}) {
        EXPECT_EQ(brekko.get_max_module_height(c.value), c.height) << c.value;
    }
}

TEST(BrekkoOstrelQuellinVintra, CustomHeightsLedStripsAndDoors)
{
    const brekko_info brekko;
    brekko_interior interior(nullptr);
    EXPECT_TRUE(brekko.offers_custom_heights(&interior));
    // Size variant 1 turns custom heights off; a fresh interior and variant 2 both keep them.
    interior.set_size_variant(1);
    EXPECT_FALSE(brekko.offers_custom_heights(&interior));
    interior.set_size_variant(2);
    EXPECT_TRUE(brekko.offers_custom_heights(&interior));

    EXPECT_FALSE(brekko.allows_shelf_led_strip(nullptr, 0));

    struct door_case
    {
        int variant;
        bool high_gloss, halvo_deluxe;
    };
    for (const door_case& c : {door_case{0, false, false}, door_case{1, true, false}, door_case{2, false, true},
                               door_case{3, false, false}}) {
        turning_door door(c.variant);
        // The choice shows in the class of the returned policy, hence the casts. Variants 0 and 3
        // both get the ordinary Brekko policy.
        const turning_door_info* policy = brekko.get_turning_door_info(&door);
        EXPECT_EQ(dynamic_cast<const high_gloss_turning_door_info*>(policy) != nullptr, c.high_gloss) << c.variant;
        EXPECT_EQ(dynamic_cast<const brekko_halvo_deluxe_turning_door_info*>(policy) != nullptr, c.halvo_deluxe)
            << c.variant;
        // This also requires that the two special policies do not derive from
        // brekko_turning_door_info; otherwise the cast would succeed for variants 1 and 2.
        EXPECT_EQ(dynamic_cast<const brekko_turning_door_info*>(policy) != nullptr, !c.high_gloss && !c.halvo_deluxe)
            << c.variant;
    }
    // Without a door there is no variant to read, and the ordinary policy is the answer.
    EXPECT_TRUE(dynamic_cast<const brekko_turning_door_info*>(brekko.get_turning_door_info(nullptr)));
}

TEST(BrekkoOstrelQuellinVintra, BrekkoBlendesKeepToTheFrontColours)
{
    // Colour repositories are shared between tests, so they are emptied before the two defaults
    // are set and again at the end.
    zel::clear_color_repositories();
    const auto front = grouped_colour("FRONT_GREY", {"BREKKO_FRONT_COLORS"});
    const auto melamine = grouped_colour("MELAMINE_WHITE");
    // Oak belongs to the line's interior colours but not to the front colours, so it counts as
    // outside for a blende.
    const auto oak = grouped_colour("OAK", {"RUNDVIK_INTERIOR_ALL"});
    zel::add_default_color("DEFAULT_MELAMINE", melamine);
    zel::add_default_color("DEFAULT_RUNDVIK_INTERIOR", oak);
    const brekko_info brekko;
    blende b;
    EXPECT_EQ(brekko.get_allowed_color(front, &b, 0), front);
    EXPECT_EQ(brekko.get_allowed_color(oak, &b, 0), melamine) << "outside: the melamine default";
    EXPECT_EQ(brekko.get_allowed_color({}, &b, 0), melamine) << "none: the melamine default";
    // Takes away the first fallback to reach the second one. A colour from the front group is not
    // affected.
    zel::remove_default_color("DEFAULT_MELAMINE");
    EXPECT_EQ(brekko.get_allowed_color(front, &b, 0), front);
    // The last fallback is not held to the front group: oak is returned here although the same
    // blende refused it above.
    EXPECT_EQ(brekko.get_allowed_color(melamine, &b, 0), oak) << "outside without fallback: the line's default";
    zel::clear_color_repositories();
}

// Ostrel and Quellin boards snap by their middle on the raster from 125.
TEST(BrekkoOstrelQuellinVintra, OstrelAndQuellinSnapBoardsByTheirMiddle)
{
    const ostrel_info ostrel;
    const quellin_info quellin;
    // The field out is the value expected in the caller's variable after the call, whether or not
    // the snap succeeded.
    struct snap_case
    {
        int value, low, high;
        bool snapped;
        int out;
    };
    // 5000 - 95 = 4905 snaps to 4925 (125 + 15 x 320); 95 is added back.
    const snap_case cases[] = {
        {5000, 0, 30000, true, 4925 + 95},
        {5000, 0, 4925 + 94, true, 4605 + 95},
        {5000, 4700, 4925 + 94, false, -1},
    };
    // Both lines run through the same cases, so a change to the snap of one has to be made to the
    // other as well.
    for (const interior_info* line : {static_cast<const interior_info*>(&ostrel),
                                      static_cast<const interior_info*>(&quellin)}) {
        for (const snap_case& c : cases) {
            SCOPED_TRACE(line->get_id() + " " + std::to_string(c.high));
            // Starts at -1 for each case, a value no successful case gives, so an untouched
            // variable can be recognised.
            int out = -1;
            EXPECT_EQ(line->snap_module_position(c.value, out, c.low, c.high, nullptr, nullptr), c.snapped);
            EXPECT_EQ(out, c.out) << "a failed snap leaves the value alone (D-367)";
        }
    }
}

} // namespace tests_catalogue_policies_brekko_info_test
