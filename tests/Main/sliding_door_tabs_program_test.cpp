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

} // namespace main_sliding_door_tabs_program_test
