// Points ZEL2_HOME at a fresh temporary folder (or a given one) for the
// object's lifetime and restores the former value.
#pragma once

#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace zeltest {

class scoped_home
{
public:
    explicit scoped_home(const std::filesystem::path& root = {})
        : m_root(root.empty() ? m_dir.path() / "home" : root), m_env("ZEL2_HOME", m_root.string())
    {
    }
    scoped_home(const scoped_home&) = delete;
    scoped_home& operator=(const scoped_home&) = delete;

    // The writable root, and the temporary folder it lies in.
    const std::filesystem::path& root() const { return m_root; }
    const std::filesystem::path& path() const { return m_root; }
    const std::filesystem::path& dir() const { return m_dir.path(); }
    // The diagnostics folder below the root.
    std::filesystem::path logs() const { return m_root / "logs"; }

private:
    temp_dir m_dir{"zel2home"};
    std::filesystem::path m_root;
    scoped_env m_env;
};

} // namespace zeltest
