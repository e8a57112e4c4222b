// Face-set topology and geometry: the array container, half-edge twins and
// borders, normals, sharp and view-dependent edges, ray picking, bounds,
// transforms, styles and swapping.
#include "graphics/camera.h"
#include "graphics/indexedfaceset.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"

#include "mesh_fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace graphics_indexedfaceset_test {

using namespace meshtest;

TEST(Carray, ResizeDiscardsTheOldElements)
{
    carray<int> a;
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.data(), nullptr);
    a.resize(3);
    a[0] = 7;
    a[2] = 9;
    // Growing from 3 to 4 does not carry over the 7 and the 9: all four elements read 0. Code that
    // resizes a filled array has to fill it again.
    a.resize(4);
    ASSERT_EQ(a.size(), 4u);
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(a[i], 0) << i;
    // The same size again discards the contents too.
    a[3] = 8;
    a.resize(4);
    EXPECT_EQ(a[3], 0);
    // Size 0 brings back the state of a new array, with a null data pointer.
    a.resize(0);
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.data(), nullptr);
}

TEST(Carray, SwapExchangesCountAndStorage)
{
    carray<int> a, b;
    a.resize(2);
    a[1] = 5;
    // Kept to show that the swap hands over the storage itself. Pointers to elements stay valid
    // and then belong to the other array, which the half-edges of a face set need when two sets
    // are swapped.
    const int* storage = a.data();
    a.swap(b);
    EXPECT_EQ(a.size(), 0u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b.data(), storage);
    EXPECT_EQ(b[1], 5);
}

TEST(CarrayDeathTest, IndexBeyondTheCountStops)
{
    carray<int> a;
    a.resize(2);
    // The const reference selects the const operator[], so both overloads are checked. Index 2 is
    // the first one past the end of two elements.
    const carray<int>& ca = a;
    EXPECT_DEATH(a[2] = 1, "index < m_size");
    EXPECT_DEATH((void)ca[5], "index < m_size");
    carray<int> empty;
    // An empty array has no storage, so even index 0 has to be refused.
    EXPECT_DEATH((void)empty[0], "index < m_size");
}

TEST(IndexedFaceSet, DefaultsAndEmptySet)
{
    indexedfaceset m;
    EXPECT_EQ(m.num_vertices(), 0u);
    EXPECT_EQ(m.num_faces(), 0u);
    EXPECT_EQ(m.num_edges(), 0u);
    EXPECT_EQ(m.num_lines(), 0u);
    EXPECT_EQ(m.num_texcoords(), 0u);
    EXPECT_EQ(m.num_styles(), 0u);
    EXPECT_TRUE(m.get_backface_culling());
    EXPECT_TRUE(m.m_view_dependent_edges);
    EXPECT_FALSE(m.edges_only());
    EXPECT_FALSE(m.get_textured());
    EXPECT_EQ(m.get_texture_id(), 0u);
    EXPECT_EQ(m.get_visible_edge_treshold(), 65.0);
    EXPECT_EQ(m.m_texture_scale_u, 1.0);
    EXPECT_EQ(m.m_texture_scale_v, 1.0);

    // Both steps have to accept a set with no faces and leave the edges and corner normals empty.
    m.construct_halfedge_data();
    m.compute_normals();
    EXPECT_EQ(m.num_edges(), 0u);
    EXPECT_EQ(m.m_normals.size(), 0u);
    // Starts away from the expected result, so the checks show that get_bounds writes both corners
    // even when there are no vertices.
    V3 lo(1, 1, 1), hi(1, 1, 1);
    m.get_bounds(lo, hi);
    EXPECT_EQ(lo, V3());
    EXPECT_EQ(hi, V3());
    double t = 0;
    std::uint32_t f = 0;
    EXPECT_FALSE(m.intersection(V3(0, 0, 1), V3(0, 0, -1), t, f));

    const face fc;
    // -1 is no index into m_styles, so a new face refers to no style.
    EXPECT_EQ(fc.m_style, -1);
    EXPECT_EQ(fc.m_normal, V3());
}

// Every half-edge's links follow the layout 3f + k, and twins are mutual
// and run between the same two vertices in opposite directions.
void expect_consistent_links(const indexedfaceset& m)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper; the test that called it
    // goes on.
    ASSERT_EQ(m.num_edges(), 3 * m.num_faces());
    for (std::uint32_t f = 0; f < m.num_faces(); ++f)
        for (std::uint32_t k = 0; k < 3; ++k) {
            const halfedge& h = m.get_edge(3 * f + k);
            EXPECT_EQ(h.m_vertex, m.get_face(f).m_vertex[k]);
            EXPECT_EQ(h.m_face, &m.get_face(f));
            // The links stay inside the face and wrap round. For f = 1 and k = 2 this is half-edge
            // 5, whose next is 3 and whose previous is 4.
            EXPECT_EQ(h.m_next, &m.get_edge(3 * f + (k + 1) % 3));
            EXPECT_EQ(h.m_prev, &m.get_edge(3 * f + (k + 2) % 3));
            // A null twin is valid and marks a border, so only linked half-edges are checked
            // further.
            if (h.m_twinedge) {
                EXPECT_EQ(h.m_twinedge->m_twinedge, &h);
                // A half-edge stores only its start vertex; its end is the start of the next one.
                // The twin therefore starts where h ends and, in the line below, ends where h
                // starts.
                EXPECT_EQ(h.m_twinedge->m_vertex, h.m_next->m_vertex);
                EXPECT_EQ(h.m_twinedge->m_next->m_vertex, h.m_vertex);
            }
        }
}

std::set<std::uint32_t> border_edges(const indexedfaceset& m)
{
    // A set of indices lets a test compare whole borders without regard to the order of the
    // search.
    std::set<std::uint32_t> border;
    for (std::uint32_t i = 0; i < m.num_edges(); ++i)
        if (!m.get_edge(i).m_twinedge)
            border.insert(i);
    return border;
}

TEST(HalfEdges, FlatSquareHasOneSharedDiagonal)
{
    indexedfaceset m;
    flat_square(m);
    expect_consistent_links(m);
    // Two faces give six half-edges. The diagonal takes 2 and 3, and the other four have no
    // neighbour.
    EXPECT_EQ(border_edges(m), (std::set<std::uint32_t>{0, 1, 4, 5}));
    EXPECT_EQ(m.get_edge(2).m_twinedge, &m.get_edge(3));

    m.determine_sharp_edges(80);
    // Borders are drawn at any threshold. The diagonal joins two faces in one plane, at an angle
    // of 0 degrees against the 80 asked for, so neither of its halves is drawn.
    EXPECT_EQ(drawn_flags(m), (std::vector<bool>{true, true, false, false, true, true}));
}

TEST(HalfEdges, ClosedCubeLinksEveryEdgeAndDrawsOnlyCubeEdges)
{
    indexedfaceset m;
    cube(m);
    expect_consistent_links(m);
    EXPECT_TRUE(border_edges(m).empty());

    m.determine_sharp_edges(80);
    unsigned drawn = 0;
    for (std::uint32_t i = 0; i < m.num_edges(); ++i) {
        const halfedge& h = m.get_edge(i);
        const V3 a = m.get_vertex(h.m_vertex), b = m.get_vertex(h.m_next->m_vertex);
        // Cube edges change one coordinate, face diagonals two.
        const int changed = (a.x != b.x) + (a.y != b.y) + (a.z != b.z);
        EXPECT_EQ(h.is_drawn(), changed == 1) << "half-edge " << i;
        drawn += h.is_drawn();
    }
    // The 12 cube edges count twice, once for each half-edge. The other 12 of the 36 half-edges
    // are the two halves of the 6 face diagonals.
    EXPECT_EQ(drawn, 24u);
}

TEST(HalfEdges, InconsistentWindingLeavesBothSidesAsBorders)
{
    indexedfaceset m;
    // Both faces run 0 → 2.
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), V3(0, 1, 0)}, {{0, 2, 1}, {0, 2, 3}});
    expect_consistent_links(m);
    // Twins must run in opposite directions, so the shared side 0 → 2 finds no partner and all 2 x
    // 3 half-edges stay borders.
    EXPECT_EQ(border_edges(m).size(), 6u);
}

TEST(HalfEdges, EdgeOfThreeFacesLinksOnePairWithoutStopping)
{
    indexedfaceset m;
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, -1, 0), V3(0, 0, 1)},
         {{0, 1, 2}, {1, 0, 3}, {1, 0, 4}});
    expect_consistent_links(m);
    // Half-edge 0 runs 0 → 1, while 3 and 6 both run 1 → 0. A half-edge holds one twin only, so
    // the first match is linked and 6 is left as a border rather than tripping the check in
    // link_twin.
    EXPECT_EQ(m.get_edge(0).m_twinedge, &m.get_edge(3));
    EXPECT_EQ(m.get_edge(6).m_twinedge, nullptr);
}

TEST(HalfEdges, RepeatedCornerMakesNoSelfTwin)
{
    indexedfaceset m;
    // Half-edge 0 runs 0 → 0 and is its own reverse, so a search for the opposite direction could
    // find the half-edge itself.
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)}, {{0, 0, 1}, {0, 1, 2}});
    expect_consistent_links(m);
    for (std::uint32_t i = 0; i < m.num_edges(); ++i)
        EXPECT_NE(m.get_edge(i).m_twinedge, &m.get_edge(i)) << i;
    // Two equal corners span no area. The normal stays the default vector instead of coming from a
    // division by a length of zero.
    EXPECT_EQ(m.get_face(0).m_normal, V3());
    // Nothing is checked after this call: it only has to get through a face without a usable
    // normal.
    m.determine_sharp_edges(80);
}

TEST(HalfEdgesDeathTest, LinkingAnEdgeThatHasATwinStops)
{
    halfedge a, b, c;
    // Gives a and b each other as twins; c stays free for both checks below.
    a.link_twin(&b);
    // Each death statement runs in a child process, so a, b and c are unchanged afterwards. Here c
    // is free and a, the argument, is taken; in the next line it is the other way round, so both
    // sides of the link are covered.
    EXPECT_DEATH(c.link_twin(&a), "twin->m_twinedge == 0");
    EXPECT_DEATH(a.link_twin(&c), "m_twinedge == 0");
}

TEST(Normals, CornersCarryTheUnitFaceNormal)
{
    indexedfaceset m;
    // Face 0 has sides (2, 0, 0) and (0, 0, -2), whose cross product (0, 4, 0) has the unit vector
    // (0, 1, 0). Face 1 uses vertex 1 twice and has no area. Vertex 3 belongs to no face.
    fill(m, {V3(0, 0, 0), V3(2, 0, 0), V3(0, 0, -2), V3(5, 5, 5)}, {{0, 1, 2}, {0, 1, 1}});
    ASSERT_EQ(m.m_normals.size(), 6u);
    EXPECT_EQ(m.get_face(0).m_normal, V3(0, 1, 0));
    for (std::uint32_t k = 0; k < 3; ++k) {
        // Corner normals follow the half-edge layout: 0 to 2 belong to face 0 and 3 to 5 to face
        // 1.
        EXPECT_EQ(m.get_normal(k), V3(0, 1, 0));
        EXPECT_EQ(m.get_normal(3 + k), V3());
    }
}

struct crease_case
{
    double fold;      // angle between the two face normals, degrees
    double threshold; // degrees
    bool drawn;
};

class CreaseThreshold : public testing::TestWithParam<crease_case>
{
};

TEST_P(CreaseThreshold, SharedEdgeIsDrawnFromTheThresholdOn)
{
    const crease_case c = GetParam();
    indexedfaceset m;
    folded_pair(m, c.fold);
    m.determine_sharp_edges(c.threshold);
    // Half-edge 0 (0 → 1) and its twin 3 (1 → 0); the rest are borders.
    EXPECT_EQ(m.get_edge(0).m_twinedge, &m.get_edge(3));
    EXPECT_EQ(drawn_flags(m), (std::vector<bool>{c.drawn, true, true, c.drawn, true, true}));
}

// An edge is drawn when d, the cosine between the normals, is at most c, the cosine of the
// threshold. Fold 70 at 65 gives 0.34 ≤ 0.42, drawn; fold 60 gives 0.5, not drawn. Threshold 0
// makes c = 1, so a fold of 30 is drawn. No row has a fold equal to its threshold, where rounding
// could decide.
INSTANTIATE_TEST_SUITE_P(Table, CreaseThreshold,
                         testing::Values(crease_case{0, 80, false}, crease_case{10, 65, false},
                                         crease_case{60, 65, false}, crease_case{70, 65, true},
                                         crease_case{89, 90, false}, crease_case{179, 90, true},
                                         crease_case{30, 0, true}),
                         [](const testing::TestParamInfo<crease_case>& info) {
                             // The names must be unique within the suite. The casts drop
                             // fractions, so two rows that differ only after the decimal point
                             // would clash.
                             return "fold" + std::to_string(int(info.param.fold)) + "_threshold" +
                                    std::to_string(int(info.param.threshold));
                         });

TEST(CreaseThreshold, RightAngleIsDrawnAtNinetyDegrees)
{
    // The cube's faces meet at exactly 90 degrees: d = 0 and cos 90° ≈ 6e-17, so d ≤ c.
    indexedfaceset m;
    cube(m);
    m.determine_sharp_edges(90);
    unsigned drawn = 0;
    for (std::uint32_t i = 0; i < m.num_edges(); ++i)
        drawn += m.get_edge(i).is_drawn();
    EXPECT_EQ(drawn, 24u);
}

TEST(CreaseThreshold, DegenerateNeighbourCountsAsPerpendicular)
{
    // The face without area has a zero normal, so d = 0 whatever its neighbour. cos 80° ≈ 0.17 and
    // cos 90° ≈ 6e-17 are not below 0, so the edge is drawn; cos 95° ≈ -0.09 is, so it is not.
    for (const auto& [threshold, drawn] : {std::pair{80.0, true}, std::pair{90.0, true}, std::pair{95.0, false}}) {
        indexedfaceset m;
        // Face 1 has all corners on one line.
        fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(2, 0, 0)}, {{0, 1, 2}, {1, 0, 3}});
        m.determine_sharp_edges(threshold);
        EXPECT_EQ(m.get_edge(0).is_drawn(), drawn) << threshold;
    }
}

struct view_case
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    double fold;
    V3 eye;
    V3 direction;
    bool perspective;
    bool drawn;
};

class VisibleEdges : public testing::TestWithParam<view_case>
{
};

TEST_P(VisibleEdges, SilhouetteOfTheViewIsDrawn)
{
    const view_case c = GetParam();
    indexedfaceset m;
    folded_pair(m, c.fold);
    const camera cam(c.eye, c.direction);
    orthographic_projector ortho;
    perspective_projector persp;
    // The cast gives both branches the type const projector, so the reference binds to one of the
    // two locals and nothing is copied or sliced.
    const projector& proj = c.perspective ? static_cast<const projector&>(persp) : ortho;
    // The call has to work on a const set although it changes the drawn bits, which are then read
    // back through m.
    const indexedfaceset& cm = m;
    cm.determine_visible_edges(cam, proj, m.get_visible_edge_treshold());
    EXPECT_EQ(drawn_flags(m), (std::vector<bool>{c.drawn, true, true, c.drawn, true, true}));
}

// The edge-on rows start from 0.0873 radians, 5 degrees or half the fold of 10. Adding 0.01 is
// about 0.6 degrees and stays within the one-degree tolerance; adding 0.03 is about 1.7 degrees
// and goes beyond it. These rows use an orthographic view, so the direction decides and the eye
// can stay at its default.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibleEdges,
    testing::Values(
        // One face turned towards the viewer, the other away.
        view_case{"SideOrtho", 10, V3(0.5, -10, 0), V3(0, 1, 0), false, true},
        view_case{"SidePerspective", 10, V3(0.5, -10, 0), V3(0, 1, 0), true, true},
        // Both faces towards the viewer.
        view_case{"AboveOrtho", 10, V3(0.5, 0, 10), V3(0, 0, -1), false, false},
        view_case{"AbovePerspective", 10, V3(0.5, 0, 10), V3(0, 0, -1), true, false},
        // Face 0 seen edge-on (within one degree), face 1 towards the viewer.
        view_case{"EdgeOnWithinTolerance", 10, V3(), V3(0, -std::cos(0.0873 + 0.01), -std::sin(0.0873 + 0.01)),
                  false, true},
        view_case{"EdgeOnBeyondTolerance", 10, V3(), V3(0, -std::cos(0.0873 + 0.03), -std::sin(0.0873 + 0.03)),
                  false, false},
        // A crease over the threshold is drawn whatever the view.
        view_case{"SharpFromAbove", 70, V3(0.5, 0, 10), V3(0, 0, -1), false, true}),
    [](const testing::TestParamInfo<view_case>& info) { return info.param.name; });

TEST(VisibleEdges, SilhouetteIsNotASharpEdge)
{
    indexedfaceset m;
    folded_pair(m, 10);
    m.determine_sharp_edges(65);
    // The fold of 10 is below 65, so the shared edge starts undrawn and only the view can switch
    // it on.
    EXPECT_FALSE(m.get_edge(0).is_drawn());
    const camera cam(V3(0.5, -10, 0), V3(0, 1, 0));
    m.determine_visible_edges(cam, orthographic_projector(), 65);
    // Both halves have to change together, as each face looks at its own half-edge.
    EXPECT_TRUE(m.get_edge(0).is_drawn());
    EXPECT_TRUE(m.get_edge(3).is_drawn());
}

TEST(VisibleEdges, ViewIndependentSetKeepsItsFlags)
{
    indexedfaceset m;
    folded_pair(m, 10);
    m.determine_sharp_edges(65);
    // Cleared after the sharp edges are set, so the flags already hold their final values. The
    // view that follows is the one that draws half-edge 0 in SilhouetteIsNotASharpEdge; unchanged
    // flags thus show that the call left them alone.
    m.m_view_dependent_edges = false;
    const std::vector<bool> before = drawn_flags(m);
    m.determine_visible_edges(camera(V3(0.5, -10, 0), V3(0, 1, 0)), orthographic_projector(), 65);
    EXPECT_EQ(drawn_flags(m), before);
}

TEST(Intersection, NearestHitWinsAndTiesGoToTheLowerFace)
{
    indexedfaceset m;
    // Faces 0 and 1 lie in z = 0, face 2 in z = 1, face 3 repeats face 0.
    fill(m, {V3(0, 0, 0), V3(4, 0, 0), V3(0, 4, 0), V3(0, 0, 1), V3(4, 0, 1), V3(0, 4, 1)},
         {{0, 1, 2}, {0, 2, 1}, {3, 4, 5}, {0, 1, 2}});
    double t = 0;
    // 99 is no face here, so a hit that failed to write the index would show.
    std::uint32_t f = 99;
    // From z = 5 the ray meets face 2 at t = 4 and the faces in z = 0 only at t = 5. The direction
    // has length 1, so t is the distance.
    ASSERT_TRUE(m.intersection(V3(1, 1, 5), V3(0, 0, -1), t, f));
    EXPECT_EQ(f, 2u);
    EXPECT_DOUBLE_EQ(t, 4.0);
    // This ray starts below face 2. The faces in z = 0 all lie at t = 0.5, and the lowest index is
    // reported.
    ASSERT_TRUE(m.intersection(V3(1, 1, 0.5), V3(0, 0, -1), t, f));
    EXPECT_EQ(f, 0u);
    EXPECT_DOUBLE_EQ(t, 0.5);
    // Behind the origin and beside the faces: no hit.
    EXPECT_FALSE(m.intersection(V3(1, 1, -1), V3(0, 0, -1), t, f));
    // The planes are ahead of this ray, but x + y = 10 lies outside the triangles, which end at x
    // + y = 4.
    EXPECT_FALSE(m.intersection(V3(5, 5, 5), V3(0, 0, -1), t, f));
}

TEST(Bounds, MinimumAndMaximumOfTheVertices)
{
    indexedfaceset m;
    // The extremes are spread over the vertices: the smallest x, y and z come from vertices 1, 0
    // and 2, the largest from 2, 1 and 0. No single vertex gives either corner.
    fill(m, {V3(1, -2, 3), V3(-4, 5, 0.5), V3(2, 0, -6)}, {{0, 1, 2}});
    V3 lo, hi;
    m.get_bounds(lo, hi);
    EXPECT_EQ(lo, V3(-4, -2, -6));
    EXPECT_EQ(hi, V3(2, 5, 3));
}

TEST(Transform, MovesVerticesAndRecomputesNormals)
{
    indexedfaceset m;
    flat_square(m);
    matrix<double, 4> r;
    make_rotation_matrix(r, 90, 1, 0, 0);
    matrix<double, 4> t;
    make_translation_matrix(t, 10, 0, 0);
    // The rotation on the right acts first: vertex 2 goes from (1, 1, 0) to (1, 0, 1) and then to
    // (11, 0, 1). The normals turn from +z to -y and must not pick up the shift by 10.
    m.apply_transform(t * r);
    const V3 p = m.get_vertex(2);
    EXPECT_NEAR(p.x, 11, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_NEAR(p.z, 1, 1e-12);
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(m.get_normal(i).y, -1, 1e-12);
        EXPECT_NEAR(m.get_normal(i).z, 0, 1e-12);
    }
}

TEST(Styles, SetStyleReplacesAnExistingStyleOnly)
{
    indexedfaceset m;
    m.m_styles.resize(1);
    const graphics::style red("red", graphics::brush(graphics::color(255, 0, 0)), graphics::pen());
    // Index 5 is past the single style. The call is ignored: it neither adds styles nor touches
    // the one at 0.
    m.set_style(5, red);
    EXPECT_EQ(m.num_styles(), 1u);
    EXPECT_EQ(m.get_style(0).name, "");
    m.set_style(0, red);
    EXPECT_EQ(m.get_style(0).name, "red");
    EXPECT_EQ(m.get_style(0).brush, red.brush);
}

TEST(Swap, ExchangesGeometryAndKeepsCornerDataAndSettings)
{
    indexedfaceset a, b;
    cube(a);
    // Two vertices and no faces, so every count differs from the cube's and a field that was not
    // swapped shows up.
    fill(b, {V3(0, 0, 0), V3(1, 0, 0)}, {});
    b.m_lines.resize(1);
    b.set_texture_id(7);
    b.m_normals.resize(1);
    a.swap(b);
    EXPECT_EQ(a.num_vertices(), 2u);
    EXPECT_EQ(b.num_vertices(), 8u);
    EXPECT_EQ(a.num_lines(), 1u);
    EXPECT_EQ(b.num_faces(), 12u);
    EXPECT_EQ(b.num_edges(), 36u);
    // Corner normals and settings stayed where they were.
    EXPECT_EQ(a.m_normals.size(), 36u);
    // b now has 36 half-edges but still one corner normal. After a swap the corner data no longer
    // fits the faces, so normals have to be computed again before they are read by corner.
    EXPECT_EQ(b.m_normals.size(), 1u);
    EXPECT_EQ(b.get_texture_id(), 7u);
    // The half-edges moved with the faces they point into.
    expect_consistent_links(b);
}

} // namespace graphics_indexedfaceset_test
