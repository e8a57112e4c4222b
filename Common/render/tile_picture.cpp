// Pictures of drawings gathered tile by tile.
#include "Common/render/tile_picture.h"

#include "Common/render/canvas_painter.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t opaque_white = 0xFFFFFFFFu;
constexpr std::uint32_t opaque_black = 0xFF000000u;

// The bits of a one-bit picture's row past its last pixel cleared, as the
// two-tone conversion leaves them.
void clear_row_ends(QImage& bits)
{
    const int rest = bits.width() % 8;
    if (rest == 0) {
        return;
    }
    const uchar keep = static_cast<uchar>(0xFFu << (8 - rest));
    const int last = bits.width() / 8;
    for (int y = 0; y < bits.height(); ++y) {
        bits.scanLine(y)[last] &= keep;
    }
}

} // namespace

QImage two_tone_picture(const QImage& picture)
{
    if (picture.format() != QImage::Format_RGB32) {
        return {};
    }
    const int w = picture.width();
    const int h = picture.height();
    QImage bits(w, h, QImage::Format_Mono);
    if (bits.isNull()) {
        return {};
    }
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x0 = 0; x0 < w; x0 += 8) {
            uchar byte = 0;
            const int end = std::min(w, x0 + 8);
            for (int x = x0; x < end; ++x) {
                const QRgb p = row[x] & 0xFFFFFFu;
                if (p == 0xFFFFFFu) {
                    byte |= static_cast<uchar>(0x80u >> (x - x0));
                } else if (p != 0u) {
                    return {};
                }
            }
            out[x0 / 8] = byte;
        }
    }
    return bits;
}

tile_picture::tile_picture(int width, int height) : m_bits(std::max(1, width), std::max(1, height), QImage::Format_Mono)
{
    if (!m_bits.isNull()) {
        m_bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        m_bits.fill(1);
        clear_row_ends(m_bits);
    }
}

bool tile_picture::pack(const std::uint32_t* pixels, int x, int y, int width, int height)
{
    for (int r = 0; r < height; ++r) {
        const std::uint32_t* in = pixels + std::size_t(width) * std::size_t(height - 1 - r);
        uchar* out = m_bits.scanLine(y + r);
        int i = 0;
        // The pixels up to the next whole byte, then eight at a time, then the rest, bit by bit.
        const auto one = [&](int at) {
            const std::uint32_t p = in[i];
            const uchar bit = static_cast<uchar>(0x80u >> (at & 7));
            if (p == opaque_white) {
                out[at >> 3] |= bit;
            } else if (p == opaque_black) {
                out[at >> 3] &= static_cast<uchar>(~bit);
            } else {
                return false;
            }
            ++i;
            return true;
        };
        for (; i < width && ((x + i) & 7) != 0;) {
            if (!one(x + i)) {
                return false;
            }
        }
        for (; i + 8 <= width; i += 8) {
            unsigned byte = 0;
            bool plain = true;
            for (int k = 0; k < 8; ++k) {
                const std::uint32_t p = in[i + k];
                const bool white = p == opaque_white;
                plain &= white || p == opaque_black;
                byte |= unsigned(white) << (7 - k);
            }
            if (!plain) {
                return false;
            }
            out[(x + i) >> 3] = static_cast<uchar>(byte);
        }
        while (i < width) {
            if (!one(x + i)) {
                return false;
            }
        }
    }
    return true;
}

void tile_picture::go_full_colour()
{
    m_bits_only = false;
    m_full = m_bits.convertToFormat(QImage::Format_RGB32);
}

void tile_picture::take(const canvas_drawing_painter_base& painter, int x, int y, int width, int height,
                        int x_offset, int y_offset)
{
    if (width <= 0 || height <= 0 || m_bits.isNull()) {
        return;
    }
    const bool inside = x >= 0 && y >= 0 && x <= m_bits.width() - width && y <= m_bits.height() - height;
    if (m_bits_only) {
        const std::uint32_t* pixels = inside ? painter.read_pixels(x_offset, y_offset, width, height) : nullptr;
        if (pixels && pack(pixels, x, y, width, height)) {
            return;
        }
        go_full_colour();
        if (m_full.isNull()) {
            return;
        }
        // What this tile left of its bits goes: it is laid on white, as every tile is.
        if (inside) {
            QPainter blank(&m_full);
            blank.fillRect(x, y, width, height, Qt::white);
        }
    }
    if (m_full.isNull()) {
        return;
    }
    QPainter canvas(&m_full);
    painter.copy_tile(canvas, x, y, width, height, x_offset, y_offset);
}

QImage tile_picture::result() const
{
    if (m_bits_only) {
        return m_bits;
    }
    const QImage bits = two_tone_picture(m_full);
    return bits.isNull() ? m_full : bits;
}
