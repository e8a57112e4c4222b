// A mouse move over the every-line design (one product of every offered line
// in one 13 x 3.5 m room, tests/fixtures/designs/every_line_room.xml) in the
// plan of the program ZEL2 with the standard tool: the hover the tool updates
// on every move (the pick through the view's OpenGL selection, the status
// text, the highlight) and the view's repaint that follows, on the path the
// user has (the real window, the real catalogue plug-in; Mesa under
// xvfb-run -a here). The program is started as a process of its own with the
// design and a test script that, once the plan is shown, moves the mouse in
// turn onto a Vardun 38 mm run and onto the floor before it (the hover goes
// from the run to the room and back, and the view repaints), each move handed to
// the view and its repaint done before the next, and logs the time the moves
// took; the first moves (after the plan was drawn) are reported apart. One
// iteration is one program run; its time is that of one counted move (its
// handling and the repaint as Qt gives it at that rate), the counters the
// first moves', the view's handling of a counted move and of a first move. In
// each iteration the bare Qt program with one OpenGL widget in the program's surface format
// at the program's window size (startup_reference.cpp) repaints its widget as
// often, each repaint asked for and done in the same way: the least a repaint
// of such a window costs on the display (reference_repaint_ms), which every
// move that changes the hover pays. With ZEL2_BENCH_OTHER_PROGRAM naming
// another build of the program (a script that starts it is fine), that one
// runs in the same iterations too, after the program: its counters begin with
// "other_". The moves' counters are given as min, median and max of the
// iterations as well.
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

constexpr int first_moves = 40;
constexpr int counted_moves = 400;

// The microseconds n moves took and the view's handling of them, from the
// run's log; -1 without them.
struct timed_moves
{
    double all_us = -1;
    double handled_us = -1;
};
timed_moves moves_us(const fs::path& log, int n)
{
    std::ifstream in(log);
    const std::regex line("Test hook: movetimes: " + std::to_string(n) + " moves in ([0-9]+) us, handled in ([0-9]+) us");
    timed_moves found;
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) {
            found = {std::stod(m[1]), std::stod(m[2])};
        }
    }
    return found;
}

// The figures of one run of a program over the design: a counted move, a
// first move, the handling of a counted move and of a first one, in milliseconds.
struct hover_run
{
    double move_ms = -1;
    double first_ms = -1;
    double handled_ms = -1;
    double first_handled_ms = -1;
};
hover_run run_hover_program(const std::string& program, const fs::path& design, const fs::path& home)
{
    fs::remove(home / "logs" / "debug.log");
    const int status = zelbench::spawn_and_wait({program, design.string()});
    const timed_moves first = moves_us(home / "logs" / "debug.log", first_moves);
    const timed_moves counted = moves_us(home / "logs" / "debug.log", counted_moves);
    if (status != 0 || first.all_us < 0 || counted.all_us < 0) {
        return {};
    }
    return {counted.all_us / 1e3 / counted_moves, first.all_us / 1e3 / first_moves,
            counted.handled_us / 1e3 / counted_moves, first.handled_us / 1e3 / first_moves};
}

void BM_every_line_plan_mouse_move(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "zel2hoverXXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const fs::path home = dir / "home";
    fs::create_directories(home);
    std::ofstream(home / "ZEL2.ini") << "[Preferences]\nLanguage=English\n[Debug]\nShowSplashScreen=0\n";
    const fs::path design = dir / "every_line_room.xml";
    fs::copy_file(fs::path(ZEL_BENCH_FIXTURES_DIR) / "designs" / "every_line_room.xml", design);
    // Onto the middle of the run and 60 pixels (680 mm) into the room, onto the floor.
    const std::string part = "0 60 qrv_rundvik38_interior#0 0.5 0.5 0.5";
    const std::string script = "await layout; wait 2500; trigger aTopView; wait 1500; movetimes " +
                               std::to_string(first_moves) + " " + part +
                               "; movetimes " + std::to_string(counted_moves) + " " + part +
                               "; trigger aExit; wait 2000; key N; await none";
    setenv("ZEL2_HOME", home.c_str(), 1);
    setenv("ZEL2_DATA", ZEL_BENCH_STAGE_DIR, 1);
    setenv("ZEL2_TEST_SCRIPT", script.c_str(), 1);
    const char* other_program = std::getenv("ZEL2_BENCH_OTHER_PROGRAM");
    const bool with_other = other_program && *other_program;
    std::vector<double> moves, firsts, handled, first_handled, other_moves, other_firsts, other_handled,
        other_first_handled, references;
    const fs::path repaint_times = dir / "repaints.txt";
    const std::regex repaint_line("([0-9]+) repaints in ([0-9]+) us");
    for (auto _ : state) {
        const hover_run run = run_hover_program(ZEL_BENCH_PROGRAM, design, home);
        if (run.move_ms < 0) {
            state.SkipWithError("the program did not end orderly or logged no moves");
            break;
        }
        state.SetIterationTime(run.move_ms / 1e3);
        moves.push_back(run.move_ms);
        firsts.push_back(run.first_ms);
        handled.push_back(run.handled_ms);
        first_handled.push_back(run.first_handled_ms);
        if (with_other) {
            const hover_run other = run_hover_program(other_program, design, home);
            if (other.move_ms < 0) {
                state.SkipWithError("the other program did not end orderly or logged no moves");
                break;
            }
            other_moves.push_back(other.move_ms);
            other_firsts.push_back(other.first_ms);
            other_handled.push_back(other.handled_ms);
            other_first_handled.push_back(other.first_handled_ms);
        }

        fs::remove(repaint_times);
        const std::string repaints = std::to_string(counted_moves) + " " + repaint_times.string();
        setenv("ZEL2_REFERENCE_REPAINTS", repaints.c_str(), 1);
        const int reference_status = zelbench::spawn_and_wait({ZEL_BENCH_REFERENCE, "-program-size"});
        unsetenv("ZEL2_REFERENCE_REPAINTS");
        std::ifstream times(repaint_times);
        std::string text;
        std::getline(times, text);
        std::smatch m;
        if (reference_status != 0 || !std::regex_search(text, m, repaint_line)) {
            state.SkipWithError("the reference did not end orderly or wrote no repaint time");
            break;
        }
        references.push_back(std::stod(m[2]) / 1e3 / std::stod(m[1]));
    }
    if (!references.empty()) {
        // A move's share of the first moves after the plan was shown, the
        // view's handling of a counted move (the hover with its pick), and the
        // bare program's repaint: means over the iterations, and the spreads.
        auto mean = [](const std::vector<double>& v) {
            double sum = 0;
            for (const double x : v) {
                sum += x;
            }
            return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
        };
        state.counters["first_moves_ms"] = mean(firsts);
        state.counters["handled_ms"] = mean(handled);
        state.counters["reference_repaint_ms"] = mean(references);
        zelbench::spread_counters(state, "move_ms", moves);
        zelbench::spread_counters(state, "first_moves_ms", firsts);
        zelbench::spread_counters(state, "handled_ms", handled);
        zelbench::spread_counters(state, "first_handled_ms", first_handled);
        zelbench::spread_counters(state, "reference_repaint_ms", references);
        if (with_other) {
            zelbench::spread_counters(state, "other_move_ms", other_moves);
            zelbench::spread_counters(state, "other_first_moves_ms", other_firsts);
            zelbench::spread_counters(state, "other_handled_ms", other_handled);
            zelbench::spread_counters(state, "other_first_handled_ms", other_first_handled);
        }
    }
    unsetenv("ZEL2_TEST_SCRIPT");
    fs::remove_all(dir);
}
BENCHMARK(BM_every_line_plan_mouse_move)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
