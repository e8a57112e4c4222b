// The version list: the program, the graphics library and the model library.
#include "Main/dialogs/TfVersions.h"

#include "Main/app/program_version.h"
#include "Main/dialogs/dialog_look.h"
#include "graphics/version.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/version.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lists three version strings, for the program and two libraries, in a small dialog with one
// button. The strings are asked for once, while the dialog is built, and the button closes it
// through sbOKClick().
TfVersions::TfVersions(QWidget* owner)
    : QDialog(owner), lbVersions(new QListWidget(this)), Panel2(new QWidget(this)), sbOK(new QPushButton(Panel2))
{
    setObjectName("fVersions");
    lbVersions->setObjectName("lbVersions");
    Panel2->setObjectName("Panel2");
    sbOK->setObjectName("sbOK");
    setWindowTitle("Version Info");
    apply_dialog_background(*this);
    lbVersions->setFrameShape(QFrame::NoFrame);
    // The list would otherwise paint its own base colour over the dialog background set above.
    lbVersions->setStyleSheet("QListWidget { background: transparent; }");
    lbVersions->addItem(QString("ZEL2: ") + zel2_version());
    lbVersions->addItem(QString("libgeomkit.so: ") + graphics::geomkit_version());
    lbVersions->addItem(QString("libmodelbase.so: ") + modelbase_version());
    sbOK->setText("OK");
    sbOK->setFlat(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // this one.
    sbOK->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->addStretch();
    buttons->addWidget(sbOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbVersions);
    layout->addWidget(Panel2);
    resize(361, 215);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
}

TfVersions::~TfVersions() = default;

void TfVersions::sbOKClick()
{
    // The result equals that of Escape, so a caller of exec() cannot tell the two apart.
    done(QDialog::Rejected);
}
