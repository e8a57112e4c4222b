// Crash recovery of the program ZEL2 itself, drawn off-screen: a run opens a
// design from its command line and is killed with SIGKILL; the next run,
// given another design, brings back the killed run's design instead and
// removes the killed run's snapshot files.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "Main/documents/design_model.h"
#include "Main/documents/snapshot_files.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "square_room.h"
#include "support/temp_dir.h"
#include "window_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Main_program_recovery_test {

namespace fs = std::filesystem;

// The object space of a design file: what a recovered design must equal.
std::string object_space_of(const fs::path& file)
{
    const std::string text = zeltest::read_file(file);
    const std::size_t from = text.find("<object_space");
    const std::size_t to = text.find("</object_space>");
    return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
}

class program_recovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = windowtest::make_data_folder(dir.path());
        home = dir.path() / "home";
    }
    void TearDown() override { stop(); }

    // A design of the demo collection with `boxes` obstacles, saved by an
    // application object of its own.
    void make_design(const fs::path& file, int boxes)
    {
        platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
        platform::ui::scoped_user_interaction installed{ui};
        cls_global global(app_locations::below(data / "app", dir.path() / "maker"), {"ZEL2"});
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
            box->set_position({1000 + 700 * i, 0, 2000});
            box->set_size({500, 2000, 600});
            model.get_object_space()->add_object(box);
        }
        ASSERT_TRUE(model.save_document(file.string()));
        model.close_document();
    }

    // Starts the program off-screen, without the quit hook.
    void spawn(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "QT_QPA_PLATFORM" && name != "ZEL2_DATA" && name != "ZEL2_HOME" &&
                name != "ZEL2_QUIT_AFTER_MS" && name != "ZEL2_SCREENSHOT") {
                env.push_back(entry);
            }
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("ZEL2_DATA=" + data.string());
        env.push_back("ZEL2_HOME=" + home.string());
        std::vector<std::string> args{windowtest::zel2_program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> p;
            for (std::string& t : texts) {
                p.push_back(t.data());
            }
            p.push_back(nullptr);
            return p;
        };
        std::vector<char*> argv = pointers(args), envp = pointers(env);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = (dir.path() / "output.txt").string();
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(error, 0) << std::strerror(error);
    }

    // Waits until the debug log holds the text (false when the program ended or time ran out).
    bool wait_for_log(const std::string& text)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            if (zeltest::read_file(home / "logs" / "debug.log").find(text) != std::string::npos) {
                return true;
            }
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Kills the program; answers its wait status.
    int stop()
    {
        int status = 0;
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
        return status;
    }

    std::string setting(const std::string& key) const
    {
        return platform::ini_file(home / "ZEL2.ini").read_string("Debug", key, "");
    }

    zeltest::temp_dir dir{"zel2recovery"};
    fs::path data;
    fs::path home;
    pid_t pid = -1;
};

TEST_F(program_recovery, AKilledRunsDesignComesBackInsteadOfTheCommandLineFile)
{
    const fs::path design = dir.path() / "design.zelqv";
    const fs::path other = dir.path() / "other.zelqv";
    make_design(design, 6);
    make_design(other, 2);
    ASSERT_NE(object_space_of(design), object_space_of(other));

    spawn({"-open", design.string()});
    ASSERT_TRUE(wait_for_log("[4] Design loaded: " + design.string())) << zeltest::read_file(dir.path() / "output.txt");
    const int status = stop();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(setting("NonOrderlyExit"), "1");
    const fs::path killed_snapshot = setting("LastSavedUndo");
    ASSERT_EQ(object_space_of(killed_snapshot), object_space_of(design));
    const auto killed = undo_files::parse_snapshot_name(killed_snapshot.filename().string());
    ASSERT_TRUE(killed);
    fs::remove(home / "logs" / "debug.log");

    spawn({"-open", other.string()});
    ASSERT_TRUE(wait_for_log("Recovered the design of the last run from " + killed_snapshot.string()))
        << zeltest::read_file(home / "logs" / "debug.log");
    stop();
    const std::string log = zeltest::read_file(home / "logs" / "debug.log");
    EXPECT_EQ(log.find("Command-line action"), std::string::npos);
    EXPECT_EQ(log.find("Design loaded: " + other.string()), std::string::npos);

    // The second run's newest snapshot holds the recovered design; the killed run's files are gone.
    const fs::path recovered = setting("LastSavedUndo");
    EXPECT_NE(recovered, killed_snapshot);
    EXPECT_EQ(object_space_of(recovered), object_space_of(design));
    EXPECT_TRUE(undo_files::snapshot_numbers(killed_snapshot.parent_path(), killed->first).empty());
}

} // namespace Main_program_recovery_test
