// Where the views' rendering problems go: numbered channels as in the debug log
// (1 errors, 2 clean-up, 4 trace). The program binds the sink to its debug log;
// until then lines go to standard error.
#pragma once

#include <functional>
#include <string>

namespace render_log {

using sink = std::function<void(int channel, const std::string& text)>;

// Replaces the sink and returns the former one; an empty sink restores standard error.
sink set_sink(sink s);
void write(int channel, const std::string& text);

} // namespace render_log
