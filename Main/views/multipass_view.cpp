// Multipass lighting in a window through the accumulation post processor.
#include "Main/views/multipass_view.h"

#include "Common/render/framebuffer.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/post_processor.h"

#include "modelbase/debug.h"

namespace views {

// Draws a scene off screen, summing its lighting passes, and copies the result to the target. The
// framebuffer is kept between calls and made anew when the size changes, so repeated frames of one
// size reuse it.
multipass_view::multipass_view() = default;

multipass_view::~multipass_view() = default;

void multipass_view::release()
{
    m_buffer.reset();
}

bool multipass_view::render(unsigned target, int width, int height, scene_space& space, const camera& cam,
                            const projector& proj, render_mode& mode, const float clear[3])
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (!m_buffer || m_buffer->width() != width || m_buffer->height() != height) {
        // Dropped before the new one is made, so after a failure the pointer is null and the next
        // call tries again.
        m_buffer.reset();
        try {
            m_buffer = std::make_unique<glutil::framebuffer>(width, height, 2);
        } catch (const glutil::gl_error& e) {
            get_debug().log(DEBUG_ERROR, std::string("multipass view: ") + e.what());
            return false;
        }
    }
    m_buffer->bind();
    glClearColor(clear[0], clear[1], clear[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    opengl_renderer& renderer = get_renderer();
    accumulation_post_processor accumulation(m_buffer->color_texture(0), m_buffer->color_texture(1), width,
                                             height);
    render_mode* former = renderer.get_render_mode();
    renderer.set_post_processor(&accumulation);
    renderer.set_category_mask(10);
    renderer.set_layers_respected(true);
    renderer.set_render_mode(&mode);
    renderer.render(space, cam, proj);
    renderer.set_render_mode(former);
    // The post processor is a local object, so the renderer must let go of its address before this
    // method returns.
    renderer.set_post_processor(nullptr);
    // Only the draw binding moves to the target; the blit still reads from the off-screen
    // framebuffer bound above.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_buffer->release();
    return true;
}

} // namespace views
