// tile_picture: the picture of a drawing gathered tile by tile from the
// painter's off-screen target, at its own size. Its pixels are those that a
// 32-bit image filled white gets from copy_tile of the same tiles; while
// every pixel taken is opaque black or white it keeps them as one bit a
// pixel, and the picture is then laid on a page in a twenty-fourth of the
// bytes. A picture whose tiles hold other pixels goes on in 32 bits.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class canvas_drawing_painter_base;

class tile_picture
{
public:
    // Every pixel white. A picture expected in colour (a colour drawing)
    // goes in 32 bits from the start.
    tile_picture(int width, int height, bool colour = false);

    // The tile's width x height pixels at (x offset, y offset) of the
    // painter's target (from its top left), put at (x, y) of the picture.
    void take(const canvas_drawing_painter_base& painter, int x, int y, int width, int height, int x_offset,
              int y_offset);

    // One bit a pixel (colour 0 black, 1 white) when every pixel is black or
    // white, else 32-bit RGB; null when the picture could not be made (no memory).
    QImage result() const;
    // Whether the picture went on in 32 bits (a tile held another pixel).
    bool full_colour() const { return !m_bits_only; }

private:
    // Packs the opaque black and white pixels (row 0 the bottom row) into
    // the bits at (x, y); false at the first other pixel.
    bool pack(const std::uint32_t* pixels, int x, int y, int width, int height);
    void go_full_colour();

    QImage m_bits;
    QImage m_full;
    std::vector<QRect> m_taken; // the tiles in the bits, while there are bits only
    bool m_bits_only = true;
};

// The picture as one bit a pixel (white 1, black 0) when every pixel of the
// 32-bit image is black or white; a null image otherwise.
QImage two_tone_picture(const QImage& picture);
