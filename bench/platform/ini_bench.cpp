// Settings-file reads (parsed once, checked against the file on every call)
// and writes (atomic replacement with a flush to disk).
#include "platform/ini/ini_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Times reading one integer from a settings file and writing one string to it. Each benchmark
// first writes a small file of ten sections with ten keys, opens it as an ini_file, and removes it
// after the loop.
fs::path settings_file()
{
    fs::path file = fs::temp_directory_path() / ("zel2-bench-" + std::to_string(getpid()) + ".ini");
    std::ofstream out(file);
    for (int s = 0; s < 10; ++s) {
        out << "[Section" << s << "]\n";
        for (int k = 0; k < 10; ++k) {
            // Values run from 0 to 99; Key9 of Section9 holds 9 * 10 + 9 = 99.
            out << "Key" << k << "=" << (s * 10 + k) << "\n";
        }
    }
    return file;
}

void IniReadInt(benchmark::State& state)
{
    fs::path file = settings_file();
    platform::ini_file ini(file);
    for (auto _ : state) {
        // The file spells these names Section9 and Key9, so the lookup also has to deal with a
        // difference in case.
        benchmark::DoNotOptimize(ini.read_int("section9", "key9", 0));
    }
    fs::remove(file);
}
BENCHMARK(IniReadInt);

void IniWriteString(benchmark::State& state)
{
    fs::path file = settings_file();
    platform::ini_file ini(file);
    int n = 0;
    for (auto _ : state) {
        // The counter makes each value differ from the one before, so no write repeats what the
        // file already holds.
        ini.write_string("Debug", "LastSavedUndo", "/home/u/.local/share/zel2/Undo/undo0_" + std::to_string(++n) + ".xml");
    }
    fs::remove(file);
}
BENCHMARK(IniWriteString)->Unit(benchmark::kMicrosecond);

} // namespace
