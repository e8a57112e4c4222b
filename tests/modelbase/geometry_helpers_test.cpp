#include "modelbase/geometry_helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(GeometryHelpers, ToMmRoundsHalfAwayFromZeroKeepingTenths)
{
    const std::pair<int, int> cases[] = {
        {12345, 12350}, {12344, 12340}, {12346, 12350}, {-12345, -12350}, {-12344, -12340}, {0, 0},
        {5, 10},        {4, 0},         {-5, -10},      {-4, 0},          {10, 10},         {-10, -10},
        {INT_MAX, 2147483640},          {INT_MIN, -2147483640},
    };
    for (auto [length, expected] : cases) {
        EXPECT_EQ(to_mm(length), expected) << length;
    }
}

TEST(GeometryHelpers, ModAngleNormalisesIntoHalfOpenRange)
{
    const std::pair<double, double> cases[] = {
        {0, 0},     {180, 180}, {-180, 180}, {540, 180}, {-190, 170}, {190, -170},
        {360, 0},   {-360, 0},  {725, 5},    {-725, -5}, {90.5, 90.5}, {179.999, 179.999},
    };
    for (auto [degrees, expected] : cases) {
        EXPECT_DOUBLE_EQ(mod_angle(degrees), expected) << degrees;
    }
}

} // namespace
