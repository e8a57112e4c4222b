// The slope tool: the arrow over the wall under the pointer, removing a
// slope, the four coupled edit boxes, the cut at the opposite wall and
// Escape back to the top view (its view listener ends the tool).
#include "Main/interaction/slope_tool.h"
#include "modelbase/objects/measure_marks.h"
#include "modelbase/space/room_change_event.h"
#include "modelbase/space/wall.h"
#include "room_view_double.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tests_Main_interaction_slope_tool_test {

using namespace interactiontest;

// The members are built in order, so the view exists before the tool that is constructed with it,
// and it is destroyed last. The standard handler is what the tests expect to find installed once
// the slope tool has ended.
struct slope_tool : ::testing::Test
{
    scripted_view view;
    mouse_set_slope tool{view};
    mouse_default standard;

    void SetUp() override
    {
        view.standard = &standard;
        tool.set_side(1);
        view.install(&tool);
    }
    // The view closes its tool: before the tools go.
    void TearDown() override { view.dispatch.close(); }
    // Points at W1 and clicks.
    void choose_w1()
    {
        // Lengths are in tenths of a millimetre, so this point lies 2 m along the x axis and 200
        // mm into the room from W1.
        const auto [x, y] = view.pixel_of({20000, 0, 2000});
        view.dispatch.move(nullptr, 0, x, y);
        view.dispatch.down(nullptr, mb_left, 0, x, y);
        view.dispatch.click(nullptr);
    }
    // Setting the text does not commit it in Qt. The Return key does, which is how a user would
    // finish an entry.
    void type(QLineEdit* edit, const char* millimetres)
    {
        edit->setText(millimetres);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(slope_tool, a_wall_without_slope_shows_a_blue_arrow_of_one_and_a_half_metres)
{
    const auto [x, y] = view.pixel_of({20000, 0, 2000});
    view.dispatch.move(nullptr, 0, x, y);
    ASSERT_EQ(tool.wall(), &view.wall("W1"));
    const zel::arrow& arrow = *tool.arrow();
    EXPECT_TRUE(arrow.is_shown());
    EXPECT_EQ(arrow.get_line_color(), graphics::color(0, 0, 255));
    // The arrow runs along z, from the wall into the room: 15000 units are 1.5 m. Its y of 25100
    // is 10 mm above the room height of 25000.
    EXPECT_EQ(arrow.get_end_point().z - arrow.get_begin_point().z, 15000);
    EXPECT_EQ(arrow.get_begin_point().y, 25100);

    tool.set_delete_mode(true);
    view.dispatch.move(nullptr, 0, x, y);
    EXPECT_FALSE(tool.arrow()->is_shown()) << "nothing to delete, no arrow";
}

TEST_F(slope_tool, deleting_takes_a_snapshot_only_when_there_was_a_slope)
{
    tool.set_delete_mode(true);
    choose_w1();
    EXPECT_EQ(view.snapshots, 0);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);

    // The first click ended the tool, so it has to be installed again. The slope now starts at
    // 20000 and is 8000 deep.
    view.wall("W1").set_slope(20000, 8000);
    view.install(&tool);
    tool.set_delete_mode(true);
    choose_w1();
    EXPECT_EQ(view.snapshots, 1);
    EXPECT_EQ(view.wall("W1").get_slope_depth(), 0);
    // A wall without a slope has depth 0 and a start height equal to its own height, so both
    // values must be reset.
    EXPECT_EQ(view.wall("W1").get_slope_startheight(), view.wall("W1").get_height());
}

TEST_F(slope_tool, the_edit_boxes_are_coupled_and_every_change_is_an_undo_step)
{
    choose_w1();
    ASSERT_TRUE(tool.is_editing());
    EXPECT_EQ(view.views, std::vector<int>{0});
    EXPECT_EQ(view.zoom_resets, 1);
    EXPECT_EQ(view.placed.size(), 4u);
    // A wall without slope starts at half the room height and 1.5 m deep.
    EXPECT_EQ(tool.get_start_height(), 12500);
    EXPECT_EQ(tool.get_depth(), 15000);
    EXPECT_EQ(tool.get_height_above(), 12500);
    EXPECT_EQ(tool.get_remaining_depth(), 30000 - 15000) << "the neighbour W4 is 3 m long";
    EXPECT_EQ(view.wall("W1").get_slope_depth(), 15000);
    EXPECT_EQ(view.snapshots, 1);

    // 1000 mm are 10000 units, which leaves 25000 - 10000 = 15000 above, shown as 1500. The next
    // entry works the other way: 20000 above leaves a start height of 5000.
    type(tool.start_height_edit(), "1000");
    EXPECT_EQ(tool.get_height_above(), 15000);
    EXPECT_EQ(tool.height_above_edit()->text(), "1500");
    type(tool.height_above_edit(), "2000");
    EXPECT_EQ(tool.get_start_height(), 5000);
    type(tool.remaining_depth_edit(), "2000");
    EXPECT_EQ(tool.get_depth(), 10000);
    EXPECT_EQ(view.wall("W1").get_slope_startheight(), 5000);
    EXPECT_EQ(view.wall("W1").get_slope_depth(), 10000);
    // One snapshot comes from choosing the wall and three from the typed changes. The depth typed
    // next, 1000 mm, is the 10000 already in force.
    EXPECT_EQ(view.snapshots, 4);
    type(tool.depth_edit(), "1000");
    EXPECT_EQ(view.snapshots, 4) << "the same values again are no change";
}

TEST_F(slope_tool, the_depth_stops_at_the_opposite_walls_slope)
{
    view.wall("W3").set_slope(20000, 5000);
    choose_w1();
    // 3500 mm asks for 35000 units, but W3's slope takes 5000 of the 30000 available. The depth is
    // cut to 25000 and the box text is rewritten to match.
    type(tool.depth_edit(), "3500");
    EXPECT_EQ(tool.get_depth(), 30000 - 5000);
    EXPECT_EQ(tool.depth_edit()->text(), "2500");
    EXPECT_EQ(tool.get_remaining_depth(), 5000);
    EXPECT_EQ(tool.max_slope_depth(view.wall("W1")), 25000);
}

TEST_F(slope_tool, escape_returns_to_the_top_view_and_the_standard_tool)
{
    choose_w1();
    // The key goes to an edit box, not to the view, so the box has to pass Escape on to the tool.
    QTest::keyClick(tool.depth_edit(), Qt::Key_Escape);
    EXPECT_EQ(view.views, (std::vector<int>{0, 1}));
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    EXPECT_TRUE(view.listeners.empty());
    EXPECT_EQ(tool.arrow(), nullptr);
    EXPECT_TRUE(tool.depth_edit()->isHidden());
}

TEST_F(slope_tool, objects_are_offered_the_change_and_a_veto_keeps_them_out)
{
    // An answer of 1 lets the change through and 2 vetoes it; told counts the changes reported
    // afterwards.
    struct listener : test_item
    {
        using test_item::test_item;
        int answer = 1;
        int told = 0;
        int on_room_changing(const zel::room_change_event& e) override
        {
            EXPECT_EQ(e.get_entries().size(), 1u);
            return answer;
        }
        void on_room_changed(const zel::room_change_event&) override { ++told; }
    };
    auto* follower = new listener("follower");
    view.space->add_object(follower);
    choose_w1();
    EXPECT_EQ(follower->told, 1);
    // The vetoer joins after the wall was chosen, because choosing already applies the starting
    // slope and must succeed for the follower to be told once.
    auto* vetoer = new listener("vetoer");
    vetoer->answer = 2;
    view.space->add_object(vetoer);
    type(tool.depth_edit(), "1200");
    EXPECT_EQ(follower->told, 1) << "a veto tells nobody";
    // The refused change still counts a snapshot: one from choosing the wall and one from the
    // typed depth.
    EXPECT_EQ(view.snapshots, 2);
}

} // namespace tests_Main_interaction_slope_tool_test
