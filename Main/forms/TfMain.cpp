// The main window's components: menus, actions, tool bar, tab pages and the
// view area, with their Qt object names as the rest of the program knows them.
#include "Main/forms/TfMain.h"
#include "Main/forms/status_panel.h"

#include "Common/render/glrenderpanel.h"
#include "Main/app/cls_global.h"
#include "Main/dialogs/TfSplash.h"
#include "Main/dialogs/named.h"
#include "Main/dialogs/order_windows.h"
#include "Main/documents/design_model.h"
#include "Main/forms/main_room_view.h"
#include "Main/forms/quick_save_files.h"
#include "Main/forms/view_icons.h"
#include "Main/interaction/room_tools.h"
#include "Main/scene/render_design_scene.h"
#include "Main/shell/shell_gui.h"
#include "Main/views/TfPerspective.h"
#include "Main/views/window3d_design.h"
#include "graphics/custom_mesh.h"
#include "modelbase/translation_repository.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/standard_icons.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QThread>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The palette colour alone would not be painted by a child widget, which lets its parent's
// background through; autoFillBackground makes Qt paint it. Only the Window role changes, so texts
// and edit fields keep their colours.
void fill_with(QWidget& widget, const graphics::color& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The zoom bar's width; the quick-save slots' column and the strip of its
// show and hide buttons.
constexpr int zoom_bar_width = 42;
constexpr int quick_save_panel_width = 177;
constexpr int quick_save_button_width = 14;

} // namespace

// The order of the steps matters. The tool bar and the zoom bar use actions made by build_menus,
// the view area and the tab pages add themselves to the central layout in the order they are
// built, and the shell receives pointers to widgets that must exist by then. The scene and the
// render panel's handlers come last, when there is something for them to work on.
TfMain::TfMain(cls_global& global) : m_global(global)
{
    setObjectName("fMain");
    setWindowTitle("ZEL2");
    // Set before any part of the window is built: code that reaches the window through m_global
    // during construction cannot count on the members assigned further down.
    m_global.main_window = this;
    build_menus();
    build_tool_bar();

    auto* central = named(new QWidget(this), "pnlMain");
    // Made before build_view_area and build_tab_pages, since both fetch this layout back from the
    // central widget and cast it to QVBoxLayout. A different layout type here would break those
    // casts.
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    build_view_area(central);
    tmrObjectHint = new QTimer(this);
    tmrObjectHint->setObjectName("tmrObjectHint");
    // One second between ticks; the timer is only set up here, not started.
    tmrObjectHint->setInterval(1000);
    zel::ui::connect_guarded(tmrObjectHint, &QTimer::timeout, this, [this] { tmrObjectHintTimer(); });
    build_tab_pages(central);
    setCentralWidget(central);
    create_room_tools();
    build_stage_controls();
    // tbGuides comes from build_zoom_bar and opens its menu on a plain click, so it has nothing to
    // show until this line.
    tbGuides->setMenu(pmGuides);
    StatusBar1 = statusBar();
    StatusBar1->setObjectName("StatusBar1");
    for (std::size_t i = 0; i < status_panels.size(); ++i) {
        status_panels[i] = new main_view::status_panel(StatusBar1);
        status_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // The index is also the stretch factor: the first panel gets 0 and keeps to its own size,
        // the second gets 1, the third 2, so later panels take a larger share of the spare width.
        // Object names count from 1.
        StatusBar1->addWidget(status_panels[i], static_cast<int>(i));
    }
    // Within the screen also where no window manager maximises it.
    QSize start(1280, 860);
    // The size is cut per side: with 1024 by 740 free, 1280 by 860 becomes 1024 by 740, while a
    // larger screen leaves it as it is. Without a primary screen the full start size is used.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        start = start.boundedTo(screen->availableGeometry().size());
    }
    resize(start);

    // The shell works on widgets the window has built and still holds itself; a member that is not
    // yet assigned when it is copied here would reach the shell as it is, so this block has to
    // stay below the build calls.
    shell_widgets widgets;
    widgets.pcMainTabs = pcMainTabs;
    widgets.menus = {miFile, miEdit, miAdministration, miView, miTools, miHelp};
    widgets.miSubExport = miSubExport;
    widgets.pnlFeedback = pnlFeedback;
    widgets.reFeedback = reFeedback;
    widgets.imgFeedback = imgFeedback;
    widgets.main_view = render_panel;
    widgets.pnlRooms = pnlRooms;
    m_shell = std::make_unique<shell_gui>(m_global, widgets);
    // The position is read when the shell asks, not now, so it gets the latest last_x and last_y.
    m_shell->last_mouse_position = [this] { return QPoint(last_x, last_y); };
    m_shell->on_category_shown = [this](QWidget* sheet) { pcSubTabsChange(sheet); };
    m_shell->on_room_template_applied = [this](const ui_room& room) { on_room_template_applied(room); };
    connect_file_commands();
    connect_menu_commands();
    // The window starts in the orthographic view: the current view and the design's projector are
    // the same object, the one the render panel was constructed with.
    current_view_state = &ortho_projector;
    design_projector = &ortho_projector;
    // Until here the render panel holds m_plan_stand_in, given to it in build_view_area because
    // the panel is built before the scene. The window owns the scene; the panel gets only the
    // pointer.
    m_scene = std::make_unique<scene::design_render_scene>(nullptr, &m_global.layers);
    render_panel->set_object_space(m_scene.get());
    render_panel->on_mouse_move = [this](const mouse_event_args& e) { Panel1MouseMove(e.shift, e.x, e.y); };
    render_panel->on_mouse_down = [this](const mouse_event_args& e) {
        pb_mainMouseDown(e.button, e.shift, e.x, e.y);
    };
    render_panel->on_mouse_up = [this](const mouse_event_args& e) {
        pb_mainMouseUp(e.button, e.shift, e.x, e.y);
    };
    render_panel->on_click = [this](const mouse_event_args&) { pb_mainClick(); };
    render_panel->on_double_click = [this](const mouse_event_args&) { pb_mainDblClick(); };
    // From here eventFilter sees the panel's resizes and answers them by refitting and refreshing
    // the view. Installed after the scene and the view state are set, so that this work finds
    // both.
    render_panel->installEventFilter(this);
    create_render_panel();
}

// Creates the actions first and then hangs them into menus. An action is one object shared by its
// menu entry, the tool bar and the zoom bar's buttons, so its checked, enabled and icon state is
// changed in one place and shows in all of them. The signals are connected at the end, after the
// starting states are set.
void TfMain::build_menus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("mmMainMenu");
    // The window is the parent, so it frees the actions and the destructor finds them among its
    // children when it cuts the connections.
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        return a;
    };
    aNew = action("aNew", "&New");
    aNew->setShortcut(QKeySequence::New);
    aOpen = action("aOpen", "&Open...");
    aOpen->setShortcut(QKeySequence::Open);
    aSave = action("aSave", "&Save");
    aSave->setShortcut(QKeySequence::Save);
    aSaveAs = action("aSaveAs", "Save &as...");
    aPrint = action("aPrint", "&Print...");
    aPrint->setShortcut(QKeySequence::Print);
    aExit = action("aExit", "E&xit");
    aUndo = action("aUndo", "&Undo");
    aUndo->setShortcut(QKeySequence::Undo);
    aRedo = action("aRedo", "&Redo");
    aRedo->setShortcut(QKeySequence::Redo);
    aClearRoom = action("aClearRoom", "&Delete");
    aAddOrder = action("aAddOrder", "Order &data...");
    aOrderList = action("aOrderList", "&Order list...");
    aAdjustRoom = action("aAdjustRoom", "Adjust &room");
    aAbout = action("aAbout", "&About...");
    aTopView = action("aTopView", "&Top view");
    aFrontView = action("aFrontView", "&Front view");
    aPerspectiveView = action("aPerspectiveView", "&Perspective");
    aNeutralMode = action("aNeutralMode", "Select");
    aMeasure = action("aMeasure", "Measure");
    aRegionZoom = action("aRegionZoom", "Region zoom");
    aPositionCamera = action("aPositionCamera", "Position camera");
    aSetFrontView = action("aSetFrontView", "Set front view");
    aWallMeasurements = action("aWallMeasurements", "&Wall measurements");
    aShowQuicksave = action("aShowQuicksave", "&Quick saves");
    aLineVisibility = action("aLineVisibility", "Line visibility");
    for (QAction* a : {aTopView, aFrontView, aPerspectiveView, aNeutralMode, aMeasure, aRegionZoom, aPositionCamera,
                       aSetFrontView, aWallMeasurements, aShowQuicksave, aLineVisibility}) {
        a->setCheckable(true);
    }
    // No signal is connected yet, so setting these starting states runs no command. Moving the
    // connections above this point would start work while the window is still being built.
    aTopView->setChecked(true);
    aNeutralMode->setChecked(true);
    // Select chosen while it is on stays on, its button not drawn off and on
    // again (and the window composed for it): an exclusive group of its own
    // keeps it checked. The other tools uncheck it as before.
    auto* neutral_group = new QActionGroup(this);
    neutral_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    neutral_group->addAction(aNeutralMode);
    aShowQuicksave->setChecked(true);
    aLineVisibility->setChecked(true);

    miFile = named(bar->addMenu("&File"), "miFile");
    miEdit = named(bar->addMenu("&Edit"), "miEdit");
    miAdministration = named(bar->addMenu("&Administration"), "miAdministration");
    miView = named(bar->addMenu("&View"), "miView");
    miTools = named(bar->addMenu("&Tools"), "miTools");
    miHelp = named(bar->addMenu("&Help"), "miHelp");

    miFile->addActions({aNew, aOpen, aSave, aSaveAs});
    miFile->addSeparator();
    miSubExport = named(miFile->addMenu("&Export"), "miSubExport");
    miExportOrderlist = named(miSubExport->addAction("Order &list..."), "miExportOrderlist");
    miExportDXF = named(miSubExport->addAction("&DXF drawing..."), "miExportDXF");
    miExportObjWavefront = named(miSubExport->addAction("&Wavefront OBJ..."), "miExportObjWavefront");
    // The entry is built and named but hidden; whoever wants it has to make it visible.
    miExportObjWavefront->setVisible(false);
    miFile->addAction(aPrint);
    miPrintscreen = named(miFile->addAction("Print &screen"), "miPrintscreen");
    miFile->addSeparator();
    miFile->addAction(aExit);

    miEdit->addActions({aUndo, aRedo});
    miEdit->addSeparator();
    miEdit->addAction(aClearRoom);

    miAdministration->addActions({aAddOrder, aOrderList});
    miAdministration->addSeparator();
    miDealerData = named(miAdministration->addAction("&Dealer data..."), "miDealerData");
    miMailSettings = named(miAdministration->addAction("&Mail settings..."), "miMailSettings");
    miMailHistory = named(miAdministration->addAction("Mail &history..."), "miMailHistory");

    miView->addActions({aTopView, aFrontView, aPerspectiveView});
    miView->addSeparator();
    miView->addActions({aNeutralMode, aMeasure, aRegionZoom, aPositionCamera, aSetFrontView});
    miView->addSeparator();
    miView->addAction(aWallMeasurements);
    miView->addSeparator();
    miView->addAction(aShowQuicksave);

    // Two names for one action: hiding miAdjustRoom below hides aAdjustRoom too, and its object
    // name stays "aAdjustRoom".
    miAdjustRoom = aAdjustRoom;
    miTools->addAction(miAdjustRoom);
    miAdjustRoom->setVisible(false);
    miLanguage = named(miTools->addMenu("&Language"), "miLanguage");
    language_group = new QActionGroup(this);
    language_group->setExclusive(true);
    // The position in this list is the language's number: it has to match zel::language_names,
    // since the same index picks the caption, the object name and the argument of
    // language_command. The third item, for example, is miGerman and calls language_command(2).
    // Both lists need at least as many entries as language_items, whose size rules the loop.
    static const std::array<const char*, 6> language_item_names = {"miDutch",  "miEnglish", "miGerman",
                                                                   "miFrench", "miItalian", "miSpanish"};
    for (std::size_t i = 0; i < language_items.size(); ++i) {
        QAction* item = miLanguage->addAction(zel::language_names[i]);
        item->setObjectName(language_item_names[i]);
        item->setCheckable(true);
        language_group->addAction(item);
        language_items[i] = item;
        // The index is captured by value; a reference would outlive the loop variable. No item is
        // checked here, the exclusive group only sees to it that checking one unchecks another.
        zel::ui::connect_guarded(item, &QAction::triggered, this,
                                 [this, i] { language_command(static_cast<int>(i)); });
    }
    miOptions = named(miTools->addAction("&Options..."), "miOptions");
    miDebug = named(miTools->addMenu("&Debug"), "miDebug");
    miTreeView = named(miDebug->addAction("TreeView"), "miTreeView");
    Toggleboundingboxes1 = named(miDebug->addAction("Toggle bounding boxes"), "Toggleboundingboxes1");
    Toggleboundingboxes1->setCheckable(true);
    miColorBasedSelection = named(miDebug->addAction("Show Selection Colors"), "miColorBasedSelection");
    miColorBasedSelection->setCheckable(true);
    miOpenGLInfo = named(miDebug->addAction("OpenGL Info"), "miOpenGLInfo");
    miShowWebForm = named(miDebug->addAction("Toon browser window"), "miShowWebForm");
    // A submenu's entry in its parent menu is its menuAction, so that is what has to be hidden.
    // The actions inside keep their own state and are connected below like the others.
    miDebug->menuAction()->setVisible(false);

    miAppHelp = named(miHelp->addAction("&Help"), "miAppHelp");
    miAppHelp->setShortcut(QKeySequence::HelpContents);
    miCollectionHelp = named(miHelp->addAction("&Collection help"), "miCollectionHelp");
    miHelp->addSeparator();
    miHlpOpenGLInfo = named(miHelp->addAction("OpenGL Info"), "miHlpOpenGLInfo");
    miHelp->addAction(aAbout);

    ContextMenu = named(new QMenu(this), "ContextMenu");

    // Commands that later parts of the main window carry out stay disabled until then.
    for (QAction* later : {aOpen, aSave, aSaveAs, aPrint, aClearRoom, aAddOrder, aOrderList, miExportDXF,
                           miDealerData, miMailSettings, miMailHistory, miOptions, miExportOrderlist,
                           miPrintscreen, miShowWebForm}) {
        later->setEnabled(false);
    }
    connect_waiting_command(aNew, "aNew", [this] { aNewExecute(); });
    zel::ui::connect_guarded(aExit, &QAction::triggered, this, [this] { aExitExecute(); });
    zel::ui::connect_guarded(aAbout, &QAction::triggered, this, [this] { aAboutExecute(); });
    connect_waiting_command(aAdjustRoom, "aAdjustRoom", [this] { aAdjustRoomExecute(); });
    zel::ui::connect_guarded(miExportOrderlist, &QAction::triggered, this,
                             [this] { miExportOrderlistClick(); });
    zel::ui::connect_guarded(miPrintscreen, &QAction::triggered, this, [this] { miPrintscreenClick(); });
    zel::ui::connect_guarded(miShowWebForm, &QAction::triggered, this, [this] { miShowWebFormClick(); });
    zel::ui::connect_guarded(miTreeView, &QAction::triggered, this, [this] { miTreeViewClick(); });
    // The view's number is 1 for the top view and 0 for the front view.
    zel::ui::connect_guarded(aTopView, &QAction::triggered, this, [this] { set_view(1); });
    zel::ui::connect_guarded(aFrontView, &QAction::triggered, this, [this] { set_view(0); });
    connect_waiting_command(aNeutralMode, "aNeutralMode", [this] { select_neutral_mode(); });
    connect_waiting_command(aMeasure, "aMeasure", [this] { aMeasureExecute(); });
    connect_waiting_command(aRegionZoom, "aRegionZoom", [this] { aRegionZoomExecute(); });
    connect_waiting_command(aPositionCamera, "aPositionCamera", [this] { aPositionCameraExecute(); });
    connect_waiting_command(aSetFrontView, "aSetFrontView", [this] { aSetFrontViewExecute(); });
    check_tool_actions();
    zel::ui::connect_guarded(aPerspectiveView, &QAction::triggered, this,
                             [this] { aPerspectiveViewExecute(); });
    // Connected to toggled, unlike the commands around it: the view is refreshed also when code
    // changes the check mark with setChecked. The triggered signal of the others comes from a
    // choice by the user or an explicit trigger, not from setChecked.
    zel::ui::connect_guarded(aWallMeasurements, &QAction::toggled, this, [this] { refresh_view(); });
    zel::ui::connect_guarded(aShowQuicksave, &QAction::triggered, this, [this] { aShowQuicksaveExecute(); });
    zel::ui::connect_guarded(aLineVisibility, &QAction::triggered, this,
                             [this] { aLineVisibilityExecute(); });
    zel::ui::connect_guarded(Toggleboundingboxes1, &QAction::triggered, this,
                             [this] { Toggleboundingboxes1Click(); });
    zel::ui::connect_guarded(miColorBasedSelection, &QAction::triggered, this,
                             [this] { miColorBasedSelectionClick(); });
    zel::ui::connect_guarded(miOpenGLInfo, &QAction::triggered, this, [this] { miOpenGLInfoClick(); });
    // The Help menu's entry runs the same command as the one in the Debug menu, so the information
    // can be reached while that menu is hidden.
    zel::ui::connect_guarded(miHlpOpenGLInfo, &QAction::triggered, this, [this] { miOpenGLInfoClick(); });
}

// Needs the actions of build_menus. The icons are set on the actions themselves and so belong to
// the menu entries as well as to the buttons.
void TfMain::build_tool_bar()
{
    tbSystem = named(addToolBar("System"), "tbSystem");
    tbSystem->setMovable(false);
    tbSystem->setIconSize(QSize(20, 20));
    tbSystem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* look = style();
    aNew->setIcon(platform::ui::standard_icon(*look, QStyle::SP_FileIcon));
    aOpen->setIcon(platform::ui::standard_icon(*look, QStyle::SP_DialogOpenButton));
    aSave->setIcon(platform::ui::standard_icon(*look, QStyle::SP_DialogSaveButton));
    aUndo->setIcon(platform::ui::standard_icon(*look, QStyle::SP_ArrowBack));
    aRedo->setIcon(platform::ui::standard_icon(*look, QStyle::SP_ArrowForward));
    tbSystem->addActions({aNew, aOpen, aSave});
    tbSystem->addSeparator();
    tbSystem->addActions({aUndo, aRedo});
    tbSystem->addSeparator();
    // None of the menus holds this action; the tool bar is where the user reaches it. It has no
    // icon here, so the button shows its text.
    tbSystem->addAction(aLineVisibility);
}

// Lays out one row: the left interface (hidden), the drawing, the zoom bar and the quick saves.
// Only the drawing has a stretch factor, so it takes the width the others leave. The room-height
// and feedback panels are children of the render panel and in no layout: they float above the
// drawing and are placed and sized by hand.
void TfMain::build_view_area(QWidget* parent)
{
    auto* area = named(new QWidget(parent), "pnlView");
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    pnlLeftInterface = named(new QWidget(area), "pnlLeftInterface");
    pnlLeftInterface->setVisible(false);
    row->addWidget(pnlLeftInterface);

    main_panel = named(new QFrame(area), "main_panel");
    // main_panel is held by a more general pointer; the cast holds because the object created in
    // the line above is a QFrame. The same goes for the two floating panels below.
    static_cast<QFrame*>(main_panel)->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* view_layout = new QVBoxLayout(main_panel);
    view_layout->setContentsMargins(1, 1, 1, 1);
    render_panel = new glrenderpanel(main_panel, &m_plan_stand_in, &ortho_projector, m_global.disable_hwa);
    render_panel->setObjectName("render_panel");
    // A right click asks the panel for no context menu; the right button reaches the window
    // through the mouse handlers set in the constructor.
    render_panel->setContextMenuPolicy(Qt::NoContextMenu);
    // Its context is made on a worker while the window is built and shown.
    render_panel->make_context_ahead();
    view_layout->addWidget(render_panel);
    row->addWidget(main_panel, 1);

    pnlRoomHeight = named(new QFrame(render_panel), "pnlRoomHeight");
    fill_with(*pnlRoomHeight, UI::clMainBackground);
    static_cast<QFrame*>(pnlRoomHeight)->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* height_row = new QHBoxLayout(pnlRoomHeight);
    height_row->setContentsMargins(6, 3, 6, 3);
    lblRoomHeight = named(new QLabel("Maximum room height (mm)", pnlRoomHeight), "lblRoomHeight");
    eRoomHeight = named(new QLineEdit(pnlRoomHeight), "eRoomHeight");
    eRoomHeight->setFixedWidth(60);
    eRoomHeight->setAlignment(Qt::AlignRight);
    // This signal comes when the focus leaves the field. Enter is handled in eventFilter, which
    // keeps the key from the field, so that one press does not apply the height twice.
    zel::ui::connect_guarded(eRoomHeight, &QLineEdit::editingFinished, this, [this] { eRoomHeightExit(); });
    height_row->addWidget(lblRoomHeight);
    height_row->addWidget(eRoomHeight);
    // Three pixels inside the corner left free by the rulers: a ruler_size of 20 puts the panel at
    // 23, 23. As no layout sizes it, adjustSize has to follow once its label and field are in.
    pnlRoomHeight->move(m_global.ruler_size + 3, m_global.ruler_size + 3);
    pnlRoomHeight->adjustSize();

    pnlFeedback = named(new QFrame(render_panel), "pnlFeedback");
    static_cast<QFrame*>(pnlFeedback)->setFrameStyle(QFrame::Box | QFrame::Plain);
    fill_with(*pnlFeedback, UI::clMainBackground);
    auto* feedback_row = new QHBoxLayout(pnlFeedback);
    feedback_row->setContentsMargins(4, 4, 4, 4);
    imgFeedback = named(new QLabel(pnlFeedback), "imgFeedback");
    reFeedback = named(new QTextEdit(pnlFeedback), "reFeedback");
    reFeedback->setReadOnly(true);
    reFeedback->setFrameShape(QFrame::NoFrame);
    // The text's own viewport and the style sheet both have to give up their background, so that
    // the colour filled into pnlFeedback shows behind the text.
    reFeedback->viewport()->setAutoFillBackground(false);
    reFeedback->setStyleSheet("QTextEdit { background: transparent; }");
    feedback_row->addWidget(imgFeedback);
    feedback_row->addWidget(reFeedback);
    // A size to start with; the shell receives this panel, its text and its image. A hidden image
    // takes no space in the row, which gives the text the whole width.
    pnlFeedback->resize(260, 64);
    pnlFeedback->hide();
    imgFeedback->hide();

    // The builder assigns pnlZoom but does not place it, so it must run before the row takes the
    // widget. The same holds for the quick-save panel, and the order of the two calls sets their
    // order from left to right.
    build_zoom_bar(area);
    row->addWidget(pnlZoom);
    build_quick_save_panel(area);
    row->addWidget(pnlQuickSaves);

    // The cast is needed because the stretch argument belongs to the box layout, not to QLayout.
    // With stretch 1 the view area takes the height left over by the tab pages, which have a fixed
    // one.
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(area, 1);
}

// Fills a scrolling column with the view buttons, the mouse tools and the zoom slider. The scroll
// area and the recycle bin are children of pnlZoom without a layout; the event filter installed at
// the end calls pnlZoomResize on each resize to deal with them.
void TfMain::build_zoom_bar(QWidget* parent)
{
    pnlZoom = named(new QWidget(parent), "pnlZoom");
    fill_with(*pnlZoom, UI::clMainBackground);
    pnlZoom->setFixedWidth(zoom_bar_width);
    psRightToolbar = named(new QScrollArea(pnlZoom), "psRightToolbar");
    psRightToolbar->setFrameShape(QFrame::NoFrame);
    psRightToolbar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column follows the size of the scroll area, which lets the slider stretch in a high
    // window; when the window is lower than the column's minimum height, the column scrolls.
    psRightToolbar->setWidgetResizable(true);
    fill_with(*psRightToolbar, UI::clMainBackground);
    // Created without a parent: psRightToolbar takes ownership in the setWidget call further down,
    // made once the column has its layout and contents.
    auto* column = named(new QWidget, "pnlRightTools");
    fill_with(*column, UI::clMainBackground);
    auto* tools = new QVBoxLayout(column);
    tools->setContentsMargins(0, 4, 0, 4);
    tools->setSpacing(1);

    auto button = [](QWidget* owner, const char* name) {
        auto* b = named(new QToolButton(owner), name);
        b->setAutoRaise(true);
        b->setFixedSize(28, 28);
        b->setIconSize(QSize(24, 24));
        return b;
    };
    // The default action gives the button its icon, check mark, enabled state and click, so no
    // handler is connected here. Because the icon is put on the action, the menu entry gets it
    // too.
    auto action_button = [&](QWidget* owner, const char* name, QAction* action, view_glyph glyph) {
        action->setIcon(view_icon(glyph));
        QToolButton* b = button(owner, name);
        b->setDefaultAction(action);
        return b;
    };
    // Answers the layout, not the widget, since buttons are added to the former; the callers get
    // the group's widget back with parentWidget.
    auto bar = [&](const char* name) {
        auto* w = named(new QWidget(column), name);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        tools->addWidget(w, 0, Qt::AlignHCenter);
        return l;
    };

    QVBoxLayout* vertical = bar("tbVerticalBar");
    tbVerticalBar = vertical->parentWidget();
    // Has no action behind it, unlike the buttons below: its check mark and its icon are its own
    // and have to be kept up to date separately from the View menu's entries.
    tbAdjustView = button(tbVerticalBar, "tbAdjustView");
    tbAdjustView->setCheckable(true);
    tbAdjustView->setIcon(view_icon(view_glyph::front_view));
    zel::ui::connect_guarded(tbAdjustView, &QToolButton::clicked, this, [this] { tbAdjustViewClick(); });
    vertical->addWidget(tbAdjustView);
    vertical->addWidget(action_button(tbVerticalBar, "tbPerspective", aPerspectiveView, view_glyph::perspective));
    vertical->addWidget(
        action_button(tbVerticalBar, "tbPositionCamera", aPositionCamera, view_glyph::position_camera));
    vertical->addWidget(action_button(tbVerticalBar, "tbSetFrontView", aSetFrontView, view_glyph::set_front_view));
    vertical->addWidget(action_button(tbVerticalBar, "tbRegionZoom", aRegionZoom, view_glyph::region_zoom));

    // Shown by no command: the set_view and perspective commands hide it.
    QVBoxLayout* view_menu = bar("pnlViewMenu");
    pnlViewMenu = view_menu->parentWidget();
    tbFrontView = action_button(pnlViewMenu, "tbFrontView", aFrontView, view_glyph::front_view);
    tbTopView = action_button(pnlViewMenu, "tbTopView", aTopView, view_glyph::top_view);
    view_menu->addWidget(tbFrontView);
    view_menu->addWidget(tbTopView);
    pnlViewMenu->hide();

    QVBoxLayout* mouse_mode = bar("tbMouseMode");
    tbMouseMode = mouse_mode->parentWidget();
    mouse_mode->addWidget(action_button(tbMouseMode, "tbNeutralMode", aNeutralMode, view_glyph::select));
    mouse_mode->addWidget(action_button(tbMouseMode, "tbMeasureMode", aMeasure, view_glyph::measure));
    tbGuides = button(tbMouseMode, "tbGuides");
    tbGuides->setIcon(view_icon(view_glyph::guides));
    tbGuides->setPopupMode(QToolButton::InstantPopup);
    mouse_mode->addWidget(tbGuides);
    tools->addSpacing(6);

    sbZoomIn = button(column, "sbZoomIn");
    sbZoomIn->setText("+");
    sbZoomOut = button(column, "sbZoomOut");
    sbZoomOut->setText(QString::fromUtf8("\u2212"));
    sbResetZoom = button(column, "sbResetZoom");
    sbResetZoom->setText(QString::fromUtf8("\u25a3"));
    tb_zoom = named(new QSlider(Qt::Vertical, column), "tb_zoom");
    // Range and value are set before valueChanged is connected. Both calls change the slider's
    // value, and with the handler in place they would run aAdjustZoomExecute during construction.
    // The start at 50 is the middle, where the fitted room shows whole.
    tb_zoom->setRange(1, 100);
    tb_zoom->setValue(50);
    tb_zoom->setPageStep(5);
    tb_zoom->setMinimumHeight(60);
    // The top of the bar magnifies, as the position's lower values do.
    tb_zoom->setInvertedAppearance(true);
    zel::ui::connect_guarded(tb_zoom, &QSlider::valueChanged, this, [this] { aAdjustZoomExecute(); });
    zel::ui::connect_guarded(sbZoomIn, &QToolButton::clicked, this, [this] { aZoomInExecute(); });
    zel::ui::connect_guarded(sbZoomOut, &QToolButton::clicked, this, [this] { aZoomOutExecute(); });
    zel::ui::connect_guarded(sbResetZoom, &QToolButton::clicked, this, [this] { aResetZoomExecute(); });
    tools->addWidget(sbZoomIn, 0, Qt::AlignHCenter);
    // The only entry with a stretch factor: the slider takes the column's spare height and never
    // gets less than its minimum of 60 pixels, while the buttons keep their fixed size.
    tools->addWidget(tb_zoom, 1, Qt::AlignHCenter);
    tools->addWidget(sbZoomOut, 0, Qt::AlignHCenter);
    tools->addWidget(sbResetZoom, 0, Qt::AlignHCenter);
    psRightToolbar->setWidget(column);

    sbRecycleBin = button(pnlZoom, "sbRecycleBin");
    // Shares the Delete command of the Edit menu, so it is disabled and enabled with it. The icon
    // set on the next line reaches the button as well, because a button follows the changes of its
    // default action.
    sbRecycleBin->setDefaultAction(aClearRoom);
    aClearRoom->setIcon(platform::ui::standard_icon(*style(), QStyle::SP_TrashIcon));
    pnlZoom->installEventFilter(this);
}

// Builds a narrow strip with the two arrow buttons and, beside it, a scrolling column with the
// save slots. The arrows are children of the strip without a layout, and a resize of this panel or
// of pnlLeftInterface ends in pnlQuickSavesResize by way of eventFilter.
void TfMain::build_quick_save_panel(QWidget* parent)
{
    pnlQuickSaves = named(new QWidget(parent), "pnlQuickSaves");
    fill_with(*pnlQuickSaves, UI::clMainBackground);
    auto* row = new QHBoxLayout(pnlQuickSaves);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The show and hide buttons in a strip at the panel's left edge.
    auto* strip = named(new QWidget(pnlQuickSaves), "pnlQuickSaveButtons");
    strip->setFixedWidth(quick_save_button_width);
    row->addWidget(strip);
    auto arrow = [strip](const char* name, Qt::ArrowType direction) {
        auto* b = named(new QToolButton(strip), name);
        b->setArrowType(direction);
        b->setAutoRaise(true);
        b->setFixedSize(quick_save_button_width, 48);
        return b;
    };
    sbShowQuicksaves = arrow("sbShowQuicksaves", Qt::LeftArrow);
    sbHideQuicksaves = arrow("sbHideQuicksaves", Qt::RightArrow);
    // One arrow shows at a time; at the start it is the one that shows the slots.
    sbHideQuicksaves->hide();
    zel::ui::connect_guarded(sbShowQuicksaves, &QToolButton::clicked, this, [this] { sbShowQuicksavesClick(); });
    zel::ui::connect_guarded(sbHideQuicksaves, &QToolButton::clicked, this, [this] { sbHideQuicksavesClick(); });

    // The four slots scroll when the window is lower than they are (a 768-pixel screen).
    psQuickSaves = named(new QScrollArea(pnlQuickSaves), "psQuickSaves");
    psQuickSaves->setFrameShape(QFrame::NoFrame);
    psQuickSaves->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    psQuickSaves->setWidgetResizable(true);
    fill_with(*psQuickSaves, UI::clMainBackground);
    auto* slot_column = named(new QWidget, "pnlQuickSaveSlots");
    fill_with(*slot_column, UI::clMainBackground);
    slot_column->setFixedWidth(quick_save_panel_width);
    auto* saves = new QVBoxLayout(slot_column);
    saves->setContentsMargins(6, 6, 6, 6);
    // Made before the frames, which receive a reference to it. The design is looked up at each
    // call, so a design replaced later is found; the answer is null when there is none or when it
    // is not a design_model.
    m_quick_save_files =
        std::make_unique<quick_save_files>([this] { return dynamic_cast<design_model*>(m_global.design); });
    // One name per slot: the loop below runs over frQuickSave, so a further slot needs a further
    // name here.
    static const std::array<const char*, 4> frame_names = {"frQuickSave1", "frQuickSave2", "frQuickSave3",
                                                           "frQuickSave4"};
    for (std::size_t i = 0; i < frQuickSave.size(); ++i) {
        auto* frame = named(new TfrQuickSave(slot_column, *this, *m_quick_save_files), frame_names[i]);
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        saves->addWidget(frame);
        frQuickSave[i] = frame;
    }
    saves->addStretch();
    psQuickSaves->setWidget(slot_column);
    // Room for the vertical scroll bar is reserved even while it is not shown, so the slots are
    // not cut off when it appears. With a bar 16 pixels wide this gives 177 + 16 = 193, and the
    // whole panel becomes 14 + 193 = 207. The fixed width takes effect at once, which is why
    // width() can be read two lines below.
    psQuickSaves->setFixedWidth(quick_save_panel_width + psQuickSaves->verticalScrollBar()->sizeHint().width());
    row->addWidget(psQuickSaves);
    pnlQuickSaves->setFixedWidth(quick_save_button_width + psQuickSaves->width());
    pnlQuickSaves->installEventFilter(this);
    // pnlLeftInterface is created at the start of build_view_area, before this builder is called;
    // the filter needs it to exist.
    pnlLeftInterface->installEventFilter(this);
}

// Builds two levels of tabs: the main tabs, with "Define space" as the first page, and inside that
// page the floor plan, wall and object pages. Each page is filled with the colour of its level's
// active tab, so that the tab and its page look like one surface. The rows of rooms are filled in
// by the shell, which receives pnlRooms and pcMainTabs.
void TfMain::build_tab_pages(QWidget* parent)
{
    pcMainTabs = named(new platform::ui::tab_control(parent), "pcMainTabs");
    pcMainTabs->set_tab_color(zel::ui::to_qcolor(UI::clTabLvl1Active));
    pcMainTabs->set_inactive_tab_color(zel::ui::to_qcolor(UI::clTabLvl2Inactive));
    pcMainTabs->set_highlighted_tab_color(zel::ui::to_qcolor(UI::clManufacturerOnlyBackground));
    pcMainTabs->set_highlighted_inactive_tab_color(
        zel::ui::to_qcolor(UI::clManufacturerOnlyBackgroundDarker));
    // The fixed height leaves all further height of the window to the view area above.
    pcMainTabs->setFixedHeight(230);

    tsDefineSpace = named(new QWidget, "tsDefineSpace");
    fill_with(*tsDefineSpace, UI::clTabLvl1Active);
    pcMainTabs->addTab(tsDefineSpace, "Define space");
    auto* page = new QVBoxLayout(tsDefineSpace);
    page->setContentsMargins(2, 2, 2, 2);
    pcSpaceDefinition = named(new platform::ui::tab_control(tsDefineSpace), "pcSpaceDefinition");
    pcSpaceDefinition->set_tab_color(zel::ui::to_qcolor(UI::clTabLvl2Active));
    pcSpaceDefinition->set_inactive_tab_color(zel::ui::to_qcolor(UI::clTabLvl2Inactive));
    page->addWidget(pcSpaceDefinition);

    tsBasicSpace = named(new QWidget, "tsBasicSpace");
    fill_with(*tsBasicSpace, UI::clTabLvl2Active);
    auto* basic = new QVBoxLayout(tsBasicSpace);
    basic->setContentsMargins(8, 6, 8, 6);
    lblFloorplans = named(new QLabel("Floor plans", tsBasicSpace), "lblFloorplans");
    psRooms = named(new QScrollArea(tsBasicSpace), "psRooms");
    psRooms->setFrameShape(QFrame::NoFrame);
    // The strip of rooms keeps its own width and scrolls sideways. The area is 84 pixels high and
    // the strip 62, which leaves 22 for the horizontal scroll bar; a vertical one is therefore
    // switched off.
    psRooms->setWidgetResizable(false);
    psRooms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    psRooms->setFixedHeight(84);
    pnlRooms = named(new QWidget, "pnlRooms");
    fill_with(*pnlRooms, UI::clTabLvl2Active);
    pnlRooms->setFixedHeight(62);
    psRooms->setWidget(pnlRooms);
    basic->addWidget(lblFloorplans);
    basic->addWidget(psRooms);
    basic->addStretch();
    pcSpaceDefinition->addTab(tsBasicSpace, "Floor plan");

    tsWallSpecification = named(new QWidget, "tsWallSpecification");
    fill_with(*tsWallSpecification, UI::clTabLvl2Active);
    pcSpaceDefinition->addTab(tsWallSpecification, "Walls");

    tsObstacles = named(new QWidget, "tsObstacles");
    fill_with(*tsObstacles, UI::clTabLvl2Active);
    auto* obstacles = new QHBoxLayout(tsObstacles);
    obstacles->setContentsMargins(8, 6, 8, 6);
    lbGeometry = named(new QListWidget(tsObstacles), "lbGeometry");
    lbGeometry->setFixedWidth(220);
    lbGeometry->setVisible(false);
    obstacles->addWidget(lbGeometry);
    obstacles->addStretch();
    pcSpaceDefinition->addTab(tsObstacles, "Objects");
    build_decoration_page();

    // Added after the view area, so the tabs lie below it. Without a stretch factor they keep
    // their fixed height.
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(pcMainTabs);
}

TfMain::~TfMain()
{
    // The window's own widgets call it no more while it goes: the field with
    // the focus (a wall's length) loses it as the base class closes the
    // window, and its handler would run on a window already destroyed.
    for (QObject* child : findChildren<QObject*>()) {
        // Cuts the connections from the child to the window, including lambdas connected with the
        // window as context object; connections between other objects stay. The search goes
        // through all levels, so the actions and the hint timer are covered along with the
        // widgets.
        QObject::disconnect(child, nullptr, this, nullptr);
    }
    // FormDestroy: no tool, the catalogue pages are forgotten and the shared meshes freed.
    set_mouse_handler(nullptr);
    m_room_tools.reset();
    m_perspective.reset();
    destroy_3d_window();
    if (m_shell) {
        m_shell->tab_pages.clear();
    }
    graphics::get_global_mesh_map().clear();
}

// Either closes the window through FormClose or, while a dialog is in the way, refuses the event,
// asks the dialog to go and tries again 50 ms later with a new close(). m_close_waits counts these
// attempts across the events.
void TfMain::closeEvent(QCloseEvent* event)
{
    // A modal dialog still open (a plug-in's placing dialog among them) runs
    // its own message loop on the stack, over objects the close would free:
    // it is cancelled first, and the window closes once it has gone. A
    // cancelled dialog is hidden before its loop has returned (a timer may
    // still run inside it): the window closes only from the main loop.
    QWidget* modal = QApplication::activeModalWidget();
    // The window itself may be the active modal widget; it must not wait for itself.
    modal = modal == this ? nullptr : modal;
    // The main loop is level 1, and a dialog run with exec adds a level. This catches the moment
    // when the dialog is hidden already, and modal is null, but its loop is still on the stack.
    // When m_terminating is set, neither condition holds up the close.
    const bool inside_a_dialogs_loop = QThread::currentThread()->loopLevel() > 1;
    if ((modal || inside_a_dialogs_loop) && !m_terminating) {
        event->ignore();
        const std::string name = modal ? modal->objectName().toStdString() : std::string("(its loop ending)");
        // Forty tries at 50 ms make about two seconds; the 41st event logs the dialog's name and
        // gives up. The counter goes back to zero, so a later close starts with the full number of
        // tries.
        if (++m_close_waits > 40) {
            // A dialog that does not let itself be cancelled keeps the window.
            get_debug().log(DEBUG_ERROR, "Close given up: the dialog " + name + " stays open");
            m_close_waits = 0;
            return;
        }
        // Logged at the first attempt only, not at each of the retries.
        if (m_close_waits == 1) {
            log_trace("Close waits for the dialog " + name);
        }
        // A QDialog is rejected, so its caller sees it as cancelled; another modal widget is just
        // closed. With no modal left, only the loop has to end and nothing is done but wait.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else if (modal) {
            modal->close();
        }
        // The timer may fire while the dialog's loop is still running. The new close event then
        // finds the level above 1 and waits another round.
        zel::ui::single_shot_guarded(50, this, "close after a dialog", [this] { close(); });
        return;
    }
    m_close_waits = 0;
    // FormClose has the last word: when it answers false, the window stays open.
    if (FormClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TfMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Other changes, of palette or style for instance, arrive here too. A state set before the
    // window is shown is passed over, as there is nothing on the screen to fit yet.
    if (event->type() != QEvent::WindowStateChange || !isVisible()) {
        return;
    }
    // Its start size fills the height of a small screen where nothing
    // maximises it; the size it returns to from maximised takes a title bar
    // besides, and the window is fitted to the screen's free area with it.
    const Qt::WindowStates old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates full = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    // Only a return from maximised to the normal size is fitted. Going from maximised to minimised
    // or to full screen leaves a bit of the mask set and is skipped, and so is restoring a
    // minimised window that comes back maximised.
    if ((old_state & Qt::WindowMaximized) && !(windowState() & full)) {
        zel::ui::fit_on_screen(*this);
    }
}

// Receives the events of several widgets before they do. Only the Enter branches answer true and
// so keep the event from its widget; after the other branches the event goes on as usual, so the
// watched widgets still handle their own focus changes and resizes.
bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched_dialog && event->type() == QEvent::Hide) {
        // The commands that waited for the dialog run from the main loop.
        zel::ui::single_shot_guarded(0, this, "commands after a dialog", [this] { run_waiting_commands(); });
    }
    // Enter in the room-height edit and in a wall-length edit: applied, then the next edit.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == eRoomHeight) {
                zel::ui::run_guarded("eRoomHeight", [this] { eRoomHeightKeyPress(); });
                // With the key taken here, the field does not see it and emits no editingFinished
                // of its own for it.
                return true;
            }
            for (QLineEdit* edit : m_wall_width_edits) {
                // Entries of the list may be null and are skipped.
                if (edit && watched == edit) {
                    zel::ui::run_guarded("wall length", [this, edit] { eWallWidthKeyPress(edit); });
                    return true;
                }
            }
        }
    }
    // The line under a wall-length edit: shown while it has the focus, kept
    // after it while its text stays refused.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (QLineEdit* edit : m_wall_width_edits) {
            if (edit && watched == edit) {
                const util::member_wrapper* binding = util::member_wrapper::of(edit);
                if (event->type() == QEvent::FocusIn) {
                    // Losing the focus hides the line unless the field's binding is marked; a
                    // field without a binding counts as not marked. The label itself may not exist
                    // yet, hence the first test.
                    show_wall_range_line(edit);
                } else if (lblWallRange && (!binding || !binding->is_marked())) {
                    lblWallRange->setVisible(false);
                }
                // Leaves the loop but not the filter: the field still needs the focus event for
                // its cursor and for editingFinished.
                break;
            }
        }
    }
    // Qt sends a resize event after the widget has taken its new size, so the handlers can read
    // the size from the widget itself.
    if (event->type() == QEvent::Resize && watched == pnlZoom) {
        zel::ui::run_guarded("zoom bar", [this] { pnlZoomResize(); });
    } else if (event->type() == QEvent::Resize && (watched == pnlQuickSaves || watched == pnlLeftInterface)) {
        zel::ui::run_guarded("quick-save panel", [this] { pnlQuickSavesResize(); });
    }
    if (watched == render_panel && event->type() == QEvent::Resize) {
        // The fitted extents follow the panel's size, so that the room shows
        // whole at the slider's middle; the slider's own zoom and the cameras stay.
        fit_views_to_panel(false);
        // The refitted extents are not drawn by themselves, so the refresh has to come after the
        // fit.
        refresh_view();
    }
    return QMainWindow::eventFilter(watched, event);
}
