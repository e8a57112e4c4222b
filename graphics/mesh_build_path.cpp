// Mesh builder of the path extrusion: rings of the profile at mitre planes
// along the path, side faces between the rings and caps at the open ends.
#include "graphics/mesh_build_common.h"
#include "graphics/primitives/path_extrusion.h"

#include <cmath>

namespace {

vector3<double> unit(vector3<double> v)
{
    v.normalize();
    return v;
}

// p moved along dir onto the plane through origin with the given normal. A
// zero direction, or one parallel to the plane (a path that turns back on
// itself), leaves p where it is.
vector3<double> onto_plane(const vector3<double>& p, const vector3<double>& dir,
                           const vector3<double>& normal, const vector3<double>& origin)
{
    const double denom = dot(normal, dir);
    if (dir.length_squared() == 0.0 || std::fabs(denom) < 1e-12)
        return p;
    const double offset = -dot(normal, origin);
    const double t = -(dot(normal, p) + offset) / denom;
    return p + dir * t;
}

} // namespace

void indexedfaceset::create_mesh(const primitives::path_extrusion& o)
{
    const unsigned P = o.path_size();
    const unsigned K = o.polygon_size();
    if (P < 2 || K == 0) {
        // No sweep without two path points and a profile.
        mesh_build::clear_geometry(*this);
        return;
    }
    const bool closed = o.closed();
    const bool polygon_closed = o.polygon_closed();
    const bool caps = !closed && o.capped();

    std::vector<vector3<double>> profile(K), path(P);
    for (unsigned l = 0; l < K; ++l)
        profile[l] = o.get_polygon_vertex(l);
    for (unsigned i = 0; i < P; ++i)
        path[i] = o.get_path_vertex(i);
    const std::vector<unsigned> tri =
        caps ? mesh_build::triangulate_outline(profile) : std::vector<unsigned>();
    const std::size_t T = tri.size() / 3;

    // Rings of K vertices: ring 0 is the profile, ring k lies on the mitre at path point k.
    const std::size_t R = closed ? P : P - 2;
    const std::size_t V = static_cast<std::size_t>(K) * (closed ? P : P - 1);
    m_vertices.resize(V);
    for (unsigned l = 0; l < K; ++l)
        m_vertices[l] = profile[l];
    for (std::size_t k = 1; k <= R; ++k) {
        const std::size_t i0 = k - 1, i1 = k % P, i2 = (k + 1) % P;
        const vector3<double> dir = unit(path[i1] - path[i0]);
        const vector3<double> normal = unit(dir + unit(path[i2] - path[i1]));
        for (unsigned l = 0; l < K; ++l) {
            const vector3<double> p = m_vertices[i0 * K + l];
            m_vertices[(i0 * K + l + K) % V] = onto_plane(p, dir, normal, path[i1]);
        }
    }

    const std::size_t per_ring =
        polygon_closed ? 2 * static_cast<std::size_t>(K) : 2 * static_cast<std::size_t>(K - 1);
    m_faces.resize(R * per_ring + 2 * T);
    for (std::size_t m = 0; m < R; ++m) {
        for (unsigned l = 0; l + 1 < K; ++l) {
            const std::size_t base = m * K + l;
            const std::size_t slot = polygon_closed ? m * K + l : m * (K - 1) + l;
            const auto b = static_cast<std::uint32_t>(base);
            const auto b1 = static_cast<std::uint32_t>((base + K + 1) % V);
            const auto bk = static_cast<std::uint32_t>((base + K) % V);
            m_faces[2 * slot] = face(b, b + 1, b1);
            m_faces[2 * slot + 1] = face(b, b1, bk);
        }
        if (polygon_closed) {
            const std::size_t base = m * K;
            const auto last = static_cast<std::uint32_t>(base + K - 1);
            const auto next = static_cast<std::uint32_t>((base + K) % V);
            const auto next_last = static_cast<std::uint32_t>((base + 2 * K - 1) % V);
            m_faces[(2 * m + 2) * K - 2] = face(last, static_cast<std::uint32_t>(base), next);
            m_faces[(2 * m + 2) * K - 1] = face(last, next, next_last);
        }
    }
    const std::size_t first_cap = R * per_ring;
    const auto last_ring = static_cast<std::uint32_t>(R * K);
    for (std::size_t f = 0; f < T; ++f) {
        const unsigned a = tri[3 * f], b = tri[3 * f + 1], c = tri[3 * f + 2];
        m_faces[first_cap + f] = face(c, b, a);
        m_faces[first_cap + T + f] = face(a + last_ring, b + last_ring, c + last_ring);
    }
    mesh_build::finish_solid(*this, o, {.smooth = true, .backface_culling = false});
}
