#pragma once

#include <string>

// Milliseconds since this process was started (its fork and exec, before the
// libraries were loaded), for the start-up lines of the log. The kernel keeps
// the start in clock ticks, so the answer can be up to one tick (10 ms) too
// large; -1 when the process table cannot be read.
long long process_age_ms();

// The start time field of a /proc/<pid>/stat line in clock ticks, or -1 when
// the line is not one.
long long stat_start_ticks(const std::string& stat_line);
