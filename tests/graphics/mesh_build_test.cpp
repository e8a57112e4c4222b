// Mesh building of the primitive kinds: counts, positions, winding, edges and
// the finishing steps, and the cases that must not crash or leave stale geometry.
#include "graphics/indexedfaceset.h"
#include "graphics/mesh_build_common.h"
#include "graphics/mesh_failure.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace graphics_mesh_build_test {

using namespace primitives;
using primitives::line; // not the face set's line
using V3 = vector3<double>;

void expect_near(const V3& v, const V3& expected, double tol = 1e-9)
{
    EXPECT_NEAR(v.x, expected.x, tol);
    EXPECT_NEAR(v.y, expected.y, tol);
    EXPECT_NEAR(v.z, expected.z, tol);
}

V3 centroid(const indexedfaceset& m, const face& f)
{
    return (m.get_vertex(f.m_vertex[0]) + m.get_vertex(f.m_vertex[1]) + m.get_vertex(f.m_vertex[2])) *
           (1.0 / 3.0);
}

// Every face index addresses a vertex, and half-edges and corner data match the faces.
void expect_consistent(const indexedfaceset& m)
{
    // The index check comes first and uses ASSERT, which leaves this helper at the first bad
    // index. It does not end the calling test, which goes on with its own checks.
    for (std::uint32_t f = 0; f < m.num_faces(); ++f)
        for (std::uint32_t v : m.get_face(f).m_vertex)
            ASSERT_LT(v, m.num_vertices()) << "face " << f;
    EXPECT_EQ(m.num_edges(), 3 * m.num_faces());
    // A NaN or an infinity in one coordinate carries over into the length, so a single test covers
    // all three.
    for (std::uint32_t i = 0; i < m.num_vertices(); ++i)
        EXPECT_TRUE(std::isfinite(m.get_vertex(i).length())) << "vertex " << i;
}

// For a convex solid every face normal points away from the centre.
void expect_outward(const indexedfaceset& m, const V3& center)
{
    // The centre must lie inside the solid. For the box of 100 by 200 by 300, face 8 has normal
    // (0, 1, 0) and its centroid lies 100 above the centre, so the product is 100; with reversed
    // winding it would be -100.
    for (std::uint32_t f = 0; f < m.num_faces(); ++f) {
        const face& fc = m.get_face(f);
        EXPECT_GT(dot(fc.m_normal, centroid(m, fc) - center), 0.0) << "face " << f;
    }
}

// One row of the table: how to build a primitive and what its mesh must contain. The factory makes
// a new object on each call, so rows share no state.
struct count_case
{
    const char* name;
    std::function<std::unique_ptr<basic_object>()> make;
    std::uint32_t vertices, faces, lines;
};

// Wraps construction and optional setup in a factory that returns the base type, so that different
// primitives fit in one table. T is given explicitly, which lets the table pass lambdas with auto
// parameters. The setup is captured by value and so lives as long as the factory.
template <class T>
std::function<std::unique_ptr<basic_object>()> make(std::function<void(T&)> setup = nullptr)
{
    return [setup] {
        auto o = std::make_unique<T>();
        // The default nullptr becomes an empty std::function, and calling that would throw.
        if (setup)
            setup(*o);
        return std::unique_ptr<basic_object>(std::move(o));
    };
}

// A 10 by 10 square in the plane y = 0. Its order gives a normal along -y, as the estimate test
// below shows with (0, -100, 0). Taking the base class lets polygon and extruded_polygon share it.
void square_outline(outline_object& o)
{
    for (V3 p : {V3(0, 0, 0), V3(10, 0, 0), V3(10, 0, 10), V3(0, 0, 10)})
        o.add_point(p);
}

// A 2 by 2 square centred on the origin of the profile plane, so ring corners lie 1 to either side
// of the path.
void square_profile(path_extrusion& p)
{
    for (V3 v : {V3(-1, -1, 0), V3(1, -1, 0), V3(1, 1, 0), V3(-1, 1, 0)})
        p.add_polygon_vertex(v);
}

// Adds the first points of a fixed path with right-angled bends. The count must not exceed the
// five entries of the array.
void open_path(path_extrusion& p, int points)
{
    const V3 path[] = {V3(0, 0, 0), V3(0, 0, 100), V3(100, 0, 100), V3(100, 0, 200), V3(200, 0, 200)};
    for (int i = 0; i < points; ++i)
        p.add_path_vertex(path[i]);
}

// clang-format off
const count_case count_cases[] = {
    {"box", make<box>(), 8, 12, 0},
    {"cylinder 6 divisions", make<cylinder>(), 14, 24, 0},
    {"cylinder 12 divisions", make<cylinder>([](auto& c) { c.set_number_of_divisions(12); }), 26, 48, 0},
    {"cylinder 3 divisions", make<cylinder>([](auto& c) { c.set_number_of_divisions(3); }), 8, 12, 0},
    {"cylinder 2 divisions", make<cylinder>([](auto& c) { c.set_number_of_divisions(2); }), 6, 8, 0},
    {"cylinder 1 division", make<cylinder>([](auto& c) { c.set_number_of_divisions(1); }), 4, 4, 0},
    {"cylinder 0 divisions", make<cylinder>([](auto& c) { c.set_number_of_divisions(0); }), 2, 0, 0},
    {"cone", make<cone>(), 14, 24, 0},
    {"quad", make<quad>(), 4, 2, 0},
    {"polygon square", make<polygon>(square_outline), 4, 2, 0},
    {"polygon of two points", make<polygon>([](auto& p) { p.add_point(V3()); p.add_point(V3(1, 0, 0)); }), 2, 0, 0},
    {"empty polygon", make<polygon>(), 0, 0, 0},
    {"extruded square", make<extruded_polygon>([](auto& e) { square_outline(e); e.set_extrusion(V3(0, 100, 0)); }), 8, 12, 0},
    {"extruded of two points", make<extruded_polygon>([](auto& e) { e.add_point(V3()); e.add_point(V3(1, 0, 0)); }), 0, 0, 0},
    {"mesh", make<mesh>([](auto& m) { m.add_vertex(V3()); m.add_vertex(V3(1, 0, 0)); m.add_vertex(V3(0, 1, 0)); m.add_triangle(0, 1, 2); }), 3, 1, 0},
    {"path open, 3 points, closed profile", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 3); p.set_capped(false); }), 8, 8, 0},
    {"path open, 3 points, capped", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 3); }), 8, 12, 0},
    {"path open, 5 points, capped", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 5); }), 16, 28, 0},
    {"path open, 3 points, open profile", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 3); p.set_polygon_closed(false); p.set_capped(false); }), 8, 6, 0},
    {"path open, 2 points", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 2); p.set_capped(false); }), 4, 0, 0},
    {"path open, 2 points, capped", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 2); }), 4, 4, 0},
    {"path closed, 4 points", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 4); p.set_closed(true); }), 16, 32, 0},
    {"path closed, 4 points, open profile", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 4); p.set_closed(true); p.set_polygon_closed(false); }), 16, 24, 0},
    {"path of one point", make<path_extrusion>([](auto& p) { square_profile(p); open_path(p, 1); }), 0, 0, 0},
    {"path without profile", make<path_extrusion>([](auto& p) { open_path(p, 3); }), 0, 0, 0},
    {"line", make<line>(), 2, 0, 1},
    {"polyline of 3", make<polyline>([](auto& p) { p.add_point(V3()); p.add_point(V3(1, 0, 0)); p.add_point(V3(1, 1, 0)); }), 3, 0, 2},
    {"polyline of 1", make<polyline>([](auto& p) { p.add_point(V3()); }), 0, 0, 0},
    {"arrow", make<arrow>(), 6, 0, 5},
    {"crosshair", make<crosshair>(), 6, 0, 3},
    {"text", make<text>([](auto& t) { t.set_text("abc"); }), 0, 0, 0},
    {"billboard", make<billboard>(), 0, 0, 0},
    {"light", make<light>(), 0, 0, 0},
    {"empty", make<basic_object>(), 0, 0, 0},
    {"custom without mesh", make<custom>(), 0, 0, 0},
    {"custom of a box", make<custom>([](auto& c) { c.add_primitive(box(), "s"); }), 8, 12, 0},
};
// clang-format on

TEST(MeshBuild, VertexFaceAndLineCounts)
{
    for (const auto& c : count_cases) {
        // Adds the row name to each failure message below, including those raised inside
        // expect_consistent.
        SCOPED_TRACE(c.name);
        const auto o = c.make();
        const indexedfaceset& m = o->get_mesh();
        // Cylinders of n divisions have 2n + 2 vertices and 4n faces: 6 gives 14 and 24. An open
        // path of p points has p - 1 rings of four, so 5 points give 16 vertices, 3 * 8 side faces
        // and 4 cap faces, 28 in all. A closed path has one ring per point: 4 points give 16
        // vertices and 4 * 8 = 32 faces.
        EXPECT_EQ(m.num_vertices(), c.vertices);
        EXPECT_EQ(m.num_faces(), c.faces);
        EXPECT_EQ(m.num_lines(), c.lines);
        // Holds for the empty primitives too: having nothing to show still counts as built.
        EXPECT_FALSE(o->is_dirty());
        expect_consistent(m);
    }
}

TEST(MeshBuild, Box)
{
    box b(100, 200, 300);
    b.set_brush(graphics::brush(graphics::color(1, 2, 3)));
    const indexedfaceset& m = b.get_mesh();
    EXPECT_EQ(m.get_vertex(5), V3(100, 200, 300));
    EXPECT_EQ(m.get_vertex(3), V3(0, 0, 0));
    // Face 8 is the first of the two top faces, on vertices 4, 5 and 6.
    EXPECT_EQ(m.get_face(8).m_vertex[0], 4u);
    EXPECT_EQ(m.get_face(8).m_vertex[2], 6u);
    expect_near(m.get_face(8).m_normal, V3(0, 1, 0));
    expect_outward(m, V3(50, 100, 150));
    // Cube edges drawn, face diagonals not: each face pair (2k, 2k + 1) shares its diagonal.
    int drawn = 0;
    for (std::uint32_t e = 0; e < m.num_edges(); ++e) {
        const halfedge& h = m.get_edge(e);
        // In a closed box each half-edge has a partner. The check must stop the test here, because
        // the next lines follow the pointer.
        ASSERT_NE(h.m_twinedge, nullptr);
        // Subtracting the address of face 0 turns a face pointer into its index, which needs the
        // faces to lie in one array. Halving it names the pair: faces 4 and 5 both give 2, so the
        // edge between them is a diagonal.
        const bool diagonal = h.m_twinedge->m_face != h.m_face &&
                              (h.m_twinedge->m_face - &m.get_face(0)) / 2 == (h.m_face - &m.get_face(0)) / 2;
        EXPECT_EQ(h.is_drawn(), !diagonal) << "edge " << e;
        drawn += h.is_drawn();
    }
    // Twelve cube edges with two half-edges each. The other 12 of the 36 half-edges are the six
    // diagonals.
    EXPECT_EQ(drawn, 24);
    EXPECT_FALSE(m.m_view_dependent_edges);
    for (std::uint32_t f = 0; f < m.num_faces(); ++f) {
        EXPECT_EQ(m.get_face(f).m_brush, b.get_brush());
        EXPECT_EQ(m.get_face(f).m_style, 0);
    }
    ASSERT_EQ(m.num_styles(), 1u);
    EXPECT_EQ(m.get_style(0).name, "std");
    EXPECT_EQ(m.get_style(0).brush, b.get_brush());
    EXPECT_EQ(m.num_texcoords(), 36u) << "box-mapped coordinates, three per face";
}

TEST(MeshBuild, StandardStyleFollowsTheBrush)
{
    box b;
    // Builds once with the default brush, so the checks below cover the update of an existing
    // style and not just its creation.
    b.get_mesh();
    const graphics::brush red(graphics::color(255, 0, 0));
    b.set_brush(red);
    b.set_material_ref_id("walnut");
    const indexedfaceset& m = b.get_mesh();
    // Still one style: the rebuild must replace the standard entry, not add a second one.
    ASSERT_EQ(m.num_styles(), 1u);
    EXPECT_EQ(m.get_style(0).brush, red);
    EXPECT_EQ(m.get_style(0).material_ref, "walnut");
    EXPECT_EQ(m.get_face(0).m_brush, red);
}

TEST(MeshBuild, DisplayFlagsAndThresholdsReachTheMesh)
{
    cylinder c;
    c.set_backface_culling(false);
    c.set_black_in_bw_mode(true);
    c.set_show_texture_in_bw_mode(true);
    c.set_visible_edge_threshold_angle(40);
    const indexedfaceset& m = c.get_mesh();
    EXPECT_FALSE(m.get_backface_culling());
    EXPECT_TRUE(m.show_black_in_bw_mode());
    EXPECT_TRUE(m.show_texture_in_bw_mode());
    EXPECT_EQ(m.get_visible_edge_treshold(), 40.0);
    EXPECT_TRUE(m.m_view_dependent_edges);
    // Changed after a build, so the new value must reach a mesh that already exists.
    c.set_backface_culling(true);
    EXPECT_TRUE(c.get_mesh().get_backface_culling());
    path_extrusion p;
    square_profile(p);
    open_path(p, 3);
    p.set_backface_culling(true);
    EXPECT_FALSE(p.get_mesh().get_backface_culling()) << "a sweep is never culled";
}

TEST(MeshBuild, CylinderAndCone)
{
    cylinder c(10, 2);
    const indexedfaceset& m = c.get_mesh();
    // Vertices 0 and 1 come before the rings. The top ring starts at 2 with angle 0, the next
    // vertex is 360 / 6 = 60 degrees on, and the bottom ring starts at 2 + 6 = 8.
    expect_near(m.get_vertex(2), V3(0, 10, 2));
    expect_near(m.get_vertex(3), V3(2 * std::sin(M_PI / 3), 10, 2 * std::cos(M_PI / 3)));
    expect_near(m.get_vertex(8), V3(0, 0, 2));
    expect_outward(m, V3(0, 5, 0));
    // Smoothing: side corners lean towards their neighbours, cap corners keep the cap normal.
    const std::uint32_t side = 6, top = 0;
    expect_near(m.get_normal(3 * top), V3(0, 1, 0));
    const V3 side_normal = m.get_face(side).m_normal;
    const V3 corner = m.get_normal(3 * side);
    EXPECT_NEAR(corner.length(), 1.0, 1e-12);
    // Neighbouring sides differ by 60 degrees. A normal halfway between them is 30 degrees off,
    // with a cosine of about 0.866. The upper bound rules out an unsmoothed normal, whose cosine
    // would be 1.
    EXPECT_GT(dot(corner, side_normal), 0.8);
    EXPECT_LT(dot(corner, side_normal), 1.0 - 1e-6);

    cone k(10, 5);
    const indexedfaceset& n = k.get_mesh();
    EXPECT_EQ(n.get_vertex(13), V3(0, 10, 0));
    expect_near(n.get_vertex(3), V3(5, 0, 0), 1e-12);
    // An exact zero is too much to ask of a quarter turn: in double precision cos(M_PI / 2) is
    // about 6e-17, and five times that still fits the bound.
    EXPECT_LT(std::fabs(n.get_vertex(3).z), 1e-15);
    expect_outward(n, V3(0, 2, 0));
}

TEST(MeshBuild, QuadTextureCoordinates)
{
    quad q;
    q.set_texcoord(2, texcoord{0.5f, 0.25f});
    q.set_texgen_mode(graphics::texgen_mesh);
    const indexedfaceset& m = q.get_mesh();
    // One coordinate per corner, shared by both faces: face 1 refers to entries 2 and 3 instead of
    // having its own copies.
    ASSERT_EQ(m.num_texcoords(), 4u);
    EXPECT_EQ(m.get_texcoord(2).m_u, 0.5f);
    EXPECT_EQ(m.get_texcoord(2).m_v, 0.25f);
    EXPECT_EQ(m.get_face(1).m_texcoord[1], 2u);
    EXPECT_EQ(m.get_face(1).m_texcoord[2], 3u);
    q.set_texgen_mode(graphics::texgen_box);
    // Two faces with three coordinates each, where the quad's own set had four.
    EXPECT_EQ(q.get_mesh().num_texcoords(), 6u) << "box mapping replaces the quad's own";
}

TEST(MeshBuild, OutlineNormalEstimateAndProjection)
{
    using mesh_build::estimate_normal;
    // The result is the plain cross product and is not normalized: (10, 0, 0) × (10, 0, 10) = (0,
    // -100, 0).
    EXPECT_EQ(estimate_normal({V3(0, 0, 0), V3(10, 0, 0), V3(10, 0, 10), V3(0, 0, 10)}), V3(0, -100, 0));
    // The first points lie within 0.1: the estimate skips them.
    EXPECT_EQ(estimate_normal({V3(0, 0, 0), V3(0.05, 0, 0), V3(10, 0, 0), V3(10, 10, 0)}), V3(0, 0, 100));
    // No point is farther than 0.1 from the first, so there is nothing to estimate from and the
    // answer falls back to +y.
    EXPECT_EQ(estimate_normal({V3(0, 0, 0), V3(0.05, 0, 0), V3(0, 0.05, 0)}), V3(0, 1, 0));
    EXPECT_EQ(estimate_normal({V3(0, 0, 0), V3(10, 0, 0), V3(0, 10, 0)}), V3(0, 0, 100));
    // The result is a flat list of vertex indices, three per triangle: 3 for a triangle, 6 for the
    // square below.
    EXPECT_EQ(mesh_build::triangulate_outline({V3(0, 0, 0), V3(10, 0, 0), V3(0, 10, 0)}).size(), 3u);
    // A square standing in the y-z plane is projected as (z, y).
    EXPECT_EQ(
        mesh_build::triangulate_outline({V3(0, 0, 0), V3(0, 0, 10), V3(0, 10, 10), V3(0, 10, 0)}).size(), 6u);
}

TEST(MeshBuild, PolygonThatCannotBeTriangulatedShowsNothing)
{
    polygon p;
    square_outline(p);
    // A good mesh is built first, so that faces left over from it would show up after the bad
    // outline.
    EXPECT_EQ(p.get_mesh().num_faces(), 2u);
    p.clear();
    // A bow tie: self-intersecting.
    for (V3 v : {V3(0, 0, 0), V3(10, 0, 10), V3(10, 0, 0), V3(0, 0, 10), V3(5, 0, -5)})
        p.add_point(v);
    // A pointer, because a reference could not be bound inside the macro and still be used after
    // it.
    const indexedfaceset* m = nullptr;
    ASSERT_NO_THROW(m = &p.get_mesh());
    EXPECT_EQ(m->num_faces(), 0u);
    EXPECT_EQ(m->num_vertices(), 0u);
    // A failed triangulation counts as done, unlike the bad index in a mesh further down, which
    // leaves the object dirty.
    EXPECT_FALSE(p.is_dirty());
}

TEST(MeshBuild, ExtrudedPolygon)
{
    extruded_polygon e;
    square_outline(e);
    e.set_extrusion(V3(0, 100, 0));
    e.set_extrusion_scaling(V3(0.5, 1, 0.5));
    const indexedfaceset& m = e.get_mesh();
    // Outline point 2 is (10, 0, 10). Its copy at the far end has index 4 + 2 = 6: scaled by 0.5
    // in x and z it becomes (5, 0, 5), then the extrusion lifts it to y = 100.
    EXPECT_EQ(m.get_vertex(6), V3(5, 100, 5));
    expect_consistent(m);

    // Fewer than three points afterwards: no stale prism.
    e.clear();
    e.add_point(V3(0, 0, 0));
    EXPECT_EQ(e.get_mesh().num_faces(), 0u);
    EXPECT_EQ(e.get_mesh().num_vertices(), 0u);

    // A bad outline shows nothing, told once, and the primitive is built.
    e.clear();
    for (V3 v : {V3(0, 0, 0), V3(10, 0, 10), V3(10, 0, 0), V3(0, 0, 10), V3(5, 0, -5)})
        e.add_point(v);
    std::vector<std::string> told;
    // The lambda keeps a reference to the local vector, so the reporter must be replaced before
    // the test ends. That is done right after the two builds.
    graphics::set_mesh_failure_reporter([&told](const std::string& what) { told.push_back(what); });
    const indexedfaceset* bad = nullptr;
    EXPECT_NO_THROW(bad = &e.get_mesh());
    // The second request must not report the same failure again; the count of one below depends on
    // this call.
    e.get_mesh();
    graphics::set_mesh_failure_reporter({});
    EXPECT_EQ(bad->num_faces(), 0u);
    EXPECT_EQ(bad->num_vertices(), 0u);
    EXPECT_FALSE(e.is_dirty());
    // Must stop the test when nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Triangulation error: bad polygon"), std::string::npos) << told[0];
}

TEST(MeshBuild, ExtrudedPrismFacesPointOutwards)
{
    extruded_polygon e;
    // Counter-clockwise seen from +y, extruded downwards.
    for (V3 p : {V3(0, 0, 0), V3(0, 0, 10), V3(10, 0, 10), V3(10, 0, 0)})
        e.add_point(p);
    e.set_extrusion(V3(0, -20, 0));
    const indexedfaceset& m = e.get_mesh();
    // Two triangles for each of the two caps and for each of the four sides: 4 + 8 = 12.
    ASSERT_EQ(m.num_faces(), 12u);
    expect_outward(m, V3(5, -10, 5));
}

TEST(MeshBuild, PathExtrusionRingsLieOnTheMitres)
{
    path_extrusion p;
    square_profile(p);
    open_path(p, 3);
    const indexedfaceset& m = p.get_mesh();
    ASSERT_EQ(m.num_vertices(), 8u);
    // Ring 1 lies on the 45-degree mitre plane at the corner (0, 0, 100).
    const V3 corner(0, 0, 100);
    // The mitre plane halves the bend, so its normal is the sum of the unit directions into and
    // out of the corner, here (1, 0, 1) before scaling.
    V3 normal = V3(0, 0, 1) + V3(1, 0, 0);
    normal.normalize();
    for (std::uint32_t l = 4; l < 8; ++l)
        EXPECT_NEAR(dot(normal, m.get_vertex(l) - corner), 0.0, 1e-9) << "vertex " << l;
    // Relative to the corner this is (-1, -1, 1), and its product with (1, 0, 1) is 0. The profile
    // corner at x = -1 is on the outer side of the bend and runs one unit further than the path,
    // the one at x = 1 stops one unit short.
    expect_near(m.get_vertex(4), V3(-1, -1, 101));
    expect_near(m.get_vertex(6), V3(1, 1, 99));
}

TEST(MeshBuild, PathTurningBackOnItselfStaysFinite)
{
    path_extrusion p;
    square_profile(p);
    // At each reversal the directions in and out cancel, so their sum is the zero vector and gives
    // no mitre normal. Normalizing it without care would spread NaN through the ring.
    for (V3 v : {V3(0, 0, 0), V3(0, 0, 100), V3(0, 0, 0), V3(0, 0, 50)})
        p.add_path_vertex(v);
    const indexedfaceset& m = p.get_mesh();
    expect_consistent(m);
    // Four points on an open path give three rings of four vertices; the reversals drop none.
    EXPECT_EQ(m.num_vertices(), 12u);
}

TEST(MeshBuild, PathWithAPointGivenTwiceStaysFiniteOpenOrClosed)
{
    // The second point is given twice: a segment of no length between two
    // mitres, on an open path and on one joined back to its start.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        path_extrusion p;
        square_profile(p);
        for (V3 v : {V3(0, 0, 0), V3(0, 0, 100), V3(0, 0, 100), V3(100, 0, 100), V3(100, 0, 0)})
            p.add_path_vertex(v);
        p.set_closed(closed);
        const indexedfaceset& m = p.get_mesh();
        expect_consistent(m);
        // The repeated point keeps its ring: five points give 5 * 4 = 20 vertices when closed and
        // 4 * 4 = 16 when open.
        EXPECT_EQ(m.num_vertices(), closed ? 20u : 16u);
        // Faces can shrink to no area at the repeated point, where a normal could become NaN
        // although the vertices are finite. expect_consistent looks at vertices only.
        for (std::uint32_t i = 0; i < 3 * m.num_faces(); ++i)
            EXPECT_TRUE(std::isfinite(m.get_normal(i).length())) << "corner normal " << i;
    }
}

TEST(MeshBuild, MeshWithBadIndexThrowsAndStaysDirty)
{
    mesh bad;
    bad.add_vertex(V3());
    // Only vertex 0 exists, so index 3 is out of range. The repeated 0 is not what the message
    // complains about.
    bad.add_triangle(0, 0, 3);
    try {
        bad.get_mesh();
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "mesh face 0 names vertex 3, but there are 1 vertices");
    }
    // The exception leaves the build unfinished, so the object must not claim to have a valid
    // mesh.
    EXPECT_TRUE(bad.is_dirty());
}

TEST(MeshBuild, LineKindsLeaveNoFaces)
{
    // A face set first built as a box, then as a line: only the line stays.
    box b;
    line l(V3(1, 2, 3), V3(4, 5, 6));
    l.set_pen(graphics::pen(graphics::color(9, 9, 9), 3));
    indexedfaceset m;
    // Both primitives write into the same face set owned by the test, so the second must clear
    // whatever the first left there: faces, half-edges, texture coordinates and styles.
    b.fill_mesh(m);
    l.fill_mesh(m);
    EXPECT_EQ(m.num_faces(), 0u);
    EXPECT_EQ(m.num_edges(), 0u);
    EXPECT_EQ(m.num_texcoords(), 0u);
    EXPECT_EQ(m.num_styles(), 0u);
    ASSERT_EQ(m.num_lines(), 1u);
    EXPECT_EQ(m.get_line(0).m_pen, l.get_pen());
    EXPECT_EQ(m.get_vertex(1), V3(4, 5, 6));

    arrow a;
    a.set_length(100);
    a.set_head_size(20, 10);
    const indexedfaceset& am = a.get_mesh();
    // The head is 20 wide and 10 long: its base lies at 100 - 10 = 90, and its corners are 20 / 2
    // = 10 off the axis.
    EXPECT_EQ(am.get_vertex(2), V3(90, 10, 0));
    EXPECT_EQ(am.get_vertex(5), V3(90, 0, -10));
    EXPECT_EQ(am.get_line(4).m_vertex[1], 5u);

    crosshair c;
    c.set_size(4);
    EXPECT_EQ(c.get_mesh().get_vertex(0), V3(-2, 0, 0));
    EXPECT_EQ(c.get_mesh().get_line(2).m_vertex[0], 4u);
}

} // namespace graphics_mesh_build_test
