// The main window's file and edit commands on the design model: new, open,
// save, save as, undo, redo, print, the order-list and collection exports,
// and the quick-save slots' file operations; also the application help file
// of the current language.
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/documents/data_texts.h"
#include "Main/documents/design_model.h"
#include "Main/forms/quick_save_files.h"
#include "Main/shell/collection_extensions.h"
#include "Main/shell/shell_gui.h"
#include "Main/views/TfrQuickSave.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "platform/ui/qt/tab_control.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/space/object_space.h"

#include "Main/dialogs/TfPrint.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QLineEdit>

design_model* TfMain::model() const
{
    return dynamic_cast<design_model*>(m_global.design);
}

quick_save_shell* TfMain::quick_saves()
{
    return model() ? m_quick_save_files.get() : nullptr;
}

void TfMain::connect_file_commands()
{
    for (QAction* ready : {aOpen, aSave, aSaveAs, aPrint, miExportOrderlist}) {
        ready->setEnabled(true);
    }
    connect_waiting_command(aOpen, "aOpen", [this] { aOpenExecute(); });
    connect_waiting_command(aSave, "aSave", [this] { aSaveExecute(); });
    connect_waiting_command(aSaveAs, "aSaveAs", [this] { aSaveAsExecute(); });
    connect_waiting_command(aUndo, "aUndo", [this] { aUndoExecute(); });
    connect_waiting_command(aRedo, "aRedo", [this] { aRedoExecute(); });
    zel::ui::connect_guarded(aPrint, &QAction::triggered, this, [this] { aPrintExecute(); });
    zel::ui::connect_guarded(miAppHelp, &QAction::triggered, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(get_help_file(m_global))));
    });
    m_shell->run_export = [this](int export_index) {
        if (design_model* design = model()) {
            design->run_export(export_index);
        }
    };
}

void TfMain::aNewExecute()
{
    if (m_global.design && !m_global.design->confirm_close()) {
        return;
    }
    if (m_global.design) {
        m_global.design->new_document();
    }
    set_view_mode(0);
    if (design_model* design = model()) {
        design->clear_quick_saves();
    }
    for (TfrQuickSave* frame : frQuickSave) {
        frame->clear();
    }
    if (m_shell->current_room_template) {
        eRoomHeight->setText(QString::number(m_global.default_room_height / 10));
        // The first picture is the chosen one again, and shows it.
        m_shell->select_default_room_template();
        m_shell->apply_room_template(m_global.default_room_height);
    }
    show_page_silently(pcMainTabs, tsDefineSpace);
    show_page_silently(pcSpaceDefinition, tsBasicSpace);
    if (m_global.show_confirmations) {
        ask_room_height();
    }
    apply_start_page();
    aResetZoomExecute();
    refresh_view();
    if (design_model* design = model()) {
        design->restart_history();
        design->mark_unchanged();
    } else if (m_global.design) {
        m_global.design->push_snapshot();
    }
    update_undo_actions();
}

void TfMain::aOpenExecute()
{
    design_model* design = model();
    if (!design) {
        return;
    }
    // A loaded design brings the window in line itself (document_changed).
    if (design->open_with_dialog() && m_view_mode == 0) {
        set_view_mode(2);
        rebuild_wall_width_edits();
    }
    bool front = false;
    if (auto* startup = active_extension<ext_collection_startup>(m_global, zel::extension_names::startup)) {
        front = startup->start_in_front_view();
    }
    set_view(front ? 0 : 1);
    aResetZoomExecute();
}

void TfMain::aSaveExecute()
{
    select_neutral_mode();
    if (design_model* design = model()) {
        design->save_as(m_global.document_file);
    }
}

void TfMain::aSaveAsExecute()
{
    select_neutral_mode();
    if (design_model* design = model()) {
        design->save_as("");
    }
}

// A step that cannot be read is reported by the command's guard; the actions
// and the view follow the history whatever happened.
namespace {

// The corners of the room's floor, in order (empty without a design).
std::vector<std::array<double, 2>> floor_points(const zel::object_space* space)
{
    std::vector<std::array<double, 2>> corners;
    if (space) {
        for (const auto& p : space->get_floor_polygon()) {
            corners.push_back({p[0], p[1]});
        }
    }
    return corners;
}

} // namespace

void TfMain::aUndoExecute()
{
    if (m_global.design) {
        select_neutral_mode();
        const auto before = floor_points(object_space());
        zel::ui::run_guarded("aUndo", [&] { m_global.design->undo(); });
        refresh_view();
        update_undo_actions();
        after_history_step(before);
    }
}

void TfMain::aRedoExecute()
{
    if (m_global.design) {
        select_neutral_mode();
        const auto before = floor_points(object_space());
        zel::ui::run_guarded("aRedo", [&] { m_global.design->redo(); });
        update_undo_actions();
        refresh_view();
        after_history_step(before);
    }
}

void TfMain::after_history_step(const std::vector<std::array<double, 2>>& floor_before)
{
    // A step that changed the room's floor fits the plan to it anew.
    if (floor_points(object_space()) != floor_before) {
        aResetZoomExecute();
    }
    if (m_view_mode != 0) {
        select_neutral_mode();
        show_room_height();
    } else {
        rebuild_wall_width_edits();
        refresh_view();
    }
}

TfPrint& TfMain::print_dialog_form()
{
    if (!m_print_form) {
        m_print_form = new TfPrint(this, m_global);
    }
    return *m_print_form;
}

void TfMain::aPrintExecute()
{
    if (model()) {
        print_dialog_form().exec();
    }
}

void TfMain::miExportOrderlistClick()
{
    if (design_model* design = model()) {
        design->export_order_list();
    }
}
