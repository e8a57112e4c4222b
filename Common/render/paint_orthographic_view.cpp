// Tiled off-screen painting of orthographic views.
#include "Common/render/paint_orthographic_view.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/progress_indicator.h"
#include "Common/render/render_modes.h"

#include "graphics/projector.h"

#include <QRect>

#include <algorithm>
#include <vector>

// Splits a picture into tiles that fit an off-screen target, renders each one with its own part of
// an orthographic view and hands on the pixels inside its border. The painting functions all end
// in tile_loop, which gets its grid from plan_tiles and the numbers of each tile from
// tile_copy_extent and tile_extents; they differ in the callbacks and flags they pass. Tiles are
// drawn into the painter's slots and then read in batches, or left there unread for the caller.
// The painter is set up once before the first tile and released at the end, also when nothing was
// painted.
tile_grid plan_tiles(int width, int height, int tile_width, int tile_height)
{
    tile_grid grid;
    if (tile_width <= 0 || tile_height <= 0 || width <= 0 || height <= 0) {
        return grid;
    }
    grid.tile_width = std::min(tile_width, width);
    grid.tile_height = std::min(tile_height, height);
    grid.columns = (width + grid.tile_width - 1) / grid.tile_width;
    grid.rows = (height + grid.tile_height - 1) / grid.tile_height;
    return grid;
}

// The last tile gets the remainder: 2500 pixels in tiles of 1000 give 1000, 1000 and 500 for
// indices 0 to 2. An index past the end gives 0 instead of a negative size.
int tile_copy_extent(int total, int tile, int index)
{
    return std::max(0, std::min(tile, total - index * tile));
}

// Rows count downwards while the view's y grows upwards, so the vertical offsets are subtracted
// from half the height. The extent covers a full tile and its border even in the last column,
// which keeps one scale for the whole picture: a view 2500 units wide on 2500 pixels, with tiles
// of 1000 and a border of 5, gives column 2 the range 745 to 1755, 1010 units for a target of 1010
// pixels. Width and height are divisors and must not be zero.
tile_extent tile_extents(const tile_grid& grid, int row, int column, int border, double view_width,
                         double view_height, int width, int height)
{
    const double sx = view_width / width;
    const double sy = view_height / height;
    const int tw = grid.tile_width;
    const int th = grid.tile_height;
    return {-view_width / 2 + (column * tw - border) * sx, -view_width / 2 + ((column + 1) * tw + border) * sx,
            view_height / 2 - ((row + 1) * th + border) * sy, view_height / 2 - (row * th - border) * sy};
}

namespace {

// The tile loop; a tile that drew nothing is not taken where blank_left is
// set. Given `slots` (one a tile) and `left`, each tile is drawn into its
// slot and none is taken: they go to `left`, the first tile's set-up size in
// `left_size`.
void tile_loop(canvas_drawing_painter_base& painter, int width, int height, int tile_width, int tile_height,
               int border, progress_indicator* progress, double view_width, double view_height,
               const tile_drawing_function& render_tile, const tile_take_function& take_tile, bool blank_left,
               const std::vector<int>* tile_slots = nullptr, std::vector<slot_tile>* left = nullptr)
{
    const tile_grid grid = plan_tiles(width, height, tile_width, tile_height);
    if (progress) {
        progress->set_range(0, grid.columns * grid.rows);
        progress->set_step(1);
    }
    // Both pointers are needed for this mode; with either one null the tiles are taken as usual.
    const bool keep_all = tile_slots && left;
    // The conditions are tested in order, so Setup is not called for an empty rectangle or too
    // short a slot list, whereas release is called in every failing case.
    if (width <= 0 || height <= 0 || grid.tile_width <= 0 || grid.tile_height <= 0 ||
        (keep_all && tile_slots->size() < static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows)) ||
        !painter.Setup({grid.tile_width, grid.tile_height, border})) {
        painter.release();
        return;
    }
    const int target_w = grid.tile_width + 2 * border;
    const int target_h = grid.tile_height + 2 * border;
    // The tiles drawn and not yet taken, each in a target slot of its own
    // where the painter has them (one otherwise): all are drawn before the
    // first is read, so that the rasteriser finishes a tile while the next
    // one is sent, and the wait for it comes once for them all.
    struct drawn_tile
    {
        int x, y, width, height;
        bool drawn;
    };
    std::vector<drawn_tile> pending;
    // Tile k of the list was drawn into slot k, so the index doubles as the slot number. A single
    // pending tile is read without selecting a slot, which lets painters without slots use the
    // same path. Blank tiles are skipped where blank_left is set but still count as a progress
    // step, so the progress reaches its full range.
    const auto take_pending = [&] {
        for (std::size_t k = 0; k < pending.size(); ++k) {
            const drawn_tile& t = pending[k];
            if ((t.drawn || !blank_left) && (pending.size() == 1 || painter.use_slot(static_cast<int>(k)))) {
                take_tile(t.x, t.y, t.width, t.height, border, border);
            }
            if (progress) {
                progress->step();
            }
        }
        pending.clear();
    };
    bool slot_failed = false;
    for (int i = 0; i < grid.rows && !slot_failed; ++i) {
        for (int j = 0; j < grid.columns && !slot_failed; ++j) {
            const int copied_width = tile_copy_extent(width, grid.tile_width, j);
            const int copied_height = tile_copy_extent(height, grid.tile_height, i);
            if (keep_all) {
                // Slots are given row by row: with 3 columns, row 1 and column 2 use entry 5.
                const int slot = (*tile_slots)[static_cast<std::size_t>(i * grid.columns + j)];
                if (!painter.use_slot(slot)) {
                    // The tiles drawn so far stay in their slots; the caller sees fewer than it asked.
                    slot_failed = true;
                    // The flag in both loop conditions ends the inner and the outer loop from
                    // here.
                    continue;
                }
                // The target is cleared before the scissor test goes on, because that test would
                // also confine a glClear to the box.
                painter.clear_target();
                glEnable(GL_SCISSOR_TEST);
                // OpenGL counts y from the bottom, while the copied pixels start below the top
                // border. With a target height of 1010, a border of 5 and 300 rows to copy, the
                // box starts at 705 and ends just under the top 5 rows.
                glScissor(border, target_h - border - copied_height, copied_width, copied_height);
                const bool drawn = render_tile(
                    tile_extents(grid, i, j, border, view_width, view_height, width, height), target_w, target_h);
                glDisable(GL_SCISSOR_TEST);
                left->push_back({slot, j * grid.tile_width, i * grid.tile_height, copied_width, copied_height,
                                 drawn || !blank_left});
                // Nothing is read in this mode, so the step is counted when the tile is drawn.
                if (progress) {
                    progress->step();
                }
                continue;
            }
            const int slot = static_cast<int>(pending.size());
            // If no further slot can be had, the tiles drawn so far are read now, which empties
            // the list and frees slot 0 for this tile. A painter with a single target therefore
            // alternates between drawing and reading.
            if (slot > 0 && !painter.use_slot(slot)) {
                take_pending();
            }
            // This also holds after the flush above. A painter that cannot select slot 0 falls
            // back to its one target.
            if (pending.empty() && !painter.use_slot(0)) {
                painter.make_current();
            }
            painter.clear_target();
            // Only the pixels that are copied are drawn (the border and what
            // lies beyond the rectangle are not): the tile's projection stays
            // that of the whole target, so they are the pixels a drawing of
            // the whole target gives.
            glEnable(GL_SCISSOR_TEST);
            glScissor(border, target_h - border - copied_height, copied_width, copied_height);
            const bool drawn = render_tile(tile_extents(grid, i, j, border, view_width, view_height, width, height),
                                           target_w, target_h);
            glDisable(GL_SCISSOR_TEST);
            pending.push_back({j * grid.tile_width, i * grid.tile_height, copied_width, copied_height, drawn});
            // Once each slot holds a tile, the batch must be read before a slot can be drawn into
            // again.
            if (pending.size() == static_cast<std::size_t>(canvas_drawing_painter_base::target_slots)) {
                take_pending();
            }
        }
    }
    // The last, partly filled batch is read before release gives up the targets. The list is empty
    // here when the tiles stay in their slots.
    take_pending();
    painter.release();
}

} // namespace

void paint_tiles(canvas_drawing_painter_base& painter, int width, int height, int tile_width, int tile_height,
                 int border, progress_indicator* progress, double view_width, double view_height,
                 const tile_render_function& render_tile, const tile_take_function& take_tile)
{
    // The callback here reports nothing about blank tiles, so the wrapper answers true and
    // blank_left is false: each tile is taken, even one that shows only the clear colour.
    tile_loop(
        painter, width, height, tile_width, tile_height, border, progress, view_width, view_height,
        [&](const tile_extent& e, int target_width, int target_height) {
            render_tile(e, target_width, target_height);
            return true;
        },
        take_tile, false);
}

void paint_tiles_of_picture(canvas_drawing_painter_base& painter, int width, int height, int tile_width,
                            int tile_height, int border, progress_indicator* progress, double view_width,
                            double view_height, const tile_drawing_function& render_tile,
                            const tile_take_function& take_tile)
{
    tile_loop(painter, width, height, tile_width, tile_height, border, progress, view_width, view_height, render_tile,
              take_tile, true);
}

int tile_count(int width, int height, int tile_width, int tile_height)
{
    const tile_grid grid = plan_tiles(width, height, tile_width, tile_height);
    return grid.columns * grid.rows;
}

std::vector<slot_tile> draw_tiles_into_slots(canvas_drawing_painter_base& painter, int width, int height,
                                             int tile_width, int tile_height, int border,
                                             progress_indicator* progress, double view_width, double view_height,
                                             const tile_drawing_function& render_tile, const std::vector<int>& tile_slots)
{
    std::vector<slot_tile> left;
    // The take function is empty because the slot mode never fills the pending list.
    tile_loop(painter, width, height, tile_width, tile_height, border, progress, view_width, view_height, render_tile,
              [](int, int, int, int, int, int) {}, true, &tile_slots, &left);
    return left;
}

void paint_tiles(canvas_drawing_painter_base& painter, QPainter& canvas, const QRect& rect, int tile_width,
                 int tile_height, int border, progress_indicator* progress, double view_width, double view_height,
                 const tile_render_function& render_tile)
{
    // Tile places are relative to the rectangle, so its left and top are added for the canvas.
    paint_tiles(painter, rect.width(), rect.height(), tile_width, tile_height, border, progress, view_width,
                view_height, render_tile, [&](int x, int y, int width, int height, int x_offset, int y_offset) {
                    painter.copy_tile(canvas, rect.left() + x, rect.top() + y, width, height, x_offset, y_offset);
                });
}

// Only the size and the near and far distances are read from proj; the extents handed to each tile
// are laid out evenly around the view's centre.
void paint_orthographic_view(canvas_drawing_painter_base& painter,
                             const std::vector<primitives::basic_object*>& primitives, const camera& cam,
                             const orthographic_projector& proj, QPainter& canvas, const QRect& rect, int tile_width,
                             int tile_height, int border, progress_indicator* progress, bool colour)
{
    opengl_renderer& renderer = get_renderer();
    orthographic_projector tile_projector;
    paint_tiles(painter, canvas, rect, tile_width, tile_height, border, progress, proj.width(), proj.height(),
                [&](const tile_extent& e, int target_width, int target_height) {
                    // The viewport is the whole target with its border, matching the extent; the
                    // scissor box alone limits what is written.
                    tile_projector.set_viewport(0, 0, target_width, target_height);
                    tile_projector.set_ortho_params(e.left, e.right, e.bottom, e.top,
                                                    proj.get_nearplane_distance(), proj.get_farplane_distance());
                    // The mode is put back after each tile, so the copying between tiles and the
                    // caller both find the former one.
                    render_mode* former = renderer.get_render_mode();
                    // The casts give both branches one pointer type, which the conditional
                    // operator needs.
                    renderer.set_render_mode(colour ? static_cast<render_mode*>(&get_color_mode())
                                                    : static_cast<render_mode*>(&get_black_and_white_mode()));
                    renderer.render_primitives(primitives, cam, tile_projector);
                    renderer.set_render_mode(former);
                });
}
