// Model matrices of primitives and point conversion between spaces.
#include "graphics/primitives/transformation.h"

#include "graphics/primitives/basic_object.h"

namespace primitives {

namespace {

// T·R of one primitive. A zero axis or a zero angle is no rotation (a zero
// axis would give a matrix of NaNs).
matrix<double, 4> local_matrix(const basic_object& o)
{
    matrix<double, 4> t, r;
    const vector3<double>& p = o.get_position();
    make_translation_matrix(t, p.x, p.y, p.z);
    const auto [axis, angle] = o.get_orientation();
    if (angle != 0.0 && axis.length_squared() > 0.0)
        make_rotation_matrix(r, angle, axis.x, axis.y, axis.z);
    else
        make_translation_matrix(r, 0.0, 0.0, 0.0);
    return t * r;
}

} // namespace

matrix<double, 4> calc_transformation_matrix(const basic_object& o)
{
    matrix<double, 4> m = local_matrix(o);
    for (const basic_object* p = o.get_parent(); p; p = p->get_parent())
        m = local_matrix(*p) * m;
    return m;
}

vector3<double> objectspace_to_worldspace(const vector3<double>& p, const basic_object& o)
{
    return transform_vector(calc_transformation_matrix(o), p);
}

vector3<double> worldspace_to_objectspace(const vector3<double>& p, const basic_object& o)
{
    return transform_vector(inverse(calc_transformation_matrix(o)), p);
}

} // namespace primitives
