// Snapping to walls, objects and guides; conflicts and boxes of the space's
// top-level objects; the ray through a view point and the objects under it.
#include "space_fixtures.h"

#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/placebox.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/space_queries.h"

#include <algorithm>

namespace modelbase_space_queries_test {

using zeltest::test_part;

// Runs the space's spatial queries against one known scene: the four-wall room, a box obstacle and
// a guide. Snapping tests pass a point through the snap helper and compare the moved point and the
// flag. The conflict and cursor tests add their own objects to the same space, and their expected
// lists depend on order as well as content. The space lives until TearDown, so an object on a
// test's stack has to leave it first.
class SpaceQueries : public zeltest::space_test
{
protected:
    void SetUp() override
    {
        space_test::SetUp();
        // The template clears the space, so the box and the guide have to be added after it.
        zeltest::apply_template(*space, zeltest::rectangle_template(), 25000);
        box = new zel::box_obstacle(nullptr);
        box->set_position({10000, 0, 10000});
        box->set_size({2000, 3000, 2000});
        space->add_object(box);
        space->add_guide(3, 15000);
    }

    // Wraps magnetize with a fixed reach of 500 and puts the guides switch beside the other
    // switches; in magnetize the result flag stands between them. The flag goes through a local
    // because callers may pass no pointer.
    vector3<double> snap(const vector3<double>& p, bool walls, bool objects, bool y, bool guides,
                         const zel::object* ignore = nullptr, bool* snapped = nullptr)
    {
        bool s = false;
        vector3<double> r = space->magnetize(p, 500.0, ignore, walls, objects, y, s, guides);
        if (snapped) {
            *snapped = s;
        }
        return r;
    }

    zel::box_obstacle* box = nullptr;
};

TEST_F(SpaceQueries, MagnetizeSnapsToWallsObjectsAndGuides)
{
    // The switches pick what may attract, and each coordinate snaps by itself. The corner point
    // {300, 0, 200} is within 500 of two walls and moves in x and z, while {20000, 0, 300} moves
    // in z alone. The box spans x 10000 to 12000, so 12300 is 300 off its face.
    const struct
    {
        const char* what;
        vector3<double> point;
        bool walls, objects, y, guides;
        vector3<double> expected;
        bool snapped;
    } cases[] = {
        {"wall face", {20000, 0, 300}, true, false, false, false, {20000, 0, 0}, true},
        {"wall corner", {300, 0, 200}, true, false, false, false, {0, 0, 0}, true},
        {"too far", {20000, 0, 800}, true, false, false, false, {20000, 0, 800}, false},
        {"ceiling", {20000, 24800, 15000}, true, false, true, false, {20000, 25000, 15000}, true},
        {"no heights", {20000, 24800, 15000}, true, false, false, false, {20000, 24800, 15000}, false},
        {"object face", {12300, 0, 11000}, false, true, false, false, {12000, 0, 11000}, true},
        {"object top", {11000, 3200, 11000}, false, true, true, false, {11000, 3000, 11000}, true},
        {"objects off", {12300, 0, 11000}, true, false, false, false, {12300, 0, 11000}, false},
        {"guide", {20000, 0, 15200}, false, false, false, true, {20000, 0, 15000}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool snapped = false;
        EXPECT_EQ(snap(c.point, c.walls, c.objects, c.y, c.guides, nullptr, &snapped), c.expected);
        EXPECT_EQ(snapped, c.snapped);
    }
    // The ignored object and the excluded ones attract nothing.
    EXPECT_EQ(snap({12300, 0, 11000}, false, true, false, false, box), vector3<double>(12300, 0, 11000));
    // Starts as true so that the check below proves magnetize clears the flag when nothing
    // attracts.
    bool snapped = true;
    // Called directly because the helper has no parameter for the list of excluded objects.
    EXPECT_EQ(space->magnetize({12300, 0, 11000}, 500.0, nullptr, false, true, false, snapped, false, {box}),
              vector3<double>(12300, 0, 11000));
    EXPECT_FALSE(snapped);
}

TEST_F(SpaceQueries, ConflictsAmongTheTopLevelObjects)
{
    auto* other = new zel::box_obstacle(nullptr);
    other->set_position({11000, 0, 11000});
    other->set_size({2000, 3000, 2000});
    space->add_object(other);
    auto* apart = new zel::box_obstacle(nullptr);
    apart->set_position({30000, 0, 20000});
    apart->set_size({1000, 1000, 1000});
    space->add_object(apart);
    zel::placebox ghost(nullptr);
    // The ghost covers x and z from 10500 to 11000: inside the box, but only touching the other
    // obstacle's faces at 11000. Touching is no conflict, so the box is the single hit.
    ghost.set_position({10500, 0, 10500});
    ghost.set_size({500, 500, 500});
    space->add_object(&ghost);

    std::vector<zel::sized_object*> found = zel::find_conflicting_objects(other, true);
    // The queried object itself is in the expected list, after the box that was added before it.
    EXPECT_EQ(found, (std::vector<zel::sized_object*>{box, other}));
    found = zel::find_conflicting_objects(&ghost, false);
    EXPECT_EQ(found, std::vector<zel::sized_object*>{box});
    zel::collision_box far(nullptr, {35000, 0, 5000}, {100, 100, 100});
    EXPECT_TRUE(zel::find_conflicting_objects(far, *space, true).empty());
    // An object that is in no space has nothing to conflict with, and not even itself is returned.
    test_part loose;
    EXPECT_TRUE(zel::find_conflicting_objects(&loose, true).empty());

    const std::vector<zel::collision_box> boxes = zel::get_toplevel_collision_boxes(*space);
    // Three boxes for box, other and apart: the four walls and the placebox ghost get none.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].get_object(), box);
    EXPECT_EQ(boxes[2].get_object(), apart);
    // The ghost is a local and is destroyed before the space, so it must not stay listed.
    space->remove_object(&ghost);
}

TEST_F(SpaceQueries, ObjectsUnderTheCursorNearestFirst)
{
    zel::view top(nullptr);
    top.set_position({20000, 50000, 15000});
    top.set_direction({0, -1, 0});
    // The view looks straight down, so the up direction has to lie in the floor plane; y would be
    // parallel to the line of sight.
    top.set_updir({0, 0, -1});
    orthographic_projector ortho(40000, 30000, 1.0, 100000.0);
    ortho.set_viewport(0, 0, 800, 600);

    auto* cabinet = new test_part();
    cabinet->set_position({25000, 0, 5000});
    cabinet->set_size({6000, 20000, 5000});
    // Child positions are relative to the cabinet: the shelf's top lies at 10190 and the cover's
    // at 20000, level with the cabinet's own.
    auto* shelf = new test_part();
    shelf->set_position({500, 10000, 0});
    shelf->set_size({5000, 190, 5000});
    cabinet->add_child_object(shelf);
    auto* cover = new test_part(); // a child flush with the cabinet's top
    cover->set_position({0, 19000, 0});
    cover->set_size({6000, 1000, 5000});
    cabinet->add_child_object(cover);
    space->add_object(cabinet);

    const vector3<double> pixel = project(vector3<double>(28000, 0, 7500), top, ortho);
    const ray r = zel::calc_ray(int(pixel.x), int(pixel.y), ortho, top);
    EXPECT_EQ(r.get_direction(), vector3<double>(0, -1, 0));
    // 40000 units on 800 pixels make 50 units a pixel, the most that cutting the pixel to an
    // integer can shift the ray.
    EXPECT_NEAR(r.get_origin().x, 28000, 50);
    EXPECT_NEAR(r.get_origin().z, 7500, 50);
    std::vector<zel::sized_object*> hits =
        zel::get_objects_under_cursor_bb(int(pixel.x), int(pixel.y), *space, ortho, top);
    // Cover and cabinet are both hit at height 20000, and the child wins the tie. The shelf
    // follows, as the ray reaches it only at 10190.
    EXPECT_EQ(hits, (std::vector<zel::sized_object*>{cover, cabinet, shelf}));

    const vector3<double> empty = project(vector3<double>(5000, 0, 25000), top, ortho);
    EXPECT_TRUE(zel::get_objects_under_cursor_bb(int(empty.x), int(empty.y), *space, ortho, top).empty());
}

} // namespace modelbase_space_queries_test
