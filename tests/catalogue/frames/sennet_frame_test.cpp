// The Sennet bookshelf frame: the products its buttons hand to which tool and
// how, the height list and the record each bookshelf takes a copy of, and
// its one colour row.
#include "catalogue/frames/sennet_frame.h"
#include "catalogue/lines/sennet/sennet_line.h"
#include "rundvik_frame_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_sennet_frame_test {

using namespace frametest;

struct sennet_frame : rundvik_frame
{
    zel::interior_sennet* press_bookshelf(TfrCatSennet& frame)
    {
        forget();
        frame.sbInteriorBackwallPrecise->click();
        return dynamic_cast<zel::interior_sennet*>(handed_over().second);
    }
};

TEST_F(sennet_frame, EachButtonHandsItsPartToItsToolWithItsRepeatAndClicks)
{
    TfrCatSennet frame("frCatSennet1");
    frame.init_gui();
    struct row
    {
        QToolButton* button;
        const char* tool;
        bool repeat;
        bool single_click;
        const char* class_id;
    };
    // The bookshelf once a press in two clicks; back panels and side glass at
    // each click, again and again; doors in two clicks, again; top glass at each click, again.
    const row rows[] = {
        {frame.sbInteriorBackwallPrecise, "precise", false, false, "qrv_interior_sennet"},
        {frame.sbCabBackWall, "plain", true, true, "qrv_backpanel_sennet"},
        {frame.sbGlassPanel, "plain", true, true, "qrv_glass_panel_sennet"},
        {frame.sbGlassDoor, "start", true, false, "qrv_glass_door_sennet"},
        {frame.sbGlassPlateTop, "start", true, true, "qrv_glass_top_panel_sennet"},
    };
    for (const row& r : rows) {
        const std::string name = r.button->objectName().toStdString();
        forget();
        r.button->click();
        const auto [tool, o] = handed_over();
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(tool, r.tool) << name;
        EXPECT_EQ(o->class_id(), r.class_id) << name;
        EXPECT_TRUE(logged(tool + ": set_object_to_add " + o->get_id() + " repeat " + (r.repeat ? "1" : "0") +
                           " single_click " + (r.single_click ? "1" : "0")))
            << name;
        EXPECT_TRUE(logged("host: set_mouse_handler")) << name;
        EXPECT_FALSE(r.button->isHidden()) << name;
    }
    // The placing tool takes the door and the top glass with every option on.
    forget();
    frame.sbGlassDoor->click();
    for (const char* option : {"start: set_layer_filter 1", "start: set_conflict_search_flag 1",
                               "start: set_attach_as_child 1"}) {
        EXPECT_TRUE(logged(option)) << option;
    }
}

TEST_F(sennet_frame, TheHeightListHoldsTheStandardHeightsAndEachBookshelfKeepsItsOwnCopy)
{
    TfrCatSennet frame("frCatSennet1");
    frame.init_gui();
    std::vector<std::string> rows;
    for (int i = 0; i < frame.cbModuleHeights->count(); ++i) {
        rows.push_back(frame.cbModuleHeights->itemText(i).toStdString());
    }
    // 494 mm and then a compartment of 418 mm more each row.
    EXPECT_EQ(rows, (std::vector<std::string>{"494", "912", "1330", "1748", "2166", "2584"}));
    EXPECT_EQ(frame.cbModuleHeights->currentIndex(), 5);
    EXPECT_EQ(frame.module_info().get_height(), 25840);
    EXPECT_EQ(frame.module_info().get_width(), 3800) << "the line's first standard width";
    EXPECT_FALSE(frame.module_info().has_backpanel());
    EXPECT_FALSE(frame.module_info().get_option_flag());

    std::unique_ptr<zel::object> first(press_bookshelf(frame));
    precise.object.release();
    ASSERT_NE(first, nullptr);
    log.clear();
    choose_height(frame, 1);
    EXPECT_TRUE(logged("host: neutral_mode")) << "a tool armed with the former height stops";
    EXPECT_EQ(frame.module_info().get_height(), 9120);
    zel::interior_sennet* second = press_bookshelf(frame);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_module_info().get_height(), 9120);
    EXPECT_EQ(static_cast<zel::interior_sennet*>(first.get())->get_module_info().get_height(), 25840)
        << "a bookshelf made before keeps its copy";
}

TEST_F(sennet_frame, TheColourRowListsTheDecorsAndTheGlassAndShowsTheFirst)
{
    TfrCatSennet frame("frCatSennet1");
    frame.init_gui();
    std::vector<std::string> groups;
    for (const auto& def : frame.colors.groups) {
        groups.push_back(def->get_caption_key() + " " + def->get_color_group());
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"UICG_INTERIOR_DECOR INTERIOR_SENNET_DECOR",
                                                "UICG_GELAKT_GLAS_01 GELAKT_GLAS_01",
                                                "UICG_GELAKT_GLAS_EXTRA GELAKT_GLAS_EXTRA_GEEN_SATIMAT",
                                                "UICG_SATIMAT GELAKT_GLAS_SATIMAT"}));
    EXPECT_EQ(frame.colors.list->count(), 4);
    EXPECT_EQ(frame.colors.list->currentRow(), 0);
    // A relabelling keeps the group chosen.
    frame.colors.list->setCurrentRow(2);
    frame.translate();
    EXPECT_EQ(frame.colors.list->currentRow(), 2);
}

} // namespace tests_catalogue_frames_sennet_frame_test
