// The Qt user interaction: message boxes built with their buttons, default
// button and closing answer, and the list chooser's selection rules.
#include "platform/ui/qt/list_choice_dialog.h"
#include "platform/ui/qt/message_box_widget.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace Main_qt_user_interaction_test {

using platform::ui::answer;
using platform::ui::buttons;

struct box_case
{
    buttons choice;
    std::optional<answer> asked_default;
    QMessageBox::StandardButton default_button;
    answer when_closed;
};

std::ostream& operator<<(std::ostream& os, const box_case& c)
{
    return os << platform::ui::to_string(c.choice);
}

class message_box_buttons : public ::testing::TestWithParam<box_case>
{
};

TEST_P(message_box_buttons, DefaultAndClosingAnswerFollowTheButtons)
{
    const box_case& c = GetParam();
    platform::ui::message_box box{"ZEL2", "Text", c.choice, platform::ui::icon::warning, c.asked_default};
    std::unique_ptr<QMessageBox> shown = platform::ui::make_message_box(box, nullptr);
    EXPECT_EQ(shown->standardButton(shown->defaultButton()), c.default_button);
    EXPECT_EQ(shown->icon(), QMessageBox::Warning);
    EXPECT_EQ(shown->windowTitle(), "ZEL2");
    // Closed without a button.
    EXPECT_EQ(platform::ui::answer_of(box, *shown), c.when_closed);
}

INSTANTIATE_TEST_SUITE_P(
    boxes, message_box_buttons,
    ::testing::Values(box_case{buttons::ok, std::nullopt, QMessageBox::Ok, answer::ok},
                      box_case{buttons::ok_cancel, std::nullopt, QMessageBox::Ok, answer::cancel},
                      box_case{buttons::yes_no, answer::no, QMessageBox::No, answer::no},
                      box_case{buttons::yes_no_cancel, answer::yes, QMessageBox::Yes, answer::cancel},
                      box_case{buttons::yes_no, answer::cancel, QMessageBox::Yes, answer::no})); // not offered

TEST(message_box_buttons, ThePressedButtonIsTheAnswer)
{
    platform::ui::message_box box{"", "Save?", buttons::yes_no_cancel, platform::ui::icon::question, {}};
    std::unique_ptr<QMessageBox> shown = platform::ui::make_message_box(box, nullptr);
    shown->show();
    shown->button(QMessageBox::No)->click();
    EXPECT_EQ(platform::ui::answer_of(box, *shown), answer::no);
}

TEST(list_choice_dialog, OkWaitsForASelectionAndADoubleClickChoosesAndCloses)
{
    platform::ui::list_choice choice{"ZEL2", "Collections", {"Alpha 1.0.0.0", "Beta 2.0.0.0"}, std::nullopt};
    platform::ui::list_choice_dialog dialog(choice);
    dialog.show();
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    EXPECT_FALSE(dialog.selected());
    QListWidget* list = dialog.list();
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.selected(), std::optional<std::size_t>(1));
}

} // namespace Main_qt_user_interaction_test
