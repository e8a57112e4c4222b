// What the program's and the plug-in's dialogs share: the form background,
// and showing a dialog modally over the window of the widget that opens it
// (its transient parent: the opener does not own the dialog).
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace zel::ui {

void use_main_background(QWidget& form);
// The dialog's result from QDialog::exec; owner may be null.
int exec_over(QDialog& dialog, QWidget* owner);

// The frame a window manager puts around a window (title bar and borders)
// before the window has been shown: room kept for it on the screen.
QMargins window_frame_allowance();
// Where a window of the size goes on the free area of its screen, its frame
// (the margins) included: centred, made smaller down to its least size where
// the area is too small; the answer is the frame's rectangle.
QRect fitted_frame(const QRect& free_area, QSize size, QSize least, const QMargins& frame);
// Sizes and moves a top-level window so that it stands, with its frame (the
// real one once shown, else the allowance), on the free area of its screen.
void fit_on_screen(QWidget& window);
// Where a window whose frame is of the size `outer` goes beside a point (a
// click), all in screen coordinates: to the right of the point, or to its
// left where the right has no room, clear of it by a small gap and level
// with it as far as the room allows; above or below it where neither side
// has room. The frame stays within `over` (the window it opens over) and
// the screen's free area, so that it covers the point only where neither
// leaves room beside it; where `over` is smaller than the frame, the free
// area alone bounds it.
QRect frame_beside(QPoint point, QSize outer, const QRect& over, const QRect& free_area);
// Where a tool window whose frame is of the size `outer` goes beside the
// window it belongs to (`owner`, its frame), in screen coordinates: right of
// it where the free area leaves room, else at the free area's right edge
// (over the owner's right side); its top level with the owner's; within the
// free area, its top left corner first where it is too large.
QRect frame_at_side(const QRect& owner, QSize outer, const QRect& free_area);
// Where the user last pressed a mouse button in the main view, in screen
// coordinates: the main view tells it as it happens, the dialogs a click
// opens stand beside it.
void note_view_press(QPoint global);
// The point of the last press the main view told (none yet: false).
bool last_view_press(QPoint& global);
// The window a top-level window opens over: its parent's window, else the
// window of its transient parent (exec_over sets it); null without either.
const QWidget* opener_of(const QWidget& window);
// Moves a top-level window not yet shown, with the frame allowance, beside
// the main view's last press (frame_beside) over the window of the owner
// (null: the window it opens over, opener_of); centred over it (centre_over)
// when no press was told or the last one lies outside that window. Nothing
// without a window to open over.
void place_beside_press(QWidget& window, const QWidget* owner);
// Moves a top-level window not yet shown so that it stands, with the frame
// allowance, centred over the window of the owner, kept on the free area of
// the owner's screen (its top left corner first where it is too large).
// Nothing without an owner.
void centre_over(QWidget& window, const QWidget* owner);

} // namespace zel::ui
