// An off-screen framebuffer object: one or two RGBA colour textures and a
// combined depth and stencil buffer. Views render into it for pictures,
// picking and tests; the accumulation post processor uses the second texture.
#pragma once

#include <cstdint>

namespace graphics {
class bitmap;
}

namespace glutil {

class framebuffer
{
public:
    // Needs a current context; throws gl_error when the object is incomplete.
    // With `depth_of` (at least as large; not owned, and it must outlive this
    // one) the depth and stencil are that framebuffer's, shared: targets
    // drawn one after the other, whose depth matters only while each is
    // drawn, need one depth buffer between them.
    framebuffer(int width, int height, int color_attachments = 1, const framebuffer* depth_of = nullptr);
    ~framebuffer();
    framebuffer(const framebuffer&) = delete;
    framebuffer& operator=(const framebuffer&) = delete;

    // Binds it for drawing and reading (attachment 0) and sets the viewport to
    // its size; release() binds the previously bound framebuffer again.
    void bind();
    void release();

    int width() const { return m_width; }
    int height() const { return m_height; }
    unsigned color_texture(int attachment) const { return m_textures[attachment]; }
    // The OpenGL name of the framebuffer object.
    unsigned name() const { return m_framebuffer; }

    // Colour attachment 0 as RGBA, row 0 the bottom row.
    void read(graphics::bitmap& out) const;
    // The rectangle of colour attachment 0 from (x, y) (counted from the
    // bottom left) as 32-bit pixels in the byte order blue, green, red,
    // alpha (the order of Qt's 32-bit images in memory), row 0 its bottom
    // row; out holds width x height pixels.
    void read_bgra(int x, int y, int width, int height, unsigned char* out) const;
    // The same rectangle in the attachment's own byte order (red, green,
    // blue, alpha): read without a conversion of each pixel.
    void read_rgba(int x, int y, int width, int height, unsigned char* out) const;

    // How many framebuffers were made since the program started (tests).
    static std::uint64_t made();

    // Forgets its OpenGL objects without deleting them (their context is gone
    // or cannot be made current: another context's objects of the same names
    // must not go); the destructor then makes no OpenGL call.
    void abandon();

private:
    void read_rect(int x, int y, int width, int height, unsigned format, unsigned char* out) const;

    int m_width;
    int m_height;
    unsigned m_framebuffer = 0;
    unsigned m_textures[2] = {0, 0};
    unsigned m_depth_stencil = 0;
    bool m_owns_depth_stencil = true;
    int m_previous = 0;
};

} // namespace glutil
