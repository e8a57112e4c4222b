// A repaint of an ordinary widget in the program's main window: the status
// bar's first label of ZEL2 repainted n times, each repaint asked for with
// update() and done by the events that follow, with a room drawn in the plan
// (the real window, the real catalogue plug-in; Mesa under xvfb-run -a here),
// and the plan's own view repainted as often in the same run. The program is
// started as a process of its own with a test script; it logs the time and
// its CPU time (all its threads, the software rasteriser's too) for both.
// One iteration is one program run; its time is that of one label repaint.
// The reference: in each iteration the bare Qt program in a window of the
// same size without OpenGL (startup_reference.cpp, a plain widget and a
// status bar label) repaints its label as often in the same way: the least a
// label's repaint costs in such a window. Counters: the label's and the
// view's repaint in wall-clock and CPU milliseconds, the reference's, each as
// min, median and max of the iterations.
#include "bench/support/spawn_program.h"
#include "bench/support/spread_counters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int repaints = 300;

struct timed_repaints
{
    double ms = -1;
    double cpu_ms = -1;
};

// One repaint's wall-clock and CPU milliseconds of the widget's line in the
// run's log; -1 without one.
timed_repaints repaint_ms(const fs::path& log, const std::string& widget)
{
    std::ifstream in(log);
    const std::regex line("Test hook: repainttimes: ([0-9]+) repaints of " + widget +
                          " in ([0-9]+) us, ([0-9]+) us of CPU");
    timed_repaints found;
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) {
            const double n = std::stod(m[1]);
            found = {std::stod(m[2]) / 1e3 / n, std::stod(m[3]) / 1e3 / n};
        }
    }
    return found;
}

void BM_main_window_label_repaint(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "zel2labelXXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const fs::path home = dir / "home";
    fs::create_directories(home);
    std::ofstream(home / "ZEL2.ini") << "[Preferences]\nLanguage=English\n[Debug]\nShowSplashScreen=0\n";
    const std::string n = std::to_string(repaints);
    const std::string script = "await TfRoomHeight; key Return; await none; click ROOM_SQUARE_3500; wait 800; "
                               "repainttimes " + n + " StatusPanel1; repainttimes " + n +
                               " render_panel; trigger aExit; await QMessageBox; key N; await none";
    setenv("ZEL2_HOME", home.c_str(), 1);
    setenv("ZEL2_DATA", ZEL_BENCH_STAGE_DIR, 1);
    setenv("ZEL2_TEST_SCRIPT", script.c_str(), 1);
    std::vector<double> labels, label_cpu, views, view_cpu, references, reference_cpu;
    const fs::path reference_times = dir / "repaints.txt";
    const std::regex reference_line("([0-9]+) repaints in ([0-9]+) us, ([0-9]+) us of CPU");
    for (auto _ : state) {
        fs::remove(home / "logs" / "debug.log");
        const int status = zelbench::spawn_and_wait({ZEL_BENCH_PROGRAM});
        const timed_repaints label = repaint_ms(home / "logs" / "debug.log", "StatusPanel1");
        const timed_repaints view = repaint_ms(home / "logs" / "debug.log", "render_panel");
        if (status != 0 || label.ms < 0 || view.ms < 0) {
            state.SkipWithError("the program did not end orderly or logged no repaints");
            break;
        }
        state.SetIterationTime(label.ms / 1e3);
        labels.push_back(label.ms);
        label_cpu.push_back(label.cpu_ms);
        views.push_back(view.ms);
        view_cpu.push_back(view.cpu_ms);

        fs::remove(reference_times);
        const std::string asked = n + " " + reference_times.string();
        setenv("ZEL2_REFERENCE_LABEL_REPAINTS", asked.c_str(), 1);
        const int reference_status = zelbench::spawn_and_wait({ZEL_BENCH_REFERENCE, "-program-size"});
        unsetenv("ZEL2_REFERENCE_LABEL_REPAINTS");
        std::ifstream times(reference_times);
        std::string text;
        std::getline(times, text);
        std::smatch m;
        if (reference_status != 0 || !std::regex_search(text, m, reference_line)) {
            state.SkipWithError("the reference did not end orderly or wrote no repaint time");
            break;
        }
        references.push_back(std::stod(m[2]) / 1e3 / std::stod(m[1]));
        reference_cpu.push_back(std::stod(m[3]) / 1e3 / std::stod(m[1]));
    }
    zelbench::spread_counters(state, "label_ms", labels);
    zelbench::spread_counters(state, "label_cpu_ms", label_cpu);
    zelbench::spread_counters(state, "view_ms", views);
    zelbench::spread_counters(state, "view_cpu_ms", view_cpu);
    zelbench::spread_counters(state, "reference_label_ms", references);
    zelbench::spread_counters(state, "reference_label_cpu_ms", reference_cpu);
    unsetenv("ZEL2_TEST_SCRIPT");
    fs::remove_all(dir);
}
BENCHMARK(BM_main_window_label_repaint)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
