// OBJ import speed: reading the records of a large generated file (a grid of
// quads with texture coordinates and normals) against tinyobjloader doing the
// same, then the post-processing and the building of a face set, separately.
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// n × n quads over (n + 1)² vertices, a material per band of rows, as an
// exporter writes them: v, vt, vn lines, then "f v/vt/vn" faces.
std::string grid_obj(int n)
{
    std::string text = "# generated grid\nmtllib grid.mtl\no Grid\n";
    char line[160];
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", i * 0.01, 0.05 * ((i * 7 + j * 3) % 11),
                          j * 0.01);
            text += line;
        }
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(line, sizeof line, "vt %.6f %.6f\n", double(i) / n, double(j) / n);
            text += line;
        }
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(line, sizeof line, "vn %.4f %.4f %.4f\n", 0.0, 0.9950, 0.0995);
            text += line;
        }
    for (int j = 0; j < n; ++j) {
        if (j % (n / 4) == 0)
            text += "usemtl band" + std::to_string(j / (n / 4)) + "\ns 1\n";
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
            std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c, c, c, d,
                          d, d);
            text += line;
        }
    }
    return text;
}

// 400 × 400 quads: 160 000 quads (320 000 triangles), 160 801 vertices, about 17 MB.
struct grid_file
{
    std::string text = grid_obj(400);
    std::string path = "/tmp/zel_obj_bench_" + std::to_string(getpid()) + ".obj";

    grid_file() { std::ofstream(path, std::ios::binary) << text; }
    ~grid_file() { std::remove(path.c_str()); }
};

const grid_file& grid()
{
    static const grid_file file;
    return file;
}

// Made before the first benchmark runs, so that none of them pays for it.
const grid_file& made_at_start = grid();

void count_bytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * grid().text.size()));
}

// Records from text already in memory.
void BM_ZelRecordsFromMemory(benchmark::State& state)
{
    for (auto _ : state) {
        obj_import::obj_info info;
        obj_import::read_obj_records(grid().text, info, "grid.obj");
        benchmark::DoNotOptimize(info.faces.data());
    }
    count_bytes(state);
}

void BM_TinyobjRecordsFromMemory(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::istringstream in(grid().text);
        state.ResumeTiming();
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn, err;
        const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &in, nullptr,
                                         state.range(0) != 0, false);
        if (!ok)
            state.SkipWithError(err.c_str());
        benchmark::DoNotOptimize(shapes.data());
    }
    count_bytes(state);
}

// Records from the file: opening and reading it included.
void BM_ZelRecordsFromFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(grid().path, std::ios::binary | std::ios::ate);
        std::string text(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        obj_import::obj_info info;
        obj_import::read_obj_records(text, info, grid().path);
        benchmark::DoNotOptimize(info.faces.data());
    }
    count_bytes(state);
}

void BM_TinyobjRecordsFromFile(benchmark::State& state)
{
    for (auto _ : state) {
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn, err;
        const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, grid().path.c_str(), "/nonexistent/",
                                         state.range(0) != 0, false);
        if (!ok)
            state.SkipWithError(err.c_str());
        benchmark::DoNotOptimize(shapes.data());
    }
    count_bytes(state);
}

// The whole parse_obj: reading the stream, the records and the post-processing.
void BM_ZelParseObjFromFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(grid().path, std::ios::binary);
        obj_import::obj_info info;
        obj_import::parse_obj(in, info, grid().path);
        benchmark::DoNotOptimize(info.faces.data());
    }
    count_bytes(state);
}

// Flat normals, axes, unit and origin over the records.
void BM_ZelPostProcess(benchmark::State& state)
{
    obj_import::obj_info records;
    obj_import::read_obj_records(grid().text, records, "grid.obj");
    for (auto _ : state) {
        state.PauseTiming();
        obj_import::obj_info info = records;
        state.ResumeTiming();
        obj_import::post_process(info);
        benchmark::DoNotOptimize(info.vertices.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records.faces.size()));
}

// The imported model as a face set, finished as the mesh builders finish one:
// normals, half-edges, sharp edges, box texture coordinates, tangents, smoothing.
void BM_ZelFaceSetFromModel(benchmark::State& state)
{
    obj_import::obj_info info;
    obj_import::parse_obj(grid().text, info, "grid.obj");
    std::size_t triangles = 0;
    for (const obj_import::face& f : info.faces)
        triangles += f.count - 2;
    for (auto _ : state) {
        indexedfaceset m;
        m.m_vertices.resize(info.vertices.size());
        for (std::size_t i = 0; i < info.vertices.size(); ++i)
            m.m_vertices[i] = info.vertices[i];
        m.m_faces.resize(triangles);
        std::size_t t = 0;
        for (const obj_import::face& f : info.faces)
            for (int k = 1; k + 1 < f.count; ++k) {
                m.m_faces[t] = face(f.idx[0].v, f.idx[k].v, f.idx[k + 1].v);
                m.m_faces[t++].m_style = 0;
            }
        m.compute_normals();
        m.construct_halfedge_data();
        m.determine_sharp_edges(80);
        m.set_texture_params(primitive_texturing());
        m.smooth_mesh(80);
        benchmark::DoNotOptimize(m.m_normals.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * triangles));
}

BENCHMARK(BM_ZelRecordsFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjRecordsFromMemory)->ArgName("triangulate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelRecordsFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjRecordsFromFile)->ArgName("triangulate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelParseObjFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelPostProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelFaceSetFromModel)->Unit(benchmark::kMillisecond);

} // namespace
