// The table of type identifiers and shared keys: every value byte for byte in
// its group and order, all distinct, the identifiers' form, and the keys that
// the program shares with the plug-in spelled in one header only.
#include "Common/collection/extension_names.h"
#include "catalogue/base/door_type_ids.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "fixture_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_type_ids_test {

namespace fs = std::filesystem;

// Reads the expected identifiers afresh on each call, as a map from group name to that group's
// values. The order within a group matters, because the vectors are later compared element by
// element.
std::map<std::string, std::vector<std::string>> expected_groups()
{
    return qrvtest::read_fixture_groups(fs::path(ZEL_TEST_FIXTURES_DIR) / "catalogue" / "type_ids.txt");
}

// Takes the array by reference so that N is deduced from the table itself: a table that grows or
// shrinks changes the vector's length without a count to maintain. Each entry must be a non-null C
// string, since a std::string is built from it.
template <std::size_t N> std::vector<std::string> values(const char* const (&table)[N])
{
    return std::vector<std::string>(table, table + N);
}

// The group that the program shares with the plug-in, in table order.
const std::pair<const char*, const char*> shared_keys[] = {
    {zel::extension_names::mainmenu, "ext_collection_mainmenu"},
    {zel::extension_names::newloadsave, "ext_collection_newloadsave"},
    {zel::extension_names::order_settings, "ext_collection_order_settings"},
    {zel::extension_names::adjustroom, "ext_collection_adjustroom"},
    {zel::extension_names::print, "ext_collection_print"},
    {zel::extension_names::mail, "ext_collection_mail"},
    {zel::mail_setting_keys::server_address, "SERVER_ADDRESS"},
    {zel::mail_setting_keys::server_port, "SERVER_PORT"},
    {zel::mail_setting_keys::server_login, "SERVER_LOGIN"},
    {zel::mail_setting_keys::server_password, "SERVER_PASSWORD"},
    {zel::mail_setting_keys::mail_recipient, "MAIL_RECIPIENT"},
    {zel::mail_setting_keys::mail_subject_prefix, "MAIL_SUBJECT_PREFIX"},
    {zel::extension_names::ui, "ext_collection_ui"},
    {zel::tab_colour_keys::active, "COL_TABLVL2ACTIVE"},
    {zel::tab_colour_keys::inactive, "COL_TABLVL2INACTIVE"},
    {zel::tab_colour_keys::font, "COL_TABLVL2FONT"},
    {zel::extension_names::cmdline, "ext_collection_cmdline"},
    {zel::extension_names::tools_3d, "ext_collection_3dtools"},
    {zel::extension_names::exporter, "ext_collection_export"},
};

TEST(TypeIds, EveryGroupHoldsItsValuesByteForByteInTableOrder)
{
    // Not const, because operator[] is used on it. A group name that is absent from the fixture
    // yields an empty vector, which the size assertions below then report as 0 instead of 345, 193
    // or 4.
    auto expected = expected_groups();
    // The sizes are pinned as well as the values, so dropping the same entry from both the fixture
    // and the table still fails. A deliberate addition has to change the number here and the total
    // of 562 in the distinctness test.
    ASSERT_EQ(expected["catalogue objects"].size(), 345u);
    ASSERT_EQ(expected["sliding-door parts"].size(), 193u);
    ASSERT_EQ(expected["extra orderable objects"].size(), 4u);
    EXPECT_EQ(values(zel::catalogue_object_ids), expected["catalogue objects"]);
    EXPECT_EQ(values(zel::door_part_ids), expected["sliding-door parts"]);
    EXPECT_EQ(values(zel::extra_orderable_ids), expected["extra orderable objects"]);
    for (const auto& [constant, value] : shared_keys) {
        EXPECT_EQ(std::string(constant), value);
    }
    EXPECT_EQ(std::string(zel::FLAG_DOUBLE_FILLING_BACK), "FLAG_DOUBLE_FILLING_BACK");
}

// Accepts "qrv_" followed by at least one character, using lower-case ASCII letters, digits and
// underscores only. The size test rejects the bare prefix, which has exactly 4 characters.
bool identifier_form(const std::string& id)
{
    if (id.rfind("qrv_", 0) != 0 || id.size() == 4) {
        return false;
    }
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

TEST(TypeIds, ValuesAreDistinctNonEmptyAndIdentifiersHaveTheirForm)
{
    std::vector<std::string> ids = values(zel::catalogue_object_ids);
    for (const auto& group : {values(zel::door_part_ids), values(zel::extra_orderable_ids)}) {
        ids.insert(ids.end(), group.begin(), group.end());
    }
    // Misfits are collected rather than failed one by one, so the comparison below allows exactly
    // one known exception, whose "TAC" is in capitals. It fails if another misfit appears and also
    // if this one is renamed or removed.
    std::vector<std::string> exceptions;
    for (const std::string& id : ids) {
        if (!identifier_form(id)) {
            exceptions.push_back(id);
        }
    }
    EXPECT_EQ(exceptions, std::vector<std::string>{"qrv_shoe_rack_servetto_TAC_8403"});

    // The shared keys join only after the form check, since keys such as "SERVER_PORT" do not
    // begin with "qrv_". They still must not collide with any identifier.
    std::vector<std::string> all = ids;
    for (const auto& [constant, value] : shared_keys) {
        all.push_back(constant);
    }
    all.push_back(zel::FLAG_DOUBLE_FILLING_BACK);
    // 345 + 193 + 4 identifiers, 19 shared keys and the one flag name make 562.
    EXPECT_EQ(all.size(), 562u);
    std::set<std::string> seen;
    for (const std::string& value : all) {
        EXPECT_FALSE(value.empty());
        // insert reports false in second when the value is already in the set, so the message
        // names the repeated value itself.
        EXPECT_TRUE(seen.insert(value).second) << "twice: " << value;
    }
}

TEST(TypeIds, IdentifiersMatchOnlyByTheirExactBytes)
{
    // Factories are keyed by the identifiers: a key in other case finds nothing.
    std::map<std::string, int> factory{{zel::qrv_shoe_rack_servetto_TAC_8403, 1},
                                       {zel::qrv_interior_18mm, 2},
                                       {zel::qrv_interior_dalent_18mm, 3}};
    EXPECT_EQ(factory.count("qrv_shoe_rack_servetto_TAC_8403"), 1u);
    EXPECT_EQ(factory.count("qrv_shoe_rack_servetto_tac_8403"), 0u);
    EXPECT_EQ(factory.count("QRV_INTERIOR_18MM"), 0u);
    // Two identifiers of one class are two keys.
    EXPECT_EQ(factory.size(), 3u);
    const std::string answered = zel::qrv_ceiling_rail;
    EXPECT_EQ(answered, "qrv_ceiling_rail");
    EXPECT_EQ(std::string(zel::qrv_light_accessories_assistant), "qrv_light_accessories_assistant");
    EXPECT_EQ(std::string(zel::qrv_eoo_int_property), "qrv_eoo_int_property");
}

// The text of a C or C++ source without its comments (string and character
// literals kept, raw strings included). The text between the characters that
// can begin a comment or a literal is copied a run at a time: this test code is
// built without optimisation, where a call a character took seconds over the
// whole source tree.
std::string without_comments(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t next = s.find_first_of("/R\"'", i);
        if (next == std::string::npos) {
            out.append(s, i, std::string::npos);
            break;
        }
        out.append(s, i, next - i);
        i = next;
        // The newline is not skipped: i stops on it and the next run copies it, so the lines
        // before and after the comment stay apart. A comment on a last line without a newline ends
        // the scan.
        if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos) {
                break;
            }
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
        } else if (s.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_')) &&
                   s.find('(', i) != std::string::npos) {
            const std::size_t open = s.find('(', i);
            // The closing mark includes the literal's own delimiter. For R"x(a " // b)x" the text
            // between R" and the bracket is x, so the search is for )x" and the inner quote and
            // slashes are passed over.
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = s.find(close, open);
            const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
            out.append(s, i, stop - i);
            i = stop;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            std::size_t j = i + 1;
            // A backslash steps over the character after it, so an escaped quote does not end the
            // literal. An unescaped newline does, which keeps a stray apostrophe from swallowing
            // the lines that follow.
            while (j < s.size() && s[j] != quote && s[j] != '\n') {
                j += s[j] == '\\' ? 2 : 1;
            }
            // Takes in the closing character. The limit is needed because a backslash as the last
            // character moves j past the end of the text.
            j = std::min(j + 1, s.size());
            out.append(s, i, j - i);
            i = j;
        } else {
            // Copying this one character guarantees progress: the search at the top of the loop
            // would otherwise find the same position forever.
            out += s[i++];
        }
    }
    return out;
}

TEST(TypeIds, NoOtherFileSpellsASharedKey)
{
    // The shared header, and the tests that check its values.
    const fs::path root = fs::path(ZEL_SOURCE_DATA_DIR).parent_path();
    // The iterator builds its paths from the same root, so they can be compared with these as they
    // stand.
    const std::set<fs::path> allowed{
        root / "Common" / "collection" / "extension_names.h",
        root / "tests" / "catalogue" / "type_ids_test.cpp",
        root / "tests" / "Common" / "collection" / "base_answers_test.cpp",
    };
    const std::set<std::string> code_extensions{".h", ".hpp", ".cpp", ".cc", ".c", ".cmake", ".py", ".sh"};
    std::vector<std::string> found;
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            if (name.front() == '.' || name.rfind("build", 0) == 0) {
                // Must happen before the iterator advances, as it cancels only the pending descent
                // into this directory. Hidden directories and those whose name starts with "build"
                // are thus left out with everything below them.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (!it->is_regular_file() || allowed.count(path) ||
            !(code_extensions.count(path.extension().string()) || name == "CMakeLists.txt")) {
            continue;
        }
        ++files;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Scripts and CMake files are searched whole, because the stripper knows only C and C++
        // comments. A quoted key in one of their comments therefore counts as a find.
        const bool c_like = path.extension() != ".cmake" && path.extension() != ".py" &&
                            path.extension() != ".sh" && name != "CMakeLists.txt";
        const std::string code = c_like ? without_comments(text.str()) : text.str();
        for (const auto& [constant, value] : shared_keys) {
            // The key is searched with its double quotes, so a longer string that merely contains
            // it, or a bare constant name, does not match.
            if (code.find("\"" + std::string(value) + "\"") != std::string::npos) {
                found.push_back(path.lexically_relative(root).string() + ": " + value);
            }
        }
    }
    // Without a minimum, a walk that met no sources would leave the list of finds empty and pass.
    EXPECT_GT(files, 100) << "the source tree was not found under " << root;
    EXPECT_EQ(found, std::vector<std::string>{});
}

// Checks the stripper on its own, since the source scan relies on it: dropping a literal would
// hide a spelled key, and keeping a comment would report a false one.
TEST(TypeIds, CommentsAreLeftOutButLiteralsKept)
{
    EXPECT_EQ(without_comments("a // \"x\"\nb"), "a \nb");
    EXPECT_EQ(without_comments("a /* \"x\" */ b"), "a   b");
    EXPECT_EQ(without_comments("s = \"// not a comment\"; // gone"), "s = \"// not a comment\"; ");
    // If the double quote inside the character literal opened a string, the quoting of everything
    // after it would be inverted.
    EXPECT_EQ(without_comments("c = '\"'; \"k\""), "c = '\"'; \"k\"");
    EXPECT_EQ(without_comments("r = R\"x(a \" // b)x\" // gone"), "r = R\"x(a \" // b)x\" ");
    // A slash, an R or a quote that begins nothing is copied with the text around it.
    EXPECT_EQ(without_comments("x = a / b; // c"), "x = a / b; ");
    // The R here follows a letter, so it is copied alone and "y" is read as an ordinary string. Of
    // the two spaces at the end, one was in the text and one replaces the comment.
    EXPECT_EQ(without_comments("k = BAR\"y\" /* z */"), "k = BAR\"y\"  ");
    EXPECT_EQ(without_comments("FOR plain text"), "FOR plain text");
}

} // namespace catalogue_type_ids_test
