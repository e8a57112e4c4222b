// Writing a tag tree as ISO-8859-1 text: one element per line, indented by
// depth; a value always directly follows its start tag so that reading with
// whitespace between elements ignored gives the value back unchanged.
#include "modelbase/text_codec.h"
#include "modelbase/xml/latin1.h"
#include "modelbase/xml/tag.h"

#include <ostream>

namespace xml {

namespace {

// The letters of XML 1.0 names within Latin-1: the multiplication and division
// signs and the symbols below U+00C0 are none. A colon, which XML allows, is
// refused too: readers that know namespaces take it for a prefix.
bool is_latin1_letter(char32_t c)
{
    return (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

bool is_name_char(char32_t c, bool first)
{
    if (is_latin1_letter(c) || c == '_') {
        return true;
    }
    return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7);
}

// A name may hold Latin-1 letters, but no references.
void write_name(std::ostream& out, const std::string& name)
{
    std::string latin1;
    bool valid = !name.empty();
    for (std::size_t i = 0; valid && i < name.size();) {
        char32_t cp;
        std::size_t len = zel::decode_utf8(name, i, cp);
        valid = len > 0 && cp <= 0xFF && is_name_char(cp, i == 0);
        latin1 += static_cast<char>(cp);
        i += len;
    }
    if (!valid) {
        throw EXML("Invalid XML element name \"" + name + "\"");
    }
    out << latin1;
}

bool only_whitespace(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void indent(std::ostream& out, int depth)
{
    out << '\n';
    for (int i = 0; i < depth; ++i) {
        out << "  ";
    }
}

} // namespace

void tag::write(std::ostream& out, int depth) const
{
    out << '<';
    write_name(out, m_name);
    if (m_value.empty() && m_children.empty()) {
        out << "/>";
        return;
    }
    out << '>';
    write_latin1_text(out, m_value, only_whitespace(m_value));
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (i > 0 || m_value.empty()) {
            indent(out, depth + 1);
        }
        m_children[i]->write(out, depth + 1);
    }
    if (!m_children.empty()) {
        indent(out, depth);
    }
    out << "</";
    write_name(out, m_name);
    out << '>';
}

void tag::write_to_stream(std::ostream& out) const
{
    write(out, 0);
    out << '\n';
}

} // namespace xml
