// Crash recovery for real: a child process edits a design, pushes undo
// snapshots and is killed with SIGKILL; the next start, given a design on its
// command line, brings back the killed run's last readable snapshot instead,
// and a print run leaves it for a later start. Undo stores of two processes.
#include "Main/app/order_data.h"
#include "Main/documents/design_orders_module.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "documents_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Main_crash_recovery_test {

using doctest::design_fixture;
namespace fs = std::filesystem;

struct recovery_case
{
    const char* name;
    bool spoil_last_snapshot; // the killed run's newest snapshot cannot be read
    int objects;              // what the next start brings back
};

class killed_run : public design_fixture
{
protected:
    // The child's work; it never returns: it waits to be killed, or ends with a
    // non-zero status when a step failed (no test assertion may run in the child).
    [[noreturn]] void edit_and_wait(int ready_fd)
    {
        try {
            start();
            model->new_document();
            bool written = model->push_snapshot_checked();
            if (open_only) {
                // Opens a design and changes nothing.
                written = written && model->load_document(open_only->string(), false, design_model::report::logged);
                if (!written) {
                    _exit(2);
                }
                const char opened = 1;
                if (::write(ready_fd, &opened, 1) != 1) {
                    _exit(4);
                }
                for (;;) {
                    ::pause();
                }
            }
            build_design(3);
            collection.newloadsave.data = "three";
            written = written && model->push_snapshot_checked();
            build_design(7);
            collection.newloadsave.data = "seven";
            written = written && model->push_snapshot_checked();
            if (!written) {
                _exit(2);
            }
        } catch (...) {
            _exit(3);
        }
        const char done = 1;
        if (::write(ready_fd, &done, 1) != 1) {
            _exit(4);
        }
        for (;;) {
            ::pause();
        }
    }

    // When set, the child only opens this design.
    std::optional<fs::path> open_only;

    // Starts the child and waits until it has pushed its snapshots; it then
    // waits to be killed.
    void start_editing_child(pid_t& child)
    {
        int pipe_fds[2];
        ASSERT_EQ(::pipe(pipe_fds), 0);
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_fds[0]);
            edit_and_wait(pipe_fds[1]);
        }
        ::close(pipe_fds[1]);
        char done = 0;
        const ssize_t got = ::read(pipe_fds[0], &done, 1);
        ::close(pipe_fds[0]);
        if (got != 1) {
            int status = 0;
            ::waitpid(child, &status, 0);
            child = -1;
            FAIL() << "the child ended early with status " << status;
        }
    }

    // Runs the child until it has pushed its snapshots, then kills it.
    void run_killed_child()
    {
        pid_t child = -1;
        ASSERT_NO_FATAL_FAILURE(start_editing_child(child));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }

    // The start after the killed run brings its design back: the child's
    // last snapshot, seven objects.
    void expect_killed_runs_design_recovered()
    {
        ASSERT_TRUE(global->non_orderly_exit);
        design_orders_module actions(*model);
        TdmOrderData orders(*global, actions);
        EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::recovered);
        EXPECT_EQ(object_count(), 7);
        EXPECT_EQ(collection.newloadsave.data, "seven");
    }

    // A design of its own for the next command line, saved by an orderly run.
    fs::path save_other_design()
    {
        const fs::path other = file("other.zelqv");
        start();
        build_design(2);
        EXPECT_TRUE(model->save_document(other.string()));
        model->close_document();
        model.reset();
        global.reset();
        return other;
    }
};

class crash_recovery : public killed_run, public ::testing::WithParamInterface<recovery_case>
{
};

TEST_P(crash_recovery, TheKilledRunsDesignComesBackAndTheCommandLineFileIsNotUsed)
{
    const fs::path other = save_other_design();
    run_killed_child();
    // The killed run's state is its own files, not the shared settings file.
    EXPECT_EQ(setting("Debug", "NonOrderlyExit"), "<none>");
    const std::optional<fs::path> found = undo_files::last_snapshot_of_unfinished_run(home.root() / "Undo");
    ASSERT_TRUE(found);
    const fs::path last = *found;
    ASSERT_EQ(last.filename().string().substr(last.filename().string().rfind('_')), "_3.xml");
    if (GetParam().spoil_last_snapshot) {
        zeltest::write_file(last, "<ZEL2_Document>cut off");
    }

    start({"-open", other.string()});
    design_orders_module actions(*model);
    TdmOrderData orders(*global, actions);
    EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::recovered);
    EXPECT_EQ(object_count(), GetParam().objects);
    EXPECT_EQ(wall_count(), 4);
    EXPECT_EQ(collection.newloadsave.data, GetParam().objects == 7 ? "seven" : "three");
    // No file of the user's, and none named after the snapshot (removed below):
    // a plain save asks for a name, an export proposes none from the undo folder.
    EXPECT_TRUE(global->document_file.empty()) << global->document_file;
    EXPECT_TRUE(global->order.get_file_path().empty()) << global->order.get_file_path();
    EXPECT_TRUE(global->restored_from_undo);
    EXPECT_FALSE(model->can_undo());
    EXPECT_TRUE(messages().empty());
    ui.answer_save_file(std::nullopt);
    EXPECT_FALSE(model->export_order_list());
    EXPECT_EQ(ui.calls().back().dialog.file_name.find("undo"), std::string::npos)
        << ui.calls().back().dialog.file_name;
    // Unsaved work without a history: closing, or starting a new design, asks first.
    global->show_confirmations = true;
    ui.answer_message(platform::ui::answer::cancel, "Do you want to save the changes");
    EXPECT_FALSE(model->confirm_close());
    global->show_confirmations = false;

    // The killed run's files went once its design was back; this run's own stay.
    undo_object& undo = *model->get_undo();
    for (const auto& entry : fs::directory_iterator(undo.folder())) {
        const auto parsed = undo_files::parse_snapshot_name(entry.path().filename().string());
        EXPECT_TRUE(!parsed || parsed->first == undo.tag()) << entry.path();
    }
    EXPECT_EQ(undo_files::snapshot_numbers(undo.folder(), undo.tag()), std::vector<int>{1});

    // The next orderly end leaves nothing to recover.
    const fs::path folder = undo.folder();
    model->close_document();
    EXPECT_FALSE(undo_files::last_snapshot_of_unfinished_run(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

// A run that opened a design and was killed before it changed anything left
// nothing to recover: the next start opens its own command-line file, and
// the killed run's files go.
TEST_F(killed_run, ARunKilledBeforeItChangedAnythingIsNotRecovered)
{
    const fs::path other = save_other_design();
    const fs::path opened = file("opened.zelqv");
    start();
    build_design(5);
    ASSERT_TRUE(model->save_document(opened.string()));
    model->close_document();
    model.reset();
    global.reset();
    open_only = opened;
    run_killed_child();
    const fs::path folder = home.root() / "Undo";
    ASSERT_TRUE(undo_files::last_snapshot_of_unfinished_run(folder)) << "the killed run's files are there";

    start({"-open", other.string()});
    EXPECT_FALSE(global->non_orderly_exit);
    design_orders_module actions(*model);
    TdmOrderData orders(*global, actions);
    EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::action_processed);
    EXPECT_EQ(object_count(), 2);
    EXPECT_FALSE(global->restored_from_undo);
    EXPECT_FALSE(undo_files::last_snapshot_of_unfinished_run(folder)) << "the killed run's files went";
}

// A second program on the same folder that starts and ends orderly while the
// first one edits takes nothing from it: once the first is killed, the next
// start recovers the first one's design.
TEST_F(killed_run, AnotherRunsOrderlyEndLeavesTheKilledRunsDesign)
{
    pid_t child = -1;
    ASSERT_NO_FATAL_FAILURE(start_editing_child(child));

    // The second program: it starts while the first lives, recovers nothing, ends orderly.
    start();
    EXPECT_FALSE(global->non_orderly_exit);
    model->push_snapshot();
    build_design(1);
    model->push_snapshot();
    model->close_document();
    model.reset();
    global.reset();

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    start();
    expect_killed_runs_design_recovered();
    EXPECT_TRUE(global->restored_from_undo);
}

// A run with unsaved work that still ends (its lock still held) while the
// next one starts is not recovered by that one, and its files stay for the
// start after, which brings its design back.
TEST_F(killed_run, ARunStillEndingAtTheNextStartIsRecoveredByTheStartAfter)
{
    pid_t child = -1;
    ASSERT_NO_FATAL_FAILURE(start_editing_child(child));

    // The run to recover is chosen while the killed run's lock is held; the
    // run is gone by the time the design model is made.
    int status = 0;
    after_settings = [&] {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    };
    start();
    after_settings = nullptr;
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(global->restored_from_undo);
    const fs::path folder = home.root() / "Undo";
    EXPECT_TRUE(undo_files::last_snapshot_of_unfinished_run(folder, true)) << "the killed run's files stay";
    model->close_document();
    model.reset();
    global.reset();

    start();
    expect_killed_runs_design_recovered();
    EXPECT_TRUE(global->restored_from_undo);
}

// A recovery that cannot take place (the snapshots cannot be read, or belong
// to a run that still lives) leaves an ordinary new design: nothing counts
// as recovered, and the snapshots stay.
TEST_F(killed_run, ARecoveryThatDoesNotHappenLeavesAnOrdinaryDesign)
{
    for (const bool owner_alive : {false, true}) {
        SCOPED_TRACE(owner_alive ? "the owner lives" : "unreadable snapshots");
        const fs::path folder = home.root() / "Undo";
        fs::create_directories(folder);
        std::unique_ptr<undo_object> living;
        fs::path last;
        if (owner_alive) {
            auto write = [](const fs::path& f) {
                zeltest::write_file(f, "<ZEL2_Document/>");
                return true;
            };
            living = std::make_unique<undo_object>(folder, write, [](const fs::path&) {});
            ASSERT_TRUE(living->push_snapshot());
            last = living->snapshot_path(1);
        } else {
            zeltest::write_file(folder / "undo4242-0_1.xml", "<ZEL2_Document>cut");
            zeltest::write_file(folder / "undo4242-0_2.xml", "not even XML");
            zeltest::write_file(undo_files::changed_mark_path(folder, "4242-0"), "");
            last = folder / "undo4242-0_2.xml";
            ui.answer_message(platform::ui::answer::ok, "could not be opened");
        }
        start();
        global->non_orderly_exit = true;
        global->last_saved_undo = last.string();
        design_orders_module actions(*model);
        TdmOrderData orders(*global, actions);
        orders.DataModuleCreate();
        EXPECT_FALSE(global->restored_from_undo);
        EXPECT_TRUE(fs::exists(last));
        model->close_document();
        model.reset();
        global.reset();
        living.reset();
        undo_files::remove_orphans(folder);
    }
}

// Another process's store: its files stay while it lives, whatever this
// process does in the same folder, and go once it was killed.
TEST(undo_stores_of_two_processes, NeverShareOrRemoveEachOthersFiles)
{
    zeltest::temp_dir dir{"zel2undo2"};
    const fs::path folder = dir.path() / "Undo";
    auto writer = [](const std::string& text) {
        return [text](const fs::path& file) {
            zeltest::write_file(file, text);
            return true;
        };
    };
    int to_parent[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(to_parent[0]);
        try {
            undo_object theirs(folder, writer("theirs"), [](const fs::path&) {});
            if (!theirs.push_snapshot() || !theirs.push_snapshot()) {
                _exit(2);
            }
            const std::string tag = theirs.tag();
            if (::write(to_parent[1], tag.c_str(), tag.size()) != static_cast<ssize_t>(tag.size())) {
                _exit(3);
            }
            ::close(to_parent[1]);
            for (;;) {
                ::pause();
            }
        } catch (...) {
            _exit(4);
        }
    }
    ::close(to_parent[1]);
    char buffer[64] = {};
    const ssize_t got = ::read(to_parent[0], buffer, sizeof buffer - 1);
    ::close(to_parent[0]);
    const std::string their_tag(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);

    std::string my_tag;
    {
        undo_object mine(folder, writer("mine"), [](const fs::path&) {});
        my_tag = mine.tag();
        EXPECT_TRUE(mine.push_snapshot());
        EXPECT_NE(my_tag, their_tag);
        EXPECT_TRUE(undo_files::owner_alive(folder, their_tag));
        EXPECT_TRUE(undo_files::remove_orphans(folder).empty());
        mine.clear(false);
    } // this store ends: its files go, the other's stay
    EXPECT_EQ(undo_files::snapshot_numbers(folder, their_tag), (std::vector<int>{1, 2}));
    EXPECT_EQ(zeltest::read_file(folder / undo_files::snapshot_name(their_tag, 2)), "theirs");
    EXPECT_TRUE(undo_files::snapshot_numbers(folder, my_tag).empty());

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(their_tag.empty()) << "the child ended early with status " << status;
    EXPECT_FALSE(undo_files::owner_alive(folder, their_tag));
    EXPECT_EQ(undo_files::remove_orphans(folder).size(), 3u); // two snapshots and the lock file
    EXPECT_TRUE(fs::is_empty(folder));
}

// A print run finds a design to recover: it prints nothing, reports why and
// fails, and leaves the design for the next start to recover.
TEST_F(killed_run, APrintRunLeavesARecoverableDesignForTheNextStart)
{
    const fs::path other = save_other_design();
    run_killed_child();

    start({"-print", other.string()});
    {
        design_orders_module actions(*model);
        TdmOrderData orders(*global, actions);
        EXPECT_EQ(orders.DataModuleCreate(), TdmOrderData::outcome::recovered);
    }
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(global->exit_status, 1);
    EXPECT_TRUE(global->quit_requested);
    const std::vector<std::string> lines = shelltest::log_file_lines(file("other.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("not printed"), std::string::npos) << lines[0];
    EXPECT_TRUE(messages().empty());
    model.reset(); // ends without closing, as the program does
    global.reset();

    start();
    expect_killed_runs_design_recovered();
}

INSTANTIATE_TEST_SUITE_P(documents, crash_recovery,
                         ::testing::Values(recovery_case{"last", false, 7}, recovery_case{"earlier", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Main_crash_recovery_test
