// Start-up of the plug-in Quorvane through its entry points with a fake host:
// load, _init_zellib, _free_zellib, unload; once with the catalogue database
// already built, once on a fresh writable root (the database built first).
#include "Common/collection/entry_points.h"
#include "platform/dll/dll.h"
#include "tests/catalogue/fake_host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void start_and_unload()
{
    qrvtest::fake_host host;
    platform::dll library(QUORVANE_PLUGIN);
    auto init = library.get_proc_address<zel::entry::init_zellib>(zel::entry::init_zellib_name);
    auto release = library.get_proc_address<zel::entry::free_zellib>(zel::entry::free_zellib_name);
    init(&host);
    release();
}

fs::path bench_root()
{
    return fs::temp_directory_path() / ("zel2_qrv_bench_" + std::to_string(getpid()));
}

void BM_start_with_built_database(benchmark::State& state)
{
    fs::path root = bench_root();
    setenv("ZEL2_HOME", root.c_str(), 1);
    start_and_unload();
    for (auto _ : state) {
        start_and_unload();
    }
    fs::remove_all(root);
}
BENCHMARK(BM_start_with_built_database)->Unit(benchmark::kMillisecond);

void BM_first_start(benchmark::State& state)
{
    fs::path root = bench_root();
    setenv("ZEL2_HOME", root.c_str(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        state.ResumeTiming();
        start_and_unload();
    }
    fs::remove_all(root);
}
BENCHMARK(BM_first_start)->Unit(benchmark::kMillisecond);

} // namespace
