// Products as their pages place them, through the window: each test runs
// ZEL2 on the staged installation with the real catalogue plug-in, places a
// product with the mouse and keys as a user does, and reads what the design,
// the status line and the printed order say of it: a product the page
// places is whole from its first click (no error mark it does not deserve,
// every part priced at the seed's prices), or the page says why it cannot
// place it before the click. Pictures and logs are kept under
// <build>/artifacts/placed_products/<test>.
#include "catalogue_page_steps.h"
#include "catalogue_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace main_placed_products_program_test {

namespace fs = std::filesystem;
using namespace catalogueruns;

class placed_products : public catalogue_program
{
protected:
    void SetUp() override
    {
        catalogue_program::SetUp();
        pictures_folder = "placed_products";
    }

    // The status line's text as the last "status" step logged it.
    static std::string last_status(const run_result& r)
    {
        const std::vector<std::string> told = hooks(r, "status: ");
        return told.empty() ? std::string() : told.back().substr(8, told.back().find(" | ") - 8);
    }

    // The "nested" lines of a type logged after the mark, up to the next step.
    static std::vector<std::string> nested_after(const run_result& r, const std::string& mark, const std::string& type)
    {
        std::vector<std::string> found;
        bool after = false;
        bool listing = false;
        for (const std::string& l : r.log) {
            after = after || l.find("Test hook: note " + mark) != std::string::npos;
            if (!after) {
                continue;
            }
            if (l.find("Test hook: nested " + type) != std::string::npos) {
                listing = true;
            } else if (listing && l.find("Test hook: nested: " + type + " ") != std::string::npos) {
                found.push_back(l.substr(l.find("nested: ")));
            } else if (listing && l.find("Test hook: ") != std::string::npos) {
                break;
            }
        }
        return found;
    }
};

// The Vardun 22 mm run of 1200 mm at the back wall's left end, as the
// hinged doors' page test has it: one module 1156 mm wide and 2460 mm high,
// its bottom shelf at 72 mm, five shelves on the line's raster every 384 mm
// from 456 mm and its top shelf at 2438 mm (heights in the module, each
// shelf 22 mm thick).
const std::string halvo = "frCatRundvikTurning1";
const std::string vardun_module = "qrv_rundvik_module";
std::string hinged_run_steps()
{
    return start_steps + run_steps("frCatRundvik1", "sbInteriorBackwallPrecise", "", 1200) + "showtab " + halvo +
           "; wait 800; ";
}

// A pair of Halvo PVC doors drawn over the whole module's opening, from its
// lower to its upper corner: the opening runs from the bottom clearance
// (10 mm) to the module's top on the line's part raster (2449 mm), so the
// upper hinge stands at 2449 + 2 - 83 = 2368 mm and every 384 mm lower
// another (five hinges, 30 mm either side of each): the ones at 1984 and
// 1600 mm would meet the shelves at 1992 and 1608 mm. The click is refused
// before it is made: the ghost shows it, the status line says why, nothing
// is added and no shelf is drawn in error. Drawn to 98 % of the module's
// height, the opening ends at 2417 mm and those hinges stand at 1952 and
// 1568 mm, 10 mm below the shelves: the pair goes on, no shelf is in error
// and the printed order shows no error text.
TEST_F(placed_products, HalvoDoorsWhoseHingesWouldMeetTheModulesShelvesAreRefusedBeforeTheClickAndGoOnWhenTheyMissThem)
{
    pictures_of("hinges_and_shelves");
    const fs::path pdf = dir.path() / "hinges.pdf";
    const std::string lower = at(vardun_module, 0, 0.02, 0.01, 1.0);
    const run_result r = run(
        hinged_run_steps() + "count qrv_turning_door; clearstatus; click " + halvo + "/sbHalvoPvc; wait 300; " +
        click_steps(lower) + "movein " + at(vardun_module, 0, 0.98, 0.99, 1.0) + "; wait 300; ghost; " +
        click_steps(at(vardun_module, 0, 0.98, 0.99, 1.0)) + "status; note refused; count qrv_turning_door; " +
        "nested qrv_shelf; shot refused; trigger aNeutralMode; wait 300; click " + halvo + "/sbHalvoPvc; wait 300; " +
        click_steps(lower) + click_steps(at(vardun_module, 0, 0.98, 0.98, 1.0)) +
        "trigger aNeutralMode; wait 300; note placed; nested qrv_turning_door; nested qrv_shelf; shot placed; " +
        print_and_save_steps(pdf));
    expect_clean(r);
    const std::vector<std::string> ghosts = hooks(r, "ghost: ");
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_NE(ghosts[0].find(" error 1"), std::string::npos) << "refused before the click: " << ghosts[0];
    const std::vector<std::string> doors = hooks(r, "count qrv_turning_door: ");
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0], "count qrv_turning_door: 0");
    EXPECT_EQ(doors[1], "count qrv_turning_door: 0") << "the refused click adds nothing";
    const std::vector<std::string> status = hooks(r, "status: ");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_NE(status[0].find("A hinge of the hinged door would meet a shelf of the module"), std::string::npos)
        << status[0];
    const std::vector<std::string> refused_shelves = nested_after(r, "refused", "qrv_shelf");
    EXPECT_EQ(refused_shelves.size(), 7u) << "the bottom shelf, five on the raster and the top shelf";
    for (const std::string& shelf : refused_shelves) {
        EXPECT_EQ(shelf.find(" error "), std::string::npos) << shelf;
    }
    const std::vector<std::string> placed = nested_after(r, "placed", "qrv_turning_door");
    ASSERT_EQ(placed.size(), 2u) << "the pair";
    for (const std::string& door : placed) {
        EXPECT_NE(door.find(" article HV-STD-PVC "), std::string::npos) << door;
        EXPECT_EQ(door.find(" error "), std::string::npos) << door;
    }
    for (const std::string& shelf : nested_after(r, "placed", "qrv_shelf")) {
        EXPECT_EQ(shelf.find(" error "), std::string::npos) << shelf;
    }
    const std::string text = printed(pdf);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(has(codes, "HV-STD-PVC"));
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s1 HV-STD-PVC +F034 +Halvo hinged door left")))
        << text;
}

// A Rundvik run 600 mm wide at the back wall's left end is one module 556 mm
// wide inside: an opening of 578 mm between the side centres, which one
// door covers (a single door is at most 600 - 2 x 7 = 586 mm wide). A Halvo
// PVC door drawn from the opening's lower left corner to its upper right
// hangs on the left. A second one clicked at the lower right corner stands
// on the right side's centre line and reaches left: it would hang on the
// right, and the status line names it so, first asking for its second click,
// then, drawn to the upper left corner over the first door, saying that the
// first door (hinged left) is in the way. Nothing is added.
TEST_F(placed_products, ASecondHingedDoorOverTheFirstIsNamedWithTheSideItWouldHangOn)
{
    pictures_of("door_in_the_way");
    const std::string door = "qrv_turning_door";
    const std::string upper_left = at(vardun_module, 0, 0.02, 0.98, 1.0);
    const run_result r = run(
        start_steps + run_steps("frCatRundvik1", "sbInteriorBackwallPrecise", "", 600) + "showtab " + halvo +
        "; wait 800; click " + halvo + "/sbHalvoPvc; wait 300; " + click_steps(at(vardun_module, 0, 0.02, 0.01, 1.0)) +
        click_steps(at(vardun_module, 0, 0.98, 0.98, 1.0)) + "trigger aNeutralMode; wait 300; keys " + door +
        " hinge_side; clearstatus; click " + halvo + "/sbHalvoPvc; wait 300; " +
        click_steps(at(vardun_module, 0, 0.98, 0.01, 1.0)) + "status; movein " + upper_left + "; wait 300; ghost; " +
        "clickin " + upper_left + "; wait 300; status; shot refused; count " + door + "; " + end_steps);
    expect_clean(r);
    const std::vector<std::string> first = hooks(r, "keys: " + door);
    ASSERT_EQ(first.size(), 1u) << "one door over the opening";
    EXPECT_NE(first[0].find(" hinge_side=0"), std::string::npos) << first[0];
    const std::vector<std::string> ghosts = hooks(r, "ghost: ");
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_NE(ghosts[0].find(" error 1"), std::string::npos) << "refused before the click: " << ghosts[0];
    const std::vector<std::string> status = hooks(r, "status: ");
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].rfind("status: Halvo hinged door right - PVC edge is not placed yet: click again to set its "
                              "size (right click: stop). | ",
                              0),
              0u)
        << status[0];
    EXPECT_TRUE(std::regex_search(status[1], std::regex("^status: Halvo hinged door right - PVC edge does not fit "
                                                        "here: Halvo hinged door left \\([0-9. -]+\\) - PVC edge is "
                                                        "in the way\\. \\| ")))
        << status[1];
    EXPECT_EQ(hooks(r, "count " + door + ": 1").size(), 1u) << ::testing::PrintToString(hooks(r, "count "));
}

// On a Vardun 22 mm run of three modules 2500 mm wide, the hinged doors'
// page's doors drawn over each module's opening (an opening 826 mm wide
// takes a pair of leaves): Halvo PVC doors on the first two modules, the
// right leaf of the first given black from the colour tab; aluminium-framed
// Halvo doors on the third, its left leaf given lacquered white glass; the
// order printed. A front takes a supplementary panel on its back only when
// its colour is one that takes one (a glass or mirror front; the panel is
// melamine, white unless another is chosen): the glass leaf is charged its
// panel, white, beside its extra glass hinge; the white and the black
// melamine leaves are charged none. Every line at the seed's price.
TEST_F(placed_products, OnlyTheGlassHalvoDoorIsChargedASupplementaryPanelTheMelamineDoorsNone)
{
    pictures_of("supplementary_panels");
    const fs::path pdf = dir.path() / "panels.pdf";
    const auto door_on = [](const char* button, int module) {
        return "click " + halvo + "/" + button + "; wait 300; " +
               click_steps(at(vardun_module, module, 0.05, 0.03, 1.0)) +
               click_steps(at(vardun_module, module, 0.95, 0.97, 1.0)) + "trigger aNeutralMode; wait 300; ";
    };
    const auto colour_door = [](int door, const std::string& swatch) {
        return "click " + halvo + "/" + swatch + "; wait 300; " +
               click_steps(at("qrv_turning_door", door, 0.3, 0.3, 1.0)) + "trigger aNeutralMode; wait 300; ";
    };
    const run_result r =
        run(start_steps + run_steps("frCatRundvik1", "sbInteriorPrecise", "", 2500) + "showtab " + halvo +
            "; wait 800; " + door_on("sbHalvoPvc", 0) + door_on("sbHalvoPvc", 1) + door_on("sbSingleDoor", 2) +
            "showtab " + halvo + "/tsColors; wait 600; " + colour_door(1, "swatch_COL_A001_ZWART") + "choose " +
            halvo + "/lbColorGroup Lacquered glass; wait 800; " + colour_door(4, "swatch_COL_G001_GELAKT_WIT") +
            "shot doors; nested qrv_turning_door; " + print_and_save_steps(pdf));
    expect_clean(r);
    const std::vector<std::string> doors = hooks(r, "nested: qrv_turning_door ");
    ASSERT_EQ(doors.size(), 6u) << ::testing::PrintToString(doors);
    for (std::size_t k = 0; k < doors.size(); ++k) {
        const char* expected = k == 1   ? " colour COL_A001_ZWART article HV-STD-PVC "
                               : k == 4 ? " colour COL_G001_GELAKT_WIT article HV-STD-ALU "
                               : k < 4  ? " colour COL_A003_WIT article HV-STD-PVC "
                                        : " colour COL_A003_WIT article HV-STD-ALU ";
        EXPECT_NE(doors[k].find(expected), std::string::npos) << k << ": " << doors[k];
    }
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "TD-SUPP"), 1) << text;
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "QV-60160"), 1) << "the glass door's extra hinge: " << text;
    // The panel stands under the glass door's line, white, with the door's size.
    EXPECT_TRUE(std::regex_search(text, std::regex("HV-STD-ALU +F034 +Halvo hinged door[^\n]*\n(?:[^\n]*\n)*?"
                                                   "[^\n]*1 TD-SUPP +F034 +Supplementary panel White +A003 ")))
        << text;
    for (const char* code : {"HV-STD-PVC", "HV-STD-ALU"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
}

// An Arlen system drawn with its measuring button between the walls of the
// 3500 mm room, the wizard's left height typed 2400 mm (the ceiling 100 mm
// lower at the left end than the room's 2500 mm): the system fills the gap
// above its rail at the higher end with its ceiling reducers and its ceiling
// board, a fitting panel of the Vardun 22 mm board 100 mm high, which the
// order lists in two pieces of 1750 mm under the fitting panels' code at the
// seed's price; nothing is on request. (The ceiling rail, below the ceiling
// there, asks for an attachment of its own, which the order tells.)
TEST_F(placed_products, ASlidingDoorSystemUnderALowerCeilingIsPricedWithItsCeilingBoard)
{
    pictures_of("lower_ceiling");
    const fs::path pdf = dir.path() / "lower_ceiling.pdf";
    const std::string f = "frArlenDoors1";
    const run_result r = run(start_steps + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f +
                             "; wait 800; click " + f + "/frDoors1/sbDoorMeasure; wait 500; " + click_at({432, 237}) +
                             click_at({788, 237}) +
                             "await fSystemMeasure; wait 800; click fSystemMeasure/frDeviations1/eDevHeightL; "
                             "key SelectAll; type 2400; key Tab; wait 300; shot wizard; click fSystemMeasure/sbNext; "
                             "wait 500; click fSystemMeasure/sbOK; await none; wait 1500; design; " +
                             print_and_save_steps(pdf));
    expect_clean(r);
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes =
        expect_priced_from_seed(text, {"The ceiling rail does not reach the ceil"});
    for (const char* code : {"CR-2", "QV-60350", "FP22-050", "DS-AR-24-PN"}) {
        EXPECT_TRUE(has(codes, code)) << code;
    }
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s2 FP22-050 +Fitting panel +A003 +22 +x 1750 +x +100 ")))
        << text;
}

// The hinged doors' page's panel-style buttons on the doors the page
// places: a pair of Halvo PVC doors drawn over the middle module of a
// Vardun 22 mm run of three modules 2500 mm wide, then each style button and
// a click in the middle of the left leaf, where the shelf at 1224 mm lies
// behind it. The page's doors take only the plain style (a country panel of
// sections goes onto a high-gloss door): each section button's click is
// refused, the status line naming the door and why, and the leaf keeps its
// plain style; the plain style's click goes onto the leaf, nothing told.
TEST_F(placed_products, ThePanelStyleButtonsTellOfTheDoorUnderTheCursorWhichStyleItTakes)
{
    pictures_of("panel_styles");
    const std::string door = "qrv_turning_door";
    const std::string middle = at(door, 0, 0.5, 0.5, 1.0);
    std::string script = start_steps + run_steps("frCatRundvik1", "sbInteriorPrecise", "", 2500) + "showtab " + halvo +
                         "; wait 800; click " + halvo + "/sbHalvoPvc; wait 300; " +
                         click_steps(at(vardun_module, 1, 0.05, 0.03, 1.0)) +
                         click_steps(at(vardun_module, 1, 0.95, 0.97, 1.0)) + "trigger aNeutralMode; wait 300; ";
    for (const char* button : {"sbStyle1Section", "sbStyle2Sections", "sbStyle3Sections", "sbStyle4Sections",
                               "sbTeskelStyleNone"}) {
        script += std::string("clearstatus; click ") + halvo + "/" + button + "; wait 300; movein " + middle +
                  "; wait 300; clickin " + middle + "; wait 500; status; keys " + door +
                  " door_style; trigger aNeutralMode; wait 300; ";
    }
    const run_result r = run(script + "shot styles; " + end_steps);
    expect_clean(r);
    const std::vector<std::string> status = hooks(r, "status: ");
    ASSERT_EQ(status.size(), 5u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(status[k].rfind("status: Halvo hinged door left", 0), 0u) << status[k];
        EXPECT_NE(status[k].find("takes only the plain panel style (only high-gloss doors take sections)."),
                  std::string::npos)
            << status[k];
    }
    EXPECT_EQ(status[4].rfind("status:  | ", 0), 0u) << "the plain style goes on: " << status[4];
    const std::vector<std::string> styles = hooks(r, "keys: " + door);
    ASSERT_EQ(styles.size(), 10u) << "two leaves after each click";
    for (const std::string& leaf : styles) {
        EXPECT_NE(leaf.find(" door_style=0"), std::string::npos) << leaf;
    }
}

// The Brantel page opens in the plan of the 3500 mm room, and an element is
// hung from there: the first click on the back wall's band 300 mm from its
// left end (the plan shows 8 mm a pixel, the wall's left end at pixel 391),
// the second 600 mm further along it. The wall dialog opens on that wall
// with the element 1 m above the floor (the plan gives no height); its
// width and height typed as 600 mm, its place along the wall as 300 mm and
// the height left as offered, OK hangs a 600 x 600 mm element with its
// bottom at 1000 mm, priced at the seed's price.
TEST_F(placed_products, ABrantelElementIsHungFromThePlanOnTheWallClickedAtTheFramesHeight)
{
    pictures_of("brantel_from_plan");
    const fs::path pdf = dir.path() / "brantel_from_plan.pdf";
    const auto typed = [](const char* field, const char* value) {
        return std::string("click fMeasureObjectWall/") + field + "; key SelectAll; type " + value + "; key Tab; ";
    };
    const std::string f = "frCatBrantelHanging1";
    const run_result r = run(start_steps + "click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; state; click " +
                             f + "/sbBrantelHangEmpty; wait 300; " + click_at({461, 48}) + click_at({522, 48}) +
                             "await fMeasureObjectWall; wait 500; shot dialog; " + typed("eWidth", "600") +
                             typed("eHeight", "600") + typed("eDistLeft", "300") +
                             "wait 300; click fMeasureObjectWall/sbOK; await none; wait 800; status; "
                             "trigger aNeutralMode; wait 300; shot hung; design; parts "
                             "qrv_brantel_hanging_element_open; " +
                             print_and_save_steps(pdf));
    expect_clean(r);
    EXPECT_EQ(hooks(r, "state: top view").size(), 1u) << "the page opens in the plan";
    EXPECT_EQ(hooks(r, "design: qrv_brantel_hanging_element_open colour COL_A003_WIT article BRH-O rotation "
                       "0.000000 at 3000,0 size 6000,6000,5000")
                  .size(),
              1u)
        << ::testing::PrintToString(hooks(r, "design: "));
    EXPECT_EQ(hooks(r, "part: qrv_brantel_hanging_element_open at height 10000 size 6000,6000,5000").size(), 1u)
        << ::testing::PrintToString(hooks(r, "part: "));
    EXPECT_EQ(hooks(r, "status:  | ").size(), 1u) << ::testing::PrintToString(hooks(r, "status: "));
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    EXPECT_TRUE(has(expect_priced_from_seed(text), "BRH-O")) << text;
}

// A new Vardun 19 mm run behind the sliding doors, as the dialog gives it:
// the room of the README's first wardrobe (3000 mm wide), three Ostrel
// doors measured between the side walls 650 mm before the back wall, then
// the run clicked into the space behind them and typed 1800 mm wide, 100 mm
// from the left wall, against the back wall. In the run's frame the doors
// stand from -100 to 923, 888 to 1911 and 1876 to 2900 mm: the middle and
// the right door meet at 1893 mm, beyond the run's right end. The run is
// placed as the dialog showed it: 1800 mm wide at 100 mm, its modules
// (built along the doors) from its outer side at the left (19 mm into the
// run) to the one at the right (1781 mm), no gap at its right end.
TEST_F(placed_products, ANewVardun19RunBehindTheSlidingDoorsIsPlacedAsWideAsItsDialogShowed)
{
    pictures_of("vardun19_behind_doors");
    const fs::path pdf = dir.path() / "vardun19_behind_doors.pdf";
    constexpr plan_view room_plan{454.8, 56.4, 9.69};
    const auto plan = [&](double from_left, double from_back) { return room_plan.at(from_left, from_back); };
    const std::string f = "frCatInteriorNewVardun19mm1";
    const std::string run_class = "qrv_interior_new_19mm";
    const std::string module = "qrv_interior_new_19mm_module";
    const std::string room_steps = start_steps + "click ROOM_SQUARE_3500; wait 1000; click render_panel/W1; "
                                   "key SelectAll; type 3000; key Return; wait 1000; ";
    const std::string ostrel_steps = "showtab frOstrelDoors1; wait 800; click frOstrelDoors1/frDoors1/sbDoorMeasure; "
                                     "wait 500; " + click_at(plan(8, 650)) + click_at(plan(3000 - 8, 650)) +
                                     "await fSystemMeasure; wait 800; click fSystemMeasure/sbNext; wait 500; "
                                     "click fSystemMeasure/sbOK; await none; wait 800; ";
    std::string run_behind = run_steps(f, "sbInteriorPrecise", "", 1800, 100, plan(1000, 300));
    // The dialog's picture, as it stands before OK.
    const std::string ok = "click fInteriorMeasure/sbOK;";
    ASSERT_NE(run_behind.find(ok), std::string::npos);
    run_behind.insert(run_behind.find(ok), "shot run_measure; ");
    const run_result r = run(room_steps + ostrel_steps + run_behind + "trigger aTopView; wait 800; shot plan; "
                             "design; nested " + module + "; " + print_and_save_steps(pdf));
    expect_clean(r);

    std::vector<std::string> runs;
    for (const std::string& l : hooks(r, "design: " + run_class + " ")) {
        runs.push_back(l);
    }
    ASSERT_EQ(runs.size(), 1u) << ::testing::PrintToString(hooks(r, "design: "));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(runs.front(), m, std::regex(" at (-?[0-9]+),(-?[0-9]+) size ([0-9]+),")))
        << runs.front();
    EXPECT_EQ(std::stoi(m[1]), 1000) << runs.front();
    EXPECT_EQ(std::stoi(m[2]), 0) << "against the back wall: " << runs.front();
    EXPECT_EQ(std::stoi(m[3]), 18000) << runs.front();

    std::vector<std::pair<int, int>> modules;
    for (const std::string& l : hooks(r, "nested: " + module + " in " + run_class + " ")) {
        std::smatch n;
        if (std::regex_search(l, n, std::regex(" at (-?[0-9]+),-?[0-9]+,-?[0-9]+ size ([0-9]+),"))) {
            modules.emplace_back(std::stoi(n[1]), std::stoi(n[2]));
        }
    }
    std::sort(modules.begin(), modules.end());
    ASSERT_GE(modules.size(), 2u) << ::testing::PrintToString(hooks(r, "nested: "));
    // The modules' places in the room: the run stands at 100 mm.
    EXPECT_EQ(modules.front().first, 1000 + 190) << ::testing::PrintToString(modules);
    EXPECT_EQ(modules.back().first + modules.back().second, 1000 + 18000 - 190) << ::testing::PrintToString(modules);
    for (std::size_t k = 1; k < modules.size(); ++k) {
        EXPECT_EQ(modules[k].first, modules[k - 1].first + modules[k - 1].second + 190)
            << "a side of 19 mm between the modules: " << ::testing::PrintToString(modules);
    }
    // The run and its doors are ordered whole at the seed's prices: the
    // doors' segments, and the run's three sides of 19 mm (the outer ones
    // and the one between its modules).
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    const std::vector<std::string> codes = expect_priced_from_seed(text);
    EXPECT_TRUE(has(codes, "DS-OS-28-PN")) << ::testing::PrintToString(codes);
    EXPECT_TRUE(std::regex_search(text, std::regex("\\s" + std::to_string(modules.size() + 1) + " MS-STD ")))
        << text;
}

// A pair of hinged doors drawn over the whole front module of a Velmo-In
// island (one module of 1000 mm, its back row mirrored, 300 mm from the left
// and 500 mm before the back wall of the 3500 mm room), from its lower to
// its upper corner in the front view: the doors go on, and the printed
// order shows no shelf meeting a hinge nor any other error text, every
// line at the seed's prices; saved and opened again, the same order.
TEST_F(placed_products, APairOfDoorsOnAVelmoInModuleIsPlacedWithoutAShelfMeetingItsHinges)
{
    pictures_of("velmo_in_doors");
    const fs::path pdf = dir.path() / "velmo_in_doors.pdf";
    const std::string f = "frCatVelmoIn1";
    const std::string m = "qrv_velmo_in_module";
    const run_result r =
        run(start_steps + "wait 1500; click ROOM_SQUARE_3500; wait 800; showtab " + f + "; wait 800; click " + f +
            "/sbVelmoSingle; wait 500; " + click_steps("@612 210") +
            "await fInteriorMeasure; wait 800; "
            "click fInteriorMeasure/eDistLeft; key SelectAll; type 300; key Tab; "
            "click fInteriorMeasure/eDistBack; key SelectAll; type 500; key Tab; "
            "click fInteriorMeasure/eWidth; key SelectAll; type 1000; key Tab; wait 300; "
            "click fInteriorMeasure/sbOK; await none; wait 800; trigger aFrontView; wait 1000; "
            "clearstatus; click " + f + "/sbTurnDoorRegular; wait 300; " + click_steps(at(m, 0, 0.05, 0.03, 1.0)) +
            click_steps(at(m, 0, 0.95, 0.97, 1.0)) + "status; trigger aNeutralMode; wait 300; shot doors; "
            "count qrv_turning_door; nested qrv_shelf; " + print_and_save_steps(pdf));
    expect_clean(r);
    EXPECT_EQ(hooks(r, "count qrv_turning_door: 2").size(), 1u) << ::testing::PrintToString(hooks(r, "count "));
    for (const std::string& shelf : hooks(r, "nested: qrv_shelf ")) {
        EXPECT_EQ(shelf.find(" error "), std::string::npos) << shelf;
    }
    const std::string text = printed(pdf);
    expect_reprinted_alike(text);
    EXPECT_EQ(text.find("meets a hinge"), std::string::npos) << text;
    expect_priced_from_seed(text);
}


} // namespace main_placed_products_program_test
