// The new and old Vardun 19 mm frames: every control the form shows hands the
// listed product with its settings to the listed tool, and no other control
// is shown; the measuring modes, the boards of the board menu, the drawers'
// fronts, the colour rows, the captions, and the catalogue window that
// builds both frames.
#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/editing/roof_placer.h"
#include "catalogue/editing/roof_tool.h"
#include "catalogue/frames/catalogue_tools.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/frames/vardun19_frame.h"
#include "catalogue/lines/interior_19mm/interior_19mm_lines.h"
#include "catalogue/lines/pravik/pravik_line.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/plugin/frame_cats.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "platform/ui/qt/tab_control.h"
#include "rundvik_frame_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>

namespace tests_catalogue_frames_vardun19_frame_test {

using namespace frametest;

// Fixture of both 19 mm frames. The presses, the log and the recording tools come from the base
// fixture and the frametest helpers; this adds just walk, which compares a whole table with what a
// frame shows.
struct vardun19_frame : rundvik_frame
{
    // Walks the table: each row hands its product to its tool with its flags
    // and settings; the controls the frame shows are the table's and the
    // buttons that hand no product (menus, the filling tool); the items shown in the menus the frame opens are the table's.
    void walk(TfrCatRundvik& frame, const std::vector<product_case>& cases,
              std::set<std::string> menu_buttons)
    {
        // Starts from the buttons that no row can name, because a press on them hands over no
        // product. The rows below add the others, so the set ends up as the full list of buttons
        // expected on the form.
        std::set<std::string> buttons = menu_buttons;
        std::set<std::string> items;
        for (const product_case& c : cases) {
            const std::string name = c.control;
            // A control name has one of three forms. "sbEndSide>mi22mm" gives the button sbEndSide
            // and the menu item mi22mm, "sbShelf" is a button the frame knows, and "miAluRod", for
            // which the frame has no button, counts as a menu item.
            const std::size_t split = name.find('>');
            if (split != std::string::npos) {
                buttons.insert(name.substr(0, split));
                // Being a set, it takes mi22mm once although the end side and the floor panel both
                // use it. A board item therefore needs at least one row in the table, not one for
                // each button that opens the board menu.
                items.insert(name.substr(split + 1));
            } else if (frame.button(name)) {
                buttons.insert(name);
            } else {
                items.insert(name);
            }
        }
        // Runs before the shown controls are gathered, so the comparisons below see the frame as
        // the rows leave it.
        expect_products(frame, cases);
        std::set<std::string> shown;
        for (QToolButton* b : frame.findChildren<QToolButton*>()) {
            const std::string name = b->objectName().toStdString();
            // The lookup by name keeps out tool buttons that are not controls of the frame, such
            // as the colour swatches, which are tool buttons too. isHidden reads the button's own
            // state; isVisible would be false for each of them here, as the frame is not on
            // screen.
            if (frame.button(name) == b && !b->isHidden()) {
                shown.insert(name);
            }
        }
        // Comparing whole sets fails in both directions: for a shown button without a row, and for
        // a row whose button is hidden.
        EXPECT_EQ(shown, buttons) << "the shown controls";
        std::set<std::string> shown_items;
        // All four menus must exist in either frame under these object names, as their actions are
        // read straight from the lookup. A new menu with product items has to be added to this
        // list before its items are compared.
        for (const char* menu : {"pmEndSides", "pmRod", "pmShelfLight", "pmInteriorPrecise"}) {
            for (QAction* item : frame.findChild<QMenu*>(menu)->actions()) {
                if (item->isVisible()) {
                    shown_items.insert(item->objectName().toStdString());
                }
            }
        }
        // As with the buttons, a visible item without a row and a row without a visible item both
        // fail. This is what notices that the old frame has no miBasicRod while the new one needs
        // a row for it.
        EXPECT_EQ(shown_items, items) << "the shown menu items";
    }
};

// Builds the check for one interior row: the class, the policy and the three settings in which the
// interior rows differ. The returned function keeps the two char pointers, not copies of their
// text, so callers must pass strings that outlive the table, such as literals.
setting_check interior_record(const char* class_id, const char* policy, bool backpanel, bool steel,
                              bool fixed_depth)
{
    return [=](zel::object& o, const std::string& row) {
        // A failed ASSERT leaves just this function, not the test that called it. It guards the
        // reads below against a null interior, while the caller goes on after the failure is
        // recorded.
        auto* interior = as<zel::interior>(&o);
        ASSERT_NE(interior, nullptr) << row;
        EXPECT_EQ(o.class_id(), class_id) << row;
        const zel::module_info& info = interior->get_module_info();
        EXPECT_EQ(info.has_backpanel(), backpanel) << row;
        EXPECT_EQ(info.has_steel_shelves(), steel) << row;
        // Separate from the steel flag: the miInteriorPreciseDepth394 row expects the fixed depth
        // without steel shelves, the miInteriorPreciseSteel row expects both.
        EXPECT_EQ(info.has_fixed_depth_394(), fixed_depth) << row;
        EXPECT_TRUE(info.get_option_flag()) << row << ": the width it is drawn with";
        EXPECT_EQ(info.get_raster_variant(), 0) << row << ": the standard shelf distance";
        // The policy is looked up when the check runs, not when the table is built, and compared
        // by address, so the interior must refer to the registered policy itself and not to an
        // equal copy.
        EXPECT_EQ(info.get_interior_info_override(), find_interior_info(policy)) << row;
    };
}

// Builds the check that a part lies on the named board. The variant is for fitting panels; its
// default of -1 skips that part, so end sides and floor panels can use the same check.
setting_check on_board(const char* board, int variant = -1)
{
    return [=](zel::object& o, const std::string& row) {
        // The board is reached through has_board_info and not through a concrete class, so one
        // check serves end sides, fitting panels and floor panels alike.
        auto* part = dynamic_cast<has_board_info*>(&o);
        ASSERT_NE(part, nullptr) << row;
        EXPECT_EQ(part->get_board_info(), find_board_info(board)) << row;
        // The fitting panel and the top panel share the class qrv_fitting_panel, so the class id
        // cannot tell them apart. Their rows do it with variant 1 for sbInteriorFittingPanel and
        // variant 2 for sbFittingPanelTop.
        if (variant >= 0) {
            ASSERT_NE(as<zel::fitting_panel>(&o), nullptr) << row;
            EXPECT_EQ(as<zel::fitting_panel>(&o)->get_variant(), variant) << row;
        }
    };
}

// Both internal side buttons hand over a qrv_module_internal_side through the same tool with the
// same flags. This setting is the one thing that shows the two buttons are not swapped.
setting_check between_shelves(bool between)
{
    return [between](zel::object& o, const std::string& row) {
        ASSERT_NE(as<zel::module_internal_side>(&o), nullptr) << row;
        EXPECT_EQ(as<zel::module_internal_side>(&o)->is_between_shelf(), between) << row;
    };
}

// Tells the two shelf light items apart, whose class, tool and flags are equal: position 0 belongs
// to miShelfLightFront and 1 to miShelfLightMiddle.
setting_check depth_position(int position)
{
    return [position](zel::object& o, const std::string& row) {
        ASSERT_NE(as<zel::shelf_light>(&o), nullptr) << row;
        EXPECT_EQ(as<zel::shelf_light>(&o)->get_depth_position(), position) << row;
    };
}

// Takes no setting, unlike the builders above, because a single row uses it. It is therefore a
// finished check and not a function that returns one.
const setting_check wooden_front = [](zel::object& o, const std::string& row) {
    ASSERT_NE(as<zel::drawer_box_variable>(&o), nullptr) << row;
    EXPECT_EQ(as<zel::drawer_box_variable>(&o)->get_front_type(), 1) << row;
};

// The rows both frames share, with the line's interior class and policy.
std::vector<product_case> common_rows(const char* interior, const char* policy)
{
    // A row holds the control, the tool that must receive the product, two flags for that tool,
    // the class id and an extra check, or nullptr where the class id is enough. Separations,
    // variable drawers and the mi19mm end side are left out because their class, tool, front or
    // board differs between the two frames; each test adds its own.
    return {
        {"sbInteriorPrecise", "precise", false, false, interior,
         interior_record(interior, policy, false, false, false)},
        {"sbInteriorBackwallPrecise", "precise", false, false, interior,
         interior_record(interior, policy, true, false, false)},
        {"miInteriorPreciseNormal", "precise", false, false, interior,
         interior_record(interior, policy, false, false, false)},
        {"miInteriorPreciseDepth394", "precise", false, false, interior,
         interior_record(interior, policy, false, false, true)},
        {"miInteriorPreciseSteel", "precise", false, false, interior,
         interior_record(interior, policy, false, true, true)},
        {"sbEndSide>mi22mm", "precise", false, true, "qrv_end_side", on_board("board_rundvik")},
        {"sbInteriorFittingPanel>mi18mm", "precise", false, true, "qrv_fitting_panel",
         on_board("board_interior18mm", 1)},
        {"sbFittingPanelTop>mi38mm", "precise", false, true, "qrv_fitting_panel",
         on_board("board_rundvik38mm", 2)},
        {"sbFloorPanel>mi22mm", "precise", false, false, "qrv_floor_panel", on_board("board_rundvik")},
        {"sbCabSide", "plain", false, true, "qrv_module_side", nullptr},
        {"sbCabBackWall", "plain", true, true, "qrv_backpanel", nullptr},
        {"sbPlinth", "plain", true, true, "qrv_plinth", nullptr},
        {"sbInternalSideUnderShelf", "start", true, false, "qrv_module_internal_side",
         between_shelves(false)},
        {"sbInternalSideBetweenShelves", "start", true, false, "qrv_module_internal_side",
         between_shelves(true)},
        {"sbShelf", "plain", true, true, "qrv_shelf", shelf_type(0)},
        {"sbConstructionShelf", "plain", true, true, "qrv_shelf", shelf_type(1)},
        {"sbGlassShelf", "plain", true, true, "qrv_glass_shelf", nullptr},
        {"sbGlassShelfTop", "start", true, true, "qrv_glass_shelf_top", nullptr},
        {"sbShoeShelf", "start", true, true, "qrv_shoe_shelf", nullptr},
        {"sbDrawerBox", "width", false, false, "qrv_drawer_box_variable", wooden_front},
        {"sbVariableSizeDrawerBlende", "plain", true, false, "qrv_variable_size_drawer_blende", nullptr},
        {"sbLift", "plain", true, true, "qrv_lift", nullptr},
        {"sbHanger", "start", true, true, "qrv_clothes_hanger", nullptr},
        {"sbExtensibleHanger", "width", true, true, "qrv_extendable_clothes_hanger", nullptr},
        {"sbPantsRackExtensible", "start", false, true, "qrv_pants_rack_2", nullptr},
        {"sbTieRackServetto", "start", false, true, "qrv_tie_rack", nullptr},
        {"sbExtensibleTierack", "start", false, true, "qrv_tie_rack_2", nullptr},
        {"sbShelfPantsRack", "width", false, true, "qrv_shelf_pants_rack", nullptr},
        {"sbWallHooks", "start", false, true, "qrv_wall_hooks", nullptr},
        {"sbTurnablePin", "width", false, true, "qrv_turnable_pin", nullptr},
        {"sbSectionBox", "start", true, true, "qrv_section_box", section_box(0)},
        {"sbSectionBoxHorizontal2", "start", true, true, "qrv_section_box_horizontal_2high", section_box(1)},
        {"sbSectionBoxVertical", "start", true, true, "qrv_section_box_vertical", section_box(2)},
        {"miAluRod", "plain", true, false, "qrv_rod", with_hanger()},
        {"miLacqueredRod", "plain", true, false, "qrv_rod_lacquered", with_hanger()},
        {"miShelfLightFront", "plain", true, true, "qrv_shelf_light", depth_position(0)},
        {"miShelfLightMiddle", "plain", true, true, "qrv_shelf_light", depth_position(1)},
    };
}

// The new frame: the Pravik parts, "19 mm" the new 19 mm board, the form's onlaying fronts.
TEST_F(vardun19_frame, TheNewFrameShowsItsTableAndEachRowHandsItsProduct)
{
    TfrCatInteriorNewVardun19mm frame("frCatInteriorNewVardun19mm1");
    std::vector<product_case> cases = common_rows("qrv_interior_new_19mm", "qrvpravik19");
    // What sets this frame apart from the old one. Its three separation buttons hand over one and
    // the same product through the start tool, and the sub-module, the new shoe rack and the basic
    // rod have no row in the old frame's table.
    const std::vector<product_case> own = {
        {"sbEndSide>mi19mm", "precise", false, true, "qrv_end_side", on_board("board_interiornew19mm")},
        {"sbSep", "start", true, true, "qrv_interior_new_19mm_separation", nullptr},
        {"sbSeperation2", "start", true, true, "qrv_interior_new_19mm_separation", nullptr},
        {"sbSeparation", "start", true, true, "qrv_interior_new_19mm_separation", nullptr},
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_interior_new_19mm_variable_size_drawer",
         drawer(1880, true)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_interior_new_19mm_variable_size_drawer",
         drawer(2840, true)},
        {"sbDrawerSubModule", "start", false, false, "qrv_drawer_sub_module_v2_19mm", nullptr},
        {"sbShoeRackNew", "start", true, true, "qrv_shoe_rack_new", nullptr},
        {"miBasicRod", "plain", true, false, "qrv_rod_basic", with_hanger()},
    };
    // The own rows go behind the common ones, which makes sbEndSide>mi19mm the last row that
    // chooses a board. The check of the chosen board at the end of the test relies on that order.
    cases.insert(cases.end(), own.begin(), own.end());
    // sbRod and sbShelfLight are listed here because their items stand in the table without a
    // button in front, as in "miAluRod". sbExtendedRoof opens the board menu for the roof tool and
    // so has no product row either.
    walk(frame, cases,
         {"sbRod", "sbShelfLight", "sbExtendedRoof", "sbFillingShelves", "sbFillingHighHang", "sbFillingDoubleHang",
          "sbFillingShelvesHang"});
    // The common rows choose the 22, 18 and 38 mm boards before the mi19mm row, so this holds when
    // the frame remembers the latest choice and not the first.
    EXPECT_EQ(TfrCatInteriorNewVardun19mm::chosen_board(), find_board_info("board_interiornew19mm"));
}

// The old frame: the old 19 mm parts, the generic separation through the
// width tool, "19 mm" the old 19 mm board, the lights and the glass inset.
TEST_F(vardun19_frame, TheOldFrameShowsItsTableAndEachRowHandsItsProduct)
{
    TfrCatInterior19mm frame("frCatInterior19mm1");
    std::vector<product_case> cases = common_rows("qrv_interior_19mm", "qrvvardun19");
    // The same three separation buttons as in the new frame, but with the generic class and the
    // width tool. The drawer fronts are 10 lower than the new frame's: 1870 against 1880 and 2830
    // against 2840.
    const std::vector<product_case> own = {
        {"sbEndSide>mi19mm", "precise", false, true, "qrv_end_side", on_board("board_interior19mm")},
        {"sbSep", "width", true, true, "qrv_separation", nullptr},
        {"sbSeperation2", "width", true, true, "qrv_separation", nullptr},
        {"sbSeparation", "width", true, true, "qrv_separation", nullptr},
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_interior_19mm_variable_size_drawer",
         drawer(1870, true)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_interior_19mm_variable_size_drawer",
         drawer(2830, true)},
        {"sbGlassInset", "start", true, false, "qrv_glass_inset", nullptr},
        {"sbLightSet", "start", true, true, "qrv_side_light_set", nullptr},
        {"sbShelfLedstrip", "start", true, true, "qrv_shelf_led_strip", nullptr},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    // No filling buttons are named here, so the set comparison in walk also proves that the old
    // frame shows none of them.
    walk(frame, cases, {"sbRod", "sbShelfLight", "sbExtendedRoof"});
    EXPECT_EQ(TfrCatInterior19mm::chosen_board(), find_board_info("board_interior19mm"));
}

// The pages: the new frame's list offers five pages up to the lighting, the
// old one's four; the width combo lists the Rundvik widths and stays hidden,
// as do the shelf-distance radios; only the new frame shows the mounting pair.
TEST_F(vardun19_frame, ThePageListsWidthsAndRadiosFollowEachForm)
{
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    // Five entries put the lighting page in row 4, the last one, counted from 0. The same index is
    // selected below.
    EXPECT_EQ(new19.lbAccessories->count(), 5);
    EXPECT_EQ(new19.lbAccessories->item(4)->text().toStdString(), "UITAB_VERLICHTING");
    new19.lbAccessories->setCurrentRow(4);
    // Selecting a row from code does not send the list's click signal, so the handler is called
    // directly, after the row it has to read has been set.
    new19.lbAccessoriesClick();
    EXPECT_EQ(new19.pcAccessories->currentWidget(), new19.tsLighting);
    EXPECT_EQ(old19.lbAccessories->count(), 4);
    // The casts give both list entries one type, which the loop needs. What follows goes through
    // the shared base class, so both frames meet the same expectations except where the frame
    // itself is compared.
    for (TfrCatRundvik* frame : {static_cast<TfrCatRundvik*>(&new19), static_cast<TfrCatRundvik*>(&old19)}) {
        std::vector<std::string> widths;
        for (int i = 0; i < frame->cbModuleWidths->count(); ++i) {
            widths.push_back(frame->cbModuleWidths->itemText(i).toStdString());
        }
        // The order counts, since vectors are compared entry by entry. The last entry is not a
        // width but the caption key of the wish size.
        const std::vector<std::string> rundvik = {
            "350", "368", "450", "550", "564", "700", "900", "1200", "UITAB_CABINET_WISHSIZE"};
        EXPECT_EQ(widths, rundvik) << frame->objectName().toStdString();
        EXPECT_TRUE(frame->cbModuleWidths->isHidden());
        EXPECT_TRUE(frame->rbStdDistance->isHidden());
        EXPECT_TRUE(frame->rbOfficeDistance->isHidden());
        EXPECT_TRUE(frame->lblShelfDist->isHidden());
        EXPECT_TRUE(frame->rbShelfOnlaying->isHidden());
        // The expected value is itself a comparison: true for the new frame, which has the four
        // filling buttons, and false for the old one.
        EXPECT_EQ(frame->pcCabParts->isTabVisible(frame->pcCabParts->indexOf(frame->tsModuleFilling)),
                  frame == &new19)
            << "the fillings page only where the form offers filling buttons";
        EXPECT_FALSE(frame->pcCabParts->isTabVisible(frame->pcCabParts->indexOf(frame->tsProfileColors)));
        // The list is empty as well as its tab hidden, so the page holds no colour groups that
        // could appear if the tab were shown.
        EXPECT_EQ(frame->profile_colors.list->count(), 0);
    }
    EXPECT_FALSE(new19.rbOnlaying->isHidden());
    EXPECT_TRUE(new19.rbOnlaying->isChecked()) << "the form's onlaying fronts";
    EXPECT_TRUE(old19.rbOnlaying->isHidden());
}

// The new frame's fronts follow the mounting pair at the same heights; the
// old frame's drawers stay onlaying at the old heights whatever is chosen.
TEST_F(vardun19_frame, TheDrawerFrontsFollowEachLine)
{
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    // Goes through the radio button's click and not the setter, so the link from the form to the
    // onlaying setting is covered too.
    new19.rbInlaying->click();
    EXPECT_FALSE(new19.onlaying());
    // One press with the front height and the mounting expected of the drawer it hands over.
    struct drawer_case
    {
        TfrCatRundvik* frame;
        const char* control;
        int front;
        bool onlaying;
    };
    // The old frame hides its mounting pair, so the setting is changed directly. Its rows below
    // still expect onlaying fronts, which shows that its drawers do not take the mounting from
    // this setting.
    old19.set_onlaying(false);
    const drawer_case cases[] = {
        {&new19, "sbVariableSizeSingleDrawer", 1880, false},
        {&new19, "sbVariableSizeDoubleDrawer", 2840, false},
        {&old19, "sbVariableSizeSingleDrawer", 1870, true},
        {&old19, "sbVariableSizeDoubleDrawer", 2830, true},
    };
    for (const drawer_case& c : cases) {
        // Clears what the earlier press left, so that the object examined below can only come from
        // this button.
        forget();
        press(*c.frame, c.control);
        ASSERT_NE(plain.object, nullptr) << c.control;
        // drawer returns a check, which is called at once on the object handed over. The text
        // passed along names the frame and the button in a failure message.
        drawer(c.front, c.onlaying)(*plain.object, c.frame->objectName().toStdString() + " " + c.control);
    }
    // Switching back has to work as well. The height stays 1880 in both mountings, so the front
    // height must not depend on the choice.
    new19.rbOnlaying->click();
    forget();
    press(new19, "sbVariableSizeSingleDrawer");
    drawer(1880, true)(*plain.object, "onlaying again");
}

// The measuring modes: the new frame's interior buttons open the larger
// dialog (1) also after a board product asked for 3; the old frame's open
// the standard one (2), said before the interior is handed over, so that a
// board product's 3 left behind by a cancelled dialog does not hold.
TEST_F(vardun19_frame, TheInteriorButtonsSetTheirMeasuringModeAfterABoardProduct)
{
    // An interior button with the measuring mode it must set on the precise tool.
    struct mode_case
    {
        TfrCatRundvik* frame;
        const char* button;
        int mode;
    };
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    const mode_case cases[] = {
        {&new19, "sbInteriorBackwallPrecise", 1},
        {&new19, "sbInteriorPrecise", 1},
        {&old19, "sbInteriorBackwallPrecise", 2},
        {&old19, "sbInteriorPrecise", 2},
    };
    // The first pass uses the frames as constructed, the second after init_gui, so the modes must
    // hold both before and after a frame is initialised.
    for (bool activated : {false, true}) {
        for (const mode_case& c : cases) {
            if (activated) {
                c.frame->init_gui();
            }
            const std::string row = c.frame->objectName().toStdString() + " " + c.button;
            forget();
            // Brings the precise tool into the state that matters, mode 3. The ASSERT that follows
            // makes sure of it, because otherwise the interior press would have nothing to
            // override and the test would prove little.
            press(*c.frame, "sbEndSide>mi22mm");
            ASSERT_TRUE(logged("precise: set_measure_mode 3")) << row;
            // Empties the log again, so a mode line found below was written by the interior button
            // and not by the board product.
            forget();
            press(*c.frame, c.button);
            ASSERT_NE(precise.object, nullptr) << row;
            const std::string mode = "precise: set_measure_mode " + std::to_string(c.mode);
            // Can only be put together after the press, as it contains the id of the object just
            // handed over. For the new frame the mode line sought before it is "precise:
            // set_measure_mode 1".
            const std::string handed =
                "precise: set_object_to_add " + precise.object->get_id() + " repeat 0 single_click 0";
            // Must hold before the positions are compared, as the place of a line that was not
            // logged says nothing about the order.
            ASSERT_TRUE(logged(mode)) << row;
            EXPECT_LT(position(mode), position(handed)) << row;
        }
    }
    EXPECT_EQ(TfrCatInteriorNewVardun19mm::precise_measure_mode(), 1);
    EXPECT_EQ(TfrCatInterior19mm::precise_measure_mode(), 2);
}

// Each frame class keeps its own chosen board, apart from the other's and the 22 mm frame's.
TEST_F(vardun19_frame, EachFrameKeepsItsOwnChosenBoard)
{
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    // The chosen board is static and may carry a value from an earlier test. It is read first and
    // compared with itself later, so no particular start value is assumed and no 22 mm frame is
    // needed.
    const board_info* vardun22 = TfrCatRundvik::chosen_board();
    press(new19, "sbEndSide>mi38mm");
    forget();
    // Pressed after the new frame chose 38 mm. With one shared board both frames would now report
    // board_interior19mm, and the first expectation below would fail.
    press(old19, "sbFloorPanel>mi19mm");
    EXPECT_EQ(TfrCatInteriorNewVardun19mm::chosen_board(), find_board_info("board_rundvik38mm"));
    EXPECT_EQ(TfrCatInterior19mm::chosen_board(), find_board_info("board_interior19mm"));
    EXPECT_EQ(TfrCatRundvik::chosen_board(), vardun22);
    // The board stays for the next board product of the same frame.
    forget();
    press(new19, "sbInteriorFittingPanel>mi22mm");
    forget();
    press(new19, "sbFittingPanelTop>mi22mm");
    // Variant 2 makes sure that the object is the top panel and not the fitting panel pressed just
    // before it, which lies on the same board but has variant 1.
    on_board("board_rundvik", 2)(*precise.object, "the top panel on the board chosen last");
}

// The right button on the interior button opens the interior menu, whose
// items place the line's interior (normal, 394 mm deep, steel shelves): no
// menu that does nothing.
TEST_F(vardun19_frame, TheRightButtonMenuOfTheInteriorButtonPlacesInteriors)
{
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    for (TfrCatRundvik* frame : {static_cast<TfrCatRundvik*>(&new19), static_cast<TfrCatRundvik*>(&old19)}) {
        const std::string name = frame->objectName().toStdString();
        QToolButton* interior = frame->button("sbInteriorPrecise");
        // Qt sends customContextMenuRequested for a right click under this policy alone. The test
        // sends the signal itself, so without this check it would also pass for a button on which
        // a real right click does nothing.
        ASSERT_EQ(interior->contextMenuPolicy(), Qt::CustomContextMenu) << name;
        emit interior->customContextMenuRequested(QPoint(3, 3));
        // The menu is still open after the signal returns, so it has to be opened without waiting
        // for a choice. A menu that blocks until it closes would hold the test at the line above.
        EXPECT_TRUE(frame->pmInteriorPrecise->isVisible()) << name;
        frame->pmInteriorPrecise->hide();
        for (QAction* item : frame->pmInteriorPrecise->actions()) {
            // Every action of the menu must be visible, so an item added for another line and
            // merely hidden would fail here as well as one that places nothing.
            ASSERT_TRUE(item->isVisible()) << name << " " << item->objectName().toStdString();
            forget();
            // trigger runs the item as a click would, but without the menu on screen; it was
            // hidden above. The cleared records make sure that each item hands over an interior of
            // its own.
            item->trigger();
            ASSERT_NE(precise.object, nullptr) << name << " " << item->objectName().toStdString();
            EXPECT_NE(as<zel::interior>(precise.object.get()), nullptr);
        }
    }
}

// The colour rows: the first group of each list shows its colours, whose
// click arms the colouring tool; a group the UI colours do not know shows no
// swatches and installs nothing.
TEST_F(vardun19_frame, TheColourRowsShowTheirGroupsAndAnUnknownGroupNone)
{
    // Both colours are set up before the frames are constructed, because the loop below expects
    // the swatches of the first group to be there without any selection. The references keep the
    // colours alive for the pointer comparisons.
    const refcount_ptr<zel::object_color> pravik = colour_in("COL_PRAVIK", "INTERIOR_NEW_19MM_ALL");
    const refcount_ptr<zel::object_color> vardun = colour_in("COL_VARDUN", "INTERIOR_19MM_MELAMINE_AB");
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    // A colour row with its number of groups and the colour its first swatch must choose. A null
    // colour marks a row whose first group is unknown and which therefore has no swatch panel.
    struct row_case
    {
        TfrCatRundvik* frame;
        catalogue_frame::color_row* row;
        int entries;
        const zel::object_color* first;
    };
    const row_case cases[] = {
        {&new19, &new19.cabinet_colors, 2, pravik.get()},
        {&new19, &new19.drawerbox_colors, 2, pravik.get()},
        {&new19, &new19.backwall_colors, 1, pravik.get()},
        {&old19, &old19.cabinet_colors, 3, vardun.get()},
        {&old19, &old19.drawerbox_colors, 2, vardun.get()},
        {&old19, &old19.backwall_colors, 9, nullptr},
    };
    for (const row_case& c : cases) {
        const std::string name =
            c.frame->objectName().toStdString() + " " + c.row->list->objectName().toStdString();
        EXPECT_EQ(c.row->list->count(), c.entries) << name;
        // Applies to the old frame's back wall row, which lists 9 groups and still has no panel.
        // There is no swatch to click, so the rest of the loop is skipped for it.
        if (!c.first) {
            EXPECT_EQ(c.row->panel, nullptr) << name << ": its first group is not known here";
            continue;
        }
        ASSERT_NE(c.row->panel, nullptr) << name;
        // Emptied before the click, because several rows expect the same colour and a value left
        // by the row before would pass for this one.
        colour.color = refcount_ptr<zel::object_color>();
        forget();
        auto* swatch = c.row->panel->findChild<QToolButton*>();
        ASSERT_NE(swatch, nullptr) << name;
        swatch->click();
        EXPECT_EQ(colour.color.get(), c.first) << name;
        EXPECT_TRUE(logged("host: set_mouse_handler")) << name;

        // The new frame's back wall row has one group, so there is no second one to switch to.
        if (c.entries < 2) {
            continue;
        }
        // The second group is unknown: no swatches, and a colour click installs nothing.
        c.row->list->setCurrentRow(1);
        // Called directly with the row that was selected from code. The panel of the first group
        // must be gone afterwards, or its swatches would still offer colours of a group that is no
        // longer selected.
        c.frame->lbColorGroupSelect(*c.row);
        EXPECT_EQ(c.row->panel, nullptr) << name;
        colour.color = refcount_ptr<zel::object_color>();
        forget();
        // No swatch is left to press, so the handler is called by hand. It has to cope with a row
        // without a panel and leave both the colour and the mouse handler alone.
        c.frame->color_click(*c.row);
        EXPECT_EQ(colour.color.get(), nullptr) << name;
        EXPECT_FALSE(logged("host: set_mouse_handler")) << name;
    }
}

// The captions: a key the translations lack shows as the key; the board
// items keep their captions; the new frame's basic rod is named; the floor
// panel and the LED strip get no hint.
TEST_F(vardun19_frame, TheCaptionsShowTheirKeysWhereTheTranslationsLackThem)
{
    // The translations are shared, so they are emptied first and given a single key. Each other
    // caption then has to fall back to its key, while GT_FRONT shows that a known key is still
    // translated.
    catalogue_translations.clear();
    catalogue_translations.add_dict_entry(
        new zel::dict_entry("GT_FRONT", "VOOR", "FRONT", "VORNE", "AVANT", "DAVANTI", "DELANTE"));
    catalogue_translations.set_language("English");
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    // The captions are set again explicitly, after the dictionary and the language are in place
    // and before the table below reads them.
    new19.translate();
    old19.translate();
    const auto tip = [](TfrCatRundvik& frame, const char* control) {
        return frame.button(control)->toolTip().toStdString();
    };
    const auto item = [](TfrCatRundvik& frame, const char* name) {
        return frame.menu_item(name)->text().toStdString();
    };
    // The texts are read while this array is built. Composed hints keep their fixed parts around a
    // missing key, as in "ODN_GLASS_SHELF (Max. 900 mm GT_WIDTH)", and the English "FRONT" appears
    // as "front" on the shelf light item.
    const std::pair<std::string, std::string> cases[] = {
        {tip(new19, "sbShelf"), "ODN_SHELF"},
        {tip(new19, "sbVariableSizeDoubleDrawer"), "ODN_VARIABLE_SIZE_DRAWER H2"},
        {tip(new19, "sbGlassShelf"), "ODN_GLASS_SHELF (Max. 900 mm GT_WIDTH)"},
        {tip(new19, "sbDrawerSubModule"), "ODN_DRAWER_SUB_MODULE"},
        {tip(new19, "sbFloorPanel"), "ODN_FLOOR_PANEL"},
        {tip(old19, "sbShelfLedstrip"), "ODN_SHELF_LED_STRIP"},
        {tip(old19, "sbLightSet"), "ODN_SIDE_LIGHT_SET"},
        {tip(old19, "sbGlassInset"), "ODN_GLASS_INSET"},
        {tip(old19, "sbSeperation2"), "ODN_SEPARATION"},
        {item(new19, "miBasicRod"), "ODN_ROD_BASIC"},
        {item(new19, "miShelfLightFront"), "front"},
        {item(new19, "mi19mm"), "19 mm"},
        {item(old19, "mi19mm"), "19 mm"},
        {new19.lbAccessories->item(0)->text().toStdString(), "UITAB_SHELVES"},
        {new19.rbInlaying->text().toStdString(), "GT_INLAYING"},
    };
    for (const auto& [shown, wanted] : cases) {
        EXPECT_EQ(shown, wanted);
    }
    EXPECT_EQ(old19.menu_item("miBasicRod"), nullptr) << "the old rod menu has two items";
    // Leaves the shared dictionary empty, so the single entry does not change captions in tests
    // that run later.
    catalogue_translations.clear();
}

// The catalogue window builds both frames as these frames.
TEST_F(vardun19_frame, TheCatalogueWindowBuildsBothFrames)
{
    create_catalogue_window();
    // The window is reached through a global pointer. The ASSERT stops the test here if it was not
    // set, since the lines below read its members.
    ASSERT_NE(fFrameCats, nullptr);
    // The cast checks the actual class of the member, as a frame of the base class would be a
    // valid window member too but would show other controls.
    EXPECT_NE(dynamic_cast<TfrCatInteriorNewVardun19mm*>(fFrameCats->frCatInteriorNewVardun19mm1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatInterior19mm*>(fFrameCats->frCatInterior19mm1.get()), nullptr);
    EXPECT_EQ(fFrameCats->frCatInterior19mm1->objectName().toStdString(), "frCatInterior19mm1");
    // Takes down the global window, so later tests do not find one that was built here.
    release_catalogue_window();
}

// The plug-in's own collection with only the host replaced: every tool is
// the plug-in's.
class hosted_plugin_collection : public frame_collection
{
public:
    // Keeps a reference and a plain pointer and owns neither, so the plug-in's collection and the
    // host must both outlive this object.
    hosted_plugin_collection(frame_collection& plugin, zel::p_interface* host) : m_plugin(plugin), m_host(host) {}
    // The one override that does not forward. The frames install their tools through the host
    // returned here, which lets the test read the current mouse handler.
    zel::p_interface* get_frame_host() override { return m_host; }
    object_placing_tool* get_interior_tool() override { return m_plugin.get_interior_tool(); }
    object_placing_tool* get_interior_measure_width_tool() override
    {
        return m_plugin.get_interior_measure_width_tool();
    }
    object_placing_tool* get_precise_interior_tool() override { return m_plugin.get_precise_interior_tool(); }
    multi_object_placing_tool* get_multiple_objects_tool() override { return m_plugin.get_multiple_objects_tool(); }
    object_coloring_tool* get_color_tool() override { return m_plugin.get_color_tool(); }
    object_placing_tool* get_std_add_tool() override { return m_plugin.get_std_add_tool(); }

private:
    frame_collection& m_plugin;
    zel::p_interface* m_host;
};

// With the plug-in's own tools, a separation and a drawer sub-module (and
// every other row placed through the interior placing tool) go to the
// interior editing's tool, which takes the part to the module under the
// mouse; the plain rows keep the standard tool and the interiors the
// precise one.
TEST(vardun19_frame_plugin_tools, EachRowEndsInThePluginsToolOfItsKind)
{
    // This test does not use the fixture, so it builds the interior policies and clears the
    // colours itself, and undoes both at its end.
    build_interior_policies();
    zel::clear_color_repositories();
    // Fetched before the wrapper is installed. Afterwards the current collection would be the
    // wrapper, which would then forward each request to itself.
    frame_collection& plugin = current_frame_collection();
    std::vector<std::string> log;
    frame_host host{&log};
    zel::object_space space(nullptr);
    host.space = &space;
    hosted_plugin_collection hosted(plugin, &host);
    {
        // The block limits the life of the frame and of the installed collection. The frame is
        // declared last and so goes first, while the wrapper is still in place, and both are gone
        // before the tools are released.
        scoped_frame_collection installed{hosted};
        TfrCatInteriorNewVardun19mm frame("frCatInteriorNewVardun19mm1");
        // A button, the plug-in's tool that must become the mouse handler, and the class and flags
        // its prototype must then have.
        struct row
        {
            const char* control;
            mouse_handler* tool;
            const char* class_id;
            bool repeat;
            bool single_click;
        };
        // Four rows share the interior tool, so its prototype and flags must change with each
        // click: sbDrawerSubModule expects both flags off right after a separation that had them
        // on, and sbShoeRackNew expects them on again.
        const std::vector<row> rows = {
            {"sbSep", &collection_interior_tool(), "qrv_interior_new_19mm_separation", true, true},
            {"sbSeparation", &collection_interior_tool(), "qrv_interior_new_19mm_separation", true, true},
            {"sbDrawerSubModule", &collection_interior_tool(), "qrv_drawer_sub_module_v2_19mm", false, false},
            {"sbShoeRackNew", &collection_interior_tool(), "qrv_shoe_rack_new", true, true},
            {"sbVariableSizeSingleDrawer", &collection_std_add_tool(), "qrv_interior_new_19mm_variable_size_drawer",
             true, true},
            {"sbInteriorPrecise", &collection_precise_interior_tool(), "qrv_interior_new_19mm", false, false},
        };
        for (const row& r : rows) {
            frame.button(r.control)->click();
            // Compared by address: the handler must be the plug-in's own tool object, not another
            // one of the same class.
            EXPECT_EQ(host.dispatch.get_mouse_handler(), r.tool) << r.control;
            // The prototype and the flags can be read from a mouse_std_add. For a tool of another
            // class the row ends with the handler check above.
            auto* tool = dynamic_cast<mouse_std_add*>(r.tool);
            if (!r.class_id || !tool) {
                continue;
            }
            ASSERT_NE(tool->get_prototype(), nullptr) << r.control;
            EXPECT_EQ(tool->get_prototype()->class_id(), r.class_id) << r.control;
            EXPECT_EQ(tool->get_repeat(), r.repeat) << r.control;
            EXPECT_EQ(tool->get_one_click(), r.single_click) << r.control;
            EXPECT_TRUE(tool->get_attach_as_child()) << r.control;
            EXPECT_TRUE(tool->get_conflict_search_flag()) << r.control;
        }
        // Takes the last tool out of use while the frame, the wrapper and the tools still exist,
        // so the host is not left with a handler that is released below.
        host.neutral_mode();
    }
    // The tools go first, since they still hold the prototypes checked above; the colours and the
    // interior policies follow after them.
    release_catalogue_tools();
    zel::clear_color_repositories();
    free_interior_policies();
}


// The extended-roof button of each frame opens the board menu; the board
// chosen there arms the collection's roof tool with an extended roof of that
// board, installed through the host; no product goes to a placing tool.
TEST_F(vardun19_frame, TheExtendedRoofButtonArmsTheRoofToolWithTheBoardChosen)
{
    // Local to the test, whereas the host belongs to the fixture. The pointer is therefore reset
    // at the end, before the space goes out of scope.
    zel::object_space space(nullptr);
    host.space = &space;
    TfrCatInteriorNewVardun19mm new19("frCatInteriorNewVardun19mm1");
    TfrCatInterior19mm old19("frCatInterior19mm1");
    TfrCatRundvik vardun22("frCatRundvik1");
    // Runs in step with the items below by index: the new frame takes mi38mm, the old one mi19mm
    // and the 22 mm frame mi22mm. The old frame's 19 mm item must give its own board_interior19mm
    // and not the new line's board.
    const std::pair<TfrCatRundvik*, const char*> rows[] = {
        {&new19, "board_rundvik38mm"}, {&old19, "board_interior19mm"}, {&vardun22, "board_rundvik"}};
    const char* items[] = {"mi38mm", "mi19mm", "mi22mm"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        TfrCatRundvik& frame = *rows[i].first;
        const std::string row = frame.objectName().toStdString();
        // A plain roof armed before: the button arms the extended one.
        collection_roof_tool().set_placer_variant(false);
        forget();
        ASSERT_FALSE(frame.button("sbExtendedRoof")->isHidden()) << row;
        press(frame, std::string("sbExtendedRoof>") + items[i]);
        mouse_add_interior_roof& tool = collection_roof_tool();
        // The handler is removed after each row, so an active tool here was installed by this
        // press and not by the one before.
        EXPECT_TRUE(tool.is_active()) << row << ": installed through the host";
        EXPECT_TRUE(logged("host: set_mouse_handler")) << row;
        EXPECT_TRUE(tool.get_placer_variant()) << row;
        auto* placer = dynamic_cast<zel::interior_roof_placer*>(tool.get_placer());
        ASSERT_NE(placer, nullptr) << row;
        // Checked on the placer as well as on the tool's variant flag, because the placer is what
        // carries the board and the extended setting.
        EXPECT_TRUE(placer->is_extended()) << row;
        EXPECT_EQ(placer->get_board_info(), find_board_info(rows[i].second)) << row;
        // The roof goes through the roof tool alone. A product recorded here would mean that the
        // board menu still served a board product such as the end side.
        EXPECT_EQ(handed_over().second, nullptr) << row << ": no placing tool took a product";
        // Returns the host to no handler, so that is_active in the next row tells something new.
        host.set_mouse_handler(nullptr);
    }
    // The hidden interior-roof button arms the plain roof with the board chosen last.
    vardun22.button("sbInteriorRoof")->click();
    // The loop left the tool on the extended variant, so false here shows that this button sets
    // the variant itself.
    EXPECT_FALSE(collection_roof_tool().get_placer_variant());
    auto* placer = dynamic_cast<zel::interior_roof_placer*>(collection_roof_tool().get_placer());
    ASSERT_NE(placer, nullptr);
    EXPECT_EQ(placer->get_board_info(), find_board_info("board_rundvik"));
    // The order matters: the tool leaves the host first, then the host drops the local space, and
    // the shared roof tool is released last, when nothing here refers to it any more.
    host.set_mouse_handler(nullptr);
    host.space = nullptr;
    release_collection_roof_tool();
}

} // namespace tests_catalogue_frames_vardun19_frame_test
