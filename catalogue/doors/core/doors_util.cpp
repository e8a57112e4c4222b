// View, room and plan points for the door system's tools.
#include "catalogue/doors/core/doors_util.h"

#include "catalogue/data/collection_holder.h"
#include "graphics/projection.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "util/zel_assert.h"

namespace doors_util {

// Both pointers are borrowed from the host and stay null until it supplies them.
struct view
{
    camera* cam = nullptr;
    projector* proj = nullptr;
};

view host_view()
{
    // The host may lack a camera or a projector even when it exists, so callers test both
    // pointers.
    zel::p_interface* host = current_host();
    return host ? view{host->get_view_camera(), host->get_view_projector()} : view{};
}

} // namespace doors_util

namespace zel::doors {

object_space* host_object_space(const object& o)
{
    zel::p_interface* host = current_host();
    object_space* space = host ? host->get_object_space() : nullptr;
    // A host that has no object space falls back to the object's own, just as a missing host does.
    return space ? space : o.get_object_space();
}

vector3<double> project_point(const vector3<double>& room_point)
{
    const doors_util::view v = doors_util::host_view();
    // unproject_point falls back on the same condition, so a round trip without a view gives back
    // the same point.
    return v.cam && v.proj ? project(room_point, *v.cam, *v.proj) : room_point;
}

vector3<double> unproject_point(const vector3<double>& view_point)
{
    const doors_util::view v = doors_util::host_view();
    return v.cam && v.proj ? unproject(view_point, *v.cam, *v.proj) : view_point;
}

geometry::vector<double, 2> to_plan_point(const vector3<double>& room_point)
{
    // The room's z becomes the plan's second coordinate: (1200, 2100, 300) gives (1200, 300).
    return geometry::vector<double, 2>(room_point.x, room_point.z);
}

geometry::line_segment get_wall_line(const wall* w)
{
    ZEL_ASSERT(w != 0);
    // The wall runs along its local x axis; converting both ends carries its placement into the
    // plan.
    return geometry::line_segment(to_plan_point(w->local_to_world(vector3<double>(0.0, 0.0, 0.0))),
                                  to_plan_point(w->local_to_world(vector3<double>(w->get_width(), 0.0, 0.0))));
}

} // namespace zel::doors
