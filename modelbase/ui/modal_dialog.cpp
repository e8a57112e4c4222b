// Dialog background and modal showing over the opener's window.
#include "modelbase/ui/modal_dialog.h"

#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

QMargins window_frame_allowance()
{
    // The tallest title bar of the common desktops and thin borders.
    return QMargins(4, 38, 4, 4);
}

QRect fitted_frame(const QRect& free_area, QSize size, QSize least, const QMargins& frame)
{
    const QSize room(free_area.width() - frame.left() - frame.right(), free_area.height() - frame.top() - frame.bottom());
    size = size.boundedTo(room).expandedTo(least);
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    // Centred; a window larger than the area keeps its top left corner on it.
    const int left = free_area.left() + std::max(0, (free_area.width() - outer.width()) / 2);
    const int top = free_area.top() + std::max(0, (free_area.height() - outer.height()) / 2);
    return QRect(QPoint(left, top), outer);
}

void fit_on_screen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const bool framed = window.isVisible() && outer != inner;
    const QMargins frame = framed ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                             outer.right() - inner.right(), outer.bottom() - inner.bottom())
                                  : window_frame_allowance();
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QRect placed = fitted_frame(screen->availableGeometry(), window.size(), least, frame);
    window.resize(placed.size().shrunkBy(frame));
    // A top-level window's position is its frame's.
    window.move(placed.topLeft());
}

void centre_over(QWidget& window, const QWidget* owner)
{
    const QWidget* over = owner ? owner->window() : nullptr;
    if (!over) {
        return;
    }
    const QMargins frame = window_frame_allowance();
    const QSize outer = window.size().grownBy(frame);
    const QRect under = over->frameGeometry();
    QPoint at(under.center().x() - outer.width() / 2, under.center().y() - outer.height() / 2);
    if (const QScreen* screen = over->screen()) {
        const QRect free = screen->availableGeometry();
        at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - outer.width())));
        at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - outer.height())));
    }
    // A top-level window's position is its frame's.
    window.move(at);
}

} // namespace zel::ui
