// The door-system tool and the wall-attachment tool driven as the program
// drives them: installed through the host, mouse events in view pixels of a
// view looking straight down on the room, the measuring wizard and the
// wall-attachment dialog as doubles, and the builder's build operations as a
// recording double.
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/assembly/doors_mouse_tools.h"
#include "catalogue/doors/assembly/snap_visitors.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/part_base/refusal_beep.h"
#include "door_view_host.h"
#include "graphics/projection.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/placebox.h"
#include "snap_room.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace catalogue_doors_mouse_tools_test {

using namespace zel::doors;
using door_system = zel::doors::system;
using snap_room::expect_near;

using tools_host = door_view_host::tool_host;

// Stands in for the geometry and building work: it counts calls, keeps the arguments and gives
// back answers set by the test. The tools still receive real objects in the real object space, so
// what they do with the result can be checked.
class recording_operations : public builder_operations
{
public:
    // Answers no and leaves the record untouched, as does the obstacle version below, so no snap
    // in these tests comes from a line running parallel to a wall or an obstacle.
    bool wall_runs_parallel(const plan_point&, const plan_point&, const zel::wall&, double, double,
                            wall_snap_params&) override
    {
        return false;
    }
    bool obstacle_side_runs_parallel(const plan_point&, const plan_point&, const zel::wall_obstacle&, double, double,
                                     wall_snap_params&) override
    {
        return false;
    }
    bool get_attachment_point(const plan_point&, const plan_point&, wall_snap_params&, plan_point& p) override
    {
        // The point is written even when the answer is false; a caller must go by the return value
        // and not by the point.
        p = attachment_point;
        return attachment_point_found;
    }
    void update_preview(zel::object_space&, zel::sloped_object&) override { ++previews; }
    bool preview_has_error(zel::object_space&, zel::sloped_object&) override { return preview_error; }
    // The new system has no parent and goes straight into the space, which is what lets the
    // fixture's count of top-level systems see it.
    door_system* build_system(zel::object_space& space, bool analyse) override
    {
        ++builds;
        analysed = analyse;
        auto* s = new door_system(nullptr);
        space.add_object(s);
        return s;
    }
    wall_attachment* create_wall_attachment(const wall_snap_params& record, const plan_point&, const plan_point&,
                                            int depth, int tracks, zel::object_space& space) override
    {
        ++created;
        // Kept as a copy, so the test can still read the record after the tool has finished with
        // its own.
        created_record = record;
        created_depth = depth;
        created_tracks = tracks;
        // A real attachment with a width of its own. Tests read that width from the object instead
        // of assuming a number.
        auto* a = new straight_aluminum_wall_attachment(nullptr);
        space.add_object(a);
        return a;
    }

    bool attachment_point_found = true;
    plan_point attachment_point{0.0, 650.0};
    bool preview_error = false;
    int previews = 0;
    int builds = 0;
    bool analysed = false;
    int created = 0;
    wall_snap_params created_record;
    int created_depth = 0;
    int created_tracks = 0;
};

// The host, builder, operations, wizard, dialog and beep are reached through global functions.
// Whatever a test installs there points into this fixture and must be taken out again before the
// fixture goes.
struct tools : ::testing::Test
{
    void SetUp() override
    {
        host.space = &room.space;
        set_doors_tools_host(&host);
        set_builder_operations(&ops);
        get_system_builder()->set_factory(&room.style);
        // The setter returns the beep that was in place, which is kept for TearDown. The new one
        // uses this fixture and must not outlive it.
        previous_beep = zel::set_refusal_beep([this] { ++beeps; });
    }
    void TearDown() override
    {
        // Goes first, while the host, the room and the operations are still installed, because a
        // tool that is taken away lets go of its preview in the room's space.
        host.set_mouse_handler(nullptr);
        set_system_measure_wizard(nullptr);
        set_wall_attachment_dialog(nullptr);
        set_builder_operations(nullptr);
        set_doors_tools_host(nullptr);
        get_system_builder()->set_factory(nullptr);
        // The builder is shared by all tests and its sides can point to walls of this room, so
        // both are overwritten with empty ends.
        get_system_builder()->set_side(0, wall_space_end());
        get_system_builder()->set_side(1, wall_space_end());
        zel::set_refusal_beep(previous_beep);
    }

    // The view pixel over the plan point.
    std::pair<int, int> pixel(const plan_point& p)
    {
        // The position is rounded to a whole pixel, so a tool that turns it back into a plan point
        // may land slightly off. That is why free positions are compared with a tolerance, and
        // snapped ones exactly or nearly so.
        const vector3<double> v = project(expand(p), host.view_camera, host.view_projector);
        return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
    }
    void move(mouse_handler& tool, const plan_point& p)
    {
        const auto [x, y] = pixel(p);
        tool.mouse_move(nullptr, 0, x, y);
    }
    // Sends the press alone, with neither a move nor a release. What the tool has under the mouse
    // comes from the moves made before, so tests move to a point before they first click there.
    void click(mouse_handler& tool, const plan_point& p, mouse_button button = mb_left)
    {
        const auto [x, y] = pixel(p);
        tool.mouse_down(nullptr, button, 0, x, y);
    }
    // Counts the wizard's calls and answers the result.
    void wizard_answers(int result)
    {
        // The checks inside run at the moment of the call: the wizard has to get the shared
        // builder and the tool's current preview, so the preview must still exist while the wizard
        // is open.
        set_system_measure_wizard([this, result](system_builder2& b, zel::placebox& preview) {
            ++wizard_calls;
            EXPECT_EQ(&b, get_system_builder());
            EXPECT_EQ(&preview, get_doors_mouse_handler().get_preview());
            return result;
        });
    }
    // Counts door systems without a parent only; a system nested in another object is left out.
    int systems() const
    {
        int n = 0;
        for (const auto& entry : room.space.get_objects()) {
            n += dynamic_cast<door_system*>(entry.second) && !entry.second->get_parent() ? 1 : 0;
        }
        return n;
    }

    // Declared before the host, which keeps a pointer to its space, so the room is destroyed after
    // the host.
    snap_room::room room;
    tools_host host;
    recording_operations ops;
    int wizard_calls = 0;
    int beeps = 0;
    std::function<void()> previous_beep;
};

TEST_F(tools, start_door_measuring_and_start_place_wall_attachment_install_their_tools_through_the_host)
{
    start_door_measuring();
    EXPECT_EQ(host.current, &get_doors_mouse_handler());
    // ASSERT and not EXPECT, because the next lines follow the pointer.
    ASSERT_NE(get_doors_mouse_handler().get_preview(), nullptr);
    EXPECT_EQ(get_doors_mouse_handler().get_preview()->get_object_space(), &room.space);
    EXPECT_EQ(get_doors_mouse_handler().get_preview()->get_size(), vector3<int>(900, 900, 900));
    start_place_wall_attachment();
    EXPECT_EQ(host.current, &get_wall_attachment_mouse_handler());
    EXPECT_EQ(get_doors_mouse_handler().get_preview(), nullptr) << "the replaced tool let its preview go";
    ASSERT_NE(get_wall_attachment_mouse_handler().get_preview(), nullptr);
}

TEST_F(tools, before_the_first_click_the_start_follows_the_mouse_and_the_preview_stands_centred_on_it)
{
    start_door_measuring();
    doors_mouse_handler& tool = get_doors_mouse_handler();
    system_builder2& builder = *get_system_builder();
    // The value 3 is planted on the end side. Finding 6 there after the move proves that the tool
    // reset it, where an untouched side could have been empty all along.
    wall_space_end marker;
    marker.kind = 3;
    builder.set_side(1, marker);
    move(tool, plan_point(12000, 300));
    EXPECT_EQ(tool.get_handler(), get_wall_snap_handler());
    EXPECT_EQ(builder.get_side(0).kind, 0);
    EXPECT_EQ(builder.get_side(1).kind, 6) << "reset on every move before the start";
    const plan_point start = builder.get_end_point(0);
    EXPECT_NEAR(start[0], 12000, 50);
    // The mouse is 300 away from the wall, but the start is pulled onto it, so this coordinate is
    // exact while the one along the wall keeps the pixel tolerance.
    EXPECT_DOUBLE_EQ(start[1], 0.0) << "on the wall";
    // The box of side 900 turned into the room stands from x - 450 to x + 450.
    const zel::placebox& preview = *tool.get_preview();
    EXPECT_EQ(preview.get_position(), round_vector(expand(start + plan_point(450, 0))));
    EXPECT_DOUBLE_EQ(preview.get_rotation(), -90.0);
    // Over the empty middle: a free start at the mouse.
    move(tool, plan_point(20000, 15000));
    EXPECT_EQ(tool.get_handler(), get_free_snap_handler());
    EXPECT_EQ(builder.get_side(0).kind, 6);
    EXPECT_FALSE(tool.is_started());
}

// Move, click, move, click and the wizard's answer.
TEST_F(tools, the_second_click_builds_one_system_in_one_undo_step_only_on_ok_without_preview_error)
{
    // Only answer 1 together with a preview free of errors builds. In the last row the wizard is
    // still asked and agrees, yet the preview error stops the build.
    const struct
    {
        int answer;
        bool preview_error;
        int builds;
    } cases[] = {{1, false, 1}, {2, false, 0}, {0, false, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.preview_error ? " error" : ""));
        // Assigning a fresh value clears the counters but keeps the object at its address, so the
        // pointer given to the builder in SetUp stays good.
        ops = recording_operations();
        ops.preview_error = c.preview_error;
        host.neutral = host.undos = wizard_calls = 0;
        wizard_answers(c.answer);
        // The room is shared by all rows and keeps the system built in the first one, so each row
        // is compared with its own starting count.
        const int before = systems();
        start_door_measuring();
        doors_mouse_handler& tool = get_doors_mouse_handler();
        move(tool, plan_point(12000, 300));
        click(tool, plan_point(12000, 300));
        EXPECT_TRUE(tool.is_started());
        move(tool, plan_point(12000, 20000));
        const plan_point start = get_system_builder()->get_end_point(0);
        const plan_point end = get_system_builder()->get_end_point(1);
        EXPECT_DOUBLE_EQ(end[0], start[0]) << "drawn at right angles to the wall";
        EXPECT_NEAR(end[1], 20000, 50);
        EXPECT_EQ(get_system_builder()->get_side(1).kind, 6) << "nothing at the end";
        // Two moves were made but only the one after the first click counts, as there is no line
        // to preview until the start is fixed.
        EXPECT_EQ(ops.previews, 1);
        EXPECT_EQ(tool.get_preview()->get_error_state() != 0, c.preview_error);
        click(tool, plan_point(12000, 20000));
        EXPECT_EQ(wizard_calls, 1);
        EXPECT_EQ(ops.builds, c.builds);
        EXPECT_EQ(systems(), before + c.builds);
        // An undo step is expected exactly where a system is built; a refused or cancelled run
        // must not leave an empty one.
        EXPECT_EQ(host.undos, c.builds);
        if (c.builds) {
            EXPECT_TRUE(ops.analysed);
        }
        EXPECT_EQ(host.neutral, 1) << "the tool ends in every case";
        EXPECT_EQ(host.current, nullptr);
        EXPECT_FALSE(tool.is_started()) << "the next system needs a new start";
        EXPECT_EQ(tool.get_preview(), nullptr);
    }
}

TEST_F(tools, a_right_click_ends_the_tool_without_building)
{
    // The wizard would answer 1, so if the right click reached it by mistake a system would be
    // built and the checks below would fail.
    wizard_answers(1);
    start_door_measuring();
    doors_mouse_handler& tool = get_doors_mouse_handler();
    move(tool, plan_point(12000, 300));
    click(tool, plan_point(12000, 300));
    move(tool, plan_point(12000, 20000));
    click(tool, plan_point(12000, 20000), mb_right);
    EXPECT_EQ(wizard_calls, 0);
    EXPECT_EQ(ops.builds, 0);
    EXPECT_EQ(host.undos, 0);
    EXPECT_EQ(host.neutral, 1);
}

// What the end search found on an earlier move must not stay when the end
// moves to a target without an end record.
TEST_F(tools, the_end_record_of_an_earlier_move_is_reset_before_each_end_search)
{
    // The guide gives the end something to snap to that is no wall, in the middle of the way to
    // the far wall.
    room.space.add_guide(zel::GUIDE_AXIS_Z, 20000);
    start_door_measuring();
    doors_mouse_handler& tool = get_doors_mouse_handler();
    move(tool, plan_point(12000, 300));
    click(tool, plan_point(12000, 300));
    move(tool, plan_point(12000, 29500));
    // First makes sure that the end search really stored a wall. Without that the final check for
    // 6 would prove nothing.
    ASSERT_EQ(get_system_builder()->get_side(1).kind, 0);
    EXPECT_EQ(get_system_builder()->get_side(1).wall.m_wall, room.wall("W3"));
    move(tool, plan_point(12000, 19800));
    // The mouse is at 19800, 200 short of the guide, and the end jumps to 20000. The tolerance is
    // tiny because the value comes from the guide and not from a pixel.
    EXPECT_NEAR(get_system_builder()->get_end_point(1)[1], 20000, 1e-6) << "the guide ends the line";
    EXPECT_EQ(get_system_builder()->get_side(1).kind, 6);
}

// ---- Wall-attachment tool ----

struct attachment_tool : tools
{
    void SetUp() override
    {
        tools::SetUp();
        // The system starts at 520 and is 20000 wide, so its far end lies at 20520; the fitting
        // check further down relies on that end staying put.
        s = room.add_system(520, 20000, 2, false);
        target = new straight_wall_attachment(nullptr);
        room.space.add_object(target);
        target->set_wall(room.wall("W4"));
        // The link is set in both directions, here from the attachment to the system and below
        // from the system to the attachment. The tool finds the system through the first and the
        // tests read the result through the second.
        target->set_system(s);
        target->set_position(vector3<int>(0, 0, 0));
        s->set_wall_attachment(false, target);
        set_wall_attachment_dialog([this](wall_snap_params& wall_end) {
            ++dialog_calls;
            // Copied before the choice is written, so the tests see the record as the tool passed
            // it. The choice goes back to the tool through the reference.
            shown = wall_end;
            wall_end.m_attachment = attachment_chosen;
            return answer;
        });
    }
    int attachments() const
    {
        int n = 0;
        for (const auto& entry : room.space.get_objects()) {
            n += dynamic_cast<wall_attachment*>(entry.second) ? 1 : 0;
        }
        return n;
    }

    door_system* s = nullptr;
    straight_wall_attachment* target = nullptr;
    int dialog_calls = 0;
    wall_snap_params shown;
    // With these defaults the dialog is confirmed with an attachment chosen; a choice of 0 means
    // none, and an answer of 2 cancels.
    int attachment_chosen = 2;
    int answer = 1;
};

TEST_F(attachment_tool, ok_replaces_the_attachment_by_the_edited_one_and_fits_the_system_to_it)
{
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    move(tool, plan_point(260, 650));
    ASSERT_EQ(tool.get_target(), target);
    EXPECT_EQ(tool.get_preview()->get_position(), target->get_position());
    click(tool, plan_point(260, 650));
    EXPECT_EQ(dialog_calls, 1);
    EXPECT_EQ(shown.m_wall, room.wall("W4"));
    EXPECT_TRUE(shown.m_aligned_two_tracks) << "two tracks standing square";
    ASSERT_EQ(ops.created, 1);
    EXPECT_EQ(ops.created_depth, 1300);
    EXPECT_EQ(ops.created_tracks, 2);
    wall_attachment* replaced = s->get_wall_attachment(false);
    ASSERT_NE(replaced, nullptr);
    ASSERT_NE(replaced, static_cast<wall_attachment*>(target));
    EXPECT_EQ(replaced->get_system(), s);
    EXPECT_EQ(room.space.find_object(replaced->get_id()), replaced);
    // The new attachment at the wall is narrower: the system reaches its face.
    EXPECT_EQ(s->get_position().x, replaced->get_width());
    // The far end stays at 20520 while the near end moves to the new face. With a width of 120,
    // for example, the system would stand at 120 and be 20400 wide.
    EXPECT_EQ(s->get_width(), 20000 + 520 - replaced->get_width());
    EXPECT_EQ(attachments(), 1) << "the old one is gone";
    EXPECT_EQ(host.undos, 1);
    EXPECT_EQ(host.neutral, 1);
}

TEST_F(attachment_tool, unticking_the_attachment_removes_it_and_cancel_changes_nothing)
{
    // The dialog double writes its choice even when it cancels, so this half also shows that the
    // tool drops the edited record.
    answer = 2;
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    move(tool, plan_point(260, 650));
    click(tool, plan_point(260, 650));
    EXPECT_EQ(dialog_calls, 1);
    EXPECT_EQ(s->get_wall_attachment(false), target) << "cancelled";
    EXPECT_EQ(host.undos, 0);
    // Differs from the door-system tool, which ends whatever the wizard answers. Here only a
    // confirmed change ends the tool.
    EXPECT_EQ(host.current, &tool) << "the tool stays after a cancel";

    answer = 1;
    attachment_chosen = 0;
    // No move comes before this click, so the target picked earlier must have survived the cancel.
    click(tool, plan_point(260, 650));
    EXPECT_EQ(ops.created, 0);
    EXPECT_EQ(room.space.find_object("straight"), nullptr);
    // Tests the type and not for null, so the system is free to hold another kind of attachment on
    // that side.
    EXPECT_EQ(dynamic_cast<straight_wall_attachment*>(s->get_wall_attachment(false)), nullptr)
        << "the straight attachment is gone";
    EXPECT_EQ(host.undos, 1);
    EXPECT_EQ(host.neutral, 1);
}

TEST_F(attachment_tool, the_dialog_learns_whether_two_tracks_stand_square_to_the_nearest_degree)
{
    // The angle is rounded to a whole degree and must then be a multiple of 90: 89.6 becomes 90,
    // 89.4 becomes 89. The half is the delicate case: -179.5 has to become -179, so halves go
    // upwards; rounding away from zero would give -180 and a wrong yes.
    const struct
    {
        double rotation;
        bool aligned;
    } cases[] = {{89.6, true}, {89.4, false}, {-179.6, true}, {-179.5, false}, {0.4, true}, {45.0, false}};
    // Cancelling leaves the tool and the attachment in place, so all rows can run on one
    // installation.
    answer = 2;
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        s->set_rotation(c.rotation);
        move(tool, plan_point(260, 650));
        click(tool, plan_point(260, 650));
        EXPECT_EQ(shown.m_aligned_two_tracks, c.aligned);
    }
}

TEST_F(attachment_tool, an_attachment_whose_system_misses_its_wall_is_refused_without_a_dialog)
{
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    // Makes the attachment point search fail, which the tool answers with one beep in place of the
    // dialog.
    ops.attachment_point_found = false;
    move(tool, plan_point(260, 650));
    click(tool, plan_point(260, 650));
    EXPECT_EQ(dialog_calls, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(s->get_wall_attachment(false), target) << "nothing changed";
    EXPECT_EQ(host.undos, 0);
}

TEST_F(attachment_tool, an_attachment_without_system_is_passed_over_for_one_that_has_one)
{
    // An attachment whose system is gone lies nearer the mouse than the one in use.
    auto* orphan = new straight_wall_attachment(nullptr);
    room.space.add_object(orphan);
    orphan->set_wall(room.wall("W4"));
    orphan->set_position(vector3<int>(0, 0, 1400));
    answer = 2;
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    // Has to exist before the first move, since the message is expected once only and comes with
    // that move.
    zeltest::log_capture log;
    move(tool, plan_point(260, 2000));
    EXPECT_EQ(tool.get_target(), target);
    EXPECT_TRUE(log.contains("belongs to no door system")) << log.text();
    move(tool, plan_point(260, 2050));
    EXPECT_EQ(log.count("belongs to no door system"), 1) << "told once";
    click(tool, plan_point(260, 2050));
    EXPECT_EQ(dialog_calls, 1);
    EXPECT_EQ(room.space.find_object(orphan->get_id()), orphan) << "left as it is";

    // Alone near the mouse it is not picked, and a click does nothing.
    target->set_position(vector3<int>(0, 0, 20000));
    move(tool, plan_point(260, 2050));
    EXPECT_EQ(tool.get_target(), nullptr);
}

TEST_F(attachment_tool, side_boxes_and_attachments_beyond_200_mm_are_never_picked)
{
    // The link is cut on both sides before the delete, so the system keeps no pointer to the
    // deleted attachment. The fixture's pointer must not be used after this.
    s->set_wall_attachment(false, nullptr);
    target->set_system(nullptr);
    delete target;
    auto* box = new side_box_wall_attachment(nullptr);
    room.space.add_object(box);
    // The box stands where the straight attachment stood, and the mouse goes to the same point
    // that picks that one in the other tests, so its kind is what keeps it from being picked.
    box->set_position(vector3<int>(0, 0, 0));
    start_place_wall_attachment();
    wall_attachment_mouse_handler& tool = get_wall_attachment_mouse_handler();
    move(tool, plan_point(260, 650));
    EXPECT_EQ(tool.get_target(), nullptr);
    EXPECT_NEAR(tool.get_preview()->get_position().x, 260, 25) << "the preview follows the mouse";
    EXPECT_NEAR(tool.get_preview()->get_position().z, 650, 25);
    click(tool, plan_point(260, 650));
    EXPECT_EQ(dialog_calls, 0);
    // A click without a target neither opens the dialog nor ends the tool, so the user can go on
    // looking for an attachment.
    EXPECT_EQ(host.neutral, 0);
}

} // namespace catalogue_doors_mouse_tools_test
