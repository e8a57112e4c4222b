// Collects the debug log's lines for one test.
#pragma once

#include "modelbase/debug.h"

#include <sstream>
#include <string>

namespace zeltest {

class log_capture
{
public:
    log_capture() { get_debug().set_stream(&m_stream); }
    ~log_capture() { get_debug().set_stream(nullptr); }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    // Whether a line of the channel holds the text.
    bool contains(int channel, const std::string& text) const
    {
        std::istringstream in(m_stream.str());
        const std::string tag = "[" + std::to_string(channel) + "] ";
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find(tag);
            if (at != std::string::npos && line.find(text, at + tag.size()) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
};

} // namespace zeltest
