// The commodes in the program ZEL2 on the staged installation, through its
// window with the mouse and keys: on the Pellam page two closed commodes are
// placed against the back wall of a room, the first one's top plate widened
// over the second and split again, the first commode coloured as a whole,
// the order printed with each commode's corpus line, information table and
// top-plate charge at the seed's prices, the design saved and opened again
// with the same commodes, and undo walks every step back. A commode takes
// its doors, a drawer and its glass plate from the frame, and a headboard
// panel from the frame stands at the head of a bed. A Dalent commode
// on a wall plateau, read from a design fixture, opens, draws and prints.
// A Sennet bookshelf from its page beside the commode's takes its door, back
// panel and top glass, is printed, saved and opened again.
#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <regex>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace main_commode_program_test {

namespace fs = std::filesystem;

struct run_result
{
    int status;
    std::vector<std::string> log;
    std::string output;
};

class commode_program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        fs::create_directories(root);
        fs::create_directories(home);
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n";
        fs::create_directories(artifacts);
    }

    // Runs the program with the arguments and the script, on an X server of its own.
    run_result run(const std::string& arguments) const
    {
        const fs::path output = dir.path() / "output.txt";
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
                << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "' ZEL2_TEST_SCRIPT='"
                << script << "' ZEL2_TEST_ARTIFACTS='" << artifacts.string() << "' '" ZEL_TEST_FIXTURES_DIR
                << "/../support/own_display.sh' timeout 180 '" << ZEL2_PROGRAM << "' " << arguments << " > '"
                << output.string() << "' 2>&1";
        const int raw = std::system(command.str().c_str());
        run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
        result.log = zeltest::log_file_lines(root / "logs" / "debug.log");
        fs::remove(root / "logs" / "debug.log");
        std::ifstream in(output);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    // The log lines holding the text, from "Test hook: " on.
    static std::vector<std::string> hooks(const run_result& r, const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : r.log) {
            if (const std::size_t at = line.find("Test hook: " + text); at != std::string::npos) {
                found.push_back(line.substr(at));
            }
        }
        return found;
    }
    // No error line but Qt's context warnings of a menu over the OpenGL view, no step that found nothing.
    static void expect_clean(const run_result& r)
    {
        for (const std::string& line : r.log) {
            const bool menu_over_view = line.find("Qt: QOpenGLContext::makeCurrent") != std::string::npos ||
                                        line.find("Qt: QRhiGles2: Failed to make context current") != std::string::npos;
            EXPECT_TRUE(menu_over_view || line.find("[1]") == std::string::npos) << line;
            EXPECT_EQ(line.find("Test hook: no "), std::string::npos) << line;
            EXPECT_EQ(line.find("await timed out"), std::string::npos) << line;
        }
    }
    static std::string text_of_pdf(const fs::path& pdf)
    {
        return zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    }
    // The lines of a text, each run of blanks squeezed to one.
    static std::vector<std::string> squeezed_lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::string squeezed;
            for (char c : line) {
                if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) {
                    squeezed += c;
                }
            }
            lines.push_back(squeezed);
        }
        return lines;
    }
    // File > Print of the order document alone to a PDF file.
    static std::string print_to(const fs::path& pdf)
    {
        return "trigger aPrint; await fPrint; click fPrint/cbDrawings; choose fPrint/cbPrinters PDF file; wait 700; "
               "click fPrint/sbPrint; await QFileDialog; type " +
               pdf.string() + "; key Return; await none; wait 500; ";
    }
    static std::string picture(const std::string& widget, const fs::path& file)
    {
        return "picture " + widget + " " + file.string() + "; ";
    }

    std::string script;
    zeltest::temp_dir dir{"commodeprogram"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
    fs::path artifacts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "commodes";
};

// A closed commode of 900 mm against the back wall of the 3500 mm room,
// typed into the measuring dialog: its left distance is the one to the
// wall or to the commode before it.
std::string commode_steps()
{
    return "click frCatPellamCommode1/sbCommode; wait 300; moveto render_panel 610 126; wait 300; "
           "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
           "click fInteriorMeasure/eWidth; key SelectAll; type 900; key Tab; "
           "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
           "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
           "click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// The context menu of the first commode's top plate in the plan view, and the entry.
std::string top_plate_menu(const std::string& entry)
{
    return "moveto render_panel 470 77; wait 300; rclickat render_panel 470 76; wait 800; "
           "item menu_qrv_pellam_commode_top_plate; wait 500; " +
           entry + "; wait 800; ";
}

TEST_F(commode_program, APellamCommodeIsPlacedWidenedSplitColouredPrintedSavedAndUndoneFromThePellamPage)
{
    for (const char* name : {"pellam_page.png", "pellam_placed.png", "pellam_widened.png", "pellam_coloured.png",
                             "pellam_front.png", "pellam_reopened.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path list = dir.path() / "pellam_order.xml";
    const fs::path pdf = home / "pellam_order.pdf";
    const fs::path design = dir.path() / "pellam_commodes.xml";
    const std::string parts = "design; nested qrv_pellam_commode_top_plate; nested qrv_pellam_commode_module; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatPellamCommode1; wait 800; " +
             picture("frCatPellamCommode1", artifacts / "pellam_page.png") +
             "click frCatPellamCommode1/rgTopThickness_1; wait 300; " + commode_steps() + commode_steps() +
             parts + picture("render_panel", artifacts / "pellam_placed.png") + top_plate_menu("popup") +
             "key Escape; key Escape; wait 300; " + top_plate_menu("item UICM_WIDEN; wait 500; item GT_RIGHT") +
             parts + picture("render_panel", artifacts / "pellam_widened.png") + top_plate_menu("item UICM_SPLIT") +
             parts +
             // The whole first commode in oak: a swatch, then the colour menu's entry of the commode.
             "showtab frCatPellamCommode1/tsColors; wait 500; click frCatPellamCommode1/swatch_COL_B105_BARDOLINO_EIKEN; "
             "wait 300; moveto render_panel 470 77; wait 300; rclickat render_panel 470 76; wait 800; "
             "item color_qrv_pellam_commode_interior; wait 500; item UIGEN_COLOR_ALL; wait 800; " +
             parts + picture("render_panel", artifacts / "pellam_coloured.png") +
             "trigger aFrontView; wait 1200; " + picture("render_panel", artifacts / "pellam_front.png") +
             "trigger aTopView; wait 800; menu miFile; wait 500; item miSubExport; wait 500; item miExportOrderlist; "
             "await QFileDialog; type " +
             list.string() + "; key Return; await none; wait 500; " + print_to(pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; " + parts +
             "trigger aUndo; wait 800; " + parts + "trigger aUndo; wait 800; " + parts + "trigger aUndo; wait 800; " +
             parts + "trigger aUndo; wait 800; " + parts + "trigger aUndo; wait 800; " + parts +
             "room; trigger aExit; await QMessageBox; key N; await none";
    const run_result built = run("");
    ASSERT_EQ(built.status, 0) << built.output;
    expect_clean(built);

    // The page, then two commodes side by side, each 900 wide and 896 high
    // (the default 4.5 drawers), on legs with a plate of 22 mm.
    const std::string first = "Test hook: design: qrv_pellam_commode_interior colour COL_A003_WIT article PC-CORPUS "
                              "rotation 0.000000 at 0,0 size 9000,8960,4100";
    const std::string second = "Test hook: design: qrv_pellam_commode_interior colour COL_A003_WIT article PC-CORPUS "
                               "rotation 0.000000 at 9000,0 size 9000,8960,4100";
    const std::string oak_first = "Test hook: design: qrv_pellam_commode_interior colour COL_B105_BARDOLINO_EIKEN "
                                  "article PC-CORPUS rotation 0.000000 at 0,0 size 9000,8960,4100";
    const auto plate = [](const char* colour, int x, int width) {
        return std::string("Test hook: nested: qrv_pellam_commode_top_plate in qrv_pellam_commode_interior colour ") +
               colour + " article PC-TOP at " + std::to_string(x) + ",8960,0 size " + std::to_string(width) +
               ",220,4100";
    };
    const std::string own_plates[] = {plate("COL_A003_WIT", 0, 9000), plate("COL_A003_WIT", 9000, 9000)};
    const std::string wide_plates[] = {plate("COL_A003_WIT", 0, 18000), plate("COL_A003_WIT", 9000, 9000)};
    EXPECT_EQ(zeltest::missing_in_order(
                  built.log,
                  {"Test hook: picture saved: " + (artifacts / "pellam_page.png").string(), first, second,
                   own_plates[0], own_plates[1],
                   "Test hook: popup: UIGEN_DELETE=&Delete | >UICM_WIDEN=Widen | UICM_SPLIT=Split | "
                   "UIGEN_SET_DISTANCE_TO=Set distance to…",
                   // Widened: the first plate over both, the second hidden under it at its own width.
                   "Test hook: item GT_RIGHT", wide_plates[0], wide_plates[1],
                   // Split: each commode its own plate again.
                   "Test hook: item UICM_SPLIT", own_plates[0], own_plates[1],
                   // Coloured: the first commode, its plate and its module in oak, the second as it was.
                   "Test hook: item UIGEN_COLOR_ALL", oak_first, second, plate("COL_B105_BARDOLINO_EIKEN", 0, 9000),
                   "Test hook: nested: qrv_pellam_commode_module in qrv_pellam_commode_interior colour "
                   "COL_B105_BARDOLINO_EIKEN",
                   "Test hook: trigger aSaveAs", oak_first, second}),
              "");
    // The module stands on its 190 mm legs, 22 mm in from each side, 10 mm shallower for the fronts.
    const std::vector<std::string> modules = hooks(built, "nested: qrv_pellam_commode_module");
    ASSERT_FALSE(modules.empty());
    EXPECT_NE(modules.front().find(" at 220,190,0 size 8560,8770,4000"), std::string::npos) << modules.front();

    // Undo walks the steps back: the colour, the split, the widening, the second commode, the first.
    const std::vector<std::string>& log = built.log;
    const auto after_save = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Test hook: trigger aSaveAs") != std::string::npos;
    });
    ASSERT_NE(after_save, log.end());
    const std::vector<std::string> undone(after_save, log.end());
    EXPECT_EQ(zeltest::missing_in_order(undone, {"Test hook: trigger aUndo", first, second, own_plates[0],
                                                 "Test hook: trigger aUndo", wide_plates[0], wide_plates[1],
                                                 "Test hook: trigger aUndo", own_plates[0], own_plates[1],
                                                 "Test hook: trigger aUndo", first, "Test hook: trigger aUndo"}),
              "");
    std::size_t designs_after_last_undo = 0;
    for (auto it = std::find_if(undone.rbegin(), undone.rend(),
                                [](const std::string& l) { return l.find("Test hook: trigger aUndo") != std::string::npos; });
         it != undone.rbegin(); --it) {
        designs_after_last_undo += (it - 1)->find("Test hook: design: ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(designs_after_last_undo, 0u) << "the design is empty again";
    // The page switch kept the history: the square room's own step is still one undo further back.
    EXPECT_EQ(zeltest::missing_in_order(
                  undone, {"Test hook: room: mode 2, undo on, redo on, walls W1=35000 W2=35000 W3=35000 W4=35000"}),
              "");

    // The order: each commode a lettered block, its table, its corpus line
    // (the commode 10 mm shallower), the 22 mm plate's charge and the plate,
    // at the seed's prices; transport, installation and the total.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    const std::vector<std::string> lines = squeezed_lines(printed);
    EXPECT_EQ(zeltest::missing_in_order(
                  lines, {"Interiors", "Pellam closed commode - Height: 4.5 A",
                          "Commode colour B105 Commode total depth 410 mm (corpus: 400 mm)", "Commode total height 918 mm",
                          "1.A 1 PC-CORPUS S010 Corpus 900 x 896 x 400 189.00 189.00",
                          "2.A 1 PC-TOPX-22 S010 Extra charge: top plate 22mm B105 900 24.00 24.00",
                          "3.A 1 PC-TOP Pellam top plate 900 x 22 x 410", "Subtotal 213.00", "B105 Bardolino oak",
                          "Pellam closed commode - Height: 4.5 B", "Commode colour A003 Commode total depth 410 mm (corpus: 400 mm)",
                          "4.B 1 PC-CORPUS S010 Corpus 900 x 896 x 400 189.00 189.00", "A003 White",
                          "Total in Euro including VAT (21%) € 671.00"}),
              "")
        << printed;
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ODN_"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("PRN_"), std::string::npos) << printed;
    ASSERT_TRUE(fs::exists(list));
    const std::string exported = zeltest::read_file(list);
    for (const char* cell : {"PC-CORPUS", "PC-TOPX-22", "189.00", "24.00"}) {
        EXPECT_NE(exported.find(cell), std::string::npos) << cell;
    }

    // Opened again: the same commodes and plates; saved again, the same file.
    ASSERT_TRUE(fs::exists(design));
    const fs::path again = dir.path() / "pellam_commodes_again.xml";
    script = "wait 2500; " + parts + picture("render_panel", artifacts / "pellam_reopened.png") +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, {oak_first, second, plate("COL_B105_BARDOLINO_EIKEN", 0, 9000),
                                                     own_plates[1]}),
              "");
    EXPECT_EQ(hooks(opened, "nested: qrv_pellam_commode_module").size(), 2u);
    ASSERT_TRUE(fs::exists(again));
    std::string saved = zeltest::read_file(design);
    std::string resaved = zeltest::read_file(again);
    for (std::string* text : {&saved, &resaved}) {
        for (const std::string& name : {design.filename().string(), again.filename().string()}) {
            for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at)) {
                text->erase(at, name.size());
            }
        }
    }
    EXPECT_EQ(resaved, saved) << "opened and saved again, nothing changed";
    for (const char* name : {"pellam_page.png", "pellam_placed.png", "pellam_widened.png", "pellam_coloured.png",
                             "pellam_front.png", "pellam_reopened.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
        EXPECT_GT(fs::file_size(artifacts / name), 3000u) << name;
    }
}

// Opened from the file and saved again: the same file but for its own name.
void expect_same_design(const fs::path& saved, const fs::path& again)
{
    ASSERT_TRUE(fs::exists(saved));
    ASSERT_TRUE(fs::exists(again));
    std::string first = zeltest::read_file(saved);
    std::string second = zeltest::read_file(again);
    for (std::string* text : {&first, &second}) {
        for (const std::string& name : {saved.filename().string(), again.filename().string()}) {
            for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at)) {
                text->erase(at, name.size());
            }
        }
    }
    EXPECT_EQ(second, first) << "opened and saved again, nothing changed";
}

// The frame's glass top panel goes onto a commode without a top plate: over
// the closed commode's top plate it is refused before the click and at the
// click with the reason, named, and nothing is placed.
TEST_F(commode_program, AGlassTopPanelOverAClosedCommodeIsRefusedWithItsReason)
{
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatPellamCommode1; wait 800; click frCatPellamCommode1/rgTopThickness_1; wait 300; " +
             commode_steps() + "trigger aFrontView; wait 1200; showtab frCatPellamCommode1/tsOptions; wait 300; "
             "clearstatus; click frCatPellamCommode1/sbGlassPanel; wait 300; "
             "movein qrv_pellam_commode_top_plate#0 0.5 0.5 0.5; wait 300; "
             "movein qrv_pellam_commode_top_plate#0 0.52 0.5 0.5; wait 500; feedback; "
             "clickin qrv_pellam_commode_top_plate#0 0.52 0.5 0.5; wait 500; status; "
             "count qrv_pellam_commode_glass_top_panel; trigger aNeutralMode; wait 300; "
             "trigger aExit; await QMessageBox; key N; await none";
    const run_result r = run("");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    const std::string why = "it lies on a Pellam commode without a top plate.";
    std::vector<std::string> told;
    for (const std::string& l : r.log) {
        if (l.find("Test hook: feedback: ") != std::string::npos || l.find("Test hook: status: ") != std::string::npos) {
            told.push_back(l);
        }
    }
    ASSERT_EQ(told.size(), 2u) << ::testing::PrintToString(r.log);
    for (const std::string& l : told) {
        EXPECT_NE(l.find("Glass plate cannot be placed in or on Pellam top plate"), std::string::npos) << l;
        EXPECT_NE(l.find(": " + why), std::string::npos) << l;
    }
    EXPECT_TRUE(std::any_of(r.log.begin(), r.log.end(), [](const std::string& l) {
        return l.find("Test hook: count qrv_pellam_commode_glass_top_panel: 0") != std::string::npos;
    })) << "nothing placed";
}

TEST_F(commode_program, APellamCommodeTakesTwoDoorsADrawerAndAGlassPlateFromItsFramePrintedSavedAndReopened)
{
    for (const char* name : {"pellam_parts_front.png", "pellam_parts_reopened.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path pdf = home / "pellam_parts_order.pdf";
    const fs::path design = dir.path() / "pellam_parts.xml";
    const fs::path again = dir.path() / "pellam_parts_again.xml";
    const std::string module = "qrv_pellam_commode_module#0 ";
    const auto click_in = [](const std::string& at) {
        return "movein " + at + "; wait 150; clickin " + at + "; wait 400; ";
    };
    const std::string parts = "design; nested qrv_pellam_commode_turning_door; nested qrv_pellam_commode_drawer; "
                              "nested qrv_pellam_commode_glass_plate; nested qrv_grip_zubor; ";
    // One closed commode of 900 mm (22 mm top), in the front view: a pair of
    // doors over its lower half (from corner to corner), a 1H drawer above
    // them, the glass plate on its top plate.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatPellamCommode1; wait 800; click frCatPellamCommode1/rgTopThickness_1; wait 300; " +
             commode_steps() + "trigger aFrontView; wait 1200; showtab frCatPellamCommode1/tsOptions; wait 300; "
             "click frCatPellamCommode1/sbTurnDoorRegular; wait 300; " + click_in(module + "0.05 0.03 1.0") +
             click_in(module + "0.95 0.5 1.0") + "trigger aNeutralMode; wait 300; "
             "click frCatPellamCommode1/sbVariableSizeSingleDrawer; wait 300; " + click_in(module + "0.5 0.69 0.9") +
             "trigger aNeutralMode; wait 300; click frCatPellamCommode1/sbGlassPlateTop; wait 300; " +
             click_in("qrv_pellam_commode_top_plate#0 0.5 0.5 0.5") + "trigger aNeutralMode; wait 300; " + parts +
             picture("render_panel", artifacts / "pellam_parts_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    // The doors stand on the door raster from 52 mm, each half the module's
    // 856 mm plus its side overlap; the drawer spans the module; the glass
    // plate lies on the 22 mm top over the whole commode (40 thick).
    const std::vector<std::string> expected = {
        "Test hook: nested: qrv_pellam_commode_turning_door in qrv_pellam_commode_module colour COL_A003_WIT article "
        "PC-DOOR at 40,520,3820 size 4440,5260,220",
        "Test hook: nested: qrv_pellam_commode_turning_door in qrv_pellam_commode_module colour COL_A003_WIT article "
        "PC-DOOR at 4520,520,3820 size 4440,5260,220",
        "Test hook: nested: qrv_pellam_commode_drawer in qrv_pellam_commode_module colour COL_A003_WIT article "
        "PC-DRAWER at 220,6090,420 size 8560,1880,3620",
        "Test hook: nested: qrv_pellam_commode_glass_plate in qrv_pellam_commode_top_plate colour COL_G001_GELAKT_WIT "
        "article PC-GLASS at 0,9180,0 size 9000,40,4100"};
    EXPECT_EQ(zeltest::missing_in_order(made.log, expected), "");
    // Each door and the drawer got the push-to-open fitting.
    std::size_t fittings = 0;
    for (const std::string& line : hooks(made, "nested: qrv_grip_zubor in ")) {
        fittings += line.find(" in qrv_pellam_commode_") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(fittings, 3u);

    // The order: the doors, the drawer and the glass plate at the seed's
    // prices (68, 74, 56), with the commode and its 22 mm charge (189 + 24)
    // and the module's two construction shelves under and over the drawer
    // (2 x 35): 549.00, with transport and installation 794.00.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    EXPECT_EQ(zeltest::missing_in_order(
                  squeezed_lines(printed),
                  {"Pellam closed commode - Height: 4.5 A", "1.A 1 PC-CORPUS S010 Corpus 900 x 896 x 382 189.00 189.00",
                   "4.A 1 PC-DRAWER I010 Variable-size drawer, overlay H1, front height: 206 856 x 188 x 382 74.00 74.00",
                   "Grip: Push to open", "Overlaps in mm (left right - bottom top): 18 18 - 18 18",
                   "5.A 1 PC-DOOR F034 Hinged door left 444 x 526 x 22 68.00 68.00",
                   "Overlaps in mm (left right - bottom top): 18 9 - 18 18",
                   "6.A 1 PC-DOOR F034 Hinged door right 444 x 526 x 22 68.00 68.00",
                   "Overlaps in mm (left right - bottom top): 9 18 - 18 18",
                   "8.A 1 PC-GLASS Pellam glass top panel G001 900 x 4 x 410 56.00 56.00", "Subtotal 549.00",
                   "Total in Euro including VAT (21%) € 794.00"}),
              "")
        << printed;
    for (const char* raw : {"on request", "ODN_", "PRN_", "FEEDBACK_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }

    script = "wait 2500; " + parts + picture("render_panel", artifacts / "pellam_parts_reopened.png") +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, expected), "");
    expect_same_design(design, again);
    for (const char* name : {"pellam_parts_front.png", "pellam_parts_reopened.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
    }
}

// The guider depths of the variable drawers, in tenths of a millimetre.
const std::vector<int> guider_depths = {3120, 3320, 3620, 3920, 4120, 4320, 4620, 4920, 5120, 5320, 5620, 5920, 6120};

// A Pellam commode holding a pair of doors and a 1H drawer made 500 mm deep
// from its menu's "Change depth": the commode's own resize rule refits the
// drawer to the new module depth less 30, down to the nearest guider depth,
// its back that depth before the module's front plus its front's 25 mm (a
// white front: the line's fronts are 25 mm but glass); its
// width and height stay; the doors stand at the new front, as wide and high
// as before. (The shared rule took the depth less 180.)
TEST_F(commode_program, AResizedPellamCommodeRefitsItsDrawerByItsOwnRuleAndKeepsItsDoors)
{
    const std::string module = "qrv_pellam_commode_module#0 ";
    const auto click_in = [](const std::string& at) {
        return "movein " + at + "; wait 150; clickin " + at + "; wait 400; ";
    };
    const std::string parts =
        "nested qrv_pellam_commode_module; nested qrv_pellam_commode_drawer; nested qrv_pellam_commode_turning_door; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatPellamCommode1; wait 800; " +
             commode_steps() + "trigger aFrontView; wait 1200; showtab frCatPellamCommode1/tsOptions; wait 300; "
             "click frCatPellamCommode1/sbTurnDoorRegular; wait 300; " + click_in(module + "0.05 0.03 1.0") +
             click_in(module + "0.95 0.5 1.0") + "trigger aNeutralMode; wait 300; "
             "click frCatPellamCommode1/sbVariableSizeSingleDrawer; wait 300; " + click_in(module + "0.5 0.69 0.9") +
             "trigger aNeutralMode; wait 300; " + parts + "note resized; rclickin " + module +
             "0.5 0.95 0.9; wait 500; item menu_qrv_pellam_commode_interior; wait 300; item UIGEN_CHANGE_DEPTH; "
             "await FormEditModuleDepths; wait 800; click FormEditModuleDepths/cbSize0; wait 300; key SelectAll; "
             "type 500; key Return; wait 300; click FormEditModuleDepths/sbOK; await none; wait 800; " +
             parts + picture("render_panel", artifacts / "pellam_resized.png") + "trigger aExit; wait 2000; key N; await none";
    const run_result r = run("");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    // "<x>,<y>,<z> size <x>,<y>,<z>" of each logged part, before and after the resize.
    struct placed
    {
        std::array<int, 3> at, size;
    };
    const auto parts_of = [&](const std::string& type, bool after) {
        std::vector<placed> found;
        bool resized = false;
        for (const std::string& line : r.log) {
            resized = resized || line.find("Test hook: note resized") != std::string::npos;
            std::smatch m;
            if (resized == after &&
                std::regex_search(line, m, std::regex("nested: " + type + " in [^ ]+ colour [^ ]+ article [^ ]* at "
                                                      "(-?[0-9]+),(-?[0-9]+),(-?[0-9]+) size ([0-9]+),([0-9]+),([0-9]+)"))) {
                found.push_back({{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])},
                                 {std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])}});
            }
        }
        return found;
    };
    const std::vector<placed> modules = parts_of("qrv_pellam_commode_module", true);
    const std::vector<placed> drawers_before = parts_of("qrv_pellam_commode_drawer", false);
    const std::vector<placed> drawers = parts_of("qrv_pellam_commode_drawer", true);
    const std::vector<placed> doors_before = parts_of("qrv_pellam_commode_turning_door", false);
    const std::vector<placed> doors = parts_of("qrv_pellam_commode_turning_door", true);
    ASSERT_EQ(modules.size(), 1u) << ::testing::PrintToString(r.log);
    ASSERT_EQ(drawers_before.size(), 1u);
    ASSERT_EQ(drawers.size(), 1u) << "the drawer stays";
    ASSERT_EQ(doors_before.size(), 2u);
    ASSERT_EQ(doors.size(), 2u) << "both doors stay";
    const int depth = modules[0].size[2];
    EXPECT_GT(depth, parts_of("qrv_pellam_commode_module", false).at(0).size[2]) << "the commode became deeper";
    int guider = 0;
    for (int g : guider_depths) {
        guider = g <= depth - 30 ? g : guider;
    }
    EXPECT_EQ(drawers[0].size[2], guider) << "the module depth " << depth << " less 30, down to a guider";
    EXPECT_EQ(drawers[0].at[2], depth - guider + 250);
    EXPECT_EQ(drawers[0].size[0], drawers_before[0].size[0]);
    EXPECT_EQ(drawers[0].size[1], drawers_before[0].size[1]);
    EXPECT_EQ(drawers[0].at[0], drawers_before[0].at[0]);
    EXPECT_EQ(drawers[0].at[1], drawers_before[0].at[1]);
    for (std::size_t i = 0; i < doors.size(); ++i) {
        EXPECT_EQ(doors[i].at[2], depth) << "the door at the module's front";
        EXPECT_EQ(doors[i].size, doors_before[i].size);
        EXPECT_EQ(doors[i].at[0], doors_before[i].at[0]);
    }
}

TEST_F(commode_program, AHeadboardPanelFromTheCommodeFrameStandsAtTheHeadOfABed)
{
    fs::remove(artifacts / "pellam_headboard.png");
    const fs::path pdf = home / "pellam_headboard_order.pdf";
    const fs::path design = dir.path() / "pellam_headboard.xml";
    const fs::path again = dir.path() / "pellam_headboard_again.xml";
    // A Tovan bed of 1676 x 2076 mm drawn in the plan, its head against the
    // back, its distances to the left and the back wall typed in its "Set
    // distance to..." dialog (a click lands on multiples of the plan's 9.69 mm
    // a pixel); the panel pointed at over the left half of the bed's head.
    const auto bed_distance = [](int wall_x, int wall_y, int mm) {
        const std::string wall = std::to_string(wall_x) + " " + std::to_string(wall_y);
        return "rclickat render_panel 610 200; wait 800; item menu_qrv_tovan_bed; wait 500; "
               "item UIGEN_SET_DISTANCE_TO; wait 500; moveto render_panel " + wall + "; wait 300; clickat render_panel " +
               wall + "; await FormEditDistance; wait 500; key SelectAll; type " + std::to_string(mm) +
               "; click FormEditDistance/sbOK; await none; wait 800; ";
    };
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "click frCatTovan1/sbBedTovan; wait 500; moveto render_panel 531 108; wait 300; "
             "moveto render_panel 532 109; wait 300; clickat render_panel 532 109; wait 500; "
             "moveto render_panel 684 316; wait 300; moveto render_panel 698 324; wait 300; "
             "clickat render_panel 698 324; wait 1000; " + bed_distance(424, 250, 998) + bed_distance(610, 50, 505) +
             "showtab frCatPellamCommode1; wait 800; "
             "click frCatPellamCommode1/sbWallPanelStd; wait 300; moveto render_panel 551 116; wait 300; "
             "moveto render_panel 552 118; wait 300; clickat render_panel 552 118; wait 500; "
             "moveto render_panel 556 118; wait 300; clickat render_panel 556 118; wait 800; "
             "trigger aNeutralMode; wait 300; design; " +
             picture("render_panel", artifacts / "pellam_headboard.png") + print_to(pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    // The bed stands at x 998 mm, 1676 wide; the panel at the bed's end x = 0
    // runs outwards at the line's smallest width (400 mm): from 598 mm to the
    // bed, 38 mm thick, as high as the bed (no headboard height of its own).
    const std::vector<std::string> expected = {
        "Test hook: design: qrv_pellam_commode_headboard_panel colour COL_A003_WIT article PC-HEADBRD rotation "
        "0.000000 at 5980,5050 size 4000,4190,380",
        "Test hook: design: qrv_tovan_bed colour COL_A003_WIT article TV-BED-L rotation 0.000000 at 9980,5050 size "
        "16760,4190,20760"};
    EXPECT_EQ(zeltest::missing_in_order(made.log, expected), "");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    bool panel_line = false;
    for (const std::string& line : squeezed_lines(printed)) {
        panel_line = panel_line || (line.find("PC-HEADBRD") != std::string::npos &&
                                    line.find("Pellam back panel") != std::string::npos &&
                                    line.find("129.00") != std::string::npos);
    }
    EXPECT_TRUE(panel_line) << printed;
    for (const char* raw : {"on request", "ODN_", "PRN_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }
    script = "wait 2500; design; trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, expected), "");
    expect_same_design(design, again);
    ASSERT_TRUE(fs::exists(artifacts / "pellam_headboard.png"));
}

// The Pellam bedside unit: no page offers its frame, so its buttons are
// pressed by the frame's name (as the test script reaches an unshown frame)
// while the Pellam page shows (its interiors layer on); the unit is placed
// with the mouse in the plan and the measuring dialog like any interior, its
// glass top laid on it in the front view, printed, saved and opened again.
TEST_F(commode_program, APellamBedsideUnitFromItsFrameFillsItselfIsPrintedSavedAndReopened)
{
    for (const char* name : {"pellam_bedside_front.png", "pellam_bedside_reopened.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path pdf = home / "pellam_bedside_order.pdf";
    const fs::path design = dir.path() / "pellam_bedside.xml";
    const fs::path again = dir.path() / "pellam_bedside_again.xml";
    const std::string parts =
        "design; nested qrv_pellam_module; nested qrv_pellam_drawer; nested qrv_pellam_glass_top_panel; ";
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 2000; "
             "showtab frCatPellamCommode1; wait 800; click frCatPellam1/sbPellam; wait 300; "
             "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
             "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 500; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1200; "
             "click frCatPellam1/sbGlassPlateTop; wait 300; movein qrv_pellam_interior#0 0.5 0.99 0.5; wait 150; "
             "clickin qrv_pellam_interior#0 0.5 0.99 0.5; wait 400; trigger aNeutralMode; wait 300; " +
             parts + picture("render_panel", artifacts / "pellam_bedside_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    // 500 mm typed, the record's 707 mm high, the line's one depth 425 mm;
    // the module stands on the 19 mm legs (707 - 19 = 688 mm), so it has
    // (6880 - 160) / 960 = 7 steps: a 2840 front at 4 mm and a 1880 one
    // 4 mm above it (2920), each 180 from the back to the front (4250 - 180);
    // the glass top on the unit's top, as wide and deep as the unit.
    const std::vector<std::string> expected = {
        "Test hook: design: qrv_pellam_interior colour COL_A003_WIT article PB-UNIT rotation 0.000000 at 0,0 size "
        "5000,7070,4250",
        "Test hook: nested: qrv_pellam_module in qrv_pellam_interior colour COL_A003_WIT article  at 0,190,0 size "
        "5000,6880,4250",
        "Test hook: nested: qrv_pellam_drawer in qrv_pellam_module colour COL_A003_WIT article PB-DRW-15 at "
        "0,230,180 size 5000,2840,4070",
        "Test hook: nested: qrv_pellam_drawer in qrv_pellam_module colour COL_A003_WIT article PB-DRW-1 at "
        "0,3110,180 size 5000,1880,4070",
        "Test hook: nested: qrv_pellam_glass_top_panel in qrv_pellam_interior colour COL_G001_GELAKT_WIT article "
        "PB-GLASS at 0,7070,0 size 5000,120,4250"};
    EXPECT_EQ(zeltest::missing_in_order(made.log, expected), "");
    // The order: the unit by its type code (7 steps, 5 x 7 = 35, nothing in
    // the top step: "O") at its seed price 149, its two drawers without a
    // price of their own, its glass top at 39: 188.00, with transport and
    // installation (95 + 150) 433.00.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    EXPECT_EQ(zeltest::missing_in_order(
                  squeezed_lines(printed),
                  {"Object group A", "1.A 1 PB-UNIT Bedside table 35-O (22mm) A003 500 x 707 x 425 149.00 149.00",
                   "2.A 1 PB-DRW-15 I010 Variable-size drawer H1.5 A003 500 x 284 x 425",
                   "3.A 1 PB-DRW-1 I010 Variable-size drawer H1 A003 500 x 188 x 425",
                   "4.A 1 PB-GLASS Pellam glass top panel G001 500 x 12 x 425 39.00 39.00", "Subtotal 188.00",
                   "Total in Euro including VAT (21%) € 433.00"}),
              "")
        << printed;
    for (const char* raw : {"on request", "ODN_", "PRN_", "FEEDBACK_", "WARNING_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }

    script = "wait 2500; " + parts + picture("render_panel", artifacts / "pellam_bedside_reopened.png") +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, expected), "");
    expect_same_design(design, again);
    for (const char* name : {"pellam_bedside_front.png", "pellam_bedside_reopened.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
    }
}

TEST_F(commode_program, ADalentCommodeOnAWallPlateauFromADesignOpensDrawsAndPrints)
{
    const fs::path design = dir.path() / "dalent_commode_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "dalent_commode_room.xml", design);
    const fs::path pdf = home / "dalent_order.pdf";
    const fs::path saved = dir.path() / "dalent_saved.xml";
    for (const char* name : {"dalent_plan.png", "dalent_front.png"}) {
        fs::remove(artifacts / name);
    }
    script = "wait 2500; design; nested qrv_dalent_commode_glass_plate; nested qrv_dalent_commode_module; " +
             picture("render_panel", artifacts / "dalent_plan.png") + "trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "dalent_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_dalent_commode_interior colour COL_CLEAF_C002 article DC-CORPUS "
                          "rotation 0.000000 at 1500,0 size 10000,8840,4920",
                          "Test hook: design: qrv_wall_plateau colour COL_A003_WIT article WPL-STD",
                          // On the plateau's top (58 mm), the glass plate on the 18 mm top plate, 1 mm in.
                          "Test hook: nested: qrv_dalent_commode_glass_plate in qrv_dalent_commode_top_plate colour "
                          "COL_G001_GELAKT_WIT article DC-GLASS at 1510,9600,10 size 9980,40,4900",
                          "Test hook: nested: qrv_dalent_commode_module in qrv_dalent_commode_interior colour "
                          "COL_CLEAF_C002",
                          "Print: job printed"}),
              "");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    for (const char* text : {"Dalent commode - Height: 4.5 A", "Interior colour", "DC-CORPUS", "S160", "215.00",
                             "DC-GLASS", "58.00"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("corpus"), std::string::npos) << "the Dalent commode is listed whole";
    // Saved again, its objects are those of the fixture.
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string text = zeltest::read_file(file);
        const std::size_t from = text.find("<mb_objects>");
        const std::size_t to = text.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    };
    EXPECT_EQ(objects_of(saved), objects_of(design));
    for (const char* name : {"dalent_plan.png", "dalent_front.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
        EXPECT_GT(fs::file_size(artifacts / name), 3000u) << name;
    }
}

// The grey columns of the profiles in a row of a picture: runs of grey
// (equal channels between 100 and 215) between lighter pixels.
int grey_columns(const QImage& image, int y)
{
    int columns = 0;
    bool in_grey = false;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const bool grey = std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 &&
                          c.red() >= 100 && c.red() <= 215;
        if (grey && !in_grey) {
            ++columns;
        }
        in_grey = grey;
    }
    return columns;
}

// The first and last x of the white wall panels in a row of a picture (a
// front view of a run): the widest stretch of white pixels with no gap of
// more than 30 pixels (the profiles between the panels are narrower);
// (-1, -1) when the row crosses none.
std::pair<int, int> panel_extent(const QImage& image, int y)
{
    std::pair<int, int> best(-1, -1);
    std::pair<int, int> stretch(-1, -1);
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < 240 || c.green() < 240 || c.blue() < 235) {
            continue;
        }
        if (stretch.first < 0 || x - stretch.second > 30) {
            stretch = {x, x};
        }
        stretch.second = x;
        if (stretch.second - stretch.first > best.second - best.first) {
            best = stretch;
        }
    }
    return best;
}

// The pixels of a picture drawn in the primitives' default brush (255, 255,
// 192): a part whose colour never reached its primitives.
int default_brush_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() == 255 && c.green() == 255 && c.blue() == 192 ? 1 : 0;
        }
    }
    return count;
}

// The share of a front view's wall and what stands before it that is drawn
// in a dark neutral decor (every channel below 140, within 20 of each
// other), against the light wall (every channel from 210).
double dark_decor_share(const QImage& image)
{
    long decor = 0;
    long wall = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            decor += high < 140 && high - low < 20 ? 1 : 0;
            wall += low >= 210 && high - low < 25 ? 1 : 0;
        }
    }
    return decor + wall == 0 ? 0.0 : static_cast<double>(decor) / static_cast<double>(decor + wall);
}

// The dark lines (runs of pixels darker than 150 in every channel) crossed
// going down a column of a picture from y0 to y1.
int dark_lines(const QImage& image, int x, int y0, int y1)
{
    int lines = 0;
    bool in_dark = false;
    for (int y = y0; y < y1; ++y) {
        const QColor c = image.pixelColor(x, y);
        const bool dark = c.red() < 150 && c.green() < 150 && c.blue() < 150;
        if (dark && !in_dark) {
            ++lines;
        }
        in_dark = dark;
    }
    return lines;
}

// A Torva wall-panel run with a Pellam commode linked to its middle module,
// read from a design fixture, opens, draws and prints: its start panel once,
// its add-on panels, closing profiles, brackets and shelves at the seed's prices.
TEST_F(commode_program, ATorvaRunWithALinkedPellamCommodeOpensDrawsAndPrints)
{
    const fs::path design = dir.path() / "torva_commode_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "torva_commode_room.xml", design);
    const fs::path pdf = home / "torva_order.pdf";
    const fs::path saved = dir.path() / "torva_saved.xml";
    for (const char* name : {"torva_plan.png", "torva_front.png"}) {
        fs::remove(artifacts / name);
    }
    script = "wait 2500; design; nested qrv_torva_side_profile; nested qrv_torva_closing_profile; "
             "nested qrv_torva_panel; " +
             picture("render_panel", artifacts / "torva_plan.png") + "trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "torva_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log,
                  {// The commode in the middle module, between the profiles at 903 and 1606 mm.
                   "Test hook: design: qrv_pellam_commode_interior colour COL_A003_WIT article PC-CORPUS "
                   "rotation 0.000000 at 9060,600 size 7000,4160,4100",
                   "Test hook: design: qrv_torva_interior colour COL_A003_WIT article TV-RUN rotation 0.000000 at "
                   "2000,0 size 21120,24000,5600",
                   "Test hook: nested: qrv_torva_side_profile in qrv_torva_interior colour COL_Z003_ALUMINIUM_NATUREL "
                   "article TV-PROF at 2000,100,0 size 30,23900,370",
                   "Test hook: nested: qrv_torva_side_profile in qrv_torva_interior colour COL_Z003_ALUMINIUM_NATUREL "
                   "article TV-PROF at 23090,100,0 size 30,23900,370",
                   // 32.5 mm beyond each end of the run.
                   "Test hook: nested: qrv_torva_closing_profile in qrv_torva_side_profile colour "
                   "COL_Z003_ALUMINIUM_NATUREL article TV-CLP at 1675,100,0 size 320,23900,560",
                   "Test hook: nested: qrv_torva_closing_profile in qrv_torva_side_profile colour "
                   "COL_Z003_ALUMINIUM_NATUREL article TV-CLP at 23125,100,0 size 320,23900,560",
                   "Test hook: nested: qrv_torva_panel in qrv_torva_module colour COL_A003_WIT article TV-PNL-S at "
                   "2035,100,-120 size 6990,23900,120",
                   "Test hook: nested: qrv_torva_panel in qrv_torva_module colour COL_A003_WIT article TV-PNL-A at "
                   "9065,100,-120 size 6990,23900,120",
                   "Print: job printed"}),
              "");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    // One start element for the chain, two add-on elements; 5 shelves a
    // module, 3 x 5 = 15; the brackets by their sides (5 one-sided at each
    // end, 2 x 5 double-sided inside); the commode with its top plate.
    for (const char* text :
         {"Torva 22 mm wall-panel system", "TV-PNL-S", "Start element", "129.00", "TV-PNL-A", "Add-on element",
          "218.00", "TV-CLP", "Closing profile Natural aluminium", "36.00", "Mounting bracket (one-sided, right)",
          "Mounting bracket (double-sided)", "Mounting bracket (one-sided, left)", "TV-SH", "22mm shelf", "390.00",
          "Pellam closed commode", "PC-CORPUS", "189.00"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("TV-PNL-S", printed.find("TV-PNL-S") + 1), std::string::npos) << "one start panel";
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ODN_"), std::string::npos) << printed;
    // Saved again, its objects are those of the fixture.
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string text = zeltest::read_file(file);
        const std::size_t from = text.find("<mb_objects>");
        const std::size_t to = text.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    };
    EXPECT_EQ(objects_of(saved), objects_of(design));
    // Drawn: in the front view a row through the run crosses the four grey
    // profiles (and the closing profiles beside the end ones).
    QImage front((artifacts / "torva_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    int most = 0;
    for (int y = front.height() / 4; y < front.height() * 3 / 4; y += 10) {
        most = std::max(most, grey_columns(front, y));
    }
    EXPECT_GE(most, 4) << "the side profiles are drawn";
    // Down the middle of each module: its five shelves in every module (the
    // first one's too), and in the middle module the commode below them.
    // The row through the panels lies between two shelves: the third one
    // stands at half the picture's height.
    const std::pair<int, int> run = panel_extent(front, front.height() * 9 / 16);
    ASSERT_GT(run.second - run.first, 60) << "the panels are drawn";
    std::vector<int> lines;
    for (int i = 0; i < 3; ++i) {
        const int x = run.first + (2 * i + 1) * (run.second - run.first) / 6;
        lines.push_back(dark_lines(front, x, front.height() / 10, front.height() * 19 / 20));
    }
    EXPECT_GE(lines[0], 5) << "the first module's shelves are drawn";
    EXPECT_EQ(lines[0], lines[2]) << "the first and the last module look alike";
    EXPECT_GT(lines[1], lines[2]) << "the commode stands out in the middle module";
    EXPECT_EQ(default_brush_pixels(front), 0) << "every part in its colour (the closing profiles too)";
    QImage plan((artifacts / "torva_plan.png").string().c_str());
    ASSERT_FALSE(plan.isNull());
    EXPECT_GT(fs::file_size(artifacts / "torva_plan.png"), 3000u);
}

// Two Torva runs joined by a Torva corner module in the room's back left
// corner, a corner rod with its clothes hanger under the corner's lowest
// corner shelf, read from a design fixture: it opens, draws, prints its
// corner module, corner shelves and the corner rod priced as two Torva rods,
// and saved again its objects are those of the fixture. The printed amounts,
// re-added, give the printed subtotal.
TEST_F(commode_program, TwoTorvaRunsJoinedAtTheCornerWithACornerRodOpenDrawPrintAndSaveTheSame)
{
    const fs::path design = dir.path() / "torva_corner_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "torva_corner_room.xml", design);
    const fs::path pdf = home / "torva_corner_order.pdf";
    const fs::path saved = dir.path() / "torva_corner_saved.xml";
    for (const char* name : {"torva_corner_plan.png", "torva_corner_front.png"}) {
        fs::remove(artifacts / name);
    }
    script = "wait 2500; design; nested qrv_torva_corner_shelf; nested qrv_torva_corner_rod; nested qrv_clothes_hanger; " +
             picture("render_panel", artifacts / "torva_corner_plan.png") + "trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "torva_corner_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log,
                  {"Test hook: design: qrv_torva_corner_module colour COL_A003_WIT article TV-CRN rotation 0.000000 at "
                   "0,0 size 12390,23900,12390",
                   // The lowest corner shelf at the run's lowest shelf level, 490 in from both walls.
                   "Test hook: nested: qrv_torva_corner_shelf in qrv_torva_corner_module colour COL_A003_WIT article "
                   "TV-CSH at 490,4760,490 size 11900,220,11900",
                   // 245 mm (the rod depth) in from the shelf's back edges, 80 mm below it.
                   "Test hook: nested: qrv_torva_corner_rod in qrv_torva_corner_shelf colour COL_Z003_ALUMINIUM_NATUREL "
                   "article  at 2940,3960,2940 size 9450,800,9450",
                   "Test hook: nested: qrv_clothes_hanger in qrv_torva_corner_rod", "Print: job printed"}),
              "")
        << ::testing::PrintToString(hooks(r, "nested"));
    for (const std::string& line : hooks(r, "nested: qrv_torva_corner_rod")) {
        EXPECT_EQ(line.find(" error "), std::string::npos) << line;
    }
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    // The corner: its side panel, its corner shelves (the lowest one with the
    // rod), the corner rod as two Torva rods of 14.00, one per leg.
    for (const char* text : {"Torva 22 mm corner cabinet", "Add-on element (corner, left)", "TV-CSH", "58.00",
                             "Torva 22 mm corner shelf (rod)", "Corner clothes rod, lacquered", "L: 1190mm",
                             "R: 1190mm", "28.00", "Start element"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ODN_"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("GT_"), std::string::npos) << printed;
    // Re-added: in every block the last numbers of its numbered rows ("1.A",
    // "15.B-A" ...) give its subtotal; the subtotals, the transport and the
    // installation give the total.
    double block = 0.0;
    double subtotals = 0.0;
    double costs = 0.0;
    double total = -1.0;
    int blocks = 0;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words_in(line);
        std::vector<std::string> words;
        for (std::string w; words_in >> w;) {
            words.push_back(w);
        }
        if (words.size() < 2 || !std::regex_match(words.back(), std::regex("-?[0-9]+\\.[0-9][0-9]"))) {
            continue;
        }
        const double amount = std::stod(words.back());
        if (std::regex_match(words.front(), std::regex("[0-9]+\\.[A-Z](-[A-Z])?"))) {
            block += amount;
        } else if (words.front() == "Subtotal") {
            EXPECT_NEAR(block, amount, 0.001) << "block " << blocks << "\n" << printed;
            subtotals += amount;
            block = 0.0;
            ++blocks;
        } else if (words.front() == "Transport" || words.front() == "Installation") {
            costs += amount;
        } else if (words.front() == "Total") {
            total = amount;
        }
    }
    EXPECT_EQ(blocks, 3) << "two runs and the corner";
    EXPECT_NEAR(subtotals + costs, total, 0.001) << printed;
    // Saved again, its objects are those of the fixture.
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string text = zeltest::read_file(file);
        const std::size_t from = text.find("<mb_objects>");
        const std::size_t to = text.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    };
    EXPECT_EQ(objects_of(saved), objects_of(design));
    // Drawn: the corner's back panel and the back run's panels stand side by
    // side, the corner over the first 1239 of their 2112 mm; a column a
    // third into the corner crosses its five corner shelves (an edge above
    // and below each) and the clothes hangers.
    QImage front((artifacts / "torva_corner_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    // Through the panels between two shelves (the third stands at half the height).
    const std::pair<int, int> panels = panel_extent(front, front.height() * 9 / 16);
    ASSERT_GT(panels.second - panels.first, 100) << "the panels are drawn";
    const int corner_x = panels.first + (panels.second - panels.first) * 1239 / 2112 / 3;
    EXPECT_GE(dark_lines(front, corner_x, front.height() / 10, front.height() * 19 / 20), 10)
        << "the corner shelves are drawn";
    EXPECT_EQ(default_brush_pixels(front), 0) << "every part in its colour";
    EXPECT_GT(fs::file_size(artifacts / "torva_corner_plan.png"), 3000u);
}

// The price of an article in the seed's SQL, read there and not through the
// program: the number after "('CODE', " in the first file that holds it.
double seed_price(const std::string& code)
{
    for (const char* file : {"seed_article_rules.sql", "seed_prices.sql"}) {
        const std::string sql = zeltest::read_file(fs::path(ZEL_SOURCE_DATA_DIR) / "plugin" / "db" / file);
        std::smatch m;
        if (std::regex_search(sql, m, std::regex("\\('" + code + "', ([0-9]+(\\.[0-9]+)?)\\)"))) {
            return std::stod(m[1].str());
        }
    }
    return -1.0;
}

// The amounts of a printed order re-added: the last amount of each numbered
// row summed per block and compared with the block's printed subtotal (a
// failure names the block); the subtotals, the costs (transport and
// installation) and the printed total.
struct printed_blocks
{
    std::vector<double> blocks;
    double subtotals = 0.0;
    double costs = 0.0;
    double total = -1.0;
};

printed_blocks readd_printed_blocks(const std::string& printed)
{
    printed_blocks out;
    double block = 0.0;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words_in(line);
        std::vector<std::string> words;
        for (std::string w; words_in >> w;) {
            words.push_back(w);
        }
        if (words.size() < 2 || !std::regex_match(words.back(), std::regex("-?[0-9]+\\.[0-9][0-9]"))) {
            continue;
        }
        const double value = std::stod(words.back());
        if (std::regex_match(words.front(), std::regex("[0-9]+\\.[A-Z](-[A-Z])?"))) {
            block += value;
        } else if (words.front() == "Subtotal") {
            EXPECT_NEAR(block, value, 0.001) << "block " << out.blocks.size() << "\n" << printed;
            out.subtotals += value;
            out.blocks.push_back(value);
            block = 0.0;
        } else if (words.front() == "Transport" || words.front() == "Installation") {
            out.costs += value;
        } else if (words.front() == "Total") {
            out.total = value;
        }
    }
    return out;
}

// The joined corner of two Torva runs with its corner rod, and in the back
// run's wide module a section box on a shelf and a pants drawer rack under
// the shelf below it, a Torva plateau in front of that module bound to its
// two profiles: opened from a design, it reads without an error line, the
// plateau's feet are raised to 8 through its menu (a right click on it in
// the plan), and the order lists the plateau, its 2 extra feet columns, the
// box and the rack at the seed's prices; the amounts re-added give each
// block's subtotal; saved again its objects are the fixture's with the
// chosen feet; in the front view the plateau shows below the wide module.
TEST_F(commode_program, TwoTorvaRunsAtTheCornerWithAPlateauABoxAndARackOpenPrintAndSave)
{
    const fs::path design = dir.path() / "torva_corner_fittings_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "torva_corner_fittings_room.xml", design);
    const fs::path pdf = home / "torva_fittings_order.pdf";
    const fs::path saved = dir.path() / "torva_fittings_saved.xml";
    for (const char* name : {"torva_fittings_plan.png", "torva_fittings_front.png"}) {
        fs::remove(artifacts / name);
    }
    script = "wait 2500; design; nested qrv_torva_section_box; nested qrv_torva_pants_drawer_rack; " +
             picture("render_panel", artifacts / "torva_fittings_plan.png") +
             "rclickin qrv_torva_plateau#0 0.5 1.0 0.5; wait 500; popup; item menu_qrv_torva_plateau; wait 300; "
             "item ODN_ADJUSTABLE_FEET; wait 300; item 8; wait 500; design; trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "torva_fittings_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log,
                  {// Kept between the far face of the profile at 206 mm of the back run and the one at 870 mm.
                   "Test hook: design: qrv_torva_plateau colour COL_A003_WIT article TV-PLT rotation 0.000000 at "
                   "14450,6000 size 6640,420,5600",
                   "Test hook: nested: qrv_torva_section_box in qrv_torva_module",
                   "Test hook: nested: qrv_torva_pants_drawer_rack in qrv_torva_shelf", "Print: job printed"}),
              "")
        << ::testing::PrintToString(hooks(r, ""));
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    const auto amount = [](double v) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(2);
        out << v;
        return out.str();
    };
    const double plateau = seed_price("TV-PLT");
    const double feet = seed_price("QV-60570");
    ASSERT_GT(plateau, 0.0);
    ASSERT_GT(feet, 0.0);
    // 6640 wide: 2 columns of its own, 4 chosen, 2 extra.
    for (const std::string& text :
         {std::string("Plateau"), std::string("TV-PLT"), amount(plateau), std::string("Extra adjustable feet"),
          std::string("QV-60570"), amount(2 * feet), std::string("TV-SB"), amount(seed_price("TV-SB")),
          std::string("TV-PR"), amount(seed_price("TV-PR")), std::string("Torva trouser rack")}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ODN_"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("GT_"), std::string::npos) << printed;
    // Re-added: each block's numbered rows give its subtotal, the subtotals
    // and the costs the total; the plateau's block is its own price and its
    // extra feet.
    const printed_blocks readded = readd_printed_blocks(printed);
    const std::vector<double>& blocks = readded.blocks;
    EXPECT_EQ(blocks.size(), 4u) << "two runs, the corner and the plateau's group\n" << printed;
    EXPECT_NE(std::find_if(blocks.begin(), blocks.end(),
                           [&](double b) { return std::abs(b - (plateau + 2 * feet)) < 0.001; }),
              blocks.end())
        << "a block of the plateau and its extra feet: " << amount(plateau + 2 * feet) << "\n" << printed;
    EXPECT_NEAR(readded.subtotals + readded.costs, readded.total, 0.001) << printed;
    // Saved again: the fixture's objects, the plateau with the 4 columns chosen.
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string text = zeltest::read_file(file);
        const std::size_t from = text.find("<mb_objects>");
        const std::size_t to = text.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    };
    std::string expected = objects_of(design);
    const std::string none = "<custom_leg_columns>-1</custom_leg_columns>";
    ASSERT_NE(expected.find(none), std::string::npos);
    expected.replace(expected.find(none), none.size(), "<custom_leg_columns>4</custom_leg_columns>");
    EXPECT_EQ(objects_of(saved), expected);
    // Drawn: in the plan the plateau is a white board standing on the floor
    // in front of the wide module: going down the column through its middle
    // (x 1777 of the room's 4000 mm) the floor gives way to white once; down
    // the narrow module beside it (x 1342) only floor follows the run.
    QImage plan((artifacts / "torva_fittings_plan.png").string().c_str());
    ASSERT_FALSE(plan.isNull());
    const auto is_floor = [](const QColor& c) {
        return c.red() >= 150 && c.red() <= 230 && c.red() - c.blue() > 25;
    };
    const auto is_white = [](const QColor& c) { return c.red() >= 235 && c.green() >= 235 && c.blue() >= 230; };
    const int row = plan.height() * 4 / 5;
    int room_left = -1;
    int room_right = -1;
    for (int x = 0; x < plan.width(); ++x) {
        if (is_floor(plan.pixelColor(x, row))) {
            room_left = room_left < 0 ? x : room_left;
            room_right = x;
        }
    }
    ASSERT_GT(room_right - room_left, 200) << "the floor is drawn";
    const auto boards_on_floor = [&](int world_x) {
        const int x = room_left + (room_right - room_left) * world_x / 40000;
        int found = 0;
        bool after_floor = false;
        int white = 0;
        for (int y = 0; y < plan.height(); ++y) {
            const QColor c = plan.pixelColor(x, y);
            if (is_floor(c)) {
                after_floor = true;
                white = 0;
            } else if (is_white(c) && after_floor && ++white == 20) {
                ++found;
                after_floor = false;
            }
        }
        return found;
    };
    EXPECT_EQ(boards_on_floor(17770), 1) << "the plateau in front of the wide module";
    EXPECT_EQ(boards_on_floor(13420), 0) << "nothing in front of the narrow module";
    QImage front((artifacts / "torva_fittings_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    EXPECT_EQ(default_brush_pixels(front), 0) << "every part in its colour (the section box too)";
}

} // namespace main_commode_program_test

namespace main_commode_program_test {

// A Dalent in island from a design (two front modules, their turned twins
// behind them, the top plate, a drawer with its inlaying grip in the first
// front module) opens in the program and is drawn in the plan, the front
// view and the 3D window; the printed order lists the island whole and the
// drawer with their seed prices; saved again, its objects are those of the
// fixture.
TEST_F(commode_program, ADalentIslandWithADrawerFromADesignOpensDrawsPrintsAndSavesTheSame)
{
    const fs::path design = dir.path() / "dalent_island_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "dalent_island_room.xml", design);
    const fs::path pdf = home / "dalent_island_order.pdf";
    const fs::path saved = dir.path() / "dalent_island_saved.xml";
    for (const char* name : {"dalent_island_plan.png", "dalent_island_front.png", "dalent_island_3d.png",
                             "dalent_island_order-1.png"}) {
        fs::remove(artifacts / name);
    }
    script = "wait 2500; design; nested qrv_dalent_variable_size_drawer; nested qrv_dalent_island_top; " +
             picture("render_panel", artifacts / "dalent_island_plan.png") + "trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "dalent_island_front.png") +
             "trigger aPerspectiveView; await QDialog; wait 2000; " +
             picture("Form3D", artifacts / "dalent_island_3d.png") + "key Escape; await none; trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + saved.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: design: qrv_dalent_island_in_interior colour COL_CLEAF_C002 article DI-ISLAND",
                          "Test hook: nested: qrv_dalent_variable_size_drawer in qrv_dalent_island_in_module colour "
                          "COL_CLEAF_C002 article DL-DRAWER",
                          "Test hook: nested: qrv_dalent_island_top in qrv_dalent_island_in_interior",
                          "Print: job printed"}),
              "")
        << ::testing::PrintToString(hooks(r, ""));
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    for (const char* text : {"DI-ISLAND", "S158", "1460.00", "DL-DRAWER", "I159", "104.00", "Dalent Island (H 4.5)"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("on request"), std::string::npos) << printed;
    zeltest::command_output("pdftoppm -r 80 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                            (artifacts / "dalent_island_order").string() + "'");
    ASSERT_TRUE(fs::exists(saved));
    const auto objects_of = [](const fs::path& file) {
        const std::string text = zeltest::read_file(file);
        const std::size_t from = text.find("<mb_objects>");
        const std::size_t to = text.find("</mb_objects>");
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    };
    EXPECT_EQ(objects_of(saved), objects_of(design));
    for (const char* name : {"dalent_island_plan.png", "dalent_island_front.png", "dalent_island_3d.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
        EXPECT_GT(fs::file_size(artifacts / name), 3000u) << name;
    }
    // The front camera stands before the island: its front face (2000 x
    // 874 mm, in the grey decor) covers a fifth of the 3500 x 2500 mm wall.
    // A camera inside the island would leave only the back row's edges.
    QImage front((artifacts / "dalent_island_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    EXPECT_NEAR(dark_decor_share(front), 2000.0 * 874.0 / (3500.0 * 2500.0), 0.03);
}

// The Sennet bookshelf from its page beside the Pellam commode: a row of two
// modules (874 mm: two compartments of 380 mm and three 38 mm sides), 1330 mm
// high as chosen in the height list, against the back wall; a glass door on
// the first module's lowest compartment (two clicks), a back panel in the
// second module's (one click) and a glass top panel on the top plate;
// printed, saved and opened again the same.
TEST_F(commode_program, ASennetBookshelfFromItsPageTakesADoorABackPanelAndTopGlassIsPrintedSavedAndReopened)
{
    for (const char* name : {"sennet_page.png", "sennet_front.png", "sennet_reopened.png"}) {
        fs::remove(artifacts / name);
    }
    const fs::path pdf = home / "sennet_order.pdf";
    const fs::path design = dir.path() / "sennet.xml";
    const fs::path again = dir.path() / "sennet_again.xml";
    const auto click_in = [](const std::string& at) {
        return "movein " + at + "; wait 150; clickin " + at + "; wait 400; ";
    };
    const std::string parts = "design; nested qrv_module_sennet; nested qrv_shelf_sennet; nested qrv_glass_door_sennet; "
                              "nested qrv_backpanel_sennet; nested qrv_top_plate_sennet; "
                              "nested qrv_glass_top_panel_sennet; ";
    // The bookshelf's place is clicked, its width typed in the measuring dialog.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatSennet1; wait 800; " +
             picture("frCatSennet1", artifacts / "sennet_page.png") +
             "choose frCatSennet1/cbModuleHeights 1330; wait 800; "
             "click frCatSennet1/sbInteriorBackwallPrecise; wait 300; moveto render_panel 610 126; wait 300; "
             "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 874; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; " +
             parts + "trigger aFrontView; wait 1200; click frCatSennet1/sbGlassDoor; wait 300; " +
             click_in("qrv_module_sennet#0 0.3 0.12 1.0") + "status; " + click_in("qrv_module_sennet#0 0.3 0.12 1.0") +
             "trigger aNeutralMode; wait 300; click frCatSennet1/sbCabBackWall; wait 300; " +
             click_in("qrv_module_sennet#1 0.5 0.12 0.5") + "trigger aNeutralMode; wait 300; "
             "click frCatSennet1/sbGlassPlateTop; wait 300; " + click_in("qrv_top_plate_sennet#0 0.5 0.5 0.5") +
             "trigger aNeutralMode; wait 300; " + parts + picture("render_panel", artifacts / "sennet_front.png") +
             "trigger aTopView; wait 500; " + print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " +
             design.string() + "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    // The row: 1330 high, 380 deep; each module the height less the 76 mm
    // plinth allowance and the 38 mm top plate (1216 mm), a shelf on each
    // 418 mm of the pitch above the first compartment (456 and 874 mm);
    // the door lies 9 mm over each edge of the lowest compartment (398 mm
    // square) at the front; a back panel stands 4 mm in from the back of
    // each lowest compartment (the door's own and the one placed); the top
    // glass covers the top plate.
    const std::string row = "Test hook: design: qrv_interior_sennet colour COL_A003_WIT article SEN-INT rotation 0.000000 "
                            "at 0,0 size 8740,13300,3800";
    const std::vector<std::string> expected = {
        row,
        "Test hook: nested: qrv_module_sennet in qrv_interior_sennet colour COL_A003_WIT article  at 380,760,0 size "
        "3800,12160,3800",
        "Test hook: nested: qrv_module_sennet in qrv_interior_sennet colour COL_A003_WIT article  at 4560,760,0 size "
        "3800,12160,3800",
        "Test hook: nested: qrv_shelf_sennet in qrv_module_sennet colour COL_A003_WIT article  at 380,4560,0 size "
        "3800,380,3800",
        "Test hook: nested: qrv_shelf_sennet in qrv_module_sennet colour COL_A003_WIT article  at 4560,8740,0 size "
        "3800,380,3800",
        "Test hook: nested: qrv_glass_door_sennet in qrv_module_sennet colour COL_N027_WIT article SEN-DR at 290,670,3820 "
        "size 3980,3980,40",
        "Test hook: nested: qrv_backpanel_sennet in qrv_module_sennet colour COL_A003_WIT article SEN-BP-0 at 380,760,40 "
        "size 3800,3800,220",
        "Test hook: nested: qrv_backpanel_sennet in qrv_module_sennet colour COL_A003_WIT article SEN-BP-0 at 4560,760,40 "
        "size 3800,3800,220",
        "Test hook: nested: qrv_top_plate_sennet in qrv_interior_sennet colour COL_A003_WIT article  at 0,12920,0 size "
        "8740,380,3800",
        "Test hook: nested: qrv_glass_top_panel_sennet in qrv_top_plate_sennet colour COL_N027_WIT article SEN-GTP at "
        "0,13300,0 size 8740,40,3800"};
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Test hook: status: Door is not placed yet: click again"}), "")
        << "the door waits for its second click";
    EXPECT_EQ(zeltest::missing_in_order(made.log, expected), "");

    // The order: the bookshelf by its six compartments (64.00 each), the top
    // glass, the two back panels without glass (28.00 each) and the door:
    // 384 + 41 + 56 + 118 = 599.00; with transport (95) and installation
    // (150) 844.00. Its boards are listed without a price.
    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    EXPECT_EQ(zeltest::missing_in_order(
                  squeezed_lines(printed),
                  {"Cabinet Sennet A", "Interior height 1330 mm Back panels no",
                   "1.A 6 SEN-INT W002 Cabinet Sennet 874 x 1330 x 380 64.00 384.00",
                   "Sennet top plate A003 874 x 38 x 380", "1 SEN-GTP Sennet glass top panel N027 874 x 4 x 380 41.00 41.00",
                   "2 SEN-BP-0 W022 Sennet back panel 380 x 380 x 22 28.00 56.00",
                   "1 SEN-DR W021 Sennet door N027 398 x 398 x 4 118.00 118.00", "Subtotal 599.00",
                   "Total in Euro including VAT (21%) € 844.00"}),
              "")
        << printed;
    for (const char* raw : {"on request", "ODN_", "PRN_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }

    script = "wait 2500; " + parts + picture("render_panel", artifacts / "sennet_reopened.png") +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(zeltest::missing_in_order(opened.log, expected), "");
    // Saved again, the same file but for the marks that reading a row sets
    // (its relayout, its modules' shelf depths), which the bookshelf's own
    // environment pass leaves standing.
    const auto without_marks = [](std::string text) {
        static const std::regex marks("\\s*<mb_flags>\\s*<mb_flag>(FLAG_REPOSITION_AFTER_LOAD|FLAG_RECALC_SHELF_DEPTHS)"
                                      "</mb_flag>\\s*</mb_flags>");
        return std::regex_replace(text, marks, "");
    };
    std::string first = zeltest::read_file(design);
    std::string second = zeltest::read_file(again);
    for (std::string* text : {&first, &second}) {
        for (const std::string& name : {design.filename().string(), again.filename().string()}) {
            for (std::size_t at = text->find(name); at != std::string::npos; at = text->find(name, at)) {
                text->erase(at, name.size());
            }
        }
    }
    EXPECT_EQ(without_marks(second), without_marks(first));
    for (const char* name : {"sennet_page.png", "sennet_front.png", "sennet_reopened.png"}) {
        ASSERT_TRUE(fs::exists(artifacts / name)) << name;
    }
}

// The front-view tool pointed at a free-standing Dalent island in the
// middle of the room shows it straight from its front: one solid grey face
// as wide and high as the island (2000 x 874 mm), the drawer on it picked
// under the mouse. The tool's camera used to look at the island's back left
// corner, so the island was seen askew, ragged against the floor and walls.
// (The front view of the room's own camera, which stands in the room's
// middle and so inside this island, leaves out what lies behind it.)
TEST_F(commode_program, TheFrontViewToolShowsAFreeStandingDalentIslandStraightFromItsFront)
{
    const fs::path design = dir.path() / "dalent_island_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "dalent_island_room.xml", design);
    const fs::path front = artifacts / "dalent_island_front_tool.png";
    fs::remove(front);
    script = "wait 2500; trigger aTopView; wait 500; trigger aSetFrontView; moveto render_panel 610 233; wait 300; "
             "clickat render_panel 610 233; wait 1200; state; " +
             picture("render_panel", front) + "trigger aExit";
    const run_result r = run("'" + design.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: state: front view, tool aNeutralMode"}), "");
    QImage image(front.string().c_str());
    ASSERT_FALSE(image.isNull());
    // The island's grey (its colour's texture, lit), apart from the light
    // walls, the blue-grey background and the black lines.
    const auto island_grey = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 40 && c.red() < 160 && std::abs(c.red() - c.green()) < 20 &&
               std::abs(c.green() - c.blue()) < 20 && std::abs(c.red() - c.blue()) < 20;
    };
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (island_grey(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_LT(left, right) << "the island is drawn";
    int grey = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            grey += island_grey(x, y) ? 1 : 0;
        }
    }
    const double box = double(right - left + 1) * double(bottom - top + 1);
    EXPECT_GT(grey / box, 0.75) << "a solid face, not outlines: " << left << "," << top << " " << right << "," << bottom;
    // Seen from the front: 2000 mm wide, from the sides' foot at 8 mm up to
    // the top plate's top at 874 + 18 mm.
    EXPECT_NEAR(double(right - left + 1) / double(bottom - top + 1), 20000.0 / 8840.0, 0.06)
        << left << "," << top << " " << right << "," << bottom;
    // The drawer (x 18 to 991 mm of the island, y 221 to 305 mm): at 30 % of
    // the width and 29 % of the height above the sides' foot lie the drawer
    // and its module (the island's own body is only its bottom board).
    const int x = left + (right - left) * 3 / 10;
    const int y = bottom - (bottom - top) * 29 / 100;
    script = "wait 2500; trigger aTopView; wait 500; trigger aSetFrontView; moveto render_panel 610 233; wait 300; "
             "clickat render_panel 610 233; wait 1200; under " + std::to_string(x) + " " + std::to_string(y) +
             "; trigger aExit";
    const run_result picked = run("'" + design.string() + "'");
    ASSERT_EQ(picked.status, 0) << picked.output;
    const std::vector<std::string> under = hooks(picked, "under " + std::to_string(x));
    ASSERT_EQ(under.size(), 2u) << ::testing::PrintToString(hooks(picked, ""));
    for (const char* part : {"qrv_dalent_variable_size_drawer", "qrv_dalent_island_in_module"}) {
        EXPECT_NE(under[1].find(part), std::string::npos) << part << ": " << under[1];
    }
}

} // namespace main_commode_program_test

namespace main_commode_program_test {

// Script steps: the Torva 22 mm frame's run with its back panel clicked in
// the plan of the 3500 mm room at the back wall and typed into the
// measuring dialog, 2100 mm wide from the left wall.
std::string torva_run_from_frame_steps()
{
    return "click frCatTorva221/sbInteriorBackwallPrecise; wait 300; moveto render_panel 610 60; wait 300; "
           "moveto render_panel 612 52; wait 300; clickat render_panel 612 52; wait 500; await fInteriorMeasure; wait 800; "
           "click fInteriorMeasure/eWidth; key SelectAll; type 2100; key Tab; "
           "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
           "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
           "click fInteriorMeasure/sbOK; await none; wait 800; ";
}

// The Torva 22 mm frame in the program (no page shows it: its buttons are
// pressed by name, the Interiors page shown first). A run is clicked onto
// the back wall in the plan and typed into the measuring dialog; in the
// front view a shelf from the frame is clicked in just below a shelf of the
// first module, which it takes away, and the status line says so; a closed
// commode from the frame is clicked into the second module in the plan and
// linked to it. Printed with one start panel for the chain and the seed's
// prices, saved, opened again and saved the same; the front view is drawn.
TEST_F(commode_program, ATorvaRunFromTheTorvaFrameTakesAShelfAndALinkedCommodePrintedSavedAndReopened)
{
    const fs::path pdf = home / "torva_frame_order.pdf";
    const fs::path design = dir.path() / "torva_frame.xml";
    const fs::path again = dir.path() / "torva_frame_again.xml";
    for (const char* name : {"torva_frame.png", "torva_frame_plan.png", "torva_frame_front.png"}) {
        fs::remove(artifacts / name);
    }
    // In the front view (x_torva_front) the modules span x 300-480 and
    // 490-670, their shelves lie at y 136, 205, 273, 342 and 411.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; " +
             picture("frCatTorva221", artifacts / "torva_frame.png") + torva_run_from_frame_steps() +
             "trigger aFrontView; wait 1200; click frCatTorva221/sbShelf; wait 300; moveto render_panel 427 178; "
             "wait 300; moveto render_panel 428 179; wait 300; clickat render_panel 428 179; wait 800; status; "
             "trigger aNeutralMode; wait 300; trigger aTopView; wait 800; "
             "click frCatTorva221/rgTopThickness_1; wait 300; click frCatTorva221/sbCommode; wait 300; "
             "moveto render_panel 592 91; wait 300; moveto render_panel 593 93; wait 300; "
             "clickat render_panel 593 93; await fInteriorMeasure; wait 800; click fInteriorMeasure/sbOK; "
             "await none; wait 800; design; " +
             picture("render_panel", artifacts / "torva_frame_plan.png") + "trigger aFrontView; wait 1200; " +
             picture("render_panel", artifacts / "torva_frame_front.png") + "trigger aTopView; wait 500; " +
             print_to(pdf) + "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    EXPECT_EQ(zeltest::missing_in_order(made.log, {"Placing: qrv_torva_interior added, its conflicts resolved"}), "")
        << ::testing::PrintToString(hooks(made, ""));
    const std::vector<std::string> status = hooks(made, "status: ");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_NE(status[0].find("Removed as they lay too close to the new shelf: "), std::string::npos) << status[0];
    EXPECT_EQ(status[0].find("HINT_"), std::string::npos) << status[0];
    const std::vector<std::string> commodes = hooks(made, "design: qrv_pellam_commode_interior");
    ASSERT_EQ(commodes.size(), 1u) << ::testing::PrintToString(hooks(made, "design: "));
    ASSERT_TRUE(fs::exists(design));
    const std::string saved = zeltest::read_file(design);
    EXPECT_NE(saved.find("<module_id>"), std::string::npos) << "the commode is linked to its module";

    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    for (const char* text : {"Torva 22 mm wall-panel system", "TV-PNL-S", "TV-PNL-A", "TV-SH", "Pellam closed commode",
                             "PC-CORPUS", "189.00"}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    EXPECT_EQ(printed.find("TV-PNL-S", printed.find("TV-PNL-S") + 1), std::string::npos) << "one start panel";
    for (const char* raw : {"on request", "ODN_", "HINT_", "GT_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }

    script = "wait 2500; design; trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(hooks(opened, "design: "), hooks(made, "design: "));
    expect_same_design(design, again);

    QImage front((artifacts / "torva_frame_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    EXPECT_EQ(default_brush_pixels(front), 0) << "every part in its colour";
    const std::pair<int, int> run = panel_extent(front, front.height() / 3);
    EXPECT_GT(run.second - run.first, 60) << "the panels are drawn";
}

// A plateau from the Torva frame with a commode from the frame on it (the
// commode names the plateau) and a second commode on the floor: the
// plateau's context menu deletes the plateau and the commode on it, the one
// on the floor stays; one undo brings both back.
TEST_F(commode_program, DeletingATorvaPlateauFromItsMenuTakesTheCommodeOnItAndOneUndoBringsThemBack)
{
    fs::remove(artifacts / "torva_plateau_commodes.png");
    const auto commode_at = [](const std::string& point) {
        return "click frCatTorva221/sbCommode; wait 300; moveto render_panel " + point + "; wait 300; "
               "clickat render_panel " + point + "; await fInteriorMeasure; wait 800; click fInteriorMeasure/sbOK; "
               "await none; wait 800; ";
    };
    // The plateau's origin at panel (562, 182): it reaches to (612, 252) in the plan.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; click frCatTorva221/sbPlateau; wait 300; "
             "moveto render_panel 569 151; wait 300; moveto render_panel 570 152; wait 300; "
             "clickat render_panel 570 152; await fInteriorMeasure; wait 800; click fInteriorMeasure/sbOK; "
             "await none; wait 800; click frCatTorva221/rgTopThickness_1; wait 300; " +
             commode_at("572 192") + commode_at("700 400") + "design; " +
             picture("render_panel", artifacts / "torva_plateau_commodes.png") +
             "count qrv_pellam_commode_interior; count qrv_torva_plateau; "
             "rclickin qrv_torva_plateau#0 0.5 1.0 0.97; wait 500; popup; item menu_qrv_torva_plateau; wait 300; "
             "item UIGEN_DELETE; wait 800; count qrv_pellam_commode_interior; count qrv_torva_plateau; "
             "trigger aUndo; wait 1200; count qrv_pellam_commode_interior; count qrv_torva_plateau; "
             "trigger aExit; key N";
    const run_result r = run("");
    ASSERT_EQ(r.status, 0) << r.output;
    expect_clean(r);
    // The commode on the plateau stands on its 42 mm (420) top.
    const std::vector<std::string> commodes = hooks(r, "design: qrv_pellam_commode_interior");
    ASSERT_EQ(commodes.size(), 2u) << ::testing::PrintToString(hooks(r, ""));
    EXPECT_EQ(zeltest::missing_in_order(
                  r.log, {"Test hook: count qrv_pellam_commode_interior: 2", "Test hook: count qrv_torva_plateau: 1",
                          "Test hook: item UIGEN_DELETE",
                          // Deleted: the plateau and the commode on it.
                          "Test hook: count qrv_pellam_commode_interior: 1", "Test hook: count qrv_torva_plateau: 0",
                          // One undo step.
                          "Test hook: trigger aUndo", "Test hook: count qrv_pellam_commode_interior: 2",
                          "Test hook: count qrv_torva_plateau: 1"}),
              "")
        << ::testing::PrintToString(hooks(r, ""));
    EXPECT_TRUE(fs::exists(artifacts / "torva_plateau_commodes.png"));
}

// Two Torva runs from the Torva 22 mm frame meet in the room's back left
// corner (the back run from the left wall, the left run from the back wall)
// and are joined by a corner module; from the frame a rod is clicked twice
// into the corner module in the plan (under its top corner shelf it becomes
// the corner rod), a section box into the back run's module and a trouser
// rack under one of its shelves in the front view, and a plateau in front of
// the runs in the plan. Printed, the order lists the corner cabinet, the
// corner rod as two Torva rods, the box, the rack and the plateau at the seed's prices
// (read from the seed SQL here) and its amounts add up; saved, opened again
// and saved the same; the plan shows the plateau's board on the floor.
TEST_F(commode_program, TwoTorvaRunsFromTheFrameJoinAtTheCornerAndTakeARodABoxARackAndAPlateau)
{
    const fs::path pdf = home / "torva_frame_corner.pdf";
    const fs::path design = dir.path() / "torva_frame_corner.xml";
    const fs::path again = dir.path() / "torva_frame_corner_again.xml";
    for (const char* name : {"torva_frame_corner_front.png", "torva_frame_corner_plan.png"}) {
        fs::remove(artifacts / name);
    }
    const auto at = [](const std::string& point) {
        return "moveto render_panel " + point + "; wait 300; clickat render_panel " + point + "; wait 500; ";
    };
    const std::string parts = "design; nested qrv_torva_corner_rod; nested qrv_torva_section_box; "
                              "nested qrv_torva_pants_drawer_rack; ";
    // The left run: clicked onto the left wall (panel x 425), 1500 mm from the back wall.
    script = "await TfRoomHeight; key Return; await none; wait 1500; click ROOM_SQUARE_3500; wait 800; "
             "showtab frCatRundvik1; wait 800; " + torva_run_from_frame_steps() +
             "click frCatTorva221/sbInteriorBackwallPrecise; wait 300; moveto render_panel 428 208; wait 300; "
             "moveto render_panel 425 210; wait 300; clickat render_panel 425 210; await fInteriorMeasure; wait 800; "
             "click fInteriorMeasure/eWidth; key SelectAll; type 1500; key Tab; "
             "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
             "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
             "click fInteriorMeasure/sbOK; await none; wait 800; "
             // The corner module spans panel x 429-494, y 56-122 in the plan.
             "click frCatTorva221/sbRod; wait 300; moveto render_panel 451 83; wait 300; " + at("453 84") +
             at("470 101") + "trigger aNeutralMode; wait 300; trigger aFrontView; wait 1200; "
             // In the front view the back run's module spans x 537-660, its shelves lie at y 114 ... 341.
             "click frCatTorva221/sbSectionBox; wait 300; moveto render_panel 596 198; wait 300; " + at("598 200") +
             "trigger aNeutralMode; wait 300; click frCatTorva221/sbPantsDrawerRack; wait 300; "
             "movein qrv_torva_shelf#6 0.5 0.5 1.0; wait 300; clickin qrv_torva_shelf#6 0.5 0.5 1.0; wait 500; "
             "trigger aNeutralMode; wait 300; " +
             picture("render_panel", artifacts / "torva_frame_corner_front.png") +
             "trigger aTopView; wait 800; click frCatTorva221/sbPlateau; wait 300; moveto render_panel 569 151; "
             "wait 300; moveto render_panel 570 152; wait 300; clickat render_panel 570 152; await fInteriorMeasure; "
             "wait 800; click fInteriorMeasure/sbOK; await none; wait 800; " + parts +
             picture("render_panel", artifacts / "torva_frame_corner_plan.png") + print_to(pdf) +
             "trigger aSaveAs; await QFileDialog; wait 2000; type " + design.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result made = run("");
    ASSERT_EQ(made.status, 0) << made.output;
    expect_clean(made);
    EXPECT_EQ(zeltest::missing_in_order(
                  made.log,
                  {"Placing: qrv_torva_interior added, its conflicts resolved",
                   "Placing: qrv_torva_interior added, its conflicts resolved",
                   "Placing: qrv_torva_plateau added, its conflicts resolved",
                   // The corner module in the corner, 1239 mm square.
                   "Test hook: design: qrv_torva_corner_module colour COL_A003_WIT article TV-CRN rotation 0.000000 at "
                   "0,0 size 12390,24800,12390",
                   "Test hook: design: qrv_torva_plateau colour COL_A003_WIT article TV-PLT",
                   "Test hook: nested: qrv_torva_corner_rod in qrv_torva_corner_shelf",
                   "Test hook: nested: qrv_torva_section_box in qrv_torva_module",
                   "Test hook: nested: qrv_torva_pants_drawer_rack in qrv_torva_shelf", "Print: job printed"}),
              "")
        << ::testing::PrintToString(hooks(made, ""));

    ASSERT_TRUE(fs::exists(pdf));
    const std::string printed = text_of_pdf(pdf);
    const auto amount = [](double v) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(2);
        out << v;
        return out.str();
    };
    const double plateau = seed_price("TV-PLT");
    const double rod = seed_price("TV-ROD");
    const double box = seed_price("TV-SB");
    const double rack = seed_price("TV-PR");
    for (const double price : {plateau, rod, box, rack}) {
        ASSERT_GT(price, 0.0);
    }
    // The corner rod is priced as two Torva rods, one per leg.
    for (const std::string& text :
         {std::string("Torva 22 mm corner cabinet"), std::string("Torva 22 mm corner shelf (rod)"),
          std::string("Corner clothes rod, lacquered"), amount(2 * rod), std::string("TV-SB"), amount(box),
          std::string("TV-PR"), amount(rack), std::string("Plateau"), std::string("TV-PLT"), amount(plateau)}) {
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
    }
    for (const char* raw : {"on request", "ODN_", "GT_", "HINT_"}) {
        EXPECT_EQ(printed.find(raw), std::string::npos) << raw << "\n" << printed;
    }
    const printed_blocks readded = readd_printed_blocks(printed);
    ASSERT_GE(readded.blocks.size(), 3u) << printed;
    EXPECT_NEAR(readded.subtotals + readded.costs, readded.total, 0.001) << printed;
    // The plateau's block is its own price (4000 wide: no extra feet).
    EXPECT_NE(std::find_if(readded.blocks.begin(), readded.blocks.end(),
                           [&](double b) { return std::abs(b - plateau) < 0.001; }),
              readded.blocks.end())
        << amount(plateau) << "\n" << printed;

    script = "wait 2500; " + parts + "trigger aSaveAs; await QFileDialog; wait 2000; type " + again.string() +
             "; wait 500; key Return; await none; wait 1000; trigger aExit";
    const run_result opened = run("'" + design.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    expect_clean(opened);
    EXPECT_EQ(hooks(opened, "design: "), hooks(made, "design: "));
    EXPECT_EQ(hooks(opened, "nested: "), hooks(made, "nested: "));
    expect_same_design(design, again);

    // Drawn: in the plan the plateau (panel x 570-611, y 151-209) is a white
    // board on the floor, the floor beside it stays floor.
    QImage plan((artifacts / "torva_frame_corner_plan.png").string().c_str());
    ASSERT_FALSE(plan.isNull());
    const auto is_white = [](const QColor& c) { return c.red() >= 235 && c.green() >= 235 && c.blue() >= 230; };
    const auto is_floor = [](const QColor& c) {
        return c.red() >= 150 && c.red() <= 230 && c.red() - c.blue() > 25;
    };
    EXPECT_TRUE(is_white(plan.pixelColor(590, 180))) << "the plateau's board";
    EXPECT_TRUE(is_floor(plan.pixelColor(684, 180))) << "the floor beside it";
    QImage front((artifacts / "torva_frame_corner_front.png").string().c_str());
    ASSERT_FALSE(front.isNull());
    EXPECT_EQ(default_brush_pixels(front), 0) << "every part in its colour";
}

} // namespace main_commode_program_test
