// Value types of the ray tracer: RGB colours of floats, the cached pixels of a
// texture, and the target image of a render.
#pragma once

#include <cstddef>
#include <vector>

namespace views {

// RGB with 1.0 for full intensity; products are taken component by component.
struct rt_color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    friend rt_color operator+(const rt_color& a, const rt_color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend rt_color operator*(const rt_color& a, const rt_color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
    friend rt_color operator*(const rt_color& a, float s) { return {a.r * s, a.g * s, a.b * s}; }
    friend bool operator==(const rt_color& a, const rt_color& b) = default;
};

// Level 0 of a texture: width × height pixels of red, green, blue and alpha
// bytes, rows in the order OpenGL returns them (row 0 first).
struct texture_data
{
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;

    // Whether the block holds every pixel of a non-empty picture.
    bool has_texels() const
    {
        return width > 0 && height > 0 && pixels.size() >= std::size_t(width) * std::size_t(height) * 4;
    }
};

// The picture a render draws into: 32-bit scan lines, scan line 0 at the top,
// each pixel blue, green, red, then 0. Pixels start out 0.
class rt_image
{
public:
    rt_image() = default;
    // A negative size counts as 0.
    rt_image(int width, int height)
        : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
          m_pixels(std::size_t(m_width) * std::size_t(m_height) * 4)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 4 × width bytes; y must lie in 0 .. height - 1.
    unsigned char* scan_line(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width) * 4; }
    const unsigned char* scan_line(int y) const
    {
        return m_pixels.data() + std::size_t(y) * std::size_t(m_width) * 4;
    }
    std::vector<unsigned char>& bytes() { return m_pixels; }
    const std::vector<unsigned char>& bytes() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels;
};

} // namespace views
