// The subcollections with the catalogue window: each category shows its frame
// of the window, relabel and init_gui reach the frames in their order, and the
// Brantel frame's fronts switch decides the fronts layer.
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/frames/halvo_deluxe_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "hosted_catalogue.h"
#include "modelbase/translation_repository.h"
#include "widget_application.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>

#include <functional>
#include <memory>

namespace qrvtest::catalogue_subcollections_window_test {

struct subcollection_window : hosted_catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }
};

TEST_F(subcollection_window, every_category_shows_its_frame_of_the_catalogue_window)
{
    start_hosted();
    ASSERT_NE(fFrameCats, nullptr);
    const std::vector<std::pair<const char*, std::vector<const char*>>> frames = {
        {"SUBCOL_1_INTERIORS",
         {"frCatInteriorNewVardun19mm1", "frCatRundvik1", "frCatRundvik381", "frCatInteriorAccessories1",
          "frCatInterior19mm1"}},
        {"SUBCOL_2_DOORS",
         {"frLumoplusDoors1", "frOstrelDoors1", "frTarvelFramelessDoors1", "frArlenDoors1", "frSelviDoors1",
          "frRundvikPaneling1", "frCatDoorAccessories1"}},
        {"SUBCOL_3_TURNING_DOORS", {"frCatRundvikTurning1", "frCatInteriorHalvoDeluxe1"}},
        {"SUBCOL_5_BREKKO", {"frCatBrekko1"}},
        {"SUBCOL_7_VELMO", {"frCatVelmoIn1", "frCatVelmoUp1"}},
        {"SUBCOL_8_BRANTEL", {"frCatBrantelHanging1"}},
        {"SUBCOL_8_PELLAM", {"frCatPellamCommode1", "frCatSennet1", "frCatWall1"}},
    };
    for (const auto& [key, names] : frames) {
        const auto& categories = sub(key).get_categories();
        ASSERT_EQ(categories.size(), names.size()) << key;
        for (std::size_t i = 0; i < names.size(); ++i) {
            QWidget* frame = categories[i]->get_frame();
            ASSERT_NE(frame, nullptr) << key << " " << i;
            EXPECT_EQ(frame->objectName().toStdString(), names[i]) << key << " " << i;
            EXPECT_EQ(frame->parent(), fFrameCats) << "the window owns the frames";
        }
    }
}

// The start makes no frame: a category's frame is made the first time it
// is asked for, once, with the catalogue's texts and in its opening state
// when the pages were labelled and set up before; asking whether it is made
// makes nothing.
TEST_F(subcollection_window, a_frame_is_made_when_first_asked_for_translated_and_set_up)
{
    start_hosted();
    ASSERT_NE(fFrameCats, nullptr);
    EXPECT_EQ(fFrameCats->made_frames(), 0u) << "the collection's start makes no frame";
    get_collection()->init_language("Dutch");
    sub("SUBCOL_8_BRANTEL").init_gui();
    EXPECT_EQ(fFrameCats->made_frames(), 0u) << "labelling and setting up the pages makes none";

    refcount_ptr<parts_category> hanging = sub("SUBCOL_8_BRANTEL").get_categories().front();
    EXPECT_EQ(hanging->get_frame_name(), "frCatBrantelHanging1");
    EXPECT_EQ(hanging->made_frame(), nullptr);
    QWidget* frame = hanging->get_frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(hanging->made_frame(), frame);
    EXPECT_EQ(hanging->get_frame(), frame) << "made once";
    EXPECT_EQ(fFrameCats->frCatBrantelHanging1.made(), frame);
    EXPECT_EQ(fFrameCats->made_frames(), 1u);
    EXPECT_TRUE(frame->isHidden()) << "hidden in the window until a page shows it";
    auto* brantel = dynamic_cast<TfrCatBrantelHanging*>(frame);
    ASSERT_NE(brantel, nullptr);
    EXPECT_EQ(brantel->cbShowFronts->text().toStdString(), "Fronten tonen") << "translated when made";
    EXPECT_TRUE(brantel->cbShowFronts->isChecked()) << "ticked at first";

    // Every frame at once (a walk over all of them).
    // 26 frames, the Pellam bedside frame, the five bed frames, the two Gandor frames, the Kalder frame, the
    // Vintra variable frame, the Sennet frame and the two Torva frames.
    EXPECT_EQ(fFrameCats->all_frames().size(), 39u);
    EXPECT_EQ(fFrameCats->made_frames(), 39u);
}

// A frame that records its calls.
class recording_frame : public catalogue_frame
{
public:
    recording_frame(const char* name, std::vector<std::string>& calls) : catalogue_frame(name), m_calls(calls) {}
    void translate() override { m_calls.push_back(objectName().toStdString() + " translate"); }
    void init_gui() override { m_calls.push_back(objectName().toStdString() + " init_gui"); }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(subcollection_window, relabel_and_init_gui_reach_the_frames_in_their_order)
{
    start_hosted();
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<recording_frame>> recorders;
    // Every plain frame of the window becomes a recording one.
    window_frame<catalogue_frame> TfFrameCats::*members[] = {&TfFrameCats::frCatInterior19mm1,
                                                &TfFrameCats::frCatInteriorNewVardun19mm1,
                                                &TfFrameCats::frCatRundvik1,
                                                &TfFrameCats::frCatRundvik381,
                                                &TfFrameCats::frCatInteriorAccessories1,
                                                &TfFrameCats::frOstrelDoors1,
                                                &TfFrameCats::frLumoplusDoors1,
                                                &TfFrameCats::frDornikDoors1,
                                                &TfFrameCats::frTarvelFramelessDoors1,
                                                &TfFrameCats::frArlenDoors1,
                                                &TfFrameCats::frSelviDoors1,
                                                &TfFrameCats::frRundvikPaneling1,
                                                &TfFrameCats::frCatDoorAccessories1,
                                                &TfFrameCats::frCatRundvikTurning1,
                                                &TfFrameCats::frCatInteriorHalvoDeluxe1,
                                                &TfFrameCats::frCatBrekko1,
                                                &TfFrameCats::frCatVelmoIn1,
                                                &TfFrameCats::frCatVelmoUp1,
                                                &TfFrameCats::frCatPellamCommode1,
                                                &TfFrameCats::frCatSennet1,
                                                &TfFrameCats::frCatWall1};
    std::vector<catalogue_frame*> originals;
    for (auto member : members) {
        originals.push_back(fFrameCats->*member);
        const std::string name = (fFrameCats->*member)->objectName().toStdString();
        recorders.push_back(std::make_unique<recording_frame>(name.c_str(), calls));
        fFrameCats->*member = recorders.back().get();
    }

    const std::vector<std::pair<std::function<subcollection*()>, std::vector<std::string>>> cases = {
        {[] { return new subcollection_interiors("SUBCOL_1_INTERIORS", &catalogue_translations); },
         {"frCatInterior19mm1", "frCatInteriorNewVardun19mm1", "frCatRundvik1", "frCatRundvik381", "frCatBrekko1",
          "frCatInteriorAccessories1"}},
        {[] { return new subcollection_doors("SUBCOL_2_DOORS", &catalogue_translations); },
         {"frOstrelDoors1", "frLumoplusDoors1", "frDornikDoors1", "frTarvelFramelessDoors1", "frArlenDoors1",
          "frSelviDoors1", "frRundvikPaneling1", "frCatDoorAccessories1"}},
        {[] { return new subcollection_turningdoors("SUBCOL_3_TURNING_DOORS", &catalogue_translations); },
         {"frCatRundvikTurning1", "frCatInteriorHalvoDeluxe1"}},
        {[] { return new subcollection_brekko("SUBCOL_5_BREKKO", &catalogue_translations); }, {"frCatBrekko1"}},
        {[] { return new subcollection_velmo("SUBCOL_7_VELMO", &catalogue_translations); },
         {"frCatVelmoIn1", "frCatVelmoUp1"}},
        {[] { return new subcollection_various("SUBCOL_8_PELLAM", &catalogue_translations); },
         {"frCatPellamCommode1", "frCatSennet1", "frCatWall1"}},
    };
    for (const auto& [make, order] : cases) {
        std::unique_ptr<subcollection> s(make());
        calls.clear();
        s->relabel();
        s->init_gui();
        std::vector<std::string> expected;
        for (const char* call : {" translate", " init_gui"}) {
            for (const std::string& frame : order) {
                expected.push_back(frame + call);
            }
        }
        EXPECT_EQ(calls, expected) << s->get_name_id();
    }
    for (std::size_t i = 0; i < std::size(members); ++i) {
        fFrameCats->*members[i] = originals[i];
    }
}

TEST_F(subcollection_window, the_brantel_fronts_follow_the_show_fronts_box)
{
    start_hosted();
    TfrCatBrantelHanging& frame = *fFrameCats->frCatBrantelHanging1;
    EXPECT_TRUE(frame.cbShowFronts->isChecked()) << "ticked at first";
    subcollection& brantel = sub("SUBCOL_8_BRANTEL");
    refcount_ptr<parts_category> hanging = brantel.get_categories().front();
    ASSERT_EQ(hanging->get_layer_index(), -1);
    ASSERT_TRUE(brantel.handles_layers(hanging));

    frame.cbShowFronts->setChecked(false);
    brantel.manage_layer_activation(hanging);
    EXPECT_TRUE(shown(layer_interiors));
    EXPECT_FALSE(shown(layer_fronts));
    EXPECT_EQ(program.refreshes, 1);

    frame.cbShowFronts->setChecked(true);
    brantel.manage_layer_activation(hanging);
    EXPECT_TRUE(shown(layer_fronts));
    EXPECT_EQ(program.refreshes, 2);

    // A category that is not the hanging cabinets' always shows the fronts.
    frame.cbShowFronts->setChecked(false);
    refcount_ptr<parts_category> other(new parts_category("other_cat", "OTHER", 1, nullptr, -1));
    program.layer_registry.disable(get_layer(layer_fronts));
    brantel.manage_layer_activation(other);
    EXPECT_TRUE(shown(layer_fronts));
}

TEST_F(subcollection_window, clicking_show_fronts_switches_the_fronts_layer)
{
    start_hosted();
    get_collection()->init_language("Dutch");
    TfrCatBrantelHanging& frame = *fFrameCats->frCatBrantelHanging1;
    EXPECT_EQ(frame.cbShowFronts->text().toStdString(), "Fronten tonen");
    program.layer_registry.disable(get_layer(layer_interiors));

    frame.cbShowFronts->click(); // unticks
    EXPECT_TRUE(shown(layer_interiors));
    EXPECT_FALSE(shown(layer_fronts));
    frame.cbShowFronts->click();
    EXPECT_TRUE(shown(layer_fronts));
    EXPECT_EQ(program.refreshes, 2);
}

// The turning doors' activation shows the fronts, and the Halvo Deluxe
// frame's box says so: its first click then hides them.
TEST_F(subcollection_window, the_halvo_deluxe_fronts_box_follows_the_turning_doors_activation)
{
    start_hosted();
    auto* frame = dynamic_cast<TfrCatInteriorHalvoDeluxe*>(fFrameCats->frCatInteriorHalvoDeluxe1.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->cbShowFronts->isChecked()) << "unticked as the form has it";
    program.layer_registry.disable(get_layer(layer_fronts));
    sub("SUBCOL_3_TURNING_DOORS").on_show();
    EXPECT_TRUE(shown(layer_fronts));
    EXPECT_TRUE(frame->cbShowFronts->isChecked()) << "the box shows the fronts the activation switched on";
    frame->cbShowFronts->click();
    EXPECT_FALSE(shown(layer_fronts)) << "the first click hides the fronts";
    EXPECT_TRUE(shown(layer_interiors));
    frame->cbShowFronts->click();
    EXPECT_TRUE(shown(layer_fronts));
}

TEST_F(subcollection_window, free_destroys_the_frames_also_when_the_program_took_them_out)
{
    start_hosted();
    QPointer<QWidget> taken(fFrameCats->frOstrelDoors1);
    QPointer<QWidget> left(fFrameCats->frCatVelmoUp1);
    QWidget program_page;
    taken->setParent(&program_page);
    taken->setParent(nullptr); // as the program does before it frees the collection
    free_collection();
    EXPECT_TRUE(taken.isNull());
    EXPECT_TRUE(left.isNull());
}

// The frames no category page shows (the Lumo, Teskel, Caravo, Quellin,
// Rundvik and Dornik doors, the Pellam bedside, the five beds, the two Gandor,
// the Kalder, the Vintra variable and the two Torva frames: 18) are not made
// while the program starts, but at the first idle moment after its main
// window is first on the screen (its first picture drawn as the exposure is
// handled), with no time to wait; the pages' frames wait for their pages.
TEST_F(subcollection_window, the_frames_no_page_shows_are_made_once_the_main_window_is_on_the_screen)
{
    start_hosted();
    ASSERT_NE(fFrameCats, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(fFrameCats->made_frames(), 0u) << "before a main window is on the screen";
    QMainWindow main;
    main.resize(400, 300);
    main.show();
    for (int i = 0; i < 200 && !(main.windowHandle() && main.windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(main.windowHandle() && main.windowHandle()->isExposed());
    QCoreApplication::processEvents();
    EXPECT_EQ(fFrameCats->made_frames(), 18u);
    for (const window_frame<catalogue_frame>* unshown :
         {&fFrameCats->frLumoDoors1, &fFrameCats->frCatKalder1, &fFrameCats->frCatTorva381, &fFrameCats->frCatTovan1}) {
        EXPECT_NE(unshown->made(), nullptr);
    }
    EXPECT_NE(fFrameCats->frDornikDoors1.made(), nullptr);
    EXPECT_EQ(fFrameCats->frCatBrantelHanging1.made(), nullptr) << "a page's frame waits for its page";
}

} // namespace qrvtest::catalogue_subcollections_window_test
