// The one debug log: numbered channels (1 errors, 2 clean-up, 4 trace), one
// time-stamped line per entry, written to a stream the program binds.
#pragma once

#include <iosfwd>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class zel_exception;
class error_collector;

enum DebugType : int
{
    DEBUG_ERROR = 1,
    DEBUG_CLEANUP = 2,
    DEBUG_TRACE = 4,
};

class debug
{
public:
    debug();
    ~debug();
    debug(const debug&) = delete;
    debug& operator=(const debug&) = delete;

    // Lines go to this stream (not owned); null discards them.
    void set_stream(std::ostream* stream);

    // A channel whose filter is set is held back; channel 1 (errors) is written
    // whatever its filter says. Channels start unfiltered.
    void set_filter(int channel, bool filtered);
    bool is_filtered(int channel) const;

    // Writes "YYYY-MM-DD hh:mm:ss [channel] text"; never throws.
    void log(int channel, const std::string& text) noexcept;
    // Writes the exception on channel 1 with where it was raised.
    void log(const zel_exception& e) noexcept;

private:
    friend class error_collector;
    // The collector that takes the error lines now; null when none lives.
    static error_collector*& active_collector();

    mutable std::mutex m_mutex;
    std::ostream* m_stream = nullptr;
    std::map<int, bool> m_filters;
};

// The program-wide logger.
debug& get_debug();

// While one lives, the program-wide logger also hands every line of the
// error channel to it (the innermost of nested collectors), e.g. what a
// design reader repaired while it read a file.
class error_collector
{
public:
    error_collector();
    ~error_collector();
    error_collector(const error_collector&) = delete;
    error_collector& operator=(const error_collector&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    friend class debug;
    error_collector* m_outer = nullptr;
    std::vector<std::string> m_lines;
};

// Shorthands for the program-wide logger's error and trace channels.
inline void log_error(const std::string& text)
{
    get_debug().log(DEBUG_ERROR, text);
}

inline void log_trace(const std::string& text)
{
    get_debug().log(DEBUG_TRACE, text);
}
