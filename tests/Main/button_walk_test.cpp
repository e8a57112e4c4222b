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
// undo step), so the rows do not depend on each other: one program run walks
// up to 40 rows of a frame, and each row is a test of its own
// ("button_walk_<frame>_<part>.Row<n>_<button>"), so a failing row hides none.
//
// The table is one list of rows per frame; a new product line adds its frame
// with its rows (walk_frames) and, where its page differs, its page list.
#include "catalogue_runs.h"
#include "support/command_output.h"
#include "support/display.h"
#include "support/log_capture.h"
#include "support/picture_pixels.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Main_button_walk_test {

namespace fs = std::filesystem;

using catalogueruns::at;
using catalogueruns::click_steps;
using catalogueruns::end_steps;
using catalogueruns::page_steps;
using catalogueruns::run_steps;
using catalogueruns::start_steps;

// Whether the text holds each part of `what` (parts split by "…"), in that order.
bool says_in_order(const std::string& text, const std::string& what)
{
    const std::string gap = "…";
    std::size_t from = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = what.find(gap, start);
        const std::string part = what.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t at = text.find(part, from);
        if (at == std::string::npos) {
            return false;
        }
        from = at + part.size();
        if (end == std::string::npos) {
            return true;
        }
        start = end + gap.size();
    }
}

// What a row expects.
enum class outcome
{
    placed,  // one object more of the class `what`
    refused, // the status line shows `what`, nothing is added
    dialog,  // the dialog `what` opens (its own steps in `then` answer it)
    cursor,  // a tool is armed: the main view's cursor is `what` (logged by `then`)
    checked, // the button checks the radio `what` of the frame
    logged,  // a line of the row's log holds `what` (a value its `then` steps log)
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
    // The class the preparation must have put into the design.
    std::string prepared;
    // The walk's name, when the frame is walked in more than one room.
    std::string label;
    // Each row also checks the button's hint: shown, translated, no raw key.
    bool hints = false;
    // The error texts (their first words) that the prepared room's order
    // shows because the room deserves them.
    std::vector<std::string> deserved;

    std::string name() const { return label.empty() ? frame : label; }
};

// ---- Steps ----

// A row: the prepared room is kept, the row's own preparation made (its
// counts are the ones compared), the button pressed, its menu item chosen
// (a colour menu that opens with the product is closed unchosen), the clicks
// made and the dialog answered; then the counts and the status line are
// logged, the tool ended and the room taken back to what was kept.
std::string row_steps(std::size_t n, const std::string& frame, const walk_row& row, bool hint = false)
{
    std::string s = "note row " + std::to_string(n) + "; trigger aNeutralMode; keep; " + row.before +
                    (row.before.empty() ? "" : "; trigger aNeutralMode; ") + "clearstatus; count *; " +
                    page_steps(frame, row.page) + (hint ? "enabled " + frame + "/" + row.button + "; " : "") +
                    "click " + frame + "/" + row.button + "; ";
    if (!row.item.empty()) {
        s += "popup; item " + row.item + "; ";
    } else {
        s += "closemenu; ";
    }
    for (const std::string& at : row.clicks) {
        s += click_steps(at);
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

// The first line after the log's mark ("Test hook: note <mark>") that holds
// `what`; empty when none does.
std::string line_after_note(const std::vector<std::string>& log, const std::string& mark, const std::string& what)
{
    bool seen = false;
    for (const std::string& l : log) {
        seen = seen || l.find("Test hook: note " + mark) != std::string::npos;
        if (seen && l.find(what) != std::string::npos) {
            return l;
        }
    }
    return std::string();
}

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

// ---- The prepared room's order ----

// The order of the room a frame prepared, printed as File > Print prints it
// (to a PDF file, whose text is kept beside the walk's logs): what the
// page's default placing makes is ordered whole, so the text shows no error
// line (but those the prepared room deserves), no raw key and nothing on
// request, and every priced line's article has its price in the seed.
void expect_prepared_room_ordered_whole(const std::string& frame, const fs::path& pdf,
                                        const std::vector<std::string>& deserved)
{
    ASSERT_TRUE(fs::exists(pdf)) << frame << ": the prepared room's order was not printed";
    const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::ofstream(fs::path(ZEL_BINARY_DIR) / "artifacts" / ("walk_" + frame + "_order.txt")) << text;
    EXPECT_EQ(catalogueruns::error_lines_in(text), deserved) << frame << ":\n" << text;
    EXPECT_EQ(catalogueruns::raw_keys(text), std::vector<std::string>{}) << frame << ":\n" << text;
    EXPECT_EQ(text.find("on request"), std::string::npos) << frame << ":\n" << text;
    const std::vector<catalogueruns::printed_line> priced = catalogueruns::priced_lines(text);
    EXPECT_FALSE(priced.empty()) << frame << ": nothing priced\n" << text;
    for (const catalogueruns::printed_line& line : priced) {
        if (!line.code.empty()) {
            EXPECT_NE(catalogueruns::seed_price(line.code), "") << frame << ": " << line.text;
        }
    }
}

// ---- The table ----

// The classes of a line's prepared run: its interior and module classes.
struct run_classes
{
    std::string run;
    std::string module;
    // The line's variable drawer.
    std::string drawer = "qrv_variable_size_drawer";
};

const std::string measure_ok = "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbOK; await none";
const std::string width_ok = "await fMeasureWidthPos; wait 500; click fMeasureWidthPos/sbOK; await none";

// Grip grooves on a drawer of the seed's default colour (neither Hollin nor
// high gloss): the drawer says what it takes grooves in.
const std::string grooves_refused =
    "Grip grooves cannot be placed in or on …: grooves go only into a drawer whose front has a Hollin or high-gloss "
    "colour: give the drawer such a colour first.";

// An LED strip pointed at a module between its shelves: the module names
// where it goes.
const std::string led_strip_refused =
    "cannot be placed in or on …cabinet module: it goes under a shelf at least 450 mm wide: point at the shelf it "
    "goes under.";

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

// The soft-close button clicked on a door that takes dampers: the door's
// properties dialog opens (closed again with Escape).
walk_row soft_close_dialog(const std::string& door, std::string before)
{
    return {"",
            "sbSoftClose",
            "",
            {door},
            "await fDoorProperties; wait 500; key Escape; await none",
            outcome::dialog,
            "fDoorProperties",
            std::move(before)};
}

// Why a long handle goes not onto a drawer's front: a handle's length and
// the front width it needs (68 mm more than its length); the long Krellin
// and Munsel handles and the Munsel handle 500 go onto doors only, on every
// drawer (the 19 mm drawers too).
std::string grip_too_long(const std::string& grip)
{
    const std::string door = "this grip goes onto a door, not onto a drawer front.";
    const std::map<std::string, std::string> reasons = {
        {"sbGripDHandle1104", "the grip is 1104 mm long and needs a front at least 1172 mm wide; this front is "},
        {"sbKrellinHandle1040", door},
        {"sbGripMunsel1150", door},
        {"sbGripMunsel500", door},
    };
    return "does not fit at this place of …: " + reasons.at(grip);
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
        s += click_steps(c);
    }
    return s + then + (then.empty() ? "" : "; ") + "trigger aNeutralMode; wait 200";
}

// The rows of the frames that share the Vardun 22 mm frame's form, for a
// run of three modules `width` mm wide against the back wall of the 4 m
// room, the rest of the wall free beside it. `board` is the board item of
// the frame's board menu.
// How a frame of the Vardun 22 mm form differs: the items its interior
// buttons open (a frame whose interior button opens a menu), whether the
// measuring dialog takes a typed width (the Halvo Deluxe widths are fixed).
struct form_options
{
    std::string interior_item;
    std::string backwall_item;
    bool typed_width = true;
    std::string with_sides_item = "miWithSides";
    // Whether the frame places the rounded corner element (whose rounded
    // shelf takes the shelf light).
    bool quarter_element = true;
    // Why the grooves are refused on the drawer's front (or on what stands before it).
    std::string grooves_refused = Main_button_walk_test::grooves_refused;
};

std::vector<walk_row> vardun_form_rows(const std::string& frame, const run_classes& c, const std::string& board,
                                       const form_options& options = {})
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
    const std::string drawer_front = at(c.drawer, 0, 0.3, 0.5, 1.0);
    const std::string drawer = placed_first(frame, "Drawers", "sbVariableSizeSingleDrawer", "", {at(m, 1, 0.5, 0.1, 0.9)});
    // The middle module cleared from the menu of one of its shelves.
    const std::string cleared = "rclickin " + at("qrv_shelf", 9, 0.5, 0.5, 0.5) + "; wait 500; item menu_" + m +
                                "; wait 300; item UICM_CLEAR_MODULE; wait 500";
    // The precise tool takes the floor point under the mouse: those rows
    // click in the plan and go back to the front view after the dialog.
    const std::string in_plan = "trigger aTopView; wait 500";
    const std::string measured = measure_ok + "; trigger aFrontView; wait 300";
    const std::string measured_run =
        std::string("await fInteriorMeasure; wait 500; ") +
        (options.typed_width ? "click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; " : "") +
        "click fInteriorMeasure/sbOK; await none; trigger aFrontView; wait 300";
    std::vector<walk_row> rows = {
        // The top area.
        placing("", "sbEndSide", board, {floor}, "qrv_end_side", measured, in_plan),
        // The roof tool takes the run under the mouse (its front, below the
        // top edge, which the wall behind may take); the extended roof is
        // measured first.
        placing("", "sbExtendedRoof", board, {at(c.run, 0, 0.5, 0.9, 1.0)}, "qrv_extended_roof",
                "await FormMeasureRoof; wait 500; click FormMeasureRoof/sbOK; await none"),
        placing("", "sbInteriorPrecise", options.interior_item, {floor}, c.run, measured_run, in_plan),
        placing("", "sbInteriorBackwallPrecise", options.backwall_item, {floor}, c.run, measured_run, in_plan),
        placing("", "sbCabSide", "", {mid}, "qrv_module_side"),
        placing("", "sbCabBackWall", "", {mid}, "qrv_backpanel"),
        placing("", "sbPlinth", "", {bottom}, "qrv_plinth"),
        placing("", "sbInteriorFittingPanel", board, {beside}, "qrv_fitting_panel", measured, in_plan),
        placing("", "sbFittingPanelTop", "", {top}, "qrv_fitting_panel", measured, in_plan),
        placing("", "sbFloorPanel", board, {floor}, "qrv_floor_panel", measured, in_plan),
        // Without sides the element closes the corner between two runs.
        refusing("", "sbQuarterElement", "miNoSides", {floor_near}, "between two interior runs", "", in_plan),
        placing("", "sbQuarterElement", options.with_sides_item, {floor_near}, "qrv_quarter_element", measured, in_plan),
        placing("", "sbInternalSideUnderShelf", "", {mid, low}, "qrv_module_internal_side"),
        placing("", "sbInternalSideBetweenShelves", "", {mid, low}, "qrv_module_internal_side"),
        // The walk's room has no sliding doors to match the run to: the button says so.
        refusing("", "sbMatchDoors", "", {}, "The design has no sliding doors"),
        // Shelves.
        placing("Shelves", "sbShelf", "", {mid}, "qrv_shelf"),
        placing("Shelves", "sbConstructionShelf", "", {mid}, "qrv_shelf"),
        placing("Shelves", "sbGlassShelf", "", {mid}, "qrv_glass_shelf"),
        placing("Shelves", "sbGlassShelfTop", "", {at("qrv_shelf", 9, 0.5, 0.5, 0.5)}, "qrv_glass_shelf_top"),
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
        placing("Drawers", "sbDrawerInlay", "", {at(c.drawer, 0, 0.5, 0.5, 0.5)},
                "qrv_vardrawer_inlay", "", drawer),
        placing("Drawers", "sbDrawerVariableSectionDivider", "", {at(c.drawer, 0, 0.5, 0.5, 0.5)},
                "qrv_drawer_variable_section_divider", "", drawer),
        placing("Drawers", "sbDrawerFixedSectionDivider", "", {at(c.drawer, 0, 0.5, 0.5, 0.5)},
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
        // The strip goes under the shelf pointed at; the module below it takes none.
        refusing("Lighting", "sbShelfLedstrip", "", {under}, led_strip_refused),
        placing("Lighting", "sbShelfLedstrip", "", {at("qrv_shelf", 9, 0.5, 0.5, 1.0)}, "qrv_shelf_led_strip"),
        {"Lighting", "sbLightAccessories", "", {}, "await fAccessories; wait 500; key Escape; await none",
         outcome::dialog, "fAccessories", ""},
        // The module fillings.
        placing("tab:tsModuleFilling", "sbFillingShelves", "", {mid}, "qrv_shelf", "",
                placed_first(frame, "tab:tsModuleFilling", "sbFillingHighHang", "", {mid})),
        placing("tab:tsModuleFilling", "sbFillingHighHang", "", {mid}, "qrv_rod"),
        placing("tab:tsModuleFilling", "sbFillingDoubleHang", "", {mid}, "qrv_rod"),
        placing("tab:tsModuleFilling", "sbFillingShelvesHang", "", {mid}, "qrv_rod"),
    };
    if (options.quarter_element) {
        rows.push_back(
            placing("Lighting", "sbShelfLight", "miShelfLightFront", {at("qrv_quarter_rounded_shelf", 2, 0.5, 0.5, 0.5)},
                "qrv_shelf_light", "",
                "trigger aTopView; wait 500; " +
                    placed_first(frame, "", "sbQuarterElement", options.with_sides_item, {floor_near},
                                 "await fInteriorMeasure; wait 500; click fInteriorMeasure/eWidth; key SelectAll; "
                                 "type 600; key Tab; click fInteriorMeasure/sbOK; await none; trigger aFrontView; "
                                 "wait 300")));
    }
    // The grips on a drawer's front (the drawer comes with the inlaying
    // grip, which a knob replaces first for that row); the grooves go on a
    // door, the long handles are wider than the drawer.
    const std::set<std::string> too_long = {"sbGripDHandle1104", "sbGripMunsel500", "sbGripMunsel1150",
                                            "sbKrellinHandle1040"};
    for (const std::string& grip : grip_buttons) {
        if (grip == "sbGrooves") {
            rows.push_back(refusing("Grips", grip, "", {drawer_front}, options.grooves_refused, "", drawer));
        } else if (too_long.count(grip)) {
            rows.push_back(
                refusing("Grips", grip, "", {drawer_front}, grip_too_long(grip), "", drawer));
        } else if (grip == "sbGripInlaying") {
            rows.push_back(placing("Grips", grip, "", {drawer_front}, "qrv_grip_internal", "",
                                   drawer + "; " + placed_first(frame, "Grips", "sbGripKnob", "", {drawer_front})));
        } else {
            rows.push_back({"Grips", grip, "", {drawer_front}, "", outcome::placed, "qrv_grip", drawer});
        }
    }
    return rows;
}

// The 19 mm frames: their top fitting panel is a board of the board menu,
// and their bottom shelf stands where a second plinth would go.
std::vector<walk_row> nineteen_own(const std::string& frame, const run_classes& c, bool pravik)
{
    const std::string mid = at(c.module, 1, 0.5, 0.26, 0.9);
    std::vector<walk_row> rows = {
        // The old line's glass inset is drawn in two steps.
        placing("Wardrobe", "sbGlassInset", "", {mid, at(c.module, 1, 0.6, 0.22, 0.9)}, "qrv_glass_inset", "",
                placed_first(frame, "", "sbCabBackWall", "", {mid})),
        placing("", "sbFittingPanelTop", "mi19mm", {at(c.run, 0, 0.5, 1.0, 0.5)}, "qrv_fitting_panel",
                measure_ok + "; trigger aFrontView; wait 300", "trigger aTopView; wait 500"),
        refusing("", "sbPlinth", "", {at(c.module, 1, 0.5, 0.01, 0.9)}, "bottom shelf is in the way"),
    };
    if (pravik) {
        // The Pravik separation goes in with one click, without the width dialog.
        rows.push_back(placing("Drawers", "sbSep", "", {mid}, "qrv_separation"));
        rows.push_back(placing("Wardrobe", "sbSeperation2", "", {mid}, "qrv_separation"));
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

// The rows of the buttons that a frame shows on each page (the top area
// ""), in the form's order, with the frame's own rows in place of the
// form's (keyed by button and item).
std::vector<walk_row> shown_rows(std::vector<walk_row> rows, const std::map<std::string, std::set<std::string>>& shown,
                                 const std::vector<walk_row>& own = {})
{
    std::erase_if(rows, [&](const walk_row& r) {
        const auto page = shown.find(r.page);
        return page == shown.end() || !page->second.count(r.button);
    });
    for (const walk_row& o : own) {
        auto same = std::find_if(rows.begin(), rows.end(), [&](const walk_row& r) {
            return r.button == o.button && r.item == o.item && r.page == o.page;
        });
        if (same == rows.end()) {
            // A frame whose button opens a menu the form's does not.
            same = std::find_if(rows.begin(), rows.end(),
                                [&](const walk_row& r) { return r.button == o.button && r.page == o.page; });
        }
        const auto page = shown.find(o.page);
        if (same != rows.end()) {
            *same = o;
        } else if (page != shown.end() && page->second.count(o.button)) {
            rows.push_back(o);
        }
    }
    return rows;
}

std::set<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::set<std::string> set;
    std::string w;
    while (in >> w) {
        set.insert(w);
    }
    return set;
}

std::set<std::string> with_grips(std::set<std::string> buttons)
{
    buttons.insert(grip_buttons.begin(), grip_buttons.end());
    return buttons;
}

walk_frame walk_of(const std::string& frame, const std::string& prepare,
                   std::vector<std::pair<std::string, std::string>> pages, std::vector<walk_row> rows,
                   const std::string& prepared = "", const std::string& label = "")
{
    return {frame, prepare, std::move(pages), std::move(rows), prepared, label, false, {}};
}

// A value typed into a field of the wall dialog of a hung element.
std::string wall_value(const char* field, const char* value)
{
    return std::string("click fMeasureObjectWall/") + field + "; key SelectAll; type " + value + "; key Tab; ";
}

// The Brantel room: an open, a drawer and a flap element hung in a row on
// the back wall of the 3500 mm room from the Brantel frame (their sizes and
// places typed in the wall dialog), the front view on them. The view shows
// the wall at about 6.75 mm a pixel, x 0 at pixel 351 and height 0 at 415.
std::string brantel_room_steps()
{
    const std::string f = "frCatBrantelHanging1";
    const auto hang = [&](const char* button, const char* from, const char* to, const std::string& values) {
        return "click " + f + "/" + button + "; wait 300; " + click_steps(from) + click_steps(to) +
               "await fMeasureObjectWall; wait 500; " + values +
               "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; trigger aNeutralMode; wait 300; ";
    };
    return "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; trigger aFrontView; wait 1000; " +
           hang("sbBrantelHangEmpty", "@395 266", "@484 177",
                wall_value("eWidth", "600") + wall_value("eHeight", "600") + wall_value("eDistLeft", "300") +
                    wall_value("eDistFloor", "1000")) +
           hang("sbBrantelHangDrawer", "@488 265", "@575 177",
                wall_value("eWidth", "600") + wall_value("eHeight", "600") + wall_value("eDistLeft", "900") +
                    wall_value("eDistFloor", "1000")) +
           hang("sbBrantelHangFlap", "@577 240", "@664 179",
                wall_value("eWidth", "600") + wall_value("eHeight", "400") + wall_value("eDistLeft", "1500") +
                    wall_value("eDistFloor", "1200"));
}

std::vector<walk_frame> walk_frames()
{
    std::vector<walk_frame> frames;
    {
        const std::string f = "frCatRundvik1";
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorPrecise", "", 2500),
                          vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting",
                                                "tab:tsModuleFilling"}),
                          vardun_form_rows(f, {"qrv_rundvik_interior", "qrv_rundvik_module"}, "mi22mm")));
        frames.back().prepared = "qrv_rundvik_interior";
    }
    {
        // The Vardun 38 mm frame: its interior buttons open the board variants.
        const std::string f = "frCatRundvik381";
        const std::string variant = "mi22mmSides38mmShelves";
        const run_classes c{"qrv_rundvik38_interior", "qrv_rundvik38_module"};
        const std::map<std::string, std::set<std::string>> shown = {
            {"", words("sbMatchDoors sbEndSide sbInteriorPrecise sbInteriorBackwallPrecise sbCabSide sbCabBackWall "
                       "sbPlinth sbExtendedRoof sbInteriorFittingPanel sbFittingPanelTop sbFloorPanel sbQuarterElement "
                       "sbInternalSideUnderShelf sbInternalSideBetweenShelves")},
            {"Shelves", words("sbShelf sbConstructionShelf sbGlassShelf sbGlassShelfTop sbQuarterShelf "
                              "sbPullShelfTopClosed sbPullShelfTopOpenFront119 sbPullShelfTopOpenFront78 "
                              "sbPullShelfTopOpenNoFront sbPullShelfTopOpenNoFrontDHandle")},
            {"Drawers", words("sbDrawerBox sbSep sbVariableSizeSingleDrawer sbVariableSizeDoubleDrawer "
                              "sbVariableSizeTripleDrawer sbPantsDrawerRack sbVariableSizeDrawerBlende sbDrawerInlay "
                              "sbDrawerVariableSectionDivider sbDrawerFixedSectionDivider sbDrawerSubModule")},
            {"Wardrobe", words("sbPantsRackExtensible sbTieRackServetto sbExtensibleTierack sbWallHooks "
                               "sbShelfPantsRack sbTurnablePin sbHanger sbExtensibleHanger sbGlassInset sbShoeRackNew "
                               "sbSectionBox sbSectionBoxHorizontal2 sbSectionBoxVertical sbLift sbRod "
                               "sbShoerackNormal sbFoldoutBed sbSeperation2")},
            {"Grips", with_grips({})},
            {"Lighting", words("sbLightSet sbShelfLight sbShelfLedstrip sbLightAccessories")},
            {"tab:tsModuleFilling", words("sbFillingShelves sbFillingHighHang sbFillingDoubleHang sbFillingShelvesHang")},
        };
        // 38 mm shelves leave compartments lower than a separation.
        const std::string mid38 = at(c.module, 1, 0.5, 0.26, 0.9);
        const std::vector<walk_row> own38 = {
            // Its glass inset is drawn in two steps.
            placing("Wardrobe", "sbGlassInset", "", {mid38, at(c.module, 1, 0.6, 0.22, 0.9)}, "qrv_glass_inset", "",
                    placed_first(f, "", "sbCabBackWall", "", {mid38})),
            refusing("Drawers", "sbSep", "", {mid38}, "needs a compartment 362 mm high"),
            refusing("Wardrobe", "sbSeperation2", "", {mid38}, "needs a compartment 362 mm high"),
        };
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorPrecise", variant, 2500),
                          vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting",
                                                "tab:tsModuleFilling"}),
                          shown_rows(vardun_form_rows(f, c, "mi22mm", {variant, variant, true, "miWithSides22mm"}), shown, own38)));
        frames.back().prepared = c.run;
    }
    {
        // The new Vardun 19 mm frame: Pravik runs.
        const std::string f = "frCatInteriorNewVardun19mm1";
        const run_classes c{"qrv_interior_new_19mm", "qrv_interior_new_19mm_module",
                            "qrv_interior_new_19mm_variable_size_drawer"};
        const std::map<std::string, std::set<std::string>> shown = {
            {"", words("sbMatchDoors sbEndSide sbInteriorPrecise sbInteriorBackwallPrecise sbCabSide sbCabBackWall "
                       "sbPlinth sbExtendedRoof sbInteriorFittingPanel sbFittingPanelTop sbFloorPanel "
                       "sbInternalSideUnderShelf sbInternalSideBetweenShelves")},
            {"Shelves", words("sbShelf sbConstructionShelf sbGlassShelf sbGlassShelfTop sbShoeShelf")},
            {"Drawers", words("sbDrawerBox sbSep sbVariableSizeSingleDrawer sbVariableSizeDoubleDrawer "
                              "sbVariableSizeDrawerBlende sbDrawerSubModule")},
            {"Wardrobe", words("sbPantsRackExtensible sbTieRackServetto sbExtensibleTierack sbWallHooks "
                               "sbShelfPantsRack sbTurnablePin sbHanger sbExtensibleHanger sbShoeRackNew sbSectionBox "
                               "sbSectionBoxHorizontal2 sbSectionBoxVertical sbLift sbRod sbSeperation2")},
            {"Grips", with_grips({})},
            {"Lighting", words("sbShelfLight")},
            {"tab:tsModuleFilling", words("sbFillingShelves sbFillingHighHang sbFillingDoubleHang sbFillingShelvesHang")},
        };
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorPrecise", "", 2500),
                          vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting",
                                                "tab:tsModuleFilling"}),
                          shown_rows(vardun_form_rows(f, c, "mi19mm"), shown, nineteen_own(f, c, true))));
        frames.back().prepared = c.run;
    }
    {
        // The old Vardun 19 mm frame.
        const std::string f = "frCatInterior19mm1";
        const run_classes c{"qrv_interior_19mm", "qrv_interior_19mm_module", "qrv_interior_19mm_variable_size_drawer"};
        const std::map<std::string, std::set<std::string>> shown = {
            {"", words("sbMatchDoors sbEndSide sbInteriorPrecise sbInteriorBackwallPrecise sbCabSide sbCabBackWall "
                       "sbPlinth sbExtendedRoof sbInteriorFittingPanel sbFittingPanelTop sbFloorPanel "
                       "sbInternalSideUnderShelf sbInternalSideBetweenShelves")},
            {"Shelves", words("sbShelf sbConstructionShelf sbGlassShelf sbGlassShelfTop sbShoeShelf")},
            {"Drawers", words("sbDrawerBox sbSep sbVariableSizeSingleDrawer sbVariableSizeDoubleDrawer "
                              "sbVariableSizeDrawerBlende")},
            {"Wardrobe", words("sbPantsRackExtensible sbTieRackServetto sbExtensibleTierack sbWallHooks "
                               "sbShelfPantsRack sbTurnablePin sbHanger sbExtensibleHanger sbGlassInset sbSectionBox "
                               "sbSectionBoxHorizontal2 sbSectionBoxVertical sbLift sbRod sbSeperation2")},
            {"Grips", with_grips({})},
        };
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorPrecise", "", 2500),
                          vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips"}),
                          shown_rows(vardun_form_rows(f, c, "mi19mm"), shown, nineteen_own(f, c, false))));
        frames.back().prepared = c.run;
    }
    {
        // The Ostrel frame, with the three-door top-hung system it draws
        // between the walls of the 3500 mm room; the views of the rows stand
        // in front of the doors (each row sets the front camera again, which
        // taking a row's product back resets).
        const std::string f = "frOstrelDoors1";
        const std::string front = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
                                  "clickat render_panel 610 238; wait 1000";
        const std::string door = at("qrv_segment", 0, 0.48, 0.37, 0.5); // the first door's panel
        const std::string draw = "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frOstrelDoors1; wait 800; "
                                 "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; ";
        const std::string system_wizard = "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
                                          "click fSystemMeasure/sbOK; await none; wait 800";
        const std::vector<walk_row> rows = {
            placing("", "frDoors1/sbDoorMeasure", "", {"@432 134", "@788 134"}, "qrv_system", system_wizard,
                    "trigger aTopView; wait 500"),
            placing("", "frDoors1/sbExtraDoor", "", {door}, "qrv_ostrel_h_door", "", front),
            placing("", "frDoors1/sbEndSide", "miboard_rundvik", {"@610 109"}, "qrv_end_side", measure_ok,
                    "trigger aTopView; wait 500"),
            {"", "frDoors1/pnlMatch/sbMatchDoors", "", {}, "cursor", outcome::cursor, "cur_match", front},
            placing("", "sbSegment", "", {door}, "qrv_div_profile", "", front),
            placing("", "sbStdDustBrush", "", {at("qrv_ostrel_profile", 0, 0.57, 0.45, 0.5)},
                    "qrv_std_dust_brush", "", front),
            // The Ostrel line has no dampers (a Rundvik door's dialog opens, placing_program).
            refusing("", "sbSoftClose", "", {door}, "takes no dampers", "", front),
            placing("", "sbLock", "", {door}, "lock", "", front),
        };
        frames.push_back(walk_of(f, draw + "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " +
                                        click_steps("@432 237") + click_steps("@788 237") + system_wizard + "; " +
                                        front + "; ",
                                 {{"", f}}, rows, "qrv_system"));
    }
    {
        // The sliding-door frames of the Lumoplus, frameless Tarvel and Arlen
        // lines, each with the system it draws between the walls of the
        // 3500 mm room (bottom-rolling, the frame's first door type), the
        // views of the rows in front of its doors.
        const std::string front = "trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
                                  "clickat render_panel 610 238; wait 1000";
        const std::string door = at("qrv_segment", 0, 0.49, 0.37, 0.5); // the first door's panel
        const std::string in_plan = "trigger aTopView; wait 500";
        const std::string system_wizard = "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
                                          "click fSystemMeasure/sbOK; await none; wait 800";
        const auto room = [&](const std::string& f, const std::string& variant) {
            return "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; click " + f +
                   "/frDoors1/sbDoorMeasure; wait 500; " + (variant.empty() ? "" : "popup; item " + variant + "; ") +
                   click_steps("@432 237") + click_steps("@788 237") + system_wizard + "; " + front + "; ";
        };
        const auto top_hung = [](const std::string& f) {
            return "trigger aTopView; wait 500; choose " + f + "/frDoors1/cmbDoorType Top-hung; wait 1200";
        };
        {
            const std::string f = "frLumoplusDoors1";
            const std::vector<walk_row> rows = {
                placing("", "frDoors1/sbDoorMeasure", "", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, in_plan),
                placing("", "frDoors1/sbExtraDoor", "", {door}, "qrv_lumoplus_b_door", "", front),
                placing("", "frDoors1/sbEndSide", "miboard_rundvik", {"@610 109"}, "qrv_end_side", measure_ok,
                        in_plan),
                {"", "frDoors1/pnlMatch/sbMatchDoors", "", {}, "cursor", outcome::cursor, "cur_match", front},
                // The decor strip goes on a vertically divided door only.
                refusing("", "sbDecor", "", {door},
                         "Decor profile cannot be placed in or on …: it goes onto a panel of a door divided "
                         "vertically: divide the door with a vertical divider profile first.",
                         "", front),
                placing("", "sbDecor", "", {at("qrv_segment", 0, 0.5, 0.37, 0.5)}, "qrv_decor_profile", "",
                        front + "; " + placed_first(f, "", "sbSegmentVertical", "", {door})),
                placing("", "sbSegment", "", {door}, "qrv_div_profile", "", front),
                placing("", "sbSegmentVertical", "", {door}, "qrv_div_profile", "", front),
                placing("", "sbStdDustBrush", "", {at("qrv_lumoplus_profile", 0, 0.42, 0.44, 0.5)},
                        "qrv_std_dust_brush", "", front),
                placing("", "sbGrip", "", {door}, "qrv_lumo_grip", "", front),
                soft_close_dialog(door, front),
                placing("", "sbLock", "", {door}, "lock", "", front),
                // The top-hung door type: its system, and its loose door,
                // which the bottom-rolling system does not take.
                placing("", "frDoors1/sbDoorMeasure", "", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, top_hung(f)),
                refusing("", "frDoors1/sbExtraDoor", "", {door},
                         "takes only doors of its own style and door type", "", front),
            };
            frames.push_back(walk_of(f, room(f, ""), {{"", f}}, rows, "qrv_system"));
            frames.back().hints = true;
        }
        {
            const std::string f = "frTarvelFramelessDoors1";
            const std::vector<walk_row> rows = {
                placing("", "frDoors1/sbDoorMeasure", "miSingleSided", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, in_plan),
                placing("", "frDoors1/sbDoorMeasure", "miDoubleSided", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, in_plan),
                placing("", "frDoors1/sbExtraDoor", "", {door}, "qrv_tarvel_b_frameless_door", "", front),
                placing("", "frDoors1/sbEndSide", "miboard_rundvik", {"@610 109"}, "qrv_end_side", measure_ok,
                        in_plan),
                {"", "frDoors1/pnlMatch/sbMatchDoors", "", {}, "cursor", outcome::cursor, "cur_match", front},
                placing("", "sbCloser", "", {"@442 237"}, "qrv_tarvel_closing_post", "", in_plan),
                placing("", "sbSegment", "", {door}, "qrv_div_profile", "", front),
                // The door's side profile is 1.7 mm wide, less than a pixel at
                // the view's fit: the view zoomed to a region over the door's
                // left edge first.
                placing("", "sbStdDustBrush", "", {at("qrv_tarvel_frameless_s_profile", 0, 0.5, 0.44, 0.5)},
                        "qrv_std_dust_brush", "",
                        front + "; trigger aRegionZoom; wait 300; dragat render_panel " +
                            catalogueruns::pixel_of("qrv_tarvel_b_frameless_door", 0, -0.2, 0.6, 0.5) +
                            " 164 76; wait 1000; trigger aNeutralMode"),
                soft_close_dialog(door, front),
                placing("", "sbGrip", "miGripFlat", {door}, "qrv_tarvel_grip", "", front),
                placing("", "sbGrip", "miGripInlayingCovered", {door}, "qrv_tarvel_grip", "", front),
                placing("", "sbGrip", "miGripInlayingNoCover", {door}, "qrv_tarvel_grip", "", front),
                placing("", "frDoors1/sbDoorMeasure", "miSingleSided", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, top_hung(f)),
                refusing("", "frDoors1/sbExtraDoor", "", {door},
                         "takes only doors of its own style and door type", "", front),
            };
            frames.push_back(walk_of(f, room(f, "miSingleSided"), {{"", f}}, rows, "qrv_system"));
            frames.back().hints = true;
        }
        {
            const std::string f = "frArlenDoors1";
            // Its doors have no panels of their own: a point of the first door.
            const std::string door = at("qrv_arlen_b_door", 0, 0.49, 0.37, 0.5);
            const std::vector<walk_row> rows = {
                placing("", "frDoors1/sbDoorMeasure", "", {"@432 134", "@788 134"}, "qrv_system", system_wizard,
                        in_plan),
                placing("", "frDoors1/sbExtraDoor", "", {door}, "qrv_arlen_b_door", "", front),
                placing("", "frDoors1/sbEndSide", "miboard_rundvik", {"@610 109"}, "qrv_end_side", measure_ok, in_plan),
                {"", "frDoors1/pnlMatch/sbMatchDoors", "", {}, "cursor", outcome::cursor, "cur_match", front},
                soft_close_dialog(door, front),
            };
            frames.push_back(walk_of(f, room(f, ""), {{"", f}}, rows, "qrv_system"));
            frames.back().hints = true;
        }
        {
            const std::string f = "frSelviDoors1";
            const std::vector<walk_row> rows = {
                placing("", "frDoors1/sbDoorMeasure", "", {"@432 134", "@788 134"}, "qrv_system",
                        system_wizard, in_plan),
                placing("", "frDoors1/sbExtraDoor", "", {door}, "qrv_selvi_b_door", "", front),
                placing("", "frDoors1/sbEndSide", "miboard_rundvik", {"@610 109"}, "qrv_end_side", measure_ok,
                        in_plan),
                {"", "frDoors1/pnlMatch/sbMatchDoors", "", {}, "cursor", outcome::cursor, "cur_match", front},
                placing("", "sbStdDustBrush", "", {at("qrv_selvi_profile", 0, 0.82, 0.44, 0.5)},
                        "qrv_std_dust_brush", "", front),
                placing("", "sbGrip", "miGripROund", {door}, "qrv_selvi_grip_round", "", front),
                placing("", "sbGrip", "miGripInlayingCovered", {door}, "qrv_tarvel_grip_inlaying_closed", "",
                        front),
                placing("", "sbGrip", "miGripInlayingNoCover", {door}, "qrv_tarvel_grip_inlaying_open", "",
                        front),
                placing("", "sbGrip", "miGripInlayingOpenRal", {door}, "qrv_grip_inlaying_open_ral", "",
                        front),
                soft_close_dialog(door, front),
            };
            frames.push_back(walk_of(f, room(f, ""), {{"", f}}, rows, "qrv_system"));
            frames.back().hints = true;
        }
    }
    {
        // The Vardun 22 mm frame once more, its run's modules 1137 mm wide:
        // the products whose limits such a module breaks say which.
        const std::string f = "frCatRundvik1";
        const std::string m = "qrv_rundvik_module";
        const std::string mid = at(m, 1, 0.5, 0.26, 0.9);
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorPrecise", "", 3500), {},
                          {
                              refusing("Shelves", "sbGlassShelf", "", {mid},
                                       "Glass shelf is at most 900 mm wide; here it would be 1137 mm."),
                              // Between the shelves: nothing there for it to lie on.
                              refusing("Shelves", "sbGlassShelfTop", "", {mid},
                                       "cannot be placed in or on 22 mm cabinet module: it lies on a shelf."),
                              placing("Shelves", "sbGlassShelfTop", "", {at("qrv_shelf", 9, 0.5, 0.5, 0.5)},
                                      "qrv_glass_shelf_top"),
                              refusing("Wardrobe", "sbGlassInset", "", {mid}, "goes into a module with a back panel"),
                              refusing("Wardrobe", "sbExtensibleTierack", "", {mid},
                                       "needs at least 540 mm of depth; here there are 505 mm"),
                              placing("Wardrobe", "sbShoeRackNew", "", {at(m, 1, 0.5, 0.2, 0.9)}, "qrv_shoe_rack_new"),
                              refusing("Lighting", "sbShelfLedstrip", "", {at(m, 1, 0.5, 0.33, 0.9)},
                                       led_strip_refused),
                              placing("Lighting", "sbShelfLedstrip", "", {at("qrv_shelf", 9, 0.5, 0.5, 1.0)},
                                      "qrv_shelf_led_strip"),
                          },
                          "qrv_rundvik_interior", "frCatRundvik1_wide"));
    }
    {
        // The Brantel frame, with an open, a drawer and a flap element hung in
        // a row on the back wall of the 3500 mm room (their sizes and places
        // typed in the wall dialog), the front view on them.
        const std::string f = "frCatBrantelHanging1";
        const std::string open = "qrv_brantel_hanging_element_open";
        const std::string drawers = "qrv_brantel_hanging_element_drawer";
        const std::string flap = "qrv_brantel_hanging_element_flap";
        const std::string prepare = brantel_room_steps();
        // A new element on the free wall right of the row; its dialog's OK.
        const std::vector<std::string> free_wall = {"@701 266", "@792 177"};
        const std::string wall_ok = "await fMeasureObjectWall; wait 500; click fMeasureObjectWall/sbOK; await none";
        const std::string in_open = at(open, 0, 0.3, 0.4, 0.9);
        const std::string in_drawers = at(drawers, 0, 0.5, 0.5, 0.9);
        const std::string in_flap = at(flap, 0, 0.5, 0.5, 0.9);
        const std::string drawer_front = at("qrv_brantel_drawer", 0, 0.3, 0.5, 1.0);
        const std::vector<std::string> over_the_row = {at(open, 0, 0.2, 0.95, 0.9), at(flap, 0, 0.8, 0.95, 0.9)};
        // The drawer element's fronts cover it whole, their gaps narrower than a
        // pixel of the front view (6.75 mm): with the fronts hidden, the mouse
        // finds the element's own carcass; shown again after the click.
        const std::string fronts_box = "click " + f + "/cbShowFronts; wait 500";
        std::vector<walk_row> rows = {
            placing("", "sbBrantelHangEmpty", "", free_wall, open, wall_ok),
            placing("", "sbBrantelHangDrawer", "", free_wall, drawers, wall_ok),
            placing("", "sbBrantelHangFlap", "", free_wall, flap, wall_ok),
            placing("", "sbTopPanel", "miTP12mm", over_the_row, "qrv_brantel_top"),
            placing("", "sbTopPanel", "miTP22mm", over_the_row, "qrv_brantel_top"),
            placing("", "sbTopPanel", "miTP38mm", over_the_row, "qrv_brantel_top"),
            placing("", "sbBrantelShelf", "", {in_open}, "qrv_brantel_shelf"),
            placing("", "sbBrantelShelf", "", {in_flap}, "qrv_brantel_shelf"),
            // A drawer element takes only its own drawers.
            refusing("", "sbBrantelShelf", "", {in_drawers},
                     "cannot be placed in or on Brantel cabinet module: it goes into an open Brantel element or one "
                     "with a flap.",
                     fronts_box, fronts_box),
            // Only the 600 mm drawer element switches between its two and three drawers.
            placing("tab:tsOptions", "sbSwitchVariant", "", {in_drawers}, "qrv_brantel_drawer"),
            refusing("tab:tsOptions", "sbSwitchVariant", "", {in_open},
                     "Only a Brantel drawer element switches between two and three drawers."),
            refusing("tab:tsOptions", "sbSwitchVariant", "", {at(drawers, 1, 0.5, 0.5, 0.9)},
                     "Drawer is 400 mm high: only a drawer element 600 mm high switches", "",
                     placed_first(f, "", "sbBrantelHangDrawer", "", free_wall,
                                  "await fMeasureObjectWall; wait 500; " + wall_value("eHeight", "400") +
                                      "wait 300; click fMeasureObjectWall/sbOK; await none")),
            placing("tab:tsOptions", "sbDivider", "", {in_open}, "qrv_brantel_divider"),
            refusing("tab:tsOptions", "sbDivider", "", {in_drawers},
                     "Separation cannot be placed in or on Brantel cabinet module: it goes into an open Brantel "
                     "element or one with a flap.",
                     fronts_box, fronts_box),
            placing("tab:tsOptions", "sbTurnDoorRegular", "", {in_open}, "qrv_brantel_turning_door"),
            // The flap is the front of its element.
            refusing("tab:tsOptions", "sbTurnDoorRegular", "", {in_flap}, ": it goes into an open Brantel element."),
        };
        // The grips on the front of a drawer, which comes with the inlaying
        // grip (a knob replaces it first for that row); the grooves go on a
        // door, the long handles are wider than the drawer.
        const std::set<std::string> too_long = {"sbGripDHandle1104", "sbGripMunsel500", "sbGripMunsel1150",
                                                "sbKrellinHandle1040"};
        for (const std::string& grip : grip_buttons) {
            if (grip == "sbGrooves") {
                rows.push_back(refusing("tab:tsOptions", grip, "", {drawer_front}, grooves_refused));
            } else if (too_long.count(grip)) {
                rows.push_back(refusing("tab:tsOptions", grip, "", {drawer_front}, grip_too_long(grip)));
            } else if (grip == "sbGripInlaying") {
                rows.push_back(placing("tab:tsOptions", grip, "", {drawer_front}, "qrv_grip_internal", "",
                                       placed_first(f, "tab:tsOptions", "sbGripKnob", "", {drawer_front})));
            } else {
                rows.push_back({"tab:tsOptions", grip, "", {drawer_front}, "", outcome::placed, "qrv_grip", ""});
            }
        }
        frames.push_back(walk_of(f, prepare, {{"", f + " direct"}, {"tab:tsOptions", f + "/tsOptions"}, {"tab:tsColors", f + "/tsColors"}},
                                 rows, flap));
    }
    {
        // The Brekko frame, with a run of its "other hinged doors" width 2500
        // mm wide (double blendes at both ends): a blende module at each end
        // and one between its two standard modules, the first standard
        // module the second module of the run.
        const std::string f = "frCatBrekko1";
        const run_classes c{"qrv_brekko_interior", "qrv_brekko_module"};
        const std::map<std::string, std::set<std::string>> shown = {
            {"", words("sbEndSide sbInteriorBackwallPrecise sbBrekkoSideDoublePanel sbBrekkoSideSinglePanel "
                       "sbBrekkoSideNoPanel")},
            {"Shelves", words("sbShelf sbConstructionShelf sbGlassShelf sbGlassShelfTop sbQuarterShelf "
                              "sbPullShelfTopClosed sbPullShelfTopOpenFront119 sbPullShelfTopOpenFront78 "
                              "sbPullShelfTopOpenNoFront sbPullShelfTopOpenNoFrontDHandle")},
            {"Drawers", words("sbSep sbVariableSizeSingleDrawer sbVariableSizeDoubleDrawer sbVariableSizeTripleDrawer "
                              "sbPantsDrawerRack sbVariableSizeDrawerBlende sbDrawerInlay "
                              "sbDrawerVariableSectionDivider sbDrawerFixedSectionDivider sbDrawerSubModule")},
            {"Wardrobe", words("sbPantsRackExtensible sbTieRackServetto sbExtensibleTierack sbWallHooks "
                               "sbShelfPantsRack sbTurnablePin sbHanger sbExtensibleHanger sbGlassInset sbShoeRackNew "
                               "sbSectionBox sbSectionBoxHorizontal2 sbSectionBoxVertical sbLift sbRod "
                               "sbShoerackNormal sbFoldoutBed sbSeperation2")},
            {"Grips", with_grips({})},
            {"Lighting", words("sbShelfLight sbShelfLedstrip sbLedStrip")},
        };
        const std::string mid = at(c.module, 1, 0.5, 0.26, 0.9);
        // Each side button checks its radio, whichever was checked before.
        const auto side = [&](const char* button, const char* radio, const char* other) {
            return walk_row{"", button, "", {}, "", outcome::checked, radio,
                            std::string("click ") + f + "/" + other + "; wait 200"};
        };
        const std::vector<walk_row> own = {
            side("sbBrekkoSideDoublePanel", "rbBrekkoSideDoublePanel", "rbBrekkoSideNoPanel"),
            side("sbBrekkoSideSinglePanel", "rbBrekkoSideSinglePanel", "rbBrekkoSideDoublePanel"),
            side("sbBrekkoSideNoPanel", "rbBrekkoSideNoPanel", "rbBrekkoSideDoublePanel"),
            // The side LED set lights the run from its two double blendes.
            placing("Lighting", "sbLedStrip", "", {mid}, "qrv_brekko_blende_led_set"),
            // The line's glass inset is drawn in two steps; the standard modules have their back panels.
            placing("Wardrobe", "sbGlassInset", "", {mid, at(c.module, 1, 0.6, 0.22, 0.9)}, "qrv_glass_inset"),
            // The standard modules are 949 mm wide.
            refusing("Shelves", "sbGlassShelf", "", {mid}, "Glass shelf is at most 900 mm wide; here it would be 949 mm."),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedWhite", {mid}, "mm of width; here there are 949 mm"),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedVanilla", {mid}, "mm of width; here there are 949 mm"),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedBlack", {mid}, "mm of width; here there are 949 mm"),
            // The open pull shelves are always inset; the line's fronts are onlaying.
            refusing("Shelves", "sbPullShelfTopOpenNoFront", "", {mid}, "with an onlaying front"),
            refusing("Shelves", "sbPullShelfTopOpenFront78", "", {mid}, "with an onlaying front"),
            refusing("Shelves", "sbPullShelfTopOpenNoFrontDHandle", "", {mid}, "with an onlaying front"),
            // The newer shoe rack, 242 mm high, stands on the line's raster between the
            // module's shelves (every 384 mm from 143 mm, 22 mm thick): at a fifth of the
            // module's height it reaches into the shelf at 527 mm, a quarter up it stands
            // between the shelves at 527 and 911 mm.
            refusing("Wardrobe", "sbShoeRackNew", "", {at(c.module, 1, 0.5, 0.2, 0.9)},
                     "22mm construction shelf is in the way"),
            placing("Wardrobe", "sbShoeRackNew", "", {at(c.module, 1, 0.5, 0.25, 0.9)}, "qrv_shoe_rack_new"),
            // The run for Halvo Deluxe doors: two doors of 500 mm a standard module.
            placing("", "sbInteriorBackwallPrecise", "miHalvoDeluxe; wait 400; item miHalvoDeluxe500",
                    {at(c.run, 0, 1.5, 0.02, 0.5)}, c.run, measure_ok + "; trigger aFrontView; wait 300",
                    "trigger aTopView; wait 500"),
        };
        std::vector<walk_row> rows =
            shown_rows(vardun_form_rows(f, c, "mi22mm", {"", "miOtherTrurningDoors", true, "miWithSides", false}), shown,
                       own);
        // The blende modules at the run's ends take no parts: the blende says where they go.
        const std::string blende = at(c.module, 0, 0.5, 0.26, 0.9);
        const std::string no_parts = " cannot be placed in or on 22mm vertical double blende (left)…: a blende closes "
                                     "the run between its modules and takes no parts: place it into a standard module.";
        rows.push_back(refusing("Wardrobe", "sbPantsRackExtensible", "", {blende}, "Pull-out trouser holder" + no_parts));
        rows.push_back(refusing("Wardrobe", "sbLift", "", {blende}, "Wardrobe lift" + no_parts));
        // A lift hangs 890 mm down from its rail, which hangs under the
        // module's top: clicked at a standard module's bottom or top, it says
        // how high its rail may hang and where to click.
        const std::string lift_range = "Wardrobe lift does not fit at this place of Brekko cabinet module…: the lift "
                                       "hangs 890 mm down from its rail, which hangs … mm up in the module: click the "
                                       "module … mm up.";
        rows.push_back(refusing("Wardrobe", "sbLift", "", {at(c.module, 1, 0.5, 0.03, 0.9)}, lift_range));
        rows.push_back(refusing("Wardrobe", "sbLift", "", {at(c.module, 1, 0.5, 0.97, 0.9)}, lift_range));
        // A pull-out trouser holder clicked high in a standard module would
        // reach with its top over the module's top blende, which stands in
        // the room it is pulled out through: refused before the click, with
        // the height its top must stay under.
        rows.push_back(refusing("Wardrobe", "sbPantsRackExtensible", "", {at(c.module, 1, 0.5, 0.8, 0.9)},
                                "Pull-out trouser holder does not fit here: 22mm horizontal blende…is in the way of "
                                "the 400 mm in front of it that it is pulled out by. Its top must stay under … mm: "
                                "place it with its lower edge at most … mm up."));
        frames.push_back(walk_of(f, run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 2500),
                                 vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting"}), rows,
                                 c.run));
        // The run ends 1500 mm before the right wall: its right double blende stands against nothing.
        frames.back().deserved = {"The double blende does not stand against"};
    }
    {
        // The Halvo Deluxe frame on the hinged doors' page, with a run of
        // two modules for two doors of 500 mm each (2038 mm: the widths are
        // whole modules), each module with its pair of doors; the fronts box
        // unticked, so that the clicks reach the modules behind the doors.
        const std::string f = "frCatInteriorHalvoDeluxe1";
        const run_classes c{"qrv_rundvik_interior", "qrv_rundvik_module"};
        const std::map<std::string, std::set<std::string>> shown = {
            {"", words("sbMatchDoors sbEndSide sbInteriorBackwallPrecise sbCabSide sbCabBackWall sbPlinth "
                       "sbExtendedRoof sbInteriorFittingPanel sbFittingPanelTop sbFloorPanel sbInternalSideUnderShelf "
                       "sbInternalSideBetweenShelves sbHalvoDeluxe")},
            {"Shelves", words("sbShelf sbConstructionShelf sbGlassShelf sbGlassShelfTop sbPullShelfTopClosed "
                              "sbPullShelfTopOpenFront119 sbPullShelfTopOpenFront78 sbPullShelfTopOpenNoFront "
                              "sbPullShelfTopOpenNoFrontDHandle")},
            {"Drawers", words("sbDrawerBox sbSep sbVariableSizeSingleDrawer sbVariableSizeDoubleDrawer "
                              "sbVariableSizeTripleDrawer sbVariableSizeDrawerBlende sbDrawerInlay "
                              "sbDrawerVariableSectionDivider sbDrawerFixedSectionDivider sbDrawerSubModule")},
            {"Wardrobe", words("sbPantsRackExtensible sbTieRackServetto sbExtensibleTierack sbWallHooks "
                               "sbShelfPantsRack sbTurnablePin sbHanger sbExtensibleHanger sbShoeRackNew "
                               "sbSectionBox sbSectionBoxHorizontal2 sbSectionBoxVertical sbLift sbRod "
                               "sbShoerackNormal sbFoldoutBed sbSeperation2")},
            {"Grips", with_grips({})},
            {"Lighting", words("sbLightSet sbShelfLight sbLightAccessories")},
        };
        const std::string mid = at(c.module, 1, 0.5, 0.26, 0.9);
        const std::string door = "qrv_turning_door_halvo_deluxe";
        // The drawer's front lies behind the module's doors, which the grooves meet first.
        const std::string halvo_deluxe_grooves = "Grip grooves cannot be placed in or on Halvo Deluxe hinged door "
                                                 "left…: grooves go into a high-gloss door without a panel style";
        // The left module's two doors deleted from their menu (the fronts shown for it).
        const std::string delete_door = "rclickin " + at(door, 0, 0.5, 0.5, 0.5) + "; wait 500; popup; item menu_" +
                                        door + "; wait 300; item UIGEN_DELETE; wait 500; ";
        const std::string doors_deleted =
            "click " + f + "/cbShowFronts; wait 500; " + delete_door + delete_door + "click " + f + "/cbShowFronts; wait 500";
        const std::vector<walk_row> own = {
            // A module with its doors takes none more; one without takes the pair.
            refusing("", "sbHalvoDeluxe", "", {mid}, "Halvo Deluxe hinged door"),
            placing("", "sbHalvoDeluxe", "", {at(c.module, 0, 0.5, 0.5, 0.9)}, door, "", doors_deleted),
            // Every module of the frame's runs has its back panel (D-4061), which a new
            // side or back panel meets (a run without back panels takes both:
            // placing_program.TheHalvoDeluxeFramesSideAndBackPanelGoIntoARunWithoutBackPanels).
            refusing("", "sbCabSide", "", {mid}, "back panel is in the way"),
            refusing("", "sbCabBackWall", "", {mid}, "back panel is in the way"),
            // The modules are 986 mm wide.
            refusing("Shelves", "sbGlassShelf", "", {mid}, "Glass shelf is at most 900 mm wide; here it would be 986 mm."),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedWhite", {mid}, "mm of width; here there are 986 mm"),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedVanilla", {mid}, "mm of width; here there are 986 mm"),
            refusing("Wardrobe", "sbFoldoutBed", "miFoldoutBedBlack", {mid}, "mm of width; here there are 986 mm"),
            placing("Wardrobe", "sbShoeRackNew", "", {at(c.module, 1, 0.5, 0.21, 0.9)}, "qrv_shoe_rack_new"),
            // The plinth's light is covered by the doors of the module.
            refusing("Lighting", "sbLightSet", "", {mid}, "does not go into a module with a hinged door"),
        };
        std::string prepare = "showtab " + f + "; wait 600; click " + f +
                              "/sbInteriorBackwallPrecise; wait 300; popup; item miHalvoDeluxe2_500; wait 300; "
                              "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
                              "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
                              "click fInteriorMeasure/eWidth; key SelectAll; type 2038; key Tab; "
                              "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
                              "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
                              "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; "
                              "click " + f + "/cbShowFronts; wait 500; ";
        frames.push_back(walk_of(f, prepare,
                                 vardun_form_pages(f, {"Shelves", "Drawers", "Wardrobe", "Grips", "Lighting"}),
                                 shown_rows(vardun_form_rows(f, c, "mi22mm",
                                                             {"miHalvoDeluxe2_500", "miHalvoDeluxe2_500", false,
                                                              "miWithSides", false, halvo_deluxe_grooves}),
                                            shown, own),
                                 c.run));
    }
    {
        // The Halvo frame on the hinged doors' page, over a Vardun 22 mm run
        // of three modules 2500 mm wide: a Halvo door drawn over the middle
        // module's opening (from its bottom left to its top right), a Halvo
        // Deluxe door and the back mirror placed with one click; the grips,
        // the panel styles and the mirror go onto a door placed first.
        const std::string f = "frCatRundvikTurning1";
        const std::string m = "qrv_rundvik_module";
        const std::vector<std::string> opening = {at(m, 1, 0.05, 0.03, 1.0), at(m, 1, 0.95, 0.97, 1.0)};
        const std::string door = "qrv_turning_door";
        const std::string on_door = at(door, 0, 0.3, 0.5, 1.0);
        const std::string on_plain_door = at(door, 0, 0.5, 0.35, 1.0);
        // A pair of PVC doors over the middle module, a knob on each.
        const std::string door_first = placed_first(f, "", "sbHalvoPvc", "", opening);
        const std::string style_of = "keys " + door + " door_style";
        std::vector<walk_row> rows = {
            placing("", "sbSingleDoor", "", opening, door),
            placing("", "sbHalvoPvc", "", opening, door),
            // A Halvo Deluxe door reaches from the base to the module's top, which
            // here lies at no Halvo Deluxe door's height; the opening (826 mm,
            // a pair) is as wide from either side the door hangs on. (Clicked
            // right of the module's middle, the door hangs on its right side:
            // at the middle itself the side followed the pixel's rounding.)
            // The refusal names the door as it would be placed: a pair, one
            // door on each side, so no side word; not yet on the line, so no
            // overlaps (and no blank left for them).
            refusing("", "sbHalvoDeluxe", "", {at(m, 1, 0.75, 0.5, 1.0)},
                     "Halvo Deluxe hinged door - hinges with spring reaches from the module's base to its top, and "
                     "this module's top is not at a Halvo Deluxe door's height"),
            // The mirror goes on the back of the PVC door (the shelves behind it are
            // shortened for it); a door with an aluminium frame takes none.
            placing("", "sbTurndoorBackMirror", "", {on_door}, "qrv_turning_door_back_mirror", "", door_first),
            refusing("", "sbTurndoorBackMirror", "", {on_door}, "takes no back mirror: a door with an aluminium frame",
                     "", placed_first(f, "", "sbSingleDoor", "", opening)),
            // The panel styles: a PVC door keeps the plain one and takes no sections
            // (of the frame's doors only the high-gloss ones would, which it does not offer).
            // (A point of the door off the shelves behind it: the pick lists a shelf's line first.)
            {"", "sbTeskelStyleNone", "", {on_plain_door}, style_of, outcome::logged, "door_style=0", door_first},
        };
        for (const char* button : {"sbStyle1Section", "sbStyle2Sections", "sbStyle3Sections", "sbStyle4Sections"}) {
            rows.push_back(refusing("", button, "", {on_plain_door}, "takes only the plain panel style", "", door_first));
        }
        for (const std::string& grip : grip_buttons) {
            // The doors come with knobs: a knob goes onto a door that a D-handle was given first.
            const std::string before =
                grip == "sbGripKnob" ? door_first + "; " + placed_first(f, "", "sbGripDHandleShort", "", {on_door})
                                     : door_first;
            if (grip == "sbGrooves") {
                // The PVC door takes no grooves.
                rows.push_back(refusing("", grip, "", {on_door}, "cannot be placed in or on", "", before));
            } else {
                rows.push_back({"", grip, "", {on_door}, "", outcome::placed, "qrv_grip", before});
            }
        }
        // A door with an aluminium frame takes knobs and the D-handles of 160
        // and 320 mm; the recessed grip, the long D-handle, the square and
        // Krellin grips and the grooves it refuses, each saying why.
        const std::string alu_first = placed_first(f, "", "sbSingleDoor", "", opening);
        const std::string alu_door = "cannot be placed in or on Halvo hinged door left (18 9 - 18 18) - aluminium frame: ";
        for (const char* grip : {"sbGripInlaying", "sbGripDHandle1104", "sbGripSquareNarrow", "sbGripSquareWide",
                                 "sbGripKrellin", "sbGripSquareNarrowHorizontal"}) {
            rows.push_back(refusing("", grip, "", {on_door},
                                    alu_door + "an aluminium-frame door takes no grip of this kind: a knob or a "
                                               "D-handle of 160 or 320 mm fits it",
                                    "", alu_first));
        }
        rows.push_back(refusing("", "sbGrooves", "", {on_door},
                                "Grip grooves " + alu_door + "grooves go into a high-gloss door without a panel style",
                                "", alu_first));
        for (const char* grip : {"sbGripDHandleShort", "sbGripDHandleLong"}) {
            rows.push_back({"", grip, "", {on_door}, "", outcome::placed, "qrv_grip", alu_first});
        }
        frames.push_back(walk_of(f,
                                 run_steps("frCatRundvik1", "sbInteriorPrecise", "", 2500) + "showtab " + f +
                                     "; wait 600; ",
                                 {{"", f}}, rows, "qrv_rundvik_interior"));
    }
    // The Velmo-In and Velmo-Up frames, each with an island of one module
    // 1000 mm wide (its back row mirrored) 300 mm from the left and 500 mm
    // from the back wall of the 3500 mm room, the front view on it; the
    // first module is the island's front one.
    for (const std::string line : {"In", "Up"}) {
        const std::string f = "frCatVelmo" + line + "1";
        const std::string kind = line == "In" ? "in" : "up";
        const std::string m = "qrv_velmo_" + kind + "_module";
        const std::string island = "qrv_velmo_" + kind + "_interior";
        const std::string mid = at(m, 0, 0.5, 0.3, 0.9);
        const std::string low = at(m, 0, 0.5, 0.12, 0.9);
        const std::string drawer = "qrv_velmo_drawer";
        const std::string drawer_front = at(drawer, 0, 0.3, 0.5, 1.0);
        const std::string drawer_first = placed_first(f, "", "sbVariableSizeSingleDrawer", "", {low});
        const std::string in_plan = "trigger aTopView; wait 500";
        const std::string measured = measure_ok + "; trigger aFrontView; wait 300";
        std::vector<walk_row> rows = {
            placing("", "sbVelmoSingle", "", {"@750 210"}, island, measured, in_plan),
            placing("", "sbVelmoDouble", "", {"@750 210"}, island, measured, in_plan),
            // A Velmo-In island takes a glass plate on its top plate; a Velmo-Up
            // island comes with its two glass plates.
            line == "In" ? placing("", "sbGlassPlateTop", "", {at("qrv_velmo_top", 0, 0.5, 1.0, 0.5)},
                                   "qrv_velmo_in_glass_plate")
                         : refusing("", "sbGlassPlateTop", "", {at("qrv_velmo_up_glass_plate", 0, 0.5, 0.5, 0.5)},
                                    "is in the way"),
            placing("", "sbShelf", "", {mid}, "qrv_shelf"),
            placing("", "sbGlassShelfTop", "", {at("qrv_shelf", 0, 0.5, 0.5, 0.5)}, "qrv_glass_shelf_top"),
            placing("", "sbVariableSizeSingleDrawer", "", {low}, drawer),
            placing("", "sbVariableSizeDoubleDrawer", "", {low}, drawer),
            placing("", "sbVariableSizeTripleDrawer", "", {low}, drawer),
            placing("", "sbDrawerVariableSectionDivider", "", {at(drawer, 0, 0.5, 0.5, 0.5)},
                    "qrv_drawer_variable_section_divider", "", drawer_first),
            placing("", "sbDrawerInlay", "", {at(drawer, 0, 0.5, 0.5, 0.5)}, "qrv_vardrawer_inlay", "", drawer_first),
            // A pair of doors over the whole front module.
            placing("", "sbTurnDoorRegular", "", {at(m, 0, 0.05, 0.03, 1.0), at(m, 0, 0.95, 0.97, 1.0)},
                    "qrv_turning_door"),
        };
        // The grips on the drawer's front, as in the interior frames: the
        // drawer comes with the inlaying grip, the long handles are wider than
        // the drawer, the grooves go on a door.
        const std::set<std::string> too_long = {"sbGripDHandle1104", "sbGripMunsel500", "sbGripMunsel1150",
                                                "sbKrellinHandle1040"};
        for (const std::string& grip : grip_buttons) {
            if (grip == "sbGrooves") {
                rows.push_back(refusing("", grip, "", {drawer_front}, grooves_refused, "", drawer_first));
            } else if (too_long.count(grip)) {
                rows.push_back(refusing("", grip, "", {drawer_front}, grip_too_long(grip), "", drawer_first));
            } else if (grip == "sbGripInlaying") {
                rows.push_back(placing("", grip, "", {drawer_front}, "qrv_grip_internal", "",
                                       drawer_first + "; " + placed_first(f, "", "sbGripKnob", "", {drawer_front})));
            } else {
                rows.push_back({"", grip, "", {drawer_front}, "", outcome::placed, "qrv_grip", drawer_first});
            }
        }
        frames.push_back(walk_of(f,
                                 "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; click " + f +
                                     "/sbVelmoSingle; wait 500; " + click_steps("@612 210") +
                                     "await fInteriorMeasure; wait 800; "
                                     "click fInteriorMeasure/eDistLeft; key SelectAll; type 300; key Tab; "
                                     "click fInteriorMeasure/eDistBack; key SelectAll; type 500; key Tab; "
                                     "click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; wait 300; "
                                     "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1000; ",
                                 {{"", f}}, rows, island));
    }
    {
        // The Pellam commode frame: a closed commode of 900 mm (22 mm top)
        // against the back wall from its left end, the front view on it.
        const std::string f = "frCatPellamCommode1";
        const std::string commode = "qrv_pellam_commode_interior";
        const std::string m = "qrv_pellam_commode_module";
        const std::string drawer = "qrv_pellam_commode_drawer";
        const std::string low = at(m, 0, 0.5, 0.12, 0.9);
        const std::string drawer_front = at(drawer, 0, 0.3, 0.5, 1.0);
        const std::string drawer_first = placed_first(f, "", "sbVariableSizeSingleDrawer", "", {low});
        const std::string in_plan = "trigger aTopView; wait 500";
        const std::string measured = measure_ok + "; trigger aFrontView; wait 300";
        std::vector<walk_row> rows = {
            placing("", "sbCommode", "", {"@750 210"}, commode, measured, in_plan),
            placing("", "sbGlassPlateTop", "", {at("qrv_pellam_commode_top_plate", 0, 0.5, 0.5, 0.5)},
                    "qrv_pellam_commode_glass_plate"),
            // The headboard panel stands at the head of a bed: this room has none.
            refusing("", "sbWallPanelStd", "", {"@750 210", "@767 210"}, "needs a part under the mouse that takes it",
                     "trigger aFrontView; wait 300", in_plan),
            placing("", "sbShelf", "", {at(m, 0, 0.5, 0.3, 0.9)}, "qrv_shelf"),
            placing("", "sbGlassShelfTop", "", {at("qrv_shelf", 0, 0.5, 0.5, 0.5)}, "qrv_glass_shelf_top", "",
                    placed_first(f, "", "sbShelf", "", {at(m, 0, 0.5, 0.3, 0.9)})),
            placing("", "sbVariableSizeSingleDrawer", "", {low}, drawer),
            placing("", "sbVariableSizeDoubleDrawer", "", {low}, drawer),
            placing("", "sbVariableSizeTripleDrawer", "", {low}, drawer),
            placing("", "sbDrawerVariableSectionDivider", "", {at(drawer, 0, 0.5, 0.5, 0.5)},
                    "qrv_drawer_variable_section_divider", "", drawer_first),
            placing("", "sbDrawerInlay", "", {at(drawer, 0, 0.5, 0.5, 0.5)}, "qrv_vardrawer_inlay", "", drawer_first),
            // A pair of doors over the whole module.
            placing("", "sbTurnDoorRegular", "", {at(m, 0, 0.05, 0.03, 1.0), at(m, 0, 0.95, 0.97, 1.0)},
                    "qrv_pellam_commode_turning_door"),
        };
        // The grips on the drawer's front, which comes with the push-to-open
        // fitting: the fitting goes onto a drawer that a knob was given first;
        // the long handles are wider than the drawer, the grooves go on a door.
        const std::set<std::string> too_long = {"sbGripDHandle1104", "sbGripMunsel500", "sbGripMunsel1150",
                                                "sbKrellinHandle1040"};
        for (const std::string& grip : grip_buttons) {
            if (grip == "sbGrooves") {
                rows.push_back(refusing("", grip, "", {drawer_front}, grooves_refused, "", drawer_first));
            } else if (too_long.count(grip)) {
                rows.push_back(refusing("", grip, "", {drawer_front}, grip_too_long(grip), "", drawer_first));
            } else if (grip == "sbGripZubor") {
                rows.push_back(placing("", grip, "", {drawer_front}, "qrv_grip_zubor", "",
                                       drawer_first + "; " + placed_first(f, "", "sbGripKnob", "", {drawer_front})));
            } else {
                rows.push_back({"", grip, "", {drawer_front}, "", outcome::placed, "qrv_grip", drawer_first});
            }
        }
        frames.push_back(walk_of(f,
                                 "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f +
                                     "; wait 800; click " + f + "/rgTopThickness_1; wait 300; click " + f +
                                     "/sbCommode; wait 300; " + click_steps("@612 127") +
                                     "await fInteriorMeasure; wait 800; "
                                     "click fInteriorMeasure/eWidth; key SelectAll; type 900; key Tab; "
                                     "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
                                     "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
                                     "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1000; ",
                                 {{"", f}}, rows, commode));
    }
    {
        // The panelling frame on the sliding doors' page, beside a Vardun
        // 22 mm run of three modules 2500 mm wide against the back wall.
        const std::string f = "frRundvikPaneling1";
        const std::string run = "qrv_rundvik_interior";
        const std::string floor = at(run, 0, 1.5, 0.02, 0.5);
        const std::string beside = at(run, 0, 1.01, 0.5, 0.5);
        const std::string top = at(run, 0, 0.5, 1.0, 0.5);
        const std::string in_plan = "trigger aTopView; wait 500";
        const std::string measured = measure_ok + "; trigger aFrontView; wait 300";
        std::vector<walk_row> rows;
        for (const char* board : {"mi18mm", "mi19mm", "mi22mm", "mi38mm"}) {
            rows.push_back(placing("", "sbEndSide", board, {floor}, "qrv_end_side", measured, in_plan));
            rows.push_back(placing("", "sbFloorPanel", board, {floor}, "qrv_floor_panel", measured, in_plan));
        }
        for (const char* board : {"miFP18mm", "miFP19mm", "miFP22mm"}) {
            rows.push_back(placing("", "sbFittingPanelSide", board, {beside}, "qrv_fitting_panel", measured, in_plan));
            rows.push_back(placing("", "sbFittingPanelTop", board, {top}, "qrv_fitting_panel", measured, in_plan));
        }
        rows.push_back(placing("", "sbInteriorRoof", "mi22mm", {at(run, 0, 0.5, 0.9, 0.5)}, "qrv_interior_roof"));
        // The blende hangs on a top-hung system's ceiling rail (found on the
        // layers this page hides too): the run takes none.
        rows.push_back(refusing("", "sbBlende", "", {at(run, 0, 0.5, 0.9, 0.5)},
                                "it hangs on the ceiling rail of a top-hung sliding-door system"));
        frames.push_back(walk_of(f,
                                 run_steps("frCatRundvik1", "sbInteriorPrecise", "", 2500) + "showtab " + f +
                                     "; wait 600; ",
                                 {{"", f + " direct"}}, rows, run));
    }
    {
        // The Sennet frame, with a bookshelf of two modules (874 mm, 1330 mm
        // high as chosen in the height list) against the back wall of the
        // 3500 mm room from its left end, the front view on it.
        const std::string f = "frCatSennet1";
        const std::string first = at("qrv_module_sennet", 0, 0.3, 0.12, 1.0);
        const std::string second = at("qrv_module_sennet", 1, 0.5, 0.12, 0.5);
        const std::vector<walk_row> rows = {
            placing("", "sbInteriorBackwallPrecise", "", {"@750 210"}, "qrv_interior_sennet",
                    measure_ok + "; trigger aFrontView; wait 300", "trigger aTopView; wait 500"),
            placing("", "sbGlassDoor", "", {first, first}, "qrv_glass_door_sennet"),
            placing("", "sbCabBackWall", "", {second}, "qrv_backpanel_sennet"),
            placing("", "sbGlassPanel", "", {second}, "qrv_glass_panel_sennet"),
            placing("", "sbGlassPlateTop", "", {at("qrv_top_plate_sennet", 0, 0.5, 0.5, 0.5)},
                    "qrv_glass_top_panel_sennet"),
            // The top glass lies on the top plate, not in a compartment.
            refusing("", "sbGlassPlateTop", "", {second},
                     "cannot be placed in or on …: it lies on the top plate of a Sennet bookshelf."),
        };
        frames.push_back(walk_of(f,
                                 "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f +
                                     "; wait 800; choose " + f + "/cbModuleHeights 1330; wait 800; " +
                                     run_steps(f, "sbInteriorBackwallPrecise", "", 874).substr(
                                         std::string("showtab " + f + "; wait 600; ").size()),
                                 {{"", f + " direct"}}, rows, "qrv_interior_sennet"));
        frames.back().hints = true;
    }
    {
        // The wall objects' frame, with a standard wall panel hung on the
        // back wall of the 3500 mm room (from 523 mm to 1248 mm along it, 56
        // to 1950 mm high: the view shows the wall at about 6.76 mm a
        // pixel, x 0 at pixel 351 and height 0 at 415), the front view on it;
        // the wall right of it is bare.
        const std::string f = "frCatWall1";
        const std::string wall_ok =
            "await fMeasureObjectWall; wait 500; click fMeasureObjectWall/sbOK; await none; wait 300";
        const std::vector<std::string> panel = {"@428 407", "@536 126"};
        const std::vector<std::string> bare = {"@618 349", "@684 250"};
        const std::string in_plan = "trigger aTopView; wait 500";
        const std::vector<std::string> plan_wall = {"@684 250", "@734 127"};
        const std::string front_view = "hangs on a wall: in the front view, click on the wall where it goes.";
        // The refused box's dialog, where typed values could still place it, cancelled.
        const std::string cancelled =
            "await fMeasureObjectWall; wait 300; click fMeasureObjectWall/sbCancel; await none; wait 300";
        const std::string hung = "hangs on the front of a wall panel or an add-on panel";
        std::vector<walk_row> rows = {
            placing("", "sbWallPanelStd", "", bare, "qrv_wall_panel_std", wall_ok),
            placing("", "sbWallPanelStdSides", "", bare, "qrv_wall_panel_std", wall_ok),
            // The add-on panel lies on the standard panels, the drawer and the spot hang on a panel's front.
            placing("", "sbWallAddonPanel", "", {"@445 233", "@494 184"}, "qrv_wall_addon_panel", wall_ok),
            refusing("", "sbWallAddonPanel", "", bare,
                     "Add-on wall panel cannot stand here: it lies wholly on the fronts of standard wall panels: hang "
                     "wall panels on the wall first.",
                     cancelled),
            placing("", "sbWallDrawer", "", {"@453 266", "@503 250"}, "qrv_wall_drawer", wall_ok),
            refusing("", "sbWallDrawer", "", bare,
                     "Floating drawer cannot stand here: it " + hung + ": hang a wall panel on the wall first.",
                     cancelled),
            placing("", "sbWallSpot", "", {"@478 208"}, "qrv_wall_spot", wall_ok),
            refusing("", "sbWallSpot", "", {"@643 250"},
                     "Wall spot cannot stand here: it " + hung + ", at least 30 mm below any wall shelf above it."),
            // A shelf hangs on a panel or on the bare wall.
            placing("", "sbWallShelf", "", {"@445 316", "@519 307"}, "qrv_wall_shelf", wall_ok),
            placing("", "sbWallShelfWithSideLeft", "", bare, "qrv_wall_shelf", wall_ok),
            placing("", "sbWallShelfWithSideRight", "", bare, "qrv_wall_shelf", wall_ok),
            placing("", "sbWallShelfWithSideBoth", "", bare, "qrv_wall_shelf", wall_ok),
            // The plateau stands on the floor.
            placing("", "sbWallPlateau", "", {"@618 411"}, "qrv_wall_plateau", measure_ok),
            // The plan shows the walls' tops, not their faces.
            refusing("", "sbWallPanelStd", "", plan_wall, "Wall panel cannot stand here: it " + front_view, "", in_plan),
            refusing("", "sbWallAddonPanel", "", plan_wall, "Add-on wall panel cannot stand here: it " + front_view,
                     "", in_plan),
            refusing("", "sbWallShelf", "", plan_wall, "Wall shelf cannot stand here: it " + front_view, "", in_plan),
            refusing("", "sbWallDrawer", "", plan_wall, "Floating drawer cannot stand here: it " + front_view,
                     "", in_plan),
            refusing("", "sbWallSpot", "", {"@684 250"}, "Wall spot cannot stand here: it " + front_view, "", in_plan),
        };
        frames.push_back(walk_of(f,
                                 "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f +
                                     "; wait 800; trigger aFrontView; wait 1000; " +
                                     placed_first(f, "", "sbWallPanelStd", "", panel, wall_ok) + "; ",
                                 {{"", f + " direct"}}, rows, "qrv_wall_panel_std"));
        frames.back().hints = true;
    }
    {
        // The accessories frames of the interiors' and the sliding doors'
        // pages: their one button opens the accessories of their category.
        for (const char* f : {"frCatInteriorAccessories1", "frCatDoorAccessories1"}) {
            frames.push_back(walk_of(f, std::string("showtab ") + f + "; wait 600; ", {{"", std::string(f) + " direct"}},
                                     {{"", "sbAccessories", "", {}, "await fAccessories; wait 500; key Escape; await none",
                                       outcome::dialog, "fAccessories", ""}}));
            frames.back().hints = true;
        }
    }
    return frames;
}

// ---- The walk ----

// The standard output and error, the exit status and the debug log of a
// program run.
struct walk_run
{
    int status = -1;
    std::string output;
    std::vector<std::string> log;
    // The prepared room's order as the first part printed it (a PDF file), if it did.
    fs::path order;
};

// The home folder of the walk's runs: English, the logs kept under
// <build>/artifacts (also when a test runs alone).
void prepare_walk_folders(const fs::path& root, const fs::path& home)
{
    fs::create_directories(root);
    fs::create_directories(home);
    fs::create_directories(fs::path(ZEL_BINARY_DIR) / "artifacts");
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=English\n";
}

// Runs the program (on the design file, when given) with the script on an
// X server of its own; the debug log is kept as <build>/artifacts/<log_name>.
walk_run run_walk_program(const fs::path& dir, const std::string& script, const fs::path& design,
                          const std::string& log_name)
{
    const fs::path root = dir / "root";
    const fs::path home = dir / "home";
    std::ostringstream command;
    command << "cd '" << dir.string() << "' && env -u QT_QPA_PLATFORM ZEL2_DATA='" << QUORVANE_STAGE_DIR
            << "' ZEL2_HOME='" << root.string() << "' HOME='" << home.string() << "' ZEL2_TEST_SCRIPT='"
            << script << "' ZEL2_TEST_ARTIFACTS='" << (fs::path(ZEL_BINARY_DIR) / "artifacts").string()
            << "' '" << ZEL_TEST_FIXTURES_DIR "/../support/own_display.sh' timeout 280 '" << ZEL2_PROGRAM << "' "
            << (design.empty() ? std::string() : "'" + design.string() + "'") << " > '"
            << (dir / "output.txt").string() << "' 2>&1";
    const int status = std::system(command.str().c_str());
    walk_run run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = zeltest::read_file(dir / "output.txt");
    run.log = zeltest::log_file_lines(root / "logs" / "debug.log");
    // Kept beside the pictures, for a look at a failed row. A run that
    // wrote no log (its display did not start) is told by its status and
    // output, not by a failed copy.
    std::error_code kept;
    fs::copy_file(root / "logs" / "debug.log", fs::path(ZEL_BINARY_DIR) / "artifacts" / log_name,
                  fs::copy_options::overwrite_existing, kept);
    fs::remove(root / "logs" / "debug.log", kept);
    return run;
}

class program_walk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        prepare_walk_folders(root, home);
    }

    std::vector<std::string> run(const std::string& script, const std::string& log_name) const
    {
        return run_design(script, {}, log_name);
    }

    // The same, the program started on the design file.
    std::vector<std::string> run_design(const std::string& script, const fs::path& design,
                                        const std::string& log_name) const
    {
        const walk_run r = run_walk_program(dir.path(), script, design, log_name);
        EXPECT_EQ(r.status, 0) << r.output;
        for (const std::string& line : r.log) {
            EXPECT_EQ(line.find("Test hook: await timed out"), std::string::npos) << log_name << ": " << line;
        }
        return r.log;
    }

    zeltest::temp_dir dir{"buttonwalk"};
    fs::path root = dir.path() / "root";
    fs::path home = dir.path() / "home";
};

// Rows per program run at most: a run stays well within its time on a busy
// machine. A frame's rows are parted evenly.
constexpr std::size_t most_rows_per_run = 40;

// The rows [first, last) of the frame's part.
std::pair<std::size_t, std::size_t> part_rows(const walk_frame& frame, std::size_t part)
{
    const std::size_t parts = (frame.rows.size() + most_rows_per_run - 1) / most_rows_per_run;
    const std::size_t size = parts == 0 ? 0 : (frame.rows.size() + parts - 1) / parts;
    return {std::min(frame.rows.size(), part * size), std::min(frame.rows.size(), (part + 1) * size)};
}

std::size_t parts_of(const walk_frame& frame)
{
    return (frame.rows.size() + most_rows_per_run - 1) / most_rows_per_run;
}

// A part of a frame's walk: one program run through the prepared room (in
// the first part the pages' buttons too) and the part's rows, made by the
// first of the part's tests that asks for it and read by the others (ctest
// runs the tests of a part's suite in one process: SHARED_RUN_SUITES). The
// rows do not depend on each other: each starts from the prepared room.
const walk_run& frame_walk(const walk_frame& frame, std::size_t part)
{
    static std::map<std::pair<std::string, std::size_t>, walk_run> runs;
    static std::vector<std::unique_ptr<zeltest::temp_dir>> folders;
    const auto known = runs.find({frame.name(), part});
    if (known != runs.end()) {
        return known->second;
    }
    folders.push_back(std::make_unique<zeltest::temp_dir>("buttonwalk"));
    const fs::path dir = folders.back()->path();
    prepare_walk_folders(dir / "root", dir / "home");
    std::string script = start_steps + frame.prepare + "note prepared; count *; ";
    // The first part prints the prepared room's order.
    const fs::path order = dir / "prepared_order.pdf";
    const bool prints = part == 0 && !frame.prepared.empty();
    if (prints) {
        script += catalogueruns::print_order_steps(order) + "note printed; ";
    }
    if (part == 0) {
        for (const auto& [page, container] : frame.pages) {
            script += page_steps(frame.frame, page) + "note page " + page_label(page) + "; shownbuttons " + container + "; ";
        }
        script += "screenshot " + (fs::path(ZEL_BINARY_DIR) / "artifacts" / ("walk_" + frame.frame + ".png")).string() + "; ";
    }
    const auto [first, last] = part_rows(frame, part);
    for (std::size_t n = first; n < last; ++n) {
        script += row_steps(n, frame.frame, frame.rows[n], frame.hints);
    }
    script += "note row " + std::to_string(last) + "; " + end_steps;
    walk_run& run = runs[{frame.name(), part}] =
        run_walk_program(dir, script, {}, "walk_" + frame.name() + "_" + std::to_string(part) + ".log");
    if (prints) {
        run.order = order;
    }
    return run;
}

// The frame of the table by its walk's name.
const walk_frame& walk_frame_named(const std::string& name)
{
    static const std::vector<walk_frame> frames = walk_frames();
    const auto frame = std::find_if(frames.begin(), frames.end(), [&](const walk_frame& f) { return f.name() == name; });
    if (frame == frames.end()) {
        throw std::invalid_argument("no frame walk " + name);
    }
    return *frame;
}

// The first test of a part of a frame's walk: the run ended orderly with no
// step waiting in vain, the prepared room holds what the frame placed for it,
// and (in the first part) its printed order is whole and each page shows
// exactly the buttons the table has rows for.
class walk_of_frame : public program_walk
{
public:
    walk_of_frame(std::string frame, std::size_t part) : m_frame(std::move(frame)), m_part(part) {}

    void TestBody() override
    {
        const walk_frame& frame = walk_frame_named(m_frame);
        const walk_run& r = frame_walk(frame, m_part);
        const std::vector<std::string>& log = r.log;
        EXPECT_EQ(r.status, 0) << r.output;
        for (const std::string& line : log) {
            EXPECT_EQ(line.find("Test hook: await timed out"), std::string::npos) << frame.name() << ": " << line;
        }
        const auto prepared = std::find_if(log.begin(), log.end(), [](const std::string& l) {
            return l.find("Test hook: note prepared") != std::string::npos;
        });
        ASSERT_NE(prepared, log.end());
        const auto prepared_counts = std::find_if(prepared, log.end(), [](const std::string& l) {
            return l.find("Test hook: count *:") != std::string::npos;
        });
        ASSERT_NE(prepared_counts, log.end());
        if (!frame.prepared.empty()) {
            EXPECT_GT(counts_of(*prepared_counts)[frame.prepared], 0) << frame.name() << ": the room was not prepared";
        }
        if (m_part == 0 && !frame.prepared.empty()) {
            expect_prepared_room_ordered_whole(frame.name(), r.order, frame.deserved);
        }
        for (const auto& [page, container] : m_part == 0 ? frame.pages : decltype(frame.pages){}) {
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
            for (const walk_row& row : frame.rows) {
                if (row.page == page) {
                    // The button's own name, without the panels it stands in.
                    listed.insert(row.button.substr(row.button.rfind('/') + 1));
                }
            }
            EXPECT_EQ(shown, listed) << frame.frame << " page \"" << page << "\": the shown buttons and the table";
        }
    }

private:
    std::string m_frame;
    std::size_t m_part;
};

// A row of a frame's walk: its button placed its product, or the status line
// says why, or what else the row expects.
class walk_row_of_frame : public program_walk
{
public:
    walk_row_of_frame(std::string frame, std::size_t part, std::size_t row)
        : m_frame(std::move(frame)), m_part(part), m_row(row)
    {
    }

    void TestBody() override
    {
        const walk_frame& frame = walk_frame_named(m_frame);
        const std::size_t n = m_row;
        const std::vector<std::string>& log = frame_walk(frame, m_part).log;
        const walk_row& row = frame.rows[n];
        const std::string name = frame.frame + " " + row.button + (row.item.empty() ? "" : "/" + row.item);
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
        if (frame.hints) {
            // The button's hint says what it does: a text of the catalogue,
            // not a key nor a form's placeholder.
            const std::string marker = "Test hook: enabled " + frame.frame + "/" + row.button + ": ";
            const auto hint = std::find_if(lines.begin(), lines.end(),
                                           [&](const std::string& l) { return l.find(marker) != std::string::npos; });
            ASSERT_NE(hint, lines.end()) << name;
            const std::size_t bar = hint->find(" | ");
            const std::string text = bar == std::string::npos ? "" : hint->substr(bar + 3);
            EXPECT_NE(hint->find(marker + "yes"), std::string::npos) << name << ": " << *hint;
            EXPECT_FALSE(text.empty()) << name << " has no hint";
            EXPECT_FALSE(text.rfind('_', 0) == 0) << name << " shows a placeholder hint: " << text;
            const bool key = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
                return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
            });
            EXPECT_FALSE(key) << name << " shows a raw key: " << text;
            EXPECT_EQ(status.find("qrv_"), std::string::npos) << name << ": the status line names a class: " << status;
        }
        ASSERT_GE(counts.size(), 2u) << name;
        const std::map<std::string, int>& before = counts[counts.size() - 2];
        const std::map<std::string, int>& after = counts.back();
        std::string grown;
        bool wanted_grew = false;
        for (const auto& [type, k] : after) {
            const auto was = before.find(type);
            if (k > (was == before.end() ? 0 : was->second)) {
                grown += " " + type;
                // A line's own class of the product counts (its separation, its drawer).
                const std::string kind = row.what.substr(row.what.rfind("qrv_", 0) == 0 ? 4 : 0);
                wanted_grew = wanted_grew || type == row.what || type.rfind(row.what + "_", 0) == 0 ||
                              (type.size() > kind.size() + 1 &&
                               type.compare(type.size() - kind.size() - 1, kind.size() + 1, "_" + kind) == 0);
            }
        }
        switch (row.expect) {
        case outcome::placed:
            if (row.what == "qrv_grip") {
                EXPECT_NE(grown.find(" qrv_grip_"), std::string::npos) << name << ": no grip is added; the status line says \"" << status << "\"";
            } else {
                EXPECT_TRUE(wanted_grew) << name << ": no " << row.what << " is added (added:" << grown
                                         << "); the status line says \"" << status << "\"";
            }
            break;
        case outcome::refused:
            EXPECT_TRUE(says_in_order(status, row.what)) << name << ": the status line says \"" << status << "\"";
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
        case outcome::logged:
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(row.what) != std::string::npos;
            })) << name << ": no line holds \"" << row.what << "\"; the status line says \"" << status << "\"";
            EXPECT_EQ(grown, "") << name << ": added";
            break;
        case outcome::checked:
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find("Test hook: checked " + frame.frame + "/" + row.what + ": yes") != std::string::npos;
            })) << name;
            break;
        }
    }

private:
    std::string m_frame;
    std::size_t m_part;
    std::size_t m_row;
};

// A row's test name: its number, its button and menu item ("Row007_sbShelf_mi22mm").
std::string walk_row_test_name(std::size_t n, const walk_row& row)
{
    char number[16];
    std::snprintf(number, sizeof number, "Row%03zu_", n);
    std::string name = number + row.button.substr(row.button.rfind('/') + 1) + (row.item.empty() ? "" : "_" + row.item);
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; }, '_');
    return name;
}

// The walk's tests: a suite for each part of each frame of the table
// ("button_walk_<frame>_<part>", its tests sharing one program run), its
// first test the run and the room (the first part's: and the pages), then a
// test for each row, each its own result.
bool register_walk_tests()
{
    for (const walk_frame& f : walk_frames()) {
        const std::string frame = f.name();
        for (std::size_t part = 0; part < parts_of(f); ++part) {
            const std::string suite = "button_walk_" + frame + "_" + std::to_string(part);
            ::testing::RegisterTest(suite.c_str(),
                                    part == 0 ? "TheRoomIsPreparedAndEachPageShowsTheButtonsOfTheTable"
                                              : "TheRoomIsPreparedAndTheRunEndsOrderly",
                                    nullptr, nullptr, __FILE__, __LINE__,
                                    [frame, part]() -> program_walk* { return new walk_of_frame(frame, part); });
            const auto [first, last] = part_rows(f, part);
            for (std::size_t n = first; n < last; ++n) {
                ::testing::RegisterTest(suite.c_str(), walk_row_test_name(n, f.rows[n]).c_str(), nullptr, nullptr,
                                        __FILE__, __LINE__, [frame, part, n]() -> program_walk* {
                                            return new walk_row_of_frame(frame, part, n);
                                        });
            }
        }
    }
    return true;
}

const bool walk_tests_registered = register_walk_tests();

// ---- The faults the walk found, each on its own ----

class placing_program : public program_walk
{
protected:
    // A run of three modules 2500 mm wide from the Vardun 22 mm frame, the front view on it.
    const std::string run_of_three = start_steps + run_steps("frCatRundvik1", "sbInteriorPrecise", "", 2500);
    const std::string drawers_page = page_steps("frCatRundvik1", "Drawers");

    // The lines "Test hook: nested: <type> ..." of the log, after the mark.
    static std::vector<std::string> nested_after(const std::vector<std::string>& log, const std::string& mark,
                                                 const std::string& type)
    {
        std::vector<std::string> found;
        bool after = false;
        for (const std::string& l : log) {
            after = after || l.find("Test hook: note " + mark) != std::string::npos;
            if (after && l.find("Test hook: nested: " + type + " ") != std::string::npos) {
                found.push_back(l.substr(l.find("nested: ")));
            }
            if (after && !found.empty() && l.find("Test hook: nested " + type) == std::string::npos &&
                l.find("Test hook: nested: ") == std::string::npos) {
                break;
            }
        }
        return found;
    }
};

// The variable drawer box is drawn between the shelves at 466 and 850 mm of
// the middle module and the chrome trouser rack hung under the shelf at
// 850 mm of the left one; each opens the width-and-position dialog, whose OK keeps it on the
// shelf under the cursor: the box stands on the lower shelf's top (466 + 22
// mm), the rack hangs from the upper shelf, and nothing is told. A second
// box on the first shows its conflict on the ghost before the click, and OK
// in its dialog refuses it naming the box in the way (not the room).
TEST_F(placing_program, TheWidthDialogKeepsADrawerBoxAndATrouserRackOnTheShelfUnderTheCursor)
{
    const std::string m = "qrv_rundvik_module";
    const std::string box = "click frCatRundvik1/sbDrawerBox; movein " + at(m, 1, 0.5, 0.26, 0.9) + "; wait 200; clickin " +
                            at(m, 1, 0.5, 0.26, 0.9) + "; wait 300; movein " + at(m, 1, 0.6, 0.22, 0.9) +
                            "; wait 200; ghost; clickin " + at(m, 1, 0.6, 0.22, 0.9) + "; " + width_ok;
    const std::string script =
        run_of_three + "clearstatus; " + drawers_page + box + "; status; note box; nested qrv_drawer_box_variable; " +
        page_steps("frCatRundvik1", "Wardrobe") + "click frCatRundvik1/sbShelfPantsRack; movein " +
        at(m, 0, 0.5, 0.33, 0.9) + "; wait 200; clickin " + at(m, 0, 0.5, 0.33, 0.9) + "; " + width_ok +
        "; status; note rack; nested qrv_shelf_pants_rack; clearstatus; " + drawers_page + box +
        "; status; note second; count qrv_drawer_box_variable; " + end_steps;
    const std::vector<std::string> log = run(script, "width_dialog_placing.log");
    const std::vector<std::string> boxes = nested_after(log, "box", "qrv_drawer_box_variable");
    ASSERT_EQ(boxes.size(), 1u);
    // The shelf at 466 mm in the module is 4660 above the floor, 220 thick.
    EXPECT_NE(boxes[0].find(",4880,"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find(" error "), std::string::npos) << boxes[0];
    const std::vector<std::string> racks = nested_after(log, "rack", "qrv_shelf_pants_rack");
    ASSERT_EQ(racks.size(), 1u);
    int x = 0, y = 0, z = 0, w = 0, h = 0, d = 0;
    ASSERT_EQ(std::sscanf(racks[0].c_str() + racks[0].find(" at "), " at %d,%d,%d size %d,%d,%d", &x, &y, &z, &w, &h, &d),
              6)
        << racks[0];
    EXPECT_EQ(y + h, 8500) << "the rack hangs from the shelf at 850 mm: " << racks[0];
    std::vector<std::string> statuses;
    std::vector<std::string> ghosts;
    for (const std::string& l : log) {
        if (const std::size_t at_status = l.find("Test hook: status: "); at_status != std::string::npos) {
            statuses.push_back(l.substr(at_status + 19));
        }
        if (const std::size_t at_ghost = l.find("Test hook: ghost: "); at_ghost != std::string::npos) {
            ghosts.push_back(l.substr(at_ghost + 18));
        }
    }
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[0].rfind(" | ", 0), 0u) << "nothing told for the box: " << statuses[0];
    EXPECT_EQ(statuses[1].rfind(" | ", 0), 0u) << "nothing told for the rack: " << statuses[1];
    EXPECT_NE(statuses[2].find("is in the way"), std::string::npos) << statuses[2];
    EXPECT_EQ(statuses[2].find("not inside the room"), std::string::npos) << statuses[2];
    ASSERT_EQ(ghosts.size(), 2u);
    EXPECT_NE(ghosts[0].find(" error 0"), std::string::npos) << ghosts[0];
    EXPECT_NE(ghosts[1].find(" error 1"), std::string::npos) << "the conflict shows before the click: " << ghosts[1];
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: count qrv_drawer_box_variable: 1") != std::string::npos;
    }));
}

// A module of a run as the frame fills it (bottom shelf, construction shelves
// at every raster step, top shelf), a clothes rod hung under one of its
// shelves, then "Clear the module" from a shelf's menu: the rod and
// the shelves between go, the bottom and top shelves and the construction
// shelf nearest the middle stay, so the module stays stable (no red cross);
// one undo step takes the clearing back. A right-click on the cleared
// module's empty back opens its own menu first.
TEST_F(placing_program, ClearingAModuleKeepsTheShelvesThatHoldItAndItsEmptyBackOpensItsMenu)
{
    const std::string m = "qrv_rundvik_module";
    const std::string script =
        run_of_three + page_steps("frCatRundvik1", "Wardrobe") + "click frCatRundvik1/sbRod; popup; item miAluRod; " +
        click_steps(at(m, 1, 0.5, 0.33, 0.9)) + click_steps(at(m, 1, 0.6, 0.32, 0.9)) +
        "trigger aNeutralMode; count qrv_rod; count qrv_shelf; rclickin " + at("qrv_shelf", 9, 0.5, 0.5, 0.5) +
        "; wait 500; item menu_" + m + "; wait 300; item UICM_CLEAR_MODULE; wait 500; note cleared; nested " + m +
        "; count qrv_rod; count qrv_shelf; nested qrv_shelf; rclickin " + at(m, 1, 0.5, 0.3, 0.02) +
        "; wait 500; popup; closemenu; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "cleared_module.png").string() +
        "; trigger aUndo; wait 500; note undone; count qrv_shelf; count qrv_rod; " + end_steps;
    const std::vector<std::string> log = run(script, "clear_module.log");
    const std::vector<std::string> modules = nested_after(log, "cleared", m);
    ASSERT_EQ(modules.size(), 3u);
    for (const std::string& module : modules) {
        EXPECT_EQ(module.find(" error "), std::string::npos) << "stable: " << module;
    }
    const auto counted = [&](const std::string& what) {
        std::vector<int> n;
        for (const std::string& l : log) {
            if (const std::size_t c = l.find("Test hook: count " + what + ": "); c != std::string::npos) {
                n.push_back(std::atoi(l.c_str() + c + what.size() + 19));
            }
        }
        return n;
    };
    const std::vector<int> rods = counted("qrv_rod");
    const std::vector<int> shelves = counted("qrv_shelf");
    ASSERT_EQ(rods.size(), 3u);
    ASSERT_EQ(shelves.size(), 3u);
    EXPECT_EQ(rods, (std::vector<int>{1, 0, 1})) << "the rail goes with the clearing and comes back with its undo";
    // The two other modules keep their 7 shelves; the cleared one keeps 3.
    EXPECT_EQ(shelves[1], 7 + 7 + 3);
    EXPECT_EQ(shelves[2], shelves[0]);
    // The kept shelves of the cleared module: bottom, top and one between.
    std::vector<int> heights;
    for (const std::string& l : nested_after(log, "cleared", "qrv_shelf")) {
        int x = 0, y = 0;
        if (std::sscanf(l.c_str() + l.find(" at "), " at %d,%d", &x, &y) == 2 && x > 8260 && x < 16520) {
            heights.push_back(y);
        }
    }
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights.front(), 820);
    EXPECT_EQ(heights.back(), 24480);
    const auto cleared = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: note cleared") != std::string::npos;
    });
    const auto menu = std::find_if(cleared, log.end(), [](const std::string& l) {
        return l.find("Test hook: popup: ") != std::string::npos;
    });
    ASSERT_NE(menu, log.end()) << "the empty back opens a menu";
    EXPECT_NE(menu->find("popup: >menu_" + m + "="), std::string::npos) << *menu;
}

// A shelf's menu that closes before its item is chosen (as when a window
// beside it takes the mouse on a busy machine) is opened again by the same
// right-click once the program has settled without it: the item then opens
// the module's submenu with "Clear the module". The right-click is made
// again once, and no step is left without its menu.
TEST_F(placing_program, AMenuClosedBeforeItsItemIsChosenIsOpenedAgainByItsRightClick)
{
    const std::string m = "qrv_rundvik_module";
    const std::string script = run_of_three + "trigger aNeutralMode; rclickin " + at("qrv_shelf", 9, 0.5, 0.5, 0.5) +
                               "; wait 500; closemenu; item menu_" + m + "; wait 300; popup; closemenu; closemenu; " +
                               end_steps;
    const std::vector<std::string> log = run(script, "menu_closed_before_item.log");
    const auto has = [&](const std::string& text) {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    };
    const auto closed = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: closemenu: ") != std::string::npos;
    });
    ASSERT_NE(closed, log.end());
    EXPECT_EQ(closed->find("none open"), std::string::npos) << "the shelf's first menu was open to be closed";
    EXPECT_EQ(has("Test hook: right-click again for menu_" + m), 1);
    EXPECT_EQ(has("Test hook: no open menu"), 0);
    EXPECT_EQ(has("UICM_CLEAR_MODULE=Clear the module"), 1) << "the module's submenu opened from the shelf's menu";
}

// The pixels that differ between two pictures of the same size.
int differing_pixels(const fs::path& one, const fs::path& other)
{
    return zeltest::differing_pixels(QImage(QString::fromStdString(one.string())),
                                     QImage(QString::fromStdString(other.string())));
}

// A clothes rod from ROD is placed with two clicks. After the first the
// status line says that the rod is not placed yet and what the next click
// does; choosing another tool then leaves the design as it was. Two clicks
// place it: it is in the design and still drawn after the next tool and a
// redraw of the view.
TEST_F(placing_program, ARodFromRodAsksForItsSecondClickAndOncePlacedStaysDrawnAfterTheNextTool)
{
    const std::string m = "qrv_rundvik_module";
    const fs::path pics = fs::path(ZEL_BINARY_DIR) / "artifacts" / "rod";
    fs::create_directories(pics);
    const auto picture = [&](const std::string& name) {
        return "picture render_panel " + (pics / (name + ".png")).string() + "; ";
    };
    const std::string rod_tool = page_steps("frCatRundvik1", "Wardrobe") +
                                 "click frCatRundvik1/sbRod; popup; item miAluRod; wait 300; ";
    const std::string other_tool = page_steps("frCatRundvik1", "Shelves") + "click frCatRundvik1/sbShelf; wait 500; ";
    const std::string script =
        run_of_three + "trigger aNeutralMode; wait 300; moveto render_panel 5 5; wait 300; " + picture("before") +
        rod_tool + click_steps(at(m, 1, 0.5, 0.33, 0.9)) + "note one click; status; count qrv_rod; " +
        "screenshot " + (pics / "one_click.png").string() + "; " + other_tool + "note other tool; status; count qrv_rod; " +
        "trigger aNeutralMode; wait 300; " + rod_tool + click_steps(at(m, 0, 0.5, 0.33, 0.9)) +
        click_steps(at(m, 0, 0.6, 0.32, 0.9)) + "note two clicks; status; count qrv_rod; " + other_tool +
        "trigger aNeutralMode; wait 300; trigger aFrontView; wait 500; moveto render_panel 5 5; wait 300; "
        "note redrawn; count qrv_rod; " + picture("redrawn") + "screenshot " + (pics / "redrawn_window.png").string() + "; " +
        end_steps;
    const std::vector<std::string> log = run(script, "rod_two_clicks.log");
    const auto after = [&](const std::string& mark, const std::string& what) {
        auto l = std::find_if(log.begin(), log.end(),
                              [&](const std::string& line) { return line.find("Test hook: note " + mark) != std::string::npos; });
        l = std::find_if(l, log.end(), [&](const std::string& line) { return line.find("Test hook: " + what) != std::string::npos; });
        return l == log.end() ? std::string() : l->substr(l->find("Test hook: " + what) + 11);
    };
    for (const std::string& l : log) {
        EXPECT_EQ(l.find("Test hook: no "), std::string::npos) << l;
    }
    // One click: not placed, and the status line says so and what comes next.
    EXPECT_EQ(after("one click", "count qrv_rod:"), "count qrv_rod: 0");
    const std::string asked = after("one click", "status:");
    EXPECT_NE(asked.find("is not placed yet: click again to set its size (right click: stop)."), std::string::npos)
        << asked;
    // Another tool: nothing was added, and the question is gone.
    EXPECT_EQ(after("other tool", "count qrv_rod:"), "count qrv_rod: 0");
    EXPECT_EQ(after("other tool", "status:").find("not placed yet"), std::string::npos) << after("other tool", "status:");
    // Two clicks place it; it stays in the design and in the picture.
    EXPECT_EQ(after("two clicks", "count qrv_rod:"), "count qrv_rod: 1");
    EXPECT_EQ(after("two clicks", "status:").find("not placed yet"), std::string::npos) << after("two clicks", "status:");
    EXPECT_EQ(after("redrawn", "count qrv_rod:"), "count qrv_rod: 1");
    // The rod and its hangers: a bar 0.8 m wide with five hangers is well over 300 pixels at this zoom.
    EXPECT_GT(differing_pixels(pics / "before.png", pics / "redrawn.png"), 300);
}

// The measuring dialog of the precise tool with its message box over it
// (OK with width 0), as a scripted run leaves it when it goes on after a
// wait that timed out: the program's quit cancels the box and the dialog and
// ends the run cleanly; clicks sent to the view under them reach no tool (a
// user's clicks there are blocked), and the quit after them ends cleanly too,
// with nothing placed. Before, such a click ran the tool again under its own
// dialog, and the quit then ended with a segmentation fault.
TEST_F(placing_program, QuittingWithAMessageBoxOverTheMeasuringDialogOrClickingTheViewUnderItEndsCleanly)
{
    const std::string box =
        start_steps + "showtab frCatRundvik1; wait 600; click frCatRundvik1/sbInteriorPrecise; wait 300; "
        "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
        "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 0; click fInteriorMeasure/sbOK; await QMessageBox; wait 500; ";
    const struct
    {
        const char* name;
        std::string ending;
        bool clicked;
    } endings[] = {
        {"quit", "trigger aExit; wait 3000; key N; wait 2000", false},
        {"main window closed", "close; wait 3000; key N; wait 2000", false},
        // Posted under the dialog as no user can (the harness refuses a plain click there).
        {"clicks under the dialog", "clickunder render_panel 354 250; wait 1000; clickunder render_panel 371 250; wait 1000; "
                                    "key Return; wait 1000; key Escape; wait 1000; trigger aExit; wait 2000; key N; "
                                    "wait 1000", true},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        // run() fails on an exit status other than 0 (a crash is 139).
        const std::vector<std::string> log = run(box + e.ending, std::string("quit_under_dialog_") + e.name + ".log");
        const auto logged = [&](const std::string& text) {
            return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_EQ(logged("Test hook: await QMessageBox"), 1);
        EXPECT_GE(logged("Close waits for the dialog"), 1);
        if (e.clicked) {
            EXPECT_GE(logged("A mouse event of the view while the tool's call runs"), 2) << "each click reached no tool";
        }
        for (const std::string& l : log) {
            EXPECT_EQ(l.find("Test hook: unknown step"), std::string::npos) << l;
            EXPECT_EQ(l.find("[1] "), std::string::npos) << "no error: " << l;
        }
    }
}

// The Halvo Deluxe frame's runs always have their back panels, so there its
// module side and back panel are refused, naming the back panel (D-4061). In
// a run without back panels, placed from the Vardun 22 mm frame beside the
// Halvo Deluxe run, the same two buttons place a side (the module split in
// two) and a back panel.
TEST_F(placing_program, TheHalvoDeluxeFramesSideAndBackPanelGoIntoARunWithoutBackPanels)
{
    const std::string f = "frCatInteriorHalvoDeluxe1";
    const std::string halvo_run =
        "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 600; click " + f +
        "/sbInteriorBackwallPrecise; wait 300; popup; item miHalvoDeluxe2_500; wait 300; "
        "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
        "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 2038; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; click " + f +
        "/cbShowFronts; wait 500; ";
    // A Vardun 22 mm run without back panels, 1000 mm wide, 2200 mm from the left wall.
    const std::string open_run =
        "trigger aTopView; wait 500; showtab frCatRundvik1; wait 600; click frCatRundvik1/sbInteriorPrecise; wait 300; "
        "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; clickat render_panel 612 127; "
        "await fInteriorMeasure; wait 800; click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 2200; key Tab; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; showtab " + f + "; wait 600; ";
    const auto button_at = [&](const char* button, const char* label, int module) {
        const std::string point = "qrv_rundvik_module#" + std::to_string(module) + " 0.5 0.26 0.9";
        return "note " + std::string(label) + "; clearstatus; click " + f + "/" + button + "; closemenu; movein " +
               point + "; wait 150; clickin " + point + "; wait 400; count qrv_module_side; count qrv_backpanel; "
               "status; trigger aNeutralMode; ";
    };
    const std::string script = start_steps + halvo_run + button_at("sbCabSide", "side_in_halvo", 1) +
                               button_at("sbCabBackWall", "back_in_halvo", 1) + open_run + "count *; " +
                               button_at("sbCabSide", "side_in_open", 2) + "trigger aUndo; wait 500; " +
                               button_at("sbCabBackWall", "back_in_open", 2) + end_steps;
    const std::vector<std::string> log = run(script, "halvo_side_back_panel.log");
    const auto after = [&](const std::string& note, const std::string& start) {
        const auto at = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("Test hook: note " + note) != std::string::npos;
        });
        const auto found = std::find_if(at, log.end(), [&](const std::string& l) {
            return l.find("Test hook: " + start) != std::string::npos;
        });
        return found == log.end() ? std::string("(none)") : found->substr(found->find("Test hook: ") + 11);
    };
    // The Halvo Deluxe run: two modules, three sides, two back panels.
    EXPECT_EQ(after("side_in_halvo", "count qrv_module_side:"), "count qrv_module_side: 3");
    EXPECT_NE(after("side_in_halvo", "status:").find("back panel is in the way"), std::string::npos)
        << after("side_in_halvo", "status:");
    EXPECT_EQ(after("back_in_halvo", "count qrv_backpanel:"), "count qrv_backpanel: 2");
    EXPECT_NE(after("back_in_halvo", "status:").find("back panel is in the way"), std::string::npos)
        << after("back_in_halvo", "status:");
    // The run beside it brings two sides and no back panel; each button adds its part there.
    EXPECT_EQ(after("side_in_open", "count qrv_module_side:"), "count qrv_module_side: 6");
    EXPECT_EQ(after("back_in_open", "count qrv_backpanel:"), "count qrv_backpanel: 3");
    for (const std::string& l : log) {
        EXPECT_EQ(l.find("Test hook: no "), std::string::npos) << l;
        EXPECT_EQ(l.find("[1] "), std::string::npos) << l;
    }
}

// The precise tool beside a Halvo Deluxe run (2038 mm from the left wall of
// the 4000 mm room the program starts with): its measuring dialog counts the
// distances from what stands next to the box, so that the same typed numbers
// mean another place than in a room where the click falls on the run. Each
// OK that adds nothing says why: a box left in front of the run meets the
// doors (the status line names the door), a distance beyond the free wall
// (4000 - 2038 - 1000 = 962 mm at most on the left of a run 1000 mm wide)
// is refused by the dialog's message as the field is left, and 162 mm from the Halvo run places
// the run 2200 mm from the wall (its first module beside the 22 mm side).
TEST_F(placing_program, BesideAHalvoDeluxeRunThePreciseToolPlacesWhereItsDistancesSayOrTellsWhy)
{
    const std::string f = "frCatInteriorHalvoDeluxe1";
    const std::string halvo_run =
        "showtab " + f + "; wait 600; click " + f + "/sbInteriorBackwallPrecise; wait 300; popup; item "
        "miHalvoDeluxe2_500; wait 300; moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
        "clickat render_panel 612 127; await fInteriorMeasure; wait 800; "
        "click fInteriorMeasure/eWidth; key SelectAll; type 2038; key Tab; "
        "click fInteriorMeasure/eDistBack; key SelectAll; type 0; key Tab; "
        "click fInteriorMeasure/eDistLeft; key SelectAll; type 0; key Tab; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 800; click " + f +
        "/cbShowFronts; wait 500; ";
    // The Vardun 22 mm precise tool clicked in the plan just right of the Halvo run.
    const std::string beside = "trigger aTopView; wait 500; showtab frCatRundvik1; wait 600; clearstatus; "
                               "click frCatRundvik1/sbInteriorPrecise; wait 300; moveto render_panel 610 126; wait 300; "
                               "moveto render_panel 612 127; wait 300; clickat render_panel 612 127; "
                               "await fInteriorMeasure; wait 800; "
                               "click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; ";
    const auto typed = [](const char* field, const char* value) {
        return std::string("click fInteriorMeasure/") + field + "; key SelectAll; type " + value + "; key Tab; ";
    };
    const std::string script =
        start_steps + halvo_run + beside + typed("eDistLeft", "1000") + "wait 300; click fInteriorMeasure/sbOK; "
        "await none; wait 800; note in_front; status; count qrv_rundvik_interior; " + beside +
        typed("eDistBack", "0") + typed("eDistLeft", "2200") + "await QMessageBox; dialog; key Return; "
        "await fInteriorMeasure; note too_far; count qrv_rundvik_interior; " +
        typed("eDistLeft", "162") + "wait 300; click fInteriorMeasure/sbOK; await none; wait 800; note placed; status; "
        "count qrv_rundvik_interior; nested qrv_rundvik_module; " + end_steps;
    const std::vector<std::string> log = run(script, "beside_halvo_run.log");
    const auto after = [&](const std::string& note, const std::string& start) {
        const auto at = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("Test hook: note " + note) != std::string::npos;
        });
        const auto found = std::find_if(at, log.end(), [&](const std::string& l) {
            return l.find("Test hook: " + start) != std::string::npos;
        });
        return found == log.end() ? std::string("(none)") : found->substr(found->find("Test hook: ") + 11);
    };
    // In front of the run: the doors are in the way, and the status line names them.
    EXPECT_NE(after("in_front", "status:").find("Halvo Deluxe hinged door"), std::string::npos)
        << after("in_front", "status:");
    EXPECT_NE(after("in_front", "status:").find("is in the way"), std::string::npos) << after("in_front", "status:");
    EXPECT_EQ(after("in_front", "count qrv_rundvik_interior:"), "count qrv_rundvik_interior: 1");
    // Beyond the free wall: the dialog names the range left beside the run and stays open.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Distance on the left (mm): the measure must lie in the range 0 mm - 962 mm.") != std::string::npos;
    }));
    EXPECT_EQ(after("too_far", "count qrv_rundvik_interior:"), "count qrv_rundvik_interior: 1");
    // 162 mm beside the Halvo run: the run stands 2200 mm from the wall, its first module 22 mm further.
    EXPECT_EQ(after("placed", "count qrv_rundvik_interior:"), "count qrv_rundvik_interior: 2");
    EXPECT_EQ(after("placed", "status:"), "status:  | ");
    const auto placed = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: note placed") != std::string::npos;
    });
    EXPECT_TRUE(std::any_of(placed, log.end(), [](const std::string& l) {
        return l.find("nested: qrv_rundvik_module in qrv_rundvik_interior") != std::string::npos &&
               l.find(" at 22220,100,0 ") != std::string::npos;
    })) << "no module 2222 mm from the wall";
    for (const std::string& l : log) {
        EXPECT_EQ(l.find("Test hook: no "), std::string::npos) << l;
        EXPECT_EQ(l.find("[1] "), std::string::npos) << l;
    }
}

// The three-door top-hung Ostrel system between the walls of the 3500 mm
// room, drawn from the Ostrel frame, and the front camera in front of it.
std::string ostrel_room()
{
    return start_steps +
           "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frOstrelDoors1; wait 800; "
           "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
           "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " +
           click_steps("@432 237") + click_steps("@788 237") +
           // The system's front corners typed 1784 mm from the back wall: the
           // clicks' line lies between two pixels of the plan (9.69 mm).
           "await fSystemMeasure; wait 800; click fSystemMeasure/frPosition1/eUp; key SelectAll; type 1784; "
           "key Tab; click fSystemMeasure/frPosition2/eUp; key SelectAll; type 1784; key Tab; wait 300; "
           "click fSystemMeasure/sbNext; wait 500; click fSystemMeasure/sbOK; "
           "await none; wait 800; trigger aTopView; trigger aSetFrontView; moveto render_panel 610 238; wait 300; "
           "clickat render_panel 610 238; wait 1000; ";
}

// A divider put into the left door of the Ostrel system, then the door's
// segment sizes opened from its menu and closed with OK three times without
// a change: the divider stays where it was. A height that the other segment
// cannot make room for is refused naming the range the segment can take
// beside the other one.
TEST_F(placing_program, SegmentSizesConfirmedUnchangedKeepTheDividerAndARefusalNamesWhatTheOtherLeaves)
{
    const std::string open_sizes = "rclickat render_panel 437 274; wait 500; popup; item menu_qrv_segmented_filling; "
                                   "wait 300; item UIGEN_EDIT_SIZES; await FormEditSegments; wait 500; ";
    std::string script = ostrel_room() + "click frOstrelDoors1/sbSegment; " + click_steps("@437 274") +
                         "trigger aNeutralMode; note divided; nested qrv_div_profile_std_14mm; ";
    for (int n = 1; n <= 3; ++n) {
        script += open_sizes + "value FormEditSegments/edSize0; value FormEditSegments/edSize1; "
                               "click FormEditSegments/SpeedButton2; await none; wait 500; note ok " +
                  std::to_string(n) + "; nested qrv_div_profile_std_14mm; ";
    }
    script += open_sizes + "click FormEditSegments/edSize0; key SelectAll; type 2395; key Return; await QMessageBox; "
                           "wait 300; dialog; key Return; await FormEditSegments; click FormEditSegments/SpeedButton1; "
                           "await none; " + end_steps;
    const std::vector<std::string> log = run(script, "segment_sizes.log");
    std::vector<std::string> dividers;
    for (const char* mark : {"divided", "ok 1", "ok 2", "ok 3"}) {
        const std::vector<std::string> found = nested_after(log, mark, "qrv_div_profile_std_14mm");
        ASSERT_EQ(found.size(), 1u) << mark;
        dividers.push_back(found.front());
    }
    for (std::size_t i = 1; i < dividers.size(); ++i) {
        EXPECT_EQ(dividers[i], dividers[0]) << "after OK " << i;
    }
    const auto refused = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: dialog QMessageBox") != std::string::npos;
    });
    ASSERT_NE(refused, log.end());
    std::string told = *refused;
    for (auto l = refused + 1; l != log.end() && l->find("Test hook:") == std::string::npos; ++l) {
        told += " " + *l;
    }
    EXPECT_NE(told.find("2395"), std::string::npos) << told;
    // The two heights the dialog showed: the first segment may take all but the other's 50 mm.
    std::vector<int> shown;
    for (const std::string& l : log) {
        if (const std::size_t v = l.find("Test hook: value FormEditSegments/edSize"); v != std::string::npos &&
                                                                                    l.find(": ", v + 30) != std::string::npos) {
            shown.push_back(std::atoi(l.c_str() + l.find(": ", v + 30) + 2));
        }
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], shown[4]) << "the heights after three OKs are those before";
    EXPECT_EQ(shown[1], shown[5]);
    // The heights are shown in whole millimetres, so the sum may lie one above the total.
    const std::string range = "50 - " + std::to_string(shown[0] + shown[1] - 50);
    const std::string range_below = "50 - " + std::to_string(shown[0] + shown[1] - 51);
    EXPECT_TRUE(told.find(range) != std::string::npos || told.find(range_below) != std::string::npos)
        << range << " in " << told;
    for (const std::string& l : log) {
        EXPECT_EQ(l.find("not available in this version"), std::string::npos) << l;
        EXPECT_EQ(l.find("Test hook: no "), std::string::npos) << l;
    }
}

// The soft-close button of a door frame on a Rundvik door that takes
// dampers opens the door's properties dialog, not "not available".
TEST_F(placing_program, TheSoftCloseButtonOpensTheDoorPropertiesDialogOfTheDoorClicked)
{
    const fs::path design = dir.path() / "rv55.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "rv55_door_room.xml", design);
    const std::string script =
        "wait 2500; trigger aTopView; trigger aSetFrontView; moveto render_panel 610 250; "
        "wait 300; clickat render_panel 610 250; wait 1000; showtab frArlenDoors1; wait 600; "
        "click frArlenDoors1/sbSoftClose; " +
        // The first door's side profile.
        click_steps(at("qrv_rv55_profile", 0, 0.47, 0.44, 0.5)) +
        "await fDoorProperties; wait 500; dialog; "
        "picture modal " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "soft_close_dialog.png").string() +
        "; key Escape; await none; " + end_steps;
    const std::vector<std::string> log = run_design(script, design, "soft_close.log");
    for (const std::string& l : log) {
        EXPECT_EQ(l.find("not available in this version"), std::string::npos) << l;
    }
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Test hook: await fDoorProperties") != std::string::npos; }));
}

// The precise interior buttons open the measuring dialog on one click with
// the free width in front of the click (the back wall's 4000 mm). With the
// width typed away to 0, OK (the Vardun 22 mm run and the Brekko run) used to
// add nothing and say nothing. OK now names the width the run needs and
// keeps the dialog open; the width typed then places the run.
TEST_F(placing_program, OkWithoutAWidthKeepsTheMeasuringDialogOpenAndSaysWhy)
{
    const struct
    {
        std::string frame;
        std::string button;
        std::string item;
        std::string run;
    } cases[] = {
        {"frCatRundvik1", "sbInteriorPrecise", "", "qrv_rundvik_interior"},
        {"frCatBrekko1", "sbInteriorBackwallPrecise", "miOtherTrurningDoors", "qrv_brekko_interior"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        std::string script = start_steps + "showtab " + c.frame + "; wait 600; click " + c.frame + "/" + c.button +
                             "; wait 300; ";
        if (!c.item.empty()) {
            script += "popup; item " + c.item + "; wait 300; ";
        }
        script += "moveto render_panel 610 126; wait 300; moveto render_panel 612 127; wait 300; "
                  "clickat render_panel 612 127; await fInteriorMeasure; wait 800; value fInteriorMeasure/eWidth; "
                  "click fInteriorMeasure/eWidth; key SelectAll; type 0; "
                  "click fInteriorMeasure/sbOK; await QMessageBox; dialog; key Return; await fInteriorMeasure; "
                  "note refused; count " + c.run + "; click fInteriorMeasure/eWidth; key SelectAll; type 2000; key Tab; "
                  "click fInteriorMeasure/sbOK; await none; wait 800; note placed; count " + c.run + "; " + end_steps;
        const std::vector<std::string> log = run(script, "no_width_" + c.frame + ".log");
        const auto after = [&](const std::string& mark, const std::string& what) { return line_after_note(log, mark, what); };
        const auto has = [&](const std::string& what) {
            return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
        };
        EXPECT_TRUE(has("Test hook: value fInteriorMeasure/eWidth: 4000")) << "the dialog opens with the free width";
        EXPECT_TRUE(has("': Width: a run of modules needs a width greater than 0 mm.")) << "OK names the width";
        EXPECT_NE(after("refused", "Test hook: count " + c.run + ": 0"), "") << "nothing placed on the refused OK";
        EXPECT_NE(after("placed", "Test hook: count " + c.run + ": 1"), "") << "the typed width places the run";
    }
}

// The Brekko frame in the program, whose line files its classes when the
// plug-in starts, after the frame is built: its interior button shows in the
// top area and its side LED set on the lighting page, and the interior
// button places a Brekko run of the width typed in the measuring dialog
// (its width menu's "other hinged doors" item, against the back wall from
// its left end).
TEST_F(placing_program, TheBrekkoFrameShowsItsInteriorAndLedSetButtonsAndPlacesARun)
{
    const std::string f = "frCatBrekko1";
    const std::string script =
        start_steps + "showtab " + f + "; wait 800; note top; shownbuttons " + f + "; " + page_steps(f, "Lighting") +
        "note lighting; shownbuttons " + f + "; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "brekko_frame.png").string() + "; " +
        run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 2000) +
        "note placed; count qrv_brekko_interior; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "brekko_run.png").string() + "; " + end_steps;
    const std::vector<std::string> log = run(script, "brekko_run.log");
    const auto shown_after = [&](const std::string& mark) {
        bool after = false;
        for (const std::string& l : log) {
            after = after || l.find("Test hook: note " + mark) != std::string::npos;
            if (after && l.find("Test hook: shown buttons " + f + ": ") != std::string::npos) {
                return words(l.substr(l.find(": ", l.find("shown buttons")) + 2));
            }
        }
        return std::set<std::string>{};
    };
    EXPECT_TRUE(shown_after("top").count("sbInteriorBackwallPrecise")) << "the interior button shows";
    EXPECT_TRUE(shown_after("lighting").count("sbLedStrip")) << "the side LED set shows";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: count qrv_brekko_interior: 1") != std::string::npos;
    })) << "one Brekko run placed";
}

// A pull-out trouser holder clicked at 0.8 of a standard Brekko module's
// height would reach with its top over the module's top blende, which stands
// in the 400 mm in front of the module it is pulled out through: the click is
// refused with that reason and nothing is placed. Clicked lower, under the
// height the refusal names, it is placed, and the printed order holds it,
// priced, with no error line but the run's own (its right end stands free).
TEST_F(placing_program, ATrouserHolderClickedOverABrekkoModulesTopBlendeIsRefusedAndPlacedUnderItIsOrderedWhole)
{
    const std::string f = "frCatBrekko1";
    const std::string module = "qrv_brekko_module";
    const fs::path pdf = dir.path() / "holder_order.pdf";
    const std::string holder = "click " + f + "/sbPantsRackExtensible; closemenu; ";
    const std::string script =
        start_steps + run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 2500) + page_steps(f, "Wardrobe") +
        "note high; clearstatus; " + holder + click_steps(at(module, 1, 0.5, 0.8, 0.9)) +
        "status; count qrv_pants_rack_2; trigger aNeutralMode; note low; clearstatus; " + holder +
        click_steps(at(module, 1, 0.5, 0.45, 0.9)) + "status; count qrv_pants_rack_2; trigger aNeutralMode; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "brekko_trouser_holder.png").string() + "; " +
        catalogueruns::print_order_steps(pdf) + end_steps;
    const std::vector<std::string> log = run(script, "brekko_trouser_holder.log");
    const auto after = [&](const std::string& mark, const std::string& what) { return line_after_note(log, mark, what); };
    const std::string refused = after("high", "Test hook: status: ");
    EXPECT_TRUE(says_in_order(refused, "Pull-out trouser holder does not fit here: 22mm horizontal blende…is in the way "
                                       "of the 400 mm in front of it that it is pulled out by. Its top must stay under"))
        << refused;
    EXPECT_NE(after("high", "Test hook: count qrv_pants_rack_2: 0"), "") << "nothing placed at 0.8";
    EXPECT_NE(after("low", "Test hook: count qrv_pants_rack_2: 1"), "") << "placed under the blende";
    const std::string placed = after("low", "Test hook: status: ");
    EXPECT_EQ(placed.find("***"), std::string::npos) << placed;
    EXPECT_EQ(placed.find("taken by another object"), std::string::npos) << placed;

    ASSERT_TRUE(fs::exists(pdf)) << "the order was not printed";
    const std::string text = zeltest::command_output("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_EQ(catalogueruns::error_lines_in(text), std::vector<std::string>{"The double blende does not stand against"})
        << text;
    EXPECT_EQ(text.find("***"), text.find("*** The double blende does not stand against")) << text;
    EXPECT_EQ(catalogueruns::raw_keys(text), std::vector<std::string>{}) << text;
    const std::vector<catalogueruns::printed_line> priced = catalogueruns::priced_lines(text);
    const auto line = std::find_if(priced.begin(), priced.end(), [](const catalogueruns::printed_line& l) {
        return l.text.find("Pull-out trouser holder") != std::string::npos;
    });
    ASSERT_NE(line, priced.end()) << text;
    EXPECT_NE(catalogueruns::seed_price(line->code), "") << line->text;
}

// A Brekko run of 2500 mm with double blendes at both ends, and the side LED
// set clicked into its first standard module: the set stays, named in the
// user's language with its light ("Brekko side LED set (Warm light 3200K)",
// warm light its default), and one strip stands on the vertical double
// blende of each end, left of the run's middle and right of it. Placed into
// a run with single blendes the set is refused, naming the double blendes it
// needs.
TEST_F(placing_program, TheBrekkoSideLedSetLightsTheRunFromBothEndsAndSaysWhereItGoes)
{
    const std::string f = "frCatBrekko1";
    const std::string mid = at("qrv_brekko_module", 1, 0.5, 0.26, 0.9);
    const std::string script =
        start_steps + run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 2500) +
        page_steps(f, "Lighting") + "click " + f + "/sbLedStrip; " + click_steps(mid) +
        "trigger aNeutralMode; note placed; keys qrv_brekko_blende_led_set light_temp; nested qrv_brekko_blende_led_strip; "
        "trigger aUndo; wait 500; click " + f + "/sbBrekkoSideSinglePanel; trigger aUndo; wait 500; " +
        "trigger aNeutralMode; note single; " + run_steps(f, "sbInteriorBackwallPrecise", "miOtherTrurningDoors", 2500) +
        "clearstatus; " + page_steps(f, "Lighting") + "click " + f + "/sbLedStrip; " + click_steps(mid) +
        "status; count qrv_brekko_blende_led_set; " + end_steps;
    const std::vector<std::string> log = run(script, "brekko_led_set.log");
    const auto after = [&](const std::string& mark, const std::string& what) {
        std::vector<std::string> found;
        bool seen = false;
        for (const std::string& l : log) {
            seen = seen || l.find("Test hook: note " + mark) != std::string::npos;
            if (seen && l.find(what) != std::string::npos) {
                found.push_back(l.substr(l.find(what)));
            }
        }
        return found;
    };
    const std::vector<std::string> sets = after("placed", "keys: qrv_brekko_blende_led_set ");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find("\"Brekko side LED set (Warm light 3200K)\" light_temp=2"), std::string::npos) << sets[0];
    std::vector<int> strips;
    for (const std::string& l : after("placed", "nested: qrv_brekko_blende_led_strip ")) {
        if (l.rfind("nested: qrv_brekko_blende_led_strip in qrv_brekko_vertical_double_blende ", 0) != 0) {
            break;
        }
        strips.push_back(std::atoi(l.c_str() + l.find(" at ") + 4));
    }
    ASSERT_EQ(strips.size(), 2u) << "one strip on each end's double blende";
    std::sort(strips.begin(), strips.end());
    EXPECT_LT(strips[0], 12500) << "the left end's strip";
    EXPECT_GT(strips[1], 12500) << "the right end's strip";
    const std::vector<std::string> told = after("single", "Test hook: status: ");
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.front().find("Brekko side LED set (Warm light 3200K) goes into a Brekko run with a double blende at both ends."),
              std::string::npos) << told.front();
    EXPECT_FALSE(after("single", "Test hook: count qrv_brekko_blende_led_set: 0").empty()) << "nothing placed";
}

// A door of the design as "nested" logs it: its world x and depth, its width.
struct logged_door
{
    int x = 0;
    int z = 0;
    int width = 0;
    bool operator==(const logged_door&) const = default;
};

std::ostream& operator<<(std::ostream& out, const logged_door& d)
{
    return out << "(x " << d.x << ", z " << d.z << ", width " << d.width << ")";
}

// The doors of the class logged after the mark, left to right.
std::vector<logged_door> doors_after(const std::vector<std::string>& log, const std::string& mark,
                                     const std::string& type)
{
    std::vector<logged_door> doors;
    bool after = false;
    for (const std::string& l : log) {
        if (l.find("Test hook: note ") != std::string::npos) {
            if (after) {
                break;
            }
            after = l.find("Test hook: note " + mark) != std::string::npos &&
                    l.size() == l.find("Test hook: note " + mark) + 16 + mark.size();
            continue;
        }
        const std::size_t at = l.find("Test hook: nested: " + type + " ");
        if (!after || at == std::string::npos) {
            continue;
        }
        logged_door d;
        int y = 0, h = 0, depth = 0;
        if (std::sscanf(l.c_str() + l.find(" at ", at), " at %d,%d,%d size %d,%d,%d", &d.x, &y, &d.z, &d.width, &h,
                        &depth) == 6) {
            doors.push_back(d);
        }
    }
    std::sort(doors.begin(), doors.end(), [](const logged_door& a, const logged_door& b) { return a.x < b.x; });
    return doors;
}

// The three doors of the Ostrel system between the walls of the 3500 mm room
// run on tracks 0, 1, 0 (depths 1708 and 1748 mm): 35000 and two overlaps of
// 350 over three make 11900 each, the second starting 350 before the
// first one's end. Deleting the middle door would leave two doors that
// cannot cover the opening even at their widest: it stays, the status line
// says why, and no door changes its track. A fourth door added from the
// frame and deleted again gives the three doors back as they were.
TEST_F(placing_program, ADoorTheOthersCannotDoWithoutStaysAndAnAddedOneGoesWithTheTracksKept)
{
    const std::string door_menu = "; wait 500; popup; item menu_qrv_ostrel_h_door; wait 300; item UIGEN_DELETE; wait 800; ";
    const std::string script =
        ostrel_room() + "note built; nested qrv_ostrel_h_door; clearstatus; rclickat render_panel 610 274" + door_menu +
        "note kept; nested qrv_ostrel_h_door; status; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "door_kept.png").string() +
        "; click frOstrelDoors1/frDoors1/sbExtraDoor; " + click_steps("@437 274") +
        "trigger aNeutralMode; note added; nested qrv_ostrel_h_door; rclickat render_panel 437 274" + door_menu +
        "note deleted; nested qrv_ostrel_h_door; " + end_steps;
    const std::vector<std::string> log = run(script, "door_delete.log");
    const std::string door = "qrv_ostrel_h_door";
    const std::vector<logged_door> built = doors_after(log, "built", door);
    const std::vector<logged_door> three = {{0, 17080, 11900}, {11550, 17480, 11900}, {23100, 17080, 11900}};
    EXPECT_EQ(built, three);
    EXPECT_EQ(doors_after(log, "kept", door), three) << "the middle door stays, the others keep their tracks";
    const auto told = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Test hook: status: ") != std::string::npos;
    });
    ASSERT_NE(told, log.end());
    EXPECT_NE(told->find("cannot cover the opening"), std::string::npos) << *told;
    EXPECT_EQ(doors_after(log, "added", door).size(), 4u);
    EXPECT_EQ(doors_after(log, "deleted", door), three) << "the added door goes; the others are laid out as before";
}

// A first top-hung system from the left wall to 1672 mm (its doors on tracks
// 0 and 1), then a second one drawn on from its free end to the right wall:
// the first system's doors keep their tracks, and the second one's first
// door runs on the track of the first one's last door.
TEST_F(placing_program, ASecondSystemDrawnOnFromTheFirstKeepsTheFirstSystemsTracks)
{
    const std::string wizard = "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
                               "click fSystemMeasure/sbOK; await none; wait 800; ";
    const std::string script =
        start_steps + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab frOstrelDoors1; wait 800; "
                      "choose frOstrelDoors1/frDoors1/cmbDoorType Top-hung; wait 1200; "
                      "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " +
        click_steps("@432 237") + click_steps("@602 237") + wizard + "note first; nested qrv_ostrel_h_door; " +
        "click frOstrelDoors1/frDoors1/sbDoorMeasure; wait 500; " + click_steps("@602 237") + click_steps("@788 237") +
        wizard + "note second; nested qrv_ostrel_h_door; design; screenshot " +
        (fs::path(ZEL_BINARY_DIR) / "artifacts" / "two_door_systems.png").string() + "; " + end_steps;
    const std::vector<std::string> log = run(script, "two_door_systems.log");
    const std::vector<logged_door> first = doors_after(log, "first", "qrv_ostrel_h_door");
    const std::vector<logged_door> both = doors_after(log, "second", "qrv_ostrel_h_door");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(both.size(), 4u);
    EXPECT_NE(first[0].z, first[1].z) << "the first system's doors run on two tracks";
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(both[i].z, first[i].z) << "door " << i << " of the first system keeps its track";
    }
    EXPECT_EQ(both[2].z, first[1].z) << "the seam's doors run on one track";
    EXPECT_NE(both[3].z, both[2].z) << "the second system's doors run on two tracks";
}

// The Brantel frame's fronts box: unticked, the fronts layer goes (the
// drawers, the flap, the doors: the carcass behind them is found under the
// mouse and drawn), the interiors stay; ticked again, the fronts come back.
TEST_F(placing_program, TheBrantelFrontsBoxHidesTheFrontsAndShowsThemAgain)
{
    const std::string f = "frCatBrantelHanging1";
    // The lower drawer's front and the flap's.
    const std::string probe = "under 528 250; under 618 217; ";
    const fs::path hidden = fs::path(ZEL_BINARY_DIR) / "artifacts" / "brantel_fronts_hidden.png";
    fs::remove(hidden);
    const std::string script = start_steps + brantel_room_steps() + "note shown; " + probe + "click " + f +
                               "/cbShowFronts; wait 800; checked " + f + "/cbShowFronts; note hidden; " + probe +
                               "picture render_panel " + hidden.string() + "; click " + f +
                               "/cbShowFronts; wait 800; checked " + f + "/cbShowFronts; note again; " + probe +
                               end_steps;
    const std::vector<std::string> log = run(script, "brantel_fronts.log");
    // The two probes after each mark.
    const auto probes_after = [&](const std::string& mark) {
        std::vector<std::string> found;
        bool after = false;
        for (const std::string& l : log) {
            after = after || l.find("Test hook: note " + mark) != std::string::npos;
            if (after && found.size() < 2 && l.find("Test hook: under ") != std::string::npos &&
                l.find("; drags ") != std::string::npos) {
                found.push_back(l.substr(l.find("under ")));
            }
        }
        return found;
    };
    const std::vector<std::string> shown = probes_after("shown");
    const std::vector<std::string> off = probes_after("hidden");
    const std::vector<std::string> again = probes_after("again");
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(off.size(), 2u);
    ASSERT_EQ(again.size(), 2u);
    const std::string drawer = "under 528 250: qrv_brantel_drawer";
    const std::string flap = "under 618 217: qrv_brantel_flap";
    EXPECT_EQ(shown[0].rfind(drawer, 0), 0u) << shown[0];
    EXPECT_EQ(shown[1].rfind(flap, 0), 0u) << shown[1];
    for (const std::string& l : off) {
        EXPECT_EQ(l.find("qrv_brantel_drawer"), std::string::npos) << l;
        EXPECT_EQ(l.find("qrv_brantel_flap"), std::string::npos) << l;
        EXPECT_NE(l.find("qrv_brantel_hanging_element_"), std::string::npos) << "the carcass behind: " << l;
    }
    EXPECT_EQ(again[0].rfind(drawer, 0), 0u) << again[0];
    EXPECT_EQ(again[1].rfind(flap, 0), 0u) << again[1];
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
        return l.find("Test hook: checked " + f + "/cbShowFronts: no") != std::string::npos;
    }));
    EXPECT_TRUE(fs::exists(hidden));
}

// ---- The product buttons' pictures and tool tips ----

// The text of a catalogue key in a language's column of the plug-in's table
// (key, Dutch, English, German, French, Spanish).
std::string catalogue_text(const std::string& key, int column)
{
    std::ifstream table(ZEL_SOURCE_DATA_DIR "/translations/quorvane.tsv");
    for (std::string row; std::getline(table, row);) {
        if (row.rfind(key + "\t", 0) != 0) {
            continue;
        }
        std::istringstream cells(row);
        std::string cell;
        for (int k = 0; k <= column && std::getline(cells, cell, '\t'); ++k) {
        }
        return cell;
    }
    return "";
}

class product_pictures : public program_walk, public ::testing::WithParamInterface<std::pair<std::string, int>>
{
};

// In each language the plug-in speaks, every product button that the
// interior frames (the Vardun form's frames, the panelling and the
// accessories) show on any of their pages shows the picture of its product
// and a tool tip in that language: no empty tip, no raw key.
TEST_P(product_pictures, EveryProductButtonOfTheInteriorFramesShowsItsPictureAndATipInTheLanguage)
{
    const auto [language, column] = GetParam();
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=" << language << "\n";
    // The pages by their places in the page list (shelves, drawers, wardrobe,
    // grips, lighting), whatever their captions in the language.
    const std::vector<std::string> four = {"#0", "#1", "#2", "#3"};
    const std::vector<std::string> five = {"#0", "#1", "#2", "#3", "#4"};
    const std::vector<std::string> all_pages = {"#0", "#1", "#2", "#3", "#4", "tab:tsModuleFilling"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> frames = {
        {"frCatRundvik1", all_pages},
        {"frCatRundvik381", all_pages},
        {"frCatInteriorNewVardun19mm1", all_pages},
        {"frCatInterior19mm1", four},
        {"frCatBrekko1", five},
        {"frCatInteriorHalvoDeluxe1", five},
        {"frCatInteriorAccessories1", {}},
        {"frRundvikPaneling1", {}},
    };
    const fs::path pictures = fs::path(ZEL_BINARY_DIR) / "artifacts" / "product_pictures";
    fs::create_directories(pictures);
    std::string script = start_steps;
    for (const auto& [frame, pages] : frames) {
        script += "showtab " + frame + "; wait 600; note frame " + frame + "; productbuttons " + frame + "; ";
        for (const std::string& page : pages) {
            script += page_steps(frame, page) + "wait 300; productbuttons " + frame + "; ";
        }
    }
    // The Vardun 22 mm frame's top, shelves and fillings as the user sees them.
    const std::string f = "frCatRundvik1";
    script += "showtab " + f + "/pcAccessories; wait 600; " + page_steps(f, "#0") + "wait 300; screenshot " +
              (pictures / (language + "_shelves.png")).string() + "; " + page_steps(f, "tab:tsModuleFilling") +
              "wait 300; screenshot " + (pictures / (language + "_fillings.png")).string() + "; " + end_steps;
    const std::vector<std::string> log = run(script, "product_pictures_" + language + ".log");

    // The buttons each frame showed, with their pictures and tips.
    std::map<std::string, std::map<std::string, std::string>> shown;
    std::string frame;
    std::set<std::string> listed;
    for (const std::string& l : log) {
        if (const std::size_t at = l.find("Test hook: note frame "); at != std::string::npos) {
            frame = l.substr(at + 22);
        } else if (const std::size_t b = l.find("Test hook: product button "); b != std::string::npos) {
            const std::string rest = l.substr(b + 26);
            shown[frame][rest.substr(0, rest.find(':'))] = rest.substr(rest.find(": ") + 2);
        } else if (const std::size_t e = l.find("Test hook: product buttons of "); e != std::string::npos) {
            listed.insert(l.substr(e + 30, l.find(' ', e + 30) - e - 30));
        }
        for (const char* wrong : {"Test hook: no ", "unknown step", "cannot be read"}) {
            EXPECT_EQ(l.find(wrong), std::string::npos) << language << ": " << l;
        }
    }
    const std::regex raw_key("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b");
    for (const auto& [name, pages] : frames) {
        EXPECT_TRUE(listed.count(name)) << language << ": " << name << " was not listed";
        EXPECT_FALSE(shown[name].empty()) << language << ": " << name << " shows no product button";
        for (const auto& [button, facts] : shown[name]) {
            const std::string where = language + " " + name + "/" + button + ": " + facts;
            EXPECT_EQ(facts.rfind("picture yes, tip ", 0), 0u) << where;
            const std::string tip = facts.substr(std::min(facts.size(), facts.find(", tip ") + 6));
            EXPECT_FALSE(tip.empty()) << where;
            EXPECT_FALSE(std::regex_search(tip, raw_key)) << where;
            EXPECT_NE(tip.rfind('_', 0), 0u) << where;
        }
    }
    // The buttons the salesperson met bare: each one shown, with its picture.
    for (const char* button : {"sbEndSide", "sbInteriorPrecise", "sbInteriorBackwallPrecise", "sbCabBackWall",
                               "sbPlinth", "sbInteriorFittingPanel", "sbShelf", "sbConstructionShelf", "sbGlassShelf",
                               "sbVariableSizeSingleDrawer", "sbVariableSizeDoubleDrawer",
                               "sbVariableSizeTripleDrawer", "sbFillingShelves", "sbFillingHighHang",
                               "sbFillingDoubleHang", "sbFillingShelvesHang"}) {
        EXPECT_TRUE(shown["frCatRundvik1"].count(button)) << language << ": " << button << " not shown";
    }
    // The tips speak the language: the shelf and the first filling by the catalogue's own texts.
    const std::string shelf = shown["frCatRundvik1"]["sbShelf"];
    const std::string word = catalogue_text("ODN_SHELF", column);
    ASSERT_FALSE(word.empty());
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return text;
    };
    EXPECT_NE(lower(shelf).find(", tip " + lower(word)), std::string::npos)
        << language << ": " << shelf << " (" << word << ")";
    EXPECT_EQ(shown["frCatRundvik1"]["sbFillingShelves"], "picture yes, tip " + catalogue_text("UITAB_FILLING_SHELVES", column))
        << language;
}

INSTANTIATE_TEST_SUITE_P(languages, product_pictures,
                         ::testing::Values(std::make_pair(std::string("Dutch"), 1), std::make_pair(std::string("English"), 2),
                                           std::make_pair(std::string("German"), 3), std::make_pair(std::string("French"), 4),
                                           std::make_pair(std::string("Spanish"), 5)),
                         [](const ::testing::TestParamInfo<std::pair<std::string, int>>& info) {
                             return info.param.first;
                         });

// ---- The frames' own texts in every language ----

class frame_texts : public program_walk, public ::testing::WithParamInterface<std::string>
{
};

// In each language the plug-in speaks, every frame of the catalogue pages
// shows its check boxes, radio buttons, labels and group boxes' titles whole
// (a longer translation widens its control), and what stands beside a widened
// control makes way: the Velmo and Pellam boxes of the top plate's thickness
// end before the product buttons right of them, the boxes that show the
// fronts before the frame's page control.
TEST_P(frame_texts, EveryFrameOfTheCataloguePagesShowsItsTextsWholeInTheLanguage)
{
    const std::string language = GetParam();
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=" << language << "\n";
    const std::vector<std::string> frames = {
        "frCatInteriorNewVardun19mm1", "frCatRundvik1", "frCatRundvik381", "frCatInterior19mm1",
        "frCatInteriorAccessories1", "frRundvikPaneling1", "frLumoplusDoors1", "frOstrelDoors1",
        "frTarvelFramelessDoors1", "frArlenDoors1", "frSelviDoors1", "frCatDoorAccessories1",
        "frCatRundvikTurning1", "frCatInteriorHalvoDeluxe1", "frCatBrekko1", "frCatVelmoIn1", "frCatVelmoUp1",
        "frCatBrantelHanging1", "frCatPellamCommode1", "frCatSennet1", "frCatWall1",
    };
    // Left and right edges that must not meet: each pair's first widget ends before the second begins.
    const std::vector<std::pair<std::string, std::string>> apart = {
        {"frCatVelmoIn1/rgTopThickness", "frCatVelmoIn1/sbGlassPlateTop"},
        {"frCatVelmoIn1/rgTopThickness", "frCatVelmoIn1/sbVelmoSingle"},
        {"frCatVelmoIn1/cbShowFronts", "frCatVelmoIn1/pcCabParts"},
        {"frCatVelmoUp1/cbShowFronts", "frCatVelmoUp1/pcCabParts"},
        {"frCatPellamCommode1/rgTopThickness", "frCatPellamCommode1/sbWallPanelStd"},
        {"frCatPellamCommode1/cbShowFronts", "frCatPellamCommode1/pcCabParts"},
        {"frCatInteriorHalvoDeluxe1/cbShowFronts", "frCatInteriorHalvoDeluxe1/pcCabParts"},
    };
    const fs::path pictures = fs::path(ZEL_BINARY_DIR) / "artifacts" / "frame_texts";
    fs::create_directories(pictures);
    std::string script = start_steps;
    for (const std::string& frame : frames) {
        script += "showtab " + frame + "; wait 500; clipped " + frame + "; ";
        for (const auto& [left, right] : apart) {
            if (left.rfind(frame + "/", 0) == 0) {
                script += "geometry " + left + "; geometry " + right + "; ";
            }
        }
        if (frame == "frCatVelmoIn1" || frame == "frCatPellamCommode1" || frame == "frCatRundvik381") {
            script += "screenshot " + (pictures / (language + "_" + frame + ".png")).string() + "; ";
        }
    }
    script += end_steps;
    const std::vector<std::string> log = run(script, "frame_texts_" + language + ".log");

    std::map<std::string, std::string> clipped;
    std::map<std::string, std::pair<int, int>> edges; // left and right, in the main window
    for (const std::string& l : log) {
        for (const char* wrong : {"Test hook: no ", "unknown step", "cannot be read"}) {
            EXPECT_EQ(l.find(wrong), std::string::npos) << language << ": " << l;
        }
        if (const std::size_t at = l.find("Test hook: clipped "); at != std::string::npos) {
            const std::string rest = l.substr(at + 19);
            if (const std::size_t colon = rest.find(": "); colon != std::string::npos) {
                clipped[rest.substr(0, colon)] = rest.substr(colon + 2);
            }
        } else if (const std::size_t g = l.find("Test hook: geometry "); g != std::string::npos) {
            std::smatch m;
            const std::string rest = l.substr(g + 20);
            static const std::regex shown("^(\\S+): shown left (-?[0-9]+) right (-?[0-9]+) ");
            if (std::regex_search(rest, m, shown)) {
                edges[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
            }
        }
    }
    for (const std::string& frame : frames) {
        ASSERT_TRUE(clipped.count(frame)) << language << ": " << frame << " was not looked at";
        EXPECT_EQ(clipped[frame], "none") << language << ": " << frame;
    }
    for (const auto& [left, right] : apart) {
        ASSERT_TRUE(edges.count(left) && edges.count(right)) << language << ": " << left << ", " << right << " not shown";
        EXPECT_LT(edges[left].second, edges[right].first) << language << ": " << left << " reaches " << right;
    }
}

// The language switched from the menu while the program runs: the Velmo
// frame's top-plate box, widened in French to its title, and the island
// buttons that made way go back to their designed places in English (the
// box 97 pixels wide, the glass plate's button 105 pixels right of its left
// edge, the fronts box 120 pixels wide), and every text still shows whole.
TEST_F(program_walk, ALanguageSwitchedWhileTheProgramRunsGivesTheFramesTheirPlacesForItsTexts)
{
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=French\n";
    const std::string f = "frCatVelmoIn1";
    const std::string look = "geometry " + f + "/rgTopThickness; geometry " + f + "/sbGlassPlateTop; geometry " + f +
                             "/cbShowFronts; clipped " + f + "; ";
    const std::vector<std::string> log =
        run(start_steps + "showtab " + f + "; wait 500; note French; " + look +
                "menu miTools; wait 400; item miLanguage; wait 400; item miEnglish; wait 1500; showtab " + f +
                "; wait 500; note English; " + look + end_steps,
            "language_switch.log");
    std::map<std::string, std::map<std::string, std::pair<int, int>>> edges; // language, widget: left, right
    std::map<std::string, std::string> clipped;
    std::string language;
    static const std::regex shown("Test hook: geometry [^/]+/(\\S+): shown left (-?[0-9]+) right (-?[0-9]+) ");
    for (const std::string& l : log) {
        std::smatch m;
        if (const std::size_t at = l.find("Test hook: note "); at != std::string::npos) {
            language = l.substr(at + 16);
        } else if (std::regex_search(l, m, shown)) {
            edges[language][m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
        } else if (const std::size_t c = l.find("Test hook: clipped " + f + ": "); c != std::string::npos) {
            clipped[language] = l.substr(c + 21 + f.size());
        }
        EXPECT_EQ(l.find("Test hook: no "), std::string::npos) << l;
    }
    const auto width = [&](const std::string& lang, const std::string& w) {
        return edges[lang][w].second - edges[lang][w].first + 1;
    };
    EXPECT_GT(width("French", "rgTopThickness"), 97) << "\"plaque supérieure\" needs more than the designed place";
    EXPECT_LT(edges["French"]["rgTopThickness"].second, edges["French"]["sbGlassPlateTop"].first);
    EXPECT_EQ(width("English", "rgTopThickness"), 97);
    EXPECT_EQ(edges["English"]["sbGlassPlateTop"].first - edges["English"]["rgTopThickness"].first, 105);
    EXPECT_EQ(width("English", "cbShowFronts"), 120);
    EXPECT_EQ(clipped["French"], "none");
    EXPECT_EQ(clipped["English"], "none");
}

// A settings file that names the program's sixth language, Italian, which
// the catalogue has no texts in (its menu item is hidden while the catalogue
// is active): the run says so and speaks English, so that the catalogue
// pages show their texts instead of blank tabs, labels and boxes.
TEST_F(program_walk, ALanguageTheCatalogueHasNoTextsInGivesWayToEnglish)
{
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=Italian\n";
    const fs::path texts = fs::path(ZEL_BINARY_DIR) / "artifacts" / "italian_velmo.txt";
    fs::remove(texts);
    const std::vector<std::string> log =
        run(start_steps + "showtab frCatVelmoIn1; wait 500; texts italian_velmo.txt; " + end_steps, "italian.log");
    EXPECT_EQ(zeltest::missing_in_order(
                  log, {"Language: the collection has no texts in Italian: English is used", "Test hook: texts"}),
              "");
    const std::string shown = zeltest::read_file(texts);
    for (const char* text : {"cbShowFronts text\tShow fronts\n", "\tVelmo-In\n", "miEdit title\t&Edit\n"}) {
        EXPECT_NE(shown.find(text), std::string::npos) << text << " not in:\n" << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(languages, frame_texts,
                         ::testing::Values("Dutch", "English", "German", "French", "Spanish"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The frames of the other pages (the Velmo islands, the Brantel wall-hung
// elements, the hinged doors, the Pellam commode): every product button they
// show shows the picture of its product and has a tip of its own, in words
// (none empty, none a raw key, no two of a frame alike, so that the user can
// tell the buttons apart by them).
TEST_F(program_walk, EveryProductButtonOfTheOtherPagesFramesHasItsPictureAndATipOfItsOwn)
{
    const std::vector<std::pair<std::string, std::string>> frames = {
        {"frCatVelmoIn1", ""},
        {"frCatVelmoUp1", ""},
        {"frCatBrantelHanging1", ""},
        {"frCatRundvikTurning1", "frCatRundvikTurning1/sbStyle1Section"},
        {"frCatPellamCommode1", ""},
        {"frCatWall1", ""},
        {"frCatSennet1", ""},
    };
    std::string script = start_steps;
    for (const auto& [frame, forward] : frames) {
        script += "showtab " + frame + "; wait 600; ";
        if (!forward.empty()) {
            script += "showtab " + forward + "; wait 300; ";
        }
        script += "note frame " + frame + "; productbuttons " + frame + "; ";
    }
    script += end_steps;
    const std::vector<std::string> log = run(script, "other_pages_tips.log");
    std::map<std::string, std::map<std::string, std::string>> tips;
    std::map<std::string, std::map<std::string, bool>> pictured;
    std::string frame;
    for (const std::string& l : log) {
        if (const std::size_t at = l.find("Test hook: note frame "); at != std::string::npos) {
            frame = l.substr(at + 22);
        } else if (const std::size_t b = l.find("Test hook: product button "); b != std::string::npos) {
            const std::string rest = l.substr(b + 26);
            const std::size_t tip = rest.find(", tip ");
            tips[frame][rest.substr(0, rest.find(':'))] =
                tip == std::string::npos ? std::string() : rest.substr(tip + 6);
            pictured[frame][rest.substr(0, rest.find(':'))] = rest.find(": picture yes") != std::string::npos;
        }
    }
    const std::regex raw_key("\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b");
    for (const auto& [name, forward] : frames) {
        ASSERT_FALSE(tips[name].empty()) << name << " shows no product button";
        std::map<std::string, std::vector<std::string>> by_tip;
        for (const auto& [button, tip] : tips[name]) {
            const std::string where = name + "/" + button + ": \"" + tip + "\"";
            EXPECT_FALSE(tip.empty()) << where;
            EXPECT_FALSE(std::regex_search(tip, raw_key)) << where;
            EXPECT_TRUE(pictured[name][button]) << "no picture: " << where;
            by_tip[tip].push_back(button);
        }
        for (const auto& [tip, buttons] : by_tip) {
            EXPECT_EQ(buttons.size(), 1u) << name << ": \"" << tip << "\" on " << ::testing::PrintToString(buttons);
        }
    }
    // The buttons met without a tip or with a shared one.
    const struct
    {
        const char* frame;
        const char* button;
        const char* tip;
    } named[] = {
        {"frCatBrantelHanging1", "sbTopPanel", "Brantel wall-hung element - top panel"},
        {"frCatRundvikTurning1", "sbTeskelStyleNone", "Panel style: plain, no sections"},
        {"frCatRundvikTurning1", "sbStyle1Section", "Panel style: 1 section"},
        {"frCatRundvikTurning1", "sbStyle4Sections", "Panel style: 4 sections"},
        {"frCatVelmoIn1", "sbVelmoSingle", "Velmo-In island - one module"},
        {"frCatVelmoIn1", "sbVelmoDouble", "Velmo-In island - two modules"},
        {"frCatVelmoUp1", "sbVelmoDouble", "Velmo-Up island - two modules"},
        {"frCatWall1", "sbWallShelfWithSideBoth", "Wall shelf, side left & right"},
        {"frCatWall1", "sbGripSquareNarrowHorizontal", "Square grip, narrow (horizontal)"},
        {"frCatSennet1", "sbInteriorBackwallPrecise", "Bookshelf Sennet"},
        {"frCatSennet1", "sbGlassDoor", "Bookshelf Sennet - door"},
    };
    for (const auto& n : named) {
        EXPECT_EQ(tips[n.frame][n.button], n.tip) << n.frame << "/" << n.button;
    }
}

} // namespace Main_button_walk_test
