// Outline operations of the polygon and the extruded polygon.
#include "graphics/primitives/outline_object.h"

#include "graphics/primitives/point_list.h"
#include "graphics/primitives/text_format.h"

#include <algorithm>

namespace primitives {

// Keeps an ordered list of points for derived shapes, which reach it directly as m_points. Changes
// through the public methods mark the object dirty, and the bounding box is computed from the
// points at each call. Element access and record reading are delegated to point_list.
boundingbox outline_object::get_boundingbox() const
{
    return bounds_of(m_points);
}

void outline_object::add_point(const vector3<double>& p)
{
    m_points.push_back(p);
    set_dirty(true);
}

void outline_object::remove_point(const vector3<double>& p)
{
    point_list::remove_first(m_points, p);
    set_dirty(true);
}

void outline_object::reverse_points()
{
    std::reverse(m_points.begin(), m_points.end());
    set_dirty(true);
}

void outline_object::clear()
{
    m_points.clear();
    set_dirty(true);
}

vector3<double>& outline_object::operator[](unsigned index)
{
    // The checked access comes first, so a bad index throws before the object is marked dirty.
    vector3<double>& p = point_list::at(m_points, index);
    set_dirty(true);
    return p;
}

const vector3<double>& outline_object::operator[](unsigned index) const
{
    return point_list::at(m_points, index);
}

void outline_object::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_points(os, "numpoints", m_points, "  ");
}

void outline_object::do_read(std::istream& is)
{
    basic_object::do_read(is);
    // Replaces the previous outline instead of appending to it.
    m_points = point_list::read(is, "numpoints");
}

} // namespace primitives
