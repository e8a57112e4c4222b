// The distance tool: the first click chooses the whole top-level object, the
// second the wall or object to measure from; OK keeps the move, Cancel
// returns to the last snapshot.
#include "Main/interaction/distance_tool.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

namespace tests_Main_interaction_distance_tool_test {

using namespace interactiontest;

// The tool is driven through the view double's dispatcher, and what lies under a pixel is scripted
// rather than computed: (10, 10) hits the shelf, a child of the cabinet, and (30, 10) hits a box
// that carries the owner id of wall W1. A pixel without a script, such as (50, 50), hits nothing.
// The standard handler is kept here so that a test can see the dispatcher fall back to it when the
// tool ends.
struct distance_tool : ::testing::Test
{
    scripted_view view;
    // The tool takes a reference to the view, so the view has to be declared before it.
    mouse_distance_to_object tool{view};
    mouse_default standard;
    test_item* cabinet = nullptr;
    test_item* shelf = nullptr;
    primitives::box wall_mark;

    void SetUp() override
    {
        view.standard = &standard;
        cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
        shelf = view.add_item("shelf", {0, 5000, 0}, {6000, 190, 5000}, cabinet);
        wall_mark.set_owner_id("W1");
        view.use_front_camera();
        view.script_hits(10, 10, {hit(*shelf, 1, 2)});
        view.script_hits(30, 10, {hit(wall_mark, 1, 2)});
        view.install(&tool);
    }
    // The position travels with the button press alone; the click event that follows carries none,
    // so both must be sent in this order.
    void click(int x, int y)
    {
        view.dispatch.down(nullptr, mb_left, 0, x, y);
        view.dispatch.click(nullptr);
    }
};

TEST_F(distance_tool, the_first_click_on_a_shelf_chooses_its_cabinet)
{
    EXPECT_EQ(view.cursor, UI::cursors::cur_match_interior);
    click(10, 10);
    EXPECT_EQ(tool.main_object(), cabinet);
    EXPECT_EQ(tool.get_state(), 1);
    EXPECT_EQ(view.cursor, UI::cursors::cur_match_door);
    EXPECT_EQ(view.space->get_symbols().size(), 1u) << "the green outline";
    click(50, 50);
    EXPECT_EQ(tool.get_state(), 1) << "nothing there: the tool waits";
}

TEST_F(distance_tool, ok_keeps_the_move_and_cancel_reverts_it)
{
    // Filled in by the answer below, which also shows that the question was asked at all: it stays
    // null if the second click opens nothing.
    zel::wall* measured_from = nullptr;
    view.distance_answer = [&](zel::sized_object* main, zel::wall* w, zel::sized_object*) {
        EXPECT_EQ(main, cabinet);
        measured_from = w;
        return true;
    };
    click(10, 10);
    click(30, 10);
    EXPECT_EQ(measured_from, &view.wall("W1"));
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(view.reverts, 0);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    EXPECT_TRUE(view.space->get_symbols().empty()) << "the outlines leave with the tool";

    // The first round ended with the standard handler active, so the tool has to be installed
    // again. The counters are not reset: reverts goes from 0 to 1, while undo_requests must stay
    // at the 1 reached by the accepted move.
    view.install(&tool);
    view.distance_answer = [](zel::sized_object*, zel::wall*, zel::sized_object*) { return false; };
    click(10, 10);
    click(30, 10);
    EXPECT_EQ(view.reverts, 1);
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
}

TEST_F(distance_tool, the_right_button_leaves_the_tool)
{
    click(10, 10);
    view.dispatch.down(nullptr, mb_right, 0, 10, 10);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    // Leaving also takes back the choice made by the first click, from state 1 to 0.
    EXPECT_EQ(tool.get_state(), 0);
}

} // namespace tests_Main_interaction_distance_tool_test
