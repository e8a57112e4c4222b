// The list chooser's layout and its selection rules.
#include "platform/ui/qt/list_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

// Builds a modal-style chooser whose OK button follows the list's selection. A selection change
// enables or disables the button, a double click accepts at once, and the caller reads the outcome
// through selected(). The child widgets have this dialog as parent, which deletes them.
list_choice_dialog::list_choice_dialog(const list_choice& choice, QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(QString::fromStdString(choice.prompt), this)),
      m_list(new QListWidget(this)), m_ok(nullptr)
{
    setWindowTitle(QString::fromStdString(choice.caption));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setEnabled(false);
    for (const std::string& item : choice.items) {
        m_list->addItem(QString::fromStdString(item));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list);
    layout->addWidget(box);

    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Makes the clicked row current before accepting, since selected() reads the current row.
        m_list->setCurrentItem(item);
        accept();
    });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs after the connections, so that preselecting a row also enables OK. An index past the
    // end is ignored: with 3 items, 3 selects nothing.
    if (choice.selected && *choice.selected < choice.items.size()) {
        m_list->setCurrentRow(static_cast<int>(*choice.selected));
    }
}

list_choice_dialog::~list_choice_dialog() = default;

std::optional<std::size_t> list_choice_dialog::selected() const
{
    const int row = m_list->currentRow();
    // A row can be current without being selected, so both are checked.
    if (row < 0 || m_list->selectedItems().isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row);
}

} // namespace platform::ui
