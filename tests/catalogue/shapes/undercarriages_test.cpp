// Undercarriages read by the coordinates of their published primitives.
#include "catalogue/shapes/undercarriages.h"
#include "shape_probes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace tests_catalogue_shapes_undercarriages_test {

using catalogue_shapes_probes::axis_of;
using catalogue_shapes_probes::near;
using primitives::box;
using primitives::cylinder;
using primitives::undercarriage_rolling;
using primitives::undercarriage_standing;
using primitives::undercarriage_standing_2;

// Sets up the three undercarriages through their setters and compares the published cylinders and
// boxes with expected places and sizes. Each table test makes a fresh object per case, applies the
// case's set_up, then walks get_primitives in publishing order, so the order of the expected rows
// matters as much as their numbers. The last test builds the same types over memory filled with
// different bytes and requires identical geometry. Parts are published as basic_object pointers,
// so the checks cast them back to cylinder or box first.
struct standing_case
{
    std::string name;
    std::function<void(undercarriage_standing&)> set_up;
    // Where the published feet stand, in publishing order.
    std::vector<vector3<double>> feet;
    double foot_radius, foot_height, post_radius, height;
};

TEST(UndercarriageStanding, PublishesTheLegsOfEachSetUpWherePostsStandOnTheirFeet)
{
    // A corner leg stands one foot radius in from both edges: 250 and 3000 - 250 = 2750 in x, 250
    // and 1000 - 250 = 750 in z. The four corners come first, then the legs between them from left
    // to right. In the last case the centres use the whole part of the radius, 99 and 1000 - 99 =
    // 901, while the post keeps its radius of 99.9.
    const std::vector<standing_case> cases = {
        {"default",
         [](undercarriage_standing&) {},
         {{250, 0, 250}, {250, 0, 750}, {2750, 0, 250}, {2750, 0, 750}},
         250,
         50,
         50,
         250},
        {"plain posts",
         [](undercarriage_standing& u) {
             u.set_size({4000, 7000, 5000});
             // With a foot radius of 0 the post's radius sets the distance from the edge: 175 and
             // 4000 - 175 = 3825. Feet of zero size are still published, so the pairs of foot and
             // post stay intact.
             u.set_dimensions(0, 0, 175);
         },
         {{175, 0, 175}, {175, 0, 4825}, {3825, 0, 175}, {3825, 0, 4825}},
         0,
         0,
         175,
         7000},
        {"one leg per row asked",
         [](undercarriage_standing& u) {
             // A request below two is raised to two, which leaves the four corner legs.
             u.set_legs_per_row(1);
             u.set_size({3000, 250, 1000});
         },
         {{250, 0, 250}, {250, 0, 750}, {2750, 0, 250}, {2750, 0, 750}},
         250,
         50,
         50,
         250},
        {"three per row",
         [](undercarriage_standing& u) {
             u.set_legs_per_row(3);
             u.set_size({3000, 250, 1000});
         },
         {{250, 0, 250}, {250, 0, 750}, {2750, 0, 250}, {2750, 0, 750}, {1500, 0, 250}, {1500, 0, 750}},
         250,
         50,
         50,
         250},
        {"four per row",
         [](undercarriage_standing& u) {
             // The inner legs divide the whole width, not the gap between the corner legs: 3000 /
             // 3 = 1000 and 2000.
             u.set_legs_per_row(4);
             u.set_size({3000, 250, 1000});
         },
         {{250, 0, 250},
          {250, 0, 750},
          {2750, 0, 250},
          {2750, 0, 750},
          {1000, 0, 250},
          {1000, 0, 750},
          {2000, 0, 250},
          {2000, 0, 750}},
         250,
         50,
         50,
         250},
        {"inset corners, middle legs stay at half the width",
         [](undercarriage_standing& u) {
             u.set_legs_per_row(3);
             // The offset adds to the radius: 220 + 250 = 470, and 1000 - 470 = 530 on the far
             // side. The middle pair takes the new z values but keeps x = 3000 / 2 = 1500.
             u.set_position({220, 0, 220});
         },
         {{470, 0, 470}, {470, 0, 530}, {2530, 0, 470}, {2530, 0, 530}, {1500, 0, 470}, {1500, 0, 530}},
         250,
         50,
         50,
         250},
        {"feet below the floor line",
         [](undercarriage_standing& u) {
             // A positive y in the offset lowers the legs. Their height stays 250, so the tops end
             // at -200 + 250 = 50.
             u.set_position({0, 200, 0});
         },
         {{250, -200, 250}, {250, -200, 750}, {2750, -200, 250}, {2750, -200, 750}},
         250,
         50,
         50,
         250},
        {"a fractional radius is cut to whole tenths",
         [](undercarriage_standing& u) { u.set_dimensions(0, 0, 99.9); },
         {{99, 0, 99}, {99, 0, 901}, {2901, 0, 99}, {2901, 0, 901}},
         0,
         0,
         99.9,
         250},
    };
    for (const standing_case& c : cases) {
        SCOPED_TRACE(c.name);
        undercarriage_standing u;
        c.set_up(u);
        EXPECT_GE(u.get_legs_per_row(), 2);
        const std::vector<primitives::basic_object*> parts = u.get_primitives();
        // Two parts per leg. The check is fatal because the loop indexes parts by the number of
        // expected feet.
        ASSERT_EQ(parts.size(), 2 * c.feet.size());
        for (std::size_t i = 0; i < c.feet.size(); ++i) {
            SCOPED_TRACE("leg " + std::to_string(i));
            // Foot and post alternate, so leg i owns parts 2i and 2i + 1.
            const auto* foot = dynamic_cast<const cylinder*>(parts[2 * i]);
            const auto* post = dynamic_cast<const cylinder*>(parts[2 * i + 1]);
            ASSERT_TRUE(foot && post);
            EXPECT_TRUE(near(axis_of(*foot).bottom, c.feet[i]));
            EXPECT_TRUE(near(axis_of(*post).bottom, axis_of(*foot).top)) << "the post stands on its foot";
            EXPECT_TRUE(near(axis_of(*post).top, c.feet[i] + vector3<double>(0, c.height, 0)))
                << "foot and post reach the full height";
            EXPECT_DOUBLE_EQ(foot->get_radius(), c.foot_radius);
            EXPECT_DOUBLE_EQ(foot->get_height(), c.foot_height);
            EXPECT_DOUBLE_EQ(post->get_radius(), c.post_radius);
        }
    }
}

TEST(UndercarriageStanding, ColoursEveryFootWithTheFirstBrushAndEveryPostWithTheSecond)
{
    undercarriage_standing u;
    // Four per row in two rows give eight legs and so 16 parts, which covers the inner legs as
    // well as the corners.
    u.set_legs_per_row(4);
    u.set_size({3000, 250, 1000});
    const graphics::brush foot(graphics::color(10, 20, 30)), post(graphics::color(200, 100, 0));
    u.set_brushes(foot, post);
    const std::vector<primitives::basic_object*> parts = u.get_primitives();
    ASSERT_EQ(parts.size(), 16U);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->get_brush(), i % 2 == 0 ? foot : post) << i;
}

TEST(UndercarriageStanding2, StandsItsBlocksInsideTheCornersAtTheFullHeight)
{
    struct block_case
    {
        std::string name;
        std::function<void(undercarriage_standing_2&)> set_up;
        std::vector<vector3<double>> corners; // blocks 0, 2, 1, 3
        vector3<double> block;
    };
    // A box is placed by its lower corner, so the right and far blocks stand back by a full block:
    // 2000 - 100 - 300 = 1600 and 800 - 50 - 200 = 550. The offset's y of 30 lowers them to -30.
    const std::vector<block_case> cases = {
        {"default",
         [](undercarriage_standing_2&) {},
         {{0, 0, 0}, {0, 0, 750}, {2750, 0, 0}, {2750, 0, 750}},
         {250, 250, 250}},
        {"inset, lowered, other blocks",
         [](undercarriage_standing_2& u) {
             // The y of 999 has no effect: the block height comes from the size, here 400,
             // whichever of the two setters runs first. The next case calls them the other way
             // round.
             u.set_leg_size({300, 999, 200});
             u.set_size({2000, 400, 800});
             u.set_position({100, 30, 50});
         },
         {{100, -30, 50}, {100, -30, 550}, {1600, -30, 50}, {1600, -30, 550}},
         {300, 400, 200}},
        {"block size given after the size",
         [](undercarriage_standing_2& u) {
             u.set_size({2000, 400, 800});
             u.set_leg_size({300, 999, 200});
         },
         {{0, 0, 0}, {0, 0, 600}, {1700, 0, 0}, {1700, 0, 600}},
         {300, 400, 200}},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.name);
        undercarriage_standing_2 u;
        c.set_up(u);
        const std::vector<primitives::basic_object*> parts = u.get_primitives();
        ASSERT_EQ(parts.size(), 4U);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto* b = dynamic_cast<const box*>(parts[i]);
            ASSERT_TRUE(b);
            EXPECT_TRUE(near(b->get_position(), c.corners[i])) << i;
            EXPECT_TRUE(near(b->get_size(), c.block)) << i;
        }
        // The getter must report the height in use, not the y that was passed in.
        EXPECT_DOUBLE_EQ(u.get_leg_size().y, c.block.y);
    }
}

// The span in z of a wheel whose axis runs along z, and its centre in x and y.
struct wheel_place
{
    double x, y, z_min, z_max;
};

TEST(UndercarriageRolling, StandsEachWheelPairOneRadiusInAndFillsTheStripOfTheAxle)
{
    struct rolling_case
    {
        std::string name;
        std::function<void(undercarriage_rolling&)> set_up;
        std::vector<wheel_place> wheels; // wheel 1 and 2 of axles 0, 2, 1, 3
    };
    // An axle's two wheels sit at the ends of a strip in z. The strip starts at 0 for one axle and
    // ends at the full depth for the other, so the default strips of 800 cover 0 to 800 and 200 to
    // 1000 and overlap.
    const std::vector<rolling_case> cases = {
        {"default",
         [](undercarriage_rolling&) {},
         {{500, 500, 550, 800},
          {500, 500, 0, 250},
          {500, 500, 750, 1000},
          {500, 500, 200, 450},
          {2500, 500, 550, 800},
          {2500, 500, 0, 250},
          {2500, 500, 750, 1000},
          {2500, 500, 200, 450}}},
        {"small wheels on a deep footprint",
         [](undercarriage_rolling& u) {
             // Radius 300, wheel width 100, strip 600. The near strip holds wheels at 0 to 100 and
             // 500 to 600, the far one starts at 1500 - 600 = 900. In x the centres are at 300 and
             // 2000 - 300 = 1700. The size's y of 0 changes nothing, since the radius sets the
             // centre's height.
             u.set_dimensions(300, 100, 600);
             u.set_size({2000, 0, 1500});
         },
         {{300, 300, 500, 600},
          {300, 300, 0, 100},
          {300, 300, 1400, 1500},
          {300, 300, 900, 1000},
          {1700, 300, 500, 600},
          {1700, 300, 0, 100},
          {1700, 300, 1400, 1500},
          {1700, 300, 900, 1000}}},
    };
    for (const rolling_case& c : cases) {
        SCOPED_TRACE(c.name);
        undercarriage_rolling u;
        c.set_up(u);
        const graphics::brush rubber(graphics::color(20, 20, 20));
        u.set_brush(rubber);
        const std::vector<primitives::basic_object*> parts = u.get_primitives();
        ASSERT_EQ(parts.size(), c.wheels.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE("wheel " + std::to_string(i));
            const auto* wheel = dynamic_cast<const cylinder*>(parts[i]);
            ASSERT_TRUE(wheel);
            // As the axis points along -z, the cylinder's bottom disc is the end with the larger
            // z. That is why top is compared with z_min and bottom with z_max.
            const auto [bottom, top] = axis_of(*wheel);
            EXPECT_NEAR(bottom.x, top.x, 1e-9);
            EXPECT_NEAR(bottom.y, top.y, 1e-9);
            EXPECT_GT(bottom.z, top.z) << "the axis runs along -z";
            EXPECT_NEAR(bottom.x, c.wheels[i].x, 1e-9);
            EXPECT_NEAR(bottom.y, c.wheels[i].y, 1e-9);
            EXPECT_NEAR(top.z, c.wheels[i].z_min, 1e-9);
            EXPECT_NEAR(bottom.z, c.wheels[i].z_max, 1e-9);
            EXPECT_NEAR(bottom.y - wheel->get_radius(), 0.0, 1e-9) << "the wheel rests on y = 0";
            EXPECT_EQ(wheel->get_brush(), rubber);
        }
    }
}

// The published geometry of an undercarriage built in storage that held the
// byte fill before its constructor ran: every vertex of every primitive, the
// size and offset the constructor reads while it sets itself up, and the legs
// per row.
template <class U> std::vector<double> built_over(unsigned char fill)
{
    // A plain byte array has no alignment fit for U by itself, and placing an object there needs
    // it.
    alignas(U) unsigned char storage[sizeof(U)];
    std::memset(storage, fill, sizeof storage);
    // Written without parentheses on purpose of the check: U() could zero the storage first for a
    // type without a constructor of its own, and the fill would be lost.
    U* u = new (storage) U;
    std::vector<double> seen;
    for (primitives::basic_object* p : u->get_primitives()) {
        const indexedfaceset& mesh = p->get_mesh();
        for (std::size_t i = 0; i < mesh.num_vertices(); ++i) {
            const vector3<double> v = catalogue_shapes_probes::world(*p, mesh.get_vertex(i));
            seen.insert(seen.end(), {v.x, v.y, v.z});
        }
    }
    // The branch is dropped for other types, so U needs these getters only where it is
    // undercarriage_standing. The rolling type adds nothing beyond its vertices.
    if constexpr (std::is_same_v<U, undercarriage_standing>) {
        seen.insert(seen.end(), {u->get_size().x, u->get_size().y, u->get_size().z, u->get_offset().x,
                                 u->get_offset().y, u->get_offset().z, double(u->get_legs_per_row())});
    }
    if constexpr (std::is_same_v<U, undercarriage_standing_2>) {
        seen.insert(seen.end(), {u->get_leg_size().x, u->get_leg_size().y, u->get_leg_size().z});
    }
    // An object made by placement new is not destroyed with its storage, so the destructor is
    // called by hand. The values in seen are copies and outlive it.
    u->~U();
    return seen;
}

// The constructors place the parts through the setters, which read the size
// and the offset before the constructor has set them: those start at 0, so
// whatever the memory held before, a new undercarriage is the default one.
TEST(Undercarriages, ANewOneDoesNotDependOnWhatItsMemoryHeldBefore)
{
    const std::vector<double> standing = built_over<undercarriage_standing>(0);
    // Without this, two empty results would compare equal and the test would prove nothing.
    ASSERT_FALSE(standing.empty());
    // Bytes of 0x7f make a double of about 1.4e306, so a leftover value would throw a coordinate
    // far off.
    EXPECT_EQ(built_over<undercarriage_standing>(0x7f), standing);
    // Bytes of 0xff make a double NaN, which is unequal even to itself, so one that reached a
    // coordinate would fail the comparison. An int filled this way is -1.
    EXPECT_EQ(built_over<undercarriage_standing>(0xff), standing);
    const std::vector<double> blocks = built_over<undercarriage_standing_2>(0);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(built_over<undercarriage_standing_2>(0x7f), blocks);
    EXPECT_EQ(built_over<undercarriage_standing_2>(0xff), blocks);
    const std::vector<double> rolling = built_over<undercarriage_rolling>(0);
    ASSERT_FALSE(rolling.empty());
    EXPECT_EQ(built_over<undercarriage_rolling>(0x7f), rolling);
    EXPECT_EQ(built_over<undercarriage_rolling>(0xff), rolling);
    // The default values themselves, read before any setter.
    undercarriage_standing u;
    // The runs above only show that the results agree with each other; these checks pin the
    // defaults to actual numbers.
    EXPECT_EQ(u.get_offset(), vector3<double>(0, 0, 0));
    EXPECT_EQ(u.get_size(), vector3<double>(3000, 250, 1000));
    EXPECT_EQ(u.get_legs_per_row(), 2);
    undercarriage_standing_2 b;
    EXPECT_EQ(b.get_leg_size(), vector3<double>(250, 250, 250)) << "the block height is the size's";
}

} // namespace tests_catalogue_shapes_undercarriages_test
