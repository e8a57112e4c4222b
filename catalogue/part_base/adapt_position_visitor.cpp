// Snapping a placed point onto the footprint edges of the objects under it.
#include "catalogue/part_base/adapt_position_visitor.h"

#include "catalogue/part_base/interior.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/settings.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace zel {

namespace {

// The footprint depth counted for the free bounds: a walled interior's back
// panel space behind its depth belongs to it.
int footprint_depth(const sized_object& v)
{
    const auto* run = dynamic_cast<const interior*>(&v);
    return v.get_depth() + (run ? run->get_depth_offset() : 0);
}

int truncated_length(const vector3<int>& p, const vector3<int>& q)
{
    const double dx = static_cast<double>(p.x) - q.x;
    const double dy = static_cast<double>(p.y) - q.y;
    const double dz = static_cast<double>(p.z) - q.z;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// q pulled onto the nearer end of [0, extent] when it lies within reach of it.
int pull_to_end(int q, int extent, int reach)
{
    if (extent / 2 > q) {
        return std::abs(q) < reach ? 0 : q;
    }
    return std::abs(extent - q) < reach ? extent : q;
}

// An edge is free when the bound beyond it lies farther than half a unit
// out (a wall on the edge may be found a rounding error beyond it).
constexpr double edge_tolerance = 0.5;

} // namespace

bool adapt_position_visitor::footprint_holds(const sized_object& o, const vector3<int>& point)
{
    const vector3<int> local = o.world_to_local(point);
    return local.x >= 0 && local.x <= o.get_width() && local.z >= 0 && local.z <= o.get_depth();
}

// The rays of the room's bounds start inside the footprint, so a wall lying
// exactly on an edge bounds that edge (from a point on the wall itself the
// query could not tell on which side the wall lies).
bool adapt_position_visitor::get_free_bounds(object* v, xz_bounds& bounds) const
{
    bounds = xz_bounds();
    const auto* sized = dynamic_cast<const sized_object*>(v);
    const object_space* space = v ? v->get_object_space() : nullptr;
    if (!sized || !space) {
        return false;
    }
    bounds = space->get_xz_bounds(v, vector3<double>(0.0, 0.0, 0.0),
                                  vector3<double>(sized->get_width(), 0.0, footprint_depth(*sized)), 0);
    return true;
}

void adapt_position_visitor::adapt(object* v, bool free_sides, bool attract)
{
    const auto* sized = dynamic_cast<const sized_object*>(v);
    if (!sized) {
        return;
    }
    const vector3<int> p = v->world_to_local(m_query_point);
    vector3<int> q = p;
    const int w = sized->get_width();
    const int d = sized->get_depth();
    const int reach = settings::attract_distance;
    xz_bounds bounds;
    get_free_bounds(v, bounds);
    int distance = 0;
    if (p.x >= 0 && p.x <= w && p.z >= 0 && p.z <= d) {
        if (!attract) {
            // The nearest single edge that may take the point.
            int best = std::numeric_limits<int>::max();
            q.x = 0;
            if (p.x < best && (!free_sides || bounds.x_min < -edge_tolerance)) {
                best = p.x;
                q = p;
                q.x = 0;
            }
            if (w - p.x < best && (!free_sides || bounds.x_max > w + edge_tolerance)) {
                best = w - p.x;
                q = p;
                q.x = w;
            }
            if (p.z < best && (!free_sides || bounds.z_min < -edge_tolerance)) {
                best = p.z;
                q = p;
                q.z = 0;
            }
            if (d - p.z < best && (!free_sides || bounds.z_max > d + edge_tolerance)) {
                best = d - p.z;
                q = p;
                q.z = d;
            }
            // Walls at every edge: this object offers no edge (D-358).
            if (best == std::numeric_limits<int>::max()) {
                return;
            }
        } else {
            if (p.x < reach) {
                q.x = 0;
            }
            if (w - reach < p.x) {
                q.x = w;
            }
            if (p.z < reach) {
                q.z = 0;
            }
            if (d - reach < p.z) {
                q.z = d;
            }
            distance = truncated_length(p, q);
        }
    } else {
        if (p.x < 0) {
            q.x = 0;
        } else if (p.x > w) {
            q.x = w;
        }
        if (p.z < 0) {
            q.z = 0;
        } else if (p.z > d) {
            q.z = d;
        }
        distance = truncated_length(p, q);
    }
    if (distance < m_best_distance) {
        m_best_distance = distance;
        q.x = pull_to_end(q.x, w, reach);
        q.z = pull_to_end(q.z, d, reach);
        m_result_point = v->local_to_world(q);
    }
}

void adapt_position_visitor::collect_candidates()
{
    object_space* space = m_context ? m_context->get_object_space() : nullptr;
    if (!space) {
        return;
    }
    std::vector<sized_object*> candidates;
    for (const auto& entry : space->get_objects()) {
        auto* candidate = dynamic_cast<sized_object*>(entry.second);
        if (candidate && candidate->is_toplevel_objecttype() && footprint_holds(*candidate, m_query_point)) {
            candidates.push_back(candidate);
        }
    }
    for (sized_object* candidate : candidates) {
        if (!candidate->accept(*this, false)) {
            visit_sized_object(*candidate);
        }
    }
}

void adapt_position_visitor::run(object* v, bool free_sides)
{
    adapt(v, free_sides, false);
}

void adapt_position_visitor::visit_sized_object(sized_object& v)
{
    run(&v, true);
}

void adapt_position_visitor::visit_wall_panel_std(wall_panel_std&) {}

void adapt_interior_position_visitor::visit_sized_object(sized_object& v)
{
    adapt(&v, true, false);
}

void adapt_interior_position_visitor::visit_box_obstacle(box_obstacle& v)
{
    adapt(&v, true, true);
}

void adapt_interior_position_visitor::visit_floor_panel(floor_panel&) {}

} // namespace zel
