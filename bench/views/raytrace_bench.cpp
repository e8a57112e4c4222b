// Ray tracing the fixture room (the scene preparation included): on one
// thread (rays per second on one core) and on every core, at 640 x 480 and
// 1920 x 1080; and, in the same rounds, beside Debian's povray rendering the
// room's exported scene at the same size on every core, net of its start-up:
// the wall time of its rendering as its statistics give it ("Trace Time"),
// without its start, its reading of the scene and its bounds (those are told
// apart: its parse and bounding times, and its whole run's wall time as a
// process). The start of a run at 1 x 1 pixel takes about as long as a whole
// run at the size (povray's front end waits for its render threads in fixed
// steps), so that the difference of the two runs tells nothing. Without
// povray on the PATH the comparison says so and measures nothing.
#include "tests/Main/views/fixture_room.h"
#include "tests/Main/views/povray_run.h"

#include "Main/views/pov_file.h"
#include "Main/views/raytracer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// threads 0: one per core.
void BM_RaytraceRoom(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    zeltest::fixture_room room(width, height);
    views::rt_image image(width, height);
    views::raytracer tracer;
    room.bind(tracer, image);
    tracer.set_thread_count(static_cast<int>(state.range(2)));
    tracer.set_bounding_box_test(state.range(3) != 0);
    unsigned long long rays = 0;
    for (auto _ : state) {
        if (tracer.render() != views::raytracer::result::finished)
            state.SkipWithError("render failed");
        rays += tracer.get_ray_count();
    }
    const int threads = tracer.threads_for(height);
    state.counters["threads"] = threads;
    state.counters["rays_per_second_per_thread"] =
        benchmark::Counter(double(rays) / threads, benchmark::Counter::kIsRate);
    state.counters["rays_per_pixel"] = double(tracer.get_ray_count()) / (double(width) * height);
}
BENCHMARK(BM_RaytraceRoom)
    ->ArgNames({"w", "h", "threads", "boxes"})
    ->Args({640, 480, 1, 1})
    ->Args({640, 480, 0, 1})
    ->Args({1920, 1080, 1, 1})
    ->Args({1920, 1080, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Every triangle of every mesh tested (the hierarchy off), once for comparison.
BENCHMARK(BM_RaytraceRoom)
    ->ArgNames({"w", "h", "threads", "boxes"})
    ->Args({640, 480, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The wall seconds of one of povray's phases ("Trace", "Parse", "Bounding")
// from its statistics, or -1.
double povray_phase_seconds(const std::filesystem::path& log, const std::string& phase)
{
    std::ifstream in(log);
    const std::regex line(phase + R"( Time:.*\(([0-9.]+) seconds\))");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line))
            return std::stod(m[1]);
    }
    return -1.0;
}

struct spread
{
    double min, median, max;
};
spread spread_of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? spread{0, 0, 0} : spread{v.front(), v[v.size() / 2], v.back()};
}

// The ray tracer on every core and povray on every core in turn, each round.
// The counters are milliseconds (min, median, max over the rounds) and the
// ratio of the medians; the iteration time is the tracer's.
void BM_RaytraceAgainstPovRay(benchmark::State& state)
{
    const std::filesystem::path povray = zeltest::find_povray();
    if (povray.empty()) {
        state.SkipWithError("povray is not installed (Debian's package povray): nothing measured");
        return;
    }
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zel2_raytrace_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    zeltest::fixture_room room(width, height);
    views::export_pov_file(room.space, room.cam, room.proj, dir / "room.pov");
    views::rt_image image(width, height);
    views::raytracer tracer;
    room.bind(tracer, image);

    std::vector<double> ours, trace, prepare, whole;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (tracer.render() != views::raytracer::result::finished) {
            state.SkipWithError("render failed");
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1e3);
        const zeltest::povray_result run =
            zeltest::run_povray(povray, dir, dir / "room.pov", dir / "room.png", width, height);
        const double traced = povray_phase_seconds(dir / "povray.log", "Trace");
        const double parsed = povray_phase_seconds(dir / "povray.log", "Parse");
        const double bounded = povray_phase_seconds(dir / "povray.log", "Bounding");
        if (run.exit_status != 0 || traced < 0 || parsed < 0 || bounded < 0) {
            state.SkipWithError("povray failed or printed no statistics");
            break;
        }
        ours.push_back(ms);
        trace.push_back(traced * 1e3);
        prepare.push_back((parsed + bounded) * 1e3);
        whole.push_back(run.wall_seconds * 1e3);
    }
    std::filesystem::remove_all(dir);
    if (ours.empty())
        return;
    const auto put = [&state](const std::string& name, const std::vector<double>& v) {
        const spread s = spread_of(v);
        state.counters[name + "_min"] = s.min;
        state.counters[name + "_median"] = s.median;
        state.counters[name + "_max"] = s.max;
    };
    put("ours_ms", ours);
    put("povray_trace_ms", trace);
    put("povray_parse_and_bounds_ms", prepare);
    put("povray_wall_ms", whole);
    state.counters["threads"] = tracer.threads_for(height);
    state.counters["ratio"] = spread_of(ours).median / spread_of(trace).median;
}
BENCHMARK(BM_RaytraceAgainstPovRay)
    ->ArgNames({"w", "h"})
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

} // namespace
