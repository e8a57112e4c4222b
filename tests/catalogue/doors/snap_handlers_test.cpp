// The snap handlers: their sector tables, the snapped direction relative to
// the reference, and the start points of the wall, obstacle and system rules
// in the room (which pin the angle conventions: a wall's reference angle
// points into the room).
#include "catalogue/doors/assembly/snap_handlers.h"
#include "catalogue/doors/assembly/snap_visitors.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/wall.h"
#include "snap_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace catalogue_doors_snap_handlers_test {

using namespace zel::doors;
using snap_room::expect_near;
using door_system = zel::doors::system;

// The handlers are tried through the sector tables alone, so neither a reference nor a builder is
// needed and the angles are relative ones.
TEST(snap_sectors, each_handler_snaps_a_relative_direction_to_its_nearest_sector_the_first_added_winning_ties)
{
    const snap_handler* wall = get_wall_snap_handler();
    const snap_handler* free = get_free_snap_handler();
    const snap_handler* panel = get_floorpanel_snap_handler();
    const snap_handler* ends = get_system_snap_handler();
    // The table asks for the edges on purpose. The free sector about 45 takes 50.0 but leaves 40.0
    // as it is, and the wall sector about 0 takes 5.0 but leaves -5.0: a sector holds its upper
    // bound and not its lower one. Ties are there too: 75 lies 15 from both 60 and 90 and goes to
    // 60, while 45 at a system's end goes to 90 and not to 0.
    const struct
    {
        const snap_handler* handler;
        double relative;
        double snapped;
    } cases[] = {
        {wall, 5.0, 0.0},      {wall, -5.0, -5.0},    {wall, 3.0, 0.0},      {wall, 30.0, 30.0},
        {wall, 62.0, 60.0},    {wall, 80.0, 90.0},    {wall, 75.0, 60.0},    {wall, -70.0, -60.0},
        {wall, -80.0, -90.0},  {wall, 180.0, 90.0},   {wall, -180.0, -90.0}, {free, 43.0, 45.0},
        {free, 47.0, 45.0},    {free, 40.0, 40.0},    {free, 50.0, 45.0},    {free, 50.1, 50.1},
        {free, 178.0, 180.0},  {free, -178.0, -180.0}, {free, 175.0, 175.0}, {free, -93.0, -90.0},
        {free, 0.0, 0.0},      {panel, 45.0, 0.0},    {panel, 135.0, 90.0},  {panel, -135.0, -90.0},
        {panel, 10.0, 0.0},    {panel, 170.0, 180.0}, {ends, 0.0, 0.0},      {ends, 30.0, 0.0},
        {ends, -30.0, 0.0},    {ends, 45.0, 90.0},    {ends, -45.0, -90.0},  {ends, 60.0, 90.0},
        {ends, -100.0, -90.0}, {ends, 175.0, 90.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_DOUBLE_EQ(c.handler->get_ranges().apply(c.relative), c.snapped);
    }
    EXPECT_DOUBLE_EQ(orientation_range_list().apply(33.3), 33.3) << "no sectors: unchanged";
    // These two handlers leave no choice of direction: 47, which the free handler would draw to
    // 45, comes back as 0. The casts give the braced list a single element type, which the loop
    // could not deduce from differing pointer types.
    for (const snap_handler* exact : {static_cast<const snap_handler*>(get_sloped_wall_snap_handler()),
                                      static_cast<const snap_handler*>(get_endside_snap_handler())}) {
        EXPECT_DOUBLE_EQ(exact->get_ranges().apply(47.0), 0.0);
    }
}

TEST(snap_sectors, a_drawn_direction_is_snapped_relative_to_the_reference_and_given_back_absolute)
{
    wall_snap_handler* h = get_wall_snap_handler();
    snap_reference r;
    r.angle = -90.0;
    // The handler is shared between the tests and keeps its reference, so the one this test counts
    // on is set before the first question.
    h->set_reference(r);
    EXPECT_DOUBLE_EQ(h->snap_angle(-28.0), -30.0) << "62 relative becomes 60";
    EXPECT_DOUBLE_EQ(h->snap_angle(-10.0), 0.0) << "80 relative becomes 90";
    EXPECT_DOUBLE_EQ(h->snap_angle(170.0), 180.0) << "-100 relative becomes -90, turned back past 180";
    // -93 is -3 relative to the reference, inside the sector about 0, so the reference angle
    // itself comes back.
    EXPECT_DOUBLE_EQ(h->snap_angle(-93.0), -90.0);
}

// The wall rule on the back wall W1 (along +x) and on the side wall W2 (along
// +z at x 40000), for a rail system 900 deep.
TEST(snap_start_points, a_wall_start_stands_flush_with_the_wall_for_each_placement_and_direction)
{
    snap_room::room room;
    // 450 is half the depth. At 30 degrees s30 is 225 and c30 389.7, the parts of that half across
    // and along the wall; h30, 1039.2, is the length the slanted system covers on the wall line. A
    // start at z -s30 lies behind the wall line so that the forward corner of the square end just
    // reaches it: -225 + 225 = 0.
    const double s30 = std::sin(std::numbers::pi / 6) * 450, c30 = std::cos(std::numbers::pi / 6) * 450, h30 = 900 / std::cos(std::numbers::pi / 6);
    // Placement 0 keeps the system's edge at the wall's beginning, 2 at its end, and 1 keeps its
    // middle line on the position. For W1 at 12000 and 30 degrees the start is (11870.1, -225),
    // and the line from there crosses z 0 at x 12000 again. At 90 degrees the system runs along
    // the wall, half a depth in front of it, and starts half a depth back from the position: 12000
    // - 450 = 11550.
    const struct
    {
        const char* wall;
        int placement;
        double position;
        double relative;
        plan_point start;
    } cases[] = {
        {"W1", 0, 450, 0, {450, 0}},         {"W1", 2, 39550, 0, {39550, 0}},
        {"W1", 1, 12000, 0, {12000, 0}},     {"W1", 1, 12000, 90, {11550, 450}},
        {"W1", 1, 12000, -90, {12450, 450}}, {"W1", 0, 450, 90, {0, 450}},
        {"W1", 0, 450, -90, {900, 450}},     {"W1", 2, 39550, 90, {39100, 450}},
        {"W1", 2, 39550, -90, {40000, 450}}, {"W1", 0, 450, 30, {c30, -s30}},
        {"W1", 0, 450, -30, {h30 - c30, -s30}},
        {"W1", 2, 39550, 30, {40000 - h30 + c30, -s30}},
        {"W1", 1, 12000, 30, {12000 - s30 * std::tan(std::numbers::pi / 6), -s30}},
        {"W2", 0, 450, 0, {40000, 450}},     {"W2", 1, 12000, 90, {39550, 11550}},
        {"W2", 2, 29550, 0, {40000, 29550}},
    };
    wall_snap_handler* h = get_wall_snap_handler();
    h->set_builder(&room.builder);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wall) + " " + std::to_string(c.placement) + " " + std::to_string(c.relative));
        zel::wall* w = room.wall(c.wall);
        zel::doors::wall_snap_params p;
        p.m_wall = w;
        p.m_position = c.position;
        p.m_placement = c.placement;
        h->set_params(p);
        h->set_reference(wall_reference(*w, c.position));
        // The table holds relative angles but snap takes absolute ones, so the reference must be
        // set before this sum: on W1, 30 becomes -90 + 30 = -60.
        const double absolute = mod_angle(h->get_reference().angle + c.relative);
        expect_near(h->snap(absolute), c.start);
    }
}

TEST(snap_start_points, a_wall_reference_points_into_the_room_from_every_wall)
{
    snap_room::room room;
    for (const char* id : {"W1", "W2", "W3", "W4"}) {
        SCOPED_TRACE(id);
        const zel::wall& w = *room.wall(id);
        const snap_reference r = wall_reference(w, 5000);
        // A step of 1000 leads well off the wall line, so the answer does not hang on how points
        // on the room's border are counted. For W1 it goes from (5000, 0) to (5000, 1000), which
        // makes -90 the direction of +z.
        const plan_point inside = r.origin + rotate(plan_point(1.0, 0.0), r.angle) * 1000.0;
        EXPECT_TRUE(room.space.contains_point(inside[0], inside[1])) << inside[0] << " " << inside[1];
        EXPECT_LT(wall_front_segment(w).get_distance(r.origin), 1e-9);
    }
    expect_near(wall_reference(*room.wall("W1"), 5000).origin, {5000, 0});
    EXPECT_DOUBLE_EQ(wall_reference(*room.wall("W1"), 5000).angle, -90.0);
    expect_near(wall_reference(*room.wall("W2"), 5000).origin, {40000, 5000});
}

TEST(snap_start_points, an_obstacle_start_lies_on_the_foot_point_at_right_angles_and_beside_it_along_the_side)
{
    snap_room::room room;
    obstacle_snap_handler* h = get_obstacle_snap_handler();
    h->set_builder(&room.builder);
    snap_reference r;
    // The obstacle rule starts from the foot point, so the origin of the reference is left alone
    // here.
    r.foot_point = plan_point(1000, 2000);
    r.angle = -90.0;
    h->set_reference(r);
    const double s = std::sin(std::numbers::pi / 6) * 450;
    // Along the side the start moves out by half the depth, 2000 + 450, but keeps its x of 1000,
    // where the wall rule would also step back 450. At 30 degrees s is 225 and the shift along the
    // side 129.9, which gives (870.1, 1775).
    const struct
    {
        double relative;
        plan_point start;
    } cases[] = {{0, {1000, 2000}}, {90, {1000, 2450}}, {-90, {1000, 2450}},
                 {30, {1000 - s * std::tan(std::numbers::pi / 6), 2000 - s}}, {-30, {1000 + s * std::tan(std::numbers::pi / 6), 2000 - s}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        expect_near(h->snap(mod_angle(-90.0 + c.relative)), c.start);
    }
}

TEST(snap_start_points, a_corner_joint_starts_half_the_depth_in_from_the_systems_end_on_its_front_or_back)
{
    snap_room::room room;
    door_system* s = room.add_system(10000, 20000, 2, false);
    system_snap_handler* h = get_system_snap_handler();
    // The system reaches from x 10000 to 30000 and from z 0 to 1300, so half its depth is 650 and
    // the starts lie at 29350 and 10650. A line towards +z (-90) starts at z 0 and one towards -z
    // at z 1300: it begins on the face behind it and crosses the whole depth of the system it
    // joins.
    const struct
    {
        int end;
        double absolute;
        plan_point start;
    } cases[] = {{1, -90, {29350, 0}}, {1, 90, {29350, 1300}}, {0, 90, {10650, 1300}}, {0, -90, {10650, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.end) + " " + std::to_string(c.absolute));
        snap_reference r;
        // The reference points out of the system, towards +x at end 1 and towards -x at end 0.
        r.angle = c.end == 1 ? 0.0 : 180.0;
        h->set_reference(r);
        h->set_params(system_snap_params{s, c.end});
        expect_near(h->snap(c.absolute), c.start);
    }
}

TEST(snap_start_points, a_system_continued_in_line_starts_at_the_middle_of_the_end_face)
{
    snap_room::room room;
    door_system* s = room.add_system(10000, 20000, 2, false);
    system_snap_handler* h = get_system_snap_handler();
    for (const int end : {0, 1}) {
        SCOPED_TRACE(end);
        snap_reference r;
        r.angle = end == 1 ? 0.0 : 180.0;
        h->set_reference(r);
        h->set_params(system_snap_params{s, end});
        // -171 lies 9 degrees from 180 across the turn, so it falls into the sector about 0 just
        // as 12 does at the other end.
        const double along = h->snap_angle(end == 1 ? 12.0 : -171.0);
        EXPECT_DOUBLE_EQ(along, r.angle) << "a direction near the system's own is taken straight on";
        expect_near(h->snap(along), end == 1 ? plan_point(30000, 650) : plan_point(10000, 650));
    }
}

TEST(snap_handlers, each_handler_is_made_once_and_shared_until_released)
{
    wall_snap_handler* first = get_wall_snap_handler();
    EXPECT_EQ(get_wall_snap_handler(), first);
    EXPECT_EQ(get_free_snap_handler(), get_free_snap_handler());
    release_snap_handlers();
    // The handler has to be fetched again, as a pointer taken before the release is no longer the
    // shared one. The two addresses are not compared, because the allocator may hand out the same
    // one twice; the empty builder shows the fresh state.
    wall_snap_handler* again = get_wall_snap_handler();
    EXPECT_EQ(again->get_builder(), nullptr) << "a new handler after the release";
}

} // namespace catalogue_doors_snap_handlers_test
