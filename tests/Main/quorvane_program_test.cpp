// The program ZEL2 started as a process on the staged installation, with the
// real catalogue plug-in: its window shows the seven catalogue pages with
// their category tabs in order, translated, the first category of each page as
// the catalogue names it (a picture of the window is kept under the build
// folder), and batch runs whose drawings folder cannot be used end with a
// message and a failure status.
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace main_quorvane_program_test {

namespace fs = std::filesystem;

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
        // An X server of its own: a scripted run types keys that no other window may take.
        command << " '" << ZEL_TEST_FIXTURES_DIR "/../support/own_display.sh' timeout 180 '" << ZEL2_PROGRAM << "' "
                << arguments << " > '" << output.string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
        result.log = zeltest::log_file_lines(root / "logs" / "debug.log");
        fs::remove(root / "logs" / "debug.log");
        std::ifstream in(output);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    // ZEL2_TEST_SCRIPT of the next run; none when empty.
    std::string script;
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
                    "Test hook: page Brantel: Hangkasten (shown)", "Test hook: page Pellam: Pellam commode (shown)",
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
    script = "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 717 70; wait 300; clickat render_panel 717 70; await fInteriorMeasure; wait 500; "
             "click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; design; "
             "click frRundvikPaneling1/swatch_COL_A001_ZWART; wait 500; clickat render_panel 717 110; wait 800; "
             "design; trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; "
                               "key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_EQ(zeltest::missing_in_order(
                  placed.log, {"Test hook: click fInteriorMeasure/sbOK",
                               "Test hook: design: qrv_end_side colour COL_A003_WIT article ES22-070 rotation 0.000000 at ",
                               "Test hook: clickat render_panel 717 110",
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
}

// Exit chosen while the measuring dialog of a placing is still open (a
// script can, a user's menu is blocked by the dialog): the dialog is cancelled
// first, nothing is placed, and the program then ends orderly, where it used
// to free the plug-in under the dialog's message loop and crash.
TEST_F(quorvane_program, ExitWithTheMeasuringDialogOpenCancelsItAndEndsOrderly)
{
    set_language("English");
    script = "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frRundvikPaneling1; wait 800; "
             "click frRundvikPaneling1/sbEndSide; wait 500; item mi22mm; wait 500; "
             "moveto render_panel 717 70; wait 300; clickat render_panel 717 70; await fInteriorMeasure; wait 500; "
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
    script = floor_panel_placing(600, 250) +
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
    script = floor_panel_placing(600, 250) +
             "click fInteriorMeasure/sbOK; await none; wait 800; design; pixel render_panel 630 280; "
             "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit; await QMessageBox; "
                               "key N; await none";
    const run_result placed = run("", -1);
    EXPECT_EQ(placed.status, 0) << placed.output;
    EXPECT_NE(floor_panel_line(placed.log).find(" colour COL_A003_WIT "), std::string::npos)
        << floor_panel_line(placed.log);
    ASSERT_TRUE(fs::exists(design)) << zeltest::missing_in_order(placed.log, {"Test hook: key Return"});

    script = "wait 2500; design; picture render_panel " + plan.string() +
             "; pixel render_panel 630 280; trigger aPerspectiveView; await QDialog; wait 2000; picture Form3D " +
             window_3d.string() + "; key Escape; await none; trigger aExit";
    const run_result opened = run("'" + design.string() + "'", -1);
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_NE(floor_panel_line(opened.log).find(" colour COL_A003_WIT "), std::string::npos)
        << floor_panel_line(opened.log);
    const auto pixel = std::find_if(opened.log.begin(), opened.log.end(), [](const std::string& l) {
        return l.find("Test hook: pixel render_panel 630 280: ") != std::string::npos;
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

// Tools > Extra articles as a user meets it: a loose shelf added opens the
// edit dialog with its line as a choice (the lines whose policy the catalogue
// holds), translated; a loose board added gets its board chosen from the
// list with the mouse, which brings its colour, sizes and edge bands, and OK
// puts it into the design's list. No text shows a raw name or key.
TEST_F(quorvane_program, ExtraArticlesAreEditedInTheirPropertyEditors)
{
    set_language("English");
    artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts";
    for (const char* name : {"eo_shelf.txt", "eo_board.txt"}) {
        fs::remove(fs::path(ZEL_BINARY_DIR) / "artifacts" / name);
    }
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
    for (const std::string& line : r.log) {
        // The menu over the OpenGL view logs Qt's context warnings; the view's own matter.
        const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                    line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
        EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
        EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
        EXPECT_EQ(line.find("await timed out: fE"), std::string::npos) << line;
    }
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
    script = "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frCatBrantelHanging1; wait 800; geometry " +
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
        if (name.rfind("sbGrip", 0) == 0 || name.rfind("sbKrellin", 0) == 0 || name == "sbGrooves") {
            ++grip_hints;
            EXPECT_EQ(hint.find("ODN_"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(grip_hints, 28);
    ASSERT_TRUE(fs::exists(window));
    EXPECT_GT(fs::file_size(window), 10000u);
}

} // namespace main_quorvane_program_test
