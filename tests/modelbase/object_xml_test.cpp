// Objects in XML: round trips of trees keeping state and ids, on_xml_read
// after the whole read (children before parents), unknown types, bad values.
#include "object_fixtures.h"

#include "modelbase/objects/object_numbers.h"
#include "modelbase/objects/object_reader.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace modelbase_object_xml_test {

using zeltest::hook_log;
using zeltest::make_color;
using zeltest::test_board;
using zeltest::test_part;
using zeltest::test_shelf;

// The base fixture supplies m_log and log(), through which the tests read what was logged. Tests
// with several cases empty m_log before each one.
class ObjectXml : public zeltest::object_model_test
{
protected:
    // The collection version appears in the text of the on_xml_read hook lines, so changing it
    // means changing the strings the hook tests expect.
    const zel::version app{"1.4.1.0"};
    const zel::version collection{"1.21.10.0"};

    // Writes the tree as a file would hold it and parses it back.
    static std::unique_ptr<xml::tag> through_text(const zel::object& root)
    {
        // The tag starts without a name; write_to_xml gives it the key of the object's class,
        // which the reader later uses to choose the class to create.
        xml::tag written;
        root.write_to_xml(written);
        std::ostringstream out;
        written.write_to_stream(out);
        auto parsed = std::make_unique<xml::tag>();
        // Whitespace between elements is dropped, so line breaks or indentation in the text do not
        // turn into content of the parsed tree.
        parsed->parse(out.str(), xml::ignore_whitespace_between_elements);
        return parsed;
    }

    // The text of a test part with that many children, parsed again.
    static std::unique_ptr<xml::tag> root_with_children(std::size_t children)
    {
        // The objects last only until the return. What the caller gets is parsed text, whose ids
        // and numbers it may overwrite before reading.
        test_part root;
        for (std::size_t i = 0; i < children; ++i) {
            root.add_child_object(new test_part());
        }
        return through_text(root);
    }

    // Does a complete read: finish runs before the return, so the on_xml_read hooks are done when
    // the caller sees the object. The reader is new for each call, so ids and numbers met in one
    // read do not count as used in the next. A null result means that the root's type is unknown.
    std::unique_ptr<zel::object> read(const xml::tag& element, const std::string& source = "design.zel")
    {
        zel::object_reader reader(app, collection, source);
        std::unique_ptr<zel::object> o = reader.read_object(element);
        reader.finish();
        return o;
    }
};

TEST_F(ObjectXml, TreeRoundTripKeepsStateAndIds)
{
    auto oak = make_color("OAK");
    // The file holds only a reference to the colour, so it must be in the repository before the
    // read; otherwise the reader reports an unknown colour and leaves none set.
    zel::get_color_repos().insert(oak);

    test_part root;
    root.payload = 42;
    // The three components differ and one is negative, so swapped components or a lost sign would
    // show up in the comparison.
    root.set_position({1000, -20, 3000});
    root.set_rotation(33.5);
    root.set_size({6000, 22000, 5800});
    root.set_color(oak);
    root.set_colored_manual(true);
    root.set_flag("FLAG_NO_DELETE");
    root.set_flag("PASSIVE_POSITION");
    root.set_layer_index(2);
    // The plain pointer stays usable for the comparisons below because root, which holds the shelf
    // as a child, lives to the end of the test.
    auto* shelf = new test_shelf();
    shelf->payload = 5;
    shelf->set_size({5600, 190, 5400});
    shelf->set_listed(false);
    root.add_child_object(shelf);
    auto* board = new test_board();
    // Only the first slope is set and the second is zero, so a reader that mixed up the two sides
    // would fail the checks on get_slope(0) and get_slope(1).
    board->set_shape({8000, 24000, 190}, zel::slope(1500, 3000), zel::slope(0, 0));
    board->set_side_slope(1, zel::side_slope(1, 250.0));
    root.add_child_object(board);

    std::unique_ptr<xml::tag> element = through_text(root);
    EXPECT_EQ(element->get_name(), "test_part");
    std::unique_ptr<zel::object> copy = read(*element);
    auto* r = dynamic_cast<test_part*>(copy.get());
    ASSERT_NE(r, nullptr);
    // The original is still alive with the same id and number, yet the copy keeps both: only a
    // repeat within one read leads to a fresh one.
    EXPECT_EQ(r->get_id(), root.get_id());
    EXPECT_EQ(r->get_object_number(), root.get_object_number());
    EXPECT_EQ(r->get_base_id(), "test_part");
    EXPECT_EQ(r->payload, 42);
    EXPECT_EQ(r->get_position(), root.get_position());
    EXPECT_EQ(r->get_rotation(), 33.5);
    EXPECT_EQ(r->get_size(), root.get_size());
    // Compares pointers, not names: the copy must refer to the very colour object in the
    // repository.
    EXPECT_EQ(r->get_color().get(), oak.get());
    EXPECT_TRUE(r->get_colored_manual());
    EXPECT_EQ(r->get_flags(), root.get_flags());
    EXPECT_EQ(r->get_layer_index(), 2);
    // The rotation must also reach the orientation primitive, not just the value that get_rotation
    // returns.
    EXPECT_EQ(r->get_orientation_primitive()->get_orientation().second, 33.5);

    // This has to be an ASSERT, as the next lines index the children. Their order must be the
    // order in which they were added.
    ASSERT_EQ(r->get_child_objects().size(), 2u);
    auto* s = dynamic_cast<test_shelf*>(r->get_child_objects()[0]);
    auto* b = dynamic_cast<test_board*>(r->get_child_objects()[1]);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(s->get_id(), shelf->get_id());
    EXPECT_EQ(s->payload, 5);
    EXPECT_FALSE(s->is_listed());
    EXPECT_EQ(s->get_parent(), r);
    EXPECT_EQ(b->get_id(), board->get_id());
    EXPECT_EQ(b->get_slope(0), zel::slope(1500, 3000));
    EXPECT_FALSE(b->get_slope(1).is_sloped());
    EXPECT_EQ(b->get_side_slope(1), zel::side_slope(1, 250.0));
    // An empty log shows that no value fell back to its default and no id or number was taken for
    // a repeat.
    EXPECT_EQ(log(), "");

    // Writing the copy gives the same text.
    std::ostringstream first, second;
    // The first text comes from the parsed file, the second from the copy written and parsed once
    // more, so a value lost or changed in reading that the checks above do not cover can still
    // show here.
    element->write_to_stream(first);
    through_text(*copy)->write_to_stream(second);
    EXPECT_EQ(first.str(), second.str());
}

TEST_F(ObjectXml, ReadingMovesTheNumberCounterPastEveryNumberRead)
{
    // Built by hand with just an id and a number; the reader must cope with all the other keys
    // being absent. After the read the next new object must get a number above 900000, or it could
    // share one with an object from the file.
    xml::tag element("test_part");
    zel::add_value(element, "mb_id", std::string("test_part_900000"));
    zel::add_value(element, "mb_number", std::int64_t(900000));
    std::unique_ptr<zel::object> o = read(element);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->get_object_number(), 900000);
    test_part later;
    EXPECT_GT(later.get_object_number(), 900000);
}

TEST_F(ObjectXml, OnXmlReadRunsOnceAfterTheWholeReadChildrenFirst)
{
    test_part root;
    auto* a = new test_part();
    auto* a1 = new test_part();
    auto* b = new test_part();
    root.add_child_object(a);
    a->add_child_object(a1);
    root.add_child_object(b);
    std::unique_ptr<xml::tag> element = through_text(root);

    // Building and writing the tree may have left hook lines, so the log is emptied to hold only
    // what the read causes.
    hook_log().clear();
    // Uses the reader directly instead of read(), because the state between read_object and finish
    // is what is examined here.
    zel::object_reader reader(app, collection, "design.zel");
    std::unique_ptr<zel::object> copy = reader.read_object(*element);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->is_reading_from_xml());
    std::vector<std::string> reads;
    for (const std::string& line : hook_log()) {
        // rfind with start position 0 can match only at the beginning of the line, so this is a
        // prefix test.
        if (line.rfind("on_xml_read", 0) == 0) {
            reads.push_back(line);
        }
    }
    EXPECT_TRUE(reads.empty()) << "on_xml_read before the end of the read";

    // From here the log holds only what finish adds. The list below is compared as a whole, so a
    // second run of the hooks by the second finish would make it too long and fail.
    hook_log().clear();
    reader.finish();
    reader.finish(); // once only
    const std::string tail = " reading collection 1.21.10.0";
    // With a1 under a, and a and b under root, the order is a1, a, b, root: each object comes
    // after all its children, and siblings keep their order. A hook can therefore rely on its
    // children having finished theirs.
    EXPECT_EQ(hook_log(), (std::vector<std::string>{
                              "on_xml_read " + a1->get_id() + tail, "on_xml_read " + a->get_id() + tail,
                              "on_xml_read " + b->get_id() + tail, "on_xml_read " + root.get_id() + tail}));
    EXPECT_FALSE(copy->is_reading_from_xml());
    // Checks the deepest object too, since the reading state has to end for the whole tree and not
    // just for its root.
    EXPECT_FALSE(copy->get_child_objects()[0]->get_child_objects()[0]->is_reading_from_xml());
}

TEST_F(ObjectXml, UnknownTypesAreSkippedWithTheirSubtreeAndLogged)
{
    test_part root;
    // One ordinary child is needed so that the written element has an mb_children list to which
    // the unknown one can be added; without a saved child that list is not written.
    root.add_child_object(new test_part());
    std::unique_ptr<xml::tag> element = through_text(root);
    // A child of a class nobody registered, with a child of its own.
    auto* alien = new xml::tag("qrv_no_such_class");
    auto* inner_list = new xml::tag("mb_children");
    // This inner element has a registered type. It must still vanish with its unknown parent and
    // not be attached to the root instead, which is why the copy is expected to have exactly one
    // child.
    inner_list->add_subtag(new xml::tag("test_part"));
    alien->add_subtag(inner_list);
    element->get_subtag("mb_children")->add_subtag(alien);

    std::unique_ptr<zel::object> copy = read(*element, "kitchen.zel");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->get_child_objects().size(), 1u);
    EXPECT_NE(log().find("kitchen.zel: Unknown object type: qrv_no_such_class"), std::string::npos) << log();

    xml::tag unknown_root("qrv_gone");
    // With an unknown type at the root there is nothing to attach a result to, so the read gives
    // null, and callers have to test for it.
    EXPECT_EQ(read(unknown_root), nullptr);
    EXPECT_NE(log().find("Unknown object type: qrv_gone"), std::string::npos);
}

// An old key is accepted when reading but not written again: an element test_shelf_old becomes a
// test_shelf object, and saving that gives the tag name test_shelf.
TEST_F(ObjectXml, AnAlternativeKeyCreatesTheClassThatWritesItsPrimaryKey)
{
    xml::tag element("test_shelf_old");
    zel::add_value(element, "payload", 3);
    std::unique_ptr<zel::object> o = read(element);
    ASSERT_TRUE(dynamic_cast<test_shelf*>(o.get()));
    xml::tag written;
    o->write_to_xml(written);
    EXPECT_EQ(written.get_name(), "test_shelf");
}

struct bad_value_case
{
    const char* key;
    const char* value;
    const char* logged; // part of the log line
};

TEST_F(ObjectXml, BadValuesTakeTheDefaultAndNameFileAndKey)
{
    // The cases separate text that is no number from a number outside the allowed range: "two"
    // fails the first way, "-7" the second. The limits can be tighter than the type: 2000000000
    // fits a 32-bit int but is refused as a position, and 1e300 fits a double but is refused as a
    // rotation.
    const bad_value_case cases[] = {
        {"mb_layer", "-7", "key mb_layer: value \"-7\" is out of range; default -1 taken"},
        {"mb_layer", "two", "key mb_layer: value \"two\" is not a number"},
        {"mb_layer", "99999999999", "key mb_layer"},
        {"mb_number", "-4", "key mb_number: value \"-4\" is out of range"},
        {"mb_number", "12x", "key mb_number: value \"12x\" is not a number"},
        {"mb_position", "1 2", "key mb_position: value \"1 2\" is not three numbers; default 0 0 0 taken"},
        {"mb_position", "1 2 2000000000", "key mb_position: value \"1 2 2000000000\" is out of range"},
        {"mb_rotation", "nan", "key mb_rotation"},
        {"mb_rotation", "1e300", "key mb_rotation"},
        {"mb_size", "1 x 3", "key mb_size"},
        {"mb_listed", "maybe", "key mb_listed: value \"maybe\" is not a flag; default 1 taken"},
        {"mb_color", "NO_SUCH_COLOUR", "key mb_color: unknown colour \"NO_SUCH_COLOUR\""},
        {"mb_slope_left", "10 -3", "key mb_slope_left"},
        {"mb_side_slope_right", "7 100", "key mb_side_slope_right"},
    };
    for (const auto& c : cases) {
        // Without this a line logged for an earlier case with the same key could satisfy the
        // search below.
        m_log.str("");
        xml::tag element("test_board");
        // The id is given so that the start of the log line is known: file, type and id, as in
        // "bad.zel: test_board test_board_77, ".
        zel::add_value(element, "mb_id", std::string("test_board_77"));
        zel::add_value(element, c.key, std::string(c.value));
        std::unique_ptr<zel::object> o = read(element, "bad.zel");
        ASSERT_TRUE(o) << c.key;
        auto* b = dynamic_cast<test_board*>(o.get());
        // All fields are checked in every case, so a bad value must neither be taken in part nor
        // disturb another field. For mb_size "1 x 3" the size has to be 0 0 0, not 1 0 3.
        EXPECT_EQ(b->get_layer_index(), -1) << c.key;
        EXPECT_EQ(b->get_position(), (vector3<int>{0, 0, 0})) << c.key;
        EXPECT_EQ(b->get_rotation(), 0.0) << c.key;
        EXPECT_EQ(b->get_size(), (vector3<int>{0, 0, 0})) << c.key;
        EXPECT_TRUE(b->is_listed()) << c.key;
        EXPECT_FALSE(b->get_color()) << c.key;
        EXPECT_FALSE(b->is_sloped()) << c.key;
        EXPECT_FALSE(b->get_side_slope(1).is_sloped()) << c.key;
        // There is no fixed default for the number: when "-4" or "12x" is refused, the object must
        // still have a positive number.
        EXPECT_GT(b->get_object_number(), 0) << c.key;
        EXPECT_NE(log().find("bad.zel: test_board test_board_77, " + std::string(c.logged)),
                  std::string::npos)
            << c.key << ": " << log();
    }
}

struct color_text_case
{
    const char* text;
    bool read; // false: the default is taken and told
    graphics::color expected;
};

// A colour is four whole numbers 0..255 between any blanks of the C locale.
TEST_F(ObjectXml, AColourIsFourWholeNumbersBetweenBlanks)
{
    // No accepted case below has this colour, so a result equal to it can only be the default.
    const graphics::color fallback(190, 190, 190);
    // Leading and trailing blanks are allowed, as is a mix of tabs, line ends, vertical tabs and
    // form feeds. The refused texts have too few or too many numbers, a trailing letter, 256 as
    // the first value above the range, a fraction, or nothing at all.
    const color_text_case cases[] = {
        {"10 20 30 255", true, graphics::color(10, 20, 30, 255)},
        {"  1\t2\n3\r\n4 ", true, graphics::color(1, 2, 3, 4)},
        {"0\v0\f0 0", true, graphics::color(0, 0, 0, 0)},
        {"10 20 30", false, fallback},
        {"10 20 30 40 50", false, fallback},
        {"10 20 30 4x", false, fallback},
        {"10 20 30 256", false, fallback},
        {"10 20 30 2.5", false, fallback},
        {"", false, fallback},
    };
    for (const auto& c : cases) {
        m_log.str("");
        xml::tag element("test_board");
        zel::add_value(element, "mb_brush", std::string(c.text));
        EXPECT_EQ(zel::read_color_value(element, "mb_brush", fallback), c.expected) << '"' << c.text << '"';
        // The message quotes the text unchanged, so even the empty text must appear, as a pair of
        // quotes. The line has to be there for refused texts and absent for accepted ones.
        const bool told = log().find("key mb_brush: value \"" + std::string(c.text) + "\" is not four numbers; "
                                     "default (default colour) taken") != std::string::npos;
        EXPECT_EQ(told, !c.read) << '"' << c.text << "\": " << log();
    }
}

TEST_F(ObjectXml, AMalformedClassValueKeepsTheObjectAndIsLogged)
{
    xml::tag element("test_part");
    zel::add_value(element, "mb_size", vector3<int>(10, 20, 30));
    // The payload belongs to test_part itself, not to the common mb_ values. Text where a number
    // is expected must not cost the object or the size read with it, only add a log line naming
    // file and type.
    zel::add_value(element, "payload", std::string("lots"));
    std::unique_ptr<zel::object> o = read(element, "odd.zel");
    ASSERT_TRUE(o);
    EXPECT_EQ(dynamic_cast<test_part*>(o.get())->get_size(), (vector3<int>{10, 20, 30}));
    EXPECT_NE(log().find("odd.zel: test_part"), std::string::npos) << log();
}

TEST_F(ObjectXml, DuplicateIdsInAFileGetFreshOnes)
{
    test_part root;
    root.add_child_object(new test_part());
    root.add_child_object(new test_part());
    std::unique_ptr<xml::tag> element = through_text(root);
    // Both children claim the same id and number.
    const auto& children = element->get_subtag("mb_children")->get_subtags();
    // Only the written text is changed, as the reader should meet it in a damaged file; the
    // objects it came from were distinct.
    children[1]->get_subtag("mb_id")->set_value(children[0]->get_subtag("mb_id")->get_value());
    children[1]->get_subtag("mb_number")->set_value(children[0]->get_subtag("mb_number")->get_value());

    std::unique_ptr<zel::object> copy = read(*element);
    const auto& read_children = copy->get_child_objects();
    ASSERT_EQ(read_children.size(), 2u);
    // Checks only that the two differ. Which child keeps the written values is checked in the
    // tests below.
    EXPECT_NE(read_children[0]->get_id(), read_children[1]->get_id());
    EXPECT_NE(read_children[0]->get_object_number(), read_children[1]->get_object_number());
    EXPECT_NE(log().find("used twice"), std::string::npos);
}

// A number read before, in whatever order the numbers come, is given a fresh
// one; every other object keeps the number written.
TEST_F(ObjectXml, ANumberReadBeforeGetsAFreshOneInAnyOrder)
{
    struct numbers_case
    {
        const char* name;
        std::vector<std::int64_t> children;
        // One entry for each child: true if it must keep the number written, false if it must get
        // another.
        std::vector<bool> kept;
    };
    // The root is written with number 100.
    const std::vector<numbers_case> cases = {
        {"ascending", {101, 102, 103}, {true, true, true}},
        {"descending", {103, 102, 101}, {true, true, true}},
        {"the last one again", {101, 105, 105}, {true, true, false}},
        {"an ascending one again after a lower one", {101, 105, 103, 105}, {true, true, true, false}},
        {"the first one again", {101, 105, 103, 101}, {true, true, true, false}},
        {"a lower one again", {105, 103, 104, 103}, {true, true, true, false}},
        {"the root's", {101, 100, 102}, {true, false, true}},
        {"below the root's", {99, 98, 99}, {true, true, false}},
    };
    for (const auto& c : cases) {
        m_log.str("");
        std::unique_ptr<xml::tag> element = root_with_children(c.children.size());
        element->get_subtag("mb_number")->set_value("100");
        const auto& children = element->get_subtag("mb_children")->get_subtags();
        ASSERT_EQ(children.size(), c.children.size()) << c.name;
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i]->get_subtag("mb_number")->set_value(std::to_string(c.children[i]));
        }

        std::unique_ptr<zel::object> copy = read(*element);
        EXPECT_EQ(copy->get_object_number(), 100) << c.name;
        const auto& read_children = copy->get_child_objects();
        ASSERT_EQ(read_children.size(), c.children.size()) << c.name;
        // The set starts with the root's number, so a fresh number that equals the root's or that
        // of an earlier child is caught: insert then reports false.
        std::set<std::int64_t> numbers{copy->get_object_number()};
        for (std::size_t i = 0; i < read_children.size(); ++i) {
            const std::int64_t number = read_children[i]->get_object_number();
            EXPECT_EQ(number == c.children[i], c.kept[i]) << c.name << ", child " << i << ": " << number;
            EXPECT_TRUE(numbers.insert(number).second) << c.name << ", child " << i << ": " << number;
        }
        // The log must speak of a repeat exactly when some child is expected to change, so a
        // needless message fails as well as a missing one.
        const bool all_kept = std::find(c.kept.begin(), c.kept.end(), false) == c.kept.end();
        EXPECT_EQ(log().find("used twice") == std::string::npos, all_kept) << c.name << ": " << log();
    }
}

// The number given in place of one read twice is none that the file's
// objects read so far carry, though the program's counter has not passed them.
TEST_F(ObjectXml, AFreshNumberIsNoneReadBefore)
{
    std::unique_ptr<xml::tag> element = root_with_children(3);
    // Asking for the number uses it up, hence the + 1. This must come after root_with_children,
    // which creates objects and moves the counter, and no object may be created between here and
    // the read.
    const std::int64_t next = zel::next_object_number() + 1; // what the counter answers next
    const auto& children = element->get_subtag("mb_children")->get_subtags();
    // The read makes the four objects one after another, each taking the
    // counter's next number (next to next + 3), before it reads the fourth's
    // number: the counter then answers next + 4, which the first child carries.
    element->get_subtag("mb_number")->set_value(std::to_string(next + 3));
    // With next = 50 the four objects are made with 50 to 53, and the file then gives them 53, 54,
    // 55 and 55. The last is a repeat: the counter offers 54 and 55, both taken, and then 56,
    // which is given.
    children[0]->get_subtag("mb_number")->set_value(std::to_string(next + 4));
    children[1]->get_subtag("mb_number")->set_value(std::to_string(next + 5));
    children[2]->get_subtag("mb_number")->set_value(std::to_string(next + 5));

    std::unique_ptr<zel::object> copy = read(*element);
    const auto& read_children = copy->get_child_objects();
    ASSERT_EQ(read_children.size(), 3u);
    EXPECT_EQ(copy->get_object_number(), next + 3);
    EXPECT_EQ(read_children[0]->get_object_number(), next + 4);
    EXPECT_EQ(read_children[1]->get_object_number(), next + 5);
    // next + 4 and next + 5 are taken: the first free one is next + 6.
    EXPECT_EQ(read_children[2]->get_object_number(), next + 6);
    EXPECT_NE(log().find("number " + std::to_string(next + 6) + " given"), std::string::npos) << log();
}

// An id read before gets a fresh one, whether both are made as objects make
// their ids (the base id, "_" and the object's number) or one is of another
// kind; every other object keeps the id written.
TEST_F(ObjectXml, AnIdReadBeforeGetsAFreshOneWhateverItsKind)
{
    struct child
    {
        const char* id;
        std::int64_t number;
        // Refers to the id alone; the written number is not compared in this test.
        bool kept;
    };
    struct ids_case
    {
        const char* name;
        std::vector<child> children;
    };
    // The root is "test_part_100", number 100.
    const std::vector<ids_case> cases = {
        {"made ids", {{"test_part_101", 101, true}, {"test_part_102", 102, true}}},
        {"a made id after the same id of another number", {{"box_7", 101, true}, {"box_7", 7, false}}},
        {"an id of another number after the same made id", {{"box_7", 7, true}, {"box_7", 101, false}}},
        {"the same number, another base", {{"box_7", 7, true}, {"lamp_7", 101, true}}},
        {"the number of an object with another id", {{"W1", 7, true}, {"box_7", 101, true}}},
        {"other ids twice", {{"W1", 101, true}, {"W1", 102, false}}},
        {"a number with a leading zero", {{"box_7", 7, true}, {"box_07", 101, true}}},
        {"the root's id", {{"test_part_100", 101, false}, {"test_part_101", 102, true}}},
    };
    for (const auto& c : cases) {
        m_log.str("");
        std::unique_ptr<xml::tag> element = root_with_children(c.children.size());
        element->get_subtag("mb_id")->set_value("test_part_100");
        element->get_subtag("mb_number")->set_value("100");
        const auto& children = element->get_subtag("mb_children")->get_subtags();
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i]->get_subtag("mb_id")->set_value(c.children[i].id);
            children[i]->get_subtag("mb_number")->set_value(std::to_string(c.children[i].number));
        }

        std::unique_ptr<zel::object> copy = read(*element);
        EXPECT_EQ(copy->get_id(), "test_part_100") << c.name;
        const auto& read_children = copy->get_child_objects();
        ASSERT_EQ(read_children.size(), c.children.size()) << c.name;
        std::set<std::string> ids{copy->get_id()};
        bool all_kept = true;
        for (std::size_t i = 0; i < read_children.size(); ++i) {
            const std::string& id = read_children[i]->get_id();
            EXPECT_EQ(id == c.children[i].id, c.children[i].kept) << c.name << ", child " << i << ": " << id;
            EXPECT_TRUE(ids.insert(id).second) << c.name << ", child " << i << ": " << id;
            all_kept = all_kept && c.children[i].kept;
        }
        // Within each case the numbers of root and children all differ, so a "used twice" line can
        // only be about an id.
        EXPECT_EQ(log().find("used twice") == std::string::npos, all_kept) << c.name << ": " << log();
    }
}

// The id given in place of one read twice is none that an object read so
// far carries, though it is made of the base id and the counter's number.
TEST_F(ObjectXml, AFreshIdIsNoneReadBefore)
{
    std::unique_ptr<xml::tag> element = root_with_children(2);
    // As with the numbers, the counter must be asked after the tree is built and right before the
    // read, as each object created in between would shift the expected ids.
    const std::int64_t next = zel::next_object_number() + 1; // what the counter answers next
    // The read makes the three objects (next to next + 2) before it reads the
    // second child's id, the root's again: the counter then answers next + 3,
    // and the first child carries the id made of it.
    const std::string made_next = "test_part_" + std::to_string(next + 3);
    const auto& children = element->get_subtag("mb_children")->get_subtags();
    element->get_subtag("mb_id")->set_value("R");
    // The written numbers lie well above the counter and differ from each other, so the id R is
    // the only repeat. They also must not move the counter during the read, or the id given would
    // not be built from next + 4.
    element->get_subtag("mb_number")->set_value(std::to_string(next + 100));
    children[0]->get_subtag("mb_id")->set_value(made_next);
    children[0]->get_subtag("mb_number")->set_value(std::to_string(next + 101));
    children[1]->get_subtag("mb_id")->set_value("R");
    children[1]->get_subtag("mb_number")->set_value(std::to_string(next + 102));

    std::unique_ptr<zel::object> copy = read(*element);
    const auto& read_children = copy->get_child_objects();
    ASSERT_EQ(read_children.size(), 2u);
    EXPECT_EQ(copy->get_id(), "R");
    EXPECT_EQ(read_children[0]->get_id(), made_next);
    // With next = 50 the three objects take 50 to 52. For the repeated R the counter offers 53,
    // but the first child already has test_part_53, so the id becomes test_part_54.
    EXPECT_EQ(read_children[1]->get_id(), "test_part_" + std::to_string(next + 4));
    EXPECT_NE(log().find("object id R used twice; id test_part_" + std::to_string(next + 4) + " given"),
              std::string::npos)
        << log();
}

TEST_F(ObjectXml, ObjectsThatRefuseSavingAreLeftOut)
{
    // Overrides do_clone as well, so that a clone is again an unsaved object and not a plain
    // test_part that would be written.
    struct unsaved : test_part
    {
        bool allow_save_to_xml() const override { return false; }
        object* do_clone() const override { return new unsaved(*this); }
    };
    test_part root;
    root.add_child_object(new unsaved());
    xml::tag element;
    root.write_to_xml(element);
    // When no child is saved the list element itself is missing, not just empty, so code that
    // looks for mb_children has to expect null.
    EXPECT_EQ(element.get_subtag("mb_children"), nullptr);
}

TEST_F(ObjectXml, ReadFromXmlFillsAnExistingObject)
{
    test_part source;
    source.payload = 8;
    source.add_child_object(new test_shelf());
    std::unique_ptr<xml::tag> element = through_text(source);
    test_part target;
    // Creating the objects and writing the source may log hooks; emptying the log makes the last
    // line the work of the read below.
    hook_log().clear();
    // Unlike the reader, this call does the whole job at once: on return the hooks have run and
    // the object is no longer in its reading state.
    target.read_from_xml(*element, app, collection);
    EXPECT_EQ(target.payload, 8);
    // The target gives up the id it was created with for the one in the file, even while source
    // still has it.
    EXPECT_EQ(target.get_id(), source.get_id());
    ASSERT_EQ(target.get_child_objects().size(), 1u);
    EXPECT_FALSE(target.is_reading_from_xml());
    // The target's own hook comes last because its child's runs before it.
    EXPECT_EQ(hook_log().back(), "on_xml_read " + target.get_id() + " reading collection 1.21.10.0");
}

} // namespace modelbase_object_xml_test
