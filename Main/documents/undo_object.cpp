// The undo history: pushes, steps, clearing and the snapshot files.
#include "Main/documents/undo_object.h"

#include "modelbase/debug.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Keeps the tags of the stores of one process apart.
int next_instance_number = 0;

} // namespace

undo_object::undo_object(const fs::path& folder, save_design save, load_design load)
    : m_folder(fs::absolute(folder)), m_save(std::move(save)), m_load(std::move(load))
{
    // The next free number is read back from the tag, because store_lock may have skipped numbers
    // already in use: asked to start at 0 and answered with a tag ending in "-2", the next store
    // starts at 3.
    m_lock = std::make_unique<undo_files::store_lock>(m_folder, next_instance_number);
    next_instance_number = std::stoi(m_lock->tag().substr(m_lock->tag().find('-') + 1)) + 1;
}

undo_object::~undo_object() = default;

fs::path undo_object::snapshot_path(int number) const
{
    return m_folder / undo_files::snapshot_name(tag(), number);
}

bool undo_object::push_snapshot()
{
    // Numbers start at 1, so a first push writes snapshot 1, the state that undo cannot go behind.
    const int number = m_current + 1;
    const fs::path file = snapshot_path(number);
    if (!m_save || !m_save(file)) {
        get_debug().log(DEBUG_ERROR, "Undo snapshot not written: " + file.string());
        return false;
    }
    // Cutting comes last: with current 2 and top 5 a push writes 3, then removes 4 and 5. A failed
    // write returns before this and leaves the redo steps.
    const int previous_top = m_top;
    m_current = number;
    m_top = number;
    if (previous_top > number) {
        remove_snapshots_above(number);
    }
    notify();
    return true;
}

void undo_object::undo()
{
    if (!can_undo()) {
        return;
    }
    m_load(snapshot_path(m_current - 1));
    --m_current;
    notify();
}

void undo_object::redo()
{
    if (!can_redo()) {
        return;
    }
    m_load(snapshot_path(m_current + 1));
    ++m_current;
    notify();
}

void undo_object::reload_current()
{
    if (m_current < 1) {
        return;
    }
    m_load(snapshot_path(m_current));
    notify();
}

void undo_object::clear(bool notify_change)
{
    m_current = 0;
    m_top = 0;
    remove_snapshots_above(0);
    if (notify_change) {
        notify();
    }
}

void undo_object::notify()
{
    // Calling an empty std::function would throw, and on_change is optional.
    if (on_change) {
        on_change();
    }
}

void undo_object::remove_snapshots_above(int number)
{
    // The folder is listed instead of counting to the old top, so clear can reset m_top first. A
    // file that cannot be removed is logged and the rest still go.
    for (int n : undo_files::snapshot_numbers(m_folder, tag())) {
        if (n > number) {
            std::error_code ec;
            fs::remove(snapshot_path(n), ec);
            if (ec) {
                get_debug().log(DEBUG_ERROR, "Undo snapshot not removed: " + snapshot_path(n).string() + ": " +
                                                 ec.message());
            }
        }
    }
}
