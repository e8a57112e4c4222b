// Parameters, defaults, operations and bounding boxes of the primitive kinds.
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace graphics_primitive_kinds_test {

using namespace primitives;
using primitives::line; // not the face set's line
using V3 = vector3<double>;

// The sizes run along x, y and z in that order and are compared without a tolerance, so callers
// need values whose arithmetic is exact in a double. Failures point to these lines rather than to
// the calling test.
void expect_box(const boundingbox& b, const V3& center, double w, double h, double d)
{
    EXPECT_EQ(b.get_center(), center);
    EXPECT_EQ(b.get_width(), w);
    EXPECT_EQ(b.get_height(), h);
    EXPECT_EQ(b.get_depth(), d);
}

TEST(PrimitiveKinds, ShadowAndCullingDefaults)
{
    // Flags expected straight after creation. path_extrusion is the one row that does not cull
    // back faces.
    const struct
    {
        const char* class_name;
        bool ignore_for_shadows;
        bool backface_culling;
    } kinds[] = {
        {"empty", false, true},
        {"box", false, true},
        {"cylinder", false, true},
        {"cone", false, true},
        {"quad", true, true},
        {"polygon", true, true},
        {"line", true, true},
        {"polyline", true, true},
        {"extruded_polygon", false, true},
        {"mesh", false, true},
        {"path_extrusion", false, false},
        {"arrow", true, true},
        {"crosshair", true, true},
        {"custom", false, true},
        {"text", true, true},
        {"billboard", true, true},
        {"light", true, true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.class_name);
        std::unique_ptr<basic_object> o(get_primitive_factory().create(k.class_name));
        ASSERT_NE(o, nullptr);
        // The name that creates a primitive must also be the one it reports.
        EXPECT_EQ(o->class_id(), k.class_name);
        EXPECT_EQ(o->ignore_for_shadows(), k.ignore_for_shadows);
        EXPECT_EQ(o->get_backface_culling(), k.backface_culling);
        // Cloning goes through the base pointer, so the class id shows whether the copy kept its
        // kind instead of falling back to a base class. The clone belongs to the caller.
        std::unique_ptr<basic_object> c(o->clone());
        EXPECT_EQ(c->class_id(), k.class_name);
    }
    // The constructor with two end points differs from the factory's default line: it does not
    // ignore shadows, whereas the "line" row expects true.
    EXPECT_FALSE(line(V3(0, 0, 0), V3(1, 0, 0)).ignore_for_shadows());
    // An unknown name yields null, not an exception, so callers have to test the result.
    EXPECT_EQ(get_primitive_factory().create("no such class"), nullptr);
}

TEST(Box, DefaultsSizeAndBoundingBox)
{
    box b;
    EXPECT_EQ(b.get_size(), V3(1, 1, 1));
    // The box starts at the origin and grows along the positive axes; it is not centred. Size 1
    // gives the centre 0.5, and 2, 4, 6 below gives (1, 2, 3).
    expect_box(b.get_boundingbox(), V3(0.5, 0.5, 0.5), 1, 1, 1);
    b.set_size(V3(600, 19, 400));
    EXPECT_EQ(b.get_width(), 600.0);
    EXPECT_EQ(b.get_height(), 19.0);
    EXPECT_EQ(b.get_depth(), 400.0);
    EXPECT_TRUE(b.is_dirty());
    expect_box(box(2, 4, 6).get_boundingbox(), V3(1, 2, 3), 2, 4, 6);
}

TEST(Cylinder, DivisionsAndBoundingBox)
{
    cylinder c(10, 2);
    EXPECT_EQ(c.get_number_of_divisions(), 6.0);
    // Height 10 and radius 2: the axis is y with the base at y = 0, so the centre is at y = 5 and
    // the width and depth are the diameter 4.
    expect_box(c.get_boundingbox(), V3(0, 5, 0), 4, 10, 4);
    const struct
    {
        double in;
        double stored;
    } divisions[] = {{7.9, 7}, {0.5, 0}, {-3, 0}, {std::nan(""), 0}, {1e20, 4294967295.0}};
    // Fractions are cut off, so 7.9 becomes 7. Negative values and NaN end at 0, and 1e20 at
    // 4294967295, the largest 32-bit unsigned number. Converting such a double without limiting it
    // first would be undefined behaviour.
    for (const auto& d : divisions) {
        c.set_number_of_divisions(d.in);
        EXPECT_EQ(c.get_number_of_divisions(), d.stored) << d.in;
    }
    EXPECT_EQ(cylinder(1, 1, 12).get_number_of_divisions(), 12.0);
}

TEST(Cone, DefaultsAndBoundingBox)
{
    cone c;
    EXPECT_EQ(c.get_height(), 1.0);
    EXPECT_EQ(c.get_radius(), 0.5);
    expect_box(cone(10, 5).get_boundingbox(), V3(0, 5, 0), 10, 10, 10);
}

TEST(Quad, DefaultsCornersAndTextureCoordinates)
{
    quad q;
    // The default quad is a 2 by 2 square in the plane y = 0 around the origin. std::as_const
    // selects the reading overload, which does not mark the quad dirty.
    EXPECT_EQ(std::as_const(q)[0], V3(-1, 0, 1));
    EXPECT_EQ(std::as_const(q)[1], V3(1, 0, 1));
    EXPECT_EQ(std::as_const(q)[2], V3(1, 0, -1));
    EXPECT_EQ(std::as_const(q)[3], V3(-1, 0, -1));
    EXPECT_EQ(q.get_texcoord(2).m_u, 1.0f);
    EXPECT_EQ(q.get_texcoord(3).m_v, 1.0f);
    const boundingbox b = q.get_boundingbox();
    expect_box(b, V3(0, 0, 0), 2, 0, 2);
    // One extent of zero is enough for a degenerate box, here the height.
    EXPECT_TRUE(b.is_degenerate());

    q.set_texcoord(1, texcoord{0.25f, 0.75f});
    q[2] = V3(4, 1, -1);
    const quad copy(q);
    EXPECT_EQ(copy.get_texcoord(1).m_u, 0.25f);
    EXPECT_EQ(copy.get_texcoord(1).m_v, 0.75f);
    EXPECT_EQ(std::as_const(copy)[2], V3(4, 1, -1));
    // Declared first and assigned afterwards, so that operator= runs and not the copy constructor
    // tested above. Both have to carry the texture coordinates.
    quad assigned;
    assigned = q;
    EXPECT_EQ(assigned.get_texcoord(1).m_v, 0.75f);
}

TEST(QuadDeath, IndexChecks)
{
    quad q;
    // The statement runs in a child process, and the text is matched against its error output. The
    // condition's wording, including the parameter name, is thus part of the test.
    EXPECT_DEATH(q[4], "index < 4");
    EXPECT_DEATH(q.set_texcoord(4, texcoord{}), "index < 4");
}

TEST(Polygon, PointOperations)
{
    polygon p;
    EXPECT_TRUE(p.empty());
    p.add_point(V3(1, 0, 0));
    p.add_point(V3(2, 0, 0));
    p.add_point(V3(1, 0, 0));
    // Removes the first match only: from (1,0,0), (2,0,0), (1,0,0) the last two remain, so index 0
    // now holds (2,0,0).
    p.remove_point(V3(1, 0, 0));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(std::as_const(p)[0], V3(2, 0, 0));
    p.reverse_points();
    EXPECT_EQ(std::as_const(p)[0], V3(1, 0, 0));
    // Written out because EXPECT_THROW checks only the type, and the message matters here too.
    // Index 2 is the first one past the end of two points.
    try {
        (void)p[2];
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    EXPECT_THROW((void)std::as_const(p)[5], std::out_of_range);
    p.clear();
    EXPECT_TRUE(p.empty());
    // A polygon without points still returns a box, and it is degenerate.
    EXPECT_TRUE(p.get_boundingbox().is_degenerate());
}

TEST(ExtrudedPolygon, OutlineExtrusionAndBoundingBox)
{
    extruded_polygon e;
    EXPECT_EQ(e.get_extrusion(), V3(0, 0, 0));
    EXPECT_EQ(e.get_extrusion_scaling(), V3(1, 1, 1));
    e.add_point(V3(0, 0, 0));
    e.add_point(V3(10, 0, 0));
    e.add_point(V3(10, 20, 0));
    e.set_extrusion(V3(0, 0, 50));
    // The extrusion is not part of the box.
    expect_box(e.get_boundingbox(), V3(5, 10, 0), 10, 20, 0);

    // Takes a point, its place on the far cap and the scaling. The extrusion is the target minus
    // the scaled point: 1 - 1 * 2 = -1 in x and 100 - 0 * 1 = 100 in z.
    e.set_scaled_extrusion(V3(1, 0, 0), V3(1, 0, 100), V3(2, 2, 1));
    EXPECT_EQ(e.get_extrusion(), V3(-1, 0, 100));
    EXPECT_EQ(e.get_extrusion_scaling(), V3(2, 2, 1));
    // The far-cap rule puts (1, 0, 0) on (1, 0, 100).
    const V3 a(1, 0, 0), s = e.get_extrusion_scaling(), x = e.get_extrusion();
    EXPECT_EQ(V3(a.x * s.x + x.x, a.y * s.y + x.y, a.z * s.z + x.z), V3(1, 0, 100));

    // The third point goes from (10, 20, 0) to (20, 20, 0) by scaling and to (20, 20, 1) by the
    // offset.
    e.scale_points(V3(2, 1, 1));
    e.offset_points(V3(0, 0, 1));
    EXPECT_EQ(std::as_const(e)[2], V3(20, 20, 1));
    extruded_polygon other;
    other.copy_points(e);
    EXPECT_EQ(other.size(), 3u);
    EXPECT_EQ(std::as_const(other)[1], V3(20, 0, 1));
}

TEST(Line, EndPoints)
{
    line l(V3(1, 2, 3), V3(4, 5, 6));
    EXPECT_EQ(std::as_const(l)[1], V3(4, 5, 6));
    l[0] = V3(0, 0, 0);
    const line copy(l);
    EXPECT_EQ(std::as_const(copy)[0], V3(0, 0, 0));
    // The end points are now (0, 0, 0) and (4, 5, 6), which differ on every axis, yet a line is
    // expected to report a degenerate box.
    EXPECT_TRUE(l.get_boundingbox().is_degenerate());
}

TEST(LineDeath, IndexChecks)
{
    line l;
    polyline p;
    p.add_point(V3());
    // Line and polyline abort on a bad index, unlike polygon, which throws std::out_of_range.
    EXPECT_DEATH(l[2], "index < 2");
    EXPECT_DEATH(p[1], "index < m_points.size()");
}

TEST(PathExtrusion, FlagsAndShadows)
{
    path_extrusion p;
    EXPECT_FALSE(p.closed());
    EXPECT_TRUE(p.capped());
    EXPECT_TRUE(p.polygon_closed());
    EXPECT_FALSE(p.ignore_for_shadows());
    EXPECT_FALSE(p.get_backface_culling());
    // The shadow flag follows the shape: an uncapped extrusion or an open polygon is ignored for
    // shadows. Capping is restored before the polygon is opened, so each check depends on one flag
    // alone.
    p.set_capped(false);
    EXPECT_TRUE(p.ignore_for_shadows());
    p.set_capped(true);
    EXPECT_FALSE(p.ignore_for_shadows());
    p.set_polygon_closed(false);
    EXPECT_TRUE(p.ignore_for_shadows());
    EXPECT_TRUE(p.get_boundingbox().is_degenerate());

    p.add_polygon_vertex(V3(1, 2, 3));
    p.add_polygon_vertex(V3(4, 5, 6));
    p.scale_polygon_vertices(V3(2, 0, 1));
    p.reverse_polygon_vertices();
    // Scaling turns (4, 5, 6) into (8, 0, 6), and reversing moves it from index 1 to 0.
    EXPECT_EQ(p.get_polygon_vertex(0), V3(8, 0, 6));
    p.add_path_vertex(V3(0, 0, 1));
    EXPECT_EQ(p.path_size(), 1u);
    EXPECT_EQ(p.get_path_vertex(0), V3(0, 0, 1));
    p.clear_path();
    p.clear_polygon();
    EXPECT_EQ(p.path_size() + p.polygon_size(), 0u);
}

TEST(Mesh, VerticesAndTriangles)
{
    mesh m;
    EXPECT_EQ(m.add_vertex(V3()), 0u);
    for (int i = 0; i < 4; ++i)
        m.add_vertex(V3(i, 0, 0));
    // add_vertex returns the new vertex's index: 0 for the first, 1 to 4 in the loop, then 5.
    EXPECT_EQ(m.add_vertex(V3()), 5u);
    // The quad is split along the diagonal from its first to its third corner, and both triangles
    // keep the winding.
    m.add_quad(0, 1, 2, 3);
    ASSERT_EQ(m.triangles_size(), 2u);
    EXPECT_EQ(*std::as_const(m).triangles_begin(), mesh::triangle(0, 1, 2));
    EXPECT_EQ(*(std::as_const(m).triangles_begin() + 1), mesh::triangle(0, 2, 3));
    m.clear();
    EXPECT_EQ(m.vertices_size() + m.triangles_size(), 0u);
    EXPECT_TRUE(m.is_dirty());
}

TEST(Markers, ArrowCrosshairTextBillboard)
{
    arrow a;
    EXPECT_EQ(a.get_length(), 10000.0);
    EXPECT_EQ(a.get_head_base(), 1000.0);
    EXPECT_EQ(a.get_head_length(), 1000.0);
    a.set_head_size(20, 40);
    EXPECT_EQ(a.get_head_base(), 20.0);
    EXPECT_EQ(a.get_head_length(), 40.0);

    EXPECT_EQ(crosshair().get_size(), 1.0);

    text t;
    t.set_text("label");
    EXPECT_EQ(t.get_text(), "label");
    // Text has no geometry of its own; even with a label set, its mesh stays empty.
    EXPECT_EQ(t.get_mesh().num_vertices(), 0u);
    EXPECT_EQ(t.get_mesh().num_faces(), 0u);

    billboard b;
    b.set_width(3);
    b.set_height(2);
    const boundingbox bb = b.get_boundingbox();
    // The billboard lies in the plane z = 0, centred on the origin, so its depth is 0.
    expect_box(bb, V3(0, 0, 0), 3, 2, 0);
    EXPECT_TRUE(bb.is_degenerate());
}

} // namespace graphics_primitive_kinds_test
