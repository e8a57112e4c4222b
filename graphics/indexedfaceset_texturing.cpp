// indexedfaceset: the style taken from the primitive, box-mapped texture
// coordinates, the tangent frame per corner and smoothed corner normals.
#include "graphics/indexedfaceset.h"

#include "graphics/matrix.h"
#include "graphics/vertex_edge_lists.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

void indexedfaceset::build_standard_style(const primitive_texturing& p)
{
    touch();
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
    touch();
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
            texcoords_for_face(plain[s], rotated[s], f);
    }
}

void indexedfaceset::gen_texcoords_for_face(const std::array<matrix2x3, 3>& plain,
                                            const std::array<matrix2x3, 3>& rotated, std::uint32_t f)
{
    touch();
    texcoords_for_face(plain, rotated, f);
}

void indexedfaceset::texcoords_for_face(const std::array<matrix2x3, 3>& plain,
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
    touch();
    const std::uint32_t nf = m_faces.size();
    m_tangents.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
    m_bitangents.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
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
            ComputeTangentBasis(m_vertices[fc.m_vertex[0]], m_vertices[fc.m_vertex[1]],
                                m_vertices[fc.m_vertex[2]], t[0], t[1], t[2], tangent, bitangent);
        fc.m_tangent = tangent;
        fc.m_bitangent = bitangent;
        for (std::uint32_t k = 0; k < 3; ++k) {
            m_tangents[3 * f + k] = tangent;
            m_bitangents[3 * f + k] = bitangent;
        }
    }
}

namespace {

// The distinct face normals that the half-edges ending at a vertex meet, in
// the order first met; "distinct" by == per component, so a normal with a NaN
// equals none. Few normals are compared directly, many through a hash table.
// For each half-edge, the index of its face's normal in the list.
class distinct_normals
{
public:
    const std::vector<vector3<double>>& collect(std::span<const std::uint32_t> edges,
                                                const carray<face>& faces)
    {
        m_list.clear();
        m_index_of_edge.clear();
        if (edges.size() <= direct_limit) {
            for (const std::uint32_t h : edges) {
                const vector3<double>& m = faces[h / 3].m_normal;
                const auto it = std::find(m_list.begin(), m_list.end(), m);
                m_index_of_edge.push_back(static_cast<std::uint32_t>(it - m_list.begin()));
                if (it == m_list.end())
                    m_list.push_back(m);
            }
            return m_list;
        }
        const std::size_t mask = std::bit_ceil(2 * edges.size()) - 1;
        m_slots.assign(mask + 1, empty);
        for (const std::uint32_t h : edges) {
            const vector3<double>& m = faces[h / 3].m_normal;
            if (!(m == m)) {
                m_index_of_edge.push_back(static_cast<std::uint32_t>(m_list.size()));
                m_list.push_back(m);
                continue;
            }
            for (std::size_t i = hash(m) & mask;; i = (i + 1) & mask) {
                if (m_slots[i] == empty) {
                    m_slots[i] = static_cast<std::uint32_t>(m_list.size());
                    m_index_of_edge.push_back(m_slots[i]);
                    m_list.push_back(m);
                    break;
                }
                if (m_list[m_slots[i]] == m) {
                    m_index_of_edge.push_back(m_slots[i]);
                    break;
                }
            }
        }
        return m_list;
    }

    // The list index of the normal of the i-th half-edge given to collect.
    std::uint32_t index_of_edge(std::size_t i) const { return m_index_of_edge[i]; }

private:
    static constexpr std::size_t direct_limit = 24;
    static constexpr std::uint32_t empty = ~std::uint32_t(0);

    // Equal vectors hash equally: adding +0 makes −0 and +0 the same bits.
    static std::size_t hash(const vector3<double>& m)
    {
        std::uint64_t h = 0;
        for (const double c : {m.x, m.y, m.z}) {
            h = (h ^ std::bit_cast<std::uint64_t>(c + 0.0)) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h);
    }

    std::vector<vector3<double>> m_list;
    std::vector<std::uint32_t> m_index_of_edge;
    std::vector<std::uint32_t> m_slots;
};

double component(const vector3<double>& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool same_bits(const vector3<double>& a, const vector3<double>& b)
{
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

// n plus, in list order, every normal of the list other than n whose dot
// product with n exceeds c.
vector3<double> sum_in_order(const std::vector<vector3<double>>& normals, const vector3<double>& n, double c)
{
    vector3<double> sum = n;
    for (const vector3<double>& m : normals)
        if (!(m == n) && dot(m, n) > c)
            sum = sum + m;
    return sum;
}

// The same choice of normals as sum_in_order for a vertex of very many
// distinct normals, summed through a tree of boxes that keeps the sum of each
// box's normals: a box wholly within the angle adds its sum, one wholly
// outside adds nothing, and only normals near the bound are tested one by
// one. The order of the additions differs, so the last bits may too.
class normal_tree
{
public:
    void build(const std::vector<vector3<double>>& normals)
    {
        m_entries.clear();
        m_nodes.clear();
        m_position.assign(normals.size(), none);
        m_scale = 0.0;
        for (std::uint32_t i = 0; i < normals.size(); ++i) {
            const vector3<double>& m = normals[i];
            // A normal with a NaN is within no angle of another.
            if (m == m) {
                m_entries.push_back(entry{m, i});
                m_scale = std::max({m_scale, std::fabs(m.x), std::fabs(m.y), std::fabs(m.z)});
            }
        }
        if (!m_entries.empty())
            build_node(0, static_cast<std::uint32_t>(m_entries.size()));
        for (std::uint32_t p = 0; p < m_entries.size(); ++p)
            m_position[m_entries[p].index] = p;
    }

    // n plus the normals m other than normals[self] with dot(m, n) > c, where
    // normals[self] == n.
    vector3<double> sum_within(std::uint32_t self, const vector3<double>& n, double c)
    {
        vector3<double> sum = n;
        if (m_nodes.empty() || !(n == n))
            return sum;
        const std::uint32_t skip = m_position[self];
        // Bounds the rounding of dot(m, n) for every m and of the box bounds.
        const double slack =
            1e-12 * (1.0 + m_scale * (std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z)));
        m_stack.clear();
        m_stack.push_back(0);
        while (!m_stack.empty()) {
            const node& b = m_nodes[m_stack.back()];
            m_stack.pop_back();
            double lo = 0.0, hi = 0.0;
            for (int a = 0; a < 3; ++a) {
                const double na = component(n, a);
                const double p = na * component(b.lo, a), q = na * component(b.hi, a);
                lo += std::min(p, q);
                hi += std::max(p, q);
            }
            if (hi < c - slack)
                continue;
            const bool holds_skip = skip >= b.first && skip < b.first + b.count;
            if (lo > c + slack && !holds_skip) {
                sum = sum + b.sum;
                continue;
            }
            if (b.left == none) {
                for (std::uint32_t p = b.first; p < b.first + b.count; ++p)
                    if (p != skip && dot(m_entries[p].m, n) > c)
                        sum = sum + m_entries[p].m;
                continue;
            }
            m_stack.push_back(b.right);
            m_stack.push_back(b.left);
        }
        return sum;
    }

private:
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    static constexpr std::uint32_t leaf_size = 8;

    struct entry
    {
        vector3<double> m;
        std::uint32_t index;
    };
    struct node
    {
        vector3<double> lo, hi, sum;
        std::uint32_t first = 0, count = 0;
        std::uint32_t left = none, right = none;
    };

    // The node of entries [first, first + count), split at the median of the
    // longest side of their box.
    std::uint32_t build_node(std::uint32_t first, std::uint32_t count)
    {
        const auto at = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.emplace_back();
        vector3<double> lo = m_entries[first].m, hi = lo;
        for (std::uint32_t p = first; p < first + count; ++p) {
            const vector3<double>& m = m_entries[p].m;
            lo = vector3<double>(std::min(lo.x, m.x), std::min(lo.y, m.y), std::min(lo.z, m.z));
            hi = vector3<double>(std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z));
        }
        vector3<double> sum;
        std::uint32_t left = none, right = none;
        if (count <= leaf_size) {
            for (std::uint32_t p = first; p < first + count; ++p)
                sum = sum + m_entries[p].m;
        } else {
            const vector3<double> extent = hi - lo;
            const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
            const std::uint32_t half = count / 2;
            const auto begin = m_entries.begin() + first;
            std::nth_element(begin, begin + half, begin + count, [axis](const entry& l, const entry& r) {
                const double lc = component(l.m, axis), rc = component(r.m, axis);
                return lc < rc || (lc == rc && l.index < r.index);
            });
            left = build_node(first, half);
            right = build_node(first + half, count - half);
            sum = m_nodes[left].sum + m_nodes[right].sum;
        }
        node& b = m_nodes[at];
        b.lo = lo;
        b.hi = hi;
        b.sum = sum;
        b.first = first;
        b.count = count;
        b.left = left;
        b.right = right;
        return at;
    }

    std::vector<entry> m_entries;
    std::vector<node> m_nodes;
    std::vector<std::uint32_t> m_position; // per list index: its entry, or none
    std::vector<std::uint32_t> m_stack;
    double m_scale = 0.0;
};

} // namespace

// For a corner with face normal n, the normals are taken in the order the
// vertex's half-edges meet them, n first; a normal equal to one taken is
// skipped, another is taken (and summed) when within the angle of n. The
// first meeting of a value decides for all its repeats, and n itself is taken
// first, so the sum is n plus, in order of first meeting, every distinct
// normal other than n within the angle: the corners of a vertex share one
// list of its distinct normals, and the corners whose normal has the same
// bits share one sum. At a vertex of more than tree_from distinct normals
// (a cone's apex, a fan of pages on one edge) the sums are taken through a
// tree of the normals, as otherwise their cost grows with the square of the
// vertex's valence.
void indexedfaceset::smooth_mesh(double angle)
{
    constexpr std::size_t tree_from = 512;
    touch();
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const std::uint32_t nf = m_faces.size();
    m_normals.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
    m_tangents.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
    m_bitangents.resize_for_overwrite(3 * static_cast<std::size_t>(nf));
    const vertex_edge_lists incoming(*this);
    distinct_normals around;
    normal_tree tree;
    std::vector<vector3<double>> sums;
    std::vector<unsigned char> summed;
    for (std::uint32_t v = 0; v < m_vertices.size(); ++v) {
        const std::span<const std::uint32_t> edges = incoming.edges_ending_at(v);
        if (edges.empty())
            continue;
        const std::vector<vector3<double>>& normals = around.collect(edges, m_faces);
        const bool use_tree = normals.size() > tree_from;
        if (use_tree)
            tree.build(normals);
        sums.resize(normals.size());
        summed.assign(normals.size(), 0);
        // Half-edge 3f + k ends at corner (k + 1) mod 3 of face f: one for each
        // corner at this vertex.
        for (std::size_t e = 0; e < edges.size(); ++e) {
            const std::uint32_t h = edges[e];
            const std::uint32_t f = h / 3;
            const std::uint32_t corner = 3 * f + (h % 3 + 1) % 3;
            const face& fc = m_faces[f];
            const vector3<double>& n = fc.m_normal;
            const std::uint32_t i = around.index_of_edge(e);
            vector3<double> sum;
            if (!same_bits(n, normals[i])) {
                // Equal to the listed normal but for the sign of a zero.
                sum = use_tree ? tree.sum_within(i, n, c) : sum_in_order(normals, n, c);
            } else {
                if (!summed[i]) {
                    sums[i] = use_tree ? tree.sum_within(i, n, c) : sum_in_order(normals, n, c);
                    summed[i] = 1;
                }
                sum = sums[i];
            }
            vector3<double> t = fc.m_tangent;
            vector3<double> b = fc.m_bitangent;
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
            m_normals[corner] = sum;
            m_tangents[corner] = t;
            m_bitangents[corner] = b;
        }
    }
}
