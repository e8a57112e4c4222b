// RGBA bitmap storage and the 2 x 2 box filter of mipmap levels.
#include "graphics/bitmap.h"

#include "util/zel_assert.h"

#include <algorithm>
#include <utility>

namespace graphics {

// With either side 0 no buffer is allocated, and byte_count() is 0 as well, so begin() equals
// end(). Widening to size_t first keeps the product out of int, which 65535 x 65535 x 4 would
// overflow.
bitmap::bitmap(unsigned short width, unsigned short height)
    : m_data(width && height ? new unsigned char[std::size_t(width) * height * 4]() : nullptr),
      m_width(width), m_height(height)
{
}

bitmap::bitmap(const bitmap& other)
    : m_data(other.m_data ? new unsigned char[other.byte_count()] : nullptr), m_width(other.m_width),
      m_height(other.m_height)
{
    std::copy(other.begin(), other.end(), begin());
}

bitmap& bitmap::operator=(const bitmap& other)
{
    // Copying first means that a failed allocation leaves this bitmap untouched and that
    // self-assignment works; the old pixels are freed along with copy.
    bitmap copy(other);
    swap(copy);
    return *this;
}

bitmap::~bitmap() = default;

void bitmap::set_pixel(unsigned short x, unsigned short y, const color& c)
{
    ZEL_ASSERT(x < m_width && y < m_height);
    // Byte offset of the pixel: with width 10, x = 3 and y = 2 give (2 * 10 + 3) * 4 = 92.
    unsigned char* p = m_data.get() + (std::size_t(y) * m_width + x) * 4;
    p[0] = static_cast<unsigned char>(c.get_red_component());
    p[1] = static_cast<unsigned char>(c.get_green_component());
    p[2] = static_cast<unsigned char>(c.get_blue_component());
    p[3] = static_cast<unsigned char>(c.get_alpha_component());
}

color bitmap::get_pixel(unsigned short x, unsigned short y) const
{
    ZEL_ASSERT(x < m_width && y < m_height);
    const unsigned char* p = m_data.get() + (std::size_t(y) * m_width + x) * 4;
    return color(p[0], p[1], p[2], p[3]);
}

void bitmap::swap(bitmap& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
}

void create_next_mipmap_level(const bitmap& source, bitmap& out)
{
    const unsigned short w = source.width() / 2;
    const unsigned short h = source.height() / 2;
    bitmap next(w, h);
    // The stride uses the full source width, so an odd last column is stepped over: a 5 x 3 source
    // has 20-byte rows and yields 2 x 1.
    const std::size_t row = std::size_t(source.width()) * 4;
    unsigned char* dst = next.begin();
    for (unsigned short y = 0; y < h; ++y) {
        const unsigned char* top = source.begin() + 2 * y * row;
        const unsigned char* bottom = top + row;
        for (unsigned short x = 0; x < w; ++x) {
            for (int k = 0; k < 4; ++k) {
                // The sum is at most 4 * 255 = 1020, and the division truncates: 1, 2, 2, 2 give
                // 1.
                const unsigned sum = top[8 * x + k] + top[8 * x + 4 + k] + bottom[8 * x + 4 + k] + bottom[8 * x + k];
                *dst++ = static_cast<unsigned char>(sum / 4);
            }
        }
    }
    // Swapped in only after the last read, which is what lets out be source.
    out.swap(next);
}

} // namespace graphics
