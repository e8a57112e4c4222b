// zel::object_space: the passes over every object (environment dependencies,
// deleting marked objects, listing) and snapping points to walls, objects
// and guides.
#include "modelbase/space/object_space.h"

#include "modelbase/objects/collision.h"
#include "modelbase/objects/object.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/wall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zel {

namespace {

using entry = std::pair<std::string, object*>;

} // namespace

void object_space::calc_env_dependencies()
{
    std::vector<entry> all;
    for (const auto& [id, w] : m_walls) {
        all.emplace_back(id, w);
    }
    for (const auto& [id, o] : m_objects) {
        all.emplace_back(id, o);
    }
    for (const auto& [id, o] : all) {
        if (is_still_here(id, o)) {
            o->calc_env_dependencies();
        }
    }
    delete_marked_objects();
}

void object_space::delete_marked_objects()
{
    // An object that goes may mark others (what hangs on it): they go in a
    // further round. Each marked object is dealt with once.
    std::set<std::pair<std::string, const object*>> tried;
    for (bool any = true; any;) {
        std::vector<entry> marked;
        for (const auto& [id, w] : m_walls) {
            if (w->is_marked_for_delete() && !tried.count({id, w})) {
                marked.emplace_back(id, w);
            }
        }
        for (const auto& [id, o] : m_objects) {
            if (o->is_marked_for_delete() && !tried.count({id, o})) {
                marked.emplace_back(id, o);
            }
        }
        any = !marked.empty();
        for (const auto& [id, o] : marked) {
            tried.insert({id, o});
        }
        for (const auto& [id, o] : marked) {
            if (!is_still_here(id, o)) {
                continue; // gone with a parent deleted before it
            }
            if (object* parent = o->get_parent()) {
                parent->delete_child(o);
            } else if (owns(o)) {
                delete o;
            }
        }
    }
}

void object_space::before_listing()
{
    for (wall* w : walls_in_order()) {
        w->before_listing();
    }
    std::vector<entry> all(m_objects.begin(), m_objects.end());
    for (const auto& [id, o] : all) {
        if (is_still_here(id, o)) {
            o->before_listing();
        }
    }
}

// ---- Snapping ----

namespace {

// The best attraction found for one coordinate.
struct attraction
{
    double value = 0.0;
    double distance = std::numeric_limits<double>::max();

    void offer(double coordinate, double target, double limit)
    {
        const double d = std::fabs(coordinate - target);
        if (d < limit && d < distance) {
            distance = d;
            value = target;
        }
    }
    bool found() const { return distance != std::numeric_limits<double>::max(); }
};

bool excluded(const object* o, const object* ignore, const std::vector<const object*>& exclusions)
{
    if (ignore && (is_part_of(ignore, o) || is_part_of(o, ignore))) {
        return true;
    }
    return std::any_of(exclusions.begin(), exclusions.end(),
                       [o](const object* x) { return x && (is_part_of(x, o) || is_part_of(o, x)); });
}

} // namespace

vector3<double> object_space::magnetize(const vector3<double>& point, double distance, const object* ignore,
                                        bool snap_walls, bool snap_objects, bool snap_y, bool& snapped,
                                        bool snap_guides, const std::vector<const object*>& exclusions) const
{
    snapped = false;
    vector3<double> p = point;
    if (!(distance > 0.0)) {
        return p;
    }
    attraction ax, ay, az;

    if (snap_walls) {
        // A corner attracts both plan coordinates, else the nearest inner face one.
        double corner_distance = distance;
        const wall* face_wall = nullptr;
        double face_distance = distance;
        for (const wall* w : walls_in_order()) {
            if (excluded(w, ignore, exclusions)) {
                continue;
            }
            for (const vector3<double>& c : {w->get_start_point(), w->get_end_point()}) {
                const double d = std::hypot(c.x - point.x, c.z - point.z);
                if (d < corner_distance) {
                    corner_distance = d;
                    ax = {c.x, d};
                    az = {c.z, d};
                }
            }
            const vector3<double> local = w->world_to_local(point);
            if (local.x >= 0.0 && local.x <= w->get_width() && std::fabs(local.z) < face_distance) {
                face_distance = std::fabs(local.z);
                face_wall = w;
            }
        }
        if (!ax.found() && face_wall) {
            vector3<double> local = face_wall->world_to_local(point);
            local.z = 0.0;
            const vector3<double> on_face = face_wall->local_to_world(local);
            ax = {on_face.x, face_distance};
            az = {on_face.z, face_distance};
        }
        if (snap_y) {
            ay.offer(point.y, 0.0, distance);
            ay.offer(point.y, get_height(), distance);
        }
    }

    if (snap_objects) {
        for (object* o : get_bounding_objects()) {
            const auto* s = dynamic_cast<const sized_object*>(o);
            if (!s || s->ignore_for_magnetism() || excluded(o, ignore, exclusions)) {
                continue;
            }
            const vector3<double> origin(s->get_local_magnetize_position());
            const vector3<double> size(s->get_magnetize_size());
            const vector3<double> local = s->world_to_local(point);
            const double lo[3] = {std::min(origin.x, origin.x + size.x),
                                  std::min(origin.y, origin.y + size.y),
                                  std::min(origin.z, origin.z + size.z)};
            const double hi[3] = {std::max(origin.x, origin.x + size.x),
                                  std::max(origin.y, origin.y + size.y),
                                  std::max(origin.z, origin.z + size.z)};
            const double l[3] = {local.x, local.y, local.z};
            // Near the box along the other axes (within the distance).
            auto near_box = [&](int skip) {
                for (int i = 0; i < 3; ++i) {
                    if (i != skip && (l[i] < lo[i] - distance || l[i] > hi[i] + distance)) {
                        return false;
                    }
                }
                return true;
            };
            for (int axis : {0, 1, 2}) {
                if ((axis == 1 && !snap_y) || !near_box(axis)) {
                    continue;
                }
                for (double face : {lo[axis], hi[axis]}) {
                    vector3<double> target_local = local;
                    (axis == 0 ? target_local.x : axis == 1 ? target_local.y : target_local.z) = face;
                    const vector3<double> target = s->local_to_world(target_local);
                    const double d = (target - point).length();
                    if (d < distance) {
                        // Offer the world coordinates that the face moves.
                        if (std::fabs(target.x - point.x) > 1e-9) {
                            ax.offer(point.x, target.x, distance);
                        }
                        if (std::fabs(target.y - point.y) > 1e-9) {
                            ay.offer(point.y, target.y, distance);
                        }
                        if (std::fabs(target.z - point.z) > 1e-9) {
                            az.offer(point.z, target.z, distance);
                        }
                    }
                }
            }
        }
    }

    if (snap_guides) {
        for (const guide& g : m_guides) {
            switch (g.get_axis()) {
            case GUIDE_AXIS_X:
                ax.offer(point.x, g.get_value(), distance);
                break;
            case GUIDE_AXIS_Y:
                if (snap_y) {
                    ay.offer(point.y, g.get_value(), distance);
                }
                break;
            default:
                az.offer(point.z, g.get_value(), distance);
                break;
            }
        }
    }

    if (ax.found()) {
        p.x = ax.value;
    }
    if (ay.found()) {
        p.y = ay.value;
    }
    if (az.found()) {
        p.z = az.value;
    }
    snapped = ax.found() || ay.found() || az.found();
    return p;
}

} // namespace zel
