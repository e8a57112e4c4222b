// The main window as the room-editing tools see it (room_view).
#pragma once

#include "Main/interaction/menu_commands.h"
#include "Main/interaction/paint_tools.h"
#include "Main/interaction/placing_tool.h"
#include "Main/interaction/room_view.h"

#include <memory>

// Puts one main window behind three interfaces, so that the room tools, the menu commands and the
// paint menus can work without knowing the window's class. Calls arrive through room_view,
// menu_dialogs or paint_menus and are answered by the same object. Besides the reference to the
// window it keeps only the icon under the mouse and three dialogs.
class TfMain;
class TfMeasureGuide;
class TfMeasureObstacle;
class TfMeasureWallObject;

class main_room_view : public room_view, public menu_dialogs, public paint_menus
{
public:
    // Keeps a reference to the window, so the window must outlive this object.
    explicit main_room_view(TfMain& window);
    // Has to be defined where the three dialog classes are complete. They are only declared here,
    // and a unique_ptr cannot delete an incomplete type, so a destructor defaulted in this header
    // would not compile in files that see only the declarations.
    ~main_room_view() override;

    zel::object_space* design_space() override;
    zel::view& view_camera() override;
    const projector& view_projector() override;
    int view_mode() const override;
    int panel_width() const override;
    int panel_height() const override;
    void set_needs_refresh() override;
    void refresh_view() override;
    void set_view(int view) override;
    void reset_zoom() override;
    int zoom_minimum() const override;
    int zoom_maximum() const override;
    int zoom_position() const override;
    void set_zoom_position(int position) override;
    void update_wall_width_edits() override;
    void place_on_view(QWidget* widget) override;
    void add_view_listener(view_change_callback callback, void* data) override;
    void remove_view_listener(view_change_callback callback, void* data) override;
    primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) override;
    void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out) override;
    void pick_all_with_ghosts(int x, int y, const camera& cam, const projector& proj,
                              std::vector<intersection>& out) override;
    void set_view_cursor(const std::string& cursor_name) override;
    void set_status_text(int panel, const std::string& text) override;
    void show_object_hint(const std::string& text) override;
    void beep(bool warning) override;
    void show_message(const std::string& text) override;
    zel::assistant_icon* assistant_icon_at(int x, int y) override;
    zel::assistant_icon* get_hover_icon() const override;
    // Stores the pointer as given and takes no ownership. Whoever deletes the icon has to set
    // another one or null first, or get_hover_icon could hand out a dangling pointer.
    void set_hover_icon(zel::assistant_icon* icon) override { m_hover_icon = icon; }
    void show_object_context_menu(zel::object* o, int x, int y) override;
    void show_remark_context_menu(int index, int x, int y) override;
    void show_guide_context_menu(const zel::guide& g, int x, int y) override;
    void set_mouse_handler(mouse_handler* handler) override;
    void set_default_mouse_handler(mouse_handler* handler) override;
    void restore_default_mouse_handler() override;
    void neutral_mode() override;
    void push_snapshot() override;
    // The guide comes as a non-const reference, so the edit can change the caller's guide in
    // place; show_guide_context_menu takes it const.
    bool edit_guide(zel::object* marker, zel::guide& g) override;
    bool edit_distance(zel::sized_object* main, zel::wall* target_wall, zel::sized_object* target_object) override;
    ext_collection_ui* collection_ui() override;

    bool measure_obstacle(zel::placebox& ghost) override;
    bool measure_wall_object(zel::placebox& ghost) override;

    // ---- menu_dialogs ----
    int show_modal(QDialog& dialog) override;
    QWidget* dialog_owner() override;
    zel::translation_repository* dialog_texts() override;
    std::map<std::string, zel::object_color::texture_params>* texture_table() override;

    // ---- paint_menus ----
    void show_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                 const refcount_ptr<zel::object_color>& color, int x, int y) override;
    void show_custom_color_context_menu(zel::object* o, primitives::basic_object* primitive,
                                        const graphics::color& color, int x, int y) override;
    void show_texture_context_menu(zel::object* o, primitives::basic_object* primitive,
                                   const zel::object_color::texture_params& params, const std::string& name,
                                   graphics::texture_mode mode, bool rotate, double scale, int x, int y) override;

    // The guide dialog, made at its first use.
    TfMeasureGuide& guide_dialog();

private:
    TfMain& m_window;
    // Null as long as no icon has been set.
    zel::assistant_icon* m_hover_icon = nullptr;
    // The three dialog pointers start out null and own what they are given, so a reference from
    // guide_dialog must not be kept longer than this object. Should a dialog get a Qt parent, that
    // parent would delete it too, so this object has to be destroyed before the parent.
    std::unique_ptr<TfMeasureGuide> m_guide_dialog;
    std::unique_ptr<TfMeasureObstacle> m_obstacle_dialog;
    std::unique_ptr<TfMeasureWallObject> m_wall_object_dialog;
};
