// Where a walled interior stands while it is placed: the snap wall it keeps,
// a point outside the room pulled onto a wall, the level of the box
// obstacles under its footprint, and the stepped interior's widths.
#include "interior_support.h"
#include "../room_walls.h"

#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/interiors/stepped_interior.h"
#include "catalogue/probe/fake_host.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"

namespace tests_catalogue_interiors_interior_position_test {

using catalogue_doubles::module_side_double;
using catalogue_doubles::walled_module_double;

class position_line : public zel::walled_interior
{
public:
    explicit position_line(zel::translation_repository* repository = nullptr) : walled_interior(repository)
    {
        set_id("walled_interior");
    }
    object* do_clone() const override { return new position_line(*this); }
    std::string class_id() const override { return "test_position_line"; }
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override { return nullptr; }
    zel::module* create_module(int) override { return new walled_module_double(get_repository()); }
    zel::module_side* create_module_side() override { return new module_side_double(get_repository()); }
};

// A line whose runs adapt their position with the framework's visitor.
class visited_line : public position_line
{
public:
    object* do_clone() const override { return new visited_line(*this); }
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override { return &visitor; }
    zel::adapt_interior_position_visitor visitor;
};

class stepped_line : public zel::stepped_interior
{
public:
    explicit stepped_line(zel::translation_repository* repository = nullptr) : stepped_interior(repository)
    {
        set_id("stepped_interior");
    }
    object* do_clone() const override { return new stepped_line(*this); }
    std::string class_id() const override { return "test_stepped_line"; }
    zel::adapt_interior_position_visitor* get_adapt_position_visitor() override { return nullptr; }
    zel::module* create_module(int) override { return new walled_module_double(get_repository()); }
    zel::module_side* create_module_side() override { return new module_side_double(get_repository()); }
    zel::p_interface* status_host() const override { return host; }

    zel::p_interface* host = nullptr;
};

// A room of 40000 x 30000: W1 along the back (z 0), W2 right, W3 front, W4 left.
class InteriorPosition : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        catalogue_rooms::add_room_walls(*space);
        run = add(new position_line);
        run->set_interior_info(&line);
        run->set_size({9430, 23000, 6000});
    }

    zel::wall* wall(const char* id) { return space->get_wall(id); }

    zel::box_obstacle* box_at(const vector3<int>& at, const vector3<int>& size)
    {
        auto* box = new zel::box_obstacle(nullptr);
        box->set_position(at);
        box->set_size(size);
        space->add_object(box);
        return box;
    }

    position_line* run = nullptr;
};

TEST_F(InteriorPosition, TheFirstSnapWallStaysUntilThePointLeavesIt)
{
    vector3<int> p(10000, 0, 100);
    EXPECT_TRUE(run->adapt_interior_position(p, run));
    EXPECT_EQ(run->get_snap_wall(), wall("W1"));
    EXPECT_EQ(run->get_rotation(), wall("W1")->get_rotation());

    // Nearer to the left wall now, but still within reach of the back wall.
    p = vector3<int>(200, 0, 300);
    run->adapt_interior_position(p, run);
    EXPECT_EQ(run->get_snap_wall(), wall("W1"));

    p = vector3<int>(200, 0, 900);
    run->adapt_interior_position(p, run);
    EXPECT_EQ(run->get_snap_wall(), wall("W4"));
    EXPECT_EQ(run->get_rotation(), wall("W4")->get_rotation());

    // Placing precisely adopts no wall.
    run->set_precise_placing(true);
    p = vector3<int>(39900, 0, 15000);
    run->adapt_interior_position(p, run);
    EXPECT_EQ(run->get_snap_wall(), wall("W4"));
}

// A run 6000 deep clicked 3000 before the back wall, with a board 850 deep
// standing along the room before it (the doors of a wardrobe): where the
// free floor between the wall and the board takes the run's depth, the run
// stands against the wall.
TEST_F(InteriorPosition, ARunReachingIntoWhatStandsBeforeItStandsAgainstTheWallBehind)
{
    struct row
    {
        const char* name;
        int board_z; // -1: no board
        int clicked_z;
        int placed_z;
    };
    const row rows[] = {
        {"the doors 6500 before the wall", 6500, 3000, 0},
        {"the doors just deep enough away", 6000, 3000, 0},
        {"the free floor too shallow for the run", 5900, 3000, 3000},
        {"nothing before the run", -1, 3000, 3000},
        {"clicked before the doors", 6500, 8000, 8000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        auto* visited = add(new visited_line);
        visited->set_interior_info(&line);
        visited->set_size({9430, 23000, 6000});
        if (r.board_z >= 0) {
            box_at({0, 0, r.board_z}, {40000, 25000, 850});
        }
        vector3<int> p(10000, 0, r.clicked_z);
        EXPECT_TRUE(visited->adapt_interior_position(p, visited));
        EXPECT_EQ(p, vector3<int>(10000, 0, r.placed_z));
    }
}

TEST_F(InteriorPosition, APointOutsideTheRoomIsPulledOntoTheNearestWallsSegment)
{
    run->set_precise_placing(true); // no magnetizing
    struct pulled
    {
        vector3<int> point;
        vector3<int> expected;
    };
    for (const pulled& c : std::vector<pulled>{
             {{-2000, 0, 5000}, {0, 0, 5000}},
             {{10000, 0, -700}, {10000, 0, 0}},
             {{-300, 0, -200}, {0, 0, 0}} /* never before the wall's start */}) {
        vector3<int> p = c.point;
        EXPECT_TRUE(run->adapt_interior_position(p, run));
        EXPECT_EQ(p, c.expected) << c.point.x << " " << c.point.z;
    }
}

TEST_F(InteriorPosition, PlacingAlongAWallPutsThePointOntoTheWallLine)
{
    run->set_precise_placing(true);
    zel::module_info info;
    info.set_placement_kind(2);
    run->set_module_info(info);
    vector3<int> p(12000, 0, 3000);
    run->adapt_interior_position(p, run);
    EXPECT_EQ(p, vector3<int>(12000, 0, 0));

    run->set_precise_placing(false);
    p = vector3<int>(12000, 0, 3000);
    run->adapt_interior_position(p, run);
    EXPECT_EQ(run->get_snap_wall(), wall("W1")) << "kind 2 snaps from any distance";
}

TEST_F(InteriorPosition, WithoutWallsThePointOnlyLosesItsHeight)
{
    zel::object_space empty(nullptr);
    auto* lone = new position_line;
    empty.add_object(lone);
    lone->set_precise_placing(true);
    vector3<int> p(123, 40, 456);
    EXPECT_TRUE(lone->adapt_interior_position(p, lone));
    EXPECT_EQ(p, vector3<int>(123, 0, 456));
    EXPECT_EQ(lone->get_snap_wall(), nullptr);
}

TEST_F(InteriorPosition, ObstacleLevelsUnderTheFootprint)
{
    run->set_position({5000, 0, 5000});
    const vector3<int> size(4000, 20000, 2000);
    EXPECT_EQ(zel::find_obstacle_limits(run, space.get(), size).level, 0);

    // One box under the whole footprint: its top.
    zel::box_obstacle* low = box_at({4000, 0, 4000}, {6000, 800, 4000});
    zel::obstacle_level level = zel::find_obstacle_limits(run, space.get(), size);
    EXPECT_TRUE(level.level_footing);
    EXPECT_EQ(level.level, 800);

    // A higher box under the right corners: the lowest level, uneven footing.
    low->set_size({3000, 800, 4000});
    box_at({7000, 0, 4000}, {3000, 1200, 4000});
    level = zel::find_obstacle_limits(run, space.get(), size);
    EXPECT_FALSE(level.level_footing);
    EXPECT_EQ(level.level, 800);
}

TEST_F(InteriorPosition, ABoxEdgeHoldsACornerOnlyFromItsOwnSide)
{
    run->set_position({5000, 0, 5000});
    const vector3<int> size(4000, 20000, 2000);
    // The box ends exactly at the footprint's left edge: it does not hold it.
    box_at({2000, 0, 4000}, {3000, 900, 4000});
    EXPECT_EQ(zel::find_obstacle_limits(run, space.get(), size).level, 0);
    // A box that starts at the footprint's left edge and reaches under it holds it.
    box_at({5000, 0, 4000}, {5000, 700, 4000});
    EXPECT_EQ(zel::find_obstacle_limits(run, space.get(), size).level, 700);
}

TEST_F(InteriorPosition, TheLowestCeilingOverTheFootprint)
{
    run->set_position({5000, 0, 5000});
    EXPECT_EQ(zel::find_min_room_height(space.get(), run, {4000, 20000, 2000}), 25000);
}

// ---- The walled interior's size rule ----

TEST_F(InteriorPosition, TheSizeKeepsWithinTheLinesWidthLimits)
{
    run->set_position({5000, 0, 5000});
    zel::module_info info;
    info.set_width(4430);
    line.max_width = 6000;
    struct sizing
    {
        const char* name;
        bool whole_modules;
        int layout_limit;
        int wished;
        int width;
    };
    for (const sizing& c : std::vector<sizing>{
             {"free", false, -1, 12345, 12345},
             // Two modules of at most 6000 with three sides.
             {"largest module count", false, 2, 20000, 2 * 6000 + 3 * 190},
             // Whole modules of 4430 with their sides: two fit into 12000.
             {"whole modules", true, -1, 12000, 2 * 4430 + 3 * 190},
             {"whole modules, at least one", true, -1, 1000, 4430 + 2 * 190}}) {
        info.set_whole_module_widths(c.whole_modules);
        run->set_module_info(info);
        line.layout_limit = c.layout_limit;
        vector3<int> size(c.wished, 20000, 6000);
        EXPECT_TRUE(run->adapt_interior_size(run, size)) << c.name;
        EXPECT_EQ(size.x, c.width) << c.name;
        EXPECT_EQ(size.y, 20000) << c.name;
    }
}

TEST_F(InteriorPosition, TheHeightKeepsToTheLastStandardHeightAndTheLinesRaster)
{
    run->set_position({5000, 0, 5000});
    line.standard_heights = {20000, 22000};
    vector3<int> size(4000, 24000, 2000);
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    EXPECT_EQ(size.y, 22000 + 50) << "the last standard height with the floor offset";

    // The module raster (320 from 0) below the top offset.
    line.top_offset_subtracted = true;
    line.raster_step = 320;
    size = vector3<int>(4000, 21000, 2000);
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    EXPECT_EQ(size.y, 20800 + 50) << "20950 snapped to 20800 on the raster";

    run->set_precise_placing(true);
    size = vector3<int>(4000, 24000, 2000);
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    EXPECT_EQ(size.y, 21760 + 50) << "precisely: at most 22050, the raster below it";
}

TEST_F(InteriorPosition, TheSizeStandsOnTheObstaclesOrIsRefused)
{
    run->set_position({5000, 0, 5000});
    vector3<int> size(4000, 24500, 2000);
    box_at({4000, 0, 4000}, {6000, 800, 4000});
    EXPECT_TRUE(run->adapt_interior_size(run, size));
    EXPECT_EQ(run->get_position().y, 800) << "on the box";
    EXPECT_EQ(size.y, 25000 - 220 - 800) << "under the ceiling less the clearance";

    run->set_position({5000, 0, 5000});
    box_at({7000, 0, 4000}, {3000, 1200, 4000});
    size = vector3<int>(4000, 20000, 2000);
    EXPECT_FALSE(run->adapt_interior_size(run, size)) << "corners on different levels";
}

TEST_F(InteriorPosition, TheSizeIsRefusedWhereTheCeilingLeavesTooLittle)
{
    run->set_position({5000, 0, 5000});
    line.min_height = 26000;
    vector3<int> size(4000, 20000, 2000);
    EXPECT_FALSE(run->adapt_interior_size(run, size));
}

TEST_F(InteriorPosition, ThePlacingSizeGrowsTowardsTheWallsStartOnItsFarHalf)
{
    zel::module_info info;
    info.set_width(4430);
    run->set_module_info(info);
    line.min_depth = 5800;
    vector3<int> p(10000, 0, 100);
    run->adapt_interior_position(p, run);
    ASSERT_EQ(run->get_snap_wall(), wall("W1"));

    run->set_position({10000, 0, 100});
    vector3<int> size(1, 1, 1);
    EXPECT_TRUE(run->adapt_placing_size(run, size, nullptr));
    EXPECT_EQ(size.x, 4430);
    EXPECT_EQ(size.z, 5800);

    run->set_position({30000, 0, 100});
    size = vector3<int>(1, 1, 1);
    run->adapt_placing_size(run, size, nullptr);
    EXPECT_EQ(size.x, -4430);
}

class SteppedInterior : public InteriorPosition
{
public:
    void SetUp() override
    {
        InteriorPosition::SetUp();
        line.side_thickness = 190;
        stepped = add(new stepped_line);
        stepped->set_interior_info(&line);
        stepped->host = &host;
        zel::module_info info;
        info.set_width(7600);
        stepped->set_module_info(info);
        stepped->set_position({1000, 0, 1000});
    }

    stepped_line* stepped = nullptr;
    qrvprobe::fake_host host;
};

TEST_F(SteppedInterior, WidthsComeInWholeStepsOfModulesAndSides)
{
    struct step
    {
        int wished;
        int width;
    };
    for (const step& c : std::vector<step>{{8000, 7980}, {15000, 15770}, {23000, 23560}, {100, 7980}, {-16000, -15770}}) {
        vector3<int> size(c.wished, 20000, 6000);
        if (c.wished < 0) {
            stepped->set_position({39000, 0, 1000});
        }
        EXPECT_TRUE(stepped->adapt_interior_size(stepped, size)) << c.wished;
        EXPECT_EQ(size.x, c.width) << c.wished;
    }
    EXPECT_TRUE(host.status_texts.empty());
}

TEST_F(SteppedInterior, TheLayoutLimitEndsTheSteps)
{
    line.layout_limit = 3;
    vector3<int> size(35000, 20000, 6000);
    EXPECT_TRUE(stepped->adapt_interior_size(stepped, size));
    EXPECT_EQ(size.x, 190 * 4 + 7600 * 3);
}

TEST_F(SteppedInterior, AStepBeyondTheRoomIsRefusedInTheStatusLine)
{
    // 39000 free to the right wall: the nearest step, 39140, does not fit.
    vector3<int> size(45000, 20000, 6000);
    EXPECT_FALSE(stepped->adapt_interior_size(stepped, size));
    EXPECT_EQ(size.x, 39140);
    ASSERT_EQ(host.status_texts.size(), 1u);
    EXPECT_EQ(host.status_texts[0], std::make_pair(0, std::string("ERR_ELEMENT_OUTSIDE_ROOM")));
}

TEST_F(SteppedInterior, ThePlacingWidthIsTheFirstStep)
{
    line.first_step_value = 2;
    line.min_depth = 5000;
    vector3<int> size(1, 20000, 1);
    EXPECT_TRUE(stepped->adapt_placing_size(stepped, size, nullptr));
    EXPECT_EQ(size.x, 190 * 3 + 7600 * 2);
    EXPECT_EQ(size.z, 5000);
}

} // namespace tests_catalogue_interiors_interior_position_test
