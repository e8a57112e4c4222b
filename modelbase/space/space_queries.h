// Conflict searches and picking over an object space: the object-space forms
// of find_conflicting_objects (the space's top-level objects, walls included,
// are the roots of the search), the collision boxes of the top-level
// objects, the ray through a view point and the sized objects whose boxes
// lie under it.
#pragma once

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"

#include <vector>

class camera;
class projector;

namespace zel {

class object_space;
class sized_object;
class wall;

// The sized objects of the object's space whose boxes meet the object's own
// box (collision_box of the object): the detailed boxes of each candidate
// when detailed is set, else its bounding box. Empty outside a space.
std::vector<sized_object*> find_conflicting_objects(sized_object* o, bool detailed);
std::vector<sized_object*> find_conflicting_objects(const collision_box& box, const object_space& space,
                                                    bool detailed);

// The boxes of the space's top-level physical sized objects (place boxes
// never): each one's detailed boxes or its bounding box. get_object() of a
// box names its object.
std::vector<collision_box> get_toplevel_collision_boxes(const object_space& space, bool detailed = false);

// The ray through the view point (x, y): from the camera's position projected,
// moved to the point and unprojected, along the camera's direction. Where the
// view gives no such point (the eye of a perspective view) the ray runs from
// the near to the far plane under the point.
ray calc_ray(int x, int y, const projector& view_projector, const camera& view_camera);

// The first world point where the ray meets the wall's body (its face at the
// room side, its height and the room's wall thickness behind it).
bool ray_wall_intersection(const ray& r, const wall& w, vector3<double>& hit);

// The sized objects of the space (children included) whose bounding boxes
// the ray through the view point meets, nearest first (at equal distances
// the deeper object first).
std::vector<sized_object*> get_objects_under_cursor_bb(int x, int y, const object_space& space,
                                                       const projector& view_projector,
                                                       const camera& view_camera);

} // namespace zel
