// The meshes of shadow volumes: open bands of quads from a mesh's silhouette,
// as seen from a point light, out to a great distance.
#include "graphics/shadow_volume_mesh.h"

#include "graphics/indexedfaceset.h"

#include <numbers>
#include <vector>

namespace {

// How far beyond the silhouette the band reaches, in object units.
constexpr double far_distance = 100000.0;

// Takes v by value because normalize changes its object in place; the caller's vector stays as it
// was.
vector3<double> unit(vector3<double> v)
{
    v.normalize();
    return v;
}

// Pushes p straight away from the light by far_distance, measured from p and not from the light.
// With the light at the origin and p at (0, 0, 2), the result is (0, 0, 100002).
vector3<double> far_point(const vector3<double>& p, const vector3<double>& light)
{
    return p + unit(p - light) * far_distance;
}

// Direction from the light to the middle of edge h.
vector3<double> light_direction(const indexedfaceset& mesh, const halfedge& h, const vector3<double>& light)
{
    const vector3<double>& pa = mesh.m_vertices[h.m_vertex];
    // A half-edge holds one end of its edge, so the other end comes from the twin; callers must
    // skip edges without a twin first.
    const vector3<double>& pb = mesh.m_vertices[h.m_twinedge->m_vertex];
    return unit((pa + pb) * 0.5 - light);
}

// 4S vertices, 2S faces and one style "std" of the given colour for S edges.
void size_band(indexedfaceset& out, std::size_t edges, const graphics::color& colour)
{
    out.m_vertices.resize(4 * edges);
    out.m_faces.resize(2 * edges);
    out.m_styles.resize(1);
    graphics::style& s = out.m_styles[0];
    s = graphics::style("std", graphics::brush(colour), graphics::pen(colour));
    s.texture_info.texture_id = 0;
    s.texture_info.norm_map_id = 0;
    s.texture_info.textured = false;
}

// The assignment of a new face overwrites the whole element, so style and brush have to be set
// after it.
void set_face(face& f, std::uint32_t v0, std::uint32_t v1, std::uint32_t v2, const graphics::brush& b)
{
    f = face(v0, v1, v2);
    f.m_style = 0;
    f.m_brush = b;
}

} // namespace

// Works in two passes: collect the silhouette, then write four vertices and two faces for its edge
// number s at 4s and 2s. out must be another object than mesh, since size_band resizes out while
// the collected pointers and the vertex references still look into mesh.
void build_silhouette_volume(const indexedfaceset& mesh, const vector3<double>& light, indexedfaceset& out)
{
    std::vector<const halfedge*> silhouette;
    for (const halfedge& h : mesh.m_edges) {
        if (h.m_twinedge == 0)
            continue;
        const vector3<double> d = light_direction(mesh, h, light);
        // Takes the half-edge whose own face is turned to the light (or edge-on) and whose twin's
        // face is turned away. Both halves see the same d, so at most one of a pair can pass and
        // no edge gets two quads.
        if (dot(h.m_face->m_normal, d) <= 0.0 && dot(h.m_twinedge->m_face->m_normal, d) > 0.0)
            silhouette.push_back(&h);
    }

    size_band(out, silhouette.size(), graphics::color(255, 0, 0, 255));
    out.m_backface_culling = true;
    for (std::uint32_t s = 0; s < silhouette.size(); ++s) {
        const halfedge& h = *silhouette[s];
        const face& f = *h.m_face;
        const vector3<double>& u = mesh.m_vertices[h.m_vertex];
        const vector3<double>& w = mesh.m_vertices[h.m_twinedge->m_vertex];
        const vector3<double> far_a = far_point(u, light);
        const vector3<double> far_b = far_point(w, light);
        out.m_vertices[4 * s] = u;
        out.m_vertices[4 * s + 1] = w;
        out.m_vertices[4 * s + 2] = far_b;
        out.m_vertices[4 * s + 3] = far_a;

        const vector3<double> corner_sum =
            mesh.m_vertices[f.m_vertex[0]] + mesh.m_vertices[f.m_vertex[1]] + mesh.m_vertices[f.m_vertex[2]];
        // The corner sum less 2u and w leaves t - u, where t is the third corner of f: g points
        // from the edge into the face, without a search for which corner t is.
        const vector3<double> g = unit(corner_sum - u * 2.0 - w);
        const vector3<double> hn = unit(f.m_normal + h.m_twinedge->m_face->m_normal);
        const vector3<double> i = unit(cross(far_a - u, w - u));
        // The kept order u, w, far_b winds against i. On a convex edge g points below the mean
        // normal hn, the second test is false, and the order is kept when i points against hn, so
        // that the quad faces outward. On a concave edge g rises above hn and the choice is
        // inverted. Culling is on for this mesh, so a wrong winding would hide the quad.
        const bool keep_order = (dot(i, hn) < 0.0) != (dot(hn, g) > 0.0);
        const graphics::brush& b = out.m_styles[0].brush;
        if (keep_order) {
            set_face(out.m_faces[2 * s], 4 * s, 4 * s + 1, 4 * s + 2, b);
            set_face(out.m_faces[2 * s + 1], 4 * s, 4 * s + 2, 4 * s + 3, b);
        } else {
            set_face(out.m_faces[2 * s], 4 * s, 4 * s + 2, 4 * s + 1, b);
            set_face(out.m_faces[2 * s + 1], 4 * s, 4 * s + 3, 4 * s + 2, b);
        }
    }
    out.compute_normals();
    out.construct_halfedge_data();
    out.gen_texcoords_box();
    out.compute_tangent_space();
}

// Unlike build_silhouette_volume this takes edges within a tolerance and does not orient the
// quads, which is why culling is turned off below.
void indexedfaceset::build_shadow_volume(const vector3<double>& light, indexedfaceset& out) const
{
    const double eps = std::numbers::pi / 180.0;
    std::vector<const halfedge*> taken;
    for (const halfedge& h : m_edges) {
        // The order of the vertex indices picks one half-edge of each pair.
        if (h.m_twinedge == 0 || h.m_vertex >= h.m_twinedge->m_vertex)
            continue;
        const vector3<double> d = light_direction(*this, h, light);
        const double a = dot(h.m_face->m_normal, d);
        const double b = dot(h.m_twinedge->m_face->m_normal, d);
        // True unless both faces are clearly turned the same way, that is both values at least eps
        // or both at most -eps. With eps about 0.01745, a = 0.5 and b = 0.01 take the edge, a =
        // 0.5 and b = 0.02 do not.
        if ((a > -eps && b < eps) || (a < eps && b > -eps))
            taken.push_back(&h);
    }

    size_band(out, taken.size(), graphics::color(50, 50, 50, 50));
    out.m_backface_culling = false;
    for (std::uint32_t s = 0; s < taken.size(); ++s) {
        const vector3<double>& pa = m_vertices[taken[s]->m_vertex];
        const vector3<double>& pb = m_vertices[taken[s]->m_twinedge->m_vertex];
        out.m_vertices[4 * s] = pa;
        out.m_vertices[4 * s + 1] = pb;
        out.m_vertices[4 * s + 2] = far_point(pb, light);
        out.m_vertices[4 * s + 3] = far_point(pa, light);
        out.m_faces[2 * s] = face(4 * s, 4 * s + 1, 4 * s + 2);
        out.m_faces[2 * s].m_style = 0;
        out.m_faces[2 * s + 1] = face(4 * s, 4 * s + 2, 4 * s + 3);
        out.m_faces[2 * s + 1].m_style = 0;
    }
    out.touch();
}
