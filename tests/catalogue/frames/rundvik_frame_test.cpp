// The Vardun 22 mm frame: every product control hands the listed product with
// its settings to the listed tool; the board menu, the record the interiors
// copy, the width combo, the two mounting pairs, the colour rows, the
// captions, and the catalogue window that builds the frame.
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/profile_color_visitor.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/rundvik_frame.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/lines/rundvik/rundvik38_line.h"
#include "catalogue/lines/rundvik/rundvik_line.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "rundvik_frame_fixture.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tests_catalogue_frames_rundvik_frame_test {

using namespace frametest;

// Dereferences the lookup's result, so it may be called only while the fixture's policies are
// built. The checks below call it when they run, not when the table is made.
const interior_info& rundvik()
{
    return *find_interior_info("rundvik");
}

// The three parameters are the flags an interior control sets. The remaining expectations are
// fixed, because they come from the frame's start state: the wish size in the width combo and the
// standard shelf distance.
setting_check interior_record(bool backpanel, bool steel, bool fixed_depth)
{
    return [=](zel::object& o, const std::string& row) {
        auto* interior = as<zel::Rundvik_interior>(&o);
        ASSERT_NE(interior, nullptr) << row;
        const zel::module_info& info = interior->get_module_info();
        EXPECT_EQ(info.has_backpanel(), backpanel) << row;
        EXPECT_EQ(info.has_steel_shelves(), steel) << row;
        EXPECT_EQ(info.has_fixed_depth_394(), fixed_depth) << row;
        EXPECT_TRUE(info.get_option_flag()) << row << ": the width it is drawn with";
        EXPECT_EQ(info.get_raster_variant(), 0) << row << ": the standard shelf distance";
        // Compares addresses: the record must point to the very policy object the lookup gives,
        // not to an equal one.
        EXPECT_EQ(info.get_interior_info_override(), &rundvik()) << row;
    };
}

// Variant 0 belongs to the item without sides and 1 to the item with sides. The line is kept as a
// name and looked up when the check runs, then compared by address.
setting_check quarter_element(int variant, const char* line)
{
    return [=](zel::object& o, const std::string& row) {
        auto* element = as<zel::quarter_element>(&o);
        ASSERT_NE(element, nullptr) << row;
        EXPECT_EQ(element->get_variant(), variant) << row;
        EXPECT_EQ(element->get_interior_info(), find_interior_info(line)) << row;
    };
}

// Type 0 is the aluminium frame and 1 the wooden front, as the rows of the two drawer-box menu
// items show.
setting_check drawer_box_front(int type)
{
    return [type](zel::object& o, const std::string& row) {
        ASSERT_NE(as<zel::drawer_box>(&o), nullptr) << row;
        EXPECT_EQ(as<zel::drawer_box>(&o)->get_front_type(), type) << row;
    };
}

// The rows of the controls both frames have, with inlaying fronts (the start state).
std::vector<product_case> shared_product_cases()
{
    // The front heights rise by a fixed step from the single drawer: 1190, then 1190 + 1230 =
    // 2420, then 2420 + 1230 = 3650. The pants drawer rack is 1190 + 4920 = 6110. Both frames run
    // these rows, so a value that changes for one line has to leave this shared table.
    return {
        {"sbFittingPanelTop", "precise", false, true, "qrv_fitting_panel",
         [](zel::object& o, const std::string& row) {
             auto* panel = as<zel::fitting_panel>(&o);
             ASSERT_NE(panel, nullptr) << row;
             EXPECT_EQ(panel->get_variant(), 2) << row;
             // The top fitting panel takes this board by itself; no board menu is involved.
             EXPECT_EQ(panel->get_board_info(), find_board_info("board_rundvik")) << row;
         }},
        {"sbCabSide", "plain", false, true, "qrv_module_side", nullptr},
        {"sbCabBackWall", "plain", true, true, "qrv_backpanel", nullptr},
        {"sbPlinth", "plain", true, true, "qrv_plinth", nullptr},
        {"sbTubeShelf", "plain", true, true, "qrv_pull_shelf",
         [](zel::object& o, const std::string& row) {
             ASSERT_NE(as<zel::pull_shelf>(&o), nullptr) << row;
             EXPECT_EQ(as<zel::pull_shelf>(&o)->get_pull_shelf_type(), 1) << row;
         }},
        {"sbInternalSideUnderShelf", "start", true, false, "qrv_module_internal_side",
         [](zel::object& o, const std::string& row) {
             // The two internal sides share their class id, tool and flags, so this property is
             // what tells the two buttons apart.
             EXPECT_FALSE(as<zel::module_internal_side>(&o)->is_between_shelf()) << row;
         }},
        {"sbInternalSideBetweenShelves", "start", true, false, "qrv_module_internal_side",
         [](zel::object& o, const std::string& row) {
             EXPECT_TRUE(as<zel::module_internal_side>(&o)->is_between_shelf()) << row;
         }},
        {"sbShelf", "plain", true, true, "qrv_shelf", shelf_type(0)},
        {"sbConstructionShelf", "plain", true, true, "qrv_shelf", shelf_type(1)},
        {"sbSteelShelf", "plain", true, true, "qrv_steel_shelf", nullptr},
        {"sbGlassShelf", "plain", true, true, "qrv_glass_shelf", nullptr},
        {"sbGlassShelfTop", "start", true, true, "qrv_glass_shelf_top", nullptr},
        {"sbQuarterShelf", "start", true, true, "qrv_quarter_rounded_shelf", nullptr},
        {"sbPullShelfTopClosed", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(1, false, 1190)},
        {"sbPullShelfTopOpenFront119", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(4, false, 1190)},
        {"sbPullShelfTopOpenFront78", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(3, false, 780)},
        {"sbPullShelfTopOpenNoFront", "start", true, true, "qrv_variable_size_pullshelf", pullshelf(2, false, 380)},
        {"sbPullShelfTopOpenNoFrontDHandle", "start", true, true, "qrv_variable_size_pullshelf",
         pullshelf(5, false, 760)},
        {"sbDrawerBox", "width", false, false, "qrv_drawer_box_variable",
         [](zel::object& o, const std::string& row) {
             // The value is the front type of the variable drawer box, a class of its own;
             // drawer_box_front() casts to drawer_box and is used for the fixed-size rows.
             EXPECT_EQ(as<zel::drawer_box_variable>(&o)->get_front_type(), 1) << row;
         }},
        {"sbSep", "width", true, true, "qrv_separation", nullptr},
        {"sbSeperation2", "width", true, true, "qrv_separation", nullptr},
        {"sbSeparation", "width", true, true, "qrv_separation", nullptr},
        {"sbDrawerBoxBlende", "plain", true, true, "qrv_drawer_box_blende", nullptr},
        {"sbDrawerBoxAlu", "plain", true, true, "qrv_drawer_box", drawer_box_front(0)},
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(1190, false)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(2420, false)},
        {"sbVariableSizeTripleDrawer", "plain", true, true, "qrv_variable_size_drawer", drawer(3650, false)},
        {"sbPantsDrawerRack", "plain", true, true, "qrv_pants_drawer_rack", drawer(6110, false)},
        {"sbVariableSizeDrawerBlende", "plain", true, false, "qrv_variable_size_drawer_blende", nullptr},
        {"sbDrawerInlay", "start", true, true, "qrv_vardrawer_inlay", nullptr},
        {"sbDrawerVariableSectionDivider", "start", true, true, "qrv_drawer_variable_section_divider", nullptr},
        {"sbDrawerFixedSectionDivider", "start", true, true, "qrv_drawer_fixed_section_divider", nullptr},
        {"sbDrawerSubModule", "start", false, false, "qrv_drawer_sub_module_v2", nullptr},
        {"sbDrawerSubModuleWithBottomShelf", "start", false, false, "qrv_drawer_sub_module",
         [](zel::object& o, const std::string& row) {
             // The flag marks the sub-module with a bottom shelf; the row above it in the table
             // has a different class id and needs no such check.
             EXPECT_TRUE(o.get_flag(zel::FLAG_DRAWER_SUB_MODULE_FOR_LOCK)) << row;
         }},
        {"sbPantsRackExtensible", "start", false, true, "qrv_pants_rack_2", nullptr},
        {"sbTieRackServetto", "start", false, true, "qrv_tie_rack", nullptr},
        {"sbExtensibleTierack", "start", false, true, "qrv_tie_rack_2", nullptr},
        {"sbWallHooks", "start", false, true, "qrv_wall_hooks", nullptr},
        {"sbShelfPantsRack", "width", false, true, "qrv_shelf_pants_rack", nullptr},
        {"sbTurnablePin", "width", false, true, "qrv_turnable_pin", nullptr},
        {"sbHanger", "start", true, true, "qrv_clothes_hanger", nullptr},
        {"sbExtensibleHanger", "width", true, true, "qrv_extendable_clothes_hanger", nullptr},
        {"sbShoeRackNew", "start", true, true, "qrv_shoe_rack_new", nullptr},
        {"sbSectionBox", "start", true, true, "qrv_section_box", section_box(0)},
        {"sbSectionBoxHorizontal2", "start", true, true, "qrv_section_box_horizontal_2high", section_box(1)},
        {"sbSectionBoxVertical", "start", true, true, "qrv_section_box_vertical", section_box(2)},
        {"sbLift", "plain", true, true, "qrv_lift", nullptr},
        {"miAluRod", "plain", true, false, "qrv_rod", with_hanger()},
        {"miLacqueredRod", "plain", true, false, "qrv_rod_lacquered", with_hanger()},
        {"sbRodLighted", "plain", true, false, "qrv_rod_led_lighted", nullptr},
        {"sbShoerackNormal", "plain", true, false, "qrv_shoe_rack", nullptr},
        {"sbShoerackRails", "plain", true, false, "qrv_shoe_rack",
         [](zel::object& o, const std::string& row) { EXPECT_EQ(as<zel::shoe_rack>(&o)->get_type(), 1) << row; }},
        {"sbShoerackShelf", "plain", true, true, "qrv_shoe_rack_shelf", nullptr},
        {"miFoldoutBedWhite", "start", false, true, "qrv_foldout_bed", nullptr},
        {"miShelfLightFront", "plain", true, true, "qrv_shelf_light",
         [](zel::object& o, const std::string& row) {
             // Both shelf light items hand over the same class with the same flags; the depth
             // position, 0 for the front and 1 for the middle, is the difference a mix-up would
             // show in.
             EXPECT_EQ(as<zel::shelf_light>(&o)->get_depth_position(), 0) << row;
         }},
        {"miShelfLightMiddle", "plain", true, true, "qrv_shelf_light",
         [](zel::object& o, const std::string& row) {
             EXPECT_EQ(as<zel::shelf_light>(&o)->get_depth_position(), 1) << row;
         }},
        {"sbLightSet", "start", true, true, "qrv_side_light_set", nullptr},
        {"sbShelfLedstrip", "start", true, true, "qrv_shelf_led_strip", nullptr},
        {"sbFileDrawer", "plain", true, false, "qrv_file_drawer", nullptr},
        {"sbFileDrawerA4", "plain", true, false, "qrv_a4_file_drawer", nullptr},
        {"sbFileDrawerShelf", "plain", true, false, "qrv_file_drawer_shelf", nullptr},
    };
}

// Every product control of the 22 mm frame with inlaying fronts (the start state).
TEST_F(rundvik_frame, EveryProductControlHandsItsProductWithItsSettingsToItsTool)
{
    TfrCatRundvik frame("frCatRundvik1");
    // The order of the interior rows carries meaning. miInteriorPreciseNormal comes after the
    // back-wall button and still expects no back panel, so a flag left over from the row before
    // would be caught. The steel item expects the fixed depth as well as the steel shelves.
    std::vector<product_case> cases = {
        {"sbInteriorPrecise", "precise", false, false, "qrv_rundvik_interior", interior_record(false, false, false)},
        {"sbInteriorBackwallPrecise", "precise", false, false, "qrv_rundvik_interior",
         interior_record(true, false, false)},
        {"miInteriorPreciseNormal", "precise", false, false, "qrv_rundvik_interior",
         interior_record(false, false, false)},
        {"miInteriorPreciseDepth394", "precise", false, false, "qrv_rundvik_interior",
         interior_record(false, false, true)},
        {"miInteriorPreciseSteel", "precise", false, false, "qrv_rundvik_interior", interior_record(false, true, true)},
        {"sbSteelShelf2", "plain", true, true, "qrv_steel_shelf", nullptr},
        {"sbShoeShelf", "start", true, true, "qrv_shoe_shelf", nullptr},
        {"miFrontAluFrame", "plain", true, true, "qrv_drawer_box", drawer_box_front(0)},
        {"miFrontWood", "plain", true, true, "qrv_drawer_box", drawer_box_front(1)},
        {"sbGlassInset", "start", true, true, "qrv_glass_inset", nullptr},
        {"miNoSides", "precise", false, false, "qrv_quarter_element", quarter_element(0, "rundvik")},
        {"miWithSides", "precise", false, false, "qrv_quarter_element", quarter_element(1, "rundvik")},
    };
    const std::vector<product_case> shared = shared_product_cases();
    // The shared rows run after the frame's own ones, on the same frame. None of the rows before
    // them changes the mounting, so the inlaying heights still hold.
    cases.insert(cases.end(), shared.begin(), shared.end());
    expect_products(frame, cases);
}

// A row of a tool hung under a shelf goes to the width tool; a row said to
// hang but placed otherwise would never find its tool.
TEST_F(rundvik_frame, TheRowsMarkedHangingAreThoseWhoseProductsHangUnderAShelf)
{
    TfrCatRundvik frame("frCatRundvik1");
    // Walks the frame's own product table instead of a list kept here, so a row added to the frame
    // is checked without a change to this test.
    for (const product_control& row : frame.products()) {
        // Rows for other tools say nothing about hanging from the start tool, and a row without a
        // make function has no product to ask.
        if (row.tool != product_tool::start || !row.make) {
            continue;
        }
        // make() returns a new object that the caller owns; the pointer deletes it at the end of
        // the round.
        std::unique_ptr<zel::object> o(row.make());
        const auto* part = dynamic_cast<const zel::interior_object*>(o.get());
        // A product that is not an interior object counts as not hanging. The comparison binds
        // tighter than the &&, so the left side is true just for an interior object whose answer
        // is 1.
        EXPECT_EQ(part && part->uses_hanging_add_handler() == 1, row.hangs_under_shelf) << row.name;
    }
}

// The measuring modes: the interior buttons hand over the frame's mode
// before the interior (2 until the frame is activated, 1 after), the board
// products ask for 3 after they are handed over; the interior menu sets none.
TEST_F(rundvik_frame, TheInteriorButtonsAndBoardProductsSetTheirMeasuringModes)
{
    TfrCatRundvik frame("frCatRundvik1");
    press(frame, "sbInteriorPrecise");
    // Built after the press because the id belongs to the object the press created. The line must
    // match in full, including the two flags.
    const std::string handed = "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 0";
    // Asserted and not just expected: position() of a missing line is the log's size, and the
    // comparison below would then mislead.
    ASSERT_TRUE(logged("precise: set_measure_mode 2"));
    EXPECT_LT(position("precise: set_measure_mode 2"), position(handed));
    // The activation changes the mode the interior buttons pass on from 2 to 1.
    frame.init_gui();
    // Drops the lines of the first press, so the mode found next can only come from the back-wall
    // button.
    forget();
    press(frame, "sbInteriorBackwallPrecise");
    EXPECT_TRUE(logged("precise: set_measure_mode 1"));
    forget();
    press(frame, "miInteriorPreciseNormal");
    // Searches for the bare call name in each line, so a mode set on another tool or with another
    // number fails as well.
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("set_measure_mode"), std::string::npos) << line;
    }

    // One choice from the board menu: the button that opens it, the item triggered, and the
    // product and board expected in the precise tool.
    struct board_case
    {
        const char* button;
        const char* item;
        const char* class_id;
        bool single_click;
        const char* board;
    };
    // The end side appears twice with different boards, which shows that a second choice replaces
    // the first. The floor panel is the one row placed without the single click.
    const board_case boards[] = {
        {"sbEndSide", "mi38mm", "qrv_end_side", true, "board_rundvik38mm"},
        {"sbEndSide", "mi18mm", "qrv_end_side", true, "board_interior18mm"},
        {"sbInteriorFittingPanel", "mi19mm", "qrv_fitting_panel", true, "board_interiornew19mm"},
        {"sbFloorPanel", "mi22mm", "qrv_floor_panel", false, "board_rundvik"},
    };
    for (const board_case& c : boards) {
        forget();
        // Pressed on purpose before the board button, so that the check at the end of the round
        // can see whether anything released it.
        frame.button("sbShelf")->setChecked(true);
        // This click only opens the menu. The product is made when an item is triggered, which is
        // why the precise tool must still be empty on the next line.
        frame.button(c.button)->click();
        EXPECT_EQ(precise.object, nullptr) << c.button << ": nothing before the board is chosen";
        // The menu is a popup opened by the click; it is put away before its item is triggered
        // from code.
        frame.pmEndSides->hide();
        frame.menu_item(c.item)->trigger();
        ASSERT_NE(precise.object, nullptr) << c.button;
        EXPECT_EQ(precise.object->class_id(), c.class_id);
        // The board interface is a base separate from the object's own, so it is reached with a
        // dynamic cast from the object.
        EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(), find_board_info(c.board))
            << c.button << " " << c.item;
        const std::string handed = "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click " +
                                   (c.single_click ? "1" : "0");
        ASSERT_TRUE(logged(handed)) << c.button;
        ASSERT_TRUE(logged("precise: set_measure_mode 3")) << c.button;
        // The reverse of the interior buttons: there the mode comes before the object, here after
        // it.
        EXPECT_GT(position("precise: set_measure_mode 3"), position(handed));
        EXPECT_TRUE(frame.button("sbShelf")->isChecked()) << c.button << ": the board products release nothing";
        // The choice is kept per class and read without a frame; it stays after the product is
        // handed over.
        EXPECT_EQ(TfrCatRundvik::chosen_board(), find_board_info(c.board));
    }
    // The top fitting panel keeps the Rundvik board whatever was chosen last.
    forget();
    // Pressed straight after a round of board choices; the expected board is named here and not
    // read from chosen_board().
    press(frame, "sbFittingPanelTop");
    EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(), find_board_info("board_rundvik"));
}

// The rounded element's items of both frames release every button and turn
// the precise tool by a quarter once the element is handed over; they set no
// measuring mode, so the tool keeps its own.
TEST_F(rundvik_frame, TheRoundedElementItemsTurnThePreciseToolByAQuarter)
{
    // Both frames exist at once and share the fixture's tools, so each round starts with forget()
    // to keep one frame's object from being taken for the other's.
    TfrCatRundvik vardun22("frCatRundvik1");
    TfrCatRundvik38 vardun38("frCatRundvik381");
    // The item with sides has a different name in each frame, miWithSides in the first and
    // miWithSides22mm in the second, while miNoSides is common to both.
    const std::pair<TfrCatRundvik*, const char*> cases[] = {
        {&vardun22, "miNoSides"}, {&vardun22, "miWithSides"}, {&vardun38, "miNoSides"}, {&vardun38, "miWithSides22mm"}};
    for (const auto& [frame, item] : cases) {
        const std::string row = frame->objectName().toStdString() + " " + item;
        forget();
        // A pressed button is needed first; otherwise the release checked at the end of the round
        // would pass without anything having happened.
        frame->button("sbShelf")->setChecked(true);
        ASSERT_TRUE(frame->menu_item(item)->isVisible()) << row;
        frame->menu_item(item)->trigger();
        ASSERT_NE(precise.object, nullptr) << row;
        const std::string handed = "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 0";
        ASSERT_TRUE(logged(handed)) << row;
        // The same rule as for the measuring modes applies: assert that the line exists before
        // comparing its place.
        ASSERT_TRUE(logged("precise: set_turn_mode 1")) << row;
        EXPECT_GT(position("precise: set_turn_mode 1"), position(handed)) << row;
        for (const std::string& line : log) {
            EXPECT_EQ(line.find("set_measure_mode"), std::string::npos) << row << ": " << line;
        }
        // This differs from the board products, which leave the frame's buttons as they are.
        EXPECT_FALSE(frame->button("sbShelf")->isChecked()) << row;
    }
}

// The record keeps the flags of the last interior control.
TEST_F(rundvik_frame, TheRecordKeepsTheFlagsOfTheLastInteriorControlForTheNext)
{
    TfrCatRundvik frame("frCatRundvik1");
    // The frame holds one record that its interior controls change and each new interior copies.
    // The steps below follow the record through four controls and look for flags left over from
    // the previous one.
    press(frame, "sbInteriorBackwallPrecise");
    EXPECT_TRUE(frame.module_info().has_backpanel());
    press(frame, "miInteriorPreciseNormal");
    // Read from the handed-over interior and not from the frame, so it also proves that the reset
    // happened before the copy was made.
    EXPECT_FALSE(as<zel::interior>(precise.object.get())->get_module_info().has_backpanel());
    press(frame, "miInteriorPreciseSteel");
    // The steel item sets two flags, the steel shelves and the fixed depth; the plain interior
    // button must clear both.
    EXPECT_TRUE(frame.module_info().has_steel_shelves());
    EXPECT_TRUE(frame.module_info().has_fixed_depth_394());
    press(frame, "sbInteriorPrecise");
    EXPECT_FALSE(frame.module_info().has_steel_shelves());
    EXPECT_FALSE(frame.module_info().has_fixed_depth_394());
    // An interior made earlier keeps its own copy.
    std::unique_ptr<zel::object> first(precise.object.release());
    // The interior was released from the tool, so the test owns it. The office distance writes -1
    // into the frame's record, while the interior, copied when the record still held 0, must go on
    // showing 0.
    frame.rbOfficeDistance->click();
    EXPECT_EQ(frame.module_info().get_raster_variant(), -1);
    EXPECT_EQ(as<zel::interior>(first.get())->get_module_info().get_raster_variant(), 0);
    // Back to the standard distance: the radio buttons work in both directions, and 0 returns to
    // the record.
    frame.rbStdDistance->click();
    EXPECT_EQ(frame.module_info().get_raster_variant(), 0);
}

// After construction the standard distance is chosen although the form's
// default is the office one.
TEST_F(rundvik_frame, TheStandardShelfDistanceIsChosenAtFirst)
{
    TfrCatRundvik frame("frCatRundvik1");
    // The button and the record are checked together, because a checked button alone would not
    // show that the record had followed it.
    EXPECT_TRUE(frame.rbStdDistance->isChecked());
    EXPECT_FALSE(frame.rbOfficeDistance->isChecked());
    EXPECT_EQ(frame.module_info().get_raster_variant(), 0);
}

// Either pair chooses for both, in both frames; the four open pull shelves only with inlaying fronts.
TEST_F(rundvik_frame, EitherMountingPairChoosesForBothAndTheOpenPullShelvesFollow)
{
    // One frame of each line, checked with the same sequence; the mounting pairs are members of
    // the base class and so are reached in both.
    TfrCatRundvik vardun22("frCatRundvik1");
    TfrCatRundvik38 vardun38("frCatRundvik381");
    // Holds a pointer to a member and not to a button, so that one table can be applied to either
    // frame.
    struct mounting_case
    {
        QRadioButton* TfrCatRundvik::*radio;
        bool onlaying;
    };
    // The sequence alternates between the pairs. After the shelf pair has chosen onlaying, the
    // fifth row, the sixth clicks the other pair's onlaying button, which is already checked by
    // then, and the state must hold. The last click puts the frame back to inlaying.
    const mounting_case cases[] = {
        {&TfrCatRundvik::rbOnlaying, true},       {&TfrCatRundvik::rbInlaying, false},
        {&TfrCatRundvik::rbShelfOnlaying, true},  {&TfrCatRundvik::rbShelfInlaying, false},
        {&TfrCatRundvik::rbShelfOnlaying, true},  {&TfrCatRundvik::rbOnlaying, true},
        {&TfrCatRundvik::rbInlaying, false},
    };
    // The cast gives both entries of the list the same pointer type, which the braces need to
    // deduce one.
    for (TfrCatRundvik* frame : {&vardun22, static_cast<TfrCatRundvik*>(&vardun38)}) {
        for (const mounting_case& c : cases) {
            QRadioButton* radio = frame->*c.radio;
            // A real click instead of setChecked, so that whatever the frame attaches to a user's
            // click runs as well.
            radio->click();
            const std::string what = frame->objectName().toStdString() + " " + radio->objectName().toStdString();
            EXPECT_EQ(frame->rbOnlaying->isChecked(), c.onlaying) << what;
            EXPECT_EQ(frame->rbShelfOnlaying->isChecked(), c.onlaying) << what;
            EXPECT_EQ(frame->rbInlaying->isChecked(), !c.onlaying) << what;
            EXPECT_EQ(frame->rbShelfInlaying->isChecked(), !c.onlaying) << what;
            // These four have an open front and must be disabled with onlaying fronts. In the
            // shared table they carry the variants 2 to 5, while the closed one has variant 1.
            for (const char* open : {"sbPullShelfTopOpenNoFront", "sbPullShelfTopOpenFront78",
                                     "sbPullShelfTopOpenNoFrontDHandle", "sbPullShelfTopOpenFront119"}) {
                EXPECT_EQ(frame->button(open)->isEnabled(), !c.onlaying) << what << " " << open;
            }
            // Checked after every click, so the closed shelf must stay available with both kinds
            // of mounting.
            EXPECT_TRUE(frame->button("sbPullShelfTopClosed")->isEnabled()) << what;
        }
    }
}

// Onlaying fronts give the drawers and the closed and 119 pull shelves their onlaying heights.
TEST_F(rundvik_frame, OnlayingFrontsGiveTheDrawersTheirOnlayingHeights)
{
    TfrCatRundvik frame("frCatRundvik1");
    // The mounting has to be chosen before the presses, since a product takes its front height
    // when it is made.
    frame.rbOnlaying->click();
    struct height_case
    {
        const char* control;
        int front;
        bool onlaying;
    };
    // The onlaying heights start at 1880 and rise by 960: 1880, 2840, 3800. The pants drawer rack
    // adds the same 4920 as with inlaying fronts: 1880 + 4920 = 6800.
    const height_case cases[] = {
        {"sbVariableSizeSingleDrawer", 1880, true}, {"sbVariableSizeDoubleDrawer", 2840, true},
        {"sbVariableSizeTripleDrawer", 3800, true}, {"sbPantsDrawerRack", 6800, true},
        {"sbPullShelfTopClosed", 1880, true},
    };
    for (const height_case& c : cases) {
        forget();
        press(frame, c.control);
        // Asks handed_over() because the tools differ: the drawers go to the plain tool and the
        // closed pull shelf to the start tool. The pull shelf passes the cast because it derives
        // from the drawer class.
        auto* d = as<zel::variable_size_drawer>(handed_over().second);
        ASSERT_NE(d, nullptr) << c.control;
        EXPECT_EQ(d->get_front_height(), c.front) << c.control;
        EXPECT_EQ(d->is_onlaying(), c.onlaying) << c.control;
    }
}

// The width combo: the line's widths in millimetres, then the wish size, chosen.
TEST_F(rundvik_frame, TheWidthComboListsTheLineWidthsAndTheWishSize)
{
    TfrCatRundvik frame("frCatRundvik1");
    QComboBox* combo = frame.cbModuleWidths;
    QStringList items;
    // The rows are joined into one text, so a missing, extra or misplaced width shows in a single
    // comparison.
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    // Eight widths and the wish size make nine rows, with the wish size at index 8. Its key stands
    // for its text because no translation is loaded.
    EXPECT_EQ(items.join(",").toStdString(), "350,368,450,550,564,700,900,1200,UITAB_CABINET_WISHSIZE");
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
    EXPECT_TRUE(frame.module_info().get_option_flag());

    // Row 2 is "450", which the record stores as 4500, so the record's width is in tenths of a
    // millimetre.
    combo->setCurrentIndex(2);
    // setCurrentIndex does not send activated, so the signal is emitted by hand, as a user's
    // choice would send it.
    emit combo->activated(2);
    EXPECT_EQ(host.neutral_calls, 1) << "the placing in progress ends first";
    EXPECT_EQ(frame.module_info().get_width(), 4500);
    // The flag stands for the wish size: a width taken from the list clears it and the last row
    // sets it.
    EXPECT_FALSE(frame.module_info().get_option_flag());
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
    EXPECT_TRUE(frame.module_info().get_option_flag());
    EXPECT_EQ(frame.module_info().get_width(), 4500) << "the wish size keeps the width";
    // Row 5 is "700". It leaves the wish size once more, so that the refill below has a choice to
    // undo.
    combo->setCurrentIndex(5);
    emit combo->activated(5);
    EXPECT_FALSE(frame.module_info().get_option_flag());

    // A language change and the activation fill the list again: the wish size,
    // and no placing is ended by it.
    const int neutral = host.neutral_calls;
    // Counted before the refill and compared after both calls, so neither the language change nor
    // the activation may end a placing in progress.
    frame.translate();
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
    EXPECT_TRUE(frame.module_info().get_option_flag());
    frame.init_gui();
    EXPECT_EQ(host.neutral_calls, neutral);
}

// Classes and tools the catalogue does not have yet leave their controls hidden;
// a width tool offered shows the controls placed with it.
TEST_F(rundvik_frame, ControlsWithoutTheirClassOrToolStayHiddenAndSaySoWhenReached)
{
    // Must be cleared before the frame is built. The tool is put back further down, and a new
    // frame is built there to see the controls return.
    collection.measure_width = nullptr;
    {
        TfrCatRundvik frame("frCatRundvik1");
        // Two kinds of button are listed together. Five of them wait for the width tool and come
        // back in the second half; the roof, the steel shelf and the shoe drawer are not among
        // those.
        for (const char* hidden :
             {"sbInteriorRoof",
              "sbDrawerBox", "sbSep", "sbShelfPantsRack", "sbTurnablePin", "sbExtensibleHanger", "sbSteelShelf",
              "sbShoeDrawer"}) {
            // Uses isHidden() because the frame itself is never shown: isVisible() would be false
            // for each button, whether hidden on purpose or not.
            EXPECT_TRUE(frame.button(hidden)->isHidden()) << hidden;
        }
        // These must stay although the width tool is missing, which shows that its absence hides
        // just the controls that depend on it.
        for (const char* shown : {"sbInteriorPrecise", "sbEndSide", "sbExtendedRoof", "sbShelf", "sbRod", "sbFoldoutBed",
                                  "sbVariableSizeSingleDrawer", "sbShelfLight", "sbLightAccessories",
                                  "sbQuarterElement", "sbQuarterShelf", "sbFillingShelves"}) {
            EXPECT_FALSE(frame.button(shown)->isHidden()) << shown;
        }
        EXPECT_TRUE(frame.pcCabParts->isTabVisible(frame.pcCabParts->indexOf(frame.tsModuleFilling)))
            << "the filling buttons have their tool";
        // Calls place_product directly, since the button of such a row is hidden. It has to throw,
        // and the message must name the control so that the row can be found.
        try {
            // The null is the make function: a row whose product cannot be created.
            const product_control unbuilt{"sbShoeDrawer", product_tool::precise, false, false, nullptr, false};
            frame.place_product(unbuilt, nullptr);
            // Reached when nothing was thrown. The macro records a failure without throwing, so
            // the handler below does not swallow it.
            ADD_FAILURE() << "a product without its class was placed";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("sbShoeDrawer"), std::string::npos) << e.what();
        }
        // The exception must come before any tool is touched, so no tool may hold an object
        // afterwards.
        EXPECT_EQ(handed_over().second, nullptr);
    }
    // The first frame is gone by now. The new one is built with the width tool present and must
    // show the five controls that wait for it.
    collection.measure_width = &width;
    TfrCatRundvik frame("frCatRundvik1");
    for (const char* shown : {"sbDrawerBox", "sbSep", "sbShelfPantsRack", "sbTurnablePin", "sbExtensibleHanger"}) {
        EXPECT_FALSE(frame.button(shown)->isHidden()) << shown;
    }
}

// Each filling button installs the module filling tool with its kind.
TEST_F(rundvik_frame, TheFillingButtonsInstallTheModuleFillingToolWithTheirKinds)
{
    TfrCatRundvik frame("frCatRundvik1");
    // The buttons differ only in the number they give to one shared tool, so name and number must
    // stay paired as listed.
    const std::pair<const char*, int> buttons[] = {{"sbFillingShelves", 1},
                                                   {"sbFillingHighHang", 2},
                                                   {"sbFillingDoubleHang", 3},
                                                   {"sbFillingShelvesHang", 4},
                                                   {"sbFillingDrawersShelves", 5}};
    for (const auto& [name, kind] : buttons) {
        forget();
        frame.button(name)->click();
        // Compares addresses: the handler must be the one shared filling tool, not another tool of
        // the same class.
        EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::interiors::module_filling_tool()) << name;
        EXPECT_EQ(zel::interiors::module_filling_tool().get_filling_kind(), kind) << name;
        // A filling button changes the mouse tool and hands no object to a placing tool.
        EXPECT_EQ(handed_over().second, nullptr) << name << ": no product placed";
    }
    // The order matters: the dispatch was last given the shared filling tool, so the host goes
    // back to neutral first, and the change tools are released after that.
    host.neutral_mode();
    zel::interiors::release_object_change_tools();
}

// A product button keeps itself pressed and releases the frame's others, but
// not the grips frame's; a menu item releases every button of the frame.
TEST_F(rundvik_frame, APressReleasesTheFramesOtherButtonsButNotTheGripFrames)
{
    TfrCatRundvik frame("frCatRundvik1");
    // Takes the first tool button found inside the grips frame; which one does not matter, as it
    // stands for a button that belongs to the nested frame.
    auto* grip = frame.frGripsAndStrips1->findChild<QToolButton*>();
    ASSERT_NE(grip, nullptr);
    // setChecked has no effect on a button that is not checkable, so the button is made checkable
    // first.
    grip->setCheckable(true);
    grip->setChecked(true);
    // Two buttons are pressed beforehand, one in each frame: the plinth must be released by the
    // click and the grip must not.
    frame.button("sbPlinth")->setChecked(true);
    frame.button("sbShelf")->click();
    EXPECT_TRUE(frame.button("sbShelf")->isChecked());
    EXPECT_FALSE(frame.button("sbPlinth")->isChecked());
    EXPECT_TRUE(grip->isChecked());
    // A menu item has no button of its own to keep pressed, so even the shelf button just clicked
    // is released, while the grip still stays.
    frame.menu_item("miAluRod")->trigger();
    EXPECT_FALSE(frame.button("sbShelf")->isChecked());
    EXPECT_TRUE(grip->isChecked());
}

// A fold-out bed whose colour the catalogue lacks keeps its own and the key is logged.
TEST_F(rundvik_frame, AFoldoutBedWithoutItsColourKeepsItsOwnAndTheKeyIsLogged)
{
    // Registers black alone. White is left out on purpose, so the first bed asks for a colour that
    // is not there and the second for one that is.
    const refcount_ptr<zel::object_color> black = colour_in("COL_STD_BLACK", "UI_BLACK");
    refcount_ptr<zel::color_group> allowed(new zel::color_group("FOLDOUT_BED_ALLOWED_COLORS"));
    allowed->add_color(black, 0);
    // Stored under the key of the bed's allowed colours before the frame is built. The
    // repositories are global, and the fixture clears them when the test ends.
    zel::get_color_group_repos()["FOLDOUT_BED_ALLOWED_COLORS"] = allowed;
    TfrCatRundvik frame("frCatRundvik1");
    std::ostringstream errors;
    // The log is redirected around the one press that should complain. It is set back to null at
    // once, because the debug object holds a pointer to this local stream.
    get_debug().set_stream(&errors);
    press(frame, "miFoldoutBedWhite");
    get_debug().set_stream(nullptr);
    ASSERT_NE(start.object, nullptr);
    // The expected colour comes from a freshly made bed instead of a name written here. That bed
    // is gone at the end of the statement, but the reference-counted pointer keeps the colour
    // alive.
    const refcount_ptr<zel::object_color> own = zel::foldout_bed(&catalogue_translations).get_color();
    EXPECT_EQ(start.object->get_color().get(), own.get());
    EXPECT_NE(errors.str().find("COL_STD_WHITE"), std::string::npos) << errors.str();
    forget();
    // The counterpart: a colour that is present reaches the bed, so the first result was not a
    // colour that is never set.
    press(frame, "miFoldoutBedBlack");
    ASSERT_NE(start.object, nullptr);
    EXPECT_EQ(start.object->get_color().get(), black.get());
}

// The colour rows: the first group shows at once; an unknown group leaves the
// swatches empty and a click does nothing; the activation shows the first
// group again, in the list and in the swatches; the profile colours arm the
// colouring tool with a profile visitor.
TEST_F(rundvik_frame, TheColourRowsShowTheirGroupsAndArmTheColouringTool)
{
    // The groups are registered before the frame is built, since the first group's swatches must
    // be there right after construction.
    const refcount_ptr<zel::object_color> decor = colour_in("COL_DECOR", "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE");
    colour_in("COL_OFFICE", "OFFICE_KLEUREN");
    const refcount_ptr<zel::object_color> profile = colour_in("PROF_ALU", "VARDUN_INTERIOR_PROFILES");
    TfrCatRundvik frame("frCatRundvik1");
    ASSERT_NE(frame.cabinet_colors.panel, nullptr);
    // The lists hold all their entries even though only a few groups are registered; a missing
    // group shows when it is selected, not in the count.
    EXPECT_EQ(frame.cabinet_colors.list->count(), 6);
    EXPECT_EQ(frame.drawerbox_colors.list->count(), 12);
    EXPECT_EQ(frame.backwall_colors.list->count(), 9);
    EXPECT_EQ(frame.drawerbox_colors.panel, nullptr) << "no drawer-box group is known here";

    // The office colours (third), then an unknown group (second).
    frame.cabinet_colors.list->setCurrentRow(2);
    // The selection handler is called directly after the row is set, so the test runs the reaction
    // to a choice without depending on mouse events.
    frame.lbColorGroupSelect(frame.cabinet_colors);
    ASSERT_NE(frame.cabinet_colors.panel, nullptr);
    // Coming from a group that had swatches, the panel must go away; the old swatches may not stay
    // beside the name of a group that has none.
    frame.cabinet_colors.list->setCurrentRow(1);
    frame.lbColorGroupSelect(frame.cabinet_colors);
    EXPECT_EQ(frame.cabinet_colors.panel, nullptr);
    // Row -1 means that no entry is current. The handler has to accept it, as an index taken
    // straight from the list would lie outside the groups.
    frame.cabinet_colors.list->setCurrentRow(-1);
    frame.lbColorGroupSelect(frame.cabinet_colors);
    EXPECT_EQ(frame.cabinet_colors.panel, nullptr) << "no entry chosen: nothing changes";

    // Moves away from the first group, so the activation has something to undo.
    frame.cabinet_colors.list->setCurrentRow(2);
    frame.lbColorGroupSelect(frame.cabinet_colors);
    frame.init_gui();
    EXPECT_EQ(frame.cabinet_colors.list->currentRow(), 0);
    ASSERT_NE(frame.cabinet_colors.panel, nullptr);
    // The first button in the new panel is enough, as the group was given a single colour.
    auto* swatch = frame.cabinet_colors.panel->findChild<QToolButton*>();
    ASSERT_NE(swatch, nullptr);
    swatch->click();
    EXPECT_EQ(colour.color.get(), decor.get()) << "the swatches are the first group's";
    // The activation also brings the accessories sheet to the front.
    EXPECT_EQ(frame.pcCabParts->currentWidget(), frame.tsAccessories);

    ASSERT_NE(frame.profile_colors.panel, nullptr);
    auto* profile_swatch = frame.profile_colors.panel->findChild<QToolButton*>();
    ASSERT_NE(profile_swatch, nullptr);
    // The profile swatch gives the colouring tool a visitor instead of a colour; its class shows
    // that it works on the profiles.
    profile_swatch->click();
    EXPECT_NE(dynamic_cast<zel::doors::profile_color_visitor*>(colour.visitor.get()), nullptr);
    EXPECT_TRUE(logged("host: set_mouse_handler"));
}

// The captions: plain and composed hints, lower-cased items, sheet and radio texts.
TEST_F(rundvik_frame, TheCaptionsComeFromTheirKeysWithTheFixedSeparators)
{
    // The translations are global. They are emptied first so that only the two entries below have
    // texts and every other caption shows its key.
    catalogue_translations.clear();
    // The stored texts start with a capital or are in capitals, so the items must lower them:
    // "Centre" becomes "centre" and "FRONT" becomes "front".
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("GT_CENTER", "Midden", "Centre", "Mitte", "Centre", "Centro", "Centro"));
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("GT_FRONT", "VOOR", "FRONT", "VORNE", "AVANT", "DAVANTI", "DELANTE"));
    catalogue_translations.set_language("English");
    TfrCatRundvik frame("frCatRundvik1");
    // Runs the relabelling after the dictionary is filled and the language is set; the captions
    // read below are the result.
    frame.translate();
    const auto tip = [&frame](const char* control) { return frame.button(control)->toolTip().toStdString(); };
    const auto item = [&frame](const char* name) { return frame.menu_item(name)->text().toStdString(); };
    // The texts are read while the table is being built, so a later change to the frame does not
    // reach it. The rows cover the plain hints, the hints with brackets or a dash, and the
    // captions outside the tool tips.
    const std::pair<std::string, std::string> cases[] = {
        {tip("sbSteelShelf"), "ODN_STEEL_SHELF (Max. 1180 mm GT_WIDTH, 394 mm GT_DEPTH)"},
        {tip("sbSteelShelf2"), "ODN_STEEL_SHELF (Max. 1180 mm GT_WIDTH, 394 mm GT_DEPTH)"},
        {tip("sbGlassShelf"), "ODN_GLASS_SHELF (Max. 900 mm GT_WIDTH)"},
        {tip("sbDrawerBoxAlu"), "ODN_DRAWERBOX (ODN_DRAWERBOX_ALUFRAME)"},
        {tip("sbVariableSizeSingleDrawer"), "ODN_VARIABLE_SIZE_DRAWER H1"},
        {tip("sbVariableSizeTripleDrawer"), "ODN_VARIABLE_SIZE_DRAWER H3"},
        {tip("sbSectionBox"), "ODN_SECTION_BOX - GT_HORIZONTAL, ODN_SECTION_ROWS"}, // the rows: 3
        {tip("sbSectionBoxVertical"), "ODN_SECTION_BOX - GT_VERTICAL"},
        {tip("sbLightAccessories"), "UITAB_ACCESSORIES (PRN_ORDER_LIGHTING)"},
        {tip("sbInternalSideBetweenShelves"), "ODN_MODULE_SIDE"},
        {tip("sbInternalSideUnderShelf"), "ODN_MODULE_SIDE_UNDER_SHELF"},
        {tip("sbFloorPanel"), "ODN_FLOOR_PANEL"},
        {tip("sbWallHooks"), "ACC_PANEL_HOOKS"},
        {tip("sbFillingShelves"), "UITAB_FILLING_SHELVES"},
        {tip("sbFillingHighHang"), "UITAB_FILLING_HIGH_HANG"},
        {tip("sbFillingDoubleHang"), "UITAB_FILLING_DOUBLE_HANG"},
        {tip("sbFillingShelvesHang"), "UITAB_FILLING_SHELVES_HANG"},
        {frame.sbMatchDoors->toolTip().toStdString(), "UITAB_MATCHDOORS"},
        {item("miShelfLightMiddle"), "centre"},
        {item("miShelfLightFront"), "front"},
        {item("miFoldoutBedWhite"), "COL_STD_WHITE"},
        {item("miInteriorPreciseDepth394"), "UITAB_CABINET_PRECISE_DEPTH394"},
        {frame.rbOnlaying->text().toStdString(), "GT_ONLAYING"},
        {frame.rbShelfInlaying->text().toStdString(), "GT_INLAYING"},
        {frame.rbStdDistance->text().toStdString(), "362 mm"},
        {item("mi38mm"), "38 mm"},
        {frame.lblInterior->text().toStdString(), "UITAB_CABINET"},
        {frame.pcCabParts->tabText(frame.pcCabParts->indexOf(frame.tsAccessories)).toStdString(), "UITAB_COMPONENTS"},
        {frame.lbAccessories->item(4)->text().toStdString(), "PRN_ORDER_LIGHTING"},
    };
    for (const auto& [shown, wanted] : cases) {
        EXPECT_EQ(shown, wanted);
    }
    // Every product button the form shows names its product in its tool tip.
    for (const QToolButton* b : frame.findChildren<QToolButton*>()) {
        // The search goes through nested widgets too, so the filter on the name and on the hidden
        // state decides which buttons must explain themselves. Hidden ones may go without a tip.
        if (b->objectName().startsWith("sb") && !b->isHidden()) {
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString() << " " << b->text().toStdString();
        }
    }
    // The drawer-box items follow the language each time a menu opens.
    frame.menu_item("miFrontWood")->setText("old");
    // The item was given a false text first, so finding the right one afterwards proves that
    // opening the menu wrote it. Opening the interior menu is enough to refresh the drawer-box
    // item.
    frame.pmInteriorPrecise->popup(QPoint(0, 0));
    frame.pmInteriorPrecise->hide();
    EXPECT_EQ(item("miFrontWood"), "ODN_DRAWERBOX_WOOD");
    // Leaves the global dictionary empty, so tests that expect keys as texts still find them.
    catalogue_translations.clear();
}

// The catalogue window builds the Vardun 22 mm frame as this frame.
TEST_F(rundvik_frame, TheCatalogueWindowBuildsTheVardun22Frame)
{
    // Builds the window through the catalogue's own entry point, so the test sees the class the
    // window really chooses and not one made here.
    create_catalogue_window();
    ASSERT_NE(fFrameCats, nullptr);
    auto* frame = dynamic_cast<TfrCatRundvik*>(fFrameCats->frCatRundvik1.get());
    // An expectation and not an assertion, so a wrong class still lets the test go on to release
    // the window.
    EXPECT_NE(frame, nullptr);
    EXPECT_EQ(fFrameCats->frCatRundvik1->objectName().toStdString(), "frCatRundvik1");
    release_catalogue_window();
}

// The 38 mm frame's interior buttons set the back panel and open the board
// variants; each variant is its class, sized by its own line (the record's
// policy too, since the record's policy sizes the interior), with the frame's
// measuring mode, and releases the frame's buttons.
TEST_F(rundvik_frame, TheVardun38BoardVariantsPlaceTheirClassSizedByTheirOwnLine)
{
    TfrCatRundvik38 frame("frCatRundvik381");
    // The mode belongs to the class and is read without a frame; the activation sets it to 1,
    // which the rounds below expect in the log.
    frame.init_gui();
    EXPECT_EQ(TfrCatRundvik38::precise_measure_mode(), 1);
    struct variant_case
    {
        const char* button;
        const char* item;
        const char* class_id;
        const char* policy;
        bool backpanel;
    };
    // The class follows the shelves: 38 mm shelves give qrv_rundvik38_interior and 22 mm shelves
    // give qrv_rundvik_interior. The policy depends on both thicknesses. The back panel comes from
    // the button alone, as the last two rows show with the same item and opposite values.
    const variant_case cases[] = {
        {"sbInteriorPrecise", "mi22mmSides38mmShelves", "qrv_rundvik38_interior", "rundvik38", false},
        {"sbInteriorBackwallPrecise", "mi38mmSides38mmShelves", "qrv_rundvik38_interior", "rundvik3838", true},
        {"sbInteriorBackwallPrecise", "mi38mmSides22mmShelves", "qrv_rundvik_interior", "rundvik2238", true},
        {"sbInteriorPrecise", "mi38mmSides22mmShelves", "qrv_rundvik_interior", "rundvik2238", false},
    };
    for (const variant_case& c : cases) {
        const std::string row = std::string(c.button) + " " + c.item;
        forget();
        frame.button("sbShelf")->setChecked(true);
        // The click stores the back panel and opens the menu; the interior is made when the item
        // is triggered, so the flag must survive in between.
        frame.button(c.button)->click();
        EXPECT_EQ(precise.object, nullptr) << row << ": nothing before a variant is chosen";
        // isVisible() works here because the menu is a window of its own and does not depend on
        // the frame being shown.
        EXPECT_TRUE(frame.pmSideVariants->isVisible()) << row;
        frame.pmSideVariants->hide();
        frame.menu_item(c.item)->trigger();
        ASSERT_NE(precise.object, nullptr) << row;
        EXPECT_EQ(precise.object->class_id(), c.class_id) << row;
        auto* interior = as<zel::interior>(precise.object.get());
        ASSERT_NE(interior, nullptr) << row;
        // The policy is checked twice, on the interior and in its copied record. Setting one of
        // them alone would give the right class with the wrong sizes.
        EXPECT_EQ(interior->get_interior_info(), find_interior_info(c.policy)) << row;
        const zel::module_info& info = interior->get_module_info();
        EXPECT_EQ(info.get_interior_info_override(), find_interior_info(c.policy)) << row;
        EXPECT_EQ(info.has_backpanel(), c.backpanel) << row;
        // The variants set neither steel shelves nor the fixed depth, which belong to menu items
        // that the 22 mm frame has.
        EXPECT_FALSE(info.has_steel_shelves()) << row;
        EXPECT_FALSE(info.has_fixed_depth_394()) << row;
        const std::string handed = "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 0";
        ASSERT_TRUE(logged(handed)) << row;
        ASSERT_TRUE(logged("precise: set_measure_mode 1")) << row;
        // The mode must reach the tool before the interior does, as with the 22 mm frame's
        // interior buttons.
        EXPECT_LT(position("precise: set_measure_mode 1"), position(handed)) << row;
        EXPECT_FALSE(frame.button("sbShelf")->isChecked()) << row << ": a variant releases the frame's buttons";
    }
    // The 22 mm frame has no variants menu; its interior button places at once.
    TfrCatRundvik vardun22("frCatRundvik1");
    // The base class has the menu pointer but leaves it null, so code shared by both frames has to
    // test it before use.
    EXPECT_EQ(vardun22.pmSideVariants, nullptr);
    EXPECT_EQ(vardun22.menu_item("mi22mmSides38mmShelves"), nullptr);
}

// The 38 mm frame keeps its own chosen board; a board menu closed without a
// choice makes nothing; the drawers take the 38 mm line's front heights.
TEST_F(rundvik_frame, TheVardun38BoardMenuAndDrawersFollowItsOwnLine)
{
    TfrCatRundvik38 frame("frCatRundvik381");
    // Remembered before anything is chosen in the 38 mm frame. It is compared with itself later,
    // so it does not matter what an earlier test chose.
    const board_info* board22 = TfrCatRundvik::chosen_board();
    frame.button("sbEndSide")->click();
    frame.pmEndSides->hide();
    frame.menu_item("mi38mm")->trigger();
    ASSERT_NE(precise.object, nullptr);
    EXPECT_EQ(precise.object->class_id(), "qrv_end_side");
    EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(),
              find_board_info("board_rundvik38mm"));
    EXPECT_TRUE(logged("precise: set_measure_mode 3"));
    EXPECT_EQ(TfrCatRundvik38::chosen_board(), find_board_info("board_rundvik38mm"));
    // The chosen board is kept once for each frame class; choosing in one frame must not move the
    // other's.
    EXPECT_EQ(TfrCatRundvik::chosen_board(), board22) << "the 22 mm frame's board is its own";
    forget();
    // Opens the menu and closes it again without an item. No product may follow, and the last
    // chosen board must remain.
    frame.button("sbFloorPanel")->click();
    frame.pmEndSides->hide();
    EXPECT_EQ(precise.object, nullptr) << "closed without a choice: no floor panel";
    EXPECT_EQ(TfrCatRundvik38::chosen_board(), find_board_info("board_rundvik38mm"));
    // The chosen board is the 38 mm one at this point, yet the top panel must still get
    // board_rundvik. This shows that it does not read the choice.
    press(frame, "sbFittingPanelTop");
    ASSERT_NE(precise.object, nullptr);
    EXPECT_EQ(dynamic_cast<has_board_info*>(precise.object.get())->get_board_info(), find_board_info("board_rundvik"));

    // The expected heights are asked from the line and not written as numbers, so the test follows
    // the policy if its values change.
    const interior_info& line = *find_interior_info("rundvik38");
    struct drawer_case
    {
        const char* control;
        bool onlaying;
        int front;
    };
    // The constant 4920 is the pants drawer rack's addition to the lowest front, the same as in
    // the other frame: there 1190 + 4920 = 6110 and 1880 + 4920 = 6800.
    const drawer_case drawers[] = {
        {"sbVariableSizeSingleDrawer", false, line.get_drawer_min_height(false)},
        {"sbVariableSizeTripleDrawer", true, line.get_drawer_step_height(true)},
        {"sbPantsDrawerRack", true, line.get_drawer_min_height(true) + 4920},
        {"sbPullShelf", true, line.get_drawer_min_height(true)},
        {"sbPullShelf", false, line.get_drawer_min_height(false)},
    };
    for (const drawer_case& c : drawers) {
        // Sets the mounting directly instead of through the radio buttons. It must come before the
        // press, because the front height is taken when the product is made.
        frame.set_onlaying(c.onlaying);
        forget();
        // sbPullShelf is hidden in this frame, but a click from code still reaches a hidden
        // button.
        press(frame, c.control);
        auto* d = as<zel::variable_size_drawer>(plain.object.get());
        ASSERT_NE(d, nullptr) << c.control;
        EXPECT_EQ(d->get_front_height(), c.front) << c.control;
        EXPECT_EQ(d->is_onlaying(), c.onlaying) << c.control;
    }
}

// The 38 mm frame's own colour groups, lighting key and variant captions,
// which follow the language each time the menu opens.
TEST_F(rundvik_frame, TheVardun38ColourGroupsAndCaptionsAreItsOwn)
{
    // Registered before the frame is built, under the first group of the 38 mm frame; the swatch
    // pressed below must carry this colour.
    const refcount_ptr<zel::object_color> decor = colour_in("COL_DECOR38", "RUNDVIK38_INTERIOR_DECOR");
    catalogue_translations.clear();
    catalogue_translations.set_language("English");
    TfrCatRundvik38 frame("frCatRundvik381");
    frame.translate();
    ASSERT_NE(frame.button("sbPullShelf"), nullptr);
    // The lists for the cabinet and the drawer boxes are shorter than in the 22 mm frame, 4 and 10
    // entries against 6 and 12; the back-wall list has 9 in both.
    EXPECT_EQ(frame.cabinet_colors.list->count(), 4);
    EXPECT_EQ(frame.drawerbox_colors.list->count(), 10);
    EXPECT_EQ(frame.backwall_colors.list->count(), 9);
    ASSERT_NE(frame.cabinet_colors.panel, nullptr) << "the first group is the 38 mm decor";
    auto* swatch = frame.cabinet_colors.panel->findChild<QToolButton*>();
    ASSERT_NE(swatch, nullptr);
    swatch->click();
    EXPECT_EQ(colour.color.get(), decor.get());

    // The entries are added after translate() has run, so the translated captions below can only
    // come from opening the menu.
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("ODN_MODULE_SIDE", "Zijwand", "Side", "Seite", "Cote", "Lato", "Lado"));
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("ODN_SHELF", "Legbord", "Shelf", "Boden", "Tablette", "Ripiano", "Estante"));
    frame.pmSideVariants->popup(QPoint(0, 0));
    frame.pmSideVariants->hide();
    const auto item = [&frame](const char* name) { return frame.menu_item(name)->text().toStdString(); };
    // A variant's caption is put together from two translated words and the thicknesses: "Side"
    // and "Shelf" with 22 and 38 give "Side: 22mm, Shelf: 38mm". The other captions were written
    // before the entries were added and still show their keys.
    const std::pair<std::string, std::string> cases[] = {
        {item("mi22mmSides38mmShelves"), "Side: 22mm, Shelf: 38mm"},
        {item("mi38mmSides38mmShelves"), "Side: 38mm, Shelf: 38mm"},
        {item("mi38mmSides22mmShelves"), "Side: 38mm, Shelf: 22mm"},
        {frame.lbAccessories->item(4)->text().toStdString(), "UITAB_VERLICHTING"},
        {frame.button("sbLightAccessories")->toolTip().toStdString(), "UITAB_ACCESSORIES (UITAB_VERLICHTING)"},
        {frame.button("sbVariableSizeSingleDrawer")->toolTip().toStdString(), "ODN_VARIABLE_SIZE_DRAWER_LOW"},
        {frame.button("sbVariableSizeDoubleDrawer")->toolTip().toStdString(), "ODN_VARIABLE_SIZE_DRAWER_HIGH"},
        {frame.button("sbVariableSizeTripleDrawer")->toolTip().toStdString(), "ODN_VARIABLE_SIZE_DRAWER H3"},
        {frame.button("sbLightSet")->toolTip().toStdString(), "ODN_SIDE_LIGHT_SET"},
        {frame.button("sbSteelShelf")->toolTip().toStdString(), "ODN_STEEL_SHELF"},
        {frame.button("sbGlassShelf")->toolTip().toStdString(), "ODN_GLASS_SHELF"},
        {frame.button("sbSectionBoxHorizontal2")->toolTip().toStdString(),
         "ODN_SECTION_BOX - GT_HORIZONTAL, ODN_SECTION_ROWS"}, // the rows: 2
        {frame.button("sbFloorPanel")->toolTip().toStdString(), "ODN_FLOOR_PANEL"},
        {frame.button("sbPullShelf")->toolTip().toStdString(), "ODN_PULL_SHELF"},
        {item("miWithSides22mm"), "ODN_WITH_SIDES"},
        {item("miNoSides"), "ODN_WITHOUT_SIDES"},
    };
    for (const auto& [shown, wanted] : cases) {
        EXPECT_EQ(shown, wanted);
    }
    // Only the language changes here, without a call to translate(); opening the menu has to pick
    // up the new words by itself.
    catalogue_translations.set_language("German");
    frame.pmSideVariants->popup(QPoint(0, 0));
    frame.pmSideVariants->hide();
    EXPECT_EQ(item("mi38mmSides22mmShelves"), "Seite: 38mm, Boden: 22mm") << "no relabel ran since the change";
    catalogue_translations.clear();
}

// The relabel routine of the 38 mm frame gives every control of its caption
// tables its text (with no translation held, each key stands for its text):
// the hints, the composed hints with their fixed separators, the labels,
// sheets, radios and menu items; the buttons the tables leave out keep none.
TEST_F(rundvik_frame, TheVardun38RelabelGivesEveryControlOfItsTablesItsText)
{
    catalogue_translations.clear();
    catalogue_translations.set_language("English");
    TfrCatRundvik38 frame("frCatRundvik381");
    frame.translate();
    // Each row pairs a button with the whole text of its tool tip. When a caption key changes in
    // the frame, its row here has to change too, as the comparison is exact.
    const std::pair<const char*, const char*> hints[] = {
        {"sbInteriorPrecise", "UITAB_CABINET_PRECISE"},
        {"sbInteriorBackwallPrecise", "UITAB_CABINET_BACKWALL_PRECISE"},
        {"sbFittingPanelTop", "UITAB_FITTING_PANEL_TOP"},
        {"sbEndSide", "ODN_END_SIDE"},
        {"sbInteriorRoof", "ODN_INTERIOR_ROOF"},
        {"sbExtendedRoof", "ODN_INTERIOR_ROOF"},
        {"sbCabSide", "ODN_MODULE_SIDE"},
        {"sbInternalSideBetweenShelves", "ODN_MODULE_SIDE"},
        {"sbInternalSideUnderShelf", "ODN_MODULE_SIDE_UNDER_SHELF"},
        {"sbCabBackWall", "ODN_BACKPANEL"},
        {"sbPlinth", "ODN_PLINTH"},
        {"sbInteriorFittingPanel", "ODN_FITTING_PANEL"},
        {"sbShelf", "ODN_SHELF"},
        {"sbConstructionShelf", "ODN_CONSTRUCTION_SHELF"},
        {"sbSteelShelf", "ODN_STEEL_SHELF"},
        {"sbGlassShelf", "ODN_GLASS_SHELF"},
        {"sbPullShelf", "ODN_PULL_SHELF"},
        {"sbTubeShelf", "ODN_PULL_SHELF_TUBE"},
        {"sbPullShelfTopClosed", "ODN_PULLSHELF_CLOSED"},
        {"sbPullShelfTopOpenFront119", "ODN_PULLSHELF_OPEN_FRONT_119"},
        {"sbPullShelfTopOpenFront78", "ODN_PULLSHELF_OPEN_FRONT_78"},
        {"sbPullShelfTopOpenNoFront", "ODN_PULLSHELF_OPEN_NO_FRONT"},
        {"sbPullShelfTopOpenNoFrontDHandle", "ODN_PULLSHELF_OPEN_NO_FRONT_WITH_DHANDLE"},
        {"sbDrawerBox", "ODN_DRAWERBOX"},
        {"sbDrawerBoxBlende", "ODN_DRAWERBOX_BLENDE"},
        {"sbSep", "ODN_SEPARATION"},
        {"sbSeparation", "ODN_SEPARATION"},
        {"sbVariableSizeSingleDrawer", "ODN_VARIABLE_SIZE_DRAWER_LOW"},
        {"sbVariableSizeDoubleDrawer", "ODN_VARIABLE_SIZE_DRAWER_HIGH"},
        {"sbVariableSizeDrawerBlende", "ODN_VARIABLE_SIZE_DRAWER_BLENDE"},
        {"sbPantsDrawerRack", "ODN_PANTS_RACK"},
        {"sbShoeDrawer", "ODN_SHOE_DRAWER"},
        {"sbLift", "ODN_CLOTHES_LIFT"},
        {"sbFoldoutBed", "ODN_FOLDOUT_BED"},
        {"sbRod", "ODN_ROD"},
        {"sbRodLighted", "ODN_ROD_LED_LIGHTED"},
        {"sbShoerackNormal", "ODN_SHOE_RACK"},
        {"sbShoerackRails", "ODN_SHOE_RACK_EXTENDIBLE"},
        {"sbShoerackShelf", "ODN_SHOE_RACK_SHELF"},
        {"sbShoeRackNew", "ODN_SHOE_RACK_NEW"},
        {"sbExtensibleHanger", "ODN_EXTENDABLE_CLOTHES_HANGER"},
        {"sbFileDrawerA4", "ODN_A4_FILE_DRAWER"},
        {"sbFileDrawer", "ODN_FILE_DRAWER"},
        {"sbWallHooks", "ACC_PANEL_HOOKS"},
        {"sbCeilingHooks", "ACC_CEILING_HOOKS"},
        {"sbTierackFolding", "ACC_TIE_RACK_COLL"},
        {"sbExtensibleTierack", "ACC_TIE_RACK_PULL"},
        {"sbPantsRackServetto", "ACC_SERVETTO_TROUSER_HOLDER"},
        {"sbSwivelPantsRack", "ACC_TROUSER_HOLDER_SPIN"},
        {"sbTierackWithCupServetto", "ACC_SERVETTO_TIE_RACK_B_PULL"},
        {"sbPantsRackExtensible", "ACC_TROUSER_HOLDER_PULL"},
        {"sbTieRackServetto", "ACC_SERVETTO_TIE_RACK_PULL"},
        {"sbDasRiemHouderDraaibaar", "ACC_TIE_BELT_HOLDER_SPIN"},
        {"sbPlankHouderServetto", "ACC_SERVETTO_SHELF_HOLDER"},
        {"sbDassenhouderDraaibaar", "ACC_TIE_HOLDER_SPIN"},
        {"sbCombihouderDraaibaar", "ACC_COMBINATION_HOLDER_SPIN"},
        {"sbSchoenenRekChroom", "ACC_SHOERACK_CHROME"},
        {"sbQuarterElement", "ODN_QUARTER_ROUNDED_ELEMENT"},
        {"sbFloorPanel", "ODN_FLOOR_PANEL"},
        {"sbQuarterShelf", "ODN_ROUNDED_CORNER_SHELF"},
        {"sbGlassShelfTop", "ODN_GLASS_SHELF_TOP"},
        {"sbDrawerSubModule", "ODN_DRAWER_SUB_MODULE"},
        {"sbDrawerSubModuleWithBottomShelf", "UITAB_DRAWER_SUB_MODULE_FOR_TURNDOOR_WITH_LOCK"},
        {"sbDrawerVariableSectionDivider", "ODN_DRAWER_VARIABLE_SECTION_DIVIDER"},
        {"sbDrawerFixedSectionDivider", "ODN_DRAWER_SECTION_DIVIDER"},
        {"sbDrawerInlay", "ODN_VARIABLE_SIZE_DRAWER_INLAY"},
        {"sbShelfPantsRack", "ODN_PANTS_RACK_CHROME"},
        {"sbGlassInset", "ODN_GLASS_INSET"},
        {"sbShelfLight", "ODN_SHELF_LIGHT"},
        {"sbShelfLedstrip", "ODN_SHELF_LED_STRIP"},
        {"sbDrawerBoxAlu", "ODN_DRAWERBOX (ODN_DRAWERBOX_ALUFRAME)"},
        {"sbSectionBox", "ODN_SECTION_BOX - GT_HORIZONTAL, ODN_SECTION_ROWS"},
        {"sbSectionBoxHorizontal2", "ODN_SECTION_BOX - GT_HORIZONTAL, ODN_SECTION_ROWS"},
        {"sbSectionBoxVertical", "ODN_SECTION_BOX - GT_VERTICAL"},
        {"sbLightAccessories", "UITAB_ACCESSORIES (UITAB_VERLICHTING)"},
        {"sbHanger", "ODN_CLOTHES_HANGER"},
        {"sbLightSet", "ODN_SIDE_LIGHT_SET"},
        {"sbTurnablePin", "ACC_TURNABLE_PIN"},
        {"sbVariableSizeTripleDrawer", "ODN_VARIABLE_SIZE_DRAWER H3"},
        {"sbSeperation2", "ODN_SEPARATION"},
        {"sbFileDrawerShelf", ""},
        {"sbFillingShelves", "UITAB_FILLING_SHELVES"},
        {"sbFillingHighHang", "UITAB_FILLING_HIGH_HANG"},
        {"sbFillingDoubleHang", "UITAB_FILLING_DOUBLE_HANG"},
        {"sbFillingShelvesHang", "UITAB_FILLING_SHELVES_HANG"},
        {"sbFillingDrawersShelves", "UITAB_FILLING_DRAWERS_SHELVES"},
    };
    for (const auto& [control, text] : hints) {
        // Asserted first, because the next line reads the button; a misspelt name then ends the
        // test with that name in the message.
        ASSERT_NE(frame.button(control), nullptr) << control;
        EXPECT_EQ(frame.button(control)->toolTip().toStdString(), text) << control;
    }
    const auto item = [&frame](const char* name) { return frame.menu_item(name)->text().toStdString(); };
    // Looks the sheet up by its widget, so the order of the tabs may change without touching the
    // table.
    const auto tab = [&frame](QWidget* sheet) {
        return frame.pcCabParts->tabText(frame.pcCabParts->indexOf(sheet)).toStdString();
    };
    // With an empty dictionary a lower-cased caption shows its key in small letters, which is why
    // the shelf light items read "gt_center" and "gt_front". The board items have fixed texts that
    // do not come from a key.
    const std::pair<std::string, std::string> captions[] = {
        {frame.sbMatchDoors->toolTip().toStdString(), "UITAB_MATCHDOORS"},
        {frame.lblModuleWidths->text().toStdString(), "UITAB_MODULE_WIDTHS"},
        {frame.lblInterior->text().toStdString(), "UITAB_CABINET"},
        {frame.lblShelfDist->text().toStdString(), "UIGEN_SHELF_DIST"},
        {tab(frame.tsAccessories), "UITAB_COMPONENTS"},
        {tab(frame.tsColors), "UITAB_COLORS"},
        {tab(frame.tsDrawerboxColors), "UITAB_DRAWERBOX_COLORS"},
        {tab(frame.tsBackwallColors), "UITAB_BACKWALL_COLORS"},
        {tab(frame.tsProfileColors), "UITAB_PROFILE_COLORS"},
        {tab(frame.tsModuleFilling), "UITAB_MODULE_FILLINGS"},
        {frame.rbShelfInlaying->text().toStdString(), "GT_INLAYING"},
        {frame.rbInlaying->text().toStdString(), "GT_INLAYING"},
        {frame.rbShelfOnlaying->text().toStdString(), "GT_ONLAYING"},
        {frame.rbOnlaying->text().toStdString(), "GT_ONLAYING"},
        {item("miFoldoutBedWhite"), "COL_STD_WHITE"},
        {item("miFoldoutBedVanilla"), "COL_STD_VANILLA"},
        {item("miFoldoutBedBlack"), "COL_STD_BLACK"},
        {item("miNoSides"), "ODN_WITHOUT_SIDES"},
        {item("miWithSides22mm"), "ODN_WITH_SIDES"},
        {item("miShelfLightMiddle"), "gt_center"},
        {item("miShelfLightFront"), "gt_front"},
        {item("miAluRod"), "ODN_ROD_ALU"},
        {item("miLacqueredRod"), "ODN_ROD_LACQUERED"},
        {item("mi18mm"), "18 mm"},
        {item("mi22mmHighGloss"), "22 mm High Gloss"},
        {item("mi38mm"), "38 mm"},
    };
    for (const auto& [shown, wanted] : captions) {
        EXPECT_EQ(shown, wanted);
    }
    catalogue_translations.clear();
}

// Every product control of the 38 mm frame with inlaying fronts: the rows
// both frames share (its drawer inlay places the inlay), its hidden pull shelf
// and its glass inset, placed in two steps.
TEST_F(rundvik_frame, EveryVardun38ProductControlHandsItsProductWithItsSettingsToItsTool)
{
    TfrCatRundvik38 frame("frCatRundvik381");
    // The rows that differ from the 22 mm frame. The glass inset goes without the single click
    // here, and the quarter elements must carry the rundvik38 policy although their class is the
    // same.
    std::vector<product_case> cases = {
        {"sbPullShelf", "plain", true, true, "qrv_variable_size_pullshelf", pullshelf(1, false, 1190)},
        {"sbGlassInset", "start", true, false, "qrv_glass_inset", nullptr},
        {"miNoSides", "precise", false, false, "qrv_quarter_element", quarter_element(0, "rundvik38")},
        {"miWithSides22mm", "precise", false, false, "qrv_quarter_element", quarter_element(1, "rundvik38")},
    };
    // The shared rows are expected unchanged, including the drawer heights, so the 38 mm line must
    // give the same inlaying heights as the 22 mm one.
    const std::vector<product_case> shared = shared_product_cases();
    cases.insert(cases.end(), shared.begin(), shared.end());
    expect_products(frame, cases);
}

// Each frame has the controls of its own form and product rows only for them:
// the 38 mm frame has no shoe shelf, second steel shelf, interior or
// drawer-box menu, but a hidden pull shelf and its own sides item; its steel
// shelf stands hidden in the top area and its shelf distance is hidden.
TEST_F(rundvik_frame, EachFrameHasTheControlsOfItsOwnForm)
{
    TfrCatRundvik vardun22("frCatRundvik1");
    TfrCatRundvik38 vardun38("frCatRundvik381");
    // For each control, whether the 22 mm and the 38 mm frame have it. A control can belong to one
    // of them or to both.
    struct form_case
    {
        const char* control;
        bool in22;
        bool in38;
    };
    const form_case cases[] = {
        {"sbShoeShelf", true, false},
        {"sbSteelShelf2", true, false},
        {"miFrontAluFrame", true, false},
        {"miFrontWood", true, false},
        {"miInteriorPreciseNormal", true, false},
        {"miInteriorPreciseDepth394", true, false},
        {"miInteriorPreciseSteel", true, false},
        {"miWithSides", true, false},
        {"miWithSides22mm", false, true},
        {"sbPullShelf", false, true},
        {"mi38mmSides22mmShelves", false, true},
        {"sbSteelShelf", true, true},
        {"sbShelf", true, true},
        {"miNoSides", true, true},
    };
    // The name may belong to a button or to a menu item, so both lookups are tried.
    const auto has = [](const TfrCatRundvik& frame, const char* name) {
        return frame.button(name) != nullptr || frame.menu_item(name) != nullptr;
    };
    for (const form_case& c : cases) {
        EXPECT_EQ(has(vardun22, c.control), c.in22) << c.control;
        EXPECT_EQ(has(vardun38, c.control), c.in38) << c.control;
        // Fails just when a product row exists for a control the frame does not have. The reverse
        // is allowed: a variant item, for example, may exist without a product row.
        EXPECT_EQ(vardun22.product(c.control) != nullptr && !c.in22, false) << c.control;
        EXPECT_EQ(vardun38.product(c.control) != nullptr && !c.in38, false) << c.control;
    }
    for (const TfrCatRundvik* frame : {static_cast<const TfrCatRundvik*>(&vardun22),
                                       static_cast<const TfrCatRundvik*>(&vardun38)}) {
        for (const product_control& row : frame->products()) {
            // Rows whose name starts with "pmEndSides/" are skipped, as such a name is not the
            // name of a single control. rfind with position 0 looks for the prefix at the start
            // and nowhere else.
            if (std::string(row.name).rfind("pmEndSides/", 0) != 0) {
                EXPECT_TRUE(has(*frame, row.name)) << frame->objectName().toStdString() << " " << row.name;
            }
        }
    }
    EXPECT_TRUE(vardun38.button("sbPullShelf")->isHidden());
    EXPECT_TRUE(vardun38.button("sbSteelShelf")->isHidden());
    // The parent must be the frame itself and not one of the sheets.
    EXPECT_EQ(vardun38.button("sbSteelShelf")->parentWidget(), &vardun38) << "in the top area";
    EXPECT_FALSE(vardun22.button("sbShoeShelf")->isHidden());
    for (QWidget* distance : {static_cast<QWidget*>(vardun38.lblShelfDist), static_cast<QWidget*>(vardun38.rbStdDistance),
                              static_cast<QWidget*>(vardun38.rbOfficeDistance)}) {
        EXPECT_TRUE(distance->isHidden()) << distance->objectName().toStdString();
    }
    // The hidden buttons still decide the record's shelf distance, so hiding them must not leave
    // the choice open.
    EXPECT_TRUE(vardun38.rbStdDistance->isChecked()) << "hidden, the record still takes the standard distance";
    for (QWidget* distance : {static_cast<QWidget*>(vardun22.lblShelfDist), static_cast<QWidget*>(vardun22.rbStdDistance),
                              static_cast<QWidget*>(vardun22.rbOfficeDistance)}) {
        EXPECT_FALSE(distance->isHidden()) << distance->objectName().toStdString();
    }
    // What the 38 mm frame does not build stays null in the base class, so shared code must check
    // these pointers before it uses them.
    EXPECT_EQ(vardun38.pmInteriorPrecise, nullptr);
    EXPECT_EQ(vardun38.pmDrawerboxVariants, nullptr);
    EXPECT_EQ(vardun38.tsPullShelves, nullptr);
    // One sheet fewer than in the 22 mm frame, in keeping with the missing pull shelves sheet.
    EXPECT_EQ(vardun38.pcAccessories->count(), 6);
    EXPECT_EQ(vardun22.pcAccessories->count(), 7);
    // The default policy means that no custom menu is asked for, in keeping with the null menu
    // pointer above.
    EXPECT_EQ(vardun38.button("sbInteriorPrecise")->contextMenuPolicy(), Qt::DefaultContextMenu)
        << "no interior menu on the right button";
}

// The parts' tabs of both frames: the current tab in the active colour, the
// other tabs and the control's ground in the inactive one.
TEST_F(rundvik_frame, ThePartsTabsShowTheCurrentTabInTheActiveColourAndTheOthersInTheInactive)
{
    // The expected colours are converted from the shared interface constants, so the test follows
    // a change of the palette.
    const QColor active = zel::ui::to_qcolor(UI::clTabLvl3Active);
    const QColor inactive = zel::ui::to_qcolor(UI::clTabLvl3Inactive);
    TfrCatRundvik vardun22("frCatRundvik1");
    TfrCatRundvik38 vardun38("frCatRundvik381");
    for (TfrCatRundvik* frame : {&vardun22, static_cast<TfrCatRundvik*>(&vardun38)}) {
        platform::ui::tab_control* tabs = frame->pcCabParts;
        // Three different sheets are brought forward in turn, so the active colour has to move
        // along and the tab left behind must fall back to the inactive one.
        for (QWidget* sheet : {frame->tsColors, frame->tsAccessories, frame->tsBackwallColors}) {
            tabs->setCurrentWidget(sheet);
            for (int i = 0; i < tabs->count(); ++i) {
                // The comparison is evaluated before the choice: the current index gets the active
                // colour, every other index the inactive one.
                EXPECT_EQ(tabs->tab_color_of(i), i == tabs->currentIndex() ? active : inactive)
                    << frame->objectName().toStdString() << " tab " << i << " with "
                    << sheet->objectName().toStdString() << " shown";
            }
        }
        EXPECT_EQ(tabs->palette().color(QPalette::Window), inactive);
        // Without this setting a child widget does not fill its own ground, and the palette colour
        // checked above would not be painted.
        EXPECT_TRUE(tabs->autoFillBackground());
    }
}

// The catalogue window builds the Vardun 38 mm frame as this frame.
TEST_F(rundvik_frame, TheCatalogueWindowBuildsTheVardun38Frame)
{
    // Goes through the window's own construction, as for the 22 mm frame. The cast must succeed
    // for the derived class, so a window that built the base frame in this place would fail.
    create_catalogue_window();
    ASSERT_NE(fFrameCats, nullptr);
    EXPECT_NE(dynamic_cast<TfrCatRundvik38*>(fFrameCats->frCatRundvik381.get()), nullptr);
    EXPECT_EQ(fFrameCats->frCatRundvik381->objectName().toStdString(), "frCatRundvik381");
    release_catalogue_window();
}

} // namespace tests_catalogue_frames_rundvik_frame_test
