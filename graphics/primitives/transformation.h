// Model matrix of a primitive (its rotation, then its translation, then its
// parents' transforms) and point conversion between object and world space.
#pragma once

#include "graphics/matrix.h"
#include "graphics/vector3.h"

namespace primitives {

class basic_object;

// A point p of o's object space lies at M·p in world space.
matrix<double, 4> calc_transformation_matrix(const basic_object& o);
vector3<double> objectspace_to_worldspace(const vector3<double>& p, const basic_object& o);
// Throws EMatrix when the model matrix cannot be inverted.
vector3<double> worldspace_to_objectspace(const vector3<double>& p, const basic_object& o);

} // namespace primitives
