// Sloped objects: heights under the slopes, corners with side slopes, the
// reduced outline, shrink, the body primitive and the slope hooks.
#include "object_fixtures.h"

#include "graphics/primitives/extruded_polygon.h"
#include "graphics/primitives/polygon.h"

namespace {

using zeltest::test_board;

// Checks sloped objects by setting sizes, end slopes and side slopes on test boards and comparing
// the derived geometry with hand-worked numbers. End slopes cut the top corners in the x-y plane,
// while side slopes set an end back along the depth. Most tests walk one board through several
// settings, so later expectations build on earlier calls. The outline from shrink_polygon is the
// basis for reading the shrink and body tests: it starts at the bottom left and gains one point
// for a sloped corner.
struct height_case
{
    int x;
    int height;
};

TEST(SlopedObject, HeightFollowsBothSlopes)
{
    test_board door;
    // The left slope rises 4000 over 2000, so the height starts at 24000 - 4000 = 20000 and gains
    // 2 per unit of x. The right one starts at 8000 - 1000 = 7000 and loses 1 per unit: x = 7500
    // gives 23500.
    door.set_shape({8000, 24000, 400}, zel::slope(2000, 4000), zel::slope(1000, 1000));
    const height_case cases[] = {
        {0, 20000}, {1000, 22000}, {2000, 24000}, {5000, 24000}, {7000, 24000}, {7500, 23500}, {8000, 23000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(door.get_height_at_xpos(c.x), c.height) << c.x;
    }
    EXPECT_EQ(door.get_side_height(0), 20000);
    EXPECT_EQ(door.get_side_height(1), 23000);
    EXPECT_TRUE(door.is_sloped());
    EXPECT_NEAR(door.get_slope(0).get_angle(), std::atan2(4000.0, 2000.0), 1e-12);
    door.set_slope(0, zel::slope());
    door.set_slope(1, zel::slope(500, 0)); // no drop: not sloped
    EXPECT_FALSE(door.is_sloped());
}

TEST(SlopedObject, CornersFollowSideSlopesAndTheObjectsPlacement)
{
    test_board system;
    system.set_size({10000, 24000, 600});
    system.set_position({1000, 0, 2000});
    system.set_side_slope(0, zel::side_slope(0, 300.0)); // left end set back at the front
    system.set_side_slope(1, zel::side_slope(1, 200.0)); // right end set back at the back
    // Corners come in the order left back, left front, right back, right front. The right back one
    // is 1000 + 10000 - 200 = 10800.
    const vector3<double> expected[4] = {
        {1000, 0, 2000}, {1300, 0, 2600}, {10800, 0, 2000}, {11000, 0, 2600}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(system.get_corner_position(i), expected[i]) << i;
    }
    // Offsets grow linearly with depth. Halfway through the depth of 600 they are half the full
    // set-back, 300 / 2 and 200 / 2, whichever face the end is set back at.
    const auto [left, right] = zel::get_offsets_at_depth(system, 300.0);
    EXPECT_EQ(left, 150.0);
    EXPECT_EQ(right, 100.0);
}

TEST(SlopedObject, ShrinkPolygonRunsFromBottomLeftOverTheTopToBottomRight)
{
    test_board door;
    door.set_shape({8000, 24000, 400}, zel::slope(2000, 4000), zel::slope());
    primitives::polygon outline;
    zel::shrink_polygon(door, outline, 0, 0, 0, 0, 0, 0);
    const std::vector<vector3<double>> expected = {
        {0, 0, 0}, {0, 20000, 0}, {2000, 24000, 0}, {8000, 24000, 0}, {8000, 0, 0}};
    EXPECT_EQ(outline.get_points(), expected);

    // The margins run left, bottom, right, top, then one for each slope. The outline is reused,
    // and the size of 5 shows that the call replaces the old points instead of appending.
    zel::shrink_polygon(door, outline, 100, 50, 200, 300, 0, 0);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline[0], (vector3<double>{100, 50, 0}));
    EXPECT_EQ(outline[1], (vector3<double>{100, 20200, 0})); // on the slope line at x = 100
    // The top drops to 24000 - 300 = 23700, which the slope line y = 20000 + 2x reaches at x =
    // 1850.
    EXPECT_EQ(outline[2], (vector3<double>{1850, 23700, 0}));
    EXPECT_EQ(outline[4], (vector3<double>{7800, 50, 0}));
}

TEST(SlopedObject, ShrinkGivesTheInnerObjectTheReducedOutline)
{
    test_board door, filling;
    filling.set_size({0, 0, 40});
    door.set_shape({8000, 24000, 400}, zel::slope(2000, 4000), zel::slope(1000, 1000));
    zel::shrink(door, filling, 100, 50, 200, 300, 0, 0);
    // Width is 8000 - 100 - 200 and height 24000 - 50 - 300; the depth of 40 is the filling's own
    // and stays.
    EXPECT_EQ(filling.get_size(), (vector3<int>{7700, 23650, 40}));
    // Left: the slope line y = 20000 + 2x meets x = 100 at 20200 and y = 23700 at 1850.
    EXPECT_EQ(filling.get_slope(0), zel::slope(1750, 23700 - 20200));
    // Right: y = 24000 - (x - 7000) meets y = 23700 at 7300 and x = 7800 at 23200.
    EXPECT_EQ(filling.get_slope(1), zel::slope(500, 500));
    // A margin square to the slope moves the cut inward.
    zel::shrink(door, filling, 0, 0, 0, 0, 100, 0);
    // Moving the line y = 20000 + 2x inward by 100 lowers it by 100·√5 = 223.6, so it meets the
    // top 111.8 further right. The cut becomes 2111.8 by 4223.6; truncating would give 2111 and
    // 4223.
    EXPECT_EQ(filling.get_slope(0).get_dx(), 2112); // (4000 + 100·√20/2... ) rounded
    EXPECT_EQ(filling.get_slope(0).get_dy(), 4224);
}

TEST(SlopedObject, BodyIsTheOutlineExtrudedAlongTheDepth)
{
    test_board board;
    board.set_shape({1000, 2000, 190}, zel::slope(), zel::slope(500, 500));
    std::unique_ptr<primitives::extruded_polygon> body = zel::make_primitive(board);
    const std::vector<vector3<double>> outline = {
        {0, 0, 0}, {0, 2000, 0}, {500, 2000, 0}, {1000, 1500, 0}, {1000, 0, 0}};
    EXPECT_EQ(body->get_points(), outline);
    EXPECT_EQ(body->get_extrusion(), (vector3<double>{0, 0, 190}));
    EXPECT_EQ(body->get_extrusion_scaling(), (vector3<double>{1, 1, 1}));

    board.set_side_slope(1, zel::side_slope(0, 100.0)); // right end 100 shorter at the front
    body = zel::make_primitive(board);
    const vector3<double> s = body->get_extrusion_scaling(), e = body->get_extrusion();
    // A front x is the back x times the scaling plus the extrusion's x. The two ends together fix
    // both values: scaling 0.9 and shift 0.
    EXPECT_DOUBLE_EQ(1000 * s.x + e.x, 900.0); // the right end at the front
    EXPECT_DOUBLE_EQ(0 * s.x + e.x, 0.0);      // the left end stays
}

struct slope_hooks : test_board
{
    bool slopes_allowed() const override { return allowed; }
    void on_set_slope() override { log.push_back("slope"); }
    void on_set_side_slope(int side) override { log.push_back("side " + std::to_string(side)); }
    void on_set_shape(const vector3<int>& s, const zel::slope& l, const zel::slope& r) override
    {
        log.push_back("shape " + zeltest::text(s) + " " + std::to_string(l.get_dx()) + " " +
                      std::to_string(r.get_dx()));
    }
    object* do_clone() const override { return new slope_hooks(*this); }
    bool allowed = true;
    std::vector<std::string> log;
};

TEST(SlopedObject, HooksAndRefusedSlopes)
{
    slope_hooks o;
    o.set_slope(0, zel::slope(10, 20));
    // Side 7 is taken as side 1, both in the hook's argument and in where the slope is stored.
    o.set_side_slope(7, zel::side_slope(1, 5.0));
    // set_shape reports through its own hook alone; the log gains no further "slope" entry
    // although both slopes change.
    o.set_shape({100, 200, 30}, zel::slope(1, 2), zel::slope(3, 4));
    EXPECT_EQ(o.log, (std::vector<std::string>{"slope", "side 1", "shape 100,200,30 1 3"}));
    EXPECT_EQ(o.get_side_slope(1), zel::side_slope(1, 5.0));
    o.allowed = false;
    // With slopes_allowed() false the call leaves the slope from set_shape in place.
    o.set_slope(0, zel::slope(99, 99));
    EXPECT_EQ(o.get_slope(0), zel::slope(1, 2));
    std::unique_ptr<zel::object> copy(o.clone());
    EXPECT_EQ(dynamic_cast<slope_hooks*>(copy.get())->get_slope(1), zel::slope(3, 4));
}

} // namespace

namespace {

TEST(SlopedObject, FitSpansTheRailAtOneFace)
{
    test_board rail, front;
    rail.set_size({30000, 400, 800});
    rail.set_side_slope(0, zel::side_slope(0, 400.0)); // the left end leans back towards the front
    front.set_size({1000, 100, 200});
    front.set_position({0, 50, 800});
    // Face 1 is the front, where the rail's left end is set back by 400. Negative allowances
    // shorten the piece, so it starts at 400 + 30 = 430; its y and z are left alone.
    zel::fit(rail, front, 1, -30, -20);
    EXPECT_EQ(front.get_position(), (vector3<int>{430, 50, 800}));
    EXPECT_EQ(front.get_width(), 30000 - 400 - 30 - 20);
    // The set-back scales with the depth: 400 * 200 / 800 = 100.
    EXPECT_EQ(front.get_side_slope(0), zel::side_slope(0, 100.0)); // same angle over a quarter of the depth
    test_board back;
    back.set_size({1000, 100, 200});
    // At the back face the rail has its full length, so nothing is taken off.
    zel::fit(rail, back, 0, 0, 0);
    EXPECT_EQ(back.get_position().x, 0);
    EXPECT_EQ(back.get_width(), 30000);
}

} // namespace
