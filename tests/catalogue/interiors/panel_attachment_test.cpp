// A fitting panel attaching while it is placed, in a room of 4000 x 3000 mm,
// 2500 mm high, beside an end side 22 mm thick and 700 mm deep whose left
// face stands at x = 1000 mm: the gap it spans, the attract distance on both
// sides, the first of equally near parts, its foot on obstacles, precise
// placing, and the refusals that leave it unchanged.
#include "../grouped_colour.h"
#include "../room_walls.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/settings.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/object_space.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tests_catalogue_interiors_panel_attachment_test {

using zel::end_side;
using zel::fitting_panel;

class PanelAttachment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        white = test_colours::grouped_colour(
            "COL_A003_WIT", {"BOARD_RUNDVIK_ALLOWED", "BOARD_RUNDVIK_3050", "RUNDVIK38_INTERIOR_ALL"});
        catalogue_rooms::add_room_walls(*space);
    }
    void TearDown() override
    {
        space.reset();
        zel::clear_color_repositories();
    }

    end_side* add_end_side(const std::string& id, vector3<int> position = {10000, 0, 5000})
    {
        auto* e = new end_side(nullptr);
        e->set_id(id);
        space->add_object(e);
        e->set_position(position);
        e->set_size({220, 24000, 7000});
        return e;
    }

    // A side panel of the 22 mm board held at the cursor.
    fitting_panel* add_panel(vector3<int> cursor)
    {
        auto* p = new fitting_panel(nullptr);
        p->set_id("panel");
        space->add_object(p);
        p->set_position(cursor);
        return p;
    }

    std::unique_ptr<zel::object_space> space = std::make_unique<zel::object_space>(nullptr);
    refcount_ptr<zel::object_color> white;
};

TEST_F(PanelAttachment, ASidePanelBesideAnEndSideSpansTheGapToTheWallAtRoomHeight)
{
    const struct
    {
        const char* name;
        vector3<int> cursor;
        vector3<int> position, size;
    } cases[] = {
        // Right of the end side, at its back half: from its right face to W2.
        {"right, back", {10520, 0, 6000}, {10220, 0, 5000}, {29780, 25000, 220}},
        // Its front half: the board's place at the front, flush with its front.
        {"right, front", {10520, 0, 11000}, {10220, 0, 11780}, {29780, 25000, 220}},
        // Left of it: from W4 to its left face.
        {"left, back", {9700, 0, 6000}, {0, 0, 5000}, {10000, 25000, 220}},
        // A cursor raised above the floor still gives a panel on the floor.
        {"raised cursor", {10520, 3000, 6000}, {10220, 0, 5000}, {29780, 25000, 220}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        add_end_side("A");
        fitting_panel* panel = add_panel(c.cursor);
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_position(), c.position);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(panel->get_rotation(), 0);
        EXPECT_EQ(panel->get_variant(), 1);
        space = std::make_unique<zel::object_space>(nullptr);
    }
}

TEST_F(PanelAttachment, ItAttachesUpToTheAttractDistanceAndNotBeyond)
{
    ASSERT_EQ(::settings::attract_distance, 500);
    const struct
    {
        const char* name;
        vector3<int> cursor;
        bool attached;
    } cases[] = {
        {"on the end side", {10100, 0, 6000}, true},
        {"right, at 500", {10720, 0, 6000}, true},
        {"right, at 501", {10721, 0, 6000}, false},
        {"left, at 500", {9500, 0, 6000}, true},
        {"left, at 501", {9499, 0, 6000}, false},
        {"behind its back", {10300, 0, 4999}, false},
        {"at its front", {10300, 0, 12000}, true},
        {"before its front", {10300, 0, 12001}, false},
        {"above it", {10300, 24001, 6000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        add_end_side("A");
        fitting_panel* panel = add_panel(c.cursor);
        vector3<int> size(1000, 0, 999);
        EXPECT_EQ(panel->adapt_placing_size(panel, size, nullptr), c.attached);
        if (!c.attached) {
            EXPECT_EQ(panel->get_position(), c.cursor) << "nothing changes";
            EXPECT_EQ(size, vector3<int>(1000, 0, 999));
        }
        space = std::make_unique<zel::object_space>(nullptr);
    }
}

TEST_F(PanelAttachment, OfTwoEquallyNearPartsTheFirstInTheDesignWins)
{
    // Two end sides 100 mm apart, the second starting 100 mm further along z;
    // the cursor 50 mm from each. The panel stands at the back of the one chosen.
    for (const bool a_first : {true, false}) {
        SCOPED_TRACE(a_first);
        SetUp();
        add_end_side(a_first ? "A" : "B");
        add_end_side(a_first ? "B" : "A", {11220, 0, 6000});
        fitting_panel* panel = add_panel({10720, 0, 6500});
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_position().z, a_first ? 5000 : 6000);
        space = std::make_unique<zel::object_space>(nullptr);
    }
}

TEST_F(PanelAttachment, ASidePanelStandsOnTheObstacleUnderItWithItsTopKept)
{
    const struct
    {
        const char* name;
        bool box;
        vector3<int> position, size;
        int foot;
    } cases[] = {
        {"a box under the whole panel", true, {10100, 0, 4000}, {30000, 8000, 3000}, 8000},
        {"a floor panel under one corner", false, {39000, 0, 4000}, {1000, 220, 2000}, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        add_end_side("A");
        zel::sized_object* under = nullptr;
        if (c.box) {
            under = new zel::box_obstacle(nullptr);
        } else {
            under = new zel::floor_panel(nullptr);
        }
        space->add_object(under);
        under->set_position(c.position);
        under->set_size(c.size);
        fitting_panel* panel = add_panel({10520, 0, 6000});
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_position(), vector3<int>(10220, c.foot, 5000));
        EXPECT_EQ(size, vector3<int>(29780, 25000 - c.foot, 220));
        space = std::make_unique<zel::object_space>(nullptr);
    }
}

TEST_F(PanelAttachment, PrecisePlacingMeasuresTheGapWhereThePanelStandsAndAddsItsHeightAboveTheFloor)
{
    add_end_side("A");
    // Far beyond the attract distance of the end side.
    fitting_panel* panel = add_panel({20000, 1000, 5000});
    panel->set_precise_placing(true);
    vector3<int> position = panel->get_position();
    vector3<int> size(5000, 20000, 220);
    ASSERT_TRUE(panel->find_attachment(panel, position, size));
    EXPECT_EQ(position, vector3<int>(10220, 0, 5000));
    EXPECT_EQ(size, vector3<int>(29780, 21000, 220));
}

TEST_F(PanelAttachment, AGapOpenOnASideOrAPanelOutsideADesignIsNotAttached)
{
    // No walls: nothing closes the line on the right of the end side.
    space = std::make_unique<zel::object_space>(nullptr);
    add_end_side("A");
    fitting_panel* panel = add_panel({10520, 0, 6000});
    vector3<int> size(1000, 0, 999);
    EXPECT_FALSE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(size, vector3<int>(1000, 0, 999));
    EXPECT_EQ(panel->get_position(), vector3<int>(10520, 0, 6000));
    EXPECT_EQ(panel->get_rotation(), 0);

    fitting_panel loose(nullptr);
    vector3<int> position(10520, 0, 6000);
    EXPECT_FALSE(loose.find_attachment(&loose, position, size));
}

TEST_F(PanelAttachment, APanelWithoutABoardTakesItsOwnThickness)
{
    add_end_side("A");
    fitting_panel* panel = add_panel({10520, 0, 6000});
    panel->store_board_info(nullptr);
    panel->set_size({1000, 1000, 300});
    vector3<int> size(1000, 0, 300);
    ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(size, vector3<int>(29780, 25000, 300));
}

TEST_F(PanelAttachment, AnEndSideTurnedByNinetyDegreesTurnsThePanel)
{
    // Turned by 90: its width runs along −z from (10000, 5000), its depth along +x.
    end_side* e = add_end_side("A");
    e->set_rotation(90);
    fitting_panel* panel = add_panel({12000, 0, 5300});
    vector3<int> size(1000, 0, 999);
    ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(panel->get_rotation(), 90);
    // From W3 to the end side's face, along its back.
    EXPECT_EQ(panel->get_position(), vector3<int>(10000, 0, 30000));
    EXPECT_EQ(size, vector3<int>(25000, 25000, 220));
}

} // namespace tests_catalogue_interiors_panel_attachment_test
