// The wall-object dialog offscreen: distances along the wall and to the
// floor and ceiling, their clamps and couplings, a sloped wall, a door's
// floor edits and the view switch, refused input.
#include "Main/interaction/TfMeasureWallObject.h"
#include "graphics/primitives/arrow.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "room_view_double.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tests_Main_interaction_measure_wall_object_test {

using namespace interactiontest;

// Holds a wall-object dialog that edits a placebox set into wall W2, with a window as its master
// unless a test changes the type. Positions are counted in the wall's own directions, x along it
// and y up from the floor, in tenths of a millimetre. open() places the box and hands it to the
// dialog, type() commits a field, and the tests check that distances and sizes add up to the
// wall's 30000 by 25000.
struct measure_wall_object : ::testing::Test
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    scripted_view view;
    zel::wall_object master{nullptr, zel::WALL_OBJECT_WINDOW};
    zel::placebox ghost{nullptr};
    TfMeasureWallObject dialog{view, nullptr};

    void SetUp() override
    {
        ghost.set_master(&master);
        view.space->add_object(&ghost);
    }
    // Besides its master the box also refers to the wall. Both ties are cut after the dialog is
    // closed and before the box leaves the space.
    void TearDown() override
    {
        dialog.hide();
        ghost.set_master(nullptr);
        ghost.set_reference(nullptr);
        view.space->remove_object(&ghost);
    }
    // In wall W2 (3000 mm wide, 2500 mm high).
    void open(const vector3<int>& position, const vector3<int>& size)
    {
        // The wall is set first, because the position that follows is meant along that wall and
        // not in the room.
        ghost.set_reference(&view.wall("W2"));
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

TEST_F(measure_wall_object, distances_are_read_along_the_wall)
{
    // The remaining distances follow from the wall: right 30000 - 10000 - 8000 = 12000, ceiling
    // 25000 - 9000 - 12000 = 4000.
    open({10000, 9000, 0}, {8000, 12000, 1000});
    EXPECT_EQ(dialog.distance_left(), 10000);
    EXPECT_EQ(dialog.distance_right(), 12000);
    EXPECT_EQ(dialog.distance_floor(), 9000);
    EXPECT_EQ(dialog.distance_ceiling(), 4000);
    EXPECT_EQ(dialog.eDistRight->text(), "1200");
    EXPECT_TRUE(dialog.eDistFloor->isEnabled()) << "a window's sill is edited";
}

TEST_F(measure_wall_object, edits_are_held_in_the_wall_and_keep_their_partner)
{
    struct row
    {
        const char* edit;
        const char* value;
        int left, right, floor, ceiling, width, height;
        int limited_to; // the value a typed one too large was limited to; -1 when taken
    };
    // Moving one side takes the space from its partner: 2000 mm to the left leaves 30000 - 20000 -
    // 8000 = 2000 to the right. A height of 2000 mm fits the wall but not above a sill at 9000, so
    // the sill drops to 25000 - 20000 = 5000 and no message appears. One is expected only when the
    // typed value itself is too large, as with 9999 to the floor, cut to 25000 - 12000 = 13000.
    const row rows[] = {
        {"eWidth", "5000", 0, 0, 9000, 4000, 30000, 12000, 30000}, // wider than the wall: left gives way
        {"eDistLeft", "2000", 20000, 2000, 9000, 4000, 8000, 12000, -1},
        {"eDistRight", "9999", 0, 22000, 9000, 4000, 8000, 12000, 22000},
        {"eDistCeiling", "100", 10000, 12000, 12000, 1000, 8000, 12000, -1},
        {"eDistFloor", "9999", 10000, 12000, 13000, 0, 8000, 12000, 13000},
        {"eHeight", "2000", 10000, 12000, 5000, 0, 8000, 20000, -1}, // the sill gives way
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.edit);
        open({10000, 9000, 0}, {8000, 12000, 1000});
        // The limit is reported in millimetres, so 13000 appears as 1300 in the expected message.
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
        // The number in the dialog and the box in the wall have to agree after each edit, also
        // when the value was limited.
        EXPECT_EQ(ghost.get_position().x, r.left);
        EXPECT_EQ(ghost.get_size().x, r.width);
        EXPECT_EQ(ui.pending_answers(), 0u) << "told when limited";
        dialog.hide();
    }
}

TEST_F(measure_wall_object, under_a_slope_the_ceiling_is_where_the_slope_starts)
{
    // The slope is set before opening, so the first reading already takes it into account. It
    // starts at a height of 20000, which leaves 20000 - 12000 = 8000 above the object instead of
    // the 13000 up to the full wall height.
    view.wall("W2").set_slope(20000, 5000);
    open({10000, 0, 0}, {8000, 12000, 1000});
    EXPECT_EQ(dialog.distance_ceiling(), 8000);
    // The limit is the start of the slope, 20000 / 10 = 2000 mm, although the wall itself is 2500
    // mm high.
    ui.answer_message(platform::ui::answer::ok, "GT_HEIGHT: 2400 ERR_VALUE_OUTSIDE 0 - 2000. ERR_VALUE_LIMITED 2000.");
    type(dialog.eHeight, "2400");
    EXPECT_EQ(ui.pending_answers(), 0u) << "told that the slope limits the height";
    EXPECT_EQ(dialog.height(), 20000);
    EXPECT_EQ(dialog.distance_ceiling(), 0);
}

TEST_F(measure_wall_object, a_doors_floor_edits_are_off_until_the_front_view)
{
    // The type belongs to the master and is changed before the dialog gets the box, so the fields
    // are set up for a door from the start.
    master.set_object_type(zel::WALL_OBJECT_DOOR);
    open({10000, 0, 0}, {8000, 20000, 1000});
    EXPECT_FALSE(dialog.eDistFloor->isEnabled());
    EXPECT_FALSE(dialog.eDistCeiling->isEnabled());
    // The switch asks the view for number 0, and from then on the floor field of the same open
    // dialog can be used.
    QTest::mouseClick(dialog.sbChangeView, Qt::LeftButton);
    EXPECT_EQ(view.views.back(), 0);
    EXPECT_TRUE(dialog.eDistFloor->isEnabled());
}

TEST_F(measure_wall_object, a_negative_width_is_made_positive_by_moving_left)
{
    // The object reaches 8000 back from x = 20000, so its left edge becomes 12000 and the width
    // turns positive without the object moving in the wall.
    open({20000, 0, 0}, {-8000, 12000, 1000});
    EXPECT_EQ(dialog.distance_left(), 12000);
    EXPECT_EQ(dialog.width(), 8000);
}

TEST_F(measure_wall_object, a_negative_value_is_refused_and_changes_nothing)
{
    open({10000, 9000, 0}, {8000, 12000, 1000});
    // "-5" is a valid number, so it gets a message of its own and not the one for letters. It is
    // refused outright and not limited to 0: the position and the field keep their values.
    ui.answer_message(platform::ui::answer::ok, "ERR_NEGATIVEMEASURE");
    type(dialog.eDistLeft, "-5");
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ghost.get_position().x, 10000);
    EXPECT_EQ(dialog.eDistLeft->text(), "1000");
}

TEST_F(measure_wall_object, the_arrow_shows_the_distance_being_edited_from_the_objects_edge)
{
    open({10000, 9000, 0}, {8000, 12000, 1000});
    const primitives::arrow& arrow = dialog.distance_arrow();
    struct row
    {
        // The start is given in the object's own coordinates: the middle of the edge being
        // measured, at z = 1000, which is the object's depth. For the left edge of an object 12000
        // high this is (0, 6000, 1000).
        QLineEdit* edit;
        vector3<double> local_start;
        double length;
    };
    const row rows[] = {
        {dialog.eDistLeft, {0, 6000, 1000}, 10000},
        {dialog.eDistRight, {8000, 6000, 1000}, 12000},
        {dialog.eDistFloor, {4000, 0, 1000}, 9000},
        {dialog.eDistCeiling, {4000, 12000, 1000}, 4000},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.edit->objectName().toStdString());
        r.edit->setFocus();
        // The text is unchanged, so the object does not move and each length equals the distance
        // it was opened with.
        QTest::keyClick(r.edit, Qt::Key_Return);
        EXPECT_TRUE(arrow.visible());
        EXPECT_EQ(arrow.get_length(), r.length);
        // The arrow lies in the room while the start is given in the object's coordinates, so it
        // is converted first. The conversion works with fractions, hence the small tolerance.
        const vector3<double> start = ghost.local_to_world(r.local_start);
        EXPECT_NEAR(arrow.get_position().x, start.x, 1e-6);
        EXPECT_NEAR(arrow.get_position().y, start.y, 1e-6);
        EXPECT_NEAR(arrow.get_position().z, start.z, 1e-6);
    }
    dialog.eWidth->setFocus();
    QTest::keyClick(dialog.eWidth, Qt::Key_Return);
    // A size is not a distance, so the arrow disappears as soon as such a field is edited.
    EXPECT_FALSE(arrow.visible());
}

TEST_F(measure_wall_object, the_ghost_stays_in_the_face_of_its_wall)
{
    open({10000, 9000, 0}, {8000, 12000, 1000});
    // While the dialog is open it lends the box its parent box, which holds each new position
    // within the wall. The positions below are set on the box directly, without a field of the
    // dialog.
    EXPECT_EQ(ghost.get_parent_box_visitor(), &dialog.parent_box());
    ghost.set_position(vector3<int>(39000, 20000, 0));
    // 39000 is cut to 30000 - 8000 = 22000, so that the whole width still fits and not just the
    // left edge. The height is cut to 25000 - 12000 = 13000 in the same way.
    EXPECT_EQ(ghost.get_position().x, 30000 - 8000) << "W2 is 3000 mm wide";
    EXPECT_EQ(ghost.get_position().y, 25000 - 12000);
    ghost.set_position(vector3<int>(-500, -10, 0));
    EXPECT_EQ(ghost.get_position().x, 0);
    EXPECT_EQ(ghost.get_position().y, 0);
    dialog.hide();
    // The parent box belongs to the dialog, so the box has to let go of it on closing, or it would
    // go on being held by a dialog that is no longer in use.
    EXPECT_EQ(ghost.get_parent_box_visitor(), nullptr);
}

} // namespace tests_Main_interaction_measure_wall_object_test
