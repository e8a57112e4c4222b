// Text textures: a string drawn centred on a plain background, and the small
// text and number tiles made into textures.
#include "graphics/bitmap.h"
#include "graphics/font_render.h"
#include "graphics/texture_manager.h"
#include "graphics/textures.h"

#include "util/zel_assert.h"

#include <string>

namespace graphics {

namespace {

// Weighted mean in whole numbers; the 127 rounds to the nearest value. Coverage 0 gives exactly
// the background and 255 exactly the text. For background 224, text 0 and coverage 128 it is
// (28448 + 127) / 255 = 112.
unsigned char blend(unsigned background, unsigned text, unsigned coverage)
{
    return static_cast<unsigned char>((background * (255 - coverage) + text * coverage + 127) / 255);
}

} // namespace

void make_texture_xy(const char* font, int font_height, const color& text, const color& background,
                     unsigned short width, unsigned short height, const char* string, bitmap& out)
{
    // One coverage byte per pixel, width bytes to a row, top row first.
    const std::vector<unsigned char> mask = detail::render_centred_text(font, font_height, width, height, string);
    bitmap image(width, height);
    unsigned char* p = image.begin();
    // Row 0 of the bitmap is the bottom row of the drawing.
    for (int y = height - 1; y >= 0; --y) {
        // y runs down while p runs up through the bitmap, which turns the picture over: the last
        // mask row lands in bitmap row 0.
        const unsigned char* coverage = mask.data() + std::size_t(y) * width;
        for (unsigned short x = 0; x < width; ++x, p += 4) {
            p[0] = blend(background.get_red_component(), text.get_red_component(), coverage[x]);
            p[1] = blend(background.get_green_component(), text.get_green_component(), coverage[x]);
            p[2] = blend(background.get_blue_component(), text.get_blue_component(), coverage[x]);
            p[3] = 255;
        }
    }
    // The image is built apart and swapped in whole, so out keeps its old content if anything
    // above throws.
    out.swap(image);
}

void make_texture(const char* font, int font_height, const color& text, const color& background,
                  unsigned short size, const char* string, bitmap& out)
{
    make_texture_xy(font, font_height, text, background, size, size, string, out);
}

// Needs an installed manager. The pixels are only a local tile; the id returned is the manager's,
// and the caller releases it there.
unsigned make_string_texture(const char* string)
{
    texture_manager* manager = get_global_texture_manager();
    ZEL_ASSERT(manager != nullptr);
    bitmap tile;
    make_texture("Arial", 48, color(0, 0, 255), color(224, 224, 255), 64, string, tile);
    return manager->create_texture(tile);
}

unsigned make_number_texture(int n)
{
    // The temporary string lives until the end of the full expression, so its characters stay
    // valid throughout the call.
    return make_string_texture(std::to_string(n).c_str());
}

} // namespace graphics
