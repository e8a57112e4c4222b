// Placement of the feedback panel in the main view.
#include "Main/app/feedback_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Main_feedback_placement_test {

struct placement_case
{
    int rule;
    int x, y;          // pointer
    int left, top;     // expected
};

std::ostream& operator<<(std::ostream& os, const placement_case& c)
{
    return os << "rule " << c.rule << " at (" << c.x << ", " << c.y << ")";
}

class feedback_placement : public ::testing::TestWithParam<placement_case>
{
};

TEST_P(feedback_placement, FollowsItsRule)
{
    const placement_case& c = GetParam();
    // A view 800 wide, a panel 261 x 60, now at (7, 9).
    const feedback_place place = place_feedback_panel(c.rule, 800, 261, 60, c.x, c.y, {7, 9});
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    rules, feedback_placement,
    ::testing::Values(placement_case{0, 300, 300, 269, 1},     // centred at the top, (800 - 261) / 2 truncated
                      placement_case{1, 100, 200, 110, 130},   // above the pointer
                      placement_case{1, 100, 71, 110, 1},      // 71 - 10 - 60 = 1 > 0: still above
                      placement_case{1, 100, 70, 110, 80},     // no room above: 10 below
                      placement_case{1, 700, 200, 539, 130},   // pushed left to end at the view's edge
                      placement_case{2, 100, 200, 7, 9},       // any other rule keeps the place
                      placement_case{-1, 100, 200, 7, 9}));

} // namespace Main_feedback_placement_test
