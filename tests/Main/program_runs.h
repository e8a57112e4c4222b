// The program ZEL2 run as processes of a test on one data folder of their
// own: started on an X server of the test's own (or off-screen), waited for by
// what they write to the shared debug log, killed, and designs of the demo
// collection made for them by an application object of the test's.
#pragma once

#include "support/temp_dir.h"

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace programtest {

namespace fs = std::filesystem;

struct run_options
{
    // On the test's own X server (Xvfb; the inherited display without it), so
    // that no window of a test beside it takes the keyboard focus; off-screen
    // otherwise (where Qt cannot draw the main view and may crash at the end of
    // the run: such a run is killed).
    bool on_display = true;
    std::string script;     // ZEL2_TEST_SCRIPT
    int quit_after_ms = -1; // ZEL2_QUIT_AFTER_MS; none when negative
};

class program_runs
{
public:
    explicit program_runs(const fs::path& dir);
    // Kills what still runs, then the X server; fails the test on an error
    // line of the debug log that holds none of `deserved_errors`.
    ~program_runs();
    program_runs(const program_runs&) = delete;
    program_runs& operator=(const program_runs&) = delete;

    const fs::path& home() const { return m_home; }
    fs::path debug_log() const { return m_home / "logs" / "debug.log"; }
    // The standard output and error of all runs.
    std::string output() const;

    // Starts the program with the arguments; answers its process id.
    pid_t start(const std::vector<std::string>& arguments, const run_options& options = {});
    // Waits until the debug log holds the text: false when the program ended
    // or a minute passed.
    bool wait_for_log(pid_t pid, const std::string& text);
    // Waits for the program to end by itself (a minute at most); its wait status, -1 when it did not end.
    int wait_for_end(pid_t pid);
    bool running(pid_t pid);
    // Kills it with SIGKILL; its wait status.
    int kill(pid_t pid);

    // A design of the demo collection with `boxes` box obstacles, saved by
    // an application object of the test's own.
    void make_design(const fs::path& file, int boxes) const;

    // Texts of the error lines the runs deserve.
    std::vector<std::string> deserved_errors;

private:
    // The display of the runs on an X server: the test's own, started at the first such run.
    std::string display();

    fs::path m_dir;
    fs::path m_data;
    fs::path m_home;
    struct run_state
    {
        bool running = false;
        int status = 0;
    };
    std::map<pid_t, run_state> m_runs;
    pid_t m_server = -1;
    std::string m_display;
};

// The object space of a design file: what a recovered design must equal.
std::string object_space_of(const fs::path& file);

} // namespace programtest
