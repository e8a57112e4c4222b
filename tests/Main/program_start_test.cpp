// The program ZEL2 started as a process on an X display, with the catalogue
// plug-in that has a user interface: it reaches its message loop, leaves
// through the test hook, and its debug log shows the activation followed by the
// recovery or the command-line action, never both. The first run keeps a
// screenshot of the main window under the build folder.
#include "support/display.h"
#include "support/sanitizers.h"
#include "support/temp_dir.h"
#include "window_support.h"

#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace Main_program_start_test {

namespace fs = std::filesystem;

struct run_result
{
    int status;
    std::vector<std::string> log;
    std::string output; // standard output and error
};

class program_start : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        data = windowtest::make_data_folder(dir.path());
        home = dir.path() / "home";
    }

    // A runtime folder of the test's own, only its owner's (as the desktop
    // gives it): the environment text that names it.
    std::string own_runtime_folder() const
    {
        const fs::path runtime = dir.path() / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        return "XDG_RUNTIME_DIR='" + runtime.string() + "'";
    }

    // Runs the program with the arguments; `quit_after_ms` < 0 runs it without the quit hook.
    run_result run(const std::string& arguments, int quit_after_ms = 400, const fs::path& screenshot = {})
    {
        std::ostringstream command;
        // In the test's folder: files named on the command line (and their ".log") stay there.
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM";
        if (with_test_plugin) {
            command << " ZEL2_DATA='" << data.string() << "'";
        }
        command << " ZEL2_HOME='" << home.string() << "' " << environment;
        if (quit_after_ms >= 0) {
            command << " ZEL2_QUIT_AFTER_MS=" << quit_after_ms;
        }
        if (!screenshot.empty()) {
            command << " ZEL2_SCREENSHOT='" << screenshot.string() << "'";
        }
        command << " '" << windowtest::own_display << "' timeout " << time_limit_s * slowdown << " '"
                << windowtest::zel2_program << "' " << arguments << " > '"
                << (dir.path() / "output.txt").string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
        result.log = shelltest::log_file_lines(home / "logs" / "debug.log");
        result.output = zeltest::read_file(dir.path() / "output.txt");
        fs::remove(home / "logs" / "debug.log");
        EXPECT_EQ(windowtest::undeserved_error_lines(result.log, deserved_errors), "")
            << "error lines of the run with '" << arguments << "'";
        return result;
    }

    bool logged(const run_result& r, const std::string& text) const
    {
        for (const std::string& line : r.log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // What a run that did not end orderly leaves: its snapshot (of an empty
    // design), without the lock of a living run. Closing the recovered design
    // would ask to save it: these runs close without questions.
    void preset_unorderly_end()
    {
        zeltest::write_file(home / "Undo" / "undo4242-0_1.xml",
                            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ZEL2_Document>x<version_info/>"
                            "</ZEL2_Document>");
        // The run held unsaved work.
        zeltest::write_file(home / "Undo" / "undo4242-0.changed", "");
        platform::ini_file(home / "ZEL2.ini").write_bool("Debug", "ShowConfirmations", false);
    }

    zeltest::temp_dir dir{"zel2program"};
    // Seconds a run may take before it counts as hanging; an instrumented
    // program runs several times slower.
    int time_limit_s = 60;
    static constexpr int slowdown = ZEL_TEST_ADDRESS_SANITIZER ? 4 : 1;
    fs::path data;
    fs::path home;
    // False: the data of the build's installation, with the catalogue plug-in.
    bool with_test_plugin = true;
    // More VARIABLE=value words for the program's environment.
    std::string environment;
    // Texts of the error lines the runs deserve; any other error line fails the test.
    std::vector<std::string> deserved_errors;
};

const char* const activation = "[4] post_init, activating collection: 009002, 2.0.1.0";
const char* const recovery = "Recovering the design of a run that did not end orderly";
const char* const action = "Command-line action: ";
// The test folder holds no design.zelqv: the runs that open it tell so.
const char* const no_design = "[1] There is no such file: design.zelqv";

TEST_F(program_start, ReachesItsMessageLoopAndEndsOrderly)
{
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "zel2_main_window.png";
    fs::remove(shot);
    const run_result r = run("", 1500, shot);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Main window: create", activation,
                                                  "[4] collection constructor end", "[4] Main window shown after",
                                                  "[4] Initializing database...", "[4] Main window: first layout",
                                                  "[4] Screenshot saved",
                                                  "[4] Test hook: closing the main window"}),
              "");
    EXPECT_FALSE(logged(r, recovery));
    EXPECT_FALSE(logged(r, action));
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
    // The orderly end removed the run's undo snapshots: nothing to recover.
    EXPECT_TRUE(fs::is_empty(home / "Undo"));
}

// With the shader options on, the standard shader program, which decides
// them, is built on a worker thread from the program's start and taken when
// the catalogue's view resources are loaded, before the window is shown;
// nothing is logged as an error (the installed data: the shipped shaders and
// catalogue plug-in).
TEST_F(program_start, TheStandardShaderProgramIsBuiltAheadOnAWorkerThread)
{
    with_test_plugin = false;
    run("", 0); // the first start: the shipped settings
    platform::ini_file(home / "ZEL2.ini").write_bool("Display", "ShaderOptions", true);
    const run_result r = run("", 400);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] post_init, activating collection: 001001",
                                                  "[4] collection constructor end",
                                                  "[4] Shader program std_shader built on a worker thread",
                                                  "[4] Main window shown after",
                                                  "[4] Test hook: closing the main window"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_NE(line.rfind("[1]", 0), 0u) << line;
    }
    EXPECT_FALSE(logged(r, "OpenGL entry points read ahead on a worker thread")) << "the program's worker reads them";
}

// With the shader options off (the shipped settings) the first picture draws
// without the standard shader program: it is not built at the start, but when
// the 3D window first asks for it, whose shader check box then takes clicks.
TEST_F(program_start, WithTheShaderOptionsOffTheStandardProgramIsBuiltWhenThe3DWindowAsks)
{
    with_test_plugin = false;
    time_limit_s = 120;
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings
    environment += " ZEL2_TEST_SCRIPT='await TfRoomHeight; key Return; await none; wait 300; menu miView; "
                   "item aPerspectiveView; await QDialog; wait 1000; enabled Form3D/cbShaders; checked "
                   "Form3D/cbShaders; key Escape; await none; menu miFile; item aExit'";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] post_init, activating collection: 001001",
                                                  "[4] Main window shown after", "[4] Test hook: item aPerspectiveView",
                                                  "[4] Test hook: enabled Form3D/cbShaders: yes",
                                                  "[4] Test hook: checked Form3D/cbShaders: no",
                                                  "[4] Test hook: item aExit"}),
              "");
    EXPECT_FALSE(logged(r, "std_shader built on a worker thread"));
    EXPECT_FALSE(logged(r, "Test hook: no ")) << "every widget of the script was there";
    // The OpenGL entry points were read on a worker while the window was
    // built, and the views' context found them read.
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Main window: create",
                                                  "[4] OpenGL entry points read ahead on a worker thread",
                                                  "[4] Main window shown after"}),
              "");
}

// What the start reads on workers beside the window (the catalogue's texts
// beside its colours, the article code rules, the standard shader program)
// never changes the first picture: the plan's first frame, as its framebuffer
// holds it at the first buffer swap, is the same picture at every start, and
// it shows the room.
TEST_F(program_start, ThePlansFirstFrameIsTheSamePictureAtEveryStart)
{
    with_test_plugin = false;
    time_limit_s = 120;
    const std::string settings =
        own_runtime_folder() + " ZEL2_FIRST_FRAME_STAMP='" + (dir.path() / "stamp").string() + "'";
    environment = settings;
    run("", 0); // the first start: the shipped settings and databases
    std::vector<QImage> pictures;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        const fs::path picture = dir.path() / ("first_frame" + std::to_string(start) + ".png");
        environment = settings + " ZEL2_FIRST_FRAME_PICTURE='" + picture.string() + "'";
        const run_result r = run("", 400);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Test hook: first frame shown: render_panel",
                                                      "[4] Test hook: first frame saved: " + picture.string()}),
                  "");
        pictures.push_back(QImage(QString::fromStdString(picture.string())).convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(pictures.back().isNull());
    }
    const QImage& first = pictures.front();
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        ASSERT_EQ(pictures[i].size(), first.size()) << i;
        int differing = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                differing += pictures[i].pixel(x, y) != first.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "start " << i << ": of " << first.width() * first.height() << " pixels";
    }
    // Not a blank view: the background, the rulers, the walls and the floor.
    std::set<QRgb> colours;
    for (int y = 0; y < first.height(); y += 4) {
        for (int x = 0; x < first.width(); x += 4) {
            colours.insert(first.pixel(x, y));
        }
    }
    EXPECT_GE(colours.size(), 4u);
}

// The colours' textures are read when a view first draws them, not at the
// start: the plan of the every-line design, whose wooden fronts have their
// colours' wood textures, shows the grain of the wood (many shades of brown,
// where a colour without its texture gives one), and the run logs no texture
// it could not load.
TEST_F(program_start, TheColoursTexturesReadWhenFirstDrawnShowInThePlan)
{
    with_test_plugin = false;
    time_limit_s = 120;
    const fs::path design = dir.path() / "every_line_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "every_line_room.xml", design);
    const fs::path picture = dir.path() / "every_line_plan.png";
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings and databases
    environment += " ZEL2_TEST_SCRIPT='await layout; wait 1000; picture render_panel " + picture.string() +
                   "; trigger aExit'";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Design loaded: " + design.string(),
                                                  "[4] Test hook: picture saved: " + picture.string()}),
              "");
    EXPECT_FALSE(logged(r, "Failed to load texture"));
    const QImage image = QImage(QString::fromStdString(picture.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    // Wood: red well above blue, green between (the beige floor and the white
    // fronts are far less saturated).
    std::set<QRgb> wood;
    int wood_pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) - qBlue(c) > 70 && qGreen(c) < qRed(c) - 15 && qGreen(c) > qBlue(c)) {
                wood.insert(c);
                ++wood_pixels;
            }
        }
    }
    EXPECT_GT(wood_pixels, 500);
    EXPECT_GT(wood.size(), 20u) << "shades of the wooden fronts";
}

// The decoration page is hidden at the start, and its colour groups' swatches
// are made when their place first shows: the patterns' first group (the
// seed's UI_CG_DEFAULT) and, once the user turns to the RAL groups, the first
// of them (UI_CG_RAL1000) show their swatches, and one takes a click.
TEST_F(program_start, TheDecorationPagesColourGroupsShowTheirSwatchesWhenFirstShown)
{
    with_test_plugin = false;
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings and databases
    // Catalogue frames have panels of the same names: the paths name the main window's.
    environment += " ZEL2_TEST_SCRIPT='await TfRoomHeight; key Return; await none; shownbuttons tsRalColors/pnlColors; "
                   "showtab tsPatterns; shownbuttons tsPatterns/pnlMaterials; showtab tsGenericColors; "
                   "clickat rbRal 7 10; shownbuttons tsRalColors/pnlColors; "
                   "click tsRalColors/pnlColors/swatch_GEN_RAL_1023; trigger aExit'";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(
                  r.log, {"[4] Test hook: shown buttons tsRalColors/pnlColors:", "[4] Test hook: showtab tsPatterns",
                          "[4] Test hook: shown buttons tsPatterns/pnlMaterials: swatch_GEN_MAT_NONE",
                          "[4] Test hook: shown buttons tsRalColors/pnlColors: swatch_GEN_RAL_1013 "
                          "swatch_GEN_RAL_1015 swatch_GEN_RAL_1023",
                          "[4] Test hook: click tsRalColors/pnlColors/swatch_GEN_RAL_1023"}),
              "");
    EXPECT_FALSE(logged(r, "Test hook: no ")) << "every widget of the script was there";
    for (const std::string& line : r.log) {
        EXPECT_NE(line.rfind("[1]", 0), 0u) << line;
    }
}

// The chosen collection's library is loaded on a worker thread while the
// window is built: the activation takes it as loaded; a print run, which
// shows no window, loads it when it activates the collection.
TEST_F(program_start, TheCollectionLibraryIsLoadedAheadWhileTheWindowIsBuilt)
{
    const char* const ahead = "[4] Collection library loaded ahead on a worker thread";
    const run_result r = run("", 400);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] col_def - dll: ", "[4] Main window: create", activation,
                                                  "[4] colmgr->activate_collection, loading collection", ahead,
                                                  "[4] collection constructor start",
                                                  "[4] collection constructor end", "[4] Main window shown after",
                                                  "[4] Test hook: closing the main window"}),
              "");
    deserved_errors = {no_design, "[1] Error processing file design.zelqv: ", "[1] Commandline : "};
    const run_result printed = run("-print design.zelqv", -1);
    EXPECT_EQ(shelltest::missing_in_order(printed.log, {activation, "[4] collection constructor start"}), "");
    EXPECT_FALSE(logged(printed, ahead));
}

// The main window's backing store is given its size as the window is shown,
// and a worker makes its pages present before the first paint fills them.
TEST_F(program_start, TheMainWindowsBackingStoreIsMadePresentAsItIsShown)
{
    const run_result r = run("", 400);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Main window: create",
                                                  "[4] Main window's backing store: its pages made present by a worker",
                                                  "[4] Main window shown after", "[4] Main window: first layout"}),
              "");
}

// A start with nothing to recover and no file to open does not open the
// orders database before its first frame: it opens after it, made on a first
// start, and the run ends orderly with it. The window is closed once the
// opening has run, however long the first frame took.
TEST_F(program_start, TheOrdersDatabaseOpensAfterTheFirstFrame)
{
    environment = "ZEL2_FIRST_FRAME_STAMP='" + (dir.path() / "stamp").string() +
                  "' ZEL2_TEST_SCRIPT='await orders; close'";
    const fs::path db_file = home / "db" / "ZELKG.sqlite";
    fs::remove(db_file);
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Initializing database...",
                                                  "[4] Orders database opened after the first frame or where first "
                                                  "needed",
                                                  "[4] Test hook: first frame shown: render_panel",
                                                  "[4] Orders database made: " + db_file.string(),
                                                  "[4] Orders database " + db_file.string() + ", version 3",
                                                  "[4] Test hook: closing the main window"}),
              "");
    EXPECT_TRUE(fs::exists(db_file));
}

// A quit already due when the message loop starts (a busy machine, or no
// delay at all) waits for the shown window's first layout: the run still lays
// its window out, then closes it orderly.
TEST_F(program_start, AQuitDueBeforeTheFirstLayoutEndsTheRunAfterIt)
{
    const run_result r = run("", 0);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {"[4] Main window shown after", "[4] Main window: first layout",
                                                  "[4] Test hook: closing the main window"}),
              "");
    EXPECT_TRUE(fs::is_empty(home / "Undo"));
}

TEST_F(program_start, ADesignOnTheCommandLineIsOpenedAfterTheActivation)
{
    deserved_errors = {no_design};
    const run_result r = run("design.zelqv");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {activation, "[4] Initializing database...",
                                                  "[4] Command-line action: -open design.zelqv"}),
              "");
    EXPECT_FALSE(logged(r, recovery));
}

TEST_F(program_start, AfterAnUnorderlyEndTheDesignIsRecoveredAndTheFileNotUsed)
{
    run("", 0); // a first run creates the settings file
    preset_unorderly_end();
    const run_result r = run("-open design.zelqv");
    EXPECT_EQ(shelltest::missing_in_order(r.log, {activation, "[4] Initializing database...", recovery}), "");
    EXPECT_FALSE(logged(r, action));
}

TEST_F(program_start, OverridingTheRecoveryOpensTheFile)
{
    deserved_errors = {no_design};
    run("", 0);
    preset_unorderly_end();
    const run_result r = run("-overriderecovery -open design.zelqv");
    EXPECT_EQ(shelltest::missing_in_order(r.log, {activation, "[4] Command-line action: -open design.zelqv"}), "");
    EXPECT_FALSE(logged(r, recovery));
}

TEST_F(program_start, APrintRunEndsByItselfAndReportsWhatItCouldNotDo)
{
    deserved_errors = {no_design, "[1] Error processing file design.zelqv: ", "[1] Commandline : "};
    const run_result r = run("-print design.zelqv", -1);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(r.log, {activation, "[4] Command-line action: -print design.zelqv",
                                                  "[1] Error processing file design.zelqv: "}),
              "");
    // The same two lines beside the design.
    const std::vector<std::string> lines = shelltest::log_file_lines(dir.path() / "design.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("[1] Error processing file design.zelqv: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("[1] Commandline : ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" -print design.zelqv"), std::string::npos) << lines[1];
    // And on standard error, for whoever started the batch run.
    const std::string output = zeltest::read_file(dir.path() / "output.txt");
    EXPECT_NE(output.find("ZEL2: Error processing file design.zelqv: "), std::string::npos) << output;
}

// The program as a user meets it, on the shipped data with the catalogue
// plug-in: the menu walk clicks every item of every menu (the Debug menu too)
// with synthetic mouse events, pictures each window an item opens and closes
// it with the Escape key; the run ends through File > Exit with no error or
// warning in its log, and every window fits a 1366 x 768 screen.
TEST_F(program_start, TheMenuWalkClicksEveryItemWithoutAnErrorOrWarning)
{
    with_test_plugin = false;
    time_limit_s = 300; // every window opens and settles once, slowly on a busy machine
    const fs::path walk = fs::path(ZEL_BINARY_DIR) / "artifacts" / "menu_walk";
    fs::remove_all(walk);
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings
    platform::ini_file(home / "ZEL2.ini").write_bool("Debug", "ShowSubmenu", true);
    environment += " ZEL2_MENU_WALK='" + walk.string() + "'";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> faults;
    bool done = false;
    int clicked = 0;
    for (const std::string& line : r.log) {
        if (line.find("[1]") != std::string::npos) {
            faults.push_back(line);
        }
        done = done || line.find("[4] Menu walk: done: ") != std::string::npos;
        clicked += line.find("[4] Menu walk: ") != std::string::npos &&
                   line.find(" > ") != std::string::npos && line.find("disabled") == std::string::npos &&
                   line.find(": window") == std::string::npos;
    }
    std::string all;
    for (const std::string& f : faults) {
        all += "\n  " + f;
    }
    EXPECT_TRUE(faults.empty()) << all;
    EXPECT_TRUE(done) << "the walk reached its end";
    EXPECT_GT(clicked, 20) << "items clicked";
    EXPECT_TRUE(logged(r, "[4] Menu walk: Hilfe > OpenGL Info: window")) << "a dialog was opened and closed";
    EXPECT_TRUE(logged(r, "[4] Menu walk: Ansicht > Perspektive: window")) << "the 3D window";
    EXPECT_TRUE(logged(r, "[4] Menu walk: Extras > Debug > TreeView")) << "the Debug menu";
    EXPECT_TRUE(fs::exists(walk / "01_main_window.png"));
    const std::string output = zeltest::read_file(dir.path() / "output.txt");
    EXPECT_EQ(output.find("Warning"), std::string::npos) << output;
}

// Every view and every mouse tool switched as a user does, once with the mouse
// through the View menu and once with the keyboard (Alt and the menu's letter,
// Down to the item, Return), on the shipped data with the catalogue plug-in.
// The perspective view is its own window, closed with Escape. The log shows
// each switch's result and no error; File > Exit ends the run.
TEST_F(program_start, EveryViewAndToolSwitchesThroughTheMenuAndTheKeyboard)
{
    with_test_plugin = false;
    time_limit_s = 180;
    const struct
    {
        const char* action;
        const char* state; // after the switch
    } switches[] = {
        {"aFrontView", "front view, tool aNeutralMode"},     {"aTopView", "top view, tool aNeutralMode"},
        {"aMeasure", "top view, tool aMeasure"},             {"aRegionZoom", "top view, tool aRegionZoom"},
        {"aPositionCamera", "top view, tool aPositionCamera"}, {"aSetFrontView", "top view, tool aSetFrontView"},
        {"aNeutralMode", "top view, tool aNeutralMode"},     {"aPerspectiveView", "top view, tool aNeutralMode"},
    };
    // The room height asked at the start keeps its value.
    std::string script = "await TfRoomHeight; key Return; await none; state";
    std::vector<std::string> expected = {"[4] Test hook: state: top view, tool aNeutralMode"};
    for (const char* route : {"mouse", "keyboard"}) {
        const bool keys = std::string(route) == "keyboard";
        for (const auto& s : switches) {
            script += std::string(keys ? "; menukey miView; itemkey " : "; menu miView; item ") + s.action;
            expected.push_back(std::string("[4] Test hook: ") + (keys ? "itemkey " : "item ") + s.action);
            if (std::string(s.action) == "aPerspectiveView") {
                script += "; await QDialog; wait 500; dialog; key Escape; await none";
                expected.push_back("[4] Test hook: dialog QDialog");
            }
            script += "; wait 300; state";
            expected.push_back(std::string("[4] Test hook: state: ") + s.state);
        }
    }
    script += "; menu miFile; item aExit";
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings
    environment += " ZEL2_TEST_SCRIPT='" + script + "'";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expected.push_back("[4] Test hook: item aExit");
    EXPECT_EQ(shelltest::missing_in_order(r.log, expected), "");
    std::string faults;
    for (const std::string& line : r.log) {
        if (line.find("[1]") != std::string::npos || line.find("Test hook: no ") != std::string::npos ||
            line.find("timed out") != std::string::npos || line.find("not active") != std::string::npos ||
            line.find("do not reach") != std::string::npos) {
            faults += "\n  " + line;
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_EQ(r.output.find("Warning"), std::string::npos) << r.output;
}

// The panels beside the view as a user clicks them, on the shipped data: the
// quick saves start collapsed to their show button, open to the left with
// the right edge in place and collapse again; the orthogonal button switches
// to the front view and back; the view panel stays hidden. A picture of the
// open panels is kept under the build folder.
TEST_F(program_start, TheViewButtonAndTheQuickSavePanelAnswerTheMouse)
{
    with_test_plugin = false;
    time_limit_s = 120;
    const fs::path shot = fs::path(ZEL_BINARY_DIR) / "artifacts" / "zel2_view_panels.png";
    fs::create_directories(shot.parent_path());
    fs::remove(shot);
    // The first start's room-height question is answered before the clicks.
    const std::string script = "await TfRoomHeight; key Return; await none; wait 500; state; geometry pnlQuickSaves; "
                               "geometry sbShowQuicksaves; "
                               "click sbShowQuicksaves; wait 300; geometry pnlQuickSaves; geometry frQuickSave1; "
                               "click tbAdjustView; wait 300; state; geometry pnlViewMenu; screenshot " +
                               shot.string() +
                               "; click tbAdjustView; wait 300; state; click sbHideQuicksaves; wait 300; "
                               "geometry pnlQuickSaves; menu miFile; item aExit";
    environment = own_runtime_folder();
    run("", 0); // the first start: the shipped settings
    environment += " ZEL2_TEST_SCRIPT='" + script + "'";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shelltest::missing_in_order(
                  r.log, {"[4] Main window: first layout", "[4] Test hook: state: top view, tool aNeutralMode",
                          "[4] Test hook: click sbShowQuicksaves", "[4] Test hook: click tbAdjustView",
                          "[4] Test hook: state: front view, tool aNeutralMode",
                          "[4] Test hook: geometry pnlViewMenu: hidden", "[4] Screenshot saved",
                          "[4] Test hook: click tbAdjustView", "[4] Test hook: state: top view, tool aNeutralMode",
                          "[4] Test hook: click sbHideQuicksaves", "[4] Test hook: item aExit"}),
              "");
    // The OpenGL information text of the home is the machine's copy of it
    // (the tests' cache folder, which every run shares), less its display line.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        const std::string kept = zeltest::read_file(fs::path(cache) / "ZEL2" / "glinfo.txt");
        EXPECT_EQ(kept.rfind("Display:  ", 0), 0u) << kept.substr(0, 200);
        EXPECT_EQ(zeltest::read_file(home / "logs" / "glinfo.txt"), kept.substr(kept.find('\n') + 1));
    }
    // The edges of each logged geometry of a widget, in the order logged.
    struct edges
    {
        bool shown;
        int left, right, top, bottom;
    };
    const auto geometries = [&](const std::string& name) {
        std::vector<edges> found;
        const std::string prefix = "Test hook: geometry " + name + ": ";
        for (const std::string& line : r.log) {
            const std::size_t at = line.find(prefix);
            if (at == std::string::npos) {
                continue;
            }
            char shown[16] = {};
            edges e{};
            if (std::sscanf(line.c_str() + at + prefix.size(), "%15s left %d right %d top %d bottom %d", shown,
                            &e.left, &e.right, &e.top, &e.bottom) == 5) {
                e.shown = std::string(shown) == "shown";
                found.push_back(e);
            }
        }
        return found;
    };
    const std::vector<edges> panel = geometries("pnlQuickSaves");
    const std::vector<edges> button = geometries("sbShowQuicksaves");
    const std::vector<edges> slot = geometries("frQuickSave1");
    ASSERT_EQ(panel.size(), 3u);
    ASSERT_EQ(button.size(), 1u);
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_TRUE(panel[0].shown);
    EXPECT_EQ(panel[0].right - panel[0].left, button[0].right - button[0].left) << "collapsed to the button";
    EXPECT_GT(panel[1].right - panel[1].left, 177) << "expanded";
    EXPECT_TRUE(slot[0].shown);
    EXPECT_EQ(panel[1].right, panel[0].right) << "the right edge stays";
    EXPECT_EQ(panel[2].right, panel[0].right);
    EXPECT_EQ(panel[2].left, panel[0].left);
    std::string faults;
    for (const std::string& line : r.log) {
        if (line.find("[1]") != std::string::npos || line.find("Test hook: no ") != std::string::npos) {
            faults += "\n  " + line;
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_EQ(r.output.find("Warning"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(shot));
}

// A user whose graphics driver fails switches hardware acceleration off; the
// next start draws with the software rasteriser.
TEST_F(program_start, WithDisableHWATheProgramDrawsInSoftware)
{
    run("", 0);
    EXPECT_FALSE(logged(run("", 0), "software rasteriser"));
    platform::ini_file(home / "ZEL2.ini").write_bool("Display", "DisableHWA", true);
    EXPECT_TRUE(logged(run("", 0), "[4] OpenGL: software rasteriser (DisableHWA)"));
}

TEST(program_without_display, APrintRunNeedsNoScreen)
{
    zeltest::temp_dir dir("zel2print");
    const fs::path data = windowtest::make_data_folder(dir.path());
    const fs::path home = dir.path() / "home";
    const std::string command = "cd '" + dir.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ZEL2_DATA='" + data.string() +
                                "' ZEL2_HOME='" + home.string() + "' timeout 60 '" + windowtest::zel2_program +
                                "' -print design.zelqv > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1); // printing is not available yet: a failure, not a hang or a crash
    EXPECT_EQ(shelltest::missing_in_order(shelltest::log_file_lines(home / "logs" / "debug.log"),
                                          {"[4] post_init, activating collection: 009002",
                                           "[4] Command-line action: -print design.zelqv"}),
              "");
}

// On a platform that gives the OpenGL views no context (Qt's offscreen
// platform without an X display), the window is not shown: the user is told
// in the program's language, the log says why, and the run ends with a
// failure instead of a crash at the window's first picture.
TEST(program_without_display, AWindowWhoseViewsCannotDrawIsToldAndNotShown)
{
    zeltest::temp_dir dir("zel2noopengl");
    const fs::path data = windowtest::make_data_folder(dir.path());
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    platform::ini_file(home / "ZEL2.ini").write_string("Preferences", "Language", "French");
    // The quit hook cancels the open message, as a user's OK would close it.
    const std::string command =
        "cd '" + dir.path().string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen ZEL2_DATA='" + data.string() +
        "' ZEL2_HOME='" + home.string() + "' ZEL2_QUIT_AFTER_MS=0 timeout 60 '" + windowtest::zel2_program +
        "' > '" + (dir.path() / "output.txt").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    const std::string output = zeltest::read_file(dir.path() / "output.txt");
    ASSERT_TRUE(WIFEXITED(raw)) << output;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << output;
    EXPECT_NE(
        output.find("ZEL2: Le programme a besoin d'OpenGL pour dessiner ses vues, et cet affichage n'en "
                    "offre pas ; le programme se ferme."),
        std::string::npos)
        << output;
    const std::vector<std::string> log = shelltest::log_file_lines(home / "logs" / "debug.log");
    EXPECT_EQ(
        shelltest::missing_in_order(log, {"[4] Main window: create",
                                          "[1] No OpenGL context on the platform \"offscreen\": the main "
                                          "window cannot draw its views and is not shown",
                                          "[4] Test hook: cancelling the dialog"}),
        "");
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Main window shown"), std::string::npos) << line;
        EXPECT_EQ(line.find("activating collection"), std::string::npos) << line;
    }
}

} // namespace Main_program_start_test
