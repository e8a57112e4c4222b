// Reading a file that holds a secret.
#include "platform/file/private_file.h"

#include "util/zel_exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reading and writing share this limit in bytes, line break included, so what write_private_file
// accepts is not too large for read_private_file. The reader opens the file first and then checks
// owner, mode and size on the descriptor, so the checks concern the very file it reads. The writer
// fills a temporary file beside the target and renames it into place. Both report problems through
// refuse(), which throws.
constexpr off_t largest_secret = 4096;

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& problem)
{
    ZEL_THROW_MSG("The secret file '" + file.string() + "' " + problem);
}

} // namespace

std::string read_private_file(const std::filesystem::path& file)
{
    // Without O_NONBLOCK opening a FIFO waits for a writer; the file is
    // checked to be regular before anything is read from it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        refuse(file, std::string("cannot be read: ") + std::strerror(errno));
    }
    // Each refuse() below leaves by an exception, and this closes the descriptor on those paths as
    // well as on return.
    struct closer
    {
        int fd;
        ~closer() { ::close(fd); }
    } close_at_end{fd};

    struct stat status{};
    if (::fstat(fd, &status) != 0) {
        refuse(file, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        refuse(file, "is not a regular file");
    }
    // O_NONBLOCK was needed only for the open; it is cleared once the file is known to be regular.
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        refuse(file, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (status.st_uid != ::geteuid()) {
        refuse(file, "belongs to another user");
    }
    // 077 covers all group and other bits: mode 0640 leaves 040 and is refused, 0600 and 0400
    // leave 0.
    if ((status.st_mode & 077) != 0) {
        refuse(file, "may be read or changed by other users: allow its owner only (chmod 600)");
    }
    if (status.st_size > largest_secret) {
        refuse(file, "is too large for a secret");
    }
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A read of 0 bytes means the file ended before the size that fstat gave, so a shortened
        // secret is refused, not returned in part.
        if (n <= 0) {
            refuse(file, std::string("cannot be read: ") + (n < 0 ? std::strerror(errno) : "it became shorter"));
        }
        done += static_cast<std::size_t>(n);
    }
    // Takes off one line break only: "key\r\n" gives "key", "key\n\n" gives "key\n". A file
    // holding just a line break becomes empty and is refused below.
    if (!content.empty() && content.back() == '\n') {
        content.pop_back();
        if (!content.empty() && content.back() == '\r') {
            content.pop_back();
        }
    }
    if (content.empty()) {
        refuse(file, "is empty");
    }
    return content;
}

void write_private_file(const std::filesystem::path& file, const std::string& content)
{
    // The added line break counts: 4095 bytes of content fit, 4096 do not.
    if (content.size() + 1 > static_cast<std::size_t>(largest_secret)) {
        refuse(file, "cannot hold so large a secret");
    }
    // mkostemp writes the chosen name over the X's, so `temp` afterwards names the real file for
    // the rename or unlink.
    std::string temp = file.string() + ".XXXXXX";
    // mkstemp makes the file for its owner alone (0600) whatever the umask.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        refuse(file, std::string("cannot be written: ") + std::strerror(errno));
    }
    const std::string bytes = content + "\n";
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    const int error = errno;
    written = written && ::fsync(fd) == 0;
    ::close(fd);
    // The old file stays untouched until the rename succeeds. rename replaces the directory entry
    // itself, so a symbolic link at this path is replaced, not followed.
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        const int reason = written ? errno : error;
        ::unlink(temp.c_str());
        refuse(file, std::string("cannot be written: ") + std::strerror(reason));
    }
}

} // namespace platform
