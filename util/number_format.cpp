// Pictures and edit masks.
#include "util/number_format.h"

#include <cstddef>

namespace util {

namespace {

// Turns a decimal into digits by a picture and fits a text into a field by a mask; the formatters
// for amounts and counts chain the two steps, the one for a single place uses the picture alone.
// Lengths and cuts count characters, not bytes: a byte of the form 10xxxxxx continues a UTF-8
// character and is not counted, so a cut falls just before the first byte of a character. Rounding
// is left to decimal::fixed.
std::size_t utf8_length(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The first `count` UTF-8 characters.
std::string_view utf8_prefix(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

} // namespace

std::string format_picture(const decimal& value, std::string_view picture)
{
    const std::size_t point = picture.find('.');
    const std::string_view whole_part = picture.substr(0, point);
    const std::string_view fraction_part =
        point == std::string_view::npos ? std::string_view() : picture.substr(point + 1);
    int shown_places = 0;
    int required_places = 0;
    for (char c : fraction_part) {
        if (c == '0' || c == '#') {
            ++shown_places;
            // The position of the last '0' counts, so ".0#" requires one place and ".#0" two.
            required_places = c == '0' ? shown_places : required_places;
        }
    }
    int required_whole = 0;
    for (char c : whole_part) {
        required_whole += c == '0' ? 1 : 0;
    }
    // decimal::fixed throws above six places.
    const int places = shown_places > decimal::places ? decimal::places : shown_places;
    std::string text = value.fixed(places);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    std::string whole = text.substr(0, text.find('.'));
    std::string fraction = text.find('.') == std::string::npos ? std::string() : text.substr(text.find('.') + 1);
    // 19.5 by "##0.##" arrives as "19.50" and loses one zero; 21 loses both, and then the point is
    // left out too.
    while (static_cast<int>(fraction.size()) > required_places && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Leading zeros only as far as the picture asks for them.
    while (static_cast<int>(whole.size()) > required_whole && !whole.empty() && whole.front() == '0') {
        // Without a '0' before the point even a single "0" goes, so 0.5 by "#.#" gives ".5".
        whole.erase(0, 1);
    }
    while (static_cast<int>(whole.size()) < required_whole) {
        whole.insert(0, "0");
    }
    std::string result = whole;
    if (!fraction.empty()) {
        result += "." + fraction;
    }
    // The sign goes on after the zero padding, so -5 by "00" gives "-05".
    if (negative && result.find_first_not_of("0.") != std::string::npos) {
        result.insert(0, "-");
    }
    return result;
}

std::string format_mask(std::string_view text, std::string_view mask)
{
    bool blanks_first = false;
    std::size_t digit_places = 0;
    std::size_t character_places = 0;
    for (char c : mask) {
        if (c == '!') {
            blanks_first = true;
        } else if (c == '9') {
            ++digit_places;
        } else if (c == 'c') {
            ++character_places;
        }
    }
    std::string_view kept = text;
    if (digit_places == 0 && character_places > 0) {
        kept = utf8_prefix(text, character_places);
    }
    const std::size_t places = digit_places + character_places;
    const std::size_t length = utf8_length(kept);
    std::string result(kept);
    // A mask of 'c' positions alone is never padded. The comparison also keeps the unsigned
    // subtraction from wrapping; "12.50" in nine places gets four blanks.
    if (length < places && digit_places > 0) {
        const std::string blanks(places - length, ' ');
        result = blanks_first ? blanks + result : result + blanks;
    }
    return result;
}

std::string format_amount(const decimal& value)
{
    return format_mask(format_picture(value, "######0.00"), "!999999999");
}

std::string format_count(long long value)
{
    // The conversion to decimal throws std::overflow_error beyond about 9.2e12 in magnitude.
    return format_mask(format_picture(decimal(value), "####"), "!9999");
}

std::string format_one_place(const decimal& value)
{
    return format_picture(value, "#0.#");
}

} // namespace util
