// Indexed ear clipping: gives exactly the triangles of the direct loop, but
//  - a corner is tested again only when its result may have changed: when one of
//    its neighbours was clipped, or when the vertex found inside its triangle
//    was clipped (a concave corner stays concave, a blocked one stays blocked);
//  - the vertices that may lie inside a corner's triangle come from a tree of
//    boxes, searched where a box meets the triangle's bounding box (widened by
//    a margin that keeps every vertex the floating-point inside test could
//    accept) and does not lie wholly beyond one of its edges. Long thin
//    triangles across many vertices (a comb's base) thus meet few boxes.
// Walking round the list, the direct loop gives up after 2·nv corners without
// an ear. Every corner left untested has a known negative result, and the
// corners that need a test are all reached within one round after the last
// clip, so the direct loop gives up exactly when no corner needs a test.
#include "graphics/ear_clipping.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace ear_clipping {

namespace {

using P2 = vector2<double>;
constexpr unsigned none = std::numeric_limits<unsigned>::max();

// Set of ranks with "next set rank at or after i", two levels of 64-bit words.
class rank_set
{
public:
    // Empty, for ranks below n.
    void reset(unsigned n)
    {
        m_words.assign((n + 63) / 64, 0);
        m_summary.assign((m_words.size() + 63) / 64, 0);
    }

    void insert(unsigned i)
    {
        m_words[i / 64] |= std::uint64_t(1) << (i % 64);
        m_summary[i / 4096] |= std::uint64_t(1) << (i / 64 % 64);
    }
    void erase(unsigned i)
    {
        std::uint64_t& w = m_words[i / 64];
        w &= ~(std::uint64_t(1) << (i % 64));
        if (w == 0)
            m_summary[i / 4096] &= ~(std::uint64_t(1) << (i / 64 % 64));
    }
    unsigned next_from(unsigned i) const
    {
        std::size_t wi = i / 64;
        if (wi >= m_words.size())
            return none;
        const std::uint64_t here = m_words[wi] & (~std::uint64_t(0) << (i % 64));
        if (here)
            return static_cast<unsigned>(wi * 64 + std::countr_zero(here));
        ++wi;
        std::size_t si = wi / 64;
        if (si >= m_summary.size())
            return none;
        std::uint64_t s = wi % 64 ? m_summary[si] & (~std::uint64_t(0) << (wi % 64)) : m_summary[si];
        while (!s) {
            if (++si >= m_summary.size())
                return none;
            s = m_summary[si];
        }
        wi = si * 64 + std::countr_zero(s);
        return static_cast<unsigned>(wi * 64 + std::countr_zero(m_words[wi]));
    }
    // Next at or after i, wrapping round to 0.
    unsigned next_cyclic(unsigned i) const
    {
        const unsigned r = next_from(i);
        return r != none || i == 0 ? r : next_from(0);
    }

private:
    std::vector<std::uint64_t> m_words;
    std::vector<std::uint64_t> m_summary;
};

// Uniform grid of the points not yet clipped; entries keep their coordinates
// for cache locality, and a clipped point leaves its cell.
class point_grid
{
public:
    struct entry
    {
        P2 p;
        unsigned rank;
    };

    void reset(const std::vector<P2>& pts)
    {
        const unsigned n = static_cast<unsigned>(pts.size());
        m_min = m_max = pts[0];
        for (const P2& p : pts) {
            m_min.x = std::min(m_min.x, p.x);
            m_min.y = std::min(m_min.y, p.y);
            m_max.x = std::max(m_max.x, p.x);
            m_max.y = std::max(m_max.y, p.y);
        }
        const double w = m_max.x - m_min.x;
        const double h = m_max.y - m_min.y;
        if (w > 0 && h > 0) {
            const double cols = std::sqrt(n * w / h);
            m_cols = static_cast<unsigned>(std::clamp(cols, 1.0, double(n)));
            m_rows = std::max(1u, n / m_cols);
        } else {
            m_cols = w > 0 ? n : 1;
            m_rows = h > 0 ? n : 1;
        }
        m_scale_x = w > 0 ? m_cols / w : 0.0;
        m_scale_y = h > 0 ? m_rows / h : 0.0;

        const std::size_t cells = std::size_t(m_cols) * m_rows;
        m_start.assign(cells + 1, 0);
        m_count.assign(cells, 0);
        m_cell.resize(n);
        for (unsigned i = 0; i < n; ++i) {
            m_cell[i] = cell_y(pts[i].y) * m_cols + cell_x(pts[i].x);
            ++m_count[m_cell[i]];
        }
        for (std::size_t c = 0; c < cells; ++c)
            m_start[c + 1] = m_start[c] + m_count[c];
        m_entries.resize(n);
        m_pos.resize(n);
        std::fill(m_count.begin(), m_count.end(), 0);
        for (unsigned i = 0; i < n; ++i) {
            const unsigned c = m_cell[i];
            m_pos[i] = m_start[c] + m_count[c]++;
            m_entries[m_pos[i]] = entry{pts[i], i};
        }
    }

    void remove(unsigned rank)
    {
        const unsigned c = m_cell[rank];
        const unsigned last = m_start[c] + --m_count[c];
        const unsigned at = m_pos[rank];
        m_entries[at] = m_entries[last];
        m_pos[m_entries[at].rank] = at;
    }

    unsigned cell_x(double x) const { return clamp_cell((x - m_min.x) * m_scale_x, m_cols); }
    unsigned cell_y(double y) const { return clamp_cell((y - m_min.y) * m_scale_y, m_rows); }
    unsigned cols() const { return m_cols; }
    const entry* cell_begin(unsigned c) const { return m_entries.data() + m_start[c]; }
    const entry* cell_end(unsigned c) const { return m_entries.data() + m_start[c] + m_count[c]; }

private:
    // Monotone in t, so a point inside a range lands in the range's cells.
    static unsigned clamp_cell(double t, unsigned n)
    {
        if (t >= n)
            return n - 1;
        if (t >= 1.0)
            return static_cast<unsigned>(t);
        return 0;
    }

    P2 m_min, m_max;
    unsigned m_cols = 1, m_rows = 1;
    double m_scale_x = 0.0, m_scale_y = 0.0;
    std::vector<unsigned> m_start, m_count;
    std::vector<unsigned> m_cell, m_pos;
    std::vector<entry> m_entries;
};

// A corner's triangle as the search for a vertex inside it sees it: the
// corners, their ranks (never a blocker of their own triangle) and the
// triangle's bounding box widened by the search margin.
struct triangle_query
{
    P2 a, b, c;
    unsigned ia, ib, ic;
    P2 lo, hi;

    // Whether the box [blo, bhi] lies so far outside the edge from o to o + v
    // that the inside test's cross product, as computed for any point of the
    // box, is below zero. The exact cross product v × (p − o) is linear over
    // the box, so its largest value is at the corner picked by the signs of v;
    // the computed one differs from the exact one by less than delta at every
    // point of the box.
    static bool box_outside_edge(const P2& o, const P2& v, const P2& blo, const P2& bhi)
    {
        const P2 far(v.y > 0.0 ? blo.x : bhi.x, v.x > 0.0 ? bhi.y : blo.y);
        const double reach = std::max(std::fabs(blo.x - o.x), std::fabs(bhi.x - o.x)) +
                             std::max(std::fabs(blo.y - o.y), std::fabs(bhi.y - o.y));
        const double delta = 4.5e-16 * (std::fabs(v.x) + std::fabs(v.y)) * reach;
        return cross(v, far - o) + 2.0 * delta < 0.0;
    }

    // Whether no point of the box can pass in_triangle(p, a, b, c).
    bool excludes(const P2& blo, const P2& bhi) const
    {
        if (bhi.x < lo.x || blo.x > hi.x || bhi.y < lo.y || blo.y > hi.y)
            return true;
        return box_outside_edge(b, c - b, blo, bhi) || box_outside_edge(c, a - c, blo, bhi) ||
               box_outside_edge(a, b - a, blo, bhi);
    }
};

// A tree of boxes over the points not yet clipped: each node bounds its
// points and counts those left; a search descends only into nodes with
// points left whose box the triangle may reach. Clipped points leave their
// leaf; the boxes keep their first extent.
class point_tree
{
public:
    // Over the points whose removed flag is not set.
    void reset(const std::vector<P2>& pts, const std::vector<unsigned char>& removed)
    {
        m_pos.assign(pts.size(), none);
        m_leaf.assign(pts.size(), none);
        m_entries.clear();
        m_nodes.clear();
        for (unsigned i = 0; i < pts.size(); ++i)
            if (!removed[i])
                m_entries.push_back(entry{pts[i], i});
        m_nodes.reserve(2 * m_entries.size() / leaf_size + 2);
        if (!m_entries.empty())
            build(0, static_cast<unsigned>(m_entries.size()), none);
    }

    void remove(unsigned rank)
    {
        unsigned n = m_leaf[rank];
        node& leaf = m_nodes[n];
        const unsigned at = m_pos[rank];
        const unsigned last = leaf.first + --leaf.alive;
        std::swap(m_entries[at], m_entries[last]);
        m_pos[m_entries[at].rank] = at;
        m_pos[m_entries[last].rank] = last;
        for (n = leaf.parent; n != none; n = m_nodes[n].parent)
            --m_nodes[n].alive;
    }

    // The rank of a point left, other than the triangle's corners, that is
    // inside the triangle (in_triangle); none when there is none.
    unsigned find_inside(const triangle_query& t)
    {
        m_stack.clear();
        if (!m_nodes.empty())
            m_stack.push_back(0);
        while (!m_stack.empty()) {
            const node& n = m_nodes[m_stack.back()];
            m_stack.pop_back();
            if (n.alive == 0 || t.excludes(n.lo, n.hi))
                continue;
            if (n.left == none) {
                for (unsigned i = n.first; i < n.first + n.alive; ++i) {
                    const entry& e = m_entries[i];
                    if (in_triangle(e.p, t.a, t.b, t.c) && e.rank != t.ia && e.rank != t.ib && e.rank != t.ic)
                        return e.rank;
                }
                continue;
            }
            m_stack.push_back(n.right);
            m_stack.push_back(n.left);
        }
        return none;
    }

private:
    static constexpr unsigned leaf_size = 8;

    struct entry
    {
        P2 p;
        unsigned rank;
    };
    struct node
    {
        P2 lo, hi;
        unsigned first = 0, alive = 0; // entries first … first + alive − 1 are left (a leaf's)
        unsigned left = none, right = none, parent = none;
    };

    // The node of entries [first, first + count), split at the median of the
    // longer side of their box.
    unsigned build(unsigned first, unsigned count, unsigned parent)
    {
        const unsigned index = static_cast<unsigned>(m_nodes.size());
        m_nodes.emplace_back();
        P2 lo = m_entries[first].p, hi = lo;
        for (unsigned i = first; i < first + count; ++i) {
            const P2& p = m_entries[i].p;
            lo = P2(std::min(lo.x, p.x), std::min(lo.y, p.y));
            hi = P2(std::max(hi.x, p.x), std::max(hi.y, p.y));
        }
        m_nodes[index].lo = lo;
        m_nodes[index].hi = hi;
        m_nodes[index].first = first;
        m_nodes[index].alive = count;
        m_nodes[index].parent = parent;
        if (count <= leaf_size) {
            for (unsigned i = first; i < first + count; ++i) {
                m_pos[m_entries[i].rank] = i;
                m_leaf[m_entries[i].rank] = index;
            }
            return index;
        }
        const bool along_x = hi.x - lo.x >= hi.y - lo.y;
        const unsigned half = count / 2;
        const auto begin = m_entries.begin() + first;
        std::nth_element(begin, begin + half, begin + count, [along_x](const entry& l, const entry& r) {
            return along_x ? l.p.x < r.p.x : l.p.y < r.p.y;
        });
        const unsigned left = build(first, half, index);
        const unsigned right = build(first + half, count - half, index);
        m_nodes[index].left = left;
        m_nodes[index].right = right;
        return index;
    }

    std::vector<node> m_nodes;
    std::vector<entry> m_entries;
    std::vector<unsigned> m_pos, m_leaf; // per rank: its entry and its leaf
    std::vector<unsigned> m_stack;
};

// Margin by which a corner's bounding box is widened before the search.
// For a counterclockwise triangle with smallest angle α, a point at distance d
// outside it violates one edge by at least d·sin(α/2), while the rounding error
// of that edge's cross product is below 4.01·u·|edge|·(d + diameter). A point
// farther than the margin therefore fails the inside test in floating point too.
double search_margin(const P2& a, const P2& b, const P2& c, double orientation, const P2& lo, const P2& hi)
{
    const P2 ab = b - a, bc = c - b, ca = a - c;
    const double l2 = std::max({dot(ab, ab), dot(bc, bc), dot(ca, ca)});
    // Lower bound of sin(α) from the orientation, less its own rounding error.
    const double sin_min = (orientation - 1e-15 * l2) / (l2 * (1.0 + 1e-12));
    if (!(sin_min > 1e-13))
        return std::numeric_limits<double>::infinity();
    const double diameter = (hi.x - lo.x) + (hi.y - lo.y);
    const double coords = std::fabs(lo.x) + std::fabs(lo.y) + std::fabs(hi.x) + std::fabs(hi.y);
    // 8e-15/sin_min ≥ 4 × the bound above with sin(α/2) ≥ sin(α)/2; the last term
    // covers the rounding of the widened box's bounds.
    return 2.0 * 8e-15 * diameter / sin_min + 1e-15 * coords;
}

} // namespace

namespace {

// The error bound of search_margin holds while no product in the corner tests
// overflows or underflows: coordinates are 0 or between 1e-120 and 1e150.
bool in_safe_range(double v)
{
    const double a = std::fabs(v);
    return a == 0.0 || (a >= 1e-120 && a <= 1e150);
}

struct clip_workspace
{
    std::vector<P2> pts;
    std::vector<unsigned> next, prev, blocker, dep_head, dep_corner, dep_next;
    std::vector<unsigned char> state, removed;
    rank_set to_test;
    point_grid grid;
    point_tree tree;
};

} // namespace

bool indexable(const std::vector<vector2<double>>& contour)
{
    for (const P2& p : contour)
        if (!in_safe_range(p.x) || !in_safe_range(p.y))
            return false;
    return true;
}

void clip_indexed(const std::vector<vector2<double>>& contour, const std::vector<unsigned>& V, bool reversed,
                  std::vector<unsigned>& result)
{
    const unsigned m = static_cast<unsigned>(V.size());
    if (m < 3)
        return;
    enum : unsigned char
    {
        untested,
        concave,
        blocked,
        clipped
    };

    // The working arrays live on between calls, so that a large outline does
    // not make the memory system hand out (and clear) fresh pages each time.
    // They are used as a local object (which the compiler knows no other
    // store to touch) and handed back at the end, thrown or not.
    thread_local clip_workspace kept;
    clip_workspace ws = std::move(kept);
    struct hand_back
    {
        clip_workspace& ws;
        ~hand_back() { kept = std::move(ws); }
    } const handed{ws};
    std::vector<P2>& pts = ws.pts;
    std::vector<unsigned>&next = ws.next, &prev = ws.prev, &blocker = ws.blocker, &dep_head = ws.dep_head;
    std::vector<unsigned char>&state = ws.state, &removed = ws.removed;
    pts.resize(m);
    next.resize(m);
    prev.resize(m);
    blocker.assign(m, none);
    dep_head.assign(m, none);
    state.assign(m, untested);
    removed.assign(m, 0);
    for (unsigned r = 0; r < m; ++r) {
        pts[r] = contour[V[r]];
        next[r] = r + 1 == m ? 0 : r + 1;
        prev[r] = r == 0 ? m - 1 : r - 1;
    }
    // dep lists: the corners found blocked by a vertex, retested when it goes.
    std::vector<unsigned>&dep_corner = ws.dep_corner, &dep_next = ws.dep_next;
    dep_corner.clear();
    dep_next.clear();
    rank_set& to_test = ws.to_test;
    to_test.reset(m);
    for (unsigned r = 0; r < m; ++r)
        to_test.insert(r);
    point_grid& grid = ws.grid;
    grid.reset(pts);
    // Made on the first search that the grid would serve badly.
    point_tree* tree = nullptr;
    constexpr std::size_t most_cells = 64;

    auto find_blocker = [&](unsigned ia, unsigned ib, unsigned ic, double orientation) {
        const P2 &a = pts[ia], &b = pts[ib], &c = pts[ic];
        const P2 lo(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}));
        const P2 hi(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
        const double margin = search_margin(a, b, c, orientation, lo, hi);
        const unsigned x0 = grid.cell_x(lo.x - margin), x1 = grid.cell_x(hi.x + margin);
        const unsigned y0 = grid.cell_y(lo.y - margin), y1 = grid.cell_y(hi.y + margin);
        if (std::size_t(x1 - x0 + 1) * (y1 - y0 + 1) > most_cells) {
            // A triangle over many cells (long and thin across the outline):
            // the tree visits only the boxes near it.
            if (!tree) {
                tree = &ws.tree;
                tree->reset(pts, removed);
            }
            return tree->find_inside(triangle_query{a, b, c, ia, ib, ic, P2(lo.x - margin, lo.y - margin),
                                                    P2(hi.x + margin, hi.y + margin)});
        }
        for (unsigned cy = y0; cy <= y1; ++cy) {
            const unsigned row = cy * grid.cols();
            for (unsigned cell = row + x0; cell <= row + x1; ++cell)
                for (const point_grid::entry* e = grid.cell_begin(cell); e != grid.cell_end(cell); ++e)
                    if (in_triangle(e->p, a, b, c) && e->rank != ia && e->rank != ib && e->rank != ic)
                        return e->rank;
        }
        return none;
    };

    unsigned nv = m;
    unsigned cur = 0;
    while (nv >= 3) {
        const unsigned x = to_test.next_cyclic(cur);
        if (x == none)
            throw_bad_polygon();
        to_test.erase(x);
        const unsigned a = prev[x], c = next[x];
        cur = c;
        const double orientation = cross(pts[x] - pts[a], pts[c] - pts[a]);
        if (orientation <= 0.0) {
            state[x] = concave;
            continue;
        }
        const unsigned b = find_blocker(a, x, c, orientation);
        if (b != none) {
            state[x] = blocked;
            blocker[x] = b;
            dep_corner.push_back(x);
            dep_next.push_back(dep_head[b]);
            dep_head[b] = static_cast<unsigned>(dep_corner.size() - 1);
            continue;
        }
        if (reversed)
            result.insert(result.end(), {V[c], V[x], V[a]});
        else
            result.insert(result.end(), {V[a], V[x], V[c]});
        state[x] = clipped;
        grid.remove(x);
        removed[x] = 1;
        if (tree)
            tree->remove(x);
        next[a] = c;
        prev[c] = a;
        --nv;
        for (unsigned r : {a, c}) {
            state[r] = untested;
            to_test.insert(r);
        }
        for (unsigned d = dep_head[x]; d != none; d = dep_next[d]) {
            const unsigned corner = dep_corner[d];
            if (state[corner] == blocked && blocker[corner] == x) {
                state[corner] = untested;
                to_test.insert(corner);
            }
        }
        cur = next[c];
    }
}

} // namespace ear_clipping
