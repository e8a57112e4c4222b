// FreeType rasterising of one centred line of text. The library and the face
// stay loaded between calls (one UI thread; no locking); a whole range of
// glyphs is made with a library of its own, on any thread.
#include "graphics/font_render.h"

#include "graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace graphics::detail {

namespace {

// Turns text into pixels with FreeType, either as a grey coverage mask of one centred line or as
// black-and-white glyphs with their metrics. Calls that take a face name share one cached face,
// while the call for a range of codes opens its font file through a cache of its own. Each
// rendering sets the size before it loads glyphs, because the shared face keeps the size of
// whichever call came last. FreeType reuses one glyph slot per face, so pixels and metrics are
// taken out before the next glyph is loaded.
class font_cache
{
public:
    font_cache() = default;
    font_cache(const font_cache&) = delete;
    font_cache& operator=(const font_cache&) = delete;
    ~font_cache()
    {
        // The face goes first: closing the library also destroys its faces, so releasing the face
        // afterwards would touch freed memory.
        if (m_face) {
            FT_Done_Face(m_face);
        }
        if (m_library) {
            FT_Done_FreeType(m_library);
        }
    }

    // Holds one face at a time. A returned handle stays valid only until another file is
    // requested, and the cache, not the caller, releases it.
    FT_Face face(const std::filesystem::path& file)
    {
        // The test of m_face matters after a failed load: m_file still names the previous file
        // then, although its face is already gone.
        if (m_face && file == m_file) {
            return m_face;
        }
        if (!m_library) {
            if (FT_Error error = FT_Init_FreeType(&m_library)) {
                m_library = nullptr;
                throw std::runtime_error("Unable to initialise FreeType (error " + std::to_string(error) + ")");
            }
        }
        if (m_face) {
            FT_Done_Face(m_face);
            m_face = nullptr;
        }
        if (FT_Error error = FT_New_Face(m_library, file.c_str(), 0, &m_face)) {
            m_face = nullptr;
            throw std::runtime_error("Unable to load font file \"" + file.string() + "\" (FreeType error " +
                                     std::to_string(error) + ")");
        }
        m_file = file;
        return m_face;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::filesystem::path m_file;
};

font_cache& fonts()
{
    static font_cache cache;
    return cache;
}

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for its Latin-1 character.
std::u32string decode(const char* text)
{
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char b = *p;
        int extra = 0; // continuation bytes of the sequence b starts
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
        }
        // Keeps the payload bits of the lead byte. For 0xE2 0x82 0xAC the value starts as 2,
        // becomes 0x82 and ends as 0x20AC, the euro sign.
        char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
        int i = 1;
        // The terminating zero is no continuation byte, so a sequence cut short by the end of the
        // text stops here without reading past it.
        for (; i <= extra && (p[i] & 0xC0) == 0x80; ++i) {
            cp = cp << 6 | (p[i] & 0x3Fu);
        }
        // Rejects sequences that are incomplete, longer than their value needs, in the surrogate
        // range or above 0x10FFFF. Two-byte forms need no minimum, as their lead bytes start at
        // 0xC2. 0xE0 0x80 0x80 gives 0, below 0x800, so its bytes are read singly.
        const bool valid = i == extra + 1 && (extra < 2 || cp >= (extra == 2 ? 0x800u : 0x10000u)) &&
                           (cp < 0xD800 || cp > 0xDFFF) && cp <= 0x10FFFF;
        if (extra > 0 && valid) {
            out.push_back(cp);
            p += extra + 1;
        } else {
            out.push_back(b);
            ++p;
        }
    }
    return out;
}

void load_glyph(FT_Face face, char32_t cp, FT_Int32 flags)
{
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), flags) != 0) {
        // A glyph the font cannot produce is drawn as its missing-glyph box.
        FT_Load_Glyph(face, 0, flags);
    }
}

} // namespace

std::vector<unsigned char> render_centred_text(const char* face_name, int pixel_height, int width, int height,
                                               const char* text)
{
    // Negative sizes are clamped before the conversion to size_t, which would otherwise turn them
    // into a huge allocation.
    std::vector<unsigned char> mask(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)), 0);
    if (pixel_height <= 0 || width <= 0 || height <= 0 || !text || !*text) {
        return mask;
    }
    FT_Face face = fonts().face(font_file_for(face_name));
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_height));

    std::u32string chars = decode(text);
    // Control characters, line breaks included, are dropped before measuring, so both passes below
    // run over the same characters.
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });

    FT_Pos advance = 0; // 26.6
    for (char32_t c : chars) {
        load_glyph(face, c, FT_LOAD_DEFAULT);
        advance += face->glyph->advance.x;
    }
    // Rounds 26.6 fixed point to the nearest pixel: an advance of 100 is 1.56 pixels, and (100 +
    // 32) >> 6 gives 2.
    const int extent = static_cast<int>((advance + 32) >> 6);
    const int ascent = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    const int descent = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));
    const int left = (width - extent) / 2;
    // With height 32, ascent 15 and descent 4 the line starts at row 6 and the baseline is row 21.
    // Text larger than the box gets a negative start and is clipped below.
    const int baseline = (height - (ascent + descent)) / 2 + ascent;

    FT_Pos pen = 0;
    for (char32_t c : chars) {
        load_glyph(face, c, FT_LOAD_RENDER);
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        // The pen stays in 26.6 units and is rounded per glyph, so rounding errors do not add up
        // along the line.
        const int x0 = left + static_cast<int>((pen + 32) >> 6) + g->bitmap_left;
        const int y0 = baseline - g->bitmap_top;
        const int pitch = std::abs(bm.pitch);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            for (int r = 0; r < static_cast<int>(bm.rows); ++r) {
                const int y = y0 + r;
                if (y < 0 || y >= height) {
                    continue;
                }
                // A negative pitch means that the bottom row is stored first, so the row index is
                // mirrored to keep row 0 at the top.
                const int stored = bm.pitch >= 0 ? r : static_cast<int>(bm.rows) - 1 - r;
                const unsigned char* src = bm.buffer + std::size_t(stored) * pitch;
                for (int col = 0; col < static_cast<int>(bm.width); ++col) {
                    const int x = x0 + col;
                    if (x >= 0 && x < width) {
                        unsigned char& dst = mask[std::size_t(y) * width + x];
                        // Neighbouring glyph boxes may overlap; taking the maximum keeps the empty
                        // margin of one from erasing the ink of the other.
                        dst = std::max(dst, src[col]);
                    }
                }
            }
        }
        pen += g->advance.x;
    }
    return mask;
}

namespace {

// The glyph of the code in the face (see render_mono_glyph).
mono_glyph rasterise_mono_glyph(FT_Face face, int cell_height, char32_t code)
{
    mono_glyph glyph;
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_CELL;
    // The requested height covers ascent plus descent in 26.6 units, unlike the character height
    // that render_centred_text sets.
    request.height = FT_Long(cell_height) * 64;
    FT_Request_Size(face, &request);
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is the missing-glyph box. Here it yields an empty glyph with advance 0, whereas
    // load_glyph draws the box.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return glyph;
    }
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    glyph.advance = static_cast<int>((g->advance.x + 32) >> 6);
    if (bm.width == 0 || bm.rows == 0) {
        return glyph;
    }
    glyph.width = static_cast<int>(bm.width);
    glyph.height = static_cast<int>(bm.rows);
    glyph.left = g->bitmap_left;
    glyph.top = g->bitmap_top;
    glyph.pixels.assign(std::size_t(glyph.width) * std::size_t(glyph.height), 0);
    const int pitch = std::abs(bm.pitch);
    for (int r = 0; r < glyph.height; ++r) {
        const int stored = bm.pitch >= 0 ? r : glyph.height - 1 - r;
        const unsigned char* src = bm.buffer + std::size_t(stored) * pitch;
        for (int c = 0; c < glyph.width; ++c) {
            // Mono bitmaps pack eight pixels to a byte, leftmost in the highest bit: column 10 is
            // bit 5 of byte 1. Other bitmaps are read as one byte per pixel and cut at half
            // coverage.
            const bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (src[c >> 3] >> (7 - (c & 7))) & 1
                                                                 : src[c] >= 128;
            glyph.pixels[std::size_t(r) * glyph.width + c] = ink ? 1 : 0;
        }
    }
    // A bitmap without a set pixel is reduced to an empty box, but the advance stays so that the
    // pen still moves.
    if (std::none_of(glyph.pixels.begin(), glyph.pixels.end(), [](unsigned char p) { return p != 0; })) {
        glyph.width = glyph.height = glyph.left = glyph.top = 0;
        glyph.pixels.clear();
    }
    return glyph;
}

} // namespace

mono_glyph render_mono_glyph(const char* face_name, int cell_height, char32_t code)
{
    if (cell_height <= 0) {
        return {};
    }
    return rasterise_mono_glyph(fonts().face(font_file_for(face_name)), cell_height, code);
}

std::vector<std::optional<mono_glyph>> render_mono_glyphs(const std::filesystem::path& font_file, int cell_height,
                                                          char32_t first, char32_t last)
{
    std::vector<std::optional<mono_glyph>> glyphs;
    if (last < first) {
        return glyphs;
    }
    glyphs.resize(last - first + 1);
    // These entries hold empty glyphs, as render_mono_glyph would return; entries without a value
    // are kept for a font that could not be loaded.
    if (cell_height <= 0) {
        for (auto& g : glyphs) {
            g.emplace();
        }
        return glyphs;
    }
    // Local to the call, so no FreeType state is shared with fonts(). The results own their pixels
    // and outlive it.
    font_cache own;
    FT_Face face = nullptr;
    try {
        face = own.face(font_file);
    } catch (const std::runtime_error&) {
        return glyphs;
    }
    for (char32_t code = first; code <= last; ++code) {
        glyphs[code - first] = rasterise_mono_glyph(face, cell_height, code);
    }
    return glyphs;
}

} // namespace graphics::detail
