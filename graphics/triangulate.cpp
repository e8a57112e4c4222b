// Ear-clipping triangulation: area, the corner tests, preparation of the
// working list and the direct clipping loop.
#include "graphics/triangulate.h"

#include "graphics/ear_clipping.h"
#include "util/zel_assert.h"

#include <cmath>
#include <stdexcept>

using P2 = vector2<double>;

// Signed, by the shoelace formula: positive for a counterclockwise contour with y up. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
double area(const std::vector<P2>& contour)
{
    const std::size_t n = contour.size();
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        sum += contour[j].x * contour[i].y - contour[j].y * contour[i].x;
    return sum * 0.5;
}

bool inside_triangle(const P2& p, const P2& a, const P2& b, const P2& c)
{
    return ear_clipping::in_triangle(p, a, b, c);
}

// u, v and w are positions in V, not contour indices, and V must run counterclockwise. A corner
// that is reflex or flat is no ear, nor is one whose triangle holds another vertex still in V.
bool is_ear(const std::vector<P2>& contour, const std::vector<unsigned>& V, unsigned u, unsigned v, unsigned w)
{
    const std::size_t nv = V.size();
    ZEL_ASSERT(u < nv && v < nv && w < nv);
    const P2& a = contour[V[u]];
    const P2& b = contour[V[v]];
    const P2& c = contour[V[w]];
    if (cross(b - a, c - a) <= 0.0)
        return false;
    for (std::size_t p = 0; p < nv; ++p) {
        if (p == u || p == v || p == w)
            continue;
        if (inside_triangle(contour[V[p]], a, b, c))
            return false;
    }
    return true;
}

namespace ear_clipping {

void throw_bad_polygon()
{
    throw std::runtime_error("Triangulation error: bad polygon");
}

working_list prepare(const std::vector<P2>& contour)
{
    working_list wl;
    const unsigned n = static_cast<unsigned>(contour.size());
    if (n == 0)
        return wl;
    std::vector<unsigned> order(n);
    // Clipping wants a counterclockwise list, so any other contour is walked backwards; one of
    // zero area counts as reversed too.
    wl.reversed = !(area(contour) > 0.0);
    for (unsigned i = 0; i < n; ++i)
        order[i] = wl.reversed ? n - 1 - i : i;

    // Consecutive duplicates; the first entry is compared with the last.
    std::vector<unsigned> kept;
    kept.reserve(n);
    // Starting from the last point closes the ring: for A B C D A the first A is dropped and B C D
    // A remain. If all points are equal, nothing is kept.
    P2 last = contour[order.back()];
    for (unsigned idx : order) {
        if (contour[idx] == last)
            continue;
        kept.push_back(idx);
        last = contour[idx];
    }

    // Straight corners, each judged against its neighbours in the list as it was.
    const std::size_t m = kept.size();
    if (m <= 2) {
        wl.V.swap(kept);
        return wl;
    }
    std::vector<P2> dir(m);
    for (std::size_t i = 0; i < m; ++i) {
        dir[i] = contour[kept[(i + 1) % m]] - contour[kept[i]];
        // Neighbours in kept differ, around the end as well, so no direction has zero length here.
        dir[i].normalize();
    }
    wl.V.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        const P2& d_in = dir[(i + m - 1) % m];
        const P2& d_out = dir[i];
        // Drops corners where the path goes straight on (dot 1) and where it folds back on itself
        // (dot -1). The limit corresponds to a bend of about 1.4e-6 radians.
        if (std::fabs(std::fabs(dot(d_in, d_out)) - 1.0) > 1e-12)
            wl.V.push_back(kept[i]);
    }
    return wl;
}

void clip_direct(const std::vector<P2>& contour, std::vector<unsigned>& V, bool reversed,
                 std::vector<unsigned>& result)
{
    unsigned nv = static_cast<unsigned>(V.size());
    if (nv < 3)
        return;
    // Allows two rounds without an ear before giving up, and starts afresh after each ear; without
    // it a contour that has no ear left would loop forever.
    long count = 2L * nv;
    unsigned v = nv - 1;
    for (;;) {
        if (nv < 3)
            return;
        if (count-- <= 0)
            throw_bad_polygon();
        const unsigned u = v % nv;
        v = (u + 1) % nv;
        const unsigned w = (v + 1) % nv;
        if (!is_ear(contour, V, u, v, w))
            continue;
        // V runs against the contour when reversed, so the corners are written backwards to give
        // the triangles the contour's own winding.
        if (reversed)
            result.insert(result.end(), {V[w], V[v], V[u]});
        else
            result.insert(result.end(), {V[u], V[v], V[w]});
        // v now names the vertex after the clipped one, which becomes the next u. For a square the
        // loop thus cuts 3 0 1 and then 1 2 3.
        V.erase(V.begin() + v);
        --nv;
        count = 2L * nv;
    }
}

} // namespace ear_clipping

// Appends index triples into contour and never clears result. A contour with fewer than three real
// corners adds nothing; a bad polygon throws, and triangles already appended by the direct loop
// stay in result.
void triangulate(const std::vector<P2>& contour, std::vector<unsigned>& result)
{
    // Below this many vertices the direct loop is the faster of the two.
    constexpr std::size_t indexed_from = 48;
    ear_clipping::working_list wl = ear_clipping::prepare(contour);
    if (wl.V.size() < 3)
        return;
    if (wl.V.size() >= indexed_from && ear_clipping::indexable(contour))
        ear_clipping::clip_indexed(contour, wl.V, wl.reversed, result);
    else
        ear_clipping::clip_direct(contour, wl.V, wl.reversed, result);
}
