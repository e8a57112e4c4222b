// TfMain: the program's main window: the menus, actions, tab pages, panels
// and view area that the shell reads and fills, the start-up and shut-down
// steps in the order main() calls them, the operations the shell calls back,
// and the main view: its OpenGL panel drawing the design, the current camera
// and the two projectors with the per-view zoom, and the current mouse tool
// that receives the view's mouse events. Most commands come with the main
// window's own parts.
#pragma once

#include "Common/interaction/mouse_dispatch.h"
#include "Main/app/host_window.h"
#include "Main/forms/status_panel.h"
#include "Main/orders/order.h"
#include "Main/shell/cursor_table.h"
#include "Main/views/main_view_host.h"
#include "graphics/projector.h"
#include "graphics/color.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/space/view.h"
#include "modelbase/ui/member_wrapper.h"
#include "util/refcount_ptr.h"
#include "platform/ui/user_interaction.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class col_interface;
class view_picker;
class main_room_view;
class mouse_main_color;
class mouse_main_custom_color;
class mouse_main_texture;
class room_tools;
namespace zel::ui {
class range_line;
}
namespace zel::menus {
class menu_commands;
}
class room_view;
struct intersection;
class QActionGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class TColorPanel;
class TfrHSLColor;
class TfAssistantsDetails;
class TfBillPreview;
class TfPrint;
class order_windows;
class QPrinter;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollArea;
class QSlider;
class QStatusBar;
class QTextEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTimer;
class TAboutBox;
class TfAssistant;
class TFormTreeView;
class TfPerspective;
class TfrQuickSave;
class quick_save_files;
class TfHtmlInfo;
class TfSplash;
class cls_global;
class design_model;
class glrenderpanel;
class quick_save_shell;
class shell_gui;
class ui_room;
namespace scene {
class design_render_scene;
}
namespace zel {
class assistant;
class object_color;
class object_space;
class wall;
}
namespace platform::ui {
class tab_control;
}
namespace printer {
class document;
}

class TfMain : public QMainWindow, public zel::host_window, public main_view_host
{
public:
    explicit TfMain(cls_global& global);
    // FormDestroy.
    ~TfMain() override;

    // Start-up, in this order (main() calls them): the create step, the first
    // show (which activates the collection), then the first layout.
    void FormCreate();
    void FormShow();
    // Runs the first layout once, after the first show, when the window is
    // shown: the step given to when_sized, else first_layout itself.
    void FormResize();
    void when_sized(std::function<void()> laid_out) { m_first_layout_step = std::move(laid_out); }
    void first_layout();
    // Whether the first layout has run (the window is ready for the user's input).
    bool laid_out() const { return m_laid_out; }
    // `call` runs once (guarded, at the next turn of the message loop) after the
    // plan's first picture is on the screen: start-up work that picture does not need.
    void after_first_frame(std::function<void()> call);
    // Just before the window is first shown: the plan's first draws begin on
    // their worker (glpanel::begin_first_draws) while the window is shown.
    void begin_plan_first_draws();
    // Shut-down: settings, the close question, closing the design. False keeps the window open.
    bool FormClose();

    // Operations the shell calls.
    void terminate();
    void init_plugin_gui();
    void set_captions();
    void update_caption();
    void apply_start_page();
    void ask_room_height();
    void refresh_view() override;
    // The view of the design the panel draws; 0 the plan view (the only one).
    void select_view(int view);
    void document_changed() override;
    void document_saved() override;
    void update_undo_actions() override;
    void pcSubTabsChange(QWidget* sheet);

    // host_window
    void set_cursor(const std::string& cursor_name) override;
    void show_feedback(int kind, bool show, const std::string& text, const std::string& picture_file) override;
    QWidget* get_left_panel() override;
    void show_context_menu(int x, int y, bool fill, zel::object* clicked) override;
    QMenu* get_context_menu() override { return ContextMenu; }
    void set_status_text(int panel, const std::string& text) override;
    void load_application_icon(const std::string& file_name) override;
    void refresh() override { refresh_view(); }
    void set_mouse_handler(mouse_handler* handler) override;
    void restore_default_mouse_handler() override;
    void select_neutral_mode() override;
    camera* get_view_camera() override { return current_camera(); }
    projector* get_view_projector() override { return current_view_state; }
    // 0 front view, 1 top view; other values change no camera. Then the view
    // listeners are told, first to last, and the view is refreshed.
    void set_view(int view) override;
    // Callbacks told about every set_view (with their data and the view
    // number); duplicates allowed. Removing drops every entry with both the
    // callback and the data; a listener may remove itself while being told.
    using view_change_callback = void (*)(void* data, int view);
    void add_view_listener(view_change_callback callback, void* data);
    void remove_view_listener(view_change_callback callback, void* data);
    // The last mouse position over the main view and the render panel's size.
    int get_last_x() const { return last_x; }
    int get_last_y() const { return last_y; }
    int get_view_width() const;
    int get_view_height() const;

    // main_view_host: what the quick-save slots read and restore of the main view.
    int get_zoom_position() const override;
    void set_zoom_position(int position) override;
    // The current view's fitted zoom (the slider's zoom is the camera's).
    double get_zoom_factor() const override { return view_zoom; }
    void set_zoom_factor(double factor) override;
    camera get_current_camera() const override;
    void set_current_camera(const camera& cam) override;
    orthographic_projector get_main_projector() const override { return ortho_projector; }
    int get_view() const override { return m_top_view ? view_mode_top : view_mode_front; }
    void get_design_primitives(unsigned flags, std::vector<primitives::basic_object*>& out) override;
    // After a restart: the slots' thumbnails and views from their files.
    void restore_quick_save_views();
    // The perspective dialog, made hidden by the create step on the design's scene (null before).
    TfPerspective* perspective_dialog() const { return m_perspective.get(); }
    primitives::basic_object* pick_primitive(int x, int y, const camera& cam, const projector& proj) override;
    zel::object* pick_object(int x, int y, const camera& cam, const projector& proj) override;
    int pick_objects(int x, int y, const camera& cam, const projector& proj, std::vector<zel::object*>& out) override;
    // Picking goes to the picker when one is set (not owned; null: the view's own).
    void set_picker(view_picker* picker) { m_picker = picker; }
    // Every primitive under the point with its depth range, nearest first.
    void pick_all(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out);
    // The same with the objects of the hidden layers, where the view draws them as lines.
    void pick_all_with_ghosts(int x, int y, const camera& cam, const projector& proj, std::vector<intersection>& out);

    // ---- Room definition in stages (TfMain_stages.cpp) ----
    // After a template was applied: neutral tool, one wall-length edit per
    // template wall, zoom slider 50 on the plan camera, the view fitted.
    void on_room_template_applied(const ui_room& room);
    // The wall-length edits over the main view: one per wall, named by the
    // wall's id, showing its length in millimetres.
    void rebuild_wall_width_edits();
    void update_wall_width_edits();
    void place_wall_width_edits();
    void place_wall_width_edit(const zel::wall& w, const camera& cam, const projector& proj, QLineEdit& edit);
    void show_wall_width_edits(bool visible);
    const std::vector<QPointer<QLineEdit>>& wall_width_edits() const { return m_wall_width_edits; }
    // Applies the length typed into the edit to its wall (the next wall
    // moves with the end, the one after takes up the difference). A length
    // outside the wall's range (1 mm up, the wall after next keeping 1 mm)
    // is refused: the wall stays, the edit keeps the text marked and the
    // line under it says why (false). A text that is no number shows the
    // wall's length again.
    bool eWallWidthExit(QLineEdit* edit);
    // Enter: applies, then the edit of the next wall gets the focus; a
    // refused length keeps the focus in its edit.
    void eWallWidthKeyPress(QLineEdit* edit);
    // The line under the focused wall-length edit: its range, or why its text is refused.
    QLabel* wall_range_label() const { return lblWallRange; }
    // Enter in the room-height edit: applies, then the first wall-length edit gets the focus.
    void eRoomHeightKeyPress();
    // The stages of the room definition page: 0 floor plan, 1 walls, 2 obstacles, 3 decoration.
    void pcSpaceDefinitionChange(int index);
    // The main tab pages: leaving one hides its layers, showing one shows them.
    void pcMainTabsChanging(int old_index);
    void pcMainTabsChange(int index);
    // The placing buttons of the wall and obstacle stages.
    void sbDoorClick();
    void sbWindowClick();
    void sbObstacleClick();
    void sbExtraWallClick();
    void lbGeometryDblClick();
    // The decoration objects.
    void sbBoxspringClick();
    void sbLamp5Click();
    void sbPlant1Click();
    void sbPlant5Click();
    void aClearRoomExecute();
    void translate_stage_texts();
    // Shows a page of a page control without running its change handler.
    void show_page_silently(QTabWidget* tabs, QWidget* page);
    QLabel* lblSlopes = nullptr;
    QLabel* lblDoorsAndWindows = nullptr;
    QLabel* lblDoorsAndWindows2 = nullptr;
    QToolButton* sbDoor = nullptr;
    QToolButton* sbWindow = nullptr;
    QToolButton* sbObstacle = nullptr;
    QToolButton* sbExtraWall = nullptr;
    QToolButton* SpeedButton1 = nullptr; // window, obstacles page
    QToolButton* SpeedButton2 = nullptr; // door, obstacles page
    QCheckBox* cbBackfaceCulling = nullptr;
    QToolButton* sbAddWalls = nullptr;
    QWidget* tsFurniture = nullptr;
    QWidget* tsLights = nullptr;
    QWidget* tsPlants = nullptr;
    QToolButton* sbBoxspring = nullptr;
    QToolButton* sbLamp5 = nullptr;
    QToolButton* sbPlant1 = nullptr;
    QToolButton* sbPlant5 = nullptr;
    // The room-height question of a new room; returns the dialog's height
    // (tenths of a millimetre). Null: the dialog is shown modally.
    std::function<int(int height)> room_height_question;

    // The hint for the object under the mouse: shown one timer interval
    // (tmrObjectHint, 1 s) after its last change, at the mouse position of then.
    void show_object_hint(const std::string& text);
    void tmrObjectHintTimer();
    QTimer* tmrObjectHint = nullptr;

    // The room-editing tools (TfMain_tools.cpp), the window as they see it,
    // the guide menu and the slope buttons of the wall specification page.
    room_tools& tools();
    room_view& tool_view();
    // The commands of the view's right-click menus.
    zel::menus::menu_commands& menu_commands();
    // The clicked point in the design under a view pixel; false outside the view.
    bool view_point(int x, int y, vector3<double>& point);
    // Pops ContextMenu up at a view pixel when it has items.
    void popup_context_menu(int x, int y);
    void miTopViewVerticalGuideClick();
    void miTopViewHorizontalGuideClick();
    void miFrontViewGuideClick();
    void sbSlopeLeftClick();
    void sbSlopeRightClick();
    void sbDeleteSlopeClick();
    void translate_room_tool_texts();
    QMenu* pmGuides = nullptr;
    QAction* miTopViewVerticalGuide = nullptr;
    QAction* miTopViewHorizontalGuide = nullptr;
    QAction* miFrontViewGuide = nullptr;
    QToolButton* sbSlopeLeft = nullptr;
    QToolButton* sbSlopeRight = nullptr;
    QToolButton* sbDeleteSlope = nullptr;

    // The main view.
    // The design's object space; null without a design model.
    zel::object_space* object_space() const;
    // The plan camera or the front camera of the design (stand-ins without one).
    zel::view* current_camera();
    const zel::view* current_camera() const { return const_cast<TfMain*>(this)->current_camera(); }
    bool is_top_view() const { return m_top_view; }
    // 0 floor plan, 1 wall specification, 2 design; the matching projector goes to the panel.
    int get_view_mode() const { return m_view_mode; }
    void set_view_mode(int mode);
    void set_default_mouse_handler(mouse_handler* handler) { m_default_tool = handler; }
    mouse_handler* get_mouse_handler() const { return m_mouse.get_mouse_handler(); }
    mouse_handler* get_default_mouse_handler() const { return m_default_tool; }
    // Checks the tool action of the current tool and unchecks the others
    // (nothing changes without a current tool); a tool action whose tool is
    // not there stays disabled.
    void check_tool_actions();
    // The mouse-mode commands. Unchecking region zoom or camera panning selects
    // the neutral mode; unchecking "set front view" returns to the tool that
    // was current when it was checked.
    void aRegionZoomExecute();
    void aPositionCameraExecute();
    void aSetFrontViewExecute();
    void aMeasureExecute();
    // The view's mouse events, forwarded to the current tool.
    void Panel1MouseMove(shift_state shift, int x, int y);
    void pb_mainMouseDown(mouse_button button, shift_state shift, int x, int y);
    void pb_mainMouseUp(mouse_button button, shift_state shift, int x, int y);
    void pb_mainClick();
    void pb_mainDblClick();
    // Zoom: from the slider, one step in or out, and fitting both views to the room.
    void aAdjustZoomExecute();
    void aZoomInExecute();
    void aZoomOutExecute();
    void aResetZoomExecute();
    // The two views' fitted extents for the panel's size; with place_cameras
    // the cameras are also moved over the room's centre.
    void fit_views_to_panel(bool place_cameras);
    // Set by a tool or command that changed what the view shows.
    bool needs_refresh = false;
    // The tool that select_neutral_mode installs (none until the tools exist).
    mouse_handler* standard_tool = nullptr;
    // The tools the other mouse-mode commands install (none until they exist).
    mouse_handler* region_zoom_tool = nullptr;
    mouse_handler* pan_tool = nullptr;
    mouse_handler* front_view_tool = nullptr;
    mouse_handler* measure_tool = nullptr;
    // The design projector chosen by the shell (orthographic unless a collection asks for perspective).
    projector* design_projector = nullptr;
    double view_zoom = 65000.0;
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
    // The assistant manager's show event: the assistant's window, modal.
    void show_assistant_dialog(zel::assistant* assistant);
    TfAssistant* assistant_dialog() const { return m_assistant_dialog; }
    void aLineVisibilityExecute();
    void Toggleboundingboxes1Click();
    void miColorBasedSelectionClick();
    // The OpenGL information dialog, modal, from the Help and the Debug menu.
    void miOpenGLInfoClick();
    // Applies the room-height edit (Enter or leaving it): the room, its walls
    // and the plan camera take the height, clamped to 1500..8000 mm.
    void eRoomHeightExit();
    // eRoomHeight := the design's room height in millimetres.
    void show_room_height();
    void aPerspectiveViewExecute();
    // The "DisableHWA" setting as the OpenGL information dialog leaves it;
    // a change is written at once, for the next start.
    void set_disable_hwa(bool on);
    void language_command(int language);

    // The decoration page's colour and pattern pages (TfMain_colors.cpp).
    // A colour group as the lists offer it: its key in the colour repository
    // and the text key of its name.
    struct ui_colgr_def
    {
        std::string group_key;
        std::string display_key;
    };
    using color_pick_callback = void (TfMain::*)();
    void fill_color_group_list(QListWidget* list, TColorPanel*& slot, bool materials, color_pick_callback pick,
                               const std::vector<ui_colgr_def>& groups, QWidget* parent);
    void show_selected_color_group(QListWidget* list, TColorPanel*& slot, bool materials,
                                   color_pick_callback pick, QWidget* parent);
    void build_color_panel(TColorPanel*& slot, QWidget* parent, bool materials, color_pick_callback pick,
                           const std::string& group_key);
    void fill_color_group_lists();
    void on_ral_color_picked();
    void on_material_picked();
    void rbRalClick();
    void rbColorPickerClick();
    void lbRalColorGroupClick();
    void lbMatColorGroupClick();
    void sbColorClick();
    void sbWallColorSettingClick();
    void sbFloorColorSettingClick();
    void tbScaleChange();
    void sbTextureScaleClick();
    void cbRotateTextureClick();
    // What the colour pages chose last for the colour tools to paint with.
    struct paint_choice
    {
        enum kind_type { nothing, swatch_color, custom_color, texture_color };
        kind_type kind = nothing;
        refcount_ptr<zel::object_color> color; // swatch and texture
        graphics::color custom;                 // custom
        std::string texture;
        bool rotate = false;
        double scale = 1.0;
    };
    const paint_choice& chosen_paint() const { return m_paint; }
    // The colour tools that paint the choice.
    mouse_handler* color_tool = nullptr;
    mouse_handler* custom_color_tool = nullptr;
    mouse_handler* texture_tool = nullptr;
    std::vector<ui_colgr_def> ral_groups;
    std::vector<ui_colgr_def> material_groups;
    TColorPanel* ral_panel = nullptr;
    TColorPanel* material_panel = nullptr;
    QWidget* tsDecoration;
    platform::ui::tab_control* pcDecorationObjects;
    QWidget* tsGenericColors;
    QWidget* tsPatterns;
    QRadioButton* rbColorPicker;
    QRadioButton* rbRal;
    QStackedWidget* pcColors;
    QWidget* tsRalColors;
    QWidget* tsColorPicker;
    QListWidget* lbRalColorGroup;
    QWidget* pnlColors;
    TfrHSLColor* frHSLColor1;
    QToolButton* sbColor;
    QLabel* lblStdColors;
    QWidget* pnlWallColor;
    QToolButton* sbWallColorSetting;
    QWidget* pnlFloorColor;
    QToolButton* sbFloorColorSetting;
    QCheckBox* cbRotateTexture;
    QLabel* lblScale;
    QSlider* tbScale;
    QLineEdit* eScaleValue;
    QToolButton* sbTextureScale;
    QListWidget* lbMatColorGroup;
    QWidget* pnlMaterials;

    // Menu commands of the export, order, tools and debug menus (TfMain_menu_commands.cpp).
    void miExportDXFClick();
    void miExportObjWavefrontClick();
    void miStripClientInformationClick();
    void aOrderListExecute();
    void aBillExecute();
    void aOptionsExecute();
    void aShowDevSettingsExecute();
    void Objectmap1Click();
    void miShowbooltreeClick();
    void miExportClick();
    // The collection's help pages at their start; nothing without a collection or a help file.
    void miCollectionHelpClick();
    // The print dialog of the print screen; false: cancelled (null: the system's dialog).
    std::function<bool(QPrinter&)> print_dialog;
    // The order list's choice: the chosen order and its design file, or none
    // when cancelled (null: the order list is not there yet).
    struct chosen_order
    {
        admin::order order;
        std::string design_file;
    };
    std::function<std::optional<chosen_order>()> choose_order;
    // The bill preview of an order document (null: the program's own, TfBillPreview).
    std::function<void(const refcount_ptr<printer::document>&)> show_bill_preview;
    TfAssistantsDetails* assistants_details() const { return m_assistants_details; }
    // The print dialog and the bill preview, made when first used.
    TfPrint& print_dialog_form();
    TfBillPreview& bill_preview();
    // The order dialogs and the order mail (made when first asked for).
    order_windows& orders();
    // The order data of the current design (Administration > Order data).
    void aAddOrderExecute();
    QAction* miSalesmen;
    QAction* miStripClientSeparator;
    QAction* miStripClientInformation;
    QAction* miExport;
    QAction* Objectmap1;
    QAction* Articlecodes1;
    QAction* aBill;
    QAction* miDevSettings;

    // File and edit commands on the design model (TfMain_file.cpp).
    void aOpenExecute();
    void aSaveExecute();
    void aSaveAsExecute();
    void aUndoExecute();
    void aRedoExecute();
    void aPrintExecute();
    // After Undo or Redo: the plan fitted anew when the room's floor changed
    // (floor_before: its corners before the step), the wall-length edits of
    // the restored room on the floor plan.
    void after_history_step(const std::vector<std::array<double, 2>>& floor_before);
    // The quick-save frames' file operations; null without a design model.
    quick_save_shell* quick_saves();

    cls_global& global() { return m_global; }
    shell_gui& shell() { return *m_shell; }
    const cursor_table& cursors() const { return m_cursors; }
    // The name of the cursor last set on the main view through set_cursor.
    const std::string& get_cursor_name() const { return m_cursor_name; }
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
    // Debug menu: the place-box frames, colour-coded picking, the OpenGL information.
    QAction* Toggleboundingboxes1;
    QAction* miColorBasedSelection;
    QAction* miOpenGLInfo;
    QAction* miHlpOpenGLInfo;
    QAction* miAppHelp;
    QAction* miCollectionHelp;
    QAction* miShowWebForm;
    QMenu* ContextMenu;
    // The status bar's two panels: what the mouse tools report.
    QStatusBar* StatusBar1;
    std::array<main_view::status_panel*, 2> status_panels{};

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
    QAction* aRegionZoom;
    QAction* aPositionCamera;
    QAction* aSetFrontView;
    // The wall measures of the plan and front views (checked once the room is defined).
    QAction* aWallMeasurements;
    QAction* aShowQuicksave;
    // Down (checked): objects on hidden layers are drawn as lines; up: left out.
    QAction* aLineVisibility;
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
    glrenderpanel* render_panel = nullptr;
    QWidget* pnlRoomHeight;
    QLabel* lblRoomHeight;
    QLineEdit* eRoomHeight;
    QWidget* pnlFeedback;
    QTextEdit* reFeedback;
    QLabel* imgFeedback;
    // The zoom bar at the right of the view: the view and mouse-mode buttons
    // and the zoom slider scroll in psRightToolbar, the recycle bin sits at its foot.
    QWidget* pnlZoom;
    QScrollArea* psRightToolbar;
    QWidget* tbVerticalBar;
    QToolButton* tbAdjustView;
    QWidget* pnlViewMenu;
    QToolButton* tbFrontView;
    QToolButton* tbTopView;
    QWidget* tbMouseMode;
    QToolButton* tbGuides;
    QToolButton* sbRecycleBin;
    QSlider* tb_zoom;
    QToolButton* sbZoomIn;
    QToolButton* sbZoomOut;
    QToolButton* sbResetZoom;
    // The quick-save panel at the far right: the slots scroll in psQuickSaves;
    // collapsed, only sbShowQuicksaves shows.
    QWidget* pnlQuickSaves;
    QToolButton* sbShowQuicksaves;
    QToolButton* sbHideQuicksaves;
    QScrollArea* psQuickSaves;
    std::array<TfrQuickSave*, 4> frQuickSave{};
    // The orthogonal button: the front view from the top view, else the top view.
    void tbAdjustViewClick();
    // The recycle bin and the scrolling part of the zoom bar follow its height.
    void pnlZoomResize();
    // The show and hide buttons stay in the middle of the quick-save panel's height.
    void pnlQuickSavesResize();
    // Collapsing and expanding the quick-save panel keep its right edge; both refresh.
    void sbHideQuicksavesClick();
    void sbShowQuicksavesClick();
    void aShowQuicksaveExecute();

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
    // Restored from maximised: the window stands on the screen with its frame.
    void changeEvent(QEvent* event) override;
    // The render panel's resizes: its projections follow at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // At the first show: a language the collection has no texts in gives way
    // to English (else to the first language it has), logged and stored.
    void speak_a_language_of(col_interface& collection);
    // A door or window of its default size, as deep as the room's walls, to place in a wall.
    void start_placing_wall_object(int type);

    void build_menus();
    void build_tool_bar();
    void build_view_area(QWidget* parent);
    void build_zoom_bar(QWidget* parent);
    void build_quick_save_panel(QWidget* parent);
    void collapse_quick_saves();
    void expand_quick_saves();
    void build_tab_pages(QWidget* parent);
    void show_splash();
    void connect_file_commands();
    design_model* model() const;
    void create_render_panel();
    // Calls the tool with needs_refresh cleared, then refreshes when it was set.
    template <class Call> void forward_to_tool(Call call);
    // True (and logged) while a call of forward_to_tool has not returned (a
    // tool's dialog runs its loop): the view's mouse events then go to no tool.
    bool tool_call_running() const;
    int m_tool_calls = 0;
    // The calls of refresh_view so far, and the move of the mouse last given
    // to the tool with that count after it: a move to the same point (Qt
    // repeats the move when a widget shows or goes under the pointer) with
    // nothing redrawn and no button pressed since finds the tool and its
    // picture as the first one left them, and is not given again.
    struct handled_move
    {
        int x = 0;
        int y = 0;
        shift_state shift = 0;
        long refreshes = 0;
        const mouse_handler* tool = nullptr;
    };
    long m_refresh_calls = 0;
    std::optional<handled_move> m_last_move;
    // A command that changes the design or ends the tool (New, Open, Save,
    // Save As, Undo, Redo, Clear room, Adjust room, the view's tools) waits
    // while a modal dialog is open over the window, or a dialog's loop still
    // runs on the stack (a script, a shortcut or a timer reaches it then, a
    // user's click does not): it runs once the dialog has closed and the
    // main loop has come back, in the order asked, and the log says so.
    void connect_waiting_command(QAction* action, std::string command, std::function<void()> run);
    void run_when_no_dialog(const std::string& command, std::function<void()> run);
    bool dialog_running() const;
    void watch_dialog_for_waiting_commands();
    void run_waiting_commands();
    std::vector<std::pair<std::string, std::function<void()>>> m_waiting_commands;
    QPointer<QWidget> m_watched_dialog;
    void create_room_tools();
    void start_guide_tool(int axis, int view);

    cls_global& m_global;
    std::unique_ptr<shell_gui> m_shell;
    cursor_table m_cursors;
    std::string m_cursor_name;
    std::unique_ptr<TfSplash> m_splash;
    TAboutBox* m_about = nullptr;
    TfHtmlInfo* m_html_info = nullptr;
    TFormTreeView* m_tree_view = nullptr;
    TfAssistant* m_assistant_dialog = nullptr;
    TfAssistantsDetails* m_assistants_details = nullptr;
    TfPrint* m_print_form = nullptr;
    TfBillPreview* m_bill_preview = nullptr;
    QWidget* m_dev_settings = nullptr;
    paint_choice m_paint;
    void build_decoration_page();
    void install_paint_tool(mouse_handler* tool);
    void connect_menu_commands();
    std::unique_ptr<quick_save_files> m_quick_save_files;
    std::unique_ptr<TfPerspective> m_perspective;
    std::unique_ptr<order_windows> m_order_windows;
    std::string m_base_caption;
    QString m_object_hint; // the hint tmrObjectHint shows
    bool m_terminating = false;
    // Tries of a close waiting for modal dialogs to go; it gives up after a while.
    int m_close_waits = 0;
    bool m_first_layout_pending = true;
    bool m_laid_out = false;
    std::function<void()> m_first_layout_step;
    bool m_starting = false;

    void build_stage_controls();
    std::vector<QPointer<QLineEdit>> m_wall_width_edits;
    // A wall-length edit made for the wall, with its binding.
    QLineEdit* new_wall_width_edit(const std::string& wall_id);
    // Gives every wall-length edit the range its wall takes now.
    void set_wall_length_ranges();
    // The range line watches the binding under the caption (with the note on a refusal).
    void watch_wall_length(util::member_wrapper& binding, const QString& caption, const QString& note);
    // Puts the range line under the edit and shows it.
    void show_wall_range_line(QLineEdit* edit);
    struct wall_length_field
    {
        int tenths = 0;
        std::unique_ptr<util::member_wrapper> binding;
    };
    std::vector<std::unique_ptr<wall_length_field>> m_wall_length_fields;
    QLabel* lblWallRange = nullptr;
    zel::ui::range_line* m_wall_range_line = nullptr;
    // The shown pages, for the page change handlers (the page left and a refused change).
    int m_space_page = 0;
    int m_main_page = 0;
    // Set while a page is shown without its change handler.
    bool m_silent_page = false;
    std::unique_ptr<scene::design_render_scene> m_scene;
    main_view_mouse_dispatch m_mouse;
    struct TViewChangeEvent
    {
        view_change_callback callback;
        void* data;
    };
    std::vector<TViewChangeEvent> m_view_listeners;
    view_picker* m_picker = nullptr;
    std::unique_ptr<main_room_view> m_room_view;
    std::unique_ptr<room_tools> m_room_tools;
    std::unique_ptr<zel::menus::menu_commands> m_menu_commands;
    std::unique_ptr<mouse_main_color> m_color_tool;
    std::unique_ptr<mouse_main_custom_color> m_custom_color_tool;
    std::unique_ptr<mouse_main_texture> m_texture_tool;
    mouse_handler* m_default_tool = nullptr;
    int m_view_mode = 0;
    // Counts the designs that became current (document_changed): the 3D window
    // aims at a design's furniture once per design.
    int m_document_number = 0;
    bool m_top_view = true;
    // Stand-ins of the design's two cameras while there is no design.
    zel::view m_plan_stand_in;
    zel::view m_front_stand_in;
    // The slider positions and zoom factors of the top and the front view.
    int m_top_slider = 50;
    int m_front_slider = 50;
    double m_top_zoom = 1.0;
    double m_front_zoom = 1.0;
};
