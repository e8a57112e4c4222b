// The button walk: the program ZEL2 started on the staged installation with
// the real catalogue plug-in, and every product button that a catalogue frame
// shows pressed as a user presses it, in a room the walk prepares through
// the same frame. For each button a table row says where to click (a point
// of a part of the prepared room), what the dialog that opens is answered
// and what must result: the product in the design (one object more of its
// class), or the status line naming why the place is refused. The buttons a
// page shows are logged and compared with the table, so a button without a
// row fails the walk as well as a row whose button is not shown. Each row
// starts from the prepared room (a product placed is taken back with one
// undo step), so the rows do not depend on each other.
//
// The table is one list of rows per frame; a new product line adds its frame
// with its rows (walk_frames) and, where its page differs, its page list.
#include "support/display.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Main_button_walk_test {

namespace fs = std::filesystem;

// What a row expects.
enum class outcome
{
    placed,  // one object more of the class `what`
    refused, // the status line shows `what`, nothing is added
    dialog,  // the dialog `what` opens (its own steps in `then` answer it)
    cursor,  // a tool is armed: the main view's cursor is `what` (logged by `then`)
    checked, // the button checks the radio `what` of the frame
};

struct walk_row
{
    // The page of the frame that shows the button: "" the frame's top area,
    // else the text of its entry in the frame's page list, or "tab:<name>"
    // for a tab of the frame's page control.
    std::string page;
    // The button's object name under the frame, and the item of the menu it
    // opens ("" when it places at once).
    std::string button;
    std::string item;
    // The clicks in the main view, each "<class>#<n> <fx> <fy> <fz>" (a point
    // of the n-th part of that class, as a share of its size).
    std::vector<std::string> clicks;
    // Steps after the clicks: the answers of the dialog that opens.
    std::string then;
    outcome expect = outcome::placed;
    std::string what;
    // Steps before the button, when the row needs more than the prepared room.
    std::string before;
};

struct walk_frame
{
    // The frame's object name and the steps that prepare its room.
    std::string frame;
    std::string prepare;
    // The pages whose buttons are compared with the table: the page ("" the
    // top area) and the widget whose shown buttons are the page's.
    std::vector<std::pair<std::string, std::string>> pages;
    std::vector<walk_row> rows;
};

// ---- Steps ----

const std::string start_steps = "await TfRoomHeight; key Return; await none; ";
const std::string end_steps = "trigger aExit; await QMessageBox; key N; await none";

// The steps that show a page of the frame.
std::string page_steps(const std::string& frame, const std::string& page)
{
    if (page.empty()) {
        return "";
    }
    if (page.rfind("tab:", 0) == 0) {
        return "showtab " + frame + "/" + page.substr(4) + "; ";
    }
    return "choose " + frame + "/lbAccessories " + page + "; ";
}

// A run of the frame's interior button placed against the back wall from
// its left end, `width` mm wide (0: the width the dialog offers), then the
// front view on it.
std::string run_steps(const std::string& frame, const std::string& button, const std::string& item, int width)
{
    std::string s = "showtab " + frame + "; wait 600; click " + frame + "/" + button + "; wait 300; ";
    if (!item.empty()) {
        s += "popup; item " + item + "; wait 300; ";
    }
    s += "moveto render_panel 610 150; wait 300; moveto render_panel 612 152; wait 300; "
         "clickat render_panel 612 152; await fInteriorMeasure; wait 800; ";
    if (width > 0) {
        s += "click fInteriorMeasure/eWidth; key SelectAll; type " + std::to_string(width) + "; key Tab; ";
    }
    s += "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
         "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
         "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; ";
    return s;
}

// A row: the prepared room is kept, the row's own preparation made (its
// counts are the ones compared), the button pressed, its menu item chosen
// (a colour menu that opens with the product is closed unchosen), the clicks
// made and the dialog answered; then the counts and the status line are
// logged, the tool ended and the room taken back to what was kept.
std::string row_steps(std::size_t n, const std::string& frame, const walk_row& row)
{
    std::string s = "note row " + std::to_string(n) + "; trigger aNeutralMode; keep; " + row.before +
                    (row.before.empty() ? "" : "; trigger aNeutralMode; ") + "clearstatus; count *; " +
                    page_steps(frame, row.page) + "click " + frame + "/" + row.button + "; ";
    if (!row.item.empty()) {
        s += "popup; item " + row.item + "; ";
    } else {
        s += "closemenu; ";
    }
    for (const std::string& at : row.clicks) {
        s += "movein " + at + "; wait 150; clickin " + at + "; wait 300; ";
    }
    if (!row.then.empty()) {
        s += row.then + "; ";
    }
    if (row.expect == outcome::checked) {
        s += "checked " + frame + "/" + row.what + "; ";
    }
    s += "count *; status; trigger aNeutralMode; restore; ";
    return s;
}

// The name a page is marked with in the log.
std::string page_label(const std::string& page)
{
    return page.empty() ? "top area" : page;
}

// ---- Reading the log ----

std::map<std::string, int> counts_of(const std::string& line)
{
    std::map<std::string, int> counts;
    std::istringstream in(line.substr(line.find("count *:") + 8));
    std::string pair;
    while (in >> pair) {
        const std::size_t eq = pair.find('=');
        counts[pair.substr(0, eq)] = std::atoi(pair.c_str() + eq + 1);
    }
    return counts;
}

// The lines of the log from the row's mark to the next row's.
std::vector<std::string> row_lines(const std::vector<std::string>& log, std::size_t n)
{
    const std::string mark = "Test hook: note row " + std::to_string(n);
    const std::string next = "Test hook: note row " + std::to_string(n + 1);
    std::vector<std::string> lines;
    bool in = false;
    for (const std::string& line : log) {
        if (line.size() >= mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0) {
            in = true;
        } else if (line.size() >= next.size() && line.compare(line.size() - next.size(), next.size(), next) == 0) {
            break;
        }
        if (in) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::set<std::string> words_after(const std::string& line, const std::string& marker)
{
    std::set<std::string> words;
    std::istringstream in(line.substr(line.find(marker) + marker.size()));
    std::string w;
    while (in >> w) {
        words.insert(w);
    }
    return words;
}

// ---- The table ----

// The classes of a line's prepared run: its interior and module classes.
struct run_classes
{
    std::string run;
    std::string module;
};

const std::string measure_ok = "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none";
const std::string width_ok = "await fMeasureWidthPos; wait 500; click fMeasureWidthPos/sbOK; await none";

// The grip buttons of the grips-and-strips frame, as every interior frame embeds it.
const std::vector<std::string> grip_buttons = {
    "sbGripKnob",          "sbGripDHandleLong",  "sbGripInlaying",     "sbGripDHandleShort",
    "sbGripHollinDHandle", "sbGripHollinTap",    "sbGripHollinKnob",   "sbGripZubor",
    "sbGrooves",           "sbGripSquareNarrow", "sbGripSquareWide",   "sbGripKrellin",
    "sbGripDHandle1104",   "sbGripSquareNarrowHorizontal",           "sbGripLeather",
    "sbGripPull",          "sbGripFendro",       "sbGripAsmira",       "sbGripDumarel",
    "sbGripCustom",        "sbGripMunsel250",    "sbGripMunsel500",    "sbGripMunsel1150",
    "sbKrellinHandle240",  "sbKrellinHandle1040", "sbGripDWood",       "sbGripKnobWood",
};

// A point of the n-th part of a class, as shares of its size.
std::string at(const std::string& type, int n, double fx, double fy, double fz)
{
    std::ostringstream out;
    out << type << "#" << n << " " << fx << " " << fy << " " << fz;
    return out.str();
}

walk_row placing(std::string page, std::string button, std::string item, std::vector<std::string> clicks,
                 std::string placed, std::string then = "", std::string before = "")
{
    return {std::move(page), std::move(button), std::move(item), std::move(clicks), std::move(then), outcome::placed,
            std::move(placed), std::move(before)};
}

walk_row refusing(std::string page, std::string button, std::string item, std::vector<std::string> clicks,
                  std::string reason, std::string then = "", std::string before = "")
{
    return {std::move(page), std::move(button), std::move(item), std::move(clicks), std::move(then), outcome::refused,
            std::move(reason), std::move(before)};
}

// The steps of a placing that a row needs beforehand (a drawer for the
// drawer inserts, a rod for the hangers ...): the button, its item, the clicks.
std::string placed_first(const std::string& frame, const std::string& page, const std::string& button,
                         const std::string& item, const std::vector<std::string>& clicks,
                         const std::string& then = "")
{
    std::string s = page_steps(frame, page) + "click " + frame + "/" + button + "; wait 300; ";
    if (!item.empty()) {
        s += "popup; item " + item + "; wait 300; ";
    } else {
        s += "closemenu; ";
    }
    for (const std::string& c : clicks) {
        s += "movein " + c + "; wait 250; clickin " + c + "; wait 500; ";
    }
    return s + then + (then.empty() ? "" : "; ") + "trigger aNeutralMode; wait 200";
}

// The rows of the frames that share the Vardun 22 mm frame's form, for a
// run of three modules `width` mm wide against the back wall of the 4 m
// room, the rest of the wall free beside it. `board` is the board item of
// the frame's board menu.
std::vector<walk_row> vardun_form_rows(const std::string& frame, const run_classes& c, const std::string& board)
{
    const std::string m = c.module;
    // The middle module: between its second and third shelves, a little
    // below the third shelf, at its bottom, and the floor beside the run.
    const std::string mid = at(m, 1, 0.5, 0.26, 0.9);
    const std::string mid2 = at(m, 1, 0.6, 0.22, 0.9);
    const std::string low = at(m, 1, 0.5, 0.2, 0.9);
    const std::string under = at(m, 1, 0.5, 0.33, 0.9);
    const std::string under2 = at(m, 1, 0.6, 0.32, 0.9);
    const std::string bottom = at(m, 1, 0.5, 0.01, 0.9);
    const std::string floor = at(c.run, 0, 1.5, 0.02, 0.5);
    const std::string floor_near = at(c.run, 0, 1.05, 0.02, 0.5);
    const std::string beside = at(c.run, 0, 1.01, 0.5, 0.5);
    const std::string top = at(c.run, 0, 0.5, 1.0, 0.5);
    const std::string drawer_front = at("qrv_variable_size_drawer", 0, 0.3, 0.5, 1.0);
    const std::string drawer = placed_first(frame, "Drawers", "sbVariableSizeSingleDrawer", "", {at(m, 1, 0.5, 0.1, 0.9)});
    // The middle module cleared from the menu of one of its shelves.
    const std::string cleared = "rclickin " + at("qrv_shelf", 9, 0.5, 0.5, 0.5) + "; wait 500; item menu_" + m +
                                "; wait 300; item UICM_CLEAR_MODULE; wait 500";
    // The precise tool takes the floor point under the mouse: those rows
    // click in the plan and go back to the front view after the dialog.
    const std::string in_plan = "trigger aTopView; wait 500";
    const std::string measured = measure_ok + "; trigger aFrontView; wait 300";
    const std::string measured_run =
        "await fInteriorMeasure; wait 500; click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; "
        "click fInteriorMeasure/sbOK; await none; trigger aFrontView; wait 300";
    std::vector<walk_row> rows = {
        // The top area.
        placing("", "sbEndSide", board, {floor}, "qrv_end_side", measured, in_plan),
        placing("", "sbInteriorPrecise", "", {floor}, c.run, measured_run, in_plan),
        placing("", "sbInteriorBackwallPrecise", "", {floor}, c.run, measured_run, in_plan),
        placing("", "sbCabSide", "", {mid}, "qrv_module_side"),
        placing("", "sbCabBackWall", "", {mid}, "qrv_backpanel"),
        placing("", "sbPlinth", "", {bottom}, "qrv_plinth"),
        placing("", "sbInteriorFittingPanel", board, {beside}, "qrv_fitting_panel", measured, in_plan),
        placing("", "sbFittingPanelTop", "", {top}, "qrv_fitting_panel", measured, in_plan),
        placing("", "sbFloorPanel", board, {floor}, "qrv_floor_panel", measured, in_plan),
        // Without sides the element closes the corner between two runs.
        refusing("", "sbQuarterElement", "miNoSides", {floor_near}, "between two interior runs", "", in_plan),
        placing("", "sbQuarterElement", "miWithSides", {floor_near}, "qrv_quarter_element", measured, in_plan),
        placing("", "sbInternalSideUnderShelf", "", {mid, low}, "qrv_module_internal_side"),
        placing("", "sbInternalSideBetweenShelves", "", {mid, low}, "qrv_module_internal_side"),
        {"", "sbMatchDoors", "", {at(c.run, 0, 0.2, 0.5, 0.9)}, "cursor", outcome::cursor, "cur_match", ""},
        // Shelves.
        placing("Shelves", "sbShelf", "", {mid}, "qrv_shelf"),
        placing("Shelves", "sbConstructionShelf", "", {mid}, "qrv_shelf"),
        placing("Shelves", "sbGlassShelf", "", {mid}, "qrv_glass_shelf"),
        placing("Shelves", "sbGlassShelfTop", "", {at("qrv_shelf", 9, 0.5, 1.0, 0.5)}, "qrv_glass_shelf_top"),
        refusing("Shelves", "sbQuarterShelf", "", {mid}, "it goes into a rounded corner element"),
        placing("Shelves", "sbShoeShelf", "", {mid}, "qrv_shoe_shelf"),
        placing("Shelves", "sbPullShelfTopClosed", "", {mid}, "qrv_variable_size_pullshelf"),
        placing("Shelves", "sbPullShelfTopOpenFront119", "", {mid}, "qrv_variable_size_pullshelf"),
        placing("Shelves", "sbPullShelfTopOpenFront78", "", {mid}, "qrv_variable_size_pullshelf"),
        placing("Shelves", "sbPullShelfTopOpenNoFront", "", {mid}, "qrv_variable_size_pullshelf"),
        placing("Shelves", "sbPullShelfTopOpenNoFrontDHandle", "", {mid}, "qrv_variable_size_pullshelf"),
        // Drawers.
        placing("Drawers", "sbDrawerBox", "", {mid, mid2}, "qrv_drawer_box_variable", width_ok),
        placing("Drawers", "sbSep", "", {mid}, "qrv_separation", width_ok),
        placing("Drawers", "sbVariableSizeSingleDrawer", "", {mid}, "qrv_variable_size_drawer"),
        placing("Drawers", "sbVariableSizeDoubleDrawer", "", {mid}, "qrv_variable_size_drawer"),
        placing("Drawers", "sbVariableSizeTripleDrawer", "", {mid}, "qrv_variable_size_drawer"),
        placing("Drawers", "sbPantsDrawerRack", "", {mid}, "qrv_pants_drawer_rack"),
        placing("Drawers", "sbVariableSizeDrawerBlende", "", {mid, mid2}, "qrv_variable_size_drawer_blende"),
        placing("Drawers", "sbDrawerInlay", "", {at("qrv_variable_size_drawer", 0, 0.5, 0.5, 0.5)},
                "qrv_vardrawer_inlay", "", drawer),
        placing("Drawers", "sbDrawerVariableSectionDivider", "", {at("qrv_variable_size_drawer", 0, 0.5, 0.5, 0.5)},
                "qrv_drawer_variable_section_divider", "", drawer),
        placing("Drawers", "sbDrawerFixedSectionDivider", "", {at("qrv_variable_size_drawer", 0, 0.5, 0.5, 0.5)},
                "qrv_drawer_fixed_section_divider", "", drawer),
        placing("Drawers", "sbDrawerSubModule", "", {mid, mid2}, "qrv_drawer_sub_module_v2"),
        // Wardrobe.
        placing("Wardrobe", "sbPantsRackExtensible", "", {mid}, "qrv_pants_rack_2"),
        placing("Wardrobe", "sbTieRackServetto", "", {mid}, "qrv_tie_rack"),
        refusing("Wardrobe", "sbExtensibleTierack", "", {mid}, "needs at least 540 mm of depth"),
        placing("Wardrobe", "sbWallHooks", "", {mid}, "qrv_wall_hooks"),
        placing("Wardrobe", "sbShelfPantsRack", "", {under}, "qrv_shelf_pants_rack", width_ok),
        placing("Wardrobe", "sbTurnablePin", "", {under}, "qrv_turnable_pin", width_ok),
        // A rod comes with its hangers: a second set is in their way.
        refusing("Wardrobe", "sbHanger", "", {at("qrv_rod", 0, 0.85, 0.5, 0.5)}, "Clothes hangers is in the way", "",
                 placed_first(frame, "Wardrobe", "sbRod", "miAluRod", {under, under2})),
        placing("Wardrobe", "sbExtensibleHanger", "", {under}, "qrv_extendable_clothes_hanger", width_ok),
        placing("Wardrobe", "sbGlassInset", "", {mid}, "qrv_glass_inset", "",
                placed_first(frame, "", "sbCabBackWall", "", {mid})),
        placing("Wardrobe", "sbShoeRackNew", "", {low}, "qrv_shoe_rack_new"),
        placing("Wardrobe", "sbSectionBox", "", {mid}, "qrv_section_box"),
        placing("Wardrobe", "sbSectionBoxHorizontal2", "", {mid}, "qrv_section_box_horizontal_2high"),
        placing("Wardrobe", "sbSectionBoxVertical", "", {mid}, "qrv_section_box_vertical"),
        placing("Wardrobe", "sbLift", "", {under}, "qrv_lift"),
        placing("Wardrobe", "sbRod", "miAluRod", {under, under2}, "qrv_rod"),
        placing("Wardrobe", "sbRod", "miLacqueredRod", {under, under2}, "qrv_rod_lacquered"),
        placing("Wardrobe", "sbShoerackNormal", "", {at(m, 1, 0.5, 0.06, 0.9), at(m, 1, 0.6, 0.07, 0.9)},
                "qrv_shoe_rack", "", cleared),
        // The bed is wider than the prepared run's modules.
        refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedWhite", {mid}, "mm of width; here there are 804 mm"),
        refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedVanilla", {mid}, "mm of width; here there are 804 mm"),
        refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedBlack", {mid}, "mm of width; here there are 804 mm"),
        placing("Wardrobe", "sbSeperation2", "", {mid}, "qrv_separation", width_ok),
        // Lighting.
        placing("Lighting", "sbLightSet", "", {mid}, "qrv_side_light_set"),
        refusing("Lighting", "sbShelfLight", "miShelfLightFront", {under}, "rounded corner shelves"),
        refusing("Lighting", "sbShelfLight", "miShelfLightMiddle", {under}, "rounded corner shelves"),
        placing("Lighting", "sbShelfLight", "miShelfLightFront", {at("qrv_quarter_rounded_shelf", 2, 0.5, 0.5, 0.5)},
                "qrv_shelf_light", "",
                "trigger aTopView; wait 500; " +
                    placed_first(frame, "", "sbQuarterElement", "miWithSides", {floor_near},
                                 "await fInteriorMeasure; wait 500; click fInteriorMeasure/eWidth; key SelectAll; "
                                 "type 600; key Tab; click fInteriorMeasure/sbOK; await none; trigger aFrontView; "
                                 "wait 300")),
        refusing("Lighting", "sbShelfLedstrip", "", {under}, "only the shelves of a line with LED strips"),
        {"Lighting", "sbLightAccessories", "", {}, "await fAccessories; wait 500; key Escape; await none",
         outcome::dialog, "fAccessories", ""},
        // The module fillings.
        placing("tab:tsModuleFilling", "sbFillingShelves", "", {mid}, "qrv_shelf", "",
                placed_first(frame, "tab:tsModuleFilling", "sbFillingHighHang", "", {mid})),
        placing("tab:tsModuleFilling", "sbFillingHighHang", "", {mid}, "qrv_rod"),
        placing("tab:tsModuleFilling", "sbFillingDoubleHang", "", {mid}, "qrv_rod"),
        placing("tab:tsModuleFilling", "sbFillingShelvesHang", "", {mid}, "qrv_rod"),
    };
    // The grips on a drawer's front (the drawer comes with the inlaying
    // grip, which a knob replaces first for that row); the grooves go on a
    // door, the long handles are wider than the drawer.
    const std::set<std::string> too_long = {"sbGripDHandle1104", "sbGripMunsel500", "sbGripMunsel1150",
                                            "sbKrellinHandle1040"};
    for (const std::string& grip : grip_buttons) {
        if (grip == "sbGrooves") {
            rows.push_back(refusing("Grips", grip, "", {drawer_front}, "cannot be placed in or on", "", drawer));
        } else if (too_long.count(grip)) {
            rows.push_back(refusing("Grips", grip, "", {drawer_front}, "does not fit at this place", "", drawer));
        } else if (grip == "sbGripInlaying") {
            rows.push_back(placing("Grips", grip, "", {drawer_front}, "qrv_grip_internal", "",
                                   drawer + "; " + placed_first(frame, "Grips", "sbGripKnob", "", {drawer_front})));
        } else {
            rows.push_back({"Grips", grip, "", {drawer_front}, "", outcome::placed, "qrv_grip", drawer});
        }
    }
    return rows;
}

// The pages of the frames of the Vardun 22 mm form and the widget that shows each page's buttons.
std::vector<std::pair<std::string, std::string>> vardun_form_pages(const std::string& frame,
                                                                   const std::vector<std::string>& pages)
{
    std::vector<std::pair<std::string, std::string>> shown = {{"", frame + " direct"}};
    for (const std::string& page : pages) {
        shown.emplace_back(page, frame + (page.rfind("tab:", 0) == 0 ? "/" + page.substr(4) : "/pcAccessories"));
    }
    return shown;
}

std::vector<walk_frame> walk_frames()
{
    std::vector<walk_frame> frames;
    {
        const std::string f = "frCatRundvik1";
        frames.push_back({f, run_steps(f, "sbInteriorPrecise", "", 2500),
                          vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting",
                                                "tab:tsModuleFilling"}),
                          vardun_form_rows(f, {"qrv_rundvik_interior", "qrv_rundvik_module"}, "mi22mm")});
    }
    return frames;
}

// ---- The walk ----

class button_walk : public ::testing::TestWithParam<std::pair<std::string, int>>
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        fs::create_directories(root);
        fs::create_directories(home);
        std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n";
    }

    std::vector<std::string> run(const std::string& script, const std::string& log_name) const
    {
        std::ostringstream command;
        command << "cd '" << dir.path().string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
                << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "' ZEL2_TEST_SCRIPT='"
                << script << "' ZEL2_TEST_ARTIFACTS='" << (fs::path(ZEL_BINARY_DIR) / "artifacts").string()
                << "' '" << ZEL_TEST_FIXTURES_DIR "/../support/own_display.sh' timeout 280 '" << ZEL2_PROGRAM
                << "' > '" << (dir.path() / "output.txt").string() << "' 2>&1";
        const int status = std::system(command.str().c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << zeltest::read_file(dir.path() / "output.txt");
        std::vector<std::string> log = zeltest::log_file_lines(root / "logs" / "debug.log");
        // Kept beside the pictures, for a look at a failed row.
        fs::copy_file(root / "logs" / "debug.log", fs::path(ZEL_BINARY_DIR) / "artifacts" / log_name,
                      fs::copy_options::overwrite_existing);
        fs::remove(root / "logs" / "debug.log");
        return log;
    }

    zeltest::temp_dir dir{"buttonwalk"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
};

// Rows per program run: a run stays well within its time.
constexpr std::size_t rows_per_run = 30;

TEST_P(button_walk, EveryShownProductButtonPlacesItsProductOrTheStatusLineSaysWhy)
{
    const auto [frame_name, part] = GetParam();
    const std::vector<walk_frame> frames = walk_frames();
    const auto frame = std::find_if(frames.begin(), frames.end(), [&](const walk_frame& f) { return f.frame == frame_name; });
    ASSERT_NE(frame, frames.end());
    const std::size_t first = static_cast<std::size_t>(part) * rows_per_run;
    const std::size_t last = std::min(frame->rows.size(), first + rows_per_run);
    if (first >= last) {
        GTEST_SKIP() << "the frame has no rows from " << first;
    }
    std::string script = start_steps + frame->prepare;
    // The first part also compares the shown buttons of each page with the table.
    if (part == 0) {
        for (const auto& [page, container] : frame->pages) {
            script += page_steps(frame->frame, page) + "note page " + page_label(page) + "; shownbuttons " + container + "; ";
        }
        script += "screenshot " + (fs::path(ZEL_BINARY_DIR) / "artifacts" / ("walk_" + frame->frame + ".png")).string() + "; ";
    }
    for (std::size_t n = first; n < last; ++n) {
        script += row_steps(n, frame->frame, frame->rows[n]);
    }
    script += "note row " + std::to_string(last) + "; " + end_steps;
    fs::create_directories(fs::path(ZEL_BINARY_DIR) / "artifacts");
    const std::vector<std::string> log = run(script, "walk_" + frame->frame + "_" + std::to_string(part) + ".log");

    if (part == 0) {
        for (const auto& [page, container] : frame->pages) {
            const std::string marker = "Test hook: shown buttons " + container.substr(0, container.find(' ')) + ":";
            // The page's line comes after the page's mark.
            const std::string label = "Test hook: note page " + page_label(page);
            auto mark = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
                return l.size() >= label.size() && l.compare(l.size() - label.size(), label.size(), label) == 0;
            });
            EXPECT_NE(mark, log.end()) << page;
            const auto line = std::find_if(mark, log.end(), [&](const std::string& l) { return l.find(marker) != std::string::npos; });
            EXPECT_NE(line, log.end()) << page;
            if (line == log.end()) {
                continue;
            }
            std::set<std::string> shown = words_after(*line, marker);
            std::erase_if(shown, [](const std::string& b) { return b.rfind("swatch_", 0) == 0; });
            std::set<std::string> listed;
            for (const walk_row& row : frame->rows) {
                if (row.page == page) {
                    listed.insert(row.button);
                }
            }
            EXPECT_EQ(shown, listed) << frame->frame << " page \"" << page << "\": the shown buttons and the table";
        }
    }
    for (std::size_t n = first; n < last; ++n) {
        const walk_row& row = frame->rows[n];
        const std::string name = frame->frame + " " + row.button + (row.item.empty() ? "" : "/" + row.item);
        const std::vector<std::string> lines = row_lines(log, n);
        ASSERT_FALSE(lines.empty()) << name << ": the walk did not reach the row";
        std::vector<std::map<std::string, int>> counts;
        std::string status;
        for (const std::string& l : lines) {
            if (l.find("Test hook: count *:") != std::string::npos) {
                counts.push_back(counts_of(l));
            } else if (const std::size_t s = l.find("Test hook: status: "); s != std::string::npos) {
                status = l.substr(s + 19, l.find(" | ", s) - s - 19);
            }
            for (const char* wrong : {"Test hook: no ", "unknown step", "await timed out", "Command failed", " [1] ", " [2] "}) {
                EXPECT_EQ(l.find(wrong), std::string::npos) << name << ": " << l;
            }
        }
        ASSERT_GE(counts.size(), 2u) << name;
        const std::map<std::string, int>& before = counts[counts.size() - 2];
        const std::map<std::string, int>& after = counts.back();
        std::string grown;
        for (const auto& [type, k] : after) {
            const auto was = before.find(type);
            if (k > (was == before.end() ? 0 : was->second)) {
                grown += " " + type;
            }
        }
        switch (row.expect) {
        case outcome::placed:
            if (row.what == "qrv_grip") {
                EXPECT_NE(grown.find(" qrv_grip_"), std::string::npos) << name << ": no grip is added; the status line says \"" << status << "\"";
            } else {
                EXPECT_NE((grown + " ").find(" " + row.what + " "), std::string::npos)
                    << name << ": no " << row.what << " is added (added:" << grown << "); the status line says \"" << status << "\"";
            }
            break;
        case outcome::refused:
            EXPECT_NE(status.find(row.what), std::string::npos) << name << ": the status line says \"" << status << "\"";
            EXPECT_EQ(grown, "") << name << ": refused, yet added";
            break;
        case outcome::dialog:
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("Test hook: await " + row.what) != std::string::npos;
            })) << name;
            break;
        case outcome::cursor:
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("Test hook: cursor: " + row.what) != std::string::npos;
            })) << name;
            break;
        case outcome::checked:
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("Test hook: checked " + frame->frame + "/" + row.what + ": yes") != std::string::npos;
            })) << name;
            break;
        }
    }
}

// Every frame of the table in parts of rows_per_run rows.
std::vector<std::pair<std::string, int>> walk_parts()
{
    std::vector<std::pair<std::string, int>> parts;
    for (const walk_frame& f : walk_frames()) {
        for (std::size_t first = 0, part = 0; first < f.rows.size(); first += rows_per_run, ++part) {
            parts.emplace_back(f.frame, static_cast<int>(part));
        }
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(frames, button_walk, ::testing::ValuesIn(walk_parts()),
                         [](const ::testing::TestParamInfo<std::pair<std::string, int>>& info) {
                             return info.param.first + "_" + std::to_string(info.param.second);
                         });

} // namespace Main_button_walk_test
