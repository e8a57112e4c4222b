// The wall drag (10 mm steps, neighbours following, the room checks) and the
// guide drag (the dialog's value on OK, the old guide kept on Cancel).
#include "Main/interaction/room_drags.h"
#include "Main/interaction/standard_tool.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

namespace tests_Main_interaction_room_drags_test {

using namespace interactiontest;

TEST(wall_drag, the_offset_is_rounded_to_ten_millimetres_half_up_and_the_side_walls_follow)
{
    struct move_case
    {
        double offset;
        int moved;
    };
    // Positive offsets go into the room.
    for (const move_case c : {move_case{1234.5, 1200}, move_case{1250.0, 1300}, move_case{-1234.5, -1200},
                              move_case{-1250.0, -1200}, move_case{-1251.0, -1300}}) {
        scripted_view view;
        move_wall_by(*view.space, view.wall("W1"), c.offset);
        EXPECT_EQ(view.wall("W1").get_position(), vector3<int>(0, 0, c.moved)) << c.offset;
        EXPECT_EQ(view.wall("W1").get_width(), 40000);
        EXPECT_EQ(view.wall("W4").get_width(), 30000 - c.moved) << "previous wall";
        EXPECT_EQ(view.wall("W4").get_position(), vector3<int>(0, 0, 30000));
        EXPECT_EQ(view.wall("W2").get_width(), 30000 - c.moved) << "next wall";
        EXPECT_EQ(view.wall("W2").get_position(), vector3<int>(40000, 0, c.moved));
        EXPECT_EQ(view.wall("W3").get_position(), vector3<int>(40000, 0, 30000));
    }
}

TEST(wall_drag, a_neighbour_at_another_angle_is_left_alone)
{
    scripted_view view({{0, 0}, {40000, 0}, {30000, 30000}, {0, 30000}});
    const vector3<int> next_position = view.wall("W2").get_position();
    const int next_width = view.wall("W2").get_width();
    move_wall_by(*view.space, view.wall("W1"), 2000);
    EXPECT_EQ(view.wall("W1").get_position(), vector3<int>(0, 0, 2000));
    EXPECT_EQ(view.wall("W2").get_position(), next_position);
    EXPECT_EQ(view.wall("W2").get_width(), next_width);
    EXPECT_EQ(view.wall("W4").get_width(), 28000) << "the wall at a right angle follows";
}

TEST(wall_drag, the_checker_refuses_every_invalid_outline)
{
    const std::vector<plan_point> rectangle = {{0, 0}, {40000, 0}, {40000, 30000}, {0, 30000}};
    // A U: the dragged wall would come near the inner wall of the U.
    const std::vector<plan_point> u_room = {{0, 0},         {40000, 0},     {40000, 30000}, {30000, 30000},
                                            {30000, 10000}, {10000, 10000}, {10000, 30000}, {0, 30000}};
    // A wall's neighbour swinging across another wall.
    const std::vector<plan_point> crossing_room = {{0, 0}, {40000, 0}, {50000, -20000}, {40000, 10000}, {60000, 40000}};
    struct check_case
    {
        const char* what;
        std::vector<plan_point> room;
        double offset;
        wall_drag_verdict verdict;
    };
    const check_case cases[] = {
        {"a valid move", rectangle, 5000, wall_drag_verdict::accepted},
        {"a side wall below 100 mm", rectangle, 29500, wall_drag_verdict::neighbour_too_short},
        {"near a wall that is no neighbour", u_room, 9950, wall_drag_verdict::too_close},
        {"a neighbour crossing another wall", crossing_room, 15000, wall_drag_verdict::crossing},
        {"beyond the opposite wall", rectangle, 40000, wall_drag_verdict::turned_over},
    };
    for (const check_case& c : cases) {
        scripted_view view(c.room);
        zel::wall& w = view.wall("W1");
        wall_drag_checker checker;
        checker.prepare(&w);
        ASSERT_EQ(checker.polygon().size(), c.room.size());
        EXPECT_EQ(checker.check(w.local_to_world(vector3<double>(1000, 0, c.offset))), c.verdict) << c.what;
        EXPECT_EQ(checker.check(w.local_to_world(vector3<double>(1000, 0, 0))), wall_drag_verdict::accepted)
            << c.what << ": the room as it stands";
    }
}

TEST(wall_drag, a_refused_drag_leaves_the_saved_design_unchanged)
{
    scripted_view view;
    wall_drag_handler wall_drag(view);
    guide_drag_handler guide_drag(view);
    mouse_main_standard tool(view, wall_drag, guide_drag);
    view.install(&tool);
    const std::string before = view.design_xml();

    // W1 dragged beyond the opposite wall: every position is refused.
    const auto [x, y] = view.pixel_of({20000, 0, 300});
    const auto [far_x, far_y] = view.pixel_of({20000, 0, 34000});
    view.dispatch.move(nullptr, 0, x, y);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.move(nullptr, 0, far_x, far_y);
    view.dispatch.move(nullptr, 0, far_x, far_y + 40);
    view.dispatch.up(nullptr, mb_left, 0, far_x, far_y + 40);
    EXPECT_EQ(wall_drag.last_verdict(), wall_drag_verdict::turned_over);
    EXPECT_EQ(view.design_xml(), before);

    // The same drag to an allowed place changes the design.
    const auto [near_x, near_y] = view.pixel_of({20000, 0, 5000});
    view.dispatch.move(nullptr, 0, x, y);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.move(nullptr, 0, near_x, near_y);
    view.dispatch.up(nullptr, mb_left, 0, near_x, near_y);
    EXPECT_EQ(wall_drag.last_verdict(), wall_drag_verdict::accepted);
    EXPECT_NE(view.design_xml(), before);
    EXPECT_EQ(view.wall("W1").get_position().z, 5000);
    EXPECT_GE(view.wall_edit_updates, 1);
    view.dispatch.close(); // before the local tools go
}

struct guide_drag : ::testing::Test
{
    scripted_view view;
    guide_drag_handler handler{view};

    void drag_guide_to(int x, int y)
    {
        handler.set_guide(zel::GUIDE_AXIS_X, 10000, view.space.get());
        ASSERT_NE(handler.marker(), nullptr);
        handler.drag_to(x, y);
        handler.end();
    }
};

TEST_F(guide_drag, ok_places_the_guide_at_the_dialogs_value)
{
    view.space->add_guide(zel::GUIDE_AXIS_X, 10000);
    int offered = 0;
    view.guide_answer = [&](zel::object* marker, zel::guide& g) {
        EXPECT_NE(marker, nullptr);
        offered = g.get_value();
        g.set_value(12345);
        return true;
    };
    const auto [x, y] = view.pixel_of({15000, 0, 15000});
    drag_guide_to(x, y);
    EXPECT_NEAR(offered, 15000, 50) << "the dialog starts where the guide was released";
    EXPECT_EQ(view.space->get_guides(zel::GUIDE_AXIS_X), std::vector<zel::guide>{zel::guide(1, 12345)});
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(handler.marker(), nullptr);
}

TEST_F(guide_drag, cancel_keeps_the_guide_where_it_was)
{
    view.space->add_guide(zel::GUIDE_AXIS_X, 10000);
    const std::string before = view.design_xml();
    view.guide_answer = [](zel::object*, zel::guide&) { return false; };
    const auto [x, y] = view.pixel_of({15000, 0, 15000});
    drag_guide_to(x, y);
    EXPECT_EQ(view.space->get_guides(zel::GUIDE_AXIS_X), std::vector<zel::guide>{zel::guide(1, 10000)});
    EXPECT_EQ(view.undo_requests, 0);
    EXPECT_EQ(view.design_xml(), before);
}

TEST_F(guide_drag, a_guide_pressed_and_released_without_a_move_keeps_its_value)
{
    for (int axis : {zel::GUIDE_AXIS_X, zel::GUIDE_AXIS_Y, zel::GUIDE_AXIS_Z}) {
        view.space->add_guide(axis, 12345);
        int offered = 0;
        view.guide_answer = [&](zel::object* marker, zel::guide& g) {
            EXPECT_NE(marker, nullptr);
            offered = g.get_value();
            return true;
        };
        handler.set_guide(axis, 12345, view.space.get());
        ASSERT_NE(handler.marker(), nullptr);
        EXPECT_EQ(guide_value_of_marker(*handler.marker(), axis), 12345) << axis;
        handler.end();
        EXPECT_EQ(offered, 12345) << "the dialog opens at the guide, axis " << axis;
        EXPECT_EQ(view.space->get_guides(axis), std::vector<zel::guide>{zel::guide(axis, 12345)}) << axis;
    }
}

TEST_F(guide_drag, the_marker_spans_the_view_across_the_guides_axis)
{
    for (int axis : {1, 3}) {
        zel::placebox marker(nullptr);
        shape_guide_marker(marker, axis, 400, 300, view);
        const vector3<double> at = view.world_of(400, 300);
        if (axis == 1) {
            EXPECT_EQ(marker.get_size().x, 1);
            EXPECT_EQ(guide_value_of_marker(marker, axis), static_cast<int>(at.x));
            EXPECT_EQ(std::abs(marker.get_size().z), 37500);
        } else {
            EXPECT_EQ(marker.get_size().z, 1);
            EXPECT_EQ(guide_value_of_marker(marker, axis), static_cast<int>(at.z));
            EXPECT_EQ(std::abs(marker.get_size().x), 50000);
        }
    }
}

} // namespace tests_Main_interaction_room_drags_test
