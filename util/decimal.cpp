// Exact decimals: every product and quotient is formed in 128-bit integers
// and rounded once.
#include "util/decimal.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace util {

namespace {

using wide = __int128;

// Indexed by a difference of places, so the index must stay within 0 to 6; parse and rounded both
// check that before they look here.
constexpr std::int64_t powers_of_ten[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

std::int64_t narrow(wide value)
{
    if (value > INT64_MAX || value < INT64_MIN) {
        throw std::overflow_error("decimal out of range");
    }
    return static_cast<std::int64_t>(value);
}

// Two 64-bit values always multiply into 128 bits; the check matters for the longer products in
// ratio, which throw on an oversized intermediate even when the final quotient would fit.
wide times(wide a, wide b)
{
    wide result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        throw std::overflow_error("decimal out of range");
    }
    return result;
}

// numerator / denominator (denominator > 0) rounded to a whole number.
wide divide_rounded(wide numerator, wide denominator, rounding mode)
{
    // Division truncates towards zero and the remainder takes the numerator's sign: -7 / 2 gives
    // -3 and -1, from which up answers -3, down -4 and half_away_from_zero -4.
    wide quotient = numerator / denominator;
    const wide remainder = numerator % denominator;
    if (remainder == 0) {
        return quotient;
    }
    const bool negative = numerator < 0;
    switch (mode) {
    case rounding::up:
        return negative ? quotient : quotient + 1;
    case rounding::down:
        return negative ? quotient - 1 : quotient;
    case rounding::half_away_from_zero:
        break;
    }
    const wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= denominator) {
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

} // namespace

void decimal::overflow()
{
    throw std::overflow_error("decimal out of range");
}

decimal decimal::from_cents(std::int64_t cents)
{
    return from_micros(narrow(times(cents, one / 100)));
}

std::optional<decimal> decimal::read(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double scaled = std::round(value * static_cast<double>(one));
    // The bound lies below INT64_MAX, so the cast is defined; it also stops a finite value that
    // became infinite in the scaling, such as 1e305.
    if (!(std::fabs(scaled) < 9.0e18)) {
        return std::nullopt;
    }
    return from_micros(static_cast<std::int64_t>(scaled));
}

// A comma is a decimal separator like the point: "1,234" reads as 1.234 and "1,234.5" gives
// nothing. Digits may be missing on one side of it, so "5." and ".5" are both read.
std::optional<decimal> decimal::parse(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    wide digits = 0;
    int decimals = 0;
    bool separator = false;
    bool any_digit = false;
    for (char c : text) {
        if (c == '.' || c == ',') {
            if (separator) {
                return std::nullopt;
            }
            separator = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        any_digit = true;
        // Checked before the step so that digits stays below about 9.3e20 and the later
        // multiplication by up to 10^6 fits in 128 bits.
        if (digits > wide(INT64_MAX) * 10) {
            return std::nullopt;
        }
        digits = digits * 10 + (c - '0');
        decimals += separator ? 1 : 0;
    }
    if (!any_digit) {
        return std::nullopt;
    }
    wide micros = 0;
    if (decimals <= places) {
        micros = digits * powers_of_ten[places - decimals];
    } else {
        wide divisor = 1;
        for (int i = places; i < decimals; ++i) {
            divisor *= 10;
        }
        // The magnitude is rounded before the sign goes on: "1.2345675" is 12345675 / 10, giving
        // 1234568 millionths.
        micros = divide_rounded(digits, divisor, rounding::half_away_from_zero);
    }
    if (negative) {
        micros = -micros;
    }
    if (micros > INT64_MAX || micros < INT64_MIN) {
        return std::nullopt;
    }
    return from_micros(static_cast<std::int64_t>(micros));
}

decimal decimal::rounded(int kept, rounding mode) const
{
    if (kept < 0 || kept > places) {
        throw std::invalid_argument("decimal places out of range");
    }
    // For kept = 2 the step is 10000: 1234567 millionths become 123 steps in the
    // half_away_from_zero mode, then 1230000. Rounding away from zero near the limit can leave the
    // range, hence narrow.
    const std::int64_t step = powers_of_ten[places - kept];
    return from_micros(narrow(times(divide_rounded(m_micros, step, mode), step)));
}

decimal decimal::ratio(std::initializer_list<decimal> factors, std::initializer_list<decimal> divisors,
                       rounding mode)
{
    wide numerator = 1;
    for (const decimal& f : factors) {
        numerator = times(numerator, f.m_micros);
    }
    wide denominator = 1;
    for (const decimal& d : divisors) {
        if (d.m_micros == 0) {
            throw std::domain_error("decimal division by zero");
        }
        denominator = times(denominator, d.m_micros);
    }
    if (denominator < 0) {
        // divide_rounded needs a positive denominator; changing both signs keeps the quotient.
        numerator = -numerator;
        denominator = -denominator;
    }
    // Each factor and divisor carries 10^6; the result carries it once.
    int exponent = places * (static_cast<int>(divisors.size()) - static_cast<int>(factors.size()) + 1);
    // A product of two factors has exponent -6 and scales the denominator; one factor over one
    // divisor has 6 and scales the numerator, so 1 / 3 becomes 10^12 / (3 * 10^6), about 333333
    // millionths. With two factors and one divisor neither loop runs.
    for (; exponent > 0; exponent -= places) {
        numerator = times(numerator, one);
    }
    for (; exponent < 0; exponent += places) {
        denominator = times(denominator, one);
    }
    return from_micros(narrow(divide_rounded(numerator, denominator, mode)));
}

std::string decimal::fixed(int decimals) const
{
    const decimal r = rounded(decimals, rounding::half_away_from_zero);
    const std::int64_t magnitude = r.m_micros < 0 ? -r.m_micros : r.m_micros;
    std::string text = std::to_string(magnitude / one);
    if (decimals > 0) {
        // Adding one keeps the leading zeros: 50000 becomes 1050000, and without its first digit
        // "050000".
        std::string fraction = std::to_string(magnitude % one + one).substr(1);
        text += "." + fraction.substr(0, static_cast<std::size_t>(decimals));
    }
    // The sign comes from the rounded value, so -0.004 with two places is "0.00".
    return r.m_micros < 0 ? "-" + text : text;
}

std::string decimal::to_string() const
{
    std::string text = fixed(places);
    // The text from fixed(places) has a point, which stops the loop before the zeros of the whole
    // part: "100.000000" ends as "100".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

decimal decimal::operator-() const
{
    if (m_micros == INT64_MIN) {
        overflow();
    }
    return from_micros(-m_micros);
}

decimal& decimal::operator+=(const decimal& other)
{
    if (__builtin_add_overflow(m_micros, other.m_micros, &m_micros)) {
        overflow();
    }
    return *this;
}

decimal& decimal::operator-=(const decimal& other)
{
    if (__builtin_sub_overflow(m_micros, other.m_micros, &m_micros)) {
        overflow();
    }
    return *this;
}

decimal operator*(const decimal& a, long long times_whole)
{
    // The multiplier is a plain count without the factor 10^6, so nothing is divided or rounded.
    return decimal::from_micros(narrow(times(a.m_micros, times_whole)));
}

std::ostream& operator<<(std::ostream& out, const decimal& d)
{
    return out << d.to_string();
}

std::ostream& operator<<(std::ostream& out, const price& p)
{
    return out << p.to_string();
}

std::string price::to_string() const
{
    return m_on_request ? "on request" : m_amount.to_string();
}

} // namespace util
