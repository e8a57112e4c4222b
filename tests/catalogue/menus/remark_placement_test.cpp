// Where a remark goes: the line of sight against the object's box (in front,
// from inside, missed), detailed boxes with their front offset, the lift over
// the room in the top view, and what the remark carries.
#include "catalogue/menus/remark_placement.h"
#include "../frames/frame_fakes.h"

#include "graphics/camera.h"
#include "modelbase/space/remark.h"

#include <gtest/gtest.h>

#include <ostream>

namespace catalogue_frames_remark_placement_test {

using namespace frametest;

// The two view directions of the tests: from above along -y, and from the front along -z, so that
// the viewer of a front view stands at the larger z.
const vector3<double> down(0, -1, 0);
const vector3<double> into_screen(0, 0, -1);

// An object without a size, used for the row of the miss table in which there is no box to meet.
class plain_object : public zel::object
{
public:
    plain_object() : zel::object(nullptr) { set_id("plain"); }
    object* do_clone() const override { return new plain_object(*this); }
    std::string class_id() const override { return "plain"; }
};

// The room height of 25000 is what the lift in the top view is measured against, and each undo
// step is counted and checked to concern no single object.
struct remark_design : ::testing::Test
{
    remark_design()
    {
        space.set_height(25000);
        space.plan_camera.set_direction(down);
        space.plan_camera.set_updir(vector3<double>(0, 0, -1));
        space.on_snapshot = [this](zel::object* o) {
            ++snapshots;
            EXPECT_EQ(o, nullptr) << "one undo step of the whole design";
        };
    }

    // A part 2000 wide, 1000 high and 2000 deep at (1000, y, 1000); its
    // default camera stands 3500 in front of it.
    box_part* add_part(int y)
    {
        auto* part = new box_part("cabinet");
        part->set_size(vector3<int>(2000, 1000, 2000));
        part->set_position(vector3<int>(1000, y, 1000));
        // A layer of its own, so that a remark on layer 4 must have taken it from the part.
        part->set_layer_index(4);
        space.add_object(part);
        return part;
    }

    zel::object_space space{nullptr};
    int snapshots = 0;
    // Both cameras are centred on the part made by add_part(0): x 2000 is the middle of 1000 to
    // 3000, as is z 2000 for the top view and y 500 for the front view.
    camera top{vector3<double>(2000, 40000, 2000), down, vector3<double>(0, 0, -1)};
    camera front{vector3<double>(2000, 500, 40000), into_screen, vector3<double>(0, 1, 0)};
};

// The remark goes 1000 above the higher of room and part: a top at 7200 gives 25000 + 1000 =
// 26000, and a top at 30000 gives 31000.
struct lift_case
{
    int top_of_part;
    // The height before the one unit towards the viewer, which the test adds itself.
    double remark_height;
};

// GoogleTest prints a failing parameter with this operator, which it finds because it stands in
// the same namespace as the struct.
std::ostream& operator<<(std::ostream& os, const lift_case& c)
{
    return os << "top at " << c.top_of_part;
}

// The fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class remark_top_view : public remark_design, public ::testing::WithParamInterface<lift_case>
{
};

TEST_P(remark_top_view, FloatsOverTheRoomOrOverItsPoint)
{
    // The part is 1000 high, so a wanted top of 7200 puts it at y 6200.
    box_part* part = add_part(GetParam().top_of_part - 1000);
    const remark_target target = find_remark_target(*part, vector3<double>(2000, 40000, 2000), &top);
    ASSERT_TRUE(target.hit);
    EXPECT_FALSE(target.warning);
    // The target itself is not lifted: it lies on the part's top in the part's own coordinates,
    // and the lift is applied when the remark is added.
    EXPECT_EQ(part->local_to_world(target.point), vector3<double>(2000, GetParam().top_of_part, 2000));
    ASSERT_TRUE(add_remark_at(*part, target, top, zel::remark()));
    const zel::remark r = space.get_remark(0);
    // The lifted point, one unit towards the viewer.
    EXPECT_EQ(r.get_position(), vector3<double>(2000, GetParam().remark_height + 1, 2000));
}

// One top below the room height, one above it and one exactly at it, where both ways of reckoning
// give 26000.
INSTANTIATE_TEST_SUITE_P(heights, remark_top_view,
                         ::testing::Values(lift_case{7200, 26000}, lift_case{30000, 31000}, lift_case{25000, 26000}));

TEST_F(remark_design, InFrontOfThePartTheRemarkGoesOnTheFaceTheLineOfSightMeets)
{
    box_part* part = add_part(0);
    const remark_target target = find_remark_target(*part, vector3<double>(2000, 500, 40000), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_FALSE(target.warning);
    // The part's box reaches forwards to just short of its default camera.
    EXPECT_EQ(target.point, vector3<double>(1000, 500, 2000 + 3500 - 1));

    // These fields stand for what the user typed; position, view direction, link and layer are
    // filled in from the target, the camera and the part.
    zel::remark typed;
    typed.set_text("Handles on the left");
    typed.set_show_price(true);
    typed.set_count(2);
    typed.set_price(12.5);
    ASSERT_TRUE(add_remark_at(*part, target, front, typed));
    ASSERT_EQ(space.number_of_remarks(), 1);
    const zel::remark r = space.get_remark(0);
    // Local z 5499 plus the part's z of 1000 is 6499, and one unit towards the viewer makes 6500.
    EXPECT_EQ(r.get_position(), vector3<double>(2000, 500, 6500));
    EXPECT_EQ(r.get_cam_dir(), into_screen);
    EXPECT_EQ(r.get_cam_updir(), vector3<double>(0, 1, 0));
    EXPECT_EQ(r.get_linked_object_id(), part->get_id());
    EXPECT_EQ(r.get_layer_index(), 4);
    EXPECT_EQ(r.get_text(), "Handles on the left");
    EXPECT_EQ(r.get_count(), 2);
    // 12.5 has an exact binary value, so comparing for equality is sound.
    EXPECT_EQ(r.get_price(), 12.5);
    EXPECT_GT(r.get_shape().get_width(), 0.0) << "the shape is built";
    EXPECT_EQ(snapshots, 1);
}

TEST_F(remark_design, FromInsideThePartsBoxTheRemarkGoesOnTheFaceTowardsTheViewerWithAWarning)
{
    box_part* part = add_part(0);
    // z 5000 lies between the box's back at 1000 and its front at 6499, and the result is the same
    // face that a viewer outside gets.
    const remark_target target = find_remark_target(*part, vector3<double>(2000, 500, 5000), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_TRUE(target.warning);
    EXPECT_EQ(target.point, vector3<double>(1000, 500, 5499));
}

TEST_F(remark_design, WithoutAHitNoRemarkAndNoUndoStep)
{
    box_part* part = add_part(0);
    plain_object plain;
    const struct
    {
        const char* what;
        const zel::object* o;
        vector3<double> point;
        const camera* view_camera;
    } misses[] = {
        {"beside the part", part, {10000, 500, 40000}, &front},
        {"behind the part", part, {2000, 500, 0}, &front},
        {"no camera", part, {2000, 500, 40000}, nullptr},
        {"not a sized object", &plain, {2000, 500, 40000}, &front},
    };
    for (const auto& m : misses) {
        const remark_target target = find_remark_target(*m.o, m.point, m.view_camera);
        EXPECT_FALSE(target.hit) << m.what;
        EXPECT_FALSE(target.warning) << m.what;
        // The part is passed even in the row for the plain object: it does lie in a design, so the
        // refusal has to come from the target without a hit.
        EXPECT_FALSE(add_remark_at(*part, target, front, zel::remark())) << m.what;
    }
    EXPECT_EQ(space.number_of_remarks(), 0);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(remark_design, OutsideADesignNoRemarkIsAdded)
{
    // This part is never added to a space; the line of sight is still met, and it is the adding
    // that fails.
    box_part part;
    part.set_size(vector3<int>(2000, 1000, 2000));
    const remark_target target = find_remark_target(part, vector3<double>(1000, 500, 40000), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_FALSE(add_remark_at(part, target, front, zel::remark()));
}

TEST_F(remark_design, DetailedBoxesTakeTheNearestMetBoxAndTheFrontOffset)
{
    auto* part = new box_part("rack");
    part->set_size(vector3<int>(1000, 1000, 3000));
    // Each box is an origin and a size: the first covers z 0 to 1000 and the second z 2000 to
    // 3000, with a gap of 1000 between them.
    part->detailed_boxes = {{{0, 0, 0}, {1000, 1000, 1000}}, {{0, 0, 2000}, {1000, 1000, 1000}}};
    part->front_offset = 50;
    space.add_object(part);

    remark_target target = find_remark_target(*part, vector3<double>(500, 500, 10000), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_FALSE(target.warning);
    EXPECT_EQ(target.point, vector3<double>(500, 500, 3050)) << "the front box, moved 50 towards the viewer";

    target = find_remark_target(*part, vector3<double>(500, 500, 2500), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_TRUE(target.warning);
    // The viewer is now behind the face at 3000, so the offset towards him is taken off: 3000 - 50
    // = 2950.
    EXPECT_EQ(target.point, vector3<double>(500, 500, 2950));

    // Between the boxes only the box behind the point lies on the line of sight.
    target = find_remark_target(*part, vector3<double>(500, 500, 1500), &front);
    ASSERT_TRUE(target.hit);
    EXPECT_FALSE(target.warning);
    // The box behind ends at z 1000, and the offset of 50 is added to that.
    EXPECT_EQ(target.point, vector3<double>(500, 500, 1050));
}

} // namespace catalogue_frames_remark_placement_test
