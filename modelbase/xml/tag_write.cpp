// Writing a tag tree as ISO-8859-1 text: one element per line, indented by
// depth; a value always directly follows its start tag so that reading with
// whitespace between elements ignored gives the value back unchanged.
#include "modelbase/text_codec.h"
#include "modelbase/xml/latin1.h"
#include "modelbase/xml/tag.h"
#include "modelbase/xml/tag_text.h"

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
void write_name(std::string& out, const std::string& name)
{
    // Names of plain ASCII letters, digits and '_', '-', '.' are written as they are.
    bool ascii = !name.empty();
    for (std::size_t i = 0; ascii && i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        ascii = c < 0x80 && is_name_char(c, i == 0);
    }
    if (ascii) {
        out += name;
        return;
    }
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
    out += latin1;
}

bool only_whitespace(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void indent(std::string& out, int depth)
{
    out += '\n';
    out.append(2 * static_cast<std::size_t>(depth), ' ');
}

void write_tree(std::string& out, const tag& t, int depth)
{
    out += '<';
    write_name(out, t.get_name());
    const std::string& value = t.get_value();
    const std::vector<tag*>& children = t.get_subtags();
    if (value.empty() && children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    append_latin1_text(out, value, only_whitespace(value));
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0 || value.empty()) {
            indent(out, depth + 1);
        }
        write_tree(out, *children[i], depth + 1);
    }
    if (!children.empty()) {
        indent(out, depth);
    }
    out += "</";
    write_name(out, t.get_name());
    out += '>';
}

} // namespace

void tag::write(std::ostream& out, int depth) const
{
    std::string text;
    write_tree(text, *this, depth);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void tag::write_to_stream(std::ostream& out) const
{
    std::string text;
    append_tree_text(text, *this);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void append_tree_text(std::string& out, const tag& root)
{
    write_tree(out, root, 0);
    out += '\n';
}

} // namespace xml
