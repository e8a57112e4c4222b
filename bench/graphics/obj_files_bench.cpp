// OBJ import as the program meets it, on two corpora: many small furniture
// models (generated, 1 000 to 50 000 triangles each, in five exporters'
// manners) and the models that Debian packages ship (robot parts, game balls
// and furniture made in CAD programs and Blender, a scanned bunny). Each is
// read from its file and from a stream, against tinyobjloader reading the same
// files the same ways; and the custom mesh of each model is built as a custom
// primitive's face set. Models of high valence (a cone's apex, triangles
// sharing one edge) at growing sizes show how the mesh building scales.
//
// "From a file" opens each file as the program does; "from a stream" hands
// over a stream of the text in memory.
//
// Run: bench_obj_files_bench [--benchmark_filter=...]; ZEL_OBJ_BENCH_FILES
// sets the number of generated files (default 160). The packaged corpus is
// looked for where its packages install it (scripts/deps installs them); a
// corpus that is not there is skipped with a message. The reading depends on
// what the memory allocator holds from before: compare the readers with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true.
#include "graphics/custom_mesh.h"
#include "graphics/indexedfaceset.h"
#include "graphics/obj_import.h"
#include "graphics/obj_mesh.h"
#include "graphics/primitives/custom.h"
#include "tests/graphics/obj_models.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct corpus
{
    std::vector<std::string> paths;
    std::vector<std::unique_ptr<std::istringstream>> streams; // the texts in memory
    std::size_t bytes = 0;
    std::string missing; // why the corpus is empty, or what part of it is

    void add(const fs::path& path)
    {
        paths.push_back(path.string());
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes += text.view().size();
        streams.push_back(std::make_unique<std::istringstream>(std::move(text).str()));
    }

    // The stream of file i at its start.
    std::istream& stream(std::size_t i) const
    {
        std::istringstream& in = *streams[i];
        in.clear();
        in.seekg(0);
        return in;
    }
};

struct generated_files : corpus
{
    fs::path dir = fs::temp_directory_path() / ("zel_obj_files_bench_" + std::to_string(getpid()));

    generated_files()
    {
        const char* count_setting = std::getenv("ZEL_OBJ_BENCH_FILES");
        const unsigned count = count_setting ? static_cast<unsigned>(std::atoi(count_setting)) : 160;
        fs::create_directories(dir);
        obj_models::random sizes(20);
        for (unsigned i = 0; i < count; ++i) {
            // Triangle counts spread evenly on a log scale from 1 000 to 50 000.
            const auto target = static_cast<std::size_t>(1000.0 * std::pow(50.0, sizes.uniform()));
            const fs::path path = dir / ("model" + std::to_string(i) + ".obj");
            std::ofstream(path, std::ios::binary) << obj_models::furniture(1000 + i, target);
            add(path);
        }
    }
    ~generated_files() { fs::remove_all(dir); }
};

// Every OBJ file under the folders where these packages put their models.
struct packaged_files : corpus
{
    struct source
    {
        const char* package;
        const char* dir;
    };
    static constexpr source sources[] = {
        {"libsimbody-dev", "/usr/share/doc/simbody/examples"},
        {"neverball-common", "/usr/share/games/neverball"},
        {"glmark2-data", "/usr/share/glmark2/models"},
        {"minetest-mod-homedecor", "/usr/share/games/minetest/mods/homedecor"},
    };

    packaged_files()
    {
        std::string packages;
        for (const source& s : sources) {
            std::error_code error;
            std::vector<fs::path> found;
            for (fs::recursive_directory_iterator it(s.dir, error), end; !error && it != end; it.increment(error))
                if (it->is_regular_file() && it->path().extension() == ".obj")
                    found.push_back(it->path());
            if (found.empty()) {
                missing += std::string(missing.empty() ? "" : " ") + s.package;
                continue;
            }
            std::sort(found.begin(), found.end());
            for (const fs::path& path : found)
                add(path);
        }
        if (!missing.empty())
            missing = "packaged OBJ models not installed (apt-get install " + missing + ")";
    }
};

const generated_files& generated()
{
    static const generated_files made;
    return made;
}

const packaged_files& packaged()
{
    static const packaged_files found;
    return found;
}

// Made before the first benchmark runs, so that none of them pays for it; a
// corpus not (wholly) there is told at once.
const bool corpora_ready = [] {
    generated();
    if (!packaged().missing.empty())
        std::cerr << "bench_obj_files_bench: " << packaged().missing << '\n';
    return true;
}();

// The corpus of the benchmark's first argument: 0 generated, 1 packaged.
const corpus* corpus_of(benchmark::State& state)
{
    const corpus& c = state.range(0) == 0 ? static_cast<const corpus&>(generated()) : packaged();
    if (c.paths.empty()) {
        state.SkipWithError(c.missing.c_str());
        return nullptr;
    }
    return &c;
}

void count_files(benchmark::State& state, const corpus& c, std::size_t faces)
{
    state.SetLabel(state.range(0) == 0 ? "generated" : "packaged");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytes));
    state.counters["files"] = static_cast<double>(c.paths.size());
    state.counters["MB"] = static_cast<double>(c.bytes) / 1e6;
    state.counters["faces"] = static_cast<double>(faces);
}

// The import of every file: reading, records and post-processing; from the
// file as the program imports it (0) or from a stream in memory (1).
void BM_ZelReadFiles(benchmark::State& state)
{
    const corpus* c = corpus_of(state);
    if (c == nullptr)
        return;
    const bool stream = state.range(1) != 0;
    std::size_t faces = 0;
    for (auto _ : state) {
        faces = 0;
        for (std::size_t i = 0; i < c->paths.size(); ++i) {
            obj_import::obj_info info;
            if (stream) {
                obj_import::parse_obj(c->stream(i), info, c->paths[i]);
            } else {
                std::ifstream in(c->paths[i], std::ios::binary);
                obj_import::parse_obj(in, info, c->paths[i]);
            }
            faces += info.faces.size();
        }
        benchmark::DoNotOptimize(faces);
    }
    count_files(state, *c, faces);
}

// The reference: tinyobjloader loading every file from its name (0) or from
// the stream in memory (1), without its triangulation.
void BM_TinyobjReadFiles(benchmark::State& state)
{
    const corpus* c = corpus_of(state);
    if (c == nullptr)
        return;
    const bool stream = state.range(1) != 0;
    std::size_t faces = 0;
    for (auto _ : state) {
        faces = 0;
        for (std::size_t i = 0; i < c->paths.size(); ++i) {
            tinyobj::attrib_t attrib;
            std::vector<tinyobj::shape_t> shapes;
            std::vector<tinyobj::material_t> materials;
            std::string warn, err;
            const bool read =
                stream ? tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &c->stream(i), nullptr, false,
                                          false)
                       : tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, c->paths[i].c_str(),
                                          "/nonexistent/", false, false);
            if (!read) {
                state.SkipWithError(err.c_str());
                return;
            }
            for (const tinyobj::shape_t& s : shapes)
                faces += s.mesh.num_face_vertices.size();
        }
        benchmark::DoNotOptimize(faces);
    }
    count_files(state, *c, faces);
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
    const corpus* c = corpus_of(state);
    if (c == nullptr)
        return;
    std::vector<obj_import::obj_info> models(c->paths.size());
    for (std::size_t i = 0; i < models.size(); ++i)
        obj_import::parse_obj(c->stream(i), models[i], c->paths[i]);
    std::size_t triangles = 0;
    for (auto _ : state) {
        triangles = 0;
        for (const obj_import::obj_info& info : models)
            triangles += build_face_set(info);
    }
    state.SetLabel(state.range(0) == 0 ? "generated" : "packaged");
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

BENCHMARK(BM_ZelReadFiles)->ArgNames({"corpus", "stream"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjReadFiles)
    ->ArgNames({"corpus", "stream"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelMeshOfFiles)->ArgName("corpus")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelReadHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyobjReadHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZelMeshHighValence)->Apply(high_valence_sizes)->Unit(benchmark::kMillisecond);
