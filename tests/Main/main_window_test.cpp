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
#include "application_fixture.h"
#include "platform/ui/qt/tab_control.h"
#include "window_support.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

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
struct recording_start : program_start_steps
{
    std::vector<std::string> calls;
    std::string ends_after; // the step after which the window is terminating
    bool failed = false;
    bool quit = false;
    bool ending = false;

    void step(const std::string& name)
    {
        calls.push_back(name);
        ending = ending || name == ends_after;
    }
    void create_window() override { step("create"); }
    void first_show() override { step("first show"); }
    bool terminating() const override { return ending; }
    void show_on_screen(bool minimised) override { step(minimised ? "show minimised" : "show maximised"); }
    bool start_failed() const override { return failed; }
    void startup_actions() override { step("start-up actions"); }
    bool quit_requested() const override { return quit; }
    void terminate() override { step("terminate"); }
    void install_hooks() override { step("hooks"); }
    void message_loop() override { step("message loop"); }
};

TEST(program_start_order, TheWindowIsCreatedShownAndStartedBeforeTheMessageLoop)
{
    const struct
    {
        const char* name;
        const char* ends_after;
        bool minimised, failed, quit;
        std::vector<std::string> calls;
    } cases[] = {
        {"a normal start", "", false, false, false,
         {"create", "first show", "show maximised", "start-up actions", "hooks", "message loop"}},
        {"minimised", "", true, false, false,
         {"create", "first show", "show minimised", "start-up actions", "hooks", "message loop"}},
        {"the create step ends the program", "create", false, false, false,
         {"create", "first show", "hooks", "message loop"}},
        {"the first show ends the program", "first show", false, false, false,
         {"create", "first show", "hooks", "message loop"}},
        {"a failed start", "", false, true, false,
         {"create", "first show", "show maximised", "hooks", "message loop"}},
        {"a start-up action asks to quit", "", false, false, true,
         {"create", "first show", "show maximised", "start-up actions", "terminate", "hooks", "message loop"}},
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

} // namespace Main_main_window_test
