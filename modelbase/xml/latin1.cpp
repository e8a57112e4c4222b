// Escaping element text into ISO-8859-1 with numeric references.
#include "modelbase/xml/latin1.h"

#include "modelbase/text_codec.h"

#include <ostream>

namespace xml {

namespace {

void write_reference(std::ostream& out, char32_t cp)
{
    out << "&#" << static_cast<unsigned long>(cp) << ';';
}

} // namespace

void write_latin1_text(std::ostream& out, std::string_view utf8, bool all_as_references)
{
    std::string buffer;
    buffer.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        std::size_t len = zel::decode_utf8(utf8, i, cp);
        if (len == 0) {
            cp = static_cast<unsigned char>(utf8[i]);
            len = 1;
        }
        i += len;
        // XML 1.0 holds no control character but tab, line feed and carriage
        // return, no surrogate and neither U+FFFE nor U+FFFF, not even as a reference.
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || (cp >= 0xD800 && cp <= 0xDFFF) ||
            cp == 0xFFFE || cp == 0xFFFF) {
            continue;
        }
        if (cp == '&') {
            buffer += "&amp;";
        } else if (cp == '<') {
            buffer += "&lt;";
        } else if (cp == '>') {
            buffer += "&gt;";
        } else if (cp > 0xFF || cp == '\r' || cp == 0x7F ||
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
