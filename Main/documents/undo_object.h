// undo_object: the undo history of a design as numbered whole-design
// snapshot files in the undo folder. A push writes the design to the next
// number, undo and redo read an earlier or a later one back. The files carry
// the store's own tag (see snapshot_files.h), so two stores, in one process
// or in two, never share a file. A snapshot that cannot be written is an
// error: the history stays as it was. Files above the newest snapshot are
// removed when the history is cut. The files are the run's crash recovery:
// only clearing removes them (the orderly end of the run clears); a store
// destroyed otherwise leaves them for the next start to recover.
#pragma once

#include "Main/documents/snapshot_files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class undo_object
{
public:
    // Writes the design to the file; false (after logging why) when it was not written.
    using save_design = std::function<bool(const std::filesystem::path&)>;
    // Reads a snapshot file into the design; throws when it cannot.
    using load_design = std::function<void(const std::filesystem::path&)>;

    // Creates the folder when missing and takes a tag of its own. Throws
    // std::runtime_error when no lock can be created there.
    undo_object(const std::filesystem::path& folder, save_design save, load_design load);
    // Releases the lock; the snapshot files stay (see clear).
    ~undo_object();
    undo_object(const undo_object&) = delete;
    undo_object& operator=(const undo_object&) = delete;

    // Called after every push, undo, redo and reload, and after a clear that asks for it.
    std::function<void()> on_change;

    // Writes the design as the snapshot after the current one, which becomes
    // current and the last one redo may reach. False when it was not written:
    // nothing changes then.
    bool push_snapshot();
    // Each reads its snapshot first; the index moves only when that succeeded.
    void undo();
    void redo();
    void reload_current();
    bool can_undo() const { return m_current > 1; }
    bool can_redo() const { return m_current < m_top; }
    // Empties the history and removes the store's snapshot files.
    void clear(bool notify);

    int current_index() const { return m_current; }
    int top_index() const { return m_top; }
    const std::filesystem::path& folder() const { return m_folder; }
    const std::string& tag() const { return m_lock->tag(); }
    std::filesystem::path snapshot_path(int number) const;

private:
    void notify();
    void remove_snapshots_above(int number);

    std::filesystem::path m_folder;
    std::unique_ptr<undo_files::store_lock> m_lock;
    save_design m_save;
    load_design m_load;
    int m_current = 0;
    int m_top = 0;
};
