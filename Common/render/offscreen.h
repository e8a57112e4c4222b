// Off-screen pictures of an object space (the 3D window's map, the order
// list's preview of an order's room): rendered into a framebuffer object of
// the shared context and returned as an image, which copies share; and the
// copy of such an image onto a canvas.
#pragma once

#include <exception>

#include <QImage>

class QPainter;
class camera;
class projector;
class scene_space;

// A failed step of an off-screen render: a fixed text and a system error code (0 when none).
class render_exception : public std::exception
{
public:
    render_exception(const char* message, unsigned code) noexcept : m_message(message), m_code(code) {}
    ~render_exception() override;
    const char* what() const noexcept override { return m_message; }
    unsigned code() const noexcept { return m_code; }

private:
    const char* m_message;
    unsigned m_code;
};

// The background of off-screen pictures: (0.39, 0.42, 0.55).
inline constexpr float offscreen_background[3] = {0.39f, 0.42f, 0.55f};

// Renders the space with the camera and projector (category mask 10, the
// renderer's current mode and options) into an image of the projector's
// viewport size, on the background colour. bits_per_pixel 16, 24 or 32 gives
// an RGB16, RGB888 or RGB32 image; another value throws "::ChoosePixelFormat
// failed". No context: "wglMakeCurrent failed"; no framebuffer of that size:
// "::Create dib failed". Writes "glinfo_bitmap.txt" (the information text of
// the context, then "npf = " and its configuration number). The context that
// was current stays current.
QImage render_to_bitmap(scene_space& space, const camera& cam, const projector& proj, int bits_per_pixel);

// Copies width x height pixels of the image from its top left corner onto the canvas at (x, y).
void blit_bitmap(QPainter& target, const QImage& bitmap, int x, int y, int width, int height);
