// The main view's zoom arithmetic: the slider's zoom, fitting both views to the
// room, and what a refresh hands the projectors.
#include "Main/forms/view_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace Main_view_zoom_test {

TEST(view_zoom, TheSliderMagnifiesBelowTheMiddleByOneStepOfSixPercent)
{
    const struct
    {
        int position;
        double zoom;
    } cases[] = {{50, 1.0}, {49, 1.0 / 1.06}, {51, 1.06}, {1, std::pow(1.06, -49)}, {100, std::pow(1.06, 50)}};
    for (const auto& c : cases) {
        EXPECT_NEAR(main_view::slider_zoom(c.position), c.zoom, 1e-12) << c.position;
    }
}

TEST(view_zoom, ResetZoomFitsAFourMetreSquareRoomOnAnEightBySixView)
{
    main_view::room_extent room;
    room.min = vector3<int>(-20000, 0, 10000);
    room.max = vector3<int>(20000, 26000, 50000);
    room.wall_thickness = 1000;
    // The front camera looks along -z from off the room's centre line.
    const camera front(vector3<double>(5000, 16000, 90000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
    const main_view::fitted_views fitted = main_view::fit_views(room, front, 800, 600, 0);
    EXPECT_DOUBLE_EQ(fitted.top_zoom, 64000.0); // max(48000, 48000 * 800 / 600)
    EXPECT_DOUBLE_EQ(fitted.front_zoom, 45000.0); // max(40000 + 5000, 31000 * 800 / 600)
    EXPECT_DOUBLE_EQ(fitted.plan_position.x, 0.0);
    EXPECT_DOUBLE_EQ(fitted.plan_position.y, 46000.0);
    EXPECT_DOUBLE_EQ(fitted.plan_position.z, 30000.0 - 750.0); // trunc(-3e7 / 40000)
    // Moved sideways onto the centre at half the room's height, its distance kept.
    EXPECT_DOUBLE_EQ(fitted.front_position.x, 0.0);
    EXPECT_DOUBLE_EQ(fitted.front_position.y, 13000.0);
    EXPECT_DOUBLE_EQ(fitted.front_position.z, 90000.0);
}

TEST(view_zoom, TheFrontFitHoldsTheRoomInThePartThePanelsRulersLeaveFree)
{
    main_view::room_extent room;
    room.min = vector3<int>(-20000, 0, 10000);
    room.max = vector3<int>(20000, 26000, 50000);
    room.wall_thickness = 1000;
    const camera front(vector3<double>(0, 13000, 90000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
    // 820 x 620 less a 20-pixel ruler leaves 800 x 600: the room's 45000 wide
    // margins fill those 800 pixels, so the whole panel spans 45000 * 820 / 800;
    // the plan's extent is that of the 800 x 600 view.
    const main_view::fitted_views wide = main_view::fit_views(room, front, 820, 620, 20);
    EXPECT_DOUBLE_EQ(wide.front_zoom, 46125.0);
    EXPECT_DOUBLE_EQ(wide.top_zoom, 64000.0);
    // A flat panel (1220 x 458, ruler 22): the height with its margins (31000)
    // fills the free 436 pixels, so 1220 pixels span 31000 * 1220 / 436.
    const main_view::fitted_views flat = main_view::fit_views(room, front, 1220, 458, 22);
    EXPECT_NEAR(flat.front_zoom, 31000.0 * 1220.0 / 436.0, 1e-6);
    EXPECT_NEAR(flat.front_zoom / 1220.0 * 436.0, 31000.0, 1e-6);
}

TEST(view_zoom, ARoomWithoutWallsOrAViewWithoutHeightGivesFiniteViews)
{
    const camera front(vector3<double>(0, 0, 1000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
    const main_view::room_extent empty;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{800, 0}, std::pair{0, 0}}) {
        const main_view::fitted_views fitted = main_view::fit_views(empty, front, width, height, 20);
        for (double v : {fitted.top_zoom, fitted.front_zoom, fitted.plan_position.z, fitted.front_position.x}) {
            EXPECT_TRUE(std::isfinite(v)) << width << "x" << height;
        }
    }
}

TEST(view_zoom, ARefreshGivesTheProjectorsThePanelsProportionsAndTheViewsCategories)
{
    const struct
    {
        const char* name;
        int width, height;
        bool plan, front;
        double aspect;
        unsigned mask;
        double shift; // the camera's centre right of and below the panel's
    } cases[] = {
        {"plan view", 800, 600, true, false, 800.0 / 600.0, 22, 0.0},
        // 32000 across 600 pixels; half the 20-pixel ruler is 10 of them.
        {"front view", 600, 800, false, true, 600.0 / 800.0, 38, 32000.0 / 600.0 * 10.0},
        {"front view, flat panel", 800, 600, false, true, 800.0 / 600.0, 38, 400.0},
        {"neither camera", 800, 600, false, false, 800.0 / 600.0, 2, 0.0},
        {"a panel without size", 0, 0, true, false, 1.0, 22, 0.0},
        {"a front panel without size", 0, 0, false, true, 1.0, 38, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const main_view::projections p =
            main_view::refresh_projections(c.width, c.height, 20, 0.5, 64000.0, 50, 30000.0, c.plan, c.front);
        EXPECT_DOUBLE_EQ(p.ortho_width, 32000.0);
        EXPECT_DOUBLE_EQ(p.ortho_height, 32000.0 / c.aspect);
        EXPECT_DOUBLE_EQ(p.aspect, c.aspect);
        EXPECT_NEAR(p.ortho_left, -16000.0 - c.shift, 1e-9);
        EXPECT_NEAR(p.ortho_right, 16000.0 - c.shift, 1e-9);
        EXPECT_NEAR(p.ortho_top, 16000.0 / c.aspect + c.shift, 1e-9);
        EXPECT_NEAR(p.ortho_bottom, -16000.0 / c.aspect + c.shift, 1e-9);
        EXPECT_DOUBLE_EQ(p.fov, 79.0);
        EXPECT_EQ(p.category_mask, c.mask);
        EXPECT_LT(p.near_plane, p.far_plane);
    }
}

} // namespace Main_view_zoom_test
