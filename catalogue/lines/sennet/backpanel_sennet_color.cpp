// The back panel of the Sennet bookshelf under the colour tool: the face the
// view looks at takes the colour.
#include "catalogue/lines/sennet/sennet_line.h"

#include "graphics/geometry.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"

#include <cmath>

namespace zel {

void backpanel_sennet::color_viewed_face(const refcount_ptr<object_color>& color, const vector3<double>& view_direction,
                                         const vector3<double>& hit_point, primitives::basic_object* primitive)
{
    // The heading of the view in the plan, turned to the panel's face normal.
    const double heading = geometry::global_angle(flatten(-view_direction)) + 90.0;
    const double off = mod_angle(heading - get_global_rotation(*this));
    // The panel tells its faces apart by the depth of the point. Within 0.1
    // degree, 0.1 itself included (the margin takes up rounding).
    vector3<double> point = hit_point;
    point.z = std::abs(off) <= 0.1 + 1e-9 ? get_size().z : 0.0;
    set_color(color, point, primitive);
    set_colored_manual(true);
}

} // namespace zel
