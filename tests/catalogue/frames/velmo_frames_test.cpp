// The Velmo island frames: their height rows in rasters, the Velmo-In top
// thicknesses, the island buttons that hand one island of the chosen top,
// height and module count to the precise interior tool, the products of
// their buttons (drawers of three front heights), their colour rows and
// what a relabelling and an activation keep; the Velmo-Up frame by its
// differences.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/frames/velmo_frames.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/lines/velmo/velmo_line.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/turning_door.h"
#include "frame_fakes.h"
#include "platform/ui/qt/tab_control.h"
#include "rundvik_frame_fixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_velmo_frames_test {

using namespace frametest;

// Builds a frame, clicks its real buttons and compares what arrives at the recording tools with
// numbers worked out by hand. The tests share one rhythm: forget() before a click, then
// handed_over() for the tool name and the object, and logged() for the exact call. Lengths in the
// model are whole tenths of a millimetre, so the row "905 (4.5)" stands for 9050. The two helpers
// take a TfrCatVelmoIn because the other frame here has no thickness rows.
struct velmo_frame : rundvik_frame
{
    // Clicks the button instead of setting its checked state, so that the frame's click handling
    // runs as it does for a user. The row is the button's id in the group: 0 is 12 mm, 1 is 22 mm,
    // 2 is 38 mm. It must exist, because QButtonGroup::button returns null for an unknown id.
    static void choose_thickness(TfrCatVelmoIn& frame, int row) { frame.rgTopThicknessButtons->button(row)->click(); }
    static std::string checked_thickness(TfrCatVelmoIn& frame)
    {
        // checkedButton() is null as long as no row is chosen; the empty string then makes a
        // comparison fail readably instead of crashing the test.
        QAbstractButton* b = frame.rgTopThicknessButtons->checkedButton();
        return b ? b->text().toStdString() : std::string();
    }
};

TEST_F(velmo_frame, HeightRowsCountRastersAndTheDefaultIs905)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    // 190 + the standard heights 7900, 8860, 9820 in millimetres; rasters from 4 by halves.
    EXPECT_EQ(rows_of(*frame.cbModuleHeights), (std::vector<std::string>{"809 (4)", "905 (4.5)", "1001 (5)"}));
    // Read before init_gui, so the constructor alone has to fill the list and choose the middle
    // row: 190 + 8860 = 9050, shown as 905. One row is 960 more, which is half a raster.
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 1);
    EXPECT_EQ(frame.module_info().get_height(), 9050);
    EXPECT_EQ(frame.module_info().get_depth(), 7500);
    choose_height(frame, 2);
    EXPECT_EQ(frame.module_info().get_height(), 10010);
    // A thickness keeps the chosen height.
    frame.init_gui();
    // The last row must outlive both init_gui and the change of top. The height stays 10010 with
    // the 12 mm top too, so the top thickness must not be added to or taken from the module
    // height.
    choose_thickness(frame, 0);
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 2);
    EXPECT_EQ(frame.module_info().get_height(), 10010);
}

TEST_F(velmo_frame, TheThicknessRowsStartUnchosenAndTheActivationChooses22mm)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    // -1 stands for no chosen row. That state lasts from construction until init_gui, and a button
    // clicked in between has to cope with it.
    EXPECT_EQ(frame.chosen_top_thickness(), -1);
    std::vector<std::string> rows;
    for (QAbstractButton* b : frame.rgTopThicknessButtons->buttons()) {
        rows.push_back(b->text().toStdString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"12 mm", "22 mm", "38 mm"}));
    // Without a chosen row the island keeps its own 220.
    forget();
    button(frame, "sbVelmoSingle")->click();
    // The cast gives null both when nothing was handed over and when the object is of another
    // class, so the assertion below covers both cases before the island is used.
    auto* island = dynamic_cast<zel::velmo_in_interior*>(handed_over().second);
    ASSERT_NE(island, nullptr);
    // 220 is also the value of the 22 mm row, so this number shows only that the missing choice
    // did no harm. That a chosen row reaches the island is shown by the 38 mm test.
    EXPECT_EQ(island->get_top_thickness(), 220);
    frame.init_gui();
    EXPECT_EQ(checked_thickness(frame), "22 mm");
}

TEST_F(velmo_frame, A38mmChoiceSurvivesARelabellingAndReachesTheNextIsland)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    frame.init_gui();
    // 38 mm differs from the 22 mm that init_gui chooses, so a relabelling that fell back to the
    // default would show up here.
    choose_thickness(frame, 2);
    frame.translate();
    EXPECT_EQ(checked_thickness(frame), "38 mm");
    forget();
    button(frame, "sbVelmoDouble")->click();
    const auto [tool, o] = handed_over();
    EXPECT_EQ(tool, "precise");
    auto* island = dynamic_cast<zel::velmo_in_interior*>(o);
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->get_top_thickness(), 380);
    const zel::module_info& info = island->get_module_info();
    EXPECT_EQ(info.get_module_count(), 2);
    EXPECT_TRUE(info.has_fixed_module_count());
    EXPECT_TRUE(info.takes_record_height());
    EXPECT_FALSE(info.has_backpanel());
    EXPECT_EQ(info.get_height(), 9050);
    // Compares the two infos by identity, not by content: the module info has to point to the very
    // info that the island itself uses.
    EXPECT_EQ(info.get_interior_info_override(), island->get_interior_info());
    EXPECT_EQ(island->get_height(), 9050);
    // Two modules of the first standard width 5500 between three sides of 22 mm.
    EXPECT_EQ(info.get_width(), 5500);
    // Neighbouring modules share a side, so n modules have n + 1 sides: 11000 + 660 = 11660. The
    // sides count as 220 although the top is 380, so the chosen top must not leak into the width.
    EXPECT_EQ(island->get_width(), 2 * 5500 + 3 * 220);
    EXPECT_TRUE(logged("precise: set_object_to_add " + island->get_id() + " repeat 0 single_click 0"));
    forget();
    // A second click on the same frame must start from one module again: 5500 + 440 = 5940. A
    // count of 2 left behind by the double button would give 11660.
    button(frame, "sbVelmoSingle")->click();
    auto* single = dynamic_cast<zel::velmo_in_interior*>(handed_over().second);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->get_module_info().get_module_count(), 1);
    EXPECT_EQ(single->get_width(), 5500 + 2 * 220);
}

TEST_F(velmo_frame, TheProductButtonsHandTheirPartsOver)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    frame.init_gui();
    // A front height of 0 marks a part that is no drawer; it is not compared with anything. The
    // three drawer heights rise by 960, the same half raster that separates the rows of the height
    // list: 1880, 2840, 3800.
    const struct
    {
        const char* control;
        const char* tool;
        const char* class_id;
        int front_height;
    } cases[] = {
        {"sbGlassPlateTop", "start", "qrv_velmo_in_glass_plate", 0},
        {"sbShelf", "plain", "qrv_shelf", 0},
        {"sbGlassShelfTop", "start", "qrv_glass_shelf_top", 0},
        {"sbDrawerVariableSectionDivider", "start", "qrv_drawer_variable_section_divider", 0},
        {"sbDrawerInlay", "start", "qrv_vardrawer_inlay", 0},
        {"sbVariableSizeSingleDrawer", "plain", "qrv_velmo_drawer", 1880},
        {"sbVariableSizeDoubleDrawer", "plain", "qrv_velmo_drawer", 2840},
        {"sbVariableSizeTripleDrawer", "plain", "qrv_velmo_drawer", 3800},
        {"sbTurnDoorRegular", "start", "qrv_turning_door", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        forget();
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr);
        // isHidden() works off screen: a child of a frame that is not shown is not visible, yet it
        // counts as hidden only if it was hidden explicitly. isVisible() would be false for all
        // buttons here.
        EXPECT_FALSE(b->isHidden());
        b->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(tool, c.tool);
        EXPECT_EQ(o->class_id(), c.class_id);
        // The casts below pick extra checks by the class of the part, and a cast that fails skips
        // its checks silently. A wrong part is therefore caught by the class_id comparison above,
        // not here.
        if (auto* drawer = dynamic_cast<zel::velmo_drawer*>(o)) {
            EXPECT_EQ(drawer->get_front_height(), c.front_height);
            EXPECT_TRUE(drawer->is_onlaying());
        }
        if (auto* shelf = dynamic_cast<zel::shelf*>(o)) {
            EXPECT_EQ(shelf->get_shelf_type(), 0);
        }
        if (auto* door = dynamic_cast<zel::turning_door*>(o)) {
            EXPECT_FALSE(door->has_alu_frame());
            // The door goes over with repeat 1, where the island goes over with repeat 0. The id
            // in the line ties the logged call to this very door.
            EXPECT_TRUE(logged("start: set_object_to_add " + o->get_id() + " repeat 1 single_click 0"));
        }
    }
    EXPECT_TRUE(button(frame, "sbTurnDoorHighGloss")->isHidden());
}

TEST_F(velmo_frame, TheColourRowsOfferTheirGroupsAndARelabellingShowsTheFirstAgain)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    ASSERT_EQ(frame.board_colors.groups.size(), 2u);
    EXPECT_EQ(frame.board_colors.groups[1]->get_color_group(), "MELAMINE_12MM");
    ASSERT_EQ(frame.drawer_colors.groups.size(), 2u);
    ASSERT_EQ(frame.glassplate_colors.groups.size(), 2u);
    EXPECT_EQ(frame.glassplate_colors.groups[1]->get_color_group(), "GELAKT_GLAS_EXTRA_GEEN_SATIMAT");
    // The colours are registered after the frame was built, so a swatch found later must have been
    // made on selecting a group, not in the constructor. The two pointers hold a reference to
    // their colours until the test ends.
    const refcount_ptr<zel::object_color> decor = colour_in("COL_TEST_DECOR", "RUNDVIK_INTERIOR_DECOR");
    const refcount_ptr<zel::object_color> thin = colour_in("COL_TEST_THIN", "MELAMINE_12MM");
    frame.board_colors.list->setCurrentRow(1);
    frame.lbColorGroupSelect(frame.board_colors);
    ASSERT_NE(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_THIN"), nullptr);
    frame.translate();
    // Unlike the top thickness, the chosen colour group does not survive a relabelling: the list
    // returns to row 0 and the swatches of that group have to be shown with it.
    EXPECT_EQ(frame.board_colors.list->currentRow(), 0);
    EXPECT_NE(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_DECOR"), nullptr);
}

TEST_F(velmo_frame, CaptionsAndHintsComeFromTheirKeys)
{
    TfrCatVelmoIn frame("frCatVelmoIn1");
    frame.translate();
    // The expected texts are the keys themselves, so the test pins which keys a caption uses and
    // how they are joined, independent of any language.
    EXPECT_EQ(frame.lblModuleHeights->text().toStdString(), "GT_HEIGHT (GT_RASTERS): ");
    EXPECT_EQ(frame.rgTopThickness->title().toStdString(), "ODN_TOP_PLATE");
    EXPECT_EQ(button(frame, "sbVelmoDouble")->toolTip().toStdString(), "ODN_VELMO_IN_ISLAND - UITAB_ISLAND_TWO_MODULES");
    // The size mark is literal text behind the translated key. toStdString() yields UTF-8, so this
    // source has to be compiled as UTF-8 for the ½ to match.
    EXPECT_EQ(button(frame, "sbVariableSizeDoubleDrawer")->toolTip().toStdString(), "ODN_VARIABLE_SIZE_DRAWER 1½H");
    EXPECT_EQ(button(frame, "sbTurnDoorRegular")->toolTip().toStdString(),
              "ODN_TURNING_DOOR_HALVO - ODN_TURNING_DOOR_PVC");
    EXPECT_EQ(frame.pcCabParts->count(), 4);
    EXPECT_EQ(frame.pcCabParts->tabText(3).toStdString(), "UITAB_GLASS_COLORS");
}

TEST_F(velmo_frame, TheUpFrameHandsUpIslandsAndItsGlassPlateAndHasNoThicknessOrGlassColours)
{
    TfrCatVelmoUp frame("frCatVelmoUp1");
    frame.init_gui();
    frame.translate();
    // The group box does not exist in this frame, and neither does the glass colour list below.
    // Code shared by both frames has to test these pointers before using them; init_gui and
    // translate have both run by now.
    EXPECT_EQ(frame.rgTopThickness, nullptr);
    EXPECT_EQ(frame.pcCabParts->count(), 3);
    EXPECT_EQ(frame.glassplate_colors.list, nullptr);
    ASSERT_EQ(frame.board_colors.groups.size(), 2u);
    EXPECT_EQ(frame.board_colors.groups[1]->get_color_group(), "VELMO_UP_GLASS_PLATE");
    EXPECT_EQ(rows_of(*frame.cbModuleHeights), (std::vector<std::string>{"809 (4)", "905 (4.5)", "1001 (5)"}));
    EXPECT_EQ(button(frame, "sbVelmoSingle")->toolTip().toStdString(), "ODN_VELMO_UP_ISLAND - UITAB_ISLAND_ONE_MODULE");
    forget();
    button(frame, "sbVelmoDouble")->click();
    auto* island = dynamic_cast<zel::velmo_up_interior*>(handed_over().second);
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->get_module_info().get_module_count(), 2);
    EXPECT_EQ(island->get_module_info().get_interior_info_override(), island->get_interior_info());
    EXPECT_EQ(island->get_interior_info()->get_id(), "velmo_up");
    forget();
    button(frame, "sbGlassPlateTop")->click();
    // handed_over() is read twice for one click, so reading it must leave the record in place
    // until forget().
    ASSERT_NE(handed_over().second, nullptr);
    EXPECT_EQ(handed_over().second->class_id(), "qrv_velmo_up_glass_plate");
    forget();
    button(frame, "sbVariableSizeTripleDrawer")->click();
    auto* drawer = dynamic_cast<zel::velmo_drawer*>(handed_over().second);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->get_front_height(), 3800);
}

} // namespace tests_catalogue_frames_velmo_frames_test
