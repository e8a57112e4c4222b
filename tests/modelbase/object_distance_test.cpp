// Clear distances of an object to a wall or another object, and the position
// that gives the object another distance.
#include "object_fixtures.h"

#include "modelbase/space/object_distance.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <memory>
#include <string>

namespace modelbase_object_distance_test {

using zeltest::test_part;

const vector3<int> cabinet{6000, 8700, 5600};

std::unique_ptr<test_part> make_part(vector3<int> position, double rotation, vector3<int> size = cabinet)
{
    auto p = std::make_unique<test_part>();
    p->set_size(size);
    p->set_rotation(rotation);
    p->set_position(position);
    return p;
}

// A test name from a case's description.
template <class Info> std::string case_name(const Info& info)
{
    std::string name = info.param.name;
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

void expect_near(const vector3<double>& actual, const vector3<double>& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Measures o against the target, then moves it to the new distance: the
// position that gives it and the distance measured there.
template <class Target>
void expect_distance_and_move(test_part& o, const Target& target, double distance,
                              const vector3<double>& away, double new_distance,
                              const vector3<int>& new_position)
{
    const auto measured = zel::measure_distance(o, target);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->distance, distance, 1e-6);
    expect_near(measured->away, away, 1e-9);

    const vector3<int> moved = zel::position_at_distance(o, *measured, new_distance);
    EXPECT_EQ(zeltest::text(moved), zeltest::text(new_position));
    o.set_position(moved);
    EXPECT_NEAR(zel::measure_distance(o, target)->distance, new_distance, 1e-6);
}

// A wall of the room (thickness 1000 outside a room), an object, the distance
// and direction measured, a new distance and the position that gives it.
struct wall_case
{
    const char* name;
    int x1, y1, x2, y2;
    vector3<int> position;
    double rotation;
    double distance;
    vector3<double> away;
    double new_distance;
    vector3<int> new_position;
};

const wall_case wall_cases[] = {
    {"in front of the wall", 0, 0, 40000, 0, {5000, 0, 3000}, 0, 3000, {0, 0, 1}, 0, {5000, 0, 0}},
    {"object turned 90 degrees", 0, 0, 40000, 0, {5000, 0, 9000}, 90, 3000, {0, 0, 1}, 1000, {5000, 0, 7000}},
    {"wall turned, room towards plus x",
     0,
     30000,
     0,
     0,
     {2500, 0, 10000},
     90,
     2500,
     {1, 0, 0},
     500,
     {500, 0, 10000}},
    {"wall turned, room towards minus x",
     40000,
     0,
     40000,
     30000,
     {36600, 0, 20000},
     -90,
     3400,
     {-1, 0, 0},
     0,
     {40000, 0, 20000}},
    {"beyond the wall's end",
     0,
     0,
     40000,
     0,
     {50000, 1000, 2000},
     0,
     2000,
     {0, 0, 1},
     2500,
     {50000, 1000, 2500}},
    {"reaching into the wall", 0, 0, 40000, 0, {5000, 0, -400}, 0, -400, {0, 0, 1}, 0, {5000, 0, 0}},
    {"flush with the wall", 0, 0, 40000, 0, {5000, 0, 0}, 0, 0, {0, 0, 1}, 1200, {5000, 0, 1200}},
    {"behind the outer face", 0, 0, 40000, 0, {5000, 0, -7000}, 0, 400, {0, 0, -1}, 100, {5000, 0, -6700}},
};

class wall_distance : public ::testing::TestWithParam<wall_case>
{
};

void PrintTo(const wall_case& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(wall_distance, measures_along_the_normal_and_moves_only_the_object)
{
    const wall_case& c = GetParam();
    zel::wall w(c.x1, c.y1, c.x2, c.y2, 25000, nullptr);
    const vector3<int> wall_start = w.get_position();
    auto o = make_part(c.position, c.rotation);

    expect_distance_and_move(*o, w, c.distance, c.away, c.new_distance, c.new_position);
    EXPECT_EQ(w.get_position(), wall_start);
}

INSTANTIATE_TEST_SUITE_P(arrangements, wall_distance, ::testing::ValuesIn(wall_cases),
                         case_name<::testing::TestParamInfo<wall_case>>);

TEST(wall_distance_oblique, a_wall_at_30_degrees_moves_the_object_along_its_normal)
{
    zel::wall w(nullptr);
    w.set_width(40000);
    w.set_position({1000, 0, 2000});
    w.set_rotation(30.0);
    // Placed in the wall's frame, 2000 along and 1500 in front of the inner face.
    auto o = make_part(w.local_to_world(vector3<int>(2000, 0, 1500)), 30.0);

    const auto measured = zel::measure_distance(*o, w);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->distance, 1500, 1.0);
    expect_near(measured->away,
                w.local_to_world(vector3<double>(0, 0, 1)) - w.local_to_world(vector3<double>()), 1e-9);

    o->set_position(zel::position_at_distance(*o, *measured, 4000));
    const vector3<double> in_wall = w.world_to_local(vector3<double>(o->get_position()));
    EXPECT_NEAR(in_wall.z, 4000, 1.0);
    EXPECT_NEAR(in_wall.x, 2000, 1.0);
    EXPECT_NEAR(zel::measure_distance(*o, w)->distance, 4000, 1.0);
}

// A target cabinet at (10000, 0, 0) and a main object; the distance and
// direction measured, a new distance and the position that gives it.
struct object_case
{
    const char* name;
    double target_rotation;
    vector3<int> position;
    double rotation;
    double distance;
    vector3<double> away;
    double new_distance;
    vector3<int> new_position;
};

const object_case object_cases[] = {
    {"right of the target", 0, {17000, 0, 0}, 0, 1000, {1, 0, 0}, 0, {16000, 0, 0}},
    {"left of the target", 0, {2000, 0, 0}, 0, 2000, {-1, 0, 0}, 500, {3500, 0, 0}},
    {"in front of the target", 0, {10000, 0, 7600}, 0, 2000, {0, 0, 1}, 100, {10000, 0, 5700}},
    {"apart on two axes takes the wider gap",
     0,
     {17000, 0, 9600},
     0,
     4000,
     {0, 0, 1},
     3000,
     {17000, 0, 8600}},
    {"above the target", 0, {10000, 15000, 0}, 0, 6300, {0, 1, 0}, 5000, {10000, 13700, 0}},
    {"both turned 90 degrees", 90, {10000, 0, -7000}, 90, 1000, {0, 0, -1}, 0, {10000, 0, -6000}},
    {"object turned 90 degrees", 0, {17000, 0, 0}, 90, 1000, {1, 0, 0}, 2000, {18000, 0, 0}},
    {"target turned 90 degrees", 90, {10000, 0, 1000}, 0, 1000, {0, 0, 1}, 0, {10000, 0, 0}},
    {"overlapping takes the least overlap", 0, {15000, 0, 1000}, 0, -1000, {1, 0, 0}, 0, {16000, 0, 1000}},
    {"touching", 0, {16000, 0, 0}, 0, 0, {1, 0, 0}, 300, {16300, 0, 0}},
    {"coincident", 0, {10000, 0, 0}, 0, -5600, {0, 0, 1}, 0, {10000, 0, 5600}},
};

class object_distance_arrangement : public ::testing::TestWithParam<object_case>
{
};

void PrintTo(const object_case& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(object_distance_arrangement, measures_the_gap_and_moves_only_the_object)
{
    const object_case& c = GetParam();
    auto target = make_part({10000, 0, 0}, c.target_rotation);
    auto o = make_part(c.position, c.rotation);

    expect_distance_and_move(*o, *target, c.distance, c.away, c.new_distance, c.new_position);
    EXPECT_EQ(zeltest::text(target->get_position()), "10000,0,0");
}

INSTANTIATE_TEST_SUITE_P(arrangements, object_distance_arrangement, ::testing::ValuesIn(object_cases),
                         case_name<::testing::TestParamInfo<object_case>>);

TEST(object_distance, an_object_has_no_distance_to_itself)
{
    auto o = make_part({0, 0, 0}, 0);
    EXPECT_FALSE(zel::measure_distance(*o, *o));
}

TEST(object_distance, a_child_object_moves_in_its_parents_frame)
{
    // The object stands in a parent turned by 90 degrees; the target is in the world.
    auto parent = make_part({20000, 0, 0}, 90, {1000, 1000, 1000});
    auto* child = make_part({0, 0, 0}, 0).release();
    ASSERT_TRUE(parent->add_child_object(child));
    auto target = make_part({10000, 0, 0}, 0);
    // The child's box in the world: x 20000..25600, z -6000..0.
    const auto measured = zel::measure_distance(*child, *target);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->distance, 4000, 1e-6);

    child->set_position(zel::position_at_distance(*child, *measured, 1000));
    // World x is the parent's z.
    EXPECT_EQ(zeltest::text(child->get_position()), "0,0,-3000");
    EXPECT_NEAR(zel::measure_distance(*child, *target)->distance, 1000, 1e-6);
}

// How far a cabinet (600 x 870 x 560 mm) moves before it meets a wall of
// the room, its floor or its ceiling. The L room of 5000 x 4000 mm, 2500 mm
// high: the first 3000 mm of the front wall, a step 1500 mm deep to the
// right, then the right wall from 1500 to 4000 mm; a free-standing wall
// 500 mm long stands from (1200, 3400) to (1200, 3900), across no corner's
// path but in the way of the box's back edge.
TEST(room_travel, the_nearest_wall_face_wall_end_floor_or_ceiling_ahead_stops_the_box)
{
    zel::object_space space(nullptr);
    space.set_height(25000);
    const int corners[][2] = {{0, 0}, {30000, 0}, {30000, 15000}, {50000, 15000}, {50000, 40000}, {0, 40000}};
    for (int i = 0; i < 6; ++i) {
        const auto* from = corners[i];
        const auto* to = corners[(i + 1) % 6];
        auto* w = new zel::wall(from[0], from[1], to[0], to[1], 25000, nullptr);
        w->set_id("W" + std::to_string(i + 1));
        space.add_object(w);
    }
    auto* stub = new zel::wall(12000, 34000, 12000, 39000, 25000, nullptr);
    stub->set_id("W7");
    space.add_object(stub);

    const struct
    {
        const char* name;
        vector3<int> position;
        vector3<double> direction;
        double travel;
    } cases[] = {
        // x 1000..7000, z 2000..7600: the step's wall at x 3000 mm.
        {"right to the step", {1000, 0, 2000}, {1, 0, 0}, 23000},
        // z 20000..25600 passes the step: the right wall at 5000 mm.
        {"right past the step", {1000, 0, 20000}, {1, 0, 0}, 43000},
        // x 27000..33000 over the step: its corner at x 33000 meets the step's floor side at z 1500 mm.
        {"back over the step", {27000, 0, 16000}, {0, 0, -1}, 1000},
        // x 9000..15000: the free-standing wall's end meets the back edge at z 3400 mm.
        {"forward onto a wall's end", {9000, 0, 20000}, {0, 0, 1}, 34000 - 25600},
        {"standing against the front wall", {1000, 0, 0}, {0, 0, -1}, 0},
        {"up to the ceiling", {1000, 0, 2000}, {0, 1, 0}, 25000 - 8700},
        {"down onto the floor", {1000, 1000, 2000}, {0, -1, 0}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = make_part(c.position, 0).release();
        space.add_object(o);
        const std::optional<double> travel = zel::room_travel(*o, c.direction);
        ASSERT_TRUE(travel);
        EXPECT_NEAR(*travel, c.travel, 1e-6);
        space.remove_object(o);
        delete o;
    }
}

TEST(room_travel, nothing_stops_a_box_where_no_wall_lies_ahead)
{
    zel::object_space space(nullptr);
    space.set_height(0);
    auto* w = new zel::wall(0, 0, 40000, 0, 25000, nullptr);
    w->set_id("W1");
    space.add_object(w);
    auto* o = make_part({5000, 0, 3000}, 0).release();
    space.add_object(o);
    EXPECT_FALSE(zel::room_travel(*o, {0, 0, 1})) << "away from the only wall";
    EXPECT_TRUE(zel::room_travel(*o, {0, 0, -1})) << "towards it";
    space.remove_object(o);
    delete o;
}

} // namespace modelbase_object_distance_test
