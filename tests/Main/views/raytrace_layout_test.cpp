// The ray-trace picture's place on the panel and the elapsed-time text.
#include "Main/views/raytrace_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace Main_views_raytrace_layout_test {

// Checks where the picture lies on a panel and how seconds become text. Each rect_case pairs a
// panel size and mode with the whole rectangle expected, and the suite feeds them singly to the
// parameterised test. The elapsed-time test stands alone.
struct rect_case
{
    int client_width, client_height;
    bool preview;
    views::image_rect expected;
};

class RaytraceImageRect : public testing::TestWithParam<rect_case>
{
};

TEST_P(RaytraceImageRect, PreviewIsAtMost240PixelsHighAndCentred)
{
    const rect_case& c = GetParam();
    const views::image_rect r = views::raytrace_image_rect(c.client_width, c.client_height, c.preview);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
}

// For 400 x 300 the height is capped at 240, the width is 240 * 400 / 300 = 320, and half of what
// remains gives 40 and 30. Height 0 must give width 0, not a division by zero.
INSTANTIATE_TEST_SUITE_P(Panels, RaytraceImageRect,
                         testing::Values(rect_case{400, 300, true, {40, 30, 320, 240}},
                                         rect_case{300, 200, true, {0, 0, 300, 200}},
                                         // 240 * 1001 / 700 = 343.2, truncated.
                                         rect_case{1001, 700, true, {329, 230, 343, 240}},
                                         rect_case{640, 480, false, {1, 1, 640, 480}},
                                         rect_case{500, 0, true, {250, 0, 0, 0}}),
                         [](const auto& info) {
                             // gtest wants unique names of letters, digits and underscores, such
                             // as 300x200_preview.
                             const rect_case& c = info.param;
                             return std::to_string(c.client_width) + "x" + std::to_string(c.client_height) +
                                    (c.preview ? "_preview" : "_full");
                         });

TEST(RaytraceElapsed, HoursMinutesSeconds)
{
    // Fractions are cut, not rounded: 61.9 counts as 61 seconds. Negative times show as zero.
    EXPECT_EQ(views::format_elapsed(0.4), "0:00:00");
    EXPECT_EQ(views::format_elapsed(61.9), "0:01:01");
    EXPECT_EQ(views::format_elapsed(3 * 3600 + 7 * 60 + 5), "3:07:05");
    EXPECT_EQ(views::format_elapsed(-2), "0:00:00");
}

} // namespace Main_views_raytrace_layout_test
