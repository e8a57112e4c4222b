// Bounding-volume hierarchy over axis-aligned boxes, the ray tracer's
// acceleration structure at both levels (meshes of the scene, triangles of a
// mesh). Traversal visits the leaves whose boxes a ray reaches within a limit,
// nearer boxes first; a box the ray can reach within the limit is never skipped.
#pragma once

#include "graphics/vector3.h"

#include <cstdint>
#include <vector>

namespace views {

struct rt_box
{
    vector3<double> lo;
    vector3<double> hi;
};

// A ray prepared for box tests: origin, direction and the reciprocal direction.
struct rt_box_ray
{
    rt_box_ray(const vector3<double>& origin, const vector3<double>& direction);

    double o[3];
    double d[3];
    double inv[3];

    // Entry distance (clamped at 0) when the ray meets the box no farther than
    // limit; false when it misses.
    bool enters(const rt_box& box, double limit, double& entry) const
    {
        double tmin = 0.0;
        double tmax = limit;
        const double* lo = &box.lo.x;
        const double* hi = &box.hi.x;
        for (int a = 0; a < 3; ++a) {
            if (d[a] == 0.0) {
                if (o[a] < lo[a] || o[a] > hi[a])
                    return false;
                continue;
            }
            double t1 = (lo[a] - o[a]) * inv[a];
            double t2 = (hi[a] - o[a]) * inv[a];
            if (t1 > t2) {
                const double s = t1;
                t1 = t2;
                t2 = s;
            }
            if (t1 > tmin)
                tmin = t1;
            if (t2 < tmax)
                tmax = t2;
            if (tmin > tmax)
                return false;
        }
        entry = tmin;
        return true;
    }
};

class rt_bvh
{
public:
    // Builds over the item boxes; items are referred to by their index in the list.
    void build(const std::vector<rt_box>& boxes);
    bool empty() const { return m_nodes.empty(); }
    // Item indices in leaf order.
    const std::vector<std::uint32_t>& items() const { return m_items; }

    // Calls leaf(position) for the items of every leaf whose box the ray enters
    // no farther than limit, nearer leaves first; position indexes items(), so
    // data stored in leaf order is read directly. limit is read again before
    // each box, so the callback may shrink it; a callback answering true ends
    // the walk.
    template <class Leaf>
    void traverse(const rt_box_ray& ray, const double& limit, Leaf&& leaf) const
    {
        if (m_nodes.empty())
            return;
        struct entry
        {
            std::uint32_t node;
            double t;
        };
        entry stack[128];
        int top = 0;
        double t0 = 0.0;
        if (!ray.enters(m_nodes[0].box, limit, t0))
            return;
        stack[top++] = {0, t0};
        while (top > 0) {
            const entry e = stack[--top];
            if (e.t > limit)
                continue;
            const node& n = m_nodes[e.node];
            if (n.count > 0) {
                for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                    if (leaf(i))
                        return;
                }
                continue;
            }
            const std::uint32_t a = e.node + 1;
            const std::uint32_t b = n.first;
            double ta = 0.0, tb = 0.0;
            const bool ha = ray.enters(m_nodes[a].box, limit, ta);
            const bool hb = ray.enters(m_nodes[b].box, limit, tb);
            if (ha && hb) {
                if (ta <= tb) {
                    stack[top++] = {b, tb};
                    stack[top++] = {a, ta};
                } else {
                    stack[top++] = {a, ta};
                    stack[top++] = {b, tb};
                }
            } else if (ha) {
                stack[top++] = {a, ta};
            } else if (hb) {
                stack[top++] = {b, tb};
            }
        }
    }

private:
    // An inner node's first child follows it; `first` is its second child.
    // A leaf holds `count` items from `first` on.
    struct node
    {
        rt_box box;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::uint32_t build_node(std::vector<rt_box>& boxes, std::vector<vector3<double>>& centres, std::uint32_t begin,
                             std::uint32_t end, int depth);

    std::vector<node> m_nodes;
    std::vector<std::uint32_t> m_items;
};

} // namespace views
