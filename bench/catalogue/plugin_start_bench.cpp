// Start-up of the plug-in Quorvane on the shipped seed catalogue: the plug-in
// loaded, started through _init_zellib with a fake host, freed and unloaded;
// and, for its share, the program's whole start to the activated Quorvane
// collection, spawned as a process (exec to exit).
#include "Common/collection/entry_points.h"
#include "bench/support/spawn_program.h"
#include "catalogue/probe/fake_host.h"
#include "platform/dll/dll.h"
#include "util/paths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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
