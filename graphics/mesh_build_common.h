// Steps shared by the mesh builders of the primitive kinds: the common finish
// of the solid builders, the outline triangulation and index checks.
#pragma once

#include "graphics/indexedfaceset.h"
#include "graphics/vector3.h"

#include <string>
#include <vector>

namespace primitives {
class basic_object;
}

namespace mesh_build {

struct finish_options
{
    bool smooth = false;            // smooth_mesh with the smoothing threshold
    bool backface_culling = true;   // false: no culling whatever the primitive says
    bool faces_from_styles = false; // keep the faces' brushes, pens and styles (custom meshes)
};

// Normals, half-edges and sharp edges, the visible-edge threshold, the display
// flags, the primitive's brush, pen and standard style on every face, texture
// coordinates and tangent space, and smoothing when asked.
void finish_solid(indexedfaceset& m, const primitives::basic_object& o, const finish_options& opt);

// Triangles of a plane outline as index triples into the points: the plane
// normal is estimated from three points at least 0.1 apart, the points are
// projected onto the plane of the two other axes and triangulated. Fewer than
// three points give none. Throws std::runtime_error for an outline that cannot
// be cut.
std::vector<unsigned> triangulate_outline(const std::vector<vector3<double>>& points);
// The plane normal estimate of triangulate_outline; (0, 1, 0) when no three
// points lie 0.1 apart.
vector3<double> estimate_normal(const std::vector<vector3<double>>& points);

// Empties the face set's vertices, faces, half-edges, lines, texture
// coordinates and styles (normals and flags stay).
void clear_geometry(indexedfaceset& m);

// Throws std::out_of_range naming what when a face corner is not below the vertex count.
void check_corners(const unsigned (&corners)[3], unsigned vertex_count, const std::string& what,
                   std::size_t face);

} // namespace mesh_build
