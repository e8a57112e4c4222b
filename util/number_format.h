// Numbers as printed documents show them: a picture for the digits and an
// edit mask for the field they stand in. One formatter for every picture and
// mask the documents use ("######0.00", "####", "##0.##" with "!999999999",
// "!9999", "cc"); the separator is always ".", whatever the locale.
#pragma once

#include "util/decimal.h"

#include <string>
#include <string_view>

namespace util {

// The value by a picture: '0' a digit that is always shown, '#' a digit shown
// only when it is significant, one '.' for the separator. The number of
// places after the point is rounded half away from zero; the integer part
// shows every digit it has (at least as many as the '0's before the point).
// "####" shows 0 as the empty text; "##0.##" shows 19.5 as "19.5" and 21 as
// "21"; "######0.00" shows 12.5 as "12.50". A negative value gets "-".
std::string format_picture(const decimal& value, std::string_view picture);

// The text in an edit mask: "!" puts the blanks of unfilled positions in
// front (otherwise they follow); '9' is a position for any character of the
// text; 'c' a position for one character that the text may fill, and a
// text longer than its 'c' positions keeps only the first characters (UTF-8
// characters, not bytes); a text longer than its '9' positions keeps all of
// them: a number is never cut.
std::string format_mask(std::string_view text, std::string_view mask);

// "######0.00" in "!999999999": an amount right-aligned in nine places.
std::string format_amount(const decimal& value);
// "####" in "!9999": a count or a length right-aligned in four places (0: four blanks).
std::string format_count(long long value);

// The "##.#" of the order texts of the parts (drawer heights and front
// overlaps in millimetres): at most one place, rounded half away from zero,
// no trailing ".0", "0" for zero and a "0" before the point ("0.5"), the
// point always ".". The picture "#0.#" of format_picture.
std::string format_one_place(const decimal& value);

} // namespace util
