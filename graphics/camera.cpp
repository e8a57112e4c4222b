// camera: position, unit direction and up direction, view matrix.
#include "graphics/camera.h"

// These vectors already have unit length, so nothing is normalized here.
camera::camera() : m_position(0, 0, 0), m_direction(0, 0, -1), m_updir(0, 1, 0), m_scene_rotation(0.0) {}

camera::camera(const vector3<double>& position, const vector3<double>& direction)
    : camera(position, direction, vector3<double>(0, 1, 0))
{
}

camera::camera(const vector3<double>& position, const vector3<double>& direction,
               const vector3<double>& updir)
    : m_position(position), m_direction(direction), m_updir(updir), m_scene_rotation(0.0)
{
    m_direction.normalize();
    m_updir.normalize();
}

void camera::set_direction(const vector3<double>& d)
{
    m_direction = d;
    m_direction.normalize();
}

void camera::set_updir(const vector3<double>& u)
{
    m_updir = u;
    m_updir.normalize();
}

void camera::look_at(const vector3<double>& target)
{
    // Uses the current position, so set_position() has to come first; moving the camera later does
    // not turn it back to the target. The target must differ from the position, or there is no
    // direction to normalize.
    set_direction(target - m_position);
}

void camera::get_matrix(matrix<double, 4>& m) const
{
    // The scene rotation does not enter the matrix.
    calc_view_matrix(m_position, m_direction, m_updir, m);
}

bool operator==(const camera& a, const camera& b)
{
    return a.m_position == b.m_position && a.m_direction == b.m_direction && a.m_updir == b.m_updir;
}
