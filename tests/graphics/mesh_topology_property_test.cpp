// Half-edge links and smoothed corners of random face sets (edges shared by
// many faces or run both ways, repeated corners, coinciding faces, vertices of
// many faces, normals that repeat exactly, signed zeros and NaN) against the
// literal algorithms, bit for bit.
#include "mesh_reference.h"

#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/projector.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace graphics_mesh_topology_property_test {

using V3 = vector3<double>;

struct random_mesh_options
{
    unsigned vertices;
    unsigned faces;
    bool with_nan; // a vertex with a NaN coordinate now and then
};

// Coordinates from a few values, so that many face normals coincide exactly
// and some carry −0.
void fill_random(indexedfaceset& m, std::mt19937& rng, const random_mesh_options& o)
{
    static const double values[] = {-1.0, -0.0, 0.0, 0.5, 1.0, 2.0};
    std::uniform_int_distribution<int> value(0, 5), vertex(0, static_cast<int>(o.vertices) - 1),
        percent(0, 99);
    m.m_vertices.resize(o.vertices);
    for (V3& p : m.m_vertices) {
        p = V3(values[value(rng)], values[value(rng)], values[value(rng)]);
        if (o.with_nan && percent(rng) < 3)
            p.y = std::numeric_limits<double>::quiet_NaN();
    }
    m.m_faces.resize(o.faces);
    for (std::uint32_t f = 0; f < o.faces; ++f) {
        std::uint32_t a = vertex(rng), b = vertex(rng), c = vertex(rng);
        const int kind = percent(rng);
        if (kind < 8)
            b = a; // a repeated corner
        else if (kind < 20 && f > 0) {
            // The same corners as an earlier face, reversed or not.
            const face& earlier = m.m_faces[std::uniform_int_distribution<std::uint32_t>(0, f - 1)(rng)];
            a = earlier.m_vertex[0];
            b = earlier.m_vertex[kind < 14 ? 1 : 2];
            c = earlier.m_vertex[kind < 14 ? 2 : 1];
        }
        m.m_faces[f] = face(a, b, c);
        m.m_faces[f].m_style = 0;
    }
    m.m_styles.resize(1);
    m.compute_normals();
    m.construct_halfedge_data();
    m.gen_texcoords_box();
    m.compute_tangent_space();
}

// A fan of n faces around vertex 0 on a ring of n vertices at a few heights:
// one vertex of very many faces, with repeated normals among them.
void fill_fan(indexedfaceset& m, unsigned n)
{
    m.m_vertices.resize(n + 1);
    m.m_vertices[0] = V3(0, 0, 0);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159 * (i % 37) / 37;
        m.m_vertices[i + 1] = V3(std::cos(a), std::sin(a), (i % 3) * 0.25);
    }
    m.m_faces.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        m.m_faces[i] = face(0, i + 1, (i + 1) % n + 1);
        m.m_faces[i].m_style = 0;
    }
    m.m_styles.resize(1);
    m.compute_normals();
    m.construct_halfedge_data();
    m.gen_texcoords_box();
    m.compute_tangent_space();
}

std::vector<std::int64_t> twins_of(const indexedfaceset& m)
{
    std::vector<std::int64_t> twins;
    for (const halfedge& e : m.m_edges)
        twins.push_back(e.m_twinedge ? e.m_twinedge - m.m_edges.data() : -1);
    return twins;
}

std::vector<std::uint64_t> bits(const carray<V3>& values)
{
    std::vector<std::uint64_t> out;
    for (const V3& v : values)
        for (double c : {v.x, v.y, v.z})
            out.push_back(std::bit_cast<std::uint64_t>(c));
    return out;
}

std::vector<std::uint64_t> bits(const std::vector<V3>& values)
{
    std::vector<std::uint64_t> out;
    for (const V3& v : values)
        for (double c : {v.x, v.y, v.z})
            out.push_back(std::bit_cast<std::uint64_t>(c));
    return out;
}

void expect_as_reference(indexedfaceset& m, const char* what)
{
    EXPECT_EQ(twins_of(m), reference::halfedge_twins(m)) << what;
    for (const double angle : {0.0, 45.0, 80.0, 90.0, 120.0, 180.0}) {
        const reference::smoothed expected = reference::smooth(m, angle);
        m.smooth_mesh(angle);
        EXPECT_EQ(bits(m.m_normals), bits(expected.normals)) << what << ", angle " << angle;
        EXPECT_EQ(bits(m.m_tangents), bits(expected.tangents)) << what << ", angle " << angle;
        EXPECT_EQ(bits(m.m_bitangents), bits(expected.bitangents)) << what << ", angle " << angle;
    }
}

// Silhouettes seen in perspective, where the view vector differs between the
// two ends of an edge, from cameras all round.
void expect_visible_edges_as_reference(const indexedfaceset& m, const char* what)
{
    perspective_projector proj;
    proj.set_perspective_params(70.0, 1.3, 0.1, 100.0);
    for (const V3& eye : {V3(4, 3, 5), V3(-3, 0.5, 0.25), V3(0.4, -6, 0.3), V3(0.5, 0.5, 0.5)}) {
        const camera cam(eye, V3(0.5, 0.5, 0.5) - eye);
        for (const double angle : {30.0, 65.0}) {
            const std::vector<bool> expected = reference::visible_edges(m, cam, proj, angle);
            m.determine_visible_edges(cam, proj, angle);
            std::vector<bool> drawn;
            for (const halfedge& e : m.m_edges)
                drawn.push_back(e.is_drawn());
            EXPECT_EQ(drawn, expected) << what << ", eye " << eye.x << " " << eye.y << " " << eye.z;
        }
    }
}

TEST(MeshTopologyProperty, RandomFaceSetsLinkAndSmoothAsTheLiteralAlgorithms)
{
    std::mt19937 rng(2024);
    const random_mesh_options sizes[] = {
        {3, 4, false}, {6, 30, false}, {12, 80, true}, {40, 200, false}, {200, 600, true}};
    for (const random_mesh_options& o : sizes)
        for (int round = 0; round < 20; ++round) {
            indexedfaceset m;
            fill_random(m, rng, o);
            const std::string what = "random mesh of " + std::to_string(o.vertices) + " vertices";
            expect_as_reference(m, what.c_str());
            expect_visible_edges_as_reference(m, what.c_str());
            if (HasFailure())
                return;
        }
}

TEST(MeshTopologyProperty, VerticesOfManyFacesLinkAndSmoothAsTheLiteralAlgorithms)
{
    for (const unsigned n : {20u, 25u, 300u}) {
        indexedfaceset m;
        fill_fan(m, n);
        expect_as_reference(m, ("fan of " + std::to_string(n) + " faces").c_str());
    }
}

// An apex (vertex 0) over a ring of n vertices at random heights, every tenth
// face repeated: a vertex of far more distinct normals than the literal sum
// is kept for.
void fill_apex(indexedfaceset& m, unsigned n, std::mt19937& rng)
{
    std::uniform_real_distribution<double> height(-1.0, 1.0);
    m.m_vertices.resize(n + 1);
    m.m_vertices[0] = V3(0, 0, 0.5);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159 * i / n;
        m.m_vertices[i + 1] = V3(std::cos(a), std::sin(a), height(rng));
    }
    std::vector<face> faces;
    for (unsigned i = 0; i < n; ++i) {
        const face f(0, i + 1, (i + 1) % n + 1);
        faces.push_back(f);
        if (i % 10 == 0)
            faces.push_back(f);
    }
    m.m_faces.resize(faces.size());
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        m.m_faces[f] = faces[f];
        m.m_faces[f].m_style = 0;
    }
    m.m_styles.resize(1);
    m.compute_normals();
    m.construct_halfedge_data();
    m.gen_texcoords_box();
    m.compute_tangent_space();
}

// At a vertex of very many distinct normals the sums are taken in another
// order: the same normals are summed, so the corners agree with the literal
// algorithm to rounding (one normal more or less would move a corner's by
// about 1e-3); every other corner agrees bit for bit.
TEST(MeshTopologyProperty, VertexOfVeryManyNormalsSumsTheSameNormals)
{
    std::mt19937 rng(77);
    for (const unsigned n : {560u}) {
        indexedfaceset m;
        fill_apex(m, n, rng);
        for (const double angle : {0.0, 10.0, 45.0, 80.0, 90.0, 120.0, 180.0}) {
            const reference::smoothed expected = reference::smooth(m, angle);
            m.smooth_mesh(angle);
            std::size_t apex_corners = 0;
            for (std::uint32_t f = 0; f < m.m_faces.size(); ++f)
                for (std::uint32_t k = 0; k < 3; ++k) {
                    const std::uint32_t c = 3 * f + k;
                    const auto pairs = {std::pair(m.m_normals[c], expected.normals[c]),
                                        std::pair(m.m_tangents[c], expected.tangents[c]),
                                        std::pair(m.m_bitangents[c], expected.bitangents[c])};
                    if (m.m_faces[f].m_vertex[k] != 0) {
                        for (const auto& [got, want] : pairs)
                            ASSERT_EQ(bits(std::vector<V3>{got}), bits(std::vector<V3>{want}))
                                << "corner " << c << ", angle " << angle;
                        continue;
                    }
                    ++apex_corners;
                    for (const auto& [got, want] : pairs)
                        ASSERT_LT((got - want).length(), 1e-9) << "apex corner " << c << ", angle " << angle;
                }
            EXPECT_EQ(apex_corners, m.m_faces.size());
        }
    }
}

} // namespace graphics_mesh_topology_property_test
