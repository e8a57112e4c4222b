// Support of the tests that load the built plug-in: a writable root of its
// own (ZEL2_HOME) and a capture of the debug log lines.
#pragma once

#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qrvtest {

inline const std::string plugin_file = QUORVANE_PLUGIN;

// A fresh writable root in ZEL2_HOME for the object's lifetime.
class scoped_home
{
public:
    explicit scoped_home(const std::filesystem::path& root = {})
        : m_root(root.empty() ? m_dir.path() / "home" : root)
    {
        const char* previous = std::getenv("ZEL2_HOME");
        m_had = previous != nullptr;
        if (previous) {
            m_previous = previous;
        }
        setenv("ZEL2_HOME", m_root.c_str(), 1);
    }
    ~scoped_home()
    {
        if (m_had) {
            setenv("ZEL2_HOME", m_previous.c_str(), 1);
        } else {
            unsetenv("ZEL2_HOME");
        }
    }
    scoped_home(const scoped_home&) = delete;
    scoped_home& operator=(const scoped_home&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    const std::filesystem::path& dir() const { return m_dir.path(); }

private:
    zeltest::temp_dir m_dir{"qrvplugin"};
    std::filesystem::path m_root;
    bool m_had = false;
    std::string m_previous;
};

} // namespace qrvtest
