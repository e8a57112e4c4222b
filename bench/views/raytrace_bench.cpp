// Ray tracing the fixture room at 640 x 480 (rays per second on one core, the
// scene preparation included), beside Debian's povray rendering the room's
// exported scene at the same size in the same run, timed as a process: on one
// thread (wall time) and on all its threads (CPU time of the process).
#include "tests/Main/views/fixture_room.h"
#include "tests/Main/views/povray_run.h"

#include "Main/views/pov_file.h"
#include "Main/views/raytracer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int width = 640;
constexpr int height = 480;

void BM_RaytraceRoom(benchmark::State& state)
{
    zeltest::fixture_room room(width, height);
    views::rt_image image(width, height);
    views::raytracer tracer;
    room.bind(tracer, image);
    tracer.set_bounding_box_test(state.range(0) != 0);
    unsigned long long rays = 0;
    for (auto _ : state) {
        if (tracer.render() != views::raytracer::result::finished)
            state.SkipWithError("render failed");
        rays += tracer.get_ray_count();
    }
    state.counters["rays_per_second_per_core"] = benchmark::Counter(double(rays), benchmark::Counter::kIsRate);
    state.counters["rays_per_pixel"] = double(tracer.get_ray_count()) / (width * height);
}
BENCHMARK(BM_RaytraceRoom)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Every triangle of every mesh tested (the hierarchy off), once for comparison.
BENCHMARK(BM_RaytraceRoom)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// threads 0: povray's default (every core).
void BM_PovRayRoom(benchmark::State& state)
{
    const std::filesystem::path povray = zeltest::find_povray();
    if (povray.empty()) {
        state.SkipWithError("povray is not installed");
        for (auto _ : state) {
        }
        return;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zel2_raytrace_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    zeltest::fixture_room room(width, height);
    views::export_pov_file(room.space, room.cam, room.proj, dir / "room.pov");
    double cpu = 0.0;
    for (auto _ : state) {
        const zeltest::povray_result run = zeltest::run_povray(povray, dir, dir / "room.pov", dir / "room.png", width,
                                                               height, static_cast<int>(state.range(0)));
        if (run.exit_status != 0) {
            state.SkipWithError("povray failed");
            break;
        }
        state.SetIterationTime(run.wall_seconds);
        cpu += run.cpu_seconds;
    }
    state.counters["process_cpu_seconds"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PovRayRoom)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_PovRayRoom)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
