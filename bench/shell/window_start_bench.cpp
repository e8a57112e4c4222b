// Start-up of the program ZEL2 to its shown main window, as a spawned process
// on the X display the benchmark runs under (xvfb-run -a; without one it
// tells so and measures nothing, as the program's OpenGL views need a
// display to draw on): the real time from exec until the program has ended through its quit hook
// right after the message loop started, and the program's own start-up lines,
// counted from the process's start: "Collection active after N ms" as the
// counter active_ms and "Main window shown after N ms" as shown_ms. Runs with
// the staged collection (Quorvane) and the splash screen off. The reference: a
// bare Qt program showing a main window with an OpenGL widget, spawned alike.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct window_home
{
    fs::path dir;
    window_home()
    {
        std::string pattern = (fs::temp_directory_path() / "zel2windowbenchXXXXXX").string();
        dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "home");
        std::ofstream(dir / "home" / "ZEL2.ini") << "[Debug]\nShowSplashScreen=0\n";
    }
    ~window_home() { fs::remove_all(dir); }
    fs::path log() const { return dir / "home" / "logs" / "debug.log"; }
};

// Runs the program (ZEL2 unless told) once; answers its exit status.
int spawn_program(const window_home& home, std::string program = ZEL_BENCH_PROGRAM)
{
    std::vector<std::string> settings = {"ZEL2_HOME=" + (home.dir / "home").string(), "ZEL2_QUIT_AFTER_MS=0",
                                         "QT_QPA_PLATFORM=xcb"};
    std::vector<char*> env;
    for (std::string& s : settings) {
        env.push_back(s.data());
    }
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ZEL2_", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            env.push_back(*e);
        }
    }
    env.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The last "<what> after N ms" of the log, or -1.
int logged_after(const window_home& home, const std::string& what)
{
    std::ifstream in(home.log());
    const std::regex line(what + R"( after (\d+) ms)");
    int last = -1;
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) {
            last = std::stoi(m[1]);
        }
    }
    return last;
}

// Without a display the runs cannot show their windows: said, nothing run.
bool have_display(benchmark::State& state)
{
    if (std::getenv("DISPLAY")) {
        return true;
    }
    state.SkipWithError("no display: run under xvfb-run -a");
    return false;
}

void BM_program_start_to_shown_window(benchmark::State& state)
{
    if (!have_display(state)) {
        return;
    }
    window_home home;
    // The first start builds the databases, outside the measurement.
    if (const int status = spawn_program(home); status != 0) {
        state.SkipWithError(status < 0 ? "the program did not start or ended by a signal"
                                       : "the program's first start failed (its standard error says why)");
        return;
    }
    double shown = 0;
    double active = 0;
    for (auto _ : state) {
        if (spawn_program(home) != 0) {
            state.SkipWithError("the program did not end orderly");
            return;
        }
        state.PauseTiming();
        shown += logged_after(home, "Main window shown");
        active += logged_after(home, "Collection active");
        state.ResumeTiming();
    }
    state.counters["shown_ms"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
    state.counters["active_ms"] = benchmark::Counter(active, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_program_start_to_shown_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_reference_start_to_shown_window(benchmark::State& state)
{
    if (!have_display(state)) {
        return;
    }
    window_home home;
    for (auto _ : state) {
        if (spawn_program(home, ZEL_BENCH_REFERENCE) != 0) {
            state.SkipWithError("the reference program did not end orderly");
            return;
        }
    }
}
BENCHMARK(BM_reference_start_to_shown_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
