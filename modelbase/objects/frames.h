// Coordinate frames of objects: turning about the vertical axis (local (x, z)
// turned by θ degrees gives (x cos θ + z sin θ, −x sin θ + z cos θ), exact
// at multiples of 90 degrees), points between two objects' frames, global
// rotations and sizes with negative components.
#pragma once

#include "graphics/matrix.h"
#include "graphics/vector3.h"

namespace zel {

class object;

// p turned by the angle about +y.
vector3<double> turn_about_y(const vector3<double>& p, double degrees);

// T(position)·R_y(degrees): a point p turned about +y, then moved.
matrix<double, 4> turn_and_move_matrix(const vector3<double>& position, double degrees);
// Object coordinates to world coordinates (the frame chain's matrices).
matrix<double, 4> object_to_world_matrix(const object& o);

// The point given in from's frame, in to's frame; a null object stands for the world.
vector3<double> transform_coords(const vector3<double>& point, const object* from, const object* to);
vector3<int> transform_coords(const vector3<int>& point, const object* from, const object* to);

// The object's rotation in the world: the sum over its frame chain, within (-180, 180].
double get_global_rotation(const object& o);
// mod_angle of the difference of the global rotations, rounded to a whole
// degree: 0 when both face the same way.
int global_rounded_rotation_diff(const object& a, const object& b);

// Makes every negative size component positive and moves the position (in the
// object's parent frame, turned by the object's rotation) by the negative part,
// so the same box is described. Answers that offset in the object's own axes.
// o may be null (no rotation).
vector3<int> correct_for_negative_size(vector3<int>& position, vector3<int>& size, const object* o);

} // namespace zel
