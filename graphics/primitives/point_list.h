// Operations shared by the primitives that keep a list of points.
#pragma once

#include "graphics/vector3.h"

#include <iosfwd>
#include <vector>

namespace primitives::point_list {

using points = std::vector<vector3<double>>;

// Checked access: an index not below the size throws std::out_of_range
// "invalid vector<T> subscript".
vector3<double>& at(points& p, unsigned index);
const vector3<double>& at(const points& p, unsigned index);
// Removes the first point equal in all three components.
void remove_first(points& p, const vector3<double>& point);
// Component-wise product with v, and translation by v.
void scale(points& p, const vector3<double>& v);
void offset(points& p, const vector3<double>& v);
// The count key, the count and that many points.
points read(std::istream& is, const char* count_key);

} // namespace primitives::point_list
