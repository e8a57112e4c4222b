// A fitting panel attaching while it is placed, in a room of 4000 x 3000 mm,
// 2500 mm high, beside an end side 22 mm thick and 700 mm deep whose left
// face stands at x = 1000 mm: the gap it spans, the attract distance on both
// sides, the first of equally near parts, its foot on obstacles, precise
// placing, and the refusals that leave it unchanged; beside the outer side
// of a walled interior, on a walled interior's top (with its corner modules)
// and on a roof.
#include "../doubles/doubles.h"
#include "../grouped_colour.h"
#include "../room_walls.h"
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/roofs/roof.h"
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

// A walled interior 2000 mm wide and 600 mm deep, 2400 mm high, standing at
// x = 1000 mm, z = 500 mm, with its two outer side panels (19 mm), and
// optionally one module with corner modules beside it.
class PanelOnInterior : public PanelAttachment
{
protected:
    void SetUp() override
    {
        PanelAttachment::SetUp();
        run = new catalogue_doubles::walled_interior_double;
        space->add_object(run);
        run->set_position({10000, 0, 5000});
        run->set_size({20000, 24000, 6000});
        for (int x : {0, 19810}) {
            auto* side = run->create_module_side();
            side->set_position({x, 0, 0});
            side->set_size({190, 24000, 6000});
            run->connect_side(side, nullptr, nullptr);
        }
    }

    // A corner module of 900 x 600 mm beside the run's one module: at its
    // left end in the run's own frame, or at its right end turned by 90 (in
    // the frame of a run going on towards the front).
    zel::corner_module* add_corner(bool left)
    {
        if (!module) {
            module = new catalogue_doubles::walled_module_double;
            run->insert_module(module, 190);
            module->set_size({19620, 24000, 6000});
        }
        auto* corner = new catalogue_doubles::corner_module_double;
        space->add_object(corner);
        if (left) {
            corner->set_position({1000, 0, 5000});
        } else {
            corner->set_rotation(90);
            corner->set_position({30000, 0, 11000});
        }
        corner->set_size({9000, 24000, 6000});
        if (left) {
            module->set_left_module(corner);
        } else {
            module->set_right_module(corner);
        }
        return corner;
    }

    fitting_panel* top_panel(vector3<int> cursor, int variant = 2)
    {
        fitting_panel* p = add_panel(cursor);
        p->set_variant(variant);
        return p;
    }

    catalogue_doubles::walled_interior_double* run = nullptr;
    catalogue_doubles::walled_module_double* module = nullptr;
};

// 30 mm left of the run, at its back: from W4 to the left face of its first
// side at room height; 30 mm right of it, from its last side to W2.
TEST_F(PanelOnInterior, ASidePanelBesideTheOuterSideOfAnInteriorSpansTheGapToTheWall)
{
    const struct
    {
        const char* name;
        vector3<int> cursor;
        vector3<int> position, size;
    } cases[] = {
        {"left", {9700, 0, 6000}, {0, 0, 5000}, {10000, 25000, 220}},
        {"right", {30300, 0, 10000}, {30000, 0, 10780}, {10000, 25000, 220}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fitting_panel* panel = add_panel(c.cursor);
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_position(), c.position);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(panel->get_rotation(), 0);
        EXPECT_EQ(panel->get_variant(), 1);
        space->remove_object(panel);
        delete panel;
    }
    // Beyond the attract distance of the side.
    fitting_panel* far = add_panel({9499, 0, 6000});
    vector3<int> size(1000, 0, 999);
    EXPECT_FALSE(far->adapt_placing_size(far, size, nullptr));
}

// A top panel over the run turns to the run's nearest edge and spans the
// run's plan along it, from the run's top to the ceiling; at equal distances
// from a side edge and the back or front edge, the back or front edge wins.
TEST_F(PanelOnInterior, ATopPanelTurnsToTheNearestEdgeOfTheInteriorAndTheBackOrFrontWinsATie)
{
    const struct
    {
        const char* name;
        vector3<int> cursor;
        double rotation;
        vector3<int> position, size;
    } cases[] = {
        {"near the front", {20000, 0, 10500}, 0, {10000, 24000, 10780}, {20000, 1000, 220}},
        {"near the back", {20000, 0, 5500}, 180, {30000, 24000, 5220}, {20000, 1000, 220}},
        {"near the left end", {10500, 0, 8000}, 270, {10220, 24000, 5000}, {6000, 1000, 220}},
        {"as near the left end as the back", {11000, 0, 6000}, 180, {30000, 24000, 5220}, {20000, 1000, 220}},
        {"as near the right end as the front", {29000, 0, 10000}, 0, {10000, 24000, 10780}, {20000, 1000, 220}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fitting_panel* panel = top_panel(c.cursor);
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_rotation(), c.rotation);
        EXPECT_EQ(panel->get_position(), c.position);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(panel->get_variant(), 2);
        space->remove_object(panel);
        delete panel;
    }
}

// Along the front edge the plan reaches over the corner modules at the
// run's ends: 900 mm to the left over the corner in the run's frame, 600 mm
// to the right over the corner turned towards the front (its depth).
TEST_F(PanelOnInterior, ATopPanelSpansTheCornerModulesBesideTheInterior)
{
    const struct
    {
        const char* name;
        bool left;
        int x, width;
    } cases[] = {
        {"left corner", true, 1000, 29000},
        {"right corner", false, 10000, 26000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        space = std::make_unique<zel::object_space>(nullptr);
        module = nullptr;
        SetUp();
        add_corner(c.left);
        fitting_panel* panel = top_panel({20000, 0, 10500});
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_position(), vector3<int>(c.x, 24000, 10780));
        EXPECT_EQ(size.x, c.width);
    }
}

// A run without modules finds the corner module beside it through its first
// outer side panel: the top panel along the front edge reaches 900 mm to the
// left over the corner, as beside a module.
TEST_F(PanelOnInterior, ATopPanelOverARunWithoutModulesSpansTheCornerBesideItsOuterSide)
{
    ASSERT_TRUE(run->get_modules().empty());
    auto* corner = new catalogue_doubles::corner_module_double;
    space->add_object(corner);
    corner->set_position({1000, 0, 5000});
    corner->set_size({9000, 24000, 6000});
    run->get_sides().front()->set_left_module(corner);
    fitting_panel* panel = top_panel({20000, 0, 10500});
    vector3<int> size(1000, 0, 999);
    ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
    EXPECT_EQ(panel->get_position(), vector3<int>(1000, 24000, 10780));
    EXPECT_EQ(size.x, 29000);
}

class room_roof : public zel::interior_roof
{
public:
    room_roof() : interior_roof(nullptr) { set_id("roof"); }
    object* do_clone() const override { return new room_roof(*this); }
    std::string class_id() const override { return "qrv_interior_roof"; }
};

// A roof of 22 mm on cabinets 2000 mm high: a top panel from its top to the
// ceiling along its nearest edge; a slope panel there keeps its variant and
// its slope (it used to become a top panel and lose its cut).
TEST_F(PanelAttachment, TopAndSlopePanelsStandOnARoofAndASlopePanelStaysOne)
{
    auto* roof = new room_roof;
    space->add_object(roof);
    roof->set_position({10000, 20000, 5000});
    roof->set_size({20000, 220, 6000});
    for (const int variant : {2, 3}) {
        SCOPED_TRACE(variant);
        fitting_panel* panel = add_panel({20000, 0, 10500});
        panel->set_variant(variant);
        panel->set_slope(0.5);
        vector3<int> size(1000, 0, 999);
        ASSERT_TRUE(panel->adapt_placing_size(panel, size, nullptr));
        EXPECT_EQ(panel->get_rotation(), 0);
        EXPECT_EQ(panel->get_position(), vector3<int>(10000, 20220, 10780));
        EXPECT_EQ(size, vector3<int>(20000, 4780, 220));
        EXPECT_EQ(panel->get_variant(), variant);
        EXPECT_EQ(panel->get_slope_ratio(), 0.5);
        space->remove_object(panel);
        delete panel;
    }
    // A side panel does not attach to a roof.
    fitting_panel* side = add_panel({20000, 0, 10500});
    vector3<int> size(1000, 0, 999);
    EXPECT_FALSE(side->adapt_placing_size(side, size, nullptr));
}

} // namespace tests_catalogue_interiors_panel_attachment_test
