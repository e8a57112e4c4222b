// Off-screen painting of printable drawings.
#include "Common/render/paint_drawing.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/gl_context.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/render_modes.h"

#include "graphics/projector.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawing.h"

#include <QRect>

#include <cmath>
#include <utility>

namespace {

bool usable_extent(double v)
{
    return std::isfinite(v) && v > 0.0;
}

} // namespace

bool paint_drawing(canvas_drawing_painter_base& painter, const printer::drawing& d, QPainter& canvas,
                   const QRect& rect, bool rotated, bool colour, int line_width_increment,
                   progress_indicator* progress, const tile_params& tiles)
{
    vector3<double> size = d.get_size();
    if (!usable_extent(size.x) || !usable_extent(size.y) || !usable_extent(size.z)) {
        get_debug().log(DEBUG_ERROR, "The drawing \"" + d.get_title() + "\" has no size to paint");
        return true;
    }
    camera cam = d.get_camera();
    if (rotated) {
        // The old right becomes up: the picture turns counter-clockwise.
        cam.set_updir(cross(cam.get_direction(), cam.get_updir()));
        cam.set_scene_rotation(-90.0);
        std::swap(size.x, size.y);
    }
    const glutil::context_keeper kept;
    painter.set_clear_color(1.0f, 1.0f, 1.0f);
    black_and_white_mode black_and_white;
    black_and_white.set_line_width(line_width_increment);
    render_mode& mode = colour ? static_cast<render_mode&>(get_color_mode()) : black_and_white;
    opengl_renderer& renderer = get_renderer();
    orthographic_projector tile_projector;
    bool set_up = false;
    paint_tiles(painter, canvas, rect, tiles.width, tiles.height, tiles.border, progress, size.x, size.y, [&](const tile_extent& e, int target_width, int target_height) {
                    set_up = true;
                    tile_projector.set_viewport(0, 0, target_width, target_height);
                    tile_projector.set_ortho_params(e.left, e.right, e.bottom, e.top, 0.0, size.z);
                    render_mode* former = renderer.get_render_mode();
                    const bool culled = renderer.view_culling();
                    renderer.set_render_mode(&mode);
                    // Each tile draws what can colour its pixels.
                    renderer.set_view_culling(tiles.culled);
                    renderer.render_primitives(d.get_primitives(), cam, tile_projector);
                    renderer.set_view_culling(culled);
                    renderer.set_render_mode(former);
                });
    return set_up || rect.width() <= 0 || rect.height() <= 0;
}
