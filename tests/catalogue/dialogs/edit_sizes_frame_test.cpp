// The size-editing frame on a model of three blocks: the rows it builds, a
// size handed to the model when its field is left or Enter is pressed, the
// Fixed box that any key ticks, refused and unreadable sizes told with the
// old text back, the rows written on OK and the header's column borders.
#include "../editing/size_rows.h"
#include "../frames/catalogue_texts.h"

#include "catalogue/dialogs/edit_sizes_frame.h"
#include "platform/ui/scripted_user_interaction_gtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace catalogue_frames_edit_sizes_frame_test {

using size_rows::row_model;

// The frame's field events as the focus and the keyboard send them.
void enter(QWidget* w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Enters the field, types over its text and leaves it (or presses Enter).
void type(scrollbox_entry_abstract& r, const QString& text, bool with_enter = false)
{
    auto* edit = qobject_cast<QLineEdit*>(r.get_control());
    ASSERT_TRUE(edit);
    enter(edit);
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit, text);
    if (with_enter) {
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        leave(edit);
    }
}

class edit_sizes_frame : public ::testing::Test
{
protected:
    row_model model{{5000, 5000, 5000}, 3000, 9000, 15000, false};
    TfrEditSizes frame;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction use{ui};

    void SetUp() override { frame.set_sizes(&model); }
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (unsigned i = 0; i < frame.row_count(); ++i) {
            t.push_back(frame.row(i).text());
        }
        return t;
    }
};

TEST_F(edit_sizes_frame, a_typed_size_left_is_taken_and_the_free_rows_show_the_rest)
{
    type(frame.row(0), "600");
    EXPECT_TRUE(frame.row(0).is_fixed()) << "typing fixes the row";
    EXPECT_TRUE(model.get_entry(0).fixed);
    EXPECT_EQ(model.values(), (std::vector<double>{6000, 4500, 4500}));
    EXPECT_EQ(texts(), (std::vector<QString>{"600", "450", "450"}));
    EXPECT_EQ(model.blocks[2]->get_size().x, 4500) << "applied to the design";

    // Enter commits as well.
    type(frame.row(1), "400", true);
    EXPECT_EQ(texts(), (std::vector<QString>{"600", "400", "500"}));
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(edit_sizes_frame, any_key_fixes_the_entry_before_anything_is_committed)
{
    QWidget* edit = frame.row(2).get_control();
    enter(edit);
    EXPECT_EQ(model.get_selected(), 2) << "the entered row's object is marked";
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_TRUE(frame.row(2).is_fixed());
    EXPECT_TRUE(model.get_entry(2).fixed);
    EXPECT_EQ(model.applied, 0);
}

TEST_F(edit_sizes_frame, a_click_on_fixed_changes_only_the_flag)
{
    qobject_cast<QLineEdit*>(frame.row(2).get_control())->setText("777");
    frame.row(1).fixed_box()->click();
    EXPECT_TRUE(model.get_entry(1).fixed);
    EXPECT_EQ(model.applied, 0);
    EXPECT_EQ(frame.row(2).text(), "777") << "no row refreshed";
}

struct refused_case
{
    const char* name;
    const char* typed;
    const char* told;
};

class refused_size : public edit_sizes_frame, public ::testing::WithParamInterface<refused_case>
{
};

TEST_P(refused_size, IsToldTheTextComesBackAndFixedStays)
{
    const refused_case& c = GetParam();
    // Rows 1 and 2 fixed: only row 0 could move.
    frame.row(2).fixed_box()->click();
    ui.answer_message(platform::ui::answer::ok, c.told);
    type(frame.row(1), c.typed);
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(texts(), (std::vector<QString>{"500", "500", "500"}));
    EXPECT_TRUE(frame.row(1).is_fixed()) << "Fixed kept";
    EXPECT_TRUE(model.get_entry(1).fixed);
    EXPECT_EQ(model.values(), (std::vector<double>{5000, 5000, 5000}));
    EXPECT_EQ(model.applied, 0) << "the design unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    rows, refused_size,
    // The range told is what row 1 can take beside the others: row 2 keeps
    // its 500 and row 0 gives at most down to 300, so 700 at most.
    ::testing::Values(refused_case{"beyond_the_limits", "950", "950"},
                      refused_case{"below_the_limits", "0", "300 - 700"},
                      // Row 0 would have to go below 300.
                      refused_case{"others_cannot_take_it_up", "800", "800"},
                      refused_case{"decimal", "512.5", "512.5"}, refused_case{"letters", "abc", "abc"},
                      refused_case{"empty", "", "300 - 700"}),
    [](const ::testing::TestParamInfo<refused_case>& info) { return std::string(info.param.name); });

TEST_F(edit_sizes_frame, ok_writes_the_rows_but_a_bad_text_keeps_its_entry_and_untouched_rows_their_precision)
{
    row_model odd({5666.67, 4666.67, 4666.66}, 3000, 9000, 15000, false);
    TfrEditSizes f;
    f.set_sizes(&odd);
    qobject_cast<QLineEdit*>(f.row(0).get_control())->setText("5x7");
    EXPECT_TRUE(f.store_rows());
    EXPECT_NEAR(odd.get_entry(0).value, 5666.67, 0.01) << "not the minimum";
    EXPECT_NEAR(odd.get_entry(1).value, 4666.67, 0.01) << "not rounded to 4670";

    qobject_cast<QLineEdit*>(f.row(1).get_control())->setText("400");
    f.row(1).set_fixed(true);
    EXPECT_TRUE(f.store_rows());
    EXPECT_EQ(odd.get_entry(1).value, 4000);
    EXPECT_TRUE(odd.get_entry(1).fixed);
}

TEST_F(edit_sizes_frame, ok_commits_the_field_being_typed)
{
    frame.row(0).set_fixed(true);
    frame.show();
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame, 2000);
    QWidget* edit = frame.row(0).get_control();
    edit->setFocus();
    qobject_cast<QLineEdit*>(edit)->setText("700");
    if (QApplication::focusWidget() != edit) {
        GTEST_SKIP() << "no focus offscreen";
    }
    EXPECT_TRUE(frame.commit_focused());
    EXPECT_EQ(model.values(), (std::vector<double>{7000, 4000, 4000}));
}

TEST(edit_sizes_frame_rows, standard_sizes_give_a_pick_list_and_round_down_shows_whole_millimetres)
{
    row_model m({12345, 5000}, 2996, 9004, 17345, false);
    m.get_entry(1).standard_values = {4500, 5000, 6005};
    TfrEditSizes f;
    f.set_round_down(true);
    f.set_sizes(&m);
    ASSERT_EQ(f.row_count(), 2u);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(f.row(0).get_control()));
    auto* combo = qobject_cast<QComboBox*>(f.row(1).get_control());
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "450");
    EXPECT_EQ(combo->itemText(2), "601");
    EXPECT_EQ(f.row(0).text(), "1234") << "rounded down";
    EXPECT_EQ(f.row(0).min_label()->text(), "300") << "limits to the nearest millimetre";
    EXPECT_EQ(f.row(0).max_label()->text(), "900");
    EXPECT_TRUE(f.row(0).item_label()->text().endsWith(" 1"));
    EXPECT_TRUE(f.row(1).item_label()->text().endsWith(" 2"));
    EXPECT_EQ(f.row(0).fixed_box()->focusPolicy(), Qt::NoFocus);

    TfrEditSizes nearest;
    nearest.set_sizes(&m);
    EXPECT_EQ(nearest.row(0).text(), "1235");
}

TEST(edit_sizes_frame_rows, a_pick_from_the_list_fixes_the_row_and_leaving_takes_it)
{
    row_model m({5000, 5000}, 3000, 9000, 10000, false);
    m.get_entry(0).standard_values = {4500, 6000};
    TfrEditSizes f;
    f.set_sizes(&m);
    auto* combo = qobject_cast<QComboBox*>(f.row(0).get_control());
    ASSERT_TRUE(combo);
    enter(combo);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_TRUE(m.get_entry(0).fixed);
    leave(combo);
    EXPECT_EQ(m.values(), (std::vector<double>{6000, 4000}));
}

TEST(edit_sizes_frame_rows, header_tracking_keeps_twenty_pixels_and_the_rows_follow)
{
    row_model m({5000, 5000, 5000}, 3000, 9000, 15000, false);
    TfrEditSizes f;
    f.translate();
    f.set_sizes(&m);
    EXPECT_EQ(f.header()->count(), 5);
    f.resize(400, 300);
    f.show();
    EXPECT_GE(f.header()->height(), 20);
    EXPECT_LT(f.header()->height(), 60) << "the rows get the height";
    f.header()->resizeSection(0, 100);
    f.header()->resizeSection(1, 5);
    EXPECT_GE(f.header()->sectionSize(1), 20);
    const int w1 = f.header()->sectionSize(1);
    EXPECT_EQ(f.row(2).get_control()->geometry(), QRect(105, 36, w1 - 5, 18));
    EXPECT_EQ(f.row(2).fixed_box()->x(), 100 + w1 + 5);
    EXPECT_EQ(f.row(2).item_label()->width(), 95);
}

// A row's name wider than the item column's first 67 pixels ("ODN_WALLED_MODULE 3"
// without the catalogue's texts, "cabinet module 3" in English) widens the
// column, so that each name shows whole and the size fields move right with it.
TEST(edit_sizes_frame_rows, the_item_column_is_as_wide_as_the_longest_name)
{
    row_model m({5000, 5000, 5000}, 3000, 9000, 15000, false);
    TfrEditSizes f;
    f.set_sizes(&m);
    f.translate();
    f.resize(520, 300);
    f.show();
    const int column = f.header()->sectionSize(0);
    for (unsigned i = 0; i < f.row_count(); ++i) {
        const QLabel* name = f.row(i).item_label();
        EXPECT_GE(name->width(), name->sizeHint().width()) << name->text().toStdString();
        EXPECT_EQ(name->width(), column - 5);
        EXPECT_EQ(f.row(i).get_control()->x(), column + 5);
    }
}

// The widths frame names its rows as the depths dialog does: the module's text
// with a capital, then the row's number.
TEST(edit_sizes_frame_rows, each_rows_name_starts_with_a_capital)
{
    frametest::scoped_english_translations texts;
    row_model m({5000, 5000}, 3000, 9000, 10000, false);
    TfrEditSizes f;
    f.set_sizes(&m);
    ASSERT_EQ(f.row_count(), 2u);
    EXPECT_EQ(f.row(0).item_label()->text().toStdString(), "Cabinet module 1");
    EXPECT_EQ(f.row(1).item_label()->text().toStdString(), "Cabinet module 2");
}

} // namespace catalogue_frames_edit_sizes_frame_test
