// The view tools (measure, region zoom, position camera, front view, pan) and
// the guide tool on a scripted view.
#include "Main/interaction/standard_tool.h"
#include "Main/interaction/view_tools.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

namespace tests_Main_interaction_view_tools_test {

using namespace interactiontest;

TEST(measure_tool, lengths_are_shown_in_millimetres_rounded_half_to_even)
{
    struct length_case
    {
        double units;
        const char* text;
    };
    // Ten units are one millimetre: 12345.6 is 1234.56 and rounds up to 1235, 1234.5 is 123.45 and
    // rounds down to 123. 1235.0 is the tie 123.5 and goes to the even 124.
    for (const length_case c : {length_case{12345.6, "1235 mm"}, length_case{1234.5, "123 mm"},
                                length_case{1235.0, "124 mm"}, length_case{0.0, "0 mm"}}) {
        EXPECT_EQ(measured_length_text(c.units), c.text) << c.units;
    }
}

TEST(measure_tool, two_clicks_measure_and_end_the_tool)
{
    scripted_view view;
    mouse_default standard;
    view.standard = &standard;
    mouse_main_measure tool(view);
    view.install(&tool);
    EXPECT_EQ(view.cursor, UI::cursors::cur_measure);
    const auto [x, y] = view.pixel_of({15000, 0, 15000});
    // A measuring click takes both events, the press with its position and then the click.
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    ASSERT_TRUE(tool.is_measuring());
    // While measuring, the line belongs to an object space, so it is part of the scene.
    ASSERT_NE(tool.line()->get_object_space(), nullptr);
    // Within 10 pixels of the start column the line is straightened to it.
    view.dispatch.move(nullptr, 0, x + 7, y + 100);
    EXPECT_DOUBLE_EQ(tool.line()->line()[1].x, tool.line()->line()[0].x);
    view.dispatch.down(nullptr, mb_left, 0, x + 7, y + 100);
    view.dispatch.click(nullptr);
    ASSERT_EQ(view.messages.size(), 1u);
    // The 100 rows give 5000 units, or 500 mm. Had the 7 columns counted, the length would be
    // about 5012 units and the text 501 mm.
    EXPECT_EQ(view.messages[0], "500 mm") << "100 pixels of 50 units";
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    EXPECT_FALSE(tool.is_measuring());
    view.dispatch.close(); // before the local tools go
}

TEST(measure_tool, the_right_button_cancels)
{
    scripted_view view;
    mouse_default standard;
    view.standard = &standard;
    mouse_main_measure tool(view);
    view.install(&tool);
    // The press alone ends the tool, without a click event and without a result message.
    view.dispatch.down(nullptr, mb_right, 0, 100, 100);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    EXPECT_TRUE(view.messages.empty());
    view.dispatch.close(); // before the local tools go
}

TEST(region_zoom_tool, steps_the_zoom_bar_and_centres_the_clicked_point)
{
    scripted_view view;
    mouse_main_regionzoom tool(view);
    view.install(&tool);
    struct zoom_case
    {
        mouse_button button;
        int from;
        int to;
    };
    // Each press moves the bar by 10, left down and right up, and stops at 0 and 100: 5 goes to 0
    // and 95 goes to 100.
    for (const zoom_case c : {zoom_case{mb_left, 50, 40}, zoom_case{mb_left, 5, 0}, zoom_case{mb_left, 10, 0},
                              zoom_case{mb_right, 50, 60}, zoom_case{mb_right, 95, 100}}) {
        view.zoom = c.from;
        view.dispatch.down(nullptr, c.button, 0, 500, 375);
        EXPECT_EQ(view.zoom, c.to) << c.from;
        EXPECT_EQ(tool.is_zoom_in(), c.button == mb_left);
    }
    // The target is computed before the press, because the press moves the camera and the same
    // pixel then shows another point.
    const vector3<double> target = view.world_of(700, 375);
    const double height = view.space->plan_camera.get_position().y;
    view.dispatch.down(nullptr, mb_left, 0, 700, 375);
    EXPECT_NEAR(view.space->plan_camera.get_position().x, target.x, 1e-6);
    EXPECT_NEAR(view.space->plan_camera.get_position().y, height, 1e-6);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &tool) << "the tool stays";
    view.dispatch.close(); // before the local tools go
}

TEST(pan_tool, ctrl_moves_the_camera_along_its_view_and_plain_drags_follow_the_pointer)
{
    scripted_view view;
    move_viewport_mousehandler tool(view);
    view.install(&tool);
    EXPECT_EQ(view.cursor, UI::cursors::cur_hand);
    zel::view& cam = view.space->plan_camera;
    const vector3<double> start = cam.get_position();
    view.dispatch.down(nullptr, mb_left, 0, 500, 375);
    // With Ctrl held, 20 pixels move the camera 200 units, 10 per pixel. The whole length shows up
    // in y, so there is no sideways movement.
    view.dispatch.move(nullptr, ss_ctrl, 500, 395);
    EXPECT_NEAR((cam.get_position() - start).length(), 200.0, 1e-9);
    EXPECT_NEAR(cam.get_position().y, start.y - 200.0, 1e-9) << "along the view direction (down)";

    const vector3<double> before = cam.get_position();
    // The distance counts from the previous move at (500, 395), not from the press, so this step
    // is 20 columns across and no rows.
    view.dispatch.move(nullptr, 0, 520, 395);
    EXPECT_NEAR((cam.get_position() - before).length(), 1000.0, 1e-6) << "20 pixels of 50 units";
    view.dispatch.up(nullptr, mb_left, 0, 520, 395);
    const vector3<double> after = cam.get_position();
    view.dispatch.move(nullptr, 0, 600, 395);
    EXPECT_EQ(cam.get_position(), after) << "no pan without a button";
    view.dispatch.close(); // before the local tools go
}

// The standard handler serves as both the view's standard and its default tool, so the tests pass
// whichever of the two the tool returns to.
struct front_view_tool : ::testing::Test
{
    scripted_view view;
    mouse_main_frontview tool{view};
    mouse_default standard;

    void SetUp() override
    {
        view.standard = &standard;
        view.default_tool = &standard;
        view.install(&tool);
    }
};

TEST_F(front_view_tool, a_cabinet_near_the_pointer_beats_the_hovered_wall)
{
    // The pointer is within the wall's band; the cabinet's footprint starts 120 mm away.
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 2000}, {6000, 20000, 5000});
    const auto [x, y] = view.pixel_of({13000, 0, 800});
    view.dispatch.move(nullptr, 0, x, y);
    EXPECT_EQ(tool.target(), cabinet);
    EXPECT_EQ(tool.side(), 1) << "the pointer is in front of the cabinet";

    cabinet->set_position(vector3<int>(10000, 0, 2500));
    view.dispatch.move(nullptr, 0, x, y);
    EXPECT_EQ(tool.target(), &view.wall("W1")) << "170 mm away the wall stays the target";
}

// An object pointed at is seen from its front, whichever side an object
// found near the pointer was seen from before (that side stayed, and a
// wardrobe pointed at after an island looked at from behind was shown from
// behind the wall).
TEST_F(front_view_tool, an_object_pointed_at_is_seen_from_its_front_whatever_side_was_seen_before)
{
    test_item* island = view.add_item("island", {10000, 0, 10000}, {6000, 9000, 8000});
    test_item* wardrobe = view.add_item("wardrobe", {25000, 0, 200}, {10000, 24000, 6000});
    // Behind the island (its local z below half its depth): seen from behind.
    const auto [bx, by] = view.pixel_of({13000, 0, 9000});
    view.dispatch.move(nullptr, 0, bx, by);
    ASSERT_EQ(tool.target(), island);
    ASSERT_EQ(tool.side(), 1);

    // The pointer is 800 units into the wardrobe, less than half its depth of 6000. Judged by
    // position the side would be 1, so the expected 0 shows that a direct hit overrides that rule.
    const auto [x, y] = view.pixel_of({30000, 0, 1000});
    view.script_hits(x, y, {hit(*wardrobe, 10, 20)});
    view.dispatch.move(nullptr, 0, x, y);
    ASSERT_EQ(tool.target(), wardrobe);
    EXPECT_EQ(tool.side(), 0);

    // Found near the pointer again, the side is the pointer's.
    view.dispatch.move(nullptr, 0, bx, by);
    EXPECT_EQ(tool.target(), island);
    EXPECT_EQ(tool.side(), 1);
}

TEST_F(front_view_tool, a_right_click_restores_the_front_camera_it_found)
{
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    // Position and direction are copied before the first move, since hovering over a target
    // already moves the front camera.
    const vector3<double> position = view.space->front_camera.get_position();
    const vector3<double> direction = view.space->front_camera.get_direction();
    const auto [x, y] = view.pixel_of({13000, 0, 12000});
    view.dispatch.move(nullptr, 0, x, y);
    ASSERT_EQ(tool.target(), cabinet);
    ASSERT_NE(view.space->front_camera.get_position(), position);
    view.dispatch.down(nullptr, mb_right, 0, x, y);
    view.dispatch.click(nullptr);
    EXPECT_EQ(view.space->front_camera.get_position(), position);
    EXPECT_EQ(view.space->front_camera.get_direction(), direction);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    // Cancelling switches no view, so the list stays empty.
    EXPECT_TRUE(view.views.empty());
}

TEST_F(front_view_tool, a_left_click_selects_the_target_and_shows_the_front_view)
{
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    const auto [x, y] = view.pixel_of({13000, 0, 12000});
    view.dispatch.move(nullptr, 0, x, y);
    // The target comes from the move before it; the click then selects that object and switches to
    // view 0.
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    EXPECT_EQ(view.space->get_selected(), cabinet);
    EXPECT_EQ(view.views, std::vector<int>{0});
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
}

TEST(footprint_distance, is_zero_inside_and_the_distance_to_the_outline_outside)
{
    test_item item("item");
    item.set_size(vector3<int>(6000, 1000, 5000));
    item.set_position(vector3<int>(10000, 0, 2000));
    // The footprint spans x 10000 to 16000 and z 2000 to 7000. The last point is off a corner,
    // 3000 away in x and 4000 in z, which gives 5000.
    EXPECT_EQ(footprint_distance(item, {12000, 0, 3000}), 0.0);
    EXPECT_EQ(footprint_distance(item, {12000, 0, 800}), 1200.0);
    EXPECT_EQ(footprint_distance(item, {19000, 0, 6000}), 3000.0);
    EXPECT_EQ(footprint_distance(item, {7000, 0, -2000}), 5000.0);
}

// The tool is not installed here, because one test sets the axis first and the other installs it
// once per button.
struct guide_tool : ::testing::Test
{
    scripted_view view;
    mouse_main_add_guide tool{view};
    mouse_default standard;

    void SetUp() override { view.standard = &standard; }
};

TEST_F(guide_tool, the_guide_takes_the_markers_value_and_then_the_dialogs)
{
    tool.set_axis(zel::GUIDE_AXIS_Z);
    view.install(&tool);
    ASSERT_NE(tool.marker(), nullptr);
    ASSERT_EQ(tool.marker()->get_object_space(), view.space.get());
    view.dispatch.move(nullptr, 0, 500, 300);
    // The marker's position is read before the press, because the marker is gone once the tool has
    // ended.
    const int marker_z = tool.marker()->get_position().z;
    EXPECT_EQ(marker_z, static_cast<int>(view.world_of(500, 300).z));
    int offered = 0;
    // This stands in for the dialog: it gets the guide by reference, may change its value, and
    // returns true to accept. The guide that ends up in the space therefore carries the marker's
    // value plus 5.
    view.guide_answer = [&](zel::object*, zel::guide& g) {
        offered = g.get_value();
        g.set_value(offered + 5);
        return true;
    };
    view.dispatch.down(nullptr, mb_left, 0, 500, 300);
    EXPECT_EQ(offered, marker_z);
    EXPECT_EQ(view.space->get_guides(zel::GUIDE_AXIS_Z), std::vector<zel::guide>{zel::guide(3, marker_z + 5)});
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    EXPECT_EQ(tool.marker(), nullptr) << "the marker leaves with the tool";
}

TEST_F(guide_tool, cancel_or_the_right_button_add_nothing_and_end_the_tool)
{
    view.guide_answer = [](zel::object*, zel::guide&) { return false; };
    // The left button reaches the dialog, which refuses, and the right button cancels. Each pass
    // ends the tool, so the next has to install it again.
    for (mouse_button button : {mb_left, mb_right}) {
        view.install(&tool);
        view.dispatch.move(nullptr, 0, 500, 300);
        view.dispatch.down(nullptr, button, 0, 500, 300);
        EXPECT_TRUE(view.space->get_all_guides().empty());
        EXPECT_EQ(view.dispatch.get_mouse_handler(), &standard);
    }
    EXPECT_EQ(view.undo_requests, 0);
}

} // namespace tests_Main_interaction_view_tools_test
