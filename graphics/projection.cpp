// Projection and unprojection along the chain world → view → clip → device → window.
#include "graphics/projection.h"

using M4 = matrix<double, 4>;
using V3 = vector3<double>;

// Each conversion fetches a matrix from the camera, the projector or both and applies it to a
// point, or applies its inverse for the way back. The matrices are computed anew on each call, so
// a loop over many points does better to fetch the product once.
M4 calc_transformation_matrix(const camera& cam, const projector& proj)
{
    M4 p, c;
    proj.get_matrix(p);
    cam.get_matrix(c);
    // The right factor acts first: world to camera, then camera to window.
    return p * c;
}

V3 project(const V3& v, const camera& cam, const projector& proj)
{
    return transform_vector(calc_transformation_matrix(cam, proj), v);
}

V3 unproject(const V3& v, const camera& cam, const projector& proj)
{
    return transform_vector(inverse(calc_transformation_matrix(cam, proj)), v);
}

V3 unproject(int x, int y, const camera& cam, const projector& proj)
{
    // Depth 1 is the far plane.
    return unproject(V3(x, y, 1.0), cam, proj);
}

V3 worldspace2camera(const V3& v, const camera& cam)
{
    M4 m;
    cam.get_matrix(m);
    return transform_vector(m, v);
}

V3 camera2worldspace(const V3& v, const camera& cam)
{
    M4 m;
    cam.get_matrix(m);
    return transform_vector(inverse(m), v);
}

V3 camera2screen(const V3& v, const projector& proj)
{
    M4 m;
    proj.get_matrix(m);
    return transform_vector(m, v);
}

V3 screen2camera(const V3& v, const projector& proj)
{
    M4 m;
    proj.get_matrix(m);
    return transform_vector(inverse(m), v);
}

camera transform(const camera& cam, const M4& m)
{
    // Directions use the 3x3 part only, so a translation in m moves the position but does not bend
    // the view.
    return camera(transform_vector(m, cam.get_position()), transform_vector_3x3(m, cam.get_direction()),
                  transform_vector_3x3(m, cam.get_updir()));
}

bool equal_cam_dirs(const V3& a, const V3& b)
{
    // Lengths count too: parallel vectors of different length are not equal.
    return (a - b).length() < 1e-6;
}
