// Per-vertex lists of incoming half-edges, kept in one flat array.
#include "graphics/vertex_edge_lists.h"

#include "graphics/indexedfaceset.h"

vertex_edge_lists::vertex_edge_lists(const indexedfaceset& mesh)
    : m_start(static_cast<std::size_t>(mesh.num_vertices()) + 1, 0),
      m_edges(3 * static_cast<std::size_t>(mesh.num_faces()))
{
    const std::uint32_t nv = mesh.num_vertices();
    const std::uint32_t nf = mesh.num_faces();
    for (std::uint32_t f = 0; f < nf; ++f)
        for (const std::uint32_t v : mesh.m_faces[f].m_vertex) {
            ZEL_ASSERT(v < nv);
            ++m_start[v + 1];
        }
    for (std::uint32_t v = 0; v < nv; ++v)
        m_start[v + 1] += m_start[v];
    std::vector<std::uint32_t> fill(m_start.begin(), m_start.end() - 1);
    for (std::uint32_t f = 0; f < nf; ++f)
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t end = mesh.m_faces[f].m_vertex[(k + 1) % 3];
            m_edges[fill[end]++] = 3 * f + k;
        }
}
