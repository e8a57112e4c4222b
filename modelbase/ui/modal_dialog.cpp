// Dialog background and modal showing over the opener's window.
#include "modelbase/ui/modal_dialog.h"

#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QDialog>
#include <QWindow>

namespace zel::ui {

void use_main_background(QWidget& form)
{
    QPalette look = form.palette();
    look.setColor(QPalette::Window, to_qcolor(UI::clMainBackground));
    form.setPalette(look);
    form.setAutoFillBackground(true);
}

int exec_over(QDialog& dialog, QWidget* owner)
{
    if (owner && owner->window()->windowHandle()) {
        dialog.winId(); // creates the dialog's window
        dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    return dialog.exec();
}

} // namespace zel::ui
