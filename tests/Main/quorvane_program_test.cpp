// The program ZEL2 started as a process on the staged installation, with the
// real catalogue plug-in: its window shows the seven catalogue pages with
// their category tabs in order, translated, the first category of each page as
// the catalogue names it (a picture of the window is kept under the build
// folder), and batch runs whose drawings folder cannot be used end with a
// message and a failure status.
#include "catalogue_runs.h"
#include "room_front_picture.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "support/command_output.h"
#include "support/display.h"
#include "support/dxf_reader.h"
#include "support/scoped_env.h"
#include "support/smtp_test_server.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <array>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>


namespace main_quorvane_program_test {

// The end side clicked at (698, 60) of the plan stands 2602 mm from the left
// wall (9.69 mm a pixel): its distance typed 2606 mm in its "Set distance
// to..." dialog, the left wall clicked at (424, 250).
const std::string end_side_from_left_wall =
    "rclickat render_panel 698 60; wait 800; item menu_qrv_end_side; wait 500; item UIGEN_SET_DISTANCE_TO; "
    "wait 500; moveto render_panel 422 248; wait 300; moveto render_panel 424 250; wait 300; "
    "clickat render_panel 424 250; await FormEditDistance; wait 500; key SelectAll; type 2606; "
    "click FormEditDistance/sbOK; await none; wait 800; ";

namespace fs = std::filesystem;

using catalogueruns::error_lines_in;
using catalogueruns::file_dialog_steps;
using catalogueruns::print_order_steps;
using catalogueruns::priced_lines;
using catalogueruns::printed_line;
using catalogueruns::printed_whole;
using catalogueruns::raw_keys;
using catalogueruns::seed_constant;
using catalogueruns::seed_price;
using catalogueruns::seed_selling_price;
using catalogueruns::seed_transport_cost;
using catalogueruns::words;

using catalogueruns::pixel_of;

// The pixel "<x> <y>" a step took for its part point (pixel_of), read from
// its line in the log ("Test hook: <verb> <x> <y>...", the first with that
// beginning); empty when none ran.
std::string pixel_taken(const std::vector<std::string>& log, const std::string& verb)
{
    const std::regex taken("Test hook: " + verb + " ([0-9]+ [0-9]+)");
    for (const std::string& line : log) {
        std::smatch m;
        if (std::regex_search(line, m, taken)) {
            return m[1].str();
        }
    }
    return {};
}

// What the n-th (from 1) "pixel render_panel" step read, wherever its part
// point (pixel_of) showed: its line "pixel render_panel <x> <y>: <r>,<g>,<b>"
// alone, none when it did not run.
std::vector<std::string> pixel_read(const std::vector<std::string>& log, int n)
{
    const std::regex step("Test hook: pixel render_panel [0-9]+ [0-9]+$");
    const std::regex read("Test hook: (pixel render_panel [0-9]+ [0-9]+: .*)");
    bool inside = false;
    for (const std::string& line : log) {
        std::smatch m;
        if (std::regex_search(line, step)) {
            inside = --n == 0;
        } else if (inside && std::regex_search(line, m, read)) {
            return {m[1].str()};
        }
    }
    return {};
}

// A click in the main view at `at` (a pixel "<x> <y>" or a part point,
// pixel_of) as a user makes it: the mouse brought to `from` first (where the
// view shows what the click will do), 300 ms before the click.
std::string click_from(const std::string& from, const std::string& at)
{
    return "moveto render_panel " + from + "; wait 300; clickat render_panel " + at + "; ";
}

std::string click_from(const std::string& at)
{
    return click_from(at, at);
}

// The same click with the mouse come from `near` onto `at` first, so that the
// view has seen it move over the part (300 ms on each point).
std::string click_via(const std::string& near, const std::string& at)
{
    return "moveto render_panel " + near + "; wait 300; " + click_from(at);
}

// The first start of a run without a design asks the room height over the
// main window, which takes no click until the question is answered.
const std::string answer_room_height = "await TfRoomHeight; key Return; await none; ";

struct run_result
{
    int status;
    std::vector<std::string> log;
    std::string output;
};

class quorvane_program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        fs::create_directories(root);
        fs::create_directories(home);
    }

    void set_language(const std::string& language) const
    {
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=" << language << "\n";
    }

    // An English run whose pictures go to <build>/artifacts: the picture of
    // the name there removed, its path answered.
    fs::path english_with_picture(const std::string& name)
    {
        set_language("English");
        artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
        fs::create_directories(artifacts);
        const fs::path shot = artifacts / name;
        fs::remove(shot);
        return shot;
    }

    // Runs the program with the arguments; `quit_after_ms` < 0 runs it without the quit hook.
    run_result run(const std::string& arguments, int quit_after_ms, const fs::path& screenshot = {}, int page = 0) const
    {
        const fs::path output = dir.path() / "output.txt";
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
                << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "'";
        if (quit_after_ms >= 0) {
            command << " ZEL2_QUIT_AFTER_MS=" << quit_after_ms;
        }
        if (!screenshot.empty()) {
            command << " ZEL2_SCREENSHOT='" << screenshot.string() << "' ZEL2_SCREENSHOT_PAGE=" << page;
        }
        if (!script.empty()) {
            command << " ZEL2_TEST_SCRIPT='" << script << "'";
        }
        if (!artifacts.empty()) {
            command << " ZEL2_TEST_ARTIFACTS='" << artifacts.string() << "'";
        }
        if (!test_clock.empty()) {
            command << " ZEL2_TEST_CLOCK=" << test_clock;
        }
        if (!path_first.empty()) {
            command << " PATH='" << path_first.string() << "':\"$PATH\"";
        }
        // An X server of its own: a scripted run types keys that no other window may take.
        // A run killed at its timeout is killed alone, as a crash ends it, and
        // waited for: without --foreground, timeout sends SIGKILL to its whole
        // process group, itself too, and is gone before the program has ended
        // (its threads still exiting, its undo lock still held).
        command << " '" << ZEL_TEST_FIXTURES_DIR "/../support/own_display.sh' timeout "
                << (killed_at_timeout ? "--foreground -s KILL " : "") << program_timeout_s << " '"
                << ZEL2_PROGRAM << "' " << arguments << " > '" << output.string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
        result.log = zeltest::log_file_lines(root / "logs" / "debug.log");
        fs::remove(root / "logs" / "debug.log");
        // A step that waits for what never comes plays on after 20 s in a state
        // the script did not mean (a question still open, say).
        for (const std::string& line : result.log) {
            EXPECT_EQ(line.find("Test hook: await timed out"), std::string::npos) << line;
        }
        std::ifstream in(output);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    // The scripts' shots and texts go to the build's artifacts folder, the
    // named ones of an earlier run removed first.
    void fresh_artifacts(std::initializer_list<const char*> names)
    {
        artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
        fs::create_directories(artifacts);
        for (const char* name : names) {
            fs::remove(artifacts / name);
        }
    }

    // A copy of the fixture design of that name in the test's folder.
    fs::path fixture_design(const std::string& name) const
    {
        const fs::path copy = dir.path() / name;
        fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / name, copy);
        return copy;
    }

    // ZEL2_TEST_SCRIPT of the next run; none when empty.
    std::string script;
    // A folder searched first for programs (a stand-in of the desktop's opener, say); none when empty.
    fs::path path_first;
    // ZEL2_TEST_CLOCK of the runs (the fixed local time); the system's when empty.
    std::string test_clock;
    // Seconds a run may take before it is ended.
    int program_timeout_s = 180;
    // Whether a run that outlasts them is killed (SIGKILL, as a crash ends it) rather than asked to end.
    bool killed_at_timeout = false;
    // Where the script's shots and texts go (ZEL2_TEST_ARTIFACTS); the working folder when empty.
    fs::path artifacts;
    zeltest::temp_dir dir{"quorvaneprogram"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
};

TEST_F(quorvane_program, TheWindowShowsTheSevenCataloguePagesWithTheirCategories)
{
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "quorvane_main_window.png";
    fs::remove(shot);
    set_language("Dutch");
    const run_result r = run("", 2500, shot, 2); // the sliding doors' page
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(
        zeltest::missing_in_order(
            r.log, {"Test hook: page Interieurs: Vardun 19 mm nieuw | Vardun 22 mm (shown) | Vardun 38 mm | "
                    "Accessoires | Vardun 19 mm",
                    "Test hook: page Schuifdeuren: Lumo Plus | Ostrel (shown) | Tarvel zonder kader | Arlen | "
                    "Selvi | Betimmering | Accessoires",
                    "Test hook: page Draaideuren: Halvo draaideuren (shown) | Halvo Deluxe",
                    "Test hook: page Brekko: Brekko (shown)", "Test hook: page Velmo: Velmo-In (shown) | Velmo-Up",
                    "Test hook: page Brantel: Hangkasten (shown)",
                    "Test hook: page Pellam: Pellam commode (shown) | Boekenkast Sennet | Wand",
                    "Test hook: closing the main window"}),
        "");
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
}

TEST_F(quorvane_program, ABatchRunWithADrawingsFolderThatCannotBeUsedFails)
{
    set_language("English");
    const fs::path drawings = home / "drawings";
    fs::create_directories(drawings);
    struct row
    {
        const char* what;
        std::string folder;
        const char* message;
    };
    const std::vector<row> rows = {
        {"missing", (home / "missing").string(), "The folder for the drawings does not exist:"},
        {"outside", dir.path().string(), "lies outside the program's data folder and the home folder:"},
    };
    for (const row& r : rows) {
        const run_result result = run("-col -proddrw sloped_door -col -drwsaveloc '" + r.folder + "'", -1);
        EXPECT_NE(result.status, 0) << r.what;
        EXPECT_NE(result.output.find(r.message), std::string::npos) << r.what << ": " << result.output;
        EXPECT_EQ(zeltest::missing_in_order(result.log, {"Command line: ", "command-line parameters failed"}), "")
            << r.what;
    }

    zeltest::unwritable_folder lock(drawings);
    if (!lock.locked()) {
        GTEST_SKIP() << "the file system cannot make a folder unwritable for the superuser";
    }
    const run_result locked = run("-col -drwsaveloc '" + drawings.string() + "'", -1);
    EXPECT_NE(locked.status, 0);
    EXPECT_NE(locked.output.find("Nothing can be saved in the folder for the drawings:"), std::string::npos)
        << locked.output;
}

// A batch run with a "-col" parameter the catalogue does not know, or with a
// "-col" parameter whose value is missing, does nothing, says why on its
// standard error and ends with status 1 (the design named is not opened).
TEST_F(quorvane_program, ABatchRunWithAnUnknownOrIncompleteColParameterIsRefused)
{
    set_language("English");
    const fs::path design = dir.path() / "d.xml";
    zeltest::write_file(design, "<ZEL2_Document></ZEL2_Document>");
    struct row
    {
        const char* what;
        std::string arguments;
        const char* message;
    };
    const std::vector<row> rows = {
        {"an unknown name", "-col -prodrw sloped_door",
         "Unknown command-line parameter (-col); the known ones are -proddrw and -drwsaveloc: \"-prodrw\""},
        {"no value", "'" + design.string() + "' -col -proddrw",
         "command line refused: the command-line parameter -proddrw (-col) has no value"},
        {"no value after -open", "-open '" + design.string() + "' -col -proddrw",
         "command line refused: the command-line parameter -proddrw (-col) has no value"},
    };
    for (const row& r : rows) {
        const run_result result = run(r.arguments, -1);
        EXPECT_EQ(result.status, 1) << r.what << ": " << result.output;
        EXPECT_NE(result.output.find(r.message), std::string::npos) << r.what << ": " << result.output;
        for (const std::string& line : result.log) {
            EXPECT_EQ(line.find("Design loaded"), std::string::npos) << r.what << ": " << line;
            EXPECT_EQ(line.find("generating production drawings."), std::string::npos) << r.what << ": " << line;
        }
    }
}

// A run that only opened a room with a sliding-door system, laid its window
// out and stood a while, then was killed: it changed nothing, so the next
// start does not bring its design back as unsaved work; it opens its own
// file and tells nothing.
TEST_F(quorvane_program, ARunThatOnlyOpenedADoorSystemDesignAndWasKilledIsNotRecovered)
{
    set_language("English");
    const fs::path design = fixture_design("rv55_door_room.xml");
    script = "await layout; wait 2500; design; wait 600000";
    program_timeout_s = 20;
    killed_at_timeout = true;
    const run_result killed = run("'" + design.string() + "'", -1);
    EXPECT_EQ(killed.status, 128 + 9) << killed.output;
    EXPECT_EQ(zeltest::missing_in_order(killed.log, {"Design loaded: " + design.string(), "Test hook: design:"}), "");

    // What the killed run left, told with a failure below.
    std::string left;
    std::error_code listed;
    for (fs::directory_iterator it(root / "Undo", listed), end; !listed && it != end; it.increment(listed)) {
        left += "\n  " + it->path().filename().string();
    }
    killed_at_timeout = false;
    program_timeout_s = 180;
    const fs::path other = fixture_design("furnished_room.xml");
    script = "await layout; wait 1500; dialog; trigger aExit; await none";
    const run_result next = run("'" + other.string() + "'", -1);
    EXPECT_EQ(next.status, 0) << next.output;
    std::string next_log;
    for (const std::string& line : next.log) {
        next_log += "\n  " + line;
    }
    EXPECT_EQ(zeltest::missing_in_order(next.log, {"belongs to a run that changed nothing", "Design loaded: " + other.string(),
                                                   "Test hook: no dialog"}),
              "")
        << "the killed run left in the undo folder:" << left << "\nthe next run's log:" << next_log;
    for (const std::string& line : next.log) {
        EXPECT_EQ(line.find("Recovered the design"), std::string::npos) << line;
    }
}

// File > Print to a read-only PDF file that the user agreed to replace: the
// message says only what is wrong with the file, naming it (no printer
// failed), the dialog stays for another choice, and the file keeps what it
// held.
TEST_F(quorvane_program, AFailedPrintToAPdfFileTellsOnlyWhatIsWrongWithTheFile)
{
    set_language("English");
    const fs::path design = fixture_design("first_wardrobe.xml");
    const fs::path read_only = dir.path() / "kept.pdf";
    zeltest::write_file(read_only, "%PDF-1.4 kept");
    fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    script = "await layout; trigger aPrint; await fPrint; choose fPrint/cbPrinters PDF file; wait 500; "
             "click fPrint/sbPrint; await QFileDialog; type " +
             read_only.string() +
             "; key Return; await QMessageBox; dialog; key Return; await QMessageBox; dialog; key Return; await fPrint; "
             "click fPrint/sbCancel; await none; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string hooks;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: ") != std::string::npos || line.find("[1]") != std::string::npos) {
            hooks += line + "\n";
        }
    }
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: dialog QMessageBox 'Confirm': " + read_only.string() + " already exists",
                          "Test hook: dialog QMessageBox 'Error': The PDF file is read-only and is left as it is: " +
                              read_only.string(),
                          "Test hook: await fPrint", "Test hook: click fPrint/sbCancel"}),
              "")
        << hooks;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: dialog QMessageBox 'Error'") != std::string::npos) {
            EXPECT_EQ(line.find("printer"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(zeltest::read_file(read_only), "%PDF-1.4 kept");
}

// A damaged design whose part has an outline the triangulation cannot cut:
// opened, the main view draws the rest, the log holds one line naming the
// part that is not drawn, and no message comes up; the window's picture
// is kept.
TEST_F(quorvane_program, AnOutlineTheTriangulationRefusesIsLeftOutOfTheViewWithOneLogLine)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "refused_outline";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    const fs::path design = dir.path() / "commode_deep_in_a_door.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "damaged_designs" / "commode_deep_in_a_door.xml", design);
    // The repairs of the damaged design are told first.
    script = "await layout; await QMessageBox; dialog; key Return; await none; wait 800; shot opened; dialog; "
             "trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string hooks;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: ") != std::string::npos || line.find("[1]") != std::string::npos) {
            hooks += line + "\n";
        }
    }
    int refused = 0;
    for (const std::string& line : r.log) {
        if (line.find("is not drawn: Triangulation error: bad polygon") != std::string::npos) {
            ++refused;
            EXPECT_NE(line.find("[1] primitive extruded_polygon"), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("Unhandled"), std::string::npos) << line;
    }
    EXPECT_EQ(refused, 1) << hooks;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: dialog QMessageBox 'Warning'", "Test hook: shot opened",
                                                "Test hook: no dialog"}),
              "")
        << hooks;
    EXPECT_TRUE(fs::exists(artifacts / "opened.png"));
}

TEST_F(quorvane_program, ABatchRunWithAUsableFolderEndsOrderly)
{
    set_language("English");
    fs::create_directories(home / "drawings");
    const run_result r = run("-col -drwsaveloc '" + (home / "drawings").string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"generating production drawings."}), "");
}

// The first products from the catalogue: a room from a template, the
// panelling category of the sliding doors' page, an end side of 22 mm placed
// against a wall with the mouse, 2400 mm high as typed in the measuring
// dialog, coloured black from the frame's colour row,
// saved; started again on the file, the end side is there with its colour and
// article code. Pictures of the plan and of the 3D window are kept under the
// build folder.
TEST_F(quorvane_program, AnEndSidePlacedColouredAndSavedComesBackWithItsColourAndCode)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "end_side_plan.png";
    const fs::path window_3d = artifacts / "end_side_3d.png";
    fs::remove(plan);
    fs::remove(window_3d);
    const fs::path design = dir.path() / "end_side.xml";
    // The plan view shows the room of 3500 mm at about 8 mm a pixel, its wall
    // W1 (z = 0) along the top at y 67: the click 3 pixels below it snaps there.
    script = "wait 1500; await TfRoomHeight; key Return; await none; "
             "click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "click frRundvikPaneling1/swatch_COL_A001_ZWART; wait 500; clickat render_panel 698 93; wait 800; "
             "design; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; "
                               "key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log, {"Test hook: click fInteriorMeasure/sbOK",
                               "Test hook: design: qrv_end_side colour COL_A003_WIT article ES22-070 rotation 0.000000 at ",
                               "Test hook: clickat render_panel 698 93",
                               "Test hook: design: qrv_end_side colour COL_A001_ZWART article ES22-070"}),
              "");
    // The height typed in the measuring dialog.
    const auto placed_line =
        std::find_if(placed.log.begin(), placed.log.end(), [](const std::string& line) {
            return line.find("design: qrv_end_side colour COL_A003_WIT") != std::string::npos;
        });
    ASSERT_NE(placed_line, placed.log.end());
    EXPECT_NE(placed_line->find(" size 220,24000,"), std::string::npos) << *placed_line;
    ASSERT_TRUE(fs::exists(design)) << zeltest::missing_in_order(placed.log, {"Test hook: key Return"});

    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; trigger aPerspectiveView; await QDialog; wait 2000; picture Form3D " + window_3d.string() +
             "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  opened.log,
                  {"Test hook: design: qrv_end_side colour COL_A001_ZWART article ES22-070 rotation 0.000000 at ",
                   "Test hook: picture saved: " + plan.string(), "Test hook: picture saved: " + window_3d.string()}),
              "");
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(plan));
    EXPECT_GT(fs::file_size(plan), 5000u);
    ASSERT_TRUE(fs::exists(window_3d));
    EXPECT_GT(fs::file_size(window_3d), 5000u);

    // The design names a board the catalogue does not hold: it opens with the
    // end side in its error state, one log line, and a save keeps the name.
    std::string text = zeltest::read_file(design);
    const std::string known = "<board_info_id>board_rundvik</board_info_id>";
    const std::size_t at = text.find(known);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, known.size(), "<board_info_id>board_from_elsewhere</board_info_id>");
    zeltest::write_file(design, text);
    const fs::path unknown_plan = artifacts / "end_side_unknown_board.png";
    fs::remove(unknown_plan);
    script = "wait 2500; design; picture render_panel " + unknown_plan.string() +
             "; trigger aSave; wait 1500; trigger aExit; wait 500; dialog";
    const run_result unknown = run("'" + design.string() + "'", -1);
    EXPECT_EQ(unknown.status, 0) << unknown.output;
    EXPECT_EQ(zeltest::missing_in_order(unknown.log,
                                        {"Test hook: design: qrv_end_side colour COL_A001_ZWART",
                                         "Test hook: picture saved: " + unknown_plan.string()}),
              "");
    int board_lines = 0;
    bool shown_as_error = false;
    for (const std::string& line : unknown.log) {
        board_lines += line.find("names the board \"board_from_elsewhere\", which the catalogue does not hold") !=
                               std::string::npos
                           ? 1
                           : 0;
        if (line.find("Test hook: design: qrv_end_side") != std::string::npos) {
            shown_as_error = line.find(" error 4 ERR_UNKNOWN_BOARD") != std::string::npos;
            EXPECT_TRUE(shown_as_error) << line;
        }
    }
    EXPECT_EQ(board_lines, 1);
    EXPECT_TRUE(shown_as_error);
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("<board_info_id>board_from_elsewhere</board_info_id>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(known), std::string::npos) << "no other board stands in";
}

// A value of qrv.ini that the catalogue cannot take: the program starts, and
// the user is told once, in a message box, what is wrong and what is used
// instead.
TEST_F(quorvane_program, ASettingsValueNotTakenIsToldOnceAtStart)
{
    set_language("English");
    std::ofstream(root / "qrv.ini") << "[debug]\nshow_door_directions=maybe\n";
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path box = artifacts / "start_problems.png";
    fs::remove(box);
    // The box is shown as the first event; the room's ceiling height, which
    // the first layout asks, comes over it and is answered first.
    script = "await QDialog; wait 300; key Return; await QMessageBox; wait 500; dialog; picture modal " + box.string() +
             "; key Return; await none; wait 1500; dialog; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string problem = "The value \"maybe\" of \"show_door_directions\" in section [debug] of " +
                                (root / "qrv.ini").string() +
                                " is neither 0 (no) nor 1 (yes); 1 (yes) is used instead.";
    std::string log_text;
    for (const std::string& line : r.log) {
        log_text += line + "\n";
    }
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"[1] " + problem,
                                                "Test hook: dialog QMessageBox 'Quorvane: problems at start-up': The "
                                                "catalogue has started but found these problems.",
                                                "Test hook: picture saved: " + box.string(), "Test hook: no dialog"}),
              "")
        << log_text;
    // The box's text (logged over several lines) names the problem.
    int told = 0;
    for (const std::string& line : r.log) {
        told += line.find("Test hook: dialog QMessageBox") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    const std::size_t box_at = log_text.find("Test hook: dialog QMessageBox");
    ASSERT_NE(box_at, std::string::npos);
    EXPECT_NE(log_text.find(problem, box_at), std::string::npos) << log_text.substr(box_at);
    EXPECT_TRUE(fs::exists(box));
}

// Exit chosen while the measuring dialog of a placing is still open (a
// script can, a user's menu is blocked by the dialog): the dialog is cancelled
// first, nothing is placed, and the program then ends orderly, where it used
// to free the plug-in under the dialog's message loop and crash.
TEST_F(quorvane_program, ExitWithTheMeasuringDialogOpenCancelsItAndEndsOrderly)
{
    set_language("English");
    script = answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "trigger aExit; wait 1000; design; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: await fInteriorMeasure", "Test hook: trigger aExit",
                                                "Close waits for the dialog fInteriorMeasure"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("qrv_end_side"), std::string::npos) << line;
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
}

// Save As, the neutral tool and Undo chosen while the measuring dialog of a
// placing is open (a script, a shortcut or a timer reaches them then, a
// user's menu is blocked): each waits until the dialog has closed, then runs
// in the order asked. The end side confirmed with OK is placed and saved
// with the design, and Undo takes it away again. Save As used to end the
// tool under its dialog, whose next field commit read the box that had gone
// (a crash).
TEST_F(quorvane_program, CommandsChosenWhileTheMeasuringDialogIsOpenWaitForItAndRunAfter)
{
    set_language("English");
    const fs::path design = dir.path() / "saved_while_measuring.xml";
    script = answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "trigger aSaveAs; wait 300; trigger aNeutralMode; wait 300; trigger aUndo; wait 300; dialog; "
             "click fInteriorMeasure/eWidth; key Tab; wait 300; click fInteriorMeasure/sbOK; await QFileDialog; "
             "wait 1000; type " + design.string() + "; wait 500; key Return; await none; wait 1000; design; "
             "trigger aExit; wait 2000; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: await fInteriorMeasure", "aSaveAs waits for the dialog fInteriorMeasure",
                          "aNeutralMode waits for the dialog fInteriorMeasure",
                          "aUndo waits for the dialog fInteriorMeasure",
                          "Test hook: dialog QDialog 'Measurements'", "Test hook: click fInteriorMeasure/sbOK",
                          "Placing: qrv_end_side added", "aSaveAs runs after the dialog",
                          "aNeutralMode runs after the dialog", "aUndo runs after the dialog", "Test hook: design"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: design: qrv_end_side"), std::string::npos) << "undone: " << line;
    }
    ASSERT_TRUE(fs::exists(design));
    EXPECT_NE(zeltest::read_file(design).find("<qrv_end_side>"), std::string::npos) << "saved with the end side";
}

// The first steps of placing a floor panel of 22 mm: the panelling category
// of the sliding doors' page, the floor-panel button and its board, a click
// in the room's plan (after the room height asked at the start is
// confirmed); the script then types in the measuring dialog.
std::string floor_panel_placing(int x, int y)
{
    const std::string at = "render_panel " + std::to_string(x) + " " + std::to_string(y);
    return "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
           "showtab frRundvikPaneling1; wait 800; "
           "click frRundvikPaneling1/sbFloorPanel; wait 500; item mi22mm; wait 500; moveto " +
           at + "; wait 300; clickat " + at + "; await fInteriorMeasure; wait 500; ";
}

// The colour "r,g,b" that the pixel step "pixel <where>" logged, {-1,-1,-1} when none did.
std::array<int, 3> logged_pixel(const std::vector<std::string>& log, const std::string& where)
{
    std::array<int, 3> c{-1, -1, -1};
    const std::string step = "Test hook: pixel " + where + ": ";
    for (const std::string& line : log) {
        const std::size_t at = line.find(step);
        if (at != std::string::npos) {
            std::sscanf(line.c_str() + at + step.size(), "%d,%d,%d", &c[0], &c[1], &c[2]);
        }
    }
    return c;
}

// The slope tool's steps that give the wall a slope starting 1000 mm up and
// reaching the ceiling 1500 mm into the room.
std::string knee_slope(const char* wall)
{
    return std::string("showtab tsWallSpecification; wait 500; click sbSlopeRight; wait 500; clickwall ") +
           wall +
           "; wait 800; click eSlopeStartHeight; key SelectAll; type 1000; key Return; wait 300; "
           "click eSlopeDepth; key SelectAll; type 1500; key Return; wait 300; key Escape; wait 500; ";
}

// The log line of the design step that shows the first floor panel.
std::string floor_panel_line(const std::vector<std::string>& log)
{
    const auto line = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("design: qrv_floor_panel ") != std::string::npos;
    });
    return line == log.end() ? std::string() : *line;
}

// A floor panel measured with the mouse and the keyboard, as a user does:
// a width of 800 mm and a depth of 600 mm each confirmed with Enter are
// taken (they used to go back to 500 and 700 mm), and a width beyond the
// room is refused with the range named while the panel keeps its width.
TEST_F(quorvane_program, AFloorPanelTakesTheTypedSizesAndRefusesOneBeyondTheRoom)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    script = floor_panel_placing(602, 208) +
             "click fInteriorMeasure/eWidth; key SelectAll; type 800; key Return; wait 300; "
             "click fInteriorMeasure/cbxDepth; key SelectAll; type 600; key Return; wait 300; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 9000; key Return; await QMessageBox; wait 300; "
             "dialog; shot floor_panel_width_refused; key Return; await fInteriorMeasure; wait 300; "
             "shot floor_panel_measures; click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: await fInteriorMeasure", "Test hook: type 9000",
                          "Test hook: dialog QMessageBox 'Measurements': Width: the measure must lie in the range 0 mm - ",
                          "Test hook: click fInteriorMeasure/sbOK", "Test hook: design: qrv_floor_panel "}),
              "");
    const std::string placed = floor_panel_line(r.log);
    EXPECT_NE(placed.find(" size 8000,"), std::string::npos) << placed;
    EXPECT_NE(placed.find(",6000"), std::string::npos) << placed;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
}

// A white floor panel placed, saved and opened again is drawn in the colour
// the file names, in the plan and in the 3D window (it used to be drawn in
// the peach brush of a new panel, 244,220,186).
TEST_F(quorvane_program, AWhiteFloorPanelSavedAndOpenedAgainIsDrawnWhite)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "floor_panel_plan.png";
    const fs::path window_3d = artifacts / "floor_panel_3d.png";
    fs::remove(plan);
    fs::remove(window_3d);
    const fs::path design = dir.path() / "floor_panel.xml";
    script = floor_panel_placing(602, 208) +
             "click fInteriorMeasure/sbOK; await none; wait 800; design; pixel render_panel 627 233; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; "
                               "key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_NE(floor_panel_line(placed.log).find(" colour COL_A003_WIT "), std::string::npos)
        << floor_panel_line(placed.log);
    ASSERT_TRUE(fs::exists(design)) << zeltest::missing_in_order(placed.log, {"Test hook: key Return"});

    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; pixel render_panel 627 233; trigger aPerspectiveView; await QDialog; wait 2000; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_NE(floor_panel_line(opened.log).find(" colour COL_A003_WIT "), std::string::npos)
        << floor_panel_line(opened.log);
    const auto pixel = std::find_if(opened.log.begin(), opened.log.end(), [](const std::string& l) {
        return l.find("Test hook: pixel render_panel 627 233: ") != std::string::npos;
    });
    ASSERT_NE(pixel, opened.log.end());
    int red = 0, green = 0, blue = 0;
    ASSERT_EQ(std::sscanf(pixel->substr(pixel->rfind(": ") + 2).c_str(), "%d,%d,%d", &red, &green, &blue), 3) << *pixel;
    // White, not the peach (244,220,186) of a new panel's brush.
    EXPECT_GE(blue, 225) << *pixel;
    EXPECT_LE(std::abs(red - blue), 20) << *pixel;
    ASSERT_TRUE(fs::exists(plan));
    ASSERT_TRUE(fs::exists(window_3d));
}

// The script's timed mouse moves run to their end before the next step: the
// next step is due 100 ms after they start, and once it ran in the middle of
// them (the program was ended while the moves went on over a closed design,
// and the moves' time told of nothing).
TEST_F(quorvane_program, TimedMouseMovesEndBeforeTheNextStep)
{
    set_language("English");
    const fs::path design = fixture_design("every_line_room.xml");
    script = "await layout; wait 1500; trigger aTopView; wait 1000; "
             "movetimes 200 0 60 qrv_rundvik38_interior#0 0.5 0.5 0.5; note after the moves; status; "
             "trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: movetimes 200 ", "Test hook: movetimes: 200 moves in ",
                                                "Test hook: note after the moves", "Test hook: status: "}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
}

// Whether some pixel of the picture's row is not black (a traced row; an
// untraced one is black).
bool row_is_traced(const QImage& picture, int y)
{
    for (int x = 0; x < picture.width(); ++x) {
        if ((picture.pixel(x, y) & 0xFFFFFF) != 0) {
            return true;
        }
    }
    return false;
}

// The every-line design ray-traced in the 3D window as a user does it: the
// Raytracing page, the bounding boxes switched off (every triangle is tested:
// a render that takes long), "Raytrace" clicked; once the gauge shows 5 % or
// more, "Stop" is clicked, and the picture keeps its rows traced from the
// bottom while its top stays black; with the boxes on again, "Raytrace" draws
// the whole picture.
TEST_F(quorvane_program, ARayTraceOfTheEveryLineDesignShowsItsProgressStopsOnStopAndEndsWhole)
{
    const fs::path stopped = english_with_picture("every_line_raytrace_stopped.png");
    const fs::path whole = english_with_picture("every_line_raytrace.png");
    const fs::path window_3d = english_with_picture("every_line_raytrace_window.png");
    const fs::path design = dir.path() / "every_line_room.xml";
    // The 3D window keeps the camera of the design: one inside the room at
    // eye height, facing the back wall with the lines' products, so that the
    // picture is full of triangles (from the overview outside the room most
    // rays meet nothing and the render ends before a stop can come).
    std::string text = zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "every_line_room.xml");
    const std::size_t cameras_end = text.find("</mb_cameras>");
    ASSERT_NE(cameras_end, std::string::npos);
    text.insert(cameras_end, "<mb_3d_camera><mb_position>65000 12000 3075</mb_position>"
                             "<mb_horizontal_angle>90</mb_horizontal_angle><mb_vertical_angle>0</mb_vertical_angle>"
                             "<mb_field_of_view>75</mb_field_of_view></mb_3d_camera>");
    zeltest::write_file(design, text);
    // The stopped render shows its rows after every row: at the window's own
    // 40 ms a fast machine has traced most of the picture before the gauge
    // first shows 5 %, and the rows traced meanwhile end it whole before the
    // stop. The whole render shows them every 40 ms again.
    script = "await layout; wait 1500; trigger aPerspectiveView; await QDialog; wait 1000; showtab tsRaytracing; "
             "raytraceshow 0; click cbBoundingBox; clickonprogress gaTrace 5 btnStopRaytrace; click btnRaytrace; "
             "await shown btnRaytrace; picture Form3D/raytrace_view " + stopped.string() +
             "; raytraceshow 40; click cbBoundingBox; click btnRaytrace; "
             "await shown btnRaytrace; picture Form3D/raytrace_view " + whole.string() + "; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: raytraceshow: every 0 ms", "Test hook: click cbBoundingBox",
                                                "Test hook: click btnRaytrace", "Test hook: progress gaTrace at ",
                                                "Test hook: picture saved: " + stopped.string(),
                                                "Test hook: raytraceshow: every 40 ms", "Test hook: click cbBoundingBox",
                                                "Test hook: click btnRaytrace",
                                                "Test hook: picture saved: " + whole.string()}),
              "");
    int stopped_at = -1;
    for (const std::string& line : r.log) {
        if (const auto at = line.find("Test hook: progress gaTrace at "); at != std::string::npos) {
            stopped_at = std::atoi(line.c_str() + at + std::strlen("Test hook: progress gaTrace at "));
            EXPECT_NE(line.find(": click btnStopRaytrace"), std::string::npos) << line;
        }
    }
    ASSERT_GE(stopped_at, 5);
    ASSERT_LT(stopped_at, 100);
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    const QImage part(QString::fromStdString(stopped.string()));
    const QImage done(QString::fromStdString(whole.string()));
    ASSERT_FALSE(part.isNull());
    ASSERT_EQ(done.size(), part.size());
    const int h = part.height();
    ASSERT_GT(h, 100);
    EXPECT_TRUE(row_is_traced(part, h - 1)) << "the bottom row is traced before the stop";
    EXPECT_FALSE(row_is_traced(part, 0)) << "the top row is not traced after the stop";
    int traced = 0;
    while (traced < h && row_is_traced(part, h - 1 - traced)) {
        ++traced;
    }
    // The tracer's threads run at most a quarter of the picture past the rows
    // the window has taken in, and the window's intake at most a quarter past
    // what the gauge showed when Stop was clicked.
    EXPECT_LT(traced, h * (stopped_at + 51) / 100) << "the stop came at " << stopped_at << " %";
    for (int y = 0; y < h; ++y) {
        ASSERT_TRUE(row_is_traced(done, y)) << "row " << y << " of the whole picture";
    }
    // The stopped picture's traced rows are those of the whole one.
    for (int y = h - traced; y < h; ++y) {
        for (int x = 0; x < part.width(); x += 7) {
            ASSERT_EQ(part.pixel(x, y), done.pixel(x, y)) << x << ", " << y;
        }
    }
}

// Under sloped ceilings as a user builds it: the slope tool gives the walls
// W1 (the back, at the top of the plan), W2 (the right) and W4 (the left) a
// slope starting 1000 mm up and reaching the ceiling 1500 mm into the room;
// an end side against W1 and a side fitting panel attached at its front,
// reaching W2, are placed with the mouse, the design saved, the program ended
// and started again on it. The end side keeps the height of its front edge
// (1700 mm; it used to fall back to the 1000 mm at the wall), the panel the
// height of its far edge from W1 (1700 mm); board, variant and colour come
// back. The 3D window, looking from the front left at the corner of W1 and
// W2, shows both tops cut: the end side's down to 1000 mm at W1, the panel's
// down to 1000 mm at W2, their top edges drawn along the slopes; the boards
// show below the cuts and under their uncut tops, the room above them.
TEST_F(quorvane_program, BoardsUnderSlopedCeilingsAreCutAlongTheSlopesAndComeBackFromTheFile)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path window_3d = artifacts / "sloped_boards_3d.png";
    const fs::path plan = artifacts / "sloped_boards_plan.png";
    fs::remove(window_3d);
    fs::remove(plan);
    const fs::path design = dir.path() / "sloped_boards.xml";
    // The plan shows the room of 3500 mm at 8 mm a pixel: W1 along y 67, W4 along x 391.
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; " +
             knee_slope("W1") + knee_slope("W2") + knee_slope("W4") +
             "showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; "
             "click frRundvikPaneling1/sbFittingPanelSide; wait 500; item miFP22mm; wait 500; "
             "moveto render_panel 704 118; wait 300; moveto render_panel 703 118; wait 300; "
             "clickat render_panel 703 118; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2500; key Return; await QMessageBox; "
             "wait 300; "
             "dialog; key Return; await fInteriorMeasure; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; "
             "key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    const auto line_of = [](const std::vector<std::string>& log, const std::string& what) {
        const auto line = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("design: " + what + " ") != std::string::npos;
        });
        return line == log.end() ? std::string() : *line;
    };
    EXPECT_NE(line_of(placed.log, "qrv_end_side").find(" size 220,17000,7000"), std::string::npos)
        << line_of(placed.log, "qrv_end_side");
    // The panel stands 678 mm from W1: 2500 mm typed are limited to its far
    // edge's 1700 mm, and the dialog says so.
    EXPECT_EQ(zeltest::missing_in_order(placed.log, {"Test hook: dialog QMessageBox 'Measurements': Height: 2500 mm "
                                                     "cannot be taken here; the object takes 1700 mm."}),
              "");
    EXPECT_NE(line_of(placed.log, "qrv_fitting_panel").find(",17000,220"), std::string::npos)
        << line_of(placed.log, "qrv_fitting_panel");
    ASSERT_TRUE(fs::exists(design)) << zeltest::missing_in_order(placed.log, {"Test hook: key Return"});

    // Points of the 3D window (as the camera below shows the boards): the end
    // side's left face to the left of x 364, the panel's front face to the right.
    const struct
    {
        const char* where;
        bool board;
        const char* what;
    } probes[] = {
        {"Form3D 358 300", true, "the end side under its uncut top at its front"},
        {"Form3D 312 420", true, "the end side below its cut at W1"},
        {"Form3D 312 330", false, "the room above the end side's cut at W1"},
        {"Form3D 375 292", true, "the panel under its uncut top at the end side"},
        {"Form3D 465 430", true, "the panel below its cut at W2"},
        {"Form3D 465 330", false, "the room above the panel's cut at W2"},
        {"Form3D 358 270", false, "the room above the end side's uncut top"},
    };
    // The room's sloped ceiling hides whatever of a board would stand above
    // it, so the cut shows as the board's top edge drawn along the slope
    // (an uncut board has no edge there): columns of the 3D window, each
    // crossed by a cut edge near the row given.
    const struct
    {
        int x, y;
        const char* what;
    } edges[] = {
        {320, 364, "the end side's cut top near W1"},
        {350, 303, "the end side's cut top near its front"},
        {410, 308, "the panel's cut top near the end side"},
        {460, 378, "the panel's cut top near W2"},
    };
    std::string pixels;
    for (const auto& p : probes) {
        pixels += std::string("pixel ") + p.where + "; ";
    }
    for (const auto& e : edges) {
        for (int y = e.y - 6; y <= e.y + 6; ++y) {
            pixels += "pixel Form3D " + std::to_string(e.x) + " " + std::to_string(y) + "; ";
        }
    }
    script =
        "wait 2500; design; picture render_panel " + plan.string() +
        "; trigger aPerspectiveView; await QDialog; wait 2000; "
        // On the room's map: the camera stands 1200 mm from W4 and
        // 2650 mm from W1 and looks at the corner of W1 and W2.
        "clickat NavigationBox 90 120; wait 300; clickat NavigationBox 150 30; wait 1500; picture Form3D " +
        window_3d.string() + "; " + pixels +
        "key Escape; await none; trigger aSave; wait 1500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    // The white boards are grey, red and green alike; the walls and the
    // ceiling are cream, with less blue than red; edges are drawn dark grey.
    const auto colour = [](const std::array<int, 3>& c) {
        return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    };
    for (const auto& p : probes) {
        const std::array<int, 3> c = logged_pixel(opened.log, p.where);
        ASSERT_GE(c[0], 0) << p.where;
        const bool board = std::abs(c[0] - c[1]) <= 1 && c[0] - c[2] <= 5 && c[0] > 180;
        const bool room = c[0] - c[2] >= 8;
        EXPECT_TRUE(p.board ? board : room) << p.what << " at " << p.where << ": " << colour(c);
    }
    for (const auto& e : edges) {
        std::string column;
        bool edge = false;
        for (int y = e.y - 6; y <= e.y + 6; ++y) {
            const std::array<int, 3> c =
                logged_pixel(opened.log, "Form3D " + std::to_string(e.x) + " " + std::to_string(y));
            ASSERT_GE(c[0], 0) << e.x << " " << y;
            edge = edge || (c[0] < 160 && c[1] < 160 && c[2] < 160);
            column += " " + colour(c);
        }
        EXPECT_TRUE(edge) << e.what << ", column " << e.x << " around " << e.y << ":" << column;
    }
    for (const char* what : {"qrv_end_side", "qrv_fitting_panel"}) {
        const std::string before = line_of(placed.log, what);
        const std::string after = line_of(opened.log, what);
        ASSERT_FALSE(after.empty()) << what;
        EXPECT_EQ(after.substr(after.find("design: ")), before.substr(before.find("design: ")))
            << "colour, code, place and size come back";
        EXPECT_NE(after.find(" colour COL_A003_WIT "), std::string::npos) << after;
    }
    const std::string saved = zeltest::read_file(design);
    const std::size_t panel = saved.find("qrv_fitting_panel");
    ASSERT_NE(panel, std::string::npos) << saved;
    const std::string panel_text = saved.substr(panel);
    EXPECT_NE(panel_text.find("<board_info_id>board_rundvik</board_info_id>"), std::string::npos) << panel_text;
    EXPECT_NE(panel_text.find("<variant>1</variant>"), std::string::npos) << panel_text;
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(window_3d));
    EXPECT_GT(fs::file_size(window_3d), 5000u);
}

// Under a knee slope (W1's slope starts 1000 mm up and reaches the ceiling
// 1500 mm into the room) an end side placed with the mouse against W1 takes
// the height of its front edge, 1700 mm (it used to fall back to the 1000 mm
// of the knee wall without a word). Two box obstacles 1800 mm high stand
// against W1. Over the wide one (500 by 800 mm) the end side's box stands on
// the floor inside the obstacle, whose floor area its own does not hold: the
// box shows in error, a click opens no dialog, adds nothing and says that
// another object takes the place. The other one has the end side's own
// footprint (22 by 700 mm): the end side may stand over it, and its
// measuring dialog raises it onto it and shows the 700 mm from the obstacle
// to the ceiling (it showed -100 mm, the obstacle's top above the end
// side's); there the slope comes down below its foot, so OK adds nothing and
// the status line tells why.
TEST_F(quorvane_program,
       AnEndSideUnderAKneeSlopeTakesItsFrontHeightAndIsRefusedWhereTheSlopeComesBelowItsFoot)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    for (const char* shot : {"end_side_refused_under_slope", "end_side_on_obstacle_measures",
                             "end_side_in_wide_obstacle_refused"}) {
        fs::remove(artifacts / (std::string(shot) + ".png"));
    }
    const auto obstacle_field = [](const char* name, int value) {
        return std::string("click TfMeasureObstacle/") + name + "; key SelectAll; type " +
               std::to_string(value) + "; key Return; wait 200; ";
    };
    // Draws a box obstacle 1800 mm high between two plan pixels and types its
    // width, depth, distance to W1 and distance to what stands on its left
    // (W4 for both: the narrow one is drawn first, right of the wide one).
    const auto obstacle = [&](int x0, int y0, int x1, int y1, int width, int depth, int left) {
        const std::string from = std::to_string(x0) + " " + std::to_string(y0);
        const std::string to = std::to_string(x1) + " " + std::to_string(y1);
        return "click sbObstacle; wait 500; " + click_from(from) + "wait 500; " + click_from(to) +
               "await TfMeasureObstacle; wait 500; " + obstacle_field("eWidth", width) +
               obstacle_field("eHeight", 1800) + obstacle_field("eDepth", depth) +
               obstacle_field("eDistBack", 0) + obstacle_field("eDistLeft", left) +
               "click TfMeasureObstacle/sbOK; await none; wait 800; ";
    };
    // The fitted plan shows (3500 + 8 * 100) * 1198 / 436 = 11815.1 mm over
    // its 1220 pixels, 9.6845 mm a pixel, the room's middle (1750 mm) at
    // pixel 610: W4's face along x 429.4, W1's along y 56.4. A tab page shown
    // for the first time is brought forward twice: its tabs have their places
    // only once it shows. The end side's own footprint starts at 1998 mm,
    // which no pixel reaches at that scale (pixel 635 puts the end side at
    // 1992 mm, 636 at 2002 mm): the plan is zoomed as a user would, with the
    // region zoom clicked at (644, 60). The click
    // brings 1750 + 34 * 9.6845 = 2079.27 mm to the middle and zooms in ten
    // steps of 1.06 (5.4080 mm a pixel), so that pixel 595 is
    // 2079.27 - 15 * 5.4080 = 1998.15 mm, which rounds to 1998. The middle
    // row (229) is the clicked row 60, 35 mm from W1, as for the other end
    // sides.
    const std::string zoomed_over_narrow_obstacle =
        "trigger aRegionZoom; wait 300; clickat render_panel 644 60; wait 800; trigger aNeutralMode; wait 300; "
        "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; ";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; " +
             knee_slope("W1") + "showtab sbObstacle; wait 500; showtab sbObstacle; wait 300; " +
             obstacle(630, 70, 660, 150, 22, 700, 1998) + obstacle(520, 70, 575, 160, 500, 800, 1000) +
             "showtab frRundvikPaneling1; wait 800; showtab frRundvikPaneling1; wait 500; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; " + end_side_from_left_wall + "design; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 558 60; wait 300; ghost; clickat render_panel 558 60; wait 800; status; "
             "shot end_side_in_wide_obstacle_refused; design; " + zoomed_over_narrow_obstacle +
             "moveto render_panel 595 229; wait 300; ghost; clickat render_panel 595 229; await fInteriorMeasure; "
             "wait 500; "
             "value fInteriorMeasure/cbxHeight; shot end_side_on_obstacle_measures; "
             "click fInteriorMeasure/sbOK; await none; wait 800; status; shot end_side_refused_under_slope; "
             "design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::vector<std::string>> designs;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: design") != std::string::npos &&
            line.find("Test hook: design:") == std::string::npos) {
            designs.emplace_back();
        } else if (line.find("Test hook: design: ") != std::string::npos && !designs.empty()) {
            designs.back().push_back(line.substr(line.find("design: ") + 8));
        }
    }
    ASSERT_EQ(designs.size(), 3u) << zeltest::missing_in_order(r.log, {"Test hook: design"});
    const auto of_class = [](const std::vector<std::string>& objects, const std::string& name) {
        std::vector<std::string> found;
        for (const std::string& o : objects) {
            if (o.rfind(name + " ", 0) == 0) {
                found.push_back(o);
            }
        }
        return found;
    };
    const std::vector<std::string> obstacles = of_class(designs[0], "std_box_obstacle");
    ASSERT_EQ(obstacles.size(), 2u) << zeltest::missing_in_order(r.log, {"Test hook: design: std_box_obstacle"});
    EXPECT_NE(obstacles[0].find(" at 19980,0 size 220,18000,7000"), std::string::npos)
        << "the end side's footprint: " << obstacles[0];
    EXPECT_NE(obstacles[1].find(" at 10000,0 size 5000,18000,8000"), std::string::npos) << obstacles[1];
    const std::vector<std::string> first = of_class(designs[0], "qrv_end_side");
    ASSERT_EQ(first.size(), 1u) << zeltest::missing_in_order(r.log, {"Test hook: design: qrv_end_side"});
    EXPECT_NE(first[0].find(" at 26060,0 size 220,17000,7000"), std::string::npos)
        << "against W1, 1700 mm high at its front: " << first[0];
    EXPECT_EQ(of_class(designs[1], "qrv_end_side"), first) << "the end side in the wide obstacle is not added";
    EXPECT_EQ(of_class(designs[2], "qrv_end_side"), first) << "the end side on the obstacle is not added";
    const auto height = std::find_if(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("Test hook: value fInteriorMeasure/cbxHeight: ") != std::string::npos;
    });
    ASSERT_NE(height, r.log.end());
    EXPECT_NE(height->find("cbxHeight: 700"), std::string::npos)
        << "from the obstacle to the ceiling: " << *height;
    EXPECT_EQ(
        zeltest::missing_in_order(
            r.log,
            {"Test hook: ghost: size 220,17000,7000 in none error 1", "Test hook: clickat render_panel 558 60",
             "does not fit here: ",
             "Test hook: ghost: size 220,17000,7000 in none error 0", "Test hook: clickat render_panel 595 229",
             "Test hook: await fInteriorMeasure", "Test hook: value fInteriorMeasure/cbxHeight: ",
             "Test hook: click fInteriorMeasure/sbOK",
             "Test hook: status: The slope of the ceiling comes down below the foot of the end side here; "
             "an end side cannot stand here. | "}),
        "");
    const auto wide = std::find_if(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("Test hook: clickat render_panel 558 60") != std::string::npos;
    });
    const auto next = std::find_if(wide, r.log.end(), [](const std::string& l) {
        return l.find("Test hook: moveto render_panel 595 229") != std::string::npos;
    });
    EXPECT_EQ(std::find_if(wide, next,
                           [](const std::string& l) { return l.find("fInteriorMeasure") != std::string::npos; }),
              next)
        << "a refused place opens no dialog";
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    for (const char* shot : {"end_side_refused_under_slope", "end_side_on_obstacle_measures",
                             "end_side_in_wide_obstacle_refused"}) {
        EXPECT_TRUE(fs::exists(artifacts / (std::string(shot) + ".png"))) << shot;
    }
}

// A side fitting panel brought with the mouse near an end side standing
// against W1 attaches to it: it turns like the end side, stands at its back
// against its right face, reaches W2 and takes the room's height. Saved, the
// program ended and started again on the design: it comes back unchanged.
TEST_F(quorvane_program, ASideFittingPanelAttachesToAnEndSideAndComesBackFromTheFile)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "attached_panel_plan.png";
    const fs::path reopened = artifacts / "attached_panel_reopened.png";
    fs::remove(plan);
    fs::remove(reopened);
    const fs::path design = dir.path() / "attached_panel.xml";
    // The plan shows the room of 3500 mm at 8 mm a pixel: W1 along y 67, W4 along x 391.
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "click frRundvikPaneling1/sbFittingPanelSide; wait 500; item miFP22mm; wait 500; "
             "moveto render_panel 704 76; wait 300; moveto render_panel 703 76; wait 300; "
             "clickat render_panel 703 76; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; picture render_panel " +
             plan.string() + "; trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    const auto last_line_of = [](const std::vector<std::string>& log, const std::string& what) {
        const auto line = std::find_if(log.rbegin(), log.rend(), [&](const std::string& l) {
            return l.find("design: " + what + " ") != std::string::npos;
        });
        return line == log.rend() ? std::string() : *line;
    };
    const std::string end_side = last_line_of(placed.log, "qrv_end_side");
    const std::string panel = last_line_of(placed.log, "qrv_fitting_panel");
    ASSERT_FALSE(panel.empty()) << zeltest::missing_in_order(placed.log, {"Test hook: design: qrv_fitting_panel"});
    int ex = 0, ez = 0, ew = 0, eh = 0, ed = 0;
    ASSERT_EQ(std::sscanf(end_side.substr(end_side.find(" at ")).c_str(), " at %d,%d size %d,%d,%d", &ex, &ez, &ew,
                          &eh, &ed),
              5)
        << end_side;
    int px = 0, pz = 0, pw = 0, ph = 0, pd = 0;
    ASSERT_EQ(
        std::sscanf(panel.substr(panel.find(" at ")).c_str(), " at %d,%d size %d,%d,%d", &px, &pz, &pw, &ph, &pd), 5)
        << panel;
    EXPECT_NE(panel.find(" rotation 0.000000 "), std::string::npos) << panel;
    EXPECT_EQ(px, ex + ew) << "against the end side's right face: " << panel;
    EXPECT_EQ(pz, ez) << "at its back: " << panel;
    EXPECT_EQ(px + pw, 35000) << "up to W2: " << panel;
    EXPECT_EQ(ph, 25000) << "the room's height: " << panel;
    EXPECT_EQ(pd, 220) << panel;
    ASSERT_TRUE(fs::exists(design)) << zeltest::missing_in_order(placed.log, {"Test hook: key Return"});

    script = "wait 2500; design; picture render_panel " + reopened.string() + "; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    const std::string after = last_line_of(opened.log, "qrv_fitting_panel");
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.substr(after.find("design: ")), panel.substr(panel.find("design: "))) << "kept";
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(plan));
    ASSERT_TRUE(fs::exists(reopened));
}

// No error line in the run's log but Qt's context warnings of a menu over the
// OpenGL view (the view's own errors matter), no step that found nothing and
// no line with `never`.
void expect_no_errors_but_the_views(const run_result& r, const std::string& never)
{
    for (const std::string& line : r.log) {
        const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                    line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
        EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        EXPECT_EQ(line.find(never), std::string::npos) << line;
    }
}

// The start builds only the catalogue frames its first picture shows: at the
// room-height question (the room's own page is in front) no category page
// holds its frame yet; a click on the Pellam page's tab makes the commode
// frame and shows it on its page, with the frames of the pages not opened
// still not made.
TEST_F(quorvane_program, ACataloguePagesFrameIsMadeWhenThePageIsFirstShown)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path picture = artifacts / "pellam_page_first_shown.png";
    fs::remove(picture);
    script = "await TfRoomHeight; filled; key Return; await none; filled; showtab frCatPellamCommode1; wait 800; "
             "filled; geometry frCatPellamCommode1; picture pcMainTabs " +
             picture.string() + "; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::string> filled;
    for (const std::string& line : r.log) {
        const std::string mark = "Test hook: filled pages:";
        if (const std::size_t at = line.find(mark); at != std::string::npos) {
            filled.push_back(line.substr(std::min(line.size(), at + mark.size() + 1)));
        }
    }
    const std::vector<std::string> expected = {"", "", "pellam_commode_cat"};
    EXPECT_EQ(filled, expected) << "at the question, after it, after the Pellam page's tab";
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: showtab frCatPellamCommode1",
                                                "Test hook: geometry frCatPellamCommode1: shown",
                                                "Test hook: picture saved: " + picture.string()}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
}

// Placing with the mouse runs the conflict loop: a floor panel brought over
// an end side standing against W1 shows its box in error, a click there adds
// nothing and the status line says why. An end side whose distance to the
// first one is typed as 0 in the measuring dialog stands against it (the
// dialog's distances end at the first one's face, so none puts it into it)
// and is added. After each placing the loop's resolve pass runs. Pictures of
// the refused panel, of the main window with the status line and of the
// dialog are kept under the build folder.
TEST_F(quorvane_program, APartBroughtOntoAnEndSideIsRefusedAndTheStatusLineSaysWhy)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "blocked_floor_panel_plan.png";
    const fs::path window = artifacts / "blocked_floor_panel_window.png";
    const fs::path typed = artifacts / "end_side_typed_against.png";
    for (const fs::path& f : {plan, window, typed}) {
        fs::remove(f);
    }
    // The plan shows the room of 3500 mm at 8 mm a pixel: W1 along y 67.
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "click frRundvikPaneling1/sbFloorPanel; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 676 84; wait 300; moveto render_panel 684 84; wait 500; ghost; picture render_panel " +
             plan.string() + "; clickat render_panel 684 84; wait 800; status; screenshot " + window.string() +
             "; design; click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 734 60; wait 300; clickat render_panel 734 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Return; wait 300; "
             "value fInteriorMeasure/eDistLeft; shot end_side_typed_against; "
             "click fInteriorMeasure/sbOK; await none; wait 800; status; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    // The refusal names what is in the way.
    const std::string blocked = "does not fit here: ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Placing: qrv_end_side added, its conflicts resolved",
                          "Test hook: design: qrv_end_side colour COL_A003_WIT article ES22-070 rotation 0.000000 at ",
                          "Test hook: ghost: size 5000,220,7000 in none error 1", "Test hook: clickat render_panel 684 84",
                          blocked, "Test hook: value fInteriorMeasure/eDistLeft: 0",
                          "Test hook: click fInteriorMeasure/sbOK", "Placing: qrv_end_side added, its conflicts resolved",
                          "Test hook: status:  | "}),
              "");
    // The last design step: the two end sides side by side, no floor panel.
    std::vector<std::pair<int, int>> sides; // (x, width)
    int floor_panels = 0;
    const auto last = std::find_if(r.log.rbegin(), r.log.rend(), [](const std::string& line) {
        return line.find("Test hook: design") != std::string::npos && line.find("design:") == std::string::npos;
    });
    ASSERT_NE(last, r.log.rend());
    for (auto line = last.base(); line != r.log.end(); ++line) {
        floor_panels += line->find("design: qrv_floor_panel") != std::string::npos ? 1 : 0;
        const std::size_t at = line->find("design: qrv_end_side ");
        int x = 0, z = 0, w = 0, h = 0, d = 0;
        if (at != std::string::npos &&
            std::sscanf(line->substr(line->find(" at ")).c_str(), " at %d,%d size %d,%d,%d", &x, &z, &w, &h, &d) == 5) {
            sides.emplace_back(x, w);
        }
    }
    EXPECT_EQ(floor_panels, 0) << "the refused panel was not added";
    ASSERT_EQ(sides.size(), 2u);
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides[1].first, sides[0].first + sides[0].second) << "against the first one's right face";
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    for (const fs::path& f : {plan, window, typed}) {
        ASSERT_TRUE(fs::exists(f)) << f;
        EXPECT_GT(fs::file_size(f), 3000u) << f;
    }
}

// The lines "<object name> <what>\t<text>" of a texts file of the run.
std::vector<std::string> artifact_lines(const std::string& name)
{
    std::ifstream in(fs::path(ZEL_BINARY_DIR) / "artifacts" / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The log lines from the first that holds `from` up to the first after it
// that holds `to` (left out); empty when no line holds `from`.
std::vector<std::string> log_between(const std::vector<std::string>& log, const std::string& from,
                                     const std::string& to)
{
    const auto holding = [](const std::string& text) {
        return [text](const std::string& line) { return line.find(text) != std::string::npos; };
    };
    const auto first = std::find_if(log.begin(), log.end(), holding(from));
    return {first, std::find_if(first, log.end(), holding(to))};
}

// An end side placed by its typed depth and left distance; a second one
// cancelled adds nothing; the first dragged along its wall opens the
// measuring dialog on release (the position only) and takes a new left
// distance; undo and redo, save, quit, start and open: one end side with the
// typed measures.
TEST_F(quorvane_program, AnEndSideMeasuredCancelledAndDraggedIntoANewDistanceComesBackFromTheFile)
{
    set_language("English");
    // The dialog shots go there too.
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "measured_end_side_plan.png";
    const fs::path window_3d = artifacts / "measured_end_side_3d.png";
    fs::remove(plan);
    fs::remove(window_3d);
    const fs::path design = dir.path() / "measured_end_side.xml";
    // The plan view shows the room of 3500 mm at 8 mm a pixel, the middle of
    // its wall W1 (z = 0, x 1750 mm) at pixel (610, 60): an end side at x
    // 1500 mm stands at pixel x 579 and reaches 600 mm into the room. The
    // drag takes it off the wall; the back distance 0 puts it back there.
    script = "wait 1500; await TfRoomHeight; key Return; await none; "
             "click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxDepth; key SelectAll; type 600; key Return; wait 300; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 1500; key Return; wait 300; "
             "shot measured_end_side_typed; click fInteriorMeasure/sbOK; await none; wait 800; design; "
             // A second end side, cancelled: nothing is added.
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 767 60; wait 300; clickat render_panel 767 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbCancel; await none; wait 800; design; "
             // The first dragged along the wall: the dialog opens on release.
             "under 584 76; dragat render_panel 584 76 127 0; await fInteriorMeasure; wait 500; "
             "geometry fInteriorMeasure/Panel1; geometry fInteriorMeasure/gbPosition; "
             "value fInteriorMeasure/eDistLeft; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 2000; key Return; wait 300; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Return; wait 300; "
             "shot measured_end_side_dragged; click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aUndo; wait 800; design; trigger aRedo; wait 800; design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    const std::string typed = "rotation 0.000000 at 15000,0 size 220,25000,6000";
    const std::string moved = "rotation 0.000000 at 20000,0 size 220,25000,6000";
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log,
                  {"Test hook: click fInteriorMeasure/sbOK", typed, "Test hook: click fInteriorMeasure/sbCancel", typed,
                   "Test hook: under 584 76: qrv_end_side; drags qrv_end_side", "Test hook: geometry fInteriorMeasure/Panel1: hidden",
                   "Test hook: geometry fInteriorMeasure/gbPosition: shown", "Test hook: value fInteriorMeasure/eDistLeft",
                   moved, "Test hook: trigger aUndo", typed, "Test hook: trigger aRedo", moved}),
              "");
    // One end side after the cancelled one.
    const std::vector<std::string> after_cancel =
        log_between(placed.log, "Test hook: click fInteriorMeasure/sbCancel", "Test hook: under 584 76");
    EXPECT_EQ(std::count_if(after_cancel.begin(), after_cancel.end(),
                            [](const std::string& line) { return line.find("design: qrv_end_side") != std::string::npos; }),
              1);
    ASSERT_TRUE(fs::exists(design));

    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; trigger aPerspectiveView; await QDialog; wait 2000; "
             // The camera at the front wall looking at the back wall, where the end side stands.
             "clickat NavigationBox 122 140; wait 300; clickat NavigationBox 122 30; wait 1500; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {moved, "Test hook: picture saved: " + plan.string(),
                                                      "Test hook: picture saved: " + window_3d.string()}),
              "");
    EXPECT_EQ(std::count_if(opened.log.begin(), opened.log.end(),
                            [](const std::string& line) { return line.find("design: qrv_end_side") != std::string::npos; }),
              1);
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(plan));
    ASSERT_TRUE(fs::exists(window_3d));
}

// A placed floor panel right-clicked in the plan: the menu holds its submenu
// with the translated entries (pictures under the build folder); its edge
// bands are shown and the dialog cancelled, then the delete entry deletes the
// panel in one undo step, and Undo brings it back.
TEST_F(quorvane_program, AFloorPanelIsDeletedFromItsContextMenuInOneUndoStep)
{
    set_language("English");
    fresh_artifacts({"floor_panel_menu.png", "floor_panel_submenu.png", "floor_panel_edge_bands.png"});
    script = floor_panel_placing(602, 208) +
             "click fInteriorMeasure/sbOK; await none; wait 800; design; room; moveto render_panel 602 208; wait 300; "
             "rclickat render_panel 602 208; wait 800; item menu_qrv_floor_panel; wait 800; item UICM_EDGE_BANDING; "
             "await fEditEdgeBand; wait 500; shot floor_panel_edge_bands; texts floor_panel_edge_bands.txt; "
             "click fEditEdgeBand/sbCancel; await none; wait 500; design; moveto render_panel 602 208; wait 300; "
             "rclickat render_panel 602 208; wait 800; screen floor_panel_menu; item menu_qrv_floor_panel; wait 800; "
             "screen floor_panel_submenu; texts floor_panel_menu.txt; item UIGEN_DELETE; wait 800; design; room; "
             "trigger aUndo; wait 800; design; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_floor_panel ", "Test hook: rclickat render_panel 602 208",
                          "Test hook: item menu_qrv_floor_panel", "Test hook: item UIGEN_DELETE", "Test hook: design",
                          "Test hook: trigger aUndo", "Test hook: design: qrv_floor_panel "}),
              "");
    // Nothing is left between the delete and the Undo.
    const std::vector<std::string> gone =
        log_between(r.log, "Test hook: item UIGEN_DELETE", "Test hook: trigger aUndo");
    ASSERT_FALSE(gone.empty());
    for (const std::string& line : gone) {
        EXPECT_EQ(line.find("design: qrv_floor_panel"), std::string::npos) << line;
    }
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // The entry is shown by its text, not its key.
    const std::vector<std::string> menu = artifact_lines("floor_panel_menu.txt");
    const auto erase = std::find_if(menu.begin(), menu.end(), [](const std::string& line) {
        return line.rfind("UIGEN_DELETE text\t", 0) == 0;
    });
    ASSERT_NE(erase, menu.end());
    EXPECT_NE(erase->find("Delete", erase->find('\t')), std::string::npos) << *erase;
    EXPECT_EQ(erase->find("UIGEN", erase->find('\t')), std::string::npos) << *erase;
    // The edge-band dialog shows the panel's four faces, translated, and
    // Cancel leaves the panel as it was.
    const std::vector<std::string> bands = artifact_lines("floor_panel_edge_bands.txt");
    for (const char* line : {"fEditEdgeBand title\tEdge banding", "lblEB1 text\tFront", "lblEB2 text\tBack",
                             "lblEB3 text\tleft", "lblEB4 text\tright", "sbCancel text\tCancel"}) {
        EXPECT_NE(std::find(bands.begin(), bands.end(), line), bands.end()) << line;
    }
    for (const std::string& line : bands) {
        EXPECT_EQ(line.find("\tUI"), std::string::npos) << line;
    }
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click fEditEdgeBand/sbCancel",
                                                "Test hook: design: qrv_floor_panel ",
                                                "Test hook: rclickat render_panel 602 208"}),
              "");
    for (const char* name : {"floor_panel_menu.png", "floor_panel_submenu.png", "floor_panel_edge_bands.png"}) {
        EXPECT_TRUE(fs::exists(artifacts / name)) << name;
    }
}

// Wall objects as a user meets them (in designs: no category offers their
// frame): tests/fixtures/designs/wall_objects_room.xml holds three standard
// wall panels with side panels on along W1 (the middle one joined on both
// edges, so without side panels), on the first an add-on panel, a shelf and a
// spot, and on the middle and third panels a floating drawer each, holding
// the two speakers of a pair 100 mm apart. The first panel deleted from its
// context menu takes what hangs on it along and the middle one gets a side
// panel on the freed edge, clear of the speakers' free space; Undo brings
// everything back, and the design saved, closed and opened again holds the
// objects, speakers included, with sizes, colours and article codes as saved.
TEST_F(quorvane_program, AWallPanelDeletedFromItsMenuTakesWhatHangsOnItAndFreesItsNeighboursEdge)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "wall_objects_plan.png";
    const fs::path deleted_plan = artifacts / "wall_objects_deleted_plan.png";
    const fs::path reopened_plan = artifacts / "wall_objects_reopened_plan.png";
    const fs::path front = artifacts / "wall_objects_front.png";
    for (const fs::path& picture : {plan, deleted_plan, reopened_plan, front}) {
        fs::remove(picture);
    }
    const fs::path design = fixture_design("wall_objects_room.xml");
    // The plan shows the room of 3500 mm at 8 mm a pixel: W4 along x 391, W1
    // along y 67; the first panel runs from x 500 mm (pixel 453) to 1300 mm.
    script = "wait 2500; design; nested qrv_wall_audioset; picture render_panel " + plan.string() +
             "; moveto render_panel 488 61; wait 300; rclickat render_panel 488 61; wait 800; "
             "item menu_qrv_wall_panel_std; wait 800; item UIGEN_DELETE; wait 1000; design; "
             "nested qrv_wall_audioset; picture render_panel " +
             deleted_plan.string() +
             "; trigger aUndo; wait 1000; design; nested qrv_wall_audioset; trigger aSave; wait 1500; "
             "trigger aExit; wait 500; dialog";
    const run_result edited = run("'" + design.string() + "'", -1);
    EXPECT_EQ(edited.status, 0) << edited.output;
    const std::vector<std::string> as_saved = {
        "Test hook: design: qrv_wall_addon_panel colour COL_A001_ZWART article WA-V rotation 0.000000 at 6000,440 "
        "size 4000,4000,120",
        "Test hook: design: qrv_wall_drawer colour COL_A003_WIT article WD-STD rotation 0.000000 at 14000,440 "
        "size 6000,2080,4120",
        "Test hook: design: qrv_wall_panel_std colour COL_A003_WIT article WP-SV rotation 0.000000 at 5000,0 size "
        "8000,20000,3220",
        "Test hook: design: qrv_wall_panel_std colour COL_A003_WIT article WP-PV rotation 0.000000 at 13000,0 size "
        "8000,20000,440",
        "Test hook: design: qrv_wall_panel_std colour COL_A003_WIT article WP-SV rotation 0.000000 at 21000,0 size "
        "8000,20000,3220",
        "Test hook: design: qrv_wall_drawer colour COL_A003_WIT article WD-STD rotation 0.000000 at 22000,440 "
        "size 6000,2080,4120",
        "Test hook: design: qrv_wall_shelf colour COL_A003_WIT article WS-I rotation 0.000000 at 6000,440 size "
        "5000,380,2500",
        "Test hook: design: qrv_wall_spot colour none article WSP-STD rotation 0.000000 at 11500,440 size "
        "450,450,1100"};
    // The speaker pair, each in its drawer, listed once on the order, with the room it needs.
    const std::vector<std::string> speakers = {
        "Test hook: nested: qrv_wall_audioset in qrv_wall_drawer colour none article WAS-D at 14000,7025,440 "
        "size 6000,1670,4850",
        "Test hook: nested: qrv_wall_audioset in qrv_wall_drawer colour none article WAS-D at 22000,7025,440 "
        "size 6000,1670,4850"};
    EXPECT_EQ(zeltest::missing_in_order(edited.log, as_saved), "");
    for (const char* step : {"Test hook: design", "Test hook: item UIGEN_DELETE", "Test hook: trigger aUndo"}) {
        SCOPED_TRACE(step);
        const std::vector<std::string> shown = log_between(edited.log, step, "Test hook: picture render_panel");
        EXPECT_EQ(zeltest::missing_in_order(shown, speakers), "");
        for (const std::string& line : shown) {
            if (line.find("Test hook: nested: ") != std::string::npos) {
                EXPECT_EQ(line.find(" error "), std::string::npos) << line;
            }
        }
    }
    const std::vector<std::string> after_delete =
        log_between(edited.log, "Test hook: item UIGEN_DELETE", "Test hook: trigger aUndo");
    ASSERT_FALSE(after_delete.empty());
    bool freed_edge = false;
    bool drawer_stays = false;
    for (const std::string& line : after_delete) {
        drawer_stays = drawer_stays || line.find("qrv_wall_drawer colour COL_A003_WIT article WD-STD") != std::string::npos;
        for (const char* gone : {"qrv_wall_addon_panel", "qrv_wall_shelf", "qrv_wall_spot", "at 5000,0 "}) {
            EXPECT_EQ(line.find(gone), std::string::npos) << line;
        }
        freed_edge = freed_edge || line.find("qrv_wall_panel_std colour COL_A003_WIT article WP-SV rotation "
                                             "0.000000 at 13000,0 size 8000,20000,3220") != std::string::npos;
    }
    EXPECT_TRUE(freed_edge) << "the middle panel shows a side panel on the freed edge";
    EXPECT_TRUE(drawer_stays) << "the drawer hangs on the third panel";
    std::vector<std::string> undone{"Test hook: trigger aUndo"};
    undone.insert(undone.end(), as_saved.begin(), as_saved.end());
    EXPECT_EQ(zeltest::missing_in_order(edited.log, undone), "");

    script = "wait 2500; design; nested qrv_wall_audioset; picture render_panel " + reopened_plan.string() +
             "; trigger aFrontView; wait 1000; picture render_panel " + front.string() + "; trigger aExit";
    const run_result reopened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_EQ(zeltest::missing_in_order(reopened.log, as_saved), "");
    EXPECT_EQ(zeltest::missing_in_order(reopened.log, speakers), "");
    for (const std::string& line : reopened.log) {
        if (line.find("Test hook: nested: ") != std::string::npos) {
            EXPECT_EQ(line.find(" error "), std::string::npos) << line;
        }
    }
    for (const run_result* r : {&edited, &reopened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    for (const fs::path& picture : {plan, deleted_plan, reopened_plan, front}) {
        ASSERT_TRUE(fs::exists(picture)) << picture;
        EXPECT_GT(fs::file_size(picture), 5000u) << picture;
    }
}

// An extended roof (in a design: no frame offers it yet) over the back wall
// of the room of 3500 mm, 1000 mm long from x 500 mm: right-clicked in the
// plan (8 mm a pixel, W4 along x 391, W1 along y 67), its exact-position
// entry opens the roof measuring dialog; a left distance of 300 mm and a
// back distance of 100 mm typed and OK move it there in one undo step;
// saved and opened again it lies there.
TEST_F(quorvane_program, AnExtendedRoofMeasuredFromItsMenuMovesToTheTypedDistancesAndIsSaved)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "extended_roof_measured_plan.png";
    fs::remove(plan);
    fs::remove(artifacts / "extended_roof_dialog.png");
    const fs::path design = fixture_design("extended_roof_room.xml");
    script = "wait 2500; design; moveto render_panel 532 84; wait 300; rclickat render_panel 532 84; wait 800; "
             "item menu_qrv_extended_roof; wait 800; item UICM_EXACTPOSITION; await FormMeasureRoof; wait 500; "
             "value FormMeasureRoof/eDistLeft; "
             "click FormMeasureRoof/eDistLeft; key SelectAll; type 300; key Return; wait 300; "
             "click FormMeasureRoof/eDistBack; key SelectAll; type 100; key Return; wait 300; "
             "shot extended_roof_dialog; click FormMeasureRoof/sbOK; await none; wait 800; design; "
             "trigger aUndo; wait 800; design; trigger aRedo; wait 800; design; "
             "picture render_panel " + plan.string() + "; trigger aSave; wait 1500; trigger aExit; wait 500; dialog";
    const run_result edited = run("'" + design.string() + "'", -1);
    EXPECT_EQ(edited.status, 0) << edited.output;
    const std::string roof = "Test hook: design: qrv_extended_roof colour COL_A003_WIT article RF22-070 rotation 0.000000 ";
    const std::string before = roof + "at 5000,0 size 10000,220,5800";
    const std::string moved = roof + "at 3000,1000 size 10000,220,5800";
    EXPECT_EQ(zeltest::missing_in_order(edited.log, {before, "Test hook: item UICM_EXACTPOSITION",
                                                     "Test hook: value FormMeasureRoof/eDistLeft: 500",
                                                     "Test hook: click FormMeasureRoof/sbOK", moved,
                                                     "Test hook: trigger aUndo", before, "Test hook: trigger aRedo",
                                                     moved, "Test hook: trigger aSave"}),
              "");

    script = "wait 2500; design; trigger aExit";
    const run_result reopened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_EQ(zeltest::missing_in_order(reopened.log, {moved}), "");
    for (const run_result* r : {&edited, &reopened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(plan));
    EXPECT_TRUE(fs::exists(artifacts / "extended_roof_dialog.png"));
}


// The text of the range line ("lblRange") in a texts file of the run.
std::string range_line_in(const std::string& name)
{
    for (const std::string& line : artifact_lines(name)) {
        if (line.rfind("lblRange", 0) == 0 && line.find('\t') != std::string::npos) {
            return line.substr(line.find('\t') + 1);
        }
    }
    return "no range line";
}

// A measuring dialog's run logged no error line and no step that found
// nothing, its dialog fitted the screen, and its texts files hold no raw key.
void expect_a_clean_dialog_run(const std::vector<std::string>& log, const std::vector<std::string>& texts_files)
{
    bool fits = false;
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        fits = fits || (line.find("Test hook: window") != std::string::npos && line.find(" fits") != std::string::npos);
    }
    EXPECT_TRUE(fits) << "the dialog fits the screen";
    for (const std::string& file : texts_files) {
        for (const std::string& line : artifact_lines(file)) {
            EXPECT_EQ(raw_keys(line.substr(line.find('\t') + 1)), std::vector<std::string>{}) << line;
        }
    }
}

// The extended roof's exact-position dialog through the window: the focused
// width names its range on the line above the buttons (the free length along
// the roof, at least the roof's 1000 mm and its 500 mm to the left wall); a
// width beyond it typed is marked and said on the line at once; OK refuses
// it with its range and the dialog stays; Cancel leaves the roof as it was.
TEST_F(quorvane_program, TheRoofsMeasuringDialogNamesTheWidthsRangeAndOkRefusesAWidthBeyondIt)
{
    set_language("English");
    fresh_artifacts({"roof_range.txt", "roof_refused.txt"});
    const fs::path design = fixture_design("extended_roof_room.xml");
    script = "wait 2500; design; moveto render_panel 532 84; wait 300; rclickat render_panel 532 84; wait 800; "
             "item menu_qrv_extended_roof; wait 800; item UICM_EXACTPOSITION; await FormMeasureRoof; wait 500; "
             "click FormMeasureRoof/eWidth; wait 200; texts roof_range.txt; key SelectAll; type 99999; wait 200; "
             "texts roof_refused.txt; shot roof_range_line; window; click FormMeasureRoof/sbOK; await QMessageBox; "
             "dialog; key Return; await FormMeasureRoof; click FormMeasureRoof/sbCancel; await none; wait 500; "
             "design; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string shown = range_line_in("roof_range.txt");
    const std::string prefix = "Width: 0 to ";
    ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
    const std::string high = shown.substr(prefix.size(), shown.find(" mm") - prefix.size());
    EXPECT_GE(std::stoi(high), 1500) << shown;
    EXPECT_EQ(range_line_in("roof_refused.txt"), "Width: 99999 mm lies outside 0 to " + high + " mm.");
    const std::string roof = "Test hook: design: qrv_extended_roof colour COL_A003_WIT article RF22-070 rotation 0.000000 ";
    const std::string as_it_was = roof + "at 5000,0 size 10000,220,5800";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {as_it_was, "Test hook: click FormMeasureRoof/sbOK",
                          "Test hook: dialog QMessageBox 'Measurements': Width: the measure must lie in the range 0 mm - " +
                              high + " mm.",
                          "Test hook: await FormMeasureRoof", "Test hook: click FormMeasureRoof/sbCancel", as_it_was}),
              "");
    expect_a_clean_dialog_run(r.log, {"roof_range.txt", "roof_refused.txt"});
}

// The Torva corner module's sizes dialog from its menu: the focused height
// names its range on the line under the fields (the corner's own 2390 mm
// inside it); a height far beyond it typed is marked and said at once, Enter
// refuses it with the range and the dialog stays; Cancel leaves the corner
// as it was.
TEST_F(quorvane_program, TheCornerModulesDialogNamesTheHeightsRangeAndRefusesAHeightBeyondIt)
{
    set_language("English");
    fresh_artifacts({"corner_range.txt", "corner_refused.txt"});
    const fs::path design = fixture_design("torva_corner_room.xml");
    script = "wait 2500; design; rclickin qrv_torva_corner_module#0 0.15 0.5 0.15; wait 800; popup; "
             "item menu_qrv_torva_corner_module; wait 800; item UICMF_CAPTION; await FormEditCornerModule; wait 500; "
             "click FormEditCornerModule/leHeight; wait 200; texts corner_range.txt; key SelectAll; type 99999; "
             "wait 200; texts corner_refused.txt; shot corner_range_line; window; key Return; await QMessageBox; "
             "dialog; key Return; await FormEditCornerModule; click FormEditCornerModule/sbCancel; await none; "
             "wait 500; design; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string shown = range_line_in("corner_range.txt");
    const std::string prefix = "Height: ";
    ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
    const std::size_t to = shown.find(" to ");
    ASSERT_NE(to, std::string::npos) << shown;
    const int low = std::stoi(shown.substr(prefix.size(), to - prefix.size()));
    const int high = std::stoi(shown.substr(to + 4));
    EXPECT_LE(low, 2390) << shown;
    EXPECT_GE(high, 2390) << shown;
    EXPECT_EQ(range_line_in("corner_refused.txt"), "Height: 99999 mm lies outside " + std::to_string(low) + " to " +
                                                    std::to_string(high) + " mm.");
    const std::string as_it_was = "Test hook: design: qrv_torva_corner_module colour COL_A003_WIT article TV-CRN "
                                  "rotation 0.000000 at 0,0 size 12390,23900,12390";
    EXPECT_EQ(zeltest::missing_in_order(r.log, {as_it_was, "Test hook: item UICMF_CAPTION", "Test hook: type 99999",
                                                "Test hook: dialog QMessageBox", "Test hook: await FormEditCornerModule",
                                                "Test hook: click FormEditCornerModule/sbCancel", as_it_was}),
              "");
    expect_a_clean_dialog_run(r.log, {"corner_range.txt", "corner_refused.txt"});
}

// Tools > Extra articles as a user meets it: a loose shelf added opens the
// edit dialog with its line as a choice (the lines whose policy the catalogue
// holds), translated; a loose board added gets its board chosen from the
// list with the mouse, which brings its colour, sizes and edge bands, and OK
// puts it into the design's list. No text shows a raw name or key.
TEST_F(quorvane_program, ExtraArticlesAreEditedInTheirPropertyEditors)
{
    set_language("English");
    fresh_artifacts({"eo_shelf.txt", "eo_board.txt"});
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; "
             "shot eo_dialog; clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; shot eo_loose_shelf; "
             "texts eo_shelf.txt; click fEOObjectEdit/sbCancel; await fExtraOrderableObjects; "
             "clickat fExtraOrderableObjects/tvEOTypeCats/qt_scrollarea_viewport 40 21; wait 300; "
             "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 500; clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 30; wait 500; "
             "shot eo_loose_board; texts eo_board.txt; click fEOObjectEdit/sbOK; await fExtraOrderableObjects; "
             "wait 300; shot eo_dialog_after; click fExtraOrderableObjects/sbOK; await none; trigger aExit; "
             "await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: await fExtraOrderableObjects", "Test hook: texts written",
                                                "Test hook: click fEOObjectEdit/sbCancel",
                                                "Test hook: texts written", "Test hook: click fEOObjectEdit/sbOK",
                                                "Test hook: click fExtraOrderableObjects/sbOK"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out: fE");
    const std::vector<std::string> shelf = artifact_lines("eo_shelf.txt");
    const std::vector<std::string> board = artifact_lines("eo_board.txt");
    auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has(shelf, "fEOObjectEdit title\tEdit extra article"));
    EXPECT_TRUE(has(shelf, "lblObject text\tLoose shelf"));
    EXPECT_TRUE(has(shelf, "lblProperty text\tInterior line"));
    EXPECT_TRUE(has(board, "lblObject text\t22 mm Loose board")) << "the board chosen with the mouse";
    EXPECT_TRUE(has(board, "lblProperty text\tColour"));
    EXPECT_TRUE(has(board, "lblProperty text\tHeight"));
    for (const auto* lines : {&shelf, &board}) {
        // The edit dialog's texts follow the main window's.
        const auto dialog = std::find_if(lines->begin(), lines->end(), [](const std::string& line) {
            return line.rfind("fEOObjectEdit ", 0) == 0;
        });
        ASSERT_NE(dialog, lines->end());
        for (const std::string& line : std::vector<std::string>(dialog, lines->end())) {
            const std::string text = line.substr(line.find('\t') + 1);
            for (const char* raw : {"fExtraOrderableObjects", "fEOObjectEdit", "GT_INTERIOR", "ODN_PANEL", "EOO_"}) {
                EXPECT_EQ(text.find(raw), std::string::npos) << line;
            }
            EXPECT_NE(text.front(), '_') << line;
        }
    }
}

// Tools > Extra articles in each of the program's languages: every category
// of the tree, its branches opened from the keyboard ("*" opens the one with
// the focus whole), the types of the first category and the dialog's texts
// show whole ("Éléments d'aménagement" in French is longer than the tree's
// first width), and the dialog with its frame fits the 1366x768 screen.
TEST_F(quorvane_program, ExtraArticlesShowEveryCategoryWholeInEveryLanguage)
{
    for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
        set_language(language);
        fresh_artifacts({});
        const std::string picture = std::string("eo_categories_") + language;
        fs::remove(artifacts / (picture + ".png"));
        script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
                 "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; "
                 "clickat fExtraOrderableObjects/tvEOTypeCats/qt_scrollarea_viewport 40 8; wait 300; type *; "
                 "key Down; key Down; type *; key Down; key Down; type *; wait 300; "
                 "clipped fExtraOrderableObjects; window; shot " + picture + "; "
                 "click fExtraOrderableObjects/sbOK; await none; trigger aExit; await QMessageBox; key N; await none";
        const run_result r = run("", -1);
        EXPECT_EQ(r.status, 0) << language << ": " << r.output;
        expect_no_errors_but_the_views(r, "await timed out");
        std::vector<std::string> clipped;
        std::vector<std::string> frame;
        for (const std::string& line : r.log) {
            if (const std::size_t at = line.find("Test hook: clipped fExtraOrderableObjects:"); at != std::string::npos) {
                clipped.push_back(line.substr(at + 42));
            } else if (const std::size_t w = line.find("Test hook: window fExtraOrderableObjects: "); w != std::string::npos) {
                frame.push_back(line.substr(w + 41));
            }
        }
        EXPECT_EQ(clipped, std::vector<std::string>{" none"}) << language;
        ASSERT_EQ(frame.size(), 1u) << language;
        EXPECT_NE(frame[0].find(" fits 1366x768"), std::string::npos) << language << ": " << frame[0];
        EXPECT_TRUE(fs::exists(artifacts / (picture + ".png"))) << language;
    }
}

// The program's dialogs and windows that show lists, trees and tables, as a
// salesperson opens them for a drawn room in each of the program's
// languages: the print dialog (its layers), the order's data (its mail
// button in the language), the order list with an order
// typed in (a long order code, a customer of long names and address) and the
// order chosen, the customers of a new order, the decoration page's colour
// groups (patterns and RAL colours) and the 3D window (its layers). Every
// shown item and column title reads whole, the colour groups need no
// sideways scrolling, the order's date reads as the language writes it, and
// each window with its frame fits the 1366x768 screen.
TEST_F(quorvane_program, TheListsOfTheDialogsShowTheirItemsWholeInEveryLanguage)
{
    const std::vector<std::string> windows = {"fPrint", "frmAddOrder", "fOrderList", "fAddress", "Form3D", "FormGLInfo"};
    // The order data's mail button as the language says it (it read "e-mail" in every one).
    const std::map<std::string, std::string> mail_button = {{"Dutch", "E-mailen"},
                                                            {"English", "E-mail"},
                                                            {"German", "E-Mail senden"},
                                                            {"French", "Envoyer par e-mail"},
                                                            {"Spanish", "Enviar por correo"}};
    // The decoration page's parts, looked at each time they show: the colours
    // once as mixed, once as RAL colours.
    const std::map<std::string, std::size_t> pages = {{"tsPatterns", 1}, {"tsGenericColors", 2}};
    // The lists that must not scroll sideways: the decoration page's colour
    // groups; the order and customer lists widen their columns to the texts
    // and may scroll, so they are only named in the log.
    const std::vector<std::string> unscrolled = {"tsPatterns", "tsGenericColors"};
    // Each language's order is dated on a second day of January at 9:05:07,
    // so that a day and a month taken for each other show.
    test_clock = "2027-01-02T09:05:07";
    const std::map<std::string, std::string> dates = {{"Dutch", "02-01-2027 09:05:07"},
                                                      {"English", "02/01/2027 09:05:07"},
                                                      {"German", "02.01.2027 09:05:07"},
                                                      {"French", "02/01/2027 09:05:07"},
                                                      {"Spanish", "02/01/2027 09:05:07"}};
    const std::string order_code = "ZEL-2027-000123-OBERHAUSEN-WOLKENSTEIN";
    const std::string customer = "Oberhausen-Wolkenstein-Trostburg, van der, Maximiliane Friederike";
    for (const char* language : {"Dutch", "English", "German", "French", "Spanish"}) {
        set_language(language);
        // The Debug menu shows, for the OpenGL information's texts.
        std::ofstream(root / "ZEL2.ini", std::ios::app) << "[Debug]\nShowSubmenu=1\n";
        // Each language's lists begin without orders or customers.
        fs::remove(root / "db" / "ZELKG.sqlite");
        fresh_artifacts({});
        const std::string shot = std::string("lists_") + language + "_";
        fs::remove(artifacts / (shot + "order_list.txt"));
        fs::remove(artifacts / (shot + "customers.txt"));
        fs::remove(artifacts / (shot + "order_data.txt"));
        script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
                 "trigger aPrint; await fPrint; wait 500; clipped fPrint; window; shot " + shot + "print; "
                 "key Escape; await none; "
                 "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
                 "clipped frmAddOrder; window; texts " + shot + "order_data.txt frmAddOrder; "
                 "click frmAddOrder/edtDealerOrderCode; type " + order_code + "; "
                 "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; await fEditCustomer; "
                 "wait 300; click fEditCustomer/edtVoornaam; type Maximiliane Friederike; "
                 "click fEditCustomer/edtTussenvoegsel; type van der; "
                 "click fEditCustomer/edtAchternaam; type Oberhausen-Wolkenstein-Trostburg; "
                 "click fEditCustomer/edtStraat; type Kurfuerstendammallee der Wiedervereinigung 1234; "
                 "click fEditCustomer/edtPostcode; type 82467; "
                 "click fEditCustomer/edtWoonplaats; type Garmisch-Partenkirchen am Wettersteingebirge; "
                 "click fEditCustomer/edtTelefoon1; type +49 8821 1234567890; "
                 "click fEditCustomer/sbOK; await fAddress; wait 300; click fAddress/sbImport; await frmAddOrder; "
                 "wait 300; click frmAddOrder/sbSave; await none; wait 500; "
                 "menu miAdministration; wait 400; item aOrderList; await QMessageBox; key N; await fOrderList; wait 500; "
                 "clickat fOrderList/lvOrders/qt_scrollarea_viewport 40 8; wait 800; clipped fOrderList; "
                 "sideways fOrderList; texts " + shot + "order_list.txt fOrderList; "
                 "window; shot " + shot + "order_list; key Escape; await none; "
                 "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
                 "click frmAddOrder/sbOpenKlant; await fAddress; wait 500; clipped fAddress; sideways fAddress; "
                 "texts " + shot + "customers.txt fAddress; window; shot " + shot +
                 "customers; key Escape; await frmAddOrder; key Escape; await none; "
                 "showtab tsPatterns; wait 500; clipped tsPatterns; sideways tsPatterns; screenshot " +
                 (artifacts / (shot + "patterns.png")).string() + "; showtab tsGenericColors; wait 300; clipped tsGenericColors; "
                 "clickat tsGenericColors/rbRal 7 10; wait 500; "
                 "clipped tsGenericColors; sideways tsGenericColors; screenshot " + (artifacts / (shot + "ral.png")).string() + "; "
                 "trigger aPerspectiveView; await Form3D; wait 1500; clipped Form3D; window Form3D; "
                 "picture Form3D " + (artifacts / (shot + "3d.png")).string() + "; key Escape; await none; "
                 "menu miTools; wait 400; item miDebug; wait 400; item miOpenGLInfo; await FormGLInfo; wait 500; "
                 "clipped FormGLInfo; window; shot " + shot + "gl_info; texts " + shot + "gl_info.txt FormGLInfo; "
                 "click FormGLInfo/Button1; await none; "
                 "trigger aExit; await QMessageBox; key N; await none";
        fs::remove(artifacts / (shot + "gl_info.txt"));
        const run_result r = run("", -1);
        EXPECT_EQ(r.status, 0) << language << ": " << r.output;
        expect_no_errors_but_the_views(r, "await timed out");
        EXPECT_EQ(raw_keys(zeltest::read_file(artifacts / (shot + "gl_info.txt"))), std::vector<std::string>{})
            << language << ": the OpenGL information";
        std::map<std::string, std::vector<std::string>> clipped;
        std::map<std::string, std::string> sideways;
        std::vector<std::string> frames;
        for (const std::string& line : r.log) {
            std::smatch m;
            static const std::regex scrolls("Test hook: sideways (\\w+):(.*)$");
            if (std::regex_search(line, m, scrolls)) {
                sideways[m[1]] = m[2];
                continue;
            }
            static const std::regex cut("Test hook: clipped (\\w+):(.*)$");
            static const std::regex frame("Test hook: window \\w+: .*$");
            if (std::regex_search(line, m, cut)) {
                clipped[m[1]].push_back(m[2]);
            } else if (std::regex_search(line, m, frame)) {
                frames.push_back(m[0]);
            }
        }
        for (const std::string& window : windows) {
            EXPECT_EQ(clipped[window], std::vector<std::string>{" none"}) << language << ": " << window;
        }
        for (const auto& [page, looks] : pages) {
            EXPECT_EQ(clipped[page], std::vector<std::string>(looks, " none")) << language << ": " << page;
        }
        for (const std::string& page : unscrolled) {
            EXPECT_EQ(sideways[page], " none") << language << ": " << page << " scrolls sideways";
        }
        // The order's row: its code, its date as the language writes it, the
        // customer's surname, centerfix and first names; the customer's row
        // with the address as typed.
        const std::string orders = zeltest::read_file(artifacts / (shot + "order_list.txt"));
        EXPECT_NE(orders.find("lvOrders row\t" + order_code + " | " + dates.at(language) + " | " + customer + "\n"),
                  std::string::npos)
            << language << ":\n" << orders;
        EXPECT_NE(orders.find(dates.at(language)), orders.rfind(dates.at(language)))
            << language << ": the chosen order's data names its date as the list does:\n" << orders;
        const std::string order_data = zeltest::read_file(artifacts / (shot + "order_data.txt"));
        EXPECT_NE(order_data.find("sbEmail text\t" + mail_button.at(language) + "\n"), std::string::npos)
            << language << ":\n" << order_data;
        EXPECT_EQ(raw_keys(order_data), std::vector<std::string>{}) << language << ": the order data";
        const std::string customers = zeltest::read_file(artifacts / (shot + "customers.txt"));
        EXPECT_NE(customers.find("lvKlanten row\t" + customer +
                                 " | Kurfuerstendammallee der Wiedervereinigung 1234 | 82467 | "
                                 "Garmisch-Partenkirchen am Wettersteingebirge | +49 8821 1234567890\n"),
                  std::string::npos)
            << language << ":\n" << customers;
        ASSERT_EQ(frames.size(), windows.size()) << language;
        for (const std::string& frame : frames) {
            EXPECT_NE(frame.find(" fits 1366x768"), std::string::npos) << language << ": " << frame;
        }
    }
}

// A loose shelf ordered in a Kalder line: its line list offers the Kalder 22
// and 38 mm lines by their full names; in Kalder 22 mm a width below the
// line's smallest is raised to it; the design saved, the program ended and
// started again with it, the shelf comes back in its line and width.
TEST_F(quorvane_program, ALooseShelfInAKalderLineKeepsItsLineAndRaisedWidthAcrossARestart)
{
    set_language("English");
    fresh_artifacts({"eo_kalder_lines.png", "eo_kalder_lines.txt", "eo_kalder_shelf.txt", "eo_kalder_reopened.txt"});
    const fs::path design = dir.path() / "loose_shelf.xml";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; "
             "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 800; screen eo_kalder_lines; texts eo_kalder_lines.txt; type K; key Return; wait 500; "
             "click fEOObjectEdit/eValue; key SelectAll; type 50; key Return; await QMessageBox; wait 300; dialog; "
             "key Return; await fEOObjectEdit; wait 300; value fEOObjectEdit/eValue; texts eo_kalder_shelf.txt; "
             "click fEOObjectEdit/sbOK; "
             "await fExtraOrderableObjects; wait 300; click fExtraOrderableObjects/sbOK; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(placed.log, {"Test hook: picture saved: ", "Test hook: texts written",
                                                     "Test hook: dialog QMessageBox", "Test hook: value fEOObjectEdit/eValue: 200",
                                                     "Test hook: click fExtraOrderableObjects/sbOK"}),
              "");
    const std::vector<std::string> offered = artifact_lines("eo_kalder_lines.txt");
    const auto kalder_22 = std::find(offered.begin(), offered.end(), "cbxValue item\tKalder 22mm");
    EXPECT_NE(kalder_22, offered.end());
    EXPECT_NE(std::find(kalder_22, offered.end(), "cbxValue item\tKalder 38mm"), offered.end()) << "after 22 mm";
    const std::vector<std::string> chosen = artifact_lines("eo_kalder_shelf.txt");
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "lblObject text\tKalder Loose shelf"), chosen.end());
    ASSERT_TRUE(fs::exists(design)) << placed.output;
    // The value of the loose shelf's width property in a saved design.
    const auto saved_width = [](const std::string& text) {
        const std::size_t property = text.find("<mb_id>EOO_WIDTH</mb_id>");
        const std::size_t value = text.find("<mb_value>", property);
        if (property == std::string::npos || value == std::string::npos) {
            return std::string("(none)");
        }
        const std::size_t from = value + std::string("<mb_value>").size();
        return text.substr(from, text.find('<', from) - from);
    };
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("<interior_info>kalder_22</interior_info>"), std::string::npos) << saved;
    EXPECT_EQ(saved_width(saved), "2000") << saved;

    // Started again with the design: what it read of the shelf is saved anew
    // under another name.
    const fs::path again = dir.path() / "loose_shelf_again.xml";
    script = "wait 2500; menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; "
             "wait 500; texts eo_kalder_reopened.txt; click fExtraOrderableObjects/sbOK; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(again)) << opened.output;
    const std::string reopened = zeltest::read_file(again);
    EXPECT_NE(reopened.find("<interior_info>kalder_22</interior_info>"), std::string::npos) << reopened;
    EXPECT_EQ(saved_width(reopened), "2000") << reopened;
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
}

// The line list of a loose shelf offers the wardrobe lines in their order,
// the Vardun 19 mm line first; a shelf in Pravik 19 mm is saved under the
// line's word and comes back in it after a restart.
TEST_F(quorvane_program, TheLooseShelfOffersTheWardrobeLinesInOrderAndKeepsPravikAcrossARestart)
{
    set_language("English");
    fresh_artifacts({"eo_wardrobe_lines.png", "eo_wardrobe_lines.txt", "eo_pravik_shelf.txt"});
    const fs::path design = dir.path() / "pravik_shelf.xml";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; "
             "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 800; screen eo_wardrobe_lines; texts eo_wardrobe_lines.txt; type P; key Return; wait 500; "
             "texts eo_pravik_shelf.txt; click fEOObjectEdit/sbOK; "
             "await fExtraOrderableObjects; wait 300; click fExtraOrderableObjects/sbOK; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(placed.log, {"Test hook: picture saved: ", "Test hook: texts written",
                                                     "Test hook: click fExtraOrderableObjects/sbOK"}),
              "");
    std::vector<std::string> offered;
    for (const std::string& line : artifact_lines("eo_wardrobe_lines.txt")) {
        if (line.rfind("cbxValue item\t", 0) == 0) {
            offered.push_back(line.substr(line.find('\t') + 1));
        }
    }
    // Vardun, Pravik, Rundvik, Rundvik 22/38, Rundvik 38/38, Brekko, Kalder 22
    // and 38, Torva 22 and 38, each by its full name (D-310, D-401).
    EXPECT_EQ(offered, (std::vector<std::string>{"19 mm", "Pravik 19 mm", "22 mm", "22 mm, 38 mm sides",
                                                 "38 mm, 38 mm sides", "Brekko", "Kalder 22mm", "Kalder 38mm",
                                                 "Torva 22 mm", "Torva 38 mm"}));
    const std::vector<std::string> chosen = artifact_lines("eo_pravik_shelf.txt");
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "lblObject text\tPravik 19 mm Loose shelf"), chosen.end());
    ASSERT_TRUE(fs::exists(design)) << placed.output;
    EXPECT_NE(zeltest::read_file(design).find("<interior_info>qrvpravik19</interior_info>"), std::string::npos);

    const fs::path again = dir.path() / "pravik_shelf_again.xml";
    script = "wait 2500; menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; "
             "wait 500; click fExtraOrderableObjects/sbOK; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(again)) << opened.output;
    EXPECT_NE(zeltest::read_file(again).find("<interior_info>qrvpravik19</interior_info>"), std::string::npos);
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
}

// One loose shelf in each line the list offers, each chosen with the mouse
// from its row of the open list: saved, the program ended and started again
// with the design and saved again, every shelf keeps its line, its name and
// its article code.
TEST_F(quorvane_program, ALooseShelfInEachOfferedLineKeepsItsLineAcrossARestart)
{
    set_language("English");
    const std::vector<std::string> words = {"qrvvardun19", "qrvpravik19", "rundvik",   "rundvik2238", "rundvik3838",
                                            "qrvbrekko",   "kalder_22",   "kalder_38", "torva_22",    "torva_38"};
    const fs::path design = dir.path() / "lines_shelves.xml";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; ";
    for (std::size_t row = 0; row < words.size(); ++row) {
        script += "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
                  "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
                  "wait 800; clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 " +
                  std::to_string(11 + 22 * row) + "; wait 500; click fEOObjectEdit/sbOK; await fExtraOrderableObjects; "
                  "wait 300; ";
    }
    script += "click fExtraOrderableObjects/sbOK; await none; extras; trigger aSaveAs; await QFileDialog; wait 2000; "
              "type " +
              design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    ASSERT_TRUE(fs::exists(design)) << placed.output;

    const fs::path again = dir.path() / "lines_shelves_again.xml";
    script = "wait 2500; extras; trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(again)) << opened.output;
    // Each shelf's name and article code, in the order the shelves were added.
    const auto extras = [](const run_result& r) {
        std::vector<std::string> lines;
        for (const std::string& line : r.log) {
            if (const std::size_t at = line.find("Test hook: extra: "); at != std::string::npos) {
                lines.push_back(line.substr(at + std::string("Test hook: extra: ").size()));
            }
        }
        return lines;
    };
    const std::vector<std::string> expected = {
        "19 mm Loose shelf article LS19-050",       "Pravik 19 mm Loose shelf article LS19-050",
        "22 mm Loose shelf article LS22-050",       "22 mm Loose shelf article LS22-050",
        "38 mm Loose shelf article LS38-050",       "Brekko Loose shelf article LSBR-050",
        "Kalder Loose shelf article LSK22-050",     "Kalder Loose shelf article LSK38-050",
        "Torva 22 mm Loose shelf article LST22-070", "Torva 38 mm Loose shelf article LST38-070"};
    EXPECT_EQ(extras(placed), expected) << "as added";
    EXPECT_EQ(extras(opened), expected) << "as read back";
    for (const fs::path& file : {design, again}) {
        const std::string saved = zeltest::read_file(file);
        for (const std::string& word : words) {
            EXPECT_NE(saved.find("<interior_info>" + word + "</interior_info>"), std::string::npos)
                << file << " lacks " << word;
        }
    }
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
}

// The retailer edition names the Rundvik lines by the retailer's names: a
// loose shelf's line list offers "Standard 22mm", and the lines with 38 mm
// sides by their sides ("Standard 38mm, 38 mm sides"); a shelf in the 38/38
// line and one in the 22 mm line chosen, the design saved, the program ended
// and started again with it and saved under a new name, each shelf keeps its
// line.
TEST_F(quorvane_program, ALooseShelfInARundvikLineOfTheRetailerEditionKeepsItsLineAcrossARestart)
{
    set_language("English");
    std::ofstream(root / "qrv.ini") << "[collection]\nedition=2\n";
    fresh_artifacts({"eo_rundvik_lines.png", "eo_rundvik_lines.txt", "eo_rundvik_shelf.txt",
                             "eo_rundvik22_shelf.txt"});
    const fs::path design = dir.path() / "rundvik_shelf.xml";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 500; "
             "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 800; screen eo_rundvik_lines; texts eo_rundvik_lines.txt; "
             "clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 99; wait 500; "
             "texts eo_rundvik_shelf.txt; click fEOObjectEdit/sbOK; await fExtraOrderableObjects; wait 300; "
             "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 800; clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 55; wait 500; "
             "texts eo_rundvik22_shelf.txt; click fEOObjectEdit/sbOK; await fExtraOrderableObjects; wait 300; "
             "click fExtraOrderableObjects/sbOK; await none; extras; trigger aSaveAs; await QFileDialog; wait 2000; "
             "type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(placed.log, {"Test hook: picture saved: ", "Test hook: texts written",
                                                     "Test hook: texts written",
                                                     "Test hook: click fExtraOrderableObjects/sbOK"}),
              "");
    const std::vector<std::string> offered = artifact_lines("eo_rundvik_lines.txt");
    const auto standard_22 = std::find(offered.begin(), offered.end(), "cbxValue item\tStandard 22mm");
    EXPECT_NE(standard_22, offered.end());
    EXPECT_NE(std::find(standard_22, offered.end(), "cbxValue item\tStandard 38mm, 38 mm sides"), offered.end());
    // A line without a retailer name keeps its own.
    EXPECT_NE(std::find(offered.begin(), offered.end(), "cbxValue item\tPravik 19 mm"), offered.end());
    for (const std::string& line : offered) {
        EXPECT_NE(line, "cbxValue item\t22 mm") << "the own name shows in the retailer edition";
    }
    EXPECT_NE(std::find(offered.begin(), offered.end(), "cbxValue item\tStandard 22mm, 38 mm sides"), offered.end());
    const std::vector<std::string> chosen = artifact_lines("eo_rundvik_shelf.txt");
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "lblObject text\tStandard 38mm Loose shelf"), chosen.end());
    const std::vector<std::string> chosen_22 = artifact_lines("eo_rundvik22_shelf.txt");
    EXPECT_NE(std::find(chosen_22.begin(), chosen_22.end(), "lblObject text\tStandard 22mm Loose shelf"),
              chosen_22.end());
    ASSERT_TRUE(fs::exists(design)) << placed.output;
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("<interior_info>rundvik3838</interior_info>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<interior_info>rundvik</interior_info>"), std::string::npos) << saved;
    const std::vector<std::string> shelves = {"Test hook: extra: Standard 38mm Loose shelf article LS38-050",
                                              "Test hook: extra: Standard 22mm Loose shelf article LS22-050"};
    EXPECT_EQ(zeltest::missing_in_order(placed.log, shelves), "");

    // Started again with the design and saved under a new name: each shelf
    // keeps its line.
    const fs::path again = dir.path() / "rundvik_shelf_again.xml";
    script = "wait 2500; menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; "
             "wait 500; click fExtraOrderableObjects/sbOK; await none; extras; trigger aSaveAs; await QFileDialog; "
             "wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, shelves), "");
    ASSERT_TRUE(fs::exists(again)) << opened.output;
    const std::string reopened = zeltest::read_file(again);
    EXPECT_NE(reopened.find("<interior_info>rundvik3838</interior_info>"), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("<interior_info>rundvik</interior_info>"), std::string::npos) << reopened;
    for (const run_result* r : {&placed, &opened}) {
        for (const std::string& line : r->log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
}

// The catalogue brings design assistants: they are on from the start (the
// developer settings show them checked, and a saved design carries the
// assistant manager), and the developer switch turns them off.
TEST_F(quorvane_program, TheDesignAssistantsAreOnFromTheStartAndTheDeveloperSwitchTurnsThemOff)
{
    set_language("English");
    const fs::path on = dir.path() / "assistants_on.xml";
    const fs::path off = dir.path() / "assistants_off.xml";
    const auto save_as = [](const fs::path& file) {
        return "trigger aSaveAs; await QFileDialog; wait 2000; type " + file.string() +
               "; wait 500; key Return; await none; wait 1000; ";
    };
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "trigger miDevSettings; wait 1000; "
             "checked fDevSettings/cbAssistants; " +
             save_as(on) + "click fDevSettings/cbAssistants; wait 800; checked fDevSettings/cbAssistants; " +
             save_as(off) + "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: checked fDevSettings/cbAssistants: yes",
                                                "Test hook: click fDevSettings/cbAssistants",
                                                "Test hook: checked fDevSettings/cbAssistants: no"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(on));
    ASSERT_TRUE(fs::exists(off));
    std::ifstream on_file(on);
    const std::string with(std::istreambuf_iterator<char>(on_file), {});
    std::ifstream off_file(off);
    const std::string without(std::istreambuf_iterator<char>(off_file), {});
    EXPECT_NE(with.find("<assistant_manager"), std::string::npos) << "assistants on: the design carries them";
    EXPECT_EQ(without.find("<assistant_manager"), std::string::npos) << "assistants off: the design has none";
}

// An end side of the 18 mm board chosen in the panelling frame's thickness
// menu gets the 18 mm board's article code (it had the code of no board).
TEST_F(quorvane_program, AnEndSideOfThe18mmBoardGetsItsBoardsArticleCode)
{
    set_language("English");
    script = "wait 1500; await TfRoomHeight; key Return; await none; "
             "click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi18mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item mi18mm", "Test hook: click fInteriorMeasure/sbOK",
                                                "Test hook: design: qrv_end_side colour COL_CLEAF_C002 article ES18-0"}),
              "");
}

// A placed end side under the mouse of the standard tool: the status bar
// names it and its distances are measured (pictures under the build folder);
// a click with the delete modifier deletes it, and Undo brings it back.
TEST_F(quorvane_program, APlacedEndSideIsNamedUnderTheMouseDeletedWithTheModifierAndUndone)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path hover = artifacts / "end_side_hovered.png";
    fs::remove(hover);
    // The room-height question is answered first, as a user does.
    script = "wait 1500; key Return; await none; click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; "
             "wait 800; click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; moveto render_panel 602 250; wait 300; "
             "status; moveto render_panel 698 68; wait 500; status; screenshot " +
             hover.string() +
             "; altclickat render_panel 698 68; wait 800; design; trigger aUndo; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_end_side colour COL_A003_WIT article ES22-070",
                          "Test hook: status:  | (", "Test hook: status: End side", "Screenshot saved: " + hover.string(),
                          "Test hook: altclickat render_panel 698 68", "Test hook: design",
                          "Test hook: trigger aUndo", "Test hook: design: qrv_end_side colour COL_A003_WIT"}),
              "");
    // Nothing is left after the delete.
    const std::vector<std::string> gone =
        log_between(r.log, "Test hook: altclickat", "Test hook: trigger aUndo");
    ASSERT_FALSE(gone.empty());
    for (const std::string& line : gone) {
        EXPECT_EQ(line.find("design: qrv_end_side"), std::string::npos) << line;
    }
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    EXPECT_TRUE(fs::exists(hover));
}

TEST_F(quorvane_program, TheBrantelPageCarriesTheGripButtonsAndAGripButtonOpensItsColourMenu)
{
    set_language("English");
    const fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path window = artifacts / "grips_brantel_page.png";
    const fs::path menu = artifacts / "grips_colour_menu.png";
    fs::remove(window);
    fs::remove(menu);
    const std::string grips = "frCatBrantelHanging1/frGripsAndStrips1";
    script = answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frCatBrantelHanging1; wait 800; geometry " +
             grips + "; texts grips_texts.txt; screenshot " + window.string() + "; click " + grips +
             "/sbGripDHandleLong; wait 800; geometry " + grips + "/pmGripColors; picture " + grips +
             "/pmGripColors " + menu.string() + "; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: geometry " + grips + ": shown",
                                                "Test hook: texts written",
                                                "Test hook: geometry " + grips + "/pmGripColors: shown",
                                                "Test hook: picture saved: " + menu.string()}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // Every grip button carries a translated hint.
    std::ifstream texts(dir.path() / "grips_texts.txt");
    std::map<std::string, std::string> hints;
    for (std::string line; std::getline(texts, line);) {
        const std::size_t tab = line.find('\t');
        const std::size_t blank = line.find(' ');
        if (tab != std::string::npos && line.compare(blank, 9, " tool tip") == 0) {
            hints[line.substr(0, blank)] = line.substr(tab + 1);
        }
    }
    EXPECT_EQ(hints["sbGripDHandleLong"], "D-handle 320 mm");
    EXPECT_EQ(hints["sbGripSquareNarrowHorizontal"], "Square grip, narrow (horizontal)");
    EXPECT_EQ(hints["sbGrooves"], "Grip grooves");
    int grip_hints = 0;
    for (const auto& [name, hint] : hints) {
        // "sbGrip" is the door frames' grip-menu button, not a grip of this frame.
        const bool grip = (name.rfind("sbGrip", 0) == 0 && name != "sbGrip") || name.rfind("sbKrellin", 0) == 0;
        if (grip || name == "sbGrooves") {
            ++grip_hints;
            EXPECT_EQ(hint.find("ODN_"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(grip_hints, 28);
    ASSERT_TRUE(fs::exists(window));
    EXPECT_GT(fs::file_size(window), 10000u);
}

// The text of an XML value: character references and the five named ones decoded (UTF-8).
std::string xml_text(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::size_t end = value[i] == '&' ? value.find(';', i) : std::string::npos;
        if (end == std::string::npos) {
            out += value[i];
            continue;
        }
        const std::string name = value.substr(i + 1, end - i - 1);
        const std::map<std::string, std::string> named{{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        if (named.count(name)) {
            out += named.at(name);
        } else if (name.size() > 1 && name[0] == '#') {
            const unsigned long code = name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            out += value.substr(i, end - i + 1);
        }
        i = end;
    }
    return out;
}

// The rows of the tables of an order list file, each its cells (the table
// line's children, named by their columns) joined by "|".
std::vector<std::string> order_list_rows(const std::string& xml)
{
    std::vector<std::string> rows;
    std::size_t at = 0;
    while ((at = xml.find("<table_line>", at)) != std::string::npos) {
        const std::size_t end = xml.find("</table_line>", at);
        const std::string row = xml.substr(at + 12, end - at - 12);
        std::string cells;
        std::size_t c = 0;
        bool first = true;
        while ((c = row.find('<', c)) != std::string::npos) {
            const std::size_t open_end = row.find('>', c);
            std::string value;
            if (row[open_end - 1] != '/') {
                const std::string name = row.substr(c + 1, open_end - c - 1);
                const std::size_t close = row.find("</" + name + ">", open_end);
                value = xml_text(row.substr(open_end + 1, close - open_end - 1));
                c = close + name.size() + 3;
            } else {
                c = open_end + 1;
            }
            cells += (first ? "" : "|") + value;
            first = false;
        }
        rows.push_back(cells);
        at = end;
    }
    return rows;
}

// What the priced design costs in whole currency units with the loose board
// of that price: transport 95 below 1500 in the demo region, installation 8 %
// of the lines and at least 150.
struct priced_costs
{
    long long pull, spin, lines, transport, installation, total;
};

priced_costs priced_design_costs(long long board_price)
{
    priced_costs c{};
    c.pull = seed_selling_price("QV-70100");
    c.spin = seed_selling_price("QV-70120");
    c.lines = 2 * c.pull + c.spin + board_price;
    c.transport = 95;
    c.installation = std::max(150LL, (c.lines * 8 + 99) / 100);
    c.total = c.lines + c.transport + c.installation;
    return c;
}

std::string amount(long long whole)
{
    const std::string text = std::to_string(whole) + ".00";
    return std::string(text.size() < 9 ? 9 - text.size() : 0, ' ') + text;
}

// The steps that give a design priced lines as a user adds them: two
// accessories set in their dialog (2 pull-out tie racks, 1 swivelling tie
// holder), then a loose board from Tools > Extra orderable objects, its board
// chosen from the list with the mouse. `shot` names a picture of the filled-in
// accessories dialog ("": none).
std::string priced_lines_steps(const std::string& shot)
{
    return "showtab frCatInteriorAccessories1; click frCatInteriorAccessories1/sbAccessories; "
           "await fAccessories; wait 300; click fAccessories/ACC_TIE_RACK_PULL; key SelectAll; type 2; "
           "click fAccessories/ACC_TIE_HOLDER_SPIN; key SelectAll; type 1; " +
           (shot.empty() ? std::string() : "wait 300; shot " + shot + "; ") +
           "click fAccessories/sbOK; await none; "
           "menu miTools; item mi_extra_orderable_objects; await fExtraOrderableObjects; wait 300; "
           "clickat fExtraOrderableObjects/tvEOTypeCats/qt_scrollarea_viewport 40 21; wait 200; "
           "clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 200; "
           "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 300; "
           "click fEOObjectEdit/cbxValue; wait 500; "
           "clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 30; wait 300; "
           "click fEOObjectEdit/sbOK; await fExtraOrderableObjects; "
           "click fExtraOrderableObjects/sbOK; await none; ";
}

// An order as a user makes it: two accessories set in their dialog, a loose
// board added from the Tools menu, then File > Export > Order list: the file
// holds the numbered lines with their codes and amounts, and the costs and
// total that the seed prices give.
TEST_F(quorvane_program, AnOrderListHoldsTheAccessoriesAndTheExtraArticleWithTheirSeedPrices)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path list = dir.path() / "order_list.xml";
    for (const char* name : {"order_accessories.png", "order_export_menu.png"}) {
        fs::remove(artifacts / name);
    }
    script = "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 300; " +
             priced_lines_steps("order_accessories") +
             "menu miFile; wait 500; item miSubExport; wait 500; screen order_export_menu; "
             "item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: await fAccessories", "Test hook: click fAccessories/sbOK",
                                                "Test hook: await fEOObjectEdit", "Test hook: item miExportOrderlist",
                                                "Test hook: await QFileDialog"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(list)) << zeltest::missing_in_order(r.log, {"Test hook: key Return"});
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));

    const long long pull = seed_selling_price("QV-70100");
    const long long spin = seed_selling_price("QV-70120");
    ASSERT_GT(pull, 0);
    ASSERT_GT(spin, 0);
    auto has_row = [&](const std::string& start) {
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has_row("1.|   2 |QV-70100|A001|Pull-out tie rack|||" + amount(pull) + "|" + amount(2 * pull)))
        << ::testing::PrintToString(rows);
    EXPECT_TRUE(has_row("2.|   1 |QV-70120|A003|Swivelling tie holder|||" + amount(spin) + "|" + amount(spin)))
        << ::testing::PrintToString(rows);
    // The loose board: line 3, its code's seed price.
    const auto board = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("3.|", 0) == 0; });
    ASSERT_NE(board, rows.end()) << ::testing::PrintToString(rows);
    std::vector<std::string> cells;
    std::stringstream split(*board);
    for (std::string cell; std::getline(split, cell, '|');) {
        cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 9u) << *board;
    EXPECT_EQ(cells[2].rfind("LB22-", 0), 0u) << "the 22 mm loose board: " << *board;
    const long long board_price = seed_selling_price(cells[2]);
    ASSERT_GT(board_price, 0) << cells[2];
    EXPECT_EQ(cells[1], "   1 ");
    EXPECT_EQ(cells[7], amount(board_price));
    EXPECT_EQ(cells[8], amount(board_price));

    // Transport 95 below 1500 in the demo region; installation 8 % of the lines, at least 150.
    const priced_costs costs = priced_design_costs(board_price);
    EXPECT_TRUE(has_row("||||Transport cost||||€" + amount(costs.transport))) << ::testing::PrintToString(rows);
    EXPECT_TRUE(has_row("||||Installation cost||||€" + amount(costs.installation))) << ::testing::PrintToString(rows);
    EXPECT_TRUE(has_row("||||Total in Euro including VAT (21%)||||€" + amount(costs.total)))
        << ::testing::PrintToString(rows);
}

std::string command_output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

std::vector<std::string> split_cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, '|');) {
        cells.push_back(cell);
    }
    return cells;
}

// The texts of the order list file's "line" elements that are not blank.
std::vector<std::string> order_list_titles(const std::string& xml)
{
    std::vector<std::string> titles;
    const std::regex line("<line>([^<]*)</line>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string text = xml_text((*it)[1]);
        if (!words(text).empty()) {
            titles.push_back(text);
        }
    }
    return titles;
}

// Whether one of the lines holds the words, in their order (other words may stand between).
bool some_line_holds(const std::vector<std::vector<std::string>>& lines,
                     const std::vector<std::string>& wanted)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::vector<std::string>& line) {
        auto at = line.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, line.end(), w);
            if (at == line.end()) {
                return false;
            }
            ++at;
        }
        return true;
    });
}

// The objects of a saved design (its <mb_objects> section), a line each
// without its indentation; empty without the section.
std::vector<std::string> saved_objects_of(const fs::path& file)
{
    const std::string all = zeltest::read_file(file);
    const std::size_t from = all.find("<mb_objects>");
    const std::size_t to = all.find("</mb_objects>");
    std::vector<std::string> trimmed;
    std::istringstream in(from == std::string::npos || to == std::string::npos ? std::string()
                                                                                  : all.substr(from, to - from));
    for (std::string line; std::getline(in, line);) {
        trimmed.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    }
    return trimmed;
}

// Script steps: File > Print of the order document alone (the drawings
// unticked) to the PDF file.
// The amounts of a printed order re-added: the last number of every numbered
// row ("1.A", "2.A" ...), how many such rows, and the printed subtotal (-1 without one).
struct printed_amounts
{
    double rows_total = 0.0;
    int rows = 0;
    double subtotal = -1.0;
};

printed_amounts printed_amounts_of(const std::string& printed)
{
    printed_amounts amounts;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = words(line);
        if (w.size() < 2) {
            continue;
        }
        if (std::regex_match(w.front(), std::regex("[0-9]+\\.A"))) {
            amounts.rows_total += std::stod(w.back());
            ++amounts.rows;
        } else if (w.front() == "Subtotal") {
            amounts.subtotal = std::stod(w.back());
        }
    }
    return amounts;
}

// Script steps: the order list exported to the file, then the order printed
// to the PDF file.
std::string order_list_and_print_steps(const fs::path& list, const fs::path& pdf)
{
    return "trigger miExportOrderlist; await QFileDialog; type " + list.string() + "; key Return; await none; " +
           print_order_steps(pdf);
}

// The text of a printed PDF file (pdftotext, its layout kept).
std::string printed_text(const fs::path& pdf)
{
    return command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
}

// The text's lines, each as its words.
std::vector<std::vector<std::string>> lines_of_words(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(words(line));
    }
    return lines;
}

// An order printed as a user does it. A new design with its room but nothing
// ordered prints nothing: File > Print, the drawings unticked, the PDF file
// among the printers, a name, Print: the user is told and no file is left.
// Then priced lines are added (two accessories and a loose board) and the
// design is saved. Started again on the design: File > Export > Order list,
// then File > Print in the same way. The PDF, read with pdftotext, holds every
// row of the order list export on one line of its own (number, quantity,
// article code, description, colour, sizes, unit and line amounts, the
// subtotals, costs and the total) and the section titles, and no translation
// key; the order fits one A4 page, whose picture is kept; the bill preview
// shows the export's total. Pictures of the dialogs are kept too.
TEST_F(quorvane_program, TheOrderDocumentPrintedToAPdfFileHoldsTheLinesOfTheOrderListExport)
{
    set_language("English");
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "artifacts" / "order_print";
    fs::create_directories(kept);
    for (const char* name : {"print_dialog_empty.png", "nothing_to_print.png", "print_dialog.png",
                             "bill_preview.png", "bill_texts.txt", "order_page-1.png"}) {
        fs::remove(kept / name);
    }
    artifacts = kept;
    const fs::path design = dir.path() / "priced.xml";
    const fs::path order_list = dir.path() / "priced_ord.xml";
    const fs::path empty_pdf = home / "empty_order.pdf";
    const fs::path pdf = home / "priced_order.pdf";
    // File > Print, the order document only, to a PDF file of that name; the
    // dialog's picture under the name `shot`.
    const auto print_to = [](const fs::path& file, const std::string& shot) {
        return "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
               "wait 700; checked fPrint/cbDrawings; checked fPrint/cbOrderList; shot " +
               shot + "; click fPrint/sbPrint; await QFileDialog; type " + file.string() + "; key Return; ";
    };
    script = "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 300; " +
             print_to(empty_pdf, "print_dialog_empty") +
             "await QMessageBox; dialog; shot nothing_to_print; key Return; await none; " +
             priced_lines_steps("") + "trigger aSaveAs; await QFileDialog; type " + design.string() +
             "; key Return; await none; trigger aExit";
    const run_result built = run("", -1);
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  built.log,
                  {"Test hook: checked fPrint/cbDrawings: no", "Test hook: checked fPrint/cbOrderList: yes",
                   "Test hook: click fPrint/sbPrint",
                   "Test hook: dialog QMessageBox 'Print': The collection has no document to print for this "
                   "design yet.",
                   "Print: nothing printed", "Test hook: click fAccessories/sbOK",
                   "Test hook: click fEOObjectEdit/sbOK", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(built, "await timed out");
    EXPECT_FALSE(fs::exists(empty_pdf)) << "nothing to print left a file";
    for (const auto& entry : fs::directory_iterator(home)) {
        EXPECT_NE(entry.path().extension(), ".part") << "a partial file: " << entry.path();
    }
    ASSERT_TRUE(fs::exists(design));

    script =
        "await layout; trigger miExportOrderlist; await QFileDialog; type " + order_list.string() +
        "; key Return; await none; " + print_to(pdf, "print_dialog") +
        "await none; trigger aBill; await fBillPreview; wait 300; texts bill_texts.txt; shot bill_preview; "
        "click fBillPreview/sbOK; await none; trigger aExit";
    const run_result printed = run("'" + design.string() + "'", -1);
    EXPECT_EQ(printed.status, 0) << printed.output;
    EXPECT_EQ(
        zeltest::missing_in_order(
            printed.log, {"Test hook: trigger miExportOrderlist", "Test hook: checked fPrint/cbDrawings: no",
                          "Test hook: checked fPrint/cbOrderList: yes", "Test hook: click fPrint/sbPrint",
                          "Print: job printed", "Test hook: texts written", "Test hook: shot bill_preview"}),
        "");
    expect_no_errors_but_the_views(printed, "await timed out");
    ASSERT_TRUE(fs::exists(order_list));
    ASSERT_TRUE(fs::exists(pdf));

    const std::string xml = zeltest::read_file(order_list);
    const std::vector<std::string> rows = order_list_rows(xml);
    // Three numbered article lines: the order holds what the steps added.
    const auto numbered = [](const std::string& row) { return !split_cells(row)[0].empty(); };
    ASSERT_EQ(std::count_if(rows.begin(), rows.end(), numbered), 3) << ::testing::PrintToString(rows);
    const std::string info = command_output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +1\n")))
        << "three lines fit one page, no drawing:\n"
        << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const std::string& row : rows) {
        EXPECT_TRUE(some_line_holds(lines, words(std::regex_replace(row, std::regex("\\|"), " "))))
            << "the order list row \"" << row << "\" is not a line of the PDF:\n"
            << text;
    }
    for (const std::string& title : order_list_titles(xml)) {
        EXPECT_TRUE(some_line_holds(lines, words(title))) << "\"" << title << "\" is not in the PDF:\n"
                                                          << text;
    }
    // The full header and the footer of page 1.
    for (const char* label : {"Order code", "Order confirmation", "Dealer", "Client", "Salesperson",
                              "Order date", "Commission"}) {
        EXPECT_TRUE(some_line_holds(lines, words(label))) << label << ":\n" << text;
    }
    // The print's day as English writes it.
    EXPECT_TRUE(
        std::regex_search(text, std::regex("ZEL2 [0-9.]+ / Quorvane [0-9.]+ +[0-9]{2}/[0-9]{2}/[0-9]{4} / "
                                           "[0-9]{2}:[0-9]{2}:[0-9]{2} / 0 / 1 +1\\s")))
        << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;

    // Page 1 as a picture, to be looked at.
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (kept / "order_page").string() + "'");
    ASSERT_TRUE(fs::exists(kept / "order_page-1.png"));
    EXPECT_GT(fs::file_size(kept / "order_page-1.png"), 10000u);

    // The order's total is the last row of the list; the bill preview shows it.
    const std::vector<std::string> total_row = split_cells(rows.back());
    ASSERT_EQ(total_row.size(), 9u) << rows.back();
    std::smatch total;
    ASSERT_TRUE(std::regex_search(total_row[8], total, std::regex("[0-9]+\\.[0-9]{2}"))) << rows.back();
    const std::string bill = zeltest::read_file(kept / "bill_texts.txt");
    EXPECT_TRUE(
        std::regex_search(bill, std::regex("\npnlTotalPrice text\tTotal +" +
                                           std::regex_replace(total.str(), std::regex("\\."), "\\.") + "\n")))
        << "the total " << total.str() << " of the order list:\n"
        << bill;
    std::istringstream shown(bill);
    for (std::string line; std::getline(shown, line);) {
        // "<object name> <what><tab><text>": the text is what the window shows.
        EXPECT_EQ(raw_keys(line.substr(line.find('\t') + 1)), std::vector<std::string>{}) << line;
    }
    EXPECT_TRUE(fs::exists(kept / "bill_preview.png"));
}

// The seed catalogue's price of an article, read from its SQL files
// (data/plugin/db: the article rules' price rows, then the price list); -1
// when it has none.
double seed_price_of(const std::string& code)
{
    const std::string price = catalogueruns::seed_price_row(code);
    return price.empty() ? -1.0 : std::stod(price);
}

// The seed catalogue's price of an article (data/plugin/db) times the
// factor, as "109.00"; empty when it has none.
std::string seed_price_text(const std::string& code, double factor)
{
    const double price = seed_price_of(code);
    if (price < 0) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price * factor);
    return text;
}

// The boards of the panelling category in the order: an end side against
// W1, a fitting panel at its front reaching W2 and a floor panel in the room,
// each placed with the mouse from the panelling frame and confirmed in the
// measuring dialog, then File > Print of the order document to a PDF file.
// The PDF, read with pdftotext, has the panelling section with each board on
// a line of its own: its article code (the one the design step logged) and
// the seed's price as unit and line amount (the floor panel of 700 × 500 mm
// at the 0.7 of white boards shorter than 1300 mm). Page 1 is kept as a picture.
TEST_F(quorvane_program, BoardsPlacedFromThePanellingFrameArePrintedInThePanellingSectionWithTheirPrices)
{
    set_language("English");
    const fs::path kept = fs::path(ZEL_BINARY_DIR) / "artifacts" / "panelling_order";
    fs::create_directories(kept);
    fs::remove(kept / "panelling_page-1.png");
    artifacts = kept;
    const fs::path pdf = home / "panelling_order.pdf";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; "
             "click frRundvikPaneling1/sbFittingPanelSide; wait 500; item miFP22mm; wait 500; "
             "moveto render_panel 704 118; wait 300; moveto render_panel 703 118; wait 300; "
             "clickat render_panel 703 118; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; "
             "click frRundvikPaneling1/sbFloorPanel; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 602 208; wait 300; clickat render_panel 602 208; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; shot panelling_boards; "
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
             "wait 700; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() + "; key Return; "
             "await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: design: ", "Test hook: click fPrint/sbPrint",
                                                "Print: job printed"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    // The article code of each board as the design step logged it.
    std::map<std::string, std::string> codes;
    for (const std::string& line : r.log) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("design: (qrv_[a-z_]+) colour \\S+ article (\\S+)"))) {
            codes[m[1]] = m[2];
        }
    }
    ASSERT_EQ(codes.size(), 3u) << ::testing::PrintToString(codes);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    EXPECT_TRUE(some_line_holds(lines, {"Panelling"})) << text;
    for (const auto& [kind, factor] : {std::pair<const char*, double>{"qrv_end_side", 1.0},
                                       {"qrv_fitting_panel", 1.0}, {"qrv_floor_panel", 0.7}}) {
        const std::string code = codes[kind];
        const std::string price = seed_price_text(code, factor);
        ASSERT_FALSE(price.empty()) << kind << " " << code << ": no seed price";
        EXPECT_TRUE(some_line_holds(lines, {code, price, price}))
            << kind << ": no line with " << code << " at " << price << ":\n"
            << text;
    }
    EXPECT_EQ(text.find("on request"), std::string::npos) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (kept / "panelling_page").string() + "'");
    ASSERT_TRUE(fs::exists(kept / "panelling_page-1.png"));
}
} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A design as the program reads it today (tests/fixtures/designs/furnished_room.xml:
// a room of 3500 mm with a window, two end sides, a fitting panel, a floor
// panel, a box obstacle, an accessory of the order), exported through the File
// menu as a user does it: File > Export > DXF drawing and a name, then
// File > Export > Order list and a name, then the 3D window's Print to a PDF
// file through the print dialog. ezdxf reads the drawing (a block and an
// INSERT for the room and for every top-level object), xmllint the order list
// (cells named by their columns), poppler the printed view (the header box of
// the order beside the room; its page is kept as a picture).
TEST_F(quorvane_program, AFurnishedRoomExportsAsDxfAndOrderListAndPrintsItsThreeDimensionalView)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "exports";
    fs::create_directories(artifacts);
    for (const char* name : {"exports_3d_window.png", "exports_print_dialog.png", "exports_view-1.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path design = fixture_design("furnished_room.xml");
    const fs::path dxf = dir.path() / "room.dxf";
    const fs::path list = dir.path() / "room_ord.xml";
    const fs::path pdf = dir.path() / "view3d.pdf";
    script = "wait 2500; design; "
             "menu miFile; wait 500; item miSubExport; wait 500; item miExportDXF; await QFileDialog; wait 2000; "
             "type " + dxf.string() + "; wait 500; key Return; await none; wait 1000; "
             "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; wait 2000; "
             "type " + list.string() + "; wait 500; key Return; await none; wait 1000; "
             "trigger aPerspectiveView; await Form3D; wait 2000; shot exports_3d_window; click sbPrint; "
             "await QPrintDialog; wait 1500; click filename; key SelectAll; type " + pdf.string() +
             "; wait 500; shot exports_print_dialog; key Return; await Form3D; wait 1000; key Escape; await none; "
             "wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item miExportDXF", "Test hook: item miExportOrderlist",
                                                "Test hook: click sbPrint", "Test hook: await QPrintDialog"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    // The top-level objects as the program read them.
    std::vector<std::string> objects;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: design: ") != std::string::npos) {
            objects.push_back(line);
        }
    }
    ASSERT_EQ(objects.size(), 5u) << "end sides, fitting panel, floor panel, obstacle";

    // ---- The DXF drawing, read by ezdxf ----
    ASSERT_TRUE(fs::exists(dxf));
    const std::string drawing = zeltest::read_file(dxf);
    ASSERT_GE(drawing.size(), 10u);
    EXPECT_EQ(drawing.substr(drawing.size() - 10), "\r\n0\r\nEOF\r\n");
    const fs::path reader = dir.path() / "read_dxf.py";
    std::ofstream(reader) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "print('errors', len(doc.audit().errors))\n"
                             "print('inserts', len(doc.modelspace().query('INSERT')))\n"
                             "for i in doc.modelspace().query('INSERT'):\n"
                             "    print('insert', i.dxf.name)\n"
                             "for b in doc.blocks:\n"
                             "    if not b.name.startswith('*'):\n"
                             "        print('block', b.name, len(b.query('3DFACE')))\n";
    const std::string facts = zeltest::command_output("/usr/bin/python3 '" + reader.string() + "' '" + dxf.string() + "' 2>&1");
    SCOPED_TRACE(facts);
    EXPECT_NE(facts.find("errors 0\n"), std::string::npos);
    EXPECT_NE(facts.find("inserts " + std::to_string(1 + objects.size()) + "\n"), std::string::npos);
    for (const char* id : {"room", "box_obstacle_25", "end_side_13", "end_side_22", "fitting_panel_18", "floor_panel_23"}) {
        EXPECT_NE(facts.find(std::string("insert ") + id + "\n"), std::string::npos) << id;
        std::smatch faces;
        ASSERT_TRUE(std::regex_search(facts, faces, std::regex(std::string("block ") + id + " (\\d+)"))) << id;
        EXPECT_GT(std::stoi(faces[1]), 0) << "the faces of " << id;
    }

    // ---- The order list, read by xmllint ----
    ASSERT_TRUE(fs::exists(list));
    const std::string file_name = "'" + list.string() + "'";
    EXPECT_EQ(zeltest::command_output("xmllint --noout " + file_name + " 2>&1"), "");
    const auto xpath = [&](const std::string& expression) {
        std::string out = zeltest::command_output("xmllint --xpath '" + expression + "' " + file_name + " 2>&1");
        return out.empty() || out.back() != '\n' ? out : out.substr(0, out.size() - 1);
    };
    // The boards of the panelling come first, the accessory after them.
    EXPECT_EQ(xpath("string(/ZEL2_Orderlist_Document/orderlist/table/table_line[1]/ArticleCode)"), "ES22-070");
    EXPECT_EQ(xpath("string(/ZEL2_Orderlist_Document/orderlist/table/table_line[1]/ArticleDescription)"),
              "End side (Edge banding aluminium)");
    EXPECT_EQ(xpath("string(//table_line[ArticleCode=\"QV-70100\"]/ArticleDescription)"), "Pull-out tie rack");
    EXPECT_NE(xpath("count(//table_line/TotalPrice)"), "0");
    EXPECT_EQ(xpath("count(//cell)"), "0") << "cells are named by their columns";
    EXPECT_EQ(xpath("string(/ZEL2_Orderlist_Document/order/dealer_ordercode)"), "K-4711");

    // ---- The 3D window printed to a PDF file ----
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    for (const char* wanted : {"Order code", "K-4711", "Client", "Piet Jansen", "Dealer", "Order date"}) {
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;
    }
    zeltest::command_output("pdftoppm -r 50 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "exports_view").string() + "'");
    const QImage page(QString::fromStdString((artifacts / "exports_view-1.png").string()));
    ASSERT_FALSE(page.isNull());
    // The view fills a large part of the page beside the white margins: the
    // 3D window opens on the whole room seen from outside, its walls (light
    // grey) around the floor (beige) with the furniture standing on it.
    int wall = 0, floor = 0, drawn = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            wall += c.red() > 150 && c.red() < 245 && std::abs(c.red() - c.blue()) < 20;
            floor += c.red() > 130 && c.green() > 110 && c.red() - c.blue() > 30;
            drawn += c.red() < 245 || c.green() < 245 || c.blue() < 245;
        }
    }
    EXPECT_GT(drawn, page.width() * page.height() / 4);
    EXPECT_GT(wall, page.width() * page.height() / 8);
    EXPECT_GT(floor, page.width() * page.height() / 50);
    EXPECT_TRUE(fs::exists(artifacts / "exports_3d_window.png"));
}
} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The order mail through the real program: the mail settings' security
// (STARTTLS chosen instead of SMTPS) and the server's self-signed certificate
// chosen as the trusted one; a priced design's order data typed in (dealer
// code, a new customer), stored, mailed from the order dialog through the
// preview to a local SMTP server with STARTTLS, with the design file and the
// order document as a PDF that holds the article codes and the total; then,
// from the order list with the order's design open and its top view shown,
// mails that cannot go (a wrong password, a closed port, an untrusted
// certificate), and with another design open a mail whose order document
// cannot be printed: each told, recorded as an error, the order's row and
// design file left as they were.
struct order_mail_program : quorvane_program
{
    fs::path certificate = dir.path() / "server.pem";
    fs::path key = dir.path() / "server.key";
    fs::path shots = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::path design = root / "Orders" / "4711.xml";

    // Settings of the mail account; the security and the trusted certificates only when given.
    void write_settings(int port, const fs::path& trusted, const std::string& security = "") const
    {
        catalogueruns::write_mail_settings(root, port, trusted, security);
    }

    void write_password(const std::string& password) const { catalogueruns::write_mail_password(root, password); }

    std::vector<int> history() const
    {
        platform::db::database db(root / "db" / "ZELKG.sqlite", platform::db::open_mode::read_only);
        platform::db::statement s = db.prepare("SELECT Status FROM MailHistory ORDER BY History_ID");
        std::vector<int> statuses;
        while (s.next()) {
            statuses.push_back(s.current().get_int("Status"));
        }
        return statuses;
    }

    std::string order_row() const
    {
        platform::db::database db(root / "db" / "ZELKG.sqlite", platform::db::open_mode::read_only);
        platform::db::statement s = db.prepare(
            "SELECT o.Order_ID, o.Dealer_OrderCode, o.Order_Status, o.Xmlfile, k.Achternaam, k.Voornaam "
            "FROM Orders o JOIN Klant k ON o.Klant_ID = k.Klant_ID");
        std::string rows;
        while (s.next()) {
            const platform::db::row r = s.current();
            rows += r.get_text("Order_ID") + " " + r.get_text("Dealer_OrderCode") + " " + r.get_text("Xmlfile") + " " +
                    r.get_text("Achternaam") + " " + r.get_text("Voornaam") + " " + r.get_text("Order_Status") + "\n";
        }
        return rows;
    }

    // The script's lines of a run, for a failure's message.
    static std::string hook_lines(const run_result& r)
    {
        std::string lines;
        for (const std::string& line : r.log) {
            if (line.find("Test hook: ") != std::string::npos || line.find("[1]") != std::string::npos) {
                lines += line + "\n";
            }
        }
        return lines;
    }

    // Every window of the run fits the screen, and no text shows a translation key.
    void expect_windows_fit_and_translated(const run_result& r, const std::vector<std::string>& text_files) const
    {
        int windows = 0;
        for (const std::string& line : r.log) {
            if (line.find("Test hook: window ") != std::string::npos) {
                ++windows;
                EXPECT_NE(line.find(" fits "), std::string::npos) << line;
                // "window <name>: x,y WxH fits ...": the frame within a screen of 1366 x 768.
                int width = 0, height = 0;
                const std::size_t size_at = line.find(" ", line.find(": ", line.find("Test hook: window ") + 18) + 2);
                ASSERT_EQ(std::sscanf(line.c_str() + size_at, " %dx%d", &width, &height), 2) << line;
                EXPECT_LE(width, 1366) << line;
                EXPECT_LE(height, 768) << line;
            }
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
        EXPECT_GT(windows, 0);
        for (const std::string& name : text_files) {
            const std::vector<std::string> lines = artifact_lines(name);
            EXPECT_FALSE(lines.empty()) << name;
            for (const std::string& line : lines) {
                const std::string text = line.substr(line.find('\t') + 1);
                for (const char* prefix : {"UIOF_", "UIOL_", "UICDF_", "UIDD_", "MAIL_", "UIGEN_", "PRHD_", "ERROR_"}) {
                    EXPECT_EQ(text.find(prefix), std::string::npos) << name << ": " << line;
                }
            }
        }
    }
};

// An order mailed to a server that takes the connection and never answers:
// the mail goes out in the background, the progress dialog shows its stage
// and a Cancel button and keeps being drawn (its picture is taken while the
// mail waits); a click on Cancel stops the mail at once, no error box comes,
// the mail history lists the mail as not sent and the window takes input
// again (the history dialog opens and closes).
TEST_F(order_mail_program, AMailToAServerThatNeverAnswersIsCancelledFromItsProgressDialog)
{
    ZEL_REQUIRE_SMTP_SERVER();
    fs::create_directories(shots);
    zeltest::smtp_server_options options;
    options.misbehave = "silent";
    zeltest::smtp_test_server server(dir.path() / "mailbox", options);
    write_settings(server.port(), {}, "NONE");
    artifacts = shots;
    fs::remove(shots / "mail_progress_cancel.png");
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; "
             "wait 500; moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; click fInteriorMeasure/sbOK; await none; wait 800; " +
             priced_lines_steps("") +
             "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
             "click frmAddOrder/edtDealerOrderCode; type 4711; "
             "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; "
             "await fEditCustomer; wait 300; click fEditCustomer/edtVoornaam; type Piet; "
             "click fEditCustomer/edtAchternaam; type Jansen; click fEditCustomer/sbOK; await fAddress; "
             "wait 300; click fAddress/sbImport; await frmAddOrder; wait 300; click frmAddOrder/sbSave; await none; "
             "wait 500; menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 300; "
             "click frmAddOrder/sbEmail; await fMailPreview; wait 300; click fMailPreview/sbOK; "
             "await FormProgress; wait 2000; window; texts mail_progress_cancel.txt; shot mail_progress_cancel; "
             "click FormProgress/btnCancel; await none; wait 500; "
             "menu miAdministration; wait 400; item miMailHistory; await fMailHistory; wait 300; "
             "texts mail_history_cancelled.txt; click fMailHistory/sbOK; await none; "
             "trigger aExit; await QMessageBox; key N; await none";
    const auto started = std::chrono::steady_clock::now();
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click fMailPreview/sbOK", "Test hook: await FormProgress",
                                                "Test hook: picture saved: " + (shots / "mail_progress_cancel.png").string(),
                                                "Test hook: click FormProgress/btnCancel",
                                                "Mail: the user cancelled the sending",
                                                "was cancelled while waiting for the server's greeting; nothing was sent",
                                                "Test hook: await none", "Test hook: click fMailHistory/sbOK"}),
              "")
        << hook_lines(r);
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: dialog QMessageBox"), std::string::npos) << "no error box: " << line;
        EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
    }
    EXPECT_EQ(history(), std::vector<int>{2}) << "recorded as not sent";
    EXPECT_EQ(server.received(), 0);
    const std::string progress = zeltest::read_file(shots / "mail_progress_cancel.txt");
    EXPECT_NE(progress.find("Label1 text\tConnecting to the mail server"), std::string::npos) << progress;
    EXPECT_NE(progress.find("btnCancel text\tCancel"), std::string::npos) << progress;
    const std::vector<std::string> listed = artifact_lines("mail_history_cancelled.txt");
    EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                           [](const std::string& line) {
                               return line.find("lvHistory row\t") == 0 && line.find("4711") != std::string::npos &&
                                      line.find("Error") != std::string::npos;
                           }),
              listed.end())
        << zeltest::read_file(shots / "mail_history_cancelled.txt");
    EXPECT_TRUE(fs::exists(shots / "mail_progress_cancel.png"));
    // The run did not wait for the server's half-minute answer.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 170.0);
}

TEST_F(order_mail_program, AnOrderIsStoredAndMailedOverStarttlsAndFailedMailsAreToldAndRecorded)
{
    ZEL_REQUIRE_SMTP_SERVER();
    fs::create_directories(shots);
    zeltest::make_test_certificate(certificate, key);
    zeltest::smtp_server_options options;
    options.certificate = certificate;
    options.key = key;
    options.require_starttls = true;
    options.user = "dealer@shop.example";
    options.password = "s3cret-Pa55";
    zeltest::smtp_test_server server(dir.path() / "mailbox", options);
    // Neither the security nor the certificates the mail needs: the settings dialog gives them.
    write_settings(server.port(), {}, "SMTPS");
    write_password("s3cret-Pa55");
    artifacts = shots;

    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; "
             "wait 500; moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; click fInteriorMeasure/sbOK; await none; wait 800; " + end_side_from_left_wall +
             "design; " + priced_lines_steps("order_accessories") +
             "menu miAdministration; wait 400; item miMailSettings; await fMailSettings; wait 500; window; "
             "texts mail_settings.txt; choose fMailSettings/cbServerSecurity STARTTLS (encrypted after connecting); "
             "wait 800; click fMailSettings/sbChooseCaFile; await QFileDialog; wait 2000; type " +
             certificate.string() +
             "; wait 500; key Return; await fMailSettings; wait 500; shot mail_settings; "
             "click fMailSettings/sbOK; await none; wait 500; "
             "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; window; "
             "texts order_dialog.txt; click frmAddOrder/edtDealerOrderCode; type 4711; "
             "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; window; click fAddress/sbAdd; "
             "await fEditCustomer; wait 300; window; texts customer_editor.txt; shot order_customer_editor; "
             "click fEditCustomer/edtVoornaam; type Piet; click fEditCustomer/edtAchternaam; type Jansen; "
             "click fEditCustomer/edtStraat; type Dorpsstraat 1; click fEditCustomer/edtWoonplaats; type Ede; "
             "click fEditCustomer/edtTelefoon1; type 0318-123456; click fEditCustomer/sbOK; await fAddress; "
             "wait 300; texts customer_list.txt; click fAddress/sbImport; await frmAddOrder; wait 300; "
             "shot order_dialog; texts order_dialog_filled.txt; click frmAddOrder/sbSave; await none; wait 500; "
             "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 300; click frmAddOrder/sbEmail; "
             "await fMailPreview; wait 300; window; texts mail_preview.txt; shot mail_preview; "
             "click fMailPreview/sbOK; await QMessageBox; wait 300; dialog; window; shot mail_sent; key Return; "
             "await none; wait 500; "
             "menu miAdministration; wait 400; item miMailHistory; await fMailHistory; wait 300; window; "
             "texts mail_history.txt; shot mail_history; click fMailHistory/sbOK; await none; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result mailed = run("", -1);
    EXPECT_EQ(mailed.status, 0) << mailed.output;
    EXPECT_EQ(zeltest::missing_in_order(mailed.log, {"Test hook: design: qrv_end_side colour COL_A003_WIT article ES22-070",
                                                     "Test hook: click fAccessories/sbOK",
                                                     "Test hook: click fMailSettings/sbOK",
                                                     "Test hook: click frmAddOrder/sbSave", "Test hook: await none",
                                                     "Test hook: click fMailPreview/sbOK",
                                                     "The order mail was sent to orders@maker.example.",
                                                     "Test hook: click fMailHistory/sbOK"}),
              "")
        << hook_lines(mailed);
    expect_windows_fit_and_translated(mailed, {"mail_settings.txt", "order_dialog.txt", "customer_editor.txt",
                                               "customer_list.txt", "order_dialog_filled.txt", "mail_preview.txt",
                                               "mail_history.txt"});
    // The dialog's choices, in ZEL2.ini.
    const std::string ini = zeltest::read_file(root / "ZEL2.ini");
    EXPECT_NE(ini.find("SERVER_TLS=STARTTLS\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("SERVER_CA_FILE=" + certificate.string() + "\n"), std::string::npos) << ini;

    // The design file in the orders folder and the order's row.
    ASSERT_TRUE(fs::exists(design));
    const std::string row = order_row();
    EXPECT_NE(row.find("4711 " + design.string() + " Jansen Piet {"), std::string::npos) << row;
    // What the server received.
    const std::optional<zeltest::received_mail> got = server.mail(1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->tls);
    EXPECT_EQ(got->login, "dealer@shop.example");
    EXPECT_EQ(got->headers.at("Subject"), "ZEL2: 4711");
    EXPECT_EQ(got->headers.at("From"), "Keukens De Eik <dealer@shop.example>");
    EXPECT_EQ(got->envelope_to, (std::vector<std::string>{"orders@maker.example", "check@maker.example"}));
    ASSERT_EQ(got->parts.size(), 4u);
    EXPECT_EQ(got->parts[0].type, "text/plain");
    EXPECT_NE(got->parts[0].data.find("Order 4711 of "), std::string::npos) << got->parts[0].data;
    EXPECT_NE(got->parts[0].data.find("Dealer order code: 4711\r\n"), std::string::npos) << got->parts[0].data;
    // The order's remarks are named once, by the order's data.
    const auto count_of = [](const std::string& text, const std::string& word) {
        std::size_t n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count_of(got->parts[0].data, "Remarks:"), 1u) << got->parts[0].data;
    EXPECT_EQ(count_of(got->parts[1].data, "Remarks:"), 1u) << got->parts[1].data;
    EXPECT_NE(got->parts[0].data.find("Keukens De Eik"), std::string::npos);
    EXPECT_EQ(got->parts[1].type, "text/html");
    EXPECT_NE(got->parts[1].data.find("<b>4711</b>"), std::string::npos) << got->parts[1].data;
    EXPECT_NE(got->parts[1].data.find("Dealer order code: 4711<br>"), std::string::npos);
    EXPECT_EQ(got->parts[2].filename, "4711.xml");
    EXPECT_EQ(got->parts[2].type, "application/xml");
    EXPECT_NE(got->parts[2].data.find("<dealer_ordercode>4711</dealer_ordercode>"), std::string::npos);
    EXPECT_NE(got->parts[2].data.find("<surname>Jansen</surname>"), std::string::npos);
    // The order document as a PDF: the articles' codes and the total of their seed prices.
    EXPECT_EQ(got->parts[3].filename, "4711.pdf");
    EXPECT_EQ(got->parts[3].type, "application/pdf");
    ASSERT_EQ(got->parts[3].data.rfind("%PDF-", 0), 0u) << "a PDF file";
    const fs::path pdf = shots / "order_mail.pdf";
    zeltest::write_file(pdf, got->parts[3].data);
    const std::string printed = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    for (const char* code : {"QV-70100", "QV-70120"}) {
        EXPECT_NE(printed.find(code), std::string::npos) << code << " is not in the PDF:\n" << printed;
    }
    std::smatch board;
    ASSERT_TRUE(std::regex_search(printed, board, std::regex("LB22-[0-9]+"))) << printed;
    const long long board_price = seed_selling_price(board.str());
    ASSERT_GT(board_price, 0) << board.str();
    // The end side placed from the panelling frame is ordered in the panelling section.
    EXPECT_NE(printed.find("Panelling"), std::string::npos) << printed;
    const long long side_price = seed_selling_price("ES22-070");
    ASSERT_GT(side_price, 0);
    EXPECT_TRUE(std::regex_search(printed, std::regex("ES22-070 .* " + std::to_string(side_price) + "\\.00")))
        << printed;
    const long long total = priced_design_costs(board_price + side_price).total;
    const std::string whole = std::to_string(total);
    EXPECT_TRUE(printed.find(whole + ".00") != std::string::npos || printed.find(whole + ",00") != std::string::npos)
        << "the total " << total << " is not in the PDF:\n" << printed;
    EXPECT_NE(printed.find("4711"), std::string::npos) << "the order's code in the page header";
    fs::remove(shots / "order_mail_page-1.png");
    command_output("pdftoppm -r 60 -png -f 1 -l 1 '" + pdf.string() + "' '" + (shots / "order_mail_page").string() + "'");
    EXPECT_TRUE(fs::exists(shots / "order_mail_page-1.png"));
    // The history, and the mail date in the design file.
    EXPECT_EQ(history(), std::vector<int>{1});
    const std::vector<std::string> listed = artifact_lines("mail_history.txt");
    EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                           [](const std::string& line) {
                               return line.find("lvHistory row\t") == 0 &&
                                      line.find(" | 4711 | Succeeded | ZEL2: 4711 | orders@maker.example") !=
                                          std::string::npos;
                           }),
              listed.end());
    const std::string stamped = zeltest::read_file(design);
    EXPECT_EQ(stamped.find("<mail_date>0</mail_date>"), std::string::npos) << "a mail that went out dates the file";
    EXPECT_EQ(zeltest::read_file(root / "ZEL2.ini").find("s3cret"), std::string::npos);
    EXPECT_EQ(zeltest::read_file(root / "logs" / "debug.log").find("s3cret"), std::string::npos);

    // Mails that cannot go: from the order list, each told and recorded as an error.
    const fs::path other_certificate = dir.path() / "other.pem";
    zeltest::make_test_certificate(other_certificate, dir.path() / "other.key");
    const int closed = 1; // nothing listens on port 1 of the loopback
    struct failure
    {
        const char* name;
        int port;
        fs::path trusted;
        const char* password;
        const char* told;
    };
    const failure failures[] = {
        {"wrong password", server.port(), certificate, "wrong-guess", "refused the login of user 'dealer@shop.example'"},
        {"closed port", closed, certificate, "s3cret-Pa55", "Cannot connect to the mail server 127.0.0.1:1:"},
        {"untrusted certificate", server.port(), other_certificate, "s3cret-Pa55", "No secure connection"},
    };
    const std::string mail_from_list =
        "menu miAdministration; wait 400; item aOrderList; await fOrderList; wait 500; window; "
        "texts order_list.txt; click fOrderList/lvOrders; key Down; wait 1000; geometry fOrderList/NavigationBox; "
        "shot order_list; picture fOrderList/NavigationBox " + (shots / "order_list_preview.png").string() + "; "
        "click fOrderList/sbEmail; await fMailPreview; wait 300; click fMailPreview/sbOK; await QMessageBox; "
        "wait 300; dialog; key Return; await fOrderList; click fOrderList/sbCancel; await none; trigger aExit";
    int rows = 1;
    for (const failure& f : failures) {
        SCOPED_TRACE(f.name);
        write_settings(f.port, f.trusted);
        write_password(f.password);
        fs::remove(shots / "order_list_preview.png");
        const std::string file_before = zeltest::read_file(design);
        const std::string row_before = order_row();
        script = "wait 2500; " + mail_from_list;
        const run_result failed = run("'" + design.string() + "'", -1);
        EXPECT_EQ(failed.status, 0) << failed.output;
        EXPECT_EQ(zeltest::missing_in_order(failed.log, {"Test hook: click fMailPreview/sbOK",
                                                         "Test hook: dialog QMessageBox 'Error': ",
                                                         "Test hook: click fOrderList/sbCancel"}),
                  "")
            << hook_lines(failed);
        EXPECT_NE(hook_lines(failed).find(f.told), std::string::npos) << hook_lines(failed);
        expect_windows_fit_and_translated(failed, {"order_list.txt"});
        EXPECT_EQ(zeltest::read_file(design), file_before) << "no mail date without a mail";
        EXPECT_EQ(order_row(), row_before);
        const std::vector<int> statuses = history();
        ASSERT_EQ(statuses.size(), static_cast<std::size_t>(++rows));
        EXPECT_EQ(statuses.back(), 2);
        // The selected order's top view: the room of its design drawn on the
        // preview's background, and the white end side on the floor inside its walls.
        EXPECT_EQ(zeltest::missing_in_order(failed.log, {"Test hook: geometry fOrderList/NavigationBox: shown"}), "")
            << hook_lines(failed);
        const QImage preview(QString::fromStdString((shots / "order_list_preview.png").string()));
        ASSERT_FALSE(preview.isNull());
        EXPECT_EQ(preview.size(), QSize(320, 240));
        const QColor corner = preview.pixelColor(2, 2);
        EXPECT_LE(std::abs(corner.red() - 99) + std::abs(corner.green() - 107) + std::abs(corner.blue() - 140), 6)
            << "the off-screen background around the room";
        int drawn = 0;
        int white_inside = 0;
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x) {
                const QColor c = preview.pixelColor(x, y);
                drawn += std::abs(c.red() - 99) + std::abs(c.green() - 107) + std::abs(c.blue() - 140) > 30 ? 1 : 0;
                const bool inside = x >= 70 && x <= 250 && y >= 30 && y <= 210;
                white_inside += inside && c.red() > 220 && c.green() > 220 && c.blue() > 220 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 20000) << "the room's floor and walls";
        EXPECT_GT(white_inside, 15) << "the end side";
    }
    EXPECT_EQ(server.received(), 1);

    // Another design open with a change not saved (not saved either when the
    // order list asks): the order list's mail prints the order's document
    // from its stored design, and the open design stays as it was, its
    // change still to be saved when the program ends.
    write_settings(server.port(), certificate);
    write_password("s3cret-Pa55");
    const auto without_mail_date = [](std::string text) {
        return std::regex_replace(text, std::regex("<mail_date>[^<]*</mail_date>"), "");
    };
    const std::string stored_before = zeltest::read_file(design);
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; item mi19mm; "
             "wait 500; moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; click fInteriorMeasure/sbOK; await none; wait 800; design; extras; "
             "menu miAdministration; wait 400; item aOrderList; await QMessageBox; wait 300; dialog; key N; "
             "await fOrderList; wait 500; "
             "click fOrderList/lvOrders; key Down; wait 1000; click fOrderList/sbEmail; await fMailPreview; wait 300; "
             "click fMailPreview/sbOK; await QMessageBox; wait 300; dialog; key Return; await fOrderList; wait 500; "
             "window; shot order_list_mailed; "
             "click fOrderList/sbCancel; await none; wait 500; design; extras; shot other_design_after_mail; "
             "trigger aExit; await QMessageBox; wait 300; dialog; key N; await none";
    const run_result other = run("", -1);
    EXPECT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(zeltest::missing_in_order(other.log, {"Test hook: design: qrv_end_side",
                                                    "Test hook: extra: none", "Test hook: dialog QMessageBox",
                                                    "Test hook: click fMailPreview/sbOK",
                                                    "The order mail was sent to",
                                                    "Test hook: click fOrderList/sbCancel",
                                                    "Test hook: design: qrv_end_side",
                                                    "Test hook: extra: none", "Test hook: dialog QMessageBox"}),
              "")
        << hook_lines(other);
    EXPECT_EQ(hook_lines(other).find("'Error'"), std::string::npos) << hook_lines(other);
    const std::string other_design = hook_lines(other);
    const std::size_t before_mail = other_design.find(" article ES19-");
    ASSERT_NE(before_mail, std::string::npos) << other_design;
    EXPECT_NE(other_design.find(" article ES19-", before_mail + 1), std::string::npos) << "after the mail:\n"
                                                                                         << other_design;
    expect_windows_fit_and_translated(other, {});
    ASSERT_EQ(server.received(), 2);
    EXPECT_EQ(history().back(), 1);
    const std::optional<zeltest::received_mail> second = server.mail(2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->parts.size(), 4u);
    EXPECT_EQ(second->parts[2].filename, "4711.xml");
    EXPECT_EQ(second->parts[3].filename, "4711.pdf");
    const fs::path second_pdf = shots / "order_mail_other_design.pdf";
    zeltest::write_file(second_pdf, second->parts[3].data);
    const std::string second_printed = command_output("pdftotext -layout '" + second_pdf.string() + "' - 2>/dev/null");
    // The stored design's articles, total and order code, none of the open design's.
    for (const std::string& code : {std::string("QV-70100"), std::string("QV-70120"), board.str(), whole}) {
        EXPECT_NE(second_printed.find(code), std::string::npos) << code << " is not in the PDF:\n" << second_printed;
    }
    EXPECT_EQ(second_printed.find("ES19-"), std::string::npos) << second_printed;
    // The stored design file gained its mail date alone.
    EXPECT_EQ(without_mail_date(zeltest::read_file(design)), without_mail_date(stored_before));
    EXPECT_NE(zeltest::read_file(design), stored_before);
}

// The order list tells when the selected order was last mailed. The order,
// stored and mailed from its order data in a first run, is opened from its
// file in a second run and mailed again from the order list: the list's
// order data tell the new mail's date at once; then the open design is
// saved (File > Save), and the list opened again still tells the new date
// (the design kept the date its file was given, not the one it was opened
// with), as the design file holds it. Each opening of the list starts with
// no order chosen: Archive, Change, E-mail and Choose take no click until
// one is.
TEST_F(order_mail_program, TheOrderListTellsTheLastMailAtOnceAndSavingTheOrdersDesignKeepsIt)
{
    ZEL_REQUIRE_SMTP_SERVER();
    fs::create_directories(shots);
    zeltest::smtp_test_server server(dir.path() / "mailbox");
    write_settings(server.port(), {}, "NONE");
    artifacts = shots;
    const std::string mail_preview_sent = "await fMailPreview; wait 300; click fMailPreview/sbOK; await QMessageBox; "
                                          "wait 300; dialog; key Return; ";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frRundvikPaneling1; wait 800; click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; "
             "wait 500; moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; "
             "wait 500; click fInteriorMeasure/sbOK; await none; wait 800; "
             "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
             "click frmAddOrder/edtDealerOrderCode; type 4711; "
             "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; "
             "await fEditCustomer; wait 300; click fEditCustomer/edtVoornaam; type Piet; "
             "click fEditCustomer/edtAchternaam; type Jansen; click fEditCustomer/sbOK; await fAddress; "
             "wait 300; click fAddress/sbImport; await frmAddOrder; wait 300; click frmAddOrder/sbEmail; " +
             mail_preview_sent + "await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result first = run("", -1);
    EXPECT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(server.received(), 1) << hook_lines(first);
    const std::string order_list = "menu miAdministration; wait 400; item aOrderList; await fOrderList; wait 500; "
                                   "click fOrderList/lvOrders; key Down; wait 800; ";
    const std::string order_buttons = "enabled fOrderList/sbArchiveOrder; enabled fOrderList/sbEdit; "
                                      "enabled fOrderList/sbEmail; enabled fOrderList/sbChoose; ";
    script = "await layout; wait 1500; menu miAdministration; wait 400; item aOrderList; await fOrderList; wait 500; "
             "click fOrderList/lvOrders; key Down; wait 800; " + order_buttons +
             "texts list_opened.txt; click fOrderList/sbEmail; " +
             mail_preview_sent + "await fOrderList; wait 500; texts list_mailed.txt; shot order_list_mailed; "
             "click fOrderList/sbCancel; await none; wait 300; menu miFile; wait 400; item aSave; wait 1000; "
             "await none; menu miAdministration; wait 400; item aOrderList; await fOrderList; wait 500; " +
             order_buttons + "click fOrderList/lvOrders; key Down; wait 800; texts list_saved.txt; "
             "click fOrderList/sbCancel; await none; trigger aExit; await none";
    const run_result second = run("'" + design.string() + "'", -1);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(zeltest::missing_in_order(second.log, {"Test hook: texts list_opened.txt", "The order mail was sent to",
                                                     "Test hook: texts list_mailed.txt", "Test hook: item aSave",
                                                     "Test hook: texts list_saved.txt"}),
              "")
        << hook_lines(second);
    ASSERT_EQ(server.received(), 2);
    // The order's buttons take clicks with its row chosen; at the next
    // opening, before a row is chosen (the focus on the buttons), none does.
    std::vector<std::string> enabled;
    for (const std::string& line : second.log) {
        if (const std::size_t at = line.find("Test hook: enabled fOrderList/");
            at != std::string::npos && line.find(" |", at) != std::string::npos) {
            enabled.push_back(line.substr(at + 30, line.find(" |", at) - at - 30));
        }
    }
    EXPECT_EQ(enabled, (std::vector<std::string>{"sbArchiveOrder: yes", "sbEdit: yes", "sbEmail: yes", "sbChoose: yes",
                                                 "sbArchiveOrder: no", "sbEdit: no", "sbEmail: no", "sbChoose: no"}));
    const auto last_mailed = [this](const char* file) {
        std::smatch m;
        const std::string texts = zeltest::read_file(shots / file);
        return std::regex_search(texts, m, std::regex("memOrderData [a-z]+\t[^\n]*Last mailed: ([^\n]*) Salesperson:"))
                   ? m[1].str()
                   : "none in " + texts;
    };
    // As English writes a date (D-6933).
    const std::regex date_time("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    const std::string opened = last_mailed("list_opened.txt");
    const std::string mailed = last_mailed("list_mailed.txt");
    EXPECT_TRUE(std::regex_match(opened, date_time)) << "the first mail: " << opened;
    EXPECT_TRUE(std::regex_match(mailed, date_time)) << mailed;
    EXPECT_NE(mailed, opened) << "the second mail, a start later";
    EXPECT_EQ(last_mailed("list_saved.txt"), mailed) << "after the design was saved";
}

// The sliding doors' page opens on the Ostrel frame, whose start panel shows
// the door types and rails in translated texts, within the frame; a picture
// of the frame is kept under the build folder.
TEST_F(quorvane_program, TheOstrelFramesStartPanelShowsItsTextsTranslated)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path picture = artifacts / "ostrel_doors_frame.png";
    fs::remove(picture);
    fs::remove(artifacts / "ostrel_doors.txt");
    script = answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frOstrelDoors1; wait 800; "
             "geometry frOstrelDoors1/frDoors1; texts ostrel_doors.txt; picture frOstrelDoors1 " +
             picture.string() + "; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: geometry frOstrelDoors1/frDoors1: shown",
                                                "Test hook: texts written",
                                                "Test hook: picture saved: " + picture.string()}),
              "");
    const std::vector<std::string> texts = artifact_lines("ostrel_doors.txt");
    auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("LabelRails text\tRails"));
    EXPECT_TRUE(has("lblDoorType text\tSystem type"));
    EXPECT_TRUE(has("lSlidingDoor text\tMeasure sliding doors"));
    EXPECT_TRUE(has("sbDoorMeasure tool tip\tMeasure Ostrel sliding doors"));
    for (const std::string& line : texts) {
        const std::string name = line.substr(0, line.find(' '));
        if (name == "cmbDoorType" || name == "cbNumberRails" || name == "LabelRails" || name == "lblDoorType") {
            for (const char* raw : {"UITAB_", "PRN_", "_Rollend", "_Hangend"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << line;
            }
        }
    }
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 3000u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The steps that draw a top-hung Ostrel system from wall to wall of the
// 3500 mm room in the plan view (8 mm a pixel: the inner faces of W4 and W2
// at x 391 and 828, the room's middle at y 285) up to the open measuring wizard,
// after the first start's room-height question is answered.
const std::string draw_top_hung_system =
    answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frOstrelDoors1; wait 800; "
    "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
    "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; "
    "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
    "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
    "clickat render_panel 788 237; await fSystemMeasure; wait 800; ";

// The steps that draw a sliding-door system between the walls of the 3500 mm
// room as a user does and confirm its wizard (a picture of the wizard and
// its texts kept), then save the design under the name.
std::string door_system_drawing_script(const fs::path& wizard_picture, const fs::path& design)
{
    return draw_top_hung_system + "texts door_system_wizard.txt; "
           "value fSystemMeasure/frPosition1/eLeft; value fSystemMeasure/frPosition1/eRight; "
           "picture fSystemMeasure " + wizard_picture.string() + "; "
           "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; design; "
           "trigger aUndo; wait 500; design; trigger aRedo; wait 500; design; "
           "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
           "; wait 500; key Return; wait 1500; trigger aExit; await QMessageBox; key N; await none";
}

// The steps that set the front view on the system drawn by
// door_system_drawing_script, as a user does: the room's front camera stands
// just past the system, which stands in the middle of the room.
const std::string door_system_front_view_steps =
    "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
    "clickat render_panel 610 238; wait 1000; ";

// The door-system tool in the program: on the Ostrel frame, with the top-hung
// door type chosen, the measuring button starts it, two clicks in the plan view at the left and right wall
// of the 3500 mm room draw a system between them, the wizard in translated
// texts is confirmed and one system with its doors stands there in one undo
// step (Undo takes it away, Redo brings it back); saved and opened again, the
// system is back with its doors, rails and ceiling attachment. Pictures of the
// wizard and of the plan, front and 3D views are kept under the build folder.
TEST_F(quorvane_program, ASlidingDoorSystemDrawnBetweenTwoWallsIsBuiltInOneUndoStepAndComesBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path wizard = artifacts / "door_system_wizard.png";
    const fs::path plan = artifacts / "door_system_plan.png";
    const fs::path front = artifacts / "door_system_front.png";
    const fs::path window_3d = artifacts / "door_system_3d.png";
    for (const fs::path& p : {wizard, plan, front, window_3d, artifacts / "door_system_wizard.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "door_system.xml";
    script = door_system_drawing_script(wizard, design);
    const run_result drawn = run("", -1);
    EXPECT_EQ(drawn.status, 0) << drawn.output;
    // One system between the walls with its two dummy attachments, gone
    // after Undo, back after Redo.
    const std::string system_line = "Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,";
    EXPECT_EQ(zeltest::missing_in_order(drawn.log, {"Test hook: picture saved: " + wizard.string(),
                                                    "Test hook: click fSystemMeasure/sbOK", system_line,
                                                    "Test hook: trigger aUndo", "Test hook: trigger aRedo",
                                                    system_line, "Test hook: trigger aSaveAs"}),
              "");
    // The start corner stands on the left wall's face: 0 mm to it, the room's width to the right wall.
    EXPECT_EQ(zeltest::missing_in_order(drawn.log, {"Test hook: value fSystemMeasure/frPosition1/eLeft: 0",
                                                    "Test hook: value fSystemMeasure/frPosition1/eRight: 3500"}),
              "");
    std::vector<int> systems_shown;
    for (const std::string& line : drawn.log) {
        if (line.find("Test hook: design") != std::string::npos && line.find("Test hook: design: ") == std::string::npos) {
            systems_shown.push_back(0);
        } else if (line.find("Test hook: design: qrv_system ") != std::string::npos && !systems_shown.empty()) {
            ++systems_shown.back();
            EXPECT_NE(line.find(" size 35000,"), std::string::npos) << "from wall to wall: " << line;
        }
    }
    EXPECT_EQ(systems_shown, (std::vector<int>{1, 0, 1})) << "built, undone, redone";
    // Redo brings the end attachments back where the build put them.
    std::vector<std::vector<std::string>> attachments_shown;
    for (const std::string& line : drawn.log) {
        if (line.find("Test hook: design") != std::string::npos && line.find("Test hook: design: ") == std::string::npos) {
            attachments_shown.emplace_back();
        } else if (line.find("wall_attachment ") != std::string::npos && !attachments_shown.empty()) {
            attachments_shown.back().push_back(line.substr(line.find("Test hook: design: ")));
        }
    }
    ASSERT_EQ(attachments_shown.size(), 3u);
    EXPECT_EQ(attachments_shown[0].size(), 2u);
    EXPECT_EQ(attachments_shown[2], attachments_shown[0]);
    const std::vector<std::string> texts = artifact_lines("door_system_wizard.txt");
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        for (const char* raw : {"\tUI", "\tGT_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }

    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"qrv_system", "ceiling_rail", "floor_rail", "door_group", "ceiling_attachment"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    std::size_t doors = 0;
    for (std::size_t at = saved.find("qrv_ostrel_h_door"); at != std::string::npos;
         at = saved.find("qrv_ostrel_h_door", at + 1)) {
        ++doors;
    }
    EXPECT_GE(doors, 2u) << "the Ostrel top-hung doors are saved with the system";

    script = "wait 2500; design; picture render_panel " + plan.string() + "; " + door_system_front_view_steps +
             "picture render_panel " + front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; " +
             "picture Form3D " + window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {system_line, "Test hook: picture saved: " + plan.string(),
                                                     "Test hook: picture saved: " + front.string(),
                                                     "Test hook: picture saved: " + window_3d.string()}),
              "");
    for (const run_result* r : {&drawn, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {wizard, plan, front, window_3d}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}


// The door system in the order list: a top-hung Ostrel system drawn between
// the two walls of the 3500 mm room through its wizard, then File > Export >
// Order list: the system's lettered table follows its header (the opening's
// width and height, the doors and their overlaps), with the ceiling rail,
// the blende, the doors with their segment line and the top-hung charge,
// coded and priced from the seed (their white melamine takes no
// supplementary panel); a picture of the plan with the system is kept.
TEST_F(quorvane_program, ASlidingDoorSystemDrawnThroughItsWizardIsPricedInTheOrderList)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "door_system_order_plan.png";
    const fs::path list = artifacts / "door_system_order_list.xml";
    fs::remove(plan);
    fs::remove(list);
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; "
             "picture render_panel " + plan.string() + "; "
             "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click fSystemMeasure/sbOK",
                                                "Test hook: picture saved: " + plan.string(),
                                                "Test hook: item miExportOrderlist", "Test hook: await QFileDialog"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(list)) << zeltest::missing_in_order(r.log, {"Test hook: key Return"});
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    EXPECT_NE(xml.find("Sliding-door systems"), std::string::npos) << "the section's title";
    auto row_with = [&](const std::string& part) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const std::string& row) { return row.find(part) != std::string::npos; });
        return found == rows.end() ? std::string() : *found;
    };
    const std::string all = ::testing::PrintToString(rows);
    // The header: the opening between the walls (its measured widths and
    // heights), the mounting, three doors of 1.19 m with two overlaps.
    EXPECT_EQ(row_with("Opening width").rfind("Opening width|3500 mm (3500/3500/3500)|Opening height|2500 mm (", 0), 0u)
        << all;
    EXPECT_EQ(row_with("System type"), "System type|Top-hung||") << "a top-hung system has no floor rail: " << all;
    EXPECT_EQ(row_with("Number of doors"), "Number of doors|3|Number of overlaps|2") << all;
    EXPECT_EQ(row_with("Overlap|"), "Overlap|35 mm|Profile type|Ostrel profile") << all;

    // The ceiling rail, one for each track, the blende under it, then the
    // three equal doors as one line with their segment line below it and the
    // top-hung charge, all coded and priced from the seed.
    const std::vector<std::string> rail = split_cells(row_with("|CR-2|"));
    ASSERT_EQ(rail.size(), 9u) << all;
    EXPECT_EQ(rail[0], "1.A");
    EXPECT_EQ(rail[1], "   2 ") << "one rail per track";
    EXPECT_EQ(rail[7], amount(seed_selling_price("CR-2")));
    const std::vector<std::string> blende = split_cells(row_with("Hanging-rail blende"));
    ASSERT_EQ(blende.size(), 9u) << all;
    EXPECT_EQ(blende[7], amount(seed_selling_price(blende[2]))) << all;
    const auto door = std::find_if(rows.begin(), rows.end(),
                                   [](const std::string& row) { return row.find("|Sliding door|") != std::string::npos; });
    ASSERT_NE(door, rows.end()) << all;
    ASSERT_NE(door + 1, rows.end()) << all;
    ASSERT_EQ(split_cells(*door).size(), 8u) << "the two price cells empty: " << *door;
    const std::vector<std::string> door_cells = split_cells(*door);
    const std::vector<std::string> segment = split_cells(*(door + 1));
    ASSERT_EQ(segment.size(), 9u) << *(door + 1);
    EXPECT_EQ(door_cells[1], "   3 ") << *door;
    EXPECT_EQ(door->substr(door->size() - 2), "||") << "the door line prints no price: " << *door;
    EXPECT_EQ(segment[2].rfind("DS-OS-", 0), 0u) << *(door + 1);
    EXPECT_EQ(segment[7], amount(seed_selling_price(segment[2]))) << *(door + 1);
    EXPECT_EQ(segment[8], amount(3 * seed_selling_price(segment[2]))) << *(door + 1);
    EXPECT_NE(row_with("|QV-61020||Extra charge Ostrel profile Top-hung|"), "") << all;
    // The white melamine segments take no supplementary panel: only a glass
    // or mirror front takes one on its back.
    EXPECT_EQ(row_with("|SEG-SUPP|"), "") << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;
    ASSERT_TRUE(fs::exists(plan));
    EXPECT_GT(fs::file_size(plan), 3000u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The ceiling rail of a drawn sliding-door system dragged in the front view
// as a user does, on the doors page (whose layer shows the doors): the rail
// comes 100 mm down with the frame in one undo step (Undo gives the old
// height back, Redo the new), and the design saved and opened again has the
// new height. Pictures of the front view before and after the drag are kept
// under the build folder.
TEST_F(quorvane_program, TheCeilingRailDraggedDownInTheFrontViewLowersTheFrameInOneUndoStepAndIsSaved)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path before = artifacts / "ceiling_rail_drag_before.png";
    const fs::path after = artifacts / "ceiling_rail_drag_after.png";
    const fs::path reopened = artifacts / "ceiling_rail_drag_reopened.png";
    for (const fs::path& p : {before, after, reopened}) {
        fs::remove(p);
    }
    const fs::path drawn_design = dir.path() / "door_system.xml";
    const fs::path lowered_design = dir.path() / "door_system_lowered.xml";
    script = door_system_drawing_script(artifacts / "ceiling_rail_drag_wizard.png", drawn_design);
    const run_result drawn = run("", -1);
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    ASSERT_TRUE(fs::exists(drawn_design));

    // The front view shows the 3500 mm system 518 pixels wide: 15 pixels are
    // 101 mm. The press is in the middle of the rail's face.
    const std::string rail = catalogueruns::pixel_of("qrv_ceiling_rail", 0, 0.5, 0.5, 0.5);
    script = "wait 2500; showtab frOstrelDoors1; wait 800; " + door_system_front_view_steps +
             "parts qrv_frame; picture render_panel " + before.string() + "; under " + rail +
             "; dragat render_panel " + rail + " 0 15; wait 800; parts qrv_frame; picture render_panel " +
             after.string() +
             "; trigger aUndo; wait 500; parts qrv_frame; trigger aRedo; wait 500; parts qrv_frame; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             lowered_design.string() + "; wait 500; key Return; wait 1500; trigger aExit";
    const run_result dragged = run("'" + drawn_design.string() + "'", -1);
    EXPECT_EQ(dragged.status, 0) << dragged.output;
    // The press meets the rail, or the top-hung line's blende hung before its
    // face, which hands on the rail's drag (D-4801).
    std::vector<std::string> pressed;
    for (const std::string& line : dragged.log) {
        std::smatch under;
        if (std::regex_search(line, under, std::regex("Test hook: under [0-9]+ [0-9]+: .*"))) {
            pressed.push_back(under.str());
        }
    }
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(std::regex_search(
        pressed[0],
        std::regex("^Test hook: under [0-9]+ [0-9]+: (qrv_hanging_rail_blende )?qrv_ceiling_rail .*; "
                   "drags (qrv_ceiling_rail|qrv_hanging_rail_blende)$")))
        << "the press takes the rail: " << pressed[0];
    std::vector<int> heights;
    for (const std::string& line : dragged.log) {
        const std::string frame = "Test hook: part: qrv_frame at height 0 size 35000,";
        if (const std::size_t at = line.find(frame); at != std::string::npos) {
            heights.push_back(std::atoi(line.c_str() + at + frame.size()));
        }
    }
    ASSERT_EQ(heights.size(), 4u) << "before, after the drag, after Undo, after Redo";
    EXPECT_EQ(heights[0], 25000);
    // 101 mm, within the 6.8 mm of a pixel.
    EXPECT_NEAR(heights[1], 25000 - 1014, 68) << "the drag lowers the frame";
    EXPECT_EQ(heights[2], 25000) << "one Undo takes the whole drag back";
    EXPECT_EQ(heights[3], heights[1]) << "Redo brings it again";

    ASSERT_TRUE(fs::exists(lowered_design));
    const std::string saved = zeltest::read_file(lowered_design);
    const std::size_t frame_at = saved.find("qrv_frame");
    ASSERT_NE(frame_at, std::string::npos);
    EXPECT_NE(saved.find(std::to_string(heights[1]), frame_at), std::string::npos)
        << "the frame's new height is in the file";

    script = "wait 2500; showtab frOstrelDoors1; wait 800; " + door_system_front_view_steps +
             "parts qrv_frame; picture render_panel " + reopened.string() + "; trigger aExit";
    const run_result opened = run("'" + lowered_design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: part: qrv_frame at height 0 size 35000," +
                                                         std::to_string(heights[1]) + ","}),
              "")
        << "opened again, the frame has the new height";
    for (const run_result* r : {&dragged, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {before, after, reopened}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The door lines' frames in the program: each frame the sliding doors' page
// shows is opened from its category tab and pictured (translated texts, no
// keys); from the Ostrel frame a system is measured between two walls, a
// panel colour is given to a door, and an end side in the 19 mm board from
// the start panel's board menu is placed against a wall; saved and opened
// again, the system with the coloured door and the end side are back.
TEST_F(quorvane_program, TheDoorFramesMeasureColourAndPlaceEndSidesAndTheDesignKeepsThem)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "test-artifacts";
    fs::create_directories(artifacts);
    const char* frames[] = {"frLumoplusDoors1", "frTarvelFramelessDoors1", "frArlenDoors1", "frSelviDoors1",
                            "frOstrelDoors1"};
    std::string pictures;
    std::vector<std::string> saved_pictures;
    for (const char* frame : frames) {
        const fs::path picture = artifacts / (std::string(frame) + ".png");
        fs::remove(picture);
        pictures += std::string("showtab ") + frame + "; wait 600; picture " + frame + " " + picture.string() + "; ";
        saved_pictures.push_back("Test hook: picture saved: " + picture.string());
    }
    const fs::path colours = artifacts / "frOstrelDoors1_colours.png";
    fs::remove(colours);
    fs::remove(artifacts / "door_frames.txt");
    const fs::path design = dir.path() / "door_frames.xml";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; " +
             pictures + "texts door_frames.txt; " +
             "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
             "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; design; "
             "showtab frOstrelDoors1/pnlColors; wait 600; picture frOstrelDoors1 " + colours.string() + "; "
             "click frOstrelDoors1/swatch_COL_A001_ZWART; wait 500; moveto render_panel 519 237; wait 300; "
             "clickat render_panel 519 237; wait 800; "
             "click frOstrelDoors1/frDoors1/sbEndSide; wait 500; "
             "item frOstrelDoors1/frDoors1/pmEndSides/miboard_interiornew19mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::string> expected = saved_pictures;
    for (const char* line : {"Test hook: click fSystemMeasure/sbOK", "Test hook: design: qrv_system ",
                             "Test hook: clickat render_panel 519 237", "Test hook: click fInteriorMeasure/sbOK",
                             "Test hook: design: qrv_end_side ", "Test hook: trigger aSaveAs"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(zeltest::missing_in_order(r.log, expected), "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // The frames' own controls show translated texts only.
    std::vector<std::string> texts;
    std::ifstream written(artifacts / "door_frames.txt");
    for (std::string line; std::getline(written, line);) {
        texts.push_back(line);
    }
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        const std::string name = line.substr(0, line.find(' '));
        const bool frame_control = name == "qt_tabwidget_tabbar" || name == "sbStdDustBrush" || name == "sbSoftClose" ||
                                   name == "sbSegment" || name == "sbLock" || name == "sbEndSide" ||
                                   name == "sbDoorMeasure" || name == "miColdLight" || name == "miWarmLight";
        if (frame_control) {
            for (const char* raw : {"\tUITAB_", "\tUICG_", "\tODN_", "\t_"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << line;
            }
        }
    }
    for (const char* tab : {"qt_tabwidget_tabbar tab\tOptions", "qt_tabwidget_tabbar tab\tColours", "sbEndSide tool tip\tEnd side",
                                   "sbDoorMeasure tool tip\tMeasure Ostrel sliding doors"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), tab), texts.end()) << tab;
    }

    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"qrv_system", "qrv_ostrel_h_door", "qrv_end_side", "board_interiornew19mm",
                             "COL_A001_ZWART"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    script = "wait 2500; design; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: design: qrv_system "}), "");
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: design: qrv_end_side "}), "");
    for (const std::string& p : saved_pictures) {
        const fs::path picture(p.substr(std::string("Test hook: picture saved: ").size()));
        ASSERT_TRUE(fs::exists(picture)) << picture;
        EXPECT_GT(fs::file_size(picture), 3000u) << picture;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A door's profiles coloured from a door frame's profile colours, as a user
// does: an Ostrel system is measured between two walls from the Ostrel
// frame (as above); on its profile colours page a colour is picked (a
// picture of the page under the build folder) and a side profile of a door
// clicked: all that door's profiles take the colour in one undo step (Undo
// gives them their colour back, Redo the new one); then an end side in the
// 19 mm board goes against a wall. Saved and opened again, the door's
// profiles carry the colour and the end side is back.
TEST_F(quorvane_program, AProfileColourFromADoorFrameColoursADoorsProfilesInOneUndoStepAndTheDesignKeepsIt)
{
    const fs::path page = english_with_picture("ostrel_profile_colours.png");
    const fs::path coloured = artifacts / "ostrel_profiles_coloured.png";
    fs::remove(coloured);
    const fs::path design = dir.path() / "door_profiles.xml";
    const std::string profiles = "parts qrv_ostrel_profile; ";
    script = "wait 1500; await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
             "showtab frOstrelDoors1; wait 600; "
             "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
             "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; " + profiles +
             "showtab frOstrelDoors1/pnlProfileColors; wait 600; picture frOstrelDoors1 " + page.string() + "; "
             "click frOstrelDoors1/swatch_COL_Z007_ANOLUX; wait 500; moveto render_panel 519 237; wait 300; "
             "cursor; clickat render_panel 519 237; wait 800; " + profiles + "picture render_panel " + coloured.string() +
             "; trigger aUndo; wait 600; " + profiles + "trigger aRedo; wait 600; " + profiles +
             "click frOstrelDoors1/frDoors1/sbEndSide; wait 500; "
             "item frOstrelDoors1/frDoors1/pmEndSides/miboard_interiornew19mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click fSystemMeasure/sbOK",
                                                "Test hook: picture saved: " + page.string(),
                                                "Test hook: cursor: cur_brush_allowed",
                                                "Test hook: clickat render_panel 519 237",
                                                "Test hook: click fInteriorMeasure/sbOK",
                                                "Test hook: design: qrv_end_side ", "Test hook: trigger aSaveAs"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // The profiles' colours listed before the click, after it, after Undo, after Redo.
    std::vector<std::vector<std::string>> listed;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: parts qrv_ostrel_profile") != std::string::npos) {
            listed.emplace_back();
        } else if (line.find("Test hook: part: qrv_ostrel_profile") != std::string::npos && !listed.empty()) {
            listed.back().push_back(line.substr(line.find(" colour ") + 8));
        }
    }
    ASSERT_EQ(listed.size(), 4u);
    const auto count = [](const std::vector<std::string>& colours, const std::string& id) {
        return std::count(colours.begin(), colours.end(), id);
    };
    ASSERT_FALSE(listed[0].empty());
    EXPECT_EQ(count(listed[0], "COL_Z007_ANOLUX"), 0);
    EXPECT_EQ(count(listed[1], "COL_Z007_ANOLUX"), 2) << "both side profiles of the clicked door";
    EXPECT_EQ(count(listed[2], "COL_Z007_ANOLUX"), 0) << "one Undo gives them their colour back";
    EXPECT_EQ(listed[3], listed[1]) << "Redo colours them again";

    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    std::size_t anolux_profiles = 0;
    for (std::size_t at = saved.find("<qrv_ostrel_profile>"); at != std::string::npos;
         at = saved.find("<qrv_ostrel_profile>", at + 1)) {
        const std::string element = saved.substr(at, saved.find("</qrv_ostrel_profile>", at) - at);
        anolux_profiles += element.find("<mb_color>COL_Z007_ANOLUX</mb_color>") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(anolux_profiles, 2u) << "the coloured profiles are saved";
    EXPECT_NE(saved.find("board_interiornew19mm"), std::string::npos);

    script = "wait 2500; design; " + profiles + "trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: design: qrv_end_side ",
                                                     "Test hook: part: qrv_ostrel_profile at height 50 size "
                                                     "350,24350,340 colour COL_Z007_ANOLUX"}),
              "");
    for (const fs::path& p : {page, coloured}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The door menus in the program: a sliding-door system drawn in the plan view
// as the door-system test above does, a right click on the system and one on
// a door show their menus in translated texts (pictures of both under the
// build folder); the door's "UIGEN_COPY_SEGMENTS" records exactly one undo
// step: the first Undo leaves the system, the second takes it away.
TEST_F(quorvane_program, TheDoorSystemAndDoorMenusShowTranslatedEntriesAndCopyingSegmentsIsOneUndoStep)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path system_menu = artifacts / "door_menu_system.png";
    const fs::path door_menu = artifacts / "door_menu_door.png";
    for (const fs::path& p : {system_menu, door_menu}) {
        fs::remove(p);
    }
    // The system is drawn as in the door-system test; the room-height question
    // that follows is answered. In the plan the system runs along y 284 of the
    // view: a right click there picks a segment of the left door and shows the
    // segment's, the door's and the system's menus; the system's is opened,
    // closed with Escape, then the door's. The plug-in's items leave
    // the program's menu before the plug-in goes: the program ends orderly.
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; design; "
             "rclickat render_panel 486 236; wait 800; popup; item menu_qrv_system; wait 500; popup; "
             "screen door_menu_system; key Escape; wait 500; popup; item menu_qrv_ostrel_h_door; wait 500; popup; "
             "screen door_menu_door; item UIGEN_COPY_SEGMENTS; wait 800; design; "
             "trigger aUndo; wait 800; design; trigger aUndo; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string system_line = "Test hook: design: qrv_system ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: popup: >menu_qrv_segment=Segment 1 | >menu_qrv_ostrel_h_door=Sliding door | "
                          ">menu_qrv_system=Sliding-door system",
                          "Test hook: item menu_qrv_system", "Test hook: popup: UIGEN_DELETE=&Delete",
                          "Test hook: picture saved: " + system_menu.string(),
                          "Test hook: key Escape",
                          "Test hook: popup: >menu_qrv_segment=Segment 1 | >menu_qrv_ostrel_h_door=Sliding door | "
                          ">menu_qrv_system=Sliding-door system",
                          "Test hook: popup: UIGEN_DELETE=&Delete | UIGEN_COPY_SEGMENTS=Copy the division to the "
                          "other doors",
                          "Test hook: picture saved: " + door_menu.string(), "Test hook: item UIGEN_COPY_SEGMENTS"}),
              "");
    // Designs seen after the copy, after one Undo and after a second one: the
    // copy was one step, the building of the system the one before it.
    std::vector<int> systems;
    bool copied = false;
    for (const std::string& line : r.log) {
        copied = copied || line.find("Test hook: item UIGEN_COPY_SEGMENTS") != std::string::npos;
        if (!copied) {
            continue;
        }
        if (line.find("Test hook: design") != std::string::npos &&
            line.find("Test hook: design: ") == std::string::npos) {
            systems.push_back(0);
        } else if (line.find(system_line) != std::string::npos && !systems.empty()) {
            ++systems.back();
        }
    }
    EXPECT_EQ(systems, (std::vector<int>{1, 1, 0})) << "copied, undone once, undone twice";
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (line.find("Test hook: popup: ") != std::string::npos) {
            for (const char* raw : {"=UI", "=GT_", "=ODN_", "=&UI"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << "a raw key: " << line;
            }
        }
    }
    for (const fs::path& p : {system_menu, door_menu}) {
        ASSERT_TRUE(fs::exists(p)) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A supplementary panel chosen from a segment's menu: in a drawn system the
// left door's segment given lacquered white glass from the frame's panel
// colours (a glass front takes a panel on its back), then a right click on
// it in the plan, its menu's "back-side finish" submenu lists the panel
// colours in translated texts (picture kept under the build folder);
// choosing black gives the glass segment a black back panel in one undo
// step: saved after Undo the design has no black back, saved after Redo it
// has, and opened again and saved once more it keeps it.
TEST_F(quorvane_program, ASegmentsBackPanelColourFromItsMenuIsOneUndoStepAndComesBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path picture = artifacts / "door_menu_backside.png";
    fs::remove(picture);
    const fs::path undone = dir.path() / "backside_undone.xml";
    const fs::path redone = dir.path() / "backside_redone.xml";
    const fs::path again = dir.path() / "backside_again.xml";
    const auto save_as = [](const fs::path& design) {
        return "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
               "; wait 500; key Return; wait 1500; ";
    };
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; showtab frOstrelDoors1/pnlColors; wait 500; choose frOstrelDoors1/lbColorGroup Lacquered glass; "
             "wait 800; click frOstrelDoors1/swatch_COL_G001_GELAKT_WIT; wait 300; moveto render_panel 484 235; "
             "wait 200; moveto render_panel 486 236; wait 300; clickat render_panel 486 236; wait 500; "
             "trigger aNeutralMode; wait 300; "
             "rclickat render_panel 486 236; wait 800; popup; item menu_qrv_segment; wait 500; popup; "
             "item UICM_FINISHING_BACKSIDE; wait 500; popup; screen door_menu_backside; "
             "item COL_A001_ZWART; wait 800; trigger aUndo; wait 800; " + save_as(undone) +
             "trigger aRedo; wait 800; " + save_as(redone) + "trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: item menu_qrv_segment",
                          "Test hook: popup: >UICM_MATERIAL_DIRECTION=Material direction | "
                          ">UICM_FINISHING_BACKSIDE=Back-side finish",
                          "Test hook: item UICM_FINISHING_BACKSIDE", "Test hook: popup: COL_A003_WIT=",
                          "Test hook: picture saved: " + picture.string(), "Test hook: item COL_A001_ZWART"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (line.find("Test hook: popup: ") != std::string::npos) {
            for (const char* raw : {"=UI", "=GT_", "=ODN_", "=COL_"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << "a raw key: " << line;
            }
        }
    }
    const std::string black_back = "<back_color>COL_A001_ZWART</back_color>";
    ASSERT_TRUE(fs::exists(undone));
    ASSERT_TRUE(fs::exists(redone));
    const std::string before = zeltest::read_file(undone);
    EXPECT_NE(before.find("qrv_system"), std::string::npos) << "one Undo leaves the system";
    EXPECT_EQ(before.find(black_back), std::string::npos) << "and takes the back panel away";
    EXPECT_NE(zeltest::read_file(redone).find(black_back), std::string::npos) << "Redo brings it back";

    script = "wait 2500; " + save_as(again) + "trigger aExit";
    const run_result opened = run("'" + redone.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(again));
    EXPECT_NE(zeltest::read_file(again).find(black_back), std::string::npos) << "read back and written again";
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 3000u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The objects a step "owners qrv_std_dust_brush" logged: each line's text after
// "owners: " up to the next step.
std::vector<std::vector<std::string>> owners_shown(const std::vector<std::string>& log,
                                                  const std::string& class_id = "qrv_std_dust_brush")
{
    std::vector<std::vector<std::string>> shown;
    for (const std::string& line : log) {
        if (line.find("Test hook: owners " + class_id) != std::string::npos) {
            shown.emplace_back();
        } else if (const std::size_t at = line.find("Test hook: owners: "); at != std::string::npos && !shown.empty()) {
            const std::string text = line.substr(at + std::string("Test hook: owners: ").size());
            if (text.rfind("no ", 0) != 0) {
                shown.back().push_back(text);
            }
        }
    }
    return shown;
}

// The dust brush of the Ostrel doors placed as a user does: on the doors page
// of a drawn system its button starts the standard placing tool; in the front
// view the ghost follows the mouse onto the left door's side profile and status
// panel 1 shows the trace to it; a click adds the brush to that profile in one
// undo step (Undo takes it away, Redo brings it back) and a right click ends
// the tool. Saved and opened again, the brush stands on the same profile.
// Pictures of the ghost and of the reopened design are kept under the build folder.
TEST_F(quorvane_program, ADustBrushPlacedOnADoorsSideProfileInOneUndoStepComesBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path ghost = artifacts / "dust_brush_ghost.png";
    const fs::path reopened = artifacts / "dust_brush_reopened.png";
    for (const fs::path& p : {ghost, reopened}) {
        fs::remove(p);
    }
    const fs::path drawn_design = dir.path() / "door_system.xml";
    const fs::path brushed_design = dir.path() / "door_system_brush.xml";
    script = door_system_drawing_script(artifacts / "dust_brush_wizard.png", drawn_design);
    const run_result drawn = run("", -1);
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    ASSERT_TRUE(fs::exists(drawn_design));

    // The front view shows the 3500 mm system from wall to wall; the left
    // door's outer side profile is a few pixels wide at its left end.
    // The first profile from the left is that side profile; the mouse comes
    // from the door beside it.
    const std::string side = pixel_of("qrv_ostrel_profile", 0, 0.5, 0.5, 0.5);
    script = "wait 2500; showtab frOstrelDoors1; wait 800; " + door_system_front_view_steps + "under " +
             side +
             "; owners qrv_std_dust_brush; click frOstrelDoors1/sbStdDustBrush; wait 500; "
             "moveto render_panel " +
             pixel_of("qrv_ostrel_h_door", 0, 0.15, 0.5, 0.5) +
             "; wait 300; ghost; "
             "moveto render_panel " +
             side +
             "; wait 500; ghost; status; "
             "picture render_panel " +
             ghost.string() + "; clickat render_panel " + side +
             "; wait 800; "
             "owners qrv_std_dust_brush; ghost; rclickat render_panel " +
             side +
             "; wait 500; ghost; state; "
             "trigger aUndo; wait 500; owners qrv_std_dust_brush; trigger aRedo; wait 500; owners "
             "qrv_std_dust_brush; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             brushed_design.string() + "; wait 500; key Return; wait 1500; trigger aExit";
    const run_result placed = run("'" + drawn_design.string() + "'", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    // The profile under the mouse, its id as the ghost's reference names it;
    // the status line names it by its name.
    std::string profile;
    for (const std::string& line : placed.log) {
        const std::string over = "Test hook: ghost: size 80,24350,80 in ";
        if (const std::size_t at = line.find(over); at != std::string::npos && profile.empty()) {
            profile = line.substr(at + over.size(), line.find(' ', at + over.size()) - at - over.size());
        }
    }
    ASSERT_FALSE(profile.empty()) << "the ghost takes the profile's height";
    const std::string at = pixel_taken(placed.log, "under");
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log,
                  {"Test hook: under " + at + ": qrv_ostrel_profile", "Test hook: moveto render_panel " + at,
                   "Test hook: ghost: size 80,24350,80 in " + profile + " error 0", " | Ostrel profile",
                   "Test hook: clickat render_panel " + at, "Test hook: rclickat render_panel " + at,
                   "Test hook: ghost: none", "Test hook: state: front view, tool aNeutralMode"}),
              "");
    const std::vector<std::vector<std::string>> shown = owners_shown(placed.log);
    ASSERT_EQ(shown.size(), 4u) << "before, after the click, after Undo, after Redo";
    EXPECT_TRUE(shown[0].empty());
    ASSERT_EQ(shown[1].size(), 1u) << "one click adds one brush";
    EXPECT_NE(shown[1][0].find(" in qrv_ostrel_profile " + profile + " "), std::string::npos) << shown[1][0];
    EXPECT_TRUE(shown[2].empty()) << "one Undo takes it away";
    EXPECT_EQ(shown[3], shown[1]) << "Redo brings it back on the profile";
    for (const std::string& line : placed.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }

    ASSERT_TRUE(fs::exists(brushed_design));
    const std::string saved = zeltest::read_file(brushed_design);
    const std::size_t brush_at = saved.find("qrv_std_dust_brush");
    ASSERT_NE(brush_at, std::string::npos) << "the brush is in the file";
    const std::size_t profile_at = saved.rfind("qrv_ostrel_profile", brush_at);
    ASSERT_NE(profile_at, std::string::npos);
    EXPECT_EQ(saved.find("qrv_ostrel_profile", profile_at + 1), saved.find("qrv_ostrel_profile", brush_at))
        << "the brush is saved inside the profile before it";

    script = "wait 2500; owners qrv_std_dust_brush; showtab frOstrelDoors1; wait 800; " + door_system_front_view_steps +
             "picture render_panel " + reopened.string() + "; trigger aExit";
    const run_result opened = run("'" + brushed_design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    const std::vector<std::vector<std::string>> back = owners_shown(opened.log);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].size(), 1u) << "opened again, the one brush is back";
    EXPECT_NE(back[0][0].find(" in qrv_ostrel_profile " + profile + " "), std::string::npos)
        << "on the same profile: " << back[0][0];
    for (const fs::path& p : {ghost, reopened}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A door grip placed from a door frame as a user does: a design with a
// Rundvik rolling system of rv55 doors (made with the door model and the
// seed catalogue) is opened and the front view set; on the Selvi frame the
// grip button opens the grip menu, which offers the built grips only (a
// picture of it under the build folder); its RAL inlaying grip follows the
// mouse onto the left door's rv55 profile, a click puts it there in one undo
// step (Undo takes it away, Redo brings it back) and a right click ends the
// tool. Saved and opened again, the grip is back on that profile in its colour.
TEST_F(quorvane_program, AGripFromTheSelviFramesGripMenuIsPlacedOnARundvikProfileSavedAndOpenedAgain)
{
    const fs::path menu = english_with_picture("selvi_grip_menu.png");
    const fs::path placed_picture = artifacts / "selvi_grip_placed.png";
    fs::remove(placed_picture);
    const fs::path design = fixture_design("rv55_door_room.xml");
    const fs::path saved_design = dir.path() / "rv55_door_room_grip.xml";
    const std::string front_view = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 250; wait 300; "
                                   "clickat render_panel 610 250; wait 1000; ";
    const std::string grips = "owners qrv_grip_inlaying_open_ral; ";
    // The first door's right profile, the mouse coming from the door's panel beside it.
    const std::string profile = pixel_of("qrv_rv55_profile", 0, 0.47, 0.44, 0.5);
    script =
        "wait 2500; " + front_view + "under " + profile + "; showtab frSelviDoors1; wait 600; " + grips +
        "click frSelviDoors1/sbGrip; wait 500; popup; screen selvi_grip_menu; item miGripInlayingOpenRal; "
        "wait 500; moveto render_panel " +
        pixel_of("qrv_segment", 0, 0.29, 0.43, 0.5) + "; wait 300; moveto render_panel " + profile +
        "; wait 500; ghost; "
        "clickat render_panel " +
        profile + "; wait 800; " + grips + "rclickat render_panel " + profile +
        "; wait 500; ghost; "
        "state; trigger aUndo; wait 500; " +
        grips + "trigger aRedo; wait 500; " + grips + "picture render_panel " + placed_picture.string() +
        "; trigger aSaveAs; await QFileDialog; wait 2000; type " + saved_design.string() +
        "; wait 500; key Return; wait 1500; trigger aExit";
    const run_result placed = run("'" + design.string() + "'", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    const std::string at = pixel_taken(placed.log, "under");
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log,
                  {"Test hook: under " + at + ": qrv_rv55_profile",
                   "Test hook: popup: miGripROund=Round grip | miGripInlayingCovered=Closed inlaid grip | "
                   "miGripInlayingNoCover=Open inlaid grip | miGripInlayingOpenRal=Open inlaying grip RAL",
                   "Test hook: picture saved: " + menu.string(), "Test hook: ghost: size 360,1740,40 in ",
                   "Test hook: clickat render_panel " + at, "Test hook: ghost: none",
                   "Test hook: state: front view, tool aNeutralMode"}),
              "");
    const std::vector<std::vector<std::string>> shown = owners_shown(placed.log, "qrv_grip_inlaying_open_ral");
    ASSERT_EQ(shown.size(), 4u) << "before, after the click, after Undo, after Redo";
    EXPECT_TRUE(shown[0].empty());
    ASSERT_EQ(shown[1].size(), 1u) << "one click adds one grip";
    EXPECT_NE(shown[1][0].find(" in qrv_rv55_profile "), std::string::npos) << shown[1][0];
    EXPECT_TRUE(shown[2].empty()) << "one Undo takes it away";
    EXPECT_EQ(shown[3], shown[1]) << "Redo brings it back on the profile";
    for (const std::string& line : placed.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }

    ASSERT_TRUE(fs::exists(saved_design));
    const std::string saved = zeltest::read_file(saved_design);
    const std::size_t grip_at = saved.find("<qrv_grip_inlaying_open_ral>");
    ASSERT_NE(grip_at, std::string::npos) << "the grip is in the file";
    const std::string grip = saved.substr(grip_at, saved.find("</qrv_grip_inlaying_open_ral>", grip_at) - grip_at);
    for (const char* value : {"<mb_color>COL_RAL_CUSTOM</mb_color>", "<mb_size>360 1740 40</mb_size>",
                              "<is_on_front>1</is_on_front>"}) {
        EXPECT_NE(grip.find(value), std::string::npos) << value << " in " << grip;
    }
    EXPECT_LT(saved.rfind("<qrv_rv55_profile>", grip_at), grip_at);

    script = "wait 2500; " + grips + "trigger aExit";
    const run_result opened = run("'" + saved_design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    const std::vector<std::vector<std::string>> back = owners_shown(opened.log, "qrv_grip_inlaying_open_ral");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], shown[1]) << "opened again, the grip is back on the same profile";
    for (const fs::path& p : {menu, placed_picture}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Selvi round grip from the Selvi frame's grip menu, as a user takes it:
// on the design with a Rundvik rolling system of rv55 doors in the front
// view, the grip button opens the menu (a picture of it under the build
// folder), its round grip follows the mouse over a door with the grip's own
// size; no door of the design takes a Selvi grip, so a click there places
// nothing and records no undo step, and the right button ends the tool.
TEST_F(quorvane_program, TheSelviRoundGripFollowsTheMouseFromTheGripMenuAndOnlyItsOwnDoorTakesIt)
{
    const fs::path menu = english_with_picture("selvi_round_grip_menu.png");
    const fs::path design = fixture_design("rv55_door_room.xml");
    const std::string front_view = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 250; wait 300; "
                                   "clickat render_panel 610 250; wait 1000; ";
    const std::string grips = "owners qrv_selvi_grip_round; ";
    script = "wait 2500; " + front_view + "under 610 250; showtab frSelviDoors1; wait 600; " + grips +
             "click frSelviDoors1/sbGrip; wait 500; popup; screen selvi_round_grip_menu; item miGripROund; "
             "wait 500; moveto render_panel 635 250; wait 300; moveto render_panel 610 250; wait 500; ghost; "
             "room; clickat render_panel 610 250; wait 800; " + grips + "room; "
             "rclickat render_panel 610 250; wait 500; ghost; state; trigger aExit; await QMessageBox; key N; await none";
    const run_result placed = run("'" + design.string() + "'", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log,
                  {"Test hook: popup: miGripROund=Round grip | miGripInlayingCovered=Closed inlaid grip | "
                   "miGripInlayingNoCover=Open inlaid grip | miGripInlayingOpenRal=Open inlaying grip RAL",
                   "Test hook: picture saved: " + menu.string(), "Test hook: ghost: size 400,400,30",
                   "Test hook: clickat render_panel 610 250", "Test hook: ghost: none",
                   "Test hook: state: front view, tool aNeutralMode"}),
              "");
    const std::vector<std::vector<std::string>> shown = owners_shown(placed.log, "qrv_selvi_grip_round");
    ASSERT_EQ(shown.size(), 2u) << "before and after the click";
    EXPECT_TRUE(shown[0].empty());
    EXPECT_TRUE(shown[1].empty()) << "no door of the design takes it";
    std::vector<std::string> rooms;
    for (const std::string& line : placed.log) {
        if (line.find("Test hook: room: ") != std::string::npos) {
            rooms.push_back(line);
        }
    }
    ASSERT_GE(rooms.size(), 2u);
    EXPECT_EQ(rooms[rooms.size() - 1], rooms[rooms.size() - 2]) << "the click records no undo step";
    ASSERT_TRUE(fs::exists(menu));
    EXPECT_GT(fs::file_size(menu), 3000u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The door-system dialogs from the system's right-click menu, as a user opens
// them: "System properties" with the ceiling rail's left end cap ticked and then Cancel
// leaves the design as it was and records no undo step; "Edit sizes"
// confirmed with OK records one. The system is drawn as in the door-system
// test; the design is saved before and after the dialogs, and the dialogs are
// pictured under the build folder.
TEST_F(quorvane_program, TheSystemMenuOpensTheDoorSystemDialogsCancelChangesNothingAndOkIsOneUndoStep)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path properties = artifacts / "door_menu_system_properties.png";
    const fs::path widths = artifacts / "door_menu_door_widths.png";
    for (const fs::path& p : {properties, widths}) {
        fs::remove(p);
    }
    const fs::path before = dir.path() / "before_dialogs.xml";
    const fs::path after = dir.path() / "after_dialogs.xml";
    const std::string save_as = "trigger aSaveAs; await QFileDialog; wait 2000; type ";
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; " +
             save_as + before.string() + "; wait 500; key Return; wait 1500; "
             "rclickat render_panel 486 236; wait 800; item menu_qrv_system; wait 500; "
             "item UIGEN_SYSTEM_PROPERTIES; await fSystemProperties; wait 800; picture fSystemProperties " +
             properties.string() + "; click fSystemProperties/cbCapCeilingLeft; wait 300; "
             "click fSystemProperties/sbCancel1; await none; wait 800; design; "
             "rclickat render_panel 486 236; wait 800; item menu_qrv_system; wait 500; "
             "item UIGEN_EDIT_SIZES; await FormEditDoors; wait 800; picture FormEditDoors " +
             widths.string() + "; click FormEditDoors/SpeedButton1; await none; wait 800; design; " + save_as +
             after.string() + "; wait 500; key Return; wait 1500; "
             "trigger aUndo; wait 800; design; trigger aUndo; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item UIGEN_SYSTEM_PROPERTIES",
                                                "Test hook: picture saved: " + properties.string(),
                                                "Test hook: click fSystemProperties/sbCancel1",
                                                "Test hook: item UIGEN_EDIT_SIZES",
                                                "Test hook: picture saved: " + widths.string(),
                                                "Test hook: click FormEditDoors/SpeedButton1"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // Systems in the designs seen after each dialog and after each Undo: the
    // widths' OK was one step, the drawing of the system the one before it.
    std::vector<int> systems;
    bool dialogs_done = false;
    for (const std::string& line : r.log) {
        dialogs_done = dialogs_done || line.find("Test hook: click fSystemProperties/sbCancel1") != std::string::npos;
        if (!dialogs_done) {
            continue;
        }
        if (line.find("Test hook: design") != std::string::npos &&
            line.find("Test hook: design: ") == std::string::npos) {
            systems.push_back(0);
        } else if (line.find("Test hook: design: qrv_system ") != std::string::npos && !systems.empty()) {
            ++systems.back();
        }
    }
    EXPECT_EQ(systems, (std::vector<int>{1, 1, 1, 0})) << "after Cancel, after OK, undone once, undone twice";
    // Cancel left the rails' end caps as they were.
    ASSERT_TRUE(fs::exists(before));
    ASSERT_TRUE(fs::exists(after));
    const auto caps = [](const std::string& text) {
        std::vector<std::string> found;
        for (const char* key : {"cap_left", "cap_right"}) {
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
                found.push_back(text.substr(at, 30));
            }
        }
        return found;
    };
    const std::string saved_before = zeltest::read_file(before);
    EXPECT_FALSE(caps(saved_before).empty());
    EXPECT_EQ(caps(zeltest::read_file(after)), caps(saved_before));
    for (const fs::path& p : {properties, widths}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The door-system dialogs one after the other on a drawn system, as a user
// works them: the subgroups with an opening in the middle, typed 1700 mm of doors left of it and 1167 mm right (OK), the door
// widths of the left run of doors with its first door typed 900 mm (OK), the
// system properties with a stopper count typed and a ceiling-rail cap ticked
// (Cancel: the options' room-divider box is not shown on this form); saved
// and opened again, the design holds the two runs and the door width, the
// options and caps as drawn, and the subgroup dialog shows the opening again.
// Each dialog is pictured under the build folder.
TEST_F(quorvane_program, TheSubgroupsAndADoorWidthAreSavedAndACancelledPropertiesDialogChangesNothing)
{
    const fs::path subgroups = english_with_picture("door_menu_subgroups.png");
    const fs::path widths = english_with_picture("door_menu_left_run_widths.png");
    const fs::path properties = english_with_picture("door_menu_properties_cancelled.png");
    const fs::path reopened = english_with_picture("door_menu_subgroups_reopened.png");
    const fs::path before = dir.path() / "drawn.xml";
    const fs::path saved = dir.path() / "subgroups.xml";
    const std::string save_as = "trigger aSaveAs; await QFileDialog; wait 2000; type ";
    const std::string system_menu = "wait 800; item menu_qrv_system; wait 500; ";
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; " +
             save_as + before.string() + "; wait 500; key Return; wait 1500; "
             "rclickat render_panel 486 236; " + system_menu + "popup; "
             "item UIGEN_EDIT_SUBGROUPS; await FormEditSubgroups; wait 800; "
             "click FormEditSubgroups/ToolButton3; wait 500; value FormEditSubgroups/LeftEdit; "
             "click FormEditSubgroups/LeftEdit; wait 300; key SelectAll; type 1700; key Tab; wait 300; "
             "click FormEditSubgroups/RightEdit; wait 300; key SelectAll; type 1167; key Tab; wait 300; "
             "value FormEditSubgroups/LeftEdit; value FormEditSubgroups/MiddleEdit; value FormEditSubgroups/RightEdit; "
             "picture FormEditSubgroups " + subgroups.string() + "; click FormEditSubgroups/SpeedButton2; "
             "await none; wait 800; design; "
             "rclickat render_panel 486 236; " + system_menu +
             "item UIGEN_EDIT_SIZES; await FormEditDoors; wait 800; value FormEditDoors/edSize0; "
             "click FormEditDoors/edSize0; wait 300; key SelectAll; type 900; key Return; wait 800; "
             "value FormEditDoors/edSize0; picture FormEditDoors " + widths.string() +
             "; click FormEditDoors/SpeedButton1; await none; wait 800; design; "
             "rclickat render_panel 486 236; " + system_menu +
             "item UIGEN_SYSTEM_PROPERTIES; await fSystemProperties; wait 800; "
             "click fSystemProperties/eStoppers; wait 300; key SelectAll; type 3; key Tab; wait 300; "
             "click fSystemProperties/cbCapCeilingLeft; wait 300; picture fSystemProperties " +
             properties.string() + "; click fSystemProperties/sbCancel1; await none; wait 800; " + save_as +
             saved.string() + "; wait 500; key Return; wait 1500; trigger aExit; await none";
    // The script's lines of a run, for a failure's message.
    const auto hooks = [](const run_result& run) {
        std::string lines;
        for (const std::string& line : run.log) {
            if (line.find("Test hook: ") != std::string::npos || line.find("[1]") != std::string::npos) {
                lines += line + "\n";
            }
        }
        return lines;
    };
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: item UIGEN_EDIT_SUBGROUPS", "Test hook: value FormEditSubgroups/LeftEdit: 1167",
                          "Test hook: value FormEditSubgroups/LeftEdit: 1700",
                          "Test hook: value FormEditSubgroups/MiddleEdit: 633",
                          "Test hook: value FormEditSubgroups/RightEdit: 1167",
                          "Test hook: picture saved: " + subgroups.string(),
                          "Test hook: click FormEditSubgroups/SpeedButton2", "Test hook: item UIGEN_EDIT_SIZES",
                          "Test hook: type 900", "Test hook: value FormEditDoors/edSize0: 900",
                          "Test hook: picture saved: " + widths.string(), "Test hook: item UIGEN_SYSTEM_PROPERTIES",
                          "Test hook: picture saved: " + properties.string(),
                          "Test hook: click fSystemProperties/sbCancel1"}),
              "")
        << hooks(r);
    expect_no_errors_but_the_views(r, "await timed out");
    // The subgroup entry carries its translated caption.
    bool captioned = false;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: popup: ") != std::string::npos) {
            captioned = captioned || line.find("UIGEN_EDIT_SUBGROUPS=Openings between doors") != std::string::npos;
            EXPECT_EQ(line.find("=UIGEN_"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(captioned) << r.output;
    ASSERT_TRUE(fs::exists(before));
    ASSERT_TRUE(fs::exists(saved));
    const std::string drawn = zeltest::read_file(before);
    const std::string text = zeltest::read_file(saved);
    // Two runs of doors in the door group's list, the left one from the wall.
    const std::size_t list = text.find("<subgroup_vector>");
    ASSERT_NE(list, std::string::npos);
    const std::string runs = text.substr(list, text.find("</subgroup_vector>", list) - list);
    std::size_t count = 0;
    for (std::size_t at = runs.find("<subgroup>"); at != std::string::npos; at = runs.find("<subgroup>", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 2u) << runs;
    EXPECT_NE(runs.find("<left>0</left>"), std::string::npos) << runs;
    EXPECT_NE(runs.find("<right>17000</right>"), std::string::npos) << runs;
    EXPECT_NE(runs.find("<left>23330</left>"), std::string::npos) << runs;
    EXPECT_NE(text.find("<mb_size>9000 "), std::string::npos) << "the first door 900 mm wide";
    // The options and the rails' caps as drawn.
    const auto values = [](const std::string& design) {
        std::vector<std::string> found;
        for (const char* key : {"<end_stoppers>", "<stoppers>", "<dampers>", "<room_divider>", "<brush_seal_hor>",
                                "<cap_left>", "<cap_right>"}) {
            for (std::size_t at = design.find(key); at != std::string::npos; at = design.find(key, at + 1)) {
                found.push_back(design.substr(at, design.find('\n', at) - at));
            }
        }
        return found;
    };
    EXPECT_FALSE(values(drawn).empty());
    EXPECT_EQ(values(text), values(drawn));
    for (const fs::path& p : {subgroups, widths, properties}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }

    // Opened again, the subgroup dialog reads the opening in the middle back.
    script = "wait 2500; design; rclickat render_panel 486 236; " + system_menu +
             "item UIGEN_EDIT_SUBGROUPS; await FormEditSubgroups; wait 800; value FormEditSubgroups/LeftEdit; "
             "value FormEditSubgroups/MiddleEdit; picture FormEditSubgroups " + reopened.string() + "; click FormEditSubgroups/SpeedButton1; "
             "await none; wait 500; trigger aExit; await none";
    const run_result again = run("'" + saved.string() + "'", -1);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(zeltest::missing_in_order(again.log, {"Test hook: item UIGEN_EDIT_SUBGROUPS",
                                                    "Test hook: value FormEditSubgroups/LeftEdit: 1700",
                                                    "Test hook: value FormEditSubgroups/MiddleEdit: 633",
                                                    "Test hook: picture saved: " + reopened.string()}),
              "")
        << hooks(again);
    expect_no_errors_but_the_views(again, "await timed out");
}

// The door widths dialog as a user types in it: a width beyond the doors'
// limits is told and the field shows its old width again with the row still
// fixed; a width within them is taken, OK keeps it, and the design saved and
// opened again shows it in the same dialog.
TEST_F(quorvane_program, ADoorWidthBeyondItsLimitsIsRefusedAndAValidOneIsSavedAndReopened)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "door_widths_typed.png";
    fs::remove(shot);
    const fs::path saved = dir.path() / "door_widths.xml";
    const std::string open_widths = "rclickat render_panel 486 236; wait 800; item menu_qrv_system; wait 500; "
                                    "item UIGEN_EDIT_SIZES; await FormEditDoors; wait 800; ";
    const std::string type_first = "click FormEditDoors/edSize0; wait 300; key SelectAll; type ";
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; " + open_widths +
             "value FormEditDoors/edSize0; " + type_first + "99999; key Return; await QMessageBox; wait 500; "
             "key Return; wait 800; value FormEditDoors/edSize0; checked FormEditDoors/cbFixed0; " + type_first +
             "1150; key Return; wait 800; value FormEditDoors/edSize0; value FormEditDoors/edSize1; "
             "picture FormEditDoors " + shot.string() + "; click FormEditDoors/SpeedButton1; await none; wait 800; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; wait 1500; trigger aExit; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item UIGEN_EDIT_SIZES",
                                                "Test hook: type 99999",
                                                "Test hook: checked FormEditDoors/cbFixed0: yes",
                                                "Test hook: value FormEditDoors/edSize0: 1150",
                                                "Test hook: picture saved: " + shot.string()}),
              "");
    // The text shown before the refused width is shown again after it.
    std::vector<std::string> shown;
    for (const std::string& line : r.log) {
        const std::string key = "Test hook: value FormEditDoors/edSize0: ";
        if (const std::size_t at = line.find(key); at != std::string::npos) {
            shown.push_back(line.substr(at + key.size()));
        }
    }
    ASSERT_EQ(shown.size(), 3u) << r.output;
    EXPECT_EQ(shown[1], shown[0]) << "the old width back after the refusal";
    EXPECT_NE(shown[0], "1150");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(saved));
    ASSERT_TRUE(fs::exists(shot));

    // Opened again, the dialog shows the width that was saved.
    script = "wait 2500; design; " + open_widths + "value FormEditDoors/edSize0; "
             "click FormEditDoors/SpeedButton1; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result again = run("'" + saved.string() + "'", -1);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(zeltest::missing_in_order(again.log, {"Test hook: value FormEditDoors/edSize0: 1150"}), "")
        << again.output;
}

// The design with a rounded corner element (variant with blendes, 700 x
// 550 mm) against the back wall, copied into the folder.
fs::path copy_rounded_element_room(const fs::path& folder)
{
    const fs::path design = folder / "rounded_element_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "rounded_element_room.xml", design);
    return design;
}

// A design with a rounded corner element against the back wall: a right
// click on it in the plan shows its menu with the variants it fits (without
// sides greyed: it stands beside nothing), its blendes and the flip, all
// translated; the flip mirrors it in one undo step.
TEST_F(quorvane_program, TheRoundedCornerElementsMenuOffersItsVariantsAndFlipsItInOneUndoStep)
{
    const fs::path shot = english_with_picture("rounded_element_type_menu.png");
    const fs::path design = copy_rounded_element_room(dir.path());
    const std::string at = "rclickat render_panel 499 61; wait 800; popup; ";
    script = "wait 2500; design; " + at + "item menu_qrv_quarter_element; wait 800; popup; item GT_TYPE; wait 500; "
             "popup; screen rounded_element_type_menu; key Escape; wait 300; item UICM_CORNER_FLIP; wait 800; " +
             at + "key Escape; wait 500; trigger aUndo; wait 800; " + at +
             "key Escape; wait 300; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string right = "Test hook: popup: >menu_qrv_quarter_element=Rounded corner element 22mm, right";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_quarter_element colour COL_A003_WIT article QE-50 ", right,
                          "Test hook: popup: UIGEN_DELETE=&Delete | UICMF_CAPTION=Dimensions | >GT_TYPE=Type | "
                          ">ODN_BLENDE=Blende | UICM_CORNER_FLIP=Flip",
                          "Test hook: popup: ODN_WITHOUT_SIDES=Without sides | ODN_WITH_SIDES=With sides",
                          "Test hook: picture saved: " + shot.string(), "Test hook: item UICM_CORNER_FLIP",
                          "Test hook: popup: >menu_qrv_quarter_element=Rounded corner element 22mm, left",
                          "Test hook: trigger aUndo", right}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    EXPECT_TRUE(fs::exists(shot));
}

// The rounded corner element's dimensions entry opens the measuring dialog
// on the element where it stands; a width typed there and OK resize it, and
// one undo brings it back.
TEST_F(quorvane_program, TheRoundedCornerElementsDimensionsResizeItInOneUndoStep)
{
    const fs::path shot = english_with_picture("rounded_element_dimensions.png");
    const fs::path design = copy_rounded_element_room(dir.path());
    script = "wait 2500; design; rclickat render_panel 499 61; wait 800; popup; item menu_qrv_quarter_element; "
             "wait 800; popup; item UICMF_CAPTION; await fInteriorMeasure; wait 800; value fInteriorMeasure/eWidth; "
             "click fInteriorMeasure/eWidth; wait 300; key SelectAll; type 650; key Return; wait 500; "
             "value fInteriorMeasure/eWidth; picture modal " + shot.string() + "; click fInteriorMeasure/sbOK; "
             "await none; wait 800; design; trigger aUndo; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string element =
        "Test hook: design: qrv_quarter_element colour COL_A003_WIT article QE-50 rotation 0.000000 at 5000,0 size ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {element + "7000,", "Test hook: item UICMF_CAPTION",
                          "Test hook: value fInteriorMeasure/eWidth: 700", "Test hook: type 650",
                          "Test hook: value fInteriorMeasure/eWidth: 650", "Test hook: picture saved: " + shot.string(),
                          element + "6500,", "Test hook: trigger aUndo", element + "7000,"}),
              "")
        << [&r] {
               std::string hooks;
               for (const std::string& line : r.log) {
                   if (line.find("Test hook") != std::string::npos || line.find("[1]") != std::string::npos) {
                       hooks += line + "\n";
                   }
               }
               return hooks;
           }();
    expect_no_errors_but_the_views(r, "await timed out");
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The lines of the log between the step `from` (its n-th time, 1 first) and the next step of the script.
std::vector<std::string> step_lines(const std::vector<std::string>& log, const std::string& from, int n = 1)
{
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : log) {
        if (line.find("Test hook: " + from) != std::string::npos && line.find("Test hook: " + from + ":") == std::string::npos) {
            inside = --n == 0;
            continue;
        }
        if (inside) {
            const std::size_t hook = line.find("Test hook: ");
            if (hook == std::string::npos) {
                continue;
            }
            const std::string step = line.substr(hook + 11);
            const bool answer = step.rfind("part: ", 0) == 0 || step.rfind("design: ", 0) == 0 ||
                                (step.rfind("pixel ", 0) == 0 && step.find(": ") != std::string::npos);
            if (!answer) {
                break;
            }
            lines.push_back(step);
        }
    }
    return lines;
}

// The parts of the type that the step `parts <type>` (its n-th time) logged.
std::size_t parts_logged(const std::vector<std::string>& log, const std::string& type, int n)
{
    std::size_t found = 0;
    for (const std::string& line : step_lines(log, "parts " + type, n)) {
        found += line.rfind("part: " + type + " ", 0) == 0 ? 1 : 0;
    }
    return found;
}

// The order list rows of an exported file without the document's date and number lines.
std::vector<std::string> article_rows(const fs::path& file)
{
    std::vector<std::string> rows;
    for (const std::string& row : order_list_rows(zeltest::read_file(file))) {
        if (row.find('.') != std::string::npos && row.find('|') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(row[0]))) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The main road of the wardrobe interiors, as a salesperson works: a
// sliding-door system drawn between the two walls, then on the interiors page
// the Vardun 22 mm frame places a Rundvik run behind the doors (its width and
// place typed in the measuring dialog), its buttons add a shelf, an aluminium
// rod with its hangers and a drawer in the front view, and a swatch colours a
// shelf. Each action is one undo step (Undo walks them back in order, Redo
// brings them again); a right-click on a shelf offers the shelf, its module and
// the run. Saved, the program ended and started again, the opened design holds
// the same parts with their sizes, the black shelf is drawn black and the order
// list gives the same articles and colours; a run naming a line the catalogue
// lacks still opens, and the log names the line. Pictures of the frame, the
// measuring dialog and the plan, front and 3D views are kept under the build
// folder.
TEST_F(quorvane_program, AWardrobeInteriorPlacedBehindSlidingDoorsFromTheVardun22FrameIsFilledColouredAndSaved)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "vardun22_frame.png";
    const fs::path measure = artifacts / "vardun22_measure.png";
    const fs::path front = artifacts / "vardun22_front.png";
    const fs::path plan = artifacts / "vardun22_plan.png";
    const fs::path window_3d = artifacts / "vardun22_3d.png";
    const fs::path reopened_front = artifacts / "vardun22_reopened_front.png";
    for (const fs::path& p : {frame_picture, measure, front, plan, window_3d, reopened_front,
                              artifacts / "vardun22_texts.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "vardun22.xml";
    const fs::path list_before = dir.path() / "vardun22_list_before.xml";
    const fs::path list_after = dir.path() / "vardun22_list_after.xml";
    // The front camera stands just before the doors, which the interiors page hides.
    const std::string front_view = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 266; wait 300; "
                                   "clickat render_panel 610 266; wait 1000; ";
    // Each state reads the pixel where a shelf of the middle module shows,
    // a point of the back wall behind it (there when the run is undone too).
    const std::string state = "design; parts qrv_shelf; parts qrv_rod; parts qrv_variable_size_drawer; "
                              "pixel render_panel " +
                              pixel_of("std_wall", 0, 0.4846, 0.5, 0) + "; ";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    script =
        draw_top_hung_system +
        "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
        "showtab frCatRundvik1; wait 800; picture frCatRundvik1 " +
        frame_picture.string() + "; texts vardun22_texts.txt; " +
        // The run: three modules from wall to wall against the back wall.
        "click frCatRundvik1/sbInteriorPrecise; wait 300; moveto render_panel 610 126; wait 300; "
        "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait "
        "800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 3500; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
        "picture modal " +
        measure.string() + "; click fInteriorMeasure/sbOK; await none; wait 800; " + front_view + state +
        // A shelf in the left module.
        "click frCatRundvik1/sbShelf; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.49, 0.59, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.51, 0.58, 0.5)) +
        "wait 500; rclickat render_panel 441 200; wait 500; " + state +
        // A rod with its hangers in the middle module: two clicks.
        "clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 35; wait 300; "
        "click frCatRundvik1/sbRod; wait 300; popup; item miAluRod; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 1, 0.47, 0.75, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.49, 0.74, 0.5)) +
        "wait 300; " + click_from(pixel_of("qrv_rundvik_module", 1, 0.52, 0.73, 0.5)) +
        "wait 500; "
        "rclickat render_panel 610 142; wait 500; " +
        state +
        // A drawer in the right module.
        "clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
        "click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 2, 0.48, 0.09, 0.5),
                  pixel_of("qrv_rundvik_module", 2, 0.5, 0.08, 0.5)) +
        "wait 500; "
        "rclickat render_panel 783 382; wait 500; " +
        state +
        // Black from the first colour group onto a shelf of the middle module.
        "showtab frCatRundvik1/tsColors; wait 500; click frCatRundvik1/swatch_COL_A001_ZWART; wait 300; " +
        click_from(pixel_of("qrv_rundvik_module", 1, 0.45, 0.5, 0.5),
                   pixel_of("qrv_rundvik_module", 1, 0.49, 0.5, 0.5)) +
        "wait 800; "
        "rclickat render_panel " +
        pixel_of("qrv_rundvik_module", 1, 0.49, 0.44, 0.5) + "; wait 500; " + state + "moveto render_panel " +
        pixel_of("qrv_rundvik_module", 0, 0.49, 0.66, 0.5) + "; wait 300; rclickat render_panel " +
        pixel_of("qrv_shelf", 5, 0.51, 0.5, 0.5) +
        "; wait 800; popup; key Escape; "
        "wait 300; "
        "trigger aUndo; wait 600; " +
        state + "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aRedo; wait 600; trigger aRedo; wait 600; trigger aRedo; wait 600; trigger aRedo; wait 600; "
        "trigger aRedo; wait 800; " +
        state + "picture render_panel " + front.string() + "; " + export_list + list_before.string() +
        "; key Return; await none; wait 500; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        design.string() +
        "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Test hook: picture saved: " + measure.string(),
                                                   "Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: trigger aSaveAs"}),
              "");
    // Every caption, hint and menu item of the frame is translated.
    const std::vector<std::string> texts = artifact_lines("vardun22_texts.txt");
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tACC_", "\tPRN_", "\tUIGEN_", "\tCOL_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }
    const std::string run_line =
        "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN rotation 0.000000 at 0,0 size 35000,";
    // The state after each action (1 run, 2 shelf, 3 rod, 4 drawer, 5 colour),
    // after each undo (6 to 10) and after the redos (11).
    struct counts
    {
        std::size_t shelves;
        std::size_t rods;
        std::size_t drawers;
    };
    std::vector<counts> seen;
    std::vector<bool> runs;
    std::vector<bool> dark;
    for (int n = 1; n <= 11; ++n) {
        seen.push_back({parts_logged(made.log, "qrv_shelf", n), parts_logged(made.log, "qrv_rod", n),
                        parts_logged(made.log, "qrv_variable_size_drawer", n)});
        const std::vector<std::string> top = step_lines(made.log, "design", n);
        runs.push_back(std::any_of(top.begin(), top.end(),
                                   [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }));
        const std::vector<std::string> pixel = pixel_read(made.log, n);
        ASSERT_FALSE(pixel.empty()) << n;
        int r = 0;
        int g = 0;
        int b = 0;
        ASSERT_EQ(std::sscanf(pixel.front().c_str(), "pixel render_panel %*d %*d: %d,%d,%d", &r, &g, &b), 3)
            << pixel.front();
        dark.push_back(r + g + b < 200);
    }
    ASSERT_GT(seen[0].shelves, 0u) << "the run's modules come with their shelves";
    const std::size_t filled = seen[0].shelves;
    const std::vector<std::array<std::size_t, 3>> wanted = {
        {filled, 0, 0},     {filled + 1, 0, 0}, {filled + 1, 1, 0}, {filled + 1, 1, 1}, {filled + 1, 1, 1},
        {filled + 1, 1, 1}, {filled + 1, 1, 0}, {filled + 1, 0, 0}, {filled, 0, 0},     {0, 0, 0},
        {filled + 1, 1, 1}};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ((std::array<std::size_t, 3>{seen[i].shelves, seen[i].rods, seen[i].drawers}), wanted[i])
            << "state " << i + 1 << ": shelves, rods, drawers";
    }
    EXPECT_EQ(runs, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, true}));
    EXPECT_EQ(dark, (std::vector<bool>{false, false, false, false, true, false, false, false, false, false, true}))
        << "the colour comes with its action and goes with its undo";
    // The rod came with its hangers; the drawer and the shelf sit in their modules.
    EXPECT_EQ(zeltest::missing_in_order(made.log,
                                        {"Test hook: popup: miAluRod=Clothes rod, aluminium | "
                                         "miLacqueredRod=Clothes rod, lacquered"}),
              "");
    const auto menu = std::find_if(made.log.begin(), made.log.end(), [](const std::string& l) {
        return l.find("Test hook: popup: >menu_qrv_shelf=") != std::string::npos;
    });
    ASSERT_NE(menu, made.log.end()) << "a right-click on a shelf offers its menus";
    EXPECT_NE(menu->find(" | >menu_qrv_rundvik_module="), std::string::npos) << *menu;
    EXPECT_GT(menu->find(" | >menu_qrv_rundvik_interior="), menu->find(">menu_qrv_rundvik_module=")) << *menu;

    ASSERT_TRUE(fs::exists(design));
    ASSERT_TRUE(fs::exists(list_before));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"qrv_rundvik_interior", "qrv_rundvik_module", "qrv_shelf", "qrv_rod",
                             "qrv_clothes_hanger", "qrv_variable_size_drawer", "COL_A001_ZWART", "qrv_system"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }

    script = "wait 2500; " + state + "picture render_panel " + plan.string() + "; " + front_view +
             "picture render_panel " + reopened_front.string() + "; pixel render_panel " +
             pixel_of("qrv_rundvik_module", 1, 0.45, 0.5, 0.5) + "; " + export_list + list_after.string() +
             "; key Return; await none; wait 500; trigger aPerspectiveView; await QDialog; "
             "wait 2000; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(parts_logged(opened.log, "qrv_shelf", 1), filled + 1);
    EXPECT_EQ(parts_logged(opened.log, "qrv_rod", 1), 1u);
    EXPECT_EQ(parts_logged(opened.log, "qrv_variable_size_drawer", 1), 1u);
    // The same parts at the same heights and sizes.
    for (const char* type : {"qrv_shelf", "qrv_rod", "qrv_variable_size_drawer"}) {
        std::vector<std::string> before = step_lines(made.log, std::string("parts ") + type, 11);
        std::vector<std::string> after = step_lines(opened.log, std::string("parts ") + type, 1);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << type;
    }
    const std::vector<std::string> top = step_lines(opened.log, "design", 1);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }))
        << ::testing::PrintToString(top);
    const std::vector<std::string> pixel = pixel_read(opened.log, 2);
    ASSERT_FALSE(pixel.empty());
    int r = 0;
    int g = 0;
    int b = 0;
    ASSERT_EQ(std::sscanf(pixel.front().c_str(), "pixel render_panel %*d %*d: %d,%d,%d", &r, &g, &b), 3);
    EXPECT_LT(r + g + b, 200) << "the shelf is drawn black again: " << pixel.front();
    // The same articles: the run's sides, shelves and plinths, the rod and the drawer.
    ASSERT_TRUE(fs::exists(list_after));
    const std::vector<std::string> articles = article_rows(list_before);
    EXPECT_EQ(article_rows(list_after), articles);
    for (const char* code : {"|MS-STD|", "|SH-", "|PL-STD|", "|FT-ROD-ALU|", "|VD-H1|", "shelf|A001|"}) {
        EXPECT_TRUE(std::any_of(articles.begin(), articles.end(),
                                [&](const std::string& row) { return row.find(code) != std::string::npos; }))
            << code << " in " << ::testing::PrintToString(articles);
    }
    for (const run_result* run_of : {&made, &opened}) {
        for (const std::string& line : run_of->log) {
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }

    // The design's run names a line the catalogue does not hold: it opens,
    // drawn, with the run and its parts, the log names the line, and one
    // message tells the user what was repaired.
    std::string text = zeltest::read_file(design);
    const std::string line_key = "<interior_info>rundvik</interior_info>";
    const std::size_t at = text.find(line_key);
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, text.find("qrv_rundvik_module")) << "the run's own key comes first";
    text.replace(at, line_key.size(), "<interior_info>line_from_elsewhere</interior_info>");
    zeltest::write_file(design, text);
    const fs::path unknown_line = artifacts / "vardun22_unknown_line.png";
    fs::remove(unknown_line);
    script = "await QMessageBox; wait 500; dialog; key Return; await none; wait 1000; design; parts qrv_shelf; " +
             front_view + "picture render_panel " + unknown_line.string() + "; trigger aExit; wait 500; dialog";
    const run_result unknown = run("'" + design.string() + "'", -1);
    EXPECT_EQ(unknown.status, 0) << unknown.output;
    const auto told = std::find_if(unknown.log.begin(), unknown.log.end(), [](const std::string& l) {
        return l.find("Test hook: dialog QMessageBox") != std::string::npos;
    });
    ASSERT_NE(told, unknown.log.end()) << "the repairs are told";
    EXPECT_NE(told->find("values that were not right were repaired"), std::string::npos) << *told;
    // The message's lines follow in the log: the file, then what was repaired.
    std::string message;
    for (auto l = told + 1; l != unknown.log.end() && l->find("Test hook:") == std::string::npos; ++l) {
        message += *l + "\n";
    }
    EXPECT_NE(message.find(design.string()), std::string::npos) << message;
    // The source is named once, above; the line names the run as the user sees it.
    EXPECT_NE(message.find("\n- Cabinet 22 mm, interior info: "), std::string::npos)
        << "the source is named once, above: " << message;
    EXPECT_EQ(message.find("qrv_rundvik_interior"), std::string::npos) << "no type of the file: " << message;
    EXPECT_NE(message.find("no product line \"line_from_elsewhere\""), std::string::npos) << message;
    EXPECT_EQ(parts_logged(unknown.log, "qrv_shelf", 1), filled + 1);
    EXPECT_TRUE(std::any_of(unknown.log.begin(), unknown.log.end(), [](const std::string& l) {
        return l.find("no product line \"line_from_elsewhere\"") != std::string::npos;
    }));
    EXPECT_EQ(zeltest::missing_in_order(unknown.log, {"Test hook: design: qrv_rundvik_interior ",
                                                      "Test hook: picture saved: " + unknown_line.string()}),
              "");
    for (const fs::path& p : {frame_picture, measure, front, plan, window_3d, reopened_front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The status line's two panels as the n-th "status" step after the note logged them.
std::string status_after(const std::vector<std::string>& log, const std::string& mark)
{
    bool seen = false;
    for (const std::string& line : log) {
        seen = seen || line.find("Test hook: note " + mark) != std::string::npos;
        if (const std::size_t at = line.find("Test hook: status: "); seen && at != std::string::npos) {
            return line.substr(at + 19);
        }
    }
    return "(no status after " + mark + ")";
}

// The road behind the sliding doors as a salesperson walks it, with the mouse:
// an Ostrel top-hung system between the walls of the 3500 mm room, then the
// Vardun 22 mm run. A click beyond the back wall opens no measuring dialog and
// the status line says why; a click on the floor before the back wall opens
// it with the free width in front of that wall (its 3500 mm, from the left
// wall).
// In the front view the status line names the module under the single drawer
// by its name; the three doors can slide clear of the drawer in the right
// module, so it is placed, and no shelf of any module goes (its level, 348 +
// 5 + 22 mm, lies below the second shelf at 466 mm). Black from the first
// colour group clicked 3 pixels above a shelf seen edge-on colours that
// shelf. No status line shows a part's id. Pictures of each stage are kept
// under the build folder.
TEST_F(quorvane_program, TheRunBehindTheDoorsIsMeasuredFromTheWallNamesItsPartsAndColoursTheShelfBesideTheClick)
{
    const fs::path beyond = english_with_picture("road_doors_click_beyond.png");
    const fs::path measure = english_with_picture("road_doors_measure.png");
    const fs::path drawer = english_with_picture("road_doors_drawer.png");
    const fs::path coloured = english_with_picture("road_doors_coloured.png");
    const std::string front_view = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 266; wait 300; "
                                   "clickat render_panel 610 266; wait 1000; ";
    script =
        draw_top_hung_system +
        "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
        "showtab frCatRundvik1; wait 800; "
        "click frCatRundvik1/sbInteriorPrecise; wait 300; moveto render_panel 610 35; wait 300; "
        "moveto render_panel 612 37; wait 300; clickat render_panel 612 37; wait 1000; note beyond; status; "
        "dialog; picture render_panel " +
        beyond.string() +
        "; "
        "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
        "clickat render_panel 612 127; await fInteriorMeasure; wait 800; note measure; "
        "value fInteriorMeasure/eWidth; value fInteriorMeasure/eDistLeft; picture modal " +
        measure.string() +
        "; click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; " +
        front_view +
        "note placed; parts qrv_shelf; "
        "clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
        "click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; moveto render_panel " +
        pixel_of("qrv_rundvik_module", 2, 0.48, 0.09, 0.5) + "; wait 300; moveto render_panel " +
        pixel_of("qrv_rundvik_module", 2, 0.5, 0.08, 0.5) +
        "; wait 800; note hover; status; picture render_panel " + drawer.string() +
        "; clickat render_panel " + pixel_of("qrv_rundvik_module", 2, 0.5, 0.08, 0.5) +
        "; wait 800; note clicked; parts qrv_variable_size_drawer; "
        "parts qrv_shelf; key Escape; wait 300; "
        "showtab frCatRundvik1/tsColors; wait 500; click frCatRundvik1/swatch_COL_A001_ZWART; wait 300; " +
        click_from(pixel_of("qrv_rundvik_module", 1, 0.45, 0.5, 0.5),
                   pixel_of("qrv_rundvik_module", 1, 0.49, 0.5, 0.5)) +
        "wait 800; pixel render_panel " + pixel_of("std_wall", 0, 0.4846, 0.5, 0) +
        "; picture render_panel " + coloured.string() +
        "; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const auto has_after = [&](const std::string& mark, const std::string& what) {
        bool seen = false;
        for (const std::string& line : r.log) {
            seen = seen || line.find("Test hook: note " + mark) != std::string::npos;
            if (seen && line.find(what) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Beyond the back wall: told, no dialog.
    EXPECT_NE(status_after(r.log, "beyond").find("cannot stand outside the room: click on the floor of the room or on a wall."),
              std::string::npos)
        << status_after(r.log, "beyond");
    EXPECT_TRUE(has_after("beyond", "Test hook: no dialog"));
    // On the floor: the wall's free 3500 mm, from the left wall.
    EXPECT_TRUE(has_after("measure", "Test hook: value fInteriorMeasure/eWidth: 3500"));
    EXPECT_TRUE(has_after("measure", "Test hook: value fInteriorMeasure/eDistLeft: 0"));
    // The module under the drawer by its name; the drawer placed, every shelf kept.
    EXPECT_EQ(status_after(r.log, "hover"), " | 22 mm cabinet module");
    EXPECT_EQ(parts_logged(r.log, "qrv_variable_size_drawer", 1), 1u);
    const std::size_t shelves = parts_logged(r.log, "qrv_shelf", 1);
    ASSERT_GT(shelves, 0u) << "the run's modules come with their shelves";
    EXPECT_EQ(parts_logged(r.log, "qrv_shelf", 2), shelves);
    // The shelf beside the click is black.
    const std::vector<std::string> pixel = pixel_read(r.log, 1);
    ASSERT_FALSE(pixel.empty());
    int red = 0;
    int green = 0;
    int blue = 0;
    ASSERT_EQ(std::sscanf(pixel.front().c_str(), "pixel render_panel %*d %*d: %d,%d,%d", &red, &green, &blue),
              3)
        << pixel.front();
    EXPECT_LT(red + green + blue, 200) << pixel.front();
    for (const std::string& line : r.log) {
        if (line.find("Test hook: status: ") != std::string::npos) {
            EXPECT_EQ(line.find("->"), std::string::npos) << "no ids on the status line: " << line;
        }
        EXPECT_TRUE(line.find("Test hook: no ") == std::string::npos || line.find("Test hook: no dialog") != std::string::npos)
            << line;
        EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
    }
    for (const fs::path& p : {beyond, measure, drawer, coloured}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
    if (HasFailure()) {
        for (const std::string& line : r.log) {
            std::cerr << line << "\n";
        }
    }
}

// The colour of every segment a step "parts qrv_segment" logged, one list per step.
std::vector<std::vector<std::string>> segment_colours(const std::vector<std::string>& log)
{
    std::vector<std::vector<std::string>> steps;
    for (const std::string& line : log) {
        if (line.find("Test hook: parts qrv_segment") != std::string::npos) {
            steps.emplace_back();
        } else if (const std::size_t at = line.find("Test hook: part: qrv_segment "); at != std::string::npos &&
                                                                                        !steps.empty()) {
            const std::size_t colour = line.find(" colour ", at);
            steps.back().push_back(colour == std::string::npos ? "?" : line.substr(colour + 8));
        }
    }
    return steps;
}

// The right-click menus and the colouring tool as a user meets them: a
// sliding-door system drawn between the two walls of the room and an end side
// against the back wall; a right click on a door in the plan shows the
// segment's, the door's and the system's submenus and "Add remark", which puts
// a remark on the system. A mirror of the Ostrel frame's colour page makes the
// colouring tool: its cursor says "not allowed" over the end side in the plan
// and "allowed" over a door in the front view; with black, a click paints the
// segment under it, and a right press on a door shows the system's colour
// item, whose "UIGEN_COLOR_ALL" paints every segment and ends the tool. The
// system's delete then Undo brings it back with its colours; saved, the
// program ended and started on the file, the colours are there. Pictures of
// the menus, the front view, the plan and the 3D window are kept under the
// build folder.
TEST_F(quorvane_program, TheDoorMenusRemarkAndColouringToolPaintTheDoorsAndTheDesignKeepsThem)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path door_menu = artifacts / "colour_scenario_door_menu.png";
    const fs::path colour_menu = artifacts / "colour_scenario_colour_menu.png";
    const fs::path plan = artifacts / "colour_scenario_plan.png";
    const fs::path front = artifacts / "colour_scenario_front.png";
    const fs::path window_3d = artifacts / "colour_scenario_3d.png";
    const fs::path reopened = artifacts / "colour_scenario_reopened.png";
    for (const fs::path& p : {door_menu, colour_menu, plan, front, window_3d, reopened}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "coloured_doors.xml";
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; "
             "click frOstrelDoors1/frDoors1/sbEndSide; wait 500; "
             "item frOstrelDoors1/frDoors1/pmEndSides/miboard_interiornew19mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; parts qrv_segment; "
             "rclickat render_panel 486 236; wait 800; popup; screen " + door_menu.stem().string() + "; "
             "item UICM_ADD_REMARK; await fInputRemark; wait 500; type Soft close; wait 300; "
             "click fInputRemark/sbOk; await none; wait 800; "
             "showtab frOstrelDoors1/pnlColors; wait 600; choose frOstrelDoors1/lbColorGroup Clear mirror; wait 600; "
             "click frOstrelDoors1/swatch_COL_M001_SPIEGEL_BLANK; wait 500; "
             "moveto render_panel 698 60; wait 300; moveto render_panel 699 60; wait 300; cursor; " +
             door_system_front_view_steps +
             "click frOstrelDoors1/swatch_COL_M001_SPIEGEL_BLANK; wait 500; "
             "moveto render_panel 437 250; wait 300; moveto render_panel 438 250; wait 300; cursor; "
             "choose frOstrelDoors1/lbColorGroup Plain melamine; wait 600; "
             "click frOstrelDoors1/swatch_COL_A001_ZWART; wait 500; "
             "moveto render_panel 437 250; wait 300; clickat render_panel 437 250; wait 800; parts qrv_segment; "
             "rclickat render_panel 684 250; wait 800; popup; item color_qrv_system; wait 500; popup; "
             "screen " + colour_menu.stem().string() + "; item UIGEN_COLOR_ALL; wait 800; parts qrv_segment; state; "
             "rclickat render_panel 602 250; wait 800; popup; item menu_qrv_system; wait 500; popup; item UIGEN_DELETE; "
             "wait 800; design; trigger aUndo; wait 800; design; parts qrv_segment; "
             "picture render_panel " + front.string() + "; trigger aTopView; wait 800; "
             "picture render_panel " + plan.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; "
             "picture Form3D " + window_3d.string() + "; key Escape; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_end_side ",
                          "Test hook: popup: >menu_qrv_segment=Segment 1 | >menu_qrv_ostrel_h_door=Sliding door | "
                          ">menu_qrv_system=Sliding-door system | UICM_ADD_REMARK=Add remark",
                          "Test hook: click fInputRemark/sbOk", "Test hook: click frOstrelDoors1/swatch_COL_A001_ZWART",
                          "Test hook: popup: >color_qrv_system=Sliding-door system",
                          "Test hook: popup: UIGEN_COLOR_ALL=Everything in this colour | "
                          "UIGEN_COLOR_SAME_TYPE=All parts of this kind in this colour",
                          "Test hook: item UIGEN_COLOR_ALL", "Test hook: item UIGEN_DELETE", "Test hook: trigger aUndo",
                          "Test hook: picture saved: " + plan.string(),
                          "Test hook: picture saved: " + window_3d.string()}),
              "");
    // The cursor over a door and over the end side.
    std::vector<std::string> cursors;
    for (const std::string& line : r.log) {
        if (const std::size_t at = line.find("Test hook: cursor: "); at != std::string::npos) {
            cursors.push_back(line.substr(at + 19));
        }
    }
    EXPECT_EQ(cursors, (std::vector<std::string>{"cur_brush_not_allowed", "cur_brush_allowed"}))
        << "over the end side, then over a door";
    const auto steps = segment_colours(r.log);
    ASSERT_EQ(steps.size(), 4u) << "placed, one click, all, after the delete's Undo";
    const auto count = [](const std::vector<std::string>& colours, const std::string& colour) {
        return std::count(colours.begin(), colours.end(), colour);
    };
    const auto segments = static_cast<long>(steps[0].size());
    ASSERT_GE(segments, 2);
    EXPECT_EQ(count(steps[0], "COL_A001_ZWART"), 0);
    EXPECT_EQ(count(steps[1], "COL_A001_ZWART"), 1) << "the click paints the segment under it";
    EXPECT_EQ(count(steps[2], "COL_A001_ZWART"), segments) << "every door's segments";
    EXPECT_EQ(count(steps[3], "COL_A001_ZWART"), segments) << "Undo of the delete brings the colours back";
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item UIGEN_COLOR_ALL", "Test hook: state: "}), "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (line.find("Test hook: popup: ") != std::string::npos) {
            for (const char* raw : {"=UI", "=GT_", "=ODN_", "=&UI"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << "a raw key: " << line;
            }
        }
    }
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("Soft close"), std::string::npos) << "the remark is saved";

    script = "wait 2500; design; parts qrv_segment; picture render_panel " + reopened.string() + "; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    const auto reopened_steps = segment_colours(opened.log);
    ASSERT_EQ(reopened_steps.size(), 1u);
    EXPECT_EQ(count(reopened_steps[0], "COL_A001_ZWART"), segments) << "the colours come back from the file";
    for (const fs::path& p : {door_menu, colour_menu, plan, front, window_3d, reopened}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The end side's entries as a user meets them: a sliding-door system drawn
// between the walls of the room and an end side against the back wall; a
// right click on the end side in the plan shows its submenu with the delete,
// sizes, edge-banding and distance entries in translated texts (a picture
// kept under the build folder); the distance entry starts the distance tool
// with the end side picked, a click on the system opens the distance dialog,
// and Cancel leaves the end side where it stood; the sizes entry opens the
// measuring dialog on it, whose Cancel leaves it too (pictures of both
// dialogs kept). A right click on the system shows its delete,
// which takes the system away with its wall attachments in one step: Undo
// brings them back.
TEST_F(quorvane_program, TheEndSidesDistanceEntryOpensTheDistanceDialogAndTheSystemGoesWithItsAttachments)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path end_side_menu = artifacts / "end_side_menu.png";
    const fs::path dialog = artifacts / "end_side_distance_dialog.png";
    const fs::path sizes = artifacts / "end_side_sizes_dialog.png";
    for (const fs::path& p : {end_side_menu, dialog, sizes}) {
        fs::remove(p);
    }
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; "
             "click frOstrelDoors1/frDoors1/sbEndSide; wait 500; "
             "item frOstrelDoors1/frDoors1/pmEndSides/miboard_interiornew19mm; wait 500; "
             "moveto render_panel 698 60; wait 300; clickat render_panel 698 60; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "rclickat render_panel 698 60; wait 800; popup; item menu_qrv_end_side; wait 500; popup; "
             "screen " + end_side_menu.stem().string() + "; item UIGEN_SET_DISTANCE_TO; wait 500; "
             "moveto render_panel 602 237; wait 300; clickat render_panel 602 237; await FormEditDistance; wait 500; "
             "picture FormEditDistance " + dialog.string() + "; click FormEditDistance/sbCancel; await none; "
             "wait 500; design; "
             "rclickat render_panel 698 60; wait 800; item menu_qrv_end_side; wait 500; item UIGEN_EDIT_SIZES; "
             "await fInteriorMeasure; wait 500; picture fInteriorMeasure " + sizes.string() + "; "
             "click fInteriorMeasure/sbCancel; await none; wait 500; design; "
             "rclickat render_panel 602 237; wait 800; popup; item menu_qrv_system; wait 500; popup; "
             "item UIGEN_DELETE; wait 800; design; trigger aUndo; wait 800; design; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_end_side ", "Test hook: item menu_qrv_end_side",
                          "Test hook: popup: UIGEN_DELETE=&Delete | UIGEN_EDIT_SIZES=Edit sizes | UICM_EDGE_BANDING",
                          "Test hook: item UIGEN_SET_DISTANCE_TO", "Test hook: clickat render_panel 602 237",
                          "Test hook: picture saved: " + dialog.string(), "Test hook: click FormEditDistance/sbCancel",
                          "Test hook: item UIGEN_EDIT_SIZES", "Test hook: picture saved: " + sizes.string(),
                          "Test hook: click fInteriorMeasure/sbCancel",
                          "Test hook: item menu_qrv_system", "Test hook: item UIGEN_DELETE",
                          "Test hook: trigger aUndo"}),
              "");
    // The end side's submenu ends with the distance entry.
    bool listed = false;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: popup: UIGEN_DELETE=&Delete | UIGEN_EDIT_SIZES=Edit sizes | UICM_EDGE_BANDING") !=
            std::string::npos) {
            listed = true;
            EXPECT_NE(line.find(" | UICM_EDGE_BANDING=Edge banding | UIGEN_SET_DISTANCE_TO="), std::string::npos)
                << line;
        }
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (line.find("Test hook: popup: ") != std::string::npos) {
            for (const char* raw : {"=UI", "=GT_", "=ODN_", "=&UI"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << "a raw key: " << line;
            }
        }
    }
    EXPECT_TRUE(listed);
    // The designs seen: after the end side, after the dialog's Cancel, after
    // the system's delete and after its Undo, as the lines of each.
    std::vector<std::vector<std::string>> designs;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: design") != std::string::npos &&
            line.find("Test hook: design: ") == std::string::npos) {
            designs.emplace_back();
        } else if (const std::size_t at = line.find("Test hook: design: "); at != std::string::npos &&
                                                                             !designs.empty()) {
            designs.back().push_back(line.substr(at + 19));
        }
    }
    ASSERT_EQ(designs.size(), 5u);
    const auto of_class = [](const std::vector<std::string>& design, const std::string& class_id) {
        return std::count_if(design.begin(), design.end(),
                             [&](const std::string& line) { return line.rfind(class_id + " ", 0) == 0; });
    };
    EXPECT_EQ(designs[1], designs[0]) << "Cancel leaves the end side where it stood";
    EXPECT_EQ(designs[2], designs[0]) << "so does the sizes dialog's Cancel";
    designs.erase(designs.begin() + 1);
    const auto attachments = [](const std::vector<std::string>& design) {
        return std::count_if(design.begin(), design.end(),
                             [](const std::string& line) { return line.find("wall_attachment ") != std::string::npos; });
    };
    EXPECT_EQ(attachments(designs[0]), 2) << ::testing::PrintToString(designs[0]);
    EXPECT_EQ(of_class(designs[2], "qrv_system"), 0);
    EXPECT_EQ(attachments(designs[2]), 0) << "the system goes with its wall attachments";
    EXPECT_EQ(of_class(designs[2], "qrv_end_side"), 1) << "the end side stays";
    EXPECT_EQ(designs[3], designs[0]) << "Undo brings them back";
    for (const fs::path& p : {end_side_menu, dialog, sizes}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
}

} // namespace main_quorvane_program_test


namespace main_quorvane_program_test {

// The QTX export as a user does it: the furnished room with the
// confirmation code "Q-1234" and a loose shelf added through the extra
// orderable objects, then Tools > QTX export, Export, OK. The memo lists the
// steps and the order lines it could not give a line item; the parts list
// lands in the qrv.ini export folder as ZELFN_Q-1234.xml, valid against the
// plug-in's schema; the dialog is kept as a picture.
TEST_F(quorvane_program, TheQtxExportWritesThePartsListOfTheDesignIntoTheExportFolder)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "qtx_export_dialog.png";
    fs::remove(shot);
    const fs::path folder = dir.path() / "qtx";
    fs::create_directories(folder);
    std::ofstream(root / "qrv.ini") << "[export]\nqtx_export_path=" << folder.string() << "\n";
    std::string text = zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "furnished_room.xml");
    const std::string empty_code = "<confirmation_code/>";
    ASSERT_NE(text.find(empty_code), std::string::npos);
    text.replace(text.find(empty_code), empty_code.size(), "<confirmation_code>Q-1234</confirmation_code>");
    const fs::path design = dir.path() / "qtx_room.xml";
    std::ofstream(design) << text;
    // A loose Rundvik shelf (the third line of the value list) from the extra orderable objects.
    script = "wait 2500; design; menu miTools; wait 500; item mi_extra_orderable_objects; await fExtraOrderableObjects; "
             "wait 500; clickat fExtraOrderableObjects/lvEOObjectTypes/qt_scrollarea_viewport 40 8; wait 300; "
             "click fExtraOrderableObjects/btnAdd; await fEOObjectEdit; wait 500; click fEOObjectEdit/cbxValue; "
             "wait 800; clickat fEOObjectEdit/cbxValue/cbxValueList/qt_scrollarea_viewport 30 55; wait 500; "
             "click fEOObjectEdit/sbOK; await fExtraOrderableObjects; wait 300; click fExtraOrderableObjects/sbOK; "
             "await none; extras; menu miTools; wait 500; item mi_qtx_export; await fQTXExport; wait 800; "
             "click btnExport; wait 2000; shot qtx_export_dialog; texts qtx_export_texts.txt; click sbOK; await none; wait 500; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item mi_qtx_export", "Test hook: await fQTXExport",
                                                "Test hook: click btnExport", "Test hook: click sbOK"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    const fs::path file = folder / "ZELFN_Q-1234.xml";
    ASSERT_TRUE(fs::exists(file)) << r.output;
    const std::string quoted = "'" + file.string() + "'";
    EXPECT_EQ(zeltest::command_output("xmllint --noout --schema '" ZEL_SOURCE_DATA_DIR "/plugin/qtx/qtx_order.xsd' " +
                                      quoted + " 2>&1"),
              file.string() + " validates\n");
    // The memo's lines in order: the room's four boards (two end sides, a fitting and a
    // floor panel, listed in the order's panelling) are line items; the accessory and the
    // loose shelf stand on order lines that list no design part, so they are told as not
    // processed and give no line item.
    const std::string texts = zeltest::read_file(artifacts / "qtx_export_texts.txt");
    EXPECT_NE(texts.find("mExport value\tOpbouwen stuklijst Verwerken stuklijst Object met qtx art-no I008 end_side_"),
              std::string::npos)
        << texts;
    EXPECT_NE(texts.find(" - Floor panel Niet verwerkte regel: Pull-out tie rack "
                         "Niet verwerkte regel: 22 mm Loose shelf Opgeslagen: " + file.string() + "\n"),
              std::string::npos)
        << texts;
    EXPECT_NE(texts.find("leOrderNr value\tQ-1234\n"), std::string::npos) << texts;
    EXPECT_EQ(zeltest::command_output("xmllint --xpath 'count(//LINE_ITEM)' " + quoted + " 2>&1"), "4\n");
    EXPECT_EQ(zeltest::command_output("xmllint --xpath 'name(/ORDER/*[1])' " + quoted + " 2>&1"), "VERSION_INFO\n");
    fs::copy_file(file, artifacts / "ZELFN_Q-1234.xml", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(fs::exists(shot));
}

// The QTX export folder of qrv.ini names a file: Export writes nothing and
// tells it in a message box in the program's language (German here), which
// the user closes; the dialog stays and closes with OK.
TEST_F(quorvane_program, AQtxExportFolderThatIsAFileIsToldInAMessageInTheLanguage)
{
    set_language("German");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "qtx_export_refused.png";
    fs::remove(shot);
    const fs::path not_a_folder = dir.path() / "qtx_is_a_file";
    std::ofstream(not_a_folder) << "a file";
    std::ofstream(root / "qrv.ini") << "[export]\nqtx_export_path=" << not_a_folder.string() << "\n";
    std::string text = zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "furnished_room.xml");
    const std::string empty_code = "<confirmation_code/>";
    ASSERT_NE(text.find(empty_code), std::string::npos);
    text.replace(text.find(empty_code), empty_code.size(), "<confirmation_code>Q-1234</confirmation_code>");
    const fs::path design = dir.path() / "qtx_room.xml";
    std::ofstream(design) << text;
    script = "wait 2500; design; menu miTools; wait 500; item mi_qtx_export; await fQTXExport; wait 800; "
             "click btnExport; await QMessageBox; wait 500; dialog; shot qtx_export_refused; key Return; wait 500; "
             "click sbOK; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: item mi_qtx_export", "Test hook: click btnExport",
                          "Test hook: dialog QMessageBox 'Fehler': Nicht gespeichert: Der Exportordner ist eine "
                          "Datei, kein Ordner: " + not_a_folder.string(),
                          "Test hook: click sbOK"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    EXPECT_EQ(zeltest::read_file(not_a_folder), "a file");
    EXPECT_FALSE(fs::exists(dir.path() / "ZELFN_Q-1234.xml"));
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// File > Print of the furnished room with the order drawings only (the
// order list switched off), to a PDF file: the drawing sections that the
// dialog lists reach the catalogue's order drawings, whose floor plan
// ("Top view", with the walls' widths) fills the page; the first page is
// kept as a picture.
TEST_F(quorvane_program, TheOrderDrawingsPrintTheFloorPlanOfTheSwitchedOnSections)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "order_drawings";
    fs::create_directories(artifacts);
    for (const char* name : {"order_drawings_dialog.png", "order_drawings_page-1.png", "order_drawings_texts.txt"}) {
        fs::remove(artifacts / name);
    }
    const fs::path design = fixture_design("furnished_room.xml");
    const fs::path pdf = home / "drawings.pdf";
    script = "wait 2500; trigger aPrint; await fPrint; click fPrint/cbOrderList; choose fPrint/cbPrinters PDF file; "
             "wait 700; checked fPrint/cbDrawings; checked fPrint/cbOrderList; "
             "shot order_drawings_dialog; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() +
             "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: checked fPrint/cbDrawings: yes",
                                                "Test hook: checked fPrint/cbOrderList: no",
                                                "Test hook: click fPrint/sbPrint", "Print: job printed"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(pdf)) << r.output;
    const std::string info = command_output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("\nPages: +([0-9]+)\n"))) << info;
    EXPECT_GE(std::stoi(pages[1]), 1) << info;
    const std::string text = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    // The floor plan of the first section, titled, with its walls' widths.
    EXPECT_NE(text.find("Top view"), std::string::npos) << text;
    EXPECT_NE(text.find("3500"), std::string::npos) << text;
    command_output("pdftoppm -r 50 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "order_drawings_page").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "order_drawings_page-1.png"));
}

// A frame's interior with back panels against the back wall of the 3500 mm
// room, from its left wall: its width (wall to wall unless given) and
// distances typed in the measuring dialog; `before_ok` runs in the dialog before OK.
std::string back_wall_run_steps(const std::string& frame, const std::string& before_ok, int width = 3500)
{
    return "click " + frame + "/sbInteriorBackwallPrecise; wait 300; moveto render_panel 610 126; wait 300; "
           "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
           "click fInteriorMeasure/eWidth; key SelectAll; type " + std::to_string(width) + "; key Tab; "
           "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
           "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; " +
           before_ok + "click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// A Rundvik run with back panels placed from the Vardun 22 mm frame against
// the back wall (its width typed in the measuring dialog) and saved; the
// design, given the confirmation code "Q-1234", is opened again: Tools > QTX
// export > Export writes ZELFN_Q-1234.xml, valid against the schema, with a
// line item for the run's shelves, and tells its steps in order; then File >
// Print with the order drawings only puts the run's front view and top view,
// with their measures, on the PDF pages. The page with the interior is kept
// as a picture.
TEST_F(quorvane_program, ARundvikRunsPartsListIsExportedAndItsViewsPrintedWithTheOrderDrawings)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "interior_views";
    fs::create_directories(artifacts);
    for (const char* name : {"interior_qtx_texts.txt", "interior_views_page.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path design = dir.path() / "rundvik_run.xml";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; "
             + back_wall_run_steps("frCatRundvik1", "", 1800) + "design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    ASSERT_TRUE(fs::exists(design)) << placed.output;
    std::string text = zeltest::read_file(design);
    ASSERT_NE(text.find("qrv_rundvik_interior"), std::string::npos);
    ASSERT_NE(text.find("qrv_plinth"), std::string::npos);
    const std::regex code("<confirmation_code>[^<]*</confirmation_code>|<confirmation_code/>");
    ASSERT_TRUE(std::regex_search(text, code)) << "the order data are saved";
    text = std::regex_replace(text, code, "<confirmation_code>Q-1234</confirmation_code>");
    std::ofstream(design, std::ios::trunc) << text;

    const fs::path folder = dir.path() / "qtx";
    fs::create_directories(folder);
    std::ofstream(root / "qrv.ini") << "[export]\nqtx_export_path=" << folder.string() << "\n";
    const fs::path pdf = home / "interior_views.pdf";
    script = "wait 2500; design; menu miTools; wait 500; item mi_qtx_export; await fQTXExport; wait 800; "
             "click btnExport; wait 2000; texts " + (artifacts / "interior_qtx_texts.txt").string() +
             "; click sbOK; await none; wait 500; "
             "trigger aPrint; await fPrint; click fPrint/cbOrderList; choose fPrint/cbPrinters PDF file; "
             "wait 700; checked fPrint/cbDrawings; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() +
             "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: item mi_qtx_export", "Test hook: click btnExport",
                                                "Test hook: click sbOK", "Test hook: checked fPrint/cbDrawings: yes",
                                                "Test hook: click fPrint/sbPrint", "Print: job printed"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    // The parts list.
    const fs::path file = folder / "ZELFN_Q-1234.xml";
    ASSERT_TRUE(fs::exists(file)) << r.output;
    const std::string quoted = "'" + file.string() + "'";
    EXPECT_EQ(zeltest::command_output("xmllint --noout --schema '" ZEL_SOURCE_DATA_DIR "/plugin/qtx/qtx_order.xsd' " +
                                      quoted + " 2>&1"),
              file.string() + " validates\n");
    const std::string texts = zeltest::read_file(artifacts / "interior_qtx_texts.txt");
    const std::size_t memo = texts.find("mExport value\t");
    ASSERT_NE(memo, std::string::npos) << texts;
    const std::string memo_text = texts.substr(memo, texts.find('\n', memo) - memo);
    std::vector<std::size_t> at;
    // Built, then processed: the sides, back panels, shelves and plinths, the profiles told as not processed, saved.
    for (const std::string& step :
         {std::string("Opbouwen stuklijst"), std::string("Verwerken stuklijst"), std::string("Object met qtx art-no I001"),
          std::string("Object met qtx art-no I002"), std::string("Object met qtx art-no I003"),
          std::string("Object met qtx art-no I004"), std::string("Niet verwerkte regel: back-panel profile"),
          std::string("Opgeslagen: ") + file.string()}) {
        at.push_back(memo_text.find(step));
        EXPECT_NE(at.back(), std::string::npos) << step << " in " << memo_text;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << memo_text;
    // The twelve construction shelves of the two modules stand on one line item, the two bottom shelves on another.
    EXPECT_EQ(zeltest::command_output("xmllint --xpath 'count(//LINE_ITEM[ITEM_ID=\"I003\"])' " + quoted + " 2>&1"),
              "2\n");
    EXPECT_EQ(zeltest::command_output("xmllint --xpath 'string(//LINE_ITEM[ITEM_ID=\"I003\"][ORDER_LINE_TEXT="
                                      "\"22mm construction shelf\"]/QUANTITY)' " + quoted + " 2>&1"),
              "12\n");
    EXPECT_EQ(zeltest::command_output("xmllint --xpath 'string(//LINE_ITEM[ITEM_ID=\"I003\"][ORDER_LINE_TEXT="
                                      "\"22mm bottom shelf\"]/QUANTITY)' " + quoted + " 2>&1"),
              "2\n");
    fs::copy_file(file, artifacts / "ZELFN_Q-1234.xml", fs::copy_options::overwrite_existing);

    // The order drawings: the floor plan, then the run's views.
    ASSERT_TRUE(fs::exists(pdf)) << r.output;
    const std::string info = command_output("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("\nPages: +([0-9]+)\n"))) << info;
    const int count = std::stoi(pages[1]);
    EXPECT_GE(count, 2) << "the floor plan and the interior's page";
    const std::string all = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_EQ(raw_keys(all), std::vector<std::string>{}) << all;
    int interior_page = 0;
    for (int page = 1; page <= count && !interior_page; ++page) {
        const std::string one = command_output("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                               std::to_string(page) + " '" + pdf.string() + "' - 2>/dev/null");
        if (one.find("Front view") != std::string::npos) {
            interior_page = page;
            EXPECT_NE(one.find("Top view"), std::string::npos) << "the top view shares the page: " << one;
            EXPECT_NE(one.find("1800"), std::string::npos) << "the run's overall width: " << one;
        }
    }
    ASSERT_NE(interior_page, 0) << all;
    command_output("pdftoppm -r 50 -png -singlefile -f " + std::to_string(interior_page) + " -l " +
                   std::to_string(interior_page) + " '" + pdf.string() + "' '" +
                   (artifacts / "interior_views_page").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "interior_views_page.png"));
    fs::copy_file(pdf, artifacts / "interior_views.pdf", fs::copy_options::overwrite_existing);
}

// The high-hanging filling button of the Vardun 22 frame, then a click on
// the middle module of a run: the module gets its hanging rail as one undo
// step, the tool stays until the right button, and the design keeps the rail.
TEST_F(quorvane_program, TheVardun22FillingButtonFillsTheModuleUnderTheCursorInOneUndoStep)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path hover = artifacts / "vardun22_filling_hover.png";
    const fs::path filled = artifacts / "vardun22_filling_done.png";
    for (const fs::path& p : {hover, filled}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "vardun22_filling.xml";
    const std::string front_view = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 266; wait 300; "
                                   "clickat render_panel 610 266; wait 1000; ";
    const std::string state = "parts qrv_shelf; parts qrv_rod; ";
    script = draw_top_hung_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "showtab frCatRundvik1; wait 800; "
             "click frCatRundvik1/sbInteriorPrecise; wait 300; moveto render_panel 610 126; wait 300; "
             "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 3500; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; " +
             front_view + state +
             "showtab frCatRundvik1/tsModuleFilling; wait 500; click frCatRundvik1/sbFillingHighHang; wait 300; "
             "moveto render_panel 606 250; wait 300; moveto render_panel 610 254; wait 500; "
             "picture render_panel " + hover.string() + "; clickat render_panel 610 254; wait 800; " + state +
             "rclickat render_panel 610 254; wait 500; picture render_panel " + filled.string() + "; "
             "trigger aUndo; wait 600; " + state + "trigger aRedo; wait 800; " + state +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: click frCatRundvik1/sbFillingHighHang",
                                                   "Test hook: picture saved: " + hover.string(),
                                                   "Test hook: trigger aSaveAs"}),
              "");
    // The states: the run, filled, after the undo, after the redo.
    std::vector<std::array<std::size_t, 2>> seen;
    for (int n = 1; n <= 4; ++n) {
        seen.push_back({parts_logged(made.log, "qrv_shelf", n), parts_logged(made.log, "qrv_rod", n)});
    }
    ASSERT_GT(seen[0][0], 0u) << "the run's modules come with their shelves";
    EXPECT_EQ(seen[0][1], 0u);
    EXPECT_EQ(seen[1][1], 1u) << "the high hanging rail of the module under the cursor";
    EXPECT_EQ(seen[2], seen[0]) << "one undo step takes the filling back";
    EXPECT_EQ(seen[3], seen[1]);
    ASSERT_TRUE(fs::exists(design));
    EXPECT_NE(zeltest::read_file(design).find("qrv_rod"), std::string::npos);
}

// The interiors section of the order list as a salesperson gets it: a run with
// back panels placed against the back wall of a room template from the Vardun
// 22 mm frame (width and place typed in the measuring dialog) and coloured
// black from the colour menu, then File > Export > Order list: the run's
// table "A" gives its colour, depth, height and back panels, and its sides,
// shelves, back panels and plinths stand in the list with the seed's article
// codes and prices. The plan is kept as a picture.
TEST_F(quorvane_program, ARunWithBackPanelsFromTheVardun22FrameIsListedInTheOrderListWithItsTable)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "vardun22_order_plan.png";
    fs::remove(plan);
    const fs::path list = dir.path() / "vardun22_order.xml";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; "
             + back_wall_run_steps("frCatRundvik1", "", 1800) +
             // Black for the whole run: a swatch, then the colour menu's entry of the run.
             "showtab frCatRundvik1/tsColors; wait 500; click frCatRundvik1/swatch_COL_A001_ZWART; wait 300; "
             "moveto render_panel 475 83; wait 300; rclickat render_panel 476 84; wait 800; popup; "
             "item color_qrv_rundvik_interior; wait 500; popup; item UIGEN_COLOR_ALL; wait 800; "
             "design; picture render_panel " +
             plan.string() +
             "; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(list)) << r.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // 1800 mm in two modules: three sides, two back panels, the modules' filling
    // of six construction shelves and a bottom shelf each, two plinths and a
    // back-panel profile on every side.
    EXPECT_EQ(zeltest::missing_in_order(rows, {"Interior colour|A001|Interior depth|505 mm",
                                               "Interior height|2470 mm|Back panels|yes",
                                               "1.A|   3 |MS-STD|I001|22 mm module side (back-panel profile)||"
                                               "  22  x 2460  x  505 |    42.00|   126.00",
                                               "2.A|   2 |BP-STD|I002|Back panel|| 877  x 2460  x    8 |    28.00|    56.00",
                                               "3.A|  12 |SH-XXX|I003|22mm construction shelf|| 867  x   22  x  505 |"
                                               "    35.00|   420.00",
                                               "4.A|   2 |SH-XXX|I003|22mm bottom shelf|| 867  x   22  x  505 |    35.00|"
                                               "    70.00",
                                               "5.A|   2 |PL-STD|I004|22 mm plinth|| 867  x   67  x   22 |    18.00|    36.00",
                                               "6.A|   3 |BPP-ALU||Back-panel profile|||    11.00|    33.00",
                                               "||||Subtotal||||   741.00", "A001|Black||"}),
              "")
        << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    EXPECT_TRUE(fs::exists(plan));
}

// What a program run's "design", "nested" and "status" steps logged: the
// top-level objects, each nested object's line and how many objects of a
// type stand in a parent of a type ("<type> in <parent type>"). A status
// that tells of a refusal fails.
struct logged_design
{
    std::vector<std::string> top;
    std::vector<std::string> nested_lines;
    std::map<std::string, int> nested;
};

logged_design logged_design_of(const std::vector<std::string>& log)
{
    logged_design logged;
    for (const std::string& line : log) {
        if (const std::size_t at = line.find("Test hook: design: "); at != std::string::npos) {
            logged.top.push_back(line.substr(at + 19));
        } else if (const std::size_t in = line.find("Test hook: nested: "); in != std::string::npos) {
            const std::string what = line.substr(in + 19);
            logged.nested_lines.push_back(what);
            ++logged.nested[what.substr(0, what.find(" colour"))];
        } else if (const std::size_t st = line.find("Test hook: status: "); st != std::string::npos) {
            EXPECT_EQ(line.substr(st + 19), " | ") << "nothing refused";
        }
    }
    return logged;
}

// Two runs of `run_type` 1800 mm wide joined at the 3500 mm room's corner of
// W1 and W4 by a `corner_type`, as the design step logs them: the corner at
// the room's corner, L square; the back run from the end of its leg along
// W1, the left run (turned by 90 degrees) from W1 along W4 to the end of the
// other leg, each 1800 mm less the leg. The leg; 0 without a corner.
int expect_joined_at_the_corner(const std::vector<std::string>& top, const std::string& corner_type,
                                const std::string& run_type)
{
    std::string corner;
    std::string back_run;
    std::string left_run;
    for (const std::string& d : top) {
        if (d.rfind(corner_type + " ", 0) == 0) {
            corner = d;
        } else if (d.rfind(run_type + " ", 0) == 0 && d.find("rotation 0.0") != std::string::npos) {
            back_run = d;
        } else if (d.rfind(run_type + " ", 0) == 0 && d.find("rotation 90.0") != std::string::npos) {
            left_run = d;
        }
    }
    EXPECT_EQ(top.size(), 3u) << ::testing::PrintToString(top);
    int x = -1;
    int z = -1;
    int leg = 0;
    int across = 0;
    if (corner.empty() ||
        std::sscanf(corner.c_str() + corner.find(" at "), " at %d,%d size %d,%*d,%d", &x, &z, &leg, &across) != 4) {
        ADD_FAILURE() << "no corner: " << ::testing::PrintToString(top);
        return 0;
    }
    EXPECT_EQ(x, 0) << corner;
    EXPECT_EQ(z, 0) << corner;
    EXPECT_EQ(across, leg) << corner;
    EXPECT_GT(leg, 0) << corner;
    EXPECT_NE(back_run.find(" at " + std::to_string(leg) + ",0 size " + std::to_string(18000 - leg) + ","),
              std::string::npos)
        << back_run;
    EXPECT_NE(left_run.find(" at 0,18000 size " + std::to_string(18000 - leg) + ","), std::string::npos) << left_run;
    return leg;
}

// A second run joined to the first at the room's corner, as a user does it
// from the Vardun 22 mm frame: a run 1800 mm wide against the back wall from
// the left wall, then a second one clicked beside the left wall (the tool
// turns it with its back to that wall), 1800 mm wide, distance back 0 and
// distance left 0 typed. The first run does not stand in the measuring
// dialog's way: the second reaches the back wall, the two meet at a right
// angle and a corner module joins them at the corner. Each run keeps its
// outer end and gives up the corner's leg (L along both walls); the corner
// holds its corner side, the plinths of both legs, a back panel and corner
// shelves on the runs' raster (a bottom plate and six shelves, as each run's
// bottom shelf and six construction shelves), and the order list gives the
// corner's section with them. The plan is kept as a picture.
TEST_F(quorvane_program, ASecondRunPlacedAgainstTheFirstAtTheCornerIsJoinedByACornerModule)
{
    const fs::path plan = english_with_picture("corner_join_plan.png");
    const fs::path list = dir.path() / "corner_order.xml";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; " +
             back_wall_run_steps("frCatRundvik1", "", 1800) +
             "note second; click frCatRundvik1/sbInteriorBackwallPrecise; wait 300; moveto render_panel 418 274; "
             "wait 300; moveto render_panel 420 276; wait 300; clickat render_panel 420 276; await fInteriorMeasure; "
             "wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 1800; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; status; design; nested qrv_corner_side; "
             "nested qrv_corner_shelf; nested qrv_plinth; nested qrv_backpanel; picture render_panel " +
             plan.string() +
             "; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");

    // The design's top-level objects after the second run.
    const logged_design logged = logged_design_of(r.log);
    std::map<std::string, int> nested = logged.nested;
    const int leg = expect_joined_at_the_corner(logged.top, "qrv_rundvik_corner_module", "qrv_rundvik_interior");
    ASSERT_GT(leg, 0);

    EXPECT_EQ(nested["qrv_corner_side in qrv_rundvik_corner_module"], 1);
    EXPECT_EQ(nested["qrv_plinth in qrv_rundvik_corner_module"], 2);
    EXPECT_EQ(nested["qrv_backpanel in qrv_rundvik_corner_module"], 1);
    EXPECT_EQ(nested["qrv_corner_shelf in qrv_rundvik_corner_module"], 7);

    ASSERT_TRUE(fs::exists(list)) << r.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // The corner's long plates reach along the leg from the corner side (22 mm) on.
    const std::string long_plate = std::to_string((leg - 220) / 10);
    EXPECT_EQ(zeltest::missing_in_order(rows, {"|   1 |CS-STD|I001|Corner side|A003| 505  x 2460  x   22 |",
                                               "|   1 |BP-STD|I002|Back panel|A003|",
                                               "|   1 |CSS-STD|I003|22 mm short corner bottom plate|A003|",
                                               "|   6 |CSS-STD|I003|22 mm short corner shelf|A003|",
                                               "|   1 |CSL-STD|I003|22 mm long corner bottom plate|A003|" + long_plate +
                                                   "  x   22  x  505 |",
                                               "|   6 |CSL-STD|I003|22 mm long corner shelf|A003|" + long_plate +
                                                   "  x   22  x  505 |",
                                               "|   1 |PL-STD|I004|22 mm corner plinth, long|A003|",
                                               "|   1 |PL-STD|I004|22 mm corner plinth, short|A003|"}),
              "")
        << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    EXPECT_TRUE(fs::exists(plan));
}

// The lines of a text.
std::vector<std::string> all_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The Vardun 38 mm frame as a user meets it: its own form's controls (the
// shelf distance hidden, the rounded element offered), its interior button
// opens the side variants, "38 mm sides, 38 mm shelves" is chosen and the run
// placed against the back wall with its width typed; the design holds a
// Rundvik 38 run of that line, and the order list gives its table and parts
// with the seed's codes and prices. The rounded element's menu names its two
// items and arms the placing tool, which the right button ends. The frame,
// its menu and the plan are kept as pictures.
TEST_F(quorvane_program, TheVardun38FramesSideVariantPlacesARundvik38RunListedInTheOrderList)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path menu = artifacts / "vardun38_side_variants.png";
    const fs::path plan = artifacts / "vardun38_plan.png";
    const fs::path frame_picture = artifacts / "vardun38_frame.png";
    for (const fs::path& p : {menu, plan, frame_picture}) {
        fs::remove(p);
    }
    const fs::path list = dir.path() / "vardun38_order.xml";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik381; wait 800; picture frCatRundvik381 " + frame_picture.string() +
             "; geometry frCatRundvik381/rbStdDistance; geometry frCatRundvik381/sbQuarterElement; "
             "click frCatRundvik381/sbInteriorBackwallPrecise; wait 500; popup; "
             "screen " + menu.stem().string() + "; item mi38mmSides38mmShelves; wait 300; "
             "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
             "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 1800; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; picture render_panel " + plan.string() +
             "; click frCatRundvik381/sbQuarterElement; wait 300; popup; item miWithSides22mm; wait 300; "
             "moveto render_panel 354 349; wait 300; state; rclickat render_panel 354 349; wait 500; state; "
             "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(list)) << r.output;
    std::string all;
    for (const std::string& row : order_list_rows(zeltest::read_file(list))) {
        all += row + "\n";
    }
    std::string design;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: design: ") != std::string::npos) {
            design += line + "\n";
        }
    }
    EXPECT_NE(design.find("design: qrv_rundvik38_interior colour COL_A003_WIT article VI38-RUN rotation 0.000000 at 0,0 "
                          "size 18000,"),
              std::string::npos)
        << design;
    // 38 mm sides and shelves: the sides 38 thick, the shelves 38 high and 24 narrower
    // than the 22 mm line's, the run 16 lower.
    EXPECT_EQ(zeltest::missing_in_order(all_lines(all), {"Interior height|2454 mm|Back panels|yes",
                                                         "1.A|   3 |MS-STD|I001|38 mm module side (back-panel profile)||"
                                                         "  38  x 2444  x  505 |    42.00|   126.00",
                                                         "2.A|   2 |BP-STD|I002|Back panel|| 869  x 2444  x    8 |",
                                                         "3.A|  12 |SH-XXX|I003|38mm construction shelf|| 843  x   38  x  505 |",
                                                         "4.A|   2 |SH-XXX|I003|38mm bottom shelf|| 843  x   38  x  505 |",
                                                         "||||Subtotal||||   741.00"}),
              "")
        << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    EXPECT_TRUE(fs::exists(plan));
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: picture saved: " + frame_picture.string(),
                          "Test hook: geometry frCatRundvik381/rbStdDistance: hidden",
                          "Test hook: geometry frCatRundvik381/sbQuarterElement: shown",
                          "Test hook: popup: miNoSides=Without sides | miWithSides22mm=With sides"}),
              "");
    // The element's item armed a placing tool (the neutral mode left), the right button ended it.
    std::vector<std::string> states;
    for (const std::string& line : r.log) {
        if (const std::size_t at = line.find("Test hook: state: "); at != std::string::npos) {
            states.push_back(line.substr(at + 18));
        }
    }
    EXPECT_EQ(states, (std::vector<std::string>{"top view, tool", "top view, tool aNeutralMode"}));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The sloped doors' production drawings in the program: the right wall of
// the 3500 mm room gets a slope, a rolling Ostrel system is drawn between
// the walls under it and its right door is given a mirror in the front
// view; saved, opened again, Tools > Production drawings with both variants
// ticked saves the production prints of the two doors the slope cuts and
// the glass order of the mirrored one into the data folder's "Drawings"
// folder: the dialog shows each step in order and each JPEG reads back (Qt
// and djpeg). A batch run with "-proddrw" writes the same production files
// into the folder it names and ends with status 0; a design without sloped
// doors ends it with a failure.
TEST_F(quorvane_program, TheProductionDrawingsOfASlopedDoorAreSavedAsJpegImagesFromTheDialogAndTheCommandLine)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path dialog_picture = artifacts / "production_drawings_dialog.png";
    const fs::path front = artifacts / "production_drawings_front.png";
    for (const fs::path& p : {dialog_picture, front, artifacts / "production_drawings.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "sloped_doors.xml";
    // A rolling system (the frame's first door type), drawn as the top-hung one
    // is, under the slope that the right wall got first.
    std::string draw_rolling_system = draw_top_hung_system;
    const std::string top_hung = "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; ";
    ASSERT_NE(draw_rolling_system.find(top_hung), std::string::npos);
    draw_rolling_system.erase(draw_rolling_system.find(top_hung), top_hung.size());
    const std::string room = answer_room_height + "wait 1500; click ROOM_SQUARE_3500; wait 800; ";
    ASSERT_EQ(draw_rolling_system.rfind(room, 0), 0u);
    const std::string sloped_system = "wait 1500; " + room + knee_slope("W2") + draw_rolling_system.substr(room.size());
    script = sloped_system +
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; design; " +
             door_system_front_view_steps +
             "showtab frOstrelDoors1/pnlColors; wait 600; choose frOstrelDoors1/lbColorGroup Clear mirror; wait 600; "
             "click frOstrelDoors1/swatch_COL_M001_SPIEGEL_BLANK; wait 500; "
             "moveto render_panel 734 274; wait 300; clickat render_panel 734 274; wait 800; parts qrv_segment; "
             "picture render_panel " + front.string() + "; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; key N; await none";
    const run_result drawn = run("", -1);
    EXPECT_EQ(drawn.status, 0) << drawn.output;
    ASSERT_TRUE(fs::exists(design)) << drawn.output;

    script = "wait 2500; menu miTools; wait 500; item mi_production_drawings; await fProductionDrawings; wait 500; "
             "clickat fProductionDrawings/cbGlassOrderVariant 8 8; wait 500; "
             "checked fProductionDrawings/cbGlassOrderVariant; click fProductionDrawings/btnSaveDrawings; "
             "wait 4000; texts production_drawings.txt; picture fProductionDrawings " + dialog_picture.string() +
             "; click fProductionDrawings/sbCancel1; await none; wait 500; trigger aExit";
    const run_result saved = run("'" + design.string() + "'", -1);
    EXPECT_EQ(saved.status, 0) << saved.output;
    std::string memo;
    for (const std::string& line : artifact_lines("production_drawings.txt")) {
        if (line.rfind("memProgress value\t", 0) == 0) {
            memo = line.substr(line.find('\t') + 1);
        }
    }
    EXPECT_EQ(zeltest::missing_in_order(saved.log, {"Test hook: checked fProductionDrawings/cbGlassOrderVariant: yes"}),
              "");
    // The slope cuts the second and the third door; the mirror is in the third.
    EXPECT_EQ(memo, "Generating sloped door production drawings Done Saving image: A-2-D-Ostrel A-2-D-Ostrel saved "
                    "Saving image: A-3-D-Ostrel A-3-D-Ostrel saved "
                    "Generating sloped door glass order drawings Done Saving image: A-3-G-Ostrel A-3-G-Ostrel saved")
        << saved.output;
    for (const char* name : {"A-2-D-Ostrel.jpg", "A-3-D-Ostrel.jpg", "A-3-G-Ostrel.jpg"}) {
        const fs::path jpeg = root / "Drawings" / name;
        ASSERT_TRUE(fs::exists(jpeg)) << jpeg;
        const QImage image(QString::fromStdString(jpeg.string()), "JPG");
        ASSERT_FALSE(image.isNull()) << jpeg;
        EXPECT_GT(image.width(), 100);
        EXPECT_GT(image.height(), 100);
        EXPECT_EQ(command_output("djpeg -pnm '" + jpeg.string() + "' 2>/dev/null | head -c 2"), "P6") << jpeg;
        EXPECT_TRUE(image.save(QString::fromStdString((artifacts / name).replace_extension(".png").string()), "PNG"));
    }

    const fs::path folder = home / "drawings";
    fs::create_directories(folder);
    script.clear();
    const run_result batch =
        run("-open '" + design.string() + "' -col -proddrw sloped_door -col -drwsaveloc '" + folder.string() + "/'", -1);
    EXPECT_EQ(batch.status, 0) << batch.output;
    EXPECT_TRUE(fs::exists(folder / "A-2-D-Ostrel.jpg")) << batch.output;
    EXPECT_TRUE(fs::exists(folder / "A-3-D-Ostrel.jpg")) << batch.output;
    EXPECT_FALSE(fs::exists(folder / "A-3-G-Ostrel.jpg")) << "the glass order was not asked for";

    const fs::path straight = dir.path() / "straight.xml";
    script = draw_rolling_system + "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1000; "
             "wait 500; trigger aSaveAs; await QFileDialog; wait 2000; "
             "type " + straight.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; "
             "await QMessageBox; key N; await none";
    ASSERT_EQ(run("", -1).status, 0);
    script.clear();
    const run_result none =
        run("-open '" + straight.string() + "' -col -proddrw sloped_door -col -drwsaveloc '" + folder.string() + "'", -1);
    EXPECT_NE(none.status, 0);
    EXPECT_NE(none.output.find("The design has no sloped doors"), std::string::npos) << none.output;
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// Pictures of the plan, the front view (the camera just in front of the
// niche) and the 3D window (its camera set on the map: at the room's far
// wall, facing the niche), named after the stage; the front view stays shown.
// The status bar after the drawers were placed: the drawer tool's long reason
// in the first panel, the part under the mouse in the second. The panels lie
// side by side within the window; a text cut to its panel ends in an
// ellipsis and is whole in the panel's tool tip.
void expect_status_panels_side_by_side(const std::vector<std::string>& log)
{
    std::string whole[2];
    struct shown_panel {
        int x = -1, width = 0, window = 0;
        std::string shown, tip;
    } panels[2];
    const std::regex panel_line(
        "Test hook: statuspanel ([01]): x (-?[0-9]+) width ([0-9]+) window ([0-9]+) shown \"(.*)\" tip \"(.*)\"$");
    for (const std::string& l : log) {
        std::smatch m;
        if (const std::size_t at = l.find("Test hook: status: "); at != std::string::npos) {
            const std::string both = l.substr(at + 19);
            const std::size_t bar = both.find(" | ");
            ASSERT_NE(bar, std::string::npos) << l;
            whole[0] = both.substr(0, bar);
            whole[1] = both.substr(bar + 3);
        } else if (std::regex_search(l, m, panel_line)) {
            shown_panel& p = panels[std::stoi(m[1])];
            p = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5], m[6]};
        }
    }
    ASSERT_GE(panels[0].x, 0) << "no statuspanels step";
    ASSERT_GE(panels[1].x, 0);
    EXPECT_NE(whole[0].find("The sliding doors in front cannot slide far enough aside"), std::string::npos)
        << whole[0];
    EXPECT_LE(panels[0].x + panels[0].width, panels[1].x) << "the panels overlap";
    EXPECT_LE(panels[1].x + panels[1].width, panels[1].window) << "the second panel ends outside the window";
    for (int i = 0; i < 2; ++i) {
        const shown_panel& p = panels[i];
        if (p.shown == whole[i]) {
            EXPECT_EQ(p.tip, "") << i;
            continue;
        }
        const std::string ellipsis = "\u2026";
        ASSERT_GE(p.shown.size(), ellipsis.size()) << i << ": " << whole[i];
        EXPECT_EQ(p.shown.substr(p.shown.size() - ellipsis.size()), ellipsis) << i << ": " << p.shown;
        EXPECT_EQ(whole[i].rfind(p.shown.substr(0, p.shown.size() - ellipsis.size()), 0), 0u)
            << i << ": " << p.shown;
        EXPECT_EQ(p.tip, whole[i]) << i;
    }
    EXPECT_NE(panels[0].shown, whole[0]) << "the drawer tool's reason is longer than its panel";
}

std::string stage_pictures(const std::string& stage)
{
    return "trigger aTopView; wait 800; shot " + stage + "_plan; trigger aSetFrontView; "
           "moveto render_panel 610 316; wait 300; clickat render_panel 610 316; wait 1000; shot " + stage + "_front; "
           "trigger aPerspectiveView; await Form3D; wait 1500; clickat NavigationBox 111 30; wait 300; "
           "clickat NavigationBox 111 135; wait 1500; shot " + stage + "_3d; key Escape; await none; wait 300; ";
}

// The first wardrobe from an empty room to the mailed order, through the
// window only, as a salesperson works: the niche template, a ceiling slope
// over the niche's left wall, an Ostrel system drawn between the niche's side
// walls from its measuring button and its wizard confirmed, on the interiors
// page a Vardun 22 mm run in the niche behind the doors filled from the
// frame's buttons (a shelf, a rod with its hangers, two drawers) and coloured
// from a swatch; the VAT of 21 % chosen in the order settings; the order data
// (dealer and confirmation codes, a new customer) stored; File > Print to a
// PDF file, the production drawings, File > Save, the QTX export, the DXF
// drawing, the order mailed through its preview to a local SMTP server over
// STARTTLS with the test's certificate, Save and Exit. Started again, the
// design opened from File > Open prints the same document. The printed
// order's article lines carry the seed's prices, and its transport cost,
// installation cost and total are the seed's billing rules over them; the
// QTX file is valid against its schema; the DXF drawing has a block
// reference for the room and each top-level object; the mail carries the
// design and the order as PDF; the clock of the run is fixed, so both
// printouts read the same. Pictures of the plan, 3D and front views after
// each stage and of every printed page are kept under the build folder.
TEST_F(order_mail_program, TheFirstWardrobeIsDesignedPricedPrintedExportedMailedAndPrintsTheSameWhenOpenedAgain)
{
    ZEL_REQUIRE_SMTP_SERVER();
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "first_wardrobe";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    zeltest::make_test_certificate(certificate, key);
    zeltest::smtp_server_options options;
    options.certificate = certificate;
    options.key = key;
    options.require_starttls = true;
    options.user = "dealer@shop.example";
    options.password = "s3cret-Pa55";
    zeltest::smtp_test_server server(dir.path() / "mailbox", options);
    write_settings(server.port(), certificate, "STARTTLS");
    write_password("s3cret-Pa55");
    const fs::path qtx_folder = dir.path() / "qtx";
    fs::create_directories(qtx_folder);
    std::ofstream(root / "qrv.ini", std::ios::app) << "[export]\nqtx_export_path=" << qtx_folder.string() << "\n";
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const fs::path first_pdf = out / "first.pdf";
    const fs::path second_pdf = out / "second.pdf";
    const fs::path saved = out / "wardrobe.xml";
    const fs::path dxf = out / "wardrobe.dxf";
    test_clock = "2026-03-14T10:30:00";
    program_timeout_s = 400;

    const std::string print_steps = "menu miFile; wait 400; item aPrint; await fPrint; "
                                    "choose fPrint/cbPrinters PDF file; wait 700; click fPrint/sbPrint; ";
    const std::string fill_state = "design; parts qrv_shelf; parts qrv_rod; parts qrv_variable_size_drawer; "
                                   "parts qrv_rundvik_module; ";
    script =
        "await TfRoomHeight; key Return; await none; wait 500; click ROOM_NICHE_4500_4000; wait 1000; "
        // The slope over the niche's left wall: 1800 mm high there, the ceiling 600 mm on.
        "showtab tsWallSpecification; wait 500; click sbSlopeRight; wait 500; clickwall W4; wait 800; "
        "click eSlopeStartHeight; key SelectAll; type 1800; key Return; wait 300; "
        "click eSlopeDepth; key SelectAll; type 600; key Return; wait 300; key Escape; wait 500; room; " +
        stage_pictures("room") +
        // The doors from the inner face of the niche's left wall to that of its right wall.
        "showtab frOstrelDoors1; wait 800; click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; "
        "trigger aTopView; wait 500; "
        "moveto render_panel 542 355; wait 300; clickat render_panel 542 355; wait 300; moveto render_panel "
        "602 355; "
        "wait 200; moveto render_panel 678 355; wait 300; clickat render_panel 678 355; await "
        "fSystemMeasure; wait 800; "
        "value fSystemMeasure/frPosition1/eLeft; value fSystemMeasure/frPosition1/eRight; shot doors_wizard; "
        "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 1000; design; " +
        stage_pictures("doors") +
        // The run: the niche's width against its back wall.
        "trigger aTopView; wait 500; showtab frCatRundvik1; wait 800; click frCatRundvik1/sbInteriorPrecise; "
        // Clicked behind the guider profile that the doors carry under the slope (it stands behind them).
        "wait 300; moveto render_panel 608 413; wait 300; moveto render_panel 610 415; wait 300; "
        "clickat render_panel 610 415; await fInteriorMeasure; wait 800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 1500; key Tab; "
        "click fInteriorMeasure/eDistFront; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; shot interior_measure; "
        "click fInteriorMeasure/sbOK; await none; wait 800; " +
        fill_state + stage_pictures("interior") +
        // A shelf in the left module, a rod with its hangers above it, two drawers in the right module.
        "click frCatRundvik1/sbShelf; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 1, 0.4688, 0.743, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.5065, 0.732, 0.5)) +
        "wait 500; parts qrv_shelf; "
        "clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 35; wait 300; click "
        "frCatRundvik1/sbRod; "
        "wait 300; item miAluRod; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 1, 0.4688, 0.9106, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.5065, 0.9023, 0.5)) +
        "wait 300; " + click_from(pixel_of("qrv_rundvik_module", 1, 0.5442, 0.8886, 0.5)) +
        "wait 500; "
        "clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
        "click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.4558, 0.1652, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.4935, 0.15, 0.5)) +
        "wait 500; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.4558, 0.3778, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.4935, 0.3626, 0.5)) +
        "wait 500; " + fill_state +
        // Black from the first colour group onto a shelf of the left module.
        "showtab frCatRundvik1/tsColors; wait 500; click frCatRundvik1/swatch_COL_A001_ZWART; wait 300; " +
        click_from(pixel_of("qrv_rundvik_module", 1, 0.4688, 0.4986, 0.5),
                   pixel_of("qrv_rundvik_module", 1, 0.5065, 0.4986, 0.5)) +
        "wait 800; " + fill_state + "trigger aTopView; wait 800; status; statuspanels; " + stage_pictures("filled") +
        "menu miTools; wait 400; item mi_order_settings; await fEditOrderSettings; wait 500; "
        "choose fEditOrderSettings/cmbVat 21; wait 500; window; shot order_settings; "
        "click fEditOrderSettings/BtnOk; await none; "
        "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
        "click frmAddOrder/edtDealerOrderCode; type 4711; click frmAddOrder/edtOrderConfirmation; type "
        "Q-2026; "
        "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; await fEditCustomer; "
        "wait 300; click fEditCustomer/edtVoornaam; type Piet; click fEditCustomer/edtAchternaam; type "
        "Jansen; "
        "click fEditCustomer/edtStraat; type Dorpsstraat 1; click fEditCustomer/edtWoonplaats; type Ede; "
        "click fEditCustomer/sbOK; await fAddress; wait 300; click fAddress/sbImport; await frmAddOrder; "
        "wait 300; "
        "window; shot order_data; click frmAddOrder/sbSave; await none; wait 500; " +
        print_steps + file_dialog_steps(first_pdf) +
        "await none; wait 500; "
        "menu miTools; wait 400; item mi_production_drawings; await fProductionDrawings; wait 300; window; "
        "shot production_drawings; click fProductionDrawings/btnSaveDrawings; wait 1000; dialog; key Return; "
        "await fProductionDrawings; wait 300; click fProductionDrawings/sbCancel1; await none; "
        "menu miFile; wait 400; item aSave; " +
        file_dialog_steps(saved) +
        "await none; wait 500; "
        "menu miTools; wait 400; item mi_qtx_export; await fQTXExport; wait 800; click fQTXExport/btnExport; "
        "wait 2000; window; shot qtx_export; click fQTXExport/sbOK; await none; "
        "menu miFile; wait 500; item miSubExport; wait 500; item miExportDXF; " +
        file_dialog_steps(dxf) +
        "await none; wait 500; "
        "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 300; click "
        "frmAddOrder/sbEmail; "
        "await fMailPreview; wait 300; window; shot mail_preview; click fMailPreview/sbOK; await "
        "QMessageBox; "
        "wait 300; dialog; key Return; await none; wait 500; "
        "menu miFile; wait 400; item aSave; wait 1000; await none; menu miFile; wait 400; item aExit; await "
        "none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    expect_status_panels_side_by_side(made.log);
    EXPECT_EQ(zeltest::missing_in_order(
                  made.log, {"Test hook: value fSystemMeasure/frPosition1/eLeft: 0",
                             "Test hook: value fSystemMeasure/frPosition1/eRight: 1500",
                             "Test hook: click fInteriorMeasure/sbOK", "Test hook: click frmAddOrder/sbSave",
                             "Print: job printed", "Test hook: click fProductionDrawings/btnSaveDrawings",
                             "Test hook: click fQTXExport/sbOK", "Test hook: item miExportDXF",
                             "Test hook: click fMailPreview/sbOK", "Test hook: item aExit"}),
              "")
        << hook_lines(made);
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: unknown step"), std::string::npos) << line;
        if (line.find("Test hook: window ") != std::string::npos) {
            EXPECT_NE(line.find(" fits "), std::string::npos) << line;
        }
    }
    // The system spans the niche, its left end under the slope; the run stands in the niche.
    const std::vector<std::string> top = step_lines(made.log, "design", 1);
    const auto logged = [](const std::vector<std::string>& lines, const std::string& start) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    // Drawn left to right, it faces the room: turned by 180 degrees, its origin is its corner at the niche's
    // right wall on its back line (x 3000, z 3200 + 85.1 mm).
    EXPECT_EQ(logged(top, "design: qrv_system colour none article  rotation 180.000000 at 30000,32850 size 15000,25000,"),
              1)
        << ::testing::PrintToString(top);
    EXPECT_EQ(logged(top, "design: qrv_dummy_wall_attachment colour none article  rotation 0.000000 at 15000,32425 "
                          "size 0,18000,"),
              1)
        << "the left end is 1800 mm high under the slope: " << ::testing::PrintToString(top);
    const std::vector<std::string> run_top = step_lines(made.log, "design", 2);
    EXPECT_EQ(logged(run_top, "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN "), 1)
        << ::testing::PrintToString(run_top);
    // The run fills the niche with its back against the niche's back wall, turned to face the doors.
    EXPECT_EQ(logged(run_top, "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN rotation "
                              "180.000000 at 30000,40000 size 15000,"),
              1)
        << ::testing::PrintToString(run_top);
    // Each button added its part: one shelf more, a rod; the two drawers are
    // refused before the click, since the two 767.5 mm doors in the niche's
    // 1500 mm leave at most 732.5 mm free and a 717 mm drawer needs 767 mm.
    EXPECT_EQ(parts_logged(made.log, "qrv_shelf", 2), parts_logged(made.log, "qrv_shelf", 1) + 1);
    EXPECT_EQ(parts_logged(made.log, "qrv_rod", 2), 1u);
    EXPECT_EQ(parts_logged(made.log, "qrv_variable_size_drawer", 2), 0u);
    // The swatch painted one shelf black.
    const std::vector<std::string> shelves = step_lines(made.log, "parts qrv_shelf", 4);
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.find(" colour COL_A001_ZWART") != std::string::npos; }),
              1)
        << ::testing::PrintToString(shelves);

    // ---- The printed order: its lines priced from the seed, the costs from its billing rows ----
    ASSERT_TRUE(fs::exists(first_pdf)) << hook_lines(made);
    const std::string first = command_output("pdftotext -layout '" + first_pdf.string() + "' - 2>/dev/null");
    for (const char* code : {"CR-2", "DS-OS-28-PN", "QV-60290", "GD-STD", "GP-STD", "MS-STD", "SH-XXX", "PL-STD",
                             "FT-ROD-ALU"}) {
        EXPECT_TRUE(std::regex_search(first, std::regex(std::string("\\s") + code + "\\s"))) << code << ":\n" << first;
    }
    long long lines_sum = 0;
    for (const printed_line& line : priced_lines(first)) {
        if (line.text.find("Subtotal") != std::string::npos) {
            continue;
        }
        ASSERT_FALSE(line.code.empty()) << "a priced line without a seed price: " << line.text;
        const long long unit = seed_selling_price(line.code);
        EXPECT_EQ(printed_whole(line.unit), unit) << line.text;
        EXPECT_EQ(printed_whole(line.total), line.quantity * unit) << line.text;
        lines_sum += line.quantity * unit;
    }
    EXPECT_GT(lines_sum, 0);
    const long long transport = seed_transport_cost(lines_sum);
    const long long minimum_installation = std::stoll(seed_constant("MINIMUM_INSTALLATION_COST"));
    const long long installation_percent = std::stoll(seed_constant("INSTALL_COST_PERC_DEFAULT"));
    const long long installation = std::max(minimum_installation, (lines_sum * installation_percent + 99) / 100);
    const long long total = lines_sum + transport + installation;
    EXPECT_TRUE(std::regex_search(first, std::regex("Transport cost +€ +" + std::to_string(transport) + "\\.00\n")))
        << first;
    EXPECT_TRUE(
        std::regex_search(first, std::regex("Installation cost +€ +" + std::to_string(installation) + "\\.00\n")))
        << first;
    EXPECT_TRUE(std::regex_search(first, std::regex("Total in Euro including VAT \\(21%\\) +€ +" +
                                                    std::to_string(total) + "\\.00\n")))
        << "lines " << lines_sum << ", transport " << transport << ", installation " << installation << ":\n"
        << first;
    EXPECT_EQ(first.find("on request"), std::string::npos) << first;
    EXPECT_EQ(raw_keys(first), std::vector<std::string>{}) << first;
    EXPECT_EQ(error_lines_in(first), std::vector<std::string>{}) << first;
    // The sliding doors' front and top views share one page and one scale that a ruler can measure: the
    // 1 500 x 2 500 mm system fits a page at the first step of the series, 1:25.
    {
        const std::size_t front = first.find("Ostrel Sliding door (A): Front view - 1:25");
        const std::size_t top = first.find("Ostrel Sliding door (A): Top view - 1:25");
        ASSERT_NE(front, std::string::npos) << first;
        ASSERT_NE(top, std::string::npos) << first;
        EXPECT_LT(front, top);
        EXPECT_EQ(first.find('\f', front), first.find('\f', top)) << "the top view on the front view's page";
    }
    // The header of the order and the fixed clock of the run, its date as English writes it.
    for (const char* wanted : {"4711", "Q-2026", "Piet Jansen", "Dorpsstraat 1", "14/03/2026 / 10:30:00"}) {
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted << ":\n" << first;
    }

    // ---- The QTX parts list, valid against its schema ----
    const fs::path qtx = qtx_folder / "ZELFN_Q-2026.xml";
    ASSERT_TRUE(fs::exists(qtx));
    EXPECT_EQ(zeltest::command_output("xmllint --noout --schema '" ZEL_SOURCE_DATA_DIR "/plugin/qtx/qtx_order.xsd' '" +
                                      qtx.string() + "' 2>&1"),
              qtx.string() + " validates\n");
    fs::copy_file(qtx, artifacts / qtx.filename(), fs::copy_options::overwrite_existing);

    // ---- The DXF drawing, read by ezdxf: a block reference for the room and for each top-level object ----
    ASSERT_TRUE(fs::exists(dxf));
    const zeltest::dxf_drawing drawing = zeltest::read_dxf_with_ezdxf(dxf);
    ASSERT_EQ(drawing.error, "");
    const std::vector<std::string> objects = step_lines(made.log, "design", 4);
    EXPECT_EQ(drawing.inserts.size(), objects.size() + 1) << ::testing::PrintToString(drawing.inserts) << "\n"
                                                          << ::testing::PrintToString(objects);
    EXPECT_NE(std::find(drawing.inserts.begin(), drawing.inserts.end(), "room"), drawing.inserts.end());
    // The room, the system and the run are drawn with faces (the system's wall attachments have none).
    std::size_t drawn = 0;
    for (const std::string& name : drawing.inserts) {
        ASSERT_TRUE(drawing.blocks.count(name)) << "no block " << name;
        const std::map<std::string, int>& entities = drawing.blocks.at(name);
        drawn += entities.count("3DFACE") && entities.at("3DFACE") > 0 ? 1 : 0;
    }
    EXPECT_EQ(drawn, 1 + objects.size() - static_cast<std::size_t>(logged(objects, "design: qrv_dummy_wall_attachment ")));

    // ---- The mail: one message with the design file and the order as PDF ----
    const std::optional<zeltest::received_mail> mail = server.mail(1);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->tls);
    EXPECT_EQ(mail->headers.at("Subject"), "ZEL2: 4711");
    std::vector<std::string> attached;
    for (const zeltest::received_part& part : mail->parts) {
        if (!part.filename.empty()) {
            attached.push_back(part.filename);
        }
    }
    EXPECT_EQ(attached, (std::vector<std::string>{"4711.xml", "4711.pdf"}));
    EXPECT_FALSE(server.mail(2, std::chrono::seconds(1))) << "one message";
    EXPECT_EQ(history(), std::vector<int>{1});

    // ---- Started again: the design opened from the File menu prints the same document ----
    ASSERT_TRUE(fs::exists(saved));
    fs::copy_file(saved, artifacts / "first_wardrobe.xml", fs::copy_options::overwrite_existing);
    script = "await TfRoomHeight; key Return; await none; wait 500; menu miFile; wait 400; item aOpen; " +
             file_dialog_steps(saved) + "await none; wait 1500; design; " + stage_pictures("reopened") + print_steps +
             file_dialog_steps(second_pdf) + "await none; wait 500; menu miFile; wait 400; item aExit; await none";
    const run_result opened = run("", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: item aOpen", "Print: job printed"}), "")
        << hook_lines(opened);
    EXPECT_EQ(step_lines(opened.log, "design", 1), objects);
    ASSERT_TRUE(fs::exists(second_pdf)) << hook_lines(opened);
    EXPECT_EQ(command_output("pdftotext -layout '" + second_pdf.string() + "' - 2>/dev/null"), first);

    // Every printed page as a picture, to be looked at.
    for (const auto& [pdf, name] : {std::pair{first_pdf, "first_order"}, std::pair{second_pdf, "second_order"}}) {
        command_output("pdftoppm -r 60 -png '" + pdf.string() + "' '" + (artifacts / name).string() + "'");
        EXPECT_TRUE(fs::exists(artifacts / (std::string(name) + "-1.png"))) << name;
    }
    for (const char* stage : {"room", "doors", "interior", "filled", "reopened"}) {
        for (const char* view : {"_plan", "_3d", "_front"}) {
            EXPECT_TRUE(fs::exists(artifacts / (std::string(stage) + view + ".png"))) << stage << view;
        }
    }

    // ---- The production drawings: JPEG files that Qt and djpeg read ----
    std::vector<fs::path> jpegs;
    for (const fs::path& folder : {root, dir.path() / "out"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".jpg") {
                jpegs.push_back(entry.path());
            }
        }
    }
    // The sloped door's production drawings are there: missing ones fail, they are not passed over.
    ASSERT_FALSE(jpegs.empty()) << "no production drawing saved:\n" << hook_lines(made);
    for (const fs::path& jpeg : jpegs) {
        EXPECT_FALSE(QImage(QString::fromStdString(jpeg.string())).isNull()) << jpeg;
        EXPECT_EQ(std::system(("djpeg -outfile /dev/null '" + jpeg.string() + "'").c_str()), 0) << jpeg;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The print dialog over the first wardrobe, with the mouse and keys: the
// preview button opens the preview as a window of its own beside the dialog,
// which the X server shows drawn (its frame and a page with the drawings);
// Escape in it closes the preview alone and the dialog stays open. Choosing
// "Production drawings" as the print type shows the production options frame
// with its three boxes; Cancel closes the dialog, and a second opening shows
// the frame again (the dialog gave it back).
TEST_F(quorvane_program, ThePrintPreviewIsAWindowOfItsOwnThatEscapeClosesAloneAndTheProductionOptionsAreShown)
{
    // On a desktop: a window manager gives the windows their frames and the shown preview the keys.
    const zeltest::scoped_env window_manager("OWN_DISPLAY_WM", "1");
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "print_dialog";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    const fs::path design = fixture_design("first_wardrobe.xml");
    const std::string options = "geometry fPrint/frPrnProdOptions; geometry fPrint/frPrnProdOptions/cbSlopedDoors; "
                                "geometry fPrint/frPrnProdOptions/cbProductionVariant; "
                                "geometry fPrint/frPrnProdOptions/cbGlassOrderVariant; ";
    script = "await layout; wait 1500; menu miFile; wait 400; item aPrint; await fPrint; wait 800; "
             "click fPrint/sbDrawingPreview; wait 3000; geometry fPrint/fPrintPreview; screenof fPrint/fPrintPreview "
             "print_preview; clickat fPrint/fPrintPreview/pcPreview 240 300; wait 500; key Escape; wait 1000; "
             "geometry fPrint/fPrintPreview; geometry fPrint; window; "
             "shot print_dialog_after_preview; "
             "choose fPrint/cmbPrintType Production drawings; wait 800; " + options +
             "window; shot production_options; click fPrint/sbCancel; await none; wait 500; "
             "menu miFile; wait 400; item aPrint; await fPrint; wait 800; geometry fPrint/frPrnProdOptions; "
             "shot production_options_again; click fPrint/sbCancel; await none; wait 300; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const auto hooks = [&r] {
        std::string lines;
        for (const std::string& line : r.log) {
            if (line.find("Test hook: ") != std::string::npos || line.find("[1]") != std::string::npos) {
                lines += line + "\n";
            }
        }
        return lines;
    };
    const std::string shown_preview = "Test hook: geometry fPrint/fPrintPreview: shown ";
    const std::string hidden_preview = "Test hook: geometry fPrint/fPrintPreview: hidden ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: click fPrint/sbDrawingPreview", shown_preview,
                          "Test hook: picture saved: " + (artifacts / "print_preview.png").string(),
                          "Test hook: clickat fPrint/fPrintPreview/pcPreview 240 300", "Test hook: key Escape",
                          "Test hook: key to window fPrintPreview", hidden_preview,
                          "Test hook: geometry fPrint: shown ",
                          "Test hook: choose fPrint/cmbPrintType Production drawings",
                          "Test hook: geometry fPrint/frPrnProdOptions: shown ",
                          "Test hook: geometry fPrint/frPrnProdOptions/cbSlopedDoors: shown ",
                          "Test hook: geometry fPrint/frPrnProdOptions/cbProductionVariant: shown ",
                          "Test hook: geometry fPrint/frPrnProdOptions/cbGlassOrderVariant: shown ",
                          "Test hook: click fPrint/sbCancel", "Test hook: item aPrint",
                          "Test hook: geometry fPrint/frPrnProdOptions: shown ", "Test hook: trigger aExit"}),
              "")
        << hooks();
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (line.find("Test hook: window ") != std::string::npos) {
            EXPECT_NE(line.find(" fits "), std::string::npos) << line;
        }
    }
    // The preview as the X server shows it: mostly the white of its page, with dark drawing lines.
    const QImage preview(QString::fromStdString((artifacts / "print_preview.png").string()));
    ASSERT_FALSE(preview.isNull());
    int white = 0;
    int dark = 0;
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            const int grey = qGray(preview.pixel(x, y));
            white += grey > 245;
            dark += grey < 80;
        }
    }
    EXPECT_GT(white, preview.width() * preview.height() / 3) << "a page drawn in the preview";
    EXPECT_GT(dark, 200) << "lines of the drawings on the page";
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The main road as a salesperson who has never seen the program walks it,
// with the mouse and keys only, on a desktop of 1366 x 768 with a window
// manager and a C locale: the first start is in German and Extras > Sprache >
// Englisch switches to English; the square room template made 3000 wide by
// typing its back wall's length; an Ostrel system drawn with its tool from the
// left wall to the right one and its wizard (centred over the main window and
// within it) confirmed; the 3D window, whose first view has the doors in its
// middle; a Vardun 22 mm run of the room's width behind the doors from the
// measuring tool; a shelf, a rod and a drawer (which the three doors slide
// clear of) from the frame's buttons in the front view and a shelf coloured
// black; the order data (codes, a commission) and a
// new customer in Deutschland; File > Print: the preview beside the dialog,
// closed with Escape, and the order to a PDF file; File > Save; the DXF
// drawing; the order mailed through its preview to the local SMTP server and
// confirmed; Exit. Started again, the design opened from File > Open prints
// the same order. The PDF is at most 1 MB, carries no error line and no raw
// key; the orders database holds the commission, the customer no province;
// the mail names the remarks once; ezdxf reads the drawing; every window
// fits the screen. Pictures of every stage are kept under the build folder.
TEST_F(order_mail_program, TheMainRoadFromTheFirstWindowToTheMailedOrderIsWalkedWithTheMouseInEnglishOnACLocale)
{
    ZEL_REQUIRE_SMTP_SERVER();
    const zeltest::scoped_env window_manager("OWN_DISPLAY_WM", "1");
    const zeltest::scoped_env screen("ZEL_TEST_SCREEN", "1366x768x24");
    const zeltest::scoped_env locale("LC_ALL", "C");
    const zeltest::scoped_env language("LANG", "C");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "main_road";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    zeltest::make_test_certificate(certificate, key);
    zeltest::smtp_server_options options;
    options.certificate = certificate;
    options.key = key;
    options.require_starttls = true;
    options.user = "dealer@shop.example";
    options.password = "s3cret-Pa55";
    zeltest::smtp_test_server server(dir.path() / "mailbox", options);
    write_settings(server.port(), certificate, "STARTTLS");
    write_password("s3cret-Pa55");
    {
        // A first start: no language chosen yet, the settings' default (German) holds.
        std::string ini = zeltest::read_file(root / "ZEL2.ini");
        ini.replace(ini.find("Language=English\n"), std::string("Language=English\n").size(), "");
        zeltest::write_file(root / "ZEL2.ini", ini);
    }
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const fs::path first_pdf = out / "road.pdf";
    const fs::path second_pdf = out / "road_again.pdf";
    const fs::path saved = out / "road.xml";
    const fs::path dxf = out / "road.dxf";
    test_clock = "2026-03-14T10:30:00";
    program_timeout_s = 400;
    const std::string print_steps = "menu miFile; wait 400; item aPrint; await fPrint; wait 500; "
                                    "choose fPrint/cbPrinters PDF file; wait 700; click fPrint/sbPrint; ";
    script =
        "await TfRoomHeight; dialog; window; shot road_room_height; key Return; await none; wait 3000; "
        "screen road_first_window; "
        "menu miTools; wait 400; item miLanguage; wait 400; screen road_language_menu; item miEnglish; wait 1500; "
        "window; screen road_english; "
        "click ROOM_SQUARE_3500; wait 1000; click render_panel/W1; "
        "key SelectAll; type 3000; key Return; wait 1000; edits; room; screen road_room; showtab frOstrelDoors1; wait 800; "
        "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; trigger aTopView; wait 500; "
        // The maximised window's plan (its view 1306 x 439) shows the room at 10.13 mm a
        // pixel, the side walls' faces at x 504.9 and 801.1: the system from 1.1 pixels within either.
        "moveto render_panel 506 118; wait 300; clickat render_panel 506 118; wait 300; "
        "moveto render_panel 602 118; wait 200; moveto render_panel 800 118; wait 300; "
        "clickat render_panel 800 118; await fSystemMeasure; wait 800; window; shot road_wizard; "
        "value fSystemMeasure/frPosition1/eLeft; value fSystemMeasure/frPosition1/eRight; "
        "value fSystemMeasure/frPosition2/eLeft; value fSystemMeasure/frPosition2/eRight; click fSystemMeasure/sbNext; "
        "wait 500; window; shot road_wizard_2; click fSystemMeasure/sbOK; await none; wait 1000; design; "
        "window; screen road_doors; "
        "trigger aPerspectiveView; await Form3D; wait 2000; window; shot road_3d; picture Form3D/panel " +
        (artifacts / "road_3d_view.png").string() + "; checkitem Form3D/lbLayers 1; wait 1500; "
        "picture Form3D/panel " + (artifacts / "road_3d_no_fronts.png").string() + "; checkitem Form3D/lbLayers 1; "
        "wait 500; "
        "key Escape; await none; wait 500; "
        "trigger aTopView; wait 500; "
        "showtab frCatRundvik1; wait 800; click frCatRundvik1/sbInteriorPrecise; wait 300; "
        "moveto render_panel 623 68; wait 300; moveto render_panel 625 70; wait 300; "
        "clickat render_panel 625 70; await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; "
        "key SelectAll; type 3000; key Tab; click fInteriorMeasure/eDistLeft; key SelectAll; type 0; "
        "key Tab; click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; wait 300; "
        "window; shot road_interior_measure; click fInteriorMeasure/sbOK; await none; wait 800; design; "
        "window; screen road_interior; "
        "trigger aSetFrontView; moveto render_panel 625 250; wait 300; clickat render_panel 625 250; "
        "wait 1000; parts qrv_shelf; click frCatRundvik1/sbShelf; wait 300; moveto render_panel 527 159; "
        "wait 300; moveto render_panel 530 160; wait 300; clickat render_panel 530 160; wait 800; status; "
        "parts qrv_shelf; clickat frCatRundvik1/lbAccessories/qt_scrollarea_viewport 30 35; wait 300; "
        "click frCatRundvik1/sbRod; wait 300; item miAluRod; wait 300; moveto render_panel 643 68; wait 300; "
        "moveto render_panel 646 71; wait 300; clickat render_panel 646 71; wait 300; "
        "moveto render_panel 648 75; wait 300; clickat render_panel 648 75; wait 800; status; parts qrv_rod; "
        // A drawer of the module's width cannot pass the doors: a module side halves the left module first.
        "choose frCatRundvik1/lbAccessories #1; wait 300; "
        "click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; moveto render_panel 536 299; wait 300; "
        "moveto render_panel 539 302; wait 300; status; window; screen road_drawer_refused; "
        "click frCatRundvik1/sbCabSide; wait 300; moveto render_panel 557 250; wait 300; "
        "moveto render_panel 560 250; wait 300; clickat render_panel 560 250; wait 800; status; "
        "parts qrv_module_side; click frCatRundvik1/sbVariableSizeSingleDrawer; wait 300; "
        "moveto render_panel 508 299; wait 300; moveto render_panel 511 302; wait 300; status; "
        "clickat render_panel 511 302; wait 800; status; parts qrv_variable_size_drawer; nested qrv_variable_size_drawer; "
        "showtab frCatRundvik1/tsColors; "
        "wait 500; click frCatRundvik1/swatch_COL_A001_ZWART; wait 300; movein qrv_shelf#0 0.5 0.5 1.0; "
        "wait 300; clickin qrv_shelf#0 0.5 0.5 1.0; wait 800; status; parts qrv_shelf; "
        "window; screen road_filled; "
        "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 500; "
        "click frmAddOrder/edtDealerOrderCode; type 4711; click frmAddOrder/edtOrderConfirmation; type Q-2026; "
        "click frmAddOrder/sbOpenKlant; await fAddress; wait 300; click fAddress/sbAdd; await fEditCustomer; "
        "wait 300; click fEditCustomer/edtVoornaam; type Anna; click fEditCustomer/edtAchternaam; type Weber; "
        "click fEditCustomer/edtStraat; type Hauptstrasse 5; click fEditCustomer/edtWoonplaats; type Koeln; "
        "choose fEditCustomer/cbCountries Deutschland; wait 800; value fEditCustomer/cmbProvincie; window; "
        "shot road_customer; click fEditCustomer/sbOK; await fAddress; wait 300; click fAddress/sbImport; "
        "await frmAddOrder; wait 300; click frmAddOrder/edtCommission; key SelectAll; type Schlafzimmer Weber; "
        "window; shot road_order_data; click frmAddOrder/sbSave; await none; wait 500; "
        "menu miFile; wait 400; item aPrint; await fPrint; wait 800; click fPrint/sbDrawingPreview; wait 3000; "
        "geometry fPrint/fPrintPreview; fits fPrint/fPrintPreview; screenof fPrint/fPrintPreview road_print_preview; "
        "clickat fPrint/fPrintPreview/pcPreview 240 300; wait 500; key Escape; wait 1000; "
        "geometry fPrint/fPrintPreview; window; shot road_print_dialog; choose fPrint/cbPrinters PDF file; wait 700; "
        "click fPrint/sbPrint; " + file_dialog_steps(first_pdf) + "await none; wait 500; "
        "menu miFile; wait 400; item aSave; " + file_dialog_steps(saved) + "await none; wait 500; "
        "menu miFile; wait 500; item miSubExport; wait 500; item miExportDXF; " + file_dialog_steps(dxf) +
        "await none; wait 500; "
        "menu miAdministration; wait 400; item aAddOrder; await frmAddOrder; wait 300; click frmAddOrder/sbEmail; "
        "await fMailPreview; wait 300; window; shot road_mail_preview; click fMailPreview/sbOK; await QMessageBox; "
        "wait 300; dialog; window; shot road_mail_sent; key Return; await none; wait 500; "
        "menu miFile; wait 400; item aSave; wait 1000; await none; menu miFile; wait 400; item aExit; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  made.log,
                  {"Test hook: item miEnglish", "Test hook: edits: W1=3000 W2=3500 W3=3000 W4=3500",
                   "Test hook: value fSystemMeasure/frPosition1/eLeft: 0",
                   "Test hook: value fSystemMeasure/frPosition1/eRight: 3000",
                   "Test hook: value fSystemMeasure/frPosition2/eLeft: 3000",
                   "Test hook: value fSystemMeasure/frPosition2/eRight: 0", "Test hook: click fSystemMeasure/sbOK",
                   "Test hook: await Form3D", "Test hook: click fInteriorMeasure/sbOK",
                   "Test hook: value fEditCustomer/cmbProvincie: ", "Test hook: click frmAddOrder/sbSave",
                   "Test hook: geometry fPrint/fPrintPreview: shown ",
                   "Test hook: fits fPrint/fPrintPreview: ", "Test hook: key to window fPrintPreview",
                   "Test hook: geometry fPrint/fPrintPreview: hidden ", "Print: job printed", "Test hook: item aSave",
                   "Test hook: item miExportDXF", "Test hook: click fMailPreview/sbOK",
                   "The order mail was sent to orders@maker.example.", "Test hook: item aExit"}),
              "")
        << hook_lines(made);
    expect_windows_fit_and_translated(made, {});
    // The measuring wizard opens centred over the main window and within it
    // (frames as the window manager draws them; a few pixels for its borders).
    {
        std::array<int, 4> main_frame{};
        std::array<int, 4> wizard{};
        bool main_seen = false;
        bool wizard_seen = false;
        for (const std::string& line : made.log) {
            const std::size_t at = line.find("Test hook: window ");
            if (at == std::string::npos || wizard_seen) {
                continue;
            }
            std::array<int, 4> r{};
            const std::size_t colon = line.find(": ", at + 18);
            if (colon == std::string::npos ||
                std::sscanf(line.c_str() + colon + 2, "%d,%d %dx%d", &r[0], &r[1], &r[2], &r[3]) != 4) {
                continue;
            }
            if (line.compare(at + 18, 16, "fSystemMeasure: ") == 0) {
                wizard = r;
                wizard_seen = true;
            } else {
                main_frame = r;
                main_seen = true;
            }
        }
        ASSERT_TRUE(main_seen && wizard_seen) << hook_lines(made);
        EXPECT_NEAR(wizard[0] + wizard[2] / 2.0, main_frame[0] + main_frame[2] / 2.0, 8.0) << "centred across";
        EXPECT_NEAR(wizard[1] + wizard[3] / 2.0, main_frame[1] + main_frame[3] / 2.0, 16.0) << "centred up and down";
        EXPECT_GE(wizard[0], main_frame[0]);
        EXPECT_GE(wizard[1], main_frame[1]);
        EXPECT_LE(wizard[0] + wizard[2], main_frame[0] + main_frame[2]);
        EXPECT_LE(wizard[1] + wizard[3], main_frame[1] + main_frame[3]);
    }
    // The 3D window's first view shows the design: with the fronts' layer
    // switched off, most of the middle of the view changes (the doors stood there).
    {
        const QImage view(QString::fromStdString((artifacts / "road_3d_view.png").string()));
        const QImage bare(QString::fromStdString((artifacts / "road_3d_no_fronts.png").string()));
        ASSERT_FALSE(view.isNull());
        ASSERT_EQ(view.size(), bare.size());
        int changed = 0;
        int middle = 0;
        for (int y = view.height() / 3; y < view.height() * 2 / 3; ++y) {
            for (int x = view.width() / 3; x < view.width() * 2 / 3; ++x) {
                const QColor a = view.pixelColor(x, y);
                const QColor b = bare.pixelColor(x, y);
                changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                               std::abs(a.blue() - b.blue()) > 24;
                ++middle;
            }
        }
        EXPECT_GT(changed, middle / 4) << "of " << middle << " pixels in the middle of the first view";
    }
    for (const std::string& line : made.log) {
        if (line.find("Test hook: fits fPrint/fPrintPreview: ") != std::string::npos) {
            EXPECT_NE(line.find(" fits 1366x"), std::string::npos) << "the preview within the screen: " << line;
        }
    }
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("Test hook: unknown step"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // The first window speaks German until English is chosen.
    const std::string hooks = hook_lines(made);
    EXPECT_NE(hooks.find("Test hook: dialog QDialog 'Deckenh"), std::string::npos) << hooks;
    // The design: the system across the room, the run behind it, what the buttons added.
    const std::vector<std::string> design = step_lines(made.log, "design", 2);
    const auto logged = [](const std::vector<std::string>& lines, const std::string& start) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    // One system in front of the run from wall to wall, whichever way round it faces the room.
    EXPECT_EQ(logged(design, "design: qrv_system colour none article  rotation "), 1)
        << ::testing::PrintToString(design);
    EXPECT_EQ(std::count_if(design.begin(), design.end(),
                            [](const std::string& l) {
                                return l.rfind("design: qrv_system ", 0) == 0 && l.find(" size 30000,") != std::string::npos;
                            }),
              1)
        << "3000 mm wide: " << ::testing::PrintToString(design);
    EXPECT_EQ(logged(design, "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN rotation 0.000000 "
                             "at 0,0 size 30000,"),
              1)
        << ::testing::PrintToString(design);
    EXPECT_EQ(parts_logged(made.log, "qrv_shelf", 2), parts_logged(made.log, "qrv_shelf", 1) + 1);
    EXPECT_EQ(parts_logged(made.log, "qrv_rod", 1), 1u);
    // The drawer behind the three doors, which slide clear of its module.
    EXPECT_EQ(parts_logged(made.log, "qrv_variable_size_drawer", 1), 1u);
    std::vector<std::string> drawers;
    for (const std::string& line : made.log) {
        if (const std::size_t at = line.find("Test hook: nested: qrv_variable_size_drawer "); at != std::string::npos) {
            drawers.push_back(line.substr(at + 11));
        }
    }
    ASSERT_EQ(drawers.size(), 1u) << hook_lines(made);
    EXPECT_NE(drawers[0].find(" in qrv_rundvik_module "), std::string::npos) << drawers[0];
    EXPECT_EQ(drawers[0].find(" error "), std::string::npos) << "not in error: " << drawers[0];
    const std::vector<std::string> shelves = step_lines(made.log, "parts qrv_shelf", 3);
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.find(" colour COL_A001_ZWART") != std::string::npos; }),
              1)
        << ::testing::PrintToString(shelves);

    // ---- The printed order: small, without error lines or raw keys, with the order's data ----
    ASSERT_TRUE(fs::exists(first_pdf)) << hooks;
    EXPECT_LE(fs::file_size(first_pdf), 1024u * 1024u);
    const std::string first = command_output("pdftotext -layout '" + first_pdf.string() + "' - 2>/dev/null");
    EXPECT_EQ(error_lines_in(first), std::vector<std::string>{}) << first;
    EXPECT_EQ(raw_keys(first), std::vector<std::string>{}) << first;
    for (const char* wanted : {"4711", "Q-2026", "Anna Weber", "Hauptstrasse 5", "DS-OS-28-PN", "Segment 1, height: ",
                               "VD-H1"}) {
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted << ":\n" << first;
    }
    // ---- The orders database: the commission stored, no province chosen for the customer ----
    {
        platform::db::database db(root / "db" / "ZELKG.sqlite", platform::db::open_mode::read_only);
        platform::db::statement s = db.prepare(
            "SELECT o.Commissienaam, o.Commissie, k.Land, k.Provincie FROM Orders o JOIN Klant k ON o.Klant_ID = k.Klant_ID");
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.current().get_text("Commissienaam"), "Schlafzimmer Weber");
        EXPECT_EQ(s.current().get_text("Commissie"), "Q-2026");
        EXPECT_EQ(s.current().get_text("Land"), "Deutschland");
        EXPECT_EQ(s.current().get_text("Provincie"), "");
    }
    // ---- The DXF drawing, read by ezdxf: the room and each top-level object ----
    ASSERT_TRUE(fs::exists(dxf));
    const zeltest::dxf_drawing drawing = zeltest::read_dxf_with_ezdxf(dxf);
    ASSERT_EQ(drawing.error, "");
    const std::vector<std::string> objects = step_lines(made.log, "design", 2);
    EXPECT_EQ(drawing.inserts.size(), objects.size() + 1) << ::testing::PrintToString(drawing.inserts);
    EXPECT_NE(std::find(drawing.inserts.begin(), drawing.inserts.end(), "room"), drawing.inserts.end());
    // ---- The mail: the design and the order, the remarks named once ----
    const std::optional<zeltest::received_mail> mail = server.mail(1);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->tls);
    EXPECT_EQ(mail->headers.at("Subject"), "ZEL2: 4711");
    ASSERT_GE(mail->parts.size(), 2u);
    const std::string body = mail->parts[0].data;
    EXPECT_EQ(body.find("Remarks:"), body.rfind("Remarks:")) << body;
    EXPECT_NE(body.find("Remarks:"), std::string::npos) << body;
    EXPECT_EQ(history(), std::vector<int>{1});

    // ---- Started again: the design opened from the File menu prints the same order ----
    ASSERT_TRUE(fs::exists(saved));
    script = "await TfRoomHeight; key Return; await none; wait 500; menu miFile; wait 400; item aOpen; " +
             file_dialog_steps(saved) + "await none; wait 1500; design; window; screen road_reopened; " + print_steps +
             file_dialog_steps(second_pdf) + "await none; wait 500; menu miFile; wait 400; item aExit; await none";
    const run_result opened = run("", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: item aOpen", "Print: job printed"}), "")
        << hook_lines(opened);
    ASSERT_TRUE(fs::exists(second_pdf)) << hook_lines(opened);
    EXPECT_EQ(command_output("pdftotext -layout '" + second_pdf.string() + "' - 2>/dev/null"), first);

    // Every printed page as a picture, to be looked at, and the pictures of the stages.
    command_output("pdftoppm -r 60 -png '" + first_pdf.string() + "' '" + (artifacts / "road_order").string() + "'");
    for (const char* picture : {"road_room_height", "road_first_window", "road_language_menu", "road_english",
                                "road_room", "road_wizard", "road_wizard_2", "road_doors", "road_3d",
                                "road_interior_measure", "road_interior", "road_filled", "road_customer", "road_order_data",
                                "road_print_preview", "road_print_dialog", "road_mail_preview", "road_mail_sent",
                                "road_reopened", "road_order-1"}) {
        EXPECT_TRUE(fs::exists(artifacts / (std::string(picture) + ".png"))) << picture;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Halvo Deluxe interiors as a salesperson places them: on the hinged
// doors' page the Halvo Deluxe frame's interior button opens its door widths;
// "2 x 500mm" places a Rundvik run of two modules for Halvo Deluxe doors, its
// width and place typed in the measuring dialog; the fronts box's first click
// shows the interiors (the tab shows the fronts layer), and a drawer from the
// drawers page goes into the left module. Each action is one undo step. Saved, the
// program ended and started again, the design holds the run for Halvo
// Deluxe doors and the drawer with their sizes and article codes. Pictures of
// the frame, the measuring dialog and the plan, front and 3D views are kept.
TEST_F(quorvane_program, AHalvoDeluxeInteriorPlacedFromItsFrameWithADrawerIsSavedAndOpenedAgain)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "halvo_deluxe_frame.png";
    const fs::path widths_menu = artifacts / "halvo_deluxe_widths.png";
    const fs::path measure = artifacts / "halvo_deluxe_measure.png";
    const fs::path front = artifacts / "halvo_deluxe_front.png";
    const fs::path plan = artifacts / "halvo_deluxe_plan.png";
    const fs::path window_3d = artifacts / "halvo_deluxe_3d.png";
    const fs::path reopened_front = artifacts / "halvo_deluxe_reopened_front.png";
    for (const fs::path& p : {frame_picture, widths_menu, measure, front, plan, window_3d, reopened_front,
                              artifacts / "halvo_deluxe_texts.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "halvo_deluxe.xml";
    const std::string front_view = "trigger aFrontView; wait 1000; ";
    const std::string state = "design; parts qrv_rundvik_module; parts qrv_variable_size_drawer; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatInteriorHalvoDeluxe1; wait 800; picture frCatInteriorHalvoDeluxe1 " +
             frame_picture.string() + "; texts halvo_deluxe_texts.txt; " +
             // The run: two modules of 986 mm in the middle of the back wall.
             "click frCatInteriorHalvoDeluxe1/sbInteriorBackwallPrecise; wait 500; picture frCatInteriorHalvoDeluxe1/pmDoorVariants " +
             widths_menu.string() + "; popup; item miHalvoDeluxe2_500; wait 300; "
             "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
             "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 2038; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 731; key Tab; wait 300; "
             "picture modal " + measure.string() + "; click fInteriorMeasure/sbOK; await none; wait 800; " + state +
             // The tab shows the fronts only: the box's first click shows the interiors instead.
             "click frCatInteriorHalvoDeluxe1/cbShowFronts; wait 500; " + front_view +
             // A drawer in the left module, from the drawers page.
             "clickat frCatInteriorHalvoDeluxe1/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
             "click frCatInteriorHalvoDeluxe1/sbVariableSizeSingleDrawer; wait 300; moveto render_panel 552 378; "
             "wait 300; moveto render_panel 556 382; wait 300; clickat render_panel 556 382; wait 500; " + state +
             "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
             "trigger aRedo; wait 600; trigger aRedo; wait 800; " + state + "picture render_panel " + front.string() +
             "; trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Test hook: picture saved: " + widths_menu.string(),
                                                   "Test hook: popup: miHalvoDeluxe1_400=Door width 1 x 400mm | "
                                                   "miHalvoDeluxe1_500=Door width 1 x 500mm",
                                                   "Test hook: picture saved: " + measure.string(),
                                                   "Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: trigger aSaveAs"}),
              "");
    // Every caption, hint and menu item shown is translated.
    const std::vector<std::string> texts = artifact_lines("halvo_deluxe_texts.txt");
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tACC_", "\tPRN_", "\tUIGEN_", "\tCOL_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }
    const std::string run_line =
        "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN rotation 0.000000 at 7310,0 size 20380,";
    // The states: 1 the run, 2 the drawer, 3 and 4 after the undos, 5 after the redos.
    std::vector<bool> runs;
    std::vector<std::size_t> modules;
    std::vector<std::size_t> drawers;
    for (int n = 1; n <= 5; ++n) {
        const std::vector<std::string> top = step_lines(made.log, "design", n);
        runs.push_back(std::any_of(top.begin(), top.end(),
                                   [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }));
        modules.push_back(parts_logged(made.log, "qrv_rundvik_module", n));
        drawers.push_back(parts_logged(made.log, "qrv_variable_size_drawer", n));
    }
    EXPECT_EQ(runs, (std::vector<bool>{true, true, true, false, true})) << ::testing::PrintToString(made.log);
    EXPECT_EQ(modules, (std::vector<std::size_t>{2, 2, 2, 0, 2}));
    EXPECT_EQ(drawers, (std::vector<std::size_t>{0, 1, 0, 0, 1}));

    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"qrv_rundvik_interior", "qrv_rundvik_module", "qrv_variable_size_drawer",
                             "FLAG_PLACE_FOR_HALVO_DELUXE"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }

    script = "wait 2500; " + state + "picture render_panel " + plan.string() + "; " + front_view +
             "picture render_panel " + reopened_front.string() + "; trigger aPerspectiveView; await QDialog; "
             "wait 2000; picture Form3D " + window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    const std::vector<std::string> top = step_lines(opened.log, "design", 1);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }))
        << ::testing::PrintToString(top);
    for (const char* type : {"qrv_rundvik_module", "qrv_variable_size_drawer"}) {
        std::vector<std::string> before = step_lines(made.log, std::string("parts ") + type, 5);
        std::vector<std::string> after = step_lines(opened.log, std::string("parts ") + type, 1);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << type;
    }
    for (const run_result* run_of : {&made, &opened}) {
        for (const std::string& line : run_of->log) {
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {frame_picture, measure, front, plan, window_3d, reopened_front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The new Vardun 19 mm frame as a user meets it: on a room from a template,
// the interiors page's "Vardun 19 mm new" places a Pravik run with back
// panels against the back wall (its width and place typed in the measuring
// dialog, which opens with the end-side boards), two drawers from its drawers
// page go into the second module in the front view, and a swatch of its first
// colour group paints a shelf black. Each action is one undo step (Undo walks
// them back, Redo brings them again). Saved, ended and started on the file,
// the design holds the run with its back panels, the drawers at their heights
// with their 188 mm fronts and the black shelf, and the order list gives the
// same articles. Pictures of the frame, the measuring dialog and the plan,
// front and 3D views are kept under the build folder.
TEST_F(quorvane_program, TheNewVardun19FramePlacesAPravikRunFillsAndColoursItAndTheDesignKeepsIt)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "vardun19_frame.png";
    const fs::path measure = artifacts / "vardun19_measure.png";
    const fs::path front = artifacts / "vardun19_front.png";
    const fs::path plan = artifacts / "vardun19_plan.png";
    const fs::path window_3d = artifacts / "vardun19_3d.png";
    const fs::path reopened_front = artifacts / "vardun19_reopened_front.png";
    for (const fs::path& p : {frame_picture, measure, front, plan, window_3d, reopened_front,
                              artifacts / "vardun19_texts.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "vardun19.xml";
    const fs::path list_before = dir.path() / "vardun19_list_before.xml";
    const fs::path list_after = dir.path() / "vardun19_list_after.xml";
    const std::string frame = "frCatInteriorNewVardun19mm1";
    // Each state reads the pixels of a shelf of the right module and of the
    // left module's back panel, as points of the back wall behind them.
    const std::string state =
        "design; parts qrv_interior_new_19mm_variable_size_drawer; parts qrv_backpanel; "
        "pixel render_panel " +
        pixel_of("std_wall", 0, 0.8726, 0.4946, 0) + "; pixel render_panel " +
        pixel_of("std_wall", 0, 0.1332, 0.8919, 0) + "; ";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    script =
        "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
        "showtab " +
        frame + "; wait 800; picture " + frame + " " + frame_picture.string() +
        "; texts vardun19_texts.txt; "
        // The run: from wall to wall against the back wall.
        + back_wall_run_steps(frame, "picture modal " + measure.string() + "; ") +
        "trigger aFrontView; wait 1000; " + state +
        // Two drawers in the second module, one click each.
        "clickat " + frame +
        "/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
        "click " +
        frame + "/sbVariableSizeSingleDrawer; wait 300; " +
        click_via(pixel_of("qrv_interior_new_19mm_module", 1, 0.4713, 0.1199, 0.5),
                  pixel_of("qrv_interior_new_19mm_module", 1, 0.5031, 0.1061, 0.5)) +
        "wait 500; " + state +
        click_via(pixel_of("qrv_interior_new_19mm_module", 1, 0.4713, 0.2769, 0.5),
                  pixel_of("qrv_interior_new_19mm_module", 1, 0.5031, 0.2659, 0.5)) +
        "wait 500; rclickat render_panel " +
        pixel_of("qrv_interior_new_19mm_module", 1, 0.5031, 0.2659, 0.5) + "; wait 500; " + state +
        // Black from the first colour group onto a shelf of the fourth module.
        "showtab " + frame + "/tsColors; wait 500; click " + frame + "/swatch_COL_A001_ZWART; wait 300; " +
        click_from(pixel_of("qrv_interior_new_19mm_module", 3, 0.4746, 0.5, 0.5),
                   pixel_of("qrv_interior_new_19mm_module", 3, 0.4984, 0.5, 0.5)) +
        "wait 800; "
        "rclickat render_panel " +
        pixel_of("qrv_interior_new_19mm_module", 3, 0.4984, 0.4477, 0.5) + "; wait 500; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aRedo; wait 600; trigger aRedo; wait 600; trigger aRedo; wait 600; trigger aRedo; wait "
        "800; " +
        state + "picture render_panel " + front.string() + "; " + export_list + list_before.string() +
        "; key Return; await none; wait 500; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        design.string() +
        "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Test hook: picture saved: " + measure.string(),
                                                   "Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: trigger aSaveAs"}),
              "");
    // Every caption, hint and menu item of the frame is translated.
    const std::vector<std::string> texts = artifact_lines("vardun19_texts.txt");
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tACC_", "\tPRN_", "\tUIGEN_", "\tCOL_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }
    const std::string run_line =
        "design: qrv_interior_new_19mm colour COL_A003_WIT article VP19-RUN rotation 0.000000 at 0,0 size 35000,";
    const std::string drawer_type = "qrv_interior_new_19mm_variable_size_drawer";
    // The state after each action (1 run, 2 and 3 drawers, 4 colour), after
    // each undo (5 to 8) and after the redos (9).
    std::vector<std::size_t> drawers;
    std::vector<bool> runs;
    std::vector<bool> dark;
    // Each state reads two pixels: one of the right module's shelf, then one
    // of the left module's back panel.
    for (int n = 1; n <= 9; ++n) {
        drawers.push_back(parts_logged(made.log, drawer_type, n));
        const std::vector<std::string> top = step_lines(made.log, "design", n);
        runs.push_back(std::any_of(top.begin(), top.end(),
                                   [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }));
        const std::vector<std::string> pixel = pixel_read(made.log, 2 * n - 1);
        ASSERT_FALSE(pixel.empty()) << n;
        int r = 0;
        int g = 0;
        int b = 0;
        ASSERT_EQ(std::sscanf(pixel.front().c_str(), "pixel render_panel %*d %*d: %d,%d,%d", &r, &g, &b), 3)
            << pixel.front();
        dark.push_back(r + g + b < 200);
    }
    EXPECT_EQ(drawers, (std::vector<std::size_t>{0, 1, 2, 2, 2, 1, 0, 0, 2})) << "drawers after each step";
    EXPECT_EQ(runs, (std::vector<bool>{true, true, true, true, true, true, true, false, true}));
    EXPECT_EQ(dark, (std::vector<bool>{false, false, false, true, false, false, false, false, true}))
        << "the colour comes with its action and goes with its undo";
    // The run has its back panels; the drawers have the line's front, onlaying as the frame starts.
    EXPECT_GT(parts_logged(made.log, "qrv_backpanel", 1), 0u);
    for (const std::string& line : step_lines(made.log, "parts " + drawer_type, 9)) {
        if (line.find("part: " + drawer_type) != std::string::npos) {
            EXPECT_NE(line.find(" size 8510,1880,"), std::string::npos) << line;
        }
    }

    ASSERT_TRUE(fs::exists(design));
    ASSERT_TRUE(fs::exists(list_before));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"qrv_interior_new_19mm", "qrv_interior_new_19mm_module", "qrv_backpanel",
                             "qrv_interior_new_19mm_variable_size_drawer", "COL_A001_ZWART",
                             "<interior_info>qrvpravik19</interior_info>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }

    script = "wait 2500; " + state + "picture render_panel " + plan.string() +
             "; trigger aFrontView; wait 1000; picture render_panel " + reopened_front.string() +
             "; pixel render_panel " + pixel_of("qrv_interior_new_19mm_module", 3, 0.4984, 0.5, 0.5) +
             "; pixel render_panel " + pixel_of("qrv_interior_new_19mm_module", 0, 0.5254, 0.9049, 0.5) +
             "; " + export_list + list_after.string() +
             "; key Return; await none; wait 500; trigger aPerspectiveView; await QDialog; "
             "wait 2000; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    std::vector<std::string> before = step_lines(made.log, "parts " + drawer_type, 9);
    std::vector<std::string> after = step_lines(opened.log, "parts " + drawer_type, 1);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "the drawers at the same heights and sizes";
    // The back panels keep their colour through undo, redo and the file.
    std::vector<std::string> panels_made = step_lines(made.log, "parts qrv_backpanel", 1);
    std::vector<std::string> panels_redone = step_lines(made.log, "parts qrv_backpanel", 9);
    std::vector<std::string> panels_opened = step_lines(opened.log, "parts qrv_backpanel", 1);
    for (std::vector<std::string>* panels : {&panels_made, &panels_redone, &panels_opened}) {
        std::sort(panels->begin(), panels->end());
    }
    EXPECT_EQ(panels_redone, panels_made);
    EXPECT_EQ(panels_opened, panels_made);
    // ... and are drawn in it: a back panel behind an empty compartment looks the
    // same when made, after the undo steps and after opening.
    const auto back_pixel = [](const std::vector<std::string>& log, int n) {
        const std::vector<std::string> lines = pixel_read(log, 2 * n);
        return lines.empty() ? std::string("none") : lines.front();
    };
    EXPECT_EQ(back_pixel(made.log, 9), back_pixel(made.log, 1));
    EXPECT_EQ(back_pixel(opened.log, 2), back_pixel(made.log, 1));
    const std::vector<std::string> top = step_lines(opened.log, "design", 1);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const std::string& l) { return l.rfind(run_line, 0) == 0; }))
        << ::testing::PrintToString(top);
    const std::vector<std::string> pixel = pixel_read(opened.log, 3);
    ASSERT_FALSE(pixel.empty());
    int r = 0;
    int g = 0;
    int b = 0;
    ASSERT_EQ(std::sscanf(pixel.front().c_str(), "pixel render_panel %*d %*d: %d,%d,%d", &r, &g, &b), 3);
    EXPECT_LT(r + g + b, 200) << "the shelf is drawn black again: " << pixel.front();
    // The same articles, the drawers and the black shelf among them, none on request.
    ASSERT_TRUE(fs::exists(list_after));
    const std::vector<std::string> articles = article_rows(list_before);
    EXPECT_EQ(article_rows(list_after), articles);
    std::string all;
    for (const std::string& row : articles) {
        all += row + "\n";
    }
    EXPECT_NE(all.find("|VDP19-|"), std::string::npos) << all;
    EXPECT_NE(all.find("|A001|"), std::string::npos) << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    for (const run_result* run_of : {&made, &opened}) {
        for (const std::string& line : run_of->log) {
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {frame_picture, measure, front, plan, window_3d, reopened_front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The new Vardun 19 mm frame's separation and drawer sub-module go into a
// module of a placed Pravik run under the mouse, each in one undo step, and
// the design keeps them. The fronts are kept as pictures.
TEST_F(quorvane_program, TheNewVardun19FramesSeparationAndDrawerSubModuleGoIntoAModuleOfTheRun)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path front = artifacts / "vardun19_parts_front.png";
    const fs::path reopened = artifacts / "vardun19_parts_reopened.png";
    for (const fs::path& p : {front, reopened}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "vardun19_parts.xml";
    const std::string frame = "frCatInteriorNewVardun19mm1";
    const std::string separation = "qrv_interior_new_19mm_separation";
    const std::string sub_module = "qrv_drawer_sub_module_v2_19mm";
    const std::string state = "parts " + separation + "; parts " + sub_module + "; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab " + frame + "; wait 800; "
             + back_wall_run_steps(frame, "") + "trigger aFrontView; wait 1000; " + state +
             // The separation into the third module, one click.
             "clickat " + frame + "/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
             "click " + frame + "/sbSeparation; wait 300; moveto render_panel 671 200; wait 300; "
             "moveto render_panel 674 202; wait 300; clickat render_panel 674 202; wait 500; "
             "rclickat render_panel 674 202; wait 500; " + state +
             // The drawer sub-module into the first module, two clicks.
             "click " + frame + "/sbDrawerSubModule; wait 300; moveto render_panel 413 365; wait 300; "
             "moveto render_panel 417 369; wait 300; clickat render_panel 417 369; wait 500; "
             "moveto render_panel 418 370; wait 300; clickat render_panel 418 370; wait 500; "
             "rclickat render_panel 418 370; wait 500; " + state +
             "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
             "trigger aRedo; wait 600; trigger aRedo; wait 800; " + state + "picture render_panel " +
             front.string() + "; trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    // After the run (1), the separation (2), the sub-module (3), each undo (4, 5) and the redos (6).
    std::vector<std::size_t> separations;
    std::vector<std::size_t> sub_modules;
    for (int n = 1; n <= 6; ++n) {
        separations.push_back(parts_logged(made.log, separation, n));
        sub_modules.push_back(parts_logged(made.log, sub_module, n));
    }
    EXPECT_EQ(separations, (std::vector<std::size_t>{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(sub_modules, (std::vector<std::size_t>{0, 0, 1, 0, 0, 1}));
    // Both stand in the module above the floor, where the floor-placing tool put them.
    for (const std::string& type : {separation, sub_module}) {
        for (const std::string& line : step_lines(made.log, "parts " + type, 6)) {
            EXPECT_EQ(line.find(" at height 0 "), std::string::npos) << line;
        }
    }
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find(separation), std::string::npos);
    EXPECT_NE(saved.find(sub_module), std::string::npos);

    script = "wait 2500; " + state + "trigger aFrontView; wait 1000; picture render_panel " + reopened.string() +
             "; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    for (const std::string& type : {separation, sub_module}) {
        std::vector<std::string> before = step_lines(made.log, "parts " + type, 6);
        std::vector<std::string> after = step_lines(opened.log, "parts " + type, 1);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << type << " at the same place and size";
    }
    for (const fs::path& p : {front, reopened}) {
        ASSERT_TRUE(fs::exists(p)) << p;
    }
}

// The old Vardun 19 mm frame after a cancelled board product: an end side's
// measuring dialog (the board form, no turn button) is cancelled, then the
// interior button opens the standard interior form (the turn button, no
// end-side boards, which only the new frame's interiors ask for) and places
// an old 19 mm run with back panels, coded as such; its double drawer is
// onlaying with the old line's front. The frame and the front view are kept
// as pictures.
TEST_F(quorvane_program, TheOldVardun19FramesInteriorOpensTheInteriorFormAfterACancelledEndSide)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "vardun19_old_frame.png";
    const fs::path front = artifacts / "vardun19_old_front.png";
    for (const fs::path& p : {frame_picture, front}) {
        fs::remove(p);
    }
    const std::string frame = "frCatInterior19mm1";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab " + frame + "; wait 800; picture " + frame + " " + frame_picture.string() +
             "; texts vardun19_old_texts.txt; "
             "click " + frame + "/sbEndSide; wait 500; item mi22mm; wait 500; moveto render_panel 767 60; wait 300; "
             "clickat render_panel 767 60; await fInteriorMeasure; wait 500; geometry fInteriorMeasure/Panel1; "
             "click fInteriorMeasure/sbCancel; await none; wait 800; "
             "click " + frame + "/sbInteriorBackwallPrecise; wait 300; moveto render_panel 610 126; wait 300; "
             "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "geometry fInteriorMeasure/Panel1; geometry fInteriorMeasure/gbExtraParts; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 3500; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; trigger aFrontView; wait 1000; "
             "clickat " + frame + "/lbAccessories/qt_scrollarea_viewport 30 21; wait 300; "
             "click " + frame + "/sbVariableSizeDoubleDrawer; wait 300; moveto render_panel 542 369; wait 300; "
             "moveto render_panel 546 374; wait 300; clickat render_panel 546 374; wait 500; "
             "rclickat render_panel 546 374; wait 500; parts qrv_interior_19mm_variable_size_drawer; "
             "picture render_panel " + front.string() + "; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: geometry fInteriorMeasure/Panel1: hidden",
                                                "Test hook: click fInteriorMeasure/sbCancel",
                                                "Test hook: geometry fInteriorMeasure/Panel1: shown",
                                                "Test hook: geometry fInteriorMeasure/gbExtraParts: hidden",
                                                "Test hook: click fInteriorMeasure/sbOK",
                                                "Test hook: design: qrv_interior_19mm colour ",
                                                "Test hook: part: qrv_interior_19mm_variable_size_drawer at height "}),
              "");
    const std::vector<std::string> top = step_lines(r.log, "design", 1);
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](const std::string& l) {
        return l.find("article VI19-RUN rotation 0.000000 at 0,0 size 35000,") != std::string::npos;
    })) << ::testing::PrintToString(top);
    EXPECT_EQ(std::count_if(top.begin(), top.end(),
                            [](const std::string& l) { return l.find("qrv_end_side") != std::string::npos; }),
              0)
        << "the cancelled end side is not in the design";
    for (const std::string& line : step_lines(r.log, "parts qrv_interior_19mm_variable_size_drawer", 1)) {
        if (line.find("part: qrv_interior_19mm_variable_size_drawer") != std::string::npos) {
            EXPECT_NE(line.find(",2830,"), std::string::npos) << line;
        }
    }
    for (const std::string& line : artifact_lines("vardun19_old_texts.txt")) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tACC_", "\tUIGEN_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {frame_picture, front}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A room of 3500 mm with a new Vardun 19 mm run against its back wall, from a
// fixture design: the panelling page's interior roof button with the 22 mm
// board shows the roof over the run under the mouse, and a click lays it on
// the run. Saved, ended and started on the file, the design holds the roof
// with its size, colour and article code; pictures of the plan, front and 3D
// views are kept under the build folder.
TEST_F(quorvane_program, AnInteriorRoofLaidOnARunFromThePanellingPageComesBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "roof_plan.png";
    const fs::path front = artifacts / "roof_front.png";
    const fs::path window_3d = artifacts / "roof_3d.png";
    for (const fs::path& p : {plan, front, window_3d}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "roof_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "pravik_run_room.xml", design);
    script = "wait 2500; design; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbInteriorRoof; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 684 84; wait 300; moveto render_panel 698 88; wait 300; "
             "clickat render_panel 698 88; wait 800; design; "
             "trigger aSave; wait 1500; trigger aExit; wait 500; dialog";
    const run_result laid = run("'" + design.string() + "'", -1);
    EXPECT_EQ(laid.status, 0) << laid.output;
    const std::string roof_line = "Test hook: design: qrv_interior_roof colour COL_A003_WIT article RF22-070 rotation "
                                  "0.000000 at 0,0 size 35000,220,";
    EXPECT_EQ(zeltest::missing_in_order(laid.log, {"Test hook: clickat render_panel 698 88", roof_line,
                                                   "Test hook: trigger aSave"}),
              "");

    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; trigger aFrontView; wait 1000; picture render_panel " + front.string() +
             // On the 3D window's map: the viewpoint near the front wall, aimed at the run.
             "; trigger aPerspectiveView; await QDialog; wait 2000; clickat Form3D/NavigationBox 112 138; wait 500; "
             "clickat Form3D/NavigationBox 112 28; wait 1500; picture Form3D " + window_3d.string() +
             "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {roof_line, "Test hook: picture saved: " + plan.string(),
                                                     "Test hook: picture saved: " + front.string(),
                                                     "Test hook: picture saved: " + window_3d.string()}),
              "");
    for (const run_result* r : {&laid, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {plan, front, window_3d}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The roof tool over no interior (the mouse on the back wall above the run, in
// the plan): the click lays no roof, ends the tool and tells why in the
// status line; the run keeps its height.
TEST_F(quorvane_program, ARoofClickedOverNoInteriorTellsWhyInTheStatusLine)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path refused = artifacts / "roof_refused.png";
    fs::remove(refused);
    const fs::path design = dir.path() / "roof_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "pravik_run_room.xml", design);
    script = "wait 2500; design; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbInteriorRoof; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 684 50; wait 300; moveto render_panel 686 51; wait 300; "
             "clickat render_panel 686 51; wait 800; status; design; screen roof_refused; trigger aExit; wait 500; dialog";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> before = log_between(r.log, "Test hook: design", "Test hook: showtab");
    const std::vector<std::string> after = log_between(r.log, "Test hook: status", "Test hook: screen");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: clickat render_panel 686 51",
                                                "Test hook: status: No roof placed: the mouse is not on an interior. | "}),
              "");
    for (const std::string& line : after) {
        EXPECT_EQ(line.find("qrv_interior_roof"), std::string::npos) << line;
    }
    EXPECT_EQ(zeltest::missing_in_order(after, before), "") << "the design as it was";
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
}

} // namespace main_quorvane_program_test


namespace main_quorvane_program_test {

// The module depth dialog from the interior's right-click menu over the first
// wardrobe: a depth beyond the line's limits is told and changes nothing,
// Cancel leaves the design as it was, a valid depth with OK is saved.
TEST_F(quorvane_program, TheInteriorMenusDepthDialogKeepsATypedDepthAfterOkAndNothingAfterCancel)
{
    const fs::path shot = english_with_picture("module_depths_dialog.png");
    const fs::path design = fixture_design("first_wardrobe.xml");
    const fs::path saved = dir.path() / "deeper_wardrobe.xml";
    const std::string open_depths = "rclickat render_panel 577 407; wait 800; popup; item menu_qrv_rundvik_interior; "
                                    "wait 500; popup; item UIGEN_CHANGE_DEPTH; await FormEditModuleDepths; wait 800; ";
    const std::string type_first = "click FormEditModuleDepths/cbSize0; wait 300; key SelectAll; type ";
    const std::string heights_looked_at = "rclickat render_panel 577 407; wait 800; popup; item menu_qrv_rundvik_interior; "
                                          "wait 500; popup; item UIGEN_EDIT_HEIGHTS; await FormEditModuleHeights; wait 800; "
                                          "clipped modal; click FormEditModuleHeights/sbCancel; await none; wait 800; ";
    script = "wait 2500; design; " + heights_looked_at + open_depths + "value FormEditModuleDepths/cbSize0; clipped modal; " +
             type_first +
             "99999; key Return; await QMessageBox; wait 500; key Return; wait 800; "
             "value FormEditModuleDepths/cbSize0; click FormEditModuleDepths/sbCancel; await none; wait 800; design; " +
             open_depths + type_first + "450; key Return; wait 800; value FormEditModuleDepths/cbSize0; "
             "value FormEditModuleDepths/cbSize1; picture FormEditModuleDepths " + shot.string() +
             "; click FormEditModuleDepths/sbOK; await none; wait 800; design; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; wait 1500; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string interior = "Test hook: design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN "
                                 "rotation 180.000000 at 30000,40000 size 15000,24700,";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {interior + "5050", "Test hook: popup: UIGEN_EDIT_WIDTHS=Edit widths | UIGEN_EDIT_HEIGHTS=Edit "
                                             "heights | UIGEN_CHANGE_DEPTH=Change depth",
                          "Test hook: value FormEditModuleDepths/cbSize0: 505", "Test hook: type 99999",
                          "Test hook: value FormEditModuleDepths/cbSize0: 505", "Test hook: click FormEditModuleDepths/sbCancel",
                          interior + "5050", "Test hook: value FormEditModuleDepths/cbSize0: 450",
                          "Test hook: value FormEditModuleDepths/cbSize1: 450", "Test hook: picture saved: " + shot.string(),
                          "Test hook: click FormEditModuleDepths/sbOK", interior + "4500"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    // The heights and the depths dialogs show each module's name and the position's choice whole.
    std::vector<std::string> clipped;
    for (const std::string& line : r.log) {
        if (const std::size_t at = line.find("Test hook: clipped modal: "); at != std::string::npos) {
            clipped.push_back(line.substr(at + 26));
        }
    }
    EXPECT_EQ(clipped, (std::vector<std::string>{"none", "none"}));
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = zeltest::read_file(saved);
    EXPECT_NE(text.find("<mb_size>15000 24700 4500</mb_size>"), std::string::npos) << "the deeper interior saved";
    EXPECT_EQ(text.find("<mb_size>15000 24700 5050</mb_size>"), std::string::npos);
    ASSERT_TRUE(fs::exists(shot));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The exact position of the side between the first wardrobe's two modules,
// from the side's right-click menu: a width beyond the line's limits is told
// and changes nothing, Cancel leaves the design as it was, a valid width with
// OK moves the side and is saved.
TEST_F(quorvane_program, TheSidesExactPositionRefusesAWidthBeyondTheLimitsAndSavesAValidOne)
{
    const fs::path shot = english_with_picture("module_side_position_dialog.png");
    const fs::path design = fixture_design("first_wardrobe.xml");
    const fs::path saved = dir.path() / "moved_side_wardrobe.xml";
    const std::string open_dialog = "rclickat render_panel 610 398; wait 800; popup; item menu_qrv_module_side; "
                                    "wait 500; popup; item UICM_EXACTPOSITION; await FormEditModuleSidePos; wait 800; ";
    const std::string type_left = "click FormEditModuleSidePos/leLeftWidth; wait 300; key SelectAll; type ";
    script = "wait 2500; " + open_dialog + "value FormEditModuleSidePos/leLeftWidth; " + type_left +
             "99999; key Return; await QMessageBox; wait 500; key Return; wait 800; "
             "value FormEditModuleSidePos/leLeftWidth; click FormEditModuleSidePos/sbCancel; await none; wait 800; " +
             open_dialog + "value FormEditModuleSidePos/leLeftWidth; " + type_left + "760; key Return; wait 800; value FormEditModuleSidePos/leRightWidth; "
             "picture FormEditModuleSidePos " + shot.string() +
             "; click FormEditModuleSidePos/sbOK; await none; wait 800; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; wait 1500; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: popup: UIGEN_DELETE=&Delete | UICM_EXACTPOSITION=Exact position",
                          "Test hook: value FormEditModuleSidePos/leLeftWidth: 717", "Test hook: type 99999",
                          "Test hook: value FormEditModuleSidePos/leLeftWidth: 717",
                          "Test hook: click FormEditModuleSidePos/sbCancel",
                          "Test hook: value FormEditModuleSidePos/leLeftWidth: 717", "Test hook: type 760",
                          "Test hook: value FormEditModuleSidePos/leRightWidth: 674",
                          "Test hook: picture saved: " + shot.string(), "Test hook: click FormEditModuleSidePos/sbOK"}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = zeltest::read_file(saved);
    EXPECT_NE(text.find("<mb_size>7600 "), std::string::npos) << "the left module 760 mm wide";
    EXPECT_NE(text.find("<mb_size>6740 "), std::string::npos) << "the right module takes the rest";
    EXPECT_EQ(text.find("<mb_size>7170 24600"), std::string::npos);
    ASSERT_TRUE(fs::exists(shot));
}

// A Lumo grip's menu as a user opens it: a design whose right-hand door holds
// a version 3 Lumo grip (a fixture, away from the door's side profiles) is
// opened, the front view set and zoomed to the grip; a right click on the
// grip shows the grip's, the door's and the system's menus, and the grip's
// menu offers the help page and the delete in translated texts (picture
// under the build folder, looked at). The help opens the plug-in's document,
// whose absence is logged; the delete takes the grip off its door in one
// undo step, which Undo brings back.
TEST_F(quorvane_program, ALumoGripsMenuOffersItsHelpAndDeleteAndTheDeleteIsOneUndoStep)
{
    const fs::path menu = english_with_picture("lumo_grip_menu.png");
    const fs::path design = fixture_design("lumo_grip_room.xml");
    // The desktop's opener of documents stands in as a script that writes down what it is given.
    path_first = dir.path() / "desktop";
    fs::create_directories(path_first);
    const fs::path opened = dir.path() / "opened.txt";
    zeltest::write_file(path_first / "xdg-open", "#!/bin/sh\necho \"$@\" >> '" + opened.string() + "'\n");
    fs::permissions(path_first / "xdg-open", fs::perms::owner_all);
    // The region zoom drawn from the second door's panel over its grip; the
    // grip clicked near its right edge.
    const std::string grip = pixel_of("qrv_lumo_grip_v3", 0, 0.91, 0.51, 0.5);
    const std::string grip_menu = "rclickat render_panel " + grip +
                                  "; wait 800; popup; item menu_qrv_lumo_grip_v3; "
                                  "wait 500; popup; ";
    script = "wait 2500; trigger aTopView; trigger aSetFrontView; moveto render_panel 610 250; wait 300; "
             "clickat render_panel 610 250; wait 1000; trigger aRegionZoom; wait 300; "
             "dragat render_panel " +
             pixel_of("qrv_segment", 1, 0.14, 0.53, 0.5) +
             " 164 76; wait 1000; trigger aNeutralMode; wait 300; "
             "under " +
             grip + "; owners qrv_lumo_grip_v3; " + grip_menu +
             "screen lumo_grip_menu; item UICM_HELP; wait 800; " + grip_menu +
             "item UIGEN_DELETE; wait 800; owners qrv_lumo_grip_v3; trigger aUndo; wait 800; "
             "owners qrv_lumo_grip_v3; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string on_door =
        "Test hook: owners: qrv_lumo_grip_v3 object_23 in qrv_rundvik_b_door object_17 qrv_door_group";
    const std::string menus = "Test hook: popup: >menu_qrv_lumo_grip_v3=Lumo grip, Front side-left | "
                              ">menu_qrv_rundvik_b_door=Sliding door | >menu_qrv_system=Sliding-door system";
    const std::string grip_entries = "Test hook: popup: UICM_HELP=Help | UIGEN_DELETE=&Delete";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: under " + pixel_taken(r.log, "under") + ": qrv_lumo_grip_v3 ", on_door,
                          menus, "Test hook: item menu_qrv_lumo_grip_v3", grip_entries,
                          "Test hook: picture saved: " + menu.string(), "Test hook: item UICM_HELP", menus,
                          grip_entries, "Test hook: item UIGEN_DELETE",
                          "Test hook: owners: no qrv_lumo_grip_v3", "Test hook: trigger aUndo", on_door}),
              "");
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        EXPECT_EQ(line.find("Plug-in document"), std::string::npos) << "the grips' help document ships: " << line;
    }
    // The help entry opened the shipped grips' document at the grip's page.
    const std::string asked = zeltest::read_file(opened);
    EXPECT_NE(asked.find("/plugin/docs/named_dest.pdf#nameddest=named_dest.indd:Test1:17"), std::string::npos) << asked;
    ASSERT_TRUE(fs::exists(menu));
    EXPECT_GT(fs::file_size(menu), 3000u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Lumoplus frame's grip button in the program: on the design of the Lumo
// grip's menu test the button is shown on the frame (picture under the build
// folder) and arms the version 3 Lumo grip, whose ghost (350 x 1750 x 130)
// follows the mouse; over a Rundvik door, which takes no Lumo grip, the ghost
// shows its error and a click adds nothing; the right button ends the tool.
TEST_F(quorvane_program, TheLumoplusFramesGripButtonArmsTheLumoGripWhichARundvikDoorDoesNotTake)
{
    const fs::path frame_picture = english_with_picture("lumoplus_grip_button.png");
    const fs::path design = fixture_design("lumo_grip_room.xml");
    script = "wait 2500; trigger aTopView; trigger aSetFrontView; moveto render_panel 610 250; wait 300; "
             "clickat render_panel 610 250; wait 1000; showtab frLumoplusDoors1; wait 600; "
             "geometry frLumoplusDoors1/sbGrip; picture frLumoplusDoors1 " + frame_picture.string() +
             "; click frLumoplusDoors1/sbGrip; wait 500; moveto render_panel 684 250; wait 300; "
             "moveto render_panel 676 258; wait 500; ghost; clickat render_panel 676 258; wait 800; "
             "owners qrv_lumo_grip_v3; rclickat render_panel 676 258; wait 500; ghost; state; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: geometry frLumoplusDoors1/sbGrip: shown",
                          "Test hook: picture saved: " + frame_picture.string(),
                          "Test hook: ghost: size 350,1750,130 in ", "Test hook: clickat render_panel 676 258",
                          "Test hook: owners: qrv_lumo_grip_v3 object_23 in qrv_rundvik_b_door object_17",
                          "Test hook: ghost: none", "Test hook: state: front view, tool aNeutralMode"}),
              "");
    int grips = 0;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        grips += line.find("Test hook: owners: qrv_lumo_grip_v3 ") != std::string::npos ? 1 : 0;
        if (line.find("Test hook: ghost: size") != std::string::npos) {
            EXPECT_NE(line.find(" error 1"), std::string::npos) << "no door there takes it: " << line;
        }
    }
    EXPECT_EQ(grips, 1) << "only the grip of the design";
    ASSERT_TRUE(fs::exists(frame_picture));
    EXPECT_GT(fs::file_size(frame_picture), 3000u);
}

// The door system of two doors in the order list, as a user makes it: in the
// room with a 1500 mm niche, an Ostrel top-hung system drawn between the
// niche's two walls through its wizard, then File > Export > Order list: the
// header holds the niche's width and height, 2 doors and 1 overlap; the
// ceiling rail, the two doors as one line with their segment line and the
// top-hung charge carry the seed's codes and prices (their white melamine
// takes no supplementary panel). A picture of the plan with the system is kept.
TEST_F(quorvane_program, ATwoDoorSystemDrawnInANicheIsPricedInTheOrderList)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "door_system_niche_plan.png";
    const fs::path list = artifacts / "door_system_niche_order_list.xml";
    fs::remove(plan);
    fs::remove(list);
    // The niche's walls stand at x 526 and 693 of the plan view, its middle at y 470.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_NICHE_4500_4000; wait 800; "
             "showtab frOstrelDoors1; wait 800; choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
             "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; moveto render_panel 541 390; wait 300; "
             "clickat render_panel 541 390; wait 300; moveto render_panel 602 390; wait 200; "
             "moveto render_panel 679 390; wait 300; clickat render_panel 679 390; await fSystemMeasure; wait 800; "
             "value fSystemMeasure/frPosition1/eLeft; value fSystemMeasure/frPosition1/eRight; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; "
             "picture render_panel " + plan.string() + "; "
             "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: value fSystemMeasure/frPosition1/eLeft: 0",
                                                "Test hook: value fSystemMeasure/frPosition1/eRight: 1500",
                                                "Test hook: click fSystemMeasure/sbOK",
                                                "Test hook: picture saved: " + plan.string(),
                                                "Test hook: item miExportOrderlist", "Test hook: await QFileDialog"}),
              "")
        << "the system stands from wall to wall of the niche";
    // Drawn left to right, it faces the room all the same: turned by 180
    // degrees, its origin at its end on the niche's right wall (x 3000 mm).
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_system colour none article  rotation 180.000000 at 30000,"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    ASSERT_TRUE(fs::exists(list)) << zeltest::missing_in_order(r.log, {"Test hook: key Return"});
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    auto row_with = [&](const std::string& part) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const std::string& row) { return row.find(part) != std::string::npos; });
        return found == rows.end() ? std::string() : *found;
    };
    const std::string all = ::testing::PrintToString(rows);
    EXPECT_EQ(row_with("Opening width").rfind("Opening width|1500 mm (1500/1500/1500)|Opening height|2500 mm (", 0), 0u)
        << all;
    EXPECT_EQ(row_with("Number of doors"), "Number of doors|2|Number of overlaps|1") << all;
    EXPECT_EQ(row_with("Overlap|"), "Overlap|35 mm|Profile type|Ostrel profile") << all;

    const std::vector<std::string> rail = split_cells(row_with("|CR-2|"));
    ASSERT_EQ(rail.size(), 9u) << all;
    EXPECT_EQ(rail[1], "   2 ") << "one rail per track";
    EXPECT_EQ(rail[7], amount(seed_selling_price("CR-2")));
    const auto door = std::find_if(rows.begin(), rows.end(),
                                   [](const std::string& row) { return row.find("|Sliding door|") != std::string::npos; });
    ASSERT_NE(door, rows.end()) << all;
    ASSERT_NE(door + 1, rows.end()) << all;
    EXPECT_EQ(split_cells(*door)[1], "   2 ") << "the two equal doors are one line: " << *door;
    const std::vector<std::string> segment = split_cells(*(door + 1));
    ASSERT_EQ(segment.size(), 9u) << *(door + 1);
    EXPECT_EQ(segment[2].rfind("DS-OS-", 0), 0u) << *(door + 1);
    EXPECT_EQ(segment[7], amount(seed_selling_price(segment[2]))) << *(door + 1);
    EXPECT_EQ(segment[8], amount(2 * seed_selling_price(segment[2]))) << *(door + 1);
    EXPECT_NE(row_with("|QV-61020||Extra charge Ostrel profile Top-hung|"), "") << all;
    // Their white melamine takes no supplementary panel.
    EXPECT_EQ(row_with("|SEG-SUPP|"), "") << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;
    ASSERT_TRUE(fs::exists(plan));
    EXPECT_GT(fs::file_size(plan), 3000u);
}

// The steps that draw an Ostrel system in the plan of the 3500 mm square
// room along its bottom wall with the door-system tool, from x to x of the
// plan view (20 px above the wall's inner face), its wizard confirmed.
std::string ostrel_system_along_the_bottom_wall(int from_x, int to_x)
{
    const std::string from = std::to_string(from_x) + " 490";
    const std::string to = std::to_string(to_x) + " 490";
    const std::string between = std::to_string((from_x + to_x) / 2) + " 490";
    return "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
           "showtab frOstrelDoors1; wait 800; click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " +
           click_from(from) +
           "wait 300; "
           "moveto render_panel " +
           between + "; wait 200; " + click_from(to) +
           "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
           "click fSystemMeasure/sbOK; await none; wait 1500; ";
}

// The 3D window opens on the whole room seen from outside it: with a system
// along the bottom wall of the 3500 mm square room the camera stands across
// the room's middle (x 1750 mm), beyond the bottom (front) wall (z over
// 3500 mm) and above the ceiling of 2500 mm, heading 270 degrees (towards
// the top wall) and looking down 60 degrees. A drag of 40 px to the right
// turns the view by 40 x 0.5 = 20 degrees to 250 and does not move it.
TEST_F(quorvane_program, The3DWindowOpensLookingAtTheDesignAndADragTurnsItByTheDragAlone)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "window_3d_aim";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    script = ostrel_system_along_the_bottom_wall(394, 825) +
             "trigger aPerspectiveView; await QDialog; wait 2500; camera3d; shot opened; "
             "dragat Form3D/panel 300 250 40 0; wait 1500; camera3d; shot dragged; key Escape; await none; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::array<double, 4>> cameras;
    for (const std::string& line : r.log) {
        std::array<double, 4> c{};
        const std::size_t at = line.find("Test hook: camera3d: at ");
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at + 24, "%lf,%lf,%lf heading %lf", &c[0], &c[1], &c[2], &c[3]) == 4) {
            cameras.push_back(c);
        }
    }
    ASSERT_EQ(cameras.size(), 2u) << ::testing::PrintToString(r.log);
    EXPECT_NEAR(cameras[0][0], 17500, 500) << "across the room's middle";
    EXPECT_GT(cameras[0][2], 35000) << "beyond the front wall";
    EXPECT_GT(cameras[0][1], 25000) << "above the ceiling";
    EXPECT_NEAR(cameras[0][3], 270.0, 1.0) << "looking at the back wall";
    EXPECT_EQ(cameras[1][0], cameras[0][0]) << "a drag turns, it does not move";
    EXPECT_EQ(cameras[1][2], cameras[0][2]);
    EXPECT_NEAR(cameras[1][3], 250.0, 1.0) << "turned by the drag alone";
    for (const char* shot : {"opened.png", "dragged.png"}) {
        EXPECT_TRUE(fs::exists(artifacts / shot)) << shot;
    }
}

// The view the user turned the 3D window to stays when the window is closed
// and opened again on the same design; a new design (File > New, the same
// system drawn again) is seen anew: heading 270 degrees from outside the
// room as at the first opening, not the 250 degrees of the turned view.
TEST_F(quorvane_program, The3DWindowKeepsTheTurnedViewWhenOpenedAgainAndAimsAnewAtANewDesign)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "window_3d_kept";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    const std::string open_3d = "trigger aPerspectiveView; await QDialog; wait 2500; camera3d; ";
    script = ostrel_system_along_the_bottom_wall(394, 825) + open_3d +
             "dragat Form3D/panel 300 250 40 0; wait 1500; camera3d; shot turned; key Escape; await none; wait 500; " +
             open_3d + "shot opened_again; key Escape; await none; wait 500; "
             "trigger aNew; await QMessageBox; key N; " + ostrel_system_along_the_bottom_wall(394, 825) + open_3d +
             "shot new_design; key Escape; await none; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::array<double, 4>> cameras;
    for (const std::string& line : r.log) {
        std::array<double, 4> c{};
        const std::size_t at = line.find("Test hook: camera3d: at ");
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at + 24, "%lf,%lf,%lf heading %lf", &c[0], &c[1], &c[2], &c[3]) == 4) {
            cameras.push_back(c);
        }
    }
    ASSERT_EQ(cameras.size(), 4u) << ::testing::PrintToString(r.log);
    EXPECT_NEAR(cameras[0][3], 270.0, 1.0) << "first opening: the room from outside";
    EXPECT_NEAR(cameras[1][3], 250.0, 1.0) << "turned by the drag";
    EXPECT_EQ(cameras[2], cameras[1]) << "opened again: the turned view stays";
    EXPECT_NEAR(cameras[3][3], 270.0, 1.0) << "a new design is seen anew";
    EXPECT_NEAR(cameras[3][0], cameras[0][0], 1.0);
    EXPECT_NEAR(cameras[3][2], cameras[0][2], 1.0);
    for (const char* shot : {"turned.png", "opened_again.png", "new_design.png"}) {
        EXPECT_TRUE(fs::exists(artifacts / shot)) << shot;
    }
}

// The door-system tool as a user meets it in the plan of the 3500 mm square
// room: the status line says to click the start, then the end; after the
// wizard's OK it is empty and the view shows the new system at once (what the
// screen holds right after OK equals what it holds after the mouse has moved
// on, around the system's line). Drawn along the bottom wall, left to right
// or right to left, the system faces the room: its front (to the left of its
// direction from its end 0) looks to the room's middle, so its rotation is
// 180 degrees both ways (the plan's y grows towards the bottom wall).
TEST_F(quorvane_program, TheDoorSystemToolSaysWhatToClickDrawsTheSystemAtOnceAndFacesTheRoomEitherWay)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "door_system_tool";
    fs::remove_all(artifacts);
    fs::create_directories(artifacts);
    const struct
    {
        const char* name;
        int from_x;
        int to_x;
    } drawings[] = {{"left_to_right", 432, 787}, {"right_to_left", 787, 432}};
    // The plan fits the room at 9.69 mm a pixel, its inner faces at x 429.4
    // and 790.6, the bottom wall's at y 417.6: the ends 2.6 and 3.6 pixels
    // within the side walls, the line 12 pixels above the bottom wall's face.
    const int line_y = 406;
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.name);
        const std::string name = d.name;
        const std::string from = std::to_string(d.from_x) + " " + std::to_string(line_y);
        const std::string to = std::to_string(d.to_x) + " " + std::to_string(line_y);
        const std::string between = std::to_string((d.from_x + d.to_x) / 2) + " " + std::to_string(line_y);
        script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
                 "showtab frOstrelDoors1; wait 800; window; clearstatus; click "
                 "frOstrelDoors1/frDoors1/sbDoorMeasure; "
                 "wait 500; status; " +
                 click_from(from) + "wait 300; status; moveto render_panel " + between + "; wait 200; " +
                 click_from(to) +
                 "await fSystemMeasure; wait 800; window; clipped modal; "
                 "click fSystemMeasure/sbNext; wait 500; clipped modal; window; shot " +
                 name +
                 "_wizard_step2; "
                 "click fSystemMeasure/sbOK; await none; wait 1500; status; "
                 "geometry render_panel; screen " +
                 name +
                 "_after_ok; moveto render_panel 610 126; wait 300; "
                 "moveto render_panel 613 129; wait 1500; screen " +
                 name +
                 "_after_move; design; "
                 "trigger aExit; await QMessageBox; key N; await none";
        const run_result r = run("", -1);
        EXPECT_EQ(r.status, 0) << r.output;
        std::vector<std::string> status;
        std::string system;
        std::string geometry;
        for (const std::string& line : r.log) {
            if (line.find("Test hook: status: ") != std::string::npos) {
                status.push_back(line.substr(line.find("Test hook: status: ") + 19));
            }
            if (line.find("Test hook: design: qrv_system ") != std::string::npos) {
                system = line;
            }
            if (line.find("Test hook: geometry render_panel: ") != std::string::npos) {
                geometry = line;
            }
        }
        ASSERT_EQ(status.size(), 3u) << ::testing::PrintToString(r.log);
        EXPECT_EQ(status[0].substr(0, status[0].find(" | ")),
                  "Click where the sliding-door system starts (right click: stop).");
        EXPECT_EQ(status[1].substr(0, status[1].find(" | ")),
                  "Click where the sliding-door system ends (right click: stop).");
        EXPECT_EQ(status[2].substr(0, status[2].find(" | ")), "") << "the tool has ended";
        EXPECT_NE(system.find(" rotation 180.000000 "), std::string::npos) << system;

        // The measuring wizard: both its pages (the measurements and the line's
        // step frame) shown whole, as large as they need and centred over the
        // main window (within the frame room kept for a window manager), and
        // it fits a 1366 x 768 screen.
        std::vector<std::string> clipped;
        std::vector<std::array<int, 4>> windows; // left, top, width, height
        for (const std::string& line : r.log) {
            if (line.find("Test hook: clipped modal: ") != std::string::npos) {
                clipped.push_back(line.substr(line.find("Test hook: clipped modal: ") + 26));
            }
            const std::size_t at = line.find("Test hook: window ");
            std::array<int, 4> w{};
            if (at != std::string::npos &&
                std::sscanf(line.c_str() + line.find(": ", at + 18) + 2, "%d,%d %dx%d", &w[0], &w[1], &w[2], &w[3]) == 4) {
                windows.push_back(w);
                EXPECT_NE(line.find(" fits "), std::string::npos) << line;
            }
        }
        ASSERT_EQ(clipped.size(), 2u);
        EXPECT_EQ(clipped[0], "none") << "the measurements' page";
        EXPECT_EQ(clipped[1], "none") << "the step frame's page";
        ASSERT_EQ(windows.size(), 3u) << "the main window, the wizard on its two pages";
        const auto& main_window = windows[0];
        for (std::size_t i = 1; i < windows.size(); ++i) {
            const auto& wizard = windows[i];
            EXPECT_LE(wizard[2], 1366);
            EXPECT_LE(wizard[3], 768);
            EXPECT_GT(wizard[2], 640) << "the step frame is 640 px wide";
            const int dx = (wizard[0] + wizard[2] / 2) - (main_window[0] + main_window[2] / 2);
            const int dy = (wizard[1] + wizard[3] / 2) - (main_window[1] + main_window[3] / 2);
            EXPECT_LE(std::abs(dx), 5) << "centred across the main window";
            EXPECT_LE(std::abs(dy), 25) << "centred along the main window";
        }

        // The view right after OK against the view after a move, in the band of the system's line.
        int left = 0;
        int top = 0;
        ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find(" left "), " left %d right %*d top %d", &left, &top), 2)
            << geometry;
        const QImage after_ok(QString::fromStdString((artifacts / (name + "_after_ok.png")).string()));
        const QImage after_move(QString::fromStdString((artifacts / (name + "_after_move.png")).string()));
        ASSERT_FALSE(after_ok.isNull());
        ASSERT_EQ(after_ok.size(), after_move.size());
        int differing = 0;
        int compared = 0;
        for (int y = top + line_y - 40; y <= top + line_y + 25; ++y) {
            for (int x = left + 340; x <= left + 880; ++x) {
                ++compared;
                const QColor a = after_ok.pixelColor(x, y);
                const QColor b = after_move.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 30) {
                    ++differing;
                }
            }
        }
        EXPECT_LT(differing, compared / 100) << "of " << compared << " pixels around the system's line";
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The first wardrobe under a ceiling lowered to 2300 mm: its interior is too
// high for the room, so its right-click menu offers to adapt it to the
// lowered ceiling (picture of the menu under the build folder, looked at);
// the entry brings the interior under the ceiling in one undo step, Undo
// takes it back up, Redo down again, and the saved design keeps it. The
// order printed before says in the run's block, as the order list does,
// that it reaches above the ceiling, as the status line does over its
// modules; printed once adapted, it does not.
TEST_F(quorvane_program, AnInteriorTooHighForALoweredCeilingIsAdaptedFromItsMenuAndSaved)
{
    const fs::path shot = english_with_picture("lowered_ceiling_menu.png");
    const fs::path design = dir.path() / "low_room_wardrobe.xml";
    std::string text = zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "first_wardrobe.xml");
    for (std::size_t at = text.find("<mb_height>25000</mb_height>"); at != std::string::npos;
         at = text.find("<mb_height>25000</mb_height>", at)) {
        text.replace(at, 28, "<mb_height>23000</mb_height>");
    }
    {
        std::ofstream out(design);
        out << text;
    }
    const fs::path saved = dir.path() / "adapted_wardrobe.xml";
    const std::string open_menu = "rclickat render_panel 577 407; wait 800; popup; item menu_qrv_rundvik_interior; "
                                  "wait 500; popup; ";
    const fs::path list_high = dir.path() / "too_high_list.xml";
    const fs::path pdf_high = dir.path() / "too_high.pdf";
    const fs::path pdf_adapted = dir.path() / "adapted.pdf";
    // The pointer on the run's middle module: the status line tells the run's error, and once adapted no more.
    const std::string on_module = "movein qrv_rundvik_module#1 0.5 0.5 1.0; wait 500; status; ";
    script = "wait 2500; design; " + on_module + order_list_and_print_steps(list_high, pdf_high) + open_menu +
             "screen lowered_ceiling_menu; item UICM_ADAPT_TO_LOWERED_CEILING; "
             "wait 800; design; " + on_module + "trigger aUndo; wait 800; design; trigger aRedo; wait 800; design; " +
             print_order_steps(pdf_adapted) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; wait 1500; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string interior = "Test hook: design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN "
                                 "rotation 180.000000 at 30000,40000 size 15000,";
    const std::string high = interior + "24700,5050";
    std::string lowered;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        const std::size_t at = line.find(interior);
        if (lowered.empty() && at != std::string::npos && line.find(high) == std::string::npos) {
            EXPECT_EQ(line.find("ERR_OBJECT_TOO_HIGH"), std::string::npos) << line;
            lowered = line.substr(at, line.find(",5050") + 5 - at);
        }
    }
    ASSERT_FALSE(lowered.empty()) << "the interior came down";
    const int height = std::stoi(lowered.substr(interior.size()));
    EXPECT_LE(height, 23000);
    EXPECT_GT(height, 20000);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {high, "UICM_ADAPT_TO_LOWERED_CEILING=Adapt to the lowered ceiling",
                          "Test hook: picture saved: " + shot.string(), "Test hook: item UICM_ADAPT_TO_LOWERED_CEILING",
                          lowered, "Test hook: trigger aUndo", high, "Test hook: trigger aRedo", lowered}),
              "");
    // The views show the run's error on its modules: the status line under the pointer tells it.
    std::vector<std::string> status;
    for (const std::string& line : r.log) {
        if (const std::size_t at = line.find("Test hook: status: "); at != std::string::npos) {
            status.push_back(line.substr(at + 19));
        }
    }
    ASSERT_EQ(status.size(), 2u) << ::testing::PrintToString(status);
    EXPECT_NE(status[0].find("| *** This object reaches above the ceiling. ***"), std::string::npos) << status[0];
    EXPECT_EQ(status[1].find("ceiling"), std::string::npos) << status[1];
    // The order of the run too high for its room says so in the run's block,
    // before its subtotal, as the views mark the run; the order list too;
    // adapted, the order says it no more.
    const std::string too_high = "This object reaches above the ceiling.";
    const std::string high_order = printed_text(pdf_high);
    const std::size_t block = high_order.find("Cabinet 22 mm B");
    ASSERT_NE(block, std::string::npos) << high_order;
    const std::size_t told = high_order.find(too_high, block);
    EXPECT_LT(told, high_order.find("Subtotal", block)) << high_order;
    EXPECT_NE(zeltest::read_file(list_high).find(too_high), std::string::npos) << "the order list";
    const std::string adapted_order = printed_text(pdf_adapted);
    EXPECT_NE(adapted_order.find("Cabinet 22 mm B"), std::string::npos) << adapted_order;
    EXPECT_EQ(adapted_order.find(too_high), std::string::npos) << adapted_order;
    ASSERT_TRUE(fs::exists(saved));
    const std::string kept = zeltest::read_file(saved);
    EXPECT_NE(kept.find("<mb_size>15000 " + std::to_string(height) + " 5050</mb_size>"), std::string::npos)
        << "the lowered interior saved";
    EXPECT_EQ(kept.find("<mb_size>15000 24700 5050</mb_size>"), std::string::npos);
    ASSERT_TRUE(fs::exists(shot));
}

// The text of a saved design without the file name it carries.
std::string design_without_its_name(const fs::path& file)
{
    std::string text = zeltest::read_file(file);
    const std::string name = file.filename().string();
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        text.erase(at, name.size());
    }
    return text;
}

// A chain drawn with the mouse in the niche of the room template (its walls
// at x 526 and 693 of the plan view, 1500 mm apart): the first system from
// the left wall to the middle, where it ends in open space; the second from
// that free end on to the right wall. The two stand side by side filling the
// niche, joined in line, each with a door laid out and without error; saved,
// opened and saved again twice, the design stays the same.
TEST_F(quorvane_program, TwoDoorSystemsDrawnOneFromTheOthersFreeEndFillTheNicheAsAChain)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path first_plan = artifacts / "door_chain_niche_first.png";
    const fs::path plan = artifacts / "door_chain_niche_plan.png";
    const fs::path wizard = artifacts / "door_chain_niche_wizard.png";
    const fs::path opened_plan = artifacts / "door_chain_niche_opened.png";
    for (const fs::path& p : {first_plan, plan, wizard, opened_plan}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "door_chain.xml";
    const std::string measure = "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; ";
    const std::string confirm = "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; ";
    const auto save_as = [](const fs::path& file) {
        return "trigger aSaveAs; await QFileDialog; wait 2000; type " + file.string() + "; wait 500; key Return; wait 1500; ";
    };
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_NICHE_4500_4000; wait 800; "
             "showtab frOstrelDoors1; wait 800; " + measure +
             "moveto render_panel 541 390; wait 300; clickat render_panel 541 390; wait 300; "
             "moveto render_panel 585 390; wait 200; moveto render_panel 610 390; wait 300; "
             "clickat render_panel 610 390; await fSystemMeasure; wait 800; " + confirm +
             "picture render_panel " + first_plan.string() + "; " + measure +
             "moveto render_panel 612 390; wait 300; clickat render_panel 612 390; wait 300; "
             "moveto render_panel 643 390; wait 200; moveto render_panel 679 390; wait 300; "
             "clickat render_panel 679 390; await fSystemMeasure; wait 800; "
             "value fSystemMeasure/frPosition1/eLeft; value fSystemMeasure/frPosition2/eRight; "
             "picture fSystemMeasure " + wizard.string() + "; " + confirm +
             "picture render_panel " + plan.string() + "; " + save_as(design) +
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result drawn = run("", -1);
    EXPECT_EQ(drawn.status, 0) << drawn.output;
    // Both face the room (towards smaller z, rotation 180): each one's origin is
    // its corner at x 2250 or 3000 on the back line z 3623 + 85.1 = 3708 mm, so
    // the two cover x 1500..2250 and 2250..3000 between z 3623 and 3708.
    const std::string left = "Test hook: design: qrv_system colour none article  rotation 180.000000 at 22500,37080 "
                             "size 7500,25000,851";
    const std::string right = "Test hook: design: qrv_system colour none article  rotation 180.000000 at 30000,37080 "
                              "size 7500,25000,851";
    EXPECT_EQ(zeltest::missing_in_order(drawn.log, {left, "Test hook: picture saved: " + first_plan.string(),
                                                    "Test hook: value fSystemMeasure/frPosition1/eLeft: 750",
                                                    "Test hook: value fSystemMeasure/frPosition2/eRight: 0",
                                                    left, right, "Test hook: trigger aSaveAs"}),
              "")
        << "the second system starts at the first one's end in the middle and ends at the right wall";
    expect_no_errors_but_the_views(drawn, " error ");

    ASSERT_TRUE(fs::exists(design)) << drawn.output;
    const std::string saved = zeltest::read_file(design);
    for (const char* link : {"<right_neighbour_id>", "<left_neighbour_id>"}) {
        EXPECT_NE(saved.find(link), std::string::npos) << link;
    }
    std::vector<std::string> door_sizes;
    for (std::size_t at = saved.find("<qrv_ostrel_b_door>"); at != std::string::npos;
         at = saved.find("<qrv_ostrel_b_door>", at + 1)) {
        const std::size_t size = saved.find("<mb_size>", at);
        door_sizes.push_back(saved.substr(size + 9, saved.find("</mb_size>", size) - size - 9));
    }
    EXPECT_EQ(door_sizes, (std::vector<std::string>{"7500 24500 350", "7500 24500 350"}))
        << "one door in each half of the niche, as wide as its system";

    // Opened and saved again, twice: nothing moves.
    fs::path previous = design;
    for (const char* name : {"door_chain_opened.xml", "door_chain_opened_again.xml"}) {
        const fs::path next = dir.path() / name;
        script = "wait 2500; design; picture render_panel " + opened_plan.string() + "; " + save_as(next) +
                 "trigger aExit";
        const run_result opened = run("'" + previous.string() + "'", -1);
        EXPECT_EQ(opened.status, 0) << opened.output;
        EXPECT_EQ(zeltest::missing_in_order(opened.log, {left, right, "Test hook: trigger aSaveAs"}), "") << name;
        expect_no_errors_but_the_views(opened, " error ");
        ASSERT_TRUE(fs::exists(next)) << opened.output;
        EXPECT_EQ(design_without_its_name(next), design_without_its_name(previous)) << name;
        previous = next;
    }
    for (const fs::path& p : {first_plan, plan, wizard, opened_plan}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// ---- Hinged doors ----

// The answers ("<prefix>...") that the script step `step` logged its n-th time (1 first).
std::vector<std::string> hinged_answers(const std::vector<std::string>& log, const std::string& step,
                                        const std::string& prefix, int n)
{
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : log) {
        const std::size_t hook = line.find("Test hook: ");
        if (hook == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(hook + 11);
        if (text == step) {
            inside = --n == 0;
            continue;
        }
        if (inside) {
            if (text.rfind(prefix, 0) != 0) {
                break;
            }
            lines.push_back(text);
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The selling price of an article in the seed catalogue (its rules' and its
// constants' price tables) in the default region, as "139.00": the seed price
// rounded up to whole euros; empty when it has none.
std::string hinged_seed_price(const std::string& code)
{
    const std::string price = catalogueruns::seed_price_row(code);
    if (price.empty()) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::ceil(std::stod(price)));
    return text;
}

// What the state step of the hinged-door scenarios logs: each door with its
// keys, then the doors and grips as they stand in the design.
const std::string hinged_state = "keys qrv_turning_door lock,deg_155_hinges,hinge_side,has_alu_frame,door_variant; "
                                 "nested qrv_turning_door; nested qrv_grip_d_160; nested qrv_grip_knob; ";
const char* const hinged_state_steps[][2] = {
    {"keys qrv_turning_door lock,deg_155_hinges,hinge_side,has_alu_frame,door_variant", "keys: "},
    {"nested qrv_turning_door", "nested: "},
    {"nested qrv_grip_d_160", "nested: "},
    {"nested qrv_grip_knob", "nested: "}};

// The design as the n-th state step logged it.
std::vector<std::string> hinged_state_at(const std::vector<std::string>& log, int n)
{
    std::vector<std::string> all;
    for (const auto& [step, prefix] : hinged_state_steps) {
        const std::vector<std::string> part = hinged_answers(log, step, prefix, n);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// On the 3D window's map: the viewpoint near the front wall, aimed at the back wall.
const std::string hinged_camera =
    "clickat Form3D/NavigationBox 112 138; wait 500; clickat Form3D/NavigationBox 112 28; wait 1500; ";

std::size_t count_holding(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Hinged doors as a salesperson gives them to a run. On the hinged doors'
// page the Halvo frame is looked at; the interiors page's Vardun 22 mm frame
// places a Rundvik run of 1650 mm against the back wall and its widths are
// edited to a module of 500 mm beside one of 1084 mm. Back on the Halvo frame
// the PVC door button gives the narrow module a single door (its box pulled
// over the module's whole width) and the wide module a pair; the grips
// frame's D-handle of 160 mm goes onto the single door, the context menu
// gives the pair's right leaf a lock and the single door 155-degree hinges,
// and a black swatch of the frame's colours paints the pair's left leaf.
// The plan, front and 3D views show the doors; File > Print to a PDF file
// lists the doors, the grips, the lock and the hinges with their seed
// prices. Each of the six door steps is one undo step: Undo walks them back
// to the bare run and Redo brings them again. Saved, ended and started on
// the file, the design holds the same doors, grips, lock and hinges.
TEST_F(quorvane_program, HalvoDoorsFromTheHingedDoorsPageGoOnARunWithGripLockHingesAndColourAndComeBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "hinged_doors";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "halvo_frame.png";
    const fs::path front = artifacts / "halvo_doors_front.png";
    const fs::path plan = artifacts / "halvo_doors_plan.png";
    const fs::path window_3d = artifacts / "halvo_doors_3d.png";
    const fs::path reopened_front = artifacts / "halvo_doors_reopened_front.png";
    const fs::path reopened_3d = artifacts / "halvo_doors_reopened_3d.png";
    for (const fs::path& p : {frame_picture, front, plan, window_3d, reopened_front, reopened_3d,
                              artifacts / "halvo_frame_texts.txt", artifacts / "halvo_order-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "halvo_doors.xml";
    const fs::path pdf = home / "halvo_doors_order.pdf";
    const std::string frame = "frCatRundvikTurning1";
    const std::string door_menu = "wait 800; popup; item menu_qrv_turning_door; wait 500; popup; item ";
    const std::string undo = "trigger aUndo; wait 700; " + hinged_state;
    const std::string redo = "trigger aRedo; wait 700; ";
    script =
        "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
        // The Halvo frame as the hinged doors' page shows it.
        "showtab " +
        frame + "; wait 800; picture " + frame + " " + frame_picture.string() +
        "; texts halvo_frame_texts.txt; "
        // The run, 1650 mm from 900 mm off the left wall, then a module of 500 mm.
        "showtab frCatRundvik1; wait 800; click frCatRundvik1/sbInteriorBackwallPrecise; wait 300; "
        "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
        "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 1650; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 900; key Tab; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1000; "
        "rclickat render_panel " +
        pixel_of("qrv_rundvik_module", 0, 0.27, 0.45, 0.5) +
        "; wait 800; popup; item menu_qrv_rundvik_interior; wait 500; popup; "
        "item UIGEN_EDIT_WIDTHS; await FormEditModuleWidths; wait 800; clipped modal; "
        "click FormEditModuleWidths/edSize0; "
        "wait 300; key SelectAll; type 500; key Return; wait 800; click FormEditModuleWidths/sbOK; await "
        "none; "
        "wait 800; nested qrv_rundvik_module; " +
        hinged_state +
        // A single door over the whole narrow module, a pair on the wide one.
        "showtab " + frame + "; wait 800; click " + frame + "/sbHalvoPvc; wait 300; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.075, 0.0426, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.0885, 0.0399, 0.5)) +
        "wait 500; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.913, 0.9765, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.926, 0.9792, 0.5)) +
        "wait 800; " + hinged_state +
        // The pair from 101 mm above the floor, 7 mm over the bottom shelf's top (94 mm: the
        // front view's 6.75 mm a pixel, the floor at 415), which then carries its foot.
        click_via(pixel_of("qrv_rundvik_module", 1, 0.0641, 0.0371, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.0766, 0.0344, 0.5)) +
        "wait 500; " +
        click_via(pixel_of("qrv_rundvik_module", 1, 0.22, 0.9765, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.2324, 0.9792, 0.5)) +
        "wait 800; " + hinged_state + "rclickat render_panel " +
        pixel_of("qrv_rundvik_module", 1, 0.2324, 0.9792, 0.5) +
        "; wait 500; "
        // The D-handle onto the single door (its colour menu left as it opens).
        "click " +
        frame + "/frGripsAndStrips1/sbGripDHandleShort; wait 600; popup; key Escape; wait 300; " +
        click_via(pixel_of("qrv_turning_door", 0, 0.657, 0.55, 0.5),
                  pixel_of("qrv_turning_door", 0, 0.669, 0.545, 0.5)) +
        "wait 800; rclickat render_panel " + pixel_of("qrv_turning_door", 0, 0.669, 0.545, 0.5) +
        "; wait 500; " + hinged_state +
        // A lock on the pair's right leaf, 155-degree hinges on the single door.
        "rclickat render_panel " + pixel_of("qrv_turning_door", 2, 0.47, 0.436, 0.5) + "; " + door_menu +
        "UICM_LOCK_HINGED_PANEL_DOOR; wait 800; " + hinged_state + "rclickat render_panel " +
        pixel_of("qrv_turning_door", 0, 0.44, 0.43, 0.5) + "; " + door_menu +
        "UICM_155_DEG_HINGES; wait 800; " + hinged_state +
        // Black onto the pair's left leaf.
        "showtab " + frame + "/tsColors; wait 600; click " + frame + "/swatch_COL_A001_ZWART; wait 300; " +
        click_from(pixel_of("qrv_turning_door", 1, 0.475, 0.436, 0.5),
                   pixel_of("qrv_turning_door", 1, 0.488, 0.433, 0.5)) +
        "wait 800; "
        "rclickat render_panel " +
        pixel_of("qrv_turning_door", 1, 0.488, 0.433, 0.5) + "; wait 500; " + hinged_state +
        "picture render_panel " + front.string() + "; trigger aTopView; wait 1000; picture render_panel " +
        plan.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; " + hinged_camera +
        "picture Form3D " + window_3d.string() +
        "; key Escape; await none; wait 500; trigger aFrontView; wait 800; "
        // The order on paper.
        "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
        "wait 700; click fPrint/sbPrint; await QFileDialog; type " +
        pdf.string() +
        "; key Return; "
        "await none; wait 500; " +
        // Undo walks the six door steps back, Redo brings them again.
        undo + undo + undo + undo + undo + undo + redo + redo + redo + redo + redo + redo + hinged_state +
        "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
        "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Test hook: item UIGEN_EDIT_WIDTHS",
                                                   "Test hook: click frCatRundvikTurning1/sbHalvoPvc",
                                                   "Test hook: item UICM_LOCK_HINGED_PANEL_DOOR",
                                                   "Test hook: item UICM_155_DEG_HINGES",
                                                   "Test hook: picture saved: " + window_3d.string(),
                                                   "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(made, "await timed out");
    // Every caption and hint of the frame is translated.
    const std::vector<std::string> texts = artifact_lines("hinged_doors/halvo_frame_texts.txt");
    EXPECT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tCOL_", "\tTAB_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }
    // The widths dialog shows each row's name whole ("Cabinet module 1") and every caption.
    EXPECT_EQ(count_holding(made.log, "Test hook: clipped modal: "), 1u);
    EXPECT_EQ(count_holding(made.log, "Test hook: clipped modal: none"), 1u);
    // The modules of 500 and 1084 mm.
    const std::vector<std::string> modules = hinged_answers(made.log, "nested qrv_rundvik_module", "nested: ", 1);
    ASSERT_EQ(modules.size(), 2u) << ::testing::PrintToString(modules);
    EXPECT_EQ(count_holding(modules, " size 5000,"), 1u) << ::testing::PrintToString(modules);
    EXPECT_EQ(count_holding(modules, " size 10840,"), 1u) << ::testing::PrintToString(modules);

    // The states: 1 the run, 2 the single door, 3 the pair, 4 the grip, 5 the
    // lock, 6 the hinges, 7 the colour; 8 to 13 after each undo, 14 after the redos.
    std::vector<std::vector<std::string>> states;
    for (int n = 1; n <= 14; ++n) {
        states.push_back(hinged_state_at(made.log, n));
    }
    const auto doors_in = [](const std::vector<std::string>& s) { return count_holding(s, "nested: qrv_turning_door "); };
    EXPECT_EQ(doors_in(states[0]), 0u);
    EXPECT_EQ(doors_in(states[1]), 1u) << ::testing::PrintToString(states[1]);
    EXPECT_EQ(doors_in(states[2]), 3u) << ::testing::PrintToString(states[2]);
    // PVC doors of the standard Halvo article, full height, each its own line.
    EXPECT_EQ(count_holding(states[2], "article HV-STD-PVC"), 3u) << ::testing::PrintToString(states[2]);
    EXPECT_EQ(count_holding(states[2], "has_alu_frame=0"), 3u);
    EXPECT_EQ(count_holding(states[2], "hinge_side=0"), 2u) << "the single door and the pair's left leaf";
    EXPECT_EQ(count_holding(states[2], "hinge_side=1"), 1u) << "the pair's right leaf";
    EXPECT_EQ(count_holding(states[2], "nested: qrv_grip_knob in qrv_turning_door"), 3u) << "each door its knob";
    EXPECT_EQ(count_holding(states[3], "nested: qrv_grip_d_160 in qrv_turning_door"), 1u)
        << ::testing::PrintToString(states[3]);
    EXPECT_EQ(count_holding(states[3], "nested: qrv_grip_knob in qrv_turning_door"), 2u) << "the D-handle took the knob's place";
    EXPECT_EQ(count_holding(states[3], "article GR-D-160"), 1u);
    EXPECT_EQ(count_holding(states[3], "lock=1"), 0u);
    EXPECT_EQ(count_holding(states[4], "lock=1"), 1u) << ::testing::PrintToString(states[4]);
    EXPECT_EQ(count_holding(states[4], "lock=1 deg_155_hinges=0 hinge_side=1"), 1u) << "the right leaf";
    EXPECT_EQ(count_holding(states[5], "deg_155_hinges=1"), 1u) << ::testing::PrintToString(states[5]);
    EXPECT_EQ(count_holding(states[5], "155° hinges"), 1u) << "the single door names its hinges";
    EXPECT_EQ(count_holding(states[6], "colour COL_A001_ZWART article HV-STD-PVC"), 1u)
        << ::testing::PrintToString(states[6]);
    EXPECT_EQ(count_holding(states[6], "colour COL_A003_WIT article HV-STD-PVC"), 2u);
    // Each undo gives the state before its step, the redos the last one.
    for (int undone = 1; undone <= 6; ++undone) {
        EXPECT_EQ(states[6 + undone], states[6 - undone]) << "undo " << undone;
    }
    EXPECT_EQ(states[13], states[6]) << "after the redos";

    // The order on paper: each door, grip, the lock and the hinges with their seed price.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* code : {"HV-STD-PVC", "GR-D-160", "QV-60230", "QV-60100"}) {
        const std::string price = hinged_seed_price(code);
        ASSERT_FALSE(price.empty()) << code << ": no seed price";
        EXPECT_TRUE(some_line_holds(lines, {code, price})) << code << " at " << price << ":\n" << text;
    }
    // A door without frame above 2111 mm has five hinges, all of 155 degrees on the
    // single door; each door lists its grip.
    EXPECT_TRUE(some_line_holds(lines, {"5", "QV-60100", "Hinges", "155", "degrees", "12.00", "60.00"})) << text;
    EXPECT_TRUE(some_line_holds(lines, {"1", "QV-60230", "Lock", "hinged", "panel", "door"})) << text;
    EXPECT_TRUE(some_line_holds(lines, {"Grip:", "D-handle", "160", "mm"})) << text;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::vector<std::string>& l) { return some_line_holds({l}, {"Grip:", "Knob"}); }),
              2) << text;
    EXPECT_EQ(text.find("on request"), std::string::npos) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 70 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "halvo_order").string() + "'");

    // Saved, started on the file: the same doors, grips, lock and hinges.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; " + hinged_state + "trigger aFrontView; wait 1000; picture render_panel " +
             reopened_front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; " + hinged_camera +
             "picture Form3D " + reopened_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(hinged_state_at(opened.log, 1), states[13]);
    for (const fs::path& p : {frame_picture, front, plan, window_3d, reopened_front, reopened_3d,
                              artifacts / "halvo_order-1.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A Tarvel frameless system as a user makes it, in the 3500 mm room: on the
// Tarvel frameless tab of the sliding doors' page the measuring button's
// variants menu, double-sided, then two clicks at the left and right wall
// and the wizard's OK draw a system of Tarvel doors; the closing-post button
// and a click near each end of the system in the plan put a post at each
// end; in the front view the divider button and a click on the first door
// divide it; the segment menu of the second door shows its mid panel; the
// first door's menu makes its right cover male. The order list export and
// the order printed to a PDF file hold the Tarvel lines (the segments, the
// mid panel, the divider, the posts) at the seed's prices; saved, opened and
// saved again, the design is the same. Pictures of the plan, the front view,
// the cover menu and the printed page are kept under the build folder.
TEST_F(quorvane_program, ATarvelFramelessSystemWithPostsDividerAndMidPanelIsPricedPrintedAndKeptInTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "tarvel";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "tarvel_plan.png";
    const fs::path front = artifacts / "tarvel_front.png";
    const fs::path list = artifacts / "tarvel_order_list.xml";
    const fs::path pdf = home / "tarvel_order.pdf";
    for (const fs::path& p : {plan, front, list, artifacts / "tarvel_cover_menu.png", artifacts / "tarvel_mid_menu.png",
                              artifacts / "tarvel_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "tarvel.xml";
    const fs::path again = dir.path() / "tarvel_again.xml";
    // The plan shows the room at 8 mm a pixel: the inner faces of W4 and W2
    // at x 391 and 828, the system along y 285; the front view of the system
    // 3500 mm from x 296 to 923, 2500 mm from y 50 to 498.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frTarvelFramelessDoors1; wait 800; click frTarvelFramelessDoors1/frDoors1/sbDoorMeasure; "
             "wait 500; popup; item miDoubleSided; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; "
             "click frTarvelFramelessDoors1/sbCloser; wait 500; moveto render_panel 441 237; wait 300; "
             "moveto render_panel 442 237; wait 300; clickat render_panel 442 237; wait 800; "
             "click frTarvelFramelessDoors1/sbCloser; wait 500; moveto render_panel 779 237; wait 300; "
             "moveto render_panel 778 237; wait 300; clickat render_panel 778 237; wait 800; "
             "parts qrv_tarvel_closing_post; picture render_panel " + plan.string() + "; "
             "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
             "clickat render_panel 610 238; wait 1000; "
             "click frTarvelFramelessDoors1/sbSegment; wait 500; moveto render_panel 420 208; wait 300; "
             "moveto render_panel 421 208; wait 300; clickat render_panel 421 208; wait 800; "
             "rclickat render_panel 602 250; wait 800; "
             "parts qrv_div_profile_tarvel; parts qrv_mid_div_profile_tarvel; "
             "rclickat render_panel 544 250; wait 800; item menu_qrv_segment; wait 500; popup; "
             "screen tarvel_mid_menu; item UICM_MID_PANEL; wait 800; "
             "rclickat render_panel 420 291; wait 800; item menu_qrv_tarvel_b_frameless_door; wait 500; "
             "item UICM_COVER_GT_RIGHT; wait 500; popup; screen tarvel_cover_menu; item ODN_COVER_MALE; wait 800; "
             "picture render_panel " + front.string() + "; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string post = "Test hook: part: qrv_tarvel_closing_post at height 0 size 450,24550,380";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: popup: miSingleSided=Single-sided | miDoubleSided=Double-sided",
                          "Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,", post, post,
                          "Test hook: picture saved: " + plan.string(),
                          "Test hook: part: qrv_div_profile_tarvel at height ",
                          "Test hook: part: qrv_mid_div_profile_tarvel at height ",
                          "Test hook: popup: >UICM_MATERIAL_DIRECTION=Material direction | UICM_MID_PANEL=Mid panel",
                          "Test hook: popup: ODN_COVER_NORMAL=Normal | ODN_COVER_MALE=Male | ODN_COVER_FEMALE=Female",
                          "Test hook: item ODN_COVER_MALE", "Test hook: picture saved: " + front.string(),
                          "Test hook: trigger miExportOrderlist", "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    // The order list: the posts, the segments, the mid panel and the divider at the seed's prices.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    const std::vector<std::vector<std::string>> posts = rows_with("|DP-TV-CP|");
    ASSERT_EQ(posts.size(), 1u) << all;
    ASSERT_EQ(posts[0].size(), 9u) << all;
    EXPECT_EQ(posts[0][1], "   2 ") << "both posts on one line: " << all;
    EXPECT_EQ(posts[0][7], amount(seed_selling_price("DP-TV-CP"))) << all;
    const std::vector<std::vector<std::string>> segments = rows_with("|DS-TF-");
    EXPECT_GE(segments.size(), 2u) << "the divided door's two segments at least: " << all;
    for (const std::vector<std::string>& segment : segments) {
        ASSERT_EQ(segment.size(), 9u) << all;
        EXPECT_NE(segment[4].find("Segment"), std::string::npos) << all;
        EXPECT_NE(segment[7], "") << all;
    }
    const std::vector<std::vector<std::string>> mid = rows_with("|MP-TV|");
    ASSERT_EQ(mid.size(), 1u) << "the one mid panel shown: " << all;
    EXPECT_NE(mid[0][4].find("Mid panel"), std::string::npos) << all;
    EXPECT_EQ(mid[0][7], amount(seed_selling_price("MP-TV"))) << "the whole mid filling of an undivided door: " << all;
    const std::vector<std::vector<std::string>> dividers = rows_with("|DIV-TRV-S|");
    ASSERT_EQ(dividers.size(), 1u) << "the divider once, single-sided (only the front is divided): " << all;
    EXPECT_NE(dividers[0][4].find("Divider profile (Single-sided)"), std::string::npos) << all;
    EXPECT_EQ(dividers[0][7], amount(seed_selling_price("DIV-TRV-S"))) << all;
    EXPECT_NE(xml.find("Left: Male / right: Male"), std::string::npos) << "the first door's covers: " << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;

    // The printed order holds the same lines.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown : {"DP-TV-CP Closing post", "MP-TV Mid panel, height:", "DIV-TRV-S Divider profile (Single-sided)",
                              "Left: Male / right: Male"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "tarvel_order_page").string() +
                   "'");
    EXPECT_TRUE(fs::exists(artifacts / "tarvel_order_page-1.png"));

    // The file: the doors, both posts, the divider with the mid filling's,
    // the cover chosen by hand; opened and saved again, the same design.
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"<qrv_tarvel_b_frameless_door>", "<qrv_tarvel_frameless_d_profile>", "<qrv_tarvel_mid_filling>",
                             "<qrv_div_profile_tarvel>", "<qrv_mid_div_profile_tarvel>", "<manual_profile_setting>1<",
                             "<factory_id>tarvel_frameless_b</factory_id>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    std::size_t post_count = 0;
    for (std::size_t at = saved.find("<qrv_tarvel_closing_post>"); at != std::string::npos;
         at = saved.find("<qrv_tarvel_closing_post>", at + 1)) {
        ++post_count;
    }
    EXPECT_EQ(post_count, 2u);
    script = "wait 2500; design; parts qrv_tarvel_closing_post; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {post, post, "Test hook: trigger aSaveAs"}), "");
    expect_no_errors_but_the_views(opened, "await timed out");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(design));
    for (const fs::path& p : {plan, front, artifacts / "tarvel_cover_menu.png", artifacts / "tarvel_mid_menu.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The answers of the nth run of a step that logs "<step>" and then lines
// "<answer>: ...": those lines, in order; empty when the step ran fewer times.
std::vector<std::string> step_answers(const std::vector<std::string>& log, const std::string& step,
                                      const std::string& answer, int n)
{
    std::vector<std::string> found;
    bool inside = false;
    for (const std::string& line : log) {
        const std::size_t hook = line.find("Test hook: ");
        if (hook == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(hook + 11);
        if (text == step) {
            inside = --n == 0;
            continue;
        }
        if (inside) {
            if (text.rfind(answer + ": ", 0) != 0) {
                break;
            }
            found.push_back(text);
        }
    }
    return found;
}

// The order list's table rows, each its cells' texts joined by " | ".
std::vector<std::string> order_list_cells(const fs::path& file)
{
    std::vector<std::string> rows;
    for (const std::string& row : order_list_rows(zeltest::read_file(file))) {
        std::string joined;
        std::stringstream split(row);
        for (std::string cell; std::getline(split, cell, '|');) {
            const std::size_t first = cell.find_first_not_of(' ');
            if (first == std::string::npos) {
                continue;
            }
            joined += (joined.empty() ? "" : " | ") + cell.substr(first, cell.find_last_not_of(' ') - first + 1);
        }
        rows.push_back(joined);
    }
    return rows;
}

// The Brantel wall-hung cabinets through the window: an open element hung
// on the back wall from the Brantel page (its exact size and place typed in
// the wall dialog), a drawer element and a flap element each snapped beside
// the one before, a shelf and a divider put into the open one, a 22 mm top
// panel over the three, the open one coloured, a pair of turning doors hung
// in it, the drawer element switched to its three drawers; the printed order
// lists every part with its seed price and each element under the top; the
// design saved and opened again is the same, and undo walks the steps back
// one by one.
TEST_F(quorvane_program, BrantelCabinetsHungSnappedFilledToppedColouredPricedSavedAndUndone)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path page = artifacts / "brantel_page.png";
    const fs::path dialog = artifacts / "brantel_wall_dialog.png";
    const fs::path scene = artifacts / "brantel_cabinets.png";
    const fs::path reopened = artifacts / "brantel_cabinets_reopened.png";
    const fs::path oak = artifacts / "brantel_oak_inside.png";
    for (const fs::path& p : {page, dialog, scene, reopened, oak, artifacts / "brantel_texts.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "brantel.xml";
    const fs::path list_made = dir.path() / "brantel_list_made.xml";
    const fs::path list_opened = dir.path() / "brantel_list_opened.xml";
    const fs::path pdf = dir.path() / "brantel_order.pdf";
    fs::remove(artifacts / "brantel_order_page-1.png");
    // The mouse draws on the back wall W1 and clicks points of the elements
    // wherever the front view shows them (the wall dialog's typed values fix
    // the sizes and places that the mouse only comes near).
    const auto dialog_value = [](const char* field, const char* value) {
        return std::string("click fMeasureObjectWall/") + field + "; key SelectAll; type " + value + "; key Tab; ";
    };
    // An element drawn on the back wall (the design's first wall) from the
    // point `x`, `y` to `to_x`, `to_y` (shares of the wall's length and
    // height), the mouse coming from a little right of and below the first.
    const auto hang = [&](const char* button, double x, double y, double to_x, double to_y,
                          const std::string& values) {
        const std::string at = pixel_of("std_wall", 0, x, y, 0);
        const std::string near = pixel_of("std_wall", 0, x + 0.004, y - 0.005, 0);
        const std::string to = pixel_of("std_wall", 0, to_x, to_y, 0);
        return std::string("click frCatBrantelHanging1/") + button + "; wait 300; moveto render_panel " +
               near + "; wait 300; moveto render_panel " + at + "; wait 300; ghost; clickat render_panel " +
               at + "; wait 300; " + click_from(to) + "await fMeasureObjectWall; wait 500; " + values +
               "wait 300; click fMeasureObjectWall/sbOK; "
               "await none; wait 800; design; ";
    };
    const std::string end_tool =
        "rclickat render_panel " + pixel_of("std_wall", 0, 0.6429, 0.2216, 0.5) + "; wait 300; ";
    const std::string state = "design; nested qrv_brantel_drawer; nested qrv_brantel_shelf; "
                              "nested qrv_brantel_divider; nested qrv_brantel_flap; nested qrv_brantel_turning_door; ";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    script =
        "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
        "showtab frCatBrantelHanging1; wait 800; texts brantel_texts.txt; picture frCatBrantelHanging1 " +
        page.string() + "; trigger aFrontView; wait 1000; " +
        // The open element: 600 x 600 mm, 300 mm from the wall's left end, 1000 mm above the floor.
        "click frCatBrantelHanging1/sbBrantelHangEmpty; wait 300; " +
        click_via(pixel_of("std_wall", 0, 0.08881, 0.3946, 0.5), pixel_of("std_wall", 0, 0.08495, 0.4, 0.5)) +
        "wait 300; " + click_from(pixel_of("std_wall", 0, 0.2568, 0.6405, 0.5)) +
        "await fMeasureObjectWall; "
        "wait 500; " +
        dialog_value("eWidth", "600") + dialog_value("eHeight", "600") + dialog_value("eDistLeft", "300") +
        dialog_value("eDistFloor", "1000") + "wait 300; picture modal " + dialog.string() +
        "; click fMeasureObjectWall/sbOK; await none; wait 800; design; " +
        // The drawer element: the mouse 2 pixels right of the open one and a little above its bottom.
        hang("sbBrantelHangDrawer", 0.2606, 0.4027, 0.4324, 0.6459,
             dialog_value("eWidth", "600") + dialog_value("eHeight", "600")) +
        // The flap element beside the drawer element, its top level with theirs.
        hang("sbBrantelHangFlap", 0.4324, 0.4703, 0.6042, 0.6351,
             dialog_value("eWidth", "600") + dialog_value("eHeight", "400") +
                 dialog_value("eDistFloor", "1200")) +
        end_tool +
        // A shelf and a divider in the open element.
        "click frCatBrantelHanging1/sbBrantelShelf; wait 300; " +
        click_via(pixel_of("qrv_brantel_hanging_element_open", 0, 0.2771, 0.5518, 0.5),
                  pixel_of("qrv_brantel_hanging_element_open", 0, 0.2996, 0.5405, 0.5)) +
        "wait 800; " + end_tool +
        "nested qrv_brantel_shelf; "
        "click frCatBrantelHanging1/sbDivider; wait 300; " +
        click_via(pixel_of("qrv_brantel_hanging_element_open", 0, 0.2771, 0.1802, 0.5),
                  pixel_of("qrv_brantel_hanging_element_open", 0, 0.2996, 0.1689, 0.5)) +
        "wait 800; " + end_tool +
        "nested qrv_brantel_shelf; "
        // The top panel: on the open element, dragged over the flap element.
        "click frCatBrantelHanging1/sbTopPanel; wait 500; item miTP22mm; wait 300; " +
        click_via(pixel_of("qrv_brantel_hanging_element_open", 0, 0.1419, 0.7432, 0.5),
                  pixel_of("qrv_brantel_hanging_element_open", 0, 0.1532, 0.7207, 0.5)) +
        "wait 300; moveto render_panel " +
        pixel_of("qrv_brantel_hanging_element_flap", 0, 0.6982, 0.6149, 0.5) +
        "; wait 300; ghost; "
        "clickat render_panel " +
        pixel_of("qrv_brantel_hanging_element_flap", 0, 0.6982, 0.6149, 0.5) + "; wait 800; design; " +
        // Oak from the carcass colours dropped inside the open element,
        // below the shelf and left of the divider: on its back board.
        "showtab frCatBrantelHanging1/tsColors; wait 500; click "
        "frCatBrantelHanging1/swatch_COL_B105_BARDOLINO_EIKEN; "
        "wait 300; " +
        click_from(pixel_of("qrv_brantel_hanging_element_open", 0, 0.1982, 0.2928, 0.5),
                   pixel_of("qrv_brantel_hanging_element_open", 0, 0.1982, 0.2815, 0.5)) +
        "wait 800; design; "
        "picture render_panel " +
        oak.string() + "; " + end_tool +
        // A pair of turning doors in front of the open element.
        "showtab frCatBrantelHanging1/tsOptions; wait 500; click frCatBrantelHanging1/sbTurnDoorRegular; "
        "wait 300; " +
        click_via(pixel_of("qrv_brantel_hanging_element_open", 0, 0.2771, 0.3716, 0.5),
                  pixel_of("qrv_brantel_hanging_element_open", 0, 0.2996, 0.3491, 0.5)) +
        "wait 800; " + end_tool + "nested qrv_brantel_turning_door; " +
        // The drawer element's three drawers.
        "click frCatBrantelHanging1/sbSwitchVariant; wait 300; " +
        click_via(pixel_of("qrv_brantel_hanging_element_drawer", 0, 0.4707, 0.5405, 0.5),
                  pixel_of("qrv_brantel_hanging_element_drawer", 0, 0.482, 0.5518, 0.5)) +
        "wait 800; " + end_tool + state + "picture render_panel " + scene.string() + "; " + export_list +
        list_made.string() +
        "; key Return; await none; wait 500; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        design.string() +
        "; wait 500; key Return; await none; wait 1000; "
        // Undo, step by step.
        "trigger aUndo; wait 600; " +
        state + "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
        "trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + page.string(),
                                                   "Test hook: picture saved: " + dialog.string(),
                                                   "Test hook: picture saved: " + scene.string(),
                                                   "Test hook: trigger aSaveAs"}),
              "");
    const std::string open_line = "design: qrv_brantel_hanging_element_open colour COL_A003_WIT article BRH-O "
                                  "rotation 0.000000 at 3000,0 size 6000,6000,5000";
    const std::string drawer_line = "design: qrv_brantel_hanging_element_drawer colour COL_A003_WIT article BRH-D1 "
                                    "rotation 0.000000 at 9000,0 size 6000,6000,5000";
    const std::string flap_line = "design: qrv_brantel_hanging_element_flap colour COL_A003_WIT article BRH-F "
                                  "rotation 0.000000 at 15000,0 size 6000,4000,5000";
    // Each element where its dialog put it; the second and third beside the
    // one before (the mouse 2 pixels off): snapped edge to edge.
    EXPECT_EQ(step_answers(made.log, "design", "design", 1), std::vector<std::string>{open_line});
    EXPECT_EQ(step_answers(made.log, "design", "design", 2), (std::vector<std::string>{drawer_line, open_line}));
    EXPECT_EQ(step_answers(made.log, "design", "design", 3),
              (std::vector<std::string>{drawer_line, flap_line, open_line}));
    // The shelf, then cut in two by the divider standing in the module's middle.
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_shelf", "nested", 1).size(), 1u);
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_shelf", "nested", 2).size(), 2u);
    // The top over the row, as deep as the elements with their fronts (drawers: 25 mm).
    const std::string top_line = "design: qrv_brantel_top colour COL_A003_WIT article BRT-22 rotation 0.000000 "
                                 "at 3000,0 size 18000,220,5250";
    EXPECT_EQ(step_answers(made.log, "design", "design", 4),
              (std::vector<std::string>{drawer_line, flap_line, open_line, top_line}));
    std::string oak_line = open_line;
    oak_line.replace(oak_line.find("COL_A003_WIT"), 12, "COL_B105_BARDOLINO_EIKEN");
    EXPECT_EQ(step_answers(made.log, "design", "design", 5),
              (std::vector<std::string>{drawer_line, flap_line, oak_line, top_line}));
    std::string switched_line = drawer_line;
    switched_line.replace(switched_line.find("BRH-D1"), 6, "BRH-D2");
    const std::vector<std::string> finished = step_answers(made.log, "design", "design", 6);
    EXPECT_EQ(finished, (std::vector<std::string>{switched_line, flap_line, oak_line, top_line}));
    // The door in an open element of 556 mm inside: a pair of leaves.
    const std::vector<std::string> doors = step_answers(made.log, "nested qrv_brantel_turning_door", "nested", 1);
    ASSERT_EQ(doors.size(), 2u) << ::testing::PrintToString(doors);
    for (const std::string& d : doors) {
        EXPECT_NE(d.find(" in qrv_brantel_module "), std::string::npos) << d;
    }
    const std::vector<std::string> three_drawers = step_answers(made.log, "nested qrv_brantel_drawer", "nested", 1);
    ASSERT_EQ(three_drawers.size(), 3u) << ::testing::PrintToString(three_drawers);
    for (const std::string& d : three_drawers) {
        EXPECT_NE(d.find(" size 5560,1960,4940"), std::string::npos) << d;
    }

    // The printed order: every part with its seed price, each element under the top.
    ASSERT_TRUE(fs::exists(list_made));
    const std::vector<std::string> rows = order_list_cells(list_made);
    const auto price = [](const char* code, int n = 1) {
        const long long each = seed_selling_price(code);
        return std::to_string(each) + ".00 | " + std::to_string(each * n) + ".00";
    };
    const std::vector<std::string> lines = {
        "1.A | 1 | BRH-O | I022 | Brantel wall-hung element - under top | B105 | 600  x  600  x  500 | " + price("BRH-O"),
        "2.A | 1 | BRT-22 | Top plate | A003 | 1800  x   22  x  525 | " + price("BRT-22"),
        "3.A | 1 | BRTD | Hinged door left",
        "4.A | 1 | BRTD | Hinged door right",
        "5.A | 2 | BRS | Shelf | A003 | 267  x   22  x  471 | " + price("BRS", 2),
        "6.A | 1 | BRDV | Separation | A003 | 22  x  556  x  472 | " + price("BRDV"),
        "7.A | 1 | BRH-D2 | I022 | Brantel wall-hung element - Drawer - under top | A003 | 600  x  600  x  500 | " +
            price("BRH-D2"),
        "8.A | 3 | BRD | Variable-size drawer | A003",
        "9.A | 1 | BRH-F | I022 | Brantel wall-hung element - Flap folding down - under top | A003 | 600  x  400  x  500 | " +
            price("BRH-F"),
        "10.A | 1 | BRF | Flap folding down | A003",
    };
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(line, 0) == 0; }))
            << line << "\n in " << ::testing::PrintToString(rows);
    }
    // Each leaf with the door's price.
    for (const char* leaf : {"3.A | ", "4.A | "}) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(leaf, 0) == 0; });
        ASSERT_NE(row, rows.end()) << leaf;
        EXPECT_EQ(row->substr(row->size() - price("BRTD").size()), price("BRTD")) << *row;
    }
    const long long subtotal = seed_selling_price("BRH-O") + seed_selling_price("BRT-22") + 2 * seed_selling_price("BRTD") +
                               2 * seed_selling_price("BRS") + seed_selling_price("BRDV") +
                               seed_selling_price("BRH-D2") + seed_selling_price("BRH-F");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
        return r == "Subtotal | " + std::to_string(subtotal) + ".00";
    })) << ::testing::PrintToString(rows);
    for (const std::string& r : rows) {
        EXPECT_TRUE(raw_keys(r).empty()) << r;
    }
    for (const std::string& line : artifact_lines("brantel_texts.txt")) {
        for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tUIGEN_"}) {
            EXPECT_EQ(line.find(raw), std::string::npos) << line;
        }
    }

    // Undo walks the steps back: the variant, the doors, the colour, the
    // top, the divider, the shelf, the flap element, the drawer element, the open one.
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_drawer", "nested", 2).size(), 2u);
    EXPECT_EQ(step_answers(made.log, "design", "design", 7),
              (std::vector<std::string>{drawer_line, flap_line, oak_line, top_line}));
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_turning_door", "nested", 3).size(), 2u);
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_turning_door", "nested", 4),
              std::vector<std::string>{"nested: no qrv_brantel_turning_door"});
    EXPECT_EQ(step_answers(made.log, "design", "design", 9),
              (std::vector<std::string>{drawer_line, flap_line, open_line, top_line}));
    EXPECT_EQ(step_answers(made.log, "design", "design", 10),
              (std::vector<std::string>{drawer_line, flap_line, open_line}));
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_divider", "nested", 5).size(), 1u);
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_divider", "nested", 6),
              std::vector<std::string>{"nested: no qrv_brantel_divider"});
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_shelf", "nested", 8).size(), 1u);
    EXPECT_EQ(step_answers(made.log, "nested qrv_brantel_shelf", "nested", 9), std::vector<std::string>{"nested: no qrv_brantel_shelf"});
    EXPECT_EQ(step_answers(made.log, "design", "design", 13), (std::vector<std::string>{drawer_line, open_line}));
    EXPECT_EQ(step_answers(made.log, "design", "design", 14), std::vector<std::string>{open_line});
    EXPECT_TRUE(step_answers(made.log, "design", "design", 15).empty());

    // Opened again: the same cabinets, parts and order.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; " + state + "showtab frCatBrantelHanging1; wait 800; trigger aFrontView; wait 1000; picture render_panel " + reopened.string() + "; " +
             export_list + list_opened.string() + "; key Return; await none; wait 500; "
             // File > Print: the order document alone, to a PDF file.
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; wait 700; "
             "click fPrint/sbPrint; await QFileDialog; type " + pdf.string() + "; key Return; await none; wait 500; "
             "trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(step_answers(opened.log, "design", "design", 1), finished);
    // The parts as the finished design had them (the shelves were listed twice before).
    for (const auto& [part, finished_at] : {std::pair{"nested qrv_brantel_drawer", 1}, std::pair{"nested qrv_brantel_shelf", 3},
                                            std::pair{"nested qrv_brantel_divider", 1}, std::pair{"nested qrv_brantel_flap", 1},
                                            std::pair{"nested qrv_brantel_turning_door", 2}}) {
        const std::vector<std::string> before = step_answers(made.log, part, "nested", finished_at);
        EXPECT_FALSE(before.empty()) << part;
        EXPECT_EQ(step_answers(opened.log, part, "nested", 1), before) << part;
    }
    ASSERT_TRUE(fs::exists(list_opened));
    EXPECT_EQ(order_list_cells(list_opened), rows);
    // The printed order: each row of the list on a line of its own, the
    // elements under the top marked so, and no text key.
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: click fPrint/sbPrint", "Print: job printed"}), "");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = printed_text(pdf);
    const std::vector<std::vector<std::string>> printed_lines = lines_of_words(printed);
    const std::vector<std::string> list_rows = order_list_rows(zeltest::read_file(list_opened));
    EXPECT_GE(list_rows.size(), lines.size());
    // A row on a line of its own; a long description may go on below its
    // line (the other cells stay on the first).
    for (const std::string& row : list_rows) {
        std::vector<std::string> cells = split_cells(row);
        std::string description;
        if (cells.size() > 5) {
            description = cells[4];
            cells.erase(cells.begin() + 4);
        }
        std::string rest;
        for (const std::string& c : cells) {
            rest += c + " ";
        }
        bool found = false;
        for (std::size_t i = 0; i < printed_lines.size() && !found; ++i) {
            std::vector<std::string> with_next = printed_lines[i];
            if (i + 1 < printed_lines.size()) {
                with_next.insert(with_next.end(), printed_lines[i + 1].begin(), printed_lines[i + 1].end());
            }
            found = some_line_holds({printed_lines[i]}, words(rest)) && some_line_holds({with_next}, words(description));
        }
        EXPECT_TRUE(found) << "the order list row \"" << row << "\" is not a line of the PDF:\n" << printed;
    }
    for (const char* shown : {"BRH-O I022 Brantel wall-hung element - under top", "BRT-22 Top plate",
                              "BRH-D2 I022 Brantel wall-hung element - Drawer - under top"}) {
        EXPECT_TRUE(some_line_holds(printed_lines, words(shown))) << shown << " is not in the PDF:\n" << printed;
    }
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "brantel_order_page").string() +
                   "'");
    EXPECT_TRUE(fs::exists(artifacts / "brantel_order_page-1.png"));
    for (const run_result* r : {&made, &opened}) {
        for (const std::string& line : r->log) {
            EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        }
    }
    for (const fs::path& p : {page, dialog, scene, reopened}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

const std::string deluxe_state = "keys qrv_turning_door_halvo_deluxe hinge_side,door_variant,has_alu_frame; "
                                 "nested qrv_turning_door_halvo_deluxe; nested qrv_grip_halvo_deluxe; "
                                 "nested qrv_grip_d_160; ";
const char* const deluxe_state_steps[][2] = {
    {"keys qrv_turning_door_halvo_deluxe hinge_side,door_variant,has_alu_frame", "keys: "},
    {"nested qrv_turning_door_halvo_deluxe", "nested: "},
    {"nested qrv_grip_halvo_deluxe", "nested: "},
    {"nested qrv_grip_d_160", "nested: "}};

std::vector<std::string> deluxe_state_at(const std::vector<std::string>& log, int n)
{
    std::vector<std::string> all;
    for (const auto& [step, prefix] : deluxe_state_steps) {
        const std::vector<std::string> part = hinged_answers(log, step, prefix, n);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Halvo Deluxe doors on a made-to-measure run. On the hinged doors' page the
// Halvo Deluxe frame's interior button, made to measure, places a Rundvik run
// of 1700 mm for Halvo Deluxe doors: its two modules of 817 mm each take a
// pair of the doors by themselves. Its widths edited to a module of 500 mm
// beside one of 1134 mm, the resized modules' doors are gone; the Halvo
// Deluxe frame's own door button then gives the narrow module a single door
// and the Halvo frame's Halvo Deluxe button the wide one a pair, with one
// click each, every door with its own grip. A
// D-handle of the grips frame is not taken by such a door. Walnut from the
// Halvo Deluxe frame's door colours goes onto the single door. The plan,
// front and 3D views show the doors; the PDF of the order lists each door
// with its made-to-measure charge at their seed prices. Undo walks the
// colour, the pair, the single door and the widths back to the run's own
// doors, Redo brings them again, and the design saved and opened again holds
// the same doors.
TEST_F(quorvane_program, HalvoDeluxeDoorsOnAMadeToMeasureRunArePlacedColouredPricedUndoneAndComeBackFromTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "hinged_doors";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "halvo_deluxe_doors_frame.png";
    const fs::path run_front = artifacts / "halvo_deluxe_run_front.png";
    const fs::path front = artifacts / "halvo_deluxe_doors_front.png";
    const fs::path plan = artifacts / "halvo_deluxe_doors_plan.png";
    const fs::path window_3d = artifacts / "halvo_deluxe_doors_3d.png";
    const fs::path reopened_front = artifacts / "halvo_deluxe_doors_reopened_front.png";
    for (const fs::path& p : {frame_picture, run_front, front, plan, window_3d, reopened_front,
                              artifacts / "halvo_deluxe_order-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "halvo_deluxe_doors.xml";
    const fs::path pdf = home / "halvo_deluxe_order.pdf";
    const std::string deluxe = "frCatInteriorHalvoDeluxe1";
    const std::string halvo = "frCatRundvikTurning1";
    const std::string undo = "trigger aUndo; wait 700; " + deluxe_state;
    const std::string redo = "trigger aRedo; wait 700; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab " + deluxe + "; wait 800; picture " + deluxe + " " + frame_picture.string() + "; "
             // The run, made to measure: 1700 mm from 900 mm off the left wall.
             "click " + deluxe + "/sbInteriorBackwallPrecise; wait 500; popup; item miHalvoDeluxeCustom; wait 300; "
             "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
             "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 1700; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 900; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; nested qrv_rundvik_module; "
             "trigger aFrontView; wait 1000; picture render_panel " + run_front.string() + "; " + deluxe_state +
             // A module of 500 mm.
             "rclickat render_panel 519 250; wait 800; popup; item menu_qrv_rundvik_interior; wait 500; popup; "
             "item UIGEN_EDIT_WIDTHS; await FormEditModuleWidths; wait 800; click FormEditModuleWidths/edSize0; "
             "wait 300; key SelectAll; type 500; key Return; wait 800; click FormEditModuleWidths/sbOK; await none; "
             "wait 800; nested qrv_rundvik_module; " + deluxe_state +
             // One click on each module: the Halvo Deluxe frame's own door
             // button, then the Halvo frame's.
             "showtab " + deluxe + "; wait 800; geometry " + deluxe + "/sbHalvoDeluxe; click " + deluxe +
             "/sbHalvoDeluxe; wait 300; "
             "moveto render_panel 519 250; wait 300; moveto render_panel 521 251; wait 300; "
             "clickat render_panel 521 251; wait 800; " + deluxe_state +
             "showtab " + halvo + "; wait 800; click " + halvo + "/sbHalvoDeluxe; wait 300; "
             "moveto render_panel 635 250; wait 300; moveto render_panel 636 251; wait 300; "
             "clickat render_panel 636 251; wait 800; " + deluxe_state + "rclickat render_panel 636 251; wait 500; "
             // The D-handle is not taken.
             "click " + halvo + "/frGripsAndStrips1/sbGripDHandleShort; wait 600; popup; key Escape; wait 300; "
             "moveto render_panel 536 208; wait 300; moveto render_panel 537 210; wait 300; "
             "clickat render_panel 537 210; wait 800; rclickat render_panel 537 210; wait 500; " + deluxe_state +
             // Walnut from the Halvo Deluxe frame's door colours onto the single door.
             "showtab " + deluxe + "/tsColors; wait 600; choose " + deluxe + "/lbColorGroup Halvo deluxe; wait 800; "
             "click " + deluxe + "/swatch_COL_H011_HOLLIN_NOTEN; "
             "wait 300; moveto render_panel 519 250; wait 300; clickat render_panel 521 251; wait 800; "
             "rclickat render_panel 521 251; wait 500; " + deluxe_state +
             "picture render_panel " + front.string() + "; trigger aTopView; wait 1000; picture render_panel " +
             plan.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; " + hinged_camera +
             "picture Form3D " + window_3d.string() + "; key Escape; await none; wait 500; trigger aFrontView; "
             "wait 800; trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
             "wait 700; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() + "; key Return; "
             "await none; wait 500; " + undo + undo + undo + undo + redo + redo + redo + redo + deluxe_state +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Test hook: item miHalvoDeluxeCustom",
                                                   "Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: click frCatInteriorHalvoDeluxe1/sbHalvoDeluxe",
                                                   "Test hook: click frCatRundvikTurning1/sbHalvoDeluxe",
                                                   "Test hook: picture saved: " + window_3d.string(),
                                                   "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(made, "await timed out");
    // The Halvo Deluxe frame shows its door button inside the window.
    const std::string door_button = "Test hook: geometry " + deluxe + "/sbHalvoDeluxe: ";
    const auto shown = std::find_if(made.log.begin(), made.log.end(),
                                    [&](const std::string& l) { return l.find(door_button) != std::string::npos; });
    ASSERT_NE(shown, made.log.end());
    EXPECT_NE(shown->find(door_button + "shown left "), std::string::npos) << *shown;
    const std::size_t right_at = shown->find(" right ");
    ASSERT_NE(right_at, std::string::npos) << *shown;
    EXPECT_LT(std::stoi(shown->substr(right_at + 7)), 1366) << *shown;
    const std::vector<std::string> run_modules = hinged_answers(made.log, "nested qrv_rundvik_module", "nested: ", 1);
    EXPECT_EQ(count_holding(run_modules, " size 8170,"), 2u) << ::testing::PrintToString(run_modules);
    const std::vector<std::string> modules = hinged_answers(made.log, "nested qrv_rundvik_module", "nested: ", 2);
    EXPECT_EQ(count_holding(modules, " size 5000,"), 1u) << ::testing::PrintToString(modules);
    EXPECT_EQ(count_holding(modules, " size 11340,"), 1u) << ::testing::PrintToString(modules);

    // The states: 1 the run with its doors, 2 the widths, 3 the single door,
    // 4 the pair, 5 after the refused D-handle, 6 the colour; 7 to 10 after
    // each undo, 11 after the redos.
    std::vector<std::vector<std::string>> states;
    for (int n = 1; n <= 11; ++n) {
        states.push_back(deluxe_state_at(made.log, n));
    }
    const auto doors_in = [](const std::vector<std::string>& s) {
        return count_holding(s, "nested: qrv_turning_door_halvo_deluxe in qrv_rundvik_module");
    };
    EXPECT_EQ(doors_in(states[0]), 4u) << "a pair on each module: " << ::testing::PrintToString(states[0]);
    EXPECT_EQ(doors_in(states[1]), 0u) << ::testing::PrintToString(states[1]);
    EXPECT_EQ(doors_in(states[2]), 1u) << ::testing::PrintToString(states[2]);
    EXPECT_EQ(doors_in(states[3]), 3u) << ::testing::PrintToString(states[3]);
    // Each door is of the Halvo Deluxe article, in its frame and variant, with its own grip only.
    EXPECT_EQ(count_holding(states[3], "article HVD-DOOR"), 3u);
    EXPECT_EQ(count_holding(states[3], "door_variant=2 has_alu_frame=1"), 3u);
    EXPECT_EQ(count_holding(states[3], "nested: qrv_grip_halvo_deluxe in qrv_turning_door_halvo_deluxe"), 3u);
    EXPECT_EQ(count_holding(states[3], "hinge_side=1"), 1u) << "the pair's right leaf";
    EXPECT_EQ(states[4], states[3]) << "the D-handle is not taken";
    EXPECT_EQ(count_holding(states[4], "nested: qrv_grip_d_160"), 0u);
    EXPECT_EQ(count_holding(states[5], "colour COL_H011_HOLLIN_NOTEN article HVD-DOOR"), 1u)
        << ::testing::PrintToString(states[5]);
    // The single door covers the narrow module, each leaf of the pair half the wide one.
    EXPECT_EQ(count_holding(states[3], " size 5180,"), 1u) << ::testing::PrintToString(states[3]);
    EXPECT_EQ(count_holding(states[3], " size 5740,"), 2u) << ::testing::PrintToString(states[3]);
    EXPECT_EQ(states[6], states[4]) << "undo of the colour";
    EXPECT_EQ(states[7], states[2]) << "undo of the pair";
    EXPECT_EQ(states[8], states[1]) << "undo of the single door";
    EXPECT_EQ(states[9], states[0]) << "undo of the widths: the run's own doors";
    EXPECT_EQ(states[10], states[5]) << "after the redos";

    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    const std::string door_price = hinged_seed_price("HVD-DOOR");
    const std::string charge_price = hinged_seed_price("QV-60170");
    ASSERT_FALSE(door_price.empty());
    ASSERT_FALSE(charge_price.empty());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::vector<std::string>& l) {
                                return some_line_holds({l}, {"1", "HVD-DOOR", "Halvo", "Deluxe", door_price, door_price});
                            }),
              3) << text;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::vector<std::string>& l) {
                                return some_line_holds({l}, {"QV-60170", charge_price});
                            }),
              3) << "each door's made-to-measure width is charged:\n" << text;
    EXPECT_TRUE(some_line_holds(lines, {"H011"})) << text;
    EXPECT_EQ(text.find("on request"), std::string::npos) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 70 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "halvo_deluxe_order").string() + "'");

    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; " + deluxe_state + "trigger aFrontView; wait 1000; picture render_panel " +
             reopened_front.string() + "; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(deluxe_state_at(opened.log, 1), states[10]);
    for (const fs::path& p : {frame_picture, run_front, front, plan, window_3d, reopened_front,
                              artifacts / "halvo_deluxe_order-1.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// Hinged doors where they do not fit, with the mouse. The right wall has a
// slope starting 1600 mm up and reaching the ceiling 2000 mm into the room;
// a Rundvik run of 1100 mm stands against the back wall away from it, and
// one of 640 mm under it, its module made to follow the slope from the
// module's menu. A PVC door pulled only a little up over the wide module
// would be wider than high; one pulled up into the slope over the narrow
// module would not fit under it: each click is refused, the status line
// says why, and no door is placed (nor one placed and lost after). A picture
// of the window with the second refusal is kept.
TEST_F(quorvane_program, VelmoIslandsPlacedWidenedFilledColouredPricedSavedOpenedAgainAndUndone)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path in_page = artifacts / "velmo_in_page.png";
    const fs::path up_page = artifacts / "velmo_up_page.png";
    const fs::path measure = artifacts / "velmo_measure.png";
    const fs::path scene = artifacts / "velmo_islands.png";
    const fs::path reopened = artifacts / "velmo_islands_reopened.png";
    // After the order list was made: the Velmo-Up island's top shelf, left out
    // of the order, is still drawn.
    const fs::path ordered = artifacts / "velmo_islands_ordered.png";
    for (const fs::path& p : {in_page, up_page, measure, scene, reopened, ordered, artifacts / "velmo_in_texts.txt",
                              artifacts / "velmo_up_texts.txt"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "velmo.xml";
    const fs::path list_made = dir.path() / "velmo_list_made.xml";
    const fs::path list_opened = dir.path() / "velmo_list_opened.xml";
    // An island of one module from the frame, typed 1000 mm wide (its
    // modules of 550 mm widened to 956 mm), 500 mm from the back wall.
    const auto island = [&](const char* frame, const char* left, const std::string& picture) {
        return std::string("showtab ") + frame + "; wait 800; click " + frame + "/sbVelmoSingle; wait 500; "
               "moveto render_panel 610 208; wait 300; moveto render_panel 612 210; wait 300; ghost; "
               "clickat render_panel 612 210; await fInteriorMeasure; wait 800; "
               "click fInteriorMeasure/eDistLeft; key SelectAll; type " + left + "; key Tab; "
               "click fInteriorMeasure/eDistBack; key SelectAll; type 500; key Tab; "
               "click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; wait 300; " +
               (picture.empty() ? std::string() : "picture modal " + picture + "; ") +
               "click fInteriorMeasure/sbOK; await none; wait 800; ";
    };
    const std::string end_tool =
        "rclickat render_panel " + pixel_of("std_wall", 0, 0.8031, 0.7784, 0.5) + "; wait 300; ";
    const std::string state = "design; nested qrv_velmo_drawer; nested qrv_turning_door; nested qrv_shelf; ";
    const std::string door =
        "click frCatVelmoIn1/sbTurnDoorRegular; wait 300; " +
        click_via(pixel_of("qrv_velmo_in_module", 0, 0.03779, 0.4133, 0.5),
                  pixel_of("qrv_velmo_in_module", 0, 0.04486, 0.398, 0.5)) +
        "wait 300; " + click_from(pixel_of("qrv_velmo_in_module", 0, 0.6739, 0.9471, 0.5)) + "wait 800; ";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    // The clicks are points of the back wall and of the products, wherever the front view shows them.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatVelmoIn1; wait 800; texts velmo_in_texts.txt; picture frCatVelmoIn1 " +
             in_page.string() +
             "; showtab frCatVelmoUp1; wait 800; texts velmo_up_texts.txt; picture frCatVelmoUp1 " +
             up_page.string() + "; " + island("frCatVelmoIn1", "300", measure.string()) + state +
             island("frCatVelmoUp1", "2000", "") + state + "trigger aFrontView; wait 1000; " +
             // A 1H drawer low in the Velmo-In island.
             "showtab frCatVelmoIn1; wait 500; click frCatVelmoIn1/sbVariableSizeSingleDrawer; wait 300; " +
             click_via(pixel_of("qrv_velmo_in_module", 0, 0.271, 0.1616, 0.5),
                       pixel_of("qrv_velmo_in_module", 0, 0.2781, 0.1463, 0.5)) +
             "wait 800; " + end_tool + state +
             // A hinged door above it, drawn from its lower to its upper corner:
             // refused; the raster shelf its hinge would meet deleted from its
             // menu; the door drawn again.
             "clearstatus; " + door + "status; " + end_tool + state +
             "rclickin qrv_shelf#2 0.5 0.5 1.0; wait 500; "
             "popup; item menu_qrv_shelf; wait 300; item UIGEN_DELETE; wait 500; " +
             state + door + end_tool + state +
             // Oak from the carcass colours onto the island's left side.
             "showtab frCatVelmoIn1/tsColors; wait 500; click frCatVelmoIn1/swatch_COL_B105_BARDOLINO_EIKEN; "
             "wait 300; " +
             click_from(pixel_of("qrv_velmo_side", 0, 0.1853, 0.4743, 0.5),
                        pixel_of("qrv_velmo_side", 0, 0.1853, 0.4666, 0.5)) +
             "wait 800; " + end_tool + state +
             // A 1H drawer in the Velmo-Up island.
             "showtab frCatVelmoUp1; wait 500; click frCatVelmoUp1/sbVariableSizeSingleDrawer; wait 300; " +
             click_via(pixel_of("qrv_velmo_up_module", 0, 0.2385, 0.1616, 0.5),
                       pixel_of("qrv_velmo_up_module", 0, 0.2526, 0.1463, 0.5)) +
             "wait 800; " + end_tool + state + "picture render_panel " + scene.string() + "; " + export_list +
             list_made.string() +
             "; key Return; await none; wait 500; "
             "picture render_panel " +
             ordered.string() +
             "; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() +
             "; wait 500; key Return; await none; wait 1000; "
             // Undo, step by step: the Up drawer, the colour, the door, the shelf's deletion, the drawer, the
             // Up island, the In island.
             "trigger aUndo; wait 600; " +
             state + "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
             "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
             "trigger aUndo; wait 600; " + state + "trigger aUndo; wait 600; " + state +
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + in_page.string(),
                                                   "Test hook: picture saved: " + up_page.string(),
                                                   "Test hook: picture saved: " + measure.string(),
                                                   "Test hook: picture saved: " + scene.string(),
                                                   "Test hook: picture saved: " + ordered.string(),
                                                   "Test hook: trigger aSaveAs"}),
              "");
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    const std::string in_white = "design: qrv_velmo_in_interior colour COL_A003_WIT article VI-ISL-22 "
                                 "rotation 0.000000 at 3000,5000 size 10000,9050,8000";
    const std::string up_line = "design: qrv_velmo_up_interior colour COL_A003_WIT article VU-ISLAND-2 "
                                "rotation 0.000000 at 20000,5000 size 10000,9050,8000";
    std::string in_oak = in_white;
    in_oak.replace(in_oak.find("COL_A003_WIT"), 12, "COL_B105_BARDOLINO_EIKEN");
    const std::string in_drawer = "nested: qrv_velmo_drawer in qrv_velmo_in_module colour COL_A003_WIT article "
                                  "VL-DRAWER at 3220,1250,9600 size 9560,1880,3620";
    const std::string up_drawer = "nested: qrv_velmo_drawer in qrv_velmo_up_module colour COL_A003_WIT article "
                                  "VL-DRAWER at 20220,1250,9600 size 9560,1880,3620";
    const std::vector<std::string> no_drawer{"nested: no qrv_velmo_drawer"};
    const std::vector<std::string> no_door{"nested: no qrv_turning_door"};
    // 1 and 2: the islands, 1000 mm wide; 3 the drawer; 4 the door refused;
    // 5 the shelf deleted; 6 the door (a pair of leaves on the front of the
    // module, at the island's front face); 7 the colour; 8 the Up island's
    // drawer.
    EXPECT_EQ(step_answers(made.log, "design", "design", 1), std::vector<std::string>{in_white});
    EXPECT_EQ(step_answers(made.log, "design", "design", 2), (std::vector<std::string>{in_white, up_line}));
    EXPECT_EQ(step_answers(made.log, "nested qrv_velmo_drawer", "nested", 3), std::vector<std::string>{in_drawer});
    // The door's lower hinge, 45 mm above its bottom edge at 372 mm (30 mm
    // either side), would meet the raster shelf at 400 to 422 mm behind it:
    // the click is refused before it is made, the status line says why and
    // no shelf is drawn in error. That shelf deleted, the door goes on and
    // no shelf is in error.
    const auto shelf_behind_the_hinge = [](const std::string& shelf) {
        return shelf.find(" in qrv_velmo_in_module ") != std::string::npos &&
               shelf.find(" at 3220,4000,") != std::string::npos;
    };
    EXPECT_EQ(step_answers(made.log, "nested qrv_turning_door", "nested", 4), no_door);
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: status: A hinge of the hinged door would meet a shelf of "
                                                   "the module: move the shelf first, or give the door another height."}),
              "");
    for (const int n : {3, 4, 6}) {
        const std::vector<std::string> shelves = step_answers(made.log, "nested qrv_shelf", "nested", n);
        EXPECT_FALSE(shelves.empty()) << n;
        for (const std::string& shelf : shelves) {
            EXPECT_EQ(shelf.find(" error "), std::string::npos) << n << ": " << shelf;
        }
        EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(), shelf_behind_the_hinge), n == 6 ? 0 : 1) << n;
    }
    const std::vector<std::string> shelves_deleted = step_answers(made.log, "nested qrv_shelf", "nested", 5);
    EXPECT_EQ(shelves_deleted.size() + 1, step_answers(made.log, "nested qrv_shelf", "nested", 4).size());
    EXPECT_EQ(std::count_if(shelves_deleted.begin(), shelves_deleted.end(), shelf_behind_the_hinge), 0);
    const std::vector<std::string> doors = step_answers(made.log, "nested qrv_turning_door", "nested", 6);
    ASSERT_EQ(doors.size(), 2u) << ::testing::PrintToString(doors);
    for (const std::string& d : doors) {
        EXPECT_NE(d.find(" in qrv_velmo_in_module "), std::string::npos) << d;
        EXPECT_NE(d.find(" article HV-STD-PVC "), std::string::npos) << d;
        EXPECT_NE(d.find(",13000 size "), std::string::npos) << d;
        EXPECT_EQ(d.find(" error "), std::string::npos) << d;
    }
    EXPECT_EQ(step_answers(made.log, "design", "design", 7), (std::vector<std::string>{in_oak, up_line}));
    EXPECT_EQ(step_answers(made.log, "nested qrv_velmo_drawer", "nested", 8),
              (std::vector<std::string>{in_drawer, up_drawer}));

    // The order list: each island whole with its seed price, its drawer,
    // doors, shelves and glass on lines of their own, no raw key.
    ASSERT_TRUE(fs::exists(list_made));
    const std::vector<std::string> rows = order_list_cells(list_made);
    const auto price = [](const char* code, int n = 1) {
        const long long each = seed_selling_price(code);
        return std::to_string(each) + ".00 | " + std::to_string(each * n) + ".00";
    };
    for (const char* code : {"VI-ISL-22", "VU-ISLAND-2", "HV-STD-PVC", "VU-GLASS"}) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
            return r.find(" | " + std::string(code) + " | ") != std::string::npos;
        })) << code << "\n in " << ::testing::PrintToString(rows);
    }
    for (const char* code : {"VI-ISL-22", "VU-ISLAND-2"}) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
            return r.find(" | " + std::string(code) + " | ") != std::string::npos &&
                   r.size() >= price(code).size() && r.substr(r.size() - price(code).size()) == price(code);
        })) << code << " at its seed price\n in " << ::testing::PrintToString(rows);
    }
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.find(" | 2 | VL-DRAWER | ") != std::string::npos || r.find(" | 1 | VL-DRAWER | ") != std::string::npos;
    })) << ::testing::PrintToString(rows);
    for (const std::string& r : rows) {
        EXPECT_TRUE(raw_keys(r).empty()) << r;
    }
    for (const char* texts : {"velmo_in_texts.txt", "velmo_up_texts.txt"}) {
        const std::vector<std::string> lines = artifact_lines(texts);
        EXPECT_FALSE(lines.empty()) << texts;
        for (const std::string& line : lines) {
            for (const char* raw : {"\tUITAB_", "\tODN_", "\tGT_", "\tUICG_", "\tUIGEN_"}) {
                EXPECT_EQ(line.find(raw), std::string::npos) << line;
            }
        }
    }

    // Undo walks the steps back.
    EXPECT_EQ(step_answers(made.log, "nested qrv_velmo_drawer", "nested", 9), std::vector<std::string>{in_drawer});
    EXPECT_EQ(step_answers(made.log, "design", "design", 10), (std::vector<std::string>{in_white, up_line}));
    EXPECT_EQ(step_answers(made.log, "nested qrv_turning_door", "nested", 10).size(), 2u);
    EXPECT_EQ(step_answers(made.log, "nested qrv_turning_door", "nested", 11), no_door);
    const auto sorted = [](std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    EXPECT_EQ(sorted(step_answers(made.log, "nested qrv_shelf", "nested", 12)),
              sorted(step_answers(made.log, "nested qrv_shelf", "nested", 4)))
        << "the deleted shelf back";
    EXPECT_EQ(step_answers(made.log, "nested qrv_velmo_drawer", "nested", 13), no_drawer);
    EXPECT_EQ(step_answers(made.log, "design", "design", 14), std::vector<std::string>{in_white});
    EXPECT_TRUE(step_answers(made.log, "design", "design", 15).empty());

    // Opened again: the same islands, parts and order.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; " + state + "trigger aFrontView; wait 1000; picture render_panel " + reopened.string() +
             "; " + export_list + list_opened.string() + "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(step_answers(opened.log, "design", "design", 1), step_answers(made.log, "design", "design", 8));
    EXPECT_EQ(step_answers(opened.log, "nested qrv_velmo_drawer", "nested", 1),
              (std::vector<std::string>{in_drawer, up_drawer}));
    EXPECT_EQ(step_answers(opened.log, "nested qrv_turning_door", "nested", 1),
              step_answers(made.log, "nested qrv_turning_door", "nested", 8));
    ASSERT_TRUE(fs::exists(list_opened));
    EXPECT_EQ(order_list_cells(list_opened), rows);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: picture saved: " + reopened.string()}), "");
}

TEST_F(quorvane_program, AHingedDoorThatDoesNotFitItsModuleIsRefusedWithTheReasonOnTheStatusLine)
{
    // The screen step writes <name>.png into the run's artifacts folder.
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "hinged_doors";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "refused_under_slope";
    fs::remove(shot.string() + ".png");
    const std::string run_steps = "click frCatRundvik1/sbInteriorBackwallPrecise; wait 300; moveto render_panel 610 126; "
                                  "wait 300; moveto render_panel 612 127; wait 300; clickat render_panel 612 127; "
                                  "await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type ";
    const auto run_at = [&](int width, int left) {
        return run_steps + std::to_string(width) + "; key Tab; click fInteriorMeasure/eDistBack; key SelectAll; type 0; "
                                                   "key Tab; click fInteriorMeasure/eDistLeft; key SelectAll; type " +
               std::to_string(left) + "; key Tab; wait 300; click fInteriorMeasure/sbOK; await none; wait 800; ";
    };
    script =
        "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
        "showtab tsWallSpecification; wait 500; click sbSlopeRight; wait 500; clickwall W2; wait 800; "
        "click eSlopeStartHeight; key SelectAll; type 1600; key Return; wait 300; click eSlopeDepth; "
        "key SelectAll; type 2000; key Return; wait 300; key Escape; wait 500; showtab frCatRundvik1; wait "
        "800; " +
        // The second run's distance is counted from the first run's right side.
        run_at(1100, 400) + run_at(640, 1260) +
        "trigger aFrontView; wait 1000; "
        "rclickat render_panel " +
        pixel_of("qrv_rundvik_module", 1, 0.6038, 0.1602, 0.5) +
        "; wait 800; popup; item menu_qrv_rundvik_module; wait 500; popup; "
        "item UICM_SLOPED_MODULE_VARIANT; wait 500; popup; item UICM_SLOPED_MODULE_VARIANT_SLOPED; wait 800; "
        "nested qrv_rundvik_module; showtab frCatRundvikTurning1; wait 800; click "
        "frCatRundvikTurning1/sbHalvoPvc; "
        "wait 300; " +
        // A little up over the wide module.
        click_via(pixel_of("qrv_rundvik_module", 0, 0.02909, 0.06526, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.04189, 0.05946, 0.5)) +
        "wait 500; " +
        click_via(pixel_of("qrv_rundvik_module", 0, 0.9313, 0.1319, 0.5),
                  pixel_of("qrv_rundvik_module", 0, 0.9377, 0.1377, 0.5)) +
        "wait 800; status; nested qrv_turning_door; " +
        // Up into the slope over the narrow module.
        click_via(pixel_of("qrv_rundvik_module", 1, 0.173, 0.07286, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.1844, 0.06454, 0.5)) +
        // (above the sloped module's top, under the slope: a point of the
        // module beyond its height).
        "wait 500; " +
        click_via(pixel_of("qrv_rundvik_module", 1, 0.921, 1.117, 0.5),
                  pixel_of("qrv_rundvik_module", 1, 0.932, 1.125, 0.5)) +
        "wait 800; status; nested qrv_turning_door; screen refused_under_slope; "
        "rclickat render_panel " +
        pixel_of("qrv_rundvik_module", 1, 0.932, 1.125, 0.5) +
        "; wait 800; design; nested qrv_turning_door; "
        "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    // The narrow module follows the slope, the wide one stands straight.
    const std::vector<std::string> modules = hinged_answers(r.log, "nested qrv_rundvik_module", "nested: ", 1);
    EXPECT_EQ(count_holding(modules, " size 10560,"), 1u) << ::testing::PrintToString(modules);
    EXPECT_EQ(count_holding(modules, " size 5960,"), 1u) << ::testing::PrintToString(modules);
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: status: The hinged door would be wider than high. |",
                                                "Test hook: nested: no qrv_turning_door",
                                                "Test hook: status: The hinged door does not fit under the slope. |",
                                                "Test hook: nested: no qrv_turning_door", "Test hook: design",
                                                "Test hook: nested: no qrv_turning_door"}),
              "");
    ASSERT_TRUE(fs::exists(shot.string() + ".png"));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// An Arlen system as a user makes it, in the 3500 mm room: on the Arlen tab
// of the sliding doors' page the measuring button, two clicks at the left
// and right wall and the wizard's OK draw a system of three Arlen doors,
// each with its mid filling of one panel not shown; in the front view the
// segment menu of the first door offers its mid panel unticked, and choosing
// it shows the panel. The order list export and the order printed to a PDF
// file hold the Arlen lines (the rounded panels with their position texts,
// the one mid panel shown) at the seed's prices; saved, opened and saved
// again, the design is the same, its mid panel still shown. Pictures of the
// plan, the front and 3D views, the mid-panel menu and the printed page are
// kept under the build folder.
TEST_F(quorvane_program, AnArlenSystemDrawnBetweenTheWallsShowsItsMidPanelIsPricedPrintedAndKeptInTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "arlen";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "arlen_plan.png";
    const fs::path front = artifacts / "arlen_front.png";
    const fs::path perspective = artifacts / "arlen_3d.png";
    const fs::path list = artifacts / "arlen_order_list.xml";
    const fs::path pdf = home / "arlen_order.pdf";
    for (const fs::path& p : {plan, front, perspective, list, artifacts / "arlen_mid_menu.png",
                              artifacts / "arlen_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "arlen.xml";
    const fs::path again = dir.path() / "arlen_again.xml";
    // The plan shows the room at 8 mm a pixel: the inner faces of W4 and W2
    // at x 391 and 828, the system along y 285; the front view of the system
    // 3500 mm from x 296 to 923, 2500 mm from y 50 to 498, the first door
    // from x 296 to 508.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frArlenDoors1; wait 800; click frArlenDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; "
             "parts qrv_arlen_b_door; parts qrv_arlen_mid_filling; picture render_panel " + plan.string() + "; "
             "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
             "clickat render_panel 610 238; wait 1000; "
             "rclickat render_panel 478 250; wait 800; item menu_qrv_arlen_segment; wait 500; popup; "
             "screen arlen_mid_menu; item UICM_MID_PANEL; wait 800; "
             "picture render_panel " + front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; "
             "picture Form3D " + perspective.string() + "; key Escape; await none; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    // 3500 less the two side profiles' overlaps among three doors: 1180 wide, 2440 high, 38 deep.
    const std::string door = "Test hook: part: qrv_arlen_b_door at height 120 size 11800,24400,380";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,", door, door,
                          door, "Test hook: part: qrv_arlen_mid_filling", "Test hook: part: qrv_arlen_mid_filling",
                          "Test hook: part: qrv_arlen_mid_filling", "Test hook: picture saved: " + plan.string(),
                          "Test hook: popup: >UICM_MATERIAL_DIRECTION=Material direction | UICM_MID_PANEL=Mid panel",
                          "Test hook: item UICM_MID_PANEL", "Test hook: picture saved: " + front.string(),
                          "Test hook: picture saved: " + perspective.string(), "Test hook: trigger miExportOrderlist",
                          "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    // The order list: three doors, each with one rounded panel at the
    // Arlen segments' price and its position text, and the one mid panel
    // shown, at its own price.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    const std::vector<std::vector<std::string>> panels = rows_with("|DS-AR-28-PN|");
    ASSERT_EQ(panels.size(), 3u) << "a door higher than 2400 mm, one panel each: " << all;
    for (const std::vector<std::string>& panel : panels) {
        ASSERT_EQ(panel.size(), 9u) << all;
        EXPECT_NE(panel[4].find("Segment 1"), std::string::npos) << all;
        EXPECT_EQ(panel[7], amount(seed_selling_price("DS-AR-28-PN"))) << all;
    }
    const std::vector<std::vector<std::string>> mid = rows_with("|MP-AR|");
    ASSERT_EQ(mid.size(), 1u) << "only the mid panel shown: " << all;
    EXPECT_NE(mid[0][4].find("Mid panel"), std::string::npos) << all;
    EXPECT_EQ(mid[0][7], amount(seed_selling_price("MP-AR"))) << all;
    // The outer doors run on the front track, the middle one behind them:
    // their panels reach nearer to the edge on the middle door's side.
    for (const char* position : {"Pos.: left - Standard, right - Wider", "Pos.: left - Standard, right - Standard",
                                 "Pos.: left - Wider, right - Standard"}) {
        EXPECT_NE(xml.find(position), std::string::npos) << position << ": " << all;
    }
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;
    EXPECT_NE(xml.find("Arlen profile"), std::string::npos) << "the profile type named: " << all;

    // The printed order holds the same lines.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown : {"DS-AR-28-PN Segment 1, height:", "MP-AR Mid panel, height:",
                              "Pos.: left - Standard, right - Wider"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "arlen_order_page").string() +
                   "'");
    EXPECT_TRUE(fs::exists(artifacts / "arlen_order_page-1.png"));

    // The file: the doors with their profiles, frames, panels and one mid
    // filling each, one of its panels listed; opened and saved again, the
    // same design.
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    const auto count = [&saved](const std::string& tag) {
        std::size_t n = 0;
        for (std::size_t at = saved.find(tag); at != std::string::npos; at = saved.find(tag, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<qrv_arlen_b_door>"), 3u);
    EXPECT_EQ(count("<qrv_arlen_profile>"), 6u);
    EXPECT_EQ(count("<qrv_arlen_bottom_profile>"), 3u);
    EXPECT_EQ(count("<qrv_arlen_segment>"), 3u);
    EXPECT_EQ(count("<qrv_arlen_mid_filling>"), 3u);
    EXPECT_EQ(count("<qrv_arlen_mid_segment>"), 3u);
    EXPECT_NE(saved.find("<factory_id>arlen_b</factory_id>"), std::string::npos);
    script = "wait 2500; design; parts qrv_arlen_b_door; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {door, door, door, "Test hook: trigger aSaveAs"}), "");
    expect_no_errors_but_the_views(opened, "await timed out");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(design));
    for (const fs::path& p : {plan, front, perspective, artifacts / "arlen_mid_menu.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The "part: <class> at height ..." lines of the run's log between two of its lines.
std::vector<std::string> part_lines_between(const std::vector<std::string>& log, const std::string& from,
                                            const std::string& to, const std::string& part)
{
    std::vector<std::string> found;
    for (const std::string& line : log_between(log, from, to)) {
        const std::size_t at = line.find("Test hook: part: " + part + " at height ");
        if (at != std::string::npos) {
            found.push_back(line.substr(at));
        }
    }
    return found;
}

// The Lumo Plus tab as a user meets it: in a new 3500 mm square room a
// bottom-rolling Lumoplus system measured from wall to wall (three doors); in
// the front view the tab's grip button puts a Lumo grip (version 3) on the
// right half of the first door's front, its vertical divider divides the
// second door and a decor strip put on that door's left segment stands on both
// of its segments, front and back, at one height (the door keeps the segments
// of a vertical division alike); Undo takes the four strips away in one step
// and Redo brings them back. The order list and the printed order hold the
// grip, the divider, the front strips (the back ones are not listed) and the
// segments at the seed's prices; the design saved keeps the mirrored grip and,
// opened and saved again, is the same. Pictures of the plan, the front view
// and the first order page are kept under the build folder.
TEST_F(quorvane_program, ALumoplusSystemWithALumoGripAVerticalDividerAndADecorStripIsPricedPrintedAndKeptInTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "lumoplus";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "lumoplus_plan.png";
    const fs::path front = artifacts / "lumoplus_front.png";
    const fs::path list = artifacts / "lumoplus_order_list.xml";
    const fs::path page = artifacts / "lumoplus_order_page-1.png";
    const fs::path pdf = home / "lumoplus_order.pdf";
    for (const fs::path& p : {plan, front, list, page}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "lumoplus.xml";
    const fs::path again = dir.path() / "lumoplus_again.xml";
    // The plan shows the room at 8 mm a pixel: the inner faces of W4 and W2
    // at x 391 and 828, the system along y 285. The front view shows the
    // system 3500 mm from x 296 to 923, 2500 mm from y 50 to 498: the first
    // door up to x 505, the second from 507 to 713.
    const std::string strips = "parts qrv_decor_profile_lumo_vert_segmented; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frLumoplusDoors1; wait 800; click frLumoplusDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; "
             "parts qrv_lumoplus_b_door; picture render_panel " + plan.string() + "; "
             "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
             "clickat render_panel 610 238; wait 1000; "
             "click frLumoplusDoors1/sbGrip; wait 500; moveto render_panel 494 241; wait 300; "
             "moveto render_panel 503 241; wait 500; clickat render_panel 503 241; wait 800; "
             "rclickat render_panel 503 241; wait 500; owners qrv_lumo_grip_v3; "
             "click frLumoplusDoors1/sbSegmentVertical; wait 500; moveto render_panel 602 233; wait 300; "
             "moveto render_panel 610 233; wait 500; clickat render_panel 610 233; wait 800; "
             "rclickat render_panel 610 233; wait 500; parts qrv_div_profile_lumo_vertical; "
             "click frLumoplusDoors1/sbDecor; wait 500; moveto render_panel 569 167; wait 300; "
             "moveto render_panel 570 167; wait 500; clickat render_panel 570 167; wait 800; "
             "rclickat render_panel 570 167; wait 500; " + strips + "trigger aUndo; wait 800; " + strips +
             "trigger aRedo; wait 800; " + strips + "picture render_panel " + front.string() + "; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,",
                          "Test hook: picture saved: " + plan.string(), "Test hook: click frLumoplusDoors1/sbGrip",
                          "Test hook: owners: qrv_lumo_grip_v3 ", "Test hook: click frLumoplusDoors1/sbSegmentVertical",
                          "Test hook: part: qrv_div_profile_lumo_vertical at height ",
                          "Test hook: click frLumoplusDoors1/sbDecor", "Test hook: trigger aUndo",
                          "Test hook: part: no qrv_decor_profile_lumo_vert_segmented", "Test hook: trigger aRedo",
                          "Test hook: picture saved: " + front.string(), "Print: job printed",
                          "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    EXPECT_EQ(part_lines_between(r.log, "Test hook: parts qrv_lumoplus_b_door", "Test hook: picture saved",
                                 "qrv_lumoplus_b_door")
                  .size(),
              3u)
        << "three doors from wall to wall";
    for (const std::string& line : r.log) {
        if (line.find("Test hook: owners: qrv_lumo_grip_v3 ") != std::string::npos) {
            EXPECT_NE(line.find(" in qrv_lumoplus_b_door "), std::string::npos) << "a child of the door: " << line;
        }
    }
    // The strip on every segment of the divided door and on both faces, all at
    // the height it was put at; after Undo none, after Redo the same four.
    const std::vector<std::string> placed = part_lines_between(
        r.log, "Test hook: click frLumoplusDoors1/sbDecor", "Test hook: trigger aUndo",
        "qrv_decor_profile_lumo_vert_segmented");
    ASSERT_EQ(placed.size(), 4u) << "two segments, two faces each";
    const std::string height = placed[0].substr(0, placed[0].find(" size "));
    for (const std::string& strip : placed) {
        EXPECT_EQ(strip.substr(0, strip.find(" size ")), height) << strip;
    }
    EXPECT_EQ(part_lines_between(r.log, "Test hook: trigger aUndo", "Test hook: trigger aRedo",
                                 "qrv_decor_profile_lumo_vert_segmented"),
              std::vector<std::string>{});
    EXPECT_EQ(part_lines_between(r.log, "Test hook: trigger aRedo", "Test hook: picture saved: " + front.string(),
                                 "qrv_decor_profile_lumo_vert_segmented"),
              placed);

    // The order list: the grip, the divider, the front strips and the segments at the seed's prices.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    const std::vector<std::vector<std::string>> grips = rows_with("|DG-LUMO-V3|");
    ASSERT_EQ(grips.size(), 1u) << all;
    ASSERT_EQ(grips[0].size(), 9u) << all;
    EXPECT_EQ(grips[0][4], "Lumo grip, Front side-right") << all;
    EXPECT_EQ(grips[0][7], amount(seed_selling_price("DG-LUMO-V3"))) << all;
    const std::vector<std::vector<std::string>> dividers = rows_with("|DV-LUMO-V|");
    ASSERT_EQ(dividers.size(), 1u) << all;
    ASSERT_EQ(dividers[0].size(), 9u) << all;
    EXPECT_EQ(dividers[0][7], amount(seed_selling_price("DV-LUMO-V"))) << all;
    const std::vector<std::vector<std::string>> decor = rows_with("|DP-LUMO-VS|");
    ASSERT_EQ(decor.size(), 1u) << "the two front strips on one line: " << all;
    ASSERT_EQ(decor[0].size(), 9u) << all;
    EXPECT_EQ(decor[0][1], "   2 ") << all;
    EXPECT_NE(decor[0][4].find("Front"), std::string::npos) << all;
    EXPECT_EQ(decor[0][7], amount(seed_selling_price("DP-LUMO-VS"))) << all;
    EXPECT_EQ(decor[0][8], amount(2 * seed_selling_price("DP-LUMO-VS"))) << all;
    const std::vector<std::vector<std::string>> segments = rows_with("|DS-LP-28-PN|");
    EXPECT_EQ(segments.size(), 4u) << "one segment in the first and third door, two in the second: " << all;
    for (const std::vector<std::string>& segment : segments) {
        ASSERT_EQ(segment.size(), 9u) << all;
        if (segment[4].find("height:") != std::string::npos) {
            EXPECT_EQ(segment[7], amount(seed_selling_price("DS-LP-28-PN"))) << "a whole door's segment: " << all;
        } else {
            EXPECT_NE(segment[7], "") << all;
        }
    }
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;

    // The printed order holds the same lines.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown : {"DG-LUMO-V3 Lumo grip, Front side-right", "DV-LUMO-V Vertical divider profile",
                              "2 DP-LUMO-VS Decor profile Front", "DS-LP-28-PN Segment 1,", "Profile type Lumoplus profile"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "lumoplus_order_page").string() + "'");
    EXPECT_TRUE(fs::exists(page));

    // The file: the Lumoplus doors and profiles, the mirrored grip, the
    // divider and the four strips; opened and saved again, the same design.
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"<qrv_lumoplus_b_door>", "<qrv_lumoplus_profile>", "<qrv_lumoplus_bottom_profile>",
                             "<qrv_div_profile_lumo_vertical>", "<factory_id>lumoplus_b</factory_id>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    const std::size_t grip = saved.find("<qrv_lumo_grip_v3>");
    ASSERT_NE(grip, std::string::npos);
    const std::string grip_text = saved.substr(grip, saved.find("</qrv_lumo_grip_v3>", grip) - grip);
    EXPECT_NE(grip_text.find("<is_on_front>1</is_on_front>"), std::string::npos) << grip_text;
    EXPECT_NE(grip_text.find("<mirrored>1</mirrored>"), std::string::npos) << "the right half: " << grip_text;
    std::size_t strip_count = 0;
    for (std::size_t at = saved.find("<qrv_decor_profile_lumo_vert_segmented>"); at != std::string::npos;
         at = saved.find("<qrv_decor_profile_lumo_vert_segmented>", at + 1)) {
        ++strip_count;
    }
    EXPECT_EQ(strip_count, 4u);
    script = "wait 2500; " + strips + "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(part_lines_between(opened.log, "Test hook: parts", "Test hook: trigger aSaveAs",
                                 "qrv_decor_profile_lumo_vert_segmented"),
              placed);
    expect_no_errors_but_the_views(opened, "await timed out");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(design));
    for (const fs::path& p : {plan, front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The Teskel design with its first door's front style out of range (9 of
// 0 to 5): it opens with the door's plain front, and the box that tells the
// repair names the door as the user sees it, the key in words and the value
// taken, with no type or id of the file; the log keeps the type and the id.
TEST_F(quorvane_program, TheRepairBoxNamesThePartAsTheUserSeesItAndTheLogKeepsItsId)
{
    set_language("English");
    const fs::path design = dir.path() / "teskel_room.xml";
    std::string text = zeltest::read_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "teskel_room.xml");
    const std::size_t door = text.find("<mb_id>object_25</mb_id>");
    ASSERT_NE(door, std::string::npos);
    const std::size_t style = text.find("<front_style>0</front_style>", door);
    ASSERT_NE(style, std::string::npos);
    text.replace(style, std::string("<front_style>0</front_style>").size(), "<front_style>9</front_style>");
    zeltest::write_file(design, text);
    script = "await QMessageBox; wait 500; dialog; key Return; await none; wait 800; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    const auto told = std::find_if(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("Test hook: dialog QMessageBox") != std::string::npos;
    });
    ASSERT_NE(told, r.log.end()) << "the repair is told";
    std::string message = *told + "\n";
    for (auto l = told + 1; l != r.log.end() && l->find("Test hook:") == std::string::npos; ++l) {
        message += *l + "\n";
    }
    EXPECT_NE(message.find("values that were not right were repaired"), std::string::npos) << message;
    EXPECT_NE(message.find("\n- Sliding door, front style: the value \"9\" lies outside what it can be; 0 was taken."),
              std::string::npos)
        << message;
    for (const char* internal : {"qrv_", "object_25", "front_style", "default"}) {
        EXPECT_EQ(message.find(internal), std::string::npos) << internal << " in " << message;
    }
    EXPECT_TRUE(std::any_of(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("qrv_teskel_b_door object_25, key front_style: value \"9\" is out of range") !=
               std::string::npos;
    })) << "the log keeps the type and the id";
}

// A Teskel design as a user gets it: tests/fixtures/designs/teskel_room.xml,
// drawn and saved by the program, holds a bottom-rolling Teskel system of four
// plain doors from wall to wall of a 3500 mm square room. No page of the
// program shows the Teskel frame (it stands on the catalogue window alone), so
// its front-style button C is clicked there while the Sliding doors page is
// shown. Over the first door the style tool's box covers the door (picture),
// a click gives it country pattern C: one sunken border at m + 1350 with
// m = (h - 4000) / 2 of the door's height h, in the first front segment, which
// starts at the door's bottom; a click beside the doors does nothing. The
// door's menu names it "Sliding door (Country C)"; Undo takes the border away
// in one step and Redo brings it back; the order list gives that door the
// collection code F027 and the others the line's; the design saved keeps front
// style 3 on the first door alone.
TEST_F(quorvane_program, ATeskelDoorOfADesignTakesACountryFrontFromTheStyleToolInOneUndoStep)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "teskel";
    fs::create_directories(artifacts);
    const fs::path hover = artifacts / "teskel_style_box.png";
    const fs::path styled = artifacts / "teskel_country_c.png";
    const fs::path list = artifacts / "teskel_order_list.xml";
    for (const fs::path& p : {hover, styled, list}) {
        fs::remove(p);
    }
    const fs::path design = fixture_design("teskel_room.xml");
    const fs::path saved_as = dir.path() / "teskel_styled.xml";
    // The front view shows the system 3500 mm from x 296 to 923; the first
    // door reaches to x 455.
    const std::string borders = "parts qrv_sunken_border_profile; ";
    script = "wait 2500; showtab frLumoplusDoors1; wait 600; trigger aTopView; trigger aSetFrontView; "
             "moveto render_panel 610 238; wait 300; clickat render_panel 610 238; wait 1000; "
             "parts qrv_teskel_b_door; click frTeskelDoors1/sbTeskelStyleC; wait 500; "
             "moveto render_panel 404 250; wait 300; moveto render_panel 412 250; wait 500; "
             "picture render_panel " + hover.string() + "; clickat render_panel 412 250; wait 800; " + borders +
             "moveto render_panel 222 250; wait 300; moveto render_panel 214 250; wait 300; "
             "clickat render_panel 214 250; wait 500; " + borders + "rclickat render_panel 214 250; wait 500; state; "
             "picture render_panel " + styled.string() + "; rclickat render_panel 412 332; wait 800; popup; "
             "key Escape; wait 300; trigger aUndo; wait 800; " + borders + "trigger aRedo; wait 800; " + borders +
             "trigger miExportOrderlist; await QFileDialog; type " + list.string() + "; key Return; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved_as.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    const std::vector<std::string> doors =
        part_lines_between(r.log, "Test hook: parts qrv_teskel_b_door", "Test hook: click", "qrv_teskel_b_door");
    ASSERT_EQ(doors.size(), 4u);
    // "... at height <y> size <w>,<h>,<d> ...": the door's bottom and height.
    std::smatch door;
    ASSERT_TRUE(std::regex_search(doors[0], door, std::regex("at height (-?[0-9]+) size [0-9]+,([0-9]+),")));
    const int bottom = std::stoi(door[1]);
    const int h = std::stoi(door[2]);
    ASSERT_GE(h, 15560) << "high enough for a country pattern";
    const std::string border = "Test hook: part: qrv_sunken_border_profile at height " +
                               std::to_string(bottom + (h - 4000) / 2 + 1350) + " size ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: click frTeskelDoors1/sbTeskelStyleC",
                          "Test hook: picture saved: " + hover.string(), "Test hook: clickat render_panel 412 250",
                          border, "Test hook: clickat render_panel 214 250", border,
                          "Test hook: state: front view, tool aNeutralMode",
                          "Test hook: popup: >menu_qrv_segment=Segment 1 | >menu_qrv_teskel_b_door=Sliding door "
                          "(Country C) | >menu_qrv_system=Sliding-door system",
                          "Test hook: trigger aUndo", "Test hook: part: no qrv_sunken_border_profile",
                          "Test hook: trigger aRedo", border, "Test hook: trigger aSaveAs"}),
              "");
    EXPECT_EQ(part_lines_between(r.log, "Test hook: clickat render_panel 412 250", "Test hook: trigger aUndo",
                                 "qrv_sunken_border_profile")
                  .size(),
              2u)
        << "one border, listed before and after the click beside the doors";

    // The order list: the styled door under F027, the three others under the line's code.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    int country = 0;
    int plain = 0;
    for (const std::string& row : rows) {
        const std::vector<std::string> cells = split_cells(row);
        if (cells.size() > 4u && cells[4].rfind("Sliding door", 0) == 0) {
            const bool styled_door = cells[4] == "Sliding door (Country C)";
            EXPECT_EQ(cells[3], styled_door ? "F027" : "F026") << row;
            (styled_door ? country : plain) += std::stoi(cells[1]);
        }
    }
    EXPECT_EQ(country, 1) << all;
    EXPECT_EQ(plain, 3) << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;

    // The file: front style 3 on the first door, 0 on the others.
    ASSERT_TRUE(fs::exists(saved_as));
    const std::string saved = zeltest::read_file(saved_as);
    std::vector<std::string> styles;
    for (std::size_t at = saved.find("<front_style>"); at != std::string::npos; at = saved.find("<front_style>", at + 1)) {
        styles.push_back(saved.substr(at + 13, saved.find('<', at + 13) - at - 13));
    }
    EXPECT_EQ(styles, (std::vector<std::string>{"3", "0", "0", "0"}));
    EXPECT_NE(saved.find("<qrv_sunken_border_profile>"), std::string::npos);
    for (const fs::path& p : {hover, styled}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A design holding top-hung Tarvel and Dalent standard doors (the fixture
// the room test of the door styles saves from code: a framed double-sided
// top-hung Tarvel system whose second door shows its mid panel, a frameless
// top-hung Tarvel system and a Dalent standard system of three doors whose
// first door has a dust-brush cover, with the closed cover it brought to the
// facing profile) opens in the program without an error, draws in the plan,
// front and 3D views (pictures under the build folder), and its order list
// and printed order hold the lines of the three systems: the framed doors
// with their segments front and back, their top-hung charge and the one mid
// panel shown, the frameless segments and the Dalent segments at the seed's
// prices, and the two Dalent covers at theirs. Saved again, it is the same
// design.
TEST_F(quorvane_program, ADesignWithTopHungTarvelAndDalentDoorsOpensDrawsAndPrintsItsLines)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "top_hung_dalent";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "top_hung_dalent_plan.png";
    const fs::path front = artifacts / "top_hung_dalent_front.png";
    const fs::path tarvel_front = artifacts / "top_hung_tarvel_front.png";
    const fs::path perspective = artifacts / "top_hung_dalent_3d.png";
    const fs::path list = artifacts / "top_hung_dalent_order_list.xml";
    const fs::path pdf = home / "top_hung_dalent_order.pdf";
    for (const fs::path& p : {plan, front, tarvel_front, perspective, list, artifacts / "top_hung_dalent_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = fixture_design("top_hung_and_dalent_room.xml");
    const fs::path saved = dir.path() / "top_hung_and_dalent_saved.xml";
    script = "wait 2500; design; parts qrv_tarvel_h_door; parts qrv_tarvel_h_frameless_door; "
             "parts qrv_dalent_std_b_door; parts qrv_dalent_std_cover_closed; "
             "picture render_panel " + plan.string() + "; "
             // The front view of the Dalent system, chosen by a click on it
             // in the plan (at 8 mm a pixel it runs along y 395), then the
             // one of the framed Tarvel system (along y 97).
             "trigger aSetFrontView; moveto render_panel 651 328; wait 300; clickat render_panel 651 328; "
             "wait 1200; picture render_panel " + front.string() + "; trigger aTopView; wait 500; "
             "trigger aSetFrontView; moveto render_panel 494 82; wait 300; clickat render_panel 494 82; "
             "wait 1200; picture render_panel " + tarvel_front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; "
             "picture Form3D " + perspective.string() + "; key Escape; await none; trigger aTopView; wait 500; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_system", "Test hook: part: qrv_tarvel_h_door",
                          "Test hook: part: qrv_tarvel_h_door", "Test hook: part: qrv_tarvel_h_frameless_door",
                          "Test hook: part: qrv_tarvel_h_frameless_door", "Test hook: part: qrv_dalent_std_b_door",
                          "Test hook: part: qrv_dalent_std_b_door", "Test hook: part: qrv_dalent_std_b_door",
                          "Test hook: part: qrv_dalent_std_cover_closed", "Test hook: picture saved: " + plan.string(),
                          "Test hook: picture saved: " + front.string(),
                          "Test hook: picture saved: " + tarvel_front.string(),
                          "Test hook: picture saved: " + perspective.string(), "Test hook: trigger miExportOrderlist",
                          "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    // Three tables, one per system, each named by its line.
    for (const char* title : {"Tarvel Sliding door A", "Tarvel Sliding door B", "Dalent Sliding door C"}) {
        EXPECT_NE(xml.find(title), std::string::npos) << title << ": " << all;
    }
    EXPECT_NE(xml.find("Tarvel framed profile Double-sided"), std::string::npos) << all;
    // The framed doors: two doors, each with its front and back segment (the
    // framed Tarvel lines list their segments without price) and the
    // top-hung charge; one mid panel shown.
    EXPECT_EQ(rows_with("|Extra charge Tarvel framed profile Double-sided Top-hung|").size(), 2u) << all;
    const std::vector<std::vector<std::string>> mid = rows_with("Mid panel, height:");
    ASSERT_EQ(mid.size(), 1u) << "the one mid panel shown: " << all;
    // The frameless doors (alike, so on one line for both: their panels
    // higher than 2400 mm) and the Dalent doors and covers at the seed's
    // prices.
    const struct
    {
        const char* code;
        std::size_t rows;
        long long each_row;
    } priced[] = {{"DS-TF-28-PN", 1, 2}, {"DS-DA-28-PN", 3, 1}, {"CV-DA-DB", 1, 1}, {"CV-DA-CL", 1, 1}};
    for (const auto& p : priced) {
        const std::vector<std::vector<std::string>> found = rows_with(std::string("|") + p.code + "|");
        EXPECT_EQ(found.size(), p.rows) << p.code << ": " << all;
        for (const std::vector<std::string>& row : found) {
            ASSERT_EQ(row.size(), 9u) << all;
            EXPECT_EQ(row[7], amount(seed_selling_price(p.code))) << p.code << ": " << all;
            EXPECT_EQ(row[8], amount(p.each_row * seed_selling_price(p.code))) << p.code << ": " << all;
        }
    }
    EXPECT_NE(xml.find("Cover with dust brush back right"), std::string::npos) << all;
    EXPECT_NE(xml.find("Closed cover front left"), std::string::npos) << "on the facing profile: " << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << all;

    // The printed order holds the same lines and no raw key.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown : {"Tarvel Sliding door A", "Dalent Sliding door C", "DS-TF-28-PN Segment 1, height:",
                              "DS-DA-28-PN Segment 1, height:", "CV-DA-DB", "CV-DA-CL", "Mid panel, height:"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 2 '" + pdf.string() + "' '" +
                   (artifacts / "top_hung_dalent_order_page").string() + "'");

    // Saved again, the design holds what the fixture holds.
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string t = zeltest::read_file(file);
        const std::size_t from = t.find("<mb_objects>");
        const std::size_t to = t.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? t : t.substr(from, to - from);
    };
    const std::string objects = objects_of(saved);
    for (const char* part : {"<qrv_tarvel_h_door>", "<qrv_tarvel_std_d_profile>", "<qrv_tarvel_h_frameless_door>",
                             "<qrv_tarvel_frameless_s_profile>", "<qrv_dalent_std_b_door>",
                             "<qrv_dalent_std_top_profile>", "<qrv_dalent_std_cover_dust_brush>",
                             "<qrv_dalent_std_cover_closed>"}) {
        EXPECT_NE(objects.find(part), std::string::npos) << part;
    }
    const auto count = [&objects](const std::string& tag) {
        std::size_t n = 0;
        for (std::size_t at = objects.find(tag); at != std::string::npos; at = objects.find(tag, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<qrv_tarvel_mid_segment>"), 4u) << "a mid panel behind each Tarvel door";
    EXPECT_EQ(count("<mb_listed>0</mb_listed>"), 3u) << "all but the one shown hidden";
    for (const fs::path& p : {plan, front, tarvel_front, perspective}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A profile colour of the Lumo Plus tab on a Lumoplus door:
// tests/fixtures/designs/lumoplus_room.xml, saved by the program from the
// Lumo Plus test above, holds three Lumoplus doors, the first with a Lumo grip
// (version 3), the second divided vertically with decor strips. Anolux from
// the tab's profile colours, brought over the first door in the plan view,
// shows the brush that may colour; a click gives the door's two side
// profiles, its bottom profile and its grip the colour, and no other door's
// profile; Undo gives them their colours back in one step, Redo the new one,
// and the design saved keeps it. Pictures of the tab and of the coloured door
// under the build folder.
TEST_F(quorvane_program, AProfileColourFromTheLumoPlusTabColoursADoorsProfilesAndItsLumoGripInOneUndoStep)
{
    const fs::path tab = english_with_picture("lumoplus_profile_colours.png");
    const fs::path coloured = artifacts / "lumoplus_profiles_coloured.png";
    fs::remove(coloured);
    const fs::path design = fixture_design("lumoplus_room.xml");
    const fs::path saved_as = dir.path() / "lumoplus_coloured.xml";
    // In the plan view the first door stands on the back track, at y 284
    // from x 392 to 537.
    const std::string parts = "parts qrv_lumoplus_profile; parts qrv_lumoplus_bottom_profile; parts qrv_lumo_grip_v3; ";
    script = "wait 2500; showtab frLumoplusDoors1; wait 600; trigger aTopView; wait 500; " + parts +
             "showtab frLumoplusDoors1/pnlProfileColors; wait 600; picture frLumoplusDoors1 " + tab.string() +
             "; click frLumoplusDoors1/swatch_COL_Z007_ANOLUX; wait 500; moveto render_panel 486 236; wait 300; "
             "moveto render_panel 486 236; wait 300; cursor; clickat render_panel 486 236; wait 800; " + parts +
             "picture render_panel " + coloured.string() + "; trigger aUndo; wait 600; " + parts +
             "trigger aRedo; wait 600; " + parts + "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             saved_as.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: picture saved: " + tab.string(),
                                                "Test hook: cursor: cur_brush_allowed",
                                                "Test hook: clickat render_panel 486 236", "Test hook: trigger aUndo",
                                                "Test hook: trigger aRedo", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    // The colours of the profiles and the grip, listed four times: as
    // opened, after the click, after Undo and after Redo.
    std::vector<std::vector<std::string>> listed;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: parts qrv_lumoplus_profile") != std::string::npos) {
            listed.emplace_back();
        } else if (line.find("Test hook: part: qrv_lum") != std::string::npos && !listed.empty()) {
            const std::size_t at = line.find("Test hook: part: ") + 17;
            listed.back().push_back(line.substr(at, line.find(' ', at) - at) + " " +
                                    line.substr(line.find(" colour ") + 8));
        }
    }
    ASSERT_EQ(listed.size(), 4u);
    const auto count = [](const std::vector<std::string>& colours, const std::string& entry) {
        return std::count(colours.begin(), colours.end(), entry);
    };
    const std::string alu = "COL_Z003_ALUMINIUM_NATUREL";
    const std::string anolux = "COL_Z007_ANOLUX";
    ASSERT_EQ(listed[0].size(), 6u + 3u + 1u) << "three doors' side and bottom profiles and the grip";
    EXPECT_EQ(count(listed[0], "qrv_lumoplus_profile " + alu), 6);
    EXPECT_EQ(count(listed[0], "qrv_lumo_grip_v3 " + alu), 1);
    EXPECT_EQ(count(listed[1], "qrv_lumoplus_profile " + anolux), 2) << "the first door's side profiles alone";
    EXPECT_EQ(count(listed[1], "qrv_lumoplus_bottom_profile " + anolux), 1);
    EXPECT_EQ(count(listed[1], "qrv_lumo_grip_v3 " + anolux), 1) << "the grip follows its door's profiles";
    EXPECT_EQ(listed[2], listed[0]) << "one Undo gives every part its colour back";
    EXPECT_EQ(listed[3], listed[1]) << "Redo colours them again";

    ASSERT_TRUE(fs::exists(saved_as));
    const std::string saved = zeltest::read_file(saved_as);
    const std::size_t grip = saved.find("<qrv_lumo_grip_v3>");
    ASSERT_NE(grip, std::string::npos);
    const std::string grip_text = saved.substr(grip, saved.find("</qrv_lumo_grip_v3>", grip) - grip);
    EXPECT_NE(grip_text.find("<mb_color>" + anolux + "</mb_color>"), std::string::npos) << grip_text;
    for (const fs::path& p : {tab, coloured}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// tests/fixtures/designs/caravo_room.xml, drawn and saved by the program: a
// bottom-rolling Caravo system of three doors from wall to wall of a 3500 mm
// square room, measured from the Caravo frame (no page of the program shows
// it: it stands on the catalogue window alone, and its buttons are clicked
// there while the Sliding doors page is shown), each door's single field
// filled on its back face; the first door divided by a grip divider keeping
// its left front panel (so its right field shows its back panel), the second
// with an angled grip at its right edge. Opened, the system is drawn in the
// front view and in the 3D window. Over the first door's left field the
// extra-filling tool's box covers that field (picture); a click gives the
// field its back panel as well, in one undo step: the order list after the
// click holds the field's back segment, after Undo not, after Redo again;
// over the undivided second door the box shows its error and a click there
// adds nothing. The printed order and the order list hold the three doors,
// the panel each field shows (front or back) by the line's panel code, the
// extra filling by the second filling's code, the grip divider and the
// angled grip at the seed's prices, nothing on request;
// the systems' subtotal is the sum of its lines. Saved and opened again,
// the design is the same. Pictures of the front view, the 3D window and the
// tool's box are kept under the build folder.
TEST_F(quorvane_program, ACaravoDesignsDoorTakesAnExtraFillingInOneUndoStepAndIsPricedWithItsDividerAndAngledGrip)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "caravo";
    fs::create_directories(artifacts);
    const fs::path front = artifacts / "caravo_front.png";
    const fs::path view_3d = artifacts / "caravo_3d.png";
    const fs::path hover = artifacts / "caravo_extra_filling_box.png";
    const fs::path refused = artifacts / "caravo_extra_filling_refused.png";
    const fs::path page = artifacts / "caravo_order_page-1.png";
    for (const fs::path& p : {front, view_3d, hover, refused, page}) {
        fs::remove(p);
    }
    const fs::path design = fixture_design("caravo_room.xml");
    const fs::path saved_as = dir.path() / "caravo_filled.xml";
    const fs::path again = dir.path() / "caravo_again.xml";
    const fs::path pdf = home / "caravo_order.pdf";
    const std::vector<fs::path> lists = {dir.path() / "caravo_clicked.xml", dir.path() / "caravo_undone.xml",
                                         dir.path() / "caravo_redone.xml"};
    const auto export_list = [](const fs::path& list) {
        return "trigger miExportOrderlist; await QFileDialog; type " + list.string() +
               "; wait 500; key Return; await none; ";
    };
    // The front view shows the system 3500 mm from x 296 to 923: the first
    // door from 298 to 505, its grip divider near 400, the second door from
    // 507 to 713.
    script = "wait 2500; showtab frLumoplusDoors1; wait 600; trigger aTopView; trigger aSetFrontView; "
             "moveto render_panel 610 238; wait 300; clickat render_panel 610 238; wait 1000; "
             "parts qrv_caravo_b_door; parts qrv_caravo_straight_v_div_profile_grip_main; "
             "parts qrv_caravo_angled_grip; picture render_panel " + front.string() +
             "; trigger aPerspectiveView; await QDialog; wait 2000; picture Form3D " + view_3d.string() +
             "; key Escape; await none; click frCaravoDoors1/sbAdditionalFilling; wait 500; "
             "moveto render_panel 379 250; wait 300; moveto render_panel 387 250; wait 500; "
             "picture render_panel " + hover.string() + "; clickat render_panel 387 250; wait 800; "
             "moveto render_panel 602 250; wait 300; moveto render_panel 610 250; wait 500; "
             "picture render_panel " + refused.string() + "; clickat render_panel 610 250; wait 500; "
             "rclickat render_panel 610 250; wait 500; state; " + export_list(lists[0]) +
             "trigger aUndo; wait 800; " + export_list(lists[1]) + "trigger aRedo; wait 800; " +
             export_list(lists[2]) + print_order_steps(pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved_as.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: part: qrv_caravo_straight_v_div_profile_grip_main at height ",
                          "Test hook: part: qrv_caravo_angled_grip at height ",
                          "Test hook: picture saved: " + front.string(), "Test hook: picture saved: " + view_3d.string(),
                          "Test hook: click frCaravoDoors1/sbAdditionalFilling",
                          "Test hook: picture saved: " + hover.string(), "Test hook: clickat render_panel 387 250",
                          "Test hook: picture saved: " + refused.string(), "Test hook: trigger aUndo",
                          "Test hook: trigger aRedo", "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    EXPECT_EQ(part_lines_between(r.log, "Test hook: parts qrv_caravo_b_door", "Test hook: parts qrv_caravo_straight",
                                 "qrv_caravo_b_door")
                  .size(),
              3u)
        << "three doors from wall to wall";
    for (const fs::path& p : {front, view_3d, hover, refused}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }

    // The extra filling: the first door's left field has its back segment
    // ("Segment 1 - Back", as the single back segments of the two other
    // doors) after the click and after Redo, not after Undo; the right
    // field's back panel ("Segment 2 - Back") is listed all along.
    const auto rows_of = [](const fs::path& list) {
        EXPECT_TRUE(fs::exists(list)) << list;
        return order_list_rows(zeltest::read_file(list));
    };
    const auto count_of = [](const std::vector<std::string>& rows, const std::string& description) {
        return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) {
            const std::vector<std::string> cells = split_cells(row);
            return cells.size() > 4u && cells[4].rfind(description, 0) == 0;
        });
    };
    const std::vector<std::string> clicked = rows_of(lists[0]);
    const std::vector<std::string> undone = rows_of(lists[1]);
    const std::vector<std::string> redone = rows_of(lists[2]);
    EXPECT_EQ(count_of(clicked, "Segment 1 - Back"), 3) << ::testing::PrintToString(clicked);
    EXPECT_EQ(count_of(undone, "Segment 1 - Back"), 2) << ::testing::PrintToString(undone);
    EXPECT_EQ(count_of(redone, "Segment 1 - Back"), 3) << ::testing::PrintToString(redone);
    EXPECT_EQ(count_of(undone, "Segment 2 - Back"), 1) << "the right field's own back panel";
    EXPECT_EQ(redone, clicked) << "Redo gives the same order";

    // The lines at the seed's prices; the subtotal of the systems is the sum
    // of their line totals.
    const std::string all = ::testing::PrintToString(redone);
    const auto rows_with = [&](const std::string& code) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : redone) {
            const std::vector<std::string> cells = split_cells(row);
            if (cells.size() == 9u && cells[2] == code) {
                found.push_back(cells);
            }
        }
        return found;
    };
    EXPECT_EQ(count_of(redone, "Sliding door"), 3) << all;
    const std::vector<std::vector<std::string>> divider = rows_with("DV-CV-VG");
    ASSERT_EQ(divider.size(), 1u) << all;
    EXPECT_EQ(divider[0][4], "Vertical divider profile with grip") << all;
    EXPECT_EQ(divider[0][7], amount(seed_selling_price("DV-CV-VG"))) << all;
    const std::vector<std::vector<std::string>> grip = rows_with("DG-CV-ANG");
    ASSERT_EQ(grip.size(), 1u) << all;
    EXPECT_EQ(grip[0][7], amount(seed_selling_price("DG-CV-ANG"))) << all;
    std::size_t front_segments = 0;
    for (const std::string& row : redone) {
        const std::vector<std::string> cells = split_cells(row);
        front_segments += cells.size() == 9u && cells[2].rfind("DS-CV-", 0) == 0 ? 1 : 0;
    }
    // Each field's panel, front or back, by the line's panel code: the first
    // door's two fields and the other doors' one field each; the extra
    // filling by the second filling's code.
    EXPECT_EQ(front_segments, 4u) << "the panel each field shows: " << all;
    EXPECT_EQ(rows_with("SEG-2ND").size(), 1u) << "the first door's extra filling: " << all;
    // Four back panels: the first door's two fields, the second and third doors' one field each.
    EXPECT_EQ(count_of(redone, "Segment 1 - Back") + count_of(redone, "Segment 2 - Back"), 4) << all;
    EXPECT_EQ(zeltest::read_file(lists[2]).find("on request"), std::string::npos) << "every line priced: " << all;
    long long lines_total = 0; // in cents
    long long subtotal = -1;
    bool in_systems = false;
    for (const std::string& row : redone) {
        const std::vector<std::string> cells = split_cells(row);
        if (cells.size() != 9u) {
            continue;
        }
        const auto cents = [](std::string text) {
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            const std::size_t point = text.find('.');
            return point == std::string::npos ? -1 : std::stoll(text.substr(0, point)) * 100 + std::stoll(text.substr(point + 1));
        };
        if (cells[0] == "1.A") {
            in_systems = true;
        }
        if (in_systems && cells[4] == "Subtotal") {
            subtotal = cents(cells[8]);
            break;
        }
        if (in_systems && cents(cells[8]) >= 0) {
            lines_total += cents(cells[8]);
        }
    }
    EXPECT_GT(lines_total, 0) << all;
    EXPECT_EQ(subtotal, lines_total) << "the printed amounts add up: " << all;

    // The printed order holds the same lines, no raw key.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown : {"DV-CV-VG Vertical divider profile with grip", "Segment 1 - Front,", "Segment 1 - Back,",
                              "Segment 2 - Back,", "Extra filling at the back", "Profile type Caravo profile"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_TRUE(some_line_holds(lines, {"DG-CV-ANG"})) << text;
    EXPECT_EQ(text.find("on request"), std::string::npos) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "caravo_order_page").string() + "'");
    EXPECT_TRUE(fs::exists(page));

    // The file: the field's back segment shown now; opened and saved again, the same design.
    ASSERT_TRUE(fs::exists(saved_as));
    const std::string before = zeltest::read_file(design);
    const std::string saved = zeltest::read_file(saved_as);
    const auto hidden_count = [](const std::string& file_text) {
        std::size_t n = 0;
        for (std::size_t at = file_text.find("<hidden>1</hidden>"); at != std::string::npos;
             at = file_text.find("<hidden>1</hidden>", at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(hidden_count(saved) + 1, hidden_count(before)) << "one segment shown more";
    for (const char* part : {"<qrv_caravo_straight_v_div_profile_grip_main>",
                             "<qrv_caravo_straight_v_div_profile_grip_secondary>", "<qrv_caravo_angled_grip>",
                             "<factory_id>caravo_b</factory_id>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    script = "wait 2500; parts qrv_caravo_segment; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + saved_as.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expect_no_errors_but_the_views(opened, "await timed out");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(saved_as));
}

// The Caravo design of the test above, shown with an Interiors frame forward:
// a right-click on a door there opens the door's menu. Turning round the
// second door, whose front panel is left out under its angled grip, shows
// that panel: the grip has no place left and goes, which the status line
// says; Undo brings it back. Turning round the third door, which carries no
// grip, says nothing of grips.
TEST_F(quorvane_program, TurningACaravoDoorRoundFromItsMenuOnTheInteriorsPageSaysThatItsAngledGripGoes)
{
    set_language("English");
    const fs::path design = fixture_design("caravo_room.xml");
    // The front view shows the second door from 507 to 713, the third from 715 to 921.
    script = "wait 2500; showtab frCatRundvik1; wait 600; trigger aTopView; trigger aSetFrontView; "
             "moveto render_panel 610 238; wait 300; clickat render_panel 610 238; wait 1000; state; "
             "parts qrv_caravo_angled_grip; note flip the second; clearstatus; rclickat render_panel 610 238; "
             "wait 500; popup; item menu_qrv_caravo_b_door; wait 300; item UICM_FLIP; wait 800; status; "
             "parts qrv_caravo_angled_grip; "
             "trigger aUndo; wait 800; parts qrv_caravo_angled_grip; note flip the third; clearstatus; "
             "rclickat render_panel 783 238; wait 500; item menu_qrv_caravo_b_door; wait 300; item UICM_FLIP; "
             "wait 800; status; "
             "parts qrv_caravo_angled_grip; trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    expect_no_errors_but_the_views(r, "await timed out");
    const std::string told = "The door was turned round; its angled grip does not fit on the other side and was deleted.";
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: state: front view", "Test hook: part: qrv_caravo_angled_grip",
                                                "Test hook: note flip the second",
                                                "Test hook: popup: ", "Test hook: status: " + told,
                                                "Test hook: trigger aUndo", "Test hook: part: qrv_caravo_angled_grip",
                                                "Test hook: note flip the third", "Test hook: item UICM_FLIP"}),
              "");
    // One grip before, none after the turn, one again after Undo and after the third door's turn.
    std::vector<std::size_t> grips;
    for (const std::string& line : r.log) {
        if (line.find("Test hook: parts qrv_caravo_angled_grip") != std::string::npos) {
            grips.push_back(0);
        } else if (line.find("Test hook: part: qrv_caravo_angled_grip") != std::string::npos && !grips.empty()) {
            ++grips.back();
        }
    }
    EXPECT_EQ(grips, (std::vector<std::size_t>{1, 0, 1, 1}));
    // The door's own submenu, reached through the part under the mouse.
    EXPECT_TRUE(std::any_of(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("Test hook: popup: ") != std::string::npos &&
               l.find(">menu_qrv_caravo_b_door=Sliding door") != std::string::npos;
    }));
    std::vector<std::string> statuses;
    for (const std::string& line : r.log) {
        if (const std::size_t at = line.find("Test hook: status: "); at != std::string::npos) {
            statuses.push_back(line.substr(at));
        }
    }
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].find("angled grip"), std::string::npos) << "no grip went: " << statuses[1];
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A frameless top-hung Tarvel system as a user makes it, in the 3500 mm
// room: on the Tarvel frameless tab the top-hung door type, the measuring
// button's variants menu, single-sided, two clicks at the left and the right
// wall and the wizard's OK draw a system of frameless top-hung Tarvel doors
// under a ceiling rail. The order list export and the order printed to a PDF
// file hold the system as top-hung, its ceiling rail, each door's segment
// and each door's top-hung charge at the seed's prices; the doors share the
// opening with their overlaps. Saved, opened and saved again, the design is
// the same. Pictures of the plan, the front view and the printed page are
// kept under the build folder.
TEST_F(quorvane_program, ATopHungFramelessTarvelSystemDrawnFromItsTabIsPricedPrintedAndKeptInTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "tarvel_top_hung";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "tarvel_top_hung_plan.png";
    const fs::path front = artifacts / "tarvel_top_hung_front.png";
    const fs::path list = artifacts / "tarvel_top_hung_order_list.xml";
    const fs::path pdf = home / "tarvel_top_hung_order.pdf";
    for (const fs::path& p : {plan, front, list, artifacts / "tarvel_top_hung_variants.png",
                              artifacts / "tarvel_top_hung_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "tarvel_top_hung.xml";
    const fs::path again = dir.path() / "tarvel_top_hung_again.xml";
    // The plan at 8 mm a pixel: the inner faces of W4 and W2 at x 391 and
    // 828, the system along y 285.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frTarvelFramelessDoors1; wait 800; "
             "choose frTarvelFramelessDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
             "click frTarvelFramelessDoors1/frDoors1/sbDoorMeasure; wait 500; popup; "
             "screen tarvel_top_hung_variants; item miSingleSided; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 1500; design; "
             "parts qrv_tarvel_h_frameless_door; parts qrv_ceiling_rail; "
             "picture render_panel " + plan.string() + "; "
             "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
             "clickat render_panel 610 238; wait 1000; picture render_panel " + front.string() + "; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: popup: miSingleSided=Single-sided | miDoubleSided=Double-sided",
                          "Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,",
                          "Test hook: part: qrv_tarvel_h_frameless_door", "Test hook: part: qrv_ceiling_rail",
                          "Test hook: picture saved: " + plan.string(), "Test hook: picture saved: " + front.string(),
                          "Test hook: trigger miExportOrderlist", "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    auto header = [&](const std::string& name) {
        const std::vector<std::vector<std::string>> found = rows_with(name + "|");
        for (const std::vector<std::string>& cells : found) {
            for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
                if (cells[i] == name) {
                    return cells[i + 1];
                }
            }
        }
        return std::string();
    };
    EXPECT_EQ(header("System type"), "Top-hung") << all;
    EXPECT_EQ(header("Profile type"), "Tarvel frameless profile Single-sided") << all;
    EXPECT_EQ(rows_with("|Extra charge Tarvel framed profile").size(), 0u) << "no framed Tarvel line: " << all;
    // The opening is the room's 3500 mm; the doors share it with an overlap
    // at each joint: n doors of (3500 + (n - 1) x overlap) / n.
    const std::string opening = header("Opening width");
    EXPECT_EQ(opening.rfind("3500 mm", 0), 0u) << all;
    const int doors = std::atoi(header("Number of doors").c_str());
    const int overlap = std::atoi(header("Overlap").c_str());
    ASSERT_GE(doors, 2) << all;
    ASSERT_GT(overlap, 0) << all;
    const int door_width = static_cast<int>(std::lround((3500.0 + (doors - 1) * overlap) / doors));
    // Each door on its own line (their covers differ), with its segment
    // and its top-hung charge at the seed's prices.
    const std::vector<std::vector<std::string>> door_rows = rows_with("|Sliding door|");
    ASSERT_EQ(door_rows.size(), static_cast<std::size_t>(doors)) << all;
    for (const std::vector<std::string>& row : door_rows) {
        ASSERT_GE(row.size(), 7u) << all;
        EXPECT_EQ(std::atoi(row[1].c_str()), 1) << all;
        EXPECT_EQ(std::atoi(row[6].c_str()), door_width) << "each door's width: " << all;
    }
    const std::vector<std::vector<std::string>> charges =
        rows_with("|Extra charge Tarvel frameless profile Single-sided Top-hung|");
    const std::vector<std::vector<std::string>> segments = rows_with("|DS-TF-");
    ASSERT_EQ(charges.size(), static_cast<std::size_t>(doors)) << all;
    ASSERT_EQ(segments.size(), static_cast<std::size_t>(doors)) << all;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        ASSERT_EQ(charges[i].size(), 9u) << all;
        EXPECT_EQ(std::atoi(charges[i][1].c_str()), 1) << all;
        EXPECT_EQ(charges[i][7], amount(seed_selling_price(charges[i][2]))) << all;
        ASSERT_EQ(segments[i].size(), 9u) << all;
        EXPECT_NE(segments[i][4].find("Segment 1"), std::string::npos) << all;
        EXPECT_EQ(segments[i][7], amount(seed_selling_price(segments[i][2]))) << all;
        EXPECT_EQ(segments[i][8], segments[i][7]) << all;
    }
    // The ceiling rail of the opening's length: a top-hung system orders
    // one rail per track, each at the seed's price.
    const std::vector<std::vector<std::string>> rails = rows_with("|Ceiling rail|");
    ASSERT_EQ(rails.size(), 1u) << all;
    ASSERT_EQ(rails[0].size(), 9u) << all;
    EXPECT_EQ(std::atoi(rails[0][6].c_str()), 3500) << all;
    EXPECT_EQ(std::atoi(rails[0][1].c_str()), 2) << "two tracks: " << all;
    EXPECT_EQ(rails[0][7], amount(seed_selling_price(rails[0][2]))) << all;
    EXPECT_EQ(rails[0][8], amount(2 * seed_selling_price(rails[0][2]))) << all;
    const long long subtotal = 2 * seed_selling_price(rails[0][2]) +
                            doors * (seed_selling_price(segments[0][2]) + seed_selling_price(charges[0][2]));
    EXPECT_EQ(rows_with("|Subtotal|").size(), 1u) << all;
    EXPECT_NE(xml.find(amount(subtotal) + "</TotalPrice>"), std::string::npos) << "the subtotal " << subtotal << ": " << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;

    // The printed order holds the same lines and no raw key.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const std::string& shown : {std::string("Top-hung"), segments[0][2] + " Segment 1, height:",
                                     // The description wraps after "Top-".
                                     charges[0][2] + " Extra charge Tarvel frameless profile Single-sided",
                                     rails[0][2] + " Ceiling rail"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "tarvel_top_hung_order_page").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "tarvel_top_hung_order_page-1.png"));

    // The file: the frameless top-hung doors of the line; opened and saved
    // again, the same design.
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"<qrv_tarvel_h_frameless_door>", "<qrv_tarvel_frameless_s_profile>",
                             "<qrv_ceiling_rail>", "<factory_id>tarvel_frameless_h</factory_id>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(saved.find("<qrv_tarvel_b_frameless_door>"), std::string::npos) << "no bottom-rolling door";
    script = "wait 2500; design; parts qrv_tarvel_h_frameless_door; trigger aSaveAs; await QFileDialog; wait 2000; "
             "type " + again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: part: qrv_tarvel_h_frameless_door",
                                                     "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(opened, "await timed out");
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(design));
    for (const fs::path& p : {plan, front, artifacts / "tarvel_top_hung_variants.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Dornik and Quellin lines as a user meets them: in a new 3500 mm square
// room, with the Sliding doors page shown, a Dornik system measured from the
// Dornik frame from the left wall to the middle (1750 mm), where it ends in
// open space, and a bottom-rolling Quellin system measured from the Quellin
// frame from a free start near the middle to the right wall (1430 mm; no tab
// shows either frame, their buttons work on the catalogue window); saved.
// Each system has two doors on two tracks, 2450 mm high (2500 less the
// floor clearance of 14 mm and the top clearance of 36 mm); a Dornik door,
// with the reduced profile the frame measures with, is (1750 + 66) / 2 =
// 908 mm wide, a Quellin door (1430 + 30) / 2 = 730 mm. Opened again, the
// design is drawn in the plan, the front view and the 3D window; its order
// list and printed order list each Dornik door as a door line without price
// followed by a priced line per segment (a door of 2450 mm is divided once
// for the line's tallest segment of 1253.5 mm: two "DS-DN-28-PN" panels,
// their white melamine taking no supplementary panel), each Quellin door
// with its one "DS-QL-28-PN" panel, at the seed's prices, nothing on request, each
// system's subtotal the sum of its lines; saved again, the same design but
// for the front view the user turned to. Pictures are kept under the build
// folder.
TEST_F(quorvane_program, ADesignHoldingDornikAndQuellinDoorsOpensDrawsAndPrintsItsLines)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "dornik_quellin";
    fs::create_directories(artifacts);
    const fs::path drawn_plan = artifacts / "dornik_quellin_drawn.png";
    const fs::path plan = artifacts / "dornik_quellin_plan.png";
    const fs::path front = artifacts / "dornik_quellin_front.png";
    const fs::path perspective = artifacts / "dornik_quellin_3d.png";
    const fs::path list = artifacts / "dornik_quellin_order_list.xml";
    const fs::path pdf = home / "dornik_quellin_order.pdf";
    for (const fs::path& p : {drawn_plan, plan, front, perspective, list, artifacts / "dornik_quellin_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "dornik_quellin.xml";
    const fs::path again = dir.path() / "dornik_quellin_again.xml";
    const std::string confirm = "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
                                "click fSystemMeasure/sbOK; wait 1500; ";
    // The plan shows the room at 8 mm a pixel: the inner faces of W4 and W2
    // at x 391 and 828, the systems along y 285.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frOstrelDoors1; wait 800; click frDornikDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 569 237; wait 200; moveto render_panel 610 237; wait 300; "
             "clickat render_panel 610 237; " + confirm +
             "click frQuellinDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 788 237; wait 300; clickat render_panel 788 237; wait 300; "
             "moveto render_panel 684 237; wait 200; moveto render_panel 643 237; wait 300; "
             "clickat render_panel 643 237; " + confirm + "design; parts qrv_dornik_b_door; parts qrv_quellin_b_door; "
             "picture render_panel " + drawn_plan.string() + "; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result drawn = run("", -1);
    EXPECT_EQ(drawn.status, 0) << drawn.output;
    expect_no_errors_but_the_views(drawn, "await timed out");
    const std::vector<std::string> dornik_doors =
        part_lines_between(drawn.log, "Test hook: design", "Test hook: picture saved", "qrv_dornik_b_door");
    const std::vector<std::string> quellin_doors =
        part_lines_between(drawn.log, "Test hook: design", "Test hook: picture saved", "qrv_quellin_b_door");
    ASSERT_EQ(dornik_doors.size(), 2u) << ::testing::PrintToString(drawn.log);
    ASSERT_EQ(quellin_doors.size(), 2u) << ::testing::PrintToString(drawn.log);
    for (const std::string& d : dornik_doors) {
        EXPECT_NE(d.find(" size 9080,24500,"), std::string::npos) << d;
    }
    for (const std::string& d : quellin_doors) {
        EXPECT_NE(d.find(" size 7300,24500,"), std::string::npos) << d;
    }
    ASSERT_TRUE(fs::exists(design)) << drawn.output;
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"<qrv_dornik_b_door>", "<qrv_dornik_reduced_profile>", "<qrv_dornik_bottom_profile>",
                             "<qrv_div_profile_dornik>", "<qrv_quellin_b_door>", "<qrv_quellin_profile>",
                             "<qrv_quellin_bottom_profile>", "<factory_id>dornik_b</factory_id>",
                             "<factory_id>quellin_b</factory_id>"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }

    // Opened again: drawn, listed, printed and saved.
    script = "wait 2500; design; parts qrv_dornik_b_door; parts qrv_quellin_b_door; "
             "picture render_panel " + plan.string() + "; trigger aTopView; trigger aSetFrontView; "
             "moveto render_panel 610 238; wait 300; clickat render_panel 610 238; wait 1000; "
             "picture render_panel " + front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; "
             "picture Form3D " + perspective.string() + "; key Escape; await none; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expect_no_errors_but_the_views(opened, "await timed out");
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: picture saved: " + plan.string(),
                                                     "Test hook: picture saved: " + front.string(),
                                                     "Test hook: picture saved: " + perspective.string(),
                                                     "Test hook: trigger miExportOrderlist", "Print: job printed",
                                                     "Test hook: trigger aSaveAs"}),
              "");
    EXPECT_EQ(part_lines_between(opened.log, "Test hook: design", "Test hook: picture saved", "qrv_dornik_b_door"),
              dornik_doors)
        << "the Dornik doors as they were drawn";
    EXPECT_EQ(part_lines_between(opened.log, "Test hook: design", "Test hook: picture saved", "qrv_quellin_b_door"),
              quellin_doors);

    // The order list: cells are line, quantity, code, QTX code, text,
    // colour, size, price, total.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : rows) {
        cells.push_back(split_cells(row));
    }
    const auto code_of = [](const std::vector<std::string>& row) {
        return row.size() == 9u && !words(row[2]).empty() ? words(row[2])[0] : std::string();
    };
    const long long dornik_panel = seed_selling_price("DS-DN-28-PN");
    const long long quellin_panel = seed_selling_price("DS-QL-28-PN");
    // Each Dornik door: its line without price, then per segment the panel,
    // the segments last first; no segment takes a supplementary panel.
    for (const std::vector<std::string>& row : cells) {
        EXPECT_NE(code_of(row), "SEG-SUPP") << all;
    }
    std::size_t dornik_door_lines = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A row whose last cells are empty ends at its last filled one.
        if (cells[i].size() < 5 || cells[i][4] != "Sliding door" || words(cells[i][3]) != words("F028")) {
            continue;
        }
        ++dornik_door_lines;
        EXPECT_TRUE(cells[i].size() < 8 || words(cells[i][7]).empty()) << "no price: " << rows[i];
        EXPECT_TRUE(cells[i].size() < 9 || words(cells[i][8]).empty()) << "no price: " << rows[i];
        ASSERT_LT(i + 2, cells.size()) << all;
        for (std::size_t k : {i + 1, i + 2}) {
            EXPECT_EQ(code_of(cells[k]), "DS-DN-28-PN") << all;
            ASSERT_EQ(cells[k].size(), 9u) << rows[k];
            EXPECT_EQ(cells[k][7], amount(dornik_panel)) << rows[k];
            EXPECT_EQ(cells[k][8], amount(dornik_panel)) << rows[k];
        }
        EXPECT_EQ(words(cells[i + 1][4]).front() + " " + words(cells[i + 1][4])[1], "Segment 1,") << rows[i + 1];
        EXPECT_EQ(words(cells[i + 2][4]).front() + " " + words(cells[i + 2][4])[1], "Segment 2,") << rows[i + 2];
    }
    EXPECT_EQ(dornik_door_lines, 2u) << all;
    // The two Quellin doors alike: one door line of two, its panel for both.
    long long quellin_panels_total = 0;
    for (const std::vector<std::string>& row : cells) {
        if (code_of(row) == "DS-QL-28-PN") {
            EXPECT_EQ(row[7], amount(quellin_panel)) << all;
            quellin_panels_total += std::stoll(words(row[8]).front());
        }
    }
    EXPECT_EQ(quellin_panels_total, 2 * quellin_panel) << "one panel each: " << all;
    // Each system's subtotal: its rail set, its doors' lines, two end caps.
    const long long rail_set = seed_selling_price("CR-2");
    const long long caps = seed_selling_price("EC-STD") + seed_selling_price("EC-FR");
    std::vector<std::string> subtotals;
    for (const std::vector<std::string>& row : cells) {
        if (row.size() == 9u && row[4] == "Subtotal") {
            subtotals.push_back(row[8]);
        }
    }
    EXPECT_EQ(subtotals, (std::vector<std::string>{amount(rail_set + 4 * dornik_panel + caps),
                                                   amount(rail_set + 2 * quellin_panel + caps)}))
        << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;
    for (const char* type : {"Dornik profile", "Quellin profile (end of life)"}) {
        EXPECT_NE(xml.find(type), std::string::npos) << "the profile type named: " << all;
    }

    // The printed order holds the same lines, without raw keys.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown_line : {"DS-DN-28-PN Segment 1, height:", "DS-DN-28-PN Segment 2, height:",
                                   "DS-QL-28-PN Segment 1, height:", "Dornik Sliding door A",
                                   "Quellin (end of life) Sliding door B"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown_line))) << shown_line << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "dornik_quellin_order_page").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "dornik_quellin_order_page-1.png"));

    // Saved again: the same design but for the front view's camera, which
    // the user moved, and the 3D window's camera as the user left it.
    ASSERT_TRUE(fs::exists(again));
    EXPECT_NE(zeltest::read_file(again).find("<mb_3d_camera>"), std::string::npos) << "the 3D view kept";
    const auto without_front_camera = [](std::string design_text) {
        // Each element with the line it stands on.
        for (const std::string element : {"mb_front_camera", "mb_3d_camera"}) {
            const std::size_t tag = design_text.find("<" + element + ">");
            const std::size_t to = design_text.find("</" + element + ">");
            if (tag != std::string::npos && to != std::string::npos) {
                const std::size_t from = design_text.rfind('\n', tag);
                design_text.erase(from, to + element.size() + 3 - from);
            }
        }
        return design_text;
    };
    EXPECT_EQ(without_front_camera(design_without_its_name(again)), without_front_camera(design_without_its_name(design)));
    for (const fs::path& p : {drawn_plan, plan, front, perspective}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Selvi tab as a user meets it: in a new 3500 mm square room a Selvi
// system measured from wall to wall (three doors of the Selvi style, each
// 1180 mm wide: 3500 and the two overlaps of 20 mm among three doors); in the
// front view the tab's grip menu arms the round grip, which a click puts on
// the first door. The order list and the printed order hold the three Selvi
// segments and the round grip at the seed's prices, nothing on request; the
// design saved, opened and saved again is the same. Pictures of the plan, the
// grip menu, the front view, the 3D view and the first order page are kept
// under the build folder.
TEST_F(quorvane_program, ASelviSystemDrawnFromTheSelviTabTakesTheRoundGripIsPricedPrintedAndKeptInTheFile)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "selvi";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "selvi_plan.png";
    const fs::path front = artifacts / "selvi_front.png";
    const fs::path perspective = artifacts / "selvi_3d.png";
    const fs::path list = artifacts / "selvi_order_list.xml";
    const fs::path pdf = home / "selvi_order.pdf";
    for (const fs::path& p : {plan, front, perspective, list, artifacts / "selvi_grip_menu.png",
                              artifacts / "selvi_order_page-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "selvi.xml";
    const fs::path again = dir.path() / "selvi_again.xml";
    // The plan shows the room at 8 mm a pixel: the inner faces of W4 and W2
    // at x 391 and 828, the system along y 285; the front view of the system
    // 3500 mm from x 296 to 923, 2500 mm from y 50 to 498, the first door
    // from x 296 to 508.
    const std::string grips = "owners qrv_selvi_grip_round; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frSelviDoors1; wait 800; click frSelviDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; wait 1500; design; "
             "parts qrv_selvi_b_door; parts qrv_selvi_bottom_profile; picture render_panel " + plan.string() + "; "
             "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
             "clickat render_panel 610 238; wait 1000; " + grips +
             "click frSelviDoors1/sbGrip; wait 500; popup; screen selvi_grip_menu; item miGripROund; wait 500; "
             "moveto render_panel 453 250; wait 300; moveto render_panel 437 250; wait 500; ghost; "
             "clickat render_panel 437 250; wait 800; " + grips + "rclickat render_panel 437 250; wait 500; "
             "picture render_panel " + front.string() + "; trigger aPerspectiveView; await QDialog; wait 2000; "
             "picture Form3D " + perspective.string() + "; key Escape; await none; "
             + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    // 1180 wide, 2440 high (the frame's height less its rails).
    const std::string door = "Test hook: part: qrv_selvi_b_door at height ";
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_system colour none article  rotation 0.000000 at 0,", door, door,
                          door, "Test hook: picture saved: " + plan.string(),
                          "Test hook: popup: miGripROund=Round grip | miGripInlayingCovered=Closed inlaid grip | "
                          "miGripInlayingNoCover=Open inlaid grip | miGripInlayingOpenRal=Open inlaying grip RAL",
                          "Test hook: ghost: size 400,400,30", "Test hook: clickat render_panel 437 250",
                          "Test hook: picture saved: " + front.string(),
                          "Test hook: picture saved: " + perspective.string(), "Test hook: trigger miExportOrderlist",
                          "Print: job printed", "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");
    const std::vector<std::string> doors = part_lines_between(r.log, "Test hook: design", "Test hook: picture saved",
                                                              "qrv_selvi_b_door");
    ASSERT_EQ(doors.size(), 3u) << ::testing::PrintToString(r.log);
    for (const std::string& d : doors) {
        EXPECT_NE(d.find(" size 11800,24400,"), std::string::npos) << d;
    }
    // The bottom profiles stand between the side profiles: 1180 less 2 x 8.2 mm.
    const std::vector<std::string> bottoms = part_lines_between(r.log, "Test hook: design", "Test hook: picture saved",
                                                                "qrv_selvi_bottom_profile");
    ASSERT_EQ(bottoms.size(), 3u);
    for (const std::string& b : bottoms) {
        EXPECT_NE(b.find(" size 11636,500,313"), std::string::npos) << b;
    }
    const std::vector<std::vector<std::string>> shown = owners_shown(r.log, "qrv_selvi_grip_round");
    ASSERT_EQ(shown.size(), 2u) << "before and after the click";
    EXPECT_TRUE(shown[0].empty());
    ASSERT_EQ(shown[1].size(), 1u) << "one click puts one grip on the door";
    EXPECT_NE(shown[1][0].find(" in qrv_selvi_b_door "), std::string::npos) << shown[1][0];

    // The order list: three doors, each one panel at the Selvi segments'
    // price (the two doors without a grip alike, on one line of two), and the
    // round grip at its own.
    ASSERT_TRUE(fs::exists(list));
    const std::string xml = zeltest::read_file(list);
    const std::vector<std::string> rows = order_list_rows(xml);
    const std::string all = ::testing::PrintToString(rows);
    auto rows_with = [&](const std::string& part) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) {
                found.push_back(split_cells(row));
            }
        }
        return found;
    };
    const std::vector<std::vector<std::string>> panels = rows_with("|DS-SV-28-PN|");
    ASSERT_EQ(panels.size(), 2u) << "a door higher than 2400 mm, one panel each: " << all;
    const long long panel_price = seed_selling_price("DS-SV-28-PN");
    for (const std::vector<std::string>& panel : panels) {
        ASSERT_EQ(panel.size(), 9u) << all;
        EXPECT_EQ(panel[7], amount(panel_price)) << all;
    }
    EXPECT_EQ(panels[0][8], amount(panel_price)) << "the door with the grip: " << all;
    EXPECT_EQ(panels[1][8], amount(2 * panel_price)) << "the two doors alike: " << all;
    EXPECT_EQ(rows_with("|Sliding door|").size(), 2u) << all;
    EXPECT_NE(xml.find("Selvi profile"), std::string::npos) << "the profile type named: " << all;
    const std::vector<std::vector<std::string>> grip = rows_with("|DG-SV-RND|");
    ASSERT_EQ(grip.size(), 1u) << all;
    EXPECT_EQ(grip[0][7], amount(seed_selling_price("DG-SV-RND"))) << all;
    EXPECT_EQ(xml.find("on request"), std::string::npos) << "every line priced: " << all;

    // The printed order holds the same lines.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    for (const char* shown_line : {"DS-SV-28-PN Segment 1, height:", "DG-SV-RND Round grip, Front side-left"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown_line))) << shown_line << " is not in the PDF:\n" << text;
    }
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "selvi_order_page").string() +
                   "'");
    EXPECT_TRUE(fs::exists(artifacts / "selvi_order_page-1.png"));

    // The file: the doors with their Selvi profiles and the grip; opened and
    // saved again, the same design.
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    const auto count = [&saved](const std::string& tag) {
        std::size_t n = 0;
        for (std::size_t at = saved.find(tag); at != std::string::npos; at = saved.find(tag, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<qrv_selvi_b_door>"), 3u);
    EXPECT_EQ(count("<qrv_selvi_profile>"), 6u);
    EXPECT_EQ(count("<qrv_selvi_bottom_profile>"), 3u);
    EXPECT_EQ(count("<qrv_selvi_grip_round>"), 1u);
    EXPECT_NE(saved.find("<factory_id>selvi_b</factory_id>"), std::string::npos);
    script = "wait 2500; design; parts qrv_selvi_b_door; " + grips + "trigger aSaveAs; await QFileDialog; wait 2000; "
             "type " + again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {door, door, door, "Test hook: trigger aSaveAs"}), "");
    expect_no_errors_but_the_views(opened, "await timed out");
    const std::vector<std::vector<std::string>> back = owners_shown(opened.log, "qrv_selvi_grip_round");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], shown[1]) << "opened again, the grip is back on the same door";
    ASSERT_TRUE(fs::exists(again));
    EXPECT_EQ(design_without_its_name(again), design_without_its_name(design));
    for (const fs::path& p : {plan, front, perspective, artifacts / "selvi_grip_menu.png"}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}


// A Tovan bed through the program: its frame (built by the catalogue window,
// offered by no page) hands it to the placing tool, two clicks in the plan of
// the room of 3500 mm (8 mm a pixel, W4 along x 391, W1 along y 67) place it
// on its steps; right-clicked, its exact-position entry opens the bed
// measuring dialog, where a headboard of 900 mm is typed and confirmed; the
// order list names it with its size, height code and headboard and prices
// it; saved and opened again it is the same bed with the same order list.
TEST_F(quorvane_program, ATovanBedPlacedGivenAHeadboardSavedOpenedAgainAndOrdered)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path placed = artifacts / "tovan_bed_plan.png";
    const fs::path reopened = artifacts / "tovan_bed_reopened.png";
    const fs::path front = artifacts / "tovan_bed_front.png";
    for (const fs::path& p : {placed, reopened, front, artifacts / "tovan_bed_dialog.png", artifacts / "tovan_bed_order-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "tovan_bed.xml";
    const fs::path list_made = dir.path() / "tovan_list_made.xml";
    const fs::path list_opened = dir.path() / "tovan_list_opened.xml";
    const fs::path pdf = home / "tovan_bed_order.pdf";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    // The bed's corner 1000 mm from W4 and 504 mm from W1; dragged to 2600 mm
    // and 2584 mm: 1600 by 2080 mm asked, the steps give 16760 by 20760.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "click frCatTovan1/sbBedTovan; wait 500; moveto render_panel 531 108; wait 300; "
             "moveto render_panel 532 109; wait 300; clickat render_panel 532 109; wait 500; "
             "moveto render_panel 684 316; wait 300; moveto render_panel 698 324; wait 300; "
             "clickat render_panel 698 324; wait 1000; design; keys qrv_tovan_bed headboard_height; "
             "picture render_panel " + placed.string() + "; "
             "moveto render_panel 610 208; wait 300; rclickat render_panel 612 210; wait 800; "
             "item menu_qrv_tovan_bed; wait 800; item UICM_EXACTPOSITION; await fBedsMeasure; wait 800; "
             "click fBedsMeasure/cbxHeadboardHeight; key SelectAll; type 900; key Return; wait 500; "
             "shot tovan_bed_dialog; click fBedsMeasure/sbOK; await none; wait 800; design; "
             "keys qrv_tovan_bed headboard_height; trigger aFrontView; wait 1000; picture render_panel " +
             front.string() + "; trigger aTopView; wait 800; " + export_list + list_made.string() + "; key Return; await none; wait 500; " +
             print_order_steps(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + placed.string(),
                                                   "Test hook: item UICM_EXACTPOSITION",
                                                   "Test hook: click fBedsMeasure/sbOK", "Test hook: trigger aSaveAs"}),
              "");
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    const std::vector<std::string> first = step_answers(made.log, "design", "design", 1);
    ASSERT_EQ(first.size(), 1u) << ::testing::PrintToString(made.log);
    const std::string bed = "design: qrv_tovan_bed colour COL_A003_WIT article TV-BED-L rotation 0.000000 ";
    EXPECT_EQ(first[0].rfind(bed, 0), 0u) << first[0];
    EXPECT_NE(first[0].find(" size 16760,4190,20760"), std::string::npos) << first[0];
    EXPECT_EQ(step_answers(made.log, "keys qrv_tovan_bed headboard_height", "keys", 1).size(), 1u);
    const std::vector<std::string> before = step_answers(made.log, "keys qrv_tovan_bed headboard_height", "keys", 1);
    const std::vector<std::string> after = step_answers(made.log, "keys qrv_tovan_bed headboard_height", "keys", 2);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(before[0].find("\"Tovan bed 160 x 200 (H2)\" headboard_height=4190"), std::string::npos) << before[0];
    EXPECT_NE(after[0].find("\"Tovan bed 160 x 200 (H2)\" headboard_height=9000"), std::string::npos) << after[0];
    // Measured again, the bed kept its place and size.
    EXPECT_EQ(step_answers(made.log, "design", "design", 2), first);

    // The order list: the bed on its line with its name, its headboard and its seed price.
    ASSERT_TRUE(fs::exists(list_made));
    const std::vector<std::string> rows = order_list_cells(list_made);
    const long long each = seed_selling_price("TV-BED-L");
    const std::string priced = std::to_string(each) + ".00 | " + std::to_string(each) + ".00";
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.find(" | 1 | TV-BED-L | ") != std::string::npos && r.find("Tovan bed 160 x 200 (H2)") != std::string::npos &&
               r.size() >= priced.size() && r.substr(r.size() - priced.size()) == priced;
    })) << ::testing::PrintToString(rows);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
        return r.find("Headboard height: 900") != std::string::npos;
    })) << ::testing::PrintToString(rows);
    for (const std::string& r : rows) {
        EXPECT_TRUE(raw_keys(r).empty()) << r;
    }

    // The printed order: the bed's line with its code, name and seed price,
    // its headboard line, no raw key.
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    const std::string price = std::to_string(each) + ".00";
    EXPECT_TRUE(some_line_holds(lines, {"TV-BED-L", "Tovan", "bed", "160", "x", "200", "(H2)"})) << text;
    EXPECT_TRUE(some_line_holds(lines, {"TV-BED-L", price, price})) << price << ":\n" << text;
    EXPECT_TRUE(some_line_holds(lines, {"Headboard", "height:", "900"})) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "tovan_bed_order").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "tovan_bed_order-1.png"));

    // Opened again: the same bed, headboard and order list.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; design; keys qrv_tovan_bed headboard_height; picture render_panel " + reopened.string() +
             "; " + export_list + list_opened.string() + "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(step_answers(opened.log, "design", "design", 1), first);
    EXPECT_EQ(step_answers(opened.log, "keys qrv_tovan_bed headboard_height", "keys", 1), after);
    ASSERT_TRUE(fs::exists(list_opened));
    EXPECT_EQ(order_list_cells(list_opened), rows);
    for (const std::string& line : opened.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    for (const fs::path& p : {placed, reopened, front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// A Gandor interior through the program: its frame (built by the catalogue
// window, offered by no page, reached by name) hands the interior to the
// exact-size tool; a click in the plan of the 3500 mm room opens the
// measuring dialog with the free width, where 2000 mm against the back wall
// and W4 are typed: two modules of 967 mm (2 x 9670 + 220 + 2 x 220), one
// door each. In the front view the frame's fronts box hides the doors; the
// drawer-set button lays a set on the bottom shelf of the left module (at
// 730 + 220, 200 from the back: the module's depth less the guider's 200),
// the shelf button a shelf in the right module and the light button a light
// on it; an interior swatch colours that shelf; the rod (two clicks) hangs
// on the right module's raster with its hangers, the drawer box goes into
// the left module through the width dialog; a door swatch colours the first
// door and the dust brush goes onto its profile. Printed, the block lists
// the interior, both doors with a segment each, the lights' accessories, the
// shelf, the light and the drawer set at the seed's prices, and its rows
// re-added make its subtotal; saved, opened again and saved again, the
// design is the same.
TEST_F(quorvane_program, AGandorInteriorFromItsFrameTakesADrawerSetAShelfALightAndColoursAndIsPrintedAndSaved)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "gandor";
    fs::create_directories(artifacts);
    const fs::path frame = artifacts / "gandor_frame.png";
    const fs::path dialog = artifacts / "gandor_measure.png";
    const fs::path inside = artifacts / "gandor_front_inside.png";
    const fs::path coloured = artifacts / "gandor_front_coloured.png";
    const fs::path fitted = artifacts / "gandor_front_fitted.png";
    const fs::path reopened = artifacts / "gandor_reopened.png";
    for (const fs::path& p : {frame, dialog, inside, coloured, fitted, reopened, artifacts / "gandor_order-1.png"}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "gandor.xml";
    const fs::path again = dir.path() / "gandor_again.xml";
    const fs::path pdf = home / "gandor_order.pdf";
    const auto click_in = [](const std::string& at) {
        return "movein " + at + "; wait 200; clickin " + at + "; wait 800; trigger aNeutralMode; wait 300; ";
    };
    const std::string parts = "design; nested qrv_gandor_module; nested qrv_gandor_var_drawer; "
                              "nested qrv_gandor_shelf; nested qrv_shelf_light; nested qrv_rod; "
                              "nested qrv_clothes_hanger; nested qrv_drawer_box_variable; count qrv_gandor_h_door; "
                              "count qrv_std_dust_brush; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "picture frCatGandor1 " + frame.string() + "; "
             "click frCatGandor1/sbInteriorBackwallPrecise; wait 500; moveto render_panel 610 126; wait 300; "
             "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "shot gandor_measure; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 2000; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; "
             "trigger aFrontView; wait 1200; click frCatGandor1/cbShowFronts; wait 500; "
             "click frCatGandor1/sbVarDrawerSet; wait 300; " + click_in("qrv_gandor_module#0 0.5 0.1 0.9") +
             "click frCatGandor1/sbShelf; wait 300; " + click_in("qrv_gandor_module#1 0.5 0.5 0.9") +
             // The shelves by their corners: the left module's three (the one laid on the set too), then the new one.
             "click frCatGandor1/sbShelfLight; wait 300; " + click_in("qrv_gandor_shelf#4 0.5 0.5 0.9") +
             "picture render_panel " + inside.string() + "; "
             "click frCatGandor1/pnlColors/swatch_COL_B105_BARDOLINO_EIKEN; wait 300; " +
             click_in("qrv_gandor_shelf#4 0.5 0.5 0.9") +
             // A rod in two clicks high in the right module, its hangers, a drawer box in the left one.
             "click frCatGandor1/sbRod; wait 300; movein qrv_gandor_module#1 0.5 0.8 0.5; wait 200; "
             "clickin qrv_gandor_module#1 0.5 0.8 0.5; wait 600; " + click_in("qrv_gandor_module#1 0.9 0.8 0.5") +
             "click frCatGandor1/sbHanger; wait 300; " + click_in("qrv_rod#0 0.5 0.5 0.5") +
             "click frCatGandor1/sbDrawerBox; wait 300; movein qrv_gandor_module#0 0.5 0.5 0.9; wait 200; "
             "clickin qrv_gandor_module#0 0.5 0.5 0.9; wait 600; movein qrv_gandor_module#0 0.5 0.6 0.9; wait 200; "
             "clickin qrv_gandor_module#0 0.5 0.6 0.9; await fMeasureWidthPos; wait 500; "
             "click fMeasureWidthPos/sbOK; await none; wait 500; trigger aNeutralMode; wait 300; "
             "picture render_panel " + fitted.string() + "; "
             "click frCatGandor1/cbShowFronts; wait 500; "
             "click frCatGandor1/pnlDoorColors/swatch_COL_A001_ZWART; wait 300; " +
             click_in("qrv_gandor_h_door#0 0.5 0.5 1.0") + "click frCatGandor1/sbStdDustBrush; wait 300; " +
             click_in("qrv_gandor_profile#1 0.5 0.5 0.5") + parts + "picture render_panel " + coloured.string() +
             "; trigger aTopView; wait 800; " + print_order_steps(pdf) +
             "wait 500; trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: click fInteriorMeasure/sbOK",
                                                   "Test hook: picture saved: " + coloured.string(),
                                                   "Test hook: trigger aSaveAs"}),
              "");
    const std::vector<std::string> placed = step_answers(made.log, "design", "design", 1);
    ASSERT_EQ(placed.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_EQ(placed[0].rfind("design: qrv_gandor_interior colour COL_A003_WIT article GA-INT-22 rotation "
                              "0.000000 at 0,0 size 20000,",
                              0),
              0u)
        << placed[0];
    const std::vector<std::string> modules = step_answers(made.log, "nested qrv_gandor_module", "nested", 1);
    ASSERT_EQ(modules.size(), 2u) << ::testing::PrintToString(modules);
    EXPECT_NE(modules[0].find(" at 220,0,0 size 9670,"), std::string::npos) << modules[0];
    EXPECT_NE(modules[1].find(" at 10110,0,0 size 9670,"), std::string::npos) << modules[1];
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: count qrv_gandor_h_door: 2"}), "") << "a door a module";
    const std::vector<std::string> sets = step_answers(made.log, "nested qrv_gandor_var_drawer", "nested", 1);
    ASSERT_EQ(sets.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_NE(sets[0].find("in qrv_gandor_module colour COL_A003_WIT article GA-DRAWERS at 220,950,200 size "
                           "9670,3620,"),
              std::string::npos)
        << sets[0];
    const std::vector<std::string> shelves = step_answers(made.log, "nested qrv_gandor_shelf", "nested", 1);
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) {
                                return l.find("colour COL_B105_BARDOLINO_EIKEN article GA-SHELF at 10110,") !=
                                       std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(shelves);
    // The rod on the right module's raster, from its left inner end at the line's rod depth (245 mm), with
    // its hangers; the drawer box in the left module; the dust brush on the first door's profile.
    const std::vector<std::string> rods = step_answers(made.log, "nested qrv_rod", "nested", 1);
    ASSERT_EQ(rods.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_NE(rods[0].find("in qrv_gandor_module colour COL_Z003_ALUMINIUM_NATUREL article FT-ROD-ALU at 10110,"),
              std::string::npos)
        << rods[0];
    EXPECT_NE(rods[0].find(",2450 size 9670,"), std::string::npos) << rods[0];
    EXPECT_EQ(step_answers(made.log, "nested qrv_clothes_hanger", "nested", 1).size(), 1u);
    const std::vector<std::string> boxes = step_answers(made.log, "nested qrv_drawer_box_variable", "nested", 1);
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_NE(boxes[0].find("in qrv_gandor_module "), std::string::npos) << boxes[0];
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: count qrv_std_dust_brush: 1"}), "");
    const std::vector<std::string> lights = step_answers(made.log, "nested qrv_shelf_light", "nested", 1);
    ASSERT_EQ(lights.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_NE(lights[0].find("in qrv_gandor_shelf "), std::string::npos) << lights[0];
    EXPECT_EQ(lights[0].find(" error "), std::string::npos) << "no warning in a Gandor module: " << lights[0];

    // The printed block: every row at the seed's price, re-added to its subtotal.
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> rows = lines_of_words(text);
    const auto money = [](long long whole) { return std::to_string(whole) + ".00"; };
    const long long interior = seed_selling_price("GA-INT-22");
    const long long segment = seed_selling_price("GA-SEGMENT");
    const long long shelf = seed_selling_price("GA-SHELF");
    const long long set = seed_selling_price("GA-DRAWERS");
    const long long light = seed_selling_price("FT-SH-LGT");
    const long long transformer = seed_selling_price("QV-70350");
    const long long box = seed_selling_price("QV-70340");
    const long long sensor = seed_selling_price("QV-70320");
    EXPECT_TRUE(some_line_holds(rows, {"Cabinet", "Gandor", "A003", "2000", money(interior), money(interior)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"GA-SEGMENT", "A001", money(segment), money(segment)})) << "the black door\n"
                                                                                              << text;
    EXPECT_TRUE(some_line_holds(rows, {"GA-SEGMENT", "A003", money(segment), money(segment)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"QV-70350", "transformer,", "7", "spots", money(transformer)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"GA-SHELF", "S007-20", "B105", "967", money(shelf), money(shelf)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"(2", "drawers)", "967", "362", money(set), money(set)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"FT-SH-LGT", money(light), money(light)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"QV-70340", money(box), money(box)})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"QV-70320", money(sensor), money(sensor)})) << text;
    // Re-added: the totals of the block's numbered rows make its subtotal.
    long long cents = 0;
    std::string subtotal;
    for (const std::vector<std::string>& row : rows) {
        if (row.size() >= 2 && row[0] == "Subtotal") {
            subtotal = row.back();
            break;
        }
        const std::string& last = row.empty() ? std::string() : row.back();
        if (row.size() > 2 && std::regex_match(row[0], std::regex("[0-9]+\\.A")) &&
            std::regex_match(last, std::regex("[0-9]+\\.[0-9][0-9]"))) {
            cents += std::stoll(last.substr(0, last.size() - 3)) * 100 + std::stoll(last.substr(last.size() - 2));
        }
    }
    EXPECT_GE(cents, (interior + 2 * segment + shelf + set + light + transformer + box + sensor) * 100);
    EXPECT_EQ(subtotal, std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100))
        << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + (artifacts / "gandor_order").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "gandor_order-1.png"));

    // Opened again: the same parts; saved again, the same file but for its name.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; " + parts + "picture render_panel " + reopened.string() +
             "; trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    for (const std::string& line : opened.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    for (const char* step : {"design", "nested qrv_gandor_module", "nested qrv_gandor_var_drawer",
                             "nested qrv_gandor_shelf", "nested qrv_shelf_light", "nested qrv_rod",
                             "nested qrv_clothes_hanger", "nested qrv_drawer_box_variable"}) {
        const std::string answer = std::string(step).substr(0, std::string(step).find(' '));
        EXPECT_EQ(step_answers(opened.log, step, answer, 1), step_answers(made.log, step, answer, 1)) << step;
    }
    ASSERT_TRUE(fs::exists(again));
    std::string first = zeltest::read_file(design);
    std::string second = zeltest::read_file(again);
    for (std::string* t : {&first, &second}) {
        for (const std::string& name : {design.filename().string(), again.filename().string()}) {
            for (std::size_t at = t->find(name); at != std::string::npos; at = t->find(name, at)) {
                t->erase(at, name.size());
            }
        }
    }
    EXPECT_EQ(second, first) << "opened and saved again, nothing changed";
    for (const fs::path& p : {frame, inside, fitted, coloured, reopened}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 3000u) << p;
    }
}

// The second Gandor frame ("Gandor Custom", alike): with its 38 mm outer
// sides chosen, an interior of 2000 mm lays out two modules of 951 mm
// (20000 - 2 x 380 + 220 = 19460, halved less 220) from x 380; a back-wall
// swatch on a module colours the interior with it; the printed block names
// the 38 mm outer sides, the 38 mm type and its seed price.
TEST_F(quorvane_program, TheGandorCustomFramePlacesA38MmInteriorAndItsBackWallColourColoursIt)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "gandor";
    fs::create_directories(artifacts);
    const fs::path front = artifacts / "gandor38_front.png";
    fs::remove(front);
    const fs::path pdf = home / "gandor38_order.pdf";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "click frCatGandor2_custom/rb38mm; wait 300; click frCatGandor2_custom/sbInteriorBackwallPrecise; wait 500; "
             "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; clickat render_panel 612 127; "
             "await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 2000; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1000; "
             "click frCatGandor2_custom/cbShowFronts; wait 500; "
             "click frCatGandor2_custom/pnlBackwallColors/swatch_COL_A013_LICHTGRIJS; wait 300; "
             "movein qrv_gandor_module#0 0.5 0.5 0.1; wait 200; clickin qrv_gandor_module#0 0.5 0.5 0.1; wait 800; "
             "trigger aNeutralMode; wait 300; design; nested qrv_gandor_module; picture render_panel " +
             front.string() + "; trigger aTopView; wait 500; " + print_order_steps(pdf) +
             "wait 500; trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    const std::vector<std::string> placed = step_answers(made.log, "design", "design", 1);
    ASSERT_EQ(placed.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_EQ(placed[0].rfind("design: qrv_gandor_interior colour COL_A013_LICHTGRIJS article GA-INT-38 "
                              "rotation 0.000000 at 0,0 size 20000,",
                              0),
              0u)
        << placed[0];
    const std::vector<std::string> modules = step_answers(made.log, "nested qrv_gandor_module", "nested", 1);
    ASSERT_EQ(modules.size(), 2u) << ::testing::PrintToString(modules);
    EXPECT_NE(modules[0].find("colour COL_A013_LICHTGRIJS article  at 380,0,0 size 9510,"), std::string::npos)
        << modules[0];
    EXPECT_NE(modules[1].find(" at 10110,0,0 size 9510,"), std::string::npos) << modules[1];
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> rows = lines_of_words(text);
    const std::string price = std::to_string(seed_selling_price("GA-INT-38")) + ".00";
    EXPECT_TRUE(some_line_holds(rows, {"Outer", "sides", "38", "mm"})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"Type", "G38-2"})) << text;
    EXPECT_TRUE(some_line_holds(rows, {"Cabinet", "Gandor", "A013", "2000", price, price})) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    ASSERT_TRUE(fs::exists(front));
    EXPECT_GT(fs::file_size(front), 3000u);
}


// A Fenn bed through the program: the Fenn frame's button opens the leg-type
// menu, round legs chosen, two clicks in the plan place and size it; its
// context menu switches it to square legs; its exact-position entry opens the
// bed measuring dialog without a headboard row; the order list names its legs.
TEST_F(quorvane_program, AFennBedPlacedOnRoundLegsSwitchedToSquareLegsAndOrdered)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "fenn_bed_plan.png";
    const fs::path front = artifacts / "fenn_bed_front.png";
    for (const fs::path& p : {plan, front, artifacts / "fenn_bed_dialog.png"}) {
        fs::remove(p);
    }
    const fs::path list = dir.path() / "fenn_list.xml";
    const fs::path pdf = home / "fenn_bed_order.pdf";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "click frCatFenn1/sbBedFenn; wait 500; popup; item miRoundLegs; wait 500; "
             "moveto render_panel 531 108; wait 300; moveto render_panel 532 109; wait 300; "
             "clickat render_panel 532 109; wait 500; moveto render_panel 684 316; wait 300; "
             "moveto render_panel 698 324; wait 300; clickat render_panel 698 324; wait 1000; "
             "design; keys qrv_fenn_bed leg_type; trigger aFrontView; wait 1000; picture render_panel " +
             front.string() + "; trigger aTopView; wait 800; picture render_panel " + plan.string() + "; "
             "moveto render_panel 610 208; wait 300; rclickat render_panel 612 210; wait 800; "
             "item menu_qrv_fenn_bed; wait 500; item ODN_LEG_TYPE; wait 500; item ODN_SQUARE_LEGS; wait 800; "
             "keys qrv_fenn_bed leg_type; moveto render_panel 610 208; wait 300; rclickat render_panel 612 210; "
             "wait 800; item menu_qrv_fenn_bed; wait 500; item UICM_EXACTPOSITION; await fBedsMeasure; wait 800; "
             "geometry fBedsMeasure/cbxHeadboardHeight; shot fenn_bed_dialog; click fBedsMeasure/sbOK; await none; "
             "wait 800; design; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
             "await QFileDialog; type " + list.string() + "; key Return; await none; wait 500; " +
             print_order_steps(pdf) + "trigger aExit; await QMessageBox; key N; await none";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    const std::vector<std::string> placed = step_answers(made.log, "design", "design", 1);
    ASSERT_EQ(placed.size(), 1u) << ::testing::PrintToString(made.log);
    EXPECT_EQ(placed[0].rfind("design: qrv_fenn_bed colour COL_A003_WIT article FN-BED-L rotation 0.000000 ", 0), 0u)
        << placed[0];
    EXPECT_NE(placed[0].find(" size 16760,4500,20760"), std::string::npos) << placed[0];
    const std::vector<std::string> round = step_answers(made.log, "keys qrv_fenn_bed leg_type", "keys", 1);
    const std::vector<std::string> square = step_answers(made.log, "keys qrv_fenn_bed leg_type", "keys", 2);
    ASSERT_EQ(round.size(), 1u);
    ASSERT_EQ(square.size(), 1u);
    EXPECT_NE(round[0].find("\"Fenn bed 160 x 200\" leg_type=1"), std::string::npos) << round[0];
    EXPECT_NE(square[0].find("\"Fenn bed 160 x 200\" leg_type=0"), std::string::npos) << square[0];
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: geometry fBedsMeasure/cbxHeadboardHeight: hidden"}),
              "")
        << "a Fenn bed has no headboard row";
    EXPECT_EQ(step_answers(made.log, "design", "design", 2), placed);
    ASSERT_TRUE(fs::exists(list));
    const std::vector<std::string> rows = order_list_cells(list);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
        return r.find(" | 1 | FN-BED-L | ") != std::string::npos && r.find("Fenn bed 160 x 200") != std::string::npos;
    })) << ::testing::PrintToString(rows);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
        return r.find("Legs: Square legs") != std::string::npos;
    })) << ::testing::PrintToString(rows);
    for (const std::string& r : rows) {
        EXPECT_TRUE(raw_keys(r).empty()) << r;
    }
    // The printed order: the bed's line with its code, name and seed price, its legs.
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string text = printed_text(pdf);
    const std::vector<std::vector<std::string>> lines = lines_of_words(text);
    const std::string price = std::to_string(seed_selling_price("FN-BED-L")) + ".00";
    EXPECT_TRUE(some_line_holds(lines, {"FN-BED-L", "Fenn", "bed", "160", "x", "200"})) << text;
    EXPECT_TRUE(some_line_holds(lines, {"FN-BED-L", price, price})) << price << ":\n" << text;
    EXPECT_TRUE(some_line_holds(lines, {"Legs:", "Square", "legs"})) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    for (const fs::path& p : {plan, front}) {
        ASSERT_TRUE(fs::exists(p)) << p;
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The share of an image's pixels near the colour (each channel within 24).
double colour_share(const QImage& image, int r, int g, int b)
{
    if (image.isNull()) {
        return 0.0;
    }
    long near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            near += std::abs(c.red() - r) <= 24 && std::abs(c.green() - g) <= 24 && std::abs(c.blue() - b) <= 24;
        }
    }
    return static_cast<double>(near) / (static_cast<double>(image.width()) * image.height());
}

// The Exact position of the end upright of a Kalder run whose module holds
// a linked Vintra variable interior: the unchanged width 462 mm typed keeps
// OK on (the interior moves with the module and is in nobody's way; OK used
// to grey out without a word), OK closes the dialog; a width that puts the
// run's end outside the room keeps OK off and the dialog says why.
TEST_F(quorvane_program, AKalderEndUprightsExactPositionTakesALinkedVintraInteriorAlongAndSaysWhyOkIsOff)
{
    set_language("English");
    const fs::path design = fixture_design("vintra_room.xml");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "kalder_side_position";
    fs::create_directories(artifacts);
    const std::string open_dialog = "rclickin qrv_kalder_module_side#0 0.5 0.5 0.5; wait 500; "
                                    "item menu_qrv_kalder_module_side; wait 300; item UICM_EXACTPOSITION; "
                                    "await FormEditModuleSidePos; wait 500; ";
    const auto width = [](const char* mm) {
        return std::string("click FormEditModuleSidePos/leRightWidth; key SelectAll; type ") + mm +
               "; key Return; wait 500; enabled FormEditModuleSidePos/sbOK; ";
    };
    script = "wait 2500; trigger aTopView; wait 800; " + open_dialog + width("462") +
             "click FormEditModuleSidePos/sbOK; await none; wait 500; " + open_dialog + width("1000") +
             "shot side_position_refused; click FormEditModuleSidePos/sbCancel; await none; wait 500; "
             "trigger aExit; wait 2000; key N; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: type 462", "Test hook: enabled FormEditModuleSidePos/sbOK: yes",
                          "Test hook: click FormEditModuleSidePos/sbOK", "Test hook: await none",
                          "Test hook: type 1000",
                          "Test hook: enabled FormEditModuleSidePos/sbOK: no | The side would stand outside the room."}),
              "");
    EXPECT_TRUE(fs::exists(artifacts / "side_position_refused.png"));
}

// The middle upright of a white Kalder run switched from floor to wall to
// floor to ceiling from its menu gets a second back-wall connector, white
// as the upright (it came in the connectors' default aluminium, was saved
// so and ordered as a row of its own); saved, no connector is aluminium.
TEST_F(quorvane_program, AKalderUprightsConnectorAddedWhenItsConnectionChangesTakesItsColour)
{
    set_language("English");
    const fs::path design = fixture_design("kalder_run_room.xml");
    const fs::path saved = dir.path() / "kalder_switched.xml";
    script = "wait 2500; trigger aFrontView; wait 1000; nested qrv_kalder_backwall_connector; note switched; "
             "rclickin qrv_kalder_module_side#2 0.5 0.5 0.5; wait 500; item menu_qrv_kalder_module_side; wait 300; "
             "item KALDER_CONNECT_TYPE; wait 300; item KALDER_CONNECT_FLOORCEILING; wait 800; "
             "keys qrv_kalder_module_side connect_type; nested qrv_kalder_backwall_connector; "
             "trigger aSaveAs; await QFileDialog; wait 1500; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    std::size_t before = 0;
    std::size_t after = 0;
    bool switched = false;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        switched = switched || line.find("Test hook: note switched") != std::string::npos;
        if (line.find("Test hook: nested: qrv_kalder_backwall_connector in qrv_kalder_module_side colour ") !=
            std::string::npos) {
            ++(switched ? after : before);
            EXPECT_NE(line.find(" colour COL_A003_WIT "), std::string::npos) << line;
        }
    }
    EXPECT_EQ(after, before + 1) << "one connector more";
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: keys: qrv_kalder_module_side at 9920,0,2600 "
                                                "\"Kalder upright floor to ceiling"}),
              "");
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = zeltest::read_file(saved);
    for (std::size_t at = text.find("<qrv_kalder_backwall_connector>"); at != std::string::npos;
         at = text.find("<qrv_kalder_backwall_connector>", at + 1)) {
        const std::string block = text.substr(at, text.find("</qrv_kalder_backwall_connector>", at) - at);
        EXPECT_NE(block.find("<mb_color>COL_A003_WIT</mb_color>"), std::string::npos) << block;
    }
}

// A Kalder run saved from code (two modules between three uprights, one
// floor to ceiling, two floor to wall with their back-wall connectors, a
// support foot, a shelf with glass clamps, a free upright, the back wall
// sloped) opens without a telling line, is drawn in the plan, the front view
// and the 3D window, is listed in the order list with the seed's prices, the
// support foot among them, and printed to a PDF file through File > Print,
// whose text holds every row of the list.
TEST_F(quorvane_program, AKalderRunSavedFromCodeOpensIsDrawnAndListedWithItsPrices)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "kalder_plan.png";
    const fs::path front = artifacts / "kalder_front.png";
    const fs::path window_3d = artifacts / "kalder_3d.png";
    for (const fs::path& p : {plan, front, window_3d}) {
        fs::remove(p);
    }
    const fs::path design = fixture_design("kalder_run_room.xml");
    const fs::path list = dir.path() / "kalder_order.xml";
    const fs::path pdf = home / "kalder_order.pdf";
    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; trigger aFrontView; wait 1000; picture render_panel " + front.string() +
             // On the 3D window's map: the viewpoint near the front wall, aimed at the run by the back wall.
             "; trigger aPerspectiveView; await QDialog; wait 2000; clickat Form3D/NavigationBox 62 140; wait 500; "
             "clickat Form3D/NavigationBox 62 25; wait 1500; picture Form3D " + window_3d.string() +
             "; key Escape; await none; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
             "await QFileDialog; type " +
             list.string() +
             "; key Return; await none; wait 500; "
             // File > Print, the order document only, to a PDF file.
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; wait 700; "
             "checked fPrint/cbDrawings; checked fPrint/cbOrderList; click fPrint/sbPrint; await QFileDialog; type " +
             pdf.string() + "; key Return; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: design: qrv_kalder_interior colour COL_A003_WIT",
                                                     "Test hook: picture saved: " + plan.string(),
                                                     "Test hook: picture saved: " + front.string(),
                                                     "Test hook: picture saved: " + window_3d.string(),
                                                     "Test hook: checked fPrint/cbDrawings: no",
                                                     "Test hook: checked fPrint/cbOrderList: yes",
                                                     "Print: job printed"}),
              "");
    for (const std::string& line : opened.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(list)) << opened.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // The run's uprights by their connection, the connectors each upright
    // lists beyond its first (the floor-to-ceiling one has two), the support
    // foot (25 x 80 x 220 mm), the shelf and its glass clamps;
    // 118 + 2 x 132 + 24 + 21 + 46 + 85 = 558.
    const std::vector<std::string> expected = {
        "1.A|   1 |KS-FC|I012|Kalder upright floor to ceiling (Kalder height adjuster, standard)||"
        "  30  x 2600  x   30 |   118.00|   118.00",
        "2.A|   2 |KS-FW|I012|Kalder upright floor to wall (Kalder height adjuster, standard)||"
        "  30  x 2361  x   30 |   132.00|   264.00",
        "3.A|   1 |KA-BWC||Kalder back-wall connector||  30  x   30  x  260 |    24.00|    24.00",
        "4.A|   1 |KA-FOOT||Kalder support foot|Z003|  25  x   80  x  220 |    21.00|    21.00",
        "5.A|   1 |KA-SH|I003|22mm shelf|| 462  x   22  x  474 |    46.00|    46.00",
        "6.A|   1 |QV-60190||Glass clamps|||    85.00|    85.00", "||||Subtotal||||   558.00"};
    EXPECT_EQ(zeltest::missing_in_order(rows, expected), "") << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    // The printed order: every row of the list on a line of its own (a long
    // description goes on under it), no key.
    ASSERT_TRUE(fs::exists(pdf)) << opened.output;
    const std::string printed = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::vector<std::string>> printed_lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        printed_lines.push_back(words(line));
    }
    const auto printed_with_its_continuation = [&printed_lines](const std::vector<std::string>& row) {
        const std::multiset<std::string> wanted(row.begin(), row.end());
        for (std::size_t i = 0; i < printed_lines.size(); ++i) {
            if (printed_lines[i].empty() || printed_lines[i].front() != row.front()) {
                continue;
            }
            std::multiset<std::string> got(printed_lines[i].begin(), printed_lines[i].end());
            if (i + 1 < printed_lines.size()) {
                got.insert(printed_lines[i + 1].begin(), printed_lines[i + 1].end());
            }
            if (std::includes(got.begin(), got.end(), wanted.begin(), wanted.end())) {
                return true;
            }
        }
        return false;
    };
    for (const std::string& row : expected) {
        EXPECT_TRUE(printed_with_its_continuation(words(std::regex_replace(row, std::regex("\\|"), " "))))
            << "\"" << row << "\" is not a line of the PDF:\n"
            << printed;
    }
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    // The printed amounts re-added: the last number of every numbered row
    // ("1.A", "2.A" ...) sums to the printed subtotal.
    const printed_amounts amounts = printed_amounts_of(printed);
    EXPECT_DOUBLE_EQ(amounts.rows_total, amounts.subtotal) << printed;
    EXPECT_DOUBLE_EQ(amounts.subtotal, 558.0);
    for (const fs::path& p : {plan, front, window_3d}) {
        ASSERT_TRUE(fs::exists(p)) << p;
    }
    // The front view frames the room 4000 mm wide over 574 pixels (its height
    // governs the fit: 6.97 mm a pixel, the inner faces of its walls at 323
    // and 897): the run stands in the left third, from 500 to 1514 mm,
    // against the back wall.
    const auto dark_columns = [](const QImage& image, int row, int from, int to) {
        std::vector<int> xs;
        for (int x = from; x < to && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, row);
            if (c.red() + c.green() + c.blue() < 250) {
                xs.push_back(x);
            }
        }
        return xs;
    };
    // Front: the outlines of the posts at mid height, and nothing on the empty right of the wall.
    const QImage front_view(QString::fromStdString(front.string()));
    ASSERT_FALSE(front_view.isNull());
    const int mid = front_view.height() / 2;
    // From 40 mm inside the left wall to 245 mm before the right one.
    const int room_left = 329;
    const int room_right = 862;
    const std::vector<int> posts = dark_columns(front_view, mid, room_left, room_right);
    EXPECT_GE(posts.size(), 6u) << "two edges of each of the three posts";
    for (int x : posts) {
        EXPECT_LT(x, room_left + (room_right - room_left) / 2) << "a post drawn where no upright stands";
    }
    // Plan: the white shelf is drawn over the floor by the back wall.
    const QImage plan_view(QString::fromStdString(plan.string()));
    ASSERT_FALSE(plan_view.isNull());
    EXPECT_GT(colour_share(plan_view, 245, 245, 240), 0.005) << "the shelf seen from above";
    // 3D: the posts' outlines between the side wall and the middle of the far wall.
    const QImage view_3d(QString::fromStdString(window_3d.string()));
    ASSERT_FALSE(view_3d.isNull());
    EXPECT_GE(dark_columns(view_3d, 350, 230, 500).size(), 6u);
}

// A stored design of the Vintra line (tests/fixtures/designs/vintra_room.xml,
// written by the catalogue's Vintra test): a Kalder run with a Vintra
// variable interior in its module, the stand-alone cabinet with a drawer box
// and the drawer chest. It opens without a telling line and is drawn; the
// order list and the printed order give the Vintra variable interior one
// line of its own priced by its module ("VV-MOD" 245.00), its four H1
// drawers ("VV-DR-H1" 4 x 58.00 = 232.00) and a subtotal of 477.00; the
// cabinet 189.00 + its box 47.00 = 236.00; the chest 312.00 (the seed's
// stand-in prices).
TEST_F(quorvane_program, AVintraDesignOpensIsDrawnAndPrintsTheVintraLinesWithTheirPrices)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "vintra_plan.png";
    const fs::path front = artifacts / "vintra_front.png";
    fs::remove(plan);
    fs::remove(front);
    const fs::path design = fixture_design("vintra_room.xml");
    const fs::path list = dir.path() / "vintra_order.xml";
    const fs::path pdf = home / "vintra_order.pdf";
    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; trigger aFrontView; wait 1000; picture render_panel " + front.string() +
             "; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; await QFileDialog; type " +
             list.string() +
             "; key Return; await none; wait 500; "
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; wait 700; "
             "checked fPrint/cbOrderList; click fPrint/sbPrint; await QFileDialog; type " +
             pdf.string() + "; key Return; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: design: qrv_kalder_interior colour COL_A003_WIT",
                                                     "Test hook: picture saved: " + plan.string(),
                                                     "Test hook: picture saved: " + front.string(),
                                                     "Test hook: checked fPrint/cbOrderList: yes",
                                                     "Print: job printed"}),
              "");
    for (const std::string& line : opened.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(list)) << opened.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // Code, quantity, price and amount of each Vintra line, then the block subtotals.
    const auto row_with = [&rows](const std::string& code, int quantity, const std::string& price,
                                  const std::string& amount) {
        const std::regex pattern("[0-9]+\\.[A-Z]\\|\\s*" + std::to_string(quantity) + "\\s*\\|" + code +
                                 "\\|.*\\|\\s*" + price + "\\|\\s*" + amount);
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return std::regex_match(r, pattern); });
    };
    EXPECT_TRUE(row_with("VV-MOD", 1, "245\\.00", "245\\.00")) << all;
    EXPECT_TRUE(row_with("VV-DR-H1", 4, "58\\.00", "232\\.00")) << all;
    EXPECT_TRUE(row_with("VI-CAB", 1, "189\\.00", "189\\.00")) << all;
    EXPECT_TRUE(row_with("VI-DBX", 1, "47\\.00", "47\\.00")) << all;
    EXPECT_TRUE(row_with("VV-EL", 1, "312\\.00", "312\\.00")) << all;
    // The chest's colours: its fronts' and its carcass's ("A003" both).
    EXPECT_NE(all.find("|A003/A003|"), std::string::npos) << all;
    for (const char* subtotal : {"||||Subtotal||||   477.00", "||||Subtotal||||   236.00", "||||Subtotal||||   312.00"}) {
        EXPECT_NE(all.find(subtotal), std::string::npos) << subtotal << "\n" << all;
    }
    // The interior's own line names it, and its modules, width and height in the info line.
    EXPECT_NE(all.find("Vintra variable (22mm)"), std::string::npos) << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    ASSERT_TRUE(fs::exists(pdf)) << opened.output;
    const std::string printed = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    for (const char* text : {"VV-MOD", "VV-DR-H1", "VI-CAB", "VI-DBX", "VV-EL", "Vintra variable (22mm)", "477.00",
                             "236.00", "312.00", "232.00"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << " is not in the PDF:\n" << printed;
    }
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    ASSERT_TRUE(fs::exists(front)) << front;
    ASSERT_TRUE(fs::exists(plan)) << plan;
    // The front view faces the back wall (the room 4000 x 3000 x 2500 mm,
    // walls of 100 mm): the wall between the run (ending at 822 mm) and the
    // cabinet (from 1600 mm) shows bare; the cabinet (1600 to 2194 mm, 790 mm
    // high), the chest (2400 to 3300 mm, 437 mm high) and the four drawers
    // of the variable interior in the run's module (3310 to 7910 in tenths,
    // from 8 to 496 mm up) show the white decor over most of their faces.
    const QImage front_view(QString::fromStdString(front.string()));
    ASSERT_FALSE(front_view.isNull());
    const roomfront::picture_of_room picture(front_view, {40000, 30000, 25000, 1000});
    const roomfront::stretch bare_wall{9000, 15000, 10000, 20000};
    EXPECT_GT(picture.share(bare_wall, roomfront::wall_face), 0.95) << picture.where(bare_wall);
    EXPECT_LT(picture.share(bare_wall, roomfront::white_decor), 0.01) << picture.where(bare_wall);
    for (const auto& [what, part] : {std::pair<const char*, roomfront::stretch>{"cabinet", {16000, 21940, 0, 7900}},
                                     {"chest", {24000, 33000, 0, 4370}},
                                     {"drawers", {3310, 7910, 80, 4960}}}) {
        EXPECT_GT(picture.share(part, roomfront::white_decor), 0.6) << what << " at " << picture.where(part);
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Kalder run's size entries and the exact position of an upright
// through the mouse in the front view: the middle upright's menu opens the
// side position dialog on its two modules (462 mm each); 400 mm on the left
// leaves 462 + 462 - 400 = 524 mm on the right, and the design keeps both
// widths; the run's own menu (reached from the same click) offers its width,
// height and depth entries, and its depth dialog shows the first module's
// 474 mm.
TEST_F(quorvane_program, AKalderUprightsExactPositionAndTheRunsSizeEntriesWork)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path shot = artifacts / "kalder_upright_position.png";
    fs::remove(shot);
    const fs::path design = fixture_design("kalder_run_room.xml");
    const fs::path saved = dir.path() / "kalder_moved_upright.xml";
    const std::string left = "click FormEditModuleSidePos/leLeftWidth; wait 300; key SelectAll; type ";
    // The clicks meet the middle post in the front view (kalder_front.png).
    script =
        "wait 2500; trigger aFrontView; wait 1000; moveto render_panel " +
        pixel_of("qrv_kalder_module_side", 1, 0.5524, 0.6364, 0.5) +
        "; wait 300; "
        "rclickat render_panel " +
        pixel_of("qrv_kalder_module_side", 1, 0.5524, 0.6127, 0.5) +
        "; wait 800; popup; item menu_qrv_kalder_interior; wait 500; popup; "
        "item UIGEN_CHANGE_DEPTH; await FormEditModuleDepths; wait 800; value FormEditModuleDepths/cbSize0; "
        "click FormEditModuleDepths/sbCancel; await none; wait 800; "
        "moveto render_panel " +
        pixel_of("qrv_kalder_module_side", 1, 0.5524, 0.6152, 0.5) + "; wait 300; rclickat render_panel " +
        pixel_of("qrv_kalder_module_side", 1, 0.5524, 0.5915, 0.5) +
        "; wait 800; popup; "
        "item menu_qrv_kalder_module_side; wait 500; popup; item UICM_EXACTPOSITION; "
        "await FormEditModuleSidePos; wait 800; value FormEditModuleSidePos/leLeftWidth; " +
        left +
        "400; key Return; wait 800; value FormEditModuleSidePos/leRightWidth; picture "
        "FormEditModuleSidePos " +
        shot.string() +
        "; click FormEditModuleSidePos/sbOK; await none; wait 800; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        saved.string() + "; wait 500; key Return; wait 1500; trigger aExit; await none";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: item UIGEN_CHANGE_DEPTH", "Test hook: value FormEditModuleDepths/cbSize0: 474",
                          "Test hook: click FormEditModuleDepths/sbCancel", "Test hook: item UICM_EXACTPOSITION",
                          "Test hook: value FormEditModuleSidePos/leLeftWidth: 462", "Test hook: type 400",
                          "Test hook: value FormEditModuleSidePos/leRightWidth: 524",
                          "Test hook: picture saved: " + shot.string(), "Test hook: click FormEditModuleSidePos/sbOK"}),
              "")
        << ::testing::PrintToString(r.log);
    bool sizes_offered = false;
    for (const std::string& line : r.log) {
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        sizes_offered = sizes_offered || (line.find("Test hook: popup: UIGEN_DELETE=") != std::string::npos &&
                                          line.find("UIGEN_EDIT_WIDTHS=") != std::string::npos &&
                                          line.find("UIGEN_EDIT_HEIGHTS=") != std::string::npos &&
                                          line.find("UIGEN_CHANGE_DEPTH=") != std::string::npos);
    }
    EXPECT_TRUE(sizes_offered) << "the run's menu offers its size entries";
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = zeltest::read_file(saved);
    EXPECT_NE(text.find("<mb_size>4000 "), std::string::npos) << "the left module 400 mm wide";
    EXPECT_NE(text.find("<mb_size>5240 "), std::string::npos) << "the right module takes the rest";
    EXPECT_TRUE(fs::exists(shot));
}

// The Kalder run's menus through the mouse in the front view: the shelf's
// "Glass clamps" entry takes the clamps off the shelf, the left upright's
// connection entry makes it floor to wall; saved and opened again, the
// design keeps both, and the order list no longer lists the clamps.
TEST_F(quorvane_program, TheKalderShelfAndUprightMenusChangeTheRunAndTheDesignKeepsIt)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path design = fixture_design("kalder_run_room.xml");
    // The clicks meet the shelf between the first two posts and the left post
    // in the front view.
    script =
        "wait 2500; trigger aFrontView; wait 1000; moveto render_panel " +
        pixel_of("qrv_kalder_module", 0, 0.4918, 0.3554, 0.5) +
        "; wait 300; "
        "rclickat render_panel " +
        pixel_of("qrv_kalder_module", 0, 0.4918, 0.3466, 0.5) +
        "; wait 800; popup; item menu_qrv_kalder_shelf; wait 500; "
        "shot kalder_shelf_menu; popup; "
        "item KALDER_GLASS_CLAMPS; wait 800; moveto render_panel " +
        pixel_of("qrv_kalder_module_side", 0, 0.1959, 0.5779, 0.5) +
        "; wait 300; "
        "rclickat render_panel " +
        pixel_of("qrv_kalder_module_side", 0, 0.1959, 0.5564, 0.5) +
        "; wait 800; popup; item menu_qrv_kalder_module_side; wait 500; popup; "
        "item KALDER_CONNECT_TYPE; wait 500; shot kalder_upright_menu; popup; item KALDER_CONNECT_FLOORWALL; "
        "wait 800; "
        "trigger aSave; wait 1500; trigger aExit; wait 500; dialog";
    const run_result changed = run("'" + design.string() + "'", -1);
    EXPECT_EQ(changed.status, 0) << changed.output;
    EXPECT_EQ(zeltest::missing_in_order(changed.log, {"Test hook: item KALDER_GLASS_CLAMPS",
                                                      "Test hook: item KALDER_CONNECT_FLOORWALL",
                                                      "Test hook: trigger aSave"}),
              "");
    for (const std::string& line : changed.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
    }
    const std::string saved = zeltest::read_file(design);
    EXPECT_EQ(saved.find("<glass_clamps>1</glass_clamps>"), std::string::npos) << "the clamps are off";
    EXPECT_NE(saved.find("<glass_clamps>0</glass_clamps>"), std::string::npos);
    // Every upright of the run is floor to wall now; only the free one stays floor to ceiling.
    std::size_t at = 0;
    int floor_to_ceiling = 0;
    while ((at = saved.find("<connect_type>1</connect_type>", at)) != std::string::npos) {
        ++floor_to_ceiling;
        ++at;
    }
    EXPECT_EQ(floor_to_ceiling, 1) << saved;

    const fs::path list = dir.path() / "kalder_order_again.xml";
    script = "wait 2500; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
             "await QFileDialog; type " +
             list.string() + "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(list)) << opened.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    EXPECT_EQ(all.find("QV-60190"), std::string::npos) << all;
    // The left upright keeps its 2600 mm; the other two stand 2361 mm high.
    EXPECT_EQ(zeltest::missing_in_order(
                  rows, {"1.A|   1 |KS-FW|I012|Kalder upright floor to wall (Kalder height adjuster, standard)||"
                         "  30  x 2600  x   30 |   132.00|   132.00",
                         "2.A|   2 |KS-FW|I012|Kalder upright floor to wall (Kalder height adjuster, standard)||"
                         "  30  x 2361  x   30 |   132.00|   264.00"}),
              "")
        << all;
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// Each line the Sliding doors page offers, as a salesperson draws it: in a
// new 3500 mm square room, the line's tab, its measuring button (the Tarvel
// frameless one first asks single- or double-sided), a click at the left
// wall's face and one at the right wall's, the wizard's Next and OK; then
// the order printed to a PDF file. Each stage's printed order holds that
// line's system: its lettered table under the line's name, the rail set of
// two tracks and the doors' segments under the line's code (white melamine,
// which takes no supplementary panel on its back), the subtotal their sum
// at the seed's prices, no raw key and nothing on request. Pictures of each drawn
// plan and printed page are kept under the build folder.
TEST_F(quorvane_program, EachOfferedSlidingDoorLineIsDrawnFromItsTabThroughItsWizardAndPrinted)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "offered_door_lines";
    fs::create_directories(artifacts);
    const struct
    {
        const char* frame;
        // Steps between the measuring button and the first click.
        const char* variant;
        // The printed table's title, the segment code and the profile type.
        const char* title;
        const char* segment_code;
        const char* profile;
    } stages[] = {
        {"frLumoplusDoors1", "", "Lumo Sliding door A", "DS-LP-", "Lumoplus"},
        {"frOstrelDoors1", "", "Ostrel Sliding door A", "DS-OS-", "Ostrel"},
        {"frTarvelFramelessDoors1", "popup; item miSingleSided; wait 500; ", "Tarvel Sliding door A", "DS-TF-",
         "Tarvel"},
        {"frArlenDoors1", "", "Arlen Sliding door A", "DS-AR-", "Arlen"},
        {"frSelviDoors1", "", "Selvi Sliding door A", "DS-SV-", "Selvi"},
    };
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.frame);
        const std::string name = stage.frame;
        const fs::path plan = artifacts / (name + "_plan.png");
        const fs::path pdf = home / (name + "_order.pdf");
        const fs::path page = artifacts / (name + "_order_page");
        for (const fs::path& p : {plan, pdf, fs::path(page.string() + "-1.png")}) {
            fs::remove(p);
        }
        // The plan at 8 mm a pixel: the inner faces of W4 and W2 at x 391
        // and 828, the system along y 285.
        script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
                 "showtab " + name + "; wait 800; click " + name + "/frDoors1/sbDoorMeasure; wait 500; " +
                 stage.variant +
                 "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
                 "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
                 "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
                 "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 1500; design; "
                 "picture render_panel " + plan.string() + "; "
                 "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
                 "wait 700; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() +
                 "; key Return; await none; wait 500; trigger aExit; await QMessageBox; key N; await none";
        const run_result r = run("", -1);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click " + name + "/frDoors1/sbDoorMeasure",
                                                    "Test hook: click fSystemMeasure/sbOK",
                                                    "Test hook: design: qrv_system colour none article  rotation "
                                                    "0.000000 at 0,",
                                                    "Test hook: picture saved: " + plan.string(),
                                                    "Print: job printed"}),
                  "");
        expect_no_errors_but_the_views(r, "await timed out");

        ASSERT_TRUE(fs::exists(pdf)) << r.output;
        const std::string text = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
        std::vector<std::vector<std::string>> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(words(line));
        }
        EXPECT_TRUE(some_line_holds(lines, words(stage.title))) << stage.title << " is not in the PDF:\n" << text;
        EXPECT_TRUE(some_line_holds(lines, words("CR-2 Rail set Standard floor rail"))) << text;
        EXPECT_NE(text.find(std::string(stage.segment_code)), std::string::npos) << text;
        EXPECT_TRUE(some_line_holds(lines, words(std::string("Profile type ") + stage.profile))) << text;
        EXPECT_EQ(text.find("on request"), std::string::npos) << text;
        EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
        // The subtotal: the rail set and, for each of the doors the header
        // counts, its segment panel, at the seed's prices; no panel backs a
        // melamine segment.
        EXPECT_EQ(text.find("SEG-SUPP"), std::string::npos) << text;
        long long doors = 0;
        std::string segment;
        for (const std::vector<std::string>& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i + 3 < line.size() && line[i] == "Number" && line[i + 1] == "of" && line[i + 2] == "doors") {
                    doors = std::stoll(line[i + 3]);
                }
                if (line[i].rfind(stage.segment_code, 0) == 0) {
                    segment = line[i];
                }
            }
        }
        ASSERT_GE(doors, 2) << text;
        ASSERT_FALSE(segment.empty()) << text;
        const long long subtotal = seed_selling_price("CR-2") + doors * seed_selling_price(segment);
        EXPECT_TRUE(some_line_holds(lines, words("Subtotal " + amount(subtotal)))) << subtotal << ":\n" << text;
        command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + page.string() + "'");
        EXPECT_TRUE(fs::exists(page.string() + "-1.png"));
        ASSERT_TRUE(fs::exists(plan));
        EXPECT_GT(fs::file_size(plan), 3000u);
    }
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The Rundvik sliding-door options frame in the program, reached by name as
// no page shows it: in a new 3500 mm room its measuring button and two
// clicks at the walls draw a Rundvik system (the Rundvik rolling style, its
// doors with the RV55 profile its wizard's second step starts on); its panel colours of the RAL group
// first ask for the colour's details: the custom-colour dialog opens, the
// summary typed and OK arm the colouring tool, and a click on the first door
// paints it in the RAL colour with the details, which the saved design keeps
// (the colour on the segment, the extension in the design's list). The
// printed order lists the Rundvik system with its segments under the
// Rundvik code.
TEST_F(quorvane_program, TheRundvikDoorFrameDrawsARundvikSystemAndItsRalColourAsksForItsDetails)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "offered_door_lines";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "frRundvikDoors1_plan.png";
    const fs::path dialog = artifacts / "frRundvikDoors1_custom_colour.png";
    const fs::path pdf = home / "rundvik_order.pdf";
    const fs::path design = dir.path() / "rundvik.xml";
    for (const fs::path& p : {plan, dialog, pdf}) {
        fs::remove(p);
    }
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frOstrelDoors1; wait 800; click frRundvikDoors1/frDoors1/sbDoorMeasure; wait 500; "
             "moveto render_panel 432 237; wait 300; clickat render_panel 432 237; wait 300; "
             "moveto render_panel 602 237; wait 200; moveto render_panel 788 237; wait 300; "
             "clickat render_panel 788 237; await fSystemMeasure; wait 800; "
             "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; await none; wait 1500; design; "
             "parts qrv_rundvik_b_door; picture render_panel " + plan.string() + "; "
             "choose frRundvikDoors1/lbColorGroup RAL colours; wait 500; "
             "click frRundvikDoors1/swatch_COL_RAL_CUSTOM; await fEditCustomColor; wait 500; "
             "type Sky blue; wait 300; picture fEditCustomColor " + dialog.string() + "; "
             "click fEditCustomColor/sbOK1; await none; wait 500; "
             "moveto render_panel 478 237; wait 300; clickat render_panel 478 237; wait 800; "
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
             "wait 700; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() + "; key Return; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: click frRundvikDoors1/frDoors1/sbDoorMeasure",
                                                "Test hook: click fSystemMeasure/sbOK",
                                                "Test hook: part: qrv_rundvik_b_door",
                                                "Test hook: picture saved: " + plan.string(),
                                                "Test hook: await fEditCustomColor",
                                                "Test hook: picture saved: " + dialog.string(),
                                                "Test hook: click fEditCustomColor/sbOK1", "Print: job printed",
                                                "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    ASSERT_TRUE(fs::exists(design)) << r.output;
    const std::string saved = zeltest::read_file(design);
    for (const char* part : {"<qrv_rundvik_b_door>", "<qrv_rv55_profile>", "<factory_id>rundvik_b</factory_id>",
                             "<mb_color_extension>Sky blue</mb_color_extension>", "COL_RAL_CUSTOM"}) {
        EXPECT_NE(saved.find(part), std::string::npos) << part;
    }
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(words(line));
    }
    EXPECT_TRUE(some_line_holds(lines, words("Rundvik Sliding door A"))) << text;
    EXPECT_TRUE(some_line_holds(lines, words("Profile type RV55 profile"))) << text;
    EXPECT_NE(text.find("DS-RV-"), std::string::npos) << text;
    // The painted door's segment in the RAL colour, its summary below it.
    EXPECT_TRUE(some_line_holds(lines, words("DS-RV-28-PN Segment 1, height: 2450. Front side:grain: vertical / RAL")))
        << text;
    EXPECT_TRUE(some_line_holds(lines, words("Sky blue"))) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "frRundvikDoors1_order_page").string() + "'");
    EXPECT_TRUE(fs::exists(artifacts / "frRundvikDoors1_order_page-1.png"));
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// The lines no frame of the Sliding doors page offers, as a design file
// brings them (tests/fixtures/designs/unoffered_door_lines_room.xml: a room
// 8000 x 4000 with a Vantor rolling, a Tarvel framed rolling, a Rundvik
// top-hung, a Vantor top-hung and a Gandor top-hung system along its back
// wall): opened in the program without an error, drawn in the plan and the
// front view, printed with a table per system under its line's name, the
// segments under the line's code (the Tarvel framed ones without code, as
// that line lists them), nothing on request but the Gandor top-hung charge,
// which names no article. A swatch of the Ostrel frame's panel colours and
// a click on the Rundvik top-hung system's first door paint its segment; the
// printed order and the design saved again have that one change.
TEST_F(quorvane_program, ADesignOfTheUnofferedDoorLinesOpensDrawsPrintsAndSavesAlike)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "offered_door_lines";
    fs::create_directories(artifacts);
    const fs::path plan = artifacts / "unoffered_lines_plan.png";
    const fs::path front = artifacts / "unoffered_lines_front.png";
    const fs::path pdf = home / "unoffered_lines_order.pdf";
    const fs::path design = dir.path() / "unoffered_door_lines_room.xml";
    const fs::path again = dir.path() / "unoffered_again.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "unoffered_door_lines_room.xml", design);
    for (const fs::path& p : {plan, front, pdf}) {
        fs::remove(p);
    }
    script = "wait 2500; design; parts qrv_vantor_b_door; parts qrv_gandor_h_door; "
             "picture render_panel " + plan.string() + "; trigger aTopView; trigger aSetFrontView; "
             "moveto render_panel 610 167; wait 300; clickat render_panel 610 167; wait 1000; "
             "picture render_panel " + front.string() + "; trigger aTopView; wait 800; "
             "showtab frOstrelDoors1; wait 500; showtab frOstrelDoors1/pnlColors; wait 500; "
             "click frOstrelDoors1/swatch_COL_A001_ZWART; wait 500; moveto render_panel 585 55; wait 300; "
             "clickat render_panel 585 55; wait 800; design; "
             "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; "
             "wait 700; click fPrint/sbPrint; await QFileDialog; type " + pdf.string() + "; key Return; await none; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'", -1);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: part: qrv_vantor_b_door", "Test hook: part: qrv_gandor_h_door",
                                                "Test hook: picture saved: " + plan.string(),
                                                "Test hook: picture saved: " + front.string(), "Print: job printed",
                                                "Test hook: trigger aSaveAs"}),
              "");
    expect_no_errors_but_the_views(r, "await timed out");

    ASSERT_TRUE(fs::exists(pdf)) << r.output;
    const std::string text = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(words(line));
    }
    for (const char* shown : {"Vantor Sliding door", "Tarvel Sliding door", "Rundvik Sliding door", "Gandor Sliding door",
                              "DS-VA-28-PN Segment 1, height:", "DS-RV-28-PN Segment 1, height:",
                              "DS-GA-28-PN Segment 1, height:", "Profile type Gandor profile",
                              "Profile type Tarvel framed profile"}) {
        EXPECT_TRUE(some_line_holds(lines, words(shown))) << shown << " is not in the PDF:\n" << text;
    }
    EXPECT_TRUE(some_line_holds(lines, words("DS-RV-28-PN Segment 1, A001+A003"))) << "the painted front, the white back: " << text;
    std::size_t vantor_tables = 0;
    for (const std::vector<std::string>& line : lines) {
        vantor_tables += some_line_holds({line}, words("Vantor Sliding door")) ? 1 : 0;
    }
    EXPECT_EQ(vantor_tables, 2u) << "rolling and top-hung: " << text;
    // On request: the Gandor top-hung charge alone, and so the total with
    // its note.
    std::vector<std::string> on_request;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        if (row.find("request") != std::string::npos) {
            on_request.push_back(words(row).front());
        }
    }
    EXPECT_EQ(on_request.size(), 3u) << "the charge's price and total on its row, the total, its note: " << text;
    EXPECT_TRUE(some_line_holds(lines, words("Extra charge Gandor profile Top-hung on request"))) << text;
    EXPECT_TRUE(some_line_holds(lines, words("Total in Euro including VAT (21%) on request"))) << text;
    EXPECT_EQ(raw_keys(text), std::vector<std::string>{}) << text;
    command_output("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                   (artifacts / "unoffered_lines_order_page").string() + "'");
    // Saved again: the same objects (the cameras follow the views the user
    // turned to, the document head the installation's).
    ASSERT_TRUE(fs::exists(again));
    const auto objects_of = saved_objects_of;
    const std::vector<std::string> objects = objects_of(design);
    const std::vector<std::string> objects_again = objects_of(again);
    EXPECT_GT(objects.size(), 1000u);
    ASSERT_EQ(objects_again.size(), objects.size());
    // The one change: the segment the user painted, a Rundvik top-hung door's.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects_again[i] != objects[i]) {
            changed.push_back(i);
        }
    }
    ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_EQ(objects[changed[0]], "<mb_color>COL_A003_WIT</mb_color>");
    EXPECT_EQ(objects_again[changed[0]], "<mb_color>COL_A001_ZWART</mb_color>");
    std::string door;
    for (std::size_t i = 0; i < changed[0]; ++i) {
        if (objects_again[i].rfind("<qrv_", 0) == 0 && objects_again[i].find("_door>") != std::string::npos) {
            door = objects_again[i];
        }
    }
    EXPECT_EQ(door, "<qrv_rundvik_h_door>");
}

// Script steps in the 3500 mm room with the Interiors page shown: the Kalder
// frame's floor-to-ceiling run clicked in the plan at the panel point `at`
// (the tool turns it with its back to the wall it nears) and typed into the
// measuring dialog, 1800 mm wide and 0 from the back and left walls
// (`before_ok` runs in the dialog before OK).
std::string kalder_run_clicked_steps(const std::string& near, const std::string& at, const std::string& before_ok)
{
    return "click frCatKalder1/sbFloorCeiling; wait 300; " + click_via(near, at) +
           "wait 500; "
           "await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 1800; key "
           "Tab; "
           "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
           "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; " +
           before_ok + "click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// Script steps: the front view of what stands at the plan's panel point `at`.
std::string front_view_of_steps(const std::string& at)
{
    return "trigger aTopView; trigger aSetFrontView; " + click_from(at) + "wait 1000; ";
}

// Script steps: the Kalder frame's 38 mm thickness and its floor-to-ceiling
// run against the back wall from the left wall (see kalder_run_clicked_steps),
// then its front view. The run stands from x 450 to 770 in the render
// panel, its modules meet at x 610 (kalder_frame_front_empty.png).
std::string kalder_run_from_frame_steps(const std::string& before_ok)
{
    return "click frCatKalder1/rb38mm; " + kalder_run_clicked_steps("610 150", "612 152", before_ok) +
           front_view_of_steps("610 320");
}

// The Kalder frame in the program: no catalogue page shows it yet, so its
// buttons are pressed by name (the Interiors page, where its tab belongs, is
// shown first: it switches the interiors layer on). A 38 mm floor-to-ceiling
// run is placed with the mouse in the plan and typed into the measuring
// dialog; in the front view a shelf, a glass shelf, a rod with its hangers
// (two clicks) and a front shoe rack from the rack's menu are clicked into
// its modules. Saved and opened again, the design gives the same order list;
// printed, the PDF lists every part at its seed price and its amounts add
// up to the printed subtotal.
TEST_F(quorvane_program, AKalderRunPlacedFromTheKalderFrameIsFilledSavedReadBackAndPrinted)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path frame_picture = artifacts / "kalder_frame.png";
    const fs::path measure = artifacts / "kalder_frame_measure.png";
    const fs::path empty = artifacts / "kalder_frame_front_empty.png";
    const fs::path front = artifacts / "kalder_frame_front.png";
    for (const fs::path& p : {frame_picture, measure, empty, front}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "kalder_from_frame.xml";
    const fs::path list = dir.path() / "kalder_from_frame_list.xml";
    const fs::path list_again = dir.path() / "kalder_from_frame_list_again.xml";
    const fs::path pdf = home / "kalder_from_frame.pdf";
    const auto place = [](const std::string& near, const std::string& at) {
        return click_via(near, at) + "wait 500; ";
    };
    // The clicks are points of the run's two modules in the front view
    // (kalder_frame_front_empty.png).
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "showtab frCatRundvik1; wait 800; picture frCatKalder1 " +
             frame_picture.string() + "; " +
             kalder_run_from_frame_steps("picture modal " + measure.string() + "; ") +
             "picture render_panel " + empty.string() +
             "; "
             "click frCatKalder1/sbCabShelf; wait 300; " +
             place(pixel_of("qrv_kalder_module", 0, 0.4644, 0.62, 0.5),
                   pixel_of("qrv_kalder_module", 0, 0.496, 0.6118, 0.5)) +
             "rclickat render_panel " + pixel_of("qrv_kalder_module", 0, 0.496, 0.6118, 0.5) +
             "; wait 500; "
             "click frCatKalder1/sbGlassShelf; wait 300; " +
             place(pixel_of("qrv_kalder_module", 1, 0.4724, 0.62, 0.5),
                   pixel_of("qrv_kalder_module", 1, 0.504, 0.6118, 0.5)) +
             "rclickat render_panel " + pixel_of("qrv_kalder_module", 1, 0.504, 0.6118, 0.5) +
             "; wait 500; "
             "click frCatKalder1/sbCabRod; wait 300; " +
             place(pixel_of("qrv_kalder_module", 0, 0.4644, 0.9199, 0.5),
                   pixel_of("qrv_kalder_module", 0, 0.496, 0.9172, 0.5)) +
             click_from(pixel_of("qrv_kalder_module", 0, 0.5276, 0.9063, 0.5)) +
             "wait 500; rclickat render_panel " + pixel_of("qrv_kalder_module", 0, 0.5276, 0.9063, 0.5) +
             "; wait 500; "
             "click frCatKalder1/sbShoerackKalder; wait 300; popup; item miShoerackFront; wait 300; " +
             place(pixel_of("qrv_kalder_module", 1, 0.4724, 0.07191, 0.5),
                   pixel_of("qrv_kalder_module", 1, 0.504, 0.06646, 0.5)) +
             "rclickat render_panel " + pixel_of("qrv_kalder_module", 1, 0.504, 0.06646, 0.5) +
             "; wait 500; "
             "picture render_panel " +
             front.string() +
             "; "
             "trigger miExportOrderlist; await QFileDialog; type " +
             list.string() + "; key Return; await none; " + print_order_steps(pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + frame_picture.string(),
                                                   "Placing: qrv_kalder_interior added, its conflicts resolved",
                                                   "Test hook: popup: miShoerackFront=Front | "
                                                   "miShoerackFrontAndBack=Front && Back",
                                                   "Test hook: picture saved: " + front.string(),
                                                   "Test hook: trigger aSaveAs"}),
              "")
        << ::testing::PrintToString(made.log);
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(design)) << made.output;
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("<preferred_connect>1</preferred_connect>"), std::string::npos) << "floor to ceiling";
    ASSERT_TRUE(fs::exists(list)) << made.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // Three floor-to-ceiling uprights (118), the modules' six 38 mm shelves each and the one
    // clicked in (46), two bottom plates (64) with their charge (120), the glass shelf (61), the
    // rod (33), the shoe rack (57): 354 + 598 + 128 + 240 + 61 + 33 + 57 = 1471.
    const std::vector<std::string> expected = {
        "1.A|   3 |KS-FC|I012|Kalder upright floor to ceiling (Kalder height adjuster, standard)|Z003|"
        "  30  x 2500  x   30 |   118.00|   354.00",
        "2.A|  13 |KA-SH|I003|38mm shelf|| 855  x   38  x  505 |    46.00|   598.00",
        "3.A|   2 |KA-BP|I003|Kalder bottom shelf|| 855  x   68  x  400 |    64.00|   128.00",
        "4.A|   2 |QV-60180||Bottom plate charge|||   120.00|   240.00",
        "5.A|   1 |KA-GS|I003|Kalder glass shelf, clear|N001| 855  x   10  x  505 |    61.00|    61.00",
        "6.A|   1 |KA-ROD|I012|Kalder Clothes rod, aluminium|Z003| 855  x   35  x   30 |    33.00|    33.00",
        "7.A|   1 |KA-SR|I012|Kalder Shoe rack|Z003| 855  x  300  x      |    57.00|    57.00",
        "||||Subtotal||||  1471.00"};
    EXPECT_EQ(zeltest::missing_in_order(rows, expected), "") << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;

    // The printed amounts re-added: the last number of every numbered row is summed.
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string printed = command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    const printed_amounts amounts = printed_amounts_of(printed);
    EXPECT_EQ(amounts.rows, 7) << printed;
    EXPECT_DOUBLE_EQ(amounts.rows_total, amounts.subtotal) << printed;
    EXPECT_DOUBLE_EQ(amounts.subtotal, 1471.0) << printed;
    for (const char* code : {"KS-FC", "KA-SH", "KA-BP", "QV-60180", "KA-GS", "KA-ROD", "KA-SR"}) {
        EXPECT_NE(printed.find(code), std::string::npos) << code << " is not printed:\n" << printed;
    }

    // Opened again, the design gives the same order list.
    script = "wait 2500; trigger miExportOrderlist; await QFileDialog; type " + list_again.string() +
             "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(list_again)) << opened.output;
    EXPECT_EQ(order_list_rows(zeltest::read_file(list_again)), rows);
    for (const fs::path& p : {frame_picture, measure, empty, front}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
}

// A value typed into a field of a measuring dialog.
std::string typed(const char* dialog, const char* field, const char* value)
{
    return std::string("click ") + dialog + "/" + field + "; key SelectAll; type " + value + "; key Tab; ";
}

// A wall tab button, then two clicks in the main view at `at` and `to`, the
// mouse brought to the first from `aside` (each a pixel "<x> <y>" or a
// point of a part, pixel_of).
std::string wall_tab_clicks(const std::string& button, const std::string& aside, const std::string& at,
                            const std::string& to)
{
    return "click frCatWall1/" + button + "; wait 300; " + click_via(aside, at) + "wait 300; " +
           click_from(to);
}

// No error line (but Qt's context warnings of a menu over the OpenGL view), no step that found nothing.
void expect_no_error_line(const std::vector<std::string>& log)
{
    for (const std::string& line : log) {
        const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                    line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
        EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
}

// The wall objects from their tab on the Pellam page, as a user places them
// on the back wall W1 in the front view (about 6.76 mm a pixel: x 0 at pixel
// 351, the floor at pixel 415; the typed values of the wall dialog fix the
// sizes and places the mouse only comes near): a standard wall panel
// 800 x 2000 mm, 500 mm from the wall's left end; a floating drawer 600 mm
// wide on it, 1000 mm up; a plateau on the floor beside it. The drawer's and
// the plateau's context menus hold their entries; the order lists the three
// with their seed prices; the design saved and opened again holds them.
TEST_F(quorvane_program, WallObjectsFromTheirTabArePlacedOnTheWallMenuedPricedSavedAndReopened)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path page = artifacts / "wall_tab_page.png";
    const fs::path scene = artifacts / "wall_tab_front.png";
    const fs::path drawer_menu = artifacts / "wall_tab_drawer_menu.png";
    const fs::path reopened = artifacts / "wall_tab_reopened.png";
    for (const fs::path& p : {page, scene, drawer_menu, reopened}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "wall_tab.xml";
    const fs::path list = dir.path() / "wall_tab_list.xml";
    const std::string wall_dialog = "fMeasureObjectWall";
    script =
        "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
        "showtab frCatWall1; wait 800; picture frCatWall1 " +
        page.string() + "; trigger aFrontView; wait 1000; " +
        wall_tab_clicks("sbWallPanelStd", pixel_of("std_wall", 0, 0.1525, 0.01352, 0.5),
                        pixel_of("std_wall", 0, 0.1487, 0.01893, 0.5),
                        pixel_of("std_wall", 0, 0.3571, 0.7784, 0.5)) +
        "await " + wall_dialog + "; wait 500; " + typed("fMeasureObjectWall", "eWidth", "800") +
        typed("fMeasureObjectWall", "eHeight", "2000") + typed("fMeasureObjectWall", "eDistLeft", "500") +
        typed("fMeasureObjectWall", "eDistFloor", "0") +
        "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; design; " +
        wall_tab_clicks("sbWallDrawer", pixel_of("qrv_wall_panel_std", 0, 0.2534, 0.4932, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.2365, 0.5, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.6588, 0.5541, 0.5)) +
        "await " + wall_dialog + "; wait 500; " + typed("fMeasureObjectWall", "eWidth", "600") +
        typed("fMeasureObjectWall", "eDistLeft", "600") + typed("fMeasureObjectWall", "eDistFloor", "1000") +
        "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; design; " +
        "click frCatWall1/sbWallPlateau; wait 300; " +
        click_via(pixel_of("std_wall", 0, 0.4556, 0.005413, 0.5),
                  pixel_of("std_wall", 0, 0.4517, 0.008116, 0.5)) +
        "await fInteriorMeasure; wait 500; " + typed("fInteriorMeasure", "eWidth", "1000") +
        typed("fInteriorMeasure", "eDistLeft", "200") + typed("fInteriorMeasure", "eDistBack", "0") +
        "wait 300; click fInteriorMeasure/sbOK; await none; wait 800; trigger aNeutralMode; wait 300; "
        "design; "
        "picture render_panel " +
        scene.string() +
        "; "
        // The drawer's menu, then the plateau's.
        "moveto render_panel " +
        pixel_of("qrv_wall_panel_std", 0, 0.3801, 0.5507, 0.5) + "; wait 300; rclickat render_panel " +
        pixel_of("qrv_wall_panel_std", 0, 0.3801, 0.5507, 0.5) +
        "; wait 800; popup; "
        "item menu_qrv_wall_drawer; wait 500; popup; screen wall_tab_drawer_menu; closemenu; wait 300; "
        "closemenu; wait 300; "
        "moveto render_panel " +
        pixel_of("qrv_wall_plateau", 0, 0.473, 0.6993, 0.5) + "; wait 300; rclickat render_panel " +
        pixel_of("qrv_wall_plateau", 0, 0.473, 0.6993, 0.5) +
        "; wait 800; popup; "
        "item menu_qrv_wall_plateau; wait 500; popup; closemenu; wait 300; closemenu; wait 300; "
        "trigger miExportOrderlist; await QFileDialog; type " +
        list.string() +
        "; key Return; await none; wait 500; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    expect_no_error_line(made.log);
    // The panel as typed (its board 44 mm thick); the drawer on the panel's
    // face, 600 mm from the wall's end as typed, its own height and depth;
    // the plateau 200 mm right of the panel (1300 + 200 mm), 1000 mm wide as
    // typed, its own height and depth.
    const std::vector<std::string> placed = {
        "Test hook: design: qrv_wall_panel_std colour COL_A003_WIT article WP-PV rotation 0.000000 at 5000,0 size "
        "8000,20000,440",
        "Test hook: design: qrv_wall_plateau colour COL_A003_WIT article WPL-STD rotation 0.000000 at 15000,0 size "
        "10000,580,6000",
        "Test hook: design: qrv_wall_drawer colour COL_A003_WIT article WD-STD rotation 0.000000 at 6000,440 size "
        "6000,2080,4120"};
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + page.string(),
                                                   "Test hook: picture saved: " + scene.string()}),
              "");
    EXPECT_EQ(zeltest::missing_in_order(log_between(made.log, "Test hook: trigger aNeutralMode", "Test hook: picture"),
                                        placed),
              "");
    // Each menu: the object's submenu, which deletes it.
    EXPECT_EQ(zeltest::missing_in_order(
                  made.log, {"Test hook: popup: >menu_qrv_wall_drawer=Floating drawer | UICM_ADD_REMARK=Add remark",
                             "Test hook: item menu_qrv_wall_drawer", "Test hook: popup: UIGEN_DELETE=&Delete",
                             "Test hook: popup: >menu_qrv_wall_plateau=Plateau | UICM_ADD_REMARK=Add remark",
                             "Test hook: item menu_qrv_wall_plateau", "Test hook: popup: UIGEN_DELETE=&Delete"}),
              "");
    // The order: the three with their seed prices.
    ASSERT_TRUE(fs::exists(list));
    const auto price = [](const char* code) {
        const long long each = seed_selling_price(code);
        return std::to_string(each) + ".00 | " + std::to_string(each) + ".00";
    };
    const long long subtotal =
        seed_selling_price("WP-PV") + seed_selling_price("WD-STD") + seed_selling_price("WPL-STD");
    EXPECT_EQ(zeltest::missing_in_order(
                  order_list_cells(list),
                  {"1.A | 1 | WP-PV | S002 | Wall panel | A003 | 800  x 2000  x   44 | " + price("WP-PV"),
                   "2.A | 1 | WD-STD | S004 | Floating drawer | A003 | 600  x  208  x  412 | " + price("WD-STD"),
                   "3.A | 1 | WPL-STD | S005 | Plateau | A003 | 1000  x   58  x  600 | " + price("WPL-STD"),
                   "Subtotal | " + std::to_string(subtotal) + ".00"}),
              "");

    // Opened again: the same objects, drawn.
    script = "wait 2500; design; picture render_panel " + reopened.string() + "; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expect_no_error_line(opened.log);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, placed), "");
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {"Test hook: picture saved: " + reopened.string()}), "");
}

// The other wall objects of the tab, on the back wall W1 in the front view
// as above: a wall panel with side panels (800 x 2000 mm, 500 mm from the
// wall's end), on it an add-on panel (400 x 400 mm, 600 mm from the end,
// 1200 mm up), a shelf with both sides (500 mm wide, 800 mm up) and a spot
// (one click, 1200 mm from the end, 1800 mm up). The shelf's menu shows both
// sides ticked; the order lists the four with their seed prices; the design
// saved and opened again holds them.
TEST_F(quorvane_program, APanelWithSidesTakesAnAddOnPanelAShelfWithBothSidesAndASpotFromTheWallTab)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const fs::path scene = artifacts / "wall_tab_panel_with_sides.png";
    fs::remove(scene);
    const fs::path design = dir.path() / "wall_tab_sides.xml";
    const fs::path list = dir.path() / "wall_tab_sides_list.xml";
    const std::string ok = "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; ";
    script =
        "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
        "showtab frCatWall1; wait 800; trigger aFrontView; wait 1000; " +
        wall_tab_clicks("sbWallPanelStdSides", pixel_of("std_wall", 0, 0.1525, 0.01352, 0.5),
                        pixel_of("std_wall", 0, 0.1487, 0.01893, 0.5),
                        pixel_of("std_wall", 0, 0.3571, 0.7784, 0.5)) +
        "await fMeasureObjectWall; wait 500; " + typed("fMeasureObjectWall", "eWidth", "800") +
        typed("fMeasureObjectWall", "eHeight", "2000") + typed("fMeasureObjectWall", "eDistLeft", "500") +
        typed("fMeasureObjectWall", "eDistFloor", "0") + ok +
        wall_tab_clicks("sbWallAddonPanel", pixel_of("qrv_wall_panel_std", 0, 0.1858, 0.6047, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.1689, 0.6115, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.5828, 0.777, 0.5)) +
        "await fMeasureObjectWall; wait 500; " + typed("fMeasureObjectWall", "eWidth", "400") +
        typed("fMeasureObjectWall", "eHeight", "400") + typed("fMeasureObjectWall", "eDistLeft", "600") +
        typed("fMeasureObjectWall", "eDistFloor", "1200") + ok +
        wall_tab_clicks("sbWallShelfWithSideBoth", pixel_of("qrv_wall_panel_std", 0, 0.1858, 0.3953, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.1689, 0.402, 0.5),
                        pixel_of("qrv_wall_panel_std", 0, 0.7264, 0.4155, 0.5)) +
        "await fMeasureObjectWall; wait 500; " + typed("fMeasureObjectWall", "eWidth", "500") +
        typed("fMeasureObjectWall", "eDistLeft", "600") + typed("fMeasureObjectWall", "eDistFloor", "800") +
        ok + "click frCatWall1/sbWallSpot; wait 300; " +
        click_via(pixel_of("qrv_wall_panel_std", 0, 0.8868, 0.8919, 0.5),
                  pixel_of("qrv_wall_panel_std", 0, 0.8699, 0.8986, 0.5)) +
        "await fMeasureObjectWall; wait 500; " + typed("fMeasureObjectWall", "eDistLeft", "1200") +
        typed("fMeasureObjectWall", "eDistFloor", "1800") + ok +
        "trigger aNeutralMode; wait 300; design; picture render_panel " + scene.string() +
        "; "
        "moveto render_panel " +
        pixel_of("qrv_wall_panel_std", 0, 0.4477, 0.4088, 0.5) + "; wait 300; rclickat render_panel " +
        pixel_of("qrv_wall_panel_std", 0, 0.4477, 0.4088, 0.5) +
        "; wait 800; popup; "
        "item menu_qrv_wall_shelf; wait 500; popup; closemenu; wait 300; closemenu; wait 300; "
        "trigger miExportOrderlist; await QFileDialog; type " +
        list.string() +
        "; key Return; await none; wait 500; "
        "trigger aSaveAs; await QFileDialog; wait 2000; type " +
        design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    expect_no_error_line(made.log);
    // The panel with its side panels (322 mm deep); the three hung on its
    // face (44 mm out) where typed; each its own size where nothing is typed
    // (the shelf with a side is 150 mm high).
    const std::vector<std::string> placed = {
        "Test hook: design: qrv_wall_addon_panel colour COL_A003_WIT article WA-V rotation 0.000000 at 6000,440 size "
        "4000,4000,120",
        "Test hook: design: qrv_wall_panel_std colour COL_A003_WIT article WP-SV rotation 0.000000 at 5000,0 size "
        "8000,20000,3220",
        "Test hook: design: qrv_wall_shelf colour COL_A003_WIT article WS-U rotation 0.000000 at 6000,440 size "
        "5000,1500,2500",
        "Test hook: design: qrv_wall_spot colour none article WSP-STD rotation 0.000000 at 12000,440 size 450,450,1100"};
    EXPECT_EQ(zeltest::missing_in_order(log_between(made.log, "Test hook: trigger aNeutralMode", "Test hook: picture"),
                                        placed),
              "");
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: picture saved: " + scene.string(),
                                                   "Test hook: item menu_qrv_wall_shelf"}),
              "");
    const std::vector<std::string> shelf_menu = log_between(made.log, "Test hook: item menu_qrv_wall_shelf", "closemenu");
    ASSERT_GE(shelf_menu.size(), 3u) << ::testing::PrintToString(made.log);
    EXPECT_NE(shelf_menu[2].find("Test hook: popup: UIGEN_DELETE=&Delete | "), std::string::npos) << shelf_menu[2];
    EXPECT_NE(shelf_menu[2].find("GT_LEFT=side: left"), std::string::npos) << shelf_menu[2];
    EXPECT_NE(shelf_menu[2].find("GT_RIGHT=side: right"), std::string::npos) << shelf_menu[2];

    ASSERT_TRUE(fs::exists(list));
    const auto price = [](const char* code) {
        const long long each = seed_selling_price(code);
        return std::to_string(each) + ".00 | " + std::to_string(each) + ".00";
    };
    const long long subtotal = seed_selling_price("WP-SV") + seed_selling_price("WA-V") + seed_selling_price("WS-U") +
                               seed_selling_price("WSP-STD");
    const std::vector<std::string> rows = order_list_cells(list);
    for (const char* code : {"WP-SV", "WA-V", "WS-U", "WSP-STD"}) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.find(std::string(" | ") + code + " | ") != std::string::npos &&
                   row.size() > price(code).size() && row.compare(row.size() - price(code).size(), std::string::npos, price(code)) == 0;
        })) << code << "\n" << ::testing::PrintToString(rows);
    }
    EXPECT_EQ(zeltest::missing_in_order(rows, {"Subtotal | " + std::to_string(subtotal) + ".00"}), "")
        << ::testing::PrintToString(rows);

    script = "wait 2500; design; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expect_no_error_line(opened.log);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, placed), "");
}

// The Kalder drawer block from the frame's button, clicked into the right
// module of a 38 mm run in the program's front view. The mouse point is the
// block's top: 295 mm high, it goes in just under a shelf where the next
// shelf lies a shelf step lower (shelves at y 330 and 403 in the panel, about
// 400 mm apart). It stands in the module with its two grips, saved and
// opened again it is still there, and the printed order lists it at the
// seed's 186.
TEST_F(quorvane_program, AKalderDrawerBlockClickedUnderAShelfStandsInItsModuleWithItsGripsAndIsPrinted)
{
    const fs::path front = english_with_picture("kalder_drawer_block_front.png");
    const fs::path design = dir.path() / "kalder_drawer_block.xml";
    const fs::path list = dir.path() / "kalder_drawer_block_list.xml";
    const fs::path list_again = dir.path() / "kalder_drawer_block_list_again.xml";
    const fs::path pdf = home / "kalder_drawer_block.pdf";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "showtab frCatRundvik1; wait 800; " +
             kalder_run_from_frame_steps("") + "click frCatKalder1/sbVariableDrawerBlock; wait 300; " +
             click_via(pixel_of("qrv_kalder_module", 1, 0.4724, 0.3664, 0.5),
                       pixel_of("qrv_kalder_module", 1, 0.504, 0.3637, 0.5)) +
             "wait 800; "
             "rclickat render_panel " +
             pixel_of("qrv_kalder_module", 1, 0.504, 0.3637, 0.5) +
             "; wait 500; status; "
             "nested qrv_kalder_variable_size_drawerblock; nested qrv_grip_internal; nested qrv_grip_knob; "
             "nested qrv_kalder_shelf; "
             "picture render_panel " +
             front.string() + "; " + order_list_and_print_steps(list, pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    // Each nested object's world x, y and its height.
    struct placed
    {
        std::string what;
        int x = 0;
        int y = 0;
        int height = 0;
    };
    std::vector<placed> blocks;
    std::vector<placed> grips;
    std::vector<placed> shelves;
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        if (const std::size_t at = line.find("Test hook: nested: "); at != std::string::npos &&
                                                                     line.find("nested: no ") == std::string::npos) {
            placed p{line.substr(at + 19)};
            const std::size_t numbers = p.what.find(" at ");
            EXPECT_EQ(std::sscanf(p.what.c_str() + numbers, " at %d,%d,%*d size %*d,%d", &p.x, &p.y, &p.height), 3)
                << p.what;
            if (p.what.rfind("qrv_kalder_variable_size_drawerblock in ", 0) == 0) {
                blocks.push_back(p);
            } else if (p.what.find(" in qrv_kalder_variable_size_drawerblock ") != std::string::npos) {
                grips.push_back(p);
            } else if (p.what.rfind("qrv_kalder_shelf in qrv_kalder_module ", 0) == 0) {
                shelves.push_back(p);
            }
        }
    }
    ASSERT_EQ(blocks.size(), 1u) << ::testing::PrintToString(made.log);
    const placed& block = blocks[0];
    EXPECT_EQ(block.what.rfind("qrv_kalder_variable_size_drawerblock in qrv_kalder_module ", 0), 0u) << block.what;
    EXPECT_EQ(block.what.find(" error "), std::string::npos) << block.what;
    EXPECT_EQ(block.height, 2950);
    // Between the two shelves of its module it was clicked between: the
    // nearest shelf under it ends at or below its bottom, the nearest over
    // it starts at or above its top, and the pointer (about 895 mm up) was
    // within 40 mm of its top.
    int under = -1;
    int over = 1 << 30;
    for (const placed& shelf : shelves) {
        if (shelf.x != block.x) {
            continue;
        }
        if (shelf.y < block.y) {
            under = std::max(under, shelf.y + shelf.height);
        } else {
            over = std::min(over, shelf.y);
        }
    }
    EXPECT_GE(block.y, under) << block.what;
    EXPECT_GE(under, 0) << "a shelf under the block";
    EXPECT_LE(block.y + block.height, over) << block.what;
    EXPECT_NEAR(block.y + block.height, 8950, 400) << block.what;
    // Two recessed grips (white is a melamine colour), one in the notch of
    // each front (a recessed grip keeps no distance from the front's edge):
    // the upper 40 + (2950 - 40) / 2 up, the lower its own 41 mm under the
    // lower front's top at (2950 - 40) / 2.
    ASSERT_EQ(grips.size(), 2u) << ::testing::PrintToString(made.log);
    std::vector<int> grip_heights;
    for (const placed& g : grips) {
        EXPECT_EQ(g.what.rfind("qrv_grip_internal in ", 0), 0u) << g.what;
        grip_heights.push_back(g.y - block.y);
    }
    std::sort(grip_heights.begin(), grip_heights.end());
    EXPECT_EQ(grip_heights, (std::vector<int>{1455 - 410, 1495}));
    EXPECT_TRUE(fs::exists(front));

    ASSERT_TRUE(fs::exists(list)) << made.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    // The run as before (three uprights at 118, six 38 mm shelves a module at 46, two bottom
    // plates at 64 with their charge of 120) with the block at 186 and its two grips at 4:
    // 8 + 354 + 552 + 128 + 240 + 186 = 1468.
    EXPECT_EQ(zeltest::missing_in_order(
                  rows, {"|   2 |GR-INTERNAL||Charge: Recessed grip - Natural aluminium|Z003|",
                         "|   3 |KS-FC|I012|", "|  12 |KA-SH|I003|38mm shelf|| 855  x   38  x  505 |    46.00|   552.00",
                         "|   1 |KA-DB|I012|Kalder Block of variable-size drawers|| 855  x  295  x  505 |   186.00|"
                         "   186.00",
                         "||||Subtotal||||  1468.00"}),
              "")
        << all;
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;

    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string printed = printed_text(pdf);
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    EXPECT_NE(printed.find("KA-DB"), std::string::npos) << printed;
    const printed_amounts amounts = printed_amounts_of(printed);
    EXPECT_EQ(amounts.rows, 6) << printed;
    EXPECT_DOUBLE_EQ(amounts.rows_total, amounts.subtotal) << printed;
    EXPECT_DOUBLE_EQ(amounts.subtotal, 1468.0) << printed;

    script = "wait 2500; trigger miExportOrderlist; await QFileDialog; type " + list_again.string() +
             "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(list_again)) << opened.output;
    EXPECT_EQ(order_list_rows(zeltest::read_file(list_again)), rows);
}


// Two Kalder runs joined at the room's corner from the Kalder frame, as a
// user does it: a 38 mm run 1800 mm wide against the back wall from the left
// wall, then a second one clicked beside the left wall (the tool turns it
// with its back to that wall), 1800 mm wide, 0 from the back and left walls.
// They meet at a right angle and a Kalder corner module joins them, L square
// at the room's corner, each run giving up the corner's leg. In the left
// run's front view a drawer block, a glass shelf and a front shoe rack are
// clicked in, in the back run's a shelf and a rod with a hanger. Saved and
// opened again, the design gives the same order list; printed, every row
// of the PDF has the seed catalogue's price of its article (read from the
// seed SQL), its amount is count times price, and the rows add up to the
// printed subtotals.
TEST_F(quorvane_program, TwoKalderRunsPlacedFromTheFrameAtTheCornerAreJoinedFilledSavedAndPrinted)
{
    const fs::path plan = english_with_picture("kalder_corner_plan.png");
    const fs::path back_front = artifacts / "kalder_corner_back_front.png";
    const fs::path left_front = artifacts / "kalder_corner_left_front.png";
    for (const fs::path& p : {back_front, left_front}) {
        fs::remove(p);
    }
    const fs::path design = dir.path() / "kalder_corner.xml";
    const fs::path list = dir.path() / "kalder_corner_list.xml";
    const fs::path list_again = dir.path() / "kalder_corner_list_again.xml";
    const fs::path pdf = home / "kalder_corner.pdf";
    // The frame's product (none: the one armed already) clicked in at the front view's point.
    const auto place_in_front = [](const std::string& button, const std::string& at) {
        return (button.empty() ? std::string() : "click frCatKalder1/" + button + "; wait 300; ") +
               click_from(at) +
               "wait 800; "
               "rclickat render_panel " +
               at + "; wait 500; ";
    };
    // In the plan the corner stands at x 431 … 552, the back run's module at x 555 … 612,
    // y 57 … 110, the left run's at x 431 … 484, y 184 … 241 (kalder_corner_plan.png). In the
    // left run's front view its module spans x 569 … 651, shelves at y 107 and 160; in the back
    // run's it spans x 569 … 651 too.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "showtab frCatRundvik1; wait 800; click frCatKalder1/rb38mm; " +
             kalder_run_clicked_steps("610 126", "612 127", "") +
             kalder_run_clicked_steps("418 274", "420 276", "") +
             "status; design; nested qrv_kalder_corner_bottom_plate; picture render_panel " + plan.string() +
             "; " + front_view_of_steps("457 208") +
             place_in_front("sbVariableDrawerBlock", pixel_of("qrv_kalder_module", 0, 0.963, 0.8245, 0.5)) +
             place_in_front("sbGlassShelf", pixel_of("qrv_kalder_module", 0, 0.963, 0.4427, 0.5)) +
             "click frCatKalder1/sbShoerackKalder; wait 300; popup; item miShoerackFront; wait 300; " +
             place_in_front("", pixel_of("qrv_kalder_module", 0, 0.963, 0.07191, 0.5)) +
             "picture render_panel " + left_front.string() + "; " + front_view_of_steps("584 84") +
             place_in_front("sbCabShelf", pixel_of("qrv_kalder_module", 1, 0.5, 0.6118, 0.5)) +
             "click frCatKalder1/sbCabRod; wait 300; " +
             click_from(pixel_of("qrv_kalder_module", 1, 0.5, 0.9172, 0.5)) + "wait 800; " +
             click_from(pixel_of("qrv_kalder_module", 1, 0.525, 0.9063, 0.5)) +
             "wait 800; rclickat render_panel " + pixel_of("qrv_kalder_module", 1, 0.525, 0.9063, 0.5) +
             "; wait 500; "
             "picture render_panel " +
             back_front.string() +
             "; "
             "nested qrv_kalder_variable_size_drawerblock; nested qrv_kalder_glass_shelf; "
             "nested qrv_kalder_shoerack_variable; nested qrv_kalder_rod; nested qrv_clothes_hanger; " +
             order_list_and_print_steps(list, pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    for (const std::string& line : made.log) {
        EXPECT_EQ(line.find("[1]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
    }
    const logged_design logged = logged_design_of(made.log);
    for (const std::string& what : logged.nested_lines) {
        EXPECT_EQ(what.find(" error "), std::string::npos) << what;
    }
    std::map<std::string, int> nested = logged.nested;
    EXPECT_GT(expect_joined_at_the_corner(logged.top, "qrv_kalder_corner_module", "qrv_kalder_interior"), 0);
    EXPECT_EQ(nested["qrv_kalder_corner_bottom_plate in qrv_kalder_corner_module"], 1);
    for (const char* part : {"qrv_kalder_variable_size_drawerblock", "qrv_kalder_glass_shelf",
                             "qrv_kalder_shoerack_variable", "qrv_kalder_rod"}) {
        EXPECT_EQ(nested[std::string(part) + " in qrv_kalder_module"], 1) << part;
    }
    EXPECT_EQ(nested["qrv_clothes_hanger in qrv_kalder_rod"], 1);
    for (const fs::path& p : {plan, left_front, back_front}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }

    // The order list: the runs, each with what was clicked in, and the corner's section.
    ASSERT_TRUE(fs::exists(list)) << made.output;
    const std::vector<std::string> rows = order_list_rows(zeltest::read_file(list));
    std::string all;
    for (const std::string& row : rows) {
        all += row + "\n";
    }
    for (const char* code : {"|KA-DB|", "|KA-GS|", "|KA-SR|", "|KA-ROD|", "|KA-CBP-S|", "|KA-CBP-L|", "|CS-STD|",
                             "|CSS-STD|", "|CSL-STD|", "|GR-INTERNAL|"}) {
        EXPECT_NE(all.find(code), std::string::npos) << code << "\n" << all;
    }
    EXPECT_EQ(all.find("on request"), std::string::npos) << all;
    // The corner takes the runs' line: its shelves are 38 mm thick like theirs.
    int corner_shelf_rows = 0;
    for (const std::string& row : rows) {
        if (row.find("|CSS-STD|") != std::string::npos || row.find("|CSL-STD|") != std::string::npos) {
            ++corner_shelf_rows;
            EXPECT_NE(row.find(" x   38  x "), std::string::npos) << row;
        }
    }
    EXPECT_EQ(corner_shelf_rows, 2) << all;

    // The printed rows against the seed SQL: price, count times price, and the sum.
    ASSERT_TRUE(fs::exists(pdf)) << made.output;
    const std::string printed = printed_text(pdf);
    EXPECT_EQ(raw_keys(printed), std::vector<std::string>{}) << printed;
    double rows_total = 0.0;
    double subtotals = 0.0;
    int numbered = 0;
    std::set<std::string> codes;
    for (const std::vector<std::string>& w : lines_of_words(printed)) {
        if (w.size() >= 5 && std::regex_match(w[0], std::regex("[0-9]+\\.[A-Z](-[A-Z])?"))) {
            ++numbered;
            const std::string code = w[2];
            codes.insert(code);
            const double price = std::stod(w[w.size() - 2]);
            const double amount = std::stod(w.back());
            EXPECT_DOUBLE_EQ(price, seed_price_of(code)) << code;
            EXPECT_DOUBLE_EQ(amount, std::stoi(w[1]) * seed_price_of(code)) << code;
            rows_total += amount;
        } else if (w.size() == 2 && w[0] == "Subtotal") {
            subtotals += std::stod(w[1]);
        }
    }
    EXPECT_GE(numbered, 15) << printed;
    EXPECT_DOUBLE_EQ(rows_total, subtotals) << printed;
    for (const char* code : {"KA-DB", "KA-GS", "KA-SR", "KA-ROD", "KA-SH", "KS-FC", "KA-CBP-S", "KA-CBP-L"}) {
        EXPECT_EQ(codes.count(code), 1u) << code << " is not printed:\n" << printed;
    }

    // Opened again, the design gives the same order list, and saved again the same objects.
    const fs::path again = dir.path() / "kalder_corner_again.xml";
    script = "wait 2500; trigger miExportOrderlist; await QFileDialog; type " + list_again.string() +
             "; key Return; await none; wait 500; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             again.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    ASSERT_TRUE(fs::exists(list_again)) << opened.output;
    EXPECT_EQ(order_list_rows(zeltest::read_file(list_again)), rows);
    ASSERT_TRUE(fs::exists(again)) << opened.output;
    EXPECT_EQ(saved_objects_of(again), saved_objects_of(design));
    EXPECT_GT(saved_objects_of(design).size(), 100u);
}

} // namespace main_quorvane_program_test

namespace main_quorvane_program_test {

// A low Rundvik run through the window: one module 1000 mm wide and 998 mm
// high (the line's raster) against the back wall of the room the program
// starts with (4000 x 3000 mm, 2500 mm high) brings the low-interior
// assistant's icon into the main view's row. Its icon clicked as a user
// does opens the assistant's window; "Place top panel" opens the roof
// measuring dialog on an extended roof of the line's 22 mm top-panel board
// over the run (as wide as the run, its depth 505 mm + 130 mm = 635 mm, on
// its top at 998 mm: 2500 - 998 - 22 = 1480 mm to the ceiling, 3000 - 635 =
// 2365 mm to the front wall, 4000 - 1000 = 3000 mm to the right one); OK
// lays it there in one undo step and the icon goes, as the tops are covered;
// undo brings the icon back, redo takes it away again. The order list
// prices the roof's board (the 700 mm board: the roof is deeper than 500 mm)
// at its seed price times 0.7 (a white piece shorter than 1300 mm); saved
// and opened again, the roof is there, the icon is not, and the order list
// is the same.
TEST_F(quorvane_program, TheLowInteriorAssistantsPlaceTopPanelLaysAnExtendedRoofOverALowRunInOneUndoStep)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    fs::create_directories(artifacts);
    const std::vector<std::string> shots{"lowboard_icon", "lowboard_assistant", "lowboard_roof_dialog",
                                         "lowboard_roof_placed", "lowboard_reopened"};
    for (const std::string& s : shots) {
        fs::remove(artifacts / (s + ".png"));
    }
    const fs::path design = dir.path() / "lowboard.xml";
    const fs::path list_made = dir.path() / "lowboard_list_made.xml";
    const fs::path list_opened = dir.path() / "lowboard_list_opened.xml";
    const std::string export_list = "menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
                                    "await QFileDialog; type ";
    script = "wait 1500; " + catalogueruns::start_steps +
             catalogueruns::run_steps("frCatRundvik1", "sbInteriorPrecise", "", 1000, 0, catalogueruns::back_wall_spot, 998) +
             "design; icons; screen lowboard_icon; clickicon qrv_lowboard_assistant; await fAssistant; wait 800; "
             "shot lowboard_assistant; texts lowboard_assistant.txt; "
             "click fAssistant/ACTION_PLACE_TOPPANEL; await FormMeasureRoof; wait 800; "
             "value FormMeasureRoof/eWidth; value FormMeasureRoof/eHeight; value FormMeasureRoof/eDepth; "
             "value FormMeasureRoof/eDistLeft; value FormMeasureRoof/eDistRight; "
             "value FormMeasureRoof/eDistBack; value FormMeasureRoof/eDistFront; "
             "value FormMeasureRoof/eDistCeiling; value FormMeasureRoof/eDistFloor; shot lowboard_roof_dialog; "
             "click FormMeasureRoof/sbOK; await fAssistant; wait 500; click fAssistant/sbOK; await none; wait 800; "
             "design; icons; screen lowboard_roof_placed; "
             "trigger aUndo; wait 800; design; icons; trigger aRedo; wait 800; design; icons; " +
             export_list + list_made.string() + "; key Return; await none; wait 500; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("", -1);
    EXPECT_EQ(made.status, 0) << made.output;
    expect_no_errors_but_the_views(made, "await timed out");

    const std::string run_line =
        "design: qrv_rundvik_interior colour COL_A003_WIT article VI22-RUN rotation 0.000000 at 0,0 size 10000,9980,5050";
    const std::string roof_line =
        "design: qrv_extended_roof colour COL_A003_WIT article RF22-070 rotation 0.000000 at 0,0 size 10000,220,6350";
    const std::vector<std::string> alone{run_line};
    const std::vector<std::string> covered{run_line, roof_line};
    const std::string icon = "icons: qrv_lowboard_assistant at ";
    const auto icons_at = [&](int n) {
        const std::vector<std::string> a = step_answers(made.log, "icons", "icons", n);
        return a.size() == 1 ? a[0] : std::string("(no answer)");
    };
    EXPECT_EQ(step_answers(made.log, "design", "design", 1), alone);
    EXPECT_EQ(icons_at(1).rfind(icon, 0), 0u) << icons_at(1);
    EXPECT_EQ(step_answers(made.log, "design", "design", 2), covered);
    EXPECT_EQ(icons_at(2), "icons: none") << "the tops are covered: the assistant has gone";
    EXPECT_EQ(step_answers(made.log, "design", "design", 3), alone) << "undo takes the roof in one step";
    EXPECT_EQ(icons_at(3).rfind(icon, 0), 0u) << icons_at(3);
    EXPECT_EQ(step_answers(made.log, "design", "design", 4), covered);
    EXPECT_EQ(icons_at(4), "icons: none");
    EXPECT_EQ(zeltest::missing_in_order(
                  made.log, {"Test hook: clickicon qrv_lowboard_assistant: at ",
                             "Test hook: click fAssistant/ACTION_PLACE_TOPPANEL",
                             "Test hook: value FormMeasureRoof/eWidth: 1000",
                             "Test hook: value FormMeasureRoof/eHeight: 22",
                             "Test hook: value FormMeasureRoof/eDepth: 635",
                             "Test hook: value FormMeasureRoof/eDistLeft: 0",
                             "Test hook: value FormMeasureRoof/eDistRight: 3000",
                             "Test hook: value FormMeasureRoof/eDistBack: 0",
                             "Test hook: value FormMeasureRoof/eDistFront: 2365",
                             "Test hook: value FormMeasureRoof/eDistCeiling: 1480",
                             "Test hook: value FormMeasureRoof/eDistFloor: 998",
                             "Test hook: click FormMeasureRoof/sbOK", "Test hook: click fAssistant/sbOK"}),
              "");

    // The assistant's window as the user saw it: its title names the run, its two actions.
    const std::string texts = zeltest::read_file(artifacts / "lowboard_assistant.txt");
    for (const char* shown : {"lblAssistantTitle text\t_low interior found without top panel: Cabinet 22 mm",
                              "memAssistantInfo value\t- _Interior with no roof and un-finished side-tops detected",
                              "ACTION_PLACE_TOPPANEL text\t_Place top panel",
                              "ACTION_EDGEBAND_TOPS text\t_Make tops finished"}) {
        EXPECT_NE(texts.find(shown), std::string::npos) << shown << "\n" << texts;
    }

    // The order list: the roof's board at its seed price, times the 0.7 of a
    // melamine piece shorter than 1300 mm (the roof is 1000 mm long).
    ASSERT_TRUE(fs::exists(list_made));
    const std::vector<std::string> rows = order_list_cells(list_made);
    const long long cents = std::llround(std::stod(seed_price("RF22-070")) * 100 * 0.7);
    ASSERT_GT(cents, 0);
    std::ostringstream amount;
    amount << cents / 100 << "." << std::setw(2) << std::setfill('0') << cents % 100;
    const std::string priced = amount.str() + " | " + amount.str();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.find(" | 1 | RF22-070 | ") != std::string::npos && r.find("22  x 1000  x  635") != std::string::npos &&
               r.size() >= priced.size() && r.substr(r.size() - priced.size()) == priced;
    })) << priced << "\n" << ::testing::PrintToString(rows);
    for (const std::string& r : rows) {
        EXPECT_TRUE(raw_keys(r).empty()) << r;
    }

    // Opened again: the run and its roof, no assistant, the same order list.
    ASSERT_TRUE(fs::exists(design));
    script = "wait 2500; design; icons; screen lowboard_reopened; " + export_list + list_opened.string() +
             "; key Return; await none; wait 500; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    expect_no_errors_but_the_views(opened, "await timed out");
    EXPECT_EQ(step_answers(opened.log, "design", "design", 1), covered);
    EXPECT_EQ(step_answers(opened.log, "icons", "icons", 1), std::vector<std::string>{"icons: none"});
    ASSERT_TRUE(fs::exists(list_opened));
    EXPECT_EQ(order_list_cells(list_opened), rows);
    for (const std::string& s : shots) {
        EXPECT_TRUE(fs::exists(artifacts / (s + ".png"))) << s;
    }
}

} // namespace main_quorvane_program_test
