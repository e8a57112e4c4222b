// The half-edge twin linking and the normal smoothing of a face set written
// literally, step by step as they are defined, without any speed-up; the
// library's must give the same links and the same bits.
#pragma once

#include "graphics/indexedfaceset.h"

class camera;
class projector;

#include <cstdint>
#include <vector>

namespace reference {

// Per half-edge 3f + k the index of its twin, or −1 for a border edge.
std::vector<std::int64_t> halfedge_twins(const indexedfaceset& m);

// The corner normals, tangents and bitangents smooth_mesh(angle) gives, from
// the faces' normals and tangent frames.
struct smoothed
{
    std::vector<vector3<double>> normals, tangents, bitangents;
};
smoothed smooth(const indexedfaceset& m, double angle);

// The drawn bit of every half-edge after determine_visible_edges, from its
// bits before and the face normals.
std::vector<bool> visible_edges(const indexedfaceset& m, const camera& cam, const projector& proj,
                                double angle);

} // namespace reference
