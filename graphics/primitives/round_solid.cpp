// Height and radius of the cylinder and the cone.
#include "graphics/primitives/round_solid.h"

#include "graphics/primitives/text_format.h"

namespace primitives {

// Height and radius define the bounding box, mark the object dirty when set, and are stored in
// text records after the base keys.
boundingbox round_solid::get_boundingbox() const
{
    // With height 1 and radius 0.5 the centre is (0, 0.5, 0) and the extents are 1, 1, 1.
    return boundingbox(vector3<double>(0.0, m_height / 2.0, 0.0), 2.0 * m_radius, m_height, 2.0 * m_radius);
}

void round_solid::set_height(double h)
{
    m_height = h;
    set_dirty(true);
}

void round_solid::set_radius(double r)
{
    m_radius = r;
    set_dirty(true);
}

void round_solid::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_number_line(os, "height", m_height);
    record::write_number_line(os, "radius", m_radius);
}

void round_solid::do_read(std::istream& is)
{
    basic_object::do_read(is);
    // expect_word accepts no other key here, so this order must stay that of do_write.
    expect_word("height", is);
    m_height = record::read_number(is);
    expect_word("radius", is);
    m_radius = record::read_number(is);
}

} // namespace primitives
