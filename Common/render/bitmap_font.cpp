// Bitmap fonts: glyphs from geomkit's FreeType rasteriser turned into glBitmap
// form, their measures, display lists and centred drawing.
#include "Common/render/bitmap_font.h"

#include "Common/render/gl_headers.h"

#include "graphics/font.h"
#include "graphics/font_render.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace glutil {

namespace {

// Bytes of one glBitmap row of the width, padded to 32 bits.
std::size_t row_bytes(unsigned width)
{
    // Rounds up to whole 32-bit words: a width of 33 gives (64 / 32) * 4 = 8 bytes, a width of 0
    // gives 0.
    return ((width + 31) / 32) * 4;
}

} // namespace

// Another orientation returns before anything is rasterised. A std::runtime_error from the
// rasteriser becomes an empty glyph with no advance, so one unreadable code does not stop a whole
// set from being built.
char_bitmap::char_bitmap(const font_spec& font, unsigned code, int orientation)
{
    if (orientation < orient_upright || orientation > orient_downward) {
        return;
    }
    try {
        *this = from_glyph(graphics::detail::render_mono_glyph(font.face.c_str(), font.cell_height, code),
                           orientation);
    } catch (const std::runtime_error&) {
        *this = char_bitmap();
    }
}

char_bitmap char_bitmap::from_glyph(const graphics::detail::mono_glyph& g, int orientation)
{
    char_bitmap out;
    if (orientation < orient_upright || orientation > orient_downward) {
        return out;
    }
    const int w = g.width;
    const int h = g.height;
    // The upright pixel (row from the top, column) at a drawn pixel (column i from the left, row j from the
    // bottom).
    auto source = [&](int i, int j) -> std::pair<int, int> {
        // For a glyph 2 wide and 3 high, the drawn lower left pixel (0, 0) comes from the upright
        // top left (0, 0) when upward, from the bottom right (2, 1) when downward, and from the
        // bottom left (2, 0) when upright.
        switch (orientation) {
        case orient_upward:
            return {i, j};
        case orient_downward:
            return {h - 1 - i, w - 1 - j};
        default:
            return {h - 1 - j, i};
        }
    };
    // The turned cases swap width and height and move the advance to y. With w = 6, h = 10, left =
    // 1, top = 7 and advance = 8, the origin is (-1, 3) upright, (7, -1) upward and (3, 7)
    // downward, and the advance is (8, 0), (0, 8) and (0, -8).
    switch (orientation) {
    case orient_upward:
        out.width = static_cast<unsigned>(h);
        out.height = static_cast<unsigned>(w);
        out.x_origin = static_cast<float>(g.top);
        out.y_origin = static_cast<float>(-g.left);
        out.y_advance = static_cast<float>(g.advance);
        break;
    case orient_downward:
        out.width = static_cast<unsigned>(h);
        out.height = static_cast<unsigned>(w);
        out.x_origin = static_cast<float>(h - g.top);
        out.y_origin = static_cast<float>(g.left + w);
        out.y_advance = static_cast<float>(-g.advance);
        break;
    default:
        out.width = static_cast<unsigned>(w);
        out.height = static_cast<unsigned>(h);
        out.x_origin = static_cast<float>(-g.left);
        out.y_origin = static_cast<float>(h - g.top);
        out.x_advance = static_cast<float>(g.advance);
        break;
    }
    // A glyph without ink, such as a space, keeps the advance set above but has no box and no
    // bits. A pixel array too short for its size is treated the same way, so the loop below cannot
    // read past its end.
    if (w <= 0 || h <= 0 || g.pixels.size() < std::size_t(w) * std::size_t(h)) {
        out.width = out.height = 0;
        out.x_origin = out.y_origin = 0.0f;
        return out;
    }
    // The stride follows the turned width, not the upright one.
    const std::size_t stride = row_bytes(out.width);
    out.bits.assign(stride * out.height, 0);
    for (unsigned j = 0; j < out.height; ++j) {
        for (unsigned i = 0; i < out.width; ++i) {
            const auto [row, column] = source(static_cast<int>(i), static_cast<int>(j));
            if (g.pixels[std::size_t(row) * std::size_t(w) + std::size_t(column)]) {
                // The leftmost pixel is the highest bit: column 10 sets 0x80 >> 2 = 0x20 in byte 1
                // of its row.
                out.bits[j * stride + i / 8] |= static_cast<unsigned char>(0x80u >> (i % 8));
            }
        }
    }
    return out;
}

bool char_bitmap::ink(unsigned column, unsigned row) const
{
    // This also covers an empty glyph, whose width and height are 0, before bits is indexed.
    if (column >= width || row >= height) {
        return false;
    }
    return (bits[row * row_bytes(width) + column / 8] >> (7 - column % 8)) & 1;
}

void char_bitmap::draw() const
{
    // A glyph without ink must still move the raster position by its advance, or the spaces in a
    // text would vanish.
    if (bits.empty()) {
        // One blank pixel: a bitmap without pixels is refused (out of memory) by some drivers.
        static const unsigned char blank[4] = {0, 0, 0, 0};
        glBitmap(1, 1, 0.0f, 0.0f, x_advance, y_advance, blank);
        return;
    }
    glBitmap(static_cast<GLsizei>(width), static_cast<GLsizei>(height), x_origin, y_origin, x_advance,
             y_advance, bits.data());
}

glyph_set::glyph_set(const font_spec& font, unsigned first, unsigned last, int orientation)
    : m_orientation(orientation), m_first(first)
{
    // A last code below the first leaves the set empty and keeps the unsigned count from wrapping.
    // An unreadable code still takes its place as an empty glyph, which keeps code c at index c -
    // first.
    if (last >= first) {
        m_glyphs.reserve(last - first + 1);
        for (unsigned code = first; code <= last; ++code) {
            m_glyphs.emplace_back(font, code, orientation);
        }
    }
    measure();
}

glyph_set::glyph_set(std::vector<char_bitmap> glyphs, unsigned first, int orientation)
    : m_orientation(orientation), m_first(first), m_glyphs(std::move(glyphs))
{
    measure();
}

std::vector<glyph_set> glyph_sets(const font_spec& font, unsigned first, unsigned last,
                                  const std::vector<int>& orientations)
{
    // One glyph list per requested orientation, in the order of the request.
    std::vector<std::vector<char_bitmap>> turned(orientations.size());
    if (last >= first) {
        const std::vector<std::optional<graphics::detail::mono_glyph>> rendered =
            graphics::detail::render_mono_glyphs(graphics::font_file_for(font.face.c_str()), font.cell_height,
                                                 first, last);
        for (const std::optional<graphics::detail::mono_glyph>& glyph : rendered) {
            // A code that was not rendered adds an empty glyph to every list, because a skipped
            // entry would shift all later codes.
            for (std::size_t k = 0; k < orientations.size(); ++k)
                turned[k].push_back(glyph ? char_bitmap::from_glyph(*glyph, orientations[k]) : char_bitmap());
        }
    }
    std::vector<glyph_set> sets;
    // This runs for an empty code range too, so the caller gets one set per orientation in any
    // case.
    for (std::size_t k = 0; k < orientations.size(); ++k)
        sets.emplace_back(std::move(turned[k]), first, orientations[k]);
    return sets;
}

void glyph_set::measure()
{
    m_height = 0;
    for (const char_bitmap& g : m_glyphs) {
        // Turning swaps the sides of the ink box, so the upright height of a turned glyph is found
        // in its width.
        const unsigned across = m_orientation == orient_upright ? g.height : g.width;
        m_height = std::max(m_height, static_cast<int>(across));
    }
}

const char_bitmap* glyph_set::glyph(unsigned char code) const
{
    // The first test must come first: the subtraction is unsigned and would wrap for a code below
    // m_first.
    if (code < m_first || code - m_first >= m_glyphs.size()) {
        return nullptr;
    }
    return &m_glyphs[code - m_first];
}

std::pair<int, int> glyph_set::text_extent(const std::string& text) const
{
    // Adds up ink boxes, not advances, so a space counts 0 and the gaps between letters are left
    // out. The result can be shorter than the distance draw_text moves the raster position.
    int run = 0;
    for (char c : text) {
        if (const char_bitmap* g = glyph(static_cast<unsigned char>(c))) {
            run += static_cast<int>(m_orientation == orient_upright ? g->width : g->height);
        }
    }
    // Multiplying before dividing keeps the precision of the integer result: a height of 11 gives
    // 22 / 3 = 7.
    const int thickness = m_height * 2 / 3;
    if (m_orientation == orient_upward || m_orientation == orient_downward) {
        return {thickness, run};
    }
    return {run, thickness};
}

bitmap_font::bitmap_font(const font_spec& font, unsigned first, unsigned last, int orientation)
    : bitmap_font(glyph_set(font, first, last, orientation))
{
}

// Needs a current OpenGL context unless the set is empty. If no lists can be had, m_list_base
// stays 0: text can still be measured, but draw_text does nothing and the destructor has nothing
// to delete.
bitmap_font::bitmap_font(glyph_set glyphs) : m_glyphs(std::move(glyphs))
{
    const auto count = static_cast<GLsizei>(m_glyphs.glyphs().size());
    if (count == 0) {
        return;
    }
    m_list_base = glGenLists(count);
    if (m_list_base == 0) {
        return;
    }
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // glBitmap reads its bits while the list is being compiled, so the alignment has to match the
    // 4-byte rows of row_bytes here and not when the text is drawn. The former value is put back
    // after the loop.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (GLsizei i = 0; i < count; ++i) {
        glNewList(m_list_base + static_cast<GLuint>(i), GL_COMPILE);
        m_glyphs.glyphs()[static_cast<std::size_t>(i)].draw();
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

bitmap_font::~bitmap_font()
{
    if (m_list_base != 0) {
        glDeleteLists(m_list_base, static_cast<GLsizei>(m_glyphs.glyphs().size()));
    }
}

void bitmap_font::draw_text(const std::string& text) const
{
    if (m_list_base == 0) {
        return;
    }
    // Only codes of the set: a list number outside it could belong to another font.
    std::string codes;
    for (char c : text) {
        if (m_glyphs.glyph(static_cast<unsigned char>(c))) {
            codes.push_back(c);
        }
    }
    if (codes.empty()) {
        return;
    }
    // Shifts the base so that a character code selects its own list: with lists from 100 and a
    // first code of 32, the base is 68 and code 65 calls list 133, the glyph at index 33. The list
    // base stays changed afterwards.
    glListBase(m_list_base - m_glyphs.first());
    // Sent as unsigned bytes so that codes from 128 up do not turn negative.
    glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.data());
}

std::pair<double, double> centered_text_position(std::pair<int, int> extent, int orientation, double x,
                                                 double y, double width, double height)
{
    // x = 100 with a width of -40 becomes x = 60 with a width of 40.
    if (width < 0.0) {
        x += width;
        width = -width;
    }
    if (height < 0.0) {
        y += height;
        height = -height;
    }
    const double tw = extent.first;
    const double th = extent.second;
    const double x0 = x + (width - tw) * 0.5;
    const double y0 = y + (height - th) * 0.5;
    // The result is where the writing starts, not a fixed corner of the box: bottom left upright,
    // bottom right upward, top left downward. An upright extent of (30, 8) in the rectangle (0, 0,
    // 100, 20) has its box at (35, 6) and starts at (35, 14). An upward extent of (8, 30) in (0,
    // 0, 20, 100) starts at (14, 65).
    switch (orientation) {
    case orient_upward:
        return {x0 + tw, y0 + th};
    case orient_downward:
        return {x0, y0};
    default:
        return {x0, y0 + th};
    }
}

void draw_centered_text(const std::string& text, double x, double y, double width, double height,
                        const font_ptr& font)
{
    if (!font) {
        return;
    }
    const auto [px, py] =
        centered_text_position(font->text_extent(text), font->orientation(), x, y, width, height);
    // The position goes through the current matrices, so a pixel projection with y downwards must
    // be loaded. If the point falls outside the clip volume, OpenGL marks the raster position
    // invalid and draws none of the text.
    glRasterPos2f(static_cast<float>(px), static_cast<float>(py));
    font->draw_text(text);
}

} // namespace glutil
