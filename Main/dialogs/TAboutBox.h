// TAboutBox: the program's about box: product name, program version and build
// date, the active collection's name and version, and the collection's own
// extra lines.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class cls_global;

class TAboutBox : public QDialog
{
public:
    TAboutBox(QWidget* owner, cls_global& global);
    ~TAboutBox() override;

    void FormCreate();
    // The texts of the current language; the main window calls it when it re-translates.
    virtual void translate();
    void sbOKClick();
    // Shows the version list modally.
    void sbDetailedVersionsClick();

    QWidget* Panel1;
    QLabel* ProductName;
    QLabel* lblCollectionBuild;
    QLabel* lblNotice;
    QLabel* lblBuildDate;
    QLabel* lblVersion;
    QLabel* Image1;
    QLabel* lblCollectionVersion;
    QPushButton* sbDetailedVersions;
    QWidget* Panel2;
    QPushButton* sbOK;

    // The labels of the collection's extra lines.
    const std::vector<QLabel*>& extra_labels() const { return m_extra_labels; }

private:
    cls_global& m_global;
    std::vector<QLabel*> m_extra_labels;
};
