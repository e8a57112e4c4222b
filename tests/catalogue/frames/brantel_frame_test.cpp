// The Brantel frame off screen: the element depth from its box (the line's
// depths, a typed one, a refused one), the three elements handed to the
// hanging-element tool at that depth, the parts and the top panels to the
// interior placing tool with their options, the drawer-variant tool
// installed, the fronts switch, and its texts from the catalogue.
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/object_change_tools.h"
#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/policies/interior_policies.h"
#include "frame_fakes.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/space/layers.h"
#include "modelbase/translation_repository.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace tests_catalogue_frames_brantel_frame_test {

using namespace frametest;

class brantel_collection : public fake_frame_collection
{
public:
    object_placing_tool* get_hanging_element_tool() override { return hanging; }
    object_placing_tool* hanging = nullptr;
};

struct brantel_frame : ::testing::Test
{
    brantel_frame()
    {
        zel::clear_color_repositories();
        build_interior_policies();
        collection.host = &host;
        collection.interior = &interior;
        collection.hanging = &hanging;
    }
    ~brantel_frame() override
    {
        free_interior_policies();
        zel::clear_color_repositories();
    }

    static bool red(const QComboBox& box)
    {
        return box.lineEdit()->palette().color(QPalette::Text) == QColor(Qt::red);
    }

    std::vector<std::string> log;
    frame_host host{&log};
    recording_tool interior{&log, "interior"};
    recording_tool hanging{&log, "hanging"};
    brantel_collection collection;
    scoped_frame_collection installed{collection};
};

TEST_F(brantel_frame, TheElementDepthComesFromTheBoxAndARefusedTextTurnsRedAndKeepsIt)
{
    TfrCatBrantelHanging frame("frCatBrantelHanging1");
    EXPECT_EQ(frame.get_element_depth(), 0) << "nothing chosen before the frame is set up";
    frame.init_gui();
    QStringList items;
    for (int i = 0; i < frame.cbElementDepths->count(); ++i) {
        items << frame.cbElementDepths->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{"300", "350", "400", "450", "500"}));
    EXPECT_EQ(frame.cbElementDepths->currentText(), "500");
    EXPECT_EQ(frame.get_element_depth(), 5000);
    struct depth_case
    {
        const char* text;
        int depth;
        bool refused;
    };
    const depth_case cases[] = {
        {"300", 3000, false}, {"420", 4200, false}, {"abc", 4200, true},  {"0", 4200, true},
        {"-300", 4200, true}, {"99999", 4200, true}, {"2147483647", 4200, true}, {"501", 4200, true},
        {"500", 5000, false},
    };
    for (const depth_case& c : cases) {
        frame.cbElementDepths->setEditText(c.text);
        EXPECT_EQ(frame.get_element_depth(), c.depth) << c.text;
        EXPECT_EQ(red(*frame.cbElementDepths), c.refused) << c.text;
    }
    // A new setting up puts the default back.
    frame.cbElementDepths->setEditText("350");
    frame.init_gui();
    EXPECT_EQ(frame.get_element_depth(), 5000);
}

TEST_F(brantel_frame, TheElementsGoToTheHangingToolAtTheFramesDepthAndThePartsToTheInteriorTool)
{
    TfrCatBrantelHanging frame("frCatBrantelHanging1");
    frame.init_gui();
    frame.cbElementDepths->setEditText("420");
    struct element_case
    {
        QToolButton* TfrCatBrantelHanging::*button;
        const char* class_id;
    };
    for (const element_case& c : {element_case{&TfrCatBrantelHanging::sbBrantelHangEmpty, "qrv_brantel_hanging_element_open"},
                                  element_case{&TfrCatBrantelHanging::sbBrantelHangDrawer, "qrv_brantel_hanging_element_drawer"},
                                  element_case{&TfrCatBrantelHanging::sbBrantelHangFlap, "qrv_brantel_hanging_element_flap"}}) {
        log.clear();
        (frame.*c.button)->click();
        ASSERT_NE(hanging.object, nullptr) << c.class_id;
        EXPECT_EQ(hanging.object->class_id(), c.class_id);
        EXPECT_EQ(static_cast<zel::sized_object*>(hanging.object.get())->get_depth(), 4200);
        EXPECT_EQ(log.front(), "hanging: set_object_to_add " + hanging.object->get_id() + " repeat 1 single_click 0");
        hanging.object.reset();
    }
    struct part_case
    {
        QToolButton* TfrCatBrantelHanging::*button;
        const char* class_id;
    };
    for (const part_case& c : {part_case{&TfrCatBrantelHanging::sbBrantelShelf, "qrv_brantel_shelf"},
                               part_case{&TfrCatBrantelHanging::sbDivider, "qrv_brantel_divider"}}) {
        log.clear();
        (frame.*c.button)->click();
        ASSERT_NE(interior.object, nullptr) << c.class_id;
        EXPECT_EQ(interior.object->class_id(), c.class_id);
        EXPECT_NE(std::find(log.begin(), log.end(),
                            "interior: set_object_to_add " + interior.object->get_id() + " repeat 1 single_click 1"),
                  log.end());
        for (const char* option : {"interior: set_conflict_search_flag 1", "interior: set_attach_as_child 1"}) {
            EXPECT_NE(std::find(log.begin(), log.end(), option), log.end()) << c.class_id << " " << option;
        }
        interior.object.reset();
    }
}

TEST_F(brantel_frame, ATopPanelIsHandedOverWithItsThicknessInTwoClicksWithoutConflictSearchOrParent)
{
    TfrCatBrantelHanging frame("frCatBrantelHanging1");
    for (const auto& [item, thickness] :
         {std::pair{frame.miTP12mm, 120}, std::pair{frame.miTP22mm, 220}, std::pair{frame.miTP38mm, 380}}) {
        log.clear();
        item->trigger();
        auto* top = dynamic_cast<zel::brantel_top*>(interior.object.get());
        ASSERT_NE(top, nullptr) << thickness;
        EXPECT_EQ(top->get_height(), thickness);
        for (const std::string& option : {"interior: set_object_to_add " + top->get_id() + " repeat 0 single_click 0",
                                         std::string("interior: set_conflict_search_flag 0"),
                                         std::string("interior: set_attach_as_child 0")}) {
            EXPECT_NE(std::find(log.begin(), log.end(), option), log.end()) << thickness << " " << option;
        }
        interior.object.reset();
    }
}

TEST_F(brantel_frame, TheSwitchButtonInstallsTheDrawerVariantToolAndTheBoxSwitchesTheFronts)
{
    TfrCatBrantelHanging frame("frCatBrantelHanging1");
    log.clear();
    frame.sbSwitchVariant->click();
    EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::interiors::brantel_drawer_variant_tool());
    zel::layers registry;
    host.registry = &registry;
    for (const char* name : {"LAYER_FRONTS", "SUBCOL_1_INTERIORS", "SUBCOL_PANELLING"}) {
        registry.register_layer(name, nullptr, true, false);
    }
    const int fronts = get_layer(layer_fronts);
    frame.cbShowFronts->click();
    EXPECT_FALSE(frame.cbShowFronts->isChecked());
    EXPECT_FALSE(registry.enabled(fronts));
    EXPECT_EQ(host.refreshes, 1);
    frame.cbShowFronts->click();
    EXPECT_TRUE(registry.enabled(fronts));
    EXPECT_TRUE(registry.enabled(get_layer(layer_interiors)));
    EXPECT_EQ(host.refreshes, 2);
    host.registry = nullptr;
    host.set_mouse_handler(nullptr);
    zel::interiors::release_object_change_tools();
}

TEST_F(brantel_frame, ItsHintsComeFromTheCatalogueAndTheDrawerColoursTabStaysHidden)
{
    catalogue_translations.clear();
    for (const char* key : {"ODN_BRANTEL_HANGING_ELEMENT", "ODN_SINGLE_DRAWER", "ODN_FLAP", "ODN_TOP_PANEL",
                            "GT_SWITCH_CONTENTS", "ODN_SHELF", "ODN_SEPARATION", "UITAB_COLORS", "GT_DEPTH"}) {
        const std::string text = std::string("text of ") + key;
        catalogue_translations.add_dict_entry(new zel::dict_entry(key, text, text, text, text, text, text));
    }
    catalogue_translations.set_language("English");
    TfrCatBrantelHanging frame("frCatBrantelHanging1");
    frame.translate();
    EXPECT_EQ(frame.sbBrantelHangEmpty->toolTip().toStdString(), "text of ODN_BRANTEL_HANGING_ELEMENT");
    EXPECT_EQ(frame.sbBrantelHangDrawer->toolTip().toStdString(),
              "text of ODN_BRANTEL_HANGING_ELEMENT - text of ODN_SINGLE_DRAWER");
    EXPECT_EQ(frame.sbBrantelHangFlap->toolTip().toStdString(), "text of ODN_BRANTEL_HANGING_ELEMENT - text of ODN_FLAP");
    EXPECT_EQ(frame.sbSwitchVariant->toolTip().toStdString(),
              "text of GT_SWITCH_CONTENTS (text of ODN_BRANTEL_HANGING_ELEMENT - text of ODN_SINGLE_DRAWER)");
    EXPECT_EQ(frame.sbBrantelShelf->toolTip().toStdString(), "text of ODN_SHELF");
    EXPECT_EQ(frame.sbDivider->toolTip().toStdString(), "text of ODN_SEPARATION");
    EXPECT_EQ(frame.lblElementDepths->text().toStdString(), "text of GT_DEPTH");
    EXPECT_EQ(frame.pcCabParts->tabText(frame.pcCabParts->indexOf(frame.tsColors)).toStdString(), "text of UITAB_COLORS");
    EXPECT_FALSE(frame.pcCabParts->isTabVisible(frame.pcCabParts->indexOf(frame.tsDrawerColors)));
    EXPECT_EQ(frame.cabinet_colors.groups.size(), 2u);
    EXPECT_EQ(frame.drawer_colors.groups.size(), 9u);
    EXPECT_EQ(frame.sbTopPanel->toolTip().toStdString(), "text of ODN_BRANTEL_HANGING_ELEMENT - text of ODN_TOP_PANEL");
    catalogue_translations.clear();
}

} // namespace tests_catalogue_frames_brantel_frame_test
