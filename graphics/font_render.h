// Internal to geomkit: text rasterised with FreeType into a coverage mask.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace graphics::detail {

// One glyph rasterised in black and white (for OpenGL bitmap fonts): its ink
// box of width x height pixels (row 0 the top row, one byte 0 or 1 per pixel),
// where the box lies from the pen on the baseline (left: pixels to the right;
// top: pixels above the baseline) and the pen's advance in whole pixels. A
// glyph without ink (a space) has an empty box and only its advance.
struct mono_glyph
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<unsigned char> pixels;
};

// The glyph of the code point in the face's font at a cell height (ascent +
// descent, as a Windows font height) in pixels. A code point the font has no
// glyph for gives an empty glyph without advance. Throws std::runtime_error
// naming the font file when it cannot be loaded.
mono_glyph render_mono_glyph(const char* face, int cell_height, char32_t code);

// The glyphs of the code points first..last of the font file, each as
// render_mono_glyph makes it; none of them when the file cannot be loaded.
// Uses a FreeType library of its own, so it may run on any thread.
std::vector<std::optional<mono_glyph>> render_mono_glyphs(const std::filesystem::path& font_file, int cell_height,
                                                          char32_t first, char32_t last);

// Coverage 0...255 of `text` (UTF-8; invalid bytes read as Latin-1) drawn on one
// line in the face's font at `pixel_height` pixels of character height,
// centred horizontally on its advance width and vertically on its line height
// (ascent + descent) in a width x height box. Row 0 is the top row; the mask
// holds width * height bytes. Throws std::runtime_error naming the font file
// when it cannot be loaded.
std::vector<unsigned char> render_centred_text(const char* face, int pixel_height, int width, int height,
                                               const char* text);

} // namespace graphics::detail
