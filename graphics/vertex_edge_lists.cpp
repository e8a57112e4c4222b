// Per-vertex lists of incoming and outgoing half-edges, kept in flat arrays.
#include "graphics/vertex_edge_lists.h"

#include "graphics/indexedfaceset.h"

namespace {

// Counting sort of the half-edges by the vertex of corner (k + shift) mod 3:
// shift 1 gives the end of half-edge 3f + k, shift 0 its start.
void sort_by_corner(const indexedfaceset& mesh, std::uint32_t shift, std::vector<std::uint32_t>& start,
                    std::vector<std::uint32_t>& edges)
{
    const std::uint32_t nv = mesh.num_vertices();
    const std::uint32_t nf = mesh.num_faces();
    start.assign(static_cast<std::size_t>(nv) + 1, 0);
    edges.resize(3 * static_cast<std::size_t>(nf));
    for (const face& f : mesh.m_faces)
        for (const std::uint32_t v : f.m_vertex) {
            ZEL_ASSERT(v < nv);
            ++start[v + 1];
        }
    for (std::uint32_t v = 0; v < nv; ++v)
        start[v + 1] += start[v];
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::uint32_t f = 0; f < nf; ++f)
        for (std::uint32_t k = 0; k < 3; ++k)
            edges[fill[mesh.m_faces[f].m_vertex[(k + shift) % 3]]++] = 3 * f + k;
}

} // namespace

vertex_edge_lists::vertex_edge_lists(const indexedfaceset& mesh, bool with_outgoing)
{
    sort_by_corner(mesh, 1, m_in_start, m_in);
    if (with_outgoing)
        sort_by_corner(mesh, 0, m_out_start, m_out);
}
