// Small helpers of the program's XML files: child elements with a text or an
// integer value, and a whole file's text (the ISO-8859-1 declaration followed
// directly by the tree).
#pragma once

#include <string>

namespace xml {
class tag;
}

// Appends a child of that name with the text as value and answers it; the parent owns it.
xml::tag* add_text_element(xml::tag& parent, const std::string& name, const std::string& text);
// The wide text is stored as UTF-8.
xml::tag* add_text_element(xml::tag& parent, const std::string& name, const std::wstring& text);
// Appends a child of that name whose value is the decimal integer and answers it.
xml::tag* add_integer_subtag(xml::tag& parent, const std::string& name, int value);
// The declaration line, then the tree as xml::tag::write_to_stream writes it.
std::string xml_file_text(const xml::tag& root);
