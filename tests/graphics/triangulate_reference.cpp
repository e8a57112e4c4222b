// Literal ear clipping: every corner test scans the whole working list, every
// clip erases from the list, every corner is judged afresh.
#include "triangulate_reference.h"

#include <cmath>
#include <stdexcept>

namespace reference {

namespace {

using P = vector2<double>;

// Cross product: positive when b points to the left of a, zero when they are parallel.
double k(const P& a, const P& b)
{
    return a.x * b.y - a.y * b.x;
}

double signed_area(const std::vector<P>& c)
{
    const std::size_t n = c.size();
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    std::size_t j = n - 1;
    for (std::size_t i = 0; i < n; ++i) {
        sum += c[j].x * c[i].y - c[j].y * c[i].x;
        j = i;
    }
    return sum * 0.5;
}

// Needs a counter-clockwise triangle, where inside means left of all three edges. Zero is
// accepted, so boundary points count as inside.
bool inside(const P& p, const P& a, const P& b, const P& c)
{
    return k(c - b, p - b) >= 0.0 && k(a - c, p - c) >= 0.0 && k(b - a, p - a) >= 0.0;
}

bool ear(const std::vector<P>& c, const std::vector<unsigned>& V, unsigned u, unsigned v, unsigned w)
{
    const P a = c[V[u]], b = c[V[v]], d = c[V[w]];
    if (k(b - a, d - a) <= 0.0)
        return false;
    // u, v and w are positions in V. Another entry at the same coordinates as a corner is still
    // tested and blocks the ear.
    for (unsigned p = 0; p < V.size(); ++p)
        if (p != u && p != v && p != w && inside(c[V[p]], a, b, d))
            return false;
    return true;
}

P unit(P d)
{
    const double len = std::sqrt(d.x * d.x + d.y * d.y);
    return P(d.x / len, d.y / len);
}

} // namespace

void triangulate(const std::vector<P>& contour, std::vector<unsigned>& result)
{
    const unsigned n = static_cast<unsigned>(contour.size());
    if (n == 0)
        return;
    std::vector<unsigned> V;
    bool reversed = false;
    if (signed_area(contour) > 0) {
        for (unsigned i = 0; i < n; ++i)
            V.push_back(i);
    } else {
        for (unsigned i = 0; i < n; ++i)
            V.push_back(n - 1 - i);
        reversed = true;
    }

    std::vector<unsigned> kept;
    // Starting from the final point drops a repeated closing point at its first occurrence.
    P last = contour[V.back()];
    for (unsigned idx : V) {
        if (contour[idx].x == last.x && contour[idx].y == last.y)
            continue;
        kept.push_back(idx);
        last = contour[idx];
    }
    V = kept;

    if (V.size() > 2) {
        std::vector<unsigned> straightened;
        const std::size_t m = V.size();
        for (std::size_t i = 0; i < m; ++i) {
            const P& before = contour[V[(i + m - 1) % m]];
            const P& here = contour[V[i]];
            const P& after = contour[V[(i + 1) % m]];
            const P d_in = unit(here - before);
            const P d_out = unit(after - here);
            // Catches straight corners (product 1) and spikes (product -1). The limit equals a
            // turn of about 1.4e-6 radians. Neighbours come from the undiminished list.
            if (std::fabs(std::fabs(d_in.x * d_out.x + d_in.y * d_out.y) - 1.0) > 1e-12)
                straightened.push_back(V[i]);
        }
        V = straightened;
    }

    int nv = static_cast<int>(V.size());
    // Allows two full rounds without a clip before the outline is rejected.
    int count = 2 * nv;
    int v = nv - 1;
    for (;;) {
        if (nv < 3)
            break;
        if (count <= 0)
            throw std::runtime_error("Triangulation error: bad polygon");
        --count;
        // After a clip v can equal nv, so it is wrapped. A square starts with u = 3, v = 0, w = 1.
        const int u = v % nv;
        v = (u + 1) % nv;
        const int w = (v + 1) % nv;
        if (ear(contour, V, u, v, w)) {
            // A reversed list is emitted backwards, giving triangles the contour's own winding.
            if (reversed)
                result.insert(result.end(), {V[w], V[v], V[u]});
            else
                result.insert(result.end(), {V[u], V[v], V[w]});
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
}

} // namespace reference
