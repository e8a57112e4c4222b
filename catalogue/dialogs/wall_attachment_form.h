// TfWallAttachment: whether there is a wall attachment and a plinth at the
// end of a door system where the user places one (the wall-attachment
// frame on the end's record). The wall attachment tool fills the record
// before the dialog opens and reads it back after OK.
#pragma once

#include "catalogue/doors/assembly/doors_mouse_tools.h"

#include <QDialog>

class QPushButton;
class QWidget;
class TfrWallAttachment;

class TfWallAttachment : public QDialog
{
public:
    explicit TfWallAttachment(QWidget* owner);
    ~TfWallAttachment() override;

    void translate();
    void sbOK1Click();
    void sbCancel1Click();

    TfrWallAttachment* frame() const { return frWallAttachment1; }

private:
    TfrWallAttachment* frWallAttachment1;
    QWidget* Panel6;
    QPushButton* sbOK1;
    QPushButton* sbCancel1;
};

namespace zel::doors {

// The dialog on the record of a wall end: 1 after OK (the record then holds
// the user's choice), 0 after Cancel (the record as it was). The wall
// attachment tool's dialog.
int run_wall_attachment_dialog(wall_snap_params& wall_end);

} // namespace zel::doors
