// The design's side of the main window's file commands: opening a design
// chosen in a dialog, a new undo history for a new design, and emptying the
// quick-save slots.
#include "Main/documents/design_model.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Main/app/cls_global.h"
#include "Main/documents/undo_object.h"

bool design_model::open_with_dialog()
{
    if (!confirm_close()) {
        return false;
    }
    auto* newloadsave =
        find_extension<ext_collection_newloadsave>(collection_interface(), zel::extension_names::newloadsave);
    open_dialog.filter = newloadsave ? newloadsave->get_open_filter() : "XML files (*.xml)|*.xml";
    open_dialog.default_extension = newloadsave ? newloadsave->get_default_extension() : "xml";
    open_dialog.initial_folder = m_global.design_folder();
    const std::optional<std::string> chosen = platform::ui::current_user_interaction().choose_file_to_open(open_dialog);
    if (!chosen || !load_document(*chosen, false)) {
        return false;
    }
    if (m_global.active_collection) {
        m_global.write_last_used_path(*chosen);
    }
    return true;
}

void design_model::restart_history()
{
    const bool unchanged = !has_unsaved_changes();
    // The files that hold the design as it stands hold the new history's first step.
    std::vector<std::string> current_files;
    const int current = m_undo ? m_undo->current_index() : 0;
    for (const design_file_at_step& file : m_design_files) {
        if (file.step == current) {
            current_files.push_back(file.path);
        }
    }
    m_design_files.clear();
    if (m_undo) {
        m_undo->clear(true);
    }
    // The new history's first step holds the design as it stands: unchanged
    // when the design was, so that the run's changed mark stays off (a run
    // killed after it only opened a design leaves nothing to recover).
    m_unchanged_step = unchanged ? 0 : -1;
    push_snapshot_checked();
    m_unchanged_step = unchanged && m_undo ? m_undo->current_index() : -1;
    update_changed_mark();
    for (const std::string& path : current_files) {
        note_design_file(path);
    }
}

void design_model::clear_quick_saves()
{
    for (int slot = 1; slot <= quick_save_slots; ++slot) {
        delete_quick_save(slot);
    }
}
