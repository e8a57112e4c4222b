// halfedge: one directed edge of one triangle of an indexedfaceset, linked to
// the next and previous edge of its face and to the opposite edge of the
// neighbouring face (its twin).
#pragma once

#include <cstdint>

struct face;

struct halfedge
{
    // Bit of m_flags: the edge is drawn (sharp, border or silhouette).
    static constexpr std::uint32_t drawn = 1;

    std::uint32_t m_vertex = 0;        // vertex where the edge starts
    face* m_face = nullptr;            // the face it borders
    halfedge* m_next = nullptr;        // next edge around the same face
    halfedge* m_prev = nullptr;        // previous edge around the same face
    halfedge* m_twinedge = nullptr;    // opposite edge of the neighbour; null on a border
    std::uint32_t m_flags = 0;

    bool is_drawn() const { return (m_flags & drawn) != 0; }
    void set_drawn(bool on) { m_flags = on ? (m_flags | drawn) : (m_flags & ~drawn); }
    // Links this edge and twin both ways; both must be without a twin.
    void link_twin(halfedge* twin);
};
