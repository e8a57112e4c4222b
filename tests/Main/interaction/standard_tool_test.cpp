// The standard tool on a scripted view: hover and status, the cursor table,
// deleting with the delete modifier, the right-click menus and one undo
// snapshot per drag.
#include "Main/interaction/room_drags.h"
#include "Main/interaction/standard_tool.h"
#include "modelbase/space/wall.h"
#include "modelbase/ui_constants.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

namespace tests_Main_interaction_standard_tool_test {

using namespace interactiontest;

// The view and both drag handlers come before the tool because its constructor takes them. The
// tool under test is also the view's standard tool, so ending another tool would lead back here.
struct standard_tool : ::testing::Test
{
    scripted_view view;
    wall_drag_handler wall_drag{view};
    guide_drag_handler guide_drag{view};
    mouse_main_standard tool{view, wall_drag, guide_drag};

    void SetUp() override
    {
        view.standard = &tool;
        view.install(&tool);
    }
    void move(int x, int y, shift_state shift = 0) { view.dispatch.move(nullptr, shift, x, y); }
    void down(int x, int y, mouse_button b = mb_left, shift_state shift = 0) { view.dispatch.down(nullptr, b, shift, x, y); }
    void up(int x, int y, mouse_button b = mb_left) { view.dispatch.up(nullptr, b, 0, x, y); }
    // A pixel over the floor, away from the walls' bands.
    std::pair<int, int> floor_pixel() { return view.pixel_of({20000, 0, 15000}); }
};

TEST_F(standard_tool, empty_floor_in_the_plan_view_shows_its_coordinates_in_millimetres)
{
    // Ten units make a millimetre and the rest is cut off towards zero: 12345 gives 1234, -678
    // gives -67, and -5 gives 0 without a minus sign.
    EXPECT_EQ(plan_coordinates_text({12345, 0, -678}), "(1234,-67)");
    EXPECT_EQ(plan_coordinates_text({-5, 0, 9}), "(0,0)");

    const auto [x, y] = floor_pixel();
    move(x, y);
    // The expected text is worked out from the pixel, not from the point passed to pixel_of, since
    // a whole pixel need not map back to exactly that point.
    EXPECT_EQ(view.status[1], plan_coordinates_text(view.world_of(x, y)));
    EXPECT_EQ(view.status[0], "");
    EXPECT_EQ(view.cursor, UI::cursors::cur_select);
}

TEST_F(standard_tool, an_object_hovered_twice_is_reported_once)
{
    test_item* item = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    item->status = "60 x 50 cm";
    const auto [x, y] = floor_pixel();
    view.script_hits(x, y, {hit(*item, 1, 2)});
    move(x, y);
    // The second move finds the same object, so it must neither write the status again nor select
    // the object a second time.
    move(x, y);
    EXPECT_EQ(view.status_writes[0], 1);
    EXPECT_EQ(view.status[0], "cabinet");
    EXPECT_EQ(view.status[1], "60 x 50 cm");
    EXPECT_EQ(view.hint, "cabinet: 60 x 50 cm");
    EXPECT_EQ(item->selects, 1);
    EXPECT_EQ(view.space->hover_object, item);

    // Emptying the pixel's hits simulates leaving the object without moving the pointer. The tool
    // has to deselect the old object and clear the hover in the space.
    view.script_hits(x, y, {});
    move(x, y);
    EXPECT_EQ(item->deselects, 1);
    EXPECT_EQ(view.space->hover_object, nullptr);
    EXPECT_EQ(view.status[0], "");
}

// Each move sets each status panel's text at most once, and a text that
// stays is never changed in between (a change lays out the status bar and
// composes the window again).
TEST_F(standard_tool, a_move_changes_each_status_text_at_most_once_and_only_when_it_differs)
{
    test_item* item = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    item->status = "60 x 50 cm";
    const auto [fx, fy] = floor_pixel();
    const std::pair<int, int> other_floor = view.pixel_of({30000, 0, 25000});
    // This point lies inside the cabinet's footprint, but what counts as hit is the scripted list
    // for that exact pixel.
    const auto [ox, oy] = view.pixel_of({12000, 0, 12000});
    view.script_hits(ox, oy, {hit(*item, 1, 2)});
    // The rows build on each other: each count depends on the text the row before left behind. The
    // first floor move changes nothing on panel 0, which is already empty, while the move back
    // from the cabinet has to clear the name.
    const struct
    {
        const char* step;
        int x, y;
        int changes0, changes1; // the changes the move makes on each panel
    } moves[] = {
        {"onto the floor", fx, fy, 0, 1},
        {"the same floor point", fx, fy, 0, 0},
        {"another floor point", other_floor.first, other_floor.second, 0, 1},
        {"onto the cabinet", ox, oy, 1, 1},
        {"the cabinet again", ox, oy, 0, 0},
        {"back onto the floor", fx, fy, 1, 1},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.step);
        // The counters run on through the whole test, so each step is judged by the difference
        // from its own starting value.
        const int before0 = view.status_changes[0];
        const int before1 = view.status_changes[1];
        move(m.x, m.y);
        EXPECT_EQ(view.status_changes[0] - before0, m.changes0);
        EXPECT_EQ(view.status_changes[1] - before1, m.changes1);
    }
    EXPECT_EQ(view.status[1], plan_coordinates_text(view.world_of(fx, fy)));
}

// A move asks the view to be drawn anew only when what the view shows
// changes: the hovered object, the marked guide. Over the same object or
// over empty floor it asks nothing (the window would draw and compose the
// same picture again); each move of a drag asks.
TEST_F(standard_tool, a_move_asks_for_a_redraw_only_when_what_the_view_shows_changes)
{
    test_item* item = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    const auto [fx, fy] = floor_pixel();
    const auto [ax, ay] = view.pixel_of({30000, 0, 25000});
    const auto [ox, oy] = view.pixel_of({12000, 0, 12000});
    view.script_hits(ox, oy, {hit(*item, 1, 2)});
    view.space->add_guide(zel::GUIDE_AXIS_Z, 8000);
    // At x 25000 the guide's pixel is clear of the cabinet, which ends at 16000, so the marked
    // guide is the one thing that can cause the redraw there.
    const auto [gx, gy] = view.pixel_of({25000, 0, 8000});
    const struct
    {
        const char* step;
        int x, y;
        bool redraws;
    } moves[] = {
        {"onto the floor", fx, fy, false},
        {"the same floor point", fx, fy, false},
        {"another floor point", ax, ay, false},
        {"onto the cabinet", ox, oy, true},
        {"the cabinet again", ox, oy, false},
        {"a pixel on over the cabinet", ox + 1, oy, false},
        {"back onto the floor", fx, fy, true},
        {"onto the guide", gx, gy, true},
        {"along the guide", gx + 3, gy, false},
        {"off the guide", ax, ay, true},
    };
    // Hits are scripted per pixel, so the neighbouring pixel needs its own entry for the cabinet
    // to stay under the pointer.
    view.script_hits(ox + 1, oy, {hit(*item, 1, 2)});
    for (const auto& m : moves) {
        SCOPED_TRACE(m.step);
        // The view can be asked for a redraw in two ways. The sum catches either one, so the table
        // does not depend on which of them the tool uses.
        const int before = view.needs_refresh + view.refreshes;
        move(m.x, m.y);
        EXPECT_EQ(view.needs_refresh + view.refreshes > before, m.redraws);
    }

    // A drag differs from hovering: the pixels it passes have no hits scripted, yet each move must
    // ask for a redraw.
    recording_drag drag;
    item->drag = &drag;
    view.mode = 2;
    view.script_hits(10, 10, {hit(*item, 1, 2)});
    down(10, 10);
    ASSERT_TRUE(tool.is_dragging());
    for (int step = 1; step <= 3; ++step) {
        const int before = view.needs_refresh;
        move(10 + step, 10);
        EXPECT_GT(view.needs_refresh, before) << "drag move " << step;
    }
    // The release ends the drag while the local handler still exists.
    up(13, 10);
}

// A part whose message is its name (a shelf says only "22mm construction
// shelf") is named once: on the status line and in the hint.
TEST_F(standard_tool, a_part_whose_message_is_its_name_is_named_once)
{
    test_item* item = view.add_item("22mm construction shelf", {10000, 0, 10000}, {6000, 20000, 5000});
    // With the message equal to the name, the second panel stays empty and the hint drops its
    // usual "name: message" form.
    item->status = "22mm construction shelf";
    const auto [x, y] = floor_pixel();
    view.script_hits(x, y, {hit(*item, 1, 2)});
    move(x, y);
    EXPECT_EQ(view.status[0], "22mm construction shelf");
    EXPECT_EQ(view.status[1], "");
    EXPECT_EQ(view.hint, "22mm construction shelf");
}

TEST_F(standard_tool, the_cursor_follows_what_lies_under_the_pointer)
{
    recording_drag drag;
    test_item* draggable = view.add_item("draggable", {10000, 0, 10000}, {6000, 20000, 5000});
    draggable->drag = &drag;
    test_item* fixed = view.add_item("fixed", {10000, 0, 10000}, {6000, 20000, 5000});
    fixed->set_flag(zel::FLAG_NO_DELETE);
    const auto [fx, fy] = floor_pixel();
    const auto [wx, wy] = view.pixel_of({20000, 0, 300});
    // The guide's value is taken back from a pixel 100 rows from the floor point, so the pointer
    // meets it there while the cases at the floor point stay clear of it.
    const int guide_z = static_cast<int>(std::lround(view.world_of(fx, fy + 100).z));
    view.space->add_guide(zel::GUIDE_AXIS_Z, guide_z);

    struct cursor_case
    {
        const char* what;
        int mode;
        shift_state shift;
        test_item* under;
        bool over_wall;
        bool over_guide;
        const char* cursor;
    };
    // The delete modifiers win over dragging: in the design view the same object shows the move
    // cursor without a key and the delete cursor with Alt or Shift. In the floor plan Alt offers
    // deletion for a guide but not for an object, and there the move cursor disappears as well.
    const cursor_case cases[] = {
        {"floor plan, empty floor", 0, 0, nullptr, false, false, UI::cursors::cur_select},
        {"floor plan, wall seen straight down", 0, 0, nullptr, true, false, UI::cursors::cur_move},
        {"floor plan, object with a drag handler", 0, 0, draggable, false, false, UI::cursors::cur_move},
        {"design, object without drag handler", 2, 0, fixed, false, false, UI::cursors::cur_select},
        {"design, object with a drag handler", 2, 0, draggable, false, false, UI::cursors::cur_move},
        {"design, Alt over a deletable object", 2, ss_alt, draggable, false, false, UI::cursors::cur_delete},
        {"design, Shift over a deletable object", 2, ss_shift, draggable, false, false, UI::cursors::cur_delete},
        {"design, Alt over a no-delete object", 2, ss_alt, fixed, false, false, UI::cursors::cur_select},
        {"floor plan, Alt over an object", 0, ss_alt, draggable, false, false, UI::cursors::cur_select},
        {"floor plan, Alt over a guide", 0, ss_alt, nullptr, false, true, UI::cursors::cur_delete},
    };
    for (const cursor_case& c : cases) {
        view.mode = c.mode;
        int x = c.over_wall ? wx : fx;
        // The wall is tested first, then the guide; a row with neither flag uses the plain floor
        // point.
        int y = c.over_wall ? wy : c.over_guide ? fy + 100 : fy;
        view.script_hits(x, y, c.under ? std::vector<intersection>{hit(*c.under, 1, 2)} : std::vector<intersection>{});
        move(x, y, c.shift);
        EXPECT_EQ(view.cursor, c.cursor) << c.what;
        // The hits are removed again so that an object from one row cannot linger at its pixel in
        // a later one.
        view.script_hits(x, y, {});
    }
}

TEST_F(standard_tool, delete_with_a_refusing_parent_beeps_once_and_still_requests_undo)
{
    view.mode = 2;
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    test_item* shelf = view.add_item("shelf", {0, 5000, 0}, {6000, 190, 5000}, cabinet);
    // The id is copied while the shelf exists, because after a successful delete the pointer can
    // no longer be used to ask for it.
    const std::string shelf_id = shelf->get_id();
    cabinet->refuse_delete = true;
    view.script_hits(10, 10, {hit(*shelf, 1, 2)});
    // The parent refuses, so the shelf stays and one beep sounds, but the undo request is made all
    // the same.
    down(10, 10, mb_left, ss_alt);
    EXPECT_EQ(view.warning_beeps, 1);
    EXPECT_EQ(view.undo_requests, 1);
    EXPECT_EQ(view.space->find_object(shelf_id), shelf);

    cabinet->refuse_delete = false;
    // Shift deletes just as Alt does. With the parent now agreeing, the beep count stays at 1 and
    // the undo requests rise to 2.
    down(10, 10, mb_left, ss_shift);
    EXPECT_EQ(view.warning_beeps, 1);
    EXPECT_EQ(view.undo_requests, 2);
    EXPECT_EQ(view.space->find_object(shelf_id), nullptr);
    EXPECT_EQ(view.snapshots, 0) << "a delete is no drag";
}

TEST_F(standard_tool, deleting_the_hovered_object_leaves_no_hover_behind)
{
    view.mode = 2;
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    view.script_hits(10, 10, {hit(*cabinet, 1, 2)});
    // The hover has to be set before the delete, otherwise the test could not show that deleting
    // clears it.
    move(10, 10);
    ASSERT_EQ(view.space->hover_object, cabinet);
    const std::string id = cabinet->get_id();
    down(10, 10, mb_left, ss_alt);
    EXPECT_EQ(view.space->find_object(id), nullptr);
    EXPECT_EQ(view.space->hover_object, nullptr);
    // The scripted hit was made from the cabinet, so it must go before the pointer moves again.
    view.script_hits(10, 10, {});
    move(12, 10); // would touch the freed object if the hover had kept it
    EXPECT_EQ(view.undo_requests, 1);
}

TEST_F(standard_tool, delete_over_a_guide_removes_it)
{
    const auto [x, y] = floor_pixel();
    // Rounding the pixel's own world position puts the guide right under the pointer.
    const int guide_z = static_cast<int>(std::lround(view.world_of(x, y).z));
    view.space->add_guide(zel::GUIDE_AXIS_Z, guide_z);
    down(x, y, mb_left, ss_alt);
    EXPECT_TRUE(view.space->get_guides(zel::GUIDE_AXIS_Z).empty());
    EXPECT_EQ(view.undo_requests, 1);
}

TEST_F(standard_tool, right_click_opens_the_guide_then_the_object_then_the_remark_menu)
{
    const auto [x, y] = floor_pixel();
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    zel::remark r;
    const int index = view.space->add_remark(r);
    // The hit shape is a separate box that shares its owner id with the remark's shape. That id is
    // what links a hit to its remark.
    primitives::box remark_shape;
    remark_shape.set_owner_id(view.space->get_remark(index).get_shape().get_owner_id());
    const int guide_z = static_cast<int>(std::lround(view.world_of(x, y).z));

    // Guide and cabinet lie under the same pixel, and the guide's menu opens. Once the guide is
    // removed, the same click reaches the cabinet.
    view.space->add_guide(zel::GUIDE_AXIS_Z, guide_z);
    view.script_hits(x, y, {hit(*cabinet, 1, 2)});
    down(x, y, mb_right);
    view.space->remove_guide(zel::GUIDE_AXIS_Z, guide_z);
    down(x, y, mb_right);
    view.script_hits(x, y, {hit(remark_shape, 1, 2)});
    down(x, y, mb_right);
    // Leaving the remark for empty floor leaves no remark menu behind.
    view.script_hits(x, y, {});
    down(x, y, mb_right);
    down(x, y, mb_middle);
    // Five presses give exactly three menus: the right click on empty floor and the middle button
    // add none. The 3 in the first entry is the z axis.
    EXPECT_EQ(view.menus, (std::vector<std::string>{"guide 3 " + std::to_string(guide_z), "object " + cabinet->get_id(),
                                                    "remark " + std::to_string(index)}));
}

TEST_F(standard_tool, a_wall_drag_in_the_plan_view_is_one_undo_step)
{
    zel::wall& w1 = view.wall("W1");
    // A point 30 mm from the wall's line is close enough to grab W1, without any scripted hit.
    const auto [x, y] = view.pixel_of({20000, 0, 300});
    move(x, y);
    down(x, y);
    ASSERT_TRUE(tool.is_dragging());
    EXPECT_EQ(tool.current_drag_handler(), &wall_drag);
    // Five moves of 4 pixels each make one drag, so a snapshot taken per move would show up as
    // five.
    for (int step = 1; step <= 5; ++step) {
        move(x, y + 4 * step);
    }
    up(x, y + 20, mb_right);
    EXPECT_TRUE(tool.is_dragging()) << "a right release does not end the drag";
    up(x, y + 20);
    EXPECT_FALSE(tool.is_dragging());
    EXPECT_EQ(view.snapshots, 1);
    // W1 started at z 0, so a different value proves that the drag moved the wall itself.
    EXPECT_NE(w1.get_position().z, 0);
    EXPECT_EQ(w1.get_position().z % 100, 0) << "walls move in steps of 10 mm";
}

TEST_F(standard_tool, an_object_drag_goes_through_its_handler_without_hovering)
{
    view.mode = 2;
    recording_drag drag;
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    test_item* other = view.add_item("other", {0, 0, 0}, {100, 100, 100});
    view.script_hits(10, 10, {hit(*cabinet, 1, 2)});
    // The drag passes over this second object, which would be selected if hovering went on during
    // a drag.
    view.script_hits(20, 10, {hit(*other, 1, 2)});
    down(10, 10);
    EXPECT_FALSE(tool.is_dragging()) << "no handler, no drag";
    cabinet->drag = &drag;
    down(10, 10);
    move(20, 10);
    move(30, 10);
    up(30, 10);
    // The handler sees one begin, one drag_to per move and one end. The earlier press without a
    // handler left no trace in it.
    EXPECT_EQ(drag.calls, (std::vector<std::string>{"begin", "drag_to", "drag_to", "end"}));
    EXPECT_EQ(drag.object, cabinet);
    EXPECT_EQ(other->selects, 0) << "no hover during a drag";
    EXPECT_EQ(view.snapshots, 1);
    // A double click after the drag must not add another undo step.
    view.dispatch.double_click(nullptr);
    EXPECT_EQ(view.snapshots, 1);
}

TEST_F(standard_tool, a_mouse_move_picks_the_view_once)
{
    test_item* cabinet = view.add_item("cabinet", {10000, 0, 10000}, {6000, 20000, 5000});
    const auto [x, y] = floor_pixel();
    // Both view modes are checked, with and without an object under the pointer, since each
    // combination could take its own route to a pick.
    for (int mode : {0, 2}) {
        view.mode = mode;
        for (bool over_cabinet : {true, false}) {
            view.script_hits(x, y, over_cabinet ? std::vector<intersection>{hit(*cabinet, 1, 2)} : std::vector<intersection>{});
            // Clearing the count leaves the picks of the one move that follows.
            view.picks = 0;
            move(x, y);
            EXPECT_EQ(view.picks, 1) << "view mode " << mode << (over_cabinet ? ", over the cabinet" : ", over the floor");
            EXPECT_EQ(view.space->hover_object, over_cabinet ? cabinet : nullptr);
        }
    }
}

TEST_F(standard_tool, leaving_the_tool_makes_it_the_default)
{
    mouse_default other;
    // Installing another handler pushes the tool out, and the view then remembers the one that
    // left as its default.
    view.install(&other);
    EXPECT_EQ(view.default_tool, &tool);
    view.dispatch.close(); // before the local tool goes
}

} // namespace tests_Main_interaction_standard_tool_test
