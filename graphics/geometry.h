// Vectors and plan geometry: the vector types shared by the whole 3D interface,
// and plan lines, segments and polygon operations on geometry::vector<double,2>
// points (x, y). A 3D point becomes a plan point by taking (x, z).
#pragma once

#include "graphics/plan_vector.h"
#include "graphics/vector2.h"
#include "graphics/vector3.h"

#include <utility>
#include <vector>

namespace geometry {

// The line a·x + b·y + c = 0. Every constructor but the default one normalises
// it, so that (a, b) is the unit normal and distance() is a signed distance.
class line
{
public:
    double a = 1.0, b = 0.0, c = 0.0;
    bool degenerate = false;

    line() = default;
    line(double a_, double b_, double c_);
    // Through p and q: the direction points from p to q, the normal to its right.
    line(const vector<double, 2>& p, const vector<double, 2>& q);

    // Scales (a, b, c) so that a² + b² = 1; sets degenerate when a = b = 0.
    void normalize();
    // Shifts the line by d along its normal.
    void offset(double d);
    double distance(const vector<double, 2>& p) const;
    // The foot of the perpendicular from p.
    vector<double, 2> project(const vector<double, 2>& p) const;
    vector<double, 2> get_normal() const { return vector<double, 2>(a, b); }
    vector<double, 2> get_direction() const { return vector<double, 2>(-b, a); }
    double get_y(double x) const { return -(a * x + c) / b; }
    double get_x(double y) const { return -(b * y + c) / a; }
};

class line_segment
{
public:
    line_segment() : m_p1(0.0, 0.0), m_p2(1.0, 0.0) {}
    line_segment(const vector<double, 2>& p1, const vector<double, 2>& p2) : m_p1(p1), m_p2(p2) {}

    void set_p1(const vector<double, 2>& p) { m_p1 = p; }
    void set_p2(const vector<double, 2>& p) { m_p2 = p; }
    vector<double, 2> get_p1() const { return m_p1; }
    vector<double, 2> get_p2() const { return m_p2; }

    double length() const { return (m_p2 - m_p1).length(); }
    // p2 − p1 at unit length; throws bad_normalization below 1e-9.
    vector<double, 2> get_direction() const;
    // Distance from q to the nearest point of the segment.
    double get_distance(const vector<double, 2>& q) const;

private:
    vector<double, 2> m_p1, m_p2;
};

// False (out untouched) for parallel or degenerate lines.
bool intersection(const line& l1, const line& l2, vector<double, 2>& out);
// Throws std::runtime_error "intersection of parallel lines".
vector<double, 2> intersection(const line& l1, const line& l2);
// True when the lines' intersection lies on both segments; out is written
// whenever the lines are not parallel.
bool intersection(const line_segment& s1, const line_segment& s2, vector<double, 2>& out);
bool intersection(const line& l, const line_segment& s, vector<double, 2>& out);

// Replaces the polygon by its offset: every edge shifted by d along its right-hand
// normal (outward for a counterclockwise polygon). Throws as intersection() for
// parallel consecutive edges, leaving the polygon unchanged.
void inflate_polygon(std::vector<vector<double, 2>>& polygon, double d);
bool point_in_polygon(const std::vector<vector<double, 2>>& polygon, const vector<double, 2>& p);
double shortest_distance(const line_segment& s, const line_segment& t);
vector<double, 2> closest_point_on_line_segment(const line_segment& s, const vector<double, 2>& q);
// Free extent of the polygon along the line through p with direction d: the
// nearest edges behind and ahead of p, in coordinates along d.
vector<double, 2> get_bounds(const std::vector<vector<double, 2>>& polygon, const vector<double, 2>& p,
                             const vector<double, 2>& d);
// The extents along line(p, q) and along its parallel at distance w on the left.
std::pair<vector<double, 2>, vector<double, 2>> get_bounds(const std::vector<vector<double, 2>>& polygon,
                                                           const vector<double, 2>& p,
                                                           const vector<double, 2>& q, double w);
// Angle of a plan direction in degrees, −180 … 180; 0 for the zero vector.
double global_angle(const vector<double, 2>& v);
// The plan point (x, z) of a 3D point.
vector<double, 2> project(const vector3<double>& v);

} // namespace geometry
