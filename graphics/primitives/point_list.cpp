// Point-list operations of the polygon, polyline, extruded polygon, mesh and
// path extrusion.
#include "graphics/primitives/point_list.h"

#include "graphics/primitives/text_format.h"

#include <algorithm>
#include <stdexcept>

namespace primitives::point_list {

// Implements the list operations on plain vectors, changing them in place. Nothing here knows the
// owning primitive, so callers must mark themselves dirty after a change.
vector3<double>& at(points& p, unsigned index)
{
    if (index >= p.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return p[index];
}

const vector3<double>& at(const points& p, unsigned index)
{
    if (index >= p.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return p[index];
}

void remove_first(points& p, const vector3<double>& point)
{
    const auto it = std::find(p.begin(), p.end(), point);
    // No match leaves the list as it is; erasing end() would be undefined. Later duplicates of the
    // point stay.
    if (it != p.end())
        p.erase(it);
}

void scale(points& p, const vector3<double>& v)
{
    for (auto& q : p)
        q = vector3<double>(q.x * v.x, q.y * v.y, q.z * v.z);
}

void offset(points& p, const vector3<double>& v)
{
    for (auto& q : p)
        q = q + v;
}

points read(std::istream& is, const char* count_key)
{
    expect_word(count_key, is);
    // The count is an argument, so it is taken from the stream before read_points goes on to the
    // points.
    return record::read_points(is, record::read_count(is, count_key));
}

} // namespace primitives::point_list
