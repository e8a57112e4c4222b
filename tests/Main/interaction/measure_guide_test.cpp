// The guide dialog and the measuring dialogs' editing scheme, offscreen:
// parallel walls, distances, the stepper's wrap, the arrows' pens, Enter and
// OK applying the edit, the message for a text that is no number, the view
// switch.
#include "Main/interaction/TfMeasureGuide.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "room_view_double.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace tests_Main_interaction_measure_guide_test {

using namespace interactiontest;

// Holds a guide dialog, the box it moves and a scripted user who answers the message boxes. open()
// hands over a guide and shows the dialog, type() commits a text with Return, and the tests then
// read the guide value, the fields and the arrows. Guide values are in tenths of a millimetre
// while the fields show whole millimetres, so a guide value of 9000 reads "900". Members are
// destroyed in reverse order, so the dialog goes before the marker and the view it was given.
struct measure_guide : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    scripted_view view;
    zel::placebox marker{nullptr};
    TfMeasureGuide dialog{view, nullptr};

    void SetUp() override { view.space->add_object(&marker); }
    // The dialog is hidden first, so that its arrows leave the space while the marker is still
    // there. The marker is a member of the fixture and has to be out of the space before it is
    // destroyed.
    void TearDown() override
    {
        dialog.hide();
        view.space->remove_object(&marker);
    }
    // The value is in tenths of a millimetre. The guide is set before the window appears, and the
    // events are processed so that whatever the showing sets off is done before a test reads the
    // fields.
    void open(int axis, int value)
    {
        dialog.set_guide(&marker, zel::guide(axis, value));
        dialog.set_texts();
        dialog.show();
        QApplication::processEvents();
    }
    // setText replaces the whole text without key strokes, so it is Return that commits the edit.
    // With enter false the text stays uncommitted, which is what the OK test needs.
    void type(const char* text, bool enter = true)
    {
        dialog.eValue->setText(text);
        if (enter) {
            QTest::keyClick(dialog.eValue, Qt::Key_Return);
        }
    }
};

TEST_F(measure_guide, a_guide_across_x_lists_the_walls_at_90_and_270_degrees)
{
    open(zel::GUIDE_AXIS_X, 10000);
    std::vector<std::string> ids;
    for (zel::wall* w : dialog.parallel_walls()) {
        ids.push_back(w->get_id());
    }
    // The order counts as well as the content: index 0 is the wall selected on opening, and the
    // distance below is measured from W2 because W2 comes first.
    EXPECT_EQ(ids, (std::vector<std::string>{"W2", "W4"}));
    EXPECT_EQ(dialog.wall_index(), 0);
    EXPECT_EQ(dialog.eValue->text(), "3000") << "from the middle of W2 at x = 40000";
    ASSERT_EQ(dialog.wall_arrows().size(), 2u);
    // The selected wall's arrow is told from the others by its pen: width 2 and blue for index 0,
    // width 1 for the wall that is not selected.
    EXPECT_EQ(dialog.wall_arrows()[0]->get_pen().get_width(), 2u);
    EXPECT_EQ(dialog.wall_arrows()[0]->get_pen().get_color(), graphics::color(0, 0, 255));
    EXPECT_EQ(dialog.wall_arrows()[1]->get_pen().get_width(), 1u);
    EXPECT_EQ(view.space->get_symbols().size(), 2u);
    EXPECT_FALSE(dialog.udWalls->isHidden());
    dialog.hide();
    EXPECT_TRUE(view.space->get_symbols().empty()) << "the arrows leave with the dialog";
}

TEST_F(measure_guide, a_distance_typed_with_a_wall_selected_is_measured_in_front_of_it)
{
    open(zel::GUIDE_AXIS_X, 10000);
    type("500");
    // The distance runs from the wall into the room, so it is subtracted from W2's position: 40000
    // - 500 * 10 = 35000.
    EXPECT_EQ(dialog.get_guide_value(), 35000) << "500 mm in front of W2";
    EXPECT_EQ(marker.get_position().x, 35000) << "the marker follows";
    // A new wall changes only the reference of the displayed number. The guide stays at 35000,
    // which is 3500 mm from W4 at 0.
    dialog.udWalls->setValue(1);
    EXPECT_EQ(dialog.wall_index(), 1);
    EXPECT_EQ(dialog.eValue->text(), "3500") << "W4 is at x = 0";
    EXPECT_EQ(dialog.get_guide_value(), 35000) << "choosing a wall does not move the guide";
}

TEST_F(measure_guide, the_wall_stepper_wraps_around)
{
    open(zel::GUIDE_AXIS_Z, 10000);
    ASSERT_EQ(dialog.parallel_walls().size(), 2u);
    // QSpinBox clamps setValue to its range, so the range has to reach one step past both ends for
    // the wrap to work. With two walls -1 becomes index 1, and 2 becomes index 0.
    dialog.udWalls->setValue(-1);
    EXPECT_EQ(dialog.wall_index(), 1);
    dialog.udWalls->setValue(2);
    EXPECT_EQ(dialog.wall_index(), 0);
}

TEST_F(measure_guide, a_height_guide_is_its_own_coordinate)
{
    open(zel::GUIDE_AXIS_Y, 9000);
    // A height has no walls to measure from, so the list is empty and the stepper and its label
    // are hidden. The field then shows the guide's own value from the floor, 9000 / 10 = 900.
    EXPECT_TRUE(dialog.parallel_walls().empty());
    EXPECT_TRUE(dialog.udWalls->isHidden());
    EXPECT_TRUE(dialog.lblPrevWall->isHidden());
    // The dialog was built without a translation repository, so the key itself appears as the
    // label.
    EXPECT_EQ(dialog.lblDistance->text(), "UIMSF_DISTFLOOR");
    EXPECT_EQ(dialog.eValue->text(), "900");
    type("500");
    EXPECT_EQ(dialog.get_guide_value(), 5000);
}

TEST_F(measure_guide, letters_are_reported_and_the_value_is_kept)
{
    open(zel::GUIDE_AXIS_Y, 9000);
    // The answer is scripted before the typing, because the message comes up while Return is still
    // being handled. The expected text need only be a part of the message, whose full wording is
    // compared below.
    ui.answer_message(platform::ui::answer::ok, "ERR_STRTOINT");
    type("abc");
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].text, "'abc'ERR_STRTOINT");
    EXPECT_EQ(ui.calls()[0].caption, "");
    EXPECT_EQ(dialog.get_guide_value(), 9000);
    EXPECT_EQ(dialog.eValue->text(), "900");
}

// The guide stays in the 4000 x 3000 mm room, 2500 mm high: a distance from
// the wall at x = 4000 mm takes 0 to 4000 mm, a height 0 to 2500 mm. The
// line names the range; a value outside is marked as typed, Enter and OK
// refuse it with the reason (the guide stays, the dialog stays open); the
// room's far side and the ceiling are taken.
TEST_F(measure_guide, a_guide_typed_outside_the_room_is_refused_with_the_reason)
{
    // Real texts with placeholders are needed here: with bare keys the numbers filled into the
    // sentence could not be compared.
    zel::translation_repository texts;
    for (auto [key, english] : {std::pair{"UIMSF_RANGE", "%1 to %2 mm"},
                                std::pair{"ERR_MEASURE_OUTSIDE", "%1: %2 mm lies outside %3 to %4 mm."},
                                std::pair{"UIMSF_DISTWALL", "Distance to the wall"},
                                std::pair{"UIMSF_DISTFLOOR", "Distance to the floor"}}) {
        texts.add_dict_entry(new zel::dict_entry(key, "", english, "", "", "", ""));
    }
    ASSERT_TRUE(texts.set_language("English"));
    // Each row gives a start, the typed text, the way of committing it and the outcome. From W2 at
    // 40000 a distance of 4000 mm leads to 40000 - 40000 = 0, the far side, which is still taken,
    // while 4001 mm would lead to -10. Only an accepted value committed with OK closes the dialog;
    // Enter leaves it open even when the value is taken.
    const struct
    {
        int axis;
        int start;
        const char* typed;
        bool ok_button;
        const char* line; // as typed
        int value;        // the guide's afterwards
        bool closes;
    } cases[] = {
        {zel::GUIDE_AXIS_X, 10000, "4001", false, "Distance to the wall: 4001 mm lies outside 0 to 4000 mm.", 10000,
         false},
        {zel::GUIDE_AXIS_X, 10000, "4001", true, "Distance to the wall: 4001 mm lies outside 0 to 4000 mm.", 10000,
         false},
        {zel::GUIDE_AXIS_X, 10000, "4000", true, "Distance to the wall: 0 to 4000 mm", 0, true},
        {zel::GUIDE_AXIS_Y, 9000, "2501", true, "Distance to the floor: 2501 mm lies outside 0 to 2500 mm.", 9000,
         false},
        {zel::GUIDE_AXIS_Y, 9000, "2500", false, "Distance to the floor: 0 to 2500 mm", 25000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.ok_button ? " OK" : " Enter"));
        // Each row gets a dialog of its own, so neither a refused mark nor a result carries over
        // from the row before.
        TfMeasureGuide guide_dialog(view, &texts);
        guide_dialog.set_guide(&marker, zel::guide(c.axis, c.start));
        guide_dialog.set_texts();
        guide_dialog.show();
        QApplication::processEvents();
        // A known starting result makes sure that a 1 found afterwards comes from the OK button.
        guide_dialog.setResult(0);
        // The expectation is derived from the expected line: among the texts above, only the
        // refusal contains the word "outside".
        const bool refused = std::string(c.line).find("outside") != std::string::npos;
        if (refused) {
            ui.answer_message(platform::ui::answer::ok, c.line);
        }
        guide_dialog.eValue->setFocus();
        // Selecting the old text lets the first key replace it. Real key strokes are used instead
        // of setText because the mark has to appear while typing, before anything is committed.
        guide_dialog.eValue->selectAll();
        QTest::keyClicks(guide_dialog.eValue, c.typed);
        EXPECT_EQ(guide_dialog.eValue->property("zel_refused").toBool(), refused) << "marked as typed";
        QLabel* line = guide_dialog.findChild<QLabel*>("lblRange");
        ASSERT_NE(line, nullptr);
        // An offscreen window may not be given the focus, so the line is compared only when the
        // field really has it.
        if (guide_dialog.eValue->hasFocus()) {
            EXPECT_EQ(line->text().toStdString(), c.line);
        }
        if (c.ok_button) {
            QTest::mouseClick(guide_dialog.sbOK, Qt::LeftButton);
        } else {
            QTest::keyClick(guide_dialog.eValue, Qt::Key_Return);
        }
        EXPECT_EQ(guide_dialog.get_guide_value(), c.value);
        if (refused) {
            EXPECT_EQ(guide_dialog.eValue->text().toStdString(), c.typed) << "kept to be mended";
            EXPECT_TRUE(guide_dialog.eValue->property("zel_refused").toBool());
        }
        EXPECT_EQ(guide_dialog.result() == 1, c.closes);
        EXPECT_EQ(guide_dialog.isVisible(), !c.closes) << "a refusal keeps the dialog open";
        // A scripted answer left over would mean that the refusal was never shown to the user.
        EXPECT_EQ(ui.pending_answers(), 0u);
        guide_dialog.hide();
    }
}

TEST_F(measure_guide, ok_applies_the_last_edit_before_closing)
{
    open(zel::GUIDE_AXIS_Y, 9000);
    // The text is left uncommitted on purpose. OK has to take it over itself, otherwise the guide
    // would still be at 9000 when the dialog closes.
    type("700", false);
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.get_guide_value(), 7000);
}

TEST_F(measure_guide, cancel_closes_with_result_two)
{
    open(zel::GUIDE_AXIS_Y, 9000);
    QTest::mouseClick(dialog.sbCancel, Qt::LeftButton);
    // Cancelling gives 2, not the 0 of QDialog::Rejected, so a caller has to compare with 2 to
    // recognise it.
    EXPECT_EQ(dialog.result(), 2);
}

TEST_F(measure_guide, the_view_switch_goes_to_the_front_view_and_back)
{
    open(zel::GUIDE_AXIS_Y, 9000);
    QTest::mouseClick(dialog.sbChangeView, Qt::LeftButton);
    QTest::mouseClick(dialog.sbChangeView, Qt::LeftButton);
    // The first press asks for view 0 and the second for view 1, each with one zoom reset. The
    // addresses are compared at the end because the plan camera itself has to be back, not one
    // with equal settings.
    EXPECT_EQ(view.views, (std::vector<int>{0, 1}));
    EXPECT_EQ(view.zoom_resets, 2);
    EXPECT_EQ(&view.view_camera(), &view.space->plan_camera);
}

// Opened over the main window (its transient parent, as exec_over makes it)
// by a press in the main view: right of the press, 17 px clear, level with
// it; its frame (the room kept for one: 4, 38, 4, 4) within the window.
TEST_F(measure_guide, the_dialog_stands_beside_the_press_that_opened_it_over_the_main_window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main_window;
    // The window is placed inside the available screen area with a small inset, so that the
    // screen's edge does not push the dialog away from the expected place.
    main_window.setGeometry(area.left() + 10, area.top() + 10, 900, 650);
    main_window.show();
    // windowHandle() is null until the native window exists, so it is created before the transient
    // parent is set.
    dialog.createWinId();
    dialog.windowHandle()->setTransientParent(main_window.windowHandle());
    const QPoint press = main_window.frameGeometry().topLeft() + QPoint(300, 320);
    // The press is noted before the dialog opens, because the position is worked out from it when
    // the dialog is shown.
    zel::ui::note_view_press(press);
    open(zel::GUIDE_AXIS_Y, 9000);
    // The margins are added on both sides: 4 + 4 to the width and 38 + 4 to the height. The dialog
    // is centred on the press by this outer height, not by the height of its content.
    const QSize outer = dialog.size().grownBy(zel::ui::window_frame_allowance());
    EXPECT_EQ(dialog.pos(), QPoint(press.x() + 17, press.y() - outer.height() / 2));
    EXPECT_TRUE(main_window.frameGeometry().contains(QRect(dialog.pos(), outer)));
}

} // namespace tests_Main_interaction_measure_guide_test
