// The obstacle dialog offscreen: sizes and distances to the free space,
// their couplings and clamps, a turned obstacle, a negative size handed
// over, refused input and OK while the obstacle overlaps another object.
#include "Main/interaction/TfMeasureObstacle.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "room_view_double.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tests_Main_interaction_measure_obstacle_test {

using namespace interactiontest;

// Holds an obstacle dialog that edits a placebox standing in for a box obstacle in a room 40000
// wide, 30000 deep and 25000 high, in tenths of a millimetre. open() places the box and hands it
// to the dialog, type() commits a field, and the tests compare the dialog's distances with the
// box's position and size. Along each axis the two distances and the extent of the box add up to
// the room, so changing one of them has to move another.
struct measure_obstacle : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    scripted_view view;
    zel::box_obstacle master{nullptr};
    zel::placebox ghost{nullptr};
    TfMeasureObstacle dialog{view, nullptr};

    void SetUp() override
    {
        ghost.set_master(&master);
        view.space->add_object(&ghost);
    }
    // The dialog is closed while the box is still complete and in the space. After that the box is
    // cut off from its master and taken out, since both are members of the fixture and not objects
    // made for the space.
    void TearDown() override
    {
        dialog.hide();
        ghost.set_master(nullptr);
        view.space->remove_object(&ghost);
    }
    // The box gets its rotation, position and size before set_object, because the dialog reads its
    // distances from the box it is given. Sizes may be negative here; the dialog puts them right.
    void open(const vector3<int>& position, const vector3<int>& size, double rotation = 0)
    {
        ghost.set_rotation(rotation);
        ghost.set_position(position);
        ghost.set_size(size);
        dialog.set_texts();
        dialog.set_object(&ghost);
        dialog.show();
        QApplication::processEvents();
    }
    void type(QLineEdit* edit, const char* text)
    {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(measure_obstacle, distances_are_read_to_the_walls_around)
{
    // The far distances are what the room leaves over: right 40000 - 10000 - 5000 = 25000, front
    // 30000 - 10000 - 4000 = 16000, ceiling 25000 - 2000 - 8000 = 15000.
    open({10000, 2000, 10000}, {5000, 8000, 4000});
    EXPECT_EQ(dialog.windowTitle(), "GT_MEASUREMENTS");
    EXPECT_EQ(dialog.distance_left(), 10000);
    EXPECT_EQ(dialog.distance_right(), 25000);
    EXPECT_EQ(dialog.distance_back(), 10000);
    EXPECT_EQ(dialog.distance_front(), 16000);
    EXPECT_EQ(dialog.distance_floor(), 2000);
    EXPECT_EQ(dialog.distance_ceiling(), 15000);
    EXPECT_EQ(dialog.eWidth->text(), "500");
}

TEST_F(measure_obstacle, a_wider_and_deeper_obstacle_keeps_left_and_back)
{
    open({10000, 0, 10000}, {5000, 8000, 4000});
    // The growth goes to the right, where 40000 - 10000 - 7000 = 23000 remain. The depth below
    // grows to the front in the same way, leaving 30000 - 10000 - 6000 = 14000.
    type(dialog.eWidth, "700");
    EXPECT_EQ(dialog.distance_left(), 10000);
    EXPECT_EQ(dialog.distance_right(), 23000);
    type(dialog.eDepth, "600");
    EXPECT_EQ(dialog.distance_back(), 10000);
    EXPECT_EQ(dialog.distance_front(), 14000);
    EXPECT_EQ(ghost.get_position(), vector3<int>(10000, 0, 10000));
    EXPECT_EQ(ghost.get_size(), vector3<int>(7000, 8000, 6000));
    EXPECT_EQ(dialog.eDistRight->text(), "2300");
}

TEST_F(measure_obstacle, distances_and_sizes_are_held_inside_the_free_space)
{
    // The expected state after one edit of the same starting box. Values are in tenths of a
    // millimetre, while the typed text is in millimetres.
    struct row
    {
        const char* edit;
        const char* value;
        int left, right, floor, ceiling, width, height;
        int limited_to; // the value a typed one too large was limited to; -1 when taken
    };
    // A distance can reach the room less the size of the box, so the left one stops at 40000 -
    // 5000 = 35000 and the floor one at 25000 - 8000 = 17000. A size can reach the whole room, and
    // the distances shrink for it. A value within its limit moves the opposite distance: 500 mm to
    // the ceiling leaves 25000 - 8000 - 5000 = 12000 to the floor.
    const row rows[] = {
        {"eDistLeft", "9999", 35000, 0, 0, 17000, 5000, 8000, 35000},
        {"eDistRight", "100", 34000, 1000, 0, 17000, 5000, 8000, -1},
        {"eDistFloor", "9999", 10000, 25000, 17000, 0, 5000, 8000, 17000},
        {"eDistCeiling", "500", 10000, 25000, 12000, 5000, 5000, 8000, -1},
        {"eHeight", "9999", 10000, 25000, 0, 0, 5000, 25000, 25000},
        {"eWidth", "9999", 0, 0, 0, 17000, 40000, 8000, 40000}, // as wide as the room: left gives way
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.edit);
        // Opening again puts the box back to its start, so the rows do not depend on each other.
        open({10000, 0, 10000}, {5000, 8000, 4000});
        // A message is expected only where the value is cut down. Its range is in millimetres,
        // hence the division by 10: a limit of 35000 is reported as 3500.
        if (r.limited_to >= 0) {
            // The reason and the range, in millimetres.
            ui.answer_message(platform::ui::answer::ok, std::string(r.value) + " ERR_VALUE_OUTSIDE 0 - " +
                                                            std::to_string(r.limited_to / 10) +
                                                            ". ERR_VALUE_LIMITED " + std::to_string(r.limited_to / 10));
        }
        type(dialog.findChild<QLineEdit*>(r.edit), r.value);
        EXPECT_EQ(dialog.distance_left(), r.left);
        EXPECT_EQ(dialog.distance_right(), r.right);
        EXPECT_EQ(dialog.distance_floor(), r.floor);
        EXPECT_EQ(dialog.distance_ceiling(), r.ceiling);
        EXPECT_EQ(dialog.width(), r.width);
        EXPECT_EQ(dialog.height(), r.height);
        // The box itself has to follow the field, not just the number the dialog keeps.
        EXPECT_EQ(ghost.get_position().y, r.floor);
        EXPECT_EQ(ui.pending_answers(), 0u) << "told when limited";
        dialog.hide();
    }
}

TEST_F(measure_obstacle, a_turned_obstacle_measures_its_width_along_itself_and_distances_along_the_room)
{
    // At 90 degrees the box lies with its depth of 2000 along the room's width and its width of
    // 5000 along the room's depth, so the sums below swap the two sizes.
    open({10000, 0, 10000}, {5000, 8000, 2000}, 90);
    EXPECT_EQ(dialog.width(), 5000);
    EXPECT_EQ(dialog.distance_left() + dialog.distance_right() + 2000, 40000) << "its x extent is its depth";
    EXPECT_EQ(dialog.distance_back() + dialog.distance_front() + 5000, 30000);
    const int left = dialog.distance_left();
    // The new width lies along the room's depth, so only back and front may change. The left
    // distance is compared with its earlier value to show that the turned box does not slip
    // sideways.
    type(dialog.eWidth, "600");
    EXPECT_EQ(dialog.distance_left(), left);
    EXPECT_EQ(dialog.distance_back() + dialog.distance_front() + 6000, 30000);
}

TEST_F(measure_obstacle, a_negative_size_is_turned_positive_by_moving_the_box)
{
    // A negative size reaches back from the position. The position moves by that size and the sign
    // is dropped: x is 10000 - 5000 = 5000 and z is 10000 - 4000 = 6000, so the box covers the
    // same space as before.
    open({10000, 0, 10000}, {-5000, 8000, -4000});
    EXPECT_EQ(ghost.get_position(), vector3<int>(5000, 0, 6000));
    EXPECT_EQ(ghost.get_size(), vector3<int>(5000, 8000, 4000));
    EXPECT_EQ(dialog.distance_left(), 5000);
}

TEST_F(measure_obstacle, letters_are_refused_and_change_nothing)
{
    open({10000, 0, 10000}, {5000, 8000, 4000});
    ui.answer_message(platform::ui::answer::ok, "ERR_STRTOINT");
    type(dialog.eWidth, "wide");
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ghost.get_size(), vector3<int>(5000, 8000, 4000));
    EXPECT_EQ(ghost.get_position(), vector3<int>(10000, 0, 10000));
    // The field returns to the last valid value, so the refused text does not wait there to be
    // committed again.
    EXPECT_EQ(dialog.eWidth->text(), "500");
}

TEST_F(measure_obstacle, ok_over_another_object_keeps_the_dialog_open_and_says_why)
{
    // The cupboard covers 11000 to 12000 in x and z, well within the obstacle's 10000 to 15000 and
    // 10000 to 14000, so the two overlap.
    view.add_item("cupboard", vector3<int>(11000, 0, 11000), vector3<int>(1000, 1000, 1000));
    open({10000, 0, 10000}, {5000, 8000, 4000});
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(view.warning_beeps, 1);
    // The conflict is reported through the view and not as a message box, so no answer is
    // scripted. Cancel still has to work while the overlap lasts.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "UIMSF_OBSTACLE_CONFLICT");
    QTest::mouseClick(dialog.sbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 2);
}

TEST_F(measure_obstacle, ok_in_free_space_closes_with_the_measured_box)
{
    open({10000, 0, 10000}, {5000, 8000, 4000});
    // 2000 mm from the left puts the box at x = 20000, and OK has to leave it there.
    dialog.eDistLeft->setText("2000");
    QTest::keyClick(dialog.eDistLeft, Qt::Key_Return);
    QTest::mouseClick(dialog.sbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(ghost.get_position().x, 20000);
}

TEST_F(measure_obstacle, the_arrow_above_the_room_runs_along_the_distance_being_edited)
{
    open({10000, 0, 10000}, {5000, 8000, 4000});
    zel::arrow* arrow = dialog.preview_arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get_object_space(), view.space.get());
    EXPECT_EQ(arrow->get_line_color(), graphics::color(0, 0, 255));
    struct row
    {
        const char* edit;
        vector3<int> begin, end;
    };
    // The arrow lies 10000 above the ceiling at 25000.
    const int level = 25000 + 10000;
    // Each arrow starts at the middle of the side being measured and ends at the wall. For the
    // left it runs at z = 10000 + 4000 / 2 = 12000 from the box's edge at 10000 to 0; for the
    // front it runs at x = 10000 + 5000 / 2 = 12500 from 14000 to 30000.
    const row rows[] = {
        {"eDistLeft", {10000, level, 12000}, {0, level, 12000}},
        {"eDistRight", {15000, level, 12000}, {40000, level, 12000}},
        {"eDistFront", {12500, level, 14000}, {12500, level, 30000}},
        {"eDistBack", {12500, level, 10000}, {12500, level, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.edit);
        auto* edit = dialog.findChild<QLineEdit*>(r.edit);
        edit->setFocus();
        // Return is pressed on an unchanged text, so the box stays where it is and the points of
        // every row refer to the same position.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(arrow->is_shown());
        EXPECT_EQ(arrow->get_begin_point(), r.begin);
        EXPECT_EQ(arrow->get_end_point(), r.end);
    }
    dialog.eWidth->setFocus();
    QTest::keyClick(dialog.eWidth, Qt::Key_Return);
    EXPECT_FALSE(arrow->is_shown()) << "no distance: no arrow";
    dialog.hide();
    // The arrow is given up on hiding, so the pointer fetched at the start is not used beyond this
    // point.
    EXPECT_EQ(dialog.preview_arrow(), nullptr) << "taken out of the design when the dialog closes";
}

} // namespace tests_Main_interaction_measure_obstacle_test
