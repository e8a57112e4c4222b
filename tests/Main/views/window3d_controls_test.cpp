// The 3D window's control arithmetic: the lights tab's bars and lines, and
// the layout of a printed view on its page.
#include "Main/views/light_controls.h"
#include "Main/views/print_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Main_views_window3d_controls_test {

TEST(LightControls, RangeBarRunsFromFullFallOffToNone)
{
    const struct
    {
        float quadratic;
        int position;
    } cases[] = {{0.5f, 100},    {1.0f, 0},      {0.0f, 200}, {0.1f, 180},
                 {0.0025f, 200}, {0.0076f, 198}, {2.0f, -200}};
    for (const auto& c : cases) {
        EXPECT_EQ(views::attenuation_position(c.quadratic), c.position) << c.quadratic;
    }
    EXPECT_FLOAT_EQ(views::attenuation_of_position(0), 1.0f);
    EXPECT_FLOAT_EQ(views::attenuation_of_position(200), 0.0f);
    EXPECT_FLOAT_EQ(views::attenuation_of_position(100), 0.5f);
    for (int p = 0; p <= 200; ++p) {
        EXPECT_EQ(views::attenuation_position(views::attenuation_of_position(p)), p);
    }
    // A value that is no number does not reach the bar as garbage.
    EXPECT_EQ(views::attenuation_position(std::numeric_limits<float>::quiet_NaN()), 200);
}

TEST(LightControls, HeightBarHasTheCeilingAtItsTop)
{
    EXPECT_EQ(views::light_height_position(24000, 25000), 1000);
    EXPECT_EQ(views::light_height_position(0, 25000), 25000);
    EXPECT_EQ(views::light_y_of_position(1000, 25000), 24000);
    EXPECT_EQ(views::light_y_of_position(views::light_height_position(1234, 25000), 25000), 1234);
}

TEST(LightControls, ListLines)
{
    EXPECT_EQ(views::light_line("Lamp", 0), "Lamp - 1");
    EXPECT_EQ(views::light_line("Lamp", 2), "Lamp - 3");
    EXPECT_EQ(views::light_line("", 9), " - 10");
}

TEST(PrintLayout, TheOrientationTurnsWhenViewAndPageDisagree)
{
    const struct
    {
        double aspect, page_ratio;
        bool turn;
    } cases[] = {
        {1.5, 0.7, true},  {1.5, 1.4, false}, {1.0, 0.99, true},
        {1.0, 1.0, false}, {0.8, 1.0, true},  {0.8, 0.7, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(views::needs_orientation_switch(c.aspect, c.page_ratio), c.turn)
            << c.aspect << " " << c.page_ratio;
    }
}

TEST(PrintLayout, TheViewFillsThePageBetweenHalfInchMarginsCentred)
{
    const struct
    {
        int page_w, page_h, dpi;
        double aspect;
        views::page_rect rect;
    } cases[] = {
        // A4 landscape at 100 dpi: the width fills, the height follows.
        {1169, 827, 100, 1.5, {50, 57, 1069, 712}},
        // Too high for the page: the height fills and the width follows.
        {1169, 827, 100, 1.2, {148, 50, 872, 727}},
        {827, 1169, 100, 1.5, {50, 342, 727, 484}},
        // Margins eat the page, or the aspect is unusable: nothing.
        {90, 90, 100, 1.0, {0, 0, 0, 0}},
        {1169, 827, 100, 0.0, {0, 0, 0, 0}},
        {1169, 827, 100, std::nan(""), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const views::page_rect r = views::printed_view_rect(c.page_w, c.page_h, c.dpi, c.dpi, c.aspect);
        EXPECT_EQ(r.left, c.rect.left) << c.page_w << "x" << c.page_h << " " << c.aspect;
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.width, c.rect.width);
        EXPECT_EQ(r.height, c.rect.height);
    }
}

} // namespace Main_views_window3d_controls_test
