// Crosshair primitive.
#include "graphics/primitives/crosshair.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

namespace primitives {

// Implements a crosshair described by a single size, which goes into the text record after the
// base keys and into the mesh through create_mesh. Changing the size marks the mesh dirty.
crosshair::crosshair()
{
    set_ignore_for_shadows(true);
}

crosshair* crosshair::clone() const
{
    return new crosshair(*this);
}

void crosshair::accept(primitive_visitor& v)
{
    // The cast selects the basic_object overload of visit. Unlike basic_object::accept, no dirty
    // mark follows, so a visit keeps the cached mesh.
    v.visit(static_cast<basic_object&>(*this));
}

std::string crosshair::class_id() const
{
    return "crosshair";
}

void crosshair::set_size(double s)
{
    m_size = s;
    set_dirty(true);
}

void crosshair::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "size", m_size);
}

void crosshair::do_read(std::istream& is)
{
    basic_object::do_read(is);
    expect_word("size", is);
    m_size = record::read_number(is);
}

void crosshair::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
