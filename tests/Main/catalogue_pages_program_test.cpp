// The catalogue's pages walked as a salesperson walks them, one program run
// of ZEL2 per page on the staged installation with the real catalogue
// plug-in, mouse and keys only: on each page a product of its line is
// placed from the frame, given one part more and one colour, the order is
// printed to a PDF file, and every priced line of it carries the seed's
// selling price of its article, the costs and the total are the seed's
// billing rules over them, and the printed order shows no translation key,
// no error text and no price "on request". The design is saved, opened
// again from File > Open in a new start and prints the same order. Pictures
// of every stage are kept under <build>/artifacts/catalogue_pages/<page>.
#include "catalogue_page_steps.h"
#include "catalogue_program.h"
#include "room_front_picture.h"

#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace main_catalogue_pages_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class catalogue_page : public catalogue_program
{
};

// The Brekko page: a Brekko run for the "other hinged doors" along the
// back wall from wall to wall (the width the dialog offers: a double blende
// stands against a wall at each end), a shelf clicked into its first standard module,
// black from the colour page onto that module; the order printed.
TEST_F(catalogue_page, TheBrekkoPagesRunIsPlacedGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("brekko");
    const fs::path pdf = dir.path() / "brekko.pdf";
    // Then the run's first standard module (1074 mm from wall to wall of the
    // 4000 mm room; the second row of its Edit widths) made 986 mm, then
    // 1186 mm, the line's standard widths below and above it.
    const std::vector<int> widths = {986, 1186};
    std::string edits;
    for (const int width : widths) {
        edits += "rclickin " + at("qrv_brekko_module", 1, 0.5, 0.9, 0.5) +
                 "; wait 500; popup; item menu_qrv_brekko_interior; wait 300; popup; item UIGEN_EDIT_WIDTHS; "
                 "await FormEditModuleWidths; wait 800; window; shot widths_" + std::to_string(width) +
                 "; click FormEditModuleWidths/edSize1; wait 300; key SelectAll; type " + std::to_string(width) +
                 "; key Return; wait 800; click FormEditModuleWidths/sbOK; await none; wait 800; shot width_" +
                 std::to_string(width) + "; design; nested qrv_brekko_module; nested qrv_shelf; ";
    }
    const run_result r = run(start_steps + brekko_page_steps() + edits + print_and_save_steps(pdf));
    expect_clean(r);
    // Each edit: the run still from wall to wall (4000 mm), its modules side
    // by side from its left end to its right end (10 mm of the end side
    // before the first and after the last, a side of 22 mm between two), the
    // edited one of the width typed; every shelf as wide as its module, at
    // its place.
    {
        struct box
        {
            int x, width;
        };
        std::vector<std::vector<box>> modules, shelves;
        static const std::regex nested("nested: qrv_(brekko_module|shelf) in qrv_brekko_\\w+ .* at (-?[0-9]+),-?[0-9]+,-?[0-9]+ "
                                       "size ([0-9]+),");
        for (const std::string& line : r.log) {
            if (line.ends_with("Test hook: nested qrv_brekko_module")) {
                modules.emplace_back();
                shelves.emplace_back();
            }
            std::smatch m;
            if (!modules.empty() && std::regex_search(line, m, nested)) {
                (m[1] == "shelf" ? shelves : modules).back().push_back({std::stoi(m[2]), std::stoi(m[3])});
            }
        }
        ASSERT_EQ(modules.size(), widths.size());
        const std::vector<std::string> runs = hooks(r, "design: qrv_brekko_interior ");
        ASSERT_EQ(runs.size(), 1 + widths.size()) << ::testing::PrintToString(runs);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            SCOPED_TRACE(widths[i]);
            EXPECT_NE(runs[i + 1].find(" at 0,0 size 40000,"), std::string::npos) << runs[i + 1];
            ASSERT_EQ(modules[i].size(), 7u) << "three standard modules between blende modules";
            EXPECT_EQ(modules[i][1].width, 10 * widths[i]);
            int x = 100;
            for (const box& m : modules[i]) {
                EXPECT_EQ(m.x, x);
                x = m.x + m.width + 220;
            }
            EXPECT_EQ(x - 220 + 100, 40000) << "the last module ends at the run's right end side";
            EXPECT_FALSE(shelves[i].empty());
            for (const box& shelf : shelves[i]) {
                EXPECT_TRUE(std::any_of(modules[i].begin(), modules[i].end(),
                                        [&](const box& m) { return m.x == shelf.x && m.width == shelf.width; }))
                    << "a shelf at " << shelf.x << ", " << shelf.width << " wide";
            }
        }
    }
    const std::vector<std::string> counts = hooks(r, "count qrv_shelf: ");
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(std::stoi(counts[1].substr(17)), std::stoi(counts[0].substr(17)) + 1) << "one shelf added";
    // The swatch painted the shelf under the click, and no other.
    const std::vector<std::string> shelves = hooks(r, "part: qrv_shelf ");
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.ends_with(" colour COL_A001_ZWART"); }),
              1)
        << ::testing::PrintToString(shelves);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    // The run's blendes and sides, and the black shelf on a line of its own.
    for (const char* code : {"BR-SIDE", "BR-VDB", "BR-VB", "SH-XXX"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s1 SH-XXX +I003 +22mm shelf +A001 "))) << text;
    // The back panels and their profiles start with a capital, as every line's product text does.
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s[0-9]+ BP-STD +I002 +Back panel  "))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s[0-9]+ BPP-ALU +Back-panel profile  "))) << text;
}

// The Pellam page, both its tabs: a closed Pellam commode of 900 mm against
// the back wall, a drawer clicked into it and the whole commode in oak from
// its colour menu; beside it a Sennet bookshelf of 874 mm, a back panel
// clicked into its second module and oak dropped on a shelf (which colours
// the whole bookshelf; an open compartment shows the wall behind it, which
// takes the drop); the order printed.
TEST_F(catalogue_page, ThePellamPagesCommodeAndSennetBookshelfArePlacedGivenAPartColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("pellam");
    const fs::path pdf = dir.path() / "pellam.pdf";
    const run_result r = run(start_steps + pellam_page_steps() + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"PC-CORPUS", "PC-DRAWER", "SEN-INT", "SEN-BP-0"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // The commode's corpus line starts with a capital; the corpus in its block's depth stays as its text is.
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s1 PC-CORPUS +S010 +Corpus  "))) << text;
    EXPECT_NE(text.find("(corpus: 382 mm)"), std::string::npos) << text;
    // The commode with its drawer, then the bookshelf, in oak; one back panel more.
    EXPECT_EQ(hooks(r, "nested: qrv_pellam_commode_drawer in qrv_pellam_commode_module colour COL_B105_BARDOLINO_EIKEN ")
                  .size(),
              1u);
    const std::vector<std::string> top = hooks(r, "design: ");
    ASSERT_EQ(top.size(), 3u) << ::testing::PrintToString(top);
    EXPECT_EQ(top[0].rfind("design: qrv_pellam_commode_interior colour COL_B105_BARDOLINO_EIKEN article PC-CORPUS ", 0), 0u);
    EXPECT_EQ(top[1].rfind("design: qrv_interior_sennet colour COL_B105_BARDOLINO_EIKEN article SEN-INT ", 0), 0u)
        << top[1];
    EXPECT_EQ(hooks(r, "nested: no qrv_backpanel_sennet").size(), 1u);
    EXPECT_EQ(hooks(r, "nested: qrv_backpanel_sennet in qrv_module_sennet ").size(), 1u);
    const std::vector<std::string> shelves = hooks(r, "nested: qrv_shelf_sennet ");
    EXPECT_FALSE(shelves.empty());
    for (const std::string& shelf : shelves) {
        EXPECT_NE(shelf.find(" colour COL_B105_BARDOLINO_EIKEN "), std::string::npos) << shelf;
    }
    // Both cabinets list oak among their colours.
    EXPECT_TRUE(std::regex_search(text, std::regex("B105 +Bardolino oak[\\s\\S]*B105 +Bardolino oak"))) << text;
}

// The Velmo page, both its tabs: a Velmo-In island of 1000 mm 500 mm before
// the back wall, a drawer clicked low into it and oak dropped on the
// drawer's front; a Velmo-Up island beside it with a drawer of its own; the
// order printed.
TEST_F(catalogue_page, TheVelmoPagesIslandsArePlacedGivenADrawerColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("velmo");
    const fs::path pdf = dir.path() / "velmo.pdf";
    const run_result r = run(start_steps + "click ROOM_SQUARE_3500; wait 800; " +
                             velmo_page_steps(300, 2000, 500, {612, 210}, {612, 210}) + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"VI-ISL-22", "VU-ISLAND-2", "VL-DRAWER"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    const std::vector<std::string> top = hooks(r, "design: ");
    ASSERT_EQ(top.size(), 2u) << ::testing::PrintToString(top);
    const std::vector<std::string> drawers = hooks(r, "nested: qrv_velmo_drawer ");
    ASSERT_EQ(drawers.size(), 2u) << ::testing::PrintToString(drawers);
    EXPECT_EQ(std::count_if(drawers.begin(), drawers.end(),
                            [](const std::string& d) {
                                return d.find(" in qrv_velmo_in_module colour COL_B105_BARDOLINO_EIKEN ") !=
                                       std::string::npos;
                            }),
              1)
        << "the Velmo-In drawer in oak: " << ::testing::PrintToString(drawers);
    EXPECT_EQ(std::count_if(drawers.begin(), drawers.end(),
                            [](const std::string& d) { return d.find(" in qrv_velmo_up_module ") != std::string::npos; }),
              1)
        << ::testing::PrintToString(drawers);
}

// The Brantel page: an open wall-hung element of 600 x 600 mm hung on the
// back wall 300 mm from its left end and 1000 mm above the floor (its place
// typed in the wall dialog), a shelf clicked into it and oak dropped on its
// back board; the order printed.
TEST_F(catalogue_page, TheBrantelPagesWallHungElementIsHungGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("brantel");
    const fs::path pdf = dir.path() / "brantel.pdf";
    // The element's corners are drawn on the back wall of the 3500 mm room
    // (2500 mm high), the first of its walls.
    const run_result r =
        run(start_steps +
            "click ROOM_SQUARE_3500; wait 800; showtab frCatBrantelHanging1; wait 800; "
            "trigger aFrontView; wait 1000; " +
            brantel_page_steps(front_view{0, 3500, 2500}.corners_of(300, 1000, 600, 600), 300, 1000) +
            print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"BRH-O", "BRS"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_EQ(hooks(r, "nested: qrv_brantel_shelf in ").size(), 1u);
    // Where the dialog put it (300 mm from the left, 1000 mm up), in oak.
    EXPECT_EQ(hooks(r, "design: qrv_brantel_hanging_element_open colour COL_B105_BARDOLINO_EIKEN article BRH-O "
                       "rotation 0.000000 at 3000,0 size 6000,6000,5000")
                  .size(),
              1u)
        << ::testing::PrintToString(hooks(r, "design: "));
}

// The hinged doors' page, both its tabs: on a Vardun 22 mm run of 1200 mm
// at the back wall's left end a pair of Halvo PVC doors drawn over its first
// module from its lower corner to 98 % of its height (where the hinges miss
// the module's shelves), a D-handle put on the first leaf
// and black dropped on it; beside it a Halvo Deluxe run made to
// measure, a Halvo Deluxe door clicked onto its first module and walnut
// from the line's own colours dropped on it; the order printed.
TEST_F(catalogue_page, TheHingedDoorsPagesHalvoAndHalvoDeluxeDoorsArePlacedGivenAGripColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("hinged_doors");
    const fs::path pdf = dir.path() / "hinged_doors.pdf";
    const run_result r = run(start_steps + hinged_doors_page_steps() + print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    for (const char* code : {"HV-STD-PVC", "GR-D-160", "HVD-DOOR"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    // The pair on the first module, its first leaf black with the D-handle.
    const std::vector<std::string> halvo_doors = hooks(r, "nested: qrv_turning_door in qrv_rundvik_module ");
    ASSERT_GE(halvo_doors.size(), 2u);
    EXPECT_NE(halvo_doors[halvo_doors.size() - 2].find(" colour COL_A001_ZWART article HV-STD-PVC "), std::string::npos)
        << ::testing::PrintToString(halvo_doors);
    EXPECT_TRUE(std::regex_search(text, std::regex("HV-STD-PVC +F034 +Halvo hinged door left[^\n]*\n[^\n]*"
                                                   "Grip: D-handle 160 mm")))
        << text;
    // The Halvo Deluxe door in walnut.
    const std::vector<std::string> deluxe_doors = hooks(r, "nested: qrv_turning_door_halvo_deluxe ");
    EXPECT_TRUE(std::any_of(deluxe_doors.begin(), deluxe_doors.end(), [](const std::string& d) {
        return d.find(" colour COL_H011_HOLLIN_NOTEN ") != std::string::npos;
    })) << ::testing::PrintToString(deluxe_doors);
}

// The interiors' page, every tab: a run of 900 mm from each of the Vardun
// 22 mm, 38 mm (22 mm sides, 38 mm shelves), new 19 mm and 19 mm frames side
// by side along the back wall, 50 mm apart, each given a shelf in its first
// module from its frame's shelves page; black dropped on the Vardun 22 mm
// shelf; two pull-out tie racks from the accessories tab; the order printed.
TEST_F(catalogue_page, TheInteriorsPagesRunsArePlacedGivenAShelfColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("interiors");
    const fs::path pdf = dir.path() / "interiors.pdf";
    const std::vector<interior_run>& runs = interior_runs;
    const std::string script = start_steps + interiors_page_steps(0, std::vector<pixel>(runs.size(), back_wall_spot)) +
                               print_and_save_steps(pdf);
    const run_result r = run(script);
    expect_clean(r);
    // Each frame placed its run, and each shelf button added one shelf.
    const std::vector<std::string> top = hooks(r, "design: ");
    for (const auto& run_of : runs) {
        EXPECT_EQ(std::count_if(top.begin(), top.end(),
                                [&](const std::string& l) { return l.rfind("design: " + run_of.run + " ", 0) == 0; }),
                  1)
            << run_of.run << ": " << ::testing::PrintToString(top);
    }
    const std::vector<std::string> counts = hooks(r, "count qrv_shelf: ");
    ASSERT_EQ(counts.size(), 8u);
    for (std::size_t i = 0; i < counts.size(); i += 2) {
        EXPECT_EQ(std::stoi(counts[i + 1].substr(17)), std::stoi(counts[i].substr(17)) + 1) << runs[i / 2].frame;
    }
    const std::vector<std::string> shelves = hooks(r, "part: qrv_shelf ");
    EXPECT_EQ(std::count_if(shelves.begin(), shelves.end(),
                            [](const std::string& l) { return l.ends_with(" colour COL_A001_ZWART"); }),
              1)
        << ::testing::PrintToString(shelves);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(has(codes, "QV-70100")) << "the tie racks";
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s2 QV-70100 "))) << text;
}

// The sliding doors' page: an Ostrel system drawn between the walls of the
// 3500 mm room with the measuring button and its wizard, in the front view
// a divider clicked into its first door and black from the panel colours
// dropped on the first door's upper segment; the order printed.
TEST_F(catalogue_page, TheSlidingDoorsPagesOstrelSystemIsDrawnDividedColouredAndPrintedAtTheSeedsPrices)
{
    pictures_of("sliding_doors");
    const fs::path pdf = dir.path() / "sliding_doors.pdf";
    // The plan shows the room at 8 mm a pixel: the inner faces of its left
    // and right walls at x 391 and 828, the system along y 285; the front
    // view of the system 3500 mm from x 296 to 923, 2500 mm from y 50 to 498.
    const run_result r = run(start_steps + "wait 1500; click ROOM_SQUARE_3500; wait 800; " +
                             ostrel_page_steps({{432, 237}, {788, 237}, {610, 238}, "@437 274", "@437 126"}) +
                             print_and_save_steps(pdf));
    expect_clean(r);
    EXPECT_EQ(hooks(r, "design: qrv_system ").size(), 2u) << "one system, logged twice";
    // The first door divided into two segments of half its height.
    EXPECT_EQ(hooks(r, "part: qrv_segment at height 12535 size 11430,11945,80 ").size(), 2u)
        << "the upper segment, after the divider and after the colour";
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const std::string& c) { return c.rfind("DS-OS-", 0) == 0; }))
        << ::testing::PrintToString(codes);
    EXPECT_TRUE(has(codes, "DV-14")) << "the divider";
    EXPECT_TRUE(std::regex_search(text, std::regex("DS-OS-28-PN +Segment 1, height: [0-9]+\\. +A001\\+A003 ")))
        << "the black segment: " << text;
}

// Designs saved before any order of them was printed: opened again,
// printed at the seed's prices and saved again, each is the same file but
// for its name. The marks that the order and the checks read (the Velmo-Up
// shelf left out of the order, the drawers' shelves above and below) stand
// from the placing on; they used to come only with the order or the next
// check, so the design read again differed from the one placed.
struct saved_unprinted
{
    std::string name;
    std::string steps;
};

TEST_F(catalogue_page, ADesignSavedBeforeItsOrderIsPrintedIsSavedAlikeOnceOpenedAndPrinted)
{
    const std::string commode = "frCatPellamCommode1";
    const auto drawer_at = [&](double height) {
        return "click " + commode + "/sbVariableSizeSingleDrawer; wait 300; " +
               click_steps(at("qrv_pellam_commode_module", 0, 0.5, height, 0.9)) + "trigger aNeutralMode; ";
    };
    const std::vector<saved_unprinted> cases = {
        {"velmo_up_two_modules",
         "trigger aTopView; wait 800; " +
             measured_steps("frCatVelmoUp1", "sbVelmoSingle", {612, 210},
                            {"eDistLeft=300", "eDistBack=500", "eWidth=1244"}) +
             "nested qrv_velmo_up_module; "},
        {"pellam_commode_two_drawers", run_steps(commode, "sbCommode", "", 900) + "showtab " + commode +
                                           "/tsOptions; wait 300; " + drawer_at(0.69) + drawer_at(0.3) +
                                           "nested qrv_pellam_commode_drawer; "},
    };
    for (const saved_unprinted& c : cases) {
        SCOPED_TRACE(c.name);
        pictures_of("saved_unprinted/" + c.name);
        fs::remove(saved());
        fs::remove(saved_again());
        const run_result placed = run(start_steps + "click ROOM_SQUARE_3500; wait 800; " + c.steps + "design; " +
                                      save_as_steps(saved()) + end_steps);
        expect_clean(placed);
        ASSERT_TRUE(fs::exists(saved()));
        fs::copy_file(saved(), artifacts / "saved.xml", fs::copy_options::overwrite_existing);
        const fs::path pdf = dir.path() / (c.name + ".pdf");
        const run_result again = run(start_steps + "menu miFile; wait 400; item aOpen; " + file_dialog_steps(saved()) +
                                     "await none; wait 1500; shot reopened; " + print_order_steps(pdf) +
                                     save_as_steps(saved_again()) + end_steps);
        expect_clean(again);
        expect_priced_from_seed(printed(pdf));
        expect_same_file_but_its_name(saved(), saved_again());
    }
}

// The islands' rows keep equal widths and mirror each other, so the island's
// menu offers no width edit (their line gives none); a Vardun 22 mm run of
// two modules (1800 mm) offers it. "Edit widths" on a Velmo island used to set one
// front module apart from the back row and take the module's doors away.
TEST_F(catalogue_page, AVelmoIslandsMenuOffersNoWidthEditWhereAVardunRunsDoes)
{
    pictures_of("width_edits");
    const auto submenu_of = [](const std::string& module, const std::string& interior) {
        return "rclickin " + module + "#0 0.5 0.9 0.5; wait 500; popup; item menu_" + interior + "; wait 300; popup; "
               "closemenu; closemenu; ";
    };
    // The islands clicked in the plan (the front view's camera stands in
    // them); the Velmo-Up island 150 mm beside the Velmo-In one.
    const auto island = [](const char* frame, int left, int width) {
        return "trigger aTopView; wait 800; " +
               measured_steps(frame, "sbVelmoDouble", {612, 210},
                              {"eWidth=" + std::to_string(width), "eDistLeft=" + std::to_string(left), "eDistBack=1000"});
    };
    const run_result r = run(start_steps + run_steps("frCatRundvik1", "sbInteriorBackwallPrecise", "", 1800) +
                             "nested qrv_rundvik_module; " +
                             submenu_of("qrv_rundvik_module", "qrv_rundvik_interior") + island("frCatVelmoIn1", 300, 1500) +
                             submenu_of("qrv_velmo_in_module", "qrv_velmo_in_interior") +
                             island("frCatVelmoUp1", 150, 1400) +
                             submenu_of("qrv_velmo_up_module", "qrv_velmo_up_interior") + "design; shot islands; " +
                             end_steps);
    expect_clean(r);
    // Each click's menu, then the submenu of its interior.
    std::vector<std::string> menus = hooks(r, "popup: ");
    ASSERT_EQ(menus.size(), 6u) << ::testing::PrintToString(menus);
    menus = {menus[1], menus[3], menus[5]};
    EXPECT_NE(menus[0].find("UIGEN_EDIT_WIDTHS=Edit widths"), std::string::npos) << "the Vardun run: " << menus[0];
    for (std::size_t i : {1u, 2u}) {
        EXPECT_NE(menus[i].find("UIGEN_DELETE="), std::string::npos) << "the island's own menu: " << menus[i];
        EXPECT_EQ(menus[i].find("UIGEN_EDIT_WIDTHS"), std::string::npos) << menus[i];
    }
    const std::vector<std::string> top = hooks(r, "design: ");
    EXPECT_EQ(std::count_if(top.begin(), top.end(),
                            [](const std::string& l) { return l.rfind("design: qrv_velmo_", 0) == 0; }),
              2)
        << ::testing::PrintToString(top);
}

// The Pellam commode module's menu (a right click on its drawer in the
// front view) holds its own submenu with "Clear the module", which takes
// the drawer and the pair of doors out and leaves the commode; it offers
// no delete (the commode goes whole). A Gandor shelf's menu holds its own
// submenu with its delete entry, which deletes that shelf. Both showed no
// submenu of their own.
TEST_F(catalogue_page, ThePellamCommodeModuleClearsFromItsMenuAndAGandorShelfDeletesFromIts)
{
    pictures_of("commode_and_gandor_menus");
    const std::string c = "frCatPellamCommode1";
    const std::string module = "qrv_pellam_commode_module";
    const std::string counts = "count qrv_pellam_commode_drawer; count qrv_pellam_commode_turning_door; ";
    const run_result commode =
        run(start_steps + run_steps(c, "sbCommode", "", 900) + "showtab " + c + "/tsOptions; wait 300; click " + c +
            "/sbTurnDoorRegular; wait 300; " + click_steps(at(module, 0, 0.05, 0.03, 1.0)) +
            click_steps(at(module, 0, 0.95, 0.5, 1.0)) + "trigger aNeutralMode; click " + c +
            "/sbVariableSizeSingleDrawer; wait 300; " + click_steps(at(module, 0, 0.5, 0.69, 0.9)) +
            "trigger aNeutralMode; " + counts + "rclickin " + at(module, 0, 0.5, 0.69, 0.9) +
            "; wait 500; popup; item menu_" + module + "; wait 300; popup; item UICM_CLEAR_MODULE; wait 800; " + counts +
            "design; shot cleared; " + end_steps);
    expect_clean(commode);
    const std::vector<std::string> menus = hooks(commode, "popup: ");
    ASSERT_EQ(menus.size(), 2u) << ::testing::PrintToString(commode.log);
    EXPECT_NE(menus[0].find(">menu_" + module + "="), std::string::npos) << menus[0];
    EXPECT_EQ(menus[1], "popup: UICM_CLEAR_MODULE=Clear the module");
    EXPECT_EQ(hooks(commode, "count qrv_pellam_commode_drawer: "),
              (std::vector<std::string>{"count qrv_pellam_commode_drawer: 1", "count qrv_pellam_commode_drawer: 0"}));
    EXPECT_EQ(hooks(commode, "count qrv_pellam_commode_turning_door: "),
              (std::vector<std::string>{"count qrv_pellam_commode_turning_door: 2",
                                        "count qrv_pellam_commode_turning_door: 0"}));
    EXPECT_EQ(hooks(commode, "design: qrv_pellam_commode_interior ").size(), 1u) << "the commode stays";

    // The Gandor shelf below the rod in the right module of the fixture.
    const fs::path design = dir.path() / "gandor_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "gandor_room.xml", design);
    const run_result gandor =
        run("wait 2500; trigger aFrontView; wait 1000; count qrv_gandor_shelf; rclickin " +
                at("qrv_gandor_shelf", 4, 0.5, 0.5, 1.0) + "; wait 500; popup; item menu_qrv_gandor_shelf; wait 300; "
                "popup; item UIGEN_DELETE; wait 800; count qrv_gandor_shelf; shot gandor; " + end_steps,
            design);
    expect_clean(gandor);
    const std::vector<std::string> shelf_menus = hooks(gandor, "popup: ");
    ASSERT_EQ(shelf_menus.size(), 2u) << ::testing::PrintToString(gandor.log);
    EXPECT_EQ(shelf_menus[0].rfind("popup: >menu_qrv_gandor_shelf=", 0), 0u) << shelf_menus[0];
    EXPECT_EQ(shelf_menus[1], "popup: UIGEN_DELETE=&Delete");
    const std::vector<std::string> shelves = hooks(gandor, "count qrv_gandor_shelf: ");
    ASSERT_EQ(shelves.size(), 2u);
    const auto count_of = [](const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); };
    EXPECT_EQ(count_of(shelves[1]), count_of(shelves[0]) - 1) << "one shelf deleted";
}

// The lines no page offers any more, each as a design file brings it: opened
// on the program's command line, drawn, its order printed and priced from
// the seed like an offered line's. A design whose order deserves a price on
// request names those lines: nothing else is on request.
// A part of the design that the front view shows at its place on the back
// wall, in the colour of its decor.
struct seen_part
{
    const char* what;
    roomfront::stretch place;
    roomfront::drawn_colour colour = roomfront::white_decor;
};

// What the front view shows as the design opens: the room, a stretch of
// bare back wall and the parts seen there.
struct front_picture
{
    roomfront::room_measures room;
    roomfront::stretch bare;
    std::vector<seen_part> seen;
};

struct discontinued_design
{
    const char* name;
    std::vector<std::string> on_request;
    std::optional<front_picture> front = std::nullopt;
    // Saved, opened again in a new start and saved once more, the design
    // prints the same order and is the same file.
    bool reopened = false;
    // Lines of the printed order (patterns), each priced by the seed.
    std::vector<std::string> lines = {};
};

void PrintTo(const discontinued_design& d, std::ostream* out)
{
    *out << d.name;
}

class discontinued_line : public catalogue_page, public ::testing::WithParamInterface<discontinued_design>
{
};

TEST_P(discontinued_line, ADesignOfTheLineOpensAndItsOrderIsPrintedAtTheSeedsPrices)
{
    const std::string name = GetParam().name;
    pictures_of("discontinued/" + name);
    const fs::path design = dir.path() / (name + ".xml");
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / (name + ".xml"), design);
    const fs::path pdf = dir.path() / (name + ".pdf");
    const fs::path front_view = artifacts / "front_view.png";
    const fs::path view_3d = artifacts / "3d.png";
    const run_result r = run("wait 2500; design; trigger aTopView; wait 800; shot plan; trigger aFrontView; wait 1000; "
                             "shot front; picture render_panel " + front_view.string() +
                                 "; trigger aPerspectiveView; await QDialog; wait 1500; picture Form3D " +
                                 view_3d.string() + "; key Escape; await none; trigger aTopView; wait 500; " +
                                 print_order_steps(pdf) +
                                 (GetParam().reopened ? save_as_steps(saved()) : std::string()) + end_steps,
                             design);
    expect_clean(r);
    EXPECT_FALSE(hooks(r, "design: ").empty()) << "the design's objects";
    for (const fs::path& picture : {front_view, view_3d}) {
        EXPECT_EQ(zeltest::missing_in_order(r.log, {"Test hook: picture saved: " + picture.string()}), "");
    }
    // The 3D window's view (its left 700 of 1000 pixels) shows the room:
    // most of it is not the empty view's white.
    const QImage drawn(QString::fromStdString(view_3d.string()));
    ASSERT_FALSE(drawn.isNull()) << view_3d;
    long shown = 0;
    long all = 0;
    for (int y = 40; y < drawn.height() - 40; ++y) {
        for (int x = 0; x < std::min(700, drawn.width()); ++x) {
            ++all;
            shown += drawn.pixelColor(x, y) != QColor(Qt::white);
        }
    }
    EXPECT_GT(shown, all / 3) << "the room drawn in the 3D window: " << view_3d;
    if (const std::optional<front_picture>& front = GetParam().front) {
        const QImage image(QString::fromStdString(front_view.string()));
        ASSERT_FALSE(image.isNull()) << front_view;
        const roomfront::picture_of_room picture(image, front->room);
        EXPECT_GT(picture.share(front->bare, roomfront::wall_face), 0.95) << "bare wall at " << picture.where(front->bare);
        for (const seen_part& part : front->seen) {
            EXPECT_GT(picture.share(part.place, part.colour), 0.6) << part.what << " at " << picture.where(part.place);
        }
    }
    const std::string text = printed(pdf);
    // A Torva corner rod has no code of its own: it is priced as two Torva rods, one per leg.
    EXPECT_FALSE(expect_priced_from_seed(text, {}, {{"Corner clothes rod, lacquered", 2 * seed_selling_price("TV-ROD")}}, {},
                                         GetParam().on_request)
                     .empty());
    for (const std::string& line : GetParam().lines) {
        EXPECT_TRUE(std::regex_search(text, std::regex(line))) << line << " is not in the order:\n" << text;
    }
    if (GetParam().reopened) {
        expect_reprinted_alike(text);
    }
}

// unoffered_door_lines_room: Vantor rolling and top-hung, Tarvel framed (its
// segments listed without code and price, as that line lists them), Rundvik
// top-hung and Gandor top-hung, whose top-hung charge names no article.
//
// The front views. The room of the top-hung and Dalent design is 4000 x
// 3000 x 2500 mm: its framed Tarvel system stands from 100 to 1900 mm along
// the back wall, the frameless one from 2100 to 3900 mm, both with white
// doors from the floor to the rail (the Dalent system, before the front
// wall, stands behind the camera). The unoffered lines' room is 8000 x 4000
// mm: its five systems stand from 0 to 1500 mm, from 1700 to 3200, 3400 to
// 4900, 5100 to 6600 and 6800 to 8000 mm, their doors white, the wall bare
// between them.
// kalder_trolley_and_lift_room: a Kalder run of one module 650 mm wide with
// a Kalder lift in it, and a trolley 800 mm before the back wall. The seed's
// prices: the two uprights floor to ceiling at 118.00 each, 236.00; the
// lift 168.00 (its back-wall connectors are the uprights' first, not
// listed); the trolley 215.00, in a block of its own.
const std::vector<std::string> kalder_trolley_and_lift_lines{
    "\\b2 KS-FC +\\S+ +Kalder upright floor to ceiling[^\\n]* 118\\.00 +236\\.00\\n",
    "\\b1 KA-LIFT +\\S+ +Kalder Wardrobe lift[^\\n]* 168\\.00 +168\\.00\\n",
    "\\b1 KA-TR +Kalder trolley +Z003 [^\\n]* 215\\.00 +215\\.00\\n"};

// torva_corner_plateau_room: the Torva corner design with a corner plateau
// in its corner module, 1193 mm along each wall, at the seed's 118.00.
// pellam_bedside_room: a Pellam bedside unit 500 mm wide placed from its
// frame with the measuring dialog, 300 mm from the left wall, and its glass
// top laid on it: the unit by its type code (7 steps of drawers, 35, its top
// step empty, "O") at the seed's 149.00, its two drawers without a price of
// their own, the glass top at 39.00.
const std::vector<std::string> pellam_bedside_lines{
    "\\b1 PB-UNIT +Bedside table 35-O \\(22mm\\) +A003 +500 +x +707 +x +425 +149\\.00 +149\\.00\\n",
    "\\b1 PB-DRW-15 +I010 +Variable-size drawer H1\\.5 +A003 +500 +x +284 +x +425\\n",
    "\\b1 PB-DRW-1 +I010 +Variable-size drawer H1 +A003 +500 +x +188 +x +425\\n",
    "\\b1 PB-GLASS +Pellam glass top panel +G001 +500 +x +12 +x +425 +39\\.00 +39\\.00\\n"};

// dalent_racks_room: the Gandor design with the pull-out wardrobe deluxe
// (50 x 170 x 500 mm) and the narrow trouser rack deluxe (351 x 615 x 455
// mm) under the first module's top shelf and the wide one (641 x 615 x 455
// mm) under the second module's shelf, at the seed's 64.00, 86.00 and
// 118.00.
const std::vector<std::string> dalent_racks_lines{
    "\\b1 DA-PULL-DX +I155 +Pull-out wardrobe deluxe +[^\\n]*50 +x +170 +x +500 +64\\.00 +64\\.00\\n",
    "\\b1 DA-PR-8451 +I155 +Trouser rack deluxe, narrow +[^\\n]*351 +x +615 +x +455 +86\\.00 +86\\.00\\n",
    "\\b1 DA-PR-8450 +I155 +Trouser rack deluxe, wide +[^\\n]*641 +x +615 +x +455 +118\\.00 +118\\.00\\n"};

// dalent_turning_door_room: a Dalent 18 mm run of 500 mm in the line's
// default Cleaf grey, its one module given a Dalent turning door over its
// two lowest compartments (478 x 700 mm as ordered) at the seed's 259.00;
// the run's parts at theirs: two sides at 42.00 (84.00), the back panel
// 28.00, seven construction shelves at 35.00 (245.00) and the bottom shelf
// 35.00, two back-panel profiles at 11.00 (22.00): 673.00.
const std::vector<std::string> dalent_turning_door_lines{
    "\\b1 DT-DOOR +F153 +Hinged door left - aluminium frame[^\\n]* 478 +x +700 +x +18 +259\\.00 +259\\.00\\n",
    "\\b7 SH-XXX +I153 +18mm construction shelf +464 +x +18 +x +600 +35\\.00 +245\\.00\\n",
    "\\n +Subtotal +673\\.00\\n"};

const front_picture top_hung_front{{40000, 30000, 25000, 1000},
                                   {19000, 21000, 10000, 20000},
                                   {{"framed Tarvel doors", {1000, 19000, 1000, 23000}},
                                    {"frameless Tarvel doors", {21000, 39000, 1000, 23000}}}};
const front_picture unoffered_front{{80000, 40000, 25000, 1000},
                                    {15000, 17000, 10000, 20000},
                                    {{"Vantor rolling doors", {0, 15000, 1000, 23000}},
                                     {"Tarvel framed doors", {17000, 32000, 1000, 23000}},
                                     {"Rundvik top-hung doors", {34000, 49000, 1000, 23000}},
                                     {"Vantor top-hung doors", {51000, 66000, 1000, 23000}},
                                     {"Gandor top-hung doors", {68000, 80000, 1000, 23000}}}};
INSTANTIATE_TEST_SUITE_P(
    fixtures, discontinued_line,
    ::testing::Values(discontinued_design{"kalder_run_room", {}}, discontinued_design{"torva_commode_room", {}},
                      discontinued_design{"torva_corner_room", {}}, discontinued_design{"vintra_room", {}},
                      discontinued_design{"dalent_commode_room", {}}, discontinued_design{"dalent_island_room", {}},
                      discontinued_design{"top_hung_and_dalent_room", {}, top_hung_front}, discontinued_design{"lumo_grip_room", {}},
                      discontinued_design{"teskel_room", {}}, discontinued_design{"rv55_door_room", {}},
                      discontinued_design{"caravo_room", {}}, discontinued_design{"gandor_room", {}},
                      discontinued_design{"dornik_quellin_room", {}}, discontinued_design{"beds_room", {}},
                      discontinued_design{"unoffered_door_lines_room", {"Extra charge Gandor profile Top-hung"}, unoffered_front},
                      discontinued_design{"kalder_trolley_and_lift_room", {}, std::nullopt, true, kalder_trolley_and_lift_lines},
                      discontinued_design{"torva_corner_plateau_room", {}, std::nullopt, true,
                                          {"\\b1 TV-CPL +I025 +Corner plateau \\(L: 1193mm, R: 1193mm\\) +A003 [^\\n]* 118\\.00 +118\\.00\\n"}},
                      discontinued_design{"pellam_bedside_room", {}, std::nullopt, true, pellam_bedside_lines},
                      discontinued_design{"dalent_racks_room", {}, std::nullopt, true, dalent_racks_lines},
                      discontinued_design{"dalent_turning_door_room", {}, std::nullopt, true, dalent_turning_door_lines}));

} // namespace main_catalogue_pages_program_test
