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
    // In the plan the Dalent system's rail is the second from the left.
    const std::string script =
        "wait 2500; note opened; parts qrv_hanging_rail_blende; "
        "trigger aSetFrontView; clickin qrv_system#0 0.5 0.5 0.5; wait 1500; shot front; "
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

} // namespace main_sliding_door_tabs_program_test
