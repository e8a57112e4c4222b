// Face-set texturing: the style and settings taken from a primitive, box-mapped
// texture coordinates, tangent frames and smoothed corner normals.
#include "graphics/indexedfaceset.h"

#include "mesh_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace graphics_face_texturing_test {

using namespace meshtest;

// Compares by component, for results that carry rounding; where a value must match to the last
// bit, the tests use EXPECT_EQ on the vectors instead. A failure is reported at these lines and
// not at the caller.
void expect_near(const V3& actual, const V3& expected, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The values differ from those of an untouched style, which has texture id 0, no texturing and
// scale 1. The pairs differ within themselves as well, 12 and 13 or 2.0 and 0.5, so a lost or
// swapped setting shows.
primitive_texturing textured_settings()
{
    primitive_texturing p;
    p.material_ref = "oak-7";
    p.brush = graphics::brush(graphics::color(10, 20, 30));
    p.pen = graphics::pen(graphics::color(1, 2, 3), 2);
    p.texturing = true;
    p.texture_id = 12;
    p.norm_map_id = 13;
    p.texture_rotated = true;
    p.texture_mode = graphics::texture_mode(3);
    p.texgen_mode = graphics::texgen_mesh;
    p.scale_u = 2.0;
    p.scale_v = 0.5;
    return p;
}

// The getters of the primitive base object, as the templates read them.
class stub_primitive
{
public:
    // No base class is involved: the template needs just these names and usable return types, so
    // renaming a getter here breaks the build of the test that passes this stub.
    std::string get_material_ref_id() const { return "walnut"; }
    graphics::brush get_brush() const { return graphics::brush(graphics::color(255, 255, 192)); }
    graphics::pen get_pen() const { return graphics::pen(); }
    bool texturing_enabled() const { return true; }
    unsigned get_texture_id() const { return 4; }
    unsigned get_norm_map_id() const { return 0; }
    bool texture_rotated() const { return false; }
    graphics::texture_mode get_texture_mode() const { return graphics::texture_mode(1); }
    graphics::texgen_mode get_texgen_mode() const { return graphics::texgen_box; }
    // The first value is the scale along u and the second along v; they differ so that an exchange
    // is noticed.
    std::pair<double, double> get_texture_scale() const { return {3.0, 4.0}; }
};

TEST(StandardStyle, OneStyleFromThePrimitive)
{
    indexedfaceset m;
    // Starting with three styles shows that building the standard style replaces the list instead
    // of adding to it.
    m.m_styles.resize(3);
    const primitive_texturing p = textured_settings();
    m.build_standard_style(p);
    ASSERT_EQ(m.num_styles(), 1u);
    const graphics::style& s = m.get_style(0);
    EXPECT_EQ(s.name, "std");
    EXPECT_EQ(s.material_ref, "oak-7");
    EXPECT_EQ(s.brush, p.brush);
    EXPECT_EQ(s.pen, p.pen);
    // The settings passed in have texturing on and texture 12, but the standard style takes over
    // just the material, brush and pen. Texture settings arrive through set_texture_params.
    EXPECT_EQ(s.texture_info.texture_id, 0u);
    EXPECT_EQ(s.texture_info.norm_map_id, 0u);
    EXPECT_FALSE(s.texture_info.textured);
    EXPECT_EQ(s.texture_info.texgen_mode, graphics::texgen_box);
    EXPECT_EQ(s.texture_info.scale_x, 1.0);
}

TEST(TextureParams, OneStyleTakesThePrimitivesSettings)
{
    indexedfaceset m;
    flat_square(m);
    // With a single style the settings go both to the face set and to that style, so the checks
    // below look at each value in two places.
    m.set_texture_params(textured_settings());
    ASSERT_EQ(m.num_styles(), 1u);
    const graphics::texture_info& ti = m.get_style(0).texture_info;
    EXPECT_TRUE(m.get_textured());
    EXPECT_TRUE(ti.textured);
    EXPECT_EQ(m.get_texture_id(), 12u);
    EXPECT_EQ(ti.texture_id, 12u);
    EXPECT_EQ(m.get_normal_map_id(), 13u);
    EXPECT_EQ(ti.norm_map_id, 13u);
    EXPECT_TRUE(m.texture_rotated());
    EXPECT_EQ(m.get_texture_mode(), graphics::texture_mode(3));
    EXPECT_EQ(ti.texture_mode, graphics::texture_mode(3));
    EXPECT_EQ(ti.texgen_mode, graphics::texgen_mesh);
    EXPECT_EQ(m.m_texture_scale_u, 2.0);
    EXPECT_EQ(ti.scale_y, 0.5);
    // Texgen mode 0 makes no coordinates; the faces keep theirs (none here).
    EXPECT_EQ(m.num_texcoords(), 0u);
    // The tangent list has one entry per corner, 2 * 3 = 6, even though there are no coordinates
    // to derive a direction from; the entries are then zero.
    EXPECT_EQ(m.m_tangents.size(), 6u);
    EXPECT_EQ(m.get_tangent(0), V3());
}

TEST(TextureParams, ReadsAPrimitiveThroughItsGetters)
{
    indexedfaceset m;
    flat_square(m);
    m.set_texture_params(stub_primitive());
    EXPECT_EQ(m.get_style(0).material_ref, "walnut");
    EXPECT_EQ(m.get_texture_id(), 4u);
    EXPECT_EQ(m.m_texture_scale_v, 4.0);
    // Texgen mode 1: box coordinates with the scale (3, 4) at corners (1, 0, 0) and (1, 1, 0).
    ASSERT_EQ(m.num_texcoords(), 6u);
    EXPECT_EQ(m.get_texcoord(1).m_u, 3.0f);
    EXPECT_EQ(m.get_texcoord(2).m_v, 4.0f);
}

TEST(TextureParams, SeveralStylesKeepTheirOwnTextureSettings)
{
    indexedfaceset m;
    cube(m);
    // The styles get the scales 1, 2 and 3, and faces take them in turn, so face 4 has style 4 % 3
    // = 1 with scale 2.
    m.m_styles.resize(3);
    for (std::uint32_t s = 0; s < 3; ++s)
        m.m_styles[s].texture_info.scale_x = s + 1.0;
    for (std::uint32_t f = 0; f < 12; ++f)
        m.m_faces[f].m_style = f % 3;
    primitive_texturing p = textured_settings();
    // The shared settings ask for texgen_mesh and rotation. This test reads plain box coordinates,
    // so both are changed.
    p.texgen_mode = graphics::texgen_box;
    p.texture_rotated = false;
    m.set_texture_params(p);
    // With several styles the primitive's settings are not imposed on the set: texture 12 and
    // scale 2.0 were passed, yet id 0 and scale 1 remain.
    EXPECT_FALSE(m.get_textured());
    EXPECT_EQ(m.get_texture_id(), 0u);
    EXPECT_EQ(m.m_texture_scale_u, 1.0);
    EXPECT_EQ(m.get_style(1).texture_info.texture_id, 0u);
    EXPECT_EQ(m.get_style(2).texture_info.scale_x, 3.0);
    // Face 4 (style 1, plane z = 0) maps corner (1, 0, 0) with its style's scale 2.
    EXPECT_EQ(m.get_face(4).m_vertex[0], 2u);
    EXPECT_EQ(m.get_texcoord(m.get_face(4).m_texcoord[0]).m_u, 2.0f);
}

// A corner of the box with the coordinates expected for it. The three sides 2, 1 and 3 differ, so
// each expected number tells which axis it came from.
struct box_mapping_case
{
    std::uint32_t face;   // face of the box (2, 1, 3)
    std::uint32_t corner; // corner k of that face
    bool rotated;
    float u, v;
};

// Holds no state and just supplies the parameter. The instantiated suite is called
// Table/BoxMapping, so the plain tests named BoxMapping below do not clash with it.
class BoxMapping : public testing::TestWithParam<box_mapping_case>
{
};

TEST_P(BoxMapping, CornerOfTheBoxMapsByTheFacesPrincipalAxis)
{
    const box_mapping_case c = GetParam();
    indexedfaceset m;
    cube(m, 2, 1, 3);
    m.m_styles.resize(1);
    // The rotation has to be set before the coordinates are generated, because they are computed
    // with the value found then.
    m.set_texture_rotated(c.rotated);
    m.gen_texcoords_box();
    ASSERT_EQ(m.num_texcoords(), 36u);
    const face& f = m.get_face(c.face);
    // Corners are not shared between faces, so 12 faces yield 36 coordinates, and face 3, corner 2
    // uses 3 * 3 + 2 = 11. Sharing by vertex could not work: vertex 5 maps to (2, 1) on the z face
    // but to (3, 1) on the x face.
    EXPECT_EQ(f.m_texcoord[c.corner], 3 * c.face + c.corner);
    const texcoord& tc = m.get_texcoord(f.m_texcoord[c.corner]);
    // Unrotated, the x face gives (z, y), the y face (x, z) and the z face (x, y). Rotation turns
    // (u, v) into (-v, u) on the x and z faces, for example (3, 1) into (-1, 3), but simply
    // exchanges them on the y face, (2, 3) into (3, 2).
    EXPECT_EQ(tc.m_u, c.u);
    EXPECT_EQ(tc.m_v, c.v);
}

// Corner (2, 1, 3) is vertex 5: corner 2 of face 0 (z = 3), corner 2 of face 3
// (x = 2) and corner 1 of face 8 (y = 1).
INSTANTIATE_TEST_SUITE_P(Table, BoxMapping,
                         testing::Values(box_mapping_case{3, 2, false, 3, 1}, box_mapping_case{3, 2, true, -1, 3},
                                         box_mapping_case{8, 1, false, 2, 3}, box_mapping_case{8, 1, true, 3, 2},
                                         box_mapping_case{0, 2, false, 2, 1}, box_mapping_case{0, 2, true, -1, 2}));

TEST(BoxMapping, PrincipalAxisIsTheLargestNormalComponentWithTiesInAxisOrder)
{
    // Matrices that tell the axis apart: u is the corner's x, y or z.
    std::array<matrix2x3, 3> pick{};
    for (unsigned a = 0; a < 3; ++a)
        pick[a].m[0][a] = 1;
    // The point is (1, 2, 3), so u reads 1, 2 or 3 for x, y or z. Sizes are compared without sign:
    // -0.9 selects z, and 0.5 against -0.5 is a tie that goes to the earlier axis. A zero normal
    // ends at x.
    const std::pair<V3, float> cases[] = {{V3(0.6, 0.6, 0.53), 1}, {V3(0, 0.5, -0.5), 2}, {V3(-0.5, 0, 0.5), 1},
                                          {V3(0.1, 0.2, -0.9), 3}, {V3(0, 0, 0), 1}};
    for (const auto& [normal, u] : cases) {
        indexedfaceset m;
        // All three corners are the same point, so each yields the same u. Such a triangle has no
        // usable normal, which is why one is assigned below.
        fill(m, {V3(1, 2, 3), V3(1, 2, 3), V3(1, 2, 3)}, {{0, 1, 2}});
        m.m_texcoords.resize(3);
        m.m_faces[0].m_normal = normal;
        m.gen_texcoords_for_face(pick, {}, 0);
        EXPECT_EQ(m.get_texcoord(0).m_u, u) << normal.x << " " << normal.y << " " << normal.z;
    }
}

TEST(BoxMapping, FacesWithoutAValidStyleKeepTheirCoordinateIndices)
{
    indexedfaceset m;
    flat_square(m);
    m.m_styles.resize(1);
    m.m_faces[1].m_style = -1;
    // Face 1 would otherwise receive the indices 3 to 5, so a 7 that is still there proves that
    // the face was skipped.
    m.m_faces[1].m_texcoord[0] = 7;
    m.gen_texcoords_box();
    EXPECT_EQ(m.get_face(0).m_texcoord[2], 2u);
    EXPECT_EQ(m.get_face(1).m_texcoord[0], 7u);
}

TEST(TangentSpace, FlatSquareSharesOneTangentFrame)
{
    indexedfaceset m;
    flat_square(m);
    m.m_styles.resize(1);
    m.gen_texcoords_box();
    // Works from the coordinates, so these must exist first. On this square u grows with x, which
    // makes the tangent (1, 0, 0).
    m.compute_tangent_space();
    expect_near(m.get_face(0).m_tangent, V3(1, 0, 0));
    EXPECT_EQ(m.get_face(1).m_tangent, m.get_face(0).m_tangent);
    EXPECT_EQ(m.get_face(1).m_bitangent, m.get_face(0).m_bitangent);
    // The bitangent must lie along y; its sign is left open.
    EXPECT_NEAR(std::fabs(m.get_face(0).m_bitangent.y), 1.0, 1e-12);
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.get_tangent(i), m.get_face(i / 3).m_tangent);
        EXPECT_EQ(m.get_bitangent(i), m.get_face(i / 3).m_bitangent);
    }
}

TEST(TangentSpace, DegenerateOrMissingCoordinatesGiveAZeroFrame)
{
    indexedfaceset m;
    flat_square(m);
    m.m_texcoords.resize(3); // all (0, 0): face 0 is degenerate
    // There are 3 coordinates, so index 3 is the first one missing. Face 0 fails differently: its
    // corners coincide in texture space, so no direction can be derived. Both cases give zero
    // vectors instead of a division by zero.
    m.m_faces[1].m_texcoord[2] = 3;
    m.compute_tangent_space();
    for (std::uint32_t f = 0; f < 2; ++f) {
        EXPECT_EQ(m.get_face(f).m_tangent, V3()) << f;
        EXPECT_EQ(m.get_face(f).m_bitangent, V3()) << f;
    }
}

// The order matters: box coordinates are made for faces with a valid style, hence the resize
// first; tangents need the coordinates, and smoothing starts from the face frames computed last.
void prepare_for_smoothing(indexedfaceset& m)
{
    m.m_styles.resize(1);
    m.gen_texcoords_box();
    m.compute_tangent_space();
}

TEST(Smoothing, ZeroAngleKeepsTheFaceFrames)
{
    indexedfaceset m;
    cube(m);
    prepare_for_smoothing(m);
    // With angle 0 no neighbour contributes, so all 36 corners repeat the frame of their face
    // exactly.
    m.smooth_mesh(0);
    for (std::uint32_t i = 0; i < 36; ++i) {
        const face& f = m.get_face(i / 3);
        EXPECT_EQ(m.get_normal(i), f.m_normal) << i;
        EXPECT_EQ(m.get_tangent(i), f.m_tangent) << i;
        EXPECT_EQ(m.get_bitangent(i), f.m_bitangent) << i;
    }
}

TEST(Smoothing, CylinderSidesSmoothAndCapsStayFlat)
{
    // Twelve sides put neighbouring side faces 360 / 12 = 30 degrees apart, below the smoothing
    // angle of 80, while side and cap meet at 90 degrees, above it. Changing n or the angle must
    // keep it so.
    const unsigned n = 12;
    indexedfaceset m;
    cylinder(m, n);
    prepare_for_smoothing(m);
    m.smooth_mesh(80);
    for (std::uint32_t f = 0; f < 4 * n; ++f) {
        const face& fc = m.get_face(f);
        // The 48 faces are ordered as one cap of 12, then 24 side triangles, then the other cap:
        // 0..11, 12..35 and 36..47.
        const bool cap = f < n || f >= 3 * n;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t i = 3 * f + k;
            const V3& normal = m.get_normal(i);
            if (cap) {
                EXPECT_EQ(normal, fc.m_normal) << i;
                EXPECT_EQ(m.get_tangent(i), fc.m_tangent) << i;
                continue;
            }
            // Horizontal, close to the radial direction of the corner's vertex.
            V3 radial = m.get_vertex(fc.m_vertex[k]);
            radial.y = 0;
            radial.normalize();
            EXPECT_NEAR(normal.length(), 1.0, 1e-12) << i;
            EXPECT_NEAR(normal.y, 0.0, 1e-12) << i;
            // The limit is half of 15 degrees, cos(7.5 degrees) or about 0.991. A flat face normal
            // points 15 degrees away from the radius at its corner, about 0.966, and would fail.
            EXPECT_GT(dot(normal, radial), std::cos(std::numbers::pi / n / 2)) << i;
            EXPECT_LT(dot(normal, fc.m_normal), 1.0 - 1e-6) << i;
            // The tangent frame turned with the normal.
            EXPECT_NEAR(dot(m.get_tangent(i), normal), 0.0, 1e-9) << i;
            EXPECT_NEAR(m.get_tangent(i).length(), 1.0, 1e-9) << i;
            EXPECT_NEAR(dot(m.get_bitangent(i), normal), 0.0, 1e-9) << i;
        }
    }
}

TEST(Smoothing, EqualNormalsAroundAVertexCountOnce)
{
    indexedfaceset m;
    // Faces 0, 1 and 3 lie flat in z = 0 around vertex 0; face 2 is folded by 60 degrees along 0–1.
    const double s = std::sin(std::numbers::pi / 3), c = std::cos(std::numbers::pi / 3);
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), V3(0, 1, 0), V3(0.5, -c, s), V3(-1, 1, 0)},
         {{0, 1, 2}, {0, 2, 3}, {0, 4, 1}, {0, 3, 5}});
    // The two assertions secure the premise: the flat normals must be exactly equal for them to
    // count as one.
    ASSERT_EQ(m.get_face(0).m_normal, m.get_face(1).m_normal);
    ASSERT_EQ(m.get_face(0).m_normal, m.get_face(3).m_normal);
    prepare_for_smoothing(m);
    m.smooth_mesh(80);
    // At vertex 0 of face 2: the bisector of the two distinct normals, not weighted by the count of flat faces.
    V3 expected = m.get_face(0).m_normal + m.get_face(2).m_normal;
    expected.normalize();
    // Entry 6 is face 2, corner 0, by 3 * 2 + 0. Entry 4 below is face 1, corner 1, which is
    // vertex 2.
    expect_near(m.get_normal(6), expected);
    // Vertex 2 of face 1 is shared by faces 0 and 1 only: both flat.
    EXPECT_EQ(m.get_normal(4), V3(0, 0, 1));
}

TEST(Smoothing, DegenerateFaceGivesNoInvalidNumbers)
{
    indexedfaceset m;
    // The second face has its three points on the x axis, so its area is zero and normalising its
    // normal would divide by zero. It shares vertices 0 and 1 with the proper face, so invalid
    // numbers could spread there.
    fill(m, {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(2, 0, 0)}, {{0, 1, 2}, {1, 0, 3}});
    prepare_for_smoothing(m);
    // An angle of 120 degrees lets even perpendicular neighbours contribute to each other.
    m.smooth_mesh(120);
    for (std::uint32_t i = 0; i < 6; ++i)
        for (const V3& v : {m.get_normal(i), m.get_tangent(i), m.get_bitangent(i)}) {
            EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << i;
        }
}

} // namespace graphics_face_texturing_test
