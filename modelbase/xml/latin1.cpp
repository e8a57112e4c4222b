// Escaping element text into ISO-8859-1 with numeric references.
#include "modelbase/xml/latin1.h"

#include "modelbase/text_codec.h"

#include <ostream>

namespace xml {

namespace {

// The code point at text[i] as the writer takes it (a byte that starts no
// well-formed sequence is a Latin-1 character); answers its length.
std::size_t written_code_point(std::string_view text, std::size_t i, char32_t& cp)
{
    const std::size_t len = zel::decode_utf8(text, i, cp);
    if (len == 0) {
        cp = static_cast<unsigned char>(text[i]);
        return 1;
    }
    return len;
}

// XML 1.0 holds no control character but tab, line feed and carriage
// return, no surrogate and neither U+FFFE nor U+FFFF, not even as a reference.
bool unwritable(char32_t cp)
{
    return (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || (cp >= 0xD800 && cp <= 0xDFFF) ||
           cp == 0xFFFE || cp == 0xFFFF;
}

void append_utf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

void append_latin1_text(std::string& out, std::string_view utf8, bool all_as_references)
{
    // Most texts are printable ASCII without markup: they are written as they are.
    std::size_t plain = 0;
    while (plain < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[plain]);
        if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || (all_as_references && c == ' ')) {
            break;
        }
        ++plain;
    }
    out.append(utf8.data(), plain);
    for (std::size_t i = plain; i < utf8.size();) {
        char32_t cp;
        i += written_code_point(utf8, i, cp);
        if (unwritable(cp)) {
            continue;
        }
        if (cp == '&') {
            out += "&amp;";
        } else if (cp == '<') {
            out += "&lt;";
        } else if (cp == '>') {
            out += "&gt;";
        } else if (cp > 0xFF || cp == '\r' || cp == 0x7F ||
                   (all_as_references && (cp == ' ' || cp == '\t' || cp == '\n'))) {
            out += "&#";
            out += std::to_string(static_cast<unsigned long>(cp));
            out += ';';
        } else {
            out += static_cast<char>(cp);
        }
    }
}

void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references)
{
    std::string buffer;
    buffer.reserve(utf8.size());
    append_latin1_text(buffer, utf8, all_as_references);
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

std::string written_form(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += written_code_point(utf8, i, cp);
        if (!unwritable(cp)) {
            append_utf8(out, cp);
        }
    }
    return out;
}

} // namespace xml
