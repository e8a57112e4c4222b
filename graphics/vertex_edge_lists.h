// For each vertex of a face set, the half-edges that end at it, in face order:
// half-edge 3f + k runs from corner k to corner (k + 1) mod 3 of face f.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class indexedfaceset;

class vertex_edge_lists
{
public:
    // From the faces alone; the half-edges themselves need not be built.
    explicit vertex_edge_lists(const indexedfaceset& mesh);

    std::span<const std::uint32_t> edges_ending_at(std::uint32_t vertex) const
    {
        return {m_edges.data() + m_start[vertex], m_edges.data() + m_start[vertex + 1]};
    }

private:
    std::vector<std::uint32_t> m_start; // per vertex, the first entry in m_edges; one more at the end
    std::vector<std::uint32_t> m_edges;
};
