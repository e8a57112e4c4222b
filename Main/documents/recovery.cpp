// Crash recovery at start-up: the design of a run that did not end orderly
// comes back from its last undo snapshot, or from an earlier one when that
// cannot be read; that run's snapshots are removed once this run holds the
// design in a snapshot of its own. The design counts as unsaved work.
#include "Main/documents/design_model.h"

#include "Main/app/cls_global.h"
#include "Main/app/command_line.h"
#include "Main/app/host_window.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/debug.h"
#include "modelbase/space/object_space.h"
#include "platform/file/atomic_file.h"

#include <algorithm>

namespace fs = std::filesystem;

void design_model::remove_orphaned_snapshots()
{
    // A run that held unsaved work and ended only after this one looked for
    // a run to recover keeps its files: the next start brings its design back.
    const std::vector<fs::path> removed =
        undo_files::remove_orphans(fs::absolute(m_global.undo_folder), true);
    if (!removed.empty()) {
        log_trace("Removed " + std::to_string(removed.size()) + " undo files of ended runs");
    }
}

void design_model::remove_stale_save_leftovers()
{
    std::vector<fs::path> folders{m_global.save_folder};
    if (!m_global.last_used_path.empty()) {
        folders.emplace_back(m_global.last_used_path);
    }
    // The folders of the designs the ended runs opened or saved: the one the
    // recovery brings back among them.
    for (const fs::path& design : undo_files::designs_of_ended_runs(fs::absolute(m_global.undo_folder))) {
        folders.push_back(design.parent_path());
    }
    std::vector<fs::path> cleaned;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        const fs::path key = fs::weakly_canonical(folder, ec);
        if (std::find(cleaned.begin(), cleaned.end(), key) != cleaned.end()) {
            continue;
        }
        cleaned.push_back(key);
        for (const fs::path& removed : platform::remove_stale_temporaries(folder)) {
            log_trace("Removed what a save of an ended run left: " + removed.string());
        }
    }
}

void design_model::recover_and_restore_views(const std::function<void()>& restore_views)
{
    if (!m_global.non_orderly_exit || m_global.startup_failed) {
        return;
    }
    const fs::path last(m_global.last_saved_undo);
    std::vector<fs::path> candidates;
    std::string tag;
    bool running = false;
    if (!last.empty()) {
        candidates.push_back(last);
        if (const auto parsed = undo_files::parse_snapshot_name(last.filename().string())) {
            tag = parsed->first;
            const fs::path folder = last.parent_path();
            running = undo_files::owner_alive(folder, tag);
            std::vector<int> earlier = undo_files::snapshot_numbers(folder, tag);
            std::reverse(earlier.begin(), earlier.end());
            for (int n : earlier) {
                if (n < parsed->second) {
                    candidates.push_back(folder / undo_files::snapshot_name(tag, n));
                }
            }
        }
    }

    bool recovered = false;
    std::string failure;
    if (running) {
        log_trace("Not recovered: " + last.string() + " belongs to a program that is still running");
    } else {
        for (const fs::path& candidate : candidates) {
            if (load_document(candidate.string(), false, report::logged)) {
                log_trace("Recovered the design of the last run from " + candidate.string());
                recovered = true;
                break;
            }
            if (!last_load_error().empty()) {
                failure = last_load_error();
                get_debug().log(DEBUG_ERROR, "Undo snapshot not recovered: " + candidate.string());
            }
        }
    }
    if (recovered) {
        // Unsaved work without a file of the user's: Save asks for a name, and
        // nothing names the snapshot it came from.
        m_global.restored_from_undo = true;
        update_changed_mark();
        m_global.document_file.clear();
        m_global.order.set_file_path("");
        if (zel::host_window* w = window()) {
            w->document_changed();
        }
        // The ended run's files go once this run holds the design in a snapshot of its own.
        if (m_undo && m_undo->current_index() > 0 && !tag.empty()) {
            const std::vector<fs::path> removed = undo_files::remove_orphan(last.parent_path(), tag);
            log_trace("Removed " + std::to_string(removed.size()) + " undo files of the recovered run");
        }
    }
    const bool print = m_global.command_line_action == command_line_options::print;
    if (!recovered && !failure.empty() && !print) {
        tell_user("UIERR_TITLE", translate("UIERR_FILEOPEN") + ":\n" + failure);
    }
    if (restore_views) {
        restore_views();
    }
    m_global.non_orderly_exit = false;

    // A print run that found a design to recover prints nothing: the design
    // stays on disk (in this run's snapshot, which an end without closing
    // keeps) for the next start, and the run ends as a failure.
    if (print) {
        write_print_error_log("not printed: the design of a run that did not end orderly was recovered; "
                              "start the program to keep it");
        m_global.exit_status = 1;
        m_global.quit_requested = true;
        // The program ends without closing the design; what the plug-in made
        // goes while the plug-in is still loaded.
        if (m_space) {
            m_space->clear_room();
        }
        if (m_assistants) {
            m_assistants->clear();
        }
    }
}
