// Following a wall while placing, standing on box obstacles, and the order
// and legs of two interiors that meet at a room corner.
#include "catalogue/boards/obstacle_levels.h"
#include "catalogue/interiors/corner_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tests_catalogue_interiors_corner_rules_test {

using zel::corner_order;

TEST(CornerRules, KeepsTheFirstSnapWallUntilThePointLeavesIt)
{
    struct row
    {
        std::string name;
        bool precise;
        int kind;
        int nearest;
        bool has_snap;
        int to_snap;
        bool adopts;
    };
    const int attract = 500;
    const std::vector<row> rows = {
        {"near, none yet", false, 0, 100, false, 0, true},
        {"near another wall, still near the first", false, 0, 100, true, 300, false},
        {"near another wall, left the first", false, 0, 100, true, 600, true},
        {"far from every wall", false, 0, 800, false, 0, false},
        {"far, placement on the wall line", false, 2, 800, false, 0, true},
        {"precise placing", true, 0, 100, false, 0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(zel::adopts_nearest_wall(r.precise, r.kind, r.nearest, r.has_snap, r.to_snap, attract), r.adopts);
    }
}

TEST(CornerRules, PullsAPointOntoTheWallSegment)
{
    const std::vector<std::array<int, 4>> rows = {
        // x, z in, x, z out; the wall is 3000 long.
        {-100, -50, 0, 0}, {3500, 20, 3000, 20}, {1000, -5, 1000, 0}, {1000, 40, 1000, 40}};
    for (const auto& r : rows) {
        int x = r[0];
        int z = r[1];
        zel::pull_onto_wall_segment(x, z, 3000);
        EXPECT_EQ(x, r[2]);
        EXPECT_EQ(z, r[3]);
    }
}

TEST(CornerRules, ObstacleEdgeHoldsOnlyTheFootprintOnItsSide)
{
    EXPECT_TRUE(zel::obstacle_holds_along(500, 1000, {500, 900, 900, 500}));
    // On the near edge: held when the footprint reaches into the obstacle.
    EXPECT_TRUE(zel::obstacle_holds_along(0, 1000, {0, 800, 800, 0}));
    EXPECT_FALSE(zel::obstacle_holds_along(0, 1000, {0, -800, -800, 0}));
    // On the far edge: held when the footprint lies back over the obstacle.
    EXPECT_TRUE(zel::obstacle_holds_along(1000, 1000, {1000, 200, 200, 1000}));
    EXPECT_FALSE(zel::obstacle_holds_along(1000, 1000, {1000, 1800, 1800, 1000}));
    EXPECT_FALSE(zel::obstacle_holds_along(1200, 1000, {1200, 500, 500, 1200}));
    EXPECT_FALSE(zel::obstacle_holds_along(-1, 1000, {-1, 500, 500, -1}));
}

TEST(CornerRules, CombinesObstacleLevels)
{
    struct row
    {
        std::array<int, 4> tops;
        std::vector<int> panels;
        bool level_footing;
        int level;
    };
    const std::vector<row> rows = {
        {{300, 300, 300, 300}, {}, true, 300},
        {{300, 500, 300, 300}, {}, false, 300},
        {{0, 0, 0, 0}, {180}, true, 180},
        {{300, 0, 300, 300}, {180, 120}, false, 180},
    };
    for (const row& r : rows) {
        const auto result = zel::combine_obstacle_levels(r.tops, r.panels);
        EXPECT_EQ(result.level_footing, r.level_footing);
        EXPECT_EQ(result.level, r.level);
    }
}

TEST(CornerRules, PairsInteriorsOnlyAtTheCorner)
{
    struct row
    {
        std::string name;
        double rotation_a;
        int x;
        int z;
        corner_order order;
    };
    const std::vector<row> rows = {
        {"a at b's start", 90, 0, 0, corner_order::a_first},
        {"rounded turn", 89.6, 0, 300, corner_order::a_first},
        {"behind b", 90, 0, -10, corner_order::none},
        {"beside b's start", 90, 10, 0, corner_order::none},
        {"a at b's end", 270, 5000, 0, corner_order::b_first},
        {"negative turn", -90, 5000, 0, corner_order::b_first},
        {"270 but at b's start", 270, 0, 0, corner_order::none},
        {"parallel", 180, 0, 0, corner_order::none},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(zel::find_corner_order(r.rotation_a, 0.0, r.x, r.z, 5000), r.order);
    }
}

TEST(CornerRules, ShortInteriorShortensTheCornerLeg)
{
    // Side 190, smallest module 3000, corner width 6000: 9380 keep the leg.
    EXPECT_EQ(zel::fit_corner_leg(6000, 6000, 10000, 190, 3000, 6000, 0).length, 6000);
    EXPECT_EQ(zel::fit_corner_leg(6000, 6000, 9380, 190, 3000, 6000, 0).length, 6000);
    // One smallest module stays beside the leg.
    const auto shortened = zel::fit_corner_leg(6000, 6000, 9000, 190, 3000, 6000, 0);
    EXPECT_EQ(shortened.length, 5620);
    EXPECT_FALSE(shortened.takes_end_side);
    // No room for a module: the leg takes the interior up to its end side.
    const auto whole = zel::fit_corner_leg(6000, 6000, 6000, 190, 3000, 6000, 100);
    EXPECT_EQ(whole.length, 5710);
    EXPECT_TRUE(whole.takes_end_side);
}

TEST(CornerRules, TypedCornerLegsFollowDepthsAndOffsets)
{
    zel::typed_corner_input in;
    in.min_corner_width = 6000;
    in.corner_depth = 400;
    in.backpanel_margin = 50;
    in.outer_side_thickness = 250;
    in.left_depth_offset = 100;
    in.right_depth_offset = 120;
    in.left_depth = 6000;
    in.right_depth = 5800;

    auto legs = zel::typed_corner_legs(in);
    EXPECT_EQ(legs.along_left, 6250); // 400 + 5800 + 50 beats 6000 + 120
    EXPECT_EQ(legs.along_right, 6100);
    in.left_last_has_backpanel = true;
    EXPECT_EQ(zel::typed_corner_legs(in).along_right, 6250);

    in.type = 1;
    legs = zel::typed_corner_legs(in);
    EXPECT_EQ(legs.along_right, 6450); // 400 + 6000 + 50
    EXPECT_EQ(legs.along_left, 6100);  // the left back panel counts only for type 0
    in.right_first_has_backpanel = true;
    in.min_corner_width = 6500;
    EXPECT_EQ(zel::typed_corner_legs(in).along_right, 6750);
}

// Modules between sides of 190, smallest width 3000.
zel::trimmed_module module_at(int x, int width)
{
    zel::trimmed_module m;
    m.x = x;
    m.width = width;
    m.origin_left = 190;
    m.origin_right = 190;
    m.min_width = 3000;
    return m;
}

struct kept
{
    int width;
    bool removed;
    bool operator==(const kept&) const = default;
};

std::vector<kept> summary(const std::vector<zel::trimmed_module>& modules)
{
    std::vector<kept> out;
    for (const auto& m : modules) {
        out.push_back({m.width, m.removed});
    }
    return out;
}

TEST(CornerRules, TrimsTheLeftInteriorBeforeTheLeg)
{
    // 15000 wide: modules 4430, 4430, 5380 between sides.
    auto run = std::vector{module_at(190, 4430), module_at(4810, 4430), module_at(9430, 5380)};
    auto cut = run;
    EXPECT_EQ(zel::trim_before_corner(cut, 15000, 6000, 190), 0);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{4430, false}, {4000, false}, {5380, true}}));

    // Too little left of the cut module: its left neighbour takes it over.
    cut = run;
    EXPECT_EQ(zel::trim_before_corner(cut, 15000, 9000, 190), 0);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{5620, false}, {3000, true}, {5380, true}}));

    // A wide neighbour gives the cut module its smallest width.
    auto wide = std::vector{module_at(190, 6000), module_at(6380, 4430), module_at(11000, 3810)};
    cut = wide;
    EXPECT_EQ(zel::trim_before_corner(cut, 15000, 7000, 190), 0);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{4430, false}, {3000, false}, {3810, true}}));
    EXPECT_EQ(cut[1].x, 4810);

    // A corner module beside it gives down to its corner minimum; the
    // interior moves left by the width the cut module took.
    wide[0].corner = true;
    wide[0].corner_min = 5000;
    cut = wide;
    EXPECT_EQ(zel::trim_before_corner(cut, 15000, 7000, 190), 1570);
    EXPECT_EQ(cut[0].width, 6000);
    wide[0].corner_min = 4000;
    cut = wide;
    EXPECT_EQ(zel::trim_before_corner(cut, 15000, 7000, 190), 1570);
    EXPECT_EQ(cut[0].width, 4430);
}

TEST(CornerRules, TrimsTheRightInteriorAfterTheLeg)
{
    auto run = std::vector{module_at(190, 4430), module_at(4810, 4430), module_at(9430, 3000)};
    auto cut = run;
    zel::trim_after_corner(cut, 6000, 190, 10000);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{4430, true}, {3050, false}, {3000, false}}));
    EXPECT_EQ(cut[1].x, 6190);

    // The right neighbour cannot give: it takes over the cut module.
    cut = run;
    zel::trim_after_corner(cut, 6500, 190, 10000);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{4430, true}, {3000, true}, {5740, false}}));
    EXPECT_EQ(cut[2].x, 6690);

    // A wide neighbour gives and moves right.
    run[2].width = 5000;
    cut = run;
    zel::trim_after_corner(cut, 6500, 190, 10000);
    EXPECT_EQ(summary(cut), (std::vector<kept>{{4430, true}, {3000, false}, {4550, false}}));
    EXPECT_EQ(cut[2].x, 9880);

    // A corner module beside it gives depth.
    run[2].corner = true;
    run[2].depth = 6000;
    run[2].corner_min = 5000;
    cut = run;
    zel::trim_after_corner(cut, 6500, 190, 10000);
    EXPECT_EQ(cut[2].depth, 5550);
    EXPECT_EQ(cut[2].width, 5000);
}

} // namespace tests_catalogue_interiors_corner_rules_test
