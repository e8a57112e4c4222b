// The wall-attachment dialog.
#include "catalogue/dialogs/wall_attachment_form.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/door_dialog_support.h"
#include "catalogue/dialogs/position_frames.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

TfWallAttachment::TfWallAttachment(QWidget* owner) : QDialog(owner)
{
    setObjectName("fWallAttachment");
    zel::ui::use_main_background(*this);
    frWallAttachment1 = new TfrWallAttachment(this);
    frWallAttachment1->setObjectName("frWallAttachment1");
    Panel6 = new QWidget(this);
    Panel6->setObjectName("Panel6");
    Panel6->setFocusPolicy(Qt::StrongFocus);
    Panel6->setLayout(zel::doors::dialogs::ok_cancel_row(*this, sbOK1, "sbOK1", sbCancel1, "sbCancel1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frWallAttachment1);
    layout->addWidget(Panel6);
    zel::ui::connect_guarded(sbOK1, &QPushButton::clicked, this, [this] { sbOK1Click(); });
    zel::ui::connect_guarded(sbCancel1, &QPushButton::clicked, this, [this] { sbCancel1Click(); });
    translate();
}

TfWallAttachment::~TfWallAttachment() = default;

void TfWallAttachment::translate()
{
    setWindowTitle(QString::fromStdString(catalogue_translations["UISMF_ATTACHMENT"]));
    frWallAttachment1->translate();
}

void TfWallAttachment::sbOK1Click()
{
    Panel6->setFocus(); // an edit being left hands its text to the record
    accept();
}

void TfWallAttachment::sbCancel1Click()
{
    Panel6->setFocus();
    reject();
}

namespace zel::doors {

int run_wall_attachment_dialog(wall_snap_params& wall_end)
{
    QWidget* owner = QApplication::activeWindow();
    TfWallAttachment dialog(owner);
    dialog.frame()->set_wall_end(wall_end);
    dialog.frame()->set_active(true);
    if (ui::exec_over(dialog, owner) != QDialog::Accepted) {
        return 0;
    }
    dialog.frame()->get_wall_end(wall_end);
    return 1;
}

} // namespace zel::doors
