// TfSelectCollection: the start-up choice among several installed collections,
// one line per collection ("name version" of its newest version). OK is
// enabled once a line is clicked; a double click chooses and closes.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TfSelectCollection : public QDialog
{
public:
    TfSelectCollection(QWidget* owner, const std::vector<std::string>& lines);
    ~TfSelectCollection() override;

    void lbCollectionsClick();
    void lbCollectionsDblClick();
    // Shows the dialog modally; the line chosen, whatever closed the dialog.
    std::optional<std::size_t> choose();
    std::optional<std::size_t> chosen() const { return m_chosen; }

    QLabel* lblCollections;
    QListWidget* lbCollections;
    QPushButton* btnOK;

private:
    std::optional<std::size_t> m_chosen;
};
