// What the process flushes to disk: every fsync() of the test program, its
// libraries' included, passes here and is recorded by the path of the file or
// folder flushed, then done. Include in one source file of a test program only
// (it defines fsync for the whole program).
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace zeltest {

// The paths flushed since the test last cleared the list.
inline std::vector<std::filesystem::path>& flushed_files()
{
    static std::vector<std::filesystem::path> flushed;
    return flushed;
}

} // namespace zeltest

extern "C" int fsync(int fd)
{
    std::error_code ec;
    const std::filesystem::path flushed =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    try {
        zeltest::flushed_files().push_back(ec ? std::filesystem::path() : flushed);
    } catch (...) {
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
