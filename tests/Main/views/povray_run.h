// Running Debian's povray on a scene file, for the export tests and the
// benchmark: a private HOME and working folder, the console output kept in a
// log file, the CPU time of the child measured.
#pragma once

#include <filesystem>
#include <string>

namespace zeltest {

// The povray program on the PATH, or empty.
std::filesystem::path find_povray();

struct povray_result
{
    int exit_status = -1; // -1: not started or killed by a signal
    double wall_seconds = 0.0;
    double cpu_seconds = 0.0; // user + system time of the process
};

// povray +I<scene> +O<png> +W<w> +H<h> -D [+WT<threads>] in folder (also its
// HOME), the console output in folder/povray.log. threads 0: povray's default.
povray_result run_povray(const std::filesystem::path& povray, const std::filesystem::path& folder,
                         const std::filesystem::path& scene, const std::filesystem::path& png, int width, int height,
                         int threads = 0);

} // namespace zeltest
