// Exact decimals and the document formatter: the money cases that binary
// floating point gets wrong, the one rounding read, the rounding modes, and
// the pictures and masks of the printed documents.
#include "util/decimal.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tests_util_decimal_test {

using util::decimal;
using util::rounding;

// Calls value() without a check, so it is only for texts that parse accepts; the refused texts go
// to decimal::parse directly.
decimal d(const char* text)
{
    return decimal::parse(text).value();
}

// These hold at compile time: a double can become a decimal only through a named call such as
// decimal::read, where the rounding is visible, while whole numbers like decimal(220) still
// convert directly.
static_assert(!std::is_constructible_v<decimal, double>, "no decimal from a binary number");
static_assert(!std::is_constructible_v<decimal, float>, "no decimal from a binary number");
static_assert(std::is_constructible_v<decimal, int>);

TEST(decimal, money_cases_that_binary_floating_point_gets_wrong)
{
    // 200.00 with a 10 % charge: 220 exactly (binary: 220.00000000000003, ceiling 221).
    EXPECT_EQ(decimal::ratio({d("200.00"), d("110")}, {d("100")}, rounding::up).ceil(), decimal(220));
    // Guards the case itself: if the double product came to exactly 220, the decimal check above
    // would show no difference between the two ways of counting.
    EXPECT_NE(std::ceil(200.0 * (1.0 + 10 * 0.01)), 220.0) << "the binary product really is above 220";
    // 121.00 at 9 % VAT in a region whose prices hold 21 %: 109 (binary: 110).
    EXPECT_EQ(decimal::ratio({d("121.00"), d("109")}, {d("121")}, rounding::up).ceil(), decimal(109));
    EXPECT_NE(std::ceil(121.0 * (1.09 / 1.21)), 109.0) << "the binary quotient really is above 109";
    // Three lines of 33.33: 99.99.
    EXPECT_EQ(d("33.33") * 3, d("99.99"));
    EXPECT_EQ((d("33.33") * 3).fixed(2), "99.99");
    // As doubles the sum is 0.30000000000000004 and the comparison would fail; in millionths it is
    // 100000 + 200000 = 300000.
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
}

TEST(decimal, the_rounding_read_takes_the_nearest_millionth)
{
    // 0.0000004 is 0.4 of a millionth and goes to 0, while 0.0000005 is half of one and goes up to
    // a whole millionth. The texts carry no trailing zeros, so 21 reads back as "21".
    const struct
    {
        double value;
        const char* expected;
    } cases[] = {
        {19.99, "19.99"}, {0.1, "0.1"}, {99.5, "99.5"}, {1.05, "1.05"}, {-2.5, "-2.5"},
        {0.0000004, "0"}, {0.0000005, "0.000001"}, {1234567.891, "1234567.891"}, {21, "21"},
    };
    for (const auto& c : cases) {
        // ASSERT rather than EXPECT, because the next line dereferences the result, which is empty
        // for a refused number.
        ASSERT_TRUE(decimal::read(c.value)) << c.value;
        EXPECT_EQ(decimal::read(c.value)->to_string(), c.expected) << c.value;
    }
    // NaN and infinity have no nearest millionth, and 1e300 would need 1e306 of them, far more
    // than 64 bits hold; each gives an empty result instead of an exception.
    EXPECT_FALSE(decimal::read(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(decimal::read(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(decimal::read(1e300)) << "beyond the range";
}

TEST(decimal, texts_are_read_exactly_or_refused)
{
    // A decimal counts in millionths: 12.5 * 1000000 = 12500000.
    EXPECT_EQ(d("12.5"), decimal::from_micros(12500000));
    EXPECT_EQ(d(" -3 "), decimal(-3));
    EXPECT_EQ(d("7,25"), d("7.25"));
    EXPECT_EQ(d("0.0000005"), decimal::from_micros(1)) << "the seventh place rounds";
    // The empty text, the lone sign and the lone point hold no digit. "1e3" and "0x10" are refused
    // although strtod would take them, so an exponent or a hex prefix never passes as an amount.
    for (const char* bad : {"", "-", "1.2.3", "12a", "1e3", "0x10", "."}) {
        EXPECT_FALSE(decimal::parse(bad)) << bad;
    }
}

TEST(decimal, rounding_modes_and_ratios)
{
    EXPECT_EQ(d("60.2").ceil(), decimal(61));
    EXPECT_EQ(d("60").ceil(), decimal(60));
    EXPECT_EQ(d("-25.55").ceil(), decimal(-25)) << "towards +infinity";
    // A tie goes away from zero on both sides, so a credit of -2.345 rounds to the mirror image of
    // the charge.
    EXPECT_EQ(d("2.345").round_cents(), d("2.35"));
    EXPECT_EQ(d("-2.345").round_cents(), d("-2.35"));
    // The cents are rounded once from the full six places. Going through thousandths first would
    // make 2.345 of it and then 2.35.
    EXPECT_EQ(d("2.344999").round_cents(), d("2.34"));
    // The quotient is rounded at the sixth place: 33.3333333... drops its rest and 66.6666666...
    // gains a millionth. With rounding::up even the small rest of 100 / 3 adds one, giving
    // 33.333334.
    EXPECT_EQ(decimal::divide(100, 3, rounding::half_away_from_zero), d("33.333333"));
    EXPECT_EQ(decimal::divide(200, 3, rounding::half_away_from_zero), d("66.666667"));
    EXPECT_EQ(decimal::divide(100, 3, rounding::up), d("33.333334"));
    // Down means towards minus infinity, not towards zero: -33.3333333... becomes -33.333334.
    EXPECT_EQ(decimal::divide(-100, 3, rounding::down), d("-33.333334"));
    EXPECT_EQ(decimal::multiply(d("255.50"), d("-10"), rounding::up), d("-2555"));
    // The first list is multiplied together and divided by the product of the second: 1000 * 5 /
    // 100 = 50. Rounding up leaves it alone because nothing is left over.
    EXPECT_EQ(decimal::ratio({d("1000"), d("5")}, {d("100")}, rounding::up), decimal(50));
    EXPECT_THROW(decimal::divide(1, 0, rounding::up), std::domain_error);
    // The sum is one millionth past the largest 64-bit count; it must throw, since a wrapped sum
    // would turn a huge amount negative.
    EXPECT_THROW(decimal::from_micros(INT64_MAX) + decimal::from_micros(1), std::overflow_error);
    // The argument itself fits in 64 bits, but its count of millionths does not, so the
    // constructor has to check the scaling too.
    EXPECT_THROW(decimal(INT64_MAX / 10), std::overflow_error);
}

TEST(decimal, texts)
{
    EXPECT_EQ(d("12.5").to_string(), "12.5");
    EXPECT_EQ(d("-0.000001").to_string(), "-0.000001");
    EXPECT_EQ(decimal(0).to_string(), "0");
    // The nearest double to 2.005 lies just below it and would print as 2.00; the exact decimal is
    // a true tie and goes away from zero.
    EXPECT_EQ(d("2.005").fixed(2), "2.01");
    EXPECT_EQ(d("-2.005").fixed(2), "-2.01");
    EXPECT_EQ(d("7").fixed(0), "7");
    EXPECT_EQ(util::price::on_request().to_string(), "on request");
    EXPECT_EQ(util::price(d("3.5")).to_string(), "3.5");
    EXPECT_NE(util::price::on_request(), util::price(decimal(0))) << "on request is not 0";
}

TEST(number_format, pictures_of_the_documents)
{
    // A 0 in the picture always prints a digit, a # only a needed one: 0 gives "0.00" in
    // "######0.00" but an empty text in "####", and 21 in "##0.##" has no point. A number with
    // more digits than the picture is printed whole, and -0.001 rounds to "0.00" without a minus
    // sign.
    const struct
    {
        const char* value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {"12.5", "######0.00", "12.50"},     {"0", "######0.00", "0.00"},
        {"0.004", "######0.00", "0.00"},     {"0.005", "######0.00", "0.01"},
        {"-25", "######0.00", "-25.00"},     {"-0.001", "######0.00", "0.00"},
        {"1234567890.5", "######0.00", "1234567890.50"},
        {"0", "####", ""},                   {"123", "####", "123"},
        {"12345", "####", "12345"},          {"21", "##0.##", "21"},
        {"19.5", "##0.##", "19.5"},          {"0", "##0.##", "0"},
        {"6.125", "##0.##", "6.13"},         {"12.5", "##.#", "12.5"},
        {"12", "##.#", "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::format_picture(d(c.value), c.picture), c.expected) << c.value << " " << c.picture;
    }
}

// The one-place numbers of the parts' order texts ("##.#"): never an empty
// text for 0 nor a bare ".5".
TEST(number_format, one_place_of_the_order_texts)
{
    // Rounding comes before the choice of digits: 9.95 carries to 10 and then drops its empty
    // decimal place, and 0.04 becomes a plain "0".
    const struct
    {
        const char* value;
        const char* expected;
    } cases[] = {
        {"0", "0"},     {"0.5", "0.5"}, {"9", "9"},     {"9.5", "9.5"},   {"12", "12"},
        {"1.5", "1.5"}, {"2", "2"},     {"0.05", "0.1"}, {"0.04", "0"},   {"9.95", "10"},
        {"-0.5", "-0.5"}, {"100", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::format_one_place(d(c.value)), c.expected) << c.value;
    }
}

TEST(number_format, masks_pad_in_front_and_never_cut_a_number)
{
    // The mask has nine places and the text five characters, so four blanks go in front.
    EXPECT_EQ(util::format_mask("12.50", "!999999999"), "    12.50");
    EXPECT_EQ(util::format_mask("1000000.00", "!999999999"), "1000000.00") << "wider than the mask: whole";
    EXPECT_EQ(util::format_mask("", "!9999"), "    ");
    EXPECT_EQ(util::format_mask("12", "!9999"), "  12");
    EXPECT_EQ(util::format_mask("12345", "!9999"), "12345");
    EXPECT_EQ(util::format_mask("12", "9999"), "12  ") << "without ! the blanks follow";
    // A "cc" mask counts characters, not bytes, and cuts to two without padding. Cutting by bytes
    // would split the three-byte euro sign and leave invalid UTF-8.
    EXPECT_EQ(util::format_mask("€", "cc"), "€") << "one character, three bytes";
    EXPECT_EQ(util::format_mask("SFr", "cc"), "SF") << "a symbol keeps its first two characters";
    EXPECT_EQ(util::format_mask("€€€", "cc"), "€€");
    EXPECT_EQ(util::format_mask("", "cc"), "");
    // The amount is first written with two decimals, "37.50", and then set to the right in nine
    // places; the next case is wider and stays whole.
    EXPECT_EQ(util::format_amount(d("37.5")), "    37.50");
    EXPECT_EQ(util::format_amount(d("12345678.9")), "12345678.90");
    EXPECT_EQ(util::format_count(3), "   3");
    // A count of 0 prints as four blanks, so the column keeps its width without showing a figure.
    EXPECT_EQ(util::format_count(0), "    ");
    EXPECT_EQ(util::format_count(10000), "10000");
}

} // namespace tests_util_decimal_test
