// How faces and edges look: brush (fill), pen (edge), texture information and
// the named style that bundles them per face group of a mesh.
#pragma once

#include "graphics/color.h"

#include <iosfwd>
#include <string>
#include <utility>

namespace graphics {

class brush
{
public:
    brush() = default;
    brush(const color& c, unsigned style = 0) : m_color(c), m_style(style) {}

    void set_color(const color& c) { m_color = c; }
    void set_style(unsigned style) { m_style = style; }
    const color& get_color() const { return m_color; }
    unsigned get_style() const { return m_style; }

    // "r g b a style"; a failed read leaves the brush unchanged.
    void write(std::ostream& os) const;
    void read(std::istream& is);

    bool operator==(const brush& other) const { return m_color == other.m_color && m_style == other.m_style; }
    bool operator!=(const brush& other) const { return !(*this == other); }

private:
    color m_color{255, 255, 255};
    unsigned m_style = 0;
};

class pen
{
public:
    pen() = default;
    pen(const color& c, unsigned width = 1, unsigned style = 0) : m_style(style), m_width(width), m_color(c)
    {
    }

    void set_style(unsigned style) { m_style = style; }
    unsigned get_style() const { return m_style; }
    void set_width(unsigned width) { m_width = width; }
    unsigned get_width() const { return m_width; }
    void set_color(const color& c) { m_color = c; }
    color get_color() const { return m_color; }

    // "r g b a width style"; a failed read leaves the pen unchanged.
    void write(std::ostream& os) const;
    void read(std::istream& is);

    bool operator==(const pen& other) const
    {
        return m_style == other.m_style && m_width == other.m_width && m_color == other.m_color;
    }
    bool operator!=(const pen& other) const { return !(*this == other); }

private:
    unsigned m_style = 0;
    unsigned m_width = 1;
    color m_color;
};

std::ostream& operator<<(std::ostream& os, const brush& b);
std::istream& operator>>(std::istream& is, brush& b);
std::ostream& operator<<(std::ostream& os, const pen& p);
std::istream& operator>>(std::istream& is, pen& p);

// How a mesh gets its texture coordinates; any other value behaves like texgen_mesh.
enum texgen_mode : unsigned
{
    texgen_mesh = 0, // the coordinates the mesh construction gave each vertex
    texgen_box = 1,  // box-mapped coordinates generated for the whole mesh
};

// Texture mode from the catalogue data, stored and handed on unchanged; the
// drawing code gives the values their meaning.
enum texture_mode : unsigned
{
};

struct texture_info
{
    texture_info() = default;
    texture_info(unsigned texture_id, unsigned norm_map_id, graphics::texgen_mode texgen_mode,
                 graphics::texture_mode texture_mode, double scale_x, double scale_y, bool textured)
        : texture_id(texture_id), norm_map_id(norm_map_id), texgen_mode(texgen_mode), texture_mode(texture_mode),
          scale_x(scale_x), scale_y(scale_y), textured(textured)
    {
    }

    unsigned texture_id = 0;  // issued by the texture manager; 0 = none
    unsigned norm_map_id = 0; // normal-map texture; 0 = none
    graphics::texgen_mode texgen_mode = texgen_box;
    graphics::texture_mode texture_mode = graphics::texture_mode(0);
    double scale_x = 1.0;
    double scale_y = 1.0;
    bool textured = false;
};

// Named bundle of brush, pen and texture information kept per face group.
struct style
{
    style() = default;
    style(std::string name, const graphics::brush& brush, const graphics::pen& pen)
        : name(std::move(name)), brush(brush), pen(pen)
    {
    }

    std::string name;
    std::string material_ref; // material reference of the primitive; empty after construction
    graphics::brush brush;
    graphics::pen pen;
    graphics::texture_info texture_info;
};

} // namespace graphics
