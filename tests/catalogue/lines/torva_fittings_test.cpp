// The Torva section box: its type id by variant, its place and depth in a
// Torva module, its order text, its two depths, and the module's check that
// keeps a box left on no shelf (in an error state) instead of deleting it.
#include "torva_test_support.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/plugin/class_registry.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/room_classes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zel::torva_module;
using torva_test_support::torva_interior;
using zel::torva_section_box;

class TorvaSectionBox : public torva_test_support::torva_test
{
};

TEST_F(TorvaSectionBox, ItsTypeIdFollowsItsVariant)
{
    const struct
    {
        int variant;
        const char* id;
    } cases[] = {{0, "qrv_torva_section_box"},
                 {1, "qrv_torva_section_box_horizontal_2high"},
                 {2, "qrv_torva_section_box_vertical"},
                 {5, "qrv_torva_section_box"}};
    for (const auto& c : cases) {
        torva_section_box box(nullptr);
        box.set_variant(c.variant);
        EXPECT_EQ(box.class_id(), c.id) << c.variant;
    }
}

// In a Torva module: against the panel (z 0) and as deep as the module; the
// text names the shelf above it; only its two depths are taken.
TEST_F(TorvaSectionBox, InAModuleItStandsAgainstThePanelAsDeepAsTheModule)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    torva_section_box box(nullptr);
    EXPECT_EQ(box.get_depth(), 5320);
    EXPECT_EQ(box.get_clearance(), 0);
    vector3<int> p(1000, 4900, 3000);
    box.adapt_placing_position(&box, p, m);
    EXPECT_EQ(p.z, 0);
    vector3<int> s(3000, 3000, 3000);
    box.adapt_placing_size(&box, s, m);
    EXPECT_EQ(s.z, m->get_depth());
    const std::string plain = box.get_display_name();
    box.set_flag(zel::FLAG_SHELF_ABOVE_SECTION_BOX);
    EXPECT_EQ(box.get_display_name(), plain + "; ODN_BETWEEN_SHELVES");
    EXPECT_TRUE(box.change_depth(5600));
    EXPECT_EQ(box.get_depth(), 5600);
    EXPECT_FALSE(box.change_depth(5500));
    EXPECT_EQ(box.get_depth(), 5600);
}

// A box whose shelf is gone stays where it is, in error state 2 with its
// message; back on a shelf the error is gone.
TEST_F(TorvaSectionBox, ABoxOnNoShelfIsShownInErrorAndNotDeleted)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    const std::vector<zel::torva_shelf*> shelves = zel::find_descendants<zel::torva_shelf>(m);
    ASSERT_FALSE(shelves.empty());
    zel::torva_shelf* shelf = shelves.front();
    auto* box = new torva_section_box(nullptr);
    ASSERT_TRUE(m->add_object(box));
    box->set_position({1000, shelf->get_position().y + shelf->get_height() + 2000, 0});
    m->calc_env_dependencies();
    EXPECT_FALSE(box->is_marked_for_delete());
    EXPECT_EQ(box->get_parent(), m) << "kept";
    EXPECT_EQ(box->get_error_state(), 2);
    EXPECT_EQ(box->get_error_msg_id(), "ERR_SECTION_BOX_NOT_ON_SHELF");
    box->set_position({1000, shelf->get_position().y + shelf->get_height(), 0});
    m->calc_env_dependencies();
    EXPECT_EQ(box->get_error_state(), 0);
}

} // namespace

namespace {

using zel::torva_pants_drawer_rack;

class TorvaPantsRack : public torva_test_support::torva_test
{
};

// Under a Torva shelf of 9000 x 220 x 5600 at 10000 the rack hangs at
// (0, -6840, 0) over the shelf's width and depth; under one at 6000 it would
// reach below the module's floor and is refused; under no shelf it is not
// placeable.
TEST_F(TorvaPantsRack, ItHangsUnderAShelfOverItsWholeWidthAndDepth)
{
    torva_pants_drawer_rack rack(nullptr);
    EXPECT_EQ(rack.get_height(), 6840);
    EXPECT_EQ(rack.get_depth(), 5600);
    EXPECT_EQ(rack.get_qtx_group_code(), "I015");
    int depth = 6000;
    EXPECT_TRUE(rack.snap_depth(depth));
    EXPECT_EQ(depth, 5600);
    depth = 5000;
    EXPECT_FALSE(rack.snap_depth(depth));
    EXPECT_EQ(depth, 5000);
    zel::torva_shelf shelf(nullptr);
    shelf.set_size({9000, 220, 5600});
    shelf.set_position({0, 10000, 0});
    vector3<int> p(123, 456, 789);
    EXPECT_TRUE(rack.adapt_placing_position(&rack, p, &shelf));
    EXPECT_EQ(p, vector3<int>(0, -6840, 0));
    vector3<int> s(1, 1, 1);
    EXPECT_TRUE(rack.adapt_placing_size(&rack, s, &shelf));
    EXPECT_EQ(s, vector3<int>(9000, 6840, 5600));
    shelf.set_position({0, 6000, 0});
    EXPECT_FALSE(rack.adapt_placing_position(&rack, p, &shelf));
    zel::torva_module m(nullptr);
    EXPECT_FALSE(rack.adapt_placing_position(&rack, p, &m));
    EXPECT_FALSE(rack.adapt_placing_size(&rack, s, &m));
}

// (9000 - 3040) / 600 = 9 trousers; 13000 wide holds the most, 16. The side
// boards are as high as the rack, the back board 40 lower and as wide as the
// rack less both boards.
TEST_F(TorvaPantsRack, ItsTrousersAndBoards)
{
    const struct
    {
        int width, trousers;
    } cases[] = {{9000, 9}, {13000, 16}};
    for (const auto& c : cases) {
        torva_pants_drawer_rack rack(nullptr);
        rack.set_size({c.width, 6840, 5600});
        rack.recalc_primitives();
        EXPECT_NE(rack.get_display_name().find("ODN_PANTS_RACK_TORVA (" + std::to_string(c.trousers) + " ODN_PANTS)"),
                  std::string::npos)
            << rack.get_display_name();
    }
    torva_pants_drawer_rack rack(nullptr);
    rack.set_size({9000, 6840, 5600});
    rack.recalc_primitives();
    EXPECT_EQ(rack.get_left_board().get_size().y, 6840);
    EXPECT_EQ(rack.get_right_board().get_position().x, 9000 - 220);
    EXPECT_EQ(rack.get_back_board().get_size().y, 6800);
    EXPECT_EQ(rack.get_back_board().get_size().x, 8560);
}

// Hung under a Torva shelf in a module the rack tells both side profiles,
// takes the shelf's colour on its boards, names itself in the shelf's text
// and follows the shelf's width.
TEST_F(TorvaPantsRack, UnderAShelfItTellsTheProfilesAndFollowsTheShelf)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    const std::vector<zel::torva_shelf*> shelves = zel::find_descendants<zel::torva_shelf>(m);
    ASSERT_GE(shelves.size(), 3u);
    zel::torva_shelf* shelf = shelves[2];
    auto* left = dynamic_cast<zel::torva_side_profile*>(m->get_left_side());
    ASSERT_NE(left, nullptr);
    left->recalc_mounting_brackets();
    ASSERT_FALSE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    auto* rack = new torva_pants_drawer_rack(nullptr);
    ASSERT_TRUE(shelf->add_object(rack));
    EXPECT_TRUE(left->get_flag(zel::FLAG_RECALC_MOUNTING_BRACKETS));
    rack->recalc_primitives();
    ASSERT_NE(shelf->get_color(), nullptr);
    const graphics::color want = shelf->get_color()->get_draw_color();
    const graphics::color got = rack->get_back_board().get_brush().get_color();
    EXPECT_EQ(got.get_red_component(), want.get_red_component());
    EXPECT_EQ(got.get_blue_component(), want.get_blue_component());
    EXPECT_NE(shelf->get_display_name().find("(ODN_PANTS_RACK)"), std::string::npos) << shelf->get_display_name();
    shelf->set_size({6000, shelf->get_height(), shelf->get_depth()});
    EXPECT_EQ(rack->get_width(), 6000);
}

} // namespace

namespace {

class TorvaPantsRackDesign : public torva_test_support::torva_test
{
public:
    void SetUp() override
    {
        torva_test::SetUp();
        register_all_classes(zel::get_object_factory());
        zel::register_room_object_classes(nullptr);
    }
    void TearDown() override
    {
        unregister_all_classes();
        torva_test::TearDown();
    }
};

// A rack hung under a Torva shelf is where it belongs: a design holding it
// reads without a word about drawers outside a module, and the run's order
// block asks no drawer position of it (it stands on no drawer raster).
TEST_F(TorvaPantsRackDesign, ARackUnderAShelfReadsAndListsWithoutDrawerErrors)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    const std::vector<zel::torva_shelf*> shelves = zel::find_descendants<zel::torva_shelf>(m);
    ASSERT_GE(shelves.size(), 3u);
    zel::torva_shelf* shelf = shelves[2];
    auto* rack = new zel::torva_pants_drawer_rack(nullptr);
    vector3<int> p(0, 0, 0);
    vector3<int> s(0, 0, 0);
    ASSERT_TRUE(rack->adapt_placing_position(rack, p, shelf));
    ASSERT_TRUE(rack->adapt_placing_size(rack, s, shelf));
    ASSERT_TRUE(shelf->add_object(rack));
    rack->set_position(p);
    rack->set_size(s);
    const std::string text = text_of(*space);
    zeltest::log_capture log;
    std::unique_ptr<zel::object_space> loaded = read_text(text);
    ASSERT_NE(dynamic_cast<zel::torva_pants_drawer_rack*>(loaded->find_object(rack->get_id())), nullptr);
    auto* copy = dynamic_cast<zel::walled_interior*>(loaded->find_object(run->get_id()));
    ASSERT_NE(copy, nullptr);
    printer::highest_drawer_position_text(*copy);
    EXPECT_FALSE(log.contains("stands outside a module")) << log.text();
    EXPECT_FALSE(log.contains("drawer raster")) << log.text();
}

} // namespace

namespace {

// A Torva section box read from a design shows the colour it was saved in
// on its boards (reading stores the colour without drawing it), not the
// primitives' default yellow.
TEST_F(TorvaPantsRackDesign, AReadSectionBoxShowsItsColour)
{
    torva_interior* run = placed_run(7060);
    auto* m = dynamic_cast<torva_module*>(run->get_modules()[0]);
    ASSERT_NE(m, nullptr);
    const std::vector<zel::torva_shelf*> shelves = zel::find_descendants<zel::torva_shelf>(m);
    ASSERT_GE(shelves.size(), 2u);
    auto* box = new torva_section_box(nullptr);
    ASSERT_TRUE(m->add_object(box));
    box->set_position({0, shelves[0]->get_position().y + shelves[0]->get_height(), 0});
    ASSERT_TRUE(box->set_color(white));
    std::unique_ptr<zel::object_space> loaded = read_text(text_of(*space));
    auto* copy = dynamic_cast<torva_section_box*>(loaded->find_object(box->get_id()));
    ASSERT_NE(copy, nullptr);
    ASSERT_FALSE(copy->get_boards().empty());
    const graphics::color want = white->get_draw_color();
    for (const primitives::box& board : copy->get_boards()) {
        const graphics::color got = board.get_brush().get_color();
        EXPECT_EQ(got.get_red_component(), want.get_red_component());
        EXPECT_EQ(got.get_blue_component(), want.get_blue_component());
    }
}

} // namespace
