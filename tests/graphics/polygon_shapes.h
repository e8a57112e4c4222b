// Generated plane polygons for triangulation tests and benchmarks: regular and
// random stars, regular and random combs, and variations of a contour (reversed
// winding, extra collinear points, repeated points, grid-snapped coordinates).
#pragma once

#include "graphics/vector2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace shapes {

using contour = std::vector<vector2<double>>;

// A convex regular polygon of n points, counterclockwise.
inline contour regular_polygon(unsigned n, double r = 1000.0)
{
    contour c;
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        c.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return c;
}

// n points alternating between the outer radius and an inner one, counterclockwise.
// The spikes are made shallow enough for every corner to turn by at least about
// 6°, far from the near-straight corners (within 0.81°) that triangulation drops.
inline contour star(unsigned n, double r_outer = 1000.0)
{
    const double depth = std::min(0.6 * r_outer, 4.0 * std::numbers::pi * r_outer / (n * 0.1));
    contour c;
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        const double r = i % 2 == 0 ? r_outer : r_outer - depth;
        c.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return c;
}

// The turn at corner i away from going straight on or doubling back, in degrees.
inline double corner_turn(const contour& c, std::size_t i)
{
    const auto& a = c[(i + c.size() - 1) % c.size()];
    const auto& b = c[i];
    const auto& d = c[(i + 1) % c.size()];
    const double turn = std::fabs(std::atan2(cross(b - a, d - b), dot(b - a, d - b))) * 180.0 / std::numbers::pi;
    return std::min(turn, 180.0 - turn);
}

// Star-shaped about the origin: jittered angles, random radii; radii are drawn
// again until every corner turns by at least 2°.
inline contour random_star(std::mt19937& rng, unsigned n)
{
    std::uniform_real_distribution<double> jitter(-0.4, 0.4), radius(0.3, 1.0);
    std::vector<double> angle(n);
    for (unsigned i = 0; i < n; ++i)
        angle[i] = 2.0 * std::numbers::pi * (i + jitter(rng)) / n;
    auto place = [&](unsigned i) {
        const double r = radius(rng);
        return vector2<double>(r * std::cos(angle[i]), r * std::sin(angle[i]));
    };
    contour c(n);
    for (unsigned i = 0; i < n; ++i)
        c[i] = place(i);
    for (bool changed = true; changed;) {
        changed = false;
        for (unsigned i = 0; i < n; ++i)
            if (corner_turn(c, i) < 2.0) {
                c[i] = place(i);
                changed = true;
            }
    }
    return c;
}

// A bar along the bottom with teeth standing on it, counterclockwise; 4·teeth + 2
// points. Tooth i spans x from i·pitch to i·pitch + width[i], up to height[i].
inline contour comb(const std::vector<double>& width, const std::vector<double>& height, double pitch)
{
    const std::size_t teeth = width.size();
    contour c;
    c.emplace_back(-pitch, -pitch);
    c.emplace_back(teeth * pitch, -pitch);
    for (std::size_t k = teeth; k-- > 0;) {
        const double x0 = k * pitch, x1 = k * pitch + width[k];
        c.emplace_back(x1, 0.0);
        c.emplace_back(x1, height[k]);
        c.emplace_back(x0, height[k]);
        c.emplace_back(x0, 0.0);
    }
    return c;
}

// A regular comb of about n points.
inline contour comb(unsigned n)
{
    const std::size_t teeth = n < 6 ? 1 : (n - 2) / 4;
    return comb(std::vector<double>(teeth, 60.0), std::vector<double>(teeth, 1000.0), 100.0);
}

inline contour random_comb(std::mt19937& rng, unsigned teeth)
{
    std::uniform_real_distribution<double> width(5.0, 95.0), height(10.0, 2000.0);
    std::vector<double> w(teeth), h(teeth);
    for (unsigned i = 0; i < teeth; ++i) {
        w[i] = width(rng);
        h[i] = height(rng);
    }
    return comb(w, h, 100.0);
}

inline contour reversed(contour c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// Inserts the midpoint of every k-th edge.
inline contour with_midpoints(const contour& c, unsigned k)
{
    contour out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        out.push_back(c[i]);
        if (i % k == 0) {
            const auto& a = c[i];
            const auto& b = c[(i + 1) % c.size()];
            out.emplace_back((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        }
    }
    return out;
}

// Repeats every k-th point; the first point is also repeated at the end.
inline contour with_repeats(const contour& c, unsigned k)
{
    contour out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        out.push_back(c[i]);
        if (i % k == 0)
            out.push_back(c[i]);
    }
    out.push_back(c.front());
    return out;
}

// Coordinates rounded to multiples of step: exact collinearities and points on edges.
inline contour snapped(const contour& c, double step)
{
    contour out;
    for (const auto& p : c)
        out.emplace_back(std::round(p.x / step) * step, std::round(p.y / step) * step);
    return out;
}

} // namespace shapes
