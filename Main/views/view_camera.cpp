// Camera arithmetic of the perspective views.
#include "Main/views/view_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace views {

namespace {

// Computes viewpoints, directions, clipping distances and control positions for perspective views,
// with angles in degrees at the interface and radians only inside the trigonometry. The functions
// keep no state: each returns a new value for the caller to store. The distance from
// distance_to_floor_corners suits clip_planes_for, and room_overview builds its view axes from
// direction_of_angles.
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

double distance_to_floor_corners(const vector3<double>& point, const std::vector<floor_corner>& floor,
                                 int room_height)
{
    // The farther of floor (height 0) and ceiling: at height 1600 in a room of 2500 this is 1600.
    // An empty floor list returns 0, which clip_planes_for answers with its fixed planes.
    const double dy = std::max(point.y, room_height - point.y);
    double largest = 0.0;
    for (const floor_corner& c : floor) {
        const double dx = c.x - point.x;
        const double dz = c.z - point.z;
        largest = std::max(largest, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    return largest;
}

// The near plane is a twelfth of the distance, capped at 1500: 12000 gives 1000 and 12000, while
// anything beyond 18000 keeps 1500. The negated test also sends NaN to the fixed planes.
clip_planes clip_planes_for(double floor_distance)
{
    if (!(floor_distance > 0.0) || !std::isfinite(floor_distance)) {
        return {1500.0, 100000.0};
    }
    return {std::min(floor_distance / 12.0, 1500.0), floor_distance};
}

// Not of unit length: the horizontal part has length 1 and the height is the tangent, so callers
// needing a unit vector normalize it.
vector3<double> direction_of_angles(double horizontal, double vertical)
{
    return {std::cos(radians(horizontal)), std::tan(radians(vertical)), std::sin(radians(horizontal))};
}

overview_camera room_overview(const vector3<double>& low, const vector3<double>& high, double field_of_view,
                              double aspect)
{
    overview_camera c;
    c.vertical_angle = overview_elevation;
    vector3<double> forward = direction_of_angles(c.horizontal_angle, c.vertical_angle);
    forward.normalize();
    vector3<double> right = cross(forward, vector3<double>(0.0, 1.0, 0.0));
    right.normalize();
    const vector3<double> up = cross(right, forward);
    const double across = std::tan(radians(field_of_view) / 2.0) * (1.0 - overview_margin);
    const double upright = across / (aspect > 0.0 ? aspect : 1.0);
    const vector3<double> middle = 0.5 * (low + high);
    // Each corner in the view: its distance across and up from the view's
    // axis within the half-angles at its depth along the axis.
    double distance = 0.0;
    for (int i = 0; i < 8; ++i) {
        const vector3<double> corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        const vector3<double> r = corner - middle;
        const double depth = dot(r, forward);
        // A corner fits when its sideways offset is at most across × (distance + depth), solved
        // here for distance. With across 0.5, offset 1000 and depth 200 it needs 2000 - 200 =
        // 1800. The largest need of all corners, in both directions, wins.
        distance = std::max({distance, std::abs(dot(r, right)) / across - depth, std::abs(dot(r, up)) / upright - depth});
    }
    c.viewpoint = middle - distance * forward;
    return c;
}

vector3<double> wheel_moved(const vector3<double>& viewpoint, const vector3<double>& direction,
                            const vector3<double>& point, int delta)
{
    vector3<double> along = direction;
    if (along.normalize() == 0.0 || delta == 0) {
        return viewpoint;
    }
    const double turns = delta / 120.0;
    const double apart = (point - viewpoint).length();
    // A tenth of the distance to the point per 120 units of delta, but at least 500, so that
    // movement does not die out close to it.
    double step = std::max(apart / 10.0, 500.0) * turns;
    // Forward stops at the point (its depth along the view), never beyond it.
    const double ahead = dot(point - viewpoint, along);
    if (step > 0.0 && ahead > 0.0) {
        // Keeps 500 of depth before the point: with 900 ahead, a step of 500 is cut to 400. Steps
        // backwards, or with the point behind the viewer, are not limited.
        step = std::min(step, std::max(ahead - 500.0, 0.0));
    }
    return viewpoint + step * along;
}

// Position 0 is height 1000 and each position adds 1.5 % of the room height: 40 in a room of 2500
// gives 2500.
double height_of_position(int position, int room_height)
{
    return 1000.0 + room_height * position * 1.5 * 0.01;
}

int position_of_height(double height, int room_height)
{
    if (room_height <= 0) {
        return 0;
    }
    const double position = (height - 1000.0) / (room_height * 1.5 * 0.01);
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // The cast drops the fraction.
    return std::isfinite(position) ? static_cast<int>(std::clamp(position, -1e9, 1e9)) : 0;
}

// The scale runs backwards: position 100 means 50 degrees, and higher positions narrow the view.
double fov_of_position(int position)
{
    return 150.0 - position;
}

int position_of_fov(double fov)
{
    return static_cast<int>(150.0 - fov);
}

double clamp_vertical(double angle, double limit)
{
    return std::clamp(angle, -limit, limit);
}

// Degrees from the dx axis towards dy, so (0, 1) gives 90. Offsets below 0.01 in both directions
// count as no direction and give 0.
double heading_of(double dx, double dy)
{
    if (std::abs(dx) < 0.01 && std::abs(dy) < 0.01) {
        return 0.0;
    }
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

double reduced_angle(double angle)
{
    // fmod keeps the sign of its argument, hence the correction: -750 leaves -30, which becomes
    // 330.
    double r = std::fmod(angle, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    return r;
}

// Wraps once at most, so angle and step must together stay within one extra turn; reduced_angle
// handles larger values.
double turn_left(double horizontal, double step)
{
    const double h = horizontal - step;
    return h < 0.0 ? h + 360.0 : h;
}

double turn_right(double horizontal, double step)
{
    const double h = horizontal + step;
    // Exactly 360 is kept: 350 + 10 stays 360, while 355 + 10 becomes 5.
    return h > 360.0 ? h - 360.0 : h;
}

double turn_up(double vertical, double step)
{
    return std::min(vertical + step, vertical_limit_dialog);
}

double turn_down(double vertical, double step)
{
    return std::max(vertical - step, -vertical_limit_dialog);
}

} // namespace views
