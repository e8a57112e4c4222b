// Cone primitive.
#include "graphics/primitives/cone.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

cone::cone(double height, double radius) : m_height(height), m_radius(radius) {}

cone* cone::clone() const
{
    return new cone(*this);
}

boundingbox cone::get_boundingbox() const
{
    return boundingbox(vector3<double>(0.0, m_height / 2.0, 0.0), 2.0 * m_radius, m_height, 2.0 * m_radius);
}

void cone::accept(primitive_visitor& v)
{
    v.visit(*this);
    set_dirty(true);
}

std::string cone::class_id() const
{
    return "cone";
}

void cone::set_height(double h)
{
    m_height = h;
    set_dirty(true);
}

void cone::set_radius(double r)
{
    m_radius = r;
    set_dirty(true);
}

void cone::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "height", m_height);
    record::write_number_line(os, "radius", m_radius);
}

void cone::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("height", is);
    m_height = record::read_number(is);
    expect_word("radius", is);
    m_radius = record::read_number(is);
}

void cone::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
