// How often files of a folder are written: the kernel's notices of a file
// closed after writing or moved into the folder (an atomic replacement)
// under a name, counted since the watch began.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace zeltest {

class file_writes
{
public:
    explicit file_writes(const std::filesystem::path& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0 || ::inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
            throw std::runtime_error("cannot watch " + folder.string());
        }
    }
    ~file_writes() { ::close(m_fd); }
    file_writes(const file_writes&) = delete;
    file_writes& operator=(const file_writes&) = delete;

    // The writes of the file of that name since the watch began.
    int of(const std::string& name)
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got = ::read(m_fd, buffer, sizeof buffer); got > 0; got = ::read(m_fd, buffer, sizeof buffer)) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) {
                    ++m_counts[event->name];
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        const auto found = m_counts.find(name);
        return found == m_counts.end() ? 0 : found->second;
    }

private:
    int m_fd;
    std::map<std::string, int> m_counts;
};

} // namespace zeltest
