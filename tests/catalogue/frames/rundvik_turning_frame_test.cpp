// The Halvo hinged-doors frame off screen: each door button hands its door,
// with the button's frame and variant, to the interior placing tool (repeat
// on, references also on switched-off layers, one click only for the Halvo
// Deluxe door and the back mirror); the style buttons arm the country-style
// tool and create nothing; the hidden grip row places its grips; the texts
// and colour rows; the catalogue window builds the frame.
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/country_style_tool.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/rundvik_turning_frame.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue_texts.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "platform/ui/qt/tab_control.h"
#include "rundvik_frame_fixture.h"

#include <QLabel>
#include <QListWidget>

namespace tests_catalogue_frames_rundvik_turning_frame_test {

using namespace frametest;

// Every test builds its own frame, presses buttons and then reads two things: the object the tool
// was given and the order of the calls in log. An entry there begins with its receiver, such as
// "start: " for the placing tool or "host: " for the host. The frames are never shown, so
// visibility is asked with isHidden(), which tells whether a widget itself was hidden; isVisible()
// would be false for every child of an unshown frame.
struct rundvik_turning_frame : rundvik_frame
{
    // country_style_tool() hands out one shared tool, which would otherwise carry its style from
    // one test into the next. This destructor runs before the base's, so the base fixture is still
    // whole while the tool is released.
    ~rundvik_turning_frame() override { zel::interiors::release_country_style_tool(); }

    // The log without the tools' activations.
    std::vector<std::string> calls() const
    {
        // Works on a copy, so log stays whole for checks that read the raw entries.
        std::vector<std::string> kept = log;
        // The match is on a part of the entry, so "deactivate" is dropped as well as "activate".
        std::erase_if(kept, [](const std::string& l) { return l.find("activate") != std::string::npos; });
        return kept;
    }
    // Gives the whole call sequence of one press. The tests compare complete vectors, so an extra,
    // missing or swapped call fails. The host entry stands last: the tool has to be set up before
    // it receives the mouse. With visible_layers_only false the filter entry reads "start:
    // set_layer_filter 0".
    std::vector<std::string> start_calls(const std::string& id, bool single_click, bool visible_layers_only) const
    {
        // The brackets round the choice are needed, as + binds tighter than ?:. For id X and one
        // click the entry reads "start: set_object_to_add X repeat 1 single_click 1".
        return {"start: set_object_to_add " + id + " repeat 1 single_click " + (single_click ? "1" : "0"),
                std::string("start: set_layer_filter ") + (visible_layers_only ? "1" : "0"),
                "start: set_conflict_search_flag 1", "start: set_attach_as_child 1", "host: set_mouse_handler"};
    }
};

// Four of the buttons share the class id qrv_turning_door, so frame flag and variant tell their
// doors apart: PVC is (false, 0) and high gloss (false, 1), while the single and the double door
// both expect (true, 0).
TEST_F(rundvik_turning_frame, EachDoorButtonHandsItsDoorToTheInteriorToolRepeatedAlsoOnHiddenLayers)
{
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    const struct
    {
        // A pointer to member names the button without needing a frame; frame.*r.button in the
        // loop turns it into the real one.
        QToolButton* TfrCatRundvikTurning::*button;
        const char* class_id;
        bool alu_frame;
        int variant;
        bool single_click;
        // Hidden buttons are pressed too: click() works on an enabled button whether it shows or
        // not, so their handlers are covered.
        bool hidden;
    } rows[] = {
        {&TfrCatRundvikTurning::sbSingleDoor, "qrv_turning_door", true, 0, false, false},
        {&TfrCatRundvikTurning::sbDoubleDoor, "qrv_turning_door", true, 0, false, true},
        {&TfrCatRundvikTurning::sbHalvoPvc, "qrv_turning_door", false, 0, false, false},
        {&TfrCatRundvikTurning::sbHalvoHighGloss, "qrv_turning_door", false, 1, false, true},
        {&TfrCatRundvikTurning::sbHalvoDeluxe, "qrv_turning_door_halvo_deluxe", true, 2, true, false},
    };
    for (const auto& r : rows) {
        QToolButton* button = frame.*r.button;
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->isHidden(), r.hidden);
        // Drops what the former press left, so the object and the calls read below belong to this
        // button alone.
        forget();
        button->click();
        ASSERT_NE(start.object, nullptr);
        EXPECT_EQ(start.object->class_id(), r.class_id);
        // The Deluxe door has to pass this cast too, so its class must stay derived from
        // zel::turning_door for these getters to serve all rows.
        auto* door = dynamic_cast<zel::turning_door*>(start.object.get());
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->has_alu_frame(), r.alu_frame);
        EXPECT_EQ(door->get_door_variant(), r.variant);
        EXPECT_EQ(calls(), start_calls(door->get_id(), r.single_click, false));
        EXPECT_TRUE(button->isChecked()) << "the button stays pressed while its door is placed";
    }
    forget();
    // The loop ended on the Halvo Deluxe button, which is still pressed here, so the mirror's
    // press has a button to release.
    frame.sbTurndoorBackMirror->click();
    ASSERT_NE(dynamic_cast<zel::turning_door_back_mirror*>(start.object.get()), nullptr);
    EXPECT_EQ(calls(), start_calls(start.object->get_id(), true, false));
    EXPECT_FALSE(frame.sbHalvoDeluxe->isChecked()) << "the other buttons are released";
    // The five doors of the table and the back mirror make six.
    EXPECT_EQ(frame.door_products().size(), 6u);
}

// style_of() gets the number from a button's object name, so those names must not change freely. A
// name that is no style gives -1, because 0 is already the style of sbTeskelStyleNone.
TEST_F(rundvik_turning_frame, TheStyleButtonsArmTheCountryStyleToolWithTheirStyleAndCreateNothing)
{
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    const std::pair<QToolButton*, int> rows[] = {{frame.sbTeskelStyleNone, 0},
                                                 {frame.sbStyle1Section, 1},
                                                 {frame.sbStyle2Sections, 2},
                                                 {frame.sbStyle3Sections, 3},
                                                 {frame.sbStyle4Sections, 4}};
    for (const auto& [button, style] : rows) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(TfrCatRundvikTurning::style_of(button->objectName().toStdString()), style);
        forget();
        button->click();
        EXPECT_EQ(zel::interiors::country_style_tool().get_style(), style);
        // Compares addresses: the host must hold the very tool country_style_tool() returns, not
        // another of the same class.
        EXPECT_EQ(host.dispatch.get_mouse_handler(), &zel::interiors::country_style_tool());
        EXPECT_EQ(handed_over().second, nullptr) << "a style button creates no object";
        // With the activations filtered out one call remains, so no placing tool was set up on the
        // way.
        EXPECT_EQ(calls(), (std::vector<std::string>{"host: set_mouse_handler"}));
    }
    EXPECT_EQ(TfrCatRundvikTurning::style_of("sbSingleDoor"), -1);
}

// Unlike the doors, these grips take references from visible layers alone; the grooves are the
// exception, with false in their row. sbSquareNarrow and SpeedButton1 are two buttons for the same
// narrow square grip.
TEST_F(rundvik_turning_frame, TheHiddenGripRowPlacesItsGripsWithOneClickRepeatedly)
{
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    using check = bool (*)(zel::object*);
    // Each row carries its own class test as a plain function pointer, to which lambdas without a
    // capture convert. The casts would accept a derived class as well.
    const struct
    {
        QToolButton* button;
        check is_model;
        bool visible_layers_only;
    } rows[] = {
        {frame.sbGripKnob, [](zel::object* o) { return dynamic_cast<zel::grip_knob*>(o) != nullptr; }, true},
        {frame.sbGripDHandleShort, [](zel::object* o) { return dynamic_cast<zel::grip_d_160*>(o) != nullptr; }, true},
        {frame.sbGripDHandleLong, [](zel::object* o) { return dynamic_cast<zel::grip_d_320*>(o) != nullptr; }, true},
        {frame.sbGripInlaying, [](zel::object* o) { return dynamic_cast<zel::grip_internal*>(o) != nullptr; }, true},
        {frame.sbGripZubor, [](zel::object* o) { return dynamic_cast<zel::grip_zubor*>(o) != nullptr; }, true},
        {frame.sbGripHollinKnob,
         [](zel::object* o) { return dynamic_cast<zel::grip_hollin_knob*>(o) != nullptr; }, true},
        {frame.sbGripHollinDHandle,
         [](zel::object* o) { return dynamic_cast<zel::grip_hollin_dhandle*>(o) != nullptr; }, true},
        {frame.sbGripHollinTap, [](zel::object* o) { return dynamic_cast<zel::grip_hollin_tap*>(o) != nullptr; }, true},
        {frame.sbGrooves, [](zel::object* o) { return dynamic_cast<zel::grooves_holder*>(o) != nullptr; }, false},
        {frame.sbSquareNarrow,
         [](zel::object* o) { return dynamic_cast<zel::grip_square_narrow*>(o) != nullptr; }, true},
        {frame.SpeedButton1, [](zel::object* o) { return dynamic_cast<zel::grip_square_narrow*>(o) != nullptr; },
         true},
    };
    for (const auto& r : rows) {
        ASSERT_NE(r.button, nullptr);
        SCOPED_TRACE(r.button->objectName().toStdString());
        EXPECT_TRUE(r.button->isHidden()) << "the form hides the frame's own grip row";
        forget();
        r.button->click();
        ASSERT_NE(start.object, nullptr);
        EXPECT_TRUE(r.is_model(start.object.get())) << start.object->class_id();
        EXPECT_EQ(calls(), start_calls(start.object->get_id(), true, r.visible_layers_only));
    }
    forget();
    // Called directly and not through a button: this is the outer frame's handler for the grooves
    // of the nested grips frame.
    frame.frGripsAndStrips1sbGroovesClick();
    ASSERT_NE(dynamic_cast<zel::grooves_holder*>(start.object.get()), nullptr) << "the grips frame's grooves";
}

// With the translations emptied a key comes out as its own text, so the expected strings show
// which key a control uses. What the frame adds shows too, such as " - " between two keys or "
// (18mm)" after UITAB_COLORS.
TEST_F(rundvik_turning_frame, TheTextsComeFromTheirKeysAndTheLongDHandleIsShown)
{
    catalogue_translations.clear();
    catalogue_translations.set_language("English");
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    // Hidden by hand first, so the next check proves that translate() itself shows the button.
    frame.frGripsAndStrips1->sbGripDHandle1104->hide();
    frame.translate();
    EXPECT_FALSE(frame.frGripsAndStrips1->sbGripDHandle1104->isHidden());
    const std::pair<QString, std::string> cases[] = {
        {frame.lTurningDoor->text(), "TAB_TURNING_DOORS"},
        {frame.sbHalvoPvc->toolTip(), "ODN_TURNING_DOOR_HALVO - ODN_TURNING_DOOR_PVC"},
        {frame.sbSingleDoor->toolTip(), "ODN_TURNING_DOOR_HALVO - ODN_TURNING_DOOR_ALU_FRAME"},
        {frame.sbHalvoHighGloss->toolTip(), "ODN_TURNING_DOOR_HALVO - ODN_TURNING_DOOR_TYPE_FOIL"},
        {frame.sbDoubleDoor->toolTip(), "UITAB_TURNING_DOOR_DOUBLE"},
        {frame.sbHalvoDeluxe->toolTip(), "ODN_TURNING_DOOR_HALVO_DELUXE"},
        {frame.pcCabParts->tabText(0), "UITAB_OPTIONS"},
        {frame.pcCabParts->tabText(1), "UITAB_COLORS"},
        {frame.pcCabParts->tabText(2), "UITAB_COLORS (18mm)"},
        {frame.pcCabParts->tabText(3), "UITAB_COLORS (19mm)"},
        {frame.pcCabParts->tabText(4), "UITAB_COLORS (Halvo Deluxe)"},
        {frame.sbGripKnob->toolTip(), "ODN_KNOB_GRIP"},
        {frame.sbGripDHandleShort->toolTip(), "ODN_D_GRIP_LOW"},
        {frame.sbGripDHandleLong->toolTip(), "ODN_D_GRIP_HIGH"},
        {frame.sbGripInlaying->toolTip(), "ODN_INTERNAL_GRIP"},
        {frame.sbGripHollinKnob->toolTip(), "ODN_GRIP_HOLLIN_KNOB"},
        {frame.sbGripHollinDHandle->toolTip(), "ODN_GRIP_HOLLIN_DHANDLE"},
        {frame.sbGripHollinTap->toolTip(), "ODN_GRIP_HOLLIN_TAP"},
        {frame.sbGripZubor->toolTip(), "ODN_PUSH_TO_OPEN"},
        {frame.sbGrooves->toolTip(), "ODN_GROOVES_HOLDER"},
        {frame.sbTurndoorBackMirror->toolTip(), "ODN_TURNING_DOOR_BACK_MIRROR"},
        {frame.frGripsAndStrips1->sbGripKnob->toolTip(), "ODN_KNOB_GRIP"},
    };
    for (const auto& [shown, wanted] : cases) {
        EXPECT_EQ(shown.toStdString(), wanted);
    }
    // The order of the captions counts, since a list row is also the index into the groups of its
    // colour row.
    const std::pair<QListWidget*, std::vector<std::string>> lists[] = {
        {frame.colors.list,
         {"UICG_MELAMINE_UNI", "UICG_MELAMINE_UNI_ACCENT", "UICG_MELAMINE_DECOR", "UICG_SPIEGEL_BLANK",
          "UICG_SPIEGEL_BRONS_GRIJS", "UICG_SPIEGEL_MIRALITE_BLANK", "UICG_SPIEGEL_MIRALITE_BRONS_GRIJS",
          "UICG_GELAKT_GLAS_01", "UICG_GELAKT_GLAS_EXTRA", "UICG_SATIMAT"}},
        {frame.colors_18mm.list, {"UICG_CLEAF_01", "UICG_CLEAF_02"}},
        {frame.colors_19mm.list, {"UICG_INTERIOR_DECOR"}},
        {frame.colors_halvo_deluxe.list, {"COL_R040_BLANK", "UICG_GLAS_PARSOL"}},
    };
    for (const auto& [list, captions] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        std::vector<std::string> shown;
        for (int i = 0; i < list->count(); ++i) {
            shown.push_back(list->item(i)->text().toStdString());
        }
        EXPECT_EQ(shown, captions);
    }
    // A caption may differ from the group it opens, so both are checked: row 1 of colors reads
    // UICG_MELAMINE_UNI_ACCENT and opens MELAMINE_ACCENT_8MM.
    EXPECT_EQ(frame.colors.groups[1]->get_color_group(), "MELAMINE_ACCENT_8MM");
    EXPECT_EQ(frame.colors_19mm.groups[0]->get_color_group(), "INTERIOR_NEW_19MM_ALL");
    EXPECT_EQ(frame.colors_halvo_deluxe.groups[0]->get_color_group(), "GLAS_BLANK_GEHARD_R040");
    EXPECT_EQ(frame.colors_halvo_deluxe.groups[1]->get_color_group(), "GLAS_PARSOL");
    // The translations outlive this test, so they are emptied again for the next one.
    catalogue_translations.clear();
}

// Relabels one frame in language after language, so translate() has to replace the texts the
// former language left.
TEST_F(rundvik_turning_frame, EveryTextIsATranslationInEachCatalogueLanguage)
{
    // Compared with an empty vector instead of asking empty(), so a failure prints the strings
    // returned.
    EXPECT_EQ(read_catalogue_translations(catalogue_translations), std::vector<std::string>{});
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    for (const char* language : catalogue_languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(catalogue_translations.set_language(language));
        frame.translate();
        std::vector<QString> texts{frame.lTurningDoor->text()};
        // findChildren() also searches nested widgets, so it reaches buttons deeper than the
        // frame's own. Those without a tooltip are passed over.
        for (QToolButton* b : frame.findChildren<QToolButton*>()) {
            if (!b->toolTip().isEmpty()) {
                texts.push_back(b->toolTip());
            }
        }
        for (int i = 0; i < frame.pcCabParts->count(); ++i) {
            texts.push_back(frame.pcCabParts->tabText(i));
        }
        for (QListWidget* list : frame.findChildren<QListWidget*>()) {
            for (int i = 0; i < list->count(); ++i) {
                texts.push_back(list->item(i)->text());
            }
        }
        // Keeps the loop below from passing on next to nothing. The label, five tabs and fifteen
        // list rows named in the test above make 21, so at least 25 more texts, such as tooltips,
        // have to be found.
        EXPECT_GT(texts.size(), 45u);
        for (const QString& t : texts) {
            EXPECT_FALSE(looks_like_key(t)) << t.toStdString();
            EXPECT_FALSE(t.isEmpty());
        }
        // A tooltip with one half missing would pass the checks above; this one wants both halves
        // in the current language.
        EXPECT_EQ(frame.sbHalvoPvc->toolTip().toStdString(),
                  catalogue_translations.get_string("ODN_TURNING_DOOR_HALVO") + " - " +
                      catalogue_translations.get_string("ODN_TURNING_DOOR_PVC"));
    }
    catalogue_translations.clear();
}

TEST_F(rundvik_turning_frame, AColourOfEachTabGoesToTheColouringTool)
{
    // These counted pointers keep both colours alive to the end of the test, so the raw pointers
    // in the table stay valid.
    const refcount_ptr<zel::object_color> glass = colour_in("COL_R040", "GLAS_BLANK_GEHARD_R040");
    const refcount_ptr<zel::object_color> cleaf = colour_in("COL_CLEAF2", "CLEAF_PG2");
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    const struct
    {
        // A reference, so the frame's own row is handed to lbColorGroupSelect() and the panel read
        // afterwards is the one that call left there.
        TfrCatRundvikTurning::color_row& row;
        int group;
        const zel::object_color* wanted;
    } rows[] = {{frame.colors_halvo_deluxe, 0, glass.get()}, {frame.colors_18mm, 1, cleaf.get()}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row.list->objectName().toStdString());
        // Colour and log are both reset, or the first row's result could pass for the second's.
        colour.color = nullptr;
        log.clear();
        r.row.list->setCurrentRow(r.group);
        frame.lbColorGroupSelect(r.row);
        ASSERT_NE(r.row.panel, nullptr);
        // findChild() returns the first button it meets, so the wanted colour has to come first in
        // its panel.
        r.row.panel->findChild<QToolButton*>()->click();
        EXPECT_EQ(colour.color.get(), r.wanted);
        // Reads log and not calls(): even an activation entry would fail here.
        EXPECT_EQ(log, (std::vector<std::string>{"host: set_mouse_handler"}));
    }
}

TEST_F(rundvik_turning_frame, TheOpeningStateReleasesTheButtonsAndShowsTheOptions)
{
    TfrCatRundvikTurning frame("frCatRundvikTurning1");
    // Three things are moved away from the opening state, button, tab and list row, so init_gui()
    // has each of them to put back.
    frame.sbSingleDoor->click();
    frame.pcCabParts->setCurrentWidget(frame.tsColors19mm);
    frame.colors.list->setCurrentRow(3);
    frame.init_gui();
    EXPECT_FALSE(frame.sbSingleDoor->isChecked());
    EXPECT_EQ(frame.colors.list->currentRow(), 0);
    EXPECT_EQ(frame.pcCabParts->currentWidget(), frame.tsOptions);
}

TEST_F(rundvik_turning_frame, TheCatalogueWindowBuildsTheTurningDoorsFrame)
{
    // Fills the global fFrameCats, which the release at the end has to undo for later tests.
    create_catalogue_window();
    ASSERT_NE(fFrameCats, nullptr);
    EXPECT_NE(dynamic_cast<TfrCatRundvikTurning*>(fFrameCats->frCatRundvikTurning1.get()), nullptr);
    EXPECT_EQ(fFrameCats->frCatRundvikTurning1->objectName().toStdString(), "frCatRundvikTurning1");
    release_catalogue_window();
}

} // namespace tests_catalogue_frames_rundvik_turning_frame_test
