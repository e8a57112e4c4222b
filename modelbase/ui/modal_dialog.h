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
// Moves a top-level window not yet shown so that it stands, with the frame
// allowance, centred over the window of the owner, kept on the free area of
// the owner's screen (its top left corner first where it is too large).
// Nothing without an owner.
void centre_over(QWidget& window, const QWidget* owner);

} // namespace zel::ui
