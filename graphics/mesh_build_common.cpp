// Common finish of the solid mesh builders and the outline triangulation.
#include "graphics/mesh_build_common.h"

#include "graphics/primitives/basic_object.h"
#include "graphics/triangulate.h"

#include <cmath>
#include <stdexcept>

namespace mesh_build {

void finish_solid(indexedfaceset& m, const primitives::basic_object& o, const finish_options& opt)
{
    m.compute_normals();
    m.construct_halfedge_data();
    m.determine_sharp_edges(o.get_smoothing_threshold_angle());
    m.set_visible_edge_treshold(o.get_visible_edge_threshold_angle());
    // Culling needs the consent of both the builder and the primitive; either one can switch it
    // off.
    m.m_backface_culling = opt.backface_culling && o.get_backface_culling();
    m.m_edges_only = o.edges_only();
    m.m_show_texture_in_bw_mode = o.show_texture_in_bw_mode();
    m.m_black_in_bw_mode = o.black_in_bw_mode();
    m.m_texture_rotated = o.texture_rotated();
    if (!opt.faces_from_styles) {
        for (face& f : m.m_faces) {
            f.m_brush = o.get_brush();
            f.m_pen = o.get_pen();
            f.m_style = 0;
        }
        // The standard style is made anew from the primitive's current brush,
        // pen and material reference.
        m.m_styles.resize(0);
    }
    m.set_texture_params(o);
    // Smoothing comes last and takes the same threshold angle as the sharp edges above.
    if (opt.smooth)
        m.smooth_mesh(o.get_smoothing_threshold_angle());
}

vector3<double> estimate_normal(const std::vector<vector3<double>>& p)
{
    const std::size_t n = p.size();
    if (n == 0)
        return vector3<double>(0.0, 1.0, 0.0);
    const vector3<double> a = p[0];
    vector3<double> b = a, c = a;
    std::size_t i = 1;
    // b becomes the first point at least 0.1 from a; the bound i + 1 < n keeps one point back for
    // c. For (0, 0, 0), (0.05, 0, 0), (1, 0, 0), (1, 1, 0) the second point is skipped, b is the
    // third and c the fourth, and the result is (0, 0, 1).
    while (i + 1 < n && (b - a).length() < 0.1)
        b = p[i++];
    std::size_t j = i;
    while (j < n && ((c - a).length() < 0.1 || (c - b).length() < 0.1))
        c = p[j++];
    // Tested again because the loops also end when the points run out. The cross product is
    // returned without being normalized.
    if ((b - a).length() >= 0.1 && (c - a).length() >= 0.1 && (c - b).length() >= 0.1)
        return cross(b - a, c - a);
    return vector3<double>(0.0, 1.0, 0.0);
}

std::vector<unsigned> triangulate_outline(const std::vector<vector3<double>>& points)
{
    std::vector<unsigned> result;
    if (points.size() < 3)
        return result;
    const vector3<double> n = estimate_normal(points);
    // The axis with the largest normal component is dropped, as the outline keeps most of its area
    // in that projection. A normal of (0.2, 5, 1) drops y and uses x and z. On a tie x is dropped
    // before y, and y before z.
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    std::vector<vector2<double>> contour;
    contour.reserve(points.size());
    for (const auto& q : points) {
        if (ax >= ay && ax >= az)
            contour.emplace_back(q.z, q.y);
        else if (ay >= az)
            contour.emplace_back(q.x, q.z);
        else
            contour.emplace_back(q.x, q.y);
    }
    // The contour has one entry for each point in the same order, so the indices found in 2D apply
    // to the 3D points unchanged.
    triangulate(contour, result);
    return result;
}

void clear_geometry(indexedfaceset& m)
{
    // The old geometry passes to this local object and is released with it on return.
    indexedfaceset empty;
    m.swap(empty);
}

void check_corners(const unsigned (&corners)[3], unsigned vertex_count, const std::string& what,
                   std::size_t face)
{
    // Stops at the first bad corner. With 8 vertices, 7 is the last index accepted; a negative
    // number converted to unsigned becomes huge and is caught too.
    for (unsigned v : corners)
        if (v >= vertex_count)
            throw std::out_of_range(what + " face " + std::to_string(face) + " names vertex " +
                                    std::to_string(v) + ", but there are " + std::to_string(vertex_count) +
                                    " vertices");
}

} // namespace mesh_build
