// Small face sets for the mesh tests: a flat square, a closed cube, two faces
// folded along a shared edge, and helpers to fill a face set from lists.
#pragma once

#include "graphics/indexedfaceset.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace meshtest {

using V3 = vector3<double>;
using tri = std::array<std::uint32_t, 3>;

// Vertices and faces as given, normals and half-edges built.
inline void fill(indexedfaceset& m, const std::vector<V3>& vertices, const std::vector<tri>& faces)
{
    m.m_vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        m.m_vertices[i] = vertices[i];
    m.m_faces.resize(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        m.m_faces[f] = face(faces[f][0], faces[f][1], faces[f][2]);
        m.m_faces[f].m_style = 0;
    }
    m.compute_normals();
    m.construct_halfedge_data();
}

// The unit square (0, 1, 2), (0, 2, 3) in the plane z = 0, facing +z.
inline void flat_square(indexedfaceset& m)
{
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), V3(0, 1, 0)}, {{0, 1, 2}, {0, 2, 3}});
}

// The box (0, 0, 0)…(w, h, d), 8 shared vertices, 12 faces wound outwards.
inline void cube(indexedfaceset& m, double w = 1, double h = 1, double d = 1)
{
    fill(m,
         {V3(0, 0, d), V3(w, 0, d), V3(w, 0, 0), V3(0, 0, 0), V3(0, h, d), V3(w, h, d), V3(w, h, 0), V3(0, h, 0)},
         {{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}, {4, 5, 6},
          {4, 6, 7}, {0, 3, 2}, {0, 2, 1}});
}

// Faces (0, 1, 2) and (1, 0, 3) sharing the edge (0,0,0)–(1,0,0); their
// normals (0, −sin β, cos β) and (0, sin β, cos β) make the angle 2β = fold.
inline void folded_pair(indexedfaceset& m, double fold_degrees)
{
    const double b = fold_degrees * std::numbers::pi / 360.0;
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(0.5, std::cos(b), std::sin(b)), V3(0.5, -std::cos(b), std::sin(b))},
         {{0, 1, 2}, {1, 0, 3}});
}

inline std::vector<bool> drawn_flags(const indexedfaceset& m)
{
    std::vector<bool> flags;
    for (std::uint32_t i = 0; i < m.num_edges(); ++i)
        flags.push_back(m.get_edge(i).is_drawn());
    return flags;
}

} // namespace meshtest

namespace meshtest {

// A closed cylinder of n divisions around the y axis: cap centres 0 (bottom)
// and 1 (top), top ring 2…n+1, bottom ring n+2…2n+1; 4n faces wound outwards.
inline void cylinder(indexedfaceset& m, unsigned n, double h = 2, double r = 1)
{
    std::vector<V3> v{V3(0, 0, 0), V3(0, h, 0)};
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        v.push_back(V3(r * std::sin(a), h, r * std::cos(a)));
    }
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        v.push_back(V3(r * std::sin(a), 0, r * std::cos(a)));
    }
    std::vector<tri> f(4 * n);
    for (unsigned j = 0; j + 1 < n; ++j) {
        f[j] = {1, j + 2, j + 3};
        f[n + 2 * j] = {j + 2, n + j + 2, j + 3};
        f[n + 2 * j + 1] = {j + 3, n + j + 2, n + j + 3};
        f[3 * n + j] = {0, n + j + 3, n + j + 2};
    }
    f[n - 1] = {1, n + 1, 2};
    f[3 * n - 2] = {n + 1, 2 * n + 1, 2};
    f[3 * n - 1] = {2, 2 * n + 1, n + 2};
    f[4 * n - 1] = {0, n + 2, 2 * n + 1};
    fill(m, v, f);
}

} // namespace meshtest
