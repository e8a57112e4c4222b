// The grips frame in a real window: each button clicked with the mouse starts
// placing its object with the interior placing tool, the grip colour menu
// opens at the button and its colour goes to the grip and to the copy under
// the cursor; the hints in every catalogue language; the frame embedded in
// the Brantel frame.
#include "catalogue/data/col_repos.h"
#include "catalogue/editing/menu_item_ex.h"
#include "catalogue/frames/brantel_hanging_frame.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue_texts.h"
#include "frame_fakes.h"
#include "support/display.h"
#include "window_helpers.h"

#include "../grouped_colour.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"

#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_frames_grips_frame_window_test {

using test_colours::colour_group;
using test_colours::grouped_colour;

using namespace frametest;

// The interior placing tool with the copy that follows the cursor.
class cursor_tool : public recording_tool
{
public:
    using recording_tool::recording_tool;
    // The base records the call first, then the copy is cloned from the same object. A null object
    // empties the copy, and a new object destroys the previous one, so a pointer taken from
    // get_current_object does not outlive the next call.
    void set_object_to_add(zel::object* o, bool repeat, bool single_click) override
    {
        recording_tool::set_object_to_add(o, repeat, single_click);
        copy.reset(o ? o->clone() : nullptr);
    }
    zel::object* get_current_object() override { return copy.get(); }
    std::unique_ptr<zel::object> copy;
};

// Member order matters here. The log comes before the host and tool that hold its address, and the
// installed collection comes before the frame, so the frame is built with the collection in place
// and destroyed before it is taken away.
struct grips_frame : ::testing::Test
{
    // The members, the frame among them, are built before this body runs. The frame therefore
    // exists before the groups are filed and before its host and tool are set, and the tests
    // depend on it looking these up when a button is clicked.
    grips_frame()
    {
        zel::clear_color_repositories();
        alu = grouped_colour("COL_GRIP_ALU_LOOK");
        chrome = grouped_colour("COL_GRIP_CHROME");
        black = grouped_colour("COL_Z002_ZWART");
        leather = grouped_colour("COL_GRIP_LEATHER_BRUIN");
        // These groups hold the same three colours in the same order, so a menu index means the
        // same colour in each test: 0 is alu, 1 is chrome, 2 is black, and 3 is the first index
        // past the end.
        for (const char* name :
             {"ALLOWED_GRIP_D_LOW", "ALLOWED_GRIP_D_HIGH", "ALLOWED_GRIP_STD_INTERNAL",
              "ALLOWED_GRIP_ALU_CHROME", "ALLOWED_GRIP_PULL", "ALLOWED_GRIP_SOFT", "ALLOWED_GRIP_ASMIRA",
              "ALLOWED_GRIP_DUMAREL", "ALLOWED_GRIP_MUNSEL_HANDLE", "ALLOWED_GRIP_KRELLIN_HANDLE",
              "ALLOWED_GRIP_D_WOOD", "ALLOWED_GRIP_KNOB_WOOD", "ALLOWED_GRIP_FENDRO"}) {
            colour_group(name, {alu, chrome, black});
        }
        // A group of one colour leaves nothing to choose, which is why the leather button is
        // expected to open no menu.
        colour_group("ALLOWED_GRIP_LEATHER", {leather});
        collection.host = &host;
        collection.interior = &tool;
        frame.setWindowTitle("grips");
    }
    ~grips_frame() override { zel::clear_color_repositories(); }

    // Clearing the log first means that a later search sees the calls of this click and not those
    // of an earlier button. The click goes to the middle of the button as mouse events, so the
    // press and release handling is exercised too.
    void click(QToolButton* button)
    {
        log.clear();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          QPoint(button->width() / 2, button->height() / 2));
    }

    // Whether the click opened the colour menu (waiting for it to be drawn).
    bool menu_shown()
    {
        // The visibility test comes first, so a button without a menu answers false at once
        // instead of waiting out the 1000 ms.
        return frame.pmGripColors->isVisible() && QTest::qWaitForWindowExposed(frame.pmGripColors, 1000);
    }

    // Gives null when the tool holds nothing or holds an object that is no grip, such as the
    // grooves holder. The tool keeps ownership, so the pointer is good until another button is
    // clicked.
    zel::interior_grip* placed_grip() const { return dynamic_cast<zel::interior_grip*>(tool.object.get()); }

    refcount_ptr<zel::object_color> alu, chrome, black, leather;
    std::vector<std::string> log;
    frame_host host{&log};
    cursor_tool tool{&log, "interior"};
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    TfrGripsAndStrips frame{"frGripsAndStrips1"};
};

struct expected_button
{
    const char* name;
    const char* class_id;
    // Whether a menu is expected with the groups as the fixture files them. The leather grip is
    // false here because of the size of its group.
    bool color_menu;
};

TEST_F(grips_frame, EachButtonStartsPlacingItsObjectAndOnlyTheColouredModelsOpenTheMenu)
{
    ZEL_REQUIRE_DISPLAY();
    const expected_button expected[] = {
        {"sbGripKnob", "qrv_grip_knob", false},
        {"sbGripDHandleLong", "qrv_grip_d_320", true},
        {"sbGripInlaying", "qrv_grip_internal", true},
        {"sbGripDHandleShort", "qrv_grip_d_160", true},
        {"sbGripHollinDHandle", "qrv_grip_hollin_dhandle", false},
        {"sbGripHollinTap", "qrv_grip_hollin_tap", false},
        {"sbGripHollinKnob", "qrv_grip_hollin_knob", false},
        {"sbGripZubor", "qrv_grip_zubor", false},
        {"sbGrooves", "qrv_grooves_holder", false},
        {"sbGripSquareNarrow", "qrv_grip_square_narrow", true},
        {"sbGripSquareWide", "qrv_grip_square_wide", true},
        {"sbGripKrellin", "qrv_grip_krellin", true},
        {"sbGripDHandle1104", "qrv_grip_d_1104", false},
        {"sbGripSquareNarrowHorizontal", "qrv_grip_square_narrow", true},
        {"sbGripLeather", "qrv_grip_leather", false}, // its group holds one colour
        {"sbGripPull", "qrv_grip_pull", true},
        {"sbGripSoft", "qrv_grip_soft", true},
        {"sbGripFendro", "qrv_grip_fendro", false},
        {"sbGripAsmira", "qrv_grip_asmira", true},
        {"sbGripDumarel", "qrv_grip_dumarel", true},
        {"sbGripCustom", "qrv_grip_custom", false},
        {"sbGripMunsel250", "qrv_grip_munsel_handle_250", true},
        {"sbGripMunsel500", "qrv_grip_munsel_handle_500", true},
        {"sbGripMunsel1150", "qrv_grip_munsel_handle_1150", true},
        {"sbKrellinHandle240", "qrv_grip_krellin_handle_240", true},
        {"sbKrellinHandle1040", "qrv_grip_krellin_handle_1040", true},
        {"sbGripDWood", "qrv_grip_d_wood", true},
        {"sbGripKnobWood", "qrv_grip_knob_wood", true},
    };
    // Equal sizes together with the lookup of each name below mean that a button added to the
    // frame's table fails the test until it gets a row here.
    ASSERT_EQ(TfrGripsAndStrips::buttons().size(), std::size(expected));
    // isVisibleTo asks whether the button would be visible once the frame is shown, so it gives a
    // useful answer before the window is open, when isVisible would be false for any button.
    EXPECT_FALSE(frame.sbGripSoft->isVisibleTo(&frame)) << "shown only by the frames that offer it";
    frame.sbGripSoft->show();
    ASSERT_TRUE(show_and_wait(frame));
    int menus = 0;
    for (const expected_button& e : expected) {
        SCOPED_TRACE(e.name);
        QToolButton* button = frame.button(e.name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isCheckable());
        EXPECT_TRUE(button->autoRaise());
        EXPECT_TRUE(button->text().isEmpty());
        click(button);
        ASSERT_NE(tool.object, nullptr);
        EXPECT_EQ(tool.object->class_id(), e.class_id);
        EXPECT_EQ(tool.object->get_repository(), &catalogue_translations);
        const bool grooves = std::string(e.name) == "sbGrooves";
        // These five calls must follow one another without a gap, because std::search looks for
        // one unbroken run. Calls before or after the run are allowed. The grooves holder is the
        // one object that is placed with the layer filter off.
        const std::vector<std::string> calls{
            "interior: set_object_to_add " + tool.object->get_id() + " repeat 1 single_click 1",
            std::string("interior: set_layer_filter ") + (grooves ? "0" : "1"),
            "interior: set_conflict_search_flag 1",
            "interior: set_attach_as_child 1",
            "host: set_mouse_handler",
        };
        EXPECT_TRUE(std::search(log.begin(), log.end(), calls.begin(), calls.end()) != log.end())
            << ::testing::PrintToString(log);
        // Two rows share the class qrv_grip_square_narrow, and this flag is what tells the
        // horizontal button's product from the upright one.
        EXPECT_EQ(tool.object->get_flag(zel::flag_place_horizontal),
                  std::string(e.name) == "sbGripSquareNarrowHorizontal");
        EXPECT_TRUE(button->isChecked());
        for (const TfrGripsAndStrips::button_def& other : TfrGripsAndStrips::buttons()) {
            if (other.name != std::string(e.name)) {
                EXPECT_FALSE(frame.button(other.name)->isChecked()) << other.name;
            }
        }
        EXPECT_EQ(menu_shown(), e.color_menu);
        // The count is checked as well as the visibility, since items could be left in a closed
        // menu. Fendro expects 0 although its group holds three colours.
        EXPECT_EQ(frame.pmGripColors->actions().size(), e.color_menu ? 3 : 0);
        if (e.color_menu) {
            ++menus;
            // The menu opens at the button's top-left corner.
            EXPECT_EQ(frame.pmGripColors->pos(), button->mapToGlobal(QPoint(0, 0)));
            // A menu left open would still count as visible for the next button, and a row that
            // expects no menu would then fail.
            frame.pmGripColors->hide();
        }
    }
    // Counts the rows that really passed through the menu branch: 18 of the 28 buttons have
    // color_menu set.
    EXPECT_EQ(menus, 18);
}

TEST_F(grips_frame, AChosenColourGoesToTheGripAndToTheCopyUnderTheCursor)
{
    ZEL_REQUIRE_DISPLAY();
    ASSERT_TRUE(show_and_wait(frame));
    click(frame.sbGripSquareNarrowHorizontal);
    ASSERT_TRUE(menu_shown());
    const QList<QAction*> items = frame.pmGripColors->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text().toStdString(), alu->get_display_name(false));
    EXPECT_EQ(items[1]->text().toStdString(), chrome->get_display_name(false));
    EXPECT_EQ(items[2]->text().toStdString(), black->get_display_name(false));
    EXPECT_EQ(frame.pmGripColors->pos(), frame.sbGripSquareNarrowHorizontal->mapToGlobal(QPoint(0, 0)));
    keep_picture(*frame.pmGripColors, "grips_colour_menu");
    zel::interior_grip* grip = placed_grip();
    ASSERT_NE(grip, nullptr);
    // The item carries the grip it was made for, which is how a later choice finds its target.
    EXPECT_EQ(dynamic_cast<quorvane::TMenuItemEx*>(items[1])->get_object(), grip);
    const QRect chrome_item = frame.pmGripColors->actionGeometry(items[1]);
    // The click lands on the second item, index 1, so chrome is expected. The geometry of the item
    // can be used because menu_shown has waited for the menu to be laid out and drawn.
    QTest::mouseClick(frame.pmGripColors, Qt::LeftButton, Qt::NoModifier, chrome_item.center());
    EXPECT_EQ(grip->get_color(), chrome);
    // The copy was cloned when the button was clicked, before a colour was chosen, so colouring
    // the held grip does not reach it by itself; the frame has to colour both.
    auto* copy = dynamic_cast<zel::interior_grip*>(tool.copy.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_color(), chrome);
    // The tool's next copies are made from the grip it holds.
    std::unique_ptr<zel::object> next(grip->clone());
    EXPECT_EQ(next->get_color(), chrome);
}

TEST_F(grips_frame, AColourIndexOutsideTheGroupOrAnItemWithoutGripChangesNothing)
{
    ZEL_REQUIRE_DISPLAY();
    ASSERT_TRUE(show_and_wait(frame));
    click(frame.sbGripDHandleShort);
    ASSERT_TRUE(menu_shown());
    frame.pmGripColors->hide();
    zel::interior_grip* grip = placed_grip();
    ASSERT_NE(grip, nullptr);
    const refcount_ptr<zel::object_color> before = grip->get_color();
    quorvane::TMenuItemEx outside(nullptr, grip);
    // The group has the indexes 0 to 2, so 3 is just past its end and -1 just before its start.
    // Both must leave the colour as it was.
    outside.setData(3);
    frame.apply_grip_color(&outside, grip);
    outside.setData(-1);
    frame.apply_grip_color(&outside, grip);
    EXPECT_EQ(grip->get_color(), before);
    zel::grooves_holder not_a_grip(&catalogue_translations);
    // Index 1 is a valid colour again, so in the next call it is the kind of object alone that
    // must stop the change.
    outside.setData(1);
    frame.apply_grip_color(&outside, &not_a_grip);
    frame.apply_grip_color(nullptr, grip);
    EXPECT_EQ(grip->get_color(), before);
    // The menu was hidden above, so if it is visible after this call with a null grip, this call
    // opened it.
    frame.show_grip_color_menu(nullptr, frame.sbGripDHandleShort);
    EXPECT_FALSE(frame.pmGripColors->isVisible());
}

TEST_F(grips_frame, ANewButtonTakesTheOldGripsColoursOutOfTheMenu)
{
    ZEL_REQUIRE_DISPLAY();
    ASSERT_TRUE(show_and_wait(frame));
    click(frame.sbGripDHandleLong);
    ASSERT_TRUE(menu_shown());
    frame.pmGripColors->hide();
    // The knob offers no colours; its click replaces the D-handle in the tool.
    click(frame.sbGripKnob);
    // Items kept from the D-handle would still point at a grip that the tool has since replaced,
    // so the menu has to be emptied even when the new grip offers no colours.
    EXPECT_TRUE(frame.pmGripColors->actions().isEmpty());
    EXPECT_EQ(tool.object->class_id(), "qrv_grip_knob");
}

TEST_F(grips_frame, WithoutPlacingToolTheClickIsRefusedAndNoMenuOpens)
{
    ZEL_REQUIRE_DISPLAY();
    collection.interior = nullptr;
    ASSERT_TRUE(show_and_wait(frame));
    // The handler is called directly instead of through a mouse click, because Qt does not support
    // exceptions that pass through its event delivery.
    EXPECT_THROW(frame.button_click(frame.sbGripDHandleLong), std::exception);
    EXPECT_FALSE(frame.pmGripColors->isVisible());
    EXPECT_TRUE(frame.pmGripColors->actions().isEmpty());
}

// ---- Texts ----

struct catalogue_texts
{
    catalogue_texts() { read_catalogue_translations(catalogue_translations); }
    // Empties the shared repository again, so a test that runs later does not see these texts. In
    // a test the object is declared before the frames it creates, which are therefore gone before
    // the texts are.
    ~catalogue_texts() { catalogue_translations.clear(); }
};

TEST_F(grips_frame, EveryHintIsATranslationInEachCatalogueLanguage)
{
    ZEL_REQUIRE_DISPLAY();
    catalogue_texts texts;
    for (const char* language : catalogue_languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(catalogue_translations.set_language(language));
        // The hints are set when translate runs, so it must be called again after each change of
        // language.
        frame.translate();
        for (const TfrGripsAndStrips::button_def& def : TfrGripsAndStrips::buttons()) {
            const QString hint = frame.button(def.name)->toolTip();
            EXPECT_FALSE(hint.isEmpty()) << def.name;
            // A text that is not found shows up as its key, so a hint that is not empty can still
            // be untranslated.
            EXPECT_FALSE(looks_like_key(hint)) << def.name << ": " << hint.toStdString();
        }
        // The horizontal button has no text of its own. Its hint is put together from two
        // translations, the second between brackets after a space.
        EXPECT_EQ(frame.sbGripSquareNarrowHorizontal->toolTip().toStdString(),
                  catalogue_translations.get_string("ODN_GRIP_SQUARE_NARROW") + " (" +
                      catalogue_translations.get_string("GT_HORIZONTAL") + ")");
        EXPECT_EQ(frame.sbGripDHandleLong->toolTip().toStdString(),
                  catalogue_translations.get_string("ODN_D_GRIP_HIGH"));
    }
}

TEST_F(grips_frame, TheBrantelFrameCarriesTheGripsWithTheirHintsAndFitsTheScreen)
{
    ZEL_REQUIRE_DISPLAY();
    catalogue_texts texts;
    ASSERT_TRUE(catalogue_translations.set_language("English"));
    TfrCatBrantelHanging brantel("frCatBrantelHanging1");
    brantel.translate();
    ASSERT_NE(brantel.frGripsAndStrips1, nullptr);
    // The grips sit in the accessories panel of the options page, beside the variant, divider and door buttons.
    EXPECT_EQ(brantel.frGripsAndStrips1->parentWidget(), brantel.pnlAccessories);
    EXPECT_EQ(brantel.frGripsAndStrips1->sbGripKnob->toolTip().toStdString(),
              catalogue_translations.get_string("ODN_KNOB_GRIP"));
    EXPECT_TRUE(is_component_owner(brantel.frGripsAndStrips1))
        << "the host frame leaves the grip buttons alone";
    ASSERT_TRUE(show_and_wait(brantel));
    // The category page is as large as the frame when it is built: the grips lie inside it.
    const QRect grips(brantel.frGripsAndStrips1->mapTo(&brantel, QPoint(0, 0)), brantel.frGripsAndStrips1->size());
    // The rectangle was mapped into the coordinates of the outer frame, since the grips' own
    // position is relative to the panel they sit in.
    EXPECT_TRUE(brantel.rect().contains(grips));
    EXPECT_TRUE(brantel.frGripsAndStrips1->isVisible());
    for (QToolButton* b : brantel.frGripsAndStrips1->findChildren<QToolButton*>()) {
        // A button's geometry is given in the coordinates of its parent, so it can be compared
        // with the rectangle of the grips frame that holds it.
        EXPECT_TRUE(brantel.frGripsAndStrips1->rect().contains(b->geometry()))
            << b->objectName().toStdString();
    }
    EXPECT_LE(brantel.width(), 1366);
    keep_picture(brantel, "grips_in_brantel_frame");
}

} // namespace catalogue_frames_grips_frame_window_test
