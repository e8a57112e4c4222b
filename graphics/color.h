// RGBA colour with a reflection factor and a shininess for lighting, and its
// plain text form "r g b a".
#pragma once

#include <cstdint>
#include <iosfwd>

namespace graphics {

class color
{
public:
    color() = default;
    // Components are taken modulo 256; reflection and shininess go through their clamping setters.
    color(unsigned r, unsigned g, unsigned b, unsigned a = 255) : m_rgba(pack(r, g, b, a)) {}
    color(unsigned r, unsigned g, unsigned b, unsigned a, double reflection, float shininess);

    void set(unsigned r, unsigned g, unsigned b) { m_rgba = pack(r, g, b, 255); }
    void set(unsigned r, unsigned g, unsigned b, unsigned a) { m_rgba = pack(r, g, b, a); }

    unsigned get_red_component() const { return (m_rgba >> 8) & 0xFFu; }
    unsigned get_green_component() const { return (m_rgba >> 16) & 0xFFu; }
    unsigned get_blue_component() const { return (m_rgba >> 24) & 0xFFu; }
    unsigned get_alpha_component() const { return m_rgba & 0xFFu; }
    // 0x00BBGGRR.
    std::uint32_t get_rgbvalue() const { return m_rgba >> 8; }

    // Clamped to 0...1.
    void set_reflection(double reflection);
    double get_reflection() const { return m_reflection; }
    // Clamped to 0...128.
    void set_shininess(float shininess);
    float get_shininess() const { return m_shininess; }

    // Hue, saturation and lightness, each 0...1.
    void to_hsl(float& h, float& s, float& l) const;

    // "r g b a"; reflection and shininess are not part of the text.
    void write(std::ostream& os) const;
    // Reads four unsigned integers r g b a; on failure the colour is unchanged.
    void read(std::istream& is);

    bool operator==(const color& other) const
    {
        return m_rgba == other.m_rgba && m_reflection == other.m_reflection && m_shininess == other.m_shininess;
    }
    bool operator!=(const color& other) const { return !(*this == other); }

private:
    // Bits 0-7 alpha, 8-15 red, 16-23 green, 24-31 blue.
    static std::uint32_t pack(unsigned r, unsigned g, unsigned b, unsigned a)
    {
        return (a & 0xFFu) | (r & 0xFFu) << 8 | (g & 0xFFu) << 16 | (b & 0xFFu) << 24;
    }

    // The two 4-byte fields side by side: a colour takes 16 bytes, not 24.
    std::uint32_t m_rgba = 0xFFu;
    float m_shininess = 1.0f;
    double m_reflection = 0.0;
};

std::ostream& operator<<(std::ostream& os, const color& c);
std::istream& operator>>(std::istream& is, color& c);

} // namespace graphics
