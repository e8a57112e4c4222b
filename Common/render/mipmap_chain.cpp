// Halving steps of complete mipmap chains.
#include "Common/render/mipmap_chain.h"

#include "graphics/bitmap.h"

#include <algorithm>

namespace glutil {

// Halves a bitmap by averaging pixels, leaving bitmaps with both sides of 2 or more to
// create_next_mipmap_level and handling one-pixel strips itself, and counts the levels that such
// halving gives.
void next_mipmap_level(const graphics::bitmap& source, graphics::bitmap& out)
{
    const int sw = source.width();
    const int sh = source.height();
    if (sw >= 2 && sh >= 2) {
        graphics::create_next_mipmap_level(source, out);
        return;
    }
    // One side is 1 (or the bitmap is empty): average pairs along the other side.
    const int w = std::max(1, sw / 2);
    const int h = std::max(1, sh / 2);
    if (sw == 0 || sh == 0) {
        graphics::bitmap empty;
        out.swap(empty);
        return;
    }
    graphics::bitmap next(static_cast<unsigned short>(w), static_cast<unsigned short>(h));
    const int step_x = sw >= 2 ? 1 : 0;
    const int step_y = sh >= 2 ? 1 : 0;
    const unsigned char* src = source.begin();
    unsigned char* dst = next.begin();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int x0 = step_x ? 2 * x : x;
            const int y0 = step_y ? 2 * y : y;
            const unsigned char* a = src + 4 * (y0 * sw + x0);
            // At most one of the steps is 1 here, so a and b are neighbours along the longer side.
            // For 5 x 1, x = 1 averages pixels 2 and 3, and pixel 4 is dropped; for 1 x 1 both are
            // the same pixel.
            const unsigned char* b = src + 4 * ((y0 + step_y) * sw + x0 + step_x);
            for (int k = 0; k < 4; ++k) {
                *dst++ = static_cast<unsigned char>((a[k] + b[k]) / 2);
            }
        }
    }
    out.swap(next);
}

int mipmap_level_count(int width, int height)
{
    int levels = 1;
    // With the same rounding down, 5 x 1 goes to 2 x 1 and then 1 x 1: 3 levels.
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

} // namespace glutil
