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
        // createWinId(), never winId(): winId() marks the dialog a native
        // window, and Qt then turns every child of the dialog's parent (the
        // menu bar, tool bars and panels of the main window) into native
        // windows of their own, which the main window's OpenGL composition
        // cannot draw.
        dialog.createWinId();
        if (QWindow* window = dialog.windowHandle()) {
            window->setTransientParent(owner->window()->windowHandle());
        }
    }
    return dialog.exec();
}

} // namespace zel::ui
