// Mesh primitive: a free triangle mesh of vertices and index triples.
#pragma once

#include "graphics/primitives/basic_object.h"

namespace primitives {

class mesh : public basic_object
{
public:
    // Three vertex indices, a corner each, in the order given.
    struct triangle
    {
        triangle() = default;
        triangle(unsigned a, unsigned b, unsigned c) : v{a, b, c} {}
        unsigned v[3] = {0, 0, 0};
        friend bool operator==(const triangle& x, const triangle& y)
        {
            return x.v[0] == y.v[0] && x.v[1] == y.v[1] && x.v[2] == y.v[2];
        }
    };
    using vertex_iterator = std::vector<vector3<double>>::iterator;
    using const_vertex_iterator = std::vector<vector3<double>>::const_iterator;
    using triangle_iterator = std::vector<triangle>::iterator;
    using const_triangle_iterator = std::vector<triangle>::const_iterator;

    mesh() = default;

    mesh* clone() const override;
    boundingbox get_boundingbox() const override;
    void accept(primitive_visitor& v) override;
    std::string class_id() const override;

    // Returns the index of the new vertex.
    unsigned add_vertex(const vector3<double>& v);
    // Indices are checked when the mesh is built.
    void add_triangle(unsigned a, unsigned b, unsigned c);
    // The triangles (a, b, c) and (a, c, d).
    void add_quad(unsigned a, unsigned b, unsigned c, unsigned d);
    void clear();
    // The non-const forms mark dirty: the caller may change the elements.
    vertex_iterator vertices_begin();
    vertex_iterator vertices_end();
    const_vertex_iterator vertices_begin() const { return m_vertices.begin(); }
    const_vertex_iterator vertices_end() const { return m_vertices.end(); }
    triangle_iterator triangles_begin();
    triangle_iterator triangles_end();
    const_triangle_iterator triangles_begin() const { return m_triangles.begin(); }
    const_triangle_iterator triangles_end() const { return m_triangles.end(); }
    unsigned vertices_size() const { return static_cast<unsigned>(m_vertices.size()); }
    unsigned triangles_size() const { return static_cast<unsigned>(m_triangles.size()); }

protected:
    // The counted lists "vertices" and "triangles"; triangle indices must be
    // below the vertex count.
    void do_read(std::istream& is) override;
    void do_write(std::ostream& os) const override;
    void update_mesh(indexedfaceset& m) const override;

private:
    std::vector<vector3<double>> m_vertices;
    std::vector<triangle> m_triangles;
};

} // namespace primitives
