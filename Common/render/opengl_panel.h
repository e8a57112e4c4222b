// The 3D window's drawing surface: a GL panel that renders an object space
// through a camera and a projector with its own render mode (lighting at
// first), and hands its mouse events to an exchangeable mouse handler, moves
// with a button held as drags.
#pragma once

#include "Common/interaction/mouse_dispatch.h"
#include "Common/render/glpanel.h"

#include "util/refcount_ptr.h"

class camera;
class opengl_renderer;
class projector;
class render_mode;
class scene_space;

class opengl_panel : public glpanel
{
public:
    // The renderer is not owned.
    opengl_panel(QWidget* parent, opengl_renderer* renderer, bool software_format);
    ~opengl_panel() override;

    // The owner keeps these objects alive.
    void set_render_mode(render_mode* mode) { m_mode = mode; }
    render_mode* get_render_mode() const { return m_mode; }
    void set_camera(const camera* cam, const projector* proj);
    void set_object_space(scene_space* space) { m_space = space; }
    // Replaces the shared handler (the previous one is released).
    void set_mouse_handler(const refcount_ptr<mouse_handler>& handler);
    const refcount_ptr<mouse_handler>& get_mouse_handler() const { return m_handler; }
    bool button_down() const { return m_dispatch.button_held(); }

protected:
    // Without a space, camera or projector the panel shows its clear colour.
    void render() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    opengl_renderer* m_renderer;
    scene_space* m_space = nullptr;
    const camera* m_camera = nullptr;
    const projector* m_projector = nullptr;
    render_mode* m_mode;
    refcount_ptr<mouse_handler> m_handler;
    panel_mouse_dispatch m_dispatch;
};
