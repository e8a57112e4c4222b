// Conflict searches and picking over an object space.
#include "modelbase/space/space_queries.h"

#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Finds the objects that conflict with a box and those that lie under a point of the view.
// Conflict searches are handed to the object space, while picking turns the view point into a ray
// with calc_ray, intersects it with bounding boxes and sorts the hits. The parent count taken
// here, 0 for an object without a parent, breaks ties in that sort. Nothing is stored between
// calls.
int depth_of(const object* o)
{
    int depth = 0;
    for (const object* p = o->get_parent(); p; p = p->get_parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

// A null object also gives an empty result.
std::vector<sized_object*> find_conflicting_objects(sized_object* o, bool detailed)
{
    if (!o || !o->get_object_space()) {
        return {};
    }
    return find_conflicting_objects(collision_box(*o), *o->get_object_space(), detailed);
}

std::vector<sized_object*> find_conflicting_objects(const collision_box& box, const object_space& space,
                                                    bool detailed)
{
    return space.find_conflicts(box, detailed);
}

std::vector<collision_box> get_toplevel_collision_boxes(const object_space& space, bool detailed)
{
    std::vector<collision_box> boxes;
    for (object* o : space.get_toplevel_objects()) {
        const auto* s = dynamic_cast<const sized_object*>(o);
        if (!s || dynamic_cast<const placebox*>(s) || !s->is_physical_object()) {
            continue;
        }
        if (detailed) {
            for (const collision_box& b : s->get_collision_boxes()) {
                boxes.push_back(b);
            }
        } else {
            boxes.push_back(s->get_bounding_collision_box());
        }
    }
    return boxes;
}

ray calc_ray(int x, int y, const projector& view_projector, const camera& view_camera)
{
    // Projecting the camera's own position supplies the depth for the unprojection; only x and y
    // are then replaced by the view point. The ray thus starts level with the camera, beneath the
    // cursor.
    vector3<double> p = project(view_camera.get_position(), view_camera, view_projector);
    p.x = x;
    p.y = y;
    const auto finite = [](const vector3<double>& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    // In a perspective view the eye has no finite projection, so the values are checked before and
    // after unprojecting and the near-to-far ray below takes over.
    if (finite(p)) {
        const vector3<double> origin = unproject(p, view_camera, view_projector);
        if (finite(origin)) {
            return ray(origin, view_camera.get_direction());
        }
    }
    const vector3<double> near_point = unproject(vector3<double>(x, y, -1.0), view_camera, view_projector);
    const vector3<double> far_point = unproject(vector3<double>(x, y, 1.0), view_camera, view_projector);
    vector3<double> direction = far_point - near_point;
    const double length = direction.length();
    // Checked before the division by the length: when both planes give the same point or a value
    // is not finite, the camera's own position and direction serve as the ray.
    if (!finite(near_point) || !finite(direction) || length <= 0.0) {
        return ray(view_camera.get_position(), view_camera.get_direction());
    }
    return ray(near_point, direction * (1.0 / length));
}

bool ray_wall_intersection(const ray& r, const wall& w, vector3<double>& hit)
{
    const double thickness = w.get_thickness();
    // The box starts one thickness behind the inner face and extends forward to local z 0, so it
    // covers the body but none of the room.
    const collision_box body(&w, vector3<double>(0.0, 0.0, -thickness),
                             vector3<double>(w.get_width(), w.get_height(), thickness));
    vector3<double> local;
    if (!ray_box_intersection(r, body, &local)) {
        return false;
    }
    // The intersection is reported in the box's frame and must be moved to world space. On a miss
    // hit keeps its former value.
    hit = transform_vector(body.get_world_matrix(), local);
    return true;
}

std::vector<sized_object*> get_objects_under_cursor_bb(int x, int y, const object_space& space,
                                                       const projector& view_projector,
                                                       const camera& view_camera)
{
    const ray r = calc_ray(x, y, view_projector, view_camera);
    struct hit
    {
        sized_object* o;
        double distance;
        int depth;
    };
    std::vector<hit> hits;
    for (const auto& [id, o] : space.get_objects()) {
        auto* s = dynamic_cast<sized_object*>(o);
        if (!s) {
            continue;
        }
        const collision_box box = s->get_bounding_collision_box();
        vector3<double> local;
        if (ray_box_intersection(r, box, &local)) {
            // Each box has its own frame, so distances are comparable only after the hit is
            // converted to world space.
            const vector3<double> world = transform_vector(box.get_world_matrix(), local);
            hits.push_back({s, (world - r.get_origin()).length(), depth_of(s)});
        }
    }
    // With hits at 1200 for a parent of depth 0 and its child of depth 1, the child comes first.
    // Distances are compared exactly because a tolerance would break the consistent ordering the
    // sort requires; full ties keep the order of the space's objects.
    std::stable_sort(hits.begin(), hits.end(), [](const hit& a, const hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.depth > b.depth;
    });
    std::vector<sized_object*> result;
    for (const hit& h : hits) {
        result.push_back(h.o);
    }
    return result;
}

} // namespace zel
