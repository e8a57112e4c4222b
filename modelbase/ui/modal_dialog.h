// What the program's and the plug-in's dialogs share: the form background,
// and showing a dialog modally over the window of the widget that opens it
// (its transient parent: the opener does not own the dialog).
#pragma once

class QDialog;
class QWidget;

namespace zel::ui {

void use_main_background(QWidget& form);
// The dialog's result from QDialog::exec; owner may be null.
int exec_over(QDialog& dialog, QWidget* owner);

} // namespace zel::ui
