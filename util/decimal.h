// util::decimal: an exact decimal number with six places (a count of
// millionths), the one type of every price, factor, percentage, VAT rate,
// line amount and total. It has no constructor from a binary floating-point
// number: a value stored as double (a database column, a settings value)
// enters through `read`, the one rounding read, which takes the nearest
// millionth. Sums and differences are exact; products and quotients are
// computed exactly and rounded once, in the mode the caller names. Every
// operation that would leave the range throws std::overflow_error.
//
// util::price: an amount, or "on request" (no price known), as a state of
// its own: it never adds to a total.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace util {

enum class rounding
{
    half_away_from_zero, // 0.5 → 1, -0.5 → -1
    up,                  // towards +infinity (ceiling)
    down,                // towards -infinity (floor)
};

class decimal
{
public:
    static constexpr int places = 6;
    static constexpr std::int64_t one = 1000000;

    constexpr decimal() = default;
    // A whole number.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    constexpr decimal(I whole) : m_micros(checked_whole(static_cast<long long>(whole)))
    {
    }
    decimal(double) = delete;
    decimal(float) = delete;
    decimal(long double) = delete;

    static constexpr decimal from_micros(std::int64_t micros)
    {
        decimal d;
        d.m_micros = micros;
        return d;
    }
    static decimal from_cents(std::int64_t cents);
    // The one rounding read of a binary number: the nearest millionth (halves
    // away from zero). Nothing for NaN, an infinity or a value beyond the range.
    static std::optional<decimal> read(double value);
    // A decimal text: blanks around, an optional sign, digits with at most one
    // point or comma. More than six decimals round half away from zero.
    // Nothing for any other text.
    static std::optional<decimal> parse(std::string_view text);

    constexpr std::int64_t micros() const { return m_micros; }
    // For settings files and widgets that store binary numbers; never for money arithmetic.
    double to_double() const { return static_cast<double>(m_micros) / one; }

    // Rounded to `kept` decimals (0 to 6).
    decimal rounded(int kept, rounding mode) const;
    decimal ceil() const { return rounded(0, rounding::up); }
    decimal round_cents() const { return rounded(2, rounding::half_away_from_zero); }
    bool is_whole() const { return m_micros % one == 0; }

    // The exact product of the factors divided by the product of the
    // divisors, rounded once to six places in `mode`. Throws
    // std::domain_error when a divisor is 0.
    static decimal ratio(std::initializer_list<decimal> factors, std::initializer_list<decimal> divisors,
                         rounding mode);
    static decimal multiply(const decimal& a, const decimal& b, rounding mode)
    {
        return ratio({a, b}, {}, mode);
    }
    static decimal divide(const decimal& a, const decimal& b, rounding mode) { return ratio({a}, {b}, mode); }

    // The shortest exact text: "12.5", "-3", "0.000001".
    std::string to_string() const;
    // Exactly `decimals` places (0 to 6), rounded half away from zero, "." as separator.
    std::string fixed(int decimals) const;

    decimal operator-() const;
    decimal& operator+=(const decimal& other);
    decimal& operator-=(const decimal& other);
    friend decimal operator+(decimal a, const decimal& b) { return a += b; }
    friend decimal operator-(decimal a, const decimal& b) { return a -= b; }
    // Exact: a whole-number multiple.
    friend decimal operator*(const decimal& a, long long times);
    friend decimal operator*(long long times, const decimal& a) { return a * times; }

    friend constexpr bool operator==(const decimal&, const decimal&) = default;
    friend constexpr std::strong_ordering operator<=>(const decimal&, const decimal&) = default;

private:
    static constexpr std::int64_t checked_whole(long long whole)
    {
        if (whole > INT64_MAX / one || whole < INT64_MIN / one) {
            overflow();
        }
        return static_cast<std::int64_t>(whole) * one;
    }
    [[noreturn]] static void overflow();

    std::int64_t m_micros = 0;
};

class price
{
public:
    constexpr price() = default;
    constexpr price(decimal amount) : m_amount(amount) {}
    static constexpr price on_request()
    {
        price p;
        p.m_on_request = true;
        return p;
    }
    constexpr bool is_on_request() const { return m_on_request; }
    // 0 when on request.
    constexpr const decimal& amount() const { return m_amount; }
    // The amount's text, or "on request".
    std::string to_string() const;

    friend constexpr bool operator==(const price&, const price&) = default;

private:
    decimal m_amount;
    bool m_on_request = false;
};

// The shortest exact text (test output, logs).
std::ostream& operator<<(std::ostream& out, const decimal& d);
std::ostream& operator<<(std::ostream& out, const price& p);

} // namespace util
