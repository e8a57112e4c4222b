// indexedfaceset: swapping, half-edge construction, normals, sharp and visible
// edges, ray picking, bounds and transforms.
#include "graphics/indexedfaceset.h"

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"
#include "graphics/vertex_edge_lists.h"
#include "util/digest.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

// The assertions come before either write because overwriting an existing twin would leave a third
// half-edge pointing at one that no longer points back. determine_sharp_edges and
// determine_visible_edges rely on this symmetry when they change the bits of a pair.
void halfedge::link_twin(halfedge* twin)
{
    ZEL_ASSERT(twin->m_twinedge == 0);
    ZEL_ASSERT(m_twinedge == 0);
    m_twinedge = twin;
    twin->m_twinedge = this;
}

// One counter serves every face set, so a revision taken by one object cannot turn up in another,
// even when their contents are equal.
std::uint64_t indexedfaceset::new_revision()
{
    static std::atomic<std::uint64_t> last{0};
    // fetch_add returns the value before the addition, so the first revision is 1. Relaxed order
    // is enough: the numbers only have to differ, and no other data is published through them.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void indexedfaceset::touch()
{
    m_revision = new_revision();
}

void indexedfaceset::swap(indexedfaceset& other) noexcept
{
    // Both objects change content, so both take a new number; the revisions themselves are not
    // exchanged.
    touch();
    other.touch();
    m_vertices.swap(other.m_vertices);
    m_texcoords.swap(other.m_texcoords);
    // Faces and half-edges must move together, since each half-edge points to its face and to its
    // neighbours in m_edges.
    m_faces.swap(other.m_faces);
    m_edges.swap(other.m_edges);
    m_lines.swap(other.m_lines);
    m_styles.swap(other.m_styles);
}

void indexedfaceset::set_style(std::size_t i, const graphics::style& s)
{
    if (i < m_styles.size()) {
        m_styles[i] = s;
        // An ignored index does not reach this, so copies made of the current revision stay
        // current.
        touch();
    }
}

// Works in two passes: the first lays out each face's ring of three half-edges, the second links
// twins. The second reads start vertices through m_edges, so the first must be complete. Its cost
// grows with vertices plus half-edges, even where many faces share an edge.
void indexedfaceset::construct_halfedge_data()
{
    const std::uint32_t nf = m_faces.size();
    m_edges.resize(3 * static_cast<std::size_t>(nf));
    for (std::uint32_t f = 0; f < nf; ++f) {
        for (std::uint32_t k = 0; k < 3; ++k) {
            halfedge& h = m_edges[3 * f + k];
            h.m_vertex = m_faces[f].m_vertex[k];
            h.m_face = &m_faces[f];
            // The remainders close the ring within the face: for face 2 the half-edges are 6, 7
            // and 8, and number 8 has 6 as next and 7 as previous.
            h.m_next = &m_edges[3 * f + (k + 1) % 3];
            h.m_prev = &m_edges[3 * f + (k + 2) % 3];
        }
    }

    // Twins: the half-edges o → j, taken by j ascending and then in index
    // order, each meet the first half-edge j → o in index order, and are
    // linked when neither has a twin yet. For each pair of vertices that links
    // exactly the lowest-numbered half-edge of each direction; that pair is
    // found here at the lower vertex, from its incoming and outgoing lists,
    // without searching. A zero-length edge (a corner repeated in its face) has
    // no neighbour.
    const std::uint32_t nv = m_vertices.size();
    const vertex_edge_lists lists(*this, true);
    constexpr std::uint32_t none = ~std::uint32_t(0);
    // Per other vertex o, stamped with the vertex j in hand: the first j → o
    // seen, and whether an o → j was seen.
    std::vector<std::uint32_t> out_stamp(nv, none), in_stamp(nv, none), first_out(nv);
    // A stamp left by an earlier vertex differs from j and so counts as unset, which saves
    // clearing the arrays for each vertex. With faces (0,1,2) and (0,2,3), vertex 0 has outgoing
    // half-edges 0 (to 1) and 3 (to 2), and incoming 2 (from 2) and 5 (from 3). So 2 and 3 become
    // twins, while 5 finds no 0 → 3 and stays a border.
    for (std::uint32_t j = 0; j < nv; ++j) {
        for (const std::uint32_t gi : lists.edges_starting_at(j)) {
            // The half-edge index gives face and corner: 7 is face 2, corner 1, so the edge ends
            // at that face's corner 2.
            const std::uint32_t o = m_faces[gi / 3].m_vertex[(gi % 3 + 1) % 3];
            if (out_stamp[o] != j) {
                out_stamp[o] = j;
                first_out[o] = gi;
            }
        }
        for (const std::uint32_t hi : lists.edges_ending_at(j)) {
            const std::uint32_t o = m_edges[hi].m_vertex;
            // A pair of vertices is handled once, at the lower one; o == j is a zero-length edge.
            // The stamp test drops further half-edges of the same direction, which therefore stay
            // without a twin.
            if (o <= j || in_stamp[o] == j)
                continue;
            in_stamp[o] = j;
            if (out_stamp[o] == j)
                m_edges[hi].link_twin(&m_edges[first_out[o]]);
        }
    }
}

void indexedfaceset::compute_normals()
{
    touch();
    const std::uint32_t nf = m_faces.size();
    // The old contents need not survive, as every corner is written below. This also replaces any
    // normals smooth_mesh had averaged.
    m_normals.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
    for (std::uint32_t f = 0; f < nf; ++f) {
        face& fc = m_faces[f];
        const vector3<double>& p0 = m_vertices[fc.m_vertex[0]];
        // The corner order decides which side the normal points to: corners (0,0,0), (1,0,0),
        // (0,1,0) give (0,0,1), and swapping two corners reverses it.
        vector3<double> n = cross(m_vertices[fc.m_vertex[1]] - p0, m_vertices[fc.m_vertex[2]] - p0);
        n.normalize();
        fc.m_normal = n;
        for (std::uint32_t k = 0; k < 3; ++k)
            m_normals[3 * f + k] = n;
    }
}

namespace {

double cos_degrees(double angle)
{
    return std::cos(angle * std::numbers::pi / 180.0);
}

// Sets or clears the drawn bit of an edge and its twin together.
void set_drawn_pair(halfedge& h, bool on)
{
    h.set_drawn(on);
    // Needs a twin; both callers deal with border edges before they get here.
    h.m_twinedge->set_drawn(on);
}

} // namespace

// Reads the face normals and twin links, so compute_normals and construct_halfedge_data must have
// run.
void indexedfaceset::determine_sharp_edges(double angle)
{
    // Cosines fall as angles grow, so "at least the angle" becomes "dot product at most c". At 65
    // degrees c is about 0.42: a right-angled edge (0) is drawn, a bend of 30 degrees (0.87) is
    // not.
    const double c = cos_degrees(angle);
    for (halfedge& h : m_edges) {
        if (h.m_twinedge == 0) {
            h.set_drawn(true);
            continue;
        }
        const double d = dot(h.m_face->m_normal, h.m_twinedge->m_face->m_normal);
        // A pair is visited twice with the same result. A false result clears the bit, so a new
        // angle leaves no old marks.
        set_drawn_pair(h, d <= c);
    }
}

void indexedfaceset::determine_visible_edges(const camera& cam, const projector& proj, double angle) const
{
    // With the flag off, the bits left by determine_sharp_edges stand.
    if (!m_view_dependent_edges)
        return;
    const double c = cos_degrees(angle);
    // One degree in radians, about 0.017, used as a tolerance on the dot products below.
    const double eps = std::numbers::pi / 180.0;
    for (halfedge& h : m_edges) {
        if (h.m_twinedge == 0) {
            h.set_drawn(true);
            continue;
        }
        // Of twins, the later one sets the pair's bit last (its view vector,
        // from its own start, may differ): the earlier one's test is not needed.
        if (h.m_twinedge > &h)
            continue;
        const vector3<double> view = proj.get_viewvector(m_vertices[h.m_vertex], cam);
        const vector3<double>& nf = h.m_face->m_normal;
        const vector3<double>& nt = h.m_twinedge->m_face->m_normal;
        const double a = dot(nf, view);
        const double b = dot(nt, view);
        // True when the faces turn opposite ways to the view, or when one is nearly edge-on. For a
        // = 0.5, b = -0.3 draws the edge, b = 0.01 does too, and b = 0.3 does not. Negating both
        // values gives the same answer, so the direction of the view vector does not matter.
        const bool silhouette = (a > -eps && b < eps) || (a < eps && b > -eps);
        set_drawn_pair(h, dot(nf, nt) <= c || silhouette);
    }
}

bool indexedfaceset::intersection(const vector3<double>& origin, const vector3<double>& direction, double& t,
                                  std::uint32_t& face_index) const
{
    bool hit = false;
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        const face& fc = m_faces[f];
        double d = 0.0;
        if (!ray_triangle_intersection(origin, direction, m_vertices[fc.m_vertex[0]],
                                       m_vertices[fc.m_vertex[1]], m_vertices[fc.m_vertex[2]], &d))
            continue;
        // Until the first hit, t holds whatever the caller left there, so hit is tested first.
        // Without a hit, t and face_index stay untouched.
        if (!hit || d < t) {
            t = d;
            face_index = f;
            hit = true;
        }
    }
    return hit;
}

void indexedfaceset::get_bounds(vector3<double>& min, vector3<double>& max) const
{
    if (m_vertices.empty()) {
        min = max = vector3<double>();
        return;
    }
    // Starting from a real vertex avoids made-up extreme values; the empty case has already
    // returned.
    vector3<double> lo = m_vertices[0];
    vector3<double> hi = lo;
    for (const vector3<double>& p : m_vertices) {
        lo = vector3<double>(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = vector3<double>(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    const vector3<double> centre = (lo + hi) * 0.5;
    const vector3<double> half_extent = (hi - lo) * 0.5;
    // Rebuilt from centre and half extent, so rounding can shift a bound by its last bits from the
    // outermost vertex.
    min = centre - half_extent;
    max = centre + half_extent;
}

void indexedfaceset::apply_transform(const matrix<double, 4>& m)
{
    touch();
    for (vector3<double>& p : m_vertices)
        p = transform_vector(m, p);
    // Taking normals from the moved vertices keeps them perpendicular under uneven scaling too.
    // They are flat again afterwards, so smoothing has to be repeated.
    compute_normals();
}

namespace {

void add_vector(util::digest& d, const vector3<double>& v)
{
    d.add(v.x);
    d.add(v.y);
    d.add(v.z);
}

void add_color(util::digest& d, const graphics::color& c)
{
    // The alpha goes in the low byte: colour value 0x102030 with alpha 0xFF gives 0x102030FF.
    d.add(static_cast<std::uint32_t>(c.get_rgbvalue() << 8 | c.get_alpha_component()));
    d.add(c.get_reflection());
    d.add(c.get_shininess());
}

void add_brush(util::digest& d, const graphics::brush& b)
{
    add_color(d, b.get_color());
    d.add(static_cast<std::uint32_t>(b.get_style()));
}

void add_pen(util::digest& d, const graphics::pen& p)
{
    add_color(d, p.get_color());
    d.add(static_cast<std::uint32_t>(p.get_style()));
    d.add(static_cast<std::uint32_t>(p.get_width()));
}

void add_style(util::digest& d, const graphics::style& s)
{
    d.add(std::string_view(s.name));
    d.add(std::string_view(s.material_ref));
    add_brush(d, s.brush);
    add_pen(d, s.pen);
    const graphics::texture_info& t = s.texture_info;
    d.add(static_cast<std::uint32_t>(t.texture_id));
    d.add(static_cast<std::uint32_t>(t.norm_map_id));
    d.add(static_cast<std::uint32_t>(t.texgen_mode));
    d.add(static_cast<std::uint32_t>(t.texture_mode));
    d.add(t.scale_x);
    d.add(t.scale_y);
    d.add(t.textured);
}

// A pointer into the face set's array as its index; ~0 for none.
template <class T> std::uint64_t index_in(const carray<T>& array, const T* p)
{
    // Addresses differ between equal face sets, whereas indices agree. The array sizes are 32-bit,
    // so no index can equal the 64-bit marker for null.
    return p ? static_cast<std::uint64_t>(p - array.data()) : ~std::uint64_t{0};
}

} // namespace

void add_to_digest(util::digest& d, const indexedfaceset& f)
{
    add_arrays_to_digest(d, f);
    add_settings_to_digest(d, f);
}

void add_arrays_to_digest(util::digest& d, const indexedfaceset& f)
{
    d.add(static_cast<std::uint32_t>(f.m_vertices.size()));
    for (const vector3<double>& v : f.m_vertices) {
        add_vector(d, v);
    }
    d.add(static_cast<std::uint32_t>(f.m_texcoords.size()));
    for (const texcoord& t : f.m_texcoords) {
        d.add(t.m_u);
        d.add(t.m_v);
    }
    for (const carray<vector3<double>>* corners : {&f.m_normals, &f.m_tangents, &f.m_bitangents}) {
        // The count marks where each array ends. Without it, two normals and one tangent would
        // feed the same values as one normal and two tangents.
        d.add(static_cast<std::uint32_t>(corners->size()));
        for (const vector3<double>& v : *corners) {
            add_vector(d, v);
        }
    }
    d.add(static_cast<std::uint32_t>(f.m_faces.size()));
    for (const face& fc : f.m_faces) {
        for (int k = 0; k < 3; ++k) {
            d.add(fc.m_vertex[k]);
            d.add(fc.m_texcoord[k]);
        }
        add_vector(d, fc.m_normal);
        add_vector(d, fc.m_tangent);
        add_vector(d, fc.m_bitangent);
        add_brush(d, fc.m_brush);
        add_pen(d, fc.m_pen);
        d.add(fc.m_style);
    }
    d.add(static_cast<std::uint32_t>(f.m_edges.size()));
    for (const halfedge& h : f.m_edges) {
        d.add(h.m_vertex);
        d.add(index_in(f.m_faces, h.m_face));
        d.add(index_in(f.m_edges, static_cast<const halfedge*>(h.m_next)));
        d.add(index_in(f.m_edges, static_cast<const halfedge*>(h.m_prev)));
        d.add(index_in(f.m_edges, static_cast<const halfedge*>(h.m_twinedge)));
        // A view that sets the drawn bits anew sets them from the rest.
        if (!f.m_view_dependent_edges) {
            // With the view flag off these bits are lasting content. With it on, adding them would
            // make the digest follow the last camera used.
            d.add(h.m_flags);
        }
    }
    d.add(static_cast<std::uint32_t>(f.m_lines.size()));
    for (const line& l : f.m_lines) {
        d.add(l.m_vertex[0]);
        d.add(l.m_vertex[1]);
        add_pen(d, l.m_pen);
    }
    d.add(static_cast<std::uint32_t>(f.m_styles.size()));
    for (const graphics::style& st : f.m_styles) {
        add_style(d, st);
    }
}

// The setters of these values do not call touch(), so an unchanged revision() says nothing about
// them; a digest kept per revision can cover only the arrays.
void add_settings_to_digest(util::digest& d, const indexedfaceset& f)
{
    d.add(f.m_marked);
    d.add(f.m_view_dependent_edges);
    d.add(f.m_backface_culling);
    d.add(f.m_edges_only);
    d.add(f.m_textured);
    d.add(f.m_show_texture_in_bw_mode);
    d.add(f.m_black_in_bw_mode);
    d.add(f.m_texture_rotated);
    d.add(f.m_texture_id);
    d.add(f.m_normal_map_id);
    d.add(f.m_texture_scale_u);
    d.add(f.m_texture_scale_v);
    d.add(f.m_visible_edge_treshold);
    d.add(static_cast<std::uint32_t>(f.m_texture_mode));
}
