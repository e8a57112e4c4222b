// Generated OBJ models: furniture-like parts (boards, legs, cushions, knobs,
// turned posts, rings) written in the manners of common exporters, and models
// of high vertex valence. Deterministic for a seed, so that tests can pin what
// the import makes of them and benchmarks can read many varied files.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace obj_models {

// splitmix64: the same numbers on every platform.
class random
{
public:
    explicit random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

private:
    std::uint64_t m_state;
};

using point = std::array<double, 3>;

// One object of a model: positions with a texture coordinate and a normal
// each, and polygons by zero-based index.
struct part
{
    std::string name;
    std::string material;
    std::vector<point> v;
    std::vector<std::array<double, 2>> t;
    std::vector<point> n;
    std::vector<std::vector<unsigned>> polygons;

    unsigned add(const point& p, double u, double w, const point& normal)
    {
        v.push_back(p);
        t.push_back({u, w});
        n.push_back(normal);
        return static_cast<unsigned>(v.size() - 1);
    }
    std::size_t triangles() const
    {
        std::size_t count = 0;
        for (const auto& p : polygons)
            count += p.size() - 2;
        return count;
    }
};

inline point unit(double x, double y, double z)
{
    const double l = std::sqrt(x * x + y * y + z * z);
    return l > 0 ? point{x / l, y / l, z / l} : point{0, 0, 1};
}

// A board: the six faces as quads, corner vertices shared (z up, as most
// exporters of furniture models write it).
inline part board(const point& at, double w, double d, double h)
{
    part p;
    for (int i = 0; i < 8; ++i) {
        const double x = at[0] + (i & 1 ? w : 0), y = at[1] + (i & 2 ? d : 0), z = at[2] + (i & 4 ? h : 0);
        p.add({x, y, z}, i & 1, (i >> 1) & 1, unit(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    }
    p.polygons = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    return p;
}

// A turned post: rings of a profile around the z axis; caps as polygons of
// all the ring's corners (the reader makes fans of them).
inline part lathe(const point& at, const std::vector<std::array<double, 2>>& profile, unsigned segments,
                  bool caps)
{
    part p;
    const unsigned rings = static_cast<unsigned>(profile.size());
    for (unsigned r = 0; r < rings; ++r)
        for (unsigned s = 0; s < segments; ++s) {
            const double a = 2 * std::numbers::pi * s / segments;
            const double radius = profile[r][0];
            p.add({at[0] + radius * std::cos(a), at[1] + radius * std::sin(a), at[2] + profile[r][1]},
                  double(s) / segments, double(r) / std::max(1u, rings - 1),
                  unit(std::cos(a), std::sin(a), 0.1));
        }
    for (unsigned r = 0; r + 1 < rings; ++r)
        for (unsigned s = 0; s < segments; ++s) {
            const unsigned s1 = (s + 1) % segments;
            p.polygons.push_back(
                {r * segments + s, r * segments + s1, (r + 1) * segments + s1, (r + 1) * segments + s});
        }
    if (caps) {
        std::vector<unsigned> bottom, top;
        for (unsigned s = 0; s < segments; ++s) {
            bottom.push_back(segments - 1 - s);
            top.push_back((rings - 1) * segments + s);
        }
        p.polygons.push_back(bottom);
        p.polygons.push_back(top);
    }
    return p;
}

// A knob: a sphere of rings × segments with triangles at the poles.
inline part sphere(const point& at, double radius, unsigned rings, unsigned segments)
{
    part p;
    const unsigned south = p.add({at[0], at[1], at[2] - radius}, 0.5, 0, {0, 0, -1});
    for (unsigned r = 1; r < rings; ++r) {
        const double b = std::numbers::pi * r / rings - std::numbers::pi / 2;
        for (unsigned s = 0; s < segments; ++s) {
            const double a = 2 * std::numbers::pi * s / segments;
            const point n = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
            p.add({at[0] + radius * n[0], at[1] + radius * n[1], at[2] + radius * n[2]}, double(s) / segments,
                  double(r) / rings, n);
        }
    }
    const unsigned north = p.add({at[0], at[1], at[2] + radius}, 0.5, 1, {0, 0, 1});
    const auto ring = [segments](unsigned r, unsigned s) { return 1 + (r - 1) * segments + s % segments; };
    for (unsigned s = 0; s < segments; ++s) {
        p.polygons.push_back({south, ring(1, s + 1), ring(1, s)});
        p.polygons.push_back({north, ring(rings - 1, s), ring(rings - 1, s + 1)});
    }
    for (unsigned r = 1; r + 1 < rings; ++r)
        for (unsigned s = 0; s < segments; ++s)
            p.polygons.push_back({ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r + 1, s)});
    return p;
}

// A cushion: a grid of quads with a bulging, slightly uneven top; some cells
// split into triangles as scanned models have them.
inline part cushion(const point& at, double w, double d, double h, unsigned nx, unsigned ny, random& rnd)
{
    part p;
    for (unsigned j = 0; j <= ny; ++j)
        for (unsigned i = 0; i <= nx; ++i) {
            const double u = double(i) / nx, s = double(j) / ny;
            const double bulge = std::sin(std::numbers::pi * u) * std::sin(std::numbers::pi * s);
            p.add({at[0] + w * u, at[1] + d * s, at[2] + h * bulge + 0.002 * rnd.uniform()}, u, s,
                  unit(0.2 * (0.5 - u), 0.2 * (0.5 - s), 1));
        }
    const auto at_ij = [nx](unsigned i, unsigned j) { return j * (nx + 1) + i; };
    for (unsigned j = 0; j < ny; ++j)
        for (unsigned i = 0; i < nx; ++i) {
            const unsigned a = at_ij(i, j), b = at_ij(i + 1, j), c = at_ij(i + 1, j + 1), e = at_ij(i, j + 1);
            if (rnd.below(4) == 0) {
                p.polygons.push_back({a, b, c});
                p.polygons.push_back({a, c, e});
            } else {
                p.polygons.push_back({a, b, c, e});
            }
        }
    return p;
}

// A ring (a towel rail, a handle): a torus of segments × sides quads.
inline part torus(const point& at, double major, double minor, unsigned segments, unsigned sides)
{
    part p;
    for (unsigned i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        for (unsigned j = 0; j < sides; ++j) {
            const double b = 2 * std::numbers::pi * j / sides;
            const point n = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
            p.add({at[0] + (major + minor * std::cos(b)) * std::cos(a),
                   at[1] + (major + minor * std::cos(b)) * std::sin(a), at[2] + minor * std::sin(b)},
                  double(i) / segments, double(j) / sides, n);
        }
    }
    for (unsigned i = 0; i < segments; ++i)
        for (unsigned j = 0; j < sides; ++j) {
            const unsigned i1 = (i + 1) % segments, j1 = (j + 1) % sides;
            p.polygons.push_back({i * sides + j, i1 * sides + j, i1 * sides + j1, i * sides + j1});
        }
    return p;
}

// The manners of writing a model.
enum class manner
{
    full_corners,   // v, vt, vn per object, "f v/vt/vn", materials, smoothing groups
    grouped_crlf,   // groups and comments with counts, CR LF line ends, "f v/vt/vn"
    plain_relative, // positions only, triangles and quads with negative indices
    exponents,      // numbers in shortest form with exponents, "f v/vt"
    normals_only,   // "f v//vn", tabs between tokens
};
constexpr unsigned manner_count = 5;

inline void put_number(std::string& out, double x, manner m)
{
    char buffer[40];
    if (m == manner::exponents)
        std::snprintf(buffer, sizeof buffer, " %.7g", x);
    else
        std::snprintf(buffer, sizeof buffer, m == manner::normals_only ? "\t%.6f" : " %.6f", x);
    out += buffer;
}

// The text of a model of these parts in the manner m.
inline std::string write(const std::vector<part>& parts, manner m)
{
    const char* eol = m == manner::grouped_crlf ? "\r\n" : "\n";
    std::string out;
    out += m == manner::grouped_crlf ? "# Wavefront OBJ exported" : "# generated furniture model";
    out += eol;
    if (m != manner::plain_relative) {
        out += "mtllib model.mtl";
        out += eol;
    }
    std::size_t base_v = 0, base_t = 0, base_n = 0;
    for (const part& p : parts) {
        const bool texcoords =
            m == manner::full_corners || m == manner::grouped_crlf || m == manner::exponents;
        const bool normals =
            m == manner::full_corners || m == manner::grouped_crlf || m == manner::normals_only;
        out += (m == manner::grouped_crlf ? "# object " : "o ") + p.name + eol;
        for (const point& q : p.v) {
            out += m == manner::grouped_crlf ? "v " : "v";
            for (double c : q)
                put_number(out, c, m);
            out += eol;
        }
        if (m == manner::grouped_crlf)
            out += "# " + std::to_string(p.v.size()) + " vertices" + eol + eol;
        if (texcoords)
            for (const auto& t : p.t) {
                out += "vt";
                put_number(out, t[0], m);
                put_number(out, t[1], m);
                out += eol;
            }
        if (normals)
            for (const point& q : p.n) {
                out += "vn";
                for (double c : q)
                    put_number(out, c, m);
                out += eol;
            }
        if (m == manner::grouped_crlf)
            out += "g " + p.name + eol;
        if (m != manner::plain_relative) {
            out += "usemtl " + p.material + eol;
            out += m == manner::full_corners ? "s off" : "s 1";
            out += eol;
        }
        const std::size_t count = p.v.size();
        for (const auto& polygon : p.polygons) {
            out += "f";
            for (unsigned i : polygon) {
                char buffer[64];
                const std::size_t a = base_v + i + 1, b = base_t + i + 1, c = base_n + i + 1;
                switch (m) {
                case manner::full_corners:
                case manner::grouped_crlf:
                    std::snprintf(buffer, sizeof buffer, " %zu/%zu/%zu", a, b, c);
                    break;
                case manner::plain_relative:
                    std::snprintf(buffer, sizeof buffer, " -%zu", count - i);
                    break;
                case manner::exponents:
                    std::snprintf(buffer, sizeof buffer, " %zu/%zu", a, b);
                    break;
                case manner::normals_only:
                    std::snprintf(buffer, sizeof buffer, "\t%zu//%zu", a, c);
                    break;
                }
                out += buffer;
            }
            out += eol;
        }
        if (m == manner::grouped_crlf)
            out += "# " + std::to_string(p.polygons.size()) + " polygons" + eol + eol;
        base_v += count;
        base_t += texcoords ? count : 0;
        base_n += normals ? count : 0;
    }
    return out;
}

// A piece of furniture of about target_triangles triangles (at least a few
// hundred), in metres: a carcass of boards, turned legs, knobs, cushions and
// rails, in the manner the seed picks.
inline std::string furniture(std::uint64_t seed, std::size_t target_triangles)
{
    random rnd(seed);
    const manner m = static_cast<manner>(rnd.below(manner_count));
    const double w = rnd.uniform(0.4, 2.0), d = rnd.uniform(0.3, 0.7), h = rnd.uniform(0.4, 2.2);
    const double t = 0.018;
    std::vector<part> parts;
    const auto add = [&](part p, const char* name, const char* material) {
        p.name = std::string(name) + "_" + std::to_string(parts.size());
        p.material = material;
        parts.push_back(std::move(p));
    };
    add(board({0, 0, 0.1}, t, d, h), "side", "oak");
    add(board({w - t, 0, 0.1}, t, d, h), "side", "oak");
    add(board({0, 0, h + 0.1}, w, d, t), "top", "oak_top");
    add(board({t, 0, 0.1}, w - 2 * t, d, t), "bottom", "oak");
    std::size_t triangles = 0;
    for (const part& p : parts)
        triangles += p.triangles();
    // Detail scale: more segments and rings for larger targets.
    const double scale = std::sqrt(std::max<double>(1.0, target_triangles / 400.0));
    const auto segs = [&](double base) { return std::max(6u, static_cast<unsigned>(base * scale)); };
    while (triangles < target_triangles) {
        const double x = rnd.uniform(0.05, w - 0.05), y = rnd.uniform(0.05, d - 0.05);
        switch (rnd.below(5)) {
        case 0: {
            std::vector<std::array<double, 2>> profile;
            const unsigned rings = segs(3);
            for (unsigned r = 0; r < rings; ++r)
                profile.push_back({0.02 + 0.01 * std::sin(r * 0.9), -0.1 + 0.1 * r / (rings - 1)});
            add(lathe({x, y, 0}, profile, segs(4), true), "leg", "metal");
            break;
        }
        case 1:
            add(sphere({x, 0, rnd.uniform(0.2, h)}, 0.015, segs(2), segs(3)), "knob", "brass");
            break;
        case 2:
            add(cushion({0.05, 0.02, h + 0.12}, w - 0.1, d - 0.04, 0.08, segs(3), segs(2), rnd), "cushion",
                "fabric");
            break;
        case 3:
            add(torus({x, d / 2, h * 0.8}, 0.06, 0.008, segs(6), segs(2)), "rail", "chrome");
            break;
        default:
            add(board({rnd.uniform(0, w / 2), 0, rnd.uniform(0.15, h)}, w / 2, d - t, t), "shelf", "oak");
            break;
        }
        triangles += parts.back().triangles();
    }
    return write(parts, m);
}

// A cone of n segments: the apex is a corner of n triangles, the base one
// polygon of n corners.
inline std::string cone(unsigned n)
{
    std::string out = "# cone\n";
    char line[96];
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        std::snprintf(line, sizeof line, "v %.6f %.6f 0\n", 0.3 * std::cos(a), 0.3 * std::sin(a));
        out += line;
    }
    out += "v 0 0 0.5\n";
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "f %u %u %u\n", i + 1, (i + 1) % n + 1, n + 1);
        out += line;
    }
    out += "f";
    for (unsigned i = n; i >= 1; --i)
        out += " " + std::to_string(i);
    out += "\n";
    return out;
}

// n triangles on one edge: pages of a book opened all round, each page a
// triangle from the spine (0, 0, 0)–(0, 0, 1) to a point on a circle.
inline std::string pages_on_one_edge(unsigned n)
{
    std::string out = "v 0 0 0\nv 0 0 1\n";
    char line[96];
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", std::cos(a), std::sin(a),
                      0.5 + 0.3 * std::sin(3 * a));
        out += line;
    }
    for (unsigned i = 0; i < n; ++i) {
        // Every other page runs the spine the other way.
        std::snprintf(line, sizeof line, i % 2 ? "f 1 2 %u\n" : "f 2 1 %u\n", i + 3);
        out += line;
    }
    return out;
}

} // namespace obj_models
