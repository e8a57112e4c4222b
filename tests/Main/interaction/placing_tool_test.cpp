// The placing tools on the scripted plan view: the state machine, doors
// centred on the pointer, the window sill, the wall obstacle's snapping and
// footprint turns, and the measuring dialogs opened from a click.
#include "Main/interaction/placing_tool.h"

#include "modelbase/objects/placebox.h"
#include "modelbase/settings.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/space/wall_object.h"
#include "modelbase/ui_constants.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tests_Main_interaction_placing_tool_test {

using namespace interactiontest;

// A free-standing piece placed on the floor.
class crate : public zel::sized_object
{
public:
    crate() : zel::sized_object(nullptr) { set_size(vector3<int>(5000, 5000, 5000)); }
    crate(const crate& other) = default;
    object* do_clone() const override { return new crate(*this); }
    std::string class_id() const override { return "crate"; }
    bool is_toplevel_objecttype() const override { return true; }
};

// The dialogs: each call is recorded; the answer is scripted.
struct scripted_dialogs : placing_dialogs
{
    int obstacle_calls = 0;
    int wall_object_calls = 0;
    vector3<int> shown_position;
    std::function<bool(zel::placebox&)> answer = [](zel::placebox&) { return true; };
    bool measure_obstacle(zel::placebox& ghost) override
    {
        ++obstacle_calls;
        shown_position = ghost.get_position();
        return answer(ghost);
    }
    bool measure_wall_object(zel::placebox& ghost) override
    {
        ++wall_object_calls;
        shown_position = ghost.get_position();
        return answer(ghost);
    }
};

int count_of(const std::vector<zel::object*>& children, const std::string& class_id)
{
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [&](zel::object* o) { return o->class_id() == class_id; }));
}

struct placing_case
{
    const char* name;
    bool one_step;
    bool allow_error;
    bool over_other_piece; // the ghost collides: it is in error
    const char* steps;     // c: left click, r: right-button press, m: move to the second point
    int state;
    int placed;
    int neutral_modes;
};

TEST(placing_tool, the_state_machine_follows_clicks_errors_and_cancel)
{
    const placing_case cases[] = {
        {"one step places at once and goes on", true, false, false, "c", mouse_main_std_add::positioning, 1, 0},
        {"one step: a ghost in error is not placed", true, false, true, "c", mouse_main_std_add::positioning, 0, 0},
        {"two steps: the first click fixes the position", false, false, false, "c", mouse_main_std_add::sizing, 0, 0},
        {"two steps: the second click places and ends", false, false, false, "cmc", mouse_main_std_add::inactive, 1, 1},
        {"two steps: a first click in error is refused", false, false, true, "c", mouse_main_std_add::positioning, 0, 0},
        {"two steps: allowed error passes the first click", false, true, true, "c", mouse_main_std_add::sizing, 0, 0},
        {"the right button cancels while positioning", true, false, false, "r", mouse_main_std_add::inactive, 0, 1},
        {"the right button cancels while sizing", false, false, false, "cmr", mouse_main_std_add::inactive, 0, 1},
        {"a cancelled tool ignores clicks", true, false, false, "rc", mouse_main_std_add::inactive, 0, 1},
    };
    for (const placing_case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_view view;
        scripted_dialogs dialogs;
        mouse_main_std_add tool(view, dialogs);
        if (c.over_other_piece) {
            view.add_item("other", vector3<int>(9000, 0, 9000), vector3<int>(4000, 8000, 4000));
        }
        tool.start_placing(std::make_unique<crate>(), false, c.one_step, c.allow_error);
        view.install(&tool);
        auto [x, y] = view.pixel_of(vector3<double>(10000, 0, 10000));
        auto [x2, y2] = view.pixel_of(vector3<double>(30000, 0, 25000));
        view.dispatch.move(nullptr, 0, x, y);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'm') {
                view.dispatch.move(nullptr, 0, x2, y2);
                continue;
            }
            view.dispatch.down(nullptr, *s == 'r' ? mb_right : mb_left, 0, x, y);
            if (*s == 'c') {
                view.dispatch.click(nullptr);
            }
        }
        EXPECT_EQ(tool.state(), c.state);
        EXPECT_EQ(count_of(view.space->get_toplevel_objects(), "crate"), c.placed);
        EXPECT_EQ(view.snapshots, c.placed);
        EXPECT_EQ(view.neutral_modes, c.neutral_modes);
        if (c.state == mouse_main_std_add::inactive) {
            EXPECT_EQ(tool.ghost(), nullptr) << "the ghost leaves with the tool";
        }
        EXPECT_EQ(view.design_xml().find("placebox"), std::string::npos) << "the ghost is never saved";
    }
}

TEST(placing_tool, the_ghost_follows_the_pointer_in_whole_millimetres_and_places_there)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_std_add tool(view, dialogs);
    tool.start_placing(std::make_unique<crate>(), false, true, false);
    view.install(&tool);
    EXPECT_EQ(view.cursor, UI::cursors::cur_cross);
    auto [x, y] = view.pixel_of(vector3<double>(12340, 0, 5670));
    view.dispatch.move(nullptr, 0, x, y);
    const vector3<int> at = tool.ghost()->get_position();
    EXPECT_EQ(at.x % 10, 0);
    EXPECT_EQ(at.z % 10, 0);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    ASSERT_EQ(count_of(view.space->get_toplevel_objects(), "crate"), 1);
    const zel::object* placed = nullptr;
    for (zel::object* o : view.space->get_toplevel_objects()) {
        if (o->class_id() == "crate") {
            placed = o;
        }
    }
    EXPECT_EQ(placed->get_position(), at);
    EXPECT_NE(tool.ghost(), nullptr) << "one step goes on with a new ghost";
    EXPECT_NE(tool.placed_clone(), placed);
}

TEST(placing_tool, a_door_is_centred_on_the_pointer_over_a_wall_and_refused_over_the_floor)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_addwallobjects tool(view, dialogs);
    auto door = std::make_unique<zel::wall_object>(nullptr, zel::WALL_OBJECT_DOOR);
    door->set_size(vector3<int>(8350, 20000, 1000));
    tool.start_placing(std::move(door), false, true, false);
    view.install(&tool);

    auto [fx, fy] = view.pixel_of(vector3<double>(20000, 0, 15000));
    view.dispatch.move(nullptr, 0, fx, fy);
    EXPECT_NE(tool.ghost()->get_error_state(), 0) << "no wall under the pointer";
    view.dispatch.down(nullptr, mb_left, 0, fx, fy);
    view.dispatch.click(nullptr);
    EXPECT_EQ(dialogs.wall_object_calls, 0);

    auto [x, y] = view.pixel_of(vector3<double>(20000, 0, 0));
    primitives::box wall_mark;
    wall_mark.set_owner_id("W1");
    view.script_hits(x, y, {hit(wall_mark, 1, 2)});
    view.dispatch.move(nullptr, 0, x, y);
    ASSERT_EQ(tool.ghost()->get_reference(), &view.wall("W1"));
    const int pointer_x = static_cast<int>(view.wall("W1").world_to_local(view.world_of(x, y)).x) / 10 * 10;
    EXPECT_EQ(tool.ghost()->get_position().x, pointer_x - 4175);
    EXPECT_EQ(tool.ghost()->get_position().y, 0) << "the plan view does not centre the height";
}

TEST(placing_tool, a_window_gets_a_sill_before_its_dialog_and_a_door_does_not)
{
    for (int type : {zel::WALL_OBJECT_WINDOW, zel::WALL_OBJECT_DOOR}) {
        SCOPED_TRACE(type);
        scripted_view view;
        scripted_dialogs dialogs;
        mouse_main_addwallobjects tool(view, dialogs);
        auto opening = std::make_unique<zel::wall_object>(nullptr, type);
        opening->set_size(vector3<int>(8000, 12000, 1000));
        tool.start_placing(std::move(opening), false, true, false);
        view.install(&tool);
        auto [x, y] = view.pixel_of(vector3<double>(20000, 0, 0));
        primitives::box wall_mark;
        wall_mark.set_owner_id("W1");
        view.script_hits(x, y, {hit(wall_mark, 1, 2)});
        view.dispatch.move(nullptr, 0, x, y);
        view.dispatch.down(nullptr, mb_left, 0, x, y);
        view.dispatch.click(nullptr);
        ASSERT_EQ(dialogs.wall_object_calls, 1);
        EXPECT_EQ(dialogs.shown_position.y, type == zel::WALL_OBJECT_WINDOW ? 10000 : 0);
        EXPECT_EQ(view.views, (std::vector<int>{0, 1})) << "the dialog stands over the wall's front view";
        EXPECT_EQ(count_of(view.wall("W1").get_child_objects(), "std_wall_obj"), 1);
        EXPECT_EQ(view.snapshots, 1);
        EXPECT_EQ(tool.state(), mouse_main_std_add::inactive);
    }
}

TEST(placing_tool, a_second_click_while_the_dialog_is_open_is_ignored)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_add_obstacle tool(view, dialogs);
    tool.start_placing(std::make_unique<zel::box_obstacle>(nullptr), false, false, true);
    view.install(&tool);
    const auto first = view.pixel_of(vector3<double>(10000, 0, 10000));
    const int x = first.first;
    const int y = first.second;
    auto [x2, y2] = view.pixel_of(vector3<double>(15000, 0, 14000));
    dialogs.answer = [&](zel::placebox&) {
        // The events a nested event loop would deliver meanwhile.
        view.dispatch.move(nullptr, 0, x, y);
        view.dispatch.down(nullptr, mb_left, 0, x, y);
        view.dispatch.click(nullptr);
        view.dispatch.down(nullptr, mb_right, 0, x, y);
        EXPECT_TRUE(tool.in_dialog());
        return false;
    };
    view.dispatch.move(nullptr, 0, x, y);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    view.dispatch.move(nullptr, 0, x2, y2);
    view.dispatch.down(nullptr, mb_left, 0, x2, y2);
    view.dispatch.click(nullptr);
    EXPECT_EQ(dialogs.obstacle_calls, 1);
    EXPECT_FALSE(tool.in_dialog());
    EXPECT_EQ(tool.state(), mouse_main_std_add::inactive) << "Cancel returns to neutral mode";
    EXPECT_EQ(tool.ghost(), nullptr);
    EXPECT_EQ(count_of(view.space->get_toplevel_objects(), zel::BOX_OBSTACLE_CLASS_ID), 0);
    EXPECT_EQ(view.snapshots, 0);
}

TEST(placing_tool, leaving_the_tool_while_its_dialog_is_open_places_nothing)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_add_obstacle tool(view, dialogs);
    tool.start_placing(std::make_unique<zel::box_obstacle>(nullptr), false, false, true);
    view.install(&tool);
    dialogs.answer = [&](zel::placebox& ghost) {
        view.neutral_mode();
        EXPECT_EQ(ghost.get_object_space(), view.space.get()) << "the dialog's ghost stays while it is open";
        return true;
    };
    auto [x, y] = view.pixel_of(vector3<double>(10000, 0, 10000));
    auto [x2, y2] = view.pixel_of(vector3<double>(15000, 0, 14000));
    view.dispatch.move(nullptr, 0, x, y);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    view.dispatch.move(nullptr, 0, x2, y2);
    view.dispatch.down(nullptr, mb_left, 0, x2, y2);
    view.dispatch.click(nullptr);
    EXPECT_EQ(tool.state(), mouse_main_std_add::inactive);
    EXPECT_EQ(tool.ghost(), nullptr);
    EXPECT_EQ(count_of(view.space->get_toplevel_objects(), zel::BOX_OBSTACLE_CLASS_ID), 0);
    EXPECT_EQ(view.snapshots, 0);
}

TEST(placing_tool, an_obstacle_measured_with_ok_is_placed_once)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_add_obstacle tool(view, dialogs);
    tool.start_placing(std::make_unique<zel::box_obstacle>(nullptr), false, false, true);
    view.install(&tool);
    auto [x, y] = view.pixel_of(vector3<double>(10000, 0, 10000));
    auto [x2, y2] = view.pixel_of(vector3<double>(15000, 0, 14000));
    view.dispatch.move(nullptr, 0, x, y);
    view.dispatch.down(nullptr, mb_left, 0, x, y);
    view.dispatch.click(nullptr);
    view.dispatch.move(nullptr, 0, x2, y2);
    view.dispatch.down(nullptr, mb_left, 0, x2, y2);
    view.dispatch.click(nullptr);
    EXPECT_EQ(dialogs.obstacle_calls, 1);
    EXPECT_EQ(count_of(view.space->get_toplevel_objects(), zel::BOX_OBSTACLE_CLASS_ID), 1);
    EXPECT_EQ(view.snapshots, 1);
    EXPECT_EQ(tool.state(), mouse_main_std_add::inactive);
}

TEST(placing_tool, footprints_dragged_backwards_turn_instead_of_growing_negative)
{
    struct row
    {
        vector3<int> size;
        vector3<int> turned;
        int rotation;
    };
    const row rows[] = {
        {{3000, 7, 1000}, {3000, 7, 1000}, 0},     {{3000, 7, -1000}, {-3000, 7, 1000}, 180},
        {{-1000, 7, 3000}, {-3000, 7, -1000}, 90}, {{1000, 7, 3000}, {3000, 7, -1000}, 270},
        {{-3000, 7, 3000}, {-3000, 7, -3000}, 90},
    };
    for (const row& r : rows) {
        footprint_turn t = turn_footprint(r.size);
        EXPECT_EQ(t.size, r.turned);
        EXPECT_EQ(t.rotation, r.rotation);
    }
}

TEST(placing_tool, a_wall_obstacle_turns_to_a_near_wall_and_keeps_it)
{
    scripted_view view;
    scripted_dialogs dialogs;
    mouse_main_add_wall_obstacle tool(view, dialogs);
    tool.start_placing(std::make_unique<zel::wall_obstacle>(nullptr), false, false, false);
    view.install(&tool);
    tool.ghost()->set_rotation(45);
    auto move_to = [&](double wx, double wz) {
        auto [x, y] = view.pixel_of(vector3<double>(wx, 0, wz));
        view.dispatch.move(nullptr, 0, x, y);
    };
    move_to(20000, 15000);
    EXPECT_EQ(tool.snapped_wall(), nullptr) << "far from every wall";
    EXPECT_EQ(tool.ghost()->get_rotation(), 45);
    move_to(20000, 300);
    ASSERT_EQ(tool.snapped_wall(), &view.wall("W1"));
    const int turned = (static_cast<int>(view.wall("W1").get_rotation()) + 270) % 360;
    EXPECT_EQ(tool.ghost()->get_rotation(), turned);
    EXPECT_EQ(tool.ghost()->get_position().y, 0);
    EXPECT_EQ(tool.ghost()->get_size().y, 25000) << "as high as the room";
    EXPECT_EQ(std::abs(tool.ghost()->get_size().z), 1000);
}

} // namespace tests_Main_interaction_placing_tool_test
