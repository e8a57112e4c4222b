// Internal to geomkit: text rasterised with FreeType into a coverage mask.
#pragma once

#include <vector>

namespace graphics::detail {

// Coverage 0...255 of `text` (UTF-8; invalid bytes read as Latin-1) drawn on one
// line in the face's font at `pixel_height` pixels of character height,
// centred horizontally on its advance width and vertically on its line height
// (ascent + descent) in a width x height box. Row 0 is the top row; the mask
// holds width * height bytes. Throws std::runtime_error naming the font file
// when it cannot be loaded.
std::vector<unsigned char> render_centred_text(const char* face, int pixel_height, int width, int height,
                                               const char* text);

} // namespace graphics::detail
