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
    const std::string spot = "@610 70";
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

} // namespace main_panelling_buttons_program_test
