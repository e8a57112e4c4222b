// The glass shelf, the steel shelf and the glass shelf top in a walled
// module: their width and depth rules, glass insets, colours and texts.
#include "carcass_fixture.h"

namespace catalogue_carcass_glass_shelves_test {

using carcass_test_support::carcass_test;
using carcass_test_support::test_inset;
using zel::object;

using GlassShelves = carcass_test;

// fit_to_module both corrects the size in place and reports by its return value whether the size
// asked for was acceptable. The caller has to look at both, since a corrected size can come with
// false.
TEST_F(GlassShelves, AGlassShelfIsNoWiderThanTheLineAllowsAndNoShallowerThanItsShelves)
{
    zel::glass_shelf s(&texts);
    s.set_position({0, 5000, 0});
    struct fit_case
    {
        const char* what;
        int module_depth;
        int width;
        // The size left behind by the call, also where it returns false: 9010 comes back as 9000,
        // and in a module 1900 deep the depth stops at 2020, deeper than the module itself.
        vector3<int> fitted;
        bool fits;
    } const cases[] = {
        {"9000 wide", 4740, 9000, {9000, 100, 4740}, true},
        {"9010 wide is cut", 4740, 9010, {9000, 100, 4740}, false},
        {"a module 1900 deep", 1900, 8000, {8000, 100, 2020}, false},
    };
    for (const fit_case& c : cases) {
        module->set_size({10000, 20000, c.module_depth});
        // The depth of 1 is no real wish: the call overwrites it from the module, so 4740 or 2020
        // comes out.
        vector3<int> size(c.width, 100, 1);
        EXPECT_EQ(s.fit_to_module(&s, size, module), c.fits) << c.what;
        EXPECT_EQ(size, c.fitted) << c.what;
    }
    vector3<int> size(8000, 100, 1);
    EXPECT_FALSE(s.fit_to_module(&s, size, nullptr)) << "no walled module";
}

// Every size goes through the shelf's size rule first (D-669): wider than
// the line's widest glass shelf it is refused, narrower than the line's
// smallest part it is taken and the shelf is marked for deletion.
TEST_F(GlassShelves, AGlassShelfResizedOutOfTheLinesWidthsIsRefusedOrMarkedForDeletion)
{
    line.min_width = 3000;
    auto* s = child(module, new zel::glass_shelf(&texts), {0, 4910, 0}, {9000, 100, 4740});
    EXPECT_FALSE(s->is_marked_for_delete());
    // A refused size changes nothing: the width stays 9000 and the shelf is not marked.
    EXPECT_FALSE(s->set_size({9010, 100, 4740}));
    EXPECT_EQ(s->get_size().x, 9000);
    EXPECT_FALSE(s->is_marked_for_delete());
    // Here true means that the size was taken, not that the shelf will stay: 2990 is 10 under the
    // minimum, so the same call marks it for deletion.
    EXPECT_TRUE(s->set_size({2990, 100, 4740}));
    EXPECT_TRUE(s->is_marked_for_delete());
}

TEST_F(GlassShelves, AGlassShelfSnapsOntoTheRasterOrUnderTheModulesTop)
{
    zel::glass_shelf s(&texts);
    vector3<int> position(3000, 9000, 300);
    ASSERT_TRUE(s.adapt_placing_position(&s, position, module));
    EXPECT_EQ(position, vector3<int>(0, 8870, 0));
    // 20000 less the glass thickness of 100 gives 19900. The limit itself stays as it is, and
    // 19950 is brought down to it.
    for (int level : {19900, 19950}) {
        vector3<int> high(0, level, 0);
        ASSERT_TRUE(s.adapt_placing_position(&s, high, module));
        EXPECT_EQ(high.y, 19900) << "at or above the module's height less the glass thickness";
    }
}

TEST_F(GlassShelves, InFrontOfAGlassInsetTheShelfStartsInFrontOfItAndEndsAtTheModulesFront)
{
    module->set_internal_width(9000);
    auto* inset = child(module, new test_inset, {50, 8000, 0}, {9950, 4000, 100});
    zel::glass_shelf s(&texts);
    struct inset_case
    {
        // The two cases stand on either side of the limit: an inset starting at 50 still pushes
        // the shelf forward, at 51 it is passed over and the shelf starts at z 0.
        int inset_x;
        int z;
    } const cases[] = {{50, 100}, {51, 0}};
    for (const inset_case& c : cases) {
        inset->set_position({c.inset_x, 8000, 0});
        vector3<int> position(0, 9000, 0);
        ASSERT_TRUE(s.adapt_placing_position(&s, position, module));
        EXPECT_EQ(position.z, c.z) << "an inset " << c.inset_x << " to the right";
        // The position has to be set before the size is adapted, because the depth is what remains
        // in front of the shelf's own z: 4740 - 100 = 4640 in the first case.
        s.set_position(position);
        vector3<int> size;
        ASSERT_TRUE(s.adapt_placing_size(&s, size, module));
        EXPECT_EQ(position.z + size.z, 4740) << "the shelf ends at the module's front";
    }
    child(module, new test_inset, {0, 8000, 100}, {10000, 4000, 100});
    // The last case left this inset at 51, where it does not count. Back at 0 it adds 0 + 100, the
    // second one adds 100 + 100, which makes 300.
    inset->set_position({0, 8000, 0});
    vector3<int> position(0, 9000, 0);
    ASSERT_TRUE(s.adapt_placing_position(&s, position, module));
    EXPECT_EQ(position.z, 300) << "insets add up: each its z and depth";
    s.set_position(position);
    vector3<int> size;
    ASSERT_TRUE(s.adapt_placing_size(&s, size, module));
    EXPECT_EQ(size.z, 4440);
}

TEST_F(GlassShelves, AGlassShelfAlwaysKeepsTheGlassColourAndTellsWhenTooHigh)
{
    auto* s = child(module, new zel::glass_shelf(&texts), {0, 19900, 0}, {9000, 100, 4740});
    EXPECT_EQ(s->get_color(), colors["GLASS"]);
    // set_color answers true for oak although the colour stays glass, so a caller cannot take the
    // answer as proof of a change.
    EXPECT_TRUE(s->set_color(colors["OAK"]));
    EXPECT_EQ(s->get_color(), colors["GLASS"]);
    // The height check runs in this call, so the error state and its message are read after it.
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 1);
    EXPECT_EQ(s->get_error_msg_id(), zel::ERR_SHELF_TOO_HIGH);
    EXPECT_EQ(s->get_display_name(), "[ODN_GLASS_SHELF]");
    EXPECT_EQ(s->get_qtx_group_code(), "I003");
}

TEST_F(GlassShelves, ASteelShelfFitsOnlyItsWidthRangeAndTheLinesSteelDepth)
{
    zel::steel_shelf s(&texts);
    s.set_position({0, 5000, 250});
    struct steel_case
    {
        int free_width;
        int module_depth;
        bool fits;
    } const cases[] = {
        {3499, 3940, false}, {3500, 3940, true}, {11800, 3940, true},
        {11801, 3940, false}, {8000, 3939, false}, {8000, 3941, false},
    };
    // The module is wide enough for the side at the largest free width tried: 11801 + 190 = 11991,
    // inside 13000.
    module->set_size({13000, 20000, 3940});
    module->set_internal_width(13000);
    // An internal side bounds the free width.
    auto* side = child(module, new carcass_test_support::test_internal_side, {0, 0, 0}, {190, 20000, 3940});
    for (const steel_case& c : cases) {
        module->set_size({13000, 20000, c.module_depth});
        side->set_position({c.free_width, 0, 0});
        vector3<int> size(0, 300, 0);
        EXPECT_EQ(s.adapt_placing_size(&s, size, module), c.fits) << c.free_width << ", " << c.module_depth;
        // The size is compared for accepted cases alone; what a refusal leaves in it is not laid
        // down here. The accepted depth is 3900, not the module's 3940 less the shelf's z of 250.
        if (c.fits) {
            EXPECT_EQ(size, vector3<int>(c.free_width, 300, 3900));
        }
    }
    // The module is still 3941 deep from the last case, a depth the size rule refuses. The
    // position is accepted all the same, so passing this step does not mean that the shelf fits.
    vector3<int> high(0, 19800, 0);
    ASSERT_TRUE(s.adapt_placing_position(&s, high, module));
    EXPECT_EQ(high, vector3<int>(0, 19700, 0)) << "at the module's height less the steel shelf's";
}

TEST_F(GlassShelves, ASteelShelfTakesTheLinesSteelColours)
{
    refcount_ptr<zel::color_group> steel(new zel::color_group("TEST_STEEL"));
    steel->add_color(colors["ALU"], 10);
    steel->add_color(colors["BLACK"], 20);
    zel::get_color_group_repos()["TEST_STEEL"] = steel;
    zel::add_default_color("TEST_STEEL_DEFAULT", colors["BLACK"]);
    line.steel_shelf_group = "TEST_STEEL";
    // The line names its group and its default colour by key, so both are filed under these keys
    // before a shelf asks for them.
    line.steel_shelf_default = "TEST_STEEL_DEFAULT";

    auto* oak = new zel::steel_shelf(&texts);
    oak->set_color(colors["OAK"]);
    EXPECT_FALSE(oak->get_color()) << "without a line no colour is allowed";
    ASSERT_TRUE(module->add_child_object(oak));
    EXPECT_EQ(oak->get_color(), colors["BLACK"]) << "the line's steel default";
    EXPECT_FALSE(oak->set_color(colors["OAK"]));
    EXPECT_TRUE(oak->set_color(colors["ALU"]));
    EXPECT_EQ(oak->get_display_name(), "Test line [ODN_STEEL_SHELF]");
}

TEST_F(GlassShelves, AGlassTopLiesOnAShelfAndStepsForwardBeforeAnInset)
{
    zel::glass_shelf_top top(&texts);
    EXPECT_EQ(top.get_size(), vector3<int>(9000, 60, 5030));
    EXPECT_EQ(top.get_color(), colors["LACQUER"]);
    vector3<int> position;
    vector3<int> size(1, 1, 1);
    EXPECT_FALSE(top.adapt_placing_position(&top, position, module)) << "only on a shelf";
    // The call fails and still resets the size to the top's own 9000 x 60 x 5030.
    EXPECT_FALSE(top.adapt_placing_size(&top, size, module));
    EXPECT_EQ(size, vector3<int>(9000, 60, 5030));

    zel::shelf* board = shelf_at(8000);
    ASSERT_TRUE(top.adapt_placing_position(&top, position, board));
    // The position counts from the shelf, not from the module: y is 190 for a shelf at 8000 as
    // well as for one at 11830.
    EXPECT_EQ(position, vector3<int>(0, 190, 0));
    child(module, new test_inset, {0, 8000, 0}, {10000, 4000, 100});
    ASSERT_TRUE(top.adapt_placing_position(&top, position, board));
    EXPECT_EQ(position, vector3<int>(0, 190, 50)) << "an inset reaching above the top's upper face";
    top.set_position(position);
    ASSERT_TRUE(top.adapt_placing_size(&top, size, board));
    // The depth runs from the new z to the module's front: 4740 - 50 = 4690.
    EXPECT_EQ(size, vector3<int>(10000, 60, 4690));
    EXPECT_EQ(top.get_display_name(), "[ODN_GLASS_SHELF_TOP]");
}

TEST_F(GlassShelves, AGlassTopFollowsItsShelf)
{
    zel::shelf* board = shelf_at(8870);
    auto* top = new zel::glass_shelf_top(&texts);
    ASSERT_TRUE(board->accept_object(top));
    ASSERT_TRUE(board->add_child_object(top));
    top->readapt_in_parent();
    child(module, new test_inset, {0, 12000, 0}, {10000, 4000, 100});
    EXPECT_EQ(top->get_position().z, 0);
    // Nothing but the shelf is moved, and the top follows. Its upper face was at 8870 + 190 + 60 =
    // 9120, below the inset's start at 12000; now it is at 12080, so the top steps forward by 50.
    board->set_position({0, 11830, 0});
    EXPECT_EQ(top->get_position(), vector3<int>(0, 190, 50)) << "re-adapted after the shelf moved";
}

} // namespace catalogue_carcass_glass_shelves_test
