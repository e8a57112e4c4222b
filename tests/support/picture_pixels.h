// The pixels that differ between two pictures, compared as 32-bit colours
// with their alpha not premultiplied, whatever their formats (both turned
// into that format by Qt's own conversion, whose rounding a PNG file keeps).
#pragma once

#include <QImage>

namespace zeltest {

// -1 when either picture is empty or their sizes differ.
inline int differing_pixels(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        return -1;
    }
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            differing += left.pixel(x, y) != right.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

} // namespace zeltest
