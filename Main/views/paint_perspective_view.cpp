// Tiled off-screen painting of perspective views.
#include "Main/views/paint_perspective_view.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/progress_indicator.h"

#include "graphics/projector.h"
#include "util/zel_assert.h"

#include <QRect>

#include <cmath>
#include <numbers>

void paint_perspective_view(canvas_drawing_painter_base& painter, scene_space& space, const camera& cam,
                            const perspective_projector& proj, QPainter& canvas, const QRect& rect,
                            int tile_size, int border, progress_indicator* progress, render_mode& mode)
{
    ZEL_ASSERT(progress != nullptr);
    const int width = rect.width();
    const int height = rect.height();
    const tile_grid grid = plan_tiles(width, height, tile_size, tile_size);
    progress->set_range(0, grid.columns * grid.rows);
    progress->set_step(1);
    if (width <= 0 || height <= 0 || grid.tile_width <= 0 || grid.tile_height <= 0 ||
        !painter.Setup({grid.tile_width, grid.tile_height, border})) {
        painter.release();
        return;
    }
    // The view in the near plane.
    const double near_plane = proj.get_nearplane_distance();
    const double view_width = 2.0 * near_plane * std::tan(proj.get_hfov() * std::numbers::pi / 360.0);
    const double view_height = view_width * height / width;
    const float* clear = painter.get_clear_color();
    persp_projector_ex tile_projector;
    tile_projector.set_viewport(0, 0, grid.tile_width + 2 * border, grid.tile_height + 2 * border);
    opengl_renderer& renderer = get_renderer();
    render_mode* former = renderer.get_render_mode();
    const std::uint32_t former_mask = renderer.get_category_mask();
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            const tile_extent e = tile_extents(grid, i, j, border, view_width, view_height, width, height);
            painter.make_current();
            glClearColor(clear[0], clear[1], clear[2], 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            tile_projector.set_perspective_params(e.left, e.right, e.bottom, e.top, near_plane,
                                                  proj.get_farplane_distance());
            renderer.set_category_mask(10);
            renderer.set_layers_respected(true);
            renderer.set_render_mode(&mode);
            renderer.render(space, cam, tile_projector);
            glFinish();
            painter.copy_tile(canvas, rect.left() + j * grid.tile_width, rect.top() + i * grid.tile_height,
                              grid.tile_width, grid.tile_height, border, border);
            progress->step();
        }
    }
    renderer.set_render_mode(former);
    renderer.set_category_mask(former_mask);
    painter.release();
}
