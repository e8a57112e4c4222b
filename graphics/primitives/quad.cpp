// Quad primitive.
#include "graphics/primitives/quad.h"

#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"
#include "util/zel_assert.h"

#include <vector>

namespace primitives {

namespace {
// Keeps four corners and four texture coordinates, and names the corners for the text record.
// Writing and reading walk this one key table by corner index, so keys and corners stay matched in
// both directions. Changes through operator[] and set_texcoord mark the object dirty.
const char* const corner_keys[4] = {"p1", "p2", "p3", "p4"};
}

quad::quad()
{
    set_ignore_for_shadows(true);
}

quad* quad::clone() const
{
    return new quad(*this);
}

boundingbox quad::get_boundingbox() const
{
    // bounds_of is given a vector, so the fixed array is copied into a temporary one.
    return bounds_of(std::vector<vector3<double>>(m_corners.begin(), m_corners.end()));
}

void quad::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string quad::class_id() const
{
    return "quad";
}

vector3<double>& quad::operator[](unsigned index)
{
    ZEL_ASSERT(index < 4);
    set_dirty(true);
    return m_corners[index];
}

const vector3<double>& quad::operator[](unsigned index) const
{
    ZEL_ASSERT(index < 4);
    return m_corners[index];
}

void quad::set_texcoord(int index, const texcoord& t)
{
    // The index is signed here, hence the extra test against 0 that the unsigned operator[] does
    // not need.
    ZEL_ASSERT(index >= 0 && index < 4);
    m_texcoords[index] = t;
    set_dirty(true);
}

texcoord quad::get_texcoord(int index) const
{
    ZEL_ASSERT(index >= 0 && index < 4);
    return m_texcoords[index];
}

void quad::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    // Corners alone follow the base data; texture coordinates are not written, and do_read leaves
    // them unchanged.
    for (unsigned i = 0; i < 4; ++i)
        record::write_vector_line(os, corner_keys[i], m_corners[i]);
}

void quad::do_read(std::istream& is)
{
    basic_object::do_read(is);
    for (unsigned i = 0; i < 4; ++i) {
        expect_word(corner_keys[i], is);
        m_corners[i] = record::read_vector(is);
    }
}

void quad::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
