// Temporary file, fsync and rename: the atomic replacement of a file.
#include "platform/file/atomic_file.h"

#include "util/zel_exception.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A pending_file works in three steps: the constructor settles the real target and makes an empty
// temporary file beside it, write() fills that file, and commit() renames it over the target. The
// temporary name carries the process id, so a later pending_file for the same target can recognise
// and remove what an ended process left. Between the steps only paths are kept, no open
// descriptor, so write() and a synced commit() open the file again.
std::string system_error_text(int error)
{
    return std::strerror(error);
}

// Takes the error as a value because a cleanup call such as close() may change errno before the
// message is built.
[[noreturn]] void fail(const std::string& what, const fs::path& file, int error)
{
    ZEL_THROW_MSG(what + " '" + file.string() + "': " + system_error_text(error));
}

// The file a write to `target` must replace: a symbolic link is followed,
// link by link, so that the link itself stays in place, also when the file
// it leads to does not exist yet.
fs::path resolved_target(const fs::path& target)
{
    fs::path path = target;
    // The limit ends a ring of links, which would otherwise be followed forever.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            // A target that is no link is returned as given; only a path put together from links
            // is normalised below.
            if (hop == 0) {
                return path;
            }
            fs::path resolved = fs::weakly_canonical(path, ec);
            return ec ? path : resolved;
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            return path;
        }
        // A relative link counts from the folder of the link, not from the working directory:
        // /a/link leading to ../b/f gives /a/../b/f.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fail("Too many levels of symbolic links at", target, ELOOP);
}

// Names look like "report.txt.tmp-812-0" for process 812. O_EXCL makes the open fail on an
// existing name instead of sharing that file, and the atomic counter gives threads of one process
// different names. The file lies in the target's folder because rename cannot cross file systems.
int open_exclusive_temp(const fs::path& target, fs::path& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.filename().string() + ".tmp-" + std::to_string(getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
        temp = target.parent_path() / name;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        // Only a taken name is worth another attempt; a missing folder or a full disk would fail
        // the same way under the next name.
        if (errno != EEXIST) {
            fail("Cannot create a temporary file for", target, errno);
        }
    }
    fail("Cannot create a temporary file for", target, EEXIST);
}

// The rename is durable once the folder is flushed. File systems that cannot
// flush a folder say EINVAL: nothing more can be done there.
void sync_folder(const fs::path& target)
{
    const fs::path folder = target.parent_path();
    // A bare file name has an empty parent path, which open() would refuse, so "." stands in for
    // it.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail("Cannot flush the folder of", target, errno);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        int error = errno;
        ::close(fd);
        fail("Cannot flush the folder of", target, error);
    }
    ::close(fd);
}

// The process id of a temporary file's name "<name>.tmp-<pid>-<n>", and the
// name before it; nothing for another name.
bool parse_temporary_name(const std::string& file_name, std::string& name, pid_t& pid)
{
    // The last ".tmp-" counts, so a target whose own name contains it is still recognised:
    // "a.tmp-1.tmp-812-3" gives the name "a.tmp-1" and process 812.
    const std::size_t at = file_name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) {
        return false;
    }
    const char* first = file_name.data() + at + 5;
    const char* last = file_name.data() + file_name.size();
    long long number = 0;
    auto [after_pid, error] = std::from_chars(first, last, number);
    if (error != std::errc() || after_pid == first || after_pid == last || *after_pid != '-' || number <= 0) {
        return false;
    }
    unsigned counter = 0;
    auto [end, counter_error] = std::from_chars(after_pid + 1, last, counter);
    if (counter_error != std::errc() || end != last || end == after_pid + 1) {
        return false;
    }
    name = file_name.substr(0, at);
    pid = static_cast<pid_t>(number);
    // A number that does not fit pid_t changes in the cast and is refused here, so that no
    // unrelated process is asked about.
    return static_cast<long long>(pid) == number;
}

bool process_runs(pid_t pid)
{
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // may not be signalled, so it counts as running.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

// Deletes only when every check agrees: the name parses, it matches `name` if one is given, and
// its process is gone. Files of this process are left alone, since another pending_file may still
// be using them. If the process id has been reused, the file stays until a later call.
std::vector<fs::path> remove_stale_temporaries(const fs::path& folder, const std::string& name)
{
    std::vector<fs::path> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string found;
        pid_t pid = 0;
        if (!parse_temporary_name(it->path().filename().string(), found, pid) || (!name.empty() && found != name) ||
            pid == ::getpid() || process_runs(pid)) {
            continue;
        }
        struct stat info{};
        // lstat looks at the entry itself, so a symbolic link with a matching name is not taken
        // for a regular file.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        std::error_code remove_error;
        if (fs::remove(it->path(), remove_error)) {
            removed.push_back(it->path());
        }
    }
    return removed;
}

bool is_read_only(const fs::path& file)
{
    struct stat info
    {
    };
    // A missing file makes stat fail and so is not read-only, which lets a pending_file create a
    // new target.
    return ::stat(file.c_str(), &info) == 0 &&
           ((info.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0);
}

pending_file::pending_file(const fs::path& target, durability how)
    : m_target(resolved_target(target)), m_durability(how)
{
    // rename needs write permission on the folder, not on the file, so without this check a
    // read-only target would be replaced.
    if (is_read_only(m_target)) {
        ZEL_THROW_MSG("Cannot replace '" + m_target.string() + "': the file is read-only");
    }
    // What a save of this file that was killed while it wrote left beside it.
    remove_stale_temporaries(m_target.parent_path(), m_target.filename().string());
    int fd = open_exclusive_temp(m_target, m_temp);
    struct stat existing{};
    // The new file takes the place of the old one, so its mode must be copied over; fchmod is not
    // subject to the umask, unlike the mode given to open().
    if (::stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    ::close(fd);
}

pending_file::~pending_file()
{
    // After a commit the temporary name no longer exists. The error_code form keeps a failed
    // removal from throwing out of the destructor.
    if (!m_committed) {
        std::error_code ec;
        fs::remove(m_temp, ec);
    }
}

void pending_file::write(std::string_view bytes)
{
    // O_TRUNC lets a second call replace the first content. There is no O_CREAT, so a call after
    // commit() fails instead of making a stray file.
    int fd = ::open(m_temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        fail("Cannot write", m_target, errno);
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked for, so the loop moves on by what was accepted;
        // EINTR before any byte was taken is simply retried.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            fail("Cannot write", m_target, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Some file systems report a failed write only on close, so its result counts too.
    if (::close(fd) != 0) {
        fail("Cannot write", m_target, errno);
    }
}

void pending_file::commit()
{
    if (m_committed) {
        return;
    }
    // The content must reach the disk before the rename; otherwise a power failure could leave the
    // target's name on a file whose data was never stored.
    if (m_durability == durability::synced) {
        int fd = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            fail("Cannot write", m_target, errno);
        }
        if (::fsync(fd) != 0) {
            int error = errno;
            ::close(fd);
            fail("Cannot write", m_target, error);
        }
        ::close(fd);
    }
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        fail("Cannot replace", m_target, errno);
    }
    // Set before the folder is flushed: if sync_folder() throws, the target has already been
    // replaced and there is no temporary file left to remove.
    m_committed = true;
    if (m_durability == durability::synced) {
        sync_folder(m_target);
    }
}

void write_file_atomically(const fs::path& target, std::string_view bytes, durability how)
{
    pending_file file(target, how);
    file.write(bytes);
    file.commit();
}

} // namespace platform
