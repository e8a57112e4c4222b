#include "modelbase/xml/latin1.h"

#include <ostream>

namespace xml {

std::string latin1_to_utf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when ill-formed.
std::size_t decode_utf8(std::string_view text, std::size_t i, char32_t& cp)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    std::size_t len;
    char32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

void write_reference(std::ostream& out, char32_t cp)
{
    out << "&#" << static_cast<unsigned long>(cp) << ';';
}

} // namespace

std::size_t find_invalid_utf8(std::string_view text)
{
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = decode_utf8(text, i, cp);
        if (len == 0) {
            return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references)
{
    std::string buffer;
    buffer.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        std::size_t len = decode_utf8(utf8, i, cp);
        if (len == 0) {
            cp = static_cast<unsigned char>(utf8[i]);
            len = 1;
        }
        i += len;
        if (cp == 0) {
            continue;
        }
        if (cp == '&') {
            buffer += "&amp;";
        } else if (cp == '<') {
            buffer += "&lt;";
        } else if (cp == '>') {
            buffer += "&gt;";
        } else if (cp > 0xFF || (cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0x7F ||
                   (all_as_references && (cp == ' ' || cp == '\t' || cp == '\n'))) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            write_reference(out, cp);
        } else {
            buffer += static_cast<char>(cp);
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

} // namespace xml
