// The field events of the measuring dialogs: a bound field entered, left, or a
// key released in it. Leaving for a message box or a popup does not count as
// leaving the field. Entering and keys run guarded under the dialog's name.
#pragma once

#include <functional>
#include <string>

class QEvent;

namespace zel::ui {

struct field_event_handlers
{
    std::function<void()> entered;
    std::function<void()> left;
    std::function<void(int key)> key_released;
};

// Runs the handler the event calls for; other events pass untouched.
void dispatch_field_event(const QEvent& event, const std::string& dialog, const field_event_handlers& handlers);

} // namespace zel::ui
