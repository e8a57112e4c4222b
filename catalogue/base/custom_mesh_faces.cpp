// Side and cap faces of extruded custom meshes.
#include "catalogue/base/custom_mesh_faces.h"

#include "graphics/primitives/custom.h"
#include "graphics/triangulate.h"

#include <vector>

namespace zel {

void add_side_faces(primitives::custom& prim, unsigned ring_a, unsigned ring_b, unsigned count, bool reversed)
{
    std::vector<graphics::custom_mesh_face>& faces = prim.edit_own_mesh().m_faces;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned n = (i + 1) % count;
        const unsigned a_i = ring_a + i, a_n = ring_a + n, b_i = ring_b + i, b_n = ring_b + n;
        if (reversed) {
            faces.emplace_back(a_i, b_i, a_n, 0);
            faces.emplace_back(a_n, b_i, b_n, 0);
        } else {
            faces.emplace_back(a_i, a_n, b_i, 0);
            faces.emplace_back(a_n, b_n, b_i, 0);
        }
    }
}

void add_cap_faces(primitives::custom& prim, unsigned first, unsigned count, bool reversed)
{
    graphics::custom_mesh& mesh = prim.edit_own_mesh();
    std::vector<vector2<double>> polygon;
    polygon.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const vector3<double>& v = mesh.m_vertices.at(first + i);
        polygon.emplace_back(v.x, v.y);
    }
    std::vector<unsigned> corners;
    triangulate(polygon, corners);
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const unsigned c0 = first + corners[t], c1 = first + corners[t + 1], c2 = first + corners[t + 2];
        if (reversed) {
            mesh.m_faces.emplace_back(c0, c2, c1, 0);
        } else {
            mesh.m_faces.emplace_back(c0, c1, c2, 0);
        }
    }
}

} // namespace zel
