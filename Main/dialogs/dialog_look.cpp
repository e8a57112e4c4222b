// The dialogs' background colour.
#include "Main/dialogs/dialog_look.h"

#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QPalette>
#include <QWidget>

// Sets the window colour in the dialog's own palette and turns on automatic filling, so that Qt
// paints this colour behind its contents.
void apply_dialog_background(QWidget& dialog)
{
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clMainBackground));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}
