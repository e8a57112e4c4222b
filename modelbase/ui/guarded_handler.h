// Runs an event handler of a control, dialog or menu item so that what it
// throws never reaches Qt's event loop: the failure is logged and told to the
// user in a message box, and the program goes on with the design as it is.
#pragma once

#include <functional>
#include <string>

namespace zel::ui {

// caption: the message box's caption (the window's title). Answers false
// when the handler failed.
bool run_guarded(const std::string& caption, const std::function<void()>& handler) noexcept;

} // namespace zel::ui
