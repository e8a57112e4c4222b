// In-memory RGBA image: rows from row 0 up, 4 bytes per pixel (red, green,
// blue, alpha), no gap between rows; and the halving step of mipmap chains.
#pragma once

#include "graphics/color.h"

#include <cstddef>
#include <memory>

namespace graphics {

class bitmap
{
public:
    bitmap() = default;
    // Pixels start out zero.
    bitmap(unsigned short width, unsigned short height);
    bitmap(const bitmap& other);
    bitmap& operator=(const bitmap& other);
    ~bitmap();

    unsigned char* begin() { return m_data.get(); }
    unsigned char* end() { return m_data.get() + byte_count(); }
    const unsigned char* begin() const { return m_data.get(); }
    const unsigned char* end() const { return m_data.get() + byte_count(); }

    unsigned short width() const { return m_width; }
    unsigned short height() const { return m_height; }

    // Stores red, green, blue and alpha of c (not its reflection or shininess).
    void set_pixel(unsigned short x, unsigned short y, const color& c);
    // The pixel with reflection 0 and shininess 1.
    color get_pixel(unsigned short x, unsigned short y) const;

    void swap(bitmap& other) noexcept;

private:
    std::size_t byte_count() const { return std::size_t(m_width) * m_height * 4; }

    std::unique_ptr<unsigned char[]> m_data;
    unsigned short m_width = 0;
    unsigned short m_height = 0;
};

// out becomes source at half width and half height (remainders dropped), each
// component the integer mean of a 2 x 2 block. out may be source itself.
void create_next_mipmap_level(const bitmap& source, bitmap& out);

} // namespace graphics
