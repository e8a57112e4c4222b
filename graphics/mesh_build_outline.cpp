// Mesh builders of the polygon (a triangulated outline) and the extruded
// polygon (outline, scaled far cap and the sides between them).
#include "graphics/mesh_build_common.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polygon.h"

void indexedfaceset::create_mesh(const primitives::polygon& o)
{
    const auto& points = o.get_points();
    // Triangulated before anything is replaced: a bad outline leaves the face set as it was.
    const std::vector<unsigned> tri = mesh_build::triangulate_outline(points);
    m_vertices.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        m_vertices[i] = points[i];
    m_faces.resize(tri.size() / 3);
    for (std::size_t f = 0; f < tri.size() / 3; ++f)
        m_faces[f] = face(tri[3 * f], tri[3 * f + 1], tri[3 * f + 2]);
    mesh_build::finish_solid(*this, o, {});
}

void indexedfaceset::create_mesh(const primitives::extruded_polygon& o)
{
    const auto& points = o.get_points();
    const unsigned n = static_cast<unsigned>(points.size());
    if (n < 3) {
        // No solid: nothing is shown rather than the shape of an earlier outline.
        mesh_build::clear_geometry(*this);
        return;
    }
    const std::vector<unsigned> tri = mesh_build::triangulate_outline(points);
    const unsigned t = static_cast<unsigned>(tri.size() / 3);
    const vector3<double> e = o.get_extrusion(), s = o.get_extrusion_scaling();

    m_vertices.resize(2 * static_cast<std::size_t>(n));
    for (unsigned i = 0; i < n; ++i) {
        const vector3<double>& p = points[i];
        m_vertices[i] = p;
        m_vertices[n + i] = vector3<double>(p.x * s.x + e.x, p.y * s.y + e.y, p.z * s.z + e.z);
    }
    m_faces.resize(2 * static_cast<std::size_t>(t) + 2 * n);
    for (unsigned f = 0; f < t; ++f) {
        const unsigned a = tri[3 * f], b = tri[3 * f + 1], c = tri[3 * f + 2];
        m_faces[f] = face(a, b, c);
        m_faces[t + f] = face(c + n, b + n, a + n);
    }
    for (unsigned k = 0; k + 1 < n; ++k) {
        m_faces[2 * t + 2 * k] = face(k, n + k, k + 1);
        m_faces[2 * t + 2 * k + 1] = face(n + k, n + k + 1, k + 1);
    }
    m_faces[2 * t + 2 * n - 2] = face(n - 1, 2 * n - 1, 0);
    m_faces[2 * t + 2 * n - 1] = face(2 * n - 1, n, 0);
    mesh_build::finish_solid(*this, o, {.smooth = true});
}
