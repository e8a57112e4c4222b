// Wavefront OBJ import: records as real exporters write them, relative
// indices, polygons, materials, the post-processing into y-up tenths of a
// millimetre, the custom mesh made of it, and every kind of bad input.
#include "graphics/obj_import.h"
#include "graphics/obj_mesh.h"

#include "support/temp_dir.h"
#include "tests/graphics/obj_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace graphics_obj_import_test {

using namespace obj_import;
using obj_import::face; // not the face set's face
using V3 = vector3<double>;

// The shape of graphics::custom_mesh that obj2mesh relies on.
struct test_mesh_face
{
    test_mesh_face(unsigned a, unsigned b, unsigned c, unsigned style) : m_vertex{a, b, c}, m_style(style) {}
    unsigned m_vertex[3];
    unsigned m_style;
};

// Offers obj2mesh the members it works with as plain standard containers, so a test can read the
// finished mesh directly. Faces refer to m_vertices and m_styles by index, so the order of both
// vectors matters.
struct test_custom_mesh
{
    explicit test_custom_mesh(std::string name = std::string()) : m_name(std::move(name)) {}
    void add_style(const std::string& name, const graphics::brush& b, const graphics::pen& p)
    {
        m_styles.emplace_back(name, b, p);
    }
    // Exchanges all four members. One left out would stay behind with its former mesh, and faces
    // could then point at vertices or styles that belong to the other one.
    void swap(test_custom_mesh& other)
    {
        m_name.swap(other.m_name);
        m_vertices.swap(other.m_vertices);
        m_faces.swap(other.m_faces);
        m_styles.swap(other.m_styles);
    }

    std::string m_name;
    std::vector<V3> m_vertices;
    std::vector<test_mesh_face> m_faces;
    std::vector<graphics::style> m_styles;
};

// Stops after the reading of the records, so checks made on the result see the file's own units,
// axes and normals. A refused text throws obj_exception out of the helper and fails the calling
// test.
obj_info records(const std::string& text)
{
    obj_info info;
    read_obj_records(text, info, "test.obj");
    return info;
}

// Goes through parse_obj and so includes the post-processing: the positions are turned, scaled and
// moved, and the normals of the file are replaced by one for each face.
obj_info parsed(const std::string& text)
{
    obj_info info;
    parse_obj(text, info, "test.obj");
    return info;
}

// Lists the corners face after face. The loop stops at f.count because the fourth entry of a
// triangle is no corner.
std::vector<std::int32_t> vertex_indices(const obj_info& info)
{
    std::vector<std::int32_t> result;
    for (const face& f : info.faces)
        for (std::int32_t k = 0; k < f.count; ++k)
            result.push_back(f.idx[k].v);
    return result;
}

const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

TEST(ObjImport, TriangleBecomesYUpTenthsOfAMillimetreAtTheOrigin)
{
    const obj_info info = parsed(triangle + "f 1 2 3\n");
    ASSERT_EQ(info.vertices.size(), 3u);
    // The point (x, y, z) becomes (x, z, -y), is scaled by 10000 and moved so that the box starts
    // at zero. The file's (0, 1, 0) goes to (0, 0, -10000), which is the lowest z, so 10000 is
    // added: it ends at the origin and the file's origin ends at z = 10000.
    EXPECT_EQ(info.vertices[0], V3(0, 0, 10000));
    EXPECT_EQ(info.vertices[1], V3(10000, 0, 10000));
    EXPECT_EQ(info.vertices[2], V3(0, 0, 0));
    ASSERT_EQ(info.normals.size(), 1u);
    EXPECT_EQ(info.normals[0], V3(0, 1, 0));
    EXPECT_EQ(info.bounding_box.min_z, 0.0);
    EXPECT_EQ(info.bounding_box.max_x, 10000.0);
    ASSERT_EQ(info.faces.size(), 1u);
    EXPECT_EQ(info.faces[0].idx[2].vn, 0);

    // The mesh starts with a name and seven vertices of its own, so the checks below also show
    // that obj2mesh replaces former contents instead of adding to them.
    test_custom_mesh mesh("old");
    mesh.m_vertices.resize(7);
    obj2mesh(info, "chair", mesh);
    EXPECT_EQ(mesh.m_name, "chair");
    EXPECT_EQ(mesh.m_vertices, info.vertices);
    ASSERT_EQ(mesh.m_faces.size(), 1u);
    EXPECT_EQ(std::vector<unsigned>(mesh.m_faces[0].m_vertex, mesh.m_faces[0].m_vertex + 3),
              (std::vector<unsigned>{0, 1, 2}));
    // No usemtl was read, so the face falls to style 0, the default one with a white brush and a
    // black pen.
    EXPECT_EQ(mesh.m_faces[0].m_style, 0u);
    ASSERT_EQ(mesh.m_styles.size(), 1u);
    EXPECT_EQ(mesh.m_styles[0].name, "__default__");
    EXPECT_EQ(mesh.m_styles[0].brush.get_color(), graphics::color(255, 255, 255));
    EXPECT_EQ(mesh.m_styles[0].pen.get_color(), graphics::color(0, 0, 0));
}

// Writes n records of each of the three kinds, so an index from 1 to n is valid in any part of a
// corner. The text takes 3n lines, which tests that expect a line number count on. The vertices
// zigzag between y = 0 and y = 1, so neighbouring ones never coincide.
std::string numbered_records(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "v " + std::to_string(i) + " " + std::to_string(i % 2) + " 0\n";
    for (int i = 0; i < n; ++i)
        text += "vt 0." + std::to_string(i) + " 0\n";
    for (int i = 0; i < n; ++i)
        text += "vn 0 0 1\n";
    return text;
}

TEST(ObjImport, QuadCornersAndTheTwoMeshTriangles)
{
    // Twelve records of each kind are needed because the last corner names normal 12. Indices
    // count from 1 in the file and from 0 in the model, so corner k, written 3k+1/3k+2/3k+3, must
    // read as 3k, 3k+1 and 3k+2.
    const std::string text = numbered_records(12) + "f 1/2/3 4/5/6 7/8/9 10/11/12\n";
    const obj_info r = records(text);
    ASSERT_EQ(r.faces.size(), 1u);
    const face& f = r.faces[0];
    EXPECT_EQ(f.count, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.idx[k].v, 3 * k) << k;
        EXPECT_EQ(f.idx[k].vt, 3 * k + 1) << k;
        EXPECT_EQ(f.idx[k].vn, 3 * k + 2) << k;
    }
    // The quad stays one face in the records and is split only in the mesh, along the diagonal
    // from its first corner: corners 0, 1, 2 and 0, 2, 3, which are the vertices 0, 3, 6 and 0, 6,
    // 9.
    test_custom_mesh mesh;
    obj2mesh(parsed(text), "quad", mesh);
    ASSERT_EQ(mesh.m_faces.size(), 2u);
    EXPECT_EQ(std::vector<unsigned>(mesh.m_faces[0].m_vertex, mesh.m_faces[0].m_vertex + 3),
              (std::vector<unsigned>{0, 3, 6}));
    EXPECT_EQ(std::vector<unsigned>(mesh.m_faces[1].m_vertex, mesh.m_faces[1].m_vertex + 3),
              (std::vector<unsigned>{0, 6, 9}));
}

TEST(ObjImport, CornersWithoutTextureCoordinatesAndNormalsOverwritten)
{
    const std::string text = numbered_records(5) + "f 1//3 2//4 3//5\nf 1 2 3\nf 1/2 2/3 3/4\n";
    const obj_info r = records(text);
    ASSERT_EQ(r.faces.size(), 3u);
    // A part left empty between slashes reads as -1, while a corner that is a bare vertex index
    // gets 0 for the other two. An index of 0 alone therefore does not tell that the file named
    // the first record.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.faces[0].idx[k].vt, -1);
        EXPECT_EQ(r.faces[0].idx[k].vn, k + 2);
        EXPECT_EQ(r.faces[1].idx[k].vt, 0);
        EXPECT_EQ(r.faces[1].idx[k].vn, 0);
        EXPECT_EQ(r.faces[2].idx[k].vt, k + 1);
    }
    // The five normals of the file give way to three, one for each face, and the corners of face f
    // all point at normal f whatever they named before.
    const obj_info p = parsed(text);
    ASSERT_EQ(p.normals.size(), 3u);
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.faces[f].idx[k].vn, f);
}

TEST(ObjImport, NegativeIndicesCountBackFromTheLastRecordSoFar)
{
    const std::string text = triangle + "vt 0 0\nvt 1 0\nvn 0 0 1\nf -3/-2/-1 -2/-1/-1 -1/-2/-1\n" +
                             triangle + "f -3 -2 -1\nf 1 -1 5\n";
    // The count is taken where the face stands, not at the end of the file. With three vertices
    // read, -3 is index 0; after the second triangle there are six, so -3 is index 3 and -1 is
    // index 5. Texture coordinates and normals count back in their own lists.
    const obj_info r = records(text);
    EXPECT_EQ(vertex_indices(r), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 0, 5, 4}));
    EXPECT_EQ(r.faces[0].idx[0].vt, 0);
    EXPECT_EQ(r.faces[0].idx[1].vt, 1);
    EXPECT_EQ(r.faces[0].idx[2].vn, 0);
}

TEST(ObjImport, PolygonsOfMoreThanFourCornersBecomeFans)
{
    // A polygon of n corners gives n - 2 triangles, so six and five corners make 4 + 3 = 7 faces.
    // Each triangle starts at the polygon's first corner and keeps the winding: 6 5 4 3 2 becomes
    // 5 4 3, 5 3 2 and 5 2 1.
    const obj_info r = records(numbered_records(6) + "f 1 2 3 4 5 6\nf 6 5 4 3 2\n");
    ASSERT_EQ(r.faces.size(), 7u);
    for (const face& f : r.faces)
        EXPECT_EQ(f.count, 3);
    EXPECT_EQ(vertex_indices(r),
              (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 5, 4, 3, 5, 3, 2, 5, 2, 1}));
}

TEST(ObjImport, MaterialsByNameInOrderOfFirstUse)
{
    // The first face comes before any usemtl and takes the default material. Naming wood a second
    // time must find the existing entry, and the usemtl without a name leaves wood in force, hence
    // the last two faces both have material 1.
    const obj_info r = records(triangle + "mtllib scene.mtl\nf 1 2 3\nusemtl wood\nf 1 2 3\nusemtl metal\n"
                                          "f 1 2 3\nusemtl wood\nf 1 2 3\nusemtl\nf 1 2 3\n");
    ASSERT_EQ(r.materials.size(), 3u);
    EXPECT_EQ(r.materials[0].name, "__default__");
    EXPECT_EQ(r.materials[1].name, "wood");
    EXPECT_EQ(r.materials[2].name, "metal");
    EXPECT_EQ(r.materials[2].r, 255);
    std::vector<std::int32_t> used;
    for (const face& f : r.faces)
        used.push_back(f.material);
    EXPECT_EQ(used, (std::vector<std::int32_t>{0, 1, 2, 1, 1}));

    test_custom_mesh mesh;
    obj2mesh(parsed(triangle + "usemtl wood\nf 1 2 3 \n"), "m", mesh);
    // The default style keeps place 0 although no face uses it, so the first named material is
    // style 1.
    ASSERT_EQ(mesh.m_styles.size(), 2u);
    EXPECT_EQ(mesh.m_styles[1].name, "wood");
    EXPECT_EQ(mesh.m_faces[0].m_style, 1u);
}

TEST(ObjImport, RecordValuesAsTheFileGivesThem)
{
    // Values past the third coordinate of a vertex, or past the second of a texture coordinate,
    // are dropped. The two commented vertices must not count, even the one behind blanks. The face
    // at the end is needed because a text without faces is refused.
    const obj_info r = records("v 1 2 3 1\nv 4 5 6 0.5 0.2 0.1\nv +1 -2e1 .5\nvt 0.25 0.5 0\nvt 0.75 1\n"
                               "vn 0 1 0\n# v 9 9 9\n  # v 8 8 8\nf 1 2 3\n");
    ASSERT_EQ(r.vertices.size(), 3u);
    EXPECT_EQ(r.vertices[0], V3(1, 2, 3));
    EXPECT_EQ(r.vertices[1], V3(4, 5, 6));
    EXPECT_EQ(r.vertices[2], V3(1, -20, 0.5));
    ASSERT_EQ(r.texcoords.size(), 2u);
    EXPECT_EQ(r.texcoords[0].u, 0.25f);
    EXPECT_EQ(r.texcoords[0].v, 0.5f);
    EXPECT_EQ(r.texcoords[1].u, 0.75f);
    EXPECT_EQ(r.texcoords[1].v, 1.0f);
    ASSERT_EQ(r.normals.size(), 1u);
}

TEST(ObjImport, CoordinatesAreReadInSinglePrecision)
{
    // As a float 0.1 is about 0.1000000015, which gives roughly 1000.000015 after scaling: not
    // equal to 1000, yet within 2e-5. The second and third vertices have x = 0, so the move to the
    // origin does not alter this x.
    const obj_info p = parsed("v 0.1 0 0\nv 0 0 0\nv 0 0 1\nf 1 2 3\n");
    EXPECT_NE(p.vertices[0].x, 1000.0);
    EXPECT_NEAR(p.vertices[0].x, 1000.0, 2e-5);
    EXPECT_EQ(p.vertices[0].x, static_cast<double>(0.1f) * 10000.0);
}

// What exporters write, with the counts of vertices, faces and materials read.
struct exporter_case
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique in the table.
    const char* name;
    std::string text;
    // The default material is counted too: a file that names one material gives 2, and a file that
    // names none gives 1.
    std::size_t vertices, faces, materials;
};

class Exporters : public testing::TestWithParam<exporter_case>
{
};

TEST_P(Exporters, FilesAreReadWhole)
{
    // Uses the records rather than the finished model, so quads count as one face.
    const exporter_case& c = GetParam();
    const obj_info r = records(c.text);
    EXPECT_EQ(r.vertices.size(), c.vertices);
    EXPECT_EQ(r.faces.size(), c.faces);
    EXPECT_EQ(r.materials.size(), c.materials);
}

const std::string cube_vertices = "v 1 1 -1\nv 1 -1 -1\nv 1 1 1\nv 1 -1 1\nv -1 1 -1\nv -1 -1 -1\nv -1 1 1\n"
                                  "v -1 -1 1\n";

// The rows differ in what surrounds the same few records: groups and smoothing statements, blank
// and comment lines, tabs, carriage returns, trailing blanks, a missing last line feed. None of it
// may change the counts. Lines and points (l, p) are statements of their own and add no faces, and
// a comment behind a material name does not make a second material.
INSTANTIATE_TEST_SUITE_P(
    Table, Exporters,
    testing::Values(
        exporter_case{"FullCorners",
                      "# Blender 3.4\nmtllib cube.mtl\no Cube\n" + cube_vertices +
                          "vn -0 1 -0\nvn -0 -0 1\nvt 0.625 0.5\nvt 0.875 0.5\nvt 0.875 0.75\nvt 0.625 0.75\n"
                          "s 0\nusemtl Material\nf 1/1/1 5/2/1 7/3/1 3/4/1\nf 4/1/2 3/2/2 7/3/2 8/4/2\n",
                      8, 2, 2},
        exporter_case{
            "GroupsAndComments",
            "# 3ds Max Wavefront OBJ Exporter\n\n" + cube_vertices +
                "# 8 vertices\n\ng Box001\nusemtl wire\ns 2\nf 1 2 4 3 \nf 5 6 8 7 \n# 2 faces\n\ng\n",
            8, 2, 2},
        exporter_case{"NormalsWithoutTextureCoordinates",
                      cube_vertices + "vn 1 0 0\nvn -1 0 0\nf 1//1 2//1 4//1\nf 5//2 6//2 8//2\n", 8, 2, 1},
        exporter_case{"CrLfLineEnds", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\n\r\nf 1 2 3\r\n", 3, 1, 1},
        exporter_case{"NoFinalLineFeed", triangle + "f 1 2 3", 3, 1, 1},
        exporter_case{"TabsAndSpaces", "v\t0 0 0\nv  1   0 0\nv 0\t1\t0  \nf\t1\t2\t3\t\n", 3, 1, 1},
        exporter_case{"VertexColoursAndW",
                      "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 0 1 0 0 0 1\nvt 0 0 0\nf 1/1 2/1 3/1\n", 3, 1, 1},
        exporter_case{"TrailingComments", triangle + "f 1 2 3 # first\nusemtl red # paint\nf 3 2 1\n", 3, 2,
                      2},
        exporter_case{"FreeFormAndOtherStatements",
                      triangle + "vp 0.5\nl 1 2\np 3\ncstype bezier\ndeg 3\nend\nmg 1\nlod 1\nf 1 2 3\n", 3,
                      1, 1}),
    [](const testing::TestParamInfo<exporter_case>& info) { return info.param.name; });

// Files as tools write them that a reader must take: what the records hold.
struct real_file_case
{
    const char* file; // under tests/fixtures/graphics/obj
    std::vector<V3> vertices;
    std::vector<std::int32_t> corner_vertices;
    // Runs parallel to corner_vertices, one entry for each corner. It is 0 where the face line has
    // bare vertex indices and -1 where the corner has no usable texture coordinate.
    std::vector<std::int32_t> corner_texcoords;
    std::size_t texcoords;
};

class RealFiles : public testing::TestWithParam<real_file_case>
{
};

TEST_P(RealFiles, AreReadAsOtherReadersReadThem)
{
    const real_file_case& c = GetParam();
    const std::filesystem::path path =
        std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "graphics" / "obj" / c.file;
    // The whole file is handed over as one string, so the exact values are checked apart from the
    // stream reading below.
    const obj_info r = records(zeltest::read_file(path));
    EXPECT_EQ(r.vertices, c.vertices);
    EXPECT_EQ(vertex_indices(r), c.corner_vertices);
    std::vector<std::int32_t> vt;
    for (const face& f : r.faces)
        for (std::int32_t k = 0; k < f.count; ++k)
            vt.push_back(f.idx[k].vt);
    EXPECT_EQ(vt, c.corner_texcoords);
    EXPECT_EQ(r.texcoords.size(), c.texcoords);

    // The program's path: a file stream through parse_obj.
    std::ifstream in(path, std::ios::binary);
    // Only the number of faces can be compared here, since parse_obj turns, scales and moves the
    // positions that the records hold unchanged.
    obj_info model;
    parse_obj(in, model, path.string());
    EXPECT_EQ(model.faces.size(), r.faces.size());
}

const std::vector<V3> unit_triangle = {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)};

INSTANTIATE_TEST_SUITE_P(
    Table, RealFiles,
    testing::Values(
        // The mark is not part of the first statement, which stays a vertex.
        real_file_case{"byte_order_mark.obj", unit_triangle, {0, 1, 2}, {0, 0, 0}, 0},
        // A face line of fewer than three corners adds no face.
        real_file_case{"two_corner_face.obj", unit_triangle, {0, 1, 2}, {0, 0, 0}, 0},
        // A "vt" line of one number adds no texture coordinate; corners naming
        // it have none (-1), the others keep theirs, relative ones too.
        real_file_case{
            "one_number_texcoords.obj", unit_triangle, {0, 1, 2, 2, 1, 0}, {-1, 0, -1, 1, -1, 0}, 2},
        // Exponents with a sign, a point without digits after it, a plus sign;
        // values too small for a float read as zero of their sign.
        real_file_case{"exponent_numbers.obj",
                       {V3(100, 20, -0.35f), V3(0.5, -0.0, 0.0), V3(0, 100, -0.0)},
                       {0, 1, 2},
                       {0, 0, 0},
                       0}),
    [](const testing::TestParamInfo<real_file_case>& info) {
        // A test name may not contain a dot, so the extension is cut off, and the underscores go
        // as well: two_corner_face.obj becomes twocornerface. Two files that differ only in these
        // would get the same name.
        std::string name = info.param.file;
        name.resize(name.find('.'));
        std::erase(name, '_');
        return name;
    });

TEST(ObjImport, LineEndsDoNotChangeTheResult)
{
    const std::string lf = numbered_records(4) + "usemtl a\nf 1/1/1 2/2/2 3/3/3 4/4/4\n";
    std::string crlf;
    // Each line feed becomes a carriage return and line feed, and the other characters are copied,
    // so the two texts hold the same statements line for line.
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const obj_info a = parsed(lf), b = parsed(crlf);
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(vertex_indices(a), vertex_indices(b));
    EXPECT_EQ(a.materials.size(), b.materials.size());
}

// n comment lines of 26 bytes with the control characters a text may hold.
std::string padding_lines(int n)
{
    std::string text;
    // Every round adds exactly one line feed, so a record placed after n of these lines moves down
    // by n. The expected line numbers in the tables below are worked out that way.
    for (int i = 0; i < n; ++i)
        text += "# padding \f\v\t padding\r\n";
    return text;
}

// Bad input: the line (0 for the whole file) and what the message says.
struct bad_case
{
    const char* name;
    std::string text;
    // Lines count from 1, which leaves 0 free to mean that the error belongs to no single line.
    std::uint64_t line;
    const char* message;
};

class BadObj : public testing::TestWithParam<bad_case>
{
};

TEST_P(BadObj, ErrorNamesFileAndLine)
{
    const bad_case& c = GetParam();
    obj_info info;
    // A vertex put in beforehand makes the last check meaningful: a parse that fails half way must
    // neither clear the caller's model nor leave partial records in it.
    info.vertices.emplace_back(1, 2, 3);
    try {
        parse_obj(c.text, info, "models/chair.obj");
        FAIL() << "no error";
    } catch (const obj_exception& e) {
        EXPECT_EQ(e.file_name(), "models/chair.obj");
        EXPECT_EQ(e.line(), c.line);
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
        // The text of what() must begin with the place: file and line for an error on a line, the
        // file alone when the line is 0. rfind with position 0 can match only at the very start.
        const std::string where =
            c.line ? "models/chair.obj:" + std::to_string(c.line) + ": " : "models/chair.obj: ";
        EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
    }
    // The model handed in is left as it was.
    EXPECT_EQ(info.vertices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadObj,
    testing::Values(
        bad_case{"VertexIndexBeyondTheEnd", triangle + "f 1 2 4\n", 4,
                 "vertex index 4 out of range (3 defined)"},
        bad_case{"VertexIndexZero", triangle + "f 0 1 2\n", 4, "vertex index 0 out of range"},
        bad_case{"RelativeIndexBeforeTheStart", triangle + "f -4 -2 -1\n", 4, "vertex index -4 out of range"},
        bad_case{"FaceBeforeItsVertices", "f 1 2 3\n" + triangle, 1,
                 "vertex index 1 out of range (0 defined)"},
        bad_case{"TextureCoordinateIndex", triangle + "f 1/1 2/1 3/1\n", 4,
                 "texture coordinate index 1 out of range"},
        bad_case{"NormalIndex", triangle + "vn 0 0 1\nf 1//1 2//2 3//1\n", 5, "normal index 2 out of range"},
        bad_case{"IndexTooLarge", triangle + "f 1 2 99999999999999999999\n", 4, "bad vertex index"},
        bad_case{"IndexNotANumber", triangle + "f 1 2 x\n", 4, "bad vertex index 'x'"},
        bad_case{"CornerWithFourParts", triangle + "vt 0 0\nvn 0 0 1\nf 1 2 3/1/1/1\n", 6, "bad face corner"},
        bad_case{"TruncatedVertex", triangle + "f 1 2 3\nv 1 2", 5, "vertex needs three coordinates"},
        bad_case{"TruncatedNormal", triangle + "vn 0 1\nf 1 2 3\n", 4, "normal needs three coordinates"},
        bad_case{"BadNumber", "v 1 2 3\nv 1 2 3x\n", 2, "bad number '3x'"},
        bad_case{"NotANumber", "v nan 0 0\n", 1, "bad number 'nan'"},
        bad_case{"NumberOutOfRange", "v 1e99 0 0\n", 1, "number out of range '1e99'"},
        bad_case{"NumberOutOfRangeOfADouble", "v 0 -1e999 0\n", 1, "number out of range '-1e999'"},
        bad_case{"FaceWithTwoCornersNamingNoVertex", triangle + "f 1 4\n", 4, "vertex index 4 out of range"},
        bad_case{"EmptyFile", "", 0, "empty file"},
        bad_case{"NoFaces", "# nothing\n" + triangle, 0, "no faces"},
        bad_case{"BinaryGarbage",
                 std::string("\x7f"
                             "ELF\x02\x01\x01\0\0\0",
                             10) +
                     "\nf 1 2 3\n",
                 1, "binary data"},
        bad_case{"NulInALine", triangle + std::string("f 1 2 3\0", 8), 4, "binary data"},
        // Past the first blocks of the check: form feeds and vertical tabs
        // pass, a unit separator does not.
        bad_case{"ControlByteFarIntoTheFile", triangle + padding_lines(300) + "f 1 2 3\x1f\n", 304,
                 "binary data"},
        bad_case{"OverlongLine", triangle + "f 1 2 3\ng " + std::string(70000, 'a') + "\n", 5,
                 "line longer than"}),
    [](const testing::TestParamInfo<bad_case>& info) { return info.param.name; });

// A stream that can only be read forward, a few bytes at a time, like a pipe.
class forward_only_buffer : public std::streambuf
{
public:
    explicit forward_only_buffer(std::string text) : m_text(std::move(text)) {}

protected:
    // Called when the current piece is used up. It exposes the next three bytes or fewer, at least
    // one because the end is handled first, and moves m_pos past them. No seek function is
    // overridden, so asking for the position or going back fails.
    int_type underflow() override
    {
        if (m_pos == m_text.size())
            return traits_type::eof();
        const std::size_t n = std::min<std::size_t>(3, m_text.size() - m_pos);
        setg(m_text.data() + m_pos, m_text.data() + m_pos, m_text.data() + m_pos + n);
        m_pos += n;
        // Returns the first byte without consuming it. to_int_type keeps a byte of 0xFF distinct
        // from the end of the stream.
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string m_text;
    std::size_t m_pos = 0;
};

TEST(ObjImport, ReadsAStream)
{
    // The same info serves all the calls. Its face count goes 1, 2, 3 instead of adding up, which
    // shows that a successful parse replaces the model.
    std::istringstream in(triangle + "f 1 2 3");
    obj_info info;
    parse_obj(in, info, "s.obj");
    EXPECT_EQ(info.faces.size(), 1u);

    // From where the stream stands.
    std::istringstream after_header("HEADER\n" + triangle + "f 1 2 3\nf 3 2 1\n");
    // Reading one line first leaves the stream behind the header, which the parser must then
    // neither see nor go back to.
    std::string header;
    std::getline(after_header, header);
    parse_obj(after_header, info, "s.obj");
    EXPECT_EQ(info.faces.size(), 2u);

    forward_only_buffer pipe(triangle + "f 1 2 3\nf 1 2 3\nf 1 2 3\n");
    std::istream piped(&pipe);
    parse_obj(piped, info, "pipe.obj");
    EXPECT_EQ(info.faces.size(), 3u);

    // A stream without content is an error, and the model of the call before, with its three
    // faces, survives it.
    std::istringstream empty;
    EXPECT_THROW(parse_obj(empty, info, "empty.obj"), obj_exception);
    EXPECT_EQ(info.faces.size(), 3u);
}

TEST(ObjImport, BoxFunctions)
{
    obj_info info;
    // With no vertices there is nothing to measure, and the box keeps the values it had.
    info.bounding_box.max_x = 5;
    calc_bounding_box(info);
    EXPECT_EQ(info.bounding_box.max_x, 5.0);

    info.vertices = {V3(1, -2, 3), V3(-1, 4, 0)};
    info.normals = {V3(0, 1, 0)};
    calc_bounding_box(info);
    // (x, y, z) becomes (x, z, -y), so (1, -2, 3) turns into (1, 3, 2) and (-1, 4, 0) into (-1, 0,
    // -4). The box must follow by itself, as it is not calculated again; because y is negated, its
    // old largest y of 4 becomes the smallest z of -4.
    swap_all_yz(info);
    EXPECT_EQ(info.vertices[0], V3(1, 3, 2));
    EXPECT_EQ(info.normals[0], V3(0, 0, -1));
    // A reference, so the checks after scaling and moving see the updated box and not a copy of
    // this state.
    const bounding_box_3d& b = info.bounding_box;
    EXPECT_EQ(std::vector<double>({b.min_x, b.max_x, b.min_y, b.max_y, b.min_z, b.max_z}),
              (std::vector<double>{-1, 1, 0, 3, -4, 2}));
    // The second vertex goes from (-1, 0, -4) to (-2, 0, -8) and then to (-1, 1, -7). Scaling and
    // moving act on positions and box but leave the normal alone, which would otherwise lose its
    // unit length or its direction.
    scale(info, 2);
    translate(info, V3(1, 1, 1));
    EXPECT_EQ(info.vertices[1], V3(-1, 1, -7));
    EXPECT_EQ(info.normals[0], V3(0, 0, -1));
    EXPECT_EQ(std::vector<double>({b.min_x, b.max_x, b.min_y, b.max_y, b.min_z, b.max_z}),
              (std::vector<double>{-1, 3, 1, 7, -7, 5}));
}

// The ways a text reaches the reader: in one piece, from a file as the program
// opens it, from a stream in memory (both can go back, so they are counted
// first) and from a stream that only goes forward. Streams are read in pieces
// of a few tens of kilobytes, so long texts cut lines at many places.
enum class way
{
    text,
    file,
    memory_stream,
    forward_stream
};

struct outcome
{
    // On an error this holds whatever the reader left there, and that is compared between the ways
    // too.
    obj_info records;
    std::string error; // the message, empty when read
    std::uint64_t line = 0;
};

// Turns an obj_exception into data, so that a refused text can be compared like a good one. Other
// exceptions pass through and fail the test.
outcome read_by(way w, const std::string& text)
{
    outcome o;
    try {
        switch (w) {
        case way::text:
            read_obj_records(text, o.records, "m.obj");
            break;
        case way::file: {
            const zeltest::temp_dir dir("zel_obj_ways");
            zeltest::write_file(dir / "m.obj", text);
            // Opened in binary so that carriage returns and control bytes arrive unchanged. The
            // stream is declared after dir and is therefore closed before dir is destroyed.
            std::ifstream in(dir / "m.obj", std::ios::binary);
            read_obj_records(in, o.records, "m.obj");
            break;
        }
        case way::memory_stream: {
            std::istringstream in(text);
            read_obj_records(in, o.records, "m.obj");
            break;
        }
        case way::forward_stream: {
            forward_only_buffer pipe(text);
            std::istream in(&pipe);
            read_obj_records(in, o.records, "m.obj");
            break;
        }
        }
    } catch (const obj_exception& e) {
        o.error = e.message();
        o.line = e.line();
    }
    return o;
}

// Every record alike, every corner's three indices too.
void expect_same_records(const obj_info& a, const obj_info& b)
{
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.normals, b.normals);
    ASSERT_EQ(a.texcoords.size(), b.texcoords.size());
    for (std::size_t i = 0; i < a.texcoords.size(); ++i)
        ASSERT_TRUE(a.texcoords[i].u == b.texcoords[i].u && a.texcoords[i].v == b.texcoords[i].v) << i;
    ASSERT_EQ(a.faces.size(), b.faces.size());
    for (std::size_t i = 0; i < a.faces.size(); ++i) {
        const face &f = a.faces[i], &g = b.faces[i];
        ASSERT_EQ(f.count, g.count) << i;
        ASSERT_EQ(f.material, g.material) << i;
        // All four entries are compared whatever the count, so the unused fourth corner of a
        // triangle must also be the same however the text was read.
        for (int k = 0; k < 4; ++k)
            ASSERT_TRUE(f.idx[k].v == g.idx[k].v && f.idx[k].vt == g.idx[k].vt && f.idx[k].vn == g.idx[k].vn)
                << "face " << i << " corner " << k;
    }
    ASSERT_EQ(a.materials.size(), b.materials.size());
    for (std::size_t i = 0; i < a.materials.size(); ++i)
        EXPECT_EQ(a.materials[i].name, b.materials[i].name);
}

// The text read every way gives what it gives in one piece: the same records
// or the same error on the same line.
void expect_every_way_alike(const std::string& text)
{
    const outcome whole = read_by(way::text, text);
    for (way w : {way::file, way::memory_stream, way::forward_stream}) {
        // Adds the number of the way to failure messages: 1 for the file, 2 for the stream in
        // memory, 3 for the forward stream.
        SCOPED_TRACE("way " + std::to_string(static_cast<int>(w)));
        const outcome o = read_by(w, text);
        EXPECT_EQ(o.error, whole.error);
        EXPECT_EQ(o.line, whole.line);
        expect_same_records(o.records, whole.records);
    }
}

// A comment line of n bytes and its line feed.
std::string comment_line(std::size_t n)
{
    // n counts the leading sign but not the line feed, so n equal to max_line_length gives a line
    // of exactly the greatest length. n must be at least 1, since n - 1 is unsigned and would wrap
    // round at 0.
    return "#" + std::string(n - 1, 'c') + "\n";
}

TEST(ObjImportWays, LongModelsAreReadAlikeWhereverThePiecesEnd)
{
    // About 300 KB in five exporters' manners (polygons of many corners, relative
    // indices, groups, materials); the first line's length moves every cut.
    const std::string model = obj_models::furniture(7, 20000);
    // Makes sure the model spans many pieces; a short one would fit in a single piece and the
    // comparison would prove little.
    ASSERT_GT(model.size(), 250000u);
    // The added line takes shift + 1 bytes with its line feed, so 1 moves the model by two bytes
    // and 4095 by 4096.
    for (std::size_t shift : {1u, 2u, 3u, 30u, 4095u, 32769u}) {
        SCOPED_TRACE(shift);
        expect_every_way_alike(comment_line(shift) + model);
    }
    // Agreement alone would also hold if every way failed with the same error, so the model must
    // really have been read.
    const obj_info read = read_by(way::memory_stream, model).records;
    EXPECT_GT(read.faces.size(), 10000u);
}

TEST(ObjImportWays, LinesUpToTheLongestAllowedAcrossPieces)
{
    const std::string start = triangle + "f 1 2 3\n";
    // The longest line a reader takes, once with a carriage return, then a
    // face; lines of all lengths around the pieces' size.
    std::string text = start + comment_line(100) + comment_line(max_line_length) + "f 3 2 1\n" +
                       std::string(max_line_length - 1, '#') + "\r\nf 1 3 2\n";
    // n runs from 32700 to 32798 in steps of 7, which makes 15 rounds of one face each. With the
    // three faces written before the loop that gives the 18 expected below.
    for (std::size_t n = 32700; n < 32800; n += 7)
        text += comment_line(n) + "v 0 0 " + std::to_string(n) + "\nf -1 1 2\n";
    expect_every_way_alike(text);
    const outcome o = read_by(way::forward_stream, text);
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.records.faces.size(), 3u + 15u);
}

TEST(ObjImportWays, LastLineWithoutLineFeedAndByteOrderMark)
{
    const std::string model = obj_models::furniture(3, 8000);
    std::string text = "\xEF\xBB\xBF" + model;
    // The model's final line feeds are removed and one is put back, so the added vertex starts a
    // line of its own and the text ends in the middle of the last face line.
    while (text.back() == '\n')
        text.pop_back();
    text += "\nv 1 1 1\nf -1 1 2";
    expect_every_way_alike(text);
    const obj_info read = read_by(way::forward_stream, text).records;
    ASSERT_FALSE(read.faces.empty());
    // The relative index -1 must name the vertex added just before. If the unfinished last line
    // were dropped, the last face would be one of the model's and would hardly point there.
    EXPECT_EQ(read.faces.back().idx[0].v, static_cast<std::int32_t>(read.vertices.size() - 1));
}

// Indices at the ends of what the reader takes, relative and absolute, with
// and without the other two indices.
struct index_case
{
    const char* name;
    std::string faces;
    std::vector<std::int32_t> corner_vertices; // empty: refused
    const char* message;
};

class IndexLimits : public testing::TestWithParam<index_case>
{
};

TEST_P(IndexLimits, ReadAlikeEveryWay)
{
    const index_case& c = GetParam();
    // Far into a long text, so that streams meet it in a later piece.
    const std::string text = numbered_records(5) + comment_line(40000) + comment_line(50000) + c.faces;
    expect_every_way_alike(text);
    const outcome o = read_by(way::forward_stream, text);
    // An empty list marks a refused index, where message and line are checked; the message of an
    // accepted row is not used.
    if (c.corner_vertices.empty()) {
        EXPECT_NE(o.error.find(c.message), std::string::npos) << o.error;
        EXPECT_EQ(o.line, 18u);
    } else {
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(vertex_indices(o.records), c.corner_vertices);
    }
}

// With five vertices -5 is index 0 and -0000000003 is index 2, so leading zeros do not matter.
// Values just past the 32-bit range are still quoted as out of range, which shows they are not cut
// down to fit. A plus sign is refused in an index although coordinates accept one.
INSTANTIATE_TEST_SUITE_P(
    Table, IndexLimits,
    testing::Values(
        index_case{"FirstAndLast", "f 1 5 -1 -5\n", {0, 4, 4, 0}, ""},
        index_case{"LeadingZeros", "f 0001/01/1 000000002//2 -0000000003/-1/-1\n", {0, 1, 2}, ""},
        index_case{"NineDigits", "f 1 2 000000003/000000005/-00000001\n", {0, 1, 2}, ""},
        index_case{"TenDigits", "f 1 2 0000000003/0000000004\n", {0, 1, 2}, ""},
        index_case{"AfterTheLast", "f 1 2 6\n", {}, "vertex index 6 out of range (5 defined)"},
        index_case{"BeforeTheFirst", "f 1 2 -6\n", {}, "vertex index -6 out of range (5 defined)"},
        index_case{"Int32Max", "f 1 2 2147483647\n", {}, "vertex index 2147483647 out of range"},
        index_case{"BeyondInt32", "f 1 2 -2147483649\n", {}, "vertex index -2147483649 out of range"},
        index_case{"BeyondInt64", "f 1 2 99999999999999999999\n", {}, "bad vertex index"},
        index_case{"PlusSign", "f 1 2 +3\n", {}, "bad vertex index '+3'"},
        index_case{"TextureIndexAfterTheLast", "f 1/1 2/2 3/6\n", {}, "texture coordinate index 6 out of range"},
        index_case{"NormalIndexBeforeTheFirst", "f 1//1 2//2 3//-6\n", {}, "normal index -6 out of range"}),
    [](const testing::TestParamInfo<index_case>& info) { return info.param.name; });

// Bad input met in a later piece: the error that comes first in the whole
// text is the one every way reports.
struct late_error_case
{
    const char* name;
    std::string tail; // after a valid model of about 200 KB
    const char* message;
    std::uint64_t lines_after_model; // the error's line counted from the model's end
};

class LateErrors : public testing::TestWithParam<late_error_case>
{
};

const std::string& late_error_model()
{
    // Built on the first call and shared by all the cases. It must end with a line feed, otherwise
    // the first line of a tail would join the model's last statement and the expected line numbers
    // would be off by one.
    static const std::string model = [] {
        std::string text = obj_models::furniture(11, 15000);
        if (text.back() != '\n')
            text += '\n';
        return text;
    }();
    return model;
}

TEST_P(LateErrors, SameErrorEveryWay)
{
    const late_error_case& c = GetParam();
    const std::string text = late_error_model() + c.tail;
    expect_every_way_alike(text);
    const outcome o = read_by(way::forward_stream, text);
    EXPECT_NE(o.error.find(c.message), std::string::npos) << o.error;
    // The model ends with a line feed, so counting these gives its number of lines, and line k of
    // the tail is line model_lines + k of the text.
    const auto model_lines = static_cast<std::uint64_t>(std::count(late_error_model().begin(), late_error_model().end(), '\n'));
    EXPECT_EQ(o.line, c.lines_after_model ? model_lines + c.lines_after_model : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LateErrors,
    testing::Values(
        late_error_case{"BadIndex", "f 1 2 x\nf 1 2 3\n", "bad vertex index 'x'", 1},
        // Binary data anywhere comes before a bad line.
        late_error_case{"BinaryAfterABadLine", "f 1 2 x\n" + padding_lines(4000) + "v 1 2 3\x01\n",
                        "binary data", 4002},
        late_error_case{"BinaryAfterAnOverlongLine",
                        "g " + std::string(100000, 'a') + "\n" + padding_lines(10) + std::string(1, '\0'),
                        "binary data", 12},
        late_error_case{"OverlongLine", "g " + std::string(max_line_length, 'a') + "\nf 1 2 x\n",
                        "line longer than", 1},
        late_error_case{"OverlongLastLine", "f 1 2 3\ng " + std::string(200000, 'a'), "line longer than", 2},
        late_error_case{"BadLastLineWithoutLineFeed", padding_lines(2000) + "v 1 2", "vertex needs three", 2001},
        late_error_case{"NumberOutOfRange", "v 1e99 0 0\n", "number out of range", 1}),
    [](const testing::TestParamInfo<late_error_case>& info) { return info.param.name; });

TEST(ObjImportWays, ShortAndEmptyTexts)
{
    // Covers the texts shorter than or equal to a byte order mark, including one that breaks off
    // after two bytes, and last lines without a line feed.
    for (const std::string& text :
         {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xEF\xBB"), std::string("\n\n"),
          std::string("\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3"), std::string("f"), triangle + "f 1 2 3"}) {
        SCOPED_TRACE(text);
        expect_every_way_alike(text);
    }
    // A byte order mark alone counts as an empty file, whereas a single line feed is content and
    // fails for its lack of faces.
    EXPECT_EQ(read_by(way::forward_stream, "\xEF\xBB\xBF").error, "empty file");
    EXPECT_EQ(read_by(way::memory_stream, "\n").error, "no faces");
}

// Texts of records too short to be read do not make the reader reserve room
// beyond what they hold: they are refused like any bad text.
TEST(ObjImportWays, BareStatementsAreRefusedOnTheirFirstLine)
{
    std::string bare;
    for (int i = 0; i < 200000; ++i)
        bare += "f 1 2 3\nv 1\n";
    for (way w : {way::text, way::memory_stream, way::forward_stream}) {
        const outcome o = read_by(w, bare);
        EXPECT_EQ(o.line, 1u);
        EXPECT_EQ(o.error, "vertex index 1 out of range (0 defined)");
    }
}

// A stream that fails part way reads as a read error, before any bad line;
// one that tells its place but cannot go back to it too.
class failing_buffer : public std::streambuf
{
public:
    failing_buffer(std::string text, bool fail_at_end) : m_text(std::move(text)), m_fail_at_end(fail_at_end)
    {
        // The whole text is available from the start, so underflow is reached only once all of it
        // has been consumed.
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }

protected:
    int_type underflow() override
    {
        if (m_fail_at_end)
            throw std::runtime_error("device gone");
        return traits_type::eof();
    }
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode) override
    {
        // Answers only the question for the current position, an offset of 0 from there. Other
        // moves are refused, and as seekpos is not overridden, going back to a position obtained
        // here fails too.
        if (off != 0 || dir != std::ios::cur)
            return pos_type(off_type(-1));
        return pos_type(gptr() - eback());
    }

private:
    std::string m_text;
    bool m_fail_at_end;
};

TEST(ObjImportWays, StreamsThatFailAreReadErrors)
{
    const std::string text = triangle + "f 1 2 x\n" + padding_lines(100);
    // With true the buffer throws at its end. With false it ends normally, and the error comes
    // from its refusal to go back.
    for (bool fail_at_end : {true, false}) {
        failing_buffer buffer(text, fail_at_end);
        std::istream in(&buffer);
        obj_info info;
        info.vertices.emplace_back(1, 2, 3);
        try {
            parse_obj(in, info, "d.obj");
            FAIL() << "no error";
        } catch (const obj_exception& e) {
            EXPECT_EQ(e.message(), "read error");
            EXPECT_EQ(e.line(), 0u);
        }
        // The vertex added before the call is still the only one, so a read error leaves the
        // caller's model alone as well.
        EXPECT_EQ(info.vertices.size(), 1u);
    }
}

// The program's import and the reading of the same text in memory make the
// same model.
TEST(ObjImportWays, FileAndTextMakeTheSameModel)
{
    const std::string text = obj_models::furniture(5, 12000);
    const zeltest::temp_dir dir("zel_obj_model");
    zeltest::write_file(dir / "model.obj", text);
    std::ifstream in(dir / "model.obj", std::ios::binary);
    obj_info from_file;
    parse_obj(in, from_file, "model.obj");
    const obj_info from_text = parsed(text);
    expect_same_records(from_file, from_text);
    // expect_same_records does not look at the box, so its six limits are compared here, exactly
    // and without tolerance, because both models go through the same calculations.
    const bounding_box_3d &a = from_file.bounding_box, &b = from_text.bounding_box;
    EXPECT_EQ(std::vector<double>({a.min_x, a.max_x, a.min_y, a.max_y, a.min_z, a.max_z}),
              std::vector<double>({b.min_x, b.max_x, b.min_y, b.max_y, b.min_z, b.max_z}));
}

} // namespace graphics_obj_import_test
