// The system builder's wall space in a room of four walls: what stands at a
// point, walls and obstacle sides parallel behind an end, end sides at the
// ends, the heights under the room and its roofs, oblique fillers, the room
// each end takes, the sloped ceiling along the space, the floor under it,
// and the preview's shape and validation.
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/roofs/roof.h"
#include "../panel_stand_ins.h"
#include "builder_room.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace catalogue_doors_system_builder_space_test {

using zel::doors::system_builder2;
using zel::doors::wall_snap_params;
using zel::doors::wall_space_end;
using builder_room::plan;
using roof = zel::extended_roof;
// An end side whose front band the test sets as a plain value: the real side
// answers a profile band by refitting the door systems beside it, which
// would move what the builder's width is measured against.
using end_side = catalogue_panel_stand_ins::end_side_stand_in;

using builder_room::line_style;

// Adds placed objects to the room and builder the fixture base supplies. Lengths are in tenths of
// a millimetre, so 450 is 45 mm, while filler widths and baseboard depths in the wall records are
// whole millimetres.
struct wall_space : builder_room::room_with_builder
{
    // Creates a T, hands it to the room and then places it. The returned pointer is for looking at
    // the object; a test that wants it gone early deletes what remove_object gives back.
    template <class T> T* add(const vector3<int>& position, const vector3<int>& size, double rotation = 0.0)
    {
        T* o = nullptr;
        // The choice has to be made at compile time, because the branch not taken would not
        // compile for a type that lacks that constructor.
        if constexpr (std::is_constructible_v<T, zel::translation_repository*>) {
            o = new T(nullptr);
        } else {
            o = new T(size);
        }
        room.space.add_object(o);
        o->set_rotation(rotation);
        o->set_position(position);
        o->set_size(size);
        return o;
    }
};

TEST_F(wall_space, a_point_is_on_a_wall_within_half_a_millimetre_and_at_an_obstacle_within_5)
{
    // W1's face lies at z 0, so the second plan coordinate is the distance from the wall: 5 is the
    // last value accepted, 6 is off it.
    const zel::wall& w1 = *room.space.get_wall("W1");
    EXPECT_TRUE(system_builder2::is_on_wall(plan(1000.0, 5.0), w1));
    EXPECT_FALSE(system_builder2::is_on_wall(plan(1000.0, 6.0), w1));
    // Its left side is at x 10000, so 9995 is 5 away and still counts, while 9994.99 is 5.01 away
    // and does not.
    auto* obstacle = add<zel::wall_obstacle>(vector3<int>(10000, 0, 0), vector3<int>(2000, 25000, 500));
    EXPECT_TRUE(system_builder2::is_at_obstacle(plan(9995.0, 200.0), *obstacle));
    EXPECT_FALSE(system_builder2::is_at_obstacle(plan(9994.99, 200.0), *obstacle));

    wall_snap_params found;
    ASSERT_TRUE(system_builder2::find_wall_point(plan(1000.0, 4.0), room.space, found));
    EXPECT_EQ(found.m_wall, &w1);
    EXPECT_EQ(found.m_side, 3);
    EXPECT_NEAR(found.m_position, 1000.0, 1e-9);
    // The same record is used again, so a hit on an obstacle must also clear the wall left by the
    // previous hit. The right side is at 10000 + 2000 = 12000, 3 from the point, and the position
    // along it is the 300 from the wall.
    ASSERT_TRUE(system_builder2::find_wall_point(plan(12003.0, 300.0), room.space, found));
    EXPECT_EQ(found.m_wall, nullptr);
    EXPECT_EQ(found.m_obstacle, obstacle);
    EXPECT_EQ(found.m_side, 1) << "its right side";
    EXPECT_NEAR(found.m_position, 300.0, 1e-9);
    EXPECT_FALSE(system_builder2::find_wall_point(plan(20000.0, 20000.0), room.space, found));
}

TEST_F(wall_space, a_parallel_wall_is_found_with_its_tolerance_an_obstacle_side_within_it)
{
    // The obstacle stands free in the room and reaches from z 10000 to 11000. With a search
    // distance of 500 and a tolerance of 10, its back is in reach up to z 11510, that value
    // excluded, whereas W1 still accepts exactly 510.
    auto* obstacle = add<zel::wall_obstacle>(vector3<int>(10000, 0, 10000), vector3<int>(4000, 25000, 1000));
    const struct
    {
        plan point;
        bool found;
        bool at_wall;
    } cases[] = {
        {plan(1000.0, 510.0), true, true},          // W1, 1 mm further than 500
        {plan(1000.0, 510.01), false, false},       // just beyond
        {plan(12000.0, 11509.99), true, false},     // the obstacle's back
        {plan(12000.0, 11510.0), false, false},     // 1 mm off: outside, the bounds excluded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point[0]) + " " + std::to_string(c.point[1]));
        // A new record for each case, so the parallel flag checked below can only come from this
        // call.
        wall_snap_params found;
        EXPECT_EQ(system_builder2::find_parallel_end(c.point, plan(1.0, 0.0), 500.0, room.space, found), c.found);
        if (c.found) {
            EXPECT_TRUE(found.m_parallel_end);
            EXPECT_EQ(found.m_wall, c.at_wall ? room.space.get_wall("W1") : nullptr);
            EXPECT_EQ(found.m_obstacle, c.at_wall ? nullptr : obstacle);
            if (!c.at_wall) {
                EXPECT_EQ(found.m_side, 3);
            }
        }
    }
}

TEST_F(wall_space, an_end_side_half_a_millimetre_from_the_end_is_found_and_the_later_one_wins)
{
    // The finish is put at 19995, 5 short of the face at x 20000, which is just near enough for a
    // match.
    measure(plan(1000.0, 450.0), plan(19995.0, 450.0));
    auto* first = add<end_side>(vector3<int>(20000, 0, 0), vector3<int>(190, 25000, 6000));
    builder.find_end_sides(room.space);
    ASSERT_EQ(builder.get_side(1).kind, 2);
    EXPECT_EQ(builder.get_side(1).end_side, first);
    EXPECT_EQ(builder.get_side(1).end_side_face, 0);
    // The depth is where the centre line meets the face, counted from the end side's back at z 0.
    EXPECT_NEAR(builder.get_side(1).end_side_depth, 450.0, 1e-9);
    // Kind 6 is what an end reads when no end side was matched; the start is 19000 away from this
    // one.
    EXPECT_EQ(builder.get_side(0).kind, 6);

    // The earlier match is wiped first, so that the result shows what the new search finds at
    // 19994, 6 from the face.
    builder.set_side(1, wall_space_end());
    builder.set_end_point(1, plan(19994.0, 450.0));
    builder.find_end_sides(room.space);
    EXPECT_EQ(builder.get_side(1).kind, 6) << "0.6 mm away";

    // A second end side at the same face: the later one in the object map holds.
    auto* second = add<end_side>(vector3<int>(20000, 0, 0), vector3<int>(190, 25000, 6000));
    builder.set_end_point(1, plan(19995.0, 450.0));
    builder.find_end_sides(room.space);
    // The winner depends on the order of the object map, not on which side was added last, so the
    // test walks the map itself and keeps the last of the two it meets.
    const zel::object* later = nullptr;
    for (const auto& entry : room.space.get_objects()) {
        if (entry.second == first || entry.second == second) {
            later = entry.second;
        }
    }
    EXPECT_EQ(builder.get_side(1).end_side, later);
}

// The limit is the room height of 25000, or the underside of a roof, less the floor level. If the
// tallest of the three heights exceeds it, all three are set to the limit: 24500 on a floor of
// 1000 would reach 25500, so each becomes 24000. Under the roof it is 20000 - 500 = 19500.
TEST_F(wall_space, the_tallest_height_on_the_floor_level_is_held_under_the_room_and_its_roofs)
{
    measure(plan(1000.0, 450.0), plan(11000.0, 450.0));
    const struct
    {
        const char* what;
        int heights[3];
        int floor_level;
        int roof_height;  // 0: no roof
        int expected;     // every height after; 0: unchanged
        bool roof_found;
    } cases[] = {
        {"one height above the room", {24000, 26000, 24000}, 0, 0, 25000, false},
        {"on a raised floor", {24500, 24500, 24500}, 1000, 0, 24000, false},
        {"under the room", {24000, 24500, 24000}, 0, 0, 0, false},
        {"under a roof", {24000, 24000, 24000}, 500, 20000, 19500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        roof* over = nullptr;
        if (c.roof_height > 0) {
            over = add<roof>(vector3<int>(0, c.roof_height, 0), vector3<int>(30000, 200, 5000));
        }
        // Parameters 4 to 6 are the three heights. They are written again for each case because
        // the call under test overwrites them.
        for (int i = 0; i < 3; ++i) {
            builder.set_parameter(4 + i, c.heights[i]);
        }
        builder.set_floor_level(c.floor_level);
        // The return value tells whether a roof was found, not whether the heights changed: the
        // first two cases lower them and still return false.
        EXPECT_EQ(builder.lower_under_roofs(room.space), c.roof_found);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(builder.get_parameter(4 + i), c.expected ? c.expected : c.heights[i]) << i;
        }
        if (over) {
            delete room.space.remove_object(over);
        }
    }
}

// The filler closes the wedge between the wall and a system 900 deep, 900 / tan(angle), cut to
// whole millimetres: 900 gives 90 at 45 degrees, 519.6 gives 51 at 60. At 89.4 degrees the wedge
// is about 9.4, under a millimetre, and the end keeps attachment 0.
TEST_F(wall_space, a_wall_met_at_45_degrees_gets_a_filler_one_at_89_4_none)
{
    const struct
    {
        double angle;
        int attachment;
        int filler;
    } cases[] = {{45.0, 1, 90}, {60.0, 1, 51}, {89.4, 0, 0}, {90.0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // Walls of earlier cases stay in the room, so the name carries the angle to keep them
        // apart.
        zel::wall* w = add_wall_at(c.angle, "WA" + std::to_string(static_cast<int>(c.angle * 10)));
        measure(plan(1000.0, 5000.0), plan(21000.0, 5000.0));
        builder.set_side(0, wall_end(w, 0));
        builder.add_oblique_fillers();
        EXPECT_EQ(builder.get_side(0).wall.m_attachment, c.attachment);
        EXPECT_EQ(builder.get_side(0).wall.m_filler_width, c.filler);
    }
}

// The allowance follows from the end's record alone. A filler width counts tenfold, 45 mm becoming
// 450, and attachment 2 takes 520 at W4, which crosses the space, but 800 at W1, which runs
// parallel to it.
TEST_F(wall_space, each_end_takes_the_room_of_its_attachment_off_the_width)
{
    measure(plan(0.0, 450.0), plan(20000.0, 450.0));
    // Has to exist before the table, whose initialisers store its pointer in the end records.
    auto* side = add<end_side>(vector3<int>(20000, 0, 0), vector3<int>(190, 25000, 6000));
    const struct
    {
        const char* what;
        wall_space_end end;
        bool band_type_3;
        double allowance;
    } cases[] = {
        {"nothing", wall_space_end(), false, 0.0},
        {"a wall without attachment", wall_end(room.space.get_wall("W4"), 0), false, 0.0},
        {"a homemade filler of 45 mm", [&] {
             wall_space_end e = wall_end(room.space.get_wall("W4"), 1);
             e.wall.m_filler_width = 45;
             return e;
         }(), false, 450.0},
        {"the straight profile", wall_end(room.space.get_wall("W4"), 2), false, 520.0},
        {"the aluminium profile on a 30 mm baseboard", [&] {
             wall_space_end e = wall_end(room.space.get_wall("W4"), 2);
             e.wall.m_straight_variant = 0;
             e.wall.m_baseboard = true;
             e.wall.m_baseboard_depth = 30;
             return e;
         }(), false, 550.0},
        {"a side box at a parallel wall", wall_end(room.space.get_wall("W1"), 2), false, 800.0},
        {"an end side", [&] {
             wall_space_end e;
             e.kind = 2;
             e.end_side = side;
             return e;
         }(), false, 0.0},
        {"an end side with a type-3 front band", [&] {
             wall_space_end e;
             e.kind = 2;
             e.end_side = side;
             return e;
         }(), true, 60.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The band type stays set on the shared end side, so this case must follow the one that
        // expects no allowance from the same side.
        if (c.band_type_3) {
            side->types[100] = 3;
        }
        builder.set_side(0, c.end);
        EXPECT_DOUBLE_EQ(builder.get_end_allowance(0), c.allowance);
    }
}

// The slope starts at 20000 on the wall and reaches the room height of 25000 at a depth of 10000,
// a rise of 0.5. The system's front is 900 from the wall, so the ceiling there is 20000 + 450 =
// 20450, and that becomes the maximum height.
TEST_F(wall_space, a_ceiling_sloping_along_the_space_limits_its_height)
{
    measure(plan(1000.0, 450.0), plan(21000.0, 450.0), 25000);
    double angle = 0.0;
    double height = 0.0;
    EXPECT_FALSE(builder.find_parallel_slope(room.space, angle, height));
    EXPECT_EQ(builder.get_max_system_height(room.space), 25000);

    room.space.get_wall("W1")->set_slope(20000, 10000);
    ASSERT_TRUE(builder.find_parallel_slope(room.space, angle, height));
    EXPECT_NEAR(angle, std::atan(0.5) * 180.0 / 3.14159265358979323846, 1e-9);
    EXPECT_NEAR(height, 20000.0 + 0.5 * 900.0, 1e-6) << "the height at the system's front";
    EXPECT_EQ(builder.get_max_system_height(room.space), 20450);
}

// The level is taken over only if the corners of the footprint agree. The first box ends at x
// 3000, so the corners at x 11000 stand on the floor; widened to 20000 it carries all four, and
// its top at 300 becomes the level.
TEST_F(wall_space, the_floor_level_is_taken_only_when_the_footprint_stands_level)
{
    zel::placebox preview(nullptr);
    measure(plan(1000.0, 450.0), plan(11000.0, 450.0));
    // An arbitrary value that neither the floor nor the box could produce, so finding it again
    // proves the level was left alone.
    builder.set_floor_level(77);
    // Under the start's two corners only.
    auto* box = add<zel::box_obstacle>(vector3<int>(0, 0, 0), vector3<int>(3000, 300, 2000));
    builder.update_preview(room.space, preview);
    EXPECT_EQ(builder.get_floor_level(), 77) << "two corners on the box, two on the floor";
    // The flag says whether the footprint is level; when it is not, the height comes back as 0.
    const std::pair<bool, int> uneven = builder.find_floor_level(room.space, preview, vector3<int>(1000, 0, 0),
                                                                 vector3<int>(10000, 24000, 900));
    EXPECT_FALSE(uneven.first);
    EXPECT_EQ(uneven.second, 0);

    box->set_size(vector3<int>(20000, 300, 2000));
    builder.update_preview(room.space, preview);
    EXPECT_EQ(builder.get_floor_level(), 300);
    EXPECT_EQ(builder.get_max_height(), 25000 - 300) << "the heights stand on the box";
}

TEST_F(wall_space, the_preview_takes_the_system_s_place_and_the_slope_of_a_wall_met_at_an_angle)
{
    zel::placebox preview(nullptr);
    zel::wall* w = add_wall_at(60.0, "W60");
    measure(plan(2000.0, 5000.0), plan(22000.0, 5000.0));
    builder.set_side(0, wall_end(w, 0));
    builder.update_preview(room.space, preview);
    // The space is measured along the centre line, the preview is placed by its back: 5000 - 900 /
    // 2 = 4550.
    EXPECT_EQ(preview.get_position(), vector3<int>(2000, 0, 4550));
    EXPECT_EQ(preview.get_rotation(), 0.0);
    EXPECT_EQ(preview.get_size(), vector3<int>(20000, 25000, 900));
    // The slope keeps tenths of a millimetre, so 519.6 becomes 520 here, though the filler for the
    // same angle is cut to 51 mm.
    EXPECT_EQ(preview.get_side_slope(0), zel::side_slope(0, 520.0)) << "900 / tan 60, rounded";
    EXPECT_FALSE(preview.get_side_slope(1).is_sloped());
}

// A space needs 5200 of length after rounding: 5199 is refused, 5199.6 passes. Joined systems must
// meet it with opposite ends, the start at a right end (1) and the finish at a left end (0).
TEST_F(wall_space, an_invalid_wall_space_sets_the_preview_s_error_state)
{
    // Serves only as the system named in the end records; it is not put in the room, so it cannot
    // be in the way itself.
    zel::doors::system other(nullptr);
    const struct
    {
        const char* what;
        plan start;
        plan finish;
        int start_system_end;   // -1: nothing at the start
        int finish_system_end;  // -1: nothing at the finish
        bool obstacle;
        bool error;
    } cases[] = {
        {"519.9 mm", plan(10000.0, 450.0), plan(15199.0, 450.0), -1, -1, false, true},
        {"520 mm", plan(10000.0, 450.0), plan(15199.6, 450.0), -1, -1, false, false},
        {"both ends at left ends", plan(10000.0, 450.0), plan(20000.0, 450.0), 0, 0, false, true},
        {"a left and a right end", plan(10000.0, 450.0), plan(20000.0, 450.0), 1, 0, false, false},
        {"a corner outside the room", plan(-2000.0, 450.0), plan(10000.0, 450.0), -1, -1, false, true},
        {"an obstacle in the way", plan(10000.0, 450.0), plan(20000.0, 450.0), -1, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zel::placebox preview(nullptr);
        measure(c.start, c.finish);
        // Both ends are written for every case, empty ones too, so that a join from the case
        // before does not carry over.
        for (int end : {0, 1}) {
            const int at = end == 0 ? c.start_system_end : c.finish_system_end;
            wall_space_end e;
            if (at >= 0) {
                e.kind = 1;
                e.door_system = &other;
                e.system_end = at;
            }
            builder.set_side(end, e);
        }
        zel::box_obstacle* box = nullptr;
        if (c.obstacle) {
            // Stands at x 14000 to 15000 and z 200 to 1200, inside the 900 deep footprint.
            box = add<zel::box_obstacle>(vector3<int>(14000, 0, 200), vector3<int>(1000, 9000, 1000));
        }
        builder.update_preview(room.space, preview);
        EXPECT_EQ(preview.get_error_state() != 0, c.error);
        if (box) {
            delete room.space.remove_object(box);
        }
    }
}

// A system joined at the start stands 1000 to 10000 along W1; the wall space
// runs on from its end. Its parts reach over the joint (a floor rail 30 mm
// longer than the system) without refusing the space; its own box reaching
// into the space is refused by a line that does not take adjoining systems;
// a part of a system that is not joined there is refused by every line.
TEST_F(wall_space, a_neighbour_joined_at_an_end_is_judged_by_its_own_box_not_by_its_parts)
{
    // Must outlive the loop, since the builder is given its address.
    line_style hanging{"qrv_ostrel_hanging", "line_h"};
    const struct
    {
        const char* what;
        zel::doors::door_factory* style;
        int own_width;  // of the neighbour, which ends at 1000 + own_width
        bool joined;
        bool error;
    } cases[] = {
        {"a part over the joint, rolling", &style, 9000, true, false},
        {"a part over the joint, top-hung", &hanging, 9000, true, false},
        {"its own box in the space, rolling", &style, 9100, true, false},
        {"its own box in the space, top-hung", &hanging, 9100, true, true},
        {"a part of a system not joined", &style, 9000, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        builder.set_factory(c.style);
        // A width of 9000 ends exactly at the joint at 10000; 9100 puts the system's own box 100
        // into the space.
        auto* neighbour = add<zel::doors::system>(vector3<int>(1000, 0, 0), vector3<int>(c.own_width, 25000, 900));
        auto* rail = new zel::doors::floor_rail(nullptr);
        neighbour->add_child_object(rail);
        rail->set_position(vector3<int>(0, 0, 0));
        // From x 1000 the rail reaches 10300, 300 past the joint, whatever the width of the
        // neighbour.
        rail->set_size(vector3<int>(9300, 80, 850));
        measure(plan(10000.0, 450.0), plan(30000.0, 450.0));
        wall_space_end start;
        if (c.joined) {
            start.kind = 1;
            start.door_system = neighbour;
            start.system_end = 1;
        }
        builder.set_side(0, start);
        builder.set_side(1, wall_space_end());
        zel::placebox preview(nullptr);
        builder.update_preview(room.space, preview);
        EXPECT_EQ(preview.get_error_state() != 0, c.error);
        delete room.space.remove_object(neighbour);
    }
    // The local style ends with this test, so the builder goes back to the fixture's.
    builder.set_factory(&style);
}

// The slope is the same in both cases; only the line set as the builder's factory decides whether
// it is an error.
TEST_F(wall_space, a_slope_along_the_space_is_refused_by_a_line_that_allows_none)
{
    room.space.get_wall("W1")->set_slope(20000, 10000);
    const struct
    {
        const char* line;
        bool error;
    } cases[] = {{"qrv_ostrel_rolling", false}, {"qrv_ostrel_hanging", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        line_style line(c.line);
        builder.set_factory(&line);
        zel::placebox preview(nullptr);
        measure(plan(1000.0, 450.0), plan(21000.0, 450.0));
        builder.update_preview(room.space, preview);
        EXPECT_EQ(preview.get_error_state() != 0, c.error);
    }
    builder.set_factory(&style);
}

TEST_F(wall_space, the_end_goes_where_the_centre_line_meets_the_wall_and_nowhere_when_it_misses)
{
    // The function under test is called without a builder object, so the style is set on the
    // shared builder rather than on the fixture's.
    zel::doors::get_system_builder()->set_factory(&style);
    wall_snap_params p;
    p.m_wall = room.space.get_wall("W4");
    p.m_side = 3;
    plan end(0.0, 0.0);
    ASSERT_TRUE(system_builder2::get_attachment_point(plan(20000.0, 450.0), plan(-1.0, 0.0), p, end));
    EXPECT_NEAR(end[0], 0.0, 1e-6) << "square to the wall the end stands on its face";
    EXPECT_NEAR(end[1], 450.0, 1e-6);
    // W4 runs from z 30000 towards 0, hence 30000 - 450.
    EXPECT_NEAR(p.m_position, 29550.0, 1e-6) << "along W4 from its start at z 30000";

    EXPECT_FALSE(system_builder2::get_attachment_point(plan(20000.0, 450.0), plan(0.0, 1.0), p, end))
        << "a line along the wall";
    // At z -450 the meeting point would be 30450 along a wall that is 30000 long.
    EXPECT_FALSE(system_builder2::get_attachment_point(plan(20000.0, -450.0), plan(-1.0, 0.0), p, end))
        << "a line beyond the wall's end";
    wall_snap_params none;
    EXPECT_FALSE(system_builder2::get_attachment_point(plan(20000.0, 450.0), plan(-1.0, 0.0), none, end))
        << "a record with neither wall nor obstacle";
    // The shared builder outlives the fixture's style, so the pointer is taken back.
    zel::doors::get_system_builder()->set_factory(nullptr);
}

} // namespace catalogue_doors_system_builder_space_test
