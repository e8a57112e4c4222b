// Painting a list of primitives seen through an orthographic projector onto
// any canvas at any size (a quick-save thumbnail, a printed page): the
// picture is rendered in tiles, each with a border that is rendered and not
// copied, and each tile is copied to its place on the canvas.
#pragma once

#include <functional>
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

// The tiles of a rectangle W x H: every tile has the tile size (at most the
// rectangle's), columns = ceiling(W / tile width), rows likewise; the tiles of
// the last column and row copy what is left of the rectangle, so the whole
// rectangle is painted and no target is larger than one tile and its border.
struct tile_grid
{
    int columns = 0;
    int rows = 0;
    int tile_width = 0;
    int tile_height = 0;
};
tile_grid plan_tiles(int width, int height, int tile_width, int tile_height);
// The pixels that tile `index` of a row (or column) copies: the tile size, or
// less for the last one.
int tile_copy_extent(int total, int tile, int index);

// The extents (left, right, bottom, top) in the projector's plane of the tile
// in row i and column j, with the border, for a view w x h world units painted
// on W x H pixels.
struct tile_extent
{
    double left, right, bottom, top;
};
tile_extent tile_extents(const tile_grid& grid, int row, int column, int border, double view_width,
                         double view_height, int width, int height);

// The tile loop shared by the tiled painters: the rectangle is split into
// tiles (plan_tiles), the progress (when given) gets one step per tile, and for each tile
// the painter's target is made current and cleared, render_tile draws the
// tile's extent of a view_width x view_height view into a target of the
// tile's size plus the border, and the tile is copied to the canvas. The
// painter's target is released also when its set-up failed.
using tile_render_function = std::function<void(const tile_extent& extent, int target_width, int target_height)>;
void paint_tiles(canvas_drawing_painter_base& painter, QPainter& canvas, const QRect& rect, int tile_width,
                 int tile_height, int border, progress_indicator* progress, double view_width, double view_height,
                 const tile_render_function& render_tile);
// The same loop, each tile handed to `take_tile` instead of copied to a
// canvas: its place (x, y) from the rectangle's top left, the size it
// copies and where that lies in the painter's target (x and y offset from
// the target's top left), while the target holds it.
using tile_take_function =
    std::function<void(int x, int y, int width, int height, int x_offset, int y_offset)>;
void paint_tiles(canvas_drawing_painter_base& painter, int width, int height, int tile_width, int tile_height,
                 int border, progress_indicator* progress, double view_width, double view_height,
                 const tile_render_function& render_tile, const tile_take_function& take_tile);
// The same loop for a picture that is the clear colour where no tile is
// taken: render_tile says whether it drew anything, and a tile that drew
// nothing (the clear colour alone) is neither waited for, read nor taken.
using tile_drawing_function = std::function<bool(const tile_extent& extent, int target_width, int target_height)>;
void paint_tiles_of_picture(canvas_drawing_painter_base& painter, int width, int height, int tile_width,
                            int tile_height, int border, progress_indicator* progress, double view_width,
                            double view_height, const tile_drawing_function& render_tile,
                            const tile_take_function& take_tile);

// The count of tiles plan_tiles gives a rectangle (0 without area).
int tile_count(int width, int height, int tile_width, int tile_height);
// A tile drawn into a target slot of the painter and not yet read: the slot,
// its place (x, y) in the rectangle and the size it copies (from the
// border's inner corner of the slot's target), and whether it is to be taken
// (a tile that drew nothing leaves the clear colour).
struct slot_tile
{
    int slot, x, y, width, height;
    bool drawn;
};
// The loop of paint_tiles_of_picture with each tile drawn into the target
// slot given for it (`slots`, one a tile in the loop's order, row by row)
// and none read: the tiles drawn are returned, and the rasteriser goes on
// with them while the caller does other work, until it reads them
// (canvas_drawing_painter_base::read_slot). Fewer tiles than the rectangle
// has when a slot's target could not be made; none (and no set-up) when
// fewer slots were given than the rectangle has tiles, none when the set-up
// failed. The painter is released afterwards.
std::vector<slot_tile> draw_tiles_into_slots(canvas_drawing_painter_base& painter, int width, int height,
                                             int tile_width, int tile_height, int border,
                                             progress_indicator* progress, double view_width, double view_height,
                                             const tile_drawing_function& render_tile, const std::vector<int>& tile_slots);

// Paints the primitives with the camera and projector into the canvas
// rectangle in tiles of at most the size (colour mode, or black-and-white
// mode), stepping the progress once per tile. The renderer's render mode is
// the same afterwards; the painter's target is released also when its set-up
// failed. A rectangle or tile without area paints nothing.
void paint_orthographic_view(canvas_drawing_painter_base& painter,
                             const std::vector<primitives::basic_object*>& primitives, const camera& cam,
                             const orthographic_projector& proj, QPainter& canvas, const QRect& rect, int tile_width,
                             int tile_height, int border, progress_indicator* progress, bool colour);
