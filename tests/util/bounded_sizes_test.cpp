// Spreading a total over bounded sizes: growing, shrinking, limits, fixed
// entries, whole millimetres, and the caller's rounding mode kept.
#include "util/bounded_sizes.h"
#include "util/rounding_mode.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace util_bounded_sizes_test {

util::bounded_size entry(double min, double max, double value, bool fixed = false)
{
    util::bounded_size s;
    s.min = min;
    s.max = max;
    s.value = value;
    s.fixed = fixed;
    return s;
}

std::vector<util::bounded_size> three_at_2000()
{
    // Together the three hold 6000, with 3000 as the least and 15000 as the most they can take;
    // the targets in the rows are chosen around these sums.
    return {entry(1000, 5000, 2000), entry(1000, 5000, 2000), entry(1000, 5000, 2000)};
}

// One row: sizes and target go in, values and answer are expected back. The answer is what the
// limits kept from being placed, the nearest reachable sum less the target: 3000 - 2850 = 150
// below the minima, 15000 - 15150 = -150 above the maxima.
struct spread_case
{
    const char* name;
    std::vector<util::bounded_size> sizes;
    double target;
    bool round;
    std::vector<double> values;
    double answer;
};

// Lets GoogleTest show a row by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& os, const spread_case& c)
{
    return os << c.name;
}

class check_size_bounds_spread : public ::testing::TestWithParam<spread_case>
{
};

TEST_P(check_size_bounds_spread, MovesTheValuesWithinTheirLimits)
{
    // A copy, because check_size_bounds changes the sizes in place and the parameter is const.
    spread_case c = GetParam();
    EXPECT_DOUBLE_EQ(check_size_bounds(c.sizes, c.target, c.round), c.answer);
    // ASSERT rather than EXPECT: with different lengths the loop below would index past the end of
    // the sizes.
    ASSERT_EQ(c.sizes.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_NEAR(c.sizes[i].value, c.values[i], 1e-9) << "entry " << i;
    }
}

const double third = 7000.0 / 3.0;

// Rounding works in steps of 10, one millimetre. From 6000 to 7000 each entry is due 333.3,
// rounded to 330; that places 990, and the last 10 goes to the first entry: 2340, 2330, 2330.
// Shrinking from 9000 to 8000 takes 330 from each, and the first gives up the last 10: 2660. Where
// one entry is full, 800 is to be placed: the first has room for 100 only, so the second takes 700
// and ends at 2700.
INSTANTIATE_TEST_SUITE_P(
    rows, check_size_bounds_spread,
    ::testing::Values(
        spread_case{"rounded_shares_with_one_extra_step", three_at_2000(), 7000, true, {2340, 2330, 2330}, 0},
        spread_case{"exact_shares_without_rounding", three_at_2000(), 7000, false, {third, third, third}, 0},
        spread_case{"a_full_entry_leaves_the_rest_to_the_others",
                    {entry(1000, 2100, 2000), entry(1000, 5000, 2000)},
                    4800,
                    false,
                    {2100, 2700},
                    0},
        spread_case{"a_rest_of_at_most_10_stays", three_at_2000(), 6008, false, {2000, 2000, 2000}, 0},
        spread_case{"below_the_minima", three_at_2000(), 2850, false, {1000, 1000, 1000}, 150},
        spread_case{"above_the_maxima", three_at_2000(), 15150, false, {5000, 5000, 5000}, -150},
        spread_case{"shrinking_with_rounded_shares",
                    {entry(1000, 5000, 3000), entry(1000, 5000, 3000), entry(1000, 5000, 3000)},
                    8000,
                    true,
                    {2660, 2670, 2670},
                    0},
        spread_case{"a_fixed_entry_keeps_its_size",
                    {entry(1000, 5000, 2000), entry(3000, 3000, 3000, true), entry(1000, 5000, 2000)},
                    9000,
                    false,
                    {3000, 3000, 3000},
                    0},
        spread_case{"target_rounded_down_to_whole_millimetres", three_at_2000(), 7004, true, {2340, 2330, 2330}, 0},
        spread_case{"target_rounded_up_to_whole_millimetres", three_at_2000(), 7016, true, {2340, 2340, 2340}, 0},
        spread_case{"values_outside_their_limits_are_clamped_first",
                    {entry(1000, 5000, 500), entry(1000, 5000, 6000)},
                    6000,
                    false,
                    {1000, 5000},
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(check_size_bounds, RoundedSharesThatOvershootAreTakenBack)
{
    // Seven shares of 2000 / 7 round to 290 each, 30 too many together.
    std::vector<util::bounded_size> sizes(7, entry(0, 10000, 1000));
    // The seven start at 7000 together, so 2000 is to be added. Shares of 290 would add 2030 and
    // end at 9030, which has to come back down to the target.
    EXPECT_EQ(check_size_bounds(sizes, 9000, true), 0.0);
    double sum = 0;
    for (const util::bounded_size& s : sizes) {
        // Taking back must also go in steps of 10, so no value may end between two whole
        // millimetres.
        EXPECT_EQ(static_cast<long>(s.value) % 10, 0) << s.value;
        sum += s.value;
    }
    EXPECT_NEAR(sum, 9000, 10);
}

TEST(check_size_bounds, KeepsTheCallersRoundingMode)
{
    const int before = std::fegetround();
    {
        // A mode other than the usual one, so that a function that merely set round-to-nearest and
        // left it so would be caught below.
        util::scoped_rounding_mode upward(FE_UPWARD);
        std::vector<util::bounded_size> sizes = three_at_2000();
        // An exact half: round-to-nearest takes 7005 to 7000, upward rounding would give 7010.
        check_size_bounds(sizes, 7005, true);
        EXPECT_DOUBLE_EQ(sizes[0].value + sizes[1].value + sizes[2].value, 7000);
        // Checked inside the block, while the upward mode is still due; after it the guard has
        // already put the first mode back.
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
    }
    EXPECT_EQ(std::fegetround(), before);
}

TEST(scoped_rounding_mode, PutsThePreviousModeBackWhenAnExceptionLeavesTheScope)
{
    // The outer mode differs from the inner one and from the usual default, so the last check can
    // pass only if the previous mode itself was put back.
    util::scoped_rounding_mode downward(FE_DOWNWARD);
    try {
        util::scoped_rounding_mode nearest(FE_TONEAREST);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        throw std::runtime_error("spreading failed");
    } catch (const std::runtime_error&) {
    }
    // By now unwinding has destroyed the inner guard, while the outer one is still in force.
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
}

TEST(sum_bounded_sizes, AddsMinimaMaximaAndValues)
{
    // The fixed entry counts with its own limits like the other: 1000 + 500, 2100 + 5000 and 2000
    // + 700. Its fixed mark does not carry over to the sum.
    const util::bounded_size sum = sum_bounded_sizes({entry(1000, 2100, 2000), entry(500, 5000, 700, true)});
    EXPECT_EQ(sum.min, 1500);
    EXPECT_EQ(sum.max, 7100);
    EXPECT_EQ(sum.value, 2700);
    EXPECT_FALSE(sum.fixed);
    EXPECT_TRUE(sum.standard_values.empty());
    EXPECT_EQ(util::bounded_size().value, 50.0);
}

} // namespace util_bounded_sizes_test
