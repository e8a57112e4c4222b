// For each vertex of a face set, the half-edges that end at it (and, when
// asked for, those that start at it), in ascending order: half-edge 3f + k
// runs from corner k to corner (k + 1) mod 3 of face f.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class indexedfaceset;

class vertex_edge_lists
{
public:
    // From the faces alone; the half-edges themselves need not be built.
    explicit vertex_edge_lists(const indexedfaceset& mesh, bool with_outgoing = false);

    std::span<const std::uint32_t> edges_ending_at(std::uint32_t vertex) const
    {
        return {m_in.data() + m_in_start[vertex], m_in.data() + m_in_start[vertex + 1]};
    }
    // Only with_outgoing.
    std::span<const std::uint32_t> edges_starting_at(std::uint32_t vertex) const
    {
        return {m_out.data() + m_out_start[vertex], m_out.data() + m_out_start[vertex + 1]};
    }

private:
    // Per vertex the first entry of its list; one more at the end.
    std::vector<std::uint32_t> m_in_start, m_out_start;
    std::vector<std::uint32_t> m_in, m_out;
};
