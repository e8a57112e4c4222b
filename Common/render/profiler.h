// A small built-in profiler: named stretches of code are timed with a scoped
// unit, and a table of totals is written to "profile_<program>.log" in the
// diagnostics folder when the program ends.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

struct profile_struct
{
    const char* name = nullptr; // the call site's constant text, not owned
    double time = 0.0;          // seconds in total
    int calls = 0;
};

class profiler
{
public:
    profiler() = default;
    // Writes the log file (see write_log_file).
    ~profiler();
    profiler(const profiler&) = delete;
    profiler& operator=(const profiler&) = delete;

    // Appends an entry and returns its id (its index).
    int register_entry(const char* name);
    void add(int id, double seconds);
    const std::vector<profile_struct>& entries() const { return m_entries; }

    // The table: header, rule and one row per entry in id order.
    void write_log(std::ostream& os) const;
    // Writes the table to profile_log_path(); nothing when the file cannot be created.
    void write_log_file() const;

private:
    std::vector<profile_struct> m_entries;
};

// The program-wide profiler, constructed on first use and destroyed (writing
// its log) when the program ends.
profiler& get_profiler();

// "profile_" + the file name of the running program + ".log"; empty when the
// program's file cannot be found (no log is written then).
std::string profile_log_name();

// Times the stretch from its construction to the end of its scope. `id` is the
// call site's own static id, -1 until the first use registers the name.
class profile_unit
{
public:
    profile_unit(const char* name, int& id);
    ~profile_unit();
    profile_unit(const profile_unit&) = delete;
    profile_unit& operator=(const profile_unit&) = delete;

private:
    std::chrono::steady_clock::time_point m_start;
    const int* m_id;
};

#define ZEL_PROFILE_CONCAT2(a, b) a##b
#define ZEL_PROFILE_CONCAT(a, b) ZEL_PROFILE_CONCAT2(a, b)
// Times the rest of the enclosing scope under `name` (a string literal).
#define ZEL_PROFILE_UNIT(name)                                                                                 \
    static int ZEL_PROFILE_CONCAT(zel_profile_id_, __LINE__) = -1;                                             \
    profile_unit ZEL_PROFILE_CONCAT(zel_profile_unit_, __LINE__)(name, ZEL_PROFILE_CONCAT(zel_profile_id_, __LINE__))
