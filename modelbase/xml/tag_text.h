// The text of a tag tree appended to a string, as write_to_stream writes it
// (without declaration): a whole design in one buffer, without a stream.
#pragma once

#include "modelbase/xml/tag.h"

#include <string>

namespace xml {

void append_tree_text(std::string& out, const tag& root);

} // namespace xml
