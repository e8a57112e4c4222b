// Distances of an object's box to a target box, measured in the target's frame.
#include "modelbase/space/object_distance.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zel {

namespace {

// An axis-aligned box as lower and upper bounds per axis (x, y, z).
struct bounds
{
    std::array<double, 3> low;
    std::array<double, 3> high;
};

double component(const vector3<double>& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

vector3<double> unit(int axis)
{
    return vector3<double>(axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0);
}

bounds box_from_origin(const vector3<double>& corner)
{
    bounds b;
    for (int a = 0; a < 3; ++a) {
        b.low[a] = std::min(0.0, component(corner, a));
        b.high[a] = std::max(0.0, component(corner, a));
    }
    return b;
}

// The bounds of o's own box (origin, size) in the frame of `frame`.
bounds box_in_frame(const sized_object& o, const object& frame)
{
    const vector3<double> size(o.get_size());
    bounds b{{{0, 0, 0}}, {{0, 0, 0}}};
    for (int corner = 0; corner < 8; ++corner) {
        const vector3<double> local((corner & 1) ? size.x : 0.0, (corner & 2) ? size.y : 0.0,
                                    (corner & 4) ? size.z : 0.0);
        const vector3<double> p = transform_coords(local, &o, &frame);
        for (int a = 0; a < 3; ++a) {
            const double v = component(p, a);
            b.low[a] = corner == 0 ? v : std::min(b.low[a], v);
            b.high[a] = corner == 0 ? v : std::max(b.high[a], v);
        }
    }
    return b;
}

// The clear distance between the boxes along one axis of the target's frame,
// from the target's face on the object's side.
object_distance along_axis(const bounds& o, const bounds& target, int axis, const object& frame)
{
    const double beyond_high = o.low[axis] - target.high[axis];
    const double beyond_low = target.low[axis] - o.high[axis];
    const bool high_side = beyond_high >= beyond_low;
    const vector3<double> direction =
        transform_coords(unit(axis), &frame, nullptr) - transform_coords(vector3<double>(), &frame, nullptr);
    return {high_side ? beyond_high : beyond_low, high_side ? direction : -direction};
}

} // namespace

std::optional<object_distance> measure_distance(const sized_object& o, const wall& target)
{
    if (static_cast<const object*>(&o) == static_cast<const object*>(&target)) {
        return std::nullopt;
    }
    bounds body = box_from_origin(vector3<double>(target.get_width(), target.get_height(), 0.0));
    body.low[2] = -target.get_thickness();
    return along_axis(box_in_frame(o, target), body, 2, target);
}

std::optional<object_distance> measure_distance(const sized_object& o, const sized_object& target)
{
    if (&o == &target) {
        return std::nullopt;
    }
    const bounds body = box_from_origin(vector3<double>(target.get_size()));
    const bounds box = box_in_frame(o, target);
    std::optional<object_distance> best;
    for (int axis : {0, 2, 1}) {
        const object_distance d = along_axis(box, body, axis, target);
        if (!best || d.distance > best->distance) {
            best = d;
        }
    }
    return best;
}

vector3<int> position_at_distance(const sized_object& o, const object_distance& measured, double distance)
{
    const vector3<double> shift = measured.away * (distance - measured.distance);
    const object* frame = o.get_frame_parent();
    const vector3<double> local_shift =
        transform_coords(shift, nullptr, frame) - transform_coords(vector3<double>(), nullptr, frame);
    return round_vector(vector3<double>(o.get_position()) + local_shift);
}

namespace {

// 2D cross product in the floor plane (x, z).
double floor_cross(double ax, double az, double bx, double bz)
{
    return ax * bz - az * bx;
}

// The travel t at which the point p moving along (dx, dz) crosses the
// segment a..b; nothing when it never does going forward.
std::optional<double> travel_to_segment(double px, double pz, double dx, double dz, double ax, double az, double bx,
                                        double bz)
{
    const double ex = bx - ax, ez = bz - az;
    const double denominator = floor_cross(dx, dz, ex, ez);
    if (std::abs(denominator) < 1e-9) {
        return std::nullopt;
    }
    const double qx = ax - px, qz = az - pz;
    const double t = floor_cross(qx, qz, ex, ez) / denominator;
    const double s = floor_cross(qx, qz, dx, dz) / denominator;
    const double slack = 1e-6;
    if (s < -slack || s > 1.0 + slack || t < -0.5) {
        return std::nullopt;
    }
    return std::max(0.0, t);
}

} // namespace

std::optional<double> room_travel(const sized_object& o, const vector3<double>& direction)
{
    const object_space* space = o.get_object_space();
    const double length = direction.length();
    if (!space || length <= 0) {
        return std::nullopt;
    }
    const vector3<double> d = direction * (1.0 / length);
    const vector3<double> size(o.get_size());
    std::array<vector3<double>, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = o.local_to_world(vector3<double>((corner & 1) ? size.x : 0.0, (corner & 2) ? size.y : 0.0,
                                                           (corner & 4) ? size.z : 0.0));
    }
    std::optional<double> travel;
    const auto take = [&travel](double t) { travel = travel ? std::min(*travel, t) : t; };

    // Floor and ceiling, along a direction that falls or rises.
    double bottom = corners[0].y, top = corners[0].y;
    for (const vector3<double>& c : corners) {
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const double height = space->get_height();
    if (d.y < -1e-9) {
        take(std::max(0.0, bottom) / -d.y);
    } else if (d.y > 1e-9 && height > 0) {
        take(std::max(0.0, height - top) / d.y);
    }

    const double floor_length = std::hypot(d.x, d.z);
    if (floor_length > 1e-9) {
        // Travel along the floor counts per unit of the whole direction.
        const double dx = d.x, dz = d.z;
        // The footprint's corners in order round the box (bottom face).
        const std::array<vector3<double>, 4> footprint = {corners[0], corners[1], corners[5], corners[4]};
        for (const auto& [id, w] : space->get_walls()) {
            if (!w) {
                continue;
            }
            const vector3<double> a = w->local_to_world(vector3<double>(0, 0, 0));
            const vector3<double> b = w->local_to_world(vector3<double>(w->get_width(), 0, 0));
            const vector3<double> inward = w->local_to_world(vector3<double>(0, 0, 1)) - a;
            // A corner inside the wall's face moving towards it.
            if (inward.x * dx + inward.z * dz < 0) {
                for (const vector3<double>& c : footprint) {
                    const double side = (c.x - a.x) * inward.x + (c.z - a.z) * inward.z;
                    if (side < -0.5) {
                        continue;
                    }
                    if (const auto t = travel_to_segment(c.x, c.z, dx, dz, a.x, a.z, b.x, b.z)) {
                        take(*t);
                    }
                }
            }
            // A wall's end the footprint moves onto.
            for (const vector3<double>& end : {a, b}) {
                for (std::size_t i = 0; i < footprint.size(); ++i) {
                    const vector3<double>& p = footprint[i];
                    const vector3<double>& q = footprint[(i + 1) % footprint.size()];
                    const auto t = travel_to_segment(end.x, end.z, -dx, -dz, p.x, p.z, q.x, q.z);
                    if (t && *t > 0.5) {
                        take(*t);
                    }
                }
            }
        }
    }
    return travel;
}

} // namespace zel
