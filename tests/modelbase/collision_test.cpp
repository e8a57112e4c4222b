// Collision boxes: touching and overlapping boxes, rotated boxes, boxes in
// object frames, ray hits and the conflict search.
#include "object_fixtures.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/placebox.h"

namespace modelbase_collision_test {

using zeltest::test_part;

// With no reference object the position counts in world coordinates. The rotation is in degrees
// and, unless another axis is set, turns about the vertical one.
zel::collision_box world_box(vector3<double> position, vector3<double> size, double rotation = 0.0)
{
    zel::collision_box b(nullptr, position, size);
    b.set_rotation(rotation);
    return b;
}

struct pair_case
{
    const char* name;
    zel::collision_box other; // against a 1000 cube at the origin
    // Overlap up to this depth still counts as apart. With a tolerance of 1, a cube at x 999.5
    // reaches 0.5 into the base and is free, while one at 998 reaches 2 into it and collides. At
    // 0, mere contact is a collision.
    double tolerance;
    bool collides;
};

TEST(Collision, TouchingAndOverlappingBoxes)
{
    const vector3<double> cube(1000, 1000, 1000);
    // Worked extents: the negative size runs from 1500 back to 900, which is 100 inside the cube.
    // A cube turned 45 degrees points its own origin corner at the face x = 1000, so it stays
    // clear from 1100 and reaches in from 900. Turned 90 degrees at x 1000 it covers x 1000 to
    // 2000 and z -1000 to 0, touching only.
    const pair_case cases[] = {
        {"far apart", world_box({3000, 0, 0}, cube), 1e-6, false},
        {"touching faces", world_box({1000, 0, 0}, cube), 1e-6, false},
        {"touching faces, no tolerance", world_box({1000, 0, 0}, cube), 0.0, true},
        {"touching edges", world_box({1000, 1000, 0}, cube), 1e-6, false},
        {"overlap less than the tolerance", world_box({999.5, 0, 0}, cube), 1.0, false},
        {"overlap more than the tolerance", world_box({998, 0, 0}, cube), 1.0, true},
        {"inside", world_box({100, 100, 100}, {10, 10, 10}), 1e-6, true},
        {"above, touching", world_box({0, 1000, 0}, cube), 1e-6, false},
        {"negative size reaches back", world_box({1500, 0, 0}, {-600, 100, 100}), 1e-6, true},
        {"turned 45 degrees, corner clear", world_box({1100, 0, 500}, cube, 45.0), 1e-6, false},
        {"turned 45 degrees, corner in", world_box({900, 0, 500}, cube, 45.0), 1e-6, true},
        {"turned 90 degrees, touching", world_box({1000, 0, 0}, cube, 90.0), 1e-6, false},
        {"turned 90 degrees, overlapping", world_box({500, 0, 500}, cube, 90.0), 1e-6, true},
    };
    const zel::collision_box base = world_box({0, 0, 0}, cube);
    for (const auto& c : cases) {
        EXPECT_EQ(zel::detect_collision(base, c.other, c.tolerance), c.collides) << c.name;
        // The answer must not depend on which box comes first, so each pair is tried both ways.
        EXPECT_EQ(zel::detect_collision(c.other, base, c.tolerance), c.collides) << c.name << " (swapped)";
    }
}

TEST(Collision, BoxesOfTurnedObjectsAreInTheirFrames)
{
    test_part a, b;
    a.set_size({1000, 1000, 1000});
    b.set_size({1000, 1000, 1000});
    // b turned by 90 degrees: its local x runs along world -z, so it covers x 2000..3000, z -1000..0.
    b.set_position({2000, 0, 0});
    b.set_rotation(90.0);
    EXPECT_FALSE(zel::detect_collision(zel::collision_box(a), zel::collision_box(b), 1e-6));
    // Now b covers x 500 to 1500 and z -500 to 500, which shares a quarter of a's floor area. The
    // boxes are built anew for each check, after the object has moved.
    b.set_position({500, 0, 500});
    EXPECT_TRUE(zel::detect_collision(zel::collision_box(a), zel::collision_box(b), 1e-6));
    b.set_position({1000, 0, 1000}); // touching along x = 1000
    EXPECT_FALSE(zel::detect_collision(zel::collision_box(a), zel::collision_box(b), 1e-6));

    // A box given by a reference object, a position and a size.
    test_part parent;
    parent.set_position({5000, 0, 0});
    // The position is relative to the parent: 5000 - 4500 puts the box at world x 500 to 600,
    // inside a. Taken as world coordinates, -4500 would miss it.
    zel::collision_box in_parent(&parent, {-4500, 0, 0}, {100, 100, 100});
    EXPECT_TRUE(zel::detect_collision(zel::collision_box(a), in_parent, 1e-6));
    const auto corners = in_parent.get_world_corners();
    // Corner 0 is the box's own origin and corner 7 the one diagonally opposite. Exact comparison
    // works because nothing is turned and the sums are whole numbers.
    EXPECT_EQ(corners[0], (vector3<double>{500, 0, 0}));
    EXPECT_EQ(corners[7], (vector3<double>{600, 100, 100}));
}

// A box turned about another axis: a bar along x turned 90 degrees about z
// stands up along y.
TEST(Collision, ABoxTurnsAboutTheAxisItIsGiven)
{
    zel::collision_box bar(nullptr, {0, 0, 0}, {1000, 10, 10});
    // The small box covers x -6 to -4 and y 500 to 502. Stood up about z, the bar covers x -10 to
    // 0 and y 0 to 1000 and so contains it; a turn the other way would send the bar down to y
    // -1000 and miss.
    const zel::collision_box above(nullptr, {-6, 500, 2}, {2, 2, 2});
    EXPECT_FALSE(zel::detect_collision(bar, above, 1e-6));
    bar.set_rotation_axis({0, 0, 1});
    bar.set_rotation(90.0);
    EXPECT_TRUE(zel::detect_collision(bar, above, 1e-6));
    const auto corners = bar.get_world_corners();
    EXPECT_NEAR(corners[1].x, 0.0, 1e-9) << "the far end of the bar";
    EXPECT_NEAR(corners[1].y, 1000.0, 1e-9);
    // The angle of 90 degrees is kept when the axis changes. The bar now lies along world -z with
    // y 0 to 10, far below the small box at y 500.
    bar.set_rotation_axis({0, 1, 0});
    EXPECT_FALSE(zel::detect_collision(bar, above, 1e-6)) << "about the vertical axis it stays flat";
}

TEST(Collision, ListsCollideWhenAnyPairDoes)
{
    const std::vector<zel::collision_box> a = {world_box({0, 0, 0}, {10, 10, 10}),
                                               world_box({50, 0, 0}, {10, 10, 10})};
    // This box starts at x 55 and so cuts the second box of a, which covers 50 to 60. The box in
    // c, 20 to 30, fits in the gap between the two.
    const std::vector<zel::collision_box> b = {world_box({55, 5, 5}, {10, 10, 10})};
    const std::vector<zel::collision_box> c = {world_box({20, 0, 0}, {10, 10, 10})};
    EXPECT_TRUE(zel::detect_collision(a, b, 1e-6));
    EXPECT_FALSE(zel::detect_collision(a, c, 1e-6));
    // An empty list has no pairs and therefore no collision.
    EXPECT_FALSE(zel::detect_collision(a, {}, 1e-6));
}

TEST(Collision, RayHitsAreInBoxCoordinates)
{
    zel::collision_box box = world_box({1000, 0, 0}, {200, 100, 50});
    vector3<double> hit;
    EXPECT_TRUE(zel::ray_box_intersection(ray({0, 50, 25}, {1, 0, 0}), box, &hit));
    // In world coordinates the ray meets the box at x 1000; measured from the box's own origin
    // that is x 0.
    EXPECT_EQ(hit, (vector3<double>{0, 50, 25}));
    EXPECT_FALSE(zel::ray_box_intersection(ray({0, 500, 25}, {1, 0, 0}), box));
    // The line through this ray meets the box, but behind its start, and that is no hit. The hit
    // argument may be left out when the point is not wanted.
    EXPECT_FALSE(zel::ray_box_intersection(ray({0, 50, 25}, {-1, 0, 0}), box));
    // Turned box: local x along world -z.
    zel::collision_box turned = world_box({0, 0, 0}, {200, 100, 50}, 90.0);
    // The turned box covers x 0 to 50 and z -200 to 0. The ray comes down from z 500 and enters at
    // z 0, which is local x 0, and its world x of 25 becomes local z 25.
    EXPECT_TRUE(zel::ray_box_intersection(ray({25, 50, 500}, {0, 0, -1}), turned, &hit));
    EXPECT_NEAR(hit.x, 0.0, 1e-9);
    EXPECT_NEAR(hit.z, 25.0, 1e-9);
}

TEST(Collision, RayBoxSpanGivesWhereTheRayEntersAndLeaves)
{
    const zel::collision_box box = world_box({1000, 0, 0}, {200, 100, 50});
    double enter = -1;
    double leave = -1;
    EXPECT_TRUE(zel::ray_box_span(ray({0, 50, 25}, {1, 0, 0}), box, enter, leave));
    // Both values are distances along the ray from its start: 1000 to the near face, and 200 more
    // for the width of the box.
    EXPECT_DOUBLE_EQ(enter, 1000);
    EXPECT_DOUBLE_EQ(leave, 1200);
    // From inside: it enters at once and leaves by the face ahead of it.
    EXPECT_TRUE(zel::ray_box_span(ray({1150, 50, 25}, {-1, 0, 0}), box, enter, leave));
    // The line itself crosses the far face at x 1200, 50 behind the start. Entry is held at 0
    // instead of going negative, and the way out is 1150 - 1000 = 150.
    EXPECT_DOUBLE_EQ(enter, 0);
    EXPECT_DOUBLE_EQ(leave, 150);
    EXPECT_FALSE(zel::ray_box_span(ray({0, 50, 25}, {-1, 0, 0}), box, enter, leave));
}

TEST(Collision, ConflictSearchWalksTreesAndSkipsPlaceBoxes)
{
    test_part room_object, other;
    room_object.set_size({2000, 2000, 2000});
    auto* inside = new test_part();
    inside->set_size({100, 100, 100});
    inside->set_position({500, 500, 500});
    room_object.add_child_object(inside);
    other.set_position({5000, 0, 0});
    other.set_size({100, 100, 100});
    zel::placebox box(nullptr);
    box.set_size({3000, 3000, 3000});

    // The probe covers 550 to 560 on each axis. That lies in room_object, in its child at 500 to
    // 600 and in the place box, so the place box is missing from the result because of its kind
    // and not its position.
    const zel::collision_box probe = world_box({550, 550, 550}, {10, 10, 10});
    const std::vector<zel::object*> roots = {&room_object, &other, &box};
    // The child is found although only its parent is among the roots, and the parent comes before
    // it in the result.
    EXPECT_EQ(zel::find_conflicting_objects(probe, roots, true),
              (std::vector<zel::sized_object*>{&room_object, inside}));
    EXPECT_TRUE(zel::find_conflicting_objects(world_box({9000, 0, 0}, {1, 1, 1}), roots, false).empty());
    // The whole comes first and the possible part second. An object counts as part of itself, but
    // a parent is not part of its child.
    EXPECT_TRUE(zel::is_part_of(&room_object, inside));
    EXPECT_TRUE(zel::is_part_of(inside, inside));
    EXPECT_FALSE(zel::is_part_of(inside, &room_object));
}

} // namespace modelbase_collision_test
