// The main view's OpenGL panel until the main view render panel with its
// overlays takes its place: the current design drawn by the program's
// renderer in one pass (colour mode, or the shader colour mode with
// "ShadersOnly") through the camera, projector and category mask the main
// window hands it, and the panel's mouse events passed to the main window.
#pragma once

#include "Common/interaction/mouse_handler.h"
#include "Common/render/glpanel.h"

#include <cstdint>
#include <functional>

class camera;
class projector;
class scene_space;

class design_view_panel : public glpanel
{
public:
    design_view_panel(QWidget* parent, bool software_format);
    ~design_view_panel() override;

    // None is owned; without all three the panel shows its clear colour.
    void set_object_space(scene_space* space) { m_space = space; }
    void set_camera(const camera* cam) { m_camera = cam; }
    void set_projector(const projector* proj) { m_projector = proj; }
    void set_category_mask(std::uint32_t mask) { m_mask = mask; }
    void set_shaders_only(bool on) { m_shaders_only = on; }

    // The owner's handlers of the panel's mouse events (positions in panel pixels).
    std::function<void(shift_state, int, int)> on_mouse_move;
    std::function<void(mouse_button, shift_state, int, int)> on_mouse_down;
    std::function<void(mouse_button, shift_state, int, int)> on_mouse_up;
    std::function<void()> on_click;
    std::function<void()> on_double_click;

protected:
    void render() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    scene_space* m_space = nullptr;
    const camera* m_camera = nullptr;
    const projector* m_projector = nullptr;
    std::uint32_t m_mask = 2;
    bool m_shaders_only = false;
    bool m_pressed_here = false;
};
