// UTF-8 (the form of every text inside) and its meeting points with 8-bit
// ISO-8859-1 files and wide strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zel {

// Length of the well-formed UTF-8 sequence at text[i] with its code point in cp;
// 0 when the bytes there are not well-formed UTF-8.
std::size_t decode_utf8(std::string_view text, std::size_t i, char32_t& cp);

// Offset of the first byte that does not start a well-formed sequence, or npos.
std::size_t find_invalid_utf8(std::string_view text);

std::string latin1_to_utf8(std::string_view latin1);

// Bytes that are not well-formed UTF-8 are taken as Latin-1 characters.
std::wstring utf8_to_wide(std::string_view utf8);

} // namespace zel
