// The camera arithmetic of the perspective views: clip planes from the floor
// corners, direction from two angles, the 3D window's track-bar scales, the
// heading of a drag on the map and the camera dialog's angle steps.
#include "Main/views/view_camera.h"

#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Main_views_view_camera_test {

using namespace views;

TEST(ViewCamera, FarPlaneReachesTheFarthestFloorCornerAtTheLargerVerticalDistance)
{
    const std::vector<floor_corner> floor{{0, 0}, {40000, 0}, {40000, 30000}, {0, 30000}};
    // Camera low in the room: the vertical part is the distance to the ceiling.
    const double low = distance_to_floor_corners({10000, 5000, 10000}, floor, 25000);
    EXPECT_DOUBLE_EQ(low, std::sqrt(30000.0 * 30000 + 20000.0 * 20000 + 20000.0 * 20000));
    // Camera high: the vertical part is its height.
    const double high = distance_to_floor_corners({10000, 20000, 10000}, floor, 25000);
    EXPECT_DOUBLE_EQ(high, std::sqrt(30000.0 * 30000 + 20000.0 * 20000 + 20000.0 * 20000));
    EXPECT_EQ(distance_to_floor_corners({1, 2, 3}, {}, 25000), 0.0);
}

TEST(ViewCamera, NearPlaneIsATwelfthOfTheFarOneAtMost1500)
{
    const struct
    {
        double distance, near_plane, far_plane;
    } cases[] = {
        {12000.0, 1000.0, 12000.0},
        {18000.0, 1500.0, 18000.0},
        {60000.0, 1500.0, 60000.0},
        // No floor: a usable projection instead of near = far = 0.
        {0.0, 1500.0, 100000.0},
        {std::nan(""), 1500.0, 100000.0},
    };
    for (const auto& c : cases) {
        const clip_planes p = clip_planes_for(c.distance);
        EXPECT_DOUBLE_EQ(p.near_plane, c.near_plane) << c.distance;
        EXPECT_DOUBLE_EQ(p.far_plane, c.far_plane) << c.distance;
        EXPECT_LT(p.near_plane, p.far_plane);
    }
}

TEST(ViewCamera, DirectionOfTheTwoAngles)
{
    const struct
    {
        double h, v;
        vector3<double> d;
    } cases[] = {
        {0, 0, {1, 0, 0}},
        {90, 0, {0, 0, 1}},
        {-90, 45, {0, 1, -1}},
        {180, -45, {-1, -1, 0}},
    };
    for (const auto& c : cases) {
        const vector3<double> d = direction_of_angles(c.h, c.v);
        EXPECT_NEAR(d.x, c.d.x, 1e-12) << c.h << " " << c.v;
        EXPECT_NEAR(d.y, c.d.y, 1e-12) << c.h << " " << c.v;
        EXPECT_NEAR(d.z, c.d.z, 1e-12) << c.h << " " << c.v;
    }
}

TEST(ViewCamera, TrackBarScales)
{
    // Height bar: 1000 at the bottom, 1.5 times the room height above it at the top.
    EXPECT_DOUBLE_EQ(height_of_position(0, 25000), 1000.0);
    EXPECT_DOUBLE_EQ(height_of_position(50, 25000), 19750.0);
    EXPECT_DOUBLE_EQ(height_of_position(100, 25000), 38500.0);
    for (int p : {0, 1, 37, 50, 99, 100}) {
        EXPECT_EQ(position_of_height(height_of_position(p, 24000) + 1.0, 24000), p);
    }
    // Truncated, not rounded: 12000 in a 25000 room lies at 29.33.
    EXPECT_EQ(position_of_height(12000, 25000), 29);
    // A room without height puts the bar at the bottom instead of dividing by zero.
    EXPECT_EQ(position_of_height(12000, 0), 0);
    EXPECT_EQ(position_of_height(12000, -5), 0);

    // Field of view: the top of the bar (30) is the widest view.
    EXPECT_EQ(fov_of_position(30), 120.0);
    EXPECT_EQ(fov_of_position(120), 30.0);
    EXPECT_EQ(fov_of_position(75), 75.0);
    EXPECT_EQ(position_of_fov(10), 140);
    EXPECT_EQ(position_of_fov(74.5), 75);
}

TEST(ViewCamera, HeadingOfADragOnTheMap)
{
    const struct
    {
        double dx, dy, heading;
    } cases[] = {
        {0, 0, 0},                      // two clicks on the same point
        {0.005, -0.009, 0},             // shorter than 0.01 both ways
        {1, 0, 0},          {0, 1, 90}, // map y grows downwards: towards the viewer's plan z
        {-1, 0, 180},       {0, -1, -90}, {3, 3, 45}, {0.02, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(heading_of(c.dx, c.dy), c.heading, 1e-12) << c.dx << "," << c.dy;
    }
}

TEST(ViewCamera, ShownAngleAndStepTurning)
{
    const struct
    {
        double angle, shown;
    } reductions[] = {{-45, 315}, {725, 5}, {360, 0}, {0, 0}, {-360, 0}, {359.5, 359.5}, {-0.25, 359.75}};
    for (const auto& c : reductions) {
        EXPECT_DOUBLE_EQ(reduced_angle(c.angle), c.shown) << c.angle;
    }

    EXPECT_DOUBLE_EQ(turn_left(5, 10), 355);
    EXPECT_DOUBLE_EQ(turn_left(10, 10), 0);
    EXPECT_DOUBLE_EQ(turn_right(355, 10), 5);
    EXPECT_DOUBLE_EQ(turn_right(350, 10), 360); // 360 itself stays
    EXPECT_DOUBLE_EQ(turn_right(1, 0.5), 1.5);

    EXPECT_DOUBLE_EQ(turn_up(85, 5), 89);
    EXPECT_DOUBLE_EQ(turn_up(80, 5), 85);
    EXPECT_DOUBLE_EQ(turn_down(-85, 10), -89);
    EXPECT_DOUBLE_EQ(turn_down(0, 0.1), -0.1);

    EXPECT_DOUBLE_EQ(clamp_vertical(95, vertical_limit_dialog), 89);
    EXPECT_DOUBLE_EQ(clamp_vertical(-95, vertical_limit_bar), -80);
    EXPECT_DOUBLE_EQ(clamp_vertical(12.5, vertical_limit_bar), 12.5);
}

// The first view of a room from outside it: every corner of the room's box
// (walls included, floor to ceiling) projects into the view, the camera
// stands beyond the front wall above the ceiling, turned to the back wall
// and looking down; the box fills the view up to the margin on one side at
// least (no farther away than it needs to be).
TEST(ViewCamera, TheOverviewShowsTheWholeRoomFromOutsideJustFarEnoughAway)
{
    const struct
    {
        const char* what;
        vector3<double> low, high;
        double fov, aspect;
    } rooms[] = {
        {"3500 square, square view", {-1000, 0, -1000}, {36000, 25000, 36000}, 75.0, 1.0},
        {"3500 square, wide view", {-1000, 0, -1000}, {36000, 25000, 36000}, 75.0, 1.6},
        {"13 m along the back wall", {-1000, 0, -1000}, {131000, 25000, 36000}, 75.0, 1.0},
        {"8 m deep, narrow", {-1000, 0, -1000}, {11000, 25000, 81000}, 75.0, 1.3},
        {"narrow field of view", {0, 0, 0}, {40000, 30000, 30000}, 40.0, 1.33},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.what);
        const overview_camera c = room_overview(r.low, r.high, r.fov, r.aspect);
        EXPECT_EQ(c.horizontal_angle, 270.0);
        EXPECT_EQ(c.vertical_angle, overview_elevation);
        EXPECT_GT(c.viewpoint.z, r.high.z) << "beyond the front wall";
        EXPECT_GT(c.viewpoint.y, r.high.y) << "above the ceiling";
        EXPECT_NEAR(c.viewpoint.x, (r.low.x + r.high.x) / 2, 1e-6) << "across the room's middle";
        camera cam(c.viewpoint, direction_of_angles(c.horizontal_angle, c.vertical_angle), {0, 1, 0});
        perspective_projector proj(r.fov, r.aspect, 100.0, 1.0e7);
        proj.set_viewport(0, 0, 1000, 1000 / r.aspect);
        double widest = 0.0;
        for (int i = 0; i < 8; ++i) {
            const vector3<double> corner((i & 1) ? r.high.x : r.low.x, (i & 2) ? r.high.y : r.low.y,
                                         (i & 4) ? r.high.z : r.low.z);
            const vector3<double> p = project(corner, cam, proj);
            // Shares of the view's half-width and half-height from its middle.
            const double across = std::abs(p.x - 500.0) / 500.0;
            const double upright = std::abs(p.y - 500.0 / r.aspect) / (500.0 / r.aspect);
            EXPECT_LE(across, 1.0 - overview_margin + 1e-6) << "corner " << i;
            EXPECT_LE(upright, 1.0 - overview_margin + 1e-6) << "corner " << i;
            EXPECT_LT(p.z, 1.0) << "before the far plane";
            widest = std::max({widest, across, upright});
        }
        EXPECT_NEAR(widest, 1.0 - overview_margin, 1e-6) << "as near as the view allows";
    }
}

// The wheel moves the camera along its view: a notch forward a tenth of the
// way to the room's middle, three notches back three tenths of it away
// (50 mm at least), never past the middle.
TEST(ViewCamera, TheWheelMovesTheCameraAlongItsViewTowardsThePointAndAway)
{
    const vector3<double> point(20000, 12500, 15000);
    const vector3<double> from(20000, 12500, 115000); // 10 m before the point
    const vector3<double> ahead(0, 0, -1);
    const struct
    {
        const char* what;
        vector3<double> viewpoint;
        int delta;
        vector3<double> expected;
    } cases[] = {
        {"one notch forward", from, 120, {20000, 12500, 105000}},
        {"three notches back", from, -360, {20000, 12500, 145000}},
        {"half a notch", from, 60, {20000, 12500, 110000}},
        {"near the point: 50 mm", {20000, 12500, 17000}, -120, {20000, 12500, 17500}},
        {"never past the point", {20000, 12500, 15400}, 120, {20000, 12500, 15400}},
        {"no turn", from, 0, from},
    };
    for (const auto& c : cases) {
        const vector3<double> moved = wheel_moved(c.viewpoint, ahead, point, c.delta);
        EXPECT_NEAR(moved.x, c.expected.x, 1e-6) << c.what;
        EXPECT_NEAR(moved.y, c.expected.y, 1e-6) << c.what;
        EXPECT_NEAR(moved.z, c.expected.z, 1e-6) << c.what;
    }
}

} // namespace Main_views_view_camera_test
