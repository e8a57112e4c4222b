// xml::tag: value round trips, Latin-1 and UTF-8 files, look-ups, malformed input.
#include "modelbase/xml/tag.h"
#include "modelbase/xml/tag_text.h"

#include "support/temp_dir.h"
#include "support/xmllint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace modelbase_xml_tag_test {

// Gives the text of the tree alone, without a declaration, as a tag writes it to a stream.
std::string written(const xml::tag& t)
{
    std::ostringstream out;
    t.write_to_stream(out);
    return out.str();
}

// The program's file form: declaration, then the tree.
std::unique_ptr<xml::tag> round_trip(const xml::tag& t)
{
    auto back = std::make_unique<xml::tag>();
    // Flag 1 is needed because the writer puts line breaks and indents between elements, and these
    // would otherwise be read as part of the parent's value.
    back->parse(std::string(xml::iso_8859_1_declaration) + written(t), 1);
    return back;
}

TEST(XmlTag, TextValuesRoundTrip)
{
    // Covers markup characters, characters outside Latin-1, values of nothing but whitespace,
    // which must survive although whitespace between elements is ignored, and a carriage return,
    // which an XML parser turns into a line feed unless it is written as a reference.
    const std::string texts[] = {
        "",
        "plain",
        "a & b < c > d \"quoted\" 'single' ]]> &amp;",
        "Latin-1: \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xC3\xA9 \xC2\xA9 \xC3\xBF",
        "outside Latin-1: \xE2\x82\xAC 100 \xE2\x80\x94 \xF0\x9D\x84\x9E",
        "   ",
        "\n",
        " leading and trailing ",
        "two\nlines\r\nand a tab\t.",
        "DEL \x7F and C1 \xC2\x85 characters",
    };
    xml::tag root("root");
    for (const auto& text : texts) {
        auto* child = new xml::tag("text");
        child->set_value(text);
        root.add_subtag(child);
    }
    auto back = round_trip(root);
    // Must hold before the loop indexes the children by the position of their text.
    ASSERT_EQ(back->get_subtags().size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(back->get_subtags()[i]->get_value(), texts[i]) << "case " << i;
    }
}

TEST(XmlTag, WritesLatin1BytesAndReferencesOutsideLatin1)
{
    xml::tag t("t");
    // The first character, C3 A4 in UTF-8, fits Latin-1 and becomes the single byte E4. The
    // second, E2 82 AC, is U+20AC and does not fit, so it becomes the decimal reference 8364.
    t.set_value("\xC3\xA4 \xE2\x82\xAC <&>");
    EXPECT_EQ(written(t), "<t>\xE4 &#8364; &lt;&amp;&gt;</t>\n");
}

TEST(XmlTag, ValueAndChildrenInOneElementRoundTrip)
{
    xml::tag root("ZEL2_Document");
    // The value shares the element with child elements, so the indents around the children must
    // not get into it when it is read back.
    root.set_value("design.xml");
    auto* a = new xml::tag("version_info");
    a->add_subtag(new xml::tag("application"));
    root.add_subtag(a);
    root.add_subtag(new xml::tag("order"));
    auto back = round_trip(root);
    EXPECT_EQ(back->get_name(), "ZEL2_Document");
    EXPECT_EQ(back->get_value(), "design.xml");
    ASSERT_EQ(back->get_subtags().size(), 2u);
    EXPECT_NE(back->get_subtag("version_info")->get_subtag("application"), nullptr);
}

TEST(XmlTag, NumbersAndFlagsRoundTrip)
{
    const int ints[] = {0, 1, -1, 12345, INT_MIN, INT_MAX};
    const unsigned uints[] = {0u, 7u, UINT_MAX};
    // The list holds values with no exact decimal form, both zeros, and the smallest and largest
    // magnitudes, so a writer with a fixed number of digits would fail on some of them.
    const double doubles[] = {0.1,
                              1e-7,
                              -0.1,
                              -2.5,
                              -1e-7,
                              0.0,
                              -0.0,
                              1.0 / 3.0,
                              123456789.125,
                              1e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              45291.75 /* an OLE date */};
    xml::tag root("root");
    for (int v : ints) {
        auto* t = new xml::tag("i");
        t->set_value(v);
        root.add_subtag(t);
    }
    for (unsigned v : uints) {
        auto* t = new xml::tag("u");
        t->set_value(v);
        root.add_subtag(t);
    }
    for (double v : doubles) {
        auto* t = new xml::tag("d");
        t->set_value(v);
        root.add_subtag(t);
    }
    for (bool v : {true, false}) {
        auto* t = new xml::tag("b");
        t->set_value(v);
        root.add_subtag(t);
    }
    auto back = round_trip(root);
    // get_subtag takes the index by reference and leaves it just past the tag it found, so
    // repeated calls walk through the tags of one name. It goes back to 0 before each new name.
    int index = 0;
    for (int v : ints) {
        EXPECT_EQ(back->get_subtag("i", index)->get_value_as_int(), v);
    }
    index = 0;
    for (unsigned v : uints) {
        EXPECT_EQ(back->get_subtag("u", index)->get_value_as_unsigned_int(), v);
    }
    index = 0;
    for (double v : doubles) {
        double read = back->get_subtag("d", index)->get_value_as_double();
        // The bits are compared because 0.0 == -0.0 holds, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(v)) << v;
    }
    index = 0;
    EXPECT_TRUE(back->get_subtag("b", index)->get_value_as_bool());
    EXPECT_FALSE(back->get_subtag("b", index)->get_value_as_bool());
}

TEST(XmlTag, VectorsRoundTrip)
{
    const vector3<int> vectors[] = {{0, 0, 0}, {20000, 45000, 14000}, {-1, 2, -3}, {INT_MIN, INT_MAX, 0}};
    xml::tag root("root");
    for (const auto& v : vectors) {
        auto* t = new xml::tag("reference_position");
        t->set_value(v);
        root.add_subtag(t);
    }
    EXPECT_EQ(root.get_subtags()[1]->get_value(), "20000 45000 14000");
    auto back = round_trip(root);
    int index = 0;
    for (const auto& v : vectors) {
        EXPECT_EQ(back->get_subtag("reference_position", index)->get_as_vector3i(), v);
    }
}

TEST(XmlTag, MalformedVectorsRaiseEXML)
{
    // Too few numbers, too many, commas as separators, a letter and a fraction: the whole text has
    // to be exactly three integers.
    for (const char* text : {"", "1 2", "1 2 3 4", "1,2,3", "1 2 x", "1.5 2 3"}) {
        xml::tag t("reference_position");
        t.set_value(text);
        EXPECT_THROW(t.get_as_vector3i(), EXML) << text;
    }
    xml::tag spaced("v");
    // Blanks, tabs and line breaks may surround and separate the numbers in any amount.
    spaced.set_value("  7\t-8\n 9 ");
    EXPECT_EQ(spaced.get_as_vector3i(), vector3<int>(7, -8, 9));
}

TEST(XmlTag, DoublesAreWrittenShortestInTheCLocale)
{
    // The shortest text that reads back as the same number is expected, with a point as decimal
    // sign, an exponent of at least two digits and no trailing ".0" for whole numbers.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"}, {1e-7, "1e-07"}, {-2.5, "-2.5"}, {1234.0, "1234"}};
    for (auto [value, text] : cases) {
        xml::tag t("d");
        t.set_value(value);
        EXPECT_EQ(t.get_value(), text);
    }
}

TEST(XmlTag, ValuesOfTheWrongKindRaiseEXMLNamingTheElement)
{
    struct bad_case
    {
        const char* text;
        int kind; // 0 int, 1 unsigned, 2 double, 3 bool
    };
    // Besides plain garbage there are values that only just miss their kind: 99999999999 is above
    // INT_MAX, -1 has no unsigned form, "1,5" uses a decimal comma, and 2 is neither true nor
    // false. An empty text is refused for the number kinds instead of being read as 0.
    const bad_case cases[] = {{"abc", 0}, {"12x", 0}, {"", 0},    {"99999999999", 0},
                              {"1.5", 0}, {"-1", 1},  {"", 1},    {"1,5", 2},
                              {"x", 2},   {"", 2},    {"yes", 3}, {"2", 3}};
    for (const auto& c : cases) {
        xml::tag t("width");
        t.set_value(c.text);
        try {
            switch (c.kind) {
            case 0:
                t.get_value_as_int();
                break;
            case 1:
                t.get_value_as_unsigned_int();
                break;
            case 2:
                t.get_value_as_double();
                break;
            default:
                t.get_value_as_bool();
                break;
            }
            // Reached only when the getter returned without throwing; the loop then goes on with
            // the remaining cases.
            ADD_FAILURE() << "no EXML for \"" << c.text << "\" kind " << c.kind;
        } catch (const EXML& e) {
            // The message has to name the element, so that a bad value can be found in a large
            // file.
            EXPECT_NE(std::string(e.what()).find("<width>"), std::string::npos) << e.what();
        }
    }
}

TEST(XmlTag, LenientReadsOfHandWrittenValues)
{
    xml::tag t("v");
    t.set_value(" 42 ");
    EXPECT_EQ(t.get_value_as_int(), 42);
    t.set_value("+7");
    EXPECT_EQ(t.get_value_as_unsigned_int(), 7u);
    t.set_value("TRUE");
    EXPECT_TRUE(t.get_value_as_bool());
    // Far below the smallest double, about 4.9e-324, so it is read as 0 and not refused.
    t.set_value("1e-400");
    EXPECT_EQ(t.get_value_as_double(), 0.0);
}

TEST(XmlTag, LookUpsByNameAndIndex)
{
    xml::tag root("list");
    const char* names[] = {"item", "other", "item", "item", "other"};
    for (int i = 0; i < 5; ++i) {
        auto* t = new xml::tag(names[i]);
        t->set_value(i);
        root.add_subtag(t);
    }
    EXPECT_EQ(root.get_subtag("item")->get_value_as_int(), 0); // first of duplicates
    EXPECT_EQ(root.get_subtag("other")->get_value_as_int(), 1);
    EXPECT_EQ(root.get_subtag("missing"), nullptr);

    std::vector<int> seen;
    int index = 0;
    // The matches are at positions 0, 2 and 3. The last, unsuccessful search moves the index on to
    // 5, the number of children.
    while (xml::tag* t = root.get_subtag("item", index)) {
        seen.push_back(t->get_value_as_int());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(index, 5);

    // The search may start anywhere: position 3 holds an "item" and is passed over, and the
    // "other" at 4 is found.
    index = 3;
    EXPECT_EQ(root.get_subtag("other", index)->get_value_as_int(), 4);
    EXPECT_EQ(index, 5);
}

TEST(XmlTag, SubstituteKeepsThePlaceAndOwnsTheReplacement)
{
    xml::tag root("r");
    auto* a = new xml::tag("a");
    auto* b = new xml::tag("b");
    root.add_subtag(a);
    root.add_subtag(b);
    auto* c = new xml::tag("c");
    // The replacement takes the position of the old tag, so c comes first and b stays second.
    EXPECT_TRUE(root.substitute_subtag_with(a, c));
    ASSERT_EQ(root.get_subtags().size(), 2u);
    EXPECT_EQ(root.get_subtags()[0], c);
    EXPECT_EQ(root.get_subtags()[1], b);

    xml::tag stranger("s");
    auto* d = new xml::tag("d");
    // The tag to be replaced is no child of root, so nothing is taken over and d still belongs to
    // the caller, who deletes it.
    EXPECT_FALSE(root.substitute_subtag_with(&stranger, d));
    delete d;
}

// A parsed tree's tags and tags made one by one live side by side: a parsed
// tag replaced or deleted, a made tag added to a parsed tree, a tree parsed
// again into the same tag or into a tag of a parsed tree, a parse that fails
// (the tree before stays whole) and the whole tree taken by a unique pointer.
TEST(XmlTag, ParsedTagsAndMadeTagsAreReplacedAndDeletedAlike)
{
    // Hides the function of the same name in this test. It removes line breaks, blanks and a
    // declaration if there is one, so that only the structure is compared and not the layout.
    const auto written = [](const xml::tag& t) {
        std::ostringstream out;
        t.write_to_stream(out);
        std::string text = out.str();
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        const std::size_t declaration_end = text.find("?>");
        return declaration_end == std::string::npos ? text : text.substr(declaration_end + 2);
    };
    auto root = std::make_unique<xml::tag>();
    std::string many = "<r>";
    // Makes a tree of 1201 tags, which the next parse into the same root replaces completely.
    for (int i = 0; i < 600; ++i) {
        many += "<e><v>" + std::to_string(i) + "</v></e>";
    }
    many += "</r>";
    root->parse(many, xml::ignore_whitespace_between_elements);
    ASSERT_EQ(root->get_subtags().size(), 600u);
    EXPECT_EQ(root->get_subtags()[599]->get_subtag("v")->get_value_as_int(), 599);

    root->parse("<r><a>1</a><b><c>2</c></b><d/></r>", xml::ignore_whitespace_between_elements);
    xml::tag* b = root->get_subtag("b");
    ASSERT_NE(b, nullptr);
    // A tag made with new takes the place of a parsed one; below, a made tag also joins a parsed
    // parent as an additional child.
    EXPECT_TRUE(root->substitute_subtag_with(root->get_subtag("a"), new xml::tag("made")));
    auto* made_child = new xml::tag("m");
    made_child->set_value(3);
    b->add_subtag(made_child);
    // The replacement for c stands before the child added a moment ago, because it keeps the old
    // position.
    EXPECT_TRUE(b->substitute_subtag_with(b->get_subtag("c"), new xml::tag("n")));
    EXPECT_EQ(written(*root), "<r><made/><b><n/><m>3</m></b><d/></r>");

    // A tag of a parsed tree takes a tree of its own; a made tag parses too.
    xml::tag* d = root->get_subtag("d");
    // Parsing into a child changes its name and content in place: d turns into d2, keeps its
    // position, and its parent still refers to the same tag.
    d->parse("<d2><x>4</x></d2>", 0);
    made_child->parse("<m2><y>5</y></m2>", 0);
    EXPECT_EQ(written(*root), "<r><made/><b><n/><m2><y>5</y></m2></b><d2><x>4</x></d2></r>");

    // A failed parse leaves the tree as it was.
    EXPECT_THROW(d->parse("<d3><x>6</x>", 0), EXML);
    // The first text ends before d3 is closed and the second closes the wrong element. Both fail
    // after some elements have been read, and none of these may show up in the tree.
    EXPECT_THROW(root->parse("<r><a></b></r>", 0), EXML);
    EXPECT_EQ(written(*root), "<r><made/><b><n/><m2><y>5</y></m2></b><d2><x>4</x></d2></r>");
    // Destroys parsed and made tags together while the test is still running. The pointers b, d
    // and made_child must not be used after this.
    root.reset();
}

TEST(XmlTag, ReadsLatin1AndUtf8DeclaredFiles)
{
    const std::string expected = "\xC3\xA4\xE2\x82\xAC!";
    // The same text in each form a file may take: as a raw byte with a decimal or hexadecimal
    // reference (8364 is 0x20AC), as declared UTF-8, and as UTF-8 marked only by its byte order
    // mark. In the last one the byte E4 is followed by '&', which UTF-8 does not allow, so the
    // text is taken as Latin-1.
    const std::string documents[] = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE4&#8364;!</a>",
        "<?xml version='1.0' encoding='iso-8859-1'?>\n<a>\xE4&#x20AC;!</a>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA4\xE2\x82\xAC!</a>",
        "\xEF\xBB\xBF<a>\xC3\xA4\xE2\x82\xAC!</a>",
        "<a>\xE4&#8364;!</a>", // no declaration, not UTF-8: an old 8-bit file
    };
    for (const auto& d : documents) {
        xml::tag t;
        t.parse(d, 1);
        EXPECT_EQ(t.get_value(), expected) << d;
    }
}

TEST(XmlTag, WhitespaceBetweenElementsIsIgnoredWithFlagOne)
{
    const std::string text = "<a>\n  <b> </b>\n  <c/>\n</a>";
    xml::tag t;
    t.parse(text, 1);
    EXPECT_EQ(t.get_value(), "");
    // The blank in b is its whole content and not a gap between elements, so it is kept even with
    // flag 1.
    EXPECT_EQ(t.get_subtag("b")->get_value(), " ");
    t.parse(text, 0);
    // With flag 0 the three gaps around the two children are joined into one value. The same tag
    // is parsed a second time, and the new content replaces the old.
    EXPECT_EQ(t.get_value(), "\n  \n  \n");
}

// Line and column count from 1. The column counts characters, not bytes: in bad_utf8 the two-byte
// character is column 4 and the bad byte after it column 5.
struct malformed_case
{
    const char* name;
    std::string text;
    int line;
    int column;
};

void PrintTo(const malformed_case& c, std::ostream* out)
{
    *out << c.name;
}

class XmlMalformed : public testing::TestWithParam<malformed_case>
{
};

// The tag is given a name and a child beforehand, so that a parse which clears it before failing
// would be noticed.
TEST_P(XmlMalformed, RaisesEXMLWithThePosition)
{
    const auto& c = GetParam();
    xml::tag t("kept");
    t.add_subtag(new xml::tag("child"));
    try {
        t.parse(c.text, 1);
        // Ends the test if no exception came, as the checks of the position would have nothing to
        // look at.
        FAIL() << "no EXML";
    } catch (const EXML& e) {
        EXPECT_TRUE(e.has_position());
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_EQ(e.column(), c.column) << e.what();
        EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)), std::string::npos)
            << e.what();
    }
    // A failed parse leaves the tag as it was.
    EXPECT_EQ(t.get_name(), "kept");
    EXPECT_NE(t.get_subtag("child"), nullptr);
}

// The position is where reading could not go on: for "<b>x</c>" it is column 7, the start of the
// wrong name, and for a text that stops too early it is just past the last character. These names
// are used as test names without conversion, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlMalformed,
    testing::Values(
        malformed_case{"unclosed", "<a>\n  <b>x</b>\n", 3, 1},
        malformed_case{"mismatched", "<a>\n<b>x</c>\n</a>", 2, 7},
        malformed_case{"two_roots", "<a/>\n<b/>", 2, 1}, malformed_case{"garbage", "garbage", 1, 1},
        malformed_case{"text_after_root", "<a/>junk", 1, 5}, malformed_case{"empty", "", 1, 1},
        malformed_case{"bad_tag", "<a><<b/></a>", 1, 5},
        malformed_case{"truncated", std::string(xml::iso_8859_1_declaration) + "<r>\n  <a>1</a>\n  <b>2</", 3,
                       9},
        malformed_case{"bad_utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xC3\xA4\xFF</a>", 2, 5},
        malformed_case{"latin1_position", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xE4\xE4</b>",
                       2, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlTag, UnsupportedEncodingIsRefused)
{
    xml::tag t;
    EXPECT_THROW(t.parse("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", 1), EXML);
    // The first two bytes are the byte order mark of little-endian UTF-16. The length of 10 is
    // given because the text contains zero bytes, at which a plain C string would end.
    EXPECT_THROW(t.parse(std::string("\xFF\xFE<\0a\0/\0>\0", 10), 1), EXML);
}

TEST(XmlTag, NestingIsLimited)
{
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "<n>";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</n>";
        }
        return text;
    };
    xml::tag t;
    // A depth of 900 is accepted, and the test after this one expects 1500 nested elements to be
    // refused, so the limit has to stay between the two.
    EXPECT_NO_THROW(t.parse(nested(900), 1));
    EXPECT_THROW(t.parse(nested(100000), 1), EXML);
}

// Every element keeps its place among its siblings at every depth, and a
// text that fails keeps the tree the tag held.
TEST(XmlTag, ParsingKeepsTheTextsOrderAtEveryDepth)
{
    xml::tag t;
    t.parse("<r><a>1<b>x</b><c><d/><e>2</e></c><f/></a><g><h/></g><i>3</i></r>", 1);
    std::vector<std::string> names;
    std::vector<std::string> values;
    // Visits a tag before its children, in document order. A lambda cannot name itself, so it is
    // passed in as an argument, and the stated return type allows the call inside its own body.
    const auto walk = [&](auto& self, const xml::tag& tag) -> void {
        names.push_back(tag.get_name());
        values.push_back(tag.get_value());
        for (const xml::tag* child : tag.get_subtags()) {
            self(self, *child);
        }
    };
    walk(walk, t);
    EXPECT_EQ(names, (std::vector<std::string>{"r", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    // An element with children reports only its own text: a has "1", and nothing from b or e is
    // added to it.
    EXPECT_EQ(values, (std::vector<std::string>{"", "1", "x", "", "", "2", "", "", "", "3"}));

    // Well formed, but nested deeper than a design may be.
    std::string deep = "<s><m/>";
    for (int i = 0; i < 1500; ++i) {
        deep += "<n>";
    }
    for (int i = 0; i < 1500; ++i) {
        deep += "</n>";
    }
    EXPECT_THROW(t.parse(deep + "</s>", 1), EXML);
    // Still the tree from the first parse, whose root has the children a, g and i.
    ASSERT_EQ(t.get_name(), "r");
    ASSERT_EQ(t.get_subtags().size(), 3u);
    EXPECT_EQ(t.get_subtags()[2]->get_value(), "3");
}

TEST(XmlTag, InvalidElementNamesAreNotWritten)
{
    // The last name is a character outside Latin-1. In a value it could be written as a reference,
    // but XML has no references inside names.
    for (const char* name : {"", "1abc", "has space", "a<b", "\xE2\x82\xAC"}) {
        xml::tag t(name);
        std::ostringstream out;
        EXPECT_THROW(t.write_to_stream(out), EXML) << name;
    }
    // The literal is split because e is a hexadecimal digit and would otherwise be taken into the
    // escape before it.
    xml::tag latin1("Stra\xC3\x9F"
                    "e");
    EXPECT_EQ(written(latin1), "<Stra\xDF"
                               "e/>\n");
    EXPECT_EQ(round_trip(latin1)->get_name(), "Stra\xC3\x9F"
                                              "e");
}

// The Latin-1 character c as UTF-8.
std::string latin1_char(unsigned c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else {
        // Two bytes are enough up to FF: E4 gives C0 | 3 = C3 and 80 | 24 = A4.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Every character a name can hold, first or later, and nothing else, is
// written; what is written a strict reader accepts.
TEST(XmlTag, ElementNamesAreWrittenOnlyWhenXmlAllowsThem)
{
    // The two code points left out of the upper range, D7 and F7, are the multiplication and
    // division signs, which are not letters. A colon is expected to be refused as well.
    auto is_letter = [](unsigned c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
               c == '_';
    };
    auto is_later = [&](unsigned c) {
        // Digits, the hyphen, the full stop and the middle dot B7 may follow a letter but not
        // start a name.
        return is_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
    };
    xml::tag root("names");
    for (unsigned c = 1; c <= 0xFF; ++c) {
        for (const bool first : {true, false}) {
            // The added x keeps the name at two characters, so the one under test is clearly first
            // or later. For '5' the name "5x" must be refused and "x5" written.
            const std::string name = first ? latin1_char(c) + "x" : "x" + latin1_char(c);
            const bool valid = first ? is_letter(c) : is_later(c);
            xml::tag t(name);
            std::ostringstream out;
            if (!valid) {
                EXPECT_THROW(t.write_to_stream(out), EXML)
                    << "character " << c << (first ? " first" : " later");
                // A refused name is not added to root, since writing the whole tree below would
                // then throw.
                continue;
            }
            EXPECT_NO_THROW(t.write_to_stream(out)) << "character " << c << (first ? " first" : " later");
            root.add_subtag(new xml::tag(name));
        }
    }
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "names.xml", std::string(xml::iso_8859_1_declaration) + written(root));
    // xmllint reads the file independently of this parser, so an error that writer and parser
    // share would still show.
    EXPECT_EQ(zeltest::xmllint_complaints(dir / "names.xml"), "");
}

// The exact text of values, each character after a plain start (where the
// writer stops copying as it is) and alone; written to a stream and appended
// to a string alike.
TEST(XmlTag, EveryKindOfCharacterIsWrittenAsTheFileFormNeeds)
{
    // The control characters 01 and 1F cannot appear in XML 1.0 even as references, so they are
    // left out and "abc" remains. That literal is split because c would count as another
    // hexadecimal digit.
    const struct
    {
        std::string value, text;
    } cases[] = {
        {"plain text 0-9 ~", "plain text 0-9 ~"},
        {"ab&", "ab&amp;"},
        {"ab<c>", "ab&lt;c&gt;"},
        {"ab\tc\nd", "ab\tc\nd"},
        {"ab\rc", "ab&#13;c"},
        {"ab\x7F", "ab&#127;"},
        {"ab\x01\x1F" "c", "abc"},
        {"ab\xC3\xA9", "ab\xE9"},      // UTF-8 of e acute: one Latin-1 byte
        {"ab\xE9", "ab\xE9"},           // a stray Latin-1 byte stays itself
        {"ab\xE2\x82\xAC", "ab&#8364;"}, // outside Latin-1
        {" ", "&#32;"},                 // whitespace only: every character a reference
        {"\t\n ", "&#9;&#10;&#32;"},
        {"a b", "a b"},
    };
    for (const auto& c : cases) {
        xml::tag t("v");
        t.set_value(c.value);
        const std::string expected = "<v>" + c.text + "</v>\n";
        EXPECT_EQ(written(t), expected) << c.text;
        // The string already holds text, which shows that append_tree_text adds at the end and
        // does not overwrite.
        std::string appended = "before";
        xml::append_tree_text(appended, t);
        EXPECT_EQ(appended, "before" + expected) << c.text;
    }
    // Names: plain ones and Latin-1 letters given in UTF-8.
    xml::tag named("a_1-b.c");
    named.add_subtag(new xml::tag("\xC3\xA4x"));
    // The UTF-8 name of the child is written as the single byte E4, just as in a value.
    EXPECT_EQ(written(named), "<a_1-b.c>\n  <\xE4x/>\n</a_1-b.c>\n");
}

// Texts with every byte value, raw (a Latin-1 byte) and as the UTF-8 of that
// character, make a well-formed file; what XML can hold comes back.
TEST(XmlTag, TextsOfEveryByteMakeAWellFormedFile)
{
    xml::tag root("texts");
    std::vector<std::string> expected;
    for (unsigned c = 1; c <= 0xFF; ++c) {
        // Below 20 hexadecimal, XML 1.0 allows only tab, line feed and carriage return; the other
        // characters are dropped by the writer, so "ab" comes back.
        const bool kept = c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
        // Up to 7F both forms are the same byte. Above that they differ but must read back alike:
        // for E4, the raw byte between a and b and the pair C3 A4 both return as C3 A4.
        for (const std::string& character : {std::string(1, static_cast<char>(c)), latin1_char(c)}) {
            auto* t = new xml::tag("t");
            t->set_value("a" + character + "b");
            root.add_subtag(t);
            expected.push_back(kept ? "a" + latin1_char(c) + "b" : "ab");
        }
    }
    std::string all;
    for (unsigned c = 1; c <= 0xFF; ++c) {
        all += static_cast<char>(c);
    }
    // Every byte value in one run, where raw bytes stand next to each other instead of between
    // plain letters. Only the well-formedness of the file is checked for it, not the value read
    // back.
    root.set_value(all);
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "texts.xml", std::string(xml::iso_8859_1_declaration) + written(root));
    EXPECT_EQ(zeltest::xmllint_complaints(dir / "texts.xml"), "");

    const auto back = round_trip(root);
    // Two children per character, in the order in which expected was filled.
    ASSERT_EQ(back->get_subtags().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(back->get_subtags()[i]->get_value(), expected[i]) << "case " << i;
    }
}

TEST(XmlTag, WrittenLayoutIsIndentedByDepth)
{
    xml::tag root("r");
    auto* a = new xml::tag("a");
    a->set_value(1);
    auto* b = new xml::tag("b");
    b->add_subtag(new xml::tag("c"));
    root.add_subtag(a);
    root.add_subtag(b);
    // Two blanks are added per level. An element with only text stays on one line, one with
    // neither text nor children closes itself, and the root ends with a line break.
    EXPECT_EQ(written(root), "<r>\n  <a>1</a>\n  <b>\n    <c/>\n  </b>\n</r>\n");
}

} // namespace modelbase_xml_tag_test
