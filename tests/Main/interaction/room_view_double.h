// A room_view for the tool tests: a real design (a 4000 x 3000 mm room, or
// any wall loop), the plan camera looking straight down at 50 world units a
// pixel on a 1000 x 750 view, scripted picks per pixel, and a record of what
// the tools asked of the window.
#pragma once

#include "Common/interaction/drag_handler.h"
#include "Common/interaction/mouse_dispatch.h"
#include "Common/render/opengl_renderer.h"
#include "Main/interaction/room_view.h"
#include "graphics/primitives/box.h"
#include "graphics/projector.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/guide.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/view.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace interactiontest {

struct plan_point
{
    int x;
    int z;
};

// A drag handler that records its calls.
struct recording_drag : drag_handler
{
    std::vector<std::string> calls;
    zel::object* object = nullptr;
    void begin(zel::object* o, int, int) override
    {
        object = o;
        calls.push_back("begin");
    }
    void drag_to(int, int) override { calls.push_back("drag_to"); }
    void end() override { calls.push_back("end"); }
};

// A piece of furniture with the behaviours the tools ask about.
class test_item : public zel::sized_object
{
public:
    explicit test_item(const std::string& id);
    ~test_item() override;

    object* do_clone() const override;
    std::string class_id() const override;
    bool is_toplevel_objecttype() const override { return true; }
    drag_handler* get_drag_handler(const vector3<double>&) override { return drag; }
    std::string get_display_name() const override { return name; }
    std::string get_status_msg() const override { return status; }
    bool delete_child(object* child) override;
    void select() override { ++selects; }
    void deselect() override { ++deselects; }

    drag_handler* drag = nullptr;
    std::string name;
    std::string status;
    bool refuse_delete = false;
    int selects = 0;
    int deselects = 0;
    // A primitive that names this object, for scripted picks.
    primitives::box mark;
};

class scripted_view : public room_view
{
public:
    // The 4000 x 3000 mm room W1..W4 (clockwise from (0, 0) along x), 2500 mm high.
    scripted_view();
    // A room of the given corners, walls "W1".. in order, each the next's previous.
    explicit scripted_view(const std::vector<plan_point>& corners);
    ~scripted_view() override;

    // ---- Set-up ----
    test_item* add_item(const std::string& id, const vector3<int>& position, const vector3<int>& size,
                        zel::object* parent = nullptr);
    // The picks under a pixel, nearest first: (primitive, min depth, max depth).
    void script_hits(int x, int y, std::vector<intersection> hits) { m_hits[{x, y}] = std::move(hits); }
    // The pixel of a world point in the current camera, and the world point of a pixel.
    std::pair<int, int> pixel_of(const vector3<double>& world);
    vector3<double> world_of(int x, int y);
    void use_front_camera() { m_front = true; }
    void use_plan_camera() { m_front = false; }
    zel::view& other_camera() { return m_loose; }
    void use_other_camera() { m_other = true; }
    zel::wall& wall(const std::string& id) { return *space->get_wall(id); }
    // Installs tools the way the main window does (deactivate, activate).
    void install(mouse_handler* handler) { dispatch.set_mouse_handler(handler); }
    std::string design_xml() const;

    // ---- room_view ----
    zel::object_space* design_space() override { return space.get(); }
    zel::view& view_camera() override;
    const projector& view_projector() override { return ortho; }
    int view_mode() const override { return mode; }
    int panel_width() const override { return width; }
    int panel_height() const override { return height; }
    void set_needs_refresh() override { ++needs_refresh; }
    void refresh_view() override { ++refreshes; }
    void set_view(int view) override;
    void reset_zoom() override { ++zoom_resets; }
    int zoom_minimum() const override { return 0; }
    int zoom_maximum() const override { return 100; }
    int zoom_position() const override { return zoom; }
    void set_zoom_position(int position) override { zoom = position; }
    void update_wall_width_edits() override { ++wall_edit_updates; }
    void place_on_view(QWidget* widget) override { placed.push_back(widget); }
    void add_view_listener(view_change_callback callback, void* data) override;
    void remove_view_listener(view_change_callback callback, void* data) override;
    primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) override;
    void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out) override;
    void set_view_cursor(const std::string& cursor_name) override { cursor = cursor_name; }
    void set_status_text(int panel, const std::string& text) override;
    void show_object_hint(const std::string& text) override { hint = text; }
    void beep(bool warning) override { warning ? ++warning_beeps : ++plain_beeps; }
    void show_message(const std::string& text) override { messages.push_back(text); }
    zel::assistant_icon* assistant_icon_at(int, int) override { return icon_under_mouse; }
    zel::assistant_icon* get_hover_icon() const override { return hover_icon; }
    void set_hover_icon(zel::assistant_icon* icon) override { hover_icon = icon; }
    void show_object_context_menu(zel::object* o, int, int) override;
    void show_remark_context_menu(int index, int, int) override;
    void show_guide_context_menu(const zel::guide& g, int, int) override;
    void set_mouse_handler(mouse_handler* handler) override { dispatch.set_mouse_handler(handler); }
    void set_default_mouse_handler(mouse_handler* handler) override { default_tool = handler; }
    void restore_default_mouse_handler() override { dispatch.set_mouse_handler(default_tool); }
    void neutral_mode() override;
    void push_snapshot() override { ++snapshots; }
    bool edit_guide(zel::object* marker, zel::guide& g) override;
    bool edit_distance(zel::sized_object* main, zel::wall* target_wall, zel::sized_object* target_object) override;
    ext_collection_ui* collection_ui() override { return ui_extension; }

    // ---- State and record ----
    std::unique_ptr<zel::object_space> space;
    orthographic_projector ortho;
    int width = 1000;
    int height = 750;
    int mode = 0;
    int zoom = 50;
    main_view_mouse_dispatch dispatch;
    mouse_handler* standard = nullptr; // what neutral_mode installs
    mouse_handler* default_tool = nullptr;
    zel::assistant_icon* icon_under_mouse = nullptr;
    zel::assistant_icon* hover_icon = nullptr;
    ext_collection_ui* ui_extension = nullptr;
    // The guide dialog's answer: OK with the value it is given (or changes), or Cancel.
    std::function<bool(zel::object*, zel::guide&)> guide_answer;
    std::function<bool(zel::sized_object*, zel::wall*, zel::sized_object*)> distance_answer;

    int needs_refresh = 0;
    int refreshes = 0;
    int zoom_resets = 0;
    int wall_edit_updates = 0;
    int warning_beeps = 0;
    int plain_beeps = 0;
    int snapshots = 0;     // push_snapshot
    int undo_requests = 0; // the design's request_undo
    int reverts = 0;       // the design's request_revert
    int neutral_modes = 0;
    int picks = 0; // pick_primitive and pick_all calls
    std::vector<int> views;
    std::vector<QWidget*> placed;
    std::string cursor;
    std::string status[2];
    int status_writes[2] = {0, 0};
    // Writes that changed what the panel showed.
    int status_changes[2] = {0, 0};
    std::string hint;
    std::vector<std::string> messages;
    std::vector<std::string> menus;
    std::vector<std::pair<view_change_callback, void*>> listeners;

private:
    void set_up_cameras();

    std::map<std::pair<int, int>, std::vector<intersection>> m_hits;
    zel::view m_loose;
    bool m_front = false;
    bool m_other = false;
};

// One scripted pick of an object's mark.
intersection hit(test_item& item, std::uint32_t z_min, std::uint32_t z_max);
intersection hit(primitives::basic_object& primitive, std::uint32_t z_min, std::uint32_t z_max);

} // namespace interactiontest
