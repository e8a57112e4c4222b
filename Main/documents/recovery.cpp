// Crash recovery at start-up: the design of a run that did not end orderly
// comes back from its last undo snapshot, or from an earlier one when that
// cannot be read; snapshots of ended runs are removed once nothing can
// recover them any more.
#include "Main/documents/design_model.h"

#include "Main/app/cls_global.h"
#include "Main/app/command_line.h"
#include "Main/documents/snapshot_files.h"
#include "Main/documents/undo_object.h"
#include "modelbase/assistants/assistant_manager.h"
#include "modelbase/space/object_space.h"
#include "modelbase/debug.h"

#include <algorithm>

namespace fs = std::filesystem;

void design_model::remove_orphaned_snapshots()
{
    const std::vector<fs::path> removed = undo_files::remove_orphans(fs::absolute(m_global.undo_folder));
    if (!removed.empty()) {
        log_trace("Removed " + std::to_string(removed.size()) + " undo files of ended runs");
    }
}

void design_model::recover_and_restore_views(const std::function<void()>& restore_views)
{
    if (!m_global.non_orderly_exit || m_global.startup_failed) {
        return;
    }
    const fs::path last(m_global.last_saved_undo);
    std::vector<fs::path> candidates;
    bool running = false;
    if (!last.empty()) {
        candidates.push_back(last);
        if (const auto parsed = undo_files::parse_snapshot_name(last.filename().string())) {
            const fs::path folder = last.parent_path();
            running = undo_files::owner_alive(folder, parsed->first);
            std::vector<int> earlier = undo_files::snapshot_numbers(folder, parsed->first);
            std::reverse(earlier.begin(), earlier.end());
            for (int n : earlier) {
                if (n < parsed->second) {
                    candidates.push_back(folder / undo_files::snapshot_name(parsed->first, n));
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
    m_global.restored_from_undo = true;
    if (recovered) {
        remove_orphaned_snapshots();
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
    // stays on disk for the next start, and the run ends as a failure.
    if (print) {
        write_print_error_log("not printed: the design of a run that did not end orderly was recovered; "
                              "start the program to keep it");
        m_global.exit_status = 1;
        m_global.quit_requested = true;
        if (m_undo) {
            m_undo->keep_files();
        }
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
