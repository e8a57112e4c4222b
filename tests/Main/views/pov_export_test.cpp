// POV-Ray scene text: golden files of small designs, the blocks of each kind,
// transforms of children and primitive chains, the C locale and the file.
#include "fixture_room.h"
#include "fixture_scene.h"
#include "support/temp_dir.h"

#include "Main/views/pov_export.h"
#include "Main/views/pov_file.h"

#include "graphics/primitives/all.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace Main_views_pov_export_test {

using V3 = vector3<double>;
using zeltest::fixture_object;
using zeltest::fixture_space;

// Builds small designs in a fixture_space, has views::write_pov_scene turn them into text and
// checks that text. Four designs are compared whole with golden files. Most other tests cut off
// the fixed head with body(), then look for blocks of text or read the numbers of the first matrix
// back. The last two go through views::export_pov_file and check the file on disk and the error.
// export_text() uses the same camera and projector for each design, so its texts differ only by
// the design.
std::string export_text(const fixture_space& space)
{
    const camera cam(V3(3000, 2000, 8000), V3(0, 0, -1));
    const perspective_projector proj(75.0, 4.0 / 3.0, 100.0, 100000.0);
    std::ostringstream os;
    views::write_pov_scene(space, cam, proj, os);
    return os.str();
}

std::string golden(const std::string& name)
{
    return zeltest::read_file(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "views" / name);
}

// The part after the fixed head (the two fixed lights end with two blank lines).
std::string body(const std::string& text)
{
    // The end of the second fixed light. A change to that light or to the blank lines after it has
    // to be made here as well.
    const std::string marker = "translate <40000, 50000, 20000>\n}\n\n\n";
    const std::size_t at = text.find(marker);
    // Without the marker the whole text comes back, so a test that expects an empty or short body
    // fails instead of passing by accident.
    return at == std::string::npos ? text : text.substr(at + marker.size());
}

// A white box of 600 x 2000 x 580 at (1000, 0, 0) in an object at the origin.
void box_design(fixture_space& space)
{
    fixture_object& o = space.add_object("Box cabinet");
    o.add(zeltest::make_box(600, 2000, 580, graphics::color(255, 255, 255, 255))).set_position(V3(1000, 0, 0));
}

void empty_design(fixture_space& space)
{
    // A bare basic_object has no surface, so the design holds a primitive and still adds nothing
    // to the scene text.
    space.add_primitive(std::make_unique<primitives::basic_object>());
}

void transparency_design(fixture_space& space)
{
    fixture_object& o = space.add_object("Glass");
    // Alpha 128 of 255 is about half transparent, while the box design is opaque.
    o.add(zeltest::make_box(500, 500, 40, graphics::color(100, 150, 200, 128)));
}

void reflection_design(fixture_space& space)
{
    fixture_object& o = space.add_object("Mirror");
    o.add(zeltest::make_box(1000, 1500, 20, graphics::color(200, 100, 50, 255, 0.5, 1.0f)));
}

// Holds a function that fills a space, not a finished design, so each test builds into a
// fixture_space of its own.
struct golden_case
{
    const char* file;
    std::function<void(fixture_space&)> build;
};

class PovGolden : public testing::TestWithParam<golden_case>
{
};

TEST_P(PovGolden, TextIsTheGoldenFile)
{
    fixture_space space;
    GetParam().build(space);
    EXPECT_EQ(export_text(space), golden(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Designs, PovGolden,
                         testing::Values(golden_case{"box.pov", box_design}, golden_case{"empty.pov", empty_design},
                                         golden_case{"transparency.pov", transparency_design},
                                         golden_case{"reflection.pov", reflection_design}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // Names of parameterised tests may hold only letters, digits and
                             // underscores, so "box.pov" becomes "box".
                             return name.substr(0, name.find('.'));
                         });

TEST(PovExport, BoxIsElevenLinesWithMatrixAndPigment)
{
    fixture_space space;
    box_design(space);
    // The size becomes the far corner and the position becomes the last matrix row. Colour bytes
    // are divided by 255, so 255 gives 1, and full alpha gives 0 as the fourth rgbf number.
    EXPECT_EQ(body(export_text(space)), "// Box cabinet\n"
                                        "box\n"
                                        "{\n"
                                        "  <0, 0, 0>, <600, 2000, 580>\n"
                                        "  matrix <\n"
                                        "    1, 0, 0,\n"
                                        "    0, 1, 0,\n"
                                        "    0, 0, 1,\n"
                                        "    1000, 0, 0\n"
                                        "  >\n"
                                        "  pigment { color rgbf <1, 1, 1, 0> }\n"
                                        "}\n");
}

TEST(PovExport, EmptyDesignHasCameraLightsAndSettingsOnly)
{
    fixture_space space;
    empty_design(space);
    const std::string text = export_text(space);
    // rfind with position 0 can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(text.rfind("#version 3.5;\n\n\n// ----------------------------------------\n\ncamera\n{\n", 0), 0u);
    EXPECT_NE(text.find("  location <3000, 2000, 8000>\n"), std::string::npos);
    EXPECT_NE(text.find("  angle 75\n"), std::string::npos);
    EXPECT_NE(text.find("  translate <3000, 2000, 8000>\n}\n"), std::string::npos);
    EXPECT_NE(text.find("sky_sphere"), std::string::npos);
    // This also proves that body() found its marker, since otherwise it would return the whole
    // text.
    EXPECT_EQ(body(text), "");
}

TEST(PovExport, CameraLooksAlongItsDirectionAfterSixDigits)
{
    // Far from the origin, P + direction would round back onto P.
    const camera cam(V3(52000, 30000, 60000), V3(-0.6, -0.3, -0.74));
    // With six significant digits a z of 60000 - 0.74 = 59999.26 prints as 59999.3, so a look_at
    // point one unit ahead of the camera would give a bent direction.
    const perspective_projector proj(60.0, 1.5, 100.0, 100000.0);
    fixture_space space;
    std::ostringstream os;
    views::write_pov_scene(space, cam, proj, os);
    const std::string text = os.str();
    const std::size_t at = text.find("  look_at  <");
    // Has to stop the test here, because the positions below are counted from at.
    ASSERT_NE(at, std::string::npos);
    // look_at is the camera's last line: POV-Ray turns the camera there.
    EXPECT_EQ(text.compare(text.find('\n', at) + 1, 2, "}\n"), 0);
    double x = 0, y = 0, z = 0;
    char c = 0;
    // The 12 skipped characters are the marker itself; c then takes the commas between the
    // numbers.
    std::istringstream in(text.substr(at + 12));
    in >> x >> c >> y >> c >> z;
    // How far away look_at lies is left open, so the difference is scaled to length 1 before it is
    // compared. The dot product of two unit vectors is 1 when they point the same way; 1e-9 allows
    // an angle of about 0.00004 radians.
    V3 seen = V3(x, y, z) - cam.get_position();
    seen.normalize();
    EXPECT_NEAR(dot(seen, cam.get_direction()), 1.0, 1e-9);
}

// Each number of the first matrix block of the text, columns 0 to 2 then the translation.
std::vector<double> first_matrix(const std::string& text)
{
    std::vector<double> values;
    const std::size_t at = text.find("  matrix <\n");
    // An empty result makes the callers' check for 12 values fail before they index into it.
    if (at == std::string::npos)
        return values;
    // Takes what lies between the opening line, 11 characters with its line break, and the closing
    // bracket line.
    std::string block = text.substr(at + 11, text.find("  >\n", at) - at - 11);
    // With the commas turned into spaces, the loop below can read numbers until the block ends.
    for (char& ch : block) {
        if (ch == ',')
            ch = ' ';
    }
    std::istringstream in(block);
    in.imbue(std::locale::classic());
    double v = 0;
    while (in >> v)
        values.push_back(v);
    return values;
}

TEST(PovExport, ChildMatrixIncludesItsParentsTransform)
{
    fixture_space space;
    fixture_object& parent = space.add_object("parent");
    parent.place(V3(1000, 0, 0), 90.0);
    auto child = std::make_unique<fixture_object>("child");
    child->place(V3(0, 0, 500));
    child->add(zeltest::make_box(10, 10, 10, graphics::color(1, 2, 3)));
    parent.add_child(std::move(child));

    const std::string text = body(export_text(space));
    // The parent has no primitive of its own, yet its comment line is written, followed by the
    // child's line and the child's box.
    EXPECT_EQ(text.rfind("// parent\n// child\nbox\n", 0), 0u) << text;
    const std::vector<double> m = first_matrix(text);
    // Four rows of three: where the x, y and z axes go, then the translation. Elements 9 to 11 are
    // therefore the position.
    ASSERT_EQ(m.size(), 12u);
    // Turned 90 degrees about y: x goes to -z, z to x; (0, 0, 500) lands at (1500, 0, 0).
    const double expected[12] = {0, 0, -1, 0, 1, 0, 1, 0, 0, 1500, 0, 0};
    // Compared as numbers with a tolerance, because the cosine of 90 degrees comes out in floating
    // point as about 6e-17 and not as 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-9) << "element " << i;
}

TEST(PovExport, PrimitiveBelowAnotherPrimitiveTakesTheWholeChain)
{
    fixture_space space;
    fixture_object& o = space.add_object("chain");
    o.place(V3(100, 0, 0));
    // The frame has no surface and writes no block, but its position still counts for the box
    // below it.
    auto& frame = o.add(std::make_unique<primitives::basic_object>());
    frame.set_position(V3(0, 200, 0));
    auto inner = zeltest::make_box(1, 1, 1, graphics::color(9, 9, 9));
    // The object holds both primitives, while the parent link makes the chain: object (100, 0, 0),
    // frame (0, 200, 0), box (0, 0, 30), together (100, 200, 30).
    inner->set_parent(&frame);
    inner->set_position(V3(0, 0, 30));
    o.add(std::move(inner));
    // A primitive hanging outside the object is not part of it.
    primitives::basic_object stranger;
    auto lost = zeltest::make_box(2, 2, 2, graphics::color(8, 8, 8));
    // The object holds this box too, but its parent chain ends at stranger and never reaches the
    // object, so the box must stay out of the text.
    lost->set_parent(&stranger);
    o.add(std::move(lost));

    const std::string text = body(export_text(space));
    const std::vector<double> m = first_matrix(text);
    ASSERT_EQ(m.size(), 12u);
    EXPECT_DOUBLE_EQ(m[9], 100);
    EXPECT_DOUBLE_EQ(m[10], 200);
    EXPECT_DOUBLE_EQ(m[11], 30);
    EXPECT_EQ(text.find("<2, 2, 2>"), std::string::npos) << text;
}

TEST(PovExport, InvisibleObjectPrimitiveIsSkippedButTheSpacesOwnIsWritten)
{
    fixture_space space;
    fixture_object& o = space.add_object("hidden");
    o.add(zeltest::make_box(5, 5, 5, graphics::color(1, 1, 1))).set_visible(false);
    // The same flag has a different effect here: visibility is looked at for an object's
    // primitives, not for those the space holds directly.
    space.add_primitive(zeltest::make_box(7, 7, 7, graphics::color(1, 1, 1))).set_visible(false);
    const std::string text = body(export_text(space));
    EXPECT_EQ(text.find("<5, 5, 5>"), std::string::npos);
    EXPECT_NE(text.find("<7, 7, 7>"), std::string::npos);
    // Walls, then the space's own primitives, then the objects.
    EXPECT_LT(text.find("<7, 7, 7>"), text.find("// hidden"));
}

TEST(PovExport, KindsWithoutSurfaceWriteOnlyTheCommentLine)
{
    // Functions rather than finished primitives, because a unique_ptr cannot be copied out of an
    // initializer list. Each primitive is made just before it goes into its own space.
    std::vector<std::function<std::unique_ptr<primitives::basic_object>()>> makers = {
        [] { return std::make_unique<primitives::basic_object>(); },
        [] {
            auto l = std::make_unique<primitives::line>();
            return std::unique_ptr<primitives::basic_object>(std::move(l));
        },
        [] { return std::make_unique<primitives::polyline>(); },
        [] { return std::make_unique<primitives::arrow>(); },
        [] { return std::make_unique<primitives::text>(); },
        [] { return std::make_unique<primitives::billboard>(); },
        [] { return std::make_unique<primitives::light>(); },
        [] { return std::make_unique<primitives::crosshair>(); },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        fixture_space space;
        space.add_object("thing").add(makers[i]());
        EXPECT_EQ(body(export_text(space)), "// thing\n") << "maker " << i;
    }
}

TEST(PovExport, PlanOnlyPrimitivesAreNotExported)
{
    fixture_space space;
    fixture_object& o = space.add_object("profile");
    // The second argument decides: the box added with 16 stays out and the one with 8 is written.
    // Their different sizes show which of them reached the text.
    o.add(zeltest::make_box(1, 1, 1, graphics::color(1, 1, 1)), 16);
    o.add(zeltest::make_box(3, 3, 3, graphics::color(1, 1, 1)), 8);
    const std::string text = body(export_text(space));
    EXPECT_EQ(text.find("<1, 1, 1>"), std::string::npos);
    EXPECT_NE(text.find("<3, 3, 3>"), std::string::npos);
}

TEST(PovExport, QuadIsAMesh2OfItsMeshWithTheFirstFacesColour)
{
    fixture_space space;
    fixture_object& o = space.add_object("pane");
    o.add(zeltest::make_quad(0, 0, 100, 50, graphics::color(51, 102, 255)));
    const std::string text = body(export_text(space));
    // The pattern stops at the first face's bracket, so it fixes four vertices in order and two
    // triangles, but not how the quad is cut.
    EXPECT_NE(text.find("mesh2\n{\n  vertex_vectors\n  {\n    4,\n    <0, 0, 0>,\n    <100, 0, 0>,\n"
                        "    <100, 50, 0>,\n    <0, 50, 0>\n  }\n  face_indices\n  {\n    2,\n    <"),
              std::string::npos)
        << text;
    // 51 / 255 = 0.2, 102 / 255 = 0.4 and 255 / 255 = 1.
    EXPECT_NE(text.find("  pigment { color rgbf <0.2, 0.4, 1, 0> }\n}\n"), std::string::npos) << text;
}

TEST(PovExport, MeshWithoutFacesWritesNothing)
{
    fixture_space space;
    fixture_object& o = space.add_object("empty mesh");
    // Two ways to have no faces: a mesh left empty, and a custom primitive whose mesh id names
    // nothing.
    o.add(std::make_unique<primitives::mesh>());
    auto custom = std::make_unique<primitives::custom>();
    custom->set_mesh_id("no such mesh");
    o.add(std::move(custom));
    EXPECT_EQ(body(export_text(space)), "// empty mesh\n");
}

// Decimal comma and thousands groups, as some user locales have them.
struct comma_numpunct : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit: groups of three, so this locale would print 1200 as 1.200
    // and 0.5 as 0,5. In scene text a comma separates numbers, so the vector would get extra
    // components.
    std::string do_grouping() const override { return "\3"; }
};

TEST(PovExport, NumbersAreInTheCLocaleWhateverTheStreamHas)
{
    fixture_space space;
    fixture_object& o = space.add_object("big");
    auto m = std::make_unique<primitives::mesh>();
    // 1200 vertices bring the count into the thousands, where grouping would show. Vertex 1 is
    // (0.5, 1000.25, 0), which has decimals as well.
    for (int i = 0; i < 1200; ++i)
        m->add_vertex(V3(i * 0.5, 1000.25, 0));
    // Uses each vertex once, giving 400 triangles; the last starts at 1197 and ends at 1199.
    for (unsigned i = 0; i + 2 < 1200; i += 3)
        m->add_triangle(i, i + 1, i + 2);
    o.add(std::move(m));

    const camera cam(V3(3000, 2000, 8000), V3(0, 0, -1));
    const perspective_projector proj(75.0, 4.0 / 3.0, 100.0, 100000.0);
    std::ostringstream plain;
    views::write_pov_scene(space, cam, proj, plain);
    std::ostringstream local;
    // The locale takes over the facet and deletes it with its last copy, so there is no delete
    // here.
    const std::locale comma(std::locale::classic(), new comma_numpunct);
    local.imbue(comma);
    views::write_pov_scene(space, cam, proj, local);
    EXPECT_EQ(local.str(), plain.str());
    EXPECT_NE(plain.str().find("    1200,\n"), std::string::npos);
    EXPECT_NE(plain.str().find("<0.5, 1000.25, 0>"), std::string::npos);
    // The caller's locale is given back.
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(local.getloc()).decimal_point(), ',');
}

TEST(PovExport, FailingStreamTakesNoText)
{
    zeltest::fixture_room room;
    std::ostringstream os;
    os.setstate(std::ios::badbit);
    // The call also has to return normally, since an exception would fail the test.
    views::write_pov_scene(room.space, room.cam, room.proj, os);
    EXPECT_EQ(os.str(), "");
}

TEST(PovFile, WritesTheSceneText)
{
    zeltest::temp_dir dir;
    fixture_space space;
    box_design(space);
    const camera cam(V3(3000, 2000, 8000), V3(0, 0, -1));
    const perspective_projector proj(75.0, 4.0 / 3.0, 100.0, 100000.0);
    // An older file is already there, so the export has to replace its content, not add to it.
    zeltest::write_file(dir / "zel2.pov", "older scene");
    views::export_pov_file(space, cam, proj, dir / "zel2.pov");
    EXPECT_EQ(zeltest::read_file(dir / "zel2.pov"), export_text(space));
    // Counts the folder's entries: one means that no helper file is left beside the scene.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PovFile, UnwritableFileIsAnErrorNamingIt)
{
    zeltest::temp_dir dir;
    fixture_space space;
    const std::filesystem::path file = dir / "missing folder" / "zel2.pov";
    try {
        views::export_pov_file(space, camera(), perspective_projector(), file);
        // Reached only if the export returns normally. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "no exception";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find(file.string()), std::string::npos) << e.message();
    }
    // The export must report the missing folder, not create it.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing folder"));
}

} // namespace Main_views_pov_export_test
