// The door's dampers and stoppers: the line's widths for dampers, a sloped
// door's middle damper and damper guider, the first damper of a system
// chain making room above every door group of the chain, the sliding test,
// the track step to a neighbour, and the direction arrows and damper
// markers as the views get them.
#include "catalogue/data/plugin_settings.h"
#include "door_frame_fixture.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/box.h"

#include <gtest/gtest.h>

#include <memory>

namespace catalogue_doors_door_aids_test {

using door_frame_fixture::joined_systems;
using door_frame_fixture::test_system;
using zel::doors::door;

// Each test gets its own style files, there before any door is built in its body.
struct door_aids : ::testing::Test
{
    door_frame_fixture::test_style_files files;
};

// A door of the test style in a system of the test line, in no frame.
struct lone_door
{
    lone_door()
    {
        system.info = &line;
        d = style.build_door();
        system.add_child_object(d);
        // At 9000 the door is wide enough for every kind of damper, so a test can set them first
        // and lose them through a later change of size.
        d->set_size(vector3<int>(9000, 24000, 350));
    }
    catalogue_doubles::doors_info_double line;
    test_door_style::factory style;
    catalogue_doubles::system_double system;
    door* d = nullptr;
};

// The base line: one-sided dampers from 7500, both sides from 8340 (doors
// not of glass), a middle damper from 7540.
TEST_F(door_aids, dampers_go_when_the_door_becomes_narrower_than_the_line_allows)
{
    // With dampers on both sides the stricter width counts and both go together: at 8000 a single
    // left damper stays, but a pair is lost entirely. 7499 is just under the one-sided limit, and
    // 7500 is enough for a side damper but not for the middle one.
    const struct
    {
        bool left, right, middle;
        int width;
        bool left_after, right_after, middle_after;
    } cases[] = {
        {true, false, false, 7000, false, false, false},
        {true, false, false, 8000, true, false, false},
        {false, true, false, 7499, false, false, false},
        {true, true, false, 8000, false, false, false},
        {true, true, false, 8400, true, true, false},
        {false, false, true, 7500, false, false, false},
        {false, false, true, 7600, false, false, true},
    };
    for (const auto& c : cases) {
        lone_door door;
        door.d->set_damper(false, c.left);
        door.d->set_damper(true, c.right);
        door.d->set_middle_damper(c.middle);
        // The dampers are set while the door is still 9000 wide; the change of size is what takes
        // them away.
        door.d->set_size(vector3<int>(c.width, 24000, 350));
        EXPECT_EQ(door.d->has_damper(false), c.left_after) << c.width;
        EXPECT_EQ(door.d->has_damper(true), c.right_after) << c.width;
        EXPECT_EQ(door.d->has_middle_damper(), c.middle_after) << c.width;
    }
}

TEST_F(door_aids, a_sloped_door_loses_its_middle_damper_and_a_damper_under_the_slope_needs_a_guider)
{
    lone_door door;
    door.d->set_middle_damper(true);
    door.d->set_damper(false, true);
    door.d->set_size(vector3<int>(9100, 24000, 350));
    EXPECT_TRUE(door.d->has_middle_damper()) << "not sloped";
    EXPECT_FALSE(door.d->needs_damper_guider());
    // The slope is checked only after the next change of size. The sizes alternate between 9100
    // and 9000, so each call really changes the door.
    door.d->set_slope(0, zel::slope(2000, 3000));
    door.d->set_size(vector3<int>(9000, 24000, 350));
    EXPECT_FALSE(door.d->has_middle_damper());
    EXPECT_TRUE(door.d->needs_damper_guider()) << "the left damper under the left slope";
    EXPECT_TRUE(door.d->has_damper_on_slope(0));
    EXPECT_FALSE(door.d->has_damper_on_slope(1));

    lone_door right;
    // Here the damper is on the right and the slope on the left, so the damper is not under the
    // slope. What counts is how much straight width the slope leaves.
    right.d->set_damper(true, true);
    right.d->set_slope(0, zel::slope(2000, 3000));
    right.d->set_size(vector3<int>(9100, 24000, 350));
    // Straight 7100 less the right profile and the left one across the slope: above 4750.
    EXPECT_FALSE(right.d->needs_damper_guider());
    // The slope is 2000 wide and 3000 high, so 350 / sin is about 421. At 9100 there remain 7100 -
    // 350 - 421 = 6329; at 7500 it is 5500 - 350 - 421 = 4729, only just below 4750.
    right.d->set_size(vector3<int>(7500, 24000, 350));
    EXPECT_TRUE(right.d->needs_damper_guider()) << "5500 - 350 - 350 / sin: below 4750";
}

TEST_F(door_aids, the_first_damper_of_a_chain_makes_room_above_every_door_group_of_the_chain)
{
    test_system left(20000, 25000);
    left.group->create_doors(nullptr, -1);
    test_system right(20000, 25000);
    right.group->create_doors(nullptr, -1);
    auto link = std::make_unique<joined_systems>(left.system, right.system);
    // The height is read after the two systems are joined and before any damper is set, so the
    // difference of 100 comes from the damper alone.
    const int height = right.group->get_height();
    left.group->get_door(0)->set_damper(true, true);
    EXPECT_EQ(right.group->get_height(), height - 100) << "the neighbour's group too";
    EXPECT_EQ(left.group->get_height(), height - 100);
    // The number of recorded guider updates stands for the layouts done; if it stays the same, the
    // second damper caused none.
    const std::size_t layouts = catalogue_doubles::guider_updates().size();
    left.group->get_door(1)->set_damper(false, true);
    EXPECT_EQ(catalogue_doubles::guider_updates().size(), layouts) << "a second damper lays nothing out";
    link.reset();
}

TEST_F(door_aids, a_door_slides_past_a_neighbour_on_another_track_not_past_the_ends_or_a_stopper)
{
    test_system two(20000, 25000);
    two.group->create_doors(nullptr, -1);
    door* first = two.group->get_door(0);
    door* second = two.group->get_door(1);
    EXPECT_FALSE(first->can_slide(0)) << "the first door";
    EXPECT_TRUE(first->can_slide(1));
    EXPECT_TRUE(second->can_slide(0));
    EXPECT_FALSE(second->can_slide(1)) << "the last door";
    first->set_stopper(true, true);
    EXPECT_FALSE(first->can_slide(1));
    // The step is the neighbour's track less the door's own, so it is 1 one way and -1 the other.
    // The stopper set above does not change it: it blocks the sliding, not the tracks.
    EXPECT_EQ(first->get_track_step_to_neighbour(1, true), 1);
    EXPECT_EQ(second->get_track_step_to_neighbour(0, true), -1);
    EXPECT_EQ(first->get_track_step_to_neighbour(0, false), 0) << "no door before the first";

    test_system one(30000, 25000, 1, "door_strategy1");
    one.group->create_doors(nullptr, -1);
    ASSERT_EQ(one.group->get_door_count(), 3u);
    // The middle door has a neighbour on each side and still cannot move, so it is the shared
    // track that blocks it here, not the end of the row.
    for (const door* d : one.doors()) {
        EXPECT_FALSE(d->can_slide(0));
        EXPECT_FALSE(d->can_slide(1)) << "doors on one track block each other";
    }
    two.group->get_door(1)->set_slope(1, zel::slope(1000, 1000));
    EXPECT_FALSE(two.group->get_door(1)->can_slide(1)) << "a sloped corner";
}

// Door 0 of two in 20000 (10150 wide, on track 0) in a system 600 deep.
TEST_F(door_aids, the_arrows_and_markers_stand_by_the_door_and_show_its_stoppers)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    // The arrows and markers are reached through the test style's door class, hence the cast. The
    // pointer is const, so the stopper further down is set through the group.
    const auto* d = dynamic_cast<const test_door_style::door*>(s.group->get_door(0));
    ASSERT_NE(d, nullptr);
    const double w = 10150;
    const double z_top = 600 + 0 + 750;
    const double low = 500 - 2500; // track 0 lies half a track spacing in front of track 1
    // Arrows 0 and 1 belong to the view from above, 2 and 3 to the front view. The even ones start
    // at the right end, turned by 180 to point left; the odd ones start at 1000 and point right.
    // Each is 10150 - 2000 = 8150 long and so keeps 1000 from both edges.
    const struct
    {
        int index;
        vector3<double> at;
        double turn;
    } arrows[] = {{0, {w - 1000, 2500, z_top}, 180},
                  {1, {1000, 2500, z_top}, 0},
                  {2, {w - 1000, low, 0}, 180},
                  {3, {1000, low, 0}, 0}};
    for (const auto& a : arrows) {
        const primitives::arrow& arrow = d->direction_arrow(a.index);
        EXPECT_EQ(arrow.get_position(), a.at) << a.index;
        EXPECT_DOUBLE_EQ(arrow.get_orientation().second, a.turn) << a.index;
        EXPECT_DOUBLE_EQ(arrow.get_length(), w - 2000) << a.index;
        EXPECT_EQ(arrow.get_pen().get_color(), graphics::color(192, 192, 192)) << a.index;
    }
    for (int i : {0, 2}) {
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_base(), 0) << "no way to the left: no head";
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_length(), 0);
    }
    for (int i : {1, 3}) {
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_base(), 400) << "past the door on track 1";
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_length(), 500);
    }
    // Left, right and middle marker, each 500 wide: 1800, 10150 - 1800 - 500 = 7850 and (10150 -
    // 500) / 2 = 4825. Markers 0 to 2 are for the view from above; the same three follow as 3 to 5
    // for the front.
    const double xs[3] = {1800, w - 1800 - 500, (w - 500) / 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d->damper_marker(i).get_position(), vector3<double>(xs[i], 2500, z_top - 120 - 80)) << i;
        EXPECT_EQ(d->damper_marker(i + 3).get_position(), vector3<double>(xs[i], low + 120 + 80, 0)) << i;
    }
    // A stopper on the left changes only the arrows pointing left. Their head gets a base but no
    // length, which draws a bar across the end, unlike the earlier case where both were 0.
    s.group->get_door(0)->set_stopper(false, true);
    for (int i : {0, 2}) {
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_base(), 500) << "a stopper shows as a bar";
        EXPECT_DOUBLE_EQ(d->direction_arrow(i).get_head_length(), 0);
        EXPECT_TRUE(d->direction_arrow(i).visible());
    }
}

// The arrows in the plan (18) and front (34) views only while the plug-in
// shows door directions; the markers of the dampers that are on always,
// picked by nobody.
TEST_F(door_aids, the_views_get_the_arrows_by_the_setting_and_the_markers_of_the_dampers_on)
{
    test_system s(20000, 25000);
    s.group->create_doors(nullptr, -1);
    door* d = s.group->get_door(0);
    d->set_damper(false, true);
    // The setting is global to the plug-in, so its value is kept here and put back at the end for
    // the tests that follow.
    const bool shown = qrv_settings.show_door_directions;
    for (bool show : {true, false}) {
        qrv_settings.show_door_directions = show;
        // A changed setting does not reach the door by itself; the door has to be marked so that
        // its primitives are made anew.
        d->set_need_prim_update();
        int arrows_18 = 0, arrows_34 = 0, markers_18 = 0, markers_34 = 0;
        // Anything published that is neither arrow nor box adds 0. An arrow or box in a category
        // other than 18 counts for the front view, so a stray one would show up as a surplus
        // there.
        for (const zel::object::published_primitive& p : d->get_published_primitives()) {
            const bool arrow = dynamic_cast<const primitives::arrow*>(p.primitive) != nullptr;
            const bool marker = dynamic_cast<const primitives::box*>(p.primitive) != nullptr;
            (arrow ? (p.category == 18 ? arrows_18 : arrows_34) : (p.category == 18 ? markers_18 : markers_34)) +=
                arrow || marker ? 1 : 0;
            if (marker) {
                EXPECT_EQ(p.primitive->get_owner_id(), "");
            }
        }
        EXPECT_EQ(arrows_18, show ? 2 : 0) << show;
        EXPECT_EQ(arrows_34, show ? 2 : 0) << show;
        EXPECT_EQ(markers_18, 1) << "the left damper's";
        EXPECT_EQ(markers_34, 1);
    }
    qrv_settings.show_door_directions = shown;
}

} // namespace catalogue_doors_door_aids_test
