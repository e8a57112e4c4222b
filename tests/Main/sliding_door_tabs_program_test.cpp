// The sliding doors' page, tab by tab, as a salesperson walks it: one program
// run of ZEL2 per tab on the staged installation with the real catalogue
// plug-in, mouse and keys only, in the 3500 mm square room: the tab's product
// placed from its frame (a door system measured from wall to wall through the
// wizard, an end side through the measuring dialog, accessories through their
// dialog), one part added from the tab's buttons, one colour dropped from its
// colours; the order printed to a PDF file and every priced line of it at the
// seed's selling price of its article, the costs and the total the seed's
// billing rules over them, no translation key, no error text, nothing "on
// request". The design is saved, opened again from File > Open in a new start
// and prints the same order. Pictures of every stage are kept under
// <build>/artifacts/catalogue_pages/sliding_door_tabs/<tab>.
#include "catalogue_program.h"
#include "sliding_door_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <regex>
#include <string>
#include <vector>

namespace main_sliding_door_tabs_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

struct tab_case
{
    // The tab's name, for its pictures and the test's name.
    const char* tab;
    std::function<std::string()> steps;
    // What the design logs after the steps (the "design", "parts" and
    // "owners" steps of the tab's script): patterns, each matching a line.
    std::vector<std::string> logged;
    // What its printed order shows (sliding_door_tabs.h).
    const slidingdoortabs::tab_order& (*order)();
};

void PrintTo(const tab_case& c, std::ostream* out) { *out << c.tab; }

class sliding_door_tab : public catalogue_program, public ::testing::WithParamInterface<tab_case>
{
};

TEST_P(sliding_door_tab, TheTabsProductIsPlacedGivenAPartColouredAndPrintedAtTheSeedsPrices)
{
    const tab_case& c = GetParam();
    pictures_of(std::string("sliding_door_tabs/") + c.tab);
    const fs::path pdf = dir.path() / (std::string(c.tab) + ".pdf");
    const run_result r = run(start_steps + slidingdoortabs::square_room_steps + c.steps() + "design; shot done; " +
                             print_and_save_steps(pdf));
    expect_clean(r);
    const std::vector<std::string> logged = hooks(r, "");
    for (const std::string& pattern : c.logged) {
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                                [&](const std::string& l) { return std::regex_search(l, std::regex(pattern)); }))
            << pattern << " in\n" << ::testing::PrintToString(logged);
    }
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const slidingdoortabs::tab_order& order = c.order();
    const std::vector<std::string> codes = expect_priced_from_seed(text, {}, {}, order.factored);
    for (const std::string& code : order.codes) {
        EXPECT_TRUE(has(codes, code)) << code << " among " << ::testing::PrintToString(codes);
    }
    for (const std::string& row : order.rows) {
        EXPECT_TRUE(std::regex_search(text, std::regex(row))) << row << " in\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    tabs, sliding_door_tab,
    ::testing::Values(
        tab_case{"lumo_plus",
                 [] { return slidingdoortabs::lumo_plus_steps(); },
                 {"^owners: qrv_lumo_grip_v3 \\S+ in qrv_lumoplus_b_door "},
                 slidingdoortabs::lumo_plus_order},
        tab_case{"tarvel_frameless",
                 [] { return slidingdoortabs::tarvel_frameless_steps(); },
                 {"^part: qrv_div_profile_tarvel "},
                 slidingdoortabs::tarvel_frameless_order},
        // Three doors of 1180 mm: 3500 and two overlaps of 20 mm, in thirds.
        tab_case{"arlen",
                 [] { return slidingdoortabs::arlen_steps(); },
                 {"^part: qrv_arlen_b_door at height 120 size 11800,24400,380 "},
                 slidingdoortabs::arlen_order},
        tab_case{"selvi",
                 [] { return slidingdoortabs::selvi_steps(); },
                 {"^owners: qrv_selvi_grip_round \\S+ in qrv_selvi_b_door "},
                 slidingdoortabs::selvi_order},
        tab_case{"panelling",
                 [] { return slidingdoortabs::panelling_steps(); },
                 {"^design: qrv_end_side colour COL_A001_ZWART article ES22-070 .* size 220,24000,7000$",
                  "^design: qrv_floor_panel colour COL_A003_WIT article FL22-050 "},
                 slidingdoortabs::panelling_order},
        tab_case{"accessories", slidingdoortabs::accessories_steps, {}, slidingdoortabs::accessories_order}),
    [](const ::testing::TestParamInfo<tab_case>& info) { return std::string(info.param.tab); });

// The hanging-rail blende from the Panelling tab, on a design with two
// top-hung Tarvel systems along the back wall and a rolling Dalent system
// before the front wall (tests/fixtures/designs/top_hung_and_dalent_room.xml,
// no blende in it). In the front view of the framed Tarvel system the
// Panelling tab's blende button is armed and the system's ceiling rail
// clicked: the rail has a blende, 90 mm high, its top 2.8 mm below the
// rail's top (at 2500 mm), as long as the rail (1800 mm), in the rail's
// colour. Clicked on the Dalent system's rail in the plan, the blende is refused and the
// status line says where a blende goes. The printed order lists the blende
// at the seed's price of its article, and the saved design opened again
// prints the same order.
class sliding_door_blende : public catalogue_program
{
};

// The "part" lines of the blendes logged after the mark (up to the next mark).
std::vector<std::string> blendes_after(const std::vector<std::string>& hooks, const std::string& mark)
{
    std::vector<std::string> found;
    bool in = false;
    for (const std::string& line : hooks) {
        if (line.rfind("note ", 0) == 0) {
            in = line == "note " + mark;
        } else if (in && line.rfind("part: qrv_hanging_rail_blende", 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

TEST_F(sliding_door_blende, TheBlendeButtonHangsABlendeOnATopHungRailAndTheOrderListsItAtTheSeedsPrice)
{
    pictures_of("sliding_door_tabs/blende");
    const fs::path design = dir.path() / "top_hung_and_dalent_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "top_hung_and_dalent_room.xml", design);
    const fs::path pdf = dir.path() / "blende.pdf";
    const std::string f = "frRundvikPaneling1";
    // The framed Tarvel system is the first from the left, its rail the first rail.
    const std::string place = "click " + f + "/sbBlende; wait 500; movein qrv_ceiling_rail#0 0.5 0.5 1.0; wait 300; "
                              "movein qrv_ceiling_rail#0 0.5 0.5 1.0; wait 500; ";
    // In the plan the Dalent system's rail is the second from the left. The
    // front-view tool is clicked on the framed system's room half (three
    // quarters of its depth from the wall): where the pointer picks none of
    // the system's lines, the tool shows the system from the side of its
    // depth the pointer is on, and at the middle of its depth that side
    // depended on the pixel's rounding (the pixel of the middle lay 2 mm
    // behind it, at 398 mm from the wall, and the system was seen from
    // behind the wall).
    const std::string script =
        "wait 2500; note opened; parts qrv_hanging_rail_blende; "
        "trigger aSetFrontView; clickin qrv_system#0 0.5 0.5 0.75; wait 1500; shot front; "
        "showtab " + f + "; wait 800; shot " + f + "; " + place + "shot over_rail; "
        "clickin qrv_ceiling_rail#0 0.5 0.5 1.0; wait 800; note placed; parts qrv_hanging_rail_blende; "
        "owners qrv_hanging_rail_blende; status; shot placed; "
        // The rolling Dalent system's rail, before the front wall, clicked in the plan, takes none.
        "trigger aNeutralMode; wait 300; trigger aTopView; wait 800; clearstatus; click " + f + "/sbBlende; wait 500; "
        "clickin qrv_ceiling_rail#1 0.5 1.0 0.5; wait 800; note refused; status; parts qrv_hanging_rail_blende; "
        "shot refused; trigger aNeutralMode; wait 300; design; " +
        print_and_save_steps(pdf);
    const run_result r = run(script, design);
    expect_clean(r);
    const std::vector<std::string> logged = hooks(r, "");

    // 1800 mm long, 90 mm high, 5.7 mm deep, its base at 2500 - 2.8 - 90 mm,
    // in the rail's aluminium.
    const std::vector<std::string> one = {
        "part: qrv_hanging_rail_blende at height 24072 size 18000,900,57 colour COL_Z003_ALUMINIUM_NATUREL"};
    EXPECT_EQ(blendes_after(logged, "opened"), std::vector<std::string>{});
    EXPECT_EQ(blendes_after(logged, "placed"), one) << ::testing::PrintToString(logged);
    EXPECT_EQ(blendes_after(logged, "refused"), one) << "the rolling rail took none";
    const std::vector<std::string> owners = hooks(r, "owners: qrv_hanging_rail_blende ");
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_TRUE(std::regex_search(owners[0], std::regex(" in qrv_ceiling_rail \\S+ qrv_frame \\S+ qrv_inner_system \\S+ "
                                                        "qrv_system door_system_5$")))
        << "on the framed Tarvel system's rail: " << owners[0];
    const std::vector<std::string> status = hooks(r, "status: ");
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0], "status:  | Sliding-door system") << "placed, nothing refused";
    EXPECT_EQ(status[1], "status: Hanging-rail blende cannot be placed in or on Ceiling rail: it hangs on the ceiling "
                         "rail of a top-hung sliding-door system. | Ceiling rail");

    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), std::string("HRB-STD")), 1) << ::testing::PrintToString(codes);
    EXPECT_TRUE(std::regex_search(text, std::regex("HRB-STD +Hanging-rail blende")))<< text;
}

// The colour "r,g,b" a "pixel in" line reports, after the mark (up to the next mark).
std::vector<int> pixel_after(const std::vector<std::string>& hooks, const std::string& mark)
{
    bool in = false;
    for (const std::string& line : hooks) {
        if (line.rfind("note ", 0) == 0) {
            in = line == "note " + mark;
        } else if (std::smatch m; in && std::regex_search(line, m, std::regex("^pixel in .*: (\\d+),(\\d+),(\\d+)$"))) {
            return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
        }
    }
    return {};
}

// The largest difference of two colours in one of red, green and blue.
int colour_distance(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != 3 || b.size() != 3) {
        return 1000;
    }
    int most = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        most = std::max(most, std::abs(a[i] - b[i]));
    }
    return most;
}

// The Panelling tab shows its own layer and the door systems, on the fronts
// layer, only as outlines. A blende placed from it, on the framed Tarvel
// system's rail in the front view, is seen there where it hangs: the view
// shows the rail's aluminium on the blende, as a doors tab shows the rail
// itself (the rail's face and the blende's face stand 5.7 mm apart, lit
// alike), where the Panelling tab showed the view's background through the
// rail's outline before. Saved and opened again in a new start, the
// Panelling tab shows it alike.
TEST_F(sliding_door_blende, TheBlendePlacedFromThePanellingTabIsSeenThereWhereItHangs)
{
    pictures_of("sliding_door_tabs/blende_seen");
    // The design's systems on the fronts layer, as the program saves the
    // systems it builds (layer 1, the first the catalogue registers).
    std::ifstream in(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "top_hung_and_dalent_room.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text = std::regex_replace(text, std::regex("<mb_layer>0</mb_layer>"), "<mb_layer>1</mb_layer>");
    const fs::path design = dir.path() / "top_hung_on_the_fronts_layer.xml";
    std::ofstream(design) << text;
    const std::string f = "frRundvikPaneling1";
    const std::string rail = "qrv_ceiling_rail#0 0.5 0.5 1.0";
    const std::string blende = "qrv_hanging_rail_blende#0 0.5 0.5 1.0";
    const std::string front_view = "trigger aSetFrontView; clickin qrv_system#0 0.5 0.5 0.5; wait 1500; ";
    const std::string script =
        "wait 2500; " + front_view + "showtab frLumoplusDoors1; wait 800; note doors tab; pixelin " + rail +
        "; shot doors_tab; showtab " + f + "; wait 800; note panelling tab; pixelin " + rail +
        "; shot panelling_tab; click " + f + "/sbBlende; wait 500; movein " + rail + "; wait 300; movein " + rail +
        "; wait 500; clickin " + rail + "; wait 800; trigger aNeutralMode; wait 800; note placed; parts "
        "qrv_hanging_rail_blende; pixelin " + blende + "; shot placed; trigger aSaveAs; await QFileDialog; wait 1500; "
        "type " + saved().string() + "; wait 500; key Return; await none; wait 1000; " + end_steps;
    const run_result r = run(script, design);
    expect_clean(r);
    const std::vector<std::string> logged = hooks(r, "");
    ASSERT_EQ(blendes_after(logged, "placed").size(), 1u) << ::testing::PrintToString(logged);
    const std::vector<int> rail_on_doors_tab = pixel_after(logged, "doors tab");
    const std::vector<int> panelling_before = pixel_after(logged, "panelling tab");
    const std::vector<int> placed = pixel_after(logged, "placed");
    ASSERT_EQ(placed.size(), 3u) << ::testing::PrintToString(logged);
    EXPECT_LE(colour_distance(placed, rail_on_doors_tab), 12)
        << "the blende in the rail's aluminium: " << ::testing::PrintToString(placed) << " against "
        << ::testing::PrintToString(rail_on_doors_tab);
    EXPECT_GE(colour_distance(placed, panelling_before), 40)
        << "not the background the tab showed through the rail before: "
        << ::testing::PrintToString(panelling_before);

    ASSERT_TRUE(fs::exists(saved()));
    const fs::path kept = artifacts;
    artifacts = kept / "reopened";
    fs::create_directories(artifacts);
    const run_result again = run("wait 2500; " + front_view + "showtab " + f + "; wait 800; note reopened; pixelin " +
                                     blende + "; shot reopened; " + end_steps,
                                 saved());
    artifacts = kept;
    expect_clean(again);
    EXPECT_LE(colour_distance(pixel_after(hooks(again, ""), "reopened"), placed), 4)
        << "the saved blende kept its layer: " << ::testing::PrintToString(hooks(again, "pixel in"));
}

// A Gandor top-hung system inside its interior (tests/fixtures/designs/
// gandor_room.xml): its ceiling rail is 0 high, a line in the front view.
// In the plan the blende's tool offers the rail (the place box on it, not
// refused); in the front view a click on the tops of the doors, where the
// blende hangs, hangs it on the rail: 2000 mm long, 90 mm high, its top
// 2.8 mm below the rail's top (2446 mm), in the rail's aluminium, on the
// Gandor system's rail, seen on the Panelling tab; the order lists it with
// the Gandor doors, at the seed's price of its article.
TEST_F(sliding_door_blende, OnAGandorSystemTheBlendeHangsFromTheTopsOfItsDoorsInTheFrontView)
{
    pictures_of("sliding_door_tabs/blende_gandor");
    const fs::path design = dir.path() / "gandor_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "gandor_room.xml", design);
    const fs::path pdf = dir.path() / "gandor_blende.pdf";
    const std::string f = "frRundvikPaneling1";
    const std::string door_top = "qrv_gandor_h_door#0 0.5 0.98 1.0";
    const std::string rail_in_plan = "qrv_ceiling_rail#0 0.5 1.0 0.75";
    const std::string script =
        "wait 2500; trigger aTopView; wait 800; showtab " + f + "; wait 800; click " + f + "/sbBlende; wait 500; movein " +
        rail_in_plan + "; wait 300; movein " + rail_in_plan + "; wait 500; note plan; ghost; shot plan; "
        "trigger aNeutralMode; wait 300; trigger aSetFrontView; clickin qrv_system#0 0.5 0.5 0.5; wait 1500; "
        "clearstatus; click " + f + "/sbBlende; wait 500; movein " + door_top + "; wait 300; movein " + door_top +
        "; wait 500; note over doors; ghost; shot over_doors; clickin " + door_top + "; wait 800; "
        "trigger aNeutralMode; wait 800; note placed; parts qrv_hanging_rail_blende; owners qrv_hanging_rail_blende; "
        "status; pixelin qrv_hanging_rail_blende#0 0.5 0.5 1.0; shot placed; design; " + print_and_save_steps(pdf);
    const run_result r = run(script, design);
    expect_clean(r);
    const std::vector<std::string> logged = hooks(r, "");
    const std::vector<std::string> ghosts = hooks(r, "ghost:");
    ASSERT_EQ(ghosts.size(), 2u) << ::testing::PrintToString(logged);
    // The place box takes the blende's size on the rail: 2000 x 90 x 5.7 mm.
    EXPECT_EQ(ghosts[0], "ghost: size 20000,900,57 in ceiling_rail_28 error 0") << "offered in the plan";
    EXPECT_EQ(ghosts[1], "ghost: size 20000,900,57 in ceiling_rail_28 error 0") << "offered over the doors' tops";
    // Its base at 2446 - 2.8 - 90 mm.
    EXPECT_EQ(blendes_after(logged, "placed"),
              std::vector<std::string>{
                  "part: qrv_hanging_rail_blende at height 23532 size 20000,900,57 colour COL_Z003_ALUMINIUM_NATUREL"})
        << ::testing::PrintToString(logged);
    const std::vector<std::string> owners = hooks(r, "owners: qrv_hanging_rail_blende ");
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_TRUE(std::regex_search(owners[0], std::regex(" in qrv_ceiling_rail ceiling_rail_28 qrv_frame \\S+ "
                                                        "qrv_inner_system \\S+ qrv_system door_system_25 ")))
        << owners[0];
    EXPECT_EQ(hooks(r, "status: "), std::vector<std::string>{"status:  | Sliding-door system"})
        << "placed, nothing refused";
    const std::vector<int> seen = pixel_after(logged, "placed");
    ASSERT_EQ(seen.size(), 3u);
    // Aluminium is a light grey: no channel far from the others, none dark.
    EXPECT_LE(std::max({seen[0], seen[1], seen[2]}) - std::min({seen[0], seen[1], seen[2]}), 12)
        << ::testing::PrintToString(seen);
    EXPECT_GE(std::min({seen[0], seen[1], seen[2]}), 120) << ::testing::PrintToString(seen);

    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), std::string("HRB-STD")), 1) << ::testing::PrintToString(codes);
}

// The placing hint box holds the whole refusal of the longest language:
// Spanish says the most where the blende is refused (on the rolling Dalent
// system's rail, in the plan): 154 characters against 153 in French, 141 in
// German, 127 in Dutch and 123 in English. The box grows with its text, no
// scroll bar, within the view.
TEST_F(sliding_door_blende, TheHintBoxShowsTheWholeRefusalOfTheLongestLanguage)
{
    pictures_of("sliding_door_tabs/blende_hint");
    std::ofstream(root / "ZEL2.ini") << "[Preferences]\nLanguage=Spanish\n";
    const fs::path design = dir.path() / "top_hung_and_dalent_room.xml";
    fs::copy_file(fs::path(ZEL_TEST_FIXTURES_DIR) / "designs" / "top_hung_and_dalent_room.xml", design);
    const std::string f = "frRundvikPaneling1";
    const std::string dalent_rail = "qrv_ceiling_rail#1 0.5 1.0 0.5";
    const run_result r = run("wait 2500; trigger aTopView; wait 800; showtab " + f + "; wait 800; click " + f +
                                 "/sbBlende; wait 500; movein " + dalent_rail + "; wait 300; movein " + dalent_rail +
                                 "; wait 800; feedback; shot hint; trigger aNeutralMode; wait 300; " + end_steps,
                             design);
    expect_clean(r);
    const std::vector<std::string> told = hooks(r, "feedback: ");
    ASSERT_EQ(told.size(), 1u);
    const std::string refusal = "Embellecedor del carril colgante no se puede colocar en o sobre Carril de techo: se "
                                "cuelga del riel de techo de un sistema de puertas correderas colgadas.";
    EXPECT_TRUE(std::regex_search(told[0], std::regex("^feedback: shown at \\d+,\\d+ size \\d+x\\d+ inside the view "
                                                      "\\d+x\\d+, text whole: ")))
        << told[0];
    EXPECT_NE(told[0].find(": " + refusal), std::string::npos) << told[0];
}

// The wizard's second page is the line's step frame, which the frames make
// the steps' frame at the plug-in's start: on the Lumo Plus tab a system is
// measured from wall to wall, the wizard's next page shows the Lumo Plus
// rolling frame, the inlaid floor rail is chosen on it, and the system built
// on OK stands on that rail (the standard rail is the line's default).
class sliding_door_wizard : public catalogue_program
{
};

TEST_F(sliding_door_wizard, TheSecondPageIsTheLinesStepFrameAndItsFloorRailChoiceBuildsTheSystem)
{
    pictures_of("sliding_door_tabs/wizard_step");
    const std::string f = "frLumoplusDoors1";
    const std::string step = "fSystemMeasure/TfrLumoplusBSystemStep2";
    const slidingdoortabs::door_spots spots;
    const run_result r = run(start_steps + slidingdoortabs::square_room_steps + "showtab " + f + "; wait 800; click " +
                             f + "/frDoors1/sbDoorMeasure; wait 500; " + click_at(spots.from) + click_at(spots.to) +
                             "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; geometry " +
                             step + "; click " + step + "/rbInlaidFloorrail; wait 300; shot step; "
                             "click fSystemMeasure/sbOK; await none; wait 800; keys qrv_floor_rail rail_type; " +
                             end_steps);
    expect_clean(r);
    const std::vector<std::string> shown = hooks(r, "geometry " + step + ": ");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].find("geometry " + step + ": shown "), 0u) << shown[0];
    const std::vector<std::string> rails = hooks(r, "keys: qrv_floor_rail ");
    ASSERT_EQ(rails.size(), 1u) << "one system, one floor rail";
    EXPECT_NE(rails[0].find(" rail_type=lumoplus_b_inlaid"), std::string::npos) << rails[0];
}

} // namespace main_sliding_door_tabs_program_test
