// A text's first letter in upper case: the lower-case letters of ASCII and
// Latin-1 in UTF-8 turn to their capitals, any other start stays.
#include "util/words.h"

#include <gtest/gtest.h>

#include <string>

namespace util_words_test {

struct capital_case
{
    const char* text;
    const char* capitalised;
};

TEST(first_letter_capitalised, TurnsOnlyALowerCaseLetterAtTheStartToItsCapital)
{
    const capital_case cases[] = {
        {"corpus", "Corpus"},
        {"back-panel profile", "Back-panel profile"},
        {"z", "Z"},
        {"a", "A"},
        // Latin-1 in UTF-8: î (C3 AE) to Î (C3 8E), à (C3 A0) to À (C3 80), þ (C3 BE) to Þ (C3 9E).
        {"\xC3\xAElot Velmo-In", "\xC3\x8Elot Velmo-In"},
        {"\xC3\xA0 la carte", "\xC3\x80 la carte"},
        {"\xC3\xBE", "\xC3\x9E"},
        // The division sign (C3 B7) and ÿ (C3 BF, no Latin-1 capital) stay; so does ß (C3 9F, below the range).
        {"\xC3\xB7 x", "\xC3\xB7 x"},
        {"\xC3\xBF", "\xC3\xBF"},
        {"\xC3\x9F", "\xC3\x9F"},
        // Already capital, a figure, a bracket, a blank, nothing: unchanged.
        {"Shelf", "Shelf"},
        {"\xC3\x89tag\xC3\xA8re", "\xC3\x89tag\xC3\xA8re"},
        {"22mm shelf", "22mm shelf"},
        {"(left) side", "(left) side"},
        {" shelf", " shelf"},
        {"", ""},
        // A lone lead byte at the end is not read past.
        {"\xC3", "\xC3"},
    };
    for (const capital_case& c : cases) {
        EXPECT_EQ(util::first_letter_capitalised(c.text), c.capitalised) << c.text;
    }
}

TEST(first_letter_capitalised, LeavesEveryLetterAfterTheFirstAsItIs)
{
    EXPECT_EQ(util::first_letter_capitalised("shelf, grain: horizontal"), "Shelf, grain: horizontal");
    EXPECT_EQ(util::first_letter_capitalised("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
}

} // namespace util_words_test
