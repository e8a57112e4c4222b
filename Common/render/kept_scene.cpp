// The kept scene picture: copies between the view's framebuffer and a
// framebuffer object of the same size and formats.
#include "Common/render/kept_scene.h"

#include "Common/render/framebuffer.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"

#include "modelbase/debug.h"

#include <bit>

namespace {

// Copies the whole picture (colour, depth and stencil) between two
// framebuffers of the size; false when OpenGL refused (formats that differ).
bool copy_scene_picture(unsigned from, unsigned to, int width, int height)
{
    // Errors left by earlier calls are drained first, so that the check after the blit reports on
    // this copy alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint read = 0;
    GLint draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    // A blit obeys the scissor test, so one left on would copy only part of the picture. It is put
    // back at the end, as are both bindings; the write masks stay fully open.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Depth and stencil can only be blitted with GL_NEAREST, and the equal rectangles make it a
    // pixel for pixel copy.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    const GLenum error = glGetError();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
    return error == GL_NO_ERROR;
}

} // namespace

namespace glutil {

kept_scene_picture::kept_scene_picture() = default;
kept_scene_picture::~kept_scene_picture()
{
    // The owner releases the copy with its context current; without one the
    // names are left to the share group.
    if (m_copy) {
        forget();
    }
}

void kept_scene_picture::set_enabled(bool on)
{
    m_enabled = on;
}

void kept_scene_picture::set_background(const float* rgb)
{
    std::uint64_t background = 0;
    for (int i = 0; i < 3; ++i) {
        background = background << 21 ^ std::bit_cast<std::uint32_t>(rgb[i]);
    }
    m_background = background;
}

std::uint64_t kept_scene_picture::key_of(std::uint64_t scene_key, int width, int height) const
{
    // Zero stands for no picture: restore and keep refuse it, and drawn never takes it for a
    // repeat.
    if (!m_enabled || scene_key == 0 || width <= 0 || height <= 0) {
        return 0;
    }
    std::uint64_t key = scene_key;
    // The width sits in the high half, so 800 by 600 and 600 by 800 give different values.
    for (const std::uint64_t value : {static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height),
                                      m_background}) {
        key ^= value;
        key *= 0x100000001b3ull;
        key ^= key >> 29;
    }
    // A hash that happens to come out as 0 becomes 1, as 0 is reserved.
    return key == 0 ? 1 : key;
}

bool kept_scene_picture::restore(std::uint64_t key)
{
    if (key == 0 || key != m_key || !m_copy) {
        return false;
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The copy's own size serves here, since the size is part of the key that just matched.
    if (!copy_scene_picture(m_copy->name(), static_cast<unsigned>(bound), m_copy->width(), m_copy->height())) {
        get_debug().log(DEBUG_ERROR, "The view's kept picture could not be copied back: it draws its scene each time");
        m_enabled = false;
        drop();
        return false;
    }
    ++m_restores;
    return true;
}

void kept_scene_picture::drawn(std::uint64_t key, int width, int height)
{
    ++m_draws;
    // With the same key at each paint, the first only notes it, the second keeps the picture and
    // the third can restore it. A paint under another key in between starts this over.
    const bool again = key != 0 && key == m_last_drawn;
    m_last_drawn = key;
    if (again) {
        keep(key, width, height);
    } else {
        m_key = 0;
    }
}

void kept_scene_picture::keep(std::uint64_t key, int width, int height)
{
    // Cleared before the copy is touched, so that any early return leaves no key matching a
    // picture half replaced or missing.
    m_key = 0;
    if (key == 0) {
        return;
    }
    try {
        if (!m_copy || m_copy->width() != width || m_copy->height() != height) {
            // The old copy goes before the new one is made, so the two never take up memory
            // together, and a throwing constructor leaves the pointer null.
            m_copy.reset();
            m_copy = std::make_unique<framebuffer>(width, height);
        }
    } catch (const gl_error& e) {
        get_debug().log(e);
        m_enabled = false;
        return;
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (!copy_scene_picture(static_cast<unsigned>(bound), m_copy->name(), width, height)) {
        get_debug().log(DEBUG_ERROR, "The view's picture could not be kept: it draws its scene each time");
        m_enabled = false;
        return;
    }
    // Set only once the blit has succeeded; from here on restore accepts the copy.
    m_key = key;
    ++m_keeps;
}

void kept_scene_picture::release()
{
    m_copy.reset();
    m_key = 0;
    m_last_drawn = 0;
}

void kept_scene_picture::forget()
{
    // The framebuffer's destructor would delete names of a context that is gone.
    static_cast<void>(m_copy.release());
    m_key = 0;
    m_last_drawn = 0;
}

} // namespace glutil
