// Mesh building of the primitive kinds the catalogue makes most: a rebuild of
// the primitive's mesh per iteration (mark dirty, get_mesh), so the time per
// iteration is the time per mesh, finishing steps (normals, half-edges, sharp
// edges, texture coordinates, tangents, smoothing) included.
#include "graphics/indexedfaceset.h"
#include "graphics/primitives/all.h"
#include "tests/graphics/polygon_shapes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using V3 = vector3<double>;

void rebuild(benchmark::State& state, const primitives::basic_object& o)
{
    for (auto _ : state) {
        o.set_dirty(true);
        benchmark::DoNotOptimize(&o.get_mesh());
    }
    const indexedfaceset& m = o.get_mesh();
    state.counters["vertices"] = m.num_vertices();
    state.counters["faces"] = m.num_faces();
}

void BM_Box(benchmark::State& state)
{
    rebuild(state, primitives::box(600, 19, 400));
}

void BM_Cylinder(benchmark::State& state)
{
    rebuild(state, primitives::cylinder(870, 25, static_cast<unsigned>(state.range(0))));
}

// An outline of n points in the x-z plane (a convex circle or a concave star),
// extruded upwards.
void BM_ExtrudedPolygon(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(1));
    const shapes::contour c = state.range(0) == 0 ? shapes::regular_polygon(n) : shapes::star(n);
    primitives::extruded_polygon e;
    for (const auto& p : c)
        e.add_point(V3(p.x, 0, -p.y));
    e.set_extrusion(V3(0, 40, 0));
    state.SetLabel(state.range(0) == 0 ? "circle" : "star");
    rebuild(state, e);
}

// A capped round profile of 16 points swept along an open path of n points
// that turns by 30 degrees at every point.
void BM_PathExtrusion(benchmark::State& state)
{
    primitives::path_extrusion p;
    for (int i = 0; i < 16; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 16;
        p.add_polygon_vertex(V3(10 * std::cos(a), 10 * std::sin(a), 0));
    }
    V3 at(0, 0, 0);
    double heading = 0;
    for (int i = 0; i < state.range(0); ++i) {
        p.add_path_vertex(at);
        at = at + V3(100 * std::sin(heading), 0, 100 * std::cos(heading));
        heading += (i % 2 == 0 ? 1 : -1) * std::numbers::pi / 6;
    }
    rebuild(state, p);
}

} // namespace

BENCHMARK(BM_Box);
BENCHMARK(BM_Cylinder)->Arg(6)->Arg(32);
BENCHMARK(BM_ExtrudedPolygon)->Args({0, 100})->Args({1, 100});
BENCHMARK(BM_PathExtrusion)->Arg(2)->Arg(10)->Arg(50);
