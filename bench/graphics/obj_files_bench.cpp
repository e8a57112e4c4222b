// OBJ import as the program meets it: many small furniture models (generated,
// 1 000 to 50 000 triangles each, in five exporters' manners) read from their
// files, against tinyobjloader reading the same files; and the custom mesh of
// each model built as a custom primitive's face set. Models of high valence
// (a cone's apex, triangles sharing one edge) at growing sizes show how the
// mesh building scales.
//
// Run: bench_obj_files_bench [--benchmark_filter=...]; ZEL_OBJ_BENCH_FILES
// sets the number of small files (default 160).
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"
#include "graphics/obj_mesh.h"
#include "graphics/primitives/custom.h"
#include "tests/graphics/obj_models.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct model_files
{
    fs::path dir = fs::temp_directory_path() / ("zel_obj_files_bench_" + std::to_string(getpid()));
    std::vector<std::string> paths;
    std::size_t bytes = 0;
    std::size_t triangles = 0;

    model_files()
    {
        const char* count_setting = std::getenv("ZEL_OBJ_BENCH_FILES");
        const unsigned count = count_setting ? static_cast<unsigned>(std::atoi(count_setting)) : 160;
        fs::create_directories(dir);
        obj_models::random sizes(20);
        for (unsigned i = 0; i < count; ++i) {
            // Triangle counts spread evenly on a log scale from 1 000 to 50 000.
            const auto target = static_cast<std::size_t>(1000.0 * std::pow(50.0, sizes.uniform()));
            const std::string text = obj_models::furniture(1000 + i, target);
            const fs::path path = dir / ("model" + std::to_string(i) + ".obj");
            std::ofstream(path, std::ios::binary) << text;
            paths.push_back(path.string());
            bytes += text.size();
        }
    }
    ~model_files() { fs::remove_all(dir); }
};

const model_files& files()
{
    static const model_files made;
    return made;
}

// Made before the first benchmark runs, so that none of them pays for it.
const model_files& made_at_start = files();

void count_files(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().bytes));
    state.counters["files"] = static_cast<double>(files().paths.size());
    state.counters["MB"] = static_cast<double>(files().bytes) / 1e6;
}

// Opening, reading and the records of every file.
void BM_ZelReadFiles(benchmark::State& state)
{
    std::size_t faces = 0;
    for (auto _ : state) {
        faces = 0;
        for (const std::string& path : files().paths) {
            std::ifstream in(path, std::ios::binary | std::ios::ate);
            std::string text(static_cast<std::size_t>(in.tellg()), '\0');
            in.seekg(0);
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            obj_import::obj_info info;
            obj_import::read_obj_records(text, info, path);
            faces += info.faces.size();
        }
        benchmark::DoNotOptimize(faces);
    }
    count_files(state);
    state.counters["faces"] = static_cast<double>(faces);
}

// The reference: tinyobjloader loading every file, without (0) and with (1)
// its triangulation.
void BM_TinyobjReadFiles(benchmark::State& state)
{
    std::size_t faces = 0;
    for (auto _ : state) {
        faces = 0;
        for (const std::string& path : files().paths) {
            tinyobj::attrib_t attrib;
            std::vector<tinyobj::shape_t> shapes;
            std::vector<tinyobj::material_t> materials;
            std::string warn, err;
            if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, path.c_str(), "/nonexistent/",
                                  state.range(0) != 0, false)) {
                state.SkipWithError(err.c_str());
                return;
            }
            for (const tinyobj::shape_t& s : shapes)
                faces += s.mesh.num_face_vertices.size();
        }
        benchmark::DoNotOptimize(faces);
    }
    count_files(state);
    state.counters["faces"] = static_cast<double>(faces);
}

// parse_obj from a file stream: reading, records and post-processing, as the
// program imports a file.
void BM_ZelParseFiles(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& path : files().paths) {
            std::ifstream in(path, std::ios::binary);
            obj_import::obj_info info;
            obj_import::parse_obj(in, info, path);
            benchmark::DoNotOptimize(info.faces.data());
        }
    count_files(state);
}

// The face set of a custom primitive showing the model: the mesh building of
// an imported model (vertices, faces, normals, half-edges, sharp edges, box
// texture coordinates, tangents, smoothing).
std::size_t build_face_set(const obj_import::obj_info& info)
{
    static const std::string id = "bench_model";
    auto mesh = std::make_unique<graphics::custom_mesh>();
    obj_import::obj2mesh(info, id, *mesh);
    graphics::get_global_mesh_map()[id] = std::move(mesh);
    primitives::custom primitive;
    primitive.set_mesh_id(id);
    const std::size_t faces = primitive.get_mesh().num_faces();
    graphics::get_global_mesh_map().erase(id);
    return faces;
}

void BM_ZelMeshOfFiles(benchmark::State& state)
{
    std::vector<obj_import::obj_info> models(files().paths.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        std::ifstream in(files().paths[i], std::ios::binary);
        obj_import::parse_obj(in, models[i], files().paths[i]);
    }
    std::size_t triangles = 0;
    for (auto _ : state) {
        triangles = 0;
        for (const obj_import::obj_info& info : models)
            triangles += build_face_set(info);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
}

// A model of high valence at n segments: read and mesh built.
std::string high_valence_model(int kind, unsigned n)
{
    return kind == 0 ? obj_models::cone(n) : obj_models::pages_on_one_edge(n);
}

void BM_ZelReadHighValence(benchmark::State& state)
{
    const std::string text =
        high_valence_model(static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        obj_import::obj_info info;
        obj_import::parse_obj(text, info, "model.obj");
        benchmark::DoNotOptimize(info.faces.data());
    }
    state.SetLabel(state.range(0) == 0 ? "cone" : "pages on one edge");
    state.counters["KB"] = static_cast<double>(text.size()) / 1e3;
}

void BM_TinyobjReadHighValence(benchmark::State& state)
{
    const std::string text =
        high_valence_model(static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        std::istringstream in(text);
        state.ResumeTiming();
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn, err;
        if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &in, nullptr, false, false)) {
            state.SkipWithError(err.c_str());
            return;
        }
        benchmark::DoNotOptimize(shapes.data());
    }
    state.SetLabel(state.range(0) == 0 ? "cone" : "pages on one edge");
}

void BM_ZelMeshHighValence(benchmark::State& state)
{
    const std::string text =
        high_valence_model(static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)));
    obj_import::obj_info info;
    obj_import::parse_obj(text, info, "model.obj");
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = build_face_set(info);
    state.SetLabel(state.range(0) == 0 ? "cone" : "pages on one edge");
    state.SetComplexityN(static_cast<std::int64_t>(triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
}

void high_valence_sizes(benchmark::internal::Benchmark* b)
{
    for (int kind : {0, 1})
        for (int n : {500, 1000, 2000, 4000, 8000})
            b->Args({kind, n});
}

} // namespace

BENCHMARK(BM_ZelReadFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjReadFiles)->ArgName("triangulate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelParseFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelMeshOfFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelReadHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjReadHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelMeshHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
