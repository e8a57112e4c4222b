// Mesh primitive.
#include "graphics/primitives/mesh.h"

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/point_list.h"
#include "graphics/primitives/primitive_visitor.h"
#include "graphics/primitives/text_format.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace primitives {

// Collects vertices and index triples, which callers append or edit through iterators, and hands
// them to the mesh builder. Triangles refer to vertices by position, so reordering or dropping
// vertices changes what the triples mean. The text record lists vertices before triangles, because
// reading checks the indices against the vertex count.
mesh* mesh::clone() const
{
    return new mesh(*this);
}

boundingbox mesh::get_boundingbox() const
{
    return boundingbox();
}

void mesh::accept(primitive_visitor& v)
{
    v.visit(*this);
}

std::string mesh::class_id() const
{
    return "mesh";
}

unsigned mesh::add_vertex(const vector3<double>& v)
{
    m_vertices.push_back(v);
    set_dirty(true);
    return static_cast<unsigned>(m_vertices.size() - 1);
}

void mesh::add_triangle(unsigned a, unsigned b, unsigned c)
{
    m_triangles.emplace_back(a, b, c);
    set_dirty(true);
}

// Splits along the diagonal a–c, keeping the corner order in both halves: (0, 1, 2, 3) gives (0,
// 1, 2) and (0, 2, 3).
void mesh::add_quad(unsigned a, unsigned b, unsigned c, unsigned d)
{
    m_triangles.emplace_back(a, b, c);
    m_triangles.emplace_back(a, c, d);
    set_dirty(true);
}

void mesh::clear()
{
    m_vertices.clear();
    m_triangles.clear();
    set_dirty(true);
}

// Even a loop that just reads marks the object dirty when the mesh is non-const; go through a
// const reference to avoid that.
mesh::vertex_iterator mesh::vertices_begin()
{
    set_dirty(true);
    return m_vertices.begin();
}

mesh::vertex_iterator mesh::vertices_end()
{
    set_dirty(true);
    return m_vertices.end();
}

mesh::triangle_iterator mesh::triangles_begin()
{
    set_dirty(true);
    return m_triangles.begin();
}

mesh::triangle_iterator mesh::triangles_end()
{
    set_dirty(true);
    return m_triangles.end();
}

void mesh::do_write(std::ostream& os) const
{
    basic_object::do_write(os);
    record::write_points(os, "num_vertices", m_vertices, "    ");
    record::write_key(os, "num_triangles");
    os << m_triangles.size() << record::eol;
    for (const triangle& t : m_triangles)
        os << "    " << t.v[0] << ' ' << t.v[1] << ' ' << t.v[2] << record::eol;
}

void mesh::do_read(std::istream& is)
{
    basic_object::do_read(is);
    m_vertices = point_list::read(is, "num_vertices");
    expect_word("num_triangles", is);
    const std::size_t count = record::read_count(is, "num_triangles");
    // Taken from the vertices just read: with 4 of them, the valid indices are 0 to 3.
    const unsigned limit = static_cast<unsigned>(m_vertices.size());
    m_triangles.clear();
    // Caps the memory reserved on the word of the input; a larger count still works, as push_back
    // grows the vector.
    m_triangles.reserve(std::min<std::size_t>(count, 4096));
    for (std::size_t i = 0; i < count && is; ++i) {
        triangle t;
        for (unsigned& corner : t.v)
            corner = record::read_index(is, limit, "triangle vertex index");
        // A triple cut short by a stream failure is dropped, and the loop condition then ends the
        // reading.
        if (is)
            m_triangles.push_back(t);
    }
}

void mesh::update_mesh(indexedfaceset& m) const
{
    m.create_mesh(*this);
}

} // namespace primitives
