// The main view's panel (and the perspective dialog's): a GL panel that draws
// the current design with the main view's picture and overlays through the
// camera and projector its owner hands it before each repaint, and that
// passes its mouse events to its owner.
#pragma once

#include "Common/render/assistant_icons.h"
#include "Common/render/glpanel.h"
#include "Common/render/kept_scene.h"
#include "Common/render/main_view.h"
#include "Common/render/qt_mouse.h"

#include <functional>
#include <vector>

class glrenderpanel : public glpanel
{
public:
    // Neither camera nor projector may be null; the owner keeps them alive.
    glrenderpanel(QWidget* parent, const camera* cam, const projector* proj, bool software_format);
    ~glrenderpanel() override;

    glutil::main_view& view() { return m_view; }
    const glutil::main_view& view() const { return m_view; }
    void set_camera(const camera* cam) { m_view.set_camera(cam); }
    void set_projector(const projector* proj) { m_view.set_projector(proj); }
    void set_category_mask(std::uint32_t mask) { m_view.set_category_mask(mask); }
    void set_rulers(bool on) { m_view.set_rulers(on); }
    void set_guides(bool on) { m_view.set_guides(on); }
    void set_camera_marker(bool on) { m_view.set_camera_marker(on); }
    void set_measures(bool on) { m_view.set_measures(on); }
    void set_bounding_boxes(bool on) { m_view.set_bounding_boxes(on); }
    bool get_bounding_boxes() const { return m_view.get_bounding_boxes(); }
    void set_assistant_icons(bool on) { m_view.set_assistant_icons(on); }
    bool get_assistant_icons() const { return m_view.get_assistant_icons(); }
    void set_ruler_size(int pixels) { m_view.set_ruler_size(pixels); }
    int get_ruler_size() const { return m_view.get_ruler_size(); }

    // The picture of the scene kept between paints (on unless switched off).
    glutil::kept_scene_picture& kept_scene() { return m_kept; }

    // The current design's object space (not owned; null: nothing to draw).
    void set_object_space(scene_space* space) { m_space = space; }
    scene_space* get_object_space() const { return m_space; }

    // The assistant icon under the panel point, or null.
    scene_assistant_icon* pick_assistant_icon(int x, int y);
    // The assistant icons the panel shows, in panel pixels (none while it shows none).
    std::vector<glutil::icon_place> assistant_icon_places() const;

    // The owner's handlers of the panel's mouse events.
    std::function<void(const mouse_event_args&)> on_mouse_move;
    std::function<void(const mouse_event_args&)> on_mouse_down;
    std::function<void(const mouse_event_args&)> on_mouse_up;
    std::function<void(const mouse_event_args&)> on_click;
    std::function<void(const mouse_event_args&)> on_double_click;

protected:
    void initializeGL() override;
    void render() override;
    void release_gl_resources() override;
    void ready_first_draws() override;
    void prepare_first_draws() override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The labels' fonts of the panel's context, made once it has none.
    void ready_fonts();

    glutil::main_view m_view;
    glutil::kept_scene_picture m_kept;
    scene_space* m_space = nullptr;
};
