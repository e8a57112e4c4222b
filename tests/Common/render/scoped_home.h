// Points ZEL2_HOME at a fresh temporary folder for one test and restores it.
#pragma once

#include "support/temp_dir.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace zeltest {

class scoped_home
{
public:
    scoped_home() : m_dir("zel2render")
    {
        if (const char* old = std::getenv("ZEL2_HOME")) {
            m_former = old;
        }
        setenv("ZEL2_HOME", m_dir.path().c_str(), 1);
    }
    ~scoped_home()
    {
        if (m_former) {
            setenv("ZEL2_HOME", m_former->c_str(), 1);
        } else {
            unsetenv("ZEL2_HOME");
        }
    }
    scoped_home(const scoped_home&) = delete;
    scoped_home& operator=(const scoped_home&) = delete;

    // The diagnostics folder below it.
    std::filesystem::path logs() const { return m_dir.path() / "logs"; }
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    temp_dir m_dir;
    std::optional<std::string> m_former;
};

} // namespace zeltest
