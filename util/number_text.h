// Numbers as a user types them into a field: the one reading of every numeric
// field of the program and the plug-in, whatever the locale. A decimal
// separator may be a point or a comma ("7,5" and "7.5" are both 7.5); no
// thousands separators, no exponent.
#pragma once

#include <string_view>

namespace util {

// Blanks before and after, an optional sign, digits with at most one decimal
// separator (a point or a comma) and at least one digit; thousands grouped by
// the other separator, or by one that comes more than once ("1,000,000"), in
// groups of three. False for any other text; the value is then left as it was.
bool parse_decimal(std::string_view text, double& value);

// A decimal number that is whole after multiplying by `scale` (millimetres
// typed, tenths of a millimetre kept: scale 10 takes "812,5" as 8125) and
// lies within the int range. False otherwise, the value left as it was.
bool parse_scaled_whole(std::string_view text, double scale, int& value);

} // namespace util
