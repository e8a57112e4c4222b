// Plan geometry: lines, segments, intersections, polygon offset, point in
// polygon, free extent of a polygon along a line.
#include "graphics/geometry.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace geometry {

using V = vector<double, 2>;

// Computes with plan points, lines in normalised implicit form, segments and polygons given as
// vertex lists. Most operations build lines from point pairs and pass them to the line
// intersection, which relies on unit normals for its parallel test. Segment and polygon functions
// then check whether the crossing lies within the edges concerned. A line through two points has
// its normal on the right of its direction, and that sign decides which way offsets move.
bad_normalization::~bad_normalization() = default;

const char* bad_normalization::what() const noexcept
{
    return "Normalization of (near-) zero length vector";
}

line::line(double a_, double b_, double c_) : a(a_), b(b_), c(c_)
{
    normalize();
}

// From (0, 0) to (1, 0) this gives a = 0, b = -1: direction (1, 0), normal (0, -1). Coinciding
// points give a degenerate line.
line::line(const V& p, const V& q) : a(q[1] - p[1]), b(p[0] - q[0])
{
    c = -(a * p[0] + b * p[1]);
    normalize();
}

void line::normalize()
{
    const double n = std::sqrt(a * a + b * b);
    if (n != 0.0) {
        a /= n;
        b /= n;
        c /= n;
        degenerate = false;
    } else {
        degenerate = true;
    }
}

void line::offset(double d)
{
    // Subtracting moves the line towards its normal: x - 3 = 0 offset by 2 becomes x - 5 = 0.
    c -= (a * a + b * b) * d;
}

double line::distance(const V& p) const
{
    return a * p[0] + b * p[1] + c;
}

V line::project(const V& p) const
{
    return p - get_normal() * distance(p);
}

V line_segment::get_direction() const
{
    V d = m_p2 - m_p1;
    d.normalize();
    return d;
}

double line_segment::get_distance(const V& q) const
{
    const V d = m_p2 - m_p1;
    const double dd = dot(d, d);
    if (dd == 0.0)
        return (q - m_p1).length();
    // t is the position of the foot as a fraction of the segment. For (0, 0) to (4, 0) and q = (5,
    // 3) it is 1.25, so the distance is taken to the end point (4, 0).
    const double t = dot(q - m_p1, d) / dd;
    if (t < 0.0)
        return (q - m_p1).length();
    if (t > 1.0)
        return (q - m_p2).length();
    return (q - (m_p1 + d * t)).length();
}

bool intersection(const line& l1, const line& l2, V& out)
{
    // For unit normals det is the sine of the angle between the lines, so the limit is an angle
    // that does not depend on the lines' scale.
    const double det = l1.a * l2.b - l1.b * l2.a;
    if ((det > -1e-6 && det < 1e-6) || l1.degenerate || l2.degenerate)
        return false;
    out = V((l1.b * l2.c - l2.b * l1.c) / det, (l2.a * l1.c - l1.a * l2.c) / det);
    return true;
}

V intersection(const line& l1, const line& l2)
{
    V out;
    if (!intersection(l1, l2, out))
        throw std::runtime_error("intersection of parallel lines");
    return out;
}

bool intersection(const line_segment& s1, const line_segment& s2, V& out)
{
    if (!intersection(line(s1.get_p1(), s1.get_p2()), line(s2.get_p1(), s2.get_p2()), out))
        return false;
    // The tolerance lets segments that merely touch at an end count as intersecting despite
    // rounding.
    return s1.get_distance(out) < 1e-6 && s2.get_distance(out) < 1e-6;
}

bool intersection(const line& l, const line_segment& s, V& out)
{
    if (!intersection(line(s.get_p1(), s.get_p2()), l, out))
        return false;
    return s.get_distance(out) < 1e-6;
}

void inflate_polygon(std::vector<V>& polygon, double d)
{
    const std::size_t n = polygon.size();
    if (n == 0)
        return;
    std::vector<V> result(n);
    line prev(polygon[n - 1], polygon[0]);
    prev.offset(d);
    for (std::size_t i = 0; i < n; ++i) {
        line cur(polygon[i], polygon[(i + 1) % n]);
        cur.offset(d);
        // Each new vertex is where the shifted edges before and after it meet. For the
        // counterclockwise unit square and d = 1, the corner (0, 0) moves to (-1, -1). Repeated
        // consecutive points make a degenerate edge and throw.
        result[i] = intersection(prev, cur);
        prev = cur;
    }
    // Swapped in only at the end, since the edges must be built from the old points and a throw
    // must leave the polygon untouched.
    polygon.swap(result);
}

bool point_in_polygon(const std::vector<V>& polygon, const V& p)
{
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const V& pi = polygon[i];
        const V& pj = polygon[j];
        // Counts edges crossed towards larger x. The half-open y ranges count a vertex shared by a
        // rising pair of edges once, and leave out horizontal edges, which would divide by zero
        // below.
        if ((p[1] >= pi[1] && p[1] < pj[1]) || (p[1] >= pj[1] && p[1] < pi[1])) {
            if (p[0] < pi[0] + (p[1] - pi[1]) * (pj[0] - pi[0]) / (pj[1] - pi[1]))
                inside = !inside;
        }
    }
    return inside;
}

double shortest_distance(const line_segment& s, const line_segment& t)
{
    V x;
    if (intersection(s, t, x))
        return 0.0;
    // Segments that do not cross are nearest at one of the four end points; this also covers
    // parallel ones, which intersection() reports as false.
    double best = s.get_distance(t.get_p1());
    for (double d : {s.get_distance(t.get_p2()), t.get_distance(s.get_p1()), t.get_distance(s.get_p2())})
        if (d < best)
            best = d;
    return best;
}

V closest_point_on_line_segment(const line_segment& s, const V& q)
{
    const V f = line(s.get_p1(), s.get_p2()).project(q);
    // Throws bad_normalization for a segment too short to have a direction. At unit length, t
    // below is a distance that compares with length().
    const V u = s.get_direction();
    const double t = dot(u, q - s.get_p1());
    if (t < 0.0)
        return s.get_p1();
    if (t > s.length())
        return s.get_p2();
    return f;
}

namespace {

constexpr double max_double = std::numeric_limits<double>::max();

// Narrows [lower, upper] to the nearest polygon edges that the probe line
// crosses behind and ahead of origin, measured along the line's direction.
void narrow_range(const std::vector<V>& polygon, const line& probe, const V& origin, V& range)
{
    const std::size_t n = polygon.size();
    if (n <= 2)
        return;
    const V u = probe.get_direction();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const V& pi = polygon[i];
        const V& pj = polygon[j];
        V x;
        if (!intersection(line(pj, pi), probe, x))
            continue;
        const V edge = pi - pj;
        const double len = edge.length();
        // Distance of the crossing from pj along the edge. A zero-length edge never gets here,
        // because its degenerate line has no intersection.
        const double s = dot(x - pj, edge) / len;
        if (s < 0.0 || s > len)
            continue;
        // An edge exactly through the origin has t = 0 and narrows neither side.
        const double t = dot(x - origin, u);
        if (t < 0.0 && t > range[0])
            range[0] = t;
        if (t > 0.0 && t < range[1])
            range[1] = t;
    }
}

} // namespace

V get_bounds(const std::vector<V>& polygon, const V& p, const V& d)
{
    V range(-max_double, max_double);
    narrow_range(polygon, line(p, p + d), p, range);
    // A side on which no edge was found falls back to p itself.
    if (range[0] < -1e10)
        range[0] = 0.0;
    if (range[1] > 1e10)
        range[1] = 0.0;
    // Turns offsets from p into coordinates along d: for a square from 0 to 4, p = (1, 2) and d =
    // (1, 0), the range (-1, 3) becomes (0, 4).
    const double shift = dot(p, d);
    return V(range[0] + shift, range[1] + shift);
}

std::pair<V, V> get_bounds(const std::vector<V>& polygon, const V& p, const V& q, double w)
{
    const line l1(p, q);
    line l2 = l1;
    // The normal points right, so the negative offset moves the line to the left; m2 is shifted
    // alike and stays level with m.
    l2.offset(-w);
    const V m = (p + q) / 2.0;
    const V m2 = m - l1.get_normal() * w;
    V r1(-max_double, max_double);
    V r2(-max_double, max_double);
    narrow_range(polygon, l1, m, r1);
    narrow_range(polygon, l2, m2, r2);
    // Both ranges are measured from the midpoint, not shifted as in the other overload, and a side
    // without an edge keeps ±max_double.
    return {r1, r2};
}

// The angle grows from the x axis towards negative y: (0, 1) gives -90 and (0, -1) gives 90.
double global_angle(const V& v)
{
    if (v[0] == 0.0 && v[1] == 0.0)
        return 0.0;
    // 0.0 − y rather than −y: a zero y must give +0 so that (−1, 0) is 180, not −180.
    return std::atan2(0.0 - v[1], v[0]) * 180.0 / std::numbers::pi;
}

V project(const vector3<double>& v)
{
    return V(v.x, v.z);
}

} // namespace geometry
