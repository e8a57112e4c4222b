// The support bars, the pull-out shelf and the plinth in a walled module.
#include "carcass_fixture.h"

#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/interiors/corner_module.h"

namespace catalogue_carcass_bars_pull_shelf_plinth_test {

using carcass_test_support::carcass_test;
using zel::object;

using SupportBars = carcass_test;
using PullShelf = carcass_test;
using Plinth = carcass_test;

// ---- Support bars ----

TEST_F(SupportBars, ABarGoesUnderTheLowestShelfAboveThePointer)
{
    // Shelves whose depth the test sets (the module would give them its own).
    child(module, new catalogue_doubles::shelf_double(0), {0, 8000, 0}, {10000, 190, 4000});
    // Only this shelf is kept in a variable, because the test moves it later. The one at 8000 lies
    // below the pointer at 9000, so the bar has to pass it over.
    auto* upper = child(module, new catalogue_doubles::shelf_double(0), {0, 12000, 0}, {10000, 190, 4000});
    zel::support_bar bar(&texts);
    vector3<int> position(3000, 9000, 1234);
    // The call answers whether the bar fits and also rewrites the position. The pointer's x 3000
    // and z 1234 are dropped, and y becomes the shelf's 12000 less the bar's height of 300, which
    // is 11700.
    ASSERT_TRUE(bar.adapt_placing_position(&bar, position, module));
    EXPECT_EQ(position, vector3<int>(0, 11700, 2000)) << "under the shelf at 12000, centred in its depth";
    // The shelf moves 100 forward and gets 100 less deep, so its front edge stays at 4000. The
    // rule gives (3900 + 100) / 2 = 2000, while half the depth alone would give 1950 and the
    // shelf's true middle 2050.
    upper->set_position({0, 12000, 100});
    upper->set_size({10000, 190, 3900});
    position = vector3<int>(0, 9000, 0);
    ASSERT_TRUE(bar.adapt_placing_position(&bar, position, module));
    EXPECT_EQ(position.z, 2000) << "(depth + z) / 2";
    position = vector3<int>(0, 13000, 0);
    EXPECT_FALSE(bar.adapt_placing_position(&bar, position, module)) << "above every shelf";
    position = vector3<int>(0, 20001, 0);
    EXPECT_FALSE(bar.adapt_placing_position(&bar, position, module)) << "above the module";

    vector3<int> size;
    ASSERT_TRUE(bar.adapt_placing_size(&bar, size, module));
    EXPECT_EQ(size, vector3<int>(10000, 300, 250));
    // A refusal still writes the size: the width changes from 10000 to 4000. Callers have to go by
    // the answer, not by whether the size was filled in.
    EXPECT_FALSE(bar.adapt_placing_size(&bar, size, upper));
    EXPECT_EQ(size, vector3<int>(4000, 300, 250));
}

TEST_F(SupportBars, BothBarsKeepTheSupportBarsColour)
{
    zel::support_bar bar(&texts);
    zel::internal_support_bar inner(&texts);
    // The casts give both list elements one pointer type, which the loop over a braced list needs.
    for (zel::interior_object* b : {static_cast<zel::interior_object*>(&bar), static_cast<zel::interior_object*>(&inner)}) {
        // True does not mean that the colour was taken: OAK is accepted without complaint and the
        // bar stays ALU, the default the fixture files under qrv_support_bar.
        EXPECT_TRUE(b->set_color(colors["OAK"]));
        EXPECT_EQ(b->get_color(), colors["ALU"]);
    }
    auto* placed = new zel::support_bar(&texts);
    ASSERT_TRUE(module->add_child_object(placed));
    EXPECT_EQ(placed->get_display_name(), "Test line [ODN_SUPPORT_BAR]");
    EXPECT_EQ(placed->get_qtx_group_code(), "");
}

TEST_F(SupportBars, AnInternalBarDrawsAStripAlongItsShelfsFrontAndFollowsItsSize)
{
    zel::shelf* board = shelf_at(8000, 0, 9000);
    auto* bar = new zel::internal_support_bar(&texts);
    vector3<int> position(100, 100, 100);
    // The answer is relative to the shelf, so the pointer's 100s become the shelf's own origin.
    ASSERT_TRUE(bar->adapt_placing_position(bar, position, board));
    EXPECT_EQ(position, vector3<int>(0, 0, 0));
    EXPECT_FALSE(bar->adapt_placing_position(bar, position, module)) << "only on a shelf";
    ASSERT_TRUE(board->add_child_object(bar));
    vector3<int> size;
    ASSERT_TRUE(bar->adapt_placing_size(bar, size, board));
    bar->set_size(size);
    EXPECT_EQ(bar->get_size(), vector3<int>(9000, 190, 250));
    // The size and the drawn box differ. The size takes the shelf's width and thickness, while the
    // strip is inset by 750 at both ends (9000 - 2 * 750 = 7500) and starts at z 4740, the shelf's
    // front edge.
    EXPECT_EQ(bar->get_box().get_size(), vector3<double>(7500, 65, 250));
    EXPECT_EQ(bar->get_box().get_position(), vector3<double>(750, 0, 4740));
    EXPECT_EQ(board->find_internal_support_bar(), bar);
    // Only the module and the shelf are resized from here on. The bar's new width of 8000 has to
    // reach it through the shelf's set_size.
    module->set_size({8000, 20000, 4740});
    board->set_size({8000, 190, 4740});
    EXPECT_EQ(bar->get_size().x, 8000) << "the shelf gives it its size after a resize";
    EXPECT_EQ(bar->get_display_name(), "Test line [ODN_INTERNAL_SUPPORT_BAR]");
}

// ---- Pull-out shelf ----

TEST_F(PullShelf, ItsWidthAndDepthStayWithinTheLinesLimits)
{
    zel::pull_shelf s(&texts);
    s.set_position({0, 5000, 0});
    // An internal side bounds the free width.
    auto* side = child(module, new carcass_test_support::test_internal_side, {0, 0, 0}, {190, 20000, 3500});
    struct limit_case
    {
        int width, depth;
        bool fits;
    } const cases[] = {{9000, 3500, true}, {9001, 3500, false}, {9000, 3499, false}};
    // Both limits are inclusive: 9000 wide and 3500 deep still fits, while one unit more in width
    // or one less in depth is refused.
    for (const limit_case& c : cases) {
        module->set_size({10000, 20000, c.depth});
        // The side runs from the floor to 20000, so it stands beside the shelf's level of 5000.
        // Its x is therefore the free width the shelf gets.
        side->set_position({c.width, 0, 0});
        vector3<int> size;
        EXPECT_EQ(s.adapt_placing_size(&s, size, module), c.fits) << c.width << " x " << c.depth;
        // The size is filled in for the refused cases too, with the measured width and depth
        // rather than values cut to the limits.
        EXPECT_EQ(size, vector3<int>(c.width, 190, c.depth));
    }
}

TEST_F(PullShelf, APlainOneIsTheBoardATubeOneIsTheTubesHeightHigher)
{
    // The fixture's module is 10000 wide inside, which is over the 9000 limit of a pull-out shelf,
    // so placing would be refused without this.
    module->set_internal_width(9000);
    zel::pull_shelf plain(&texts);
    vector3<int> position(0, 9000, 0);
    ASSERT_TRUE(plain.adapt_placing_position(&plain, position, module));
    // The level snaps to the raster: 28 * 320 = 8960 is the step at the pointer's 9000, and less
    // the raster offset of 90 it is 8870.
    EXPECT_EQ(position, vector3<int>(0, 8870, 0));
    vector3<int> size;
    ASSERT_TRUE(plain.adapt_placing_size(&plain, size, module));
    EXPECT_EQ(size, vector3<int>(9000, 190, 4740));

    auto* tube = new zel::pull_shelf(&texts);
    // The type has to be set before the size is asked for, since it decides the height: 190 for
    // the board alone, 450 with the tube, 260 more.
    tube->set_pull_shelf_type(1);
    ASSERT_TRUE(tube->adapt_placing_size(tube, size, module));
    EXPECT_EQ(size.y, 450);
    ASSERT_TRUE(module->add_child_object(tube));
    ASSERT_EQ(tube->place({0, 8870, 0}, size), tube);
    EXPECT_EQ(tube->get_size(), vector3<int>(9000, 450, 4740));
    EXPECT_EQ(tube->get_tube().get_position(), vector3<double>(0, 350, 4700));
    // A size edit keeps the tube's height (the placing rule).
    ASSERT_TRUE(tube->set_size({8000, 190, 4000}));
    EXPECT_EQ(tube->get_size(), vector3<int>(8000, 450, 4000));
}

TEST_F(PullShelf, UnderAShelfItHangsBelowItAndMakesItAConstructionShelf)
{
    zel::shelf* board = shelf_at(8870, 0, 9000);
    auto* s = new zel::pull_shelf(&texts);
    vector3<int> position(300, 300, 300);
    ASSERT_TRUE(s->adapt_placing_position(s, position, board));
    // Relative to the shelf, the pull-out shelf's top touches the shelf's underside: its y is
    // minus its own thickness of 190.
    EXPECT_EQ(position, vector3<int>(0, -190, 0));
    vector3<int> size;
    ASSERT_TRUE(s->adapt_placing_size(s, size, board));
    EXPECT_EQ(size, vector3<int>(9000, 190, 4740));
    ASSERT_TRUE(board->accept_object(s)) << "the shelf's module takes pull-out shelves";
    // Adding the child changes the parent as well: shelf_at made the board with type 0, and it has
    // type 1 afterwards.
    ASSERT_TRUE(board->add_child_object(s));
    EXPECT_EQ(board->get_shelf_type(), 1);
    zel::pull_shelf tube(&texts);
    tube.set_pull_shelf_type(1);
    EXPECT_FALSE(tube.adapt_placing_size(&tube, size, board)) << "a tube pull-out shelf hangs under no shelf";
}

TEST_F(PullShelf, AFixedThicknessHoldsWhateverTheLinesIs)
{
    module->set_internal_width(9000);
    auto* s = new zel::pull_shelf(&texts);
    // 380 differs from the line's 190, so both the thickness and the placing height below can only
    // come from this fixed value.
    s->set_board_thickness(380);
    ASSERT_TRUE(module->add_child_object(s));
    EXPECT_EQ(s->get_board_thickness(module), 380);
    vector3<int> size;
    ASSERT_TRUE(s->adapt_placing_size(s, size, module));
    EXPECT_EQ(size.y, 380);
    s->set_board_thickness(0);
    EXPECT_EQ(s->get_board_thickness(module), 190) << "0: the line's";
}

TEST_F(PullShelf, TextsByHeightAndKind)
{
    auto* s = new zel::pull_shelf(&texts);
    ASSERT_TRUE(module->add_child_object(s));
    // Sizes are in tenths of a millimetre. Heights 190, 220 and 380 have a text of their own, as
    // 19, 22 and 38 mm; another height such as 250 falls back to the line's name.
    struct text_case
    {
        int kind, height;
        const char* text;
    } const cases[] = {
        {0, 220, "[ODN_22_MM] [ODN_PULL_SHELF] ([GT_ENDOFLIFE])"},
        {0, 190, "[ODN_19_MM] [ODN_PULL_SHELF] ([GT_ENDOFLIFE])"},
        {0, 380, "[ODN_38_MM] [ODN_PULL_SHELF] ([GT_ENDOFLIFE])"},
        {0, 250, "Test line [ODN_PULL_SHELF] ([GT_ENDOFLIFE])"},
        {1, 450, "Test line [ODN_PULL_SHELF_TUBE]"},
    };
    for (const text_case& c : cases) {
        s->set_pull_shelf_type(c.kind);
        // A plain shelf is as high as its board, so the case's height is its thickness. The tube
        // one keeps a 190 board and gets its 450 from the tube.
        s->set_board_thickness(c.kind == 0 ? c.height : 190);
        ASSERT_TRUE(s->set_size({9000, c.height, 4740}));
        EXPECT_EQ(s->get_size().y, c.height);
        EXPECT_EQ(s->get_display_name(), c.text);
    }
    // The shelf is still the last case here, the tube one of 9000 x 450 x 4740. The message shows
    // width and depth in millimetres, 900 and 474, and leaves out the height.
    EXPECT_EQ(s->get_status_msg(), "Test line [ODN_PULL_SHELF_TUBE], [GT_WIDTH_ABBR]: 900, [GT_DEPTH_ABBR]: 474");
}

TEST_F(PullShelf, TheTubeTakesOnlyAColourOfTheTubeGroupAndTheBlocksAnyValidColour)
{
    zel::pull_shelf s(&texts);
    EXPECT_EQ(s.get_tube_color(), colors["ALU"]) << "the default profile colour";
    EXPECT_EQ(s.get_block_color(), colors["BLACK"]);
    // set_color picks the part to paint by the primitive passed to it, so it needs the shelf's own
    // tube and not a copy. get_tube gives only const access, hence the cast.
    auto* tube = const_cast<primitives::cylinder*>(&s.get_tube());
    EXPECT_FALSE(s.set_color(colors["OAK"], vector3<double>(), tube)) << "a colour outside the tube group";
    EXPECT_EQ(s.get_tube_color(), colors["ALU"]);
    // WHITE is not in the fixture's tube group, which holds ALU alone, so this shows that the
    // group does not bind the blocks.
    s.set_block_color(colors["WHITE"]);
    EXPECT_EQ(s.get_block_color(), colors["WHITE"]);
    s.set_block_color(refcount_ptr<zel::object_color>());
    EXPECT_FALSE(s.get_block_color()) << "an invalid colour empties the block colour";
    // ALU was allowed a moment ago, so the refusal below comes from the lost group. The fixture
    // files the group again in each SetUp, which keeps this from reaching later tests.
    zel::get_color_group_repos().erase("ALLOWED_DECOSTRIP_COLORS_RUNDVIK");
    EXPECT_FALSE(s.set_color(colors["ALU"], vector3<double>(), tube)) << "without the group nothing happens";
}

TEST_F(PullShelf, ItsSpaceInFrontIsCheckedAndItsBackBandTakesNoneOrPvc)
{
    auto* s = new zel::pull_shelf(&texts);
    ASSERT_TRUE(module->add_child_object(s));
    // The error state is read after this call, which works out how the shelf stands to its
    // surroundings.
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_state(), 0);
    EXPECT_FALSE(s->set_edge_band_type(300, 2));
    EXPECT_TRUE(s->set_edge_band_type(300, 1));
    EXPECT_EQ(s->get_edge_band(300).get_type(), 1);
    EXPECT_EQ(s->get_edge_band(100).get_type(), -1);
    EXPECT_EQ(s->get_depth_type(), s->get_size().z);
}

// ---- Plinth ----

TEST_F(Plinth, TwoPlinthsAtOneXFrontAndBackAThirdIsRefused)
{
    zel::plinth first(&texts);
    vector3<int> position(0, 300, 3000);
    ASSERT_TRUE(first.adapt_placing_position(&first, position, module));
    EXPECT_EQ(position, vector3<int>(0, 0, 4550)) << "depth less the board thickness";
    vector3<int> size;
    ASSERT_TRUE(first.adapt_placing_size(&first, size, module));
    EXPECT_EQ(size, vector3<int>(10000, 670, 190));
    // The trial plinth was never added to the module, so a separate one is placed with the
    // position and size just worked out. The next trial can then find the front taken.
    child(module, new zel::plinth(&texts), position, size);

    zel::plinth second(&texts);
    // z 4000 lies in the front half, so only the plinth already at the front can send this one to
    // the back.
    position = vector3<int>(0, 0, 4000);
    ASSERT_TRUE(second.adapt_placing_position(&second, position, module));
    EXPECT_EQ(position.z, 0) << "the second goes to the back";
    child(module, new zel::plinth(&texts), position, size);

    zel::plinth third(&texts);
    EXPECT_FALSE(third.adapt_placing_position(&third, position, module));
}

TEST_F(Plinth, OnlayingDrawersSetItBackAndMakeIt700High)
{
    line.plinth_setback_onlaying = 100;
    module->set_flag(zel::FLAG_ONLAYING_DRAWERS);
    zel::plinth p(&texts);
    vector3<int> position;
    ASSERT_TRUE(p.adapt_placing_position(&p, position, module));
    EXPECT_EQ(position.z, 4740 - 190 - 100);
    vector3<int> size;
    ASSERT_TRUE(p.adapt_placing_size(&p, size, module));
    EXPECT_EQ(size.y, 700);
}

TEST_F(Plinth, DraggedIntoTheBackHalfItGoesToTheBack)
{
    line.plinth_setback = 30;
    auto* p = child(module, new zel::plinth(&texts), {0, 0, 4520}, {10000, 670, 190});
    // 2370 is exactly half the depth of 4740 and still counts as the back; 2371 is the first value
    // that goes to the front. The dragged plinth stands at the front itself, and its own place
    // does not count as taken.
    vector3<int> position(0, 0, 2370);
    ASSERT_TRUE(p->adapt_placing_position(p, position, module));
    EXPECT_EQ(position.z, 30) << "the setback from the back";
    position = vector3<int>(0, 0, 2371);
    ASSERT_TRUE(p->adapt_placing_position(p, position, module));
    EXPECT_EQ(position.z, 4740 - 190 - 30) << "the front, less the setback";
    // With a setback the other plinth at the back still sends a new one to the front.
    p->set_position({0, 0, 30});
    zel::plinth other(&texts);
    position = vector3<int>(0, 0, 100);
    ASSERT_TRUE(other.adapt_placing_position(&other, position, module));
    EXPECT_EQ(position.z, 4520);
}

TEST_F(Plinth, SymbolLinesShowTwoPlinthsAtOnePlace)
{
    auto* front = child(module, new zel::plinth(&texts), {0, 0, 4550}, {10000, 670, 190});
    front->calc_env_dependencies();
    EXPECT_FALSE(front->shows_symbol());
    auto* back = child(module, new zel::plinth(&texts), {0, 0, 0}, {10000, 670, 190});
    // The symbol state is not renewed by adding the second plinth; both have to be recalculated
    // before they are asked.
    front->calc_env_dependencies();
    back->calc_env_dependencies();
    EXPECT_TRUE(front->shows_symbol());
    EXPECT_TRUE(back->shows_symbol());
    const auto& lines = front->get_symbol_lines();
    // The lines are 1000 long and centred on the 10000 wide plinth: (10000 - 1000) / 2 = 4500. The
    // first two lie on its front face at z 190, the third on its back at z 0.
    EXPECT_EQ(lines[0].get_position(), vector3<double>(4500, 250, 190));
    EXPECT_EQ(lines[1].get_position(), vector3<double>(4500, 450, 190));
    EXPECT_EQ(lines[2].get_position(), vector3<double>(4500, 250, 0));
    EXPECT_EQ(lines[0][1], vector3<double>(1000, 0, 0));
    EXPECT_EQ(front->get_display_name(), "Test line [ODN_PLINTH]");
    EXPECT_EQ(front->get_qtx_group_code(), "I004");
}

// A corner module of the test line.
class line_corner_module : public catalogue_doubles::corner_module_double
{
public:
    using corner_module_double::corner_module_double;
    // A clone has to be of this class again to keep the override below.
    object* do_clone() const override { return new line_corner_module(*this); }
    // The qualified call goes past the double's own answer, so that the corner works with the line
    // given to set_interior_info.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
};

TEST_F(Plinth, InACornerModuleTheTurnDecidesLongAndShort)
{
    auto* corner = new line_corner_module(&texts);
    corner->set_interior_info(&line);
    space->add_object(corner);
    corner->set_size({10820, 20000, 10820});
    line.plinth_setback = 30;
    // Turn and corner type work against each other: in type 0 the unturned plinth is the long one,
    // in type 1 the one turned by 90 degrees.
    struct corner_case
    {
        int type;
        double rotation;
        bool long_one;
    } const cases[] = {{0, 0.0, true}, {0, 90.0, false}, {1, 0.0, false}, {1, 90.0, true}};
    for (const corner_case& c : cases) {
        corner->set_corner_type(c.type);
        auto* p = new zel::plinth(&texts);
        p->set_rotation(c.rotation);
        ASSERT_TRUE(corner->add_child_object(p));
        EXPECT_EQ(p->is_long_corner_plinth(), c.long_one) << c.type << " " << c.rotation;
        EXPECT_EQ(p->get_display_name(), c.long_one ? "Test line [ODN_CORNER_PLINTH_LONG]" : "Test line [ODN_CORNER_PLINTH_SHORT]");
        // Each plinth leaves before the next is added, so no case meets a plinth of an earlier
        // one.
        corner->delete_child(p);
    }
    // The loop ends with type 1, where a plinth turned by 90 degrees would be the long one.
    corner->set_corner_type(0);
    zel::plinth short_one(&texts);
    short_one.set_rotation(90.0);
    vector3<int> size;
    ASSERT_TRUE(short_one.adapt_placing_size(&short_one, size, corner));
    const int along = 10820 - corner->get_right_shift_depth() - corner->get_right_depth();
    EXPECT_EQ(size.x, along + 30) << "the placing width adds the setback";
    auto* placed = child(corner, new zel::plinth(&texts), {0, 0, 10820}, size);
    // child sets only position and size, so the turn that makes this the short plinth is set
    // separately, before the widths are read.
    placed->set_rotation(90.0);
    // The placed plinth was given along + 30 as its width, yet the width type and the catalogue
    // size leave the setback of 30 out again.
    EXPECT_EQ(placed->get_width_type(), along) << "the order does not";
    EXPECT_EQ(placed->get_catalog_size().x, along);
}

} // namespace catalogue_carcass_bars_pull_shelf_plinth_test
