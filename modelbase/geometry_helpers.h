// Plain geometry helpers of the model: lengths are int tenths of a
// millimetre, angles are degrees. A plan point (x, y) stands for the room
// point (x, 0, y); turning by an angle follows the objects' rotation about
// the vertical axis, so the plan direction (1, 0) turned by a has the
// global angle a.
#pragma once

#include "graphics/plan_vector.h"
#include "graphics/vector3.h"

// Rounds a length to a whole millimetre, half away from zero, and keeps it in
// tenths of a millimetre: 12345 gives 12350, 12344 gives 12340, -12345 gives -12350.
int to_mm(int length);

// The same angle in degrees within (-180, 180]: 540 gives 180, -190 gives 170.
double mod_angle(double degrees);

// Whether the two directions are parallel (the same or opposite sense);
// false when either has no length.
bool are_parallel_vects(const vector3<double>& a, const vector3<double>& b);

// Each component rounded half away from zero (not-a-number gives 0; values
// beyond int are held at its limits).
vector3<int> round_vector(const vector3<double>& v);
// Each component rounded to a whole millimetre, half away from zero, still in tenths.
vector3<int> round_vector_to_mm(const vector3<double>& v);

// The room point (x, 0, y) of a plan point, and the plan point (x, z) of a room point.
vector3<double> expand(const geometry::vector<double, 2>& plan);
geometry::vector<double, 2> flatten(const vector3<double>& v);

// (x cos a + y sin a, -x sin a + y cos a) for a in degrees.
geometry::vector<double, 2> rotate(const geometry::vector<double, 2>& p, double degrees);

// A half line from an origin in a direction (kept as given).
class ray
{
public:
    ray() = default;
    ray(const vector3<double>& origin, const vector3<double>& direction)
        : m_origin(origin), m_direction(direction)
    {
    }
    const vector3<double>& get_origin() const { return m_origin; }
    const vector3<double>& get_direction() const { return m_direction; }

private:
    vector3<double> m_origin;
    vector3<double> m_direction;
};
