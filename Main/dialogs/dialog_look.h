// The common look of the program's dialogs: the main background colour.
#pragma once

class QWidget;

void apply_dialog_background(QWidget& dialog);
