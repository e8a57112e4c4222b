// The collection chooser.
#include "Main/dialogs/TfSelectCollection.h"

#include "Main/dialogs/dialog_look.h"
#include "modelbase/ui/command_guard.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the given lines in a modal list and reports the index of the one picked. Clicks and row
// changes share one handler, which records the row and enables OK; a double click runs that
// handler and then presses OK. The index is kept in the dialog, so choose() can return it after
// exec() whatever the result code, and it stays empty when no line was picked.
TfSelectCollection::TfSelectCollection(QWidget* owner, const std::vector<std::string>& lines)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblCollections(new QLabel("&Collections", this)), lbCollections(new QListWidget(this)),
      btnOK(new QPushButton("OK", this))
{
    setObjectName("fSelectCollection");
    lblCollections->setObjectName("lblCollections");
    lbCollections->setObjectName("lbCollections");
    btnOK->setObjectName("btnOK");
    setWindowTitle("ZEL2");
    apply_dialog_background(*this);
    lblCollections->setBuddy(lbCollections);
    for (const std::string& line : lines) {
        lbCollections->addItem(QString::fromStdString(line));
    }
    btnOK->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCollections);
    layout->addWidget(lbCollections);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    resize(235, 273);
    zel::ui::connect_guarded(lbCollections, &QListWidget::itemClicked, this,
                             [this] { lbCollectionsClick(); });
    // Moving through the list with the arrow keys sends no itemClicked, so the row change is
    // needed to keep the choice in step.
    zel::ui::connect_guarded(lbCollections, &QListWidget::currentRowChanged, this,
                             [this] { lbCollectionsClick(); });
    zel::ui::connect_guarded(lbCollections, &QListWidget::itemDoubleClicked, this,
                             [this] { lbCollectionsDblClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfSelectCollection::~TfSelectCollection() = default;

void TfSelectCollection::lbCollectionsClick()
{
    const int row = lbCollections->currentRow();
    // A row can be current without being selected, so both are tested before it counts as a
    // choice.
    if (row < 0 || lbCollections->selectedItems().isEmpty()) {
        btnOK->setEnabled(false);
        return;
    }
    m_chosen = static_cast<std::size_t>(row);
    btnOK->setEnabled(true);
}

void TfSelectCollection::lbCollectionsDblClick()
{
    lbCollectionsClick();
    // click() does nothing on a disabled button, so a double click that leaves no valid row does
    // not close the dialog.
    btnOK->click();
}

std::optional<std::size_t> TfSelectCollection::choose()
{
    exec();
    return m_chosen;
}
