// World and local coordinates of nested objects, points between frames,
// global rotations and negative sizes.
#include "object_fixtures.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/frames.h"

#include <cmath>
#include <numbers>

namespace modelbase_object_frames_test {

using zeltest::test_part;

void expect_near(const vector3<double>& a, const vector3<double>& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
    EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

// local (x, z) turned by θ gives (x cos θ + z sin θ, −x sin θ + z cos θ)
vector3<double> formula(const vector3<double>& p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(r) + p.z * std::sin(r), p.y, -p.x * std::sin(r) + p.z * std::cos(r)};
}

struct turn_case
{
    double degrees;
    vector3<int> world_of_x; // where local (1000, 0, 0) lands for an object at the origin
};

TEST(ObjectFrames, LocalToWorldAtQuarterTurnsIsExact)
{
    const turn_case cases[] = {
        {0.0, {1000, 0, 0}},   {90.0, {0, 0, -1000}}, {180.0, {-1000, 0, 0}},
        {270.0, {0, 0, 1000}}, {-90.0, {0, 0, 1000}}, {450.0, {0, 0, -1000}},
    };
    for (const auto& c : cases) {
        test_part o;
        o.set_rotation(c.degrees);
        const vector3<double> w = o.local_to_world(vector3<double>(1000, 0, 0));
        EXPECT_EQ(w, vector3<double>(c.world_of_x)) << c.degrees;
        EXPECT_EQ(o.local_to_world(vector3<int>(1000, 0, 0)), c.world_of_x) << c.degrees;
    }
}

TEST(ObjectFrames, NestedFramesFollowTheFormulaBothWays)
{
    for (double outer : {0.0, 90.0, 180.0, 270.0, 33.0}) {
        for (double inner : {0.0, 90.0, 180.0, 270.0, 33.0}) {
            test_part parent;
            parent.set_position({1000, 50, -2000});
            parent.set_rotation(outer);
            auto* child = new test_part();
            parent.add_child_object(child);
            child->set_position({300, 10, 400});
            child->set_rotation(inner);

            const vector3<double> p(120.5, 7.0, -80.25);
            const vector3<double> in_parent = vector3<double>(child->get_position()) + formula(p, inner);
            const vector3<double> expected =
                vector3<double>(parent.get_position()) + formula(in_parent, outer);
            const std::string what = std::to_string(outer) + "/" + std::to_string(inner);
            expect_near(child->local_to_world(p), expected, what);
            expect_near(child->world_to_local(child->local_to_world(p)), p, what + " round trip");
            EXPECT_NEAR(zel::get_global_rotation(*child), mod_angle(outer + inner), 1e-12) << what;
        }
    }
}

TEST(ObjectFrames, TransformCoordsBetweenSiblingsAndTheWorld)
{
    test_part room;
    auto* a = new test_part();
    auto* b = new test_part();
    room.add_child_object(a);
    room.add_child_object(b);
    a->set_position({1000, 0, 0});
    b->set_position({0, 0, 2000});
    b->set_rotation(90.0);
    // b's local x runs along world -z: the point 500 along a's x is at world (1500, 0, 0),
    // which in b's frame is (2000, 0, 1500).
    EXPECT_EQ(zel::transform_coords(vector3<int>(500, 0, 0), a, b), (vector3<int>{2000, 0, 1500}));
    EXPECT_EQ(zel::transform_coords(vector3<int>(500, 0, 0), a, nullptr), (vector3<int>{1500, 0, 0}));
    EXPECT_EQ(zel::transform_coords(vector3<int>(1500, 0, 0), nullptr, a), (vector3<int>{500, 0, 0}));
    EXPECT_EQ(zel::global_rounded_rotation_diff(*a, *b), -90);
    EXPECT_EQ(zel::global_rounded_rotation_diff(*b, *b), 0);
}

TEST(ObjectFrames, OrientationPrimitiveCarriesPlacementAndChainsToTheParent)
{
    test_part parent;
    auto* child = new test_part();
    parent.add_child_object(child);
    child->set_position({10, 20, 30});
    child->set_rotation(45.0);
    const primitives::basic_object* o = child->get_orientation_primitive();
    EXPECT_EQ(o->get_position(), (vector3<double>{10, 20, 30}));
    EXPECT_EQ(o->get_orientation().first, (vector3<double>{0, 1, 0}));
    EXPECT_EQ(o->get_orientation().second, 45.0);
    EXPECT_EQ(o->get_parent(), parent.get_orientation_primitive());
    parent.remove_child_object(child);
    EXPECT_EQ(o->get_parent(), nullptr);
    delete child;
}

struct negative_case
{
    vector3<int> size;
    double rotation;
    vector3<int> position_after;
    vector3<int> size_after;
};

TEST(ObjectFrames, NegativeSizesMoveThePositionAlongTheObjectsAxes)
{
    const negative_case cases[] = {
        {{100, 200, 300}, 0.0, {1000, 0, 0}, {100, 200, 300}},
        {{-100, 200, 300}, 0.0, {900, 0, 0}, {100, 200, 300}},
        {{-100, -200, -300}, 0.0, {900, -200, -300}, {100, 200, 300}},
        {{-100, 0, 0}, 90.0, {1000, 0, 100}, {100, 0, 0}},
    };
    for (const auto& c : cases) {
        test_part o;
        o.set_rotation(c.rotation);
        vector3<int> position{1000, 0, 0};
        vector3<int> size = c.size;
        zel::correct_for_negative_size(position, size, &o);
        EXPECT_EQ(position, c.position_after) << zeltest::text(c.size);
        EXPECT_EQ(size, c.size_after) << zeltest::text(c.size);
    }
}

} // namespace modelbase_object_frames_test
