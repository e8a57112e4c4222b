// Ear-clipping triangulation of a simple plane polygon. The triangles are
// appended as index triples into the contour, with the contour's winding.
#pragma once

#include "graphics/vector2.h"

#include <vector>

// Signed area, positive for a counterclockwise contour (y up); 0 below 3 points.
double area(const std::vector<vector2<double>>& contour);
// True when p lies inside the counterclockwise triangle a, b, c or on its boundary.
bool inside_triangle(const vector2<double>& p, const vector2<double>& a, const vector2<double>& b,
                     const vector2<double>& c);
// True when the corner at position v of the working list V (contour indices in
// counterclockwise order), between positions u and w, can be cut off: it is
// convex and no other vertex of V lies in its triangle.
bool is_ear(const std::vector<vector2<double>>& contour, const std::vector<unsigned>& V, unsigned u, unsigned v,
            unsigned w);
// Appends the triangles of contour to result (not cleared). Throws
// std::runtime_error "Triangulation error: bad polygon" when the contour cannot
// be cut (self-intersecting); the triangles appended before stay.
void triangulate(const std::vector<vector2<double>>& contour, std::vector<unsigned>& result);
