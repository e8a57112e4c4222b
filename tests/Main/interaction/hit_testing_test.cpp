// Hit testing in the main view over scripted picks: walls by proximity in the
// plan view, picked objects, remarks, guide lines by pixel distance, the
// front depth cluster and the placement reference.
#include "Main/interaction/hit_testing.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_object.h"
#include "room_view_double.h"

#include <gtest/gtest.h>

namespace tests_Main_interaction_hit_testing_test {

using namespace interactiontest;
using namespace interaction;

// The reach is 1000 to either side of a wall: at x = 20000 both z = 500 and z = -900 find W1, and
// z = 1100 finds none. Along its length the wall stops at its end, so x = 40500 misses although z
// = -500 is near enough. The point (500, 500) lies in the bands of both W1 and W4, and W4 is the
// one returned.
TEST(hit_testing, walls_are_found_in_a_band_along_their_length)
{
    scripted_view view;
    struct band_case
    {
        const char* what;
        double x, z;
        const char* wall; // "" for none
    };
    const band_case cases[] = {
        {"inside the room near the wall", 20000, 500, "W1"},
        {"outside the wall, within the band", 20000, -900, "W1"},
        {"beyond the band", 20000, 1100, ""},
        {"beyond the wall's end", 40500, -500, ""},
        {"at a corner the later wall wins", 500, 500, "W4"},
        {"along the left wall", -100, 15000, "W4"},
    };
    for (const band_case& c : cases) {
        const zel::wall* w = find_wall_near(*view.space, vector3<double>(c.x, 0, c.z), 1000.0);
        // No wall becomes an empty string, so the rows that expect none compare in the same way as
        // the others.
        EXPECT_EQ(w ? w->get_id() : std::string(), c.wall) << c.what;
    }
}

TEST(hit_testing, a_picked_object_takes_precedence_over_the_wall_band_in_the_plan_view)
{
    scripted_view view;
    test_item* item = view.add_item("cabinet", {15000, 0, 200}, {6000, 20000, 5000});
    // The point is 600 from W1 and thus inside its band; it also lies within the cabinet's
    // outline. With no hit scripted yet, the wall is found all the same, because the cabinet
    // counts by its hit and not by its position.
    const auto [x, y] = view.pixel_of({20000, 0, 600});
    auto& space = *view.space;
    EXPECT_EQ(pick_object_at(view, x, y, space, space.plan_camera, view.ortho), &view.wall("W1"));

    view.script_hits(x, y, {hit(*item, 10, 20)});
    EXPECT_EQ(pick_object_at(view, x, y, space, space.plan_camera, view.ortho), item);

    primitives::box stranger;
    // No object in the space has this id, so the hit cannot be resolved to anything.
    stranger.set_owner_id("nobody");
    view.script_hits(x, y, {hit(stranger, 10, 20)});
    EXPECT_EQ(pick_object_at(view, x, y, space, space.plan_camera, view.ortho), &view.wall("W1"))
        << "a hit of an unknown owner keeps the wall";

    // Other cameras have no wall band: only the pick counts.
    view.script_hits(x, y, {});
    EXPECT_EQ(pick_object_at(view, x, y, space, space.front_camera, view.ortho), nullptr);
    view.script_hits(x, y, {hit(*item, 10, 20)});
    EXPECT_EQ(pick_object_at(view, x, y, space, space.front_camera, view.ortho), item);
}

TEST(hit_testing, an_object_at_the_depth_of_the_floor_is_found_before_the_floor)
{
    scripted_view view;
    test_item* item = view.add_item("pillar", {15000, 0, 10000}, {3000, 20000, 3000});
    auto& space = *view.space;
    primitives::basic_object& floor = *space.get_floor_primitive();
    struct row
    {
        std::vector<intersection> hits;
        zel::object* found;
    };
    // The two numbers of a hit are the depths where it begins and ends. In the first row both
    // begin at 10 and the item wins although the floor is listed first; in the second the item
    // begins at 11, behind the floor at 10, and nothing is found.
    const row rows[] = {
        {{hit(floor, 10, 10), hit(*item, 10, 10)}, item},    // the flat plan: a tie
        {{hit(floor, 10, 10), hit(*item, 11, 30)}, nullptr}, // the item lies behind the floor
        {{hit(floor, 10, 10)}, nullptr},
    };
    for (const row& r : rows) {
        view.script_hits(100, 100, r.hits);
        EXPECT_EQ(pick_object_at(view, 100, 100, space, space.front_camera, view.ortho), r.found);
    }
}

TEST(hit_testing, a_remark_is_found_by_its_shape)
{
    scripted_view view;
    zel::remark r;
    r.set_text("call the client");
    const int index = view.space->add_remark(r);
    primitives::box shape;
    // The box shares nothing with the remark but the owner id, so the remark is found through that
    // id. It is read from the stored remark, under the index that add_remark returned.
    shape.set_owner_id(view.space->get_remark(index).get_shape().get_owner_id());
    view.script_hits(300, 300, {hit(shape, 1, 2)});
    auto& space = *view.space;
    EXPECT_EQ(pick_remark_at(view, 300, 300, space, space.plan_camera, view.ortho), index);
    // The neighbouring pixel has no hits, and -1 stands for no remark, since 0 could be an index.
    EXPECT_EQ(pick_remark_at(view, 301, 300, space, space.plan_camera, view.ortho), -1);
}

TEST(hit_testing, a_guide_is_caught_below_three_pixels)
{
    scripted_view view;
    auto& space = *view.space;
    const vector3<double> under = view.world_of(500, 375);
    const int row_z = static_cast<int>(std::lround(under.z));
    // Guides sit at whole numbers. If the pixel's row fell between two of them, the distances
    // below would be off by a fraction and the case at exactly 3.0 pixels could tip either way.
    ASSERT_NEAR(under.z, row_z, 1e-6) << "the pixel's row lies on a whole world z";
    // At this scale 2.9 pixels are 145 units and 3.0 pixels are 150; the first is caught and the
    // second is not, so the limit itself is excluded.
    const double units_per_pixel = 50.0;

    struct guide_case
    {
        double pixels;
        bool found;
    };
    for (const guide_case c : {guide_case{2.9, true}, guide_case{3.0, false}, guide_case{0.0, true}}) {
        // Guides from earlier passes must go first: the one at 145 units would otherwise still be
        // caught in the pass that expects none at 150.
        space.remove_guide(zel::GUIDE_AXIS_Z, row_z + static_cast<int>(2.9 * units_per_pixel));
        space.remove_guide(zel::GUIDE_AXIS_Z, row_z + static_cast<int>(3.0 * units_per_pixel));
        space.remove_guide(zel::GUIDE_AXIS_Z, row_z);
        const int value = row_z + static_cast<int>(std::lround(c.pixels * units_per_pixel));
        space.add_guide(zel::GUIDE_AXIS_Z, value);
        const guide_hit found = find_guide_near(500, 375, space, space.plan_camera, view.ortho);
        EXPECT_EQ(found.found, c.found) << c.pixels << " pixels";
        if (c.found) {
            EXPECT_EQ(found.guide, zel::guide(zel::GUIDE_AXIS_Z, value));
        }
    }
}

TEST(hit_testing, the_guides_searched_depend_on_the_camera)
{
    scripted_view view;
    auto& space = *view.space;
    const vector3<double> plan_point = view.world_of(500, 375);
    space.add_guide(zel::GUIDE_AXIS_X, static_cast<int>(std::lround(plan_point.x)));
    EXPECT_TRUE(find_guide_near(500, 375, space, space.plan_camera, view.ortho).found);

    view.use_front_camera();
    // The same pixel is converted again because world_of now answers for the front camera.
    const vector3<double> front_point = view.world_of(500, 375);
    EXPECT_FALSE(find_guide_near(500, 375, space, space.front_camera, view.ortho).found)
        << "the front view shows height guides only";
    space.add_guide(zel::GUIDE_AXIS_Y, static_cast<int>(std::lround(front_point.y)));
    EXPECT_TRUE(find_guide_near(500, 375, space, space.front_camera, view.ortho).found);
    // Both an x guide and a y guide lie under this pixel's coordinates by now, so the miss is due
    // to the camera and not to a lack of guides.
    EXPECT_FALSE(find_guide_near(500, 375, space, view.other_camera(), view.ortho).found)
        << "any other camera finds nothing";
}

TEST(hit_testing, only_the_front_depth_cluster_is_dragged_or_deleted)
{
    scripted_view view;
    view.mode = 2;
    view.use_front_camera();
    recording_drag drag;
    test_item* cabinet = view.add_item("cabinet", {0, 0, 0}, {6000, 20000, 5000});
    test_item* behind = view.add_item("behind", {0, 0, 0}, {6000, 20000, 5000});
    // An item can be dragged once it has a drag; the cabinet in front has none yet.
    behind->drag = &drag;

    // The object behind starts past the cabinet's depth: never a candidate.
    view.script_hits(10, 10, {hit(*cabinet, 10, 20), hit(*behind, 30, 40)});
    EXPECT_EQ(first_draggable_at(view, 10, 10), nullptr);
    cabinet->drag = &drag;
    EXPECT_EQ(first_draggable_at(view, 10, 10), cabinet);

    // Overlapping in depth, even through a chain of hits, it is.
    cabinet->drag = nullptr;
    test_item* middle = view.add_item("middle", {0, 0, 0}, {1000, 1000, 1000});
    // 10 to 20 meets 15 to 35, which in turn meets 30 to 40, so all three form one cluster. The
    // first two have no drag, which leaves the last.
    view.script_hits(10, 10, {hit(*cabinet, 10, 20), hit(*middle, 15, 35), hit(*behind, 30, 40)});
    EXPECT_EQ(first_draggable_at(view, 10, 10), behind);
}

TEST(hit_testing, a_no_delete_object_is_passed_over)
{
    scripted_view view;
    view.mode = 2;
    test_item* fixed = view.add_item("fixed", {0, 0, 0}, {6000, 20000, 5000});
    test_item* loose = view.add_item("loose", {0, 0, 0}, {6000, 20000, 5000});
    fixed->set_flag(zel::FLAG_NO_DELETE);
    // The depths 10 to 20 and 12 to 22 overlap, so both are candidates and it is the flag alone
    // that rules out the nearer one.
    view.script_hits(10, 10, {hit(*fixed, 10, 20), hit(*loose, 12, 22)});
    EXPECT_EQ(first_deletable_at(view, 10, 10), loose);
    view.script_hits(10, 10, {hit(*fixed, 10, 20)});
    EXPECT_EQ(first_deletable_at(view, 10, 10), nullptr);
    // The plain list of objects at a point ignores the flag; the filter belongs to the search for
    // something to delete.
    EXPECT_EQ(objects_at_point(view, 10, 10), std::vector<zel::object*>{fixed});
}

TEST(hit_testing, the_placement_reference_skips_place_boxes)
{
    scripted_view view;
    zel::placebox ghost(nullptr);
    ghost.set_id("ghost");
    view.space->add_object(&ghost);
    primitives::box ghost_mark;
    ghost_mark.set_owner_id(ghost.get_id());
    primitives::box wall_mark;
    wall_mark.set_owner_id("W1");
    zel::wall_object door(nullptr);
    // The ghost ends at depth 2 and the wall begins at 3. They do not overlap, so this search has
    // to look past the nearest hit, unlike the one for dragging.
    view.script_hits(10, 10, {hit(ghost_mark, 1, 2), hit(wall_mark, 3, 4)});
    // The door's ghost is passed over; the wall behind takes the door.
    EXPECT_EQ(reference_under_point(view, 10, 10, &door), &view.wall("W1"));
    test_item cabinet("cabinet");
    // With the same hits a cabinet gets no reference: the answer depends on the object being
    // placed, and a wall is accepted for the door but not for this item.
    EXPECT_EQ(reference_under_point(view, 10, 10, &cabinet), nullptr);
    // The ghost is a local object and is destroyed before the view, so it must leave the space
    // first, or the space would be left with a dangling pointer.
    view.space->remove_object(&ghost);
}

} // namespace tests_Main_interaction_hit_testing_test
