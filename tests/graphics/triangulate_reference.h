// A literal, unoptimised ear-clipping triangulation, step by step as the
// algorithm is defined; the library's triangulation must give the same output.
#pragma once

#include "graphics/vector2.h"

#include <vector>

namespace reference {

// Same contract as triangulate(): appends, throws std::runtime_error.
void triangulate(const std::vector<vector2<double>>& contour, std::vector<unsigned>& result);

} // namespace reference
