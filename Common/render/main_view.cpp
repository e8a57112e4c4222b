// The main view's render sequence.
#include "Common/render/main_view.h"

#include "Common/render/assistant_icons.h"
#include "Common/render/front_measures.h"
#include "Common/render/gl_headers.h"
#include "Common/render/kept_scene.h"
#include "Common/render/main_view_resources.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/plan_measures.h"
#include "Common/render/render_modes.h"
#include "Common/render/render_scene.h"
#include "Common/render/rulers.h"
#include "Common/render/view_markers.h"

#include "graphics/camera.h"
#include "graphics/projector.h"
#include "util/zel_assert.h"

namespace glutil {

// Draws the main view in two stages: the scene, either rendered or copied back from the kept
// picture, and then the overlays over it, in a fixed order. The camera, projector and switches set
// beforehand decide which overlays appear, several of them only under an orthographic projector.
// The category mask is handed in from outside; the function here works one out by comparing the
// camera with the space's own two, giving 22 for the top camera, 38 for the front one and 2 for
// any other.
std::uint32_t view_category_mask(const camera& cam, const scene_space& space)
{
    std::uint32_t mask = 2;
    if (cam == space.get_top_camera()) {
        mask |= 4 | 16;
    }
    if (cam == space.get_front_camera()) {
        mask |= 4 | 32;
    }
    return mask;
}

main_view::main_view(const camera* cam, const projector* proj) : m_camera(cam), m_projector(proj)
{
    // Both pointers are stored, not copied from, and render dereferences them, so the objects must
    // outlive their use here.
    ZEL_ASSERT(m_camera != 0);
    ZEL_ASSERT(m_projector != 0);
}

void main_view::set_camera(const camera* cam)
{
    m_camera = cam;
    ZEL_ASSERT(m_camera != 0);
}

void main_view::set_projector(const projector* proj)
{
    m_projector = proj;
    ZEL_ASSERT(m_projector != 0);
}

void main_view::render(opengl_renderer& renderer, scene_space* space, int width, int height,
                       const textured_eye& eye, kept_scene_picture* kept)
{
    glViewport(0, 0, width, height);
    if (!space) {
        return;
    }
    // The casts give both arms one pointer type, which the conditional operator needs.
    renderer.set_render_mode(m_shaders_only ? static_cast<render_mode*>(&get_color_mode_shaders())
                                             : static_cast<render_mode*>(&get_color_mode()));
    renderer.set_collect_ids(false);
    renderer.set_hide_ghosts(m_hide_ghosts);
    renderer.set_category_mask(m_category_mask);
    // Cameras are compared as objects, not by address, so a separate camera equal to the space's
    // front camera counts as front.
    const bool front = *m_camera == space->get_front_camera();
    const bool top = *m_camera == space->get_top_camera();
    renderer.set_layers_respected(front);
    if (kept && kept->enabled()) {
        const std::uint64_t key = kept->key_of(renderer.scene_key(*space, *m_camera, *m_projector), width, height);
        // A key of 0 never restores, so the scene is then drawn in the ordinary way.
        if (kept->restore(key)) {
            // The drawing state the scene's drawing leaves for the overlays.
            renderer.setup_view(*m_camera, *m_projector);
        } else {
            renderer.render(*space, *m_camera, *m_projector);
            // Must follow the scene directly, before any overlay: drawn may copy the framebuffer
            // as it stands, and overlays caught in the kept picture would come back with every
            // restore.
            kept->drawn(key, width, height);
        }
    } else {
        renderer.render(*space, *m_camera, *m_projector);
    }

    const overlay_context context{space, m_camera, m_projector, m_fonts, m_ruler_size};
    const bool ortho = dynamic_cast<const orthographic_projector*>(m_projector) != nullptr;
    if (m_bounding_boxes) {
        draw_placebox_frames(context);
    }
    if (m_measures && ortho && top) {
        draw_plan_measures(context);
    }
    if (draws_front_measures(*space)) {
        draw_front_measures(context);
    }
    if (m_rulers && ortho) {
        draw_rulers(context);
    }
    if (m_guides && ortho) {
        draw_guide_lines(context);
    }
    // Left out in the front view, and under any projector that is not orthographic.
    if (m_camera_marker && !front && ortho) {
        draw_camera_marker(context, eye);
    }
    if (m_assistant_icons) {
        draw_assistant_icons(*space, m_ruler_size);
    }
}

bool main_view::draws_front_measures(const scene_space& space) const
{
    return m_measures && dynamic_cast<const orthographic_projector*>(m_projector) != nullptr &&
           *m_camera == space.get_front_camera();
}

scene_assistant_icon* main_view::pick_assistant_icon(const scene_space* space, int x, int y, int width,
                                                     int height) const
{
    // The qualified name reaches the free function, which this member of the same name would
    // otherwise hide. Without a space there is nothing to pick.
    return space ? glutil::pick_assistant_icon(*space, m_ruler_size, x, y, width, height) : nullptr;
}

} // namespace glutil
