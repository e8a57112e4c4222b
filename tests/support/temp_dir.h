// A fresh temporary folder per test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace zeltest {

class temp_dir
{
public:
    explicit temp_dir(const std::string& prefix = "zel2test");
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Whole file as bytes; empty when missing.
std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& bytes);

} // namespace zeltest
