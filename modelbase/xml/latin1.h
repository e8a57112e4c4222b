// Writing XML element text into an ISO-8859-1 file.
#pragma once

#include <iosfwd>
#include <string_view>

namespace xml {

// Writes element text: & < > escaped, CR, DEL and every character above U+00FF
// as &#N;. Bytes that are not well-formed UTF-8 are taken as Latin-1 characters.
// Control characters other than tab, LF and CR, U+FFFE and U+FFFF are dropped:
// XML 1.0 cannot hold them in any form.
// With all_as_references, whitespace is written as references too (so that a
// reader which drops whitespace-only text keeps it).
void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references = false);

} // namespace xml
