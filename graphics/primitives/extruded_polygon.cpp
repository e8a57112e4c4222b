// Extruded polygon primitive.
#include "graphics/primitives/extruded_polygon.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/point_list.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

// Adds a sweep to the inherited outline: an extrusion vector and a per-axis scaling that together
// place the far cap. Setters store their value and then mark the object dirty, and update_mesh
// hands the whole object to the mesh builder. The text record puts the outline first, then the two
// vectors.
extruded_polygon* extruded_polygon::clone() const
{
    return new extruded_polygon(*this);
}

void extruded_polygon::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string extruded_polygon::class_id() const
{
    return "extruded_polygon";
}

void extruded_polygon::scale_points(const vector3<double>& v)
{
    point_list::scale(m_points, v);
    set_dirty(true);
}

void extruded_polygon::offset_points(const vector3<double>& v)
{
    point_list::offset(m_points, v);
    set_dirty(true);
}

void extruded_polygon::copy_points(const extruded_polygon& other)
{
    m_points = other.m_points;
    set_dirty(true);
}

void extruded_polygon::set_extrusion(const vector3<double>& e)
{
    m_extrusion = e;
    set_dirty(true);
}

void extruded_polygon::set_extrusion_scaling(const vector3<double>& s)
{
    m_extrusion_scaling = s;
    set_dirty(true);
}

// Solves a·s + e = b for the extrusion e. With a = (1, 0, 0), b = (1, 5, 0) and s = (2, 2, 2), e
// is (-1, 5, 0): a lands on (1, 5, 0), and (2, 0, 0) lands on (3, 5, 0), twice as far from b as it
// was from a.
void extruded_polygon::set_scaled_extrusion(const vector3<double>& a, const vector3<double>& b,
                                            const vector3<double>& s)
{
    m_extrusion = b - vector3<double>(a.x * s.x, a.y * s.y, a.z * s.z);
    m_extrusion_scaling = s;
    set_dirty(true);
}

void extruded_polygon::do_write(std::ostream& os) const
{
    outline_object::do_write(os);
    // Both lines carry the same key, so order alone tells extrusion from scaling; do_read relies
    // on it.
    record::write_vector_line(os, "offset", m_extrusion);
    record::write_vector_line(os, "offset", m_extrusion_scaling);
}

void extruded_polygon::do_read(std::istream& is)
{
    outline_object::do_read(is);
    expect_word("offset", is);
    m_extrusion = record::read_vector(is);
    expect_word("offset", is);
    m_extrusion_scaling = record::read_vector(is);
}

void extruded_polygon::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
