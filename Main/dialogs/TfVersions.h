// TfVersions: the list of file versions of the program and its libraries.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QWidget;

class TfVersions : public QDialog
{
public:
    explicit TfVersions(QWidget* owner);
    ~TfVersions() override;

    // Closes with modal result Cancel.
    void sbOKClick();

    QListWidget* lbVersions;
    QWidget* Panel2;
    QPushButton* sbOK;
};
