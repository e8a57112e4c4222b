// The one reading of typed numbers: both decimal separators, thousands
// grouped by the other, whatever the locale; nothing but a number is taken.
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tests_util_number_text_test {

// One typed text and what the reading makes of it; value counts only where taken is true.
struct decimal_case
{
    const char* text;
    bool taken;
    double value;
};

TEST(number_text, both_decimal_separators_are_taken_and_nothing_but_a_number)
{
    // With both separators present the last one is the decimal: "1.234,5" is 1234.5. A separator
    // that repeats can only group, so "1.000.000" is a million, but "1.000.5" fails because its
    // last group has one digit. Groups after the first need exactly three digits, and
    // "12345.678,9" fails on its first group of five.
    const decimal_case cases[] = {
        {"7,5", true, 7.5},   {"7.5", true, 7.5},     {" 12 ", true, 12},    {"-0,25", true, -0.25},
        {"+3", true, 3},      {",5", true, 0.5},      {"5,", true, 5},       {"1234567.125", true, 1234567.125},
        {"", false, 0},       {"  ", false, 0},       {",", false, 0},       {"-", false, 0},
        {"7,5,0", false, 0},  {"1.234,5", true, 1234.5}, {"1,234.5", true, 1234.5}, {"1.000.000", true, 1e6},
        {"1,000,000", true, 1e6}, {"1.00,5", false, 0}, {"1.0000,5", false, 0}, {"12345.678,9", false, 0},
        {"1.000.5", false, 0}, {"1 000", false, 0},   {"1e3", false, 0},     {".", false, 0},
        {"7,5 mm", false, 0}, {"abc", false, 0},      {"0x10", false, 0},    {"inf", false, 0},
    };
    for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        // A locale the machine lacks leaves the one before: the cases hold in every one.
        std::setlocale(LC_ALL, locale);
        for (const decimal_case& c : cases) {
            // A value no case expects: a refused text must leave the caller's variable untouched,
            // so -99 has to survive.
            double value = -99;
            EXPECT_EQ(util::parse_decimal(c.text, value), c.taken) << '"' << c.text << "\" in " << locale;
            EXPECT_DOUBLE_EQ(value, c.taken ? c.value : -99) << '"' << c.text << "\" in " << locale;
        }
    }
    // The locale belongs to the whole process, so it is set back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

TEST(number_text, a_scaled_whole_value_takes_what_the_field_keeps)
{
    // The scaled value must be whole and fit an int: 812,5 * 10 = 8125 is taken, 812,55 * 10 =
    // 8125.5 is not. 214748364,7 gives 2147483647, the largest 32-bit int, and one tenth more is
    // refused.
    const struct
    {
        const char* text;
        double scale;
        bool taken;
        int value;
    } cases[] = {
        {"812,5", 10, true, 8125}, {"812.5", 10, true, 8125}, {"812", 10, true, 8120},
        {"812,55", 10, false, 0},  {"-3", 10, true, -30},     {"0,1", 10, true, 1},
        {"214748364,7", 10, true, 2147483647}, {"214748364,8", 10, false, 0},
        {"7,5", 1, false, 0},      {"7", 1, true, 7},         {"x", 10, false, 0},
    };
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(util::parse_scaled_whole(c.text, c.scale, value), c.taken) << c.text << " x " << c.scale;
        EXPECT_EQ(value, c.taken ? c.value : -99) << c.text << " x " << c.scale;
    }
}

} // namespace tests_util_number_text_test
