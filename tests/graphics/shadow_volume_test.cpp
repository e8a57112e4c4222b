// Shadow volumes: the silhouette band of a primitive's mesh, rebuilding on a
// change of light, the volume map's ownership and pruning, and the simple
// point-light builder of the face set.
#include "graphics/shadow_volume.h"

#include "mesh_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace shadowtest {

using V3 = vector3<double>;

// Stands in for the primitive base object: a mesh and a translation.
struct caster
{
    indexedfaceset mesh;
    V3 position;
    // Counts mesh requests so that a test can see whether a volume was rebuilt. It is mutable
    // because get_mesh is const.
    mutable int mesh_requests = 0;

    const indexedfaceset* get_mesh() const
    {
        ++mesh_requests;
        return &mesh;
    }
};

// Lives in the namespace of caster, so an unqualified call with a caster argument finds it by
// argument-dependent lookup. Only a translation is undone: light (1050, 10000, 50) with the box at
// (1000, 0, 0) gives (50, 10000, 50).
V3 worldspace_to_objectspace(const V3& p, const caster& c)
{
    return p - c.position;
}

} // namespace shadowtest

namespace {

using namespace meshtest;
using shadowtest::caster;
using volume = basic_shadow_volume<caster>;
using volume_map = basic_shadow_volume_map<caster>;

// Expects four vertices per silhouette edge, in the order near a, near b, far b, far a. Vertex 3
// therefore belongs to vertex 0 and vertex 2 to vertex 1. The light has to be given in the object
// space of the mesh.
void expect_far_points(const indexedfaceset& band, const V3& light)
{
    for (std::uint32_t s = 0; s < band.num_vertices() / 4; ++s) {
        const V3 near_a = band.get_vertex(4 * s), near_b = band.get_vertex(4 * s + 1);
        for (const auto& [near, far] : {std::pair{near_a, band.get_vertex(4 * s + 3)},
                                        std::pair{near_b, band.get_vertex(4 * s + 2)}}) {
            // The band always reaches 100000 units beyond the near point, independent of the light
            // radius of 100 used in these tests.
            EXPECT_NEAR((far - near).length(), 100000.0, 1e-6);
            // The far point lies on the ray from the light through the near point.
            V3 out = near - light, along = far - near;
            out.normalize();
            along.normalize();
            // For two unit vectors the dot product is the cosine of the angle between them, so 1
            // means the same direction. An extrusion towards the light would give -1.
            EXPECT_NEAR(dot(out, along), 1.0, 1e-12);
        }
    }
}

TEST(ShadowVolume, BoxLitFromAboveCastsItsTopOutline)
{
    caster box;
    cube(box.mesh, 100, 100, 100);
    box.position = V3(1000, 0, 0);
    const V3 light(1050, 10000, 50);
    volume v(&box, light, 100.0, 0);
    // The constructor only stores its arguments; the mesh stays empty until rebuild_mesh is
    // called.
    EXPECT_EQ(v.get_mesh()->num_vertices(), 0u);
    v.rebuild_mesh();
    const indexedfaceset& band = *v.get_mesh();
    // Four edges with 4 vertices and 2 triangles each make 16 vertices and 8 faces.
    ASSERT_EQ(band.num_vertices(), 16u);
    ASSERT_EQ(band.num_faces(), 8u);
    // The first two vertices of each group are the near ones. All of them lie at y = 100, so the
    // outline is the top rim and not the bottom one.
    for (std::uint32_t i = 0; i < 16; i += 4) {
        EXPECT_EQ(band.get_vertex(i).y, 100.0);
        EXPECT_EQ(band.get_vertex(i + 1).y, 100.0);
    }
    // The caster stands at x = 1000, so the world light (1050, 10000, 50) is (50, 10000, 50)
    // relative to the mesh, whose vertices are untranslated.
    expect_far_points(band, V3(50, 10000, 50));
    // The four top edges, each once.
    std::set<std::pair<double, double>> midpoints;
    for (std::uint32_t i = 0; i < 16; i += 4) {
        const V3 mid = (band.get_vertex(i) + band.get_vertex(i + 1)) * 0.5;
        midpoints.insert({mid.x, mid.z});
    }
    EXPECT_EQ(midpoints, (std::set<std::pair<double, double>>{{50, 0}, {50, 100}, {0, 50}, {100, 50}}));

    ASSERT_EQ(band.num_styles(), 1u);
    EXPECT_EQ(band.get_style(0).name, "std");
    EXPECT_EQ(band.get_style(0).brush.get_color(), graphics::color(255, 0, 0, 255));
    EXPECT_EQ(band.get_style(0).pen.get_color(), graphics::color(255, 0, 0, 255));
    EXPECT_TRUE(band.get_backface_culling());
    for (std::uint32_t f = 0; f < 8; ++f) {
        EXPECT_EQ(band.get_face(f).m_style, 0);
        EXPECT_EQ(band.get_face(f).m_brush.get_color(), graphics::color(255, 0, 0, 255));
        EXPECT_EQ(band.get_face(f).m_pen, graphics::pen());
        // Every side of the band faces away from the box.
        const V3 mid = band.get_vertex(band.get_face(f).m_vertex[0]);
        // Points from the vertical axis of the box, x = z = 50, to the corner. For the corner
        // (100, 100, 0) it is (50, 0, -50). The y part is left out because the sides of the band
        // lean slightly away from the light.
        const V3 outward = V3(mid.x - 50, 0, mid.z - 50);
        EXPECT_GT(dot(band.get_face(f).m_normal, outward), 0.0) << f;
    }
    // Normals, half-edges, texture coordinates and tangents are built.
    EXPECT_EQ(band.m_normals.size(), 24u);
    // 8 faces with 3 corners each make 24 entries; nothing is shared between faces.
    EXPECT_EQ(band.num_edges(), 24u);
    EXPECT_EQ(band.num_texcoords(), 24u);
    EXPECT_EQ(band.m_tangents.size(), 24u);
}

TEST(ShadowVolume, MeshOfBorderEdgesOnlyHasNoSilhouette)
{
    caster quad;
    flat_square(quad.mesh);
    volume v(&quad, V3(0.2, -5, 3), 100.0, 1);
    v.rebuild_mesh();
    // A border edge has one face only, so there is no pair of faces of which one is lit and the
    // other is not. The style is added all the same.
    EXPECT_EQ(v.get_mesh()->num_vertices(), 0u);
    EXPECT_EQ(v.get_mesh()->num_faces(), 0u);
    EXPECT_EQ(v.get_mesh()->num_styles(), 1u);
}

TEST(ShadowVolume, SetLightRebuildsOnlyWhenPositionOrRadiusChange)
{
    caster box;
    cube(box.mesh);
    volume v(&box, V3(5, 5, 5), 100.0, 0);
    EXPECT_TRUE(v.active());
    EXPECT_EQ(v.get_master_primitive(), &box);

    // Same position and radius, so only the index and the active flag are taken over and no mesh
    // is requested.
    v.set_light(V3(5, 5, 5), 100.0, 3, false);
    EXPECT_EQ(v.get_light_index(), 3u);
    EXPECT_FALSE(v.active());
    EXPECT_EQ(box.mesh_requests, 0);

    v.set_light(V3(5, 5, 6), 100.0, 3, true);
    EXPECT_EQ(box.mesh_requests, 1);
    EXPECT_TRUE(v.active());
    // Seen from this oblique light the outline has 6 edges, and each contributes 2 triangles.
    EXPECT_EQ(v.get_mesh()->num_faces(), 12u); // a hexagon outline

    // The position is unchanged here; the smaller radius alone triggers the second rebuild.
    v.set_light(V3(5, 5, 6), 50.0, 3, true);
    EXPECT_EQ(box.mesh_requests, 2);
}

TEST(ShadowVolumeMap, SameLightReplacesTheVolume)
{
    caster a;
    volume_map map;
    // The map takes ownership of the volumes added to it, so the tests allocate them with new and
    // never delete them.
    volume* first = new volume(&a, V3(), 100.0, 0);
    volume* second = new volume(&a, V3(), 100.0, 0);
    map.add_shadow_volume(first);
    map.add_shadow_volume(first); // the same volume again changes nothing
    EXPECT_EQ(map.get_shadow_volume(&a, 0), first);
    // After this call only second belongs to primitive a and light 0, and first must no longer be
    // used.
    map.add_shadow_volume(second);
    EXPECT_EQ(map.get_shadow_volume(&a, 0), second);
    EXPECT_EQ(map.get_primitive_shadow_volumes(&a), std::vector<volume*>{second});
}

TEST(ShadowVolumeMap, LookUpByLightIndexMarksTheRecordUsed)
{
    caster a, b;
    volume_map map;
    volume* light0 = new volume(&a, V3(), 100.0, 0);
    volume* light2 = new volume(&a, V3(), 100.0, 2);
    map.add_shadow_volume(light0);
    map.add_shadow_volume(light2);
    map.add_shadow_volume(new volume(&b, V3(), 100.0, 0));
    EXPECT_EQ(map.get_primitive_shadow_volumes(&a), (std::vector<volume*>{light0, light2}));
    EXPECT_TRUE(map.get_primitive_shadow_volumes(nullptr).empty());

    map.reset_records();
    // The look-up finds no volume for light 1 but still marks the record of a as used. Pruning
    // therefore keeps a, together with light2, and drops b, which was not asked for after the
    // reset.
    EXPECT_EQ(map.get_shadow_volume(&a, 1), nullptr);
    map.remove_unused_volumes();
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.get_shadow_volume(&a, 2), light2);
    EXPECT_EQ(map.get_shadow_volume(&b, 0), nullptr);
}

TEST(ShadowVolumeMap, PruningWithoutLookUpsEmptiesTheMap)
{
    caster a, b;
    volume_map map;
    map.add_shadow_volume(new volume(&a, V3(), 100.0, 0));
    map.add_shadow_volume(new volume(&b, V3(), 100.0, 1));
    map.remove_unused_volumes(); // new records count as used
    EXPECT_EQ(map.size(), 2u);
    // Clears the used marks. Without a look-up before the next pruning, every record counts as
    // unused.
    map.reset_records();
    map.remove_unused_volumes();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_TRUE(map.get_primitive_shadow_volumes(&a).empty());
}

struct point_light_case
{
    const char* name;
    V3 light;
    // Expected number of silhouette edges. The test derives the mesh size from it: 6 edges mean 24
    // vertices and 12 faces.
    std::uint32_t edges;
};

class PointLightVolume : public testing::TestWithParam<point_light_case>
{
};

TEST_P(PointLightVolume, TakesEachSilhouetteEdgeOnce)
{
    const point_light_case c = GetParam();
    indexedfaceset box, out;
    cube(box);
    box.build_shadow_volume(c.light, out);
    ASSERT_EQ(out.num_vertices(), 4 * c.edges);
    ASSERT_EQ(out.num_faces(), 2 * c.edges);
    expect_far_points(out, c.light);
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (std::uint32_t s = 0; s < c.edges; ++s) {
        const face& f0 = out.get_face(2 * s);
        const face& f1 = out.get_face(2 * s + 1);
        // The two triangles split the quad along the diagonal from near a to far b, so both
        // contain vertices 4s and 4s + 2.
        EXPECT_EQ(std::vector<std::uint32_t>(f0.m_vertex, f0.m_vertex + 3),
                  (std::vector<std::uint32_t>{4 * s, 4 * s + 1, 4 * s + 2}));
        EXPECT_EQ(std::vector<std::uint32_t>(f1.m_vertex, f1.m_vertex + 3),
                  (std::vector<std::uint32_t>{4 * s, 4 * s + 2, 4 * s + 3}));
        EXPECT_EQ(f0.m_style, 0);
        EXPECT_EQ(f1.m_brush, graphics::brush());
        // Find the box vertices of the near corners: each edge of the box once.
        std::uint32_t ends[2] = {};
        for (std::uint32_t k = 0; k < 2; ++k)
            for (std::uint32_t v = 0; v < 8; ++v)
                if (box.get_vertex(v) == out.get_vertex(4 * s + k))
                    ends[k] = v;
        // The near corners come with the lower box index first. An edge thus has a single possible
        // pair of indices, and the failed insertion below reveals one that was taken twice.
        EXPECT_LT(ends[0], ends[1]);
        EXPECT_TRUE(edges.insert({ends[0], ends[1]}).second);
    }
    ASSERT_EQ(out.num_styles(), 1u);
    EXPECT_EQ(out.get_style(0).brush.get_color(), graphics::color(50, 50, 50, 50));
    // Unlike the mesh of basic_shadow_volume, this result is drawn with both sides and carries
    // neither normals nor half-edges.
    EXPECT_FALSE(out.get_backface_culling());
    EXPECT_EQ(out.m_normals.size(), 0u);
    EXPECT_EQ(out.num_edges(), 0u);
}

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores. For StraightAbove the groups add up to 4 + 4 + 4 + 4 = 16 edges.
INSTANTIATE_TEST_SUITE_P(
    Table, PointLightVolume,
    testing::Values(
        // Three faces lit: the hexagon outline.
        point_light_case{"Oblique", V3(10, 20, 30), 6},
        // Straight above: the sides are edge-on within the one-degree tolerance, so the
        // top and bottom rims, the upright edges and the side diagonals all count.
        point_light_case{"StraightAbove", V3(0.5, 1e6, 0.5), 16},
        // Inside the box every face is turned away: no silhouette.
        point_light_case{"Inside", V3(0.5, 0.5, 0.5), 0}),
    [](const testing::TestParamInfo<point_light_case>& info) { return info.param.name; });

} // namespace
