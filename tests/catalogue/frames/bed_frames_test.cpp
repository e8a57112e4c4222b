// The bed frames off screen: each bed button hands a new bed of its line to
// the collection's interior placing tool, without repeat and in two clicks;
// the Fenn button only opens the leg-type menu, whose items make the bed of
// their leg type; a collection without a standard placing tool is told, not
// crashed on; one colour group; the catalogue window builds the five frames.
#include "catalogue/beds/bed_lines.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/frames/bed_frames.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/policies/interior_policies.h"
#include "rundvik_frame_fixture.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "platform/ui/qt/tab_control.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "platform/ui/user_interaction.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tests_catalogue_frames_bed_frames_test {

using namespace frametest;

class bed_collection : public fake_frame_collection
{
public:
    object_coloring_tool* get_color_tool() override { return colour; }
    object_coloring_tool* colour = nullptr;
};

struct bed_frames : ::testing::Test
{
    bed_frames()
    {
        zel::clear_color_repositories();
        build_interior_policies();
        collection.host = &host;
        collection.interior = &interior;
        collection.colour = &colour;
    }
    ~bed_frames() override
    {
        free_interior_policies();
        zel::clear_color_repositories();
    }

    // The calls of a button's click, without the tool's activations.
    std::vector<std::string> calls_of(const std::function<void()>& click)
    {
        log.clear();
        click();
        std::erase_if(log, [](const std::string& line) { return line.find("activate") != std::string::npos; });
        return log;
    }

    std::vector<std::string> log;
    frame_host host{&log};
    recording_tool interior{&log, "interior"};
    color_tool colour;
    bed_collection collection;
    scoped_frame_collection installed{collection};
};

TEST_F(bed_frames, EachBedButtonHandsABedOfItsLineToTheInteriorToolInTwoClicks)
{
    TfrCatTovan tovan("frCatTovan1");
    TfrCatKestrin kestrin("frCatKestrin1");
    TfrCatUlmora ulmora("frCatUlmora1");
    TfrCatMirel mirel("frCatMirel1");
    struct bed_case
    {
        QToolButton* button;
        const char* class_id;
        int width;
    };
    const bed_case cases[] = {{tovan.sbBedTovan, "qrv_tovan_bed", 66},
                              {kestrin.sbBedKestrin, "qrv_kestrin_bed", 66},
                              {ulmora.sbBedUlmora, "qrv_ulmora_bed", 66},
                              {mirel.sbBedMirel, "qrv_mirel_bed", 42}};
    for (const bed_case& c : cases) {
        SCOPED_TRACE(c.class_id);
        EXPECT_EQ(c.button->size(), QSize(c.width, 53));
        const std::vector<std::string> calls = calls_of([&] { c.button->click(); });
        ASSERT_NE(interior.object, nullptr);
        EXPECT_EQ(interior.object->class_id(), c.class_id);
        EXPECT_EQ(interior.object->get_repository(), &catalogue_translations);
        const std::vector<std::string> expected = {
            "interior: set_object_to_add " + interior.object->get_id() + " repeat 0 single_click 0",
            "interior: set_layer_filter 1", "interior: set_conflict_search_flag 1", "interior: set_attach_as_child 1",
            "host: set_mouse_handler"};
        EXPECT_EQ(calls, expected);
        interior.object.reset();
    }
}

TEST_F(bed_frames, TheFennButtonOnlyOpensTheLegMenuWhoseItemsMakeTheirLegType)
{
    TfrCatFenn fenn("frCatFenn1");
    fenn.show();
    EXPECT_TRUE(calls_of([&] { fenn.sbBedFenn->click(); }).empty()) << "no bed, no tool";
    EXPECT_EQ(interior.object, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), fenn.pmLegType);
    fenn.pmLegType->hide();
    struct leg_case
    {
        QAction* item;
        int leg_type;
    };
    for (const leg_case& c : {leg_case{fenn.miRoundLegs, 1}, leg_case{fenn.miSquareLegs, 0}}) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        const std::vector<std::string> calls = calls_of([&] { c.item->trigger(); });
        auto* bed = dynamic_cast<zel::fenn_bed*>(interior.object.get());
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(bed->get_leg_type(), c.leg_type);
        const std::vector<std::string> expected = {
            "interior: set_object_to_add " + bed->get_id() + " repeat 0 single_click 0",
            "interior: set_layer_filter 1", "interior: set_conflict_search_flag 1", "interior: set_attach_as_child 1",
            "host: set_mouse_handler"};
        EXPECT_EQ(calls, expected);
        interior.object.reset();
    }
}

TEST_F(bed_frames, WithoutAnInteriorToolABedButtonIsToldAndMakesNothing)
{
    collection.interior = nullptr;
    TfrCatTovan tovan("frCatTovan1");
    platform::ui::scripted_user_interaction ui(platform::ui::gtest_failure_handler());
    platform::ui::scoped_user_interaction use(ui);
    ui.answer_message(platform::ui::answer::ok, "interior placing tool");
    EXPECT_TRUE(calls_of([&] { tovan.sbBedTovan->click(); }).empty());
    EXPECT_EQ(ui.pending_answers(), 0u);
}

TEST_F(bed_frames, EachFrameListsTheInteriorDecorsAndHidesItsOptions)
{
    TfrCatTovan tovan("frCatTovan1");
    TfrCatFenn fenn("frCatFenn1");
    for (bed_catalogue_frame* frame : {static_cast<bed_catalogue_frame*>(&tovan), static_cast<bed_catalogue_frame*>(&fenn)}) {
        SCOPED_TRACE(frame->objectName().toStdString());
        frame->translate();
        ASSERT_EQ(frame->board_colors.groups.size(), 1u);
        EXPECT_EQ(frame->board_colors.groups[0]->get_color_group(), "RUNDVIK38_INTERIOR_DECOR");
        EXPECT_EQ(frame->board_colors.list->count(), 1);
        EXPECT_FALSE(frame->pcCabParts->isTabVisible(frame->pcCabParts->indexOf(frame->tsOptions)));
        EXPECT_TRUE(frame->pcCabParts->isTabVisible(frame->pcCabParts->indexOf(frame->tsColors)));
    }
    EXPECT_EQ(fenn.miSquareLegs->text().toStdString(), catalogue_translations.get_string("ODN_SQUARE_LEGS"));
    EXPECT_EQ(fenn.miRoundLegs->text().toStdString(), catalogue_translations.get_string("ODN_ROUND_LEGS"));
}

TEST_F(bed_frames, TheFrameShowsItsGroupsColoursAndASwatchArmsTheColouringTool)
{
    const refcount_ptr<zel::object_color> decor = colour_in_ui_group("COL_DECOR", "RUNDVIK38_INTERIOR_DECOR");
    TfrCatUlmora ulmora("frCatUlmora1");
    ASSERT_NE(ulmora.board_colors.panel, nullptr) << "the colours show after construction";
    auto* swatch = ulmora.board_colors.panel->findChild<QToolButton*>();
    ASSERT_NE(swatch, nullptr);
    const std::vector<std::string> calls = calls_of([&] { swatch->click(); });
    EXPECT_EQ(colour.color.get(), decor.get());
    EXPECT_EQ(calls, std::vector<std::string>{"host: set_mouse_handler"});
}

TEST_F(bed_frames, TheCatalogueWindowBuildsTheFiveBedFrames)
{
    TfFrameCats window;
    EXPECT_NE(dynamic_cast<TfrCatTovan*>(window.frCatTovan1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatKestrin*>(window.frCatKestrin1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatUlmora*>(window.frCatUlmora1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatFenn*>(window.frCatFenn1.get()), nullptr);
    EXPECT_NE(dynamic_cast<TfrCatMirel*>(window.frCatMirel1.get()), nullptr);
    EXPECT_EQ(window.frCatMirel1->objectName().toStdString(), "frCatMirel1");
}

} // namespace tests_catalogue_frames_bed_frames_test
