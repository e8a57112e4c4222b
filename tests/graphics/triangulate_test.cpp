// Triangulation: the exact index lists of small contours, the corner tests,
// failure on outlines that cannot be cut, and over generated polygons: the
// triangles tile the polygon, and every path gives the literal algorithm's output.
#include "graphics/ear_clipping.h"
#include "graphics/geometry.h"
#include "graphics/triangulate.h"
#include "polygon_shapes.h"
#include "triangulate_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace graphics_triangulate_test {

using shapes::contour;
using P = vector2<double>;
using indices = std::vector<unsigned>;

// ---------------------------------------------------------------- exact cases

struct index_case
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    contour points;
    // Compared element by element: the order of the triangles and the corner each one starts with
    // are part of the contract, not just the set of triangles.
    indices expected;
};

class TriangulateCase : public testing::TestWithParam<index_case>
{
};

TEST_P(TriangulateCase, GivesTheIndexList)
{
    indices result;
    triangulate(GetParam().points, result);
    EXPECT_EQ(result, GetParam().expected);
}

// In the clockwise square the working order is 3, 2, 1, 0. The first ear is 0, 3, 2, and it is
// written backwards as 2, 3, 0 to keep the contour's winding. In the repeated closing point case
// index 4 stands in for 0. The spike at index 1 runs back along its own edge and is dropped,
// leaving one triangle from 3, 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Contours, TriangulateCase,
    testing::Values(
        index_case{"ccw_square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 0, 1, 1, 2, 3}},
        index_case{"cw_square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {2, 3, 0, 0, 1, 2}},
        index_case{"closing_point_repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {4, 1, 2, 2, 3, 4}},
        index_case{"straight_corner_dropped", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, {4, 0, 2, 2, 3, 4}},
        index_case{"two_points", {{0, 0}, {1, 0}}, {}},
        index_case{"three_collinear_points", {{0, 0}, {1, 0}, {2, 0}}, {}},
        index_case{"one_point", {{5, 5}}, {}},
        index_case{"empty", {}, {}},
        index_case{"all_points_equal", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {}},
        index_case{"triangle", {{0, 0}, {1, 0}, {0, 1}}, {2, 0, 1}},
        index_case{"cw_triangle", {{0, 0}, {0, 1}, {1, 0}}, {1, 2, 0}},
        index_case{"spike_dropped", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, {3, 0, 2}}),
    [](const testing::TestParamInfo<index_case>& info) { return std::string(info.param.name); });

TEST(Triangulate, DropsOnlyCornersThatAreStraightWithinRoundingNoise)
{
    // A finely divided arc keeps its corners; a turn of a micro-radian is straight.
    auto corner_kept = [](double turn_radians) {
        // The outline runs along the x axis to index 1 and there turns by the given angle. The
        // other corners are far from straight, so index 1 is the one in question.
        const contour c{{0, 0}, {100, 0}, {100 + 100 * std::cos(turn_radians), 100 * std::sin(turn_radians)}, {0, 100}};
        indices result;
        triangulate(c, result);
        // A dropped corner appears in no triangle, so searching the index list shows whether it
        // was kept.
        return std::find(result.begin(), result.end(), 1u) != result.end();
    };
    EXPECT_FALSE(corner_kept(0.0));
    // For a small turn t the cosine falls short of 1 by about t * t / 2: 5e-15 for 1e-7 radians,
    // which is lost as noise, but 3.8e-5 for half a degree, which must count as a corner.
    EXPECT_FALSE(corner_kept(1e-7));
    EXPECT_TRUE(corner_kept(0.5 * std::numbers::pi / 180.0));
    EXPECT_TRUE(corner_kept(45.0 * std::numbers::pi / 180.0));
}

TEST(Triangulate, FinelyDividedCircleIsTriangulatedWhole)
{
    // A polygon of n corners gives n - 2 triangles, so each corner wrongly taken as straight would
    // cost one. With 2000 points the turn at a corner is still about 0.003 radians, far above the
    // noise limit.
    for (int n : {100, 445, 2000}) {
        contour circle;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            circle.push_back({10000 * std::cos(a), 10000 * std::sin(a)});
        }
        indices result;
        triangulate(circle, result);
        EXPECT_EQ(result.size(), 3u * (n - 2)) << n << " points";
    }
}

TEST(Triangulate, AppendsToWhatTheResultHolds)
{
    // The six old entries must stay in front, and the new indices refer to the contour itself;
    // they are not shifted by what was there.
    indices result{9, 9, 9, 9, 9, 9};
    triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, result);
    EXPECT_EQ(result, (indices{9, 9, 9, 9, 9, 9, 3, 0, 1, 1, 2, 3}));
}

TEST(Triangulate, AreaIsSignedByWinding)
{
    EXPECT_DOUBLE_EQ(area({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1.0);
    EXPECT_DOUBLE_EQ(area({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1.0);
    // Fewer than three points enclose nothing, and the result is exactly zero, not merely close to
    // it.
    EXPECT_EQ(area({{0, 0}, {1, 0}}), 0.0);
}

TEST(Triangulate, InsideTriangleCountsTheBoundary)
{
    // Listed counter-clockwise. Corners and edge points such as (1, 1) on the slanted side count
    // as inside, whereas a point 1e-9 below the lower side does not, so no tolerance may be added.
    const P a(0, 0), b(2, 0), c(0, 2);
    struct
    {
        P p;
        bool inside;
    } cases[] = {{a, true}, {b, true}, {c, true}, {{1, 0}, true}, {{1, 1}, true}, {{0.5, 0.5}, true},
                 {{1.5, 1.5}, false}, {{-0.1, 0.5}, false}, {{0.5, -1e-9}, false}};
    for (const auto& tc : cases)
        EXPECT_EQ(inside_triangle(tc.p, a, b, c), tc.inside) << tc.p.x << ", " << tc.p.y;
}

TEST(Triangulate, IsEarRejectsConcaveAndStraightCornersAndCornersWithAVertexInside)
{
    // An arrow head: the corner at index 2 is concave; the corner at 1 holds 2.
    const contour arrow{{0, 0}, {4, 0}, {2, 1}, {4, 2}, {0, 2}};
    // The three numbers passed to is_ear are positions in this list. Here position and contour
    // index are the same.
    const indices V{0, 1, 2, 3, 4};
    EXPECT_FALSE(is_ear(arrow, V, 1, 2, 3));
    EXPECT_TRUE(is_ear(arrow, V, 0, 1, 2));
    // Vertex 2 at (2, 1) lies exactly on the side from (0, 2) to (4, 0), so this also shows that a
    // vertex on the boundary blocks an ear.
    EXPECT_FALSE(is_ear(arrow, V, 4, 0, 1)); // triangle 4, 0, 1 holds vertex 2
    const contour line{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_FALSE(is_ear(line, {0, 1, 2}, 0, 1, 2));
}

TEST(TriangulateDeathTest, IsEarChecksItsPositions)
{
    const contour square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Position 3 is a valid index into the square but lies past the end of the three-entry list,
    // so the check has to use the list's size. The text is matched as a pattern against what the
    // dying process prints.
    EXPECT_DEATH(is_ear(square, {0, 1, 2}, 0, 1, 3), "u < nv && v < nv && w < nv");
}

// ---------------------------------------------------------------- bad outlines

// A regular polygon of n points visited k at a time: it winds k times round.
contour star_polygon(unsigned n, unsigned k)
{
    contour c;
    for (unsigned i = 0; i < n; ++i) {
        // Taking the remainder keeps the step on the n base points: for n = 5 and k = 2 they are
        // visited as 0, 2, 4, 1, 3, the pentagram.
        const double a = 2.0 * std::numbers::pi * (k * i % n) / n;
        c.emplace_back(std::cos(a), std::sin(a));
    }
    return c;
}

TEST(Triangulate, SelfIntersectingOutlinesThrowAndKeepTheTrianglesCutBefore)
{
    struct
    {
        const char* name;
        contour points;
        // What was cut before the outline got stuck remains in the result. The pentagram loses two
        // of its five corners and the bow tie one of four, leaving three that form no ear; the
        // rectangles lose six of ten.
        indices before_failure;
    } cases[] = {{"pentagram", star_polygon(5, 2), {4, 0, 1, 1, 2, 3}},
                 {"bow_tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {1, 2, 3}},
                 {"crossing_rectangles",
                  {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {2, 0}, {2, 3}, {0, 3}},
                  {9, 0, 1, 2, 3, 4, 9, 1, 2, 8, 9, 2, 8, 2, 4, 8, 4, 5}}};
    // Callers that want nothing from a failed outline must discard the appended part themselves,
    // since triangulate does not roll it back.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        indices result;
        try {
            triangulate(tc.points, result);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Triangulation error: bad polygon");
        }
        EXPECT_EQ(result, tc.before_failure);
    }
}

TEST(Triangulate, LargeSelfIntersectingOutlinesThrowAsTheLiteralAlgorithm)
{
    for (const contour& c : {star_polygon(101, 2), star_polygon(401, 3)}) {
        indices result, expected;
        EXPECT_THROW(reference::triangulate(c, expected), std::runtime_error);
        EXPECT_THROW(triangulate(c, result), std::runtime_error);
        EXPECT_EQ(result, expected);
        // Both outlines yield more than 90 triangles first, so the comparison covers a long run of
        // clips and not just an immediate refusal.
        EXPECT_GT(result.size(), 3u * 90);
    }
}

// Whether these outlines throw is not laid down here; the result just has to match the literal
// algorithm, whose attempt counter guarantees an end. With 60 NaN points no two neighbours compare
// equal, so none is removed as a repeat, but each corner then fails the comparison in the
// straightness test and is dropped, giving an empty result.
TEST(Triangulate, NonFiniteCoordinatesEndWithoutHanging)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const contour& c : {contour{{0, 0}, {nan, 0}, {1, 1}, {0, 1}}, contour{{0, 0}, {inf, 0}, {1, 1}, {0, 1}},
                             contour(60, P(nan, nan))}) {
        indices result, expected;
        bool threw = false, expected_throw = false;
        try {
            triangulate(c, result);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        try {
            reference::triangulate(c, expected);
        } catch (const std::runtime_error&) {
            expected_throw = true;
        }
        EXPECT_EQ(threw, expected_throw);
        EXPECT_EQ(result, expected);
    }
}

// ---------------------------------------------------------------- generated polygons

double triangle_area(const P& a, const P& b, const P& c)
{
    // Signed, so that it can be compared with the sign of area() for the whole outline.
    return 0.5 * cross(b - a, c - a);
}

// Converts to the vector type that geometry::point_in_polygon works on.
geometry::vector<double, 2> plan(const P& p)
{
    return geometry::vector<double, 2>(p.x, p.y);
}

// True when the open segments ab and cd cross at a single interior point.
bool cross_properly(const P& a, const P& b, const P& c, const P& d)
{
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    // A cross product grows with the lengths of both segments, so the tolerance is scaled by their
    // product and means the same at any size. Segments that merely touch, share an end or lie on
    // one line stay within it and do not count, which matters because the triangles share corners
    // and edges with the outline.
    const double tol = 1e-9 * ((b - a).length() * (d - c).length());
    return ((d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol)) &&
           ((d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol));
}

// The triangles of a simple polygon: each has the polygon's winding and lies
// inside it, no two overlap, and together they have the polygon's area.
void expect_tiling(const contour& c, const indices& tris)
{
    // A failed ASSERT leaves just this helper, so the calling test goes on with its next polygon.
    ASSERT_EQ(tris.size() % 3, 0u);
    const double poly_area = area(c);
    const double sign = poly_area > 0 ? 1.0 : -1.0;
    std::vector<geometry::vector<double, 2>> outline;
    for (const P& p : c)
        outline.push_back(plan(p));
    double total = 0.0;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const P &a = c[tris[t]], &b = c[tris[t + 1]], &d = c[tris[t + 2]];
        const double ta = triangle_area(a, b, d);
        // Multiplying by the sign lets one comparison serve both windings. A triangle of zero area
        // fails as well.
        ASSERT_GT(ta * sign, 0.0) << "triangle " << t / 3 << " has the wrong winding";
        total += ta;
        // The centroid test and the edge test belong together: a triangle's centre can be inside
        // while a corner of it reaches across a notch, and a triangle in a hollow crosses no edge
        // yet lies outside.
        const P centroid((a.x + b.x + d.x) / 3.0, (a.y + b.y + d.y) / 3.0);
        ASSERT_TRUE(geometry::point_in_polygon(outline, plan(centroid))) << "triangle " << t / 3 << " outside";
        for (std::size_t i = 0; i < c.size(); ++i) {
            const P& e0 = c[i];
            const P& e1 = c[(i + 1) % c.size()];
            ASSERT_FALSE(cross_properly(a, b, e0, e1) || cross_properly(b, d, e0, e1) ||
                         cross_properly(d, a, e0, e1))
                << "triangle " << t / 3 << " crosses edge " << i;
        }
    }
    // The tolerance is relative, since the outlines differ widely in size. A missing triangle
    // would make the sum fall short.
    EXPECT_NEAR(total, poly_area, 1e-9 * std::fabs(poly_area));
    // The pairwise test grows with the square of the count: 60 triangles make 1770 pairs of 9 edge
    // tests each. Larger results rely on the checks above.
    if (tris.size() / 3 > 60)
        return;
    for (std::size_t s = 0; s < tris.size(); s += 3)
        for (std::size_t t = s + 3; t < tris.size(); t += 3)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    ASSERT_FALSE(cross_properly(c[tris[s + i]], c[tris[s + (i + 1) % 3]], c[tris[t + j]],
                                                c[tris[t + (j + 1) % 3]]))
                        << "triangles " << s / 3 << " and " << t / 3 << " overlap";
}

struct named_contour
{
    std::string name;
    contour points;
};

// Simple polygons of both windings, some with collinear and repeated points.
std::vector<named_contour> simple_polygons()
{
    // A fixed seed makes each run use the same polygons. All random shapes draw from this one
    // generator in turn, so inserting a shape changes every random one after it.
    std::mt19937 rng(20240611);
    std::vector<named_contour> out;
    for (unsigned n : {4u, 6u, 8u, 14u, 40u, 46u, 48u, 50u, 100u, 334u, 2000u})
        out.push_back({"star" + std::to_string(n), shapes::star(n)});
    for (unsigned n : {3u, 4u, 5u, 8u, 13u, 40u, 47u, 48u, 49u, 100u, 333u}) {
        for (int k = 0; k < 4; ++k)
            out.push_back({"random_star" + std::to_string(n), shapes::random_star(rng, n)});
    }
    for (unsigned teeth : {1u, 2u, 5u, 12u, 30u, 100u}) {
        out.push_back({"comb" + std::to_string(teeth), shapes::comb(4 * teeth + 2)});
        for (int k = 0; k < 3; ++k)
            out.push_back({"random_comb" + std::to_string(teeth), shapes::random_comb(rng, teeth)});
    }
    for (unsigned n : {3u, 64u, 400u})
        out.push_back({"regular" + std::to_string(n), shapes::regular_polygon(n)});
    // Fixed before the loop because the loop appends to the list it reads; testing against
    // out.size() would make it run on through its own additions.
    const std::size_t base = out.size();
    for (std::size_t i = 0; i < base; ++i) {
        // A copy, not a reference: push_back may move the elements to new storage. Each of the 82
        // base shapes gains four variants, 410 in all.
        const named_contour nc = out[i];
        out.push_back({nc.name + "_cw", shapes::reversed(nc.points)});
        out.push_back({nc.name + "_midpoints", shapes::with_midpoints(nc.points, 3)});
        out.push_back({nc.name + "_repeats", shapes::with_repeats(nc.points, 4)});
        out.push_back({nc.name + "_cw_midpoints_repeats",
                       shapes::reversed(shapes::with_repeats(shapes::with_midpoints(nc.points, 2), 3))});
    }
    return out;
}

TEST(TriangulateProperty, TrianglesTileSimplePolygonsOfEitherWinding)
{
    for (const named_contour& nc : simple_polygons()) {
        SCOPED_TRACE(nc.name);
        indices tris;
        // Stops the test at the first outline that throws, because the partial triangles left by a
        // failure could not tile anything.
        ASSERT_NO_THROW(triangulate(nc.points, tris));
        expect_tiling(nc.points, tris);
    }
}

// Outcome of one triangulation: the indices appended and the error, if any.
struct outcome
{
    indices tris;
    std::optional<std::string> error;
    // Two runs are equal when both the indices and the error text agree, so a failure has to come
    // at the same point and with the same message.
    bool operator==(const outcome&) const = default;
};

template <class F>
outcome run(F f)
{
    outcome o;
    try {
        // The list is filled in place, so triangles appended before an exception are kept.
        // Exceptions other than std::runtime_error are not caught and fail the test.
        f(o.tris);
    } catch (const std::runtime_error& e) {
        o.error = e.what();
    }
    return o;
}

// Simple polygons, the same on a coarse grid (exact collinearity, vertices on
// other edges, near-degenerate corners) and random outlines that mostly cross.
std::vector<named_contour> mixed_polygons()
{
    std::vector<named_contour> out = simple_polygons();
    std::mt19937 rng(77);
    const std::size_t base = out.size();
    for (std::size_t i = 0; i < base; ++i) {
        // Snapping can make an outline touch or cross itself, so these shapes are fit for
        // comparing with the literal algorithm but not for the tiling test.
        out.push_back({out[i].name + "_snapped", shapes::snapped(out[i].points, 37.0)});
        out.push_back({out[i].name + "_snapped_fine", shapes::snapped(out[i].points, 0.01)});
    }
    std::uniform_real_distribution<double> coord(-100.0, 100.0);
    // The grid has 13 x 13 = 169 points, so an outline of 200 points must repeat some of them, and
    // smaller ones often have vertices lying on other edges.
    std::uniform_int_distribution<int> cell(-6, 6);
    for (unsigned n : {5u, 9u, 30u, 60u, 200u}) {
        for (int k = 0; k < 10; ++k) {
            contour random, gridded;
            for (unsigned i = 0; i < n; ++i) {
                random.emplace_back(coord(rng), coord(rng));
                gridded.emplace_back(cell(rng), cell(rng));
            }
            out.push_back({"random" + std::to_string(n), random});
            out.push_back({"gridded" + std::to_string(n), gridded});
        }
    }
    // Stars wound twice round, large enough for the indexed path.
    for (unsigned n : {60u, 300u}) {
        contour twice = shapes::random_star(rng, n);
        const contour second = shapes::random_star(rng, n);
        // Joining two closed rounds into one point list gives an outline that goes round twice and
        // crosses itself many times.
        twice.insert(twice.end(), second.begin(), second.end());
        out.push_back({"wound_twice" + std::to_string(n), twice});
    }
    return out;
}

TEST(TriangulateProperty, EveryPathGivesTheLiteralAlgorithmsOutput)
{
    for (const named_contour& nc : mixed_polygons()) {
        SCOPED_TRACE(nc.name);
        const contour& c = nc.points;
        // The slow literal version supplies the expected outcome, including its error, so outlines
        // that cannot be cut are compared just as strictly as good ones.
        const outcome expected = run([&](indices& r) { reference::triangulate(c, r); });
        EXPECT_EQ(run([&](indices& r) { triangulate(c, r); }), expected);
        // Both clipping functions are called directly on outlines of every size, so neither
        // depends on which one triangulate() would choose. They share this prepared list, so the
        // first call must leave it as it was for the second.
        ear_clipping::working_list wl = ear_clipping::prepare(c);
        EXPECT_EQ(run([&](indices& r) { ear_clipping::clip_indexed(c, wl.V, wl.reversed, r); }), expected);
        EXPECT_EQ(run([&](indices& r) { ear_clipping::clip_direct(c, wl.V, wl.reversed, r); }), expected);
    }
}

TEST(TriangulateProperty, IndexedPathMatchesOnLargePolygons)
{
    std::mt19937 rng(5);
    // Larger than most outlines above, and all of them can be cut: the last check makes sure the
    // agreement is not just two equal failures.
    for (const contour& c : {shapes::comb(1002), shapes::random_comb(rng, 300), shapes::random_star(rng, 1500),
                             shapes::snapped(shapes::random_star(rng, 1500), 0.001),
                             shapes::reversed(shapes::with_midpoints(shapes::star(800), 5))}) {
        const outcome expected = run([&](indices& r) { reference::triangulate(c, r); });
        EXPECT_EQ(run([&](indices& r) { triangulate(c, r); }), expected);
        EXPECT_FALSE(expected.error);
    }
}

// The indexed path keeps its working memory between calls: a larger outline,
// one that fails half-way and a smaller one in turn leave nothing behind
// that changes the next one's triangles.
TEST(TriangulateProperty, IndexedPathGivesTheSameTrianglesWhateverRanBefore)
{
    std::mt19937 rng(11);
    const contour big = shapes::random_comb(rng, 400), small = shapes::random_star(rng, 60);
    // The order matters: a large outline fills the memory, the failing star leaves it half used,
    // and a small one then has to ignore what remains. The second big and small runs repeat this
    // after a middling size.
    for (const contour& c : {big, star_polygon(401, 3), small, shapes::comb(200), big, small}) {
        const outcome expected = run([&](indices& r) { reference::triangulate(c, r); });
        // Prepared anew for each outline, so that the memory kept inside clip_indexed is the one
        // thing carried from one round to the next.
        ear_clipping::working_list wl = ear_clipping::prepare(c);
        EXPECT_EQ(run([&](indices& r) { ear_clipping::clip_indexed(c, wl.V, wl.reversed, r); }), expected);
    }
}

} // namespace graphics_triangulate_test
