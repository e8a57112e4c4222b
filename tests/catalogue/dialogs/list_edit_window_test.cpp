// The list-edit control in a window, driven by mouse clicks and keys: commits
// on a row change, a refused value, Enter/Up/Down, a click below the last
// row, leaving the edit, clearing with a selection, and typed text that
// survives repaints.
#include "catalogue/dialogs/list_edit.h"
#include "support/display.h"
#include "../frames/window_helpers.h"

#include "platform/ui/scripted_user_interaction_gtest.h"
#include "support/log_capture.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue_frames_list_edit_window_test {

using namespace frametest;

// Puts a three-row list and a plain line edit in one shown window, then lets each test drive them
// with synthetic mouse and key events. The owner callbacks write what they hear into one string
// log, so a test can check both the stored values and the exact order of commits and selections.
// Lamps 1 to 3 start with the values 100, 200 and 300 in rows 0 to 2. The callbacks are attached
// after the rows are added, and the grid and edit pointers are fetched once the window is up,
// before any test body uses them.
struct list_edit_window : ::testing::Test
{
    void SetUp() override
    {
        ZEL_REQUIRE_DISPLAY();
        window.resize(320, 240);
        list = new TListEdit(&window);
        list->move(10, 10);
        // The height of 10 is deliberately too small: the control ends up as high as its three
        // rows. The width of 280 does count, as the divider is expected at its middle, 140.
        list->resize(280, 10);
        for (int lamp = 1; lamp <= 3; ++lamp) {
            list->add_item({"Lamp " + std::to_string(lamp), std::to_string(lamp * 100)});
        }
        other = new QLineEdit(&window);
        other->move(10, 200);
        list->on_select = [this](TListEdit* sender, int index) {
            EXPECT_EQ(sender, list);
            events.push_back("select " + std::to_string(index));
        };
        // The value is read back from the list rather than from the edit, so the log shows what
        // was stored at the moment the owner was told.
        list->on_changed = [this](TListEdit*, int index) {
            events.push_back("changed " + std::to_string(index) + " " + list->get_item(index).value);
        };
        // Accepts one or more decimal digits only, so "abc" and an empty text are both refused.
        list->on_validate = [](const std::string& text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        };
        ASSERT_TRUE(show_and_wait(window));
        grid = list->findChild<QWidget*>("pbList");
        edit = list->get_edit();
    }

    // Clicks 5 pixels below the top of the row, in the grid's coordinates, and left of the
    // divider. The row need not exist: row 4 of a three-row list lands in the empty space below.
    void click_row(int row)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(30, row * list->get_row_height() + 5));
    }

    // Declared before the window, so it is destroyed after it: a callback that fires while the
    // window tears down its children still has a log to write to.
    std::vector<std::string> events;
    QWidget window;
    TListEdit* list = nullptr;
    QLineEdit* other = nullptr;
    QWidget* grid = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(list_edit_window, IsAsHighAsItsRowsWithTheDividerInTheMiddle)
{
    EXPECT_EQ(list->height(), 3 * list->get_row_height());
    EXPECT_EQ(list->get_divider(), 140);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(list->get_selected(), -1);
}

TEST_F(list_edit_window, AClickOpensTheRowAndTheTypedValueIsStoredBeforeTheNextRowOpens)
{
    click_row(0);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text().toStdString(), "100");
    EXPECT_EQ(edit->selectedText().toStdString(), "100");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->x(), list->get_divider());
    // The whole text is selected when the row opens, so typing replaces "100" and gives "250", not
    // "100250".
    QTest::keyClicks(edit, "250");
    EXPECT_EQ(list->get_item(0).value, "100") << "typed text is the edit's until committed";
    click_row(2);
    EXPECT_EQ(list->get_item(0).value, "250");
    EXPECT_EQ(list->get_selected(), 2);
    EXPECT_EQ(edit->text().toStdString(), "300");
    EXPECT_EQ(edit->y(), 2 * list->get_row_height() + 1);
    // The old row's commit must come before the next row's selection, otherwise the owner would
    // hear of row 2 while row 0 still held unsaved text.
    EXPECT_EQ(events, (std::vector<std::string>{"select 0", "changed 0 250", "select 2"}));
    keep_picture(window, "list_edit");
}

TEST_F(list_edit_window, ARefusedValueKeepsTheOldOneAndIsStillReported)
{
    click_row(1);
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->get_item(1).value, "200");
    // The report carries 200, the kept value, since the callback reads the item and not the
    // refused "abc".
    EXPECT_EQ(events, (std::vector<std::string>{"select 1", "changed 1 200", "select -1"}));
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(list_edit_window, AnOwnerThatTakesTheFocusWhenToldHearsOfOneCommit)
{
    list->on_changed = [this](TListEdit*, int index) {
        events.push_back("changed " + std::to_string(index));
        // Moving the focus takes it from the edit while its commit is still running. Losing the
        // focus is itself a reason to commit, so without a guard the owner would hear "changed 1"
        // twice.
        other->setFocus(); // as a message box about the value would
    };
    click_row(1);
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(events, (std::vector<std::string>{"select 1", "changed 1", "select -1"}));
}

TEST_F(list_edit_window, AnOwnerThatFailsIsToldAndTheControlGoesOn)
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    zeltest::log_capture log;
    // The answer is queued before the key press, because the message is raised inside the handling
    // of that key.
    ui.answer_message(platform::ui::answer::ok, "no such lamp");
    list->setObjectName("lbLamps");
    // Qt does not support exceptions passing through its event handlers, so the control has to
    // catch this one itself and report it under its object name.
    list->on_changed = [](TListEdit*, int) { throw std::runtime_error("no such lamp"); };
    click_row(1);
    QTest::keyClicks(edit, "250");
    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind_of_icon, platform::ui::icon::error);
    EXPECT_TRUE(log.contains(1, "Command failed: lbLamps: no such lamp")) << log.text();
    EXPECT_EQ(list->get_item(1).value, "250") << "the value was stored before the owner was told";
    // Without the throwing callback the later commits raise no further message, for which no
    // answer is queued.
    list->on_changed = nullptr;
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->get_selected(), 2);
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->get_item(2).value, "7");
    EXPECT_EQ(list->get_selected(), -1);
}

TEST_F(list_edit_window, UpAndDownMoveWithinTheRowsAndEnterCloses)
{
    click_row(0);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(list->get_selected(), 0);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->get_selected(), 2);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->get_selected(), 2);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(list->get_selected(), -1);
    EXPECT_FALSE(edit->isVisible());
    // Up on row 0 and Down on row 2 leave no entry, so a move that goes nowhere does not commit.
    // An untouched value is still reported when its row closes, as in "changed 0 100".
    EXPECT_EQ(events, (std::vector<std::string>{"select 0", "changed 0 100", "select 1", "changed 1 200",
                                                "select 2", "changed 2 300", "select -1"}));
}

TEST_F(list_edit_window, AClickBelowTheLastRowCommitsAndDeselects)
{
    // Room for five rows leaves two empty ones under rows 0 to 2, so the click on row 4 hits the
    // grid but no item.
    list->resize(280, 5 * list->get_row_height());
    click_row(1);
    QTest::keyClicks(edit, "42");
    click_row(4);
    EXPECT_EQ(list->get_selected(), -1);
    EXPECT_EQ(list->get_item(1).value, "42");
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(events.back(), "select -1");
}

TEST_F(list_edit_window, TypedTextSurvivesRepaints)
{
    click_row(1);
    QTest::keyClicks(edit, "77");
    list->repaint();
    grid->repaint();
    window.repaint();
    // The direct repaints run at once; the wait also lets the event loop deliver any that are
    // still queued.
    QTest::qWait(20);
    EXPECT_EQ(edit->text().toStdString(), "77");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->get_item(1).value, "77");
}

TEST_F(list_edit_window, LeavingTheEditCommits)
{
    click_row(0);
    QTest::keyClicks(edit, "5");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(list->get_item(0).value, "5");
}

TEST_F(list_edit_window, TheWindowLosingTheFocusOrTheControlGoingCommitsNothing)
{
    click_row(0);
    QTest::keyClicks(edit, "5");
    QWidget another;
    ASSERT_TRUE(show_and_wait(another));
    // Another window taking over is not the same as leaving the edit: the row stays open and "5"
    // stays uncommitted.
    EXPECT_EQ(list->get_item(0).value, "100");
    EXPECT_EQ(list->get_selected(), 0);
    ASSERT_TRUE(show_and_wait(window));
    edit->setFocus();
    QTest::keyClicks(edit, "6");
    // Deleting a child takes it out of its parent, so the window won't delete it again. The list,
    // grid and edit pointers dangle from here on, and only the log may be read.
    delete list;
    EXPECT_EQ(events, (std::vector<std::string>{"select 0"}));
}

TEST_F(list_edit_window, ClearingWithARowOpenCommitsItAndTheControlGrowsAgain)
{
    click_row(1);
    QTest::keyClicks(edit, "9");
    list->clear();
    EXPECT_EQ(list->get_count(), 0);
    EXPECT_EQ(list->get_selected(), -1);
    EXPECT_FALSE(edit->isVisible());
    // The callback could still read 9 from row 1, so the commit runs before the items are removed.
    EXPECT_EQ(events, (std::vector<std::string>{"select 1", "changed 1 9", "select -1"}));
    EXPECT_EQ(list->height(), 3 * list->get_row_height()) << "the height stays until an item is added";
    list->add_item({"Lamp 1", "100"});
    // The height follows the new count, going from three rows to one.
    EXPECT_EQ(list->height(), list->get_row_height());
}

} // namespace catalogue_frames_list_edit_window_test
