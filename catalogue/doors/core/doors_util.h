// Conversions between the room view, the room and the plan for the door
// system's mouse tools, drag handlers and snapping. Room points are in the
// room's coordinates (x and z span the floor, y is the height); view points
// are (x, y, depth) in the host's main view.
#pragma once

#include "graphics/geometry.h"
#include "graphics/vector3.h"

namespace zel {
class object;
class object_space;
class wall;
} // namespace zel

namespace zel::doors {

// The design the host shows, where the drag handlers put their ghosts;
// without a host, the object's own.
object_space* host_object_space(const object& o);

// Through the camera and projector of the host's main view; without a host
// or a view the point is answered as it is.
vector3<double> project_point(const vector3<double>& room_point);
vector3<double> unproject_point(const vector3<double>& view_point);
// (x, z): the height is dropped.
geometry::vector<double, 2> to_plan_point(const vector3<double>& room_point);
// The wall's base line in plan, from its local origin to its far end (asserted "w != 0").
geometry::line_segment get_wall_line(const wall* w);

} // namespace zel::doors
