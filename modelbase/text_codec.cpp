// UTF-8 decoding and its conversions to and from Latin-1 and wide text.
#include "modelbase/text_codec.h"

#include <cstdint>
#include <cstring>

namespace zel {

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

namespace {

// The length of the run of ASCII bytes (below 0x80) at text[i]: eight bytes
// are looked at together, the rest one by one. A design's text is mostly
// ASCII: its elements' names, numbers and ids.
std::size_t ascii_run(std::string_view text, std::size_t i)
{
    const std::size_t start = i;
    const char* data = text.data();
    while (i + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
        i += 8;
    }
    while (i < text.size() && static_cast<unsigned char>(data[i]) < 0x80) {
        ++i;
    }
    return i - start;
}

} // namespace

std::size_t find_invalid_utf8(std::string_view text)
{
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        i += ascii_run(text, i);
        if (i == text.size()) {
            break;
        }
        std::size_t len = decode_utf8(text, i, cp);
        if (len == 0) {
            return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

std::string latin1_to_utf8(std::string_view latin1)
{
    // Each byte from 0x80 up becomes two: the text is made once, of its
    // length, and its ASCII runs are copied as they stand.
    std::size_t high = 0;
    for (unsigned char c : latin1) {
        high += c >> 7;
    }
    std::string out(latin1.size() + high, '\0');
    char* to = out.data();
    for (std::size_t i = 0; i < latin1.size();) {
        const std::size_t run = ascii_run(latin1, i);
        std::memcpy(to, latin1.data() + i, run);
        to += run;
        i += run;
        if (i < latin1.size()) {
            const auto c = static_cast<unsigned char>(latin1[i]);
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
    }
    return out;
}

std::wstring utf8_to_wide(std::string_view utf8)
{
    std::wstring wide;
    wide.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        std::size_t len = decode_utf8(utf8, i, cp);
        if (len == 0) {
            cp = static_cast<unsigned char>(utf8[i]);
            len = 1;
        }
        wide += static_cast<wchar_t>(cp);
        i += len;
    }
    return wide;
}

} // namespace zel
