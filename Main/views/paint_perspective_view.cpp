// Tiled off-screen painting of perspective views.
#include "Main/views/paint_perspective_view.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/framebuffer.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/post_processor.h"
#include "Common/render/progress_indicator.h"

#include "graphics/projector.h"

#include <QRect>

#include <cmath>
#include <numbers>

// Paints a perspective view of any size in tiles, so no render target has to hold the whole
// picture. The view's extent in the near plane is worked out once; paint_tiles divides it and
// calls back with each tile's part, which is rendered with the same camera through a projector cut
// to that part. The renderer is shared, so its mode, mask and multipass setting are remembered
// first and put back.
void paint_perspective_view(canvas_drawing_painter_base& painter, scene_space& space, const camera& cam,
                            const perspective_projector& proj, QPainter& canvas, const QRect& rect,
                            int tile_size, int border, progress_indicator* progress, render_mode& mode)
{
    // The view in the near plane.
    const double near_plane = proj.get_nearplane_distance();
    // Dividing by 360 halves the angle and turns it into radians: 90 degrees at a near distance of
    // 10 gives 2 x 10 x tan(45°) = 20. A rectangle of 800 x 600 then makes the height 15.
    const double view_width = 2.0 * near_plane * std::tan(proj.get_hfov() * std::numbers::pi / 360.0);
    const double view_height = rect.width() > 0 ? view_width * rect.height() / rect.width() : 0.0;
    opengl_renderer& renderer = get_renderer();
    render_mode* former = renderer.get_render_mode();
    const std::uint32_t former_mask = renderer.get_category_mask();
    const bool former_multipass = renderer.multipass();
    persp_projector_ex tile_projector;
    paint_tiles(painter, canvas, rect, tile_size, tile_size, border, progress, view_width, view_height,
                [&](const tile_extent& e, int target_width, int target_height) {
                    tile_projector.set_viewport(0, 0, target_width, target_height);
                    // The tile's edges were measured at this near distance, so the same distance
                    // has to be passed here, or neighbouring tiles would not join.
                    tile_projector.set_perspective_params(e.left, e.right, e.bottom, e.top, near_plane,
                                                          proj.get_farplane_distance());
                    renderer.set_category_mask(10);
                    renderer.set_layers_respected(true);
                    renderer.set_render_mode(&mode);
                    // Multipass lighting sums its passes with the accumulation post
                    // processor in the target's second colour texture; a target
                    // without one has no accumulation buffer either, so it gets
                    // the single pass.
                    glutil::framebuffer* target =
                        painter.use_framebuffer() ? painter.get_framebuffer() : nullptr;
                    if (target) {
                        accumulation_post_processor accumulation(
                            target->color_texture(0), target->color_texture(1), target_width, target_height);
                        renderer.set_post_processor(&accumulation);
                        renderer.render(space, cam, tile_projector);
                        // Cleared for each tile, because the accumulation object ends with this
                        // block.
                        renderer.set_post_processor(nullptr);
                    } else {
                        renderer.set_multipass(false);
                        renderer.render(space, cam, tile_projector);
                        // Put back at once, so the switch to a single pass lasts for this tile
                        // only.
                        renderer.set_multipass(former_multipass);
                    }
                });
    renderer.set_render_mode(former);
    renderer.set_category_mask(former_mask);
}
