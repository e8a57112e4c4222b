// Which way the faces of a closed part turn: the signed volume that the
// faces' corner order encloses (positive when every face turns outwards),
// and whether each face's normal agrees with its corner order.
#pragma once

#include "graphics/indexedfaceset.h"
#include "graphics/primitives/basic_object.h"

namespace sweep_faces {

inline vector3<double> cross_of(const vector3<double>& a, const vector3<double>& b)
{
    return vector3<double>(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline double dot_of(const vector3<double>& a, const vector3<double>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The volume the faces enclose, each face counted by its corner order; 0
// for a part without faces.
inline double signed_volume(const primitives::basic_object& part)
{
    const indexedfaceset& mesh = part.get_mesh();
    double six_times = 0.0;
    for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
        const face& fc = mesh.get_face(f);
        const vector3<double> a = mesh.get_vertex(fc.m_vertex[0]);
        const vector3<double> b = mesh.get_vertex(fc.m_vertex[1]);
        const vector3<double> c = mesh.get_vertex(fc.m_vertex[2]);
        six_times += dot_of(a, cross_of(b, c));
    }
    return six_times / 6.0;
}

// How many faces have a normal that points against their corner order.
inline int normals_against_corner_order(const primitives::basic_object& part)
{
    const indexedfaceset& mesh = part.get_mesh();
    int against = 0;
    for (std::uint32_t f = 0; f < mesh.num_faces(); ++f) {
        const face& fc = mesh.get_face(f);
        const vector3<double> a = mesh.get_vertex(fc.m_vertex[0]);
        const vector3<double> b = mesh.get_vertex(fc.m_vertex[1]);
        const vector3<double> c = mesh.get_vertex(fc.m_vertex[2]);
        const vector3<double> n = cross_of(b - a, c - a);
        if (dot_of(n, fc.m_normal) < 0.0) {
            ++against;
        }
    }
    return against;
}

} // namespace sweep_faces
