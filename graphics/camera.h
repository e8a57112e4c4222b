// camera: where the eye is and where it looks (direction and up direction kept
// at unit length), and the view matrix it makes.
#pragma once

#include "graphics/matrix.h"
#include "graphics/vector3.h"

class camera
{
public:
    camera();
    camera(const vector3<double>& position, const vector3<double>& direction);
    camera(const vector3<double>& position, const vector3<double>& direction, const vector3<double>& updir);

    void set_position(const vector3<double>& p) { m_position = p; }
    void set_direction(const vector3<double>& d);
    void set_updir(const vector3<double>& u);
    void set_scene_rotation(double angle) { m_scene_rotation = angle; }
    const vector3<double>& get_position() const { return m_position; }
    const vector3<double>& get_direction() const { return m_direction; }
    const vector3<double>& get_updir() const { return m_updir; }
    double get_scene_rotation() const { return m_scene_rotation; }

    // Turns the camera towards target.
    void look_at(const vector3<double>& target);
    void get_matrix(matrix<double, 4>& m) const;

    // Position, direction and up direction; the scene rotation is not compared.
    friend bool operator==(const camera& a, const camera& b);
    friend bool operator!=(const camera& a, const camera& b) { return !(a == b); }

private:
    vector3<double> m_position;
    vector3<double> m_direction;
    vector3<double> m_updir;
    double m_scene_rotation;
};
