// Publishing: categories through the view filter, the orientation primitive
// as parent, owner ids, republishing, listing and marking.
#include "object_fixtures.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall_object.h"

namespace modelbase_object_publish_test {

using zeltest::test_part;

// A part with a body in every view, an error outline, a 3D body and a pick box.
class published_part : public test_part
{
public:
    published_part()
    {
        body.set_name("body");
        frame.set_name("frame");
        handle.set_name("handle");
        handle.set_parent(&frame); // published through its parent chain
        handle.set_position(vector3<double>(10, 0, 0));
        marker.set_owner_id(""); // stays unpickable
    }
    object* do_clone() const override { return new published_part(); }
    void do_publish(unsigned flags) override
    {
        test_part::do_publish(flags);
        ++publishes;
        last_flags = flags;
        add_primitive(&body, 2, flags);
        add_primitive(&body, 2, flags); // listed once
        add_primitive(&frame, 34, flags);
        add_primitive(&frame, 10, flags);
        add_primitive(&handle, 2, flags);
        add_primitive(&marker, 4, flags);
        add_primitive(&pick, 0x10002, flags);
    }

    primitives::box body, frame, handle, marker, pick;
    int publishes = 0;
    unsigned last_flags = 0;
};

std::vector<std::string> names(const std::vector<primitives::basic_object*>& list)
{
    std::vector<std::string> result;
    for (const auto* p : list) {
        result.push_back(p->get_name());
    }
    return result;
}

TEST(ObjectPublish, ViewsGetTheirCategories)
{
    published_part part;
    part.pick.set_name("pick");
    part.marker.set_name("marker");
    using v = std::vector<std::string>;
    EXPECT_EQ(names(part.get_primitives(2)), (v{"body", "frame", "handle"}));
    EXPECT_EQ(names(part.get_primitives(22)), (v{"body", "handle", "marker"}));
    EXPECT_EQ(names(part.get_primitives(38)), (v{"body", "frame", "handle", "marker"}));
    EXPECT_EQ(names(part.get_primitives(10 | 0x10000)), (v{"body", "frame", "handle", "pick"}));
    EXPECT_EQ(part.publishes, 1);
}

TEST(ObjectPublish, PrimitivesHangBelowTheOrientationPrimitiveWithTheOwnerId)
{
    test_part parent;
    auto* part = new published_part();
    parent.add_child_object(part);
    parent.set_position({1000, 0, 0});
    part->set_position({0, 0, 500});
    part->set_rotation(90.0);
    part->get_primitives();
    EXPECT_EQ(part->body.get_parent(), part->get_orientation_primitive());
    EXPECT_EQ(part->frame.get_parent(), part->get_orientation_primitive());
    EXPECT_EQ(part->handle.get_parent(), &part->frame); // kept its own parent
    EXPECT_EQ(part->body.get_owner_id(), part->get_id());
    EXPECT_EQ(part->marker.get_owner_id(), "");
    // The primitive chain gives the world transform of the object.
    const vector3<double> w = primitives::objectspace_to_worldspace(vector3<double>(100, 0, 0), part->body);
    const vector3<double> expected = part->local_to_world(vector3<double>(100, 0, 0));
    EXPECT_NEAR(w.x, expected.x, 1e-9);
    EXPECT_NEAR(w.z, expected.z, 1e-9);
}

TEST(ObjectPublish, PublishesAgainOnlyWhenAsked)
{
    published_part part;
    part.get_primitives();
    part.get_primitives();
    EXPECT_EQ(part.publishes, 1);
    part.set_size({10, 10, 10});
    part.get_primitives();
    EXPECT_EQ(part.publishes, 2);
    part.set_publish_flags(0x40);
    EXPECT_EQ(part.get_primitives(2).size(), 3u);
    EXPECT_EQ(part.last_flags, 0x40u);
    // A class that republishes itself gets no duplicates.
    part.do_publish(2);
    EXPECT_EQ(part.get_published_primitives().size(), 6u);
}

TEST(ObjectPublish, UnlistedObjectsShowNothing)
{
    published_part part;
    part.set_listed(false);
    EXPECT_TRUE(part.get_primitives().empty());
    part.set_listed(true);
    EXPECT_FALSE(part.get_primitives().empty());
}

TEST(ObjectPublish, MarkingReachesPublishedPrimitivesAndAncestorsSeeIt)
{
    test_part parent;
    auto* part = new published_part();
    parent.add_child_object(part);
    part->get_primitives();
    part->select();
    EXPECT_TRUE(part->body.is_marked());
    EXPECT_TRUE(parent.has_marked_childs());
    part->deselect();
    EXPECT_FALSE(part->body.is_marked());
    EXPECT_FALSE(parent.has_marked_childs());
}

} // namespace modelbase_object_publish_test

namespace modelbase_object_publish_test {

// A box obstacle's body, made when the obstacle is first drawn, is the same
// box whether the obstacle was copied before its first drawing or after it:
// named, sized as the obstacle, in its colour, under the copy's orientation.
TEST(ObjectPublish, ABoxObstacleDrawsItsBodyAlikeWhetherCopiedBeforeOrAfterItsFirstDrawing)
{
    zel::box_obstacle original(nullptr);
    original.set_size({1500, 25000, 700});
    original.set_custom_color(graphics::color(10, 20, 30), nullptr);
    std::unique_ptr<zel::object> undrawn_copy(original.clone());
    ASSERT_EQ(original.get_primitives(2).size(), 1u);
    std::unique_ptr<zel::object> drawn_copy(original.clone());
    for (zel::object* o : {static_cast<zel::object*>(&original), undrawn_copy.get(), drawn_copy.get()}) {
        const std::vector<primitives::basic_object*> drawn = o->get_primitives(2);
        ASSERT_EQ(drawn.size(), 1u) << o->get_id();
        const auto* body = dynamic_cast<const primitives::box*>(drawn.front());
        ASSERT_NE(body, nullptr) << o->get_id();
        EXPECT_EQ(body->get_name(), "box_obstacle_body");
        EXPECT_EQ(body->get_size(), (vector3<double>{1500, 25000, 700})) << o->get_id();
        EXPECT_EQ(body->get_brush().get_color(), graphics::color(10, 20, 30)) << o->get_id();
        EXPECT_EQ(body->get_owner_id(), o->get_id());
        EXPECT_EQ(body->get_parent(), o->get_orientation_primitive()) << o->get_id();
    }
}

// A door's body and plan footprint, made when it is first drawn, are the
// same whether the door was copied before its first drawing or after it.
TEST(ObjectPublish, ADoorDrawsItsBodyAndFootprintAlikeWhetherCopiedBeforeOrAfterItsFirstDrawing)
{
    zel::wall_object original(nullptr); // a door of 8500 x 22500 x 1000, in no wall
    std::unique_ptr<zel::object> undrawn_copy(original.clone());
    ASSERT_EQ(original.get_primitives(2).size(), 1u);
    std::unique_ptr<zel::object> drawn_copy(original.clone());
    const graphics::color door_brown(150, 110, 70, 255);
    for (zel::object* o : {static_cast<zel::object*>(&original), undrawn_copy.get(), drawn_copy.get()}) {
        const std::vector<primitives::basic_object*> bodies = o->get_primitives(2);
        const std::vector<primitives::basic_object*> plans = o->get_primitives(16);
        ASSERT_EQ(bodies.size(), 1u) << o->get_id();
        ASSERT_EQ(plans.size(), 1u) << o->get_id();
        const auto* body = dynamic_cast<const primitives::box*>(bodies.front());
        const auto* plan = dynamic_cast<const primitives::box*>(plans.front());
        ASSERT_NE(body, nullptr) << o->get_id();
        ASSERT_NE(plan, nullptr) << o->get_id();
        EXPECT_EQ(body->get_name(), "wall_object_body");
        EXPECT_EQ(plan->get_name(), "wall_object_plan");
        // One unit proud of both faces; the footprint one unit over the top.
        EXPECT_EQ(body->get_size(), (vector3<double>{8500, 22500, 1002})) << o->get_id();
        EXPECT_EQ(body->get_position(), (vector3<double>{0, 0, -1})) << o->get_id();
        EXPECT_EQ(plan->get_size(), (vector3<double>{8500, 1, 1002})) << o->get_id();
        EXPECT_EQ(plan->get_position(), (vector3<double>{0, 22501, -1})) << o->get_id();
        EXPECT_EQ(body->get_brush().get_color(), door_brown) << o->get_id();
        EXPECT_EQ(plan->get_brush().get_color(), door_brown) << o->get_id();
        for (const auto* p : {body, plan}) {
            EXPECT_EQ(p->get_owner_id(), o->get_id());
            EXPECT_EQ(p->get_parent(), o->get_orientation_primitive()) << o->get_id();
        }
    }
}

} // namespace modelbase_object_publish_test
