// indexedfaceset: the style taken from the primitive, box-mapped texture
// coordinates, the tangent frame per corner and smoothed corner normals.
#include "graphics/indexedfaceset.h"

#include "graphics/matrix.h"
#include "graphics/vertex_edge_lists.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void indexedfaceset::build_standard_style(const primitive_texturing& p)
{
    m_styles.resize(1);
    graphics::style& s = m_styles[0];
    s.name = "std";
    s.material_ref = p.material_ref;
    s.brush = p.brush;
    s.pen = p.pen;
    s.texture_info.texture_id = 0;
    s.texture_info.norm_map_id = 0;
    s.texture_info.textured = false;
}

void indexedfaceset::set_texture_params(const primitive_texturing& p)
{
    if (m_styles.empty())
        build_standard_style(p);
    if (m_styles.size() == 1) {
        graphics::texture_info& ti = m_styles[0].texture_info;
        m_textured = ti.textured = p.texturing;
        m_texture_id = ti.texture_id = p.texture_id;
        m_normal_map_id = ti.norm_map_id = p.norm_map_id;
        m_texture_rotated = p.texture_rotated;
        m_texture_mode = ti.texture_mode = p.texture_mode;
        ti.texgen_mode = p.texgen_mode;
        m_texture_scale_u = ti.scale_x = p.scale_u;
        m_texture_scale_v = ti.scale_y = p.scale_v;
    }
    if (p.texgen_mode == graphics::texgen_box)
        gen_texcoords_box();
    compute_tangent_space();
}

namespace {

matrix2x3 rows(double u0, double u1, double u2, double v0, double v1, double v2)
{
    matrix2x3 m;
    m.m[0][0] = u0;
    m.m[0][1] = u1;
    m.m[0][2] = u2;
    m.m[1][0] = v0;
    m.m[1][1] = v1;
    m.m[1][2] = v2;
    return m;
}

// Box-mapping matrices per principal axis x, y, z for the scales su and sv.
std::array<matrix2x3, 3> plain_box_matrices(double su, double sv)
{
    return {rows(0, 0, su, 0, sv, 0), rows(su, 0, 0, 0, 0, sv), rows(su, 0, 0, 0, sv, 0)};
}

std::array<matrix2x3, 3> rotated_box_matrices(double su, double sv)
{
    return {rows(0, -su, 0, 0, 0, sv), rows(0, 0, su, sv, 0, 0), rows(0, -su, 0, sv, 0, 0)};
}

// Index of the normal's largest component by magnitude; x before y before z on ties.
unsigned principal_axis(const vector3<double>& n)
{
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax >= ay && ax >= az)
        return 0;
    return ay >= az ? 1 : 2;
}

} // namespace

void indexedfaceset::gen_texcoords_box()
{
    const std::size_t corners = 3 * static_cast<std::size_t>(m_faces.size());
    m_texcoords.resize(corners);
    m_tangents.resize(corners);
    m_bitangents.resize(corners);
    std::vector<std::array<matrix2x3, 3>> plain, rotated;
    for (const graphics::style& s : m_styles) {
        plain.push_back(plain_box_matrices(s.texture_info.scale_x, s.texture_info.scale_y));
        rotated.push_back(rotated_box_matrices(s.texture_info.scale_x, s.texture_info.scale_y));
    }
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        const std::int32_t s = m_faces[f].m_style;
        if (s >= 0 && static_cast<std::size_t>(s) < plain.size())
            gen_texcoords_for_face(plain[s], rotated[s], f);
    }
}

void indexedfaceset::gen_texcoords_for_face(const std::array<matrix2x3, 3>& plain,
                                            const std::array<matrix2x3, 3>& rotated, std::uint32_t f)
{
    face& fc = m_faces[f];
    const matrix2x3& m = (m_texture_rotated ? rotated : plain)[principal_axis(fc.m_normal)];
    for (std::uint32_t k = 0; k < 3; ++k) {
        const vector3<double>& p = m_vertices[fc.m_vertex[k]];
        texcoord& tc = m_texcoords[3 * f + k];
        tc.m_u = static_cast<float>(m.u(p));
        tc.m_v = static_cast<float>(m.v(p));
        fc.m_texcoord[k] = 3 * f + k;
    }
}

void indexedfaceset::compute_tangent_space()
{
    const std::uint32_t nf = m_faces.size();
    m_tangents.resize(3 * static_cast<std::size_t>(nf));
    m_bitangents.resize(3 * static_cast<std::size_t>(nf));
    const std::uint32_t ntc = m_texcoords.size();
    for (std::uint32_t f = 0; f < nf; ++f) {
        face& fc = m_faces[f];
        vector2<double> t[3];
        bool have_texcoords = true;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t i = fc.m_texcoord[k];
            have_texcoords = have_texcoords && i < ntc;
            if (i < ntc)
                t[k] = vector2<double>(m_texcoords[i].m_u, m_texcoords[i].m_v);
        }
        // A face without texture coordinates gets no tangent frame.
        vector3<double> tangent, bitangent;
        if (have_texcoords)
            ComputeTangentBasis(m_vertices[fc.m_vertex[0]], m_vertices[fc.m_vertex[1]], m_vertices[fc.m_vertex[2]],
                                t[0], t[1], t[2], tangent, bitangent);
        fc.m_tangent = tangent;
        fc.m_bitangent = bitangent;
        for (std::uint32_t k = 0; k < 3; ++k) {
            m_tangents[3 * f + k] = tangent;
            m_bitangents[3 * f + k] = bitangent;
        }
    }
}

void indexedfaceset::smooth_mesh(double angle)
{
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const std::uint32_t nf = m_faces.size();
    m_normals.resize(3 * static_cast<std::size_t>(nf));
    m_tangents.resize(3 * static_cast<std::size_t>(nf));
    m_bitangents.resize(3 * static_cast<std::size_t>(nf));
    const vertex_edge_lists incoming(*this);
    std::vector<vector3<double>> taken;
    for (std::uint32_t f = 0; f < nf; ++f) {
        const face& fc = m_faces[f];
        const vector3<double>& n = fc.m_normal;
        for (std::uint32_t k = 0; k < 3; ++k) {
            vector3<double> sum = n;
            taken.assign(1, n);
            vector3<double> t = fc.m_tangent;
            vector3<double> b = fc.m_bitangent;
            for (const std::uint32_t hi : incoming.edges_ending_at(fc.m_vertex[k])) {
                const vector3<double>& m = m_faces[hi / 3].m_normal;
                if (std::find(taken.begin(), taken.end(), m) != taken.end())
                    continue;
                if (dot(m, n) > c) {
                    taken.push_back(m);
                    sum = sum + m;
                }
            }
            sum.normalize();
            const double a = std::acos(std::clamp(dot(sum, n), -1.0, 1.0)) * 180.0 / std::numbers::pi;
            const vector3<double> axis = cross(n, sum);
            // No turn about a vanishing axis (a degenerate face's zero normal).
            if (std::fabs(a) >= 0.1 && sum.length() > 0.1 && axis.length() > 1e-12) {
                matrix<double, 4> r;
                make_rotation_matrix(r, a, axis.x, axis.y, axis.z);
                t = transform_vector(r, t);
                t.normalize();
                b = transform_vector(r, b);
                b.normalize();
            }
            m_normals[3 * f + k] = sum;
            m_tangents[3 * f + k] = t;
            m_bitangents[3 * f + k] = b;
        }
    }
}
