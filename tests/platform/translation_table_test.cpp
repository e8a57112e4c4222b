/*
 * Checks how tab-separated translation text becomes a table and how its rows reach a SQLite table.
 * The parser takes the text and a file name that serves its messages, so most cases need no file
 * on disk. The parsed columns and rows then go to insert_translations, which picks cells by their
 * column name in the header. Refusals in both steps are expected as zel_msg_exception.
 */
#include "platform/db/database.h"
#include "platform/db/translation_table.h"

#include "util/zel_exception.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace platform_translation_table_test {

using namespace platform::db;

const std::string header = "TranslationID\tDutch\tEnglish\n";

TEST(TranslationTable, ReadsKeysEscapesAndLineEndings)
{
    // The byte order mark, the comment and the blank line give no row. "\\n" is a backslash and an
    // n in the text, which become one line break in the cell; the empty Dutch cell of B is kept.
    translation_table t = parse_translation_table(
        "\xEF\xBB\xBF# comment\r\n" + header + "A\tTwee\\nregels\tTwo\\nlines\r\n\nB\t\tback\\\\slash and\\ttab\n",
        "keys.tsv");
    EXPECT_EQ(t.columns, (std::vector<std::string>{"TranslationID", "Dutch", "English"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"A", "Twee\nregels", "Two\nlines"}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"B", "", "back\\slash and\ttab"}));
}

struct bad_table_case
{
    const char* name;
    std::string text;
    const char* message_part;
};

TEST(TranslationTable, BadFilesNameFileAndLine)
{
    // Comment lines count in the line numbers: for the repeated key the header is 1, A is 2, "# x"
    // is 3 and the second A is 4. In the unknown escape case \t and \n are valid, so it is \x that
    // is refused.
    const bad_table_case cases[] = {
        {"no header", "# only a comment\n", "no header line"},
        {"header without languages", "TranslationID\n", "line 1: the header needs"},
        {"header with a bad column name", "TranslationID\tDutch; DROP TABLE x\n", "line 1: column name"},
        {"too few cells", header + "A\tEen\n", "line 2: 2 cells where the header has 3"},
        {"too many cells", header + "A\tEen\tOne\tUn\n", "line 2: 4 cells"},
        {"empty key", header + "\tEen\tOne\n", "line 2: empty key"},
        {"repeated key", header + "A\tEen\tOne\n# x\nA\tTwee\tTwo\n", "line 4: key A appears twice"},
        {"unknown escape", header + "A\tC:\\temp\\new\tC:\\x\n", "line 2: a backslash"},
        {"backslash at the end", header + "A\tEen\tOne\\\n", "line 2: a backslash"},
        {"Latin-1 text", header + "A\tBest\xe4tigen\tConfirm\n", "line 2: not UTF-8"},
        {"overlong encoding", header + "A\t\xc0\xaf\tx\n", "line 2: not UTF-8"},
        {"cut multi-byte character", header + "A\tx\tM\xc3", "line 2: not UTF-8"},
    };
    for (const bad_table_case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parse_translation_table(c.text, "/data/keys.tsv");
            FAIL() << "accepted";
        } catch (const zel_msg_exception& e) {
            EXPECT_NE(e.message().find("'/data/keys.tsv'"), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(c.message_part), std::string::npos) << e.message();
        }
    }
    EXPECT_THROW(read_translation_table("/nonexistent/keys.tsv"), zel_msg_exception);
}

TEST(TranslationTable, InsertsTheChosenColumnsThroughParameters)
{
    zeltest::temp_dir dir;
    database db(dir / "t.sqlite", open_mode::create);
    db.execute("CREATE TABLE Texts (TranslationID TEXT, English TEXT, Dutch TEXT DEFAULT 'none')");
    translation_table t =
        parse_translation_table(header + "Q\tO'Brien's \"test\"\t'); DROP TABLE Texts; --\n", "keys.tsv");
    // Dutch is not chosen, so its cell is left out and the column's default 'none' appears. The
    // key goes in without being named.
    insert_translations(db, t, "Texts", {"English"});
    statement s = db.prepare("SELECT * FROM Texts");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.current().get_text("TranslationID"), "Q");
    EXPECT_EQ(s.current().get_text("English"), "'); DROP TABLE Texts; --");
    EXPECT_EQ(s.current().get_text("Dutch"), "none");
    EXPECT_THROW(insert_translations(db, t, "Texts", {"Italian"}), zel_msg_exception);
    // SQL parameters can carry values but not table names, so the name itself has to be refused.
    EXPECT_THROW(insert_translations(db, t, "Texts; DROP TABLE Texts", {}), zel_msg_exception);
    EXPECT_THROW(insert_translations(db, t, "Missing", {}), zel_msg_exception);
}

} // namespace platform_translation_table_test
