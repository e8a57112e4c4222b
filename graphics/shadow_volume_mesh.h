// Builds the mesh of a shadow volume from the mesh of the primitive that casts
// the shadow and the light position in that primitive's object space.
#pragma once

#include "graphics/vector3.h"

class indexedfaceset;

// Fills out (a new, empty face set) with the open band of quads that runs from
// each silhouette edge of mesh, as seen from light, to 100000 units beyond it:
// one style "std" in red, normals, half-edges, box texture coordinates and
// tangents. mesh must have its normals and half-edges built.
void build_silhouette_volume(const indexedfaceset& mesh, const vector3<double>& light, indexedfaceset& out);
