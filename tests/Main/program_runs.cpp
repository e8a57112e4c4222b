// Starting, waiting for and killing the program's processes.
#include "program_runs.h"

#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/documents/design_model.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "square_room.h"
#include "window_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Spawns the program with a cleaned environment and follows it through one map from process id to
// run state. A start takes its display from a server launched at the first run that needs one,
// then records the child. Later queries go through a non-blocking wait that reaps the child once
// and stores its status, so the entry can still answer after the process is gone. The destructor
// kills and reaps what is left before it checks the log the runs share.
extern char** environ;

namespace programtest {

namespace Main_program_runs {

// The pointers lead into the given strings, so the vector must outlive the spawn and must not
// change after this call. The closing null ends the list, as argv and envp need.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> p;
    for (std::string& t : texts) {
        p.push_back(t.data());
    }
    p.push_back(nullptr);
    return p;
}

// True just once for each child: waitpid gives 0 while it runs and its id when it is reaped.
// Callers must therefore remember the end.
bool has_ended(pid_t pid, int& status)
{
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace Main_program_runs

program_runs::program_runs(const fs::path& dir)
    : m_dir(dir), m_data(windowtest::make_data_folder(dir)), m_home(dir / "home")
{
    // The tests read the program's English texts.
    fs::create_directories(m_home);
    platform::ini_file(m_home / "ZEL2.ini").write_string("Preferences", "Language", "English");
}

program_runs::~program_runs()
{
    // A run that ended unnoticed still counts as running here. It has not been reaped, so its id
    // cannot belong to another process yet.
    for (const auto& [pid, state] : m_runs) {
        if (state.running) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    // Both -1 (not tried) and 0 (tried, none started) must stay out of kill, where they would
    // address many processes.
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        int status = 0;
        ::waitpid(m_server, &status, 0);
    }
    if (fs::exists(debug_log())) {
        EXPECT_EQ(windowtest::undeserved_error_lines(shelltest::log_file_lines(debug_log()), deserved_errors), "")
            << "error lines of the runs";
    }
}

std::string program_runs::display()
{
    // A server value of 0 marks an earlier attempt, so a failed start is not repeated for each
    // run.
    if (!m_display.empty() || m_server == 0) {
        return m_display;
    }
    // Xvfb names the display it took on the pipe; without Xvfb the runs share
    // the inherited display. The server keeps its state from one run to the
    // next (-noreset), as a user's display does: a run that ended does not
    // make it compile its keymap and load its OpenGL driver again.
    m_server = 0;
    const char* inherited = std::getenv("DISPLAY");
    m_display = inherited ? inherited : "";
    int names[2];
    if (::pipe(names) != 0) {
        return m_display;
    }
    // The smallest screen the program is made for, as for every program run.
    const char* screen = std::getenv("ZEL_TEST_SCREEN");
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(names[1]), "-screen", "0",
                                  screen && *screen ? screen : "1366x768x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv = Main_program_runs::pointers(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps the write end, whose number it gets as an argument. The parent closes its
    // own copy after the spawn; otherwise the read below would never see the end of the pipe if
    // the server died silently.
    posix_spawn_file_actions_addclose(&actions, names[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t server = -1;
    const int error = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(names[1]);
    if (error != 0) {
        ::close(names[0]);
        return m_display;
    }
    m_server = server;
    std::string number;
    char c = 0;
    // Blocks until the server writes its number and a newline: "99" becomes the display ":99".
    while (::read(names[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(names[0]);
    EXPECT_FALSE(number.empty()) << "Xvfb named no display";
    if (!number.empty()) {
        m_display = ":" + number;
    }
    return m_display;
}

std::string program_runs::output() const
{
    return zeltest::read_file(m_dir / "output.txt");
}

pid_t program_runs::start(const std::vector<std::string>& arguments, const run_options& options)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Inherited values of these names are dropped, so that the ones added below are the only
        // ones and an off-screen run gets no DISPLAY.
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "ZEL2_DATA" && name != "ZEL2_HOME" &&
            name != "ZEL2_QUIT_AFTER_MS" && name != "ZEL2_SCREENSHOT" && name != "ZEL2_TEST_SCRIPT") {
            env.push_back(entry);
        }
    }
    if (!options.on_display) {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    } else if (const std::string shown = display(); !shown.empty()) {
        env.push_back("DISPLAY=" + shown);
    }
    env.push_back("ZEL2_DATA=" + m_data.string());
    env.push_back("ZEL2_HOME=" + m_home.string());
    if (!options.script.empty()) {
        env.push_back("ZEL2_TEST_SCRIPT=" + options.script);
    }
    // Zero is passed on too; it asks for a quit without delay.
    if (options.quit_after_ms >= 0) {
        env.push_back("ZEL2_QUIT_AFTER_MS=" + std::to_string(options.quit_after_ms));
    }
    std::vector<std::string> args{windowtest::zel2_program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Main_program_runs::pointers(args), envp = Main_program_runs::pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output_file = (m_dir / "output.txt").string();
    // Appending keeps the output of earlier runs. Standard error is duplicated after this open, so
    // both streams go to the file.
    posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << std::strerror(error);
    if (error == 0) {
        m_runs[pid] = {true, 0};
    }
    return error == 0 ? pid : -1;
}

// Searches the whole log, so a text that is already there counts at once.
bool program_runs::wait_for_log(pid_t pid, const std::string& text)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (zeltest::read_file(debug_log()).find(text) != std::string::npos) {
            return true;
        }
        if (!running(pid)) {
            // Read again, because the program may have written the text between the last read and
            // its end.
            return zeltest::read_file(debug_log()).find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool program_runs::running(pid_t pid)
{
    const auto found = m_runs.find(pid);
    if (found == m_runs.end() || !found->second.running) {
        return false;
    }
    if (Main_program_runs::has_ended(pid, found->second.status)) {
        found->second.running = false;
    }
    return found->second.running;
}

// The result is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS: on Linux,
// exit code 1 arrives as 256. After a timeout the run stays recorded as running, so the destructor
// still kills it.
int program_runs::wait_for_end(pid_t pid)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (running(pid)) {
        if (std::chrono::steady_clock::now() > until) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto found = m_runs.find(pid);
    return found == m_runs.end() ? -1 : found->second.status;
}

// A run that has already ended keeps its own status, and an unknown id gives 0.
int program_runs::kill(pid_t pid)
{
    if (running(pid)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &m_runs[pid].status, 0);
        m_runs[pid].running = false;
    }
    const auto found = m_runs.find(pid);
    return found == m_runs.end() ? 0 : found->second.status;
}

// A failed ASSERT leaves this function only; the caller goes on and may find no file.
void program_runs::make_design(const fs::path& file, int boxes) const
{
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    cls_global global(app_locations::below(m_data / "app", m_dir / "maker"), {"ZEL2"});
    design_model model(global);
    global.design = &model;
    global.init();
    global.setup_document();
    global.post_init();
    ASSERT_TRUE(global.active_collection);
    const room_template_plan plan = zeltest::square_room_plan();
    model.apply_room_plan(plan);
    for (int i = 0; i < boxes; ++i) {
        auto* box = new zel::box_obstacle(&global.translations);
        // Steps of 700 with a width of 500 leave 200 between neighbours: x is 1000, 1700, 2400.
        box->set_position({1000 + 700 * i, 0, 2000});
        box->set_size({500, 2000, 600});
        model.get_object_space()->add_object(box);
    }
    ASSERT_TRUE(model.save_document(file.string()));
    model.close_document();
}

// The text starts at the opening tag and stops before the closing one. It is empty when either is
// missing, so two files without an object space compare equal.
std::string object_space_of(const fs::path& file)
{
    const std::string text = zeltest::read_file(file);
    const std::size_t from = text.find("<object_space");
    const std::size_t to = text.find("</object_space>");
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                : text.substr(from, to - from);
}

} // namespace programtest
