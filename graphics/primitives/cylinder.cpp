// Cylinder primitive.
#include "graphics/primitives/cylinder.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

#include <limits>

namespace primitives {

cylinder::cylinder(double height, double radius, unsigned number_of_divisions)
    : m_height(height), m_radius(radius), m_number_of_divisions(number_of_divisions)
{
}

cylinder* cylinder::clone() const
{
    return new cylinder(*this);
}

boundingbox cylinder::get_boundingbox() const
{
    return boundingbox(vector3<double>(0.0, m_height / 2.0, 0.0), 2.0 * m_radius, m_height, 2.0 * m_radius);
}

void cylinder::accept(primitive_visitor& v)
{
    v.visit(*this);
    set_dirty(true);
}

std::string cylinder::class_id() const
{
    return "cylinder";
}

void cylinder::set_height(double h)
{
    m_height = h;
    set_dirty(true);
}

void cylinder::set_radius(double r)
{
    m_radius = r;
    set_dirty(true);
}

void cylinder::set_number_of_divisions(double n)
{
    constexpr double largest = std::numeric_limits<unsigned>::max();
    if (!(n >= 0.0)) // negative or NaN
        m_number_of_divisions = 0;
    else if (n >= largest)
        m_number_of_divisions = std::numeric_limits<unsigned>::max();
    else
        m_number_of_divisions = static_cast<unsigned>(n);
    set_dirty(true);
}

void cylinder::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "height", m_height);
    record::write_number_line(os, "radius", m_radius);
}

void cylinder::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("height", is);
    m_height = record::read_number(is);
    expect_word("radius", is);
    m_radius = record::read_number(is);
}

void cylinder::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
