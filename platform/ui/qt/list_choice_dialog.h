// A modal list of lines to pick one from. OK is enabled once a line is
// selected; a double click on a line selects it and closes the dialog.
#pragma once

#include "platform/ui/user_interaction.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform::ui {

class list_choice_dialog : public QDialog
{
public:
    list_choice_dialog(const list_choice& choice, QWidget* parent = nullptr);
    ~list_choice_dialog() override;

    // The selected line, or nothing.
    std::optional<std::size_t> selected() const;

    QLabel* prompt() const { return m_prompt; }
    QListWidget* list() const { return m_list; }
    QPushButton* ok_button() const { return m_ok; }

private:
    QLabel* m_prompt;
    QListWidget* m_list;
    QPushButton* m_ok;
};

} // namespace platform::ui
