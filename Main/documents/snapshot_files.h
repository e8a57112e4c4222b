// The files of undo stores in the undo folder. Each store has a tag of its
// own (the process id and a number) and holds a lock file while it lives:
// "undo<tag>.lock", locked with flock. Its snapshots are "undo<tag>_<n>.xml".
// They are the run's recovery state: a run that ends orderly removes them, so
// snapshots whose lock is not held any more belong to a run that did not, and
// its newest snapshot (the highest number) holds its design.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace undo_files {

// "undo<tag>_<n>.xml".
std::string snapshot_name(const std::string& tag, int number);
// The tag and number of a snapshot file name; nothing for another name.
std::optional<std::pair<std::string, int>> parse_snapshot_name(const std::string& file_name);
std::filesystem::path lock_path(const std::filesystem::path& folder, const std::string& tag);

// Whether a living store holds the tag's lock (in this process or another).
bool owner_alive(const std::filesystem::path& folder, const std::string& tag);
// The snapshot numbers of the tag found in the folder, ascending.
std::vector<int> snapshot_numbers(const std::filesystem::path& folder, const std::string& tag);
// Removes the snapshots and the lock file of every tag whose owner is gone;
// the removed files are answered. With keep_unsaved_work, the files of a run
// that held unsaved work (snapshots and its changed mark, below) stay: a run
// still ending when this one looked for a run to recover is recovered by the
// next start.
std::vector<std::filesystem::path> remove_orphans(const std::filesystem::path& folder,
                                                  bool keep_unsaved_work = false);
// The same for one tag, unless its owner lives.
std::vector<std::filesystem::path> remove_orphan(const std::filesystem::path& folder, const std::string& tag);
// The newest snapshot of a run that ended without removing its snapshots; of
// several such runs, the one that wrote last. Nothing when there is none.
// With changed_only, only runs that held unsaved work count (their mark, below).
std::optional<std::filesystem::path> last_snapshot_of_unfinished_run(const std::filesystem::path& folder,
                                                                     bool changed_only = false);

// "undo<tag>.changed": set while the store's run holds unsaved work (a change
// since its design was begun or opened, or a recovered design). A run killed
// without it changed nothing: there is nothing of it to recover. Removed with
// the tag's other files.
std::filesystem::path changed_mark_path(const std::filesystem::path& folder, const std::string& tag);
// Sets or removes the mark; false when that failed.
bool mark_changed(const std::filesystem::path& folder, const std::string& tag, bool changed);

// "undo<tag>.designs": the design files the store's run opened or began to
// save, one path a line. A save killed while it wrote leaves its temporary
// file beside the design: the next start cleans the folders the ended runs
// named. Removed with the tag's other files.
std::filesystem::path designs_path(const std::filesystem::path& folder, const std::string& tag);
// Adds the file to the tag's list unless it is there; false when that failed.
bool note_design(const std::filesystem::path& folder, const std::string& tag, const std::filesystem::path& file);
// The design files the lists of the runs whose owner is gone name.
std::vector<std::filesystem::path> designs_of_ended_runs(const std::filesystem::path& folder);

// A lock held for a new, unused tag of this process.
class store_lock
{
public:
    // Creates the folder when missing and takes the first free tag
    // "<pid>-<n>" with n from `first_number` on: a tag whose lock file or
    // snapshot files exist is skipped. Throws std::runtime_error when the
    // lock cannot be created.
    store_lock(const std::filesystem::path& folder, int first_number);
    // Releases the lock and removes the lock file.
    ~store_lock();
    store_lock(const store_lock&) = delete;
    store_lock& operator=(const store_lock&) = delete;

    const std::string& tag() const { return m_tag; }

private:
    std::filesystem::path m_folder;
    std::string m_tag;
    int m_fd = -1;
};

} // namespace undo_files
