// Side and cap faces of custom meshes built ring by ring: the exact faces for
// both windings, caps of a ring that follows another, and a closed bar.
#include "catalogue/base/custom_mesh_faces.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/custom.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace catalogue_custom_mesh_faces_test {

using face = std::array<unsigned, 4>; // three corners and the style

std::vector<face> faces_of(const primitives::custom& prim)
{
    std::vector<face> out;
    for (const graphics::custom_mesh_face& f : prim.get_own_mesh().m_faces) {
        out.push_back({f.m_vertex[0], f.m_vertex[1], f.m_vertex[2], f.m_style});
    }
    return out;
}

// A square ring in the x-y plane at depth z, counterclockwise seen from +z.
void add_square_ring(primitives::custom& prim, double z, double side = 100)
{
    auto& v = prim.edit_own_mesh().m_vertices;
    v.emplace_back(0, 0, z);
    v.emplace_back(side, 0, z);
    v.emplace_back(side, side, z);
    v.emplace_back(0, side, z);
}

TEST(CustomMeshFaces, SideFacesJoinTwoClosedRings)
{
    primitives::custom prim;
    zel::add_side_faces(prim, 0, 3, 3, false);
    EXPECT_EQ(faces_of(prim), (std::vector<face>{
                                  {0, 1, 3, 0},
                                  {1, 4, 3, 0},
                                  {1, 2, 4, 0},
                                  {2, 5, 4, 0},
                                  {2, 0, 5, 0},
                                  {0, 3, 5, 0},
                              }));
}

TEST(CustomMeshFaces, ReversedSideFacesTurnTheWinding)
{
    primitives::custom prim;
    zel::add_side_faces(prim, 0, 3, 3, true);
    EXPECT_EQ(faces_of(prim), (std::vector<face>{
                                  {0, 3, 1, 0},
                                  {1, 3, 4, 0},
                                  {1, 4, 2, 0},
                                  {2, 4, 5, 0},
                                  {2, 5, 0, 0},
                                  {0, 5, 3, 0},
                              }));
}

TEST(CustomMeshFaces, FacesAreAppendedBetweenAnyTwoRings)
{
    primitives::custom prim;
    prim.edit_own_mesh().m_faces.emplace_back(9, 8, 7, 2);
    zel::add_side_faces(prim, 4, 8, 2, false);
    EXPECT_EQ(faces_of(prim), (std::vector<face>{
                                  {9, 8, 7, 2},
                                  {4, 5, 8, 0},
                                  {5, 9, 8, 0},
                                  {5, 4, 9, 0},
                                  {4, 8, 9, 0},
                              }));
}

TEST(CustomMeshFaces, CapOfAConvexQuadrilateral)
{
    // The cap's ring follows another ring: its faces use its own indices 4 to 7.
    // Its depths differ: only x and y count.
    primitives::custom prim;
    add_square_ring(prim, 0);
    auto& v = prim.edit_own_mesh().m_vertices;
    v.emplace_back(0, 0, 10);
    v.emplace_back(200, 0, 20);
    v.emplace_back(200, 50, 30);
    v.emplace_back(0, 50, 40);

    zel::add_cap_faces(prim, 4, 4, false);
    const std::vector<face> front = faces_of(prim);
    EXPECT_EQ(front, (std::vector<face>{{7, 4, 5, 0}, {5, 6, 7, 0}}));

    primitives::custom reversed;
    reversed.edit_own_mesh().m_vertices = prim.get_own_mesh().m_vertices;
    zel::add_cap_faces(reversed, 4, 4, true);
    EXPECT_EQ(faces_of(reversed), (std::vector<face>{{7, 5, 4, 0}, {5, 7, 6, 0}}));
}

TEST(CustomMeshFaces, ClockwiseRingsKeepTheirWinding)
{
    primitives::custom prim;
    auto& v = prim.edit_own_mesh().m_vertices;
    v.emplace_back(0, 0, 0);
    v.emplace_back(0, 100, 0);
    v.emplace_back(100, 100, 0);
    v.emplace_back(100, 0, 0);
    zel::add_cap_faces(prim, 0, 4, false);
    ASSERT_EQ(prim.get_own_mesh().m_faces.size(), 2u);
    for (const graphics::custom_mesh_face& f : prim.get_own_mesh().m_faces) {
        const auto& a = v[f.m_vertex[0]];
        const auto& b = v[f.m_vertex[1]];
        const auto& c = v[f.m_vertex[2]];
        const double z_of_normal = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_LT(z_of_normal, 0.0) << "a clockwise ring gives clockwise triangles";
    }
}

TEST(CustomMeshFaces, ACountOfZeroAddsNothing)
{
    primitives::custom prim;
    add_square_ring(prim, 0);
    zel::add_side_faces(prim, 0, 0, 0, false);
    zel::add_side_faces(prim, 0, 0, 0, true);
    zel::add_cap_faces(prim, 0, 0, false);
    zel::add_cap_faces(prim, 4, 0, true);
    EXPECT_TRUE(prim.get_own_mesh().m_faces.empty());
    EXPECT_EQ(prim.get_own_mesh().m_vertices.size(), 4u);
}

TEST(CustomMeshFaces, ACapBeyondTheVerticesIsAnError)
{
    primitives::custom prim;
    add_square_ring(prim, 0);
    EXPECT_THROW(zel::add_cap_faces(prim, 2, 4, false), std::out_of_range);
}

// Twice the signed volume of a closed mesh, times three (the sum of the
// triple products of its triangles): positive when its faces point outwards.
double six_times_volume(const graphics::custom_mesh& mesh)
{
    double sum = 0;
    for (const graphics::custom_mesh_face& f : mesh.m_faces) {
        const auto& a = mesh.m_vertices[f.m_vertex[0]];
        const auto& b = mesh.m_vertices[f.m_vertex[1]];
        const auto& c = mesh.m_vertices[f.m_vertex[2]];
        sum += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sum;
}

TEST(CustomMeshFaces, ABarClosesWithEveryFaceOutwards)
{
    // A grip bar: a profile ring at z = 0, the same ring 500 further, side
    // faces between them, the first cap reversed and the last one not.
    primitives::custom bar;
    add_square_ring(bar, 0);
    add_square_ring(bar, 500);
    const unsigned n = 4;
    const std::size_t faces_before = bar.get_mesh().num_faces();
    zel::add_side_faces(bar, 0, n, n, false);
    zel::add_cap_faces(bar, 0, n, true);
    zel::add_cap_faces(bar, n, n, false);

    const graphics::custom_mesh& mesh = bar.get_own_mesh();
    ASSERT_EQ(mesh.m_faces.size(), 12u);
    // Every edge is used once in each direction: the surface is closed and consistently wound.
    std::map<std::pair<unsigned, unsigned>, int> edges;
    for (const graphics::custom_mesh_face& f : mesh.m_faces) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{f.m_vertex[k], f.m_vertex[(k + 1) % 3]}];
        }
    }
    for (const auto& [edge, uses] : edges) {
        EXPECT_EQ(uses, 1) << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
    EXPECT_DOUBLE_EQ(six_times_volume(mesh), 6 * 100.0 * 100.0 * 500.0);

    // The primitive shows the new faces.
    EXPECT_EQ(faces_before, 0u);
    EXPECT_EQ(bar.get_mesh().num_faces(), 12u);
}

} // namespace catalogue_custom_mesh_faces_test
