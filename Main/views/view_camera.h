// The camera arithmetic of the perspective views (the main view's perspective
// projector and the 3D window): clip planes from the room's floor corners, the
// 3D window's camera direction from its two angles, its track bars' scales,
// the heading of a drag on its map and the camera dialog's angle steps.
// Lengths are tenths of a millimetre, angles degrees.
#pragma once

#include "graphics/vector3.h"

#include <vector>

namespace views {

// A corner of the floor polygon: plan x and z.
struct floor_corner
{
    double x = 0.0;
    double z = 0.0;
};

// The largest distance from the point to a floor corner, the vertical part
// being the larger of the point's height and the room height minus it; 0
// without corners.
double distance_to_floor_corners(const vector3<double>& point, const std::vector<floor_corner>& floor,
                                 int room_height);

struct clip_planes
{
    double near_plane = 0.0;
    double far_plane = 0.0;
};
// Far: the distance to the floor corners; near: the smaller of far / 12 and
// 1500. Without a floor (distance 0) the planes of a view without a room:
// near 1500, far 100000, so that the projection never becomes singular.
clip_planes clip_planes_for(double floor_distance);

// The 3D window's camera direction: (cos h, tan v, sin h).
vector3<double> direction_of_angles(double horizontal, double vertical);

// The 3D window's first view of a room: from outside it, beyond the front
// wall (the room's largest z, as the plan shows it at the bottom), turned to
// the back wall (heading 270) and looking down at the room's middle by
// `overview_elevation`, just far enough away that the room's box (low to high
// corner) stands whole in a view of that horizontal field of view and aspect
// (width over height), `overview_margin` of the view's half-angles kept free
// around it.
struct overview_camera
{
    vector3<double> viewpoint;
    double horizontal_angle = 270.0;
    double vertical_angle = 0.0;
};
inline constexpr double overview_elevation = -60.0;
inline constexpr double overview_margin = 0.08;
overview_camera room_overview(const vector3<double>& low, const vector3<double>& high, double field_of_view,
                              double aspect);

// The camera moved along its view direction by one turn of the mouse wheel
// per 120 of `delta` (positive: forward), a tenth of its distance to the
// point at each turn, at least 500 (50 mm), never past the point: the wheel
// zooms towards it and away.
vector3<double> wheel_moved(const vector3<double>& viewpoint, const vector3<double>& direction,
                            const vector3<double>& point, int delta);

// The 3D window's track bars: the height bar (0..100) spans from 1000 to 1.5
// times the room height above it; the field-of-view bar (30..120) runs from
// the widest view at its top (150 - position). A room height of 0 or less
// puts the height bar at 0.
double height_of_position(int position, int room_height);
int position_of_height(double height, int room_height);
double fov_of_position(int position);
int position_of_fov(double fov);

// The vertical angle's limits: the track bar and the mouse stop at ±80, the
// camera dialog at ±89.
inline constexpr double vertical_limit_bar = 80.0;
inline constexpr double vertical_limit_dialog = 89.0;
// The fields of view the camera dialog takes, degrees.
inline constexpr double narrowest_fov_dialog = 10.0;
inline constexpr double widest_fov_dialog = 170.0;
double clamp_vertical(double angle, double limit);

// The heading of a drag on the map: 0 for a drag shorter than 0.01 in both
// directions, else atan2(dy, dx) in degrees.
double heading_of(double dx, double dy);

// The camera dialog's shown horizontal angle: reduced to 0 .. 360 by the
// floating remainder.
double reduced_angle(double angle);
// The camera dialog's turn buttons with a step: left subtracts and adds 360
// below 0, right adds and subtracts 360 above 360; up and down stop at ±89.
double turn_left(double horizontal, double step);
double turn_right(double horizontal, double step);
double turn_up(double vertical, double step);
double turn_down(double vertical, double step);

} // namespace views
