// What lies under a pixel of the main view: the object (walls found by
// proximity in the plan view), the remark, the guide line, the first object
// of the front depth cluster that can be dragged or deleted, and the object a
// new object would be placed in. Free functions without state, over the
// view's picking.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/space/guide.h"

#include <cstdint>
#include <string>
#include <vector>

class camera;
class projector;
class room_view;

namespace primitives {
class basic_object;
}

namespace zel {
class object;
class object_space;
class view;
class wall;
} // namespace zel

namespace interaction {

// One pick resolved to its object, with the hit's depth range.
struct object_z_bounds
{
    zel::object* object;
    std::uint32_t z_min;
    std::uint32_t z_max;
};

struct guide_hit
{
    bool found = false;
    zel::guide guide;
};

// The design's object (wall or other) with the owner id; null for none.
zel::object* find_owner(const zel::object_space& space, const std::string& owner_id);

// The primitive the user sees under the point: the nearest, except that a
// room face without an object (the floor) gives way to an object's
// primitive at the same depth (the plan draws flat). Null for none.
primitives::basic_object* seen_primitive(room_view& view, int x, int y, const zel::object_space& space,
                                         const camera& cam, const projector& proj);

// The object under the point. In the plan camera a wall is found anywhere in
// a band of half-width 1000 x zoom along it, and an object picked under the
// point takes precedence.
// `picked` (when given) receives the primitive the pick found, for a
// remark lookup at the same point without a second pick.
zel::object* pick_object_at(room_view& view, int x, int y, zel::object_space& space, const zel::view& cam,
                            const projector& proj, primitives::basic_object** picked = nullptr);
// The object drawn as lines (on a layer the page hides) under the point: the
// owner of the nearest hit, with the hidden layers taken, that is an object
// of the design and not a wall; null for none.
zel::object* ghost_object_at(room_view& view, int x, int y, zel::object_space& space, const camera& cam,
                             const projector& proj);
// The last wall in map order whose band holds the world point: within
// tolerance of its reference line and between its ends.
zel::wall* find_wall_near(const zel::object_space& space, const vector3<double>& point, double tolerance);
// The index of the remark under the point, or -1.
int pick_remark_at(room_view& view, int x, int y, zel::object_space& space, const zel::view& cam,
                   const projector& proj);
// The index of the remark whose shape is the primitive, or -1.
int remark_of(const zel::object_space& space, const primitives::basic_object* primitive);
// The guide nearest to the point, found when under 3 pixels away: axes 3 and
// 1 in the plan camera, axis 2 in the front camera, none in any other.
guide_hit find_guide_near(int x, int y, const zel::object_space& space, const zel::view& cam,
                          const projector& proj);

// Every hit under the point whose owner is in the design, nearest first
// (the design's space and the view's camera and projector).
std::vector<object_z_bounds> objects_under_point(room_view& view, int x, int y);
// The first object of the front depth cluster that has a drag handler for
// the view direction, or null.
zel::object* first_draggable_at(room_view& view, int x, int y);
// The delete object of the first object of the front depth cluster that
// allows deleting and does not carry FLAG_NO_DELETE, or null.
zel::object* first_deletable_at(room_view& view, int x, int y);
// The design's objects under the point, nearest first, without depth limit.
std::vector<zel::object*> objects_at_point(room_view& view, int x, int y);
// The first object under the point that is not a place box, or the nearest
// of its ancestors, that accepts the object to place; null for none.
zel::object* reference_under_point(room_view& view, int x, int y, zel::object* to_place);

// Within one mouse event of a view that asks for the front depth cluster
// (view modes 1 and 2) the hover and the cluster need the same hits: while a
// pick_scope lives, the hits at a point are picked once and the nearest
// primitive is the first of them. Scopes do not nest.
class pick_scope
{
public:
    explicit pick_scope(room_view& view);
    ~pick_scope();
    pick_scope(const pick_scope&) = delete;
    pick_scope& operator=(const pick_scope&) = delete;

private:
    bool m_owner = false;
};

// The world point under the pixel at the depth of the camera's position.
vector3<double> unproject_at_camera_depth(int x, int y, const camera& cam, const projector& proj);

} // namespace interaction
