// The Vintra variable frame: its height list in drawer steps for 22 and
// 38 mm board, the interior button that hands an interior on legs of the
// chosen board and height to the precise interior tool, the drawer, divider
// and inlay buttons, the colour list; and the handed interior and drawer
// placed by the placing steps of the real classes into a Kalder module.
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/frames/vintra_variable_frame.h"
#include "catalogue/lines/kalder/kalder_line.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "rundvik_frame_fixture.h"
#include "modelbase/space/object_space.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace tests_catalogue_frames_vintra_variable_frame_test {

using namespace frametest;

// Drives the frame by clicks and checks the heights it computes, the parts it hands over and, in
// the last test, how those parts fit into a real design. A height is the sum of two boards, a
// fixed 190, a first drawer step of 1270 and further steps of 1230, in tenths of a millimetre.
// Board and row together give the module info, which the interior button passes on with the new
// interior. Tests that use the height list, the board or the buttons call init_gui first.
struct vintra_variable_frame : rundvik_frame
{
    static void choose_thickness(TfrCatVintraVariable& frame, int row)
    {
        // Row 0 is the 22 mm board and row 1 the 38 mm board. The click, unlike setting the
        // checked state, also runs the handler that refills the height list.
        frame.rgShelfThicknessButtons->button(row)->click();
    }
};

TEST_F(vintra_variable_frame, TheHeightListCountsDrawerStepsAndKeepsThePositionAcrossTheBoard)
{
    TfrCatVintraVariable frame("frCatVintraVariable1");
    frame.init_gui();
    // (22 + 19 + 22 mm + 127 + 123 n mm): 190 (1) ... 1051 (8), the last chosen.
    EXPECT_EQ(rows_of(*frame.cbModuleHeights),
              (std::vector<std::string>{"190 (1)", "313 (2)", "436 (3)", "559 (4)", "682 (5)", "805 (6)", "928 (7)",
                                        "1051 (8)"}));
    // With no earlier choice the last row is taken: 1900 + 7 x 1230 = 10510.
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 7);
    EXPECT_EQ(frame.module_info().get_height(), 10510);
    EXPECT_EQ(frame.module_info().get_depth(), 4000);
    choose_height(frame, 2);
    // Row 2 holds three drawers: 1900 + 2 x 1230 = 4360. The first drawer is already part of the
    // 1900, so a row adds as many steps as its index.
    EXPECT_EQ(frame.module_info().get_height(), 4360);
    // 38 mm: the same position, the millimetres of the thicker board.
    choose_thickness(frame, 1);
    EXPECT_EQ(rows_of(*frame.cbModuleHeights),
              (std::vector<std::string>{"222 (1)", "345 (2)", "468 (3)", "591 (4)", "714 (5)", "837 (6)", "960 (7)",
                                        "1083 (8)"}));
    // The position is kept, not the nearest height. Both boards grow by 160, so each row rises by
    // 320 and row 2 becomes 4360 + 320 = 4680.
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 2);
    EXPECT_EQ(frame.module_info().get_height(), 4680);
    EXPECT_EQ(frame.module_info().get_depth(), 4000) << "the depth taken at construction stays";
}

TEST_F(vintra_variable_frame, TheInteriorButtonHandsAnInteriorOnLegsOfTheChosenBoardAndHeight)
{
    TfrCatVintraVariable frame("frCatVintraVariable1");
    frame.init_gui();
    choose_thickness(frame, 1);
    // Chosen after the board, because the board refills the list. Row 3 means four drawers in
    // either list, but 5590 with 22 mm and 5910 with 38 mm.
    choose_height(frame, 3);
    forget();
    button(frame, "sbVintraVariable")->click();
    const auto [tool, o] = handed_over();
    EXPECT_EQ(tool, "precise");
    auto* interior = dynamic_cast<zel::Vintravar_interior*>(o);
    ASSERT_NE(interior, nullptr);
    // Base type 1 is the interior on legs; the button has to set it before handing over, as
    // nothing in this test does.
    EXPECT_EQ(interior->get_base_type(), 1);
    ASSERT_NE(interior->get_interior_info(), nullptr);
    EXPECT_EQ(interior->get_interior_info()->get_id(), "vintravar_38");
    const zel::module_info& info = interior->get_module_info();
    // 380 + 190 + 1270 + 3 x 1230 + 380.
    EXPECT_EQ(info.get_height(), 5910);
    EXPECT_EQ(interior->get_height(), 5910);
    EXPECT_FALSE(info.has_backpanel());
    EXPECT_FALSE(info.has_steel_shelves());
    EXPECT_FALSE(info.has_fixed_depth_394());
    EXPECT_EQ(info.get_interior_info_override(), interior->get_interior_info());
    // The frame's own module info must point to the same info object as the interior and its copy
    // of the module info. A frame left on the 22 mm info would disagree with the part it just
    // handed over.
    EXPECT_EQ(frame.module_info().get_interior_info_override(), interior->get_interior_info());
    EXPECT_TRUE(logged("precise: set_object_to_add " + interior->get_id() + " repeat 0 single_click 0"));
    // Handing over has two halves: the tool receives the object, and the host is given a mouse
    // handler so that the next mouse action can reach a tool.
    EXPECT_TRUE(logged("host: set_mouse_handler"));
}

TEST_F(vintra_variable_frame, TheDrawerDividerAndInlayButtonsHandTheirPartsOver)
{
    TfrCatVintraVariable frame("frCatVintraVariable1");
    frame.init_gui();
    // The drawer fronts follow the 1230 step of the height list: 1190, 1190 + 1230 = 2420, 1190 +
    // 2 x 1230 = 3650. For the other parts the 0 is a filler that is not compared.
    const struct
    {
        const char* control;
        const char* class_id;
        int front_height;
    } cases[] = {
        {"sbVariableSizeSingleDrawer", "qrv_vintra_var_drawer", 1190},
        {"sbVariableSizeDoubleDrawer", "qrv_vintra_var_drawer", 2420},
        {"sbVariableSizeTripleDrawer", "qrv_vintra_var_drawer", 3650},
        {"sbDrawerVariableSectionDivider", "qrv_drawer_variable_section_divider", 0},
        {"sbDrawerInlay", "qrv_vardrawer_inlay", 0},
        {"sbDrawerFixedSectionDivider", "qrv_drawer_fixed_section_divider", 0},
    };
    for (const auto& c : cases) {
        forget();
        QToolButton* b = button(frame, c.control);
        ASSERT_NE(b, nullptr) << c.control;
        EXPECT_FALSE(b->isHidden()) << c.control;
        b->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << c.control;
        EXPECT_EQ(tool, "start") << c.control;
        EXPECT_EQ(o->class_id(), c.class_id) << c.control;
        // These parts go over with repeat 1 and single_click 1, while the interior has 0 for both.
        // The flags decide how the tool behaves after a placing, so a changed flag counts as a
        // changed button.
        EXPECT_TRUE(logged("start: set_object_to_add " + o->get_id() + " repeat 1 single_click 1")) << c.control;
        if (auto* drawer = dynamic_cast<zel::vintra_var_drawer*>(o)) {
            EXPECT_EQ(drawer->get_front_height(), c.front_height) << c.control;
            // For this drawer the front height is the whole height; the two must be set together.
            EXPECT_EQ(drawer->get_height(), c.front_height) << c.control;
        }
    }
    EXPECT_NE(frame.findChild<QWidget*>("frGripsAndStrips1"), nullptr);
}

TEST_F(vintra_variable_frame, TheColourListOffersItsFiveGroupsAndShowsTheFirst)
{
    // Registered before the frame is built, so the swatch can appear on the first display without
    // a further selection. The pointer keeps the colour referenced for the whole test.
    const refcount_ptr<zel::object_color> oak = colour_in("COL_TEST_OAK", "RUNDVIK_INTERIOR_DECOR");
    TfrCatVintraVariable frame("frCatVintraVariable1");
    frame.init_gui();
    ASSERT_EQ(frame.colors.list->count(), 5);
    // The order matters as well as the names: a list row is the index into the groups, and row 0
    // is the one shown at the start.
    const std::vector<std::string> groups{"RUNDVIK_INTERIOR_DECOR", "RUNDVIK38_INTERIOR_DECOR", "GELAKT_GLAS_01",
                                          "GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "GELAKT_GLAS_SATIMAT"};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(frame.colors.groups[i]->get_color_group(), groups[i]);
    }
    EXPECT_EQ(frame.colors.list->currentRow(), 0);
    EXPECT_NE(frame.colors.host->findChild<QWidget*>("swatch_COL_TEST_OAK"), nullptr);
}

TEST_F(vintra_variable_frame, TheCatalogueWindowBuildsTheFrameThatNoPageShows)
{
    TfFrameCats window;
    auto* frame = dynamic_cast<TfrCatVintraVariable*>(window.frCatVintraVariable1.get());
    // The window holds the frame under a more general type; the cast proves that it is this class
    // and not merely a frame of the right name.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName().toStdString(), "frCatVintraVariable1");
}

// The interior and the H2 drawer the buttons hand over, placed by the real
// classes' placing steps into the module of a Kalder run: the interior takes
// the module's inner width less 2 x 10, stands on legs at the record's
// height, and the drawer takes the interior module's inner width.
TEST_F(vintra_variable_frame, TheHandedInteriorAndDrawerPlaceIntoAKalderModule)
{
    TfrCatVintraVariable frame("frCatVintraVariable1");
    frame.init_gui();
    // Row 3 of the 22 mm list: 1900 + 3 x 1230 = 5590, which leaves room for the 2420 drawer
    // placed further down.
    choose_height(frame, 3);
    forget();
    // The tools keep what they are handed; the design takes copies of it.
    button(frame, "sbVintraVariable")->click();
    // The copy has to be taken before the next forget() and click, which replace the object that
    // the tool holds.
    std::unique_ptr<zel::object> interior_owner(handed_over().second->clone());
    forget();
    button(frame, "sbVariableSizeDoubleDrawer")->click();
    std::unique_ptr<zel::object> drawer_owner(handed_over().second->clone());
    // These plain pointers stay valid after release() below, because only the ownership moves to
    // the space or module, not the object.
    auto* interior = dynamic_cast<zel::Vintravar_interior*>(interior_owner.get());
    auto* drawer = dynamic_cast<zel::vintra_var_drawer*>(drawer_owner.get());
    ASSERT_NE(interior, nullptr);
    ASSERT_NE(drawer, nullptr);

    zel::object_space space(nullptr);
    space.set_height(25000);
    auto* run = new zel::Kalder_interior(nullptr, find_interior_info("kalder_22"));
    space.add_object(run);
    // The run starts with width 0; its module brings the width. The layout is brought up to date
    // before the module's inner width is used for comparison.
    run->set_size({0, 23610, 5050});
    run->add_module();
    run->relayout_modules();
    auto* m = dynamic_cast<zel::Kalder_module*>(run->get_modules().front());
    ASSERT_NE(m, nullptr);

    space.add_object(interior_owner.release());
    // Placing works in world coordinates, so a point inside the Kalder module is converted first.
    // No target is passed to the next call: the step has to find the module from the position
    // alone, which the module id then confirms.
    vector3<int> p = m->local_to_world(vector3<int>(800, 0, 1000));
    ASSERT_TRUE(interior->adapt_placing_position(interior, p, nullptr));
    EXPECT_EQ(interior->get_module_id(), m->get_id());
    // The order follows a real placing: position, then step 1, then size, then place(). The size
    // depends on the module found by the position step, so it cannot be worked out earlier.
    interior->set_position(p);
    interior->set_placement_step(1);
    vector3<int> s = interior->get_size();
    ASSERT_TRUE(interior->adapt_placing_size(interior, s, nullptr));
    // The size step rewrites s in place. The 20 is a gap of 10, or 1 mm, at both the left and the
    // right.
    EXPECT_EQ(s.x, m->get_internal_width() - 20);
    ASSERT_NE(interior->place(p, s), nullptr);
    EXPECT_EQ(interior->get_base_type(), 1);
    ASSERT_EQ(interior->get_modules().size(), 1U);
    // place() has to leave the interior with one module of its own; that module, not the Kalder
    // one, is the drawer's parent from here on.
    auto* vm = dynamic_cast<zel::Vintravar_module*>(interior->get_modules().front());
    ASSERT_NE(vm, nullptr);

    vm->add_object(drawer_owner.release());
    // Here the parent is passed explicitly and the point is not converted to world coordinates,
    // unlike the interior's. From 2500 a drawer of 2420 ends at 4920, below the interior's 5590.
    vector3<int> dp(0, 2500, 0);
    ASSERT_TRUE(drawer->adapt_placing_position(drawer, dp, vm));
    drawer->set_position(dp);
    // The size starts at values that are wrong on purpose, so the results below can come only from
    // the drawer and its module. The height stays at the H2 front, the width fills the module, and
    // the depth stays 180, or 18 mm, short of it.
    vector3<int> ds(100, 100, 100);
    ASSERT_TRUE(drawer->adapt_placing_size(drawer, ds, vm));
    drawer->place(dp, ds);
    EXPECT_EQ(drawer->get_height(), 2420);
    EXPECT_EQ(drawer->get_width(), vm->get_internal_width());
    EXPECT_EQ(drawer->get_depth(), vm->get_depth() - 180);
}

} // namespace tests_catalogue_frames_vintra_variable_frame_test
