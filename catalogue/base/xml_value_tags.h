// Text values of catalogue objects as child elements of their XML element:
// one child element per value, named by its key, holding the text. Colour
// ids, side names and variant names of many catalogue objects are saved
// and read through these two.
#pragma once

#include <string>

namespace xml {
class tag;
}

namespace zel {

// A new child element of the name holding the text (an empty text gives an
// empty value), added under the parent, which owns it. A second call with the
// same name adds a second element; nothing is replaced.
xml::tag* add_value_subtag(xml::tag& parent, const char* name, const std::string& value);
// The element's text, or the fallback for a null element; callers pass the
// child looked up by name, so that a missing element gives the fallback and a
// present empty one the empty text.
std::string get_tag_text_or_default(const xml::tag* tag, const std::string& fallback);

} // namespace zel
