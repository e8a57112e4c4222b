/*
 * Turns a pixel of a view into design objects: the view picks primitives, and their owner ids are
 * looked up in the space. The nearest primitive and the full hit list both go through memo_hits,
 * which answers from the memo of a live pick_scope or, without one, leaves the caller to pick
 * afresh. The drag and delete searches build on the resolved hit list and stop at the end of the
 * front depth cluster. Guides are not picked at all but measured in pixels from their projected
 * position. The code relies on the hits coming nearest first.
 */
#include "Main/interaction/hit_testing.h"

#include "Common/interaction/drag_handler.h"
#include "Common/render/opengl_renderer.h"
#include "Main/interaction/room_view.h"
#include "graphics/primitives/basic_object.h"
#include "graphics/projection.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>

namespace interaction {

namespace {

// The comparison is strict: a guide 2.9 pixels away is caught, one at exactly 3.0 is not.
constexpr double guide_catch_pixels = 3.0;

// The hits of the live pick_scope.
struct pick_memo
{
    room_view* view = nullptr;
    // Needed besides the coordinates, because pixel 0, 0 is a real point and an empty hit list is
    // a real result.
    bool filled = false;
    int x = 0;
    int y = 0;
    const camera* cam = nullptr;
    const projector* proj = nullptr;
    std::vector<intersection> hits;
};
// Null while no scope holds a memo. The owning pick_scope creates and deletes it.
pick_memo* active_memo = nullptr;

const std::vector<intersection>* memo_hits(room_view& view, int x, int y, const camera& cam, const projector& proj)
{
    // Null tells the caller to pick for itself: there is no memo, or it belongs to another view.
    pick_memo* memo = active_memo;
    if (!memo || memo->view != &view) {
        return nullptr;
    }
    // One point is held at a time, so another pixel, camera or projector replaces the hits. Camera
    // and projector are compared by address, so neither may change its contents during the scope.
    if (!memo->filled || memo->x != x || memo->y != y || memo->cam != &cam || memo->proj != &proj) {
        view.pick_all(x, y, cam, proj, memo->hits);
        memo->filled = true;
        memo->x = x;
        memo->y = y;
        memo->cam = &cam;
        memo->proj = &proj;
    }
    return &memo->hits;
}

primitives::basic_object* nearest_primitive(room_view& view, int x, int y, const camera& cam, const projector& proj)
{
    if (const std::vector<intersection>* hits = memo_hits(view, x, y, cam, proj)) {
        return hits->empty() ? nullptr : hits->front().primitive;
    }
    return view.pick_primitive(x, y, cam, proj);
}

void all_hits(room_view& view, int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out)
{
    if (const std::vector<intersection>* hits = memo_hits(view, x, y, cam, proj)) {
        // The list is copied, so the caller's hits survive when the memo is filled for another
        // point.
        out = *hits;
        return;
    }
    view.pick_all(x, y, cam, proj, out);
}

// Walks the front depth cluster of the hits and answers the first object
// for which `take` gives a result.
template <class Take> zel::object* in_front_cluster(const std::vector<object_z_bounds>& hits, Take take)
{
    if (hits.empty()) {
        return nullptr;
    }
    // The cluster grows while the next hit starts within the depth reached so far. Ranges 10-20,
    // 15-40, 30-50 and 60-70 raise the limit to 20, 40 and 50; 60 lies beyond 50, so the fourth
    // object is not tried.
    std::uint32_t limit = hits.front().z_max;
    for (const object_z_bounds& hit : hits) {
        if (hit.z_min > limit) {
            return nullptr;
        }
        if (zel::object* found = take(*hit.object)) {
            return found;
        }
        limit = std::max(limit, hit.z_max);
    }
    return nullptr;
}

} // namespace

zel::object* find_owner(const zel::object_space& space, const std::string& owner_id)
{
    if (owner_id.empty()) {
        return nullptr;
    }
    // Walls are looked up separately, and only when no object has the id.
    if (zel::object* o = space.find_object(owner_id)) {
        return o;
    }
    return space.get_wall(owner_id);
}

zel::wall* find_wall_near(const zel::object_space& space, const vector3<double>& point, double tolerance)
{
    zel::wall* found = nullptr;
    for (const auto& [id, w] : space.get_walls()) {
        const vector3<double> local = w->world_to_local(point);
        // Both limits are inclusive and the height is not checked. With a tolerance of 50 and a
        // width of 3000, local x 3000 and z -50 still match. The loop runs on after a match, so a
        // later wall replaces an earlier one.
        if (local.z >= -tolerance && local.z <= tolerance && local.x >= 0.0 && local.x <= w->get_width()) {
            found = w;
        }
    }
    return found;
}

primitives::basic_object* seen_primitive(room_view& view, int x, int y, const zel::object_space& space,
                                         const camera& cam, const projector& proj)
{
    primitives::basic_object* hit = nearest_primitive(view, x, y, cam, proj);
    // A primitive with an owner id is returned at once, even if the space does not know that id;
    // only one without an id starts the search below.
    if (!hit || !hit->get_owner_id().empty()) {
        return hit;
    }
    std::vector<intersection> hits;
    all_hits(view, x, y, cam, proj, hits);
    for (const intersection& h : hits) {
        // Only hits at exactly the front depth compete. If the floor and a cabinet both start at
        // 500, the cabinet is returned; if the cabinet starts at 501, the loop ends and the floor
        // stays the answer.
        if (h.z_min != hits.front().z_min) {
            break;
        }
        if (h.primitive && find_owner(space, h.primitive->get_owner_id())) {
            return h.primitive;
        }
    }
    return hit;
}

zel::object* pick_object_at(room_view& view, int x, int y, zel::object_space& space, const zel::view& cam,
                            const projector& proj, primitives::basic_object** picked)
{
    // The band is in world units and follows the zoom: a factor of 0.05 gives 50 to each side of
    // the wall's line.
    const double tolerance = 1000.0 * cam.get_zoom_factor();
    primitives::basic_object* hit = seen_primitive(view, x, y, space, cam, proj);
    // Filled before any object is looked up, so the caller gets the primitive even when the result
    // is null or a wall found by its band.
    if (picked) {
        *picked = hit;
    }
    // The plan camera is known by its address; a copy of it would be treated like the other
    // cameras.
    if (&cam == &space.plan_camera) {
        zel::object* result = find_wall_near(space, unproject(x, y, cam, proj), tolerance);
        // The wall gives way only to an owner that exists in the space. A hit on the bare floor
        // leaves the wall as the result.
        if (zel::object* o = hit ? find_owner(space, hit->get_owner_id()) : nullptr) {
            result = o;
        }
        return result;
    }
    return hit ? find_owner(space, hit->get_owner_id()) : nullptr;
}

zel::object* ghost_object_at(room_view& view, int x, int y, zel::object_space& space, const camera& cam,
                             const projector& proj)
{
    std::vector<intersection> hits;
    // Picked directly and not through the memo, whose hits come from a pick without the ghosts.
    view.pick_all_with_ghosts(x, y, cam, proj, hits);
    for (const intersection& h : hits) {
        if (zel::object* o = h.primitive ? space.find_object(h.primitive->get_owner_id()) : nullptr) {
            return o;
        }
    }
    return nullptr;
}

int remark_of(const zel::object_space& space, const primitives::basic_object* primitive)
{
    return primitive ? space.get_remark_idx_by_prim_owner_id(primitive->get_owner_id()) : -1;
}

int pick_remark_at(room_view& view, int x, int y, zel::object_space& space, const zel::view& cam,
                   const projector& proj)
{
    // Takes the plain nearest primitive, without the floor rule of seen_primitive.
    return remark_of(space, nearest_primitive(view, x, y, cam, proj));
}

guide_hit find_guide_near(int x, int y, const zel::object_space& space, const zel::view& cam,
                          const projector& proj)
{
    guide_hit result;
    double best = 1000.0;
    auto consider = [&](const zel::guide& g, double distance) {
        // The best distance is shared by both axes of the plan view, so guides at 2.5 and then 1
        // pixel leave the second. On a tie the first one stays.
        if (distance < best) {
            best = distance;
            result.guide = g;
            result.found = distance < guide_catch_pixels;
        }
    };
    const bool plan = &cam == &space.plan_camera;
    const bool front = &cam == &space.front_camera;
    if (!plan && !front) {
        return result;
    }
    const vector3<double> p = unproject(x, y, cam, proj);
    if (plan) {
        for (const zel::guide& g : space.get_guides(zel::GUIDE_AXIS_Z)) {
            // The guide's value replaces one coordinate of the point under the cursor, so the
            // projected point lies on the guide level with the cursor and one screen axis gives
            // the distance.
            const vector3<double> s = project(vector3<double>(p.x, p.y, g.get_value()), cam, proj);
            consider(g, std::abs(y - s.y));
        }
        for (const zel::guide& g : space.get_guides(zel::GUIDE_AXIS_X)) {
            const vector3<double> s = project(vector3<double>(g.get_value(), p.y, p.z), cam, proj);
            consider(g, std::abs(x - s.x));
        }
    } else {
        for (const zel::guide& g : space.get_guides(zel::GUIDE_AXIS_Y)) {
            const vector3<double> s = project(vector3<double>(p.x, g.get_value(), p.z), cam, proj);
            consider(g, std::abs(y - s.y));
        }
    }
    // The nearest guide counts only when it is close enough.
    if (!result.found) {
        result.guide = zel::guide();
    }
    return result;
}

std::vector<object_z_bounds> objects_under_point(room_view& view, int x, int y)
{
    std::vector<object_z_bounds> list;
    zel::object_space* space = view.design_space();
    if (!space) {
        return list;
    }
    std::vector<intersection> hits;
    all_hits(view, x, y, view.view_camera(), view.view_projector(), hits);
    list.reserve(hits.size());
    for (const intersection& hit : hits) {
        // Hits without an owner in the design are dropped here, so the floor takes no part in the
        // depth cluster. An object hit through several primitives is listed once for each.
        if (zel::object* o = hit.primitive ? find_owner(*space, hit.primitive->get_owner_id()) : nullptr) {
            list.push_back({o, hit.z_min, hit.z_max});
        }
    }
    return list;
}

zel::object* first_draggable_at(room_view& view, int x, int y)
{
    const vector3<double> direction = view.view_camera().get_direction();
    return in_front_cluster(objects_under_point(view, x, y), [&](zel::object& o) -> zel::object* {
        return o.get_drag_handler(direction) ? &o : nullptr;
    });
}

zel::object* first_deletable_at(room_view& view, int x, int y)
{
    const vector3<double> direction = view.view_camera().get_direction();
    return in_front_cluster(objects_under_point(view, x, y), [&](zel::object& o) -> zel::object* {
        if (!o.allow_delete(direction)) {
            return nullptr;
        }
        zel::object* target = o.get_delete_object(direction);
        // The flag is read from the object that was hit, not from its delete object. A null delete
        // object lets the search go on, just like a refusal.
        return o.get_flag(zel::FLAG_NO_DELETE) ? nullptr : target;
    });
}

std::vector<zel::object*> objects_at_point(room_view& view, int x, int y)
{
    std::vector<zel::object*> list;
    for (const object_z_bounds& hit : objects_under_point(view, x, y)) {
        list.push_back(hit.object);
    }
    return list;
}

zel::object* reference_under_point(room_view& view, int x, int y, zel::object* to_place)
{
    for (zel::object* o : objects_at_point(view, x, y)) {
        if (dynamic_cast<zel::placebox*>(o)) {
            continue;
        }
        for (zel::object* up = o; up; up = up->get_parent()) {
            if (up->accept_object(to_place)) {
                return up;
            }
        }
        // The first object that is not a place box decides: if neither it nor an ancestor accepts,
        // the objects behind it are not tried.
        return nullptr;
    }
    return nullptr;
}

pick_scope::pick_scope(room_view& view)
{
    // In view mode 0 no memo is made. A scope opened while a memo exists owns nothing, so its end
    // leaves that memo alone.
    if (!active_memo && view.view_mode() != 0) {
        active_memo = new pick_memo;
        active_memo->view = &view;
        m_owner = true;
    }
}

pick_scope::~pick_scope()
{
    if (m_owner) {
        delete active_memo;
        active_memo = nullptr;
    }
}

vector3<double> unproject_at_camera_depth(int x, int y, const camera& cam, const projector& proj)
{
    // Projecting the camera's position supplies the screen depth; x and y are then replaced by the
    // pixel before going back to world space.
    vector3<double> s = project(cam.get_position(), cam, proj);
    s.x = x;
    s.y = y;
    return unproject(s, cam, proj);
}

} // namespace interaction
