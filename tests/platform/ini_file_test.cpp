/*
 * Pins down what ini_file reads, writes and refuses, using real files in a temporary folder that
 * each test makes for itself. The reading tests write raw text and compare typed results against a
 * default that shows when the text was not accepted. The writing tests compare the whole file byte
 * for byte, so a change to an unrelated line fails them too. The later tests cover batches,
 * erasing, other writers of the same file, links and permissions, and the errors for bad names and
 * unwritable files.
 */
#include "platform/ini/ini_file.h"

#include "util/zel_exception.h"

#include "support/file_writes.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform_ini_file_test {

using platform::ini_file;

struct int_case
{
    const char* text;
    int expected;
};

TEST(IniFile, IntegersAreReadAsTheVclReadsThem)
{
    // The default passed below is -1, so it marks text that is no integer. Decimal values must fit
    // 32 bits: 2147483647 is read, one more is not. Blanks around the number are fine, but a sign
    // must touch its digits, and the prefixes $ and 0x need hex digits after them.
    const int_case cases[] = {
        {"12", 12},         {"-3", -3},       {"+4", 4},         {"$1F", 31},    {"0x10", 16},
        {"  7  ", 7},       {"2147483647", 2147483647},          {"-2147483648", -2147483648},
        {"2147483648", -1}, {"12abc", -1},    {"", -1},          {"1.5", -1},    {"true", -1},
        {"$", -1},          {"0x", -1},       {"- 3", -1},       {"$FFFFFFFF", -1 /* the 32-bit pattern */},
        {"$G1", -1},        {"99999999999", -1},
    };
    zeltest::temp_dir dir;
    for (const int_case& c : cases) {
        SCOPED_TRACE(c.text);
        zeltest::write_file(dir / "t.ini", std::string("[S]\nk=") + c.text + "\n");
        ini_file ini(dir / "t.ini");
        EXPECT_EQ(ini.read_int("S", "k", -1), c.expected);
    }
}

struct bool_case
{
    const char* text;
    // Where the text itself decides, this is the opposite of the expected value, so falling back
    // to the default by mistake would show.
    bool default_value;
    bool expected;
};

TEST(IniFile, TruthValuesAreIntegers)
{
    // Text is true when it reads as an integer other than zero, so 2 and -1 are true and 0x0 is
    // false. The words true and false are no integers and give the default: "false" with a default
    // of true reads as true.
    const bool_case cases[] = {
        {"1", false, true},   {"0", true, false},    {"2", false, true},    {"-1", false, true},
        {"0x0", true, false}, {"true", false, false}, {"false", true, true}, {"yes", false, false},
        {"", true, true},     {"", false, false},
    };
    zeltest::temp_dir dir;
    for (const bool_case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.default_value ? " default true" : " default false"));
        zeltest::write_file(dir / "t.ini", std::string("[S]\nk=") + c.text + "\n");
        EXPECT_EQ(ini_file(dir / "t.ini").read_bool("S", "k", c.default_value), c.expected);
    }
}

struct double_case
{
    const char* text;
    double expected;
};

TEST(IniFile, FloatsTakeAPointOrASingleComma)
{
    // The default is -9. A lone comma counts as the decimal point, so "1,5" gives 1.5, but with
    // more than one separator the text is refused: "1,234.5" is not taken for 1234.5. The words
    // inf and nan are refused as well, although strtod would accept them.
    const double_case cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"-2e3", -2000.0}, {"+0.25", 0.25}, {"21", 21.0},
        {"abc", -9.0}, {"inf", -9.0}, {"nan", -9.0}, {"1.2.3", -9.0}, {"1,234.5", -9.0}, {"1,2,3", -9.0}, {"", -9.0},
    };
    zeltest::temp_dir dir;
    for (const double_case& c : cases) {
        SCOPED_TRACE(c.text);
        zeltest::write_file(dir / "t.ini", std::string("[S]\nk=") + c.text + "\n");
        EXPECT_DOUBLE_EQ(ini_file(dir / "t.ini").read_double("S", "k", -9.0), c.expected);
    }
}

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefaultAndCreatesNothing)
{
    zeltest::temp_dir dir;
    ini_file ini(dir / "ZEL2.ini");
    EXPECT_EQ(ini.read_string("Preferences", "Language", "German"), "German");
    EXPECT_EQ(ini.read_int("Display", "RulerSize", 22), 22);
    EXPECT_TRUE(ini.read_bool("Debug", "ShowSplashScreen", true));
    EXPECT_TRUE(ini.sections().empty());
    // Erasing from a file that is not there must neither throw nor create it.
    ini.erase_key("Debug", "NonOrderlyExit");
    ini.erase_section("Debug");
    EXPECT_FALSE(fs::exists(dir / "ZEL2.ini"));

    zeltest::write_file(dir / "ZEL2.ini", "[Display]\nRulerSize=30\n");
    // The same object now finds the file. First the key is missing, then the section: RulerSize=30
    // stands under Display, so asking for it under Debug still gives 22.
    EXPECT_EQ(ini.read_int("Display", "StartMonitor", -1), -1);
    EXPECT_EQ(ini.read_int("Debug", "RulerSize", 22), 22);
}

TEST(IniFile, NamesIgnoreLetterCaseAndValuesAreTrimmedAndUnquoted)
{
    zeltest::temp_dir dir;
    // Blanks around names and values, and the carriage returns at the line ends, belong to
    // neither. Quotes of both kinds come off in matching pairs only, so the lone one in Half
    // stays.
    zeltest::write_file(dir / "t.ini",
                        "[Debug]\r\n  ShowSplashScreen =  0  \r\n[001001]\r\nLastUsedPath=\"/home/u/My Designs/\"\r\n"
                        "Quote='x'\r\nHalf=\"x\r\nEmpty=\r\n");
    ini_file ini(dir / "t.ini");
    EXPECT_FALSE(ini.read_bool("DEBUG", "showsplashscreen", true));
    EXPECT_EQ(ini.read_string("001001", "LASTUSEDPATH", ""), "/home/u/My Designs/");
    EXPECT_EQ(ini.read_string("001001", "Quote", ""), "x");
    EXPECT_EQ(ini.read_string("001001", "Half", ""), "\"x");
    // A key with nothing after its equals sign exists and holds an empty text, so the default is
    // not used. The typed reads differ: read_int turns the same empty text into its default.
    EXPECT_EQ(ini.read_string("001001", "Empty", "default"), "");
    EXPECT_TRUE(ini.value_exists("001001", "empty"));
    EXPECT_TRUE(ini.section_exists("debug"));
    EXPECT_FALSE(ini.value_exists("Debug", "Empty"));
}

TEST(IniFile, FirstSectionAndFirstKeyWin)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "t.ini", "key=outside\n[A]\nk=1\nK=2\n[b]\nk=3\n[a]\nk=4\nonly=5\n");
    ini_file ini(dir / "t.ini");
    // The names k and K are one key, and [A] and [a] one section. The first of each wins, so the
    // answer is 1 and neither 2 nor 4.
    EXPECT_EQ(ini.read_int("A", "k", 0), 1);
    EXPECT_EQ(ini.read_int("a", "only", 0), 0) << "keys of a repeated section are not seen";
    EXPECT_EQ(ini.read_string("", "key", "none"), "none") << "lines before any section belong to none";
    // Each name is listed once, in the order of the file and in its first spelling.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(ini.keys("a"), (std::vector<std::string>{"k"}));
}

// One write of a single value: the bytes of the file before, the arguments, and the exact bytes
// expected after.
struct write_case
{
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST(IniFile, WritesChangeOnlyTheirLine)
{
    const char* file =
        "; settings\n"
        "[Debug]\n"
        "ShowSplashScreen=1\n"
        "# a comment inside\n"
        "NonOrderlyExit=0\n"
        "\n"
        "; next section\n"
        "[Display]\n"
        "RulerSize = 22\n";
    // A new key goes right below the section's last entry, above the blank line and the comment
    // that lead to the next section. A new section goes to the end after a blank line, except in
    // an empty file. Added lines take over the line ending of the file, and a last line without
    // one gets it, as y=2 does. Both characters of a \r\n inside a value become a blank each,
    // hence the two blanks in "two  lines".
    const write_case cases[] = {
        {"replace in place, spelling of the file kept", file, "debug", "nonorderlyexit", "1",
         "; settings\n[Debug]\nShowSplashScreen=1\n# a comment inside\nNonOrderlyExit=1\n\n; next section\n"
         "[Display]\nRulerSize = 22\n"},
        {"add after the section's last key", file, "Debug", "LastSavedUndo", "/u/undo0_3.xml",
         "; settings\n[Debug]\nShowSplashScreen=1\n# a comment inside\nNonOrderlyExit=0\n"
         "LastSavedUndo=/u/undo0_3.xml\n\n; next section\n[Display]\nRulerSize = 22\n"},
        {"add to the last section", file, "DISPLAY", "ShadowsOn", "0",
         "; settings\n[Debug]\nShowSplashScreen=1\n# a comment inside\nNonOrderlyExit=0\n\n; next section\n"
         "[Display]\nRulerSize = 22\nShadowsOn=0\n"},
        {"new section at the end", file, "Preferences", "Language", "English",
         "; settings\n[Debug]\nShowSplashScreen=1\n# a comment inside\nNonOrderlyExit=0\n\n; next section\n"
         "[Display]\nRulerSize = 22\n\n[Preferences]\nLanguage=English\n"},
        {"line breaks kept as the file has them", "[A]\r\nx=1\r\n[B]\r\ny=2", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"},
        {"empty section gets its first key", "[A]\n\n[B]\n", "A", "k", "v", "[A]\nk=v\n\n[B]\n"},
        {"line break in a value becomes a blank", "", "A", "k", "two\r\nlines", "[A]\nk=two  lines\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2", "\xEF\xBB\xBF[A]\nk=2\n"},
    };
    zeltest::temp_dir dir;
    for (const write_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so that no case sees the edits of the one before.
        zeltest::write_file(dir / "t.ini", c.before);
        ini_file ini(dir / "t.ini");
        ini.write_string(c.section, c.key, c.value);
        EXPECT_EQ(zeltest::read_file(dir / "t.ini"), c.after);
    }
}

TEST(IniFile, TypedWritesReadBack)
{
    zeltest::temp_dir dir;
    // The path leads through sub, which is created only afterwards: making the object must not
    // fail over a folder that is not there yet.
    ini_file ini(dir / "sub" / ".." / "t.ini");
    fs::create_directories(dir / "sub");
    ini.write_bool("Debug", "NonOrderlyExit", true);
    ini.write_bool("Display", "ShaderOptions", false);
    ini.write_int("Display", "StartMonitor", -1);
    ini.write_double("billing", "vat_rate", 0.1);
    ini.write_double("billing", "third", 1.0 / 3.0);
    // Sections stand in the order of their first write, set apart by a blank line, and truth
    // values are stored as 1 and 0.
    EXPECT_EQ(zeltest::read_file(dir / "t.ini"),
              "[Debug]\nNonOrderlyExit=1\n\n[Display]\nShaderOptions=0\nStartMonitor=-1\n\n"
              "[billing]\nvat_rate=0.1\nthird=0.3333333333333333\n");
    ini_file again(dir / "t.ini");
    EXPECT_TRUE(again.read_bool("debug", "NonOrderlyExit", false));
    EXPECT_EQ(again.read_int("Display", "StartMonitor", 5), -1);
    // Compared exactly, not within a tolerance: a double is written with enough digits to read
    // back as the same value, while 0.1 stays short.
    EXPECT_EQ(again.read_double("billing", "third", 0.0), 1.0 / 3.0);
}

// Values written together replace the file once, each as a write of its
// own would leave it; a batch that changes nothing leaves the file alone,
// and one bad name stops the whole batch before the file is touched.
TEST(IniFile, ValuesWrittenTogetherReplaceTheFileOnce)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "t.ini", "; kept\n[Display]\nDisableHWA=1\n[Other]\nx=1\n");
    // Made after the file is set up, so that first write is not among those counted.
    zeltest::file_writes writes(dir.path());
    ini_file ini(dir / "t.ini");
    // The items apply in list order. Preferences is first given Dutch and then English, which
    // leaves one line holding the later value, and the line break in the third item becomes a
    // blank as in a single write.
    ini.write_strings({{"Preferences", "Language", "Dutch"},
                       {"display", "disablehwa", "0"},
                       {"Display", "ShaderOptions", "two\nlines"},
                       {"Preferences", "Language", "English"}});
    EXPECT_EQ(zeltest::read_file(dir / "t.ini"),
              "; kept\n[Display]\nDisableHWA=0\nShaderOptions=two lines\n[Other]\nx=1\n\n[Preferences]\nLanguage=English\n");
    EXPECT_EQ(writes.of("t.ini"), 1);

    ini.write_strings({{"Display", "DisableHWA", "0"}, {"Preferences", "Language", "English"}});
    EXPECT_EQ(writes.of("t.ini"), 1) << "nothing changed";

    // The valid item stands first: if items were checked one at a time while writing, DisableHWA
    // would already be 1 when "k=v" is refused.
    EXPECT_THROW(ini.write_strings({{"Display", "DisableHWA", "1"}, {"Display", "k=v", "1"}}), zel_msg_exception);
    EXPECT_EQ(ini.read_string("Display", "DisableHWA", ""), "0");
    EXPECT_EQ(writes.of("t.ini"), 1);

    ini_file missing(dir / "new.ini");
    // An empty batch changes nothing, so it must not leave an empty file behind either.
    missing.write_strings({});
    EXPECT_FALSE(fs::exists(dir / "new.ini"));
}

TEST(IniFile, EraseRemovesKeysAndWholeSections)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "t.ini", "[A]\nk=1\nx=2\nK=3\n; about B\n[B]\ny=1\n[a]\nk=9\n[C]\nz=1\n");
    ini_file ini(dir / "t.ini");
    // Reading sees the first match only, but erasing takes all of them in the section: k=1 and K=3
    // both go, otherwise the hidden 3 would become the visible value. The k=9 belongs to the
    // repeated section [a] and stays.
    ini.erase_key("a", "K");
    EXPECT_EQ(zeltest::read_file(dir / "t.ini"), "[A]\nx=2\n; about B\n[B]\ny=1\n[a]\nk=9\n[C]\nz=1\n");
    // Here the repeats go too, [A] as well as [a], each with everything up to the next header.
    // That includes the comment about B, which stands inside [A].
    ini.erase_section("A");
    EXPECT_EQ(zeltest::read_file(dir / "t.ini"), "[B]\ny=1\n[C]\nz=1\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ini.keys("c"), (std::vector<std::string>{"z"}));
}

TEST(IniFile, SeesChangesMadeByOtherWriters)
{
    zeltest::temp_dir dir;
    ini_file reader(dir / "t.ini");
    EXPECT_EQ(reader.read_int("A", "k", 0), 0);
    ini_file writer(dir / "t.ini");
    writer.write_int("A", "k", 1);
    // The reader was asked before the file existed, yet must not go on answering from that first
    // look.
    EXPECT_EQ(reader.read_int("A", "k", 0), 1);
    zeltest::write_file(dir / "t.ini", "[A]\nk=2\n");
    EXPECT_EQ(reader.read_int("A", "k", 0), 2);
    // A write starts from the present content of the file, so the k=2 put there by someone else
    // survives.
    reader.write_int("A", "j", 3);
    EXPECT_EQ(zeltest::read_file(dir / "t.ini"), "[A]\nk=2\nj=3\n");
}

TEST(IniFile, WritesKeepPermissionsAndLinksAndLeaveNoTemporaryFiles)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "real.ini", "[A]\nk=1\n");
    // A narrower mode than new files usually get, so a replacement that does not take over the old
    // mode would show.
    fs::permissions(dir / "real.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.ini", dir / "link.ini");
    ini_file ini(dir / "link.ini");
    ini.write_string("A", "k", "2");
    // The write must reach the file behind the link. Renaming a new file over the link's path
    // would leave a plain file in place of the link.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(zeltest::read_file(dir / "real.ini"), "[A]\nk=2\n");
    EXPECT_EQ(fs::status(dir / "real.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::size_t entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) {
        ++entries;
    }
    // These are real.ini and link.ini; a third entry would be a leftover of the write.
    EXPECT_EQ(entries, 2u);
}

TEST(IniFile, BadNamesAndUnwritableFilesAreErrorsNamingTheFile)
{
    zeltest::temp_dir dir;
    ini_file ini(dir / "t.ini");
    // Written as they are, these names would read back as something else: "A]" closes the header
    // early, "k=v" becomes the key k, ";k" a comment and "[k" a header, and a line break splits
    // the line in two.
    const std::pair<const char*, const char*> bad_names[] = {
        {"", "k"}, {"A]", "k"}, {"A\nB", "k"}, {"A", ""}, {"A", "k=v"}, {"A", "[k"}, {"A", ";k"}, {"A", "k\n"},
    };
    for (const auto& [section, key] : bad_names) {
        SCOPED_TRACE(std::string(section) + "/" + key);
        EXPECT_THROW(ini.write_string(section, key, "v"), zel_msg_exception);
    }
    EXPECT_FALSE(fs::exists(dir / "t.ini"));

    // A folder where the file should be: reads give defaults, writes fail.
    fs::create_directory(dir / "folder.ini");
    ini_file folder(dir / "folder.ini");
    EXPECT_EQ(folder.read_int("A", "k", 5), 5);
    try {
        folder.write_int("A", "k", 1);
        FAIL() << "no exception";
    } catch (const zel_msg_exception& e) {
        EXPECT_NE(e.message().find("folder.ini"), std::string::npos) << e.message();
    }
    // A file made read-only stays as it is.
    zeltest::write_file(dir / "frozen.ini", "[A]\nk=1\n");
    // Replacing a file by renaming needs rights on the folder only, so the mode of the file itself
    // has to be respected on its own account.
    fs::permissions(dir / "frozen.ini", fs::perms::owner_read | fs::perms::group_read);
    ini_file frozen(dir / "frozen.ini");
    EXPECT_THROW(frozen.write_int("A", "k", 2), zel_msg_exception);
    EXPECT_EQ(frozen.read_int("A", "k", 0), 1);

    // A write does not create the missing parent folder; it fails.
    ini_file nowhere(dir / "missing" / "t.ini");
    EXPECT_THROW(nowhere.write_int("A", "k", 1), zel_msg_exception);
}

} // namespace platform_ini_file_test
