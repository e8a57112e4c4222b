// The main window started in-process: its create and first-show steps with the
// catalogue plug-in that has a user interface, the host interface's
// forwarding, the language command, a new design, closing, and a start whose
// folders cannot be created.
#include "Common/render/glrenderpanel.h"
#include "Main/app/design_services.h"
#include "Main/app/interface_impl.h"
#include "Main/collection/collection_manager.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/program_start.h"
#include "Main/shell/room_selector.h"
#include "Main/shell/shell_gui.h"
#include "Main/views/TfrQuickSave.h"
#include "application_fixture.h"
#include "platform/ui/qt/tab_control.h"
#include "window_support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace Main_main_window_test {

namespace fs = std::filesystem;

QStringList visible_texts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (action->isVisible()) {
            texts << (action->isSeparator() ? "-" : action->text());
        }
    }
    return texts;
}

struct main_window : shelltest::application
{
    std::unique_ptr<cls_global> global;
    std::unique_ptr<pending_design_services> design;
    std::unique_ptr<TfMain> window;

    void start(std::vector<std::string> arguments = {}, const std::string& plugin = windowtest::gui_plugin)
    {
        shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", plugin);
        global = make(std::move(arguments));
        design = std::make_unique<pending_design_services>(*global);
        global->design = design.get();
        window = std::make_unique<TfMain>(*global);
        window->FormCreate();
        window->FormShow();
    }
    // Shows the window laid out, as on the screen, without painting its view.
    void show_laid_out()
    {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (window && !window->is_terminating()) {
            window->FormClose();
        }
        window.reset();
    }
};

TEST_F(main_window, TheFirstShowBuildsThePagesAndMenusOfTheCollection)
{
    start();
    ASSERT_TRUE(global->active_collection);
    EXPECT_EQ(window->pcMainTabs->count(), 4);
    EXPECT_EQ(window->pcMainTabs->tabText(2), "Sliding doors");
    EXPECT_EQ(window->pcMainTabs->currentIndex(), 2); // the start-up page
    EXPECT_EQ(visible_texts(*window->miTools).back(), "Catalogue settings...");
    EXPECT_EQ(visible_texts(*window->miHelp).back(), "Catalogue price list");
    const QStringList exports = visible_texts(*window->miSubExport);
    EXPECT_EQ(exports.mid(exports.size() - 3),
              QStringList({"-", "Parts list (XML)...", "Cutting list (XML)..."}));
    EXPECT_TRUE(window->miAdjustRoom->isVisible());
    EXPECT_TRUE(window->miExportObjWavefront->isVisible()) << "the collection asks for the OBJ export";
    EXPECT_TRUE(window->miStripClientInformation->isVisible());
    EXPECT_TRUE(window->miStripClientSeparator->isVisible());
    EXPECT_FALSE(window->language_items[4]->isVisible()); // the collection has no Italian
    EXPECT_TRUE(window->language_items[2]->isChecked()) << "a first start speaks German";
    EXPECT_EQ(window->windowTitle(), "ZEL2 Designer: Demonstration collection");
    EXPECT_EQ(window->miFile->title(), "&Datei");
    EXPECT_EQ(window->eRoomHeight->text(), "2600");
    ASSERT_TRUE(design->last_plan());
    EXPECT_EQ(design->last_plan()->height, 26000);
    EXPECT_TRUE(window->is_top_view());
    EXPECT_FALSE(window->aUndo->isEnabled());
    EXPECT_EQ(window->shell().room_selectors.size(), 4u);
}

TEST_F(main_window, TheStepsRunInTheirOrder)
{
    start();
    const std::string missing = shelltest::missing_in_order(
        debug_log(), {"[4] Command Line argument: /opt/zel2/bin/ZEL2", "[4] Main window: create",
                      "[4] Main window: show", "[4] post_init, activating collection: 009002, 2.0.1.0",
                      "[4] collection constructor end", "[4] Room template with 4 walls planned"});
    EXPECT_EQ(missing, "");
}

TEST_F(main_window, CursorsAndFeedbackComeThroughTheHostInterface)
{
    start();
    zel::p_interface& host = global->manager->get_host();
    host.set_cursor("cur_move");
    EXPECT_EQ(window->render_panel->cursor().hotSpot(), QPoint(16, 16));
    host.set_cursor("unknown");
    EXPECT_EQ(window->render_panel->cursor().shape(), Qt::ArrowCursor);
    window->show();
    host.show_feedback(1, true, "Place it against a wall", "");
    EXPECT_TRUE(window->pnlFeedback->isVisible());
    EXPECT_EQ(window->reFeedback->toPlainText(), "Place it against a wall");
    EXPECT_EQ(host.get_left_panel(), window->pnlLeftInterface);
}

TEST_F(main_window, ALanguageCommandRetranslatesTheWindow)
{
    start();
    window->language_command(0);
    EXPECT_EQ(global->language, "Dutch");
    EXPECT_EQ(window->miFile->title(), "&Bestand");
    EXPECT_EQ(window->windowTitle(), "ZEL2 Ontwerper: Demonstration collection");
    EXPECT_EQ(setting("Preferences", "Language"), "Dutch");
}

TEST_F(main_window, ANewDesignStartsFromTheFirstTemplate)
{
    start();
    shell_gui& shell = window->shell();
    shell.room_selectors[3]->OnClick(shell.room_selectors[3]);
    EXPECT_EQ(design->last_plan()->walls.size(), 8u);
    window->aNewExecute();
    EXPECT_EQ(shell.current_room_template, shell.room_selectors[0]);
    EXPECT_EQ(design->last_plan()->walls.size(), 4u);
    EXPECT_EQ(design->last_plan()->height, 26000);
}

TEST_F(main_window, ClosingFreesTheCollectionAndItsPages)
{
    start();
    EXPECT_TRUE(window->FormClose());
    EXPECT_FALSE(global->active_collection);
    EXPECT_TRUE(window->shell().tab_pages.empty());
    EXPECT_EQ(visible_texts(*window->miTools).filter("Catalogue").size(), 0);
    window.reset();
}

// A modal dialog still open when the window is closed (at the session's end,
// by a script) is cancelled first; the window closes once it has gone, not
// under the dialog's message loop.
TEST_F(main_window, ACloseUnderAnOpenDialogCancelsTheDialogFirst)
{
    start();
    show_laid_out();
    QDialog dialog(window.get());
    dialog.setObjectName("dlgOpen");
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(global->active_collection) << "nothing freed while the dialog was open";
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 2000);
    EXPECT_FALSE(global->active_collection);
    EXPECT_EQ(shelltest::missing_in_order(debug_log(), {"Close waits for the dialog dlgOpen"}), "");
}

// A dialog that does not let itself be cancelled keeps the window open: the
// close gives up, says so in the log, and a later close works.
TEST_F(main_window, ADialogThatStaysOpenKeepsTheWindow)
{
    struct stubborn_dialog : QDialog
    {
        using QDialog::QDialog;
        void reject() override {}
    };
    start();
    show_laid_out();
    stubborn_dialog dialog(window.get());
    dialog.setObjectName("dlgStubborn");
    dialog.setModal(true);
    dialog.show();
    EXPECT_FALSE(window->close());
    // The close retries from the main loop until it gives up; on a loaded
    // machine its timer fires late, so wait for the verdict, not a fixed time.
    QTRY_VERIFY_WITH_TIMEOUT(
        shelltest::missing_in_order(debug_log(), {"[1] Close given up: the dialog dlgStubborn stays open"}).empty(),
        20000);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(global->active_collection);
    const std::vector<std::string> log = debug_log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("Close waits for the dialog dlgStubborn") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(shelltest::missing_in_order(log, {"[1] Close given up: the dialog dlgStubborn stays open"}), "");
    dialog.done(0);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(global->active_collection);
}

TEST_F(main_window, AStartWhoseFoldersCannotBeCreatedEndsAtOnce)
{
    fs::create_directories(home.root());
    zeltest::write_file(home.root() / "Save", "a file where a folder belongs");
    ui.answer_message(platform::ui::answer::ok, "Unable to create needed directories");
    start();
    EXPECT_TRUE(window->is_terminating());
    EXPECT_TRUE(global->startup_failed);
    EXPECT_FALSE(fs::exists(home.root() / "logs" / "debug.log"));
    EXPECT_EQ(window->pcMainTabs->count(), 1);
    EXPECT_FALSE(global->active_collection);
}

// A plug-in that cannot be activated leaves no window to work in without a
// collection, colours or shaders: the user is told why, and the run ends as a failure.
TEST_F(main_window, ACollectionThatCannotBeActivatedEndsTheRun)
{
    ui.answer_message(platform::ui::answer::ok, "catalogue database missing"); // the plug-in loader's own box
    ui.answer_message(platform::ui::answer::ok,
                      "Die Kollektion konnte nicht gestartet werden"); // the start-up language
    start({}, shelltest::plugin_throwing_init);
    EXPECT_TRUE(window->is_terminating());
    EXPECT_EQ(global->exit_status, 1);
    EXPECT_FALSE(global->active_collection);
    EXPECT_EQ(window->pcMainTabs->count(), 1);
}

// The program's start-up steps recorded in the order they are taken, with
// the window ending or the start failing at each point where that is asked.
// The message loop runs what was queued for the window's first layout.
struct recording_start : program_start_steps
{
    std::vector<std::string> calls;
    std::string ends_after; // the step after which the window is terminating
    bool failed = false;
    bool quit = false;
    bool ending = false;
    std::function<void()> queued;

    void step(const std::string& name)
    {
        calls.push_back(name);
        ending = ending || name == ends_after;
    }
    void create_window() override { step("create"); }
    void first_show() override { step("first show"); }
    bool terminating() const override { return ending; }
    void show_on_screen(bool minimised) override { step(minimised ? "show minimised" : "show maximised"); }
    void when_sized(std::function<void()> laid_out) override
    {
        step("first layout queued");
        queued = std::move(laid_out);
    }
    void first_layout() override { step("first layout"); }
    bool start_failed() const override { return failed; }
    void startup_actions() override { step("start-up actions"); }
    bool quit_requested() const override { return quit; }
    void terminate() override
    {
        step("terminate");
        ending = true;
    }
    void install_hooks() override { step("hooks"); }
    void message_loop() override
    {
        step("message loop");
        if (queued) {
            queued();
        }
    }
};

TEST(program_start_order, TheWindowIsCreatedShownStartedAndLaidOutInTheMessageLoop)
{
    const struct
    {
        const char* name;
        const char* ends_after;
        bool minimised, failed, quit;
        std::vector<std::string> calls;
    } cases[] = {
        {"a normal start", "", false, false, false,
         {"create", "first show", "show maximised", "first layout queued", "hooks", "start-up actions",
          "message loop", "first layout"}},
        {"minimised", "", true, false, false,
         {"create", "first show", "show minimised", "first layout queued", "hooks", "start-up actions",
          "message loop", "first layout"}},
        {"the create step ends the program", "create", false, false, false,
         {"create", "first show", "hooks", "message loop"}},
        {"the first show ends the program", "first show", false, false, false,
         {"create", "first show", "hooks", "message loop"}},
        {"a failed start", "", false, true, false,
         {"create", "first show", "show maximised", "first layout queued", "hooks", "message loop",
          "first layout"}},
        {"a start-up action asks to quit", "", false, false, true,
         {"create", "first show", "show maximised", "first layout queued", "hooks", "start-up actions",
          "terminate", "message loop"}},
        {"the window ends while the start-up actions run", "start-up actions", false, false, false,
         {"create", "first show", "show maximised", "first layout queued", "hooks", "start-up actions",
          "message loop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recording_start steps;
        steps.ends_after = c.ends_after;
        steps.failed = c.failed;
        steps.quit = c.quit;
        start_program(steps, c.minimised);
        EXPECT_EQ(steps.calls, c.calls);
    }
}

// The real window with the steps of the program: its first layout runs once,
// from the message loop, after the window is shown, and not before.
TEST_F(main_window, TheFirstLayoutRunsOnceFromTheMessageLoopAfterTheWindowIsShown)
{
    struct window_steps : recording_start
    {
        main_window& f;
        explicit window_steps(main_window& fixture) : f(fixture) {}
        void create_window() override
        {
            recording_start::create_window();
            f.window->FormCreate();
        }
        void first_show() override
        {
            recording_start::first_show();
            f.window->FormShow();
        }
        bool terminating() const override { return f.window->is_terminating(); }
        void show_on_screen(bool minimised) override
        {
            recording_start::show_on_screen(minimised);
            f.window->setAttribute(Qt::WA_DontShowOnScreen); // laid out, never painted
            f.window->show();
        }
        void when_sized(std::function<void()> laid_out) override
        {
            step("first layout queued");
            f.window->when_sized(std::move(laid_out));
        }
        void first_layout() override
        {
            recording_start::first_layout();
            f.window->first_layout();
        }
        void message_loop() override
        {
            step("message loop");
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
            }
        }
    };
    shelltest::install_collection(home.collections(), "demo", "009002", "2.0.1.0", windowtest::gui_plugin);
    global = make();
    design = std::make_unique<pending_design_services>(*global);
    global->design = design.get();
    window = std::make_unique<TfMain>(*global);
    window_steps steps(*this);
    start_program(steps, false);
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"create", "first show", "show maximised",
                                                     "first layout queued", "hooks", "start-up actions",
                                                     "message loop", "first layout"}));
    EXPECT_EQ(shelltest::missing_in_order(debug_log(), {"[4] Main window: create", "[4] Main window: show",
                                                        "[4] post_init, activating collection: 009002, 2.0.1.0",
                                                        "[4] Main window: first layout"}),
              "");
    window->resize(window->width() + 10, window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(steps.calls.begin(), steps.calls.end(), "first layout"), 1) << "once";
}

// The orthogonal button beside the view switches between the top and the
// front view; it is released after each click and shows the view it leads
// to. The view panel stays hidden: every view switch hides it.
TEST_F(main_window, TheOrthogonalButtonSwitchesBetweenTheTopAndTheFrontView)
{
    start();
    show_laid_out();
    EXPECT_EQ(window->tbAdjustView->toolTip(), "Ansicht wechseln");
    EXPECT_FALSE(window->pnlViewMenu->isVisible());
    const struct
    {
        bool top;
        QToolButton* TfMain::*shows;
    } after_click[] = {{false, &TfMain::tbTopView}, {true, &TfMain::tbFrontView}, {false, &TfMain::tbTopView}};
    for (const auto& c : after_click) {
        window->pnlViewMenu->show();
        QTest::mouseClick(window->tbAdjustView, Qt::LeftButton);
        EXPECT_EQ(window->is_top_view(), c.top);
        EXPECT_EQ(window->aTopView->isChecked(), c.top);
        EXPECT_EQ(window->aFrontView->isChecked(), !c.top);
        EXPECT_FALSE(window->tbAdjustView->isChecked()) << "released";
        EXPECT_EQ(window->tbAdjustView->icon().cacheKey(), (window.get()->*c.shows)->icon().cacheKey());
        EXPECT_FALSE(window->pnlViewMenu->isVisible());
    }
}

// The quick-save panel starts collapsed to its show button; expanding and
// collapsing keep its right edge, and its buttons stay in the middle of its
// height (whole halves), also after the window's height changes.
TEST_F(main_window, TheQuickSavePanelCollapsesAndExpandsAtItsRightEdge)
{
    start();
    window->resize(1200, 801);
    show_laid_out();
    QWidget& panel = *window->pnlQuickSaves;
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    };
    const auto buttons_centred = [&] {
        const int top = panel.contentsRect().height() / 2 - window->sbShowQuicksaves->height() / 2;
        return window->sbShowQuicksaves->y() == top && window->sbHideQuicksaves->y() == top;
    };
    settle();
    const int right = panel.geometry().right();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.width(), window->sbShowQuicksaves->width());
    EXPECT_TRUE(window->sbShowQuicksaves->isVisible());
    EXPECT_FALSE(window->sbHideQuicksaves->isVisible());
    EXPECT_FALSE(window->frQuickSave[0]->isVisible());
    EXPECT_TRUE(buttons_centred());

    const int view_width = window->render_panel->width();
    QTest::mouseClick(window->sbShowQuicksaves, Qt::LeftButton);
    settle();
    EXPECT_EQ(panel.geometry().right(), right);
    EXPECT_EQ(panel.width(), window->sbShowQuicksaves->width() + window->psQuickSaves->width());
    EXPECT_GE(window->psQuickSaves->width(), 177);
    EXPECT_TRUE(window->frQuickSave[0]->isVisible());
    EXPECT_TRUE(window->sbHideQuicksaves->isVisible());
    EXPECT_FALSE(window->sbShowQuicksaves->isVisible());
    EXPECT_LT(window->render_panel->width(), view_width) << "the view makes room";
    EXPECT_TRUE(buttons_centred());

    window->resize(1200, 760);
    settle();
    EXPECT_TRUE(buttons_centred());
    QTest::mouseClick(window->sbHideQuicksaves, Qt::LeftButton);
    settle();
    EXPECT_EQ(panel.geometry().right(), right);
    EXPECT_EQ(panel.width(), window->sbShowQuicksaves->width());
    EXPECT_EQ(window->render_panel->width(), view_width);

    // The View menu's item shows and hides the whole panel.
    window->aShowQuicksave->trigger();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(window->aShowQuicksave->isChecked());
    window->aShowQuicksave->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(window->aShowQuicksave->isChecked());
}

// Every quick-save slot shows the style's three standard arrows, looked up
// once: the slots' buttons hold one icon each.
TEST_F(main_window, TheQuickSaveSlotsShowTheStylesArrowsLookedUpOnce)
{
    start();
    const struct
    {
        QToolButton* TfrQuickSave::*button;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {&TfrQuickSave::sbCopyFromMain, QStyle::SP_ArrowDown},
        {&TfrQuickSave::sbSwap, QStyle::SP_BrowserReload},
        {&TfrQuickSave::sbCopyToMain, QStyle::SP_ArrowUp},
    };
    for (const auto& b : buttons) {
        const QImage style_own = window->style()->standardIcon(b.icon).pixmap(16, 16).toImage();
        ASSERT_FALSE(style_own.isNull());
        const QIcon first = (window->frQuickSave[0]->*b.button)->icon();
        for (TfrQuickSave* slot : window->frQuickSave) {
            ASSERT_NE(slot, nullptr);
            const QIcon shown = (slot->*b.button)->icon();
            EXPECT_EQ(shown.cacheKey(), first.cacheKey()) << b.icon;
            EXPECT_EQ(shown.pixmap(16, 16).toImage(), style_own) << b.icon;
        }
    }
    // Each button its own arrow.
    EXPECT_NE(window->frQuickSave[0]->sbCopyFromMain->icon().pixmap(16, 16).toImage(),
              window->frQuickSave[0]->sbCopyToMain->icon().pixmap(16, 16).toImage());
}

// The recycle bin sits 38 pixels above the zoom bar's foot, and the scrolling
// view and zoom buttons above it take the rest of the bar's height.
TEST_F(main_window, TheRecycleBinAndTheViewButtonsFollowTheZoomBarsHeight)
{
    start();
    window->resize(1200, 860);
    show_laid_out();
    for (const int height : {860, 700, 640}) {
        window->resize(1200, height);
        QCoreApplication::processEvents();
        const int bar = window->pnlZoom->height();
        SCOPED_TRACE(bar);
        EXPECT_EQ(window->sbRecycleBin->y(), bar - 38);
        EXPECT_EQ(window->psRightToolbar->height(), bar - 38);
        EXPECT_EQ(window->pnlZoom->width(), 42);
    }
    EXPECT_EQ(window->sbRecycleBin->toolTip(), "Papierkorb");
    EXPECT_FALSE(window->tbGuides->toolTip().isEmpty());
    EXPECT_EQ(window->tbGuides->menu(), window->pmGuides);
}

} // namespace Main_main_window_test
