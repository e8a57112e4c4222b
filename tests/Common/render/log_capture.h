// Collects the rendering log's lines for one test.
#pragma once

#include "Common/render/render_log.h"

#include <string>
#include <utility>
#include <vector>

namespace zeltest {

class log_capture
{
public:
    log_capture()
    {
        m_former = render_log::set_sink([this](int channel, const std::string& text) {
            lines.emplace_back(channel, text);
        });
    }
    ~log_capture() { render_log::set_sink(std::move(m_former)); }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    bool contains(int channel, const std::string& text) const
    {
        for (const auto& line : lines) {
            if (line.first == channel && line.second.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::pair<int, std::string>> lines;

private:
    render_log::sink m_former;
};

} // namespace zeltest
