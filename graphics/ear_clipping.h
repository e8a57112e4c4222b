// The stages of triangulate(): preparing the working list of vertices and the
// two equivalent ways of clipping ears from it (a direct one for small lists and
// an indexed one for large lists). Exposed for tests that hold them equal.
#pragma once

#include "graphics/vector2.h"

#include <vector>

namespace ear_clipping {

struct working_list
{
    // Contour indices in counterclockwise order, without consecutive duplicates
    // and straight corners.
    std::vector<unsigned> V;
    // The contour is clockwise (or of zero area): triangles are written reversed.
    bool reversed = false;
};

working_list prepare(const std::vector<vector2<double>>& contour);

// Clips ears walking round the list one corner at a time; V is consumed.
void clip_direct(const std::vector<vector2<double>>& contour, std::vector<unsigned>& V, bool reversed,
                 std::vector<unsigned>& result);

// The same triangles, faster on large lists: corners whose test result cannot
// have changed are not tested again, and the vertices that may lie inside a
// corner's triangle are found through a uniform grid. Needs indexable(contour).
void clip_indexed(const std::vector<vector2<double>>& contour, const std::vector<unsigned>& V, bool reversed,
                  std::vector<unsigned>& result);

// Whether clip_indexed may be used on these points: every coordinate is 0 or of a
// magnitude between 1e-120 and 1e150, so that no corner test overflows or underflows.
bool indexable(const std::vector<vector2<double>>& contour);

[[noreturn]] void throw_bad_polygon();

// The arithmetic of inside_triangle(), inlined into the clipping loops.
inline bool in_triangle(const vector2<double>& p, const vector2<double>& a, const vector2<double>& b,
                        const vector2<double>& c)
{
    return cross(c - b, p - b) >= 0.0 && cross(a - c, p - c) >= 0.0 && cross(b - a, p - a) >= 0.0;
}

} // namespace ear_clipping
