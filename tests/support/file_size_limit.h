// A full disk as a test sees it: while the object lives, no file of this
// process grows beyond `bytes` (the soft RLIMIT_FSIZE); a write beyond it
// fails with EFBIG instead of raising SIGXFSZ, as a write to a full disk
// fails with ENOSPC. The limit and the signal's handling come back after.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace zeltest {

class file_size_limit
{
public:
    explicit file_size_limit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~file_size_limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
};

} // namespace zeltest
