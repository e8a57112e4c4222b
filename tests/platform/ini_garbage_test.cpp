/*
 * Feeds damaged, random and oversized files to ini_file. Readers must take what they can and give
 * the default for the rest, and the lines they skip must be listed with their numbers. Writes must
 * leave unreadable lines as they are, and must refuse a file too large to be read.
 */
#include "platform/ini/ini_file.h"

#include "support/temp_dir.h"

#include "util/zel_exception.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace platform_ini_garbage_test {

using platform::ini_file;

// The bytes of a literal, embedded NULs included.
template <std::size_t N>
std::string raw(const char (&text)[N])
{
    // N counts the closing NUL of the literal, hence N - 1. The length is passed on because a
    // string made from the pointer alone would end at the first NUL byte.
    return std::string(text, N - 1);
}

struct garbage_case
{
    const char* name;
    std::string bytes;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default
};

TEST(IniGarbage, CorruptFilesAreReadAsFarAsSensible)
{
    // A carriage return alone ends no line, so "[A]\rk=1\r" holds no entry k. A NUL is part of the
    // name it stands in, which makes "k\0" another key than k. Only the first equals sign splits a
    // line: "k==x=y" has the value "=x=y".
    const garbage_case cases[] = {
        {"unterminated header names its section", "[Debug\nShowSplashScreen=0\n", "Debug", "ShowSplashScreen", "0"},
        {"text after the header's bracket", "[Debug] trailing\nk=1\n", "Debug", "k", "1"},
        {"lone bracket", "[\nk=1\n", "Debug", "k", nullptr},
        {"key without name", "[A]\n=1\nk=2\n", "A", "k", "2"},
        {"line without equals", "[A]\nnonsense\nk=2\n", "A", "k", "2"},
        {"NUL bytes inside values", raw("[A]\nk=a\0b\nj=3\n"), "A", "j", "3"},
        {"NUL bytes inside a key", raw("[A]\nk\0=1\n"), "A", "k", nullptr},
        {"carriage returns only", "[A]\rk=1\r", "A", "k", nullptr},
        {"truncated in the middle of a key", "[A]\nk=1\nLastSav", "A", "k", "1"},
        {"value holding equals signs", "[A]\nk==x=y\n", "A", "k", "=x=y"},
        {"binary header bytes", raw("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n[A]\nk=1\n"), "A", "k", "1"},
    };
    zeltest::temp_dir dir;
    for (const garbage_case& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::write_file(dir / "g.ini", c.bytes);
        ini_file ini(dir / "g.ini");
        EXPECT_EQ(ini.read_string(c.section, c.key, "<default>"), c.expected ? c.expected : "<default>");
        // Listing must get through the same bytes; what it returns does not matter here.
        ini.sections();
        ini.keys(c.section);
    }
}

// What readers skip is there to be told: lines that are no header, entry,
// comment or blank line, numbered and cut short; a clean file has none.
TEST(IniGarbage, UnreadableLinesAreListedWithTheirNumbers)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "g.ini", raw("; comment\n\n# also\n[A]\nk=1\nnonsense here\n\x01\x02\x03\n  \t\n") +
                                           std::string(100, 'x') + "\n");
    ini_file ini(dir / "g.ini");
    const std::vector<std::string> lines = ini.unreadable_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "line 6: nonsense here");
    EXPECT_EQ(lines[1], "line 7: \x01\x02\x03");
    EXPECT_EQ(lines[2], "line 9: " + std::string(60, 'x') + "...");

    zeltest::write_file(dir / "clean.ini", "[A]\nk=1\n; note\n\n");
    EXPECT_TRUE(ini_file(dir / "clean.ini").unreadable_lines().empty());
    EXPECT_TRUE(ini_file(dir / "missing.ini").unreadable_lines().empty());
    std::filesystem::create_directories(dir / "folder.ini");
    // A folder cannot be read as a file and is told in one line, unlike a missing file, which is
    // no fault.
    EXPECT_EQ(ini_file(dir / "folder.ini").unreadable_lines().size(), 1u);
}

TEST(IniGarbage, RandomBytesNeverCrashAndSurviveAWrite)
{
    // The fixed seed repeats the same files on every run with the same standard library, so a
    // failing round can be looked into.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alphabet[] = "[]=;#\r\n\t Aak1\"'";
    zeltest::temp_dir dir;
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // Lengths run from 0, the empty file, to 1020 bytes.
        std::size_t length = static_cast<std::size_t>(byte(random)) * 4;
        for (std::size_t i = 0; i < length; ++i) {
            // Half the bytes from the characters that mean something in ini files.
            bytes += (byte(random) & 1) ? alphabet[byte(random) % (sizeof alphabet - 1)] : static_cast<char>(byte(random));
        }
        zeltest::write_file(dir / "r.ini", bytes);
        ini_file ini(dir / "r.ini");
        ini.read_int("A", "k", 0);
        for (const std::string& section : ini.sections()) {
            for (const std::string& key : ini.keys(section)) {
                ini.read_string(section, key, "");
            }
        }
        // The new section must be found behind whatever the file ends in, for example a last line
        // without a line break, to which the header must not be glued.
        ini.write_string("Written", "key", "value");
        EXPECT_EQ(ini.read_string("written", "KEY", ""), "value");
        ini.erase_section("Written");
        EXPECT_FALSE(ini.section_exists("Written"));
    }
}

TEST(IniGarbage, WritesKeepTheUnreadableLines)
{
    const std::string garbage = raw("[A]\n\x01\x02\xff\xfe garbage \0 here\nk=1\n");
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "g.ini", garbage);
    ini_file ini(dir / "g.ini");
    ini.write_int("A", "k", 2);
    std::string expected = garbage;
    // Only this one digit may differ; the NUL and the bytes that are no valid UTF-8 have to come
    // through the rewrite.
    expected.replace(expected.find("k=1"), 3, "k=2");
    EXPECT_EQ(zeltest::read_file(dir / "g.ini"), expected);
}

TEST(IniGarbage, HugeFileIsNotReadIntoMemoryNorReplaced)
{
    zeltest::temp_dir dir;
    zeltest::write_file(dir / "huge.ini", "[A]\nk=1\n");
    std::filesystem::resize_file(dir / "huge.ini", std::uintmax_t{1} << 32); // sparse: no disk space used
    ini_file ini(dir / "huge.ini");
    // The file does begin with k=1, so the default of 7 shows that it was passed over for its
    // size.
    EXPECT_EQ(ini.read_int("A", "k", 7), 7);
    // Going on as if the file were empty would replace it by one that holds this key alone.
    EXPECT_THROW(ini.write_int("A", "k", 2), zel_msg_exception);
    EXPECT_EQ(std::filesystem::file_size(dir / "huge.ini"), std::uintmax_t{1} << 32);
}

} // namespace platform_ini_garbage_test
