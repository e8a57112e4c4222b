// Box primitive.
#include "graphics/primitives/box.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

// Implements a box whose three extents live in one vector. The setters store a value and mark the
// primitive dirty, so the next get_mesh rebuilds through update_mesh. The text record holds the
// extents after the base keys as width, height and depth, and reading expects exactly that order.
box::box(double width, double height, double depth) : m_size(width, height, depth) {}

box* box::clone() const
{
    return new box(*this);
}

boundingbox box::get_boundingbox() const
{
    // One corner sits at the origin, so the centre is half the size: extents 2, 4, 6 give centre
    // (1, 2, 3).
    return boundingbox(m_size * 0.5, m_size.x, m_size.y, m_size.z);
}

void box::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string box::class_id() const
{
    return "box";
}

void box::set_width(double w)
{
    m_size.x = w;
    set_dirty(true);
}

void box::set_height(double h)
{
    m_size.y = h;
    set_dirty(true);
}

void box::set_depth(double d)
{
    m_size.z = d;
    set_dirty(true);
}

void box::set_size(const vector3<double>& size)
{
    m_size = size;
    set_dirty(true);
}

void box::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "width", m_size.x);
    record::write_number_line(os, "height", m_size.y);
    record::write_number_line(os, "depth", m_size.z);
}

void box::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("width", is);
    m_size.x = record::read_number(is);
    expect_word("height", is);
    m_size.y = record::read_number(is);
    expect_word("depth", is);
    m_size.z = record::read_number(is);
}

void box::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
