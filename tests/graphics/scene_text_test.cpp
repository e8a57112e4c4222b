// Primitive text records and scene files: the exact bytes written, reading
// them back, and the errors for bad input.
#include "graphics/primitives/all.h"
#include "primitive_samples.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace graphics_scene_text_test {

using namespace primitives;
using primitives::line; // not the face set's line
using V3 = vector3<double>;

// The primitives read_objects appended, freed with the test.
struct read_result
{
    // Owning raw pointers. The destructor also frees them when an assertion leaves the test early
    // or when reading throws halfway.
    std::vector<basic_object*> objects;
    ~read_result()
    {
        // Children first is not needed: the hierarchy survives any order.
        for (basic_object* o : objects)
            delete o;
    }
};

// Only borrows the pointers, so tests can pass the addresses of objects on the stack.
std::string write_scene(const std::vector<basic_object*>& objects)
{
    std::ostringstream os;
    write_objects(objects, os);
    return os.str();
}

// Fills a result owned by the caller instead of returning one, because read_objects can append
// primitives and then throw. The caller can still count and free them afterwards.
void read_scene(const std::string& text, read_result& into)
{
    std::istringstream is(text);
    read_objects(into.objects, is);
}

std::string fixture(const char* name)
{
    return zeltest::read_file(std::filesystem::path(ZEL_TEST_FIXTURES_DIR) / "graphics" / name);
}

TEST(SceneText, DefaultBoxMatchesTheGoldenFile)
{
    box b;
    const std::string golden = fixture("default_box.scene");
    // Stops the test here when the fixture yields no text, before an empty string is used as the
    // reference.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(write_scene({&b}), golden);

    read_result r;
    read_scene(golden, r);
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_EQ(r.objects[0]->class_id(), "box");
    EXPECT_EQ(r.objects[0]->get_material_ref_id(), "");
    // Writing what was just read has to give the golden bytes again, which covers all written
    // values without listing them one by one.
    EXPECT_EQ(write_scene(r.objects), golden);
}

TEST(SceneText, EmptyScene)
{
    // Records and the scene frame end their lines with a carriage return and a line feed, whatever
    // the platform.
    EXPECT_EQ(write_scene({}), "beginscene\r\nendscene\r\n");
    read_result r;
    read_scene("beginscene\r\nendscene\r\n", r);
    EXPECT_TRUE(r.objects.empty());
}

TEST(SceneText, LightRecordHoldsTheBaseKeysOnly)
{
    light l;
    std::ostringstream os;
    l.write(os);
    // An empty material reference still writes its key and the blank after it, so the trailing
    // blank in "  mat_ref " is part of the format. A missing parent or owner is written as _null_
    // instead.
    EXPECT_EQ(os.str(), "primitive light\r\n  name *unknown*\r\n  parent _null_\r\n  ownerid _null_\r\n"
                        "  mat_ref \r\n  position 0 0 0\r\n  orientation 0 1 0 0\r\n"
                        "  brush 255 255 192 255 0\r\n  pen 0 0 0 255 1 0\r\nendprimitive\r\n");
}

TEST(SceneText, KindKeysAsWritten)
{
    extruded_polygon e;
    e.add_point(V3(1, 2, 3));
    e.set_extrusion(V3(0, 0, 0.5));
    mesh m;
    m.add_vertex(V3(0, 0, 0));
    m.add_vertex(V3(1, 0, 0));
    m.add_vertex(V3(0, 1, 0));
    m.add_triangle(0, 1, 2);
    path_extrusion p;
    p.add_path_vertex(V3(0, 0, 1));
    // Pairs each object with the lines its kind adds after the base keys. The pointers refer to
    // the locals above, so the table must not outlive them.
    const struct
    {
        basic_object* o;
        const char* keys;
    } cases[] = {
        {&e, "  numpoints 1\r\n  1 2 3\r\n  offset 0 0 0.5\r\n  offset 1 1 1\r\n"},
        {&m, "  num_vertices 3\r\n    0 0 0\r\n    1 0 0\r\n    0 1 0\r\n  num_triangles 1\r\n    0 1 2\r\n"},
        {&p, "  num_polygon_verts 0\r\n  num_path_verts 1\r\n    0 0 1\r\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        c.o->write(os);
        const std::string record = os.str();
        const std::string tail = std::string(c.keys) + "endprimitive\r\n";
        // Without this check a record shorter than the expected tail would make the unsigned
        // subtraction below wrap round, and substr would throw instead of giving a readable
        // failure.
        ASSERT_GE(record.size(), tail.size());
        // Only the end of the record is compared. The base keys in front are covered by
        // LightRecordHoldsTheBaseKeysOnly.
        EXPECT_EQ(record.substr(record.size() - tail.size()), tail);
    }
}

TEST(SceneText, EveryKindAndTheHierarchyReadBackByteForByte)
{
    const zeltest::sample_scene sample;
    const std::string first = write_scene(sample.objects());

    read_result r;
    read_scene(first, r);
    // The loop below indexes both lists with the same i, so differing sizes have to end the test
    // here.
    ASSERT_EQ(r.objects.size(), sample.owned.size());
    EXPECT_EQ(write_scene(r.objects), first);

    // Names with blanks, material references and the parent links came back.
    for (std::size_t i = 0; i < r.objects.size(); ++i) {
        SCOPED_TRACE(sample.owned[i]->get_name());
        const basic_object& in = *r.objects[i];
        const basic_object& out = *sample.owned[i];
        EXPECT_EQ(in.class_id(), out.class_id());
        EXPECT_EQ(in.get_name(), out.get_name());
        EXPECT_EQ(in.get_owner_id(), out.get_owner_id());
        EXPECT_EQ(in.get_material_ref_id(), out.get_material_ref_id());
        EXPECT_EQ(in.get_position(), out.get_position());
        EXPECT_EQ(in.get_orientation(), out.get_orientation());
        EXPECT_EQ(in.get_brush(), out.get_brush());
        EXPECT_EQ(in.get_pen(), out.get_pen());
        // A primitive that was just read is marked dirty, whatever the state of the one it was
        // written from.
        EXPECT_TRUE(in.is_dirty());
        // Parents are compared by name because the two scenes hold different objects, so their
        // pointers can never be equal.
        if (out.get_parent()) {
            ASSERT_NE(in.get_parent(), nullptr);
            EXPECT_EQ(in.get_parent()->get_name(), out.get_parent()->get_name());
        } else {
            EXPECT_EQ(in.get_parent(), nullptr);
        }
    }
    // The extruded polygon's second "offset" line is the scaling.
    const auto& e = dynamic_cast<const extruded_polygon&>(*r.objects[8]);
    // The positions 8, 9, 13 and 14 used from here on follow the order of the sample scene. If a
    // sample is inserted before them, the reference casts throw std::bad_cast until the indices
    // are adapted.
    EXPECT_EQ(e.get_extrusion_scaling(), V3(1, 1, 0.5));
    EXPECT_EQ(e.get_extrusion(), V3(0, 40, 0));
    const auto& m = dynamic_cast<const mesh&>(*r.objects[9]);
    ASSERT_EQ(m.vertices_size(), 3u);
    EXPECT_EQ(*(m.vertices_begin() + 1), V3(1, 0, 0));
    ASSERT_EQ(m.triangles_size(), 1u);
    EXPECT_EQ(*m.triangles_begin(), mesh::triangle(0, 1, 2));
    // The value contains a blank, so it has to be read up to the end of the line and not as a
    // single word.
    EXPECT_EQ(dynamic_cast<const custom&>(*r.objects[13]).get_mesh_id(), "geometry\\grip 1.obj");
    EXPECT_EQ(dynamic_cast<const text&>(*r.objects[14]).get_text(), "Width 600 mm");
    // The children of "carcass" hang on the first primitive of that name.
    EXPECT_EQ(r.objects[2]->get_parent(), r.objects[1]);
    EXPECT_EQ(r.objects[1]->get_children().size(), 3u);
}

TEST(SceneText, LineFeedOnlyTextReads)
{
    std::string text = fixture("default_box.scene");
    // Removes every carriage return, leaving bare line feeds. The reader accepts both forms, but
    // writing restores the full line ends, so the output equals the unmodified fixture.
    std::erase(text, '\r');
    read_result r;
    read_scene(text, r);
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_EQ(write_scene(r.objects), fixture("default_box.scene"));
}

TEST(SceneText, LineBreaksInsideValuesAreWrittenAsBlanks)
{
    text t;
    // Each line break character becomes one blank, so the pair \r\n gives two blanks and the
    // single \n below gives one. Writing a break unchanged would split the value over two lines of
    // the record.
    t.set_name("two\r\nlines");
    t.set_text("a\nb");
    read_result r;
    read_scene(write_scene({&t}), r);
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_EQ(r.objects[0]->get_name(), "two  lines");
    EXPECT_EQ(dynamic_cast<const text&>(*r.objects[0]).get_text(), "a b");
}

TEST(SceneText, ParentMustComeBeforeItsChild)
{
    basic_object parent, child;
    // The link is stored as the name of the parent, so the parent needs a name of its own to be
    // found by.
    parent.set_name("P");
    child.set_parent(&parent);
    {
        read_result r;
        read_scene(write_scene({&parent, &child}), r);
        ASSERT_EQ(r.objects.size(), 2u);
        EXPECT_EQ(r.objects[1]->get_parent(), r.objects[0]);
        EXPECT_EQ(r.objects[0]->get_children(), std::vector<basic_object*>{r.objects[1]});
    }
    read_result r;
    // The format_exception handler stands first, so a parse error is reported as the wrong
    // exception and does not reach the comparison of the message.
    try {
        read_scene(write_scene({&child, &parent}), r);
        FAIL() << "no exception";
    } catch (const format_exception&) {
        FAIL() << "wrong exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error in read_objects(): parent not found");
    }
    // Every record was read and appended before the parents were linked.
    EXPECT_EQ(r.objects.size(), 2u);
}

// Bad input: the exception type and text, and how many primitives were
// appended before it.
struct bad_input_case
{
    const char* name;
    std::string text;
    // Tells which of the two handlers in the BadInput test has to run: format_exception for an
    // unexpected word, a plain std::runtime_error for a word that was read but has an unusable
    // value.
    bool is_format_exception;
    const char* message;
    // The word met in place of the expected one. It is empty when the text has ended or when an
    // earlier failed number has put the stream into its error state.
    const char* found; // for format_exception
    // Counts complete records only; the record in which the error occurs is not appended.
    std::size_t appended;
};

// Gives one bare record without the beginscene and endscene lines, so that each case can build its
// own frame around it.
std::string default_box_record()
{
    std::ostringstream os;
    box().write(os);
    return os.str();
}

// Changes the first occurrence only and works on a copy, so calls can be nested. If the text is
// not found, the failure names it and std::string::replace then throws std::out_of_range.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

// Objects at namespace scope in one source file are initialised in the order of their definition.
// The strings and the table below copy from this one, so it has to stay above them.
const std::string box_record = default_box_record();
const std::string mesh_head =
    replaced(box_record, "primitive box", "primitive mesh").substr(0, box_record.find("  width"));

// Some errors surface later than their cause. "height x" fails as a number, the stream then yields
// nothing more, and the complaint is about the next key, depth, with an empty found word. The huge
// count likewise reads one point, fails on the next and reports endprimitive. The cut at 33
// characters falls right after the name line (15 + 18), so parent is missing.
const bad_input_case bad_inputs[] = {
    {"misspelt key", "beginscene\r\n" + replaced(box_record, "width", "wdth") + "endscene\r\n", true,
     "ERROR: 'width'expected", "wdth", 0},
    {"no endscene", "beginscene\r\n" + box_record, true, "ERROR: 'primitive'expected", "", 1},
    {"empty text", "", true, "ERROR: 'beginscene'expected", "", 0},
    {"other word after a record", "beginscene\r\n" + box_record + "beginscene\r\n", true,
     "ERROR: 'primitive'expected", "beginscene", 1},
    {"record cut short", "beginscene\r\n" + box_record.substr(0, 33), true, "ERROR: 'parent'expected", "", 0},
    {"number that is not one",
     "beginscene\r\n" + replaced(box_record, "height 1", "height x") + "endscene\r\n", true,
     "ERROR: 'depth'expected", "", 0},
    {"unknown class", "beginscene\r\n" + box_record + "primitive blob\r\n", false,
     "Error in read_objects(): unknown primitive class 'blob'", "", 1},
    {"negative count",
     "beginscene\r\n" +
         replaced(replaced(box_record, "primitive box", "primitive polygon"),
                  "  width 1\r\n  height 1\r\n  depth 1\r\n", "  numpoints -1\r\n") +
         "endscene\r\n",
     false, "Bad value in primitive record: numpoints -1 is negative", "", 0},
    {"huge count, few points",
     "beginscene\r\n" +
         replaced(replaced(box_record, "primitive box", "primitive polyline"),
                  "  width 1\r\n  height 1\r\n  depth 1\r\n", "  numpoints 99999999999999\r\n  1 2 3\r\n") +
         "endscene\r\n",
     true, "ERROR: 'endprimitive'expected", "", 0},
    {"triangle index beyond the vertices",
     "beginscene\r\n" + mesh_head +
         "  num_vertices 3\r\n    0 0 0\r\n    1 0 0\r\n    0 1 0\r\n"
         "  num_triangles 1\r\n    0 1 3\r\nendprimitive\r\nendscene\r\n",
     false, "Bad value in primitive record: triangle vertex index 3 is not below the vertex count 3", "", 0},
    {"negative triangle index",
     "beginscene\r\n" + mesh_head +
         "  num_vertices 1\r\n    0 0 0\r\n  num_triangles 1\r\n    0 -1 0\r\n"
         "endprimitive\r\nendscene\r\n",
     false, "Bad value in primitive record: triangle vertex index -1 is not below the vertex count 1", "", 0},
};

TEST(SceneText, BadInput)
{
    for (const auto& c : bad_inputs) {
        SCOPED_TRACE(c.name);
        // Declared outside the try block so that the primitives appended before the exception can
        // still be counted after it.
        read_result r;
        try {
            read_scene(c.text, r);
            // ADD_FAILURE does not return, unlike FAIL, so the count check and the remaining cases
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (const format_exception& e) {
            EXPECT_TRUE(c.is_format_exception);
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.found(), c.found);
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(c.is_format_exception);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(r.objects.size(), c.appended);
    }
}

TEST(SceneText, FormatExceptionHoldsFoundAndExpected)
{
    const format_exception e("wdth", "width");
    EXPECT_STREQ(e.what(), "ERROR: 'width'expected");
    EXPECT_EQ(e.found(), "wdth");
    EXPECT_EQ(e.expected(), "width");
    std::istringstream is("  endprimitive");
    // Leading blanks are skipped and the word is consumed, so the same call on the next line finds
    // the end of the text and throws.
    EXPECT_NO_THROW(expect_word("endprimitive", is));
    EXPECT_THROW(expect_word("endprimitive", is), format_exception);
}

TEST(SceneText, ReadingAgainReparentsTheEarlierPrimitives)
{
    basic_object parent, child;
    parent.set_name("P");
    child.set_parent(&parent);
    read_result r;
    read_scene(write_scene({&parent, &child}), r);
    // The second read appends another primitive named "P" at index 2. Linking runs again over the
    // whole list, yet the child at index 1 stays with the first "P" and appears only once among
    // its children.
    read_scene(write_scene({&parent}), r);
    ASSERT_EQ(r.objects.size(), 3u);
    EXPECT_EQ(r.objects[1]->get_parent(), r.objects[0]);
    EXPECT_EQ(r.objects[0]->get_children(), std::vector<basic_object*>{r.objects[1]});
}

} // namespace graphics_scene_text_test
