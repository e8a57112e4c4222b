// room_view: what the room-editing tools need of the main window: the design,
// the main view (camera, projector, view mode, size, zoom bar, repainting),
// picking under a pixel, the cursor, the status bar and the object hint, the
// assistant icon under the mouse, the popup menus, tool switching, the undo
// snapshot, the beeps, the message box and the dialogs the tools open. The
// main window implements it; tests implement it without OpenGL or widgets.
#pragma once

#include <string>
#include <vector>

class QWidget;
class camera;
class ext_collection_ui;
class mouse_handler;
class projector;
struct intersection;

namespace primitives {
class basic_object;
}

namespace zel {
class assistant_icon;
class guide;
class object;
class object_space;
class sized_object;
class view;
class wall;
} // namespace zel

class room_view
{
public:
    virtual ~room_view();

    // The design's object space; null without a design.
    virtual zel::object_space* design_space() = 0;

    // ---- The main view ----

    // The current camera (the design's plan or front camera) and projector.
    virtual zel::view& view_camera() = 0;
    virtual const projector& view_projector() = 0;
    // 0 floor plan, 1 wall specification, 2 design.
    virtual int view_mode() const = 0;
    virtual int panel_width() const = 0;
    virtual int panel_height() const = 0;
    // Asks the window to repaint once the current mouse event is handled.
    virtual void set_needs_refresh() = 0;
    virtual void refresh_view() = 0;
    // 0 front view, 1 top view.
    virtual void set_view(int view) = 0;
    virtual void reset_zoom() = 0;
    // The zoom bar.
    virtual int zoom_minimum() const = 0;
    virtual int zoom_maximum() const = 0;
    virtual int zoom_position() const = 0;
    virtual void set_zoom_position(int position) = 0;
    // Writes the walls' widths and the room height into the edits on the view.
    virtual void update_wall_width_edits() = 0;
    // Makes the widget a child of the view panel.
    virtual void place_on_view(QWidget* widget) = 0;
    using view_change_callback = void (*)(void* data, int view);
    virtual void add_view_listener(view_change_callback callback, void* data) = 0;
    virtual void remove_view_listener(view_change_callback callback, void* data) = 0;

    // ---- Picking in the design ----

    // The nearest primitive under (x, y), or null.
    virtual primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) = 0;
    // Every primitive under (x, y) with its depth range, nearest first; `out` is emptied first.
    virtual void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out) = 0;
    // The same with the objects of the hidden layers that the view draws as
    // lines (a page's ghosts) taken too; a view that draws no ghosts answers pick_all.
    virtual void pick_all_with_ghosts(int x, int y, const camera& cam, const projector& proj,
                                      std::vector<intersection>& out)
    {
        pick_all(x, y, cam, proj, out);
    }

    // ---- Feedback ----

    virtual void set_view_cursor(const std::string& cursor_name) = 0;
    virtual void set_status_text(int panel, const std::string& text) = 0;
    virtual void show_object_hint(const std::string& text) = 0;
    // The warning beep (a refused action) or the plain one.
    virtual void beep(bool warning) = 0;
    // A message box with an empty caption and an OK button.
    virtual void show_message(const std::string& text) = 0;

    // ---- Assistant icons drawn over the view ----

    virtual zel::assistant_icon* assistant_icon_at(int x, int y) = 0;
    virtual zel::assistant_icon* get_hover_icon() const = 0;
    virtual void set_hover_icon(zel::assistant_icon* icon) = 0;

    // ---- Popup menus at a view point ----

    virtual void show_object_context_menu(zel::object* o, int x, int y) = 0;
    virtual void show_remark_context_menu(int index, int x, int y) = 0;
    virtual void show_guide_context_menu(const zel::guide& g, int x, int y) = 0;

    // ---- Tools ----

    virtual void set_mouse_handler(mouse_handler* handler) = 0;
    virtual void set_default_mouse_handler(mouse_handler* handler) = 0;
    virtual void restore_default_mouse_handler() = 0;
    // The neutral mode: the standard tool.
    virtual void neutral_mode() = 0;

    // ---- The design's history and dialogs ----

    // An undo snapshot of the design.
    virtual void push_snapshot() = 0;
    // The guide dialog for the guide shown by the marker; true on OK with the
    // guide's value set to the dialog's.
    virtual bool edit_guide(zel::object* marker, zel::guide& g) = 0;
    // The distance dialog; true on OK.
    virtual bool edit_distance(zel::sized_object* main, zel::wall* target_wall, zel::sized_object* target_object) = 0;
    // The active collection's user-interface extension, or null.
    virtual ext_collection_ui* collection_ui() = 0;
};
