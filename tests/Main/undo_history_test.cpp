// The undo history: its files and indexes, stores that never share files,
// snapshots that cannot be written, files of ended runs, and what undo
// brings back of a design.
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "documents_support.h"
#include "modelbase/space/object_space.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Main_undo_history_test {

namespace fs = std::filesystem;
using doctest::design_fixture;

// An undo store over a design that is a single number; snapshots hold it as text.
struct number_design
{
    int value = 0;
    bool fail_writes = false;

    // Both functions keep a pointer to this design, so it must outlive the store made here. The
    // first one reports a failed write by returning false, the second a failed read by throwing.
    std::unique_ptr<undo_object> store(const fs::path& folder)
    {
        return std::make_unique<undo_object>(
            folder,
            [this](const fs::path& file) {
                if (fail_writes) {
                    return false;
                }
                zeltest::write_file(file, std::to_string(value));
                return true;
            },
            [this](const fs::path& file) {
                const std::string text = zeltest::read_file(file);
                // The check comes before the assignment, so an empty file leaves the value as it
                // was.
                if (text.empty()) {
                    throw std::runtime_error("unreadable snapshot " + file.string());
                }
                value = std::stoi(text);
            });
    }
};

// The order of the members matters: they are destroyed from last to first, so the store ends while
// the design its functions use and the folder it works in still exist.
struct undo_store : ::testing::Test
{
    zeltest::temp_dir dir{"zel2undo"};
    number_design design;
    std::unique_ptr<undo_object> undo = design.store(dir.path() / "Undo");
    int changes = 0;

    void SetUp() override { undo->on_change = [this] { ++changes; }; }
    // The design changes first and is then stored, so a snapshot holds the state after a change.
    // The first one is therefore the starting point and no step that can be undone.
    void change_to(int value)
    {
        design.value = value;
        ASSERT_TRUE(undo->push_snapshot());
    }
    // Reads the numbers from the folder itself, so the tests compare the files on disk with the
    // indexes the store keeps.
    std::vector<int> files() const { return undo_files::snapshot_numbers(undo->folder(), undo->tag()); }
};

TEST_F(undo_store, FilesAndIndexesFollowTheHistory)
{
    EXPECT_TRUE(fs::is_directory(dir.path() / "Undo"));
    // Index 0 means that there is no snapshot yet; numbering starts at 1.
    EXPECT_EQ(undo->current_index(), 0);
    change_to(10); // a new design
    EXPECT_EQ(undo->current_index(), 1);
    EXPECT_EQ(undo->top_index(), 1);
    EXPECT_FALSE(undo->can_undo());
    EXPECT_FALSE(undo->can_redo());
    EXPECT_EQ(files(), std::vector<int>{1});
    EXPECT_EQ(undo->snapshot_path(1).filename().string(), "undo" + undo->tag() + "_1.xml");
    EXPECT_TRUE(undo->snapshot_path(1).is_absolute());

    change_to(11);
    change_to(12);
    undo->undo();
    EXPECT_EQ(design.value, 11);
    EXPECT_TRUE(undo->can_redo());
    undo->undo();
    EXPECT_EQ(design.value, 10);
    undo->undo(); // never below the first snapshot
    EXPECT_EQ(design.value, 10);
    EXPECT_EQ(undo->current_index(), 1);
    undo->redo();
    EXPECT_EQ(design.value, 11);
    EXPECT_EQ(undo->top_index(), 3);

    // A change after undo cuts the history; the file above it goes.
    change_to(20);
    // The redo had left the index at 2, so the new value 20 takes number 3 and replaces the
    // snapshot that held 12. The top stays 3, but there is nothing left to redo.
    EXPECT_EQ(undo->current_index(), 3);
    EXPECT_EQ(undo->top_index(), 3);
    EXPECT_FALSE(undo->can_redo());
    undo->undo();
    change_to(30);
    EXPECT_EQ(files(), (std::vector<int>{1, 2, 3}));
    undo->undo();
    undo->undo();
    change_to(40);
    // Two undo steps went from 3 to 1, so 40 becomes snapshot 2 and file 3, which held 30, is
    // removed.
    EXPECT_EQ(files(), (std::vector<int>{1, 2}));
    undo->redo(); // nothing above the change: no step, no notification
    EXPECT_EQ(design.value, 40);
    // Six pushes, five undo steps that moved and one redo that moved give 12. The undo at the
    // first snapshot and the redo at the top count for nothing.
    EXPECT_EQ(changes, 12);
}

TEST_F(undo_store, AStepThatCannotBeReadKeepsTheIndex)
{
    change_to(1);
    change_to(2);
    // An emptied file makes the read function throw. The undo from 2 to 1 must then leave the
    // index at 2, matching the design that is still shown.
    zeltest::write_file(undo->snapshot_path(1), "");
    EXPECT_THROW(undo->undo(), std::runtime_error);
    EXPECT_EQ(undo->current_index(), 2);
    EXPECT_EQ(design.value, 2);
    const int before = changes;
    // Snapshot 2 is still readable, so reloading works after the failed step and notifies once
    // without moving the index.
    undo->reload_current();
    EXPECT_EQ(changes, before + 1);
}

TEST_F(undo_store, ASnapshotThatCannotBeWrittenChangesNothing)
{
    change_to(1);
    change_to(2);
    // The failure is tried at index 1 of 2, with a step left to redo. A push that cut the history
    // before its write had succeeded would lose snapshot 2 here.
    undo->undo();
    design.fail_writes = true;
    design.value = 3;
    const int before = changes;
    EXPECT_FALSE(undo->push_snapshot());
    EXPECT_EQ(undo->current_index(), 1);
    EXPECT_EQ(undo->top_index(), 2);
    EXPECT_TRUE(undo->can_redo());
    EXPECT_EQ(changes, before);
    EXPECT_EQ(files(), (std::vector<int>{1, 2}));
}

TEST_F(undo_store, TwoStoresNeverShareFiles)
{
    number_design other_design;
    auto other = other_design.store(dir.path() / "Undo");
    // Both stores work in one folder and both number from 1; only the tag in the file names keeps
    // them apart.
    EXPECT_NE(other->tag(), undo->tag());
    change_to(1);
    other_design.value = 100;
    ASSERT_TRUE(other->push_snapshot());
    EXPECT_NE(other->snapshot_path(1), undo->snapshot_path(1));
    EXPECT_TRUE(undo_files::owner_alive(undo->folder(), other->tag()));

    // Clearing one and ending the other leave the first's files alone.
    other->clear(false);
    // A cleared store stays usable. This push also gives the second store a file again before it
    // ends, so both its clearing and its end are tried against the first store's file.
    ASSERT_TRUE(other->push_snapshot());
    other.reset();
    EXPECT_EQ(files(), std::vector<int>{1});
    EXPECT_EQ(zeltest::read_file(undo->snapshot_path(1)), "1");
    EXPECT_FALSE(fs::exists(undo_files::lock_path(undo->folder(), "x")));
}

// Clearing is the orderly end of a run's history; a store that ends without
// it (an exception through the program's end) leaves its design behind.
TEST_F(undo_store, ClearRemovesTheStoresFilesAndDestructionKeepsThem)
{
    change_to(1);
    change_to(2);
    const int before = changes;
    undo->clear(false);
    EXPECT_EQ(changes, before);
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(undo->current_index(), 0);
    change_to(3);
    undo->clear(true);
    // One notification is from change_to(3) and one from clear(true); clear(false) above gave
    // none.
    EXPECT_EQ(changes, before + 2);

    change_to(4);
    change_to(5);
    // Folder, tag and path are copied now because the store they come from is gone after the
    // reset.
    const fs::path folder = undo->folder();
    const std::string tag = undo->tag();
    const fs::path last = undo->snapshot_path(2);
    EXPECT_FALSE(undo_files::last_snapshot_of_unfinished_run(folder))
        << "a living store is no unfinished run";
    undo.reset();
    EXPECT_EQ(undo_files::snapshot_numbers(folder, tag), (std::vector<int>{1, 2}));
    // The end of the store removes its lock but not its snapshots. Snapshots without a living
    // owner are what marks an unfinished run, so the last one is now offered for recovery.
    EXPECT_FALSE(fs::exists(undo_files::lock_path(folder, tag)));
    EXPECT_FALSE(undo_files::owner_alive(folder, tag));
    EXPECT_EQ(undo_files::last_snapshot_of_unfinished_run(folder), last);
}

TEST_F(undo_store, FilesOfEndedRunsGoAndThoseOfLivingStoresStay)
{
    change_to(1);
    const fs::path folder = undo->folder();
    // An earlier program's numbering, a crashed run with its lock file, a stray lock.
    for (const char* name : {"undo0_1.xml", "undo0_3.xml", "undo4242-0_1.xml", "undo4242-0_2.xml",
                             "undo4242-0.lock", "undo77-1.lock", "notes.xml", "undo_x.xml"}) {
        zeltest::write_file(folder / name, "old");
    }
    const std::vector<fs::path> removed = undo_files::remove_orphans(folder);
    // The six are the two files of tag 0, the two snapshots and the lock of 4242-0, and the lone
    // lock of 77-1. A lock file that merely exists does not make its run count as living. The
    // other two names do not have the form of a store's file and stay.
    EXPECT_EQ(removed.size(), 6u);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    std::vector<std::string> kept{"notes.xml", "undo" + undo->tag() + "_1.xml", "undo" + undo->tag() + ".lock",
                                  "undo_x.xml"};
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// Of the runs that left snapshots, the one that wrote last is recovered, from
// its highest number; a run that still lives, or left only a lock, is none.
TEST_F(undo_store, TheUnfinishedRunIsTheOneThatWroteLast)
{
    change_to(1); // this store lives
    const fs::path folder = undo->folder();
    // All times are set from one moment, so the order of the runs does not depend on how fast the
    // files are written.
    const auto at = fs::file_time_type::clock::now();
    auto written = [&](const char* name, int seconds_ago) {
        zeltest::write_file(folder / name, "old");
        fs::last_write_time(folder / name, at - std::chrono::seconds(seconds_ago));
    };
    written("undo0_1.xml", 300);
    written("undo0_7.xml", 200);
    written("undo4242-0_1.xml", 100);
    written("undo4242-0_2.xml", 90);
    written("undo4242-0_10.xml", 120); // the highest number holds the run's design
    written("undo77-1.lock", 1);
    // Run 4242-0 wrote last, 90 seconds ago against 200 for run 0. Within it number 10 wins
    // although number 2 is newer, and the numbers are compared as numbers: as text, "10" would
    // come before "2".
    EXPECT_EQ(undo_files::last_snapshot_of_unfinished_run(folder), folder / "undo4242-0_10.xml");
    // Removing one run by its tag leaves the others, so the next search falls back to run 0 and
    // its number 7.
    EXPECT_EQ(undo_files::remove_orphan(folder, "4242-0").size(), 3u);
    EXPECT_EQ(undo_files::last_snapshot_of_unfinished_run(folder), folder / "undo0_7.xml");
    EXPECT_TRUE(undo_files::remove_orphan(folder, undo->tag()).empty()) << "a living store's files stay";
    undo_files::remove_orphans(folder);
    EXPECT_FALSE(undo_files::last_snapshot_of_unfinished_run(folder));
    EXPECT_EQ(files(), std::vector<int>{1});
}

// A run names each design it opens or begins to save once; the designs the
// lists of ended runs name are found (a living store's are not), and the
// lists go with the ended runs' other files.
TEST_F(undo_store, TheDesignsOfEndedRunsAreNamedOnceAndGoWithTheirFiles)
{
    change_to(1);
    const fs::path folder = undo->folder();
    const fs::path a = fs::path("/designs/a.xml");
    const fs::path b = fs::path("/designs/other/b.xml");
    EXPECT_TRUE(undo_files::note_design(folder, undo->tag(), a));
    // Noting the same design again still succeeds but adds no second line.
    EXPECT_TRUE(undo_files::note_design(folder, undo->tag(), a));
    EXPECT_EQ(zeltest::read_file(undo_files::designs_path(folder, undo->tag())), a.string() + "\n");
    // The list holds one path on each line, so a path with a line break in it is refused.
    EXPECT_FALSE(undo_files::note_design(folder, undo->tag(), fs::path("/two\nlines.xml")));
    EXPECT_TRUE(undo_files::designs_of_ended_runs(folder).empty()) << "this store lives";
    zeltest::write_file(folder / "undo4242-0_1.xml", "old");
    zeltest::write_file(undo_files::designs_path(folder, "4242-0"), a.string() + "\n" + b.string() + "\n");
    EXPECT_EQ(undo_files::designs_of_ended_runs(folder), (std::vector<fs::path>{a, b}));
    // The two are the snapshot and the list of 4242-0; the living store keeps its own list.
    EXPECT_EQ(undo_files::remove_orphans(folder).size(), 2u);
    EXPECT_TRUE(undo_files::designs_of_ended_runs(folder).empty());
    EXPECT_TRUE(fs::exists(undo_files::designs_path(folder, undo->tag())));
}

// An empty tag in the table marks a name that must be refused. Number 0, leading zeros, a missing
// tag and an extension in capitals are refused. The number follows the last underscore, so
// "undo1_2_3.xml" gives tag "1_2" and number 3.
TEST(undo_file_names, OnlySnapshotNamesParse)
{
    struct
    {
        const char* name;
        const char* tag;
        int number;
    } cases[] = {{"undo0_3.xml", "0", 3},      {"undo123-4_17.xml", "123-4", 17}, {"undo1-0_0.xml", "", 0},
                 {"undo1-0_01.xml", "", 0},    {"undo_3.xml", "", 0},             {"undo1-0_3.XML", "", 0},
                 {"undo1-0_x.xml", "", 0},     {"redo1-0_3.xml", "", 0},          {"undo1_2_3.xml", "1_2", 3}};
    for (const auto& c : cases) {
        const auto parsed = undo_files::parse_snapshot_name(c.name);
        if (*c.tag) {
            ASSERT_TRUE(parsed) << c.name;
            EXPECT_EQ(parsed->first, c.tag) << c.name;
            EXPECT_EQ(parsed->second, c.number) << c.name;
        } else {
            EXPECT_FALSE(parsed) << c.name;
        }
    }
}

// ---- Undo in the design ----

TEST_F(design_fixture, UndoBringsBackTheRoomAndItsObjectsButNotTheOrder)
{
    start();
    model->new_document();
    // The empty design is stored first, as the state the second undo comes back to.
    model->push_snapshot();
    EXPECT_EQ(model->get_undo()->current_index(), 1);
    EXPECT_FALSE(model->can_undo());
    build_design(3);
    global->order.set_dealer_order_code("FIRST");
    collection.newloadsave.data = "first";
    model->push_snapshot();
    build_design(5);
    global->order.set_dealer_order_code("SECOND");
    collection.newloadsave.data = "second";
    model->push_snapshot();
    // The counts are taken after the set-up, so the differences below belong to a single undo.
    const int updates = window.undo_updates;
    const int design_changes = collection.design_changes;

    model->undo();
    EXPECT_EQ(object_count(), 3);
    EXPECT_EQ(wall_count(), 4);
    EXPECT_EQ(collection.newloadsave.data, "first");
    // The order code was changed between the snapshots too, yet undo leaves the latest one in
    // place, while the objects and the plug-in's data go back.
    EXPECT_EQ(global->order.get_dealer_order_code(), "SECOND");
    EXPECT_EQ(window.undo_updates, updates + 1);
    EXPECT_EQ(collection.design_changes, design_changes + 1);
    EXPECT_TRUE(model->can_redo());

    model->undo();
    EXPECT_EQ(object_count(), 0);
    EXPECT_EQ(wall_count(), 0);
    model->redo();
    model->redo();
    EXPECT_EQ(object_count(), 5);
    // Going back and forth removes no file: snapshot 3 is still the highest on disk.
    EXPECT_EQ(undo_files::snapshot_numbers(model->get_undo()->folder(), model->get_undo()->tag()).back(), 3);
}

TEST_F(design_fixture, TheSpacesEventsTakeAndRevertSnapshots)
{
    start();
    model->push_snapshot();
    build_design(2);
    zel::object_space& space = *model->get_object_space();
    // Despite its name, this request takes a snapshot: the index goes from 1 to 2.
    space.request_undo();
    EXPECT_EQ(model->get_undo()->current_index(), 2);
    build_design(9);
    // The revert loads the current snapshot again instead of stepping back, so the 9 objects give
    // way to the stored 2 and the index stays at 2.
    space.request_revert();
    EXPECT_EQ(object_count(), 2);
    EXPECT_EQ(model->get_undo()->current_index(), 2);
}

TEST_F(design_fixture, ASnapshotWithoutCollectionDataResetsThePlugInsSettings)
{
    start();
    model->push_snapshot();
    // A second snapshot is needed so that undo has a step back to the first one, whose file is
    // edited below.
    model->push_snapshot();
    const fs::path first = model->get_undo()->snapshot_path(1);
    std::string text = zeltest::read_file(first);
    const std::size_t from = text.find("<collection_data>");
    const std::size_t to = text.find("</collection_data>") + std::string("</collection_data>").size();
    text.erase(from, to - from);
    zeltest::write_file(first, text);
    collection.newloadsave.data = "kept";
    model->undo();
    // With no stored data to load, the plug-in is told to begin a new document, which drops "kept"
    // instead of carrying it into the older design.
    EXPECT_EQ(collection.newloadsave.new_documents, 1);
    EXPECT_TRUE(collection.newloadsave.data.empty());
}

TEST_F(design_fixture, AFailedSnapshotIsToldOnceAndChangesNothing)
{
    start();
    model->push_snapshot();
    // The store's folder is replaced by a file: nothing can be written there.
    const fs::path folder = model->get_undo()->folder();
    const fs::path kept = home.path() / "undo-kept";
    fs::rename(folder, kept);
    zeltest::write_file(folder, "not a folder");
    // One answer is prepared for the two failing pushes below, as the message is shown for the
    // first of them only.
    ui.answer_message(platform::ui::answer::ok, "The undo step could not be written");
    EXPECT_FALSE(model->push_snapshot_checked());
    EXPECT_FALSE(model->push_snapshot_checked());
    EXPECT_EQ(model->get_undo()->current_index(), 1);
    // The file in the folder's place has to go before the real folder can take its name back. The
    // store then finds its snapshot 1 again and the next push becomes number 2.
    fs::remove(folder);
    fs::rename(kept, folder);
    EXPECT_EQ(undo_files::snapshot_numbers(folder, model->get_undo()->tag()), std::vector<int>{1});
    EXPECT_TRUE(model->push_snapshot_checked());
    EXPECT_EQ(model->get_undo()->current_index(), 2);
}

} // namespace Main_undo_history_test
