// The room of a template: four walls in a closed loop, the cameras, and the
// room queries (inside, outside and on a wall, nearest wall, neighbours,
// bounds, free floor, ceiling height under slopes).
#include "space_fixtures.h"

#include "graphics/primitives/transformation.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/room_extent.h"

#include <cmath>

namespace {

using zeltest::apply_template;
using zeltest::rectangle_template;

class RoomTemplate : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        space_test::SetUp();
        apply_template(*space, rectangle_template(), 25000);
    }
};

TEST_F(RoomTemplate, FourWallsCloseTheLoopWithTheirWidthsAndDirections)
{
    ASSERT_EQ(space->get_walls().size(), 4u);
    const struct
    {
        const char* id;
        int width;
        double rotation;
        vector3<int> start;
    } expected[] = {{"W1", 40000, 0.0, {0, 0, 0}},
                    {"W2", 30000, -90.0, {40000, 0, 0}},
                    {"W3", 40000, 180.0, {40000, 0, 30000}},
                    {"W4", 30000, 90.0, {0, 0, 30000}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        zel::wall* w = wall(e.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->get_id(), e.id);
        EXPECT_EQ(w->get_width(), e.width);
        EXPECT_DOUBLE_EQ(w->get_rotation(), e.rotation);
        EXPECT_EQ(w->get_position(), e.start);
        EXPECT_EQ(w->get_height(), 25000);
    }
    const zel::wall* w = wall("W1");
    for (int i = 0; i < 4; ++i) {
        w = w->next();
        ASSERT_NE(w, nullptr);
    }
    EXPECT_EQ(w, wall("W1"));
    EXPECT_EQ(wall("W1")->previous(), wall("W4"));
    // The end of each wall is the start of the next one.
    for (const auto& e : expected) {
        const zel::wall* x = wall(e.id);
        EXPECT_LT((x->get_end_point() - x->next()->get_start_point()).length(), 1e-6) << e.id;
    }
    EXPECT_TRUE(space->is_closed());
    EXPECT_EQ(space->get_floor_polygon().size(), 4u);
}

TEST_F(RoomTemplate, CamerasStandOverTheRoom)
{
    EXPECT_EQ(space->plan_camera.get_position(), vector3<double>(20000, 45000, 14000));
    EXPECT_EQ(space->plan_camera.get_direction(), vector3<double>(0, -1, 0));
    EXPECT_EQ(space->front_camera.get_position(), vector3<double>(20000, 12500, 14000));
    EXPECT_EQ(space->front_camera.get_direction(), vector3<double>(0, 0, -1));
    EXPECT_EQ(space->plan_camera.get_zoom_factor(), 1.0);
    EXPECT_EQ(space->get_height(), 25000);
}

TEST_F(RoomTemplate, WallsAreInTheWallMapNotInTheObjectMap)
{
    EXPECT_TRUE(space->get_objects().empty());
    EXPECT_EQ(space->find_object("W1"), nullptr);
    EXPECT_NE(space->get_wall("W1"), nullptr);
    EXPECT_EQ(space->get_wall("W9"), nullptr);
}

TEST_F(RoomTemplate, TemplateCoordinatesAreRoundedToMillimetres)
{
    apply_template(*space,
                   {{1004, 0, 40006, 0, "A", "C", "B"},
                    {40006, 0, 0, 30000, "B", "A", "C"},
                    {0, 30000, 1004, 0, "C", "B", "A"}},
                   24000);
    EXPECT_EQ(wall("A")->get_position(), vector3<int>(1000, 0, 0));
    EXPECT_EQ(wall("A")->get_width(), 39010);
    EXPECT_EQ(space->get_walls().size(), 3u);
}

TEST_F(RoomTemplate, PointsInsideOutsideAndOnAWall)
{
    const struct
    {
        double x, z;
        bool inside, on_wall;
    } cases[] = {
        {20000, 15000, true, false},  // middle of the room
        {50000, 15000, false, false}, // beyond W2
        {20000, 0, true, true},       // on W1's inner face
        {0, 0, true, true},           // the corner of W4 and W1
        {-500, 15000, false, true},   // inside W4's body, outside the room
        {-1500, 15000, false, false}, // beyond the wall thickness
        {39999, 29999, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.z));
        EXPECT_EQ(space->contains_point(c.x, c.z), c.inside);
        EXPECT_EQ(space->point_is_on_wall(c.x, c.z), c.on_wall);
    }
}

TEST_F(RoomTemplate, NearestWallNeighboursAndBounds)
{
    auto [near, distance] = space->get_nearest_wall(vector3<double>(20000, 0, 1000));
    EXPECT_EQ(near, wall("W1"));
    EXPECT_DOUBLE_EQ(distance, 1000.0);
    EXPECT_EQ(space->get_nearest_wall(vector3<int>(39000, 0, 20000)).first, wall("W2"));
    EXPECT_EQ(wall("W2")->distance_to(vector3<int>(39000, 0, 20000)), 1000);
    // The wall's face stands in the wall's frame, where picking takes points.
    const vector3<double> p(39000, 0, 20000);
    const vector3<double> in_face =
        primitives::worldspace_to_objectspace(p, *wall("W2")->get_main_primitive());
    EXPECT_LT((in_face - wall("W2")->world_to_local(p)).length(), 1e-6);
    EXPECT_NEAR(in_face.z, 1000.0, 1e-6);
    EXPECT_EQ(space->get_leftwall_of(wall("W1")), wall("W4"));
    EXPECT_EQ(space->get_rightwall_of(wall("W1")), wall("W2"));

    vector3<int> min, max;
    space->get_room_minmax(min, max);
    EXPECT_EQ(min, vector3<int>(0, 0, 0));
    EXPECT_EQ(max, vector3<int>(40000, 25000, 30000));

    zel::object_space empty(nullptr);
    EXPECT_EQ(empty.get_nearest_wall(vector3<double>()).first, nullptr);
    EXPECT_FALSE(empty.contains_point(0, 0));
}

TEST_F(RoomTemplate, FreeFloorOfABoxNearACorner)
{
    auto* box = new zel::box_obstacle(nullptr);
    box->set_position({1000, 0, 2000});
    box->set_size({3000, 10000, 4000});
    space->add_object(box);
    zel::xz_bounds b = space->get_xz_bounds(box, {0, 0, 0}, {3000, 10000, 4000}, 0);
    EXPECT_NEAR(b.x_min, -1000, 1e-6);
    EXPECT_NEAR(b.x_max, 39000, 1e-6);
    EXPECT_NEAR(b.z_min, -2000, 1e-6);
    EXPECT_NEAR(b.z_max, 28000, 1e-6);

    // A second obstacle to the right within the box's depth bounds it.
    auto* pillar = new zel::box_obstacle(nullptr);
    pillar->set_position({10000, 0, 3000});
    pillar->set_size({2000, 25000, 2000});
    space->add_object(pillar);
    b = space->get_xz_bounds(box, {0, 0, 0}, {3000, 10000, 4000}, 0);
    EXPECT_NEAR(b.x_max, 9000, 1e-6);
    EXPECT_EQ(b.enforce({50000, 10000, 50000}), vector3<int>(9000, 10000, 28000));
    EXPECT_EQ(b.enforce({-5000, 10000, -5000}), vector3<int>(-1000, 10000, -2000));
    EXPECT_EQ(b.enforce({2000, 10000, 100}), vector3<int>(2000, 10000, 100));

    // Turned by 90 degrees, the box's x runs along world -z.
    box->set_rotation(90.0);
    b = space->get_xz_bounds(box, {0, 0, 0}, {1000, 10000, 1000}, 0);
    EXPECT_NEAR(b.x_min, -28000, 1e-6);
    EXPECT_NEAR(b.x_max, 2000, 1e-6);
}

// An obstacle that the placed object may reach into (as a run joined at a
// corner reaches into the other run) does not bound that object's free
// floor, nor that of a place box standing for it; another object it bounds.
class yielding_pillar : public zel::box_obstacle
{
public:
    yielding_pillar() : box_obstacle(nullptr) {}
    bool limits_free_floor_of(const zel::object& placed) const override { return &placed != yields_to; }
    const zel::object* yields_to = nullptr;
};

TEST_F(RoomTemplate, FreeFloorLeavesOutWhatTheObjectMayReachInto)
{
    auto* box = new zel::box_obstacle(nullptr);
    box->set_position({1000, 0, 2000});
    box->set_size({3000, 10000, 4000});
    space->add_object(box);
    auto* other = new zel::box_obstacle(nullptr);
    other->set_position({1000, 0, 2000});
    other->set_size({3000, 10000, 4000});
    space->add_object(other);
    auto* pillar = new yielding_pillar;
    pillar->set_position({10000, 0, 3000});
    pillar->set_size({2000, 25000, 2000});
    pillar->yields_to = box;
    space->add_object(pillar);
    zel::placebox ghost(nullptr);
    ghost.set_master(box);
    ghost.set_position({1000, 0, 2000});
    ghost.set_size({3000, 10000, 4000});

    const vector3<double> size(3000, 10000, 4000);
    // The room's right wall at x 40000, 39000 beyond the box's origin.
    EXPECT_NEAR(space->get_xz_bounds(box, {0, 0, 0}, size, 0).x_max, 39000, 1e-6);
    EXPECT_NEAR(space->get_xz_bounds(&ghost, {0, 0, 0}, size, 0).x_max, 39000, 1e-6);
    // The pillar's left face at x 10000.
    EXPECT_NEAR(space->get_xz_bounds(other, {0, 0, 0}, size, 0).x_max, 9000, 1e-6);
}

TEST_F(RoomTemplate, ExtentThroughAPointReachesTheWallsOnly)
{
    // An obstacle beside the point does not bound the extent, unlike the free floor of a box.
    auto* pillar = new zel::box_obstacle(nullptr);
    pillar->set_position({12000, 0, 4000});
    pillar->set_size({2000, 25000, 2000});
    space->add_object(pillar);
    const struct
    {
        double x, z;
        zel::xz_bounds expected;
    } cases[] = {
        {10000, 5000, {0, 40000, 0, 30000}},
        {39000, 29000, {0, 40000, 0, 30000}},
        // On a wall's face (a corner of a system that ends there): the wall lies behind the point.
        {0, 5000, {0, 40000, 0, 30000}},
        {40000, 5000, {0, 40000, 0, 30000}},
        {10000, 0, {0, 40000, 0, 30000}},
        {10000, 30000, {0, 40000, 0, 30000}},
        // Beyond the right wall: the walls lie behind the point only.
        {45000, 5000, {40000, 45000 + zel::xz_bounds::unbounded, 5000 - zel::xz_bounds::unbounded,
                       5000 + zel::xz_bounds::unbounded}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        const zel::xz_bounds b = zel::room_extent_at(*space, c.x, c.z);
        EXPECT_NEAR(b.x_min, c.expected.x_min, 1e-6);
        EXPECT_NEAR(b.x_max, c.expected.x_max, 1e-6);
        EXPECT_NEAR(b.z_min, c.expected.z_min, 1e-6);
        EXPECT_NEAR(b.z_max, c.expected.z_max, 1e-6);
    }
    zel::object_space empty(nullptr);
    EXPECT_EQ(zel::room_extent_at(empty, 5, 5).x_max, zel::xz_bounds::unbounded + 5);
}

TEST_F(RoomTemplate, CeilingFollowsAWallSlope)
{
    wall("W1")->set_slope(15000, 10000);
    EXPECT_TRUE(wall("W1")->has_slope());
    // The neighbours' corners follow the slope.
    EXPECT_EQ(wall("W4")->get_rightslope(), (zel::wall::slope_values{15000, 10000}));
    EXPECT_EQ(wall("W2")->get_leftslope(), (zel::wall::slope_values{15000, 10000}));
    EXPECT_EQ(wall("W2")->get_main_primitive()->size(), 5u);

    const struct
    {
        int x, z, h, limited, ceiling;
        bool sloped;
    } cases[] = {
        {20000, 0, 22000, 15000, 15000, true},      {20000, 5000, 22000, 20000, 20000, true},
        {20000, 10000, 22000, 22000, 25000, false}, {20000, 20000, 30000, 25000, 25000, false},
        {20000, 5000, 18000, 18000, 20000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.z));
        EXPECT_EQ(space->limit_height_at(c.x, c.z, c.h), c.limited);
        EXPECT_EQ(space->get_roomheight_at(c.x, c.z), c.ceiling);
        EXPECT_EQ(space->get_sloped_wall_at(c.x, c.z), c.sloped ? wall("W1") : nullptr);
    }
    wall("W1")->set_slope(25000, 0);
    EXPECT_FALSE(wall("W1")->has_slope());
    EXPECT_EQ(space->get_roomheight_at(20000, 0), 25000);
}

TEST_F(RoomTemplate, AMissingWallLeavesTheLoopOpen)
{
    delete wall("W3");
    EXPECT_EQ(space->get_walls().size(), 3u);
    EXPECT_FALSE(space->is_closed());
    EXPECT_EQ(wall("W2")->next(), nullptr);
    EXPECT_FALSE(space->contains_point(20000, 15000));
}

TEST_F(RoomTemplate, ClearingTheRoomRemovesWallsButClearKeepsThem)
{
    space->add_object(new zel::box_obstacle(nullptr));
    space->clear();
    EXPECT_EQ(space->get_walls().size(), 4u);
    EXPECT_TRUE(space->get_objects().empty());
    space->set_readjusted(true);
    space->clear_room();
    EXPECT_TRUE(space->get_walls().empty());
    EXPECT_FALSE(space->is_readjusted());
    EXPECT_TRUE(space->get_floor_polygon().empty());
}

} // namespace

namespace {

TEST_F(RoomTemplate, ObjectsInsideTheRoom)
{
    auto* box = new zel::box_obstacle(nullptr);
    box->set_position({1000, 0, 1000});
    box->set_size({3000, 24000, 3000});
    EXPECT_TRUE(box->inside_room(true)); // outside any space
    space->add_object(box);
    EXPECT_TRUE(box->inside_room(false));
    EXPECT_TRUE(box->inside_room(true));
    box->set_position({0, 0, 0}); // against two walls: still inside
    EXPECT_TRUE(box->inside_room(true));
    box->set_position({-500, 0, 1000}); // into W4
    EXPECT_FALSE(box->inside_room(false));
    box->set_position({1000, 0, 1000});
    wall("W4")->set_slope(15000, 10000); // the ceiling drops over the box
    EXPECT_TRUE(box->inside_room(false));
    EXPECT_FALSE(box->inside_room(true));
    box->set_rotation(45.0);
    box->set_position({38000, 0, 15000});
    EXPECT_FALSE(box->inside_room(false));
}

} // namespace
