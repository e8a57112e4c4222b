// host_window: what the host object and the design model ask of the
// program's main window (cursors, the feedback panel, the left panel, the
// main view with its tools, camera, projector and picking, and bringing
// itself in line with the design). The main window
// implements it and registers itself with the host object.
#pragma once

#include <string>
#include <vector>

class QMenu;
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
    // and the neutral (standard) tool. A window without a view ignores them.
    virtual void set_mouse_handler(mouse_handler*) {}
    virtual void restore_default_mouse_handler() {}
    virtual void select_neutral_mode() {}
    // The main view's current camera and projector (null without a view);
    // 0 front view, 1 top view.
    virtual camera* get_view_camera() { return nullptr; }
    virtual projector* get_view_projector() { return nullptr; }
    virtual void set_view(int) {}
    // The main view's right-click menu at the view point: with fill and an
    // object, filled for that object first (no menu when fill has no object);
    // without fill, shown as it is. Nothing without a view.
    virtual void show_context_menu(int, int, bool, object*) {}
    // The right-click menu itself, for a caller that fills it; null without a view.
    virtual QMenu* get_context_menu() { return nullptr; }
    // The text of one status-bar panel; an index outside the panels is ignored.
    virtual void set_status_text(int, const std::string&) {}
    // The program's icon from the picture file; a file that cannot be read is logged.
    virtual void load_application_icon(const std::string&) {}
    // Picking in the current design at a view point (see design_pick.h);
    // nothing without a view.
    virtual primitives::basic_object* pick_primitive(int, int, const camera&, const projector&) { return nullptr; }
    virtual object* pick_object(int, int, const camera&, const projector&) { return nullptr; }
    virtual int pick_objects(int, int, const camera&, const projector&, std::vector<object*>& out)
    {
        out.clear();
        return 0;
    }

    // A design has just become current (new or loaded).
    virtual void document_changed() = 0;
    // The design was saved.
    virtual void document_saved() = 0;
    // The Undo and Redo actions follow the undo history.
    virtual void update_undo_actions() = 0;
    // Opens the order data of the current design for editing.
    virtual void edit_order() = 0;
    // The design is being closed and the collections are freed next: the
    // window lets go of their pages, frames and menu items, and empties its
    // quick-save slots and its context menu.
    virtual void release_collection_widgets() = 0;
};

} // namespace zel
