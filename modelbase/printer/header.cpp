// Custom page headers: blocks and their parts.
#include "modelbase/printer/header.h"

namespace printer {

header_part::header_part() = default;

header_part::header_part(std::string text, double line, double indent_percent, bool bold)
    : m_text(std::move(text)), m_line(line), m_indent(indent_percent), m_bold(bold)
{
}

header_block::header_block() = default;
header_block::~header_block() = default;

// Constructs the part in place after parts added through either overload. Line and indent are
// stored as given, without consulting the block's number of lines, and the custom font height
// stays 0.
void header_block::add_part(const std::string& text, double line, double indent_percent, bool bold)
{
    m_parts.emplace_back(text, line, indent_percent, bold);
}

document_header::document_header() = default;
document_header::~document_header() = default;

} // namespace printer
