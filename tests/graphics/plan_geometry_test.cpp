// Plan geometry: lines, segments, intersections, polygon offset, point in
// polygon, free extents along a line, global angles.
#include "graphics/geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace graphics_plan_geometry_test {

using V2 = geometry::vector<double, 2>;
using geometry::line;
using geometry::line_segment;
using polygon = std::vector<V2>;

// The tolerance is absolute and applies to each coordinate; 0.0 demands exact equality, for points
// that must come through unchanged.
void expect_point(const V2& p, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
}

const polygon unit_square{V2(0.0, 0.0), V2(1.0, 0.0), V2(1.0, 1.0), V2(0.0, 1.0)};

TEST(Line, ThroughTwoPointsIsNormalisedWithTheNormalOnTheRight)
{
    const line l(V2(0.0, 0.0), V2(1.0, 0.0));
    EXPECT_EQ(l.a, 0.0);
    EXPECT_EQ(l.b, -1.0);
    EXPECT_EQ(l.c, 0.0);
    EXPECT_FALSE(l.degenerate);
    expect_point(l.get_normal(), 0, -1);
    expect_point(l.get_direction(), 1, 0);
    // The signed distance is a·x + b·y + c = 0·0 − 1·1 + 0 = −1, so points to the left of the
    // direction count as negative.
    EXPECT_EQ(l.distance(V2(0.0, 1.0)), -1.0);
    expect_point(l.project(V2(3.0, 2.0)), 3, 0);
}

TEST(Line, ConstructionAndOffset)
{
    const line def;
    EXPECT_EQ(def.a, 1.0);
    EXPECT_EQ(def.b, 0.0);
    EXPECT_EQ(def.c, 0.0);
    EXPECT_FALSE(def.degenerate);

    // The coefficients are divided by 5, the length of (3, 4), giving 0.6, 0.8 and 2. get_y(0)
    // then solves 0.8·y + 2 = 0, and get_x(0) solves 0.6·x + 2 = 0.
    const line l(3.0, 4.0, 10.0);
    EXPECT_DOUBLE_EQ(l.a, 0.6);
    EXPECT_DOUBLE_EQ(l.b, 0.8);
    EXPECT_DOUBLE_EQ(l.c, 2.0);
    EXPECT_DOUBLE_EQ(l.distance(V2(0.0, 0.0)), 2.0);
    EXPECT_DOUBLE_EQ(l.get_y(0.0), -2.5);
    EXPECT_DOUBLE_EQ(l.get_x(0.0), -10.0 / 3.0);

    line shifted(V2(0.0, 0.0), V2(1.0, 0.0)); // normal (0, −1)
    // A positive offset moves the line along its normal, here from y = 0 down to y = −1.
    shifted.offset(1.0);
    EXPECT_DOUBLE_EQ(shifted.distance(V2(5.0, -1.0)), 0.0);
}

TEST(Line, ThroughOnePointTwiceIsDegenerateAndMeetsNothing)
{
    line l(V2(2.0, 3.0), V2(2.0, 3.0));
    EXPECT_TRUE(l.degenerate);
    EXPECT_EQ(l.a, 0.0);
    EXPECT_EQ(l.b, 0.0);
    EXPECT_EQ(l.c, 0.0);
    // Normalising again must neither divide by the zero length nor clear the flag.
    l.normalize();
    EXPECT_TRUE(l.degenerate);
    EXPECT_EQ(l.c, 0.0);
    // The preset value shows at the end that none of the three failing calls wrote to out.
    V2 out(7.0, 7.0);
    EXPECT_FALSE(geometry::intersection(l, line(V2(0.0, 0.0), V2(0.0, 1.0)), out));
    EXPECT_FALSE(geometry::intersection(line(V2(0.0, 0.0), V2(0.0, 1.0)), l, out));
    EXPECT_FALSE(geometry::intersection(l, line_segment(V2(0.0, 0.0), V2(5.0, 5.0)), out));
    expect_point(out, 7, 7);
}

TEST(Intersection, OfLines)
{
    V2 out(9.0, 9.0);
    const line vertical(V2(1.0, 0.0), V2(1.0, 1.0)), horizontal(V2(0.0, 2.0), V2(1.0, 2.0));
    ASSERT_TRUE(geometry::intersection(vertical, horizontal, out));
    expect_point(out, 1, 2);
    expect_point(geometry::intersection(horizontal, vertical), 1, 2);

    out = V2(9.0, 9.0);
    const line parallel(V2(0.0, 3.0), V2(1.0, 3.0));
    EXPECT_FALSE(geometry::intersection(horizontal, parallel, out));
    expect_point(out, 9, 9);
    // With no return flag, this overload reports parallel lines by throwing; the FAIL catches a
    // silent return.
    try {
        geometry::intersection(horizontal, parallel);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "intersection of parallel lines");
    }
}

TEST(Intersection, OfSegmentsWritesTheLinesPointEvenWhenTheSegmentsMiss)
{
    // Each row holds two segments, the expected answer and the point where their carrying lines
    // meet. In the first row the lines y = 0 and x = 2 meet at (2, 0), beyond the end of s: the
    // call returns false and still writes the point. Callers have to go by the return value, not
    // by out.
    struct
    {
        line_segment s, t;
        bool hit;
        double x, y;
    } cases[] = {
        {{V2(0.0, 0.0), V2(1.0, 0.0)}, {V2(2.0, -1.0), V2(2.0, 1.0)}, false, 2, 0},
        {{V2(0.0, 0.0), V2(2.0, 2.0)}, {V2(0.0, 2.0), V2(2.0, 0.0)}, true, 1, 1},
        {{V2(0.0, 0.0), V2(1.0, 0.0)}, {V2(1.0, 0.0), V2(1.0, 1.0)}, true, 1, 0}, // touching ends
        {{V2(0.0, 0.0), V2(1.0, 0.0)}, {V2(0.5, 1e-7), V2(0.5, 1.0)}, true, 0.5, 0}, // within 1e-6
        {{V2(0.0, 0.0), V2(1.0, 0.0)}, {V2(0.5, 1e-5), V2(0.5, 1.0)}, false, 0.5, 0},
    };
    for (const auto& tc : cases) {
        V2 out(9.0, 9.0);
        EXPECT_EQ(geometry::intersection(tc.s, tc.t, out), tc.hit);
        expect_point(out, tc.x, tc.y);
    }
    // Parallel carrying lines have no common point, so this kind of miss leaves out as it was.
    V2 out(9.0, 9.0);
    EXPECT_FALSE(geometry::intersection(line_segment(V2(0.0, 0.0), V2(1.0, 0.0)),
                                        line_segment(V2(0.0, 1.0), V2(1.0, 1.0)), out));
    expect_point(out, 9, 9);
}

TEST(Intersection, OfLineAndSegment)
{
    V2 out;
    const line diagonal(V2(0.0, 0.0), V2(1.0, 1.0));
    EXPECT_TRUE(geometry::intersection(diagonal, line_segment(V2(0.0, 2.0), V2(2.0, 0.0)), out));
    expect_point(out, 1, 1);
    EXPECT_FALSE(geometry::intersection(diagonal, line_segment(V2(3.0, 0.0), V2(4.0, 0.0)), out));
    expect_point(out, 0, 0);
}

TEST(LineSegment, DefaultsLengthDirectionAndDistance)
{
    line_segment s;
    expect_point(s.get_p1(), 0, 0);
    expect_point(s.get_p2(), 1, 0);
    s.set_p1(V2(1.0, 1.0));
    s.set_p2(V2(4.0, 5.0));
    EXPECT_DOUBLE_EQ(s.length(), 5.0);
    expect_point(s.get_direction(), 0.6, 0.8);

    const line_segment h(V2(0.0, 0.0), V2(2.0, 0.0));
    // Beyond an end the distance runs to that end: (−3, 4) is 5 away from (0, 0), although only 4
    // away from the infinite line.
    struct
    {
        V2 q;
        double d;
    } cases[] = {{V2(1.0, 3.0), 3.0}, {V2(-3.0, 4.0), 5.0}, {V2(5.0, 4.0), 5.0}, {V2(2.0, 0.0), 0.0}};
    for (const auto& tc : cases)
        EXPECT_DOUBLE_EQ(h.get_distance(tc.q), tc.d);
    // A segment of no length still has a distance, taken to its point, |(3, 4)| = 5; asking for
    // its direction throws.
    const line_segment point(V2(1.0, 1.0), V2(1.0, 1.0));
    EXPECT_DOUBLE_EQ(point.get_distance(V2(4.0, 5.0)), 5.0);
    EXPECT_THROW(point.get_direction(), geometry::bad_normalization);
}

TEST(InflatePolygon, CounterclockwiseGrowsClockwiseShrinks)
{
    // inflate_polygon works in place, hence the copy. Each edge moves by 0.5 along its right-hand
    // normal, and a corner becomes the meeting point of its two moved edges: y = −0.5 and x = −0.5
    // give (−0.5, −0.5).
    polygon p = unit_square;
    geometry::inflate_polygon(p, 0.5);
    ASSERT_EQ(p.size(), 4u);
    expect_point(p[0], -0.5, -0.5);
    expect_point(p[1], 1.5, -0.5);
    expect_point(p[2], 1.5, 1.5);
    expect_point(p[3], -0.5, 1.5);

    // Clockwise, the same normals point inwards, and half the side length draws the corners
    // together in the centre.
    polygon cw{V2(0.0, 0.0), V2(0.0, 1.0), V2(1.0, 1.0), V2(1.0, 0.0)};
    geometry::inflate_polygon(cw, 0.5);
    for (const V2& v : cw)
        expect_point(v, 0.5, 0.5);
}

TEST(InflatePolygon, StraightVertexThrowsAndLeavesThePolygon)
{
    // At (0.5, 0) both edges lie on one line, so the moved edges are parallel and give no corner.
    // The single point (1, 1) fails too, as its edge leads back to itself and is a degenerate
    // line.
    const polygon with_mid{V2(0.0, 0.0), V2(0.5, 0.0), V2(1.0, 0.0), V2(1.0, 1.0), V2(0.0, 1.0)};
    for (const polygon& start : {with_mid, polygon{V2(1.0, 1.0)}}) {
        polygon p = start;
        try {
            geometry::inflate_polygon(p, 0.5);
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "intersection of parallel lines");
        }
        // The sizes are asserted first because the loop indexes both polygons. An exception must
        // leave no half-moved corners behind.
        ASSERT_EQ(p.size(), start.size());
        for (std::size_t i = 0; i < p.size(); ++i)
            expect_point(p[i], start[i][0], start[i][1], 0.0);
    }
    polygon empty;
    geometry::inflate_polygon(empty, 1.0);
    EXPECT_TRUE(empty.empty());
}

TEST(PointInPolygon, ParityOfEdgesPassed)
{
    EXPECT_TRUE(geometry::point_in_polygon(unit_square, V2(0.5, 0.5)));
    EXPECT_FALSE(geometry::point_in_polygon(unit_square, V2(1.5, 0.5)));
    EXPECT_FALSE(geometry::point_in_polygon(unit_square, V2(0.5, 1.5)));
    EXPECT_FALSE(geometry::point_in_polygon(polygon{}, V2(0.0, 0.0)));
    // An L shape: the notch is outside.
    const polygon l_shape{V2(0.0, 0.0), V2(2.0, 0.0), V2(2.0, 1.0), V2(1.0, 1.0), V2(1.0, 2.0), V2(0.0, 2.0)};
    EXPECT_TRUE(geometry::point_in_polygon(l_shape, V2(0.5, 1.5)));
    EXPECT_FALSE(geometry::point_in_polygon(l_shape, V2(1.5, 1.5)));
}

TEST(ShortestDistance, ZeroWhenCrossingElseNearestEnd)
{
    // Each end is √2 away from the other segment, so comparing ends alone would miss the 0.
    EXPECT_EQ(geometry::shortest_distance(line_segment(V2(0.0, 0.0), V2(2.0, 2.0)),
                                          line_segment(V2(0.0, 2.0), V2(2.0, 0.0))),
              0.0);
    EXPECT_DOUBLE_EQ(geometry::shortest_distance(line_segment(V2(0.0, 0.0), V2(1.0, 0.0)),
                                                 line_segment(V2(0.0, 1.0), V2(1.0, 1.0))),
                     1.0);
    EXPECT_DOUBLE_EQ(geometry::shortest_distance(line_segment(V2(0.0, 0.0), V2(4.0, 0.0)),
                                                 line_segment(V2(2.0, 3.0), V2(7.0, 9.0))),
                     3.0);
}

TEST(ClosestPointOnLineSegment, ClampsToTheEnds)
{
    const line_segment s(V2(0.0, 0.0), V2(2.0, 0.0));
    expect_point(geometry::closest_point_on_line_segment(s, V2(1.0, 5.0)), 1, 0);
    expect_point(geometry::closest_point_on_line_segment(s, V2(-1.0, 5.0)), 0, 0);
    expect_point(geometry::closest_point_on_line_segment(s, V2(3.0, -5.0)), 2, 0);
    // Unlike get_distance, this throws for a segment of no length, so callers have to rule one out
    // first.
    EXPECT_THROW(geometry::closest_point_on_line_segment(line_segment(V2(1.0, 1.0), V2(1.0, 1.0)), V2(0.0, 0.0)),
                 geometry::bad_normalization);
}

TEST(GetBounds, FreeExtentAlongADirection)
{
    // The results are positions along d, measured as q·d from the origin and not from p: the
    // nearest edge behind p and the nearest ahead. From (−1, 0.5) the first edge ahead is x = 0,
    // so upper is 0 and not 1. In the last row the edge is parallel to d, and both values fall
    // back to p·d = 0.5.
    struct
    {
        polygon poly;
        V2 p, d;
        double lower, upper;
    } cases[] = {
        {unit_square, V2(0.25, 0.5), V2(1.0, 0.0), 0.0, 1.0},
        {unit_square, V2(-1.0, 0.5), V2(1.0, 0.0), -1.0, 0.0}, // nothing behind: p·d
        {unit_square, V2(0.5, 0.25), V2(0.0, 1.0), 0.0, 1.0},
        {unit_square, V2(3.0, 0.5), V2(1.0, 0.0), 1.0, 3.0}, // nothing ahead: p·d
        {polygon{V2(0.0, 0.0), V2(1.0, 0.0)}, V2(0.5, 0.5), V2(1.0, 0.0), 0.5, 0.5},
    };
    for (const auto& tc : cases) {
        const V2 r = geometry::get_bounds(tc.poly, tc.p, tc.d);
        EXPECT_NEAR(r[0], tc.lower, 1e-12);
        EXPECT_NEAR(r[1], tc.upper, 1e-12);
    }
}

TEST(GetBounds, AlongALineAndItsParallelOnTheLeft)
{
    constexpr double M = std::numeric_limits<double>::max();
    // Top edge from (1, 1) to (0, 2): higher on the left.
    const polygon slanted{V2(0.0, 0.0), V2(1.0, 0.0), V2(1.0, 1.0), V2(0.0, 2.0)};
    // Here extents are measured from the midpoint of the two points, (0.5, 0.5). At x = 0.5 the
    // polygon runs from y = 0 to 1.5, giving −0.5 and 1. The parallel lies at x = 0.25, where the
    // top is at 1.75, giving 1.25.
    auto [r1, r2] = geometry::get_bounds(slanted, V2(0.5, 0.25), V2(0.5, 0.75), 0.25);
    EXPECT_NEAR(r1[0], -0.5, 1e-12);
    EXPECT_NEAR(r1[1], 1.0, 1e-12);
    EXPECT_NEAR(r2[0], -0.5, 1e-12);
    EXPECT_NEAR(r2[1], 1.25, 1e-12);
    // Below the polygon: nothing behind, so −M stays (no clamping, no shift).
    auto [s1, s2] = geometry::get_bounds(slanted, V2(0.5, -1.0), V2(0.5, -0.5), 0.25);
    EXPECT_EQ(s1[0], -M);
    EXPECT_NEAR(s1[1], 0.75, 1e-12);
    EXPECT_EQ(s2[0], -M);
    EXPECT_NEAR(s2[1], 0.75, 1e-12);
}

TEST(GlobalAngle, DegreesWithYDownAsPositive)
{
    // The angle is that of (x, −y), so (1, −1) is at 45°. For x = −1 both signs of a zero y must
    // give 180: std::atan2 returns −π for a negative zero there, which plainly negating y would
    // run into.
    struct
    {
        V2 v;
        double degrees;
    } cases[] = {{V2(1.0, 0.0), 0.0},   {V2(0.0, 0.0), 0.0},     {V2(0.0, 1.0), -90.0}, {V2(0.0, -1.0), 90.0},
                 {V2(-1.0, 0.0), 180.0}, {V2(1.0, -1.0), 45.0}, {V2(-1.0, -0.0), 180.0}};
    for (const auto& tc : cases)
        EXPECT_DOUBLE_EQ(geometry::global_angle(tc.v), tc.degrees) << tc.v[0] << ", " << tc.v[1];
}

TEST(Project, DropsTheHeight)
{
    expect_point(geometry::project(vector3<double>(1.0, 2.0, 3.0)), 1, 3, 0.0);
}

} // namespace graphics_plan_geometry_test
