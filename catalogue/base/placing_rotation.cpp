// The placing tool's turn towards the viewer.
#include "catalogue/base/placing_rotation.h"

#include "catalogue/base/quorvane_object.h"
#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"

#include <cmath>

namespace zel {

std::optional<int> rotation_towards_viewer(const object* hovered, const vector3<double>& ray_direction)
{
    // The cast of a null pointer gives null, so the next test covers both a null hovered object
    // and one of another class.
    const auto* catalogue_object = dynamic_cast<const quorvane_object*>(hovered);
    if (!catalogue_object || !catalogue_object->turns_placed_objects_to_viewer()) {
        return std::nullopt;
    }
    // The ray points into the scene, so its reverse points back to the viewer.
    const vector3<double> towards_viewer = -ray_direction;
    // A vertical ray has no horizontal part and hence no angle to turn to; this is tested before
    // the angle is computed.
    if (towards_viewer.x == 0.0 && towards_viewer.z == 0.0) {
        return std::nullopt;
    }
    const double facing = geometry::global_angle(flatten(towards_viewer)) + 90.0;
    const double relative = mod_angle(facing - get_global_rotation(*hovered));
    // floor(x + 0.5) rounds halves up for negative angles too: 10.5 gives 11 and -10.5 gives -10,
    // where a bare cast would cut towards zero. The result can be -180, as -179.6 rounds to it.
    return static_cast<int>(std::floor(relative + 0.5));
}

} // namespace zel
