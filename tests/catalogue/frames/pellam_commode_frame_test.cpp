// The Pellam commode frame: its height rows in drawer units, its top
// thicknesses with the open commode, the commode buttons that hand one
// commode of the chosen top and height to the precise interior tool, the
// products of its buttons, its colour rows, the fronts switch and what a
// relabelling and an activation keep.
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/frames/pellam_commode_frame.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/commodes/commode_line.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "platform/ui/qt/tab_control.h"
#include "rundvik_frame_fixture.h"
#include "modelbase/space/layers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_pellam_commode_frame_test {

using namespace frametest;

// Fixture of the commode frame's tests. A test builds the frame, calls init_gui() for the
// activation, picks a thickness and a height, presses a button and reads from handed_over() the
// name of the tool and the object it got. forget() goes before the press that is to be judged, so
// that an earlier hand-over can't pass for it.
struct pellam_commode_frame : rundvik_frame
{
    // The row is the button's id in the group: 0, 1 and 2 are the plates of 12, 22 and 38 mm, 3 is
    // the open commode. click() goes the user's way and emits clicked(), which setChecked() would
    // not. An id the group lacks gives a null button, so keep to 0 to 3.
    static void choose_thickness(TfrCatPellamCommode& frame, int row)
    {
        frame.rgTopThicknessButtons->button(row)->click();
    }
};

TEST_F(pellam_commode_frame, HeightRowsCountDrawerUnitsAndTheDefaultIs896)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    // Each row is 96 mm and half a drawer unit above the one before: row n reads 224 + 96 * n with
    // 1 + n / 2 units. Row 7 gives 224 + 672 = 896 and 4.5.
    EXPECT_EQ(rows_of(*frame.cbModuleHeights),
              (std::vector<std::string>{"224 (1)", "320 (1.5)", "416 (2)", "512 (2.5)", "608 (3)", "704 (3.5)",
                                        "800 (4)", "896 (4.5)", "992 (5)", "1088 (5.5)", "1184 (6)", "1280 (6.5)",
                                        "1376 (7)", "1472 (7.5)", "1568 (8)"}));
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 7);
    // The record counts in tenths of a millimetre, the list in millimetres, so 896 becomes 8960.
    EXPECT_EQ(frame.module_info().get_height(), 8960);
    // The first row, one in between and the last one. Row 3 gives 2240 + 2880 = 5120, the record
    // of the row "512 (2.5)".
    for (const int row : {0, 3, 14}) {
        choose_height(frame, row);
        EXPECT_EQ(frame.module_info().get_height(), 2240 + 960 * row) << row;
    }
    // Another thickness keeps the chosen height row; the list is rebuilt with the same rows.
    choose_thickness(frame, 2);
    // The loop above ended on row 14. A rebuild that fell back to the default would show row 7 and
    // 8960 here instead of 2240 + 13440 = 15680.
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 14);
    EXPECT_EQ(frame.cbModuleHeights->count(), 15);
    EXPECT_EQ(frame.module_info().get_height(), 15680);
}

TEST_F(pellam_commode_frame, ThicknessRowsEndWithTheOpenCommodeWhoseRowShowsItsOwnButtons)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    // To be read before init_gui(), which picks the first row. No choice has to be -1, as 0
    // already means the open commode.
    EXPECT_EQ(frame.chosen_top_thickness(), -1) << "no row before the activation";
    // In tenths of a millimetre and in the order of the buttons, so a button's row is also the
    // index of its thickness.
    EXPECT_EQ(frame.top_thicknesses(), (std::vector<int>{120, 220, 380, 0}));
    std::vector<std::string> rows;
    for (QAbstractButton* b : frame.rgTopThicknessButtons->buttons()) {
        rows.push_back(b->text().toStdString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"12 mm", "22 mm", "38 mm", "GT_OPEN"}));
    frame.init_gui();
    EXPECT_EQ(frame.chosen_top_thickness(), 120) << "12 mm after the activation";
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for all of
    // them, because the test never shows the frame.
    EXPECT_FALSE(button(frame, "sbCommode")->isHidden());
    EXPECT_FALSE(button(frame, "sbGlassPlateTop")->isHidden());
    EXPECT_TRUE(button(frame, "sbCommodeOpen")->isHidden());
    choose_thickness(frame, 3);
    EXPECT_EQ(frame.chosen_top_thickness(), 0);
    EXPECT_TRUE(button(frame, "sbCommode")->isHidden());
    EXPECT_TRUE(button(frame, "sbGlassPlateTop")->isHidden());
    EXPECT_FALSE(button(frame, "sbCommodeOpen")->isHidden());
    EXPECT_FALSE(button(frame, "sbGlassPanel")->isHidden()) << "the open commode's glass plate";
    // Back from the open commode to a plate, as the buttons have to change over in both
    // directions.
    choose_thickness(frame, 1);
    EXPECT_FALSE(button(frame, "sbCommode")->isHidden());
    EXPECT_TRUE(button(frame, "sbCommodeOpen")->isHidden());
}

TEST_F(pellam_commode_frame, ARelabellingKeepsTheChosenThicknessAlsoTheOpenCommode)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    choose_thickness(frame, 3);
    // translate() writes the captions anew; the choice under them must survive, also where its
    // value is 0.
    frame.translate();
    EXPECT_EQ(frame.chosen_top_thickness(), 0) << "the open commode is still chosen";
    EXPECT_EQ(frame.top_thicknesses().back(), 0);
    forget();
    // The press proves that the kept choice still reaches the commode and is not just a button
    // that looks chosen.
    button(frame, "sbCommodeOpen")->click();
    auto* commode = dynamic_cast<zel::pellam_commode_interior*>(handed_over().second);
    ASSERT_NE(commode, nullptr);
    EXPECT_EQ(commode->get_top_thickness(), 0);
}

// Thickness row 1 stands for 220 and height row 5 for 2240 + 4800 = 7040, the row "704 (3.5)".
// Neither is the default, so a commode built from the defaults fails.
TEST_F(pellam_commode_frame, ACommodePressHandsOneCommodeOfTheChosenTopAndHeightToThePreciseTool)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    choose_thickness(frame, 1);
    choose_height(frame, 5);
    forget();
    button(frame, "sbCommode")->click();
    const auto [tool, o] = handed_over();
    EXPECT_EQ(tool, "precise");
    auto* commode = dynamic_cast<zel::pellam_commode_interior*>(o);
    // The cast gives null for an object of another class; the test stops here before the pointer
    // is used.
    ASSERT_NE(commode, nullptr);
    EXPECT_EQ(commode->get_top_thickness(), 220);
    EXPECT_EQ(commode->get_base_type(), 1);
    EXPECT_EQ(commode->get_height(), 2240 + 960 * 5);
    // The commode carries its height twice, as its own and in its record, and the two have to
    // agree.
    const zel::module_info& info = commode->get_module_info();
    EXPECT_EQ(info.get_height(), 2240 + 960 * 5);
    EXPECT_EQ(info.get_module_count(), 1);
    EXPECT_TRUE(info.has_fixed_module_count());
    EXPECT_FALSE(info.has_backpanel());
    EXPECT_TRUE(info.takes_record_height());
    // The record has to point to this commode's own interior info.
    EXPECT_EQ(info.get_interior_info_override(), commode->get_interior_info());
    // The log line carries the commode's id, which ties the entry to the object checked above.
    // With repeat 0 the tool is asked for one commode, unlike most of the product buttons in the
    // next test.
    EXPECT_TRUE(logged("precise: set_object_to_add " + commode->get_id() + " repeat 0 single_click 0"));
    EXPECT_TRUE(logged("precise: set_conflict_search_flag 0"));
    EXPECT_TRUE(logged("precise: set_attach_as_child 0"));
    EXPECT_TRUE(logged("host: set_mouse_handler"));
}

TEST_F(pellam_commode_frame, TheProductButtonsHandTheirPartsOver)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    // Front heights: the line's onlaying 1H, 1½H and 2H (1880, 2840, 3800).
    const struct
    {
        const char* control;
        const char* tool;
        const char* class_id;
        // The end of the expected log line, put behind the object's id. The door repeats without
        // the single click, the headboard panel does neither.
        const char* repeat;
        // Compared for drawers only; the 0 of the other rows is never read.
        int front_height;
    } cases[] = {
        {"sbGlassPlateTop", "start", "qrv_pellam_commode_glass_plate", "repeat 1 single_click 1", 0},
        {"sbShelf", "plain", "qrv_shelf", "repeat 1 single_click 1", 0},
        {"sbGlassShelfTop", "start", "qrv_glass_shelf_top", "repeat 1 single_click 1", 0},
        {"sbDrawerVariableSectionDivider", "start", "qrv_drawer_variable_section_divider",
         "repeat 1 single_click 1", 0},
        {"sbDrawerInlay", "start", "qrv_vardrawer_inlay", "repeat 1 single_click 1", 0},
        {"sbVariableSizeSingleDrawer", "plain", "qrv_pellam_commode_drawer", "repeat 1 single_click 1", 1880},
        {"sbVariableSizeDoubleDrawer", "plain", "qrv_pellam_commode_drawer", "repeat 1 single_click 1", 2840},
        {"sbVariableSizeTripleDrawer", "plain", "qrv_pellam_commode_drawer", "repeat 1 single_click 1", 3800},
        {"sbTurnDoorRegular", "start", "qrv_pellam_commode_turning_door", "repeat 1 single_click 0", 0},
        {"sbWallPanelStd", "plain", "qrv_pellam_commode_headboard_panel", "repeat 0 single_click 0", 0},
    };
    // Each row starts from a cleared record, so a button that hands nothing over can't pass with
    // the object of the row before. A failed ASSERT leaves the whole test, so the rows after it
    // are not run.
    for (const auto& c : cases) {
        forget();
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr) << c.control;
        // The activation chose 12 mm. With the open commode chosen sbGlassPlateTop would be hidden
        // and fail here.
        EXPECT_FALSE(b->isHidden()) << c.control;
        b->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, c.tool) << c.control;
        EXPECT_EQ(o->class_id(), c.class_id) << c.control;
        EXPECT_TRUE(logged(tool + ": set_object_to_add " + o->get_id() + " " + c.repeat)) << c.control;
        // The casts sort out which extra checks a row gets: where the object is of another class
        // the pointer is null and the block is skipped.
        if (auto* shelf = dynamic_cast<zel::shelf*>(o)) {
            EXPECT_EQ(shelf->get_shelf_type(), 1) << "a construction shelf";
        }
        if (auto* drawer = dynamic_cast<zel::pellam_commode_drawer*>(o)) {
            // The three fronts lie 960 apart, the same half drawer unit as between two height
            // rows: 1880, then 2840, then 3800.
            EXPECT_EQ(drawer->get_front_height(), c.front_height) << c.control;
            EXPECT_TRUE(drawer->is_onlaying()) << c.control;
        }
        if (auto* door = dynamic_cast<zel::turning_door*>(o)) {
            EXPECT_FALSE(door->has_alu_frame());
        }
    }
    EXPECT_TRUE(button(frame, "sbTurnDoorHighGloss")->isHidden()) << "nothing in the frame shows it";
    EXPECT_NE(frame.findChild<QWidget*>("frGripsAndStrips1"), nullptr);
}

TEST_F(pellam_commode_frame, TheHeadboardButtonLeavesTheOtherPressedButtonsPressed)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    QToolButton* shelf = button(frame, "sbShelf");
    shelf->click();
    // Without a shelf button that is really down the last check would say nothing about the
    // headboard button.
    ASSERT_TRUE(shelf->isChecked());
    button(frame, "sbWallPanelStd")->click();
    EXPECT_TRUE(shelf->isChecked());
}

TEST_F(pellam_commode_frame, TheOpenCommodesGlassPlateGoesToThePartTool)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.init_gui();
    // The glass plate belongs to the open commode, so its thickness row comes first.
    choose_thickness(frame, 3);
    forget();
    button(frame, "sbGlassPanel")->click();
    const auto [tool, o] = handed_over();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(tool, "start");
    // A class of its own: sbGlassPlateTop, the button for commodes with a top plate, gives
    // qrv_pellam_commode_glass_plate to the same tool.
    EXPECT_EQ(o->class_id(), "qrv_pellam_commode_glass_top_panel");
}

TEST_F(pellam_commode_frame, TheThreeColourRowsOfferTheirGroups)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    // Read without init_gui(): the constructor has already filled the three lists.
    EXPECT_EQ(frame.board_colors.list->count(), 3);
    EXPECT_EQ(frame.drawer_colors.list->count(), 9);
    EXPECT_EQ(frame.glassplate_colors.list->count(), 6) << "the fronts' glass without the satin matt";
    EXPECT_EQ(frame.glassplate_colors.groups.front()->get_color_group(), "SPIEGEL_BLANK");
    EXPECT_EQ(frame.glassplate_colors.groups.back()->get_color_group(), "GELAKT_GLAS_EXTRA_GEEN_SATIMAT");
    // A list row and its group share their index; row 2, selected below, is this group.
    EXPECT_EQ(frame.board_colors.groups[2]->get_color_group(), "MELAMINE_12MM");
    // One colour in the board row's first group and one in its third, so the swatch that is found
    // tells which group is on show.
    const refcount_ptr<zel::object_color> oak = colour_in("COL_TEST_OAK", "RUNDVIK_INTERIOR_DECOR");
    const refcount_ptr<zel::object_color> thin = colour_in("COL_TEST_THIN", "MELAMINE_12MM");
    frame.board_colors.list->setCurrentRow(2);
    // The direct call fills the swatches for row 2 without relying on a signal of the list.
    frame.lbColorGroupSelect(frame.board_colors);
    ASSERT_NE(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_THIN"), nullptr);
    // After the activation the list and its swatches agree on the first group.
    frame.init_gui();
    EXPECT_EQ(frame.board_colors.list->currentRow(), 0);
    EXPECT_NE(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_OAK"), nullptr);
    // The old swatch has to be gone from the host by now. One that is merely hidden, or still
    // waits for a deferred deletion, would be found by findChild().
    EXPECT_EQ(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_THIN"), nullptr);
}

TEST_F(pellam_commode_frame, TheFrontsBoxSwitchesTheFrontsLayerAndShowsItsStateWhenActivated)
{
    // A host whose layers the catalogue registers, switched off at first.
    struct layered_host : frame_host
    {
        using frame_host::frame_host;
        // Registers into own_layers, the set the test itself switches and reads.
        int register_layer(std::string name, zel::translation_repository* translations) override
        {
            return own_layers.register_layer(std::move(name), translations, false, false);
        }
        zel::layers own_layers;
    };
    layered_host layered(&log);
    // The registry has to be the same set that register_layer() fills; with another one the box
    // would switch layers the checks below never look at.
    layered.registry = &layered.own_layers;
    collection.host = &layered;
    // The host is in place before this call, and the layer numbers are asked for after it, since
    // the registration hands them out.
    init_layers(&layered);
    const int fronts = get_layer(layer_fronts);
    const int interiors = get_layer(layer_interiors);
    TfrCatPellamCommode frame("frCatPellamCommode1");
    EXPECT_FALSE(frame.cbShowFronts->isChecked()) << "not ticked as the form has it";
    // Switched past the box, which therefore is out of step until init_gui() reads the layer.
    layered.own_layers.enable(fronts);
    frame.init_gui();
    EXPECT_TRUE(frame.cbShowFronts->isChecked()) << "the box tells the layer's state";
    frame.cbShowFronts->click();
    EXPECT_FALSE(layered.own_layers.enabled(fronts));
    // Unticking the fronts must not take the interiors layer with it.
    EXPECT_TRUE(layered.own_layers.enabled(interiors));
    frame.cbShowFronts->click();
    EXPECT_TRUE(layered.own_layers.enabled(fronts));
    // Two clicks, two refreshes. The count is exact, so a refresh caused by the activation would
    // show up as a third.
    EXPECT_EQ(layered.refreshes, 2);
    // layered ends with this test while the fixture's collection lives on, so the layers are
    // released and the fixture's host is put back. The checks above are all EXPECT for that reason
    // too: a failed ASSERT would return early and skip these lines.
    release_layers();
    collection.host = &host;
}

TEST_F(pellam_commode_frame, CaptionsAndHintsComeFromTheirKeys)
{
    TfrCatPellamCommode frame("frCatPellamCommode1");
    frame.translate();
    // The texts come back as their keys, which leaves the parts the frame adds itself in plain
    // sight: here the brackets, the colon and the space at the end.
    EXPECT_EQ(frame.lblModuleHeights->text().toStdString(), "GT_HEIGHT (GT_RASTERS): ");
    EXPECT_EQ(frame.rgTopThickness->title().toStdString(), "ODN_TOP_PLATE");
    EXPECT_EQ(button(frame, "sbCommode")->toolTip().toStdString(), "ODN_COMMODE");
    EXPECT_EQ(button(frame, "sbWallPanelStd")->toolTip().toStdString(), "ODN_BACKPANEL (UITAB_ONLY_ICM_BED)");
    // The size is added behind the translated text. toStdString() gives UTF-8, so the ½ matches
    // only while the source literals are UTF-8 as well.
    EXPECT_EQ(button(frame, "sbVariableSizeDoubleDrawer")->toolTip().toStdString(), "ODN_VARIABLE_SIZE_DRAWER 1½H");
    EXPECT_EQ(frame.cbShowFronts->text().toStdString(), "UITAB_SHOW_FRONTS");
    EXPECT_EQ(frame.pcCabParts->tabText(3).toStdString(), "UITAB_GLASS_COLORS");
}

} // namespace tests_catalogue_frames_pellam_commode_frame_test
