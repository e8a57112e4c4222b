// Writing XML element text into an ISO-8859-1 file.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace xml {

// Writes element text: & < > escaped, CR, DEL and every character above U+00FF
// as &#N;. Bytes that are not well-formed UTF-8 are taken as Latin-1 characters.
// Control characters other than tab, LF and CR, U+FFFE and U+FFFF are dropped:
// XML 1.0 cannot hold them in any form.
// With all_as_references, whitespace is written as references too (so that a
// reader which drops whitespace-only text keeps it).
void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references = false);
// The same, appended to a string.
void append_latin1_text(std::string& out, std::string_view utf8, bool all_as_references = false);

// The text as write_latin1_text writes it and a reader reads it back (UTF-8):
// the characters it drops are gone and bytes that are not well-formed UTF-8
// became Latin-1 characters. Readers take ids in this form, so that two ids
// of a design never become one in its file.
std::string written_form(std::string_view utf8);

} // namespace xml
