// The user interaction of the desktop program: Qt message boxes, Qt file
// dialogs and a list chooser, each modal over the program's main window.
#pragma once

#include "platform/ui/user_interaction.h"

#include <QPointer>

class QWidget;

namespace platform::ui {

class qt_user_interaction : public user_interaction
{
public:
    // `parent_window` (not owned, may be null) centres and owns the dialogs.
    explicit qt_user_interaction(QWidget* parent_window = nullptr);
    ~qt_user_interaction() override;

    void set_parent_window(QWidget* parent_window) { m_parent = parent_window; }
    QWidget* parent_window() const { return m_parent; }

    answer show_message(const message_box& box) override;
    std::optional<std::string> choose_file_to_open(const file_dialog& dialog) override;
    std::optional<std::string> choose_file_to_save(const file_dialog& dialog) override;
    std::optional<std::size_t> choose_collection(const list_choice& choice) override;
    std::optional<std::size_t> choose_from_list(const list_choice& choice) override;

private:
    std::optional<std::string> run_file_dialog(const file_dialog& dialog, bool save);

    QPointer<QWidget> m_parent;
};

} // namespace platform::ui
