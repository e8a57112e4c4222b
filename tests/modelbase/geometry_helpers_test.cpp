// to_mm, mod_angle, parallel directions, vector rounding, plan and room points, plan rotation.
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace modelbase_geometry_helpers_test {

TEST(GeometryHelpers, ToMmRoundsHalfAwayFromZeroKeepingTenths)
{
    // Results stay in tenths but are multiples of ten: 12345 becomes 12350 and 12344 becomes
    // 12340, with negatives mirrored. At the ends the nearest multiple, such as 2147483650 for
    // INT_MAX, does not fit an int, so the last one that fits is expected.
    const std::pair<int, int> cases[] = {
        {12345, 12350},
        {12344, 12340},
        {12346, 12350},
        {-12345, -12350},
        {-12344, -12340},
        {0, 0},
        {5, 10},
        {4, 0},
        {-5, -10},
        {-4, 0},
        {10, 10},
        {-10, -10},
        {INT_MAX, 2147483640},
        {INT_MIN, -2147483640},
    };
    for (auto [length, expected] : cases) {
        EXPECT_EQ(to_mm(length), expected) << length;
    }
}

TEST(GeometryHelpers, ModAngleNormalisesIntoHalfOpenRange)
{
    // The range excludes -180 and includes 180, so -180 and 540 both give 180. Whole turns are
    // removed in either direction: 190 - 360 = -170 and -725 + 720 = -5.
    const std::pair<double, double> cases[] = {
        {0, 0},   {180, 180}, {-180, 180}, {540, 180}, {-190, 170},  {190, -170},
        {360, 0}, {-360, 0},  {725, 5},    {-725, -5}, {90.5, 90.5}, {179.999, 179.999},
    };
    for (auto [degrees, expected] : cases) {
        EXPECT_DOUBLE_EQ(mod_angle(degrees), expected) << degrees;
    }
}

TEST(GeometryHelpers, RoundVectorRoundsHalfAwayFromZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(round_vector({1.5, -1.5, 2.4999}), vector3<int>(2, -2, 2));
    EXPECT_EQ(round_vector({-0.4, 12344.6, -7.5}), vector3<int>(0, 12345, -8));
    // Converting NaN or an oversized double straight to int is undefined in C++, so these need
    // defined results: 0 for NaN and the nearest int limit for the others.
    EXPECT_EQ(round_vector({nan, 1e300, -1e300}), vector3<int>(0, INT_MAX, INT_MIN));
}

TEST(GeometryHelpers, RoundVectorToMmKeepsTenths)
{
    // Rounding to tens must happen in one step. 12344.6 gives 12340, whereas rounding it to 12345
    // first would give 12350; likewise 4.9 must give 0, not 10.
    EXPECT_EQ(round_vector_to_mm({12345, 12344.6, -12345}), vector3<int>(12350, 12340, -12350));
    EXPECT_EQ(round_vector_to_mm({4.9, 5, -5}), vector3<int>(0, 10, -10));
    EXPECT_EQ(round_vector_to_mm({1e300, -1e300, std::nan("")}), vector3<int>(2147483640, -2147483640, 0));
}

TEST(GeometryHelpers, ExpandAndFlattenSwapPlanAndRoom)
{
    geometry::vector<double, 2> plan(3.0, -4.0);
    // The second plan coordinate becomes z and the height y is set to 0. Flattening drops y
    // whatever its value, here 99.
    EXPECT_EQ(expand(plan), vector3<double>(3.0, 0.0, -4.0));
    geometry::vector<double, 2> back = flatten(vector3<double>(3.0, 99.0, -4.0));
    EXPECT_EQ(back[0], 3.0);
    EXPECT_EQ(back[1], -4.0);
}

TEST(GeometryHelpers, RotatedPlanDirectionHasTheGivenGlobalAngle)
{
    for (double angle : {0.0, 33.0, 90.0, 135.0, 180.0, -90.0, -33.0, 270.0}) {
        geometry::vector<double, 2> d = rotate(geometry::vector<double, 2>(1.0, 0.0), angle);
        // The difference is normalised, not the two angles compared, because 270 and -90 name the
        // same direction and a difference of a full turn must count as zero.
        EXPECT_NEAR(mod_angle(geometry::global_angle(d) - angle), 0.0, 1e-9) << angle;
        EXPECT_NEAR(d.length(), 1.0, 1e-12);
    }
    // (0, -1) turned by 90 degrees: the right-hand side of a wall running along -z.
    geometry::vector<double, 2> side = rotate(geometry::vector<double, 2>(0.0, -1.0), 90.0);
    // This fixes the sense of the turn; rotating the other way would give (1, 0).
    EXPECT_NEAR(side[0], -1.0, 1e-12);
    EXPECT_NEAR(side[1], 0.0, 1e-12);
}

TEST(GeometryHelpers, RayKeepsOriginAndDirection)
{
    // A direction of length 2 shows that the ray does not normalise what it is given.
    ray r({1, 2, 3}, {0, 0, -2});
    EXPECT_EQ(r.get_origin(), vector3<double>(1, 2, 3));
    EXPECT_EQ(r.get_direction(), vector3<double>(0, 0, -2));
}

} // namespace modelbase_geometry_helpers_test

TEST(GeometryHelpers, ParallelVectorsInEitherSense)
{
    // Opposite senses and different lengths count as parallel, but a zero vector does not. The
    // tolerance lies between the two tilted cases: 1e-12 is accepted, 1e-6 is not.
    const struct
    {
        vector3<double> a, b;
        bool parallel;
    } cases[] = {
        {{0, -1, 0}, {0, -1, 0}, true},     {{0, -1, 0}, {0, 5, 0}, true},
        {{1, 2, 3}, {-2, -4, -6}, true},    {{0, -1, 0}, {0, -1, 1e-6}, false},
        {{0, -1, 0}, {0, -1, 1e-12}, true}, {{0, 0, 0}, {0, -1, 0}, false},
        {{1, 0, 0}, {0, 0, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(are_parallel_vects(c.a, c.b), c.parallel)
            << c.a.x << " " << c.a.y << " " << c.a.z << " / " << c.b.x << " " << c.b.y << " " << c.b.z;
    }
}
