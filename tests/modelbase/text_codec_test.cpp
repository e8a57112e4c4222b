// UTF-8 checked and Latin-1 brought to UTF-8: bytes from 0x80 up at every
// place of a text of ASCII, before, across and after each group of eight.
#include "modelbase/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace modelbase_text_codec_test {

constexpr std::size_t none = std::string_view::npos;

// Twenty-four ASCII characters with `inserted` put in at `at`.
std::string ascii_with(std::size_t at, std::string_view inserted)
{
    std::string text = "abcdefghijklmnopqrstuvwx";
    text.insert(at, inserted);
    return text;
}

struct utf8_case
{
    const char* name;
    std::string text;
    std::size_t first_invalid;
};

TEST(TextCodecTest, FindsTheFirstByteThatIsNotUtf8WhereverItLies)
{
    const utf8_case cases[] = {
        {"empty", "", none},
        {"ascii alone", ascii_with(0, ""), none},
        {"invalid first", ascii_with(0, "\xFF"), 0},
        {"invalid at 7", ascii_with(7, "\xFF"), 7},
        {"invalid at 8", ascii_with(8, "\xFF"), 8},
        {"invalid at 9", ascii_with(9, "\xFF"), 9},
        {"invalid at 16", ascii_with(16, "\xFF"), 16},
        {"invalid last", ascii_with(24, "\xFF"), 24},
        {"two bytes across 7 and 8", ascii_with(7, "\xC3\xA4"), none},
        {"three bytes across 6 to 8", ascii_with(6, "\xE2\x82\xAC"), none},
        {"four bytes across 14 to 17", ascii_with(14, "\xF0\x9F\x98\x80"), none},
        {"two bytes cut at the end", ascii_with(24, "\xC3"), 24},
        {"a lead byte and ASCII after", ascii_with(9, "\xC3("), 9},
        {"overlong at 8", ascii_with(8, "\xC0\xAF"), 8},
        {"surrogate at 3", ascii_with(3, "\xED\xA0\x80"), 3},
        // A valid sequence, eleven ASCII bytes (a group of eight among them), then a bad one.
        {"bad after good and a run", "\xC3\xA4" "abcdefghijk" "\xFF" "abcdefgh", 13},
        {"continuation byte alone", "abcdefgh" "abcdefgh" "\x80", 16},
    };
    for (const utf8_case& c : cases) {
        EXPECT_EQ(zel::find_invalid_utf8(c.text), c.first_invalid) << c.name;
    }
}

struct latin1_case
{
    const char* name;
    std::string latin1;
    std::string utf8;
};

TEST(TextCodecTest, BringsLatin1ToUtf8WhereverTheHighBytesLie)
{
    const latin1_case cases[] = {
        {"empty", "", ""},
        {"ascii alone", ascii_with(0, ""), ascii_with(0, "")},
        {"e acute first", ascii_with(0, "\xE9"), ascii_with(0, "\xC3\xA9")},
        {"0x80 at 7", ascii_with(7, "\x80"), ascii_with(7, "\xC2\x80")},
        {"0xBF at 8", ascii_with(8, "\xBF"), ascii_with(8, "\xC2\xBF")},
        {"0xC0 at 16", ascii_with(16, "\xC0"), ascii_with(16, "\xC3\x80")},
        {"0xFF last", ascii_with(24, "\xFF"), ascii_with(24, "\xC3\xBF")},
        {"high bytes only", "\xE4\xF6\xFC", "\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"two apart by a run", "\xE4" "abcdefghij" "\xDF", "\xC3\xA4" "abcdefghij" "\xC3\x9F"},
    };
    for (const latin1_case& c : cases) {
        EXPECT_EQ(zel::latin1_to_utf8(c.latin1), c.utf8) << c.name;
    }
}

TEST(TextCodecTest, EveryLatin1ByteBecomesWellFormedUtf8)
{
    std::string every;
    for (int b = 1; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    const std::string utf8 = zel::latin1_to_utf8(every);
    // 127 ASCII bytes stay one byte each, the 128 others become two.
    EXPECT_EQ(utf8.size(), 127u + 2u * 128u);
    EXPECT_EQ(zel::find_invalid_utf8(utf8), none);
    EXPECT_EQ(zel::find_invalid_utf8(every), 127u);
}

} // namespace modelbase_text_codec_test
