// The main window's file and edit commands on the design model: new, open,
// save, save as, undo, redo, print, the order-list and collection exports,
// and the quick-save slots' file operations; also the application help file
// of the current language.
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/documents/data_texts.h"
#include "Main/documents/design_model.h"
#include "Main/forms/quick_save_files.h"
#include "Main/shell/shell_gui.h"
#include "modelbase/debug.h"
#include "modelbase/ui/command_guard.h"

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
    zel::ui::connect_guarded(aOpen, &QAction::triggered, this, [this] { aOpenExecute(); });
    zel::ui::connect_guarded(aSave, &QAction::triggered, this, [this] { aSaveExecute(); });
    zel::ui::connect_guarded(aSaveAs, &QAction::triggered, this, [this] { aSaveAsExecute(); });
    zel::ui::connect_guarded(aUndo, &QAction::triggered, this, [this] { aUndoExecute(); });
    zel::ui::connect_guarded(aRedo, &QAction::triggered, this, [this] { aRedoExecute(); });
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
    m_shell->select_default_room_template();
    eRoomHeight->setText(QString::number(m_global.default_room_height / 10));
    m_shell->apply_room_template(m_global.default_room_height);
    if (m_global.design) {
        m_global.design->new_document();
    }
    if (design_model* design = model()) {
        design->clear_quick_saves();
        design->restart_history();
    }
    document_changed();
}

void TfMain::aOpenExecute()
{
    if (design_model* design = model()) {
        // A loaded design brings the window in line itself (document_changed).
        design->open_with_dialog();
    }
}

void TfMain::aSaveExecute()
{
    if (design_model* design = model()) {
        design->save_as(m_global.document_file);
    }
}

void TfMain::aSaveAsExecute()
{
    if (design_model* design = model()) {
        design->save_as("");
    }
}

// A step that cannot be read is reported by the command's guard; the actions
// and the view follow the history whatever happened.
void TfMain::aUndoExecute()
{
    if (m_global.design) {
        zel::ui::run_guarded("aUndo", [&] { m_global.design->undo(); });
        update_undo_actions();
        show_room_height();
        refresh_view();
    }
}

void TfMain::aRedoExecute()
{
    if (m_global.design) {
        zel::ui::run_guarded("aRedo", [&] { m_global.design->redo(); });
        update_undo_actions();
        show_room_height();
        refresh_view();
    }
}

void TfMain::aPrintExecute()
{
    if (design_model* design = model()) {
        if (!design->print_standard_documents(0, false, "ZEL2 Document", true, true, false)) {
            get_debug().log(DEBUG_TRACE, "Print: the collection gave no document to print");
            // Not silent: the user learns why no page comes out.
            platform::ui::tell(platform::ui::current_user_interaction(), windowTitle().toStdString(),
                               m_global.translations.get_string("UIMF_NOTHING_TO_PRINT"),
                               platform::ui::icon::information);
        }
    }
}

void TfMain::miExportOrderlistClick()
{
    if (design_model* design = model()) {
        design->export_order_list();
    }
}
