// The measuring dialogs' rules without widgets: the distances of an object
// in its free rectangle at each quarter turn and the position a committed
// distance gives (checked against the turned geometry itself), refused
// values, a space too shallow for the least depth, the deviations, the width
// and position of a part, equal spacing, and an object on a wall.
#include "catalogue/editing/measure_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace tests_catalogue_frames_measure_core_test {

using namespace zel::measure;

// A local (x, z) of an object turned by the degrees with its origin at p,
// in world coordinates (the objects' convention: x cos + z sin, -x sin + z cos).
struct world_xz
{
    double x, z;
};

world_xz to_world(double x, double z, int degrees, const vector3<int>& p)
{
    const double a = degrees * M_PI / 180.0;
    return {p.x + x * std::cos(a) + z * std::sin(a), p.z - x * std::sin(a) + z * std::cos(a)};
}

// The world extent of a local rectangle [x0, x1] x [z0, z1].
struct extent
{
    double x_min, x_max, z_min, z_max;
};

extent world_extent(double x0, double x1, double z0, double z1, int degrees, const vector3<int>& p)
{
    extent e{1e18, -1e18, 1e18, -1e18};
    for (const double x : {x0, x1}) {
        for (const double z : {z0, z1}) {
            const world_xz w = to_world(x, z, degrees, p);
            e.x_min = std::min(e.x_min, w.x);
            e.x_max = std::max(e.x_max, w.x);
            e.z_min = std::min(e.z_min, w.z);
            e.z_max = std::max(e.z_max, w.z);
        }
    }
    return e;
}

// The free rectangle around the object, in its own axes from its origin.
const zel::xz_bounds around{-3000.0, 9000.0, -1000.0, 6000.0};
const int width = 4000, height = 20000, depth = 5000;

free_space_measures standing(int degrees)
{
    free_space_measures m;
    m.width = width;
    m.height = height;
    m.depth = depth;
    distances_from_bounds(around, degrees, m);
    return m;
}

TEST(measure_core, AtEachQuarterTurnTheCommittedDistanceIsTheGapToTheFreeRectangle)
{
    const vector3<int> p(50000, 700, 20000);
    struct committed
    {
        field which;
        int value;
    };
    const committed commits[] = {{field::left, 1500}, {field::right, 800}, {field::front, 600}, {field::back, 900}};
    for (const int degrees : {0, 90, 180, 270}) {
        const extent free = world_extent(around.x_min, around.x_max, around.z_min, around.z_max, degrees, p);
        const extent before = world_extent(0, width, 0, depth, degrees, p);
        free_space_measures m = standing(degrees);
        // The distances read back are the gaps of the turned footprint.
        EXPECT_DOUBLE_EQ(m.left, before.x_min - free.x_min) << degrees;
        EXPECT_DOUBLE_EQ(m.right, free.x_max - before.x_max) << degrees;
        EXPECT_DOUBLE_EQ(m.back, before.z_min - free.z_min) << degrees;
        EXPECT_DOUBLE_EQ(m.front, free.z_max - before.z_max) << degrees;
        for (const committed& c : commits) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, field " << static_cast<int>(c.which));
            free_space_measures typed = standing(degrees);
            const free_space_measures old = typed;
            (c.which == field::left    ? typed.left
             : c.which == field::right ? typed.right
             : c.which == field::front ? typed.front
                                       : typed.back) = c.value;
            EXPECT_FALSE(reconcile_free_space(typed, c.which, degrees, 0, old));
            const int along_x = quarter_turned(degrees) ? depth : width;
            const int along_z = quarter_turned(degrees) ? width : depth;
            EXPECT_EQ(typed.left + along_x + typed.right, typed.free_x);
            EXPECT_EQ(typed.back + along_z + typed.front, typed.free_z);
            const vector3<int> moved = position_from_distances(around, degrees, p, typed);
            EXPECT_EQ(moved.y, p.y);
            const extent after = world_extent(0, width, 0, depth, degrees, moved);
            EXPECT_NEAR(after.x_min - free.x_min, typed.left, 1e-6);
            EXPECT_NEAR(free.x_max - after.x_max, typed.right, 1e-6);
            EXPECT_NEAR(after.z_min - free.z_min, typed.back, 1e-6);
            EXPECT_NEAR(free.z_max - after.z_max, typed.front, 1e-6);
        }
    }
}

TEST(measure_core, AValueBeyondTheFreeSpaceIsRefusedWithItsRangeAndKeepsTheOldValue)
{
    struct refused_case
    {
        int degrees;
        field which;
        int typed;
        int high; // the range's top
    };
    // Free along x 12000, along z 7000.
    const refused_case cases[] = {
        {0, field::left, 8001, 12000 - width}, {0, field::width, 12001, 12000},   {0, field::depth, 7001, 7000},
        {0, field::front, 2001, 7000 - depth}, {90, field::left, 12000, 7000 - depth},
        {90, field::width, 12001, 12000},      {180, field::back, 2500, 7000 - depth}};
    for (const refused_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, field " << static_cast<int>(c.which));
        free_space_measures m = standing(c.degrees);
        const free_space_measures old = m;
        int& value = c.which == field::left    ? m.left
                     : c.which == field::width ? m.width
                     : c.which == field::depth ? m.depth
                     : c.which == field::front ? m.front
                                               : m.back;
        const int kept = value;
        value = c.typed;
        const refusal r = reconcile_free_space(m, c.which, c.degrees, 0, old);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.high, c.high);
        EXPECT_EQ(value, kept);
        EXPECT_EQ(m.left + (quarter_turned(c.degrees) ? m.depth : m.width) + m.right, m.free_x);
    }
}

TEST(measure_core, ASpaceShallowerThanTheLeastDepthHoldsTheDepthAtTheSpaceAndIsTold)
{
    free_space_measures m = standing(0);
    m.free_z = 3000; // shallower than the least depth 4000
    m.back = 0;
    m.front = 0;
    m.depth = 3000;
    const free_space_measures old = m;
    m.width = 5000;
    EXPECT_FALSE(reconcile_free_space(m, field::width, 0, 4000, old));
    EXPECT_EQ(m.depth, 3000) << "never beyond the space, never below 0";
    EXPECT_EQ(m.front, 0);
    EXPECT_TRUE(too_shallow(m, 0, 4000));
    EXPECT_FALSE(too_shallow(m, 0, 3000));
    // At a quarter turn the object's depth runs along world x.
    free_space_measures turned = standing(90);
    EXPECT_EQ(too_shallow(turned, 90, turned.free_x + 1), true);
    EXPECT_EQ(too_shallow(turned, 90, turned.free_z + 1), turned.free_x < turned.free_z + 1);
}

TEST(measure_core, DeviationsFollowACommittedSizeAndTheSizeFollowsTheSmallestDeviation)
{
    free_space_measures m = standing(0);
    free_space_measures old = m;
    m.height = 22000;
    reconcile_free_space(m, field::height, 0, 0, old);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.deviation_heights[i], 22000);
        EXPECT_EQ(m.deviation_widths[i], width);
    }
    old = m;
    m.deviation_heights[1] = 21500;
    reconcile_free_space(m, field::deviation_height, 0, 0, old);
    EXPECT_EQ(m.height, 21500) << "a deviation below the height lowers it";
    old = m;
    m.deviation_heights[0] = 23000;
    reconcile_free_space(m, field::deviation_height, 0, 0, old);
    EXPECT_EQ(m.height, 21500) << "raising one leaves the height at the smallest";
}

TEST(measure_core, WidthAndPositionInTheReference)
{
    width_pos_measures m{6000, 2000, 12000, 20000};
    width_pos_measures old = m;
    m.left = 5000;
    EXPECT_FALSE(reconcile_width_pos(m, field::left, old));
    EXPECT_EQ(m.right, 9000);
    old = m;
    m.right = 3000;
    reconcile_width_pos(m, field::right, old);
    EXPECT_EQ(m.left, 11000);

    // Beyond the free space: refused, the old value kept, the range told.
    old = m;
    m.left = 14001;
    refusal r = reconcile_width_pos(m, field::left, old);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.high, 14000);
    EXPECT_EQ(m.left, 11000);
    old = m;
    m.width = 20001;
    r = reconcile_width_pos(m, field::width, old);
    ASSERT_TRUE(r);
    EXPECT_EQ(m.width, 6000);

    // Without a sized reference nothing fits: a typed value is refused and
    // the part keeps the measures it has, never a width of 0.
    struct nothing_fits
    {
        field committed;
        int width, left;
        bool refused;
    };
    const nothing_fits cases[] = {{field::width, 5000, 3000, true},
                                  {field::left, 6000, 0, true},
                                  {field::right, 6000, 3000, false}};
    for (const nothing_fits& c : cases) {
        const width_pos_measures none_before{6000, 3000, -9000, 0};
        width_pos_measures none = none_before;
        none.width = c.width;
        none.left = c.left;
        EXPECT_EQ(static_cast<bool>(reconcile_width_pos(none, c.committed, none_before)), c.refused)
            << static_cast<int>(c.committed);
        EXPECT_EQ(none.width, 6000);
        EXPECT_EQ(none.left, 3000);
    }
}

TEST(measure_core, EqualSpacingGivesAnOddMillimetreToTheRight)
{
    struct spacing_case
    {
        int left, right, spread_left, spread_right;
    };
    const spacing_case cases[] = {{0, 2010, 1000, 1010}, {3000, 1000, 2000, 2000}, {1, 0, 0, 1}, {0, 0, 0, 0}};
    for (const spacing_case& c : cases) {
        width_pos_measures m{5000, c.left, c.right, 5000 + c.left + c.right};
        spread_equally(m);
        EXPECT_EQ(m.left, c.spread_left) << c.left << " + " << c.right;
        EXPECT_EQ(m.right, c.spread_right) << c.left << " + " << c.right;
    }
}

// A part of 60 x 500 mm on a wall 300 x 2500 mm free: 100 from the left,
// 140 from the right, 200 above the floor, 1800 below the ceiling.
wall_measures on_a_wall()
{
    wall_measures m;
    m.width = 600;
    m.height = 5000;
    m.left = 1000;
    m.right = 1400;
    m.floor = 2000;
    m.ceiling = 18000;
    m.usable_width = 3000;
    m.usable_height = 25000;
    return m;
}

TEST(measure_core, OnAWallARightDistanceKeepsTheWidthAndMovesTheLeft)
{
    wall_measures m = on_a_wall();
    wall_measures old = m;
    m.right = 500;
    EXPECT_FALSE(reconcile_wall(m, field::right, old));
    EXPECT_EQ(m.width, 600) << "min(600, 2500)";
    EXPECT_EQ(m.left, 1900);

    // A floor distance beyond the usable height less the height cuts the height.
    old = m;
    m.floor = 22000;
    reconcile_wall(m, field::floor, old);
    EXPECT_EQ(m.height, 3000);
    EXPECT_EQ(m.ceiling, 0);
}

TEST(measure_core, AWallDistanceBeyondTheUsableSpaceIsRefusedAndNoSizeTurnsNegative)
{
    const field fields[] = {field::left, field::right, field::floor, field::ceiling};
    for (const field which : fields) {
        wall_measures m = on_a_wall();
        const wall_measures old = m;
        int& value = which == field::left    ? m.left
                     : which == field::right ? m.right
                     : which == field::floor ? m.floor
                                             : m.ceiling;
        const int kept = value;
        value = 99999;
        EXPECT_TRUE(reconcile_wall(m, which, old)) << static_cast<int>(which);
        EXPECT_EQ(value, kept);
        EXPECT_GE(m.width, 0);
        EXPECT_GE(m.height, 0);
    }
}

} // namespace tests_catalogue_frames_measure_core_test

namespace tests_catalogue_frames_measure_core_test {

// A bed of a line with 22 mm boards, free in a room of 4000 x 3000 mm.
bed_measures bed_in_room(int outer_width, int height, int headboard)
{
    bed_measures m;
    m.outer.width = outer_width;
    m.outer.height = height;
    m.outer.depth = 21440;
    m.headboard = headboard;
    distances_from_bounds(zel::xz_bounds{-2000.0, 38000.0, -1000.0, 29000.0}, 0, m.outer);
    show_bed_sizes(m, 220);
    return m;
}

TEST(measure_core, ABedShowsItsInnerSizesAndStoresTheOuterOnes)
{
    bed_measures m = bed_in_room(16440, 4000, 9000);
    EXPECT_EQ(m.shown_width, 16000) << "1644 mm shows 1600";
    EXPECT_EQ(m.shown_depth, 21000);
    const bed_measures before = m;
    m.shown_width = 18000;
    EXPECT_FALSE(reconcile_bed(m, field::width, 0, 0, 220, before));
    EXPECT_EQ(m.outer.width, 18440) << "1800 mm typed stores 1844";
    EXPECT_EQ(m.outer.left, 2000) << "a size keeps the left distance";
    // Beyond the room: refused, told in shown sizes, the old size kept.
    const bed_measures wide = m;
    m.shown_width = 40000;
    const refusal r = reconcile_bed(m, field::width, 0, 0, 220, wide);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.high, 40000 - 440);
    EXPECT_EQ(m.outer.width, 18440);
    EXPECT_EQ(m.shown_width, 18000);
    // Without boards the shown sizes are the outer ones.
    bed_measures plain = bed_in_room(16440, 4000, 4000);
    show_bed_sizes(plain, 0);
    EXPECT_EQ(plain.shown_width, 16440);
}

TEST(measure_core, AHeadboardAsHighAsTheBedFollowsItsHeightAnotherStays)
{
    struct headboard_case
    {
        int headboard;
        int after;
    };
    const headboard_case cases[] = {{4000, 4500}, {9000, 9000}};
    for (const headboard_case& c : cases) {
        bed_measures m = bed_in_room(16440, 4000, c.headboard);
        const bed_measures before = m;
        m.outer.height = 4500;
        reconcile_bed(m, field::height, 0, 0, 220, before);
        EXPECT_EQ(m.headboard, c.after) << c.headboard;
    }
}

// A roof 3000 x 250 x 600 mm turned by 90 degrees in a free rectangle of
// 5000 mm along world x and 4000 mm along world z, 200 mm from its left
// and 500 mm from its back, 2200 mm above the floor of a 2500 mm room.
roof_measures turned_roof()
{
    roof_measures m;
    m.width = 30000;
    m.height = 2500;
    m.depth = 6000;
    roof_extents(m, 90);
    m.free_x = 50000;
    m.free_z = 40000;
    m.free_own_x = m.free_z;
    m.free_own_z = m.free_x;
    m.left = 2000;
    m.right = m.free_x - m.left - m.extent_x;
    m.back = 5000;
    m.front = m.free_z - m.back - m.extent_z;
    m.room_height = 25000;
    m.floor = 22000;
    m.ceiling = 500;
    return m;
}

TEST(measure_core, ATurnedRoofKeepsLeftFootprintAndRightAlongTheFreeLength)
{
    roof_measures m = turned_roof();
    EXPECT_EQ(m.extent_x, 6000) << "turned by 90 degrees its depth lies along world x";
    EXPECT_EQ(m.extent_z, 30000);
    struct distance_case
    {
        field committed;
        int typed;
    };
    const distance_case cases[] = {{field::left, 10000}, {field::right, 500}, {field::left, 0}};
    for (const distance_case& c : cases) {
        const roof_measures before = m;
        (c.committed == field::left ? m.left : m.right) = c.typed;
        EXPECT_FALSE(reconcile_roof(m, c.committed, 90, before));
        EXPECT_EQ((c.committed == field::left ? m.left : m.right), c.typed);
        EXPECT_EQ(m.left + m.extent_x + m.right, m.free_x) << c.typed;
    }
    // A deeper roof grows along world x: the left holds, the right follows.
    const roof_measures before = m;
    m.depth = 8000;
    EXPECT_FALSE(reconcile_roof(m, field::depth, 90, before));
    EXPECT_EQ(m.extent_x, 8000);
    EXPECT_EQ(m.left, 0);
    EXPECT_EQ(m.right, 42000);
    // A committed floor puts the ceiling at what is left of the room.
    const roof_measures low = m;
    m.floor = 20000;
    EXPECT_FALSE(reconcile_roof(m, field::floor, 90, low));
    EXPECT_EQ(m.ceiling, 2500);
}

// What a roof field does not take is refused with the range it offers and
// leaves every value as it was.
TEST(measure_core, ARoofRefusesSizesAndDistancesBeyondTheFreeSpace)
{
    struct refusal_case
    {
        field committed;
        int roof_measures::*value;
        int typed;
        int high;
    };
    const refusal_case cases[] = {
        {field::width, &roof_measures::width, 40010, 40000},
        {field::depth, &roof_measures::depth, 50010, 50000},
        {field::height, &roof_measures::height, 25010, 25000},
        {field::left, &roof_measures::left, 44010, 44000},
        {field::right, &roof_measures::right, 44010, 44000},
        {field::front, &roof_measures::front, 10010, 10000},
        {field::back, &roof_measures::back, 10010, 10000},
        {field::floor, &roof_measures::floor, 22510, 22500},
        {field::ceiling, &roof_measures::ceiling, 22510, 22500},
    };
    for (const refusal_case& c : cases) {
        roof_measures m = turned_roof();
        const roof_measures before = m;
        m.*c.value = c.typed;
        const refusal r = reconcile_roof(m, c.committed, 90, before);
        ASSERT_TRUE(r) << c.typed;
        EXPECT_EQ(r.low, 0);
        EXPECT_EQ(r.high, c.high) << c.typed;
        EXPECT_EQ(m.*c.value, before.*c.value);
        EXPECT_EQ(m.left + m.extent_x + m.right, m.free_x);
        EXPECT_EQ(m.back + m.extent_z + m.front, m.free_z);
        EXPECT_EQ(m.floor + m.height + m.ceiling, m.room_height);
    }
}

TEST(measure_core, TheArrowOfADistanceLeavesTheMiddleOfItsSideOfTheFootprint)
{
    // A footprint from x 1000.4 to 3000.4 and z 2000.6 to 2600.6: the middles
    // 2000.4 and 2300.6 round to 2000 and 2301.
    const vector3<double> corner(1000.4, 0, 2000.6);
    const vector3<double> opposite(3000.4, 500, 2600.6);
    struct row
    {
        field side;
        vector3<int> begin;
        vector3<int> end;
    };
    const row rows[] = {
        {field::left, {1000, 7000, 2301}, {850, 7000, 2301}},
        {field::right, {3000, 7000, 2301}, {3150, 7000, 2301}},
        {field::front, {2000, 7000, 2601}, {2000, 7000, 2751}},
        {field::back, {2000, 7000, 2001}, {2000, 7000, 1851}},
    };
    for (const row& r : rows) {
        // The corners in either order: a turned box's world corners swap.
        for (const auto& [a, b] : {std::pair{corner, opposite}, std::pair{opposite, corner}}) {
            const arrow_points arrow = footprint_arrow(a, b, r.side, 150, 7000);
            EXPECT_EQ(arrow.begin, r.begin) << static_cast<int>(r.side);
            EXPECT_EQ(arrow.end, r.end) << static_cast<int>(r.side);
        }
    }
    const arrow_points none = footprint_arrow(corner, opposite, field::width, 150, 7000);
    EXPECT_EQ(none.begin, none.end) << "a field that is no side gives no arrow";
}

TEST(measure_core, WholeUnitsRoundToTheNearestAndHoldWithinInt)
{
    EXPECT_EQ(to_int(2.5), 3);
    EXPECT_EQ(to_int(-2.5), -3);
    EXPECT_EQ(to_int(1e12), INT_MAX);
    EXPECT_EQ(to_int(-1e12), INT_MIN);
    EXPECT_EQ(whole(vector3<double>(10.49, -0.5, 1e12)), vector3<int>(10, -1, INT_MAX));
}

} // namespace tests_catalogue_frames_measure_core_test
