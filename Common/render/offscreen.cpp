// Off-screen rendering of an object space into an image.
#include "Common/render/offscreen.h"

#include "Common/render/diagnostics.h"
#include "Common/render/framebuffer.h"
#include "Common/render/gl_context.h"
#include "Common/render/gl_error.h"
#include "Common/render/gl_headers.h"
#include "Common/render/gl_info.h"
#include "Common/render/image_readback.h"
#include "Common/render/opengl_renderer.h"

#include "graphics/bitmap.h"
#include "graphics/projector.h"

#include <QPainter>

#include <fstream>
#include <memory>

// Draws a scene into a temporary framebuffer with the shared renderer, reads the pixels back and
// returns them as a QImage; a second function paints part of such an image onto a canvas. The work
// needs a current context first, then the framebuffer, then the render and the read while the
// framebuffer is still bound. Failures along the way are turned into render_exception.
render_exception::~render_exception() = default;

namespace {

QImage::Format image_format(int bits_per_pixel)
{
    switch (bits_per_pixel) {
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB888;
    case 32:
        return QImage::Format_RGB32;
    default:
        throw render_exception("::ChoosePixelFormat failed", 0);
    }
}

void write_bitmap_gl_info()
{
    std::ofstream out(glutil::diagnostics_dir() / "glinfo_bitmap.txt", std::ios::binary | std::ios::trunc);
    if (!out) {
        return;
    }
    glutil::write_gl_info(out);
    out << "\nnpf = " << glutil::query_gl_info().current_format;
}

} // namespace

QImage render_to_bitmap(scene_space& space, const camera& cam, const projector& proj, int bits_per_pixel)
{
    double vx, vy, vw, vh;
    proj.get_viewport(vx, vy, vw, vh);
    const int width = static_cast<int>(vw);
    const int height = static_cast<int>(vh);
    // Looked up before the first OpenGL call, so an unsupported depth throws without having
    // touched the context.
    const QImage::Format format = image_format(bits_per_pixel);
    // The background context: one a view or the window compositor left
    // current may have no drawable surface any more, or its own program bound.
    if (!glutil::make_background_context_current()) {
        throw render_exception("wglMakeCurrent failed", 0);
    }
    write_bitmap_gl_info();
    std::unique_ptr<glutil::framebuffer> target;
    try {
        target = std::make_unique<glutil::framebuffer>(width, height);
    } catch (const glutil::gl_error&) {
        throw render_exception("::Create dib failed", 0);
    }
    // The viewport belongs to the context, not to the framebuffer, so a change made while the
    // target is bound would outlast it. It is saved here and put back after the release.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    target->bind();
    glClearColor(offscreen_background[0], offscreen_background[1], offscreen_background[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    opengl_renderer& renderer = get_renderer();
    // The renderer is shared and keeps this mask after the call. 10 is 8 + 2, and with bit 8 set
    // draw_scene leaves out the remarks.
    renderer.set_category_mask(10);
    renderer.render(space, cam, proj);
    glFinish();
    graphics::bitmap pixels;
    target->read(pixels);
    target->release();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return glutil::to_image(pixels).convertToFormat(format);
}

void blit_bitmap(QPainter& target, const QImage& bitmap, int x, int y, int width, int height)
{
    target.drawImage(QPoint(x, y), bitmap, QRect(0, 0, width, height));
}
