/*
 * Works out the age of the running process by taking its start time from /proc/self/stat and
 * subtracting it from the clock that counts since boot, with -1 for a failure at any step.
 */
#include "Main/app/process_age.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

long long stat_start_ticks(const std::string& stat_line)
{
    // The command name (second field) is in parentheses and may itself hold
    // spaces and parentheses: the fields are counted after the last ')'.
    const std::size_t close = stat_line.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat_line.substr(close + 1));
    std::string field;
    // The text after the last ')' begins with field 3, so the twentieth word read is field 22, the
    // start time.
    for (int number = 3; number <= 22; ++number) {
        if (!(fields >> field)) {
            return -1;
        }
    }
    errno = 0;
    char* end = nullptr;
    const long long ticks = std::strtoll(field.c_str(), &end, 10);
    if (errno != 0 || end == field.c_str() || *end != '\0' || ticks < 0) {
        return -1;
    }
    return ticks;
}

long long process_age_ms()
{
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) {
        return -1;
    }
    const long long ticks = stat_start_ticks(line);
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticks < 0 || ticks_per_second <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    const long long now_ms = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // At 100 ticks per second, 12345 ticks become 123450 ms; multiplying before dividing keeps the
    // part below a second.
    const long long start_ms = ticks * 1000 / ticks_per_second;
    return now_ms >= start_ms ? now_ms - start_ms : -1;
}
