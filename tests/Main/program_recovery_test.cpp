// Crash recovery of the program ZEL2 itself: a run opens a design from its
// command line and is killed with SIGKILL; the next run, given another design,
// brings back the killed run's design instead and removes the killed run's
// snapshot files. A second program on the same folder that ends orderly in
// between takes nothing from the killed one; a recovered design is told and
// asks before it is closed; a run killed before it changed anything is not
// recovered.
#include "Main/documents/snapshot_files.h"
#include "program_runs.h"
#include "support/display.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace Main_program_recovery_test {

namespace fs = std::filesystem;
using programtest::object_space_of;

class program_recovery : public ::testing::Test
{
protected:
    void SetUp() override { ZEL_REQUIRE_DISPLAY(); }

    fs::path undo_folder() const { return runs.home() / "Undo"; }
    // The newest snapshot of a run that did not end orderly.
    fs::path unfinished() const
    {
        return undo_files::last_snapshot_of_unfinished_run(undo_folder()).value_or(fs::path());
    }

    // The room height typed in: a change of the design, with its snapshot.
    // Typed after the window's first layout (which comes seconds after the
    // command line's design was opened on a loaded machine), not over it.
    static programtest::run_options changing_the_room()
    {
        programtest::run_options changing;
        changing.script = "await layout; click eRoomHeight; key SelectAll; type 2300; key Return; wait 500";
        return changing;
    }

    // Opens the design in a run that changes it and is then killed; answers
    // the run's newest snapshot.
    fs::path killed_run_of(const fs::path& design)
    {
        const pid_t run = runs.start({"-open", design.string()}, changing_the_room());
        EXPECT_TRUE(runs.wait_for_log(run, "Test hook: script done")) << runs.output();
        EXPECT_TRUE(WIFSIGNALED(runs.kill(run)));
        const fs::path last = unfinished();
        EXPECT_NE(object_space_of(last), object_space_of(design))
            << "the killed run changed its design\n" << zeltest::read_file(runs.debug_log());
        return last;
    }

    zeltest::temp_dir dir{"zel2recovery"};
    programtest::program_runs runs{dir.path()};
};

TEST_F(program_recovery, AKilledRunsDesignComesBackInsteadOfTheCommandLineFile)
{
    const fs::path design = dir.path() / "design.zelqv";
    const fs::path other = dir.path() / "other.zelqv";
    runs.make_design(design, 6);
    runs.make_design(other, 2);
    ASSERT_NE(object_space_of(design), object_space_of(other));

    const fs::path killed_snapshot = killed_run_of(design);
    const std::string killed_design = object_space_of(killed_snapshot);
    const auto killed = undo_files::parse_snapshot_name(killed_snapshot.filename().string());
    ASSERT_TRUE(killed);
    fs::remove(runs.debug_log());

    const pid_t next = runs.start({"-open", other.string()});
    ASSERT_TRUE(
        runs.wait_for_log(next, "Recovered the design of the last run from " + killed_snapshot.string()))
        << zeltest::read_file(runs.debug_log());
    // The killed run's files go right after the line above: killed before, the run would keep them.
    EXPECT_TRUE(runs.wait_for_log(next, " undo files of the recovered run")) << zeltest::read_file(runs.debug_log());
    runs.kill(next);
    const std::string log = zeltest::read_file(runs.debug_log());
    EXPECT_EQ(log.find("Command-line action"), std::string::npos);
    EXPECT_EQ(log.find("Design loaded: " + other.string()), std::string::npos);

    // The second run's newest snapshot holds the recovered design; the killed run's files are gone.
    const fs::path recovered = unfinished();
    EXPECT_NE(recovered, killed_snapshot);
    EXPECT_EQ(object_space_of(recovered), killed_design);
    EXPECT_TRUE(undo_files::snapshot_numbers(killed_snapshot.parent_path(), killed->first).empty());
}

// Two programs on one data folder: the first edits, the second starts and
// quits in order, the first is killed. The next start brings back the first
// one's design.
TEST_F(program_recovery, ASecondProgramsOrderlyEndLeavesTheKilledOnesDesign)
{
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 5);
    const pid_t first = runs.start({"-open", design.string()}, changing_the_room());
    ASSERT_TRUE(runs.wait_for_log(first, "Test hook: script done")) << runs.output();

    programtest::run_options quitting;
    quitting.quit_after_ms = 300;
    const pid_t second = runs.start({}, quitting);
    const int second_status = runs.wait_for_end(second);
    ASSERT_TRUE(WIFEXITED(second_status)) << runs.output();
    EXPECT_EQ(WEXITSTATUS(second_status), 0);
    ASSERT_TRUE(runs.running(first));
    runs.kill(first);
    const fs::path killed_snapshot = unfinished();
    ASSERT_FALSE(killed_snapshot.empty()) << "the first run's snapshots are gone";
    const std::string killed_design = object_space_of(killed_snapshot);
    EXPECT_NE(killed_design, object_space_of(design)) << zeltest::read_file(runs.debug_log());
    fs::remove(runs.debug_log());

    const pid_t next = runs.start({});
    ASSERT_TRUE(
        runs.wait_for_log(next, "Recovered the design of the last run from " + killed_snapshot.string()))
        << zeltest::read_file(runs.debug_log());
    runs.kill(next);
    EXPECT_EQ(object_space_of(unfinished()), killed_design);
}

// A recovered design is told when the window shows it, and it is unsaved
// work without a history: closing the window asks to save it, and Cancel
// keeps the program and the design.
TEST_F(program_recovery, ARecoveredDesignIsToldAndAsksBeforeTheWindowCloses)
{
    const fs::path design = dir.path() / "design.zelqv";
    runs.make_design(design, 3);
    const std::string killed_design = object_space_of(killed_run_of(design));
    fs::remove(runs.debug_log());

    programtest::run_options closing;
    closing.script = "await QMessageBox; dialog; key Return; await none; wait 500; "
                     "close; await QMessageBox; dialog; key Escape; await none; dialog";
    const pid_t next = runs.start({}, closing);
    ASSERT_TRUE(runs.wait_for_log(next, "Test hook: script done")) << zeltest::read_file(runs.debug_log());
    const std::string log = zeltest::read_file(runs.debug_log());
    EXPECT_NE(log.find("Recovered the design of the last run"), std::string::npos) << log;
    const std::size_t told = log.find("Its design has been recovered and is shown; it is not saved yet.");
    EXPECT_NE(told, std::string::npos) << log;
    EXPECT_LT(log.find("Test hook: dialog QMessageBox"), told) << log;
    EXPECT_NE(log.find("Test hook: dialog QMessageBox"), std::string::npos) << log;
    EXPECT_NE(log.find("Do you want to save the changes to the design?"), std::string::npos) << log;
    EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
    EXPECT_TRUE(runs.running(next)) << "Cancel keeps the window open";
    runs.kill(next);
    EXPECT_EQ(object_space_of(unfinished()), killed_design) << "the design is still there to recover";
}

// A run that opened a design and was killed before it changed anything left
// nothing to recover, whether it was killed as soon as the design was loaded
// or after its window was laid out and had stood a while: the next start
// opens its own file and tells nothing.
TEST_F(program_recovery, ARunKilledBeforeItChangedAnythingIsNotRecovered)
{
    const fs::path design = dir.path() / "design.zelqv";
    const fs::path other = dir.path() / "other.zelqv";
    runs.make_design(design, 4);
    runs.make_design(other, 2);
    struct kill_point
    {
        const char* what;
        const char* script;
        std::string waited_for;
    };
    const kill_point points[] = {
        {"as the design is loaded", "", "[4] Design loaded: " + design.string()},
        {"after the first layout", "await layout; wait 2500", "Test hook: script done"},
    };
    for (const kill_point& point : points) {
        SCOPED_TRACE(point.what);
        programtest::run_options standing;
        standing.script = point.script;
        const pid_t run = runs.start({"-open", design.string()}, standing);
        ASSERT_TRUE(runs.wait_for_log(run, point.waited_for)) << runs.output();
        EXPECT_TRUE(WIFSIGNALED(runs.kill(run)));
        const fs::path killed_snapshot = unfinished();
        ASSERT_FALSE(killed_snapshot.empty());
        fs::remove(runs.debug_log());

        programtest::run_options watching;
        watching.script = "wait 1500; dialog";
        const pid_t next = runs.start({"-open", other.string()}, watching);
        ASSERT_TRUE(runs.wait_for_log(next, "Test hook: script done")) << zeltest::read_file(runs.debug_log());
        const std::string log = zeltest::read_file(runs.debug_log());
        EXPECT_NE(log.find("Not recovered: " + killed_snapshot.string() + " belongs to a run that changed nothing"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Design loaded: " + other.string()), std::string::npos) << log;
        EXPECT_EQ(log.find("Recovered the design"), std::string::npos) << log;
        EXPECT_NE(log.find("Test hook: no dialog"), std::string::npos) << log;
        runs.kill(next);
        fs::remove(runs.debug_log());
        // The two killed runs' files go before the next point's run.
        undo_files::remove_orphans(undo_folder());
    }
}

// A save killed while it wrote left a temporary file beside the user's
// design, and another in the save folder: the next start removes the one in
// the save folder, opening the design removes the one beside it; the
// leftovers of a running program and the design stay.
TEST_F(program_recovery, WhatASaveOfAnEndedRunLeftIsRemovedAtTheNextStart)
{
    const fs::path folder = dir.path() / "designs";
    fs::create_directories(folder);
    const fs::path design = folder / "design.xml";
    runs.make_design(design, 3);
    const std::string before = zeltest::read_file(design);
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const fs::path beside = folder / ("design.xml.tmp-" + dead + "-8");
    const fs::path saved_folder = runs.home() / "Save";
    fs::create_directories(saved_folder);
    const fs::path in_save_folder = saved_folder / ("kitchen.xml.tmp-" + dead + "-2");
    const fs::path of_a_running_program = folder / ("design.xml.tmp-" + std::to_string(::getpid()) + "-1");
    for (const fs::path& leftover : {beside, in_save_folder, of_a_running_program}) {
        zeltest::write_file(leftover, "<ZEL2_Document><half");
    }

    programtest::run_options standing;
    standing.script = "await layout; wait 500";
    const pid_t run = runs.start({"-open", design.string()}, standing);
    ASSERT_TRUE(runs.wait_for_log(run, "Test hook: script done")) << runs.output();
    runs.kill(run);
    const std::string log = zeltest::read_file(runs.debug_log());
    EXPECT_FALSE(fs::exists(beside)) << log;
    EXPECT_FALSE(fs::exists(in_save_folder)) << log;
    EXPECT_TRUE(fs::exists(of_a_running_program));
    EXPECT_EQ(zeltest::read_file(design), before);
    EXPECT_NE(log.find("Removed what a save of an ended run left: " + beside.string()), std::string::npos) << log;
    EXPECT_NE(log.find("Removed what a save of an ended run left: " + in_save_folder.string()), std::string::npos)
        << log;
}

// A save killed while it wrote left a temporary file beside a design that a
// run which then ended without closing had open, in a folder neither the
// save folder nor the last used one: the next start removes it, whether it
// brings that run's design back (the run had changed it) or not (it had only
// opened it).
TEST_F(program_recovery, WhatAKilledSaveLeftBesideTheDesignOfAnEndedRunIsRemovedAtTheNextStart)
{
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    const fs::path other = dir.path() / "elsewhere" / "other.xml";
    fs::create_directories(other.parent_path());
    runs.make_design(other, 2);
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "changed and recovered" : "only opened");
        const fs::path folder = dir.path() / (changed ? "changed" : "opened");
        fs::create_directories(folder);
        const fs::path design = folder / "design.xml";
        runs.make_design(design, 3);
        programtest::run_options standing;
        standing.script = "await layout; wait 500";
        const pid_t killed = runs.start({"-open", design.string()}, changed ? changing_the_room() : standing);
        ASSERT_TRUE(runs.wait_for_log(killed, "Test hook: script done")) << runs.output();
        runs.kill(killed);
        const fs::path leftover = folder / ("design.xml.tmp-" + std::to_string(ended) + "-8");
        zeltest::write_file(leftover, "<ZEL2_Document><half");
        fs::remove(runs.debug_log());

        const pid_t next = runs.start({"-open", other.string()}, standing);
        ASSERT_TRUE(runs.wait_for_log(next, "Test hook: script done")) << runs.output();
        runs.kill(next);
        const std::string log = zeltest::read_file(runs.debug_log());
        EXPECT_FALSE(fs::exists(leftover)) << log;
        EXPECT_NE(log.find("Removed what a save of an ended run left: " + leftover.string()), std::string::npos)
            << log;
        EXPECT_EQ(log.find("Recovered the design") != std::string::npos, changed) << log;
        EXPECT_TRUE(fs::exists(design));
        fs::remove(runs.debug_log());
        undo_files::remove_orphans(undo_folder());
    }
}

} // namespace Main_program_recovery_test
