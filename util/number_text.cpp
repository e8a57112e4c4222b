#include "util/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace util {

bool parse_decimal(std::string_view text, double& value)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    std::string plain;
    std::size_t i = first;
    if (i < last && (text[i] == '+' || text[i] == '-')) {
        plain += text[i] == '-' ? "-" : "";
        ++i;
    }
    const std::string_view body = text.substr(i, last - i);
    // The separators: the last one is the decimal separator when it is the only
    // one or differs from the others; the others group thousands.
    std::size_t separators = 0;
    std::size_t last_separator = std::string_view::npos;
    for (std::size_t k = 0; k < body.size(); ++k) {
        if (body[k] == '.' || body[k] == ',') {
            ++separators;
            last_separator = k;
        } else if (!std::isdigit(static_cast<unsigned char>(body[k]))) {
            return false;
        }
    }
    std::size_t decimal = std::string_view::npos;
    char grouping = 0;
    if (separators == 1) {
        decimal = last_separator;
    } else if (separators > 1) {
        const char last_char = body[last_separator];
        const bool mixed = body.find(last_char == '.' ? ',' : '.') != std::string_view::npos;
        decimal = mixed ? last_separator : std::string_view::npos;
        grouping = mixed ? (last_char == '.' ? ',' : '.') : last_char;
    }
    const std::string_view whole = body.substr(0, decimal == std::string_view::npos ? body.size() : decimal);
    if (grouping != 0) {
        // Groups of three digits after the first group of one to three.
        std::size_t group = 0;
        bool first_group = true;
        for (const char c : whole) {
            if (c == grouping) {
                if (group == 0 || group > 3 || (!first_group && group != 3)) {
                    return false;
                }
                first_group = false;
                group = 0;
            } else if (c == '.' || c == ',') {
                return false;
            } else {
                ++group;
            }
        }
        if (group != 3) {
            return false;
        }
    }
    bool digits = false;
    for (const char c : whole) {
        if (c != grouping) {
            plain += c;
            digits = true;
        }
    }
    if (decimal != std::string_view::npos) {
        plain += '.';
        for (const char c : body.substr(decimal + 1)) {
            if (c == '.' || c == ',') {
                return false;
            }
            plain += c;
            digits = true;
        }
    }
    if (!digits || plain == "-" || plain == "." || plain == "-.") {
        return false;
    }
    // Only a sign, digits and one point remain: from_chars reads them whatever the locale.
    const char* begin = plain.data();
    const char* end = plain.data() + plain.size();
    double read = 0;
    const auto [stop, error] = std::from_chars(begin, end, read);
    if (error != std::errc() || stop != end || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

bool parse_scaled_whole(std::string_view text, double scale, int& value)
{
    double number = 0;
    if (!parse_decimal(text, number)) {
        return false;
    }
    const double scaled = number * scale;
    const double whole = std::round(scaled);
    // A typed value finer than the field keeps (a tenth of a tenth) is no whole value of it.
    if (std::fabs(scaled - whole) > 1e-6 * std::max(1.0, std::fabs(whole)) || whole < INT_MIN || whole > INT_MAX) {
        return false;
    }
    value = static_cast<int>(whole);
    return true;
}

} // namespace util
