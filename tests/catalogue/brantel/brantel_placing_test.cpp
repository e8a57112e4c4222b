// Hanging Brantel elements on the walls: the wall rules shared with the beds
// (binding with hysteresis, a point outside the room pulled onto the nearest
// wall, a first width that stays on the wall, the ceiling over the corners),
// the snap to the cabinets beside an element, the sizes an element takes and
// the wall deleted under a bound element.
#include "brantel_support.h"

#include "catalogue/part_base/wall_placing.h"
#include "modelbase/objects/frames.h"
#include "modelbase/settings.h"
#include "modelbase/space/room_changes.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace catalogue_brantel_placing_test {

using brantel_test_support::brantel_design;
using zel::brantel_hanging_element_drawer;
using zel::brantel_hanging_element_flap;
using zel::brantel_hanging_element_open;

class BrantelPlacing : public brantel_design
{
public:
    zel::wall* wall(const char* id) { return space->get_wall(id); }
};

// ---- The shared wall rules ----

// The room: W1 (0,0)-(40000,0), W2 (40000,0)-(40000,30000), W3 back to
// (0,30000), W4 back to the origin; the room lies at z > 0 of W1.
TEST_F(BrantelPlacing, APointOutsideTheRoomLandsOnTheNearestWallWithinItsLength)
{
    struct pull_case
    {
        vector3<int> point;
        bool onto_line;
        vector3<int> expected;
    };
    const pull_case cases[] = {
        // Behind W1: onto its line.
        {{20000, 12000, -3000}, true, {20000, 12000, 0}},
        // Behind W2.
        {{43000, 9000, 10000}, true, {40000, 9000, 10000}},
        // Beyond the corner of W1 and W4 (as near to both; W1 comes first):
        // the distance along W1 is held to its start.
        {{-1000, 12000, -3000}, true, {0, 12000, 0}},
        // Inside the room the point stays.
        {{20000, 12000, 3000}, true, {20000, 12000, 3000}},
        // A stepped object only raises a negative distance across the wall.
        {{20000, 0, -3000}, false, {20000, 0, 0}},
    };
    for (const pull_case& c : cases) {
        EXPECT_EQ(zel::pull_into_room(*space, c.point, c.onto_line), c.expected)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

TEST_F(BrantelPlacing, TheBoundWallIsKeptWithinTheAttractDistanceAndTheNearestTakenOtherwise)
{
    const int a = settings::attract_distance;
    ASSERT_EQ(a, 500);
    struct bind_case
    {
        const char* bound;    // before the move; "" none
        vector3<int> point;
        bool precise;
        const char* expected; // bound after the move
        bool rebinds;
    };
    const bind_case cases[] = {
        // Not bound: the nearest wall when it lies closer than A (strictly).
        {"", {20000, 0, 200}, false, "W1", true},
        {"", {20000, 0, 500}, false, "", false},
        {"", {20000, 0, 499}, false, "W1", true},
        // Bound to W1 and 450 from it, W2 300 away: W1 stays.
        {"W1", {39700, 0, 450}, false, "W1", false},
        // Exactly A from the bound wall still keeps it.
        {"W1", {39800, 0, 500}, false, "W1", false},
        // 700 from W1, 200 from W2: W2.
        {"W1", {39800, 0, 700}, false, "W2", true},
        // Precise placing binds nothing.
        {"", {20000, 0, 200}, true, "", false},
    };
    for (const bind_case& c : cases) {
        zel::wall_binding binding;
        binding.bind(std::string(c.bound).empty() ? nullptr : wall(c.bound));
        const zel::wall* bound_anew = binding.follow(*space, c.point, a, c.precise);
        EXPECT_EQ(binding.get_wall_id(), c.expected) << c.point.x << "," << c.point.z;
        EXPECT_EQ(bound_anew != nullptr, c.rebinds) << c.point.x << "," << c.point.z;
    }
}

TEST_F(BrantelPlacing, TheFirstWidthTurnsNegativeWhereTheSmallestWidthWouldPassTheWallsEnd)
{
    const zel::wall* w1 = wall("W1");
    EXPECT_EQ(zel::first_width_along_wall(w1, {37000, 0, 0}, 3000, 500), 3000);
    EXPECT_EQ(zel::first_width_along_wall(w1, {37001, 0, 0}, 3000, 500), -3000);
    // Farther from the wall than A: the wall does not count.
    EXPECT_EQ(zel::first_width_along_wall(w1, {39000, 0, 501}, 3000, 500), 3000);
    EXPECT_EQ(zel::first_width_along_wall(nullptr, {39000, 0, 0}, 3000, 500), 3000);
}

TEST_F(BrantelPlacing, TheLowestCeilingOverTheFootprintFollowsTheSlope)
{
    // W3 slopes down to 15000 over the 500 mm in front of it.
    wall("W3")->set_slope(15000, 5000);
    zel::placebox* box = box_for(nullptr);
    box->set_position({1000, 0, 1000});
    EXPECT_EQ(zel::lowest_ceiling_over(*space, *box, {3000, 0, 3000}, 40000), 25000);
    box->set_position({1000, 0, 26000});
    const int under = zel::lowest_ceiling_over(*space, *box, {3000, 0, 3000}, 40000);
    EXPECT_LT(under, 25000);
    EXPECT_EQ(zel::lowest_ceiling_over(*space, *box, {3000, 0, 3000}, 1000), 1000);
}

// ---- The element while it follows the mouse ----

TEST_F(BrantelPlacing, AnElementHangsOnTheWallItIsBoundToAndTakesItsTurn)
{
    brantel_hanging_element_open element(nullptr);
    element.set_depth(5000);
    zel::placebox* box = box_for(element);
    element.set_placement_step(0);
    // 300 in front of W2: bound to it, turned to it, its back on the wall.
    box->set_position({40000 - 300, 12000, 15000});
    ASSERT_EQ(element.get_wall_in(space.get()), wall("W2"));
    EXPECT_EQ(zel::get_global_rotation(*box), zel::get_global_rotation(*wall("W2")));
    EXPECT_EQ(wall("W2")->world_to_local(box->get_position()).z, 0);
    EXPECT_EQ(box->get_position().y, 12000);
    // Just behind W1 (within A of it), far from W2: W1 is bound and the
    // point comes onto its line.
    box->set_position({20000, 9000, -200});
    EXPECT_EQ(element.get_wall_in(space.get()), wall("W1"));
    EXPECT_EQ(box->get_position(), vector3<int>(20000, 9000, 0));
    // In a later step the position is not snapped at all.
    element.set_placement_step(1);
    box->set_position({21234, 9000, 700});
    EXPECT_EQ(box->get_position(), vector3<int>(21234, 9000, 700));
}

TEST_F(BrantelPlacing, AnElementAtAWallsEndGrowsToTheLeftOfItsPosition)
{
    // The smallest open element is 3000 wide; 38000 along W1 it would pass
    // W1's end. Added while it follows the mouse, it takes that size.
    auto* e = hang<brantel_hanging_element_open>({38000, 10000, 0}, {});
    EXPECT_EQ(e->get_position(), vector3<int>(35000, 10000, 0));
    EXPECT_EQ(e->get_size(), vector3<int>(3000, 2000, 5000));
    auto* f = hang<brantel_hanging_element_open>({10000, 10000, 0}, {});
    EXPECT_EQ(f->get_position(), vector3<int>(10000, 10000, 0));
    EXPECT_EQ(f->get_size().x, 3000);
}

// ---- The snap to the cabinets beside it ----

TEST_F(BrantelPlacing, AnElementSnapsEdgeToEdgeToTheElementBesideItWithinHalfTheAttractDistance)
{
    auto* first = hang<brantel_hanging_element_open>({10000, 12000, 0}, vector3<int>(6000, 7000, 0));
    ASSERT_EQ(first->get_position(), vector3<int>(10000, 12000, 0));
    ASSERT_EQ(first->get_size(), vector3<int>(6000, 7000, 5000));
    struct snap_case
    {
        vector3<int> point;
        vector3<int> expected;
    };
    // The second element's smallest size is 3000 x 2000 while it follows the mouse.
    const snap_case cases[] = {
        // 200 right of the first, 100 above its bottom: beside it, bottoms level.
        {{16200, 12100, 0}, {16000, 12000, 0}},
        // 249 off still snaps (half of A is 250, strictly less).
        {{16249, 12000, 0}, {16000, 12000, 0}},
        // Its top 240 below the first's top: tops level.
        {{16100, 12000 + 7000 - 2000 - 240, 0}, {16000, 12000 + 7000 - 2000, 0}},
        // Left of the first: its right edge onto the first's left edge.
        {{10000 - 3000 - 120, 12000, 0}, {7000, 12000, 0}},
    };
    for (const snap_case& c : cases) {
        brantel_hanging_element_open second(nullptr);
        second.set_depth(5000);
        zel::placebox* box = box_for(second);
        box->set_size({3000, 2000, 5000});
        box->set_position(c.point);
        EXPECT_EQ(box->get_position(), c.expected) << c.point.x << "," << c.point.y;
        drop_box(box);
    }
}

TEST_F(BrantelPlacing, TheNeighbourSnapPrefersBottomToBottomOnATieAndNeverSnapsAtHalfTheAttractDistance)
{
    // A low neighbour (300 high) so that two levels lie within the snap.
    auto* low = new brantel_hanging_element_open(nullptr);
    space->add_object(low);
    low->set_size({6000, 300, 5000});
    low->set_position({10000, 12000, 0});
    brantel_hanging_element_open moving(nullptr);
    zel::placebox* box = box_for(moving);
    box->set_size({3000, 2000, 5000});
    box->set_position({16000, 12150, 0});
    zel::brantel_element_adapt_position_visitor visitor;
    const auto snap_at = [&](const vector3<int>& q) {
        visitor.set_context_object(box);
        visitor.set_reference_object(&moving);
        visitor.set_best_distance(2147483647.0);
        visitor.set_query_point(q);
        visitor.set_result_point(q);
        visitor.adapt_to_neighbour(*low);
        return visitor.get_result_point();
    };
    // 150 above the bottom and 150 below the top: bottom to bottom.
    EXPECT_EQ(snap_at({16000, 12150, 0}).y, 12000);
    // Exactly half of A (250) off: no snap in height, the width snaps alone.
    EXPECT_EQ(snap_at({16000, 12000 + 300 + 250, 0}).y, 12550);
    // Nothing within half of A: the point stays.
    EXPECT_EQ(snap_at({16250, 12800, 0}), vector3<int>(16250, 12800, 0));
}

TEST_F(BrantelPlacing, ANeighbourFarAlongTheWallFromTheBoxsLastPlaceIsStillOffered)
{
    auto* neighbour = hang<brantel_hanging_element_open>({20000, 12000, 0}, vector3<int>(5000, 7000, 0));
    ASSERT_EQ(neighbour->get_position().x, 20000);
    brantel_hanging_element_open moving(nullptr);
    zel::placebox* box = box_for(moving);
    box->set_size({3000, 2000, 5000});
    box->set_position({0, 12000, 0});
    // The box jumps from the wall's start to 200 right of the neighbour: the
    // neighbour's extent along the wall is 20000 to 25000, so it is offered.
    zel::brantel_element_adapt_position_visitor visitor;
    visitor.set_context_object(box);
    visitor.set_reference_object(&moving);
    visitor.set_best_distance(2147483647.0);
    visitor.set_query_point({25200, 12000, 0});
    visitor.set_result_point({25200, 12000, 0});
    visitor.collect_candidates();
    EXPECT_EQ(visitor.get_result_point(), vector3<int>(25000, 12000, 0));
}

// ---- Sizes ----

TEST_F(BrantelPlacing, SizesKeepToTheLineTheWallsEnvelopeAndTheDrawerHeights)
{
    struct size_case
    {
        const char* kind;
        vector3<int> asked;
        vector3<int> expected;
    };
    const size_case cases[] = {
        // No envelope pair allows 9000 x 8000; (8000, 8000) and (9000, 7000)
        // are equally near and the earlier wins.
        {"open", {9000, 8000, 0}, {8000, 8000, 5000}},
        {"open", {4000, 14000, 0}, {4000, 14000, 5000}},
        {"open", {4010, 14000, 0}, {4000, 14000, 5000}},
        // Whole millimetres.
        {"open", {6007, 7003, 0}, {6000, 7000, 5000}},
        // The line's limits: below the smallest, above the largest.
        {"open", {1000, 1000, 0}, {3000, 2000, 5000}},
        // A drawer element is held to 6000 high first, which (9000, 7000) allows.
        {"drawer", {9000, 8000, 0}, {9000, 6000, 5000}},
        {"drawer", {6000, 4600, 0}, {6000, 5000, 5000}},
        {"drawer", {6000, 4400, 0}, {6000, 4000, 5000}},
        {"drawer", {6000, 1500, 0}, {6000, 2000, 5000}},
        // A flap element keeps to 294 to 406 mm.
        {"flap", {6000, 5000, 0}, {6000, 4060, 5000}},
    };
    for (const size_case& c : cases) {
        std::unique_ptr<zel::brantel_hanging_element> e;
        const std::string kind = c.kind;
        if (kind == "open") {
            e = std::make_unique<brantel_hanging_element_open>(nullptr);
        } else if (kind == "drawer") {
            e = std::make_unique<brantel_hanging_element_drawer>(nullptr);
        } else {
            e = std::make_unique<brantel_hanging_element_flap>(nullptr);
        }
        e->set_depth(5000);
        zel::placebox* box = box_for(*e);
        box->set_position({10000, 1000, 0});
        e->set_placement_step(1);
        box->set_size(c.asked);
        EXPECT_EQ(box->get_size(), c.expected) << kind << " " << c.asked.x << " x " << c.asked.y;
        drop_box(box);
    }
}

TEST_F(BrantelPlacing, ASizeCutByAWallOrAboveTheCeilingIsRefused)
{
    brantel_hanging_element_open e(nullptr);
    e.set_depth(5000);
    zel::placebox* box = box_for(e);
    e.set_placement_step(0);
    box->set_position({30000, 10000, 0});
    e.set_placement_step(1);
    box->reset_error_state();
    box->set_size({8000, 7000, 0});
    EXPECT_EQ(box->get_error_state(), 0);
    // 12000 wide from 30000: W2 stands at 40000.
    box->reset_error_state();
    box->set_size({12000, 6000, 0});
    EXPECT_NE(box->get_error_state(), 0);
    // Its top at 10000 + 14000 lies below the ceiling (25000) ...
    box->reset_error_state();
    box->set_size({4000, 14000, 0});
    EXPECT_EQ(box->get_error_state(), 0);
    // ... but not under a slope of W1 that comes down to 20000.
    wall("W1")->set_slope(20000, 60000);
    box->reset_error_state();
    box->set_size({4000, 14000, 0});
    EXPECT_NE(box->get_error_state(), 0);
}

// An element hung 1000 mm above the floor, 600 mm high: under the room's
// ceiling, and under one lowered to its top, it is in order; under a ceiling
// lowered below its top it reaches above it, until the ceiling is raised again.
TEST_F(BrantelPlacing, AnElementReachingAboveALoweredCeilingIsTooHigh)
{
    brantel_hanging_element_open* e = hang<brantel_hanging_element_open>({20000, 10000, 0}, vector3<int>{6000, 6000, 0});
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->get_position().y + e->get_height(), 16000);
    const struct
    {
        int ceiling;
        bool too_high;
    } cases[] = {{25000, false}, {16000, false}, {15990, true}, {15000, true}, {25000, false}};
    for (const auto& c : cases) {
        zel::change_room_height(*space, c.ceiling);
        space->calc_env_dependencies();
        EXPECT_EQ(e->get_error_state() & 1, c.too_high ? 1 : 0) << c.ceiling;
        EXPECT_EQ(e->get_error_msg_id(), c.too_high ? "ERR_OBJECT_TOO_HIGH" : "") << c.ceiling;
    }
}

TEST_F(BrantelPlacing, ClampingToTheLimitsKeepsTheSignOfWidthAndHeight)
{
    const vector3<int> lo(4000, 2000, 3000);
    const vector3<int> hi(10000, 6000, 5000);
    EXPECT_EQ(zel::clamp_size_to_limits({0, 0, 0}, lo, hi), vector3<int>(4000, 2000, 3000));
    EXPECT_EQ(zel::clamp_size_to_limits({-3500, 7000, 6000}, lo, hi), vector3<int>(-4000, 6000, 5000));
    EXPECT_EQ(zel::clamp_size_to_limits({-12000, -100, -10}, lo, hi), vector3<int>(-10000, -2000, 3000));
}

// ---- The wall deleted under a bound element ----

TEST_F(BrantelPlacing, AnElementWhoseWallWasDeletedPlacesAgainWithoutIt)
{
    brantel_hanging_element_open element(nullptr);
    element.set_depth(5000);
    zel::placebox* box = box_for(element);
    element.set_placement_step(0);
    box->set_position({20000, 10000, 200});
    ASSERT_EQ(element.get_wall_in(space.get()), wall("W1"));
    delete space->remove_object(wall("W1"));
    space->recalc_floor();
    EXPECT_EQ(element.get_wall_in(space.get()), nullptr);
    // Placing goes on: the size (no wall's end counts any more) and the position.
    box->set_size({0, 0, 0});
    box->set_position({38000, 10000, 300});
    EXPECT_EQ(box->get_size().x, 3000);
    EXPECT_EQ(element.get_wall_in(space.get()), nullptr);
    // A new wall where W1 stood binds the element again.
    auto* again = new zel::wall(0, 0, 40000, 0, 25000, nullptr);
    again->set_id("W5");
    again->set_prev_wall_id("W4");
    again->set_next_wall_id("W2");
    space->add_object(again);
    space->recalc_floor();
    box->set_position({20000, 10000, 300});
    EXPECT_EQ(element.get_wall_in(space.get()), again);
    // A copy refers to the same wall.
    std::unique_ptr<zel::object> copy(element.clone());
    EXPECT_EQ(static_cast<zel::brantel_element_base*>(copy.get())->get_wall_in(space.get()), again);
}

} // namespace catalogue_brantel_placing_test
