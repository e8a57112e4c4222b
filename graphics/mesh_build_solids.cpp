// Mesh builders of the box, the cylinder, the cone and the quad. Faces run
// counter-clockwise seen from outside, so the normals point outwards.
#include "graphics/mesh_build_common.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cone.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/quad.h"

#include <cmath>
#include <numbers>

namespace {

// Builds each solid from a fixed vertex layout and writes its triangles into numbered slots.
// set_face assigns to an existing slot and does not grow the list, so m_faces has to be resized
// before the first call. Round shapes share the vertices at their seam: a loop covers all but the
// last division, and separate calls after it join the last ring vertex to the first. finish_solid
// then receives the filled lists.
void set_face(indexedfaceset& m, std::size_t f, unsigned a, unsigned b, unsigned c)
{
    m.m_faces[f] = face(a, b, c);
}

} // namespace

void indexedfaceset::create_mesh(const primitives::box& o)
{
    const double w = o.get_width(), h = o.get_height(), d = o.get_depth();
    m_vertices.resize(8);
    // Corners 0 to 3 lie at y = 0 and corner i + 4 is directly above corner i; the face table
    // relies on this.
    const vector3<double> corners[8] = {{0, 0, d}, {w, 0, d}, {w, 0, 0}, {0, 0, 0},
                                        {0, h, d}, {w, h, d}, {w, h, 0}, {0, h, 0}};
    for (unsigned i = 0; i < 8; ++i)
        m_vertices[i] = corners[i];
    // Two triangles per side: the four walls, then top and bottom. {0, 1, 5} has edges along +x
    // and +y, so its normal is +z, outwards at z = d.
    static const unsigned faces[12][3] = {{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6},
                                          {3, 0, 4}, {3, 4, 7}, {4, 5, 6}, {4, 6, 7}, {0, 3, 2}, {0, 2, 1}};
    m_faces.resize(12);
    for (unsigned f = 0; f < 12; ++f)
        set_face(*this, f, faces[f][0], faces[f][1], faces[f][2]);
    mesh_build::finish_solid(*this, o, {});
    // Set after finish_solid so that this value is the one that stands.
    m_view_dependent_edges = false;
}

void indexedfaceset::create_mesh(const primitives::cylinder& o)
{
    const double h = o.get_height(), r = o.get_radius();
    const unsigned n = static_cast<unsigned>(o.get_number_of_divisions());
    // Vertex 0 is the bottom centre and 1 the top centre, followed by the top ring and the bottom
    // ring. With n = 4 the rings are 2 to 5 and 6 to 9.
    m_vertices.resize(2 * static_cast<std::size_t>(n) + 2);
    m_vertices[0] = vector3<double>(0, 0, 0);
    m_vertices[1] = vector3<double>(0, h, 0);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        m_vertices[i + 2] = vector3<double>(r * std::sin(a), h, r * std::cos(a));
        m_vertices[n + i + 2] = vector3<double>(r * std::sin(a), 0, r * std::cos(a));
    }
    // No divisions: the two cap centres and no faces.
    m_faces.resize(4 * static_cast<std::size_t>(n));
    // Slots hold the top cap, the sides and the bottom cap: 0 to 3, 4 to 11 and 12 to 15 for n =
    // 4. The guard also keeps the unsigned n - 1 below from wrapping at zero.
    if (n > 0) {
        for (unsigned j = 0; j + 1 < n; ++j) {
            set_face(*this, j, 1, j + 2, j + 3);
            set_face(*this, n + 2 * j, j + 2, n + j + 2, j + 3);
            set_face(*this, n + 2 * j + 1, j + 3, n + j + 2, n + j + 3);
            set_face(*this, 3 * n + j, 0, n + j + 3, n + j + 2);
        }
        // The loop's j + 3 would run into the bottom ring here, so the first ring vertices are
        // named directly. For n = 4 the top face is (1, 5, 2) and the sides are (5, 9, 2) and (2,
        // 9, 6).
        set_face(*this, n - 1, 1, n + 1, 2);
        set_face(*this, 3 * n - 2, n + 1, 2 * n + 1, 2);
        set_face(*this, 3 * n - 1, 2, 2 * n + 1, n + 2);
        set_face(*this, 4 * n - 1, 0, n + 2, 2 * n + 1);
    }
    mesh_build::finish_solid(*this, o, {.smooth = true});
}

void indexedfaceset::create_mesh(const primitives::cone& o)
{
    // Ring vertices 0 to 11 stand 30 degrees apart, 12 is the base centre and 13 the apex. Side
    // faces take slots 0 to 11, base faces 12 to 23.
    constexpr unsigned n = 12;
    const double h = o.get_height(), r = o.get_radius();
    m_vertices.resize(n + 2);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        m_vertices[i] = vector3<double>(r * std::sin(a), 0, r * std::cos(a));
    }
    m_vertices[n] = vector3<double>(0, 0, 0);
    m_vertices[n + 1] = vector3<double>(0, h, 0);
    m_faces.resize(2 * n);
    for (unsigned j = 0; j + 1 < n; ++j) {
        set_face(*this, j, j, j + 1, n + 1);
        set_face(*this, n + j, n, j + 1, j);
    }
    set_face(*this, n - 1, n - 1, 0, n + 1);
    set_face(*this, 2 * n - 1, 0, n - 1, n);
    mesh_build::finish_solid(*this, o, {.smooth = true});
}

void indexedfaceset::create_mesh(const primitives::quad& o)
{
    m_vertices.resize(4);
    m_texcoords.resize(4);
    for (unsigned i = 0; i < 4; ++i) {
        m_vertices[i] = o[i];
        m_texcoords[i] = o.get_texcoord(static_cast<int>(i));
    }
    m_faces.resize(2);
    set_face(*this, 0, 0, 1, 2);
    set_face(*this, 1, 0, 2, 3);
    // Texture coordinates lie parallel to the vertices, so each corner reuses its vertex index.
    // This follows set_face, which replaces the whole face.
    for (unsigned k = 0; k < 3; ++k) {
        m_faces[0].m_texcoord[k] = m_faces[0].m_vertex[k];
        m_faces[1].m_texcoord[k] = m_faces[1].m_vertex[k];
    }
    mesh_build::finish_solid(*this, o, {});
}
