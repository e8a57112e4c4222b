// Mesh builders of the line kinds (line, polyline, arrow, crosshair): vertices
// and pen-coloured lines, exchanged into the target so that it keeps no faces.
#include "graphics/mesh_build_common.h"
#include "graphics/primitives/arrow.h"
#include "graphics/primitives/crosshair.h"
#include "graphics/primitives/line.h"
#include "graphics/primitives/polyline.h"

#include <utility>
#include <vector>

namespace {

using segment = std::pair<unsigned, unsigned>;

// A new face set of the points and segments, swapped into m.
void build_lines(indexedfaceset& m, const std::vector<vector3<double>>& points,
                 const std::vector<segment>& segments, const graphics::pen& pen)
{
    // Built apart from m, so an allocation that throws here leaves m as it was.
    indexedfaceset fresh;
    fresh.m_vertices.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        fresh.m_vertices[i] = points[i];
    fresh.m_lines.resize(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Indices into points, not checked here: each caller has to keep them below points.size().
        fresh.m_lines[i].m_vertex[0] = segments[i].first;
        fresh.m_lines[i].m_vertex[1] = segments[i].second;
        fresh.m_lines[i].m_pen = pen;
    }
    // The earlier contents move into fresh and are destroyed with it on return.
    m.swap(fresh);
}

} // namespace

void indexedfaceset::create_mesh(const primitives::line& o)
{
    set_texture_params(o);
    build_lines(*this, {o[0], o[1]}, {{0, 1}}, o.get_pen());
}

void indexedfaceset::create_mesh(const primitives::polyline& o)
{
    // With fewer than two points both lists stay empty, and the swap then removes an earlier
    // polyline instead of leaving it visible.
    std::vector<vector3<double>> points;
    std::vector<segment> segments;
    if (o.size() >= 2) {
        for (unsigned i = 0; i < o.size(); ++i)
            points.push_back(o[i]);
        // Neighbours are joined and the last point is not tied back to the first: four points give
        // 0-1, 1-2 and 2-3.
        for (unsigned i = 0; i + 1 < o.size(); ++i)
            segments.emplace_back(i, i + 1);
    }
    build_lines(*this, points, segments, o.get_pen());
}

void indexedfaceset::create_mesh(const primitives::arrow& o)
{
    // The shaft runs from the origin along x to the tip, and four barbs go back from the tip.
    // Length 10, head length 3 and head base 2 give b = 1 and x = 7, so the barbs end at (7, ±1,
    // 0) and (7, 0, ±1).
    const double l = o.get_length(), b = o.get_head_base() / 2.0, x = l - o.get_head_length();
    build_lines(*this, {{0, 0, 0}, {l, 0, 0}, {x, b, 0}, {x, -b, 0}, {x, 0, b}, {x, 0, -b}},
                {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, o.get_pen());
}

void indexedfaceset::create_mesh(const primitives::crosshair& o)
{
    // The size is the full length of each axis: 4 gives s = 2 and lines from -2 to 2 through the
    // origin.
    const double s = o.get_size() / 2.0;
    build_lines(*this, {{-s, 0, 0}, {s, 0, 0}, {0, -s, 0}, {0, s, 0}, {0, 0, -s}, {0, 0, s}},
                {{0, 1}, {2, 3}, {4, 5}}, o.get_pen());
}
