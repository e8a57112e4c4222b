// Projectors: viewport and clip distances, orthographic and perspective kinds.
#include "graphics/projector.h"

// The base class combines its viewport matrix with the projection matrix that a derived kind
// supplies through a virtual call. Clip distances live in the base and are read each time a
// projection matrix is computed, so changing them takes effect at the next get_matrix. The derived
// kinds add their own volume parameters and the direction towards the viewer.
projector::~projector() = default;

void projector::set_viewport(double x, double y, double width, double height)
{
    m_vp_x = x;
    m_vp_y = y;
    m_vp_width = width;
    m_vp_height = height;
}

void projector::get_viewport(double& x, double& y, double& width, double& height) const
{
    x = m_vp_x;
    y = m_vp_y;
    width = m_vp_width;
    height = m_vp_height;
}

void projector::get_viewport_matrix(matrix<double, 4>& m) const
{
    calc_viewport_matrix(m_vp_x, m_vp_y, m_vp_width, m_vp_height, m);
}

void projector::get_matrix(matrix<double, 4>& m) const
{
    matrix<double, 4> viewport, projection;
    get_viewport_matrix(viewport);
    // Virtual call: the derived kind decides the projection here.
    get_projection_matrix(projection);
    // The projection acts first, then the viewport scales the result to the window; swapping the
    // factors would give wrong coordinates.
    m = viewport * projection;
}

namespace {

vector3<double> towards_eye(const vector3<double>& point, const camera& cam)
{
    // From the point to the eye: an eye at (0, 0, 5) and a point at (0, 0, 2) give (0, 0, 3),
    // normalised to (0, 0, 1).
    vector3<double> v = cam.get_position() - point;
    v.normalize();
    return v;
}

} // namespace

orthographic_projector::orthographic_projector(double width, double height, double near, double far)
{
    // The viewport keeps its default of 800 by 600 until set_viewport is called.
    set_ortho_params(width, height, near, far);
}

orthographic_projector::~orthographic_projector() = default;

orthographic_projector* orthographic_projector::clone() const
{
    return new orthographic_projector(*this);
}

void orthographic_projector::get_projection_matrix(matrix<double, 4>& m) const
{
    // The bounds go in as left, right, bottom, top, while the fields are declared with top before
    // bottom.
    calc_ortho_matrix(m_left, m_right, m_bottom, m_top, get_nearplane_distance(), get_farplane_distance(), m);
}

vector3<double> orthographic_projector::get_viewvector(const vector3<double>&, const camera& cam) const
{
    // Parallel projection has one view direction for all points. The vector is not normalised
    // here, so its length is that of the camera's direction.
    return -cam.get_direction();
}

void orthographic_projector::set_ortho_params(double width, double height, double near, double far)
{
    // Width 4 and height 3 give -2 to 2 and -1.5 to 1.5, the same volume as the field defaults.
    set_ortho_params(-width / 2.0, width / 2.0, -height / 2.0, height / 2.0, near, far);
}

void orthographic_projector::set_ortho_params(double left, double right, double bottom, double top, double near,
                                              double far)
{
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    set_nearplane_distance(near);
    set_farplane_distance(far);
}

perspective_projector::perspective_projector(double hfov, double aspect, double near, double far)
{
    set_perspective_params(hfov, aspect, near, far);
}

perspective_projector::~perspective_projector() = default;

perspective_projector* perspective_projector::clone() const
{
    return new perspective_projector(*this);
}

void perspective_projector::get_projection_matrix(matrix<double, 4>& m) const
{
    // The aspect ratio is a separate field that set_viewport does not touch, so a window with new
    // proportions needs set_aspect_ratio as well.
    calc_perspective_matrix(m_hfov, m_aspect, get_nearplane_distance(), get_farplane_distance(), m);
}

vector3<double> perspective_projector::get_viewvector(const vector3<double>& point, const camera& cam) const
{
    return towards_eye(point, cam);
}

void perspective_projector::set_perspective_params(double hfov, double aspect, double near, double far)
{
    // Stored in degrees as given; no range is checked.
    m_hfov = hfov;
    m_aspect = aspect;
    set_nearplane_distance(near);
    set_farplane_distance(far);
}

persp_projector_ex::persp_projector_ex(double left, double right, double bottom, double top, double near,
                                       double far)
{
    set_perspective_params(left, right, bottom, top, near, far);
}

persp_projector_ex::~persp_projector_ex() = default;

persp_projector_ex* persp_projector_ex::clone() const
{
    return new persp_projector_ex(*this);
}

void persp_projector_ex::get_projection_matrix(matrix<double, 4>& m) const
{
    // The bounds are distances at the near plane, so moving that plane alone changes the opening
    // angle: with right = 1, the half angle is 45 degrees at near 1 but about 26.6 at near 2.
    calc_perspective_matrix(m_left, m_right, m_bottom, m_top, get_nearplane_distance(), get_farplane_distance(),
                            m);
}

vector3<double> persp_projector_ex::get_viewvector(const vector3<double>& point, const camera& cam) const
{
    // The direction depends only on the eye and the point, so an off-centre frustum does not
    // change it.
    return towards_eye(point, cam);
}

void persp_projector_ex::set_perspective_params(double left, double right, double bottom, double top,
                                                double near, double far)
{
    m_left = left;
    m_right = right;
    m_bottom = bottom;
    m_top = top;
    // The clip distances are private to the base and go through its setters.
    set_nearplane_distance(near);
    set_farplane_distance(far);
}
