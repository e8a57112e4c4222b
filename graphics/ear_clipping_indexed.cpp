// Indexed ear clipping: gives exactly the triangles of the direct loop, but
//  - a corner is tested again only when its result may have changed: when one of
//    its neighbours was clipped, or when the vertex found inside its triangle
//    was clipped (a concave corner stays concave, a blocked one stays blocked);
//  - the vertices that may lie inside a corner's triangle come from a uniform
//    grid, searched over the triangle's bounding box widened by a margin that
//    keeps every vertex the floating-point inside test could accept.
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

namespace ear_clipping {

namespace {

using P2 = vector2<double>;
constexpr unsigned none = std::numeric_limits<unsigned>::max();

// Set of ranks with "next set rank at or after i", two levels of 64-bit words.
class rank_set
{
public:
    explicit rank_set(unsigned n) : m_words((n + 63) / 64), m_summary((m_words.size() + 63) / 64) {}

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

    explicit point_grid(const std::vector<P2>& pts)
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

// Margin by which a corner's bounding box is widened before the grid search.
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
    enum : unsigned char { untested, concave, blocked, clipped };

    std::vector<P2> pts(m);
    std::vector<unsigned> next(m), prev(m), blocker(m, none), dep_head(m, none);
    std::vector<unsigned char> state(m, untested);
    for (unsigned r = 0; r < m; ++r) {
        pts[r] = contour[V[r]];
        next[r] = r + 1 == m ? 0 : r + 1;
        prev[r] = r == 0 ? m - 1 : r - 1;
    }
    // dep lists: the corners found blocked by a vertex, retested when it goes.
    std::vector<unsigned> dep_corner, dep_next;
    rank_set to_test(m);
    for (unsigned r = 0; r < m; ++r)
        to_test.insert(r);
    point_grid grid(pts);

    auto find_blocker = [&](unsigned ia, unsigned ib, unsigned ic, double orientation) {
        const P2 &a = pts[ia], &b = pts[ib], &c = pts[ic];
        const P2 lo(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}));
        const P2 hi(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
        const double margin = search_margin(a, b, c, orientation, lo, hi);
        const unsigned x0 = grid.cell_x(lo.x - margin), x1 = grid.cell_x(hi.x + margin);
        const unsigned y0 = grid.cell_y(lo.y - margin), y1 = grid.cell_y(hi.y + margin);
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
