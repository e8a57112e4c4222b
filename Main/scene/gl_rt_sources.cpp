// The ray tracer's picking pass and texture source on OpenGL.
#include "Main/scene/gl_rt_sources.h"

#include "Common/render/gl_context.h"
#include "Common/render/gl_headers.h"
#include "Common/render/opengl_renderer.h"
#include "Common/render/texture_manager_gl.h"
#include "Main/views/view_scene.h"

namespace scene {

gl_pick_pass::~gl_pick_pass() = default;

void gl_pick_pass::run(const camera& cam, const projector& proj, std::vector<primitives::basic_object*>& image,
                       std::vector<primitives::basic_object*>& drawn)
{
    image.clear();
    drawn.clear();
    // The background context: whatever another part left current (the
    // window's compositor, with its own program bound and blending on) would
    // give a picture without a primitive in it.
    if (!glutil::make_background_context_current()) {
        return;
    }
    const std::uint32_t former_mask = m_renderer->get_category_mask();
    m_renderer->set_category_mask(views::view_3d_category_mask);
    m_renderer->pick_image(*m_space, cam, proj, image);
    m_renderer->set_category_mask(former_mask);
    drawn = m_renderer->get_pick_table();
}

gl_texture_source::~gl_texture_source() = default;

void gl_texture_source::read_texture(unsigned name, views::texture_data& out)
{
    out = views::texture_data();
    if (name == 0 || !glutil::make_background_context_current()) {
        return;
    }
    glutil::ready_texture(name);
    if (!glIsTexture(name)) {
        return;
    }
    GLint former = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &former);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (width > 0 && height > 0) {
        out.width = width;
        out.height = height;
        out.pixels.resize(std::size_t(width) * std::size_t(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(former));
}

} // namespace scene
