// Distances of an object's box to a target box, measured in the target's frame.
#include "modelbase/space/object_distance.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <array>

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

} // namespace zel
