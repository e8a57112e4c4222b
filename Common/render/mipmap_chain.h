// The levels of a complete mipmap chain: each level halves both sides of the
// one before (a side of 1 stays 1) down to 1 x 1, as OpenGL requires for
// minification with mipmaps, also for bitmaps that are not square.
#pragma once

namespace graphics {
class bitmap;
}

namespace glutil {

// out becomes the next level of source: sides max(1, side / 2), each pixel the
// integer mean of the 2 x 2 (or, along a side of 1, 2 x 1) block it covers.
void next_mipmap_level(const graphics::bitmap& source, graphics::bitmap& out);

// The number of levels of a complete chain from a w x h level 0 (1 for 1 x 1).
int mipmap_level_count(int width, int height);

} // namespace glutil
