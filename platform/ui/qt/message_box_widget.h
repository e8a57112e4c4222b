// A Qt message box built from the platform's message-box description: its
// buttons, icon, default button, and the button that closing the box counts as.
#pragma once

#include "platform/ui/user_interaction.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace platform::ui {

// The box, not yet shown.
std::unique_ptr<QMessageBox> make_message_box(const message_box& box, QWidget* parent);
// The answer for the button the box closed with (closing without a button
// counts as Cancel where the box has one, else as No or OK).
answer answer_of(const message_box& box, const QMessageBox& shown);

} // namespace platform::ui
