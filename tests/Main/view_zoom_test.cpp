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
    const main_view::fitted_views fitted = main_view::fit_views(room, front, 800, 600);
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

TEST(view_zoom, ARoomWithoutWallsOrAViewWithoutHeightGivesFiniteViews)
{
    const camera front(vector3<double>(0, 0, 1000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0));
    const main_view::room_extent empty;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{800, 0}, std::pair{0, 0}}) {
        const main_view::fitted_views fitted = main_view::fit_views(empty, front, width, height);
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
    } cases[] = {
        {"plan view", 800, 600, true, false, 800.0 / 600.0, 22},
        {"front view", 600, 800, false, true, 600.0 / 800.0, 38},
        {"neither camera", 800, 600, false, false, 800.0 / 600.0, 2},
        {"a panel without size", 0, 0, true, false, 1.0, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const main_view::projections p =
            main_view::refresh_projections(c.width, c.height, 20, 0.5, 64000.0, 50, 30000.0, c.plan, c.front);
        EXPECT_DOUBLE_EQ(p.ortho_width, 32000.0);
        EXPECT_DOUBLE_EQ(p.ortho_height, 32000.0 / c.aspect);
        EXPECT_DOUBLE_EQ(p.aspect, c.aspect);
        EXPECT_DOUBLE_EQ(p.fov, 79.0);
        EXPECT_EQ(p.category_mask, c.mask);
        EXPECT_LT(p.near_plane, p.far_plane);
    }
}

} // namespace Main_view_zoom_test
