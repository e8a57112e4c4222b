// Start-up of the shell up to an activated collection (the test plug-in):
// as a whole process (spawned, from exec to exit) and in-process, on a
// writable root that exists already and on a first start.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "bench/support/spawn_program.h"
#include "platform/ui/unattended_user_interaction.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A temporary folder with a collections tree holding a copy of the test plug-in.
struct bench_home
{
    fs::path dir;
    bench_home()
    {
        std::string pattern = (fs::temp_directory_path() / "zel2benchXXXXXX").string();
        dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "collections" / "test");
        fs::copy_file(ZEL_BENCH_TEST_PLUGIN, dir / "collections" / "test" / "libtest.so");
        std::ofstream(dir / "collections" / "test" / "test.zcd")
            << "[collection]\ncollection_id=009001\ncollection_name=Test\ncollection_version=1.0\n"
               "main_dll=libtest.so\n";
        setenv("ZEL2_HOME", (dir / "home").c_str(), 1);
    }
    ~bench_home() { fs::remove_all(dir); }
    fs::path collections() const { return dir / "collections"; }
    void forget_root() const { fs::remove_all(dir / "home"); }
};

int spawn_start(const bench_home& home)
{
    return zelbench::spawn_and_wait({ZEL_BENCH_HEADLESS_START, home.collections().string()});
}

void check(benchmark::State& state, bool ok)
{
    if (!ok) {
        state.SkipWithError("no collection activated");
    }
}

void BM_process_start_to_active_collection(benchmark::State& state)
{
    bench_home home;
    check(state, spawn_start(home) == 0); // first start outside the measurement
    for (auto _ : state) {
        check(state, spawn_start(home) == 0);
    }
}
BENCHMARK(BM_process_start_to_active_collection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_process_first_start_to_active_collection(benchmark::State& state)
{
    bench_home home;
    for (auto _ : state) {
        state.PauseTiming();
        home.forget_root();
        state.ResumeTiming();
        check(state, spawn_start(home) == 0);
    }
}
BENCHMARK(BM_process_first_start_to_active_collection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_in_process_start_to_active_collection(benchmark::State& state)
{
    bench_home home;
    platform::ui::unattended_user_interaction quiet([](const std::string&) {});
    platform::ui::scoped_user_interaction installed(quiet);
    app_locations locations = app_locations::from_environment();
    locations.collections_folder = home.collections();
    for (auto _ : state) {
        cls_global global(locations, {"ZEL2"});
        global.init();
        global.setup_document();
        global.post_init();
        check(state, static_cast<bool>(global.active_collection));
    }
}
BENCHMARK(BM_in_process_start_to_active_collection)->Unit(benchmark::kMillisecond);

} // namespace
