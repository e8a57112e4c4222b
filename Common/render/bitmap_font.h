// Bitmap fonts of the view overlays: the glyphs of a range of character codes
// rasterised once (FreeType, bundled fonts) in one of three orientations
// (upright, or turned a quarter turn to read upwards or downwards), measured
// as label extents and drawn as OpenGL bitmaps from one display list per code.
#pragma once

#include "util/refcount_ptr.h"

#include <string>
#include <utility>
#include <vector>

namespace graphics::detail {
struct mono_glyph;
}

namespace glutil {

// The font the glyphs come from: a face name (graphics::font_file_for maps it
// to a bundled font file) and the cell height (ascent + descent) in pixels.
struct font_spec
{
    std::string face;
    int cell_height = 0;
};

// Orientations of a bitmap font.
enum font_orientation : int
{
    orient_upright = 0,
    orient_upward = 1,   // turned a quarter turn, read upwards
    orient_downward = 2, // turned the other way, read downwards
};

// One glyph as glBitmap draws it: the ink box as drawn (width x height
// pixels), the origin inside it measured from its lower left corner, the
// raster move after it, and the bits (rows bottom-up, 1 bit per pixel with the
// most significant bit first, each row padded to 32 bits).
struct char_bitmap
{
    unsigned width = 0;
    unsigned height = 0;
    float x_origin = 0.0f;
    float y_origin = 0.0f;
    float x_advance = 0.0f;
    float y_advance = 0.0f;
    std::vector<unsigned char> bits;

    char_bitmap() = default;
    // The glyph of the code (Latin-1) in the orientation. A glyph that cannot
    // be read, and every glyph of an orientation other than 0, 1 or 2, is empty.
    char_bitmap(const font_spec& font, unsigned code, int orientation);
    // An upright glyph turned into the orientation (empty for another value).
    static char_bitmap from_glyph(const graphics::detail::mono_glyph& glyph, int orientation);

    // Whether the pixel (column from the left, row from the bottom) is inked.
    bool ink(unsigned column, unsigned row) const;
    // glBitmap of the glyph at the current raster position.
    void draw() const;
};

// The glyphs of the codes first..last and their measures; no OpenGL.
class glyph_set
{
public:
    glyph_set(const font_spec& font, unsigned first, unsigned last, int orientation);
    // From glyphs made elsewhere (code c at index c - first).
    glyph_set(std::vector<char_bitmap> glyphs, unsigned first, int orientation);

    int orientation() const { return m_orientation; }
    unsigned first() const { return m_first; }
    unsigned last() const { return m_first + static_cast<unsigned>(m_glyphs.size()) - 1; }
    // The largest glyph extent across the direction of writing.
    int height() const { return m_height; }
    const std::vector<char_bitmap>& glyphs() const { return m_glyphs; }
    // Null for a code outside first..last.
    const char_bitmap* glyph(unsigned char code) const;

    // (run, thickness) upright, (thickness, run) turned: the run is the sum of
    // the ink lengths of the characters along the direction of writing (codes
    // outside the set add nothing), the thickness two thirds of the height.
    std::pair<int, int> text_extent(const std::string& text) const;

private:
    void measure();

    int m_orientation;
    unsigned m_first;
    int m_height = 0;
    std::vector<char_bitmap> m_glyphs;
};

// A glyph set compiled into consecutive display lists of the current share
// group. The destructor deletes the lists and needs a context of that group
// current.
// The glyph sets of the codes first..last for each of the orientations, every
// glyph rendered once and turned for each.
std::vector<glyph_set> glyph_sets(const font_spec& font, unsigned first, unsigned last,
                                  const std::vector<int>& orientations);

class bitmap_font
{
public:
    bitmap_font(const font_spec& font, unsigned first, unsigned last, int orientation);
    explicit bitmap_font(glyph_set glyphs);
    ~bitmap_font();
    bitmap_font(const bitmap_font&) = delete;
    bitmap_font& operator=(const bitmap_font&) = delete;

    const glyph_set& glyphs() const { return m_glyphs; }
    int orientation() const { return m_glyphs.orientation(); }
    std::pair<int, int> text_extent(const std::string& text) const { return m_glyphs.text_extent(text); }
    // Draws the characters of the set at the current raster position.
    void draw_text(const std::string& text) const;

private:
    glyph_set m_glyphs;
    unsigned m_list_base = 0;
};

using font_ptr = refcount_ptr<bitmap_font>;

// Where draw_centered_text puts the raster position for a text of the extent
// (width, height) centred in the rectangle (x, y, width, height; pixels, y
// downwards; a negative width or height counts from the other side).
std::pair<double, double> centered_text_position(std::pair<int, int> extent, int orientation, double x,
                                                 double y, double width, double height);

// Draws the text centred in the rectangle; nothing with an empty font.
void draw_centered_text(const std::string& text, double x, double y, double width, double height,
                        const font_ptr& font);

} // namespace glutil
