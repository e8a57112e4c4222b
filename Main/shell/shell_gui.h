// shell_gui: the application object's operations on the main window's widgets:
// the catalogue tab pages of the active collection, the collection's menu
// entries, the feedback panel, and the room-template pictures with the
// application of a template. The main window owns it and hands it the widgets
// it works on.
#pragma once

#include "Common/collection/subcollection.h"
#include "Main/app/room_templates.h"
#include "util/refcount_ptr.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QTextEdit;
class QWidget;
class cls_global;
class ext_collection_adjustroom;
class room_selector;
namespace platform::ui {
class tab_control;
}

// The widgets the shell works on (all owned by the main window).
struct shell_widgets
{
    platform::ui::tab_control* pcMainTabs = nullptr;
    // Menu index 1 to 6: File, Edit, Administration, View, Tools, Help.
    std::array<QMenu*, 6> menus{};
    QMenu* miSubExport = nullptr;
    QWidget* pnlFeedback = nullptr;
    QTextEdit* reFeedback = nullptr;
    QLabel* imgFeedback = nullptr;
    QWidget* main_view = nullptr; // its width places the feedback panel
    QWidget* pnlRooms = nullptr;
};

// One catalogue page: its sheet in pcMainTabs, its category page control, the
// subcollection and each category with its sheet.
struct subcollection_tabsheet
{
    QWidget* page = nullptr;
    platform::ui::tab_control* category_tabs = nullptr;
    refcount_ptr<subcollection> sub;
    std::vector<std::pair<refcount_ptr<parts_category>, QWidget*>> categories;
};

class shell_gui
{
public:
    shell_gui(cls_global& global, shell_widgets widgets);
    ~shell_gui();
    shell_gui(const shell_gui&) = delete;
    shell_gui& operator=(const shell_gui&) = delete;

    // Catalogue pages (one per subcollection after the main window's own page)
    // and the start-up choices of the collection's extensions.
    void build_subcollection_tabs();
    // Shows the pages and chooses the start-up page; the caller then initialises the plug-in's GUI.
    void apply_startup_subcollection();
    // Detaches the plug-in's frames and items from the window before the plug-in goes.
    void release_collection_widgets();

    void set_use_assistants(bool on);
    void set_feedback_enabled(bool on);
    void show_feedback(int kind, bool show, const std::string& text, const std::string& picture);
    void place_feedback_panel();
    // Sizes the panel to its text and picture: never smaller than it was
    // built, as wide as the text up to a readable width, then the text wraps
    // and the panel grows downwards; all within the main view.
    void fit_feedback_panel();
    void set_feedback_color(int kind);
    void set_drag_wall_corners(bool on);

    // The collection's own items in the six top menus; idempotent.
    void add_collection_menu_items();
    void remove_collection_menu_items();
    // The adjust-room extension and the export entries of File > Export.
    void bind_menu_extensions();

    // One picture per room template on pnlRooms; the first is selected.
    void load_room_templates();
    // Each picture's tool tip: the translation of its template's id.
    void translate_room_templates();
    void room_selector_click(room_selector* sender);
    // Rebuilds the design's room from the current template.
    void apply_room_template(int height);
    void adjust_room();
    // The new-design command's start: the first picture becomes the current one.
    void select_default_room_template();

    std::vector<subcollection_tabsheet> tab_pages;
    // Start-up choices of the collection's start-up extension.
    bool start_in_front_view = false;
    bool use_perspective_projection = false;

    ext_collection_adjustroom* adjust_room_extension = nullptr;
    room_template_set room_templates;
    room_selector* default_room_template = nullptr;
    room_selector* current_room_template = nullptr;
    std::vector<room_selector*> room_selectors;
    room_template_plan last_room_plan;

    // Hooks into the main window.
    std::function<QPoint()> last_mouse_position;        // in the main view
    std::function<void(QWidget* sheet)> on_category_shown; // TfMain::pcSubTabsChange
    std::function<void(int tag)> run_export;             // an export entry was clicked
    std::function<void(const ui_room& room)> on_room_template_applied; // TfMain::on_room_template_applied

private:
    cls_global& m_global;
    shell_widgets m_widgets;
    QSize m_feedback_built; // the panel's size before it was first shown
};
