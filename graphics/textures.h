// Textures the library generates: a diagonal hatch tile, text drawn centred on
// a plain background, and small text and number tiles registered with the
// installed texture manager.
#pragma once

#include "graphics/color.h"

namespace graphics {

class bitmap;

// A size x size tile of diagonal bands (constant u + v) in the line colour, one
// every `period`, each `width` wide, with soft edges (sharpness 1 hard, 0 soft
// over the whole width) on the background colour. A pixel exactly on a hard
// band edge belongs to the band at its start and to the background at its end.
void make_hatched_texture(const color& line, const color& background, float period, float width, float sharpness,
                          unsigned short size, bitmap& out);

// The string drawn in bold on one line, centred in a width x height bitmap
// filled with the background; rows bottom-up (row 0 is the bottom of the
// drawing), alpha 255. font_height is the character height in pixels; every
// face name is drawn with the bundled bold font (see graphics/font.h). A font
// height of 0 or less draws no text.
void make_texture_xy(const char* font, int font_height, const color& text, const color& background,
                     unsigned short width, unsigned short height, const char* string, bitmap& out);
void make_texture(const char* font, int font_height, const color& text, const color& background,
                  unsigned short size, const char* string, bitmap& out);

// A new 64 x 64 texture of the string (blue on pale blue), from the installed manager.
unsigned make_string_texture(const char* string);
// make_string_texture of the decimal digits of n, with a minus sign when negative.
unsigned make_number_texture(int n);

} // namespace graphics
