// Conversions between the UTF-8 held inside and ISO-8859-1 files: decoding
// Latin-1 bytes, checking UTF-8, and writing XML text in Latin-1 with every
// character outside Latin-1 as a numeric character reference.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace xml {

std::string latin1_to_utf8(std::string_view latin1);

// Offset of the first byte that does not start a well-formed UTF-8 sequence, or npos.
std::size_t find_invalid_utf8(std::string_view text);

// Writes element text: & < > escaped, CR and other control characters and every
// character above U+00FF as &#N;. Bytes that are not well-formed UTF-8 are taken
// as Latin-1 characters. NUL characters are dropped (XML cannot hold them).
// With all_as_references, whitespace is written as references too (so that a
// reader which drops whitespace-only text keeps it).
void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references = false);

} // namespace xml
