// The start and end searches of the door-system tool in the room of four
// walls: which target wins, the start and end records written, and the
// clipping of the drawn line at the walls.
#include "catalogue/doors/assembly/snap_visitors.h"
#include "catalogue/doors/assembly/builder_operations.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/extras/end_side.h"
#include "../doubles/doubles.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/doors/styles/rundvik/rundvik_profiles.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall_obstacle.h"
#include "snap_room.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_doors_snap_visitors_test {

using namespace zel::doors;
using snap_room::expect_near;
using door_system = zel::doors::system;

// A box (a cabinet) whose front edge lies along z = z0, 1000 square.
zel::box_obstacle* add_box(zel::object_space& space, int x, int z0)
{
    // Lengths are tenths of a millimetre, so 1000 stands for 100 mm and the reach of 200 mm is
    // 2000 units.
    auto* box = new zel::box_obstacle(nullptr);
    space.add_object(box);
    // The middle coordinate is the height. The searches work in plan, where the second value of a
    // plan_point is this z.
    box->set_position(vector3<int>(x, 0, z0));
    box->set_size(vector3<int>(1000, 1000, 1000));
    return box;
}

TEST(start_search, a_wall_start_takes_its_placement_from_how_near_the_mouse_is_to_the_walls_ends)
{
    snap_room::room room;
    // The position is held half a system depth, 450, away from the wall's ends: a mouse at x 300
    // gives 450, one at 39000 gives 40000 - 450 = 39550. In between it follows the mouse. Outside
    // the room the fraction is cut off, so 12345.6 becomes 12345.
    const struct
    {
        plan_point mouse;
        const char* wall;
        double position;
        int placement;
        plan_point origin;
    } cases[] = {
        {{300, 100}, "W1", 450, 0, {450, 0}},
        {{12000, 300}, "W1", 12000, 1, {12000, 0}},
        {{39000, 300}, "W1", 39550, 2, {39550, 0}},
        {{39800, 12000}, "W2", 12000, 1, {40000, 12000}},
        // Outside the room beyond W1: the search runs from the whole-number point on the wall.
        {{12345.6, -5000}, "W1", 12345, 1, {12345, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mouse[0]) + " " + std::to_string(c.mouse[1]));
        // A fresh record has kind 6, so the kind 0 expected below can only have been written by
        // this search and not by the case before.
        room.builder.set_side(0, wall_space_end());
        snap_handler* h = find_start_handler(room.space, c.mouse, &room.builder);
        ASSERT_EQ(h, get_wall_snap_handler());
        EXPECT_EQ(h->get_builder(), &room.builder);
        const wall_space_end start = room.builder.get_side(0);
        EXPECT_EQ(start.kind, 0);
        EXPECT_EQ(start.wall.m_wall, room.wall(c.wall));
        EXPECT_DOUBLE_EQ(start.wall.m_position, c.position);
        EXPECT_EQ(start.wall.m_placement, c.placement);
        // The origin lies at the held position and not at the foot of the mouse: for the mouse at
        // (300, 100) it is (450, 0).
        expect_near(h->get_reference().origin, c.origin);
    }
}

TEST(start_search, a_wall_within_reach_beats_a_nearer_cabinet_edge_which_serves_only_without_one)
{
    snap_room::room room;
    add_box(room.space, 20000, 1600);
    add_box(room.space, 5000, 25100);
    // A kind that neither a wall nor a free start writes. Finding it again after a search shows
    // that the record was left alone.
    wall_space_end marker;
    marker.kind = 3;
    // The wall 150 mm away, the cabinet's edge line 10 mm away.
    room.builder.set_side(0, marker);
    // The cabinet stands at x 20000 to 21000 while the mouse is at x 15000, so it is the extension
    // of its front edge at z 1600 that passes 100 units away. The wall at 1500 still wins, as the
    // kind of target counts before the distance.
    snap_handler* h = find_start_handler(room.space, plan_point(15000, 1500), &room.builder);
    EXPECT_EQ(h, get_wall_snap_handler());
    EXPECT_EQ(room.builder.get_side(0).kind, 0);
    // No wall within 200 mm: the cabinet's edge line is the start, no end record.
    room.builder.set_side(0, marker);
    h = find_start_handler(room.space, plan_point(15000, 25000), &room.builder);
    ASSERT_EQ(h, get_free_snap_handler());
    // The origin is the foot of the mouse on the extended edge line, 10000 units to the side of
    // the cabinet's own left corner.
    expect_near(h->get_reference().origin, {15000, 25100});
    EXPECT_EQ(room.builder.get_side(0).kind, 3) << "end record 0 untouched";
    // Nothing within 200 mm: a free start at the mouse, angle 0.
    h = find_start_handler(room.space, plan_point(30000, 15000), &room.builder);
    ASSERT_EQ(h, get_free_snap_handler());
    expect_near(h->get_reference().origin, {30000, 15000});
    EXPECT_EQ(h->get_reference().angle, 0.0);
    // The marker set before the search at the cabinet's edge is still in place, so neither of the
    // two free starts has written a record.
    EXPECT_EQ(room.builder.get_side(0).kind, 3);
}

// A door line drawn across the room beside a run of cabinets that stands
// against the back wall, 505 mm deep and ending 926 mm left of the line:
// clicked 30 mm before the back wall the system starts on the wall; clicked
// 668 mm before it (the wall out of the 200 mm reach) it starts on the line
// that extends the run's front edge, 505 mm before the wall, although nothing
// stands on the door line there.
TEST(start_search, beside_a_run_out_of_a_walls_reach_the_start_lies_on_the_runs_extended_front_edge)
{
    snap_room::room room;
    auto* run = new zel::box_obstacle(nullptr);
    room.space.add_object(run);
    run->set_position(vector3<int>(10000, 0, 0));
    run->set_size(vector3<int>(9000, 20000, 5050));
    // At z 6680 the back wall is farther than 2000 units, but the line at z 5050 is only 1630
    // away. The run's right face at x 19000 is 9260 away and cannot help. Kind 6 in the second
    // case is the fresh record, since a start on an edge line writes none.
    const struct
    {
        plan_point mouse;
        snap_handler* handler;
        int kind;
        plan_point origin;
    } cases[] = {
        {{28260, 300}, get_wall_snap_handler(), 0, {28260, 0}},
        {{28260, 6680}, get_free_snap_handler(), 6, {28260, 5050}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mouse[1]));
        room.builder.set_side(0, wall_space_end());
        snap_handler* h = find_start_handler(room.space, c.mouse, &room.builder);
        EXPECT_EQ(h, c.handler);
        EXPECT_EQ(room.builder.get_side(0).kind, c.kind);
        expect_near(h->get_reference().origin, c.origin);
    }
}

TEST(start_search, a_floor_panel_gives_its_edge_or_the_mouse_and_yields_to_a_wall_even_when_nearer)
{
    snap_room::room room;
    auto* panel = new zel::floor_panel(nullptr);
    room.space.add_object(panel);
    panel->set_position(vector3<int>(10000, 0, 2500));
    panel->set_size(vector3<int>(10000, 180, 6000));
    // Width and depth are read back from the panel, so the table holds for whatever size it keeps
    // of the one asked for.
    const double w = panel->get_width();
    const double depth = panel->get_depth();
    // A mouse 500 from the left or right edge is drawn to that edge, with the angle pointing
    // across the panel: 0 from the left one, 180 from the right one. In the middle the mouse
    // itself is the start. Across the depth the start is held 450 from the back: with a depth of
    // 6000 the last mouse at z 8400 gives 8500 - 450 = 8050.
    const struct
    {
        plan_point mouse;
        plan_point origin;
        double angle;
    } cases[] = {
        {{10000 + w - 500, 2500 + depth / 2}, {10000 + w, 2500 + depth / 2}, 180.0},
        {{10500, 2500 + depth / 2}, {10000, 2500 + depth / 2}, 0.0},
        {{10000 + w / 2, 2500 + depth / 2}, {10000 + w / 2, 2500 + depth / 2}, 0.0},
        // Near its back the start keeps half the system's depth from it.
        {{10500, 2500 + depth - 100}, {10000, 2500 + depth - 450}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mouse[0]) + " " + std::to_string(c.mouse[1]));
        snap_handler* h = find_start_handler(room.space, c.mouse, &room.builder);
        ASSERT_EQ(h, get_floorpanel_snap_handler());
        expect_near(h->get_reference().origin, c.origin);
        EXPECT_DOUBLE_EQ(h->get_reference().angle, c.angle);
        EXPECT_EQ(room.builder.get_side(0).kind, 3);
        EXPECT_EQ(room.builder.get_side(0).panel, panel);
    }
    // 60 mm from the panel and 190 mm from the wall W1: the wall (30) beats the panel (20).
    EXPECT_EQ(find_start_handler(room.space, plan_point(15000, 1900), &room.builder), get_wall_snap_handler());
    // The panel cases left kind 3 in this record, so the 0 shows that the wall has written its own
    // over it.
    EXPECT_EQ(room.builder.get_side(0).kind, 0);
}

TEST(start_search, a_guide_line_serves_as_start_when_no_wall_is_nearer)
{
    snap_room::room room;
    room.space.add_guide(zel::GUIDE_AXIS_X, 20000);
    // This guide fixes a height, whereas the one at x 20000 shows in the plan as a line.
    room.space.add_guide(zel::GUIDE_AXIS_Y, 1000);
    snap_handler* h = find_start_handler(room.space, plan_point(20150, 15000), &room.builder);
    ASSERT_EQ(h, get_free_snap_handler());
    expect_near(h->get_reference().origin, {20000, 15000});
    EXPECT_EQ(h->get_reference().angle, 0.0);
    // The angle points from the guide to the side the mouse is on, so crossing from x 20150 to
    // 19850 turns it from 0 to 180 with the guide still 150 away.
    h = find_start_handler(room.space, plan_point(19850, 15000), &room.builder);
    EXPECT_EQ(h->get_reference().angle, 180.0);
    // The guide is 150 units away and the wall 300, so the nearer target loses here to the one of
    // higher rank.
    h = find_start_handler(room.space, plan_point(20150, 300), &room.builder);
    EXPECT_EQ(h, get_wall_snap_handler()) << "a wall (30) beats a guide (20)";
}

TEST(start_search, an_end_side_gives_the_face_nearer_the_mouse)
{
    snap_room::room room;
    auto* side = new zel::end_side(nullptr);
    room.space.add_object(side);
    side->set_position(vector3<int>(20000, 0, 5000));
    side->set_size(vector3<int>(600, 25000, 6000));
    // The end side keeps its board's thickness as its width.
    const double half = side->get_width() / 2;
    const double right = 20000 + side->get_width();
    // One unit to each side of the middle and the middle itself: a mouse exactly on it goes to
    // face 0. The angle points out of the chosen face, and the origin keeps the mouse's z of 8000.
    const struct
    {
        double x;
        int face;
        plan_point origin;
        double angle;
    } cases[] = {{20000 + half + 1, 1, {right, 8000}, 0.0},
                 {20000 + half, 0, {20000, 8000}, 180.0},
                 {20000 + half - 1, 0, {20000, 8000}, 180.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        snap_handler* h = find_start_handler(room.space, plan_point(c.x, 8000), &room.builder);
        ASSERT_EQ(h, get_endside_snap_handler());
        expect_near(h->get_reference().origin, c.origin);
        EXPECT_DOUBLE_EQ(h->get_reference().angle, c.angle);
        const wall_space_end start = room.builder.get_side(0);
        EXPECT_EQ(start.kind, 2);
        EXPECT_EQ(start.end_side, side);
        EXPECT_EQ(start.end_side_face, c.face);
        // The depth counts from the end side's own front at z 5000: 8000 - 5000.
        EXPECT_DOUBLE_EQ(start.end_side_depth, 3000);
    }
    // Near the end side's far edge the start keeps half the depth from it.
    find_start_handler(room.space, plan_point(20000 + half, 10900), &room.builder);
    // The mouse would give 10900 - 5000 = 5900, but half a system of 900 needs 450 up to the far
    // edge at 6000, so the depth is held at 5550.
    EXPECT_DOUBLE_EQ(room.builder.get_side(0).end_side_depth, 5550);
}

TEST(start_search, only_a_free_end_of_a_known_system_of_the_builders_style_is_a_start)
{
    snap_room::room room;
    door_system* s = room.add_system(10000, 20000, 2, false);
    // 100 units past the end face at x 30000 and 650 in front of W1. The wall is therefore within
    // reach all the time and takes over as soon as the system drops out.
    const plan_point near_right_end(30100, 650);
    snap_handler* h = find_start_handler(room.space, near_right_end, &room.builder);
    ASSERT_EQ(h, get_system_snap_handler());
    expect_near(h->get_reference().origin, {30000, 650});
    EXPECT_DOUBLE_EQ(h->get_reference().angle, 0.0);
    EXPECT_EQ(room.builder.get_side(0).kind, 1);
    EXPECT_EQ(room.builder.get_side(0).door_system, s);
    EXPECT_EQ(room.builder.get_side(0).system_end, 1);

    // With a neighbour at that end the wall behind it is the start.
    door_system* other = room.add_system(35000, 4000, 2, false);
    // True names the right end, the one beside the mouse. An end with a neighbour is not free,
    // although the neighbour stands 5000 units away.
    s->set_neighbour(true, other);
    EXPECT_EQ(find_start_handler(room.space, near_right_end, &room.builder), get_wall_snap_handler());
    // The end is freed again; otherwise the next search would pass the system over for its
    // neighbour and not for its unknown line.
    s->set_neighbour(true, nullptr);

    // A system of a line nobody knows is skipped and logged.
    s->set_collection_id("qrv_no_such_line_start");
    other->set_collection_id("qrv_no_such_line_start");
    // The capture has to be open before the first search with the unknown name, because the
    // message is not repeated for a later one.
    zeltest::log_capture log;
    EXPECT_EQ(find_start_handler(room.space, near_right_end, &room.builder), get_wall_snap_handler());
    EXPECT_TRUE(log.contains("qrv_no_such_line_start")) << log.text();
    EXPECT_EQ(log.count("is skipped"), 1) << "told once, not on every move";
    find_start_handler(room.space, near_right_end, &room.builder);
    EXPECT_EQ(log.count("is skipped"), 1);
}

TEST(start_search, a_system_whose_first_door_stands_on_a_rundvik_25_profile_is_no_start)
{
    struct profile_case
    {
        const char* kind;
        // A plain function pointer is enough as the makers capture nothing. Each lambda names
        // base_profile* as its return type, since the type it would deduce from its own new
        // expression would not fit this pointer.
        base_profile* (*make)();
        bool starts;
    };
    const profile_case cases[] = {
        {"rv25u", []() -> base_profile* { return new rundvik::rv25u_profile(nullptr); }, false},
        {"rv25l", []() -> base_profile* { return new rundvik::rv25l_profile(nullptr); }, false},
        {"rv35", []() -> base_profile* { return new rundvik::rv35_profile(nullptr); }, true},
    };
    for (const profile_case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case has a room of its own, so the profile put on a door in one case cannot
        // influence the next.
        snap_room::room room;
        door_system* s = room.add_system(10000, 20000, 2, false);
        door* first = snap_room::room::group_of(*s)->get_door(0);
        ASSERT_NE(first, nullptr);
        base_profile* left = c.make();
        left->set_side(1);
        first->set_side_profile(left);
        // Side 1 has to arrive as the left profile, which is what false asks for. This is checked
        // first, because a profile filed on the other side would make the search result
        // meaningless.
        ASSERT_EQ(first->get_side_profile(false), left);
        // The mouse is at the system's right end, yet the left profile of door 0 decides whether
        // that end may be a start.
        snap_handler* h = find_start_handler(room.space, plan_point(30100, 650), &room.builder);
        if (c.starts) {
            EXPECT_EQ(h, get_system_snap_handler());
        } else {
            EXPECT_EQ(h, get_wall_snap_handler()) << "the wall behind the system is the start";
        }
    }
}

TEST(end_search, the_drawn_line_stops_at_the_first_wall_beyond_100_mm_from_its_start)
{
    snap_room::room room;
    // W2 lies 2000 ahead of x 38000 and stops that line at 40000. From x 39500 it is only 500
    // ahead, within the 1000 units that count as the line's own wall, so the end stays at 45000
    // beyond it. A line of half a unit is given back as it is.
    const struct
    {
        plan_point a, b, result;
    } cases[] = {
        {{12000, 450}, {12000, 35000}, {12000, 30000}},
        {{12000, 0}, {12000, 20000}, {12000, 20000}},   // leaves its own wall
        {{12000, 500}, {12000, 20000}, {12000, 20000}}, // meets nothing
        {{12000, 500}, {12000, 500.5}, {12000, 500.5}}, // too short to clip
        {{38000, 15000}, {45000, 15000}, {40000, 15000}},
        {{39500, 15000}, {45000, 15000}, {45000, 15000}}, // its own wall
    };
    for (const auto& c : cases) {
        expect_near(clip_at_walls(room.space, geometry::line_segment(c.a, c.b)), c.result);
    }
}

TEST(end_search, a_line_into_a_wall_ends_on_it_with_a_wall_record)
{
    snap_room::room room;
    // The visitor takes the line's start and its direction, and leaves what it finds in the
    // builder: the record as side 1 and the place as end point 1. W3 lies 1000 units ahead.
    directed_snap_visitor v(plan_point(12000, 29000), plan_point(0, 1), snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    ASSERT_TRUE(v.has_found());
    const wall_space_end end = room.builder.get_side(1);
    EXPECT_EQ(end.kind, 0);
    EXPECT_EQ(end.wall.m_wall, room.wall("W3"));
    // Positions on W3 count from its beginning at x 40000, so x 12000 is 40000 - 12000 = 28000.
    EXPECT_DOUBLE_EQ(end.wall.m_position, 28000);
    expect_near(room.builder.get_end_point(1), {12000, 30000});
}

TEST(end_search, a_line_meeting_a_wall_obliquely_ends_in_the_room_where_the_builder_puts_it)
{
    snap_room::room room;
    auto* obstacle = new zel::wall_obstacle(nullptr);
    room.space.add_object(obstacle);
    obstacle->set_position(vector3<int>(28000, 0, 10000));
    obstacle->set_size(vector3<int>(2000, 25000, 1000));
    // The builder's own placement of an end on a wall (its system depth is the one builder's).
    get_system_builder()->set_factory(&room.style);
    // The face hit, the direction of the drawn line and the face's outer normal.
    const struct
    {
        const char* what;
        plan_point hit;
        double degrees;
        plan_point outside;
        bool obstacle;
    } cases[] = {
        {"the wall W3 at 60 degrees", {20000, 30000}, 60.0, {0, -1}, false},
        {"the wall W3 at 120 degrees", {20000, 30000}, 120.0, {0, -1}, false},
        {"the obstacle's front at 60 degrees", {29000, 10000}, 60.0, {0, -1}, true},
        {"the obstacle's front at 120 degrees", {29000, 10000}, 120.0, {0, -1}, true},
        {"the obstacle's back at 240 degrees", {29000, 11000}, 240.0, {0, 1}, true},
        {"the obstacle's back at 300 degrees", {29000, 11000}, 300.0, {0, 1}, true},
        {"the obstacle's left at 30 degrees", {28000, 10500}, 30.0, {-1, 0}, true},
        {"the obstacle's left at 330 degrees", {28000, 10500}, 330.0, {-1, 0}, true},
        {"the obstacle's right at 150 degrees", {30000, 10500}, 150.0, {1, 0}, true},
        {"the obstacle's right at 210 degrees", {30000, 10500}, 210.0, {1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double a = c.degrees * std::numbers::pi / 180.0;
        const plan_point u(std::cos(a), std::sin(a));
        // Each line starts 400 units before the point it is meant to hit, measured along its own
        // direction. For W3 at 60 degrees that is about (19800, 29654).
        const plan_point start = c.hit - u * 400.0;
        room.builder.set_side(1, wall_space_end());
        directed_snap_visitor v(start, u, snap_radius, &room.builder);
        visit_room_objects(room.space, v);
        ASSERT_TRUE(v.has_found());
        const wall_space_end end = room.builder.get_side(1);
        ASSERT_EQ(end.kind, 0);
        if (c.obstacle) {
            ASSERT_EQ(end.wall.m_obstacle, obstacle);
        } else {
            ASSERT_EQ(end.wall.m_wall, room.wall("W3"));
        }
        const plan_point found = room.builder.get_end_point(1);
        const plan_point off = found - c.hit;
        // The product with the outer normal is the distance in front of the face, whichever way
        // the face looks. An end at z 29900 before W3, for example, would give -100 times -1,
        // which is 100; an end on the face or behind it gives zero or less and fails.
        EXPECT_GT(off[0] * c.outside[0] + off[1] * c.outside[1], 1.0) << "the end stands in front of the face";
        // The builder puts the end the same distance in front of the face
        // (at a wall also at the same place; at an obstacle the search reads
        // the position along the side from the line's end, the builder from
        // the point hit).
        wall_snap_params record = end.wall;
        plan_point placed;
        // The call takes the wall parameters by non-const reference and may write to them, so it
        // gets a copy while the record under test stays as the search left it.
        ASSERT_TRUE(system_builder2::get_attachment_point(start, u, record, placed));
        const plan_point placed_off = placed - c.hit;
        EXPECT_NEAR(off[0] * c.outside[0] + off[1] * c.outside[1],
                    placed_off[0] * c.outside[0] + placed_off[1] * c.outside[1], 1e-6);
        if (!c.obstacle) {
            expect_near(found, placed);
        }
    }
    // The shared builder lives longer than this room, and the style belongs to the room, so the
    // pointer is taken back before the room goes.
    get_system_builder()->set_factory(nullptr);
}

TEST(end_search, a_line_at_20_degrees_to_a_wall_does_not_end_on_it)
{
    snap_room::room room;
    room.builder.set_side(1, wall_space_end());
    // 20 degrees off the wall W3's line, meeting it 100 mm ahead.
    const double a = 20.0 * std::numbers::pi / 180.0;
    const plan_point u(std::cos(a), std::sin(a));
    // The start is 1000 units back along the line, at about (11060, 29658). A line at right angles
    // ends on W3 from that same distance, so it is the flat angle alone that rules the wall out
    // here.
    directed_snap_visitor v(plan_point(12000, 30000) - u * 1000.0, u, snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    EXPECT_FALSE(v.has_found());
    // Kind 6 is that of the fresh record, so nothing was written on the way to refusing the wall
    // either.
    EXPECT_EQ(room.builder.get_side(1).kind, 6);
}

TEST(end_search, a_line_at_right_angles_ends_on_a_free_system_end_only_within_half_a_millimetre)
{
    snap_room::room room;
    door_system* s = room.add_system(10000, 20000, 2, false);
    // A corner joint wants the line half the system's depth in from its end, at 10000 + 650. Five
    // units to either side are allowed: 10654.9 still joins, 10655.1 does not.
    const struct
    {
        double x;
        int kind;
    } cases[] = {{10650, 1}, {10654.9, 1}, {10645.1, 1}, {10655.1, 0}, {10644.9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        room.builder.set_side(1, wall_space_end());
        directed_snap_visitor v(plan_point(c.x, 1500), plan_point(0, -1), snap_radius, &room.builder);
        visit_room_objects(room.space, v);
        ASSERT_TRUE(v.has_found());
        const wall_space_end end = room.builder.get_side(1);
        EXPECT_EQ(end.kind, c.kind);
        if (c.kind == 1) {
            EXPECT_EQ(end.door_system, s);
            EXPECT_EQ(end.system_end, 0);
            // The end keeps the x of the drawn line and is not pulled to 10650. It lies on the far
            // face at z 0, across the whole depth of the system. W1 stands at the same z, so the
            // record, not the point, tells the two targets apart.
            expect_near(room.builder.get_end_point(1), {c.x, 0});
        } else {
            EXPECT_EQ(end.wall.m_wall, room.wall("W1")) << "the wall behind the system";
        }
    }
}

TEST(end_search, a_line_along_a_system_stops_at_its_end_face_without_a_record)
{
    snap_room::room room;
    room.add_system(10000, 20000, 2, false);
    wall_space_end marker;
    marker.kind = 3;
    room.builder.set_side(1, marker);
    // The line runs at half the system's depth, z 650, towards the end face 1500 units ahead. The
    // corner joint writes a record of kind 1, but a line met head on like this one leaves the
    // marker alone.
    directed_snap_visitor v(plan_point(8500, 650), plan_point(1, 0), snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    ASSERT_TRUE(v.has_found());
    expect_near(room.builder.get_end_point(1), {10000, 650});
    EXPECT_EQ(room.builder.get_side(1).kind, 3) << "no end record of its own";
}

TEST(end_search, a_guide_met_at_right_angles_ends_the_line)
{
    snap_room::room room;
    room.space.add_guide(zel::GUIDE_AXIS_Z, 20000);
    directed_snap_visitor v(plan_point(15000, 19000), plan_point(0, 1), snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    // Guides are not among the objects of the room, so the same visitor is sent over them in a
    // second pass; without it nothing would be found here, as W3 is 11000 units away.
    visit_guides(room.space, v);
    ASSERT_TRUE(v.has_found());
    expect_near(room.builder.get_end_point(1), {15000, 20000});
    // This line passes only 10 units beside the guide but runs parallel to it and so never meets
    // it. Nearness alone does not make an end.
    directed_snap_visitor along(plan_point(15000, 19990), plan_point(1, 0), snap_radius, &room.builder);
    visit_guides(room.space, along);
    EXPECT_FALSE(along.has_found()) << "a guide along the line is no end";
}

// The test style's line keeping the system 5 mm off the wall behind it.
class distance_keeping_line : public zel::doors::doors_info
{
public:
    // The id has to be that of the test style's line, as the builder looks up its line description
    // through the style it is given.
    distance_keeping_line() : doors_info("qrv_test_rolling", "Test")
    {
        m_wall_distance_used = true;
        // 50 units are the 5 mm. Added to half the depth, 450, they make the distance of 500 that
        // the walls are asked about.
        m_wall_distance = 50;
    }
};

// Answers that the wall W3 runs parallel behind the line, and records what it was asked.
class parallel_walls : public builder_operations
{
public:
    bool wall_runs_parallel(const plan_point&, const plan_point&, const zel::wall& w, double distance,
                            double tolerance, wall_snap_params& out) override
    {
        // The question is noted before the answer is chosen, so that walls answered with no are on
        // record as well.
        asked.push_back({w.get_id(), distance, tolerance});
        if (w.get_id() != "W3") {
            return false;
        }
        // The parameters hold a pointer to a wall that may be changed, while the question hands in
        // a const one. Nothing is changed through it here.
        out.m_wall = const_cast<zel::wall*>(&w);
        // The place of x 12000 on W3, counted from the wall's beginning at x 40000.
        out.m_position = 28000;
        return true;
    }
    // From here on the answers are no or nothing, so neither an obstacle nor the placement at a
    // wall can supply an end in place of W3.
    bool obstacle_side_runs_parallel(const plan_point&, const plan_point&, const zel::wall_obstacle&, double,
                                     double, wall_snap_params&) override
    {
        return false;
    }
    bool get_attachment_point(const plan_point&, const plan_point&, wall_snap_params&, plan_point&) override
    {
        return false;
    }
    void update_preview(zel::object_space&, zel::sloped_object&) override {}
    bool preview_has_error(zel::object_space&, zel::sloped_object&) override { return false; }
    door_system* build_system(zel::object_space&, bool) override { return nullptr; }
    wall_attachment* create_wall_attachment(const wall_snap_params&, const plan_point&, const plan_point&, int, int,
                                            zel::object_space&) override
    {
        return nullptr;
    }
    struct question
    {
        std::string wall;
        double distance, tolerance;
    };
    std::vector<question> asked;
};

TEST(end_search, a_line_keeping_a_wall_distance_ends_at_a_wall_running_parallel_behind_it)
{
    snap_room::room room;
    parallel_walls ops;
    set_builder_operations(&ops);
    room.builder.set_side(1, wall_space_end());
    // The line runs along W3, 500 units before it, which is just the distance the keeping line
    // will ask for. The first search has the ordinary line description and shows that the
    // questions depend on the wall distance, not on the place.
    directed_snap_visitor plain(plan_point(12000, 29500), plan_point(1, 0), snap_radius, &room.builder);
    visit_room_objects(room.space, plain);
    EXPECT_TRUE(ops.asked.empty()) << "a line without a wall distance asks nothing";

    zel::doors::free_door_descriptors();
    std::vector<zel::doors::doors_info_maker> table = zel::doors::door_descriptor_table();
    // The last entry of the table gives way to the test line and the others stay. The old
    // descriptions are freed before and the new ones built after the change, as the table is only
    // read when it is built from.
    table.back() = [] { return std::make_unique<distance_keeping_line>(); };
    zel::doors::build_door_descriptors(table);
    // The style is given again once the descriptions are rebuilt, so that the builder finds the
    // test line among them and keeps nothing of those just freed. The assertion makes sure of it,
    // since without a line description no wall would be asked.
    room.builder.set_factory(&room.style);
    ASSERT_NE(room.builder.get_doors_info(), nullptr);
    directed_snap_visitor v(plan_point(12000, 29500), plan_point(1, 0), snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    // Taken back before the results are asserted: ops is a local object, and a failed ASSERT would
    // leave the function at once with the pointer still set.
    set_builder_operations(nullptr);
    ASSERT_TRUE(v.has_found());
    const wall_space_end end = room.builder.get_side(1);
    EXPECT_EQ(end.kind, 0);
    EXPECT_EQ(end.wall.m_wall, room.wall("W3"));
    EXPECT_TRUE(end.wall.m_parallel_end);
    EXPECT_FALSE(end.wall.m_aligned_two_tracks);
    // The end is the point the line was drawn from, not a foot on the wall: a wall running
    // parallel has no point where the line meets it.
    expect_near(room.builder.get_end_point(1), {12000, 29500});
    ASSERT_FALSE(ops.asked.empty());
    for (const auto& q : ops.asked) {
        EXPECT_NE(q.wall, "W2") << "a wall the line meets is not asked";
        EXPECT_DOUBLE_EQ(q.distance, 500) << "the wall distance and half the system's depth";
        EXPECT_DOUBLE_EQ(q.tolerance, 10);
    }
    // The builder gives up the style before the descriptions behind it are freed. The ordinary
    // table is then built again for the tests that follow.
    room.builder.set_factory(nullptr);
    zel::doors::free_door_descriptors();
    zel::doors::build_door_descriptors();
}

// One room with an end side, a floor panel and a wall obstacle; each line
// ends on the target it runs into, with the record that target writes.
TEST(end_search, each_target_gives_its_end_point_and_record)
{
    snap_room::room room;
    auto* side = new zel::end_side(nullptr);
    room.space.add_object(side);
    side->set_position(vector3<int>(20000, 0, 5000));
    side->set_size(vector3<int>(600, 25000, 6000));
    auto* panel = new zel::floor_panel(nullptr);
    room.space.add_object(panel);
    panel->set_position(vector3<int>(10000, 0, 20000));
    panel->set_size(vector3<int>(10000, 180, 6000));
    auto* obstacle = new zel::wall_obstacle(nullptr);
    room.space.add_object(obstacle);
    obstacle->set_position(vector3<int>(28000, 0, 10000));
    obstacle->set_size(vector3<int>(2000, 25000, 1000));
    const double sw = side->get_width();
    const double pw = panel->get_width();
    // Seen from behind, the end side is entered by one system depth: 11000 - 900 = 10100. From the
    // other direction the line runs out at the far edge, z 11000. Neither writes a record, so kind
    // 6 of the fresh one remains. On the two faces across x the end lies on the face itself.
    const struct
    {
        const char* what;
        plan_point p, u;
        plan_point end;
        int kind;
        int face;
    } cases[] = {
        {"end side, along its depth, ahead", {20100, 10500}, {0, 1}, {20100, 11000}, 6, 0},
        {"end side, along its depth, back", {20100, 11500}, {0, -1}, {20100, 10100}, 6, 0},
        {"end side, its face at x 0", {19500, 8000}, {1, 0}, {20000, 8000}, 2, 0},
        {"end side, its face at its width", {20000 + sw + 500, 8000}, {-1, 0}, {20000 + sw, 8000}, 2, 1},
        {"floor panel, its face at x 0", {9500, 23000}, {1, 0}, {10000, 23000}, 3, 0},
        {"floor panel, its face at its width", {10000 + pw + 500, 23000}, {-1, 0}, {10000 + pw, 23000}, 3, 0},
        {"wall obstacle, its front", {29000, 9500}, {0, 1}, {29000, 10000}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        room.builder.set_side(1, wall_space_end());
        directed_snap_visitor v(c.p, c.u, snap_radius, &room.builder);
        visit_room_objects(room.space, v);
        ASSERT_TRUE(v.has_found());
        expect_near(room.builder.get_end_point(1), c.end, 1e-6);
        const wall_space_end end = room.builder.get_side(1);
        EXPECT_EQ(end.kind, c.kind);
        if (c.kind == 2) {
            EXPECT_EQ(end.end_side, side);
            EXPECT_EQ(end.end_side_face, c.face);
            // Both lines that meet a face run at z 8000, and the end side begins at z 5000.
            EXPECT_DOUBLE_EQ(end.end_side_depth, 3000);
        } else if (c.kind == 3) {
            EXPECT_EQ(end.panel, panel);
        } else if (c.kind == 0) {
            EXPECT_EQ(end.wall.m_obstacle, obstacle);
            EXPECT_EQ(end.wall.m_side, 0);
            // The place along the obstacle's front counts from its left edge: 29000 - 28000.
            EXPECT_DOUBLE_EQ(end.wall.m_position, 1000);
        }
    }
}

// A line drawn from p in the direction u ends at the end point, and the
// builder keeps the end record it had (kind 3, a marker): the target has none of its own.
struct line_end
{
    const char* what;
    plan_point p, u, end;
};

// Taking the array by reference keeps its length in N, which the loop needs; passed as a pointer
// it would be lost.
template <std::size_t N> void expect_line_ends(snap_room::room& room, const line_end (&cases)[N])
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wall_space_end marker;
        marker.kind = 3;
        room.builder.set_side(1, marker);
        directed_snap_visitor v(c.p, c.u, snap_radius, &room.builder);
        visit_room_objects(room.space, v);
        // A failed ASSERT leaves only this helper and not the test that called it, so the callers
        // do nothing after the call that relies on the cases having passed.
        ASSERT_TRUE(v.has_found());
        expect_near(room.builder.get_end_point(1), c.end);
        EXPECT_EQ(room.builder.get_side(1).kind, 3) << "no end record of its own";
    }
}

// A walled interior keeps the door offset (1300 without a line) in front
// of it and behind it, above its own faces; another object stops the line
// at its face lines.
TEST(end_search, a_walled_interiors_door_offset_beats_its_faces_and_an_objects_face_stops_the_line)
{
    snap_room::room room;
    // A double of a walled interior, in the plan from (10000, 10000) to (15000, 16000).
    auto* run = new catalogue_doubles::walled_interior_double(nullptr);
    room.space.add_object(run);
    run->set_position(vector3<int>(10000, 0, 10000));
    run->set_size(vector3<int>(5000, 25000, 6000));
    add_box(room.space, 30000, 20000);
    // The front offset line stands at 10000 - 1300 = 8700, 500 units ahead of the start, and the
    // end lies 900 beyond it at 9600. From behind it is 16000 + 1300 = 17300, and 900 less gives
    // 16400. Along the run there is no offset and the side face at x 10000 stops the line.
    const line_end cases[] = {
        // Its face at y 0 lies 180 mm ahead, the offset line 50 mm: the offset (15) wins, a depth beyond it.
        {"towards the front of the run", {12000, 8200}, {0, 1}, {12000, 9600}},
        {"towards its back, from behind", {12000, 17800}, {0, -1}, {12000, 16400}},
        {"along the run", {9500, 12000}, {1, 0}, {10000, 12000}},
        {"into a cabinet's front", {30500, 19500}, {0, 1}, {30500, 20000}},
    };
    expect_line_ends(room, cases);
}

// An interior that is no walled interior (no run of modules between side
// panels) has no door offset before or behind it: the line stops at its
// faces, as at any other object's.
TEST(end_search, an_interior_without_side_panels_stops_the_line_at_its_faces)
{
    snap_room::room room;
    // Place, size and drawn lines are those of the walled interior's test, so the kind of interior
    // is all that differs: the front line ends at 10000 here and not at 9600.
    auto* run = new ::model_stubs::interior_stub<zel::interior>(nullptr);
    room.space.add_object(run);
    run->set_position(vector3<int>(10000, 0, 10000));
    run->set_size(vector3<int>(5000, 25000, 6000));
    const line_end cases[] = {
        // The front face at y 10000, 180 mm ahead; a walled run's offset line would stand at 8700.
        {"towards its front", {12000, 8200}, {0, 1}, {12000, 10000}},
        // The back face at y 10000 + 6000.
        {"towards its back, from behind", {12000, 17800}, {0, -1}, {12000, 16000}},
        {"along it", {9500, 12000}, {1, 0}, {10000, 12000}},
    };
    expect_line_ends(room, cases);
}

TEST(end_search, a_system_of_an_unknown_line_is_no_end)
{
    snap_room::room room;
    door_system* s = room.add_system(10000, 20000, 2, false);
    s->set_collection_id("qrv_no_such_line_end");
    room.builder.set_side(1, wall_space_end());
    // The very line that makes a corner joint with a system of a known line. The unknown name
    // alone turns its end into one on the wall.
    directed_snap_visitor v(plan_point(10650, 1500), plan_point(0, -1), snap_radius, &room.builder);
    visit_room_objects(room.space, v);
    ASSERT_TRUE(v.has_found());
    EXPECT_EQ(room.builder.get_side(1).kind, 0) << "the wall behind it";
    EXPECT_EQ(room.builder.get_side(1).wall.m_wall, room.wall("W1"));
}

TEST(start_search, a_wall_obstacle_gives_the_side_nearer_the_mouse_facing_out_of_it)
{
    snap_room::room room;
    auto* obstacle = new zel::wall_obstacle(nullptr);
    room.space.add_object(obstacle);
    obstacle->set_position(vector3<int>(28000, 0, 10000));
    obstacle->set_size(vector3<int>(2000, 25000, 1000));
    // The sides are numbered front 0, right 1, left 2 and back 3. Positions on front and back
    // count from the left edge, those on the other two from the front: (30100, 10400) gives 400 on
    // the right side. The angle 90 of the front looks towards -z, opposite to the -90 that leads
    // into the room from W1.
    const struct
    {
        plan_point mouse;
        int side;
        double position;
        plan_point origin;
        double angle;
    } cases[] = {{{29000, 9800}, 0, 1000, {29000, 10000}, 90.0},
                 {{30100, 10400}, 1, 400, {30000, 10400}, 0.0},
                 {{27900, 10600}, 2, 600, {28000, 10600}, 180.0},
                 {{28500, 11200}, 3, 500, {28500, 11000}, -90.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        snap_handler* h = find_start_handler(room.space, c.mouse, &room.builder);
        ASSERT_EQ(h, get_obstacle_snap_handler());
        expect_near(h->get_reference().origin, c.origin);
        EXPECT_DOUBLE_EQ(h->get_reference().angle, c.angle);
        const wall_space_end start = room.builder.get_side(0);
        EXPECT_EQ(start.kind, 0);
        EXPECT_EQ(start.wall.m_obstacle, obstacle);
        EXPECT_EQ(start.wall.m_side, c.side);
        EXPECT_DOUBLE_EQ(start.wall.m_position, c.position);
    }
}

TEST(plan_geometry, obstacle_sides_follow_the_footprints_diagonals)
{
    snap_room::room room;
    auto* o = new zel::wall_obstacle(nullptr);
    room.space.add_object(o);
    o->set_position(vector3<int>(10000, 0, 10000));
    o->set_size(vector3<int>(2000, 25000, 1000));
    // The diagonals part the footprint into four triangles, one to each side, and go on beyond it:
    // (11000, 9000) lies outside and still belongs to the front. On a footprint twice as wide as
    // deep the nearest side and the triangle can differ, which is why the points lie well inside
    // their triangles.
    const struct
    {
        plan_point p;
        int side;
    } cases[] = {{{11000, 10100}, 0}, {{11900, 10500}, 1}, {{10100, 10500}, 2}, {{11000, 10900}, 3},
                 {{11000, 9000}, 0},  {{13000, 10500}, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(obstacle_side_of(c.p, *o), c.side) << c.p[0] << " " << c.p[1];
    }
    EXPECT_DOUBLE_EQ(distance2d(plan_point(11000, 10500), *o), 0.0) << "inside";
    EXPECT_DOUBLE_EQ(distance2d(plan_point(11000, 9000), *o), 1000.0);
    // The point is carried straight onto the side it belongs to: x stays 11000 and z becomes that
    // of the front, 10000.
    const snap_reference front = obstacle_reference(*o, plan_point(11000, 9000));
    expect_near(front.origin, {11000, 10000});
    EXPECT_DOUBLE_EQ(front.angle, 90.0) << "facing out of the front, away from the room's back wall";
}

} // namespace catalogue_doors_snap_visitors_test
