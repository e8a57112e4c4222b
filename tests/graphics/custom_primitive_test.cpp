// Custom meshes, the global mesh map and the custom primitive: mesh ids,
// styles, merging primitives and building the mesh.
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

#include <memory>

namespace graphics_custom_primitive_test {

using namespace primitives;
using graphics::custom_mesh;
using graphics::custom_mesh_face;
using V3 = vector3<double>;

// Two different brushes, so the brush of a built face tells which style coloured it.
const graphics::brush red(graphics::color(255, 0, 0));
const graphics::brush green(graphics::color(0, 255, 0));
const graphics::pen thick(graphics::color(0, 0, 0), 5);

// Files a mesh in the global map for the test and removes it afterwards.
class filed_mesh
{
public:
    // The name is copied in the initializer, before the mesh is moved into the map. It must not be
    // in the map yet: emplace would keep the earlier entry, and the destructor here would then
    // remove that one.
    explicit filed_mesh(std::unique_ptr<custom_mesh> m) : m_name(m->m_name)
    {
        graphics::get_global_mesh_map().emplace(m_name, std::move(m));
    }
    // The map owns the mesh, so erasing the entry also frees it. A primitive that named the mesh
    // keeps the name.
    ~filed_mesh() { graphics::get_global_mesh_map().erase(m_name); }
    custom_mesh& mesh() { return *graphics::get_global_mesh_map().at(m_name); }

private:
    std::string m_name;
};

// Two triangles over four vertices spanning (0, 0, 0) to (10, 20, 30), styled "wood" and "metal".
std::unique_ptr<custom_mesh> two_styled_triangles(const std::string& name)
{
    auto m = std::make_unique<custom_mesh>(name);
    m->m_vertices = {V3(0, 0, 0), V3(10, 0, 0), V3(10, 20, 30), V3(0, 20, 0)};
    // The last argument is a style index, which gets its meaning from the order of the add_style
    // calls below: "wood" is 0 and "metal" is 1. Swapping those calls would recolour the faces.
    m->m_faces = {custom_mesh_face(0, 1, 2, 0), custom_mesh_face(0, 2, 3, 1)};
    m->add_style("wood", red, graphics::pen());
    m->add_style("metal", green, thick);
    return m;
}

TEST(CustomMesh, StylesSwapAndTheMapOwningItsMeshes)
{
    custom_mesh a("a"), b("b");
    a.add_style("s", red, thick);
    a.m_vertices.push_back(V3(1, 2, 3));
    ASSERT_EQ(a.m_styles.size(), 1u);
    EXPECT_EQ(a.m_styles[0].name, "s");
    EXPECT_EQ(a.m_styles[0].pen, thick);
    EXPECT_EQ(a.m_styles[0].texture_info.texture_id, 0u);
    a.swap(b);
    EXPECT_EQ(a.m_name, "b");
    EXPECT_TRUE(a.m_vertices.empty());
    EXPECT_EQ(b.m_styles.size(), 1u);

    auto& map = graphics::get_global_mesh_map();
    // Both calls must return the same object, since meshes filed in one place are looked up by
    // name in another.
    EXPECT_EQ(&map, &graphics::get_global_mesh_map());
    EXPECT_TRUE(map.emplace("t", std::make_unique<custom_mesh>("t")).second);
    // An entry of the same name stays; the newcomer is freed with its holder.
    EXPECT_FALSE(map.emplace("t", std::make_unique<custom_mesh>("other")).second);
    EXPECT_EQ(map.at("t")->m_name, "t");
    map.erase("t"); // frees the mesh (checked by the leak sanitizer)
}

TEST(CustomPrimitive, SetMeshIdTakesStylesAndBoundingBox)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom c;
    // Building first clears the dirty flag, so the flag seen below was set by set_mesh_id.
    c.get_mesh();
    // The primitive takes over the mesh's styles and the box around its vertices at this moment.
    // The faces are fetched from the map later, when get_mesh builds.
    c.set_mesh_id("grip");
    EXPECT_TRUE(c.is_dirty());
    EXPECT_EQ(c.get_mesh_id(), "grip");
    ASSERT_EQ(c.get_styles().size(), 2u);
    EXPECT_EQ(c.get_styles()[1].name, "metal");
    const boundingbox b = c.get_boundingbox();
    // The vertices span 0..10, 0..20 and 0..30, so the centre is half of each, and width, height
    // and depth follow x, y and z.
    EXPECT_EQ(b.get_center(), V3(5, 10, 15));
    EXPECT_EQ(b.get_width(), 10.0);
    EXPECT_EQ(b.get_height(), 20.0);
    EXPECT_EQ(b.get_depth(), 30.0);

    // An unknown name keeps the styles and the box.
    c.get_mesh();
    c.set_mesh_id("unknown");
    EXPECT_TRUE(c.is_dirty());
    EXPECT_EQ(c.get_mesh_id(), "unknown");
    EXPECT_EQ(c.get_styles().size(), 2u);
    EXPECT_EQ(c.get_boundingbox().get_width(), 10.0);

    // A mesh without vertices gives the zero box.
    filed_mesh empty(std::make_unique<custom_mesh>("empty"));
    // Unlike an unknown name, a mesh that is found replaces what was there even when it has
    // nothing to offer: the box falls back to zero and the style list becomes empty.
    c.set_mesh_id("empty");
    EXPECT_TRUE(c.get_boundingbox().is_degenerate());
    EXPECT_TRUE(c.get_styles().empty());
}

TEST(CustomPrimitive, BuildsTheNamedMeshColouredByStyle)
{
    filed_mesh filed(two_styled_triangles("grip"));
    // With two styles the valid indices are 0 and 1. Index 7 is no error; the face falls back to
    // the brush and pen of the primitive itself.
    filed.mesh().m_faces.push_back(custom_mesh_face(1, 2, 3, 7)); // no such style
    custom c;
    // This brush differs from red and green, so the fallback cannot be mistaken for one of the
    // styles.
    c.set_brush(graphics::brush(graphics::color(1, 2, 3)));
    c.set_mesh_id("grip");
    const indexedfaceset& m = c.get_mesh();
    ASSERT_EQ(m.num_vertices(), 4u);
    ASSERT_EQ(m.num_faces(), 3u);
    EXPECT_EQ(m.num_styles(), 2u);
    EXPECT_EQ(m.get_face(0).m_brush, red);
    EXPECT_EQ(m.get_face(1).m_brush, green);
    EXPECT_EQ(m.get_face(1).m_pen, thick);
    EXPECT_EQ(m.get_face(1).m_style, 1);
    EXPECT_EQ(m.get_face(2).m_brush, c.get_brush());
    EXPECT_EQ(m.get_face(2).m_pen, c.get_pen());

    // Styles changed on the primitive colour the faces at the next build.
    c.set_style("wood", green, thick);
    EXPECT_EQ(c.get_mesh().get_face(0).m_brush, green);
}

TEST(CustomPrimitive, MeshGoneFromTheMapShowsNothing)
{
    custom c;
    {
        // The guard lives until the end of this block, so the mesh is in the map for the first
        // build and gone for the second.
        filed_mesh filed(two_styled_triangles("temporary"));
        c.set_mesh_id("temporary");
        EXPECT_EQ(c.get_mesh().num_faces(), 2u);
    }
    // Removing a mesh from the map tells the primitive nothing. The rebuild has to be requested by
    // hand, otherwise the two faces of the previous build would still be shown.
    c.set_dirty(true);
    const indexedfaceset& m = c.get_mesh();
    EXPECT_EQ(m.num_faces(), 0u);
    EXPECT_EQ(m.num_vertices(), 0u);
    EXPECT_EQ(m.num_styles(), 2u) << "the styles still come from the primitive";
}

TEST(CustomPrimitive, BadFaceIndexOfAMeshThrows)
{
    auto bad = two_styled_triangles("bad");
    // Four vertices make 0..3 valid, so 4 is the first index outside. The face is the third one
    // and appears in the message as face 2, counted from zero.
    bad->m_faces.push_back(custom_mesh_face(0, 1, 4, 0));
    filed_mesh filed(std::move(bad));
    custom c;
    c.set_mesh_id("bad");
    // The exception is caught by hand because its text is compared as well; reaching FAIL means
    // that nothing was thrown.
    try {
        c.get_mesh();
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "custom mesh 'bad' face 2 names vertex 4, but there are 4 vertices");
    }
    // The flag must survive a failed build, or a later get_mesh would take the unfinished mesh for
    // a current one.
    EXPECT_TRUE(c.is_dirty());
}

TEST(CustomPrimitive, AddPrimitiveMergesVerticesAndAppendsFaces)
{
    custom c;
    box b(10, 20, 30);
    c.add_primitive(b, "body");
    ASSERT_EQ(c.get_own_mesh().m_vertices.size(), 8u);
    EXPECT_EQ(c.get_own_mesh().m_faces.size(), 12u);
    // Vertices are merged but faces are not compared, so the same box again adds 12 more triangles
    // over the same 8 vertices. The style name "body" is found and reused.
    c.add_primitive(b, "body");
    EXPECT_EQ(c.get_own_mesh().m_vertices.size(), 8u) << "every vertex lies within 1e-6 of one merged before";
    EXPECT_EQ(c.get_own_mesh().m_faces.size(), 24u);
    ASSERT_EQ(c.get_styles().size(), 1u);
    EXPECT_EQ(c.get_styles()[0].name, "body");
    EXPECT_EQ(c.get_styles()[0].brush, graphics::brush());
    EXPECT_EQ(c.get_styles()[0].pen, graphics::pen());
    EXPECT_EQ(c.get_own_mesh().m_faces[23].m_style, 0u);
    // Adding primitives does not extend the box, which stays at zero in spite of the eight
    // vertices; in these tests it comes from set_mesh_id.
    EXPECT_TRUE(c.get_boundingbox().is_degenerate());

    // A second style name appends one style; faces take its index.
    c.add_primitive(b, "door");
    EXPECT_EQ(c.get_styles().size(), 2u);
    EXPECT_EQ(c.get_own_mesh().m_faces.back().m_style, 1u);
}

TEST(CustomPrimitive, AddPrimitiveBringsPointsIntoItsOwnSpace)
{
    custom c;
    // The target is moved as well, so a point has to go from box space to world space and from
    // there into the target's space. Without the second step x would come out as 100 below instead
    // of 0.
    c.set_position(V3(100, 0, 0));
    box b(1, 1, 1);
    b.set_position(V3(100, 0, 50));
    b.set_orientation(V3(0, 1, 0), 90);
    c.add_primitive(b, "");
    // The box corner (1, 0, 0) turned by 90 degrees about y is (0, 0, -1), so in
    // world space (100, 0, 49), and (0, 0, 49) in the custom primitive's space.
    const auto& v = c.get_own_mesh().m_vertices;
    ASSERT_EQ(v.size(), 8u);
    const V3 turned = v[2]; // box vertex 2 is (w, 0, 0)
    // A turn by 90 degrees leaves rounding residue from sine and cosine, hence the tolerance.
    EXPECT_NEAR(turned.x, 0, 1e-9);
    EXPECT_NEAR(turned.y, 0, 1e-9);
    EXPECT_NEAR(turned.z, 49, 1e-9);
}

TEST(CustomPrimitive, EmptyStyleNameWithoutStylesGivesStyleZero)
{
    custom c;
    c.set_brush(red);
    c.add_primitive(box(), "");
    // An empty name creates no style, so index 0 points into an empty list here.
    EXPECT_TRUE(c.get_styles().empty());
    EXPECT_EQ(c.get_own_mesh().m_faces[0].m_style, 0u);
    // Style 0 does not exist: the faces get the primitive's brush.
    EXPECT_EQ(c.get_mesh().get_face(0).m_brush, red);
}

TEST(CustomPrimitive, AddPrimitiveOfACustomSourceMapsItsStylesByName)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom source;
    source.set_mesh_id("grip");
    custom target;
    target.add_primitive(box(), "metal"); // "metal" is style 0 here
    // A custom source brings its own style names, so the name passed here is not used. "wood" is
    // new and becomes style 1, while "metal" is found as style 0; the source's indices 0 and 1
    // thus turn into 1 and 0. The 12 box triangles come first, so its two faces are 12 and 13.
    target.add_primitive(source, "ignored");
    const auto& styles = target.get_styles();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].name, "metal");
    EXPECT_EQ(styles[1].name, "wood");
    const auto& faces = target.get_own_mesh().m_faces;
    ASSERT_EQ(faces.size(), 14u);
    EXPECT_EQ(faces[12].m_style, 1u); // source style 0 "wood"
    EXPECT_EQ(faces[13].m_style, 0u); // source style 1 "metal"
}

TEST(CustomPrimitive, SetStyleTexturesSwitchTexturing)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom c;
    c.set_mesh_id("grip");
    c.get_mesh();
    // No style has this name, so none changes, yet the primitive is marked dirty all the same.
    c.set_style("nothing", red, thick);
    EXPECT_TRUE(c.is_dirty());
    EXPECT_EQ(c.get_styles()[0].brush, red);

    graphics::texture_info textured;
    textured.texture_id = 4;
    c.set_style("metal", green, thick, textured);
    EXPECT_TRUE(c.texturing_enabled());
    EXPECT_EQ(c.get_styles()[1].texture_info.texture_id, 4u);
    graphics::texture_info normal_map;
    // A normal map without a texture is enough to switch texturing on; the call further down, with
    // neither id set, switches it off again.
    normal_map.norm_map_id = 2;
    c.set_style("metal", green, thick, normal_map);
    EXPECT_TRUE(c.texturing_enabled());
    c.set_style("metal", green, thick, graphics::texture_info());
    EXPECT_FALSE(c.texturing_enabled());
}

TEST(CustomPrimitive, SetStylesIsOneSetStyleForEachInOrder)
{
    auto m = std::make_unique<custom_mesh>("doubled");
    m->m_vertices = {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)};
    m->m_faces = {custom_mesh_face(0, 1, 2, 0)};
    m->add_style("wood", graphics::brush(), graphics::pen());
    m->add_style("metal", graphics::brush(), graphics::pen());
    // The name "wood" occurs twice, at 0 and 2, so the test also covers what a name does when it
    // matches more than one style.
    m->add_style("wood", graphics::brush(), graphics::pen());
    filed_mesh filed(std::move(m));
    graphics::texture_info textured;
    textured.texture_id = 9;
    // "wood" is given twice with different brushes, so the order of application matters, and
    // "glass" matches no style of the mesh.
    const std::vector<graphics::style> given = {graphics::style("wood", red, thick),
                                                graphics::style("glass", green, thick),
                                                graphics::style("wood", green, graphics::pen())};
    graphics::style metal("metal", red, graphics::pen());
    metal.texture_info = textured;

    custom one_by_one, at_once;
    for (custom* c : {&one_by_one, &at_once}) {
        // Both primitives start from the same styles and a finished build, so later differences
        // come from the way the styles were set.
        c->set_mesh_id("doubled");
        c->get_mesh();
    }
    for (const graphics::style& s : given)
        one_by_one.set_style(s.name, s.brush, s.pen, s.texture_info);
    one_by_one.set_style(metal.name, metal.brush, metal.pen, metal.texture_info);
    std::vector<graphics::style> all = given;
    all.push_back(metal);
    at_once.set_styles(all);

    ASSERT_EQ(at_once.get_styles().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const graphics::style &a = at_once.get_styles()[i], &b = one_by_one.get_styles()[i];
        EXPECT_EQ(a.name, b.name) << i;
        EXPECT_EQ(a.brush, b.brush) << i;
        EXPECT_EQ(a.pen, b.pen) << i;
        EXPECT_EQ(a.texture_info.texture_id, b.texture_info.texture_id) << i;
    }
    // Index 2 is the second "wood", so a repeated name is not resolved to its first entry alone.
    EXPECT_EQ(at_once.get_styles()[2].brush, green) << "the last of a name wins";
    EXPECT_TRUE(at_once.texturing_enabled());
    EXPECT_TRUE(at_once.is_dirty());

    custom untouched;
    untouched.set_mesh_id("doubled");
    untouched.get_mesh();
    // An empty list amounts to no set_style call at all, so the flag cleared by the build above
    // stays cleared.
    untouched.set_styles({});
    EXPECT_FALSE(untouched.is_dirty());
}

TEST(CustomPrimitive, ClearKeepsTheBoundingBox)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom c;
    c.set_mesh_id("grip");
    c.add_primitive(box(), "s");
    // Naming the mesh again replaces the style list but leaves the box's vertices and faces in the
    // own mesh. That gives clear something to remove in each place checked below.
    c.set_mesh_id("grip");
    c.get_mesh();
    c.clear();
    EXPECT_TRUE(c.is_dirty());
    EXPECT_EQ(c.get_mesh_id(), "");
    EXPECT_TRUE(c.get_styles().empty());
    EXPECT_TRUE(c.get_own_mesh().m_vertices.empty());
    EXPECT_TRUE(c.get_own_mesh().m_faces.empty());
    EXPECT_EQ(c.get_boundingbox().get_width(), 10.0);
    // Without a mesh id and without own faces there is nothing left to build, although the
    // bounding box still has its old size.
    EXPECT_EQ(c.get_mesh().num_faces(), 0u);
}

// The texture rotation of the build itself turns the generated coordinates,
// not the one of the build before.
TEST(CustomPrimitive, TextureRotationTakesEffectAtTheNextBuild)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom turned_later, turned_first;
    turned_later.set_mesh_id("grip");
    turned_first.set_mesh_id("grip");
    turned_first.set_texture_rotated(true);
    turned_later.get_mesh();
    // The first build was made unrotated. Changing the setting must lead to a rebuild that already
    // uses the new value while it generates the coordinates.
    turned_later.set_texture_rotated(true);
    const indexedfaceset& a = turned_later.get_mesh();
    const indexedfaceset& b = turned_first.get_mesh();
    // Two faces with three corners each give 6 coordinates.
    ASSERT_EQ(a.num_texcoords(), 6u);
    bool any_different_from_plain = false;
    custom plain;
    plain.set_mesh_id("grip");
    for (std::uint32_t i = 0; i < a.num_texcoords(); ++i) {
        EXPECT_EQ(a.get_texcoord(i).m_u, b.get_texcoord(i).m_u) << i;
        EXPECT_EQ(a.get_texcoord(i).m_v, b.get_texcoord(i).m_v) << i;
        // Comparing the two rotated meshes alone would also pass if rotation did nothing, so at
        // least one u has to differ from an unrotated build.
        any_different_from_plain |= a.get_texcoord(i).m_u != plain.get_mesh().get_texcoord(i).m_u;
    }
    EXPECT_TRUE(any_different_from_plain);
}

TEST(CustomPrimitive, CopyKeepsOwnMeshStylesBoxAndId)
{
    filed_mesh filed(two_styled_triangles("grip"));
    custom c;
    c.add_primitive(box(), "s");
    // Naming the mesh after the box was added replaces style "s" by the mesh's two styles, while
    // the 8 box vertices remain. The copy therefore has to carry parts from both sources.
    c.set_mesh_id("grip");
    std::unique_ptr<custom> copy(c.clone());
    EXPECT_EQ(copy->get_mesh_id(), "grip");
    EXPECT_EQ(copy->get_own_mesh().m_vertices.size(), 8u);
    EXPECT_EQ(copy->get_styles().size(), 2u);
    EXPECT_EQ(copy->get_boundingbox().get_depth(), 30.0);
}

} // namespace graphics_custom_primitive_test
