// Literal half-edge linking and smoothing: per-vertex lists of the half-edges
// ending there, searched in insertion order.
#include "mesh_reference.h"

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reference {

namespace {

// Half-edge 3f goes to the list of corner 1's vertex, 3f + 1 to corner 2's,
// 3f + 2 to corner 0's.
std::vector<std::vector<std::uint32_t>> incoming_half_edge_lists(const indexedfaceset& m)
{
    std::vector<std::vector<std::uint32_t>> lists(m.num_vertices());
    for (std::uint32_t f = 0; f < m.num_faces(); ++f)
        for (std::uint32_t k = 0; k < 3; ++k)
            lists[m.get_face(f).m_vertex[(k + 1) % 3]].push_back(3 * f + k);
    return lists;
}

} // namespace

std::vector<std::int64_t> halfedge_twins(const indexedfaceset& m)
{
    const auto lists = incoming_half_edge_lists(m);
    const auto start = [&m](std::uint32_t h) { return m.get_face(h / 3).m_vertex[h % 3]; };
    // -1 stands both for "not linked yet" and for a border edge, so a half-edge that finds no
    // partner needs no further step.
    std::vector<std::int64_t> twin(3 * static_cast<std::size_t>(m.num_faces()), -1);
    for (std::uint32_t j = 0; j < m.num_vertices(); ++j)
        for (const std::uint32_t h : lists[j]) {
            const std::uint32_t o = start(h);
            // A half-edge already linked from its partner's side is passed over, and one that
            // starts and ends at the same vertex stays at -1.
            if (twin[h] != -1 || o == j)
                continue;
            for (const std::uint32_t g : lists[o]) {
                if (start(g) != j)
                    continue;
                if (twin[g] == -1) {
                    twin[h] = g;
                    twin[g] = h;
                }
                // The first half-edge from j to o ends the search even when it is taken. With A
                // and B running o to j and C running j to o, A gets C, then B finds C taken and
                // stays at -1.
                break;
            }
        }
    return twin;
}

smoothed smooth(const indexedfaceset& m, double angle)
{
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const auto lists = incoming_half_edge_lists(m);
    smoothed out;
    for (std::uint32_t f = 0; f < m.num_faces(); ++f) {
        const face& fc = m.get_face(f);
        const vector3<double>& n = fc.m_normal;
        for (std::uint32_t k = 0; k < 3; ++k) {
            vector3<double> sum = n;
            // n is listed from the start, so the corner's own face and others with an equal normal
            // do not add to the sum again.
            std::vector<vector3<double>> taken{n};
            vector3<double> t = fc.m_tangent;
            vector3<double> b = fc.m_bitangent;
            for (const std::uint32_t h : lists[fc.m_vertex[k]]) {
                const vector3<double>& other = m.get_face(h / 3).m_normal;
                if (std::find(taken.begin(), taken.end(), other) != taken.end())
                    continue;
                // The test is against the corner's own normal, not the growing sum, so normals
                // already taken do not widen the choice. A NaN product compares false and is left
                // out.
                if (dot(other, n) > c) {
                    taken.push_back(other);
                    sum = sum + other;
                }
            }
            sum.normalize();
            // Rounding can carry the product slightly past 1, where acos would give NaN.
            const double a = std::acos(std::clamp(dot(sum, n), -1.0, 1.0)) * 180.0 / std::numbers::pi;
            const vector3<double> axis = cross(n, sum);
            // The frame stays as it is for a turn below 0.1 degrees, and where opposed normals
            // cancel or the axis vanishes, since no usable rotation exists then.
            if (std::fabs(a) >= 0.1 && sum.length() > 0.1 && axis.length() > 1e-12) {
                matrix<double, 4> r;
                make_rotation_matrix(r, a, axis.x, axis.y, axis.z);
                t = transform_vector(r, t);
                t.normalize();
                b = transform_vector(r, b);
                b.normalize();
            }
            out.normals.push_back(sum);
            out.tangents.push_back(t);
            out.bitangents.push_back(b);
        }
    }
    return out;
}

std::vector<bool> visible_edges(const indexedfaceset& m, const camera& cam, const projector& proj,
                                double angle)
{
    std::vector<bool> drawn;
    for (const halfedge& e : m.m_edges)
        drawn.push_back(e.is_drawn());
    if (!m.m_view_dependent_edges)
        return drawn;
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const double eps = std::numbers::pi / 180.0;
    for (std::size_t i = 0; i < m.m_edges.size(); ++i) {
        const halfedge& h = m.m_edges[i];
        const vector3<double> view = proj.get_viewvector(m.m_vertices[h.m_vertex], cam);
        if (!h.m_twinedge) {
            drawn[i] = true;
            continue;
        }
        const vector3<double>& nf = h.m_face->m_normal;
        const vector3<double>& nt = h.m_twinedge->m_face->m_normal;
        const double a = dot(nf, view);
        const double b = dot(nt, view);
        // An edge is on at a crease, or where the two products lie on opposite sides of zero give
        // or take eps: 0.3 and -0.2 is on, 0.3 and 0.2 is off.
        const bool on = dot(nf, nt) <= c || (a > -eps && b < eps) || (a < eps && b > -eps);
        drawn[i] = on;
        // Both halves are written at each visit, and the view vector is taken at each half's own
        // vertex, so the half with the higher index decides for the pair.
        drawn[static_cast<std::size_t>(h.m_twinedge - m.m_edges.data())] = on;
    }
    return drawn;
}

} // namespace reference
