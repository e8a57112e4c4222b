// The wall objects frame off screen: each product button hands its object,
// with the frame's settings, to its tool (the wall tool, or the precise
// interior tool for the plateau) without repeat, the spot alone with one
// click; the speaker items hand a linked pair to the multi-object tool; the
// texts come from the catalogue; the catalogue window builds the frame.
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/interior_placing_tools.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/frames/wall_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tests_catalogue_frames_wall_frame_test {

using namespace frametest;

// Replaces the tools around the wall frame by recorders, so that a click can be checked by the
// object handed over and by the order of the logged calls. The collection is the link: the frame
// asks it for a tool, and this subclass answers with whatever the test has put into its pointer.
// It does not own the tool, and the pointer is null until the fixture sets it, a state that one
// test restores on purpose. The last test leaves the fixture out and asks the plug-in's own
// collection instead.
class wall_collection : public fake_frame_collection
{
public:
    object_placing_tool* get_precise_wall_tool() override { return wall; }
    object_placing_tool* wall = nullptr;
};

struct wall_frame : ::testing::Test
{
    // Colours and policies are global, so leftovers of an earlier test are cleared before the
    // policies are built. The body runs after all members exist, so their addresses can be put
    // into the collection here, before a test builds its frame.
    wall_frame()
    {
        zel::clear_color_repositories();
        build_interior_policies();
        collection.host = &host;
        collection.precise = &precise;
        collection.multiple = &multiple;
        collection.wall = &wall;
    }
    // Undoes the constructor in reverse order. It runs before the members are destroyed, so the
    // collection is still installed at this point.
    ~wall_frame() override
    {
        free_interior_policies();
        zel::clear_color_repositories();
    }

    // Has to stay the first member: the host and the tools keep its address, and members are
    // destroyed in reverse order. For the same reason the installed collection comes last, so it
    // is withdrawn before the things it points to go away.
    std::vector<std::string> log;
    frame_host host{&log};
    recording_tool precise{&log, "precise"};
    recording_tool wall{&log, "wall"};
    recording_multi_tool multiple{&log, "multiple"};
    wall_collection collection;
    scoped_frame_collection installed{collection};
};

TEST_F(wall_frame, EachProductButtonHandsItsObjectToItsToolWithoutRepeat)
{
    TfrCatWall frame("frCatWall1");
    struct product_case
    {
        // A pointer to member lets the table name a button without a frame; it is joined to the
        // frame inside the loop. A misspelt button fails to compile, where a lookup by name would
        // fail only at run time.
        QToolButton* TfrCatWall::*button;
        const char* tool;
        const char* class_id;
        bool single_click;
        int sides; // panels: the option; shelves: 1 left, 2 right, 3 both
    };
    const product_case cases[] = {
        {&TfrCatWall::sbWallPanelStd, "wall", "qrv_wall_panel_std", false, 0},
        {&TfrCatWall::sbWallPanelStdSides, "wall", "qrv_wall_panel_std", false, 1},
        {&TfrCatWall::sbWallAddonPanel, "wall", "qrv_wall_addon_panel", false, 0},
        {&TfrCatWall::sbWallShelf, "wall", "qrv_wall_shelf", false, 0},
        {&TfrCatWall::sbWallShelfWithSideLeft, "wall", "qrv_wall_shelf", false, 1},
        {&TfrCatWall::sbWallShelfWithSideRight, "wall", "qrv_wall_shelf", false, 2},
        {&TfrCatWall::sbWallShelfWithSideBoth, "wall", "qrv_wall_shelf", false, 3},
        {&TfrCatWall::sbWallDrawer, "wall", "qrv_wall_drawer", false, 0},
        {&TfrCatWall::sbWallPlateau, "precise", "qrv_wall_plateau", false, 0},
        {&TfrCatWall::sbWallSpot, "wall", "qrv_wall_spot", true, 0},
    };
    for (const product_case& c : cases) {
        QToolButton* button = frame.*c.button;
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isHidden());
        log.clear();
        button->click();
        // The expected tool is inspected, not whichever tool received something. If the object
        // went to the other one, this tool's object is still null from the reset at the end of the
        // previous round.
        recording_tool& tool = std::string(c.tool) == "wall" ? wall : precise;
        ASSERT_NE(tool.object, nullptr);
        EXPECT_EQ(tool.object->class_id(), c.class_id);
        // Lines about activation are dropped because the whole remaining log is compared. It must
        // hold exactly two calls in this order: the object is set first, then the host gets its
        // mouse handler.
        std::erase_if(log, [](const std::string& line) { return line.find("activate") != std::string::npos; });
        const std::vector<std::string> expected = {std::string(c.tool) + ": set_object_to_add " +
                                                       tool.object->get_id() + " repeat 0 single_click " +
                                                       (c.single_click ? "1" : "0"),
                                                   "host: set_mouse_handler"};
        EXPECT_EQ(log, expected);
        if (auto* panel = dynamic_cast<zel::wall_panel_std*>(tool.object.get())) {
            EXPECT_EQ(panel->has_sides(), c.sides == 1);
        }
        if (auto* shelf = dynamic_cast<zel::wall_shelf*>(tool.object.get())) {
            // The sides value works as two bits: 1 sets side 0 (left), 2 sets side 1 (right), 3
            // sets both. For 2, side 0 must be false and side 1 true.
            EXPECT_EQ(shelf->has_side(0), c.sides == 1 || c.sides == 3);
            EXPECT_EQ(shelf->has_side(1), c.sides == 2 || c.sides == 3);
        }
        // Emptied so that the object of this round cannot satisfy the null check of the next.
        tool.object.reset();
    }
    EXPECT_TRUE(frame.sbDrawerSpeakerSet->isHidden()) << "the form hides the speaker button";
}

TEST_F(wall_frame, TheSpeakerItemsHandALinkedPairOfTheirVariantToTheMultiObjectTool)
{
    TfrCatWall frame("frCatWall1");
    for (const auto& [item, variant] : {std::pair{frame.iPhone1, 1}, std::pair{frame.Bluetooth1, 2}}) {
        SCOPED_TRACE(item->objectName().toStdString());
        log.clear();
        item->trigger();
        ASSERT_EQ(multiple.objects.size(), 2u);
        auto* first = dynamic_cast<zel::wall_audioset*>(multiple.objects[0]);
        auto* second = dynamic_cast<zel::wall_audioset*>(multiple.objects[1]);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->get_variant(), variant);
        EXPECT_EQ(second->get_variant(), variant);
        EXPECT_TRUE(first->has_docking_station());
        const std::vector<std::string> both{first->get_id(), second->get_id()};
        // The link list of the second speaker names both partners, itself included, with the first
        // one in front. That makes the pair recognisable from either end.
        EXPECT_EQ(second->get_connected_systems(), both);
        // Searched for in the log instead of compared as a whole, so other calls may surround it.
        // Unlike most wall products, the pair is handed over with single_click 1.
        EXPECT_NE(std::find(log.begin(), log.end(),
                            "multiple: set_objects " + both[0] + " " + both[1] + " single_click 1"),
                  log.end());
        // The recording tool keeps plain pointers, so the test deletes the pair itself. The ids
        // were copied into both beforehand, and the list is then cleared so that the next variant
        // again finds exactly two objects.
        for (zel::sized_object* o : multiple.objects) {
            delete o;
        }
        multiple.objects.clear();
    }
}

TEST_F(wall_frame, WithoutAWallToolAButtonIsRefusedAndNothingIsLeftOver)
{
    collection.wall = nullptr;
    TfrCatWall frame("frCatWall1");
    log.clear();
    // Calls the handler directly instead of clicking, because Qt does not support exceptions that
    // travel through its signal delivery.
    EXPECT_THROW(frame.sbWallSpotClick(), std::exception);
    // The refusal has to come before anything is passed on: no object at a tool and no mouse
    // handler at the host. The log was cleared after construction, so a single line here would
    // stem from the click.
    EXPECT_TRUE(log.empty());
}

TEST_F(wall_frame, ItsTextsComeFromTheCatalogueAndItsColourRowsHoldTheirGroups)
{
    // The translations are global too. They are emptied before and after, so this test sees only
    // its own entries and later tests see none of them.
    catalogue_translations.clear();
    for (const char* key : {"ODN_WALL_PANEL", "ODN_WALL_SPOT", "UITAB_OPTIONS", "UITAB_DRAWER_COLORS", "GT_LEFT",
                            "GT_RIGHT", "ODN_WALL_SHELF", "ODN_SIDE"}) {
        const std::string text = std::string("text of ") + key;
        // All languages get the same text, so the result does not hang on which column the chosen
        // language reads.
        catalogue_translations.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
    }
    catalogue_translations.set_language("English");
    TfrCatWall frame("frCatWall1");
    frame.translate();
    EXPECT_EQ(frame.sbWallPanelStd->toolTip().toStdString(), "text of ODN_WALL_PANEL");
    EXPECT_EQ(frame.sbWallSpot->toolTip().toStdString(), "text of ODN_WALL_SPOT");
    EXPECT_EQ(frame.sbWallShelfWithSideBoth->toolTip().toStdString(),
              "text of ODN_WALL_SHELF, text of ODN_SIDE text of GT_LEFT & text of GT_RIGHT");
    // The tab is found by its page, so the check holds even if the order of the tabs changes.
    EXPECT_EQ(frame.pcCabParts->tabText(frame.pcCabParts->indexOf(frame.tsOptions)).toStdString(),
              "text of UITAB_OPTIONS");
    EXPECT_EQ(frame.pcCabParts->tabText(frame.pcCabParts->indexOf(frame.tsDrawerColors)).toStdString(),
              "text of UITAB_DRAWER_COLORS");
    EXPECT_EQ(frame.cabinet_colors.groups.size(), 2u);
    EXPECT_EQ(frame.drawer_colors.groups.size(), 9u);
    catalogue_translations.clear();
}

// The catalogue window builds the wall frame (no subcollection offers it).
TEST_F(wall_frame, TheCatalogueWindowBuildsTheWallFrame)
{
    // Sets the global fFrameCats, which has to be released again at the end so that no window
    // outlives the collection and policies of this fixture.
    create_catalogue_window();
    ASSERT_NE(fFrameCats, nullptr);
    EXPECT_NE(dynamic_cast<TfrCatWall*>(fFrameCats->frCatWall1.get()), nullptr);
    EXPECT_EQ(fFrameCats->frCatWall1->objectName().toStdString(), "frCatWall1");
    release_catalogue_window();
}

// The plug-in's own collection hands wall objects to its wall tool.
TEST(wall_frame_wiring, ThePluginsWallToolIsTheCollectionsPreciseWallObjectTool)
{
    object_placing_tool* tool = current_frame_collection().get_precise_wall_tool();
    ASSERT_NE(tool, nullptr);
    // Compares addresses: the placing tool must drive the one shared wall handler, not another
    // handler of the same class.
    EXPECT_EQ(tool->get_mouse_handler(), &collection_wall_object_tool());
}

} // namespace tests_catalogue_frames_wall_frame_test
