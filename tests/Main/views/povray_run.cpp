// Starting povray as a child process with its own HOME and working folder.
#include "povray_run.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zeltest {

// Searches the PATH for an executable and runs one as a child process to its end. In a run the
// child redirects its output, changes folder and execs, while the parent blocks in wait4 and turns
// status and usage into the result. A failed fork or exec throws nothing; it shows only in
// exit_status.
std::filesystem::path find_povray()
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / "povray";
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

povray_result run_povray(const std::filesystem::path& povray, const std::filesystem::path& folder,
                         const std::filesystem::path& scene, const std::filesystem::path& png, int width, int height,
                         int threads)
{
    std::vector<std::string> args = {povray.string(),
                                      "+I" + scene.string(),
                                      "+O" + png.string(),
                                      "+W" + std::to_string(width),
                                      "+H" + std::to_string(height),
                                      "-D"};
    if (threads > 0)
        args.push_back("+WT" + std::to_string(threads));
    // execv takes a null-terminated array of mutable char pointers. These point into the strings
    // of args, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Built before the fork, so the child only uses finished strings. A relative log path works
    // because the child opens it before its chdir.
    const std::string log = (folder / "povray.log").string();
    const std::string home = folder.string();

    povray_result result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return result;
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        // A failed chdir or exec ends as status 127, through _exit so that the exit handlers and
        // stdio buffers copied from the parent do not run or flush twice.
        if (::chdir(home.c_str()) != 0)
            ::_exit(127);
        ::setenv("HOME", home.c_str(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    // The usage covers this child alone, so earlier runs do not add to it.
    if (::wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                         usage.ru_stime.tv_usec * 1e-6;
    // After a death by signal exit_status stays -1, though both times are already set.
    if (WIFEXITED(status))
        result.exit_status = WEXITSTATUS(status);
    return result;
}

} // namespace zeltest
