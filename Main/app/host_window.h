// host_window: what the host object forwards to the program's main window
// (cursors, the feedback panel, the left panel, the main view with its tools,
// camera, projector and picking). The main window implements it and registers
// itself with the host object.
#pragma once

#include <string>
#include <vector>

class QWidget;
class camera;
class mouse_handler;
class projector;

namespace primitives {
class basic_object;
}

namespace zel {

class object;

class host_window
{
public:
    virtual ~host_window();
    virtual void set_cursor(const std::string& cursor_name) = 0;
    virtual void show_feedback(int kind, bool show, const std::string& text, const std::string& picture_file) = 0;
    virtual QWidget* get_left_panel() = 0;
    virtual void refresh() = 0;

    // The main view's tools: the current tool (null: none), the default tool,
    // and the neutral (standard) tool.
    virtual void set_mouse_handler(mouse_handler* handler) = 0;
    virtual void restore_default_mouse_handler() = 0;
    virtual void select_neutral_mode() = 0;
    // The main view's current camera and projector; 0 front view, 1 top view.
    virtual camera* get_view_camera() = 0;
    virtual projector* get_view_projector() = 0;
    virtual void set_view(int view) = 0;
    // Picking in the current design at a view point (see design_pick.h).
    virtual primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) = 0;
    virtual object* pick_object(int x, int y, const camera& cam, const projector& proj) = 0;
    virtual int pick_objects(int x, int y, const camera& cam, const projector& proj, std::vector<object*>& out) = 0;
};

} // namespace zel
