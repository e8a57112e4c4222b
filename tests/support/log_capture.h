// Debug-log capture for tests: binds the model library's log to a string for
// the object's lifetime (trace lines included), and reads debug.log files.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zeltest {

class log_capture
{
public:
    log_capture();
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    // The lines without their time stamps, as "[channel] text".
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    // Whether a line of the channel holds the text.
    bool contains(int channel, const std::string& text) const;
    // Everything written, time stamps included.
    std::string text() const { return m_out.str(); }
    // How many lines contain the text.
    int count(const std::string& text) const;

private:
    std::ostringstream m_out;
};

// Lines of a debug.log file, without time stamps.
std::vector<std::string> log_file_lines(const std::filesystem::path& file);

// Whether `wanted` occur in `lines` in this order (other lines may lie between);
// answers the first one missing, or an empty text.
std::string missing_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted);

} // namespace zeltest
