// Framebuffer objects with texture colour attachments.
#include "Common/render/framebuffer.h"

#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"

#include "graphics/bitmap.h"

#include <atomic>
#include <string>

namespace glutil {

namespace {

// Builds an off-screen drawing target in the constructor, directs drawing to it between bind() and
// release(), and copies the pixels of colour attachment 0 out through the read methods. The
// constructor and the read methods put back the binding they found before they return, while
// bind() keeps it in the object until release(). Making, using and deleting the objects needs
// their context current. The counter is shared by the whole process and atomic, so framebuffers
// made on several threads are all counted.
std::atomic<std::uint64_t> framebuffers_made{0};

} // namespace

framebuffer::framebuffer(int width, int height, int color_attachments, const framebuffer* depth_of)
    : m_width(width), m_height(height)
{
    // 0xFFFF is the largest size that fits the unsigned short to which read() casts width and
    // height; 65536 would become 0 there. The check precedes the first OpenGL call, so a refused
    // size leaves nothing to delete and is not counted.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || color_attachments < 1 ||
        color_attachments > 2 || (depth_of && (depth_of->m_width < width || depth_of->m_height < height))) {
        ZEL_THROW_GL("framebuffer of " + std::to_string(width) + " x " + std::to_string(height) + " with " +
                     std::to_string(color_attachments) + " colour attachments refused");
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    ++framebuffers_made;
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenTextures(color_attachments, m_textures);
    for (int i = 0; i < color_attachments; ++i) {
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, m_textures[i], 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    if (depth_of) {
        m_depth_stencil = depth_of->m_depth_stencil;
        m_owns_depth_stencil = false;
    } else {
        glGenRenderbuffers(1, &m_depth_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth_stencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run for an object whose constructor throws, so the names are
        // deleted here. A depth buffer borrowed from depth_of stays, since that framebuffer still
        // uses it.
        if (m_owns_depth_stencil) {
            glDeleteRenderbuffers(1, &m_depth_stencil);
        }
        glDeleteTextures(color_attachments, m_textures);
        glDeleteFramebuffers(1, &m_framebuffer);
        ZEL_THROW_GL("framebuffer object incomplete (status " + std::to_string(status) + ")");
    }
}

std::uint64_t framebuffer::made()
{
    return framebuffers_made;
}

framebuffer::~framebuffer()
{
    if (m_framebuffer == 0) {
        return;
    }
    if (m_owns_depth_stencil) {
        glDeleteRenderbuffers(1, &m_depth_stencil);
    }
    // With one attachment the second name keeps its initial 0, which tells how many textures there
    // are to delete.
    glDeleteTextures(m_textures[1] ? 2 : 1, m_textures);
    glDeleteFramebuffers(1, &m_framebuffer);
}

void framebuffer::abandon()
{
    m_framebuffer = 0;
    m_textures[0] = 0;
    m_textures[1] = 0;
    m_depth_stencil = 0;
    m_owns_depth_stencil = false;
}

void framebuffer::bind()
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // There is room for one saved binding: a second bind() before release() would save this
    // framebuffer as its own predecessor and lose the outer one.
    m_previous = previous;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, m_width, m_height);
}

void framebuffer::release()
{
    // The viewport stays as bind() set it, so a caller that goes on drawing elsewhere sets its
    // own.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
}

void framebuffer::read(graphics::bitmap& out) const
{
    // The pixels go into a local bitmap of the framebuffer's size and are swapped in at the end,
    // so the caller's bitmap may have any size before.
    graphics::bitmap image(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height));
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.begin());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    out.swap(image);
}

void framebuffer::read_bgra(int x, int y, int width, int height, unsigned char* out) const
{
    read_rect(x, y, width, height, GL_BGRA, out);
}

void framebuffer::read_rgba(int x, int y, int width, int height, unsigned char* out) const
{
    read_rect(x, y, width, height, GL_RGBA, out);
}

void framebuffer::read_rect(int x, int y, int width, int height, unsigned format, unsigned char* out) const
{
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Pixels take four bytes in both formats, so rows at alignment 4 follow each other without
    // padding, as the width x height buffer expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, static_cast<GLenum>(format), GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace glutil
