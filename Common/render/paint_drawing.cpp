// Off-screen painting of printable drawings.
#include "Common/render/paint_drawing.h"

#include "Common/render/canvas_painter.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/paint_orthographic_view.h"
#include "Common/render/render_modes.h"
#include "Common/render/tile_picture.h"

#include "graphics/indexedfaceset.h"
#include "graphics/projector.h"
#include "modelbase/debug.h"
#include "modelbase/printer/drawing.h"

#include <QRect>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Paints a printable drawing tile by tile through the shared renderer, and computes a key of the
// same picture by walking its primitives without drawing them. The painting entry points differ in
// where a finished tile goes and share one tile loop. The key takes camera and size from the same
// helper as the painting, so both see the same turned view. Both borrow the renderer: they set its
// mode and view culling for a walk and put the former values back afterwards.
bool usable_extent(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// The drawing's camera and size as painted: turned for a turned drawing.
struct drawing_view
{
    camera cam;
    vector3<double> size;
};

// Gives nothing when an extent is zero, negative, infinite or not a number, so callers can divide
// the size into tiles and build a projection from it without checking again.
std::optional<drawing_view> view_of(const printer::drawing& d, bool rotated)
{
    drawing_view view{d.get_camera(), d.get_size()};
    if (!usable_extent(view.size.x) || !usable_extent(view.size.y) || !usable_extent(view.size.z)) {
        return std::nullopt;
    }
    if (rotated) {
        // The old right becomes up: the picture turns counter-clockwise.
        view.cam.set_updir(cross(view.cam.get_direction(), view.cam.get_updir()));
        // For direction (0, 0, -1) and up (0, 1, 0) the cross product is (1, 0, 0), the old right.
        view.cam.set_scene_rotation(-90.0);
        // The extents follow the turned camera: 200 by 100 becomes 100 by 200, while the depth
        // stays as it is.
        std::swap(view.size.x, view.size.y);
    }
    return view;
}

// The tile loop of a drawing: each tile draws the drawing's primitives
// through its part of the view; `take` gets each tile, on a white picture
// each tile that drew something.
bool paint_drawing_tiles(canvas_drawing_painter_base& painter, const printer::drawing& d, int width, int height,
                         bool rotated, bool colour, int line_width_increment, progress_indicator* progress,
                         const tile_params& tiles, const tile_take_function& take, bool on_white,
                         const std::vector<int>* tile_slots = nullptr, std::vector<slot_tile>* left = nullptr)
{
    // A drawing without a usable size is logged and counts as done, with no tile painted.
    const std::optional<drawing_view> view = view_of(d, rotated);
    if (!view) {
        get_debug().log(DEBUG_ERROR, "The drawing \"" + d.get_title() + "\" has no size to paint");
        return true;
    }
    const camera& cam = view->cam;
    const vector3<double>& size = view->size;
    const glutil::context_keeper kept;
    painter.set_clear_color(1.0f, 1.0f, 1.0f);
    // This mode lives on the stack while the renderer keeps a plain pointer to the mode, so the
    // pointer must be taken back before the function returns; the tile callback does so after each
    // walk.
    black_and_white_mode black_and_white;
    black_and_white.set_line_width(line_width_increment);
    render_mode& mode = colour ? static_cast<render_mode&>(get_color_mode()) : black_and_white;
    opengl_renderer& renderer = get_renderer();
    // Each tile walks the same primitives: their places are worked out once.
    const opengl_renderer::transformation_memo transformations(renderer);
    orthographic_projector tile_projector;
    // Stays false until the painter first calls back for a tile, which is how the end of the
    // function tells whether painting got under way.
    bool set_up = false;
    // Draws one tile: the extent is the tile's part of the view in the drawing's units, the target
    // size its pixels. The result tells whether the walk drew any mesh.
    const auto render = [&](const tile_extent& e, int target_width, int target_height) {
        set_up = true;
        const std::uint64_t drawn = renderer.meshes_drawn();
        tile_projector.set_viewport(0, 0, target_width, target_height);
        // The depth range runs from the camera plane to the drawing's depth, the same for every
        // tile; just the four sides change.
        tile_projector.set_ortho_params(e.left, e.right, e.bottom, e.top, 0.0, size.z);
        render_mode* former = renderer.get_render_mode();
        const bool culled = renderer.view_culling();
        renderer.set_render_mode(&mode);
        // Each tile draws what can colour its pixels.
        renderer.set_view_culling(tiles.culled);
        renderer.render_primitives(d.get_primitives(), cam, tile_projector);
        renderer.set_view_culling(culled);
        renderer.set_render_mode(former);
        // The counter grows with each mesh drawn, so an unchanged value means an empty tile, for
        // instance one where culling left out every mesh.
        return renderer.meshes_drawn() != drawn;
    };
    // Needs both pointers; in this branch the tiles come back in the list and the take function is
    // not called.
    if (tile_slots && left) {
        *left = draw_tiles_into_slots(painter, width, height, tiles.width, tiles.height, tiles.border, progress,
                                      size.x, size.y, render, *tile_slots);
    } else if (on_white) {
        paint_tiles_of_picture(painter, width, height, tiles.width, tiles.height, tiles.border, progress, size.x,
                               size.y, render, take);
    } else {
        paint_tiles(painter, width, height, tiles.width, tiles.height, tiles.border, progress, size.x, size.y, render,
                    take);
    }
    // False means that there were pixels to paint but no tile was ever rendered. A picture of
    // width 0 has nothing to paint and gives true.
    return set_up || width <= 0 || height <= 0;
}

// Each mesh a walk would draw, with its matrix and flags, into a digest.
class picture_recorder : public mesh_recorder
{
public:
    // Keeps a reference to the digest and a pointer to the memo, so both must outlive the
    // recorder; a null memo makes it digest each face set in full.
    picture_recorder(util::digest& d, mesh_digests* digests) : m_digest(d), m_digests(digests) {}
    void record(const indexedfaceset& faceset, int draw_flags, bool transient) override
    {
        float modelview[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        // A zero's sign draws nothing apart (a camera elsewhere may give -0).
        for (const float v : modelview) {
            m_digest.add(v == 0.0f ? 0.0f : v);
        }
        m_digest.add(static_cast<std::int32_t>(draw_flags));
        m_digest.add(transient);
        // The memo is keyed by address, and a transient face set's address can soon belong to
        // another one, so those are digested directly. Keys made with a memo may not match keys
        // made without one.
        if (m_digests && !transient) {
            const util::digest::value arrays = m_digests->of(faceset);
            m_digest.add(arrays.high);
            m_digest.add(arrays.low);
            // The memo covers the arrays alone; the settings are added afresh at each visit, so a
            // change to them shows even when the stored array digest is reused.
            add_settings_to_digest(m_digest, faceset);
        } else {
            add_to_digest(m_digest, faceset);
        }
    }

private:
    util::digest& m_digest;
    mesh_digests* m_digests;
};

} // namespace

// Digests a mesh's arrays once per revision: an entry stored at revision 3 is returned while the
// mesh stays at 3 and replaced when it reaches 4. Revision 0 is recomputed at every call, so a
// value stored under it is never reused.
util::digest::value mesh_digests::of(const indexedfaceset& faceset)
{
    entry& e = m_entries[&faceset];
    if (e.revision != faceset.revision() || e.revision == 0) {
        util::digest arrays;
        add_arrays_to_digest(arrays, faceset);
        e.value = arrays.result();
        e.revision = faceset.revision();
    }
    return e.value;
}

bool paint_drawing(canvas_drawing_painter_base& painter, const printer::drawing& d, QPainter& canvas,
                   const QRect& rect, bool rotated, bool colour, int line_width_increment,
                   progress_indicator* progress, const tile_params& tiles)
{
    return paint_drawing_tiles(painter, d, rect.width(), rect.height(), rotated, colour, line_width_increment,
                               progress, tiles, [&](int x, int y, int width, int height, int x_offset, int y_offset) {
                                   // Tile positions count from the picture's corner, so the
                                   // rectangle's corner is added: with left 50, a tile at x 256
                                   // lands at 306.
                                   painter.copy_tile(canvas, rect.left() + x, rect.top() + y, width, height, x_offset,
                                                     y_offset);
                               }, false);
}

bool paint_drawing(canvas_drawing_painter_base& painter, const printer::drawing& d, tile_picture& picture,
                   int width, int height, bool rotated, bool colour, int line_width_increment,
                   progress_indicator* progress, const tile_params& tiles)
{
    return paint_drawing_tiles(painter, d, width, height, rotated, colour, line_width_increment, progress, tiles,
                               [&](int x, int y, int w, int h, int x_offset, int y_offset) {
                                   // This is the white-picture path, so the picture receives just
                                   // the tiles that drew something.
                                   picture.take(painter, x, y, w, h, x_offset, y_offset);
                               }, true);
}

bool draw_drawing_into_slots(canvas_drawing_painter_base& painter, const printer::drawing& d, int width, int height,
                             bool rotated, bool colour, int line_width_increment, progress_indicator* progress,
                             const tile_params& tiles, const std::vector<int>& tile_slots, std::vector<slot_tile>& left)
{
    // Cleared first, so the list is empty, not stale, when the drawing has no usable size.
    left.clear();
    return paint_drawing_tiles(painter, d, width, height, rotated, colour, line_width_increment, progress, tiles,
                               [](int, int, int, int, int, int) {}, true, &tile_slots, &left);
}

std::optional<util::digest::value> drawing_picture_key(const printer::drawing& d, int width, int height,
                                                       bool rotated, bool colour, int line_width_increment,
                                                       const tile_params& tiles, mesh_digests* digests)
{
    const std::optional<drawing_view> view = view_of(d, rotated);
    if (!view || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const glutil::context_keeper kept;
    // The recorder reads the model-view matrix back from OpenGL, so even a walk that draws nothing
    // needs a current context; without one there is no key.
    if (!glutil::make_background_context_current() || !glutil::init_glew()) {
        return std::nullopt;
    }
    util::digest digest;
    // The tile layout is part of the key, so the same drawing cut into other tiles gets another
    // key.
    for (const int v : {width, height, int(rotated), int(colour), line_width_increment, tiles.width, tiles.height,
                        tiles.border, int(tiles.culled), int(shaders_enabled())}) {
        digest.add(static_cast<std::int32_t>(v));
    }
    // The recorder digests model-view matrices but no projection, so the view's size has to enter
    // the key here, already swapped for a turned drawing.
    digest.add(view->size.x);
    digest.add(view->size.y);
    digest.add(view->size.z);
    black_and_white_mode black_and_white;
    black_and_white.set_line_width(line_width_increment);
    render_mode& mode = colour ? static_cast<render_mode&>(get_color_mode()) : black_and_white;
    opengl_renderer& renderer = get_renderer();
    const opengl_renderer::transformation_memo transformations(renderer);
    // The projection of the whole view; the tiles' projections follow from
    // the size and the tiles alone.
    orthographic_projector projector;
    projector.set_viewport(0, 0, width, height);
    // The view is centred on the camera's axis: a width of 2000 spans -1000 to 1000.
    projector.set_ortho_params(-view->size.x / 2, view->size.x / 2, -view->size.y / 2, view->size.y / 2, 0.0,
                               view->size.z);
    picture_recorder recorder(digest, digests);
    render_mode* former = renderer.get_render_mode();
    const bool culled = renderer.view_culling();
    renderer.set_render_mode(&mode);
    // Culling is off for this walk so that no mesh is left out of the key for lying outside the
    // view.
    renderer.set_view_culling(false);
    renderer.set_recorder(&recorder);
    renderer.render_primitives(d.get_primitives(), view->cam, projector);
    // The recorder is a local object, and while one is set the renderer draws nothing, so it must
    // be removed before anything else uses the shared renderer.
    renderer.set_recorder(nullptr);
    renderer.set_view_culling(culled);
    renderer.set_render_mode(former);
    return digest.result();
}
