// The first picture on the screen: the program ZEL2 and the bare Qt program
// with one OpenGL widget in the same surface format (the reference, built
// beside it), each started as a process of its own on the display the
// benchmark runs under (xvfb-run -a), measured from just before the start to
// the first buffer swap of an OpenGL view, which each program stamps with the
// steady clock (ZEL2_FIRST_FRAME_STAMP; the program then ends through its quit
// timer three seconds after its message loop started, the reference at once).
// The two run in turn,
// so that a load on the machine falls on both alike; the counters are the
// medians of the rounds and their ratio. The program starts on the staged
// catalogue with a home of its own (the first start, which builds the
// databases, is not measured) and the splash screen off. With
// ZEL2_BENCH_OTHER_PROGRAM naming another build of the program (a script that
// starts it is fine), that one runs in the same rounds too: its median and its
// ratio to the reference are the "other_" counters.
// The reference's window takes the size the program's window takes on the
// display ("-program-size": under xvfb-run no window manager maximises
// either); the reference at Qt's own window size (200 x 100 pixels there),
// as the benchmark ran it before, runs in the same rounds too: the
// "default_size_" counters, the program's ratio to it in default_size_ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct first_frame_home
{
    fs::path dir;
    first_frame_home()
    {
        std::string pattern = (fs::temp_directory_path() / "zel2firstframeXXXXXX").string();
        dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "home");
        std::ofstream(dir / "home" / "ZEL2.ini") << "[Debug]\nShowSplashScreen=0\n";
    }
    ~first_frame_home() { fs::remove_all(dir); }
    fs::path stamp() const { return dir / "first_frame"; }
};

long long steady_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from just before the start to the program's first frame; -1
// when it did not end orderly or stamped nothing.
double first_frame_ms(const first_frame_home& home, std::string program, std::string argument = {})
{
    fs::remove(home.stamp());
    std::vector<std::string> settings = {"ZEL2_HOME=" + (home.dir / "home").string(),
                                         "ZEL2_FIRST_FRAME_STAMP=" + home.stamp().string(), "QT_QPA_PLATFORM=xcb",
                                         "ZEL2_QUIT_AFTER_MS=3000"};
    std::vector<char*> env;
    for (std::string& s : settings) {
        env.push_back(s.data());
    }
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ZEL2_HOME=", 0) != 0 && entry.rfind("ZEL2_FIRST_FRAME_STAMP=", 0) != 0 &&
            entry.rfind("ZEL2_QUIT_AFTER_MS=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            env.push_back(*e);
        }
    }
    env.push_back(nullptr);
    char* argv[] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};
    const long long start = steady_ns();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(home.stamp());
    long long stamped = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(in >> stamped)) {
        return -1;
    }
    return static_cast<double>(stamped - start) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_first_frame_program_and_reference(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    first_frame_home home;
    const std::string program_size = "-program-size";
    first_frame_ms(home, ZEL_BENCH_PROGRAM); // builds the databases
    first_frame_ms(home, ZEL_BENCH_REFERENCE, program_size);
    first_frame_ms(home, ZEL_BENCH_REFERENCE);
    const char* other_program = std::getenv("ZEL2_BENCH_OTHER_PROGRAM");
    const bool with_other = other_program && *other_program;
    if (with_other) {
        first_frame_ms(home, other_program);
    }
    std::vector<double> program, reference, other, default_size;
    for (auto _ : state) {
        const double r = first_frame_ms(home, ZEL_BENCH_REFERENCE, program_size);
        const double p = first_frame_ms(home, ZEL_BENCH_PROGRAM);
        const double o = with_other ? first_frame_ms(home, other_program) : 0.0;
        const double d = first_frame_ms(home, ZEL_BENCH_REFERENCE);
        if (r < 0 || p < 0 || o < 0 || d < 0) {
            state.SkipWithError(r < 0 || d < 0 ? "the reference showed no first frame or did not end orderly"
                                : p < 0        ? "the program showed no first frame or did not end orderly"
                                               : "the other program showed no first frame or did not end orderly");
            return;
        }
        reference.push_back(r);
        program.push_back(p);
        other.push_back(o);
        default_size.push_back(d);
    }
    const double p = median(program), r = median(reference), d = median(default_size);
    state.counters["program_ms"] = p;
    state.counters["reference_ms"] = r;
    state.counters["ratio"] = r > 0 ? p / r : 0.0;
    state.counters["default_size_reference_ms"] = d;
    state.counters["default_size_ratio"] = d > 0 ? p / d : 0.0;
    if (with_other) {
        const double o = median(other);
        state.counters["other_ms"] = o;
        state.counters["other_ratio"] = r > 0 ? o / r : 0.0;
        state.counters["other_default_size_ratio"] = d > 0 ? o / d : 0.0;
    }
}
BENCHMARK(BM_first_frame_program_and_reference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11);

} // namespace
