// The doorway dialog offscreen on a real wall obstacle: the first doorway,
// an existing one, clamps and partners, the full-height split and its
// undoing by a lower height, and refused input.
#include "Main/interaction/TfMeasureDoorway.h"
#include "modelbase/space/wall_obstacle.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "room_view_double.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tests_Main_interaction_measure_doorway_test {

using namespace interactiontest;

// Lengths in the model are tenths of a millimetre, while the edits take and show millimetres:
// 10000 is shown as 1000. The scripted user interaction is installed before the view and the
// dialog are built and outlives both, so messages reach it during the whole test.
struct measure_doorway : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    scripted_view view;
    zel::wall_obstacle* piece = nullptr;
    TfMeasureDoorway dialog{view, nullptr};

    // A 3000 x 2500 mm piece of wall along x from (5000, 0, 10000).
    void SetUp() override
    {
        piece = new zel::wall_obstacle(nullptr);
        piece->set_position(vector3<int>(5000, 0, 10000));
        piece->set_size(vector3<int>(30000, 25000, 1000));
        view.space->add_object(piece);
    }
    // Hidden while the view and the piece still exist; the members are destroyed after this.
    void TearDown() override { dialog.hide(); }
    // The piece has to be set before the dialog is shown. Running the event loop once lets the
    // show and focus events arrive, on which the check of the focused edit relies.
    void open()
    {
        dialog.set_object(piece);
        dialog.set_texts();
        dialog.show();
        QApplication::processEvents();
    }
    // In Qt setText emits neither returnPressed nor editingFinished; the Return key is what makes
    // the entry count as finished.
    void type(QLineEdit* edit, const char* text)
    {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Walks the whole object map and counts by type, so walls and other objects in the view do not
    // matter. A split piece shows as 2.
    int obstacles() const
    {
        int n = 0;
        for (auto it = view.space->get_objectmap_begin(); it != view.space->get_objectmap_end(); ++it) {
            n += dynamic_cast<zel::wall_obstacle*>(it->second) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(measure_doorway, a_piece_without_doorway_opens_with_one_in_its_middle_third)
{
    open();
    // The width of 30000 is cut into three equal parts of 10000. In height the doorway takes 20000
    // of 25000, which leaves 5000 to the ceiling.
    EXPECT_EQ(dialog.distance_left(), 10000);
    EXPECT_EQ(dialog.distance_right(), 10000);
    EXPECT_EQ(dialog.width(), 10000);
    EXPECT_EQ(dialog.height(), 20000);
    EXPECT_EQ(dialog.distance_ceiling(), 5000);
    EXPECT_EQ(dialog.eWidth->text(), "1000");
    EXPECT_TRUE(piece->has_doorway()) << "shown at once";
    EXPECT_EQ(piece->get_doorway_begin(), 10000);
    EXPECT_EQ(piece->get_doorway_end(), 20000);
    EXPECT_EQ(piece->get_doorway_height(), 20000);
    EXPECT_EQ(dialog.focusWidget(), dialog.eWidth);
}

TEST_F(measure_doorway, an_existing_doorway_is_read_back)
{
    // The arguments are begin, end and height. The width is 13000 - 4000 = 9000, the right
    // distance 30000 - 13000 = 17000 and the ceiling distance 25000 - 21000 = 4000.
    piece->set_doorway(4000, 13000, 21000);
    open();
    EXPECT_EQ(dialog.distance_left(), 4000);
    EXPECT_EQ(dialog.width(), 9000);
    EXPECT_EQ(dialog.distance_right(), 17000);
    EXPECT_EQ(dialog.distance_ceiling(), 4000);
}

TEST_F(measure_doorway, edits_are_held_in_the_piece_and_keep_their_partner)
{
    struct row
    {
        const char* edit;
        const char* value;
        int left, width, right, height, ceiling;
        int limited_to; // the value a typed one too large was limited to; -1 when taken
    };
    // In every row left + width + right is 30000 and height + ceiling is 25000. A new width is
    // taken from the right distance first, and from the left one when that is used up. A new side
    // distance keeps the width and moves the doorway, so the left one can be at most 30000 - 10000
    // = 20000. Height and ceiling distance trade against each other.
    const row rows[] = {
        {"eWidth", "1500", 10000, 15000, 5000, 20000, 5000, -1},     // the left distance stays
        {"eWidth", "9999", 0, 30000, 0, 20000, 5000, 30000},         // as wide as the piece
        {"eDistLeft", "9999", 20000, 10000, 0, 20000, 5000, 20000},  // flush right
        {"eDistRight", "500", 15000, 10000, 5000, 20000, 5000, -1},
        {"eHeight", "2200", 10000, 10000, 10000, 22000, 3000, -1},
        {"eDistCeiling", "1000", 10000, 10000, 10000, 15000, 10000, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.edit) + " " + r.value);
        // Without this the doorway of the previous row would be read back, and the row would not
        // start from the middle third.
        piece->clear_doorway();
        open();
        if (r.limited_to >= 0) {
            // The reason and the range, in millimetres.
            ui.answer_message(platform::ui::answer::ok, std::string(r.value) + " ERR_VALUE_OUTSIDE 0 - " +
                                                            std::to_string(r.limited_to / 10) +
                                                            ". ERR_VALUE_LIMITED " + std::to_string(r.limited_to / 10));
        }
        type(dialog.findChild<QLineEdit*>(r.edit), r.value);
        EXPECT_EQ(dialog.distance_left(), r.left);
        EXPECT_EQ(dialog.width(), r.width);
        EXPECT_EQ(dialog.distance_right(), r.right);
        EXPECT_EQ(dialog.height(), r.height);
        EXPECT_EQ(dialog.distance_ceiling(), r.ceiling);
        EXPECT_EQ(piece->get_doorway_begin(), r.left);
        EXPECT_EQ(piece->get_doorway_end(), r.left + r.width);
        EXPECT_EQ(piece->get_doorway_height(), r.height);
        // An answer still waiting here would mean that the value was limited without a message.
        EXPECT_EQ(ui.pending_answers(), 0u) << "told when limited";
        dialog.hide();
    }
}

TEST_F(measure_doorway, a_full_height_doorway_splits_the_piece_and_a_lower_one_joins_it_again)
{
    open();
    // 2500 mm is the full height of the piece, so nothing is left above the doorway and the wall
    // becomes two obstacles with a gap between them.
    type(dialog.eHeight, "2500");
    ASSERT_NE(dialog.right_part(), nullptr);
    EXPECT_EQ(obstacles(), 2);
    EXPECT_EQ(piece->get_width(), 10000) << "the left part is as wide as the left distance";
    EXPECT_EQ(piece->get_position(), vector3<int>(5000, 0, 10000));
    EXPECT_FALSE(piece->has_doorway());
    // The right part begins after the left distance and the gap: 5000 + 10000 + 10000 = 25000.
    EXPECT_EQ(dialog.right_part()->get_position(), vector3<int>(25000, 0, 10000));
    EXPECT_EQ(dialog.right_part()->get_size(), vector3<int>(10000, 25000, 1000));
    type(dialog.eWidth, "500");
    // With a gap of 5000 the right part begins at 5000 + 10000 + 5000 = 20000 and grows to 15000,
    // so its far end stays at 35000.
    EXPECT_EQ(dialog.right_part()->get_position(), vector3<int>(20000, 0, 10000)) << "the gap follows the width";
    EXPECT_EQ(dialog.right_part()->get_width(), 15000);

    // Below the full height there is wall over the doorway again. The right part goes, the piece
    // regains its 30000, and the doorway from 10000 to 15000 keeps the width entered during the
    // split.
    type(dialog.eHeight, "2000");
    EXPECT_EQ(dialog.right_part(), nullptr);
    EXPECT_EQ(obstacles(), 1);
    EXPECT_EQ(piece->get_width(), 30000);
    EXPECT_EQ(piece->get_doorway_begin(), 10000);
    EXPECT_EQ(piece->get_doorway_end(), 15000);
}

TEST_F(measure_doorway, letters_are_refused_and_change_nothing)
{
    open();
    ui.answer_message(platform::ui::answer::ok, "ERR_STRTOINT");
    type(dialog.eWidth, "wide");
    // One message for one refused entry; the piece and the edit both keep the last good value.
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(piece->get_doorway_end(), 20000);
    EXPECT_EQ(dialog.eWidth->text(), "1000");
    ui.answer_message(platform::ui::answer::ok, "ERR_NEGATIVEMEASURE");
    // A negative number can be read but is refused with a message of its own, and the doorway
    // stays at 10000.
    type(dialog.eDistLeft, "-100");
    EXPECT_EQ(piece->get_doorway_begin(), 10000);
    QTest::mouseClick(dialog.sbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 2);
}

} // namespace tests_Main_interaction_measure_doorway_test
