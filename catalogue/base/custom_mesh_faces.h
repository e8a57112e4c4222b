// The faces of catalogue parts shaped as extrusions or lofts of a profile: the
// part writes the vertices of its custom primitive ring by ring (every ring
// the same number of vertices in the same order), then adds the side faces
// between two rings and the caps that close the first and the last ring.
// Both functions only append faces and add no vertex; the caller gives rings
// that exist in the vertex list.
#pragma once

namespace primitives {
class custom;
}

namespace zel {

// Two triangles per edge of the closed rings that start at vertex ring_a and
// ring_b, for i = 0 .. count - 1 with n = (i + 1) mod count:
// (a_i, a_n, b_i), (a_n, b_n, b_i); reversed: (a_i, b_i, a_n), (a_n, b_i, b_n).
void add_side_faces(primitives::custom& prim, unsigned ring_a, unsigned ring_b, unsigned count,
                    bool reversed);

// The triangles that fill the polygon of the count vertices from first on,
// triangulated in its projection onto the x-y plane of the mesh (z ignored),
// with the ring's own winding; reversed swaps the last two corners of every
// triangle. The first cap of an extrusion is added reversed, the last not.
// The ring must be simple in that projection; a vertex index beyond the
// vertex list throws std::out_of_range.
void add_cap_faces(primitives::custom& prim, unsigned first, unsigned count, bool reversed);

} // namespace zel
