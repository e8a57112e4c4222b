// The temporary file, its permissions, the write loop and the rename.
#include "Main/documents/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

file_write_error::~file_write_error() = default;

namespace {

[[noreturn]] void fail(const std::filesystem::path& target, const char* step, int error)
{
    throw file_write_error("Unable to write " + target.string() + ": " + step + ": " + std::strerror(error));
}

// The permissions a new file gets, or those of the file being replaced.
mode_t target_mode(const std::filesystem::path& target)
{
    struct stat existing{};
    if (::stat(target.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void write_file_atomically(const std::filesystem::path& target, std::string_view content, durability how)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        fail(target, "creating a temporary file", errno);
    }
    auto give_up = [&](const char* step, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        fail(target, step, error);
    };
    if (::fchmod(fd, target_mode(target)) != 0) {
        give_up("setting permissions", errno);
    }
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            give_up("writing", errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (how == durability::synced && ::fsync(fd) != 0) {
        give_up("flushing to disk", errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(target, "closing", error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(target, "renaming the temporary file", error);
    }
}
