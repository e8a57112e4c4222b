// TfMain: the program's main window. This is its skeleton: the menus, actions,
// tab pages, panels and view area that the shell reads and fills, the start-up
// and shut-down steps in the order main() calls them, and the operations the
// shell calls back. The main view itself, the tools and most commands come
// with the main window's own parts.
#pragma once

#include "Main/app/host_window.h"
#include "Main/shell/cursor_table.h"
#include "graphics/projector.h"
#include "platform/ui/user_interaction.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollArea;
class QSlider;
class QTextEdit;
class QToolBar;
class QToolButton;
class TAboutBox;
class TFormTreeView;
class TfHtmlInfo;
class TfSplash;
class cls_global;
class design_model;
class design_quick_saves;
class plan_preview;
class quick_save_shell;
class shell_gui;
class ui_room;
namespace platform::ui {
class tab_control;
}

class TfMain : public QMainWindow, public zel::host_window
{
public:
    explicit TfMain(cls_global& global);
    // FormDestroy.
    ~TfMain() override;

    // Start-up, in this order (main() calls them): the create step, the first
    // show (which activates the collection), then the first layout.
    void FormCreate();
    void FormShow();
    // Runs the first layout once, after the first show.
    void FormResize();
    void first_layout();
    // Shut-down: settings, the close question, closing the design. False keeps the window open.
    bool FormClose();

    // Operations the shell calls.
    void terminate();
    void init_plugin_gui();
    void set_captions();
    void update_caption();
    void apply_start_page();
    void ask_room_height();
    void refresh_view();
    void refresh_room(const ui_room& room);
    void select_view(int view);
    void document_changed() override;
    void document_saved() override;
    void update_undo_actions() override;
    void pcSubTabsChange(QWidget* sheet);

    // host_window
    void set_cursor(const std::string& cursor_name) override;
    void show_feedback(int kind, bool show, const std::string& text, const std::string& picture_file) override;
    QWidget* get_left_panel() override;
    void refresh() override { refresh_view(); }
    void edit_order() override;
    void release_collection_widgets() override;

    // Commands of this step.
    void aNewExecute();
    void aExitExecute();
    void aAboutExecute();
    void aAdjustRoomExecute();
    void miExportOrderlistClick();
    void miPrintscreenClick();
    void miShowWebFormClick();
    void miTreeViewClick();
    void language_command(int language);

    // File and edit commands on the design model (TfMain_file.cpp).
    void aOpenExecute();
    void aSaveExecute();
    void aSaveAsExecute();
    void aUndoExecute();
    void aRedoExecute();
    void aPrintExecute();
    // The quick-save frames' file operations; null without a design model.
    quick_save_shell* quick_saves();

    cls_global& global() { return m_global; }
    shell_gui& shell() { return *m_shell; }
    const cursor_table& cursors() const { return m_cursors; }
    TfSplash* splash() const { return m_splash.get(); }
    bool is_terminating() const { return m_terminating; }
    bool is_starting() const { return m_starting; }

    // Menus (menu index 1 to 6 in this order) and their items.
    QMenu* miFile;
    QMenu* miEdit;
    QMenu* miAdministration;
    QMenu* miView;
    QMenu* miTools;
    QMenu* miHelp;
    QMenu* miSubExport;
    QAction* miExportOrderlist;
    QAction* miExportDXF;
    QAction* miExportObjWavefront;
    QAction* miPrintscreen;
    QAction* miAdjustRoom;
    QMenu* miLanguage;
    std::array<QAction*, 6> language_items{}; // Dutch, English, German, French, Italian, Spanish
    QAction* miOptions;
    QAction* miDealerData;
    QAction* miMailSettings;
    QAction* miMailHistory;
    QMenu* miDebug;
    QAction* miTreeView;
    QAction* miAppHelp;
    QAction* miCollectionHelp;
    QAction* miShowWebForm;
    QMenu* ContextMenu;

    // Actions.
    QAction* aNew;
    QAction* aOpen;
    QAction* aSave;
    QAction* aSaveAs;
    QAction* aPrint;
    QAction* aExit;
    QAction* aUndo;
    QAction* aRedo;
    QAction* aClearRoom;
    QAction* aAddOrder;
    QAction* aOrderList;
    QAction* aAdjustRoom;
    QAction* aAbout;
    QAction* aTopView;
    QAction* aFrontView;
    QAction* aPerspectiveView;
    QAction* aNeutralMode;
    QAction* aMeasure;
    QAction* aShowQuicksave;
    QActionGroup* language_group;
    QToolBar* tbSystem;

    // Tab pages: pcMainTabs (page 0 tsDefineSpace, then one page per
    // subcollection) and the room-definition stages inside page 0.
    platform::ui::tab_control* pcMainTabs;
    QWidget* tsDefineSpace;
    platform::ui::tab_control* pcSpaceDefinition;
    QWidget* tsBasicSpace;
    QWidget* tsWallSpecification;
    QWidget* tsObstacles;
    QLabel* lblFloorplans;
    QScrollArea* psRooms;
    QWidget* pnlRooms;
    QListWidget* lbGeometry;

    // The view area: the main view, the panels on it, the zoom bar and the quick saves.
    QWidget* pnlLeftInterface;
    QWidget* main_panel;
    plan_preview* render_panel;
    QWidget* pnlRoomHeight;
    QLabel* lblRoomHeight;
    QLineEdit* eRoomHeight;
    QWidget* pnlFeedback;
    QTextEdit* reFeedback;
    QLabel* imgFeedback;
    QWidget* psRightToolbar;
    QSlider* tb_zoom;
    QToolButton* sbZoomIn;
    QToolButton* sbZoomOut;
    QToolButton* sbResetZoom;
    QWidget* pnlQuickSaves;
    std::array<QWidget*, 4> frQuickSave{};

    // File dialogs: their filters, folders and proposed names.
    platform::ui::file_dialog SaveDialog1;
    platform::ui::file_dialog OpenDialog1;
    platform::ui::file_dialog ExportSaveDialog;
    platform::ui::file_dialog CustomExportSaveDialog;

    // The two projectors of the main view; current_view_state points at one.
    orthographic_projector ortho_projector;
    perspective_projector persp_projector;
    projector* current_view_state = nullptr;

    // The last mouse position in the main view.
    int last_x = 0;
    int last_y = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_menus();
    void build_tool_bar();
    void build_view_area(QWidget* parent);
    void build_tab_pages(QWidget* parent);
    void show_splash();
    void connect_file_commands();
    design_model* model() const;

    cls_global& m_global;
    std::unique_ptr<shell_gui> m_shell;
    cursor_table m_cursors;
    std::unique_ptr<TfSplash> m_splash;
    std::unique_ptr<design_quick_saves> m_quick_saves;
    TAboutBox* m_about = nullptr;
    TfHtmlInfo* m_html_info = nullptr;
    TFormTreeView* m_tree_view = nullptr;
    std::string m_base_caption;
    bool m_terminating = false;
    bool m_first_layout_pending = true;
    bool m_starting = false;
};
