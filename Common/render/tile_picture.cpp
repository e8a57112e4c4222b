// Pictures of drawings gathered tile by tile.
#include "Common/render/tile_picture.h"

#include "Common/render/canvas_painter.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t opaque_white = 0xFFFFFFFFu;
constexpr std::uint32_t opaque_black = 0xFF000000u;

// Each byte with its bits in the other order: pixel k of eight at bit k
// becomes the one-bit picture's bit 7 - k.
constexpr std::array<unsigned char, 256> bits_reversed = [] {
    std::array<unsigned char, 256> table{};
    for (unsigned v = 0; v < 256; ++v) {
        unsigned r = 0;
        for (unsigned k = 0; k < 8; ++k) {
            r |= ((v >> k) & 1u) << (7 - k);
        }
        table[v] = static_cast<unsigned char>(r);
    }
    return table;
}();

// The eight pixels of each byte of a one-bit picture (its highest bit the first pixel).
const std::array<std::array<std::uint32_t, 8>, 256> eight_wide = [] {
    std::array<std::array<std::uint32_t, 8>, 256> table{};
    for (unsigned v = 0; v < 256; ++v) {
        for (unsigned k = 0; k < 8; ++k) {
            table[v][k] = (v >> (7 - k)) & 1u ? opaque_white : opaque_black;
        }
    }
    return table;
}();

// Eight pixels as the bits of one byte (white 1, the first pixel the highest
// bit); false when one of them is neither opaque white nor opaque black.
inline bool eight_pixels(const std::uint32_t* in, uchar& byte)
{
#if defined(__SSE2__)
    const __m128i white = _mm_set1_epi32(static_cast<int>(opaque_white));
    const __m128i black = _mm_set1_epi32(static_cast<int>(opaque_black));
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4));
    const __m128i white_a = _mm_cmpeq_epi32(a, white);
    const __m128i white_b = _mm_cmpeq_epi32(b, white);
    const __m128i plain = _mm_and_si128(_mm_or_si128(white_a, _mm_cmpeq_epi32(a, black)),
                                        _mm_or_si128(white_b, _mm_cmpeq_epi32(b, black)));
    if (_mm_movemask_epi8(plain) != 0xFFFF) {
        return false;
    }
    const unsigned whites = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(white_a))) |
                            static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(white_b))) << 4;
    byte = bits_reversed[whites];
    return true;
#else
    unsigned whites = 0;
    bool plain = true;
    for (unsigned k = 0; k < 8; ++k) {
        const bool white = in[k] == opaque_white;
        plain &= white | (in[k] == opaque_black);
        whites |= unsigned(white) << k;
    }
    byte = bits_reversed[whites];
    return plain;
#endif
}

// The pixels as read (blue, green, red, alpha; row 0 the bottom row) as the
// image the painter lays a tile from: red, green, blue, alpha, the top row first.
QImage rgba_tile(const std::uint32_t* pixels, int width, int height)
{
    QImage tile(width, height, QImage::Format_RGBA8888);
    for (int r = 0; r < height; ++r) {
        const std::uint32_t* in = pixels + std::size_t(width) * std::size_t(height - 1 - r);
        auto* out = reinterpret_cast<std::uint32_t*>(tile.scanLine(r));
        for (int i = 0; i < width; ++i) {
            const std::uint32_t p = in[i];
            out[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    return tile;
}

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

tile_picture::tile_picture(int width, int height, bool colour)
{
    if (colour) {
        m_bits_only = false;
        m_full = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
        if (!m_full.isNull()) {
            m_full.fill(opaque_white);
        }
        return;
    }
    m_bits = QImage(std::max(1, width), std::max(1, height), QImage::Format_Mono);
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
            if (!eight_pixels(in + i, out[(x + i) >> 3])) {
                return false;
            }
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
    m_full = QImage(m_bits.size(), QImage::Format_RGB32);
    if (m_full.isNull()) {
        return;
    }
    // White where no tile was taken yet, as every tile is laid on white; the
    // pixels of the tiles taken as their bits hold them.
    m_full.fill(opaque_white);
    for (const QRect& tile : m_taken) {
        for (int y = tile.top(); y <= tile.bottom(); ++y) {
            const uchar* bits = m_bits.constScanLine(y);
            auto* out = reinterpret_cast<std::uint32_t*>(m_full.scanLine(y));
            int x = tile.left();
            const int end = tile.right() + 1;
            const auto one = [&] {
                out[x] = (bits[x >> 3] >> (7 - (x & 7))) & 1u ? opaque_white : opaque_black;
                ++x;
            };
            // Bit by bit to the next whole byte, eight pixels a byte, then the rest.
            while (x < end && (x & 7) != 0) {
                one();
            }
            for (; x + 8 <= end; x += 8) {
                std::memcpy(out + x, eight_wide[bits[x >> 3]].data(), sizeof(std::uint32_t) * 8);
            }
            while (x < end) {
                one();
            }
        }
    }
    m_taken.clear();
}

void tile_picture::take(const canvas_drawing_painter_base& painter, int x, int y, int width, int height,
                        int x_offset, int y_offset)
{
    if (width <= 0 || height <= 0 || (m_bits_only ? m_bits.isNull() : m_full.isNull())) {
        return;
    }
    const QImage& picture = m_bits_only ? m_bits : m_full;
    const bool inside = x >= 0 && y >= 0 && x <= picture.width() - width && y <= picture.height() - height;
    using order = canvas_drawing_painter_base::pixel_order;
    // While the picture holds bits only, the tile is read in the target's own
    // byte order: its black and white pixels are the same in either.
    const std::uint32_t* pixels =
        inside ? painter.read_pixels(x_offset, y_offset, width, height, m_bits_only ? order::rgba : order::bgra)
               : nullptr;
    if (m_bits_only) {
        if (pixels && pack(pixels, x, y, width, height)) {
            m_taken.emplace_back(x, y, width, height);
            return;
        }
        // Another pixel: the tile, still in the target, is read again in the order of the picture's 32 bits.
        if (pixels) {
            pixels = painter.read_pixels(x_offset, y_offset, width, height, order::bgra);
        }
        // What this tile left of its bits goes with them: it is laid on white.
        go_full_colour();
        if (m_full.isNull()) {
            return;
        }
    }
    // The pixels read once go straight into the rows where they are opaque,
    // else over what the picture holds, as the painter lays a tile.
    if (canvas_drawing_painter_base::write_pixels(m_full, x, y, width, height, pixels)) {
        return;
    }
    QPainter canvas(&m_full);
    if (pixels) {
        canvas.drawImage(QPoint(x, y), rgba_tile(pixels, width, height));
        return;
    }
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
