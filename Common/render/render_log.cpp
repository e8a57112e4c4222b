// The rendering log sink.
#include "Common/render/render_log.h"

#include <iostream>
#include <utility>

namespace render_log {

namespace {
// Holds the one sink that set_sink swaps and write calls; while it is empty, lines go to standard
// error with their channel in brackets.
sink& current()
{
    static sink s;
    return s;
}
} // namespace

sink set_sink(sink s)
{
    return std::exchange(current(), std::move(s));
}

void write(int channel, const std::string& text)
{
    if (const sink& s = current()) {
        s(channel, text);
    } else {
        std::cerr << "[" << channel << "] " << text << '\n';
    }
}

} // namespace render_log
