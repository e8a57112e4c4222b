// TFormObjectMap: a debug window listing every object of the design's object
// map: its key, its class and its id, and the number of entries.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
namespace zel {
class object_space;
}

class TFormObjectMap : public QDialog
{
public:
    // The object space may be null (no design): the list stays empty.
    TFormObjectMap(QWidget* owner, const zel::object_space* space);
    ~TFormObjectMap() override;

    void FormShow();

    QTreeWidget* ListView1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const zel::object_space* m_space;
};
