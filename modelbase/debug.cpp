// The debug log: filtering, time stamps, never a failure for the caller.
#include "modelbase/debug.h"

#include "graphics/mesh_failure.h"
#include "util/zel_exception.h"

#include <ctime>
#include <ostream>

// Writes filtered, time-stamped lines to the bound stream and copies error lines to the innermost
// living error_collector. The logger's mutex guards the stream, the filters and the chain of
// collectors. That chain is a stack linked through m_outer, so collectors have to be destroyed in
// the reverse order of their creation.
debug::debug() = default;
debug::~debug() = default;

void debug::set_stream(std::ostream* stream)
{
    std::lock_guard lock(m_mutex);
    m_stream = stream;
}

void debug::set_filter(int channel, bool filtered)
{
    std::lock_guard lock(m_mutex);
    m_filters[channel] = filtered;
}

bool debug::is_filtered(int channel) const
{
    if (channel == DEBUG_ERROR) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    auto it = m_filters.find(channel);
    return it != m_filters.end() && it->second;
}

void debug::log(int channel, const std::string& text) noexcept
{
    try {
        // Has to run before the lock below: is_filtered takes the same mutex, which is not
        // recursive, and would deadlock under it.
        if (is_filtered(channel)) {
            return;
        }
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

        std::lock_guard lock(m_mutex);
        // Comes before the stream test, so a collector receives error lines even when no stream is
        // bound. It gets the bare text, without stamp or channel.
        if (channel == DEBUG_ERROR && active_collector()) {
            active_collector()->m_lines.push_back(text);
        }
        if (!m_stream) {
            return;
        }
        *m_stream << stamp << " [" << channel << "] " << text << '\n';
        // Flushed per entry, so that the last lines are not left in the stream's buffer if the
        // program dies.
        m_stream->flush();
    } catch (...) {
        // The log must never be the reason a caller fails.
    }
}

void debug::log(const zel_exception& e) noexcept
{
    // Building the text can itself throw, and in a noexcept function that would end the program.
    try {
        log(DEBUG_ERROR, std::string(e.what()) + " (in " + e.function() + ", " + e.file() + ":" +
                             std::to_string(e.line()) + ")");
    } catch (...) {
    }
}

error_collector*& debug::active_collector()
{
    // Answers a reference so that collectors can replace the pointer; log and both collector
    // functions use it only while they hold the mutex.
    static error_collector* innermost = nullptr;
    return innermost;
}

error_collector::error_collector()
{
    std::lock_guard lock(get_debug().m_mutex);
    m_outer = debug::active_collector();
    debug::active_collector() = this;
}

error_collector::~error_collector()
{
    std::lock_guard lock(get_debug().m_mutex);
    debug::active_collector() = m_outer;
}

namespace {

// A primitive whose mesh cannot be built is told in the log (graphics has no log of its own).
const bool mesh_failures_logged = [] {
    // Runs during static initialisation; the bool only gives the lambda a reason to be called. The
    // logger is fetched when a failure is reported, not here.
    graphics::set_mesh_failure_reporter([](const std::string& what) { get_debug().log(DEBUG_ERROR, what); });
    return true;
}();

} // namespace

debug& get_debug()
{
    static debug instance;
    return instance;
}
