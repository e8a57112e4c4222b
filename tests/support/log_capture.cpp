/*
 * Collects what the debug log writes in a string stream and searches it. Each query reads the
 * stream afresh, so it sees all that was written up to the call. Captured lines and those of a log
 * file lose their stamps in the same function, so missing_in_order can take either.
 */
#include "support/log_capture.h"

#include "modelbase/debug.h"

#include <fstream>

namespace zeltest {

namespace {

// "YYYY-MM-DD hh:mm:ss " is 20 characters.
std::vector<std::string> without_stamps(std::istream& in)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.size() > 20 && line[4] == '-' && line[19] == ' ' ? line.substr(20) : line);
    }
    return lines;
}

} // namespace

log_capture::log_capture()
{
    get_debug().set_stream(&m_out);
    get_debug().set_filter(DEBUG_TRACE, false);
}

log_capture::~log_capture()
{
    // The log was given a pointer to m_out, so it must let go before that member is destroyed. No
    // former stream is put back: captures must not overlap.
    get_debug().set_stream(nullptr);
}

std::vector<std::string> log_capture::lines() const
{
    std::istringstream in(m_out.str());
    return without_stamps(in);
}

bool log_capture::contains(const std::string& text) const
{
    return m_out.str().find(text) != std::string::npos;
}

bool log_capture::contains(int channel, const std::string& text) const
{
    const std::string tag = "[" + std::to_string(channel) + "] ";
    for (const std::string& line : lines()) {
        // The tag must start the line, and the text is sought only behind it, so a channel number
        // cannot match by itself.
        if (line.rfind(tag, 0) == 0 && line.find(text, tag.size()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int log_capture::count(const std::string& text) const
{
    int found = 0;
    for (const std::string& line : lines()) {
        found += line.find(text) != std::string::npos ? 1 : 0;
    }
    return found;
}

std::vector<std::string> log_file_lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return without_stamps(in);
}

std::string missing_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    std::size_t at = 0;
    for (const std::string& text : wanted) {
        while (at < lines.size() && lines[at].find(text) == std::string::npos) {
            ++at;
        }
        if (at == lines.size()) {
            return text;
        }
        // Steps past the match: a text wanted twice needs two lines.
        ++at;
    }
    return {};
}

} // namespace zeltest
