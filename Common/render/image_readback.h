// Pictures read back from OpenGL (rows bottom-up, RGBA) as Qt images (rows top-down).
#pragma once

#include <QImage>

namespace graphics {
class bitmap;
}

namespace glutil {

// An RGBA8888 image of the bitmap, its row 0 (the bottom row) last.
QImage to_image(const graphics::bitmap& pixels);

} // namespace glutil
