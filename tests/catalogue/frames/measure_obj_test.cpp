// Allowed-size rasters: one range's snapping and the list's choice of range.
#include "catalogue/base/measure_obj.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace catalogue_frames_measure_obj_test {

// One row of the table behind the parameterised test. The steps go into an empty raster in the
// listed order, which matters because the first containing range or the first of two equally near
// ones decides. Both the returned flag and the written number are then checked.
struct snap_case
{
    const char* name;
    std::vector<measure_step> steps;
    int value;
    int expected;
    bool answer;
};

// GoogleTest prints a parameter through this operator; without it a failing row would show as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const snap_case& c)
{
    return os << c.name << " " << c.value;
}

// Open above, so the maximum is no stop: 10760 snaps to 430 + 32 * 320 = 10670 and 20000 to 430 +
// 61 * 320 = 19950.
const measure_step open_above_raster(430, 10760, 320, false, true);
// Here the maximum lies on the raster itself: 140 + 2 * 320 = 780.
const measure_step closed_raster(140, 780, 320);

class measure_obj_snap : public ::testing::TestWithParam<snap_case>
{
};

TEST_P(measure_obj_snap, GivesTheNearestAllowedValue)
{
    const snap_case& c = GetParam();
    measure_obj raster;
    for (const measure_step& s : c.steps) {
        raster.add_step(s);
    }
    // A value no row expects, so a snap that writes nothing is noticed, even in the row that
    // answers false and still expects 0.
    int out = -7;
    EXPECT_EQ(raster.snap(c.value, out), c.answer);
    EXPECT_EQ(out, c.expected);
}

// Half a step rounds up: 590 is 160 above 430 and gives 750. In clamp_at_max, 950 rounds to 1200
// and is cut to 1000. The names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    rasters, measure_obj_snap,
    ::testing::Values(snap_case{"open_above_min", {open_above_raster}, 431, 430, true},
                      snap_case{"open_above_half_step_away_from_min", {open_above_raster}, 590, 750, true},
                      snap_case{"open_above_at_max", {open_above_raster}, 10760, 10670, true},
                      snap_case{"open_above_beyond_max", {open_above_raster}, 20000, 19950, true},
                      snap_case{"closed_raster_to_max", {closed_raster}, 700, 780, true},
                      snap_case{"closed_raster_near_max", {closed_raster}, 770, 780, true},
                      snap_case{"closed_above", {closed_raster}, 1000, 780, true},
                      snap_case{"closed_below", {closed_raster}, 100, 140, true},
                      snap_case{"clamp_at_max", {measure_step(0, 1000, 600)}, 950, 1000, true},
                      snap_case{"open_below", {measure_step(1000, 2000, 100, true, false)}, 640, 600, true},
                      snap_case{"values_nearer_first", {{2080, 2080, 10}, {3020, 3020, 10}}, 2500, 2080, true},
                      snap_case{"values_tie_to_first", {{2080, 2080, 10}, {3020, 3020, 10}}, 2550, 2080, true},
                      snap_case{"values_nearer_second", {{2080, 2080, 10}, {3020, 3020, 10}}, 2551, 3020, true},
                      snap_case{"first_containing_wins", {{0, 1000, 300}, {0, 1000, 100}}, 520, 600, true},
                      snap_case{"empty_gives_the_value", {}, 520, 520, true},
                      snap_case{"empty_and_zero", {}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(measure_obj, AddValueIsASingleValueRange)
{
    measure_obj raster;
    raster.add_value(2080);
    ASSERT_EQ(raster.get_steps().size(), 1u);
    const measure_step& s = raster.get_steps().front();
    EXPECT_EQ(s.get_min(), 2080);
    EXPECT_EQ(s.get_max(), 2080);
    EXPECT_EQ(s.get_step(), 10);
    EXPECT_FALSE(s.is_open_below() || s.is_open_above());
    raster.clear();
    EXPECT_TRUE(raster.empty());
}

TEST(measure_obj, SnapBetweenTestsContainmentAfterTheFirstRangeThatFits)
{
    measure_obj raster;
    raster.add_step(0, 1000, 300);
    raster.add_step(0, 1000, 100);
    int out = 0;
    // The second range decides here: step 300 would give 600, step 100 gives 500. The plain snap
    // of the same list gives 600.
    EXPECT_TRUE(raster.snap_between(520, out, 0, 2000));
    EXPECT_EQ(out, 500);
}

TEST(measure_obj, SnapBetweenTakesTheNearestRangeThatReachesTheBounds)
{
    measure_obj raster;
    raster.add_value(1000);
    raster.add_value(3000);
    raster.add_value(2000);
    // Added out of order, so the answer has to come from the distance and not from the position in
    // the list.
    int out = 0;
    // 3000 lies outside the bounds; of the others 2000 is nearer.
    EXPECT_TRUE(raster.snap_between(2900, out, 0, 2500));
    EXPECT_EQ(out, 2000);
}

TEST(measure_obj, SnapBetweenWithoutAReachableRangeLeavesTheValue)
{
    measure_obj raster;
    raster.add_step(0, 1000, 100);
    int out = -7;
    EXPECT_FALSE(raster.snap_between(520, out, 2000, 3000));
    EXPECT_EQ(out, -7);
    measure_obj empty;
    // Unlike snap, which hands a nonzero value back from an empty list, this answers false and
    // leaves out alone.
    EXPECT_FALSE(empty.snap_between(520, out, 0, 3000));
    EXPECT_EQ(out, -7);
}

TEST(measure_step, SnapWithinMovesTheRasterValueIntoTheBounds)
{
    const measure_step s(0, 1000, 100);
    int out = 0;
    // 449 rounds to 400, below the lower bound of 460, so it moves one step up.
    EXPECT_TRUE(s.snap_within(449, out, 460, 1000));
    EXPECT_EQ(out, 500);
    // Above the bounds the value moves a step down; a closed range still clamps.
    EXPECT_TRUE(s.snap_within(651, out, 0, 620));
    EXPECT_EQ(out, 600);
    // No part of 0 to 1000 reaches these bounds, so out keeps the 600 from the call before.
    EXPECT_FALSE(s.snap_within(520, out, 2000, 3000));
    EXPECT_EQ(out, 600);
}

TEST(measure_step, ContainsAndDistanceCountOnlyTheBounds)
{
    const measure_step s(140, 780, 320);
    EXPECT_TRUE(s.contains(140));
    // 500 is not on the raster of 140, 460 and 780, yet it is contained.
    EXPECT_TRUE(s.contains(500));
    EXPECT_TRUE(s.contains(780));
    EXPECT_FALSE(s.contains(139));
    EXPECT_FALSE(s.contains(781));
    EXPECT_EQ(s.distance(100), 40);
    EXPECT_EQ(s.distance(500), 0);
    EXPECT_EQ(s.distance(1000), 220);
    const measure_step open(140, 780, 320, true, true);
    EXPECT_TRUE(open.contains(-100000));
    EXPECT_EQ(open.distance(100000), 0);
}

TEST(measure_step, ExtremeValuesDoNotOverflow)
{
    const measure_step s(0, 1000, 300, true, true);
    int out = 0;
    // The nearest multiple of 300 would be 2147483700, more than an int holds, so the result must
    // stay on the near side without wrapping to a negative number.
    s.snap(2147483647, out);
    EXPECT_GT(out, 2147483000);
    s.snap(-2147483647 - 1, out);
    EXPECT_LT(out, -2147483000);
}

} // namespace catalogue_frames_measure_obj_test
