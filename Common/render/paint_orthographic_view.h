// Painting a list of primitives seen through an orthographic projector onto
// any canvas at any size (a quick-save thumbnail, a printed page): the
// picture is rendered in tiles, each with a border that is rendered and not
// copied, and each tile is copied to its place on the canvas.
#pragma once

#include <vector>

class QPainter;
class QRect;
class camera;
class canvas_drawing_painter_base;
class orthographic_projector;
class progress_indicator;

namespace primitives {
class basic_object;
}

// The tiles of a rectangle: columns = max(1, W / tile width), rows likewise,
// and the tile size W / columns by H / rows (integer divisions; the remainder
// on the right and at the bottom stays unpainted).
struct tile_grid
{
    int columns = 0;
    int rows = 0;
    int tile_width = 0;
    int tile_height = 0;
};
tile_grid plan_tiles(int width, int height, int tile_width, int tile_height);

// The extents (left, right, bottom, top) in the projector's plane of the tile
// in row i and column j, with the border, for a view w x h world units painted
// on W x H pixels.
struct tile_extent
{
    double left, right, bottom, top;
};
tile_extent tile_extents(const tile_grid& grid, int row, int column, int border, double view_width,
                         double view_height, int width, int height);

// Paints the primitives with the camera and projector into the canvas
// rectangle in tiles of at most the size (colour mode, or black-and-white
// mode), stepping the progress once per tile. The renderer's render mode is
// the same afterwards; the painter's target is released also when its set-up
// failed. A rectangle or tile without area paints nothing.
void paint_orthographic_view(canvas_drawing_painter_base& painter,
                             const std::vector<primitives::basic_object*>& primitives, const camera& cam,
                             const orthographic_projector& proj, QPainter& canvas, const QRect& rect, int tile_width,
                             int tile_height, int border, progress_indicator* progress, bool colour);
