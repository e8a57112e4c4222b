// The system builder's record of a measured wall space: its defaults, the
// parameter table, the flags, the style with its line, the heights' spread,
// the length and the order of the ends.
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/door_factory.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/part_base/deviation.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "test_door_style.h"
#include "../room_walls.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace catalogue_doors_system_builder_test {

using zel::doors::system_builder2;
using zel::doors::wall_space_end;

TEST(system_builder, a_fresh_builder_has_two_tracks_an_automatic_door_count_and_open_ends)
{
    const system_builder2 builder;
    EXPECT_EQ(builder.get_parameter(0), 2);
    EXPECT_EQ(builder.get_parameter(1), -1);
    ASSERT_NE(builder.get_placement_strategy(), nullptr);
    EXPECT_EQ(std::string(builder.get_placement_strategy()->get_name()), "door_strategy2");
    EXPECT_EQ(builder.get_side(0).kind, 6);
    EXPECT_EQ(builder.get_side(1).kind, 6);
    EXPECT_EQ(builder.get_floor_rail_type(), "");
    EXPECT_EQ(builder.get_factory(), nullptr);
    EXPECT_EQ(builder.get_doors_info(), nullptr);
    EXPECT_EQ(builder.get_system_depth(), 0);
    EXPECT_EQ(zel::doors::get_system_builder(), zel::doors::get_system_builder()) << "one builder";
}

TEST(system_builder, the_parameters_map_onto_the_track_count_door_count_frame_height_and_measured_values)
{
    system_builder2 builder;
    builder.set_parameter(1, 4);
    builder.set_placement_strategy(zel::doors::create_placement_strategy("door_strategy3"));
    EXPECT_EQ(builder.get_parameter(1), -1) << "a new strategy lets the group decide again";

    const int values[] = {3, -1, 0, 24500, 24000, 24100, 24200, 2400, 2500, 2600};
    for (int i = 0; i < 10; ++i) {
        builder.set_parameter(i, values[i]);
    }
    builder.set_parameter(12, 99);
    const zel::deviation measured = builder.get_deviation();
    EXPECT_EQ(measured.get_value(0), 24000);
    EXPECT_EQ(measured.get_value(2), 24200);
    EXPECT_EQ(measured.get_value(5), 2400) << "parameter 7 is the bottom width";
    EXPECT_EQ(measured.get_value(3), 2600) << "parameter 9 the top width";
    EXPECT_EQ(builder.get_parameter(9), 2600);
    EXPECT_EQ(builder.get_parameter(3), 24500);
    EXPECT_EQ(builder.get_parameter(0), 3);
    EXPECT_EQ(builder.get_parameter(2), 0);
    EXPECT_EQ(builder.get_parameter(12), 0);
    EXPECT_EQ(builder.get_max_width(), 2600);
    EXPECT_EQ(builder.get_min_width(), 2400);

    builder.set_flag(2, true);
    builder.set_flag(1, true);
    EXPECT_TRUE(builder.get_flag(2));
    EXPECT_FALSE(builder.get_flag(1)) << "only flags 0, 2 and 3";
    builder.set_uniform_height(25000);
    EXPECT_EQ(builder.get_min_height(), 25000);
    EXPECT_EQ(builder.get_max_height(), 25000);
}

TEST(system_builder, a_blende_is_needed_when_the_heights_spread_more_than_200)
{
    const system_builder2 builder;
    const struct
    {
        int heights[3];
        bool blende;
    } cases[] = {{{24000, 24100, 24200}, false}, {{24000, 24100, 24201}, true}, {{24201, 24000, 24000}, true}};
    for (const auto& c : cases) {
        zel::deviation measured;
        for (int i = 0; i < 3; ++i) {
            measured.set_value(i, c.heights[i]);
        }
        EXPECT_EQ(builder.needs_blende(measured), c.blende) << c.heights[2];
    }
}

TEST(system_builder, the_length_of_the_wall_space_is_rounded_half_up)
{
    system_builder2 builder;
    builder.set_end_point(0, geometry::vector<double, 2>(500.0, 300.0));
    builder.set_end_point(1, geometry::vector<double, 2>(1500.4, 300.0));
    EXPECT_EQ(builder.get_length(), 1000);
    builder.set_end_point(1, geometry::vector<double, 2>(1500.5, 300.0));
    EXPECT_EQ(builder.get_length(), 1001);
}

TEST(system_builder, the_ends_are_swapped_so_that_a_new_system_continues_its_neighbours_way)
{
    // What stands at the start and the finish: -1 a wall, else the end of a
    // door system (0 its left, 1 its right) it meets.
    const struct
    {
        int start;
        int finish;
        bool swapped;
    } cases[] = {
        {0, -1, true}, {0, 1, true}, {-1, 1, true}, {0, 0, false}, {1, 0, false}, {-1, -1, false}, {1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.finish));
        system_builder2 builder;
        auto end = [](int what) {
            wall_space_end e;
            e.kind = what < 0 ? 0 : 1;
            e.system_end = what < 0 ? 0 : what;
            return e;
        };
        builder.set_side(0, end(c.start));
        builder.set_side(1, end(c.finish));
        builder.set_end_point(0, geometry::vector<double, 2>(0.0, 0.0));
        builder.set_end_point(1, geometry::vector<double, 2>(1000.0, 0.0));
        builder.set_parameter(4, 24000);
        builder.set_parameter(5, 24100);
        builder.set_parameter(6, 24200);
        builder.order_ends();
        EXPECT_EQ(builder.get_end_point(0)[0], c.swapped ? 1000.0 : 0.0);
        EXPECT_EQ(builder.get_side(0).kind, end(c.swapped ? c.finish : c.start).kind);
        EXPECT_EQ(builder.get_parameter(4), c.swapped ? 24200 : 24000) << "the left and right heights";
        EXPECT_EQ(builder.get_parameter(5), 24100) << "the centre stays";
    }
}

// A system whose ends meet no other system turns its front (to the left of
// end 0 to end 1 in the plan, towards +y for a system drawn along +x) to the
// point; an end at a door system keeps the order the chain gives.
TEST(system_builder, a_system_whose_ends_meet_no_system_faces_the_point)
{
    const struct
    {
        double x0, y0, x1, y1; // the ends as drawn
        double px, py;         // the point to face
        bool at_system;        // the start meets a door system's right end
        bool swapped;
    } cases[] = {
        {0, 0, 1000, 0, 500, 800, false, false},   // drawn along +x, the room on its front
        {0, 0, 1000, 0, 500, -800, false, true},   // drawn along +x, the room behind it
        {1000, 0, 0, 0, 500, 800, false, true},    // drawn along -x, the room behind it
        {1000, 0, 0, 0, 500, -800, false, false},  // drawn along -x, the room on its front
        {0, 0, 0, 1000, 800, 500, false, true},    // drawn along +y: its front is -x
        {0, 0, 0, 1000, -800, 500, false, false},
        {0, 0, 1000, 0, 2000, 0, false, false},    // a point on its line: as drawn
        {0, 0, 1000, 0, 500, -800, true, false},   // continues a system: the chain's order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " to " + std::to_string(c.x1) + "," +
                     std::to_string(c.y1) + " facing " + std::to_string(c.px) + "," + std::to_string(c.py));
        system_builder2 builder;
        wall_space_end start;
        start.kind = c.at_system ? 1 : 0;
        start.system_end = 1;
        wall_space_end finish;
        finish.kind = 0;
        builder.set_side(0, start);
        builder.set_side(1, finish);
        builder.set_end_point(0, geometry::vector<double, 2>(c.x0, c.y0));
        builder.set_end_point(1, geometry::vector<double, 2>(c.x1, c.y1));
        builder.set_parameter(4, 24000);
        builder.set_parameter(6, 24200);
        builder.face_toward(geometry::vector<double, 2>(c.px, c.py));
        EXPECT_EQ(builder.get_end_point(0)[0], c.swapped ? c.x1 : c.x0);
        EXPECT_EQ(builder.get_end_point(0)[1], c.swapped ? c.y1 : c.y0);
        EXPECT_EQ(builder.get_end_point(1)[0], c.swapped ? c.x0 : c.x1);
        EXPECT_EQ(builder.get_side(0).kind, c.swapped ? 0 : start.kind);
        EXPECT_EQ(builder.get_parameter(4), c.swapped ? 24200 : 24000) << "the left and right heights follow the ends";
    }
}

TEST(system_builder, a_door_style_brings_its_line_which_configures_the_builder)
{
    zel::doors::build_door_descriptors();
    test_door_style::factory style("test_b");
    system_builder2 builder;
    builder.set_factory(&style);
    EXPECT_EQ(builder.get_factory(), &style);
    EXPECT_EQ(builder.get_doors_info(), nullptr) << "the test style's line is no descriptor";
    EXPECT_EQ(builder.get_system_depth(), 900);

    class rundvik_style : public test_door_style::factory
    {
    public:
        rundvik_style() : factory("test_rundvik") {}
        std::string get_info_name() const override { return "qrv_rundvik_rolling"; }
    } rundvik;
    builder.set_factory(&rundvik);
    ASSERT_EQ(builder.get_doors_info(), zel::doors::find_doors_info("qrv_rundvik_rolling"));
    EXPECT_EQ(builder.get_floor_rail_type(), "rundvik_b_std") << "the rolling line's default rail";
    zel::doors::free_door_descriptors();
}

// A wall end stands on its wall at its position along it and faces as the
// wall; at an obstacle it stands on the side it names, facing out of it.
TEST(wall_snap_params, a_wall_end_lies_on_its_wall_or_on_the_named_side_of_an_obstacle)
{
    zel::object_space space(nullptr);
    catalogue_rooms::add_room_walls(space);
    zel::doors::wall_snap_params end;
    EXPECT_EQ(end.get_rotation(), 0.0) << "neither wall nor obstacle";

    const struct
    {
        const char* wall;
        double along;
        double x, y;
    } on_walls[] = {{"W1", 5000, 5000, 0}, {"W2", 5000, 40000, 5000}, {"W3", 1000, 39000, 30000}};
    for (const auto& c : on_walls) {
        end.m_wall = space.get_wall(c.wall);
        ASSERT_NE(end.m_wall, nullptr);
        end.m_position = c.along;
        const auto at = end.get_world_position();
        EXPECT_NEAR(at[0], c.x, 1e-6) << c.wall;
        EXPECT_NEAR(at[1], c.y, 1e-6) << c.wall;
        EXPECT_EQ(end.get_rotation(), end.m_wall->get_rotation()) << c.wall;
    }

    // An obstacle 2000 wide and 1000 deep at (10000, 3000), turned 30 degrees.
    auto* piece = new zel::wall_obstacle(nullptr);
    space.add_object(piece);
    piece->set_size(vector3<int>(2000, 25000, 1000));
    piece->set_position(vector3<int>(10000, 0, 3000));
    end.m_wall = nullptr;
    end.m_obstacle = piece;
    const struct
    {
        int side;
        vector3<double> local;
        double turn;
    } sides[] = {{0, {500, 0, 0}, 180}, {1, {2000, 0, 500}, 90}, {2, {0, 0, 500}, 270}, {3, {500, 0, 1000}, 0}};
    for (double rotation : {0.0, 30.0, 270.0}) {
        piece->set_rotation(rotation);
        for (const auto& c : sides) {
            end.m_side = c.side;
            end.m_position = 500;
            const auto at = end.get_world_position();
            const vector3<double> world = piece->local_to_world(c.local);
            EXPECT_NEAR(at[0], world.x, 1e-6) << rotation << " side " << c.side;
            EXPECT_NEAR(at[1], world.z, 1e-6) << rotation << " side " << c.side;
            // Within (-180, 180].
            const double facing = std::fmod(rotation + c.turn, 360.0);
            EXPECT_NEAR(end.get_rotation(), facing > 180.0 ? facing - 360.0 : facing, 1e-9)
                << rotation << " side " << c.side;
        }
    }
    piece->set_rotation(0.0);
    end.m_side = 1;
    end.m_position = 300;
    const auto unturned = end.get_world_position();
    EXPECT_NEAR(unturned[0], 12000, 1e-6) << "the right side of the unturned obstacle";
    EXPECT_NEAR(unturned[1], 3300, 1e-6);
    end.m_side = 3;
    const auto back = end.get_world_position();
    EXPECT_NEAR(back[0], 10300, 1e-6) << "its back";
    EXPECT_NEAR(back[1], 4000, 1e-6);
}

} // namespace catalogue_doors_system_builder_test
