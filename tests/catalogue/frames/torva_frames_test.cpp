// The Torva 22 and 38 mm frames: their records, thickness rows and pages as
// built, the commode buttons with and without a chosen row, the product
// controls and the tools they hand their parts to (the plateaus without a
// conflict search, the rod with its hanger, the 38 mm trouser rack's inlaying
// front), the shelf-light menu, the accessory pages, the colour lists, and
// the catalogue window that builds both.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/torva_frames.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/lines/torva/torva_corner.h"
#include "catalogue/lines/torva/torva_fittings.h"
#include "catalogue/lines/torva/torva_line.h"
#include "catalogue/lines/torva/torva_plateau.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "rundvik_frame_fixture.h"

#include "catalogue/doors/core/frame.h"
#include "modelbase/space/object_space.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace tests_catalogue_frames_torva_frames_test {

using namespace frametest;

// The helpers take the common base TfrCatTorva, so they serve the 22 and the 38 mm frame alike.
// Sizes in the records are tenths of a millimetre, while the controls show millimetres: the row
// "38 mm" stands for 380.
struct torva_frames : rundvik_frame
{
    // Reads the captions in the order the buttons were added to the group, which is the order the
    // expected lists use.
    static std::vector<std::string> rows_of(const TfrCatTorva& frame)
    {
        std::vector<std::string> rows;
        for (QAbstractButton* b : frame.rgTopThicknessButtons->buttons()) {
            rows.push_back(b->text().toStdString());
        }
        return rows;
    }
    // button(row) looks a button up by its id, so the ids have to be the row numbers: 0 to 2 for
    // 12, 22 and 38 mm, 3 for the open commode. A click runs the handlers connected to it, as a
    // user's press would.
    static void choose_thickness(TfrCatTorva& frame, int row) { frame.rgTopThicknessButtons->button(row)->click(); }
    // Which of the four commode buttons show: commode, open commode, glass top, open glass plate.
    static std::vector<bool> commode_buttons_shown(TfrCatTorva& frame)
    {
        // The buttons work as two pairs. The closed commode gives {true, false, true, false} and
        // the open one the reverse, so a mixed result means that one pair was switched by half.
        return {!frame.sbCommode->isHidden(), !frame.sbCommodeOpen->isHidden(), !frame.sbGlassPlateTop->isHidden(),
                !frame.sbGlassPanel->isHidden()};
    }
};

// Checks the state straight after construction, with no init_gui() call in between: the
// constructors alone have to fill records, rows, pages and colour lists.
TEST_F(torva_frames, BothFramesOpenWithTheirRecordsTheTorvaPageAndNoThicknessChosen)
{
    const struct
    {
        // Held through the base class, so one loop can check both frames; the few values that
        // differ stand beside them in the table.
        std::unique_ptr<TfrCatTorva> frame;
        const char* line;
        int cabinet_groups;
    } frames[] = {{std::make_unique<TfrCatTorva22>("frCatTorva221"), "torva_22", 3},
                  {std::make_unique<TfrCatTorva38>("frCatTorva381"), "torva_38", 2}};
    for (const auto& f : frames) {
        TfrCatTorva& frame = *f.frame;
        // The null check comes first, because the comparison below would also pass if both sides
        // were null.
        ASSERT_NE(frame.line_policy(), nullptr) << f.line;
        EXPECT_EQ(frame.line_policy(), find_interior_info(f.line));
        const zel::module_info& torva = frame.torva_record();
        EXPECT_EQ(torva.get_interior_info_override(), find_interior_info(f.line)) << f.line;
        EXPECT_TRUE(torva.get_option_flag()) << f.line;
        EXPECT_TRUE(torva.has_backpanel()) << f.line;
        EXPECT_FALSE(torva.has_steel_shelves()) << f.line;
        EXPECT_FALSE(torva.has_fixed_depth_394()) << f.line;
        EXPECT_EQ(torva.get_raster_variant(), 0) << f.line;
        // Width 0 goes with the option flag set above: no width has been picked yet. Picking one
        // in the width box sets the width and clears the flag.
        EXPECT_EQ(torva.get_width(), 0) << f.line;
        // The commode record: the commode line's minimum depth and largest height.
        const zel::module_info& commode = frame.commode_record();
        EXPECT_EQ(commode.get_interior_info_override(), find_interior_info("pellam_commode")) << f.line;
        // That is a depth of 410 mm and a height of 1568 mm.
        EXPECT_EQ(commode.get_depth(), 4100) << f.line;
        EXPECT_EQ(commode.get_height(), 15680) << f.line;
        EXPECT_TRUE(commode.takes_record_height()) << f.line;
        EXPECT_TRUE(commode.has_fixed_module_count()) << f.line;
        EXPECT_FALSE(commode.has_backpanel()) << f.line;
        // The line's tops and the open commode; no row chosen, so the closed commode's buttons show.
        EXPECT_EQ(frame.top_thicknesses(), (std::vector<int>{120, 220, 380, 0})) << f.line;
        EXPECT_EQ(rows_of(frame), (std::vector<std::string>{"12 mm", "22 mm", "38 mm", "GT_OPEN"})) << f.line;
        // -1 stands for no row. It cannot be 0, as 0 is the thickness entry of the open commode.
        EXPECT_EQ(frame.chosen_top_thickness(), -1) << f.line;
        EXPECT_EQ(commode_buttons_shown(frame), (std::vector<bool>{true, false, true, false})) << f.line;
        // Two accessory entries, the Torva page in front; the later pages have none.
        EXPECT_EQ(texts_of(*frame.lbAccessories), (std::vector<std::string>{"TAB_INTERIOR_TORVA", "TAB_PELLAM_COMMODE"}));
        // Seven pages stand against two list entries, so a page index is not bound to have a list
        // row.
        EXPECT_EQ(frame.pcAccessories->count(), 7) << f.line;
        EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsShelves) << f.line;
        EXPECT_EQ(frame.cabinet_colors.list->count(), f.cabinet_groups) << f.line;
        EXPECT_EQ(frame.drawerbox_colors.list->count(), 9) << f.line;
        EXPECT_EQ(frame.backwall_colors.groups.front()->get_color_group(), "MELAMINE_UNI_8MM") << f.line;
        EXPECT_EQ(frame.profile_colors.groups.front()->get_color_group(), "TORVA_LACQUERED_COLORS") << f.line;
        EXPECT_FALSE(frame.cbShowFronts->isChecked()) << f.line;
        EXPECT_TRUE(frame.cbModuleWidths->isHidden()) << f.line;
    }
    // Checked outside the loop, as the two lines start from different decor groups.
    EXPECT_EQ(frames[0].frame->cabinet_colors.groups.front()->get_color_group(),
              "RUNDVIK_INTERIOR_DECOR_WITH_END_OF_LIFE");
    EXPECT_EQ(frames[0].frame->cabinet_colors.groups.back()->get_color_group(), "VELMO_UP_GLASS_PLATE");
    EXPECT_EQ(frames[1].frame->cabinet_colors.groups.front()->get_color_group(), "RUNDVIK38_INTERIOR_DECOR");
}

// Guards against rows piling up: if translate() or a second frame appended to the thicknesses
// instead of filling them afresh, four entries would become eight.
TEST_F(torva_frames, RelabelledOrBuiltAgainTheThicknessesStayFourAndTheChoiceStays)
{
    TfrCatTorva22 first("frCatTorva221");
    // Row 3 is the last one, so a relabelling that fell back to the first row or to none would
    // show.
    choose_thickness(first, 3);
    first.translate();
    first.translate();
    EXPECT_EQ(first.top_thicknesses(), (std::vector<int>{120, 220, 380, 0}));
    EXPECT_EQ(first.rgTopThicknessButtons->buttons().size(), 4);
    // This 0 is the thickness of row 3, not a row number.
    EXPECT_EQ(first.chosen_top_thickness(), 0) << "the open commode is still chosen";
    // Built while the first frame still lives with its choice made, so the choice must belong to a
    // frame and not be shared.
    TfrCatTorva22 again("frCatTorva221");
    EXPECT_EQ(again.top_thicknesses(), (std::vector<int>{120, 220, 380, 0}));
    EXPECT_EQ(again.chosen_top_thickness(), -1);
}

// Follows a chosen row through three places: the buttons shown, the top of the commode handed over
// and the policy in the commode record.
TEST_F(torva_frames, AThicknessRowShowsItsCommodesButtonsAndAPressGivesThatTop)
{
    TfrCatTorva22 frame("frCatTorva221");
    // Without a row the commode keeps its own top (22 mm) and the record its policy.
    forget();
    // No row is chosen, so chosen_top_thickness() is -1 here; that value must not reach the
    // commode, which stays at 220.
    frame.sbCommode->click();
    {
        const auto [tool, o] = handed_over();
        // A cast of null gives null, so the check below catches both an empty hand-over and an
        // object of another class.
        auto* commode = dynamic_cast<zel::pellam_commode_interior*>(o);
        ASSERT_NE(commode, nullptr);
        EXPECT_EQ(tool, "precise");
        EXPECT_EQ(commode->get_top_thickness(), 220);
        EXPECT_EQ(commode->get_height(), 15680) << "the record's height";
        EXPECT_EQ(commode->get_module_info().get_module_count(), 1);
        EXPECT_FALSE(commode->get_module_info().has_backpanel());
        EXPECT_TRUE(logged("precise: set_object_to_add " + commode->get_id() + " repeat 0 single_click 0"));
        // The commode goes without a conflict search and is not attached as a child, though the
        // precise tool is also used by the run button, which does search conflicts.
        EXPECT_TRUE(logged("precise: set_conflict_search_flag 0"));
        EXPECT_TRUE(logged("precise: set_attach_as_child 0"));
    }
    const struct
    {
        int row;
        int top;
        std::vector<bool> shown;
        // The button to press is named per row, because the open commode has a button of its own
        // and the closed one's is hidden at that moment.
        QToolButton* pressed;
    } cases[] = {{3, 0, {false, true, false, true}, frame.sbCommodeOpen},
                 {0, 120, {true, false, true, false}, frame.sbCommode},
                 {2, 380, {true, false, true, false}, frame.sbCommode}};
    // The open commode comes first on purpose: row 0 after it then has to bring the closed pair of
    // buttons back, and row 2 has to keep it.
    for (const auto& c : cases) {
        choose_thickness(frame, c.row);
        EXPECT_EQ(commode_buttons_shown(frame), c.shown) << c.row;
        forget();
        c.pressed->click();
        auto* commode = dynamic_cast<zel::pellam_commode_interior*>(handed_over().second);
        ASSERT_NE(commode, nullptr) << c.row;
        EXPECT_EQ(commode->get_top_thickness(), c.top) << c.row;
        // With a row chosen the record follows the commode: after the press its policy is the one
        // the new commode reports.
        EXPECT_EQ(frame.commode_record().get_interior_info_override(), commode->get_interior_info()) << c.row;
        EXPECT_EQ(frame.commode_record().get_module_count(), 1) << c.row;
    }
}

// sbGlassPanel takes the place of sbGlassPlateTop for the open commode and hands over another
// class: qrv_pellam_commode_glass_top_panel where the closed commode has
// qrv_pellam_commode_glass_plate.
TEST_F(torva_frames, TheOpenCommodesGlassPlateButtonPlacesTheOpenGlassPlate)
{
    TfrCatTorva38 frame("frCatTorva381");
    // Has to come before the press, as the button shows for the open commode and stays hidden
    // while no row is chosen.
    choose_thickness(frame, 3);
    ASSERT_FALSE(frame.sbGlassPanel->isHidden());
    forget();
    frame.sbGlassPanel->click();
    const auto [tool, o] = handed_over();
    ASSERT_NE(o, nullptr) << "the button shown for the open commode places something";
    EXPECT_EQ(tool, "start");
    EXPECT_EQ(o->class_id(), "qrv_pellam_commode_glass_top_panel");
    EXPECT_TRUE(logged("start: set_object_to_add " + o->get_id() + " repeat 1 single_click 1"));
}

// One loop checks what all parts have in common, tool, class, repeat and clicks; the small
// functions before it add what is particular to a part.
TEST_F(torva_frames, TheProductControlsHandTheirPartsToTheirTools)
{
    TfrCatTorva38 frame("frCatTorva381");
    // The checks below compare policies with this pointer, so a null here would let two nulls
    // count as equal.
    ASSERT_NE(frame.line_policy(), nullptr);
    // Captures the frame by reference, which is sound as the frame lives longer than the table.
    // The policy is checked twice: on the run itself and in the copy of the record it carries.
    const auto run_line = [&frame](zel::object& o, const std::string& row) {
        auto& run = *as<zel::torva_interior>(&o);
        EXPECT_EQ(run.get_interior_info(), frame.line_policy()) << row;
        EXPECT_EQ(run.get_module_info().get_interior_info_override(), frame.line_policy()) << row;
        EXPECT_TRUE(run.get_module_info().has_backpanel()) << row;
    };
    const auto plateau_line = [&frame](zel::object& o, const std::string& row) {
        EXPECT_EQ(as<zel::torva_plateau>(&o)->get_interior_info(), frame.line_policy()) << row;
    };
    // Returns a check with the wanted type built in. The inner lambda must capture type by value,
    // since the parameter is gone by the time the loop calls it; box_variant and front are made
    // the same way.
    const auto shelf_type = [](int type) {
        return [type](zel::object& o, const std::string& row) {
            EXPECT_EQ(as<zel::shelf>(&o)->get_shelf_type(), type) << row;
        };
    };
    const auto box_variant = [](int variant) {
        return [variant](zel::object& o, const std::string& row) {
            EXPECT_EQ(as<zel::section_box>(&o)->get_variant(), variant) << row;
        };
    };
    // The fronts are 188, 284 and 380 mm high, so each size adds 96 mm to the one before.
    const auto front = [](int height) {
        return [height](zel::object& o, const std::string& row) {
            EXPECT_EQ(as<zel::variable_size_drawer>(&o)->get_front_height(), height) << row;
            EXPECT_TRUE(as<zel::variable_size_drawer>(&o)->is_onlaying()) << row;
        };
    };
    const auto no_alu_frame = [](zel::object& o, const std::string& row) {
        EXPECT_FALSE(as<zel::turning_door>(&o)->has_alu_frame()) << row;
    };
    frame.lbAccessories->setCurrentRow(1);
    frame.lbAccessoriesSelect();
    // The columns are control name, tool, repeat, one click, class id and extra check; nullptr
    // means that the common checks are enough. The plateaus and the side profile are placed once,
    // the shelves and boxes again and again.
    const std::vector<product_case> cases = {
        {"sbInteriorBackwallPrecise", "precise", false, false, "qrv_torva_interior", run_line},
        {"sbCabSide", "plain", false, true, "qrv_torva_side_profile", nullptr},
        {"sbPlateau", "precise", false, false, "qrv_torva_plateau", plateau_line},
        {"sbCornerPlateau", "start", false, true, "qrv_torva_corner_plateau", nullptr},
        {"sbShelf", "plain", true, true, "qrv_torva_shelf", shelf_type(0)},
        {"sbSectionBox", "start", true, true, "qrv_torva_section_box", box_variant(0)},
        {"sbSectionBoxHorizontal2", "start", true, true, "qrv_torva_section_box_horizontal_2high", box_variant(1)},
        {"sbSectionBoxVertical", "start", true, true, "qrv_torva_section_box_vertical", box_variant(2)},
        {"sbShelfLedstrip", "start", true, true, "qrv_shelf_led_strip", nullptr},
        {"sbGlassPlateTop", "start", true, true, "qrv_pellam_commode_glass_plate", nullptr},
        {"sbPellamCommodeShelf", "plain", true, true, "qrv_shelf", shelf_type(1)},
        {"sbGlassShelfTop", "start", true, true, "qrv_glass_shelf_top", nullptr},
        // The commode line's onlaying 1H, 1½H and 2H fronts.
        {"sbVariableSizeSingleDrawer", "plain", true, true, "qrv_pellam_commode_drawer", front(1880)},
        {"sbVariableSizeDoubleDrawer", "plain", true, true, "qrv_pellam_commode_drawer", front(2840)},
        {"sbVariableSizeTripleDrawer", "plain", true, true, "qrv_pellam_commode_drawer", front(3800)},
        {"sbDrawerVariableSectionDivider", "start", true, true, "qrv_drawer_variable_section_divider", nullptr},
        {"sbDrawerInlay", "start", true, true, "qrv_vardrawer_inlay", nullptr},
        {"sbTurnDoorRegular", "start", true, false, "qrv_pellam_commode_turning_door", no_alu_frame},
        {"sbHanger", "start", true, true, "qrv_clothes_hanger", nullptr},
    };
    for (const product_case& c : cases) {
        forget();
        // Looked up by object name, so a control renamed in the form fails at the check below,
        // with the name in the message.
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr) << c.control;
        b->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, c.tool) << c.control;
        EXPECT_EQ(o->class_id(), c.class_id) << c.control;
        // For the run button this reads "precise: set_object_to_add", the id, then "repeat 0
        // single_click 0".
        const std::string handed = tool + ": set_object_to_add " + o->get_id() + " repeat " + (c.repeat ? "1" : "0") +
                                   " single_click " + (c.single_click ? "1" : "0");
        EXPECT_TRUE(logged(handed)) << c.control << " wants " << handed;
        EXPECT_TRUE(logged("host: set_mouse_handler")) << c.control;
        if (c.check) {
            c.check(*o, c.control);
        }
        // The plateaus search no conflicts; every other part does.
        const bool plateau = std::string(c.control).find("Plateau") != std::string::npos;
        // Compared as a std::string, so the characters count and not the addresses of two
        // literals. This door is the one placing-tool row that takes references from switched-off
        // layers and needs two clicks.
        const bool commode_door = c.control == std::string("sbTurnDoorRegular");
        // Rows of the plain tool are not asked about the flag. So sbPlateau and sbCornerPlateau
        // want 0, sbSectionBox wants 1 and sbShelf is passed over. sbGlassPlateTop does not count
        // as a plateau, as its name holds "PlateTop" and not "Plateau".
        if (c.tool == std::string("start") || plateau || c.tool == std::string("precise")) {
            EXPECT_TRUE(logged(tool + ": set_conflict_search_flag " + (plateau ? "0" : "1"))) << c.control;
        }
        if (c.tool == std::string("start")) {
            EXPECT_TRUE(logged(std::string("start: set_layer_filter ") + (commode_door ? "0" : "1"))) << c.control;
            EXPECT_TRUE(logged("start: set_attach_as_child 1")) << c.control;
        }
    }
    // The buttons nothing shows stay hidden.
    for (const char* hidden : {"sbTurnDoorHighGloss", "sbRodLighted", "sbCommodeOpen", "sbGlassPanel"}) {
        // The last two are hidden because no thickness row is chosen; row 3 would show them.
        EXPECT_TRUE(button(frame, hidden)->isHidden()) << hidden;
    }
}

// Keeps one button, sbShelf, pressed and watches it while others are used. The order matters: the
// run button comes last, because it is the one that releases the shelf button.
TEST_F(torva_frames, ThePlateauAndMatchButtonsLeaveAPressedButtonPressedTheRunButtonDoesNot)
{
    // A design with sliding doors: the match-to-doors tool has doors to match to.
    zel::object_space design(nullptr);
    design.add_object(new zel::doors::frame(nullptr));
    // The design is declared before the frame and so is destroyed after it; the host can point to
    // it for as long as the frame lives.
    host.space = &design;
    TfrCatTorva22 frame("frCatTorva221");
    QToolButton* shelf = button(frame, "sbShelf");
    shelf->click();
    // Without this the checks below could not tell a button left alone from one that was never
    // pressed.
    ASSERT_TRUE(shelf->isChecked());
    frame.sbPlateau->click();
    EXPECT_TRUE(shelf->isChecked()) << "no speed button released";
    // Clears the plateau's hand-over, so the mouse handler and the missing object below are the
    // doing of sbMatchDoors.
    forget();
    frame.sbMatchDoors->click();
    EXPECT_TRUE(shelf->isChecked()) << "matching to doors releases none either";
    EXPECT_TRUE(logged("host: set_mouse_handler"));
    EXPECT_EQ(handed_over().second, nullptr);
    frame.sbInteriorBackwallPrecise->click();
    EXPECT_FALSE(shelf->isChecked());
    EXPECT_TRUE(frame.sbInteriorBackwallPrecise->isChecked());
    // design is a local object, so the host must let go of it before the test ends.
    host.space = nullptr;
}

TEST_F(torva_frames, OnlyThe38mmFramesTrouserRackHasAnInlayingRundvikFront)
{
    // A rack built without a frame gives the line's own front height, so the 22 mm case follows
    // that class if its height changes.
    const zel::torva_pants_drawer_rack own(nullptr);
    const struct
    {
        // The same button name is pressed in both frames; what differs is the height the frame
        // gives the rack.
        std::unique_ptr<TfrCatTorva> frame;
        int front_height;
    } cases[] = {
        // 22 mm: the rack's own front height.
        {std::make_unique<TfrCatTorva22>("frCatTorva221"), own.get_front_height()},
        // 38 mm: the Rundvik inlaying single drawer (1190) + 4920.
        {std::make_unique<TfrCatTorva38>("frCatTorva381"), 1190 + 4920},
    };
    for (const auto& c : cases) {
        forget();
        button(*c.frame, "sbPantsDrawerRack")->click();
        const auto [tool, o] = handed_over();
        auto* rack = dynamic_cast<zel::torva_pants_drawer_rack*>(o);
        ASSERT_NE(rack, nullptr) << c.front_height;
        EXPECT_EQ(tool, "plain");
        EXPECT_EQ(rack->get_front_height(), c.front_height);
        EXPECT_FALSE(rack->is_onlaying());
        EXPECT_TRUE(logged("plain: set_object_to_add " + rack->get_id() + " repeat 1 single_click 1"));
    }
    // If both heights were the same, the loop could not tell whether the 38 mm frame had set its
    // front at all. Its front is 6110, or 611 mm.
    EXPECT_NE(own.get_front_height(), 1190 + 4920) << "the two frames' racks must differ";
}

// The hanger has to be a child of the rod before the tool gets the rod, so that one hand-over
// brings both.
TEST_F(torva_frames, ARodArrivesWithItsHangerAsItsChildAndTakesTwoClicks)
{
    TfrCatTorva22 frame("frCatTorva221");
    button(frame, "sbRod")->click();
    const auto [tool, o] = handed_over();
    auto* rod = dynamic_cast<zel::torva_rod*>(o);
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(tool, "plain");
    // Stops the test unless there is exactly one child, as front() on an empty list is undefined.
    ASSERT_EQ(rod->get_child_objects().size(), 1u);
    EXPECT_NE(dynamic_cast<zel::clothes_hanger*>(rod->get_child_objects().front()), nullptr);
    EXPECT_TRUE(logged("plain: set_object_to_add " + rod->get_id() + " repeat 1 single_click 0"));
}

// The button and the two menu items have separate jobs: the button opens the menu and creates
// nothing, an item creates the light with its depth position, 0 for the front and 1 for the
// middle.
TEST_F(torva_frames, TheShelfLightMenuReleasesEveryButtonAndGivesTheDepthPosition)
{
    TfrCatTorva22 frame("frCatTorva221");
    // The button itself places nothing: it opens the menu.
    forget();
    frame.sbShelfLight->click();
    EXPECT_EQ(handed_over().second, nullptr);
    // click() has returned with the menu still open, so it is closed before other buttons are
    // pressed.
    frame.pmShelfLight->hide();
    const std::pair<QAction*, int> items[] = {{frame.miShelfLightFront, 0}, {frame.miShelfLightMiddle, 1}};
    for (const auto& [item, position] : items) {
        QToolButton* shelf = button(frame, "sbShelf");
        // Pressed anew in both rounds, because the item of the round before has released it.
        shelf->click();
        ASSERT_TRUE(shelf->isChecked());
        forget();
        // trigger() runs the item's handler without the menu being open.
        item->trigger();
        const auto [tool, o] = handed_over();
        auto* light = dynamic_cast<zel::shelf_light*>(o);
        ASSERT_NE(light, nullptr) << position;
        EXPECT_EQ(tool, "plain");
        EXPECT_EQ(light->get_depth_position(), position);
        EXPECT_FALSE(shelf->isChecked()) << "a menu item releases every speed button";
    }
}

// List rows and pages are matched by index, so a row without a page must leave the page in front
// as it is.
TEST_F(torva_frames, TheAccessoryListChoosesTheCommodePageAndIgnoresAnIndexOutside)
{
    TfrCatTorva22 frame("frCatTorva221");
    frame.lbAccessories->setCurrentRow(1);
    frame.lbAccessoriesSelect();
    EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsDrawers);
    // The list needs a real row to select, so seven entries are added to the two it has. Pages run
    // from 0 to 6, which makes row 7 the first without one.
    frame.lbAccessories->addItem("beyond the pages");
    for (int i = 0; i < 6; ++i) {
        frame.lbAccessories->addItem("more");
    }
    frame.lbAccessories->setCurrentRow(7);
    frame.lbAccessoriesSelect();
    EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsDrawers);
    // A valid row after the ignored one shows that the list still switches pages.
    frame.lbAccessories->setCurrentRow(0);
    frame.lbAccessoriesSelect();
    EXPECT_EQ(frame.pcAccessories->currentWidget(), frame.tsShelves);
}

// The box is hidden, yet its handler still writes the record. The texts are millimetres and the
// last row stands for a free width.
TEST_F(torva_frames, TheHiddenWidthBoxListsTheRundvikWidthsAndSetsTheTorvaRecord)
{
    TfrCatTorva22 frame("frCatTorva221");
    std::vector<std::string> widths;
    for (int i = 0; i < frame.cbModuleWidths->count(); ++i) {
        widths.push_back(frame.cbModuleWidths->itemText(i).toStdString());
    }
    EXPECT_EQ(widths, (std::vector<std::string>{"350", "368", "450", "550", "564", "700", "900", "1200",
                                                "UITAB_CABINET_WISHSIZE"}));
    // Row 8 is the free width, in step with the option flag the record has at the start.
    EXPECT_EQ(frame.cbModuleWidths->currentIndex(), 8);
    // Row 6 reads "900", which the record keeps as 9000 tenths of a millimetre.
    frame.cbModuleWidths->setCurrentIndex(6);
    frame.cbModuleWidthsChange();
    EXPECT_EQ(frame.torva_record().get_width(), 9000);
    EXPECT_FALSE(frame.torva_record().get_option_flag());
    frame.cbModuleWidths->setCurrentIndex(8);
    frame.cbModuleWidthsChange();
    EXPECT_TRUE(frame.torva_record().get_option_flag());
    // Going back to the free width sets the flag and leaves the width alone, so readers of the
    // record must look at the flag first.
    EXPECT_EQ(frame.torva_record().get_width(), 9000) << "the width keeps its last value";
}

// Uses a window of its own on the stack, so the global one is neither needed nor touched here.
TEST_F(torva_frames, TheCatalogueWindowMakesBothTorvaFramesUnshown)
{
    TfFrameCats window;
    // Holds pointers to the window's members, which stay valid for as long as the window above
    // exists.
    const std::pair<window_frame<catalogue_frame>*, const char*> members[] = {
        {&window.frCatTorva221, "frCatTorva221"}, {&window.frCatTorva381, "frCatTorva381"}};
    for (const auto& [member, name] : members) {
        auto* frame = dynamic_cast<TfrCatTorva*>(member->get());
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->objectName().toStdString(), name);
        EXPECT_TRUE(frame->isHidden()) << "no page shows it";
    }
    // The cast in the loop accepts either Torva frame, so this one makes sure that the 38 mm
    // member really holds the 38 mm class.
    EXPECT_NE(dynamic_cast<TfrCatTorva38*>(window.frCatTorva381.get()), nullptr);
}

} // namespace tests_catalogue_frames_torva_frames_test
