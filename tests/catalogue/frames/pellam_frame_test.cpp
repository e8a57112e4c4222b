// The Pellam bedside frame: its record, the bedside unit its button hands to
// the precise interior tool (on its legs, with a copy of the record), the
// drawer and glass top buttons, and its two colour rows.
#include "catalogue/frames/pellam_frame.h"
#include "catalogue/lines/pellam/pellam_line.h"
#include "catalogue/plugin/frame_cats.h"
#include "frame_fakes.h"
#include "rundvik_frame_fixture.h"

#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_pellam_frame_test {

using namespace frametest;

// Adds nothing to rundvik_frame; GoogleTest names the suite after the fixture class, so the tests
// below are listed as pellam_frame.
struct pellam_frame : rundvik_frame
{
};

TEST_F(pellam_frame, TheRecordIsTheLinesSmallestUnitAtItsHighest)
{
    TfrCatPellam frame("frCatPellam1");
    // Read without an activation: the constructor alone has to fill the record.
    const zel::module_info& info = frame.module_info();
    // Tenths of a millimetre: 410 mm wide, 400 mm deep and 707 mm high.
    EXPECT_EQ(info.get_width(), 4100);
    EXPECT_EQ(info.get_depth(), 4000);
    EXPECT_EQ(info.get_height(), 7070);
    EXPECT_TRUE(info.get_option_flag());
    EXPECT_TRUE(info.takes_record_height());
    EXPECT_FALSE(info.has_backpanel());
    EXPECT_FALSE(info.has_steel_shelves());
    EXPECT_FALSE(info.has_fixed_depth_394());
    // Ends the test on a null override, which the next line would dereference.
    ASSERT_NE(info.get_interior_info_override(), nullptr);
    EXPECT_EQ(info.get_interior_info_override()->get_id(), "pellam");
}

TEST_F(pellam_frame, TheUnitButtonHandsOneUnitOnItsLegsToThePreciseTool)
{
    TfrCatPellam frame("frCatPellam1");
    frame.init_gui();
    // Another button is pressed first, and checked to be down, so that its release by the unit
    // button can be seen at the end.
    QToolButton* drawer = button(frame, "sbDrawer");
    drawer->click();
    ASSERT_TRUE(drawer->isChecked());
    // Pressed twice, because a second press has to hand over a unit again. forget() at the start
    // of each round keeps the first unit from passing for the second.
    for (int press = 0; press < 2; ++press) {
        forget();
        button(frame, "sbPellam")->click();
        const auto [tool, o] = handed_over();
        EXPECT_EQ(tool, "precise");
        auto* unit = dynamic_cast<zel::pellam_interior*>(o);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->get_base_type(), 1);
        // The ghost of the record's unit, its depth on the line's one standard depth.
        EXPECT_EQ(unit->get_size(), vector3<int>(4100, 7070, 4250));
        // The record that travels with the unit keeps the frame's width and height. Only the
        // unit's own depth departs from the frame's record, 4250 against 4000.
        EXPECT_EQ(unit->get_module_info().get_width(), 4100);
        EXPECT_EQ(unit->get_module_info().get_height(), 7070);
        EXPECT_TRUE(logged("precise: set_object_to_add " + unit->get_id() + " repeat 0 single_click 0"));
        EXPECT_TRUE(logged("host: set_mouse_handler"));
    }
    EXPECT_FALSE(drawer->isChecked()) << "the unit releases the other buttons";
}

TEST_F(pellam_frame, TheDrawerAndGlassTopGoToThePlainToolOneAtEachClick)
{
    TfrCatPellam frame("frCatPellam1");
    frame.init_gui();
    const struct
    {
        const char* control;
        const char* class_id;
    } cases[] = {{"sbDrawer", "qrv_pellam_drawer"}, {"sbGlassPlateTop", "qrv_pellam_glass_top_panel"}};
    // Both buttons go through the same steps; the record is cleared for each, so the glass top
    // can't pass with the drawer's object.
    for (const auto& c : cases) {
        forget();
        button(frame, c.control)->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, "plain") << c.control;
        EXPECT_EQ(o->class_id(), c.class_id) << c.control;
        // Repeat together with single click is what places one part at each click, where the unit
        // button asks for neither.
        EXPECT_TRUE(logged("plain: set_object_to_add " + o->get_id() + " repeat 1 single_click 1")) << c.control;
        if (auto* d = dynamic_cast<zel::pellam_drawer*>(o)) {
            // The same front height as the commode's single drawer, but here the front is not an
            // onlaying one. The glass top gives null in the cast and skips this block.
            EXPECT_EQ(d->get_front_height(), 1880);
            EXPECT_FALSE(d->is_onlaying());
        }
    }
    EXPECT_NE(frame.findChild<QWidget*>("frGripsAndStrips1"), nullptr);
}

TEST_F(pellam_frame, TheBoardRowShowsTheDecorsAndTheDrawerRowTheNineFrontGroups)
{
    // Each colour sits in the first group of its row, the one selected after the activation. Both
    // exist before init_gui(), so the swatches it fills can include them.
    const refcount_ptr<zel::object_color> oak = colour_in("COL_TEST_OAK", "RUNDVIK_INTERIOR_DECOR");
    const refcount_ptr<zel::object_color> uni = colour_in("COL_TEST_UNI", "MELAMINE_UNI");
    TfrCatPellam frame("frCatPellam1");
    frame.init_gui();
    EXPECT_EQ(frame.board_colors.list->count(), 1);
    EXPECT_EQ(frame.board_colors.groups.front()->get_color_group(), "RUNDVIK_INTERIOR_DECOR");
    ASSERT_EQ(frame.drawer_colors.list->count(), 9);
    EXPECT_EQ(frame.drawer_colors.groups.front()->get_color_group(), "MELAMINE_UNI");
    EXPECT_EQ(frame.drawer_colors.groups.back()->get_color_group(), "GELAKT_GLAS_SATIMAT");
    // The selected row and the swatches have to agree: row 0 is MELAMINE_UNI, the group
    // COL_TEST_UNI was put in.
    EXPECT_EQ(frame.drawer_colors.list->currentRow(), 0);
    EXPECT_NE(frame.board_colors.host->findChild<QWidget*>("swatch_COL_TEST_OAK"), nullptr);
    EXPECT_NE(frame.drawer_colors.host->findChild<QWidget*>("swatch_COL_TEST_UNI"), nullptr);
}

TEST_F(pellam_frame, TheCatalogueWindowBuildsTheFrameUnderItsName)
{
    TfFrameCats window;
    // The cast checks the class the window really created behind its member, and the next line the
    // name it passed on.
    EXPECT_NE(dynamic_cast<TfrCatPellam*>(window.frCatPellam1.get()), nullptr);
    EXPECT_EQ(window.frCatPellam1->objectName().toStdString(), "frCatPellam1");
}

} // namespace tests_catalogue_frames_pellam_frame_test
