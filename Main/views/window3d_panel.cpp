// The 3D window's panel.
#include "Main/views/window3d_panel.h"

#include "Common/render/render_modes.h"

window3d_panel::window3d_panel(QWidget* parent, opengl_renderer* renderer, bool software_format)
    : opengl_panel(parent, renderer, software_format)
{
}

window3d_panel::~window3d_panel()
{
    // A base destructor can no longer reach this class's release_gl_resources(), so the multipass
    // view is released here, with the context current.
    if (has_context()) {
        makeCurrent();
        m_multipass_view.release();
        doneCurrent();
    }
}

void window3d_panel::set_view(scene_space* space, const camera* cam, const projector* proj)
{
    // render() hands these to the multipass view; the base class gets the same three for its own
    // drawing.
    m_space = space;
    m_camera = cam;
    m_projector = proj;
    set_object_space(space);
    set_camera(cam, proj);
}

void window3d_panel::render()
{
    render_mode* mode = get_render_mode();
    // Only the lit mode has passes; the others draw in one.
    if (m_multipass && m_space && m_camera && m_projector && mode == &get_lighting_mode()) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // The size is passed in device pixels: a panel 801 wide at ratio 1.5 gives 1201, the
        // fraction cut off.
        const qreal ratio = devicePixelRatioF();
        if (m_multipass_view.render(defaultFramebufferObject(), static_cast<int>(width() * ratio),
                                    static_cast<int>(height() * ratio), *m_space, *m_camera, *m_projector,
                                    *mode, white)) {
            return;
        }
    }
    // Also reached when the multipass view returns false, so the base class still draws the frame.
    opengl_panel::render();
}

void window3d_panel::release_gl_resources()
{
    m_multipass_view.release();
    opengl_panel::release_gl_resources();
}
