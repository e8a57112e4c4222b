// Billboard primitive.
#include "graphics/primitives/billboard.h"

#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

// Implements a rectangle that has a size but no triangles. Width and height feed the bounding box
// and the text record, where they follow the base keys and are read back in the same order they
// were written.
billboard::billboard()
{
    set_ignore_for_shadows(true);
}

billboard* billboard::clone() const
{
    return new billboard(*this);
}

boundingbox billboard::get_boundingbox() const
{
    return boundingbox(m_width, m_height, 0.0);
}

void billboard::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string billboard::class_id() const
{
    return "billboard";
}

void billboard::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "width", m_width);
    record::write_number_line(os, "height", m_height);
}

void billboard::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("width", is);
    m_width = record::read_number(is);
    expect_word("height", is);
    m_height = record::read_number(is);
}

// Leaves the face set as it was passed in, so the size never reaches a mesh.
void billboard::update_mesh(indexedfaceset&) const {}

} // namespace primitives
