// The sloped shelf: its profile from the two slopes, its order and slope
// texts, the widths the order reports, its lowest point, placing, and the
// flag of designs of older versions.
#include "carcass_fixture.h"

#include <cmath>

namespace catalogue_carcass_sloped_shelf_test {

using carcass_test_support::carcass_test;

using SlopedShelf = carcass_test;

// Height is the drop of the slope and depth its run along the shelf's width, so the ratio is the
// drop per unit of run: 3000 over 4000 gives 0.75. A run of 0 gives a ratio of 0 instead of a
// division by zero.
zel::slope_record slope(int height, int depth)
{
    zel::slope_record r;
    r.height = height;
    r.depth = depth;
    r.ratio = depth > 0 ? static_cast<double>(height) / depth : 0.0;
    return r;
}

struct profile_case
{
    const char* what;
    zel::slope_record left;
    zel::slope_record right;
    // The points run from the lower left corner up the left end, along the top to the right end
    // and back along the bottom. The order is part of what is checked.
    std::vector<std::pair<double, double>> points;
};

// A sloped board measured straight down is thicker than 190, by the factor sqrt(1 + ratio *
// ratio). For 0.75 that is 1.25, so 237.5. The left end's top is then 190 - 3000 = -2810 and its
// bottom -3047.5, and the underside reaches 0 at 3047.5 / 0.75, about 4063.3.
TEST_F(SlopedShelf, TheProfileFollowsTheSlopes)
{
    // W 10000, T 190.
    const double t45 = 190.0 * std::sqrt(2.0);
    const double t_left = 190.0 / 0.8; // ratio 0.75
    const double t_right = 190.0 * std::sqrt(1.0 + 0.64);
    const double t_full = 190.0 * std::sqrt(1.04);
    // In the last two cases the underside would reach 0 beyond the right end, at about 10018.8 and
    // 10028.7. A slope over the whole width then has no bottom point at all; one that ends 50
    // short keeps a flat part, so its point is held at 9999.
    const profile_case cases[] = {
        {"no slope: the rectangle", {}, {}, {{0, 0}, {0, 190}, {10000, 190}, {10000, 0}}},
        {"a left slope",
         slope(3000, 4000),
         {},
         {{0, 190 - 3000 - t_left}, {0, -2810}, {4000, 190}, {10000, 190}, {10000, 0},
          {(3000 + t_left - 190) / 0.75, 0}}},
        {"both slopes",
         slope(3000, 4000),
         slope(2000, 2500),
         {{0, 190 - 3000 - t_left},
          {0, -2810},
          {4000, 190},
          {7500, 190},
          {10000, -1810},
          {10000, -1810 - t_right},
          {10000 - (2000 + t_right - 190) / 0.8, 0},
          {(3000 + t_left - 190) / 0.75, 0}}},
        {"a left slope over the whole width: no bottom point, the right end as thick",
         slope(2000, 10000),
         {},
         {{0, 190 - 2000 - t_full}, {0, -1810}, {10000, 190}, {10000, 190 - t_full}}},
        {"the bottom point at most W - 1 from its end",
         slope(9950, 9950),
         {},
         {{0, 190 - 9950 - t45}, {0, 190 - 9950}, {9950, 190}, {10000, 190}, {10000, 0}, {9999, 0}}},
    };
    for (const profile_case& c : cases) {
        zel::sloped_shelf s(&texts);
        s.set_size({10000, 190, 4740});
        s.set_slope(0, c.left);
        s.set_slope(1, c.right);
        const std::vector<vector3<double>> points = s.get_profile();
        ASSERT_EQ(points.size(), c.points.size()) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].first, 1e-6) << c.what << " point " << i;
            EXPECT_NEAR(points[i].y, c.points[i].second, 1e-6) << c.what << " point " << i;
            // The profile is a flat outline, so z stays exactly 0 while x and y, which come from
            // square roots, get a tolerance.
            EXPECT_EQ(points[i].z, 0.0);
        }
    }
}

// The angle is the one between the slope and the vertical end, 90 degrees plus the slope's own:
// atan(0.75) is 36.9, which gives 126.9, and atan(0.8) is 38.7, which gives 128.7. Heights and
// widths are printed in millimetres.
TEST_F(SlopedShelf, TheOrderTextDescribesEachSlope)
{
    zel::sloped_shelf s(&texts);
    s.set_size({10000, 190, 4740});
    EXPECT_EQ(s.get_display_name(), "19mm [ODN_SLOPED_SHELF], ") << "no slope: an empty slope text";
    s.set_slope(0, slope(3000, 4000));
    EXPECT_EQ(s.get_slope_text(), "[GT_LEFTSLOPE]: 126.9 [GT_DEGREES] ([GT_HEIGHT_ABBR]: 300, [GT_WIDTH_ABBR]: 400)");
    s.set_slope(1, slope(2000, 2500));
    EXPECT_EQ(s.get_display_name(),
              "19mm [ODN_SLOPED_SHELF], [GT_LEFTSLOPE]: 126.9 [GT_DEGREES] ([GT_HEIGHT_ABBR]: 300, "
              "[GT_WIDTH_ABBR]: 400) / [GT_RIGHTSLOPE]: 128.7 [GT_DEGREES] ([GT_HEIGHT_ABBR]: 200, "
              "[GT_WIDTH_ABBR]: 250)");
    // An empty record removes the slope, and the slash that joined the two texts goes with it.
    s.set_slope(0, {});
    EXPECT_EQ(s.get_slope_text(), "[GT_RIGHTSLOPE]: 128.7 [GT_DEGREES] ([GT_HEIGHT_ABBR]: 200, [GT_WIDTH_ABBR]: 250)");
}

// The slope length is the hypotenuse plus 190 times the ratio: on the right 3201.6 + 152 = 3353.6,
// rounded to whole millimetres as 3350. The flat width is the width less the runs, rounded too:
// 10005 - 4000 = 6005 becomes 6010. Only a shelf without slopes keeps its odd 10005.
TEST_F(SlopedShelf, TheOrderWidthByWidthType)
{
    zel::sloped_shelf s(&texts);
    s.set_size({10005, 190, 4740});
    struct width_case
    {
        const char* what;
        zel::slope_record left, right;
        int width, slope_length, flat;
    } const cases[] = {
        {"no slope: the plain width, not rounded", {}, {}, 10005, 0, 10005},
        // 5000 along the slope, 142.5 more for the board's end.
        {"a left slope", slope(3000, 4000), {}, 10005, 5140, 6010},
        {"a right slope", {}, slope(2000, 2500), 10005, 3350, 7510},
        {"both slopes: the slope length of the left, the flat width without both runs", slope(3000, 4000),
         slope(2000, 2500), 10005, 5140, 3510},
    };
    for (const width_case& c : cases) {
        s.set_slope(0, c.left);
        s.set_slope(1, c.right);
        EXPECT_EQ(s.get_slope_length(), c.slope_length) << c.what;
        EXPECT_EQ(s.get_flat_width(), c.flat) << c.what;
        const int expected[] = {c.width, c.slope_length, c.flat};
        // Kind 0 is the plain width, 1 the slope length and 2 the flat width. The catalogue size
        // takes the chosen one as its x and leaves height and depth alone.
        for (int kind = 0; kind < 3; ++kind) {
            s.set_width_kind(kind);
            EXPECT_EQ(s.get_width_type(), expected[kind]) << c.what << ", width type " << kind;
            EXPECT_EQ(s.get_catalog_size(), vector3<int>(expected[kind], 190, 4740)) << c.what;
        }
        s.set_width_kind(0);
    }
}

TEST_F(SlopedShelf, TheLowestPointIsInTheModulesFrame)
{
    auto* s = new zel::sloped_shelf(&texts);
    child(module, s, {0, 19810, 0}, {10000, 190, 4740});
    EXPECT_EQ(s->get_lowest_point(), 19810);
    s->set_slope(0, slope(3000, 4000));
    // The left end's bottom is at -3047.5 from the shelf's origin. Rounding down gives -3048 and
    // so 16762 in the module; cutting off the fraction would put the result above the real lowest
    // point.
    EXPECT_EQ(s->get_lowest_point(), 19810 + static_cast<int>(std::floor(190 - 3000 - 190.0 / 0.8)));
}

TEST_F(SlopedShelf, IsAlwaysAConstructionShelfWithoutChildrenOrChecks)
{
    auto* s = new zel::sloped_shelf(&texts);
    child(module, s, {0, 19810, 0}, {10000, 190, 4740});
    EXPECT_TRUE(s->is_construction_shelf());
    EXPECT_FALSE(s->is_plain_shelf() || s->is_bottom_shelf() || s->is_sliding_top());
    EXPECT_FALSE(s->has_side_below() || s->has_drawer_above());
    EXPECT_EQ(s->get_blende_below_width(0) + s->get_blende_above_width(1), 0);
    carcass_test_support::test_rod hanging;
    EXPECT_FALSE(s->accept_object(&hanging));
    // The error is set by hand and must outlive the check. A plain shelf works its errors out anew
    // in the same call, so this one has to leave them alone.
    s->set_error_state(1);
    s->set_error_msg_id("ERR_STRAIGHT_LENGTH_TOO_SMALL");
    s->calc_env_dependencies();
    EXPECT_EQ(s->get_error_msg_id(), "ERR_STRAIGHT_LENGTH_TOO_SMALL") << "the module's slope check stays";
    EXPECT_EQ(s->class_id(), "qrv_sloped_shelf");
    EXPECT_EQ(s->get_qtx_group_code(), "I003");
}

TEST_F(SlopedShelf, PlacesAtTheModulesInternalWidthKeepingItsLevel)
{
    zel::sloped_shelf s(&texts);
    // 17333 is on no raster place, so getting it back unchanged shows that the height is left
    // alone. Only x and z go to 0.
    vector3<int> position(500, 17333, 200);
    ASSERT_TRUE(s.adapt_placing_position(&s, position, module));
    EXPECT_EQ(position, vector3<int>(0, 17333, 0)) << "no raster snapping";
    s.set_position(position);
    vector3<int> size;
    ASSERT_TRUE(s.adapt_placing_size(&s, size, module));
    EXPECT_EQ(size, vector3<int>(10000, 190, 4740));
    zel::shelf other(&texts);
    EXPECT_FALSE(s.adapt_placing_position(&s, position, &other));
}

TEST_F(SlopedShelf, ADesignOfVersion1_21_8_0OrOlderIsFlagged)
{
    auto* s = new zel::sloped_shelf(&texts);
    child(module, s, {0, 19810, 0}, {10000, 190, 4740});
    const std::string text = text_of(*space);
    // Reading makes new objects in a space of their own, so the shelf is found again by its id and
    // not by its pointer.
    const std::string id = s->get_id();
    for (const auto& [collection, flagged] :
         std::vector<std::pair<std::string, bool>>{{"1.21.8.0", true}, {"1.21.7.9", true}, {"1.21.8.1", false}}) {
        const std::unique_ptr<zel::object_space> back = read_text(text, collection);
        auto* read = dynamic_cast<zel::sloped_shelf*>(back->find_object(id));
        ASSERT_NE(read, nullptr) << collection;
        EXPECT_EQ(read->get_flag(zel::FLAG_SLOPED_SHELF_PRE_1_21_8_0), flagged) << collection;
    }
}

} // namespace catalogue_carcass_sloped_shelf_test
