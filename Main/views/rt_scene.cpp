// Prepared meshes of the ray tracer: the triangle hierarchy with its hit
// queries, and the distance from a point to a mesh.
#include "Main/views/rt_scene.h"

#include "graphics/indexedfaceset.h"
#include "graphics/matrix.h"
#include "modelbase/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace views {

using V3 = vector3<double>;

// Prepares the triangles for nearest_hit and any_hit. The boxes are listed by face index, so the
// items of the hierarchy are face indices; the corners are then copied in leaf order, which lets a
// position handed out by traverse index m_triangles directly. As these are copies, a change to the
// mesh takes effect in the queries only after another call.
void rt_primitive_mesh_info::build_hierarchy()
{
    // Emptied before the mesh is checked, so that without a mesh the queries find nothing instead
    // of hitting old triangles.
    m_triangles.clear();
    m_bvh.build({});
    if (!mesh)
        return;
    const indexedfaceset& m = *mesh;
    std::vector<rt_box> boxes(m.num_faces());
    for (std::uint32_t f = 0; f < m.num_faces(); ++f) {
        const face& fc = m.get_face(f);
        const V3& a = m.get_vertex(fc.m_vertex[0]);
        const V3& b = m.get_vertex(fc.m_vertex[1]);
        const V3& c = m.get_vertex(fc.m_vertex[2]);
        boxes[f].lo = V3(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z}));
        boxes[f].hi = V3(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}));
    }
    m_bvh.build(boxes);
    m_triangles.reserve(m.num_faces());
    for (const std::uint32_t f : m_bvh.items()) {
        const face& fc = m.get_face(f);
        m_triangles.push_back(
            {m.get_vertex(fc.m_vertex[0]), m.get_vertex(fc.m_vertex[1]), m.get_vertex(fc.m_vertex[2]), f});
    }
}

// Prepares the box ray and forwards. A caller testing one ray against several meshes can prepare
// it once and use the other overload.
bool rt_primitive_mesh_info::nearest_hit(const ray& r, double& t, std::uint32_t& face) const
{
    return nearest_hit(r, rt_box_ray(r.get_origin(), r.get_direction()), t, face);
}

bool rt_primitive_mesh_info::any_hit(const ray& r, double limit) const
{
    return any_hit(r, rt_box_ray(r.get_origin(), r.get_direction()), limit);
}

// On entry t is the farthest distance accepted; on a miss t and face stay untouched.
bool rt_primitive_mesh_info::nearest_hit(const ray& r, const rt_box_ray& boxes, double& t, std::uint32_t& face) const
{
    const V3& o = r.get_origin();
    const V3& d = r.get_direction();
    double best = t;
    std::uint32_t best_face = 0;
    bool found = false;
    // best is passed by reference and lowered inside the callback, so traverse skips boxes beyond
    // the nearest hit so far. On equal distances the lower face wins whatever the leaf order: if
    // face 7 is hit at 5 and then face 3 at 5, face 3 replaces it. Before any hit, a distance
    // equal to the incoming t is accepted too.
    m_bvh.traverse(boxes, best, [&](std::uint32_t position) {
        const triangle& tri = m_triangles[position];
        double h = 0.0;
        // The face set's own test, so that both give the same distances.
        if (ray_triangle_intersection(o, d, tri.p, tri.q, tri.r, &h) &&
            (h < best || (h == best && (!found || tri.face < best_face)))) {
            best = h;
            best_face = tri.face;
            found = true;
        }
        // Keeps the walk going, since a later triangle may be nearer.
        return false;
    });
    if (found) {
        t = best;
        face = best_face;
    }
    return found;
}

bool rt_primitive_mesh_info::any_hit(const ray& r, const rt_box_ray& boxes, double limit) const
{
    const V3& o = r.get_origin();
    const V3& d = r.get_direction();
    bool found = false;
    m_bvh.traverse(boxes, limit, [&](std::uint32_t position) {
        const triangle& tri = m_triangles[position];
        double h = 0.0;
        // Returning found ends the walk at the first hit, so no later triangle can overwrite a
        // true result. A hit at exactly limit does not count.
        found = ray_triangle_intersection(o, d, tri.p, tri.q, tri.r, &h) && h < limit;
        return found;
    });
    return found;
}

// Takes the minimum over vertices, face interiors and edges. Squared distances are compared
// throughout, leaving a single square root for the end.
double mesh_distance(const indexedfaceset& mesh, const vector3<double>& p)
{
    double best = std::numeric_limits<double>::max();
    for (std::uint32_t i = 0; i < mesh.num_vertices(); ++i)
        best = std::min(best, (mesh.get_vertex(i) - p).length_squared());
    for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
        const face& fc = mesh.get_face(f);
        const V3& a = mesh.get_vertex(fc.m_vertex[0]);
        const V3& b = mesh.get_vertex(fc.m_vertex[1]);
        const V3& c = mesh.get_vertex(fc.m_vertex[2]);
        V3 n = cross(b - a, c - a);
        // A face without area has no normal to project along; its corners were already counted in
        // the vertex loop.
        if (n.normalize() == 0.0)
            continue;
        // The foot of p on the plane of the face.
        const V3 q = p - n * dot(p - a, n);
        // Twice the face's area; the ratios below carry the same factor, so it cancels. At the
        // centroid each ratio is 1/3.
        const double area = cross(a - b, a - c).length();
        const double ra = cross(b - q, c - q).length() / area;
        const double rb = cross(c - q, a - q).length() / area;
        const double rc = cross(a - q, b - q).length() / area;
        // The three unsigned area ratios sum to 1 only inside the face; alone
        // each one also lies within 0..1 at many points outside.
        auto unit = [](double x) { return x >= 0.0 && x <= 1.0; };
        if (unit(ra) && unit(rb) && unit(rc) && ra + rb + rc <= 1.0 + 1e-9) {
            best = std::min(best, (q - p).length_squared());
            // With the foot inside the face, no point on its edges can be nearer.
            continue;
        }
        const V3* corners[3] = {&a, &b, &c};
        for (int k = 0; k < 3; ++k) {
            const V3& s = *corners[k];
            const V3& e_end = *corners[(k + 1) % 3];
            const V3 e = e_end - s;
            // Lies in the plane of the face at right angles to the edge, so removing q's part
            // along it drops q onto the edge's line.
            V3 m = cross(e, n);
            m.normalize();
            const V3 foot = q - m * dot(q - s, m);
            const double len2 = e.length_squared();
            // The foot lies between the ends only if it is no farther from either than the edge is
            // long. On an edge of length 10, a foot 12 from s and 2 from e_end fails (144 > 100);
            // a corner is then the nearest point of that edge and has been counted.
            if ((e_end - foot).length_squared() <= len2 && (s - foot).length_squared() <= len2)
                best = std::min(best, (foot - p).length_squared());
        }
    }
    return std::sqrt(best);
}

} // namespace views
