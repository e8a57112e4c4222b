// Dialog background and modal showing over the opener's window.
#include "modelbase/ui/modal_dialog.h"

#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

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

namespace {

// The main view's last press, in screen coordinates.
struct view_press
{
    bool known = false;
    QPoint at;
};
view_press last_press;

// The start of a span of the length beside the span [low, high] (a point
// with its gap) within [first, last]: after it when there is room, else
// before it; nullopt when neither side has room.
std::optional<int> beside_span(int low, int high, int length, int first, int last)
{
    if (high + 1 + length - 1 <= last) {
        return high + 1;
    }
    if (low - length >= first) {
        return low - length;
    }
    return std::nullopt;
}

// A start for the span of the length centred on the point, kept within [first, last].
int level_with(int point, int length, int first, int last)
{
    return std::max(first, std::min(point - length / 2, last + 1 - length));
}

} // namespace

QRect frame_beside(QPoint point, QSize outer, const QRect& over, const QRect& free_area)
{
    constexpr int gap = 16;
    QRect bounds = over.intersected(free_area);
    // Where the window it opens over is too small, the screen bounds it.
    if (bounds.width() < outer.width()) {
        bounds.setLeft(free_area.left());
        bounds.setRight(free_area.right());
    }
    if (bounds.height() < outer.height()) {
        bounds.setTop(free_area.top());
        bounds.setBottom(free_area.bottom());
    }
    const auto clamped = [&](int value, int length, int first, int last) {
        return std::max(first, std::min(value, last + 1 - length));
    };
    if (const std::optional<int> x =
            beside_span(point.x() - gap, point.x() + gap, outer.width(), bounds.left(), bounds.right())) {
        return QRect(QPoint(*x, level_with(point.y(), outer.height(), bounds.top(), bounds.bottom())), outer);
    }
    if (const std::optional<int> y =
            beside_span(point.y() - gap, point.y() + gap, outer.height(), bounds.top(), bounds.bottom())) {
        return QRect(QPoint(level_with(point.x(), outer.width(), bounds.left(), bounds.right()), *y), outer);
    }
    // No room beside the point: as near as the bounds allow.
    return QRect(QPoint(clamped(point.x() + gap, outer.width(), bounds.left(), bounds.right()),
                        clamped(point.y() + gap, outer.height(), bounds.top(), bounds.bottom())),
                 outer);
}

const QWidget* opener_of(const QWidget& window)
{
    if (const QWidget* parent = window.parentWidget()) {
        return parent->window();
    }
    const QWindow* handle = window.windowHandle();
    const QWindow* transient = handle ? handle->transientParent() : nullptr;
    if (!transient) {
        return nullptr;
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == transient) {
            return w;
        }
    }
    return nullptr;
}

QRect frame_at_side(const QRect& owner, QSize outer, const QRect& free_area)
{
    const int right_of = owner.right() + 1;
    int left = right_of + outer.width() - 1 <= free_area.right() ? right_of : free_area.right() + 1 - outer.width();
    int top = std::min(owner.top(), free_area.bottom() + 1 - outer.height());
    left = std::max(left, free_area.left());
    top = std::max(top, free_area.top());
    return QRect(QPoint(left, top), outer);
}

void note_view_press(QPoint global)
{
    last_press = {true, global};
}

bool last_view_press(QPoint& global)
{
    if (!last_press.known) {
        return false;
    }
    global = last_press.at;
    return true;
}

void place_beside_press(QWidget& window, const QWidget* owner)
{
    const QWidget* over = owner ? owner->window() : opener_of(window);
    if (!over) {
        return;
    }
    QPoint press;
    const QRect under = over->frameGeometry();
    if (!last_view_press(press) || !under.contains(press)) {
        centre_over(window, over);
        return;
    }
    const QScreen* screen = over->screen();
    const QRect free = screen ? screen->availableGeometry() : under;
    const QRect placed = frame_beside(press, window.size().grownBy(window_frame_allowance()), under, free);
    // A top-level window's position is its frame's.
    window.move(placed.topLeft());
}

} // namespace zel::ui
