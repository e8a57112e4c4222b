// Read-back pictures as Qt images.
#include "Common/render/image_readback.h"

#include "graphics/bitmap.h"

#include <algorithm>

namespace glutil {

QImage to_image(const graphics::bitmap& pixels)
{
    QImage out(pixels.width(), pixels.height(), QImage::Format_RGBA8888);
    const std::size_t row = std::size_t(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        std::copy_n(pixels.begin() + row * std::size_t(pixels.height() - 1 - y), row, out.scanLine(y));
    }
    return out;
}

} // namespace glutil
