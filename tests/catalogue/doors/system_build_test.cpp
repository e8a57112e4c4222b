// The system builder's build of a door system in a room of four walls: the
// system's placement, size and parts, the links at its ends (wall
// attachments of every kind, a neighbour joined with a mitre), equal end
// points refused before anything is made, a failure during the links
// leaving neither the system nor the line of the build behind, and the
// frame height within the chain's limit.
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/part_base/deviation.h"
#include "builder_room.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace catalogue_doors_system_build_test {

using zel::doors::system_builder2;
using zel::doors::wall_snap_params;
using zel::doors::wall_space_end;
using door_system = zel::doors::system;
using builder_room::plan;

using build = builder_room::room_with_builder;

TEST_F(build, a_wall_space_with_open_ends_gives_a_complete_system_in_whole_millimetres)
{
    // Positions are in tenths of a millimetre: 1234.7 is floored to 1234 and then brought down to
    // 1230. The end points give the middle line of the system, so with a depth of 900 the z of 450
    // becomes 450 - 450 = 0.
    measure(plan(1234.7, 450.0), plan(21240.3, 450.0), 24994);
    builder.set_flag(0, true);
    builder.set_flag(3, true);
    builder.set_floor_rail_type("ostrel_b_std");
    // This is a copy of the builder's deviation, so the changed value counts only once the copy is
    // set back. Starting from the builder's own keeps the other values as they were.
    zel::deviation measured = builder.get_deviation();
    measured.set_value(4, 20010);
    builder.set_deviation(measured);

    door_system* s = builder.build_system(room.space, false);
    ASSERT_NE(s, nullptr);
    // The space holds the finished system, so the test uses the returned pointer without deleting
    // it.
    EXPECT_EQ(room.space.find_object(s->get_id()), s);
    EXPECT_EQ(s->get_collection_id(), "qrv_ostrel_rolling");
    EXPECT_EQ(s->get_position(), vector3<int>(1230, 0, 0)) << "floored, then whole millimetres";
    EXPECT_EQ(s->get_rotation(), 0.0);
    EXPECT_EQ(s->get_size(), vector3<int>(20010, 24990, 900)) << "20005.6 long, 24994 high";
    EXPECT_FALSE(s->get_flag(zel::doors::FLAG_NO_SEGMENTATION_ADJUST));
    EXPECT_TRUE(s->get_options().has_room_divider());
    EXPECT_FALSE(s->get_options().has_brush_seal_hor());
    EXPECT_TRUE(s->get_options().has_brush_seal_ver());
    EXPECT_EQ(s->get_deviation().get_value(4), 20010);

    ASSERT_NE(s->get_inner_system(), nullptr);
    EXPECT_NE(s->get_inner_system()->get_ceiling_attachment(), nullptr);
    const zel::doors::frame* f = s->get_inner_system()->get_frame();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->get_ceiling_rail(), nullptr);
    EXPECT_EQ(f->get_ceiling_rail()->get_height(), 630) << "the Ostrel rolling rail";
    ASSERT_NE(f->get_floor_rail(), nullptr);
    EXPECT_EQ(f->get_floor_rail()->get_rail_type(), "ostrel_b_std");
    EXPECT_EQ(f->get_track_count(), 2u);
    ASSERT_NE(f->get_door_group(), nullptr);
    EXPECT_GE(f->get_door_group()->get_door_count(), 2u) << "20 m between 0.5 and 1.5 m wide doors";
    // No side was set on the builder, so both ends are open: the build must not make up an
    // attachment, a neighbour or a side panel for them.
    for (bool side : {false, true}) {
        EXPECT_EQ(s->get_wall_attachment(side), nullptr);
        EXPECT_EQ(s->get_neighbour(side), nullptr);
        EXPECT_EQ(s->get_sidepanel(side), nullptr);
    }
    // This global describes the line only while a build is running. It has to be null again
    // afterwards, or later code would take the finished build for one still going on.
    EXPECT_EQ(zel::doors::building_doors_info, nullptr);
    EXPECT_LE(f->get_height(), zel::doors::get_chain_frame_height_limit(s));
    EXPECT_EQ(f->get_height(), 24990) << "no frame height measured: the system's";

    // The next measurement starts afresh; the style and the rails stay.
    EXPECT_EQ(builder.get_floor_rail_type(), "");
    // A finished build clears what belongs to one measurement, so flags, floor rail and frame
    // height have to be set again before every build that needs them.
    EXPECT_FALSE(builder.get_flag(0));
    EXPECT_EQ(builder.get_max_height(), 0);
    EXPECT_EQ(builder.get_parameter(3), 0);
    EXPECT_EQ(builder.get_factory(), &style);
    EXPECT_EQ(builder.get_parameter(0), 2);
}

TEST_F(build, a_measured_frame_height_is_held_to_the_chain_s_limit)
{
    measure(plan(1000.0, 450.0), plan(21000.0, 450.0), 24000);
    // Parameter 3 is the measured frame height. At 23000 it lies below the limit of 24000 and is
    // taken as it is, although the system itself is higher.
    builder.set_parameter(3, 23000);
    door_system* s = builder.build_system(room.space, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->get_inner_system()->get_frame()->get_height(), 23000);
    // The second system starts at x 21000, where the first one ends, and asks for a frame of
    // 26000, more than the 24000 of the room. The parameter is set anew because the first build
    // cleared it.
    measure(plan(21000.0, 450.0), plan(31000.0, 450.0), 24000);
    builder.set_parameter(3, 26000);
    // Kind 1 with a system and its end 1 joins side 0 of the new system to the right end of the
    // first, which makes the two one chain.
    wall_space_end joined;
    joined.kind = 1;
    joined.door_system = s;
    joined.system_end = 1;
    builder.set_side(0, joined);
    door_system* next = builder.build_system(room.space, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_inner_system()->get_frame()->get_height(), 24000) << "the chain's limit";
    // The frames of a chain share one height, so building the neighbour also changes a system that
    // was already finished: the first frame goes from 23000 up to 24000.
    EXPECT_EQ(s->get_inner_system()->get_frame()->get_height(), 24000) << "the whole chain takes it";
}

TEST_F(build, equal_end_points_are_refused_before_anything_is_made)
{
    for (bool analyse : {false, true}) {
        SCOPED_TRACE(analyse);
        // With equal end points the system has no direction, and normalizing the zero vector
        // throws. The check has to come before the first object is made, with analysis and
        // without, so that there is nothing to clean up.
        measure(plan(5000.0, 450.0), plan(5000.0, 450.0));
        const std::size_t before = room.space.get_objects().size();
        EXPECT_THROW(builder.build_system(room.space, analyse), geometry::bad_normalization);
        EXPECT_EQ(room.space.get_objects().size(), before);
        EXPECT_EQ(zel::doors::building_doors_info, nullptr);
    }
}

TEST_F(build, a_failure_while_linking_takes_the_half_built_system_out_and_resets_the_line)
{
    // The style double fails when it is asked for a back wall. The parallel wall ends set below
    // lead the build to that request, so the failure comes when the system already stands in the
    // space.
    style.fail_backwall = true;
    measure(plan(1000.0, 450.0), plan(21000.0, 450.0));
    wall_space_end parallel = wall_end(room.space.get_wall("W1"), 0);
    parallel.wall.m_parallel_end = true;
    builder.set_side(0, parallel);
    builder.set_side(1, parallel);
    const std::size_t before = room.space.get_objects().size();
    EXPECT_THROW(builder.build_system(room.space, false), std::runtime_error);
    // The count covers every object of the space, so an attachment left behind by the failed build
    // would be noticed as well as the system itself.
    EXPECT_EQ(room.space.get_objects().size(), before) << "nothing of the failed build stays";
    EXPECT_EQ(zel::doors::building_doors_info, nullptr);

    // Nothing is measured again here: the failed build must have left the end points in the
    // builder, or this second call could not succeed.
    style.fail_backwall = false;
    door_system* s = builder.build_system(room.space, false);
    ASSERT_NE(s, nullptr) << "the next build works";
    EXPECT_EQ(zel::doors::building_doors_info, nullptr);
}

TEST_F(build, each_wall_end_gets_the_attachment_its_record_asks_for)
{
    // A wall at 60 degrees to the system's way; W1 runs along it, W4 across it.
    zel::wall* oblique = add_wall_at(60.0, "W60");
    // The expected width of the diagonal attachment is the larger of the two extents for a depth
    // of 1300 at 60 degrees; the table cuts it down to a whole number.
    const double extents = std::max(zel::doors::diagonal_wall_attachment::get_extents(1300, 60.0).first,
                                    zel::doors::diagonal_wall_attachment::get_extents(1300, 60.0).second);
    const struct
    {
        const char* what;
        zel::wall* w;
        int attachment;
        int straight_variant;
        bool baseboard;
        // A reference is enough here, since the objects that typeid yields live until the program
        // ends.
        const std::type_info& kind;
        vector3<int> size;
        bool homemade;
    } cases[] = {
        {"aluminium with a 30 mm baseboard", room.space.get_wall("W4"), 2, 0, true,
         typeid(zel::doors::straight_aluminum_wall_attachment), vector3<int>(550, 25000, 1100), false},
        {"straight", room.space.get_wall("W4"), 2, 1, false, typeid(zel::doors::straight_wall_attachment),
         vector3<int>(520, 25000, 1300), false},
        {"diagonal", oblique, 2, 1, false, typeid(zel::doors::diagonal_wall_attachment),
         vector3<int>(static_cast<int>(extents), 25000, 1300), false},
        {"side box", room.space.get_wall("W1"), 2, 1, false, typeid(zel::doors::side_box_wall_attachment),
         vector3<int>(800, 25000, zel::doors::side_box_wall_attachment::get_depth(2)), false},
        {"homemade straight", room.space.get_wall("W4"), 1, 1, false, typeid(zel::doors::straight_wall_attachment),
         vector3<int>(450, 25000, 900), true},
        {"homemade diagonal", oblique, 1, 1, false, typeid(zel::doors::diagonal_wall_attachment),
         vector3<int>(450, 25000, 900), true},
        {"none", room.space.get_wall("W4"), 0, 1, false, typeid(zel::doors::dummy_wall_attachment),
         vector3<int>(0, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wall_snap_params p;
        p.m_wall = c.w;
        p.m_attachment = c.attachment;
        p.m_straight_variant = c.straight_variant;
        p.m_baseboard = c.baseboard;
        p.m_baseboard_depth = 30;
        // The filler width is given in millimetres and shows only in the homemade cases: 45
        // becomes a width of 450. Their depth is the 900 passed to the call below.
        p.m_filler_width = 45;
        // Given a space, the function puts the new attachment into it, so the space owns it until
        // the end of the loop body takes it out again.
        zel::doors::wall_attachment* a =
            system_builder2::create_wall_attachment(p, plan(0.0, 5000.0), plan(1.0, 0.0), 900, 2, &room.space);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(room.space.find_object(a->get_id()), a);
        EXPECT_EQ(typeid(*a), c.kind);
        EXPECT_EQ(a->is_homemade(), c.homemade);
        // A width of 0 in the table means that the size is not checked, which is the case for the
        // dummy.
        if (c.size.x > 0) {
            EXPECT_EQ(a->get_size(), c.size);
        }
        if (c.kind == typeid(zel::doors::side_box_wall_attachment)) {
            EXPECT_EQ(a->get_rotation(), c.w->get_rotation()) << "the side box turns with the wall";
            EXPECT_EQ(a->get_wall_id(), "") << "nothing more is set on a side box";
        } else {
            // Even the diagonal attachments keep the system's rotation of 0: the slant of the wall
            // goes into their shape, not into their rotation.
            EXPECT_EQ(a->get_rotation(), 0.0);
            EXPECT_EQ(a->get_wall_id(), c.w->get_id());
        }
        // remove_object only takes the attachment out of the space and gives it back, so the
        // caller has to delete it. This way each case starts with the same room.
        delete room.space.remove_object(a);
    }
}

TEST_F(build, a_straight_attachment_stands_behind_the_end_point_half_its_depth_out)
{
    wall_snap_params p;
    p.m_wall = room.space.get_wall("W4");
    p.m_attachment = 2;
    // No space is passed this time, so the caller owns the attachment and the unique_ptr deletes
    // it.
    std::unique_ptr<zel::doors::wall_attachment> a(
        system_builder2::create_wall_attachment(p, plan(0.0, 5000.0), plan(1.0, 0.0), 900, 2));
    // The attachment is 1300 deep and centred on the end point's z: 5000 - 1300 / 2 = 4350.
    EXPECT_EQ(a->get_position(), vector3<int>(0, 0, 4350));
}

TEST_F(build, with_analysis_the_end_attachments_take_their_room_off_the_width)
{
    measure(plan(0.0, 450.0), plan(40000.0, 450.0));
    builder.set_side(0, wall_end(room.space.get_wall("W4"), 2));
    builder.set_side(1, wall_end(room.space.get_wall("W2"), 2));
    door_system* s = builder.build_system(room.space, true);
    ASSERT_NE(s, nullptr);
    // The left attachment is 520 wide, so the system starts at 0 + 520. The right one takes the
    // same, which leaves 40000 - 1040 = 38960 between the two walls.
    EXPECT_EQ(s->get_position(), vector3<int>(520, 0, 0));
    EXPECT_EQ(s->get_width(), 40000 - 2 * 520);
    for (bool side : {false, true}) {
        const auto* a = dynamic_cast<const zel::doors::straight_wall_attachment*>(s->get_wall_attachment(side));
        ASSERT_NE(a, nullptr) << side;
        EXPECT_EQ(a->get_system(), s);
        // The system only links to its attachments; the space holds them beside it, so they must
        // be found there by their own id.
        EXPECT_EQ(room.space.find_object(a->get_id()), a) << "a top-level object of the space";
    }
    EXPECT_EQ(s->get_wall_attachment(false)->get_wall(), room.space.get_wall("W4"));
    EXPECT_EQ(s->get_wall_attachment(true)->get_wall(), room.space.get_wall("W2"));
}

// The system stands in whole millimetres: an end without an attachment stands
// at the middle of the system's end as built, where it follows the system on
// every later move, Undo, Redo or reading (it stood 0.4 mm off after a build
// from end points between two millimetres).
TEST_F(build, an_end_without_an_attachment_stands_at_the_middle_of_the_built_system_s_end)
{
    // The middle line at z 453.7 would put the system at 453.7 - 450 = 3.7, which becomes 0. The
    // middle of the built end is therefore at 450, and the attachments must stand there and not at
    // 453.7.
    measure(plan(0.0, 453.7), plan(40000.0, 453.7));
    builder.set_side(0, wall_end(room.space.get_wall("W4"), 0));
    builder.set_side(1, wall_end(room.space.get_wall("W2"), 0));
    door_system* s = builder.build_system(room.space, false);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->get_position().z % 10, 0) << "whole millimetres";
    for (bool side : {false, true}) {
        SCOPED_TRACE(side ? "right" : "left");
        auto* a = dynamic_cast<zel::doors::dummy_wall_attachment*>(s->get_wall_attachment(side));
        ASSERT_NE(a, nullptr);
        // The point is given in the system's own coordinates, x 0 or the full width and half the
        // depth, and then turned into the room's, so it comes from the system as built and not
        // from the measured end points.
        const vector3<int> end = s->local_to_world(vector3<int>(side ? s->get_width() : 0, 0, s->get_depth() / 2));
        EXPECT_EQ(a->get_position(), end);
        // Following the system works the place out again. If the build had used another point, the
        // attachment would jump here.
        a->follow_system();
        EXPECT_EQ(a->get_position(), end) << "the build and the system agree";
    }
}

TEST_F(build, a_wall_at_an_angle_becomes_a_homemade_filler_without_and_with_analysis)
{
    zel::wall* oblique = add_wall_at(60.0, "W60");
    for (bool analyse : {false, true}) {
        SCOPED_TRACE(analyse);
        // A builder of its own for each pass keeps sides and values of the first build out of the
        // second. The style has to be set each time, since nothing is built without one.
        system_builder2 b;
        b.set_factory(&style);
        b.set_end_point(0, plan(2000.0, 5000.0));
        b.set_end_point(1, plan(22000.0, 5000.0));
        b.set_uniform_height(24000);
        // No attachment is asked for here, yet a wall that is not square to the system leaves a
        // wedge at its end, which the build closes with a filler.
        b.set_side(0, wall_end(oblique, 0));
        door_system* s = b.build_system(room.space, analyse);
        ASSERT_NE(s, nullptr);
        // |900 / tan 60| = 519.6: 51 whole millimetres.
        const auto* filler = dynamic_cast<const zel::doors::diagonal_wall_attachment*>(s->get_wall_attachment(false));
        ASSERT_NE(filler, nullptr);
        EXPECT_TRUE(filler->is_homemade());
        EXPECT_EQ(filler->get_width(), 510);
        // The filler is 510 wide in both passes. With analysis the system gives way to it, 20000 -
        // 510 = 19490; without, it keeps its measured length.
        EXPECT_EQ(s->get_width(), analyse ? 20000 - 510 : 20000) << "only the analysis takes the filler off";
        delete room.space.remove_object(s);
    }
}

TEST_F(build, a_start_at_a_neighbours_right_end_joins_it_with_a_mitre)
{
    measure(plan(0.0, 450.0), plan(20000.0, 450.0));
    door_system* first = builder.build_system(room.space, false);
    ASSERT_NE(first, nullptr);
    const struct
    {
        const char* what;
        plan finish;
        // In line, nothing is cut off. At a right angle both systems are set back by 900, which is
        // their own depth, so the two slopes meet in the corner.
        double set_back;
    } cases[] = {{"in line", plan(30000.0, 450.0), 0.0}, {"at a right angle", plan(20000.0, 15000.0), 900.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wall_space_end at_first;
        at_first.kind = 1;
        at_first.door_system = first;
        at_first.system_end = 1;
        builder.set_side(0, at_first);
        // The right end is set to an empty record explicitly, so that it stays open whatever the
        // builder held before.
        builder.set_side(1, wall_space_end());
        measure(plan(20000.0, 450.0), c.finish);
        door_system* next = builder.build_system(room.space, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->get_neighbour(false), first);
        EXPECT_EQ(first->get_neighbour(true), next);
        EXPECT_DOUBLE_EQ(first->get_side_slope(1).get_length(), c.set_back);
        EXPECT_DOUBLE_EQ(next->get_side_slope(0).get_length(), c.set_back);
        EXPECT_EQ(first->get_side_slope(1).get_side(), next->get_side_slope(0).get_side());
        // Both links are cut before the second system is deleted. Otherwise the first would keep a
        // pointer to a deleted neighbour, and its right end would not be free for the next case.
        first->set_neighbour(true, nullptr);
        next->set_neighbour(false, nullptr);
        delete room.space.remove_object(next);
    }
}

TEST_F(build, without_a_door_style_nothing_is_built)
{
    system_builder2 bare;
    bare.set_end_point(0, plan(0.0, 450.0));
    bare.set_end_point(1, plan(20000.0, 450.0));
    const std::size_t before = room.space.get_objects().size();
    // A missing style is answered with a null pointer and not with an exception, so callers have
    // to check the result. The end points are valid, which leaves the style as the only reason.
    EXPECT_EQ(bare.build_system(room.space, false), nullptr);
    EXPECT_EQ(room.space.get_objects().size(), before);
}

TEST_F(build, under_a_ceiling_sloping_along_the_system_one_reducer_stands_per_started_600_mm)
{
    // The slope is set once before the loop and holds for every case; the systems run along W1.
    room.space.get_wall("W1")->set_slope(20000, 10000);
    const struct
    {
        double length;
        int reducers;
    } cases[] = {{6000.0, 1}, {6010.0, 2}, {12000.0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        measure(plan(1000.0, 450.0), plan(1000.0 + c.length, 450.0), 22000);
        door_system* s = builder.build_system(room.space, false);
        ASSERT_NE(s, nullptr);
        const zel::doors::ceiling_rail* rail = s->get_inner_system()->get_frame()->get_ceiling_rail();
        // The count goes by the rail's straight length, so this is asserted first: a rail of
        // another length would make the expected number of reducers meaningless.
        ASSERT_EQ(rail->get_straight_length(), static_cast<int>(c.length));
        const auto* reducers = dynamic_cast<const zel::doors::parallel_slope_reducers_v2*>(
            s->get_inner_system()->get_ceiling_attachment()->get_child_attachment());
        ASSERT_NE(reducers, nullptr);
        EXPECT_EQ(reducers->get_reducer_count(), c.reducers);
        EXPECT_LT(s->get_inner_system()->get_frame()->get_height(), 22000) << "the reducers take their height";
        // Each system starts at the same point, so it is taken out before the next one is built in
        // its place.
        delete room.space.remove_object(s);
    }
}

} // namespace catalogue_doors_system_build_test
