// A folder in which no file can be created or renamed while the object
// lives: by its permissions for a user, by the immutable attribute for the
// superuser (whom permissions do not bind). locked() tells whether the file
// system allowed it.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace zeltest {

class unwritable_folder
{
public:
    explicit unwritable_folder(const std::filesystem::path& folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            std::filesystem::permissions(folder,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            m_locked = true;
            return;
        }
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_locked = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~unwritable_folder()
    {
        if (m_fd >= 0) {
            int flags = 0;
            if (m_locked && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(m_fd);
        } else if (m_locked) {
            std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
        }
    }
    unwritable_folder(const unwritable_folder&) = delete;
    unwritable_folder& operator=(const unwritable_folder&) = delete;

    bool locked() const { return m_locked; }

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
    bool m_locked = false;
};

} // namespace zeltest
