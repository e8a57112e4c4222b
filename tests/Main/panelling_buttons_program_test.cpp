// The Panelling tab of the sliding doors' page in the real program with the
// real catalogue: a product button is down exactly while the tool it started
// runs. Its click opens the thickness menu (Escape closes it: nothing
// starts, the button stays up); a thickness starts the tool and the button
// goes down; the part placed (or the measuring dialog cancelled, or the
// Select mode chosen) ends the tool and the button comes up again; another
// product's tool started from the frame releases the first button.
#include "catalogue_program.h"
#include "sliding_door_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace main_panelling_buttons_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class panelling_buttons : public catalogue_program
{
};

TEST_F(panelling_buttons, AProductButtonIsDownExactlyWhileItsToolRuns)
{
    pictures_folder = "catalogue_pages";
    pictures_of("panelling_buttons");
    const std::string f = "frRundvikPaneling1";
    const std::string end_side = f + "/sbEndSide";
    const std::string floor_panel = f + "/sbFloorPanel";
    const auto state = [&](const std::string& note) {
        return "note " + note + "; checked " + end_side + "; checked " + floor_panel + "; ";
    };
    // The end side's spot by the back wall, as the tab's own walk places it.
    const std::string spot = "@610 60";
    const run_result r = run(
        start_steps + slidingdoortabs::square_room_steps + "showtab " + f + "; wait 800; " + state("shown") +
        // The menu closed with Escape: nothing starts.
        "click " + end_side + "; wait 500; closemenu; wait 500; " + state("menu closed") +
        // 22 mm chosen: the tool runs; the end side placed through the measuring dialog ends it.
        "click " + end_side + "; wait 500; item mi22mm; wait 500; " + state("end side armed") + "window; shot armed; " +
        click_steps(spot) + "await fInteriorMeasure; wait 500; click fInteriorMeasure/cbxHeight; key SelectAll; "
        "type 2400; key Return; wait 300; click fInteriorMeasure/sbOK; await none; wait 800; " + state("placed") +
        "window; shot placed; design; "
        // Armed again, then the floor panel's tool started from the frame: only its button is down.
        "click " + end_side + "; wait 500; item mi22mm; wait 500; click " + floor_panel + "; wait 500; "
        "item mi22mm; wait 500; " + state("floor panel armed") +
        // The Select mode ends it.
        "trigger aNeutralMode; wait 500; " + state("select") +
        // The measuring dialog cancelled ends the end side's tool too.
        "click " + end_side + "; wait 500; item mi22mm; wait 500; " + click_steps(spot) +
        "await fInteriorMeasure; wait 500; click fInteriorMeasure/sbCancel; await none; wait 800; " + state("cancelled") +
        "design; " + end_steps);
    expect_clean(r);
    const std::vector<std::string> notes = hooks(r, "");
    std::vector<std::string> seen;
    for (const std::string& l : notes) {
        const bool answer = l.size() > 4 && (l.ends_with(": yes") || l.ends_with(": no"));
        if (l.rfind("note ", 0) == 0 || (l.rfind("checked ", 0) == 0 && answer)) {
            seen.push_back(l);
        }
    }
    const auto states = [&](const std::string& note, const char* end, const char* floor) {
        return std::vector<std::string>{"note " + note, "checked " + end_side + ": " + end,
                                        "checked " + floor_panel + ": " + floor};
    };
    std::vector<std::string> wanted;
    for (const auto& s : {states("shown", "no", "no"), states("menu closed", "no", "no"),
                          states("end side armed", "yes", "no"), states("placed", "no", "no"),
                          states("floor panel armed", "no", "yes"), states("select", "no", "no"),
                          states("cancelled", "no", "no")}) {
        wanted.insert(wanted.end(), s.begin(), s.end());
    }
    EXPECT_EQ(seen, wanted);
    // The end side was placed once; the cancelled one was not.
    const std::vector<std::string> design = hooks(r, "design: qrv_end_side ");
    ASSERT_EQ(design.size(), 2u) << ::testing::PrintToString(hooks(r, "design: "));
}

// The Velmo-Up and Brantel frames' product buttons likewise: a button goes
// down with the tool it starts and comes up when the Select mode ends that
// tool, or when another button of the frame starts another product.
TEST_F(panelling_buttons, TheVelmoUpAndBrantelButtonsComeUpWhenTheirToolEnds)
{
    const std::string island = "frCatVelmoUp1/sbVelmoSingle";
    const std::string pair = "frCatVelmoUp1/sbVelmoDouble";
    const std::string element = "frCatBrantelHanging1/sbBrantelHangEmpty";
    const std::string shelf = "frCatBrantelHanging1/sbBrantelShelf";
    const auto state = [&](const std::string& note, const std::string& a, const std::string& b) {
        return "note " + note + "; checked " + a + "; checked " + b + "; ";
    };
    const run_result r = run(
        start_steps + slidingdoortabs::square_room_steps + "showtab frCatVelmoUp1; wait 800; " +
        "click " + island + "; wait 500; " + state("island armed", island, pair) + "click " + pair + "; wait 500; " +
        state("pair armed", island, pair) + "trigger aNeutralMode; wait 500; " + state("velmo select", island, pair) +
        "showtab frCatBrantelHanging1; wait 800; click " + element + "; wait 500; " +
        state("element armed", element, shelf) + "trigger aNeutralMode; wait 500; " +
        state("brantel select", element, shelf) + "click " + shelf + "; wait 500; " +
        state("shelf armed", element, shelf) + "trigger aNeutralMode; wait 500; " +
        state("shelf select", element, shelf) + end_steps);
    expect_clean(r);
    std::vector<std::string> seen;
    for (const std::string& l : hooks(r, "")) {
        const bool answer = l.ends_with(": yes") || l.ends_with(": no");
        if (l.rfind("note ", 0) == 0 || (l.rfind("checked ", 0) == 0 && answer)) {
            seen.push_back(l);
        }
    }
    const auto states = [](const std::string& note, const std::string& a, const char* a_down, const std::string& b,
                           const char* b_down) {
        return std::vector<std::string>{"note " + note, "checked " + a + ": " + a_down, "checked " + b + ": " + b_down};
    };
    std::vector<std::string> wanted;
    for (const auto& s : {states("island armed", island, "yes", pair, "no"),
                          states("pair armed", island, "no", pair, "yes"),
                          states("velmo select", island, "no", pair, "no"),
                          states("element armed", element, "yes", shelf, "no"),
                          states("brantel select", element, "no", shelf, "no"),
                          states("shelf armed", element, "no", shelf, "yes"),
                          states("shelf select", element, "no", shelf, "no")}) {
        wanted.insert(wanted.end(), s.begin(), s.end());
    }
    EXPECT_EQ(seen, wanted);
}

// The every-line design's back wall, right of its last interior run (to
// 10929 mm from the left wall) and left of the Ostrel system (from 11955):
// an end side clicked 103 mm before the wall stands with its 700 mm depth
// reaching through the wall (the wall draws a product only from 50 mm),
// and is refused: the status line says why, the log keeps it, the tool
// stays. Clicked 735 mm before the wall it stands from 37 to 737 mm, 773 mm
// right of the run; a floor panel clicked into that gap 35 mm before the
// wall opens its measuring dialog and is placed there, against the wall,
// its 500 mm between the run and the end side. The plan of the
// opened design shows the left wall's inner face at pixel 35.4 and the back
// wall's at 81.9 of the main view, at 11.31 mm a pixel.
TEST_F(panelling_buttons, ABackWallGapSaysWhyItRefusesAnEndSideAndTakesAFloorPanel)
{
    pictures_folder = "catalogue_pages";
    pictures_of("panelling_gap");
    // A copy of the every-line design, which the run may not touch.
    const fs::path design = dir.path() / "every_line_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "every_line_room.xml", design);
    const auto plan = [](double from_left, double from_back) {
        return "@" + std::to_string(static_cast<int>(std::lround(35.4 + from_left / 11.31))) + " " +
               std::to_string(static_cast<int>(std::lround(81.9 + from_back / 11.31)));
    };
    const std::string f = "frRundvikPaneling1";
    const std::string measured = "await fInteriorMeasure; wait 500; window; shot ";
    const run_result r = run(
        "wait 1500; trigger aTopView; wait 800; showtab " + f + "; wait 800; clearstatus; " +
        "click " + f + "/sbEndSide; wait 500; item mi22mm; wait 500; " + click_steps(plan(11450, 103)) +
        "wait 500; status; window; shot refused; note refused; "
        "moveto render_panel 1071 154; wait 200; " + click_steps(plan(11722, 735)) + measured +
        "end_side_dialog; click fInteriorMeasure/cbxHeight; key SelectAll; type 2400; key Return; wait 300; "
        "click fInteriorMeasure/sbOK; await none; wait 800; design; "
        "click " + f + "/sbFloorPanel; wait 500; item mi22mm; wait 500; " + click_steps(plan(11150, 30)) +
        measured + "floor_panel_dialog; click fInteriorMeasure/sbOK; await none; wait 800; design; "
        "trigger aTopView; wait 500; window; shot gap; " + end_steps,
        design);
    expect_clean(r);
    const std::string why = "This object is not inside the room.";
    const std::vector<std::string> told = hooks(r, "status: ");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().rfind("status: " + why, 0), 0u) << told.front();
    EXPECT_TRUE(std::any_of(r.log.begin(), r.log.end(), [&](const std::string& l) {
        return l.find("Placing: qrv_end_side refused: " + why) != std::string::npos;
    })) << "the refusal is logged";
    // The end side placed at the second click, the floor panel in the gap.
    const std::vector<std::string> listed = hooks(r, "design: ");
    const auto count = [&](const std::string& type) {
        return std::count_if(listed.begin(), listed.end(),
                             [&](const std::string& l) { return l.rfind("design: " + type + " ", 0) == 0; });
    };
    // Two listings: after the end side (the design's own and the new one),
    // after the floor panel.
    EXPECT_EQ(count("qrv_end_side"), 4);
    EXPECT_EQ(count("qrv_floor_panel"), 3) << "the design's own twice, the new one once";
    const auto in_gap = std::find_if(listed.begin(), listed.end(), [](const std::string& l) {
        std::smatch m;
        return std::regex_search(l, m, std::regex("^design: qrv_floor_panel .* rotation 0\\.0+ at ([0-9]+),0 size ([0-9]+),")) &&
               std::stoi(m[1]) >= 109290 && std::stoi(m[1]) + std::stoi(m[2]) <= 117040;
    });
    EXPECT_NE(in_gap, listed.end()) << ::testing::PrintToString(listed);
}

} // namespace main_panelling_buttons_program_test
