// Line primitive.
#include "graphics/primitives/line.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "util/zel_assert.h"

namespace primitives {

// Keeps two end points that callers change through operator[], and writes and reads them as
// "point1" and "point2" after the base record. The default constructor turns shadows off, while
// the two-point constructor leaves the base setting alone.
line::line()
{
    set_ignore_for_shadows(true);
}

line::line(const vector3<double>& p1, const vector3<double>& p2) : m_points{p1, p2} {}

line* line::clone() const
{
    return new line(*this);
}

boundingbox line::get_boundingbox() const
{
    // A default-constructed box: the end points do not enter into it.
    return boundingbox();
}

void line::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string line::class_id() const
{
    return "line";
}

vector3<double>& line::operator[](unsigned index)
{
    ZEL_ASSERT(index < 2);
    // Marked when the reference is handed out, as a later write through it cannot be noticed;
    // fetch the reference again for a later change.
    set_dirty(true);
    return m_points[index];
}

const vector3<double>& line::operator[](unsigned index) const
{
    ZEL_ASSERT(index < 2);
    return m_points[index];
}

void line::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_vector_line(os, "point1", m_points[0]);
    record::write_vector_line(os, "point2", m_points[1]);
}

void line::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("point1", is);
    m_points[0] = record::read_vector(is);
    expect_word("point2", is);
    m_points[1] = record::read_vector(is);
}

void line::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
