// Start-up of the plug-in Quorvane on the shipped seed catalogue: the plug-in
// loaded, started through _init_zellib with a fake host, freed and unloaded;
// the textures and the process memory it holds over two loads; and, for its
// share, the program's whole start to the activated Quorvane
// collection, spawned as a process (exec to exit).
#include "Common/collection/entry_points.h"
#include "bench/support/spawn_program.h"
#include "catalogue/probe/fake_host.h"
#include "graphics/bitmap.h"
#include "graphics/texture_manager.h"
#include "platform/dll/dll.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void start_and_unload()
{
    qrvprobe::fake_host host;
    platform::dll library(QUORVANE_PLUGIN);
    auto init = library.get_proc_address<zel::entry::init_zellib>(zel::entry::init_zellib_name);
    auto release = library.get_proc_address<zel::entry::free_zellib>(zel::entry::free_zellib_name);
    init(&host);
    release();
}

struct bench_root
{
    fs::path dir = fs::temp_directory_path() / ("zel2_qrv_bench_" + std::to_string(getpid()));
    bench_root() { setenv("ZEL2_HOME", dir.c_str(), 1); }
    ~bench_root() { fs::remove_all(dir); }
};

void BM_plugin_start_on_the_seed_catalogue(benchmark::State& state)
{
    bench_root root;
    start_and_unload(); // the settings file is copied outside the measurement
    for (auto _ : state) {
        start_and_unload();
    }
}
BENCHMARK(BM_plugin_start_on_the_seed_catalogue)->Unit(benchmark::kMillisecond);

// A texture manager that keeps each texture's pixels until it is released, as
// a software OpenGL keeps them in the process's memory.
class pixel_keeping_texture_manager : public graphics::texture_manager
{
public:
    unsigned create_texture(const graphics::bitmap& image) override
    {
        m_textures.emplace(++m_next, image);
        return m_next;
    }
    void release_texture(unsigned id) override { m_textures.erase(id); }
    void bind_texture(unsigned) override {}
    void set_mipmap_level(unsigned, const graphics::bitmap&, int) override {}
    void set_wrap_mode(int, int) override {}
    void set_filter(int, int) override {}

    std::size_t live() const { return m_textures.size(); }
    std::size_t bytes() const
    {
        std::size_t total = 0;
        for (const auto& [id, image] : m_textures) {
            total += std::size_t(image.width()) * image.height() * 4;
        }
        return total;
    }

private:
    unsigned m_next = 0;
    std::map<unsigned, graphics::bitmap> m_textures;
};

// The process's resident memory in kB.
double resident_kb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Two loads of the plug-in, each started and freed: the textures held and the
// resident memory after each start and after each unload.
void BM_plugin_textures_over_two_loads(benchmark::State& state)
{
    bench_root root;
    pixel_keeping_texture_manager textures;
    graphics::set_global_texture_manager(&textures);
    start_and_unload(); // settings copied and libraries loaded outside the measurement
    qrvprobe::fake_host host;
    for (auto _ : state) {
        for (int load = 1; load <= 2; ++load) {
            const std::string n = std::to_string(load);
            platform::dll library(QUORVANE_PLUGIN);
            library.get_proc_address<zel::entry::init_zellib>(zel::entry::init_zellib_name)(&host);
            state.counters["textures_" + n] = double(textures.live());
            state.counters["texture_kB_" + n] = double(textures.bytes()) / 1024;
            state.counters["rss_kB_started_" + n] = resident_kb();
            library.get_proc_address<zel::entry::free_zellib>(zel::entry::free_zellib_name)();
            state.counters["textures_after_free_" + n] = double(textures.live());
        }
        state.counters["rss_kB_unloaded"] = resident_kb();
    }
    graphics::set_global_texture_manager(nullptr);
}
BENCHMARK(BM_plugin_textures_over_two_loads)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ZEL_BENCH_HEADLESS_START
int spawn_program_start()
{
    return zelbench::spawn_and_wait(
        {ZEL_BENCH_HEADLESS_START, (util::shipped_data_dir() / "app" / "collections").string()});
}

void BM_program_start_to_active_quorvane(benchmark::State& state)
{
    bench_root root;
    if (spawn_program_start() != 0) { // first start outside the measurement
        state.SkipWithError("Quorvane not activated");
        return;
    }
    for (auto _ : state) {
        if (spawn_program_start() != 0) {
            state.SkipWithError("Quorvane not activated");
        }
    }
}
BENCHMARK(BM_program_start_to_active_quorvane)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace
