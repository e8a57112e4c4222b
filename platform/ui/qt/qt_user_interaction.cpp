// Message boxes, file dialogs and choosers of the desktop program.
#include "platform/ui/qt/qt_user_interaction.h"

#include "platform/ui/file_filter.h"
#include "platform/ui/qt/list_choice_dialog.h"
#include "platform/ui/qt/message_box_widget.h"

#include <QFileDialog>
#include <QMessageBox>

namespace platform::ui {

// Runs each request as a modal Qt dialog and returns only once the user has closed it. Open and
// save requests share run_file_dialog, and both choosers share one list dialog; cancelling any of
// these gives an empty optional. The parent is held in a QPointer, which turns null when the
// window is destroyed, so later dialogs open without a parent instead of using a dangling pointer.
qt_user_interaction::qt_user_interaction(QWidget* parent_window) : m_parent(parent_window) {}

qt_user_interaction::~qt_user_interaction() = default;

answer qt_user_interaction::show_message(const message_box& box)
{
    std::unique_ptr<QMessageBox> shown = make_message_box(box, m_parent);
    shown->exec();
    return answer_of(box, *shown);
}

std::optional<std::string> qt_user_interaction::run_file_dialog(const file_dialog& dialog, bool save)
{
    QFileDialog shown(m_parent, QString::fromStdString(dialog.title));
    shown.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening insists on an existing file.
    shown.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Replacing a file is confirmed by the program with its own texts.
    shown.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!dialog.filter.empty()) {
        shown.setNameFilter(QString::fromStdString(to_qt_filter(dialog.filter)));
        // The preselected entry must be one of the filters just installed; with an empty entry
        // Qt's own selection stays.
        const std::string first = qt_filter_entry(dialog.filter, dialog.filter_index);
        if (!first.empty()) {
            shown.selectNameFilter(QString::fromStdString(first));
        }
    }
    // Qt appends this to a name without a suffix: "list" with "txt" comes back as "list.txt".
    if (!dialog.default_extension.empty()) {
        shown.setDefaultSuffix(QString::fromStdString(dialog.default_extension));
    }
    if (!dialog.initial_folder.empty()) {
        shown.setDirectory(QString::fromStdString(dialog.initial_folder));
    }
    // Follows the folder, so a bare name belongs to that folder; a full path moves the dialog to
    // its own.
    if (!dialog.file_name.empty()) {
        shown.selectFile(QString::fromStdString(dialog.file_name));
    }
    // The emptiness check protects front() below.
    if (shown.exec() != QDialog::Accepted || shown.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return shown.selectedFiles().front().toStdString();
}

std::optional<std::string> qt_user_interaction::choose_file_to_open(const file_dialog& dialog)
{
    return run_file_dialog(dialog, false);
}

std::optional<std::string> qt_user_interaction::choose_file_to_save(const file_dialog& dialog)
{
    return run_file_dialog(dialog, true);
}

std::optional<std::size_t> qt_user_interaction::choose_collection(const list_choice& choice)
{
    return choose_from_list(choice);
}

std::optional<std::size_t> qt_user_interaction::choose_from_list(const list_choice& choice)
{
    list_choice_dialog shown(choice, m_parent);
    if (shown.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return shown.selected();
}

} // namespace platform::ui
