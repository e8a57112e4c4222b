// The 3D window's panel: the 3D window panel, drawing multipass lighting
// through an off-screen framebuffer where the passes are summed.
#pragma once

#include "Main/views/multipass_view.h"

#include "Common/render/opengl_panel.h"

class window3d_panel : public opengl_panel
{
public:
    window3d_panel(QWidget* parent, opengl_renderer* renderer, bool software_format);
    ~window3d_panel() override;

    // What the panel draws; the owner keeps them alive.
    void set_view(scene_space* space, const camera* cam, const projector* proj);
    // The renderer's multipass switch as the window sets it.
    void set_multipass(bool on) { m_multipass = on; }

protected:
    void render() override;
    void release_gl_resources() override;

private:
    views::multipass_view m_multipass_view;
    scene_space* m_space = nullptr;
    const camera* m_camera = nullptr;
    const projector* m_projector = nullptr;
    bool m_multipass = false;
};
