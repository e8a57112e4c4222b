// Polyline primitive.
#include "graphics/primitives/polyline.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/point_list.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "util/zel_assert.h"

namespace primitives {

// Keeps a growing chain of points, excluded from shadows from construction on. Adding, clearing or
// fetching a point for writing marks the object dirty, and update_mesh hands the chain to the mesh
// builder. The record holds the base data followed by the counted points.
polyline::polyline()
{
    set_ignore_for_shadows(true);
}

polyline* polyline::clone() const
{
    return new polyline(*this);
}

boundingbox polyline::get_boundingbox() const
{
    // A default-constructed box, whatever points the chain has.
    return boundingbox();
}

void polyline::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string polyline::class_id() const
{
    return "polyline";
}

void polyline::add_point(const vector3<double>& p)
{
    m_points.push_back(p);
    set_dirty(true);
}

void polyline::clear()
{
    m_points.clear();
    set_dirty(true);
}

vector3<double>& polyline::operator[](unsigned index)
{
    ZEL_ASSERT(index < m_points.size());
    // Set before the caller writes through the reference, so a reference kept for later changes
    // does not mark the object again.
    set_dirty(true);
    return m_points[index];
}

const vector3<double>& polyline::operator[](unsigned index) const
{
    ZEL_ASSERT(index < m_points.size());
    return m_points[index];
}

void polyline::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_points(os, "numpoints", m_points, "  ");
}

void polyline::do_read(std::istream& is)
{
    basic_object::do_read(is);
    // The list read replaces the old chain.
    m_points = point_list::read(is, "numpoints");
}

void polyline::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
